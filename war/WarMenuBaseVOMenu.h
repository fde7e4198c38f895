#pragma once
// The bases of the war screens' menus. CWarMenuBaseVOMenu hands every click
// it does not take itself to the running task and draws the date, the
// battlefield, the days, the defence and the weather; CWarSenchuuMenuBaseVOMenu
// adds the three small lists that the battle menus open from their buttons.
// The screens derive their menus from these and give the frames and layouts.
#include "app/VOMenu.h"
#include "platform/mfc/String.h"

class CVisualObjectList;
class CWarManager;

class CWarMenuBaseVOMenu : public CVOMenu {
  DECLARE_DYNAMIC(CWarMenuBaseVOMenu)
 public:
  BOOL OnCommand(int id) override;
  CDIB* GetItemImage(int id) override;
  BOOL GetItemState(int commandId, int group) override;

  // The text of a text item 3300-3306 ("" when it shows nothing).
  CString GetItemText(int id) const;
  // The picture id of the wind (3307) and weather (3308) items, else -1.
  int GetItemPicture(int id) const;
  // Days left for the attacker's plan; 0 or below (shown as "--") when the
  // computer holds the attack, the plan's goal is reached or time is out.
  static int PlanDaysLeft(const CWarManager& war);
};

class CWarSenchuuMenuBaseVOMenu : public CWarMenuBaseVOMenu {
  DECLARE_DYNAMIC(CWarSenchuuMenuBaseVOMenu)
 public:
  const VOMenuPopup* GetPopup(int id) override;
  CDIB* LoadImage(int imageId) override;
};

// War manager's type code, under which war items are bound to it.
constexpr int kWarManagerKey = 11;

// Makes the pictures of the menu items bound to (type, object) again, each
// from the menu that made it, and binds them to the war manager: a war
// screen calls it when the document reports that the entity changed (the
// war manager, for the items the menus bind to it; an object of 0 stands
// for any). True when any item was bound.
bool RenewBoundItems(CVisualObjectList& list, int type, int object);

// A one-line text picture of a war panel: 16 pixels high, `align` 0 left,
// 1 centred, 2 right, in the panels' light ink; null for an empty text.
CDIB* WarTextImage(const CString& text, int width, int align);
// A picture of the kit at its own palette; half-transparent when asked.
CDIB* WarPicture(int imageId, bool halfTransparent = false);
