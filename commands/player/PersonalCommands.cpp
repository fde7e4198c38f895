/*
 * Decides whether an officer may carry out a personal command, asks for the details in a dialog
 * and builds the matching action. A Check runs the base test first and stores a reason when it
 * refuses; GetReasonText words the command's own ids and passes the rest to the base. MakeAction
 * returns null when the dialog is not confirmed or holds no usable choice. The recommendation and
 * treasure commands gather a list in Check that MakeAction then offers, so Check has to run first.
 */
#include "commands/player/PersonalCommands.h"

#include "commands/actions/PropertyActions.h"
#include "commands/actions/SeekActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/player/ItemTradeDlg.h"
#include "commands/player/PersonalDialogs.h"
#include "mainmap/PlayerStrategy.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Toshi.h"

namespace {

// Gives the different constructors one common function signature, so that the command table can
// hold them as plain pointers.
template <class T>
CTask* Make(CTask* strategy, CBushou* officer, CToshi* city) {
  return new T(strategy, officer, city);
}

// Words the ids that need no arguments. On false the text is untouched and the caller turns to its
// base class.
bool PlainReason(int id, std::initializer_list<int> ids, CString& text) {
  for (int i : ids)
    if (i == id) {
      text = FormatWorldMessage(id);
      return true;
    }
  return false;
}

// Returns false so that a Check can record its reason and refuse in one statement.
bool Fail(CTask& task, int reason) {
  task.SetReasonId(reason);
  return false;
}

}  // namespace

// ---- 捐贈 and 領出 ----

bool CEnzouCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // He needs at least 11 gold, so the dialog's smallest donation of 10 still leaves him 1.
  if (GetBushou()->GetGold() <= 10) return Fail(*this, 4025);
  if (GetExecToshi()->GetGold() >= kGoldCap) return Fail(*this, 4029);
  return true;
}

void CEnzouCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4025, 4029}, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CEnzouCommand::MakeAction() {
  CEnzouDlg dlg(GetBushou(), nullptr);
  if (RunPersonalDialog(dlg) != 1 || dlg.GetAmount() <= 0) return nullptr;
  return new CEnzouAction(this, GetBushou(), dlg.GetAmount());
}

bool CRyoushutsuCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // The reverse of the donation's tests: here the officer needs room below the cap and the city
  // needs gold to give.
  if (GetBushou()->GetGold() >= kGoldCap) return Fail(*this, 4033);
  if (GetExecToshi()->GetGold() <= 0) return Fail(*this, 4024);
  return true;
}

void CRyoushutsuCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4033, 4024}, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CRyoushutsuCommand::MakeAction() {
  CRyoushutsuDlg dlg(GetBushou(), nullptr);
  if (RunPersonalDialog(dlg) != 1 || dlg.GetAmount() <= 0) return nullptr;
  return new CRyoushutsuAction(this, GetBushou(), dlg.GetAmount());
}

// ---- 鍛鍊 ----

bool CTanrenCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  CBushou* b = GetBushou();
  // A sum below 400 means at least one ability is under 100: 100 + 100 + 100 + 99 = 399 passes,
  // four times 100 is refused.
  if (b->GetBaseWar() + b->GetBaseIntelligence() + b->GetBasePolitics() + b->GetBaseCharisma() < 400) return true;
  SetReasonText("沒有鍛鍊的能力。");
  return false;
}

CTask* CTanrenCommand::MakeAction() {
  CTanrenDlg dlg(GetBushou(), nullptr);
  // Only the ability is required here; the teacher passed on can still be the none officer.
  if (RunPersonalDialog(dlg) != 1 || dlg.GetAbility() < 0) return nullptr;
  return new CTanrenAction(this, GetBushou(), dlg.GetTeacher(), dlg.GetAbility());
}

// ---- 探訪 and 推薦 ----

CTask* CTanbouCommand::MakeAction() {
  CToshiList cities(50);
  cities.SetAll();
  CTanbouDlg dlg(GetBushou(), cities, nullptr);
  if (RunPersonalDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  return new CTanbouAction(this, GetBushou(), dlg.GetCity());
}

bool CSuisenCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  // Rebuilt at each check, so officers who no longer qualify are dropped before the dialog offers
  // them.
  m_candidates.RemoveAll();
  if (CGameData* d = Data())
    for (int i = 0; i < kBushouCount; ++i)
      if (IsRecommendable(GetBushou(), d->GetBushou(i))) m_candidates.AddTail(d->GetBushou(i));
  return m_candidates.IsEmpty() ? Fail(*this, 4006) : true;
}

void CSuisenCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4006}, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CSuisenCommand::MakeAction() {
  CSuisenDlg dlg(GetBushou(), m_candidates, nullptr);
  if (RunPersonalDialog(dlg) != 1 || !dlg.CanExecute()) return nullptr;
  // The confirmed choice is offered first next time, in this game or another.
  RememberRecommendation(dlg.GetChosen());
  return new CSuisenAction(this, GetBushou(), dlg.GetChosen());
}

// ---- 買 and 賣 ----

int CollectOfferedItems(CItemList& list) {
  list.RemoveAll();
  CGameData* d = CCommandTreeProcess::Data();
  // Without game data the loop does not start, and the result is an empty list with count 0.
  for (int i = 0; d && i < kItemCount; ++i) {
    CItem* it = d->GetItem(i);
    if (IsValidItem(it) && it->IsOnSale() && !IsValidBushou(it->GetHolder())) list.AddTail(it);
  }
  return list.GetCount();
}

bool CBuyItemCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  if (!GetBushou()->GetToshi()->HasMerchant()) return Fail(*this, 4034);
  // The list keeps treasures he cannot pay for; one affordable treasure is enough to pass the
  // check.
  CollectOfferedItems(m_items);
  for (int i = 0; i < m_items.GetCount(); ++i)
    if (IsItemAffordable(m_items.GetAt(i), GetBushou())) return true;
  return Fail(*this, 4031);
}

void CBuyItemCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4031, 4034}, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CBuyItemCommand::MakeAction() {
  CBuyItemDlg dlg(GetBushou(), m_items, nullptr);
  if (RunPersonalDialog(dlg) != 1 || !IsValidItem(dlg.GetChosen())) return nullptr;
  return new CBuyItemAction(this, GetBushou(), dlg.GetChosen());
}

bool CSellItemCommand::Check(int arg) {
  if (!CPersonalCommand::Check(arg)) return false;
  CBushou* b = GetBushou();
  // The tests run from merchant to gold to treasures, and the first that fails supplies the
  // reason.
  if (!b->GetToshi()->HasMerchant()) return Fail(*this, 4034);
  if (b->GetGold() >= kGoldCap) return Fail(*this, 4033);
  m_items.RemoveAll();
  b->CollectItems(m_items);
  return m_items.IsEmpty() ? Fail(*this, 4032) : true;
}

void CSellItemCommand::GetReasonText(int id, CString& text) {
  if (!PlainReason(id, {4032, 4033, 4034}, text)) CPersonalCommand::GetReasonText(id, text);
}

CTask* CSellItemCommand::MakeAction() {
  CSellItemDlg dlg(GetBushou(), m_items, nullptr);
  if (RunPersonalDialog(dlg) != 1 || !IsValidItem(dlg.GetChosen())) return nullptr;
  return new CSellItemAction(this, GetBushou(), dlg.GetChosen());
}

std::span<const PlayerCommandEntry> PersonalCommands() {
  // Static storage keeps the table alive after the return, since the span only points into it.
  static constexpr PlayerCommandEntry kCommands[] = {
      {33701, &Make<CSellItemCommand>},   {33702, &Make<CBuyItemCommand>}, {33703, &Make<CEnzouCommand>},
      {33704, &Make<CRyoushutsuCommand>}, {33741, &Make<CTanrenCommand>},  {33743, &Make<CTanbouCommand>},
      {33744, &Make<CSuisenCommand>},
  };
  return kCommands;
}
