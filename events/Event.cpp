/*
 * Runs the numbered events as steps of the task loop: an event goes through Begin, repeated
 * Execute calls and Finish, then hands control back to its parent. The list process pushes one
 * event at a time and stops when a child answers kEventRanResult. The replay process pushes a
 * single event between switching the test mode on and off. That mode is one global, read by the
 * condition and marking code, with a saved copy of the done flags beside it.
 */
#include "events/Event.h"

#include <bitset>

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Presenter.h"

namespace {

// Holds the flag as it was given, but only the value 1 counts as on.
int g_testMode = 0;
// The game's event-done flags while the test mode is on: a replayed event
// marks itself done like any other, and the replay then puts the game's
// flags back, so watching an event never uses it up in the game.
std::bitset<160> g_keptDone;
bool g_keptValid = false;

void KeepDoneFlags() {
  CGameRecord* record = DocGameRecord();
  // Without a valid record there is nothing to copy, and the cleared flag makes the later restore
  // do nothing.
  g_keptValid = IsValidGameRecord(record);
  if (!g_keptValid) return;
  for (int n = 0; n < 160; ++n) g_keptDone[static_cast<std::size_t>(n)] = record->IsEventDone(n);
}

void RestoreDoneFlags() {
  CGameRecord* record = DocGameRecord();
  if (!g_keptValid || !IsValidGameRecord(record)) return;
  // Flags are cleared as well as set, since the replayed event may have marked one that was not
  // done before.
  for (int n = 0; n < 160; ++n) {
    if (g_keptDone[static_cast<std::size_t>(n)])
      record->SetEventDone(n);
    else
      record->ClearEventDone(n);
  }
  g_keptValid = false;
}

// "※不明"
constexpr const char* kUnknownName = "※不明";

}  // namespace

bool IsEventNumber(int n) { return n >= 0 && n < kEventCount; }

void SetEventTestMode(int flag) {
  const bool wasOn = g_testMode == 1;
  g_testMode = flag;
  // Only a real change copies or restores. A second call with 1 would otherwise overwrite the kept
  // flags with ones the replay has already changed.
  if (flag == 1 && !wasOn) KeepDoneFlags();
  if (flag != 1 && wasOn) RestoreDoneFlags();
}
bool IsEventTestMode() { return g_testMode == 1; }

// ---- CEvent ----

CEvent::CEvent(CTask* parent, int number) : CGameProcess(parent), m_number(number) {}

const char* CEvent::GetName() { return kUnknownName; }

int CEvent::Random(int n) { return RandomInt(n); }
bool CEvent::Chance(int percent) { return RandomPercent(percent); }

void CEvent::Run() {
  if (m_state >= 0 && m_state <= 2) {
    SetNext(GetParent(), 0);
    return;
  }
  if (m_state != kProcessFirstState + 1) {
    m_state = kProcessFirstState;
    Begin();
    m_state = kProcessFirstState + 1;
  }
  if (Execute()) return;
  Finish();
  m_state = 0;
  SetNext(GetParent(), 0);
}

// ---- CHistoricalEvent ----

void CHistoricalEvent::DoShowMessage(const char* text, int sound) {
  if (GetDocument()) Services().presenter->ShowMessage(text, sound, -1, 3);
}

int CHistoricalEvent::CheckCommon(int arg) {
  // The test mode answers before the record is read, so done events and switched-off events can
  // still be replayed.
  if (IsEventTestMode()) return 1;
  if (!CTask::Check(arg)) return 0;
  CGameRecord* record = DocGameRecord();
  if (!IsValidGameRecord(record)) return 0;
  if (record->IsEventDone(m_number) || record->IsEventsOff()) return 0;
  return -1;
}

void CHistoricalEvent::MarkRun() {
  CGameRecord* record = DocGameRecord();
  if (IsValidGameRecord(record)) record->SetEventDone(m_number);
  if (!IsEventTestMode()) CTavoDoc::MarkEventSeen(m_number);
}

// ---- CEventListProcess ----

CEventListProcess::CEventListProcess(CTask* parent, const int* list) : CMainMapProcess(parent), m_list(list) {}

void CEventListProcess::Run() {
  if (m_state >= 0 && m_state <= 2) {
    SetNext(GetParent(), 0);
    return;
  }
  if (m_state != kProcessFirstState + 1) {
    m_position = 0;
    m_state = kProcessFirstState + 1;
  }
  if (GetChildResult() != kEventRanResult && m_list) {
    // The position moves on before the event is pushed, so the next step tries the following
    // number. A number out of range or a null event ends the walk as well.
    const int number = m_list[m_position++];
    if (IsEventNumber(number)) {
      if (CEvent* event = MakeEvent(number)) {
        SetNext(event, 1);
        return;
      }
    }
  }
  m_state = 0;
  SetNext(GetParent(), 0);
}

// ---- the monthly trigger ----

const int MonthlyEventList[27] = {0,  1,  2,  3,  4,  5,  6,  52, 53, 54, 55, 56, 57, 58,
                                  61, 62, 63, 64, 65, 66, 67, 69, 70, 72, 73, 74, -1};

CMonthlyEventTrigger::CMonthlyEventTrigger(CTask* parent) : CEventListProcess(parent, MonthlyEventList) {}

// ---- the replay ----

void CEventReplayProcess::Run() {
  // The first step pushes the event. The step after its return falls through and switches the mode
  // off, and so does a number for which no event could be made.
  if (m_state == kProcessFirstState) {
    SetEventTestMode(1);
    m_state = kProcessFirstState + 1;
    if (CEvent* event = MakeEvent(m_number)) {
      SetNext(event, 1);
      return;
    }
  }
  SetEventTestMode(0);
  m_state = 0;
  SetNext(GetParent(), 0);
}

// ---- replay titles ----

const EventTitle kEventTitles[35] = {
    {0, "連環之計"},  {1, "鳳儀亭之會"}, {2, "誅殺國賊"},  {3, "長安之變"},  {4, "初訪草廬"},  {5, "再訪草廬"},
    {6, "三顧茅廬"},  {7, "魚雁往來"},   {9, "月下閒談"},  {10, "故人重逢"}, {11, "少年之志"}, {52, "天子東歸"},
    {53, "玉璽之議"}, {54, "營建新都"},  {55, "新都繁榮"}, {56, "群臣宴飲"}, {57, "玉璽易主"}, {58, "群雄會盟"},
    {59, "毛遂自薦"}, {60, "兄弟之誼"},  {61, "興修水利"}, {62, "水利告成"}, {63, "仁德之名"}, {64, "賢士來投"},
    {65, "隱士出山"}, {66, "謀士自薦"},  {67, "宿敵對峙"}, {68, "師徒論道"}, {69, "天下大勢"}, {70, "百姓請願"},
    {71, "邊境相遇"}, {72, "書信相交"},  {73, "英雄相惜"}, {74, "霸業將成"}, {-1, nullptr},
};
