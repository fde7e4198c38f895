// Pixel buffers that start as zero without being written: small ones from
// calloc, large ones mapped fresh; either way every element reads zero, and
// copies and moves keep what was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/sys/ZeroedVector.h"

namespace {

using tavo::sys::ZeroedVector;

TEST(ZeroedVectorTest, SmallAndLargeBuffersStartZeroAndKeepWhatIsDrawn) {
  for (std::size_t n : {std::size_t{2}, std::size_t{4096}, std::size_t{1024 * 768}}) {
    ZeroedVector<std::uint16_t> v(n);
    ASSERT_EQ(v.size(), n);
    EXPECT_TRUE(std::all_of(v.begin(), v.end(), [](std::uint16_t p) { return p == 0; })) << n;
    v.front() = 0x7FFF;
    v.back() = 0x1234;
    ZeroedVector<std::uint16_t> copy = v;
    EXPECT_EQ(copy.front(), 0x7FFF);
    EXPECT_EQ(copy.back(), 0x1234);
    // A fresh buffer replacing a drawn one is zero again.
    v = ZeroedVector<std::uint16_t>(n);
    EXPECT_EQ(v.front(), 0);
    EXPECT_EQ(v.back(), 0);
    ZeroedVector<std::uint16_t> moved = std::move(copy);
    EXPECT_EQ(moved.back(), 0x1234);
  }
}

}  // namespace
