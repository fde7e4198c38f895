/*
 * Lists officers in a dialog: either a given set to choose from, or the officers the turn officer
 * knows, drawn from all of them, one force or one city. Each information window gathers its
 * officers, KnownAndSorted filters and orders them for the turn officer, and FillList shows the
 * result. The order comes from one integer key per officer, in which the BushouListKey functions
 * pack the parts that PlaceOf works out.
 */
#include "ui/BushouListDlg.h"

#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CBushouListDlg, CListDlgBase)
IMPLEMENT_DYNCREATE(CAllBushouListInfoDlg, CBushouListDlg)
IMPLEMENT_DYNCREATE(CKunshuBushouListInfoDlg, CBushouListDlg)
IMPLEMENT_DYNCREATE(CToshiBushouListInfoDlg, CBushouListDlg)

namespace {

constexpr int kChooserTitle = 190;
constexpr int kInfoTitle = 189;

int IndexOr0(const CGameObject* o) { return o && o->IsValid() ? o->GetId() : 0; }

// F, C, S and I of the officer information lists.
struct OfficerPlace {
  int f, c, s, i;
};
// 54 is the largest value a base-55 place can hold, so the turn officer's own force and city rank
// first. He gets i = 0, which puts him ahead of others with the same place and status.
OfficerPlace PlaceOf(const CBushou* b, const CBushou* turn) {
  const bool turnValid = IsValidBushou(turn);
  const CKunshu* force = b->GetKunshu();
  const CToshi* city = b->GetToshi();
  OfficerPlace p;
  p.f = turnValid && force == turn->GetKunshu() ? 54 : IndexOr0(force);
  p.c = turnValid && city == turn->GetToshi() ? 54 : IndexOr0(city);
  p.s = b->GetStatus();
  p.i = b == turn ? 0 : b->GetId();
  return p;
}

// KnownAndSorted puts the turn officer in slot 1 of the block, and the key wrappers read him back
// from there.
int KeyA(ListArg* block) {
  return BushouListKeyA(ListElement<CBushou>(block), reinterpret_cast<const CBushou*>(block[1]));
}
int KeyB(ListArg* block) {
  return BushouListKeyB(ListElement<CBushou>(block), reinterpret_cast<const CBushou*>(block[1]));
}
int KeyC(ListArg* block) {
  return BushouListKeyC(ListElement<CBushou>(block), reinterpret_cast<const CBushou*>(block[1]));
}

// Keeps the officers the turn officer knows and sorts them by a key.
void KnownAndSorted(CBushouList& list, const CBushouList& from, ListKey key) {
  // Without a valid turn officer nobody is known and the list stays as the caller passed it, which
  // is empty.
  CBushou* turn = GetListTurnBushou();
  if (!IsValidBushou(turn)) return;
  CRelationFilterArg known(turn);
  list.CopyIf(from, BushouKnownTo, known, 0);
  ListArg block[2] = {0, reinterpret_cast<ListArg>(turn)};
  list.Sort(key, block, 0);
}

}  // namespace

// For the turn officer himself at status 0 the key is 621 * (8 * (55 * 54 + 54) + 8) + 620 =
// 15028820, which fits an int.
int BushouListKeyA(const CBushou* b, const CBushou* turn) {
  const OfficerPlace p = PlaceOf(b, turn);
  return 621 * (8 * (55 * p.f + p.c) + 8 - p.s) + 620 - p.i;
}
// The members share a force, so it is left out: c 3, status 1 and id 10 give 621 * 31 + 610 =
// 19861.
int BushouListKeyB(const CBushou* b, const CBushou* turn) {
  const OfficerPlace p = PlaceOf(b, turn);
  return 621 * (8 * p.c + 8 - p.s) + 620 - p.i;
}
int BushouListKeyC(const CBushou* b, const CBushou* turn) {
  const OfficerPlace p = PlaceOf(b, turn);
  return 621 * (8 - p.s) + 620 - p.i;
}

CBushouListDlg::CBushouListDlg(const CGameObjectList* source, int maxSelection, CWnd* parent)
    : CListDlgBase(source, maxSelection, TYPE_BUSHOU, kFrameImage, kChooserTitle, maxSelection > 1, parent) {}

CBushouListDlg::CBushouListDlg() : CListDlgBase(nullptr, 0, TYPE_BUSHOU, kFrameImage, kInfoTitle, FALSE, nullptr) {}

void CBushouListDlg::OpenClickedInfo() {
  CBushouList chosen(10);
  if (m_list.m_hWnd && m_list.GetCheckedObjects(chosen) > 0)
    RequestListInfo(TYPE_BUSHOU, chosen.GetHead(), "CBushouInfoDlg");
}

void CAllBushouListInfoDlg::SetTargetObject(CGameObject*) {
  CBushouList all(10), list(10);
  all.SetAll();
  KnownAndSorted(list, all, KeyA);
  FillList(list, 0, -1);
}

// The list is emptied even when the force is null or invalid, so the result is then 0.
int CollectKunshuBushou(CKunshu* force, CBushouList& list) {
  list.RemoveAll();
  if (force && IsValidKunshu(force)) {
    CBushouList members(10);
    members.SetKunshuBushou(force, nullptr, nullptr, 0);
    KnownAndSorted(list, members, KeyB);
  }
  return list.GetCount();
}

int CollectToshiBushou(CToshi* city, CBushouList& list) {
  list.RemoveAll();
  if (city && IsValidToshi(city)) {
    CToshiList one(1);
    one.AddTail(city);
    CBushouList present(10);
    present.SetToshiListBushou0(one, BushouIsActive, 0);
    KnownAndSorted(list, present, KeyC);
  }
  return list.GetCount();
}

void CKunshuBushouListInfoDlg::SetTargetObject(CGameObject* target) {
  CBushouList list(10);
  CollectKunshuBushou(target && target->GetTypeCode() == TYPE_KUNSHU ? static_cast<CKunshu*>(target) : nullptr, list);
  FillList(list, 0, -1);
}

void CToshiBushouListInfoDlg::SetTargetObject(CGameObject* target) {
  CBushouList list(10);
  CollectToshiBushou(target && target->GetTypeCode() == TYPE_TOSHI ? static_cast<CToshi*>(target) : nullptr, list);
  FillList(list, 0, -1);
}
