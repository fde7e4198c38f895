#pragma once
// What the field battle's tasks ask of the field-battle screen: redraws,
// scrolling, unit motions, effects and the waiting for them. Tasks play
// their pictures fire-and-poll: they start a motion or an effect, then step
// until IsAnimationDone / IsButaiAnimationDone answers true.
//
// The screen installs itself with SetFieldView; until it does (and in every
// headless run) GetFieldView answers the null form, which records each call
// and answers "done" at once, so the battle runs on with nothing drawn.
#include <string>
#include <vector>

class CWarButai;
class CWarButaiList;
class CWarMapNodeList;

// Bits of UpdateView: which parts to redraw (-1 rebuilds the whole view).
enum FieldViewUpdate : int {
  kFieldUpdateAll = -1,
  kFieldUpdateReach = 0x40000,     // the acting unit's reach tiles
  kFieldUpdateCells = 0x2000000,   // the cells of the list
  kFieldUpdateSight = 0x4000000,   // fog, units and marks after a turn
  kFieldUpdateActing = 0x8000000,  // the acting unit and its marks
  kFieldUpdateUnit = 0x10000000,   // one unit's sprite
  kFieldUpdateFire = 0x20000000,   // fire on the cells of the list
};

// The extra argument the computer-run turn passes to the war's command
// makers (MakeWarCommand's flag): a kind whose computer form differs from
// the player's (攻擊 4, 計謀 13, 規避 20, 強行 25, 策略 32) answers its
// computer form for this flag; kinds with one form ignore it.
constexpr int kYasenAutoForm = 2;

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

// The installed screen, or the shared null form when none is installed.
CFieldView* GetFieldView();
CNullFieldView* GetNullFieldView();
// Null puts the null form back.
void SetFieldView(CFieldView* view);

// Test-only observer switch (off in the game): with it on, the unit queue
// and the field battle's main process go on when no side is under a
// player's control, so computer-run units fight whole battles headless.
void SetFieldObserver(bool on);
bool IsFieldObserver();
