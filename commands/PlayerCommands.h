#pragma once
// Every player command by its menu id: the menus' groups and the commands
// they open. WireGame gives the table to the player's turn.
#include "mainmap/PlayerCommandMakers.h"

const CPlayerCommandMakers& PlayerCommandMakers();
