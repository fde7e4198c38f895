/*
 * Keeps the single war manager and supplies the pieces for picking and ordering its units. A
 * filter or sort key receives an argument block, takes the unit out of it and answers with an int.
 * FillWarButaiList joins these pieces: it clears the list, lets a filter choose from the slots,
 * then sorts by a key if one is given. Reading the list's slots creates the war manager on demand,
 * while the fill first checks that a war exists. The lookups by army kind or side turn a number
 * into a filter, and their null for an unknown number leads to an empty fill.
 */
#include "war/WarButaiList.h"

#include <memory>
#include <new>

#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/Skills.h"

namespace {
std::unique_ptr<CWarManager> g_war;

// A 0 is also a real entry here (indexes 8 and 9), so a cost of 0 does not prove that the index
// was out of range.
constexpr int kStratagemCost[16] = {10, 10, 20, 10, 10, 5, 10, 20, 0, 0, 10, 10, 20, 30, 20, 100};
constexpr int kStratagemMerit[16] = {100, 150, 100, 150, 150, 100, 100, 50, 100, 100, 150, 0, 100, 150, 50, 100};
constexpr int kStrategyMerit[32] = {0,   0,   0,   0,   0,   200, 100, 200, 20,  20,  200,
                                    100, 100, 100, 200, 200, 200, 200, 100, 100, 200, 200,
                                    100, 100, 100, 200, 100, 100, 200, 100, 100, 100};

CWarButai* Unit(ListArg* block) { return ListElement<CWarButai>(block); }
// The guard for filters and keys that go through GetBushou(): it must come first in the && chain
// or the ?:, because a slot's unit may have no officer to dereference.
bool With(ListArg* block) {
  const CWarButai* u = Unit(block);
  return u && u->HasBushou();
}
bool Active(ListArg* block) {
  const CWarButai* u = Unit(block);
  return u && u->IsActive();
}
int KindIs(ListArg* block, int k) { return With(block) && Unit(block)->GetArmyKind() == k; }
// Goes through KindIs, so a waiting unit must also have an officer; ActiveKind below relies on
// IsActive() alone.
int WaitingKind(ListArg* block, int k) { return KindIs(block, k) && Unit(block)->GetState() == kButaiWaiting; }
int ActiveKind(ListArg* block, int k) { return Active(block) && Unit(block)->GetArmyKind() == k; }
}  // namespace

CGameObject* CWarButaiList::GetElement(int index) const {
  if (index < 0 || index >= kWarButaiSlots) return nullptr;
  // Creates the manager if there is none, so merely reading an element can bring a war into being.
  // Code that must not do so has to ask GetWarManager() first.
  CWarManager* war = CreateWarManager();
  return war ? war->GetButai(index) : nullptr;
}

CWarManager* CreateWarManager() {
  // A failed allocation leaves g_war empty: the caller gets null and the next call tries again.
  // g_war is set only after the constructor returns, so GetWarManager() still answers null during
  // construction.
  if (!g_war) g_war.reset(new (std::nothrow) CWarManager());
  return g_war.get();
}
// The pointer is borrowed from g_war and dangles after DestroyWarManager(), so fetch it again
// instead of storing it.
CWarManager* GetWarManager() { return g_war.get(); }
bool WarManagerExists() { return g_war != nullptr; }
// reset() empties g_war before it deletes the manager, so code run from the destructor already
// sees no war. Calling this without a war does nothing.
void DestroyWarManager() { g_war.reset(); }

// The caller subtracts the base first: command kind 16 gives index 16 - 14 = 2, which costs 20 and
// has merit 100.
int GetStratagemCost(int i) { return (i >= 0 && i < 16) ? kStratagemCost[i] : 0; }
int GetStratagemMerit(int i) { return (i >= 0 && i < 16) ? kStratagemMerit[i] : 0; }
// Uses the other base: command kind 33 gives index 33 - 28 = 5, merit 200.
int GetStrategyMerit(int i) { return (i >= 0 && i < 32) ? kStrategyMerit[i] : 0; }

int IsAttackerButai(ListArg* b) { return With(b) && Unit(b)->IsAttacker(); }
int IsDefenderButai(ListArg* b) { return With(b) && Unit(b)->IsDefender(); }
int IsArmyKind0Butai(ListArg* b) { return KindIs(b, 0); }
int IsArmyKind1Butai(ListArg* b) { return KindIs(b, 1); }
int IsArmyKind2Butai(ListArg* b) { return KindIs(b, 2); }
int IsArmyKind3Butai(ListArg* b) { return KindIs(b, 3); }
int IsArmyKind4Butai(ListArg* b) { return KindIs(b, 4); }
int IsArmyKind5Butai(ListArg* b) { return KindIs(b, 5); }
// Kinds 1 and 2 only; kind 0 does not count as its own ally here, just as kind 3 is left out of
// the defender version below.
int IsAttackerAllyButai(ListArg* b) { return KindIs(b, 1) || KindIs(b, 2); }
int IsDefenderAllyButai(ListArg* b) { return KindIs(b, 4) || KindIs(b, 5); }
int IsActiveButai(ListArg* b) { return Active(b); }
int IsWaitingButai(ListArg* b) { return With(b) && Unit(b)->GetState() == kButaiWaiting; }
int IsWaitingKind0Butai(ListArg* b) { return WaitingKind(b, 0); }
int IsWaitingKind1Butai(ListArg* b) { return WaitingKind(b, 1); }
int IsWaitingKind2Butai(ListArg* b) { return WaitingKind(b, 2); }
int IsWaitingKind3Butai(ListArg* b) { return WaitingKind(b, 3); }
int IsWaitingKind4Butai(ListArg* b) { return WaitingKind(b, 4); }
int IsWaitingKind5Butai(ListArg* b) { return WaitingKind(b, 5); }
int IsPlayerOfficerButai(ListArg* b) { return With(b) && Unit(b)->GetBushou()->IsPlayer(); }
int IsActiveAttacker(ListArg* b) { return Active(b) && Unit(b)->IsAttacker(); }
int IsActiveDefender(ListArg* b) { return Active(b) && Unit(b)->IsDefender(); }
int IsActiveKind0Butai(ListArg* b) { return ActiveKind(b, 0); }
int IsActiveKind1Butai(ListArg* b) { return ActiveKind(b, 1); }
int IsActiveKind2Butai(ListArg* b) { return ActiveKind(b, 2); }
int IsActiveKind3Butai(ListArg* b) { return ActiveKind(b, 3); }
int IsActiveKind4Butai(ListArg* b) { return ActiveKind(b, 4); }
int IsActiveKind5Butai(ListArg* b) { return ActiveKind(b, 5); }
int IsActiveDelegatedButai(ListArg* b) { return Active(b) && Unit(b)->IsDelegated(); }
// Visibility is asked for army kind 0, and for kind 3 in the mirrored filter below.
int IsActiveDefenderSeenByAttacker(ListArg* b) {
  return Active(b) && Unit(b)->IsDefender() && Unit(b)->IsVisibleToKind(0);
}
int IsActiveAttackerSeenByDefender(ListArg* b) {
  return Active(b) && Unit(b)->IsAttacker() && Unit(b)->IsVisibleToKind(3);
}

// The fallback 0 keeps a unit without officer sortable: among positive keys it comes last in
// descending order and first in ascending order.
int ActionOrderKey(ListArg* b) { return With(b) ? Unit(b)->GetActionOrder() : 0; }
int WarAbilityKey(ListArg* b) { return With(b) ? Unit(b)->GetBushou()->GetWar() : 0; }
int WarOrIntelligenceKey(ListArg* b) {
  return With(b) ? MaxInt(Unit(b)->GetBushou()->GetWar(), Unit(b)->GetBushou()->GetIntelligence()) : 0;
}
int SoldiersKey(ListArg* b) { return With(b) ? Unit(b)->GetHeishi() : 0; }
int CombatScoreKey(ListArg* b) {
  if (!With(b)) return 0;
  const CBushou* o = Unit(b)->GetBushou();
  // Integer division, so soldiers count in steps of 200 and 199 add nothing. War 80, intelligence
  // 60 and 3000 soldiers give 80 + 60 + 15 = 155; with both skills below it becomes 230.
  int v = o->GetWar() + o->GetIntelligence() + Unit(b)->GetHeishi() / 200;
  if (o->HasSkill(kSkillPeerless)) v += 50;
  if (o->HasSkill(kSkillNavy)) v += 25;
  return v;
}
// Roles 0 and 1 get fixed keys, the others their soldier count. In descending order role 0 leads,
// then role 1, ahead of any other unit with up to 20000 soldiers; a larger count would break that
// order.
int RoleKey(ListArg* b) {
  if (!With(b)) return 0;
  switch (Unit(b)->GetRole()) {
    case 0:
      return 20002;
    case 1:
      return 20001;
    default:
      return Unit(b)->GetHeishi();
  }
}
int WarMeritKey(ListArg* b) { return With(b) ? Unit(b)->GetMerit() : 0; }
int OfficerMeritKey(ListArg* b) { return With(b) ? Unit(b)->GetBushou()->GetMerit() : 0; }
// Reads the second and third block entries as the target cell, so the block must hold three
// values. An inactive unit answers 0, which ascending order puts in front, so filter for active
// units first.
int CellDistanceKey(ListArg* b) {
  if (!Active(b)) return 0;
  return Unit(b)->GetPos().Distance(static_cast<int>(b[1]), static_cast<int>(b[2]));
}

ListPredicate ArmyKindFilter(int k) {
  static constexpr ListPredicate kFilters[6] = {IsArmyKind0Butai, IsArmyKind1Butai, IsArmyKind2Butai,
                                                IsArmyKind3Butai, IsArmyKind4Butai, IsArmyKind5Butai};
  return k >= 0 && k < 6 ? kFilters[k] : nullptr;
}
ListPredicate ActiveKindFilter(int k) {
  static constexpr ListPredicate kFilters[6] = {IsActiveKind0Butai, IsActiveKind1Butai, IsActiveKind2Butai,
                                                IsActiveKind3Butai, IsActiveKind4Butai, IsActiveKind5Butai};
  return k >= 0 && k < 6 ? kFilters[k] : nullptr;
}
ListPredicate WaitingKindFilter(int k) {
  static constexpr ListPredicate kFilters[6] = {IsWaitingKind0Butai, IsWaitingKind1Butai, IsWaitingKind2Butai,
                                                IsWaitingKind3Butai, IsWaitingKind4Butai, IsWaitingKind5Butai};
  return k >= 0 && k < 6 ? kFilters[k] : nullptr;
}
// Any negative side means all active units. Only 0 and 3 name a side; 1, 2, 4 and 5 give null
// although they are valid army kinds.
ListPredicate ActiveSideFilter(int side) {
  return side < 0 ? IsActiveButai : side == 0 ? IsActiveAttacker : side == 3 ? IsActiveDefender : nullptr;
}

int FillWarButaiList(CWarButaiList& list, ListPredicate keep, ListKey key, int mode) {
  list.RemoveAll();
  // Checked after RemoveAll(), so an early return leaves an empty list and no entries of an
  // earlier fill. The war test must precede SetAllIf0, since reading the slots would create a
  // manager.
  if (!GetWarManager() || !keep) return 0;
  list.SetAllIf0(keep, 0);
  if (key) list.Sort0(key, mode);
  return list.GetCount();
}

// Copies the pointers out of a local list, in its sorted order; the units themselves are not
// copied, so the result is good only while they exist.
std::vector<CWarButai*> WarButaiWhere(ListPredicate keep, ListKey key, int mode) {
  CWarButaiList list(50);
  FillWarButaiList(list, keep, key, mode);
  std::vector<CWarButai*> out;
  for (CGameObject* o : list) out.push_back(static_cast<CWarButai*>(o));
  return out;
}
