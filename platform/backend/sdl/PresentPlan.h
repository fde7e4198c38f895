#pragma once
// What a frame sends to the window: the changed parts as rectangles, and
// the choice between SDL's copy of the window surface to an X window and
// our own. Kept free of SDL's and X's headers so that it can be checked
// without either.
#include <cstdint>
#include <vector>

namespace tavo::backend::sdl {

// What is known of the window, its visual and the surface SDL drew into.
struct XPresentFacts {
  bool onX11 = false;            // SDL's window is on its X11 driver, with a display
  bool libraryComplete = false;  // the X library is loaded and has every call we make
  bool failedBefore = false;     // the server refused one of our copies
  int visualClass = -1;          // of the window's visual
  int depth = 0;                 // of the window
  int serverBitsPerPixel = 0;    // the server's image format for that depth
  unsigned long visualMasks[3] = {};  // red, green, blue
  int surfaceBytesPerPixel = 0;
  std::uint32_t surfaceMasks[3] = {};
  int surfaceWidth = 0, surfaceHeight = 0, surfacePitch = 0;
  bool surfacePixels = false;
};

enum class XPresentPath { Sdl, Own };

// X's visual classes with red, green and blue fields in a pixel.
inline constexpr int kXTrueColor = 4, kXDirectColor = 5;

// Our own copy only where the surface's pixels are exactly the server's
// image: 32-bit pixels of a 24- or 32-bit visual with separate red, green
// and blue fields, the same masks as the surface's. Our copy sends the very
// bytes SDL's would, so what the server makes of them (a direct-colour
// visual's colour map) is the same either way. Anything else (another
// driver, a palette, 16-bit colour, a missing call, a refused copy) keeps
// SDL's.
XPresentPath ChooseXPresentPath(const XPresentFacts& f);

struct PutRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PutRect&) const = default;
};

// The rectangles clipped to a width × height image, the empty ones dropped:
// the copy reads the image's memory, so nothing may reach past it.
std::vector<PutRect> ClipPutRects(const PutRect* rects, int count, int width, int height);

// The changed parts of a frame, found in tiles of `tile` × `tile` pixels of
// a width × height picture (`marked` row by row, non-zero where a pixel of
// the tile changed), as rectangles: each run of marked tiles along a row,
// joined with the run of the row above when the two span the same columns.
// A few stars twinkling across a picture cost a few small rectangles rather
// than the box around them all.
std::vector<PutRect> MarkedTileRects(const std::vector<unsigned char>& marked, int tilesWide, int tile, int width,
                                     int height);

// Our copy sends the pixels through the connection's socket; more than its
// buffer holds would stop the game until the server has read the rest (a
// wake for each stop). Larger changes go by SDL's shared-memory copy.
inline constexpr long long kMaxSentBytes = 128 * 1024;
bool SmallEnoughToSend(const std::vector<PutRect>& rects, int bytesPerPixel);

// A ring of the request numbers our copies took, so that an error the
// server sends back later is known as ours (and the game goes on) or
// passed on to whoever handled errors before.
class RequestRanges {
 public:
  void Add(unsigned long first, unsigned long last);
  bool Covers(unsigned long serial) const;
  void Clear() { used_ = 0; }

 private:
  static constexpr int kKept = 64;
  unsigned long first_[kKept] = {}, last_[kKept] = {};
  int next_ = 0, used_ = 0;
};

}  // namespace tavo::backend::sdl
