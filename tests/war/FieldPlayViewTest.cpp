// A player's unit turn on the field screen of the running program (null
// backend): the battle runs as the title phase's task, clicks on the screen
// reach the turn, the palette and the panels show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/MenuVO.h"
#include "mainmap/Ending.h"
#include "platform/backend/null/NullBackend.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/TestServices.h"
#include "tests/war/WarRulesFixture.h"
#include "ui/AppServices.h"
#include "ui/GameMessageBox.h"
#include "ui/InfoWindowManager.h"
#include "ui/VOCtrlDlg.h"
#include "ui/WarButaiInfoDlg.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/SenjutsuEnding.h"
#include "war/field/WarYasenOrderCommands.h"
#include "war/field/YasenMainProcess.h"
#include "war/field/YasenPlayerTurn.h"
#include "war/fieldview/FieldInfoLists.h"
#include "war/fieldview/FieldPanels.h"
#include "war/fieldview/FieldPlayInstall.h"
#include "war/fieldview/WarYasenView.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

// The button panel a field command has put up, null when none shows.
HWND ShownButtonPanel() {
  for (HWND c = ::GetTopWindow(nullptr); c; c = ::GetWindow(c, GW_HWNDNEXT))
    if (::IsWindowVisible(c) && ::GetDlgItem(c, CWarYasenButtonPanelDlg::kButton)) return c;
  return nullptr;
}

int g_paletteAsked = 0;
int WaitFromPalette(CWarButai*, int) { return 103; }  // 待命
int CancelPalette(CWarButai*, int) {
  ++g_paletteAsked;
  return 2;
}

// The attack dialog's stand-in: notes whether a hover panel was still on
// the screen when the dialog came up, then cancels.
CWarYasenView* g_view = nullptr;
int g_attackAsked = 0;
bool g_panelOverDialog = false;
int NoteHoverPanels(CWarButai*) {
  ++g_attackAsked;
  for (int k : {CWarYasenView::kPanelButai, CWarYasenView::kPanelCity, CWarYasenView::kPanelTerrain})
    if (g_view && g_view->GetPanel(k) && g_view->GetPanel(k)->IsShown()) g_panelOverDialog = true;
  return 2;
}

// The title phase's stand-in: once the test has set the war up, the shown
// battle runs as its child, alone or, for a case that follows the war to
// its end, as the war's own road runs it (which owns the war from then on).
class CBattleEntry : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {
    if (!m_started && GetWarManager() && GetWarYasenMap()) {
      m_started = true;
      if (!s_onTheWarsRoad) {
        SetNext(new CWarYasenProcess(this), 1);
        return;
      }
      WarArmy attackers;
      auto* road = new CWarSequenceProcess(this, &attackers, nullptr, GetWarManager()->GetDefenceCity());
      road->SetState(CWarSequenceProcess::kShownField);
      SetNext(road, 1);
    }
  }
  static inline bool s_onTheWarsRoad = false;

 private:
  bool m_started = false;
};
CTask* MakeBattle(CTask* parent) { return new CBattleEntry(parent); }

// The game's information windows, their templates and their manager.
struct CUseGameInfoWindows {
  CUseTwin<CControlSetup> controls{AppServices().controls, GameControlSetup()};
  CUseTwin<CInfoWindows> keepers{AppServices().infoWindows, GameInfoWindows()};
};

class FieldPlayViewTest : public ShellTest {
 protected:
  // The palette and the attack dialog as a case answers them.
  CFieldDialogsTwin fieldDialogs_;
  CUseTwin<CFieldDialogs> useFieldDialogs_{WarServices().fieldDialogs, fieldDialogs_};
  // The field screen as the game has it: the switch, the shown view and
  // the player's unit turns.
  CUseTwin<CFieldScreen> useFieldScreen_{WarServices().fieldScreen, GameFieldScreen()};

  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeBattle);
    CBattleEntry::s_onTheWarsRoad = false;
    fieldDialogs_.command = &CancelPalette;
    g_paletteAsked = 0;
  }
  // A click on the button of the panel a field command has put up.
  void ClickPanelButton() {
    HWND panel = ShownButtonPanel();
    ASSERT_NE(panel, nullptr);
    RECT r;
    ::GetWindowRect(::GetDlgItem(panel, CWarYasenButtonPanelDlg::kButton), &r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  void TearDown() override {
    g_view = nullptr;
    DestroyWarYasenMap();
    DestroyWarManager();
    ShellTest::TearDown();
  }

  // The program on the sample world, its title phase replaced by a shown
  // field battle in which the player leads the attackers (or, in a war the
  // computer's force started, the defenders).
  void Open(const char* size, bool playerDefends = false) {
    ASSERT_TRUE(Start({"/MW", size}));
    // The mouse on the status plate, wherever an earlier case left it: the
    // view follows the mouse onto the map when it scrolls.
    backend_->MouseMove(100, 50);
    doc_ = app_->GetTavoDoc();
    // The panels' templates and the lists as the game's field screen
    // registers them (an earlier case may have put others in their place).
    RegisterFieldViewPanelsAndLists();
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    BuildWar(playerDefends);
  }
  void BuildWar(bool playerDefends) {
    war_ = CreateWarManager();
    CWarYasenMap* map = CreateWarYasenMap();
    map->MakeBareField();
    for (int y = 0; y < kWarMapSize; ++y)
      for (int x = 0; x < kWarMapSize; ++x) map->GetCell(x, y)->SetTerrain(kTerrainPlain);
    CToshi* defence = nullptr;
    CToshi* attack = nullptr;
    for (int c = 0; c < 54 && !defence; ++c) {
      CToshi* city = data_->GetToshi(c);
      if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->IsUnowned()) continue;
      for (int n = 0; n < city->CountNeighbours(); ++n) {
        CToshi* near = city->GetNeighbour(n);
        if (IsValidToshi(near) && IsValidKunshu(near->GetKunshu()) && !near->IsUnowned() &&
            near->GetKunshu() != city->GetKunshu()) {
          defence = city, attack = near;
          break;
        }
      }
    }
    ASSERT_NE(defence, nullptr);
    war_->SetArmyToshi(0, attack);
    war_->SetArmyToshi(3, defence);
    war_->SetDaysLeft(30);
    war_->SetWeatherLock(30);
    war_->SetAttackerMorale(80);
    war_->SetDefenderMorale(80);
    attack->SetFood(100000);
    defence->SetFood(100000);
    war_->GetWeather()->SetWeather(kWeatherFair);
    const auto side = [&](const CKunshu* force, int kind, int count, int x0, int y0) {
      int placed = 0;
      for (int i = 0; i < 620 && placed < count; ++i) {
        CBushou* b = data_->GetBushou(i);
        if (!IsValidBushou(b) || !b->IsServing() || b->GetKunshu() != force) continue;
        b->SetSoldiersRaw(3000);
        b->SetHeika(0);
        b->SetPlayerIndex(-1);
        ASSERT_TRUE(war_->AddButai(b, kind));
        CWarButai* u = war_->FindButaiOfBushou(b);
        u->SetRole(placed == 0 ? kRoleSoudaishou : placed == 1 ? kRoleSangun : kRoleButaichou);
        u->SetState(kButaiOnField);
        u->SetPos(x0 + placed, y0);
        u->SetMobility(12);
        u->SetStamina(100);
        units_.push_back(u);
        ++placed;
      }
      ASSERT_EQ(placed, count);
    };
    side(attack->GetKunshu(), 0, 3, 8, 16);
    side(defence->GetKunshu(), 3, 3, 8, 3);
    const std::size_t first = playerDefends ? 3 : 0;
    units_[first]->GetBushou()->SetPlayerIndex(0);
    // The player's unit leads the first day, so that his turn comes before
    // the computer's units walk (every walk is seconds of the screen's time).
    units_[first]->SetActionOrder(-1);
    for (std::size_t i = first; i < first + 3; ++i) war_->MarkPlayerUnit(units_[i]);
  }
  // 部隊一覽 as the status plate's list sends it, on the player's turn.
  CWarButaiListInfoDlg* OpenUnitList() {
    doc_->SendTaskParam(34000);
    RunUntil([] { return false; }, 60);
    return dynamic_cast<CWarButaiListInfoDlg*>(doc_->FindInfoWindow("CWarButaiListInfoDlg"));
  }

  CWarYasenButaiProcess* WaitingTurn() {
    CTask* root = doc_->GetRootTask();
    auto* turn = root ? dynamic_cast<CWarYasenButaiProcess*>(root->GetDeepest()) : nullptr;
    return turn && turn->GetState() == CWarYasenButaiProcess::kWaitState ? turn : nullptr;
  }
  CWarYasenView* View() { return dynamic_cast<CWarYasenView*>(doc_->GetMainView()); }
  // The type of the task the game runs now, for a failure's message.
  std::string DeepestName() {
    CTask* root = doc_->GetRootTask();
    CTask* deepest = root ? root->GetDeepest() : nullptr;
    return deepest ? typeid(*deepest).name() : "no task";
  }
  void ClickCell(int button, CWarMapPos cell) {
    CWarYasenView* view = View();
    POINT s;
    view->GetScrollOffset(s);
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    backend_->MouseButton(button, true, c.x - s.x, c.y - s.y);
    backend_->MouseButton(button, false, c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 30);
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CWarManager* war_ = nullptr;
  std::vector<CWarButai*> units_;
};

TEST_F(FieldPlayViewTest, ClicksOnTheScreenDrawThePathWalkAndOpenThePalette) {
  Open("/M1024");
  ASSERT_TRUE(war_->IsAttackerPlayerArmy());
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000))
      << "no player turn came: " << DeepestName() << " hand-over "
      << war_->TestFlag(kWarFieldHandOver) << " result " << war_->GetResult() << " days " << war_->GetDaysLeft();
  ASSERT_NE(View(), nullptr) << "the battle shows the field screen";
  CWarYasenButaiProcess* turn = WaitingTurn();
  CWarButai* u = turn->GetButai();
  ASSERT_TRUE(u->IsAttacker());
  const CWarMapPos from = u->GetPos();
  const CWarMapPos to(from.x, from.y - 2);
  ASSERT_TRUE(u->IsInReachSet(to.x, to.y));
  View()->ScrollToButai(u);
  RunUntil([] { return false; }, 30);

  ClickCell(1, to);
  EXPECT_EQ(u->GetPos(), from) << "the first click only draws the path";
  EXPECT_FALSE(u->GetPath().IsEmpty());
  // The mouse over an ally shows the unit and terrain panels beside it.
  {
    POINT s;
    View()->GetScrollOffset(s);
    const CWarMapPos ally = units_[1] == u ? units_[0]->GetPos() : units_[1]->GetPos();
    const POINT c = CWarYasenView::GetCenter(ally.x, ally.y);
    backend_->MouseMove(c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 60);
  }
  EXPECT_EQ(tavo::test::CompareGolden("field_play_path_hover_1024", ScreenPicture(RECT{0, 0, 1024, 768})), "");

  // A right click opens the palette (cancelled by the script), and the
  // turn waits again.
  ClickCell(2, to);
  EXPECT_EQ(g_paletteAsked, 1);
  EXPECT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 1000));
}

// A click on an enemy under the mouse opens the attack dialog: the panels
// that the mouse brought up beside the enemy are gone before it shows.
TEST_F(FieldPlayViewTest, TheAttackDialogOpensWithoutTheHoverPanels) {
  Open("/M800");
  fieldDialogs_.attackKind = &NoteHoverPanels;
  g_attackAsked = 0;
  g_panelOverDialog = false;
  // An enemy next to the player's unit, before the first day begins.
  const CWarMapPos from = units_[0]->GetPos();
  units_[3]->SetPos(from.x, from.y - 1);
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  CWarButai* u = WaitingTurn()->GetButai();
  ASSERT_EQ(u, units_[0]);
  ASSERT_TRUE(u->GetTargetSet().ContainsPos(from.x, from.y - 1));
  g_view = View();
  g_view->ScrollToButai(u);
  RunUntil([] { return false; }, 30);
  POINT s;
  g_view->GetScrollOffset(s);
  const POINT c = CWarYasenView::GetCenter(from.x, from.y - 1);
  backend_->MouseMove(c.x - s.x, c.y - s.y);
  RunUntil([] { return false; }, 60);
  ASSERT_TRUE(g_view->GetPanel(CWarYasenView::kPanelButai)->IsShown()) << "the enemy's panel follows the mouse";
  ClickCell(1, CWarMapPos(from.x, from.y - 1));
  EXPECT_EQ(g_attackAsked, 1);
  EXPECT_FALSE(g_panelOverDialog);
}

// A right click on the map while the status plate's 系統 list is open
// closes the list, and that is all it does: the unit's palette waits for a
// right click of its own.
TEST_F(FieldPlayViewTest, ARightClickThatClosesTheSystemListOpensNoPalette) {
  Open("/M1024");
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  const auto listed = [this] {
    int n = 0;
    for (POSITION p = View()->GetMenuList().GetHeadPosition(); p;)
      if (auto* m = dynamic_cast<CMenuVO*>(View()->GetMenuList().GetNext(p)); m && m->IsPopupObject()) ++n;
    return n;
  };
  CWarButai* u = WaitingTurn()->GetButai();
  const CWarMapPos cell(u->GetPos().x - 1, u->GetPos().y - 1);
  backend_->Click(167, 20);  // 系統
  RunUntil([] { return false; }, 20);
  ASSERT_GT(listed(), 0) << "the list opens";
  ClickCell(2, cell);
  EXPECT_EQ(listed(), 0) << "the list closes";
  EXPECT_EQ(g_paletteAsked, 0) << "the click that closed the list opened the palette too";
  EXPECT_NE(WaitingTurn(), nullptr);
  // The next right click is the map's.
  ClickCell(2, cell);
  EXPECT_EQ(g_paletteAsked, 1);
  EXPECT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 1000));
}

// A click on an enemy next to the player's unit opens the attack dialog
// before the next input is taken: a second click on the map straight after
// meets the dialog, not the map, and leaves the unit's target on the enemy;
// the Escape after it is the dialog's.
TEST_F(FieldPlayViewTest, TheAttackDialogOpensBeforeTheNextClick) {
  CUseTwin<CControlSetup> controls{AppServices().controls, GameControlSetup()};
  Open("/M1024");
  const CWarMapPos from = units_[0]->GetPos();
  const CWarMapPos enemy(from.x, from.y - 1), empty(from.x - 1, from.y - 1);
  units_[3]->SetPos(enemy.x, enemy.y);
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  CWarButai* u = WaitingTurn()->GetButai();
  ASSERT_TRUE(u->IsInReachSet(empty.x, empty.y));
  View()->ScrollToButai(u);
  RunUntil([] { return false; }, 30);
  POINT s;
  View()->GetScrollOffset(s);
  const POINT e = CWarYasenView::GetCenter(enemy.x, enemy.y), m = CWarYasenView::GetCenter(empty.x, empty.y);
  using tavo::backend::InputEvent;
  int asked = 0, answer = 0;
  fieldDialogs_.attackKind = [&](CWarButai* unit) {
    ++asked;
    const std::uint32_t now = backend_->Ticks();
    backend_->ScheduleAt(now + 20, InputEvent::Mouse(InputEvent::Type::MouseDown, m.x - s.x, m.y - s.y, 1));
    backend_->ScheduleAt(now + 21, InputEvent::Mouse(InputEvent::Type::MouseUp, m.x - s.x, m.y - s.y, 1));
    InputEvent escape{};
    escape.type = InputEvent::Type::KeyDown;
    escape.key = VK_ESCAPE;
    backend_->ScheduleAt(now + 40, escape);
    escape.type = InputEvent::Type::KeyUp;
    backend_->ScheduleAt(now + 41, escape);
    answer = GameFieldDialogs().ChooseAttackKind(unit);
    return answer;
  };
  backend_->Click(e.x - s.x, e.y - s.y);
  ASSERT_TRUE(RunUntil([&] { return asked && WaitingTurn() != nullptr; }, 1000));
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(answer, 2) << "the Escape was not the dialog's";
  EXPECT_EQ(u->GetTargetPos(), enemy) << "the second click reached the map";
  EXPECT_TRUE(u->GetPath().IsEmpty());
}

// The hover panels follow the pointer on the player's turn: off the unit
// onto an empty cell its panel goes at once, and the terrain plate names the
// new cell.
TEST_F(FieldPlayViewTest, TheUnitsPanelGoesWhenThePointerLeavesItForAnEmptyCell) {
  Open("/M1024");
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  CWarButai* u = WaitingTurn()->GetButai();
  CWarYasenView* view = View();
  view->ScrollToButai(u);
  RunUntil([] { return false; }, 30);
  POINT s;
  view->GetScrollOffset(s);
  const CWarMapPos at = u->GetPos();
  CWarYasenPanel* unitPanel = view->GetPanel(CWarYasenView::kPanelButai);
  CWarYasenPanel* terrain = view->GetPanel(CWarYasenView::kPanelTerrain);
  for (const CWarMapPos empty : {CWarMapPos(at.x - 1, at.y), CWarMapPos(at.x, at.y - 1), CWarMapPos(at.x, at.y + 1),
                                 CWarMapPos(at.x - 1, at.y - 1)}) {
    ASSERT_EQ(war_->GetButaiAt(empty.x, empty.y), nullptr);
    const POINT c = CWarYasenView::GetCenter(at.x, at.y), e = CWarYasenView::GetCenter(empty.x, empty.y);
    backend_->MouseMove(c.x - s.x, c.y - s.y);
    RunUntil([] { return false; }, 30);
    ASSERT_TRUE(unitPanel->IsShown());
    backend_->MouseMove(e.x - s.x, e.y - s.y);
    // Only the move itself is handled: no timer's time passes.
    RunUntil([] { return false; }, 0);
    const std::string where = " moving to " + std::to_string(empty.x) + "," + std::to_string(empty.y);
    EXPECT_FALSE(unitPanel->IsShown()) << where;
    EXPECT_TRUE(terrain->IsShown()) << where;
  }
}

// Two inputs before the battle takes a step between them (two quick clicks,
// or a busy machine): the turn takes a notice only while it waits for the
// player, so the second is dropped, and the screen shows what the first did.
TEST_F(FieldPlayViewTest, AnInputBeforeTheTurnsStepIsDroppedAndTheScreenAgrees) {
  Open("/M1024");
  fieldDialogs_.attackKind = &NoteHoverPanels;
  g_attackAsked = 0;
  const CWarMapPos from = units_[0]->GetPos();
  units_[3]->SetPos(from.x, from.y - 1);  // an enemy next to the player's unit
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  CWarButai* u = WaitingTurn()->GetButai();
  ASSERT_EQ(u, units_[0]);
  const CWarMapPos reach(from.x - 2, from.y);
  ASSERT_TRUE(u->IsInReachSet(reach.x, reach.y));
  g_view = View();
  g_view->ScrollToButai(u);
  RunUntil([] { return false; }, 30);
  const auto queue = [&](int button, CWarMapPos cell) {
    POINT s;
    g_view->GetScrollOffset(s);
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    backend_->MouseButton(button, true, c.x - s.x, c.y - s.y);
    backend_->MouseButton(button, false, c.x - s.x, c.y - s.y);
  };
  struct Case {
    const char* pair;
    int firstButton, secondButton;
    CWarMapPos first, second;
    int palettes, attacks;
  } cases[] = {
      {"a right click, then a cell in reach", 2, 1, from, reach, 1, 0},
      {"a click on the enemy, then a right click", 1, 2, units_[3]->GetPos(), from, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pair);
    g_paletteAsked = g_attackAsked = 0;
    queue(c.firstButton, c.first);
    queue(c.secondButton, c.second);
    ASSERT_TRUE(RunUntil([&] { return g_paletteAsked + g_attackAsked > 0 && WaitingTurn(); }, 2000));
    RunUntil([] { return false; }, 60);
    EXPECT_EQ(g_paletteAsked, c.palettes);
    EXPECT_EQ(g_attackAsked, c.attacks);
    EXPECT_EQ(u->GetPos(), from);
    EXPECT_TRUE(u->GetPath().IsEmpty()) << "a path drawn for the dropped click";
    EXPECT_NE(u->GetTargetPos(), reach);
  }
}

// The button held at the view's right edge scrolls it a step at the next idle
// pass; the release and a click queued in that very pass, before a frame, are
// read against the picture the player is shown: the step is presented first,
// and the click acts on the enemy it brought under the pointer.
TEST_F(FieldPlayViewTest, AClickRightAfterAnEdgeScrollStepActsOnThePictureShown) {
  Open("/M1024");
  showAfterRun_ = false;  // the click comes before the step's frame
  fieldDialogs_.attackKind = &NoteHoverPanels;
  g_attackAsked = 0;
  const CWarMapPos from = units_[0]->GetPos();
  const CWarMapPos enemyAt(from.x, from.y - 1);  // next to the player's unit
  units_[3]->SetPos(enemyAt.x, enemyAt.y);
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  CWarButai* u = WaitingTurn()->GetButai();
  ASSERT_EQ(u, units_[0]);
  g_view = View();
  g_view->ScrollToButai(u);
  RunUntil([] { return false; }, 30);
  CRect client;
  g_view->GetClientRect(&client);
  POINT before;
  g_view->GetScrollOffset(before);
  // The point the step brings the enemy under, and the empty cell the
  // screen shows there until then.
  constexpr int kStep = 96;
  const POINT centre = CWarYasenView::GetCenter(enemyAt.x, enemyAt.y);
  const POINT at{centre.x - before.x - kStep, centre.y - before.y};
  ASSERT_TRUE(at.x > 64 && at.x < client.right - 64 && at.y > 64 && at.y < client.bottom - 64);
  const CWarMapPos shownCell = CWarYasenView::PixelToCell(POINT{centre.x - kStep, centre.y});
  ASSERT_TRUE(shownCell.IsValid());
  ASSERT_NE(shownCell, enemyAt);
  ASSERT_EQ(war_->GetButaiAt(shownCell.x, shownCell.y), nullptr);
  const auto onScreen = [&](POINT p) {
    ::ClientToScreen(g_view->m_hWnd, &p);
    return p;
  };
  const POINT edge = onScreen(POINT{client.right - 8, client.bottom / 2}), click = onScreen(at);
  const RECT around{click.x - 12, click.y - 8, click.x + 12, click.y + 8};
  const auto viewAt = [&] {  // the view as it reads a click there
    tavo::test::RgbImage part = PresentedPicture(around);
    CDIB* buffer = g_view->GetBackBuffer();
    std::size_t i = 0;
    for (int y = at.y - 8; y < at.y + 8; ++y)
      for (int x = at.x - 12; x < at.x + 12; ++x) {
        const auto p = *reinterpret_cast<const std::uint16_t*>(buffer->GetPixelAddress(x, y));
        for (int shift : {10, 5, 0}) {
          const int c = (p >> shift) & 0x1F;
          part.pixels[i++] = static_cast<std::uint8_t>(c << 3 | c >> 2);
        }
      }
    return part;
  };

  backend_->MouseMove(edge.x, edge.y);
  backend_->MouseButton(1, true, edge.x, edge.y);
  ASSERT_TRUE(RunUntil(
      [&] {
        POINT now;
        g_view->GetScrollOffset(now);
        return now.x != before.x;
      },
      100))
      << "the button held at the edge scrolls the view";
  POINT after;
  g_view->GetScrollOffset(after);
  ASSERT_EQ(after.x, before.x + kStep);
  const tavo::test::RgbImage stepped = viewAt();
  ASSERT_NE(PresentedPicture(around).pixels, stepped.pixels) << "the step changes what the point shows";

  std::optional<tavo::test::RgbImage> shownAtClick, viewAtClick;
  backend_->MouseButton(1, false, edge.x, edge.y);
  backend_->MouseMove(click.x, click.y);
  backend_->MouseButton(1, true, click.x, click.y);
  backend_->MouseButton(1, false, click.x, click.y);
  ASSERT_TRUE(RunUntil(
      [&] {
        if (!shownAtClick && u->GetTargetPos() == enemyAt) shownAtClick = PresentedPicture(around), viewAtClick = viewAt();
        return g_attackAsked > 0 && WaitingTurn();
      },
      2000))
      << DeepestName();
  ASSERT_TRUE(shownAtClick.has_value());
  EXPECT_EQ(g_attackAsked, 1);
  EXPECT_EQ(shownAtClick->pixels, viewAtClick->pixels) << "the click acted on a cell the screen did not show";
}

// The commander's 委任 and 指示, each with a click on the map and the panel's
// button pressed straight after it, before the battle takes a step: the
// click is answered first, and the button then closes the mode.
TEST_F(FieldPlayViewTest, ThePanelsButtonStraightAfterAClickOnTheMapWaitsForItsAnswer) {
  Open("/M1024");
  // The player's commander leads the army: its units are his to entrust.
  war_->SetArmyBushou(0, units_[0]->GetBushou());
  war_->UpdatePlayerArmies();
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  CWarButai* chief = WaitingTurn()->GetButai();
  ASSERT_EQ(chief, units_[0]);
  CWarButai* ally = units_[2];  // a unit leader: the staff officer is not entrusted
  g_view = View();
  g_view->ScrollToButai(chief);
  RunUntil([] { return false; }, 30);
  const auto queueCell = [&](CWarMapPos cell) {
    POINT s;
    g_view->GetScrollOffset(s);
    const POINT c = CWarYasenView::GetCenter(cell.x, cell.y);
    backend_->MouseButton(1, true, c.x - s.x, c.y - s.y);
    backend_->MouseButton(1, false, c.x - s.x, c.y - s.y);
  };
  const auto deepest = [&]() -> CTask* { return doc_->GetRootTask()->GetDeepest(); };
  static int s_palette;
  fieldDialogs_.command = [](CWarButai*, int) { return s_palette; };

  // 委任: an ally, then 結束 — the ally is entrusted.
  s_palette = 107;
  ClickCell(2, chief->GetPos());
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* c = dynamic_cast<CWarYasenIninCommand*>(deepest());
        return c && c->GetState() == CWarYasenIninCommand::kPickAlly;
      },
      3000));
  queueCell(ally->GetPos());
  ClickPanelButton();
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();
  EXPECT_TRUE(ally->IsDelegated()) << "結束 took the place of the click on the ally";

  // 指示: the entrusted ally, a cell, the same cell again, then 取消 — the
  // order is given.
  s_palette = 106;
  ally->SetMark(kMarkDelegated);  // as 委任 left it, whatever it did above
  ClickCell(2, chief->GetPos());
  const auto shijiAt = [&](int state) {
    return RunUntil(
        [&] {
          auto* c = dynamic_cast<CWarYasenShijiCommand*>(deepest());
          return c && c->GetState() == state;
        },
        60000);
  };
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickUnit)) << DeepestName();
  ClickCell(1, ally->GetPos());
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickCell)) << DeepestName();
  const CWarMapPos cell(ally->GetPos().x - 3, ally->GetPos().y - 3);
  ClickCell(1, cell);
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickCell)) << DeepestName();
  // The double-click time waited out: the next click on the cell is a click
  // of its own.
  RunUntil([] { return false; }, ::GetDoubleClickTime() + 50);
  queueCell(cell);
  ClickPanelButton();
  // Looked at as the mode closes, before the ally's own turn follows it.
  ASSERT_TRUE(RunUntil([&] { return !dynamic_cast<CWarYasenShijiCommand*>(deepest()); }, 60000)) << DeepestName();
  EXPECT_TRUE(ally->TestMark(kMarkInstructed)) << "取消 took the place of the confirming click";
  EXPECT_EQ(ally->GetOrderPos(), cell);
}

// Two quick clicks on one cell are two clicks: the second press comes as a
// double click (within the double-click time and distance), and its release
// still acts on the cell. 委任 toggles the ally twice, 指示's second click on
// the cell gives the order, and the path's end clicked again walks.
TEST_F(FieldPlayViewTest, ASecondQuickClickOnACellIsAClickOfItsOwn) {
  Open("/M1024");
  war_->SetArmyBushou(0, units_[0]->GetBushou());
  war_->UpdatePlayerArmies();
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  CWarButai* chief = WaitingTurn()->GetButai();
  ASSERT_EQ(chief, units_[0]);
  CWarButai* ally = units_[2];
  View()->ScrollToButai(chief);
  RunUntil([] { return false; }, 30);
  // Each click runs 30 ms of the clock: the next press at the same point is
  // well inside the double-click time.
  const auto clickTwice = [&](CWarMapPos cell) {
    ClickCell(1, cell);
    ClickCell(1, cell);
  };
  const auto deepest = [&]() -> CTask* { return doc_->GetRootTask()->GetDeepest(); };
  static int s_palette;
  fieldDialogs_.command = [](CWarButai*, int) { return s_palette; };

  // 委任: the ally clicked twice is entrusted and then taken back.
  s_palette = 107;
  ClickCell(2, chief->GetPos());
  ASSERT_TRUE(RunUntil(
      [&] {
        auto* c = dynamic_cast<CWarYasenIninCommand*>(deepest());
        return c && c->GetState() == CWarYasenIninCommand::kPickAlly;
      },
      3000));
  ASSERT_FALSE(ally->IsDelegated());
  clickTwice(ally->GetPos());
  RunUntil(
      [&] {
        auto* c = dynamic_cast<CWarYasenIninCommand*>(deepest());
        return c && c->GetState() == CWarYasenIninCommand::kPickAlly;
      },
      3000);
  EXPECT_FALSE(ally->IsDelegated()) << "the second click did not take the ally back";
  ClickPanelButton();
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();

  // 指示: the cell, then the same cell at once, confirms the order.
  s_palette = 106;
  ally->SetMark(kMarkDelegated);
  ClickCell(2, chief->GetPos());
  const auto shijiAt = [&](int state) {
    return RunUntil(
        [&] {
          auto* c = dynamic_cast<CWarYasenShijiCommand*>(deepest());
          return c && c->GetState() == state;
        },
        60000);
  };
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickUnit)) << DeepestName();
  ClickCell(1, ally->GetPos());
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickCell)) << DeepestName();
  const CWarMapPos cell(ally->GetPos().x - 3, ally->GetPos().y - 3);
  clickTwice(cell);
  ASSERT_TRUE(shijiAt(CWarYasenShijiCommand::kPickUnit)) << DeepestName();
  EXPECT_TRUE(ally->TestMark(kMarkInstructed)) << "the confirming click was lost";
  EXPECT_EQ(ally->GetOrderPos(), cell);
  ClickPanelButton();
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();

  // The path's end clicked twice: the path is drawn and the unit walks.
  const CWarMapPos from = chief->GetPos();
  const CWarMapPos to(from.x, from.y - 2);
  ASSERT_TRUE(chief->IsInReachSet(to.x, to.y));
  clickTwice(to);
  EXPECT_TRUE(RunUntil([&] { return chief->GetPos() == to; }, 60000)) << "the unit stayed on its cell";
}

// The mouse over a city's cell shows the city's panel beside it, at both
// screen sizes, so that the layout audit looks it over as the player
// meets it.
class FieldCityPanelTest : public FieldPlayViewTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FieldCityPanelTest, ACitysCellUnderTheMouseShowsTheCityPanel) {
  Open(GetParam());
  const CWarMapPos from = units_[0]->GetPos();
  const CWarMapPos city(from.x, from.y - 2);
  GetWarYasenMap()->GetCell(city.x, city.y)->SetEntryNumber(1);
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  View()->ScrollToButai(units_[0]);
  POINT s;
  View()->GetScrollOffset(s);
  const POINT c = CWarYasenView::GetCenter(city.x, city.y);
  backend_->MouseMove(c.x - s.x, c.y - s.y);
  CWarYasenPanel* panel = View()->GetPanel(CWarYasenView::kPanelCity);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(RunUntil([panel] { return panel->IsShown(); }, 500));
}

INSTANTIATE_TEST_SUITE_P(BothScreens, FieldCityPanelTest, ::testing::Values("/M800", "/M1024"));

// The status plate's list (系統) left open while the computer's units act
// is closed when a unit of the player's begins its turn: that turn waits
// for a click on the map.
TEST_F(FieldPlayViewTest, TheOpenListClosesWhenAPlayersUnitBeginsItsTurn) {
  Open("/M1024");
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  const auto listed = [this] {
    int n = 0;
    for (POSITION p = View()->GetMenuList().GetHeadPosition(); p;)
      if (auto* m = dynamic_cast<CMenuVO*>(View()->GetMenuList().GetNext(p)); m && m->IsPopupObject()) ++n;
    return n;
  };
  backend_->Click(167, 20);  // 系統
  RunUntil([] { return false; }, 20);
  ASSERT_GT(listed(), 0) << "the list opens";
  CWarYasenButaiProcess next(WaitingTurn(), units_[1]);
  next.Step();
  EXPECT_EQ(next.GetState(), CWarYasenButaiProcess::kWaitState);
  EXPECT_EQ(listed(), 0);
}

// 部隊一覽's rows open the battle unit's window on the unit clicked, through
// the game's own request for an information window.
TEST_F(FieldPlayViewTest, AClickOnAUnitListsRowOpensThatUnitsWindow) {
  CUseGameInfoWindows windows;
  Open("/M1024");
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  CWarButaiListInfoDlg* list = OpenUnitList();
  ASSERT_NE(list, nullptr);
  CGameListCtrl& rows = *list->GetListCtrl();
  ASSERT_EQ(rows.GetItemCount(), 3) << "the player's three attackers";
  CGameObject* clicked = rows.GetRowObject(1);
  ClickListRow(rows, 1);
  auto* window = dynamic_cast<CWarButaiInfoDlg*>(doc_->FindInfoWindow("CWarButaiInfoDlg"));
  ASSERT_NE(window, nullptr) << "the click opens no window";
  EXPECT_TRUE(window->IsWindowVisible());
  EXPECT_EQ(window->GetShown(), clicked);
  EXPECT_EQ(doc_->GetInfoFocus(TYPE_WARBUTAI), clicked);
}

// In a war the computer's force started, the player leaves the field
// battle for the title with 部隊一覽 open: the war goes whole, and the
// list, refreshed once the war is gone, raises no blank war behind it.
TEST_F(FieldPlayViewTest, LeavingForTheTitleWithTheUnitListOpenLeavesNoWarBehind) {
  CBattleEntry::s_onTheWarsRoad = true;
  CUseGameInfoWindows windows;
  Open("/M1024", true);
  ASSERT_TRUE(war_->IsDefenderPlayerArmy());
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  ASSERT_TRUE(WaitingTurn()->GetButai()->IsDefender());
  ASSERT_NE(OpenUnitList(), nullptr);
  PresenterRecord().answers.assign({1});  // 確定要回到標題畫面嗎？ Yes
  doc_->SendTaskParam(33204);             // 系統's 回到標題
  ASSERT_TRUE(RunUntil([] { return !WarYasenMapExists(); }, 3000)) << DeepestName();
  war_ = nullptr;
  units_.clear();
  RunUntil([] { return false; }, 200);  // the idle passes after the war
  EXPECT_FALSE(WarManagerExists()) << "a war manager outlives its war";
}

// When a command leaves the war decided the battle ends: its panels go, the
// war keeps the result as the field battle's, and the field stays on the
// screen as it was left (the ending view) until the war moves on.
TEST_F(FieldPlayViewTest, ADecidedBattleEndsClosingItsPanelsAndLeavesTheFieldShown) {
  Open("/M800");
  fieldDialogs_.command = &WaitFromPalette;
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000));
  constexpr int kDefenderWon = 5;
  war_->SetResult(kDefenderWon);
  ClickCell(2, WaitingTurn()->GetButai()->GetPos());  // the palette: 待命
  ASSERT_TRUE(RunUntil([this] { return war_->GetFieldResult() == kDefenderWon; }, 3000))
      << DeepestName();
  RunUntil([] { return false; }, 60);
  EXPECT_FALSE(war_->TestFlag(kWarFieldShown));
  CWarYasenView* view = View();
  ASSERT_NE(view, nullptr) << "the field stays shown until the war moves on";
  for (int k = 0; k < CWarYasenView::kPanelCount; ++k) EXPECT_EQ(view->GetPanel(k), nullptr) << "panel " << k;
  EXPECT_NE(dynamic_cast<CBattleEntry*>(doc_->GetRootTask()->GetDeepest()), nullptr) << "back to its parent";
  EXPECT_EQ(tavo::test::CompareGolden("field_play_ending_800", ScreenPicture(RECT{0, 0, 800, 600})), "");

  // A campaign battle's ending plays on its own screen over a still of the
  // field, handed over under its own key; the main game's ending is left
  // alone.
  CWarSenjutsuEndingProcess ending(doc_->GetRootTask()->GetDeepest());
  ending.Run();
  ending.Run();
  RunUntil([] { return false; }, 60);
  EXPECT_NE(dynamic_cast<CWarSenjutsuEndingView*>(doc_->GetMainView()), nullptr);
  EXPECT_EQ(dynamic_cast<CEndingView*>(doc_->GetMainView()), nullptr);
  EXPECT_EQ(doc_->GetBackground(kSenjutsuSnapshotKey), nullptr);
  EXPECT_EQ(doc_->GetBackground(kEndingSnapshotKey), nullptr);
  EXPECT_NE(doc_->GetBackground(0xE900), nullptr);
}

// 委任 closed with no ally clicked, and 指示's first prompt: each message
// window comes up active and on top of the field and its panels, and waits
// there for the player's click.
TEST_F(FieldPlayViewTest, TheDelegationAndInstructionMessagesShowOverTheField) {
  UseGameDialogs();
  struct Restore {
    ~Restore() { RemoveGameDialogs(); }
  } restore;
  Open("/M1024");
  // What the screen held each time the game waited for a click.
  struct Seen {
    bool onTop = false;
    std::string said;
  };
  std::vector<Seen> seen;
  backend_->SetStuckHandler([&] {
    HWND a = ::GetActiveWindow();
    auto* box = dynamic_cast<CVOCtrlDlg*>(CWnd::FromHandlePermanent(a));
    if (!box) return false;
    CRect r;
    box->GetWindowRect(&r);
    const HWND top = ::WindowFromPoint(r.CenterPoint());
    Seen s;
    s.onTop = box->IsWindowVisible() && (top == a || ::IsChild(a, top));
    s.said = PresenterRecord().Lines().empty() ? "" : PresenterRecord().Lines().back();
    seen.push_back(s);
    backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
    return true;
  });
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();
  CWarButai* chief = WaitingTurn()->GetButai();
  ASSERT_EQ(chief, units_[0]);
  DocGameRecord()->SetMessageSpeed(15);  // each message now waits for a click
  // The button of the panel the command put up, as the player presses it.
  auto pressPanelButton = [] {
    HWND panel = ShownButtonPanel();
    ASSERT_NE(panel, nullptr);
    ::SendMessage(panel, WM_COMMAND, MAKEWPARAM(CWarYasenButtonPanelDlg::kButton, BN_CLICKED),
                  reinterpret_cast<LPARAM>(::GetDlgItem(panel, CWarYasenButtonPanelDlg::kButton)));
  };
  const struct Row {
    const char* name;
    int palette;
    const char* said;
  } rows[] = {{"委任, then 結束 with nothing clicked", 107, "沒有點選任何部隊"},
              {"指示", 106, "請選擇要下達指示的委任部隊"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    seen.clear();
    static int s_palette;
    s_palette = r.palette;
    fieldDialogs_.command = [](CWarButai*, int) { return s_palette; };
    ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();
    ClickCell(2, chief->GetPos());
    RunUntil([&] { return !seen.empty(); }, 60);
    if (r.palette == 107) pressPanelButton();
    ASSERT_TRUE(RunUntil([&] { return !seen.empty(); }, 120000)) << DeepestName();
    EXPECT_TRUE(seen[0].onTop);
    EXPECT_NE(seen[0].said.find(warrules::Big5(r.said)), std::string::npos) << seen[0].said;
    if (r.palette == 106) pressPanelButton();
  }
  backend_->SetStuckHandler(nullptr);
}

// The delegation reviewed after a beaten commander (mode 1): 結束 with a
// unit still entrusted asks whether to leave it so, and the question's box
// comes up over the field, active and on top, from the panel's own button;
// No goes on choosing, Yes ends the review.
class FieldReviewTest : public FieldPlayViewTest {
 protected:
  void Check(const char* size) {
    UseGameDialogs();
    struct Restore {
      ~Restore() { RemoveGameDialogs(); }
    } restore;
    Open(size);
    // Each box the game waited on: whether it stood on top when answered.
    std::vector<bool> onTop;
    bool yes = false;
    backend_->SetStuckHandler([&] {
      const HWND a = ::GetActiveWindow();
      CWnd* w = CWnd::FromHandlePermanent(a);
      RECT r;
      if (!w || !::GetWindowRect(a, &r)) return false;
      if (dynamic_cast<CVOCtrlDlg*>(w)) {  // a message: read on
        backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        return true;
      }
      if (!dynamic_cast<CGameMessageBox*>(w)) return false;
      const HWND top = ::WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
      onTop.push_back(::IsWindowVisible(a) && (top == a || ::IsChild(a, top)));
      // The box's first button is 是, its second 否.
      RECT b;
      ::GetWindowRect(::GetDlgItem(a, yes ? IDOK : 1020), &b);
      backend_->Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
      return true;
    });
    ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();
    CWarYasenButaiProcess* turn = WaitingTurn();
    CWarButai* entrusted = units_[1];
    entrusted->SetMark(kMarkDelegated);
    // The review as the war starts it when the commander fell.
    auto* review =
        static_cast<CWarYasenIninCommand*>(MakeWarCommand(kWarBattleField, kWarCommandDelegate, turn, entrusted, 1));
    ASSERT_NE(review, nullptr);
    review->AddRef();
    turn->SetNext(review, 1);
    ASSERT_TRUE(RunUntil([&] { return review->GetState() == CWarYasenIninCommand::kPickAlly; }, 5000));
    HWND panel = ShownButtonPanel();
    ASSERT_NE(panel, nullptr);
    auto press = [&] {
      ::UpdateWindow(panel);  // the panel is on the screen before its button is pressed
      RECT b;
      ::GetWindowRect(::GetDlgItem(panel, CWarYasenButtonPanelDlg::kButton), &b);
      backend_->Click((b.left + b.right) / 2, (b.top + b.bottom) / 2);
      RunUntil([] { return false; }, 60);
    };
    press();
    EXPECT_EQ(onTop, (std::vector<bool>{true}));
    EXPECT_EQ(review->GetState(), CWarYasenIninCommand::kPickAlly) << "No: the choosing goes on";
    yes = true;
    press();
    EXPECT_EQ(onTop, (std::vector<bool>{true, true}));
    EXPECT_LE(review->GetState(), 2) << "Yes: the review ends";
    EXPECT_TRUE(entrusted->IsDelegated());
    review->Release();
    backend_->SetStuckHandler(nullptr);
  }
};

TEST_F(FieldReviewTest, TheReviewsQuestionShowsOverTheFieldFromThePanelsButton) { Check("/M1024"); }
TEST_F(FieldReviewTest, TheReviewsQuestionShowsOverTheSmallField) { Check("/M800"); }

// Whether two pictures hold the same pixels.
bool SamePicture(CDIB* a, CDIB* b) {
  if (!a || !b || a->GetWidth() != b->GetWidth() || a->GetHeight() != b->GetHeight() ||
      a->GetBitCount() != b->GetBitCount())
    return false;
  const int bytes = std::max(a->GetBitCount() / 8, 1);
  for (int y = 0; y < a->GetHeight(); ++y)
    for (int x = 0; x < a->GetWidth(); ++x)
      if (std::memcmp(a->GetPixelAddress(x, y), b->GetPixelAddress(x, y), static_cast<std::size_t>(bytes)) != 0)
        return false;
  return true;
}

// The field stays on the screen after the battle, while the war's end sends
// the units left on it home one by one, each told by a message: at each
// message the unit is gone from the field and the commanders' board at the
// bottom counts it gone, as it counted the commander who left first.
TEST_F(FieldPlayViewTest, TheCommandersBoardFollowsEachWithdrawalAtTheBattlesEnd) {
  CBattleEntry::s_onTheWarsRoad = true;
  Open("/M1024");
  ASSERT_TRUE(units_[0]->GetBushou()->IsKunshu()) << "the player's ruler leads the attackers";
  data_->GetPlayer(0)->SetBushou(units_[0]->GetBushou());  // his force is a player's
  // The attack city's ground: 撤退 takes the ruler home and decides the battle.
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) GetWarYasenMap()->GetCell(x, y)->SetEntryNumber(11);
  fieldDialogs_.command = [](CWarButai*, int) { return 104; };  // 撤退
  // At each withdrawal's message: whether the board's items show the war as
  // it is now (their pictures drawn afresh from the war are the same), and
  // whether the unit named still stands on the field.
  struct Seen {
    std::string said;
    bool boardFollows = true;
    bool unitGone = true;
  };
  std::vector<Seen> seen;
  CNoteWatch watch(*Services().presenter);
  watch.onMessage = [&](const char* text) {
    const std::string said(text);
    if (said.find(warrules::Big5("撤退到了")) == std::string::npos) return;
    Seen s{said};
    for (POSITION p = View()->GetMenuList().GetHeadPosition(); p;) {
      auto* item = dynamic_cast<CMenuVO*>(View()->GetMenuList().GetNext(p));
      if (!item || !dynamic_cast<CWarShikiVOMenu*>(item->m_pMenu)) continue;
      if (item->m_itemId != 3207 && item->m_itemId != 3209 && item->m_itemId != 3210 && item->m_itemId != 3212)
        continue;
      CDIB* now = item->m_pMenu->GetItemImage(item->m_itemId);
      if (!SamePicture(item->GetImage(), now)) s.boardFollows = false;
      if (now) now->Release();
    }
    for (CWarButai* u : units_)
      if (CObList sprites; said.find(u->GetBushou()->GetName()) == 0 &&
                           View()->GetMenuList().FindByKey(&sprites, static_cast<int>(CWarYasenView::kFlagUnit),
                                                           static_cast<int>(reinterpret_cast<std::intptr_t>(u))))
        s.unitGone = false;
    seen.push_back(s);
  };
  CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 60000)) << DeepestName();
  ASSERT_EQ(WaitingTurn()->GetButai(), units_[0]);
  ClickCell(2, units_[0]->GetPos());
  ASSERT_TRUE(RunUntil([] { return !WarYasenMapExists(); }, 120000)) << DeepestName();
  ASSERT_GE(seen.size(), 2u) << "the attackers left on the field withdraw, each told";
  for (const Seen& s : seen) {
    EXPECT_TRUE(s.boardFollows) << s.said;
    EXPECT_TRUE(s.unitGone) << s.said;
  }
}

// A unit in the low band of the view, inside the margins, whose soldier
// count would stand under the commanders' board at the bottom left: its
// turn brings it to the middle, its count clear of the board. Outside the
// board's columns the same place is left as it is.
TEST_F(FieldPlayViewTest, ScrollToButaiTakesACountFromUnderTheCommandersBoard) {
  Open("/M1024");
  ASSERT_TRUE(RunUntil([this] { return WaitingTurn() != nullptr; }, 3000)) << DeepestName();
  CWarYasenView* view = View();
  const CRect board = view->GetCommanderBoardRect();
  ASSERT_FALSE(board.IsRectEmpty());
  CWarButai* u = units_[0];
  u->SetPos(17, 19);
  const POINT c = CWarYasenView::GetCenter(17, 19);
  ASSERT_GT(c.y + CWarYasenView::kCountTop, board.top) << "the bottom row lies in the board's band";
  for (const int at : {188, 600}) {
    SCOPED_TRACE(at);
    // The unit's centre `at` pixels from the view's left edge.
    view->CenterOn(POINT{c.x - at + 512, 384}, true);
    view->ScrollToButai(u);
    POINT s;
    view->GetScrollOffset(s);
    const CRect count(c.x - s.x - 22, c.y - s.y + CWarYasenView::kCountTop, c.x - s.x + CWarYasenView::kCountRight,
                      c.y - s.y + CWarYasenView::kCountTop + 12);
    CRect covered;
    EXPECT_FALSE(covered.IntersectRect(count, board)) << "the count at " << count.left << "," << count.top;
    if (at == 600) {
      EXPECT_EQ(c.x - s.x, 600) << "clear of the board, nothing moves";
    }
  }
}

}  // namespace
