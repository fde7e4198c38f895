/*
 * Turns a mission's outcome into its texts, speeches, rewards and penalties, and supplies tests
 * that the missions share. A mission's Judge sets a reason through Fail, and its success or
 * failure handler then calls one of the report methods here. These take the cast from the virtual
 * Words, so a mission that adds a city or an item there gets it into its report texts as well. The
 * verdict reports hand Speeches over as a callback, which leaves the moment of speaking to
 * ReportVerdict. The functions in the member namespace keep no state and read the game record or
 * the officer tables afresh.
 */
#include "missions/MemberMission.h"

#include <algorithm>

#include "turn/TurnDisplay.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"

// ---- texts ----

CString MissionWords::Make(int id, CBushou* first, CBushou* second, std::initializer_list<int> values) const {
  // A missing officer becomes the none officer, so the objects x1 to x3 keep their places after
  // two officers.
  const CGameObject* f = first ? first : NoneBushou();
  const CGameObject* s = second ? second : NoneBushou();
  const char* t = name.empty() ? nullptr : name.c_str();
  // The highest object set decides the length of the list. With x3 set, x1 and x2 are passed as
  // they are, even when null, so a mission should fill them in order.
  if (x3) return MissionFill(id, {f, s, x1, x2, x3}, values, t);
  if (x2) return MissionFill(id, {f, s, x1, x2}, values, t);
  if (x1) return MissionFill(id, {f, s, x1}, values, t);
  return MissionFill(id, {f, s}, values, t);
}

CString MissionWords::Of(int id, std::initializer_list<int> values) const { return Make(id, o, c, values); }
CString MissionWords::OfC(int id, std::initializer_list<int> values) const { return Make(id, c, o, values); }

// ---- reports ----

MissionWords CMemberResultProcess::Words() const {
  MissionWords w;
  w.o = m_bushou;
  w.c = GetCounterpart(m_bushou);
  return w;
}

// Picks the lines by the officer's status at the time of the report, so a vassal who has become
// ruler since the order speaks as one. A line number of 0 is skipped.
void CMemberResultProcess::Speeches(const ReportLines& l) {
  const MissionWords w = Words();
  if (w.o->IsKunshu()) {
    if (!w.HasC() && l.rulerAlone) {
      Say(w.o, w.Of(l.rulerAlone));
      return;
    }
    // Without a line for a ruler alone he still says his own; the none
    // counterpart says nothing.
    if (l.rulerOFirst && l.rulerO) Say(w.o, w.Of(l.rulerO));
    if (l.rulerC) Say(w.c, w.OfC(l.rulerC));
    if (!l.rulerOFirst && l.rulerO) Say(w.o, w.Of(l.rulerO));
    return;
  }
  if (l.vassalCFirst && l.vassalC) Say(w.c, w.OfC(l.vassalC));
  if (l.vassalO) Say(w.o, w.Of(l.vassalO));
  if (!l.vassalCFirst && l.vassalC) Say(w.c, w.OfC(l.vassalC));
}

void CMemberResultProcess::Success(const ReportSteps& s) {
  const MissionWords w = Words();
  Verdict how;
  how.success = true;
  how.change = s.reward;
  how.loyalty = s.forceLoyalty ? 1 : 0;
  how.chronology = s.chronology;
  how.historyLast = s.historyLast;
  // The callback holds the steps by reference, so it is valid only until this call returns.
  ReportVerdict(w.Of(s.message, {Year(), Month()}), w.Of(s.history), s.historyMask, how, [&] { Speeches(s.lines); });
}

void CMemberResultProcess::Deadline(const ReportSteps& s) {
  const MissionWords w = Words();
  Verdict how;
  how.change = s.penalty;
  // The loyalty codes differ by outcome: 1 on success, 3 on the deadline and 5 when a host
  // declined.
  how.loyalty = s.forceLoyalty ? 3 : 0;
  how.historyLast = s.historyLast;
  ReportVerdict(w.Of(s.message, {Year(), Month()}), w.Of(s.history), s.historyMask, how, [&] { Speeches(s.lines); });
}

void CMemberResultProcess::Abandoned(int freeMessage, int leftMessage, int freeHistory, int leftHistory) {
  const MissionWords w = Words();
  // A free officer gets the first text of each pair, any other the second.
  const bool free = w.o->IsZaiya();
  ReportAbandonedSteps(w.Of(free ? freeMessage : leftMessage, {Year(), Month()}),
                       w.Of(free ? freeHistory : leftHistory));
}

void CMemberResultProcess::PlainFailure(int message, int history, int mask) {
  const MissionWords w = Words();
  ReportPlainFailure(w.Of(message, {Year(), Month()}), w.Of(history), mask);
}

// A declined contest is tested before a held one, so it fails the mission even if both marks are
// set.
int CMemberResultProcess::JudgeHost(unsigned declined, unsigned held) {
  if (IsAbandoned()) return Fail(1);
  if (m_bushou->TestPlayerFlags(declined)) return Fail(2);
  if (m_bushou->TestPlayerFlags(held)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

void CMemberResultProcess::HostDeclined(int message, int history, int speech) {
  const MissionWords w = Words();
  Verdict how;
  how.change = 100;
  how.loyalty = 5;
  ReportVerdict(w.Of(message, {Year(), Month()}), w.Of(history), 1, how, [&] {
    if (w.o->IsKunshu()) Say(w.o, w.Of(speech));
  });
}

// Abandonment and becoming ruler end the mission at once; the contest marks are read only when it
// is due. With first = 3, the reasons are 3 abandoned, 4 now a ruler, 5 not held, 6 not entered
// and 7 lost.
int CMemberResultProcess::JudgeEntrant(unsigned held, unsigned entered, unsigned won, int first) {
  if (IsAbandoned()) return Fail(first);
  if (m_bushou->IsKunshu()) return Fail(first + 1);
  if (!IsDue()) return 0;
  if (!m_bushou->TestPlayerFlags(held)) return Fail(first + 2);
  if (!m_bushou->TestPlayerFlags(entered)) return Fail(first + 3);
  return m_bushou->TestPlayerFlags(won) ? 1 : Fail(first + 4);
}

void CMemberResultProcess::NoContest(int message, int history, int speech) {
  const MissionWords w = Words();
  PlainFailure(message, history, 14);
  Say(w.c, w.OfC(speech));
  // Lifts intimacy from 0 to 1 only; an existing value stays as it is.
  if (w.HasC() && w.o->GetIntimacy(w.c) == 0) w.o->AddIntimacy(w.c, 1);
}

// ---- shared tests ----

namespace member {

// Skill 5 tests bit 0x20; a number above 31 would make the shift undefined.
bool Has(const CBushou* b, int skill) { return b->HasSkill(1u << skill) != 0; }

bool HiddenAbilities() {
  CGameRecord* r = CMissionProcess::Record();
  return r && r->IsAbilityHidden();
}

bool LongMissions() {
  CGameRecord* r = CMissionProcess::Record();
  return r && r->IsStateFlag4();
}

// The bounds are exclusive: with hidden abilities, a gap of 20 gives 15 or 10, and a gap of 10 or
// less gives 5 or 3.
int GrowthStep(const CBushou* b, int gap) {
  const bool training = b->HasSkill(kSkillTraining);
  if (!HiddenAbilities()) return training ? 30 : 20;
  if (gap > 20) return training ? 25 : 17;
  if (gap > 10) return training ? 15 : 10;
  return training ? 5 : 3;
}

bool HostLeadTime(int n, int most, int months) {
  // Fewer entrants need more time: n = 4 needs months + 1 >= 11, so 10 months, while 8 or more
  // need only 2.
  return n >= 1 && n <= most && months + 1 >= 2 * std::max(8 - n, 0) + 3;
}

int CountInForce(const CKunshu* force, ListPredicate test) {
  CBushouList list(50);
  return list.SetKunshuBushou0(force, test, 0);
}

std::vector<CBushou*> Members(const CKunshu* force, int mask) {
  std::vector<CBushou*> list;
  CGameData* d = GetGameDataOfDoc();
  // Without game data or a valid force the result is an empty list.
  if (!d || !IsValidKunshu(force)) return list;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = d->GetBushou(i);
    if (IsValidBushou(o) && o->GetKunshu() == force && o->IsStatusIn(mask)) list.push_back(o);
  }
  return list;
}

}  // namespace member
