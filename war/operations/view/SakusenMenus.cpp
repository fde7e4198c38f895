/*
 * Describes the operations view's command menu and information menus as tables of item ids and
 * positions, and fills in what the base classes do not know. The virtual getters return these
 * tables, and the CreateItemVO overrides let the base build each object before adding the menu's
 * own flags. The full information menu and its three pages share item ids, so one set of text and
 * image methods serves both layouts. The numbers shown are read from the war manager when an
 * item's text is asked for.
 */
#include "war/operations/view/SakusenMenus.h"

#include "engine/MenuVO.h"
#include "engine/Sprite.h"
#include "war/WarManager.h"
#include "war/WarButaiList.h"

IMPLEMENT_DYNAMIC(CWarSakusenMenuVOMenu, CWarMenuBaseVOMenu)
IMPLEMENT_DYNAMIC(CWarSakusenInfoVOMenu, CWarInfoBaseVOMenu)
IMPLEMENT_DYNAMIC(CWarSakusenZentaiInfoVOMenu, CWarSakusenInfoVOMenu)
IMPLEMENT_DYNAMIC(CWarSakusenJigunInfoVOMenu, CWarSakusenInfoVOMenu)
IMPLEMENT_DYNAMIC(CWarSakusenButaiInfoVOMenu, CWarSakusenInfoVOMenu)

namespace {

// The system list, the unit list, the version.
const VOMenuButton kButtons[] = {{1679, 3309, 178, 2}, {1678, 3310, 230, 11}, {1677, 33303, 285, 13}};
// The 3 is the number of rows in kButtons and must follow it when a button is added or removed.
const VOMenuFrameInfo kMenuFrame{CWarSakusenMenuVOMenu::kFrame, 0, 3, kButtons};
const VOMenuButton kSystemList[] = {{893, 33203, 13, 19}, {894, 33204, 11, 56}, {895, 33205, 11, 96}};
// Command 34000 is the one that CWarSakusenProcess::GetCommandState keeps enabled.
const VOMenuButton kUnitList[] = {{910, 34000, 13, 18}};
// 3309 and 3310 are also the ids of the buttons in kButtons. The 3 and the 1 count the rows of
// kSystemList and kUnitList.
const VOMenuPopup kLists[] = {
    {909, 3309, -30, 34, 3, kSystemList},
    {908, 3310, -28, 33, 1, kUnitList},
};

// The kinds an item row can have in its last field. A kPageBack row stands first in each page
// table, at 0, 0.
constexpr int kText = 0x7FFFFFF4, kPicture = 0x7FFFFFF2, kPageBack = 0x7FFFFFEE;
const VOMenuItem kMenuItems[] = {
    {3300, 21, 19, kText}, {3301, 70, 19, kText}, {3302, 21, 40, kText},
    {3308, 686, 51, kPicture}, {3307, 670, 36, kText}, {-1, 0, 0, 0},
};

// The layout that shows everything at once, ended by the -1 row. Its ids come back in kArmyItems
// and kUnitItems, so a new meaning for an id here changes those pages too.
const VOMenuItem kInfoItems[] = {
    {3201, 72, 612, kText},    {3202, 136, 612, kText},   {3203, 4, 658, kPicture},  {3204, 162, 658, kPicture},
    {3205, 16, 642, kText},    {3206, 144, 642, kText},   {3207, 80, 660, kText},    {3208, 104, 660, kText},
    {3209, 144, 660, kText},   {3210, 48, 678, kText},    {3211, 104, 678, kText},   {3212, 144, 678, kText},
    {3213, 40, 696, kText},    {3214, 104, 696, kText},   {3215, 144, 696, kText},   {3216, 72, 714, kText},
    {3217, 104, 714, kText},   {3218, 144, 714, kText},   {3219, 879, 40, kText},    {3220, 907, 60, kText},
    {3221, 928, 100, kText},   {3222, 928, 130, kText},   {3223, 928, 160, kText},   {3224, 928, 190, kText},
    {3225, 928, 220, kText},   {3226, 862, 274, kText},   {3227, 928, 280, kText},   {3228, 928, 310, kText},
    {3229, 928, 340, kText},   {3230, 862, 394, kText},   {3231, 928, 400, kText},   {3232, 928, 430, kText},
    {3233, 928, 460, kText},   {3234, 838, 538, kPicture}, {3235, 932, 558, kText},  {3236, 922, 558, kText},
    {3237, 912, 558, kText},   {3238, 30, 96, kText},     {3239, 20, 226, kText},    {3240, 94, 226, kText},
    {3241, 30, 252, kText},    {3242, 62, 284, kText},    {3243, 20, 310, kText},    {3244, 62, 324, kText},
    {3245, 20, 350, kText},    {3246, 62, 364, kText},    {3247, 62, 394, kText},    {3248, 62, 424, kText},
    {3249, 62, 454, kText},    {3250, 62, 484, kText},    {3251, 62, 514, kText},    {3252, 62, 544, kText},
    {3253, 131, 544, kText},   {-1, 0, 0, 0},
};

// Two blocks of five lines, with the ids alternating between them: 3258 stands at y 191 and its
// partner 3259 at 401, and each pair lies 210 apart.
const VOMenuItem kBattleItems[] = {
    {3254, 0, 0, kPageBack},  {3258, 73, 191, kText}, {3260, 73, 221, kText}, {3262, 73, 251, kText},
    {3264, 73, 281, kText},   {3266, 73, 311, kText}, {3259, 73, 401, kText}, {3261, 73, 431, kText},
    {3263, 73, 461, kText},   {3265, 73, 491, kText}, {3267, 73, 521, kText}, {-1, 0, 0, 0},
};

// Items 3219 to 3233 and 3235 to 3237 again, moved to the left edge; the picture has an id of its
// own, 3257 instead of 3234.
const VOMenuItem kArmyItems[] = {
    {3255, 0, 0, kPageBack},  {3219, 30, 96, kText},  {3220, 54, 120, kText}, {3221, 73, 161, kText},
    {3222, 73, 191, kText},   {3223, 73, 221, kText}, {3224, 73, 251, kText}, {3225, 73, 281, kText},
    {3226, 8, 316, kText},    {3227, 73, 321, kText}, {3228, 73, 351, kText}, {3229, 73, 381, kText},
    {3230, 10, 416, kText},   {3231, 73, 421, kText}, {3232, 73, 451, kText}, {3233, 73, 481, kText},
    {3257, 16, 538, kPicture}, {3235, 102, 558, kText}, {3236, 92, 558, kText}, {3237, 82, 558, kText},
    {-1, 0, 0, 0},
};

// Items 3238 to 3253 at the same positions as in kInfoItems, with the page's background put before
// them.
const VOMenuItem kUnitItems[] = {
    {3256, 0, 0, kPageBack},  {3238, 30, 96, kText},  {3239, 20, 226, kText}, {3240, 94, 226, kText},
    {3241, 30, 252, kText},   {3242, 62, 284, kText}, {3243, 20, 310, kText}, {3244, 62, 324, kText},
    {3245, 20, 350, kText},   {3246, 62, 364, kText}, {3247, 62, 394, kText}, {3248, 62, 424, kText},
    {3249, 62, 454, kText},   {3250, 62, 484, kText}, {3251, 62, 514, kText}, {3252, 62, 544, kText},
    {3253, 131, 544, kText},  {-1, 0, 0, 0},
};

CString Number(long long n) {
  CString s;
  s.Format("%lld", n);
  return s;
}

}  // namespace

const VOMenuFrameInfo* CWarSakusenMenuVOMenu::GetFrameInfo() { return &kMenuFrame; }

// An id without a list, such as 33303 of the version button, gives null.
const VOMenuPopup* CWarSakusenMenuVOMenu::GetPopup(int id) {
  for (const VOMenuPopup& list : kLists)
    if (list.reserved == id) return &list;
  return nullptr;
}

const VOMenuItem* CWarSakusenMenuVOMenu::GetItemTable() { return kMenuItems; }

CMenuVO* CWarSakusenMenuVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CWarMenuBaseVOMenu::CreateItemVO(row, origin);
  if (!o) return nullptr;
  o->SetFlags(kItemFlags);
  // The weather and the wind follow the war.
  if (row.id == 3307 || row.id == 3308) {
    const CWarManager* war = GetWarManager();
    // Ties the item to the war by its id; with no war the key is 0.
    o->SetKey(kWarManagerKey, war ? war->GetId() : 0);
  }
  return o;
}

CDIB* CWarSakusenMenuVOMenu::LoadImage(int imageId) {
  // The lists lie half-transparent over the field.
  CDIB* d = CWarMenuBaseVOMenu::LoadImage(imageId);
  // One assignment sets both fields. A picture that could not be loaded stays null and is passed
  // on.
  if (d) d->m_blend = d->m_alpha = 128;
  return d;
}

// Only the four main army numbers are answered here, where 0 is the attacker's army and 3 the
// defender's. Other ids go to the base class, but without a war they get an empty text as well.
CString CWarSakusenInfoVOMenu::GetItemText(int id) const {
  CWarManager* war = GetWarManager();
  if (!war) return CString();
  // Both sides' main armies, counting every unit whatever its state.
  switch (id) {
    case 3207:
      return Number(war->CountArmyButai(0, false));
    case 3209:
      return Number(war->CountArmyButai(3, false));
    case 3210:
      return Number(war->SumArmyHeishi(0, false));
    case 3212:
      return Number(war->SumArmyHeishi(3, false));
    default:
      return CWarInfoBaseVOMenu::GetItemText(id);
  }
}

// The widths fit the positions in kInfoItems: the attacker's items both end at 96, as 80 + 16 and
// 48 + 48, and the defender's both start at 144. Moving an item means checking its width here.
CDIB* CWarSakusenInfoVOMenu::GetItemImage(int id) {
  // The main armies' numbers: the attacker's flush right, the defender's
  // flush left, either side of the middle column.
  switch (id) {
    case 3207:
      return WarTextImage(GetItemText(id), 16, 2);
    case 3209:
      return WarTextImage(GetItemText(id), 16, 0);
    case 3210:
      return WarTextImage(GetItemText(id), 48, 2);
    case 3212:
      return WarTextImage(GetItemText(id), 48, 0);
    default:
      return CWarInfoBaseVOMenu::GetItemImage(id);
  }
}

const VOMenuItem* CWarSakusenInfoVOMenu::GetItemTable() { return kInfoItems; }

CMenuVO* CWarSakusenInfoVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CWarInfoBaseVOMenu::CreateItemVO(row, origin);
  if (o) o->SetFlags(kItemFlags);
  return o;
}

// The pages change only the table; texts, pictures and item flags come from CWarSakusenInfoVOMenu.
const VOMenuItem* CWarSakusenZentaiInfoVOMenu::GetItemTable() { return kBattleItems; }
const VOMenuItem* CWarSakusenJigunInfoVOMenu::GetItemTable() { return kArmyItems; }
const VOMenuItem* CWarSakusenButaiInfoVOMenu::GetItemTable() { return kUnitItems; }
