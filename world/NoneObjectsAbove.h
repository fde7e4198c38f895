#pragma once
// The none objects of the kinds defined above the world (the war's manager,
// units, records and map nodes). The library that defines them gives the
// table; WireGame puts it in the world's part, where GetNoneObjectOfType
// reads it.
#include <array>

class CGameObject;

struct CNoneObjectsAbove {
  struct Kind {
    int typeCode = -1;
    CGameObject* none = nullptr;
  };
  std::array<Kind, 4> kinds{};

  // The none object of the kind, or null where the table has no such kind.
  CGameObject* Of(int typeCode) const {
    for (const Kind& k : kinds)
      if (k.none && k.typeCode == typeCode) return k.none;
    return nullptr;
  }
};

// The table of a run that links no library above the world (the fuzz
// targets): no kind, so every code above the world has no none object.
const CNoneObjectsAbove& NoNoneObjectsAbove();
