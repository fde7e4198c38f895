#pragma once
// CWarYasenView: the screen of a field battle. It shows the battlefield
// picture with the 20 x 20 field map projected on it, every unit as an
// animated sprite with its marks, the map objects (cell sets of the selected
// unit, fog, structures, fire, traps, flags, weather, veil), the one-shot
// effects the commands play, and turns mouse clicks into notices for the
// running field task. It decides nothing: the field tasks change the war and
// then ask for a redraw through UpdateView.
//
// The view is never scaled: at 800x600 it is a smaller window onto the same
// picture. Map points are background pixels; a window point becomes a map
// point by adding the scroll offset.
//
// Notices to the running task (CTavoDoc::NotifyTask (code, a, b)):
//   kNoticeCell (0), a = cell x, b = cell y: the left button was released on
//     the cell on which it was pressed;
//   kNoticeRightButton (1): the right button was released anywhere;
//   kNoticePanelButton (2): the select or the delegate panel's button;
//   kNoticeAnimationEnded (32773): animations ended in an idle step.
// The status menu's buttons send their command id through SendTaskParam.
//
// The field tasks reach the view through the war's field screen
// (GameFieldScreen() below, war/field/FieldScreen.h) and
// war/field/FieldCommandView.h, so that tavo_war never links this library:
// every operation a task calls is a CFieldView virtual.
#include <functional>

#include "app/TavoView.h"
#include "war/WarMapPos.h"
#include "war/field/FieldView.h"

class CWarButai;
class CWarButaiList;
class CWarManager;
class CWarMapNodeList;
class CVOMenu;
class CFieldScreen;

// A modeless panel of the field view (unit, city and terrain information,
// the select and delegate buttons). The panels' own windows come with the
// field panels; the view only creates, places, shows and hides them.
class CWarYasenPanel {
 public:
  virtual ~CWarYasenPanel() = default;
  // Creates the window with the view as its parent; false on failure.
  virtual bool Create(CWnd* parent) = 0;
  virtual void Destroy() = 0;
  virtual void Show(bool show) = 0;
  virtual bool IsShown() const = 0;
  // Moves the window; the size is the panel's frame picture.
  virtual void MoveTo(int x, int y) = 0;
  virtual SIZE GetFrameSize() const = 0;
  // Fills a hover panel for a cell (city and terrain panels) or for the
  // unit standing there (unit panel).
  virtual void FillCell(int x, int y) { (void)x, (void)y; }
  virtual void FillButai(CWarButai* unit) { (void)unit; }
};

class CWarYasenView : public CTavoVOMenuView, public CFieldView {
  DECLARE_DYNCREATE(CWarYasenView)
 public:
  // ---- notices ----
  static constexpr int kNoticeCell = 0;
  static constexpr int kNoticeRightButton = 1;
  static constexpr int kNoticePanelButton = 2;
  static constexpr int kNoticeAnimationEnded = 32773;

  // ---- object flags ----
  static constexpr DWORD kFlagUnit = 0x80000004;
  static constexpr DWORD kFlagUnitMarks = 0x80001000;
  static constexpr DWORD kFlagSelected = 0x80000100;
  static constexpr DWORD kFlagCursorTile = 0x1;
  static constexpr DWORD kFlagCursorArrow = 0x4000;
  static constexpr DWORD kFlagStructure = 0x80000002;
  static constexpr DWORD kFlagFog = 0x80000008;
  static constexpr DWORD kFlagTerritory = 0x80000010;
  static constexpr DWORD kFlagMoveMarks = 0x80000020;
  static constexpr DWORD kFlagTargetMarks = 0x80000040;
  static constexpr DWORD kFlagOrderPath = 0x80000080;
  static constexpr DWORD kFlagOrderTarget = 0x80000200;
  static constexpr DWORD kFlagTrap = 0x80000400;
  static constexpr DWORD kFlagFire = 0x80000800;
  static constexpr DWORD kFlagReach = 0x80020000;
  static constexpr DWORD kFlagObjective = 0x80040000;
  static constexpr DWORD kFlagWeather = 0x80080000;
  static constexpr DWORD kFlagVeil = 0x100000;
  static constexpr DWORD kFlagAllyMarks = 0x2000;
  static constexpr DWORD kFlagEffect = 0x80010000;
  static constexpr DWORD kFlagStatusMenu = 0x200000;
  static constexpr DWORD kFlagCommanderMenu = 0x400000;

  // The document's key of the view's background.
  static constexpr int kBackgroundKey = 0xE900;

  // Panels (by the template they are made from).
  enum PanelKind { kPanelButai = 0, kPanelCity, kPanelTerrain, kPanelSelect, kPanelDelegate, kPanelCount };
  // Templates of the panels, by kind.
  static constexpr int kPanelTemplates[kPanelCount] = {213, 214, 215, 204, 204};
  // The panels and the status and commanders' menus come from the field
  // screen the view is shown on (WarServices().fieldScreen).

  CWarYasenView();
  ~CWarYasenView() override;

  // The depth of a cell's object: (x + y) * 30 + layer.
  static constexpr int CellDepth(int x, int y, int layer) { return (x + y) * 30 + layer; }
  // The depth of a unit's tags (acted, held, in ambush, its status): above
  // every unit, flag and ground mark of the map, so that the units in front
  // do not hide them, and under every soldier count.
  static constexpr int kTagBase = 30 * 2 * (kWarMapSize - 1) + 30;
  static constexpr int TagDepth(int x, int y) { return kTagBase + x + y; }
  // The depth of a unit's soldier figures: above every unit, flag, mark and
  // tag of the map (a unit one row nearer would otherwise cover the figures
  // of the unit behind it, a tag beside them those of its neighbour), still
  // in the cells' order among themselves, and under the weather and the veil.
  static constexpr int kFigureBase = kTagBase + 2 * kWarMapSize;
  static constexpr int FigureDepth(int x, int y) { return kFigureBase + CellDepth(x, y, 28); }
  // The acting unit's marker and its name: over every unit and tag, under
  // every soldier count. In the far rows, which lie closest, each reaches
  // onto the count of a unit beside, behind or in front.
  static constexpr int kNameDepth = kFigureBase - 2;
  // A struck unit's loss or gain: over the names too. A long name reaches
  // past its unit's room onto the figure of a neighbour, and the next
  // unit's turn puts its name up while the last blow's loss still stands.
  static constexpr int kPopupDepth = kFigureBase - 1;
  // The marker points at its own count from the right, where no other
  // unit's count or tags are written.
  static constexpr int kMarkerDepth = kNameDepth;
  // A soldier count's digits are written from this far above the cell's
  // centre, its last digit ending this far right of it; tags and pop-up
  // figures line up with it.
  static constexpr int kCountTop = -4, kCountRight = 23;
  // ((y + 1) << 16) | (x + 1).
  static int CellKey(int x, int y) { return ((y + 1) & 0xFFFF) << 16 | ((x + 1) & 0xFFFF); }
  // 0 up to x + y = 13, 1 up to 25, 2 beyond.
  static int CellBand(int x, int y) { return x + y <= 13 ? 0 : x + y <= 25 ? 1 : 2; }
  // Colour column 0-7 by side, role and army kind.
  static int GetButaiColumn(const CWarButai* unit);
  // Sprite kind 0-9 (troop kind, or 8 / 9 on water without / with a ship).
  static int GetSpriteKind(const CWarButai* unit);
  // Motion sets: 0 stand, 1 strike, 2 hit, 3 shoot; -1 when the kind has none.
  static int GetMotionPicture(int spriteKind, int motion);
  static int GetSpritePalette(int spriteKind, int column);
  // Ticks a strike holds its last frame.
  static int StrikeHold(int spriteKind);

  // ---- coordinates ----
  // The cell under a map point; off the map (-1, -1) for points away from
  // the diamond.
  static CWarMapPos PixelToCell(POINT mapPoint);
  static POINT CellToPixel(int x, int y);  // a grid point (cell corner)
  static POINT GetCenter(int x, int y);    // a cell's centre
  // Top-left of a picture standing on a cell: centred on one of `columns`
  // phase columns, its top `lift` pixels above the cell's centre.
  static POINT GetPicturePos(int x, int y, int picture, int lift, int columns);
  static POINT GetCenteredPicturePos(int x, int y, int picture);

  // ---- CFieldView: what the field tasks call ----
  int UpdateView(int flags, const CWarMapNodeList* cells, CWarButai* unit) override;
  void ScrollToButai(CWarButai* unit) override;
  // Where the commanders' board at the bottom stands, in client
  // coordinates (empty while it is closed).
  CRect GetCommanderBoardRect();
  void RefreshButai(CWarButai* unit) override;
  void RemoveButai(CWarButai* unit) override;
  void RecomputeSightAround(CWarButai* unit) override;
  void ShowButaiName(CWarButai* unit) override;
  void ShowVeil() override;
  void HideVeil() override;
  void PlayMove(CWarButai* unit, int x, int y) override;
  void PlayStrike(CWarButai* attacker, CWarButai* defender) override;
  void PlayGroupStrike(const CWarButaiList& attackers, CWarButai* attacker, CWarButai* defender) override;
  void PlayMoveMark(int x, int y) override;
  void ShowDamage(CWarButai* unit, int value) override;
  void PlayCastEffect(CWarButai* unit) override;
  void PlayStratagemEffect(CWarButai* unit) override;
  void PlayRecoverEffect(CWarButai* unit) override;
  void PlayFireEffect(int x, int y, CWarButai* unit) override;
  void PlayWaterEffect(int x, int y, CWarButai* unit) override;
  void PlayRevealEffect(CWarButai* unit) override;
  void AddCellEffect(int firstPicture, int count, int x, int y, int lift, int depthAdd, int interval,
                     bool blend) override;
  bool IsAnimationDone() override;
  bool IsButaiAnimationDone() override;
  // The player's turn and the commands' marks and switches.
  void RefreshMoveMarks(CWarButai* unit) override;
  void RefreshTargetMarks(CWarButai* unit) override;
  void RefreshReachTiles(CWarButai* unit) override;
  void RefreshOrderPath(CWarButai* unit, int mode) override;
  void RefreshAllyMarks() override;
  void PreviewOrder(int x, int y) override;
  void SetHoverInfo(bool on) override { m_hoverInfo = on ? 1 : 0; }
  void SetMoveInProgress(bool on) override;
  void SetAllyMarks(bool on) override { m_allyMarks = on ? 1 : 0; }
  void SetOrderPreview(bool on) override { m_orderPreview = on ? 1 : 0; }
  bool IsOrderPreview() const override { return m_orderPreview != 0; }
  void ShowSelectPanel(bool show) override;
  void ShowDelegatePanel(bool show) override;
  void HideHoverPanels() override;
  void OpenPanels() override;
  void ClosePanels() override;
  void ShowDarkVeil() override;
  void PlayCharge(const CWarButaiList& units, CWarButai* charger, CWarButai* target) override;
  void PlayArrows(CWarButai* shooter, CWarButai* target) override;
  void PlayFireArrows(CWarButai* shooter, CWarButai* target) override;
  int ShowBattleName() override;
  bool IsBattleNameDone() override;
  void RemoveBattleName() override;
  void AddScreenEffect(const int* pictures, int count, int repeat, int interval, bool blend) override;

  // ---- the view's own ----
  int ResetVOs() override;
  void AddButai(CWarButai* unit);
  // The unit's marks (the acting unit's marker, its tags, its soldier
  // count) on a cell: its own, or the one it steps onto.
  void AddButaiMarks(CWarButai* unit, CWarMapPos cell);
  void RefreshAllButai();
  // The soldiers of the unit's officer in digits on a cell.
  void AddSoldierCount(CWarButai* unit, CWarMapPos cell);
  void BeginAnimation();
  void RefreshFogCells(const CWarMapNodeList* cells);
  void RefreshStructureCells(const CWarMapNodeList* cells);
  void RefreshAllStructures();
  void RefreshAllFire();
  void RefreshTrapCells(const CWarMapNodeList* cells);
  void RefreshWeather();
  // Tints every cell of the ground of the player's force (ResetVOs only).
  void AddTerritoryTints();
  void RefreshObjectiveFlags();
  void RefreshVeil();
  void AddCursorTile(int x, int y);
  void PlayStratagemEffectList(const CWarButaiList& units);
  void PlayRecoverEffectList(const CWarButaiList& units);

  // Panels: each created once; destroy forgets it.
  void CreatePanel(int kind);
  void DestroyPanel(int kind);
  CWarYasenPanel* GetPanel(int kind) const { return kind >= 0 && kind < kPanelCount ? m_panels[kind] : nullptr; }
  void HidePanel(int kind);
  void OpenStatusMenu();
  void OpenCommanderMenu();
  void CloseStatusMenu();
  void CloseCommanderMenu();
  void ClearAll();
  bool LoadBackground();

  // The mouse, as the window's messages reach it (window points).
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;
  // A window that takes the input from the map (a speech, a question, a
  // palette) takes the focus: the hover panels go with it.
  void OnKillFocus(CWnd* next) override;
  // The input comes back to the map: the cursor goes to the cell the mouse
  // is on now (it moved over the window that held the input).
  void OnSetFocus(CWnd* old) override;
  // The status plate's open list closes (a unit's turn begins).
  void CloseMenuList() override;
  void OnSwitchView(int active) override;
  void OnDestroy() override;
  int OnIdle() override;
  int ReplaceVOs(int type, int object, int extra) override;
  void OnScrolled(int dx, int dy) override;

  CWarMapPos GetHoverCell() const { return m_hover; }

  // Plain switches, written by the field tasks.
  int m_hoverInfo = 0;
  int m_busy = 0;
  int m_moveInProgress = 0;
  int m_veil = 0;
  int m_allyMarks = 0;
  int m_orderPreview = 0;
  int m_veilKind = 0;

  // A one-shot effect of listed pictures on a cell; false when none was added.
  bool AddEffectPictures(const int* ids, int count, int x, int y, int lift, int depthAdd, int interval, bool blend);
  // The glyphs of a campaign battle's name (-1 ends them), null outside 0-19.
  static const int* BattleGlyphs(int battle);
  static int BattleGlyphWidth(int glyph);

 private:
  void UpdateHoverPanels(POINT mouse);
  // The cursor on the cell under the mouse, where the mouse moved while the
  // view was busy or another window held the input.
  void FollowMouse();
  // The busy flag goes; the cursor catches up with the mouse.
  void EndBusy();
  // Whether a rectangle of the window lies inside it and clear of its menus.
  bool IsClearOfMenus(const CRect& r);
  // The pointer at a window point: the hover cell, the cursor and the hover
  // panels follow it (`moved`: the map moved under it, so even the same
  // cell is placed again).
  void HoverAt(CPoint pt, bool moved);
  // The map cell under a window point; none off the map or on a menu.
  CWarMapPos CellUnder(CPoint pt);
  class CWarYasenUnitAnimationVO* AddUnitMotion(CWarButai* unit, int motion, int mode, int count, CWarMapPos target,
                                                int interval, int layer, bool blend);
  void PlayShot(CWarButai* shooter, CWarButai* target, bool burning);
  static void CollectAround(CWarButai* unit, CWarMapNodeList& cells);
  void ClearMenuFlag();
  void RemoveByFlags(DWORD flags);
  void RemoveByKey(int first, int second);
  void AddMapObjects();
  bool HasWar() const;

  CAnimationVO* m_arrow = nullptr;
  CWarMapPos m_hover;
  CWarMapPos m_pressed;
  CWarYasenPanel* m_panels[kPanelCount] = {};
  CVOMenu* m_statusMenu = nullptr;
  CVOMenu* m_commanderMenu = nullptr;
};

// The field screen as the game shows it: the switch to this view, the view
// while it is current, and the player's unit turns. Asked for the first
// time, it gives the view its menus and panels.
CFieldScreen& GameFieldScreen();
