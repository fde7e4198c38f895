/*
 * Draws the operations phase of a war over its background picture and turns mouse input into
 * notices for the running task. On activation the view publishes itself in g_shownView, loads the
 * background and has ResetVOs build the scene from the war manager and the battlefield map;
 * Refresh later rebuilds single layers by flag. The objects made here carry a layer flag in the
 * shared list m_list, by which one layer is found and removed without touching the others. The
 * cell under the pointer drives the cursor and the two information plates. The screen object at
 * the end gives the phase code access to the shown view.
 */
#include "war/operations/view/WarSakusenView.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/Sprite.h"
#include "platform/gdi/DC.h"
#include "ui/InfoWindowManager.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarYasenMap.h"
#include "war/operations/OperationsScreen.h"
#include "war/operations/SakusenLoop.h"
#include "war/operations/SakusenPlayerPhases.h"
#include "war/operations/view/SakusenMenus.h"
#include "war/operations/view/SakusenPanels.h"
#include "war/road/WarSequenceProcess.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Spot.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CWarSakusenView, CTavoVOMenuView)

namespace {
// The view now on screen, or null. It is not owned: OnSwitchView sets it, and both the switch away
// and the destructor clear it, so Current() does not hand out a view that has gone.
CWarSakusenView* g_shownView = nullptr;

constexpr int kShade = 1900;
// The four phases take pictures 1892 to 1895, directly below kSelectedMark at 1896.
constexpr int kCursorFirst = 1892, kCursorPhases = 4;
constexpr int kTrapFirst = 1901;
constexpr int kSelectedMark = 1896;
constexpr int kObjectiveHeld = 1897, kObjectiveTarget = 1898, kObjectiveOther = 1899;

// Depth of an object on a cell: cells nearer the viewer cover those behind.
int CellDepth(int x, int y, int add) { return 7 * (x + y) + add; }
// Where a cell's picture goes on the background: 12 to the left of the cell's screen point.
// Terrain marks, units, traps and animations share this anchor, so they line up; the cursor has
// its own offset.
POINT CellPoint(int x, int y) {
  const CWarSakusenMapPos p = CWarSakusenMapPos(x, y).ToScreenCopy();
  return POINT{p.x - 12, p.y};
}
// The cursor over a cell, or hidden off the map.
void PlaceCursor(CVisualObject* cursor, const CWarSakusenMapPos& cell) {
  if (!cell.IsValid()) {
    // Depth -1 lies below the field picture's 0, so the cursor object stays in the list and can
    // come back without being rebuilt.
    cursor->SetZ(-1);
    return;
  }
  const CWarSakusenMapPos p = cell.ToScreenCopy();
  cursor->SetPosition(p.x - 14, p.y - 2);
  // A cell's objects use adds from 7 to 13, seven values for a step of 7, so neighbouring rows do
  // not mix. Cell (3,4) spans 49 + 7 = 56 to 62, and (3,5) begins at 63. Cell (0,0) begins at 7,
  // which leaves 0 to 6 for the field, frames, trap shade, arrows and plan name. A new add outside
  // 7 to 13 would overlap another row.
  cursor->SetZ(CellDepth(cell.x, cell.y, 12));
}

// Gives null for an unknown picture number or a picture that cannot be made; AddPicture then adds
// no object.
CSprite* Picture(int picture, bool shaded) {
  if (!IsValidImageId(picture)) return nullptr;
  CSprite* s = CreateImageSprite(picture, true, kOwnPalette);
  if (s && shaded) s->m_blend = s->m_alpha = 128;
  return s;
}

// The selected unit if it has a bushou. Null covers three cases alike: no war, no selection, and a
// unit without one, so callers need a single test.
CWarButai* Selected() {
  CWarManager* war = GetWarManager();
  CWarButai* u = war ? war->GetSelectedButai() : nullptr;
  return u && u->HasBushou() ? u : nullptr;
}

// The cell of the objective the place between the two cities names.
CWarMapPos EntryObjectiveCell() {
  const CWarSakusenMapPos p = CWarSakusenProcess::GetEntryObjectivePos();
  return CWarMapPos(p.x, p.y);
}
}  // namespace

CWarSakusenView::CWarSakusenView() = default;
CWarSakusenView::~CWarSakusenView() {
  // OnDestroy has normally closed everything already. A second pass does no harm, because each
  // close step skips a null pointer and sets its pointer to null when done.
  CloseAll();
  // Another view may have become the shown one in the meantime, so the pointer is cleared just
  // when it still names this view.
  if (g_shownView == this) g_shownView = nullptr;
}

bool CWarSakusenView::HasWar() const { return WarManagerExists() && WarYasenMapExists(); }
bool CWarSakusenView::IsSmallMode() const {
  CTavoApp* app = GetTavoApp();
  // The application's own screen size decides; IsSmallScreen answers when there is no application
  // object.
  return app ? app->m_screenSize == 1 : IsSmallScreen() != 0;
}

// ---------------------------------------------------------------- tables

bool CWarSakusenView::GetArrow(int type, int quarter, int& picture, POINT& position) {
  static constexpr int kFirst[3] = {1880, 1882, 1881};
  static constexpr POINT kAt[3][4] = {
      {{383, 148}, {387, 135}, {402, 139}, {396, 154}},
      {{426, 173}, {368, 178}, {359, 115}, {411, 111}},
      {{366, 108}, {429, 124}, {415, 180}, {354, 167}},
  };
  // An unknown plan or quarter gives false and leaves both outputs untouched, so the caller must
  // not use them then.
  if (type < 0 || type > 2 || quarter < 0 || quarter > 3) return false;
  // The quarters' pictures lie three apart, one for each type. Type 1 in quarter 2 gives 1882 + 6
  // = 1888 at (359, 115).
  picture = kFirst[type] + 3 * quarter;
  position = kAt[type][quarter];
  return true;
}

int CWarSakusenView::GetPlanNameMessage(int plan) {
  static constexpr int kMessage[7] = {34096, 34098, 34097, 34099, 34100, 34101, 34102};
  // Message numbers do not follow plan order: plan 1 gives 34098 and plan 2 gives 34097. An
  // unknown plan gives 0, which BuildPlanName takes as nothing to draw.
  return plan >= 0 && plan <= 6 ? kMessage[plan] : 0;
}

// ---------------------------------------------------------------- activation

bool CWarSakusenView::LoadBackground() {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return false;
  CDIB* image = IsValidImageId(1820) ? CreateImageDIB16(1820, true, kOwnPalette) : nullptr;
  const bool loaded = image != nullptr;
  // Without its picture the phase still runs over a dark board.
  if (!image) image = CreateBlankDIB16(1024, 768, RGB(24, 32, 24));
  if (!image) return false;
  doc->SetBackground(image, kBackgroundKey);
  // False here means that the blank board stands in, not that there is no background; OnSwitchView
  // goes on either way.
  return loaded;
}

// Entering builds the scene from nothing and leaving tears down the panels, menus and objects, so
// no view state of the phase has to survive a switch except the war's own data.
void CWarSakusenView::OnSwitchView(int active) {
  CGameDoc* doc = GetGameDocument();
  if (active) {
    g_shownView = this;
    LoadBackground();
    ResetVOs();
    return;
  }
  if (doc) doc->RemoveBackground(kBackgroundKey);
  CloseAll();
  if (g_shownView == this) g_shownView = nullptr;
}

// Closes the panels first, then the menus, and empties the list last, so the menus close while
// their view's object list is still filled. It can be called repeatedly and runs on switching
// away, on destruction of the window and in the destructor.
void CWarSakusenView::CloseAll() {
  CloseAttackPlanPanel();
  CloseDefencePlanPanel();
  CloseCommandPanel();
  CloseTrapPanel();
  CloseCellInfoPanel();
  CloseUnitInfoPanel();
  ClosePagePanel();
  CloseCommandMenu();
  CloseInfoMenu();
  CloseInfoPages();
  m_list.RemoveAll(true);
  m_cursor = nullptr;
}

void CWarSakusenView::OnDestroy() {
  // The panels are child windows, so they are destroyed and deleted here, before the base class
  // finishes with the parent window.
  CloseAll();
  CTavoVOMenuView::OnDestroy();
}

// ---------------------------------------------------------------- objects

void CWarSakusenView::RemoveLayer(DWORD layer) {
  // The matches are gathered in a separate list first, so removing objects from m_list cannot
  // upset the walk.
  CObList found;
  if (!m_list.FindByFlags(&found, layer, 2)) return;
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    // The cursor is also reachable through m_cursor; without this the pointer would outlast the
    // object's place in the list.
    if (o == m_cursor) m_cursor = nullptr;
    m_list.Remove(o, true);
  }
}

int CWarSakusenView::CountLayer(DWORD layer) {
  CObList found;
  if (!m_list.FindByFlags(&found, layer, 2)) return 0;
  return found.GetCount();
}

CVisualObject* CWarSakusenView::AddPicture(int picture, int x, int y, int depth, DWORD layer, bool shaded) {
  CSprite* image = Picture(picture, shaded);
  if (!image) return nullptr;  // a missing picture leaves its object out
  auto* o = new CVisualObject;
  o->SetImage(image);
  o->SetPosition(x, y);
  // Depth and layer are set before the object joins the list. A depth changed afterwards has to be
  // followed by m_list.Reorder, as in MoveCursorTo.
  o->SetZ(depth);
  o->SetFlags(layer);
  m_list.Add(o);
  return o;
}

void CWarSakusenView::AddShadedCell(int x, int y, int depth, DWORD layer) {
  const POINT p = CellPoint(x, y);
  AddPicture(kShade, p.x, p.y, depth, layer, true);
}

int CWarSakusenView::GetCursorDepth() const { return m_cursor ? m_cursor->GetZ() : -1; }

// Rebuilds the whole scene from the war's present state. Without a war it leaves the list empty.
// The work stands between BeginUpdate and EndUpdate, so a new early return in between must not
// skip EndUpdate.
int CWarSakusenView::ResetVOs() {
  BeginUpdate();
  m_list.RemoveAll(true);
  m_cursor = nullptr;
  if (HasWar()) {
    CWarManager* war = GetWarManager();
    AddPicture(1790 + war->GetBattlefieldFieldNumber(), 267, 20, 0, kLayerField);
    // The small screen goes without the upper and lower frames and two of the decorations; the two
    // objective pictures below are added in both modes.
    if (!IsSmallMode()) {
      AddPicture(1822, 0, 0, 1, kLayerUpperFrame);
      AddPicture(1821, 0, 581, 2, kLayerLowerFrame);
      AddPicture(1865, 414, 583, 3, kLayerDecor);
      AddPicture(1831, 784, 517, 3, kLayerDecor);
    }
    AddPicture(kObjectiveOther, 258, 434, 3, kLayerDecor);
    AddPicture(kObjectiveHeld, 258, 462, 3, kLayerDecor);
    auto* cursor = new CAnimationVO(0, -1);
    int ids[kCursorPhases];
    for (int i = 0; i < kCursorPhases; ++i) ids[i] = kCursorFirst + i;
    CSprite* sprite = IsValidImageId(kCursorFirst) ? CreateImageListSprite(ids, kCursorPhases, kOwnPalette) : nullptr;
    // Until the image is attached the object is not in the list, so the failure branch has to
    // delete it, and to release the sprite if one was made. m_cursor then stays null; the cell
    // under the pointer is still tracked and its plates still show.
    if (sprite && cursor->AttachPhasedImage(sprite, kCursorPhases, 1, 0, 0)) {
      cursor->SetInterval(250);
      cursor->SetFlags(kLayerCursor);
      // m_cursorCell outlives a rebuild, so the new cursor appears where the old one stood without
      // waiting for a mouse move.
      PlaceCursor(cursor, m_cursorCell);
      m_list.Add(cursor);
      m_cursor = cursor;
    } else {
      if (sprite) sprite->Release();
      delete cursor;
    }
    BuildPlanName();
    BuildObjectives();
    BuildSpotlight();
    // Both sides are asked for, but at most one draws: BuildArrows returns unless the selected
    // unit is on the side it was given. The two BuildTrapShade calls exclude each other in the
    // same way through the current command.
    BuildArrows(true);
    BuildArrows(false);
    BuildUnits();
    BuildSelected();
    BuildBarred();
    BuildTrapShade(false);
    BuildTrapShade(true);
    BuildTraps();
    OpenCommandMenu();
    // The small screen has room for one information page at a time, chosen by the war's flags; the
    // large one opens the information menu instead.
    if (IsSmallMode())
      SwitchInfoPage();
    else
      OpenInfoMenu();
  }
  EndUpdate();
  return 0;
}

// Rebuilds the layers named in flags. All bits set means a full rebuild and returns what ResetVOs
// returns, 0; no bits also returns 0 and does nothing; anything else returns 1, even when there is
// no war to draw.
int CWarSakusenView::Refresh(std::uint32_t flags) {
  if (flags == 0xFFFFFFFFu) return ResetVOs();
  if (flags == 0) return 0;
  BeginUpdate();
  if (HasWar()) {
    // Each layer is removed before it is built again. The Build methods just add objects, so
    // calling one without RemoveLayer would leave the old pictures beneath the new ones.
    if (flags & sakusen::kRefreshPlanName) RemoveLayer(kLayerPlanName), BuildPlanName();
    if (flags & sakusen::kRefreshObjectives) RemoveLayer(kLayerObjectives), BuildObjectives();
    if (flags & sakusen::kRefreshSpotlight) RemoveLayer(kLayerSpotlight), BuildSpotlight();
    if (flags & sakusen::kRefreshAttackArrows) RemoveLayer(kLayerAttackArrows), BuildArrows(true);
    if (flags & sakusen::kRefreshExpectedArrows) RemoveLayer(kLayerExpectedArrows), BuildArrows(false);
    if (flags & sakusen::kRefreshUnits) RemoveLayer(kLayerUnits), BuildUnits();
    if (flags & sakusen::kRefreshSelected) RemoveLayer(kLayerSelected), BuildSelected();
    if (flags & sakusen::kRefreshBarred) RemoveLayer(kLayerBarred), BuildBarred();
    // The two kinds of trap shade share one layer, so each request first clears the other's
    // shading. kRefreshTrapShadeOff comes later and clears the layer whichever was drawn.
    if (flags & sakusen::kRefreshTrapImpossible) RemoveLayer(kLayerTrapShade), BuildTrapShade(false);
    if (flags & sakusen::kRefreshTrapRemoval) RemoveLayer(kLayerTrapShade), BuildTrapShade(true);
    if (flags & sakusen::kRefreshTraps) RemoveLayer(kLayerTraps), BuildTraps();
    if (flags & sakusen::kRefreshTrapShadeOff) RemoveLayer(kLayerTrapShade);
    if (flags & sakusen::kRefreshInfoPage) SwitchInfoPage();
    // Another unit selected: the information items about it follow.
    if (flags & sakusen::kRefreshSelected) RenewBoundItems(m_list, kWarManagerKey, 0);
  }
  EndUpdate();
  // An open war information window shows the new state.
  if (CTavoDoc* doc = GetTavoDoc(); doc && WarManagerExists())
    doc->FocusInfoWindow(TYPE_WARMANAGER, GetWarManager(), nullptr);
  return 1;
}

void CWarSakusenView::BuildPlanName() {
  CWarManager* war = GetWarManager();
  CWarButai* sel = Selected();
  if (war->IsCampaignBattle()) return;
  // With no unit selected this is false, so the defence plan's name is shown.
  const bool attacker = sel && sel->IsAttacker();
  const int message = GetPlanNameMessage(attacker ? war->GetAttackPlan() : war->GetDefencePlan());
  if (!message) return;
  const CString text = FormatWorldMessage(message);
  if (text.IsEmpty()) return;
  LOGFONT description{};
  description.lfHeight = 16;
  description.lfCharSet = CHINESEBIG5_CHARSET;
  std::strcpy(description.lfFaceName, "細明體");
  CDIB* image = nullptr;
  {
    // The font lives in its own block: it must exist while the text is drawn into the image and is
    // not needed after that.
    CFont font;
    if (!font.CreateFontIndirect(&description)) return;
    image = CreateMessageDIB(text, 0, 0xF8F8F8, 0x000000, &font);
  }
  if (!image) return;
  auto* sprite = new CSprite;
  sprite->AddRef();  // the one reference the object takes over
  const bool copied = sprite->CopyFrom(image);
  // The sprite has its own copy by now, or the copy failed; either way the text image is finished
  // with.
  image->Release();
  if (!copied) {
    // Gives back the reference taken above, since no object has taken it over.
    sprite->Release();
    return;
  }
  auto* o = new CVisualObject;
  o->SetImage(sprite);
  o->SetPosition(286, 696);
  o->SetZ(6);
  o->SetFlags(kLayerPlanName);
  m_list.Add(o);
}

void CWarSakusenView::BuildObjectives() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  // The target mark appears just when the player's army attacks, so a defending player sees a
  // planned target as an ordinary objective. An objective already held keeps the held mark even if
  // the plan names it.
  const bool playerAttacks = war->IsAttackerPlayerArmy();
  for (int i = 0; i < kWarObjectives; ++i) {
    CWarObjective* o = map->GetObjective(i);
    if (!o->IsOnMap()) continue;
    const bool held = o->GetOwner() == 0;
    int picture = held ? kObjectiveHeld : kObjectiveOther;
    if (playerAttacks && o->IsPlanTarget() && !held) picture = kObjectiveTarget;
    const POINT p = CellPoint(o->GetPos().x, o->GetPos().y);
    AddPicture(picture, p.x, p.y, CellDepth(o->GetPos().x, o->GetPos().y, 7), kLayerObjectives);
  }
}

// Darkens the board around the objective between the two cities while the council marker is set.
// It draws nothing if that place has no valid cell or no objective on the map.
void CWarSakusenView::BuildSpotlight() {
  CWarManager* war = GetWarManager();
  if (!war->TestFlag(kWarCouncilMarker)) return;
  const CWarMapPos at = EntryObjectiveCell();
  CWarYasenMap* map = GetWarYasenMap();
  const CWarObjective* o = at.IsValid() ? map->GetObjectiveAt(at.x, at.y) : nullptr;
  if (!o || !o->IsOnMap()) return;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      // The objective gets the target mark, and its neighbours at distance 1 in the same row or
      // column stay bare. With the objective at (5,5), (5,6) is left bare, while (6,6) is shaded
      // because both coordinates differ.
      const int d = at.Distance(x, y);
      const POINT p = CellPoint(x, y);
      if (d == 0)
        AddPicture(kObjectiveTarget, p.x, p.y, CellDepth(x, y, 7), kLayerSpotlight);
      else if (d > 1 || (x != at.x && y != at.y))
        AddPicture(kShade, p.x, p.y, CellDepth(x, y, 7), kLayerSpotlight, true);
    }
}

void CWarSakusenView::BuildArrows(bool attacker) {
  CWarManager* war = GetWarManager();
  CWarButai* sel = Selected();
  if (!sel || sel->IsAttacker() != attacker) return;
  // An attacker sees the chosen attack plan; a defender sees the council's choice, not the defence
  // plan.
  const int plan = attacker ? war->GetAttackPlan() : war->GetCouncilChoice();
  std::vector<int> types;
  // Plans 0 to 2 show their own arrow and plan 3 shows all three. Any other value leaves the list
  // empty and draws none.
  if (plan >= 0 && plan <= 2) types = {plan};
  if (plan == 3) types = {0, 2, 1};
  const int quarter = GetWarYasenMap()->GetCampQuarter();
  for (int type : types) {
    int picture;
    POINT at;
    // A quarter outside 0 to 3 makes GetArrow fail, and the arrow is left out.
    if (GetArrow(type, quarter, picture, at))
      AddPicture(picture, at.x, at.y, 5, attacker ? kLayerAttackArrows : kLayerExpectedArrows, true);
  }
}

// Draws the units on the selected unit's side, so which units appear depends on the selection;
// with none selected no unit is drawn. A change of selection to the other side therefore needs the
// unit layer rebuilt as well.
void CWarSakusenView::BuildUnits() {
  CWarManager* war = GetWarManager();
  CWarButai* sel = Selected();
  if (!sel) return;
  static constexpr int kFirst[6] = {1906, 1906, 1910, 1914, 1914, 1918};
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // The range test on k has to come before kFirst[k] is read; a kind outside 0 to 5 is skipped.
    const int k = u->GetArmyKind();
    if (!u->HasBushou() || k < 0 || k > 5 || !IsSameSideKind(k, sel->GetArmyKind()) || !u->GetPos().IsValid())
      continue;
    const int x = u->GetPos().x, y = u->GetPos().y;
    const POINT p = CellPoint(x, y);
    // Each group holds four pictures, one for each direction, so the clamp keeps a bad direction
    // from running into the next group. Kind 3 facing 2 gives 1914 + 2 = 1916.
    AddPicture(kFirst[k] + std::clamp(u->GetDirection(), 0, 3), p.x, p.y, CellDepth(x, y, 10), kLayerUnits);
  }
}

void CWarSakusenView::BuildSelected() {
  CWarButai* sel = Selected();
  if (!sel || !sel->GetPos().IsValid()) return;
  const int x = sel->GetPos().x, y = sel->GetPos().y;
  const POINT p = CellPoint(x, y);
  // Add 11 puts the mark just above the unit itself, at 10, and below the cursor at 12.
  AddPicture(kSelectedMark, p.x, p.y, CellDepth(x, y, 11), kLayerSelected);
}

void CWarSakusenView::BuildBarred() {
  CWarManager* war = GetWarManager();
  CWarButai* sel = Selected();
  if (!war->TestFlag(kWarShadeForbidden) || !sel) return;
  const int k = sel->GetArmyKind();
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const int entry = GetWarYasenMap()->GetCell(x, y)->GetEntryNumber();
      // Kind 0 may enter cells numbered 11 to 20 and kind 3 those numbered 0 to 10; entry 10 thus
      // shades for kind 0 and stays clear for kind 3. For any other kind no cell is admitted and
      // the whole board is shaded.
      const bool admitted = (k == 0 && entry >= 11 && entry <= 20) || (k == 3 && entry >= 0 && entry <= 10);
      if (!admitted) AddShadedCell(x, y, CellDepth(x, y, 8), kLayerBarred);
    }
}

void CWarSakusenView::BuildTrapShade(bool removal) {
  // The command is the chosen trap kind 0-4, 32 while removing traps, -1
  // with none chosen: only a trap kind has cells where it cannot be laid.
  const int command = GetWarManager()->GetOperationsCommand();
  if (removal ? command != 32 : (command < 0 || command > 4)) return;
  CWarYasenMap* map = GetWarYasenMap();
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const CWarMapCell* cell = map->GetCell(x, y);
      // While traps are being removed, cells without a trap are shaded; while one is being laid,
      // the cells that refuse the chosen kind.
      const bool shaded = removal ? cell->GetTrapFlags() == 0 : !cell->CanLayTrap(command);
      // The fixed depth 4 lies below all cell objects, so objectives, units and traps stand clear
      // on the shaded ground. The barred shade instead uses add 8 and covers a cell's objective.
      if (shaded) AddShadedCell(x, y, 4, kLayerTrapShade);
    }
}

void CWarSakusenView::BuildTraps() {
  CWarManager* war = GetWarManager();
  CWarButai* sel = Selected();
  // Traps are hidden while an attacking unit is selected; with no unit selected they are drawn.
  if (sel && sel->IsAttacker()) return;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) {
    const CWarSakuryaku* r = war->GetSakuryaku(i);
    // Kinds above 4 have no trap picture: the five pictures run from 1901 to 1905, and 1906 is
    // already a unit.
    if (!r->IsValid() || !r->IsSet() || r->GetKind() > 4 || !r->GetPos().IsValid()) continue;
    const int x = r->GetPos().x, y = r->GetPos().y;
    const POINT p = CellPoint(x, y);
    AddPicture(kTrapFirst + r->GetKind(), p.x, p.y, CellDepth(x, y, 9), kLayerTraps);
  }
}

// Starts an animation over one cell and returns at once; the caller learns of its end from
// IsCellAnimationDone. False means that nothing was added, so there is nothing to wait for. Just
// the first picture number is checked here.
bool CWarSakusenView::AddCellAnimation(const int* pictures, int count, int x, int y, int interval, bool blend) {
  if (!pictures || count <= 0 || !CWarSakusenMapPos(x, y).IsValid() || !IsValidImageId(pictures[0])) return false;
  CSprite* sprite = CreateImageListSprite(pictures, count, kOwnPalette);
  if (!sprite) return false;
  if (blend) sprite->m_blend = sprite->m_alpha = 128;
  auto* o = new CAnimationVO(0, 1);
  const POINT p = CellPoint(x, y);
  if (!o->AttachPhasedImage(sprite, count, 1, p.x, p.y)) {
    delete o;
    return false;
  }
  if (count == 1) o->SetForceStep(true);
  // An interval below 10 is raised to 10, so a zero or negative value cannot reach the timer as an
  // extreme one.
  o->SetInterval(static_cast<DWORD>(std::max(interval, 10)));
  o->SetZ(CellDepth(x, y, 13));
  o->SetFlags(kLayerCellAnimation);
  m_list.Add(o);
  return true;
}

// Counts the whole layer, so animations on several cells are waited for together. A full rebuild
// empties the list and thereby also counts as done.
bool CWarSakusenView::IsCellAnimationDone() { return CountLayer(kLayerCellAnimation) == 0; }

// ---------------------------------------------------------------- mouse

CWarSakusenMapPos CWarSakusenView::CellAt(CPoint pt) const {
  // The pointer's position is in window coordinates while cells are laid out on the background, so
  // it has to pass through ToBackground first. A point off the diamond gives a cell that fails
  // IsValid.
  return CWarSakusenMapPos::FromScreenCopy(ToBackground(pt));
}

// The left button and the mouse's moves reach the base view (its menus and
// buttons) with or without a war; only the cell work needs one.
void CWarSakusenView::OnLButtonDown(UINT flags, CPoint pt) {
  // Without a war the press is stored as no cell, so the release that follows cannot send a
  // notice.
  m_pressCell = HasWar() ? CellAt(pt) : CWarSakusenMapPos();
  CTavoVOMenuView::OnLButtonDown(flags, pt);
}

// The second press of two quick clicks comes as a double click, which means
// nothing of its own on the map: it presses its cell as the first did, so a
// pair across a cell's edge clicks both cells.
void CWarSakusenView::OnLButtonDblClk(UINT flags, CPoint pt) {
  if (HasWar()) m_pressCell = CellAt(pt);
  CTavoVOMenuView::OnLButtonDblClk(flags, pt);
}

void CWarSakusenView::OnLButtonUp(UINT flags, CPoint pt) {
  // A press counts once: a release whose press went elsewhere (it closed a
  // window over the map) must not act on the cell an earlier click left.
  const CWarSakusenMapPos pressed = std::exchange(m_pressCell, CWarSakusenMapPos());
  if (HasWar()) {
    const CWarSakusenMapPos cell = CellAt(pt);
    // A click needs press and release on the same cell. The validity test is needed too, since two
    // positions off the map could compare equal.
    if (cell.IsValid() && cell == pressed)
      if (CTavoDoc* doc = GetTavoDoc()) doc->NotifyTask(kNoticeCell, cell.x, cell.y);
  }
  CTavoVOMenuView::OnLButtonUp(flags, pt);
}

void CWarSakusenView::OnRButtonUp(UINT flags, CPoint pt) {
  // Both questions are asked before the war test, so a press is used up even when there is no war
  // and cannot count for a later release.
  const bool pressed = TakeRightPress();
  // A right click that closed the command menu's open list was the list's.
  const bool closedMenu = TakeRightPressClosedMenu();
  if (!HasWar()) return;
  if (CTavoDoc* doc = GetTavoDoc(); doc && pressed && !closedMenu) doc->NotifyTask(kNoticeRightButton, 0, 0);
  CWnd::OnRButtonUp(flags, pt);
}

void CWarSakusenView::OnMouseMove(UINT flags, CPoint pt) {
  // Without a war the old cell is passed back in, and MoveCursorTo returns at once because nothing
  // has changed.
  MoveCursorTo(HasWar() ? CellAt(pt) : m_cursorCell);
  // A panel's tip hears the moves over its own panel only: this one, on the
  // map, has left every tool, and the tip (or one about to show) goes at
  // once, not when it has stood its full time over the map.
  MSG move{};
  move.hwnd = m_hWnd;
  move.message = WM_MOUSEMOVE;
  move.wParam = flags;
  move.lParam = MAKELPARAM(pt.x, pt.y);
  for (CGameDlg* panel : std::initializer_list<CGameDlg*>{m_attackPlan, m_defencePlan, m_command, m_trap, m_page})
    if (panel && panel->GetToolTipCtrl().m_hWnd) panel->GetToolTipCtrl().RelayEvent(&move);
  // The plates beside the cell let the pointer through to the map; any other
  // window it goes onto (a plan's radio, the command panel) takes it off.
  TRACKMOUSEEVENT track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = m_hWnd;
  ::TrackMouseEvent(&track);
  CTavoVOMenuView::OnMouseMove(flags, pt);
}

// Off the map, as off the diamond: no cursor, no plates.
void CWarSakusenView::OnMouseLeave() {
  MoveCursorTo(CWarSakusenMapPos());
  CTavoVOMenuView::OnMouseLeave();
}

void CWarSakusenView::MoveCursorTo(const CWarSakusenMapPos& cell) {
  // Moves within a cell stop here, which saves redrawing the cursor and hiding and showing the
  // plates on each mouse message.
  if (cell == m_cursorCell) return;
  // Stored even when there is no cursor object, because ResetVOs places a new cursor from it.
  m_cursorCell = cell;
  if (m_cursor) {
    BeginUpdate();
    PlaceCursor(m_cursor, cell);
    // PlaceCursor may have changed the depth, so the object has to find its new place in the
    // list's order.
    m_list.Reorder(m_cursor);
    EndUpdate();
  }
  ShowCellInfo(cell);
}

// ---------------------------------------------------------------- panels

namespace {
// Takes the member pointer by reference and leaves it null, so the panel can be made again and a
// second close does nothing. The window is destroyed before its object is deleted.
template <class T>
void DestroyPanel(T*& panel) {
  if (!panel) return;
  if (panel->m_hWnd) panel->DestroyWindow();
  delete panel;
  panel = nullptr;
}
template <class T>
void EnablePanel(T* panel, bool on) {
  if (!panel || !panel->m_hWnd) return;
  panel->Enable(on);
  panel->Invalidate(TRUE);
  // Repaints immediately, so the new state is visible even if the phase goes on working before
  // messages are handled again.
  panel->UpdateWindow();
}
}  // namespace

// Creates the panel as a child of the view, then gives it its position and size. It does not take
// the panel over: on false the caller still owns it and must delete it. It fails while the view
// has no window.
bool CWarSakusenView::MakeChildPanel(CDialog* panel, UINT idd, int x, int y, SIZE size, bool show) {
  if (!m_hWnd || !panel->Create(idd, this)) return false;
  panel->SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  if (show) {
    panel->ShowWindow(SW_SHOWNA);
    panel->Invalidate(TRUE);
    panel->UpdateWindow();
  }
  return true;
}

void CWarSakusenView::ShowAttackPlanPanel() {
  if (!m_attackPlan) {
    auto* p = new CWarSakusenAttackPlanDlg;
    if (MakeChildPanel(p, CWarSakusenAttackPlanDlg::kIDD, IsSmallMode() ? 233 : 331, 523,
                       CWarPanelDlg::FrameSize(sakusenpanel::kAttackPlanFrame, sakusenpanel::kAttackPlanSize), true))
      m_attackPlan = p;
    else
      delete p;
  }
  // Runs after the plan panel is made, because ShowCommandPanel places itself behind a plan panel
  // that exists. It also runs when the plan panel was already there or could not be made.
  ShowCommandPanel(1, nullptr);
}
void CWarSakusenView::EnableAttackPlanPanel(bool on) { EnablePanel(m_attackPlan, on); }
void CWarSakusenView::CloseAttackPlanPanel() { DestroyPanel(m_attackPlan); }

void CWarSakusenView::ShowDefencePlanPanel(CWarButai* unit) {
  if (!m_defencePlan) {
    auto* p = new CWarSakusenDefencePlanDlg;
    if (MakeChildPanel(p, CWarSakusenDefencePlanDlg::kIDD, IsSmallMode() ? 275 : 374, 523,
                       CWarPanelDlg::FrameSize(sakusenpanel::kDefencePlanFrame, sakusenpanel::kDefencePlanSize), true))
      m_defencePlan = p;
    else
      delete p;
  }
  ShowCommandPanel(0, unit);
}
void CWarSakusenView::EnableDefencePlanPanel(bool on) { EnablePanel(m_defencePlan, on); }
void CWarSakusenView::CloseDefencePlanPanel() { DestroyPanel(m_defencePlan); }

void CWarSakusenView::ShowCommandPanel(int side, CWarButai* unit) {
  // An open command panel is kept with the side and unit it was made for; to change them it must
  // be closed first.
  if (m_command || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const SIZE size = CWarPanelDlg::FrameSize(sakusenpanel::kCommandFrame, sakusenpanel::kCommandSize);
  auto* p = new CWarSakusenCommandDlg(side, unit);
  // Puts the panel in the lower right corner. In an 800 x 600 client area with the template size
  // of 208 x 112 that is (592, 488).
  if (!MakeChildPanel(p, CWarSakusenCommandDlg::kIDD, client.right - size.cx, client.bottom - size.cy, size, true)) {
    delete p;
    return;
  }
  m_command = p;
  // At 800 x 600 the plan bar reaches into the corner panel's left edge; the
  // panel made first stays on top, so every plan button shows whole.
  CDialog* plans = m_attackPlan ? static_cast<CDialog*>(m_attackPlan) : m_defencePlan;
  // Passing the plan panel as the window to follow puts the command panel directly behind it;
  // position, size and activation stay as they are.
  if (plans && plans->m_hWnd) p->SetWindowPos(plans, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
void CWarSakusenView::EnableCommandPanel(bool on) { EnablePanel(m_command, on); }
void CWarSakusenView::UpdateCommandPanel() {
  if (!m_command || !m_command->m_hWnd) return;
  m_command->Update();
  m_command->Invalidate(TRUE);
  m_command->UpdateWindow();
}
void CWarSakusenView::CloseCommandPanel() { DestroyPanel(m_command); }

// Makes the panel without showing it; ShowTrapPanel does that. A war must exist, because the staff
// unit is taken from its manager.
void CWarSakusenView::CreateTrapPanel() {
  if (m_trap || !m_hWnd || !HasWar()) return;
  // Traps are laid by the defender's staff officer.
  auto* p = new CWarSakusenTrapDlg(GetWarManager()->GetDefenderSangunButai(true));
  if (p->Create(CWarSakusenTrapDlg::kIDD, this))
    m_trap = p;
  else
    delete p;
}
void CWarSakusenView::ShowTrapPanel() {
  if (!m_trap || !m_trap->m_hWnd) return;
  m_trap->ShowWindow(SW_SHOWNA);
  m_trap->Invalidate(TRUE);
  m_trap->UpdateWindow();
}
void CWarSakusenView::HideTrapPanel() {
  // Hiding keeps the dialog object, so its selection is still there when it is shown again.
  // CloseTrapPanel is what discards it.
  if (m_trap && m_trap->m_hWnd) m_trap->ShowWindow(SW_HIDE);
}
void CWarSakusenView::UpdateTrapPanel() {
  if (!m_trap || !m_trap->m_hWnd) return;
  m_trap->Update();
  m_trap->Invalidate(TRUE);
  m_trap->UpdateWindow();
}
void CWarSakusenView::CloseTrapPanel() { DestroyPanel(m_trap); }

void CWarSakusenView::CreateCellInfoPanel() {
  if (m_cellInfo) return;
  auto* p = new CWarSakusenCellInfoDlg;
  // Made hidden at (0, 0); ShowCellInfo gives the plate its real place before showing it.
  if (MakeChildPanel(p, CWarSakusenCellInfoDlg::kIDD, 0, 0,
                     CWarPanelDlg::FrameSize(sakusenpanel::kCellFrame, sakusenpanel::kCellSize), false))
    m_cellInfo = p;
  else
    delete p;
}
void CWarSakusenView::CloseCellInfoPanel() { DestroyPanel(m_cellInfo); }

void CWarSakusenView::CreateUnitInfoPanel() {
  if (m_unitInfo) return;
  auto* p = new CWarSakusenButaiInfoDlg;
  if (MakeChildPanel(p, CWarSakusenButaiInfoDlg::kIDD, 0, 0,
                     CWarPanelDlg::FrameSize(sakusenpanel::kUnitFrame, sakusenpanel::kUnitSize), false))
    m_unitInfo = p;
  else
    delete p;
}
void CWarSakusenView::CloseUnitInfoPanel() { DestroyPanel(m_unitInfo); }

void CWarSakusenView::CreatePagePanel() {
  if (m_page || !IsSmallMode()) return;
  auto* p = new CWarSakusenPageDlg;
  if (MakeChildPanel(p, CWarSakusenPageDlg::kIDD, 200, 188,
                     CWarPanelDlg::FrameSize(sakusenpanel::kPageFrame, sakusenpanel::kPageSize), true))
    m_page = p;
  else
    delete p;
}
void CWarSakusenView::ClosePagePanel() { DestroyPanel(m_page); }

void CWarSakusenView::ShowCellInfo(const CWarSakusenMapPos& cell) {
  // Both plates must exist, even though a cell may need one or neither, so create both before
  // expecting any of them.
  if (!m_cellInfo || !m_unitInfo || !m_cellInfo->m_hWnd || !m_unitInfo->m_hWnd) return;
  // Both are hidden first, so whatever the new cell does not call for stays hidden, including when
  // the pointer leaves the map.
  m_cellInfo->ShowWindow(SW_HIDE);
  m_unitInfo->ShowWindow(SW_HIDE);
  if (!cell.IsValid() || !HasWar()) return;
  // Both plates sit beside the cell, on the side away from the diamond's
  // edge; the unit's above the cell's.
  const SIZE plate = CWarPanelDlg::FrameSize(sakusenpanel::kCellFrame, sakusenpanel::kCellSize);
  const CPoint origin = GetViewOrigin();
  const CWarSakusenMapPos p = cell.ToScreenCopy();
  // Turns the cell's background point into window coordinates, the reverse of what CellAt does for
  // the pointer.
  const int px = p.x - origin.x, py = p.y - origin.y;
  // With 128 x 32 plates, cell (12,5) puts them left at px - 144 and (5,12) right at px + 16. The
  // sum for (5,12) is 17, below 20, so its y is py + 32; for (12,10) it is 22 and y is py - 32.
  const int x = cell.y < cell.x ? px - plate.cx - 16 : px + 16;
  const int y = cell.x + cell.y < 20 ? py + plate.cy : py - plate.cy;
  const CWarMapCell* mapCell = GetWarYasenMap()->GetCell(cell.x, cell.y);
  bool cellShown = false;
  // The cell's plate is for objectives; other cells show at most the unit's plate.
  if (mapCell->GetObjectiveIndex() != -1) {
    m_cellInfo->SetCell(mapCell);
    m_cellInfo->Update();
    m_cellInfo->SetWindowPos(nullptr, x, y, plate.cx, plate.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_cellInfo->ShowWindow(SW_SHOWNA);
    cellShown = true;
  }
  CWarButai* unit = GetWarManager()->GetButaiAt(cell.x, cell.y);
  CWarButai* sel = Selected();
  // A unit of the other side gets no plate, matching BuildUnits, which does not draw it either.
  // With nothing selected no unit is shown.
  if (unit && unit->HasBushou() && sel && IsSameSideKind(unit->GetArmyKind(), sel->GetArmyKind())) {
    m_unitInfo->SetButai(unit);
    m_unitInfo->Update();
    const SIZE own = CWarPanelDlg::FrameSize(sakusenpanel::kUnitFrame, sakusenpanel::kUnitSize);
    // Moves up by one plate height if the cell's plate is showing, and otherwise takes that
    // plate's place. For cell (5,12) that means py beside an objective's plate and py + 32 alone.
    m_unitInfo->SetWindowPos(nullptr, x, cellShown ? y - plate.cy : y, own.cx, own.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    m_unitInfo->ShowWindow(SW_SHOWNA);
  }
}

// ---------------------------------------------------------------- menus

namespace {
CVOMenu* MakeCommandMenu() { return new CWarSakusenMenuVOMenu; }
CVOMenu* MakeInfoMenu() { return new CWarSakusenInfoVOMenu; }
CVOMenu* MakeBattlePage() { return new CWarSakusenZentaiInfoVOMenu; }
CVOMenu* MakeArmyPage() { return new CWarSakusenJigunInfoVOMenu; }
CVOMenu* MakeUnitPage() { return new CWarSakusenButaiInfoVOMenu; }
// Menu handling is off while the menu closes and is deleted, and the pointer is already null when
// it comes back on, so nothing can reach the deleted menu through it.
void CloseMenu(CTavoVOMenuView* view, CVOMenu*& menu) {
  if (!menu) return;
  view->DisableMenus();
  menu->Close();
  delete menu;
  menu = nullptr;
  view->EnableMenus();
}
}  // namespace

void CWarSakusenView::OpenMenu(CVOMenu*& menu, CVOMenu* (*make)()) {
  // An existing menu object is used again; make is called for a null pointer alone. Opening is
  // therefore also the way to refresh a menu.
  if (!menu) menu = make();
  SuspendMenus();
  menu->Close();  // a menu opens once: its old items go first
  menu->Open();
  EnableMenus();
}

void CWarSakusenView::OpenCommandMenu() { OpenMenu(m_commandMenu, &MakeCommandMenu); }
void CWarSakusenView::CloseCommandMenu() { CloseMenu(this, m_commandMenu); }
void CWarSakusenView::OpenInfoMenu() { OpenMenu(m_infoMenu, &MakeInfoMenu); }
void CWarSakusenView::CloseInfoMenu() { CloseMenu(this, m_infoMenu); }
void CWarSakusenView::CloseInfoPages() {
  for (CVOMenu*& page : m_pages) CloseMenu(this, page);
}

void CWarSakusenView::SwitchInfoPage() {
  // The old page goes first, so at most one page is open afterwards. Without a war none is.
  CloseInfoPages();
  if (!HasWar()) return;
  CWarManager* war = GetWarManager();
  // The battle flag wins over the army flag if both are set, and the unit page is what remains
  // when neither is.
  if (war->TestFlag(kWarInfoPageBattle))
    OpenMenu(m_pages[0], &MakeBattlePage);
  else if (war->TestFlag(kWarInfoPageArmy))
    OpenMenu(m_pages[1], &MakeArmyPage);
  else
    OpenMenu(m_pages[2], &MakeUnitPage);
}

int CWarSakusenView::ReplaceVOs(int type, int object, int) {
  if (!HasWar() || !m_commandMenu) return 0;
  // The items to renew belong to the menus: the command menu must exist, and with it the
  // information menu or one of the pages. Otherwise 0 is returned, the same answer as when no item
  // matched.
  if (!m_infoMenu && !m_pages[0] && !m_pages[1] && !m_pages[2]) return 0;
  BeginUpdate();
  const bool any = RenewBoundItems(m_list, type, object);
  EndUpdate();
  return any ? 1 : 0;
}

// ---------------------------------------------------------------- install

namespace {
// Connects the phase code to this view through the COperationsScreen interface, so the phases need
// not name the view class.
class CGameOperationsScreen final : public COperationsScreen {
 public:
  CGameOperationsScreen() { RegisterSakusenPanelTemplates(); }
  // Null while no operations view is shown, so a caller has to test it.
  CWarSakusenViewSeam* Current() override { return g_shownView; }
  bool Show() override { return SwitchToWarScreen(RUNTIME_CLASS(CWarSakusenView)); }
  CTask* MakePlayerPhase(CTask* parent, int side, int confirm) override {
    return MakeSakusenPlayerPhase(parent, side, confirm);
  }
};
}  // namespace

COperationsScreen& GameOperationsScreen() {
  // Built on the first call, which is also when the panel templates are registered, once for the
  // whole run. Panels made before that call would not find their templates registered from here.
  static CGameOperationsScreen screen;
  return screen;
}
