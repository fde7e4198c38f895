#pragma once
// The computer's operation plans: CWarAttackPlanProcess chooses the
// attacker's plan and buys its strategies, CWarDefencePlanProcess chooses
// the defender's plan, deploys an interception, lays traps and buys its
// strategies. The mode says what to do: 0 the staff's plan, then the
// stratagems; 1 the commander overrules his staff (plan again, stratagems
// bought anew); 2 the staff's plan stays (the rest of the budget is spent);
// 3 no staff (the plan only).
#include "war/operations/SakusenProcess.h"

class CWarMapNodeList;

namespace sakusen {
// Step 7 of both plan choices: negative weights become 0, then the sum is
// brought towards 100 by an equal share (truncating; the defence's gain
// has one more).
void NormaliseAttackWeights(int w[4]);
void NormaliseDefenceWeights(int w[3]);
// The first plan (first + i) whose running sum is above r; `current` when
// r is not below the whole sum.
int PickPlan(const int* w, int count, int first, int r, int current);
// The purchase rows, 12 categories x 15 entries, per side (0 or 3).
int PurchaseEntry(int side, int category, int entry);
}  // namespace sakusen

// What both plan processes share: the purchase of stratagem records.
class CWarPlanProcess : public CWarSakusenProcess {
 public:
  CWarPlanProcess(int side, CTask* parent, int mode);
  int GetMode() const { return m_mode; }
  void Run() override;

  // The category row the side's staff buys from (1-12); 0 without staff.
  int ChooseCategory();
  // Buys records of the category's row while the budget lasts and a whole
  // round of the row still offers something usable and affordable.
  void BuyRecords(int category);
  // Whether the side could take record kind k at all now: every test of
  // the row, with the budget for the 20 % draw and the best estimate the
  // staff could draw for a fresh one.
  bool IsOffered(int k) const { return Accepts(k, false); }

  // The whole work of the task, by its mode (Run does it in its first step).
  virtual void Work() = 0;

 protected:
  int Budget() const;
  CBushou* Staff() const;

 private:
  // The row's tests of entry k in their order; with draws, the 20 % draw
  // and the staff's fresh estimate are taken where they stand, so that a
  // seed draws alike whatever the budget.
  bool Accepts(int k, bool draw) const;

  // The whole work is done in the first step.
  static constexpr int kStart = 1000;

  int m_mode;
  int m_state = kStart;
};

class CWarAttackPlanProcess : public CWarPlanProcess {
 public:
  CWarAttackPlanProcess(CTask* parent, int mode) : CWarPlanProcess(0, parent, mode) {}
  // The attack plan's weights from the armies, the soldiers and the map.
  static void ComputeWeights(int w[4]);
  void ChoosePlan();
  void Work() override;
};

class CWarDefencePlanProcess : public CWarPlanProcess {
 public:
  CWarDefencePlanProcess(CTask* parent, int mode) : CWarPlanProcess(3, parent, mode) {}
  static void ComputeWeights(int w[3]);
  void ChoosePlan();
  // Plan 4: the defending main army goes out to meet the enemy.
  void DeployInterception();
  // Mode 0, not for plan 6: traps on cells from the defender's budget.
  void LayTraps();
  // One trap of the kind; false when none could be laid.
  bool LayTrap(int kind);
  // The trap split (kinds 0-4) for n traps over the site weights.
  static void SplitTraps(int n, const int weights[5], int out[5]);
  void Work() override;

 private:
  int ChooseTrapObjective() const;
  bool SendToObjective(CWarButai* unit, int objective);
  bool SendToArrivalCell(CWarButai* unit);
};
