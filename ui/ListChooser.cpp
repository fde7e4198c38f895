// The document's choosers on the game's list dialogs.
#include "app/TavoDoc.h"
#include "ui/BushouListDlg.h"
#include "ui/EntityListDlg.h"
#include "ui/ListDlgBase.h"

namespace {

// Picks the dialog class from the list's own type code. A type without a chooser gives null, which
// ChooseFromList turns into 0 before a dialog is shown.
std::unique_ptr<CListDlgBase> MakeChooser(const CGameObjectList& list, int maxSelection, CWnd* parent) {
  switch (list.GetTypeCode()) {
    case TYPE_BUSHOU:
      return std::make_unique<CBushouListDlg>(&list, maxSelection, parent);
    case TYPE_KUNSHU:
      return std::make_unique<CKunshuListDlg>(&list, maxSelection, parent);
    case TYPE_TOSHI:
      return std::make_unique<CToshiListDlg>(&list, maxSelection, parent);
    case TYPE_ITEM:
      return std::make_unique<CItemListDlg>(&list, maxSelection, parent);
    case TYPE_RANK:
      return std::make_unique<CRankListDlg>(&list, maxSelection, parent);
    case TYPE_SOUBI:
      return std::make_unique<CSoubiListDlg>(&list, maxSelection, parent);
    default:
      return nullptr;
  }
}

class CDialogListChooser : public CDocListChooser {
 public:
  int ChooseFromList(CGameObjectList& chosen, const CGameObjectList& list, int maxSelection, const char* caption,
                     const BYTE* ids, int count, const char* tabName, CWnd* parent) override {
    // Emptied first, so a cancelled or unsupported choice leaves nothing of an earlier selection.
    // The caller must not pass the same object as chosen and list, or the rows to choose from
    // would be gone here.
    chosen.RemoveAll();
    std::unique_ptr<CListDlgBase> dlg = MakeChooser(list, maxSelection, parent);
    if (!dlg) return 0;
    if (caption && *caption) dlg->SetCaption(caption, FALSE);
    if (ids && count > 0) dlg->SetCustomTab(ids, count, tabName);
    if (dlg->DoModal() != IDOK) return 0;
    dlg->GetSelection(chosen);
    // OK with nothing selected also counts as no choice, so 1 means chosen holds at least one
    // object.
    return chosen.IsEmpty() ? 0 : 1;
  }
};
CDialogListChooser g_chooser;

}  // namespace

CDocListChooser& GameListChooser() { return g_chooser; }
