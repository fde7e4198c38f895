#pragma once
// The computer's plans by command: the factory that makes the plan of one
// command index for the strategy of a kind (STRATEGY_FORCE for the shared
// ones). The commands build the game's table (ComputerPlanMakers()); the
// turn reaches it as TurnServices().planMakers. A command weighed without
// a plan stands in as a plan that ends at once.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <unordered_map>

#include "turn/Strategy.h"

struct PlanEntry {
  int strategyKind;
  int index;
  PlanFactory make;
};

class CPlanMakers {
 public:
  virtual ~CPlanMakers() = default;
  // The factory of the index for the kind; null when it has none.
  virtual PlanFactory Find(int strategyKind, int index) const = 0;
};

// The plans of several lists; where two give the same kind and index, the
// later one holds.
class CPlanTable final : public CPlanMakers {
 public:
  CPlanTable(std::initializer_list<std::span<const PlanEntry>> lists);
  PlanFactory Find(int strategyKind, int index) const override;

 private:
  // By kind and index, so that the computer's every weighing of a command
  // finds its plan at once rather than by a walk of the whole table.
  std::unordered_map<std::uint64_t, PlanFactory> m_byKey;
};

// No plan at all: every command weighed stands in (a run that plays
// without the computer's plans, and the tests' default).
const CPlanMakers& NoComputerPlans();

// The turn's own plans: the expedition.
std::span<const PlanEntry> ExpeditionPlans();
