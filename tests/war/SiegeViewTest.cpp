// The siege screen in the running program on the null backend: the castle
// picture's pieces by castle kind, weather and wall strength at both screen
// sizes, the siege's seams reaching the view, the order panels by
// availability and their one notice, and the golden pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MenuVO.h"
#include "mainmap/MainMapView.h"
#include "resources/WarDialogTemplates.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/TestServices.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarCommandDlgs.h"
#include "war/WarDialogs.h"
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarManager.h"
#include "war/WarProcess.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarWeather.h"
#include "war/siege/SiegeButaiTurn.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeProcess.h"
#include "war/siegeanim/SiegeAnimation.h"
#include "war/siegeview/SiegePanels.h"
#include "war/siegeview/WarKoujousenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The running task of the siege: it notes the panels' notices.
// A test may hand it a phase of the siege to run as its child.
class CSiegeSink : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  void Run() override {
    if (!start) return;
    CTask* child = start(this);
    start = nullptr;
    SetNext(child, 1);
  }
  void OnNotify(int code, LPARAM, LPARAM) override { notices.push_back(code); }
  static inline std::vector<int> notices;
  static inline std::function<CTask*(CTask*)> start;
};
CTask* MakeSiegeSink(CTask* parent) { return new CSiegeSink(parent); }

// A war task that only strikes the wall.
class CWallBlows : public CWarProcess {
 public:
  using CWarProcess::CWarProcess;
  void Run() override {}
};

class SiegeViewTest : public ShellTest {
 protected:
  // The war reaches the game's siege screen, as where the game shows its
  // windows.
  CUseTwin<CSiegeScreen> useScreen_{WarServices().siegeScreen, GameSiegeScreen()};
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeSiegeSink);
    CSiegeSink::notices.clear();
    CSiegeSink::start = nullptr;
    // The panels' templates, as the game's siege screen registers them.
    CWarKoujousenPanelDlg::RegisterTemplates();
  }
  void TearDown() override {
    DestroyWarManager();
    ShellTest::TearDown();
  }

  // The program on the sample world with a siege of a city of the castle
  // kind: attackers of the given troop kinds against defenders of theirs.
  void Begin(const char* size) {
    attack_ = defence_ = nullptr;
    units_.clear();
    ASSERT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    ASSERT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    ASSERT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
  }
  void BuildWar(int castleKind, std::vector<int> attackers, std::vector<int> defenders, int defence = 500) {
    war_ = CreateWarManager();
    for (int c = 0; c < kToshiCount && !defence_; ++c) {
      CToshi* city = data_->GetToshi(c);
      if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->IsUnowned()) continue;
      if (castleKind >= 0 && castleKind <= 3 && city->GetCastleType() != castleKind) continue;
      for (int n = 0; n < city->CountNeighbours(); ++n) {
        CToshi* near = city->GetNeighbour(n);
        if (IsValidToshi(near) && IsValidKunshu(near->GetKunshu()) && !near->IsUnowned() &&
            near->GetKunshu() != city->GetKunshu()) {
          defence_ = city, attack_ = near;
          break;
        }
      }
    }
    ASSERT_NE(defence_, nullptr);
    war_->SetArmyToshi(0, attack_);
    war_->SetArmyToshi(3, defence_);
    war_->SetDaysLeft(24);
    war_->SetCastleDefence(defence);
    war_->SetDefenceCityWall(defence);
    war_->GetWeather()->SetWeather(kWeatherFair);
    const auto side = [&](const CKunshu* force, int kind, const std::vector<int>& troops) {
      std::size_t placed = 0;
      for (int i = 0; i < kBushouCount && placed < troops.size(); ++i) {
        CBushou* b = data_->GetBushou(i);
        if (!IsValidBushou(b) || !b->IsServing() || b->GetKunshu() != force || b->IsKunshu()) continue;
        b->SetSoldiersRaw(3000);
        b->SetHeika(troops[placed]);
        b->SetPlayerIndex(-1);
        ASSERT_TRUE(war_->AddButai(b, kind));
        CWarButai* u = war_->FindButaiOfBushou(b);
        u->SetRole(placed == 0 ? kRoleSoudaishou : placed == 1 ? kRoleSangun : kRoleButaichou);
        u->SetState(kButaiOnField);
        u->SetStamina(100);
        units_.push_back(u);
        ++placed;
      }
      ASSERT_EQ(placed, troops.size());
    };
    side(attack_->GetKunshu(), 0, attackers);
    side(defence_->GetKunshu(), 3, defenders);
  }
  CWarKoujousenView* Show() {
    EXPECT_TRUE(ShowSiegeScreen());
    RunUntil([] { return false; }, 50);
    return dynamic_cast<CWarKoujousenView*>(doc_->GetMainView());
  }

  // The picture ids of the stills of one flag word, left to right.
  static std::vector<int> Stills(CWarKoujousenView* view, DWORD flags) {
    std::vector<std::pair<int, int>> found;
    CMenuVOList& list = view->GetMenuList();
    for (POSITION p = list.GetHeadPosition(); p;) {
      auto* o = static_cast<CVisualObject*>(list.GetNext(p));
      int picture = 0;
      if (o->GetFlags() == flags && o->GetKey(&picture) == 0) found.emplace_back(o->GetX(), picture);
    }
    std::sort(found.begin(), found.end());
    std::vector<int> out;
    for (const auto& f : found) out.push_back(f.second);
    return out;
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CWarManager* war_ = nullptr;
  CToshi* attack_ = nullptr;
  CToshi* defence_ = nullptr;
  std::vector<CWarButai*> units_;
};

TEST_F(SiegeViewTest, WallsFollowTheCastlesStrengthWhenTheWarBegan) {
  Begin("/M1024");
  BuildWar(0, {0}, {0});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  const struct {
    int defence;
    int firstWall;
    int gateHouse;
  } cases[] = {{300, 7649, 7646}, {301, 7653, 7647}, {600, 7653, 7647}, {601, 7657, 7648}};
  for (const auto& c : cases) {
    war_->SetCastleDefence(c.defence);
    // The wall's damage during the siege does not change the picture.
    war_->SetDefenceCityWall(1);
    view->Refresh();
    EXPECT_EQ(Stills(view, CWarKoujousenView::kFlagWalls),
              (std::vector<int>{c.firstWall, c.firstWall + 1, c.firstWall + 2, c.firstWall + 3}))
        << c.defence;
    EXPECT_EQ(Stills(view, CWarKoujousenView::kFlagGateHouse), std::vector<int>{c.gateHouse}) << c.defence;
  }
}

TEST_F(SiegeViewTest, SkyByCastleKindAndWeatherAndAnUnknownKindShowsTheBlankFill) {
  Begin("/M1024");
  BuildWar(3, {0}, {0});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(Stills(view, CWarKoujousenView::kFlagSky), std::vector<int>{7686});
  war_->GetWeather()->SetWeather(kWeatherSnow);
  view->RefreshSky();
  EXPECT_EQ(Stills(view, CWarKoujousenView::kFlagSky), std::vector<int>{7688});
  EXPECT_EQ(CWarKoujousenView::GetSkyPicture(1, 3), 7695);
  EXPECT_EQ(CWarKoujousenView::GetSkyPicture(0, 9), 7681);
  EXPECT_EQ(CWarKoujousenView::GetSkyPicture(7, 4), 7683);  // an unknown kind takes row 0
  EXPECT_EQ(CWarKoujousenView::GetSiegeSceneryRegion(nullptr), -1);

  // No castle pieces for an unknown kind: where only a castle piece would
  // be, the blank fill; the walls are there.
  const WORD blank = ColorTo555(RGB(0xF8, 0xF8, 0xF8));
  for (int kind : {3, 7}) {
    CDIB* background = CWarKoujousenView::BuildBackground(kind, 1, false);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetWidth(), 1024);
    EXPECT_EQ(background->GetHeight(), 768);
    const auto pixel = [&](int x, int y) { return *reinterpret_cast<const WORD*>(background->GetPixelAddress(x, y)); };
    EXPECT_EQ(pixel(950, 700) == blank, kind == 7) << kind;
    EXPECT_NE(pixel(100, 400), blank) << kind;  // a wall piece
    background->Release();
  }
}

TEST_F(SiegeViewTest, AtEightHundredTheBackgroundAndStillsAreScaled) {
  Begin("/M800");
  BuildWar(2, {0}, {0});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(IsSiegeSmallScreen());
  CDIB* background = doc_->GetBackground(CWarKoujousenView::kBackgroundKey);
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->GetWidth(), 800);
  EXPECT_EQ(background->GetHeight(), 600);
  std::vector<POINT> walls;
  CMenuVOList& list = view->GetMenuList();
  for (POSITION p = list.GetHeadPosition(); p;)
    if (auto* o = static_cast<CVisualObject*>(list.GetNext(p)); o->GetFlags() == CWarKoujousenView::kFlagWalls)
      walls.push_back(POINT{o->GetX(), o->GetY()});
  ASSERT_EQ(walls.size(), 4u);
  // (288, 156) and (708, 96) at 800 / 1024 and 600 / 768.
  EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [](POINT p) { return p.x == 225 && p.y == 121; }));
  EXPECT_TRUE(std::any_of(walls.begin(), walls.end(), [](POINT p) { return p.x == 553 && p.y == 75; }));
}

TEST_F(SiegeViewTest, TheSiegesSeamsReachTheShownViewAndHidingItClosesThePanels) {
  Begin("/M1024");
  BuildWar(1, {0, 2}, {0});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  CSiegeScreen& screen = *WarServices().siegeScreen;
  screen.OpenOffOrderPanel("order");
  ASSERT_NE(view->GetOpenPanel(), nullptr);
  EXPECT_EQ(view->GetOpenPanel()->GetKind(), CWarKoujousenPanelDlg::kOffOrder);
  // A unit panel replaces the order panel.
  view->OpenDefButaiPanel(units_[2], "unit");
  ASSERT_NE(view->GetOpenPanel(), nullptr);
  EXPECT_EQ(view->GetOpenPanel()->GetKind(), CWarKoujousenPanelDlg::kDefButai);
  // The panel stands in the middle of the screen.
  CRect r;
  view->GetOpenPanel()->GetWindowRect(&r);
  const SIZE size = CWarKoujousenPanelDlg::GetPanelSize();
  EXPECT_EQ(r.left, (1024 - size.cx) / 2);
  EXPECT_EQ(r.top, (768 - size.cy) / 2);
  // The commands' scenes: stills only, so done at once.
  EXPECT_TRUE(screen.IsCurrent());
  screen.Play(kSiegeSceneIdle, nullptr, nullptr, nullptr, 0);
  EXPECT_TRUE(view->AreAnimationsDone());

  // Every screen's background has the same key: the main map's replaces it.
  const CDIB* castle = doc_->GetBackground(CWarKoujousenView::kBackgroundKey);
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
  RunUntil([] { return false; }, 50);
  EXPECT_EQ(view->GetOpenPanel(), nullptr);
  EXPECT_EQ(GetWarKoujousenView(), nullptr);
  EXPECT_FALSE(screen.IsCurrent());
  EXPECT_NE(doc_->GetBackground(CWarKoujousenView::kBackgroundKey), castle);
  screen.OpenOffOrderPanel("nobody sees it");  // nothing to open it on
}

// The wall's blows redraw the shown siege's panel: the game's installer
// gives the wall operations the view, current only while it is shown.
TEST_F(SiegeViewTest, TheWallsBlowsRedrawTheShownSiegesPanel) {
  Begin("/M1024");
  BuildWar(0, {5}, {0});
  CSiegeScreen& screen = *WarServices().siegeScreen;
  EXPECT_FALSE(screen.IsCurrent());
  ASSERT_NE(Show(), nullptr);
  EXPECT_TRUE(screen.IsCurrent());
  CWallBlows host(doc_);
  doc_->ShowWarButaiInfo(nullptr, nullptr);
  EXPECT_EQ(host.DamageCityWall(499), 499);
  EXPECT_EQ(doc_->GetInfoFocus(11), war_) << "the panel shows the war again";
  doc_->ShowWarButaiInfo(nullptr, nullptr);
  EXPECT_EQ(host.DamageCityWall(5), 1);  // the wall falls: the last of it goes
  EXPECT_EQ(doc_->GetInfoFocus(11), war_);
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
  RunUntil([] { return false; }, 50);
  EXPECT_FALSE(screen.IsCurrent());
}

TEST_F(SiegeViewTest, OrderPanelsShowWhatIsAvailableSideBySide) {
  Begin("/M1024");
  BuildWar(0, {0, 2}, {0});
  // The defender's city has no friend next to it: nowhere to retreat to.
  for (int n = 0; n < defence_->CountNeighbours(); ++n)
    if (CToshi* near = defence_->GetNeighbour(n); IsValidToshi(near) && near->GetKunshu() == defence_->GetKunshu())
      near->SetKunshu(attack_->GetKunshu());
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);

  view->OpenDefOrderPanel("defender");
  CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsButtonShown(4310));
  EXPECT_TRUE(panel->IsButtonShown(4313));
  EXPECT_FALSE(panel->IsButtonShown(4314));
  EXPECT_TRUE(panel->IsButtonShown(4315));
  EXPECT_EQ(panel->GetButton(4314)->IsWindowVisible(), FALSE);

  view->OpenOffOrderPanel("attacker");
  panel = view->GetOpenPanel();
  ASSERT_NE(panel, nullptr);
  for (int id : {4300, 4301, 4303, 4304, 4305}) EXPECT_TRUE(panel->IsButtonShown(id)) << id;
  // The shown buttons stand side by side from the left edge.
  std::vector<int> lefts;
  for (int i = 0; i < panel->GetButtonCount(); ++i) {
    const int id = panel->GetButtonId(i);
    if (!panel->IsButtonShown(id)) continue;
    CRect r;
    panel->GetButton(id)->GetWindowRect(&r);
    panel->ScreenToClient(&r);
    lefts.push_back(r.left);
    EXPECT_EQ(r.Width(), 48);
  }
  for (std::size_t i = 0; i < lefts.size(); ++i) EXPECT_EQ(lefts[i], lefts[0] + 48 * static_cast<int>(i));

  // A press sends its code once and leaves the panel disabled.
  CSiegeSink::notices.clear();
  CDIBButton* gate = panel->GetButton(4301);
  for (int i = 0; i < 2; ++i)
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(4301, BN_CLICKED), reinterpret_cast<LPARAM>(gate->m_hWnd));
  EXPECT_EQ(CSiegeSink::notices, std::vector<int>{1});
  EXPECT_FALSE(panel->IsWindowEnabled());

  // With a friendly neighbour the defender may retreat.
  CToshi* friendCity = nullptr;
  for (int n = 0; n < defence_->CountNeighbours() && !friendCity; ++n)
    if (CToshi* near = defence_->GetNeighbour(n);
        IsValidToshi(near) && near != attack_ && !defence_->IsRouteClosed(near))
      friendCity = near;
  ASSERT_NE(friendCity, nullptr);
  friendCity->SetKunshu(defence_->GetKunshu());
  view->OpenDefOrderPanel("defender");
  EXPECT_TRUE(view->GetOpenPanel()->IsButtonShown(4314));
}

TEST_F(SiegeViewTest, AUnitPanelOffersOnlyItsCommands) {
  Begin("/M1024");
  BuildWar(0, {0, 5}, {0, 4});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  view->OpenOffButaiPanel(units_[0], "unit");
  CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->IsButtonShown(4321));   // the gate
  EXPECT_TRUE(panel->IsButtonShown(4323));   // stand by
  EXPECT_EQ(panel->GetButtonCode(4324), 5);  // retreat sends 5
  view->OpenDefButaiPanel(units_[3], "unit");
  panel = view->GetOpenPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetButton(4321), nullptr);  // no gate inside the castle
  EXPECT_TRUE(panel->IsButtonShown(4333));
}

// The stratagem dialog the game opens offers what the unit turn's own list
// offers: with every enemy confused, confusion has no target and is not
// shown, so the player never meets an empty picker.
struct StratagemDialogSeen {
  tavo::backend::null::NullBackend* backend = nullptr;
  std::vector<int> ids;
  bool seen = false;
  UINT_PTR timer = 0;
};
StratagemDialogSeen g_stratagems;
void ReadStratagemsAndCancel(HWND, UINT, UINT_PTR, DWORD) {
  auto* dlg = dynamic_cast<CWarButtonCommandDlg*>(CWnd::FromHandlePermanent(::GetActiveWindow()));
  if (g_stratagems.seen || !dlg) return;
  g_stratagems.seen = true;
  ::KillTimer(nullptr, g_stratagems.timer);
  for (const ControlLayout* row = dlg->GetControlLayout(); row->id != -1; ++row)
    if (CWnd* w = dlg->GetDlgItem(row->id); w && (w->GetStyle() & WS_VISIBLE) && row->id != 2)
      g_stratagems.ids.push_back(row->id);
  RECT r;
  ::GetWindowRect(::GetDlgItem(dlg->m_hWnd, 2), &r);
  g_stratagems.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

TEST_F(SiegeViewTest, TheStratagemDialogOffersOnlyStratagemsWithATarget) {
  Begin("/M1024");
  BuildWar(0, {0, 5}, {0, 4});
  ASSERT_NE(Show(), nullptr);
  // The war's dialog templates, as the game registers them at its start.
  RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
  CWarButai* caster = units_[0];
  caster->SetStratagemPoints(200);
  for (const bool allConfused : {false, true}) {
    SCOPED_TRACE(allConfused);
    for (CWarButai* u : units_)
      if (!u->IsAttacker()) allConfused ? u->SetMark(kMarkConfused) : u->ClearMark(kMarkConfused);
    CWarKoujousenOffButaiProcess turn(caster, nullptr);
    int offered[8];
    const int count = turn.ListOfferedStratagems(offered);
    std::vector<int> expected;
    for (int i = 0; i < count; ++i) expected.push_back(3017 + offered[i] - 100);  // result 100 + position
    EXPECT_EQ(std::count(expected.begin(), expected.end(), 3018), allConfused ? 0 : 1);

    g_stratagems = StratagemDialogSeen{backend_, {}, false, 0};
    g_stratagems.timer = ::SetTimer(nullptr, 0, 50, &ReadStratagemsAndCancel);
    EXPECT_EQ(WarServices().siegeScreen->AskStratagem(caster, offered, count), 2);
    ASSERT_TRUE(g_stratagems.seen);
    EXPECT_EQ(g_stratagems.ids, expected);
  }
}

// The commander's strategy button shows exactly when the strategy list it
// opens offers a strategy: with the side's record, without one, and once
// the side has used its strategy for the turn.
TEST_F(SiegeViewTest, TheOrderPanelsStrategyButtonShowsWhenTheStrategyListOffersOne) {
  Begin("/M1024");
  BuildWar(0, {0, 5}, {0, 4});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
  CWarButai* staff = war_->GetAttackerSangunButai();
  ASSERT_NE(staff, nullptr);
  const struct {
    bool record, used, offered;
  } cases[] = {{true, false, true}, {false, false, false}, {true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record * 10 + c.used);
    war_->ClearAllSakuryaku();
    if (c.record) {
      ASSERT_TRUE(war_->AddSakuryaku(36 - 28, 0, -1, -1));  // 謾罵
    }
    c.used ? war_->SetSideFlag(staff, kWarAttackerStrategyUsed, kWarDefenderStrategyUsed)
           : war_->ClearSideFlag(staff, kWarAttackerStrategyUsed, kWarDefenderStrategyUsed);

    view->OpenOffOrderPanel("attacker");
    CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->IsButtonShown(4302), c.offered);

    // The list the button opens, as the order phase shows it.
    g_stratagems = StratagemDialogSeen{backend_, {}, false, 0};
    g_stratagems.timer = ::SetTimer(nullptr, 0, 50, &ReadStratagemsAndCancel);
    CWarSakuryakuDlg list(staff, 0, nullptr);
    EXPECT_EQ(WarServices().siegeScreen->AnswerMenu(203, staff, list), 2);
    ASSERT_TRUE(g_stratagems.seen);
    EXPECT_EQ(!g_stratagems.ids.empty(), c.offered);
  }
}

// A player's unit that holds a summoning treasure summons from the siege's
// dialogs: 召喚 in the stratagem dialog, the beast in the summon dialog,
// yes to the officer's question, as the unit turn's stratagem choice runs
// them. Each dialog's shown buttons are noted.
struct SummonClicks {
  tavo::backend::null::NullBackend* backend = nullptr;
  std::vector<int> stratagems, beasts;
  int step = 0;
  UINT_PTR timer = 0;
};
SummonClicks g_summon;
std::vector<int> ShownIds(CWarButtonCommandDlg& dlg) {
  std::vector<int> ids;
  for (const ControlLayout* row = dlg.GetControlLayout(); row->id != -1; ++row)
    if (CWnd* w = dlg.GetDlgItem(row->id); w && (w->GetStyle() & WS_VISIBLE)) ids.push_back(row->id);
  return ids;
}
void ClickItem(HWND dlg, int id) {
  RECT r;
  ::GetWindowRect(::GetDlgItem(dlg, id), &r);
  g_summon.backend->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
}
void ClickThroughSummon(HWND, UINT, UINT_PTR, DWORD) {
  const HWND active = ::GetActiveWindow();
  CWnd* w = CWnd::FromHandlePermanent(active);
  const auto pick = [](std::vector<int>& seen, CWarButtonCommandDlg* dlg, int id) {
    seen = ShownIds(*dlg);
    ClickItem(dlg->m_hWnd, std::count(seen.begin(), seen.end(), id) ? id : 2);
  };
  if (auto* d = dynamic_cast<CWarKeibouDlg*>(w); d && g_summon.step == 0) {
    g_summon.step = 1;
    pick(g_summon.stratagems, d, 3030);
  } else if (auto* s = dynamic_cast<CWarShoukanDlg*>(w); s && g_summon.step == 1) {
    g_summon.step = 2;
    pick(g_summon.beasts, s, 3072);
  } else if (g_summon.step == 2 && active && ::GetDlgItem(active, IDYES)) {
    g_summon.step = 3;
    ::KillTimer(nullptr, g_summon.timer);
    ClickItem(active, IDYES);
  }
}

TEST_F(SiegeViewTest, AUnitHoldingASummoningTreasureSummonsThroughTheSiegesDialogs) {
  Begin("/M1024");
  BuildWar(0, {0, 5}, {0, 4});
  ASSERT_NE(Show(), nullptr);
  RegisterDialogTemplates(resources::kWarDialogTemplates, resources::kWarDialogTemplateCount);
  CUseTwin<CWarDialogs> useDialogs(WarServices().warDialogs, GameWarDialogs());
  CWarButai* caster = units_[0];
  caster->SetStratagemPoints(200);
  caster->GetBushou()->SetPlayerIndex(0);
  CItem* treasure = data_->GetItem(CWarShoukanCommand::kFirstBeastTreasure);
  ASSERT_TRUE(IsValidItem(treasure));
  if (IsValidBushou(treasure->GetHolder())) treasure->GetHolder()->RemoveItem(treasure);
  caster->GetBushou()->AddItem(treasure);

  // The turn as the siege runs it, on the document's chain.
  CWarKoujousenOffButaiProcess turn(caster, doc_->GetRootTask());
  int offered[8];
  const int count = turn.ListOfferedStratagems(offered);
  ASSERT_EQ(std::count(offered, offered + count, 113), 1);

  g_summon = SummonClicks{backend_, {}, {}, 0, 0};
  g_summon.timer = ::SetTimer(nullptr, 0, 50, &ClickThroughSummon);
  EXPECT_EQ(WarServices().siegeScreen->AskStratagem(caster, offered, count), 113);
  EXPECT_EQ(std::count(g_summon.stratagems.begin(), g_summon.stratagems.end(), 3030), 1);
  EXPECT_EQ(turn.ChooseSummon(), 100);
  EXPECT_EQ(g_summon.beasts, (std::vector<int>{3072, 2}));
  ::KillTimer(nullptr, g_summon.timer);
}

// The unit panel shows its stratagem button exactly when the dialog behind
// it, opened by the unit's turn on the siege's chain, offers a stratagem:
// an officer whose only stratagem is a summon gets the button, one with
// nothing to offer does not.
TEST_F(SiegeViewTest, TheUnitPanelsStratagemButtonShowsWhenTheTurnsDialogOffersOne) {
  Begin("/M1024");
  BuildWar(0, {0, 5}, {0, 4});
  CWarKoujousenView* view = Show();
  ASSERT_NE(view, nullptr);
  CWarButai* caster = units_[0];
  CBushou* officer = caster->GetBushou();
  CItem* treasure = data_->GetItem(CWarShoukanCommand::kFirstBeastTreasure);
  ASSERT_TRUE(IsValidItem(treasure));
  // Every enemy confused: confusion finds nobody to confuse.
  for (CWarButai* u : units_)
    if (!u->IsAttacker()) u->SetMark(kMarkConfused);
  const struct {
    int points;
    bool holdsTreasure;
    std::vector<int> offered;
  } cases[] = {{200, true, {113}}, {200, false, {}}, {50, true, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.points * 10 + c.holdsTreasure);
    if (IsValidBushou(treasure->GetHolder())) treasure->GetHolder()->RemoveItem(treasure);
    if (c.holdsTreasure) officer->AddItem(treasure);
    // No skill of his own or from a treasure: the summon is all he has.
    officer->SetOwnSkills(0);
    officer->SetItemSkills(0);
    caster->SetStratagemPoints(c.points);
    CWarKoujousenOffButaiProcess turn(caster, doc_->GetRootTask());
    int offered[8];
    const int count = turn.ListOfferedStratagems(offered);
    ASSERT_EQ(std::vector<int>(offered, offered + count), c.offered);

    view->OpenOffButaiPanel(caster, "unit");
    CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->IsButtonShown(4322), count > 0);
    EXPECT_EQ(panel->GetButton(4322)->IsWindowVisible(), count > 0 ? TRUE : FALSE);
  }
}

}  // namespace

namespace {

// The siege at rest and in action, as the player sees it.
class SiegeViewGoldenTest : public SiegeViewTest {
 protected:
  CWarKoujousenView* Stage(const char* size, int kind, int weather) {
    Begin(size);
    BuildWar(kind, {0, 2, 4, 6, 5}, {0, 4, 6}, 450);
    war_->GetWeather()->SetWeather(weather);
    CWarKoujousenView* view = Show();
    if (view) view->Refresh();
    RunUntil([] { return false; }, 100);
    return view;
  }
  void Shoot(CWarKoujousenView* view, const std::string& name, int w, int h) {
    view->UpdateWindow();
    if (CWarKoujousenPanelDlg* panel = view->GetOpenPanel()) panel->UpdateWindow();
    EXPECT_EQ(tavo::test::CompareGolden("siege_view_" + name, ScreenPicture(RECT{0, 0, w, h})), "");
  }
};

TEST_F(SiegeViewGoldenTest, ASiegeAtRestByCastleKindAndWeather) {
  const struct {
    int kind;
    int weather;
    const char* size;
    int w, h;
  } shots[] = {{0, kWeatherFair, "/M1024", 1024, 768},    {1, kWeatherCloudy, "/M1024", 1024, 768},
               {2, kWeatherFair, "/M1024", 1024, 768},    {3, kWeatherCloudy, "/M1024", 1024, 768},
               {0, kWeatherRain, "/M800", 800, 600},      {1, kWeatherSnow, "/M800", 800, 600},
               {2, kWeatherHeavyRain, "/M800", 800, 600}, {3, kWeatherRain, "/M800", 800, 600}};
  for (const auto& s : shots) {
    CWarKoujousenView* view = Stage(s.size, s.kind, s.weather);
    ASSERT_NE(view, nullptr);
    Shoot(view, "rest_kind" + std::to_string(s.kind) + "_" + std::to_string(s.w), s.w, s.h);
    TearDown();
    SetUp();
  }
}

TEST_F(SiegeViewGoldenTest, AnAssaultMidSceneUnderFireWithTheOrderPanel) {
  CWarKoujousenView* view = Stage("/M1024", 0, kWeatherFair);
  ASSERT_NE(view, nullptr);
  view->ShowFireSetA();
  // Infantry against the wall's infantry: a generic scene, so the fires
  // burn in it (the composites bring no fires).
  ASSERT_EQ(view->PlayAttackScene(units_[0], units_[5], 0), 1);
  RunUntil([] { return false; }, 700);
  view->OpenOffOrderPanel("攻城方總將");
  RunUntil([] { return false; }, 50);
  Shoot(view, "assault_fire_a_1024", 1024, 768);
}

TEST_F(SiegeViewGoldenTest, TheVeilAndFireSetBWithADefenderUnitPanel) {
  CWarKoujousenView* view = Stage("/M800", 2, kWeatherCloudy);
  ASSERT_NE(view, nullptr);
  view->ShowFireSetB();
  view->m_veil = 1;
  view->RefreshVeil();
  view->OpenDefButaiPanel(units_[5], "守城部隊");
  RunUntil([] { return false; }, 300);
  Shoot(view, "veil_fire_b_800", 800, 600);
}

}  // namespace

namespace {

// The game's siege screen with every scene the commands ask of it noted:
// the scene, its number and whether it played.
struct SceneRecorder : CSiegeScreenTwin {
  SceneRecorder() { base = &GameSiegeScreen(); }
  std::vector<std::tuple<int, int, bool>> asked;
  bool Play(int scene, CWarButai* a, CWarButai* b, const CWarButaiList* list, int flag) override {
    const bool played = CSiegeScreenTwin::Play(scene, a, b, list, flag);
    asked.emplace_back(scene, flag, played);
    return played;
  }
  bool Saw(int scene, int flag) const {
    return std::find(asked.begin(), asked.end(), std::make_tuple(scene, flag, true)) != asked.end();
  }
};

// The side's all-unit orders given from the shown order panel: the order
// plays its scenes on the siege screen, each one whose troops are there.
class SiegeOrderSceneTest : public SiegeViewGoldenTest {
 protected:
  void TearDown() override {
    recording_.reset();
    SiegeViewGoldenTest::TearDown();
  }
  // The scenes the commands ask of the game's siege screen are noted from now.
  void Record() { recording_.emplace(WarServices().siegeScreen, recorder_); }
  // The siege on screen with the side's order panel open, its scenes noted.
  CWarKoujousenView* OpenPanel(const char* size, bool attacker) {
    if (!Stage(size, 0, kWeatherFair)) return nullptr;
    return OpenPanel(attacker);
  }
  CWarKoujousenView* OpenPanel(bool attacker) {
    auto* view = dynamic_cast<CWarKoujousenView*>(doc_->GetMainView());
    if (!view) return nullptr;
    Record();
    CSiegeSink::start = [attacker](CTask* parent) -> CTask* {
      if (attacker) return new CWarKoujousenOffOrderProcess(parent);
      return new CWarKoujousenDefOrderProcess(parent);
    };
    RunUntil([view] { return view->GetOpenPanel() && view->GetOpenPanel()->IsWindowEnabled(); }, 2000);
    return view;
  }
  // The panel's button pressed as the player presses it.
  static void Press(CWarKoujousenView* view, int id) {
    CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsButtonShown(id)) << id;
    panel->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(panel->GetButton(id)->m_hWnd));
  }
  // Runs until the scene has played and then the given time into it.
  bool Into(int scene, int number, std::uint32_t ms) {
    if (!RunUntil([&] { return recorder_.Saw(scene, number); }, 60000)) return false;
    RunUntil([] { return false; }, ms);
    return true;
  }
  std::vector<std::pair<int, int>> Played() const {
    std::vector<std::pair<int, int>> out;
    for (const auto& [scene, number, played] : recorder_.asked)
      if (played && scene != kSiegeSceneIdle) out.emplace_back(scene, number);
    return out;
  }
  SceneRecorder recorder_;
  std::optional<CUseTwin<CSiegeScreen>> recording_;
};

TEST_F(SiegeOrderSceneTest, TheAttackersAllOutAttackStormsTheWall) {
  CWarKoujousenView* view = OpenPanel("/M1024", true);
  ASSERT_NE(view, nullptr);
  const int wall = war_->GetDefenceCityWall();
  Press(view, 4300);
  // Against foot on the wall: the crossbows and catapults shoot (1), then
  // the cavalry charges and the foot climb their ladders (2).
  ASSERT_TRUE(Into(kSiegeSceneAssault, 2, 900));
  Shoot(view, "order_assault2_1024", 1024, 768);
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarAttackerOrderGiven) && !view->GetOpenPanel(); }, 60000));
  RunUntil([] { return false; }, 500);
  EXPECT_EQ(Played(), (std::vector<std::pair<int, int>>{{kSiegeSceneAssault, 1}, {kSiegeSceneAssault, 2}}));
  EXPECT_LT(war_->GetDefenceCityWall(), wall) << "the siege towers batter the gate";
}

TEST_F(SiegeOrderSceneTest, TheDefendersAllOutAttackThrowsDownFromTheWall) {
  CWarKoujousenView* view = OpenPanel("/M800", false);
  ASSERT_NE(view, nullptr);
  Press(view, 4310);
  // Against the attackers' foot: catapults (1), crossbows (2) and foot (3)
  // of the castle in turn.
  ASSERT_TRUE(Into(kSiegeSceneDefence, 1, 900));
  Shoot(view, "order_defence1_800", 800, 600);
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarDefenderOrderGiven); }, 60000));
  EXPECT_EQ(Played(), (std::vector<std::pair<int, int>>{
                          {kSiegeSceneDefence, 1}, {kSiegeSceneDefence, 2}, {kSiegeSceneDefence, 3}}));
}

// The attacker's order panel and his unit's panel, each opened by its
// phase as the player meets it, at both screen sizes, so that the layout
// audit looks each over.
class SiegeAttackerPanelsTest : public SiegeOrderSceneTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SiegeAttackerPanelsTest, TheOrderPhaseOpensTheOrderPanel) {
  CWarKoujousenView* view = OpenPanel(GetParam(), true);
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetOpenPanel(), nullptr);
  EXPECT_EQ(view->GetOpenPanel()->GetKind(), CWarKoujousenPanelDlg::kOffOrder);
}

TEST_P(SiegeAttackerPanelsTest, AUnitsTurnOpensTheUnitPanel) {
  CWarKoujousenView* view = Stage(GetParam(), 0, kWeatherFair);
  ASSERT_NE(view, nullptr);
  CWarButai* unit = units_[0];
  CSiegeSink::start = [unit](CTask* parent) -> CTask* { return new CWarKoujousenButaiProcess(unit, parent, true); };
  RunUntil([view] { return view->GetOpenPanel() && view->GetOpenPanel()->IsWindowEnabled(); }, 2000);
  ASSERT_NE(view->GetOpenPanel(), nullptr);
  EXPECT_EQ(view->GetOpenPanel()->GetKind(), CWarKoujousenPanelDlg::kOffButai);
}

INSTANTIATE_TEST_SUITE_P(BothScreens, SiegeAttackerPanelsTest, ::testing::Values("/M800", "/M1024"));

// Foot against foot: the first assault needs crossbows or catapults and is
// passed without a wait; the ladders go up.
TEST_F(SiegeOrderSceneTest, ASceneWithoutItsTroopsIsPassed) {
  Begin("/M1024");
  BuildWar(0, {0, 0}, {0});
  ASSERT_NE(Show(), nullptr);
  CWarKoujousenView* view = OpenPanel(true);
  ASSERT_NE(view, nullptr);
  Press(view, 4300);
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarAttackerOrderGiven); }, 60000));
  EXPECT_NE(std::find(recorder_.asked.begin(), recorder_.asked.end(), std::make_tuple(kSiegeSceneAssault, 1, false)),
            recorder_.asked.end());
  EXPECT_EQ(Played(), (std::vector<std::pair<int, int>>{{kSiegeSceneAssault, 2}}));
}

// 挖牆 digs under the wall where the attackers' foot stand.
TEST_F(SiegeOrderSceneTest, DiggingUnderTheWall) {
  CWarKoujousenView* view = Stage("/M800", 1, kWeatherCloudy);
  ASSERT_NE(view, nullptr);
  Record();
  war_->AddSakuryaku(48 - 28, 0, -1, -1);
  CWarButai* staff = units_[1];
  CSiegeSink::start = [staff](CTask* parent) -> CTask* {
    CWarCommand* c = MakeWarCommand(kWarBattleSiege, 48, parent, staff, 0);
    c->SetShowMessages(true);
    return c;
  };
  ASSERT_TRUE(Into(kSiegeSceneDig, 0, 1500));
  Shoot(view, "stratagem_digging_800", 800, 600);
}

// Two presses on the order panel before the siege takes a step between them
// (two quick clicks, or a busy machine): the panel takes one press and the
// order waits for no other, so the order given is the one pressed first.
TEST_F(SiegeOrderSceneTest, ASecondPressBeforeTheOrdersStepIsNotTaken) {
  CWarKoujousenView* view = OpenPanel("/M1024", true);
  ASSERT_NE(view, nullptr);
  CWarKoujousenPanelDlg* panel = view->GetOpenPanel();
  for (int id : {4301, 4300}) {
    ASSERT_TRUE(panel->IsButtonShown(id)) << id;
    RECT r;
    panel->GetButton(id)->GetWindowRect(&r);
    backend_->Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  }
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarAttackerOrderGiven); }, 60000));
  EXPECT_EQ(Played(), (std::vector<std::pair<int, int>>{
                          {kSiegeSceneGateRush, 1}, {kSiegeSceneGateRush, 2}, {kSiegeSceneGateRush, 3}}));
}

// Behind the panel, the order phase itself takes a notice only while it
// waits for one: a second, before the first one's step, leaves its state.
TEST_F(SiegeOrderSceneTest, TheOrderPhaseTakesNoNoticeBeforeTheFirstOnesStep) {
  CWarKoujousenView* view = OpenPanel("/M1024", true);
  ASSERT_NE(view, nullptr);
  auto* order = dynamic_cast<CWarKoujousenOrderProcess*>(doc_->GetRootTask()->GetDeepest());
  ASSERT_NE(order, nullptr);
  ASSERT_EQ(order->GetState(), CWarKoujousenOrderProcess::kAwaitPanel);
  doc_->NotifyTask(1, 0, 0);  // all to the gate
  doc_->NotifyTask(0, 0, 0);  // all attack
  EXPECT_EQ(order->GetState(), CWarKoujousenOrderProcess::kStartAllGate);
}

// The unit's turn, behind its panel: a notice that comes while the first
// one's step is still to run is not taken, not even the gate's, which would
// set the unit's order at once.
TEST_F(SiegeOrderSceneTest, AUnitsTurnTakesNoNoticeBeforeTheFirstOnesStep) {
  CWarKoujousenView* view = Stage("/M1024", 0, kWeatherFair);
  ASSERT_NE(view, nullptr);
  CWarButai* unit = units_[0];
  CSiegeSink::start = [unit](CTask* parent) -> CTask* { return new CWarKoujousenButaiProcess(unit, parent, true); };
  ASSERT_TRUE(RunUntil([view] { return view->GetOpenPanel() && view->GetOpenPanel()->IsWindowEnabled(); }, 2000));
  ASSERT_NE(dynamic_cast<CWarKoujousenButaiProcess*>(doc_->GetRootTask()->GetDeepest()), nullptr);
  const int order = unit->GetSiegeOrder();
  ASSERT_NE(order, kSiegeActionGate);
  doc_->NotifyTask(4, 0, 0);  // stand by, asked at the next step
  doc_->NotifyTask(2, 0, 0);  // the gate
  EXPECT_EQ(unit->GetSiegeOrder(), order);
}

// Whether the commander panel at the bottom of the siege shows each side's
// count and soldiers as the war has them now: its pictures drawn afresh
// from the war are the ones it shows.
bool BottomPanelFollowsTheWar(CWarKoujousenView* view) {
  int items = 0;
  for (POSITION p = view->GetMenuList().GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(view->GetMenuList().GetNext(p));
    if (!item || !dynamic_cast<CWarShikiVOMenu*>(item->m_pMenu)) continue;
    const int id = item->m_itemId;
    if (id != 3207 && id != 3209 && id != 3210 && id != 3212) continue;
    ++items;
    CDIB* shown = item->GetImage();
    CDIB* now = item->m_pMenu->GetItemImage(id);
    bool same = shown && now && shown->GetWidth() == now->GetWidth() && shown->GetHeight() == now->GetHeight() &&
                shown->GetBitCount() == now->GetBitCount();
    for (int y = 0; same && y < now->GetHeight(); ++y)
      same = std::memcmp(shown->GetPixelAddress(0, y), now->GetPixelAddress(0, y),
                         static_cast<std::size_t>(now->GetWidth() * std::max(now->GetBitCount() / 8, 1))) == 0;
    if (now) now->Release();
    if (!same) return false;
  }
  return items == 4;
}

// The all-out attack's loss pages are read over the siege as it stands: at
// each page the bottom panel counts the losses of the fights before it (the
// sally's before the clash's, the wall's men before the attackers' own),
// not the numbers of the order's start.
TEST_F(SiegeOrderSceneTest, TheBottomPanelCountsEachLossBeforeTheNextLossPage) {
  CWarKoujousenView* view = OpenPanel("/M1024", true);
  ASSERT_NE(view, nullptr);
  std::vector<std::string> pages, behind;
  CNoteWatch watch(*Services().presenter);
  watch.onMessage = [&](const char* text) {
    const std::string said(text ? text : "");
    if (said.find("　：　") == std::string::npos || said.find("→") == std::string::npos) return;
    pages.push_back(said);
    if (!BottomPanelFollowsTheWar(view)) behind.push_back(said);
  };
  CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  // Both sides in heart, so that no side gives up before the clash.
  war_->SetAttackerMorale(80);
  war_->SetDefenderMorale(80);
  const long long attackers = war_->SumAttackerHeishi(), defenders = war_->SumDefenderHeishi();
  Press(view, 4300);
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarAttackerOrderGiven) && !view->GetOpenPanel(); }, 60000));
  ASSERT_GE(pages.size(), 2u) << "both halves of the clash tell their losses";
  EXPECT_LT(war_->SumAttackerHeishi(), attackers);
  EXPECT_LT(war_->SumDefenderHeishi(), defenders);
  EXPECT_EQ(behind, std::vector<std::string>{});
}

TEST_F(SiegeOrderSceneTest, AllUnitsBreakTheGateInThreeWaves) {
  CWarKoujousenView* view = OpenPanel("/M1024", true);
  ASSERT_NE(view, nullptr);
  Press(view, 4301);
  ASSERT_TRUE(Into(kSiegeSceneGateRush, 3, 900));
  Shoot(view, "order_gate_rush3_1024", 1024, 768);
  // The rams reach the wall's foot and the gate: the near wall cracks over
  // the left-hand ram, the far face over the right-hand one.
  RunUntil([] { return false; }, 5400);
  Shoot(view, "order_gate_rush3_rams_1024", 1024, 768);
  ASSERT_TRUE(RunUntil([&] { return war_->TestFlag(kWarAttackerOrderGiven); }, 60000));
  EXPECT_EQ(Played(), (std::vector<std::pair<int, int>>{
                          {kSiegeSceneGateRush, 1}, {kSiegeSceneGateRush, 2}, {kSiegeSceneGateRush, 3}}));
}

}  // namespace
