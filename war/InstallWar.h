#pragma once
// The war model's none objects and its installation into the game.
class CWarManager;
class CWarButai;
class CWarSakuryaku;
class CWarMapNode;
class CUnitOfficers;

// One fixed instance per war kind; a reference to nothing holds these.
CWarManager* NoneWarManager();
CWarButai* NoneWarButai();
CWarSakuryaku* NoneWarSakuryaku();
CWarMapNode* NoneWarMapNode();
bool IsValidWarButai(const CWarButai* p);
bool IsValidWarSakuryaku(const CWarSakuryaku* p);

// Registers the war model with the world and the windows that show it; every
// later part of the war registers from here.
void InstallWar();

// A battle unit's officer as the information windows ask for it.
CUnitOfficers& WarUnitOfficers();
