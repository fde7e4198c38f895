#pragma once
// What a member's scripts are drawn to, kept apart from the scripts' text so
// that a slip in either shows: the step and frame counts, and where they are
// fixed, the whole script, the pictures, the length in ticks and the point
// where the figure ends up.
#include <string_view>
#include <vector>

#include "war/siegeanim/SiegeAnimation.h"

struct SiegeExpected {
  std::vector<SiegeMotionStep> script;  // empty: only the counts are known
  std::vector<int> frames;
  int steps = -1;
  int frameCount = -1;
  // Ticks until the script holds or reaches its never-ending step.
  int ticks = -1;
  // Ticks of the last step that shows the figure.
  int lastTicks = -1;
  // Where the last positional step leaves the figure.
  bool hasEnd = false;
  POINT end{};
  // A step written to ask for frames past the list's end: the sprite keeps
  // the last picture for those ticks.
  int overrunStep = -1;
};

// How the validator finds a row's reference: 1 when e is filled, -1 when the
// row is known but has nothing written for the scene and variant, 0 when the
// table does not know the row.
int FindSiegeAttackReference(std::string_view row, int scene, int variant, SiegeExpected& e);
