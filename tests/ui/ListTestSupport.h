#pragma once
// The list tests: the dialog fixture over the generated sample world, with
// the list bitmaps registered and helpers that click and key into a list.
#include <string>
#include <vector>

#include "platform/text/Big5.h"
#include "tests/support/DialogLayoutAudit.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/FullWidthNames.h"
#include "tools/ScenarioKit.h"
#include "ui/GameListCtrl.h"
#include "world/Bushou.h"
#include "world/SaveFile.h"

class ListTest : public DialogTest {
 public:
  using DialogTest::Drain;
  tavo::backend::null::NullBackend& Input() { return *backend_; }

 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterListBitmaps();
    ReadSampleWorld(tavo::test::NamesAtTheirWidth());
  }
  void TearDown() override {
    world_.reset();
    DialogTest::TearDown();
  }
  // The sample world, anew; with `fullNames`, every name at the full width
  // its record keeps (tools/FullWidthNames.h), as the full-names runs of
  // the test programs read it for every case (DialogLayoutAudit.h).
  void ReadSampleWorld(bool fullNames) {
    std::vector<std::uint8_t> body = tavo::tool::BuildScenarioBody(0, 1);
    if (fullNames) tavo::tool::FillNamesToTheirWidth(BodyLayout::Scenario, body.data());
    // The old world leaves the game document empty as it goes: it goes first.
    world_.reset();
    world_ = std::make_unique<CWorldFixtureDoc>();
    ReadWholeBody(world_->Data(), BodyLayout::Scenario, body.data());
  }

  static std::string Big5(const char* utf8) {
    std::string out;
    text::Utf8ToBig5(utf8, out);
    return out;
  }
  // The first n valid officers of the sample world.
  CBushouList Officers(int n) {
    CBushouList list(10);
    for (int i = 0; i < kBushouCount && list.GetCount() < n; ++i)
      if (IsValidBushou(world_->Data().GetBushou(i))) list.AddTail(world_->Data().GetBushou(i));
    return list;
  }
  // Screen point in the middle of a list row (or of a header column).
  static POINT RowPoint(CListCtrl& list, int row) {
    CRect r;
    list.GetItemRect(row, &r, LVIR_LABEL);
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(list.m_hWnd, &p);
    return p;
  }
  static POINT HeaderPoint(CListCtrl& list, int column) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += list.GetColumnWidth(c);
    POINT p{x + list.GetColumnWidth(column) / 2, 6};
    ::ClientToScreen(list.m_hWnd, &p);
    return p;
  }

 public:
  // On what is on the screen: a list just made is shown first, as the
  // player sees it before clicking it.
  void ClickRow(CListCtrl& list, int row) {
    Drain();
    const POINT p = RowPoint(list, row);
    backend_->Click(p.x, p.y);
    Drain();
  }
  std::unique_ptr<CWorldFixtureDoc> world_;
};
