/*
 * Holds the helpers from which the field strategies build their runs: they gather a side's units,
 * test chances, start effects and poll for their end, and close with reward and finish. Sides are
 * written as army kinds 0 and 3 throughout. The lookups accept a null unit or officer and count it
 * as intelligence 0, so they can be chained. Finish marks the unit and spends the record, and no
 * other helper calls it, so a strategy has to do so itself.
 */
#include "war/field/FieldStrategyFrame.h"

#include <algorithm>
#include <limits>

#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"

namespace fieldstrategy {

CBushou* OfficerOf(const CWarButai* unit) { return unit && unit->HasBushou() ? unit->GetBushou() : nullptr; }
int Intelligence(const CBushou* officer) { return officer && IsValidBushou(officer) ? officer->GetIntelligence() : 0; }
int Intelligence(const CWarButai* unit) { return Intelligence(OfficerOf(unit)); }
int SideOf(const CWarButai* unit) { return unit && unit->IsDefender() ? 3 : 0; }

// Folds the side to the three values the filter gets: -1 for a negative one, 0, and 3 for the
// rest.
std::vector<CWarButai*> Active(int side) { return WarButaiWhere(ActiveSideFilter(side < 0 ? -1 : side == 0 ? 0 : 3)); }

int KeyedDraw(int n, const CWarButai* a, const CWarButai* b) { return CWarCommand::WarButaiKeyedRandom(n, a, b, CWarCommand::IsBattleRandomKeyed()); }
bool KeyedTest(int chance, const CWarButai* a, const CWarButai* b) { return KeyedDraw(100, a, b) < chance; }

int CapScore(std::int64_t sum) {
  return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

void PlayStratagemEffects(const CWarButaiList& list) {
  for (CGameObject* o : list)
    if (o) GetFieldView()->PlayStratagemEffect(static_cast<CWarButai*>(o));
}
void PlayRecoverEffects(const CWarButaiList& list) {
  for (CGameObject* o : list)
    if (o) GetFieldView()->PlayRecoverEffect(static_cast<CWarButai*>(o));
}
bool EffectsDone() { return fieldview::IsAnimationDone(); }
void RefreshUnit(CWarButai* unit) { fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, unit); }

void RestoreUnitSets(CWarButai* unit) {
  fieldview::SetHoverInfo(true);
  if (!unit) return;
  unit->UpdateReachSet();
  unit->UpdateTargetSet(unit->GetAttackRange(), kTargetEnemy);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, unit);
}

CWarButai* RandomOf(const std::vector<CWarButai*>& units) {
  if (units.empty()) return nullptr;
  return units[static_cast<std::size_t>(RandomInt(static_cast<int>(units.size())))];
}
CWarButai* RandomOf(const CWarButaiList& list) {
  if (list.GetCount() == 0) return nullptr;
  return static_cast<CWarButai*>(list.GetAt(RandomInt(list.GetCount())));
}

void Reward(CWarProcess& command, CWarButai* unit, int merit) {
  if (!unit) return;
  unit->AddMerit(merit);
  command.RaiseChiryoku(OfficerOf(unit), 1, 0);
}

void Finish(CWarCommand& command) {
  CWarButai* unit = command.GetButai();
  CWarManager* war = GetWarManager();
  if (!unit || !war) return;
  // CanLead tests this mark, so the unit cannot open another strategy while it is set.
  unit->SetMark(kMarkStrategyUsed);
  // Record kinds lie 28 below the command kinds, so kind 41 spends a record of kind 13.
  war->RemoveSakuryaku(command.GetKind() - 28, unit->GetArmyKind());
}

}  // namespace fieldstrategy
