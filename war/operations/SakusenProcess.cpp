/*
 * Speaks the councils and plan announcements of the operations phase and rolls what a side's staff
 * officer learns about the enemy. A speech method turns its unit into an officer and a side, picks
 * a message number by the case at hand and passes the text to Speak, which drops it when the
 * speaker is not valid. Most of the chances start from GetStaffTerms, which gathers the staff's
 * intelligence, skills and bonus; RollDiscord compares two officers instead. War state is read
 * from the war manager at each call, so a war must exist before a council or a staff roll is asked
 * for.
 */
#include "war/operations/SakusenProcess.h"

#include <algorithm>

#include "app/TavoApp.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/operations/OperationsScreen.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Skills.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {
// Stands in where there is no operations view: Current gives null, so RefreshView does nothing,
// and no player phase is made.
class CHeadlessOperationsScreen final : public COperationsScreen {
 public:
  CWarSakusenViewSeam* Current() override { return nullptr; }
  bool Show() override { return false; }
  CTask* MakePlayerPhase(CTask*, int, int) override { return nullptr; }
};

constexpr int kCommandUnitList = 34000;

bool IsSmallScreenMode() {
  CTavoApp* app = GetTavoApp();
  return app && app->m_screenSize == 1;
}

// A null unit gives NoneBushou, so callers check the officer with IsValidBushou and do not check
// the unit first.
CBushou* Officer(const CWarButai* u) { return u ? u->GetBushou() : NoneBushou(); }
CBushou* StaffOf(bool attacker) {
  CWarManager* war = GetWarManager();
  return attacker ? war->GetAttackerSangun(true) : war->GetDefenderSangun(true);
}
}  // namespace

COperationsScreen& HeadlessOperationsScreen() {
  static CHeadlessOperationsScreen screen;
  return screen;
}

CWarSakusenProcess::CWarSakusenProcess(int side, CTask* parent) : CWarProcess(parent), m_side(side) {}

void CWarSakusenProcess::Run() { SetNext(GetParent(), 0); }

void CWarSakusenProcess::GetCommandState(int commandId, int& enabled, CString& text) {
  // The base answers first; its answer for the unit list is then overwritten, which keeps that
  // command open.
  CWarProcess::GetCommandState(commandId, enabled, text);
  if (commandId == kCommandUnitList) enabled = 1;
}

CWarSakusenViewSeam* CWarSakusenProcess::GetSakusenView() { return WarServices().operationsScreen->Current(); }
void CWarSakusenProcess::RefreshView(std::uint32_t flags) {
  if (CWarSakusenViewSeam* view = GetSakusenView()) view->Refresh(flags);
}

// A null unit or a missing war counts as not played, which silences the announcements that begin
// with this check.
bool CWarSakusenProcess::IsSidePlayed(const CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!unit || !war) return false;
  return unit->IsAttacker() ? war->IsAttackerPlayerArmy() : war->IsDefenderPlayerArmy();
}

// ---- speeches ----

void CWarSakusenProcess::Speak(CBushou* officer, const char* text) {
  // A council without its speaker says nothing.
  if (!IsValidBushou(officer) || !text || !*text) return;
  ShowBushouSpeechEx(officer, text, 0x200 | (IsSmallScreenMode() ? 1 : 0));
}

// The order is fixed: the commander opens, turns to his staff and is answered, then come the
// reinforcements and the enemy. Without a valid staff officer the commander speaks the later lines
// himself, with other message numbers whose arguments leave the staff out.
void CWarSakusenProcess::CouncilOpening(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  CBushou* commander = Officer(unit);
  if (!IsValidBushou(commander)) return;
  const bool attacker = unit->IsAttacker();
  CBushou* staff = StaffOf(attacker);
  const bool hasStaff = IsValidBushou(staff);
  CToshi* city = war->GetDefenceCity();
  CKunshu* enemy = attacker ? war->GetDefenderKunshu() : war->GetAttackerKunshu();

  Speak(commander, FormatWorldMessage(attacker ? 32006 : 32009, {commander, city}));
  if (hasStaff)
    Speak(commander, FormatWorldMessage(32011, {commander, staff, city}));
  else
    Speak(commander, FormatWorldMessage(32012, {commander, city}));
  if (hasStaff)
    Speak(staff, FormatWorldMessage(32013, {staff, commander}));
  else
    Speak(commander, FormatWorldMessage(32014, {commander}));

  // Army kinds 0 to 2 are the attacker's and 3 to 5 the defender's, with the main armies at 0 and
  // 3, so these are the side's two further armies.
  const int r = attacker ? 1 : 4, a = attacker ? 2 : 5;
  CToshi* rCity = war->GetArmyToshi(r);
  CToshi* aCity = war->GetArmyToshi(a);
  CKunshu* aForce = war->GetArmyKunshu(a);
  const bool rValid = IsValidToshi(rCity), aValid = IsValidToshi(aCity);
  const char* rName = CWarManager::GetArmyKindName(r);
  const char* aName = CWarManager::GetArmyKindName(a);
  // The days of war left once the army arrives: one due on day 5 has kWarDays - 5. The number is
  // spoken only if that army's city is valid.
  const int rDays = kWarDays - war->GetArmyArrivalDay(r);
  const int aDays = kWarDays - war->GetArmyArrivalDay(a);
  CBushou* speaker = hasStaff ? staff : commander;
  // A valid city marks an army that is coming. The second army's messages also take its CKunshu,
  // the first army's do not.
  if (rValid && !aValid) {
    Speak(speaker, hasStaff ? FormatWorldMessageWith(32017, {staff, commander, rCity}, {rName, rDays})
                            : FormatWorldMessageWith(32018, {commander, rCity}, {rName, rDays}));
  } else if (aValid && !rValid) {
    Speak(speaker, hasStaff ? FormatWorldMessageWith(32019, {staff, commander, aForce, aCity}, {aName, aDays})
                            : FormatWorldMessageWith(32021, {commander, aForce, aCity}, {aName, aDays}));
  } else if (rValid && aValid) {
    Speak(speaker,
          hasStaff
              ? FormatWorldMessageWith(32023, {staff, commander, rCity, aCity, aForce}, {rName, rDays, aName, aDays})
              : FormatWorldMessageWith(32025, {commander, rCity, aCity, aForce}, {rName, rDays, aName, aDays}));
  } else if (hasStaff) {
    Speak(staff, FormatWorldMessage(32015, {staff, commander, city}));
  } else {
    Speak(commander, FormatWorldMessage(32016, {commander, city}));
  }

  if (hasStaff)
    Speak(staff, FormatWorldMessage(attacker ? 32027 : 32028, {staff, commander, city, enemy}));
  else
    Speak(commander, FormatWorldMessage(attacker ? 32029 : 32030, {commander, city, enemy}));
}

// level uses the scale of EstimateIntelligence. At 0 the message gets only the enemy, at 1 also
// his chief and any valid staff officer, and 2 adds the line on reinforcements and, for a defender
// with staff, a guess at the plan.
void CWarSakusenProcess::CouncilEnemyReport(CWarButai* unit, int level, int withBriefing) {
  CWarManager* war = GetWarManager();
  CBushou* commander = Officer(unit);
  if (!IsValidBushou(commander)) return;
  const bool attacker = unit->IsAttacker();
  CBushou* staff = StaffOf(attacker);
  const bool hasStaff = IsValidBushou(staff);
  CBushou* enemyStaff = StaffOf(!attacker);
  CBushou* enemyChief = attacker ? war->GetDefenderSoudaishou(true) : war->GetAttackerSoudaishou(true);
  CKunshu* enemy = attacker ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  CToshi* city = war->GetDefenceCity();

  if (withBriefing) {
    // The marker stands only while the briefing is spoken, and the spotlight is refreshed after
    // each change of it so that the view can follow.
    war->SetFlag(kWarCouncilMarker);
    RefreshView(sakusen::kRefreshSpotlight);
    Speak(staff, FormatWorldMessage(32031, {staff, commander, city}));
    war->ClearFlag(kWarCouncilMarker);
    RefreshView(sakusen::kRefreshSpotlight);
  }
  if (level == 1 || level == 2) {
    const bool enemyStaffValid = IsValidBushou(enemyStaff);
    if (hasStaff)
      Speak(staff, enemyStaffValid ? FormatWorldMessage(32034, {staff, commander, enemyChief, enemyStaff, enemy})
                                   : FormatWorldMessage(32037, {staff, commander, enemyChief, enemy}));
    else
      Speak(commander, enemyStaffValid ? FormatWorldMessage(32038, {commander, enemyChief, enemyStaff, enemy})
                                       : FormatWorldMessage(32039, {commander, enemyChief, enemy}));
  }
  if (level == 0) {
    if (hasStaff)
      Speak(staff, FormatWorldMessage(32032, {staff, commander, enemy}));
    else
      Speak(commander, FormatWorldMessage(32033, {commander, enemy}));
  }
  if (level == 2) {
    // These are the other side's kinds, the reverse of CouncilOpening: an attacker asks about 4
    // and 5, a defender about 1 and 2. One valid city is enough.
    const int r = attacker ? 4 : 1, a = attacker ? 5 : 2;
    const bool reinforced = IsValidToshi(war->GetArmyToshi(r)) || IsValidToshi(war->GetArmyToshi(a));
    if (hasStaff)
      Speak(staff, FormatWorldMessage(reinforced ? 32042 : 32040, {staff, commander, enemy}));
    else
      Speak(commander, FormatWorldMessage(reinforced ? 32043 : 32041, {commander, enemy}));
  }
  // The defender's staff guesses the attacker's plan; no staff, no guess.
  if (!attacker && hasStaff && level == 2) {
    // The true plan if the defender knows it. If not, half the time -1 for no guess, and otherwise
    // one of the four plans at random, told with the same messages as the truth.
    int plan;
    if (war->TestFlag(kWarDefenderKnowsPlan))
      plan = war->GetAttackPlan();
    else
      plan = RandomPercent(50) ? -1 : RandomInt(4);
    // Indexed by plan and not in message order: plan 1 takes 32049, plan 2 takes 32048.
    static constexpr int kGuess[] = {32047, 32049, 32048, 32050};
    if (plan >= 0 && plan <= 3) Speak(staff, FormatWorldMessage(kGuess[plan], {staff, commander, city, enemy}));
    // Stored even when it is -1, which replaces an earlier guess, and stored before the expected
    // arrows are refreshed.
    war->SetCouncilChoice(plan);
    RefreshView(sakusen::kRefreshExpectedArrows);
  }
}

void CWarSakusenProcess::AnnounceOperation(CWarButai* unit) {
  if (!IsSidePlayed(unit)) return;
  CBushou* commander = Officer(unit);
  Speak(commander, FormatWorldMessageWith(32051, {commander, GetWarManager()->GetDefenceCity()},
                                          {unit->IsAttacker() ? kSakusenWordAttack : kSakusenWordDefence}));
}

void CWarSakusenProcess::AnnounceOperationPair(CWarButai* unit, CWarButai* other) {
  if (!IsSidePlayed(unit)) return;
  CBushou* officer = Officer(unit);
  CBushou* answerer = Officer(other);
  CToshi* city = GetWarManager()->GetDefenceCity();
  const char* word = unit->IsAttacker() ? kSakusenWordAttack : kSakusenWordDefence;
  Speak(officer, FormatWorldMessageWith(32052, {officer, answerer, city}, {word}));
  const int answer = IsValidBushou(answerer) && answerer->IsPlayer() ? 32053 : 32054;
  Speak(answerer, FormatWorldMessageWith(answer, {answerer, officer, city}, {word}));
}

void CWarSakusenProcess::ReportPreparations(CWarButai* unit, CWarButai* reporting) {
  if (!IsSidePlayed(unit)) return;
  CWarManager* war = GetWarManager();
  CBushou* u = Officer(unit);
  CBushou* r = Officer(reporting);
  CToshi* city = war->GetDefenceCity();
  const bool attacker = unit->IsAttacker();
  const int owner = attacker ? 0 : 3;
  if (attacker) {
    Speak(r, FormatWorldMessageWith(32056, {r, u, city}, {CWarManager::GetPlanName(war->GetAttackPlan())}));
  } else {
    CKunshu* enemy = war->GetAttackerKunshu();
    const int plan = war->GetDefencePlan();
    Speak(r, FormatWorldMessage(plan == kPlanAmbush ? 32057 : plan == kPlanIntercept ? 32058 : 32060,
                                {r, u, city, enemy}));
    bool traps = false;
    for (int i = 0; i < kWarSakuryakuSlots; ++i) {
      const CWarSakuryaku* s = war->GetSakuryaku(i);
      // Kinds 0 to 4 are the traps. An invalid slot is passed over before its kind is read.
      traps |= s->IsValid() && s->GetKind() >= 0 && s->GetKind() <= 4;
    }
    if (traps && plan != kPlanHoldCity) Speak(r, FormatWorldMessage(32061, {r, u, city, enemy}));
  }
  bool prepared = false;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* s = war->GetSakuryaku(i);
    // Counts a strategy of the reporting side that is prepared but not yet set; one is enough for
    // message 32062.
    prepared |= s->IsValid() && s->GetOwner() == owner && !s->IsSet();
  }
  if (prepared) Speak(r, FormatWorldMessage(32062, {r, u, city}));
  Speak(r, FormatWorldMessage(32063, {r, u}));
}

void CWarSakusenProcess::AnnounceChosenPlan(CWarButai* unit, int planChanged) {
  if (!IsSidePlayed(unit)) return;
  CWarManager* war = GetWarManager();
  CBushou* commander = Officer(unit);
  const bool attacker = unit->IsAttacker();
  CBushou* staff = StaffOf(attacker);
  CToshi* city = war->GetDefenceCity();
  const char* name = CWarManager::GetPlanName(attacker ? war->GetAttackPlan() : war->GetDefencePlan());
  if (!IsValidBushou(staff))
    Speak(commander, FormatWorldMessageWith(32064, {commander, city}, {name}));
  else
    Speak(commander, FormatWorldMessageWith(planChanged ? 32067 : 32065, {commander, staff, city}, {name}));
}

CWarSakusenMapPos CWarSakusenProcess::GetEntryObjectivePos() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  CToshi* city = war ? war->GetDefenceCity() : nullptr;
  // Each missing link on the way from the city to its spot and on to the objective ends in a
  // default position, so callers must be ready for that.
  if (!map || !IsValidToshi(city)) return {};
  CSpot* place = city->GetSpotTo(war->GetAttackCity());
  if (!IsValidSpot(place)) return {};
  const int index = SpotObjectiveIndex(place->GetLayoutNumber());
  const CWarObjective* o = index >= 0 ? map->GetObjective(index) : nullptr;
  if (!o) return {};
  return {o->GetPos().x, o->GetPos().y};
}

// ---- chances ----

CWarSakusenProcess::StaffTerms CWarSakusenProcess::GetStaffTerms(int armyKind) const {
  CWarManager* war = GetWarManager();
  const bool attacker = armyKind >= 0 && armyKind <= 2;
  // A side without a valid staff officer keeps these zeros, and only the bonus can still raise its
  // chances.
  StaffTerms t{StaffOf(attacker), 0, false, false, 0};
  if (IsValidBushou(t.staff)) {
    t.intelligence = t.staff->GetIntelligence();
    t.spy = t.staff->HasSkill(kSkillSpy) != 0;
    t.scout = t.staff->HasSkill(kSkillScout) != 0;
  }
  // The staff looks at the other side's city: the attacker's at the one under attack, the
  // defender's at the one the attack comes from.
  CToshi* city = attacker ? war->GetDefenceCity() : war->GetAttackCity();
  CBushou* player = GetPlayerSideOfficer();
  // The knowledge is that of the player's side, whichever side's staff is rolling. Without a valid
  // officer there, the bonus is given as well.
  if (!IsValidBushou(player) || player->KnowsToshi(city)) t.bonus = 30;
  return t;
}

int CWarSakusenProcess::MaxIntelligenceValue(int armyKind) const {
  const StaffTerms t = GetStaffTerms(armyKind);
  // The sum of EstimateIntelligence with its roll at the top, 19, so both must change together.
  // Intelligence 90 with both skills and the bonus gives 36 + 30 + 25 + 19 = 110.
  return 2 * t.intelligence / 5 + t.bonus + (t.spy ? 5 : 1) * (t.scout ? 5 : 1) + 19;
}

int CWarSakusenProcess::EstimateIntelligence(int armyKind) const {
  const StaffTerms t = GetStaffTerms(armyKind);
  // Intelligence 90 with the bonus and no skills gives 36 + 30 + 1 = 67, and the roll makes it 67
  // to 86: level 1 up to 80, level 2 from 81. One skill turns the 1 into 5, both into 25.
  const int v = 2 * t.intelligence / 5 + t.bonus + (t.spy ? 5 : 1) * (t.scout ? 5 : 1) + RandomInt(20);
  return v <= 50 ? 0 : v <= 80 ? 1 : 2;
}

bool CWarSakusenProcess::RollLearnEnemyPlan(int armyKind) const {
  const StaffTerms t = GetStaffTerms(armyKind);
  // Intelligence 90 with the bonus gives 48 + 30 = 78 percent. The skills are multiplied, so both
  // together add 25 and one alone adds 0.
  return RandomPercent(8 * t.intelligence / 15 + t.bonus + (t.spy ? 5 : 0) * (t.scout ? 5 : 0));
}

bool CWarSakusenProcess::RollRevealPlan(int armyKind, int level) const {
  if (level != 2) return false;
  const StaffTerms t = GetStaffTerms(armyKind);
  if (!IsValidBushou(t.staff)) return false;
  // Neither skills nor bonus count here: intelligence 90 gives 72 percent.
  return RandomPercent(4 * t.intelligence / 5);
}

bool CWarSakusenProcess::RollDiscord(CWarButai* unit, CWarButai* other) {
  CBushou* u = Officer(unit);
  CBushou* o = Officer(other);
  if (!IsValidBushou(u) || !IsValidBushou(o)) return false;
  // Distance 60, no gunshi, 20 years of service, intimacy 30 and intelligence 40 give 60 + 100 -
  // 10 - 30 - 40 - 75 = 5 percent. A gunshi lacks the 100, and a sum below zero is raised to 0.
  const int v = o->AishouDistance(u) + (o->IsGunshi() ? 0 : 100) - o->GetServiceYears() / 2 - o->GetIntimacy(u) -
                o->GetIntelligence() - 75;
  return RandomPercent(std::max(v, 0));
}
