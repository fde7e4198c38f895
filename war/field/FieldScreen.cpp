#include "war/field/FieldScreen.h"

#include "war/field/FieldView.h"

namespace {

// A run without windows: the battle runs on with nothing drawn, and a
// player's unit is played by the computer.
class CHeadlessFieldScreen final : public CFieldScreen {
 public:
  bool Show() override { return true; }
  bool IsCurrent() const override { return false; }
  CFieldView& View() override { return *GetNullFieldView(); }
  CTask* MakePlayerTurn(CTask*, CWarButai*) override { return nullptr; }
  bool IsObserved() const override { return false; }
};

}  // namespace

CFieldScreen& HeadlessFieldScreen() {
  static CHeadlessFieldScreen screen;
  return screen;
}
