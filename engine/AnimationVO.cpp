/*
 * Moves animated objects on by the system tick count and builds the strip of pictures for a
 * dissolve. The list's StepAll calls Step, which turns the time passed into a number of frames and
 * hands them to the virtual Advance for the new phase. A false from Advance goes back up through
 * Step and makes the list remove and delete the object. In COozyAnimationVO an image id or a text
 * becomes an image first, and SetDIB then turns that into a five-phase sprite for Attach.
 */
#include "engine/AnimationVO.h"

#include <algorithm>

#include <cstring>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "platform/gdi/DC.h"
#include "platform/sys/System.h"

IMPLEMENT_DYNCREATE(CAnimationVO, CVisualObject)
IMPLEMENT_DYNAMIC(CAnimationVONotify, CVOViewNotify)
IMPLEMENT_DYNCREATE(COozyAnimationVO, CAnimationVO)

namespace {

// Marks an offset that still lies ahead. It sits just above the 16 bits of the amount, so both fit
// in m_start until the first Step decodes them.
constexpr DWORD kDelayBit = 0x10000;

// Packs the signed offset into a flag and 16 bits: -300 gives 0x0012C, 300 gives 0x1012C. Amounts
// beyond 65535 ms either way are cut to 65535.
DWORD EncodeStart(int s) {
  if (s < -65535) return 0xFFFF;
  if (s < 0) return static_cast<DWORD>(-s);
  if (s < 65536) return kDelayBit | static_cast<DWORD>(s);
  return 0x1FFFF;
}

}  // namespace

// -------------------------------------------------------------- CAnimationVO

CAnimationVO::CAnimationVO(int startOffset, int repeatCount)
    : m_start(EncodeStart(startOffset)), m_repeat(repeatCount) {}

void CAnimationVO::SetPhaseGrid(int rows, int columns) {
  m_rows = rows;
  m_columns = columns;
  m_phaseCount = rows * columns;
}

// The floor of 10 keeps the division in Step away from zero. The result is the interval now in
// force, not the earlier one as with SetForceStep.
DWORD CAnimationVO::SetInterval(DWORD ms) { return m_interval = ms < 10 ? 10 : ms; }

bool CAnimationVO::SetForceStep(bool flag) {
  const bool old = m_forceStep;
  m_forceStep = flag;
  return old;
}

// A null sprite is refused before anything changes, so SetPhasedImage can pass on a failed sprite
// unchecked.
bool CAnimationVO::AttachPhasedImage(CSprite* sprite, int rows, int columns, int x, int y) {
  if (!sprite) return false;
  SetPhaseGrid(rows, columns);
  SetPosition(x, y);
  SetImage(sprite);
  return true;
}

CSprite* CAnimationVO::MakePhasedSprite(int imageId, int rows, int columns) {
  return CreatePhasedSprite(imageId, rows, columns, true, kOwnPalette);
}

bool CAnimationVO::SetPhasedImage(int imageId, int rows, int columns, int x, int y) {
  return AttachPhasedImage(MakePhasedSprite(imageId, rows, columns), rows, columns, x, y);
}

bool CAnimationVO::Advance(int* phase, POINT*, int*, int frames) {
  // An object without a grid only moves; its phase stays.
  if (m_phaseCount <= 0) return true;
  *phase += frames;
  // The repeat count is touched only by a call that carries the phase out of the grid.
  if (*phase >= 0 && *phase < m_phaseCount) return true;
  *phase %= m_phaseCount;
  // The remainder keeps the sign of the phase: with four phases -1 stays -1 and becomes 3 here.
  if (*phase < 0) *phase += m_phaseCount;
  if (m_repeat < 0) return true;
  if (m_repeat == 0) return false;
  // The count is charged in frames. With four phases, phase 3 and two frames the phase wraps to 1;
  // a count of 5 drops to 3 and goes on, a count of 1 ends the animation.
  if (m_repeat > frames) {
    m_repeat -= frames;
    return true;
  }
  m_repeat = 0;
  return false;
}

bool CAnimationVO::Step() {
  if ((!m_forceStep && m_phaseCount <= 1) || m_interval == kStopped) return true;
  const DWORD now = GetTickCount();
  if (!m_started) {
    // Decoded here and not in the constructor, since the offset counts from the first step. At
    // tick 5000 an offset of 300 gives 5300 and one of -300 gives 4700; both ends are clamped so
    // the tick cannot wrap round.
    if (m_start & kDelayBit) {
      const DWORD d = m_start & 0xFFFF;
      m_start = now > 0xFFFFFFFFu - d ? 0xFFFFFFFFu : now + d;
    } else {
      m_start = m_start >= now ? 0 : now - m_start;
    }
    m_started = true;
  }
  // A start still ahead must be caught first, because the unsigned difference would come out huge.
  if (now < m_start || now - m_start < m_interval) return true;
  // Only whole intervals count: 450 ms at an interval of 200 are two frames, and the remaining 50
  // ms are dropped as the start moves to now.
  const int frames = static_cast<int>((now - m_start) / m_interval);
  m_start = now;

  int phase = GetPhase();
  POINT position{GetX(), GetY()};
  int depth = GetZ();
  // Advance works on copies, so an ended object keeps its last phase and place.
  if (!Advance(&phase, &position, &depth, frames)) return false;
  if (phase != GetPhase() && m_pImage) SetPhase(phase);
  if (position.x != GetX() || position.y != GetY()) SetPosition(position.x, position.y);
  SetZ(depth);
  return true;
}

void CAnimationVO::NotifyOwner(int a, int b, int c) {
  if (auto* owner = DYNAMIC_DOWNCAST(CAnimationVONotify, m_pOwner)) owner->OnVOEvent(this, a, b, c);
}

// ---------------------------------------------------------- CAnimationVOList

int CAnimationVOList::Add(CVisualObject* object) {
  TrackAdd<CAnimationVO>(m_animations, object);
  return CVisualObjectList::Add(object);
}

CVisualObject* CAnimationVOList::Remove(CVisualObject* object, bool deleteIt) {
  // The tracking list must let go first, since the base may delete the object.
  TrackRemove<CAnimationVO>(m_animations, object);
  return CVisualObjectList::Remove(object, deleteIt);
}

void CAnimationVOList::RemoveAll(bool deleteThem) {
  m_animations.RemoveAll();
  CVisualObjectList::RemoveAll(deleteThem);
}

DWORD CAnimationVO::NextStepTick(DWORD now) const {
  if ((!m_forceStep && m_phaseCount <= 1) || m_interval == kStopped) return kNever;
  if (!m_started) return now;
  // Tests before adding, as the sum could pass the largest tick and look like an early one.
  return m_start > kNever - m_interval ? kNever : m_start + m_interval;
}

DWORD CAnimationVOList::NextStepTick(DWORD now) const {
  DWORD next = CAnimationVO::kNever;
  for (POSITION pos = m_animations.GetHeadPosition(); pos;) {
    auto* object = static_cast<const CAnimationVO*>(m_animations.GetNext(pos));
    next = std::min(next, object->NextStepTick(now));
  }
  return next;
}

int CAnimationVOList::StepAll(bool force) {
  // Suspensions nest: the counter is below zero until each Suspend has had its Resume.
  if (!force && m_suspend < 0) return 0;
  int removed = 0;
  for (POSITION pos = m_animations.GetHeadPosition(); pos;) {
    // GetNext has moved pos on before Step runs, so the current object can be removed without
    // losing the place.
    auto* object = static_cast<CAnimationVO*>(m_animations.GetNext(pos));
    if (!object->Step()) {
      Remove(object, true);
      ++removed;
    }
  }
  return removed;
}

// ---------------------------------------------------------- COozyAnimationVO

CSprite* COozyAnimationVO::MakeDissolveSprite(CDIB* image, RECT* ink) {
  if (!image) return nullptr;
  const int w = image->GetWidth(), h = image->GetHeight();
  // The masks of phases 1-4, two rows each, repeated every 8 pixels; phase 0
  // shows nothing.
  static constexpr BYTE kMasks[4][2] = {{0x88, 0x11}, {0xCC, 0x55}, {0xEE, 0x77}, {0xFF, 0xFF}};
  // Bit 15 never occurs in an RGB555 picture, so it keys the gaps.
  constexpr WORD kKey = 0xF800;
  CSprite* strip = CreateColorSprite16(w * kPhases, h, 0);
  CSprite* source = CreateColorSprite16(w, h, 0);
  // Releases whatever was made; it also serves as the ordinary cleanup once the phased copy
  // exists.
  auto fail = [&] {
    if (strip) strip->Release();
    if (source) source->Release();
    return nullptr;
  };
  if (!strip || !source) return fail();
  auto fill = [&](CDIB* dib, int width) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < width; ++x) {
        BYTE* p = dib->GetPixelAddress(x, y);
        p[0] = kKey & 0xFF, p[1] = kKey >> 8;
      }
  };
  fill(strip, w * kPhases);
  fill(source, w);
  // The picture in 16 bits; its own transparent pixels stay keyed.
  image->LockBits();
  image->Blit(source, 0, 0, w, h, 0, 0, -1);
  image->UnlockBits();
  if (ink) {
    // The box starts inside out, so the first drawn pixel sets all four sides. If there is none,
    // right stays 0 and the result is empty.
    RECT box{w, h, 0, 0};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const BYTE* p = source->GetPixelAddress(x, y);
        if ((p[0] | p[1] << 8) == kKey) continue;
        box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x + 1),
                   std::max<LONG>(box.bottom, y + 1)};
      }
    *ink = box.right > box.left ? box : RECT{0, 0, 0, 0};
  }
  for (int k = 1; k < kPhases; ++k)
    for (int y = 0; y < h; ++y) {
      const BYTE mask = kMasks[k - 1][y & 1];
      for (int x = 0; x < w; ++x) {
        // Bit x & 7 decides the column. In phase 1 even rows show columns 3 and 7 of every eight
        // and odd rows 0 and 4, a quarter of the picture; the next phases show half, three
        // quarters and all.
        if (!(mask & (1 << (x & 7)))) continue;
        std::memcpy(strip->GetPixelAddress(k * w + x, y), source->GetPixelAddress(x, y), 2);
      }
    }
  auto* phased = new CPhasedSprite;
  phased->AddRef();
  const bool ok = phased->CopyFrom(strip) && phased->SetRowCount(1) && phased->SetColumnCount(kPhases);
  phased->m_colorKey = kKey;
  phased->m_pixelHitTest = false;
  fail();
  if (!ok) {
    phased->Release();
    return nullptr;
  }
  return phased;
}

bool COozyAnimationVO::Attach(CSprite* sprite, int x, int y, int depth) {
  if (!sprite) return false;
  AttachPhasedImage(sprite, 1, kPhases, x, y);
  SetPhase(0);
  SetZ(depth);
  SetInterval(200);
  return true;
}

bool COozyAnimationVO::SetDIB(CDIB* image, int x, int y, int depth) {
  return Attach(MakeDissolveSprite(image, &m_ink), x, y, depth);
}

bool COozyAnimationVO::SetImageId(int imageId, int x, int y, int depth) {
  if (!IsValidImageId(imageId)) return false;
  CDIB* image = CreateImageDIB(imageId, true, kOwnPalette);
  if (!image) return false;
  const bool ok = SetDIB(image, x, y, depth);
  image->Release();
  return ok;
}

bool COozyAnimationVO::SetText(const char* text, int x, int y, int depth) {
  if (!text) return false;
  // The message font, bold, at the chosen height; it lives only until the
  // sprite is made. The host has no system message font to start from: its
  // height, width, weight and face are the ones that matter, all set here.
  LOGFONT description;
  description.lfHeight = m_fontHeight;
  description.lfWidth = 0;
  description.lfWeight = FW_BOLD;
  description.lfCharSet = CHINESEBIG5_CHARSET;
  std::strcpy(description.lfFaceName, "細明體");
  CDIB* image;
  {
    CFont font;
    if (!font.CreateFontIndirect(&description)) return false;
    image = CreateMessageDIB(text, 0, m_textColor, 0xD0E8F0, &font);
  }
  if (!image) return false;
  // The frame leaves 8 pixels on each side, so a text of 100 by 20 gives 116 by 36. If no frame
  // can be made, the bare text is used.
  if (m_frameImageId != -1) {
    CDIB* framed = CreateNineGridImage(image->GetWidth() + 16, image->GetHeight() + 16, m_frameImageId);
    if (framed) {
      image->LockBits();
      image->Blit(framed, 8, 8, image->GetWidth(), image->GetHeight(), 0, 0, -1);
      image->UnlockBits();
      image->Release();
      image = framed;
    }
  }
  const bool ok = SetDIB(image, x, y, depth);
  image->Release();
  return ok;
}

// Skips the dissolving in; hold time that is left still runs down before the picture fades.
void COozyAnimationVO::StartDissolveOut() {
  m_shown = true;
  SetPhase(kPhases - 1);
}

// Moves one phase a call whatever the number of frames, so a late step skips none. Four steps lead
// from 0 to 4, a hold of 2000 takes ten, and the fourth step down reaches 0 and ends the object.
bool COozyAnimationVO::Advance(int* phase, POINT*, int*, int) {
  if (!m_shown) {
    if (++*phase >= kPhases - 1) {
      *phase = kPhases - 1;
      m_shown = true;
    }
    return true;
  }
  if (m_holdTime > 0) {
    // The 200 matches the interval set in Attach; change both together.
    m_holdTime = m_holdTime > 200 ? m_holdTime - 200 : 0;
    return true;
  }
  return --*phase > 0;
}
