#pragma once
// The war's player dialogs that the shown game's tasks open: the siege's
// order list and the strategy preparation. They are set where the game
// shows its windows; a headless game leaves them unset, and the task then
// decides as it would for the computer.

// The marks the order list hands back, by row: the unit slot (50 for an
// empty row) and its delegation mark.
struct WarOrderChoice {
  int units[25];
  int marks[25];
};
// 1 OK (the choice is filled), 2 cancel. side: non-zero the attacker.
using WarOrderDialog = int (*)(int side, WarOrderChoice* choice);
// 1 OK (the prepared records are in the war), 2 cancel. side 0 or 3.
using WarPrepareDialog = int (*)(int side, bool campaign);

void SetWarOrderDialog(WarOrderDialog dialog);
WarOrderDialog GetWarOrderDialog();
void SetWarPrepareDialog(WarPrepareDialog dialog);
WarPrepareDialog GetWarPrepareDialog();
