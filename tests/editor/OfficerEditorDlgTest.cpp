// The in-game officer editor, its portrait, skill and equipment dialogs and
// the editors' lists over the sample world, driven by scripted input.
#include <gtest/gtest.h>

#include <functional>

#include "app/TavoDoc.h"
#include "editor/BushouEditDlg.h"
#include "editor/EditListDlgs.h"
#include "editor/EditSubDlgs.h"
#include "editor/EditorQuestions.h"
#include "tests/support/Golden.h"
#include "tests/support/SliderInput.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/InfoWindowManager.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"

namespace {

// Each test queues steps with WhenIdle and then calls DoModal, which does not return until the
// dialog ends. The steps work the open dialog from inside that call, and what OK or Cancel left on
// the officer is checked after it.
class OfficerEditorTest : public ListTest {
 protected:
  // The base class is set up first because Record() goes through its world_. The year is pinned to
  // 200 because the range of the service years slider is counted from the current year.
  void SetUp() override {
    ListTest::SetUp();
    RegisterInfoDialogs();
    RegisterEditorTemplates();
    Record()->SetYear(200);
    // The game's screen under the dialogs.
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
  }
  // gtest runs TearDown even when an assertion in SetUp failed, so the window may never have been
  // created. It is destroyed before the base class takes down its own part.
  void TearDown() override {
    if (main_.m_hWnd) main_.DestroyWindow();
    ListTest::TearDown();
  }
  CWnd main_;
  // The portrait, skill and equipment dialogs as the game opens them.
  CUseTwin<CEditorQuestions> useQuestions_{StartupServices().editorQuestions, GameEditorQuestions()};
  CGameRecord* Record() { return world_->Data().GetGameRecord(); }
  // Gives the first match in index order, so a test works on the same officer as long as the
  // sample world is unchanged. Slots that hold no valid officer are skipped before the test sees
  // them. With no match the result is nullptr, which callers assert against before use.
  CBushou* Find(const std::function<bool(CBushou*)>& test) {
    for (int i = 0; i < kBushouCount; ++i)
      if (CBushou* b = world_->Data().GetBushou(i); IsValidBushou(b) && test(b)) return b;
    return nullptr;
  }
  // The player's own officer is left out, so a status that only he has gives nullptr.
  CBushou* WithStatus(int status) {
    return Find([status](CBushou* b) { return b->GetStatus() == status && !b->IsPlayer(); });
  }
  // Reaches a dialog that the editor itself opened, for which a test holds no pointer. The result
  // is nullptr when the active window has no permanent CWnd or is of another class, so it also
  // tells whether the expected dialog is in front.
  template <class T>
  static T* Active() {
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  static HWND Item(CWnd* dlg, int id) { return ::GetDlgItem(dlg->m_hWnd, id); }
  static bool Enabled(CWnd* dlg, int id) { return ::IsWindowEnabled(Item(dlg, id)) != FALSE; }
  static void Range(CCustomSlider& s, int* lo, int* hi) { s.GetRange(lo, hi); }
  template <class D>
  tavo::test::RgbImage Picture(D* dlg) {
    return DialogPicture(*dlg);
  }
};

// Both halves check the same thing from two sides: which controls a status disables, and that OK
// writes the enabled ones while the values behind disabled ones stay as they were.
TEST_F(OfficerEditorTest, ARulerAndAFreeOfficerEditOnlyWhatTheirStatusAllows) {
  CBushou* ruler = WithStatus(STATUS_KUNSHU);
  CBushou* free = WithStatus(STATUS_ZAIYA);
  ASSERT_NE(ruler, nullptr);
  ASSERT_NE(free, nullptr);
  {
    CEditBushouDlg dlg(ruler, nullptr);
    // The steps hold dlg by reference and run while DoModal below is on the stack, so they must be
    // queued first and dlg must live in the same block.
    WhenIdle({[&] {
                int lo = 0, hi = 0;
                Range(dlg.GetSlider(CEditBushouDlg::kSoldiers), &lo, &hi);
                EXPECT_EQ(hi, 20000);
                EXPECT_TRUE(Enabled(&dlg, CEditBushouDlg::kSoldiers));
                for (int id : {CEditBushouDlg::kMerit, CEditBushouDlg::kSalary, CEditBushouDlg::kLoyalty,
                               CEditBushouDlg::kServiceYears})
                  EXPECT_FALSE(Enabled(&dlg, id)) << id;
                // No rank for a ruler, though his grade reads 0.
                EXPECT_STREQ(dlg.GetItemText(CEditBushouDlg::kGrade), Big5("－－－").c_str());
                // Soldiers are set before training is looked at, so that check does not depend on
                // how many soldiers the sample ruler starts with.
                SlideTo(dlg.GetSlider(CEditBushouDlg::kSoldiers), 15000);
                EXPECT_TRUE(Enabled(&dlg, CEditBushouDlg::kTraining));
                SlideTo(dlg.GetSlider(CEditBushouDlg::kTraining), 90);
              },
              [&] { ClickOn(Item(&dlg, IDOK)); }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ruler->GetSoldiers(), 15000);
    EXPECT_EQ(ruler->GetTraining(), 90);
  }
  {
    // Taken before the dialog opens, to compare with after OK. Merit and loyalty are read through
    // their raw getters, so the comparison is on those and not on GetMerit or its like.
    const int merit = free->GetMeritRaw(), salary = free->GetSalary(), loyalty = free->GetLoyaltyRaw();
    const int soldiers = free->GetSoldiers();
    CEditBushouDlg dlg(free, nullptr);
    WhenIdle({[&] {
                for (int id : {CEditBushouDlg::kMerit, CEditBushouDlg::kSoldiers, CEditBushouDlg::kTraining,
                               CEditBushouDlg::kSalary, CEditBushouDlg::kLoyalty, CEditBushouDlg::kServiceYears})
                  EXPECT_FALSE(Enabled(&dlg, id)) << id;
                EXPECT_STREQ(dlg.GetItemText(CEditBushouDlg::kGrade), Big5("無").c_str());
                // One permitted change goes along, so the check after OK proves that the editor
                // did write to him and that the unchanged values were not merely a save that never
                // happened.
                SlideTo(dlg.GetSlider(CEditBushouDlg::kWar), 77);
              },
              [&] { ClickOn(Item(&dlg, IDOK)); }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(free->GetBaseWar(), 77);
    EXPECT_EQ(free->GetMeritRaw(), merit);
    EXPECT_EQ(free->GetSalary(), salary);
    EXPECT_EQ(free->GetLoyaltyRaw(), loyalty);
    EXPECT_EQ(free->GetSoldiers(), soldiers);
  }
}

TEST_F(OfficerEditorTest, OkWithoutTheEquipmentDialogKeepsTheWholeEquipmentWord) {
  CBushou* b = WithStatus(STATUS_IPPAN);
  ASSERT_NE(b, nullptr);
  // 0xC005 sets bits 0, 2, 14 and 15. The equipment dialog drops bit 15 on OK, so the editor must
  // not rebuild the word from toggles when that dialog was never opened.
  b->AddSoubi(0xC005u);
  // Read back after the addition, so equipment he already had is part of the expected word.
  const unsigned before = b->GetSoubiFlags();
  CEditBushouDlg dlg(b, nullptr);
  WhenIdle({[&] { SlideTo(dlg.GetSlider(CEditBushouDlg::kWar), 50); }, [&] { ClickOn(Item(&dlg, IDOK)); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(b->GetSoubiFlags(), before);
}

TEST_F(OfficerEditorTest, EachPressOfAValueButtonCountsOnOneRoundItsRows) {
  CBushou* b = WithStatus(STATUS_IPPAN);
  ASSERT_NE(b, nullptr);
  // Each at its last value: the next press goes round to 0.
  b->SetGrowthType(7);
  b->SetStrategyTendency(6);
  b->SetPersonnelTendency(3);
  CEditBushouDlg dlg(b, nullptr);
  const int kButtons[] = {CEditBushouDlg::kGrowth, CEditBushouDlg::kStrategy, CEditBushouDlg::kPersonnel};
  // Makes one step out of a button id. The id is copied because the returned lambda outlives the
  // parameter, while dlg can be held by reference.
  auto press = [&](int id) { return [&, id] { ClickOn(Item(&dlg, id)); }; };
  WhenIdle({press(kButtons[0]), press(kButtons[1]), press(kButtons[2]),
            [&] {
              for (int id : kButtons) EXPECT_EQ(dlg.GetValueButton(id).GetValue(), 0) << id;
              // A value outside the rows (no officer gives one) counts on
              // round them too, not back to the first.
              dlg.GetValueButton(CEditBushouDlg::kGrowth).SetValue(9);
            },
            press(kButtons[0]), press(kButtons[1]),
            [&] {
              // Growth has eight rows, so the press after 9 gives (9 + 1) % 8 = 2. Strategy stood
              // at 0 after its first press and moves to 1. Personnel is not pressed again and
              // stays at 0.
              EXPECT_EQ(dlg.GetValueButton(CEditBushouDlg::kGrowth).GetValue(), 2);
              EXPECT_EQ(dlg.GetValueButton(CEditBushouDlg::kStrategy).GetValue(), 1);
            },
            press(IDOK)});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(b->GetGrowthType(), 2);
  EXPECT_EQ(b->GetStrategyTendency(), 1);
  EXPECT_EQ(b->GetPersonnelTendency(), 0);
}

// Follows the chain from merit to grade to the bounds of two other sliders, first upwards and then
// down, where a value already set no longer fits.
TEST_F(OfficerEditorTest, MeritSetsTheGradeAndTheGradeBoundsSoldiersAndSalary) {
  CBushou* b = WithStatus(STATUS_IPPAN);
  ASSERT_NE(b, nullptr);
  CEditBushouDlg dlg(b, nullptr);
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              // Merit 12000 gives grade 4, which allows up to 20000 soldiers and asks for a salary
              // of at least 150.
              SlideTo(dlg.GetSlider(CEditBushouDlg::kMerit), 12000);
              EXPECT_EQ(dlg.GetGradeValue(), 4);
              EXPECT_STREQ(dlg.GetItemText(CEditBushouDlg::kGrade), Big5("一品官").c_str());
              int lo = 0, hi = 0;
              Range(dlg.GetSlider(CEditBushouDlg::kSoldiers), &lo, &hi);
              EXPECT_EQ(hi, 20000);
              Range(dlg.GetSlider(CEditBushouDlg::kSalary), &lo, &hi);
              EXPECT_EQ(lo, 150);
              // The position is checked besides the range, since a salary below the new minimum
              // has to be lifted along with it.
              EXPECT_GE(dlg.GetSlider(CEditBushouDlg::kSalary).GetPos(), 150);
              // 17000 is chosen to lie between the two limits: allowed at grade 4, too many at
              // grade 2. It must be set while merit is still high, or the drop to 3000 would have
              // nothing to cut.
              SlideTo(dlg.GetSlider(CEditBushouDlg::kSoldiers), 17000);
              SlideTo(dlg.GetSlider(CEditBushouDlg::kMerit), 3000);
              EXPECT_EQ(dlg.GetGradeValue(), 2);
              EXPECT_LE(dlg.GetSlider(CEditBushouDlg::kSoldiers).GetPos(), 14000);
              Range(dlg.GetSlider(CEditBushouDlg::kSoldiers), &lo, &hi);
              EXPECT_EQ(hi, 14000);
              // The picture has to be taken in a step because the dialog's window is gone once
              // DoModal returns. The comparison itself can wait until then.
              picture = Picture(&dlg);
            },
            [&] { ClickOn(Item(&dlg, IDOK)); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(b->GetMerit(), 3000);
  EXPECT_EQ(b->GetGrade(), 2);
  // The 17000 soldiers were cut to the 14000 of grade 2, and OK saves the cut number.
  EXPECT_EQ(b->GetSoldiers(), 14000);
  EXPECT_EQ(tavo::test::CompareGolden("editor_officer", picture), "");
}

TEST_F(OfficerEditorTest, ServiceYearsReachTheYearsSinceTheDebut) {
  // The years since the debut when they lie in 0-98, else 99: a debut
  // in the future gives the whole range.
  EXPECT_EQ(EditServiceYearsMax(200, 200), 1);
  // The count is the year minus the debut year plus 1. A debut in 201 gives 0, still inside the
  // range, while 202 gives -1 and falls to 99. At the other end 103 gives exactly 98, and 102
  // gives 99.
  EXPECT_EQ(EditServiceYearsMax(200, 201), 0);
  EXPECT_EQ(EditServiceYearsMax(200, 202), 99);
  EXPECT_EQ(EditServiceYearsMax(200, 230), 99);
  EXPECT_EQ(EditServiceYearsMax(200, 150), 51);
  EXPECT_EQ(EditServiceYearsMax(200, 103), 98);
  EXPECT_EQ(EditServiceYearsMax(200, 102), 99);
  EXPECT_EQ(EditServiceYearsMax(200, 10), 99);
  // A grade out of the tables reads as none.
  EXPECT_EQ(EditGradeMostSoldiers(9), 0);
  // An unknown grade still has a lowest salary of 10, whereas its most soldiers is 0.
  EXPECT_EQ(EditGradeLowestSalary(-1), 10);
  CBushou* b = WithStatus(STATUS_IPPAN);
  ASSERT_NE(b, nullptr);
  // The debut is put in the same year as the game's, so the count is 1 and the slider's lowest and
  // highest meet.
  b->SetDebutYear(200);
  CEditBushouDlg dlg(b, nullptr);
  WhenIdle({[&] {
              int lo = 0, hi = 0;
              dlg.GetSlider(CEditBushouDlg::kServiceYears).GetRange(&lo, &hi);
              EXPECT_EQ(lo, 1);
              EXPECT_EQ(hi, 1);
            },
            [&] { ClickOn(Item(&dlg, IDCANCEL)); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST_F(OfficerEditorTest, ChoosingAnotherOfficersFaceExchangesTheFacesAndCancelKeepsBoth) {
  CBushou* a = WithStatus(STATUS_IPPAN);
  ASSERT_NE(a, nullptr);
  // A face below 18 is on the first page of the historical group, because a page holds 18
  // portraits. The step that presses on it relies on this to work out its place.
  CBushou* other = Find([a](CBushou* b) { return b != a && b->GetFace() >= 0 && b->GetFace() < 18; });
  ASSERT_NE(other, nullptr);
  const int faceA = a->GetFace(), faceOther = other->GetFace();
  // Cancel goes first because the round with OK exchanges the faces for good, and the cancelled
  // round has to be checked against the original ones.
  for (int answer : {IDCANCEL, IDOK}) {
    CEditBushouDlg dlg(a, nullptr);
    WhenIdle({[&] { ClickOn(Item(&dlg, CEditBushouDlg::kPortraitButton)); },
              [&] {
                // The chooser runs in its own modal loop inside the editor's, so it is found as
                // the active window.
                auto* kao = Active<CKaoSelectDlg>();
                ASSERT_NE(kao, nullptr);
                // Historical faces: the other officer's is on the first page.
                while (kao->GetGroup() != 0) kao->NextGroup();
                if (kao->GetFirst() != 0) {
                  while (kao->GetFirst() != 0) kao->NextPage();
                }
                // The first historical page begins at face 0, so the face number is also the slot.
                const int slot = faceOther;
                // Six portraits make a row, each cell 112 wide and 136 high, and the 40 lands
                // inside the cell. Face 8 is column 2, row 1, so the press goes to 264, 176. The
                // double click also closes the chooser, which brings the next step back to the
                // editor.
                kao->PressAt((slot % 6) * 112 + 40, (slot / 6) * 136 + 40, CVOCtrl::kLButtonDblClk);
              },
              [&] {
                // Until OK the choice lives in the editor alone, together with the officer who
                // holds that face now and will receive the other one in exchange.
                EXPECT_EQ(dlg.GetChosenFace(), faceOther);
                EXPECT_EQ(dlg.GetFaceHolder(), other);
                ClickOn(Item(&dlg, answer));
              }});
    EXPECT_EQ(dlg.DoModal(), answer);
    if (answer == IDCANCEL) {
      EXPECT_EQ(a->GetFace(), faceA);
      EXPECT_EQ(other->GetFace(), faceOther);
    }
  }
  EXPECT_EQ(a->GetFace(), faceOther);
  EXPECT_EQ(other->GetFace(), faceA);
}

TEST_F(OfficerEditorTest, ThePortraitChooserOpensOnTheFacesGroupAndPagesRound) {
  {
    CKaoSelectDlg dlg(600, nullptr);
    tavo::test::RgbImage picture;
    WhenIdle({[&] {
                EXPECT_EQ(dlg.GetGroup(), 2);
                EXPECT_EQ(dlg.GetFirst(), 0);
                // Slots count from 0, so face 600 is the eleventh of its group and fits on the
                // first page.
                EXPECT_EQ(dlg.GetMarkerSlot(), 10);
                EXPECT_EQ(dlg.GetSelectedFace(), 600);
                picture = Picture(&dlg);
                // Men's new faces: 91 of them, six pages.
                ClickOn(Item(&dlg, CKaoSelectDlg::kGroup));
              },
              [&] { ClickOn(Item(&dlg, CKaoSelectDlg::kGroup)); },
              [&] {
                // Two presses lead from group 2 round through 0 to 1. Going back from the first
                // page then turns to the last one.
                EXPECT_EQ(dlg.GetGroup(), 1);
                ClickOn(Item(&dlg, CKaoSelectDlg::kPrev));
              },
              [&] {
                // With 18 to a page, 91 faces fill five pages and leave one for the sixth, which
                // starts at 5 * 18 = 90. Slots without a face read -1.
                EXPECT_EQ(dlg.GetFirst(), 90);
                EXPECT_EQ(dlg.GetPageFaces()[0], 668);
                EXPECT_EQ(dlg.GetPageFaces()[1], -1);
                EXPECT_STREQ(dlg.GetItemText(CKaoSelectDlg::kPage), Big5("頁數    6/ 6").c_str());
                ClickOn(Item(&dlg, CKaoSelectDlg::kNext));
              },
              [&] {
                EXPECT_EQ(dlg.GetFirst(), 0);
                // Moving to other groups and pages has dropped the selection, and without one
                // there is nothing for OK to return.
                EXPECT_EQ(dlg.GetSelectedFace(), -1);
                EXPECT_FALSE(Enabled(&dlg, IDOK));
              },
              [&] { ClickOn(Item(&dlg, IDCANCEL)); }});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // Cancel does not bring face 600 back, so a caller must go by the result of DoModal before
    // using the selected face.
    EXPECT_EQ(dlg.GetSelectedFace(), -1);
    EXPECT_EQ(tavo::test::CompareGolden("editor_portrait_chooser", picture), "");
  }
  {
    // A face nobody holds and a face the chooser does not offer.
    CKaoSelectDlg held(677, nullptr);
    // Group, page and holder are settled in the constructor, so they can be read without opening
    // the dialog. First is 36 because face 677 is on the third page, after two pages of 18.
    EXPECT_EQ(held.GetGroup(), 2);
    EXPECT_EQ(held.GetFirst(), 36);
    EXPECT_EQ(held.GetFaceHolder(), NoneBushou());
    CKaoSelectDlg outside(630, nullptr);
    EXPECT_EQ(outside.GetGroup(), 0);
    EXPECT_EQ(outside.GetFirst(), 0);
    EXPECT_EQ(outside.GetSelectedFace(), 630) << "OK keeps the face he has";
    CKaoSelectDlg far(5000, nullptr);
    EXPECT_EQ(far.GetFirst(), 0);
  }
  {
    CKaoSelectDlg dlg(3, nullptr);
    WhenIdle({[&] { ClickOn(Item(&dlg, CKaoSelectDlg::kNext)); },
              [&] {
                // The historical group's second page starts at face 18, so its fourth portrait,
                // slot 3, is face 21. No step presses OK here, since the double click ends the
                // dialog with IDOK.
                EXPECT_EQ(dlg.GetPageFaces()[0], 18);
                // A double click on the fourth portrait chooses it and ends.
                dlg.PressAt(3 * 112 + 30, 30, CVOCtrl::kLButtonDblClk);
              }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetSelectedFace(), 21);
  }
}

TEST_F(OfficerEditorTest, TheToggleDialogsGiveBackTheWordTheToggleShow) {
  tavo::test::RgbImage skills, soubi;
  {
    // 0x80000401 has bits 0, 10 and 31 set. Toggle ids run on from kFirst by bit number, so the
    // two clicks clear bit 10 and set bit 5, giving 0x80000021. Bit 31 is included so that the top
    // bit is proved to survive.
    CEditFlagsDlg dlg(Big5("張遼").c_str(), 0x80000401u, nullptr);
    WhenIdle({[&] {
                EXPECT_TRUE(dlg.GetToggle(0));
                EXPECT_TRUE(dlg.GetToggle(10));
                EXPECT_TRUE(dlg.GetToggle(31));
                ClickOn(Item(&dlg, CEditFlagsDlg::kFirst + 10));
                ClickOn(Item(&dlg, CEditFlagsDlg::kFirst + 5));
                Drain();
                skills = Picture(&dlg);
              },
              [&] { ClickOn(Item(&dlg, IDOK)); }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetBits(), 0x80000021u);
  }
  {
    // Starts with bits 0 and 15. The click adds bit 13, and OK returns only 0x2001.
    CEditChoiceDlg dlg(Big5("張遼").c_str(), 0x8001u, nullptr);
    WhenIdle({[&] {
                ClickOn(Item(&dlg, CEditChoiceDlg::kFirst + 13));
                Drain();
                soubi = Picture(&dlg);
              },
              [&] { ClickOn(Item(&dlg, IDOK)); }});
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // Bit 15 is no equipment: it does not come back.
    EXPECT_EQ(dlg.GetBits(), 0x2001u);
  }
  {
    // Cancel gives the word back as it came, its bits 14 and 15 too.
    CEditChoiceDlg dlg("", 0xC003u, nullptr);
    // The click would clear bit 0, so an unchanged word proves that Cancel discards the toggles
    // and does not collect them.
    WhenIdle({[&] { ClickOn(Item(&dlg, CEditChoiceDlg::kFirst)); }, [&] { ClickOn(Item(&dlg, IDCANCEL)); }});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetBits(), 0xC003u);
  }
  EXPECT_EQ(tavo::test::CompareGolden("editor_skills", skills), "");
  EXPECT_EQ(tavo::test::CompareGolden("editor_equipment", soubi), "");
}

TEST_F(OfficerEditorTest, TheEditorListsShowTheTabsOfTheValuesTheEditorsChange) {
  CBushouList officers = Officers(40);
  CEditBushouListDlg list(&officers, 1, nullptr);
  tavo::test::RgbImage picture;
  WhenIdle({[&] {
              CGameListCtrl* ctrl = list.GetListCtrl();
              EXPECT_EQ(ctrl->GetTabCount(FALSE), 7);
              EXPECT_STREQ(ctrl->GetTabName(0), Big5("狀態").c_str());
              EXPECT_STREQ(ctrl->GetTabName(3), Big5("特技１").c_str());
              EXPECT_EQ(ctrl->GetCurrentTab(), 0);
              const BYTE* ids = nullptr;
              int count = 0;
              // The call hands out a pointer to the tab's column ids and their count. It is
              // asserted because ids would still be null on failure and is indexed right after.
              ASSERT_TRUE(ctrl->GetTabColumns(0, &ids, &count));
              EXPECT_EQ(count, 9);
              EXPECT_EQ(ids[3], 24);  // 忠誠
              ASSERT_TRUE(ctrl->GetTabColumns(3, &ids, &count));
              EXPECT_EQ(count, 16);
              EXPECT_EQ(ids[0], 69);
              picture = Picture(&list);
            },
            [&] { Input().PressKey(VK_ESCAPE); }});
  EXPECT_EQ(list.DoModal(), IDCANCEL);
  EXPECT_EQ(tavo::test::CompareGolden("editor_officer_list", picture), "");
  // The city and force dialogs are never opened: their tabs and background can already be read
  // after construction. Each list is declared before the dialog that is given its address, so it
  // outlives it.
  CToshiList cities(10);
  CEditToshiListDlg cityList(&cities, 1, nullptr);
  EXPECT_EQ(cityList.GetListCtrl()->GetTabCount(FALSE), 3);
  CKunshuList forces(10);
  CEditKunshuListDlg forceList(&forces, 1, nullptr);
  EXPECT_EQ(forceList.GetListCtrl()->GetTabCount(FALSE), 2);
  EXPECT_EQ(forceList.GetTabBackground(), RGB(40, 64, 120));
}

// The officer editor and its portrait, skill and equipment choosers stand
// laid out at both screen sizes, every skill and kind set.
TEST_F(OfficerEditorTest, TheEditorAndItsChoosersStandLaidOutAtBothSizes) {
  CBushou* b = WithStatus(STATUS_IPPAN);
  ASSERT_NE(b, nullptr);
  // Each call passes a function that makes the dialog, not a dialog, so a new one can be built for
  // each screen size.
  OpenAtBothSizes([&] { return std::make_unique<CEditBushouDlg>(b, nullptr); });
  OpenAtBothSizes([&] { return std::make_unique<CKaoSelectDlg>(b->GetFace(), nullptr); });
  OpenAtBothSizes([&] { return std::make_unique<CEditFlagsDlg>(b->GetName(), 0xFFFFFFFFu, nullptr); });
  // 0x3FFF sets bits 0 to 13, the fourteen kinds of equipment, and leaves out bits 14 and 15.
  OpenAtBothSizes([&] { return std::make_unique<CEditChoiceDlg>(b->GetName(), 0x3FFFu, nullptr); });
}

}  // namespace
