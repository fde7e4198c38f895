#pragma once
// The duel screen: the intro panels slide in over the darkened picture of
// the screen the duel interrupted, then the stage with both duelists'
// panels (portrait, name, war, life bar), their animated figures with the
// effect overlays and glows of their actions, their speech balloons and the
// round label. The tournament's screen is the same with its arena.
// Everything is in the 1024x768 duel space.
#include <memory>
#include <vector>

#include "app/TavoView.h"

class CIkkiBushou;
class CIkkiViewLink;

// An animation that also travels towards a target, plays a sound at the
// frames that have one, may wait some ticks before it starts, and may hold
// or report its last frame.
class CIkkiAnimationVO : public CAnimationVO {
  DECLARE_DYNAMIC(CIkkiAnimationVO)
 public:
  static constexpr int kHoldLast = 0x1;
  static constexpr int kReportEnd = 0x2;

  explicit CIkkiAnimationVO(int startOffset = 0, int repeatCount = -1);

  // Pictures (image ids) as the phases; ids of -1 are left out.
  bool SetFrames(const int* ids, int count, int x, int y);
  void SetTarget(int x, int y) { m_targetX = x, m_targetY = y; }
  void SetSteps(int x, int y) { m_stepX = x < 1 ? 1 : x, m_stepY = y < 1 ? 1 : y; }
  void SetOptions(int options) { m_options = options; }
  void SetStartDelay(int ticks) { m_delay = ticks < 0 ? 0 : ticks; }
  // One sound-effect index (or -1) per frame.
  void SetSounds(std::vector<int> sounds) { m_sounds = std::move(sounds); }
  // No target, or standing on it.
  bool AtTarget() const;
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;

 private:
  bool Tick(int* phase, POINT* position, int* depth);

  int m_targetX = -1, m_targetY = -1;
  int m_stepX = 8, m_stepY = 8;
  int m_options = 0;
  int m_delay = 0;
  bool m_reported = false;
  std::vector<int> m_sounds;
};

// Receives the animations' requests: sounds, and the end of a figure.
class CIkkiView;
class CIkkiViewNotify : public CAnimationVONotify {
 public:
  void OnVOEvent(CVisualObject* object, int request, int a, int b) override;
  CIkkiView* m_owner = nullptr;
};

class CIkkiView : public CTavoView {
  DECLARE_DYNCREATE(CIkkiView)
 public:
  // Flags of the screen's objects.
  static constexpr DWORD kFigureA = 0x2, kFigureB = 0x1;
  static constexpr DWORD kLifeBar = 0x8;
  static constexpr DWORD kFace = 0x20, kName = 0x40;
  static constexpr DWORD kBalloonA = 0x80, kBalloonB = 0x100;
  static constexpr DWORD kStage = 0x80000, kRoundLabel = 0x100000;
  static constexpr DWORD kEffectA = 0x400000, kEffectB = 0x800000;
  static constexpr DWORD kWarA = 0x8000000, kWarB = 0x10000000;
  static constexpr DWORD kPortraitFrame = 0x20000000;
  static constexpr DWORD kFallA = 0x40002, kFallB = 0x10001;
  // The document's keys of the backdrop: where the duel leaves it, and the
  // view's background.
  static constexpr int kBackdropKey = 2100;
  static constexpr int kLifeBarLength = 344;

  CIkkiView();
  ~CIkkiView() override;

  void SetDuelists(CIkkiBushou* a, CIkkiBushou* b);
  void SetMode(int mode) {
    if (mode >= 0 && mode <= 3) m_mode = mode;
  }

  void AddIntroPanels(int set);
  // set 0: all of them.
  bool IntroPanelsInPlace(int set);
  void BuildStage();
  void ShowIdle();
  void RefreshPanels();
  // Non-zero when a figure animation was added.
  int PlayAction(CIkkiBushou* d, int action, int column);
  void StartWalk(CIkkiBushou* d, int x, int y);
  bool WalkDone();
  void Say(CIkkiBushou* d, const char* text);
  bool IsSpeaking();
  void ClearSpeech();
  bool IsEffectPlaying();
  void ShowRoundLabel(int round);
  void RefreshLifeBars();
  void RefreshWar(CIkkiBushou* d);
  void ShowFall(CIkkiBushou* loser);
  bool FallDone();

  // The life bar of a life: its width, and its picture by the life and the
  // officer's health.
  static int LifeBarWidth(int life);
  static int LifeBarPicture(int life, int health);
  // The round label's text ("壹／伍" ...); empty outside 0-4.
  static CString RoundLabelText(int round);

  void OnInitialUpdate() override;
  void OnSwitchView(int active) override;
  void OnAfterEnter() override;
  // The duel space may be placed anywhere within its picture.
  void GetScrollLimits(SIZE* limits) override;
  void OnDestroy() override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void OnFigureEnded(DWORD flags);

 protected:
  // At activation: the screen starts empty.
  virtual void Rebuild();
  void RemoveFlagged(DWORD mask, int mode = 1);
  void RemoveSide(DWORD mask, bool sideA);
  bool IsSideA(const CIkkiBushou* d) const;
  void AddFigure(CIkkiBushou* d, const int* frames, int count, const std::vector<int>& sounds, int options,
                 int interval, bool glow, bool figure);
  void AddIdle(CIkkiBushou* d);
  void AddPanels(CIkkiBushou* d);
  void AddLifeBar(CIkkiBushou* d);
  void AddWar(CIkkiBushou* d);
  CVisualObject* Add(CVisualObject* o);

  CIkkiBushou* m_a;
  CIkkiBushou* m_b;
  int m_mode = 0;
  CIkkiViewNotify m_notify;
};

// The tournament's arena: the duel screen with its five decorations.
class CIkkiTournamentView : public CIkkiView {
  DECLARE_DYNCREATE(CIkkiTournamentView)
 public:
  static constexpr DWORD kDecorations[5] = {0x10000, 0x40000, 0x1000000, 0x2000000, 0x4000000};

 protected:
  void Rebuild() override;
};

// The screen a shown duel plays on, in the game's frame; null where there
// is no frame to show it in.
std::unique_ptr<CIkkiViewLink> MakeIkkiScreen();
// The game's duel screens: the duel screen where the game shows its
// windows, else the recording form.
class CDuelScreens;
CDuelScreens& GameDuelScreens();

// Shown duels play on the duel screen.
void InstallDuelView();
