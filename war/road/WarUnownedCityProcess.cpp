/*
 * Settles an attack on a city by arithmetic and a possible draw, without a battle. Run() calls
 * Resolve() once and returns to the parent on its next turn. Resolve() brings the waiting
 * attackers in, compares CityResistance() with AttackStrength(), and then applies losses, result,
 * rewards and city damage. That order matters, because the result and the rewards depend on which
 * units are still active after the losses.
 */
#include "war/road/WarUnownedCityProcess.h"

#include <algorithm>

#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {
constexpr int kSeaRoute = 3;
}  // namespace

void CWarUnownedCityProcess::Run() {
  if (m_state == kStart) {
    Resolve();
    m_state = 2;
    return;
  }
  SetNext(GetParent(), 0);
}

// Population 40000, order 60, defence 200 and a ruler's fame of 10000 give 300 * 7 + 200 - 100 * 2
// + 100 = 2200. Without a valid ruler the fame counts as 0. The sum under the first root is capped
// because ISqrt() receives an int.
std::int64_t CWarUnownedCityProcess::CityResistance(const CToshi* city, const CKunshu* attacker) {
  const std::int64_t p = city->GetPopulation(), o = city->GetPublicOrder(), d = city->GetDefence();
  const CBushou* ruler = IsValidKunshu(attacker) ? attacker->GetRuler() : NoneBushou();
  const std::int64_t f = IsValidBushou(ruler) ? ruler->GetFame() : 0;
  return ISqrt(static_cast<int>(std::min<std::int64_t>(p + 50000, INT32_MAX))) * (o / 30 + 5) + d -
         ISqrt(static_cast<int>(f)) * (f / 10000 + 1) + 100;
}

std::int64_t CWarUnownedCityProcess::AttackStrength(bool bySea) {
  CWarManager* war = GetWarManager();
  std::int64_t a = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !u->IsAttacker()) continue;
    const CBushou* b = u->GetBushou();
    // Training 60, a better ability of 80 and 10000 soldiers give 60 + 80 * 100 = 8060, or 4030
    // when halved at sea.
    std::int64_t term = b->GetTraining() + static_cast<std::int64_t>(std::max(b->GetWar(), b->GetIntelligence())) *
                                               ISqrt(b->GetSoldiers());
    if (bySea && !b->HasSoubi(kSoubiRousen)) term /= 2;
    a += term;
  }
  return a;
}

int CWarUnownedCityProcess::LossOf(int soldiers, int percent) {
  // Widened before multiplying so that the product cannot overflow. 5 soldiers at 10 percent give
  // 0, which is raised to 1.
  return static_cast<int>(std::clamp<std::int64_t>(static_cast<std::int64_t>(soldiers) * percent / 100, 1, 20000));
}

int CWarUnownedCityProcess::Resolve() {
  CWarManager* war = GetWarManager();
  SetShowMessages(false);
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->IsAttacker() && u->GetState() == kButaiWaiting) {
      u->SetState(kButaiOnField);
      // The units share one position, as Resolve() itself reads none.
      u->SetPos(0, 0);
      u->SetArrivalDay(kWarDays);
    }
  }
  CToshi* city = war->GetDefenceCity();
  CToshi* from = war->GetAttackCity();
  CKunshu* attacker = war->GetAttackerKunshu();
  const bool bySea = IsValidToshi(city) && city->GetRouteKindTo(from) == kSeaRoute;
  std::int64_t r = CityResistance(city, attacker);
  const std::int64_t a = AttackStrength(bySea);
  if (bySea) {
    int without = 0;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->GetArmyKind() == 0 && !u->GetBushou()->HasSoubi(kSoubiRousen)) ++without;
    }
    // Units of army kind 0 without the ship item raise the resistance on top of the halved
    // strength: two of them turn 2200 into 6600.
    r *= 1 + without;
  }
  int success;
  // With a strength of 3000, a resistance of 6000 or more fails and one below 3000 succeeds.
  // Between them the judge's intelligence is the percentage chance, and without a valid judge the
  // attack fails.
  if (r >= 2 * a) {
    success = 0;
  } else if (r < a) {
    success = 1;
  } else {
    CBushou* judge = war->GetAttackerSangun(true);
    if (!IsValidBushou(judge)) judge = war->GetAttackerSoudaishou(true);
    success = RandomInt(100) < (IsValidBushou(judge) ? judge->GetIntelligence() : 0) ? 1 : 0;
  }

  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !u->IsAttacker()) continue;
    CBushou* b = u->GetBushou();
    // Losses are 5 to 10 percent on success and 15 to 20 percent on failure.
    const int p = success ? 5 + RandomInt(6) : 15 + RandomInt(6);
    b->SubSoldiers(LossOf(b->GetSoldiers(), p));
    if (!success)
      WithdrawToArmyCity(u, 0);
    else if (b->GetSoldiers() < 1)
      DefeatButai(nullptr, u, war->GetArmyToshi(u->GetArmyKind()), 0, 0, 0, 0);
  }

  bool anyActive = false;
  for (int i = 0; i < kWarButaiSlots; ++i) anyActive |= war->GetButai(i)->IsActive() && war->GetButai(i)->IsAttacker();
  // Follows the attackers still active, not `success`.
  war->SetResult(anyActive ? 3 : 8);

  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Tests for an officer rather than for activity, so that units which have left still earn the
    // smaller reward of 1.
    if (!u->HasBushou() || !u->IsAttacker()) continue;
    CBushou* b = u->GetBushou();
    const int n = u->IsActive() ? 10 : 1;
    b->AddMerit(n);
    b->AddFame(n);
    RaiseBuryoku(b, n, 2);
    RaiseChiryoku(b, n, 2);
    if (b->IsPlayer() && b->IsGunshi()) b->AddGunshiValue(n);
  }

  if (success && IsValidToshi(city)) {
    // A castle defence of 300 gives 180 to 189, and the floor is 10. The city's defence is lowered
    // to this value but not raised to it.
    const int w = std::max(war->GetCastleDefence() * 6 / 10 + RandomInt(10), 10);
    if (city->GetDefence() > w) city->SetDefence(w);
    // Order 60 falls to between 36 and 45; anything below 60 is left as it is.
    if (city->GetPublicOrder() >= 60) city->SetPublicOrder(city->GetPublicOrder() * 6 / 10 + RandomInt(10));
  }
  war->SetFlag(kWarAutoDecided);

  auto id = [](CToshi* t) { return IsValidToshi(t) ? t->GetId() : -1; };
  ShowWarStatusEx("", id(war->GetArmyToshi(0)), id(war->GetArmyToshi(3)), id(war->GetArmyToshi(1)),
                  id(war->GetArmyToshi(4)), id(war->GetArmyToshi(2)), id(war->GetArmyToshi(5)), success);
  // Messages were off during the losses and withdrawals; they are turned on again for the outcome.
  SetShowMessages(true);
  CKunshu* owner = IsValidToshi(city) ? city->GetKunshu() : NoneKunshu();
  if (IsValidKunshu(owner))
    ShowMessage(FormatWorldMessage(success ? 23062 : 23063, {attacker, owner, city}), -1);
  else
    ShowMessage(FormatWorldMessage(success ? 23064 : 23065, {attacker, city}), -1);
  return success;
}
