#include "tests/support/Golden.h"

#include "tests/support/DialogLayoutAudit.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tavo::test {

namespace {

bool Updating() {
  const char* update = std::getenv("TAVO_UPDATE_GOLDEN");
  return update && std::string(update) == "1";
}

// Kept in the build tree whichever folder the test program was started
// from, so a run by hand never litters the sources.
std::string KeepAt(const std::string& fileName) {
#ifdef TAVO_TEST_OUTPUT_DIR
  return std::string(TAVO_TEST_OUTPUT_DIR) + "/" + fileName;
#else
  return fileName;
#endif
}

}  // namespace

std::string CompareGoldenTextAt(const std::string& path, const std::string& text) {
  // The golden texts hold the sample's names: a run with the longest names
  // neither compares nor renews them.
  if (NamesAtTheirWidth()) return {};
  if (Updating()) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return out ? std::string() : "cannot write " + path;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + " cannot be read (run with TAVO_UPDATE_GOLDEN=1 to create it)";
  std::stringstream wanted;
  wanted << in.rdbuf();
  if (wanted.str() == text) return {};
  std::ofstream(KeepAt(std::filesystem::path(path).filename().string() + ".actual"), std::ios::binary) << text;
  std::istringstream got(text), want(wanted.str());
  std::string g, w;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(got, g));
    const bool moreWanted = static_cast<bool>(std::getline(want, w));
    if (!more && !moreWanted) return path + ": the texts differ only in their line ends";
    if (!more || !moreWanted || g != w)
      return path + " line " + std::to_string(line) + ": got \"" + (more ? g : "<end>") + "\", golden \"" +
             (moreWanted ? w : "<end>") + "\"";
  }
}

std::string CompareGoldenAt(const std::string& path, const std::string& name, const RgbImage& image) {
  // The golden pictures show the sample's names: the picture with the
  // longest names is kept beside them for a look instead, and never renews
  // them.
  if (NamesAtTheirWidth()) {
    WritePng(KeepAt(name + ".full-names.png"), image);
    return {};
  }
  if (Updating()) {
    std::string err;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return WritePng(path, image, &err) ? std::string() : err;
  }
  RgbImage golden;
  std::string err;
  if (!ReadPng(path, golden, &err)) return err + " (run with TAVO_UPDATE_GOLDEN=1 to create it)";
  const std::string keepAt = KeepAt(name + ".actual.png");
  auto keep = [&] { WritePng(keepAt, image); };
  if (golden.width != image.width || golden.height != image.height) {
    keep();
    return name + ": size " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", golden " +
           std::to_string(golden.width) + "x" + std::to_string(golden.height);
  }
  // Nearly every picture matches: one memcmp settles that, and only a picture
  // that differs is walked to name its first differing pixel.
  if (golden.pixels.size() == image.pixels.size() &&
      (golden.pixels.empty() || std::memcmp(golden.pixels.data(), image.pixels.data(), golden.pixels.size()) == 0))
    return {};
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
