#include "tools/KitDetailArt.h"

#include <cstring>

#include "tools/KitArt.h"
#include "tools/KitInfoArt.h"

namespace tavo::tool {

namespace kit_detail_art {
namespace {

using namespace art;

constexpr int kLooks = 4;  // normal, pressed, focused, disabled

struct NamedRow {
  int id, width, height;
  const char* text;
};
constexpr NamedRow kFrames[] = {
    {87, 432, 576, "武將錄用"}, {81, 432, 576, "處置俘虜"}, {79, 600, 408, "都市編輯"}, {72, 480, 420, "部隊資料"}};
constexpr NamedRow kTitles[] = {{101, 160, 24, "武將錄用"}, {95, 160, 24, "處置俘虜"},  {118, 160, 24, "都市編輯"},
                                {121, 160, 24, "部隊資料"}, {203, 160, 24, "部隊一覽"}, {204, 160, 24, "選擇部隊"},
                                {205, 160, 24, "策略一覽"},
                                // The battle command dialogs, as narrow as their smallest form.
                                {217, 64, 24, "計謀"}, {218, 64, 24, "指令"}, {219, 64, 24, "攻擊"}, {221, 64, 24, "召喚"},
                                {220, 64, 24, "策略"}, {222, 64, 24, "變天"}, {216, 64, 24, "風向"}};

// The answer buttons: one look per column, the answer written on it.
struct AnswerRow {
  int id;
  const char* text;
  int ramp;
};
constexpr int kAnswerW = 232, kAnswerH = 24;
constexpr AnswerRow kAnswers[] = {
    {3548, "錄用", kTeal},        {3550, "不錄用", kCrimson}, {3549, "建議錄用", kTeal}, {3551, "建議不錄用", kCrimson},
    {3552, "不表示意見", kStone}, {3521, "登用", kTeal},      {3520, "釋放", kOlive},    {3522, "處斬", kCrimson}};

// The state buttons: a row per state.
constexpr int kStateW = 72, kStateH = 24;
constexpr const char* kSpecialties[] = {"鐵礦", "木材", "馬", "皮革", "藤蔓", "硫黃", "硝石", "無特產"};
constexpr const char* kFeatures[] = {"通常都市", "大都市", "放牧都市", "學術都市", "港灣都市"};
constexpr const char* kMerchant[] = {"有商人", "無商人"};
struct StateGrid {
  int id;
  const char* const* rows;
  int count;
  int ramp;
};
constexpr StateGrid kGrids[] = {
    {3373, kSpecialties, 8, kEarth}, {3372, kFeatures, 5, kNavy}, {3371, kMerchant, 2, kGold}};

// The battle unit's conditions, shown beside its values.
struct StatusRow {
  int id;
  const char* text;
  int ramp;
};
constexpr StatusRow kStatuses[] = {{3230, "混亂", kPurple}, {3193, "困敵", kNavy}, {3196, "挑撥", kCrimson},
                                   {3202, "伏兵", kLeaf},   {3224, "任意", kTeal}, {3222, "委任", kGold}};
constexpr int kActed = 3233, kNotActed = 3240;

template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], int id) {
  for (const Row& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

// One look of a button: a gold-rimmed plate in its colour, greyed when
// disabled, sunk when pressed, lit when focused, the words centred.
void DrawLook(Canvas c, int look, int ramp, const char* words, std::uint32_t seed) {
  const bool pressed = look == 1, focused = look == 2, disabled = look == 3;
  const int body = disabled ? kStone : ramp;
  FillRect(c, 1, 0, c.width - 2, c.height, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
  FillRect(c, 0, 1, c.width, c.height - 2, Shade(kGold, disabled ? 3 : focused ? 9 : 6));
  Texture(c, 1, 1, c.width - 2, c.height - 2, body, pressed ? 4 : disabled ? 3 : 2, pressed ? 6 : 5, seed, 8);
  Bevel(c, 1, 1, c.width - 2, c.height - 2, disabled ? kStone : kGold, 1, pressed);
  const int shift = pressed ? 1 : 0;
  const int size = TextWidth(words, 16) <= c.width - 6 ? 16 : 12;
  const int w = TextWidth(words, size);
  const std::uint8_t ink = disabled ? Shade(kStone, 6) : focused ? Shade(kGold, 9) : kPaperIndex;
  DrawText(c, (c.width - w) / 2 + shift, (c.height - size) / 2 + shift, words, size, ink, kInkIndex);
}

}  // namespace
}  // namespace kit_detail_art

std::optional<PictureShape> GetDetailArtShape(int id) {
  using namespace kit_detail_art;
  if (const NamedRow* f = Find(kFrames, id)) return PictureShape{f->width, f->height, 1, false};
  if (const NamedRow* t = Find(kTitles, id)) return PictureShape{t->width, t->height, 1, false};
  if (Find(kAnswers, id)) return PictureShape{kAnswerW * kLooks, kAnswerH, kLooks, true};
  if (const StateGrid* g = Find(kGrids, id)) return PictureShape{kStateW * kLooks, kStateH * g->count, kLooks, true};
  if (Find(kStatuses, id)) return PictureShape{40, 20, 1, true};
  if (id == kActed || id == kNotActed) return PictureShape{16, 16, 1, true};
  return std::nullopt;
}

}  // namespace tavo::tool

namespace tavo::tool::art {

bool DrawDetailPicture(const PictureRequest& r, Canvas& c) {
  using namespace kit_detail_art;
  const std::uint32_t seed = Hash(static_cast<std::uint32_t>(r.id), r.seed);
  if (const NamedRow* f = Find(kFrames, r.id)) {
    DrawInfoFrame(c, r.id, f->text, r.seed);
    // The officer dialogs keep a help line 12 rows high, 36 rows above the
    // bottom and 24 in from the sides, in the dialogs' light ink: it runs
    // on a lacquer strip, not on the paper.
    if (r.id == 87 || r.id == 81) {
      FillRect(c, 16, c.height - 44, c.width - 32, 26, Shade(kLacquer, 1));
      Bevel(c, 16, c.height - 44, c.width - 32, 26, kGold, 1, true);
    }
    return true;
  }
  if (const NamedRow* t = Find(kTitles, r.id)) {
    DrawInfoTitle(c, r.id, t->text, r.seed);
    return true;
  }
  if (const AnswerRow* a = Find(kAnswers, r.id)) {
    for (int look = 0; look < kLooks; ++look)
      DrawLook(c.Sub(look * kAnswerW, 0, kAnswerW, kAnswerH), look, a->ramp, a->text, seed);
    return true;
  }
  if (const StateGrid* g = Find(kGrids, r.id)) {
    for (int row = 0; row < g->count; ++row)
      for (int look = 0; look < kLooks; ++look)
        DrawLook(c.Sub(look * kStateW, row * kStateH, kStateW, kStateH), look, g->ramp + (row % 2), g->rows[row],
                 Hash(seed, static_cast<std::uint32_t>(row)));
    return true;
  }
  if (const StatusRow* s = Find(kStatuses, r.id)) {
    DrawInfoBadge(c, r.id, s->text, s->ramp, r.seed);
    return true;
  }
  if (r.id == kActed) {  // a spent banner: a grey disc with a dark bar
    FillEllipse(c, 8, 8, 7, 7, Shade(kStone, 3));
    FillRect(c, 3, 7, 10, 3, Shade(kStone, 8));
    return true;
  }
  if (r.id == kNotActed) {  // ready: a bright ring
    FillEllipse(c, 8, 8, 7, 7, Shade(kOrange, 6));
    FillEllipse(c, 8, 8, 3, 3, Shade(kPaper, 9));
    return true;
  }
  return false;
}

}  // namespace tavo::tool::art
