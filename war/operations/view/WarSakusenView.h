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
#include "war/operations/SakusenPanelSeam.h"
#include "war/operations/SakusenProcess.h"

class CDialog;
class CSprite;
class CVOMenu;
class CWarSakusenAttackPlanDlg;
class CWarSakusenDefencePlanDlg;
class CWarSakusenCommandDlg;
class CWarSakusenTrapDlg;
class CWarSakusenCellInfoDlg;
class CWarSakusenButaiInfoDlg;
class CWarSakusenPageDlg;

class CWarSakusenView : public CTavoVOMenuView, public CWarSakusenViewSeam, public CWarSakusenPanelSeam {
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
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnMouseLeave() override;
  void OnDestroy() override;

  int ReplaceVOs(int type, int key, int id) override;

  // ---- panels (created by the players' phases) ----
  void ShowAttackPlanPanel() override;
  void EnableAttackPlanPanel(bool on) override;
  void CloseAttackPlanPanel() override;
  void ShowDefencePlanPanel(CWarButai* unit) override;
  void EnableDefencePlanPanel(bool on) override;
  void CloseDefencePlanPanel() override;
  // side 1 the attacker, 0 the defender.
  void ShowCommandPanel(int side, CWarButai* unit);
  void EnableCommandPanel(bool on) override;
  void UpdateCommandPanel() override;
  void CloseCommandPanel() override;
  void CreateTrapPanel() override;
  void ShowTrapPanel() override;
  void HideTrapPanel() override;
  void UpdateTrapPanel() override;
  void CloseTrapPanel() override;
  void CreateCellInfoPanel() override;
  void CloseCellInfoPanel() override;
  void CreateUnitInfoPanel() override;
  void CloseUnitInfoPanel() override;
  void CreatePagePanel() override;
  void ClosePagePanel() override;
  // Shows the information plates of the cell under the mouse.
  void ShowCellInfo(const CWarSakusenMapPos& cell);

  CWarSakusenAttackPlanDlg* GetAttackPlanPanel() const { return m_attackPlan; }
  CWarSakusenDefencePlanDlg* GetDefencePlanPanel() const { return m_defencePlan; }
  CWarSakusenCommandDlg* GetCommandPanel() const { return m_command; }
  CWarSakusenTrapDlg* GetTrapPanel() const { return m_trap; }
  CWarSakusenCellInfoDlg* GetCellInfoPanel() const { return m_cellInfo; }
  CWarSakusenButaiInfoDlg* GetButaiInfoPanel() const { return m_unitInfo; }
  CWarSakusenPageDlg* GetPagePanel() const { return m_page; }

  // ---- menus ----
  void OpenCommandMenu();
  void CloseCommandMenu();
  void OpenInfoMenu();
  void CloseInfoMenu();
  // Closes the three pages and opens the one the war's page flags name.
  void SwitchInfoPage();
  void CloseInfoPages();
  CVOMenu* GetCommandMenu() const { return m_commandMenu; }
  CVOMenu* GetInfoMenu() const { return m_infoMenu; }
  // The page open at 800 x 600 (0 the whole battle, 1 the own army, 2 the
  // unit), or null.
  CVOMenu* GetInfoPage(int page) const { return page >= 0 && page < 3 ? m_pages[page] : nullptr; }

  const CWarSakusenMapPos& GetCursorCell() const { return m_cursorCell; }
  int GetCursorDepth() const;
  // How many objects of the layer the view holds.
  int CountLayer(DWORD layer);
  // The arrows' picture and place for an arrow type and camp quarter; false
  // for a type that has none.
  static bool GetArrow(int type, int quarter, int& picture, POINT& position);
  // The message of a plan's name, 0 for none.
  static int GetPlanNameMessage(int plan);

 private:
  bool HasWar() const;
  bool IsSmallMode() const;
  CWarSakusenMapPos CellAt(CPoint pt) const;
  // The cursor and the plates to the cell under the pointer ((-1, -1): off the map).
  void MoveCursorTo(const CWarSakusenMapPos& cell);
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

  // A modeless child of the view, placed and sized, drawn at once.
  bool MakeChildPanel(CDialog* panel, UINT idd, int x, int y, SIZE size, bool show);
  void OpenMenu(CVOMenu*& menu, CVOMenu* (*make)());

  CWarSakusenAttackPlanDlg* m_attackPlan = nullptr;
  CWarSakusenDefencePlanDlg* m_defencePlan = nullptr;
  CWarSakusenCommandDlg* m_command = nullptr;
  CWarSakusenTrapDlg* m_trap = nullptr;
  CWarSakusenCellInfoDlg* m_cellInfo = nullptr;
  CWarSakusenButaiInfoDlg* m_unitInfo = nullptr;
  CWarSakusenPageDlg* m_page = nullptr;
  CVOMenu* m_commandMenu = nullptr;
  CVOMenu* m_infoMenu = nullptr;
  CVOMenu* m_pages[3] = {nullptr, nullptr, nullptr};

  CAnimationVO* m_cursor = nullptr;
  CWarSakusenMapPos m_cursorCell;
  CWarSakusenMapPos m_pressCell;
};

// The operations screen the war reaches where the game shows its windows
// (the frame makes the view on first use); its panels' templates are
// registered when it is first asked for.
class COperationsScreen;
COperationsScreen& GameOperationsScreen();
