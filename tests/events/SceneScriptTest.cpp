// Scene scripts: the shape of every table, the court table on the clock,
// searches, cast operations, and the headless player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/Scene.h"
#include "engine/GraphicManager.h"
#include "engine/Random.h"
#include "events/EventScripts.h"
#include "events/StageScripts.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/WorldFixture.h"
#include "tools/ImageKit.h"
#include "world/Bushou.h"

namespace {

class SceneScriptTest : public PlatformTest {
 protected:
  // Plays the script to its end on the virtual clock: the op of each played
  // row with the time it was played.
  std::vector<std::pair<int, unsigned>> Play(CSceneScript& script, std::vector<CSceneActorCue>* lastCues = nullptr) {
    std::vector<std::pair<int, unsigned>> played;
    for (int guard = 0; guard < 100000; ++guard) {
      std::vector<CSceneActorCue> cues(kSceneActorCount);
      const int before = script.GetStepIndex();
      const int op = script.Advance(cues.data());
      if (script.GetStepIndex() != before) played.emplace_back(op, backend_->Ticks());
      if (op == SCENE_OP_ACTORS && lastCues) *lastCues = cues;
      if (op == SCENE_OP_END) break;
      if (op == SCENE_OP_GOTO_JOIN) script.SeekOp(SCENE_OP_JOIN);
      if (IsSceneBranchOp(op)) script.SeekOp(SCENE_OP_LABEL_0);
      backend_->Advance(10);
    }
    return played;
  }
};

struct NamedTable {
  const char* name;
  std::span<const SceneStep> rows;
};

std::vector<NamedTable> AllTables() {
  return {{"envoy", EnvoySceneTable()},
          {"court", CourtSceneTable()},
          {"court request", CourtRequestSceneTable()},
          {"resignation", ResignSceneTable()},
          {"succession", SuccessionSceneTable()},
          {"audience", AudienceSceneTable()}};
}

TEST_F(SceneScriptTest, EveryTableKeepsTheShape) {
  for (const NamedTable& t : AllTables()) {
    SCOPED_TRACE(t.name);
    ASSERT_GE(t.rows.size(), 3u);
    EXPECT_EQ(t.rows.front().op, SCENE_OP_HEADER);
    EXPECT_EQ(t.rows.back().op, SCENE_OP_STOP);
    ASSERT_EQ(t.rows[1].op, SCENE_OP_ACTORS);
    std::set<int> placed;
    for (int k = 0; k < kSceneActorCount; ++k)
      if (t.rows[1].actor[k].image != -1) placed.insert(k);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
      const SceneStep& row = t.rows[i];
      if (i + 1 < t.rows.size()) {
        EXPECT_NE(row.op, SCENE_OP_STOP) << "row " << i;
      }
      if (row.op == SCENE_OP_ACTORS) {
        for (int k = 0; k < kSceneActorCount; ++k) {
          if (row.actor[k].image != -1) {
            EXPECT_TRUE(placed.count(k)) << "row " << i << " actor " << k;
          }
        }
      }
      if (IsSceneBranchOp(row.op)) {
        // Some label lies ahead of every branch, and every join is reachable.
        bool label = false;
        for (std::size_t j = i + 1; j < t.rows.size() && !label; ++j)
          label = t.rows[j].op >= SCENE_OP_LABEL_0 && t.rows[j].op <= SCENE_OP_LABEL_2;
        EXPECT_TRUE(label) << "branch at row " << i;
      }
      if (row.op == SCENE_OP_GOTO_JOIN) {
        bool join = false;
        for (std::size_t j = i + 1; j < t.rows.size() && !join; ++j) join = t.rows[j].op == SCENE_OP_JOIN;
        EXPECT_TRUE(join) << "jump at row " << i;
      }
    }
  }
  EXPECT_EQ(CourtSceneTable().size(), 47u);
  EXPECT_EQ(EnvoySceneTable().size(), 153u);
  EXPECT_EQ(CourtRequestSceneTable().size(), 154u);
  EXPECT_EQ(ResignSceneTable().size(), 124u);
  EXPECT_EQ(AudienceSceneTable().size(), 66u);
}

TEST_F(SceneScriptTest, StepsPastTheTableReadTheEndRow) {
  CCourtSceneScript court;
  EXPECT_EQ(court.GetStep(47)->op, SCENE_OP_END);
  EXPECT_EQ(court.GetStep(-1)->op, SCENE_OP_END);
  EXPECT_EQ(court.GetStep(100000)->op, SCENE_OP_END);
  CSceneScript bare;  // no table at all: every row ends the scene
  CSceneActorCue cues[kSceneActorCount];
  EXPECT_EQ(bare.Advance(cues), SCENE_OP_END);
}

TEST_F(SceneScriptTest, CourtTableOnTheClock) {
  CCourtSceneScript court;
  std::vector<CSceneActorCue> cues;
  const auto played = Play(court, &cues);
  std::vector<int> ops;
  for (const auto& p : played) ops.push_back(p.first);
  std::vector<int> expected = {3, 36};
  for (int i = 0; i < 16; ++i) expected.push_back(3);
  for (int op : {70, 71, 72, 69, 4, 73, 69, 37}) expected.push_back(op);
  for (int i = 0; i < 16; ++i) expected.push_back(3);
  for (int op : {74, 69, 1}) expected.push_back(op);
  EXPECT_EQ(ops, expected);
  // Row 1 plays at once; the walk waits 100 ms a frame; the pause holds 500 ms.
  EXPECT_EQ(played[0].second, 0u);
  EXPECT_EQ(played[3].second - played[2].second, 100u);
  const std::size_t pause = 22;  // played[22] is the op-4 row
  ASSERT_EQ(played[pause].first, SCENE_OP_PAUSE);
  EXPECT_EQ(played[pause + 1].second - played[pause].second, 500u);
  // The last walk ends with a0 on the second image set at x 432.
  EXPECT_EQ(cues[0].image, 1119 + 15);
  EXPECT_EQ(cues[0].x, 432);
  EXPECT_EQ(cues[1].image, -1);
}

TEST_F(SceneScriptTest, WaitSurvivesTheTickWrap) {
  CCourtSceneScript court;
  backend_->Advance(0xFFFFFFFFu - 50);  // 50 ms before the counter wraps
  CSceneActorCue cues[kSceneActorCount];
  EXPECT_EQ(court.Advance(cues), SCENE_OP_ACTORS);
  EXPECT_EQ(court.Advance(cues), 36);
  EXPECT_EQ(court.Advance(cues), SCENE_OP_ACTORS);  // walk row 3, waits 100 ms
  backend_->Advance(60);                            // across the wrap
  EXPECT_EQ(court.Advance(cues), SCENE_OP_PAUSE);
  backend_->Advance(40);
  EXPECT_EQ(court.Advance(cues), SCENE_OP_ACTORS);
}

TEST_F(SceneScriptTest, SeekOpCases) {
  struct Case {
    const char* name;
    int from;
    int op;
    int found;
    int index;
  } cases[] = {
      {"label 0 from the first branch", 23, 33, 1, 24},
      {"label 1 from the first branch", 23, 34, 1, 49},
      {"label 0 of a later section from the second branch", 77, 33, 1, 78},
      {"the current row takes part", 24, 33, 1, 24},
      {"join from a section", 48, 6, 1, 76},
      {"past every label of its kind", 116, 35, 0, 116},
      {"stop is never found", 0, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    struct Seeker : CEnvoySceneScript1 {
      using CEnvoySceneScript1::CEnvoySceneScript1;
      void Put(int i) { m_stepIndex = i; }
    } s(nullptr);
    s.Put(c.from);
    EXPECT_EQ(s.SeekOp(c.op), c.found);
    EXPECT_EQ(s.GetStepIndex(), c.index);
  }
}

TEST_F(SceneScriptTest, PlayedLabelsJoinsAndStrayOpsEndTheScene) {
  for (int op : {0, 2, 6, 33, 34, 35, -3, 145}) {
    struct OneRow : CSceneScript {
      explicit OneRow(int op) {
        rows[0].op = SCENE_OP_HEADER;
        rows[1].op = op;
        rows[2].op = SCENE_OP_STOP;
        m_table = rows;
      }
      SceneStep rows[3] = {};
    } s(op);
    CSceneActorCue cues[kSceneActorCount];
    EXPECT_EQ(s.Advance(cues), SCENE_OP_END) << op;
  }
}

TEST_F(SceneScriptTest, CastsFollowTheActorsThatExist) {
  CWorldFixtureDoc doc;
  // Resignation with two candidates: actors 0-2 only, and '%' sets a1, a2.
  CResignSceneScript resign(2);
  EXPECT_EQ(resign.GetActorBase(2), 1189);
  EXPECT_EQ(resign.GetActorBase(3), -1);
  resign.OnCastOp(37);
  EXPECT_EQ(resign.GetActorBase(0), 1214);
  EXPECT_EQ(resign.GetActorBase(1), 1189);
  EXPECT_EQ(resign.GetActorBase(3), -1);
  // An envoy without a third officer: the aide's rows change nothing.
  CEnvoySceneScript1 envoy(nullptr);
  EXPECT_EQ(envoy.GetActorBase(2), -1);
  envoy.OnCastOp(37);
  EXPECT_EQ(envoy.GetActorBase(2), -1);
  std::vector<CSceneActorCue> cues;
  struct At : CEnvoySceneScript1 {
    using CEnvoySceneScript1::CEnvoySceneScript1;
    void Put(int i) { m_stepIndex = i; }
  } aside(nullptr);
  aside.Put(25);  // just before the aide's first frame
  CSceneActorCue row[kSceneActorCount];
  EXPECT_EQ(aside.Advance(row), SCENE_OP_ACTORS);
  EXPECT_EQ(row[2].image, -1);
  // With him, the same row moves him.
  CBushou* aide = doc.MakeBushou(5, "A", 3);
  At with(aide);
  with.Put(25);
  EXPECT_EQ(with.Advance(row), SCENE_OP_ACTORS);
  EXPECT_EQ(row[2].image, 956);
  // The audience leaves out a third officer who is also the first.
  CAudienceSceneScript same(aide, nullptr, aide);
  EXPECT_EQ(same.GetActorBase(2), -1);
}

// Expands an op sequence written the short way: "a-b" the rows a..b,
// "A" one actor row, "Axn" n of them, "P(n)" a pause.
std::vector<int> ExpandOps(const char* text) {
  std::vector<int> ops;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    if (*p == 'A') {
      const int n = p[1] == 'x' ? static_cast<int>(std::strtol(p + 2, &end, 10)) : 1;
      ops.insert(ops.end(), n, SCENE_OP_ACTORS);
      p = end ? end : p + 1;
    } else if (*p == 'P') {
      ops.push_back(SCENE_OP_PAUSE);
      p = std::strchr(p, ')') + 1;
    } else if (std::isdigit(static_cast<unsigned char>(*p))) {
      const int first = static_cast<int>(std::strtol(p, &end, 10));
      int last = first;
      if (*end == '-') last = static_cast<int>(std::strtol(end + 1, &end, 10));
      for (int op = first; op <= last; ++op) ops.push_back(op);
      p = end;
    } else {
      ++p;
    }
  }
  return ops;
}

std::vector<int> OpsOf(std::span<const SceneStep> table) {
  std::vector<int> ops;
  for (std::size_t i = 1; i + 1 < table.size(); ++i) ops.push_back(table[i].op);
  return ops;
}

// The staged tables the month's ceremonies play, row by row.
TEST_F(SceneScriptTest, CeremonyTablesFollowTheirRows) {
  struct Case {
    const char* name;
    std::span<const SceneStep> table;
    const char* ops;
    std::size_t rows;
  };
  const Case cases[] = {
      {"accession", AccessionSceneTable(),
       "A, 13, 33, 36, Ax8, 70-72, 69, 37, Ax14, 73, 69, 38, Ax10, 5, 34, 5, 6, 39, Ax10, 74, 69, 40, Ax18, 75, 69, "
       "40, Ax18, 76, 69, 40, Ax18, 1",
       125},
      {"prize", AudienceSceneTable(),
       "A, 36, Ax16, 70-72, 69, 13, 33, 37, Ax13, 73, 69, 38, Ax16, 74, 69, 5, 34, 5, 6, 1", 66},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.table.size(), c.rows);
    EXPECT_EQ(c.table.front().op, SCENE_OP_HEADER);
    EXPECT_EQ(c.table.back().op, SCENE_OP_STOP);
    const std::vector<int> want = ExpandOps(c.ops), got = OpsOf(c.table);
    for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i)
      EXPECT_EQ(i < got.size() ? got[i] : -1, i < want.size() ? want[i] : -1) << "row " << i + 1;
  }
}

// Granted at court (branch 0) the emperor speaks and hands the title down
// before the ruler turns to his people; proclaimed alone (branch 1) the
// ruler speaks at once. The people and the soldiers cheer after each of
// the last three lines either way.
TEST_F(SceneScriptTest, TheAccessionPlaysEachBranchInOrder) {
  for (const auto& [branch, want] :
       {std::pair{0, std::vector<int>{36, 70, 71, 72, 37, 73, 38, 39, 74, 40, 75, 40, 76, 40}},
        std::pair{1, std::vector<int>{39, 74, 40, 75, 40, 76, 40}}}) {
    SCOPED_TRACE(branch);
    CAccessionSceneScript script(branch == 0);
    std::vector<int> played;
    CSceneActorCue cues[kSceneActorCount];
    for (int guard = 0; guard < 100000; ++guard) {
      const int op = script.Advance(cues);
      if (op == SCENE_OP_END) break;
      if (IsSceneCastOp(op) || (op >= SCENE_OP_LINE && op < SCENE_OP_SOUND)) played.push_back(op);
      if (op == SCENE_OP_GOTO_JOIN) script.SeekOp(SCENE_OP_JOIN);
      if (IsSceneBranchOp(op)) script.SeekOp(SCENE_OP_LABEL_0 + branch);
      backend_->Advance(200);
    }
    EXPECT_EQ(played, want);
  }
  // The ruler's own set comes back after he has turned to the people.
  CAccessionSceneScript script(1);
  script.OnCastOp(39);
  EXPECT_EQ(script.GetActorBase(0), 1077);
  script.OnCastOp(38);
  EXPECT_EQ(script.GetActorBase(0), 1067);
  CAccessionSceneScript alone(0);
  alone.OnCastOp(36);
  EXPECT_EQ(alone.GetActorBase(1), -1);
}

TEST_F(SceneScriptTest, SuccessionCastsDrawAnewEachTime) {
  SetRandomSeed(7);
  CSuccessionSceneScript script(nullptr);
  std::set<int> seen;
  for (int i = 0; i < 30; ++i) {
    script.OnCastOp(36);
    seen.insert(script.GetActorBase(4));
  }
  EXPECT_EQ(seen, (std::set<int>{1136, 1149, 1162}));
  script.OnCastOp(41);
  EXPECT_EQ(script.GetActorBase(4), 1175);
  EXPECT_EQ(script.GetActorBase(5), -1);
}

// Every frame an actor row shows, under the casts played before it, is a
// standing figure in the data kit: a set the kit lacks falls to another
// drawer and shows as a picture lying on the stage's floor.
TEST_F(SceneScriptTest, EveryFrameOnAStageIsAFigureOfTheKit) {
  CWorldFixtureDoc doc;
  CBushou* a = doc.MakeBushou(5, "A", 3);
  CBushou* b = doc.MakeBushou(6, "B", 3);
  std::vector<std::pair<const char*, std::unique_ptr<CSceneScript>>> scripts;
  auto add = [&](const char* name, CSceneScript* script) { scripts.emplace_back(name, script); };
  add("envoy 1", new CEnvoySceneScript1(a));
  add("envoy 2", new CEnvoySceneScript2(a));
  add("envoy 3", new CEnvoySceneScript3(a));
  add("court", new CCourtSceneScript());
  add("court request", new CCourtRequestSceneScript(a));
  add("resignation", new CResignSceneScript(5));
  add("succession", new CSuccessionSceneScript(nullptr));
  add("audience", new CAudienceSceneScript(a, b, b));
  add("accession", new CAccessionSceneScript(1));
  add("prize", new CPrizeSceneScript(a, b, b));
  add("event 00A", new CEvent00SceneScriptA());
  add("event 00B", new CEvent00SceneScriptB());
  add("event 01", new CEvent01SceneScript());
  add("event 02A", new CEvent02SceneScriptA());
  add("event 02B", new CEvent02SceneScriptB());
  add("event 03A", new CEvent03SceneScriptA());
  add("event 03B", new CEvent03SceneScriptB());
  add("event 04A", new CEvent04SceneScriptA());
  add("event 04B", new CEvent04SceneScriptB());
  add("event 05A", new CEvent05SceneScriptA());
  add("event 05B", new CEvent05SceneScriptB());
  add("event 06A", new CEvent06SceneScriptA());
  add("event 06B", new CEvent06SceneScriptB());
  for (auto& [name, script] : scripts) {
    SCOPED_TRACE(name);
    int shown = 0;
    for (const SceneStep& row : script->GetTable()) {
      if (IsSceneCastOp(row.op)) script->OnCastOp(row.op);
      if (row.op != SCENE_OP_ACTORS) continue;
      for (int k = 0; k < kSceneActorCount; ++k) {
        const int base = script->GetActorBase(k);
        if (row.actor[k].image == -1 || base == -1) continue;
        const int id = base + row.actor[k].image;
        const CImageTableRow* file = nullptr;
        for (const CImageTableRow* r = kImageTableRows; r->name; ++r)
          if (id >= r->firstId && id <= r->lastId) file = r;
        ASSERT_NE(file, nullptr) << id;
        const auto shape = tavo::tool::GetPictureShape(file->name, id);
        EXPECT_TRUE(shape.width == 64 && shape.height == 112 && shape.sprite) << "actor " << k << " picture " << id;
        ++shown;
      }
    }
    EXPECT_GT(shown, 0);
  }
}

}  // namespace
