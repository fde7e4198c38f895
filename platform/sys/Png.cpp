#include "platform/sys/Png.h"

#include <png.h>

#include <cstdint>
#include <vector>

#include "platform/sys/Files.h"

namespace tavo::sys {

namespace {
constexpr png_uint_32 kMaxSide = 8192;
constexpr std::uint64_t kMaxFileBytes = 256u << 20;
// Deflate, which packs a PNG's rows, never expands data more than 1032 times.
constexpr std::uint64_t kMaxInflation = 1032;

// The fewest bytes the rows of this picture unpack to: a filter byte per row
// and its pixels at the file's own bit depth and channel count (from IHDR,
// which libpng has already checked is there and sound).
std::uint64_t MinimumRowBytes(const std::vector<std::uint8_t>& file, png_uint_32 width, png_uint_32 height) {
  if (file.size() < 26) return 0;
  const unsigned depth = file[24], colour = file[25];
  const unsigned channels = colour == 2 ? 3 : colour == 4 ? 2 : colour == 6 ? 4 : 1;
  const std::uint64_t rowBits = std::uint64_t{width} * channels * depth;
  return std::uint64_t{height} * (1 + (rowBits + 7) / 8);
}

bool Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return false;
}
}  // namespace

bool WritePng(const std::string& path, const RgbImage& image, std::string* error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
    return Fail(error, "bad picture for " + path);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGB;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&png, nullptr, &size, 0, image.pixels.data(), 0, nullptr))
    return Fail(error, "PNG encoding failed for " + path);
  std::vector<std::uint8_t> bytes(size);
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr))
    return Fail(error, "PNG encoding failed for " + path);
  bytes.resize(size);
  return WriteFileAtomic(path, bytes, error);
}

bool ReadPng(const std::string& path, RgbImage& image, std::string* error) {
  std::vector<std::uint8_t> file;
  std::string why;
  if (!ReadWholeFile(path, file, &why, kMaxFileBytes)) return Fail(error, "cannot read PNG " + why);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) return Fail(error, "cannot read PNG " + path);
  if (png.width == 0 || png.height == 0 || png.width > kMaxSide || png.height > kMaxSide) {
    png_image_free(&png);
    return Fail(error, "PNG too large or empty: " + path);
  }
  // The header's size is believed only as far as the file's compressed rows
  // could hold it, so a few bytes claiming a huge picture cost no memory.
  if (MinimumRowBytes(file, png.width, png.height) > kMaxInflation * file.size()) {
    png_image_free(&png);
    return Fail(error, "PNG claims more pixels than the file can hold: " + path);
  }
  png.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.width = static_cast<int>(png.width);
  out.height = static_cast<int>(png.height);
  out.pixels.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
    png_image_free(&png);
    return Fail(error, "bad PNG " + path);
  }
  image = std::move(out);
  return true;
}

}  // namespace tavo::sys
