/*
 * Redraws a picture into a top-down 24-bit copy, reorders its pixels to RGB and passes them to the
 * golden comparison.
 */
#include "tests/engine/ImageGolden.h"

#include "engine/DIB.h"
#include "tests/engine/ImageTestUtil.h"
#include "tests/support/Golden.h"

namespace imagetest {

std::string CompareWithGolden(CDIB& image, const std::string& name) {
  const int w = image.GetWidth(), h = image.GetHeight();
  FullInfo info(24);
  CDIB rgbImage;
  if (!rgbImage.CreateFromHeader(info, w, -h, 0)) return "cannot convert";
  image.LockBits();
  // The qualified name runs the base class's Blit even if the picture's own class overrides it.
  image.CDIB::Blit(&rgbImage, 0, 0, w, h, 0, 0, -1);
  image.UnlockBits();
  tavo::test::RgbImage rgb{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 3)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const BYTE* p = rgbImage.GetPixelAddress(x, y);
      std::uint8_t* q = rgb.pixels.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      // A 24-bit DIB pixel is stored as blue, green, red, so bytes 0 and 2 change places.
      q[0] = p[2], q[1] = p[1], q[2] = p[0];
    }
  return tavo::test::CompareGoldenAt(std::string(TAVO_FIXTURES_DIR) + "/images/" + name + ".png", name, rgb);
}

}  // namespace imagetest
