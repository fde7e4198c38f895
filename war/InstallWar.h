#pragma once
// The war model's none objects and what it gives the libraries around it.
class CWarManager;
class CWarButai;
class CWarSakuryaku;
class CWarMapNode;
class CUnitOfficers;

// One fixed instance per war kind; a reference to nothing holds these.
CWarManager* NoneWarManager();
CWarButai* NoneWarButai();
CWarSakuryaku* NoneWarSakuryaku();
bool IsValidWarButai(const CWarButai* p);

// A battle unit's officer as the information windows ask for it.
CUnitOfficers& WarUnitOfficers();
