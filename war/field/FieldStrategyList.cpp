/*
 * Lets a unit use one of the field strategies, chosen by the player from a list or by the computer
 * from scores. Both commands share the entry test CanLead, create the strategy as a child and hand
 * control to it. They set their state beforehand, so that the Run after the strategy falls through
 * to the return to the parent.
 */
#include "war/field/FieldStrategyList.h"

#include <array>
#include <memory>

#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarServices.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldStrategies.h"
#include "war/field/FieldStrategyFrame.h"

namespace {

int AskStrategy(CWarButai* unit) { return WarServices().fieldDialogs->ChooseStrategy(unit); }

bool CanLead(const CWarButai* u) {
  return u && u->HasBushou() && u->GetRole() == kRoleSangun && !u->TestMark(kMarkStrategyUsed | kMarkMoved);
}

}  // namespace

// ---- the player's list ----

bool CWarYasenSakuryakuCommand::Check(int) { return CanLead(m_unit); }

void CWarYasenSakuryakuCommand::Run() {
  if (m_state == kStart) {
    const int answer = AskStrategy(m_unit);
    // Answers 100 to 114 stand for kinds 33 to 47, so 108 makes kind 41; another answer counts as
    // no choice.
    if (answer >= 100 && answer <= 114) {
      if (CWarCommand* c = CreateFieldStrategy(33 + answer - 100, this, m_unit)) {
        m_state = kAfterStrategy;
        SetNext(c, 1);
        return;
      }
    }
  }
  // The strategy ended, or none was chosen: the palette's cells anew.
  fieldstrategy::RestoreUnitSets(m_unit);
  SetNext(GetParent(), 0);
}

// ---- the computer's choice ----

bool CWarYasenAutoSakuryakuCommand::Check(int) { return CanLead(m_unit); }

int CWarYasenAutoSakuryakuCommand::GetStrategyScore(int recordKind) {
  if (recordKind < 5 || recordKind > 19) return 0;
  // Made only to be asked; its chance tests are drawn again if it runs.
  std::unique_ptr<CWarCommand> probe(CreateFieldStrategy(recordKind + 28, this, m_unit));
  return probe ? probe->GetAutoScoreIfAvailable() : 0;
}

int CWarYasenAutoSakuryakuCommand::ChooseStrategy() {
  std::array<int, 32> score{};
  for (int k = 0; k < 32; ++k) score[static_cast<std::size_t>(k)] = GetStrategyScore(k);
  int best = -1, top = 0;
  // Only a score above 0 can win, which rules out 0 and -2, and a tie goes to the lower kind.
  for (int k = 0; k < 32; ++k)
    if (score[static_cast<std::size_t>(k)] > top) best = k, top = score[static_cast<std::size_t>(k)];
  // A top score of 3500 is accepted with 36 percent; from 9900 on the figure is 100 or more.
  if (best >= 0 && RandomPercent(top / 100 + 1)) return best;
  return -1;
}

CWarCommand* CWarYasenAutoSakuryakuCommand::CreateStrategyCommand(int recordKind) {
  if (recordKind < 5 || recordKind > 19) return nullptr;
  return CreateFieldStrategy(recordKind + 28, this, m_unit);
}

void CWarYasenAutoSakuryakuCommand::Run() {
  if (m_state == kStart) {
    m_chosen = ChooseStrategy();
    m_state = kAfterStrategy;
    if (CWarCommand* c = CreateStrategyCommand(m_chosen)) {
      SetNext(c, 1);
      return;
    }
  }
  SetNext(GetParent(), 0);
}
