// The war and disaster report: the struck cities blink with the calamity's
// message, the pages turn on clicks at the slowest speed, pausing holds
// them, a war report moves through its three pictures and speaks for the
// player's side.
#include "tests/mainmap/MiddleMapTestSupport.h"
#include "ui/WarStatusDlg.h"
#include "engine/MessageManager.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include <cstdint>
#include <functional>
#include <vector>

namespace {

// A click in the middle of the map (dialog coordinates).
const CPoint kOnMap(200, 200);

// Runs its steps one per timer tick from a hidden window, so they run
// inside a modal loop the game opens.
class CReportWatcher : public CWnd {
 public:
  void OnTimer(UINT_PTR) override {
    if (next < steps.size()) steps[next++]();
  }
  std::vector<std::function<void()>> steps;
  std::size_t next = 0;
};

// A game process that only reports.
class CWarReportingProcess : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {}
};

}  // namespace

class WarStatusDlgTest : public MiddleMapDialogTest {
 protected:
  void Tick(CWarStatusDlg& dlg, int n = 1) {
    for (int i = 0; i < n && dlg.m_hWnd; ++i) dlg.OnTimer(CWarStatusDlg::kTimerId);
  }
  void Speed(int speed) { data_->GetGameRecord()->SetMessageSpeed(speed); }
  CToshiList Cities(std::initializer_list<int> ids) {
    CToshiList list(10);
    for (int id : ids) list.AddTail(data_->GetToshi(id));
    return list;
  }
};

TEST_F(WarStatusDlgTest, FloodReportBlinksTheStruckCitiesAndTurnsOnlyOnClicksAtTopSpeed) {
  Open();
  Speed(15);
  CWarStatusDlg dlg(0, Cities({4, 22, 37}), nullptr);
  Show(dlg);
  EXPECT_EQ(dlg.GetMap().GetMode(), 9);
  EXPECT_STREQ(dlg.GetText(), GetMessageText(17148, 0));
  EXPECT_EQ(dlg.GetMap().GetStateImage(22), 269);
  EXPECT_EQ(dlg.GetMap().GetStateImage(23), 281);
  Tick(dlg);
  EXPECT_EQ(dlg.GetMap().GetBlinkState(), 1);
  EXPECT_EQ(tavo::test::CompareGolden("middle_map_flood_report", Picture(dlg)), "");
  // No time-out at speed 15.
  Tick(dlg, 600);
  ASSERT_TRUE(dlg.m_hWnd);
  // Paused: clicks outside the button do nothing and the time stands.
  const CRect pause = dlg.GetPauseRect();
  ASSERT_FALSE(pause.IsRectEmpty());
  const CPoint onPause = pause.CenterPoint() + CPoint(24, 392);
  dlg.OnLButtonDown(0, onPause);
  EXPECT_TRUE(dlg.IsPaused());
  const int before = dlg.GetCountdown();
  dlg.OnLButtonDown(0, kOnMap);
  Tick(dlg, 3);
  ASSERT_TRUE(dlg.m_hWnd);
  EXPECT_EQ(dlg.GetCountdown(), before);
  dlg.OnLButtonDown(0, onPause);
  EXPECT_FALSE(dlg.IsPaused());
  // A click on the last page closes it.
  dlg.OnLButtonDown(0, kOnMap);
  Tick(dlg);
  EXPECT_FALSE(dlg.m_hWnd);
}

TEST_F(WarStatusDlgTest, WarReportMovesFromTheSidesToTheClashToTheOutcome) {
  Open();
  Speed(15);
  // Two forces; the report speaks for the player's when it defends.
  CKunshu* player = data_->GetPlayerKunshu(0);
  int defended = -1, attacking = -1;
  for (int i = 0; i < 54; ++i) {
    CKunshu* owner = data_->GetToshi(i)->GetKunshu();
    if (!IsValidKunshu(owner)) continue;
    if (IsValidKunshu(player) && owner == player && defended < 0) defended = i;
    if (owner != player && attacking < 0) attacking = i;
  }
  ASSERT_GE(attacking, 0);
  if (defended < 0) defended = attacking == 0 ? 1 : 0;
  CWarStatusDlg dlg("敵軍攻下了城池。",
                    data_->GetToshi(attacking), data_->GetToshi(defended), nullptr, nullptr, nullptr, nullptr, 1,
                    nullptr);
  CKunshu* defender = data_->GetToshi(defended)->GetKunshu();
  if (IsValidKunshu(defender) && defender->IsPlayerKunshu()) {
    // The attacker won: the player's side lost.
    EXPECT_STREQ(dlg.GetResultText(), "敗北");
    EXPECT_EQ(dlg.GetResultEffect(), 12);
  }
  Show(dlg);
  ASSERT_GE(dlg.GetPageCount(), 3);
  Tick(dlg);
  EXPECT_EQ(dlg.GetMap().GetWarPhase(), 0);
  EXPECT_EQ(dlg.GetMap().GetStateImage(defended), 281);
  EXPECT_EQ(dlg.GetMap().GetDimImage(attacking), 268);
  EXPECT_EQ(tavo::test::CompareGolden("middle_map_war_report_sides", Picture(dlg)), "");
  dlg.OnLButtonDown(0, kOnMap);
  Tick(dlg);
  EXPECT_EQ(dlg.GetPage(), 1);
  EXPECT_EQ(dlg.GetMap().GetWarPhase(), 1);
  while (dlg.m_hWnd && dlg.GetPage() + 1 < dlg.GetPageCount()) {
    dlg.OnLButtonDown(0, kOnMap);
    Tick(dlg);
  }
  ASSERT_TRUE(dlg.m_hWnd);
  EXPECT_EQ(dlg.GetMap().GetWarPhase(), 2);
  EXPECT_EQ(tavo::test::CompareGolden("middle_map_war_report_outcome", Picture(dlg)), "");
  // Esc ends it at once, paused or not.
  dlg.OnLButtonDown(0, dlg.GetPauseRect().CenterPoint() + CPoint(24, 392));
  ASSERT_TRUE(dlg.IsPaused());
  dlg.OnCancel();
  EXPECT_FALSE(dlg.m_hWnd);
}

TEST_F(WarStatusDlgTest, SideLabelFollowsThePlayersSide) {
  Open();
  // The ruler of the first city's force plays.
  CKunshu* player = data_->GetToshi(0)->GetKunshu();
  for (int i = 1; i < 54 && !IsValidKunshu(player); ++i) player = data_->GetToshi(i)->GetKunshu();
  ASSERT_TRUE(IsValidKunshu(player));
  CBushou* ruler = player->GetRulerBushou();
  ASSERT_TRUE(IsValidBushou(ruler));
  ruler->TakePlayerSlot(0);
  ruler->SetPlayerIndex(0);
  ASSERT_TRUE(player->IsPlayerKunshu());
  int mine = -1, theirs = -1;
  for (int i = 0; i < 54; ++i) {
    CKunshu* owner = data_->GetToshi(i)->GetKunshu();
    if (owner == player && mine < 0) mine = i;
    if (IsValidKunshu(owner) && owner != player && theirs < 0) theirs = i;
  }
  ASSERT_GE(mine, 0);
  ASSERT_GE(theirs, 0);
  CString label;
  label.Format("%s軍", player->GetName());
  // The player defends and holds: a victory under the player's banner.
  CWarStatusDlg held("", data_->GetToshi(theirs), data_->GetToshi(mine), nullptr, nullptr, nullptr, nullptr, 0,
                     nullptr);
  EXPECT_STREQ(held.GetSideLabel(), label);
  EXPECT_STREQ(held.GetResultText(), "勝利");
  EXPECT_EQ(held.GetResultEffect(), 11);
  // The player attacks and is thrown back.
  CWarStatusDlg repelled("", data_->GetToshi(mine), data_->GetToshi(theirs), nullptr, nullptr, nullptr, nullptr, 0,
                         nullptr);
  EXPECT_STREQ(repelled.GetSideLabel(), label);
  EXPECT_STREQ(repelled.GetResultText(), "敗北");
}

// A war the player did not watch is reported through the game's own call:
// the window opens modal over the game with the cities as indexes, and its
// first picture shows both sides' marks on the darkened map; they blink
// until the clash follows.
TEST_F(WarStatusDlgTest, UnwatchedWarReportShowsBothSidesThroughTheGamesCall) {
  Open();
  Speed(15);
  int attacking = -1, defended = -1;
  for (int i = 0; i < 54 && defended < 0; ++i) {
    CKunshu* owner = data_->GetToshi(i)->GetKunshu();
    if (!IsValidKunshu(owner)) continue;
    if (attacking < 0)
      attacking = i;
    else if (owner != data_->GetToshi(attacking)->GetKunshu())
      defended = i;
  }
  ASSERT_GE(defended, 0);
  // Each step reads the report's state and the colour on screen at the
  // attacker's mark; a few steps in, the report is turned to the clash.
  struct Seen {
    int blink, phase, attackerMark, defenderMark;
    std::vector<std::uint8_t> mark;
  };
  std::vector<Seen> seen;
  bool opened = false;
  CReportWatcher watcher;
  for (int i = 0; i < 10; ++i)
    watcher.steps.push_back([&] {
      auto* dlg = dynamic_cast<CWarStatusDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
      if (!dlg) return;
      opened = true;
      CMiddleMapInformationCtrl& map = dlg->GetMap();
      map.UpdateWindow();
      CRect at(At(attacking), CSize(4, 4));
      at.OffsetRect(-2, -2);
      map.ClientToScreen(&at);
      seen.push_back({map.GetBlinkState(), map.GetWarPhase(), map.GetDimImage(attacking), map.GetDimImage(defended),
                      ScreenPicture(at).pixels});
      if (seen.size() == 8) dlg->OnLButtonDown(0, kOnMap);
      if (seen.size() == 10) dlg->OnCancel();
    });
  ASSERT_TRUE(watcher.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  watcher.SetTimer(1, 100);
  CWarReportingProcess process(doc_);
  process.DoShowWarStatusEx("", attacking, defended, -1, -1, -1, -1, 1);
  watcher.DestroyWindow();
  ASSERT_TRUE(opened);
  ASSERT_EQ(seen.size(), 10u);
  std::vector<std::uint8_t> shown, hidden;
  for (std::size_t i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].phase, 0);
    const bool off = seen[i].blink == 2;
    EXPECT_EQ(seen[i].attackerMark, off ? -1 : 268);
    EXPECT_EQ(seen[i].defenderMark, off ? -1 : 278);
    (off ? hidden : shown) = seen[i].mark;
  }
  // The first picture already holds the marks, and they blink.
  EXPECT_NE(seen[0].blink, 2);
  ASSERT_FALSE(shown.empty());
  ASSERT_FALSE(hidden.empty());
  EXPECT_NE(shown, hidden);
  // The clash hides them.
  EXPECT_EQ(seen[9].phase, 1);
  EXPECT_EQ(seen[9].attackerMark, -1);
}

// A war whose attacking city is not known (an army from no city of its own)
// is still reported: the window opens with the war's text.
TEST_F(WarStatusDlgTest, AWarWithoutAnAttackingCityIsStillReported) {
  Open();
  Speed(15);
  int defended = -1;
  for (int i = 0; i < 54 && defended < 0; ++i)
    if (IsValidKunshu(data_->GetToshi(i)->GetKunshu())) defended = i;
  ASSERT_GE(defended, 0);
  CString shownText;
  CReportWatcher watcher;
  watcher.steps.push_back([&] {
    auto* dlg = dynamic_cast<CWarStatusDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
    if (!dlg) return;
    shownText = dlg->GetText();
    dlg->OnCancel();
  });
  ASSERT_TRUE(watcher.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr));
  watcher.SetTimer(1, 100);
  CWarReportingProcess process(doc_);
  process.ShowWarStatusEx("X", -1, defended, -1, -1, -1, -1, 0);
  watcher.DestroyWindow();
  EXPECT_STREQ(shownText, "\n\n現在正在交戰中。\n\nX\n\n");
}
