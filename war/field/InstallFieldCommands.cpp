/*
 * Fills the field battle's slots in the war's command table with small maker functions that share
 * one signature: parent task, unit and flag. Where a kind has two forms, the maker tests the flag
 * with IsAutoForm and builds either the computer's command or the player's; the others build the
 * same command for both. AddFieldCommandMakers registers them by command kind, after which the
 * rest of the war can ask for a command by its number without knowing its class.
 */
#include "war/field/InstallFieldCommands.h"

#include <utility>

#include "war/WarCommand.h"
#include "war/field/FieldChargeCommand.h"
#include "war/field/FieldDuelCommand.h"
#include "war/field/FieldMissileCommands.h"
#include "war/field/FieldStrategies.h"
#include "war/field/FieldStrategyList.h"
#include "war/field/FieldStratagemList.h"
#include "war/field/FieldView.h"
#include "war/field/WarYasenChokusetsuCommand.h"
#include "war/field/WarYasenIdouCommand.h"
#include "war/field/WarYasenOrderCommands.h"

namespace {

// The flag goes unread here: the player and the computer get the same move command.
CWarCommand* MakeMove(CTask* p, CWarButai* u, int) { return new CWarYasenIdouCommand(p, u); }
CWarCommand* MakeAttack(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoKougekiCommand(p, u);
  return new CWarYasenKougekiCommand(p, u);
}
// Bit 1 of the flag picks the computer's form and bit 0 is handed on to the player's strike, so
// flag 3 gives the computer's form and its bit 0 is dropped. The two attack commands build their
// melee child directly and not through the table, so a change made here does not reach them.
CWarCommand* MakeMelee(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoChokusetsuCommand(p, u);
  return new CWarYasenChokusetsuCommand(p, u, flag & 1);
}
CWarCommand* MakeArrows(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoKyuusenCommand(p, u);
  return new CWarYasenKyuusenCommand(p, u, 0);
}
CWarCommand* MakeFireArrows(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoKasenCommand(p, u);
  return new CWarYasenKasenCommand(p, u);
}
CWarCommand* MakeVolley(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoRanshaCommand(p, u);
  return new CWarYasenRanshaCommand(p, u);
}
CWarCommand* MakeCharge(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoTotsugekiCommand(p, u);
  return new CWarYasenTotsugekiCommand(p, u);
}
CWarCommand* MakeDuel(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoIkkiCommand(p, u);
  return new CWarYasenIkkiCommand(p, u);
}
CWarCommand* MakeEvade(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoKihiCommand(p, u);
  return new CWarYasenKihiCommand(p, u);
}
CWarCommand* MakeForcedMarch(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoKyoukouCommand(p, u);
  return new CWarYasenKyoukouCommand(p, u);
}
CWarCommand* MakeAmbush(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoFukuheiCommand(p, u);
  return new CWarYasenFukuheiCommand(p, u);
}
CWarCommand* MakePutOutFire(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoMekkaCommand(p, u);
  return new CWarYasenMekkaCommand(p, u);
}
// Standing by, withdrawing and instructing have one form each, so the computer's flag changes
// nothing for them.
CWarCommand* MakeStandBy(CTask* p, CWarButai* u, int) { return new CWarYasenTaimeiCommand(p, u); }
CWarCommand* MakeWithdraw(CTask* p, CWarButai* u, int) { return new CWarYasenTettaiCommand(p, u); }
CWarCommand* MakeInstruct(CTask* p, CWarButai* u, int) { return new CWarYasenShijiCommand(p, u); }
// Flag 1: the review after the commander was beaten.
CWarCommand* MakeDelegate(CTask* p, CWarButai* u, int flag) { return new CWarYasenIninCommand(p, u, flag & 1); }
CWarCommand* MakeOccupy(CTask* p, CWarButai* u, int) { return new CWarYasenSenryouCommand(p, u); }

// Only the list has a computer's form; the strategies it leads to are made by MakeStrategy, which
// ignores the flag.
CWarCommand* MakeStrategyList(CTask* p, CWarButai* u, int flag) {
  if (IsAutoForm(flag)) return new CWarYasenAutoSakuryakuCommand(p, u);
  return new CWarYasenSakuryakuCommand(p, u);
}
// 變天 and 風向 made here ask for their weather and wind when they run.
template <int Kind>
CWarCommand* MakeStrategy(CTask* p, CWarButai* u, int) { return CreateFieldStrategy(Kind, p, u); }
// A maker is not told which kind it was called for, so each strategy needs a function of its own
// with the kind fixed as a template argument. The fold registers them one by one: index 0 becomes
// kind 33, index 14 becomes kind 47.
template <int... Kinds>
void SetStrategyMakers(CWarCommandMakers& makers, std::integer_sequence<int, Kinds...>) {
  (makers.Set(kWarBattleField, 33 + Kinds, &MakeStrategy<33 + Kinds>), ...);
}

}  // namespace

// Each kind is paired with its maker by hand, so a new field command needs a line here as well as
// its maker.
void AddFieldCommandMakers(CWarCommandMakers& makers) {
  makers.Set(kWarBattleField, kFieldMove, &MakeMove);
  makers.Set(kWarBattleField, kFieldAttack, &MakeAttack);
  makers.Set(kWarBattleField, kFieldMelee, &MakeMelee);
  makers.Set(kWarBattleField, kFieldArrows, &MakeArrows);
  makers.Set(kWarBattleField, kFieldFireArrows, &MakeFireArrows);
  makers.Set(kWarBattleField, kFieldVolley, &MakeVolley);
  makers.Set(kWarBattleField, kFieldCharge, &MakeCharge);
  makers.Set(kWarBattleField, kFieldDuel, &MakeDuel);
  makers.Set(kWarBattleField, kFieldEvade, &MakeEvade);
  makers.Set(kWarBattleField, kFieldForcedMarch, &MakeForcedMarch);
  makers.Set(kWarBattleField, kFieldAmbush, &MakeAmbush);
  makers.Set(kWarBattleField, kFieldPutOutFire, &MakePutOutFire);
  makers.Set(kWarBattleField, kFieldStandBy, &MakeStandBy);
  makers.Set(kWarBattleField, kFieldWithdraw, &MakeWithdraw);
  makers.Set(kWarBattleField, kFieldInstruct, &MakeInstruct);
  makers.Set(kWarBattleField, kFieldDelegate, &MakeDelegate);
  makers.Set(kWarBattleField, kFieldOccupy, &MakeOccupy);
  makers.Set(kWarBattleField, 32, &MakeStrategyList);
  // The sequence runs from 0 to 14 and covers kinds 33 to 47, following straight on from the
  // list's 32. Its length must change together with the number of strategies.
  SetStrategyMakers(makers, std::make_integer_sequence<int, 15>{});
}
