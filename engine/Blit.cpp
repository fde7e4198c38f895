// The one copy routine of all composition, and the fill. Row routines are
// tight loops over raw pointers; the unkeyed, unblended same-depth cases are
// one block copy per row.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#include "engine/DIB.h"

namespace {

// Keeps the top five bits of each channel and leaves bit 15 clear: 255, 128, 8 becomes 31, 16, 1,
// or 0x7E01.
inline WORD Pack555(int r, int g, int b) { return static_cast<WORD>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3)); }
// These three bring a 5-bit channel back to the 0 to 248 scale with its low three bits zero, so
// that it can be added to an 8-bit one.
inline int R5x(WORD d) { return (d >> 7) & 0xF8; }
inline int G5x(WORD d) { return (d >> 2) & 0xF8; }
inline int B5x(WORD d) { return (d & 0x1F) << 3; }
// Copying the bytes avoids a cast to WORD*, which would need an aligned address.
inline WORD Load16(const BYTE* p) {
  WORD w;
  std::memcpy(&w, p, 2);
  return w;
}
inline void Store16(BYTE* p, WORD w) { std::memcpy(p, &w, 2); }

// What Blit hands to a row routine. The pointers and phases are meant for the first pixel of the
// clipped row, and lut16 is filled only for sources of up to 8 bits going to 16.
struct RowArgs {
  const BYTE* s;
  BYTE* d;
  int n;          // pixels
  long key;       // -1: none
  bool blend;
  int srcPhase;   // 4-bit: parity of the first source column
  int dstPhase;   // 4-bit: parity of the first destination column
  const RGBQUAD* table;
  const WORD* lut16;  // table packed to 5-5-5 (8/4 -> 16)
};

// The even column is the high half of the byte. Callers add the phase to the index, because a row
// may start in the middle of a byte.
inline int Nibble(const BYTE* row, int i) {
  const BYTE b = row[i >> 1];
  return (i & 1) ? (b & 0x0F) : (b >> 4);
}

void Row4to4(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const int v = Nibble(a.s, i + a.srcPhase);
    if (v == a.key) continue;
    const int j = i + a.dstPhase;
    BYTE& b = a.d[j >> 1];
    // Two pixels share the byte, so the neighbour's half is kept: writing 5 into 0xAB gives 0xA5
    // for an odd column and 0x5B for an even one.
    b = (j & 1) ? static_cast<BYTE>((b & 0xF0) | v) : static_cast<BYTE>((b & 0x0F) | (v << 4));
  }
}

void Row4to16(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const int v = Nibble(a.s, i + a.srcPhase);
    if (v == a.key) continue;
    Store16(a.d + 2 * i, a.lut16[v]);
  }
}

void Row4to24(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const int v = Nibble(a.s, i + a.srcPhase);
    if (v == a.key) continue;
    BYTE* d = a.d + 3 * i;
    d[0] = a.table[v].rgbBlue;
    d[1] = a.table[v].rgbGreen;
    d[2] = a.table[v].rgbRed;
  }
}

// Eight source pixels at a time: 0xFF in every byte that differs from the
// key, 0x00 where the key is (exact per byte, no borrow between bytes).
static_assert(std::endian::native == std::endian::little, "pixel words are packed little-endian");
constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHigh = 0x8080808080808080ull;
inline std::uint64_t Load64(const BYTE* p) {
  std::uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}
// Adding 0x7F to the low seven bits of a byte carries into its top bit when any of them is set,
// and or-ing x brings in the top bit itself. The sum is at most 0xFE, so nothing spills into the
// next byte. A difference of 0x01 gives 0x80 and ends as 0xFF; 0x00 gives 0x7F, whose top bit is
// clear, and ends as 0x00.
inline std::uint64_t DrawnBytes(std::uint64_t pixels, std::uint64_t keys) {
  const std::uint64_t x = pixels ^ keys;
  const std::uint64_t nonZero = (((x & kLow7) + kLow7) | x) & kHigh;
  return (nonZero >> 7) * 0xFF;
}

void Row8to8(const RowArgs& a) {
  if (a.key == -1) {
    // memmove, because source and destination may be overlapping parts of one image.
    std::memmove(a.d, a.s, static_cast<std::size_t>(a.n));
    return;
  }
  const BYTE k = static_cast<BYTE>(a.key);
  int i = 0;
  // Word-wise only when the rows do not overlap (a blit of an image onto
  // itself keeps the pixel-by-pixel order).
  if (a.d + a.n <= a.s || a.s + a.n <= a.d) {
    // The multiplication copies the key into all eight bytes.
    const std::uint64_t keys = 0x0101010101010101ull * k;
    for (; i + 8 <= a.n; i += 8) {
      const std::uint64_t src = Load64(a.s + i);
      const std::uint64_t drawn = DrawnBytes(src, keys);
      if (drawn == 0) continue;
      // A mixed group takes the drawn bytes from the source and the keyed ones from what the
      // destination already holds.
      const std::uint64_t out = drawn == ~std::uint64_t{0} ? src : (src & drawn) | (Load64(a.d + i) & ~drawn);
      std::memcpy(a.d + i, &out, 8);
    }
  }
  // Handles the last pixels short of eight, or the whole row when the two overlap.
  for (; i < a.n; ++i)
    if (a.s[i] != k) a.d[i] = a.s[i];
}

void Row8to16(const RowArgs& a) {
  const long key = a.key;
  const WORD* lut = a.lut16;
  if (!a.blend) {
    int i = 0;
    if (key == -1) {
      for (; i + 4 <= a.n; i += 4) {
        // The first pixel goes into the lowest 16 bits, which a little-endian store writes first.
        const std::uint64_t out = std::uint64_t{lut[a.s[i]]} | (std::uint64_t{lut[a.s[i + 1]]} << 16) |
                                  (std::uint64_t{lut[a.s[i + 2]]} << 32) | (std::uint64_t{lut[a.s[i + 3]]} << 48);
        std::memcpy(a.d + 2 * i, &out, 8);
      }
      for (; i < a.n; ++i) Store16(a.d + 2 * i, lut[a.s[i]]);
      return;
    }
    // Runs of eight: all key (skipped), none (converted straight), or mixed.
    const std::uint64_t keys = 0x0101010101010101ull * static_cast<BYTE>(key);
    for (; i + 8 <= a.n; i += 8) {
      const std::uint64_t drawn = DrawnBytes(Load64(a.s + i), keys);
      if (drawn == 0) continue;
      const BYTE* s = a.s + i;
      BYTE* d = a.d + 2 * i;
      if (drawn == ~std::uint64_t{0}) {
        for (int j = 0; j < 8; ++j) Store16(d + 2 * j, lut[s[j]]);
      } else {
        for (int j = 0; j < 8; ++j)
          if (s[j] != static_cast<BYTE>(key)) Store16(d + 2 * j, lut[s[j]]);
      }
    }
    for (; i < a.n; ++i) {
      const BYTE v = a.s[i];
      if (v == key) continue;
      Store16(a.d + 2 * i, lut[v]);
    }
    return;
  }
  for (int i = 0; i < a.n; ++i) {
    const BYTE v = a.s[i];
    if (v == key) continue;
    const WORD d = Load16(a.d + 2 * i);
    const RGBQUAD& e = a.table[v];
    // Shifting by 4 halves the sum and drops the three low bits in one go: 248 and 8 give 16. The
    // largest sum, 255 + 248, gives 31 and still fits five bits.
    const int r = (e.rgbRed + R5x(d)) >> 4, g = (e.rgbGreen + G5x(d)) >> 4, b = (e.rgbBlue + B5x(d)) >> 4;
    Store16(a.d + 2 * i, static_cast<WORD>((r << 10) | (g << 5) | b));
  }
}

void Row8to24(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const BYTE v = a.s[i];
    if (v == a.key) continue;
    const RGBQUAD& e = a.table[v];
    BYTE* d = a.d + 3 * i;
    if (a.blend) {
      d[0] = static_cast<BYTE>((e.rgbBlue + d[0]) >> 1);
      d[1] = static_cast<BYTE>((e.rgbGreen + d[1]) >> 1);
      d[2] = static_cast<BYTE>((e.rgbRed + d[2]) >> 1);
    } else {
      d[0] = e.rgbBlue;
      d[1] = e.rgbGreen;
      d[2] = e.rgbRed;
    }
  }
}

void Row16to16(const RowArgs& a) {
  if (a.key == -1 && !a.blend) {
    std::memmove(a.d, a.s, static_cast<std::size_t>(a.n) * 2);
    return;
  }
  for (int i = 0; i < a.n; ++i) {
    const WORD s = Load16(a.s + 2 * i);
    // A WORD never equals -1, so a blended row without a key can run through this same loop.
    if (s == a.key) continue;
    if (a.blend) {
      const WORD d = Load16(a.d + 2 * i);
      // Each channel is averaged on its own; adding whole pixels would carry from one channel into
      // the next.
      const int r = (((s >> 10) & 0x1F) + ((d >> 10) & 0x1F)) >> 1;
      const int g = (((s >> 5) & 0x1F) + ((d >> 5) & 0x1F)) >> 1;
      const int b = ((s & 0x1F) + (d & 0x1F)) >> 1;
      Store16(a.d + 2 * i, static_cast<WORD>((r << 10) | (g << 5) | b));
    } else {
      Store16(a.d + 2 * i, s);
    }
  }
}

void Row16to24(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const WORD s = Load16(a.s + 2 * i);
    if (s == a.key) continue;
    BYTE* d = a.d + 3 * i;
    const int b = (s << 3) & 0xFF, g = (s >> 2) & 0xF8, r = (s >> 7) & 0xF8;
    if (a.blend) {
      d[0] = static_cast<BYTE>((d[0] + b) >> 1);
      d[1] = static_cast<BYTE>((d[1] + g) >> 1);
      d[2] = static_cast<BYTE>((d[2] + r) >> 1);
    } else {
      d[0] = static_cast<BYTE>(b);
      d[1] = static_cast<BYTE>(g);
      d[2] = static_cast<BYTE>(r);
    }
  }
}

void Row24to16(const RowArgs& a) {
  for (int i = 0; i < a.n; ++i) {
    const BYTE* s = a.s + 3 * i;
    // Builds the pixel as a COLORREF, red in the low byte, from bytes stored blue first. The key
    // has to be in that form: pure red is 0x0000FF.
    const long v = (static_cast<long>(s[0]) << 16) | (s[1] << 8) | s[2];
    if (v == a.key) continue;
    if (a.blend) {
      const WORD d = Load16(a.d + 2 * i);
      const int r = (s[2] + R5x(d)) >> 4, g = (s[1] + G5x(d)) >> 4, b = (s[0] + B5x(d)) >> 4;
      Store16(a.d + 2 * i, static_cast<WORD>((r << 10) | (g << 5) | b));
    } else {
      Store16(a.d + 2 * i, Pack555(s[2], s[1], s[0]));
    }
  }
}

void Row24to24(const RowArgs& a) {
  if (a.key == -1 && !a.blend) {
    std::memmove(a.d, a.s, static_cast<std::size_t>(a.n) * 3);
    return;
  }
  for (int i = 0; i < a.n; ++i) {
    const BYTE* s = a.s + 3 * i;
    const long v = (static_cast<long>(s[0]) << 16) | (s[1] << 8) | s[2];
    if (v == a.key) continue;
    BYTE* d = a.d + 3 * i;
    if (a.blend) {
      for (int c = 0; c < 3; ++c) d[c] = static_cast<BYTE>((s[c] + d[c]) >> 1);
    } else {
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
    }
  }
}

using RowFn = void (*)(const RowArgs&);

// The two depths form one number, so 8 to 16 bits is 816. Pairs that are not listed, such as 16 to
// 8, give null and Blit then draws nothing.
RowFn PickRow(int src, int dst) {
  switch (src * 100 + dst) {
    case 404: return Row4to4;
    case 416: return Row4to16;
    case 424: return Row4to24;
    case 808: return Row8to8;
    case 816: return Row8to16;
    case 824: return Row8to24;
    case 1616: return Row16to16;
    case 1624: return Row16to24;
    case 2416: return Row24to16;
    case 2424: return Row24to24;
    default: return nullptr;
  }
}

}  // namespace

// Trims the size at the right and bottom of both images, picks the routine for the two depths and
// runs it row by row. The start coordinates are not moved; a row whose first or last pixel has no
// address is left out whole.
void CDIB::Blit(CDIB* dest, int destX, int destY, int width, int height, int srcX, int srcY, long key) {
  if (!dest || !m_pInfo || !dest->m_pInfo) return;
  // Wide arithmetic: callers pass sizes such as INT_MAX for "all of it".
  long long w = width, h = height;
  const long long dw = dest->GetWidth(), dh = dest->GetHeight();
  // With a destination 100 wide, a start at 90 and a width of 20, 10 columns remain.
  if (destX + w > dw) w = dw - destX;
  if (destY + h > dh) h = dh - destY;
  // The source is clipped too: a rectangle beyond it would read past its pixels.
  if (srcX + w > GetWidth()) w = static_cast<long long>(GetWidth()) - srcX;
  if (srcY + h > GetHeight()) h = static_cast<long long>(GetHeight()) - srcY;
  if (w < 1 || h < 1 || w > kMaxDimension * 4 || h > kMaxDimension * 4) return;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  const int sBits = GetBitCount(), dBits = dest->GetBitCount();
  // An index of up to 8 bits is compared, so higher bits of the key would keep it from ever
  // matching; -1 has to stay as it is.
  if (key != -1 && sBits <= 8) key &= 0xFF;
  const RowFn row = PickRow(sBits, dBits);
  if (!row) return;

  RowArgs a{};
  a.n = width;
  a.key = key;
  // The routines named here have no blending branch and write plain pixels.
  a.blend = IsBlended() && row != Row4to4 && row != Row4to16 && row != Row4to24 && row != Row8to8;
  a.srcPhase = srcX & 1;
  a.dstPhase = destX & 1;
  a.table = GetColors();
  WORD lut[256];
  const int tableSize = GetTableSize(m_pInfo);
  // Starts zeroed, which is what makes the missing entries black.
  RGBQUAD fullTable[256]{};
  if (sBits <= 8) {
    // Indexes beyond a short colour table read as black, never past it.
    const int need = 1 << sBits;
    if (tableSize < need) {
      std::copy(a.table, a.table + std::max(tableSize, 0), fullTable);
      a.table = fullTable;
    }
    if (dBits == 16) {
      // Packing the colours once per blit spares the row routines the conversion of every pixel.
      for (int i = 0; i < need; ++i) lut[i] = Pack555(a.table[i].rgbRed, a.table[i].rgbGreen, a.table[i].rgbBlue);
      a.lut16 = lut;
    }
  }
  // Going from the last row up lets an image be copied downwards onto itself: each row is read
  // before it is overwritten.
  for (int k = height - 1; k >= 0; --k) {
    const BYTE* s = GetPixelAddress(srcX, srcY + k);
    BYTE* d = dest->GetPixelAddress(destX, destY + k);
    if (!s || !d) continue;
    // Views of buffered images hold part of a row only.
    if (!GetPixelAddress(srcX + width - 1, srcY + k) || !dest->GetPixelAddress(destX + width - 1, destY + k)) continue;
    a.s = s;
    a.d = d;
    row(a);
  }
}

// For 8 bits and fewer the value is a pixel index; for 16 and 24 it is a colour with red in the
// low byte.
void CDIB::Fill(DWORD value) {
  if (!m_pInfo || !m_pBits) return;
  const DWORD size = GetImageSize();
  switch (GetBitCount()) {
    case 1:
    case 8: std::memset(m_pBits, static_cast<int>(value & 0xFF), size); break;
    // Puts the index into both halves of the byte: 5 becomes 0x55.
    case 4: std::memset(m_pBits, static_cast<int>((value & 0x0F) * 0x11), size); break;
    case 16: {
      const WORD w = static_cast<WORD>((((value & 0xFF) >> 3) << 10) | ((((value >> 8) & 0xFF) >> 3) << 5) |
                                       (((value >> 16) & 0xFF) >> 3));
      // Testing i + 1 keeps the two-byte store inside a buffer of odd size.
      for (DWORD i = 0; i + 1 < size; i += 2) Store16(m_pBits + i, w);
      break;
    }
    // Goes row by row because of the padding: five pixels take 15 bytes in a row of 16, so one
    // unbroken run of pixels would slip out of step in the second row.
    case 24: {
      const DWORD stride = static_cast<DWORD>(GetStride());
      if (stride == 0) break;
      const DWORD rows = size / stride;
      // Bounded by the stride as well, so that a row cannot run into the next.
      const DWORD perRow = std::min<DWORD>(static_cast<DWORD>(m_pInfo->bmiHeader.biWidth), stride / 3);
      const BYTE b = static_cast<BYTE>(value >> 16), g = static_cast<BYTE>(value >> 8), r = static_cast<BYTE>(value);
      for (DWORD y = 0; y < rows; ++y) {
        BYTE* p = m_pBits + y * stride;
        for (DWORD x = 0; x < perRow; ++x, p += 3) {
          p[0] = b;
          p[1] = g;
          p[2] = r;
        }
      }
      break;
    }
    default: break;
  }
}
