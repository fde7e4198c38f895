#include "events/StageScripts.h"

#include <vector>

#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameObject.h"

namespace {

// Writes a step table row by row; every table opens with its header row.
class TableWriter {
 public:
  TableWriter() { Op(SCENE_OP_HEADER); }

  void Op(int op, int wait = 0) {
    SceneStep s{};
    s.op = op;
    s.wait = wait;
    for (SceneActorStep& a : s.actor) a = {-1, 0, 0, 0};
    m_rows.push_back(s);
  }
  void Line(int code) { Op(code); }
  void Clear() { Op(SCENE_OP_CLEAR_ALL); }
  // An op-3 row; `k` the actor.
  void Actor(int k, int image, int x, int y, int depth) {
    SceneStep& s = m_rows.back();
    s.actor[k] = {image, x, y, depth};
  }
  void Actors(int wait = 0) { Op(SCENE_OP_ACTORS, wait); }
  // Frames first..last of actor k, one row each, its x going from x0 to x1.
  void Walk(int k, int first, int last, int x0, int x1, int y, int depth) {
    const int n = last - first + 1;
    for (int i = 0; i < n; ++i) {
      Actors(kFrameWait);
      Actor(k, first + i, n > 1 ? x0 + (x1 - x0) * i / (n - 1) : x1, y, depth);
    }
  }
  // Frames from first on, at the given x positions, the last repeated.
  void WalkAt(int k, int first, int last, std::initializer_list<int> xs, int y, int depth) {
    const std::vector<int> v(xs);
    for (int f = first, i = 0; f <= last; ++f, ++i) {
      Actors(kFrameWait);
      Actor(k, f, v[std::min<std::size_t>(static_cast<std::size_t>(i), v.size() - 1)], y, depth);
    }
  }
  std::vector<SceneStep> Finish() {
    Op(SCENE_OP_STOP);
    return std::move(m_rows);
  }

  static constexpr int kFrameWait = 100;

 private:
  std::vector<SceneStep> m_rows;
};

constexpr int kCast0 = SCENE_OP_CAST;  // '$'

// The envoy walks in, speaks, the host's aide may step forward, then the
// host answers: yes and the envoy bows, no and he turns away.
std::vector<SceneStep> BuildEnvoy(bool courtRequest) {
  TableWriter t;
  t.Actors();
  t.Actor(0, 0, 477, 151, 2);
  t.Actor(1, 0, 52, 128, 2);
  t.Actor(2, 0, 128, 113, 1);
  t.Actor(3, 0, 324, 135, 1);
  t.Op(kCast0);
  t.Walk(0, 0, 15, 477, 417, 151, 2);
  t.Line(70);
  t.Line(71);
  t.Line(72);
  t.Clear();
  t.Op(13);
  for (int line : {73, 74}) {
    t.Op(line == 73 ? SCENE_OP_LABEL_0 : SCENE_OP_LABEL_1);
    t.Op(kCast0 + 1);
    t.Walk(2, 0, 19, 128, 118, 113, 1);
    t.Line(line);
    t.Clear();
    t.Op(SCENE_OP_GOTO_JOIN);
  }
  t.Op(SCENE_OP_LABEL_2);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_JOIN);
  t.Op(14);
  t.Op(SCENE_OP_LABEL_0);
  t.Op(kCast0 + 2);
  t.Walk(1, 0, 12, 52, 52, 128, 2);
  t.Line(75);
  t.Clear();
  t.Op(kCast0 + 3);
  t.Walk(0, 0, 15, 417, 401, 151, 2);
  t.Line(76);
  if (courtRequest) t.Line(79);
  t.Clear();
  t.Op(SCENE_OP_END);
  t.Op(SCENE_OP_LABEL_1);
  t.Op(kCast0 + 4);
  t.Walk(1, 0, 12, 52, 52, 128, 2);
  t.Line(77);
  t.Clear();
  t.Op(kCast0 + 5);
  t.Walk(0, 0, 15, 417, 432, 151, 2);
  t.Line(78);
  t.Clear();
  t.Op(SCENE_OP_END);
  return t.Finish();
}

std::vector<SceneStep> BuildCourt() {
  TableWriter t;
  t.Actors();
  t.Actor(0, 0, 477, 151, 2);
  t.Actor(1, 0, 324, 135, 1);
  t.Op(kCast0);
  t.WalkAt(0, 0, 15, {477, 465, 453, 441, 429, 417}, 151, 2);
  t.Line(70);
  t.Line(71);
  t.Line(72);
  t.Clear();
  t.Op(SCENE_OP_PAUSE, 500);
  t.Line(73);
  t.Clear();
  t.Op(kCast0 + 1);
  t.WalkAt(0, 0, 15, {417, 420, 423, 426, 429, 432}, 151, 2);
  t.Line(74);
  t.Clear();
  t.Op(SCENE_OP_END);
  return t.Finish();
}

// The leaving officer comes forward and speaks; his colleagues gather; each
// candidate speaks in turn and may be taken as the successor.
std::vector<SceneStep> BuildResign() {
  TableWriter t;
  t.Actors();
  t.Actor(0, 0, 256, 166, 0);
  for (int k = 1; k <= 5; ++k) t.Actor(k, 0, 0, 0, -1);
  t.Op(kCast0);
  t.Walk(0, 0, 14, 256, 166, 166, 0);
  t.Line(70);
  t.Clear();
  t.Op(kCast0 + 1);
  struct Spot {
    int x, y, depth;
  };
  constexpr Spot kSpots[5] = {{315, 165, 1}, {347, 188, 4}, {372, 170, 2}, {440, 185, 3}, {373, 144, 0}};
  for (int f = 0; f <= 5; ++f) {
    t.Actors(TableWriter::kFrameWait);
    for (int k = 1; k <= 5; ++k) {
      const Spot& s = kSpots[k - 1];
      t.Actor(k, f, s.x + 8 * (5 - f), s.y, s.depth);
    }
  }
  t.Walk(0, 6, 14, 166, 166, 166, 0);
  for (int k = 0; k < 5; ++k) {
    t.Line(71 + k);
    t.Clear();
    t.Op(13 + k);
    t.Op(SCENE_OP_LABEL_0);
    t.Line(76);
    t.Clear();
    t.Op(SCENE_OP_GOTO_JOIN);
    t.Op(SCENE_OP_LABEL_2);
    t.Op(SCENE_OP_GOTO_JOIN);
    t.Op(SCENE_OP_JOIN);
  }
  t.Line(78);
  t.Clear();
  t.Op(kCast0 + 2);
  t.Walk(0, 0, 12, 166, 156, 166, 0);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_LABEL_1);
  t.Line(77);
  t.Clear();
  t.Op(kCast0 + 3);
  t.Walk(0, 0, 12, 166, 166, 166, 0);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_JOIN);
  t.Op(SCENE_OP_END);
  return t.Finish();
}

// Five heirs in a row; the council hears each, may hear them again, and
// then acclaims one of them. Every step the scene is told in is here, in
// // its order, with a clear after each speech as in the other scenes. The
// full table is 19 rows longer, but those rows show and say nothing (clears
// or pauses) and where they go is not known, so none are guessed at.
std::vector<SceneStep> BuildSuccession() {
  constexpr int kX[5] = {219, 295, 371, 447, 523};
  constexpr int kY[5] = {190, 175, 175, 175, 190};
  TableWriter t;
  t.Actors();
  for (int k = 0; k < 5; ++k) t.Actor(k, 0, kX[k], kY[k], k);
  t.Line(70);
  t.Line(71);
  t.Clear();
  auto pass = [&] {
    for (int i = 0; i < 5; ++i) {
      const int k = 4 - i;
      t.Op(13 + i);  // a hook: the council's provider runs on
      t.Op(kCast0 + i);
      t.Walk(k, 1, 12, kX[k], kX[k], kY[k], k);
      t.Line(72 + i);
      t.Clear();
    }
  };
  pass();
  t.Line(77);
  t.Clear();
  t.Op(18);
  t.Op(SCENE_OP_LABEL_0);
  t.Line(82);
  t.Clear();
  pass();
  t.Line(77);
  t.Clear();
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_LABEL_1);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_JOIN);
  t.Line(78);
  t.Clear();
  // One heir steps forward: a chain of branches, each either taking its
  // heir or trying the next.
  auto chain = [&](int firstBranch, bool twoLines) {
    for (int i = 0; i < 5; ++i) {
      const int k = 4 - i;
      t.Op(firstBranch + i);
      t.Op(SCENE_OP_LABEL_0);
      t.Op(kCast0 + 5 + i);
      t.Walk(k, 1, 13, kX[k], kX[k], kY[k], k);
      if (twoLines) {
        t.Line(79);
        t.Clear();
        t.Line(80);
      } else {
        t.Line(81);
      }
      t.Clear();
      t.Op(SCENE_OP_GOTO_JOIN);
      t.Op(SCENE_OP_LABEL_1);
    }
    t.Op(SCENE_OP_GOTO_JOIN);
  };
  t.Op(19);
  t.Op(SCENE_OP_LABEL_0);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_LABEL_1);
  chain(20, true);
  t.Op(SCENE_OP_JOIN);
  chain(25, false);
  t.Op(SCENE_OP_JOIN);
  t.Op(SCENE_OP_END);
  return t.Finish();
}

// An officer comes before the ruler; the ruler may call his strategist
// forward, and the officer bows.
std::vector<SceneStep> BuildAudience() {
  TableWriter t;
  t.Actors();
  t.Actor(0, 0, 496, 166, 2);
  t.Actor(1, 0, 52, 128, 2);
  t.Actor(2, 0, 128, 113, 1);
  t.Actor(3, 0, 324, 135, 1);
  t.Op(kCast0);
  t.Walk(0, 0, 15, 496, 426, 166, 2);
  t.Line(70);
  t.Line(71);
  t.Line(72);
  t.Clear();
  t.Op(13);
  t.Op(SCENE_OP_LABEL_0);
  t.Op(kCast0 + 1);
  t.Walk(1, 0, 12, 52, 52, 128, 2);
  t.Line(73);
  t.Clear();
  t.Op(kCast0 + 2);
  t.Walk(0, 0, 15, 426, 436, 166, 2);
  t.Line(74);
  t.Clear();
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_LABEL_1);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_JOIN);
  t.Op(SCENE_OP_END);
  return t.Finish();
}

std::span<const SceneStep> Keep(const std::vector<SceneStep>& rows) { return {rows.data(), rows.size()}; }

bool Valid(CBushou* b) { return IsValidBushou(b) != 0; }

void SetEnvoyCast(int* base, bool third) {
  base[0] = 1087;
  base[1] = 976;
  base[2] = third ? 956 : -1;
  base[3] = 1532;
}

}  // namespace

std::span<const SceneStep> EnvoySceneTable() {
  static const std::vector<SceneStep> rows = BuildEnvoy(false);
  return Keep(rows);
}
std::span<const SceneStep> CourtSceneTable() {
  static const std::vector<SceneStep> rows = BuildCourt();
  return Keep(rows);
}
std::span<const SceneStep> CourtRequestSceneTable() {
  static const std::vector<SceneStep> rows = BuildEnvoy(true);
  return Keep(rows);
}
std::span<const SceneStep> ResignSceneTable() {
  static const std::vector<SceneStep> rows = BuildResign();
  return Keep(rows);
}
std::span<const SceneStep> SuccessionSceneTable() {
  static const std::vector<SceneStep> rows = BuildSuccession();
  return Keep(rows);
}
// The emperor grants the title (label 0): he comes to his throne as the
// ruler steps up, hands the title down, and the ruler steps back to his
// place. Either way (label 1: the ruler proclaims it alone) the ruler then
// comes forward and speaks, and the people and the soldiers cheer after
// each of the three lines that follow.
std::vector<SceneStep> BuildAccession() {
  // The people and the soldiers stand on the floor either side of the throne.
  constexpr int kPeopleX = 150, kSoldierX = 536, kCrowdY = 200;
  constexpr int kRulerY = 166, kEmperorY = 128;
  constexpr int kRulerHome = 496, kRulerBeforeThrone = 456, kRulerSpeaks = 416, kThrone = 200;
  TableWriter t;
  t.Actors();
  t.Actor(0, 0, kRulerHome, kRulerY, 2);
  t.Actor(1, 0, 52, kEmperorY, 2);
  t.Actor(2, 0, kPeopleX, kCrowdY, 1);
  t.Actor(3, 0, kSoldierX, kCrowdY, 1);
  t.Op(13);
  t.Op(SCENE_OP_LABEL_0);
  t.Op(kCast0);
  for (int f = 0; f < 8; ++f) {
    t.Actors(TableWriter::kFrameWait);
    t.Actor(1, f, 52 + (kThrone - 52) * f / 7, kEmperorY, 2);
    t.Actor(0, f, kRulerHome + (kRulerBeforeThrone - kRulerHome) * f / 7, kRulerY, 2);
  }
  t.Line(70);
  t.Line(71);
  t.Line(72);
  t.Clear();
  t.Op(kCast0 + 1);
  t.Walk(1, 0, 13, kThrone, kThrone, kEmperorY, 2);  // the emperor hands down the title
  t.Line(73);
  t.Clear();
  t.Op(kCast0 + 2);
  t.Walk(0, 0, 9, kRulerBeforeThrone, kRulerHome, kRulerY, 2);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_LABEL_1);
  t.Op(SCENE_OP_GOTO_JOIN);
  t.Op(SCENE_OP_JOIN);
  t.Op(kCast0 + 3);
  t.Walk(0, 0, 9, kRulerHome, kRulerSpeaks, kRulerY, 2);
  t.Line(74);
  t.Clear();
  for (int line : {75, 76, 0}) {
    // The people and the soldiers raise their arms together.
    t.Op(kCast0 + 4);
    for (int f = 0; f < 18; ++f) {
      t.Actors(TableWriter::kFrameWait);
      t.Actor(2, f, kPeopleX, kCrowdY, 1);
      t.Actor(3, f, kSoldierX, kCrowdY, 1);
    }
    if (line == 0) break;
    t.Line(line);
    t.Clear();
  }
  t.Op(SCENE_OP_END);
  return t.Finish();
}

std::span<const SceneStep> AccessionSceneTable() {
  static const std::vector<SceneStep> rows = BuildAccession();
  return Keep(rows);
}

std::span<const SceneStep> AudienceSceneTable() {
  static const std::vector<SceneStep> rows = BuildAudience();
  return Keep(rows);
}

// ---- envoy ----

CEnvoySceneScript::CEnvoySceneScript(CBushou* third) {
  m_stage = kStageHall;
  SetEnvoyCast(m_actorBase, Valid(third));
  m_table = EnvoySceneTable();
}

void CEnvoySceneScript1::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1087}, {1, 2, 956}, {2, 1, 989},
                                        {3, 0, 1103}, {4, 1, 976}, {5, 0, 1119}};
  ApplyCast(kRules, op);
}

void CEnvoySceneScript2::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1087}, {1, 2, 956}, {2, 1, 1028},
                                        {3, 0, 1103}, {4, 1, 989}, {5, 0, 1119}};
  ApplyCast(kRules, op);
}

void CEnvoySceneScript3::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1087}, {2, 1, 976}, {3, 0, 1119}};
  ApplyCast(kRules, op);
}

// ---- court ----

CCourtSceneScript::CCourtSceneScript() {
  m_stage = kStageCourt;
  m_actorBase[0] = 1087;
  m_actorBase[1] = 1532;
  m_table = CourtSceneTable();
}

void CCourtSceneScript::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1087}, {1, 0, 1119}};
  ApplyCast(kRules, op);
}

CCourtRequestSceneScript::CCourtRequestSceneScript(CBushou* third) {
  m_stage = kStageHall;
  SetEnvoyCast(m_actorBase, Valid(third));
  m_table = CourtRequestSceneTable();
}

void CCourtRequestSceneScript::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1087}, {1, 2, 956}, {2, 1, 1041},
                                        {3, 0, 1103}, {4, 1, 989}, {5, 0, 1119}};
  ApplyCast(kRules, op);
}

// ---- resignation ----

CResignSceneScript::CResignSceneScript(int count) {
  m_stage = kStageFarewell;
  m_actorBase[0] = 1199;
  for (int k = 1; k <= 5 && k <= count; ++k) m_actorBase[k] = 1189;
  m_table = ResignSceneTable();
}

void CResignSceneScript::OnCastOp(int op) {
  switch (op - kCast0) {
    case 0:
      CastActor(0, 1199);
      break;
    case 1:
      CastActor(0, 1214);
      for (int k = 1; k < kSceneActorCount; ++k) CastActor(k, 1189);
      break;
    case 2:
      CastActor(0, 1242);
      break;
    case 3:
      CastActor(0, 1229);
      break;
    default:
      break;
  }
}

// ---- succession ----

CSuccessionSceneScript::CSuccessionSceneScript(CKunshuSuccession* succession) : m_succession(succession) {
  m_stage = kStageHall;
  for (int k = 0; k < 5; ++k) m_actorBase[k] = 1136;
  m_table = SuccessionSceneTable();
}

void CSuccessionSceneScript::OnCastOp(int op) {
  const int i = op - kCast0;
  if (i >= 0 && i < 5) {
    static constexpr int kSets[3] = {1136, 1149, 1162};
    CastActor(4 - i, kSets[RandomInt(3)]);
  } else if (i >= 5 && i < 10) {
    CastActor(4 - (i - 5), 1175);
  }
}

// ---- audience ----

CAudienceSceneScriptBase::CAudienceSceneScriptBase() { m_table = AudienceSceneTable(); }

CAudienceSceneScript::CAudienceSceneScript(CBushou* first, CBushou* second, CBushou* third) {
  (void)second;
  m_stage = kStageHall;
  m_actorBase[0] = 1255;
  m_actorBase[1] = 976;
  m_actorBase[2] = Valid(third) && third != first ? 956 : -1;
  m_actorBase[3] = 1532;
}

void CAudienceSceneScript::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1255}, {1, 1, 1041}, {2, 0, 1271}};
  ApplyCast(kRules, op);
}

CAccessionSceneScript::CAccessionSceneScript(int court) {
  m_stage = kStagePalace;
  m_actorBase[0] = 1067;
  m_actorBase[1] = court ? 1289 : -1;
  m_actorBase[2] = 1329;
  m_actorBase[3] = 1311;
  m_table = AccessionSceneTable();
}

void CAccessionSceneScript::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 1, 1289}, {1, 1, 1297}, {2, 0, 1067},
                                        {3, 0, 1077}, {4, 2, 1329}, {4, 3, 1311}};
  ApplyCast(kRules, op);
}

CPrizeSceneScript::CPrizeSceneScript(CBushou* winner, CBushou* host, CBushou* strategist) {
  (void)host;
  m_stage = kStageHall;
  m_actorBase[0] = 1255;
  m_actorBase[1] = 976;
  m_actorBase[2] = Valid(strategist) && strategist != winner ? 956 : -1;
  m_actorBase[3] = 1532;
}

void CPrizeSceneScript::OnCastOp(int op) {
  static constexpr CastRule kRules[] = {{0, 0, 1255}, {1, 1, 1015}, {2, 0, 1271}};
  ApplyCast(kRules, op);
}
