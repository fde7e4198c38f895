#pragma once
// CMainMapView: the screen of the monthly game. It shows one city as a town
// of buildings, people, birds, the owner's banners and a name title, with
// the acting officer's command panels laid over it. Panel clicks become
// command ids for the running task; a right click asks to end the turn.
#include "app/TavoView.h"
#include "app/VOMenu.h"
#include "mainmap/MainMapLayout.h"

class CBushou;
class CToshi;
class CKunshu;

// The panels and town pictures the view places, reached as
// MainMapServices().parts. The town pictures are the city's layers.
class CMainMapParts {
 public:
  virtual ~CMainMapParts() = default;
  // status: 0 ruler .. 4 free officer.
  virtual CVOMenu* MakeCommandPanel(int status, CBushou* officer, CToshi* city) = 0;
  virtual CVOMenu* MakeFunctionPanel(int status, CBushou* officer, CToshi* city, int page) = 0;
  virtual CVOMenu* MakeLookMenu() = 0;
  // One town picture (layer 0 fields .. 11 panorama, see BuildTown) for the
  // city, or null.
  virtual CVisualObject* MakeTownPicture(int layer, int arg, CToshi* city, CBushou* officer) = 0;
  // The panel's city changed.
  virtual void SetPanelCity(CVOMenu* panel, CToshi* city) = 0;
  // The panel speaks for another officer.
  virtual void SetPanelOfficer(CVOMenu* panel, CBushou* officer) = 0;
};
// A run without windows: plain panels of the commands' ids over the same
// town pictures. A plain panel shows no city, so a change of city leaves it
// as it is.
CMainMapParts& PlainMainMapParts();
// The city's town picture of a layer, drawn.
CVisualObject* MakeTownLayerPicture(int layer, int arg, CToshi* city, CBushou* officer);

class CMainMapView : public CTavoVOMenuView {
  DECLARE_DYNCREATE(CMainMapView)
 public:
  static constexpr DWORD kRefreshDelayMs = 400;
  static constexpr DWORD kRightClickDelayMs = 100;
  // A one-shot timer that wakes the idle loop when a delayed step is due:
  // a still game otherwise sleeps until the next input.
  static constexpr UINT_PTR kWakeTimer = 0x7A1;
  // Object flags of the town.
  static constexpr DWORD kWalkerFlag = 0x400;
  static constexpr DWORD kFarmerFlag = 2;
  static constexpr DWORD kShopFlag = 4;
  static constexpr DWORD kPoliceFlag = 8;
  static constexpr DWORD kTrainerFlag = 16;
  static constexpr DWORD kFamilyFlag = 32;
  static constexpr DWORD kPeddlerFlag = 64;
  static constexpr DWORD kFishermanFlag = 128;
  static constexpr DWORD kBannerFlags = 0x80000100;

  CMainMapView();
  ~CMainMapView() override;

  // ---- window base ----
  CMainMapView* AsMainMapView() override { return this; }
  int ResetVOs() override;
  int ReplaceVOs(int type, int object, int extra) override;
  const char* GetBackgroundFileName() override { return nullptr; }
  int OnIdle() override;
  void OnSwitchView(int active) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  // Sets the wake timer to the next delayed step, or stops it.
  void ArmWakeTimer();
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnRButtonDblClk(UINT flags, CPoint pt) override;
  void OnRButtonUp(UINT flags, CPoint pt) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;

  bool IsPrepared() const { return m_prepared != 0; }
  void SetPrepared() { m_prepared = 1; }
  void CreateBackground();
  void ClearTown();

  // ---- for the player's turn ----
  void StartPlayerTurn(CBushou* officer);
  void CloseCommandPanel(int alsoLook);
  void ShowCityInfo();
  void StepCity(bool forward);
  // After the editors' lists close: everything the map shows, drawn again.
  void RefreshAfterEdit();
  // The city shown and the date of the function panel, drawn again (each
  // month, after the calendar moved and after its last step).
  void RefreshCityAndDate();
  static void SetStartWithoutInput(int flag);

  // ---- panels ----
  void ShowCommandPanel(CBushou* officer, int immediate);
  void ReopenCommandPanel(int always, int immediate);
  void ShowFunctionPanel(int page, CBushou* officer);
  int CloseFunctionPanel();
  void RefreshFunctionPanel(CBushou* officer, int flip);
  void ShowLookMenu();
  void CloseLookMenu();
  void SetCommandPanelCity(CToshi* city);
  // Makes a city the focus, the command panel naming it at once.
  void FocusCity(CToshi* city);

  CBushou* GetPlayerBushou();
  CToshi* GetShownToshi();

  // ---- the town ----
  void BuildTown(bool withPeople);
  bool AddTownPerson(int kind);
  void UpdateTownActivity();
  void RebuildTown(CToshi* city, bool withTitle);
  void RefreshCityObjects(CToshi* city);

  // The map made active again shows only its function panel: a screen that
  // took its place hands back the rest. A command panel comes back only for
  // an officer who still commands (active and a player's).
  using Layout = MainMapLayout;
  Layout GetLayout() const;
  void RestoreLayout(const Layout& layout);
  // The main map when it is the active document's screen, else null.
  static CMainMapView* Shown();

  // State, for tests and the panels.
  CVOMenu* GetCommandPanel() const { return m_commandPanel; }
  CVOMenu* GetFunctionPanel() const { return m_functionPanel; }
  CVOMenu* GetLookMenu() const { return m_lookMenu; }
  int ArePanelsHidden() const { return m_panelsHidden; }
  int IsInputEnabled() const { return m_inputEnabled; }
  int GetRebuildCount() const { return m_rebuilds; }
  CToshi* GetBuiltToshi() const { return m_builtCity; }
  int CountFlagged(DWORD mask, int mode);
  // The banner picture of a force (739 for none or an unknown colour).
  static int BannerImageId(CKunshu* owner);

 private:
  // Keeps the bar menu the player has open through a refresh he did not
  // ask for (a change notice, the delayed town rebuild, the reset after a
  // change of size): the panels are made anew under his pointer, and the
  // menu opens again on its new button, so that his next click still finds
  // its entries. For as long as it lives the view's drawing is held.
  class CMenuKeeper {
   public:
    explicit CMenuKeeper(CMainMapView& view);
    ~CMenuKeeper();
    CMenuKeeper(const CMenuKeeper&) = delete;
    CMenuKeeper& operator=(const CMenuKeeper&) = delete;

   private:
    CMainMapView& m_view;
    CVOMenu* CMainMapView::*m_panel = nullptr;  // the view's member that holds the menu's panel
    int m_button = 0;
    bool m_byMove = false;
  };

  void ToggleLook();
  void RemoveFlagged(DWORD mask, int mode);
  void UpdateBanners(CToshi* city);
  // Takes the walkers out of the list; puts them back with PutBackWalkers.
  void TakeOutWalkers(CObList& walkers);
  void PutBackWalkers(CObList& walkers);

  int m_prepared = 0;
  int m_inputEnabled = 1;
  CVOMenu* m_commandPanel = nullptr;
  CVOMenu* m_functionPanel = nullptr;
  CVOMenu* m_lookMenu = nullptr;
  CBushou* m_commandOfficer = nullptr;
  CBushou* m_functionOfficer = nullptr;
  int m_functionPage = 0;
  CVisualObject* m_pressedPerson = nullptr;
  int m_savedPage = 0;
  int m_refreshRequests = 0;
  DWORD m_refreshTime = 0;
  int m_rightClicks = 0;
  DWORD m_rightClickTime = 0;
  int m_panelsHidden = 0;
  int m_rebuilds = 0;
  CToshi* m_builtCity = nullptr;
};

// The player command ids a panel item sends to the running task.
bool IsPanelCommandForView(int id);
// Hands a panel's command to the view: the city steps at once; the look
// switch, the markers and the look button only once the click has been
// handled, since they rebuild or close the very panel whose button it was.
void DeliverPanelCommandToView(CView* view, int id);

// The command phase's display over the main map (the game's document, its
// music and its message window).
class CTurnDisplay;
CTurnDisplay& GameTurnDisplay();

// The month's view: the main map made the active view (true without a frame,
// as in a run without a window), and its city and date drawn again.
bool ShowMainMapView();
void RefreshMainMapView();
