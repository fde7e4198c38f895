#include "duel/IkkiTables.h"

#include <array>
#include <vector>

#include "duel/IkkiBushou.h"
#include "world/Bushou.h"

namespace {

constexpr IkkiMove kMoves[kIkkiMoveCount] = {
    {.code = 0, .name = "刺殺", .pattern = {0, -1, -1, -1}, .chance = 100, .length = 1, .damage = 2, .speech = -1},
    {.code = 1, .name = "豎劈", .pattern = {1, -1, -1, -1}, .chance = 100, .length = 1, .damage = 2, .speech = -1},
    {.code = 2, .name = "腰斬", .pattern = {2, -1, -1, -1}, .chance = 100, .length = 1, .damage = 2, .speech = -1},
    {.code = 3, .name = "迴避", .pattern = {3, -1, -1, -1}, .chance = 100, .length = 1, .damage = 0, .speech = -1},
    {.code = 4, .name = "吶喊", .pattern = {4, -1, -1, -1}, .chance = 100, .length = 1, .damage = 0, .speech = -1},
    {.code = 5, .name = "大喝", .pattern = {5, -1, -1, -1}, .chance = 100, .length = 1, .damage = 0, .speech = -1},
    {.code = 6, .name = "集中", .pattern = {6, -1, -1, -1}, .chance = 100, .length = 1, .damage = 0, .speech = -1},
    {.code = 7, .name = "無防備", .pattern = {7, -1, -1, -1}, .chance = 100, .length = 1, .damage = 0, .speech = -1},
    {.code = 8, .name = "連環刺", .pattern = {0, 0, -1, -1}, .chance = 30, .length = 2, .damage = 5, .speech = 30075},
    {.code = 9, .name = "刺下", .pattern = {0, 1, -1, -1}, .chance = 30, .length = 2, .damage = 5, .speech = 30083},
    {.code = 10, .name = "橫刺", .pattern = {0, 2, -1, -1}, .chance = 30, .length = 2, .damage = 5, .speech = 30091},
    {.code = 11,
     .name = "力劈華山",
     .pattern = {1, 1, -1, -1},
     .chance = 30,
     .length = 2,
     .damage = 5,
     .speech = 30099},
    {.code = 12,
     .name = "背後十字斬",
     .pattern = {1, 2, -1, -1},
     .chance = 30,
     .length = 2,
     .damage = 5,
     .speech = 30106},
    {.code = 13, .name = "十字斬", .pattern = {2, 1, -1, -1}, .chance = 30, .length = 2, .damage = 5, .speech = 30114},
    {.code = 14, .name = "一字斬", .pattern = {2, 2, -1, -1}, .chance = 30, .length = 2, .damage = 5, .speech = 30121},
    {.code = 15, .name = "扎刺", .pattern = {0, 0, 0, -1}, .chance = 10, .length = 3, .damage = 9, .speech = 30131},
    {.code = 16, .name = "鋼鐵斬", .pattern = {1, 1, 1, -1}, .chance = 10, .length = 3, .damage = 9, .speech = 30138},
    {.code = 17, .name = "大力斬", .pattern = {2, 2, 2, -1}, .chance = 10, .length = 3, .damage = 9, .speech = 30146},
    {.code = 18, .name = "飛燕斬", .pattern = {4, 2, 4, 2}, .chance = 5, .length = 4, .damage = 13, .speech = 30156},
    {.code = 19, .name = "大鷲斬", .pattern = {5, 5, 1, 1}, .chance = 5, .length = 4, .damage = 13, .speech = 30163},
    {.code = 20, .name = "飛舞斬", .pattern = {0, 0, 2, 1}, .chance = 5, .length = 4, .damage = 13, .speech = 30170},
    {.code = 21, .name = "真空斬", .pattern = {4, 6, 5, 0}, .chance = 5, .length = 4, .damage = 13, .speech = 30178},
    {.code = 22, .name = "閃電斬", .pattern = {1, 2, 4, 1}, .chance = 5, .length = 4, .damage = 13, .speech = 30186},
    {.code = 23, .name = "轟鳴", .pattern = {6, 5, 2, 2}, .chance = 5, .length = 4, .damage = 13, .speech = 30192},
};

// ---- the frame codes of the figures ----
// The codes run in blocks, one per pose run; two neighbouring codes share a
// picture (the figures move at half the frame rate), and the last codes of
// the fall all show the fallen figure.
struct Block {
  int first, count;
};
constexpr Block kWords{0, 15};       // speaking, with the opening cry
constexpr Block kListen{15, 10};     // listening
constexpr Block kSpare1{25, 10};     // kept for the unplayed actions
constexpr Block kSpare2{35, 20};
constexpr Block kIdle{55, 10};
constexpr Block kSwing[3] = {{65, 16}, {81, 16}, {97, 16}};  // thrust, downward cut, waist cut
constexpr Block kHit{113, 10};       // struck
constexpr Block kDodge{123, 12};
constexpr Block kCounter{135, 16};   // the dodger strikes back
constexpr Block kCountered{151, 10}; // the attacker is struck back
constexpr Block kCries[3] = {{161, 16}, {177, 16}, {193, 16}};  // battle cry, great shout, concentration
constexpr Block kWalk[2] = {{209, 16}, {225, 16}};
constexpr Block kTriumph{241, 16};
constexpr Block kFall{257, 28};

// Sound codes the sequences use.
constexpr int kSndCry = 4097, kSndSwing = 4098, kSndStrike = 4099, kSndDodge = 4100, kSndCounter = 4101,
              kSndStep = 4102, kSndBattleCry = 4103, kSndShout = 4104, kSndFall = 4105, kSndFocus = 4107,
              kSndHeavy = 4108, kSndWin = 4116;

// The effect pictures by use.
// 0x6000-0x6008: the cries' rings; 0x6009-0x6015: the combinations' trails.
constexpr int kFxSpark = 0x6016, kFxSparkGlow = 0x6017, kFxSparkFade = 0x6018, kFxFlash = 0x6019;
constexpr int kFxDust = 0x601C, kFxGlow = 0x601D;

using Seq = std::vector<std::uint16_t>;

void Put(Seq& s, Block b, int take = -1) {
  const int n = take < 0 || take > b.count ? b.count : take;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<std::uint16_t>(b.first + i));
}
void Sound(Seq& s, int code) {
  s.push_back(kIkkiSoundMark);
  s.push_back(static_cast<std::uint16_t>(code));
}
// A swing whose blade sounds as it starts and lands at its sixth frame.
void PutSwing(Seq& s, int attack, int take, int landing) {
  const Block b = kSwing[attack];
  const int n = take < b.count ? take : b.count;
  for (int i = 0; i < n; ++i) {
    if (i == 0) Sound(s, kSndSwing);
    if (i == 5 && landing) Sound(s, landing);
    s.push_back(static_cast<std::uint16_t>(b.first + i));
  }
}

struct Tables {
  std::array<Seq, kIkkiSequenceCount> figure;
  std::array<Seq, kIkkiSequenceCount> effect;
  Tables();
};

Tables::Tables() {
  auto fig = [&](int n) -> Seq& { return figure[n]; };
  auto fx = [&](int n) -> Seq& { return effect[n]; };
  Put(fig(0), kIdle);
  // Action 0: the opening words.
  Put(fig(1), kWords, 1);
  Sound(fig(1), kSndCry);
  for (int i = 1; i < kWords.count; ++i) fig(1).push_back(static_cast<std::uint16_t>(kWords.first + i));
  Put(fig(2), kListen);
  // Actions 1, 3 and 4 are not played by the duel; they keep short poses.
  Put(fig(3), kSpare1);
  Put(fig(4), kIdle);
  Put(fig(7), kSpare2, 10);
  Put(fig(8), kIdle);
  Put(fig(9), {kSpare2.first + 10, 10});
  Put(fig(10), kIdle);
  // Action 2: the winner's triumph and the loser's fall.
  Sound(fig(5), kSndWin);
  Put(fig(5), kTriumph);
  Put(fig(6), kHit, 4);
  Sound(fig(6), kSndFall);
  Put(fig(6), kFall);
  fx(5) = {kFxGlow, kFxGlow, kFxGlow, kFxGlow};
  fx(6) = {kFxDust, kFxDust, kFxDust, kFxDust, kFxDust};
  // Action 5: the walk, by side.
  for (int side = 0; side < 2; ++side) {
    Seq& w = fig(11 + side);
    for (int i = 0; i < kWalk[side].count; ++i) {
      if (i % 8 == 0) Sound(w, kSndStep);
      w.push_back(static_cast<std::uint16_t>(kWalk[side].first + i));
    }
  }
  // Actions 6-14: the three basic attacks striking, dodged and countered.
  for (int attack = 0; attack < 3; ++attack) {
    const int strike = 6 + 3 * attack;
    Seq& sa = fig(2 * strike + 1);
    PutSwing(sa, attack, 16, kSndStrike);
    Seq& sb = fig(2 * strike + 2);
    Put(sb, kIdle, 5);
    Put(sb, kHit);
    // The blow lands with a flash and sparks.
    Seq& fa = fx(2 * strike + 1);
    fa = {kFxFlash, kFxFlash, kFxFlash, kFxSpark, kFxSparkGlow, kFxSparkFade};
    const int dodged = strike + 1;
    PutSwing(fig(2 * dodged + 1), attack, 16, 0);
    Seq& db = fig(2 * dodged + 2);
    Put(db, kIdle, 3);
    Sound(db, kSndDodge);
    Put(db, kDodge);
    const int countered = strike + 2;
    Seq& ca = fig(2 * countered + 1);
    PutSwing(ca, attack, 12, 0);
    Put(ca, kIdle, 4);
    Sound(ca, kSndStrike);
    Put(ca, kCountered);
    Seq& cb = fig(2 * countered + 2);
    Put(cb, kIdle, 3);
    Sound(cb, kSndDodge);
    Put(cb, kDodge, 8);
    Sound(cb, kSndCounter);
    Put(cb, kCounter);
    fx(2 * countered + 2) = {kFxFlash, kFxSpark, kFxSparkGlow, kFxSparkFade};
  }
  // Actions 15-17: battle cry, great shout, concentration (nobody reacts).
  const int crySounds[3] = {kSndBattleCry, kSndShout, kSndFocus};
  for (int i = 0; i < 3; ++i) {
    Seq& c = fig(31 + i);
    Put(c, kCries[i], 2);
    Sound(c, crySounds[i]);
    Put(c, {kCries[i].first + 2, kCries[i].count - 2});
    Seq& e = fx(31 + i);
    for (int k = 0; k < 8; ++k) e.push_back(static_cast<std::uint16_t>(kIkkiEffectFirst + 3 * i + k % 3));
  }
  // Actions 18-33: the combinations, their blows one after another, each
  // cut short so that four fit in 49 frames; the target reels at each blow.
  for (int combo = 8; combo < kIkkiMoveCount; ++combo) {
    const IkkiMove& m = kMoves[combo];
    const int action = combo + 10;
    Seq& a = fig(2 * action - 2);
    Seq& b = fig(2 * action - 1);
    Seq& e = fx(2 * action - 2);
    const int per = m.length == 4 ? 12 : m.length == 3 ? 14 : 16;
    for (int k = 0; k < m.length; ++k) {
      const int move = m.pattern[k];
      if (move >= 0 && move <= 2) {
        PutSwing(a, move, per, k + 1 == m.length ? kSndHeavy : kSndStrike);
      } else {
        const Block c = kCries[move - 4];
        Sound(a, crySounds[move - 4]);
        Put(a, c, per);
      }
      Put(b, kIdle, k == 0 ? 5 : 0);
      Put(b, kHit, per - (k == 0 ? 5 : 0) > kHit.count ? kHit.count : per - (k == 0 ? 5 : 0));
      const auto trail = static_cast<std::uint16_t>(kIkkiEffectFirst + 9 + (combo - 8) % 13);
      e.push_back(trail);
      e.push_back(trail);
      e.push_back(static_cast<std::uint16_t>(kFxSpark));
    }
    // The last, heaviest blow flares.
    e.push_back(kFxFlash);
    e.push_back(kFxSparkGlow);
    e.push_back(kFxSparkFade);
  }
  for (Seq& s : figure) s.push_back(kIkkiEndMark);
  for (Seq& s : effect) s.push_back(kIkkiEndMark);
}

const Tables& GetTables() {
  static const Tables tables;
  return tables;
}

// Sound-effect indexes of the sound codes 4096-4118: officer, female
// officer, beast (-1 none).
constexpr int kSoundFirst = 4096;
constexpr int kSounds[23][3] = {
    {33, 33, -1}, {41, 41, 62}, {42, 42, 42}, {43, 43, 67}, {44, 44, 64}, {45, 45, 63},
    {46, 46, -1}, {48, 48, 47}, {49, 49, 49}, {50, 52, 66}, {51, 51, -1}, {54, 54, 69},
    {55, 55, 70}, {56, 56, -1}, {57, 57, -1}, {58, 58, -1}, {59, 59, -1}, {60, 60, -1},
    {61, 61, -1}, {-1, -1, 68}, {71, 71, 65}, {72, 72, 72}, {73, 73, 73},
};

// The picture of a pose: A's and B's 130 poses among the officers'
// figures, the beast's 130 in its own file.
constexpr int kPictureA = 7918, kPictureB = 8203, kPictureBeast = 8378, kPoses = 130;
constexpr int kBeastFirst = 65;   // the beast's poses start at its speaking pose
constexpr int kBeastFallen = 44;  // and it lies where the officers' last pose stands
constexpr int kEffectPicture = 7753;

int Pose(int code) { return code < 258 ? code / 2 : kPoses - 1; }

}  // namespace

const IkkiMove* IkkiMoveTable() { return kMoves; }
const IkkiMove& GetIkkiMove(int code) { return kMoves[code >= 0 && code < kIkkiMoveCount ? code : kIkkiNothing]; }

int IkkiActionSequence(int action, int column) {
  if (column < 0 || column > 1 || action < 0 || action >= kIkkiActionCount) return -1;
  if (action <= 14) return 2 * action + 1 + column;
  if (action <= 17) return column == 0 ? action + 16 : 66;
  return 2 * action - 2 + column;
}

const std::uint16_t* IkkiFigureSequence(int n) {
  return n >= 0 && n < kIkkiSequenceCount ? GetTables().figure[n].data() : nullptr;
}
const std::uint16_t* IkkiEffectSequence(int n) {
  return n >= 0 && n < kIkkiSequenceCount ? GetTables().effect[n].data() : nullptr;
}

int IkkiFramePicture(int code, int column) {
  if (column < 0 || column > 2) return -1;
  if (code >= 0 && code < kIkkiFrameCodes) {
    const int pose = Pose(code);
    if (column == 0) return kPictureA + pose;
    if (column == 1) return kPictureB + pose;
    return kPictureBeast + (pose == kPoses - 1 ? kBeastFallen : (pose + kBeastFirst) % kPoses);
  }
  if (code >= kIkkiEffectFirst && code < kIkkiEffectFirst + kIkkiEffectCodes) {
    // The first effect has a picture facing right and one facing left (the
    // beast stands on the right); the others look the same either way.
    const int k = code - kIkkiEffectFirst;
    if (k == 0) return kEffectPicture + (column == 0 ? 0 : 1);
    return kEffectPicture + 1 + k;
  }
  return -1;
}

bool IsIkkiSoundCode(int code) { return code >= kSoundFirst && code < kSoundFirst + 23; }

int IkkiSoundEffect(int code, bool beast, bool female) {
  if (!IsIkkiSoundCode(code)) return -1;
  const int se = kSounds[code - kSoundFirst][beast ? 2 : female ? 1 : 0];
  return se >= 0 && se <= 86 ? se : -1;
}

int ReadIkkiSequence(const std::uint16_t* seq, int pictureColumn, bool beast, bool female, int* frames, int* sounds) {
  if (!seq || !frames) return 0;
  int n = 0;
  int pending = -1;
  // Stops at the end mark; the tables always hold one, and a sound mark
  // without its code is the end too.
  for (const std::uint16_t* p = seq; *p != kIkkiEndMark && n < kIkkiMaxFrames; ++p) {
    if (*p == kIkkiSoundMark) {
      if (p[1] == kIkkiEndMark) break;
      pending = IkkiSoundEffect(*++p, beast, female);
      continue;
    }
    if (*p >= 0xFF00) continue;
    frames[n] = IkkiFramePicture(*p, pictureColumn);
    if (sounds) sounds[n] = pending;
    pending = -1;
    ++n;
  }
  return n;
}

namespace {
bool Column(const CIkkiBushou* d, int action, int column, int& seq, int& picture, bool& beast, bool& female) {
  seq = IkkiActionSequence(action, column);
  if (seq < 0 || !d) return false;
  beast = d->IsBeast();
  CBushou* b = d->GetOfficer();
  female = !beast && IsValidBushou(b) && b->IsFemale();
  picture = beast ? 2 : (d->GetSide() == 1 ? 1 : 0);
  return true;
}
}  // namespace

int GetIkkiActionFrames(const CIkkiBushou* d, int action, int column, int* frames, int* sounds) {
  int seq, picture;
  bool beast, female;
  if (!Column(d, action, column, seq, picture, beast, female)) return 0;
  return ReadIkkiSequence(IkkiFigureSequence(seq), picture, beast, female, frames, sounds);
}

int GetIkkiEffectFrames(const CIkkiBushou* d, int action, int column, int* frames) {
  int seq, picture;
  bool beast, female;
  if (!Column(d, action, column, seq, picture, beast, female)) return 0;
  return ReadIkkiSequence(IkkiEffectSequence(seq), picture, beast, female, frames, nullptr);
}
