/*
 * Plays the siege screen's figures and effects from motion scripts, over sprites that swap in one
 * picture per frame. Prepare places an object by the first positional step of its script, loads
 * its pictures through StartAnimation and sets interval and flags through Show. From then on Tick
 * walks the script, and RunFrames turns the current step into picture index, position and depth
 * until the step's ticks are used up. Step index, tick counter and cycle position carry the state
 * from tick to tick, so script and frame list must be set before Prepare runs.
 */
#include "war/siegeanim/SiegeAnimation.h"

#include <algorithm>
#include <new>
#include <vector>

#include "app/TavoApp.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "platform/win/Window.h"
#include "war/WarServices.h"
#include "war/siegeanim/SiegeSound.h"

IMPLEMENT_DYNCREATE(CWarPhasedSizingSprite, CSprite)
IMPLEMENT_DYNCREATE(CWarPhasedSizingStretchSprite, CWarPhasedSizingSprite)
IMPLEMENT_DYNCREATE(CWarKoujousenUnitAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CWarKoujousenIdouUnitAnimationVO, CWarKoujousenUnitAnimationVO)

namespace {

// The siegeSound pointer is used unchecked, so it must be set before an object reaches a sound
// step.
void PlaySiegeSound(int effect) { WarServices().siegeSound->Play(effect); }

class CGameSiegeSound final : public CSiegeSound {
 public:
  void Play(int effect) override { PlaySE(effect, 0); }
};

}  // namespace

CSiegeSound& GameSiegeSound() {
  // Built on the first call and kept to the end of the program, so a caller may hold on to the
  // reference.
  static CGameSiegeSound sound;
  return sound;
}

bool IsSiegeSmallScreen() {
  // A screen size other than 2 decides alone, and only 1 means small. With no app, or with the
  // value 2, the display width decides instead.
  if (CTavoApp* app = GetTavoApp(); app && app->m_screenSize != 2) return app->m_screenSize == 1;
  return GetSystemMetrics(SM_CXSCREEN) < 1024;
}

POINT ScaleSiegePoint(int x, int y) {
  if (!IsSiegeSmallScreen()) return {x, y};
  // Integer division drops the fraction: (500, 648) becomes (390, 506). Multiplying first keeps
  // the precision that a rounded ratio would lose.
  return {x * 800 / 1024, y * 600 / 768};
}

// ---------------------------------------------------------- frame sprites

CWarPhasedSizingSprite::~CWarPhasedSizingSprite() {
  delete[] m_ids;
  delete[] m_widths;
  delete[] m_heights;
  m_loader = nullptr;
  m_palette = nullptr;
}

int CWarPhasedSizingSprite::GetPictureId(int index) const {
  return index >= 0 && index < m_phaseCount ? m_ids[index] : -1;
}

bool CWarPhasedSizingSprite::SetFrames(int n, const int* widths, const int* heights, const int* ids, DIBLoader loader,
                                       const CGamePalette* palette) {
  if (n < 1 || !widths || !heights || !ids) return false;
  auto copy = [n](const int* from) {
    int* to = new (std::nothrow) int[static_cast<std::size_t>(n)];
    if (to) std::copy(from, from + n, to);
    return to;
  };
  int* newIds = copy(ids);
  int* newWidths = copy(widths);
  int* newHeights = copy(heights);
  // The old arrays stay until all three copies exist, so a failed allocation leaves the sprite
  // with its former frames. delete[] on a null pointer does nothing.
  if (!newIds || !newWidths || !newHeights) {
    delete[] newIds, delete[] newWidths, delete[] newHeights;
    return false;
  }
  delete[] m_ids, delete[] m_widths, delete[] m_heights;
  m_ids = newIds, m_widths = newWidths, m_heights = newHeights;
  m_phaseCount = n;
  // Loader and palette are borrowed, not copied: both must outlive the sprite, since later phases
  // are loaded through them.
  m_loader = loader;
  m_palette = palette;
  m_phase = 0;
  m_loadedPhase = -1;
  return LoadPhase(0);
}

int CWarPhasedSizingSprite::SetPhase(int phase) {
  if (phase == -1) phase = m_phase + 1 >= m_phaseCount ? 0 : m_phase + 1;
  if (phase < 0 || phase >= m_phaseCount) return kNoPhase;
  // Drawing asks for the shown phase again each time: nothing to load then.
  if (phase == m_phase && m_loadedPhase == phase) return phase;
  // The phase moves on even if loading then fails. LoadPhase leaves m_loadedPhase at -1 in that
  // case, so asking for the same phase again makes a new attempt instead of returning early.
  m_phase = phase;
  SetLoaderKey(m_ids[phase]);
  return LoadPhase(phase) ? phase : kNoPhase;
}

bool CWarPhasedSizingSprite::LoadPhase(int i) {
  if (i < 0 || i >= m_phaseCount) return false;
  // A sprite given a palette prefers the one that belongs to each picture and falls back to the
  // given one. Without a palette no lookup is made at all.
  const CGamePalette* palette = m_palette ? FindImagePalette(m_ids[i]) : nullptr;
  if (m_palette && !palette) palette = m_palette;
  const bool ok = palette ? CreateLazyWithPalette(palette, m_widths[i], m_heights[i], m_ids[i], m_loader)
                          : CreateLazy(m_widths[i], m_heights[i], m_ids[i], m_loader);
  m_loadedPhase = ok ? i : -1;
  return ok;
}

// A new scale shows only at the next LoadPhase, and SetPhase skips loading for the phase on show,
// so set the scales before SetFrames. The clamps rule out a division by zero and negative sizes.
void CWarPhasedSizingStretchSprite::SetHorizontalScale(int numerator, int denominator) {
  m_hNum = std::max(numerator, 0);
  m_hDen = std::max(denominator, 1);
}

void CWarPhasedSizingStretchSprite::SetVerticalScale(int numerator, int denominator) {
  m_vNum = std::max(numerator, 0);
  m_vDen = std::max(denominator, 1);
}

bool CWarPhasedSizingStretchSprite::LoadPhase(int i) {
  // Cleared first so that every failing return below leaves the phase marked as not loaded.
  m_loadedPhase = -1;
  if (i < 0 || i >= m_phaseCount) return false;
  const int sw = m_widths[i], sh = m_heights[i];
  // A phase never shrinks to nothing.
  const int w = std::max(1, static_cast<int>(static_cast<long long>(sw) * m_hNum / m_hDen));
  const int h = std::max(1, static_cast<int>(static_cast<long long>(sh) * m_vNum / m_vDen));
  // Each phase is stretched once and its copy kept: a cycle shows the same
  // few phases again every few ticks, and stretching on every switch would
  // redo the same work many times a second.
  if (m_stretched.size() != static_cast<std::size_t>(m_phaseCount)) {
    m_stretched.clear();
    m_stretched.resize(static_cast<std::size_t>(m_phaseCount));
  }
  Stretched& stretched = m_stretched[static_cast<std::size_t>(i)];
  // The kept copy is reused only if picture id, source size and target size all still match. This
  // catches a later SetFrames with the same number of phases, which the size test above would
  // miss, and a changed scale.
  if (!stretched.picture || stretched.id != m_ids[i] || stretched.width != sw || stretched.height != sh ||
      stretched.picture->GetWidth() != w || stretched.picture->GetHeight() != h) {
    stretched = Stretched{};
    const CGamePalette* palette = FindImagePalette(m_ids[i]);
    if (!palette) palette = m_palette ? m_palette : GetDefaultPalette();
    auto made = std::unique_ptr<CStretchDIB>(new (std::nothrow) CStretchDIB);
    if (!made || !made->StretchFromImage(w, h, palette, sw, sh, m_ids[i], m_loader)) return false;
    stretched = Stretched{m_ids[i], sw, sh, std::move(made)};
  }
  if (!CopyFrom(stretched.picture.get())) return false;
  m_loadedPhase = i;
  return true;
}

CWarPhasedSizingSprite* LoadSiegeSpriteSequence(int n, const int* ids, bool withPalette, int paletteIndex) {
  if (n < 1 || !ids) return nullptr;
  CWarPhasedSizingSprite* sprite;
  if (IsSiegeSmallScreen()) {
    auto* stretch = new (std::nothrow) CWarPhasedSizingStretchSprite;
    if (stretch) {
      stretch->SetHorizontalScale(800, 1024);
      stretch->SetVerticalScale(600, 768);
    }
    sprite = stretch;
  } else {
    sprite = new (std::nothrow) CWarPhasedSizingSprite;
  }
  if (!sprite) return nullptr;
  std::vector<int> widths(static_cast<std::size_t>(n)), heights(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    SIZE size{0, 0};
    // A picture that is not in the image files has no size: no sprite then.
    if (!IsValidImageId(ids[k]) || GetImageSize(&size, ids[k]).cx <= 0 || size.cy <= 0) {
      delete sprite;
      return nullptr;
    }
    widths[static_cast<std::size_t>(k)] = size.cx;
    heights[static_cast<std::size_t>(k)] = size.cy;
  }
  const CGamePalette* palette = nullptr;
  // Here kSiegePaletteOwn selects the first picture's palette, and other values are passed to
  // GetPalette. Without withPalette the palette stays null.
  if (withPalette) palette = paletteIndex == kSiegePaletteOwn ? FindImagePalette(ids[0]) : GetPalette(paletteIndex);
  if (!sprite->SetFrames(n, widths.data(), heights.data(), ids, &GetImageBits, palette)) {
    delete sprite;
    return nullptr;
  }
  sprite->m_colorKey = 0;
  // The reference belongs to the caller. The failing paths above run before it is taken and
  // therefore delete the sprite directly.
  sprite->AddRef();
  return sprite;
}

CSprite* LoadSiegeStretchedPicture(int pictureId) {
  const int one[1] = {pictureId};
  auto* stretch = new (std::nothrow) CWarPhasedSizingStretchSprite;
  if (!stretch) return nullptr;
  stretch->SetHorizontalScale(800, 1024);
  stretch->SetVerticalScale(600, 768);
  SIZE size{0, 0};
  if (!IsValidImageId(pictureId) || GetImageSize(&size, pictureId).cx <= 0 || size.cy <= 0 ||
      !stretch->SetFrames(1, &size.cx, &size.cy, one, &GetImageBits, FindImagePalette(pictureId))) {
    delete stretch;
    return nullptr;
  }
  stretch->m_colorKey = 0;
  stretch->AddRef();
  return stretch;
}

CVisualObject* CreateSiegeFallbackSprite(POINT start, int layer, int pictureId) {
  CSprite* picture;
  POINT at = start;
  if (IsSiegeSmallScreen()) {
    picture = LoadSiegeStretchedPicture(pictureId);
    at = ScaleSiegePoint(start.x, start.y);
  } else {
    picture = IsValidImageId(pictureId) ? CreateImageSprite(pictureId, true, kOwnPalette) : nullptr;
  }
  if (!picture) return nullptr;
  auto* object = new (std::nothrow) CVisualObject;
  if (!object) {
    // Until SetImage has been called the picture's reference is held here, so it has to be
    // released when there is no object to take it.
    picture->Release();
    return nullptr;
  }
  object->SetImage(picture);
  object->SetPosition(at.x, at.y);
  object->SetZ(layer);
  object->SetFlags(kSiegeSceneFlags);
  return object;
}

// ------------------------------------------------------------- animations

bool CWarKoujousenUnitAnimationVO::Tick(int* phase, POINT*, int*, int) {
  // Stops at the last phase instead of wrapping, which is what lets IsFinished stay true once it
  // is reached.
  if (*phase + 1 < m_phaseCount) ++*phase;
  return true;
}

bool CWarKoujousenUnitAnimationVO::IsFinished() const { return GetPhase() + 1 >= m_phaseCount; }

// Runs Tick on copies of the object's state and writes back what changed. The phase is set only
// when there is an image, so an object without pictures still moves and changes depth.
void CWarKoujousenUnitAnimationVO::TickNow() {
  int phase = GetPhase();
  POINT position{GetX(), GetY()};
  int depth = GetZ();
  Tick(&phase, &position, &depth, 1);
  if (phase != GetPhase() && m_pImage) SetPhase(phase);
  if (position.x != GetX() || position.y != GetY()) SetPosition(position.x, position.y);
  SetZ(depth);
}

const SiegeMotionStep* CWarKoujousenIdouUnitAnimationVO::GetMotionStep(int index) const {
  return index >= 0 && index < m_scriptLength ? &m_script[index] : nullptr;
}

bool CWarKoujousenIdouUnitAnimationVO::StartAnimation() {
  if (m_frameCount < 1) return true;
  CWarPhasedSizingSprite* sprite = LoadSiegeSpriteSequence(m_frameCount, m_frames, true, kSiegePaletteOwn);
  if (!sprite) return true;  // the object runs its script without pictures
  SetPhaseGrid(m_frameCount, 1);
  SetImage(sprite);
  return true;
}

void CWarKoujousenIdouUnitAnimationVO::Show() {
  SetInterval(kSiegeFrameInterval);
  SetFlags(kSiegeSceneFlags);
}

bool CWarKoujousenIdouUnitAnimationVO::Prepare(int sceneId, int layer, bool withStart, int x, int y) {
  m_sceneId = sceneId;
  m_layer = layer;
  if (withStart) m_currentX = x, m_currentY = y;
  SetForceStep(true);
  // Looks for the first step that fixes a place, so the object stands correctly before its first
  // tick. Sound, layer and finish-and-go-on steps are passed over without being carried out; Tick
  // does that later.
  for (int i = 0; i < m_scriptLength; ++i) {
    const SiegeMotionStep* s = GetMotionStep(i);
    if (!s || s->op == kSiegeFinishHold) break;
    // An in-place step has no coordinates of its own, so it counts only when the caller supplied a
    // start point.
    if (s->op == kSiegeStand || s->op == kSiegeMove || s->op == kSiegeRandomGroup ||
        (withStart && s->op == kSiegeInPlace)) {
      if (s->op != kSiegeInPlace) m_currentX = s->x, m_currentY = s->y;
      const POINT at = ScaleSiegePoint(m_currentX, m_currentY);
      SetPosition(at.x, at.y);
      SetZ(m_layer);
      break;
    }
    if (s->op == kSiegeHidden) {
      SetZ(-1);
      break;
    }
  }
  StartAnimation();
  Show();
  return true;
}

bool CWarKoujousenIdouUnitAnimationVO::PlaceAtStart(int sceneId, int layer) {
  return Prepare(sceneId, layer, false, 0, 0);
}

bool CWarKoujousenIdouUnitAnimationVO::Init(int sceneId, int x, int y, int layer) {
  return Prepare(sceneId, layer, true, x, y);
}

int CWarKoujousenIdouUnitAnimationVO::RunFrames(const SiegeMotionStep& s, int* phase, POINT* position, int* depth) {
  // A step of 0 ticks ends without output, while a negative length never ends.
  if (s.ticks >= 0 && m_tickCounter >= s.ticks) return 0;
  const int count = std::max(s.count, 1);
  const bool hidden = s.op == kSiegeHidden;
  // A negative start keeps the cycle position of the step before, so a walk split over several
  // moves does not restart its stride. Hidden steps leave the position untouched.
  if (!hidden && m_tickCounter == 0 && s.start >= 0) m_cyclePosition = s.start % count;
  // A new group is drawn once per full cycle. With first 0, count 10 and start 4 the groups begin
  // at multiples of 10, and the cycle itself begins at 4 % 10 = 4.
  if (s.op == kSiegeRandomGroup && m_tickCounter % count == 0) m_groupBase = s.first + RandomInt(s.start) * count;
  if (hidden) {
    *depth = -1;
  } else {
    const int base = s.op == kSiegeRandomGroup ? m_groupBase : s.first;
    *phase = base + m_cyclePosition % count;
    if (s.op == kSiegeStand || s.op == kSiegeRandomGroup) {
      m_currentX = s.x, m_currentY = s.y;
    } else if (s.op == kSiegeMove) {
      // The end point is not reached within the move: from x 500 to 304 in 31 ticks, tick 1 gives
      // 494 and tick 30 gives 311. The next step has to start at the end point.
      if (s.ticks > 0) {
        m_currentX = static_cast<int>(s.x + static_cast<long long>(s.x2 - s.x) * m_tickCounter / s.ticks);
        m_currentY = static_cast<int>(s.y + static_cast<long long>(s.y2 - s.y) * m_tickCounter / s.ticks);
      } else {
        m_currentX = s.x, m_currentY = s.y;
      }
    }
    *position = ScaleSiegePoint(m_currentX, m_currentY);
    *depth = m_layer;
  }
  // An endless step is held at 1, so the counter cannot overflow and the tick 0 setup is not
  // repeated.
  m_tickCounter = s.ticks < 0 ? 1 : m_tickCounter + 1;
  if (!hidden) m_cyclePosition = (m_cyclePosition + 1) % count;
  return 1;
}

bool CWarKoujousenIdouUnitAnimationVO::Tick(int* phase, POINT* position, int* depth, int) {
  // Counted down before the script runs, so a delay of 10 set in this tick sounds exactly ten
  // ticks later. There is one slot: a second delayed sound replaces a waiting one.
  if (m_pendingSound >= 0 && m_soundDelay > 0 && --m_soundDelay == 0) {
    const int effect = m_pendingSound;
    m_pendingSound = -1;
    PlaySiegeSound(effect);
  }
  // Every pass either produces the tick's output or moves the step index on,
  // and a step past the script holds: the loop is bounded by the length.
  for (int pass = 0; pass <= m_scriptLength + 1; ++pass) {
    const SiegeMotionStep* s = GetMotionStep(m_stepIndex);
    // A missing step or an unknown op is treated as finish-and-hold.
    const int op = s && s->op >= kSiegeStand && s->op <= kSiegeRandomGroup ? s->op : kSiegeFinishHold;
    switch (op) {
      case kSiegeStand:
      case kSiegeMove:
      case kSiegeHidden:
      case kSiegeInPlace:
      case kSiegeRandomGroup:
        if (RunFrames(*s, phase, position, depth)) return true;
        NextStep();
        break;
      case kSiegeLayer:
        m_layer = s->x;
        NextStep();
        break;
      case kSiegeSound:
        if (s->y <= 0) {
          PlaySiegeSound(s->x);
        } else {
          m_pendingSound = s->x;
          m_soundDelay = s->y;
        }
        NextStep();
        break;
      case kSiegeFinishGoOn:
        // Reports the object as done while its script keeps running, for example into an endless
        // loop.
        m_finished = 1;
        NextStep();
        break;
      default:
        // Leaves phase, position and depth as the caller passed them, so the last picture stays.
        m_finished = 1;
        return true;
    }
  }
  return true;
}
