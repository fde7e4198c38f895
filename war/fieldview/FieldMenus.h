#pragma once
// The field view's two menus: the status menu at the top left (date,
// battlefield, days left, the plan's days, weather and wind, and three
// buttons: the system list, the unit and stratagem lists, the version) and
// the commander menu at the bottom left comparing the two sides. Their items
// carry flags of their own so the view finds them again, and the status
// menu's changing values are bound to the war manager, so a change of the
// war redraws them.
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarMenuBaseVOMenu.h"

class CWarYasenView;

class CWarYasenMenuVOMenu : public CWarSenchuuMenuBaseVOMenu {
  DECLARE_DYNAMIC(CWarYasenMenuVOMenu)
 public:
  static constexpr DWORD kItemFlags = 0x200000;
  static constexpr int kFrame = 1685;
  const VOMenuFrameInfo* GetFrameInfo() override;
  const VOMenuItem* GetItemTable() override;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
  // Items 3304, 3305, 3307 and 3308 follow the war manager.
  static bool FollowsWar(int id);
};

class CWarYasenShikiVOMenu : public CWarShikiVOMenu {
  DECLARE_DYNAMIC(CWarYasenShikiVOMenu)
 public:
  static constexpr DWORD kItemFlags = 0x400000;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
};

// The view's menu maker: the status menu (0) and the commander menu (1).
CVOMenu* MakeFieldViewMenu(CWarYasenView* view, int which);
