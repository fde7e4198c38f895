// The duel screen in the running program on the null backend: the scripted
// duels of the duel's own tests, played on the screen, fight exactly as
// they do without it; pictures of the screen at its moments; the life bars
// and the round label at their edges.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "duel/IkkiProcess.h"
#include "duel/IkkiTournamentDlg.h"
#include "duel/IkkiView.h"
#include "duel/IkkiViewLink.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageDIB.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "events/EventScreens.h"
#include "events/EventServices.h"
#include "mainmap/MainMapView.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/System.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/duel/DuelTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/Golden.h"
#include "tests/support/TestServices.h"
#include "tools/ScenarioKit.h"
#include "ui/AppServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/SaveFile.h"

namespace {

// The lines of a golden trace up to the screen's part.
std::vector<std::string> GoldenTrace(const std::string& name) {
  std::ifstream in(std::string(TAVO_FIXTURES_DIR) + "/golden/" + name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l) && l != "-- screen";) lines.push_back(l);
  return lines;
}

class IkkiViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &mainmaptest::MakeParkedTitle);
    InstallDuelView();
  }
  // The program parked at its title, holding the duel tests' sample world.
  void Open(const char* size = "/M1024") {
    ASSERT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    RunUntil([] { return false; }, 100);
    ReadWholeBody(*doc_->GetGameData(), BodyLayout::Scenario, tavo::tool::BuildScenarioBody(0, 1).data());
  }
  // The n-th serving officer set to this war, as the duel tests pick them.
  CBushou* Officer(int n, int war) {
    CGameData& data = *doc_->GetGameData();
    int seen = 0;
    for (int i = 0; i < kBushouCount; ++i) {
      CBushou* b = data.GetBushou(i);
      if (!IsValidBushou(b) || !b->IsServing() || b->CountItems() > 0) continue;
      if (i == 311 || i == 515 || seen++ != n) continue;
      b->SetAbilityRaw(0, war);
      b->SetBaseAbilityRaw(0, war);
      b->SetHealth(0);
      b->RemoveSkill(0xFFFFFFFFu);
      b->SetPlayerIndex(-1);
      return b;
    }
    return nullptr;
  }
  void MakePlayer(CBushou* b, int slot) {
    b->SetPlayerIndex(slot);
    b->TakePlayerSlot(slot);
  }
  // Starts a duel below a root of its own: the program's idle pass moves
  // the random sequence on with real time, so the duel is stepped here,
  // with its screen, and the clock moved by hand.
  CIkkiProcess* Begin(CIkkiProcess* duel, std::vector<std::string>* trace) {
    duel->SetTrace(trace);
    root_.SetNext(duel, 1);
    return duel;
  }
  // The clock jumps to the screen's next frame (a tenth of a second at
  // most), as the program's loop waits for it.
  bool Pump(const std::function<bool()>& done, std::uint32_t limitMs) {
    auto* backend = tavo::backend::null::Current();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start <= limitMs) {
      if (done()) return true;
      root_.Step();
      DWORD next = GetTickCount() + 100;
      if (auto* view = dynamic_cast<CTavoView*>(doc_->GetMainView())) {
        view->OnIdle();
        next = std::min(next, view->NextFrameTick(GetTickCount()));
      }
      Drain();
      const DWORD now = GetTickCount();
      backend->Advance(next > now ? next - now : 1);
    }
    return done();
  }
  bool Running() const { return root_.GetChild() != nullptr; }
  CIkkiView* View() const { return dynamic_cast<CIkkiView*>(doc_->GetMainView()); }
  tavo::test::RgbImage Shot() { return ScreenPicture(CRect(0, 0, 1024, 768)); }

  CTavoDoc* doc_ = nullptr;
  dueltest::CRootTask root_;  // Shown duels play on the duel screen.
  CUseTwin<CDuelScreens> useScreens_{DuelServices().screens, GameDuelScreens()};
};

// The duel of mode 0 on the screen: the same exchanges, damage and record
// as without it, and pictures after the intro, of a move's words and of
// the loser's fall.
TEST_F(IkkiViewTest, ModeZeroOnTheScreenFightsAsWithoutIt) {
  Open();
  SetRandomSeed(7);
  CBushou* a = Officer(0, 90);
  CBushou* b = Officer(1, 88);
  MakePlayer(a, 0);
  MakePlayer(b, 1);
  std::vector<std::string> trace;
  CIkkiProcess* duel = Begin(new CIkkiProcess(&root_, a, b, nullptr, nullptr), &trace);
  ASSERT_TRUE(Pump([&] { return duel->GetState() >= 1006 && duel->GetState() < 1100; }, 20000));
  ASSERT_NE(View(), nullptr);
  EXPECT_TRUE(View()->IsKindOf(RUNTIME_CLASS(CIkkiView)));
  EXPECT_EQ(tavo::test::CompareGolden("duel_view_intro", Shot()), "");
  // A move's words while it strikes.
  ASSERT_TRUE(Pump(
      [&] {
        return (duel->GetState() == CIkkiProcess::kFirstTakesEffect ||
                duel->GetState() == CIkkiProcess::kSecondTakesEffect) &&
               View()->IsSpeaking();
      },
      200000));
  Pump([] { return false; }, 300);
  EXPECT_EQ(tavo::test::CompareGolden("duel_view_exchange", Shot()), "");
  ASSERT_TRUE(
      Pump([&] { return duel->GetState() == CIkkiProcess::kCloseDuel && View() && View()->FallDone(); }, 400000));
  EXPECT_EQ(tavo::test::CompareGolden("duel_view_fall", Shot()), "");
  ASSERT_TRUE(Pump([&] { return !Running(); }, 100000));
  EXPECT_EQ(trace, GoldenTrace("duel-mode0.txt"));
  EXPECT_EQ(View(), nullptr) << doc_->GetMainView()->GetRuntimeClass()->m_lpszClassName;  // back to the screen before
}

// The beast's hunt and the tournament's bout on their screens fight as
// their unseen duels do.
TEST_F(IkkiViewTest, TheBeastAndTheTournamentOnTheirScreensFightAsWithoutThem) {
  Open();
  {
    SetRandomSeed(31);
    CBushou* me = Officer(0, 95);
    MakePlayer(me, 0);
    IkkiRecord record{me, 90, 100, 0, 0};
    std::vector<std::string> trace;
    CIkkiProcess* duel = Begin(new CIkkiProcess(&root_, me, &record), &trace);
    ASSERT_TRUE(Pump([&] { return View() != nullptr; }, 1000));
    EXPECT_EQ(View()->GetRuntimeClass(), RUNTIME_CLASS(CIkkiView));
    EXPECT_TRUE(duel->B().IsBeast());
    ASSERT_TRUE(Pump([&] { return !Running(); }, 600000));
    EXPECT_EQ(trace, GoldenTrace("duel-mode1.txt"));
  }
  {
    SetRandomSeed(99);
    CBushou* a = Officer(2, 75);
    CBushou* b = Officer(3, 75);
    std::vector<std::string> trace;
    auto* duel = new CIkkiProcess(&root_, a, b, nullptr, nullptr);
    duel->SetMode(kIkkiTournament);
    duel->SetLives(30, 30);
    Begin(duel, &trace);
    ASSERT_TRUE(Pump([&] { return View() != nullptr; }, 1000));
    EXPECT_EQ(View()->GetRuntimeClass(), RUNTIME_CLASS(CIkkiTournamentView));
    // No intro panels in the arena: their wait passes at once.
    EXPECT_TRUE(View()->IntroPanelsInPlace(0));
    ASSERT_TRUE(Pump([&] { return !Running(); }, 600000));
    EXPECT_EQ(trace, GoldenTrace("duel-mode2.txt"));
  }
  EXPECT_EQ(View(), nullptr);
}

// In the arena either side's loser falls with his banner, and the winner
// stands with his: 500 pixels straight down, to the layer of the banner.
// On the screen, the cloth of the loser's robe and banner leaves the places
// where he lay and his banner hung, and the winner's stays where it was.
TEST_F(IkkiViewTest, EitherSidesLoserFallsWithHisBanner) {
  struct Case {
    int lifeA, lifeB;
    DWORD loser, winner;
    int layer;
  };
  Open("/M800");
  for (const Case& c :
       {Case{1, 100, CIkkiView::kFallA, CIkkiView::kFallB, 5}, Case{100, 1, CIkkiView::kFallB, CIkkiView::kFallA, 3}}) {
    SetRandomSeed(5);
    auto* duel = new CIkkiProcess(&root_, Officer(2, 60), Officer(3, 60), nullptr, nullptr);
    duel->SetMode(kIkkiTournament);
    duel->SetLives(c.lifeA, c.lifeB);
    Begin(duel, nullptr);
    ASSERT_TRUE(Pump([&] { return duel->GetState() == CIkkiProcess::kFall; }, 600000));
    ASSERT_EQ(duel->GetOutcome(), c.lifeA > c.lifeB ? 0 : 1);
    std::map<CVisualObject*, CPoint> before;
    CObList all;
    View()->GetVOList()->FindByFlags(&all, c.loser | c.winner, 1);
    for (POSITION p = all.GetHeadPosition(); p;) {
      auto* o = static_cast<CVisualObject*>(all.GetNext(p));
      before[o] = CPoint(o->GetX(), o->GetY());
    }
    ASSERT_EQ(before.size(), 4u);  // both figures and both banners
    // The closing words over, each lies or stands in his last pose until
    // the fall: the places of both sides' figure and banner on the screen,
    // and the cloth colour of each side, read off its banner.
    ASSERT_TRUE(Pump([&] { return duel->GetState() != CIkkiProcess::kFall || !View()->IsSpeaking(); }, 600000));
    ASSERT_EQ(duel->GetState(), CIkkiProcess::kFall);
    std::map<DWORD, std::vector<CRect>> places;  // by the side's flags
    for (const auto& [o, at] : before) {
      CRect r = o->Rect();
      r.OffsetRect(-View()->GetViewOrigin().x, -View()->GetViewOrigin().y);
      View()->ClientToScreen(&r);
      r.IntersectRect(r, CRect(0, 0, 800, 600));
      places[(o->GetFlags() & c.loser) ? c.loser : c.winner].push_back(r);
    }
    auto cloth = [&](DWORD side) {
      // The banner is the wider of the side's two objects; its cloth flies
      // from the pole, on the left for A and on the right for B.
      const auto& rs = places[side];
      const CRect& banner = rs[0].Width() > rs[1].Width() ? rs[0] : rs[1];
      return ScreenAt(side == CIkkiView::kFallA ? banner.left + 60 : banner.right - 60, banner.top + 24);
    };
    const COLORREF loserCloth = cloth(c.loser), winnerCloth = cloth(c.winner);
    ASSERT_NE(loserCloth, winnerCloth);
    auto count = [&](DWORD side, COLORREF colour) {
      int n = 0;
      for (const CRect& r : places[side])
        for (int y = r.top; y < r.bottom; ++y)
          for (int x = r.left; x < r.right; ++x) n += ScreenAt(x, y) == colour;
      return n;
    };
    const int lying = count(c.loser, loserCloth), standing = count(c.winner, winnerCloth);
    EXPECT_GT(lying, 400);
    EXPECT_GT(standing, 400);
    ASSERT_TRUE(
        Pump([&] { return duel->GetState() == CIkkiProcess::kCloseDuel && View() && View()->FallDone(); }, 400000));
    for (const auto& [o, at] : before) {
      const bool fell = (o->GetFlags() & c.loser) != 0;
      EXPECT_EQ(CPoint(o->GetX(), o->GetY()), fell ? CPoint(at.x, at.y + 500) : at) << std::hex << o->GetFlags();
      if (fell) {
        EXPECT_EQ(o->GetZ(), c.layer);
      }
    }
    Pump([] { return false; }, 100);  // the screen's next frame
    EXPECT_EQ(count(c.loser, loserCloth), 0) << "the loser's robe or banner stays on the screen";
    // What the loser's figure hid of the winner's banner shows now.
    EXPECT_GE(count(c.winner, winnerCloth), standing);
    ASSERT_TRUE(Pump([&] { return !Running(); }, 100000));
  }
}

// The life bars at their edges: full, one point and none.
TEST_F(IkkiViewTest, LifeBarsAtTheirEdges) {
  struct Case {
    int life, health, width, picture, layer;
  };
  const Case cases[] = {
      {100, 0, 344, 7730, 33}, {100, 2, 344, 7731, 33}, {19, 0, 65, 7732, 33}, {1, 0, 3, 7732, 33}, {0, 0, 1, 7732, -1},
  };
  Open();
  CBushou* a = Officer(0, 80);
  CBushou* b = Officer(1, 80);
  auto* duel = Begin(new CIkkiProcess(&root_, a, b, nullptr, nullptr), nullptr);
  ASSERT_TRUE(Pump([&] { return duel->GetState() >= 1006 && duel->GetState() < 1100; }, 20000));
  CIkkiView* view = View();
  ASSERT_NE(view, nullptr);
  for (const Case& c : cases) {
    EXPECT_EQ(CIkkiView::LifeBarWidth(c.life), c.width) << c.life;
    EXPECT_EQ(CIkkiView::LifeBarPicture(c.life, c.health), c.picture) << c.life;
    duel->A().SetLife(c.life);
    duel->B().SetLife(c.life);
    view->RefreshLifeBars();
    CObList bars;
    ASSERT_TRUE(view->GetVOList()->FindByFlags(&bars, CIkkiView::kLifeBar, 2));
    ASSERT_EQ(bars.GetCount(), 2);
    for (POSITION p = bars.GetHeadPosition(); p;) {
      auto* bar = static_cast<CVisualObject*>(bars.GetNext(p));
      const CRect r = bar->Rect();
      EXPECT_EQ(r.Width(), c.width) << c.life;
      EXPECT_EQ(bar->GetZ(), c.layer) << c.life;
      // A's bar ends at 476 and shortens from its left; B's starts at 548.
      EXPECT_TRUE(r.right == 476 || r.left == 548) << r.left << " " << r.right;
    }
  }
  // The round label through the checked formatter, none past the fifth.
  EXPECT_EQ(std::string(CIkkiView::RoundLabelText(0)), "壹／伍");
  EXPECT_EQ(std::string(CIkkiView::RoundLabelText(4)), "伍／伍");
  EXPECT_TRUE(CIkkiView::RoundLabelText(5).IsEmpty());
  EXPECT_TRUE(CIkkiView::RoundLabelText(-1).IsEmpty());
  // An action without frames adds nothing and marks nobody busy.
  duel->A().SetBusy(false);
  EXPECT_EQ(view->PlayAction(&duel->A(), 15, 1), 0);
  EXPECT_EQ(view->PlayAction(&duel->A(), 34, 0), 0);
  EXPECT_FALSE(duel->A().IsBusy());
  // A second speech replaces the first; three pages stay six seconds.
  view->Say(&duel->A(), "一");
  view->Say(&duel->A(), "一\n二\n三\n四\n五\n六\n七");
  CObList balloons;
  EXPECT_TRUE(view->GetVOList()->FindByFlags(&balloons, CIkkiView::kBalloonA, 2));
  EXPECT_EQ(balloons.GetCount(), 1);
  duel->SetState(2);
  ASSERT_TRUE(Pump([&] { return !Running(); }, 1000));
}

// The arena keeps its decorations once however often it is rebuilt.
TEST_F(IkkiViewTest, TheTournamentViewRebuiltTwice) {
  Open();
  doc_->SetBackground(CreateImageDIB16(7726, true, kOwnPalette), CIkkiView::kBackdropKey);
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CIkkiTournamentView)));
  auto* view = dynamic_cast<CIkkiTournamentView*>(doc_->GetMainView());
  ASSERT_NE(view, nullptr);
  view->OnSwitchView(1);
  Drain();
  for (DWORD flags : CIkkiTournamentView::kDecorations) {
    CObList found;
    EXPECT_TRUE(view->GetVOList()->FindByFlags(&found, flags, 2));
    EXPECT_EQ(found.GetCount(), 1) << std::hex << flags;
  }
  EXPECT_EQ(view->GetVOList()->GetCount(), 5);
  EXPECT_EQ(tavo::test::CompareGolden("duel_tournament_view", Shot()), "");
}

// The bracket: empty, after the first bouts, complete; and results that do
// not fit the bracket count as bouts not fought.
TEST_F(IkkiViewTest, TheBracketShowsTheBoutsFought) {
  UseGameDialogs();
  Open();
  std::array<CBushou*, 8> entrants{};
  for (int k = 0; k < 8; ++k) entrants[static_cast<std::size_t>(k)] = Officer(k, 70);
  struct Case {
    const char* golden;
    std::array<int, 7> results;
    int lines, greyed;
  };
  const Case cases[] = {
      {"duel_bracket_empty", {-1, -1, -1, -1, -1, -1, -1}, 0, 0},
      {"duel_bracket_round_one", {0, 3, 5, 6, -1, -1, -1}, 4, 4},
      {"duel_bracket_complete", {0, 3, 5, 6, 3, 5, 5}, 8, 7},
      {nullptr, {1, 9, -1, 6, 3, 7, 7}, 2, 2},  // bout 2 out of range, semi and final not of their bouts
  };
  for (const Case& c : cases) {
    CIkkiTournamentDlg dlg(entrants, c.results, nullptr);
    ASSERT_TRUE(dlg.Create(app_->GetMainFrame(), nullptr));
    dlg.ShowWindow(SW_SHOW);
    Drain();
    CVisualObjectList* list = dlg.GetList();
    ASSERT_NE(list, nullptr);
    CObList lines, greyed, names;
    list->FindByFlags(&lines, CIkkiTournamentDlg::kLine, 2);
    list->FindByFlags(&greyed, CIkkiTournamentDlg::kGreyed, 2);
    list->FindByFlags(&names, CIkkiTournamentDlg::kName, 2);
    EXPECT_EQ(lines.GetCount(), c.lines) << c.results[0];
    EXPECT_EQ(greyed.GetCount(), c.greyed) << c.results[0];
    EXPECT_EQ(names.GetCount(), 8);
    if (c.golden) {
      CRect r;
      dlg.GetWindowRect(&r);
      EXPECT_EQ(tavo::test::CompareGolden(c.golden, ScreenPicture(r)), "");
    }
    dlg.DestroyWindow();
  }
  EXPECT_EQ(CIkkiTournamentDlg::Winner({0, 3, 5, 6, 3, 5, 5}, 6), 5);
  EXPECT_EQ(CIkkiTournamentDlg::Winner({0, 3, 5, 6, 2, 5, 5}, 4), -1);
}

// The month's tournament shows its bracket on a display that refuses the
// bracket's control a back buffer: the document keeps the board it was
// handed while the bracket is up and lets it go once when it closes.
TEST_F(IkkiViewTest, ABoardTheControlCannotDrawStaysTheDocumentsUntilTheBracketCloses) {
  UseGameDialogs();
  Open();
  CUseTwin<CTournamentDuels> shown(EventServices().tournament, GameTournamentDuels());
  std::array<CBushou*, 8> entrants{};
  for (int k = 0; k < 8; ++k) entrants[static_cast<std::size_t>(k)] = Officer(k, 70);
  backend_->SetRefusesWindowSections(true);
  int width = 0, waits = 0;
  // The player clicks the bracket away; should the click miss, Escape.
  backend_->SetStuckHandler([&] {
    if (CDIB* kept = doc_->GetBackground(CIkkiTournamentDlg::kControlId)) width = kept->GetWidth();
    CWnd* bracket = CWnd::GetActiveWindow();
    if (!bracket || ++waits > 2) return false;
    CRect r;
    bracket->GetWindowRect(&r);
    if (waits == 1)
      backend_->Click(r.CenterPoint().x, r.CenterPoint().y);
    else
      backend_->PressKey(VK_ESCAPE);
    return true;
  });
  EventServices().tournament->ShowBracket(entrants, {0, 3, 5, 6, -1, -1, -1});
  backend_->SetStuckHandler(nullptr);
  backend_->SetRefusesWindowSections(false);
  EXPECT_EQ(waits, 1) << "the click ends the bracket";
  EXPECT_GT(width, 0);
  EXPECT_EQ(doc_->GetBackground(CIkkiTournamentDlg::kControlId), nullptr);
}

// On the small screen the middle of the duel space shows.
TEST_F(IkkiViewTest, TheSmallScreenShowsTheMiddle) {
  Open("/M800");
  auto* duel = Begin(new CIkkiProcess(&root_, Officer(0, 80), Officer(1, 80), nullptr, nullptr), nullptr);
  ASSERT_TRUE(Pump([&] { return duel->GetState() >= 1006 && duel->GetState() < 1100; }, 20000));
  ASSERT_NE(View(), nullptr);
  EXPECT_EQ(View()->GetViewOrigin(), CPoint(112, 84));
  EXPECT_EQ(tavo::test::CompareGolden("duel_view_intro_800", ScreenPicture(CRect(0, 0, 800, 600))), "");
  duel->SetState(2);
  ASSERT_TRUE(Pump([&] { return !Running(); }, 1000));
}

// The figure beside each name is the war ability in use, lowered by a
// wound, and a word names it; on the small screen too the word stands
// clear of the name, the figure, the duel-skill disc and everything else
// of the panels.
TEST_F(IkkiViewTest, TheWarFigureIsNamedAndShowsTheWarInUse) {
  Open("/M800");
  CBushou* a = Officer(0, 90);
  CBushou* b = Officer(1, 100);
  a->SetHealth(3);
  for (CBushou* o : {a, b}) o->AddSkill(1u << 10);
  ASSERT_LT(a->GetWar(), 90);
  auto* duel = Begin(new CIkkiProcess(&root_, a, b, nullptr, nullptr), nullptr);
  ASSERT_TRUE(Pump([&] { return duel->GetState() >= 1006 && duel->GetState() < 1100; }, 20000));
  CIkkiView* view = View();
  ASSERT_NE(view, nullptr);
  const auto text = [](const CVisualObject* o) {
    auto* m = dynamic_cast<CMessageDIB*>(o->GetImage());
    return m ? std::string(m->GetText()) : std::string();
  };
  CObList all;
  ASSERT_TRUE(view->GetVOList()->FindByFlags(&all, 0xFFFFFFFF, 1));
  std::vector<const CVisualObject*> panels, captions;
  std::string figures[2];
  for (POSITION p = all.GetHeadPosition(); p;) {
    auto* o = static_cast<const CVisualObject*>(all.GetNext(p));
    if (o->GetZ() < 30) continue;  // the stage and the figures stand under the panels
    panels.push_back(o);
    if (text(o) == "武力") captions.push_back(o);
    if (o->GetFlags() & CIkkiView::kWarA) figures[0] = text(o);
    if (o->GetFlags() & CIkkiView::kWarB) figures[1] = text(o);
  }
  char want[2][8];
  std::snprintf(want[0], sizeof want[0], "%3d", a->GetWar());
  std::snprintf(want[1], sizeof want[1], "%3d", b->GetWar());
  EXPECT_EQ(figures[0], want[0]);
  EXPECT_EQ(figures[1], want[1]);
  ASSERT_EQ(captions.size(), 2u);
  const CPoint origin = view->GetViewOrigin();
  const CRect shown(origin.x, origin.y, origin.x + 800, origin.y + 600);
  for (const CVisualObject* c : captions) {
    const CRect r = c->Rect();
    EXPECT_TRUE(r.left >= shown.left && r.right <= shown.right && r.top >= shown.top && r.bottom <= shown.bottom)
        << r.left;
    for (const CVisualObject* o : panels) {
      if (o == c) continue;
      CRect overlap;
      EXPECT_FALSE(overlap.IntersectRect(r, o->Rect())) << r.left << " meets " << o->Rect().left << " " << text(o);
    }
  }
  duel->SetState(2);
  ASSERT_TRUE(Pump([&] { return !Running(); }, 1000));
}

// A duel in the middle of a command (the visit's tiger hunt) hands the map
// back whole when its screen closes: the command panel with its officer,
// the look menu, the function panel's page and where the map was scrolled,
// for the lines of the visit that follow.
TEST_F(IkkiViewTest, TheMapComesBackWholeWhenTheDuelScreenCloses) {
  Open("/M800");
  CBushou* me = Officer(0, 90);
  MakePlayer(me, 0);
  doc_->SetCurrentBushou(me);
  doc_->SetFocusToshi(me->GetToshi());
  ASSERT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CMainMapView)));
  auto* map = dynamic_cast<CMainMapView*>(doc_->GetMainView());
  ASSERT_NE(map, nullptr);
  map->ShowCommandPanel(me, 1);
  map->CloseFunctionPanel();
  map->ShowFunctionPanel(1, me);
  map->SetViewOrigin(POINT{0, 0});  // the map opens centred
  const CMainMapView::Layout before = map->GetLayout();
  ASSERT_EQ(before.commandOfficer, me);
  ASSERT_TRUE(before.look);
  ASSERT_EQ(before.functionPage, 1);
  ASSERT_EQ(CPoint(before.origin), CPoint(0, 0));
  IkkiRecord record{me, 90, 100, 1, 0};
  auto* duel = Begin(new CIkkiProcess(&root_, me, &record), nullptr);
  ASSERT_TRUE(Pump([&] { return View() != nullptr; }, 1000));
  duel->SetState(2);
  ASSERT_TRUE(Pump([&] { return !Running(); }, 1000));
  ASSERT_EQ(doc_->GetMainView(), map);
  const CMainMapView::Layout after = map->GetLayout();
  EXPECT_EQ(after.commandOfficer, me);
  EXPECT_NE(map->GetCommandPanel(), nullptr);
  EXPECT_TRUE(after.look);
  EXPECT_EQ(after.functionPage, 1);
  EXPECT_EQ(CPoint(after.origin), CPoint(0, 0));
}

// A bout nobody watches is decided at once: the program's idle loop steps
// the duel from its opening to its record without resting between states,
// so the clock does not move on while the player looks at a still screen.
// The duel's music gives way to what played before it, and to silence when
// nothing did.
TEST_F(IkkiViewTest, TheMusicBeforeTheDuelComesBackAfterIt) {
  Open();
  CFakeSound sound;
  ASSERT_TRUE(HasBGMDevice());
  for (int before : {5, -1}) {
    SCOPED_TRACE(before);
    ChangeBGM(before, SOUND_LOOP);
    SetRandomSeed(7);
    Begin(new CIkkiProcess(&root_, Officer(0, 90), Officer(1, 88), nullptr, nullptr), nullptr);
    ASSERT_TRUE(Pump([&] { return View() != nullptr; }, 1000));
    EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), 8);
    ASSERT_TRUE(Pump([&] { return !Running(); }, 600000));
    EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), before);
  }
}

TEST_F(IkkiViewTest, AnUnwatchedDuelIsDecidedWithoutTheClockMovingOn) {
  Open();
  CTask* parked = doc_->GetRootTask()->GetDeepest();
  auto* duel = new CIkkiProcess(parked, Officer(0, 80), Officer(1, 80), nullptr, nullptr);
  duel->SetMode(kIkkiHidden);
  std::vector<std::string> trace;
  duel->SetTrace(&trace);
  parked->SetNext(duel, 1);
  const DWORD start = GetTickCount();
  ASSERT_TRUE(RunUntil([&] { return !trace.empty() && trace.back().rfind("record", 0) == 0; }, 60000));
  EXPECT_EQ(GetTickCount() - start, 0u);
  ASSERT_TRUE(RunUntil([&] { return doc_->GetRootTask()->GetDeepest() == parked; }, 1000));
  EXPECT_EQ(View(), nullptr);
}

}  // namespace
