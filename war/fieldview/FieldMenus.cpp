/*
 * Supplies the field view's menus with their tables and marks each item as it is made. The base
 * class builds the item from its table row, then the override adds the menu's flag and, for some
 * status items, a key to the war manager.
 */
#include "war/fieldview/FieldMenus.h"

#include "engine/MenuVO.h"
#include "war/WarManager.h"

IMPLEMENT_DYNAMIC(CWarYasenMenuVOMenu, CWarSenchuuMenuBaseVOMenu)
IMPLEMENT_DYNAMIC(CWarYasenShikiVOMenu, CWarShikiVOMenu)

namespace {

// The system list, the unit and stratagem lists, and the version.
const VOMenuButton kStatusButtons[] = {{1679, 3309, 143, 8}, {1678, 3310, 203, 14}, {1677, 33303, 259, 7}};
// Top left of the view.
const VOMenuFrameInfo kStatusFrame{CWarYasenMenuVOMenu::kFrame, 0x11, 3, kStatusButtons};
constexpr int kText = 0x7FFFFFF4, kPicture = 0x7FFFFFF2;
// The row with id -1 closes the table, so new rows go before it.
const VOMenuItem kStatusItems[] = {
    {3300, 19, 23, kText},  {3301, 67, 23, kText},     {3302, 19, 44, kText}, {3304, 67, 65, kText},
    {3305, 67, 87, kText},  {3308, 368, 21, kPicture}, {3307, 352, 6, kText}, {-1, 0, 0, 0},
};

}  // namespace

const VOMenuFrameInfo* CWarYasenMenuVOMenu::GetFrameInfo() { return &kStatusFrame; }
const VOMenuItem* CWarYasenMenuVOMenu::GetItemTable() { return kStatusItems; }

bool CWarYasenMenuVOMenu::FollowsWar(int id) { return id == 3304 || id == 3305 || id == 3307 || id == 3308; }

// A null from the base is passed on. Items 3300, 3301 and 3302 get the flag but no war key;
// without a war the key is 0.
CMenuVO* CWarYasenMenuVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CWarSenchuuMenuBaseVOMenu::CreateItemVO(row, origin);
  if (!o) return nullptr;
  o->SetFlags(kItemFlags);
  if (FollowsWar(row.id)) {
    const CWarManager* war = GetWarManager();
    o->SetKey(kWarManagerKey, war ? war->GetId() : 0);
  }
  return o;
}

CMenuVO* CWarYasenShikiVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CWarShikiVOMenu::CreateItemVO(row, origin);
  if (o) o->SetFlags(kItemFlags);
  return o;
}

// Returns a new menu on the heap, or null for any index but 0 and 1. The view is not used.
CVOMenu* MakeFieldViewMenu(CWarYasenView*, int which) {
  if (which == 0) return new CWarYasenMenuVOMenu;
  if (which == 1) return new CWarYasenShikiVOMenu;
  return nullptr;
}
