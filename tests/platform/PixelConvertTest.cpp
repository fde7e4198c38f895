// 8- to 16-bit conversion against a pixel-by-pixel lookup: every index,
// rows of every length around the 64-pixel step, any alignment.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gdi/PixelConvert.h"

TEST(PixelConvert, EveryLengthAndOffsetMatchesTheTable) {
  std::uint32_t table[256];
  for (std::uint32_t i = 0; i < 256; ++i) table[i] = (i * 0x9E37u ^ (i << 7)) & 0x7FFF;  // distinct bytes both halves
  const gdi::PaletteTo16 convert(table);
  std::vector<std::uint8_t> src(600);
  for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>(i * 37 + (i >> 8));
  for (long offset : {0L, 1L, 3L, 63L}) {
    for (long count = 0; count <= 300; ++count) {
      std::vector<std::uint8_t> dst(2 * 400 + 2, 0xEE);
      convert.Convert(src.data() + offset, dst.data() + 1, count);  // an odd destination address
      ASSERT_EQ(dst[0], 0xEE);
      for (long x = 0; x < count; ++x) {
        std::uint16_t got;
        std::memcpy(&got, dst.data() + 1 + 2 * x, 2);
        ASSERT_EQ(got, table[src[static_cast<std::size_t>(offset + x)]]) << "offset " << offset << " count " << count
                                                                          << " pixel " << x;
      }
      ASSERT_EQ(dst[static_cast<std::size_t>(1 + 2 * count)], 0xEE) << "nothing written past the row";
    }
  }
}
