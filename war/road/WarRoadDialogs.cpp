#include "war/road/WarRoadDialogs.h"

#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/Task.h"
#include "turn/ExpeditionAction.h"
#include "ui/BushouDetailDlg.h"
#include "war/WarManager.h"
#include "war/road/WarAftermathProcess.h"
#include "war/road/WarOpeningProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"
#include "world/Services.h"

namespace {

// The document's script: OK takes the best candidates; the prisoner's fate
// is its choice among the three.
class CHeadlessWarRoadDialogs final : public CWarRoadDialogs {
 public:
  int ChooseArmy(const WarArmyChoice& choice, CBushouList& chosen) override {
    CGameDocLink* doc = GetGameDoc();
    if (!doc || !Services().presenter->AskOkCancel(CWarManager::GetArmyKindLongName(choice.mode))) return 0;
    CBushouList ranked(50);
    ranked.Assign(*choice.candidates);
    SortOfficers(ranked, [](CBushou* b) { return CWarOpeningProcess::OfficerScore(b); });
    const int limit = choice.mode == 3 ? 10 : 5;
    for (CGameObject* o : ranked)
      if (chosen.GetCount() < limit) chosen.AddTail(o);
    return 1;
  }
  // The script may answer 登用 where the window's button is disabled (not
  // recruitable) or refused (not willing); the caller asks again on such an
  // answer, as the window waits for another, so it never recruits him.
  int AskPrisonerFate(CKunshu*, CBushou* ruler, CBushou* prisoner, int, int) override {
    CGameDocLink* doc = GetGameDoc();
    if (!doc) return CWarAftermathProcess::kRelease;
    const std::vector<std::string> answers = {"0", "1", "2"};
    const int pick =
        Services().presenter->AskChoice(FormatWorldMessage(23074, {prisoner, ruler, prisoner->GetRuler()}), answers);
    return pick >= 0 && pick <= 2 ? pick : CWarAftermathProcess::kRelease;
  }
};

// The game's unit dialogs and its prisoner dialog.
class CGameWarRoadDialogs final : public CWarRoadDialogs {
 public:
  int ChooseArmy(const WarArmyChoice& c, CBushouList& chosen) override {
    CWnd* parent = GetMainFrameWnd();
    std::unique_ptr<CButaiCommandDlg> dlg;
    switch (c.mode) {
      case 3:
        dlg = std::make_unique<CDefenceArmyDlg>(c.commander, c.target, *c.candidates, 0, parent);
        break;
      case 2:
        dlg =
            std::make_unique<CJointArmyDlg>(c.commander, c.source, *c.candidates, c.target, c.first, c.second, parent);
        break;
      case 4:
        dlg = std::make_unique<CReliefArmyDlg>(c.commander, c.source, *c.candidates, c.target, c.first, parent);
        break;
      default:
        dlg = std::make_unique<CSupportArmyDlg>(c.commander, c.source, *c.candidates, c.target, c.first, c.second,
                                                parent);
        break;
    }
    if (dlg->DoModal() != IDOK) return 0;
    chosen.Assign(dlg->GetChosen());
    ApplyWarRoles(chosen, c.mode == 3);
    return 1;
  }
  int AskPrisonerFate(CKunshu*, CBushou* ruler, CBushou* prisoner, int willing, int recruitable) override {
    CWnd* parent = nullptr;
    if (CMainFrame* frame = GetMainFrame()) parent = frame;
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, willing, recruitable, parent);
    return static_cast<int>(dlg.DoModal());
  }
};

}  // namespace

CWarRoadDialogs& HeadlessWarRoadDialogs() {
  static CHeadlessWarRoadDialogs dialogs;
  return dialogs;
}

CWarRoadDialogs& GameWarRoadDialogs() {
  static CGameWarRoadDialogs dialogs;
  return dialogs;
}
