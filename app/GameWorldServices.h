#pragma once
// The world's services as the game gives them (world/WorldServices.h): the
// profile values in the application's settings, the active document and
// the game's message box. WireGame puts them in the world's part.
class CWorldTexts;
class CWorldShell;

CWorldTexts& GameWorldTexts();
CWorldShell& GameWorldShell();
