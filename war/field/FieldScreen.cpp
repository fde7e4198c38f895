#include "war/field/FieldScreen.h"

#include "war/field/FieldView.h"

namespace {

// A run without windows: the battle runs on with nothing drawn, and a
// player's unit is played by the computer, and the view has no menus or
// panels.
class CHeadlessFieldScreen final : public CFieldScreen {
 public:
  bool Show() override { return true; }
  bool IsCurrent() const override { return false; }
  CFieldView& View() override { return *GetNullFieldView(); }
  CTask* MakePlayerTurn(CTask*, CWarButai*) override { return nullptr; }
  bool IsObserved() const override { return false; }
  CWarYasenPanel* MakePanel(CWarYasenView*, int) override { return nullptr; }
  CVOMenu* MakeMenu(CWarYasenView*, int) override { return nullptr; }
};

}  // namespace

CFieldScreen& HeadlessFieldScreen() {
  static CHeadlessFieldScreen screen;
  return screen;
}
