#pragma once
// The phases a month plays in the main sequence that the events library and
// the command phase make: the monthly processing, the month's event trigger
// and the command phase. The game and the headless runner install the same
// ones, so a whole game without a screen plays the month the game plays.
class CSequencePhases;
void AddMonthPhases(CSequencePhases& phases);
