#pragma once
// The visit events that talk, favour or inform (appraisal, first meeting,
// sightseeing, longevity, patron aid, treatment, sick visit, grievance, death
// forecast, introduction, rumour) and the three rare gifts of a very close
// friendship (sacred beast, equipment, gold).
#include "commands/actions/InteractionEvents.h"

// The visit event of this number with A visiting B, built below `parent`;
// null for a number this family does not hold.
CEvent* MakeVisitEvent(CTask* parent, int number, CBushou* a, CBushou* b);
