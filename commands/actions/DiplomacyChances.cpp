/*
 * Works out the odds of diplomacy as whole percents by reading the forces' and officers' records;
 * no draw is made here. The short forms look up the envoy's force and the target's ruler and pass
 * them to the long forms, which hold the rules. Alliance and joint attack multiply persuasion,
 * reputation and a term built from friendship and gold, while surrender must first pass tests of
 * dislike, city count and strength. The city search at the end finds what a joint attack may aim
 * at.
 */
#include "commands/actions/DiplomacyChances.h"

#include <algorithm>

#include "turn/CommandTreeProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Clamping comes before the narrowing, so a product too large for int still ends as 100.
int ClampPercent(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 100)); }

CBushou* RulerOf(const CKunshu* force) { return IsValidKunshu(force) ? force->GetRulerBushou() : nullptr; }
CKunshu* ForceOf(const CBushou* b) { return IsValidBushou(b) ? b->GetKunshu() : nullptr; }

// Rulers too proud to bow to any but an overwhelming force.
bool IsProudRuler(const CBushou* ruler) {
  static constexpr int kProud[] = {257, 271, 274, 288, 290, 292, 493};
  return std::find(std::begin(kProud), std::end(kProud), ruler->GetId()) != std::end(kProud);
}

}  // namespace

// Politics 80 and intimacy 40 give 80 + 20 - 30 = 70. An invalid ruler merely counts as intimacy
// 0.
int PersuasionValue(const CBushou* envoy, const CBushou* targetRuler) {
  if (!IsValidBushou(envoy)) return 0;
  const int intimacy = IsValidBushou(targetRuler) ? envoy->GetIntimacy(targetRuler) : 0;
  return std::max(envoy->GetPolitics() + intimacy / 2 - 30, 0);
}

// An empty record gives 150 / 3 + 50 = 100. With 4 promises, 2 of them kept, 6 alliances and 1
// breach it is 160 / 6 + 50 = 76. Keeping more than was promised earns no extra credit.
int DiplomacyReputation(const CKunshu* k) {
  if (!IsValidKunshu(k)) return 50;
  const int cj = k->GetJointPromiseCount(), ca = k->GetAllianceCount();
  const int cb = k->GetBreachCount(), ck = k->GetJointKeptCount();
  // Never a zero divisor, whatever the counters hold.
  const int divisor = std::max(cb + std::max(cj - ck, 0) + 3, 1);
  return (cj + ca + 150) / divisor + 50;
}

int AllianceChance(CBushou* envoy, CKunshu* target, int gold, int period) {
  return AllianceChance(envoy, target, gold, period, ForceOf(envoy), RulerOf(target));
}

int AllianceChance(CBushou* envoy, CKunshu* target, int gold, int period, CKunshu* proposing, CBushou* ruler) {
  if (!IsValidBushou(envoy) || !IsValidKunshu(target) || !IsValidKunshu(proposing) || !IsValidBushou(ruler)) return 0;
  if (gold < 0 || period < 0) return 0;
  // Every 500 gold makes up for one unit of period. Friendship 50, 5000 gold and period 12 leave
  // 48; with persuasion 70 and reputation 100 the chance is 70 * 100 * 48 / 10000 = 33.
  const long long q = std::max(proposing->GetFriendship(target) + gold / 500 - period, 0);
  return ClampPercent(static_cast<long long>(PersuasionValue(envoy, ruler)) * DiplomacyReputation(proposing) * q /
                      10000);
}

int JointAttackChance(CBushou* envoy, CKunshu* target, CToshi* city, int gold) {
  return JointAttackChance(envoy, target, city, gold, ForceOf(envoy), RulerOf(target));
}

int JointAttackChance(CBushou* envoy, CKunshu* target, CToshi* city, int gold, CKunshu* proposing, CBushou* ruler) {
  if (!IsValidBushou(envoy) || !IsValidKunshu(target) || !IsValidToshi(city) || !IsValidKunshu(proposing) ||
      !IsValidBushou(ruler) || gold < 0)
    return 0;
  // Gold is added only after this test, so no sum buys a joint attack at friendship 40 or less. At
  // 60 with 1000 gold, q is 20 + 20 = 40.
  const int q0 = std::max(proposing->GetFriendship(target) - 40, 0);
  if (q0 == 0) return 0;
  CKunshu* owner = city->GetKunshu();
  // The target refuses to march on its own city or on an ally's.
  if (owner == target || (IsValidKunshu(owner) && target->IsAllied(owner))) return 0;
  const long long q = q0 + gold / 50;
  return ClampPercent(static_cast<long long>(PersuasionValue(envoy, ruler)) * DiplomacyReputation(proposing) * q /
                      10000);
}

int SurrenderChance(CBushou* envoy, CKunshu* target) {
  return SurrenderChance(envoy, target, ForceOf(envoy), RulerOf(target));
}

int SurrenderChance(CBushou* envoy, CKunshu* target, CKunshu* demanding, CBushou* ruler) {
  if (!IsValidBushou(envoy) || !IsValidBushou(ruler) || !IsValidKunshu(target) || !IsValidKunshu(demanding)) return 0;
  CBushou* disliked = ruler->GetDislikedBushou();
  if (IsValidBushou(disliked) && (disliked == ruler || disliked == demanding->GetRulerBushou())) return 0;
  // More than eight times the cities is required: against 2 cities, 16 are too few and 17 enough.
  if (demanding->GetToshiCount() <= 8LL * target->GetToshiCount()) return 0;
  // The strength needed is a multiple of the target's: 50 times for a proud ruler, otherwise his
  // ambition plus 5.
  const long long factor = IsProudRuler(ruler) ? 50 : ruler->GetAmbition() + 5;
  if (KunshuStrength(demanding) <= KunshuStrength(target) * factor) return 0;
  const long long v = PersuasionValue(envoy, ruler);
  // Friendship up to 30 leaves persuasion as it is; 60 gives 60 * 50 / 30 + 50 = 150, half as much
  // again.
  const long long f = std::max(demanding->GetFriendship(target) * 50 / 30 + 50, 100);
  return ClampPercent(v * f / 100);
}

long long KunshuStrength(const CKunshu* force) {
  if (!IsValidKunshu(force)) return 0;
  CToshiList cities(54);
  force->GetToshiList(cities);
  long long troops = 0, count = 0;
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    troops += t->GetReserveTroops();
    ++count;
    CBushouList serving(50);
    t->GetServingBushou(serving);
    for (CGameObject* e : serving) {
      troops += static_cast<CBushou*>(e)->GetSoldiers();
      ++count;
    }
  }
  // Troops are divided once, after the sum, so small garrisons are not rounded away one by one. A
  // city with 5000 in reserve and two officers leading 3000 and 2000 counts 100 + 300 = 400.
  return troops / 100 + 100 * count;
}

int EnvoyFriendshipGain(const CBushou* envoy, int gold) {
  if (!IsValidBushou(envoy)) return 0;
  // Politics below 70 counts as 70, so an envoy without gold still gains 14 - 4 = 10.
  const int b = std::max(envoy->GetPolitics(), 70) / 5;
  return std::max(b + gold / 2000 - 4, 0);
}

bool IsJointAttackToshi(const CKunshu* force, const CKunshu* ally, const CToshi* city) {
  if (!IsValidKunshu(force) || !IsValidKunshu(ally) || !IsValidToshi(city)) return false;
  CKunshu* owner = city->GetKunshu();
  if (!IsValidKunshu(owner) || owner == force || force->IsAllied(owner)) return false;
  CToshiList around(10);
  city->GetNeighbours(around);
  bool byForce = false, byAlly = false;
  for (CGameObject* o : around) {
    const CKunshu* k = static_cast<CToshi*>(o)->GetKunshu();
    byForce = byForce || k == force;
    byAlly = byAlly || k == ally;
  }
  return byForce && byAlly;
}

int CollectJointAttackToshis(CToshiList& out, const CKunshu* force, const CKunshu* ally) {
  // The list is emptied before anything can fail, so a caller never sees the cities of an earlier
  // search.
  out.RemoveAll();
  CGameData* data = CCommandTreeProcess::Data();
  if (!data) return 0;
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* t = data->GetToshi(i);
    if (IsJointAttackToshi(force, ally, t)) out.AddTail(t);
  }
  return out.GetCount();
}
