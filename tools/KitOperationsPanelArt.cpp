#include "tools/KitOperationsPanelArt.h"

#include <cstring>

#include "tools/KitArt.h"

namespace tavo::tool {

namespace kit_operations_panel_art {
namespace {

// A radio or button: its word, its size, whether the word runs down.
struct OpsWord {
  int id;
  const char* word;
  int width, height;
  bool vertical;
  int ramp;
};
constexpr OpsWord kWords[] = {
    // The attack plans.
    {1840, "正面突破", 96, 52, false, art::kCrimson},
    {1838, "迂迴‧右", 84, 52, false, art::kCrimson},
    {1834, "迂迴‧左", 84, 52, false, art::kCrimson},
    {1835, "包圍", 92, 52, false, art::kCrimson},
    // The defence plans.
    {1837, "奇襲", 92, 48, false, art::kNavy},
    {1833, "迎擊", 84, 48, false, art::kNavy},
    {1839, "守城", 92, 48, false, art::kNavy},
    // The command panel.
    {1684, "陷阱", 56, 40, false, art::kEarth},
    {1680, "計略", 56, 40, false, art::kTeal},
    {1682, "結束", 56, 40, false, art::kLacquer},
    // The information pages at 800 x 600.
    {1841, "全體", 28, 112, true, art::kTeal},
    {1836, "我軍", 28, 112, true, art::kTeal},
    {1832, "部隊", 28, 108, true, art::kTeal},
};

struct OpsBoard {
  int id, width, height;
  const char* label;  // the word a plate carries before its value
};
constexpr OpsBoard kBoards[] = {
    {1683, 344, 60, nullptr},  // the command menu
    {1863, 356, 52, nullptr},  // attack plans
    {1862, 268, 48, nullptr},  // defence plans
    {1681, 208, 112, nullptr},  // command panel: clear of the attack plans at 800 x 600
    {1927, 352, 88, nullptr},  // traps
    {1864, 28, 332, nullptr},  // information pages
    {4303, 128, 32, "地點"},
    {4304, 128, 32, "部隊"},
};

const OpsWord* FindWord(int id) {
  for (const OpsWord& w : kWords)
    if (w.id == id) return &w;
  return nullptr;
}
const OpsBoard* FindBoard(int id) {
  for (const OpsBoard& b : kBoards)
    if (b.id == id) return &b;
  return nullptr;
}

}  // namespace
}  // namespace kit_operations_panel_art

std::optional<PictureShape> GetOperationsPanelShape(int id) {
  using namespace kit_operations_panel_art;
  if (const OpsWord* w = FindWord(id)) return PictureShape{w->width * 4, w->height, 4, false};
  if (const OpsBoard* b = FindBoard(id)) return PictureShape{b->width, b->height, 1, false};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

namespace kit_operations_panel_art {
namespace {

using namespace tool::kit_operations_panel_art;

// One character after another, for the pages' upright words.
void DrawUpright(Canvas& c, int x, int y, const char* utf8, std::uint8_t colour, std::uint8_t outline) {
  for (const char* p = utf8; *p;) {
    int n = 1;
    const unsigned char lead = static_cast<unsigned char>(*p);
    if (lead >= 0xF0) n = 4;
    else if (lead >= 0xE0) n = 3;
    else if (lead >= 0xC0) n = 2;
    char one[5] = {};
    std::memcpy(one, p, static_cast<std::size_t>(n));
    DrawText(c, x, y, one, 16, colour, outline);
    y += 18;
    p += n;
  }
}

// Four looks: off, chosen, focused, disabled. A radio shows "chosen" while
// its plan is the side's; a button shows it while pressed.
void DrawWord(Canvas& c, const OpsWord& w) {
  for (int look = 0; look < 4; ++look) {
    Canvas b = c.Sub(look * w.width, 0, w.width, w.height);
    const bool chosen = look == 1, focused = look == 2, disabled = look == 3;
    FillRect(b, 0, 0, b.width, b.height, Shade(kGold, disabled ? 3 : chosen ? 9 : focused ? 8 : 5));
    FillRect(b, 2, 2, b.width - 4, b.height - 4, Shade(disabled ? kStone : w.ramp, chosen ? 6 : disabled ? 3 : 3));
    Bevel(b, 1, 1, b.width - 2, b.height - 2, kGold, 1, chosen);
    const std::uint8_t ink = disabled ? Shade(kStone, 6) : chosen ? Shade(kGold, 9) : kPaperIndex;
    const int shift = chosen ? 1 : 0;
    if (w.vertical) {
      int chars = 0;
      for (const char* p = w.word; *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80) ++chars;
      DrawUpright(b, (b.width - 16) / 2 + shift, (b.height - 18 * chars) / 2 + shift, w.word, ink, kInkIndex);
    } else {
      const int tw = TextWidth(w.word, 16);
      DrawText(b, (b.width - tw) / 2 + shift, (b.height - 16) / 2 + shift, w.word, 16, ink, kInkIndex);
    }
  }
}

void DrawBoard(Canvas& c, const OpsBoard& b, std::uint32_t seed) {
  Texture(c, 0, 0, c.width, c.height, kLacquer, 1, 3, seed ^ static_cast<std::uint32_t>(b.id), 16);
  Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
  const std::uint8_t ink = Shade(kGold, 8);
  if (b.label) DrawText(c, 8, 8, b.label, 16, ink, kInkIndex);
  switch (b.id) {
    case 1683:
      // Year and month on the first line, the battlefield under them;
      // the three buttons stand on the right.
      DrawText(c, 52, 19, "年", 16, ink, kInkIndex);
      DrawText(c, 100, 19, "月", 16, ink, kInkIndex);
      // The battlefield's name is written centred in 21-85; a small tag
      // after it says what the name is.
      FillRect(c, 88, 41, 28, 15, Shade(kLacquer, 1));
      FillRect(c, 88, 41, 28, 1, Shade(kGold, 5));
      DrawText(c, 90, 42, "戰場", 12, ink, kInkIndex);
      FillRect(c, 19, 58 - 2, 150, 1, Shade(kGold, 3));
      break;
    case 1681:
      // The panel's title over the three buttons.
      DrawText(c, (c.width - TextWidth("作戰指令", 16)) / 2, 12, "作戰指令", 16, ink, kInkIndex);
      FillRect(c, 16, 34, c.width - 32, 1, Shade(kGold, 4));
      break;
    case 1927:
      DrawText(c, 8, 8, "設置陷阱", 16, ink, kInkIndex);
      FillRect(c, 8, 28, c.width - 16, 1, Shade(kGold, 4));
      break;
    default:
      break;
  }
}

}  // namespace
}  // namespace kit_operations_panel_art

bool DrawOperationsPanelPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_operations_panel_art;
  if (const OpsWord* w = FindWord(r.id)) {
    DrawWord(c, *w);
    return true;
  }
  if (const OpsBoard* b = FindBoard(r.id)) {
    DrawBoard(c, *b, r.seed);
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
