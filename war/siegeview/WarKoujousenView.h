#pragma once
// CWarKoujousenView: the screen of a siege. A picture of the besieged
// castle put together from pieces (the background by castle kind and the
// walls by the castle's strength, the sky by weather, the scenery by
// region, the walls and the gate house in front), the scene the builder
// places on it, the status and commander panels at its edges and, one at a
// time, an order panel. The player never clicks the picture: everything
// comes through the panels.
//
// The siege's tasks reach the view through the siege screen of the war's
// services (war/siege/SiegeScreen.h: the order panels and the redraw, the
// unit panel, the commands' scenes), which the wiring gives them, so that
// tavo_war never links this library.
#include "app/TavoView.h"
#include "war/siegeview/SiegeSceneBuilder.h"

class CDIB;
class CSiegeScreen;
class CToshi;
class CVOMenu;
class CWarButai;
class CWarKoujousenPanelDlg;

class CWarKoujousenView : public CTavoVOMenuView, public CSiegeSceneBuilder {
  DECLARE_DYNCREATE(CWarKoujousenView)
 public:
  // The document's key of the view's background.
  static constexpr int kBackgroundKey = 0xE900;
  // Object flags.
  static constexpr DWORD kFlagScene = 0x1;
  static constexpr DWORD kFlagSky = 0x80000002;
  static constexpr DWORD kFlagScenery = 0x80000004;
  static constexpr DWORD kFlagWalls = 0x80000008;
  static constexpr DWORD kFlagGateHouse = 0x80000010;
  static constexpr DWORD kFlagVeil = 0x20;
  static constexpr DWORD kFlagStatusPanel = 0x800;
  static constexpr DWORD kFlagCommanderPanel = 0x1000;

  CWarKoujousenView();
  ~CWarKoujousenView() override;

  // ---- what the siege's tasks call ----
  // The information windows follow the war, and the picture is rebuilt.
  void Refresh();
  // True when every siege animation of the view has finished (an empty
  // scene at once).
  bool AreAnimationsDone() const;
  void OpenOffOrderPanel(const char* title);
  void OpenDefOrderPanel(const char* title);
  void OpenOffButaiPanel(CWarButai* unit, const char* title);
  void OpenDefButaiPanel(CWarButai* unit, const char* title);
  void ClosePanels();
  void EnablePanels(int on);
  void ShowFireSetA() { SetFire(m_fireSetA, 1); }
  void HideFireSetA() { SetFire(m_fireSetA, 0); }
  void ShowFireSetB() { SetFire(m_fireSetB, 1); }
  void HideFireSetB() { SetFire(m_fireSetB, 0); }
  void RefreshSky();
  void RefreshVeil() override;
  void OpenShikiPanel();
  void OpenStatusPanel();
  // The developer's scene prompt (plays scene 1 outside developer mode).
  int AskSceneId();

  // ---- the picture ----
  int ResetVOs() override;
  bool LoadBackground();
  // The 1024x768 picture behind the castle (800x600 when small), with one
  // reference for the caller: a blank fill, the castle pieces of the kind
  // (none for a kind outside 0-3) and the wall pieces of the band.
  static CDIB* BuildBackground(int castleKind, int wallBand, bool small);
  void ClearAll();
  // A still picture of the castle; nothing when the picture does not load.
  void AddStillPicture(int picture, int x, int y, int depth, DWORD flags);

  // The panel open now, or null.
  CWarKoujousenPanelDlg* GetOpenPanel() const;

  // ---- the castle's pieces ----
  // Sky picture by castle kind (0-3, others as 0) and weather (1-4, others
  // as fair).
  static int GetSkyPicture(int castleKind, int weather);
  // 0 up to 300 castle defence, 1 up to 600, 2 above.
  static int GetSiegeWallBand(int castleDefence);
  // The scenery region of the city's province; -1 for none.
  static int GetSiegeSceneryRegion(const CToshi* city);
  // The six castle pictures of a kind (false for a kind outside 0-3) and the
  // four background wall pictures of a band.
  static bool GetCastlePictures(int castleKind, int pictures[6]);
  static void GetBackgroundWallPictures(int band, int pictures[4]);
  // The scene id of the prompt's text: at most 10 bytes read, no digits 0,
  // clamped to 0-193.
  static int ParseSceneId(const char* text);

  // ---- window ----
  void OnSwitchView(int active) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnRButtonUp(UINT, CPoint) override {}
  int ReplaceVOs(int type, int object, int extra) override;

 protected:
  void AddSceneObject(CVisualObject* object) override;
  void RemoveAnimations() override;
  void BeginSceneUpdate() override { BeginUpdate(); }
  void EndSceneUpdate() override { EndUpdate(); }

 private:
  void SetFire(int& flag, int on);
  void OpenPanel(UINT idd, CWarButai* unit, const char* title);
  void CenterPanel(CWarKoujousenPanelDlg* panel);
  void AddCastlePieces();
  void AddSky();
  void RemoveByAnyFlag(DWORD bits);
  void CloseStatusPanels();

  CWarKoujousenPanelDlg* m_panels[4] = {};
  CVOMenu* m_statusPanel = nullptr;
  CVOMenu* m_commanderPanel = nullptr;
};

// The siege view while it is shown, else null.
CWarKoujousenView* GetWarKoujousenView();
// Makes the siege view the frame's view (creating it on first use) and
// opens its commander panel; false without a frame. The siege flow calls
// it when a shown siege begins.
bool ShowSiegeScreen();
// The siege screen the war reaches (WarServices().siegeScreen) where the
// game shows its windows: the shown view's panels, scenes and dialogs. Its
// panels' templates are registered when it is first asked for.
CSiegeScreen& GameSiegeScreen();
