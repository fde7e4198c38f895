#pragma once
// The war model's none objects and what it gives the world of them.
class CWarManager;
class CWarButai;
class CWarSakuryaku;
class CWarMapNode;
class CUnitOfficers;
struct CNoneObjectsAbove;

// One fixed instance per war kind; a reference to nothing holds these.
CWarManager* NoneWarManager();
CWarButai* NoneWarButai();
CWarSakuryaku* NoneWarSakuryaku();
CWarMapNode* NoneWarMapNode();
bool IsValidWarButai(const CWarButai* p);
bool IsValidWarSakuryaku(const CWarSakuryaku* p);

// The war's none objects by type code, for the world's part.
const CNoneObjectsAbove& WarNoneObjects();

// A battle unit's officer as the information windows ask for it.
CUnitOfficers& WarUnitOfficers();
