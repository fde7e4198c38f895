// What a frame sends to an X window: the choice of our own copy or SDL's,
// the changed tiles as rectangles, the clipping that keeps the copy inside
// the surface's memory, and knowing the server's errors for our copies.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/PresentPlan.h"

namespace {

using tavo::backend::sdl::ChooseXPresentPath;
using tavo::backend::sdl::ClipPutRects;
using tavo::backend::sdl::kMaxSentBytes;
using tavo::backend::sdl::MarkedTileRects;
using tavo::backend::sdl::PutRect;
using tavo::backend::sdl::RequestRanges;
using tavo::backend::sdl::SmallEnoughToSend;
using tavo::backend::sdl::XPresentFacts;
using tavo::backend::sdl::XPresentPath;

// A 1024 x 768 window of a 24-bit true-colour visual and SDL's matching surface.
XPresentFacts Usual() {
  XPresentFacts f;
  f.onX11 = true;
  f.libraryComplete = true;
  f.visualClass = tavo::backend::sdl::kXTrueColor;
  f.depth = 24;
  f.serverBitsPerPixel = 32;
  f.visualMasks[0] = f.surfaceMasks[0] = 0xFF0000;
  f.visualMasks[1] = f.surfaceMasks[1] = 0x00FF00;
  f.visualMasks[2] = f.surfaceMasks[2] = 0x0000FF;
  f.surfaceBytesPerPixel = 4;
  f.surfaceWidth = 1024;
  f.surfaceHeight = 768;
  f.surfacePitch = 4096;
  f.surfacePixels = true;
  return f;
}

TEST(PresentPlan, OwnCopyOnlyWhereTheSurfaceIsTheServersImage) {
  struct Case {
    const char* what;
    void (*change)(XPresentFacts&);
    XPresentPath expected;
  };
  const Case cases[] = {
      {"the usual window", [](XPresentFacts&) {}, XPresentPath::Own},
      {"a 32-bit visual", [](XPresentFacts& f) { f.depth = 32; }, XPresentPath::Own},
      {"a direct-colour visual (the same bytes either way)",
       [](XPresentFacts& f) { f.visualClass = tavo::backend::sdl::kXDirectColor; }, XPresentPath::Own},
      {"padded rows", [](XPresentFacts& f) { f.surfacePitch = 4160; }, XPresentPath::Own},
      {"another video driver", [](XPresentFacts& f) { f.onX11 = false; }, XPresentPath::Sdl},
      {"a call missing from the X library", [](XPresentFacts& f) { f.libraryComplete = false; }, XPresentPath::Sdl},
      {"the server refused a copy before", [](XPresentFacts& f) { f.failedBefore = true; }, XPresentPath::Sdl},
      {"a palette visual", [](XPresentFacts& f) { f.visualClass = 3; }, XPresentPath::Sdl},
      {"16-bit colour", [](XPresentFacts& f) { f.depth = 16; }, XPresentPath::Sdl},
      {"the server packs 24-bit pixels in 3 bytes", [](XPresentFacts& f) { f.serverBitsPerPixel = 24; },
       XPresentPath::Sdl},
      {"a 3-byte surface", [](XPresentFacts& f) { f.surfaceBytesPerPixel = 3; }, XPresentPath::Sdl},
      {"red and blue swapped", [](XPresentFacts& f) { std::swap(f.surfaceMasks[0], f.surfaceMasks[2]); },
       XPresentPath::Sdl},
      {"a visual without masks", [](XPresentFacts& f) { f.visualMasks[0] = f.surfaceMasks[0] = 0; },
       XPresentPath::Sdl},
      {"no pixels", [](XPresentFacts& f) { f.surfacePixels = false; }, XPresentPath::Sdl},
      {"an empty surface", [](XPresentFacts& f) { f.surfaceHeight = 0; }, XPresentPath::Sdl},
      {"rows shorter than the width", [](XPresentFacts& f) { f.surfacePitch = 4092; }, XPresentPath::Sdl},
      {"rows not in whole 32-bit units", [](XPresentFacts& f) { f.surfacePitch = 4098; }, XPresentPath::Sdl},
  };
  for (const Case& c : cases) {
    XPresentFacts f = Usual();
    c.change(f);
    EXPECT_EQ(ChooseXPresentPath(f), c.expected) << c.what;
  }
}

TEST(PresentPlan, ClippingKeepsEveryRectangleInsideTheImage) {
  const PutRect in[] = {
      {10, 20, 30, 40},            // inside: unchanged
      {-5, -5, 10, 10},            // over the top-left corner
      {1000, 700, 100, 100},       // over the bottom-right corner
      {1024, 0, 10, 10},           // just right of the image
      {0, 768, 10, 10},            // just below it
      {5, 5, 0, 10},               // empty
      {5, 5, 10, -3},              // negative
      {2147483000, 0, 2000, 10},   // its right edge past the largest int
      {-2147483000, 0, 2000, 10},  // far left
  };
  const std::vector<PutRect> expected = {{10, 20, 30, 40}, {0, 0, 5, 5}, {1000, 700, 24, 68}};
  EXPECT_EQ(ClipPutRects(in, static_cast<int>(std::size(in)), 1024, 768), expected);
  EXPECT_TRUE(ClipPutRects(nullptr, 3, 1024, 768).empty());
}

TEST(PresentPlan, MarkedTilesBecomeRunsJoinedDownwards) {
  // 4-pixel tiles of a 22 x 14 picture: 6 tiles wide (the last 2 pixels
  // wide), 4 high (the last 2 pixels high).
  // row 0: . X X . . X
  // row 1: . X X . . X
  // row 2: X X X . . .
  // row 3: . . . . X X
  const std::vector<unsigned char> marked = {0, 1, 1, 0, 0, 1,  //
                                             0, 1, 1, 0, 0, 1,  //
                                             1, 1, 1, 0, 0, 0,  //
                                             0, 0, 0, 0, 1, 1};
  const std::vector<PutRect> expected = {
      {4, 0, 8, 8},    // the same run on rows 0 and 1, one rectangle
      {20, 0, 2, 8},   // the right edge, cut to the picture
      {0, 8, 12, 4},   // a wider run below starts its own
      {16, 12, 6, 2},  // the bottom edge, cut to the picture
  };
  EXPECT_EQ(MarkedTileRects(marked, 6, 4, 22, 14), expected);
  EXPECT_TRUE(MarkedTileRects(std::vector<unsigned char>(24, 0), 6, 4, 22, 14).empty());
  // Every tile marked: the whole picture in one.
  EXPECT_EQ(MarkedTileRects(std::vector<unsigned char>(24, 1), 6, 4, 22, 14), (std::vector<PutRect>{{0, 0, 22, 14}}));
}

TEST(PresentPlan, LargeChangesGoByTheSharedMemoryCopy) {
  const int side = 181;  // 181 x 181 x 4 bytes is just under the limit
  static_assert(181LL * 181 * 4 <= kMaxSentBytes && 182LL * 182 * 4 > kMaxSentBytes);
  EXPECT_TRUE(SmallEnoughToSend({{0, 0, side, side}}, 4));
  EXPECT_FALSE(SmallEnoughToSend({{0, 0, side + 1, side + 1}}, 4));
  // The sum counts, not the largest.
  EXPECT_FALSE(SmallEnoughToSend({{0, 0, side, side}, {0, 0, 20, 20}}, 4));
  EXPECT_TRUE(SmallEnoughToSend({}, 4));
}

TEST(PresentPlan, ErrorsAreOursOnlyForTheRequestsWeSent) {
  RequestRanges ours;
  EXPECT_FALSE(ours.Covers(0));
  ours.Add(100, 104);
  ours.Add(110, 110);
  ours.Add(120, 119);  // nothing sent
  for (unsigned long s : {100UL, 102UL, 104UL, 110UL}) EXPECT_TRUE(ours.Covers(s)) << s;
  for (unsigned long s : {99UL, 105UL, 109UL, 111UL, 119UL, 120UL}) EXPECT_FALSE(ours.Covers(s)) << s;
  // The ring forgets the oldest; an error that late is handed on.
  for (unsigned long i = 0; i < 64; ++i) ours.Add(1000 + 10 * i, 1000 + 10 * i + 3);
  EXPECT_FALSE(ours.Covers(102));
  EXPECT_TRUE(ours.Covers(1000));
  EXPECT_TRUE(ours.Covers(1633));
  ours.Clear();
  EXPECT_FALSE(ours.Covers(1000));
}

}  // namespace
