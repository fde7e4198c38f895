#pragma once
// The operations screen in the running program on the null backend: a war
// on the battlefield between two neighbouring cities of the sample world,
// the screen switched to, and the running task that takes its notices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "platform/backend/null/NullBackend.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/mainmap/MainMapTestSupport.h"
#include "tests/support/Golden.h"
#include "tools/KitFieldMap.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/operations/view/WarSakusenView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/Kunshu.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace operationsview {

// The running task of the phase: it notes the screen's notices.
class COperationsSink : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  // Starts the task `push` makes (once), as the war would start a phase.
  void Run() override {
    if (!push) return;
    CTask* child = push(this);
    push = nullptr;
    if (child) SetNext(child, 1);
  }
  void OnNotify(int code, LPARAM a, LPARAM b) override {
    notices.push_back(std::to_string(code) + ":" + std::to_string(a) + "," + std::to_string(b));
  }
  static inline std::vector<std::string> notices;
  static inline CTask* (*push)(CTask* parent) = nullptr;
};
inline CTask* MakeOperationsSink(CTask* parent) { return new COperationsSink(parent); }

}  // namespace operationsview

using operationsview::COperationsSink;
using operationsview::MakeOperationsSink;

class OperationsViewTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    phases_->Add(SequencePhase::Title, &MakeOperationsSink);
    COperationsSink::notices.clear();
    COperationsSink::push = nullptr;
  }
  void TearDown() override {
    DestroyWarYasenMap();
    DestroyWarManager();
    ShellTest::TearDown();
  }

  // The program on the sample world, a war on the battlefield between two
  // neighbouring cities, shown on the operations screen.
  CWarSakusenView* Open(const char* size) {
    EXPECT_TRUE(Start({"/MW", size}));
    doc_ = app_->GetTavoDoc();
    EXPECT_TRUE(RunUntil([] { return GetPhaseLog().empty(); }, 200));
    EXPECT_TRUE(mainmaptest::LoadSampleScenario());
    data_ = doc_->GetGameData();
    BuildWar();
    EXPECT_TRUE(app_->GetMainFrame()->SwitchView(RUNTIME_CLASS(CWarSakusenView)));
    RunUntil([] { return false; }, 50);
    return dynamic_cast<CWarSakusenView*>(doc_->GetMainView());
  }

  void BuildWar() {
    war_ = CreateWarManager();
    CWarYasenMap* map = CreateWarYasenMap();
    CToshi* defence = nullptr;
    CToshi* attack = nullptr;
    for (int c = 0; c < 54 && !defence; ++c) {
      CToshi* city = data_->GetToshi(c);
      if (!IsValidToshi(city) || !IsValidKunshu(city->GetKunshu()) || city->IsUnowned()) continue;
      for (int n = 0; n < city->CountNeighbours(); ++n) {
        CToshi* near = city->GetNeighbour(n);
        if (IsValidToshi(near) && IsValidKunshu(near->GetKunshu()) && !near->IsUnowned() &&
            near->GetKunshu() != city->GetKunshu() && IsValidSpot(city->GetSpotTo(near))) {
          defence = city, attack = near;
          break;
        }
      }
    }
    ASSERT_NE(defence, nullptr);
    war_->SetArmyToshi(0, attack);
    war_->SetArmyToshi(3, defence);
    war_->SetBattlefieldNumber(defence->GetSpotTo(attack)->GetId());
    // The battlefield the sample data's pictures were drawn from (seed 1).
    const tavo::tool::Bytes entry =
        tavo::tool::EncodeFieldMapEntry(tavo::tool::BuildFieldMapEntry(1, war_->GetBattlefieldNumber()));
    ASSERT_TRUE(map->TakeEntry(entry.data(), entry.size(), nullptr));
    const auto side = [&](const CKunshu* force, int kind, int count, int entryFirst) {
      int placed = 0;
      for (int i = 0; i < 620 && placed < count; ++i) {
        CBushou* b = data_->GetBushou(i);
        if (!IsValidBushou(b) || !b->IsServing() || b->GetKunshu() != force) continue;
        b->SetSoldiersRaw(3000 + 500 * placed);
        b->SetPlayerIndex(-1);
        ASSERT_TRUE(war_->AddButai(b, kind));
        CWarButai* u = war_->FindButaiOfBushou(b);
        u->SetRole(placed == 0 ? kRoleSoudaishou : placed == 1 ? kRoleSangun : kRoleButaichou);
        CWarMapPos cell;
        map->FindFreeEntryCell(entryFirst + placed, cell);
        if (!cell.IsValid()) map->FindArrivalCell(kind, cell);
        u->SetState(kButaiWaiting);
        war_->PlaceArrivingButai(u, cell.x, cell.y);
        units_.push_back(u);
        ++placed;
      }
      ASSERT_EQ(placed, count);
    };
    side(attack->GetKunshu(), 0, 4, 11);
    side(defence->GetKunshu(), 3, 3, 1);
  }

  // Presses at one map point and releases at another.
  void PressRelease(CWarSakusenView* view, POINT down, POINT up) {
    POINT s;
    view->GetScrollOffset(s);
    backend_->MouseButton(1, true, down.x - s.x, down.y - s.y);
    backend_->MouseButton(1, false, up.x - s.x, up.y - s.y);
    RunUntil([] { return false; }, 20);
  }
  static POINT CellCentre(int x, int y) {
    const CWarSakusenMapPos p = CWarSakusenMapPos(x, y).ToScreenCopy();
    return POINT{p.x, p.y + 12};
  }
  void Shoot(const std::string& name, int w, int h) {
    RunUntil([] { return false; }, 100);
    doc_->GetMainView()->UpdateWindow();
    EXPECT_EQ(tavo::test::CompareGolden("operations_view_" + name, ScreenPicture(RECT{0, 0, w, h})), "");
  }

  CTavoDoc* doc_ = nullptr;
  CGameData* data_ = nullptr;
  CWarManager* war_ = nullptr;
  std::vector<CWarButai*> units_;
};

