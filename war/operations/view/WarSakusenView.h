#pragma once
// CWarSakusenView: the screen of the operations phase. The 20 x 20 field map
// is drawn as an isometric diamond over the battlefield picture, with the
// objectives, the units of the selected unit's side, the traps, the cursor
// cell, the plan's arrows and name. Every change on it is a Refresh asked by
// an operations task; the view itself only moves its cursor and turns mouse
// clicks into notices for the running task:
//   (0, x, y) the left button was released on the cell it was pressed on;
//   (1, 0, 0) the right button was released.
// The projection is the same in both screen modes: at 800 x 600 the view is
// a smaller window onto the same picture.
#include <cstdint>

#include "app/TavoView.h"
#include "war/operations/SakusenMapPos.h"
#include "war/operations/SakusenProcess.h"

class CSprite;

class CWarSakusenView : public CTavoVOMenuView, public CWarSakusenViewSeam {
  DECLARE_DYNCREATE(CWarSakusenView)
 public:
  // Layers: every object carries its layer's bit in its flags.
  static constexpr DWORD kLayerField = 0x1, kLayerUpperFrame = 0x2, kLayerLowerFrame = 0x4, kLayerDecor = 0x8,
                         kLayerTrapShade = 0x10, kLayerAttackArrows = 0x20, kLayerObjectives = 0x40,
                         kLayerBarred = 0x80, kLayerCursor = 0x100, kLayerTraps = 0x200, kLayerSelected = 0x400,
                         kLayerUnits = 0x800, kLayerSpotlight = 0x1000, kLayerPlanName = 0x2000,
                         kLayerExpectedArrows = 0x4000, kLayerCellAnimation = 0x8000;
  static constexpr int kBackgroundKey = 0xE900;
  static constexpr int kNoticeCell = 0, kNoticeRightButton = 1;

  CWarSakusenView();
  ~CWarSakusenView() override;

  // ---- the screen ----
  int ResetVOs() override;
  int Refresh(std::uint32_t flags) override;
  virtual bool LoadBackground();
  // Closes the panels and menus and empties the object list.
  virtual void CloseAll();
  void OnSwitchView(int active) override;
  bool AddCellAnimation(const int* pictures, int count, int x, int y, int interval, bool blend) override;
  bool IsCellAnimationDone() override;

  // ---- mouse ----
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnDestroy() override;

  const CWarSakusenMapPos& GetCursorCell() const { return m_cursorCell; }
  int GetCursorDepth() const;
  // How many objects of the layer the view holds.
  int CountLayer(DWORD layer);
  // The arrows' picture and place for an arrow type and camp quarter; false
  // for a type that has none.
  static bool GetArrow(int type, int quarter, int& picture, POINT& position);
  // The message of a plan's name, 0 for none.
  static int GetPlanNameMessage(int plan);

  // The view when it is the frame's current view.
  static CWarSakusenView* GetShown();

 private:
  bool HasWar() const;
  bool IsSmallMode() const;
  CWarSakusenMapPos CellAt(CPoint pt) const;
  void RemoveLayer(DWORD layer);
  CVisualObject* AddPicture(int picture, int x, int y, int depth, DWORD layer, bool shaded = false);
  void AddShadedCell(int x, int y, int depth, DWORD layer);
  void BuildLayer(DWORD layer, int variant = 0);
  void BuildPlanName();
  void BuildObjectives();
  void BuildSpotlight();
  void BuildArrows(bool attacker);
  void BuildUnits();
  void BuildSelected();
  void BuildBarred();
  void BuildTrapShade(bool removal);
  void BuildTraps();

  CAnimationVO* m_cursor = nullptr;
  CWarSakusenMapPos m_cursorCell;
  CWarSakusenMapPos m_pressCell;
};

// Points the operations tasks at the view (the frame makes it on first use).
void InstallOperationsView();
bool IsOperationsViewInstalled();
