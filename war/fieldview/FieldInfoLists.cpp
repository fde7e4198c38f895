/*
 * Gathers rows from the running war for two list windows. In both, SetTargetObject ignores the
 * object it is given and rebuilds the whole list: the static Refill empties a local list, picks
 * and sorts the war's records, and FillList shows the result. Nothing is kept between calls, so
 * with no war the list handed on is empty.
 */
#include "war/fieldview/FieldInfoLists.h"

#include <algorithm>
#include <vector>

#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/field/YasenTurnProcess.h"

IMPLEMENT_DYNCREATE(CWarButaiListInfoDlg, CWarButaiListDlg)
IMPLEMENT_DYNCREATE(CWarSakuryakuListInfoDlg, CWarSakuryakuListDlg)

namespace {

// Larger keys come first. Army kind 0 with role 0 gives 21 and with role 2 gives 19, while kind 1
// with role 0 gives 18; army kinds stay apart only while roles lie in 0 to 2.
int OrderKey(const CWarButai* u) { return 21 - 3 * u->GetArmyKind() - u->GetRole(); }

}  // namespace

CWarButaiListInfoDlg::CWarButaiListInfoDlg() : CWarButaiListDlg() {}

int CWarButaiListInfoDlg::Refill(CWarButaiList& list) {
  list.RemoveAll();
  // Without a war there is nothing to list. The list is refreshed once
  // more after its war has ended (the war's focus is reset after the war
  // is gone): a manager made here would be a blank war outliving its own.
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  std::vector<CWarButai*> units;
  const bool attackers = war->HasPlayerAttackerUnit(true);
  const bool defenders = war->HasPlayerDefenderUnit(true);
  // Operations outranks the field, and the field outranks the siege, so one rule at most applies
  // when several flags are set. With none set the list stays empty.
  const bool operations = war->TestFlag(kWarOperations);
  const bool field = !operations && war->TestFlag(kWarFieldShown);
  const bool siege = !operations && !field && war->TestFlag(kWarSiegeShown);
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    bool take = false;
    // Operations asks only for an officer, not for an active unit. The siege rule below lists
    // active units of both sides, whoever plays them.
    if (operations)
      take = u->HasBushou() && ((attackers && u->IsAttacker()) || (defenders && u->IsDefender()));
    else if (field)
      take = u->IsActive() && ((attackers && u->IsAttacker()) || (defenders && u->IsDefender()));
    else if (siege)
      take = u->IsActive();
    if (take) units.push_back(u);
  }
  // Units with equal keys keep their slot order.
  std::stable_sort(units.begin(), units.end(),
                   [](const CWarButai* a, const CWarButai* b) { return OrderKey(a) > OrderKey(b); });
  for (CWarButai* u : units) list.AddTail(u);
  return list.GetCount();
}

void CWarButaiListInfoDlg::SetTargetObject(CGameObject*) {
  CWarButaiList list(50);
  Refill(list);
  FillList(list, 0, -1);
}

void CWarButaiListInfoDlg::OnListClick() {
  CWarButaiList chosen(50);
  // Several rows may be checked, but only the first one is opened.
  if (m_list.m_hWnd && m_list.GetCheckedObjects(chosen) > 0)
    RequestListInfo(TYPE_WARBUTAI, chosen.GetHead(), "CWarButaiInfoDlg");
}

CWarSakuryakuListInfoDlg::CWarSakuryakuListInfoDlg() : CWarSakuryakuListDlg() {}

int CWarSakuryakuListInfoDlg::Refill(CWarSakuryakuList& list) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  ListPredicate filter = nullptr;
  if (war->HasPlayerAttackerUnit(true))
    filter = &IsAttackerFirstOfKind;
  else if (war->HasPlayerDefenderUnit(true))
    filter = &IsDefenderFirstOfKind;
  if (!filter) return 0;
  std::vector<CWarSakuryaku*> records;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    CWarSakuryaku* r = war->GetSakuryaku(i);
    // The filters are list predicates that read an argument block, so the record's pointer travels
    // as its first entry.
    ListArg block[1] = {reinterpret_cast<ListArg>(r)};
    if (filter(block)) records.push_back(r);
  }
  std::stable_sort(records.begin(), records.end(),
                   [](const CWarSakuryaku* a, const CWarSakuryaku* b) { return a->GetKind() < b->GetKind(); });
  for (CWarSakuryaku* r : records) list.AddTail(r);
  return list.GetCount();
}

void CWarSakuryakuListInfoDlg::SetTargetObject(CGameObject*) {
  CWarSakuryakuList list(60);
  Refill(list);
  FillList(list, 0, -1);
}

void RegisterFieldInfoLists() {
  // Naming the runtime classes here makes a call to this function refer to both.
  static CRuntimeClass* const kClasses[] = {RUNTIME_CLASS(CWarButaiListInfoDlg),
                                            RUNTIME_CLASS(CWarSakuryakuListInfoDlg)};
  (void)kClasses;
}
