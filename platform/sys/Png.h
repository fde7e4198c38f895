#pragma once
// PNG files for screenshots, image exports and golden-image tests. Writes go
// through a temporary file that is renamed, like every file we write.
#include <cstdint>
#include <string>
#include <vector>

namespace tavo::sys {

// An RGB picture, 3 bytes per pixel, rows top-down without padding.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

bool WritePng(const std::string& path, const RgbImage& image, std::string* error = nullptr);
// Any PNG is read as RGB; pictures larger than 8192 pixels a side are refused.
bool ReadPng(const std::string& path, RgbImage& image, std::string* error = nullptr);

}  // namespace tavo::sys
