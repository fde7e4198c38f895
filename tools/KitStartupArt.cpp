// The start-up pages' own pieces of art: the scenario rows, the two page
// arrows and the option buttons of the new-game settings, each at the size
// its page lays it out, four phases side by side (normal, pressed, focused,
// disabled) on a clear ground so the button takes its shape from the mask.
#include <optional>
#include <string>

#include "tools/ImageKit.h"
#include "tools/KitArt.h"
#include "tools/KitStartupArt.h"

namespace tavo::tool {

namespace kit_startup_art {
namespace {
constexpr int kRowW = 328, kRowH = 44;
constexpr int kChoiceW = 76, kChoiceH = 32;

struct ChoiceLabel {
  int id;
  const char* text;  // UTF-8
};
constexpr ChoiceLabel kChoices[] = {
    {3066, "保留"}, {3023, "不保留"}, {2984, "顯示"}, {2990, "隱藏"}, {3071, "短"},   {3039, "普通"},
    {3036, "無限"}, {3080, "登場"},   {3081, "不登場"}, {3042, "開"},  {3040, "關"},   {3032, "自動"},
    {3027, "手動"}, {3062, "有"},     {3022, "無"},     {2988, "使用"}, {2989, "不使用"},
};
const char* ChoiceText(int id) {
  for (const ChoiceLabel& c : kChoices)
    if (c.id == id) return c.text;
  return nullptr;
}
// The pages' other buttons, each at its layout size.
struct PageButton {
  int id, w, h;
  const char* text;  // UTF-8
};
constexpr PageButton kPageButtons[] = {
    {3041, 76, 36, "決定"},   {2981, 76, 36, "返回"},   {3083, 76, 32, "史實"},   {3064, 76, 32, "勢力"},
    {3079, 76, 32, "都市"},   {3084, 76, 32, "新武將"}, {3068, 60, 40, "新勢力一"}, {3069, 60, 40, "新勢力二"},
    {3070, 60, 40, "新勢力三"}, {3025, 76, 32, "君主"},   {3075, 76, 32, "都市"},   {2987, 76, 32, "武將"},
    {2983, 76, 36, "清除"},   {2994, 76, 32, "上一頁"}, {2995, 76, 32, "下一頁"}, {3029, 76, 32, "上一頁"},
    {3030, 76, 32, "下一頁"},
};
const PageButton* PageButtonOf(int id) {
  for (const PageButton& b : kPageButtons)
    if (b.id == id) return &b;
  return nullptr;
}

bool IsRow(int id) { return id >= 3049 && id <= 3061; }
bool IsArrow(int id) { return id == 3043 || id == 3044; }

const char* kDigits[] = {"一", "二", "三", "四", "五", "六", "七"};

// One phase of a lacquered plate: raised when normal, sunken when pressed,
// lighter when focused, grey when disabled.
void Plate(art::Canvas& c, int phase, int ramp, std::uint32_t seed) {
  const bool pressed = phase == 1, disabled = phase == 3;
  const int body = disabled ? art::kStone : ramp;
  const int lo = phase == 2 ? 4 : 2, hi = phase == 2 ? 7 : 5;
  art::FillRect(c, 0, 0, c.width, c.height, art::Shade(art::kGold, disabled ? 3 : 6));
  art::Texture(c, 2, 2, c.width - 4, c.height - 4, body, lo, hi, seed, 8, 0, 0, true);
  art::Bevel(c, 2, 2, c.width - 4, c.height - 4, body, 2, pressed);
  // Cut corners, so the mask gives the plate its shape.
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j < 3 - k; ++j) {
      c.Put(k, j, art::kClear);
      c.Put(c.width - 1 - k, j, art::kClear);
      c.Put(k, c.height - 1 - j, art::kClear);
      c.Put(c.width - 1 - k, c.height - 1 - j, art::kClear);
    }
}

void CentredText(art::Canvas& c, const char* text, int size, bool pressed) {
  const int w = art::TextWidth(text, size);
  const int dx = pressed ? 1 : 0;
  art::DrawText(c, (c.width - w) / 2 + dx, (c.height - size) / 2 + dx, text, size, art::kPaperIndex,
                art::kInkIndex);
}

bool DrawStartup(const art::PictureRequest& r, art::Canvas& canvas) {
  const int id = r.id;
  if (art::DrawStartupPageArt(r, canvas)) return true;
  const PageButton* button = PageButtonOf(id);
  const char* choice = button ? button->text : ChoiceText(id);
  if (!IsRow(id) && !IsArrow(id) && !choice) return false;
  const int phases = r.shape.phases > 0 ? r.shape.phases : 1;
  const int w = canvas.width / phases;
  for (int p = 0; p < phases; ++p) {
    art::Canvas c = canvas.Sub(p * w, 0, w, canvas.height);
    const bool pressed = p == 1;
    if (IsRow(id)) {
      // Built-in rows in wood, the EX rows in lacquer, the added row plain;
      // the chosen row (the checked phase) lights up in another colour, so
      // the choice shows at a glance and not by its bevel alone.
      const int ramp = id <= 3055 ? art::kWood : id <= 3060 ? art::kLacquer : art::kNavy;
      const int chosen = ramp == art::kLacquer ? art::kTeal : art::kCrimson;
      Plate(c, p, pressed ? chosen : ramp, r.seed + static_cast<std::uint32_t>(id));
      std::string text;
      if (id <= 3055) text = std::string("第") + kDigits[id - 3049] + "劇本";
      else if (id <= 3060) text = "EX劇本" + std::to_string(id - 3055);
      if (!text.empty()) CentredText(c, text.c_str(), 20, pressed);
    } else if (IsArrow(id)) {
      Plate(c, p, art::kLacquer, r.seed + static_cast<std::uint32_t>(id));
      const int cx = w / 2 + (pressed ? 1 : 0), cy = canvas.height / 2 + (pressed ? 1 : 0);
      const std::uint8_t ink = art::Shade(art::kGold, p == 3 ? 2 : 8);
      if (id == 3044) art::FillTriangle(c, cx - 8, cy + 5, cx + 8, cy + 5, cx, cy - 6, ink);
      else art::FillTriangle(c, cx - 8, cy - 5, cx + 8, cy - 5, cx, cy + 6, ink);
    } else {
      // The option and mode buttons: the chosen one (pressed phase) lights
      // up; OK and back in lacquer.
      const bool lacquer = id == 3041 || id == 2981 || id == 2983;
      Plate(c, p, pressed ? art::kCrimson : lacquer ? art::kLacquer : art::kWood, r.seed + static_cast<std::uint32_t>(id));
      const int size = button && art::TextWidth(choice, 16) > w - 8 ? 12 : 16;
      CentredText(c, choice, size, pressed);
    }
  }
  return true;
}
}  // namespace
}  // namespace kit_startup_art

std::optional<PictureShape> GetStartupArtShape(int id) {
  using namespace kit_startup_art;
  if (IsRow(id)) return PictureShape{kRowW * 4, kRowH, 4, true};
  if (IsArrow(id)) return PictureShape{40 * 4, 32, 4, true};
  if (ChoiceText(id)) return PictureShape{kChoiceW * 4, kChoiceH, 4, true};
  if (const PageButton* b = PageButtonOf(id)) return PictureShape{b->w * 4, b->h, 4, true};
  if (auto page = GetStartupPageArtShape(id)) return page;
  return std::nullopt;
}

namespace art {
bool DrawStartupPicture(const PictureRequest& request, Canvas& canvas) {
  return kit_startup_art::DrawStartup(request, canvas);
}
}  // namespace art

}  // namespace tavo::tool
