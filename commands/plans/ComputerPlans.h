#pragma once
// Every plan of the computer's rulers, forces and officers by strategy kind
// and command, the turn's expedition among them. WireGame gives the table
// to the turn.
#include "turn/PlanMakers.h"

const CPlanMakers& ComputerPlanMakers();
