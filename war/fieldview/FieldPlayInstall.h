#pragma once
// The field view as the player sees it: its status and commanders' menus,
// its panels made from the field panels, and the war's two information
// lists known by name. The game's field screen (GameFieldScreen()) puts
// them in place when it is first asked for, with the player's unit turns;
// headless battles have neither and leave every turn to the computer.
void UseFieldViewMenusAndPanels();
