// The move dialog on screen: four officers of a sample city bound for a
// neighbour with food and troops, and how it looks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/player/PersonnelDialogs.h"
#include "tests/support/TestServices.h"
#include "world/Kunshu.h"
#include "world/PresentationRecorder.h"
#include "resources/PersonnelDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "world/GameData.h"
#include "world/Toshi.h"

namespace {

class PersonnelDialogTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kPersonnelDialogTemplates, resources::kPersonnelDialogTemplateCount);
    SetGameDoc(world_.get());
    CGameData& d = world_->Data();
    for (int i = 0; i < kToshiCount && !IsValidToshi(destination_); ++i) {
      CToshi* t = d.GetToshi(i);
      if (!IsValidToshi(t)) continue;
      officers_.RemoveAll();
      t->GetServingBushou(officers_);
      if (officers_.GetCount() < 4) continue;
      for (int j = 0; j < kToshiCount; ++j) {
        CToshi* n = d.GetToshi(j);
        if (IsValidToshi(n) && n != t && t->IsNeighbour(n) && n->GetKunshu() == t->GetKunshu()) {
          city_ = t;
          destination_ = n;
          break;
        }
      }
    }
    ASSERT_TRUE(IsValidToshi(destination_));
    officers_.Truncate(4);
    for (int i = 0; i < 4; ++i) officers_.GetAt(i)->SetActionPoints(200);
    city_->SetFood(40000);
    city_->SetReserveTroops(6000);
    destinations_.AddTail(destination_);
  }
  CBushouList officers_{50};
  CToshiList destinations_;
  CToshi* city_ = NoneToshi();
  CToshi* destination_ = NoneToshi();
};

TEST_F(PersonnelDialogTest, MoveWithFourOfficersAndACargo) {
  CBushou* ruler = city_->GetKunshu()->GetRuler();
  ruler->SetActionPoints(200);
  CIdouDlg dlg(ruler, city_, officers_, destinations_, nullptr);
  BOOL goldEnabled = FALSE, foodEnabled = FALSE, executeEnabled = FALSE;
  std::string grid, foodLeft;
  tavo::test::RgbImage picture;
  // The officers and the destination come from their choosers; the cargo
  // from the sliders' arrows, which the dialog hears.
  auto slider = [&dlg](int id) -> CCustomSlider& { return dynamic_cast<CCustomSlider&>(*dlg.GetDlgItem(id)); };
  WhenIdle({[&] {
              dlg.SetChosen(officers_);
              dlg.Cargo().SetDestination(destination_);
              dlg.RequestUpdate(CMainCommandDlg::kUpdateAll, TRUE);
            },
            [&] {
              slider(CCargoParts::kFoodSliderId).StepUp(15000);
              slider(CCargoParts::kTroopsSliderId).StepUp(2000);
            },
            [&] {
              goldEnabled = dlg.GetDlgItem(CCargoParts::kGoldSliderId)->IsWindowEnabled();
              foodEnabled = dlg.GetDlgItem(CCargoParts::kFoodSliderId)->IsWindowEnabled();
              executeEnabled = dlg.GetExecuteButton().IsWindowEnabled();
              CString t;
              dlg.GetDlgItem(COfficerListDlg::kGridId)->GetWindowText(t);
              grid = t.GetString();
              dlg.GetDlgItem(5704)->GetWindowText(t);
              foodLeft = t.GetString();
            },
            [&] { picture = DialogPicture(dlg); }, [&] { dlg.EndDialog(IDOK); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(goldEnabled, city_->GetGold() >= 1);
  EXPECT_TRUE(foodEnabled);
  EXPECT_TRUE(executeEnabled);
  EXPECT_NE(grid.find(officers_.GetAt(3)->GetName()), std::string::npos);
  EXPECT_EQ(foodLeft, "25000");
  EXPECT_EQ(dlg.Cargo().GetCargo(), ResourceTriple(0, 15000, 2000));
  EXPECT_EQ(tavo::test::CompareGolden("commands_move_dialog", picture), "");
}

// A lone searcher, persuader or destination is already chosen: its button
// stays disabled; with a choice to make it is enabled.
TEST_F(PersonnelDialogTest, AButtonOpensAChoiceOnlyWhenThereIsOne) {
  CBushou* ruler = city_->GetKunshu()->GetRuler();
  CToshiList twoCities;
  twoCities.AddTail(destination_);
  twoCities.AddTail(city_);
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    CBushouList workers(50);
    workers.Assign(officers_);
    workers.Truncate(n);
    CSousakuDlg search(ruler, city_, workers, nullptr);
    CRokuyouDlg recruit(ruler, city_, workers, officers_, nullptr);
    CRurouDlg wander(ruler, city_, n == 1 ? destinations_ : twoCities, nullptr);
    CIdouDlg move(ruler, city_, officers_, n == 1 ? destinations_ : twoCities, nullptr);
    struct Row {
      CCityCommandDlg* dlg;
      int button;
    } rows[] = {{&search, CSousakuDlg::kParticipantId},
                {&recruit, CSousakuDlg::kParticipantId},
                {&wander, CRurouDlg::kDestinationId},
                {&move, CCargoParts::kDestinationId}};
    for (const Row& r : rows) {
      BOOL enabled = !(n > 1);
      WhenIdle({[&] { enabled = r.dlg->GetDlgItem(r.button)->IsWindowEnabled(); }, [&] { r.dlg->EndDialog(IDCANCEL); }});
      r.dlg->DoModal();
      EXPECT_EQ(enabled != FALSE, n > 1) << r.dlg->GetCommandName();
    }
  }
}

// The adviser speaks of the searcher the dialog shows: the first one as the
// dialog opens, and the one the player then picks in the chooser once his
// name stands in the dialog, not while it still shows the one before.
TEST_F(PersonnelDialogTest, TheAdviserSpeaksOfTheSearcherTheDialogShows) {
  CKunshu* force = city_->GetKunshu();
  CBushou* ruler = force->GetRuler();
  ruler->SetActionPoints(200);
  CBushouList workers(50);
  for (CGameObject* o : officers_)
    if (o != ruler && workers.GetCount() < 2) workers.AddTail(o);
  ASSERT_EQ(workers.GetCount(), 2);
  CBushou* adviser = officers_.GetAt(3) != ruler ? officers_.GetAt(3) : officers_.GetAt(2);
  ASSERT_FALSE(workers.Contains(adviser));
  force->SetGunshi(adviser);
  CSousakuDlg dlg(ruler, city_, workers, nullptr);
  struct Watch : CRecordingPresenter {
    void ShowBushouSpeech(CBushou* speaker, const char* text, int wait, int placement) override {
      CString name;
      if (dlg->GetDlgItem(CSousakuDlg::kNameId)) dlg->GetDlgItem(CSousakuDlg::kNameId)->GetWindowText(name);
      shown.push_back(name.GetString());
      CRecordingPresenter::ShowBushouSpeech(speaker, text, wait, placement);
    }
    CDialog* dlg = nullptr;
    std::vector<std::string> shown;
  } watch;
  watch.dlg = &dlg;
  const CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  CBushou* first = nullptr;
  CBushou* second = nullptr;
  WhenReady({[&] {
               first = dlg.GetParticipant();
               second = dlg.GetParticipant() == workers.GetAt(0) ? workers.GetAt(1) : workers.GetAt(0);
               // The chooser lists the searchers as the dialog orders them:
               // the preset one first, the other second.
               PresenterRecord().answers = {1};
               dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CSousakuDlg::kParticipantId, BN_CLICKED),
                               reinterpret_cast<LPARAM>(dlg.GetDlgItem(CSousakuDlg::kParticipantId)->m_hWnd));
               return true;
             },
             [&] { return watch.shown.size() >= 2; }, [&] { return dlg.EndDialog(IDCANCEL), true; }});
  dlg.DoModal();
  ASSERT_EQ(dlg.GetConsultations(), 2);
  EXPECT_EQ(watch.shown, (std::vector<std::string>{first->GetName(), second->GetName()}));

  // The ruler asked to allow a proposed search hears the adviser too, as the
  // dialog opens on the proposer's searcher.
  CSousakuDlg approval(ruler, city_, workers, nullptr);
  approval.SetMode(2);
  watch.dlg = &approval;
  watch.shown.clear();
  WhenIdle({[&] { approval.EndDialog(IDCANCEL); }});
  approval.DoModal();
  EXPECT_EQ(watch.shown, std::vector<std::string>{first->GetName()});
}

}  // namespace
