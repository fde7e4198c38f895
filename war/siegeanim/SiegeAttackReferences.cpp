// What the attacking side's members are drawn to: every row's step and frame
// counts by scene, and where they are fixed, the scripts, pictures, lengths
// and end points. Written from the drawings, not from the scripts' text.
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "war/siegeanim/SiegeReference.h"

namespace {
namespace attack_refs {

using Steps = std::vector<SiegeMotionStep>;
using Ids = std::vector<int>;

// A standing step repeats its point as the end point, so both pairs are always filled. The index
// in first counts within the row's frame list and is not a picture id.
SiegeMotionStep St(int x, int y, int first, int count, int start, int ticks) {
  return {kSiegeStand, x, y, x, y, first, count, start, ticks};
}
// A start of -1 continues the cycle where the step before left it, while 0 begins it again.
SiegeMotionStep Mv(int x, int y, int x2, int y2, int first, int count, int start, int ticks) {
  return {kSiegeMove, x, y, x2, y2, first, count, start, ticks};
}
SiegeMotionStep Hd(int ticks) { return {kSiegeHidden, 0, 0, 0, 0, 0, 0, 0, ticks}; }
// The delay sits in the y field: 0 plays the sound at once, and a positive value plays it that
// many ticks later. The step itself takes no tick.
SiegeMotionStep Snd(int effect, int delay) { return {kSiegeSound, effect, delay, effect, 0, 0, 0, 0, 0}; }
SiegeMotionStep Layer(int depth) { return {kSiegeLayer, depth, 0, depth, 0, 0, 0, 0, 0}; }
// Marks the row as finished but lets the script run on, whereas kHld below marks it and stops
// there.
const SiegeMotionStep kFin{kSiegeFinishGoOn, 0, 0, 0, 0, 0, 0, 0, 0};
const SiegeMotionStep kHld{kSiegeFinishHold, 0, 0, 0, 0, 0, 0, 0, 0};
// Here the start value 4 is the number of frame groups, so the row needs 4 * count pictures: 40
// for a count of 10.
SiegeMotionStep Rnd(int x, int y, int count) { return {kSiegeRandomGroup, x, y, x, y, 0, count, 4, 100}; }
// Has no point of its own: the object stays where it was placed and cycles pictures 0 to 7 without
// end.
SiegeMotionStep Loop8() { return {kSiegeInPlace, 0, 0, 0, 0, 0, 8, 0, -1}; }

// Both ends are included: Run(7442, 7445) gives four ids. If last is below first the list is
// empty.
Ids Run(int first, int last) {
  Ids ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}
// The order of the parts fixes the indices the scripts use. Joining 8, 7 and 10 pictures puts the
// second part at index 8 and the third at 15.
Ids Join(std::initializer_list<Ids> parts) {
  Ids all;
  for (const Ids& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// One expectation for a set of scenes. The setters return the entry itself so that a row can be
// written as one chain, and what a chain leaves out stays open for another entry of the same scene
// to fill.
struct Entry {
  std::vector<int> scenes;
  int variant;  // -1 either, 0 plain, 1 fire
  SiegeExpected e;
  Entry& Script(Steps s) { return e.script = std::move(s), *this; }
  Entry& Frames(Ids f) { return e.frames = std::move(f), *this; }
  Entry& Ticks(int t) { return e.ticks = t, *this; }
  Entry& Last(int t) { return e.lastTicks = t, *this; }
  Entry& End(int x, int y) { return e.hasEnd = true, e.end = {x, y}, *this; }
  Entry& Overrun(int step) { return e.overrunStep = step, *this; }
};

class Table {
 public:
  // The returned reference is good only until the next Add for the same row, because the list may
  // then move its entries. Use it within the same statement, as the chains here do. Steps and
  // frames are always set, so a second entry for a scene has to repeat the right counts.
  Entry& Add(const std::string& row, std::vector<int> scenes, int steps, int frames, int variant = -1) {
    auto& list = m_rows["CWarKoujousen" + row];
    list.push_back({std::move(scenes), variant, {}});
    list.back().e.steps = steps;
    list.back().e.frameCount = frames;
    return list.back();
  }
  // The transparent comparison of the map allows the search by string_view without building a
  // string. Null means that the row is not in the table at all.
  const std::vector<Entry>* Find(std::string_view row) const {
    const auto it = m_rows.find(row);
    return it == m_rows.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::vector<Entry>, std::less<>> m_rows;
};

std::vector<int> Scenes(int first, int last) { return Run(first, last); }
// Builds the row name without the class prefix that Add puts in front: group OffKiheiUnit, set 1,
// member 3 gives OffKiheiUnitVO1_03.
std::string Member(const char* group, int set, int m) {
  char name[64];
  std::snprintf(name, sizeof name, "%sVO%d_%02d", group, set, m);
  return name;
}

// The shapes every troop shares.
void Struck(Table& t, const std::string& row, std::vector<int> scenes, POINT at, int wait, Ids frames) {
  // Picture 0 stands for the wait, then pictures 8 to 15 play once in 8 ticks and the last one is
  // held. The list therefore needs 16 pictures, of which 1 to 7 are not shown by this script.
  t.Add(row, std::move(scenes), 3, static_cast<int>(frames.size()))
      .Script({St(at.x, at.y, 0, 1, 0, wait), St(at.x, at.y, 8, 8, 0, 8), kHld})
      .Frames(std::move(frames));
}
void Turmoil(Table& t, const std::string& row, POINT at, Ids frames) {
  // Forty pictures make four groups of ten. With 100 ticks the random step draws ten groups before
  // it holds.
  t.Add(row, {182}, 2, 40).Script({Rnd(at.x, at.y, 10), kHld}).Frames(std::move(frames));
}
void Ready(Table& t, const std::string& row, Ids frames, bool withHold = true) {
  // The finish mark comes first, so the row counts as done from its first tick while the loop goes
  // on. The loop never ends, so the optional hold is not reached and only changes the step count,
  // 3 or 2.
  Steps s{kFin, Loop8()};
  if (withHold) s.push_back(kHld);
  t.Add(row, {193}, withHold ? 3 : 2, 8).Script(std::move(s)).Frames(std::move(frames));
}
// Three rounds of ten pictures with picture 0 shown during both pauses. A pause of 6 gives 10 + 6
// + 10 + 6 + 10 = 42 ticks, and a pause of 8 gives 46. With moving set the same drawing is written
// as moves whose two ends are equal, which changes the op but not the place.
Steps Volleys(POINT at, int pause, bool moving = false) {
  auto step = [&](int first, int count, int ticks) {
    return moving ? Mv(at.x, at.y, at.x, at.y, first, count, 0, ticks) : St(at.x, at.y, first, count, 0, ticks);
  };
  return {step(0, 10, 10), step(0, 1, pause), step(0, 10, 10), step(0, 1, pause), step(0, 10, 10), kHld};
}
// Three flights of eight one-tick points, each after a wait and a sound.
Steps Flights(const std::vector<SiegeMotionStep>& flight, int wait, int sound, int arrival = -1) {
  Steps s;
  // Eight points make ten steps a round with wait and sound, or eleven with an arrival sound.
  // Three rounds are 30 or 33 steps, to which the callers add their own ending.
  for (int k = 0; k < 3; ++k) {
    s.push_back(Hd(wait));
    s.push_back(Snd(sound, 0));
    s.insert(s.end(), flight.begin(), flight.end());
    if (arrival >= 0) s.push_back(Snd(arrival, 0));
  }
  return s;
}
Steps Points(std::initializer_list<POINT> points, std::initializer_list<int> frames) {
  Steps s;
  auto f = frames.begin();
  // Each point is a move of one tick with equal ends and a single picture. The frames list is
  // walked in step with the points and must be at least as long.
  for (const POINT& p : points) s.push_back(Mv(p.x, p.y, p.x, p.y, *f++, 1, 0, 1));
  return s;
}
const std::initializer_list<int> kArrowFrames = {0, 0, 1, 1, 2, 2, 3, 3};

// --------------------------------------------------- ladders, rams, cavalry

void Engines(Table& t) {
  // An entry without scenes makes the row known without giving it anything to expect: a search for
  // it answers -1 rather than 0.
  t.Add("OffHashigoUnitVO1_01", {}, 0, 0);
  t.Add("OffHashigoUnitVO2_01", {}, 0, 0);
  // h is the hidden wait, p and q are the ends of the approach and m its ticks. pause is the rest
  // between the two blows, and first is the first of 17 picture ids.
  struct Ram {
    int member, h;
    POINT p, q;
    int m, pause, first;
    std::vector<int> scenes;
  };
  const Ram rams[] = {{1, 28, {376, 584}, {256, 536}, 15, 4, 5884, {7}},
                      {2, 14, {592, 468}, {576, 464}, 5, 3, 5901, {8}},
                      {3, 14, {592, 468}, {576, 464}, 5, 3, 5918, {7, 9}},
                      {4, 21, {592, 468}, {576, 464}, 5, 3, 5935, {10}},
                      {5, 21, {772, 304}, {684, 284}, 15, 4, 5952, {7}}};
  for (const Ram& r : rams) {
    const POINT q = r.q;
    // Each blow is a cycle of 12 pictures cut in half by the sound. The second half has start -1,
    // so it goes on with the seventh picture instead of repeating the first six. The first ram
    // takes 28 + 15 + 12 + 4 + 12 = 71 ticks.
    t.Add(Member("OffShoushaUnit", r.member, 1), r.scenes, 10, 17)
        .Script({Hd(r.h), Mv(r.p.x, r.p.y, q.x, q.y, 0, 5, 0, r.m), St(q.x, q.y, 5, 12, 0, 6), Snd(28, 0),
                 St(q.x, q.y, 5, 12, -1, 6), St(q.x, q.y, 5, 1, 0, r.pause), St(q.x, q.y, 5, 12, 0, 6), Snd(28, 0),
                 St(q.x, q.y, 5, 12, -1, 6), kHld})
        .Frames(Run(r.first, r.first + 16));
  }
  const POINT set1[] = {{376, 664}, {432, 668}, {328, 684}, {360, 704}, {416, 700}};
  for (int m = 1; m <= 5; ++m) {
    const std::string row = Member("OffKiheiUnit", 1, m);
    // The blocks of ten are not in rising order: indices 0 to 9 are 4818 to 4827, and 10 to 19 are
    // 4808 to 4817. The other turmoil rows swap their blocks in pairs in the same way.
    Turmoil(t, row, set1[m - 1], Join({Run(4818, 4827), Run(4808, 4817), Run(4838, 4847), Run(4828, 4837)}));
    Ready(t, row, Run(4848, 4855));
  }
  const POINT set2[] = {{656, 536}, {700, 552}, {612, 556}, {640, 568}, {696, 576}, {616, 592}, {660, 600}};
  // Set 2's charge runs from set2 over a to b. The three arrays are read with the same index, so a
  // member added to one must be added to all.
  const POINT a[] = {{692, 504}, {728, 516}, {652, 528}, {680, 524}, {716, 532}, {656, 552}, {692, 560}};
  const POINT b[] = {{644, 484}, {680, 496}, {612, 500}, {632, 500}, {672, 508}, {612, 512}, {652, 528}};
  for (int m = 1; m <= 7; ++m) {
    const std::string row = Member("OffKiheiUnit", 2, m);
    const POINT s = set2[m - 1], pa = a[m - 1], pb = b[m - 1];
    // The finish mark stands before the endless hidden step, so the scene need not wait for a
    // rider who has left. The closing hold is never reached but belongs to the step count of 5.
    t.Add(row, {7, 9}, 5, 14)
        .Script({Mv(s.x, s.y, pa.x, pa.y, 0, 7, 0, 7), Mv(pa.x, pa.y, pb.x, pb.y, 7, 7, -1, 7), kFin, Hd(-1), kHld})
        .Frames(Run(4888, 4901));
    // Only the second half differs from scene 99 below: 4972 to 4979 here, 4964 to 4971 there.
    const Ids hit = Join({Run(4956, 4963), Run(4972, 4979)});
    Struck(t, row, {26}, s, 38, hit);
    Struck(t, row, {31}, s, 48, hit);
    Struck(t, row, {184}, s, 52, hit);
    // Unlike the shared struck shape, this one already shows the first picture of the second half
    // for 24 ticks before playing it.
    t.Add(row, {99}, 4, 16)
        .Script({St(s.x, s.y, 0, 1, 0, 12), St(s.x, s.y, 8, 1, 0, 24), St(s.x, s.y, 8, 8, 0, 8), kHld})
        .Frames(Run(4956, 4971));
    Turmoil(t, row, s, Join({Run(4926, 4935), Run(4916, 4925), Run(4946, 4955), Run(4936, 4945)}));
    Ready(t, row, Run(4956, 4963));
  }
  const POINT set3[] = {{776, 328}, {756, 344}, {788, 344}, {748, 364}, {792, 360}, {768, 376}};
  for (int m = 1; m <= 6; ++m) {
    const std::string row = Member("OffKiheiUnit", 3, m);
    const POINT s = set3[m - 1];
    Struck(t, row, {36}, s, 36, Join({Run(5064, 5071), Run(5080, 5087)}));
    Struck(t, row, {84}, s, 31, Run(5064, 5079));
    Struck(t, row, {89}, s, 34, Run(5064, 5079));
    t.Add(row, {94, 104}, 4, 16)
        .Script({St(s.x, s.y, 0, 1, 0, 16), St(s.x, s.y, 8, 1, 0, 32), St(s.x, s.y, 8, 8, 0, 8), kHld})
        .Frames(Run(5064, 5079));
    Turmoil(t, row, s, Join({Run(5034, 5043), Run(5024, 5033), Run(5054, 5063), Run(5044, 5053)}));
    Ready(t, row, Run(5064, 5071));
    // Only the first three members have charges in scenes 45 to 49.
    if (m > 3) continue;
    // The sound step shares its tick with the first tick of the final move. With a delay of 10 the
    // sound falls on the tick after that move's ten pictures, when the hold begins.
    if (m == 1)
      t.Add(row, {45}, 5, 17)
          .Script({Mv(776, 328, 799, 294, 0, 7, 0, 13), Mv(799, 294, 872, 275, 0, 7, -1, 21), Snd(81, 10),
                   Mv(872, 275, 872, 275, 7, 10, 0, 10), kHld})
          .Frames(Join({Run(4996, 5002), Run(5024, 5033)}));
    else
      t.Add(row, {45}, 5, 17);
    // The other charges: four to eight steps, 17 to 39 pictures.
    t.Add(row, {46}, 6, 17);
    // For these scenes only the counts are fixed, so script, pictures and lengths stay open.
    t.Add(row, {47}, 7, 24);
    t.Add(row, {48}, 8, 31);
    t.Add(row, {49}, 8, 39);
  }
}

// ------------------------------------------------------ attacking infantry

void Infantry(Table& t) {
  const POINT v1[] = {{500, 648}, {448, 664}, {524, 668}, {556, 676}, {492, 692},
                      {536, 692}, {576, 696}, {504, 712}, {564, 712}};
  // Steps / frames of scenes 1 and 13, 14, 15 and the last step of scene 1.
  struct Charge {
    // last is the length in ticks of the last timed step, and -1 leaves it open. For member 1 it
    // is the 15 ticks of the move before the finish mark.
    int steps, frames, last;
  };
  const Charge c1[] = {{7, 16, 15}, {7, 25, -1}, {6, 16, 15}, {6, 16, 15}, {5, 15, 15},
                       {7, 22, 58}, {7, 22, 58}, {6, 22, 30}, {6, 22, 25}};
  for (int m = 1; m <= 9; ++m) {
    const std::string row = Member("OffHoheiUnit", 1, m);
    const Charge& c = c1[m - 1];
    // Member 2 has one step and 17 pictures more in scenes 14 and 15 than in 1 and 13, and the two
    // scenes end at different points.
    if (m == 2) {
      t.Add(row, {1, 13}, 7, 25);
      t.Add(row, {14}, 8, 42).End(-4, 176);
      t.Add(row, {15}, 8, 42).End(167, 155);
    } else if (m == 1) {
      // The four scenes differ only in the length of the last move. The totals are 3 + 31 + 19 +
      // 47 + 15 = 115 ticks for scenes 1 and 13, 123 for scene 14 and 127 for scene 15.
      for (int scene : {1, 13, 14, 15}) {
        const int last = scene == 14 ? 23 : scene == 15 ? 27 : 15;
        t.Add(row, {scene}, 7, 16)
            .Script({St(500, 648, 0, 1, 0, 3), Mv(500, 648, 304, 636, 1, 7, 0, 31),
                     Mv(304, 636, 228, 540, 1, 7, -1, 19), Mv(228, 540, 132, 248, 8, 8, 0, 47),
                     Mv(132, 248, 120, 216, 8, 8, -1, last), kFin, kHld})
            .Frames(Join({{4408}, Run(4339, 4345), Run(4360, 4367)}));
      }
    } else {
      t.Add(row, {1, 13}, c.steps, c.frames).Last(c.last);
      // The same 8 and 12 extra ticks as in member 1's last move, so the offsets must change
      // together with the lengths written there.
      t.Add(row, {14}, c.steps, c.frames).Last(c.last + 8);
      t.Add(row, {15}, c.steps, c.frames).Last(c.last + 12);
    }
    if (m == 9) {
      // Three legs to (240, 644), then the stand.
      for (auto [scene, last] : {std::pair{1, 25}, {13, 25}, {14, 33}, {15, 37}})
        t.Add(row, {scene}, 6, 22).Last(last).End(240, 644).Ticks(8 + 42 + 23 + 17 + last);
    }
    Turmoil(t, row, v1[m - 1], Join({Run(4378, 4387), Run(4368, 4377), Run(4398, 4407), Run(4388, 4397)}));
    Ready(t, row, Run(4408, 4415));
  }
  const POINT v2[] = {{712, 432}, {740, 432}, {760, 444}, {792, 456}, {704, 452}, {728, 456},
                      {740, 464}, {760, 464}, {784, 468}, {696, 480}, {720, 488}, {748, 488}};
  const Charge c2[] = {{7, 32, -1}, {5, 22, 44}, {6, 30, 38}, {6, 30, 34}, {6, 32, 20}, {6, 30, 34},
                       {6, 32, 15}, {5, 25, 28}, {6, 32, 17}, {5, 25, 20}, {5, 25, 14}, {5, 25, 21}};
  // Pairs of scene and the ticks a member stands before it is struck.
  const std::pair<int, int> waits2[] = {{25, 38}, {35, 36}, {93, 48}, {98, 36}, {183, 50}};
  for (int m = 1; m <= 12; ++m) {
    const std::string row = Member("OffHoheiUnit", 2, m);
    const Charge& c = c2[m - 1];
    const POINT s = v2[m - 1];
    // Member 1 gains a step and 17 pictures in scenes 14 and 15 and is given end points. The
    // others keep their counts, and their last step grows by 7 and 5 ticks, not by the 8 and 12 of
    // set 1.
    if (m == 1) {
      t.Add(row, {1, 13}, 7, 32);
      t.Add(row, {14}, 8, 49).End(464, 116);
      t.Add(row, {15}, 8, 49).End(560, 100);
    } else {
      t.Add(row, {1, 13}, c.steps, c.frames).Last(c.last);
      t.Add(row, {14}, c.steps, c.frames).Last(c.last + 7);
      t.Add(row, {15}, c.steps, c.frames).Last(c.last + 5);
    }
    t.Add(row, {8}, 4, 7).Frames(Run(4513, 4519)).Ticks(14);
    for (auto [scene, wait] : waits2) {
      // The script is fixed but the pictures are not; only their number, 16, is checked against
      // the indices 8 to 15 used here.
      t.Add(row, {scene}, 3, 16).Script({St(s.x, s.y, 0, 1, 0, wait), St(s.x, s.y, 8, 8, 0, 8), kHld});
    }
    // The same kind of step as Rnd makes, with groups of seven: 4 * 7 = 28 pictures.
    t.Add(row, {181}, 2, 28).Script({{kSiegeRandomGroup, s.x, s.y, s.x, s.y, 0, 7, 4, 100}, kHld});
    Turmoil(t, row, s, Join({Run(4538, 4547), Run(4528, 4537), Run(4558, 4567), Run(4548, 4557)}));
    Ready(t, row, Run(4568, 4575));
    // Seven walking pictures and then twelve more at the halt give the 19 pictures, each shown for
    // one tick in this row.
    if (m == 5)
      t.Add(row, {180}, 3, 19)
          .Script({Mv(704, 452, 668, 444, 0, 7, 0, 7), Mv(668, 444, 640, 456, 7, 12, 0, 12), kHld});
    // Same end point as member 5 but a longer way: 13 ticks to get there and 12 at the halt make
    // 25.
    if (m == 6) t.Add(row, {180}, 3, 19).End(640, 456).Ticks(13 + 12);
    if (m == 7 || m == 8) t.Add(row, {180}, 4, 27).End(640, 456);
  }
  const POINT v3[] = {{832, 316}, {820, 324}, {828, 328}, {840, 328}, {852, 332},
                      {812, 340}, {828, 344}, {844, 352}, {824, 360}};
  const std::pair<int, int> waits3[] = {{30, 48}, {83, 31}, {88, 34}, {103, 48}};
  for (int m = 1; m <= 9; ++m) {
    const std::string row = Member("OffHoheiUnit", 3, m);
    const POINT s = v3[m - 1];
    // Member 1 carries the full script; for the others the pictures and the total of 21 ticks are
    // enough, which leaves their paths open.
    if (m == 1)
      t.Add(row, {7}, 4, 7)
          .Script({Mv(832, 316, 792, 312, 0, 7, 0, 21), kFin, Hd(-1), kHld})
          .Frames(Run(4647, 4653));
    else
      t.Add(row, {7}, 4, 7).Frames(Run(4647, 4653)).Ticks(21);
    for (auto [scene, wait] : waits3)
      t.Add(row, {scene}, 3, 16).Script({St(s.x, s.y, 0, 1, 0, wait), St(s.x, s.y, 8, 8, 0, 8), kHld});
    Turmoil(t, row, s, Join({Run(4678, 4687), Run(4668, 4677), Run(4698, 4707), Run(4688, 4697)}));
    Ready(t, row, Run(4708, 4715));
    // Members 6 to 9 have no entries for scenes 40 to 44.
    if (m > 5) continue;
    if (m == 5) {
      t.Add(row, {40}, 4, 17).End(892, 280);
      t.Add(row, {41}, 4, 17).End(840, 284);
      t.Add(row, {42}, 5, 24).End(936, 260);
      // Pictures 0 to 6, 7 to 13 and 14 to 23 serve the three phases. Starts of -1 carry the cycle
      // over: after 43 ticks it stands at 43 % 7 = 1, and after 10 more at 4, so the third move
      // opens with picture 7 + 4 = 11. In all the script takes 43 + 10 + 17 + 10 = 80 ticks.
      t.Add(row, {43}, 6, 24)
          .Script({Mv(852, 332, 976, 268, 0, 7, 0, 43), Mv(976, 268, 992, 240, 0, 7, -1, 10),
                   Mv(992, 240, 932, 204, 7, 7, -1, 17), Snd(81, 7), Mv(932, 204, 932, 204, 14, 10, 0, 10), kHld});
      t.Add(row, {44}, 5, 17).End(1004, 212);
    } else {
      t.Add(row, {40}, 4, 17);
      t.Add(row, {41}, 4, 17);
      t.Add(row, {42}, 5, 24);
      t.Add(row, {43}, 6, 24);
      t.Add(row, {44}, 5, 17);
    }
  }
}

// --------------------------------------------- arrows, stones and catapult

void Missiles(Table& t) {
  // One flight of eight points; kArrowFrames shows each of its four pictures for two points in a
  // row.
  const Steps vo1 = Points({{663, 562}, {611, 446}, {554, 330}, {488, 223}, {407, 139}, {313, 99}, {240, 131},
                            {214, 184}},
                           kArrowFrames);
  Steps plain = Flights(vo1, 8, 82);
  // Copied before either ending is added, so both variants share the three flights and differ only
  // after them.
  Steps fire = plain;
  // One hidden tick closes the plain variant at 3 * 16 + 1 = 49 ticks. The fire variant shows
  // pictures 4 to 7 twice in 8 ticks and ends at 56. Either way the script has 32 steps.
  plain.insert(plain.end(), {Hd(1), kHld});
  fire.insert(fire.end(), {Mv(128, 208, 128, 208, 4, 4, 0, 8), kHld});
  t.Add("OffYaUnitVO1_01", {16}, 32, 4, 0).Script(plain).Frames(Run(7442, 7445));
  t.Add("OffYaUnitVO1_01", {16}, 32, 11, 1).Script(fire).Frames(Join({Run(7399, 7402), Run(2857, 2863)}));
  const std::pair<int, POINT> vo2[] = {
      {50, {900, 271}}, {51, {780, 289}}, {52, {928, 261}}, {53, {876, 214}}, {54, {970, 125}}};
  // The plain variant ends at these points and the fire variant at the impact points above, since
  // it closes with a step of its own. Both arrays follow the same scene order.
  const POINT vo2End[] = {{900, 238}, {832, 261}, {900, 238}, {898, 169}, {972, 119}};
  for (int k = 0; k < 5; ++k) {
    const auto& [scene, impact] = vo2[k];
    t.Add("OffYaUnitVO2_01", {scene}, 32, 4, 0).End(vo2End[k].x, vo2End[k].y);
    t.Add("OffYaUnitVO2_01", {scene}, 32, 11, 1).End(impact.x, impact.y);
  }
  t.Add("OffYaUnitVO3_01", {16}, 32, 5, 0).End(608, 118);
  t.Add("OffYaUnitVO3_01", {16}, 32, 12, 1).End(590, 125);

  t.Add("OffIshiUnitVO1_01", {12}, 35, 1, 0).Frames({7550}).End(590, 458);
  t.Add("OffIshiUnitVO1_01", {12}, 35, 1, 1).Frames({7553}).End(590, 458);
  const std::pair<int, POINT> impacts[] = {{19, {440, 140}}, {20, {336, 128}}, {55, {856, 240}}, {56, {784, 284}},
                                           {57, {896, 216}}, {58, {884, 140}}, {59, {956, 100}}};
  // Both variants have the same counts and end here, so each gets an entry of its own with equal
  // values. Scenes 19 and 20 use five pictures and the later ones seven.
  for (const auto& [scene, at] : impacts)
    for (int variant = 0; variant <= 1; ++variant)
      t.Add("OffIshiUnitVO1_01", {scene}, 36, scene < 55 ? 5 : 7, variant).End(at.x, at.y);

  const char* cata = "OffHekirekishaUnitVO1_01";
  // The same shape as Volleys with a pause of 2, so 34 ticks in all.
  const Steps work = {St(848, 516, 0, 10, 0, 10), St(848, 516, 0, 1, 0, 2), St(848, 516, 0, 10, 0, 10),
                      St(848, 516, 0, 1, 0, 2),   St(848, 516, 0, 10, 0, 10), kHld};
  t.Add(cata, {12, 19, 20}, 6, 10).Script(work).Frames(Run(5979, 5988));
  t.Add(cata, Scenes(55, 59), 6, 10).Script(work).Frames(Run(5969, 5978));
  const std::pair<int, int> waits[] = {{28, 82}, {186, 82}, {33, 82}, {38, 36}, {86, 82},
                                       {91, 85}, {96, 48},  {101, 36}, {106, 48}};
  // This list has one waiting picture instead of eight, so the eight that follow begin at index 1
  // and not at 8 as with the troops.
  for (auto [scene, wait] : waits)
    t.Add(cata, {scene}, 3, 9)
        .Script({St(848, 516, 0, 1, 0, wait), St(848, 516, 1, 8, 0, 8), kHld})
        .Frames(Join({{5979}, Run(5990, 5997)}));
}

// ------------------------------------------------------------ siege towers

void Towers(Table& t) {
  // These four rows have no scenes and are listed so that a lookup recognises them.
  t.Add("OffSeiranUnitVO1_01", {}, 0, 0);
  t.Add("OffSeiranMaskVO1_01", {}, 0, 0);
  t.Add("DefNegaeriSeiranUnitVO1_01", {}, 0, 0);
  t.Add("DefNegaeriSeiranMaskVO1_01", {}, 0, 0);
  const POINT crew[] = {{960, 336}, {952, 344}, {944, 348}, {972, 348}};
  const std::pair<int, int> waits[] = {{29, 77}, {187, 77}, {34, 77}, {39, 36}, {87, 65},
                                       {92, 65}, {97, 48},  {102, 36}, {107, 48}};
  for (int m = 1; m <= 4; ++m) {
    const std::string row = Member("OffSeiranManUnit", 1, m);
    const POINT s = crew[m - 1];
    // The longer pause of 8 is used in scene 11 alone; the scenes below pause for 6 ticks.
    t.Add(row, {11}, 6, 10).Script(Volleys(s, 8)).Frames(Run(5648, 5657));
    for (int scene : {22, 23, 60, 61, 62}) t.Add(row, {scene}, 6, 10).Script(Volleys(s, 6)).Frames(Run(5578, 5587));
    for (int scene : {63, 64}) t.Add(row, {scene}, 6, 10).Script(Volleys(s, 6)).Frames(Run(5568, 5577));
    // Step 1, counted from zero, cycles ten pictures from index 8 and so asks for indices up to
    // 17, while the list holds 16. Overrun records that step index as an expected property of the
    // row.
    for (auto [scene, wait] : waits)
      t.Add(row, {scene}, 3, 16)
          .Script({St(s.x, s.y, 0, 1, 0, wait), St(s.x, s.y, 8, 10, 0, 10), kHld})
          .Overrun(1);
    Turmoil(t, row, s, Join({Run(5578, 5587), Run(5568, 5577), Run(5598, 5607), Run(5588, 5597)}));
    Ready(t, row, Run(5658, 5665));
  }
  const Steps f22 = Points({{947, 318}, {895, 251}, {840, 185}, {779, 127}, {713, 86}, {646, 73}}, {0, 0, 1, 1, 2, 2});
  Steps flight = f22;
  // A move of one tick shows its starting point only, so (599, 100) does not appear on screen. The
  // differing end still belongs to the expected script and must not be evened out.
  flight.push_back(Mv(591, 93, 599, 100, 3, 1, 0, 1));
  flight.push_back(Mv(538, 132, 577, 132, 3, 1, 0, 1));
  // fire takes its copy after plain has been built and before the endings are added in the lines
  // below.
  Steps plain = Flights(flight, 8, 82), fire = plain;
  plain.insert(plain.end(), {Hd(1), kHld});
  fire.insert(fire.end(), {Mv(485, 167, 485, 167, 4, 4, 0, 8), kHld});
  const char* ya = "OffSeiranYaUnitVO1_01";
  t.Add(ya, {22}, 32, 4, 0).Script(plain);
  t.Add(ya, {22}, 32, 11, 1).Script(fire);
  t.Add(ya, {11}, 35, 1, 0).Frames({7550}).End(590, 458);
  t.Add(ya, {11}, 35, 1, 1).Frames({7553}).End(590, 458);
  t.Add(ya, {23}, 32, 5, 0).End(433, 135);
  t.Add(ya, {23}, 32, 12, 1);
  const std::pair<int, POINT> ends[] = {
      {60, {872, 252}}, {61, {824, 255}}, {62, {919, 235}}, {63, {925, 160}}, {64, {989, 126}}};
  for (const auto& [scene, at] : ends) {
    // Scene 63 has one picture more than the others, in both variants: 5 instead of 4, and 12
    // instead of 11.
    t.Add(ya, {scene}, 32, scene == 63 ? 5 : 4, 0).End(at.x, at.y);
    t.Add(ya, {scene}, 32, scene == 63 ? 12 : 11, 1);
  }
  const POINT dcrew[] = {{970, 133}, {977, 132}, {984, 133}};
  for (int m = 1; m <= 3; ++m) {
    const std::string row = Member("DefNegaeriSeiranManUnit", 1, m);
    const POINT s = dcrew[m - 1];
    // The picture list is the same for all five scenes, so only the wait before the blow changes.
    for (auto [scene, wait] : {std::pair{44, 62}, {49, 75}, {54, 48}, {59, 36}, {64, 48}})
      Struck(t, row, {scene}, s, wait, Run(7296, 7311));
    // Written with moves of equal ends, unlike the attackers' volleys, so the op codes differ
    // although nothing changes place.
    t.Add(row, Scenes(103, 107), 6, 10).Script(Volleys(s, 6, true)).Frames(Run(7286, 7295));
    Ready(t, row, Run(7296, 7303));
  }
  const std::pair<int, POINT> dends[] = {
      {103, {846, 323}}, {104, {784, 327}}, {105, {881, 387}}, {106, {960, 564}}, {107, {972, 314}}};
  for (const auto& [scene, at] : dends) {
    t.Add("DefNegaeriSeiranYaUnitVO1_01", {scene}, 32, scene == 107 ? 5 : 4, 0).End(at.x, at.y);
    t.Add("DefNegaeriSeiranYaUnitVO1_01", {scene}, 32, scene == 107 ? 12 : 11, 1);
  }
}

// ----------------------------------------------------- attacking crossbowmen

void Crossbowmen(Table& t) {
  const POINT p1[] = {{672, 636}, {640, 648}, {660, 652}, {700, 656}, {632, 668}, {672, 672},
                      {708, 672}, {628, 692}, {660, 696}, {696, 696}, {640, 704}, {692, 712}};
  const Ids ready1 = Run(5460, 5467), walk1 = Run(5391, 5397), fire1 = Run(5430, 5439), up1 = Run(5412, 5419);
  // The members that walk to a firing place, with that place. A member missing here takes one of
  // the other branches below, so adding one moves it out of its present branch.
  const std::map<int, POINT> firing = {{4, {544, 584}}, {6, {480, 608}},  {7, {516, 608}}, {9, {432, 624}},
                                       {10, {412, 596}}, {11, {364, 652}}, {12, {392, 636}}};
  for (int m = 1; m <= 12; ++m) {
    const std::string row = Member("OffDoheiUnit", 1, m);
    const POINT s = p1[m - 1];
    // Member 1 ends on the endless hidden step without a closing hold, hence 4 steps. Its two
    // moves take 14 + 14 = 28 ticks, the total the others are held to.
    if (m == 1)
      t.Add(row, {7}, 4, 7)
          .Script({Mv(672, 636, 540, 628, 0, 7, 0, 14), Mv(540, 628, 416, 628, 0, 7, -1, 14), kFin, Hd(-1)})
          .Frames(walk1);
    else
      t.Add(row, {7}, 4, 7).Frames(walk1).Ticks(28);
    t.Add(row, {16}, 6, 10).Script(Volleys(s, 6)).Frames(fire1);
    if (const auto f = firing.find(m); f != firing.end()) {
      const POINT at = f->second;
      // Index 0 to 7 is the ready block, 8 to 14 the walk and 15 to 24 the firing.
      const Ids list = Join({ready1, walk1, fire1});
      t.Add(row, {17}, 5, 25).Frames(list).Ticks(164).End(at.x, at.y);
      t.Add(row, {18}, 5, 25).Frames(list).Ticks(168).End(at.x, at.y);
      t.Add(row, {177}, 7, 25).Frames(list).Ticks(184).End(at.x, at.y);
      t.Add(row, {178}, 7, 25).Frames(list).Ticks(188).End(at.x, at.y);
      if (m == 12) {
        // 24 + 56 + 30 + 54 = 164 ticks, which agrees with the total given for scene 17 above.
        const Steps core = {St(692, 712, 0, 1, 0, 24), Mv(692, 712, 392, 636, 8, 7, 0, 56),
                            Mv(392, 636, 392, 636, 8, 7, -1, 30), Mv(392, 636, 392, 636, 15, 10, 0, 54), kHld};
        t.Add(row, {17}, 5, 25).Script(core);
        Steps s18 = core;
        // Step 3 is the firing at the end. Four ticks more turn 164 into the 168 of scene 18.
        s18[3].ticks = 58;
        t.Add(row, {18}, 5, 25).Script(s18);
        // Scene 177 puts a wait of 20 ticks and a finish mark in front of the same steps: 20 + 164
        // = 184 ticks and 7 steps. The scene is thus reported as done before the walk starts.
        Steps s177 = {St(692, 712, 0, 1, 0, 20), kFin};
        s177.insert(s177.end(), core.begin(), core.end());
        t.Add(row, {177}, 7, 25).Script(s177);
      }
    } else if (m == 1 || m == 8) {
      // Here the last block has eight pictures instead of ten and again begins at index 15.
      const Ids list = Join({ready1, walk1, up1});
      t.Add(row, {17}, 7, 23).Frames(list).Ticks(164);
      t.Add(row, {18}, 7, 23).Frames(list).Ticks(168);
      t.Add(row, {177}, 9, 23).Frames(list).Ticks(143);
      t.Add(row, {178}, 9, 23).Frames(list).Ticks(m == 1 ? 177 : 147);
      if (m == 1) {
        // 7 + 57 + 18 + 24 + 44 + 14 = 164 ticks. The last block starts with -1, so it enters at
        // the position left by the walk: after 75 ticks of a seven-picture cycle that is 5.
        t.Add(row, {17}, 7, 23)
            .Script({St(672, 636, 0, 1, 0, 7), Mv(672, 636, 380, 680, 8, 7, 0, 57), Mv(380, 680, 296, 640, 8, 7, -1, 18),
                     Mv(296, 640, 220, 540, 15, 8, -1, 24), Mv(220, 540, 156, 320, 15, 8, -1, 44),
                     St(156, 320, 15, 8, -1, 14), kHld});
        t.Add(row, {18}, 7, 23).Last(18).End(156, 320);
        t.Add(row, {178}, 9, 23).Last(14);  // the last move: 44 ticks
      } else {
        // Member 08 waits as long as 01 before it sets off.
        for (int scene : {17, 18}) t.Add(row, {scene}, 7, 23).Script({St(628, 692, 0, 1, 0, 7)});
      }
    } else if (m == 2 || m == 3) {
      t.Add(row, {17}, m == 2 ? 6 : 7, 15).Frames(Join({walk1, up1})).Ticks(164);
      t.Add(row, {18}, m == 2 ? 6 : 7, 15).Frames(Join({walk1, up1})).Ticks(168);
      // The ready block is added at the end, unlike in the lists above, so the indices 0 to 14
      // mean the same pictures in all four scenes.
      t.Add(row, {177}, m == 2 ? 8 : 9, 23).Frames(Join({walk1, up1, ready1})).Ticks(143);
      t.Add(row, {178}, m == 2 ? 8 : 9, 23).Frames(Join({walk1, up1, ready1})).Ticks(147);
    } else {
      // 7 + 8 + 7 + 10 = 32 pictures, with the third part at index 15 and the fourth at 22. Scene
      // 18 differs in the third part only.
      const Ids l17 = Join({walk1, up1, Run(6613, 6619), Run(6684, 6693)});
      const Ids l18 = Join({walk1, up1, Run(6606, 6612), Run(6684, 6693)});
      const Steps head = {Mv(632, 688, 352, 688, 0, 7, 0, 50), Mv(352, 688, 288, 640, 0, 7, -1, 14),
                          Mv(288, 640, 216, 540, 0, 7, -1, 21), Mv(216, 540, 108, 204, 7, 8, 0, 61)};
      Steps s17 = head, s18 = head;
      // The shared head takes 50 + 14 + 21 + 61 = 146 ticks. With 8 + 10 more this makes 164, and
      // the 12 + 10 of scene 18 below make 168.
      s17.insert(s17.end(), {Mv(48, 180, -4, 176, 15, 7, 0, 8), Snd(81, 7), St(-4, 176, 22, 10, 0, 10), kHld});
      s18.insert(s18.end(), {Mv(48, 180, 164, 153, 15, 7, 0, 12), Snd(81, 7), St(164, 153, 22, 10, 0, 10), kHld});
      t.Add(row, {17}, 8, 32).Script(s17).Frames(l17).Ticks(164).End(-4, 176);
      t.Add(row, {18}, 8, 32).Script(s18).Frames(l18).Ticks(168);
      t.Add(row, {177}, 8, 40).Frames(Join({l17, ready1})).Ticks(143).End(154, 348);
      t.Add(row, {178}, 8, 40).Frames(Join({l18, ready1})).Ticks(147).End(154, 348);
    }
    // Member 5 is expected at (632, 688), where its walk also begins, and not at its point (632,
    // 668) in p1.
    const POINT turmoilAt = m == 5 ? POINT{632, 688} : s;
    Turmoil(t, row, turmoilAt, Join({Run(5430, 5439), Run(5420, 5429), Run(5450, 5459), Run(5440, 5449)}));
    Ready(t, row, ready1, false);
  }

  const POINT p2[] = {{828, 520}, {772, 544}, {800, 540}, {824, 548}, {776, 564}, {792, 564},
                      {816, 576}, {760, 580}, {780, 584}, {804, 584}, {780, 596}};
  // First picture ids of two reactions per member. The first serves scenes 27, 185 and 32, the
  // second scene 100.
  const std::map<int, std::pair<int, int>> react2 = {{1, {5722, 5666}}, {2, {5706, 5698}},  {3, {5674, 5714}},
                                                     {4, {5706, 5698}}, {5, {5674, 5666}},  {6, {5706, 5698}},
                                                     {7, {5706, 5698}}, {8, {5706, 5698}},  {9, {5666, 5714}},
                                                     {10, {5706, 5698}}, {11, {5698, 5706}}};
  for (int m = 1; m <= 11; ++m) {
    const std::string row = Member("OffDoheiUnit", 2, m);
    const POINT s = p2[m - 1];
    if (m == 1)
      t.Add(row, {10}, 3, 7).Script({Mv(828, 520, 660, 508, 0, 7, 0, 21), kFin, Hd(-1)}).Frames(Run(5539, 5545));
    else
      t.Add(row, {10}, 3, 7).Frames(Run(5539, 5545)).Ticks(21);
    // at throws for a member without an entry, so the map must cover every member of the loop.
    const auto [first, second] = react2.at(m);
    const Ids a = Join({Run(5658, 5665), Run(first, first + 7)}), b = Join({Run(5658, 5665), Run(second, second + 7)});
    Struck(t, row, {27}, s, 67, a);
    Struck(t, row, {185}, s, 67, a);
    Struck(t, row, {32}, s, 48, a);
    Struck(t, row, {100}, s, 36, b);
    for (int scene = 50; scene <= 54; ++scene)
      t.Add(row, {scene}, 6, 10).Script(Volleys(s, 6)).Frames(Run(5568, 5577));
    Turmoil(t, row, s, Join({Run(5578, 5587), Run(5568, 5577), Run(5598, 5607), Run(5588, 5597)}));
    Ready(t, row, Run(5658, 5665), false);
  }

  const POINT p3[] = {{876, 372}, {860, 384}, {880, 384}, {848, 396}, {868, 396}, {888, 400},
                      {816, 420}, {836, 424}, {852, 424}, {824, 448}, {856, 452}, {844, 472}};
  // The split differs from set 2: the first id serves scene 37 alone, and the second the other
  // four struck scenes.
  const std::map<int, std::pair<int, int>> react3 = {{1, {5870, 5846}},  {2, {5854, 5846}},  {3, {5846, 5846}},
                                                     {4, {5822, 5846}},  {5, {5854, 5846}},  {6, {5846, 5862}},
                                                     {7, {5846, 5822}},  {8, {5854, 5846}},  {9, {5838, 5854}},
                                                     {10, {5854, 5846}}, {11, {5846, 5854}}, {12, {5854, 5846}}};
  const Ids ready3 = Run(5806, 5813);
  for (int m = 1; m <= 12; ++m) {
    const std::string row = Member("OffDoheiUnit", 3, m);
    const POINT s = p3[m - 1];
    t.Add(row, {16}, 6, 10).Script(Volleys(s, 6)).Frames(Run(5776, 5785));
    const auto [first, second] = react3.at(m);
    const Ids a = Join({ready3, Run(first, first + 7)}), b = Join({ready3, Run(second, second + 7)});
    Struck(t, row, {37}, s, 36, a);
    Struck(t, row, {85}, s, 37, b);
    Struck(t, row, {90}, s, 44, b);
    Struck(t, row, {95}, s, 48, b);
    Struck(t, row, {105}, s, 48, b);
    // Members 7 to 11 have the two totals the other way round: 150 ticks in scene 177 and 152 in
    // scene 178.
    const bool early = m <= 6 || m == 12;
    const int t177 = early ? 152 : 150, t178 = early ? 150 : 152;
    if (m <= 6) {
      const Ids list = Join({ready3, Run(5751, 5757), Run(5776, 5785)});
      t.Add(row, {177}, 7, 25).Frames(list).Ticks(t177);
      t.Add(row, {178}, 7, 25).Frames(list).Ticks(t178);
    } else if (m == 7) {
      // The six parts begin at indices 0, 8, 15, 22, 30 and 40 and add up to 47 pictures. The
      // script below refers to them by these numbers, so the order must not change.
      const Ids list = Join({ready3, Run(5737, 5743), Run(5730, 5736), Run(5758, 5765), Run(7044, 7053),
                             Run(6987, 6993)});
      // 35 + 15 + 13 + 12 + 37 + 38 = 150 ticks. The finish mark and the layer change take no
      // tick, so the new depth already applies to the first tick of the move after it.
      const Steps s177 = {St(816, 420, 0, 1, 0, 35),           kFin,
                          Mv(816, 420, 760, 420, 8, 7, 0, 15),  Mv(760, 420, 708, 400, 8, 7, -1, 13),
                          Layer(176),                          Mv(708, 400, 668, 428, 40, 7, -1, 12),
                          Mv(668, 428, 668, 428, 8, 7, -1, 37), Mv(668, 428, 668, 428, 30, 7, 0, 38),
                          kHld};
      Steps s178 = s177;
      // Step 7 is the last move before the hold. Two ticks more give the 152 of scene 178.
      s178[7].ticks = 40;
      t.Add(row, {177}, 9, 47).Script(s177).Frames(list).Ticks(t177);
      t.Add(row, {178}, 9, 47).Script(s178).Frames(list).Ticks(t178);
    } else if (m == 12) {
      const Ids list = Join({ready3, Run(5737, 5743), Run(5758, 5765), Run(5776, 5785)});
      t.Add(row, {177}, 9, 33).Frames(list).Ticks(t177).End(736, 444);
      t.Add(row, {178}, 9, 33).Frames(list).Ticks(t178).End(736, 444);
    } else {
      // Members 8 to 11 share pictures and totals; only member 10 has a ninth step.
      const int steps = m == 10 ? 9 : 8;
      const Ids list = Join({ready3, Run(5737, 5743), Run(5730, 5736), Run(5758, 5765)});
      t.Add(row, {177}, steps, 30).Frames(list).Ticks(t177).Last(38);
      t.Add(row, {178}, steps, 30).Frames(list).Ticks(t178).Last(38);
    }
    Turmoil(t, row, s, Join({Run(5776, 5785), Run(5766, 5775), Run(5796, 5805), Run(5786, 5795)}));
    Ready(t, row, ready3, false);
  }
}

// --------------------------------------------------------------- turncoats

void Turncoats(Table& t) {
  const POINT inf[] = {{680, 80}, {688, 80}, {668, 84}, {676, 84}, {688, 84}, {696, 84}};
  // For the three charging members: the starting point and one target for each of the scenes 74,
  // 75 and 76, in that order.
  const std::map<int, std::pair<POINT, std::vector<POINT>>> charges = {
      {3, {{676, 84}, {{667, 102}, {614, 90}, {531, 95}}}},
      {4, {{688, 84}, {{679, 102}, {627, 91}, {546, 94}}}},
      {5, {{696, 84}, {{687, 102}, {636, 93}, {558, 95}}}}};
  for (int m = 1; m <= 6; ++m) {
    const std::string row = Member("OffNegaeriHoheiUnit", 1, m);
    const POINT s = inf[m - 1];
    for (auto [scene, wait] : {std::pair{65, 27}, {68, 48}, {71, 36}}) Struck(t, row, {scene}, s, wait, Run(7331, 7346));
    Ready(t, row, Run(7331, 7338), false);
    if (const auto c = charges.find(m); c != charges.end())
      for (int k = 0; k < 3; ++k) {
        const POINT from = c->second.first, to = c->second.second[static_cast<std::size_t>(k)];
        // The third target is farther away and takes 34 ticks instead of 22. The sound is set on
        // the first tick of the ten-picture close and plays on its eighth.
        t.Add(row, {74 + k}, 4, 17)
            .Script({Mv(from.x, from.y, to.x, to.y, 0, 7, 0, k == 2 ? 34 : 22), Snd(81, 7),
                     Mv(to.x, to.y, to.x, to.y, 7, 10, 0, 10), kHld})
            .Frames(Run(7314, 7330));
      }
  }
  const POINT doh[] = {{716, 80}, {724, 80}, {744, 80}, {752, 80}, {728, 84}, {740, 84}};
  for (int m = 1; m <= 6; ++m) {
    const std::string row = Member("OffNegaeriDoheiUnit", 1, m);
    const POINT s = doh[m - 1];
    for (auto [scene, wait] : {std::pair{66, 32}, {69, 48}, {72, 36}}) Struck(t, row, {scene}, s, wait, Run(7383, 7398));
    // A pause of 6 gives 42 ticks, which is stated once more as the total.
    t.Add(row, {77, 78, 79}, 6, 10).Script(Volleys(s, 6)).Frames(Run(7373, 7382)).Ticks(42);
    Ready(t, row, Run(7383, 7390), false);
  }
  const Steps f77 = Points({{721, 37}, {700, 23}, {672, 9}, {640, 1}, {599, 1}, {553, 29}, {508, 80}, {482, 147}},
                           kArrowFrames);
  // The same structure as the other arrows: three flights of ten steps and an ending of two, 32 in
  // all. The fire variant burns on a point of its own and not on the last point of the flight.
  Steps plain = Flights(f77, 8, 82), fire = plain;
  plain.insert(plain.end(), {Hd(1), kHld});
  fire.insert(fire.end(), {Mv(485, 167, 485, 167, 4, 4, 0, 8), kHld});
  const char* ya = "OffNegaeriYaUnitVO1_01";
  const Ids fireFrames = Join({Run(7436, 7439), Run(2857, 2863)});
  t.Add(ya, {77}, 32, 4, 0).Script(plain).Frames(Run(7479, 7482));
  t.Add(ya, {77}, 32, 11, 1).Script(fire).Frames(fireFrames);
  t.Add(ya, {78}, 32, 4, 0).Frames(Run(7479, 7482)).End(444, 94);
  t.Add(ya, {78}, 32, 11, 1).Frames(fireFrames).End(416, 165);
  t.Add(ya, {79}, 32, 4, 0).Frames(Run(7479, 7482)).End(534, 45);
  t.Add(ya, {79}, 32, 11, 1).Frames(fireFrames).End(530, 125);
  const char* cata = "OffNegaeriHekirekishaUnitVO1_01";
  // One waiting picture, then eight for the blow, so the second step begins at index 1.
  for (auto [scene, wait] : {std::pair{67, 37}, {70, 48}, {73, 36}})
    t.Add(cata, {scene}, 3, 9)
        .Script({St(764, 24, 0, 1, 0, wait), St(764, 24, 1, 8, 0, 8), kHld})
        .Frames(Join({{7347}, Run(7358, 7365)}));
  // 10 + 2 + 10 + 2 + 10 = 34 ticks, the shape of Volleys with the shortest pause.
  t.Add(cata, {80, 81, 82}, 6, 10)
      .Script({St(764, 24, 0, 10, 0, 10), St(764, 24, 0, 1, 0, 2), St(764, 24, 0, 10, 0, 10), St(764, 24, 0, 1, 0, 2),
               St(764, 24, 0, 10, 0, 10), kHld})
      .Frames(Run(7347, 7356))
      .Ticks(34);
  const Steps f80 = Points({{777, 46}, {754, 34}, {713, 16}, {652, 0}, {572, 1}, {484, 33}, {394, 90}, {303, 161}},
                           {2, 2, 2, 1, 1, 0, 0, 0});
  // The arrival sound adds a step to each flight but no tick: 3 * 11 steps and the three added
  // below make 36.
  Steps stone = Flights(f80, 4, 21, 22);
  stone.insert(stone.end(), {Mv(164, 168, 164, 168, 3, 4, 0, 4), Hd(1), kHld});
  const char* ishi = "OffNegaeriIshiUnitVO1_01";
  // Three pictures for the flight, then four for the ending, which therefore begins at index 3.
  // Both variants share those last four and can use one script.
  const Ids plainStone = Join({Run(7549, 7551), Run(7569, 7572)});
  const Ids fireStone = Join({Run(7552, 7554), Run(7569, 7572)});
  t.Add(ishi, {80}, 36, 7, 0).Script(stone).Frames(plainStone);
  t.Add(ishi, {80}, 36, 7, 1).Script(stone).Frames(fireStone);
  for (auto [scene, at] : {std::pair{81, POINT{32, 144}}, {82, POINT{100, 56}}}) {
    // Three flights of 4 + 8 ticks, 4 ticks for the ending and 1 hidden: 41 ticks.
    t.Add(ishi, {scene}, 36, 7, 0).Frames(plainStone).End(at.x, at.y).Ticks(3 * 12 + 4 + 1);
    t.Add(ishi, {scene}, 36, 7, 1).Frames(fireStone).End(at.x, at.y);
  }
}

// The table is built on the first search and then stays unchanged, so pointers returned by Find
// remain valid.
const Table& Build() {
  static const Table table = [] {
    Table t;
    Engines(t);
    Infantry(t);
    Missiles(t);
    Towers(t);
    Crossbowmen(t);
    Turncoats(t);
    return t;
  }();
  return table;
}

// Two entries of one scene merge: the later adds what the earlier left open.
void Merge(SiegeExpected& into, const SiegeExpected& e) {
  // An empty list or a negative number means open and leaves the earlier value alone. Anything
  // else replaces it, so the order in which entries were added decides between two that disagree.
  if (!e.script.empty()) into.script = e.script;
  if (!e.frames.empty()) into.frames = e.frames;
  if (e.steps >= 0) into.steps = e.steps;
  if (e.frameCount >= 0) into.frameCount = e.frameCount;
  if (e.ticks >= 0) into.ticks = e.ticks;
  if (e.lastTicks >= 0) into.lastTicks = e.lastTicks;
  if (e.hasEnd) into.hasEnd = true, into.end = e.end;
  if (e.overrunStep >= 0) into.overrunStep = e.overrunStep;
}

}  // namespace attack_refs
}  // namespace

// Gathers every entry that fits scene and variant into e, in table order. Returns 1 if there was
// one, -1 if the row is known but has nothing for this scene and variant, and 0 if the row is
// unknown. e is not cleared first, so values the caller passes in survive where the entries leave
// them open.
int FindSiegeAttackReference(std::string_view row, int scene, int variant, SiegeExpected& e) {
  const auto* entries = attack_refs::Build().Find(row);
  if (!entries) return 0;
  bool found = false;
  for (const attack_refs::Entry& entry : *entries) {
    // An entry with variant -1 fits both, and any nonzero variant asked for counts as 1.
    if (entry.variant >= 0 && entry.variant != (variant != 0 ? 1 : 0)) continue;
    for (int s : entry.scenes)
      if (s == scene) {
        attack_refs::Merge(e, entry.e);
        found = true;
      }
  }
  return found ? 1 : -1;
}
