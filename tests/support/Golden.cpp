#include "tests/support/Golden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace tavo::test {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

bool WritePng(const std::string& path, const RgbImage& image, std::string* error) {
  std::string tmp = path + ".tmp";
  {
    File f(std::fopen(tmp.c_str(), "wb"));
    if (!f) {
      if (error) *error = "cannot create " + tmp;
      return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info || setjmp(png_jmpbuf(png))) {
      png_destroy_write_struct(&png, &info);
      if (error) *error = "PNG write failed";
      return false;
    }
    png_init_io(png, f.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
      png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) * 3);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec && error) *error = "cannot rename to " + path;
  return !ec;
}

bool ReadPng(const std::string& path, RgbImage& image, std::string* error) {
  File f(std::fopen(path.c_str(), "rb"));
  if (!f) {
    if (error) *error = "cannot open " + path;
    return false;
  }
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  RgbImage out;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    if (error) *error = "bad PNG " + path;
    return false;
  }
  png_init_io(png, f.get());
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || w > 8192 || h > 8192) png_error(png, "size");
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_palette_to_rgb(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != w * 3) png_error(png, "format");
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.pixels.resize(static_cast<std::size_t>(w) * h * 3);
  for (png_uint_32 y = 0; y < h; ++y)
    png_read_row(png, out.pixels.data() + static_cast<std::size_t>(y) * w * 3, nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  image = std::move(out);
  return true;
}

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
  auto keep = [&] { WritePng(name + ".actual.png", image); };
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
