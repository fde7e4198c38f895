/*
 * Turns runs of 8-bit palette indexes into 16-bit pixels. The constructor splits the table into a
 * low-byte and a high-byte plane, which the vector path reads, while the scalar path reads the
 * caller's table through the kept pointer. Convert takes whole blocks of 64 through the vector
 * path when the processor has it and gives the rest to the scalar one. The table must therefore
 * outlive the object and keep its contents, or the two paths would disagree.
 */
#include "platform/gdi/PixelConvert.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAVO_PERMUTE_BYTES 1
#endif

namespace gdi {

namespace {

// ConvertPlain packs the first pixel into the lowest bits of its word, which come first in memory
// only on a little-endian machine.
static_assert(std::endian::native == std::endian::little);

void ConvertPlain(const std::uint32_t* table, const std::uint8_t* sp, std::uint8_t* dp, long count) {
  long x = 0;
  // Four pixels to one 64-bit store (the words of a little-endian machine).
  for (; x + 4 <= count; x += 4, sp += 4, dp += 8) {
    // Narrowing each entry to 16 bits before widening keeps its upper half from spilling into the
    // next pixels.
    const std::uint64_t w = std::uint64_t{static_cast<std::uint16_t>(table[sp[0]])} |
                            (std::uint64_t{static_cast<std::uint16_t>(table[sp[1]])} << 16) |
                            (std::uint64_t{static_cast<std::uint16_t>(table[sp[2]])} << 32) |
                            (std::uint64_t{static_cast<std::uint16_t>(table[sp[3]])} << 48);
    std::memcpy(dp, &w, 8);
  }
  for (; x < count; ++x, dp += 2) {
    const auto w = static_cast<std::uint16_t>(table[*sp++]);
    std::memcpy(dp, &w, 2);
  }
}

#ifdef TAVO_PERMUTE_BYTES
// The table's low and high bytes as four 64-byte registers each: a two-table
// permute looks up 128 entries by the low seven bits, the top bit picks the
// half; the two byte planes are then interleaved into words.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) long ConvertPermute(const std::uint8_t* low,
                                                                          const std::uint8_t* high,
                                                                          const std::uint8_t* sp, std::uint8_t* dp,
                                                                          long count) {
  // These loads fault unless the address is 64-byte aligned, which the alignas on low_ and high_
  // provides.
  const __m512i l0 = _mm512_load_si512(low), l1 = _mm512_load_si512(low + 64);
  const __m512i l2 = _mm512_load_si512(low + 128), l3 = _mm512_load_si512(low + 192);
  const __m512i h0 = _mm512_load_si512(high), h1 = _mm512_load_si512(high + 64);
  const __m512i h2 = _mm512_load_si512(high + 128), h3 = _mm512_load_si512(high + 192);
  alignas(64) std::uint8_t first[64], second[64];
  // Selectors 0 to 63 pick from the low-byte plane and 64 to 127 from the high-byte plane, so the
  // pair (k, 64 + k) forms pixel k, low byte first. The first set yields pixels 0 to 31, the
  // second 32 to 63.
  for (int k = 0; k < 32; ++k) {
    first[2 * k] = static_cast<std::uint8_t>(k);
    first[2 * k + 1] = static_cast<std::uint8_t>(64 + k);
    second[2 * k] = static_cast<std::uint8_t>(32 + k);
    second[2 * k + 1] = static_cast<std::uint8_t>(96 + k);
  }
  const __m512i i0 = _mm512_load_si512(first), i1 = _mm512_load_si512(second);
  long x = 0;
  for (; x + 64 <= count; x += 64) {
    const __m512i s = _mm512_loadu_si512(sp + x);
    // Index 200 has its top bit set and low seven bits of 72, so it reads byte 8 of l3, which is
    // table entry 192 + 8.
    const __mmask64 top = _mm512_movepi8_mask(s);
    const __m512i lo =
        _mm512_mask_blend_epi8(top, _mm512_permutex2var_epi8(l0, s, l1), _mm512_permutex2var_epi8(l2, s, l3));
    const __m512i hi =
        _mm512_mask_blend_epi8(top, _mm512_permutex2var_epi8(h0, s, h1), _mm512_permutex2var_epi8(h2, s, h3));
    _mm512_storeu_si512(dp + 2 * x, _mm512_permutex2var_epi8(lo, i0, hi));
    _mm512_storeu_si512(dp + 2 * x + 64, _mm512_permutex2var_epi8(lo, i1, hi));
  }
  return x;
}

bool HasPermute() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                          __builtin_cpu_supports("avx512vbmi");
  return has;
}
#endif

}  // namespace

PaletteTo16::PaletteTo16(const std::uint32_t* table) : table_(table) {
  for (int i = 0; i < 256; ++i) {
    low_[i] = static_cast<std::uint8_t>(table[i]);
    high_[i] = static_cast<std::uint8_t>(table[i] >> 8);
  }
}

void PaletteTo16::Convert(const std::uint8_t* src, std::uint8_t* dst, long count) const {
  long done = 0;
#ifdef TAVO_PERMUTE_BYTES
  if (count >= 64 && HasPermute()) done = ConvertPermute(low_, high_, src, dst, count);
#endif
  // Source advances one byte per pixel and destination two. With 150 pixels the vector path does
  // 128 and 22 remain here.
  ConvertPlain(table_, src + done, dst + 2 * done, count - done);
}

}  // namespace gdi
