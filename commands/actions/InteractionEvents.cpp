/*
 * Builds the events that a visit, a letter or a patrol can lead to. A caller gets a runner from
 * one of the factory functions at the end; the runner holds the officers and a number list, and
 * MakeEvent turns a number into an event with the runner as its parent. The event bases record an
 * intimacy or standing in their constructors, and their report methods set it against the present
 * state. An event must therefore be built before that value changes and report after.
 */
#include "commands/actions/InteractionEvents.h"

#include <algorithm>

#include "commands/actions/PatrolEncounters.h"
#include "commands/actions/VisitDecisionEvents.h"
#include "commands/actions/VisitEvents.h"
#include "events/HistoricalEvents.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"

const char* CPersonalEvent::GetName() { return "※不明（個人）"; }

// A null b becomes the none officer. m_target is declared before m_oldIntimacy and so is
// initialised first, which the intimacy lookup relies on.
CVisitEvent::CVisitEvent(CTask* parent, int number, CBushou* a, CBushou* b)
    : CPersonalEvent(parent, number, a),
      m_target(b ? b : NoneBushou()),
      m_oldIntimacy(IsValidBushou(GetBushou()) && IsValidBushou(m_target) ? GetBushou()->GetIntimacy(m_target) : 0) {}

const char* CVisitEvent::GetName() { return "※訪問（不明）"; }

void CVisitEvent::ReportIntimacy(int sound) { ReportRelationChange(GetBushou(), m_target, m_oldIntimacy, sound); }

namespace {
int StandingAtHome(CBushou* a) {
  return IsValidBushou(a) && IsValidToshi(a->GetToshi()) ? a->GetToshiReputation(a->GetToshi()) : 0;
}
}  // namespace

CPatrolEncounter::CPatrolEncounter(CTask* parent, int number, CBushou* a)
    : CPersonalEvent(parent, number, a), m_oldStanding(StandingAtHome(GetBushou())) {}

const char* CPatrolEncounter::GetName() { return "※巡察（不明）"; }

// The city is looked up again here, while m_oldStanding belongs to the city he was in at
// construction, so he must not change cities in between.
void CPatrolEncounter::ReportStanding(int sound) {
  ReportToshiChange(GetBushou(), GetBushou()->GetToshi(), m_oldStanding, sound);
}

namespace {

// The ordinary outcome of a letter: friendship grows a little, never past 50.
class CLetterEvent : public CVisitEvent {
 public:
  CLetterEvent(CTask* parent, CBushou* a, CBushou* b) : CVisitEvent(parent, 8, a, b) {}
  const char* GetName() override { return "書信"; }
  CTask* Execute() override;
};

CTask* CLetterEvent::Execute() {
  CBushou* a = GetBushou();
  CBushou* b = GetTarget();
  if (!IsValidBushou(a) || !IsValidBushou(b)) return nullptr;
  bool accepted = true;
  if (!a->IsPlayer()) {
    // A computer officer writes to a player, who may turn the letter down.
    CKunshu* force = a->GetKunshu();
    ShowMessage(FormatWorldMessage(2000, {a, b, IsValidKunshu(force) ? force->GetRuler() : nullptr, a->GetToshi()}), -1);
    ShowBushouSpeech(a, FormatWorldMessage(2003, {a, b}));
    accepted = Services().presenter->AskYesNo(FormatWorldMessage(32076).GetString()) == 1;
  }
  // A letter turned down skips the talk but still earns this smaller gain and the charisma
  // experience.
  int k = 3, m = 3;
  if (accepted) {
    // The speaker is the officer who is not the human; if both are players, the writer counts as
    // the human and b speaks.
    CBushou* human = a->IsPlayer() ? a : b;
    CBushou* other = human == a ? b : a;
    ShowBushouSpeech(other, FormatWorldMessage(32077, {other, human, human->GetToshi()}));
    ShowBushouSpeech(other, FormatWorldMessage(32078, {other, human}));
    ShowBushouSpeech(other, FormatWorldMessage(32079, {other, human}));
    k = 5, m = 6;
    if (a->IsPlayer()) {
      // 5 and 6 stand for a computer's accepted letter; a player's own letter starts from the
      // small gain again and has to win the larger one by the draw.
      k = 3, m = 3;
      // Closer friends answer more readily: at intimacy 40 the draw must fall below 50.
      if (Random(120) < a->GetIntimacy(b) + 10) {
        ShowMessage(FormatWorldMessage(32097, {b}), -1);
        ShowBushouSpeech(b, FormatWorldMessage(32098, {b, a}));
        k = 5, m = 6;
      }
    }
  }
  const int gain = Random(k) + m;
  // At intimacy 48 a gain of 5 adds 2; at 70 the room is 0, so a closer friendship is left as it
  // is rather than pulled down to 50.
  a->AddIntimacy(b, std::min(std::max(50 - a->GetIntimacy(b), 0), gain));
  a->AddCharismaExp(4 + Random(3), 0);
  if (a->IsPlayer() || b->IsPlayer()) ReportIntimacy(87);
  return nullptr;
}

class CVisitEventRunner : public CEventListProcess {
 public:
  CVisitEventRunner(CTask* parent, CBushou* a, CBushou* b) : CEventListProcess(parent, kVisitEventList), m_a(a), m_b(b) {}
  // Numbers without a case go to MakeVisitEvent, and what that does not make goes to
  // MakeVisitDecisionEvent. A new event needs its number in kVisitEventList as well as a maker.
  CEvent* MakeEvent(int number) override {
    switch (number) {
      case 9: return new CEvent09(this, m_a, m_b);
      case 10: return new CEvent10(this, m_a, m_b);
      case 11: return new CEvent11(this, m_a, m_b);
      case 57: return new CEvent57(this, m_a, m_b);
      case 59: return new CEvent59(this, m_a, m_b);
      case 60: return new CEvent60(this, m_a, m_b);
      case 61: return new CEvent61(this, m_a, m_b);
      case 63: return new CEvent63(this, m_a, m_b);
      case 64: return new CEvent64(this, m_a, m_b);
      case 67: return new CEvent67(this, m_a, m_b);
      case 68: return new CEvent68(this, m_a, m_b);
      default: break;
    }
    if (CEvent* e = MakeVisitEvent(this, number, m_a, m_b)) return e;
    return MakeVisitDecisionEvent(this, number, m_a, m_b);
  }

 private:
  CBushou* m_a;
  CBushou* m_b;
};

class CLetterEventRunner : public CEventListProcess {
 public:
  CLetterEventRunner(CTask* parent, CBushou* a, CBushou* b) : CEventListProcess(parent, kLetterEventList), m_a(a), m_b(b) {}
  CEvent* MakeEvent(int number) override {
    if (number == 7) return new CEvent07(this, m_a, m_b);
    if (number == 8) return new CLetterEvent(this, m_a, m_b);
    return nullptr;
  }

 private:
  CBushou* m_a;
  CBushou* m_b;
};

class CPatrolEventRunner : public CEventListProcess {
 public:
  CPatrolEventRunner(CTask* parent, CBushou* a) : CEventListProcess(parent, kPatrolEventList), m_a(a) {}
  CEvent* MakeEvent(int number) override {
    switch (number) {
      case 53: return new CEvent53(this, m_a);
      case 65: return new CEvent65(this, m_a);
      case 66: return new CEvent66(this, m_a);
      case 71: return new CEvent71(this, m_a);
      default: break;
    }
    return MakePatrolEncounter(this, number, m_a);
  }

 private:
  CBushou* m_a;
};

}  // namespace

// The order is not numeric: 13 comes before 12, and 29 is last. The size includes the closing -1
// (32 events here) and is repeated in the header, whose extern also gives these const arrays
// external linkage.
const int kVisitEventList[33] = {9,  10, 11, 57, 59, 60, 61, 63, 64, 67, 68, 13, 12, 14, 15, 16, 17,
                                 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 31, 32, 29, -1};
const int kLetterEventList[3] = {7, 8, -1};
const int kPatrolEventList[17] = {53, 65, 66, 71, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, -1};

// The runner classes are local to this source, so other code creates them through these functions.
CEventListProcess* NewVisitEventRunner(CTask* parent, CBushou* a, CBushou* b) { return new CVisitEventRunner(parent, a, b); }
CEventListProcess* NewLetterEventRunner(CTask* parent, CBushou* a, CBushou* b) {
  return new CLetterEventRunner(parent, a, b);
}
CEventListProcess* NewPatrolEventRunner(CTask* parent, CBushou* a) { return new CPatrolEventRunner(parent, a); }
