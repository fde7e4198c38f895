#pragma once
// The visit events that decide something lasting: an heir is discussed, a
// colleague slandered, a lobbied officer reported, an assassination tried,
// the visitor won over, a tiger hunted, a lesson given.
#include "commands/actions/InteractionEvents.h"
#include "duel/IkkiRecord.h"

class CBushou;
class CEvent;
class CTask;

// The event of a visit number 19, 20, 21, 23, 24, 26 or 28 between A and
// B, with the runner as parent; null for any other number.
CEvent* MakeVisitDecisionEvent(CTask* runner, int number, CBushou* a, CBushou* b);

// The ability column a lesson between A and his teacher takes this month.
int LessonSubject(const CBushou* a);
