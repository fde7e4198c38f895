#pragma once
// What a tool watches of the computer's plans: every task a command node
// makes, and every command weighed for an officer with no plan to build
// it. The game watches nothing; the soak counts both.
class CCommandNode;
class CTask;
struct PlanRequest;

class CPlanWatch {
 public:
  virtual ~CPlanWatch() = default;
  // A task a command node made: `started` when its check passed and it
  // runs, else it is dropped at once.
  virtual void OnAction(const CCommandNode& node, CTask* action, bool started) = 0;
  // A command weighed with no plan registered for its index: a plan that
  // ends at once stands in.
  virtual void OnUnbuiltPlan(const PlanRequest& request) = 0;
};

// The watch of a run nobody watches: it notes nothing.
CPlanWatch& UnwatchedPlans();
