/*
 * Draws two dialog sheets and two title words, chosen by id. FrameSize and TitleWords decide which
 * ids belong here, and both the drawing entry and the shape query ask them in the same order, so
 * the reported size matches the pixels made. Only the sheets use the seed, for their grain and
 * title band.
 */
#include "tools/KitMissionArt.h"

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_mission_art {
namespace {

constexpr int kMissionFrame = 68, kChronologyFrame = 69;
constexpr int kMissionTitle = 111, kChronologyTitle = 112;
constexpr int kTitleW = 192, kTitleH = 24;

struct Size {
  int w, h;
};
// Frame gives every id other than kMissionFrame the chronology panels, so a new sheet added here
// needs its own branch there too.
std::optional<Size> FrameSize(int id) {
  if (id == kMissionFrame) return Size{336, 388};
  if (id == kChronologyFrame) return Size{752, 540};
  return std::nullopt;
}
const char* TitleWords(int id) {
  if (id == kMissionTitle) return "任務";
  if (id == kChronologyTitle) return "年表";
  return nullptr;
}

// A paper sheet in a lacquer rim: a darker band for the title, ruled
// panels where the texts and columns stand.
GraphicFilePicture Frame(int id, Size s, std::uint32_t seed) {
  GraphicFilePicture pic{s.w, s.h, {}};
  pic.pixels.assign(static_cast<std::size_t>(s.w) * s.h, art::Shade(art::kPaper, 8));
  art::Canvas c{pic.pixels.data(), s.w, s.h, s.w};
  auto fill = [&](int x, int y, int w, int h, std::uint8_t colour) {
    // The rectangle is clipped to the sheet on all four sides, because the pixels are written by
    // raw index with no other check.
    for (int yy = std::max(0, y); yy < std::min(s.h, y + h); ++yy)
      for (int xx = std::max(0, x); xx < std::min(s.w, x + w); ++xx) c.pixels[yy * s.w + xx] = colour;
  };
  auto frame = [&](int x, int y, int w, int h, std::uint8_t colour) {
    fill(x, y, w, 1, colour), fill(x, y + h - 1, w, 1, colour);
    fill(x, y, 1, h, colour), fill(x + w - 1, y, 1, h, colour);
  };
  // A faint grain so the sheet does not look flat.
  for (int y = 36; y < s.h - 4; ++y)
    for (int x = 4; x < s.w - 4; ++x)
      if (art::Noise(seed ^ static_cast<std::uint32_t>(id), x, y, 8) > 200) c.pixels[y * s.w + x] = art::Shade(art::kPaper, 7);
  fill(0, 0, s.w, 36, art::Shade(art::kLacquer, 2));
  // The band takes the first 24 of the 36 lacquer rows and goes on before the gold rims, which it
  // would otherwise paint over at the top edge.
  art::Canvas band = c.Sub(0, 0, s.w, 24);
  art::DrawRestingTitleBand(band, seed ^ static_cast<std::uint32_t>(id));
  frame(0, 0, s.w, s.h, art::Shade(art::kGold, 6));
  frame(3, 3, s.w - 6, s.h - 6, art::Shade(art::kGold, 4));
  fill(4, 35, s.w - 8, 1, art::Shade(art::kGold, 6));
  const std::uint8_t rule = art::Shade(art::kWood, 5);
  // The controls stand below the title band, inside the rim.
  const int ox = 16, oy = 36;
  if (id == kMissionFrame) {
    // Name, description, due date and progress panels.
    frame(ox + 52, oy + 16, 136, 24, rule);
    // With ox at 16 the wide panels run from x 24 to 319, inside the sheet's 336.
    frame(ox + 8, oy + 56, 296, 88, rule);
    frame(ox + 220, oy + 160, 80, 24, rule);
    frame(ox + 8, oy + 200, 296, 88, rule);
  } else {
    // The dates, his chronicle and the realm's, side by side.
    frame(ox + 96, oy + 4, 72, 24, art::Shade(art::kGold, 6));
    frame(ox + 8, oy + 32, 80, 408, rule);
    frame(ox + 96, oy + 32, 296, 408, rule);
    frame(ox + 400, oy + 32, 296, 408, rule);
  }
  return pic;
}

GraphicFilePicture Title(const char* words) {
  GraphicFilePicture pic{kTitleW, kTitleH, {}};
  pic.pixels.assign(static_cast<std::size_t>(kTitleW) * kTitleH, art::kClear);
  art::Canvas c{pic.pixels.data(), kTitleW, kTitleH, kTitleW};
  const int w = art::TextWidth(words, 20);
  // The size must be the 20 that TextWidth measured with, or the words sit off centre; a width of
  // 40 starts them at x 76.
  art::DrawText(c, (kTitleW - w) / 2, 2, words, 20, art::Shade(art::kGold, 8), art::Shade(art::kLacquer, 1));
  return pic;
}

}  // namespace
}  // namespace kit_mission_art

std::optional<GraphicFilePicture> MakeMissionArt(int id, std::uint32_t seed) {
  using namespace kit_mission_art;
  if (auto s = FrameSize(id)) return Frame(id, *s, seed);
  if (const char* words = TitleWords(id)) return Title(words);
  return std::nullopt;
}

std::optional<PictureShape> GetMissionArtShape(int id) {
  using namespace kit_mission_art;
  if (auto s = FrameSize(id)) return PictureShape{s->w, s->h, 1, false};
  if (TitleWords(id)) return PictureShape{kTitleW, kTitleH, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool
