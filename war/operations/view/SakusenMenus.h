#pragma once
// The operations view's menus: the command menu along the top (date,
// battlefield, weather and wind, the system list, the unit list and the
// version) and the information menu, which at 1024 x 768 shows the whole
// war at once and at 800 x 600 is split over three pages (the whole battle,
// the own army, the selected unit), one open at a time.
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarMenuBaseVOMenu.h"

class CWarSakusenMenuVOMenu : public CWarMenuBaseVOMenu {
  DECLARE_DYNAMIC(CWarSakusenMenuVOMenu)
 public:
  static constexpr DWORD kItemFlags = 0x10000;
  static constexpr int kFrame = 1683;
  const VOMenuFrameInfo* GetFrameInfo() override;
  const VOMenuPopup* GetPopup(int id) override;
  const VOMenuItem* GetItemTable() override;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
  CDIB* LoadImage(int imageId) override;
};

class CWarSakusenInfoVOMenu : public CWarInfoBaseVOMenu {
  DECLARE_DYNAMIC(CWarSakusenInfoVOMenu)
 public:
  static constexpr DWORD kItemFlags = 0x20000;
  CDIB* GetItemImage(int id) override;
  CString GetItemText(int id) const override;
  const VOMenuItem* GetItemTable() override;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
};

class CWarSakusenZentaiInfoVOMenu : public CWarSakusenInfoVOMenu {
  DECLARE_DYNAMIC(CWarSakusenZentaiInfoVOMenu)
 public:
  const VOMenuItem* GetItemTable() override;
};

class CWarSakusenJigunInfoVOMenu : public CWarSakusenInfoVOMenu {
  DECLARE_DYNAMIC(CWarSakusenJigunInfoVOMenu)
 public:
  const VOMenuItem* GetItemTable() override;
};

class CWarSakusenButaiInfoVOMenu : public CWarSakusenInfoVOMenu {
  DECLARE_DYNAMIC(CWarSakusenButaiInfoVOMenu)
 public:
  const VOMenuItem* GetItemTable() override;
};
