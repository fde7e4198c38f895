// The boards of the yearly contests on the generated sample world and the
// sample data kit: the Dippers' ranking with its rows and the deities'
// balloons, and the poetry contest's rising columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/EngineServices.h"
#include "engine/MessageFormat.h"
#include "events/ContestWindows.h"
#include "resources/ContestDialogTemplates.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/MessageWorld.h"
#include "world/SaveFile.h"
#include "world/Toshi.h"
#include "world/WorldServices.h"

namespace {

// The sample world with the game's own message texts.
class ContestWindowTest : public DialogTest {
 protected:
  // Order matters here: the fixture world and the services that turn ids into text are in place
  // before the generated scenario body is read into that world. The dialog templates are
  // registered up front, so the tests can open the boards directly.
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kContestDialogTemplates, resources::kContestDialogTemplateCount);
    world_ = std::make_unique<CWorldFixtureDoc>();
    WorldServices().texts = texts_;
    EngineServices().messageWorld = WorldMessageWorld();
    ReadWholeBody(world_->Data(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
    // Takes the first twelve officers by id that are valid, active and in a real city. Ten fill
    // the ranking rows, and index 11 stays outside them for a test that takes his city away.
    for (int i = 0; i < kBushouCount && officers_.size() < 12; ++i) {
      CBushou* b = world_->Data().GetBushou(i);
      if (IsValidBushou(b) && b->IsStatusIn(kStatusMaskActive) && IsValidToshi(b->GetToshi())) officers_.push_back(b);
    }
    // A fatal failure here keeps the test body from running, so the fixed indices into officers_
    // below need no checks of their own.
    ASSERT_EQ(officers_.size(), 12u);
    // The record is shared, so entries left from earlier would otherwise be counted by Balloons().
    PresenterRecord().ClearRecord();
  }
  // The shared services go back to their headless versions before the world is destroyed, and the
  // dialog base is torn down last.
  void TearDown() override {
    EngineServices().messageWorld = HeadlessMessageWorld();
    WorldServices().texts = HeadlessWorldTexts();
    world_.reset();
    DialogTest::TearDown();
  }
  // Ten rows: a tie at the second place, kept, fallen and risen places.
  std::array<RankingRow, 10> Rows() {
    // Ranks count from zero. The two officers at 1 share a place, so the next rank is 3 and 2 is
    // left out.
    const int ranks[10] = {0, 1, 1, 3, 4, 5, 6, 7, 8, 9};
    // Previous places also count from zero, and -1 means the officer was not listed. Row 5 moves
    // from 9 to 5 and so rises; row 4 moves from 2 to 4 and falls.
    const int previous[10] = {-1, 1, 0, 3, 2, 9, -1, -1, -1, -1};
    const int fames[10] = {9800, 9120, 9120, 8700, 8410, 8090, 7930, 7600, 7580, 7215};
    std::array<RankingRow, 10> rows{};
    for (int i = 0; i < 10; ++i) {
      CBushou* b = officers_[static_cast<std::size_t>(i)];
      // A row carries no fame of its own; the board reads it from the officer, so building the
      // rows changes the world's officers too.
      b->SetFame(fames[i]);
      rows[static_cast<std::size_t>(i)] = {ranks[i], b, previous[i]};
    }
    return rows;
  }
  // Keeps the balloon entries in the order they were recorded. Searching backwards from position 0
  // can match only at the very start, so it works as a prefix test.
  std::vector<std::string> Balloons() const {
    std::vector<std::string> out;
    for (const std::string& c : PresenterRecord().Lines())
      if (c.rfind("balloon|", 0) == 0) out.push_back(c);
    return out;
  }

  CWorldTexts texts_;
  std::unique_ptr<CWorldFixtureDoc> world_;
  std::vector<CBushou*> officers_;
};

// Builds an expected text through the game's own formatter, so the tests pin down message ids and
// parameters and not the wording.
std::string Text(int id, std::initializer_list<const CGameObject*> params = {}) {
  return FormatWorldMessage(id, params).GetString();
}

TEST_F(ContestWindowTest, RowsShowPlaceNameStatusCityFameAndTheMove) {
  CBushou* homeless = officers_[11];
  homeless->SetToshi(NoneToshi());
  struct Case {
    const char* what;
    RankingRow row;
    const char* rank;
    const char* arrow;
    const char* previous;
  };
  // Shown places are one higher than the stored ones: rank 5 with previous 9 reads "6" and "10". A
  // smaller number is a better place, hence the upward arrow; a newcomer gets the same arrow but a
  // dash for his previous place.
  const Case cases[] = {
      {"new in the list", {0, officers_[0], -1}, "1", "↑", "－"},
      {"kept his place", {3, officers_[3], 3}, "4", "→", "4"},
      {"fell", {4, officers_[4], 2}, "5", "↓", "3"},
      {"rose", {5, officers_[5], 9}, "6", "↑", "10"},
      {"shares the second place", {1, officers_[2], 0}, "2", "↓", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto t = CRankingDlg::RowTexts(c.row);
    EXPECT_EQ(std::string(t[0]), c.rank);
    EXPECT_EQ(std::string(t[1]), c.row.officer->GetName());
    EXPECT_EQ(std::string(t[2]), c.row.officer->GetStatusName());
    EXPECT_EQ(std::string(t[3]), c.row.officer->GetToshi()->GetName());
    EXPECT_EQ(std::string(t[4]), std::to_string(c.row.officer->GetFame()));
    EXPECT_EQ(std::string(t[5]), c.arrow);
    EXPECT_EQ(std::string(t[6]), c.previous);
  }
  EXPECT_EQ(std::string(CRankingDlg::RowTexts({2, homeless, -1})[3]), "－－");
  // An unfilled row, with rank -1 and the none officer, has to leave its place cell blank and not
  // show "0".
  EXPECT_TRUE(CRankingDlg::RowTexts({-1, NoneBushou(), -1})[0].IsEmpty());
}

TEST_F(ContestWindowTest, TheDeitiesTakeTurnsInBalloonsAndTheBoardClosesAfterTheLast) {
  CBushou* leader = officers_[0];
  CBushou* riser = officers_[5];
  CBushou* player = officers_[6];
  CBushou* blessed = officers_[7];
  if (!player->IsPlayer()) {
    player->SetPlayerIndex(0);
    player->TakePlayerSlot(0);
  }
  ASSERT_TRUE(player->SetGold(2999000));  // only 1000 short of the ceiling
  // Confirms that the amount was stored unchanged, since the gift of 1000 expected below depends
  // on the exact gap to the ceiling.
  ASSERT_EQ(player->GetGold(), 2999000);
  player->SetLifespan(7);    // too long-lived for more years
  // The arguments run leader, blessed, riser, player, which is not the order of speaking: the
  // balloons go leader, riser, player, blessed.
  CRankingDlg dlg(Rows(), leader, blessed, riser, player, nullptr);
  const DWORD start = backend_->Ticks();
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Formatted in two passes: the first puts in the officer, the second fills the remaining number
  // with 1000, the room left under the ceiling.
  const std::string gold = FormatMessageText(Text(17027, {player}).c_str(), {1000}).GetString();
  const std::vector<std::string> want = {
      "balloon|" + Text(17021, {leader}) + "|0",  "balloon|" + Text(17022, {leader}) + "|1",
      "balloon|" + Text(17023, {riser}) + "|0",   "balloon|" + Text(17024, {riser}) + "|1",
      "balloon|" + Text(17025, {player}) + "|1",  "balloon|" + gold + "|0",
      "balloon|" + Text(17028, {blessed}) + "|1", "balloon|" + Text(17029, {blessed}) + "|0",
      "balloon|" + Text(17031) + "|0",            "balloon|" + Text(17032) + "|1"};
  EXPECT_EQ(Balloons(), want);
  // The board alone for one wait, then each balloon for one.
  const auto wait = static_cast<DWORD>(world_->Data().GetGameRecord()->GetMessageWaitMs());
  // The run lasts two waits more than there are balloons: ten balloons give 12, and the four of
  // the next test give its uncut six.
  EXPECT_EQ(backend_->Ticks() - start, 12u * wait);
}

TEST_F(ContestWindowTest, MissingOfficersAreSkippedAndClicksOrEscapeCutBalloonsShort) {
  CRankingDlg dlg(Rows(), officers_[0], NoneBushou(), NoneBushou(), NoneBushou(), nullptr);
  // A click, then Escape: each hurries one balloon; neither closes the board.
  WhenIdle({[] {}, [] {}, [this] { backend_->Click(2, 2); }, [] {}, [&dlg] {
              ::SendMessage(dlg.m_hWnd, WM_COMMAND, IDCANCEL, 0);
            }});
  const DWORD start = backend_->Ticks();
  // IDOK although IDCANCEL was sent: the command only hurried a balloon, and the board still ended
  // by itself.
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_EQ(Balloons().size(), 4u);
  // With the other three officers missing, the closing pair follows directly on the leader's pair,
  // so it starts at index 2.
  EXPECT_EQ(Balloons()[2], "balloon|" + Text(17031) + "|0");
  const auto wait = static_cast<DWORD>(world_->Data().GetGameRecord()->GetMessageWaitMs());
  EXPECT_LT(backend_->Ticks() - start, 5u * wait);  // two waits of six cut short
}

TEST_F(ContestWindowTest, RankingBoardGolden) {
  struct Shot : CRankingDlg {
    using CRankingDlg::CRankingDlg;
    void OnTick() override {
      // The base handles the tick first, so the state tested next is the one this tick has
      // produced.
      CRankingDlg::OnTick();
      if (GetBalloonState() == kFirstBalloon + 1 && picture.pixels.empty()) {
        picture = PlatformTest::ScreenPicture(DialogTest::WindowRectOf(m_hWnd));
        // Ends the dialog directly, because a cancel command would only cut the current balloon
        // short.
        EndDialog(IDCANCEL);
      }
    }
    tavo::test::RgbImage picture;
  } dlg(Rows(), officers_[0], NoneBushou(), officers_[5], NoneBushou(), nullptr);
  dlg.DoModal();
  ASSERT_FALSE(dlg.picture.pixels.empty());
  EXPECT_EQ(dlg.GetBalloonSide(), 0);
  EXPECT_EQ(tavo::test::CompareGolden("events_ranking_board", dlg.picture), "");
}

TEST_F(ContestWindowTest, ColumnsRiseToTheirScoresAndTheTopHoldsFromEightyFour) {
  struct Case {
    int total, k, top;
  };
  // The column's height follows the smaller of the total and the rise so far, which is why {60,
  // 42} and {42, 60} agree. 42 points lift the top by 98, from 288 to 190, and 84 lift it by 196
  // to 92, where it stays for anything higher.
  const Case cases[] = {{0, 0, 288}, {60, 0, 288}, {60, 42, 190}, {42, 60, 190}, {84, 84, 92}, {100, 85, 92}};
  for (const Case& c : cases) EXPECT_EQ(CPoetryContestDlg::ColumnTop(c.total, c.k), c.top) << c.total << " " << c.k;
}

std::array<CBushou*, 5> Five(const std::vector<CBushou*>& officers) {
  return {officers[0], officers[1], officers[2], officers[3], officers[4]};
}

TEST_F(ContestWindowTest, ThePoetryBoardStaysUntilTheWinnerIsLit) {
  struct Probe : CPoetryContestDlg {
    using CPoetryContestDlg::CPoetryContestDlg;
    void OnTimer(UINT_PTR id) override {
      CPoetryContestDlg::OnTimer(id);
      // Other timers reach this handler too; counting them would spoil the tick total checked at
      // the end.
      if (id != kTimerId) return;
      ++ticks;
      // Enter and Escape before the end are ignored.
      if (GetState() == kLightWinner && !tried) {
        tried = true;
        OnOK();
        OnCancel();
      }
      if (GetState() == kMayClose && !ended) {
        ended = true;
        endTick = ticks;
        // The five columns carry the flags 16, 32, 64, 128 and 256. Their positions are copied out
        // while the board is still open, since the next call closes it.
        for (int i = 0; i < 5; ++i) tops.push_back(FindVOByFlags(GetList(), 16u << i)->GetY());
        OnCancel();
      }
    }
    int ticks = 0, endTick = 0;
    bool tried = false, ended = false;
    std::vector<int> tops;
  } dlg(Five(officers_), {48, 49, 57, 60, 54}, 3, nullptr);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // Two ticks of waiting, 61 of rising (the best stops at 61), the sound,
  // four steps of light and one more.
  EXPECT_EQ(dlg.endTick, 2 + 62 + 1 + 4 + 1);
  // The rise ends one past the best total, 60, so that column is seen to have stopped as well.
  EXPECT_EQ(dlg.GetRise(), 61);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(dlg.IsFinished(i)) << i;
  const int totals[5] = {48, 49, 57, 60, 54};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(dlg.tops[static_cast<std::size_t>(i)], CPoetryContestDlg::ColumnTop(totals[i], totals[i])) << i;
}

TEST_F(ContestWindowTest, AClickClosesTheFinishedBoard) {
  CPoetryContestDlg dlg(Five(officers_), {30, 20, 10, 5, 1}, 0, nullptr);
  // 50 ms ticks: 35 of them finish the board; the click comes later.
  std::vector<std::function<void()>> steps(40, [] {});
  steps.push_back([this, &dlg] {
    EXPECT_EQ(dlg.GetState(), 1006);
    POINT p{200, 150};
    // The point is given in the control's own coordinates, while the backend clicks in screen
    // coordinates.
    dlg.GetControl()->ClientToScreen(&p);
    backend_->Click(p.x, p.y);
  });
  // The steps must be queued before DoModal, which does not return until the last of them has
  // closed the board.
  WhenIdle(std::move(steps));
  EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(ContestWindowTest, PoetryBoardGolden) {
  struct Shot : CPoetryContestDlg {
    using CPoetryContestDlg::CPoetryContestDlg;
    void OnTimer(UINT_PTR id) override {
      CPoetryContestDlg::OnTimer(id);
      if (id == kTimerId && GetState() == kMayClose && picture.pixels.empty()) {
        picture = PlatformTest::ScreenPicture(DialogTest::WindowRectOf(m_hWnd));
        // Cancelling works at this point because the board has reached kMayClose; earlier it would
        // be ignored.
        OnCancel();
      }
    }
    tavo::test::RgbImage picture;
  } dlg(Five(officers_), {48, 49, 57, 60, 54}, 3, nullptr);
  dlg.DoModal();
  ASSERT_FALSE(dlg.picture.pixels.empty());
  EXPECT_EQ(tavo::test::CompareGolden("events_poetry_board", dlg.picture), "");
}

}  // namespace

namespace {

// Without the game's windows (a headless run) the installed boards leave the
// deities speaking through the turn display, line by line.
TEST_F(ContestWindowTest, HeadlessTheInstalledRankingSpeaksThroughTheTurnDisplay) {
  ASSERT_FALSE(AppServices().display->ShowsWindows());
  InstallContestWindows();
  // A named object, so it lives to the end of the test and covers all ten runs of the phase.
  CUseTwin use(EventServices().contests, GameContestBoards());
  CHeadlessTurnDisplay display;
  InstallHeadlessTurn(&display);
  CDipperPhase phase(nullptr);
  for (int i = 0; i < 10; ++i) phase.Run();
  // Uninstalls the display, a local object, before it goes out of scope; its recorded lines can
  // still be read afterwards.
  InstallHeadlessTurn(nullptr);
  int speeches = 0;
  // The comparison is evaluated before the addition, so each line adds 1 if it starts with the
  // speech prefix and 0 otherwise.
  for (const std::string& l : display.Lines()) speeches += l.rfind("speech|", 0) == 0;
  // The two opening lines, then at least the leader's pair and the farewell.
  EXPECT_GE(speeches, 6);
  for (const PresentedEntry& e : PresenterRecord().Entries()) EXPECT_NE(e.kind, "ranking");
}

}  // namespace
