#include "tests/engine/ImageGolden.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/DIB.h"
#include "tests/engine/ImageTestUtil.h"

namespace imagetest {

namespace {

std::string WriteRgbPng(const std::string& path, int w, int h, const std::vector<BYTE>& rgb) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return "cannot create " + path;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return "cannot write " + path;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < h; ++y) png_write_row(png, const_cast<BYTE*>(rgb.data() + static_cast<std::size_t>(y) * w * 3));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
  return {};
}

std::string ReadRgbPng(const std::string& path, int& w, int& h, std::vector<BYTE>& rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return "cannot read " + path;
  image.format = PNG_FORMAT_RGB;
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  rgb.assign(PNG_IMAGE_SIZE(image), 0);
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return "cannot decode " + path;
  return {};
}

}  // namespace

std::string CompareWithGolden(CDIB& image, const std::string& name) {
  const int w = image.GetWidth(), h = image.GetHeight();
  FullInfo info(24);
  CDIB rgbImage;
  if (!rgbImage.CreateFromHeader(info, w, -h, 0)) return "cannot convert";
  image.LockBits();
  image.CDIB::Blit(&rgbImage, 0, 0, w, h, 0, 0, -1);
  image.UnlockBits();
  std::vector<BYTE> rgb(static_cast<std::size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const BYTE* p = rgbImage.GetPixelAddress(x, y);
      BYTE* q = rgb.data() + (static_cast<std::size_t>(y) * w + x) * 3;
      q[0] = p[2], q[1] = p[1], q[2] = p[0];
    }
  const std::string path = std::string(TAVO_FIXTURES_DIR) + "/images/" + name + ".png";
  if (const char* update = std::getenv("TAVO_UPDATE_GOLDEN"); update && *update == '1') {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    return WriteRgbPng(path, w, h, rgb);
  }
  int gw = 0, gh = 0;
  std::vector<BYTE> golden;
  if (std::string failure = ReadRgbPng(path, gw, gh, golden); !failure.empty()) return failure;
  if (gw != w || gh != h)
    return name + ": size " + std::to_string(w) + "x" + std::to_string(h) + ", golden " + std::to_string(gw) + "x" +
           std::to_string(gh);
  for (std::size_t i = 0; i < rgb.size(); ++i)
    if (rgb[i] != golden[i]) {
      const std::size_t px = i / 3;
      return name + ": first difference at (" + std::to_string(px % static_cast<std::size_t>(w)) + ", " +
             std::to_string(px / static_cast<std::size_t>(w)) + ")";
    }
  return {};
}

}  // namespace imagetest
