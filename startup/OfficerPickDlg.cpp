/*
 * Provides the menus, officer lists and yes/no question of a quick start behind the
 * CQuickStartDialogs interface. Callers deal in plain officer ids: PickFromList looks them up in
 * the game data for the dialogs and turns the chosen officers back into ids. The single-officer
 * list asks its question through the same interface, by way of StartupServices.
 */
#include "startup/OfficerPickDlg.h"

#include "app/Task.h"
#include "startup/StartupServices.h"
#include "ui/GameMessageBox.h"
#include "ui/SelectDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

BOOL CStartupOfficerPickDlg::OnInitDialog() {
  m_list.SetCustomTab(kColumns, 9, "");
  return CBushouListDlg::OnInitDialog();
}

void CStartupOfficerPickDlg::OnOK() {
  CBushouList chosen;
  CGameListCtrl* ctrl = GetListCtrl();
  // Without a window there are no check marks to read; the list then stays empty and the count
  // test below ends the call.
  if (ctrl && ctrl->m_hWnd) ctrl->GetCheckedObjects(chosen);
  if (chosen.GetCount() != 1) return;
  auto* officer = dynamic_cast<CBushou*>(chosen.GetHead());
  if (!IsValidBushou(officer)) return;
  CString question;
  question.Format("%s可以嗎？", officer->GetName());
  // Yes takes him; No keeps the list open.
  if (StartupServices().quickStart->Confirm(question)) CBushouListDlg::OnOK();
}

namespace {
int SelectEntry(const char* caption, const char* const* entries, int count) {
  CSelectDlg dialog(entries, count, caption, 4313, 3356, nullptr, GetMainFrameWnd());
  return static_cast<int>(dialog.DoModal());
}

// Returns false and leaves picked and pickedCount untouched if there is no game data or the player
// cancels.
bool PickFromList(const char* caption, const int* ids, int count, int max, int* picked, int* pickedCount) {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  CBushouList officers;
  for (int i = 0; i < count; ++i) officers.AddTail(data->GetBushou(ids[i]));
  CBushouList chosen(8);
  if (max <= 1) {
    // One officer: the start-up's own list, which asks before taking him.
    CStartupOfficerPickDlg dialog(&officers, 1, GetMainFrameWnd());
    dialog.SetCaption(caption, TRUE);
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetSelection(chosen);
  } else {
    // Several: the plain officer list.
    CBushouListDlg dialog(&officers, max, GetMainFrameWnd());
    dialog.SetCaption(caption, TRUE);
    if (dialog.DoModal() != IDOK) return false;
    dialog.GetSelection(chosen);
  }
  *pickedCount = 0;
  // The caller's array needs room for max ids. The loop stops there even if more officers were
  // chosen, and null entries are passed over without using up a slot.
  for (int i = 0; i < chosen.GetCount() && *pickedCount < max; ++i)
    if (CGameObject* o = chosen.GetAt(i)) picked[(*pickedCount)++] = o->GetId();
  return true;
}
}  // namespace

CQuickStartDialogs& GameQuickStartDialogs() {
  class CDialogs final : public CQuickStartDialogs {
   public:
    int Select(const char* caption, const char* const* entries, int count) override {
      return SelectEntry(caption, entries, count);
    }
    bool PickOfficers(const char* caption, const int* ids, int count, int max, int* picked, int* pickedCount) override {
      return PickFromList(caption, ids, count, max, picked, pickedCount);
    }
    bool Confirm(const char* text) override { return ShowGameMessageBox(text, MB_YESNO, 0) == IDYES; }
  };
  static CDialogs dialogs;
  return dialogs;
}
