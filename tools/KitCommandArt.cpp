#include "tools/KitCommandArt.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tools/KitArt.h"
#include "tools/KitCanvas.h"

namespace tavo::tool {

namespace kit_command_art {
namespace {

using namespace canvas;
// A tint of the palette's ramp: hue step 0-22, lightness 0-9.
constexpr BYTE Tint(int hue, int light) { return static_cast<BYTE>(16 + (hue % 23) * 10 + light); }

constexpr int kHeikaImage = 3362;
constexpr int kHeikaW = 72, kHeikaH = 24, kHeikaRows = 8;

// A dialog frame: a dark lacquer body in a gold rim. Its top 24 rows are the
// title bar's resting look: the dialog paints its bright bar over them only
// while it is the active window, so under a chooser they show as they are.
constexpr int kFrameTitleH = 24;
GraphicFilePicture Frame(int w, int h) {
  Canvas c(w, h, kBrown);
  art::Canvas band{c.pic.pixels.data(), w, kFrameTitleH, w};
  art::DrawRestingTitleBand(band, static_cast<std::uint32_t>(w * 31 + h));
  c.Frame(0, 0, w, h, kGold);
  c.Frame(3, 3, w - 6, h - 6, kGold);
  c.Fill(4, kFrameTitleH, w - 8, 1, kGold);
  for (int y = 40; y < h - 4; y += 8)
    for (int x = 6 + (y / 8 % 2) * 4; x < w - 6; x += 8) c.Set(x, y, kDarkGrey);
  return c.pic;
}

// The army dialogs' words on their frames: column headings over the unit
// rows, the names of the destination's figures, where the food comes from.
using FrameWord = FrameCaption;
// The dialogs' client area starts 16 pixels right of and 36 below the
// frame picture's corner: a control at (x, y) stands at (x + 16, y + 36).
constexpr FrameWord kMainArmyWords[] = {
    {216, 130, "武將"}, {292, 130, "武力"}, {332, 130, "智力"}, {372, 130, "訓練"}, {420, 130, "兵士"},
    {492, 130, "兵種"}, {32, 276, "兵糧"},  {32, 344, "都市"},  {32, 368, "君主"},  {32, 392, "武將"},
    {32, 416, "兵士"},  {32, 440, "防禦"}};
constexpr FrameWord kAlliedArmyWords[] = {
    {192, 130, "武將"}, {268, 130, "武力"}, {308, 130, "智力"}, {348, 130, "訓練"}, {396, 130, "兵士"},
    {468, 130, "兵種"}, {32, 196, "兵糧"},  {32, 280, "都市"},  {32, 304, "君主"},  {32, 328, "武將"},
    {32, 352, "兵士"},  {32, 376, "防禦"}};

template <std::size_t N>
void DrawFrameWords(Canvas& c, const FrameWord (&words)[N]) {
  DrawFrameCaptions(c.pic, words, N);
}

// Every city command shows its cost over the officer's action points at
// (260, 44) of its client area, the personal, service and interaction
// dialogs (frames 40 and up) at (108, 20): the frame names the figure to its
// left, a blank's width before it, so that a full "140/200" does not run
// into the word.
constexpr FrameWord kCostWord[] = {{220, 80, "行動力"}};
constexpr FrameWord kReportCostWord[] = {{68, 56, "行動力"}};
// The names of the other bare figures, each left of its static (frame
// point = client point + (16, 36)).
struct CommandFrameWords {
  int frame;
  FrameWord words[7];
};
constexpr CommandFrameWords kCommandWords[] = {
    // The domestic works: the city value they raise (client (88, 200)) and
    // the gold they spend against the city's (client (88, 224)).
    {13, {{68, 236, "開發"}, {84, 260, "金"}}},
    {24, {{68, 236, "商業"}, {84, 260, "金"}}},
    {1, {{68, 236, "治安"}, {84, 260, "金"}}},
    {10, {{68, 236, "防禦"}, {84, 260, "金"}}},
    {7, {{68, 236, "技術"}, {84, 260, "金"}}},
    // The levy: the executor's charisma, the recruits, the city's gold,
    // food and people after it, the reserve and its training.
    {2,
     {{188, 132, "魅力"},
      {308, 132, "徵兵"},
      {96, 160, "金"},
      {188, 160, "軍糧"},
      {308, 160, "人口"},
      {292, 196, "儲備軍"},
      {428, 196, "訓練"}}},
    // The stratagems: the target's figure (client (208, 84) or (176, 84))
    // and the participant's intelligence (client (208, 116)).
    {21, {{188, 120, "忠誠"}, {188, 152, "智力"}}},
    {18, {{188, 120, "智力"}, {188, 152, "智力"}}},
    {20, {{160, 120, "治安"}, {188, 152, "智力"}}},
    {8, {{160, 120, "防禦"}, {188, 152, "智力"}}},
    // Espionage: the participant's 諜報; the court: politics, the gold
    // before and after, the force's standing at court.
    {3, {{232, 152, "諜報"}}},
    {4, {{188, 120, "政治"}, {84, 180, "金"}, {284, 180, "貢獻"}}},
    // The trades: the officer's 商才 and the gold before and after.
    // The market's food on the slider and the month's rate beside the gold.
    {0, {{228, 120, "商才"}, {84, 180, "金"}, {64, 152, "軍糧"}, {268, 180, "行情"}}},
    {15, {{228, 120, "商才"}, {84, 180, "金"}, {64, 152, "軍糧"}, {268, 180, "行情"}}},
    // Search and recruit: the searcher's charisma; the target's loyalty and
    // the recruiter's charisma.
    {27, {{188, 120, "魅力"}}},
    {29, {{188, 120, "忠誠"}, {188, 152, "魅力"}}},
    // Donation and withdrawal: the amount on the slider, the officer's purse
    // and the city's gold, each before and after.
    {49, {{60, 96, "金額"}, {44, 124, "所持金"}, {76, 148, "金"}}},
    {44, {{60, 96, "金額"}, {44, 124, "所持金"}, {76, 148, "金"}}},
    // Training: the heads of the officer's abilities and experience and of
    // the teacher's abilities.
    {54, {{120, 124, "能力"}, {160, 124, "經驗"}, {368, 124, "能力"}}},
    // Buying a treasure: his abilities with it and his purse; selling one:
    // the price, his purse and his abilities without it.
    {47, {{466, 108, "武力"}, {466, 132, "智力"}, {466, 156, "政治"}, {466, 180, "魅力"}, {456, 240, "所持金"}}},
    {56,
     {{156, 156, "賣價"},
      {252, 96, "所持金"},
      {320, 140, "武力"},
      {320, 164, "智力"},
      {320, 188, "政治"},
      {320, 212, "魅力"}}},
    // The gift: its gold over the giver's purse.
    {57, {{52, 124, "所持金"}}},
};

// The troop kinds' signs, drawn in a 20 x 16 box at (x, y).
void DrawHeikaSign(Canvas& c, int kind, int x, int y, BYTE ink) {
  switch (kind) {
    case 0:  // foot soldiers: a spear
      c.Line(x + 4, y + 15, x + 16, y + 1, ink);
      c.Fill(x + 14, y + 1, 3, 3, ink);
      break;
    case 1:  // rattan shields
      c.Disc(x + 10, y + 8, 7, ink);
      c.Disc(x + 10, y + 8, 4, kPaper);
      break;
    case 2:  // horsemen
      c.Fill(x + 3, y + 6, 12, 5, ink);
      c.Fill(x + 14, y + 2, 4, 6, ink);
      for (int leg : {4, 7, 11, 13}) c.Fill(x + leg, y + 11, 1, 5, ink);
      break;
    case 3:  // armoured horsemen
      c.Fill(x + 3, y + 6, 12, 5, ink);
      c.Fill(x + 14, y + 2, 4, 6, ink);
      for (int leg : {4, 7, 11, 13}) c.Fill(x + leg, y + 11, 1, 5, ink);
      c.Fill(x + 5, y + 3, 8, 2, ink);
      break;
    case 4:  // crossbows
      c.Line(x + 2, y + 3, x + 18, y + 3, ink);
      c.Line(x + 2, y + 3, x + 10, y + 13, ink);
      c.Line(x + 18, y + 3, x + 10, y + 13, ink);
      c.Line(x + 10, y + 1, x + 10, y + 15, ink);
      break;
    case 5:  // siege towers
      c.Frame(x + 5, y + 1, 10, 15, ink);
      for (int j = 4; j < 15; j += 4) c.Fill(x + 5, y + j, 10, 1, ink);
      break;
    case 6:  // catapults
      c.Fill(x + 2, y + 12, 16, 3, ink);
      c.Line(x + 6, y + 12, x + 16, y + 2, ink);
      c.Disc(x + 16, y + 3, 2, ink);
      break;
    default:  // elephants
      c.Fill(x + 2, y + 4, 14, 8, ink);
      c.Line(x + 16, y + 6, x + 18, y + 15, ink);
      for (int leg : {3, 7, 11, 14}) c.Fill(x + leg, y + 12, 2, 4, ink);
      break;
  }
}

// The troop-kind button: row k holds kind k in the four button states, its
// sign and its name.
GraphicFilePicture HeikaButton() {
  static const char* const kNames[8] = {"步兵", "藤甲兵", "騎兵", "鐵騎兵", "弩兵", "井闌", "霹靂車", "象兵"};
  Canvas c(kHeikaW * 4, kHeikaH * kHeikaRows, kClear);
  art::Canvas text{c.pic.pixels.data(), c.pic.width, c.pic.height, c.pic.width};
  for (int kind = 0; kind < kHeikaRows; ++kind)
    for (int state = 0; state < 4; ++state) {
      const int x = state * kHeikaW, y = kind * kHeikaH;
      const bool pressed = state == 1, focused = state == 2, disabled = state == 3;
      // A kind the officer cannot change still reads as his kind: its own
      // colour, darker, with light words.
      const BYTE body = Tint(kind * 3, disabled ? 3 : 6);
      c.Fill(x, y, kHeikaW, kHeikaH, body);
      c.Frame(x, y, kHeikaW, kHeikaH, pressed ? kBrown : focused ? kPaper : kGold);
      c.Frame(x + 1, y + 1, kHeikaW - 2, kHeikaH - 2, kBrown);
      const int shift = pressed ? 1 : 0;
      const BYTE ink = disabled ? kPaper : kInk;
      DrawHeikaSign(c, kind, x + 5 + shift, y + 4 + shift, ink);
      const int room = kHeikaW - 28;
      const int tw = art::TextWidth(kNames[kind], 12);
      art::DrawText(text, x + 27 + (room - tw) / 2 + shift, y + (kHeikaH - 12) / 2 + shift, kNames[kind], 12, ink);
    }
  return c.pic;
}

// An army's banner: attackers in warm, defenders in cool tones; the
// pennants count the kind within its side.
GraphicFilePicture Banner(int hue, int pennants) {
  Canvas c(144, 16, kClear);
  c.Fill(0, 1, 144, 14, Tint(hue, 3));
  c.Frame(0, 1, 144, 14, kGold);
  for (int i = 0; i < pennants; ++i) {
    const int x = 8 + i * 14;
    c.Fill(x, 3, 1, 11, kInk);
    for (int j = 0; j < 6; ++j) c.Fill(x + 1, 3 + j, 8 - j, 1, kPaper);
  }
  for (int x = 60; x < 136; x += 6) c.Fill(x, 7, 3, 2, Tint(hue, 8));
  return c.pic;
}

GraphicFilePicture Badge(int size, BYTE fill, int sign) {
  Canvas c(size, size, kClear);
  const int r = size / 2 - 1, m = size / 2;
  c.Disc(m, m, r, kGold);
  c.Disc(m, m, r - 2, fill);
  const int a = size / 4;
  switch (sign) {
    case 0:  // a tick: the command follows the city's course
      c.Line(m - a, m, m - 1, m + a - 1, kPaper);
      c.Line(m - 1, m + a - 1, m + a, m - a, kPaper);
      c.Line(m - a, m + 1, m - 1, m + a, kPaper);
      break;
    case 1:  // a cross: it goes against it
      c.Line(m - a, m - a, m + a, m + a, kPaper);
      c.Line(m - a, m + a, m + a, m - a, kPaper);
      c.Line(m - a + 1, m - a, m + a + 1, m + a, kPaper);
      break;
    case 2:  // a star: the commander
      for (int k = 0; k < 5; ++k) {
        static constexpr int kDx[5] = {0, 5, 3, -3, -5}, kDy[5] = {-6, -2, 5, 5, -2};
        c.Line(m, m, m + kDx[k], m + kDy[k], kPaper);
      }
      break;
    default:  // a scroll: the advisor
      c.Fill(m - a, m - a / 2, 2 * a, a, kPaper);
      c.Fill(m - a - 1, m - a / 2 - 1, 2, a + 2, kBrown);
      c.Fill(m + a - 1, m - a / 2 - 1, 2, a + 2, kBrown);
      break;
  }
  return c.pic;
}

// The city command pictures: a walled city for a command, a sealed
// memorial for a proposal.
// 40 pixels high: the picture stands from (16, 40) of the dialog's area
// down to the first row of buttons at y 80, left of the names at x 92.
GraphicFilePicture CityPicture(bool proposal) {
  Canvas c(64, 40, kBrown);
  c.Frame(0, 0, 64, 40, kGold);
  c.Fill(1, 1, 62, 24, Tint(proposal ? 14 : 12, 7));
  c.Fill(1, 25, 62, 14, Tint(6, 4));
  if (!proposal) {
    c.Fill(10, 17, 44, 13, kGrey);
    for (int x = 10; x < 54; x += 6) c.Fill(x, 14, 3, 3, kGrey);
    c.Fill(28, 23, 8, 7, kInk);
    c.Fill(24, 7, 16, 8, Tint(0, 3));
    c.Fill(22, 5, 20, 3, kInk);
  } else {
    c.Fill(18, 5, 28, 30, kPaper);
    c.Frame(18, 5, 28, 30, kInk);
    for (int y = 10; y < 30; y += 5) c.Fill(23, y, 18, 1, kDarkGrey);
    c.Disc(40, 29, 4, Tint(0, 3));
  }
  return c.pic;
}

// The frames of the command dialogs: the main and allied armies (25, 26),
// the domestic works (13, 24, 1, 10, 7), the trades (0, 15), production (22),
// the levy (2), the drill (16), the stratagems (21, 20, 18, 8), espionage (3),
// the court (4); personnel: recruit (29), search (27), wander (11), summon
// (30), move (12) and transport (31).
std::optional<std::pair<int, int>> FrameSize(int id) {
  switch (id) {
    case 11:
    case 27:
    case 29:
      return std::pair{344, 324};
    case 30:
      return std::pair{424, 324};
    case 12:
      return std::pair{424, 496};
    case 31:
      return std::pair{424, 408};
    case 2:
      return std::pair{544, 536};
    case 3:
    case 8:
    case 16:
    case 18:
    case 20:
    case 21:
      return std::pair{344, 312};
    case 25:
      return std::pair{568, 560};
    case 26:
      return std::pair{544, 488};
    case 0:
    case 15:
      return std::pair{344, 324};
    // The domestic commands: wide enough that the value and gold figures
    // stand left of 執行.
    case 1:
    case 7:
    case 10:
    case 13:
    case 24:
      return std::pair{376, 324};
    case 22:
      return std::pair{360, 392};
    // The court's gift: wide enough for the contribution at the right.
    case 4:
      return std::pair{368, 312};
    // The personal commands: buying and selling a treasure, training,
    // seeking, recommending, donating and withdrawing.
    // Buying: tall enough that the kind's special line stands above 執行.
    case 47:
      return std::pair{600, 472};
    case 56:
      return std::pair{440, 424};
    case 54:
      return std::pair{408, 344};
    case 44:
    case 49:
    case 52:
    case 53:
      return std::pair{296, 256};
    // Service and rebellion: entering and leaving service, rebellion
    // (one line each, above 執行 and 取消, as the interactions), independence
    // and raising an army (the follower grid), defection (the force chooser).
    case 41:
    case 42:
    case 51:
      return std::pair{296, 208};
    case 40:
    case 43:
      return std::pair{296, 288};
    case 50:
      return std::pair{296, 216};
    // The interactions: visit, patrol and letter show one line, the gift
    // a second one with the gold, and its help line, the longest of them
    // (43 bytes, 258 pixels in the line's font), wants a wider frame.
    case 45:
    case 46:
    case 55:
      return std::pair{296, 208};
    case 57:
      return std::pair{312, 232};
    default:
      return std::nullopt;
  }
}

}  // namespace
}  // namespace kit_command_art

void DrawFrameCaptions(GraphicFilePicture& pic, const FrameCaption* words, std::size_t count) {
  using namespace kit_command_art;
  art::Canvas text{pic.pixels.data(), pic.width, pic.height, pic.width};
  for (std::size_t i = 0; i < count; ++i)
    if (words[i].text) art::DrawText(text, words[i].x, words[i].y, words[i].text, 16, Tint(2, 8), kInk);
}

std::optional<PictureShape> GetCommandArtShape(int id) {
  using namespace kit_command_art;
  if (const auto frame = FrameSize(id)) return PictureShape{frame->first, frame->second, 1, false};
  switch (id) {
    case 19:
    case 28:
      return PictureShape{64, 40, 1, false};
    case kHeikaImage:
      return PictureShape{kHeikaW * 4, kHeikaH * kHeikaRows, 4, true};
    case 3234:
    case 3235:
    case 3236:
    case 3257:
    case 3258:
    case 3259:
      return PictureShape{144, 16, 1, true};
    case 3209:
    case 3210:
      return PictureShape{24, 24, 1, true};
    case 3249:
    case 3262:
      return PictureShape{20, 20, 1, true};
    default:
      return std::nullopt;
  }
}

std::optional<GraphicFilePicture> MakeCommandArt(int id, std::uint32_t) {
  using namespace kit_command_art;
  if (const auto frame = FrameSize(id)) {
    Canvas c(frame->first, frame->second, kBrown);
    c.pic = Frame(frame->first, frame->second);
    if (id == 25) DrawFrameWords(c, kMainArmyWords);
    if (id == 26) DrawFrameWords(c, kAlliedArmyWords);
    if (id < 40)
      DrawFrameWords(c, kCostWord);
    else
      DrawFrameWords(c, kReportCostWord);
    for (const CommandFrameWords& f : kCommandWords)
      if (f.frame == id) DrawFrameWords(c, f.words);
    return c.pic;
  }
  switch (id) {
    case 19:
      return CityPicture(false);
    case 28:
      return CityPicture(true);
    case kHeikaImage:
      return HeikaButton();
    case 3235:
      return Banner(0, 1);
    case 3236:
      return Banner(1, 2);
    case 3234:
      return Banner(2, 3);
    case 3259:
      return Banner(14, 1);
    case 3257:
      return Banner(15, 2);
    case 3258:
      return Banner(16, 3);
    case 3210:
      return Badge(24, Tint(8, 4), 0);
    case 3209:
      return Badge(24, Tint(0, 4), 1);
    case 3262:
      return Badge(20, Tint(0, 3), 2);
    case 3249:
      return Badge(20, Tint(14, 3), 3);
    default:
      return std::nullopt;
  }
}

}  // namespace tavo::tool
