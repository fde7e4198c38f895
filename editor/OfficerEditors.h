#pragma once
// The officer editors: the in-game officer and city editors of the player's
// system commands, the historical-officer editor of the start-up's editor
// menu, and the edited-officer file a new game applies.

// Puts them into the player's turn, the start-up's pages and the start-up's
// editor hooks.
void InstallOfficerEditors();
