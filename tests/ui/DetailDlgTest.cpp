// The officer detail dialogs (taking an officer into service, and the war's
// prisoner) and the city edit dialog over the generated sample world.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "tests/support/Golden.h"
#include "tests/support/SliderInput.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/BushouDetailDlg.h"
#include "ui/EntityListDlg.h"
#include "ui/InfoWindowManager.h"
#include "ui/ToshiEditDlg.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"

namespace {

// Runs each officer and city dialog through a real modal loop and answers it with simulated input.
// A test queues its steps with WhenIdle and then calls DoModal. The steps run one after another
// while the dialog is open, clicking, pressing keys and copying state or a picture into locals,
// and the test checks those locals once the loop has returned. Whatever a step captures by
// reference must therefore outlive DoModal. The fixture shares one world, one main window and one
// info window manager, whose subclass here only hands out that main window, and the city tests
// build on the same fixture.
class CDetailTestManager : public CInfoWindowManager {
 public:
  CWnd* main = nullptr;
  CWnd* GetMainWindow() const override { return main; }
};

class DetailDlgTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    RegisterInfoDialogs();
    // The popup covers 0,0 to 800,600, so the later clicks at 5,5 and 790,590 both fall inside its
    // rectangle. If this assertion fails, googletest skips the test body but still runs TearDown.
    ASSERT_TRUE(main_.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr, nullptr));
    manager_.main = &main_;
    // The war tests measure the wait that goes with speed 7. The test that switches to 15 has to
    // put 7 back before its next block.
    Record()->SetMessageSpeed(7);
  }
  void TearDown() override {
    // The info windows go first, while the main window the manager hands out still exists, and the
    // base fixture is torn down last. The handle check below covers a SetUp that stopped before
    // the window was made.
    manager_.DestroyAll();
    if (main_.m_hWnd) main_.DestroyWindow();
    ListTest::TearDown();
  }
  CGameRecord* Record() { return world_->Data().GetGameRecord(); }
  // Returns the first match in index order, so the same question gives the same officer until a
  // test changes his state. Validity is checked before the predicate runs, so predicates may use
  // the officer freely. The result is null when nobody matches.
  CBushou* Find(const std::function<bool(CBushou*)>& test) {
    for (int i = 0; i < kBushouCount; ++i)
      if (CBushou* b = world_->Data().GetBushou(i); IsValidBushou(b) && test(b)) return b;
    return nullptr;
  }
  CBushou* Ruler() {
    return Find([](CBushou* b) {
      // The force is checked before it is dereferenced. Its strategist must be valid too, because
      // the advice test reads his value through this ruler.
      return b->GetStatus() == 0 && IsValidKunshu(b->GetKunshu()) && IsValidBushou(b->GetKunshu()->GetGunshi());
    });
  }
  CBushou* Officer(int status) {
    return Find([status](CBushou* b) { return b->GetStatus() == status && !b->IsPlayer(); });
  }
  // An officer of another force than the ruler's (a prisoner of his).
  CBushou* Prisoner(CBushou* captor) {
    return Find([captor](CBushou* b) {
      // A player's officer is left out because the war dialog ends at once for him, without the
      // reply these tests look for.
      return b->GetStatus() == 3 && !b->IsPlayer() && b->GetKunshu() != captor->GetKunshu();
    });
  }
  // The open dialog of a type (the modal one is active).
  template <class T>
  static T* Active() {
    // FromHandlePermanent knows only windows that already have a lasting CWnd object. No active
    // window, an unknown one or one of another class all come out as null, so callers can test the
    // result for the dialog they expect.
    return dynamic_cast<T*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  }
  static HWND Item(CWnd* dlg, int id) { return ::GetDlgItem(dlg->m_hWnd, id); }
  // Copies what the screen shows inside the dialog's window rectangle, so it has to be called from
  // a step while the dialog is up. A window lying over the dialog would be in the picture as well.
  tavo::test::RgbImage Picture(CWnd* dlg) { return ScreenPicture(WindowRectOf(dlg->m_hWnd)); }
  static CString Text(int message, CBushou* a, CBushou* b = nullptr, CBushou* c = nullptr) {
    // The count of 3 promises three officers after it, so an omitted one is filled with
    // NoneBushou() rather than left out.
    return GetMessageText(static_cast<DWORD>(message), 3, a, b ? b : NoneBushou(), c ? c : NoneBushou());
  }

  // Members are destroyed in reverse order, so the manager goes before the window it points to.
  CWnd main_;
  CDetailTestManager manager_;
};

TEST_F(DetailDlgTest, ServiceDialogShowsWhatHeWouldStartWithAndAnswersByMode) {
  CBushou* ruler = Ruler();
  CBushou* applicant = Officer(4);
  ASSERT_NE(ruler, nullptr);
  ASSERT_NE(applicant, nullptr);
  // Half his fame, rounded down, is the merit he would start with, and that merit picks the grade
  // and so the salary. Fame 101 gives merit 50, which the format below pads to five places after
  // the arrow: three spaces, then 50.
  const int merit = applicant->GetFame() / 2;
  char salary[32], meritText[32];
  std::snprintf(salary, sizeof salary, "0→%5d", SalaryForGrade(GradeForMerit(merit)));
  std::snprintf(meritText, sizeof meritText, "0→%5d", merit);

  // The ruler decides (mode 1): two answers; Enter, Escape and the hidden
  // third answer do nothing.
  tavo::test::RgbImage decision;
  {
    CBushouDetailDlg dlg(ruler, applicant, 1, nullptr);
    dlg.SetInfoKeeper(&manager_);
    // The result alone could not show that Enter was ignored: IDOK is 1, the same number the
    // second answer gives. So a step records that the dialog is still the active window before the
    // real answer is clicked.
    bool stillOpen = false;
    WhenIdle({[&] {
                EXPECT_EQ(dlg.GetItemText(2313), CString(salary));
                EXPECT_EQ(dlg.GetItemText(2314), CString(meritText));
                EXPECT_EQ(dlg.GetItemText(2304), CString(applicant->GetColumnTextPtr(41)));
                EXPECT_EQ(dlg.GetItemText(2317), CString(GetMessageText(13088, 1, applicant)));
                EXPECT_EQ(dlg.GetPictureText(), Text(13079, applicant, ruler));
                EXPECT_FALSE(dlg.IsItemVisible(2316));
                EXPECT_FALSE(dlg.IsItemVisible(2325));
                decision = Picture(&dlg);
              },
              [&] { backend_->PressKey(VK_RETURN); }, [&] { backend_->PressKey(VK_ESCAPE); },
              [&] { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(2325, BN_CLICKED), 0); },
              [&] { stillOpen = Active<CBushouDetailDlg>() == &dlg; }, [&] { ClickOn(Item(&dlg, 2324)); }});
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_TRUE(stillOpen);
  }

  // The strategist advises (mode 0): his value stands in the note, filled
  // from the message's format; three answers.
  tavo::test::RgbImage advice;
  {
    CBushouDetailDlg dlg(ruler, applicant, 0, nullptr);
    dlg.SetInfoKeeper(&manager_);
    const int value = ruler->GetKunshu()->GetGunshi()->GetGunshiValue();
    const CString note = FormatMessageText(GetMessageText(13080, 1, applicant), {value});
    WhenIdle({[&] {
                EXPECT_EQ(dlg.GetItemText(2317), note);
                // A percent sign left in the note would mean the message's placeholder was shown
                // unfilled. Find gives -1 when the text is absent.
                EXPECT_EQ(dlg.GetItemText(2317).Find("%"), -1);
                EXPECT_TRUE(dlg.IsItemVisible(2325));
                advice = Picture(&dlg);
              },
              [&] { ClickOn(Item(&dlg, 2325)); }});
    // In both detail dialogs the buttons 2323, 2324 and 2325 answer 0, 1 and 2.
    EXPECT_EQ(dlg.DoModal(), 2);
  }
  // Without a force the strategist's value reads 0.
  {
    // This repeats the scan that found the applicant, so with his status unchanged the asker and
    // the applicant are the same officer.
    CBushou* freeAsker = Officer(4);
    CBushouDetailDlg dlg(freeAsker, applicant, 0, nullptr);
    CString note;
    WhenIdle({[&] { note = dlg.GetItemText(2317); }, [&] { ClickOn(Item(&dlg, 2323)); }});
    EXPECT_EQ(dlg.DoModal(), 0);
    EXPECT_EQ(note, FormatMessageText(GetMessageText(13080, 1, applicant), {0}));
  }
  // The comparison returns an empty string on a match, otherwise a text that the failure prints.
  // The pictures were declared outside the blocks so that they outlive their dialogs.
  EXPECT_EQ(tavo::test::CompareGolden("ui_detail_service_decision", decision), "");
  EXPECT_EQ(tavo::test::CompareGolden("ui_detail_service_advice", advice), "");
}

TEST_F(DetailDlgTest, DetailDialogsCloseTheWindowsTheyOpened) {
  CBushou* ruler = Ruler();
  CBushou* applicant = Officer(4);
  ASSERT_NE(applicant, nullptr);
  // Two treasures: the treasure button opens his treasure list.
  int given = 0;
  // Only treasures without a valid holder are handed out, so no other officer loses one. The
  // assertion below wants exactly two, which also requires that he held none before.
  for (int i = 0; i < kItemCount && given < 2; ++i)
    if (CItem* item = world_->Data().GetItem(i); IsValidItem(item) && !IsValidBushou(item->GetHolder())) {
      applicant->ReceiveItem(item);
      ++given;
    }
  ASSERT_EQ(applicant->CountItems(), 2);
  auto openAll = [this](CWnd* dlg, std::vector<std::string>* opened) {
    // The step keeps copies of the two pointers, not references to openAll's parameters, which are
    // gone by the time it runs. The dialog and the vector themselves must live until DoModal
    // returns.
    return [this, dlg, opened] {
      // Sent, not clicked: the windows open over the dialog's buttons.
      for (int id : {2319, 2320, 2321, 2322}) dlg->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
      for (CTavoDlg* w : manager_.GetWindows()) opened->push_back(w->GetRuntimeClass()->m_lpszClassName);
      // Activating the dialog again brings it back above the windows just opened, so that the next
      // step's click reaches its button.
      dlg->SetActiveWindow();
    };
  };
  {
    std::vector<std::string> opened;
    CBushouDetailDlg dlg(ruler, applicant, 1, nullptr);
    dlg.SetInfoKeeper(&manager_);
    WhenIdle({openAll(&dlg, &opened), [&] { ClickOn(Item(&dlg, 2323)); }});
    EXPECT_EQ(dlg.DoModal(), 0);
    // The class names stand in the order of the buttons 2319 to 2322, which shows that each button
    // opened its own window.
    EXPECT_EQ(opened, (std::vector<std::string>{"CBushouRetsudenInfoDlg", "CBushouSkillInfoDlg",
                                                "CBushouHeikaItemInfoDlg", "CBushouItemListInfoDlg"}));
    EXPECT_EQ(manager_.GetFocus(TYPE_BUSHOU), applicant);
    // Purging drops the closed windows from the manager's list, so anything still in it afterwards
    // is a window the dialog left open.
    manager_.PurgeClosed();
    EXPECT_TRUE(manager_.GetWindows().empty());
  }
  {
    std::vector<std::string> opened;
    CWarBushouDetailDlg dlg(ruler, ruler, applicant, 1, 1, nullptr);
    dlg.SetInfoKeeper(&manager_);
    // The first click gives the answer and starts the wait on the reply. The second, on the dialog
    // itself, ends that wait early.
    WhenIdle({openAll(&dlg, &opened), [&] { ClickOn(Item(&dlg, 2324)); }, [&] { ClickOn(dlg.m_hWnd); }});
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_EQ(opened.size(), 4u);
    manager_.PurgeClosed();
    EXPECT_TRUE(manager_.GetWindows().empty());
  }
}

TEST_F(DetailDlgTest, WarAnswersReplyThenCloseByThemselves) {
  CBushou* ruler = Ruler();
  CBushou* prisoner = Prisoner(ruler);
  ASSERT_NE(prisoner, nullptr);
  CBushou* own = prisoner->GetRuler();
  struct Case {
    const char* name;
    // The last two go to the dialog's constructor. Mode 0 greys button 2323, so the third row
    // answers with another button. With enabled 0 the button stays live but the officer refuses,
    // which the next test covers.
    int button, enabled, mode;
    int reply;   // the message the picture shows after the answer
    bool click;  // ends at a click rather than after the wait
    int result;
  } cases[] = {
      {"ui_detail_war_employ", 2323, 1, 1, 23087, false, 0},
      {"ui_detail_war_release", 2324, 1, 1, 23110, false, 1},
      {"ui_detail_war_execute", 2325, 1, 0, 23122, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, c.enabled, c.mode, nullptr);
    dlg.SetInfoKeeper(&manager_);
    tavo::test::RgbImage reply;
    CRect helpLine;
    int countdown = 0;
    bool capturing = false;
    HWND hwnd = nullptr;
    std::vector<std::function<void()>> steps = {
        [&] {
          // The handle is kept because m_hWnd no longer holds it once the dialog has closed, and
          // the check that the mouse was released needs it.
          hwnd = dlg.m_hWnd;
          EXPECT_EQ(dlg.GetPictureText(), Text(23074, prisoner, ruler, own));
          EXPECT_EQ(dlg.GetItemText(2304), CString(prisoner->GetColumnTextPtr(42)));
          EXPECT_EQ(dlg.GetItemText(2316), CString(prisoner->GetColumnTextPtr(31)));
          EXPECT_EQ(dlg.IsItemEnabled(2323), c.mode != 0);
          ClickOn(Item(&dlg, c.button));
        },
        [&] {
          // This step runs after the click has been handled, so the reply is up and the wait is
          // running. The countdown and the capture must be read now, since both are cleared when
          // the dialog ends.
          EXPECT_EQ(dlg.GetPictureText(), Text(c.reply, prisoner, ruler, own));
          countdown = dlg.GetCountdown();
          capturing = dlg.IsCapturing();
          dlg.GetHelpLineRect(&helpLine);
          reply = Picture(&dlg);
        }};
    // While the dialog holds the mouse capture, a click anywhere on the screen goes to it, even
    // one outside its window.
    if (c.click) steps.push_back([&] { backend_->Click(5, 5); });
    WhenIdle(steps);
    const DWORD before = backend_->Ticks();
    EXPECT_EQ(dlg.DoModal(), c.result);
    EXPECT_TRUE(capturing);
    EXPECT_NE(::GetCapture(), hwnd);
    if (!c.click) {
      // The wait is the game's message wait, counted down in 100 ms ticks.
      EXPECT_GT(countdown, 3000);
      // The clock is read just before DoModal, so the difference covers the whole run, including
      // the full wait. The countdown above was read part way through and gets a lower bound.
      EXPECT_GE(backend_->Ticks() - before, 4000u);
    }
    // A late tick finds the countdown stopped and does nothing.
    dlg.OnTimer(CWarBushouDetailDlg::kTimerId);
    EXPECT_EQ(dlg.GetCountdown(), -1);
    EXPECT_EQ(tavo::test::CompareGolden(c.name, reply), "");
    // The help line's light strokes stand on a dark ground, not the paper.
    int strokes = 0, ground = 0, darkGround = 0;
    for (int y = helpLine.top; y < helpLine.bottom; ++y)
      for (int x = helpLine.left; x < helpLine.right; ++x) {
        // Three bytes to a pixel, row after row: in a picture 300 wide, x 5 on row 2 starts at
        // byte (2 * 300 + 5) * 3 = 1815. The help line's client coordinates are used directly as
        // picture coordinates, which needs a client area that begins at the window's corner.
        const std::uint8_t* p = &reply.pixels[(static_cast<std::size_t>(y) * reply.width + x) * 3];
        // The weights 3, 6 and 1 add up to 10, so white stays 255, and 100, 200, 50 gives 1550 /
        // 10 = 155. That counts as ground, but not as dark ground, which must lie below 100.
        const int luma = (p[0] * 3 + p[1] * 6 + p[2]) / 10;
        if (luma >= 230) {
          ++strokes;
        } else {
          ++ground;
          if (luma < 100) ++darkGround;
        }
      }
    EXPECT_GT(strokes, 20);
    EXPECT_GT(ground, strokes);
    // More than nine tenths of the ground must be dark, worked in whole numbers: of 1000 ground
    // pixels 900 fail and 901 pass.
    EXPECT_GT(darkGround * 10, ground * 9);
  }
}

TEST_F(DetailDlgTest, WarRefusalPlayerOfficerAndTheWaitingSpeed) {
  CBushou* ruler = Ruler();
  CBushou* prisoner = Prisoner(ruler);
  ASSERT_NE(prisoner, nullptr);
  // He will not serve: the refusal shows and the dialog stays.
  {
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, 0, 1, nullptr);
    tavo::test::RgbImage refusal;
    bool open = false;
    WhenIdle({[&] { ClickOn(Item(&dlg, 2323)); },
              [&] {
                open = Active<CWarBushouDetailDlg>() == &dlg;
                EXPECT_EQ(dlg.GetPictureText(), Text(23102, prisoner, ruler, prisoner->GetRuler()));
                // A refusal leaves the result at -1 and starts no countdown, so the player can
                // still choose. The next step's answer then ends the dialog with 1.
                EXPECT_EQ(dlg.GetResult(), -1);
                EXPECT_EQ(dlg.GetCountdown(), -1);
                // Nothing is decided yet: the answers stay live, no mark.
                EXPECT_FALSE(dlg.IsWaitMarkShown());
                EXPECT_TRUE(::IsWindowEnabled(Item(&dlg, 2324)));
                refusal = Picture(&dlg);
              },
              [&] { ClickOn(Item(&dlg, 2324)); }});
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_TRUE(open);
    EXPECT_EQ(tavo::test::CompareGolden("ui_detail_war_refusal", refusal), "");
  }
  // A player's officer: 0 at once, with no reply.
  {
    // The scan finds the same officer as prisoner. He must be looked up before he gets a player
    // index, because the search skips players, and the index goes back to -1 below since the later
    // blocks use him again as an ordinary prisoner.
    CBushou* player = Prisoner(ruler);
    player->SetPlayerIndex(0);
    CWarBushouDetailDlg dlg(ruler, ruler, player, 1, 1, nullptr);
    WhenIdle({[&] { ClickOn(Item(&dlg, 2323)); }});
    const DWORD before = backend_->Ticks();
    EXPECT_EQ(dlg.DoModal(), 0);
    // A full wait at this speed takes 4000 ticks or more, so staying under 1000 shows that none
    // was started.
    EXPECT_LT(backend_->Ticks() - before, 1000u);
    EXPECT_EQ(dlg.GetPictureText(), Text(23074, player, ruler, player->GetRuler()));
    player->SetPlayerIndex(-1);
  }
  // Speed 15: no countdown; the reply waits for a click. Enter ends no
  // wait that is not running.
  {
    Record()->SetMessageSpeed(15);
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, 1, 1, nullptr);
    bool open = false;
    tavo::test::RgbImage waiting;
    std::vector<std::function<void()>> steps = {[&] { ClickOn(Item(&dlg, 2324)); },
                                                [&] {
                                                  // The answer is final and the reply waits for a click.
                                                  for (int id : {2323, 2324, 2325})
                                                    EXPECT_FALSE(::IsWindowEnabled(Item(&dlg, id))) << id;
                                                  EXPECT_TRUE(dlg.IsWaitMarkShown());
                                                  waiting = Picture(&dlg);
                                                }};
    // Sixty empty steps keep the loop going after the reply, so a dialog that closed by itself
    // would be missed by the check that follows.
    for (int i = 0; i < 60; ++i) steps.push_back([] {});
    steps.push_back([&] { backend_->PressKey(VK_RETURN); });
    steps.push_back([&] {
      open = Active<CWarBushouDetailDlg>() == &dlg;
      // Waiting for a click is the state in which the mouse is captured but the countdown stands
      // at -1.
      EXPECT_EQ(dlg.GetCountdown(), -1);
      EXPECT_TRUE(dlg.IsCapturing());
    });
    steps.push_back([&] { backend_->Click(790, 590); });
    WhenIdle(steps);
    EXPECT_EQ(dlg.DoModal(), 1);
    EXPECT_TRUE(open);
    EXPECT_EQ(tavo::test::CompareGolden("ui_detail_war_waiting", waiting), "");
    Record()->SetMessageSpeed(7);
  }
  // Destroyed while the wait runs: the wait stops and the mouse is free.
  {
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, 1, 1, nullptr);
    HWND hwnd = nullptr;
    WhenIdle({[&] {
                hwnd = dlg.m_hWnd;
                ClickOn(Item(&dlg, 2324));
              },
              [&] {
                EXPECT_GT(dlg.GetCountdown(), 0);
                EXPECT_EQ(::GetCapture(), hwnd);
                dlg.DestroyWindow();
              }});
    // The result is not looked at here. What counts is that the loop ends and that the countdown
    // and the capture are both cleared.
    dlg.DoModal();
    EXPECT_FALSE(dlg.IsCapturing());
    EXPECT_EQ(dlg.GetCountdown(), -1);
    EXPECT_NE(::GetCapture(), hwnd);
  }
  // Escape cuts a running wait: the next tick ends the dialog.
  {
    CWarBushouDetailDlg dlg(ruler, ruler, prisoner, 1, 1, nullptr);
    WhenIdle({[&] { ClickOn(Item(&dlg, 2325)); }, [&] { backend_->PressKey(VK_ESCAPE); }});
    const DWORD before = backend_->Ticks();
    EXPECT_EQ(dlg.DoModal(), 2);
    // The answer clicked before Escape is still the one returned, well before the full wait could
    // have run out.
    EXPECT_LT(backend_->Ticks() - before, 1000u);
  }
}

TEST(DetailHelpTest, EachControlNamesItsHelpAndTheThirdAnswerOnlyWhenOffered) {
  // No window is opened and the officers are null: the help numbers depend only on the control
  // and, for button 2325, on the mode. A control without help gives -1, as 2300 does in all three
  // dialogs.
  CBushouDetailDlg advice(nullptr, nullptr, 0, nullptr), decision(nullptr, nullptr, 1, nullptr);
  CWarBushouDetailDlg war(nullptr, nullptr, nullptr, 1, 1, nullptr);
  struct Case {
    int id, advice, decision, war;
  } cases[] = {{520, 37046, 37046, 37042},  {2319, 37004, 37004, 37004}, {2322, 37007, 37007, 37007},
               {2323, 37047, 37047, 37043}, {2324, 37048, 37048, 37044}, {2325, 37049, -1, 37045},
               {2300, -1, -1, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(advice.GetHelpMessage(c.id), c.advice);
    EXPECT_EQ(decision.GetHelpMessage(c.id), c.decision);
    EXPECT_EQ(war.GetHelpMessage(c.id), c.war);
  }
}

// ---------------------------------------------------------------- city edit

class ToshiEditDlgTest : public DetailDlgTest {
 protected:
  CToshi* City() {
    // The province has to be valid as well, because the opening test reads its name through the
    // city.
    for (int i = 0; i < kToshiCount; ++i)
      if (CToshi* t = world_->Data().GetToshi(i); IsValidToshi(t) && IsValidShuu(t->GetShuu())) return t;
    return nullptr;
  }
  // The city as a save file holds it.
  std::vector<BYTE> CityBytes(CToshi* city) {
    // The buffer starts as zeros, so bytes the writer leaves alone are equal in two snapshots. The
    // check is an EXPECT because googletest's ASSERT cannot be used in a function that returns a
    // value.
    std::vector<BYTE> record(256, 0);
    EXPECT_TRUE(world_->Data().WriteToshiSave(record.data(), city->GetId()));
    return record;
  }
};

TEST_F(ToshiEditDlgTest, OpensOnTheCityAndWritesItBackOnOk) {
  CToshi* city = City();
  ASSERT_NE(city, nullptr);
  // Each cap is set before its value, so 500 and 400 lie within their limits whatever the chosen
  // city held.
  city->SetDevelopmentMax(800);
  city->SetDevelopment(500);
  city->SetCommerceMax(600);
  city->SetCommerce(400);
  city->SetPopulation(123456);  // the world keeps people in hundreds
  // The state buttons will move on from these values: the specialty goes from 6 to 7 and then to
  // 0, the feature from 4 straight to 0. The flag is added with an OR so that the city's other
  // flags stay.
  city->SetTokusan(6);
  city->SetFeature(4);
  city->SetMoreFlagWord(city->GetMoreFlags() | 0x8000);
  tavo::test::RgbImage picture;
  CToshiEditDlg dlg(city, nullptr);
  WhenIdle({[&] {
              EXPECT_EQ(dlg.GetItemText(7006), CString(city->GetColumnTextPtr(1)));
              CString province;
              province.Format("(%s)", city->GetShuu()->GetName());
              EXPECT_EQ(dlg.GetItemText(7024), province);
              EXPECT_EQ(dlg.GetItemText(7009), CString(city->GetColumnTextPtr(35)));
              // The slider counts hundreds: 123456 becomes 1234 and is shown times 100. The odd 56
              // people are lost, so OK writes back 123400.
              EXPECT_EQ(dlg.GetSlider(7019).GetPos(), 1234);
              EXPECT_EQ(dlg.GetSlider(7019).GetDisplayScale(), 100);
              int lo = 0, hi = 0;
              dlg.GetSlider(7010).GetRange(&lo, &hi);
              EXPECT_EQ(hi, 800);
              picture = Picture(&dlg);
            },
            // Lowering the development cap pulls development down with it;
            // raising it again only widens the range.
            [&] {
              // The cap goes from 800 to 100 and takes development down from 500 to 100. Raising
              // it by 200 makes the range end at 300 while development stays at 100, and those are
              // the two values OK stores.
              dlg.GetSlider(7011).StepDown(700);
              EXPECT_EQ(dlg.GetSlider(7011).GetPos(), 100);
              EXPECT_EQ(dlg.GetSlider(7010).GetPos(), 100);
              dlg.GetSlider(7011).StepUp(200);
              EXPECT_EQ(dlg.GetSlider(7010).GetPos(), 100);
              int lo = 0, hi = 0;
              dlg.GetSlider(7010).GetRange(&lo, &hi);
              EXPECT_EQ(hi, 300);
            },
            // The state buttons wrap: the last specialty and feature go to
            // the first, the merchant goes away.
            [&] {
              for (int id : {7021, 7022, 7023}) {
                ClickOn(Item(&dlg, id));
                // The click is only queued input until the messages are drained, so the state must
                // not be read before that.
                Drain();
              }
              EXPECT_EQ(dlg.GetStateButton(7021).GetState(), 7);
              EXPECT_EQ(dlg.GetStateButton(7022).GetState(), 0);
              EXPECT_EQ(dlg.GetStateButton(7023).GetState(), 0);
              ClickOn(Item(&dlg, 7021));
              Drain();
              EXPECT_EQ(dlg.GetStateButton(7021).GetState(), 0);
            },
            [&] { ClickOn(Item(&dlg, IDOK)); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(city->GetPopulation(), 123400);
  EXPECT_EQ(city->GetDevelopmentMax(), 300);
  EXPECT_EQ(city->GetDevelopment(), 100);
  EXPECT_EQ(city->GetCommerce(), 400);
  EXPECT_EQ(city->GetTokusan(), 0);
  EXPECT_EQ(city->GetFeature(), 0);
  EXPECT_EQ(city->GetMoreFlags() & 0x8000, 0u);
  EXPECT_EQ(dlg.GetHelpMessage(7015), 42034);
  EXPECT_EQ(tavo::test::CompareGolden("ui_city_edit", picture), "");
}

TEST_F(ToshiEditDlgTest, CancelLeavesTheCityAsItWas) {
  CToshi* city = City();
  ASSERT_NE(city, nullptr);
  const std::vector<BYTE> before = CityBytes(city);
  CToshiEditDlg dlg(city, nullptr);
  WhenIdle({[&] {
              dlg.GetSlider(7017).StepUp(5000);
              dlg.GetSlider(7011).StepDown(500);
              ClickOn(Item(&dlg, 7021));
              ClickOn(Item(&dlg, 7023));
            },
            [&] { ClickOn(Item(&dlg, IDCANCEL)); }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Comparing the saved bytes covers every field the save holds, not just the ones moved above.
  EXPECT_EQ(CityBytes(city), before);
}

TEST_F(ToshiEditDlgTest, DamagedStatesShowDisabledAndStartOverAtZero) {
  CToshi* city = City();
  ASSERT_NE(city, nullptr);
  // A specialty and a feature out of their ranges, as a damaged file can
  // leave them (read straight into the record).
  std::vector<BYTE> record = CityBytes(city);
  // The specialty is byte 37 of the record and the feature byte 38. Reading the record back stores
  // them as they are, without the range check of the setters.
  record[36 + 1] = 200;
  record[36 + 2] = 9;
  ASSERT_TRUE(world_->Data().ReadToshiSave(record.data(), city->GetId()));
  ASSERT_EQ(city->GetTokusan(), 200);
  CToshiEditDlg dlg(city, nullptr);
  WhenIdle({[&] {
              EXPECT_FALSE(dlg.GetStateButton(7021).IsInRange());
              EXPECT_FALSE(dlg.GetStateButton(7022).IsInRange());
              ClickOn(Item(&dlg, 7021));
              Drain();
              // From an out-of-range 200 a click goes to 0, not on to 201.
              EXPECT_EQ(dlg.GetStateButton(7021).GetState(), 0);
            },
            [&] { ClickOn(Item(&dlg, IDOK)); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(city->GetTokusan(), 0);
  // The untouched feature keeps its stored value: the setter refuses 9.
  EXPECT_EQ(city->GetFeature(), 9);
}

TEST_F(ToshiEditDlgTest, TheCityEditorEditsTheChosenCityUntilTheListCloses) {
  CTavoDoc doc;
  SetGameDoc(world_.get());
  // Headless, the editor opens nothing.
  EXPECT_EQ(RunToshiEditor(&doc, nullptr), 0);
  CShownDocDisplay shown;
  // Held in an optional so that reset() can end the replacement as soon as the editor returns. The
  // display it refers to is declared first and so outlives it.
  std::optional<CUseTwin<CDocDisplay>> useDisplay(std::in_place, AppServices().display, shown);
  CToshi* chosen = nullptr;
  int gold = -1;
  WhenIdle({[&] {
              auto* list = Active<CToshiListDlg>();
              ASSERT_NE(list, nullptr);
              chosen = static_cast<CToshi*>(list->GetListCtrl()->GetRowObject(0));
              // The label's rectangle is in the list's client coordinates, while the simulated
              // click takes screen coordinates, hence the conversion. A single click on the row
              // opens that city's editor.
              const CRect row = [&] {
                CRect r;
                list->GetListCtrl()->GetItemRect(0, &r, LVIR_LABEL);
                list->GetListCtrl()->ClientToScreen(&r);
                return r;
              }();
              backend_->Click(row.CenterPoint().x, row.CenterPoint().y);
            },
            [&] {
              auto* edit = Active<CToshiEditDlg>();
              ASSERT_NE(edit, nullptr);
              EXPECT_EQ(edit->GetCity(), chosen);
              SlideTo(edit->GetSlider(CToshiEditDlg::kGold), 1234);
              gold = 1234;
              ClickOn(Item(edit, IDOK));
            },
            [&] {
              // With the editor closed the list is active again, ready for another choice. It has
              // to be cancelled here, or RunToshiEditor would not return.
              auto* list = Active<CToshiListDlg>();
              ASSERT_NE(list, nullptr);
              ClickOn(Item(list, IDCANCEL));
            }});
  EXPECT_EQ(RunToshiEditor(&doc, nullptr), 1);
  useDisplay.reset();
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetGold(), gold);
  EXPECT_TRUE(doc.IsModified());
}

// The service dialog and the city editor stand laid out at both screen
// sizes, filled from the sample world.
TEST_F(DetailDlgTest, BothStandLaidOutAtBothSizes) {
  CBushou* ruler = Ruler();
  CBushou* applicant = Officer(4);
  ASSERT_NE(applicant, nullptr);
  // The helper gets a function that builds a dialog rather than a finished one, so it can make a
  // fresh one whenever it needs to open it.
  OpenAtBothSizes([&] {
    auto dlg = std::make_unique<CBushouDetailDlg>(ruler, applicant, 1, nullptr);
    dlg->SetInfoKeeper(&manager_);
    return dlg;
  });
  CToshi* city = nullptr;
  for (int i = 0; i < kToshiCount && !city; ++i)
    if (IsValidToshi(world_->Data().GetToshi(i))) city = world_->Data().GetToshi(i);
  ASSERT_NE(city, nullptr);
  OpenAtBothSizes([&] { return std::make_unique<CToshiEditDlg>(city, nullptr); });
}

}  // namespace
