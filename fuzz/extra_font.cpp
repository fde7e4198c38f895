// The extra-character font of the data folder ("GDGAIJI.TTE") comes from the
// player's disk: the input is such a file, loaded the way start-up loads it
// and drawn for the user-defined characters the game's texts use.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "platform/text/FontEngine.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto& engine = text::FontEngine::Instance();
  // Through the data folder, as the program finds it, every other run; the
  // rest straight from memory, which is quicker.
  if (size % 2 == 0) {
    fuzz::Put("gdgaiji.tte", data, size, fuzz::SubFolder("data"));
    engine.LoadExtraFontFromFolder(fuzz::SubFolder("data"));
  } else {
    engine.SetExtraFontData(std::vector<std::uint8_t>(data, data + size));
  }
  for (char32_t u : {char32_t{0xE000}, char32_t{0xE001}, char32_t{0xE0FF}, char32_t{0xF8FF}})
    for (int px : {12, 16}) {
      const text::Glyph* glyph = engine.GetGlyph(u, px);
      if (glyph && glyph->pixels.size() < static_cast<std::size_t>(glyph->width) * glyph->rows) __builtin_trap();
    }
  engine.SetExtraFontFile(std::string());
  return 0;
}
