#pragma once
// The entity base, the none objects, the validity tests and the few
// program-wide switches every entity shares.
#include <cstdint>

#include "engine/MessageObject.h"
#include "platform/mfc/String.h"
#include "platform/win/Types.h"

// Every entity can stand as a message parameter: the message layer reads
// its type code, id, validity and list columns.
class CGameObject : public CMessageObject {
 public:
  virtual int GetColumnText(int column, CString& text) const = 0;
  virtual int GetColumnName(int column, CString& text) const;
  virtual void SetId(int id) = 0;

  // The slot is pointer-wide so that callers may park a pointer or a number.
  void* SetUserData(void* data) { return m_userData = data; }
  void* GetUserData() const { return m_userData; }
  std::intptr_t GetUserValue() const { return reinterpret_cast<std::intptr_t>(m_userData); }

  // Valid until the next call from anywhere.
  const char* GetColumnTextPtr(int column) const override;
  BOOL IsPreselected() const;

 private:
  void* m_userData = nullptr;
};

// Entity type codes.
enum EntityTypeCode {
  TYPE_SHUU = 0,
  TYPE_BUSHOU = 1,
  TYPE_KOUTEI = 2,
  TYPE_KUNSHU = 3,
  TYPE_ITEM = 4,
  TYPE_RANK = 5,
  TYPE_SPOT = 6,
  TYPE_SHOUGUN = 7,
  TYPE_TOSHI = 8,
  TYPE_PLAYER = 9,
  TYPE_GAMERECORD = 10,
  TYPE_WARMANAGER = 11,
  TYPE_WARBUTAI = 12,
  TYPE_WARSAKURYAKU = 13,
  TYPE_IKKIBUSHOU = 14,
  TYPE_SOUBI = 15,
  TYPE_MEISHOU = 16,
  TYPE_SHOUGOU = 17,
  TYPE_HISTORY = 18,
  TYPE_NEWBUSHOU = 19,
  TYPE_NEWITEM = 20,
  TYPE_NENPYOU = 21,
  TYPE_SENJUTSUBATTLE = 22,
  TYPE_WARMAPNODE = 24,
};

class CShuu;
class CBushou;
class CKoutei;
class CItem;
class CKunshu;
class CShougun;
class CSpot;
class CRank;
class CToshi;
class CPlayer;
class CGameRecord;
class CHistory;
class CNewBushou;
class CNewItem;
class CNenpyou;
class CSenjutsuBattle;
class CSoubi;
class CMeishou;
class CShougou;

// One fixed instance per kind; references that point at nothing hold these.
// Their addresses are compared in every validity test: the functions are
// inline.
namespace none_object {
extern CShuu shuu;
extern CBushou bushou;
extern CKoutei koutei;
extern CItem item;
extern CKunshu kunshu;
extern CShougun shougun;
extern CSpot spot;
extern CRank rank;
extern CToshi toshi;
extern CPlayer player;
extern CGameRecord gameRecord;
extern CHistory history;
extern CNewBushou newBushou;
extern CNewItem newItem;
extern CNenpyou nenpyou;
extern CSenjutsuBattle senjutsuBattle;
extern CSoubi soubi;
extern CMeishou meishou;
extern CShougou shougou;
}  // namespace none_object
inline CShuu* NoneShuu() { return &none_object::shuu; }
inline CBushou* NoneBushou() { return &none_object::bushou; }
inline CKoutei* NoneKoutei() { return &none_object::koutei; }
inline CItem* NoneItem() { return &none_object::item; }
inline CKunshu* NoneKunshu() { return &none_object::kunshu; }
inline CShougun* NoneShougun() { return &none_object::shougun; }
inline CSpot* NoneSpot() { return &none_object::spot; }
inline CRank* NoneRank() { return &none_object::rank; }
inline CToshi* NoneToshi() { return &none_object::toshi; }
inline CPlayer* NonePlayer() { return &none_object::player; }
inline CGameRecord* NoneGameRecord() { return &none_object::gameRecord; }
inline CHistory* NoneHistory() { return &none_object::history; }
inline CNewBushou* NoneNewBushou() { return &none_object::newBushou; }
inline CNewItem* NoneNewItem() { return &none_object::newItem; }
inline CNenpyou* NoneNenpyou() { return &none_object::nenpyou; }
inline CSenjutsuBattle* NoneSenjutsuBattle() { return &none_object::senjutsuBattle; }
inline CSoubi* NoneSoubi() { return &none_object::soubi; }
inline CMeishou* NoneMeishou() { return &none_object::meishou; }
inline CShougou* NoneShougou() { return &none_object::shougou; }

// The sixteen none objects in their fixed order: province, officer, emperor,
// treasure, force, general title, place, court rank, city, player, game
// record, history entry, new officer, new treasure, chronicle entry, campaign
// battle.
CGameObject* const* GetNoneObjectTable();
constexpr int kNoneObjectCount = 16;

BOOL IsValidShuu(const CShuu* p);
BOOL IsValidBushou(const CBushou* p);
BOOL IsValidKoutei(const CKoutei* p);
BOOL IsValidKunshu(const CKunshu* p);
BOOL IsValidItem(const CItem* p);
BOOL IsValidRank(const CRank* p);
BOOL IsValidSpot(const CSpot* p);
BOOL IsValidShougun(const CShougun* p);
BOOL IsValidToshi(const CToshi* p);
BOOL IsValidPlayer(const CPlayer* p);
BOOL IsValidGameRecord(const CGameRecord* p);
BOOL IsValidSoubi(const CSoubi* p);
BOOL IsValidMeishou(const CMeishou* p);
BOOL IsValidShougou(const CShougou* p);
BOOL IsValidHistory(const CHistory* p);
BOOL IsValidNewBushou(const CNewBushou* p);
BOOL IsValidNewItem(const CNewItem* p);
BOOL IsValidNenpyou(const CNenpyou* p);
BOOL IsValidSenjutsuBattle(const CSenjutsuBattle* p);

// While set, every record of the kinds with their own validity rule counts
// as valid: a load fills records in an order in which references point at
// records not read yet.
void BeginRecordLoad();
void EndRecordLoad();
namespace world_state {
extern bool recordLoading;
}
inline bool IsRecordLoading() { return world_state::recordLoading; }

// A list control's hook that names the rows that cannot be chosen: such a
// row starts marked unavailable (no box, greyed), not checked. A checked
// start would hand the caller rows the player never picked; a caller passes
// this test for the rows he may not take.
using PreselectPredicate = int (*)(const CGameObject*);
PreselectPredicate SetPreselectPredicate(PreselectPredicate predicate);

// A row of a column table, the row index being the column id: caption
// (Big5), width in characters (8-pixel cells) and alignment: 0 left,
// 1 right (numbers), 2 centred (texts).
struct ListColumnDef {
  const char* caption;
  int width;
  int align;
};

// Shared column texts (Big5).
extern const char* const kTextYes;     // ○
extern const char* const kTextNo;      // ╳
extern const char* const kTextDone;    // 完
extern const char* const kTextUndone;  // 未
extern const char* const kTextMale;    // 男
extern const char* const kTextFemale;  // 女
extern const char* const kTextDash1;   // －
extern const char* const kTextDash2;   // －－
extern const char* const kTextDash4;   // －－－－
inline const char* YesNoText(bool b) { return b ? kTextYes : kTextNo; }

// The sort value of a column that shows another entity: (table size - its
// id) for a valid one, so that a descending sort lists the lowest id first;
// -1 for none.
inline int ColumnRefKey(const CGameObject* e, bool valid, int tableSize) {
  return valid ? (tableSize > e->GetId() ? tableSize - e->GetId() : 0) : -1;
}
