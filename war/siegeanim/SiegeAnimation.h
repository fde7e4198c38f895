#pragma once
// The animated troops and effects of the siege screen. Every one of them is
// a CWarKoujousenIdouUnitAnimationVO playing a motion script over a frame
// sprite that holds one picture per frame and loads only the frame on show.
// Positions live in the 1024x768 battle space; in the 800x600 screen mode
// they are scaled when handed to the visual object and the pictures are
// stretched by the same ratios.
#include <memory>
#include <vector>

#include "engine/AnimationVO.h"
#include "engine/Sprite.h"

class CGamePalette;

// One step of a motion script (see the op codes below).
struct SiegeMotionStep {
  int op;
  int x;
  int y;
  int x2;
  int y2;
  int first;
  int count;
  int start;  // op 8: also the number of frame groups
  int ticks;  // negative = forever
};

enum SiegeOp {
  kSiegeStand = 0,
  kSiegeMove = 1,
  kSiegeHidden = 2,
  kSiegeLayer = 3,
  kSiegeSound = 4,
  kSiegeFinishGoOn = 5,
  kSiegeFinishHold = 6,
  kSiegeInPlace = 7,
  kSiegeRandomGroup = 8,
};

constexpr int kSiegeNoScene = 194;
constexpr int kSiegeSceneCount = 194;
// Bit 0 marks the objects of the current scene; the view removes them all
// before it builds the next one.
constexpr DWORD kSiegeSceneFlags = 0x80000001;
constexpr int kSiegeFrameInterval = 100;
constexpr int kSiegePaletteOwn = 216;

// True in the 800x600 screen mode.
bool IsSiegeSmallScreen();
// (x * 800 / 1024, y * 600 / 768) in the 800x600 mode, else unchanged.
POINT ScaleSiegePoint(int x, int y);

// ------------------------------------------------------------ frame sprites

class CWarPhasedSizingSprite : public CSprite {
  DECLARE_DYNCREATE(CWarPhasedSizingSprite)
 public:
  CWarPhasedSizingSprite() = default;
  ~CWarPhasedSizingSprite() override;

  // Copies the arrays; the result of loading phase 0.
  bool SetFrames(int n, const int* widths, const int* heights, const int* ids, DIBLoader loader,
                 const CGamePalette* palette);
  int GetPhase() const override { return m_phase; }
  // -1 = next with wrap-around; 0x7FFF when out of range or not loadable.
  int SetPhase(int phase) override;
  int GetPhaseCount() const override { return m_phaseCount; }
  virtual bool LoadPhase(int index);
  int GetPictureId(int index) const;

 protected:
  int m_phaseCount = 0;
  int m_phase = 0;
  int* m_ids = nullptr;
  int* m_widths = nullptr;
  int* m_heights = nullptr;
  DIBLoader m_loader = nullptr;
  const CGamePalette* m_palette = nullptr;
  int m_loadedPhase = -1;  // the phase whose header (and pixels) are set up
};

class CWarPhasedSizingStretchSprite : public CWarPhasedSizingSprite {
  DECLARE_DYNCREATE(CWarPhasedSizingStretchSprite)
 public:
  void SetHorizontalScale(int numerator, int denominator);
  void SetVerticalScale(int numerator, int denominator);
  bool LoadPhase(int index) override;

 private:
  int m_hNum = 1, m_hDen = 1, m_vNum = 1, m_vDen = 1;
  // Each phase stretched once: a figure that switches pictures every tick
  // (the turmoil) would otherwise stretch a picture every tick.
  struct Stretched {
    int id = -1, width = 0, height = 0;  // what was stretched (the picture: to what size)
    std::unique_ptr<CStretchDIB> picture;
  };
  std::vector<Stretched> m_stretched;
};

// A frame sprite of the pictures with one reference for the caller, or null
// (no frames, a picture missing, no memory).
CWarPhasedSizingSprite* LoadSiegeSpriteSequence(int n, const int* ids, bool withPalette, int paletteIndex);
// One picture stretched by 800/1024 and 600/768 (at least 1 x 1) with one
// reference for the caller, or null.
CSprite* LoadSiegeStretchedPicture(int pictureId);
// The still one-picture object of a member that does not animate in a scene.
CVisualObject* CreateSiegeFallbackSprite(POINT start, int layer, int pictureId);

// --------------------------------------------------------------- animations

// The siege view's done test asks every object of this class.
class CWarKoujousenUnitAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CWarKoujousenUnitAnimationVO)
 public:
  CWarKoujousenUnitAnimationVO(int startOffset = 0, int repeatCount = -1) : CAnimationVO(startOffset, repeatCount) {}
  bool Advance(int* phase, POINT* position, int* depth, int frames) override {
    return Tick(phase, position, depth, frames);
  }
  virtual bool Tick(int* phase, POINT* position, int* depth, int frames);
  virtual bool IsFinished() const;
  // One tick now, whatever the clock says (the view's virtual-time stepping).
  void TickNow();
};

class CWarKoujousenIdouUnitAnimationVO : public CWarKoujousenUnitAnimationVO {
  DECLARE_DYNCREATE(CWarKoujousenIdouUnitAnimationVO)
 public:
  CWarKoujousenIdouUnitAnimationVO() : CWarKoujousenUnitAnimationVO(0, -1) {}

  bool Tick(int* phase, POINT* position, int* depth, int frames) override;
  bool IsFinished() const override { return m_finished != 0; }
  virtual void Show();
  // Step index -> step, or null past the script.
  virtual const SiegeMotionStep* GetMotionStep(int index) const;
  // Loads the frame list (when there is one) as the object's frame sprite.
  virtual bool StartAnimation();
  // Steps in the script; a step index at or past it acts as finish-and-hold.
  virtual int GetScriptLength() const { return m_scriptLength; }

  // What the member's row chose for the scene (the arrays are constants).
  void SetScript(const SiegeMotionStep* steps, int length) { m_script = steps, m_scriptLength = steps ? length : 0; }
  void SetFrameList(const int* ids, int count) { m_frames = ids, m_frameCount = ids ? count : 0; }
  int GetFrameCount() const { return m_frameCount; }

  bool PlaceAtStart(int sceneId, int layer);
  bool Init(int sceneId, int x, int y, int layer);

  int GetStepIndex() const { return m_stepIndex; }
  int GetCurrentX() const { return m_currentX; }
  int GetCurrentY() const { return m_currentY; }
  int GetLayer() const { return m_layer; }
  int GetPendingSound() const { return m_pendingSound; }

 protected:
  int RunStand(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
    return RunFrames(s, phase, position, depth);
  }
  int RunMove(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
    return RunFrames(s, phase, position, depth);
  }
  int RunHidden(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
    return RunFrames(s, phase, position, depth);
  }
  int RunInPlace(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
    return RunFrames(s, phase, position, depth);
  }
  int RunRandomGroup(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
    return RunFrames(s, phase, position, depth);
  }
  // The five positional ops share one routine: 1 = output made, 0 = ended.
  int RunFrames(const SiegeMotionStep& s, int* phase, POINT* position, int* depth);
  void NextStep() { m_tickCounter = 0, ++m_stepIndex; }
  bool Prepare(int sceneId, int layer, bool withStart, int x, int y);

  int m_sceneId = 0;
  int m_stepIndex = 0;
  int m_tickCounter = 0;
  int m_cyclePosition = 0;
  int m_finished = 0;
  int m_currentX = 0;
  int m_currentY = 0;
  int m_layer = 0;
  int m_groupBase = 0;
  int m_pendingSound = -1;
  int m_soundDelay = 0;

  const SiegeMotionStep* m_script = nullptr;
  int m_scriptLength = 0;
  const int* m_frames = nullptr;
  int m_frameCount = 0;
};
