#pragma once
// The field battle's day under test: a root that runs one field task to its
// end with a step limit, and test commands that stand in for the field
// commands by kind and note what the computer's turn asked for.
#include <string>
#include <vector>

#include "tests/support/TestServices.h"
#include "tests/war/WarRulesFixture.h"
#include "war/field/FieldView.h"
#include "war/field/YasenAutoButai.h"
#include "war/field/YasenButaiTurn.h"
#include "war/field/YasenTurnProcess.h"

namespace fieldturn {

// The commands the stand-ins ran, as "kind/slot/flag".
std::vector<std::string>& Ran();

// Runs one kind: the unit is marked acted (a stand-by also rests) unless
// the kind is in `idle`; Check answers `available`.
class CStandInCommand : public CWarCommand {
 public:
  CStandInCommand(CTask* parent, int kind, CWarButai* unit, int flag) : CWarCommand(parent, kind, unit), m_flag(flag) {}
  bool Check(int) override;
  void Run() override;

 private:
  int m_flag;
};
// Registers the stand-in for the kinds (field battle).
void RegisterStandIns(CWarCommandMakers& makers, std::initializer_list<int> kinds);
void SetStandInAvailable(int kind, bool available);
void SetStandInIdle(int kind, bool idle);

// A root that runs one child and notes when control came back.
class CFieldHost : public CGameProcess {
 public:
  explicit CFieldHost(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override;
  CTask* child = nullptr;
  bool done = false;
};

// Steps the task as the host's child until it ends; the number of steps,
// or -1 when it passed the limit.
int RunToEnd(CGameDoc* doc, CTask* (*make)(CTask* parent, void* arg), void* arg, int limit);

class FieldTurnTest : public warrules::WarRulesTest {
 protected:
  // The headless field screen; a case that has no player's side watches.
  CFieldScreenTwin fieldScreen_;
  CUseTwin<CFieldScreen> useFieldScreen_{WarServices().fieldScreen, fieldScreen_};
  // No command has a maker until a case registers its stand-ins.
  CCommandMakersTwin makers_;

  void SetUp() override;
  void TearDown() override;
  // Runs one day end (field flag, quiet flag) to its end.
  void RunDayEnd(int field = 1, int quiet = 0);
  // Runs the computer's turn of the unit to its end.
  void RunAutoTurn(CWarButai* unit);
  // The shown texts' message ids are not kept; texts are compared.
  bool ShownContains(const std::string& utf8) const;
};

}  // namespace fieldturn
