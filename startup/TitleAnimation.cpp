/*
 * Moves the clouds and the bird of the title picture frame by frame. Setup fixes the start values;
 * Advance then runs NextFrame once for each frame asked for and hands back phase, position and
 * depth. Both work a position out afresh from a running count, never from the last position, and
 * add the offsets only at the end.
 */
#include "startup/TitleAnimation.h"

#include "engine/GraphicFactory.h"

IMPLEMENT_DYNCREATE(CStartupKumoAnimationVO, CAnimationVO)
IMPLEMENT_DYNCREATE(CStartupBirdAnimationVO, CAnimationVO)

void CStartupKumoAnimationVO::Setup(int imageId, int leftLimit, int startX, int y, int depth, int speed,
                                    int wrapWidth, int xOffset, int yOffset) {
  m_imageId = imageId;
  m_leftLimit = leftLimit;
  m_startX = startX;
  m_y = y;
  m_depth = depth;
  m_speed = speed;
  m_wrapWidth = wrapWidth;
  m_travelled = 0;
  m_xOffset = xOffset;
  m_yOffset = yOffset;
  if (imageId != -1)
    if (CSprite* sprite = CreateImageSprite(imageId, true, kOwnPalette)) {
      AttachPhasedImage(sprite, 1, 1, startX + xOffset, y + yOffset);
    }
  SetInterval(100);
  SetForceStep(true);
  SetPosition(startX + xOffset, y + yOffset);
  SetZ(depth);
}

POINT CStartupKumoAnimationVO::NextFrame() {
  int x;
  if (m_wrapWidth > 0) {
    // The travel is counted in tenths of a pixel, so a speed of -16 drifts 1.6 pixels a frame.
    // With start 62, limit -128 and width 1746, frame 119 gives 62 - 190 = -128, still allowed;
    // frame 120 gives -130, which wraps to 1616.
    m_travelled += m_speed;
    if (m_travelled < -10 * m_wrapWidth) m_travelled += 10 * m_wrapWidth;
    // The title's clouds all drift left; one drifting right would otherwise
    // count its travel up without end.
    if (m_travelled > 10 * m_wrapWidth) m_travelled -= 10 * m_wrapWidth;
    // Only the left edge wraps: a cloud that starts right of the picture
    // (the last one, at 1736) drifts in from there.
    x = m_startX + m_travelled / 10;
    if (x < m_leftLimit) x += m_wrapWidth;
  } else {
    x = m_startX + m_leftLimit;
  }
  return POINT{x + m_xOffset, m_y + m_yOffset};
}

bool CStartupKumoAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  for (int i = 0; i < frames; ++i) *position = NextFrame();
  *phase = 0;
  *depth = m_depth;
  return true;
}

void CStartupBirdAnimationVO::Setup(int xOffset, int yOffset) {
  m_xOffset = xOffset;
  m_yOffset = yOffset;
  SetPhasedImage(kImage, 1, 4, 736 + xOffset, 232 + yOffset);
  SetInterval(36);
  SetForceStep(true);
  SetPosition(736 + xOffset, 232 + yOffset);
  SetZ(10);
}

int CStartupBirdAnimationVO::NextFrame(POINT* position) {
  int phase, x, y;
  if (m_flying) {
    if (m_counter < kFlightFrames) ++m_counter;
    phase = 2 + m_counter % 2;
    // The two branches meet at count 5, at (856, 168); from there each frame covers twice the
    // distance. The count stops at 10, which leaves the bird at (1056, 48).
    if (m_counter < 6) {
      x = 756 + 20 * m_counter;
      y = 228 - 12 * m_counter;
    } else {
      x = 656 + 40 * m_counter;
      y = 288 - 24 * m_counter;
    }
  } else {
    if (++m_counter >= 20) m_counter = 0;
    phase = (m_counter / 10) % 2;
    x = 736;
    y = 232;
  }
  *position = POINT{x + m_xOffset, y + m_yOffset};
  return phase;
}

bool CStartupBirdAnimationVO::Advance(int* phase, POINT* position, int* depth, int frames) {
  for (int i = 0; i < frames; ++i) *phase = NextFrame(position);
  *depth = 10;
  return true;
}
