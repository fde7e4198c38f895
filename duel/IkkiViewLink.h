#pragma once
// What the duel process asks of the screen that shows it: the switch to
// the duel screen and back, the intro panels, the figures' actions and
// walks, the speech balloons, the panels and the sounds. The duel screen
// installs its own; until then the recording form stands in: it notes
// every call and answers that everything is done at once, so a shown duel
// runs straight through without pictures.
#include <memory>
#include <string>
#include <vector>

class CBushou;
class CIkkiBushou;

class CIkkiViewLink {
 public:
  virtual ~CIkkiViewLink() = default;
  // Whether a screen shows the duel: the process waits for the screen's
  // animations and for its pauses only while it does.
  virtual bool IsShowing() const = 0;

  // The duel begins: music 8, the backdrop, the duel screen (the
  // tournament's in mode 2) given both duelists. The screen keeps what was
  // shown before for Close.
  virtual void Open(int mode, CIkkiBushou* a, CIkkiBushou* b) = 0;
  // Back to what showed before (the main map when nothing was kept).
  virtual void Close() = 0;
  // The music that played before the duel plays again.
  virtual void RestoreMusic() = 0;
  virtual void PlaySound(int effect) = 0;
  virtual void StopSound() = 0;

  // Intro panel sets 1-3 slide in; 0 asks whether all are in place.
  virtual void BringIntroPanels(int set) = 0;
  virtual bool IntroPanelsInPlace(int set) = 0;
  virtual void BuildStage() = 0;
  virtual void ShowRoundLabel(int round) = 0;

  // A duelist says a message formatted with (speaker, other).
  virtual void Say(CIkkiBushou* speaker, int message, CBushou* self, CBushou* other) = 0;
  virtual bool IsSpeaking() = 0;
  virtual void RemoveBalloons() = 0;

  // An action (0-33) with `actor` acting and `reactor` reacting; the
  // screen marks each as busy while his figure plays.
  virtual void PlayAction(int action, CIkkiBushou* actor, CIkkiBushou* reactor) = 0;
  virtual bool IsEffectPlaying() = 0;
  virtual void StartWalks() = 0;
  virtual bool WalksDone() = 0;
  // Where a side stands once the walk is over.
  virtual void MeetingPoint(int side, int& x, int& y) = 0;
  virtual void ShowIdle() = 0;
  virtual void RefreshPanels() = 0;
  virtual void RefreshLifeBars() = 0;
  virtual void RefreshWar(CIkkiBushou* d) = 0;
  // The loser falls.
  virtual void Fall(CIkkiBushou* loser) = 0;
  virtual bool FallDone() = 0;
};

// The recording form.
class CIkkiNullView : public CIkkiViewLink {
 public:
  bool IsShowing() const override { return false; }
  void Open(int mode, CIkkiBushou* a, CIkkiBushou* b) override;
  void Close() override { Note("close"); }
  void RestoreMusic() override { Note("music back"); }
  void PlaySound(int effect) override { Note("sound " + std::to_string(effect)); }
  void StopSound() override { Note("sound stop"); }
  void BringIntroPanels(int set) override { Note("intro " + std::to_string(set)); }
  bool IntroPanelsInPlace(int) override { return true; }
  void BuildStage() override { Note("stage"); }
  void ShowRoundLabel(int round) override { Note("round label " + std::to_string(round)); }
  void Say(CIkkiBushou* speaker, int message, CBushou* self, CBushou* other) override;
  bool IsSpeaking() override { return false; }
  void RemoveBalloons() override { Note("balloons off"); }
  void PlayAction(int action, CIkkiBushou* actor, CIkkiBushou* reactor) override;
  bool IsEffectPlaying() override { return false; }
  void StartWalks() override { Note("walk"); }
  bool WalksDone() override { return true; }
  void MeetingPoint(int side, int& x, int& y) override;
  void ShowIdle() override { Note("idle"); }
  void RefreshPanels() override { Note("panels"); }
  void RefreshLifeBars() override { Note("life bars"); }
  void RefreshWar(CIkkiBushou* d) override;
  void Fall(CIkkiBushou* loser) override;
  bool FallDone() override { return true; }

  std::vector<std::string> calls;

 private:
  void Note(std::string line);
};

// The screen a duel shows on, made for each shown duel; the duel reaches it
// as DuelServices().screens.
class CDuelScreens {
 public:
  virtual ~CDuelScreens() = default;
  virtual std::unique_ptr<CIkkiViewLink> Make() = 0;
};
// A run without windows: the recording form.
CDuelScreens& HeadlessDuelScreens();
