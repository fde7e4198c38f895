// What the defending side's rows are drawn to, kept apart from the scripts'
// text so that a slip in either shows: the member tables (places, waits,
// reaction sets, end points) and the motion patterns written out from them.
// Where the pictures only fix a script's shape (the sallies, the turncoats'
// charges, the single arrows of the centre squad), the check holds the
// script to its counts, its end points and the limits of its paths.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "war/siegeanim/SiegeValidator.h"

namespace {

// One answer to what a row's script should be, in one of two forms. Full fills script and frames,
// and Differences then compares step by step. Shape leaves both empty, and an empty script is what
// sends Differences into the checks on box, leg lengths, end point and sound.
struct Expected {
  std::vector<SiegeMotionStep> script;  // empty: only the counts and limits below
  std::vector<int> frames;              // empty: only the count
  // The default of -1 switches the count check off. Full and Shape both set the two counts, so a
  // mismatch is reported before anything is compared in detail.
  int steps = -1;
  int frameCount = -1;
  // A shape-only script: where its last positional step stands (x < -9999 =
  // free), the box its other points keep to, and the pictures it may use.
  POINT end{-10000, 0};
  // Half-open like a usual RECT: right and bottom are outside. A box ending at x 981 therefore
  // still accepts 980 and refuses 981.
  RECT box{-10000, -10000, 10000, 10000};
  // Inclusive ranges of picture ids, so {4480, 4480} admits exactly one picture. An empty list
  // puts no limit on the pictures.
  std::vector<std::pair<int, int>> pictures;
  // A charge: its first leg starts the cycle, every later leg goes on with it.
  bool legsKeepCycle = false;
};

using Step = SiegeMotionStep;
// Writes the point into both coordinate pairs, because SameStep compares x2 and y2 as well. A Move
// between two equal points has the same numbers but another op, so the two builders can't be
// exchanged even where nothing travels.
Step Stand(int x, int y, int first, int count, int start, int ticks) {
  return {kSiegeStand, x, y, x, y, first, count, start, ticks};
}
Step Move(int x, int y, int x2, int y2, int first, int count, int start, int ticks) {
  return {kSiegeMove, x, y, x2, y2, first, count, start, ticks};
}
Step Hidden(int ticks) { return {kSiegeHidden, 0, 0, 0, 0, 0, 0, 0, ticks}; }
// The effect number goes into both x and x2 and the delay into y. The search for the strike's
// sound in Differences relies on this when it compares x with 81.
Step Sound(int effect, int delay) { return {kSiegeSound, effect, delay, effect, 0, 0, 0, 0, 0}; }
Step Layer(int depth) { return {kSiegeLayer, depth, 0, depth, 0, 0, 0, 0, 0}; }
constexpr Step kFinish{kSiegeFinishGoOn, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Step kHold{kSiegeFinishHold, 0, 0, 0, 0, 0, 0, 0, 0};

// Both ends are included: Ids(4506, 4512) gives seven pictures. A last below first gives an empty
// list.
std::vector<int> Ids(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The sizes are read before the vectors are moved from. Setting the counts after the moves would
// record whatever the emptied vectors hold.
Expected Full(std::vector<Step> script, std::vector<int> frames) {
  Expected e;
  e.steps = static_cast<int>(script.size());
  e.frameCount = static_cast<int>(frames.size());
  e.script = std::move(script);
  e.frames = std::move(frames);
  return e;
}

// ------------------------------------------------------------- patterns

Expected Reaction(POINT p, int wait, int standFirst, int set) {
  // The first and count slots are positions in the frame list, not picture ids. The list is eight
  // standing pictures followed by eight of the reaction set, so the second step starts at 8. For
  // the first member of section 1 in scene 13, picture 6096 stands for 112 ticks and then 6160 to
  // 6167 run in 8 ticks.
  return Full({Stand(p.x, p.y, 0, 1, 0, wait), Stand(p.x, p.y, 8, 8, 0, 8), kHold},
              Join({Ids(standFirst, standFirst + 7), Ids(set, set + 7)}));
}
// Lays out ten pictures for each group in the order given, and that order is part of the
// comparison. The step carries a fixed 4 beside its 10, so callers have to pass four firsts, which
// makes a list of 40 frames.
Expected Turmoil(POINT p, std::initializer_list<int> groupFirsts) {
  std::vector<int> frames;
  for (int first : groupFirsts)
    for (int id = first; id < first + 10; ++id) frames.push_back(id);
  return Full({{kSiegeRandomGroup, p.x, p.y, p.x, p.y, 0, 10, 4, 100}, kHold}, std::move(frames));
}
// The finishing step comes ahead of the in-place loop, so both it and the closing hold must be
// there in this order. The loop step carries no coordinates, which is why this pattern takes no
// point.
Expected Ready(int standFirst) {
  return Full({kFinish, {kSiegeInPlace, 0, 0, 0, 0, 0, 8, 0, -1}, kHold}, Ids(standFirst, standFirst + 7));
}
// Three cycles of ten pictures with the first picture held for 6 ticks between them: 3 x 10 + 2 x
// 6 = 42 ticks before the hold. Firing builds the same rhythm for the machines with a shorter
// rest.
Expected Volleys(POINT p, int fireFirst) {
  const Step cycle = Stand(p.x, p.y, 0, 10, 0, 10);
  const Step pause = Stand(p.x, p.y, 0, 1, 0, 6);
  return Full({cycle, pause, cycle, pause, cycle, kHold}, Ids(fireFirst, fireFirst + 9));
}
// Leaves script and frames empty on purpose, so that the limits are checked instead of the steps.
// The caller adds box, end and legsKeepCycle afterwards where the scene fixes them.
Expected Shape(int steps, int frames, std::vector<std::pair<int, int>> pictures) {
  Expected e;
  e.steps = steps;
  e.frameCount = frames;
  e.pictures = std::move(pictures);
  return e;
}

// ------------------------------------------------------ defending infantry

struct WallMember {
  POINT at;
  // The index is the position of the scene in the section's scenes, so {6160, 6128, 6120} in
  // section 1 means 6160 in scene 13, 6128 in 16 and 6120 in 80.
  int sets[3];  // first picture of the reaction set, per reacting scene
};
// Scenes and waits run in parallel and share their index with the members' sets. A reordering of
// one array has to be made in the other two as well, or members react with the wrong delay or
// pictures.
struct Section {
  int scenes[3];
  int waits[3];
  int standFirst;
  // First of 40 consecutive pictures, used as four groups of ten. ExpectWallMember decides the
  // order in which the groups are listed.
  int turmoilBase;
  std::vector<WallMember> members;
};

// Built on the first call and then shared by reference. The position in each list is the member
// number less one and is indexed without a bounds check, so the lengths 16, 12 and 17 must agree
// with the sizes in References.
const std::vector<Section>& Sections() {
  static const std::vector<Section> sections = {
      {{13, 16, 80},
       {112, 48, 36},
       6096,
       6026,
       {{{240, 164}, {6160, 6160, 6152}},
        {{252, 168}, {6160, 6128, 6120}},
        {{196, 172}, {6120, 6120, 6120}},
        {{216, 180}, {6136, 6136, 6152}},
        {{168, 180}, {6152, 6152, 6136}},
        {{184, 180}, {6152, 6152, 6136}},
        {{96, 192}, {6152, 6152, 6136}},
        {{124, 192}, {6152, 6152, 6136}},
        {{60, 192}, {6152, 6152, 6136}},
        {{68, 200}, {6120, 6120, 6144}},
        {{20, 200}, {6136, 6136, 6144}},
        {{44, 208}, {6152, 6152, 6136}},
        {{-4, 204}, {6152, 6152, 6136}},
        {{0, 216}, {6136, 6136, 6152}},
        {{-32, 212}, {6152, 6152, 6136}},
        {{-16, 220}, {6152, 6152, 6136}}}},
      {{19, 22, 77},
       {36, 48, 48},
       6256,
       6196,
       {{{516, 140}, {6312, 6312, 6296}},
        {{532, 140}, {6304, 6304, 6312}},
        {{492, 144}, {6312, 6312, 6296}},
        {{500, 148}, {6312, 6280, 6280}},
        {{464, 152}, {6312, 6312, 6296}},
        {{476, 152}, {6288, 6288, 6312}},
        {{444, 156}, {6312, 6312, 6296}},
        {{460, 156}, {6280, 6280, 6280}},
        {{428, 160}, {6312, 6312, 6296}},
        {{440, 160}, {6312, 6312, 6296}},
        {{400, 172}, {6312, 6312, 6296}},
        {{416, 172}, {6312, 6312, 6296}}}},
      {{13, 16, 74},
       {107, 48, 29},
       6426,
       6356,
       {{{660, 104}, {6598, 6598, 6590}},
        {{668, 104}, {6590, 6590, 6574}},
        {{644, 108}, {6598, 6598, 6590}},
        {{652, 108}, {6590, 6590, 6574}},
        {{628, 112}, {6466, 6466, 6450}},
        {{636, 112}, {6450, 6450, 6450}},
        {{616, 112}, {6482, 6482, 6466}},
        {{624, 108}, {6458, 6458, 6450}},
        {{600, 116}, {6466, 6466, 6482}},
        {{608, 124}, {6482, 6482, 6466}},
        {{584, 120}, {6482, 6482, 6466}},
        {{596, 124}, {6482, 6482, 6466}},
        {{572, 120}, {6482, 6482, 6466}},
        {{556, 120}, {6482, 6482, 6466}},
        {{556, 124}, {6482, 6482, 6466}},
        {{564, 120}, {6482, 6482, 6466}},
        {{540, 128}, {6482, 6482, 6466}}}},
  };
  return sections;
}

// The sally of the centre's first member, written out; the other four keep
// to its shape with their own points.
bool ExpectSallyFirst(int scene, Expected& e) {
  // Each of these holds seven pictures. Where both are joined, run fills positions 0 to 6 and
  // second 7 to 13, so a leg starting at 7 switches to the second cycle and the strike moves on to
  // 14. Without second the strike starts at 7.
  const std::vector<int> run = Ids(4506, 4512), second = Join({{4480}, Ids(4493, 4498)});
  // Scenes that share a case share one script. ExpectSallyOther sorts the same scenes into its
  // five columns, so a scene added here usually needs its column there too.
  switch (scene) {
    case 27:
    case 185:
    case 190:
      // The first leg starts the cycle at 0 and the next one has -1, meaning that it goes on with
      // the running cycle. The strike is a Move whose two ends are the same point, and the frame
      // list has 7 + 10 = 17 entries.
      e = Full({Move(553, 468, 732, 532, 0, 7, 0, 41), Layer(183), Move(732, 532, 808, 524, 0, 7, -1, 19), Sound(81, 7),
                Move(808, 524, 808, 524, 7, 10, 0, 10), kHold},
               Join({run, Ids(4548, 4557)}));
      return true;
    case 28:
    case 186:
    case 191:
      e = Full({Move(548, 473, 896, 564, 0, 7, 0, 56), Layer(183), Move(896, 564, 972, 644, 0, 7, -1, 9), Sound(81, 7),
                Move(972, 644, 972, 644, 7, 10, 0, 10), kHold},
               Join({run, Ids(4558, 4567)}));
      return true;
    case 29:
    case 187:
    case 192:
      e = Full({Move(548, 473, 872, 520, 0, 7, 0, 57), Layer(183), Move(872, 520, 900, 504, 7, 7, -1, 8), Sound(81, 7),
                Move(900, 504, 900, 504, 14, 10, 0, 15), kHold},
               Join({run, second, Ids(4528, 4537)}));
      return true;
    case 183:
    case 188:
      // Three legs instead of two and no layer change. The last leg uses the second cycle, so the
      // list is 7 + 7 + 10 = 24 frames and the strike begins at position 14.
      e = Full({Move(549, 476, 609, 492, 0, 7, 0, 16), Move(609, 492, 641, 492, 0, 7, -1, 8),
                Move(641, 492, 664, 464, 7, 7, -1, 14), Sound(81, 7), Move(664, 464, 664, 464, 14, 10, 0, 10), kHold},
               Join({run, second, Ids(4548, 4557)}));
      return true;
    case 184:
    case 189:
      e = Full({Move(554, 476, 670, 516, 0, 7, 0, 31), Move(670, 516, 688, 544, 0, 7, -1, 14), Sound(81, 7),
                Move(688, 544, 688, 544, 7, 10, 0, 10), kHold},
               Join({run, Ids(4558, 4567)}));
      return true;
    default:
      return false;
  }
}

// Members 2 to 5 are held to counts, pictures and a box. Member 1 never gets here, because
// ExpectWallMember returns for it first, and the row index member - 2 depends on that.
bool ExpectSallyOther(int member, int scene, Expected& e) {
  // Steps / frames by member (2-5) and scene column 27, 28, 29, 183, 184.
  static constexpr int kCounts[4][5][2] = {{{6, 17}, {6, 17}, {6, 24}, {6, 24}, {5, 17}},
                                           {{7, 25}, {7, 25}, {7, 32}, {6, 25}, {4, 17}},
                                           {{6, 25}, {6, 17}, {6, 24}, {6, 25}, {6, 25}},
                                           {{6, 17}, {7, 25}, {6, 24}, {5, 24}, {5, 24}}};
  // Stays at -1 for a scene outside the sally, and the test below must come before the table is
  // indexed. Member 3 in scene 184 takes row 1, column 4: 4 steps and 17 frames.
  int column = -1;
  if (scene == 27 || scene == 185 || scene == 190) column = 0;
  if (scene == 28 || scene == 186 || scene == 191) column = 1;
  if (scene == 29 || scene == 187 || scene == 192) column = 2;
  if (scene == 183 || scene == 188) column = 3;
  if (scene == 184 || scene == 189) column = 4;
  if (column < 0) return false;
  e = Shape(kCounts[member - 2][column][0], kCounts[member - 2][column][1],
            {{4480, 4480}, {4493, 4498}, {4506, 4519}, {4528, 4537}, {4548, 4575}});
  e.box = {520, 468, 981, 645};  // out of the gate at x 520-562, down to the attackers
  return true;
}

// Tries the scenes common to the whole wall first (reactions, turmoil, ready) and then those that
// belong to single members. False means that the member has no animation in the scene, which the
// check reports as a problem if a script was given.
bool ExpectWallMember(int section, int member, int scene, Expected& e) {
  const Section& s = Sections()[section - 1];
  const WallMember& m = s.members[member - 1];
  // The first four members of section 3 stand with pictures of their own and use another turmoil
  // base, although their places and waits still come from the section's table.
  const bool rushGroup = section == 3 && member <= 4;
  const int standFirst = rushGroup ? 6566 : s.standFirst;
  for (int k = 0; k < 3; ++k)
    if (scene == s.scenes[k]) {
      e = Reaction(m.at, s.waits[k], standFirst, m.sets[k]);
      return true;
    }
  if (scene == 182) {
    const int b = rushGroup ? 6526 : s.turmoilBase;
    // The groups are listed as second, first, fourth, third. With section 1's base of 6026 the
    // list starts at 6036, 6026, 6056 and 6046, and a list in plain ascending order would be
    // reported as different.
    e = Turmoil(m.at, {b + 10, b, b + 30, b + 20});
    return true;
  }
  if (scene == 193) {
    e = Ready(standFirst);
    return true;
  }
  // These are the scenes in which ExpectWallStones drops its stones. The member works at (496,
  // 120) and not at its table place. The test has to precede the next one, which returns for
  // member 1 whatever the scene.
  if (section == 2 && member == 1 && (scene == 25 || scene == 26 || scene == 179)) {
    e = Full({Layer(100), Stand(496, 120, 0, 10, 0, 30), kHold}, Ids(6416, 6425));
    return true;
  }
  if (section == 2 && member == 1) return ExpectSallyFirst(scene, e);
  if (section == 2 && member <= 5) return ExpectSallyOther(member, scene, e);
  if (rushGroup && scene >= 65 && scene <= 67) {
    // End point and whether it shouts, by member and scene.
    static constexpr int kEnds[4][3][3] = {{{663, 84, 1}, {730, 76, 1}, {769, 72, 1}},
                                           {{670, 85, 1}, {743, 76, 1}, {777, 72, 1}},
                                           {{677, 87, 1}, {712, 77, 1}, {753, 76, 0}},
                                           {{689, 86, 0}, {722, 80, 0}, {761, 76, 1}}};
    const int* end = kEnds[member - 1][scene - 65];
    // The run lengthens with the scene: 20 ticks in scene 65, 25 in 66 and 30 in 67.
    const int ticks = 20 + 5 * (scene - 65);
    std::vector<Step> script{Move(m.at.x, m.at.y, end[0], end[1], 0, 7, 0, ticks)};
    // The sound is a step of its own, so a silent member has a script of three steps and the
    // others have four. Member 4 is silent in scenes 65 and 66, and member 3 in 67.
    if (end[2]) script.push_back(Sound(81, 7));
    script.push_back(Move(end[0], end[1], end[0], end[1], 7, 10, 0, 10));
    script.push_back(kHold);
    e = Full(std::move(script), Join({Ids(6498, 6504), Ids(6526, 6535)}));
    return true;
  }
  return false;
}

// Both members drop stones in scene 179. Apart from that, member 1 belongs to scene 25 and member
// 2 to scene 26.
bool ExpectWallStones(int member, int scene, Expected& e) {
  if (scene != 179 && scene != (member == 1 ? 25 : 26)) return false;
  static constexpr POINT kPoints[2][8] = {
      {{604, 162}, {631, 179}, {653, 207}, {677, 244}, {697, 286}, {713, 329}, {728, 378}, {738, 430}},
      {{580, 160}, {599, 195}, {614, 241}, {623, 291}, {629, 342}, {634, 397}, {643, 460}, {648, 530}}};
  // The whole script comes to 35 steps: this pause, three stones of 11 steps (two sounds, eight
  // points, one gap) and the hold.
  std::vector<Step> script{Hidden(10)};
  for (int stone = 0; stone < 3; ++stone) {
    script.push_back(Sound(21, 0));
    for (const POINT& q : kPoints[member - 1]) script.push_back(Stand(q.x, q.y, 0, 1, 0, 1));
    script.push_back(Sound(22, 0));
    // The gap after the last stone is 1 tick, not 2, since no further stone follows it.
    script.push_back(Hidden(stone < 2 ? 2 : 1));
  }
  script.push_back(kHold);
  e = Full(std::move(script), {7551});
  return true;
}

// ------------------------------------------- arrows, stones and catapults

struct Flight {
  // Eight points of one tick each. The frames are positions in the frame list, so the same flight
  // serves the plain and the burning pictures, which differ only in the list given with it.
  POINT points[8];
  int frames[8];
};

// Three shots of ten steps, then one closing step and the hold, 32 steps in all. A null ending
// puts a hidden tick where the fire form has its flames, so both forms have the same length. The
// ending is copied during the call and not kept.
std::vector<Step> Volley(const Flight& f, const Step* ending) {
  std::vector<Step> script;
  for (int shot = 0; shot < 3; ++shot) {
    script.push_back(Hidden(8));
    script.push_back(Sound(82, 0));
    for (int i = 0; i < 8; ++i)
      script.push_back(Move(f.points[i].x, f.points[i].y, f.points[i].x, f.points[i].y, f.frames[i], 1, 0, 1));
  }
  script.push_back(ending ? *ending : Hidden(1));
  script.push_back(kHold);
  return script;
}

// Each stone has its own two sounds, but the impact pictures appear once, after the third. That
// gives 3 x 11 + 3 = 36 steps. The impact takes four list positions from impactFirst, so the stone
// pictures must fill exactly the positions before it.
std::vector<Step> StoneVolley(const Flight& f, POINT impact, int impactFirst) {
  std::vector<Step> script;
  for (int stone = 0; stone < 3; ++stone) {
    script.push_back(Hidden(4));
    script.push_back(Sound(21, 0));
    for (int i = 0; i < 8; ++i)
      script.push_back(Move(f.points[i].x, f.points[i].y, f.points[i].x, f.points[i].y, f.frames[i], 1, 0, 1));
    script.push_back(Sound(22, 0));
  }
  script.push_back(Move(impact.x, impact.y, impact.x, impact.y, impactFirst, 4, 0, 4));
  script.push_back(Hidden(1));
  script.push_back(kHold);
  return script;
}

// Appended behind the arrow pictures in the fire lists, so the position of a flame depends on how
// many arrow pictures come first: the first flame is at 4 after four of them and at 5 after five.
const std::vector<int> kFlames = Ids(2857, 2863);

// Both variants: [0] plain, [1] fire.
bool ExpectWallVolley(int member, int scene, std::vector<Expected>& out) {
  // Keyed by scene, not by member. The scene test below lets through just the six keys listed
  // here, so the at() lookup doesn't throw. A scene added to that test needs an entry here as
  // well.
  static const std::map<int, Flight> kFlights = {
      {31,
       {{{169, 139}, {286, 101}, {403, 108}, {495, 175}, {562, 261}, {609, 351}, {645, 439}, {675, 521}},
        {0, 0, 1, 1, 2, 2, 3, 3}}},
      {32,
       {{{487, 123}, {570, 101}, {651, 117}, {709, 171}, {751, 235}, {779, 301}, {798, 365}, {812, 424}},
        {0, 0, 1, 1, 2, 2, 3, 3}}},
      {30,
       {{{633, 95}, {689, 86}, {742, 99}, {778, 137}, {801, 181}, {818, 224}, {831, 266}, {841, 305}},
        {0, 0, 1, 2, 3, 3, 4, 4}}},
      {68,
       {{{495, 112}, {525, 78}, {554, 52}, {583, 36}, {614, 28}, {641, 32}, {664, 44}, {676, 63}},
        {0, 0, 1, 1, 2, 2, 3, 3}}},
      {69,
       {{{495, 112}, {522, 77}, {552, 45}, {588, 20}, {629, 6}, {673, 6}, {712, 24}, {740, 58}},
        {0, 0, 1, 1, 2, 2, 3, 3}}},
      {70,
       {{{495, 112}, {523, 75}, {553, 41}, {590, 13}, {634, 0}, {680, 2}, {724, 16}, {764, 40}},
        {0, 0, 1, 1, 2, 2, 3, 3}}},
  };
  const int own = member == 1 ? 31 : member == 2 ? 32 : 30;
  if (scene != own && !(member == 3 && scene >= 68 && scene <= 70)) return false;
  const Flight& f = kFlights.at(scene);
  Step burn{};
  std::vector<int> plain, fire;
  if (scene == 31 || scene == 32) {
    // Position 4 with a count of 4 follows directly after the four arrow pictures and so shows
    // flames 2857 to 2860.
    burn = scene == 31 ? Stand(715, 621, 4, 4, 0, 8) : Stand(817, 600, 4, 4, 0, 8);
    plain = {7467, 7468, 7469, scene == 31 ? 7471 : 7472};
    fire = Join({{7424, 7425, 7426, scene == 31 ? 7428 : 7429}, kFlames});
  } else if (scene == 30) {
    // Five arrow pictures come first here, so position 9 is the fifth flame and the step shows
    // 2861 to 2863. Scenes 68 to 70 reach the same three flames from position 8, because they have
    // four arrow pictures.
    burn = Move(863, 341, 863, 341, 9, 3, 0, 9);
    plain = {7473, 7474, 7477, 7478, 7476};
    // The order follows the positions used by the flight and not the ids. Each burning arrow is
    // the plain one less 43, as in 7473 and 7430, which helps when checking one list against the
    // other.
    fire = Join({{7430, 7431, 7434, 7435, 7433}, kFlames});
  } else {
    static constexpr POINT kBurn[3] = {{686, 91}, {725, 86}, {793, 80}};
    const POINT b = kBurn[scene - 68];
    burn = Move(b.x, b.y, b.x, b.y, 8, 3, 0, 9);
    plain = Ids(7451, 7454);
    fire = Join({Ids(7408, 7411), kFlames});
  }
  // The plain form goes first. When a script matches neither, the check reports its differences
  // from this first entry.
  out = {Full(Volley(f, nullptr), plain), Full(Volley(f, &burn), fire)};
  return true;
}

bool ExpectCatapultStones(int member, int scene, std::vector<Expected>& out) {
  struct Shot {
    Flight flight;
    POINT impact;
    int impactFirst;
  };
  // Scenes 71 to 73 share this arc and differ only in where the stone lands.
  static const Flight k71 = {{{552, 52}, {575, 34}, {599, 17}, {626, 3}, {654, -2}, {683, 4}, {708, 19}, {732, 36}},
                             {0, 0, 0, 0, 0, 1, 1, 1}};
  // An empty frame table is all zeros, so those stones keep a single picture at position 0 and the
  // impact starts at 1. The k71 arc uses positions 0 and 1, which moves the impact to 2.
  static const std::map<int, Shot> kShots = {
      {35,
       {{{{223, 41}, {347, 10}, {468, 24}, {562, 98}, {629, 189}, {678, 282}, {716, 370}, {746, 447}}, {}},
        {708, 432},
        1}},
      {38,
       {{{{223, 41}, {373, 5}, {521, 23}, {647, 93}, {740, 192}, {806, 303}, {856, 405}, {896, 498}}, {}},
        {890, 552},
        1}},
      {36,
       {{{{563, 34}, {636, 20}, {701, 48}, {746, 101}, {773, 161}, {787, 222}, {797, 278}, {804, 331}}, {}},
        {732, 320},
        1}},
      {37,
       {{{{563, 35}, {649, 16}, {731, 32}, {792, 86}, {834, 152}, {864, 219}, {887, 283}, {903, 343}}, {}},
        {812, 376},
        1}},
      {39,
       {{{{563, 35}, {653, 19}, {741, 26}, {815, 68}, {870, 128}, {912, 191}, {946, 253}, {975, 311}}, {}},
        {932, 308},
        1}},
      {71, {k71, {664, 68}, 2}},
      {72, {k71, {712, 68}, 2}},
      {73, {k71, {752, 36}, 2}},
  };
  const bool own = member == 1 ? (scene == 35 || scene == 38)
                               : (scene == 36 || scene == 37 || scene == 39 || (scene >= 71 && scene <= 73));
  if (!own) return false;
  const Shot& s = kShots.at(scene);
  // One script serves both variants, since only the pictures change. The lists must keep the same
  // layout, stones first and then the four impact pictures, or impactFirst would point at the
  // wrong ones.
  const auto script = StoneVolley(s.flight, s.impact, s.impactFirst);
  if (scene >= 71)
    out = {Full(script, Join({{7550, 7551}, Ids(7573, 7576)})), Full(script, Join({{7553, 7554}, Ids(7573, 7576)}))};
  else
    out = {Full(script, Join({{member == 1 ? 7549 : 7550}, Ids(7569, 7572)})),
           Full(script, Join({{member == 1 ? 7552 : 7553}, Ids(7569, 7572)}))};
  return true;
}

// Like Reaction, but the list has one resting picture instead of eight, so the struck pictures
// start at position 1 and nine frames are expected.
Expected Struck(POINT c, int wait, std::vector<int> frames) {
  return Full({Stand(c.x, c.y, 0, 1, 0, wait), Stand(c.x, c.y, 1, 8, 0, 8), kHold}, std::move(frames));
}
// The same sequence as Volleys with 2 ticks of rest: 3 x 10 + 2 x 2 = 34 ticks before the hold.
Expected Firing(POINT c, std::vector<int> frames, int pause = 2) {
  const Step cycle = Stand(c.x, c.y, 0, 10, 0, 10), rest = Stand(c.x, c.y, 0, 1, 0, pause);
  return Full({cycle, rest, cycle, rest, cycle, kHold}, std::move(frames));
}

bool ExpectWallCatapult(int member, int scene, Expected& e) {
  if (member == 1) {
    const POINT c{72, 0};
    const std::map<int, int> waits = {{15, 124}, {18, 165}, {82, 36}};
    // The comma operator fills e and then yields true, so the expectation and the result are set
    // in a single return. The same form is used in the functions below.
    if (waits.count(scene)) return e = Struck(c, waits.at(scene), Join({{7146}, Ids(7157, 7164)})), true;
    if (scene == 35 || scene == 38) return e = Firing(c, Ids(7146, 7155)), true;
    return false;
  }
  const POINT c{476, 8};
  const std::map<int, int> waits = {{15, 112}, {76, 41}, {79, 48}};
  if (waits.count(scene)) return e = Struck(c, waits.at(scene), Join({{7175}, Ids(7186, 7193)})), true;
  if (scene == 36 || scene == 37 || scene == 39) return e = Firing(c, Ids(7175, 7184)), true;
  // These scenes fire with another set of ten pictures, 7165 to 7174, although the machine stays
  // at the same point.
  if (scene >= 71 && scene <= 73) return e = Firing(c, Ids(7165, 7174)), true;
  return false;
}

// -------------------------------------------------- defending crossbowmen

bool ExpectCrossbowman(int squad, int member, int scene, Expected& e) {
  // The second dimension fits the largest squad. Squads 1 and 3 have 8 and 7 members and the rest
  // of their rows is (0, 0), so the member counts in References are what keeps those entries from
  // being used.
  static constexpr POINT kAt[3][11] = {
      {{96, 152}, {108, 156}, {76, 160}, {84, 164}, {48, 168}, {36, 176}, {0, 168}, {-24, 180}},
      {{420, 120},
       {448, 120},
       {432, 128},
       {428, 132},
       {404, 140},
       {384, 136},
       {372, 148},
       {348, 144},
       {332, 152},
       {344, 156},
       {296, 156}},
      {{592, 96}, {604, 96}, {580, 100}, {592, 100}, {576, 104}, {568, 100}, {556, 104}}};
  const POINT at = kAt[squad - 1][member - 1];
  static constexpr int kStand[3] = {6714, 6894, 7074};
  const int standFirst = kStand[squad - 1];
  if (scene == 193) return e = Ready(standFirst), true;
  if (scene == 182) {
    static constexpr int kTurmoil[3][4] = {
        {6684, 6674, 6704, 6694}, {6864, 6854, 6884, 6874}, {7044, 7034, 7064, 7054}};
    const int* t = kTurmoil[squad - 1];
    return e = Turmoil(at, {t[0], t[1], t[2], t[3]}), true;
  }
  if (squad == 1) {
    static constexpr int kSets[8][3] = {{6738, 6738, 6738}, {6778, 6778, 6778}, {6770, 6770, 6770}, {6738, 6738, 6738},
                                        {6770, 6770, 6770}, {6770, 6730, 6770}, {6754, 6754, 6738}, {6770, 6770, 6770}};
    if (scene == 14) return e = Reaction(at, 120, standFirst, kSets[member - 1][0]), true;
    if (scene == 17) return e = Reaction(at, 161, standFirst, kSets[member - 1][1]), true;
    if (scene == 81) return e = Reaction(at, 36, standFirst, kSets[member - 1][2]), true;
    if (scene == 31) return e = Volleys(at, 6654), true;
    return false;
  }
  if (squad == 3) {
    static constexpr int kSets[7] = {7130, 7098, 7130, 7106, 7098, 7130, 7130};
    if (scene == 75) return e = Reaction(at, 29, standFirst, kSets[member - 1]), true;
    if (scene == 30) return e = Volleys(at, 7014), true;
    return false;
  }
  // The first column serves scenes 14, 20 and 23, the second scene 78. Member 8 reacts with 6918
  // in scene 23 and with 6950 in scene 78.
  static constexpr int kSets[11][2] = {{6958, 6950}, {6926, 6918}, {6950, 6950}, {6950, 6950},
                                       {6918, 6918}, {6950, 6950}, {6950, 6950}, {6918, 6950},
                                       {6950, 6950}, {6918, 6926}, {6934, 6942}};
  if (scene == 14) return e = Reaction(at, 114, standFirst, kSets[member - 1][0]), true;
  if (scene == 20) return e = Reaction(at, 36, standFirst, kSets[member - 1][0]), true;
  if (scene == 23) return e = Reaction(at, 48, standFirst, kSets[member - 1][0]), true;
  if (scene == 78) return e = Reaction(at, 48, standFirst, kSets[member - 1][1]), true;
  if (scene == 32) return e = Volleys(at, 6834), true;
  if (scene >= 68 && scene <= 70) return e = Volleys(at, 6814), true;
  // From here on only members 1 to 5 and scenes 33 and 34 remain, so the code below can treat
  // anything other than 33 as 34.
  if (member > 5 || (scene != 33 && scene != 34)) return false;
  if (member == 5 && scene == 33) {
    // The list is eight standing pictures, seven running and ten striking. The legs therefore
    // start at position 8 and the strike at 15, and the expected total is 25 frames.
    e = Full({Stand(529, 491, 0, 1, 0, 7), Move(529, 491, 792, 592, 8, 7, 0, 54), Layer(187),
              Move(792, 592, 856, 632, 8, 7, -1, 14), Sound(81, 7), Move(856, 632, 856, 632, 15, 10, 0, 10), kHold},
             Join({Ids(5658, 5665), Ids(5546, 5552), Ids(5638, 5647)}));
    return true;
  }
  // Member 3 has one step and eight pictures more than the others in both scenes: 25 against 17
  // frames in scene 33, and 32 against 24 in 34.
  const bool release = member == 3;
  e = Shape(release ? 7 : 6, scene == 33 ? (release ? 25 : 17) : (release ? 32 : 24),
            {{5532, 5538}, {5546, 5552}, {5598, 5599}, {5608, 5617}, {5638, 5647}, {5658, 5665}});
  e.box = scene == 33 ? RECT{400, 400, 973, 645} : RECT{400, 400, 981, 541};
  return true;
}

// -------------------------------------------------------------- turncoats

bool ExpectTurncoatFigure(int kind, int member, int scene, Expected& e) {
  // kind 0 infantry, 1 cavalry, 2 crossbowmen.
  static constexpr POINT kAt[3][6] = {{{856, 248}, {868, 252}, {888, 252}, {860, 264}, {892, 264}, {884, 272}},
                                      {{804, 256}, {832, 256}, {784, 272}, {804, 272}, {828, 272}},
                                      {{920, 232}, {892, 236}, {916, 240}, {904, 248}, {928, 252}, {948, 256}}};
  static constexpr int kPicture[3] = {7211, 7244, 7296};
  // Indexed by k in the loop below, where the reaction scenes lie five apart and are offset by the
  // kind. Infantry reacts in 40, 45, 50, 55 and 60, cavalry in 41, 46 and so on. The reaction set
  // follows directly on the eight standing pictures.
  static constexpr int kWaits[3][5] = {{31, 44, 48, 36, 48}, {28, 34, 48, 36, 48}, {41, 60, 48, 36, 48}};
  const POINT at = kAt[kind][member - 1];
  const int pic = kPicture[kind];
  if (scene == 193) return e = Ready(pic), true;
  for (int k = 0; k < 5; ++k)
    if (scene == 40 + kind + 5 * k) return e = Reaction(at, kWaits[kind][k], pic, pic + 8), true;
  if (kind == 2 && scene >= 93 && scene <= 97) return e = Volleys(at, 7286), true;
  const int first = kind == 0 ? 83 : 88;
  // Passes only infantry members from 4 and cavalry members from 3, each within its five charge
  // scenes. This keeps row between 0 and 2 and column between 0 and 4 for the tables below.
  if (kind == 2 || scene < first || scene > first + 4 || member < (kind == 0 ? 4 : 3)) return false;
  // Steps / frames by member and scene, and the charge's end.
  static constexpr int kInfantry[3][5][2] = {{{4, 17}, {5, 17}, {5, 24}, {6, 24}, {5, 24}},
                                             {{4, 17}, {5, 25}, {5, 24}, {6, 24}, {5, 24}},
                                             {{4, 17}, {4, 17}, {5, 24}, {6, 24}, {5, 24}}};
  static constexpr int kCavalry[3][5][2] = {{{5, 24}, {4, 17}, {5, 24}, {7, 39}, {6, 32}},
                                            {{5, 24}, {4, 17}, {5, 24}, {8, 32}, {6, 32}},
                                            {{5, 24}, {4, 17}, {5, 24}, {7, 32}, {5, 24}}};
  static constexpr POINT kEnds[6][5] = {{{834, 308}, {753, 324}, {886, 359}, {892, 606}, {919, 437}},
                                        {{865, 319}, {774, 320}, {899, 365}, {856, 612}, {910, 449}},
                                        {{850, 315}, {794, 322}, {907, 381}, {834, 634}, {902, 468}},
                                        {{816, 316}, {736, 332}, {876, 368}, {880, 592}, {924, 431}},
                                        {{840, 304}, {764, 320}, {900, 368}, {860, 596}, {896, 448}},
                                        {{868, 324}, {804, 316}, {912, 380}, {828, 612}, {970, 423}}};
  const int column = scene - first;
  const int row = kind == 0 ? member - 4 : member - 3;
  // This charge is written out in full. Its 6 steps, 24 frames and end at (834, 634) also stand in
  // the tables above, so a change has to be made in both places.
  if (kind == 0 && member == 6 && scene == 86) {
    e = Full({Move(884, 272, 965, 358, 0, 7, 0, 21), Move(965, 358, 875, 488, 7, 7, -1, 28),
              Move(875, 488, 834, 634, 7, 7, -1, 26), Sound(81, 7), Move(834, 634, 834, 634, 14, 10, 0, 7), kHold},
             Join({Ids(4654, 4660), Ids(4513, 4519), Ids(4558, 4567)}));
    return true;
  }
  if (kind == 1 && member == 5 && scene == 88) {
    e = Full({Move(828, 272, 880, 304, 0, 7, 0, 18), Move(880, 304, 868, 324, 7, 7, -1, 6), Sound(81, 10),
              Move(868, 324, 868, 324, 14, 10, 0, 10), kHold},
             Join({Ids(5010, 5023), Ids(5054, 5063)}));
    return true;
  }
  const auto& counts = kind == 0 ? kInfantry[row][column] : kCavalry[row][column];
  e = kind == 0 ? Shape(counts[0], counts[1], {{4513, 4519}, {4548, 4567}, {4654, 4715}})
                : Shape(counts[0], counts[1], {{4909, 4915}, {4936, 4945}, {5010, 5071}});
  // Infantry fills rows 0 to 2 and cavalry 3 to 5. Cavalry member 4 in scene 90 has row 1 and
  // column 2, so its strike must be at kEnds[4][2], (900, 368).
  e.end = kEnds[kind == 0 ? row : 3 + row][column];
  e.box = {700, 240, 1000, 660};
  // Asked of the charges alone. The sallies' shapes leave it off and are not checked for how their
  // legs start.
  e.legsKeepCycle = true;
  return true;
}

bool ExpectTurncoatArrows(int scene, std::vector<Expected>& out) {
  struct Arc {
    Flight flight;
    Step fire;
    std::vector<int> plain, burning;
  };
  // The closing fire step is stored with its arc because its position depends on the number of
  // arrow pictures. Scene 96 has five and starts its flames at 5, while 93 has four and starts at
  // 4. Plain and burning lists must have equal length for the flight's positions to fit both.
  static const std::map<int, Arc> kArcs = {
      {93,
       {{{{915, 222}, {893, 208}, {856, 207}, {819, 236}, {796, 285}, {780, 340}, {767, 397}, {756, 451}},
         {0, 0, 1, 1, 2, 2, 3, 3}},
        Move(791, 484, 791, 484, 4, 4, 0, 8),
        {7483, 7484, 7461, 7464},
        {7440, 7441, 7418, 7421}}},
      {94,
       {{{{915, 222}, {901, 216}, {880, 208}, {852, 209}, {824, 227}, {806, 258}, {793, 291}, {783, 325}},
         {0, 0, 1, 1, 2, 2, 3, 3}},
        Move(797, 389, 797, 389, 4, 4, 0, 8),
        {7483, 7484, 7461, 7464},
        {7440, 7441, 7418, 7421}}},
      {95,
       {{{{915, 222}, {907, 209}, {889, 199}, {877, 226}, {872, 261}, {870, 299}, {869, 337}, {868, 374}},
         {0, 0, 1, 2, 2, 2, 3, 3}},
        Move(879, 411, 879, 411, 8, 3, 0, 9),
        {7458, 7460, 7461, 7464},
        {7415, 7417, 7418, 7421}}},
      {96,
       {{{{915, 222}, {917, 189}, {927, 226}, {930, 283}, {931, 348}, {932, 419}, {932, 491}, {932, 564}},
         {0, 0, 1, 1, 2, 2, 3, 4}},
        Move(941, 680, 941, 680, 5, 4, 0, 8),
        {7458, 7460, 7461, 7464, 7465},
        {7415, 7417, 7418, 7421, 7422}}},
      {97,
       {{{{915, 222}, {919, 205}, {926, 181}, {943, 195}, {954, 228}, {964, 263}, {973, 299}, {982, 335}},
         {0, 0, 1, 1, 2, 2, 3, 3}},
        Move(971, 351, 971, 351, 8, 3, 0, 9),
        {7458, 7460, 7476, 7464},
        {7415, 7417, 7433, 7421}}},
  };
  const auto a = kArcs.find(scene);
  if (a == kArcs.end()) return false;
  // The address passed for the ending points into the static map, so it is valid for the whole
  // call.
  out = {Full(Volley(a->second.flight, nullptr), a->second.plain),
         Full(Volley(a->second.flight, &a->second.fire), Join({a->second.burning, kFlames}))};
  return true;
}

bool ExpectTurncoatMachine(int scene, Expected& e) {
  const POINT c{892, 124};
  // Scenes in which the machine is struck, with the ticks it rests first. They lie five apart and
  // fall between the figures' reaction scenes.
  static const std::map<int, int> kWaits = {{43, 77}, {48, 70}, {53, 48}, {58, 36}, {63, 48}};
  if (kWaits.count(scene)) return e = Struck(c, kWaits.at(scene), Join({{7260}, Ids(7271, 7278)})), true;
  if (scene >= 98 && scene <= 102) return e = Firing(c, Ids(7260, 7269)), true;
  return false;
}

bool ExpectTurncoatStones(int scene, std::vector<Expected>& out) {
  static const std::map<int, std::pair<std::vector<POINT>, POINT>> kArcs = {
      {98,
       {{{916, 140}, {901, 127}, {871, 111}, {835, 140}, {815, 198}, {799, 270}, {785, 351}, {771, 440}}, {708, 432}}},
      {99,
       {{{916, 140}, {899, 125}, {862, 108}, {818, 143}, {786, 208}, {759, 290}, {733, 384}, {707, 486}}, {620, 548}}},
      {100,
       {{{916, 140}, {904, 120}, {873, 114}, {856, 170}, {846, 242}, {838, 329}, {832, 426}, {826, 533}}, {768, 520}}},
      {101,
       {{{916, 140}, {917, 115}, {922, 86}, {928, 148}, {933, 226}, {938, 318}, {944, 421}, {949, 534}}, {890, 552}}},
      {102,
       {{{916, 140}, {919, 124}, {924, 96}, {941, 75}, {952, 124}, {963, 183}, {974, 249}, {986, 322}}, {932, 308}}},
  };
  const auto a = kArcs.find(scene);
  if (a == kArcs.end()) return false;
  Flight f{};
  // The list positions run backwards along the arc: 2 for the first three points, 1 for the next
  // three and 0 for the last two. With 7549 to 7551 in the list, the stone shows 7551, then 7550,
  // then 7549. The three stone pictures put the impact at position 3.
  for (int i = 0; i < 8; ++i) f.points[i] = a->second.first[i], f.frames[i] = i < 3 ? 2 : i < 6 ? 1 : 0;
  const auto script = StoneVolley(f, a->second.second, 3);
  out = {Full(script, Join({Ids(7549, 7551), Ids(7569, 7572)})),
         Full(script, Join({Ids(7552, 7554), Ids(7569, 7572)}))};
  return true;
}

// --------------------------------------------------------------- the check

// Every expectation the row has for the scene (one per variant for the
// members with a variant), or none when the row is not one of ours.
using Expect = std::function<bool(int scene, std::vector<Expected>& out)>;

// Adapts a function with a single expectation to the list form used in the table. The function is
// captured by value because the returned object outlives the argument. When it returns false, out
// is left as it was.
Expect One(std::function<bool(int, Expected&)> f) {
  return [f](int scene, std::vector<Expected>& out) {
    Expected e;
    if (!f(scene, e)) return false;
    out = {std::move(e)};
    return true;
  };
}

// Maps the row's name to the function that knows its scenes. The table is filled once, on the
// first call, and the names have to match the rows' names to the letter, since an unknown name is
// passed over without a report.
const std::map<std::string, Expect>& References() {
  static const std::map<std::string, Expect> refs = [] {
    std::map<std::string, Expect> r;
    char name[96];
    // These counts bound the member numbers given to the unchecked table lookups. They must grow
    // or shrink together with the lists in Sections.
    const int sizes[3] = {16, 12, 17};
    for (int section = 1; section <= 3; ++section)
      for (int m = 1; m <= sizes[section - 1]; ++m) {
        std::snprintf(name, sizeof name, "CWarKoujousenDefHoheiUnitVO%d_%02d", section, m);
        // The lambda captures by value, as the loop variables are gone by the time it is called.
        // The key is copied out of the buffer, so name can be reused for the next entry.
        r[name] = One([=](int s, Expected& e) { return ExpectWallMember(section, m, s, e); });
      }
    for (int m = 1; m <= 2; ++m) {
      std::snprintf(name, sizeof name, "CWarKoujousenDefHoheiIshiUnitVO1_%02d", m);
      r[name] = One([=](int s, Expected& e) { return ExpectWallStones(m, s, e); });
    }
    for (int m = 1; m <= 3; ++m) {
      std::snprintf(name, sizeof name, "CWarKoujousenDefYaUnitVO%d_01", m);
      r[name] = [=](int s, std::vector<Expected>& out) { return ExpectWallVolley(m, s, out); };
    }
    for (int m = 1; m <= 2; ++m) {
      std::snprintf(name, sizeof name, "CWarKoujousenDefIshiUnitVO%d_01", m);
      r[name] = [=](int s, std::vector<Expected>& out) { return ExpectCatapultStones(m, s, out); };
      std::snprintf(name, sizeof name, "CWarKoujousenDefHekirekishaUnitVO%d_01", m);
      r[name] = One([=](int s, Expected& e) { return ExpectWallCatapult(m, s, e); });
    }
    const int squads[3] = {8, 11, 7};
    for (int squad = 1; squad <= 3; ++squad)
      for (int m = 1; m <= squads[squad - 1]; ++m) {
        std::snprintf(name, sizeof name, "CWarKoujousenDefDoheiUnitVO%d_%02d", squad, m);
        r[name] = One([=](int s, Expected& e) { return ExpectCrossbowman(squad, m, s, e); });
      }
    // The position here is the kind number that ExpectTurncoatFigure uses to index its tables, so
    // the order can't be changed on its own.
    const char* kinds[3] = {"Hohei", "Kihei", "Dohei"};
    const int counts[3] = {6, 5, 6};
    for (int kind = 0; kind < 3; ++kind)
      for (int m = 1; m <= counts[kind]; ++m) {
        std::snprintf(name, sizeof name, "CWarKoujousenDefNegaeri%sUnitVO1_%02d", kinds[kind], m);
        r[name] = One([=](int s, Expected& e) { return ExpectTurncoatFigure(kind, m, s, e); });
      }
    // Arrows and stones already return a list with both variants and go in directly. The machine
    // has a single form and needs the adapter.
    r["CWarKoujousenDefNegaeriYaUnitVO1_01"] = ExpectTurncoatArrows;
    r["CWarKoujousenDefNegaeriHekirekishaUnitVO1_01"] = One(ExpectTurncoatMachine);
    r["CWarKoujousenDefNegaeriIshiUnitVO1_01"] = ExpectTurncoatStones;
    return r;
  }();
  return refs;
}

// Prints the nine fields in the order of the step's initialisers, so a reported step can be
// compared directly with the written-out one. With 32-bit ints the longest text is 9 x 11 digits
// and signs, 8 blanks and 2 braces, 109 characters.
std::string StepText(const Step& s) {
  char text[128];
  std::snprintf(text, sizeof text, "{%d %d %d %d %d %d %d %d %d}", s.op, s.x, s.y, s.x2, s.y2, s.first, s.count,
                s.start, s.ticks);
  return text;
}

bool SameStep(const Step& a, const Step& b) {
  return a.op == b.op && a.x == b.x && a.y == b.y && a.x2 == b.x2 && a.y2 == b.y2 && a.first == b.first &&
         a.count == b.count && a.start == b.start && a.ticks == b.ticks;
}

// Only these ops are treated as holding points. Sounds and layers keep an effect number or a depth
// in x, which the box test would otherwise take for a place on the map.
bool Positional(int op) { return op == kSiegeStand || op == kSiegeMove || op == kSiegeRandomGroup; }

// The reasons a script differs from one expectation (none when it matches).
std::vector<std::string> Differences(const Expected& e, const Step* steps, int length, SiegeFrameList frames) {
  std::vector<std::string> why;
  if (e.steps >= 0 && e.steps != length)
    why.push_back(std::to_string(length) + " steps where the member has " + std::to_string(e.steps));
  if (e.frameCount >= 0 && e.frameCount != frames.count)
    why.push_back(std::to_string(frames.count) + " frames where the member has " + std::to_string(e.frameCount));
  // Once a count is wrong, the steps or frames no longer line up and every later comparison would
  // add noise, so the count messages are returned alone.
  if (!why.empty()) return why;
  for (std::size_t i = 0; i < e.script.size() && i < static_cast<std::size_t>(length); ++i)
    if (!SameStep(steps[i], e.script[i])) {
      // Stops at the first step that differs, as one inserted or shifted step would make the
      // following ones differ too.
      why.push_back("step " + std::to_string(i) + ": " + StepText(steps[i]) + " differs from the written-out " +
                    StepText(e.script[i]));
      return why;
    }
  if (!e.frames.empty() && !std::equal(e.frames.begin(), e.frames.end(), frames.ids, frames.ids + frames.count))
    why.push_back("the frame list differs from the written-out pictures");
  // Names the first stray picture and then stops. The order of the pictures is not checked for a
  // shape, just that each lies in one of the ranges.
  if (!e.pictures.empty())
    for (int k = 0; k < frames.count; ++k)
      if (std::none_of(e.pictures.begin(), e.pictures.end(),
                       [&](const auto& r) { return frames.ids[k] >= r.first && frames.ids[k] <= r.second; })) {
        why.push_back("picture " + std::to_string(frames.ids[k]) + " is not one the scene's pictures name");
        break;
      }
  if (e.script.empty()) {
    const Step* last = nullptr;
    for (int i = 0; i < length; ++i) {
      const Step& s = steps[i];
      if (!Positional(s.op)) continue;
      last = &s;
      // Both ends are tested, since a leg can start inside the box and leave it. For a standing
      // step the two points are equal.
      for (const POINT p : {POINT{s.x, s.y}, POINT{s.x2, s.y2}})
        if (p.x < e.box.left || p.x >= e.box.right || p.y < e.box.top || p.y >= e.box.bottom) {
          why.push_back("step " + std::to_string(i) + ": (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                        ") is off the scene's path");
          return why;
        }
      // Applies to legs that really travel. The strike is also a Move, but with equal ends, and so
      // is exempt from the 5 to 63 ticks.
      if (s.op == kSiegeMove && s.ticks > 0 && (s.x != s.x2 || s.y != s.y2) && (s.ticks < 5 || s.ticks > 63))
        why.push_back("step " + std::to_string(i) + ": a leg of " + std::to_string(s.ticks) + " ticks (5-63)");
    }
    if (e.legsKeepCycle) {
      int legs = 0;
      for (int i = 0; i < length; ++i) {
        const Step& s = steps[i];
        if (s.op != kSiegeMove || (s.x == s.x2 && s.y == s.y2)) continue;
        // The two sides differ when the first leg doesn't start at 0 or a later one does. The
        // counter is raised inside the test, so legs is already 1 in the message for the first
        // leg.
        if ((legs++ == 0) != (s.start == 0)) {
          why.push_back("step " + std::to_string(i) + ": a leg that starts its cycle at " + std::to_string(s.start) +
                        (legs == 1 ? " (the first leg starts it at 0)" : " (a later leg goes on with it, -1)"));
          break;
        }
      }
    }
    // The last positional step is the strike, so its x2 and y2 give the place of the blow. A
    // script with no positional step fails here as well if an end is set.
    if (e.end.x > -10000 && (!last || last->x2 != e.end.x || last->y2 != e.end.y))
      why.push_back("the strike is not at (" + std::to_string(e.end.x) + ", " + std::to_string(e.end.y) + ")");
    // Shapes describe sallies and charges, which end in a blow, so sound 81 must occur somewhere
    // in them. Written-out scripts don't need this, as their sound is compared as a step.
    if (std::none_of(steps, steps + length, [](const Step& s) { return s.op == kSiegeSound && s.x == 81; }))
      why.push_back("the strike makes no sound");
  }
  return why;
}

}  // namespace

// Adds nothing to out when the script agrees with one of the row's expectations. A row without an
// entry, a null script and an empty one are passed over silently, so Differences can count on at
// least one step.
void CheckSiegeDefenceScript(const SiegeMemberRow& row, int scene, const SiegeMotionStep* steps, int length,
                             SiegeFrameList frames, std::vector<SiegeProblem>& out) {
  const auto ref = References().find(row.name);
  if (ref == References().end() || !steps || length < 1) return;
  std::vector<Expected> candidates;
  // The row is known, but its member has no animation in this scene, so the mere presence of a
  // script is the problem.
  if (!ref->second(scene, candidates)) {
    out.push_back({row.name, scene, "animates in a scene its member table does not give it"});
    return;
  }
  // A member with a variant matches the plain or the fire form.
  std::vector<std::string> first;
  for (const Expected& e : candidates) {
    auto why = Differences(e, steps, length, frames);
    if (why.empty()) return;
    // Keeps the differences from the first candidate only. Listing those of both variants would
    // mix messages about plain and burning pictures for the same script.
    if (first.empty()) first = std::move(why);
  }
  for (auto& w : first) out.push_back({row.name, scene, std::move(w)});
}
