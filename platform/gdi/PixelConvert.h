#pragma once
// 8-bit pixels to 16-bit ones through a colour table, the hot step of every
// frame that reaches the screen: 64 pixels a step on processors with byte
// permutes (AVX-512 VBMI), four a step elsewhere.
#include <cstdint>

namespace gdi {

class PaletteTo16 {
 public:
  // `table` holds the 16-bit value of each of the 256 indexes.
  explicit PaletteTo16(const std::uint32_t* table);
  // `count` pixels from `src` to `dst` (2 bytes each, any alignment).
  void Convert(const std::uint8_t* src, std::uint8_t* dst, long count) const;

 private:
  const std::uint32_t* table_;
  alignas(64) std::uint8_t low_[256];
  alignas(64) std::uint8_t high_[256];
};

}  // namespace gdi
