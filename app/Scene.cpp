/*
 * Steps through a scene's table of rows and plays it without a window. The player calls Advance in
 * a loop; each answered op either steers the script through RunSceneFlowOp or fetches a caption,
 * line or sound from the dialogue for the record. Jumps move the same step index that Advance
 * uses, so a seek takes effect at the next Advance. Waiting goes through SceneWait, and the
 * dialogue's result is both recorded and returned.
 */
#include "app/Scene.h"

#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/System.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

namespace {
// Answered for every index outside a table: the scene ends.
constexpr SceneStep kEndRow = {
    SCENE_OP_END, 0, {{-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}, {-1, 0, 0, 0}}};
// Bounds the search over an empty table, where the past-the-table check in SeekOp does not apply.
constexpr int kSeekLimit = 10000;
}  // namespace

// ---- CSceneScript ----

CSceneScript::CSceneScript() { std::fill(std::begin(m_actorBase), std::end(m_actorBase), -1); }
CSceneScript::~CSceneScript() = default;

const SceneStep* CSceneScript::GetStep(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= m_table.size()) return &kEndRow;
  return &m_table[static_cast<std::size_t>(index)];
}

// Leaves the current row once its wait has run out, then answers the op of the row it enters. A
// row with wait 500 entered at tick 2000 gives SCENE_OP_PAUSE until tick 2500. A header row's wait
// is ignored.
int CSceneScript::Advance(CSceneActorCue* cues) {
  const SceneStep* row = GetStep(m_stepIndex);
  const DWORD now = GetTickCount();
  // Elapsed time, not an absolute deadline: a wrapping tick count still ends the wait.
  if (row->op != SCENE_OP_HEADER && row->wait > 0 && now - m_playTick < static_cast<DWORD>(row->wait))
    return SCENE_OP_PAUSE;
  ++m_stepIndex;
  m_playTick = now;
  row = GetStep(m_stepIndex);
  const int op = row->op;
  if (op == SCENE_OP_END) return SCENE_OP_END;
  if (op == SCENE_OP_ACTORS) {
    for (int k = 0; k < kSceneActorCount; ++k) {
      const SceneActorStep& a = row->actor[k];
      // A skipped actor's cue is left untouched. Otherwise the row's image is an offset: base 40
      // and image 2 give 42.
      if (a.image == -1 || m_actorBase[k] == -1 || !cues) continue;
      cues[k].image = m_actorBase[k] + a.image;
      cues[k].x = a.x;
      cues[k].y = a.y;
      cues[k].depth = a.depth;
    }
    return op;
  }
  if (IsSceneCastOp(op)) {
    OnCastOp(op);
    return op;
  }
  // An op outside these ranges ends the scene, so a new op must be let through here as well as
  // handled by the player.
  if (op == SCENE_OP_PAUSE || op == SCENE_OP_GOTO_JOIN || (op >= 7 && op <= 32) || (op >= 56 && op <= 144)) return op;
  return SCENE_OP_END;
}

// Searches forward from the current row, that row included, and stops at a SCENE_OP_STOP row. On
// failure the index stays put. On success it rests on the found row, so the next move of Advance
// enters the row after it.
int CSceneScript::SeekOp(int op) {
  for (int i = m_stepIndex; i < kSeekLimit; ++i) {
    const int found = GetStep(i)->op;
    if (found == SCENE_OP_STOP) return 0;
    // Past the table only the end row answers: nothing more to find.
    if (i >= static_cast<int>(m_table.size()) && !m_table.empty()) return 0;
    if (found == op) {
      m_stepIndex = i;
      return 1;
    }
  }
  return 0;
}

// ---- CSceneDialogue ----

int CSceneDialogue::GetLine(int code, CString& name, int& face, CString& text, int& style) {
  (void)code;
  // These defaults still answer 1, so the headless player records a blank line and holds it for
  // one page or more.
  name.Empty();
  text.Empty();
  face = -1;
  style = SCENE_STYLE_CENTRE;
  return 1;
}

int CSceneDialogue::GetCaption(int code, CString& text, int& face) {
  (void)code;
  text.Empty();
  face = -1;
  return 1;
}

// Answers true when the op was dealt with here; the answer is written for a branch op only.
bool RunSceneFlowOp(int op, CSceneScript& script, CSceneDialogue& dialogue, int* answer) {
  if (op == SCENE_OP_GOTO_JOIN) {
    script.SeekOp(SCENE_OP_JOIN);
    return true;
  }
  if (op >= 7 && op <= 11) {
    dialogue.OnSceneOp(op, &script);
    return true;
  }
  if (!IsSceneBranchOp(op)) return false;
  const int chosen = dialogue.SelectBranch(op);
  // Any other choice, or a label that is not found, lets the script run on from the current row.
  if (chosen >= 0 && chosen <= 2) script.SeekOp(SCENE_OP_LABEL_0 + chosen);
  if (answer) *answer = chosen;
  return true;
}

// ---- the headless player ----

void SceneWait(DWORD ms) {
  if (ms == 0) return;
  if (auto* null = tavo::backend::null::Current()) {
    null->Advance(ms);
    return;
  }
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < ms) Sleep(std::min<DWORD>(10, ms));
}

int ScenePageWaitMs() {
  CGameRecord* record = DocGameRecord();
  return IsValidGameRecord(record) ? record->GetMessageWaitMs() : 0;
}

namespace {

long SceneSide(int style) {
  if (style & SCENE_STYLE_LEFT) return 1;
  if (style & SCENE_STYLE_RIGHT) return 2;
  return 0;
}

// Holds a text for its pages; a page that waits for a click turns at once,
// as no click comes without a window.
void HoldText(const char* text) {
  const int wait = ScenePageWaitMs();
  if (wait <= 0 || wait == 0x7FFFFFFF) return;
  // Three lines fill a page, rounded up: 7 lines give 9 / 3 = 3 pages, and an empty text still
  // counts as one.
  const int pages = std::max(1, (CountLines(text) + 2) / 3);
  SceneWait(static_cast<DWORD>(wait) * static_cast<DWORD>(pages));
}

}  // namespace

void RecordSceneStart(CPresentationRecorder& record, bool noStage, int dim) {
  record.Record({"scene", std::string(noStage ? "overlay" : "stage"), {}, {dim}});
}

int PlaySceneHeadless(CSceneScript& script, CSceneDialogue& dialogue, bool noStage, int dim,
                      CPresentationRecorder& record) {
  RecordSceneStart(record, noStage, dim);
  SceneWait(1000);  // the set-up second
  // Steps at the dialog's 10 ms pace; a script that never ends is cut off
  // after an hour of game time.
  constexpr DWORD kTick = 10, kLimit = 3600 * 1000;
  const DWORD start = GetTickCount();
  bool first = true;
  while (GetTickCount() - start < kLimit) {
    CSceneActorCue cues[kSceneActorCount];
    const int op = script.Advance(cues);
    if (first && !noStage) {
      first = false;  // row 1 places the actors as the stage comes down
      SceneWait(kTick);
      continue;
    }
    first = false;
    if (op == SCENE_OP_END) break;
    int answer = 0;
    if (RunSceneFlowOp(op, script, dialogue, &answer)) {
      if (IsSceneBranchOp(op)) record.Record({"scene-branch", std::nullopt, {}, {op, answer}});
    } else if (IsSceneCaptionOp(op)) {
      CString text;
      int face = -1;
      // A caption with a face but no text is recorded without being held.
      if (dialogue.GetCaption(op, text, face) && (!text.IsEmpty() || face >= 0)) {
        record.Record({"scene-caption", std::string(text.GetString()), {}, {op, face}});
        if (!text.IsEmpty()) HoldText(text);
      }
    } else if (IsSceneLineOp(op)) {
      CString name, text;
      int face = -1, style = SCENE_STYLE_CENTRE;
      if (dialogue.GetLine(op, name, face, text, style)) {
        record.Record({"scene-line", std::string(text.GetString()), std::string(name.GetString()), {op, SceneSide(style)}});
        HoldText(text);
      }
    } else if (IsSceneSoundOp(op)) {
      record.Record({"scene-sound", std::nullopt, {}, {dialogue.GetSound(op)}});
    }
    SceneWait(kTick);
  }
  if (!noStage) SceneWait(1000);  // the closing second after the stage has gone
  record.Record({"scene-end", std::nullopt, {}, {dialogue.GetResult()}});
  return dialogue.GetResult();
}
