#pragma once
// Parents and children of registered officers: a tree of the historical and
// the registered families beside a list of the registered officers without
// any relation. Officers go from the list into the tree (under a parent)
// and back with two buttons or by dragging; OK writes the parents and the
// bloodlines from the tree.
#include <array>
#include <vector>

#include "platform/mfc/Controls.h"
#include "startup/StartupView.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"

class CBushou;

class CBushouRelationTreeCtrl : public CTreeCtrl {
 public:
  static constexpr int kRootData = 620;  // the roots carry no officer
  ~CBushouRelationTreeCtrl() override;
  void Fill();
  HTREEITEM ItemOf(int officer) const { return officer >= 0 && officer < 620 ? m_items[officer] : nullptr; }
  HTREEITEM GetHistoricalRoot() const { return m_historicalRoot; }
  HTREEITEM GetRegisteredRoot() const { return m_registeredRoot; }
  bool IsRoot(HTREEITEM item) const { return item && (item == m_historicalRoot || item == m_registeredRoot); }
  // The officer of an item; null for a root or no item.
  CBushou* OfficerOf(HTREEITEM item) const;
  HTREEITEM Insert(CBushou* b, HTREEITEM parent);
  void Remove(CBushou* b);
  int CountChildren(HTREEITEM item) const;
  // The tree's images for the officer a drop would bring (null: none).
  void UpdateImages(CBushou* candidate);

 private:
  void UpdateImagesUnder(HTREEITEM item, CBushou* candidate);
  std::array<HTREEITEM, 620> m_items{};
  HTREEITEM m_historicalRoot = nullptr, m_registeredRoot = nullptr;
  CImageList m_images;
};

class CNewBushouRelationDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 261;
  static constexpr int kFrameImage = 2924;
  static constexpr int kTree = 4201, kList = 4203, kAttach = 4204, kDetach = 4205, kOk = 4206, kCancel = 4207;
  static constexpr int kTreeCaption = 4200, kListCaption = 4202;
  static constexpr int kNotInTree = 0xFFFF, kTopLevel = 620;
  using ParentMap = std::array<int, 100>;

  explicit CNewBushouRelationDlg(CWnd* parent);
  ~CNewBushouRelationDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  // OK and Cancel.
  virtual void Store();
  virtual void Leave();

  CBushouRelationTreeCtrl& GetTree() { return m_tree; }
  CDIBButton& GetButton(int id);
  CBushou* GetListChosen();
  ParentMap TakeParentMap() const;
  // Whether the officer may go under the item; the refusal's text when not.
  bool CanAttach(HTREEITEM item, CBushou* officer, const char** why = nullptr) const;
  void Attach(HTREEITEM item, CBushou* officer);
  void Detach(HTREEITEM item);
  void UpdateButtons();
  void RefillList();

 private:
  CBushouRelationTreeCtrl m_tree;
  CBushouListCtrl m_list;
  std::vector<int> m_waiting;  // the officers of the list
  CDIBButton m_attach, m_detach, m_ok, m_cancel;
  CDIBStatic m_treeCaption, m_listCaption;
  ParentMap m_initial{};
  CBushou* m_lastChosen = nullptr;
  bool m_imagesSet = false;
  int m_dragOfficer = -1;
  HTREEITEM m_dragItem = nullptr;
};

// Puts the relation page into the start-up pages.
void AddNewBushouRelationPage(CStartupPages& pages);
