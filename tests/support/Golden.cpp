#include "tests/support/Golden.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace tavo::test {

std::string CompareGoldenAt(const std::string& path, const std::string& name, const RgbImage& image) {
  const char* update = std::getenv("TAVO_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::string err;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return WritePng(path, image, &err) ? std::string() : err;
  }
  RgbImage golden;
  std::string err;
  if (!ReadPng(path, golden, &err)) return err + " (run with TAVO_UPDATE_GOLDEN=1 to create it)";
  // Kept in the build tree whichever folder the test program was started
  // from, so a run by hand never litters the sources.
#ifdef TAVO_TEST_OUTPUT_DIR
  const std::string keepAt = std::string(TAVO_TEST_OUTPUT_DIR) + "/" + name + ".actual.png";
#else
  const std::string keepAt = name + ".actual.png";
#endif
  auto keep = [&] { WritePng(keepAt, image); };
  if (golden.width != image.width || golden.height != image.height) {
    keep();
    return name + ": size " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", golden " +
           std::to_string(golden.width) + "x" + std::to_string(golden.height);
  }
  for (std::size_t i = 0; i < golden.pixels.size(); ++i)
    if (golden.pixels[i] != image.pixels[i]) {
      std::size_t p = i / 3;
      keep();
      return name + ": pixel (" + std::to_string(p % static_cast<std::size_t>(image.width)) + ", " +
             std::to_string(p / static_cast<std::size_t>(image.width)) + ") differs from the golden image";
    }
  return {};
}

}  // namespace tavo::test
