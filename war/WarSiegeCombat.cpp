// The siege's all-units fighting: group sums, blows on the city wall, the
// exchange of losses between an attacking and a defending group, the loss
// spread over a group with its result pages, and each unit's answer to its
// commander's siege order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/siege/SiegeScreen.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

constexpr int kLinesPerPage = 10;
constexpr int kSoundWallDown = 29;
constexpr const char* kLossLine = "%-8s　：　%5d　→　%5d";

// Copies the group into a plain vector without its null entries. Callers can then index it, divide
// by its size and defeat units without walking the list itself. The cast relies on the list
// holding only units, and the pointers are not owned.
std::vector<CWarButai*> Units(const CWarButaiList& group) {
  std::vector<CWarButai*> out;
  for (CGameObject* o : group)
    if (o) out.push_back(static_cast<CWarButai*>(o));
  return out;
}

// A unit without an officer counts as having no soldiers, in every sum and loss below.
std::int64_t Soldiers(const CWarButai* u) { return u && u->HasBushou() ? u->GetHeishi() : 0; }

// a * b, held at the 64-bit limit instead of overflowing.
std::int64_t MulSat(std::int64_t a, std::int64_t b) {
  if (a == 0 || b == 0) return 0;
  const std::int64_t top = std::numeric_limits<std::int64_t>::max();
  // Compares by division, since the product itself could already have overflowed. Only two
  // positive factors are held at the limit.
  if (a > 0 && b > 0 && a > top / b) return top;
  return a * b;
}

// Gives 0 without a war, so code that divides by it first raises it to at least 1.
int FieldPower(const CWarManager* war, const CWarButai* u) { return war ? war->GetFieldAttackPower(u, nullptr) : 0; }

}  // namespace

// ---- group sums ----

std::int64_t CWarCommand::SumSoldiers(const CWarButaiList& group) {
  std::int64_t sum = 0;
  for (CWarButai* u : Units(group)) sum += Soldiers(u);
  return sum;
}

int CWarCommand::MaxSoldiers(const CWarButaiList& group) {
  std::int64_t top = 0;
  for (CWarButai* u : Units(group)) top = std::max(top, Soldiers(u));
  return static_cast<int>(top);
}

// Serves as a divisor in CounterStrike. An empty unit counts as 1 and an empty group gives 1, so
// the result cannot be 0.
std::int64_t CWarCommand::SumSoldiersAtLeastOne(const CWarButaiList& group) {
  std::int64_t sum = 0;
  for (CWarButai* u : Units(group)) sum += std::max<std::int64_t>(Soldiers(u), 1);
  return std::max<std::int64_t>(sum, 1);
}

std::int64_t CWarCommand::SumAttackPower(const CWarButaiList& group) {
  const CWarManager* war = GetWarManager();
  std::int64_t sum = 0;
  for (CWarButai* u : Units(group)) sum += FieldPower(war, u);
  return sum;
}

// A unit's share is power times its soldiers over its own attack power, so big weak units carry
// more. SpreadLoss repeats this quotient and divides by the sum, so both must be given the same
// power.
std::int64_t CWarCommand::SumDamageShares(const CWarButaiList& group, std::int64_t power) {
  const CWarManager* war = GetWarManager();
  std::int64_t sum = 0;
  for (CWarButai* u : Units(group))
    sum += std::max<std::int64_t>(MulSat(power, Soldiers(u)) / std::max(FieldPower(war, u), 1), 1);
  return std::max<std::int64_t>(sum, 1);
}

// ---- the wall ----

int CWarProcess::DamageCityWall(int amount) {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  const int wall = war->GetDefenceCityWall();
  // A negative amount removes nothing and a large one stops at what is left: 93 against a wall of
  // 50 removes 50. The upper bound is kept from going below 0 so that the clamp's range stays
  // valid.
  const int removed = std::clamp(amount, 0, std::max(wall, 0));
  war->SetDefenceCityWall(wall - removed);
  if (CSiegeScreen& screen = *WarServices().siegeScreen; IsShowingMessages() && screen.IsCurrent()) {
    screen.RefreshWallPanel();
    // Sounds only on the blow that takes the wall to 0, not on later blows against a fallen wall.
    if (wall > 0 && wall - removed == 0) ::PlaySE(kSoundWallDown, 0);
  }
  return removed;
}

// Adds the units' wall damage, then scales it by roughly the fourth root of their number, so many
// weak units gain by joining but less than in proportion.
int CWarCommand::WallAttackPower(const CWarButaiList& group) {
  const CWarManager* war = GetWarManager();
  std::int64_t a = 0;
  const std::vector<CWarButai*> units = Units(group);
  for (CWarButai* u : units) a += war ? war->GetWallDamage(u) : 0;
  const int n = static_cast<int>(units.size());
  // One unit gives roots of 100 and 10, so the sum stays as it is; sixteen units give 400 and 20,
  // which doubles it.
  const std::int64_t spread = a * ISqrt(ISqrt(n * 10000)) / 10;
  // However strong the group, one attack takes little more than 90: a single unit is held at 91 to
  // 96, nine units at 93 to 98.
  const std::int64_t cap = ISqrt(n) + RandomInt(6) + 90;
  return static_cast<int>(std::min(spread, cap));
}

// The wall is read on both sides of the blow, and the caller passes the two values to
// AnnounceWall. Merit follows what was really removed, not the power rolled: 90 removed by three
// units gives each 300.
int CWarCommand::AttackWall(const CWarButaiList& group, int& before, int& after) {
  const CWarManager* war = GetWarManager();
  const int power = WallAttackPower(group);
  before = war ? war->GetDefenceCityWall() : 0;
  const int removed = DamageCityWall(power);
  after = war ? war->GetDefenceCityWall() : 0;
  const std::vector<CWarButai*> units = Units(group);
  if (!units.empty())
    for (CWarButai* u : units) u->AddMerit(removed * 10 / static_cast<int>(units.size()));
  return removed;
}

void CWarCommand::AnnounceWall(int before, int after) {
  // A blow that changed nothing is not announced.
  if (before == after) return;
  const CWarManager* war = GetWarManager();
  ShowMessage(FormatWorldMessageWith(22061, {war ? war->GetDefenceCity() : nullptr}, {before, after}), -1);
}

// ---- the exchange of losses ----

std::int64_t CWarCommand::RollBattlePower(const CWarButaiList& attackers, const CWarButaiList& defenderFront,
                                          const CWarButaiList& defenderRear) {
  // The rear defenders count at half weight. With 5000 attackers, 3000 in front and 2000 in the
  // rear, the sum is 9000, and the roll of 10 to 13 percent gives 900 to 1170.
  const std::int64_t men = SumSoldiers(defenderRear) / 2 + SumSoldiers(attackers) + SumSoldiers(defenderFront);
  return std::max<std::int64_t>((RandomInt(4) + 10) * men / 100, 1);
}

// Only works out the two totals; no unit is changed here. Both stay 0 when a group is empty or
// there is no war, otherwise each is at least 1. The front and rear lists supply the defence's
// strength, while the defenders list supplies the cap and the unit whose factor is used.
void CWarCommand::ExchangeLosses(const CWarButaiList& attackers, const CWarButaiList& defenders,
                                 const CWarButaiList& defenderFront, const CWarButaiList& defenderRear,
                                 std::int64_t& attackerLoss, std::int64_t& defenderLoss) {
  attackerLoss = defenderLoss = 0;
  const std::vector<CWarButai*> a = Units(attackers), d = Units(defenders);
  const CWarManager* war = GetWarManager();
  if (a.empty() || d.empty() || !war) return;
  const std::int64_t P = RollBattlePower(attackers, defenderFront, defenderRear);
  // The defence's power is multiplied by the root of its unit count, so four defending units count
  // double. The attackers get no such bonus.
  const std::int64_t D = (SumAttackPower(defenderFront) + SumAttackPower(defenderRear)) *
                         ISqrt(defenderFront.GetCount() + defenderRear.GetCount());
  const std::int64_t E = std::max<std::int64_t>(SumAttackPower(attackers), 1);
  // The attackers' share of the total strength in percent. The 1 added at least for the defence
  // keeps it below 100.
  const std::int64_t r = E * 100 / (E + std::max<std::int64_t>(D, 1));
  // Squaring favours the stronger side. At r = 60 and P = 1000 the weights are 3600 and 1600 of
  // 5200, so the attackers lose 307 and the defenders 692. The sum is at least 5000, so the
  // division cannot fail.
  const std::int64_t split = r * r + (100 - r) * (100 - r);
  attackerLoss = std::max<std::int64_t>((100 - r) * (100 - r) * P / split, 1);
  defenderLoss = std::max<std::int64_t>(r * r * P / split, 1);
  attackerLoss = attackerLoss * war->GetSiegeDefenceFactor(a.front()) / 100;
  defenderLoss = defenderLoss * war->GetSiegeDefenceFactor(d.front()) / 100;
  // The first unit's kind stands for the whole group. Unless it is 4, 5 or 6, the attacking side
  // takes only a third of its loss.
  const int kind = a.front()->GetHeika();
  if (a.front()->IsAttacker() && kind != 4 && kind != 5 && kind != 6) attackerLoss /= 3;
  // Neither side can lose more than 1.2 times the soldiers facing it, so a handful of men cannot
  // destroy a large group.
  attackerLoss = std::min(attackerLoss, 6 * SumSoldiers(defenders) / 5);
  defenderLoss = std::min(defenderLoss, 6 * SumSoldiers(attackers) / 5);
  // Repeated because the factors, the third and the cap may have brought a loss back to 0.
  attackerLoss = std::max<std::int64_t>(attackerLoss, 1);
  defenderLoss = std::max<std::int64_t>(defenderLoss, 1);
}

void CWarCommand::StrikeGroup(std::int64_t loss, const CWarButaiList& targets, const CWarButaiList& winners,
                              const CWarButaiList& others) {
  if (Units(targets).empty()) return;
  // Sizes the scale so that power times the largest unit times the loss stays near 10^9. With a
  // largest unit of 5000 and a loss of 1000 the product is 5000000, so power is 200. The scale
  // cancels out in SpreadLoss and only keeps precision in the integer divisions.
  const std::int64_t b = std::max(MulSat(MaxSoldiers(targets), loss), SumSoldiers(targets));
  // The scale never falls to 0: a big group struck hard passes 10^9.
  const std::int64_t power = b < 1 ? 1 : std::max<std::int64_t>(1000000000 / b, 1);
  const std::int64_t shares = SumDamageShares(targets, power);
  CWarButaiList active;
  // Only units still active can be named victor over a beaten one.
  active.CopyIf0(winners, IsActiveButai, 0);
  DistributeLoss(targets, power, shares, loss, active, others);
}

std::int64_t CWarCommand::CounterStrike(const CWarButaiList& strikers, const CWarButaiList& targets) {
  const std::vector<CWarButai*> s = Units(strikers);
  const CWarManager* war = GetWarManager();
  if (s.empty() || !war || Units(targets).empty()) return 0;
  std::int64_t melee = 0;
  for (CWarButai* u : s) melee += war->GetSiegeMeleePower(u, nullptr);
  // Half the strikers' melee power after the siege factor, capped at 1.2 times their own soldiers
  // and at least 1.
  const std::int64_t budget = std::max<std::int64_t>(
      std::min(melee * war->GetSiegeDefenceFactor(s.front()) / 200, 6 * SumSoldiers(strikers) / 5), 1);
  const CWarButaiList none;
  // The strikers go in as the others, not as winners, so a unit they empty is captured or retreats
  // instead of being defeated outright. They still earn the merit.
  DistributeLossBySoldiers(targets, SumSoldiersAtLeastOne(targets), budget, none, strikers);
  return budget;
}

// ---- the loss spread over a group ----

void CWarCommand::DistributeLoss(const CWarButaiList& targets, std::int64_t power, std::int64_t shares,
                                 std::int64_t budget, const CWarButaiList& winners, const CWarButaiList& others) {
  SpreadLoss(targets, power, shares, budget, false, winners, others);
}

void CWarCommand::DistributeLossBySoldiers(const CWarButaiList& targets, std::int64_t total, std::int64_t budget,
                                           const CWarButaiList& winners, const CWarButaiList& others) {
  SpreadLoss(targets, 0, total, budget, true, winners, others);
}

// Half the budget is split by share and half evenly, so small units also feel the blow. By
// soldiers, a budget of 500 on 3000 and 1000 men gives 187 + 125 and 62 + 125, that is 312 and
// 187. All losses are worked out first, then shown, then applied.
void CWarCommand::SpreadLoss(const CWarButaiList& targets, std::int64_t power, std::int64_t shares, std::int64_t budget,
                             bool bySoldiers, const CWarButaiList& winners, const CWarButaiList& others) {
  const std::vector<CWarButai*> units = Units(targets);
  const CWarManager* war = GetWarManager();
  if (units.empty()) return;
  const std::int64_t divisor = std::max<std::int64_t>(shares, 1);
  std::int64_t half = budget / 2;
  if (!bySoldiers) half = std::max<std::int64_t>(half, 1);
  const std::int64_t even = half / static_cast<std::int64_t>(units.size());
  // Limits how many units can be raised to a loss of 1 below, so that a tiny budget does not cost
  // each unit of a large group a man.
  std::int64_t counter = budget;

  struct Blow {
    CWarButai* unit;
    int before, after, wounded;
  };
  std::vector<Blow> blows;
  for (CWarButai* u : units) {
    const std::int64_t men = Soldiers(u);
    std::int64_t loss;
    if (bySoldiers) {
      loss = MulSat(half, men) / divisor + even;
    } else {
      loss = MulSat(MulSat(power, men) / std::max(FieldPower(war, u), 1), half) / divisor + even;
      // Confusion adds half again, so 400 becomes 600. This is not taken from the other units, and
      // the total may pass the budget.
      if (u->IsConfused()) loss = MulSat(loss, 3) / 2;
    }
    // With a budget of 1 on three units by soldiers, both halves are 0: the first unit loses 1 and
    // the others none. The clamp then holds the loss to the men the unit has.
    if (loss < 1 && counter > 0) loss = 1, --counter;
    loss = std::clamp<std::int64_t>(loss, 0, men);
    const CBushou* b = u->GetBushou();
    const int training = b ? b->GetTraining() : 0;
    const int charisma = b ? b->GetCharisma() : 0;
    // Part of the loss comes back as wounded. Training 80 and charisma 90 give 8 + (0 to 9) + 40
    // percent, so a loss of 1000 leaves 480 to 570 wounded. Without an officer it is 40 percent.
    const std::int64_t gain = loss * (training / 10 + RandomInt(std::max(charisma / 10 + 1, 1)) + 40) / 100;
    blows.push_back({u, static_cast<int>(men), static_cast<int>(men - loss), static_cast<int>(gain)});
  }

  // The result pages, ten lines a page.
  for (std::size_t first = 0; first < blows.size(); first += kLinesPerPage) {
    CString page;
    for (std::size_t i = first; i < std::min(blows.size(), first + kLinesPerPage); ++i) {
      if (i != first) page += "\n";
      const CBushou* b = blows[i].unit->GetBushou();
      page += FormatMessageText(kLossLine, {b ? b->GetName() : "", blows[i].before, blows[i].after});
    }
    ShowMessage(page.GetString(), -1);
  }

  const std::vector<CWarButai*> winning = Units(winners), other = Units(others);
  for (const Blow& blow : blows) {
    blow.unit->SetHeishi(blow.after);
    blow.unit->SetWounded(blow.unit->GetWounded() + blow.wounded);
    // Only an emptied unit goes on to its fate. A random winner defeats it if there are winners;
    // with neither winners nor others it is defeated without a victor; otherwise a random unit of
    // the others takes it.
    if (blow.after > 0) continue;
    if (!winning.empty()) {
      CWarButai* victor = winning[static_cast<std::size_t>(RandomInt(static_cast<int>(winning.size())))];
      DefeatButai(victor, blow.unit, NoneToshi(), 1, 0, 1, 0);
    } else if (other.empty()) {
      DefeatButai(nullptr, blow.unit, NoneToshi(), 1, 0, 1, 0);
    } else {
      CaptureOrRetreat(other[static_cast<std::size_t>(RandomInt(static_cast<int>(other.size())))], blow.unit);
    }
  }

  // Joins both lists without repeats, so that a unit found in both is paid merit once and counted
  // once in the division.
  std::vector<CWarButai*> all = winning;
  for (CWarButai* u : other)
    if (std::find(all.begin(), all.end(), u) == all.end()) all.push_back(u);
  if (all.empty()) return;
  // A tenth of the budget shared among them, at least 1 each: 1000 over four units gives 25. It
  // follows the budget, not the soldiers actually lost.
  const std::int64_t merit = std::max<std::int64_t>(budget / 10 / static_cast<std::int64_t>(all.size()), 1);
  for (CWarButai* u : all) u->AddMerit(static_cast<int>(std::min<std::int64_t>(merit, 1 << 30)));
}

// ---- the siege order ----

int CWarCommand::ApplySiegeOrder(CWarButai* unit) {
  const CWarManager* war = GetWarManager();
  if (!war || !unit || !unit->IsActive()) return 0;
  if (IsShowingMessages() && war->CanCommandInSiege(unit)) return AskSiegeOrder(unit);
  war->SetSiegeStanceFromOrder(unit);
  return 1;
}

int CWarCommand::AskSiegeOrder(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!war || !unit) return 0;
  CBushou* commander = war->GetSideSoudaishou(unit->GetArmyKind());
  const CBushou* officer = unit->GetBushou();
  const CToshi* city = war->GetDefenceCity();
  int speech = 0, question = 0;
  // Each order from 0 to 2 has its own speech and question.
  switch (war->GetSideSiegeOrder(unit)) {
    case 0:
      speech = 22045, question = 22047;
      break;
    case 1:
      speech = 22052, question = 22054;
      break;
    case 2:
      speech = 22073, question = 22075;
      break;
    default:
      break;
  }
  bool yes = false;
  if (speech) {
    ShowBushouSpeech(commander, FormatWorldMessage(speech, {commander, officer, city}));
    CTavoDoc* doc = GetDocument();
    // A missing document counts as a no.
    yes = doc && Services().presenter->AskYesNo(FormatWorldMessage(question, {commander}));
  }
  if (yes) {
    war->SetSiegeStanceFromOrder(unit);
    return 1;
  }
  // Refusing has a price: the unit's own siege order is set to 4 and it loses 10 merit.
  unit->SetSiegeOrder(4);
  unit->SubMerit(10);
  return 0;
}

// Collects the active allies that have not acted yet before the first question, so answers given
// on the way do not change who is asked. Returns how many followed the order.
int CWarCommand::ApplySiegeOrderToSide(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!war || !unit) return 0;
  // The units are asked in the order they act in (slot order among equals).
  std::vector<CWarButai*> side;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && !u->HasActed() && CWarManager::AreAllies(u, unit)) side.push_back(u);
  }
  std::stable_sort(side.begin(), side.end(),
                   [](const CWarButai* a, const CWarButai* b) { return a->GetActionOrder() < b->GetActionOrder(); });
  int followed = 0;
  for (CWarButai* u : side)
    if (ApplySiegeOrder(u)) ++followed;
  return followed;
}
