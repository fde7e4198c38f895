#pragma once
// Golden images: a test renders a picture and compares it with a PNG under
// tests/fixtures/golden/. With TAVO_UPDATE_GOLDEN=1 in the environment the
// PNG is (re)written instead and the comparison passes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sys/Png.h"

namespace tavo::test {

using tavo::sys::ReadPng;
using tavo::sys::RgbImage;
using tavo::sys::WritePng;

// Empty when the picture matches the PNG at `path`, else a reason naming the
// first differing pixel. A mismatching picture is written to the test
// programs' build folder as <name>.actual.png for inspection.
std::string CompareGoldenAt(const std::string& path, const std::string& name, const RgbImage& image);

#ifdef TAVO_FIXTURES_DIR
// The same against tests/fixtures/golden/<name>.png.
inline std::string CompareGolden(const std::string& name, const RgbImage& image) {
  return CompareGoldenAt(std::string(TAVO_FIXTURES_DIR) + "/golden/" + name + ".png", name, image);
}
#endif

}  // namespace tavo::test
