#pragma once
// What the main map lays over its town and where it is scrolled. A screen
// that takes the map's place in the middle of a command (a duel, a shown
// war) keeps it and hands the map back whole.
#include "platform/win/Types.h"

class CBushou;

struct MainMapLayout {
  CBushou* commandOfficer = nullptr;  // null: no command panel
  bool look = false;
  int functionPage = 0;
  POINT origin{0, 0};
};
