#pragma once
// The player's side of a shown field battle: the field view makes its
// panels from the field panels, and the war's two information lists are
// known by name. The game installs it with its windows; the player's unit
// turns come with the game's field screen (GameFieldScreen()), and headless
// battles leave every turn to the computer.
void InstallFieldPlay();
bool IsFieldPlayInstalled();
