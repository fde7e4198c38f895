#pragma once
// What a player's officer meets on a patrol of his city: the sick, a
// generous townsman, volunteers, people asking for help or advice, a child,
// a diviner, and at the least the town's gossip. Each moves his standing
// with the people of the city.
class CBushou;
class CEvent;
class CTask;

// The encounter of number 33-44 for the patrolling officer; null for any
// other number.
CEvent* MakePatrolEncounter(CTask* parent, int number, CBushou* officer);
