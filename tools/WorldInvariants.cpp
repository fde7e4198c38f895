/*
 * Checks that the world's records agree with each other and returns the disagreements as readable
 * lines. Links are followed from both ends where they have two: city and officer, force and city,
 * holder and treasure, player slot and officer. The checks share one capped list of faults, and
 * the city pass also gathers the officers it met in chains, which the officer pass needs, so it
 * has to come first. It is meant for a world between wars, since anything left of a war counts as
 * a fault.
 */
#include "tools/WorldInvariants.h"

#include <set>

#include "war/WarButaiList.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace tavo::tool {
namespace {

// One ceiling serves the gold and food of cities and the gold of officers alike.
constexpr int kMaxStoredGold = 3000000;

// Collects fault lines up to a limit and silently drops the rest. The outer loops ask Full to stop
// early; a limit of 0 is full from the start and yields an empty list.
class Faults {
 public:
  explicit Faults(std::size_t limit) : m_limit(limit) {}
  bool Full() const { return m_list.size() >= m_limit; }
  void Add(const std::string& what) {
    if (!Full()) m_list.push_back(what);
  }
  // Moves the list out, so it is the last call on the object.
  std::vector<std::string> Take() { return std::move(m_list); }

 private:
  std::size_t m_limit;
  std::vector<std::string> m_list;
};

std::string Officer(const CBushou* b) { return "officer " + std::to_string(b->GetId()); }
std::string City(int t) { return "city " + std::to_string(t); }
std::string Force(int k) { return "force " + std::to_string(k); }

// Both bounds are allowed values: 100 passes a range of 0 to 100, 101 does not.
bool Outside(int v, int low, int high) { return v < low || v > high; }

// Walks each city's officer chain and adds everyone found to `linked`. If the list fills up and
// the walk ends early, `linked` is incomplete, but CheckOfficers then does not start its loop
// either, so nobody is wrongly reported as missing.
void CheckCities(CGameData& d, std::set<const CBushou*>& linked, Faults& f) {
  for (int t = 0; t < kToshiCount && !f.Full(); ++t) {
    CToshi* city = d.GetToshi(t);
    int n = 0, governors = 0;
    for (CBushou* b = city->GetChainHead(); b != NoneBushou(); b = b->GetNextBushou(), ++n) {
      // The count bounds the walk, so a chain that loops back on itself ends here instead of
      // running forever. An invalid record ends it too, before its fields are read.
      if (n > kBushouCount || !IsValidBushou(b)) {
        f.Add(City(t) + ": chain does not end");
        break;
      }
      // The set spans all cities, so the insert fails for an officer met in an earlier city as
      // well as for one met twice in the same chain.
      if (!linked.insert(b).second) f.Add(Officer(b) + " is in two chains");
      if (b->GetToshi() != city) f.Add(Officer(b) + " is in the chain of " + City(t) + " but lives elsewhere");
      if (b->IsDead()) f.Add("dead " + Officer(b) + " is in the chain of " + City(t));
      if (b->IsTaishu()) ++governors;
    }
    // A city without a governor is accepted; two or more are not.
    if (governors > 1) f.Add(City(t) + " has " + std::to_string(governors) + " governors");
    CKunshu* owner = city->GetKunshu();
    // A link has three states here: the None record, meaning no link, a valid record, or a record
    // not in use. The last is the fault, and the same pair of tests recurs for the other links
    // below.
    if (owner != NoneKunshu() && !IsValidKunshu(owner)) f.Add(City(t) + " is owned by a free force record");
    // Validity is tested first, so the chain of an unowned city's None record is not asked.
    // CheckForces tests the opposite direction, from the force's chain to the city.
    if (IsValidKunshu(owner) && !owner->GetToshiChain().Contains(city))
      f.Add(City(t) + ": its owner's city chain lacks it");
    CToshi* target = city->GetDelegationTarget();
    if (target != NoneToshi() && !IsValidToshi(target)) f.Add(City(t) + " delegates towards a free city record");
    if (Outside(city->GetGold(), 0, kMaxStoredGold)) f.Add(City(t) + " gold " + std::to_string(city->GetGold()));
    if (Outside(city->GetFood(), 0, kMaxStoredGold)) f.Add(City(t) + " food " + std::to_string(city->GetFood()));
    if (Outside(city->GetPublicOrder(), 0, 100))
      f.Add(City(t) + " public order " + std::to_string(city->GetPublicOrder()));
    // A value equal to the cap passes. The cap is the city's own, so it is read from the same city
    // each time.
    if (Outside(city->GetDevelopment(), 0, city->GetDevelopmentMax()))
      f.Add(City(t) + " development " + std::to_string(city->GetDevelopment()) + " over its cap " +
            std::to_string(city->GetDevelopmentMax()));
    if (Outside(city->GetCommerce(), 0, city->GetCommerceMax()))
      f.Add(City(t) + " commerce " + std::to_string(city->GetCommerce()) + " over its cap " +
            std::to_string(city->GetCommerceMax()));
  }
}

// Looks at each officer record in use, whether or not a chain reaches it. `linked` must come from
// a finished CheckCities pass.
void CheckOfficers(CGameData& d, const std::set<const CBushou*>& linked, Faults& f) {
  for (int i = 0; i < kBushouCount && !f.Full(); ++i) {
    CBushou* b = d.GetBushou(i);
    if (!IsValidBushou(b)) continue;
    const std::string id = Officer(b);
    // Relies on the order of the status values: those up to STATUS_UNDISCOVERED must be in a chain
    // when their city is valid, and higher ones are exempt.
    if (b->GetStatus() <= STATUS_UNDISCOVERED && IsValidToshi(b->GetToshi()) && !linked.count(b))
      f.Add(id + " of status " + std::to_string(b->GetStatus()) + " is in no city chain");
    if (b->GetToshi() != NoneToshi() && !IsValidToshi(b->GetToshi())) f.Add(id + " lives in a free city record");
    if (b->GetKunshu() != NoneKunshu() && !IsValidKunshu(b->GetKunshu())) f.Add(id + " serves a free force record");
    if (b->GetDislikedBushou() != NoneBushou() && !IsValidBushou(b->GetDislikedBushou()))
      f.Add(id + " dislikes a free officer record");
    if (b->GetLobbyKunshu() != NoneKunshu() && !IsValidKunshu(b->GetLobbyKunshu()))
      f.Add(id + " is lobbied by a free force record");
    // This test and the next form a pair: an officer who serves must have a valid force, and one
    // who does not must have none.
    if (b->IsServing() && !IsValidKunshu(b->GetKunshu())) f.Add(id + " serves without a force");
    if (!b->IsServing() && b->GetKunshu() != NoneKunshu()) f.Add(id + " is outside every force but keeps one");
    // Status and post must match from the officer's side here; CheckForces starts from the force
    // and looks back at the officer.
    if (b->IsKunshu() && IsValidKunshu(b->GetKunshu()) && b->GetKunshu()->GetRuler() != b)
      f.Add(id + " has a ruler's status without ruling his force");
    if (b->IsGunshi() && IsValidKunshu(b->GetKunshu()) && b->GetKunshu()->GetGunshi() != b)
      f.Add(id + " has a strategist's status without the post");
    if (b->IsDead() && b->HasItems()) f.Add("dead " + id + " holds treasures");
    if (b->IsDead() && b->IsPlayer()) f.Add("dead " + id + " plays");
    // The chain belongs to the officer and the holder to the treasure. The reverse, a holder whose
    // chain lacks the treasure, is tested in CheckWorldInvariants.
    for (CItem* it = b->GetItemChain().GetHead(); it != NoneItem(); it = it->GetNextItem())
      if (it->GetHolder() != b) f.Add(id + ": treasure chain and holder differ");
    if (Outside(b->GetGold(), 0, kMaxStoredGold)) f.Add(id + " gold " + std::to_string(b->GetGold()));
    if (Outside(b->GetLoyaltyRaw(), 0, 100)) f.Add(id + " loyalty " + std::to_string(b->GetLoyaltyRaw()));
    if (Outside(b->GetActionPointsRaw(), 0, 200))
      f.Add(id + " action points " + std::to_string(b->GetActionPointsRaw()));
  }
}

// Compares what each force stores about itself with a fresh count over all cities and officers,
// then compares its relations with those of the other forces.
void CheckForces(CGameData& d, Faults& f) {
  for (int k = 0; k < kKunshuCount && !f.Full(); ++k) {
    CKunshu* force = d.GetKunshu(k);
    if (!IsValidKunshu(force)) continue;
    const std::string id = Force(k);
    CBushou* r = force->GetRuler();
    // The order matters: the ruler's status and force are read after the record has proved valid.
    if (!IsValidBushou(r) || !r->IsKunshu() || r->GetKunshu() != force) f.Add(id + ": its ruler is not its ruler");
    CBushou* s = force->GetGunshi();
    // A force may go without a strategist, but one it names must be valid, serving, and serving
    // this force.
    if (s != NoneBushou() && (!IsValidBushou(s) || !s->IsServing() || s->GetKunshu() != force))
      f.Add(id + ": its strategist serves elsewhere");
    int cities = 0;
    for (CToshi* t = force->GetToshiChain().GetHead(); t != NoneToshi(); t = t->GetNextToshi()) {
      // No force can list more cities than exist, so passing that number means the chain loops.
      if (++cities > kToshiCount || !IsValidToshi(t)) {
        f.Add(id + ": city chain does not end");
        break;
      }
      if (t->GetKunshu() != force) f.Add(id + " lists " + City(t->GetId()) + " that it does not own");
    }
    int owned = 0, serving = 0, rulers = 0;
    // Each comparison adds 0 or 1. The sum comes from the cities' side and must equal the force's
    // own count: a stored 5 with 4 cities naming the force is a fault.
    for (int t = 0; t < kToshiCount; ++t) owned += d.GetToshi(t)->GetKunshu() == force;
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = d.GetBushou(i);
      // Validity comes first in both sums, so records not in use add nothing.
      serving += IsValidBushou(b) && b->IsServing() && b->GetKunshu() == force;
      rulers += IsValidBushou(b) && b->IsKunshu() && b->GetKunshu() == force;
    }
    // One officer of ruler status, and he is the one it names.
    if (rulers != 1) f.Add(id + " has " + std::to_string(rulers) + " officers of ruler status");
    if (force->GetToshiCount() != owned)
      f.Add(id + " counts " + std::to_string(force->GetToshiCount()) + " cities, " + std::to_string(owned) + " name it");
    if (force->GetBushouCount() != serving)
      f.Add(id + " counts " + std::to_string(force->GetBushouCount()) + " officers, " + std::to_string(serving) +
            " serve it");
    if (force->GetAttackTarget() != NoneToshi() && !IsValidToshi(force->GetAttackTarget()))
      f.Add(id + " attacks a free city record");
    if (force->GetAttackTargetKunshu() != NoneKunshu() && !IsValidKunshu(force->GetAttackTargetKunshu()))
      f.Add(id + " attacks a free force record");
    if (force->GetJointKunshu() != NoneKunshu() && !IsValidKunshu(force->GetJointKunshu()))
      f.Add(id + " marches with a free force record");
    if (force->GetRank() != NoneRank() && !IsValidRank(force->GetRank())) f.Add(id + " holds a free rank record");
    // Starting after k compares each pair once: forces 2 and 5 are compared when k is 2, by entry
    // 5 of the one and entry 2 of the other, and a mismatch gives one line rather than two.
    for (int o = k + 1; o < kKunshuCount; ++o) {
      CKunshu* g = d.GetKunshu(o);
      if (!IsValidKunshu(g)) continue;
      if (force->GetFriendshipAt(o) != g->GetFriendshipAt(k))
        f.Add("friendship of " + id + " and " + Force(o) + " not symmetric");
      if (force->GetAlliancePeriodAt(o) != g->GetAlliancePeriodAt(k))
        f.Add("alliance of " + id + " and " + Force(o) + " not symmetric");
    }
  }
}

// Between wars nothing of a war is left: no war manager or field map, no
// officer marked to lead or advise an army, and no officer held where his
// force has no city (a prisoner the aftermath did not decide).
void CheckWarLeftovers(CGameData& d, Faults& f) {
  // These two tests ask about the program's war state and not about the world passed in, so a war
  // still running is reported whichever world is checked.
  if (WarManagerExists()) f.Add("a war manager outlives its war");
  if (WarYasenMapExists()) f.Add("a field map outlives its war");
  for (int i = 0; i < kBushouCount && !f.Full(); ++i) {
    CBushou* b = d.GetBushou(i);
    if (!IsValidBushou(b)) continue;
    if (b->IsWarCommander() || b->IsWarAdvisor()) f.Add(Officer(b) + " keeps a war mark");
    CToshi* city = b->GetToshi();
    // An unowned city counts as well: its owner differs from the officer's force.
    if (b->IsServing() && IsValidToshi(city) && city->GetKunshu() != b->GetKunshu())
      f.Add(Officer(b) + " of " + Force(b->GetKunshu()->GetId()) + " is held in " + City(city->GetId()));
  }
}

}  // namespace

// The order of the passes fixes the order of the lines, and with a small limit faults in cities
// can crowd out all later ones. An empty result means that no check failed, provided the limit is
// above zero.
std::vector<std::string> CheckWorldInvariants(CGameData& d, std::size_t limit) {
  Faults f(limit);
  std::set<const CBushou*> linked;
  CheckCities(d, linked, f);
  CheckOfficers(d, linked, f);
  CheckForces(d, f);
  CheckWarLeftovers(d, f);
  for (int i = 0; i < kItemCount && !f.Full(); ++i) {
    CItem* it = d.GetItem(i);
    CBushou* h = it->GetHolder();
    // Treasures not in use are skipped, whatever holder they still name.
    if (!IsValidItem(it)) continue;
    if (h != NoneBushou() && !IsValidBushou(h)) f.Add("treasure " + std::to_string(i) + " held by a free record");
    if (IsValidBushou(h) && !h->GetItemChain().Contains(it))
      f.Add("treasure " + std::to_string(i) + ": its holder's chain lacks it");
  }
  for (int s = 0; s < kPlayerCount && !f.Full(); ++s) {
    CBushou* p = d.GetPlayer(s)->GetBushou();
    // Both the None record and a null pointer stand for an empty seat.
    if (p != NoneBushou() && p != nullptr && !IsValidBushou(p)) f.Add("player slot " + std::to_string(s) + " names a free record");
    // The link must hold both ways: the officer in slot 1 has to carry player index 1, and he must
    // be alive.
    if (IsValidBushou(p) && (p->GetPlayerIndex() != s || p->IsDead()))
      f.Add("player slot " + std::to_string(s) + " and its officer differ");
  }
  return f.Take();
}

}  // namespace tavo::tool
