#pragma once
// What the field battle's tasks ask of the field-battle screen: redraws,
// scrolling, unit motions, effects and the waiting for them. Tasks play
// their pictures fire-and-poll: they start a motion or an effect, then step
// until IsAnimationDone / IsButaiAnimationDone answers true.
//
// The tasks draw on the field screen's view (WarServices().fieldScreen);
// while none is shown (and in every headless run) that is the null form,
// which records each call and answers "done" at once, so the battle runs on
// with nothing drawn.
#include <string>
#include <vector>

class CWarButai;
class CWarButaiList;
class CWarMapNodeList;

// Bits of UpdateView: which parts to redraw (-1 rebuilds the whole view).
// The command side (FieldCommandView.h) names the same bits.
enum FieldViewUpdate : int {
  kFieldUpdateAll = -1,
  kFieldUpdateVeil = 0x20000,
  kFieldUpdateWeather = 0x40000,
  kFieldUpdateStructures = 0x80000,   // the listed cells, or all of them
  kFieldUpdateAllyMarks = 0x200000,
  kFieldUpdateObjectives = 0x400000,
  kFieldUpdateOrderPath = 0x800000,   // the unit's standing-order path
  kFieldUpdateArea = 0x2000000,       // fog of the listed cells, every unit
  kFieldUpdateSight = 0x4000000,      // every unit after a turn
  kFieldUpdateActing = 0x8000000,     // the acting unit and its marks
  kFieldUpdateUnit = 0x10000000,      // one unit's sprite and reach
  kFieldUpdateCells = 0x20000000,     // fog of the listed cells, units, fire
  kFieldUpdateFire = 0x40000000,
  kFieldUpdateTrapMarks = static_cast<int>(0x80000000u),  // the listed cells
};

// The extra argument the computer-run turn passes to the war's command
// makers (MakeWarCommand's flag): a kind whose computer form differs from
// the player's (攻擊 4, 計謀 13, 規避 20, 強行 25, 策略 32) answers its
// computer form for this flag; kinds with one form ignore it.
constexpr int kYasenAutoForm = 2;
// Whether a command maker's flag asks for the computer's form.
inline bool IsAutoForm(int flag) { return (flag & kYasenAutoForm) != 0; }

class CFieldView {
 public:
  virtual ~CFieldView() = default;

  // ---- redraws ----
  virtual int UpdateView(int flags, const CWarMapNodeList* cells, CWarButai* unit) = 0;
  virtual void ScrollToButai(CWarButai* unit) = 0;
  virtual void RefreshButai(CWarButai* unit) = 0;
  virtual void RemoveButai(CWarButai* unit) = 0;
  // Both sides' sight anew, and a redraw of the cells around the unit.
  virtual void RecomputeSightAround(CWarButai* unit) = 0;
  virtual void ShowButaiName(CWarButai* unit) = 0;
  // The veil over the screen while a scene or a dialog holds the battle.
  virtual void ShowVeil() = 0;
  virtual void HideVeil() = 0;

  // ---- unit motions ----
  virtual void PlayMove(CWarButai* unit, int x, int y) = 0;
  virtual void PlayStrike(CWarButai* attacker, CWarButai* defender) = 0;
  virtual void PlayGroupStrike(const CWarButaiList& attackers, CWarButai* attacker, CWarButai* defender) = 0;

  // ---- effects (a unit not shown on the map plays none) ----
  virtual void PlayMoveMark(int x, int y) = 0;
  virtual void ShowDamage(CWarButai* unit, int value) = 0;
  virtual void PlayCastEffect(CWarButai* unit) = 0;
  virtual void PlayStratagemEffect(CWarButai* unit) = 0;
  virtual void PlayRecoverEffect(CWarButai* unit) = 0;
  virtual void PlayFireEffect(int x, int y, CWarButai* unit) = 0;
  virtual void PlayWaterEffect(int x, int y, CWarButai* unit) = 0;
  virtual void PlayRevealEffect(CWarButai* unit) = 0;
  // A one-shot effect on a cell (pictures first..first+count-1).
  virtual void AddCellEffect(int firstPicture, int count, int x, int y, int lift, int depthAdd, int interval,
                             bool blend) = 0;

  // ---- waiting ----
  virtual bool IsAnimationDone() = 0;
  virtual bool IsButaiAnimationDone() = 0;

  // ---- the player's turn: marks, switches and panels (nothing headless) ----
  virtual void RefreshMoveMarks(CWarButai* unit) { (void)unit; }
  virtual void RefreshTargetMarks(CWarButai* unit) { (void)unit; }
  virtual void RefreshReachTiles(CWarButai* unit) { (void)unit; }
  // mode 0: the selected unit's path only; 1: any unit's.
  virtual void RefreshOrderPath(CWarButai* unit, int mode) { (void)unit, (void)mode; }
  virtual void RefreshAllyMarks() {}
  virtual void PreviewOrder(int x, int y) { (void)x, (void)y; }
  virtual void SetHoverInfo(bool on) { (void)on; }
  // While a walk runs the cursor does not follow the mouse.
  virtual void SetMoveInProgress(bool on) { (void)on; }
  virtual void SetAllyMarks(bool on) { (void)on; }
  virtual void SetOrderPreview(bool on) { m_orderPreview = on; }
  virtual bool IsOrderPreview() const { return m_orderPreview; }
  virtual void ShowSelectPanel(bool show) { (void)show; }
  virtual void ShowDelegatePanel(bool show) { (void)show; }
  // The unit, terrain and city panels that follow the mouse.
  virtual void HideHoverPanels() {}
  // A list of the status plate left open closes: a unit's turn begins.
  virtual void CloseMenuList() {}
  // The battle's five panels, made when it starts and gone when it ends.
  virtual void OpenPanels() {}
  virtual void ClosePanels() {}
  virtual void ShowDarkVeil() {}
  virtual void PlayCharge(const CWarButaiList& units, CWarButai* charger, CWarButai* target) {
    (void)units, (void)charger, (void)target;
  }
  virtual void PlayArrows(CWarButai* shooter, CWarButai* target) { (void)shooter, (void)target; }
  virtual void PlayFireArrows(CWarButai* shooter, CWarButai* target) { (void)shooter, (void)target; }
  // The campaign battle's name caption: 1 shown, 0 none.
  virtual int ShowBattleName() { return 0; }
  virtual bool IsBattleNameDone() { return true; }
  virtual void RemoveBattleName() {}
  // A one-shot effect in the middle of the visible area.
  virtual void AddScreenEffect(const int* pictures, int count, int repeat, int interval, bool blend) {
    (void)pictures, (void)count, (void)repeat, (void)interval, (void)blend;
  }

 private:
  bool m_orderPreview = false;
};

// The headless form: every call is written to the log as one line (the
// operation's name and its arguments, units by slot) and every wait is over.
class CNullFieldView : public CFieldView {
 public:
  int UpdateView(int flags, const CWarMapNodeList* cells, CWarButai* unit) override;
  void ScrollToButai(CWarButai* unit) override;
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

  // The calls so far; recording stops after `limit` lines (a whole battle
  // makes many redraws).
  const std::vector<std::string>& Calls() const { return m_calls; }
  void ClearCalls() { m_calls.clear(); }
  void SetRecording(bool on) { m_recording = on; }

 private:
  void Record(std::string line);
  std::vector<std::string> m_calls;
  bool m_recording = true;
};

// The view of the war's field screen (WarServices().fieldScreen->View()).
CFieldView* GetFieldView();
// The shared null form.
CNullFieldView* GetNullFieldView();
