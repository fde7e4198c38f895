#include "war/siege/SiegeScreen.h"

#include "platform/mfc/Dialog.h"
#include "war/siege/SiegeButaiTurn.h"

namespace {

// A run without windows: a shown siege goes to the computer at its start,
// so only a test that drives a player's siege by hand reaches the panels,
// pickers and menus; those ask the document, or show the dialog headless.
class CHeadlessSiegeScreen final : public CSiegeScreen {
 public:
  bool Show() override { return false; }
  bool IsCurrent() const override { return false; }
  void Refresh() override {}
  void OpenOffOrderPanel(const char*) override {}
  void OpenDefOrderPanel(const char*) override {}
  void EnablePanels(int) override {}
  void ClosePanels() override {}
  void OpenButaiPanel(bool, CWarButai*, const char*) override {}
  void RefreshWallPanel() override {}
  bool Play(int, CWarButai*, CWarButai*, const CWarButaiList*, int) override { return false; }
  bool AreAnimationsDone() const override { return true; }
  bool IsDeveloperMode() const override { return false; }
  CWarButai* PickButai(const CWarButaiList& candidates, const char* caption) override {
    return AskSiegeButaiOfDocument(candidates, caption);
  }
  int AskStratagem(CWarButai*, const int* offered, int count) override {
    return AskSiegeStratagemOfDocument(offered, count);
  }
  int AnswerMenu(int, CWarButai*, CDialog& dialog) override { return static_cast<int>(dialog.DoModal()); }
};

}  // namespace

CSiegeScreen& HeadlessSiegeScreen() {
  static CHeadlessSiegeScreen screen;
  return screen;
}
