// Composition and image-load speed: a full 1024 x 768 screen built from an
// 8-bit background and 200 keyed sprites beside a plain copy of the frame,
// cold loads of pictures through the graphics manager, and the making of a
// speech balloon.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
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
    std::memcpy(static_cast<void*>(&i), templ, sizeof i);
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

bool StartKit(benchmark::State& state) {
  if (!InitGraphicManager()) {
    state.SkipWithError("graphics manager did not start");
    return false;
  }
  return true;
}

// Every picture of a portrait and a large screen file, each a cache miss.
void BM_ColdImageLoads(benchmark::State& state) {
  const tavo::bench::FilesIn files(tavo::bench::ImageKit());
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

// Both load benchmarks time each load by itself (the same clock reads on
// both sides) and leave the preparing out: one iteration is one load.
double TimedLoad(CGraphicManager& m, int id, bool* ok) {
  const auto t0 = std::chrono::steady_clock::now();
  *ok = m.CacheImage(id);
  benchmark::ClobberMemory();
  const auto t1 = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(t1 - t0).count();
}

bool IsCached(int id) {
  const CGraphicManager& m = GetGraphicManager();
  for (int i = 0; i < m.GetCacheCount(); ++i)
    if (m.GetCacheEntry(i).id == id && m.GetCacheEntry(i).IsValid()) return true;
  return false;
}

// A picture read into a cache that has room for it: no eviction, no flush
// (the cache is emptied, untimed, whenever the next picture would not fit).
void BM_ImageLoadUncached(benchmark::State& state) {
  const tavo::bench::FilesIn files(tavo::bench::ImageKit());
  if (!StartKit(state)) return;
  const std::vector<int> ids = KitPictures(static_cast<DWORD>(state.range(0)), static_cast<DWORD>(state.range(1)));
  CGraphicManager& m = GetGraphicManager();
  std::size_t next = 0;
  FlushImageCache();
  for (auto _ : state) {
    const int id = ids[next++ % ids.size()];
    SIZE s{};
    GetImageSize(&s, id);
    const DWORD size = static_cast<DWORD>(s.cx) * static_cast<DWORD>(s.cy);
    if (IsCached(id) || m.GetCacheCount() >= CGraphicManager::kFlushEntries ||
        m.GetFreeBytes() < size + CGraphicManager::kMinFreeBytes)
      FlushImageCache();
    const int before = m.GetCacheCount();
    bool ok = false;
    state.SetIterationTime(TimedLoad(m, id, &ok));
    if (!ok || m.GetCacheCount() != before + 1) {
      state.SkipWithError("a load without eviction evicted or failed");
      break;
    }
  }
  state.counters["pictures"] = static_cast<double>(ids.size());
  TermGraphicManager();
}

// The same pictures fetched round and round through a full cache: every
// counted load misses and makes room by eviction (or the flush the cache
// falls back to); loads that find room without evicting are made but not
// counted. The pictures that evict are mostly the large ones, so each is
// also read into a second cache that has room for it: LoadEvicting times
// the evicting loads, LoadAlone the same pictures read without eviction
// (the same round, so the same pictures), and the counter paired_ratio is
// the median over the pictures of the one over the other.
void RunRound(benchmark::State& state, bool timeAlone) {
  const tavo::bench::FilesIn files(tavo::bench::ImageKit());
  if (!StartKit(state)) return;
  const std::vector<int> ids = KitPictures(static_cast<DWORD>(state.range(0)), static_cast<DWORD>(state.range(1)));
  CGraphicManager& m = GetGraphicManager();
  CGraphicManager alone;
  if (!alone.Init()) {
    state.SkipWithError("no second cache");
    return;
  }
  DWORD total = 0;
  for (int id : ids) {
    SIZE s{};
    GetImageSize(&s, id);
    total += static_cast<DWORD>(s.cx * s.cy);
  }
  // Fetched in a round, more pictures than the cache holds miss every time.
  if (total <= m.GetCapacity() + (1u << 20)) {
    state.SkipWithError("the pictures fit in the cache");
    return;
  }
  state.counters["avg_bytes"] = static_cast<double>(total) / static_cast<double>(ids.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) CacheImage(ids[next++ % ids.size()]);  // full and evicting
  std::int64_t skipped = 0;
  std::vector<double> pairs;
  for (auto _ : state) {
    for (;;) {
      const int id = ids[next++ % ids.size()];
      if (IsCached(id)) continue;
      const int before = m.GetCacheCount();
      bool ok = false;
      const double evicting = TimedLoad(m, id, &ok);
      if (!ok) {
        state.SkipWithError("a load failed");
        break;
      }
      if (m.GetCacheCount() > before) {  // room without evicting
        ++skipped;
        continue;
      }
      // Read on from where the last one ended, as the uncached loads do,
      // so neither side writes into memory it has just touched.
      SIZE s{};
      GetImageSize(&s, id);
      const DWORD size = static_cast<DWORD>(s.cx) * static_cast<DWORD>(s.cy);
      if (alone.GetCacheCount() >= CGraphicManager::kFlushEntries ||
          alone.GetFreeBytes() < size + CGraphicManager::kMinFreeBytes)
        alone.FlushCache();
      const int held = alone.GetCacheCount();
      const double single = TimedLoad(alone, id, &ok);
      if (!ok || alone.GetCacheCount() != held + 1) {
        state.SkipWithError("the second cache evicted or failed");
        break;
      }
      state.SetIterationTime(timeAlone ? single : evicting);
      if (single > 0) pairs.push_back(evicting / single);
      break;
    }
  }
  if (!pairs.empty()) {
    std::nth_element(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(pairs.size() / 2), pairs.end());
    state.counters["paired_ratio"] = pairs[pairs.size() / 2];
  }
  state.counters["pictures"] = static_cast<double>(ids.size());
  state.counters["not_evicting"] = benchmark::Counter(static_cast<double>(skipped), benchmark::Counter::kAvgIterations);
  alone.Term();
  TermGraphicManager();
}
void BM_ImageLoadEvicting(benchmark::State& state) { RunRound(state, false); }
void BM_ImageLoadAlone(benchmark::State& state) { RunRound(state, true); }

// Every picture of the kit (mostly small), the small ones (which fill the
// 460 entries long before the bytes run out, so the cache makes room by
// flushing) and the large ones. The rounds run fixed counts so that both
// sides time the same pictures.
#define TAVO_IMAGE_ROUND(Kind, Lo, Hi, Count)                                                                      \
  BENCHMARK(BM_ImageLoadUncached)->Name("ImageCache/LoadUncached/" Kind)->Args({Lo, Hi})->UseManualTime();         \
  BENCHMARK(BM_ImageLoadEvicting)->Name("ImageCache/LoadEvicting/" Kind)->Args({Lo, Hi})->UseManualTime()->Iterations(Count); \
  BENCHMARK(BM_ImageLoadAlone)->Name("ImageCache/LoadAlone/" Kind)->Args({Lo, Hi})->UseManualTime()->Iterations(Count)
TAVO_IMAGE_ROUND("Mixed", 1, 1 << 20, 400);
TAVO_IMAGE_ROUND("Small", 1, 16384, 400);
TAVO_IMAGE_ROUND("Large", 65536, 1 << 20, 2000);
#undef TAVO_IMAGE_ROUND
const tavo::bench::Ratio kEvictMixed("ImageCache evicting over alone (mixed)",
                                     "ImageCache/LoadEvicting/Mixed/1/1048576/iterations:400/manual_time",
                                     "ImageCache/LoadAlone/Mixed/1/1048576/iterations:400/manual_time");
const tavo::bench::Ratio kEvictSmall("ImageCache evicting over alone (small)",
                                     "ImageCache/LoadEvicting/Small/1/16384/iterations:400/manual_time",
                                     "ImageCache/LoadAlone/Small/1/16384/iterations:400/manual_time");
const tavo::bench::Ratio kEvictLarge("ImageCache evicting over alone (large)",
                                     "ImageCache/LoadEvicting/Large/65536/1048576/iterations:2000/manual_time",
                                     "ImageCache/LoadAlone/Large/65536/1048576/iterations:2000/manual_time");
const tavo::bench::Ratio kEvictLargeUncached("ImageCache evicting over uncached (large)",
                                             "ImageCache/LoadEvicting/Large/65536/1048576/iterations:2000/manual_time",
                                             "ImageCache/LoadUncached/Large/65536/1048576/manual_time");

// A three-line rounded balloon with a pointer, laid out and drawn anew.
void BM_MessageBalloon(benchmark::State& state) {
  PALETTEENTRY entries[256];
  for (int i = 0; i < 256; ++i) entries[i] = {BYTE(i), BYTE(255 - i), BYTE(i * 3), 0};
  CGamePalette palette;
  palette.CreateFromEntries(entries, 256);
  CMessageDIB balloon;
  const char* text =
      "主公，敵軍已至城下。"
      "\n"
      "請速作決斷。"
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
