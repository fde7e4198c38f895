#pragma once
// What the siege asks of its screen (the siege view, war/siegeview/): the
// switch to it, the commanders' order panels, the wall panel, the scenes of
// the commands, a unit's panel and the pickers, and the siege's menus. The
// war reaches it as WarServices().siegeScreen. A run without windows has
// HeadlessSiegeScreen(): a shown siege is handed to the computer, nothing
// is drawn, and the pickers ask the document.
class CDialog;
class CWarButai;
class CWarButaiList;

class CSiegeScreen {
 public:
  virtual ~CSiegeScreen() = default;

  // Switches to the siege screen at a shown siege's start; false when there
  // is none to show it on (the computer then fights the siege).
  virtual bool Show() = 0;
  // True while the siege screen is the document's current view.
  virtual bool IsCurrent() const = 0;
  // Redraws the screen after a change.
  virtual void Refresh() = 0;

  // The commanders' order panels; their buttons notify the running task
  // with the choice 0-5.
  virtual void OpenOffOrderPanel(const char* caption) = 0;
  virtual void OpenDefOrderPanel(const char* caption) = 0;
  virtual void EnablePanels(int on) = 0;
  virtual void ClosePanels() = 0;
  // The unit's own panel in a player's unit turn.
  virtual void OpenButaiPanel(bool attacker, CWarButai* unit, const char* text) = 0;
  // Redraws the panel that shows the wall.
  virtual void RefreshWallPanel() = 0;

  // Plays a command's scene; answers whether it played (a composite whose
  // troops are not on the field plays nothing and leaves the screen as it
  // was).
  virtual bool Play(int scene, CWarButai* a, CWarButai* b, const CWarButaiList* list, int flag) = 0;
  virtual bool AreAnimationsDone() const = 0;
  // The developer's switch: the all-out attack asks for a scene id instead
  // of playing its own scenes.
  virtual bool IsDeveloperMode() const = 0;

  // The player's pick of a unit among the candidates; null for none.
  virtual CWarButai* PickButai(const CWarButaiList& candidates, const char* caption) = 0;
  // The stratagem dialog's result for the unit (offered: the results it
  // may give, count of them): 101 混亂, 107 叛變, 108 埋伏, 109 回復,
  // 110 修復, 111 治療, 112 占卜, 113 召喚, 2 cancel.
  virtual int AskStratagem(CWarButai* unit, const int* offered, int count) = 0;
  // The result of the strategy (203), weather (206) or wind (207) dialog,
  // made for the unit: the game shows it.
  virtual int AnswerMenu(int idd, CWarButai* unit, CDialog& dialog) = 0;
};

// The siege screen of a run without windows.
CSiegeScreen& HeadlessSiegeScreen();
