/*
 * Puts the editors' questions to the player through modal windows and hands back plain results.
 * Message boxes become bools, while the choosers run a dialog and copy its result out only after
 * IDOK, so cancelling leaves the caller's variables as they were.
 */
#include "editor/EditorQuestions.h"

#include "editor/EditSubDlgs.h"
#include "editor/NewItemDlgs.h"
#include "engine/MessageManager.h"
#include "startup/ItemOwnerListDlg.h"
#include "startup/StartupServices.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"

namespace {

using newitem::IsHolderCandidate;

// Answers -1 alike for no game data, a cancelled list and a selection that fails the candidate
// test.
int ChooseHolderInList() {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return -1;
  CBushouList candidates(10);
  // The scan stops at id 619, so officers from 620 up are not offered.
  for (int id = 0; id < 620; ++id)
    if (CBushou* b = data->GetBushou(id); IsHolderCandidate(b)) candidates.AddTail(b);
  CStartupItemShoyuuBushouListDlg dlg(&candidates, 1, nullptr);
  dlg.SetCaption(GetMessageText(42044, 0), FALSE);
  if (dlg.DoModal() != IDOK) return -1;
  auto* chosen = dynamic_cast<CBushou*>(dlg.GetSelectedObject());
  // The test that filled the list runs again on the selection before its id is read.
  return IsHolderCandidate(chosen) ? chosen->GetId() : -1;
}

}  // namespace

CEditorQuestions& GameEditorQuestions() {
  class CQuestions final : public CEditorQuestions {
   public:
    bool Ask(const char* text) override { return ShowGameMessageBox(text, MB_YESNO, 0) == IDYES; }
    bool Confirm(const char* text) override { return ShowGameMessageBox(text, MB_OKCANCEL, 0) == IDOK; }
    void Tell(const char* text) override { ShowGameMessageBox(text, MB_OK, 0); }
    int ChooseHolder() override { return ChooseHolderInList(); }
    // On OK both outputs are written unchecked, so neither pointer may be null.
    bool ChooseFace(int face, CWnd* parent, int* chosen, CBushou** holder) override {
      CKaoSelectDlg dlg(face, parent);
      if (dlg.DoModal() != IDOK) return false;
      *chosen = dlg.GetSelectedFace();
      *holder = dlg.GetFaceHolder();
      return true;
    }
    // `bits` is read before the dialog opens, so it must already hold the current skills.
    bool EditSkills(const char* name, std::uint32_t* bits, CWnd* parent) override {
      CEditFlagsDlg dlg(name, *bits, parent);
      if (dlg.DoModal() != IDOK) return false;
      *bits = dlg.GetBits();
      return true;
    }
    bool EditSoubi(const char* name, unsigned* bits, CWnd* parent) override {
      CEditChoiceDlg dlg(name, *bits, parent);
      if (dlg.DoModal() != IDOK) return false;
      *bits = dlg.GetBits();
      return true;
    }
  };
  // Built on the first call and shared by later ones.
  static CQuestions questions;
  return questions;
}
