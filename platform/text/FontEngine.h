#pragma once
// Glyphs for the game's text: AR PL UMing TW through FreeType, using its
// embedded bitmap strikes where the size has one, and the extra-character
// font (user-defined characters in the Private Use Area) when one is set.
#include <memory>
#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace text {

// A one-bit glyph image: `pixels` holds one byte (0 or 1) per pixel, row by
// row; (left, top) place it against the pen position and baseline.
struct Glyph {
  int width = 0;
  int rows = 0;
  int left = 0;
  int top = 0;
  std::vector<BYTE> pixels;
};

// Cell metrics of a pixel size: single-byte characters are half the size
// wide, double-byte characters the full size.
struct CellMetrics {
  int height = 0;
  int ascent = 0;
  int descent = 0;
};
CellMetrics MetricsFor(int pixelSize);

class FontEngine {
 public:
  static FontEngine& Instance();
  ~FontEngine();

  // The glyph of a code point at a pixel size, or null when the fonts have
  // none (callers draw a hollow box).
  const Glyph* GetGlyph(char32_t u, int pixelSize);
  // Whether the main font could be opened.
  bool Available();
  // Path of the font file in use (empty when none).
  std::string FontPath();

  // The extra-character font of the data folder ("GDGAIJI.TTE"); an empty
  // path or a file FreeType cannot read leaves user-defined characters as
  // boxes. Returns whether the file was loaded.
  bool SetExtraFontFile(const std::string& path);
  // The same from the file's bytes, which the engine keeps while it uses them.
  bool SetExtraFontData(std::vector<std::uint8_t> bytes);
  // Looks for "GDGAIJI.TTE" (any letter case) in the data folder and loads
  // it; without it user-defined characters are boxes.
  bool LoadExtraFontFromFolder(const std::string& dataFolder);

 private:
  FontEngine();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Finds the main font: the setting TAVO_FONT (a path) first, else
// fontconfig's match for "AR PL UMing TW". Returns the path and sets the
// face index within a collection.
std::string LocateMainFont(int* faceIndex);

}  // namespace text
