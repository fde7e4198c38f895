// Skins: frames, title bars, buttons in their phases, check and radio looks,
// window backgrounds and the plain panels every other picture falls back to.
#include <algorithm>

#include "tools/KitArt.h"

namespace tavo::tool::art {

namespace kit_skins {
namespace {

constexpr int kTile = kSkinTile;

// Buttons: normal, pressed, highlighted, greyed.
void DrawButtonPhase(Canvas c, int phase, int ramp, std::uint32_t seed) {
  const bool pressed = phase == 1, lit = phase == 2, grey = phase == 3;
  const int body = grey ? kStone : ramp;
  const int lo = grey ? 3 : lit ? 5 : pressed ? 3 : 4, hi = grey ? 3 : lit ? 7 : pressed ? 4 : 5;
  FillRect(c, 0, 0, c.width, c.height, Shade(kWood, 0));
  Canvas inner = c.Sub(1, 1, c.width - 2, c.height - 2);
  Texture(inner, 0, 0, inner.width, inner.height, body, lo, hi, seed, 8, 0, 0, body == kWood);
  Bevel(inner, 0, 0, inner.width, inner.height, grey ? kStone : lit ? kGold : body, 2, pressed);
  if (lit) Bevel(c, 0, 0, c.width, c.height, kGold, 1, false);
  // A gold inlay line along the bevel's inner edge, leaving the face
  // between for the label (two lines of 12 pixels on a 32-pixel face, a
  // row clear of each line); pressed, the lines move down with the label.
  const std::uint8_t inlay = grey ? Shade(kStone, 7) : Shade(kGold, pressed ? 4 : 7);
  const int o = 2, down = pressed ? 1 : 0;
  if (c.width > 24 && c.height > 16) {
    FillRect(c, o, o + down, c.width - 2 * o, 1, inlay);
    FillRect(c, o, c.height - o - 1 + down, c.width - 2 * o, 1, inlay);
  }
}

// The word centred on one phase: pressed moves it down a pixel, the
// disabled phase greys it.
void DrawButtonLabel(Canvas c, int phase, const char* label) {
  const int size = c.height >= 28 ? 16 : 12;
  const int w = TextWidth(label, size);
  const int shift = phase == 1 ? 1 : 0;
  const std::uint8_t ink = phase == 3 ? Shade(kStone, 6) : phase == 2 ? Shade(kGold, 9) : kPaperIndex;
  DrawText(c, (c.width - w) / 2 + shift, (c.height - size) / 2 + shift, label, size, ink,
           phase == 3 ? kClear : Shade(kWood, 0));
}

// Small square title-bar buttons with a mark drawn in lines.
void DrawSmallButton(Canvas c, int phase, int mark) {
  DrawButtonPhase(c, phase, kLacquer, 77);
  const std::uint8_t ink = phase == 3 ? Shade(kStone, 4) : Shade(kGold, 9);
  const int s = phase == 1 ? 1 : 0, m = 4;
  const int w = c.width, h = c.height;
  switch (mark) {
    case 0:  // close: a cross
      Line(c, m + s, m + s, w - 1 - m + s, h - 1 - m + s, ink, 2);
      Line(c, w - 1 - m + s, m + s, m + s, h - 1 - m + s, ink, 2);
      break;
    case 1:  // help: a dot under a hook
      Line(c, m + s, m + s, w - m + s - 1, m + s, ink, 2);
      Line(c, w - m + s - 1, m + s, w / 2 + s, h / 2 + s, ink, 2);
      FillRect(c, w / 2 - 1 + s, h - m - 1 + s, 2, 2, ink);
      break;
    case 2:  // fold: a bar
      FillRect(c, m + s, h / 2 - 1 + s, w - 2 * m, 2, ink);
      break;
    default:  // open: a hollow square
      Bevel(c, m + s, m + s, w - 2 * m, h - 2 * m, kGold, 1, false);
  }
}

// A check box or a radio button on the left of a plain strip; phases
// off, on, off greyed, on greyed.
void DrawCheckPhase(Canvas c, int phase, bool radio) {
  Texture(c, 0, 0, c.width, c.height, kPaper, 6, 8, 4242, 12);
  const bool on = phase == 1 || phase == 3, grey = phase >= 2;
  const int box = std::min(c.height - 8, 16), x = 4, y = (c.height - box) / 2;
  const int ramp = grey ? kStone : kWood;
  if (radio) {
    FillEllipse(c, x + box / 2, y + box / 2, box / 2, box / 2, Shade(ramp, 1));
    FillEllipse(c, x + box / 2, y + box / 2, box / 2 - 1, box / 2 - 1, Shade(kPaper, 9));
    if (on) FillEllipse(c, x + box / 2, y + box / 2, box / 4, box / 4, Shade(grey ? kStone : kLacquer, 3));
  } else {
    FillRect(c, x, y, box, box, Shade(kPaper, 9));
    Bevel(c, x, y, box, box, ramp, 1, true);
    if (on) {
      const std::uint8_t ink = Shade(grey ? kStone : kLacquer, 3);
      Line(c, x + 3, y + box / 2, x + box / 2 - 1, y + box - 4, ink, 2);
      Line(c, x + box / 2 - 1, y + box - 4, x + box - 3, y + 3, ink, 2);
    }
  }
}

// Title bar pieces: two rows (active, inactive) of a lacquer bar whose
// middle piece repeats along the bar.
// The war's command dialogs have pieces of their own: iron and crimson in
// place of lacquer and stone.
void DrawTitlePiece(Canvas c, int piece, bool war = false) {
  for (int row = 0; row < 2; ++row) {
    Canvas r = c.Sub(0, row * (c.height / 2), c.width, c.height / 2);
    const int ramp = war ? (row == 0 ? kCrimson : kNavy) : row == 0 ? kLacquer : kStone;
    Texture(r, 0, 0, r.width, r.height, ramp, 2, 4, 515, 8, kTile, 0, false);
    FillRect(r, 0, 0, r.width, 1, Shade(kGold, row == 0 ? 8 : 6));
    FillRect(r, 0, 2, r.width, 1, Shade(kGold, row == 0 ? 5 : 4));
    FillRect(r, 0, r.height - 3, r.width, 1, Shade(kGold, row == 0 ? 5 : 4));
    FillRect(r, 0, r.height - 1, r.width, 1, Shade(kWood, 0));
    if (piece == 0) {  // left end: a rounded cap with a gold knot
      FillRect(r, 0, 0, 2, r.height, Shade(kWood, 0));
      FillRect(r, 2, 0, 1, r.height, Shade(kGold, 7));
      FillEllipse(r, 12, r.height / 2, 4, 4, Shade(kGold, row == 0 ? 7 : 5));
      FillEllipse(r, 12, r.height / 2, 2, 2, Shade(ramp, 2));
    } else if (piece == 1) {  // after the title: a fading scroll
      for (int x = 0; x < r.width; x += 4) FillRect(r, x, r.height / 2 - 1, 2, 2, Shade(kGold, 6));
    } else if (piece == 3) {  // right end
      FillRect(r, r.width - 2, 0, 2, r.height, Shade(kWood, 0));
      FillRect(r, r.width - 3, 0, 1, r.height, Shade(kGold, 7));
    }
  }
}

void DrawHoldIcon(Canvas c, int phase, bool square) {
  FillRect(c, 0, 0, c.width, c.height, kClear);
  if (phase == 1) {
    // Held: a red plate with two bars, plainly not the mark that says "go on",
    // so that a player sees the window waits for the icon to be clicked again.
    FillRect(c, 2, 2, c.width - 4, c.height - 4, Shade(kLacquer, 4));
    Bevel(c, 2, 2, c.width - 4, c.height - 4, kGold, 1, false);
    const std::uint8_t bar = Shade(kGold, 9);
    FillRect(c, c.width / 2 - 4, 5, 3, c.height - 10, bar);
    FillRect(c, c.width / 2 + 1, 5, 3, c.height - 10, bar);
    return;
  }
  const std::uint8_t fill = Shade(kGold, 8), edge = Shade(kWood, 1);
  if (square) {
    FillRect(c, 3, 3, c.width - 6, c.height - 7, fill);
    Bevel(c, 3, 3, c.width - 6, c.height - 7, kGold, 1, false);
  } else {
    FillTriangle(c, 2, 4, c.width - 3, 4, c.width / 2, c.height - 3, fill);
    Line(c, 2, 4, c.width - 3, 4, edge);
  }
}

FrameStyle StyleFor(int id) {
  const std::uint32_t s = Hash(static_cast<std::uint32_t>(id), 0x5151u);
  switch (id % 4) {
    case 0:
      return {kWood, kGold, 6, s, false};
    case 1:
      return {kPaper, kWood, 6, s, false};
    case 2:
      return {kLacquer, kGold, 6, s, true};
    default:
      return {kPaper, kLacquer, 6, s, false};
  }
}

// A panel of any size: the frame of its style, without the 24 x 24 rule.
void DrawPanel(Canvas& c, int id, std::uint32_t seed) {
  FrameStyle style = StyleFor(id);
  style.seed ^= seed;
  style.band = std::clamp(std::min(c.width, c.height) / 10, 3, 8);
  DrawFrame(c, style, 96);
}

bool IsSettingsChoice(int id) {
  for (int choice : {3515, 3527, 3538, 3518, 3540, 3544, 3542})
    if (id == choice) return true;
  return false;
}

}  // namespace
}  // namespace kit_skins

// Buttons whose picture is all the player sees of them (the start-up
// menus and pages, the proposal and approval faces of the command
// dialogs draw no text over these): the word is part of the picture.
const char* PictureButtonLabel(int id) {
  using namespace kit_skins;
  static constexpr struct {
    int id;
    const char* label;
  } kLabels[] = {
      {3037, "新遊戲"},   {3028, "讀取進度"}, {3082, "登錄武將"}, {2996, "寶物收藏"}, {3033, "名勝收藏"},
      {3076, "結束遊戲"}, {3034, "編輯選單"}, {3072, "編輯開局"}, {3045, "事件重播"}, {3065, "戰役"},
      {2997, "新寶物"},   {2979, "武將編輯"}, {2975, "返回標題"}, {2994, "上一頁"},   {2995, "下一頁"},
      {3029, "上一頁"},   {3030, "下一頁"},   {3025, "君主"},     {3075, "都市"},     {2987, "武將"},
      {2983, "清除"},     {3064, "依勢力"},   {3079, "依都市"},   {3083, "歷史武將"}, {3084, "新武將"},
      {3068, "新勢力一"}, {3069, "新勢力二"}, {3070, "新勢力三"}, {3557, "提議"},     {3553, "批准"},
      {3537, "駁回"},     {3411, "目標"},     {3404, "主將"},     {3388, "軍師"},     {3381, "選擇"},
      {3374, "補滿"},     {3413, "清除"},     {3405, "武將"},     {3402, "裝備"},     {3376, "都市"},
      {3401, "都市"},     {3397, "方針"},     {3400, "目標"},     {3407, "授與"},     {3408, "解除"},
      {3561, "目標"},
      {3389, "勢力"},     {3390, "都市"},
      {3379, "寶物"},     {3360, "選擇"},  // the treasure and follower choices
      // The settings dialog's choices.
      {3515, "地圖"},     {3527, "一覽"},     {3538, "短"},       {3518, "普通"},     {3540, "無限"},
      {3544, "開"},       {3542, "關"},
      // The conscription dialog's sort headers.
      {3393, "姓名"},     {3399, "身份"},     {3392, "武力"},     {3394, "智力"},     {3395, "兵科"},
      {3398, "訓練"},     {3396, "兵士"},     {3406, "存檔"},
      // The duel's strategies.
      {3531, "取巧致勝"}, {3530, "捨身攻擊"}, {3528, "普通攻擊"}, {3532, "反攻為守"}, {3529, "重視保命"},
  };
  for (const auto& l : kLabels)
    if (l.id == id) return l.label;
  return nullptr;
}

FrameStyle GetSkinFrameStyle(int id) {
  using namespace kit_skins;
  // 3 x 3 frames of 24-pixel cells for balloons, messages and panels. The
  // choice menus (4313) write their question and choices in white: a dark
  // lacquer body under them.
  static constexpr FrameStyle kStyles[4] = {{kPaper, kWood, 7, 11, false},
                                            {kPaper, kLacquer, 7, 12, false},
                                            {kLacquer, kGold, 7, 13, true},
                                            {kWood, kGold, 7, 14, false}};
  return kStyles[std::clamp(id - 4311, 0, 3)];
}

bool DrawSkinPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_skins;
  const PictureShape& s = r.shape;
  const int pw = s.width / s.phases;
  if (r.id >= 4311 && r.id <= 4314) {
    DrawFrame(c, GetSkinFrameStyle(r.id), kSkinTile);
    return true;
  }
  if (r.id >= 206 && r.id <= 209) {
    DrawTitlePiece(c, r.id - 206);
    return true;
  }
  if (r.id >= 210 && r.id <= 213) {
    DrawTitlePiece(c, r.id - 210, true);
    return true;
  }
  if (r.id == 3524 || r.id == 3525) {
    for (int p = 0; p < s.phases; ++p) DrawHoldIcon(c.Sub(p * pw, 0, pw, s.height), p, r.id == 3525);
    return true;
  }
  if (s.phases == 4 && pw <= 16) {
    const int mark = r.id == 3516 ? 0 : r.id == 3519 ? 1 : r.id == 4309 ? 2 : 3;
    for (int p = 0; p < 4; ++p) DrawSmallButton(c.Sub(p * pw, 0, pw, s.height), p, mark);
    return true;
  }
  if (s.phases == 4 && !s.sprite && r.id >= 3611 && r.id <= 3618) {
    for (int p = 0; p < 4; ++p) DrawCheckPhase(c.Sub(p * pw, 0, pw, s.height), p, r.id >= 3615);
    return true;
  }
  if (s.phases == 4 && !s.sprite) {
    const int ramps[3] = {kLacquer, kWood, kNavy};
    // The settings dialog's choices: one look for all, and the chosen one
    // (the checked phase) lit in crimson so the choice shows at a glance.
    const bool choice = IsSettingsChoice(r.id);
    const int ramp = choice ? kWood : ramps[Hash(static_cast<std::uint32_t>(r.id), 3) % 3];
    const char* label = PictureButtonLabel(r.id);
    for (int p = 0; p < 4; ++p) {
      Canvas phase = c.Sub(p * pw, 0, pw, s.height);
      DrawButtonPhase(phase, p, choice && p == 1 ? kCrimson : ramp, Hash(static_cast<std::uint32_t>(r.id), r.seed));
      if (choice && p == 1) Bevel(phase, 0, 0, phase.width, phase.height, kGold, 2, false);
      if (label) DrawButtonLabel(phase, p, label);
    }
    return true;
  }
  if (StartsWith(r.fileName, "G_WBk")) {
    // Window backgrounds that repeat across a dialog.
    const int ramps[6] = {kPaper, kWood, kLacquer, kSand, kNavy, kStone};
    const int file = r.fileName[5] - '0';
    const int ramp = ramps[std::clamp(file, 0, 5)];
    const bool dark = ramp == kLacquer || ramp == kNavy;
    Texture(c, 0, 0, c.width, c.height, ramp, dark ? 3 : 6, dark ? 4 : 7, Hash(static_cast<std::uint32_t>(r.id), r.seed),
            32, c.width, c.height, ramp == kWood);
    if (r.id == 86) DrawPanel(c, r.id, r.seed);
    return true;
  }
  if (r.id == 4317) {
    // The lists' ground, tiled across dialogs of any size: it wraps without
    // a seam, so no edge shows where one copy meets the next.
    Texture(c, 0, 0, c.width, c.height, kPaper, 6, 7, Hash(static_cast<std::uint32_t>(r.id), r.seed), 16, c.width,
            c.height, false);
    return true;
  }
  if (StartsWith(r.fileName, "G_M4Msg") || StartsWith(r.fileName, "G_M2BMsg") || StartsWith(r.fileName, "G_M50Sel") ||
      r.id == 4307 || r.id == 243 || r.id == 244) {
    DrawPanel(c, r.id, r.seed);
    if (r.id == 243 || r.id == 244) {
      // The speaker's name plate in the lower left.
      const int h = c.height;
      Texture(c, 12, h - 42, 112, 28, kLacquer, 2, 3, r.seed, 8);
      Bevel(c, 12, h - 42, 112, 28, kGold, 1, false);
    }
    if (r.id == 4307) {
      // The animated picture's white caption is written centred in the
      // band under the picture: a lacquer plate there makes it readable.
      Texture(c, 84, 154, 408, 28, kLacquer, 2, 3, r.seed, 8);
      Bevel(c, 84, 154, 408, 28, kGold, 1, false);
    }
    return true;
  }
  return false;
}

bool DrawPanelPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_skins;
  if (StartsWith(r.fileName, "G_Cap")) {
    // Caption plates no window names: a lacquer board with gold edges and
    // cloud scrolls, and no word.
    Texture(c, 0, 0, c.width, c.height, r.id % 2 ? kLacquer : kNavy, 3, 4, r.seed ^ static_cast<std::uint32_t>(r.id), 24, 0, 0, true);
    Bevel(c, 0, 0, c.width, c.height, kGold, 2, false);
    for (int side = 0; side < 2; ++side) {
      const int cx = side ? c.width - 14 : 13;
      FillEllipse(c, cx, c.height / 2, 5, 5, Shade(kGold, 6));
      FillEllipse(c, cx, c.height / 2, 3, 3, Shade(kLacquer, 3));
    }
    return true;
  }
  if (!r.shape.sprite) {
    DrawPanel(c, r.id, r.seed);
    return true;
  }
  // A seal-like emblem on a clear ground.
  const int w = c.width / r.shape.phases;
  for (int p = 0; p < r.shape.phases; ++p) {
    Canvas cell = c.Sub(p * w, 0, w, c.height);
    const int ramp = static_cast<int>(Hash(static_cast<std::uint32_t>(r.id), 9) % kAccent);
    const int rx = w / 2 - 2, ry = c.height / 2 - 2;
    FillEllipse(cell, w / 2, c.height / 2, rx, ry, Shade(kGold, 5 + p % 3));
    FillEllipse(cell, w / 2, c.height / 2, rx * 3 / 4, ry * 3 / 4, Shade(ramp, 4));
    FillEllipse(cell, w / 2 - rx / 4, c.height / 2 - ry / 4, rx / 4, ry / 4, Shade(ramp, 8));
  }
  return true;
}

}  // namespace tavo::tool::art
