#pragma once
// The list of war units, the filters and sort keys the war fills and orders
// it with, the one war manager and the value tables of the battle commands.
#include <vector>

#include "war/WarButai.h"
#include "world/GameObjectList.h"

class CWarManager;

// The running war's unit slots 0-49 (the war is made when none runs).
class CWarButaiList : public CTypedObjectList<CWarButai, TYPE_WARBUTAI, 50> {
 public:
  using CTypedObjectList::CTypedObjectList;
  CGameObject* GetElement(int index) const override;
};

// The one war manager: made on first ask, null while no war runs.
CWarManager* CreateWarManager();
CWarManager* GetWarManager();
bool WarManagerExists();
void DestroyWarManager();

// By battle-command kind - 14 (0-15) and - 28 (0-31); 0 outside the tables.
int GetStratagemCost(int i);
int GetStratagemMerit(int i);
int GetStrategyMerit(int i);

#define TAVO_WAR_FN(name) int name(ListArg* block);
TAVO_WAR_FN(IsAttackerButai)
TAVO_WAR_FN(IsDefenderButai)
TAVO_WAR_FN(IsArmyKind0Butai)
TAVO_WAR_FN(IsArmyKind1Butai)
TAVO_WAR_FN(IsArmyKind2Butai)
TAVO_WAR_FN(IsArmyKind3Butai)
TAVO_WAR_FN(IsArmyKind4Butai)
TAVO_WAR_FN(IsArmyKind5Butai)
TAVO_WAR_FN(IsAttackerAllyButai)
TAVO_WAR_FN(IsDefenderAllyButai)
TAVO_WAR_FN(IsActiveButai)
TAVO_WAR_FN(IsWaitingButai)
TAVO_WAR_FN(IsWaitingKind0Butai)
TAVO_WAR_FN(IsWaitingKind1Butai)
TAVO_WAR_FN(IsWaitingKind2Butai)
TAVO_WAR_FN(IsWaitingKind3Butai)
TAVO_WAR_FN(IsWaitingKind4Butai)
TAVO_WAR_FN(IsWaitingKind5Butai)
TAVO_WAR_FN(IsPlayerOfficerButai)
TAVO_WAR_FN(IsActiveAttacker)
TAVO_WAR_FN(IsActiveDefender)
TAVO_WAR_FN(IsActiveKind0Butai)
TAVO_WAR_FN(IsActiveKind1Butai)
TAVO_WAR_FN(IsActiveKind2Butai)
TAVO_WAR_FN(IsActiveKind3Butai)
TAVO_WAR_FN(IsActiveKind4Butai)
TAVO_WAR_FN(IsActiveKind5Butai)
TAVO_WAR_FN(IsActiveDelegatedButai)
TAVO_WAR_FN(IsActiveDefenderSeenByAttacker)
TAVO_WAR_FN(IsActiveAttackerSeenByDefender)
// Sort keys; 0 for a unit without officer.
TAVO_WAR_FN(ActionOrderKey)
TAVO_WAR_FN(WarAbilityKey)
TAVO_WAR_FN(WarOrIntelligenceKey)
TAVO_WAR_FN(SoldiersKey)
TAVO_WAR_FN(CombatScoreKey)
TAVO_WAR_FN(RoleKey)
TAVO_WAR_FN(WarMeritKey)
TAVO_WAR_FN(OfficerMeritKey)
// Block {unit, x, y}.
TAVO_WAR_FN(CellDistanceKey)
#undef TAVO_WAR_FN

// The filters by army kind 0-5 (with officer; active; waiting) and by side (active
// units of 0 the attackers, 3 the defenders, -1 both); null for another
// kind.
ListPredicate ArmyKindFilter(int k);
ListPredicate ActiveKindFilter(int k);
ListPredicate WaitingKindFilter(int k);
ListPredicate ActiveSideFilter(int side);
// The running war's units a filter keeps, in slot order, then ordered by
// the key when one is given (stable; mode 0 descending, 1 ascending).
// Empty while no war runs: the list alone would make one.
int FillWarButaiList(CWarButaiList& list, ListPredicate keep, ListKey key = nullptr, int mode = 1);
std::vector<CWarButai*> WarButaiWhere(ListPredicate keep, ListKey key = nullptr, int mode = 1);
