#pragma once
// The check of the member table: every script and frame list a member can
// play against the rules the interpreter relies on and against the scripts,
// points and pictures the effects are drawn to. `tavo-tool siegeanim check`
// runs it; so does a test.
#include <string>
#include <string_view>
#include <vector>

#include "war/siegeanim/SiegeMembers.h"

struct SiegeProblem {
  std::string row;
  int scene;  // -1 = the row as a whole
  std::string reason;
};

// The problems of one row (none when it is sound).
std::vector<SiegeProblem> CheckSiegeMemberRow(const SiegeMemberRow& row);
// Every row of the table, and rows the groups name twice.
std::vector<SiegeProblem> CheckSiegeTable();
// One script as text, checked as if the row played it for the scene with
// the row's own frames (for trying out a change before it goes in the
// table). A text that does not parse is a problem too.
std::vector<SiegeProblem> CheckSiegeScriptText(const SiegeMemberRow& row, int scene, std::string_view text);
std::string FormatSiegeProblem(const SiegeProblem& p);
