#pragma once
// The tasks the field battle's rules and processes push without making them
// themselves: the check of a trap set off on a cell (the field battle's
// trap processes) and a campaign battle's scenes (the campaign's scene
// engine, war/campaign/). The war reaches them as WarServices().fieldHooks.
// The game and a run without windows have the same, GameFieldHooks(): the
// campaign's battles play headless too, and outside them no scene is due.
class CTask;
class CWarButai;
class CWarCommand;
class CWarProcess;

// A scene check is repeated while scenes play; it stops after this many in
// one run, so no check can spin.
constexpr int kSceneRunLimit = 64;

class CFieldHooks {
 public:
  virtual ~CFieldHooks() = default;

  // The check of the trap on the cell (x, y) as a child of parent; null:
  // no trap goes off.
  virtual CTask* MakeTrapCheck(CTask* parent, int x, int y) = 0;
  // The campaign's scene check: after every unit's turn (mode 0), before a
  // duel challenge is spoken (mode 1) and after the day end (mode 2). The
  // check sets *resultFlag to 1 when a scene played; null when none runs.
  virtual CTask* MakeSceneCheck(CTask* parent, int mode, int* resultFlag, CWarButai* challenger,
                                CWarButai* challenged) = 0;
  // Before a duel challenge is spoken: the scene that takes it over (it
  // sets *handled to 1 when it played, and may drop itself at its start
  // when none applies), or null when none applies.
  virtual CTask* MakeChallengeScene(CTask* parent, int* handled, CWarButai* challenger, CWarButai* challenged,
                                    CWarCommand* challenge) = 0;
  // A later army's arrival scene of a campaign battle; false when none
  // played (the usual announcement follows).
  virtual bool PlayArrivalScene(CWarProcess& process, int armyKind) = 0;
};

// The field's hooks of the game, made with the campaign's scenes (above the
// field battle, which it plays its scenes on).
CFieldHooks& GameFieldHooks();
