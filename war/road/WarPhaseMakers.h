#pragma once
// The phases of the war sequence after the opening: each maker builds the
// phase's task as a child of the sequence. When one makes nothing the
// sequence goes on as the phase's simplest outcome: the operations phase
// hands the battle to the computer, the shown battle and the sieges end at
// once, the decisions end the war and the aftermath changes nothing. The
// war reaches them as WarServices().phaseMakers; a run with windows and one
// without have the same, WarRoadPhaseMakers().
class CTask;
struct WarResultBlock;

class CWarPhaseMakers {
 public:
  virtual ~CWarPhaseMakers() = default;
  virtual CTask* MakeOperations(CTask* parent) = 0;
  // The field battle on the field view.
  virtual CTask* MakeShownField(CTask* parent) = 0;
  // Answers 11 (the war ends), 12 (a shown siege) or 13 (an automatic one).
  virtual CTask* MakeFieldDecision(CTask* parent) = 0;
  // Shown (automatic 0) or automatic (1).
  virtual CTask* MakeSiege(CTask* parent, int automatic) = 0;
  virtual CTask* MakeSiegeDecision(CTask* parent) = 0;
  // Copies the block before it returns.
  virtual CTask* MakeAftermath(CTask* parent, const WarResultBlock& block) = 0;
};

// The war's own phases.
CWarPhaseMakers& WarRoadPhaseMakers();
