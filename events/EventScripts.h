#pragma once
// The scene scripts of the numbered events: the text-only scenes (captions
// and lines over the dimmed map) and the staged ones (a stage picture with
// walking, bowing and turning actors).
#include <initializer_list>
#include <span>
#include <vector>

#include "app/Scene.h"

// A scene whose rows come from a fixed table and whose cast ops follow a
// list of rules.
class CEventSceneScript : public CSceneScript {
 public:
  struct Cast {
    int op;
    int actor;
    int base;
  };
  void OnCastOp(int op) override;

 protected:
  // A text-only scene: no stage, no actors.
  explicit CEventSceneScript(std::span<const SceneStep> table);
  // A staged scene: its stage, its first actor bases (-1 ends the list) and
  // its cast rules.
  CEventSceneScript(std::span<const SceneStep> table, int stage, std::initializer_list<int> bases,
                    std::span<const Cast> casts);

 private:
  std::span<const Cast> m_casts;
};

#define TAVO_EVENT_SCRIPT(Name)                \
  class Name : public CEventSceneScript {      \
   public:                                     \
    Name();                                    \
    static std::span<const SceneStep> Table(); \
  }

TAVO_EVENT_SCRIPT(CEvent07SceneScript);
TAVO_EVENT_SCRIPT(CEvent09SceneScript);
TAVO_EVENT_SCRIPT(CEvent10SceneScript);
TAVO_EVENT_SCRIPT(CEvent11SceneScript);
TAVO_EVENT_SCRIPT(CEvent52SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent52SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent52SceneScriptC);
TAVO_EVENT_SCRIPT(CEvent53SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent53SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent54SceneScript);
TAVO_EVENT_SCRIPT(CEvent55SceneScript);
TAVO_EVENT_SCRIPT(CEvent56SceneScript);
TAVO_EVENT_SCRIPT(CEvent57SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent57SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent58SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent58SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent58SceneScriptC);
TAVO_EVENT_SCRIPT(CEvent58SceneScriptD);
TAVO_EVENT_SCRIPT(CEvent59SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent59SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent60SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent60SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent61SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent61SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent62SceneScript);
TAVO_EVENT_SCRIPT(CEvent63SceneScript);
TAVO_EVENT_SCRIPT(CEvent64SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent64SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent65SceneScript);
TAVO_EVENT_SCRIPT(CEvent66SceneScript);
TAVO_EVENT_SCRIPT(CEvent67SceneScript);
TAVO_EVENT_SCRIPT(CEvent68SceneScript);
TAVO_EVENT_SCRIPT(CEvent69SceneScript);
TAVO_EVENT_SCRIPT(CEvent70SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent70SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent71SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent71SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent72SceneScript);
TAVO_EVENT_SCRIPT(CEvent73SceneScript);
TAVO_EVENT_SCRIPT(CEvent74SceneScript);

TAVO_EVENT_SCRIPT(CEvent00SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent00SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent01SceneScript);
TAVO_EVENT_SCRIPT(CEvent02SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent02SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent03SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent03SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent04SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent04SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent05SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent05SceneScriptB);
TAVO_EVENT_SCRIPT(CEvent06SceneScriptA);
TAVO_EVENT_SCRIPT(CEvent06SceneScriptB);

#undef TAVO_EVENT_SCRIPT

// Builds a table from a written op sequence: numbers are ops, "a-b" a run
// of ops, "P(n)" a pause of n ms, "A" and "Axn" actor rows. The header row
// and the closing op-2 row are added. Actor rows walk the actors that the
// last cast op named (`casts`); the first actor row places every actor.
std::vector<SceneStep> BuildEventSceneTable(const char* ops, std::span<const CEventSceneScript::Cast> casts = {},
                                            int actors = 0);
