#pragma once
// The events' part of the services as the game and a run without windows
// have it: the screens come from the main map, the contests' boards and the
// duel, which sit above the events.
#include "events/EventServices.h"

CEventServices GameEventServices();
CEventServices HeadlessEventServices();
