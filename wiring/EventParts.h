#pragma once
// The parts of the services whose game screens sit above their subsystem:
// the events' (the main map, the contests' boards and the duel show them)
// and the main map's (the ending's scenes play on the events' stage).
#include "events/EventServices.h"
#include "mainmap/MainMapServices.h"

CEventServices GameEventServices();
CEventServices HeadlessEventServices();
CMainMapServices GameMainMapServices();
