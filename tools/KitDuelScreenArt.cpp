// The duel screen's own pictures: the intro panels that frame it, the two
// sides' pennants, the stage with its header bar and ground, the life bars
// and the duel-skill mark, the portrait frame, the tournament's arena with
// its decorations, and the bracket board with its lines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_duel_screen_art {
namespace {

struct Piece {
  int first, last, width, height;
  bool sprite;
};
constexpr Piece kPieces[] = {
    {245, 245, 88, 104, true},     // portrait frame
    {7716, 7716, 124, 321, true},  // intro: left pillar
    {7717, 7717, 144, 235, true},  // intro: top-right corner
    {7718, 7718, 256, 312, true},  // intro: bottom-left corner
    {7719, 7719, 256, 233, true},  // intro: bottom-right corner
    {7720, 7720, 92, 300, true},   // intro: right pillar
    {7721, 7721, 200, 48, true},   // A's pennant
    {7722, 7722, 300, 48, true},   // B's pennant
    {7723, 7723, 200, 48, true},   // the arena's pennant of A
    {7724, 7724, 300, 48, true},   // ... of B
    {7725, 7725, 512, 96, true},   // the arena's front rim
    {7726, 7726, 1024, 768, false},  // the arena
    {7727, 7727, 496, 120, true},  // spectators
    {7728, 7728, 320, 48, true},   // railing
    {7729, 7729, 24, 24, true},    // duel-skill mark
    {7730, 7732, 344, 8, false},   // life bars: healthy, ill, in danger
    {7733, 7733, 776, 330, true},  // stage
    {8511, 8511, 640, 448, false},  // bracket board
    {8512, 8513, 204, 30, true},   // first bout: upper, lower won
    {8514, 8515, 104, 54, true},   // semi-final: upper, lower won
    {8516, 8517, 64, 102, true},   // final: upper, lower won
    {8518, 8518, 104, 104, true},  // the champion's seal
};

const Piece* FindPiece(int id) {
  for (const Piece& p : kPieces)
    if (id >= p.first && id <= p.last) return &p;
  return nullptr;
}

}  // namespace
}  // namespace kit_duel_screen_art

std::optional<PictureShape> GetDuelScreenArtShape(int id) {
  using namespace kit_duel_screen_art;
  const Piece* p = FindPiece(id);
  if (!p) return std::nullopt;
  return PictureShape{p->width, p->height, 1, p->sprite};
}

namespace kit_duel_screen_art {
namespace {

void CentredText(Canvas& c, int y, const char* text, int size, std::uint8_t colour, std::uint8_t outline) {
  DrawText(c, (c.width - TextWidth(text, size)) / 2, y, text, size, colour, outline);
}

// A lacquered board with a gold edge and a cloud scroll in its corner.
void Board(Canvas& c, std::uint32_t seed, int ramp) {
  Texture(c, 0, 0, c.width, c.height, ramp, 1, 3, seed, 16, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kGold, 3, false);
  Bevel(c, 6, 6, c.width - 12, c.height - 12, kGold, 1, true);
}

void Cloud(Canvas& c, int cx, int cy, int r, std::uint8_t colour) {
  for (int k = 0; k < 3; ++k) {
    const int x = cx + (k - 1) * r, y = cy - (k == 1 ? r / 2 : 0);
    for (int a = 0; a < 48; ++a) {
      const double t = a * 6.28318 / 48;
      c.Put(x + static_cast<int>(r * 0.7 * std::cos(t)), y + static_cast<int>(r * 0.7 * std::sin(t)), colour);
    }
  }
}

// An intro panel: a carved frame piece with clouds.
void IntroPanel(Canvas& c, int id, std::uint32_t seed) {
  Board(c, seed + static_cast<std::uint32_t>(id), kLacquer);
  for (int y = 30; y < c.height - 20; y += 60)
    for (int x = 28; x < c.width - 20; x += 70) Cloud(c, x, y, 14, Shade(kGold, 7));
}

// A pennant on its pole: A's flies to the right, B's to the left.
void Pennant(Canvas& c, bool left, int ramp, const char* word) {
  const int w = c.width, h = c.height;
  auto X = [&](int x) { return left ? w - 1 - x : x; };
  FillRect(c, left ? w - 6 : 0, 0, 6, h, Shade(kWood, 3));
  for (int x = 6; x < w - 4; ++x) {
    const int wave = static_cast<int>(3 * std::sin(x * 0.08));
    const int top = 6 + wave + (x * 10) / w, bottom = h - 6 + wave - (x * 10) / w;
    for (int y = top; y < bottom; ++y) c.Put(X(x), y, y - top < 3 || bottom - y <= 3 ? Shade(kGold, 7) : Shade(ramp, 4));
  }
  DrawText(c, left ? w - 46 : 22, h / 2 - 9, word, 18, Shade(kSnow, 9), Shade(ramp, 1));
}

void Stage(Canvas& c, std::uint32_t seed) {
  const int w = c.width;
  // The ground the duelists meet on, under the middle of the screen.
  const int cx = 388, cy = 238;
  for (int y = -62; y <= 62; ++y)
    for (int x = -210; x <= 210; ++x) {
      const double d = (x * x) / (210.0 * 210.0) + (y * y) / (62.0 * 62.0);
      if (d > 1.0) continue;
      const int n = Noise(seed, x + 300, y + 100, 12);
      c.Put(cx + x, cy + y, d > 0.9 ? Shade(kEarth, 2) : Shade(kSand, 3 + n / 64));
    }
  // The header bar: names, war, life bars and the round.
  Texture(c, 0, 0, w, 56, kLacquer, 1, 2, seed, 16, 0, 0, true);
  Bevel(c, 0, 0, w, 56, kGold, 2, false);
  FillRect(c, 8, 34, 344, 12, Shade(kStone, 0));   // A's life trough: 132-476 on the screen
  FillRect(c, 424, 34, 344, 12, Shade(kStone, 0)); // B's: 548-892
  Bevel(c, 6, 32, 348, 16, kGold, 1, true);
  Bevel(c, 422, 32, 348, 16, kGold, 1, true);
  FillRect(c, 360, 28, 56, 22, Shade(kStone, 1));  // the round's plate under the label
  Bevel(c, 360, 28, 56, 22, kGold, 1, true);
}

void LifeBar(Canvas& c, int ramp) {
  for (int y = 0; y < c.height; ++y) FillRect(c, 0, y, c.width, 1, Shade(ramp, y < 2 ? 8 : y < 6 ? 6 : 4));
}

void PortraitFrame(Canvas& c, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kWood, 2, 4, seed, 8, 0, 0, true);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  Bevel(c, 10, 10, 68, 84, kGold, 1, true);
  FillRect(c, 12, 12, 64, 80, kClear);  // the face shows through
}

// The mark of an officer skilled in single combat: the word 單 on a seal.
void DuelSkillMark(Canvas& c) {
  FillEllipse(c, 12, 12, 11, 11, Shade(kCrimson, 4));
  FillEllipse(c, 12, 12, 9, 9, Shade(kCrimson, 6));
  DrawText(c, 4, 4, "單", 16, Shade(kGold, 9), Shade(kStone, 0));
}

void Arena(Canvas& c, std::uint32_t seed) {
  // A courtyard of stone flags around a raised ring, walls and banners beyond.
  Texture(c, 0, 0, c.width, 200, kStone, 3, 5, seed, 24);
  for (int x = 0; x < c.width; x += 128) FillRect(c, x + 40, 40, 16, 160, Shade(kCrimson, 4));
  Texture(c, 0, 200, c.width, 568, kStone, 5, 7, seed + 1, 32);
  for (int y = 232; y < 768; y += 48) FillRect(c, 0, y, c.width, 1, Shade(kStone, 3));
  for (int y = 200; y < 768; y += 48)
    for (int x = (y / 48) % 2 * 32; x < c.width; x += 64) FillRect(c, x, y, 1, 48, Shade(kStone, 3));
  const int cx = 512, cy = 380;
  for (int y = -150; y <= 150; ++y)
    for (int x = -330; x <= 330; ++x) {
      const double d = (x * x) / (330.0 * 330.0) + (y * y) / (150.0 * 150.0);
      if (d <= 1.0) c.Put(cx + x, cy + y, d > 0.92 ? Shade(kGold, 5) : Shade(kSand, 4 + Noise(seed, x, y, 16) / 90));
    }
  CentredText(c, 8, "武術大會", 24, Shade(kGold, 9), Shade(kStone, 0));
}

void Crowd(Canvas& c, std::uint32_t seed) {
  for (int k = 0; k < 40; ++k) {
    const int x = 8 + static_cast<int>(Hash(seed, static_cast<std::uint32_t>(k)) % 480);
    const int y = 30 + static_cast<int>(Hash(seed + 7, static_cast<std::uint32_t>(k)) % 60);
    FillEllipse(c, x, y, 8, 12, Shade(kStone, 1));
    FillEllipse(c, x, y - 16, 6, 6, Shade(kStone, 1));
  }
}

// The ring's stone front edge, following the arena's ring (centre 512, 380,
// radii 330 and 150 on the screen; the rim stands at 256, 444).
void Rim(Canvas& c, std::uint32_t seed) {
  for (int x = 0; x < c.width; ++x) {
    const double dx = (x + 256 - 512) / 330.0;
    const int edge = static_cast<int>(380 + 150 * std::sqrt(std::max(0.0, 1 - dx * dx))) - 444;
    for (int y = edge; y < edge + 14; ++y) c.Put(x, y, Shade(kStone, 3 + Noise(seed, x, y, 8) / 100 + (y - edge < 3 ? 3 : 0)));
  }
}

void Railing(Canvas& c) {
  FillRect(c, 0, 8, c.width, 6, Shade(kWood, 4));
  for (int x = 4; x < c.width; x += 32) FillRect(c, x, 8, 6, 40, Shade(kWood, 3));
}

void BracketBoard(Canvas& c, std::uint32_t seed) {
  Board(c, seed, kWood);
  CentredText(c, 18, "武術大會", 24, Shade(kGold, 9), Shade(kStone, 0));
  for (int k = 0; k < 8; ++k) {
    // Each entrant's name plate, centred on (93, 68 + 48k).
    const int y = 68 + 48 * k;
    FillRect(c, 28, y - 12, 130, 24, Shade(kLacquer, 1));
    Bevel(c, 28, y - 12, 130, 24, kGold, 1, true);
  }
  // The bracket the winners' lines will follow: a light cord with a dark
  // edge, plain to see on the board, thinner than a winner's line.
  auto cord = [&](int x0, int y0, int x1, int y1) {
    Line(c, x0, y0, x1, y1, Shade(kStone, 0), 4);
    Line(c, x0, y0, x1, y1, Shade(kSand, 8), 2);
  };
  for (int j = 0; j < 4; ++j) {
    const int top = 68 + 96 * j, mid = top + 24, bottom = top + 48;
    cord(158, top, 258, top);
    cord(158, bottom, 258, bottom);
    cord(258, top, 258, bottom);
    cord(258, mid, 360, mid);
  }
  for (int j = 0; j < 2; ++j) {
    const int top = 92 + 192 * j, bottom = top + 96, mid = top + 48;
    cord(412, top, 412, bottom);
    cord(360, top, 412, top);
    cord(360, bottom, 412, bottom);
    cord(412, mid, 464, mid);
  }
  cord(496, 140, 496, 332);
  cord(464, 140, 496, 140);
  cord(464, 332, 496, 332);
  cord(496, 236, 528, 236);
}

// A winner's path: along from the winner's y, across to the middle, on.
void Path(Canvas& c, int fromY, int toY, int turnX) {
  const std::uint8_t red = Shade(kCrimson, 6), edge = Shade(kGold, 8);
  auto thick = [&](int x0, int y0, int x1, int y1) {
    Line(c, x0, y0, x1, y1, edge, 5);
    Line(c, x0, y0, x1, y1, red, 3);
  };
  thick(0, fromY, turnX, fromY);
  thick(turnX, fromY, turnX, toY);
  thick(turnX, toY, c.width - 1, toY);
}

void Seal(Canvas& c) {
  FillEllipse(c, 52, 52, 50, 50, Shade(kGold, 7));
  FillEllipse(c, 52, 52, 44, 44, Shade(kCrimson, 4));
  CentredText(c, 38, "優勝", 24, Shade(kGold, 9), Shade(kStone, 0));
}

}  // namespace
}  // namespace kit_duel_screen_art

bool DrawDuelScreenPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_duel_screen_art;
  const int id = r.id;
  if (!GetDuelScreenArtShape(id)) return false;
  const std::uint32_t seed = r.seed;
  if (id >= 7716 && id <= 7720) {
    IntroPanel(c, id, seed);
  } else if (id == 7721 || id == 7723) {
    Pennant(c, false, kCrimson, "甲");
  } else if (id == 7722 || id == 7724) {
    Pennant(c, true, kNavy, "乙");
  } else if (id == 7725) {
    Rim(c, seed);
  } else if (id == 7726) {
    Arena(c, seed);
  } else if (id == 7727) {
    Crowd(c, seed);
  } else if (id == 7728) {
    Railing(c);
  } else if (id == 7729) {
    DuelSkillMark(c);
  } else if (id >= 7730 && id <= 7732) {
    LifeBar(c, id == 7730 ? kLeaf : id == 7731 ? kGold : kCrimson);
  } else if (id == 7733) {
    Stage(c, seed);
  } else if (id == 245) {
    PortraitFrame(c, seed);
  } else if (id == 8511) {
    BracketBoard(c, seed);
  } else if (id == 8512) {
    Path(c, 3, 27, 100);
  } else if (id == 8513) {
    Path(c, 27, 3, 100);
  } else if (id == 8514) {
    Path(c, 0, 47, 52);
  } else if (id == 8515) {
    Path(c, 51, 3, 52);
  } else if (id == 8516) {
    Path(c, 0, 95, 32);
  } else if (id == 8517) {
    Path(c, 99, 3, 32);
  } else if (id == 8518) {
    Seal(c);
  }
  return true;
}

}  // namespace tavo::tool::art
