#include "turn/TurnDisplay.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
CTurnDisplay g_silent;
CTurnDisplay* g_display = &g_silent;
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
  Record({"yesno", PresentedText(text)});
  return NextAnswer(1) == 1;
}

bool CHeadlessTurnDisplay::AskOkCancel(const char* text) {
  Record({"okcancel", PresentedText(text)});
  return NextAnswer(1) == 1;
}

int CHeadlessTurnDisplay::AskChoice(const char* prompt, const std::vector<std::string>& items) {
  Record({"choice", PresentedText(prompt), {}, {static_cast<long>(items.size())}});
  return NextChoice(items, 0);
}

void CHeadlessTurnDisplay::ShowBushouSpeech(CBushou* speaker, const char* text) {
  Record({"speech", PresentedText(text), PresentedSpeaker(speaker)});
}

void CHeadlessTurnDisplay::ShowNamedSpeech(const char* name, int faceImageId, const char* text) {
  Record({"named", PresentedText(text), PresentedText(name), {faceImageId}});
}

void CHeadlessTurnDisplay::ShowMessage(const char* text, int, int, int) { Record({"message", PresentedText(text)}); }

void CHeadlessTurnDisplay::ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
  Record({"report", std::nullopt, PresentedSpeaker(officer), {oldMerit, oldFame, waitCode}});
}
