#pragma once
// The moving parts of the title-style background: clouds drifting left
// over a strip that repeats, and the bird on the branch that flies off
// when a menu entry is chosen.
#include "engine/AnimationVO.h"

class CStartupKumoAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CStartupKumoAnimationVO)
 public:
  CStartupKumoAnimationVO() = default;
  // The sprite may be missing (image -1 or not loadable): the cloud then
  // only moves.
  void Setup(int imageId, int leftLimit, int startX, int y, int depth, int speed, int wrapWidth, int xOffset,
             int yOffset);
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  // One frame of drift: the new position (without the depth).
  POINT NextFrame();

 private:
  int m_imageId = -1;
  int m_leftLimit = 0;
  int m_startX = 0;
  int m_y = 0;
  int m_depth = 0;
  int m_speed = 0;
  int m_wrapWidth = 0;
  int m_travelled = 0;
  int m_xOffset = 0;
  int m_yOffset = 0;
};

class CStartupBirdAnimationVO : public CAnimationVO {
  DECLARE_DYNCREATE(CStartupBirdAnimationVO)
 public:
  static constexpr int kImage = 2967;
  static constexpr int kFlightFrames = 10;

  CStartupBirdAnimationVO() = default;
  void Setup(int xOffset, int yOffset);
  void StartFlight() {
    m_flying = 1;
    m_counter = 0;
  }
  void Reset() {
    m_flying = 0;
    m_counter = 0;
  }
  bool IsFlying() const { return m_flying == 1 && m_counter < kFlightFrames; }
  bool Advance(int* phase, POINT* position, int* depth, int frames) override;
  // One frame: phase and position.
  int NextFrame(POINT* position);

 private:
  int m_flying = 0;
  int m_counter = 0;
  int m_xOffset = 0;
  int m_yOffset = 0;
};

// The nine clouds of a title-style background: image, start x, speed.
struct KumoRow {
  int image, startX, speed;
};
inline constexpr KumoRow kTitleClouds[9] = {{2939, 62, -16},   {2940, 190, -13},  {2941, 566, -16},
                                            {2942, 694, -13},  {2943, 820, -13},  {2944, 1075, -13},
                                            {2945, 1384, -16}, {2946, 1510, -13}, {2944, 1736, -13}};
inline constexpr int kCloudLeftLimit = -128;
inline constexpr int kCloudWrapWidth = 1746;
