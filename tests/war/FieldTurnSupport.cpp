#include "tests/war/FieldTurnSupport.h"

#include <map>
#include <set>

namespace fieldturn {

namespace {
std::set<int>& Unavailable() {
  static std::set<int> s;
  return s;
}
std::set<int>& Idle() {
  static std::set<int> s;
  return s;
}
// A maker is called without the kind, so each kind needs a function of its own with the number
// built in.
template <int kKind>
CWarCommand* MakeStandIn(CTask* parent, CWarButai* unit, int flag) {
  return new CStandInCommand(parent, kKind, unit, flag);
}
using Maker = CWarCommand* (*)(CTask*, CWarButai*, int);
const std::map<int, Maker>& StandIns() {
  static const std::map<int, Maker> m = {
      {2, &MakeStandIn<2>},   {4, &MakeStandIn<4>},   {13, &MakeStandIn<13>}, {14, &MakeStandIn<14>},
      {20, &MakeStandIn<20>}, {25, &MakeStandIn<25>}, {30, &MakeStandIn<30>}, {31, &MakeStandIn<31>},
      {32, &MakeStandIn<32>}, {62, &MakeStandIn<62>},
  };
  return m;
}
}  // namespace

std::vector<std::string>& Ran() {
  static std::vector<std::string> r;
  return r;
}

bool CStandInCommand::Check(int) { return Unavailable().count(m_kind) == 0; }

// Kind 2 jumps straight to the target cell and leaves the unit unacted, so its turn can go on.
// Kinds 20, 25 and 32 are only noted; the others mark the unit acted. An idle kind is noted too
// but changes nothing.
void CStandInCommand::Run() {
  Ran().push_back(std::to_string(m_kind) + "/" + std::to_string(m_unit ? m_unit->GetSlot() : -1) + "/" +
                  std::to_string(m_flag));
  if (m_unit && Idle().count(m_kind) == 0) {
    if (m_kind == 2 && m_unit->GetTargetPos().IsValid()) {
      m_unit->SetPos(m_unit->GetTargetPos().x, m_unit->GetTargetPos().y);
      m_unit->SetMark(kMarkMoved);
    } else if (m_kind != 2 && m_kind != 20 && m_kind != 25 && m_kind != 32) {
      m_unit->SetMark(kMarkActed);
    }
  }
  SetNext(GetParent(), 0);
}

void RegisterStandIns(CWarCommandMakers& makers, std::initializer_list<int> kinds) {
  // at() throws for a kind that has no entry in the table.
  for (int k : kinds) makers.Set(kWarBattleField, k, StandIns().at(k));
}
void SetStandInAvailable(int kind, bool available) {
  if (available)
    Unavailable().erase(kind);
  else
    Unavailable().insert(kind);
}
void SetStandInIdle(int kind, bool idle) {
  if (idle)
    Idle().insert(kind);
  else
    Idle().erase(kind);
}

void CFieldHost::Run() {
  if (child) {
    CTask* c = child;
    // Cleared before the handover, so the next run of the host means the child is finished.
    child = nullptr;
    SetNext(c, 1);
    return;
  }
  done = true;
}

int RunToEnd(CGameDoc* doc, CTask* (*make)(CTask*, void*), void* arg, int limit) {
  CFieldHost host(doc);
  host.child = make(&host, arg);
  for (int i = 0; i < limit; ++i) {
    host.Step();
    if (host.done) return i + 1;
  }
  return -1;
}

void FieldTurnTest::SetUp() {
  Ran().clear();
  Unavailable().clear();
  Idle().clear();
  GetNullFieldView()->ClearCalls();
  GetNullFieldView()->SetRecording(true);
  warrules::WarRulesTest::SetUp();
}

void FieldTurnTest::TearDown() { warrules::WarRulesTest::TearDown(); }

void FieldTurnTest::RunDayEnd(int field, int quiet) {
  // The task reads these through a pointer while it is being made, so they must live until
  // RunToEnd returns.
  struct Args {
    int field, quiet;
  } args{field, quiet};
  const int steps = RunToEnd(
      doc_.get(),
      [](CTask* parent, void* a) -> CTask* {
        auto* p = static_cast<Args*>(a);
        return new CWarYasenTurnProcess(parent, p->field, p->quiet);
      },
      &args, 200);
  ASSERT_GT(steps, 0) << "the day end did not end";
}

void FieldTurnTest::RunAutoTurn(CWarButai* unit) {
  const int steps = RunToEnd(
      doc_.get(),
      [](CTask* parent, void* u) -> CTask* {
        return new CWarYasenAutoButaiCommand(parent, static_cast<CWarButai*>(u));
      },
      unit, 200);
  ASSERT_GT(steps, 0) << "the turn did not end";
}

bool FieldTurnTest::ShownContains(const std::string& utf8) const {
  for (const std::string& s : Shown())
    if (s.find(utf8) != std::string::npos) return true;
  return false;
}

}  // namespace fieldturn
