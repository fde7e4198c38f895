#pragma once
// What the field commands ask of the field-battle view: scrolling, redraws,
// unit motions, cell effects, panels and the view's switches. Every call of
// the commands goes through here, so that the view can be joined in one
// place: everything goes to the installed field view (war/field/FieldView.h).
#include <cstdint>

#include "war/field/FieldView.h"

class CWarButai;
class CWarButaiList;
class CWarMapNodeList;

namespace fieldview {

// Redraw flags of the field view (the bits of FieldView.h).
enum : std::uint32_t {
  kUpdateVeil = static_cast<std::uint32_t>(kFieldUpdateVeil),
  kUpdateWeather = static_cast<std::uint32_t>(kFieldUpdateWeather),
  kUpdateStructures = static_cast<std::uint32_t>(kFieldUpdateStructures),
  kUpdateAllyMarks = static_cast<std::uint32_t>(kFieldUpdateAllyMarks),
  kUpdateObjectives = static_cast<std::uint32_t>(kFieldUpdateObjectives),
  kUpdateOrderPath = static_cast<std::uint32_t>(kFieldUpdateOrderPath),
  kUpdateArea = static_cast<std::uint32_t>(kFieldUpdateArea),
  kUpdateSight = static_cast<std::uint32_t>(kFieldUpdateSight),
  kUpdateUnit = static_cast<std::uint32_t>(kFieldUpdateActing),
  kUpdateButai = static_cast<std::uint32_t>(kFieldUpdateUnit),
  kUpdateCells = static_cast<std::uint32_t>(kFieldUpdateCells),
  kUpdateFire = static_cast<std::uint32_t>(kFieldUpdateFire),
  kUpdateTrapMarks = static_cast<std::uint32_t>(kFieldUpdateTrapMarks),
};

void ScrollToButai(CWarButai* unit);
void UpdateView(std::uint32_t flags, const CWarMapNodeList* cells, CWarButai* unit);
bool IsAnimationDone();
bool IsButaiAnimationDone();
void PlayMove(CWarButai* unit, int x, int y);
void PlayMoveMark(int x, int y);
void PlayGroupStrike(const CWarButaiList& strikers, CWarButai* actor, CWarButai* target);
void PlayStrike(CWarButai* striker, CWarButai* target);
void ShowDamage(CWarButai* unit, int amount);
void PlayFireEffect(int x, int y, CWarButai* unit);
void PlayWaterEffect(int x, int y, CWarButai* unit);
// A one-shot picture run on a cell: count pictures from first, lifted,
// drawn at the cell's depth plus depthAdd, frame time in ms.
void AddCellEffect(int x, int y, int firstPicture, int count, int lift, int depthAdd, int frameMs);
void SetHoverInfo(bool on);
void SetMoveInProgress(bool on);
void SetAllyMarks(bool on);
void SetOrderPreview(bool on);
bool IsOrderPreview();
void ShowDelegatePanel(bool show);
void ShowSelectPanel(bool show);
// The unit, terrain and city panels that follow the mouse.
void HideHoverPanels();
// The view's five panels, opened when a shown battle starts and closed at
// its end.
void OpenPanels();
void ClosePanels();

// The attack-type dialog for a player-run unit: 100-105 for melee, arrows,
// fire arrows, volley, charge and duel; 2 on cancel.
int ChooseAttackKind(CWarButai* unit);

}  // namespace fieldview
