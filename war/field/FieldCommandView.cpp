// The field commands' side of the field view. The view itself is not here
// yet: redraws and effects are dropped and every animation is done.
#include "war/field/FieldCommandView.h"

#include "war/WarCommandDlgs.h"

namespace fieldview {
namespace {
bool g_orderPreview = false;
AttackKindChooser g_chooser = nullptr;
}  // namespace

void ScrollToButai(CWarButai*) {}
void UpdateView(std::uint32_t, const CWarMapNodeList*, CWarButai*) {}
bool IsAnimationDone() { return true; }
bool IsButaiAnimationDone() { return true; }
void PlayMove(CWarButai*, int, int) {}
void PlayMoveMark(int, int) {}
void PlayGroupStrike(const CWarButaiList&, CWarButai*, CWarButai*) {}
void PlayStrike(CWarButai*, CWarButai*) {}
void ShowDamage(CWarButai*, int) {}
void PlayFireEffect(int, int) {}
void PlayWaterEffect(int, int) {}
void AddCellEffect(int, int, int, int, int, int, int) {}
void SetHoverInfo(bool) {}
void SetMoveInProgress(bool) {}
void SetAllyMarks(bool) {}
void SetOrderPreview(bool on) { g_orderPreview = on; }
bool IsOrderPreview() { return g_orderPreview; }
void ShowDelegatePanel(bool) {}
void ShowSelectPanel(bool) {}

int ChooseAttackKind(CWarButai* unit) {
  if (g_chooser) return g_chooser(unit);
  CWarKougekiDlg dlg(unit, 1, nullptr);
  return static_cast<int>(dlg.DoModal());
}
void SetAttackKindChooser(AttackKindChooser chooser) { g_chooser = chooser; }

}  // namespace fieldview
