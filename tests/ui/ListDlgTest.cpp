/*
 * Runs list dialogs with simulated mouse and keyboard input and checks what they show, choose and
 * ask for. A modal test first queues its steps with WhenIdle and then calls DoModal, which returns
 * once a step or an input closes the dialog; what the steps copied into locals is checked
 * afterwards. Information lists are modeless instead: they are opened, given a target, drained and
 * read directly. Their clicks arrive in a global record that the fixture empties before a test.
 * The later tests reach the same dialogs through the document's chooser functions, first with
 * scripted answers and then on the real list.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "platform/mfc/WinApp.h"
#include "tests/support/TestServices.h"
#include "tests/ui/ListTestSupport.h"
#include "ui/BushouListDlg.h"
#include "ui/EntityListDlg.h"
#include "ui/ListDlgBase.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

// One information request as the recorder saw it. The object is a borrowed pointer, while the
// class name is copied into a string and so does not depend on the caller's buffer.
struct InfoCall {
  int type;
  CGameObject* object;
  std::string windowClass;
};
// Global because RecordInfo is handed over as a plain function pointer and has no fixture to
// reach. SetUp clears it, so counts such as "one call so far" start from zero in every test.
std::vector<InfoCall> g_infoCalls;
void RecordInfo(int type, CGameObject* object, const char* windowClass) {
  // A null class name is stored as an empty string, since building a std::string from a null
  // pointer is undefined.
  g_infoCalls.push_back({type, object, windowClass ? windowClass : ""});
}

class ListDlgTest : public ListTest {
 protected:
  void SetUp() override {
    ListTest::SetUp();
    g_infoCalls.clear();
    // Held in an optional so that TearDown can end the recording before the base fixture takes its
    // services down, instead of leaving it to the fixture's destructor, which runs later.
    infoRequests_.emplace(&RecordInfo);
  }
  void TearDown() override {
    infoRequests_.reset();
    ListTest::TearDown();
  }
  std::optional<CInfoRequestsTwin> infoRequests_;
  // Input queued for the modal loop (no pumping from inside a step).
  void PushClickRow(CListCtrl& list, int row) {
    const POINT p = RowPoint(list, row);
    backend_->Click(p.x, p.y);
  }
  void PushClickOn(CWnd* w) { ClickOn(w->m_hWnd); }
  // The states of every row of a dialog's list.
  static std::vector<int> States(CGameListCtrl& list) {
    // One number per row, in row order, so that a test can compare the whole list at once. In the
    // choosers below a taken row reads 2 and a free one 1: three of five taken from the top gives
    // {2, 2, 2, 1, 1}.
    std::vector<int> s;
    for (int i = 0; i < list.GetItemCount(); ++i) s.push_back(list.GetRowState(i));
    return s;
  }
  // An information list made modeless, as the information windows are.
  template <class Dlg>
  std::unique_ptr<Dlg> OpenInfo(CGameObject* target) {
    auto dlg = std::make_unique<Dlg>();
    EXPECT_TRUE(dlg->Create(nullptr, nullptr));
    dlg->ShowWindow(SW_SHOW);
    // The target is set once the window exists, and Drain then lets the pending messages run, so
    // callers can read the rows at once. The caller owns the dialog and destroys its window before
    // letting the object go.
    dlg->SetTargetObject(target);
    Drain();
    return dlg;
  }
  template <class List>
  static List Shown(CListDlgBase& dlg) {
    // Fills a fresh list and returns it by value, so the order read here can still be compared
    // after the dialog has been given another target.
    List list(10);
    dlg.GetListCtrl()->GetDisplayedObjects(list);
    return list;
  }
  // Null and invalid objects both give 0, so in the sort keys below they rank equal to a record
  // whose index is 0.
  int IndexOr0(const CGameObject* o) { return o && o->IsValid() ? o->GetId() : 0; }
  // A turn officer who serves a force of several cities.
  CBushou* PickTurnOfficer() {
    // Takes the first officer in record order that fits, or null if there is none. Asking for two
    // cities gives the by-city orders something to sort within his force.
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      // The order of the tests matters: the officer is checked before his force is asked for, and
      // the force before its cities are listed further down.
      if (!IsValidBushou(b) || !IsValidKunshu(b->GetKunshu()) || b->GetStatus() == 0) continue;
      CToshiList cities(10);
      b->GetKunshu()->GetToshiList(cities);
      if (cities.GetCount() >= 2) return b;
    }
    return nullptr;
  }
};

TEST_F(ListDlgTest, SingleChoiceClosesOnAnAvailableRowOnlyAndCancelMayBeRefused) {
  CBushouList officers = Officers(5);
  // Static so that the lambda below can read it without a capture. It is assigned on its own line
  // because a static's initializer runs once, while the officers are fetched anew on each run of
  // the test.
  static CGameObject* blocked = nullptr;
  blocked = officers.GetAt(0);
  CBushouListDlg dlg(&officers, 1, nullptr);
  dlg.SetUnavailableTest([](const CGameObject* o) { return o == blocked ? 1 : 0; });
  EXPECT_FALSE(dlg.HasButtons());
  dlg.SetCancelAllowed(FALSE);
  bool openAfterBlocked = false;
  WhenIdle({[&] {
              // Sent straight to the dialog, as a cancel button would send it. The next step finds
              // the window still open only if both this command and the click on the blocked row
              // were turned down.
              dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);  // refused
              PushClickRow(*dlg.GetListCtrl(), 0);
            },
            [&] {
              openAfterBlocked = dlg.m_hWnd != nullptr;
              // Moves the backend's clock on, so that the second click stands well apart in time
              // from the first.
              backend_->Advance(1000);
              PushClickRow(*dlg.GetListCtrl(), 2);
            },
            [&] {}});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(openAfterBlocked);
  CBushouList chosen(10);
  // The choice is read after the modal loop has ended, so it must outlive the window. The counted
  // list and GetSelectedObject have to name the same officer, the one on row 2.
  ASSERT_EQ(dlg.GetSelection(chosen), 1);
  EXPECT_EQ(chosen.GetHead(), officers.GetAt(2));
  EXPECT_EQ(dlg.GetSelectedObject(), officers.GetAt(2));
}

// A right click on the chooser's own body cancels it as its cancel button
// does; a chooser that may not be cancelled stays open.
TEST_F(ListDlgTest, ARightClickOnTheChooserCancelsIt) {
  CBushouList officers = Officers(5);
  for (BOOL cancelAllowed : {TRUE, FALSE}) {
    SCOPED_TRACE(cancelAllowed);
    CBushouListDlg dlg(&officers, 1, nullptr);
    dlg.SetCancelAllowed(cancelAllowed);
    bool clicked = false;
    WhenIdle({[&] {
                CRect c;
                dlg.GetClientRect(&c);
                // Searches for a bare spot of the dialog, from the bottom up in steps of 4 pixels.
                // ChildWindowFromPoint returns the dialog itself where no child lies, and the flag
                // in both loop conditions stops the search after one click.
                for (int y = c.bottom - 4; y > c.top && !clicked; y -= 4)
                  for (int x = c.left + 4; x < c.right && !clicked; x += 4) {
                    POINT p{x, y};
                    if (::ChildWindowFromPoint(dlg.m_hWnd, p) != dlg.m_hWnd) continue;
                    ::ClientToScreen(dlg.m_hWnd, &p);
                    backend_->Click(p.x, p.y, 2);
                    clicked = true;
                  }
              },
              [&] {
                // Closes a dialog that the right click left open, with a result the click cannot
                // give. IDCANCEL therefore means the click cancelled, and IDOK means it was
                // refused. In the cancellable round the window is already gone, hence the test of
                // the handle.
                if (dlg.m_hWnd) dlg.EndDialog(IDOK);
              }});
    EXPECT_EQ(dlg.DoModal(), cancelAllowed ? IDCANCEL : IDOK);
    // Without this check the round that refuses to cancel would pass even if no bare spot had been
    // found and nothing had been clicked.
    EXPECT_TRUE(clicked);
  }
}

// A single choice has no buttons; the keyboard takes a row as a click does:
// Enter with no row lit leaves the list open, an arrow lights a row and
// Enter takes it.
TEST_F(ListDlgTest, SingleChoiceIsTakenFromTheKeyboard) {
  CBushouList officers = Officers(5);
  CBushouListDlg dlg(&officers, 1, nullptr);
  bool openAfterEnter = false;
  CGameObject* second = nullptr;
  WhenIdle({[&] { backend_->PressKey(VK_RETURN); },
            [&] {
              openAfterEnter = dlg.m_hWnd != nullptr;
              // The row's item data holds the object's pointer. It is fetched while the list
              // window still exists, because the Enter queued below closes the dialog.
              second = reinterpret_cast<CGameObject*>(dlg.GetListCtrl()->GetItemData(1));
              // With no row lit, the first arrow lights row 0 and the second row 1, which Enter
              // then takes.
              backend_->PressKey(VK_DOWN);
              backend_->PressKey(VK_DOWN);
              backend_->PressKey(VK_RETURN);
            },
            [&] {}});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(dlg.GetSelectedObject(), second) << "the second row, lit by the second arrow";
}

// Checks that "check all" respects the maximum, and that OK hands over the checked rows while
// Cancel hands over none of them.
TEST_F(ListDlgTest, CheckAllWithMaximumThreeThenOkOrCancel) {
  CBushouList officers = Officers(5);
  for (int button : {IDOK, IDCANCEL}) {
    CBushouListDlg dlg(&officers, 3, nullptr);
    EXPECT_TRUE(dlg.HasButtons());
    int beeps = -1;
    std::vector<int> states;
    WhenIdle({[&] {
                // The count so far is kept here and subtracted in the next step, so beeps from an
                // earlier round or test do not matter.
                beeps = backend_->Beeps();
                PushClickOn(dlg.GetDlgItem(CListDlgBase::kCheckAllId));
              },
              [&] {
                beeps = backend_->Beeps() - beeps;
                states = States(*dlg.GetListCtrl());
                PushClickOn(dlg.GetDlgItem(button));
              },
              [&] {}});
    EXPECT_EQ(dlg.DoModal(), button);
    // With a maximum of three, the five rows are filled from the top until the limit is reached:
    // rows 0 to 2 are taken, rows 3 and 4 stay free, and the refusal beeps once rather than once
    // per row left over.
    EXPECT_EQ(states, (std::vector<int>{2, 2, 2, 1, 1}));
    EXPECT_EQ(beeps, 1);
    CBushouList chosen(10);
    // Both rounds had the same three rows checked, so the difference between 3 and 0 comes from
    // the button alone.
    EXPECT_EQ(dlg.GetSelection(chosen), button == IDOK ? 3 : 0);
    if (button == IDOK) {
      EXPECT_EQ(chosen.GetAt(0), officers.GetAt(0));
      EXPECT_EQ(chosen.GetAt(2), officers.GetAt(2));
    }
  }
}

// Adds a custom tab to a city list and walks along the row of tabs past both ends.
TEST_F(ListDlgTest, CustomTabComesFirstAndArrowsStopAtTheEnds) {
  CToshiList cities(10);
  for (int i = 0; i < 6; ++i) cities.AddTail(world_->Data().GetToshi(i));
  CToshiListDlg dlg(&cities, 0, nullptr);
  const BYTE ids[] = {10, 11, 13};
  ASSERT_TRUE(dlg.SetCustomTab(ids, 3, Big5("人口").c_str()));
  std::vector<int> tabsData, currentTabs;
  // SendMessage returns after the key has been handled, so one step can press several keys and
  // note the tab after each. Keys queued through the backend would not take effect until the step
  // had returned.
  auto press = [&](int vk) {
    dlg.GetTabCtrl().SetFocus();
    dlg.GetTabCtrl().SendMessage(WM_KEYDOWN, static_cast<WPARAM>(vk), 0);
    currentTabs.push_back(dlg.GetListCtrl()->GetCurrentTab());
  };
  WhenIdle({[&] {
    CColorTabCtrl& tab = dlg.GetTabCtrl();
    for (int i = 0; i < tab.GetItemCount(); ++i) {
      TCITEM item;
      // The mask asks for the lParam alone; the other members of the item stay unset and must not
      // be read.
      item.mask = TCIF_PARAM;
      tab.GetItem(i, &item);
      tabsData.push_back(static_cast<int>(item.lParam));
    }
    currentTabs.push_back(dlg.GetListCtrl()->GetCurrentTab());
    press(VK_LEFT);
    for (int i = 0; i < 4; ++i) press(VK_RIGHT);
    dlg.EndDialog(IDCANCEL);
  }});
  dlg.DoModal();
  EXPECT_EQ(tabsData, (std::vector<int>{255, 0, 1, 2}));
  // The first 255 is the custom tab at opening. Left has nowhere to go and gives 255 again; four
  // presses of Right then give 0, 1, 2 and 2, the last one stopping at the end instead of wrapping
  // round.
  EXPECT_EQ(currentTabs, (std::vector<int>{255, 255, 0, 1, 2, 2}));
}

// The arrows typed on the focused row of tabs: one tab a press, the focus
// ring on the tab the list shows.
TEST_F(ListDlgTest, AnArrowOnTheTabsMovesTheSelectionAndTheFocusOneTab) {
  CBushouList officers = Officers(5);
  CBushouListDlg dlg(&officers, 3, nullptr);
  // The tab control's selection, its focus and the tab the list shows, taken together in one look
  // so that a test notices if one of them lags behind the others.
  struct Seen {
    int selected, focused, shown;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  auto look = [&] {
    CColorTabCtrl& tab = dlg.GetTabCtrl();
    seen.push_back({tab.GetCurSel(), tab.GetCurFocus(), dlg.GetListCtrl()->GetCurrentTab()});
  };
  WhenIdle({[&] {
              dlg.GetTabCtrl().SetFocus();
              // The key is queued and handled after this step returns, which is why its effect is
              // looked at in the following step, before the next key is pressed.
              backend_->PressKey(VK_RIGHT);
            },
            [&] {
              look();
              backend_->PressKey(VK_RIGHT);
            },
            [&] {
              look();
              backend_->PressKey(VK_LEFT);
            },
            [&] {
              look();
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  ASSERT_EQ(seen.size(), 3u);
  // Right from tab 0 gives 1, a second Right gives 2, and Left returns to 1. A double move on one
  // press would show up as a skipped number.
  EXPECT_TRUE(seen[0] == (Seen{1, 1, 1})) << seen[0].selected << " " << seen[0].focused << " " << seen[0].shown;
  EXPECT_TRUE(seen[1] == (Seen{2, 2, 2})) << seen[1].selected << " " << seen[1].focused << " " << seen[1].shown;
  EXPECT_TRUE(seen[2] == (Seen{1, 1, 1})) << seen[2].selected << " " << seen[2].focused << " " << seen[2].shown;
}

// Opens several dialogs in turn: one to try the least size of a city list, two officer lists to
// compare the tabs' place and the reopened window, and one city list with a saved size that is too
// small.
TEST_F(ListDlgTest, MinimumSizesCaptionLineAndReopeningAtTheSavedPlace) {
  CWinApp app("Tavo");  // keeps the saved places
  CBushouList officers = Officers(4);
  CToshiList cities(10);
  cities.AddTail(world_->Data().GetToshi(0));
  CRect small, smallCity, tabNoCaption, tabCaption, area;
  {
    CToshiListDlg city(&cities, 0, nullptr);
    WhenIdle({[&] {
      // Asks for 200 x 100, less than this list allows; the window has to come out at 400 x 300.
      city.MoveWindow(0, 0, 200, 100);
      city.GetWindowRect(&smallCity);
      city.EndDialog(IDCANCEL);
    }});
    city.DoModal();
  }
  EXPECT_EQ(smallCity.Size(), CSize(400, 300));
  CRect moved(90, 70, 90 + 640, 70 + 420), reopened;
  {
    CBushouListDlg dlg(&officers, 0, nullptr);
    WhenIdle({[&] {
      // The layout area and the tabs are measured before the window is resized. GetWindowRect
      // gives screen coordinates, so they are turned into client ones to compare with the area.
      dlg.GetLayoutArea(&area);
      dlg.GetTabCtrl().GetWindowRect(&tabNoCaption);
      dlg.ScreenToClient(&tabNoCaption);
      dlg.MoveWindow(0, 0, 300, 200);
      dlg.GetWindowRect(&small);
      // This has to be the last move before closing, since the place at closing is the one the
      // next officer list is expected to open at. The 300 x 200 tried just before was raised to
      // 600 x 300.
      dlg.MoveWindow(&moved);
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
  }
  EXPECT_EQ(small.Size(), CSize(600, 300));
  EXPECT_EQ(tabNoCaption.top, area.top + 8);
  {
    CBushouListDlg dlg(&officers, 0, nullptr);
    dlg.SetCaption(Big5("請選擇武將").c_str(), FALSE);
    bool captionShown = false;
    WhenIdle({[&] {
      dlg.GetWindowRect(&reopened);
      dlg.GetTabCtrl().GetWindowRect(&tabCaption);
      dlg.ScreenToClient(&tabCaption);
      // Visibility is read while the dialog is open; once DoModal has returned, the caption's
      // window no longer exists.
      captionShown = dlg.GetCaptionStatic().IsWindowVisible();
      dlg.EndDialog(IDCANCEL);
    }});
    dlg.DoModal();
    EXPECT_TRUE(captionShown);
  }
  // A saved size below the least the window may take is raised to it.
  CRect raised;
  {
    CToshiListDlg city(&cities, 0, nullptr);
    // The saved position is the window's centre. The size 120 x 80 is raised to 400 x 300 around
    // it: left is 400 - 200 = 200 and top is 300 - 150 = 150, which gives the rectangle (200, 150,
    // 600, 450).
    city.SavePosition(400, 300);
    city.SaveSize(120, 80);
    WhenIdle({[&] {
      city.GetWindowRect(&raised);
      city.EndDialog(IDCANCEL);
    }});
    city.DoModal();
  }
  EXPECT_EQ(raised, CRect(200, 150, 600, 450));
  EXPECT_EQ(reopened, moved) << reopened.left << "," << reopened.top << " " << reopened.Width() << "x"
                             << reopened.Height();
  // Without a caption the tabs start 8 below the top of the area; the caption line moves them down
  // by another 28.
  EXPECT_EQ(tabCaption.top, area.top + 8 + 28);
}

// Officers known to the turn officer, by force (his first), then city (his
// first), then status, then record index (him first).
TEST_F(ListDlgTest, InformationListsOfOfficersFollowTheirOrders) {
  CBushou* turn = PickTurnOfficer();
  ASSERT_NE(turn, nullptr);
  // Set before any list is opened, because the lists put this officer's force and city first.
  world_->current = turn;
  // Builds a key that sorts ascending into the expected order. Force and city indexes are negated,
  // so higher ones come first, and the turn officer's own count as 54: his force gives -54, force
  // 7 gives -7, and no force gives 0. The turn officer himself gets -1 and so precedes index 0
  // among equals.
  auto place = [&](const CBushou* b) {
    const int f = b->GetKunshu() == turn->GetKunshu() ? 54 : IndexOr0(b->GetKunshu());
    const int c = b->GetToshi() == turn->GetToshi() ? 54 : IndexOr0(b->GetToshi());
    const int i = b == turn ? -1 : b->GetId();
    return std::make_tuple(-f, -c, b->GetStatus(), i);
  };
  // Compares neighbours and accepts equal keys. A list of one or none passes trivially, so the
  // tests check the counts as well.
  auto inOrder = [&](const CBushouList& list, auto key) {
    for (int i = 1; i < list.GetCount(); ++i)
      if (key(list.GetAt(i)) < key(list.GetAt(i - 1))) return false;
    return true;
  };
  auto all = OpenInfo<CAllBushouListInfoDlg>(nullptr);
  CBushouList shown = Shown<CBushouList>(*all);
  ASSERT_GT(shown.GetCount(), 1);
  EXPECT_TRUE(inOrder(shown, place));
  EXPECT_EQ(shown.GetHead()->GetKunshu(), turn->GetKunshu());
  for (CGameObject* o : shown) EXPECT_TRUE(static_cast<CBushou*>(o)->IsActive());
  EXPECT_EQ(all->GetTargetType(), 26);
  // A click opens the clicked officer's window.
  ClickRow(*all->GetListCtrl(), 1);
  // Guards the indexing below: had the click asked for nothing, reading element 0 would be
  // undefined.
  ASSERT_EQ(g_infoCalls.size(), 1u);
  EXPECT_EQ(g_infoCalls[0].type, TYPE_BUSHOU);
  EXPECT_EQ(g_infoCalls[0].object, shown.GetAt(1));
  EXPECT_EQ(g_infoCalls[0].windowClass, "CBushouInfoDlg");

  auto force = OpenInfo<CKunshuBushouListInfoDlg>(turn->GetKunshu());
  shown = Shown<CBushouList>(*force);
  ASSERT_GT(shown.GetCount(), 0);
  EXPECT_TRUE(inOrder(shown, [&](const CBushou* b) {
    auto [f, c, s, i] = place(b);
    (void)f;
    // The force is dropped from the key because every officer in this list has the same one; city,
    // status and index still decide.
    return std::make_tuple(c, s, i);
  }));
  EXPECT_TRUE(shown.Contains(turn));
  for (CGameObject* o : shown) EXPECT_EQ(static_cast<CBushou*>(o)->GetKunshu(), turn->GetKunshu());

  auto city = OpenInfo<CToshiBushouListInfoDlg>(turn->GetToshi());
  shown = Shown<CBushouList>(*city);
  ASSERT_GT(shown.GetCount(), 0);
  EXPECT_TRUE(
      inOrder(shown, [&](const CBushou* b) { return std::make_tuple(b->GetStatus(), b == turn ? -1 : b->GetId()); }));
  for (CGameObject* o : shown) EXPECT_EQ(static_cast<CBushou*>(o)->GetToshi(), turn->GetToshi());
  // A target of the wrong kind lists nothing.
  city->SetTargetObject(turn->GetKunshu());
  EXPECT_EQ(Shown<CBushouList>(*city).GetCount(), 0);

  // The three dialogs have different types, so they are cast to their common base to fit one
  // braced list. The windows are destroyed here, before the owning pointers go out of scope.
  for (auto* d : {static_cast<CListDlgBase*>(all.get()), static_cast<CListDlgBase*>(force.get()),
                  static_cast<CListDlgBase*>(city.get())})
    d->DestroyWindow();
}

TEST_F(ListDlgTest, InformationListsOfCitiesForcesRanksAndEquipment) {
  CBushou* turn = PickTurnOfficer();
  ASSERT_NE(turn, nullptr);
  world_->current = turn;
  auto cities = OpenInfo<CAllToshiListInfoDlg>(nullptr);
  CToshiList shownCities = Shown<CToshiList>(*cities);
  ASSERT_GT(shownCities.GetCount(), 1);
  EXPECT_EQ(shownCities.GetHead(), turn->GetToshi());
  // The same idea as for officers: the own force and the own city count as 54 and the indexes are
  // negated. Within the own force, the turn officer's city gives -54 and cities 9 and 3 give -9
  // and -3, so they follow in that order.
  auto cityKey = [&](const CToshi* t) {
    const int f = t->GetKunshu() == turn->GetKunshu() ? 54 : IndexOr0(t->GetKunshu());
    return std::make_pair(-f, t == turn->GetToshi() ? -54 : -t->GetId());
  };
  for (int i = 1; i < shownCities.GetCount(); ++i)
    EXPECT_LE(cityKey(shownCities.GetAt(i - 1)), cityKey(shownCities.GetAt(i))) << i;

  auto forces = OpenInfo<CAllKunshuListInfoDlg>(nullptr);
  CKunshuList shownForces = Shown<CKunshuList>(*forces);
  ASSERT_GT(shownForces.GetCount(), 1);
  EXPECT_EQ(shownForces.GetHead(), turn->GetKunshu());
  // Starts at 2 because the head is the turn officer's force, placed there whatever its index.
  // From the second row on, the indexes must fall.
  for (int i = 2; i < shownForces.GetCount(); ++i)
    EXPECT_GT(shownForces.GetAt(i - 1)->GetId(), shownForces.GetAt(i)->GetId());
  ClickRow(*forces->GetListCtrl(), 0);
  ASSERT_EQ(g_infoCalls.size(), 1u);
  EXPECT_EQ(g_infoCalls[0].type, TYPE_KUNSHU);
  EXPECT_EQ(g_infoCalls[0].windowClass, "CKunshuInfoDlg");

  // The rank list lists ranks 0 to 19 in order and ignores clicks.
  auto ranks = OpenInfo<CRankListInfoDlg>(nullptr);
  CRankList shownRanks = Shown<CRankList>(*ranks);
  ASSERT_GT(shownRanks.GetCount(), 0);
  for (int i = 0; i < shownRanks.GetCount(); ++i) {
    EXPECT_LE(shownRanks.GetAt(i)->GetId(), 19);
    if (i) {
      EXPECT_LT(shownRanks.GetAt(i - 1)->GetId(), shownRanks.GetAt(i)->GetId());
    }
  }
  ClickRow(*ranks->GetListCtrl(), 0);
  // Still the one request from the click on the force, so the click on a rank added none.
  EXPECT_EQ(g_infoCalls.size(), 1u);

  // A force makes only the equipment whose specialties its cities have:
  // with one specialty in every city, what needs that one alone.
  CKunshu* force = turn->GetKunshu();
  CToshiList own(10);
  force->GetToshiList(own);
  for (CGameObject* t : own) static_cast<CToshi*>(t)->SetTokusan(1);
  // Gathers, in record order, the equipment whose specialties all lie within the mask. With mask
  // 0x02, specialties of 0x02 pass, while 0x06 leaves 0x04 over and is dropped; equipment that
  // needs none passes too.
  auto expected = [&](unsigned mask) {
    std::vector<CGameObject*> v;
    for (int i = 0; i < 14; ++i) {
      CSoubi* s = world_->Data().GetSoubi(i);
      if (IsValidSoubi(s) && (s->GetSpecialties() & ~mask) == 0) v.push_back(s);
    }
    return v;
  };
  auto soubi = OpenInfo<CKunshuSoubiListInfoDlg>(force);
  CSoubiList shownSoubi = Shown<CSoubiList>(*soubi);
  EXPECT_GT(shownSoubi.GetCount(), 0);
  // Compares whole sequences, so the order of the rows counts as well as their content. The mask
  // 0x02 is bit 1, matching the specialty 1 set in each of the force's cities.
  EXPECT_EQ(std::vector<CGameObject*>(shownSoubi.begin(), shownSoubi.end()), expected(0x02));
  soubi->SetTargetObject(nullptr);
  EXPECT_EQ(Shown<CSoubiList>(*soubi).GetCount(), 0);

  // The items an officer holds; none for an invalid one.
  auto items = OpenInfo<CBushouItemListInfoDlg>(NoneBushou());
  EXPECT_EQ(Shown<CItemList>(*items).GetCount(), 0);
  for (auto* d : {static_cast<CListDlgBase*>(cities.get()), static_cast<CListDlgBase*>(forces.get()),
                  static_cast<CListDlgBase*>(ranks.get()), static_cast<CListDlgBase*>(soubi.get()),
                  static_cast<CListDlgBase*>(items.get())})
    d->DestroyWindow();
}

// The pictures: a multi-choice officer chooser on two tabs, a city list.
TEST_F(ListDlgTest, GoldenChooserOnTwoTabs) {
  CBushouList officers = Officers(12);
  CWinApp app("Tavo");
  CBushouListDlg dlg(&officers, 3, nullptr);
  dlg.SavePosition(400, 270);  // opens at its saved place: 600 x 340 around (400, 270)
  dlg.SaveSize(600, 340);
  dlg.SetCaption(Big5("請選擇出征的武將（最多三名）").c_str(), FALSE);
  std::string first, second;
  WhenIdle({[&] { PushClickRow(*dlg.GetListCtrl(), 1); },
            [&] {
              backend_->Advance(1000);
              PushClickRow(*dlg.GetListCtrl(), 4);
            },
            [&] {
              // Invalidate marks the whole window and UpdateWindow paints it at once, so the
              // picture does not depend on a repaint still waiting in the queue.
              dlg.Invalidate(TRUE);
              dlg.UpdateWindow();
              first = tavo::test::CompareGolden("list_chooser_tab0", ScreenPicture(WindowRectOf(dlg.m_hWnd)));
              CColorTabCtrl& tab = dlg.GetTabCtrl();
              // The tab's rectangle comes in the tab control's own coordinates and is turned into
              // screen ones, which the backend's click expects. There is no custom tab here, so
              // item 2 is also tab 2 of the list.
              CRect r;
              tab.GetItemRect(2, &r);
              tab.ClientToScreen(&r);
              backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
            },
            [&] {
              dlg.Invalidate(TRUE);
              dlg.UpdateWindow();
              second = tavo::test::CompareGolden("list_chooser_tab2", ScreenPicture(WindowRectOf(dlg.m_hWnd)));
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_EQ(first, "");
  EXPECT_EQ(second, "");
  EXPECT_EQ(dlg.GetListCtrl()->GetCurrentTab(), 2);
}

TEST_F(ListDlgTest, GoldenCityListWindow) {
  CBushou* turn = PickTurnOfficer();
  world_->current = turn;
  auto cities = std::make_unique<CAllToshiListInfoDlg>();
  // A fixed place and size, so that the captured picture has the same dimensions on every run.
  const CRect place(40, 40, 40 + 480, 40 + 320);
  ASSERT_TRUE(cities->Create(nullptr, &place));
  cities->SetTargetObject(nullptr);
  cities->ShowWindow(SW_SHOW);
  Drain();
  cities->Invalidate(TRUE);
  cities->UpdateWindow();
  Drain();
  EXPECT_EQ(tavo::test::CompareGolden("list_city_window", ScreenPicture(WindowRectOf(cities->m_hWnd))), "");
  cities->DestroyWindow();
}

}  // namespace

namespace {

// Asks for choices through the document's functions, first with the answers scripted and then with
// the list dialog on screen.
TEST_F(ListDlgTest, DocumentChoosersAnswerFromTheScriptHeadlessAndFromTheDialogsInTheGame) {
  CBushouList officers = Officers(4);
  CToshiList cities(10);
  for (int i = 0; i < 3; ++i) cities.AddTail(world_->Data().GetToshi(i));
  CBushouList chosen(10);
  // Headless: the display script answers (an index, -1 Cancel).
  world_->presented.answers = {2, -1, 1};
  EXPECT_EQ(SelectToshi(cities, "where", 3, nullptr, nullptr, nullptr), cities.GetAt(2));
  EXPECT_EQ(SelectToshi(cities, "where", 3, nullptr, nullptr, nullptr), NoneToshi());
  EXPECT_EQ(SelectBushouList(chosen, officers, 3, "who", nullptr, 0, nullptr, 4, nullptr), 0);  // not a list type
  EXPECT_EQ(SelectBushouList(chosen, officers, 3, "who", nullptr, 0, nullptr, 5, nullptr), 1);
  ASSERT_EQ(chosen.GetCount(), 1);
  EXPECT_EQ(chosen.GetHead(), officers.GetAt(1));
  EXPECT_EQ(SelectKunshu(CKunshuList(10), "which", 9, nullptr, nullptr, nullptr), NoneKunshu());
  ASSERT_EQ(world_->presented.Lines().size(), 3u);
  EXPECT_EQ(world_->presented.Lines()[0], "select-toshi|where|3");

  // In the game: the list dialog, with the caption and the custom tab.
  CShownDocDisplay shown;
  // The display and the chooser are swapped for the span of one call. The optionals allow the
  // swaps to be undone by hand, in reverse order, before the results are checked.
  std::optional<CUseTwin<CDocDisplay>> useDisplay(std::in_place, AppServices().display, shown);
  std::optional<CUseTwin<CDocListChooser>> useChooser(std::in_place, AppServices().listChooser, GameListChooser());
  const BYTE ids[] = {12, 15};
  bool customFirst = false;
  WhenIdle({[&] {
              // Tries the dialog host's current dialog first and falls back to the active window,
              // so the step finds the chooser by either route.
              auto* dlg = dynamic_cast<CBushouListDlg*>(GetDialogHost().GetCurrentDialog());
              if (!dlg) dlg = dynamic_cast<CBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow()));
              ASSERT_NE(dlg, nullptr);
              customFirst = dlg->GetListCtrl()->GetCurrentTab() == CGameListCtrl::kCustomTab;
              // Both clicks are queued here and handled once the step has returned. Two rows stay
              // below the maximum of three, so the dialog waits for the OK pressed in the next
              // step.
              PushClickRow(*dlg->GetListCtrl(), 0);
              PushClickRow(*dlg->GetListCtrl(), 3);
            },
            [&] {
              auto* dlg = dynamic_cast<CBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow()));
              ASSERT_NE(dlg, nullptr);
              PushClickOn(dlg->GetDlgItem(IDOK));
            },
            [] {}});
  // The result 1 says that a choice was made, not how many: two officers are chosen here, as the
  // count below shows.
  EXPECT_EQ(SelectBushouList(chosen, officers, 3, "who", ids, 2, "x", 3, nullptr), 1);
  useChooser.reset();
  useDisplay.reset();
  EXPECT_TRUE(customFirst);
  ASSERT_EQ(chosen.GetCount(), 2);
  EXPECT_EQ(chosen.GetAt(0), officers.GetAt(0));
  EXPECT_EQ(chosen.GetAt(1), officers.GetAt(3));
}

}  // namespace

namespace {

// Chooses one officer through the document, by script and then on the list, and checks that its
// information requests are kept.
TEST_F(ListDlgTest, TheDocumentChoosesOfficersOnTheListAndKeepsInformationRequests) {
  CTavoDoc doc;
  SetGameDoc(world_.get());
  CBushouList officers = Officers(4);
  // The 300 would not fit in a BYTE id such as SetCustomTab is given above; the choice has to work
  // with it among the columns all the same.
  const int columns[] = {12, 15, 300};
  PresenterRecord().answers = {1};
  EXPECT_EQ(doc.ChooseBushou("heir", officers, columns, 3), officers.GetAt(1));
  ASSERT_EQ(PresenterRecord().Lines().size(), 1u);

  CShownDocDisplay shown;
  std::optional<CUseTwin<CDocDisplay>> useDisplay(std::in_place, AppServices().display, shown);
  std::optional<CUseTwin<CDocListChooser>> useChooser(std::in_place, AppServices().listChooser, GameListChooser());
  int tab = -1;
  std::string tabName;
  WhenIdle({[&] {
              auto* dlg = dynamic_cast<CBushouListDlg*>(CWnd::FromHandle(::GetActiveWindow()));
              ASSERT_NE(dlg, nullptr);
              tab = dlg->GetListCtrl()->GetCurrentTab();
              tabName = dlg->GetListCtrl()->GetTabName(CGameListCtrl::kCustomTab);
              // The click alone ends this dialog, since a single choice needs no OK; the empty
              // step after it presses nothing.
              PushClickRow(*dlg->GetListCtrl(), 2);
            },
            [] {}});
  CBushou* chosen = doc.ChooseBushou("heir", officers, columns, 3);
  useChooser.reset();
  useDisplay.reset();
  EXPECT_EQ(chosen, officers.GetAt(2));
  EXPECT_EQ(tab, CGameListCtrl::kCustomTab);
  EXPECT_EQ(tabName, Big5("情報"));

  doc.ShowBushouInfo(officers.GetAt(3), "CBushouInfoDlg");
  doc.ShowToshiInfo(world_->Data().GetToshi(5), nullptr);
  // Each type keeps its own focus: asking for a city leaves the officer asked for before it in
  // place.
  EXPECT_EQ(doc.GetInfoFocus(TYPE_BUSHOU), officers.GetAt(3));
  EXPECT_EQ(doc.GetInfoFocus(TYPE_TOSHI), world_->Data().GetToshi(5));
  ASSERT_EQ(doc.infoRequests.size(), 2u);
  EXPECT_EQ(doc.infoRequests[0], "info|1|" + std::to_string(officers.GetAt(3)->GetId()) + "|CBushouInfoDlg");
}

}  // namespace

namespace {

// Presses keys with the focus on the list inside an open dialog, to see that the dialog lets them
// through to it.
TEST_F(ListDlgTest, KeysReachTheListInsideTheDialog) {
  CBushouList officers = Officers(5);
  CBushouListDlg dlg(&officers, 3, nullptr);
  std::vector<int> afterSpace, afterCtrlA;
  WhenIdle({[&] {
              dlg.GetListCtrl()->SetFocus();
              // Two arrows bring the focus to row 1 and Space takes it, giving {1, 2, 1, 1, 1}.
              backend_->PressKey(VK_DOWN);
              backend_->PressKey(VK_DOWN);
              backend_->PressKey(VK_SPACE);
            },
            [&] {
              afterSpace = States(*dlg.GetListCtrl());
              // Control is held down around the A and let go again, so that later keys are not
              // read as Control combinations.
              backend_->Key(VK_CONTROL, true);
              backend_->PressKey('A');
              backend_->Key(VK_CONTROL, false);
            },
            [&] {
              afterCtrlA = States(*dlg.GetListCtrl());
              dlg.EndDialog(IDCANCEL);
            }});
  dlg.DoModal();
  EXPECT_EQ(afterSpace, (std::vector<int>{1, 2, 1, 1, 1}));
  // Ctrl+A stops at the maximum of three. Row 1 was taken already, so rows 0 and 2 fill the two
  // places left.
  EXPECT_EQ(afterCtrlA, (std::vector<int>{2, 2, 2, 1, 1}));
}

// A drag starts from its own press: one begun below the rows or on a header
// takes nothing from the row the click before it pressed.
TEST_F(ListDlgTest, ADragFromOffTheRowsIgnoresTheEarlierClick) {
  CBushouList officers = Officers(5);
  for (const bool onHeader : {false, true}) {
    SCOPED_TRACE(onHeader ? "pressed on a header" : "pressed below the rows");
    CBushouListDlg dlg(&officers, 3, nullptr);
    std::vector<int> afterClick, afterDrag;
    int beeps = 0;
    WhenIdle({[&] { PushClickRow(*dlg.GetListCtrl(), 1); },
              [&] {
                CGameListCtrl& list = *dlg.GetListCtrl();
                afterClick = States(list);
                beeps = backend_->Beeps();
                const POINT last = RowPoint(list, 4);
                // The press lands either on a header or 40 pixels below the last row's point, in
                // both cases off the rows.
                const POINT from = onHeader ? HeaderPoint(list, 1) : POINT{last.x, last.y + 40};
                const POINT to = RowPoint(list, 3);
                backend_->MouseMove(from.x, from.y);
                backend_->MouseButton(1, true, from.x, from.y);
                // Stops halfway before reaching row 3, so the list sees the pointer travel with
                // the button held instead of a single jump.
                backend_->MouseMove(to.x, (from.y + to.y) / 2);
                backend_->MouseMove(to.x, to.y);
                backend_->MouseButton(1, false, to.x, to.y);
              },
              [&] {
                afterDrag = States(*dlg.GetListCtrl());
                beeps = backend_->Beeps() - beeps;
                dlg.EndDialog(IDCANCEL);
              }});
    dlg.DoModal();
    EXPECT_EQ(afterClick, (std::vector<int>{1, 2, 1, 1, 1}));
    // Had the drag started from row 1, pressed by the earlier click, its way to row 3 would show
    // in the states of the rows after it.
    EXPECT_EQ(afterDrag, afterClick);
    EXPECT_EQ(beeps, 0);
  }
}

}  // namespace
