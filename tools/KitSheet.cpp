// `tavo-tool kitsheet DATADIR OUT.png [PREFIX]`: every picture of the image
// table at its own size through its own palette, file by file, on one
// contact sheet (only the files whose names start with PREFIX when given).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameFile.h"
#include "engine/GraphicFile.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "platform/sys/Png.h"
#include "tools/KitArt.h"
#include "tools/Tool.h"

namespace kit_sheet {
namespace {

// Works in two passes: the first walks the image table, decodes each matching file's pictures to
// RGB and gives them a position; the second paints them and the file names onto one sheet and
// writes it as a PNG. The split is needed because the sheet's height is known only once the last
// picture is placed. The first failure ends the command before the output is written.
constexpr int kSheetWidth = 2048;
constexpr int kGap = 4;
constexpr int kHeader = 18;

struct Placed {
  int x, y;
  // Already resolved to colours, since the palette lives only as long as its file's turn in the
  // loop.
  std::vector<std::uint8_t> rgb;  // width x height x 3
  int width, height;
};

int Fail(const std::string& why) {
  std::fprintf(stderr, "kitsheet: %s\n", why.c_str());
  return 1;
}

int KitSheetCommand(std::span<const std::string> args) {
  if (args.size() < 2 || args.size() > 3) {
    // Wrong usage returns 2, while failures during the work return 1 through Fail.
    std::fprintf(stderr, "usage: tavo-tool kitsheet DATADIR OUT.png [PREFIX]\n");
    return 2;
  }
  std::error_code ec;
  const std::string dir = std::filesystem::absolute(args[0], ec).string();
  const std::string prefix = args.size() == 3 ? args[2] : std::string();
  std::vector<Placed> placed;
  std::vector<std::pair<std::string, int>> headers;  // file name and its y
  int x = kGap, y = kGap, rowHeight = 0;
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    // Searching at position 0 only makes this a starts-with test; an empty prefix matches every
    // row.
    if (std::string(row->name).rfind(prefix, 0) != 0) continue;
    CGameFile palFile;
    CGamePalette palette;
    // Pixels are single bytes used as palette indices, so all 256 entries must be there.
    if (!palFile.Open((dir + "/" + kPaletteFileNames[row->paletteIndex]).c_str(), CGameFile::modeRead) ||
        !palette.Load(&palFile) || palette.GetEntryCount() != 256)
      return Fail(std::string("cannot load palette ") + kPaletteFileNames[row->paletteIndex]);
    CGraphicFile file;
    if (!file.Open((dir + "/" + row->name).c_str())) return Fail(file.GetError());
    // Each file starts on a new row under its name.
    y += rowHeight + (rowHeight ? kGap : 0);
    x = kGap;
    rowHeight = 0;
    headers.emplace_back(row->name, y);
    y += kHeader;
    for (int id = row->firstId; id <= row->lastId; ++id) {
      SIZE size;
      // Ids are table-wide, but the file counts its pictures from 0.
      const DWORD bytes = file.GetImageInfo(id - row->firstId, &size);
      if (bytes == 0) return Fail(std::string(row->name) + " lacks picture " + std::to_string(id));
      std::vector<BYTE> pixels(bytes);
      if (!file.ReadImage(id - row->firstId, pixels.data())) return Fail("cannot read " + std::to_string(id));
      // Pictures 320 wide start at x = 4, 328 and so on up to 1624; a seventh at 1948 would pass
      // 2048, so it opens a new row.
      if (x + size.cx + kGap > kSheetWidth) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      Placed p{x, y, {}, size.cx, size.cy};
      p.rgb.resize(static_cast<std::size_t>(size.cx) * size.cy * 3);
      for (std::size_t i = 0; i < pixels.size(); ++i) {
        const auto& e = palette.GetEntry(pixels[i]);
        p.rgb[3 * i] = e.peRed, p.rgb[3 * i + 1] = e.peGreen, p.rgb[3 * i + 2] = e.peBlue;
      }
      placed.push_back(std::move(p));
      x += size.cx + kGap;
      // The tallest picture so far sets how far down the next row or file header goes.
      rowHeight = std::max(rowHeight, static_cast<int>(size.cy));
    }
  }
  if (placed.empty()) return Fail("no picture matches " + prefix);
  tavo::sys::RgbImage sheet;
  sheet.width = kSheetWidth;
  sheet.height = y + rowHeight + kGap;
  // Every byte starts at 48, the dark grey that stays visible in gaps and behind names.
  sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height * 3, 48);
  for (const Placed& p : placed)
    for (int row = 0; row < p.height; ++row)
      std::copy_n(&p.rgb[static_cast<std::size_t>(row) * p.width * 3], p.width * 3,
                  &sheet.pixels[(static_cast<std::size_t>(p.y + row) * sheet.width + p.x) * 3]);
  // File names in the game's font, white on the sheet's grey.
  std::vector<std::uint8_t> strip(static_cast<std::size_t>(kSheetWidth) * kHeader);
  for (const auto& [name, top] : headers) {
    // The strip is shared by all headers, so the previous name must be wiped; only its nonzero
    // pixels are copied to the sheet.
    std::fill(strip.begin(), strip.end(), 0);
    tavo::tool::art::Canvas c{strip.data(), kSheetWidth, kHeader, kSheetWidth};
    tavo::tool::art::DrawText(c, kGap, 2, name.c_str(), 12, 1);
    for (int row = 0; row < kHeader; ++row)
      for (int col = 0; col < kSheetWidth; ++col)
        if (strip[static_cast<std::size_t>(row) * kSheetWidth + col])
          for (int k = 0; k < 3; ++k) sheet.pixels[(static_cast<std::size_t>(top + row) * sheet.width + col) * 3 + k] = 255;
  }
  std::string error;
  if (!tavo::sys::WritePng(args[1], sheet, &error)) return Fail(error);
  return 0;
}

TAVO_TOOL_COMMAND("kitsheet", "DATADIR OUT.png [PREFIX]", KitSheetCommand);

}  // namespace
}  // namespace kit_sheet
