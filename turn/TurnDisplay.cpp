#include "turn/TurnDisplay.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
CTurnDisplay g_silent;
CTurnDisplay* g_display = &g_silent;

int NextAnswer(std::deque<int>& answers, int fallback) {
  if (answers.empty()) return fallback;
  const int a = answers.front();
  answers.pop_front();
  return a;
}

std::string Id(const CBushou* b) { return b ? std::to_string(b->GetId()) : "-"; }
}  // namespace

CTurnDisplay& TurnDisplay() { return *g_display; }

CTurnDisplay* SetTurnDisplay(CTurnDisplay* display) {
  CTurnDisplay* old = g_display;
  g_display = display ? display : &g_silent;
  return old == &g_silent ? nullptr : old;
}

bool IsTurnDisplayInstalled() { return g_display != &g_silent; }

void CHeadlessTurnDisplay::SetActingBushou(CBushou* officer) {
  CTurnDisplay::SetActingBushou(officer);
  RecordBounded(actingLog, officer);
}

bool CHeadlessTurnDisplay::AskYesNo(const char* text) {
  RecordBounded(log, std::string("ask:") + (text ? text : ""));
  return NextAnswer(answers, 1) == 1;
}

bool CHeadlessTurnDisplay::AskOkCancel(const char* text) {
  RecordBounded(log, std::string("okcancel:") + (text ? text : ""));
  return NextAnswer(answers, 1) == 1;
}

int CHeadlessTurnDisplay::AskChoice(const char* prompt, const std::vector<std::string>& items) {
  RecordBounded(log, std::string("choice:") + (prompt ? prompt : ""));
  if (!choicesByName.empty()) {
    const std::string name = choicesByName.front();
    choicesByName.pop_front();
    for (std::size_t i = 0; i < items.size(); ++i)
      if (items[i] == name) return static_cast<int>(i);
  }
  const int a = NextAnswer(answers, 0);
  return (a >= 0 && a < static_cast<int>(items.size())) ? a : kNothingChosen;
}

void CHeadlessTurnDisplay::ShowBushouSpeech(CBushou* speaker, const char* text) {
  RecordBounded(log, "speech:" + Id(speaker) + ":" + (text ? text : ""));
}

void CHeadlessTurnDisplay::ShowNamedSpeech(const char* name, int faceImageId, const char* text) {
  RecordBounded(
      log, std::string("named:") + (name ? name : "") + ":" + std::to_string(faceImageId) + ":" + (text ? text : ""));
}

void CHeadlessTurnDisplay::ShowMessage(const char* text, int, int, int) {
  RecordBounded(log, std::string("message:") + (text ? text : ""));
}

void CHeadlessTurnDisplay::ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
  RecordBounded(log, "report:" + Id(officer) + ":" + std::to_string(oldMerit) + ":" + std::to_string(oldFame) + ":" +
                         std::to_string(waitCode));
}
