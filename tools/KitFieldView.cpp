// The field battle's backgrounds: one picture per battlefield of the sample
// world ("G_YMap%d%d.gd"), painted from the same terrain the field-map file
// is made of, cell by cell through the field view's projection, so that a
// unit drawn on a cell stands on that cell's ground.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/GameFile.h"
#include "tools/DataKit.h"
#include "tools/KitWorld.h"
#include "war/WarMapPos.h"

namespace tavo::tool {
namespace {

constexpr int kWidth = 1940, kHeight = 768;
constexpr int kFields = 20;

// Ground colours by terrain (0 高山 … 10 城內).
constexpr std::uint8_t kGround[kFieldTerrainCount][3] = {
    {112, 100, 92}, {128, 116, 80}, {56, 96, 160}, {32, 64, 136}, {176, 152, 104}, {112, 152, 72},
    {88, 136, 64},  {80, 104, 80},  {40, 96, 48},  {96, 136, 168}, {152, 136, 120}};

std::uint16_t Rgb555(int r, int g, int b) {
  auto c = [](int v) { return static_cast<std::uint16_t>((v < 0 ? 0 : v > 255 ? 255 : v) >> 3); };
  return static_cast<std::uint16_t>(c(r) << 10 | c(g) << 5 | c(b));
}

// A small, repeatable grain so the ground is not flat.
int Grain(std::uint32_t seed, int x, int y) {
  std::uint32_t h = seed ^ (static_cast<std::uint32_t>(x) * 73856093u) ^ (static_cast<std::uint32_t>(y) * 19349663u);
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return static_cast<int>(h % 17) - 8;
}

CWarMapPos CellAt(int x, int y) {
  // The projection's inverse holds for points below its vanishing line;
  // the whole picture lies below it.
  CWarMapPos c = CWarMapPos::FromScreen(POINT{x, y});
  return c.IsValid() ? c : CWarMapPos();
}

std::vector<std::uint8_t> PaintField(std::uint32_t seed, int field) {
  const int stride = (kWidth * 2 + 3) & ~3;
  const std::uint32_t bits = static_cast<std::uint32_t>(stride) * kHeight;
  std::vector<std::uint8_t> out(54 + bits, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  out[0] = 'B', out[1] = 'M';
  put32(2, static_cast<std::uint32_t>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, kWidth);
  put32(22, kHeight);
  out[26] = 1;
  out[28] = 16;
  put32(34, bits);
  // One row of cells at a time, looked up once per pixel.
  std::vector<CWarMapPos> row(kWidth + 1), below(kWidth + 1);
  auto fill = [&](std::vector<CWarMapPos>& r, int y) {
    for (int x = 0; x <= kWidth; ++x) r[static_cast<std::size_t>(x)] = CellAt(x, y);
  };
  fill(row, 0);
  for (int y = 0; y < kHeight; ++y) {
    fill(below, y + 1);
    std::uint8_t* line = out.data() + 54 + static_cast<std::size_t>(kHeight - 1 - y) * stride;
    for (int x = 0; x < kWidth; ++x) {
      const CWarMapPos c = row[static_cast<std::size_t>(x)];
      int r = 44, g = 40, b = 32;  // beyond the field: dark earth
      if (c.IsValid()) {
        const int t = GetKitFieldTerrain(seed, field, c.x, c.y);
        const auto& k = kGround[t >= 0 && t < kFieldTerrainCount ? t : kFieldPlain];
        const int n = Grain(seed + static_cast<std::uint32_t>(field), x, y);
        r = k[0] + n, g = k[1] + n, b = k[2] + n;
        // A faint line where one cell meets the next.
        if (!(row[static_cast<std::size_t>(x) + 1] == c) || !(below[static_cast<std::size_t>(x)] == c))
          r = r * 3 / 4, g = g * 3 / 4, b = b * 3 / 4;
      }
      const std::uint16_t v = Rgb555(r, g, b);
      line[2 * x] = static_cast<std::uint8_t>(v & 0xFF);
      line[2 * x + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    row.swap(below);
  }
  return out;
}

std::string WriteFieldBackgrounds(const std::filesystem::path& dir, std::uint32_t seed) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (int field = 0; field < kFields; ++field) {
    char name[32];
    std::snprintf(name, sizeof name, "G_YMap%d%d.gd", field / 10, field % 10);
    const std::string path = (std::filesystem::absolute(dir, ec) / name).string();
    const std::vector<std::uint8_t> bytes = PaintField(seed, field);
    CGameFile f;
    if (!f.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate)) return path + ": cannot be written";
    const bool wrote = f.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    if (!f.Close() || !wrote) return path + ": cannot be written";
  }
  return {};
}

TAVO_DATAKIT_PART("field backgrounds", WriteFieldBackgrounds);

}  // namespace
}  // namespace tavo::tool
