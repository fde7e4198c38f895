// The defender's stratagems 空城, 偽報, 燒糧, 奇襲 and 徵兵, and 內亂, which
// either side can stir.
#include <algorithm>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/siege/SiegeProcess.h"
#include "war/siege/SiegeStratagems.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

using siegestrat::Loss;

constexpr int kReportPicture = 7701;
constexpr int kGranaryPicture = 7702;
constexpr int kSpyFace = 4247;
constexpr int kSoundDrums = 9;
constexpr int kSoundSally = 30;
constexpr const char* kSpy = "間者";


// Side 0 gathers army kinds 0 to 2 and side 3 gathers kinds 3 to 5, in order of kind. Each army is
// collected into a list of its own and then appended.
void CollectSide(CWarButaiList& list, int side) {
  list.RemoveAll();
  for (int k = side; k <= side + 2; ++k) {
    CWarButaiList one;
    siegestrat::CollectArmy(one, k, false);
    for (CGameObject* o : one) list.AddTail(o);
  }
}

// The units that take conscripts: the loyal main army and the defender's
// later armies.
bool Receives(const CWarButai* u) {
  if (!u->IsActive()) return false;
  const int k = u->GetArmyKind();
  return (k == 3 && !u->HasDefected()) || k == 4 || k == 5;
}

// Wounded men keep their place under the officer's limit: with a limit of 10000, 1500 wounded and
// 7000 soldiers there is room for 1500. A unit over its limit has room for 0, not a negative
// number.
long long Room(const CWarButai* u) {
  const CBushou* b = u->GetBushou();
  return std::max<long long>(0, static_cast<long long>(b->GetMaxSoldiers()) - u->GetWounded() - u->GetHeishi());
}

// The makers share one signature so that they fit the same table. Each passes 1 and a null pointer
// as the last two constructor arguments and ignores its own int.
CWarCommand* MakeWashou(CTask* p, CWarButai* u, int) { return new CWarKoujousenWashouCommand(p, u, 1, nullptr); }
CWarCommand* MakeSuikou(CTask* p, CWarButai* u, int) { return new CWarKoujousenSuikouCommand(p, u, 1, nullptr); }
CWarCommand* MakeSendou(CTask* p, CWarButai* u, int) { return new CWarKoujousenSendouCommand(p, u, 1, nullptr); }
CWarCommand* MakeRyakudatsu(CTask* p, CWarButai* u, int) {
  return new CWarKoujousenRyakudatsuCommand(p, u, 1, nullptr);
}
CWarCommand* MakeChidou(CTask* p, CWarButai* u, int) { return new CWarKoujousenChidouCommand(p, u, 1, nullptr); }
CWarCommand* MakeSeigeki(CTask* p, CWarButai* u, int) { return new CWarKoujousenSeigekiCommand(p, u, 1, nullptr); }
CWarCommand* MakeKuujou(CTask* p, CWarButai* u, int) { return new CWarKoujousenKuujouCommand(p, u, 1, nullptr); }
CWarCommand* MakeGihou(CTask* p, CWarButai* u, int) { return new CWarKoujousenGihouCommand(p, u, 1, nullptr); }
CWarCommand* MakeShouryou(CTask* p, CWarButai* u, int) { return new CWarKoujousenShouryouCommand(p, u, 1, nullptr); }
CWarCommand* MakeKishuu(CTask* p, CWarButai* u, int) { return new CWarKoujousenKishuuCommand(p, u, 1, nullptr); }
CWarCommand* MakeChouhei(CTask* p, CWarButai* u, int) { return new CWarKoujousenChouheiCommand(p, u, 1, nullptr); }
CWarCommand* MakeNairan(CTask* p, CWarButai* u, int) { return new CWarKoujousenNairanCommand(p, u, 1, nullptr); }

}  // namespace

// The numbers are command kinds of the siege battle and must stay distinct from those in
// SiegeCommandKind, which uses none from 48 to 59.
void AddSiegeStratagemMakers(CWarCommandMakers& makers) {
  makers.Set(kWarBattleSiege, 48, &MakeWashou);
  makers.Set(kWarBattleSiege, 49, &MakeSuikou);
  makers.Set(kWarBattleSiege, 50, &MakeSendou);
  makers.Set(kWarBattleSiege, 51, &MakeRyakudatsu);
  makers.Set(kWarBattleSiege, 52, &MakeChidou);
  makers.Set(kWarBattleSiege, 53, &MakeSeigeki);
  makers.Set(kWarBattleSiege, 54, &MakeKuujou);
  makers.Set(kWarBattleSiege, 55, &MakeGihou);
  makers.Set(kWarBattleSiege, 56, &MakeShouryou);
  makers.Set(kWarBattleSiege, 57, &MakeKishuu);
  makers.Set(kWarBattleSiege, 58, &MakeChouhei);
  makers.Set(kWarBattleSiege, 59, &MakeNairan);
}

// ---- 空城 ----

long long CWarKoujousenKuujouCommand::GetChance(int a, int d, int units) {
  // Only the strategists' difference is floored at 0; the unit count is taken off afterwards. With
  // a 90, d 80 and 4 units: 135 - 80 = 55, plus 30, less 12, gives 73 before the clamp. A fuller
  // garrison makes the bluff less likely to work.
  return siegestrat::Clamp(std::max(3LL * a / 2 - d, 0LL) + 30 - 3LL * units);
}

// The first call speaks and plays the opening scene, the second resolves everything at once.
// Success costs only the attackers men, morale and days; failure costs both sides men and the
// defender morale, and earns no reward.
void CWarKoujousenKuujouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  CBushou* s = Staff(3);
  CBushou* c = Chief(3);
  CBushou* l = Leader(0);
  if (m_state == kAnnounce) {
    Say(s, 21166, {s, l, city, Ruler(0)});
    // The empty fort shows its scenes whenever the battle is shown.
    siegecmd::Play(this, kSiegeSceneEmptyFort, nullptr, nullptr, nullptr, 1);
    m_state = kResolve;
    return;
  }
  const int units = war ? war->CountArmyButai(3, true) : 0;
  std::vector<Loss> attackers, defenders;
  if (siegestrat::Roll(GetChance(siegestrat::StrategistInt(3), siegestrat::StrategistInt(0), units))) {
    Say(l, 21169, {l, Ruler(3), Ruler(0), city});
    if (siegecmd::IsShown(this)) {
      siegecmd::Play(this, kSiegeSceneEmptyFort, nullptr, nullptr, nullptr, 2);
      ::PlaySE(kSoundDrums, 1);
    }
    // Slots are tested for activity one by one, and every active attacker draws its own
    // percentage, so the losses differ between units.
    for (int i = 0; war && i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->IsAttacker()) siegestrat::LosePercent(u, RandomInt(15) + 10, &attackers);
    }
    if (war) {
      // Morale stops at 0: a side at 12 that should lose 14 ends at 0.
      war->SetAttackerMorale(std::max(war->GetAttackerMorale() - (RandomInt(10) + 10), 0));
      war->SetDaysLeft(ShortenedDays(war->GetDaysLeft()));
    }
    Say(s, 21170, {s, l, city, Ruler(3), Ruler(0)});
    Say(l, 21171, {l, Ruler(3), Ruler(0), city});
    siegestrat::ShowLossReport(this, attackers);
    Reward(GetStrategyMerit(RecordKind()));
    // A second reward on top of the fixed merit: one point for each ten soldiers lost, rounded
    // down, so 345 lost give 34.
    Reward(siegestrat::TotalLoss(attackers) / 10);
    RaiseButaiChiryoku(m_unit, 1, 0);
    if (m_show) ::StopSE(0);
  } else {
    // Of the defenders only army kind 3 pays for the failure; kinds 4 and 5 are spared. The
    // attackers' percentage below has a smaller base, 1 against 5.
    for (int i = 0; war && i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->GetArmyKind() == 3) siegestrat::LosePercent(u, RandomInt(10) + 5, &defenders);
    }
    for (int i = 0; war && i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->IsAttacker()) siegestrat::LosePercent(u, RandomInt(3) + 1, &attackers);
    }
    if (war) war->SetDefenderMorale(std::max(war->GetDefenderMorale() - (RandomInt(15) + 10), 0));
    Say(l, 21167, {l, c, city, Ruler(0), Ruler(3)});
    Say(s, 21168, {s, l, city, Ruler(0), Ruler(3)});
    siegestrat::ShowLossReport(this, attackers);
    siegestrat::ShowLossReport(this, defenders);
  }
  siegecmd::Refresh(this);
  Consume();
}

// ---- 偽報 ----

void CWarKoujousenGihouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* home = AttackCity();
  CBushou* s = Staff(3);
  CBushou* l = Leader(0);
  if (m_state == kAnnounce) {
    if (siegestrat::ValidOfficer(l) && siegestrat::ValidOfficer(s) && home && IsValidToshi(home) && Ruler(0) && IsValidKunshu(Ruler(0)))
      Say(s, 21172, {s, l, home, Ruler(0)});
    ShowPictureMessage(kReportPicture, "", war_cue::kWaitSpeech);
    m_state = kResolve;
    return;
  }
  // Failure changes nothing but the speeches. Success ends the siege outright, so no loss report
  // or morale change follows.
  if (siegestrat::Roll(GetChance(siegestrat::StrategistInt(3), siegestrat::StrategistInt(0)))) {
    Say(l, 21175, {l, Chief(3), home, Ruler(3)});
    if (siegestrat::ValidOfficer(s) && siegestrat::ValidOfficer(l)) Say(s, 21176, {s, l, home, Ruler(0)});
    Reward(GetStrategyMerit(RecordKind()));
    RaiseButaiChiryoku(m_unit, 1, 0);
    // Every active attacker is defeated, not just the main army. The flag that marks the war as
    // decided this way is set after the whole side has been dealt with.
    for (int i = 0; war && i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->IsAttacker()) DefeatButai(nullptr, u, NoneToshi(), 0, 0, 1, 0);
    }
    if (war) war->SetFlag(kWarAutoDecided);
  } else {
    Say(l, 21173, {l, Chief(3), home, Ruler(3)});
    Say(s, 21174, {s, l, home, Ruler(0)});
  }
  Consume();
}

// ---- 燒糧 ----

long long CWarKoujousenShouryouCommand::RawChance(int weather, int a, int units, int d) {
  // Fair or cloudy weather halves the chance. With a 90, 5 units and d 70 the sum is 135 - 15 - 70
  // = 50, which gives 25 under a fair sky and 50 otherwise. The value is not clamped here and can
  // be negative.
  const int w = weather == kWeatherFair || weather == kWeatherCloudy ? 2 : 1;
  return (3LL * a / 2 - 3LL * units - d) / w;
}

// Heavy rain rules the fire out, and so does an attackers' home city that is missing, not valid or
// without food, since there would be nothing to burn.
bool CWarKoujousenShouryouCommand::IsAvailable() const {
  const CWarManager* war = GetWarManager();
  const CToshi* home = AttackCity();
  return war && !war->GetWeather()->IsHeavyRain() && home && IsValidToshi(home) && home->GetFood() > 0;
}

// The roll has a state of its own, so the outcome is fixed before any scene starts. The two scene
// states only delay kBurnFood; without animation they are passed over and the effect is the same.
void CWarKoujousenShouryouCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  CBushou* s = Staff(3);
  CBushou* l = Leader(0);
  switch (m_state) {
    case kAnnounce:
      Say(s, 21177, {s, Ruler(0)});
      ShowPictureMessage(kGranaryPicture, "", war_cue::kWaitSpeech);
      m_state = kRoll;
      return;
    case kRoll: {
      const int weather = war ? war->GetWeather()->GetWeather() : 0;
      const int units = war ? war->CountActiveAttackers() : 0;
      const long long chance =
          RawChance(weather, siegestrat::StrategistInt(3), units, siegestrat::StrategistInt(0));
      m_state = siegestrat::Roll(chance) ? kFireScene : kFail;
      return;
    }
    case kFireScene:
      if (!Animated()) {
        m_state = kBurnFood;
        return;
      }
      siegecmd::Play(this, kSiegeSceneFireB, nullptr, nullptr, nullptr, 1);
      // The fire is switched on first, then the idle scene gives the waiting state something to
      // wait for. If that scene does not play, the burning follows directly.
      m_state = siegecmd::Play(this, kSiegeSceneIdle) ? kFireScenePlaying : kBurnFood;
      return;
    case kFireScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kBurnFood;
      return;
    case kBurnFood: {
      if (CToshi* home = AttackCity(); home && IsValidToshi(home)) {
        const int food = home->GetFood();
        // A quarter of the store plus a random part is lost. From 8000 food with a draw of 600,
        // 2600 burn and 5400 remain; from 500 with the same draw 725 would burn, so the floor at 0
        // is needed.
        home->SetFood(std::max(food - (RandomInt(1000) + food / 4), 0));
      }
      if (war) war->SetAttackerMorale(std::max(war->GetAttackerMorale() - 10, 0));
      Say(l, 21180, {l, Chief(3), city, Ruler(3)});
      Say(s, 21181, {s, l, city, Ruler(0)});
      Reward(GetStrategyMerit(RecordKind()));
      RaiseButaiChiryoku(m_unit, 1, 0);
      siegecmd::Refresh(this);
      // Tests for a shown battle, not an animated one, so the fire is switched off whether or not
      // the scene states were passed through.
      if (Shown()) {
        siegecmd::Play(this, kSiegeSceneFireB, nullptr, nullptr, nullptr, 0);
        siegecmd::Play(this, kSiegeSceneRest);
      }
      Consume();
      return;
    }
    default:
      Say(l, 21178, {l, Chief(3), city, Ruler(3)});
      Say(s, 21179, {s, l, city, Ruler(0)});
      Consume();
  }
}

// ---- 奇襲 ----

void CWarKoujousenKishuuCommand::Step() {
  CToshi* city = DefenceCity();
  CBushou* s = Staff(3);
  CBushou* l = Leader(0);
  switch (m_state) {
    case kAnnounce:
      Say(s, 21182, {s, l, city, Ruler(0)});
      m_state = kRoll;
      return;
    case kRoll:
      // With 80 against 75 the chance is 120 - 75 = 45. The number of units plays no part, unlike
      // in the empty fort.
      m_state = siegestrat::Roll(3LL * siegestrat::StrategistInt(3) / 2 - siegestrat::StrategistInt(0)) ? kSally
                                                                                                        : kFailedSally;
      return;
    case kSally:
      if (Ruler(0) && IsValidKunshu(Ruler(0))) Say(s, 21185, {s, Ruler(0), city});
      Say(l, 21186, {l, Chief(3), city, Ruler(3)});
      if (m_show) ::PlaySE(kSoundSally, 0);
      // The waiting state is entered only if the scene really started; otherwise the strike comes
      // next.
      m_state =
          Animated() && siegecmd::Play(this, kSiegeSceneSally, nullptr, nullptr, nullptr, 0) ? kSallyPlaying : kStrike;
      return;
    case kSallyPlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kStrike;
      return;
    case kStrike: {
      // The level must lie between 0 and 3, because it also indexes the four speeches below. An
      // officer who is not valid rolls with intelligence 0.
      const int level = siegestrat::RollLevel(siegestrat::ValidOfficer(s) ? s->GetIntelligence() : 0);
      CWarButaiList targets;
      siegestrat::CollectArmy(targets, 0, true);
      // Shuffling before cutting the list to two makes the choice random. Each target draws its
      // own percentage: level 2 with a draw of 1 gives 1 + 3 + 6 = 10. A shorter list is hit as a
      // whole.
      targets.Shuffle(1);
      targets.Truncate(2);
      std::vector<Loss> report;
      for (CGameObject* o : targets)
        siegestrat::LosePercent(static_cast<CWarButai*>(o), RandomInt(4) + 3 + 3 * level, &report);
      // The second level's speech is 21189: 21188 is left out.
      static constexpr int kSpeech[] = {21187, 21189, 21190, 21191};
      Say(s, kSpeech[level], {s, Ruler(0), city});
      siegestrat::ShowLossReport(this, report);
      Reward(GetStrategyMerit(RecordKind()));
      Reward(siegestrat::TotalLoss(report) / 10);
      RaiseButaiChiryoku(m_unit, 1, 0);
      siegecmd::Refresh(this);
      Consume();
      return;
    }
    case kFailedSally:
      Say(l, 21183, {l, Chief(3), city, Ruler(3)});
      if (m_show) ::PlaySE(kSoundSally, 0);
      m_state = Animated() && siegecmd::Play(this, kSiegeSceneSally, nullptr, nullptr, nullptr, 1) ? kFailedSallyPlaying
                                                                                                   : kFailedSallyLosses;
      return;
    case kFailedSallyPlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kFailedSallyLosses;
      return;
    default: {
      Say(s, 21184, {s, l, city, Ruler(0)});
      // A beaten sally costs one random unit of the main army some men. The attackers lose nothing
      // and no reward is given.
      CWarButaiList own;
      siegestrat::CollectArmy(own, 3, true);
      std::vector<Loss> report;
      // One draw after the other, so every compiler plays the same siege.
      CWarButai* hit = static_cast<CWarButai*>(own.GetRandom());
      siegestrat::LosePercent(hit, RandomInt(5) + 10, &report);
      siegestrat::ShowLossReport(this, report);
      siegecmd::Refresh(this);
      Consume();
    }
  }
}

// ---- 徵兵 ----

int CWarKoujousenChouheiCommand::ConscriptionCapacity() {
  CWarManager* war = GetWarManager();
  const CToshi* city = war ? war->GetDefenceCity() : nullptr;
  if (!war || !city || !IsValidToshi(city)) return 0;
  // The base limit is 10000. A player's officer on the defending side can raise it by 20 for each
  // point of reputation in the city, so 300 points allow 16000. Only the highest such limit
  // counts; they are not added up.
  long long cap = 10000;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->IsDefender() && u->GetBushou()->IsPlayer())
      cap = std::max<long long>(cap, u->GetBushou()->GetToshiReputation(city) * 20LL + 10000);
  }
  // The levy leaves 50000 people in the city and takes no more men than the food can pay for at 3
  // each. With 58000 people and 30000 food the limits are 8000 and 10000, so 8000 holds. A smaller
  // city makes the result negative, which Step raises to 0.
  cap = std::min<long long>({cap, city->GetPopulation() - 50000LL, city->GetFood() / 3});
  long long room = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (Receives(u)) room += Room(u);
  }
  return static_cast<int>(std::min(room, cap));
}

bool CWarKoujousenChouheiCommand::ConfirmConscription() {
  const CWarManager* war = GetWarManager();
  auto* doc = dynamic_cast<CTavoDoc*>(GetGameDoc());
  // Without a document of this type there is nobody to ask, and the answer is no.
  if (!doc) return false;
  return Services().presenter->AskYesNo(
      FormatWorldMessageWith(21192, {war ? war->GetDefenceCity() : nullptr}, {ConscriptionFoodCost()}));
}

// True means that b goes ahead of a. The unit in the kRoleSoudaishou role leads, then the larger
// grade number, then the lower action order. Equal units answer false, so the sort leaves them as
// they are.
bool CWarKoujousenChouheiCommand::ConscriptOrderBefore(const CWarButai* a, const CWarButai* b) {
  if (a->GetRole() == kRoleSoudaishou) return false;
  if (b->GetRole() == kRoleSoudaishou) return true;
  const int ga = a->GetBushou()->GetGrade(), gb = b->GetBushou()->GetGrade();
  if (gb < ga) return false;
  if (gb > ga) return true;
  return b->GetActionOrder() < a->GetActionOrder();
}

// Hands out up to n men in two passes and returns how many found a place. The first pass gives
// weighted shares in slot order, the second gives what is left by rank.
int CWarKoujousenChouheiCommand::Distribute(int n) {
  CWarManager* war = GetWarManager();
  if (!war || n < 1) return 0;
  std::vector<CWarButai*> units;
  long long weights = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!Receives(u)) continue;
    units.push_back(u);
    // The weights here must match those in the sharing loop below, or the shares no longer add up
    // to n at most.
    weights += u->GetArmyKind() == 3 ? (u->GetRole() == kRoleSoudaishou ? 4 : 2) : 1;
  }
  if (weights < 1) return 0;
  std::vector<CWarButai*> order = units;
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (ConscriptOrderBefore(order[i], order[j])) std::swap(order[i], order[j]);
  // Counts the men still to be placed; give lowers it by what a unit really took, so n - r is the
  // number placed.
  long long r = n;
  const auto give = [&](CWarButai* u, long long want) {
    const long long given = std::min(want, Room(u));
    if (given <= 0) return;
    u->GetBushou()->AddSoldiers(static_cast<int>(given));
    r -= given;
  };
  for (CWarButai* u : units) {
    const int weight = u->GetArmyKind() == 3 ? (u->GetRole() == kRoleSoudaishou ? 4 : 2) : 1;
    // The division rounds down. With n 1000 and weights 4, 2 and 1 the shares are 571, 285 and
    // 142, which leaves 2 men for the second pass, as well as those a full unit could not take.
    give(u, static_cast<long long>(n) * weight / weights);
  }
  for (CWarButai* u : order) {
    // The first unit in rank order takes as much of the rest as it has room for, then the next,
    // until nobody is left over or every unit has been offered.
    if (r < 1) break;
    give(u, r);
  }
  return static_cast<int>(n - r);
}

void CWarKoujousenChouheiCommand::Step() {
  CWarManager* war = GetWarManager();
  CToshi* city = DefenceCity();
  if (m_state != kAnnounce || !war || !city || !IsValidToshi(city)) {
    Consume();
    return;
  }
  // A negative capacity would turn the subtractions below into gifts to the city, so it is raised
  // to 0.
  const int n = std::max(ConscriptionCapacity(), 0);
  city->SubPopulation(n);
  city->SubPublicOrder(5);
  city->SubFood(3 * n);
  const int placed = Distribute(n);
  const int r = n - placed;
  // The city paid for all n men in advance, so those without a place go home with their food: 3000
  // called up and 2800 placed return 200 people and 600 food. The fall in public order stays.
  if (r >= 1) {
    city->AddFood(3 * r);
    city->AddPopulation(r);
  }
  CBushou* s = Staff(3);
  if (siegestrat::ValidOfficer(s)) {
    ShowBushouSpeech(s, FormatWorldMessageWith(21193, {s, Leader(0), city}, {placed}));
  }
  Reward(GetStrategyMerit(RecordKind()));
  RaiseButaiChiryoku(m_unit, 1, 0);
  siegecmd::Refresh(this);
  Consume();
}

// ---- 內亂 ----

long long CWarKoujousenNairanCommand::GetChance(int b, int e, int calm) {
  // All divisions are whole. With b 86, e 79 and calm 3: 6 + (129 - 79) - 21 = 35 before the
  // clamp. Below 56 the first term adds nothing, and from 44 down it lowers the chance.
  return siegestrat::Clamp((b - 50) / 6 + std::max(3LL * b / 2 - e, 0LL) - 7LL * calm);
}

// Guards the speeches that name both officers. The roll and the losses do not depend on it.
bool CWarKoujousenNairanCommand::BothTargets() const { return siegestrat::ValidOfficer(m_first) && siegestrat::ValidOfficer(m_second); }

// Chooses the two officers the rumour names. The first is the enemy chief, failing him the staff
// officer, failing him the leader with the most merit, with ties drawn at random. Both may be the
// same man, and Step has separate speeches for that case.
void CWarKoujousenNairanCommand::PickTargets() {
  CollectSide(m_enemies, Enemy());
  CBushou* chief = Chief(Enemy());
  CBushou* staff = Staff(Enemy());
  if (siegestrat::ValidOfficer(chief)) {
    m_first = chief;
  } else if (siegestrat::ValidOfficer(staff)) {
    m_first = staff;
  } else if (m_enemies.GetCount() > 0) {
    int top = -1;
    for (CGameObject* o : m_enemies) top = std::max(top, static_cast<CWarButai*>(o)->GetBushou()->GetMerit());
    CWarButaiList best;
    for (CGameObject* o : m_enemies)
      if (static_cast<CWarButai*>(o)->GetBushou()->GetMerit() == top) best.AddTail(o);
    best.Shuffle(1);
    m_first = ButaiOfficer(static_cast<CWarButai*>(best.GetHead()));
  }
  // A side with a single unit can only offer its own leader, even if he is already the first
  // target.
  if (m_enemies.GetCount() == 1) {
    m_second = ButaiOfficer(static_cast<CWarButai*>(m_enemies.GetHead()));
  } else if (siegestrat::ValidOfficer(staff) && staff != m_first) {
    m_second = staff;
  } else {
    CWarButaiList shuffled;
    // A copy is shuffled, so m_enemies keeps its order. In a list of two or more units the head
    // and tail are different units, so the tail can serve when the head's officer is already the
    // first target.
    shuffled.Assign(m_enemies);
    shuffled.Shuffle(1);
    CBushou* head = ButaiOfficer(static_cast<CWarButai*>(shuffled.GetHead()));
    CBushou* tail = ButaiOfficer(static_cast<CWarButai*>(shuffled.GetTail()));
    m_second = head && head != m_first ? head : tail && tail != m_first ? tail : staff;
  }
}

void CWarKoujousenNairanCommand::Step() {
  CBushou* own = Staff(Own());
  const int e = Enemy();
  switch (m_state) {
    case kAnnounce:
      PickTargets();
      Say(own, 21194, {own, Ruler(e)});
      if (BothTargets()) {
        if (m_first == m_second)
          Named(kSpy, kSpyFace, 21195, {m_first});
        else
          Named(kSpy, kSpyFace, 21196, {m_first, m_second});
      }
      m_state = kRoll;
      return;
    case kRoll: {
      // The calm comes from the enemy strategist; a side without one resists with calm 0.
      CBushou* rival = siegestrat::Strategist(e);
      const int calm = rival ? rival->GetCalm() : 0;
      m_state = siegestrat::Roll(GetChance(siegestrat::StrategistInt(Own()), siegestrat::StrategistInt(e), calm))
                    ? kRevealPlot
                    : kFail;
      return;
    }
    case kRevealPlot:
      if (BothTargets()) {
        if (m_first == m_second)
          Say(m_first, 21200, {m_first, m_first, Chief(Own()), Ruler(Own())});
        else
          Say(m_first, 21201, {m_first, Chief(Own()), m_second, Ruler(Own())});
        Say(own, 21202, {own, m_first, Ruler(e)});
        if (m_show) ::PlaySE(kSoundDrums, 1);
        siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 1);
        Named(kSpy, kSpyFace, 21203, {m_first, Ruler(Own()), Ruler(e)});
        Say(m_first, 21204, {m_first, Chief(Own()), Ruler(Own()), Ruler(e)});
      }
      // Without animation both scenes and their waiting states are skipped, and the losses follow
      // at once.
      m_state = Animated() ? kEnemiesEffect : kLosses;
      return;
    case kEnemiesEffect:
      // The side is collected again because steps have passed since the announcement. The list is
      // a member, so it still exists while later steps wait for the scene that was given it.
      CollectSide(m_enemies, e);
      m_state = siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_enemies, 0) ? kEnemiesEffectPlaying
                                                                                             : kRestlessScene;
      return;
    case kEnemiesEffectPlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kRestlessScene;
      return;
    case kRestlessScene:
      // An attacker stirs the castle; a defender the attackers' camp.
      if (siegecmd::Play(this, kSiegeSceneRestless, nullptr, nullptr, nullptr, Own() == 3 ? 1 : 0)) {
        ::PlaySE(kSoundDrums, 1);
        m_state = kRestlessScenePlaying;
      } else {
        m_state = kLosses;
      }
      return;
    case kRestlessScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kLosses;
      return;
    case kLosses: {
      if (m_show) ::StopSE(0);
      CWarManager* war = GetWarManager();
      std::vector<Loss> report;
      for (int i = 0; war && i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        // A flat 8 percent for every active unit of the enemy side, all its armies included, with
        // no random part.
        if (u->IsActive() && siegestrat::SideOf(u) == e) siegestrat::LosePercent(u, 8, &report);
      }
      Reward(siegestrat::TotalLoss(report) / 10);
      // Takes back the veil that the revealed plot put on, before the closing speech and the
      // report.
      siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 0);
      Say(m_first, 21205, {m_first, own, Ruler(Own()), Ruler(e)});
      siegestrat::ShowLossReport(this, report);
      Reward(GetStrategyMerit(RecordKind()));
      RaiseButaiChiryoku(m_unit, 1, 0);
      siegecmd::Refresh(this);
      Consume();
      return;
    }
    default:
      if (BothTargets()) {
        if (m_first == m_second)
          Say(m_first, 21197, {m_first, own, Ruler(Own())});
        else
          Say(m_first, 21198, {m_first, own, m_second, Ruler(Own())});
        Say(own, 21199, {own, m_first, Ruler(e)});
      }
      Consume();
  }
}
