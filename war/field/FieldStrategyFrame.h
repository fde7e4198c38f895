#pragma once
// What the field strategies share: the sides' units, the chance tests, the
// effects over a list, the reward and the finish.
#include <cstdint>
#include <vector>

class CBushou;
class CWarButai;
class CWarButaiList;
class CWarCommand;
class CWarProcess;

namespace fieldstrategy {

CBushou* OfficerOf(const CWarButai* unit);
int Intelligence(const CWarButai* unit);
int Intelligence(const CBushou* officer);
// 0 for the attacker's side (army kinds 0-2), 3 for the defender's.
int SideOf(const CWarButai* unit);
inline int OtherSide(int side) { return side == 0 ? 3 : 0; }
// The active units of a side (0 or 3; -1 both), in slot order.
std::vector<CWarButai*> Active(int side);
// The keyed percent test of the battles for the two units.
bool KeyedTest(int chance, const CWarButai* a, const CWarButai* b);
int KeyedDraw(int n, const CWarButai* a, const CWarButai* b);
// Scores are summed wide and held to the largest int.
int CapScore(std::int64_t sum);

// The view's effects over every unit of a list, and the wait for them.
void PlayStratagemEffects(const CWarButaiList& list);
void PlayRecoverEffects(const CWarButaiList& list);
bool EffectsDone();
// Redraws the unit and its marks.
void RefreshUnit(CWarButai* unit);
// The unit's cells anew after the strategy, as the palette shows them.
void RestoreUnitSets(CWarButai* unit);
// A random unit of the list (null when empty).
CWarButai* RandomOf(const std::vector<CWarButai*>& units);
CWarButai* RandomOf(const CWarButaiList& list);

// Merit for the acting unit and a chance of the officer's intelligence.
void Reward(CWarProcess& command, CWarButai* unit, int merit);
// The strategy-used mark, and one record of the kind spent by the unit's
// army.
void Finish(CWarCommand& command);

}  // namespace fieldstrategy
