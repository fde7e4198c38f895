/*
 * Builds the selection lists and information lists for treasures, forces, new officers, ranks,
 * equipment and cities. The choosers pass a source list, selection limit and title to the shared
 * template, while the information variants ignore that source and gather their own objects in
 * SetTargetObject. There a local list is filled by a filter or collector, sorted where the order
 * matters, and handed to FillList. The force and city lists also depend on the officer whose turn
 * it is, who reaches the sort keys through an argument block.
 */
#include "ui/EntityListDlg.h"

#include "ui/BushouInfoDlg.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// The macros name CListDlgBase as parent because the CEntityListDlg template in between declares
// no run-time class of its own. Creation by run-time class needs the default constructors below.
IMPLEMENT_DYNCREATE(CItemListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CKunshuListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CNewBushouListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CRankListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CSoubiListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CToshiListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CBushouItemListInfoDlg, CItemListDlg)
IMPLEMENT_DYNCREATE(CWarButaiItemListInfoDlg, CBushouItemListInfoDlg)
IMPLEMENT_DYNCREATE(CAllKunshuListInfoDlg, CKunshuListDlg)
IMPLEMENT_DYNCREATE(CAllToshiListInfoDlg, CToshiListDlg)
IMPLEMENT_DYNCREATE(CKunshuSoubiListInfoDlg, CSoubiListDlg)
IMPLEMENT_DYNCREATE(CRankListInfoDlg, CRankListDlg)

CItemListDlg::CItemListDlg(const CGameObjectList* s, int m, CWnd* p) : CEntityListDlg(s, m, TYPE_ITEM, 193, p) {}
// Default form: no source and a selection limit of 0, so the base gets FALSE for multiple
// selection. The information variants derived from this class are built through it too.
CItemListDlg::CItemListDlg() : CEntityListDlg(nullptr, 0, TYPE_ITEM, 192, nullptr) {}
CKunshuListDlg::CKunshuListDlg(const CGameObjectList* s, int m, CWnd* p) : CEntityListDlg(s, m, TYPE_KUNSHU, 195, p) {}
CKunshuListDlg::CKunshuListDlg() : CEntityListDlg(nullptr, 0, TYPE_KUNSHU, 194, nullptr) {}
CNewBushouListDlg::CNewBushouListDlg(const CGameObjectList* s, int m, CWnd* p)
    : CEntityListDlg(s, m, TYPE_BUSHOU, 190, p) {}
CNewBushouListDlg::CNewBushouListDlg() : CEntityListDlg(nullptr, 0, TYPE_BUSHOU, 189, nullptr) {}
CRankListDlg::CRankListDlg(const CGameObjectList* s, int m, CWnd* p) : CEntityListDlg(s, m, TYPE_RANK, 198, p) {}
CRankListDlg::CRankListDlg() : CEntityListDlg(nullptr, 0, TYPE_RANK, 197, nullptr) {}
CSoubiListDlg::CSoubiListDlg(const CGameObjectList* s, int m, CWnd* p) : CEntityListDlg(s, m, TYPE_SOUBI, 200, p) {}
CSoubiListDlg::CSoubiListDlg() : CEntityListDlg(nullptr, 0, TYPE_SOUBI, 199, nullptr) {}
CToshiListDlg::CToshiListDlg(const CGameObjectList* s, int m, CWnd* p) : CEntityListDlg(s, m, TYPE_TOSHI, 202, p) {}
CToshiListDlg::CToshiListDlg() : CEntityListDlg(nullptr, 0, TYPE_TOSHI, 201, nullptr) {}

namespace {

// Null and invalid objects both give 0, so an unowned city can be keyed without touching its
// missing force.
int IndexOr0(const CGameObject* o) { return o && o->IsValid() ? o->GetId() : 0; }

// Unpacks the sort's argument block: ListElement reads the object being keyed, and slot 1 must
// hold the turn officer, as the callers' block arrays set it.
int KeyD(ListArg* block) {
  return ToshiListKeyD(ListElement<CToshi>(block), reinterpret_cast<const CBushou*>(block[1]));
}
int KeyE(ListArg* block) {
  return KunshuListKeyE(ListElement<CKunshu>(block), reinterpret_cast<const CBushou*>(block[1]));
}

}  // namespace

// Packs two ranks into one number, force first and city second. The factor 55 leaves room for city
// parts 0 to 54, so the city part only orders cities within one force. The officer's own city in
// his own force gives 55 * 54 + 54 = 3024, city 10 of his force 2980, and city 10 of force 3 only
// 175.
int ToshiListKeyD(const CToshi* city, const CBushou* turn) {
  const bool turnValid = IsValidBushou(turn);
  const CKunshu* force = city->GetKunshu();
  const CKunshu* his = turnValid ? turn->GetKunshu() : nullptr;
  // An unowned city counts as his when he serves no force.
  const bool hisForce = turnValid && (force == his || (!IsValidKunshu(force) && !IsValidKunshu(his)));
  const int f = hisForce ? 54 : IndexOr0(force);
  // The validity test must come first, since it guards the call through turn.
  const int c = turnValid && city == turn->GetToshi() ? 54 : IndexOr0(city);
  return 55 * f + c;
}

// The officer's own force gets 54 and another force its id, so force 7 gives 7. Without a valid
// officer the order is by id alone.
int KunshuListKeyE(const CKunshu* force, const CBushou* turn) {
  return IsValidBushou(turn) && force == turn->GetKunshu() ? 54 : IndexOr0(force);
}

void CBushouItemListInfoDlg::SetTargetObject(CGameObject* target) {
  CItemList list(10);
  // The type code is checked before the cast; a null target or one of another type leaves the list
  // empty.
  auto* officer = target && target->GetTypeCode() == TYPE_BUSHOU ? static_cast<CBushou*>(target) : nullptr;
  if (officer && IsValidBushou(officer)) officer->CollectItems(list);
  FillList(list, 0, -1);
}

void CWarButaiItemListInfoDlg::SetTargetObject(CGameObject* unit) {
  // The unit is swapped for its officer, who then passes the same type and validity checks as a
  // direct target.
  CBushouItemListInfoDlg::SetTargetObject(GetWarButaiOfficer(unit));
}

void CAllKunshuListInfoDlg::SetTargetObject(CGameObject*) {
  CKunshuList list(10);
  list.SetAllIf0([](ListArg* b) { return IsValidKunshu(ListElement<CKunshu>(b)) ? 1 : 0; }, 0);
  ListArg block[2] = {0, reinterpret_cast<ListArg>(GetListTurnBushou())};
  list.Sort(KeyE, block, 0);
  FillList(list, 0, -1);
}

void CAllToshiListInfoDlg::SetTargetObject(CGameObject*) {
  CToshiList list(10);
  CBushou* turn = GetListTurnBushou();
  // Knowledge is judged from the turn officer, so without a valid one the list stays empty instead
  // of showing every city.
  if (IsValidBushou(turn)) {
    CRelationFilterArg known(turn);
    list.SetAllIf(ToshiKnownTo, known, 0);
    ListArg block[2] = {0, reinterpret_cast<ListArg>(turn)};
    list.Sort(KeyD, block, 0);
  }
  FillList(list, 0, -1);
}

// The list is emptied first, so a null or invalid force returns 0 and leaves no earlier results
// behind. Otherwise the specialties of the force's cities are merged into one mask that the
// equipment filter tests against.
int CollectKunshuSoubi(CKunshu* force, CSoubiList& list) {
  list.RemoveAll();
  if (force && IsValidKunshu(force)) {
    CToshiList cities(10);
    force->GetToshiList(cities);
    // An equipment that needs no specialty passes with any mask.
    list.SetAllIf1(SoubiSpecialtiesIn, static_cast<ListArg>(GetTokusanMask(cities)), 0);
  }
  return list.GetCount();
}

// Works in two passes, friendly cities first and then those of them the turn officer knows, so the
// result can be smaller than the force's real holdings. The caller's list is replaced, not added
// to.
int CollectKunshuToshi(CKunshu* force, CToshiList& list) {
  list.RemoveAll();
  if (!force || !IsValidKunshu(force)) return 0;
  // The force's own cities and its allies', of which the officer whose turn
  // it is knows only some: a stranger's cities are not told for free.
  CToshiList friendly(10);
  CFilterArg3 subject(force);
  friendly.SetAllIf(ToshiIsFriendlyTo, subject, 0);
  CRelationFilterArg known(GetListTurnBushou());
  list.CopyIf(friendly, ToshiKnownTo, known, 0);
  return list.GetCount();
}

void CKunshuSoubiListInfoDlg::SetTargetObject(CGameObject* target) {
  CSoubiList list(10);
  // A target that is not a force is passed on as null, which the collector turns into an empty
  // list.
  CollectKunshuSoubi(target && target->GetTypeCode() == TYPE_KUNSHU ? static_cast<CKunshu*>(target) : nullptr, list);
  FillList(list, 0, -1);
}

void CRankListInfoDlg::SetTargetObject(CGameObject*) {
  CRankList list(10);
  list.SetValidRanks0(nullptr, 0);
  // The key depends on the rank alone, so no argument block is needed here, unlike the force and
  // city sorts.
  list.Sort0(RankIdKey, 1);
  FillList(list, 0, -1);
}
