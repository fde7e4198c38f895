/*
 * Answers a CVOMenu's questions about frame, items, pictures and popups for one officer, city and
 * status. The command and function bases keep their data as members and hand out pointers to it,
 * so what a menu reads lives no longer than its panel. The classes derived from them only fix the
 * status number. The view makes and opens a panel, later deletes it, and makes its function panel
 * anew for each refresh.
 */
#pragma once
// The main map's panels: the command panel of the acting officer (one class
// per status over a common base), the function panel in the top-left corner
// with the realm map, the date and the officer, and the look menu.
#include <vector>

#include "app/VOMenu.h"

class CBushou;
class CToshi;

class CCommandBaseVOMenu : public CVOMenu {
  DECLARE_DYNAMIC(CCommandBaseVOMenu)
 public:
  // status 0 ruler .. 4 free officer.
  CCommandBaseVOMenu(int status, CBushou* officer, CToshi* city);

  BOOL OnCommand(int id) override;
  CDIB* GetItemImage(int id) override;
  const VOMenuFrameInfo* GetFrameInfo() override { return &m_frame; }
  const VOMenuPopup* GetPopup(int id) override;
  // Points into m_items, so growing or refilling that vector can leave a caller with a dead
  // pointer. The pointer carries no length; CPlainPanel marks the end of its table with an item id
  // of -1.
  const VOMenuItem* GetItemTable() override { return m_items.data(); }
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
  BOOL GetButtonPosition(int commandId, int* x, int* y) override;
  BOOL IsRaised() override { return TRUE; }
  void GetItemPosition(int id, int* x, int* y) override;
  BOOL GetItemState(int commandId, int group) override;
  CDIB* GetTipImage(int id) override;

  // Stores the pointer and redraws nothing: items on the map keep their old pictures until
  // GetItemImage is asked again.
  void SetToshi(CToshi* city) { m_city = city; }
  // Swaps the officer alone; m_status and the item tables stay as they were.
  void SetBushou(CBushou* officer) { m_officer = officer; }
  int GetStatus() const { return m_status; }
  // The cities the officer knows: owned by his force, known at least a
  // little, or the one he stays in.
  int CountKnownCities() const;
  // The text of a text item ("" when it shows nothing).
  CString GetItemText(int id) const;

  // Flag colours by flag number.
  static COLORREF FlagColor(int flagNumber);

 protected:
  int m_status;
  // Borrowed, like m_city: the panel declares no destructor that would delete either.
  CBushou* m_officer;
  CToshi* m_city;
  bool m_small;  // the 800 × 600 layout
  VOMenuFrameInfo m_frame{};
  std::vector<VOMenuButton> m_buttons;
  std::vector<VOMenuPopup> m_popups;
  // Each popup's rows have their own buffer, so adding another popup leaves pointers into earlier
  // rows valid, while growing one row list may not.
  std::vector<std::vector<VOMenuButton>> m_popupItems;
  std::vector<VOMenuItem> m_items;
  std::vector<int> m_popupGroups;
  POINT Origin() const;
};

// This class and its four siblings add only a runtime class and a fixed status.
class CCommandKunshuVOMenu : public CCommandBaseVOMenu {
  DECLARE_DYNAMIC(CCommandKunshuVOMenu)
 public:
  CCommandKunshuVOMenu(CBushou* o, CToshi* c) : CCommandBaseVOMenu(0, o, c) {}
};
class CCommandTaishuVOMenu : public CCommandBaseVOMenu {
  DECLARE_DYNAMIC(CCommandTaishuVOMenu)
 public:
  CCommandTaishuVOMenu(CBushou* o, CToshi* c) : CCommandBaseVOMenu(1, o, c) {}
};
class CCommandGunshiVOMenu : public CCommandBaseVOMenu {
  DECLARE_DYNAMIC(CCommandGunshiVOMenu)
 public:
  CCommandGunshiVOMenu(CBushou* o, CToshi* c) : CCommandBaseVOMenu(2, o, c) {}
};
class CCommandIppanVOMenu : public CCommandBaseVOMenu {
  DECLARE_DYNAMIC(CCommandIppanVOMenu)
 public:
  CCommandIppanVOMenu(CBushou* o, CToshi* c) : CCommandBaseVOMenu(3, o, c) {}
};
class CCommandZaiyaVOMenu : public CCommandBaseVOMenu {
  DECLARE_DYNAMIC(CCommandZaiyaVOMenu)
 public:
  CCommandZaiyaVOMenu(CBushou* o, CToshi* c) : CCommandBaseVOMenu(4, o, c) {}
};
// The view deletes the command panel it was given, so a panel handed to it must be a heap object
// of its own.
CCommandBaseVOMenu* MakeCommandVOMenu(int status, CBushou* officer, CToshi* city);

// There are no setters for officer or city, unlike the command panel: a change reaches the screen
// through a new panel. The view's page switch works this way too, with (0 + 1) % 2 = 1 and (1 + 1)
// % 2 = 0.
class CKinouBaseVOMenu : public CVOMenu {
  DECLARE_DYNAMIC(CKinouBaseVOMenu)
 public:
  CKinouBaseVOMenu(int status, CBushou* officer, CToshi* city, int look);

  BOOL OnCommand(int id) override;
  CDIB* GetItemImage(int id) override;
  const VOMenuFrameInfo* GetFrameInfo() override { return &m_frame; }
  const VOMenuPopup* GetPopup(int id) override;
  const VOMenuItem* GetItemTable() override;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
  CDIB* LoadImage(int imageId) override;
  int GetButtonImage(int commandId) override;
  void GetItemPosition(int id, int* x, int* y) override;
  BOOL GetItemState(int commandId, int group) override;
  CDIB* GetTipImage(int id) override;

  int GetLook() const { return m_look; }
  int MarkerImage(int city) const;
  CString GetItemText(int id) const;

 protected:
  int m_status;
  CBushou* m_officer;
  CToshi* m_city;
  int m_look;
  VOMenuFrameInfo m_frame{};
  std::vector<VOMenuButton> m_buttons;
};

class CKinouKunshuVOMenu : public CKinouBaseVOMenu {
  DECLARE_DYNAMIC(CKinouKunshuVOMenu)
 public:
  CKinouKunshuVOMenu(CBushou* o, CToshi* c, int l) : CKinouBaseVOMenu(0, o, c, l) {}
};
class CKinouTaishuVOMenu : public CKinouBaseVOMenu {
  DECLARE_DYNAMIC(CKinouTaishuVOMenu)
 public:
  CKinouTaishuVOMenu(CBushou* o, CToshi* c, int l) : CKinouBaseVOMenu(1, o, c, l) {}
};
class CKinouGunshiVOMenu : public CKinouBaseVOMenu {
  DECLARE_DYNAMIC(CKinouGunshiVOMenu)
 public:
  CKinouGunshiVOMenu(CBushou* o, CToshi* c, int l) : CKinouBaseVOMenu(2, o, c, l) {}
};
class CKinouIppanVOMenu : public CKinouBaseVOMenu {
  DECLARE_DYNAMIC(CKinouIppanVOMenu)
 public:
  CKinouIppanVOMenu(CBushou* o, CToshi* c, int l) : CKinouBaseVOMenu(3, o, c, l) {}
};
class CKinouZaiyaVOMenu : public CKinouBaseVOMenu {
  DECLARE_DYNAMIC(CKinouZaiyaVOMenu)
 public:
  CKinouZaiyaVOMenu(CBushou* o, CToshi* c, int l) : CKinouBaseVOMenu(4, o, c, l) {}
};
// The view asks for a function panel with status 0 when it has no valid officer, so status 0 does
// not prove that officer is a ruler.
CKinouBaseVOMenu* MakeKinouVOMenu(int status, CBushou* officer, CToshi* city, int look);

// Keeps no officer or city, so it need not follow either. Hiding the panels leaves the look menu
// open, and its command 1910 brings them back.
class CLookVOMenu : public CVOMenu {
  DECLARE_DYNAMIC(CLookVOMenu)
 public:
  BOOL OnCommand(int id) override;
  const VOMenuFrameInfo* GetFrameInfo() override;
  CDIB* LoadFrameImage(int imageId) override;
  BOOL GetItemState(int commandId, int group) override;
};

class CMainMapParts;
// The game's panels and town pictures of the main map view.
CMainMapParts& GameMainMapParts();
