// The none objects of every kind and the validity tests that reject them.
#include "world/GameData.h"

namespace none_object {
CShuu shuu;
CBushou bushou;
CKoutei koutei;
CItem item;
CKunshu kunshu;
CShougun shougun;
CSpot spot;
CRank rank;
CToshi toshi;
CPlayer player;
CGameRecord gameRecord;
CHistory history;
CNewBushou newBushou;
CNewItem newItem;
CNenpyou nenpyou;
CSenjutsuBattle senjutsuBattle;
// This and the next two are not in g_noneTable, which holds the sixteen above, so code walking the
// table does not meet them.
CSoubi soubi;
CMeishou meishou;
CShougou shougou;
}  // namespace none_object

namespace {
// Addresses only: filled before any code runs.
CGameObject* const g_noneTable[kNoneObjectCount] = {
    &none_object::shuu,      &none_object::bushou,  &none_object::koutei,     &none_object::item,
    &none_object::kunshu,    &none_object::shougun, &none_object::spot,       &none_object::rank,
    &none_object::toshi,     &none_object::player,  &none_object::gameRecord, &none_object::history,
    &none_object::newBushou, &none_object::newItem, &none_object::nenpyou,    &none_object::senjutsuBattle,
};

// Null is tested first because IsValid needs an object. The none object is rejected by address,
// whatever its own IsValid says; that matters while records load, when CNewTextRecord, for one,
// accepts unused records.
template <class T>
BOOL IsValidOf(const T* p, const T* none) {
  return (p != nullptr && p != none && p->IsValid()) ? TRUE : FALSE;
}
}  // namespace

// Hands out the table itself, not a copy. Its entries cannot be replaced, but the objects they
// point at can be changed.
CGameObject* const* GetNoneObjectTable() { return g_noneTable; }

// Both arguments share one template type, so pairing a pointer with another kind's none object
// does not compile.
BOOL IsValidShuu(const CShuu* p) { return IsValidOf(p, NoneShuu()); }
BOOL IsValidBushou(const CBushou* p) { return IsValidOf(p, NoneBushou()); }
BOOL IsValidKoutei(const CKoutei* p) { return IsValidOf(p, NoneKoutei()); }
BOOL IsValidKunshu(const CKunshu* p) { return IsValidOf(p, NoneKunshu()); }
BOOL IsValidItem(const CItem* p) { return IsValidOf(p, NoneItem()); }
BOOL IsValidRank(const CRank* p) { return IsValidOf(p, NoneRank()); }
BOOL IsValidSpot(const CSpot* p) { return IsValidOf(p, NoneSpot()); }
BOOL IsValidShougun(const CShougun* p) { return IsValidOf(p, NoneShougun()); }
BOOL IsValidToshi(const CToshi* p) { return IsValidOf(p, NoneToshi()); }
// CPlayer's own test asks for a valid officer in turn, so an empty slot fails here except while
// records load.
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
