// The command dialog bases on the sample world: update requests, pickers
// and value texts, the city command costs and badge, and the command
// officer chooser that weighs a choice against the commander's points.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "app/GameDoc.h"
#include "engine/DIB.h"
#include "resources/CommandDialogTemplates.h"
#include "tests/ui/ListTestSupport.h"
#include "turn/CommandTable.h"
#include "ui/CommandBushouListDlg.h"
#include "ui/CommandDlg.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// A command dialog that records what it is asked to redraw.
class CTestCommandDlg : public CMainCommandDlg {
 public:
  // 302 becomes the low part of the update timer's id, which is 302 | 0x10000 with a timer and 0
  // when withTimer is FALSE.
  CTestCommandDlg(CBushou* subject, BOOL withTimer)
      : CMainCommandDlg(CMD_CULTIVATE, subject, 25, 178, withTimer, 302, nullptr) {}
  // The base version is not called, so a delivery leaves its flags in calls and redraws nothing.
  // One entry stands for one delivery, however many requests were merged into it.
  void UpdateContents(int flags) override { calls.push_back(flags); }
  std::vector<int> calls;
};

// Holds the sample world as the current game document. Tests change officers and cities in it
// directly, so the dialogs they open see those changes.
class CommandDlgTest : public ListTest {
 protected:
  // The base set-up runs first because world_ is used right after it. The templates and the
  // document must be in place before a test builds its first dialog.
  void SetUp() override {
    ListTest::SetUp();
    RegisterDialogTemplates(resources::kCommandDialogTemplates, resources::kCommandDialogTemplateCount);
    SetGameDoc(world_.get());
  }
  // A serving officer of a valid city and force, and other serving
  // officers of the same city.
  CBushou* FindGroup(CBushouList& others, int count, int status) {
    // Tries each officer as the leader of a group and takes the first whose city and force supply
    // enough others. Callers must check for nullptr, and others may then still hold the last
    // candidate's partial group.
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (!IsValidBushou(b) || !IsValidToshi(b->GetToshi()) || !IsValidKunshu(b->GetKunshu()) || !b->IsServing())
        continue;
      // A candidate that failed may have left a few names behind, and they belong to another city
      // or force.
      others.RemoveAll();
      for (int j = 0; j < kBushouCount && others.GetCount() < count; ++j) {
        CBushou* o = world_->Data().GetBushou(j);
        // Rulers and governors are kept out of the others, so that these are plain officers who
        // cost the ordinary rate in the cost tests.
        if (o != b && IsValidBushou(o) && o->GetToshi() == b->GetToshi() && o->GetKunshu() == b->GetKunshu() &&
            o->IsServing() && !o->IsKunshu() && !o->IsTaishu())
          others.AddTail(o);
      }
      if (others.GetCount() == count && !b->IsKunshu()) {
        // Overwrites the officer's status in the world itself, after the search conditions were
        // checked against the old one.
        b->SetStatusRaw(status);
        return b;
      }
    }
    return nullptr;
  }
  std::string TextOf(CWnd& w) {
    CString t;
    w.GetWindowText(t);
    return std::string(static_cast<const char*>(t));
  }
};

// With a timer, two requests in one step arrive as a single call with their flags joined: 0x10000
// | 0x80000 = 0x90000. Without one, requests wait until somebody asks for an immediate update.
TEST_F(CommandDlgTest, UpdateRequestsGatherUntilTheTickOrComeAtOnceWhenAskedSo) {
  CBushou* officer = Officers(1).GetHead();
  CTestCommandDlg timed(officer, TRUE);
  EXPECT_EQ(timed.GetPendingFlags(), -1) << "before initialisation requests only gather";
  EXPECT_EQ(timed.GetUpdateTimerId(), static_cast<UINT_PTR>(302 | 0x10000));
  std::vector<int> seenBetween;
  // Each entry is a separate idle step. Both requests sit in one step so that no tick can fall
  // between them, and the copy taken there must still be empty.
  WhenIdle({[&] {
              timed.RequestUpdate(0x10000, FALSE);
              timed.RequestUpdate(0x80000, FALSE);
              seenBetween = timed.calls;
            },
            [&] { timed.EndDialog(IDCANCEL); }});
  EXPECT_EQ(timed.DoModal(), IDCANCEL);
  EXPECT_TRUE(seenBetween.empty());
  EXPECT_EQ(timed.calls, (std::vector<int>{0x90000}));

  CTestCommandDlg untimed(officer, FALSE);
  EXPECT_EQ(untimed.GetUpdateTimerId(), 0u);
  std::vector<int> afterTicks;
  WhenIdle({[&] { untimed.RequestUpdate(0x20000, FALSE); },
            [&] {
              afterTicks = untimed.calls;
              // TRUE delivers at once and takes the waiting flags along: 0x20000 | 0x40000 =
              // 0x60000, in one call.
              untimed.RequestUpdate(0x40000, TRUE);
            },
            [&] { untimed.EndDialog(IDCANCEL); }});
  untimed.DoModal();
  EXPECT_TRUE(afterTicks.empty());
  EXPECT_EQ(untimed.calls, (std::vector<int>{0x60000}));
}

// What an earlier input left for the tick is shown before the next input
// acts, whichever input it is: the click on a button, a key, the wheel. The
// rows it redraws are painted and on the screen when the input acts.
TEST_F(CommandDlgTest, PendingUpdatesComeBeforeTheNextInputActs) {
  class CInputDlg : public CTestCommandDlg {
   public:
    using CTestCommandDlg::CTestCommandDlg;
    // Clearing paintedSince after the redraw request means that only a paint coming later than
    // this update can set it again.
    void UpdateContents(int flags) override {
      CTestCommandDlg::UpdateContents(flags);
      Invalidate();  // as rows refilled are
      paintedSince = false;
    }
    void OnPaint() override {
      CTestCommandDlg::OnPaint();
      paintedSince = true;
      // Remembers the frame count at the paint. Painting alone does not put the rows on the
      // screen, so a higher count is needed later to show that a frame followed.
      framesAtPaint = tavo::backend::null::Current()->Frames();
    }
    // Both the click on the cancel button and the Escape key end up here, which is why those two
    // cases share the mark -1.
    void OnCancel() override {
      Acted(-1);
      CTestCommandDlg::OnCancel();
    }
    // The wheel does not close a dialog by itself, so the handler ends it after leaving its own
    // mark, -2.
    BOOL OnMouseWheel(UINT, short, CPoint) override {
      Acted(-2);
      EndDialog(IDCANCEL);
      return TRUE;
    }
    // Adds the input's mark to the same list as the update flags, so the list shows which came
    // first. The negative marks cannot be confused with the flags requested here.
    void Acted(int what) {
      calls.push_back(what);
      shownWhenActed = paintedSince && tavo::backend::null::Current()->Frames() > framesAtPaint;
    }
    bool paintedSince = false, shownWhenActed = false;
    int framesAtPaint = 0;
  };
  const struct Case {
    const char* name;
    std::function<void(CInputDlg&)> input;
    int handled;
  } cases[] = {
      {"a click", [&](CInputDlg& dlg) { ClickOn(dlg.GetCancelButton().m_hWnd); }, -1},
      {"a key", [&](CInputDlg&) { Input().PressKey(VK_ESCAPE); }, -1},
      {"the wheel",
       [&](CInputDlg&) {
         tavo::backend::InputEvent wheel;
         wheel.type = tavo::backend::InputEvent::Type::Wheel;
         wheel.wheel = -120;
         Input().Push(wheel);
       },
       -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CInputDlg dlg(Officers(1).GetHead(), TRUE);
    WhenIdle({[&] {
                // Drops whatever opening the dialog recorded. The request and the input then share
                // one step, so the update can only come first if the input itself brings it
                // forward.
                dlg.calls.clear();
                dlg.RequestUpdate(0x10000, FALSE);
                c.input(dlg);
              },
              [&] { dlg.EndDialog(IDCANCEL); }});
    dlg.DoModal();
    EXPECT_EQ(dlg.calls, (std::vector<int>{0x10000, c.handled}));
    EXPECT_TRUE(dlg.shownWhenActed) << "the redrawn rows were painted and presented before the input acted";
  }
}

// Escape pressed as the dialog opens was meant for what the screen showed
// before it: the dialog is not cancelled by it, and its own 執行 ends it.
TEST_F(CommandDlgTest, AKeyGivenBeforeTheDialogShowedIsNotItsOwn) {
  CTestCommandDlg dlg(Officers(1).GetHead(), TRUE);
  // The key is queued before DoModal, while the dialog is not yet on the screen. If the dialog
  // took it, the result would be IDCANCEL instead of IDOK.
  Input().PressKey(VK_ESCAPE);
  // The second step ends the dialog with -1 should the click not work, so the test fails on the
  // result instead of hanging.
  WhenIdle({[&] { ClickOn(dlg.GetExecuteButton().m_hWnd); }, [&] { dlg.EndDialog(-1); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(CommandDlgTest, AFailingRedrawIsNotHiddenByTheUpdateTick) {
  class CFailingDlg : public CTestCommandDlg {
   public:
    using CTestCommandDlg::CTestCommandDlg;
    void UpdateContents(int) override { throw std::runtime_error("redraw failed"); }
  };
  CFailingDlg dlg(Officers(1).GetHead(), TRUE);
  // The dialog is never opened here: the request only gathers, and DeliverPendingUpdates is called
  // by hand so that the exception reaches the test directly.
  dlg.RequestUpdate(0x10000, FALSE);
  EXPECT_THROW(dlg.DeliverPendingUpdates(), std::runtime_error);
  // Because the flags are cleared before UpdateContents runs, a redraw that throws is not tried
  // again on the next delivery.
  EXPECT_EQ(dlg.GetPendingFlags(), 0) << "the flags were taken before the redraw";
  EXPECT_NO_THROW(dlg.DeliverPendingUpdates()) << "nothing pending: no redraw";
}

// The picker's answer, its name text and its button must agree: the button is enabled only when
// there is more than one officer to choose from.
TEST_F(CommandDlgTest, PickersShowTheOnlyOrFirstObjectAndAnswerTheNoneObjectForNothing) {
  CBushouList three = Officers(3);
  CBushouList one(10), none(10);
  one.AddTail(three.GetAt(1));
  struct Case {
    const CBushouList* list;
    BOOL allowFirst;
    CBushou* object;
    bool enabled;
  };
  // An empty list answers the none object, a single entry is taken without asking, and three
  // entries give the none object unless allowFirst lets the first one stand.
  const Case cases[] = {{&none, FALSE, NoneBushou(), false},
                        {&one, FALSE, three.GetAt(1), false},
                        {&three, FALSE, NoneBushou(), true},
                        {&three, TRUE, three.GetAt(0), true}};
  CTestCommandDlg dlg(three.GetHead(), FALSE);
  std::vector<std::string> names;
  std::vector<bool> enabled;
  std::vector<CBushou*> objects;
  std::string bonus5, bonus0, full, change;
  CToshi* noCity = nullptr;
  WhenIdle({[&] {
    CColorStatic name, text;
    CDIBButton button;
    // The name starts as "old", so a picker that answers the none object must actively clear the
    // text to pass.
    ASSERT_TRUE(dlg.CreateStatic(name, "old", CRect(0, 0, 64, 16), 7001));
    ASSERT_TRUE(dlg.CreateStatic(text, "", CRect(0, 20, 64, 36), 7002));
    ASSERT_TRUE(dlg.CreateButton(button, "", CRect(0, 40, 72, 64), 7003, 3543));
    for (const Case& c : cases) {
      objects.push_back(dlg.ShowOfficerName(&button, &name, *c.list, c.allowFirst));
      enabled.push_back(button.IsWindowEnabled() != FALSE);
      names.push_back(TextOf(name));
    }
    CToshiList cities(10);
    int choosable = -1;
    // The city list is empty, so the answer is the none object even with TRUE as the last
    // argument.
    noCity = dlg.PickCity(&choosable, nullptr, cities, TRUE);
    // The first number is the value before the bonus: 45 and 5 show as 50 with +5 in brackets. A
    // bonus of 0 leaves three blanks there, which keeps the text eight characters wide.
    CMainCommandDlg::ShowWithBonus(&text, 45, 5);
    bonus5 = TextOf(text);
    CMainCommandDlg::ShowWithBonus(&text, 45, 0);
    bonus0 = TextOf(text);
    CMainCommandDlg::ShowFullBonus(&text);
    full = TextOf(text);
    // The last two arguments are the widths of the two numbers: 80 in three places and 100 in
    // four, hence the extra blank after the arrow.
    CMainCommandDlg::SetChangeText(&text, 80, 100, 3, 4);
    change = TextOf(text);
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  // Stops here if the idle step did not fill the vectors, since the loop below indexes them.
  ASSERT_EQ(objects.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(objects[i], cases[i].object) << i;
    EXPECT_EQ(enabled[i], cases[i].enabled) << i;
    EXPECT_EQ(names[i], IsValidBushou(cases[i].object) ? cases[i].object->GetName() : "") << i;
  }
  EXPECT_EQ(noCity, NoneToshi());
  EXPECT_EQ(bonus5, " 50(+ 5)");
  EXPECT_EQ(bonus0, " 45(   )");
  EXPECT_EQ(full, "100(100)");
  EXPECT_EQ(change, " 80" + Big5("→") + " 100");
}

TEST_F(CommandDlgTest, ButtonsNameTheCommandInTheirHelpByMode) {
  CBushouList others(10);
  CBushou* officer = FindGroup(others, 1, 3);
  ASSERT_NE(officer, nullptr);
  const std::string name = GetCommandName(CMD_CULTIVATE);
  struct Case {
    int mode, id, message;
  };
  // The message number is 29000 + 2 * mode, plus 1 for cancel. Mode 2 with IDCANCEL gives 29005.
  for (const Case& c : {Case{0, IDOK, 29000}, Case{0, IDCANCEL, 29001}, Case{1, IDOK, 29002},
                        Case{1, IDCANCEL, 29003}, Case{2, IDOK, 29004}, Case{2, IDCANCEL, 29005}}) {
    CCityCommandDlg dlg(CMD_CULTIVATE, officer, officer->GetToshi(), 25, 178, 302, nullptr);
    dlg.SetMode(c.mode);
    CString text;
    ASSERT_TRUE(dlg.GetControlHelpText(c.id, text));
    char want[512];
    // The name is passed twice so that a message with one or two places for it can be filled;
    // printf ignores arguments the format does not use.
    std::snprintf(want, sizeof want, GetMessageText(static_cast<DWORD>(c.message), 0), name.c_str(), name.c_str());
    EXPECT_EQ(std::string(static_cast<const char*>(text)), want) << c.mode << " " << c.id;
    // Without this, a message that has no place for the name would still match its own copy above.
    EXPECT_NE(std::string(want).find(name), std::string::npos);
  }
}

TEST_F(CommandDlgTest, CityCommandCostsAndTheUnknownPayer) {
  CBushouList others(10);
  CBushou* subject = FindGroup(others, 3, 3);
  ASSERT_NE(subject, nullptr);
  // Gives the cost text a known right-hand figure, the 120 in " 70/120".
  subject->SetActionPoints(120);
  CToshi* city = subject->GetToshi();
  CCityCommandDlg dlg(CMD_CULTIVATE, subject, city, 25, 178, 302, nullptr);
  CBushouList withHim(10), twoOthers(10);
  withHim.AddTail(subject);
  withHim.AddTail(others.GetAt(0));
  withHim.AddTail(others.GetAt(1));
  // The dialog's subject costs 50, another officer 10 and the none object 0. The list with him is
  // therefore 50 + 10 + 10 = 70, and the three others alone are 30.
  EXPECT_EQ(dlg.CostFor(subject), 50);
  EXPECT_EQ(dlg.CostFor(others.GetAt(0)), 10);
  EXPECT_EQ(dlg.CostFor(NoneBushou()), 0);
  EXPECT_EQ(dlg.CostForList(withHim), 70);
  EXPECT_EQ(dlg.CostForList(others), 30);
  EXPECT_EQ(dlg.CostForList(CBushouList(10)), 0);
  CBushou* commander = dlg.GetCommander();
  ASSERT_TRUE(IsValidBushou(commander));
  // In mode 2 only the city's commander counts: the list costs 0 without him and 50 with him, and
  // the two others add nothing.
  dlg.SetMode(2);
  twoOthers.AddTail(others.GetAt(0));
  twoOthers.AddTail(others.GetAt(1));
  EXPECT_EQ(dlg.CostForList(twoOthers), 0) << "without the city's commander";
  twoOthers.AddTail(commander);
  EXPECT_EQ(dlg.CostForList(twoOthers), 50);
  // A mode the dialog does not know falls back to 0.
  dlg.SetMode(7);
  EXPECT_EQ(dlg.GetMode(), 0);
  dlg.SetMode(0);

  std::string cost, unknown, cityName, officerName;
  WhenIdle({[&] {
    cityName = TextOf(dlg.GetCityNameStatic());
    officerName = TextOf(dlg.GetOfficerNameStatic());
    dlg.ShowCostForList(withHim);
    cost = TextOf(dlg.GetCostStatic());
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  EXPECT_EQ(cost, " 70/120");
  EXPECT_EQ(cityName, city->GetName());
  EXPECT_EQ(officerName, subject->GetName());

  // With no valid officer to pay, the cost is still shown but the points available become question
  // marks.
  CCityCommandDlg nobody(CMD_CULTIVATE, NoneBushou(), city, 25, 178, 302, nullptr);
  WhenIdle({[&] {
    nobody.ShowCost(50);
    unknown = TextOf(nobody.GetCostStatic());
    nobody.EndDialog(IDCANCEL);
  }});
  nobody.DoModal();
  EXPECT_EQ(unknown, " 50/???");
}

// On a display that refuses the picture's control a back buffer, the
// document keeps the picture it was handed while the dialog is up and lets
// it go once when the dialog closes (a release of its own by the dialog
// would leave the document a freed picture, drawn from and freed again).
TEST_F(CommandDlgTest, APictureTheControlCannotDrawStaysTheDocumentsUntilTheDialogCloses) {
  CBushouList others(10);
  CBushou* officer = FindGroup(others, 1, 3);
  ASSERT_NE(officer, nullptr);
  // Must be set before the dialog creates its controls, and is taken back after DoModal so that
  // later windows are not affected.
  Input().SetRefusesWindowSections(true);
  CCityCommandDlg dlg(CMD_CULTIVATE, officer, officer->GetToshi(), 25, 178, 302, nullptr);
  int width = 0;
  WhenIdle({[&] {
    // Only the width is kept, because the picture itself is gone once the dialog has closed.
    if (CDIB* kept = dlg.GetDocument()->GetBackground(CCityCommandDlg::kPictureId)) width = kept->GetWidth();
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  Input().SetRefusesWindowSections(false);
  EXPECT_GT(width, 0);
  ASSERT_NE(dlg.GetDocument(), nullptr);
  // The slot must be empty as well as the picture released, otherwise a later lookup would return
  // a dead pointer.
  EXPECT_EQ(dlg.GetDocument()->GetBackground(CCityCommandDlg::kPictureId), nullptr);
}

TEST_F(CommandDlgTest, TheDelegationBadgeShowsForGovernorsAndOfficersOnly) {
  CBushouList others(10);
  CBushou* subject = FindGroup(others, 1, 3);
  ASSERT_NE(subject, nullptr);
  CToshi* city = subject->GetToshi();
  // A setting that favours one command and opposes another.
  int delegation = -1, favoured = -1, opposed = -1;
  // Looks for one setting that has both a favoured and an opposed command, so that both badges can
  // be tested without changing the city in between.
  for (int d = 0; d < 6 && delegation < 0; ++d)
    for (int c = 0; c <= 28; ++c) {
      if (IsFavouredByDelegation(d, c) && favoured < 0) favoured = c;
      if (IsOpposedByDelegation(d, c) && opposed < 0) opposed = c;
      if (favoured >= 0 && opposed >= 0) {
        delegation = d;
        break;
      }
      // At the last command an incomplete pair is thrown away. A favoured command of one setting
      // must not be paired with an opposed command of the next.
      if (c == 28) favoured = opposed = -1;
    }
  ASSERT_GE(delegation, 0);
  city->SetDelegation(delegation);
  struct Case {
    int status, command, badge;
  };
  // Statuses 1 and 3 get a badge when the setting has a view on the command. Statuses 2 and 0 get
  // none even for the favoured command, and neither does a command number the setting does not
  // cover.
  const Case cases[] = {{1, favoured, 3210}, {3, opposed, 3209}, {3, CMD_EXPEDITION + 40, -1},
                        {2, favoured, -1},   {0, favoured, -1}};
  for (const Case& c : cases) {
    subject->SetStatusRaw(c.status);
    CCityCommandDlg dlg(c.command, subject, city, 25, 178, 302, nullptr);
    // Starts at -2 because -1 already means no badge, so a step that never ran cannot pass as a
    // right answer.
    int badge = -2;
    bool window = false;
    CString help;
    WhenIdle({[&] {
      badge = dlg.GetBadgeImage();
      window = dlg.GetBadge().m_hWnd != nullptr;
      if (window) dlg.GetControlHelpText(CCityCommandDlg::kBadgeId, help);
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
    EXPECT_EQ(badge, c.badge) << c.status << " " << c.command;
    EXPECT_EQ(window, c.badge != -1);
    // A badge the player can point at says what it means on the help line.
    if (c.badge != -1) {
      const std::string line(static_cast<const char*>(help));
      EXPECT_NE(line.find(city->GetDelegationName()), std::string::npos) << line;
      EXPECT_EQ(line.find(Big5("不合")) != std::string::npos, c.badge == 3209) << line;
    }
  }
  subject->SetStatusRaw(3);
}

TEST_F(CommandDlgTest, ChoosingUnderActionPointsNeverLetsAnUnpaidChoiceThrough) {
  CBushouList others(10);
  CBushou* subject = FindGroup(others, 3, 3);
  ASSERT_NE(subject, nullptr);
  // One officer costs 10, so 5 points pay for nobody. ChooseOfficers must answer FALSE and leave
  // the result empty without opening the chooser.
  subject->SetActionPoints(5);  // less than one command's worth
  CTestCommandDlg dlg(subject, FALSE);
  BOOL answer = TRUE;
  bool chooserOpened = false;
  CBushouList result(10);
  WhenIdle({[&] {
              answer = dlg.ChooseOfficers(result, others, 10, "", nullptr, 0, 4);
              EXPECT_EQ(dlg.ChooseOne(others, "", nullptr, 0, 4), NoneBushou());
            },
            [&] {
              // Had a chooser opened, it would be the active window while this step runs.
              chooserOpened = dynamic_cast<CCommandBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow())) != nullptr;
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_FALSE(answer);
  EXPECT_FALSE(chooserOpened);
  EXPECT_TRUE(result.IsEmpty());

  // 25 points pay for two: the chooser takes no more, whatever is checked.
  subject->SetActionPoints(25);
  CTestCommandDlg paid(subject, FALSE);
  int maximum = -1;
  // ChooseOfficers does not return until the chooser closes. The next two steps therefore run
  // while it waits, and answer is set only after OnOK.
  WhenIdle({[&] { answer = paid.ChooseOfficers(result, others, 10, "prompt", nullptr, 0, 4); },
            [&] {
              auto* chooser = dynamic_cast<CCommandBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow()));
              ASSERT_NE(chooser, nullptr);
              maximum = chooser->GetMaxSelection();
              // All three officers are checked, but the limit is 25 / 10 = 2 in whole numbers, so
              // the result holds two.
              chooser->GetListCtrl()->CheckAll();
            },
            [&] {
              auto* chooser = dynamic_cast<CCommandBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow()));
              ASSERT_NE(chooser, nullptr);
              chooser->OnOK();
            },
            [&] { paid.EndDialog(IDCANCEL); }});
  paid.DoModal();
  EXPECT_EQ(maximum, 2);
  EXPECT_TRUE(answer);
  EXPECT_EQ(result.GetCount(), 2);
}

// A commander with 35 points and three officers of his city. The three cost 30 and fit; with him
// the cost is 80 and does not.
class CommandBushouListTest : public CommandDlgTest {
 protected:
  void SetUp() override {
    CommandDlgTest::SetUp();
    commander_ = FindGroup(others_, 3, 3);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use commander_
    // without checking it.
    ASSERT_NE(commander_, nullptr);
    commander_->SetActionPoints(35);
    all_.CopyFrom(&others_);
    all_.AddHead(commander_);
  }
  CBushouList others_{10}, all_{10};
  CBushou* commander_ = nullptr;
};

TEST_F(CommandBushouListTest, ThreeOthersCostThirtyAndMayGo) {
  CCommandBushouListDlg dlg(commander_, &all_, 4, nullptr);
  dlg.SetCaptionBase(Big5("選擇武將").c_str(), FALSE);
  int cost = -1;
  BOOL allowed = FALSE, enabled = FALSE;
  std::string caption;
  // Checking and reading are separate steps because the cost, the button and the caption are
  // brought up to date by the tick between them.
  WhenIdle({[&] { dlg.GetListCtrl()->CheckObjects(others_); },
            [&] {
              cost = dlg.GetLastCost();
              allowed = dlg.IsOkAllowed();
              enabled = dlg.GetDlgItem(IDOK)->IsWindowEnabled();
              caption = static_cast<const char*>(dlg.GetCaptionText());
              dlg.OnOK();
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(cost, 30);
  EXPECT_TRUE(allowed);
  EXPECT_TRUE(enabled);
  EXPECT_EQ(caption, Big5("選擇武將  [行動力  30/ 35]"));
  CBushouList chosen(10);
  // The selection can still be read after the dialog has closed.
  EXPECT_EQ(dlg.GetSelection(chosen), 3);
}

TEST_F(CommandBushouListTest, WithTheCommanderEightyIsRefusedEvenWithinOneTick) {
  CCommandBushouListDlg dlg(commander_, &all_, 4, nullptr);
  dlg.SetCaptionBase(Big5("選擇武將").c_str(), FALSE);
  int cost = -1;
  BOOL enabled = TRUE, stillOpen = FALSE, refusedAtOnce = FALSE;
  std::string caption;
  // The commander costs 50 and the three others 10 each, 80 against 35 points. OK is greyed, and
  // calling OnOK directly must not close the dialog either.
  WhenIdle({[&] { dlg.GetListCtrl()->CheckObjects(all_); },
            [&] {
              cost = dlg.GetLastCost();
              enabled = dlg.GetDlgItem(IDOK)->IsWindowEnabled();
              caption = static_cast<const char*>(dlg.GetCaptionText());
              dlg.OnOK();
            },
            [&] {
              stillOpen = ::IsWindow(dlg.m_hWnd);
              // Back to three others, let a tick pass, then the commander
              // again with OK before the next tick.
              dlg.GetListCtrl()->UncheckAll();
              dlg.GetListCtrl()->CheckObjects(others_);
            },
            [&] {
              CBushouList him(10);
              him.AddTail(commander_);
              dlg.GetListCtrl()->CheckObjects(him);
              // The last tick saw 30 of 35 and allowed OK. OnOK has to weigh the choice afresh,
              // because that earlier answer no longer fits what is checked.
              dlg.OnOK();
              refusedAtOnce = ::IsWindow(dlg.m_hWnd) && !dlg.IsOkAllowed();
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(cost, 80);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(caption, Big5("選擇武將  [行動力  80/ 35]")) << "the greyed OK's reason is the figures, as they stand";
  EXPECT_TRUE(stillOpen);
  EXPECT_TRUE(refusedAtOnce);
  // Nobody chosen costs nothing, even with a valid commander.
  EXPECT_EQ(CCommandBushouListDlg::CostOf(CBushouList(10), commander_), 0);
}

TEST_F(CommandBushouListTest, AnInvalidCommanderLeavesTheCaptionAndOkAlone) {
  // With no valid commander there are no points to weigh against: no figures are added to the
  // caption, and OK goes through with everyone checked.
  CCommandBushouListDlg dlg(NoneBushou(), &all_, 4, nullptr);
  dlg.SetCaptionBase("base", FALSE);
  BOOL allowed = FALSE;
  std::string caption;
  WhenIdle({[&] { dlg.GetListCtrl()->CheckObjects(all_); },
            [&] {
              allowed = dlg.IsOkAllowed();
              caption = static_cast<const char*>(dlg.GetCaptionText());
              dlg.OnOK();
            },
            [&] { dlg.EndDialog(IDCANCEL); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(allowed);
  EXPECT_EQ(caption, "base");
}

TEST(CommandSortKeys, HigherValuesFirstAndLowerIdsFirstAmongEquals) {
  CBushou a, b;
  a.SetId(3);
  b.SetId(10);
  // The key functions take an array of arguments and find the officer's pointer in its first
  // element.
  ListArg blockA[1] = {reinterpret_cast<ListArg>(&a)};
  ListArg blockB[1] = {reinterpret_cast<ListArg>(&b)};
  EXPECT_GT(SortKeyWar(blockA), SortKeyWar(blockB)) << "equal war: the lower id first";
  // The value is multiplied by 620 and 620 - id is added, so for ids 0 to 619 the id only decides
  // between equal values. With equal war, id 3 adds 617 and id 10 adds 610, which puts 3 first.
  EXPECT_EQ(SortKeyWar(blockA), 620 - 3 + 620 * a.GetWar());
  a.SetStatusRaw(3);
  // Status 3 has place value 5 here, so the key is 617 + 3100 = 3717.
  EXPECT_EQ(SortKeyPlace(blockA), (620 - 3) + 620 * 5);
}

}  // namespace
