/*
 * Turns a picked menu command into an action in two steps. Check tests the city and gathers the
 * officers, cities, titles or items the command can work on, keeping them in members, or records a
 * reason id when there are none. MakeAction then opens the dialog over those same members, so it
 * relies on a Check that succeeded before it. CAppointCommand holds the shared path and its
 * subclasses supply CollectTargets and MakeAppointAction, while CBosshuuCommand follows the same
 * steps over items instead of officers. A null action means that the dialog was not confirmed or
 * left nothing usable chosen.
 */
#include "commands/player/AppointCommands.h"

#include "commands/actions/AppointActions.h"
#include "commands/player/AppointCommandDlg.h"
#include "commands/player/CouncilDlg.h"
#include "mainmap/PlayerStrategy.h"
#include "platform/mfc/WinApp.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Toshi.h"

namespace {

// Gives each command class a plain function with one common signature, because the table in
// AppointCommands needs function pointers and a constructor has no address.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

CWnd* MainFrame() { return AfxGetMainWnd(); }

// The validity tests come first so that GetKunshu and IsOwnedBy are reached only with a valid
// officer and city.
bool IsExecCityOwn(CBushou* officer, CToshi* city) {
  return IsValidBushou(officer) && IsValidToshi(city) && city->IsOwnedBy(officer->GetKunshu());
}

}  // namespace

// ---- the base ----

void CAppointCommand::CollectForceBushou(CBushouList& list, ListPredicate rule) {
  // No city: the rules that look at one take every officer's own.
  CRegionFilterArg arg(GetBushou(), NoneToshi());
  list.SetKunshuBushou(GetBushou()->GetKunshu(), rule, rule ? arg.Block() : nullptr, 0);
}

// Gathers the force's cities first and then filters the officers found through them. The list is
// emptied before the force is tested, so an officer without a force yields an empty list and 0,
// not the previous contents.
int CAppointCommand::CollectCityBushou(CBushouList& list, ListPredicate rule) {
  list.RemoveAll();
  CKunshu* force = GetBushou()->GetKunshu();
  if (!IsValidKunshu(force)) return 0;
  CToshiList cities(10);
  force->GetToshiList(cities);
  CRegionFilterArg arg(GetBushou());
  return list.SetToshiListBushou(cities, rule, arg.Block(), 0);
}

// A refusal by the base check returns before 4062 is set, so that id stands only for a city the
// officer's force does not own.
bool CAppointCommand::CheckOwnCity(int arg) {
  if (!CPlayerCommand::Check(arg)) return false;
  if (!IsExecCityOwn(GetBushou(), GetExecToshi())) {
    SetReasonId(4062);
    return false;
  }
  return true;
}

// The -1 is a placeholder: each CollectTargets here sets a reason whenever it leaves the list
// empty. On success m_targets stays filled for MakeAction and for subclass checks that read
// GetTargets.
bool CAppointCommand::Check(int arg) {
  if (!CheckOwnCity(arg)) return false;
  int reason = -1;
  CollectTargets(m_targets, reason);
  if (m_targets.IsEmpty()) {
    SetReasonId(reason);
    return false;
  }
  return true;
}

int CAppointCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4007;
  CollectForceBushou(list, nullptr);
  return list.GetCount();
}

// Each class in the chain formats the ids it knows and hands the others to its parent, so a new
// reason id has to be added in the class that raises it or in one of its ancestors.
void CAppointCommand::GetReasonText(int id, CString& text) {
  if (id == 4006 || id == 4007 || id == 4062)
    text = FormatWorldMessage(id);
  else
    CPlayerCommand::GetReasonText(id, text);
}

// The dialog step works on a copy, so whatever MakeAppointAction does to its list leaves the
// checked m_targets as they were.
CTask* CAppointCommand::MakeAction() {
  CBushouList targets(50);
  targets.Assign(m_targets);
  return MakeAppointAction(targets);
}

// ---- 俸祿 ----

int CHourokuCommand::CollectTargets(CBushouList& list, int& reason) {
  // Filters in two stages to tell two refusals apart. With the acting officer removed, an empty
  // list means there is nobody else (4007). If, say, four others remain and none passes
  // IsStipendTarget, the reason is 4010.
  CollectForceBushou(list, nullptr);
  list.Remove(GetBushou());
  if (list.IsEmpty()) {
    reason = 4007;
    return 0;
  }
  reason = 4010;
  // The list is both source and destination of the filter, so the candidates are read from a
  // separate copy.
  CBushouList all(50);
  all.Assign(list);
  CRegionFilterArg arg(GetBushou());
  return list.CopyIf(all, IsStipendTarget, arg.Block(), 0);
}

void CHourokuCommand::GetReasonText(int id, CString& text) {
  if (id == 4010)
    text = FormatWorldMessage(id);
  else
    CAppointCommand::GetReasonText(id, text);
}

CTask* CHourokuCommand::MakeAppointAction(CBushouList& targets) {
  CHourokuCommandDlg dlg(GetBushou(), targets, MainFrame());
  // The dialog's Execute stays off while nobody is chosen; an action over
  // nobody would only spend the command, so none is built for it.
  if (RunAppointDialog(dlg) != 1 || dlg.GetChosen().IsEmpty()) return nullptr;
  return new CHourokuAction(this, GetBushou(), dlg.GetChosen());
}

// ---- 軍師 ----

int CGunshiCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4007;
  CollectForceBushou(list, IsGunshiCandidate);
  return list.GetCount();
}

CTask* CGunshiCommand::MakeAppointAction(CBushouList& targets) {
  CGunshiCommandDlg dlg(GetBushou(), targets, MainFrame());
  // Confirming is not enough: without a valid candidate there would be nobody for the action to
  // appoint.
  if (RunAppointDialog(dlg) != 1 || !IsValidBushou(dlg.GetCandidate())) return nullptr;
  return new CGunshiAction(this, GetBushou(), dlg.GetCandidate());
}

// ---- 太守 ----

int CTaishuCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4007;
  CollectForceBushou(list, IsTaishuCandidate);
  return list.GetCount();
}

// Keeps a city when it passes IsTaishuCity and at least one collected target could govern it. It
// reads GetTargets, so the targets must have been collected before this runs.
int CTaishuCommand::CollectCities(CToshiList& list) {
  list.RemoveAll();
  CGameData* data = Data();
  if (!data) return 0;
  CBushou* officer = GetBushou();
  for (int i = 0; i < kToshiCount; ++i) {
    CToshi* city = data->GetToshi(i);
    CRegionFilterArg arg(officer);
    // The filter rule takes its subject from the element slot of the argument block, so the city
    // is placed there by hand for this single call.
    arg.element = reinterpret_cast<ListArg>(city);
    if (!IsTaishuCity(arg.Block())) continue;
    for (CGameObject* o : GetTargets())
      if (IsTaishuCandidateFor(static_cast<CBushou*>(o), officer, city)) {
        list.AddTail(city);
        // One suitable officer is enough. Stopping here also keeps the city from being listed
        // again: three suitable officers still give one entry.
        break;
      }
  }
  return list.GetCount();
}

// The base check runs first because CollectCities goes through the targets it stores. Having
// candidates but no city for any of them is refused with the same 4007 as having no candidates.
bool CTaishuCommand::Check(int arg) {
  if (!CAppointCommand::Check(arg)) return false;
  if (CollectCities(m_cities) > 0) return true;
  SetReasonId(4007);
  return false;
}

CTask* CTaishuCommand::MakeAppointAction(CBushouList& targets) {
  CTaishuCommandDlg dlg(GetBushou(), targets, m_cities, MainFrame());
  if (RunAppointDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  return new CTaishuAction(this, GetBushou(), dlg.GetCandidate(), dlg.GetCity());
}

// ---- 解雇 ----

int CKaikoCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4006;
  CollectForceBushou(list, IsDismissable);
  return list.GetCount();
}

CTask* CKaikoCommand::MakeAppointAction(CBushouList& targets) {
  CKaikoCommandDlg dlg(GetBushou(), targets, MainFrame());
  // As for stipends: nobody chosen builds no action.
  if (RunAppointDialog(dlg) != 1 || dlg.GetChosen().IsEmpty()) return nullptr;
  return new CKaikoAction(this, GetBushou(), dlg.GetChosen());
}

// ---- 將軍 ----

int CShougunCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4017;
  CollectForceBushou(list, IsShougunTarget);
  return list.GetCount();
}

bool CShougunCommand::Check(int arg) {
  // Without a force there is nobody to collect: that is the reason to give.
  CBushou* officer = GetBushou();
  if (IsValidBushou(officer) && !IsValidKunshu(officer->GetKunshu())) {
    if (!CheckOwnCity(arg)) return false;
    SetReasonText("※沒有所屬。");
    return false;
  }
  // Past this point the officer and his force are both valid: an invalid officer fails the city
  // check, and a missing force was turned away above.
  if (!CAppointCommand::Check(arg)) return false;
  CKunshu* force = officer->GetKunshu();
  CRank* rank = force->GetRank();
  // The tests run left to right, so the free titles are collected only for a force with a real
  // rank. The call also fills m_titles, which the dialog later offers.
  if (!IsValidRank(rank) || rank->GetId() == kNoRankId || m_titles.SetFreeShougun(force, 0, 0) == 0) {
    SetReasonId(4016);
    return false;
  }
  return true;
}

void CShougunCommand::GetReasonText(int id, CString& text) {
  if (id == 4016 || id == 4017)
    text = FormatWorldMessage(id);
  else
    CAppointCommand::GetReasonText(id, text);
}

CTask* CShougunCommand::MakeAppointAction(CBushouList& targets) {
  CShougunCommandDlg dlg(GetBushou(), targets, m_titles, MainFrame());
  if (RunAppointDialog(dlg) != 1 || dlg.GetResult().IsEmpty()) return nullptr;
  return new CShougunAction(this, GetBushou(), dlg.GetResult());
}

// ---- 評定 ----

int CHyoujouCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4010;
  return CollectCityBushou(list, IsCityHead);
}

CTask* CHyoujouCommand::MakeAppointAction(CBushouList& heads) {
  // The heads come from Check, but the cities to discuss are gathered here: each valid city the
  // force does not own. Without game data the loop does not run and the dialog gets an empty city
  // list.
  CToshiList targets(10);
  CGameData* data = Data();
  CKunshu* force = GetBushou()->GetKunshu();
  for (int i = 0; data && i < kToshiCount; ++i) {
    CToshi* city = data->GetToshi(i);
    if (IsValidToshi(city) && !city->IsOwnedBy(force)) targets.AddTail(city);
  }
  CHyoujouCommandDlg dlg(GetBushou(), heads, targets, MainFrame());
  if (RunAppointDialog(dlg) != 1 || dlg.GetResult().IsEmpty()) return nullptr;
  return new CHyoujouAction(this, GetBushou(), dlg.GetResult());
}

// ---- 授與 ----

int CJuyoCommand::CollectTargets(CBushouList& list, int& reason) {
  reason = 4014;
  return CollectCityBushou(list, IsShougunTarget);
}

// Two separate shortages are told apart: no officer to receive anything gives 4014 through the
// base check, and no treasure to hand over gives 4013.
bool CJuyoCommand::Check(int arg) {
  if (!CAppointCommand::Check(arg)) return false;
  // The command is checked when picked and again when it starts; the
  // treasures are collected afresh, not appended to the last check's.
  m_items.RemoveAll();
  if (GetBushou()->CollectItems(m_items) > 0) return true;
  SetReasonId(4013);
  return false;
}

void CJuyoCommand::GetReasonText(int id, CString& text) {
  if (id == 4013 || id == 4014 || id == 33023)
    text = FormatWorldMessage(id);
  else
    CAppointCommand::GetReasonText(id, text);
}

CTask* CJuyoCommand::MakeAppointAction(CBushouList& targets) {
  CJuyoCommandDlg dlg(GetBushou(), targets, m_items, MainFrame());
  if (RunAppointDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  return new CJuyoAction(this, GetBushou(), dlg.GetReceiver(), dlg.GetItem());
}

// ---- 沒收 ----

int CBosshuuCommand::CollectItems(CItemList& list) {
  // Looks through the items rather than the officers, with the acting officer passed to the rule
  // as its context.
  CRegionFilterArg arg(GetBushou());
  list.SetAllIf(IsConfiscatableItem, arg.Block(), 0);
  return list.GetCount();
}

// Repeats the own-city test of CheckOwnCity because this class derives directly from
// CPlayerCommand. The items found stay in m_items for MakeAction.
bool CBosshuuCommand::Check(int arg) {
  if (!CPlayerCommand::Check(arg)) return false;
  if (!IsExecCityOwn(GetBushou(), GetExecToshi())) {
    SetReasonId(4062);
    return false;
  }
  if (CollectItems(m_items) > 0) return true;
  SetReasonId(4015);
  return false;
}

void CBosshuuCommand::GetReasonText(int id, CString& text) {
  if (id == 4015 || id == 4062)
    text = FormatWorldMessage(id);
  else
    CPlayerCommand::GetReasonText(id, text);
}

CTask* CBosshuuCommand::MakeAction() {
  CBosshuuCommandDlg dlg(GetBushou(), m_items, MainFrame());
  if (RunAppointDialog(dlg) != 1 || !IsValidItem(dlg.GetItem())) return nullptr;
  // The holder goes along with the item, so the action knows whom it is taken from.
  return new CBosshuuAction(this, GetBushou(), dlg.GetHolder(), dlg.GetItem());
}

// The table must stay static: the returned span only points at it and would dangle if the array
// were an ordinary local.
std::span<const PlayerCommandEntry> AppointCommands() {
  static constexpr PlayerCommandEntry kCommands[] = {
      {33581, &Make<CHourokuCommand>}, {33582, &Make<CGunshiCommand>},  {33583, &Make<CTaishuCommand>},
      {33584, &Make<CKaikoCommand>},   {33585, &Make<CShougunCommand>}, {33586, &Make<CHyoujouCommand>},
      {33587, &Make<CJuyoCommand>},    {33588, &Make<CBosshuuCommand>},
  };
  return kCommands;
}
