#pragma once
#include <optional>
// The images part of the data kit: the 216 palette files and the 165 image
// files of the image table, with art drawn by code (tools/KitArt.h).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GraphicFile.h"

namespace tavo::tool {

// What a picture looks like, and its size.
struct PictureShape {
  int width;
  int height;
  int phases;   // side by side (buttons)
  bool sprite;  // transparent background (index 0)
};
PictureShape GetPictureShape(const char* fileName, int id);
// A plate a dialog's frame picture draws under some of its controls (a
// sheet in a rim, a well), in the picture's pixels: what stands on it
// stands inside its rim, and the rest clear of it.
struct FramePlate {
  int x, y, w, h;
};
// The plates frame picture `id` draws; none for a picture without any.
std::vector<FramePlate> GetFramePlates(int id);
// The field battle's backgrounds ("G_YMap%d%d.gd"), painted from each
// battlefield's terrain.
std::string WriteFieldBackgrounds(const std::filesystem::path& dir, std::uint32_t seed);
// The sizes the start-up pages lay their pieces out at.
std::optional<PictureShape> GetStartupArtShape(int id);

// Palette i for a seed: 256 entries {r, g, b, flags}.
std::vector<std::uint8_t> MakePaletteFile(int index, std::uint32_t seed);
GraphicFilePicture MakePicture(const char* fileName, int id, std::uint32_t seed);
// Whether the kit draws picture `id` as what it is: false for an id no image
// file holds, and for one only the last resort takes (a plain panel, a
// caption plate without a word), which the game would show as an empty band.
bool KitDrawsPicture(int id, std::uint32_t seed);

// Draws the decimal number with the built-in pixel font, centred in the
// rectangle, in colour index ink (the team's id labels and test patterns).
// Pixels are 8-bit top-down rows of stride.
void DrawNumber(std::uint8_t* pixels, int stride, int x, int y, int w, int h, int number, std::uint8_t ink);

std::string WriteImageKit(const std::filesystem::path& dir, std::uint32_t seed);

// Writes 8-bit pixels through a 256-entry palette as an RGB PNG.
std::string WritePalettedPng(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
                             int stride, const std::uint8_t* paletteRGBA);

}  // namespace tavo::tool
