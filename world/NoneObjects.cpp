// The none objects of every kind and the validity tests that reject them.
#include "world/GameData.h"

namespace {
CShuu g_noneShuu;
CBushou g_noneBushou;
CKoutei g_noneKoutei;
CItem g_noneItem;
CKunshu g_noneKunshu;
CShougun g_noneShougun;
CSpot g_noneSpot;
CRank g_noneRank;
CToshi g_noneToshi;
CPlayer g_nonePlayer;
CGameRecord g_noneGameRecord;
CHistory g_noneHistory;
CNewBushou g_noneNewBushou;
CNewItem g_noneNewItem;
CNenpyou g_noneNenpyou;
CSenjutsuBattle g_noneSenjutsuBattle;
CSoubi g_noneSoubi;
CMeishou g_noneMeishou;
CShougou g_noneShougou;

CGameObject* const g_noneTable[kNoneObjectCount] = {
    &g_noneShuu,      &g_noneBushou,  &g_noneKoutei,  &g_noneItem,           &g_noneKunshu,     &g_noneShougun,
    &g_noneSpot,      &g_noneRank,    &g_noneToshi,   &g_nonePlayer,         &g_noneGameRecord, &g_noneHistory,
    &g_noneNewBushou, &g_noneNewItem, &g_noneNenpyou, &g_noneSenjutsuBattle,
};

template <class T>
BOOL IsValidOf(const T* p, const T* none) {
  return (p != nullptr && p != none && p->IsValid()) ? TRUE : FALSE;
}
}  // namespace

CShuu* NoneShuu() { return &g_noneShuu; }
CBushou* NoneBushou() { return &g_noneBushou; }
CKoutei* NoneKoutei() { return &g_noneKoutei; }
CItem* NoneItem() { return &g_noneItem; }
CKunshu* NoneKunshu() { return &g_noneKunshu; }
CShougun* NoneShougun() { return &g_noneShougun; }
CSpot* NoneSpot() { return &g_noneSpot; }
CRank* NoneRank() { return &g_noneRank; }
CToshi* NoneToshi() { return &g_noneToshi; }
CPlayer* NonePlayer() { return &g_nonePlayer; }
CGameRecord* NoneGameRecord() { return &g_noneGameRecord; }
CHistory* NoneHistory() { return &g_noneHistory; }
CNewBushou* NoneNewBushou() { return &g_noneNewBushou; }
CNewItem* NoneNewItem() { return &g_noneNewItem; }
CNenpyou* NoneNenpyou() { return &g_noneNenpyou; }
CSenjutsuBattle* NoneSenjutsuBattle() { return &g_noneSenjutsuBattle; }
CSoubi* NoneSoubi() { return &g_noneSoubi; }
CMeishou* NoneMeishou() { return &g_noneMeishou; }
CShougou* NoneShougou() { return &g_noneShougou; }
CGameObject* const* GetNoneObjectTable() { return g_noneTable; }

BOOL IsValidShuu(const CShuu* p) { return IsValidOf(p, NoneShuu()); }
BOOL IsValidBushou(const CBushou* p) { return IsValidOf(p, NoneBushou()); }
BOOL IsValidKoutei(const CKoutei* p) { return IsValidOf(p, NoneKoutei()); }
BOOL IsValidKunshu(const CKunshu* p) { return IsValidOf(p, NoneKunshu()); }
BOOL IsValidItem(const CItem* p) { return IsValidOf(p, NoneItem()); }
BOOL IsValidRank(const CRank* p) { return IsValidOf(p, NoneRank()); }
BOOL IsValidSpot(const CSpot* p) { return IsValidOf(p, NoneSpot()); }
BOOL IsValidShougun(const CShougun* p) { return IsValidOf(p, NoneShougun()); }
BOOL IsValidToshi(const CToshi* p) { return IsValidOf(p, NoneToshi()); }
BOOL IsValidPlayer(const CPlayer* p) { return IsValidOf(p, NonePlayer()); }
BOOL IsValidGameRecord(const CGameRecord* p) { return IsValidOf(p, NoneGameRecord()); }
BOOL IsValidSoubi(const CSoubi* p) { return IsValidOf(p, NoneSoubi()); }
BOOL IsValidMeishou(const CMeishou* p) { return IsValidOf(p, NoneMeishou()); }
BOOL IsValidShougou(const CShougou* p) { return IsValidOf(p, NoneShougou()); }
BOOL IsValidHistory(const CHistory* p) { return IsValidOf(p, NoneHistory()); }
BOOL IsValidNewBushou(const CNewBushou* p) { return IsValidOf(p, NoneNewBushou()); }
BOOL IsValidNewItem(const CNewItem* p) { return IsValidOf(p, NoneNewItem()); }
BOOL IsValidNenpyou(const CNenpyou* p) { return IsValidOf(p, NoneNenpyou()); }
BOOL IsValidSenjutsuBattle(const CSenjutsuBattle* p) { return IsValidOf(p, NoneSenjutsuBattle()); }

namespace {
// The none objects the war model installs: manager, unit, record, map node.
CGameObject* g_noneWar[4] = {};
int WarNoneSlot(int typeCode) {
  switch (typeCode) {
    case TYPE_WARMANAGER:
      return 0;
    case TYPE_WARBUTAI:
      return 1;
    case TYPE_WARSAKURYAKU:
      return 2;
    case TYPE_WARMAPNODE:
      return 3;
    default:
      return -1;
  }
}
}  // namespace

CGameObject* GetNoneObjectOfType(int typeCode) {
  for (CGameObject* none : g_noneTable)
    if (none->GetTypeCode() == typeCode) return none;
  if (typeCode == TYPE_SOUBI) return &g_noneSoubi;
  if (typeCode == TYPE_MEISHOU) return &g_noneMeishou;
  if (typeCode == TYPE_SHOUGOU) return &g_noneShougou;
  const int slot = WarNoneSlot(typeCode);
  return slot >= 0 ? g_noneWar[slot] : nullptr;
}

void SetNoneObjectOfType(int typeCode, CGameObject* none) {
  const int slot = WarNoneSlot(typeCode);
  if (slot >= 0) g_noneWar[slot] = none;
}
