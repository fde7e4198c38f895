#pragma once
// Golden images and texts: a test renders a picture (or writes a trace of
// what happened) and compares it with a PNG (or a text) under
// tests/fixtures/golden/. With TAVO_UPDATE_GOLDEN=1 in the environment the
// file is (re)written instead and the comparison passes.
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

// Empty when `text` is the text at `path`, else a reason naming the first
// line that differs (a whole trace in a failure is a wall nobody reads).
// A differing text is kept in the build folder as <file name>.actual.
std::string CompareGoldenTextAt(const std::string& path, const std::string& text);

#ifdef TAVO_FIXTURES_DIR
// The same against tests/fixtures/golden/<name>.png.
inline std::string CompareGolden(const std::string& name, const RgbImage& image) {
  return CompareGoldenAt(std::string(TAVO_FIXTURES_DIR) + "/golden/" + name + ".png", name, image);
}
// The same against tests/fixtures/golden/<name> (a path with its ending,
// e.g. "sieges/siege-03.txt").
inline std::string CompareGoldenText(const std::string& name, const std::string& text) {
  return CompareGoldenTextAt(std::string(TAVO_FIXTURES_DIR) + "/golden/" + name, text);
}
#endif

}  // namespace tavo::test
