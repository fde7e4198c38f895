// The tactics campaign's page in the start-up pages' style: the title's
// landscape with lacquer boards for the battle list, the battle's account
// and the officer; lacquered plates for the tabs and buttons, four phases
// side by side (normal, pressed, focused, disabled) on a clear ground.
#include "tools/KitCampaignArt.h"

#include <string>

#include "tools/Big5.h"
#include "world/Spot.h"

namespace tavo::tool {

namespace kit_campaign_art {
namespace {
using namespace art;

constexpr int kPage = 2931, kChooseOfficer = 2980;
constexpr int kTabW = 124, kTabH = 40, kBattleW = 256, kBattleH = 72, kChooseW = 120, kChooseH = 36;
// The tabs in chain order, and the battles' pictures (the battle table's).
constexpr int kTabs[4] = {2998, 3004, 3016, 3010};
const char* const kTabTexts[4] = {"第一章", "第二章", "第三章", "第四章"};

int TabIndex(int id) {
  for (int k = 0; k < 4; ++k)
    if (kTabs[k] == id) return k;
  return -1;
}
int BattleOfImage(int id) {
  for (int b = 0; b < kSenjutsuBattleCount; ++b)
    if (SenjutsuBattleTable[b].imageId == id) return b;
  return -1;
}

void Plate(Canvas& c, int phase, int ramp, std::uint32_t seed) {
  const bool pressed = phase == 1, disabled = phase == 3;
  const int body = disabled ? kStone : ramp;
  const int lo = phase == 2 ? 4 : 2, hi = phase == 2 ? 7 : 5;
  FillRect(c, 0, 0, c.width, c.height, Shade(kGold, disabled ? 3 : 6));
  Texture(c, 2, 2, c.width - 4, c.height - 4, body, lo, hi, seed, 8, 0, 0, true);
  Bevel(c, 2, 2, c.width - 4, c.height - 4, body, 2, pressed);
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3 - k; ++j) {
      c.Put(k, j, kClear);
      c.Put(c.width - 1 - k, j, kClear);
      c.Put(k, c.height - 1 - j, kClear);
      c.Put(c.width - 1 - k, c.height - 1 - j, kClear);
    }
}

void Centred(Canvas& c, const char* text, int size, int y, bool pressed, std::uint8_t colour = kPaperIndex) {
  const int dx = pressed ? 1 : 0;
  DrawText(c, (c.width - TextWidth(text, size)) / 2 + dx, y + dx, text, size, colour, kInkIndex);
}

void Board(Canvas& c, int x, int y, int w, int h, std::uint32_t seed) {
  FillRect(c, x, y, w, h, Shade(kGold, 6));
  FillRect(c, x + 1, y + 1, w - 2, h - 2, Shade(kGold, 3));
  Texture(c, x + 3, y + 3, w - 6, h - 6, kNavy, 0, 2, seed, 16);
}

void DrawPage(const PictureRequest& r, Canvas& c) {
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  DrawPageBackdrop(r, c);
  // The battle list, the battle's account and the officer who leads.
  Board(c, 128, 168, 280, 432, seed);
  Board(c, 424, 168, 472, 232, seed + 1);
  Board(c, 424, 404, 472, 100, seed + 2);
  FillRect(c, 436, 212, 448, 1, Shade(kGold, 5));
  const std::uint8_t label = Shade(kGold, 8);
  DrawText(c, 440, 188, "年代", 16, label, kInkIndex);
  DrawText(c, 592, 188, "戰役", 16, label, kInkIndex);
  DrawText(c, 520, 416, "身分", 16, label, kInkIndex);
  DrawText(c, 520, 444, "軍團", 16, label, kInkIndex);
  DrawText(c, 520, 472, "武將", 16, label, kInkIndex);
  // The portrait's window.
  FillRect(c, 434, 410, 68, 84, Shade(kGold, 5));
  FillRect(c, 436, 412, 64, 80, Shade(kNavy, 1));
  // The title under the battle list, inside the part that 800 x 600 play shows.
  const char* title = "戰術模式";
  const int w = TextWidth(title, 24) + 48, x = 128, y = 616;
  FillRect(c, x, y, w, 40, Shade(kGold, 6));
  Texture(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, 4, 7, 8, 0, 0, true);
  Bevel(c, x + 2, y + 2, w - 4, 36, kLacquer, 2, false);
  DrawText(c, x + 24, y + 8, title, 24, Shade(kGold, 9), kInkIndex);
}

bool Draw(const PictureRequest& r, Canvas& canvas) {
  if (r.id == kPage) {
    DrawPage(r, canvas);
    return true;
  }
  const int tab = TabIndex(r.id), battle = BattleOfImage(r.id);
  if (tab < 0 && battle < 0 && r.id != kChooseOfficer) return false;
  const int phases = r.shape.phases > 0 ? r.shape.phases : 1;
  const int w = canvas.width / phases;
  for (int p = 0; p < phases; ++p) {
    Canvas c = canvas.Sub(p * w, 0, w, canvas.height);
    const bool pressed = p == 1;
    const std::uint32_t seed = r.seed + static_cast<std::uint32_t>(r.id);
    if (tab >= 0) {
      // The shown chain's tab lights up.
      Plate(c, p, pressed ? kCrimson : kLacquer, seed);
      Centred(c, kTabTexts[tab], 20, (c.height - 20) / 2, pressed);
    } else if (battle >= 0) {
      // Each chain in its own wood; the chosen battle lights up.
      static constexpr int kChainRamp[4] = {kWood, kPine, kOlive, kPurple};
      Plate(c, p, pressed ? kCrimson : kChainRamp[battle / 5], seed);
      const SenjutsuBattleRow& row = SenjutsuBattleTable[battle];
      const std::string year = std::to_string(row.year) + "年" + std::to_string(row.month) + "月";
      // The table's names are the game's Big5.
      Centred(c, Big5ToUtf8(row.battleName).c_str(), 24, 12, pressed);
      Centred(c, year.c_str(), 16, 44, pressed, Shade(kGold, 8));
    } else {
      Plate(c, p, pressed ? kCrimson : kLacquer, seed);
      Centred(c, "選擇武將", 16, (c.height - 16) / 2, pressed);
    }
  }
  return true;
}
}  // namespace
}  // namespace kit_campaign_art

std::optional<PictureShape> GetCampaignArtShape(int id) {
  using namespace kit_campaign_art;
  if (id == kPage) return PictureShape{1024, 768, 1, false};
  if (TabIndex(id) >= 0) return PictureShape{kTabW * 4, kTabH, 4, true};
  if (BattleOfImage(id) >= 0) return PictureShape{kBattleW * 4, kBattleH, 4, true};
  if (id == kChooseOfficer) return PictureShape{kChooseW * 4, kChooseH, 4, true};
  return std::nullopt;
}

namespace art {
bool DrawCampaignPicture(const PictureRequest& request, Canvas& canvas) {
  return kit_campaign_art::Draw(request, canvas);
}
}  // namespace art

}  // namespace tavo::tool
