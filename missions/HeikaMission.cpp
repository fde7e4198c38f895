// Mission 11 (bring more of the force's officers to a troop kind) and
// mission 12 (learn to lead a troop kind), with the city production test
// they share. Everything here only reads the world.
#include <algorithm>
#include <vector>

#include "missions/ForceTaskCodes.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

CGameData* Data() { return GetGameDataOfDoc(); }

const char* KindName(int kind) { return HeikaName(kind); }

}  // namespace

// The answer holds only for the present moment, since gold, technology, officers present and the
// owner's cities all enter into it. Callers ask again instead of storing it.
bool CanToshiProduceSoubi(const CToshi* city, const CSoubi* kind) {
  if (!IsValidToshi(city) || !IsValidSoubi(kind)) return false;
  CToshiList owned;
  CKunshu* owner = city->GetKunshu();
  if (IsValidKunshu(owner)) owner->GetToshiList(owned);
  // The specialties are pooled over all cities of the owner, so a source in one city serves the
  // others. A city without a valid owner is tested against an empty list.
  if (!kind->HasSpecialties(GetTokusanMask(owned))) return false;
  // A requirement of 0 skips the search, so such a kind needs no officer in the city. Otherwise a
  // single officer present has to pass the test; the skills of several are not added up.
  if (const std::uint32_t skills = kind->GetRequiredSkills()) {
    CBushouList present;
    city->GetAllBushou(present);
    bool skilled = false;
    for (int i = 0; i < present.GetCount() && !skilled; ++i) skilled = present.GetAt(i)->HasSkill(skills);
    if (!skilled) return false;
  }
  if (!kind->CanProduceIn(city)) return false;
  // Both bounds are inclusive: a city with 1000 gold can make a kind priced at 1000.
  return city->GetGold() >= kind->GetPrice() && city->GetTechnology() >= kind->GetRequiredTech();
}

bool HasProducingToshi(CKunshu* force, const CSoubi* kind) {
  CToshiList cities;
  // An invalid force leaves the list empty, so the answer is false without a separate case.
  if (IsValidKunshu(force)) force->GetToshiList(cities);
  for (int i = 0; i < cities.GetCount(); ++i)
    if (CanToshiProduceSoubi(cities.GetAt(i), kind)) return true;
  return false;
}

int GetHeikaSoubiMonths(CBushou* officer, int kind) {
  int pieces[3];
  // Only the first n entries of pieces are filled, so every loop over them must stop at n.
  const int n = GetHeikaSoubi(kind, pieces);
  int months = 0;
  // The pieces are counted as if obtained one after another: estimates of 10, 12 and 20 months
  // give 42. A kind without pieces takes 0 months.
  for (int i = 0; i < n; ++i) months += EstimateSoubiMonths(officer, Data()->GetSoubi(pieces[i]));
  return months;
}

bool HeikaSoubiSkillHoldersExist(int kind) {
  int pieces[3];
  const int n = GetHeikaSoubi(kind, pieces);
  // One piece without a skill holder rules out the whole kind, while a kind without pieces passes.
  for (int i = 0; i < n; ++i)
    if (!SoubiSkillHolderExists(Data()->GetSoubi(pieces[i]))) return false;
  return true;
}

// ---- code 11 ----

int CMissionOrderProcess11::GetHeikaState(CBushou* officer, int kind) {
  CKunshu* force = officer->GetKunshu();
  // Kind 0 always gets state 0, so it never becomes the goal of this mission.
  if (kind <= 0 || kind > 7 || !IsValidKunshu(force)) return 0;
  if (GetHeikaSoubiMonths(officer, kind) > 60 || !HeikaSoubiSkillHoldersExist(kind)) return 0;
  const int users = CountHeikaUsers(force, kind);
  // Nobody is left to teach once every officer uses the kind, and this must come before the test
  // against 10. In a force of 30, 9 users give state 2, 10 give state 1 and 30 give state 0; in a
  // force of 8, all 8 using it also give 0.
  if (users >= force->GetBushouCount()) return 0;
  return users < 10 ? 2 : 1;
}

int CMissionOrderProcess11::ChooseHeika(CBushou* officer) {
  int s[8];
  for (int k = 0; k < 8; ++k) s[k] = GetHeikaState(officer, k);
  CKunshu* force = officer->GetKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRulerBushou() : NoneBushou();
  // Without a valid ruler the tendency is -1, which matches neither branch below and leaves the
  // fixed order to decide.
  const int t = IsValidBushou(ruler) ? ruler->GetStrategyTendency() : -1;
  // Asked for 2, it draws among the kinds few can lead yet; asked for anything else, among all
  // candidates. It gives -1 when there are none.
  auto keyed = [&](int wanted) {
    std::vector<int> kinds;
    for (int k = 0; k < 8; ++k)
      if (wanted == 2 ? s[k] == 2 : s[k] != 0) kinds.push_back(k);
    if (kinds.empty()) return -1;
    return kinds[static_cast<std::size_t>(MissionRandom(static_cast<int>(kinds.size()), officer->GetId(), 0))];
  };
  // Kinds 7 and 1 go ahead of the ruler's tendency, but only while few lead them and some city of
  // the force can make the listed piece right now.
  if (s[7] == 2 && HasProducingToshi(force, Data()->GetSoubi(10))) return 7;
  if (s[1] == 2 && HasProducingToshi(force, Data()->GetSoubi(1))) return 1;
  if (t == 0) {
    const int k = keyed(2);
    if (k >= 0) return k;
  }
  // This tendency looks at kind 4 and then kind 6 and falls through to the general order when
  // neither is in state 2.
  if (t == 1) {
    if (s[4] == 2) return 4;
    if (s[6] == 2) return 6;
  }
  // Kinds 1 and 7 stand last because their early chance above has already passed.
  for (int k : {2, 3, 4, 5, 6, 1, 7})
    if (s[k] == 2) return k;
  // No kind is in state 2 at this point, so the draw is among those in state 1. A result of -1
  // makes Check refuse the mission.
  return keyed(1);
}

int CMissionOrderProcess11::GetTargetCount(CBushou* officer, int kind) {
  CKunshu* force = officer->GetKunshu();
  const int users = CountHeikaUsers(force, kind);
  const int n = IsValidKunshu(force) ? force->GetBushouCount() : 0;
  // The goal is at most 5 more users and never more than the force has officers: 4 users among 20
  // give 9, and 18 among 20 give 20.
  return users + std::min(std::max(n - users, 0), 5);
}

int CMissionOrderProcess11::GetMonths(CBushou* officer, int kind) {
  const int users = CountHeikaUsers(officer->GetKunshu(), kind);
  const int count = GetTargetCount(officer, kind);
  // Two months for each new user and 6 spare are added to the equipment time. 20 months of
  // equipment and 5 new users make 20 + 10 + 6 = 36; with 40 months the sum of 56 is cut to 48.
  return std::min(48, GetHeikaSoubiMonths(officer, kind) + 2 * std::max(count - users, 0) + 6);
}

bool CMissionOrderProcess11::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  CKunshu* force = b->GetKunshu();
  if (!b->IsStatusIn((1 << STATUS_KUNSHU) | (1 << STATUS_GUNSHI)) || !IsValidKunshu(force)) return false;
  CBushouList members;
  force->GetBushouList(members);
  bool lacking = false;
  // The mask 0xFE covers kinds 1 to 7 and leaves out kind 0. One member lacking any of them is
  // enough, and the loop stops there.
  for (int i = 0; i < members.GetCount() && !lacking; ++i) lacking = (members.GetAt(i)->GetHeikaFlags() & 0xFE) != 0xFE;
  return lacking && ChooseHeika(b) >= 0;
}

void CMissionOrderProcess11::Announce() {
  m_kind = ChooseHeika(GetBushou());
  // The goal is fixed now, from the users counted today. Judge later compares the live count with
  // this number.
  m_count = m_kind >= 0 ? GetTargetCount(GetBushou(), m_kind) : 0;
  SetMonths(m_kind >= 0 ? GetMonths(GetBushou(), m_kind) : 0);
}

void CMissionOrderProcess11::Assign() {
  CMissionOrderProcess::Assign();
  // Kind and goal are both stored on the officer, where Judge reads them; the result process has
  // no access to m_kind or m_count.
  GetBushou()->SetMissionHeika(m_kind);
  GetBushou()->SetMissionAmount3(m_count);
}

int CMissionOrderProcess11::Confirm() {
  const char* name = KindName(m_kind);
  MissionInterview lines;
  lines.envoy = 49131;
  lines.rulerOpens = 49132;
  lines.counterpartAnswers = 49133;
  lines.vassalHears = 49134;
  lines.accepted = 49142;
  lines.refused = 49137;
  lines.reply = 49140;
  return Interview(lines, MissionLine(49135, {}, {name, DueYear(), DueMonth(), GetMonths()}),
                   MissionLine(49136, {}, {name}), {}, {name});
}

void CMissionOrderProcess11::AfterAssign() {
  AddHistoryOf(GetBushou(), MissionLine(46271, {GetBushou()}, {KindName(m_kind)}), 5);
}

int CMissionResultProcess11::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  // The count is taken afresh from his present force, so users who leave it set the mission back.
  // The goal is tested before the deadline, so the due month still counts.
  if (CountHeikaUsers(b->GetKunshu(), b->GetMissionHeika()) >= b->GetMissionAmount3()) {
    // A ruler needs no deed of his own. Another officer without flag 8000 fails the moment the
    // goal is met, not at the deadline.
    if (b->IsKunshu() || b->TestPlayerFlag8000()) return 1;
    return Fail(2);
  }
  if (IsDue()) return Fail(0);
  return 0;
}

void CMissionResultProcess11::OnSuccess() {
  CBushou* b = GetBushou();
  const char* name = KindName(b->GetMissionHeika());
  const MissionSpeeches s{49146, 49147, 49148, 49149, 49150};
  ReportSuccessSteps(MissionLine(49145, {b}, {Year(), Month(), name}), MissionLine(46272, {b}, {name}), 15, s, {},
                     {name}, 500, true);
}

void CMissionResultProcess11::OnFailure() {
  CBushou* b = GetBushou();
  const char* name = KindName(b->GetMissionHeika());
  switch (m_reason) {
    case 0: {
      const MissionSpeeches s{49152, 49153, 49154, 49155, 49156};
      ReportDeadlineSteps(MissionLine(49151, {b}, {Year(), Month(), name}), MissionLine(46273, {b}, {name}), 15, s, {},
                          {name}, true);
      break;
    }
    case 1: {
      const bool free = b->IsZaiya();
      ReportAbandonedSteps(MissionLine(free ? 49161 : 49162, {b}, {Year(), Month(), name}),
                           MissionLine(free ? 46274 : 46275, {b}, {name}));
      break;
    }
    case 2:
      ReportWithoutHim(MissionLine(49157, {b}, {Year(), Month(), name}), MissionLine(46276, {b}, {name}), 14, 49158,
                       49159, 49160, {}, {name});
      break;
    default:
      break;
  }
}

// ---- code 12 ----

int CMissionOrderProcess12::CountMissingHeikaSoubi(CBushou* officer, int kind) {
  int pieces[3];
  const int n = GetHeikaSoubi(kind, pieces);
  int missing = 0;
  // Each piece is one bit in his equipment set. With three pieces to the kind and one of them
  // owned, the count is 2, and Announce lengthens the term by it.
  for (int i = 0; i < n; ++i)
    if (!officer->HasSoubi(1u << pieces[i])) ++missing;
  return missing;
}

bool CMissionOrderProcess12::IsCandidateHeika(CBushou* officer, int kind) {
  // The range test also protects the shift. A kind he can already lead is no goal, as Judge would
  // grant success at once.
  if (kind < 0 || kind > 7 || officer->CanUseHeika(1u << kind)) return false;
  int pieces[3];
  const int n = GetHeikaSoubi(kind, pieces);
  if (n == 0) return false;  // foot soldiers need nothing any city makes
  CToshi* home = officer->GetToshi();
  CToshiList cities;
  CKunshu* force = officer->GetKunshu();
  if (IsValidKunshu(force)) force->GetToshiList(cities);
  // Looks for any city of his force other than his home that can make the piece now.
  auto elsewhere = [&](const CSoubi* s) {
    for (int i = 0; i < cities.GetCount(); ++i)
      if (cities.GetAt(i) != home && CanToshiProduceSoubi(cities.GetAt(i), s)) return true;
    return false;
  };
  // Both flags start true and are cleared by the first piece that fails. If kind 3 skips every
  // piece because he owns them all, homeMakesAll stays true and the kind is refused.
  bool homeMakesAll = true;
  bool elsewhereMakesAll = true;
  for (int i = 0; i < n; ++i) {
    // Kind 3 looks only at the pieces he lacks; the others at their one piece.
    if (kind == 3 && officer->HasSoubi(1u << pieces[i])) continue;
    CSoubi* s = Data()->GetSoubi(pieces[i]);
    if (!CanToshiProduceSoubi(home, s)) homeMakesAll = false;
    if (!elsewhere(s)) elsewhereMakesAll = false;
  }
  // He must have a reason to travel and somewhere to go. The pieces may come from different
  // cities: if home makes A but not B, while one other city makes A and another makes B, the kind
  // qualifies.
  return !homeMakesAll && elsewhereMakesAll;
}

int CMissionOrderProcess12::ChooseHeika(CBushou* officer) {
  std::vector<int> kinds;
  for (int k = 0; k < 8; ++k)
    if (IsCandidateHeika(officer, k)) kinds.push_back(k);
  if (kinds.empty()) return -1;
  return kinds[static_cast<std::size_t>(MissionRandom(static_cast<int>(kinds.size()), officer->GetId(), 0))];
}

bool CMissionOrderProcess12::Check(int arg) {
  if (!CTerritoryMissionOrderProcess::Check(arg)) return false;
  CBushou* b = GetBushou();
  CKunshu* force = b->GetKunshu();
  // With a single city there is no place besides home to get a piece from, so the search can be
  // skipped.
  if (!b->IsIppan() || !IsValidKunshu(force) || force->GetToshiCount() == 1) return false;
  return ChooseHeika(b) >= 0;
}

void CMissionOrderProcess12::Announce() {
  CBushou* b = GetBushou();
  m_kind = ChooseHeika(b);
  const int a = m_kind >= 0 ? CountMissingHeikaSoubi(b, m_kind) : 0;
  CGameRecord* r = Record();
  // Two missing pieces give 6 * 2 + 18 = 30 months when state flag 4 is set, else 4 * 2 + 12 = 20.
  // Without a record the shorter term applies.
  SetMonths(r && r->IsStateFlag4() ? 6 * a + 18 : 4 * a + 12);
}

void CMissionOrderProcess12::Assign() {
  CMissionOrderProcess::Assign();
  GetBushou()->SetMissionHeika(m_kind);
}

int CMissionOrderProcess12::Confirm() {
  const char* name = KindName(m_kind);
  // Only the vassal's side of the interview is filled in; the envoy, opening and counterpart lines
  // keep their defaults, and the loyalty cost is switched off.
  MissionInterview lines;
  lines.vassalHears = 49163;
  lines.accepted = 49168;
  lines.refused = 49166;
  lines.reply = 49167;
  lines.loyaltyCost = false;
  return Interview(lines, MissionLine(49164, {}, {name, DueYear(), DueMonth(), GetMonths()}),
                   MissionLine(49165, {}, {name}), {}, {name});
}

void CMissionOrderProcess12::AfterAssign() {
  AddHistoryOf(GetBushou(), MissionLine(46277, {GetBushou()}, {KindName(m_kind)}), 8);
}

int CMissionResultProcess12::Judge() {
  CBushou* b = GetBushou();
  if (IsAbandoned()) return Fail(1);
  const int kind = b->GetMissionHeika();
  // Being able to lead the kind is enough, however he came by it, so there is no failure reason 2
  // here. The range test keeps a stored kind of -1 away from the shift.
  if (kind >= 0 && kind <= 7 && b->CanUseHeika(1u << kind)) return 1;
  if (IsDue()) return Fail(0);
  return 0;
}

namespace {
// Who answers him: his ruler, or himself once he rules.
CBushou* PartnerOf(CBushou* b) { return b->IsKunshu() ? b : CMissionProcess::GetCounterpart(b); }
}  // namespace

void CMissionResultProcess12::OnSuccess() {
  CBushou* b = GetBushou();
  CBushou* p = PartnerOf(b);
  const char* name = KindName(b->GetMissionHeika());
  Verdict how;
  how.success = true;
  how.change = 500;
  how.loyalty = 1;
  how.partner = p;
  // The lambda holds its locals by reference, so it may run only while this function is active.
  // When he rules, p is b and he speaks both lines.
  ReportVerdict(MissionLine(49169, {b}, {Year(), Month(), name}), MissionLine(46278, {b}, {name}), 15, how, [&] {
    Say(b, MissionLine(49170, {b, p}, {name}));
    Say(p, MissionLine(49172, {p, b}, {name}));
  });
}

void CMissionResultProcess12::OnFailure() {
  CBushou* b = GetBushou();
  const char* name = KindName(b->GetMissionHeika());
  switch (m_reason) {
    case 0: {
      CBushou* p = PartnerOf(b);
      Verdict how;
      // Missing the deadline carries a change of 100 and a loyalty of 3, against 500 and 1 on
      // success.
      how.change = 100;
      how.loyalty = 3;
      how.partner = p;
      ReportVerdict(MissionLine(49174, {b}, {Year(), Month(), name}), MissionLine(46279, {b}, {name}), 15, how, [&] {
        Say(b, MissionLine(49175, {b, p}, {name}));
        Say(p, MissionLine(49177, {p, b}, {name}));
      });
      break;
    }
    case 1: {
      // Abandonment has no partner and no spoken lines of its own here; whether he is without a
      // force only selects the pair of texts.
      const bool free = b->IsZaiya();
      ReportAbandonedSteps(MissionLine(free ? 49179 : 49180, {b}, {Year(), Month(), name}),
                           MissionLine(free ? 46280 : 46281, {b}, {name}));
      break;
    }
    default:
      break;
  }
}
