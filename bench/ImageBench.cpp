// Composition and image-load speed: a full 1024 x 768 16-bit screen built
// from an 8-bit background and 200 keyed sprites, cold loads of pictures
// through the graphics manager, and the making of a speech balloon.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/Sprite.h"
#include "tools/ImageKit.h"

namespace {

struct Info {
  BITMAPINFOHEADER h;
  RGBQUAD c[256];
};

void BM_ComposeScreen(benchmark::State& state) {
  Info info{};
  info.h.biBitCount = 8;
  for (int i = 0; i < 256; ++i) info.c[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
  CDIB background;
  background.CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), 1024, -768, 0);
  for (int y = 0; y < 768; ++y)
    for (int x = 0; x < 1024; ++x) *background.GetPixelAddress(x, y) = static_cast<BYTE>(x ^ y);
  std::vector<std::unique_ptr<CSprite>> sprites;
  for (int i = 0; i < 200; ++i) {
    auto s = std::make_unique<CSprite>();
    const int w = 32 + (i % 5) * 16, h = 32 + (i % 3) * 16;
    s->CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), w, -h, 0);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        *s->GetPixelAddress(x, y) =
            ((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2) < w * h / 5) ? static_cast<BYTE>(i + 1) : 0;
    if (i % 10 == 0) s->m_blend = s->m_alpha = 128;
    sprites.push_back(std::move(s));
  }
  Info screenInfo{};
  screenInfo.h.biBitCount = 16;
  CDIB screen;
  screen.CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&screenInfo), 1024, -768, 0);
  for (auto _ : state) {
    background.Blit(&screen, 0, 0, 1024, 768, 0, 0, -1);
    for (int i = 0; i < 200; ++i)
      sprites[static_cast<std::size_t>(i)]->Blit(&screen, (i * 149) % 1000, (i * 71) % 740, 1024, 768, 0, 0, -1);
    benchmark::DoNotOptimize(screen.GetBits());
  }
}
BENCHMARK(BM_ComposeScreen)->Unit(benchmark::kMicrosecond);

std::string g_kitDir;
std::string InKit(const char* name, bool) { return g_kitDir + "/" + name; }

// Every picture of a portrait and a large screen file, each a cache miss.
void BM_ColdImageLoads(benchmark::State& state) {
  g_kitDir = (std::filesystem::temp_directory_path() / "tavo_image_bench").string();
  if (!std::filesystem::exists(g_kitDir + "/Kaodata.gd")) tavo::tool::WriteImageKit(g_kitDir, 1);
  SetGameFileResolver(&InKit);
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return;
  }
  const int first = static_cast<int>(state.range(0)), last = static_cast<int>(state.range(1));
  std::int64_t bytes = 0;
  for (auto _ : state) {
    FlushImageCache();
    for (int id = first; id <= last; ++id) {
      BYTE* bits = GetImageBits(id);
      benchmark::DoNotOptimize(bits);
      SIZE s;
      GetImageSize(&s, id);
      bytes += s.cx * s.cy;
    }
  }
  state.SetBytesProcessed(bytes);
  state.SetItemsProcessed(state.iterations() * (last - first + 1));
  TermGraphicManager();
  SetGameFileResolver(nullptr);
}
BENCHMARK(BM_ColdImageLoads)->Args({3619, 3718})->Args({919, 1018})->Unit(benchmark::kMicrosecond);

// A three-line rounded balloon with a pointer, laid out and drawn anew.
void BM_MessageBalloon(benchmark::State& state) {
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
  CGamePalette palette;
  palette.CreateFromEntries(entries, 256);
  CMessageDIB balloon;
  const char* text =
      "\xA5"
      "D\xA4\xBD\xA1"
      "A\xBC\xC4\xADx\xA4w\xA6\xDC\xAB\xB0\xA4U\xA1"
      "C"  // 主公，敵軍已至城下。
      "\n"
      "\xBD\xD0\xB3t\xA7@\xA8M\xC2_\xA1"
      "C"  // 請速作決斷。
      "\nTurn 12";
  const DWORD style = CMessageDIB::kRounded | CMessageDIB::kShadow | CMessageDIB::kPointer |
                      CMessageDIB::kPointerBottom | CMessageDIB::kPointerNear;
  for (auto _ : state) {
    if (!balloon.Setup(&palette, text, style, RGB(0, 0, 0), RGB(255, 255, 255), static_cast<UINT>(-1), nullptr)) {
      state.SkipWithError("the balloon was not made");
      return;
    }
    benchmark::DoNotOptimize(balloon.GetBits());
  }
}
BENCHMARK(BM_MessageBalloon)->Unit(benchmark::kMicrosecond);

}  // namespace
