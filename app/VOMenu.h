#pragma once
// CVOMenu: a command menu made of visual objects on the main view: a frame
// picture with picture buttons, free items, pop-up panels opened from an
// item, and a tip near the pointer. Derived menus give the tables and
// pictures; the menu view sends clicks on the objects back to OnCommand.
#include "engine/MenuVO.h"
#include "platform/mfc/Object.h"
#include "platform/win/Types.h"

class CDIB;
class CTavoDoc;
class CVOWindow;

struct VOMenuButton {
  int imageId;  // -1: GetButtonImage
  int commandId;
  int x, y;  // from the panel's origin; both -1: GetButtonPosition
};

struct VOMenuFrameInfo {
  int frameImageId;
  int placement;  // 0x100 bottom-left, 0x2 / 0x4 vertical, 0x20 / 0x40 horizontal
  int buttonCount;
  const VOMenuButton* buttons;
};

struct VOMenuPopup {
  int frameImageId;  // -1: no frame
  int reserved;
  int x, y;  // from the origin it opens at
  int itemCount;
  const VOMenuButton* items;  // from the pop-up's position
};

struct VOMenuItem {
  int id;    // -1 ends the table
  int x, y;  // both -1: GetItemPosition
  int depth;
};

class CVOMenu : public CObject {
  DECLARE_DYNAMIC(CVOMenu)
 public:
  static constexpr int kFrameDepth = 0x7FFFFFF0;
  static constexpr int kRaisedFrameDepth = 0x7FFFFFEE;
  static constexpr int kButtonDepth = 0x7FFFFFF5;
  static constexpr int kRaisedButtonDepth = 0x7FFFFFF9;
  static constexpr int kPopupFrameDepth = 0x7FFFFFF7;
  static constexpr int kPopupItemDepth = 0x7FFFFFF8;
  static constexpr int kTipDepth = 0x7FFFFFFE;

  CVOMenu();

  virtual BOOL OnCommand(int id);
  virtual CDIB* GetItemImage(int id) {
    (void)id;
    return nullptr;
  }
  virtual const VOMenuFrameInfo* GetFrameInfo() { return nullptr; }
  virtual const VOMenuPopup* GetPopup(int id) {
    (void)id;
    return nullptr;
  }
  virtual const VOMenuItem* GetItemTable() { return nullptr; }
  virtual CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin);
  virtual CDIB* LoadFrameImage(int imageId);
  virtual CDIB* LoadImage(int imageId);
  virtual int GetButtonImage(int commandId) {
    (void)commandId;
    return -1;
  }
  virtual BOOL GetButtonPosition(int commandId, int* x, int* y);
  virtual BOOL IsRaised() { return FALSE; }
  virtual void GetItemPosition(int id, int* x, int* y);
  virtual BOOL GetItemState(int commandId, int group);
  virtual CDIB* GetTipImage(int id) {
    (void)id;
    return nullptr;
  }

  BOOL Open();
  BOOL OpenPopup(int id, POINT origin);
  BOOL ShowTip(int id, POINT point);
  void Close();

 protected:
  // A four-state picture button at a place, or null when its image fails.
  CMenuVO* MakeButton(const VOMenuButton& row, POINT at, int depth, int group);
  CMenuVO* Place(CDIB* image, POINT at, int depth, int itemId);

  CTavoDoc* m_pDoc = nullptr;
  CVOWindow* m_pView = nullptr;
  CMenuVOList* m_pList = nullptr;
  int m_cachedStates = 0;
};
