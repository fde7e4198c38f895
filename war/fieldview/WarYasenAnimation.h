#pragma once
// The animated objects of the field view: a unit's sprite in its rest and
// action motions, the smoke of a charge, an arrow in flight and one glyph of
// a campaign battle's name caption. Each advances one tick per elapsed
// frame interval and never ends by itself: the view removes it.
#include "engine/AnimationVO.h"
#include "war/WarMapPos.h"

enum UnitMotionMode { kMotionRest = 0, kMotionMove, kMotionStrike, kMotionShoot, kMotionCharge, kMotionHit };

class CWarYasenUnitAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CWarYasenUnitAnimationVO)
 public:
  explicit CWarYasenUnitAnimationVO(int startOffset = 0, int repeatCount = -1)
      : CAnimationVO(startOffset, repeatCount) {}
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  // One tick of the motion.
  void Tick(int* phase, POINT* position, int* depth);
  bool IsDone() const { return m_mode == kMotionRest; }

  int m_mode = kMotionRest;
  int m_facing = 0;
  CWarMapPos m_start;
  CWarMapPos m_target;
  int m_count = 0;
  int m_stepsLeft = 8;
};

class CWarYasenKemuriAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CWarYasenKemuriAnimationVO)
 public:
  explicit CWarYasenKemuriAnimationVO(int startOffset = 0, int repeatCount = -1)
      : CAnimationVO(startOffset, repeatCount) {}
  bool Setup(int fromX, int fromY, int toX, int toY, bool blend);
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  void Tick(int* phase, POINT* position);

  CWarMapPos m_from, m_to;
  int m_count = 0;
  int m_stepsLeft = 8;
};

class CWarYasenYaAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CWarYasenYaAnimationVO)
 public:
  explicit CWarYasenYaAnimationVO(int startOffset = 0, int repeatCount = -1)
      : CAnimationVO(startOffset, repeatCount) {}
  // Direction 0-7 of a flight (dx, dy = to - from).
  static int Direction(int dx, int dy);
  // The three pictures of a direction, ordinary or burning.
  static const int* Pictures(int direction, bool burning);
  bool Setup(int fromX, int fromY, int toX, int toY, bool burning);
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  void Tick(int* phase, POINT* position, int* depth);

  CWarMapPos m_from, m_to;
  int m_direction = -1;
  int m_delay = 0;
  int m_frame = 0;  // the flight's step, 0-2 shown, then hidden
};

class CWarSenjouNameAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CWarSenjouNameAnimationVO)
 public:
  explicit CWarSenjouNameAnimationVO(int startOffset = 0, int repeatCount = -1)
      : CAnimationVO(startOffset, repeatCount) {}
  // 0 when the glyph's picture does not load (glyph -1 asks for none).
  int Setup(int glyph, int sx, int sy, int mx, int my, int ex, int ey, int delay, int fadeIn, int hold, int fadeOut,
            int depth);
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  void Tick(int* phase, POINT* position, int* depth);
  bool IsDone() const { return m_tick >= m_delay + m_fadeIn + m_hold + m_fadeOut; }

  int m_glyph = -1;
  POINT m_startPt{-1, -1}, m_middle{-1, -1}, m_end{-1, -1};
  int m_delay = 0, m_fadeIn = 0, m_hold = 0, m_fadeOut = 0;
  int m_depth = -1;
  int m_tick = 0;
};
