#include "war/fieldview/WarYasenAnimation.h"

#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/Sprite.h"
#include "war/fieldview/WarYasenView.h"

IMPLEMENT_DYNCREATE(CWarYasenUnitAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CWarYasenKemuriAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CWarYasenYaAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CWarSenjouNameAnimationVO, CAnimationVO)

namespace {

// Every unit sheet has the frame size of the foot soldiers' sheet, so a move
// aims at the same place whatever the unit's pictures.
constexpr int kStandSheet = 2895;

// A step of `num` towards a point, never dividing by zero or less.
void StepTowards(POINT* position, POINT target, int divisor) {
  if (divisor <= 0) {
    *position = target;
    return;
  }
  position->x += (target.x - position->x) / divisor;
  position->y += (target.y - position->y) / divisor;
}

}  // namespace

// ---- unit sprite ----

bool CWarYasenUnitAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  for (int i = 0; i < frames; ++i) Tick(phase, position, depth);
  return true;
}

void CWarYasenUnitAnimationVO::Tick(int* phase, POINT* position, int* depth) {
  int p = *phase;
  // The sprite plays in its facing's row. The view starts every sprite in
  // that row; keeping the column (rather than adding a whole row) also keeps
  // a phase from any other row inside the four-row sheet.
  if (p / 8 != m_facing) p = p % 8 + 8 * m_facing;
  const int c = p % 8;
  auto next = [&] { ++p; };
  switch (m_mode) {
    case kMotionRest:
      p = c < 7 ? p + 1 : 8 * m_facing;
      break;
    case kMotionMove: {
      const POINT t = CWarYasenView::GetPicturePos(m_target.x, m_target.y, kStandSheet, 69, 8);
      // The last step divides by one and lands on the cell; a sprite with no
      // steps left stands on it.
      StepTowards(position, t, m_stepsLeft);
      if (m_stepsLeft > 0) --m_stepsLeft;
      *depth = CWarYasenView::CellDepth(m_target.x, m_target.y, 13);
      if (c < 7)
        next();
      else
        m_mode = kMotionRest;
      break;
    }
    case kMotionStrike:
    case kMotionShoot:
      if (m_count < 0) {
        ++m_count;
      } else if (c < 7) {
        next();
      } else if (m_count != 0) {
        --m_count;  // the last frame is held
      } else {
        m_mode = kMotionRest;
      }
      break;
    case kMotionCharge:
      if (m_count < 0) {
        ++m_count;
      } else if (c == 7) {
        if (m_count != 0)
          --m_count;
        else
          m_mode = kMotionRest;
      } else {
        const POINT t = CWarYasenView::GetPicturePos(m_target.x, m_target.y, kStandSheet, 69, 8);
        StepTowards(position, t, m_stepsLeft + 8);
        --m_stepsLeft;
        next();
      }
      break;
    case kMotionHit:
      if (m_count > 0) {
        --m_count;
      } else if (c < 7) {
        next();
      } else if (m_count != 0) {
        ++m_count;  // a negative count holds the last frame
      } else {
        m_mode = kMotionRest;
      }
      break;
    default:
      break;
  }
  *phase = p;
}

// ---- smoke ----

bool CWarYasenKemuriAnimationVO::Setup(int fromX, int fromY, int toX, int toY, bool blend) {
  m_from.Set(fromX, fromY);
  m_to.Set(toX, toY);
  static constexpr int kSmoke[8] = {2892, 2893, 2894, 2892, 2893, 2894, 2892, 2893};
  CSprite* sprite = CreateImageListSprite(kSmoke, 8, kOwnPalette);
  if (!sprite) return false;
  if (blend) sprite->m_blend = sprite->m_alpha = 128;
  return AttachPhasedImage(sprite, 8, 1, GetX(), GetY());
}

bool CWarYasenKemuriAnimationVO::Advance(int* phase, POINT* position, int*, int frames) {
  for (int i = 0; i < frames; ++i) Tick(phase, position);
  return true;
}

void CWarYasenKemuriAnimationVO::Tick(int* phase, POINT* position) {
  if (m_count < 0) {
    ++m_count;
    return;
  }
  if (m_stepsLeft <= 0) return;
  // Eight steps from the first picture would step past the eighth and last
  // row of the sheet: the cloud keeps its last picture instead.
  if (*phase < 7) ++*phase;
  POINT t = CWarYasenView::GetCenter(m_to.x, m_to.y);
  t.x -= 40, t.y -= 11;
  StepTowards(position, t, m_stepsLeft + 8);
  --m_stepsLeft;
}

// ---- arrow ----

namespace {
constexpr int kArrowPictures[8][3] = {{2885, 2886, 2887}, {2886, 2886, 2887}, {2886, 2887, 2888},
                                      {2878, 2879, 2880}, {2882, 2883, 2884}, {2882, 2882, 2883},
                                      {2881, 2882, 2883}, {2889, 2890, 2891}};
constexpr int kFireArrowPictures[8][3] = {{2871, 2872, 2873}, {2872, 2872, 2873}, {2872, 2873, 2874},
                                          {2864, 2865, 2866}, {2868, 2869, 2870}, {2868, 2868, 2869},
                                          {2867, 2868, 2869}, {2875, 2876, 2877}};
constexpr POINT kArrowOffsets[8][3] = {
    {{6, -46}, {14, -46}, {-28, -24}},   {{10, -36}, {18, -36}, {-28, -26}}, {{10, -36}, {18, -36}, {-18, -44}},
    {{-14, -20}, {-14, -12}, {-14, -38}}, {{-14, -36}, {-22, -36}, {-10, -44}}, {{-14, -36}, {-22, -36}, {0, -26}},
    {{-6, -46}, {-14, -46}, {0, -24}},   {{-14, -58}, {-14, -66}, {-14, -14}}};
}  // namespace

int CWarYasenYaAnimationVO::Direction(int dx, int dy) {
  if (dx < 0) return dy < 0 ? 7 : dy == 0 ? 6 : 5;
  if (dx == 0) return dy < 0 ? 0 : 4;
  return dy < 0 ? 1 : dy == 0 ? 2 : 3;
}

const int* CWarYasenYaAnimationVO::Pictures(int direction, bool burning) {
  if (direction < 0 || direction > 7) return nullptr;
  return burning ? kFireArrowPictures[direction] : kArrowPictures[direction];
}

bool CWarYasenYaAnimationVO::Setup(int fromX, int fromY, int toX, int toY, bool burning) {
  m_from.Set(fromX, fromY);
  m_to.Set(toX, toY);
  m_direction = Direction(toX - fromX, toY - fromY);
  CSprite* sprite = CreateImageListSprite(Pictures(m_direction, burning), 3, kOwnPalette);
  if (!sprite) return false;
  return AttachPhasedImage(sprite, 3, 1, GetX(), GetY());
}

bool CWarYasenYaAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  for (int i = 0; i < frames; ++i) Tick(phase, position, depth);
  return true;
}

void CWarYasenYaAnimationVO::Tick(int* phase, POINT* position, int* depth) {
  if (m_delay > 0) {
    --m_delay;
    return;
  }
  // The arrow counts its own steps rather than reading the phase back: its
  // picture has three phases, so the phase cannot hold the fourth (hidden)
  // step, and an arrow with no picture keeps no phase at all.
  const int f = m_frame;
  if (f > 2 || m_direction < 0) {
    *depth = -1;
    return;
  }
  const CWarMapPos& at = f < 2 ? m_from : m_to;
  const POINT c = CWarYasenView::GetCenter(at.x, at.y);
  position->x = c.x + kArrowOffsets[m_direction][f].x;
  position->y = c.y + kArrowOffsets[m_direction][f].y;
  // Towards the viewer the arrow leaves over its shooter and lands behind
  // its target; away from the viewer the other way round.
  const bool towards = m_direction >= 1 && m_direction <= 4;
  const int layer = (f < 2) == towards ? 14 : 11;
  *depth = CWarYasenView::CellDepth(at.x, at.y, layer);
  *phase = f;
  ++m_frame;
}

// ---- battle-name glyph ----

int CWarSenjouNameAnimationVO::Setup(int glyph, int sx, int sy, int mx, int my, int ex, int ey, int delay, int fadeIn,
                                     int hold, int fadeOut, int depth) {
  m_glyph = glyph;
  m_startPt = POINT{sx, sy};
  m_middle = POINT{mx, my};
  m_end = POINT{ex, ey};
  m_delay = delay, m_fadeIn = fadeIn, m_hold = hold, m_fadeOut = fadeOut;
  m_depth = depth;
  m_tick = 0;
  bool made = true;
  if (glyph != -1) {
    // A sprite, so that the glyph's clear pixels stay clear in the sheet.
    CSprite* sheet = nullptr;
    if (CDIB* image = CreateImageSprite(glyph, true, kOwnPalette)) {
      sheet = COozyAnimationVO::MakeDissolveSprite(image);
      image->Release();
    }
    if (sheet)
      AttachPhasedImage(sheet, 1, 5, sx, sy);
    else
      made = false;
  }
  SetInterval(50);
  SetForceStep(true);
  SetPosition(sx, sy);
  SetZ(-1);
  return made ? 1 : 0;
}

bool CWarSenjouNameAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  for (int i = 0; i < frames; ++i) Tick(phase, position, depth);
  return true;
}

void CWarSenjouNameAnimationVO::Tick(int* phase, POINT* position, int* depth) {
  const int t = m_tick++;
  if (t < m_delay) {
    *depth = -1;
    return;
  }
  *depth = m_depth;
  const int a = t - m_delay;
  auto lerp = [](POINT from, POINT to, int n, int d) {
    return POINT{from.x + (to.x - from.x) * n / d, from.y + (to.y - from.y) * n / d};
  };
  if (a < m_fadeIn) {
    *position = lerp(m_startPt, m_middle, a, m_fadeIn);
    *phase = a * 4 / m_fadeIn;
    return;
  }
  const int b = a - m_fadeIn;
  if (b < m_hold) {
    *position = m_middle;
    *phase = 4;
    return;
  }
  const int e = b - m_hold;
  if (e < m_fadeOut) {
    *position = lerp(m_middle, m_end, e, m_fadeOut);
    *phase = 4 - e * 4 / m_fadeOut;
    return;
  }
  *position = m_end;
  *phase = 0;
  *depth = -1;
}
