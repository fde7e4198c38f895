// The frame of the siege's stratagems and the attacker's six: 挖牆, 水攻,
// 煽動, 掠奪, 地道 and 聲擊.
#include <algorithm>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/siege/SiegeStratagems.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

using siegestrat::Loss;

// Plays the attacker's siege stratagems as small state machines. Check decides whether the unit
// may use one, then Run hands the current state to the subclass's Step, which announces the plan,
// weighs the attacker's wits (side 0) against the defender's (side 3) where failure is possible,
// and applies the effects on wall, morale, troops or city. A resolved stratagem ends in Consume,
// which records the use and sets state 2, so the following Run closes the siege log. Results that
// several passes need, such as the feint's damage, are kept in fields between calls to Step.
constexpr int kFloodPicture = 12;
constexpr int kPlunderPicture = 7715;
constexpr int kPeopleFace = 4242;
constexpr int kVillagerFace = 4244;
constexpr int kFloodFeature = 4;
// Upper limit for gold and for food in the attacker's home city when plunder is added; loot beyond
// it is lost.
constexpr long long kCityStoreCap = 3000000;
constexpr const char* kPeopleOf = "%s的民眾";
constexpr const char* kVillager = "民";


// Takes f tenths off a value and leaves values under 20 alone, so repeated plunder cannot grind a
// city down to nothing. With f = 2, 50 becomes 8 * 50 / 10 = 40, while 19 stays 19.
int ReduceByFactor(int value, int f) { return value < 20 ? value : (10 - f) * value / 10; }

}  // namespace

// ---- the frame ----

CWarKoujousenStratagem::CWarKoujousenStratagem(CTask* parent, int kind, CWarButai* unit, int side, int show,
                                               CString* log)
    : CWarCommand(parent, kind, unit), m_side(side), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Replaces the display flag and log given to the constructor and runs Begin again, so that the
// command's siege set-up matches the new values.
void CWarKoujousenStratagem::SetSiegeLog(int show, CString* log) {
  m_show = show, m_log = log;
  siegecmd::Begin(this, show, log);
}

// The argument is ignored. A confused unit, or one whose side has already used its strategy, is
// turned down before the stratagem record is looked up.
bool CWarKoujousenStratagem::Check(int) {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit || !m_unit->HasBushou() || m_unit->IsConfused()) return false;
  if (war->IsSideStrategyUsed(m_unit)) return false;
  // A negative m_side means either side may use the stratagem, so the record is looked up for the
  // unit's own side. Otherwise the record is that of m_side, and the unit must belong to it.
  const int owner = m_side < 0 ? Own() : m_side;
  if (!war->HasSakuryaku(RecordKind(), owner)) return false;
  if (m_side >= 0 && Own() != m_side) return false;
  return IsAvailable();
}

void CWarKoujousenStratagem::Run() {
  // States up to 2 mean finished. This test comes first so that Step is not entered again after
  // Consume has set state 2.
  if (m_state <= 2) {
    siegecmd::End(this, m_log);
    return;
  }
  if (m_state == kStart) {
    m_state = kAnnounce;
    return;
  }
  Step();
}

// Both success and failure end here, so a failed attempt uses up the stratagem too. Merit is given
// separately by Reward, which the failure branches don't call.
void CWarKoujousenStratagem::Consume() {
  siegestrat::CountUse(m_kind);
  ConsumeStrategyRecord(RecordKind(), m_unit);
  SettleResult();
  m_state = 2;
}

void CWarKoujousenStratagem::Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params) {
  // An invalid speaker simply drops the line, so callers can pass a missing strategist or leader
  // without testing for one.
  if (siegestrat::ValidOfficer(speaker)) ShowBushouSpeech(speaker, FormatWorldMessage(id, params));
}

void CWarKoujousenStratagem::Named(const char* speaker, int face, int id,
                                   std::initializer_list<const CGameObject*> params) {
  ShowNamedSpeech(speaker, face, FormatWorldMessage(id, params));
}

void CWarKoujousenStratagem::Reward(long long merit) {
  if (!m_unit) return;
  // The merit is capped at 1,000,000 while still a long long, so narrowing it to int cannot
  // overflow.
  m_unit->AddMerit(static_cast<int>(std::min<long long>(merit, 1000000)));
}

void CWarKoujousenStratagem::DamageWall(int damage) {
  const CWarManager* war = GetWarManager();
  // The wall is read before the damage because the announcement needs both the old and the new
  // value.
  const int before = war ? war->GetDefenceCityWall() : 0;
  DamageCityWall(damage);
  AnnounceWall(before, war ? war->GetDefenceCityWall() : 0);
}

CBushou* CWarKoujousenStratagem::Staff(int side) const {
  CWarManager* war = GetWarManager();
  return war ? war->GetSideSangun(side) : nullptr;
}
CBushou* CWarKoujousenStratagem::Chief(int side) const {
  CWarManager* war = GetWarManager();
  return war ? war->GetSideSoudaishou(side) : nullptr;
}
CBushou* CWarKoujousenStratagem::Leader(int side) const {
  CWarManager* war = GetWarManager();
  return war ? war->GetSideLeader(side) : nullptr;
}
CKunshu* CWarKoujousenStratagem::Ruler(int side) const {
  const CWarManager* war = GetWarManager();
  return war ? war->GetArmyKunshu(side) : nullptr;
}
CBushou* CWarKoujousenStratagem::RulerOfficer(int side) const {
  const CKunshu* k = Ruler(side);
  // The ruler record is checked for validity as well as for null before its officer is asked for.
  return k && IsValidKunshu(k) ? k->GetRuler() : nullptr;
}
CToshi* CWarKoujousenStratagem::DefenceCity() const {
  const CWarManager* war = GetWarManager();
  return war ? war->GetDefenceCity() : nullptr;
}
CToshi* CWarKoujousenStratagem::AttackCity() const {
  const CWarManager* war = GetWarManager();
  return war ? war->GetAttackCity() : nullptr;
}
int CWarKoujousenStratagem::ActingInt() const {
  const CBushou* b = Acting();
  return b ? b->GetIntelligence() : 0;
}

// ---- 挖牆 ----

int CWarKoujousenWashouCommand::WallDamage(int level, int draw) {
  static constexpr int kBase[] = {20, 30, 40, 50};
  // The level is clamped to the table, so an odd level cannot read outside it. Level 0 with a draw
  // of 7 gives 27; level 3 with a draw of 15 gives 65.
  return kBase[std::clamp(level, 0, 3)] + draw;
}

void CWarKoujousenWashouCommand::Step() {
  // These are the strategists' wits for the success roll. The strength of a success comes from
  // ActingInt, the wits of the officer carrying out the stratagem.
  const int a = siegestrat::StrategistInt(0), d = siegestrat::StrategistInt(3);
  CToshi* city = DefenceCity();
  switch (m_state) {
    case kAnnounce:
      Say(Staff(0), 21119, {Staff(0), city, Ruler(3)});
      m_state = Animated() ? kDigScene : kRoll;
      return;
    case kDigScene:
      // Play reports whether a scene was started. If none was, the state goes straight to the roll
      // rather than waiting for an animation that will not finish.
      m_state = siegecmd::Play(this, kSiegeSceneDig) ? kDigScenePlaying : kRoll;
      return;
    case kDigScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kRoll;
      return;
    case kRoll:
      // One and a half times the attacker's intelligence less the defender's: 80 against 70 gives
      // 120 - 70 = 50. The 3LL keeps the product in long long, and the halving drops any fraction.
      m_state = siegestrat::Roll(3LL * a / 2 - d) ? kSucceed : kFail;
      return;
    case kSucceed: {
      const int level = siegestrat::RollLevel(ActingInt());
      // The top level also draws from a wider range, so its damage varies more than that of the
      // lower levels.
      const int damage = WallDamage(level, RandomInt(level == 3 ? 20 : 10));
      Say(Leader(3), 21122, {Leader(3), Chief(0), city, Ruler(0)});
      // The success lines for the levels have consecutive message numbers, so the level is simply
      // added to the first one.
      Say(Staff(0), 21123 + level, {Staff(0), Leader(3), city, Ruler(3)});
      DamageWall(damage);
      Reward(GetStrategyMerit(RecordKind()));
      RaiseButaiChiryoku(m_unit, 1, 0);
      siegecmd::Refresh(this);
      Consume();
      return;
    }
    // kFail arrives here. Both sides comment on the failure and the stratagem is used up with no
    // damage and no merit.
    default:
      Say(Leader(3), 21120, {Leader(3), Chief(0), city, Ruler(0)});
      Say(Staff(0), 21121, {Staff(0), Leader(3), city, Ruler(3)});
      siegecmd::Refresh(this);
      Consume();
  }
}

// ---- 水攻 ----

int CWarKoujousenSuikouCommand::GetChance(int weather, int a, int d) {
  // Rain adds 15 and heavy rain 30 to the usual comparison of wits. With 80 against 70, that is 50
  // in other weather, 65 in rain and 80 in heavy rain, before the clamp.
  const int bonus = weather == kWeatherRain ? 15 : weather == kWeatherHeavyRain ? 30 : 0;
  return static_cast<int>(siegestrat::Clamp(bonus + 3LL * a / 2 - d));
}

int CWarKoujousenSuikouCommand::AttackerInt() {
  // A side without a strategist is judged by the cleverest officer among its active units of army
  // kind 0. The result is 0 if there is no war or no such unit.
  if (siegestrat::Strategist(0)) return siegestrat::StrategistInt(0);
  CWarManager* war = GetWarManager();
  int best = 0;
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetArmyKind() == 0) best = std::max(best, u->GetBushou()->GetIntelligence());
  }
  return best;
}

bool CWarKoujousenSuikouCommand::IsAvailable() const {
  const CToshi* city = DefenceCity();
  // A flood is possible only against a city with this one feature, whatever the weather; the
  // weather only changes the chance.
  return city && IsValidToshi(city) && city->GetFeature() == kFloodFeature;
}

void CWarKoujousenSuikouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  if (m_state == kAnnounce) {
    Say(Staff(0), 21127, {Staff(0), Leader(3), city, Ruler(3)});
    m_state = kResolve;
    return;
  }
  const int weather = war ? war->GetWeather()->GetWeather() : 0;
  // Everything after the announcement happens in a single pass: either the failure line and
  // Consume, or the whole flood below.
  if (!siegestrat::Roll(GetChance(weather, AttackerInt(), siegestrat::StrategistInt(3)))) {
    Say(Staff(0), 21128, {Staff(0), Leader(3), city, Ruler(3)});
    Consume();
    return;
  }
  // The flood is shown whenever the battle is, animations or not.
  siegecmd::Play(this, kSiegeSceneFloodAttack);
  ShowPicture(kFloodPicture);
  const int level = siegestrat::RollLevel(ActingInt());
  const int damage = CWarKoujousenWashouCommand::WallDamage(level, RandomInt(level == 3 ? 20 : 10));
  // Morale falls by 3 for each step of level plus 3, with a small draw on top: at level 0 the
  // fixed part is 3, at level 3 it is 12. The result is held at 0 or above.
  const int morale = RandomInt(4) + 3 * (level + 1);
  // The wall is handled by hand here rather than through DamageWall, because the speeches come
  // between the damage and its announcement.
  const int before = war ? war->GetDefenceCityWall() : 0;
  DamageCityWall(damage);
  if (war) war->SetDefenderMorale(std::max(war->GetDefenderMorale() - morale, 0));
  CWarButaiList defenders;
  // The defence is spread over army kinds 3 to 5. They are joined in one list and shuffled, so the
  // officer who cries out can come from any of them.
  for (int k = 3; k <= 5; ++k) {
    CWarButaiList one;
    siegestrat::CollectArmy(one, k, false);
    for (CGameObject* o : one) defenders.AddTail(o);
  }
  defenders.Shuffle(1);
  CBushou* soaked = ButaiOfficer(static_cast<CWarButai*>(defenders.GetHead()));
  Say(soaked, 21129, {soaked, Chief(0), city, Ruler(0)});
  Say(Staff(0), 21130 + level, {Staff(0), Leader(3), city, Ruler(3)});
  AnnounceWall(before, war ? war->GetDefenceCityWall() : 0);
  Reward(GetStrategyMerit(RecordKind()));
  RaiseButaiChiryoku(m_unit, 1, 0);
  Consume();
}

// ---- 煽動 ----

long long CWarKoujousenSendouCommand::GetChance(int a, int d, int order, int standing) {
  // The lead in wits is floored at 0 before the city's mood counts. Order above 50 lowers the
  // chance by a third of the excess, and standing raises it by a quarter. With 80 against 70,
  // order 80 and standing 20, that is 50 - 10 + 5 = 45.
  return siegestrat::Clamp(std::max(3LL * a / 2 - d, 0LL) - std::max(order - 50, 0) / 3 + standing / 4);
}

void CWarKoujousenSendouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  CBushou* staff = Staff(0);
  if (m_state == kAnnounce) {
    if (siegestrat::ValidOfficer(staff) && Ruler(3) && IsValidKunshu(Ruler(3)) && Ruler(0) && IsValidKunshu(Ruler(0)) && city &&
        IsValidToshi(city))
      Say(staff, 21134, {staff, Ruler(3), Ruler(0), city});
    m_state = kResolve;
    return;
  }
  const int order = city && IsValidToshi(city) ? city->GetPublicOrder() : 0;
  // Reputation in the city helps only when the strategist is a player's officer; for others it
  // counts as 0.
  const int standing = siegestrat::ValidOfficer(staff) && staff->IsPlayer() && city ? staff->GetToshiReputation(city) : 0;
  if (!siegestrat::Roll(GetChance(siegestrat::StrategistInt(0), siegestrat::StrategistInt(3), order, standing))) {
    Say(staff, 21135, {staff, Ruler(3), Ruler(0), city});
    Consume();
    return;
  }
  const int level = siegestrat::RollLevel(ActingInt());
  // The share of troops lost starts at 5 percent and grows by 3 per level, so level 3 starts at
  // 14. Each unit adds its own small draw in the loop below.
  const int base = 5 + 3 * level;
  const int morale = RandomInt(4) + 3 * (level + 1);
  std::vector<Loss> report;
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Units that have already defected are passed over, as they no longer count among the troops
    // to be stirred up.
    if (!u->IsActive() || !u->IsDefender() || u->HasDefected()) continue;
    std::vector<Loss> one;
    // Each unit gets a fresh list, and its entry joins the report only when it really lost
    // something, so front is not called for a unit without losses.
    if (siegestrat::LosePercent(u, RandomInt(4) + base, &one) > 0) report.push_back(one.front());
  }
  if (war) war->SetDefenderMorale(std::max(war->GetDefenderMorale() - morale, 0));
  const CString people = FormatMessageText(kPeopleOf, {city ? city->GetName() : ""});
  Named(people, kPeopleFace, 21136, {Ruler(3), Ruler(0), city, RulerOfficer(0)});
  Say(staff, 21137 + level, {staff, Ruler(3), Ruler(0), city});
  Reward(GetStrategyMerit(RecordKind()));
  // A second reward of a tenth of the total loss comes on top of the fixed merit, so 2,500 lost
  // adds 250.
  Reward(siegestrat::TotalLoss(report) / 10);
  RaiseButaiChiryoku(m_unit, 1, 0);
  siegestrat::ShowLossReport(this, report);
  siegecmd::Refresh(this);
  Consume();
}

// ---- 掠奪 ----

int CWarKoujousenRyakudatsuCommand::RollFactor(int population, long long soldiers, int intelligence) {
  // The soldiers are measured against each hundred people. With 200,000 people, 30,000 soldiers
  // and intelligence 80, the range is 30,000 / 2,000 + 40 = 55, so a roll of 50 or more gives
  // factor 2 and a lower one 1. Fewer than 100 people skips the division and the draw and gives
  // factor 1.
  const int p = population / 100;
  const long long range = p < 1 ? 0 : soldiers / p + intelligence / 2;
  const int roll = p < 1 ? 0 : RandomInt(static_cast<int>(std::min<long long>(range, 0x7fffffff)));
  return roll >= 120 ? 4 : roll >= 50 ? 2 : 1;
}

void CWarKoujousenRyakudatsuCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  CToshi* home = AttackCity();
  CBushou* staff = Staff(0);
  const bool cityValid = city && IsValidToshi(city);
  if (m_state == kAnnounce) {
    if (siegestrat::ValidOfficer(staff) && cityValid) Say(staff, 21141, {staff, Leader(3), Ruler(3), Ruler(0), city});
    ShowPictureMessage(kPlunderPicture, "", war_cue::kWaitSpeech);
    m_state = kResolve;
    return;
  }
  const int population = cityValid ? city->GetPopulation() : 0;
  const int f = RollFactor(population, war ? war->SumAttackerHeishi() : 0, siegestrat::StrategistInt(0));
  // Loot grows with the square root of the population, so a city four times as large yields only
  // about twice as much.
  const long long root = ISqrt(population / 100);
  // With 200,000 people the root is 44. At factor 2 and commerce 500, gold is 2 * (22,000 / 10) /
  // 2 = 2,200; development 500 gives food of 44 * 2 * 500 / 2 = 22,000.
  long long gold = cityValid ? f * (city->GetCommerce() * root / 10) / 2 : 0;
  long long food = cityValid ? root * f * city->GetDevelopment() / 2 : 0;
  if (home && IsValidToshi(home)) {
    // Loot is cut to the room left in the home city: with 2,999,000 in store only 1,000 is taken.
    // The inner max keeps the upper bound from going below 0, which std::clamp requires.
    gold = std::clamp<long long>(gold, 0, std::max<long long>(kCityStoreCap - home->GetGold(), 0));
    food = std::clamp<long long>(food, 0, std::max<long long>(kCityStoreCap - home->GetFood(), 0));
    home->AddGold(static_cast<int>(gold));
    home->AddFood(static_cast<int>(food));
  } else {
    // Without a valid home city nothing is carried off, yet the plundered city still suffers the
    // losses below.
    gold = food = 0;
  }
  m_gold = static_cast<int>(gold), m_food = static_cast<int>(food);
  if (cityValid) {
    // The cuts come after the loot is worked out, since the yield depends on commerce and
    // development as they stood before the raid.
    city->SetDevelopment(ReduceByFactor(city->GetDevelopment(), f));
    city->SetCommerce(ReduceByFactor(city->GetCommerce(), f));
    city->SetPublicOrder(ReduceByFactor(city->GetPublicOrder(), f));
  }
  const bool little = gold + food < 2000;
  Named(kVillager, kVillagerFace, little ? 21142 : 21143, {Leader(3), Ruler(0), city});
  // The strategist has three verdicts: poor when gold and food together are under 2,000, rich when
  // gold reaches 2,000 and food 20,000, and a middle one for the rest.
  Say(staff, little ? 21144 : gold >= 2000 && food >= 20000 ? 21145 : 21146, {staff, Leader(3), Ruler(0), city});
  if (Ruler(0) && IsValidKunshu(Ruler(0)) && cityValid) {
    ShowMessage(FormatWorldMessageWith(21147, {Chief(0), Leader(3), RulerOfficer(0), Ruler(3), Ruler(0), city},
                                       {m_gold, m_food}),
                -1);
  }
  if (siegestrat::ValidOfficer(Leader(3)) && siegestrat::ValidOfficer(Chief(0))) Say(Leader(3), 21148, {Leader(3), Chief(0), Ruler(3), Ruler(0), city});
  Reward(GetStrategyMerit(RecordKind()));
  RaiseButaiChiryoku(m_unit, 1, 0);
  Consume();
}

// ---- 地道 ----

void CWarKoujousenChidouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  switch (m_state) {
    case kAnnounce:
      Say(Staff(0), 21149, {Staff(0), city, Ruler(3)});
      m_state = Animated() ? kDigScene : kRoll;
      return;
    case kDigScene:
      m_state = siegecmd::Play(this, kSiegeSceneDig) ? kDigScenePlaying : kRoll;
      return;
    case kDigScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kRoll;
      return;
    case kRoll: {
      // The current wall is part of this chance, so it is read at the moment of the roll.
      const int wall = war ? war->GetDefenceCityWall() : 0;
      m_state = siegestrat::Roll(GetChance(siegestrat::StrategistInt(0), wall, siegestrat::StrategistInt(3))) ? kSucceed
                                                                                                              : kFail;
      return;
    }
    case kSucceed: {
      // The level here rests on StaffInt for the attacking side, not on the acting officer's
      // intelligence as in the other stratagems that roll one.
      const int level = siegestrat::RollLevel(siegestrat::StaffInt(0));
      const int base = 3 + 3 * level;
      CWarButaiList defenders;
      // Shuffling before cutting to three picks the victims at random. A smaller defence is hit in
      // full.
      siegestrat::CollectArmy(defenders, 3, true);
      defenders.Shuffle(1);
      defenders.Truncate(3);
      std::vector<Loss> report;
      for (CGameObject* o : defenders) siegestrat::LosePercent(static_cast<CWarButai*>(o), RandomInt(4) + base, &report);
      CWarButaiList attackers;
      siegestrat::CollectArmy(attackers, 0, true);
      std::vector<Loss> own;
      // One draw after the other, so every compiler plays the same siege.
      CWarButai* hit = static_cast<CWarButai*>(attackers.GetRandom());
      // Even a successful tunnel costs one random attacking unit some troops, from 2 percent up; a
      // failed one starts at 5 percent.
      siegestrat::LosePercent(hit, RandomInt(4) + 2, &own);
      // The list now holds only the units that were struck, so the officer who cries out is one of
      // the victims.
      CBushou* cries = ButaiOfficer(static_cast<CWarButai*>(defenders.GetRandom()));
      Say(cries, level == 3 ? 21152 : 21153, {cries, Chief(0), city, Ruler(0)});
      Say(Staff(0), 21154 + level, {Staff(0), Leader(3), Ruler(0), city, Ruler(3)});
      siegestrat::ShowLossReport(this, report);
      siegestrat::ShowLossReport(this, own);
      Reward(GetStrategyMerit(RecordKind()));
      Reward(siegestrat::TotalLoss(report) / 10);
      RaiseButaiChiryoku(m_unit, 1, 0);
      Consume();
      return;
    }
    default: {
      Say(Leader(3), 21150, {Leader(3), Chief(0), city, Ruler(0)});
      Say(Staff(0), 21151, {Staff(0), Leader(3), city, Ruler(3)});
      CWarButaiList attackers;
      siegestrat::CollectArmy(attackers, 0, true);
      std::vector<Loss> own;
      CWarButai* hit = static_cast<CWarButai*>(attackers.GetRandom());
      siegestrat::LosePercent(hit, RandomInt(4) + 5, &own);
      siegestrat::ShowLossReport(this, own, false);
      Consume();
    }
  }
}

// ---- 聲擊 ----

void CWarKoujousenSeigekiCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  switch (m_state) {
    case kAnnounce:
      Say(Staff(0), 21158, {Staff(0), city, Ruler(3)});
      m_state = kRoll;
      return;
    case kRoll: {
      const int days = war ? war->GetDaysLeft() : 0;
      m_state = siegestrat::Roll(GetChance(siegestrat::StrategistInt(0), days, siegestrat::StrategistInt(3))) ? kFeint
                                                                                                              : kFail;
      return;
    }
    case kFeint:
      Say(Leader(3), 21161, {Leader(3), Chief(0), city, Ruler(0)});
      if (Animated()) siegecmd::Play(this, kSiegeSceneFeint, nullptr, nullptr, nullptr, 1);
      m_state = kRollStrength;
      return;
    case kRollStrength:
      m_level = siegestrat::RollLevel(ActingInt());
      // Damage starts at 10 and rises by 5 per level, so level 3 starts at 25. It is kept in
      // m_damage because the wall is hit only after the scenes, several passes later.
      m_damage = RandomInt(6) + 10 + 5 * m_level;
      Say(Acting(), 21162 + m_level, {Acting(), Leader(3), city});
      // Scene 1 belongs to the kFeint state, so the series here begins at 2 and ends after 4.
      m_feint = 2;
      m_state = kFeintScenes;
      return;
    case kFeintScenes:
      // The three scenes of the feint play whenever the battle is shown.
      if (m_feint > 4) {
        m_state = kDamageWall;
        return;
      }
      m_state = siegecmd::Play(this, kSiegeSceneFeint, nullptr, nullptr, nullptr, m_feint) ? kFeintScenePlaying
                                                                                           : kFeintScenes;
      // The counter moves on whether or not the scene started, so a scene that cannot be played is
      // skipped and the loop still reaches kDamageWall.
      ++m_feint;
      return;
    case kFeintScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kFeintScenes;
      return;
    case kDamageWall:
      DamageWall(m_damage);
      Reward(GetStrategyMerit(RecordKind()));
      RaiseButaiChiryoku(m_unit, 1, 0);
      siegecmd::Refresh(this);
      Consume();
      return;
    default:
      Say(Leader(3), 21159, {Leader(3), Chief(0), city, Ruler(0)});
      Say(Staff(0), 21160, {Staff(0), Leader(3), city, Ruler(3)});
      Consume();
  }
}
