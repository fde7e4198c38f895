#pragma once
// The stage scripts that several scenes share: an envoy before a ruler, an
// audience at court, a court request, an officer leaving service before his
// colleagues, the succession council, and an audience with a ruler.
#include <cstddef>
#include <span>

#include "app/Scene.h"

class CBushou;
class CKunshuSuccession;

// Stage pictures and actor image sets of the event picture files.
constexpr int kStageHall = 1195;
constexpr int kStageCourt = 1196;
constexpr int kStageFarewell = 1197;

// A stage script whose cast ops follow a table: op '$' + `cast` sets the
// image base of `actor` (while that actor exists).
class CCastSceneScript : public CSceneScript {
 protected:
  struct CastRule {
    int cast;
    int actor;
    int base;
  };
  template <std::size_t N>
  void ApplyCast(const CastRule (&rules)[N], int op) {
    for (const CastRule& r : rules)
      if (op == SCENE_OP_CAST + r.cast) CastActor(r.actor, r.base);
  }
};

class CEnvoySceneScript : public CCastSceneScript {
 public:
  explicit CEnvoySceneScript(CBushou* third);
};
class CEnvoySceneScript1 : public CEnvoySceneScript {
 public:
  using CEnvoySceneScript::CEnvoySceneScript;
  void OnCastOp(int op) override;
};
class CEnvoySceneScript2 : public CEnvoySceneScript {
 public:
  using CEnvoySceneScript::CEnvoySceneScript;
  void OnCastOp(int op) override;
};
class CEnvoySceneScript3 : public CEnvoySceneScript {
 public:
  using CEnvoySceneScript::CEnvoySceneScript;
  void OnCastOp(int op) override;
};

class CCourtSceneScript : public CCastSceneScript {
 public:
  CCourtSceneScript();
  void OnCastOp(int op) override;
};

class CCourtRequestSceneScript : public CCastSceneScript {
 public:
  explicit CCourtRequestSceneScript(CBushou* third);
  void OnCastOp(int op) override;
};

// count: the candidates shown, 0-5.
class CResignSceneScript : public CSceneScript {
 public:
  explicit CResignSceneScript(int count);
  void OnCastOp(int op) override;
};

class CSuccessionSceneScript : public CSceneScript {
 public:
  explicit CSuccessionSceneScript(CKunshuSuccession* succession);
  void OnCastOp(int op) override;
  CKunshuSuccession* GetSuccession() const { return m_succession; }

 private:
  CKunshuSuccession* m_succession;
};

// The audience table without stage or actors: lines over the view.
class CAudienceSceneScriptBase : public CCastSceneScript {
 public:
  CAudienceSceneScriptBase();
};

class CAudienceSceneScript : public CAudienceSceneScriptBase {
 public:
  CAudienceSceneScript(CBushou* first, CBushou* second, CBushou* third);
  void OnCastOp(int op) override;
};

// The accession on the palace stage: the emperor grants the title (court
// set) or the ruler proclaims it before his people and soldiers.
constexpr int kStagePalace = 919;
class CAccessionSceneScript : public CCastSceneScript {
 public:
  explicit CAccessionSceneScript(int court);
  void OnCastOp(int op) override;
};

// The prize of a contest, handed out in the audience hall: the winner,
// the host and the host's strategist (absent when it is the winner).
class CPrizeSceneScript : public CAudienceSceneScriptBase {
 public:
  CPrizeSceneScript(CBushou* winner, CBushou* host, CBushou* strategist);
  void OnCastOp(int op) override;
};

// The step tables, for those who check their shape.
std::span<const SceneStep> EnvoySceneTable();
std::span<const SceneStep> CourtSceneTable();
std::span<const SceneStep> CourtRequestSceneTable();
std::span<const SceneStep> ResignSceneTable();
std::span<const SceneStep> SuccessionSceneTable();
std::span<const SceneStep> AudienceSceneTable();
std::span<const SceneStep> AccessionSceneTable();
