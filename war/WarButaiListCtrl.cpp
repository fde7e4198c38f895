#include "war/WarButaiListCtrl.h"

#include "war/WarButai.h"
#include "war/WarManager.h"

CWarButaiListCtrl::CWarButaiListCtrl() : CGameListCtrl(kWarButaiColumns, 92, kWarButaiTabs, 7, &kWarButaiTabSet) {}
CWarButaiListCtrl::CWarButaiListCtrl(const ListTabDef* tabs, int tabCount, const ListTabSet* tabSet)
    : CGameListCtrl(kWarButaiColumns, 92, tabs, tabCount, tabSet) {}

namespace {
constexpr const char* kNoEntry = "---";
const char* const kRoles[3] = {"主帥", "參軍", "部隊長"};
bool IsArmyKind(int k) { return k >= 0 && k <= 5; }
}  // namespace

// The names are looked up from numbers a caller may take from anywhere (a
// unit not yet placed has -1), so an index outside the table answers dashes
// instead of reading past it.
const char* GetArmyKindLongName(int kind) { return IsArmyKind(kind) ? CWarManager::GetArmyKindLongName(kind) : kNoEntry; }
const char* GetArmyKindShortName(int kind) { return IsArmyKind(kind) ? CWarManager::GetArmyKindName(kind) : kNoEntry; }
const char* GetRoleName(int role) { return role >= 0 && role <= 2 ? kRoles[role] : kNoEntry; }
const char* GetButaiArmyKindLongName(const CWarButai* unit) {
  return unit ? GetArmyKindLongName(unit->GetArmyKind()) : kNoEntry;
}
const char* GetButaiArmyKindShortName(const CWarButai* unit) {
  return unit ? GetArmyKindShortName(unit->GetArmyKind()) : kNoEntry;
}
const char* GetButaiRoleName(const CWarButai* unit) { return unit ? GetRoleName(unit->GetRole()) : kNoEntry; }
