#pragma once
// Where the player left a list: its sort, its first row shown and what he
// chose. A page built anew (an editor's list after its edit dialog) takes
// it back, so the player finds the list as he left it.
#include <vector>

#include "platform/win/Types.h"

class CGameObject;

struct ListPlace {
  bool kept = false;
  int sortColumn = -1;
  BOOL descending = FALSE;
  int top = 0;
  std::vector<CGameObject*> chosen;
};
