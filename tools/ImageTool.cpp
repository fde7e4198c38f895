// `tavo-tool image DATADIR ID OUT.png`: one picture of the image table with
// its palette, as a PNG.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/GameFile.h"
#include "engine/GraphicFile.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "tools/ImageKit.h"
#include "tools/Tool.h"

namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "image: %s\n", why.c_str());
  return 1;
}

// Returns 2 for a wrong argument count, 1 through Fail for anything that goes wrong later, and 0
// once the PNG is written.
int ImageCommand(std::span<const std::string> args) {
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: tavo-tool image DATADIR ID OUT.png\n");
    return 2;
  }
  // An absolute path: the game's file layer leaves it as it stands.
  std::error_code ec;
  const std::string dir = std::filesystem::absolute(args[0], ec).string();
  char* end = nullptr;
  // Base 0 lets the prefix choose the number system: "16" and "0x10" both give 16, while "010"
  // gives 8. Trailing characters, as in "12a", leave end short of the terminator and are refused
  // below.
  const long id = std::strtol(args[1].c_str(), &end, 0);
  if (!end || *end || !IsValidImageId(static_cast<int>(id))) return Fail("no image id " + args[1]);
  int rowIndex = 0;
  const CImageTableRow* row = GetGraphicManager().FindRow(static_cast<int>(id), &rowIndex);
  if (!row) return Fail("image " + args[1] + " is in no file");
  CGraphicFile file;
  if (!file.Open((dir + "/" + row->name).c_str())) return Fail(file.GetError());
  // Pictures are counted from zero within their file: id 231 in a row whose firstId is 228 is
  // index 3.
  const int index = static_cast<int>(id) - row->firstId;
  SIZE size;
  const DWORD bytes = file.GetImageInfo(index, &size);
  if (bytes == 0) return Fail(std::string(row->name) + " has no picture " + std::to_string(index));
  std::vector<BYTE> pixels(bytes);
  if (!file.ReadImage(index, pixels.data())) return Fail("cannot read picture " + args[1]);
  CGameFile palFile;
  const char* palName = kPaletteFileNames[row->paletteIndex];
  CGamePalette palette;
  // Pixels are whole bytes, so all 256 entries must exist before the loop below reads them.
  if (!palFile.Open((dir + "/" + palName).c_str(), CGameFile::modeRead) || !palette.Load(&palFile) ||
      palette.GetEntryCount() != 256)
    return Fail(std::string("cannot load palette ") + palName);
  // WritePalettedPng steps four bytes per colour index but copies only three, so the 255 never
  // reaches the PNG.
  BYTE rgba[256 * 4];
  for (int i = 0; i < 256; ++i) {
    const auto& e = palette.GetEntry(i);
    rgba[4 * i] = e.peRed;
    rgba[4 * i + 1] = e.peGreen;
    rgba[4 * i + 2] = e.peBlue;
    rgba[4 * i + 3] = 255;
  }
  // The width serves as the stride too, since the rows are read as packed without padding.
  const std::string failure = tavo::tool::WritePalettedPng(args[2], size.cx, size.cy, pixels.data(), size.cx, rgba);
  if (!failure.empty()) return Fail(failure);
  return 0;
}

TAVO_TOOL_COMMAND("image", "DATADIR ID OUT.png", ImageCommand);

}  // namespace
