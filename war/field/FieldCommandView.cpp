// The field commands' side of the field view: redraws, motions and effects
// go to the installed field view (its null form headless); the view's
// switches and panels are the view's too.
#include "war/field/FieldCommandView.h"

#include "war/WarServices.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldView.h"

namespace fieldview {
namespace {}  // namespace

// Forwards the field commands' requests to whichever view GetFieldView returns at the time of the
// call, keeping no state of its own. Motions are started by one call and polled by another: the
// charge starts a strike, then asks IsButaiAnimationDone at later steps before it applies the
// losses. The attack dialog goes to the dialog service instead.
void ScrollToButai(CWarButai* unit) { GetFieldView()->ScrollToButai(unit); }
// Callers combine unsigned bits; the view takes them as int, so the cast belongs here. The cell
// list or the unit may be null where the flag needs none.
void UpdateView(std::uint32_t flags, const CWarMapNodeList* cells, CWarButai* unit) {
  GetFieldView()->UpdateView(static_cast<int>(flags), cells, unit);
}
bool IsAnimationDone() { return GetFieldView()->IsAnimationDone(); }
bool IsButaiAnimationDone() { return GetFieldView()->IsButaiAnimationDone(); }
void PlayMove(CWarButai* unit, int x, int y) { GetFieldView()->PlayMove(unit, x, y); }
void PlayMoveMark(int x, int y) { GetFieldView()->PlayMoveMark(x, y); }
void PlayGroupStrike(const CWarButaiList& strikers, CWarButai* actor, CWarButai* target) {
  GetFieldView()->PlayGroupStrike(strikers, actor, target);
}
void PlayStrike(CWarButai* striker, CWarButai* target) { GetFieldView()->PlayStrike(striker, target); }
// Losses are passed as negative amounts, as the charge does with -k.
void ShowDamage(CWarButai* unit, int amount) { GetFieldView()->ShowDamage(unit, amount); }
void PlayFireEffect(int x, int y, CWarButai* unit) { GetFieldView()->PlayFireEffect(x, y, unit); }
void PlayWaterEffect(int x, int y, CWarButai* unit) { GetFieldView()->PlayWaterEffect(x, y, unit); }
// The order changes on the way: the view wants picture and count before the cell, so (3, 4, 120,
// 8) arrives as (120, 8, 3, 4).
void AddCellEffect(int x, int y, int firstPicture, int count, int lift, int depthAdd, int frameMs) {
  GetFieldView()->AddCellEffect(firstPicture, count, x, y, lift, depthAdd, frameMs, false);
}
void SetHoverInfo(bool on) { GetFieldView()->SetHoverInfo(on); }
void SetMoveInProgress(bool on) { GetFieldView()->SetMoveInProgress(on); }
void SetAllyMarks(bool on) { GetFieldView()->SetAllyMarks(on); }
void SetOrderPreview(bool on) { GetFieldView()->SetOrderPreview(on); }
bool IsOrderPreview() { return GetFieldView()->IsOrderPreview(); }
void ShowDelegatePanel(bool show) { GetFieldView()->ShowDelegatePanel(show); }
void ShowSelectPanel(bool show) { GetFieldView()->ShowSelectPanel(show); }
void HideHoverPanels() { GetFieldView()->HideHoverPanels(); }
void OpenPanels() { GetFieldView()->OpenPanels(); }
void ClosePanels() { GetFieldView()->ClosePanels(); }

int ChooseAttackKind(CWarButai* unit) { return WarServices().fieldDialogs->ChooseAttackKind(unit); }

}  // namespace fieldview
