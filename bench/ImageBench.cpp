// Composition and image-load speed: a full 1024 x 768 screen built from an
// 8-bit background and 200 keyed sprites beside a plain copy of the frame,
// cold loads of pictures through the graphics manager, and the making of a
// speech balloon.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/Sprite.h"
#include "platform/gdi/Gdi.h"
#include "tools/ImageKit.h"

namespace {

struct Info {
  BITMAPINFOHEADER h;
  RGBQUAD c[256];
};

// The game's screen: a 1024 x 768 8-bit background and 200 keyed sprites
// (a tenth of them marked half-transparent), as the views build it.
struct Scene {
  Info info{};
  CDIB background;
  std::vector<std::unique_ptr<CSprite>> sprites;
  Scene() {
    info.h.biBitCount = 8;
    for (int i = 0; i < 256; ++i) info.c[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
    background.CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), 1024, -768, 0);
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) *background.GetPixelAddress(x, y) = static_cast<BYTE>(x ^ y);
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
  }
  void DrawSprites(CDIB* onto) {
    for (int i = 0; i < 200; ++i)
      sprites[static_cast<std::size_t>(i)]->Blit(onto, (i * 149) % 1000, (i * 71) % 740, 1024, 768, 0, 0, -1);
  }
};

// A DIB section in its own memory DC, as the window's back buffer and the
// screen surface are.
struct Section {
  HDC dc = nullptr;
  HBITMAP bm = nullptr;
  HGDIOBJ old = nullptr;
  BYTE* bits = nullptr;
  Section(const BITMAPINFO* templ, int bpp) {
    Info i{};
    std::memcpy(&i, templ, sizeof i);
    i.h.biSize = sizeof(BITMAPINFOHEADER);
    i.h.biWidth = 1024;
    i.h.biHeight = -768;
    i.h.biPlanes = 1;
    i.h.biBitCount = static_cast<WORD>(bpp);
    dc = CreateCompatibleDC(nullptr);
    void* p = nullptr;
    bm = CreateDIBSection(dc, reinterpret_cast<BITMAPINFO*>(&i), DIB_RGB_COLORS, &p, nullptr, 0);
    bits = static_cast<BYTE*>(p);
    old = SelectObject(dc, bm);
  }
  ~Section() {
    SelectObject(dc, old);
    DeleteObject(bm);
    DeleteDC(dc);
  }
};

// The floor: one plain copy of the finished 16-bit frame.
void BM_ComposeMemcpyFloor(benchmark::State& state) {
  std::vector<BYTE> a(1024 * 768 * 2, 1), b(1024 * 768 * 2);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * a.size()));
}
BENCHMARK(BM_ComposeMemcpyFloor)->Name("Compose/MemcpyFloor")->Unit(benchmark::kMicrosecond);

// The game's path for a full redraw: the background and every sprite into
// the 8-bit back buffer (a DIB section), then the whole buffer onto the
// 16-bit screen through its colour table.
void BM_ComposeGamePath(benchmark::State& state) {
  Scene scene;
  Section back(reinterpret_cast<const BITMAPINFO*>(&scene.info), 8), screen(reinterpret_cast<const BITMAPINFO*>(&scene.info), 16);
  CDIB buffer;
  if (!back.bits || !screen.bits || !buffer.AttachBits(reinterpret_cast<BITMAPINFO*>(&scene.info), back.bits, false)) {
    state.SkipWithError("no back buffer");
    return;
  }
  for (auto _ : state) {
    scene.background.Blit(&buffer, 0, 0, 1024, 768, 0, 0, -1);
    scene.DrawSprites(&buffer);
    BitBlt(screen.dc, 0, 0, 1024, 768, back.dc, 0, 0, SRCCOPY);
    benchmark::DoNotOptimize(screen.bits);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeGamePath)->Name("Compose/GamePath")->Unit(benchmark::kMicrosecond);
const tavo::bench::Ratio kGamePathRatio("Compose/GamePath over the memcpy floor", "Compose/GamePath",
                                        "Compose/MemcpyFloor");

// The same scene drawn straight onto a 16-bit image (8 -> 16 per sprite,
// the half-transparent ones blended).
void BM_ComposeOnto16(benchmark::State& state) {
  Scene scene;
  Info screenInfo{};
  screenInfo.h.biBitCount = 16;
  CDIB screen;
  screen.CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&screenInfo), 1024, -768, 0);
  for (auto _ : state) {
    scene.background.Blit(&screen, 0, 0, 1024, 768, 0, 0, -1);
    scene.DrawSprites(&screen);
    benchmark::DoNotOptimize(screen.GetBits());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeOnto16)->Name("Compose/Onto16")->Unit(benchmark::kMicrosecond);

std::string g_kitDir;
std::string InKit(const char* name, bool) { return g_kitDir + "/" + name; }

bool StartKit(benchmark::State& state) {
  g_kitDir = (std::filesystem::temp_directory_path() / "tavo_image_bench").string();
  if (!std::filesystem::exists(g_kitDir + "/Kaodata.gd")) tavo::tool::WriteImageKit(g_kitDir, 1);
  SetGameFileResolver(&InKit);
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return false;
  }
  return true;
}

// Every picture of a portrait and a large screen file, each a cache miss.
void BM_ColdImageLoads(benchmark::State& state) {
  if (!StartKit(state)) return;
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

// Pictures of the kit whose sizes lie in [lo, hi] bytes, in id order.
std::vector<int> KitPictures(DWORD lo, DWORD hi) {
  std::vector<int> ids;
  for (int id = 0; id <= CGraphicManager::kMaxId; ++id) {
    SIZE s{};
    GetImageSize(&s, id);
    const DWORD n = static_cast<DWORD>(s.cx) * static_cast<DWORD>(s.cy);
    if (n >= lo && n <= hi) ids.push_back(id);
  }
  return ids;
}

// One picture loaded into an empty cache: no eviction.
void BM_ImageLoadUncached(benchmark::State& state) {
  if (!StartKit(state)) return;
  const std::vector<int> ids = KitPictures(static_cast<DWORD>(state.range(0)), static_cast<DWORD>(state.range(1)));
  std::size_t next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FlushImageCache();
    const int id = ids[next++ % ids.size()];
    state.ResumeTiming();
    benchmark::DoNotOptimize(CacheImage(id));
  }
  state.counters["pictures"] = static_cast<double>(ids.size());
  TermGraphicManager();
  SetGameFileResolver(nullptr);
}

// The same pictures fetched round and round through a full cache: every
// load evicts the least recently used and closes the arena up again.
void BM_ImageLoadEvicting(benchmark::State& state) {
  if (!StartKit(state)) return;
  const std::vector<int> ids = KitPictures(static_cast<DWORD>(state.range(0)), static_cast<DWORD>(state.range(1)));
  DWORD total = 0;
  for (int id : ids) {
    SIZE s{};
    GetImageSize(&s, id);
    total += static_cast<DWORD>(s.cx * s.cy);
  }
  // Fetched in a round, more pictures than the cache holds miss every time.
  if (total <= GetGraphicManager().GetCapacity() + (1u << 20)) {
    state.SkipWithError("the pictures fit in the cache");
    return;
  }
  state.counters["avg_bytes"] = static_cast<double>(total) / static_cast<double>(ids.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) CacheImage(ids[next++ % ids.size()]);  // full and evicting
  for (auto _ : state) benchmark::DoNotOptimize(CacheImage(ids[next++ % ids.size()]));

  state.counters["pictures"] = static_cast<double>(ids.size());
  TermGraphicManager();
  SetGameFileResolver(nullptr);
}

BENCHMARK(BM_ImageLoadUncached)->Name("ImageCache/LoadUncached/Mixed")->Args({1, 1 << 20});
BENCHMARK(BM_ImageLoadEvicting)->Name("ImageCache/LoadEvicting/Mixed")->Args({1, 1 << 20});
BENCHMARK(BM_ImageLoadUncached)->Name("ImageCache/LoadUncached/Small")->Args({1, 16384});
BENCHMARK(BM_ImageLoadEvicting)->Name("ImageCache/LoadEvicting/Small")->Args({1, 16384});
BENCHMARK(BM_ImageLoadUncached)->Name("ImageCache/LoadUncached/Large")->Args({65536, 1 << 20});
BENCHMARK(BM_ImageLoadEvicting)->Name("ImageCache/LoadEvicting/Large")->Args({65536, 1 << 20});
const tavo::bench::Ratio kEvictMixed("ImageCache evicting over uncached (mixed)", "ImageCache/LoadEvicting/Mixed/1/1048576",
                                     "ImageCache/LoadUncached/Mixed/1/1048576");
const tavo::bench::Ratio kEvictLarge("ImageCache evicting over uncached (large)", "ImageCache/LoadEvicting/Large/65536/1048576",
                                     "ImageCache/LoadUncached/Large/65536/1048576");
const tavo::bench::Ratio kEvictSmall("ImageCache evicting over uncached (small)", "ImageCache/LoadEvicting/Small/1/16384",
                                     "ImageCache/LoadUncached/Small/1/16384");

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
