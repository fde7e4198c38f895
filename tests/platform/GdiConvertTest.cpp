// 8-bit pictures onto a 16-bit surface over widths that do not fill whole
// runs of four pixels, at odd places of both.
#include <gtest/gtest.h>

#include "platform/gdi/Gdi.h"
#include "tests/platform/GdiTestUtil.h"

using gditest::Canvas;

namespace {

TEST(GdiBlit, EightToSixteenBitOverAnyWidth) {
  std::vector<RGBQUAD> table(256);
  for (int i = 0; i < 256; ++i) table[static_cast<std::size_t>(i)] = RGBQUAD{BYTE(i * 7), BYTE(255 - i), BYTE(i * 3), 0};
  auto pack = [&](int i) {
    const RGBQUAD& q = table[static_cast<std::size_t>(i)];
    return static_cast<WORD>((q.rgbRed >> 3) << 10 | (q.rgbGreen >> 3) << 5 | (q.rgbBlue >> 3));
  };
  for (int width : {1, 2, 3, 4, 5, 7, 8, 9, 13}) {
    for (int srcX : {0, 1, 3}) {
      SCOPED_TRACE(testing::Message() << "width " << width << " from " << srcX);
      Canvas src(20, 1, 8, table), dst(24, 1, 16);
      for (int x = 0; x < 20; ++x) src.Row(0)[x] = static_cast<BYTE>(x * 11 + 5);
      dst.Fill(RGB(0, 0, 0));
      ASSERT_TRUE(BitBlt(dst.dc, 2, 0, width, 1, src.dc, srcX, 0, SRCCOPY));
      for (int x = 0; x < 24; ++x) {
        const int i = x - 2;
        const WORD want = i >= 0 && i < width ? pack((srcX + i) * 11 + 5) : 0;
        ASSERT_EQ(dst.Word(x, 0), want) << "at " << x;
      }
    }
  }
}

}  // namespace
