#pragma once
// Scenes: a script of timed steps (actors on a stage, lines, captions,
// branches, sounds) and a dialogue provider that supplies the words and
// decides the branches. The scene dialog plays the two together; while no
// real display is installed, PlaySceneHeadless plays them on the clock and
// records what would have shown.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/mfc/String.h"
#include "platform/win/Types.h"
#include "world/PresentationRecorder.h"

// Scene ops.
enum : int {
  SCENE_OP_HEADER = 0,
  SCENE_OP_END = 1,
  SCENE_OP_STOP = 2,
  SCENE_OP_ACTORS = 3,
  SCENE_OP_PAUSE = 4,
  SCENE_OP_GOTO_JOIN = 5,
  SCENE_OP_JOIN = 6,
  SCENE_OP_PROVIDER = 7,  // 7..11
  SCENE_OP_BRANCH = 13,   // 13..32
  SCENE_OP_LABEL_0 = 33,
  SCENE_OP_LABEL_1 = 34,
  SCENE_OP_LABEL_2 = 35,
  SCENE_OP_CAST = 36,     // 36..55, also written '$' ...
  SCENE_OP_CAPTION = 56,  // 56..65
  SCENE_OP_CLEAR_LEFT = 66,
  SCENE_OP_CLEAR_CAPTION = 67,
  SCENE_OP_CLEAR_RIGHT = 68,
  SCENE_OP_CLEAR_ALL = 69,
  SCENE_OP_LINE = 70,   // 70..139
  SCENE_OP_SOUND = 140  // 140..144
};

// Speech style word: where a line's balloon stands.
constexpr int SCENE_STYLE_TOP = 0x1000000;
constexpr int SCENE_STYLE_BOTTOM = 0x2000000;
constexpr int SCENE_STYLE_LEFT = 0x4000000;
constexpr int SCENE_STYLE_RIGHT = 0x8000000;
constexpr int SCENE_STYLE_CENTRE = 0x10000000;

constexpr int kSceneActorCount = 6;

// One row of a step table: 26 signed 32-bit values.
struct SceneActorStep {
  std::int32_t image;  // offset added to the actor's image base; -1 untouched
  std::int32_t x;      // relative to the stage picture's top-left corner
  std::int32_t y;
  std::int32_t depth;  // -1 keeps the actor below everything else
};
struct SceneStep {
  std::int32_t op;
  std::int32_t wait;  // ms after this row before the next may play
  SceneActorStep actor[kSceneActorCount];
};
static_assert(sizeof(SceneStep) == 104);

// What an op-3 row asks of one actor; image -1 means no change.
class CSceneActorCue {
 public:
  virtual ~CSceneActorCue() = default;
  int image = -1;
  int x = -1;
  int y = -1;
  int depth = -1;
};

class CSceneScript {
 public:
  CSceneScript();
  virtual ~CSceneScript();

  // The row at `index`; past either end of the table the one op-1 row, so
  // a broken table ends its scene instead of reading past its data.
  virtual const SceneStep* GetStep(int index);
  virtual void OnCastOp(int op) { (void)op; }

  // Plays the next row once the current row's wait has passed: its op; 4
  // while waiting; 1 when the scene has ended. `cues` are six cues.
  int Advance(CSceneActorCue* cues);
  // Moves to the first row with `op` at or after the current one, never
  // past the table's closing op-2 row; 1 when found.
  int SeekOp(int op);

  int GetStage() const { return m_stage; }
  int GetActorBase(int k) const { return k >= 0 && k < kSceneActorCount ? m_actorBase[k] : -1; }
  int GetStepIndex() const { return m_stepIndex; }
  std::span<const SceneStep> GetTable() const { return m_table; }

 protected:
  // Sets an actor's base only while the actor exists (cast ops).
  void CastActor(int k, int base) {
    if (m_actorBase[k] != -1) m_actorBase[k] = base;
  }

  int m_stage = -1;
  int m_actorBase[kSceneActorCount];
  int m_stepIndex = 0;
  DWORD m_playTick = 0;
  std::span<const SceneStep> m_table;
};

// The words of a scene. The result is what the scene dialog returns.
class CSceneDialogue {
 public:
  CSceneDialogue() = default;
  virtual ~CSceneDialogue() = default;

  // Codes 70-139; 0 shows nothing for the step.
  virtual int GetLine(int code, CString& name, int& face, CString& text, int& style);
  // Codes 56-65; 0 shows nothing.
  virtual int GetCaption(int code, CString& text, int& face);
  // Codes 13-32: 0, 1, 2 go to label 33, 34, 35; anything else runs on.
  // Unanswered, a branch takes its first way (0), not the run-on (-1): the
  // rows after a branch row belong to no way of their own, so a provider
  // that asks nothing still sends the scene down one of its ways.
  virtual int SelectBranch(int code) {
    (void)code;
    return 0;
  }
  // Codes 7-11.
  virtual void OnSceneOp(int code, CSceneScript* script) { (void)code, (void)script; }
  // Codes 140-144: the sound effect to play, -1 none.
  virtual int GetSound(int code) {
    (void)code;
    return -1;
  }

  int GetResult() const { return m_result; }
  void SetResult(int result) { m_result = result; }

 protected:
  int m_result = 1;
};

// The op classes the players act on.
inline bool IsSceneBranchOp(int op) { return op >= 13 && op <= 32; }
inline bool IsSceneCastOp(int op) { return op >= 36 && op <= 55; }
inline bool IsSceneCaptionOp(int op) { return op >= 56 && op <= 65; }
inline bool IsSceneLineOp(int op) { return op >= 70 && op <= 139; }
inline bool IsSceneSoundOp(int op) { return op >= 140 && op <= 144; }

// The ops that steer the script itself, the same for every player of
// scenes: 5 skips to the next 6, 7-11 go to the provider, 13-32 ask the
// provider which label to go to. True when `op` was one of them; a branch
// leaves its answer in `answer`.
bool RunSceneFlowOp(int op, CSceneScript& script, CSceneDialogue& dialogue, int* answer = nullptr);

// Plays a scene without a window: the script advances on the clock (the
// headless clock is moved forward, never waited on), lines and captions
// hold for the message wait of each page, branches ask the provider (whose
// questions the document answers from its display script). Each shown item
// is recorded into `record`. Returns the provider's result.
//
// The scene's entries: "scene" (text "stage" or "overlay", the dim),
// "scene-branch" (op, answer), "scene-caption" (text, op, face),
// "scene-line" (text, who = the speaker's name, op, side: 0 centre, 1 left,
// 2 right), "scene-sound" (sound) and "scene-end" (result).
int PlaySceneHeadless(CSceneScript& script, CSceneDialogue& dialogue, bool noStage, int dim,
                      CPresentationRecorder& record);
// Records the start of a scene, as every player of scenes does.
void RecordSceneStart(CPresentationRecorder& record, bool noStage, int dim);
// Lets `ms` pass on the game clock (the headless clock jumps ahead).
void SceneWait(DWORD ms);
// The message wait of the game record: 0x7FFFFFFF at speed 15 (a page waits
// for a click), 1500 or 4000 ms; 0 without a game record.
int ScenePageWaitMs();
