/*
 * Edits who is whose parent among the registered officers, with a tree of families beside a list
 * of officers without relations. Until OK is confirmed the changes live only in the tree items and
 * in m_waiting, and the game data is merely read. Attach and Detach move officers between the two,
 * then refill the list and update the buttons. TakeParentMap turns the tree into an array of
 * parents; the one taken at opening is compared with the present one to tell whether anything
 * changed, and Store writes the present one back.
 */
#include "editor/NewBushouRelationDlg.h"

#include <algorithm>
#include <utility>

#include "editor/NewBushouDlgs.h"
#include "editor/NewBushouRules.h"
#include "editor/RegistTemplates.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"

namespace {
// 出生年份 性別 武力 智力 政治 魅力
constexpr BYTE kWaitingColumns[] = {9, 52, 12, 15, 18, 21};
constexpr int kRelationBitmap = 199;
constexpr int kMaxChildren = 5, kGeneration = 16;

// Null when there is no game data or the id is out of range, so stored parent ids can be passed in
// unchecked.
CBushou* Officer(int id) {
  CGameData* data = GetGameDataOfDoc();
  return data && id >= 0 && id < kNewBushouEnd ? data->GetBushou(id) : nullptr;
}
// Who belongs in the tree at all: every historical officer, the registered
// ones in use.
bool Eligible(const CBushou* b) { return IsValidBushou(b) && (b->IsHistorical() || !b->IsDead()); }
}  // namespace

// ---------------------------------------------------------------- the tree

CBushouRelationTreeCtrl::~CBushouRelationTreeCtrl() = default;

// The roots are sorted out first because their item data is kRootData, not an officer's id.
CBushou* CBushouRelationTreeCtrl::OfficerOf(HTREEITEM item) const {
  if (!item || IsRoot(item)) return nullptr;
  CBushou* b = Officer(static_cast<int>(GetItemData(item)));
  return IsValidBushou(b) ? b : nullptr;
}

// Each officer has at most one item, found through m_items by his id; a second insertion returns
// null and changes nothing.
HTREEITEM CBushouRelationTreeCtrl::Insert(CBushou* b, HTREEITEM parent) {
  if (!IsValidBushou(b) || m_items[b->GetId()]) return nullptr;
  CString label;
  label.Format("%s (%d年誕生)", b->GetName(), b->GetBirthYear());
  const int image = b->IsHistorical() ? 2 : 4;
  HTREEITEM item = InsertItem(label, image, image, parent);
  if (item) {
    SetItemData(item, static_cast<DWORD_PTR>(b->GetId()));
    m_items[b->GetId()] = item;
  }
  return item;
}

// Only for officers without children in the tree. DeleteItem takes the whole branch with it, while
// m_items is cleared for this one officer, so his descendants would keep dead handles.
void CBushouRelationTreeCtrl::Remove(CBushou* b) {
  if (!IsValidBushou(b) || !m_items[b->GetId()]) return;
  DeleteItem(m_items[b->GetId()]);
  m_items[b->GetId()] = nullptr;
}

// Counts direct children only, and a null item has none.
int CBushouRelationTreeCtrl::CountChildren(HTREEITEM item) const {
  int n = 0;
  for (HTREEITEM c = item ? GetChildItem(item) : nullptr; c; c = GetNextSiblingItem(c)) ++n;
  return n;
}

// Parents must be in the tree before their children, whatever the order of ids. If officer 5 has
// parent 9 and 9 has parent 12, the chain is collected as 5, 9, 12 and inserted backwards as 12,
// 9, 5; the outer loop later skips 9 and 12 because they already have items.
void CBushouRelationTreeCtrl::Fill() {
  DeleteAllItems();
  m_items.fill(nullptr);
  if (!m_images.m_hImageList) m_images.Create(kRelationBitmap, 16, 0, RGB(255, 255, 255));
  SetImageList(&m_images, TVSIL_NORMAL);
  m_historicalRoot = InsertItem("史實武將", 2, 2);
  m_registeredRoot = InsertItem("登錄武將", 4, 4);
  SetItemData(m_historicalRoot, kRootData);
  SetItemData(m_registeredRoot, kRootData);
  for (int i = 0; i < kNewBushouEnd; ++i) {
    CBushou* b = Officer(i);
    if (!Eligible(b) || m_items[i]) continue;
    // Up the parents to the highest one not yet in the tree. Each officer
    // is met once, so a loop from an old file ends the walk: the officer
    // where it closes goes under the root of his kind.
    std::vector<CBushou*> chain{b};
    std::array<bool, 620> seen{};
    seen[i] = true;
    for (;;) {
      CBushou* top = chain.back();
      const int p = top->GetParentId();
      // An id out of range, or an officer named as his own parent, counts as no parent. Eligible
      // is tested first below, so that such an id is never used as an index.
      CBushou* parent = p >= 0 && p < kNewBushouEnd && p != top->GetId() ? Officer(p) : nullptr;
      if (!Eligible(parent) || m_items[p] || seen[p]) break;
      seen[p] = true;
      chain.push_back(parent);
    }
    // In a loop where A and B are each other's parent, starting at A gives the chain A, B. B is
    // inserted first, finds no item for A and goes under a root; A then goes under B.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      CBushou* s = *it;
      HTREEITEM under = nullptr;
      const int p = s->GetParentId();
      if (p >= 0 && p < kNewBushouEnd && p != s->GetId() && Eligible(Officer(p))) under = m_items[p];
      // A parent past the loop's closing point is not in the tree yet.
      if (!under) under = s->IsHistorical() ? m_historicalRoot : m_registeredRoot;
      Insert(s, under);
    }
  }
  UpdateImages(nullptr);
}

// Walks the whole branch and marks each officer the candidate could be attached to by using the
// image one lower: 1 instead of 2 for historical officers, 3 instead of 4 for registered ones.
// With no candidate the plain images return.
void CBushouRelationTreeCtrl::UpdateImagesUnder(HTREEITEM item, CBushou* candidate) {
  for (HTREEITEM c = GetChildItem(item); c; c = GetNextSiblingItem(c)) {
    CBushou* b = OfficerOf(c);
    int image = b && b->IsHistorical() ? 2 : 4;
    if (candidate && b) {
      auto* dlg = dynamic_cast<CNewBushouRelationDlg*>(GetParent());
      if (dlg && dlg->CanAttach(c, candidate)) --image;
    }
    SetItemImage(c, image, image);
    UpdateImagesUnder(c, candidate);
  }
}

// The two roots keep their own images, though the registered root also accepts officers.
void CBushouRelationTreeCtrl::UpdateImages(CBushou* candidate) {
  if (m_historicalRoot) UpdateImagesUnder(m_historicalRoot, candidate);
  if (m_registeredRoot) UpdateImagesUnder(m_registeredRoot, candidate);
}

// ---------------------------------------------------------------- the dialog

CNewBushouRelationDlg::CNewBushouRelationDlg(CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent) {}

CNewBushouRelationDlg::~CNewBushouRelationDlg() = default;

const ControlLayout* CNewBushouRelationDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kTree, 128, 196, 232, 360},       {kList, 432, 196, 464, 360},      {kAttach, 376, 308, 44, 40},
      {kDetach, 376, 412, 44, 40},       {kOk, 744, 572, 76, 36},          {kCancel, 824, 572, 76, 36},
      {kTreeCaption, 128, 164, 72, 24},  {kListCaption, 432, 164, 72, 24}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

// An id that is not one of the first three gives the cancel button.
CDIBButton& CNewBushouRelationDlg::GetButton(int id) {
  switch (id) {
    case kAttach: return m_attach;
    case kDetach: return m_detach;
    case kOk: return m_ok;
    default: return m_cancel;
  }
}

BOOL CNewBushouRelationDlg::OnInitDialog() {
  m_tree.SubclassDlgItem(kTree, this);
  m_list.SetCustomTab(kWaitingColumns, 6, "");
  m_list.SubclassDlgItem(kList, this);
  m_list.PrepareWindow();
  for (int id : {kAttach, kDetach, kOk, kCancel}) GetButton(id).SubclassDlgItem(id, this);
  m_treeCaption.SubclassDlgItem(kTreeCaption, this);
  m_listCaption.SubclassDlgItem(kListCaption, this);
  CStartupDlg::OnInitDialog();
  m_attach.SetImage(3047, FALSE);
  m_detach.SetImage(3026, FALSE);
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  m_tree.SetWindowText("表示武將的親子關係");
  m_list.SetWindowText("沒有親子關係的新武將");
  m_attach.SetWindowText("確立親子關係");
  m_detach.SetWindowText("解除親子關係");
  m_treeCaption.SetImageId(2953, 1, 5);
  m_listCaption.SetImageId(2954, 1, 5);
  m_tree.Fill();
  // Registered officers alone at the top wait in the list.
  m_waiting.clear();
  // Fill puts everyone into the tree, so those directly under the registered root and without
  // children are taken out again. Having no children, they can be passed to Remove directly.
  for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id) {
    HTREEITEM item = m_tree.ItemOf(id);
    if (item && m_tree.GetParentItem(item) == m_tree.GetRegisteredRoot() && !m_tree.GetChildItem(item)) {
      m_tree.Remove(Officer(id));
      m_waiting.push_back(id);
    }
  }
  m_tree.Expand(m_tree.GetRegisteredRoot(), TVE_EXPAND);
  RefillList();
  // Taken only after the lone officers have left the tree, so that their move into the list does
  // not count as a change.
  m_initial = TakeParentMap();
  UpdateButtons();
  return TRUE;
}

// Sorting by id keeps the list's order independent of the order in which officers were detached.
// Drawing is off while the contents are replaced.
void CNewBushouRelationDlg::RefillList() {
  std::sort(m_waiting.begin(), m_waiting.end());
  CBushouList shown(10);
  for (int id : m_waiting) shown.AddTail(Officer(id));
  m_list.SendMessage(WM_SETREDRAW, 0, 0);
  m_list.SetObjectList(shown, 1, nullptr, CGameListCtrl::kCustomTab);
  m_list.SendMessage(WM_SETREDRAW, 1, 0);
  m_list.Invalidate();
}

// Null unless exactly one officer is chosen, so a multiple choice can neither be attached nor
// dragged.
CBushou* CNewBushouRelationDlg::GetListChosen() {
  CBushouList chosen(10);
  if (!m_list.m_hWnd || m_list.GetCheckedObjects(chosen) != 1) return nullptr;
  auto* b = static_cast<CBushou*>(chosen.GetHead());
  return IsValidBushou(b) ? b : nullptr;
}

// The index is the id counted from kFirstNewBushou, the value the parent's id: the fourth
// registered officer under officer 40 gives map[3] = 40. Officers in the list and unused ids both
// read kNotInTree.
CNewBushouRelationDlg::ParentMap CNewBushouRelationDlg::TakeParentMap() const {
  ParentMap map{};
  for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id) {
    HTREEITEM item = m_tree.ItemOf(id);
    int& e = map[id - kFirstNewBushou];
    if (!item) e = kNotInTree;
    else if (HTREEITEM up = m_tree.GetParentItem(item); m_tree.IsRoot(up)) e = kTopLevel;
    else e = static_cast<int>(m_tree.GetItemData(up));
  }
  return map;
}

// The registered root accepts anyone and is tested before OfficerOf, which returns null for both
// roots. Under an officer there must be room and enough years: with a parent born in 160, a child
// born in 175 is refused and one born in 176 accepted. Loops are not looked for here; Attach
// prevents them by taking officers from the list only, who have no descendants in the tree.
bool CNewBushouRelationDlg::CanAttach(HTREEITEM item, CBushou* officer, const char** why) const {
  const char* fault = nullptr;
  if (!item || !IsValidBushou(officer)) fault = "選擇對象外的項目。";
  else if (item == m_tree.GetRegisteredRoot()) fault = nullptr;
  else if (!m_tree.OfficerOf(item)) fault = "選擇對象外的項目。";
  else if (m_tree.CountChildren(item) >= kMaxChildren) fault = "已經設定了5個孩子。";
  else if (officer->GetBirthYear() - m_tree.OfficerOf(item)->GetBirthYear() < kGeneration)
    fault = "出生年份必須相差16年以上。";
  if (why) *why = fault;
  return fault == nullptr;
}

// A drop gets here without passing the button's state, so everything is checked again. An officer
// who is not waiting is ignored silently, while a refused place is explained to the user.
void CNewBushouRelationDlg::Attach(HTREEITEM item, CBushou* officer) {
  const char* why = nullptr;
  if (!officer || std::find(m_waiting.begin(), m_waiting.end(), officer->GetId()) == m_waiting.end()) return;
  if (!CanAttach(item, officer, &why)) {
    StartupServices().editorQuestions->Tell(why);
    return;
  }
  m_tree.Insert(officer, item);
  m_tree.Expand(item, TVE_EXPAND);
  m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), officer->GetId()));
  RefillList();
  m_lastChosen = nullptr;
  UpdateButtons();
}

// Sends the officer and everyone below him to the list, so the relations among his descendants are
// dissolved too. With X above Y above Z, the order is Z, Y, X, because Remove needs an officer
// without children.
void CNewBushouRelationDlg::Detach(HTREEITEM item) {
  CBushou* b = m_tree.OfficerOf(item);
  if (!b || b->IsHistorical()) return;
  // The deepest first descendant each time, so every one of them leaves.
  while (HTREEITEM child = m_tree.GetChildItem(item)) {
    HTREEITEM deepest = child;
    while (HTREEITEM below = m_tree.GetChildItem(deepest)) deepest = below;
    CBushou* d = m_tree.OfficerOf(deepest);
    m_tree.Remove(d);
    if (d) m_waiting.push_back(d->GetId());
  }
  m_tree.Remove(b);
  m_waiting.push_back(b->GetId());
  RefillList();
  m_lastChosen = nullptr;
  UpdateButtons();
}

void CNewBushouRelationDlg::UpdateButtons() {
  HTREEITEM selected = m_tree.GetSelectedItem();
  CBushou* chosen = GetListChosen();
  m_attach.EnableWindow(selected && selected != m_tree.GetHistoricalRoot() && chosen && CanAttach(selected, chosen)
                            ? TRUE
                            : FALSE);
  CBushou* b = m_tree.OfficerOf(selected);
  m_detach.EnableWindow(b && !b->IsHistorical() ? TRUE : FALSE);
  // Marking the possible parents walks the whole tree, so it is done only when the chosen officer
  // differs from the last one or no images have been set yet.
  if (chosen != m_lastChosen || !m_imagesSet) {
    m_lastChosen = chosen;
    m_imagesSet = true;
    m_tree.UpdateImages(chosen);
  }
}

void CNewBushouRelationDlg::Store() {
  const ParentMap now = TakeParentMap();
  CGameData* data = GetGameDataOfDoc();
  bool changed = false;
  for (int i = 0; i < 100 && data; ++i) {
    if (now[i] == m_initial[i]) continue;
    // Straight under the registered root counts when it takes away a parent.
    if (now[i] == kTopLevel && data->GetBushou(kFirstNewBushou + i)->GetParentId() == kNoParent) continue;
    changed = true;
  }
  // With nothing to write the page gives the same answer as Leave.
  if (!changed) {
    Answer(1);
    return;
  }
  if (!StartupServices().editorQuestions->Confirm("改變血緣設定嗎？")) return;
  // While disabled, the dialog's OnCmdMsg no longer acts on its buttons.
  EnableWindow(FALSE);
  std::array<bool, 100> settled{};
  // Each pass sets the parents again until the parent's own entry is settled, so the last call for
  // a child comes after his parent is final. If entry 3 is under entry 7 and 7 under a historical
  // officer, the first pass settles 7, the second settles 3, and the third finds nothing to do and
  // ends the loop.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < 100; ++i) {
      if (settled[i]) continue;
      CBushou* b = data->GetBushou(kFirstNewBushou + i);
      const int e = now[i];
      if (e == kNotInTree) {
        // Entries outside the tree with another status are left untouched. They stay unsettled,
        // but only progress keeps the loop running.
        if (b->GetStatus() == STATUS_WAITING) ClearNewBushouParent(b), settled[i] = progress = true;
      } else if (e == kTopLevel) {
        // Keeping an old parent here would let a later attach close a loop.
        ClearNewBushouParent(b);
        settled[i] = progress = true;
      } else {
        SetNewBushouParent(b, data->GetBushou(e));
        if (e < kFirstNewBushou || settled[e - kFirstNewBushou]) settled[i] = progress = true;
      }
    }
  }
  Answer(0);
}

// Compares the bare maps, so unlike in Store a move from the list to the registered root already
// brings up the question.
void CNewBushouRelationDlg::Leave() {
  if (TakeParentMap() != m_initial && !StartupServices().editorQuestions->Confirm("取消血緣設定，可以嗎？")) return;
  Answer(1);
}

BOOL CNewBushouRelationDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED || !IsWindowEnabled()) return CStartupDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kAttach:
      if (m_attach.IsWindowEnabled()) Attach(m_tree.GetSelectedItem(), GetListChosen());
      return TRUE;
    case kDetach:
      if (m_detach.IsWindowEnabled()) Detach(m_tree.GetSelectedItem());
      return TRUE;
    case kOk:
      Store();
      return TRUE;
    case kCancel:
      Leave();
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CNewBushouRelationDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  const int id = hdr ? static_cast<int>(hdr->idFrom) : -1;
  if (id == kTree || id == kList) {
    if (hdr->code == TVN_SELCHANGED || hdr->code == LVN_ITEMCHANGED) UpdateButtons();
    // The dialog takes the capture so that it receives the mouse moves and the button release
    // outside the list too. The drag is remembered by the officer's id, with -1 meaning none.
    if (id == kList && hdr->code == LVN_BEGINDRAG) {
      UpdateButtons();
      if (CBushou* b = GetListChosen()) {
        m_dragOfficer = b->GetId();
        SetCapture();
      }
    }
    if (id == kTree && hdr->code == TVN_BEGINDRAG) {
      m_dragItem = reinterpret_cast<NMTREEVIEW*>(lParam)->itemNew.hItem;
      if (m_dragItem) SetCapture();
    }
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

void CNewBushouRelationDlg::OnMouseMove(UINT flags, CPoint pt) {
  // Only a drag from the list is followed here; one from the tree has no target to mark and is
  // handled on release.
  if (m_dragOfficer < 0 || GetCapture() != this) {
    CStartupDlg::OnMouseMove(flags, pt);
    return;
  }
  CPoint inTree = pt;
  ::MapWindowPoints(m_hWnd, m_tree.m_hWnd, &inTree, 1);
  // The old mark is removed first, so none remains when the pointer is not on an item.
  m_tree.SelectDropTarget(nullptr);
  UINT hit = 0;
  if (HTREEITEM item = m_tree.HitTest(inTree, &hit); item && (hit & TVHT_ONITEM)) m_tree.SelectDropTarget(item);
  CRect client;
  m_tree.GetClientRect(&client);
  // Outside the tree's edges, each mouse move scrolls it by one line, which brings hidden parents
  // within reach.
  if (inTree.y < client.top) m_tree.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
  else if (inTree.y >= client.bottom) m_tree.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  if (inTree.x < client.left) m_tree.SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
  else if (inTree.x >= client.right) m_tree.SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
}

void CNewBushouRelationDlg::OnLButtonUp(UINT flags, CPoint pt) {
  if (GetCapture() != this || (m_dragOfficer < 0 && !m_dragItem)) {
    CStartupDlg::OnLButtonUp(flags, pt);
    return;
  }
  ReleaseCapture();
  m_tree.SelectDropTarget(nullptr);
  // Both drag fields are reset before anything else happens, because Attach may show a message and
  // the drag must be over by then.
  const int officer = std::exchange(m_dragOfficer, -1);
  HTREEITEM dragged = std::exchange(m_dragItem, nullptr);
  CPoint screen = pt;
  ClientToScreen(&screen);
  CRect listRect;
  m_list.GetWindowRect(&listRect);
  if (dragged) {
    // A tree item reacts only to being dropped on the list. To change parents, an officer goes
    // through the list and is attached anew.
    if (listRect.PtInRect(screen)) Detach(dragged);
    return;
  }
  CPoint inTree = pt;
  ::MapWindowPoints(m_hWnd, m_tree.m_hWnd, &inTree, 1);
  UINT hit = 0;
  HTREEITEM item = m_tree.HitTest(inTree, &hit);
  if (item && (hit & TVHT_ONITEM)) Attach(item, Officer(officer));
}

namespace {
CStartupDlg* MakeRelationPage(const StartupPageArgs&) {
  RegisterRegistTemplates();
  return new CNewBushouRelationDlg(nullptr);
}
}  // namespace

void AddNewBushouRelationPage(CStartupPages& pages) { pages.Set(StartupPage::NewBushouRelation, &MakeRelationPage); }
