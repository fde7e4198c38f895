/*
 * Runs dialogs that show game objects in a tabbed list, as a modal chooser or as a modeless
 * window. Until the window exists, candidates, limit and caption wait in members; OnInitDialog
 * hands them to the list control, which then holds the live check marks. OnOK copies those marks
 * into m_chosen, and GetSelection answers from that copy once the modal window is gone. Derived
 * classes supply the list control through GetListCtrl, which may be null or still without a
 * window. Requests for an object's information window take a separate path through the registered
 * services.
 */
#include "ui/ListDlgBase.h"

#include <algorithm>

#include "app/TavoDoc.h"
#include "ui/DialogHost.h"
#include "ui/InfoRequests.h"
#include "ui/UiServices.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CListDlgBase, CTavoDlg)

namespace {

class CDocumentInfoRequests : public CInfoRequests {
 public:
  void RequestInfo(int typeCode, CGameObject* object, const char* windowClass) override;
};

// The type code alone picks the cast, and static_cast checks nothing at run time, so the code must
// match the object's real class. A code without a case is ignored.
void CDocumentInfoRequests::RequestInfo(int typeCode, CGameObject* object, const char* windowClass) {
  CTavoDoc* doc = GetActiveTavoDoc();
  if (!doc || !object) return;
  switch (typeCode) {
    case TYPE_BUSHOU:
      doc->ShowBushouInfo(static_cast<CBushou*>(object), windowClass);
      break;
    case TYPE_ITEM:
      doc->ShowItemInfo(static_cast<CItem*>(object), windowClass);
      break;
    case TYPE_KUNSHU:
      doc->ShowKunshuInfo(static_cast<CKunshu*>(object), windowClass);
      break;
    case TYPE_TOSHI:
      doc->ShowToshiInfo(static_cast<CToshi*>(object), windowClass);
      break;
    case TYPE_SOUBI:
      doc->ShowSoubiInfo(static_cast<CSoubi*>(object), windowClass);
      break;
    case TYPE_WARBUTAI:  // a row of the war's unit list: the battle unit's window
      doc->ShowInfoWindowFor(object, windowClass);
      break;
    default:
      break;
  }
}

// Dark ink: the prompt stands on the cream of the frame, where white is lost.
constexpr COLORREF kCaptionText = RGB(24, 16, 8);
constexpr COLORREF kTabText = RGB(248, 248, 248);
constexpr COLORREF kTabSelected = RGB(248, 224, 0);
constexpr int kButtonW = 72, kButtonH = 32, kInset = 8, kCaptionH = 20;

}  // namespace

CInfoRequests& DocumentInfoRequests() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid.
  static CDocumentInfoRequests requests;
  return requests;
}

void RequestListInfo(int typeCode, CGameObject* object, const char* windowClass) {
  UiServices().infoRequests->RequestInfo(typeCode, object, windowClass);
}

// An active Tavo document answers first and its result goes back as it is. Without one the game
// document is asked, and there a missing document or officer becomes the none object instead of
// null.
CBushou* GetListTurnBushou() {
  if (CTavoDoc* doc = GetActiveTavoDoc()) return doc->GetTurnBushou();
  CGameDocLink* doc = GetGameDoc();
  CBushou* b = doc ? doc->GetCurrentBushou() : nullptr;
  return b ? b : NoneBushou();
}

// The layout rows start without a place: LayoutControls finds them by id and fills them in, so the
// ids matter and not the order. The row with id -1 closes the table.
CListDlgBase::CListDlgBase(const CGameObjectList* source, int maxSelection, int typeCode, int frameImage,
                           int titleImage, BOOL withButtons, CWnd* parent)
    : CTavoDlg(frameImage, titleImage, kDefaultStyle, kIDD, parent),
      m_layout{{IDOK, 0, 0, kButtonW, kButtonH},
               {IDCANCEL, 0, 0, kButtonW, kButtonH},
               {kCheckAllId, 0, 0, kButtonW, kButtonH},
               {kUncheckAllId, 0, 0, kButtonW, kButtonH},
               {kTabId, 0, 0, 0, 0},
               {kListId, 0, 0, 0, 0},
               {kCaptionId, 0, 0, 80, kCaptionH},
               {-1, 0, 0, 0, 0}},
      m_buttonsShown(withButtons),
      m_source(typeCode, 10),
      m_chosen(typeCode, 10),
      m_maxSelection(maxSelection) {
  if (source) m_source.CopyFrom(source);
}

CListDlgBase::~CListDlgBase() = default;

// ------------------------------------------------------------------ callers

int CListDlgBase::FillList(const CGameObjectList& list, int maxSelection, int tab) {
  // Without a window the list is stored for OnInitDialog, the tab argument has no effect, and the
  // earlier choice is dropped because it belonged to the earlier candidates.
  if (!m_hWnd) {
    m_source.CopyFrom(&list);
    m_chosen.RemoveAll();
    m_maxSelection = maxSelection;
    return 1;
  }
  CGameListCtrl* ctrl = GetListCtrl();
  return ctrl && ctrl->m_hWnd ? ctrl->SetObjectList(list, maxSelection, m_unavailable, tab) : 0;
}

void CListDlgBase::SetCaption(const char* text, BOOL show) {
  // The text is kept even when show is FALSE. Whether the dialog has a caption line is settled in
  // OnInitDialog from this text, so it must be set before the dialog opens; a later call changes
  // the words but makes no room for a new line.
  m_captionText = text ? text : "";
  if (show && m_caption.m_hWnd) m_caption.SetText(m_captionText);
}

BOOL CListDlgBase::SetCustomTab(const BYTE* ids, int count, const char* name) {
  CGameListCtrl* ctrl = GetListCtrl();
  return ctrl ? ctrl->SetCustomTab(ids, count, name) : FALSE;
}

int CListDlgBase::GetSelection(CGameObjectList& list) {
  // While the window lives the control's marks are the truth, and m_chosen may lag behind them;
  // afterwards m_chosen is what remains.
  if (m_hWnd) {
    CGameListCtrl* ctrl = GetListCtrl();
    if (!ctrl || !ctrl->m_hWnd) {
      list.RemoveAll();
      return 0;
    }
    return ctrl->GetCheckedObjects(list);
  }
  list.CopyFrom(&m_chosen);
  return list.GetCount();
}

CGameObject* CListDlgBase::GetSelectedObject() {
  CGameObjectList list(m_chosen.GetTypeCode(), 10);
  return GetSelection(list) > 0 ? list.GetHead() : nullptr;
}

int CListDlgBase::GetCheckedCount() {
  CGameListCtrl* ctrl = GetListCtrl();
  return ctrl && ctrl->m_hWnd ? ctrl->GetCheckedCount() : 0;
}

// ------------------------------------------------------------------ dialog

void CListDlgBase::DoDataExchange(CDataExchange* dx) {
  // Nothing is read back from the controls. The handle tests below let a repeated exchange pass
  // over controls already subclassed, since a window can be attached to a CWnd just once.
  if (dx->m_bSaveAndValidate) return;
  if (!m_tab.m_hWnd) m_tab.SubclassDlgItem(kTabId, this);
  if (!m_checkAll.m_hWnd) m_checkAll.SubclassDlgItem(kCheckAllId, this);
  if (!m_uncheckAll.m_hWnd) m_uncheckAll.SubclassDlgItem(kUncheckAllId, this);
  if (!m_caption.m_hWnd) m_caption.SubclassDlgItem(kCaptionId, this);
  if (!m_ok.m_hWnd) m_ok.SubclassDlgItem(IDOK, this);
  if (!m_cancel.m_hWnd) m_cancel.SubclassDlgItem(IDCANCEL, this);
  CGameListCtrl* ctrl = GetListCtrl();
  if (ctrl && !ctrl->m_hWnd && ctrl->SubclassDlgItem(kListId, this)) ctrl->PrepareWindow();
}

BOOL CListDlgBase::OnInitDialog() {
  CRect placed(0, 0, 0, 0);
  if (m_modalFlag) {
    // The saved position is the window's centre, not its corner. With a saved size of 300 x 200, a
    // minimum of 400 x 300, a centre of (100, 700) and a 1024 x 768 screen, the size becomes 400 x
    // 300, x goes from -100 to 0 and y from 550 to 468.
    const POINT centre = GetSavedPosition();
    SIZE size = GetSavedSize();
    const SIZE least = GetMinimumSize();
    if (size.cx > 0 && size.cy > 0) {
      // A saved size below the least the window may take is raised to it.
      size.cx = std::max(size.cx, least.cx);
      size.cy = std::max(size.cy, least.cy);
      const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
      // Cutting the size to the screen first keeps sw - w and sh - h from going negative;
      // std::clamp needs its upper bound not to lie below the lower one.
      int w = std::min(static_cast<int>(size.cx), sw), h = std::min(static_cast<int>(size.cy), sh);
      int x = std::clamp(static_cast<int>(centre.x) - w / 2, 0, sw - w);
      int y = std::clamp(static_cast<int>(centre.y) - h / 2, 0, sh - h);
      placed = CRect(x, y, x + w, y + h);
      SetInitialRect(&placed);
    }
  }
  // InitControls and LayoutControls both read this flag, so it is set before the base class
  // initialisation.
  m_captionShown = !m_captionText.IsEmpty();
  CTavoDlg::OnInitDialog();
  // The modal run centres the window; a saved place wins.
  if (!placed.IsRectEmpty()) MoveWindow(&placed, TRUE);
  if (m_captionShown) {
    m_caption.SetText(m_captionText);
    m_caption.ShowWindow(SW_SHOW);
  }
  // The window exists now, so FillList goes to the control and leaves m_chosen alone; the marks
  // are then set on the rows just filled in.
  FillList(m_source, m_maxSelection, -1);
  if (CGameListCtrl* ctrl = GetListCtrl()) ctrl->CheckObjects(m_chosen);
  m_tab.SetColors(kTabText, GetTabBackground(), kTabSelected, FALSE);
  // Opaque: the strip beside the tabs is the theme colour, never what lay there before.
  m_tab.SetBkMode(OPAQUE, TRUE);
  // The list takes the keys from the start: a single choice has no button,
  // and the arrows light a row that Enter then takes, as a click does.
  if (CGameListCtrl* ctrl = GetListCtrl(); ctrl && ctrl->m_hWnd) {
    ctrl->SetFocus();
    // FALSE tells the dialog manager that the focus has been set here; TRUE would let it move the
    // focus to the first control.
    return FALSE;
  }
  return TRUE;
}

BOOL CListDlgBase::InitControls() {
  CGameListCtrl* ctrl = GetListCtrl();
  if (!ctrl || !ctrl->m_hWnd) return FALSE;
  m_tab.DeleteAllItems();
  int at = 0;
  // Each tab carries the list's own tab number as its parameter, because positions shift by one
  // when there is a custom tab: position 3 then stands for tab 2. OnTabChanged reads the number
  // back.
  if (ctrl->HasCustomTab())
    m_tab.InsertItem(TCIF_TEXT | TCIF_PARAM, at++, ctrl->GetTabName(CGameListCtrl::kCustomTab), -1,
                     CGameListCtrl::kCustomTab);
  for (int t = 0; t < ctrl->GetTabCount(FALSE); ++t)
    m_tab.InsertItem(TCIF_TEXT | TCIF_PARAM, at++, ctrl->GetTabName(t), -1, t);
  m_tab.SetCurSel(0);

  m_caption.SetTextColor(kCaptionText, FALSE);
  m_caption.SetBkColor(RGB(0, 0, 0), FALSE);
  m_caption.SetBkMode(TRANSPARENT, FALSE);
  // The text goes in once the line has its place (OnInitDialog).
  m_caption.EnableWindow(m_captionShown);
  m_caption.ShowWindow(SW_HIDE);

  // The faces carry no words: the buttons write their own.
  m_ok.SetImage(3543, FALSE, TRUE);
  m_cancel.SetImage(3513, FALSE, TRUE);
  m_checkAll.SetImage(3378, FALSE, TRUE);
  m_uncheckAll.SetImage(3377, FALSE, TRUE);
  m_ok.EnableWindow(TRUE);
  m_cancel.EnableWindow(TRUE);
  m_checkAll.EnableWindow(m_buttonsShown);
  m_uncheckAll.EnableWindow(m_buttonsShown);
  for (CWnd* b : {static_cast<CWnd*>(&m_ok), static_cast<CWnd*>(&m_cancel), static_cast<CWnd*>(&m_checkAll),
                  static_cast<CWnd*>(&m_uncheckAll)})
    b->ShowWindow(m_buttonsShown ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CListDlgBase::LayoutControls() {
  CGameListCtrl* ctrl = GetListCtrl();
  if (!ctrl || !ctrl->m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  // The caption cuts its strip from the top and the buttons theirs from the bottom before tabs and
  // list share the rest, so this order matters. For a 600 x 400 client without a title bar, area
  // runs from (8, 8) to (592, 392); the caption moves its top to 36, the buttons stand at y 360
  // and its bottom rises to 352.
  CRect area(0, 0, client.Width(), client.Height());
  if (m_style & kDlgTitleBar) area.bottom -= kTitleHeight;
  area.DeflateRect(kInset, kInset);
  auto set = [&](int id, int x, int y, int cx, int cy) {
    for (ControlLayout& row : m_layout)
      if (row.id == id) row = ControlLayout{id, x, y, cx, cy};
  };
  if (m_captionShown) {
    set(kCaptionId, area.left, area.top, area.Width(), kCaptionH);
    area.top += kCaptionH + 8;
  }
  // The 152 is two 72-wide buttons and a gap of 8, and the 40 is the button height and the same
  // gap.
  if (m_buttonsShown) {
    const int y = area.bottom - kButtonH;
    set(IDCANCEL, area.right - kButtonW, y, kButtonW, kButtonH);
    set(IDOK, area.right - 152, y, kButtonW, kButtonH);
    set(kCheckAllId, area.left, y, kButtonW, kButtonH);
    set(kUncheckAllId, area.left + 80, y, kButtonW, kButtonH);
    area.bottom -= 40;
  }
  set(kTabId, area.left, area.top, area.Width(), area.Height());
  CRect display(area);
  // AdjustRect turns the tab control's outer rectangle into the part below the tabs. The list
  // takes its top and bottom from there but keeps the full width; the height is held at 0 or more
  // for a very small window.
  m_tab.AdjustRect(FALSE, &display);
  set(kListId, area.left, display.top, area.Width(), std::max(0, static_cast<int>(display.bottom - display.top)));
  CGameDlg::LayoutControls();
}

BOOL CListDlgBase::GetToolTipText(int controlId, CString& text) {
  if (controlId == kListId) {
    text.Empty();
    return FALSE;
  }
  if (CWnd* w = GetDlgItem(controlId)) w->GetWindowText(text);
  return TRUE;
}

// The colours go into a member because the caller gets a pointer, and a local array would be gone
// on return. Refilling it on every call picks up the theme colours of a derived class.
const COLORREF* CListDlgBase::GetBorderColors() {
  const COLORREF dark = GetThemeDark(), light = GetThemeLight();
  const COLORREF colors[8] = {dark, light, dark, 0, 0, dark, light, dark};
  std::copy(colors, colors + 8, m_borderColors);
  return m_borderColors;
}

void CListDlgBase::OnOK() {
  CGameListCtrl* ctrl = GetListCtrl();
  if (m_modalFlag && ctrl && ctrl->m_hWnd) {
    // A refused OK leaves the dialog open. With a maximum of 2 or more an empty choice is accepted
    // and closes it.
    ctrl->GetCheckedObjects(m_chosen);
    // A maximum of 0 is the list's single choice too (no boxes, the
    // highlight is the choice), so it is taken as a choice of one here and
    // on a click: a chooser given 0 has no buttons, and would otherwise have
    // no click that closes it and an OK that closes it with nothing chosen.
    if (m_maxSelection <= 1 && m_chosen.IsEmpty()) return;
  }
  CGameDlg::OnOK();
}

void CListDlgBase::OnCancel() {
  if (!m_cancelAllowed) return;
  // Cleared so that a cancelled chooser reads as an empty selection. The permission is tested
  // first, so a refused cancel changes nothing.
  if (m_modalFlag) m_chosen.RemoveAll();
  CGameDlg::OnCancel();
}

BOOL CListDlgBase::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && (id == kCheckAllId || id == kUncheckAllId)) {
    if (CGameListCtrl* ctrl = GetListCtrl(); ctrl && ctrl->m_hWnd) {
      if (id == kCheckAllId)
        ctrl->CheckAll();
      else
        ctrl->UncheckAll();
    }
    return TRUE;
  }
  return CTavoDlg::OnCmdMsg(id, code);
}

void CListDlgBase::OnListClick() {
  // The click is sent on as an OK command instead of a direct call, so it takes the same way as
  // the button. A click that leaves no row selected closes nothing.
  CGameListCtrl* ctrl = GetListCtrl();
  if (m_maxSelection <= 1 && ctrl && ctrl->GetSelectedCount() > 0)  // 0 as 1: see OnOK
    SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
}

void CListDlgBase::OnTabChanged() {
  const int at = m_tab.GetCurSel();
  TCITEM item;
  item.mask = TCIF_PARAM;
  if (at < 0 || !m_tab.GetItem(at, &item)) return;
  if (CGameListCtrl* ctrl = GetListCtrl()) ctrl->SelectTab(static_cast<int>(item.lParam));
}

BOOL CListDlgBase::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && hdr->idFrom == static_cast<UINT_PTR>(kListId) && hdr->code == NM_CLICK) {
    OnListClick();
    return TRUE;
  }
  if (hdr && hdr->idFrom == static_cast<UINT_PTR>(kTabId)) {
    if (hdr->code == TCN_SELCHANGE) {
      OnTabChanged();
      return TRUE;
    }
    if (hdr->code == TCN_KEYDOWN) {
      const WORD key = reinterpret_cast<NMTCKEYDOWN*>(hdr)->wVKey;
      if (key == VK_LEFT || key == VK_RIGHT) {
        // One tab along, stopping at the ends.
        const int from = m_tab.GetCurSel();
        // With three tabs, Right on position 2 gives 3, cut back to 2, so nothing happens. The
        // inner max keeps the upper bound at 0 when there are no tabs.
        const int to = std::clamp(from + (key == VK_RIGHT ? 1 : -1), 0, std::max(0, m_tab.GetItemCount() - 1));
        if (to != from) {
          // Setting the selection by code sends no TCN_SELCHANGE, so the list has to be switched
          // by the explicit OnTabChanged call.
          m_tab.SetCurSel(to);
          m_tab.SetCurFocus(to);
          OnTabChanged();
        }
      }
      return TRUE;
    }
  }
  return CTavoDlg::OnNotify(wParam, lParam, result);
}

void CListDlgBase::OnGetMinMaxInfo(MINMAXINFO* mmi) {
  // The default handling runs first, and then just the minimum is replaced. OnInitDialog raises a
  // saved size to the same minimum.
  Default();
  const SIZE least = GetMinimumSize();
  mmi->ptMinTrackSize = POINT{least.cx, least.cy};
}

void CListDlgBase::OnDestroy() {
  // A maximised or minimised window is skipped, as its rectangle is not the size the player set.
  // Centre and size are what OnInitDialog reads: a window at (0, 468) of 400 x 300 saves (200,
  // 618) and opens at the same place again.
  if (m_modalFlag && !IsZoomed() && !IsIconic()) {
    CRect r;
    GetWindowRect(&r);
    SavePosition(r.CenterPoint().x, r.CenterPoint().y);
    SaveSize(r.Width(), r.Height());
  }
  CTavoDlg::OnDestroy();
}
