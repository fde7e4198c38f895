#pragma once
// The base of the war information panels: every value of both sides, of the
// selected unit's side and of the selected unit, as a picture or a text by
// item id; most items follow the war manager's changes. The derived panels
// give the layouts. CWarShikiVOMenu is the commander panel at the bottom of
// a battle view, comparing the two sides.
#include "app/VOMenu.h"
#include "platform/mfc/String.h"

class CWarButai;
class CWarManager;

class CWarInfoBaseVOMenu : public CVOMenu {
  DECLARE_DYNAMIC(CWarInfoBaseVOMenu)
 public:
  CDIB* GetItemImage(int id) override;
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override;
  const VOMenuItem* GetItemTable() override;

  // The text of a text item ("" when it shows nothing).
  virtual CString GetItemText(int id) const;
  // The picture id a picture item shows (-1: none, or not a picture item).
  int GetItemPicture(int id) const;
  // Whether the item follows the war manager's change reports.
  static bool FollowsWarManager(int id);
  // The picture ids of the stratagem budget: the gauge (first 1842 or
  // 1852) and the ones, tens and hundreds digit (656 blank).
  static int BudgetGaugePicture(int first, int budget);
  static int BudgetDigitPicture(int place, int budget);

 protected:
  // The selected unit when it has an officer, else null.
  static CWarButai* SelectedButai(const CWarManager& war);
};

class CWarShikiVOMenu : public CWarInfoBaseVOMenu {
  DECLARE_DYNAMIC(CWarShikiVOMenu)
 public:
  CDIB* GetItemImage(int id) override;
  const VOMenuFrameInfo* GetFrameInfo() override;
  const VOMenuItem* GetItemTable() override;
  CString GetItemText(int id) const override;
};
