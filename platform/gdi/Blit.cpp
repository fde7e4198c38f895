// Bitmaps and the block transfers between them: BitBlt, StretchBlt,
// StretchDIBits, SetDIBitsToDevice, GetDIBits and friends.
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "platform/backend/Backend.h"
#include "platform/gdi/Objects.h"
#include "platform/gdi/PixelConvert.h"

namespace gdi {

namespace {

// Both DibView and CreateBitmap hold each side to this, so a row at 32 bits is at most 131072
// bytes and its stride fits an int.
constexpr int kMaxSide = 32768;
// The largest pixel buffer a bitmap may ask for; beyond it creation fails
// instead of exhausting memory.
constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

// The product is taken in size_t because two sides at the limit and 32 bits need 131072 × 32768 =
// 2^32 bytes, more than an int holds. Callers check the sides first, so no negative value reaches
// the casts.
bool SizeOk(int bpp, int width, int height) {
  return static_cast<std::size_t>(StrideOf(bpp, width)) * static_cast<std::size_t>(height) <= kMaxBytes;
}

bool ValidBpp(int bpp) { return bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32; }

// Turns source pixels into destination pixels.
class Converter {
 public:
  // Chooses one strategy per surface pair, and the order of the tests matters: raw copy,
  // background match for monochrome, lookup table, then conversion pixel by pixel. The destination
  // is kept by reference and must outlive the converter.
  Converter(const Surface& src, const Surface& dst, HDC dstDC, HDC srcDC) : dst_(dst) {
    srcBpp_ = src.bpp;
    // Above 8 bits a pixel carries its own colour, so equal depth is enough for a raw copy. At 8
    // bits or fewer the colour tables have to agree too, which is tested further down.
    if (src.bpp == dst.bpp && src.bpp > 8 && !dst.monoDDB) {
      identity_ = true;
      return;
    }
    if (dst.monoDDB && src.bpp > 1) {
      // Colour to monochrome: the source DC's background colour becomes 1.
      monoFromBk_ = true;
      srcSurface_ = src;
      // Without a source DC the background becomes 0xFFFFFFFF, a value that no pixel of 24 bits or
      // fewer can equal, so such pixels all turn into 0.
      bkValue_ = srcDC ? PixelValue(src, ResolveColor(srcDC, srcDC->st.bkColor)) : 0xFFFFFFFF;
      return;
    }
    if (src.bpp <= 8) {
      int n = 1 << src.bpp;
      lut_.resize(static_cast<std::size_t>(n));
      // Indexes may pass unchanged only if both tables have the same length and the same bytes.
      // Monochrome device bitmaps are excluded because their two colours can come from a DC
      // instead of a table.
      bool same = src.bpp == dst.bpp && !src.monoDDB && !dst.monoDDB && src.colorCount == dst.colorCount &&
                  (src.colorCount == 0 || std::memcmp(src.colors, dst.colors,
                                                      sizeof(RGBQUAD) * static_cast<std::size_t>(src.colorCount)) == 0);
      for (int i = 0; i < n; ++i) {
        COLORREF c;
        // In a monochrome device bitmap a 1 takes the destination DC's background colour and a 0
        // its text colour. GetDIBits and SetDIBits pass no DC, so there the surface's own colours
        // apply.
        if (src.monoDDB && dstDC)
          c = ResolveColor(dstDC, i ? dstDC->st.bkColor : dstDC->st.textColor);
        else
          c = PixelColor(src, static_cast<DWORD>(i));
        // The table is filled even when the indexes pass unchanged, so code that reads LutData
        // directly gets right values in that case as well.
        lut_[static_cast<std::size_t>(i)] = same ? static_cast<DWORD>(i) : PixelValue(dst, c);
      }
      identity_ = same;
      return;
    }
    srcSurface_ = src;
  }
  bool Identity() const { return identity_; }
  // True for sources of 8 bits or fewer, except a 4- or 8-bit source going to a monochrome device
  // bitmap, which is matched against the background instead.
  bool Lut() const { return !lut_.empty(); }
  const DWORD* LutData() const { return lut_.data(); }
  // Takes a raw source pixel, which must lie inside the source depth because it indexes the table
  // unchecked. The cache is reached only when a source deeper than 8 bits goes to a destination of
  // 8 bits or fewer; each distinct value is then converted once.
  DWORD operator()(DWORD s) {
    if (identity_) return s;
    if (!lut_.empty()) return lut_[s];
    if (monoFromBk_) return s == bkValue_ ? 1 : 0;
    if (dst_.bpp == 16) return To555(PixelColor(srcSurface_, s));
    if (dst_.bpp >= 24) return PixelValue(dst_, PixelColor(srcSurface_, s));
    auto it = cache_.find(s);
    if (it != cache_.end()) return it->second;
    DWORD v = PixelValue(dst_, PixelColor(srcSurface_, s));
    cache_.emplace(s, v);
    return v;
  }

 private:
  const Surface& dst_;
  Surface srcSurface_;
  int srcBpp_ = 0;
  bool identity_ = false;
  bool monoFromBk_ = false;
  DWORD bkValue_ = 0;
  std::vector<DWORD> lut_;
  std::unordered_map<DWORD, DWORD> cache_;
};

// Bits 16 to 23 of a raster code are a truth table indexed by 4·pattern + 2·source + destination.
// Shifting by 2 lines up entries that differ only in the source bit. SRCCOPY (0xCC) gives 0x33 ^
// 0xCC = 0xFF, which is nonzero under 0x33; PATCOPY (0xF0) gives 0x3C ^ 0xF0 = 0xCC, which the
// mask clears.
bool UsesSource(DWORD rop) { return (((rop >> 2) ^ rop) & 0x330000) != 0; }
// The same test for the pattern bit, comparing entries 0–3 with 4–7. Code 0x5A gives 0x05 ^ 0x5A =
// 0x5F, nonzero under 0x0F, while 0xCC gives 0xC0, which the mask clears.
bool UsesPattern(DWORD rop) { return (((rop >> 4) ^ rop) & 0x0F0000) != 0; }

// The brush as 64 raw pixel values over its 8 × 8 cell.
struct BrushPixels {
  std::array<DWORD, 64> v{};
  bool solid = true;
  POINT org;
  DWORD At(LONG x, LONG y) const {
    // The & 7 also wraps differences below zero: with org.x = 3 and x = 1, −2 & 7 picks column 6,
    // so the pattern continues evenly to the left of and above its origin.
    return solid ? v[0] : v[static_cast<std::size_t>(((y - org.y) & 7) * 8 + ((x - org.x) & 7))];
  }
};

// Resolves the brush against the DC's present colours, so the result is good for one drawing call
// and must be rebuilt after a colour change. A null brush yields solid zero pixels.
BrushPixels MakeBrushPixels(HDC dc, HBRUSH brush) {
  BrushPixels bp;
  if (!brush) return bp;
  // The cell is anchored to the DC and not to the rectangle being painted, so neighbouring fills
  // join without a seam.
  bp.org = POINT{dc->origin.x + dc->st.brushOrg.x, dc->origin.y + dc->st.brushOrg.y};
  if (brush->style == BS_PATTERN) {
    bp.solid = false;
    DWORD fg = DCPixel(dc, dc->st.textColor), bg = DCPixel(dc, dc->st.bkColor);
    for (std::size_t i = 0; i < 64; ++i)
      bp.v[i] = brush->mono ? (brush->pattern[i] ? bg : fg) : DCPixel(dc, brush->pattern[i]);
  } else {
    bp.v[0] = DCPixel(dc, brush->color);
  }
  return bp;
}

// Reads a DIB described by a header into a surface view.
bool DibView(HDC dc, const BITMAPINFO* info, const void* bits, UINT usage, Surface& out,
             std::vector<RGBQUAD>& colours) {
  // The resulting view owns nothing: it points into the caller's bits and the caller's colour
  // vector, and both must stay alive and unmoved while it is used.
  if (!info) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  // A negative height marks a top-down image, so the height is bounded on both sides. That also
  // keeps the negation further down from overflowing.
  if (h.biSize < 40 || h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > kMaxSide || h.biHeight > kMaxSide ||
      h.biHeight < -kMaxSide || h.biPlanes != 1 || !ValidBpp(h.biBitCount))
    return false;
  // Explicit masks are accepted only where they spell out the 5-5-5 layout at 16 bits or the 8-8-8
  // layout at 32 bits. Others, such as 5-6-5, are refused because a surface records just its depth
  // and could not tell them apart.
  if (h.biCompression == BI_BITFIELDS) {
    DWORD m[3];
    std::memcpy(m, reinterpret_cast<const BYTE*>(info) + h.biSize, sizeof m);
    bool ok = (h.biBitCount == 16 && m[0] == 0x7C00 && m[1] == 0x3E0 && m[2] == 0x1F) ||
              (h.biBitCount == 32 && m[0] == 0xFF0000 && m[1] == 0xFF00 && m[2] == 0xFF);
    if (!ok) return false;
  } else if (h.biCompression != BI_RGB) {
    return false;
  }
  out = Surface{};
  out.width = h.biWidth;
  out.height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  out.bpp = h.biBitCount;
  colours.clear();
  if (out.bpp <= 8) {
    int n = 1 << out.bpp;
    // A biClrUsed of 0 stands for the full table; a smaller count shortens it, so an 8-bit DIB
    // with biClrUsed 16 reads 16 entries.
    if (h.biClrUsed && static_cast<int>(h.biClrUsed) < n) n = static_cast<int>(h.biClrUsed);
    const BYTE* table = reinterpret_cast<const BYTE*>(info) + h.biSize;
    colours.resize(static_cast<std::size_t>(n));
    // Here the table holds 16-bit palette indexes instead of colours. They are resolved through
    // the DC at once, so later palette changes do not reach this view; without a DC each entry
    // becomes black.
    if (usage == DIB_PAL_COLORS) {
      for (int i = 0; i < n; ++i) {
        WORD idx;
        std::memcpy(&idx, table + 2 * i, 2);
        COLORREF c = dc ? ResolveColor(dc, PALETTEINDEX(idx)) : 0;
        colours[static_cast<std::size_t>(i)] = RGBQUAD{GetBValue(c), GetGValue(c), GetRValue(c), 0};
      }
    } else {
      std::memcpy(colours.data(), table, sizeof(RGBQUAD) * static_cast<std::size_t>(n));
    }
    out.colors = colours.data();
    out.colorCount = n;
  }
  int stride = StrideOf(out.bpp, out.width);
  BYTE* base = static_cast<BYTE*>(const_cast<void*>(bits));
  if (h.biHeight < 0) {
    out.bits = base;
    out.pitch = stride;
  } else {
    // Rows are stored last first, so row 0 of the view is the final one in memory and the pitch
    // runs backwards. With a stride of 12 and 4 rows, row 0 lies at base + 36 and row 3 at base.
    out.bits = base + static_cast<std::ptrdiff_t>(stride) * (out.height - 1);
    out.pitch = -stride;
  }
  // Null bits fail only here, after the header has been parsed.
  return bits != nullptr;
}

// Index of the source sample for destination step i of n over m source
// pixels (nearest, sampling pixel centres).
inline LONG Sample(LONG i, LONG n, LONG m) {
  // For 0 ≤ i < n the result stays within 0 … m − 1. Stretching 2 pixels to 4 gives 0, 0, 1, 1;
  // shrinking 4 to 2 gives 1 and 3. The product is formed in 64 bits so that large extents do not
  // overflow.
  return static_cast<LONG>((static_cast<long long>(2 * i + 1) * m) / (2LL * n));
}

}  // namespace

// Works on all 32 bits at once, so codes that invert can set bits above the surface's depth;
// callers mask the result before writing it. The cases are shortcuts for what the loop below would
// compute.
DWORD Rop3(DWORD rop, DWORD p, DWORD s, DWORD d) {
  DWORD code = (rop >> 16) & 0xFF;
  switch (code) {
    case 0xCC:
      return s;
    case 0xF0:
      return p;
    case 0x00:
      return 0;
    case 0xFF:
      return 0xFFFFFFFF;
    case 0x88:
      return s & d;
    case 0xEE:
      return s | d;
    case 0x66:
      return s ^ d;
    case 0x5A:
      return p ^ d;
    case 0x55:
      return ~d;
    case 0x33:
      return ~s;
  }
  DWORD r = 0;
  for (int i = 0; i < 8; ++i) {
    if (!((code >> i) & 1)) continue;
    // Each set table bit adds the positions where pattern, source and destination match its index.
    // For code 0xB8, pattern 1, source 0, destination 0 is entry 4, which is set, so the result is
    // 1; with source 1 it is entry 6, which is clear.
    r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  }
  return r;
}

// The rectangle is in surface pixels, not logical units. The source operand is fixed at 0, so the
// raster code should depend only on pattern and destination.
void FillSurfaceRect(HDC dc, RECT r, HBRUSH brush, DWORD rop) {
  const Surface& s = dc->surface;
  if (!s.Valid() || !brush || brush->style == BS_NULL) return;
  BrushPixels bp = MakeBrushPixels(dc, brush);
  DWORD mask = PixelMask(s.bpp);
  // Rows are limited to the surface here, while ForClipped cuts each row into the runs [a, e) that
  // may be painted.
  for (LONG y = std::max<LONG>(r.top, 0); y < std::min<LONG>(r.bottom, s.height); ++y) {
    ForClipped(dc, y, r.left, r.right, [&](LONG yy, LONG a, LONG e) {
      if (rop == PATCOPY && bp.solid) {
        FillRun(s, yy, a, e, bp.v[0]);
        return;
      }
      for (LONG x = a; x < e; ++x) {
        DWORD p = bp.At(x, yy);
        // PATCOPY ignores the destination, so the read is skipped for patterned brushes.
        DWORD d = rop == PATCOPY ? 0 : ReadPixel(s, x, yy);
        WritePixel(s, x, yy, Rop3(rop, p, 0, d) & mask);
      }
    });
  }
}

// A band's xs holds pairs of left and right edges, hence the step of 2. Patterns stay aligned
// across the pieces because the brush is anchored to the DC.
void FillSurfaceRegion(HDC dc, const Region& rgn, HBRUSH brush, DWORD rop) {
  for (const Band& b : rgn.Bands())
    for (std::size_t i = 0; i < b.xs.size(); i += 2)
      FillSurfaceRect(dc, RECT{b.xs[i], b.top, b.xs[i + 1], b.bottom}, brush, rop);
}

// The one transfer routine: destination rectangle in logical units, source
// rectangle in top-down source pixels; negative extents mirror.
bool Transfer(HDC dc, LONG dx, LONG dy, LONG dw, LONG dh, const Surface* src, HDC srcDC, LONG sx, LONG sy, LONG sw,
              LONG sh, DWORD rop) {
  const Surface& ds = dc->surface;
  bool useSrc = UsesSource(rop);
  // Only a missing source is a failure. A source that exists but has no valid surface counts as
  // success with nothing drawn.
  if (useSrc && (!src || !src->Valid())) return useSrc && src != nullptr;  // nothing to read
  // A negative extent runs leftward (upward) from its start pixel, which
  // stays covered: x = w − 1 with width −w mirrors 0 … w − 1.
  bool flipX = false, flipY = false;
  // The flag is toggled, not set, so negative extents on both source and destination cancel out
  // and the copy is not mirrored.
  auto normalise = [](LONG& at, LONG& extent, bool& flip) {
    if (extent < 0) {
      at += extent + 1;
      extent = -extent;
      flip = !flip;
    }
  };
  normalise(dx, dw, flipX);
  normalise(dy, dh, flipY);
  normalise(sx, sw, flipX);
  normalise(sy, sh, flipY);
  if (dw == 0 || dh == 0 || (useSrc && (sw == 0 || sh == 0))) return true;
  if (!ds.Valid()) return true;
  // Only the corner is mapped; the extents are used as pixel counts as they stand.
  LONG X0 = dc->SX(dx), Y0 = dc->SY(dy);
  BrushPixels bp;
  if (UsesPattern(rop)) bp = MakeBrushPixels(dc, dc->st.brush);
  DWORD mask = PixelMask(ds.bpp);
  // With no source the converter is built on a blank surface and never called.
  Surface srcView = src ? *src : Surface{};
  Converter conv(srcView, ds, dc, srcDC);
  bool oneToOne = !flipX && !flipY && sw == dw && sh == dh;
  std::optional<PaletteTo16> toScreen;  // made on the first 8- to 16-bit row
  // Source column of every destination column (−1 outside the source).
  std::vector<LONG> xmap;
  if (useSrc && !oneToOne) {
    xmap.resize(static_cast<std::size_t>(dw));
    for (LONG i = 0; i < dw; ++i) {
      // With dw = 4, sw = 2 and sx = 10 the map reads 10, 10, 11, 11, or 11, 11, 10, 10 when
      // mirrored. Building it once saves a division per pixel, and a −1 leaves that destination
      // pixel as it was.
      LONG x = sx + Sample(flipX ? dw - 1 - i : i, dw, sw);
      xmap[static_cast<std::size_t>(i)] = (x < 0 || x >= src->width) ? -1 : x;
    }
  }
  // Rows bottom first, so a copy within one surface moving down is safe.
  LONG yStart = std::max<LONG>(Y0, 0), yEnd = std::min<LONG>(Y0 + dh, ds.height);
  // The row order matters only when both sides share pixels. Moving up from sy = 5 to Y0 = 2, row
  // 2 reads row 5, so row 5 must not be overwritten before then; going from the top guarantees
  // that.
  bool sameSurface = useSrc && src && src->bits == ds.bits;
  // Copying upward within one surface must go top row first.
  bool bottomFirst = !(sameSurface && sy > Y0);
  for (LONG k = 0; k < yEnd - yStart; ++k) {
    LONG Y = bottomFirst ? yEnd - 1 - k : yStart + k;
    LONG j = Y - Y0;
    LONG srcY = 0;
    if (useSrc) {
      LONG jj = flipY ? dh - 1 - j : j;
      srcY = sy + (oneToOne ? jj : Sample(jj, dh, sh));
      // Destination rows that fall outside the source keep their old content.
      if (srcY < 0 || srcY >= src->height) continue;
    }
    ForClipped(dc, Y, X0, X0 + dw, [&](LONG yy, LONG a, LONG e) {
      if (useSrc && oneToOne) {
        // Keep the source inside its bounds.
        LONG lo = a - X0 + sx, hi = e - X0 + sx;
        // Trims the run to columns the source has. With X0 = 100, sx = −3, a source width of 5 and
        // the run 100 … 110, lo = −3 moves a to 103 and hi = 7 moves e to 108, leaving source
        // columns 0 … 4.
        if (lo < 0) a += -lo;
        if (hi > src->width) e -= hi - src->width;
        if (a >= e) return;
        // Below 8 bits several pixels share a byte, so whole-byte copying is ruled out. It has to
        // be memmove because a horizontal shift within one surface can overlap itself on the same
        // row.
        if (rop == SRCCOPY && conv.Identity() && ds.bpp >= 8) {
          int bytes = ds.bpp / 8;
          std::memmove(ds.Row(yy) + static_cast<std::ptrdiff_t>(a) * bytes,
                       src->Row(srcY) + static_cast<std::ptrdiff_t>(a - X0 + sx) * bytes,
                       static_cast<std::size_t>(e - a) * static_cast<std::size_t>(bytes));
          return;
        }
        if (rop == SRCCOPY && src->bpp == 8 && ds.bpp == 16 && conv.Lut()) {
          if (!toScreen) toScreen.emplace(conv.LutData());
          toScreen->Convert(src->Row(srcY) + (a - X0 + sx), ds.Row(yy) + 2 * a, e - a);
          return;
        }
      }
      // Stretched copies avoid the general loop for the two cases whose pixels are whole bytes:
      // 8-bit sources through the table, and equal formats copied raw.
      if (useSrc && !oneToOne && rop == SRCCOPY) {
        const LONG* map = xmap.data();
        const BYTE* sr = src->Row(srcY);
        BYTE* dr = ds.Row(yy);
        if (src->bpp == 8 && ds.bpp == 16 && conv.Lut()) {
          const DWORD* lut = conv.LutData();
          for (LONG X = a; X < e; ++X)
            if (LONG m = map[X - X0]; m >= 0) {
              WORD w = static_cast<WORD>(lut[sr[m]]);
              std::memcpy(dr + 2 * X, &w, 2);
            }
          return;
        }
        if (conv.Identity() && src->bpp == ds.bpp && ds.bpp >= 8) {
          std::size_t bytes = static_cast<std::size_t>(ds.bpp / 8);
          for (LONG X = a; X < e; ++X)
            if (LONG m = map[X - X0]; m >= 0)
              std::memcpy(dr + bytes * static_cast<std::size_t>(X), sr + bytes * static_cast<std::size_t>(m), bytes);
          return;
        }
      }
      // The general path serves every remaining case, including depths below 8 bits, raster codes
      // that combine operands, and codes without a source.
      for (LONG X = a; X < e; ++X) {
        DWORD s = 0;
        if (useSrc) {
          LONG srcX = oneToOne ? X - X0 + sx : xmap[static_cast<std::size_t>(X - X0)];
          if (srcX < 0 || srcX >= src->width) continue;
          // Conversion comes before the raster operation, so that pattern, source and destination
          // are combined in the destination's own pixel format.
          s = conv(ReadPixel(*src, srcX, srcY));
        }
        if (rop == SRCCOPY) {
          WritePixel(ds, X, yy, s);
          continue;
        }
        // When the code does not use the pattern, bp is still its default and yields 0, which
        // cannot affect the result.
        DWORD p = bp.At(X, yy);
        DWORD d = ReadPixel(ds, X, yy);
        WritePixel(ds, X, yy, Rop3(rop, p, s, d) & mask);
      }
    });
  }
  return true;
}

}  // namespace gdi

using gdi::IsDC;

// -------------------------------------------------------------------- bitmaps
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section, DWORD) {
  // Cleared before any check, so the caller sees a null pointer after every failure.
  if (bits) *bits = nullptr;
  if (section || !info) return nullptr;  // file-mapped sections are not supported
  std::vector<RGBQUAD> colours;
  gdi::Surface view;
  // DibView fails on null bits, and no pixels exist yet. This byte only satisfies that test; the
  // view is used for its size, depth and colours, never for reading pixels.
  static const BYTE dummy = 0;
  if (!gdi::DibView(dc && IsDC(dc) ? dc : nullptr, info, &dummy, usage, view, colours)) return nullptr;
  if (!gdi::SizeOk(view.bpp, view.width, view.height)) return nullptr;
  // Only a DC that belongs to a window asks the backend; memory DCs and calls without a DC skip
  // the question.
  if (dc && IsDC(dc) && dc->hwnd && !tavo::backend::Get().MakesWindowSection(view.bpp, view.width, view.height))
    return nullptr;
  auto* bm = gdi::NewObject<HBITMAP__>();
  bm->width = view.width;
  bm->height = view.height;
  bm->bpp = view.bpp;
  bm->stride = gdi::StrideOf(bm->bpp, bm->width);
  bm->topDown = info->bmiHeader.biHeight < 0;
  bm->dibSection = true;
  bm->colors = colours;
  bm->storage =
      tavo::sys::ZeroedVector<BYTE>(static_cast<std::size_t>(bm->stride) * static_cast<std::size_t>(bm->height));
  // The pointer leads into storage the bitmap owns, so the caller must not free it or use it after
  // the bitmap is gone.
  if (bits) *bits = bm->Buffer();
  return bm;
}

HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
  if (width <= 0 || height <= 0 || width > gdi::kMaxSide || height > gdi::kMaxSide || planes != 1) return nullptr;
  // A depth of 4 is refused here although DIBs may have it, which is why CreateCompatibleBitmap
  // asks for 8 instead.
  if (bitCount != 1 && bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32) return nullptr;
  if (!gdi::SizeOk(static_cast<int>(bitCount), width, height)) return nullptr;
  auto* bm = gdi::NewObject<HBITMAP__>();
  bm->width = width;
  bm->height = height;
  bm->bpp = static_cast<int>(bitCount);
  bm->stride = gdi::StrideOf(bm->bpp, width);
  bm->storage = tavo::sys::ZeroedVector<BYTE>(static_cast<std::size_t>(bm->stride) * static_cast<std::size_t>(height));
  if (bitCount == 1) bm->colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  if (bitCount == 8) {
    // Device bitmaps of 8 bits take the default palette's colours.
    PALETTEENTRY e[20];
    GetPaletteEntries(static_cast<HPALETTE>(GetStockObject(DEFAULT_PALETTE)), 0, 20, e);
    bm->colors.resize(256);
    for (int i = 0; i < 20; ++i) {
      // The twenty colours go to both ends of the table: 0–9 stay in place, while 10 becomes 246
      // and 19 becomes 255. The entries between remain zero.
      int at = i < 10 ? i : 236 + i;
      bm->colors[static_cast<std::size_t>(at)] = RGBQUAD{e[i].peBlue, e[i].peGreen, e[i].peRed, 0};
    }
  }
  if (bits) {
    // Device bitmap rows are padded to 2 bytes.
    int src = ((bm->bpp * width + 15) / 16) * 2;
    // The rows are copied singly because input and bitmap pad differently. An 8-bit row 5 pixels
    // wide takes (40 + 15) / 16 × 2 = 6 bytes in the input.
    for (int y = 0; y < height; ++y)
      std::memcpy(bm->Buffer() + static_cast<std::ptrdiff_t>(bm->stride) * y,
                  static_cast<const BYTE*>(bits) + static_cast<std::ptrdiff_t>(src) * y, static_cast<std::size_t>(src));
  }
  return bm;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
  if (!IsDC(dc)) return nullptr;
  // An empty size still yields a usable handle, a 1 × 1 monochrome bitmap.
  if (width <= 0 || height <= 0) return CreateBitmap(1, 1, 1, 1, nullptr);
  // A memory DC passes on the depth of its selected bitmap, or 1 if it has none; other DCs use
  // their target's depth.
  int bpp = dc->memory ? (dc->st.bitmap ? dc->st.bitmap->bpp : 1) : dc->target.bitsPerPixel;
  if (dc->memory && dc->st.bitmap && dc->st.bitmap->bpp == 4) bpp = 8;
  HBITMAP bm = CreateBitmap(width, height, 1, static_cast<UINT>(bpp), nullptr);
  // Sharing the colours keeps indexes meaningful between the two bitmaps. One-bit results keep the
  // black and white that CreateBitmap gave them.
  if (bm && dc->memory && dc->st.bitmap && bpp <= 8 && bpp > 1 && !dc->st.bitmap->colors.empty())
    bm->colors = dc->st.bitmap->colors;
  return bm;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colours) {
  if (!IsDC(dc) || !dc->memory || !colours || !dc->st.bitmap || !dc->st.bitmap->dibSection) return 0;
  auto& table = dc->st.bitmap->colors;
  if (start >= table.size()) return 0;
  // The start was checked just before, so the subtraction cannot wrap. With 256 entries, start 250
  // and count 20, six are written.
  count = std::min<UINT>(count, static_cast<UINT>(table.size()) - start);
  std::memcpy(table.data() + start, colours, count * sizeof(RGBQUAD));
  dc->Refresh();
  return count;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colours) {
  if (!IsDC(dc) || !dc->memory || !colours || !dc->st.bitmap) return 0;
  auto& table = dc->st.bitmap->colors;
  if (start >= table.size()) return 0;
  count = std::min<UINT>(count, static_cast<UINT>(table.size()) - start);
  std::memcpy(colours, table.data() + start, count * sizeof(RGBQUAD));
  return count;
}

int GetDIBits(HDC dc, HBITMAP bm, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage) {
  if (!gdi::Alive(bm) || !info) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < 40) return 0;
  // Without a buffer this is a query that returns 1: a zero biBitCount asks for the bitmap's
  // format, and any other depth asks for the image size and, where the depths match, the colours.
  if (!bits) {
    if (h.biBitCount == 0) {
      h.biWidth = bm->width;
      h.biHeight = bm->height;
      h.biPlanes = 1;
      h.biBitCount = static_cast<WORD>(bm->bpp);
      h.biCompression = BI_RGB;
      h.biSizeImage = static_cast<DWORD>(bm->stride * bm->height);
      h.biClrUsed = 0;
      return 1;
    }
    if (h.biBitCount <= 8 && h.biBitCount == bm->bpp && !bm->colors.empty() && usage == DIB_RGB_COLORS)
      std::memcpy(info->bmiColors, bm->colors.data(), bm->colors.size() * sizeof(RGBQUAD));
    h.biSizeImage = static_cast<DWORD>(gdi::StrideOf(h.biBitCount, h.biWidth) * std::abs(h.biHeight));
    return 1;
  }
  // The bitmap's colours must be in the header before DibView reads it back; the two tables then
  // agree and rows can be copied raw. The caller's header needs room for the whole table, and a
  // shorter biClrUsed is raised to cover it.
  if (h.biBitCount <= 8 && h.biBitCount == bm->bpp && usage == DIB_RGB_COLORS && !bm->colors.empty()) {
    std::memcpy(info->bmiColors, bm->colors.data(), bm->colors.size() * sizeof(RGBQUAD));
    if (h.biClrUsed && h.biClrUsed < bm->colors.size()) h.biClrUsed = static_cast<DWORD>(bm->colors.size());
  }
  std::vector<RGBQUAD> colours;
  gdi::Surface dst;
  if (!gdi::DibView(IsDC(dc) ? dc : nullptr, info, bits, usage, dst, colours)) return 0;
  // The widths must match exactly, but the heights may differ.
  if (dst.width != bm->width) return 0;
  gdi::Surface src = bm->View();
  if (!src.Valid()) return 0;
  gdi::Converter conv(src, dst, nullptr, nullptr);
  bool bottomUp = h.biHeight > 0;
  int copied = 0;
  for (UINT m = 0; m < lines; ++m) {
    // Summed in 64 bits so that a large start cannot wrap round and pass the range tests.
    long long scan = static_cast<long long>(start) + m;
    if (scan >= dst.height || scan >= bm->height) break;
    // Scan lines count from the bottom when the DIB is bottom-up, separately on each side. For a
    // bitmap 10 high and a DIB 4 high, scan 0 pairs bitmap row 9 with DIB row 3.
    int y = bottomUp ? bm->height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    int dy = bottomUp ? dst.height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    if (conv.Identity() && src.bpp == dst.bpp) {
      std::memcpy(dst.Row(dy), src.Row(y), static_cast<std::size_t>(gdi::StrideOf(src.bpp, src.width)));
    } else {
      for (int x = 0; x < src.width; ++x) gdi::WritePixel(dst, x, dy, conv(gdi::ReadPixel(src, x, y)));
    }
    ++copied;
  }
  return copied;
}

int SetDIBits(HDC dc, HBITMAP bm, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  if (!gdi::Alive(bm) || !info || !bits) return 0;
  std::vector<RGBQUAD> colours;
  gdi::Surface src;
  if (!gdi::DibView(IsDC(dc) ? dc : nullptr, info, bits, usage, src, colours)) return 0;
  gdi::Surface dst = bm->View();
  if (!dst.Valid()) return 0;
  gdi::Converter conv(src, dst, nullptr, nullptr);
  bool bottomUp = info->bmiHeader.biHeight > 0;
  int copied = 0;
  for (UINT m = 0; m < lines; ++m) {
    long long scan = static_cast<long long>(start) + m;
    if (scan >= src.height || scan >= bm->height) break;
    int y = bottomUp ? bm->height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    int sy = bottomUp ? src.height - 1 - static_cast<int>(scan) : static_cast<int>(scan);
    // Unlike in GetDIBits the widths may differ; only the common columns are written and the rest
    // of the bitmap's row stays.
    for (int x = 0; x < std::min(src.width, dst.width); ++x)
      gdi::WritePixel(dst, x, y, conv(gdi::ReadPixel(src, x, sy)));
    ++copied;
  }
  return copied;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, DWORD rop) {
  if (!IsDC(dest)) return FALSE;
  if (gdi::UsesSource(rop)) {
    if (!IsDC(src)) return FALSE;
    // Transfer expects the source corner in surface pixels, so it is mapped through the source DC
    // here, while the destination stays logical.
    return gdi::Transfer(dest, x, y, width, height, &src->surface, src, src->SX(srcX), src->SY(srcY), width, height,
                         rop);
  }
  return gdi::Transfer(dest, x, y, width, height, nullptr, nullptr, 0, 0, 0, 0, rop);
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int srcX, int srcY, int srcWidth, int srcHeight,
                DWORD rop) {
  if (!IsDC(dest)) return FALSE;
  // The source DC is examined only if the raster code reads it, so callers may pass null for codes
  // such as PATCOPY.
  if (gdi::UsesSource(rop)) {
    if (!IsDC(src)) return FALSE;
    return gdi::Transfer(dest, x, y, width, height, &src->surface, src, src->SX(srcX), src->SY(srcY), srcWidth,
                         srcHeight, rop);
  }
  return gdi::Transfer(dest, x, y, width, height, nullptr, nullptr, 0, 0, 0, 0, rop);
}

BOOL PatBlt(HDC dest, int x, int y, int width, int height, DWORD rop) {
  // There is no source to read, so codes that need one, such as SRCCOPY, fail.
  if (!IsDC(dest) || gdi::UsesSource(rop)) return FALSE;
  return gdi::Transfer(dest, x, y, width, height, nullptr, nullptr, 0, 0, 0, 0, rop);
}

int StretchDIBits(HDC dest, int x, int y, int width, int height, int srcX, int srcY, int srcWidth, int srcHeight,
                  const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop) {
  if (!IsDC(dest)) return 0;
  std::vector<RGBQUAD> colours;
  gdi::Surface src;
  if (!gdi::DibView(dest, info, bits, usage, src, colours)) return 0;
  // A bottom-up DIB counts its source rectangle from the lower-left corner.
  LONG top = srcY;
  // Converts to top-down rows: in an image 100 high, srcY = 10 with srcHeight = 20 gives top = 70,
  // that is rows 70 … 89.
  if (info->bmiHeader.biHeight > 0) top = src.height - (srcY + srcHeight);
  if (!gdi::Transfer(dest, x, y, width, height, &src, nullptr, srcX, top, srcWidth, srcHeight, rop)) return 0;
  return std::abs(srcHeight);
}

int SetDIBitsToDevice(HDC dest, int x, int y, DWORD width, DWORD height, int srcX, int srcY, UINT startScan,
                      UINT scanLines, const void* bits, const BITMAPINFO* info, UINT usage) {
  if (!IsDC(dest) || !info) return 0;
  // The bits hold scan lines startScan … startScan + scanLines − 1 of the
  // whole image; view just that band.
  BITMAPINFOHEADER h = info->bmiHeader;
  LONG full = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  if (scanLines == 0 || startScan >= static_cast<UINT>(full)) return 0;
  // The early return above ensures that startScan is below the full height, so this difference is
  // at least 1.
  scanLines = std::min<UINT>(scanLines, static_cast<UINT>(full) - startScan);
  std::vector<BYTE> hdr(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD) + 12);
  std::size_t tableBytes = 0;
  if (h.biBitCount <= 8) {
    // At most 256 entries of 4 bytes result, which fits the buffer allocated above.
    std::size_t n = std::size_t{1} << h.biBitCount;
    if (h.biClrUsed && h.biClrUsed < n) n = h.biClrUsed;
    tableBytes = n * (usage == DIB_PAL_COLORS ? 2 : 4);
  } else if (h.biCompression == BI_BITFIELDS) {
    tableBytes = 12;
  }
  if (h.biSize < 40) return 0;
  std::memcpy(hdr.data(), info, sizeof(BITMAPINFOHEADER));
  // The table moves to directly behind a 40-byte header, whatever the caller's header size was.
  // DibView looks for it at biSize, so biSize has to become 40 as well.
  std::memcpy(hdr.data() + sizeof(BITMAPINFOHEADER), reinterpret_cast<const BYTE*>(info) + h.biSize, tableBytes);
  auto* band = reinterpret_cast<BITMAPINFO*>(hdr.data());
  band->bmiHeader.biSize = 40;
  band->bmiHeader.biHeight = h.biHeight < 0 ? -static_cast<LONG>(scanLines) : static_cast<LONG>(scanLines);
  std::vector<RGBQUAD> colours;
  gdi::Surface src;
  if (!gdi::DibView(dest, band, bits, usage, src, colours)) return 0;
  // Source y counts from the bottom for a bottom-up image; turn it into a
  // row of the band.
  LONG top;
  // For a full height of 100, startScan 20, scanLines 30, srcY 25 and height 10 this is (100 − 35)
  // − (100 − 50) = 15. Band row 0 is scan 49, so rows 15 … 24 are scans 34 … 25.
  if (h.biHeight > 0)
    top = (full - (srcY + static_cast<LONG>(height))) - (full - static_cast<LONG>(startScan + scanLines));
  else
    top = srcY - static_cast<LONG>(startScan);
  // Transfer skips rows outside the band, so an image can be sent in several bands with the same
  // destination and source rectangle each time.
  gdi::Transfer(dest, x, y, static_cast<LONG>(width), static_cast<LONG>(height), &src, nullptr, srcX, top,
                static_cast<LONG>(width), static_cast<LONG>(height), SRCCOPY);
  return static_cast<int>(scanLines);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  if (!IsDC(dc)) return CLR_INVALID;
  LONG X = dc->SX(x), Y = dc->SY(y);
  // The clip test comes before the pixel access, so a point outside the clip region is reported as
  // CLR_INVALID and never read.
  if (!dc->surface.Valid() || !dc->clip.Contains(X, Y)) return CLR_INVALID;
  return gdi::PixelColor(dc->surface, gdi::ReadPixel(dc->surface, X, Y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  if (!IsDC(dc)) return CLR_INVALID;
  LONG X = dc->SX(x), Y = dc->SY(y);
  if (!dc->surface.Valid() || !dc->clip.Contains(X, Y)) return CLR_INVALID;
  DWORD v = gdi::DCPixel(dc, color);
  gdi::WritePixel(dc->surface, X, Y, v);
  // Returns the colour read back from the stored value, which can differ from the request where
  // the surface has fewer colours.
  return gdi::PixelColor(dc->surface, v);
}

// -------------------------------------------------------------------- brushes
HBRUSH CreateSolidBrush(COLORREF color) {
  auto* b = gdi::NewObject<HBRUSH__>();
  b->color = color;
  return b;
}

HBRUSH CreatePatternBrush(HBITMAP pattern) {
  if (!gdi::Alive(pattern)) return nullptr;
  gdi::Surface s = pattern->View();
  if (!s.Valid()) return nullptr;
  auto* b = gdi::NewObject<HBRUSH__>();
  b->style = BS_PATTERN;
  b->mono = s.monoDDB;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      // Smaller bitmaps repeat, so column 5 of one 4 wide is its column 1; larger ones contribute
      // only their top-left 8 × 8 pixels. The brush keeps this copy and does not need the bitmap
      // afterwards.
      DWORD v = gdi::ReadPixel(s, x % s.width, y % s.height);
      // Monochrome cells stay as bits and get their colours from the DC at painting time, in
      // MakeBrushPixels.
      b->pattern[static_cast<std::size_t>(y * 8 + x)] = b->mono ? v : gdi::PixelColor(s, v);
    }
  return b;
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
  if (!lb) return nullptr;
  if (lb->lbStyle == BS_NULL) return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
  if (lb->lbStyle == BS_SOLID) return CreateSolidBrush(lb->lbColor);
  // For pattern brushes lbHatch carries the bitmap handle. Styles not handled here, hatches among
  // them, return null.
  if (lb->lbStyle == BS_PATTERN) return CreatePatternBrush(reinterpret_cast<HBITMAP>(lb->lbHatch));
  return nullptr;
}

HBRUSH CreateHalftoneBrush() {
  auto* b = gdi::NewObject<HBRUSH__>();
  b->style = BS_PATTERN;
  b->mono = true;
  // Being monochrome, the brush paints halftone cells (0) in the text colour and the others (1) in
  // the background colour.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) b->pattern[static_cast<std::size_t>(y * 8 + x)] = IsHalftoneCell(x, y) ? 0 : 1;
  return b;
}

HPEN CreatePen(int style, int width, COLORREF color) {
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  auto* p = gdi::NewObject<HPEN__>();
  p->style = style;
  // Widths of 0 or less become 1, so a pen is at least one unit wide.
  p->width = std::max(width, 1);
  p->color = color;
  return p;
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
  if (!lp) return nullptr;
  return CreatePen(static_cast<int>(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}
