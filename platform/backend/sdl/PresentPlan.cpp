/*
 * Pure arithmetic and table look-ups behind a partial frame update; nothing here calls SDL or X.
 * The backend's Present marks tiles while converting pixels, and MarkedTileRects turns the marks
 * into rectangles in game pixels, which Present then scales to window pixels. The other functions
 * judge or trim a copy from the values handed in. Only RequestRanges keeps state between calls.
 */
#include "platform/backend/sdl/PresentPlan.h"

#include <algorithm>
#include <utility>

namespace tavo::backend::sdl {

XPresentPath ChooseXPresentPath(const XPresentFacts& f) {
  if (!f.onX11 || !f.libraryComplete || f.failedBefore) return XPresentPath::Sdl;
  if (f.visualClass != kXTrueColor && f.visualClass != kXDirectColor) return XPresentPath::Sdl;
  if (f.depth != 24 && f.depth != 32) return XPresentPath::Sdl;
  if (f.serverBitsPerPixel != 32 || f.surfaceBytesPerPixel != 4) return XPresentPath::Sdl;
  // A zero mask is refused even when both sides agree, since equal zeros would only mean that
  // neither describes the field.
  for (int i = 0; i < 3; ++i)
    if (f.visualMasks[i] == 0 || f.visualMasks[i] != f.surfaceMasks[i]) return XPresentPath::Sdl;
  if (!f.surfacePixels || f.surfaceWidth <= 0 || f.surfaceHeight <= 0) return XPresentPath::Sdl;
  // Rows padded to whole 32-bit units, as the server's images are.
  if (f.surfacePitch < f.surfaceWidth * 4 || f.surfacePitch % 4 != 0) return XPresentPath::Sdl;
  return XPresentPath::Own;
}

std::vector<PutRect> ClipPutRects(const PutRect* rects, int count, int width, int height) {
  std::vector<PutRect> out;
  // A null list gives an empty result, whatever the count.
  for (int i = 0; rects && i < count; ++i) {
    const PutRect& r = rects[i];
    if (r.w <= 0 || r.h <= 0) continue;
    // In 64 bits: a far-off rectangle's right edge may not fit an int.
    const long long x0 = std::max<long long>(r.x, 0), y0 = std::max<long long>(r.y, 0);
    const long long x1 = std::min<long long>(static_cast<long long>(r.x) + r.w, width);
    const long long y1 = std::min<long long>(static_cast<long long>(r.y) + r.h, height);
    if (x1 <= x0 || y1 <= y0) continue;
    // With width 640, x = -5 and w = 8 give x0 = 0 and x1 = 3, so a width of 3 is kept.
    out.push_back(PutRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)});
  }
  return out;
}

std::vector<PutRect> MarkedTileRects(const std::vector<unsigned char>& marked, int tilesWide, int tile, int width,
                                     int height) {
  std::vector<PutRect> out;
  if (tilesWide <= 0 || tile <= 0) return out;
  const int tilesHigh = static_cast<int>(marked.size() / static_cast<std::size_t>(tilesWide));
  std::vector<std::size_t> endingAbove, endingHere;  // rectangles whose bottom is that row's
  for (int ty = 0; ty < tilesHigh; ++ty) {
    const int top = ty * tile, bottom = std::min(top + tile, height);
    if (bottom <= top) break;
    const unsigned char* row = marked.data() + static_cast<std::size_t>(ty) * tilesWide;
    endingHere.clear();
    for (int tx = 0; tx < tilesWide;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      int end = tx;
      while (end < tilesWide && row[end]) ++end;
      // The last tile may stick out of the picture: tiles 1 and 2 of size 4 in a width of 10 give
      // left 4 and right 10, not 12.
      const int left = tx * tile, right = std::min(end * tile, width);
      tx = end;
      if (right <= left) continue;
      std::size_t index = out.size();
      // Indices, not pointers, because push_back may move the rectangles. With 4-pixel tiles, tile
      // 1 marked in rows 0 and 1 first makes {4, 0, 4, 4}, then its height becomes 8 - 0 = 8.
      for (std::size_t i : endingAbove)
        if (out[i].x == left && out[i].w == right - left) index = i;
      if (index == out.size())
        out.push_back(PutRect{left, top, right - left, bottom - top});
      else
        out[index].h = bottom - out[index].y;
      endingHere.push_back(index);
    }
    // Only runs of this row can be extended by the next, so a gap of one row starts a new
    // rectangle.
    std::swap(endingAbove, endingHere);
  }
  return out;
}

bool SmallEnoughToSend(const std::vector<PutRect>& rects, int bytesPerPixel) {
  long long bytes = 0;
  // The cast comes first so that the whole product is computed in 64 bits.
  for (const PutRect& r : rects) bytes += static_cast<long long>(r.w) * r.h * bytesPerPixel;
  return bytes <= kMaxSentBytes;
}

void RequestRanges::Add(unsigned long first, unsigned long last) {
  if (last < first) return;
  first_[next_] = first;
  last_[next_] = last;
  // After slot 63 comes slot 0, so older ranges are overwritten.
  next_ = (next_ + 1) % kKept;
  used_ = std::min(used_ + 1, kKept);
}

bool RequestRanges::Covers(unsigned long serial) const {
  // Both ends of a range count as inside it.
  for (int i = 0; i < used_; ++i)
    if (serial >= first_[i] && serial <= last_[i]) return true;
  return false;
}

}  // namespace tavo::backend::sdl
