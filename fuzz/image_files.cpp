// Feeds untrusted bytes to the image readers: palette files, image files,
// BMP files (plain, buffered and map), then draws what loaded.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/BufferedDIB.h"
#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/GraphicFile.h"
#include "engine/Palette.h"
#include "engine/Sprite.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/win/Window.h"

namespace {

// Draws the image into a 64 by 48 target at each of three depths. The first call's -3 and its 70
// by 70 extent reach past the target's edges, so clipping is exercised. A depth whose target can't
// be created is skipped and the others still run.
void DrawOnto(CDIB& image) {
  for (int bits : {8, 16, 24}) {
    struct {
      BITMAPINFOHEADER h;
      // BITMAPINFO itself declares a single colour, so the 8-bit case needs room for the full
      // table of 256 behind the header.
      RGBQUAD c[256];
    } info{};
    info.h.biBitCount = static_cast<WORD>(bits);
    CDIB dest;
    if (!dest.CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), 64, -48, 0)) continue;
    image.Blit(&dest, -3, 5, 70, 70, 2, -1, -1);
    image.Blit(&dest, 0, 0, image.GetWidth(), image.GetHeight(), 0, 0, 0);
    image.m_blend = 128;
    image.Blit(&dest, 10, 10, 30, 30, 0, 0, -1);
    // The blend value stays on the image, so without this reset the next depth's first two draws
    // would be blended as well.
    image.m_blend = 0;
  }
}

// The input as a data file, opened the way the game opens its files.
bool OpenInput(CGameFile& file, const std::uint8_t* data, std::size_t size, std::string* path) {
  const std::string name = fuzz::Put("image.gd", data, size);
  // With a path wanted, the bytes are only written out and the file is left unopened, because
  // CGraphicFile opens by name itself.
  if (path) {
    *path = name;
    return true;
  }
  return file.Open(name.c_str(), CGameFile::modeRead);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseHeadlessEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  // The first byte picks the reader and isn't part of the file: 7 gives 7 % 5 = 2, the plain BMP
  // case. A one-byte input therefore tests an empty file.
  const int which = data[0] % 5;
  ++data;
  --size;
  switch (which) {
    case 0: {
      CGameFile file;
      CGamePalette palette;
      if (OpenInput(file, data, size, nullptr) && palette.Load(&file)) {
        palette.BeginAnimation();
        palette.Fade(nullptr, 1, 3);
        palette.EndAnimation(nullptr);
      }
      break;
    }
    case 1: {
      CGraphicFile file;
      std::string path;
      if (OpenInput(file, data, size, &path) && file.Open(path.c_str())) {
        for (int i = 0; i < file.GetCount() && i < 64; ++i) {
          SIZE s;
          // The extra byte keeps the buffer from being empty when an image reports size 0.
          std::vector<BYTE> buffer(file.GetImageInfo(i, &s) + 1);
          if (file.ReadImage(i, buffer.data())) {
            CSprite sprite;
            if (sprite.CreateOnBits(s.cx, s.cy, buffer.data(), 8)) DrawOnto(sprite);
          }
        }
      }
      break;
    }
    case 2: {
      CGameFile file;
      CPhasedSprite image;
      if (OpenInput(file, data, size, nullptr) && image.ReadBMP(&file)) {
        image.SetRowCount(2);
        image.SetColumnCount(3);
        // Two rows of three make six cells, so 4 is in range.
        image.SetPhase(4);
        DrawOnto(image);
        CStretchDIB stretched;
        stretched.StretchFromDIB(13, 7, &image);
      }
      break;
    }
    case 3:
    case 4: {
      tavo::win::PrepareScreenMode(40, 30, false);  // a small view: cheap runs
      CGameFile file;
      if (!OpenInput(file, data, size, nullptr)) break;
      std::unique_ptr<CBufferedDIB> image;
      if (which == 3) {
        image = std::make_unique<CBufferedDIB>();
      } else {
        auto map = std::make_unique<CMapDIB>();
        MapGrid grid{5, 4, 12, 8, 0, nullptr};
        map->SetMapInfo(&grid);
        image = std::move(map);
      }
      if (image->ReadBMP(&file)) {
        image->Scroll(7, 3);
        image->Scroll(-5, 9);
        SIZE view{50, 20};
        image->SetViewSize(&view);
        DrawOnto(*image);
      }
      break;
    }
  }
  // Input that a reader refuses is a normal result and ends here too.
  return 0;
}
