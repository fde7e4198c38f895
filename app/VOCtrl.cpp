/*
 * Turns windows of the registered class into visual-object controls inside dialogs. The class
 * procedure gives a window its object and swaps itself for AfxWndProc; at WM_NCCREATE that object
 * takes its flags from the style and its view key from the control identifier. Dialog code may
 * then replace this object with a CImageVOCtrl, which inherits the flags and links the window to a
 * document. From there mouse messages go up to the parent as WM_COMMAND, and the flags decide
 * whether the parent is asked for the background and the object list before the document is.
 */
#include "app/VOCtrl.h"

#include "app/GameDoc.h"

IMPLEMENT_DYNCREATE(CVOCtrl, CVOWindow)
IMPLEMENT_DYNCREATE(CImageVOCtrl, CVOCtrl)

namespace {

LRESULT VOCtrlClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The object a template control gets by itself. It keeps the class
// procedure as the one it took over and deletes itself with its window.
class CAutoVOCtrl : public CVOCtrl {
 public:
  // The class procedure made this object with new and kept no pointer to it, so the object has to
  // end itself when its window is gone.
  void PostNcDestroy() override { delete this; }
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
    if (msg == WM_NCCREATE) {
      // The low word of the style is ours: the control flags.
      const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(m_hWnd, GWL_STYLE));
      // A style of 0x50010005 gives flags 0x5 (report the mouse, ask for the background) and
      // leaves 0x50010000 as the window's style.
      m_ctrlFlags = style & 0xFFFF;
      ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~0xFFFFu));
      if (auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam))
        cs->style = static_cast<LONG>(static_cast<DWORD>(cs->style) & ~0xFFFFu);
      m_viewKey = ::GetDlgCtrlID(m_hWnd);
    }
    return CVOCtrl::WindowProc(msg, wParam, lParam);
  }
};

LRESULT VOCtrlClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only a window without an object comes here for more than default work.
  if (CWnd::FromHandlePermanent(hwnd)) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  auto* object = new CAutoVOCtrl;
  // Attach comes before the message is passed on: AfxWndProc finds the object by its handle. When
  // the object hands default work back to this procedure, the check above finds the object too and
  // goes to DefWindowProc instead of making a second one.
  object->Attach(hwnd);
  object->SetSuperWndProc(&VOCtrlClassProc);
  ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  return AfxWndProc(hwnd, msg, wParam, lParam);
}

}  // namespace

BOOL RegisterVOCtrlClass() {
  WNDCLASS existing;
  // A repeated call succeeds as long as the existing class is ours; a foreign class of the same
  // name gives FALSE.
  if (::GetClassInfo(nullptr, kVOCtrlClassName, &existing)) return existing.lpfnWndProc == &VOCtrlClassProc;
  WNDCLASS wc;
  // Without CS_DBLCLKS the system sends no double-click messages, and kLButtonDblClk would never
  // be reported.
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &VOCtrlClassProc;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = kVOCtrlClassName;
  return ::RegisterClass(&wc);
}

// ------------------------------------------------------------------- CVOCtrl

CDIB* CVOCtrl::GetBackground() {
  if ((m_ctrlFlags & kAskBackground) && m_hWnd) {
    if (CWnd* parent = GetParent()) {
      CDIB* image = nullptr;
      // The parent must both return non-zero and fill in the pointer; otherwise the document's
      // background is used. SendMessage returns only after the parent has answered, so the address
      // of a local is enough.
      if (parent->SendMessage(WM_VOCTRL_BACKGROUND, static_cast<WPARAM>(GetDlgCtrlID()),
                              reinterpret_cast<LPARAM>(&image)) &&
          image)
        return image;
    }
  }
  return CVOWindow::GetBackground();
}

CVisualObjectList* CVOCtrl::GetVOList() {
  if ((m_ctrlFlags & kAskList) && m_hWnd) {
    if (CWnd* parent = GetParent()) {
      CVisualObjectList* list = nullptr;
      if (parent->SendMessage(WM_VOCTRL_LIST, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&list)) &&
          list)
        return list;
    }
  }
  return CVOWindow::GetVOList();
}

// Replaces the base class's own add and remove work: the command goes to the parent, whose answer
// is the result. Without a parent it is 0.
int CVOCtrl::DispatchVOCommand(int type, int a, int b, int c) {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return 0;
  int values[4] = {type, a, b, c};
  return static_cast<int>(
      parent->SendMessage(WM_VOCTRL_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(values)));
}

int CVOCtrl::ResetVOs() { return DispatchVOCommand(0, 0, 0, 0); }

void CVOCtrl::EnableMouseReport(bool on) {
  if (on)
    m_ctrlFlags |= kReportMouse;
  else
    m_ctrlFlags &= ~kReportMouse;
}

void CVOCtrl::EnableObjectReport(bool on, int maxDepth) {
  if (on) {
    // This flag only changes what a report carries; ReportMouse still sends nothing unless
    // kReportMouse is set as well.
    m_ctrlFlags |= kReportObject;
    m_hitDepth = maxDepth;
  } else {
    m_ctrlFlags &= ~kReportObject;
  }
}

void CVOCtrl::ReportMouse(int code, CPoint pt) {
  if (!(m_ctrlFlags & kReportMouse) || !m_hWnd) return;
  CWnd* parent = GetParent();
  if (!parent) return;
  // From client to image coordinates: with the view scrolled to x = 100, a click at client x = 20
  // is reported as 120.
  pt.Offset(m_viewRect.left, m_viewRect.top);
  LPARAM value;
  if (m_ctrlFlags & kReportObject) {
    // The document's list itself, even for a control that asks its dialog.
    CGameDoc* doc = GetGameDocument();
    CVisualObjectList* list = doc ? doc->GetVOList(m_viewKey) : nullptr;
    const int* depth = m_hitDepth == kNoDepthLimit ? nullptr : &m_hitDepth;
    value = reinterpret_cast<LPARAM>(list ? list->HitTest(pt.x, pt.y, depth) : nullptr);
  } else {
    value = static_cast<LPARAM>((static_cast<DWORD>(pt.y & 0xFFFF) << 16) | static_cast<DWORD>(pt.x & 0xFFFF));
  }
  // Code 1 from control 1001 gives 0x000103E9, the usual layout of a control notification.
  const WPARAM wParam = (static_cast<WPARAM>(code) << 16) | (static_cast<WPARAM>(GetDlgCtrlID()) & 0xFFFF);
  parent->SendMessage(WM_COMMAND, wParam, value);
}

LRESULT CVOCtrl::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  int code = 0;
  switch (msg) {
    case WM_LBUTTONDOWN:
      code = kLButtonDown;
      break;
    case WM_LBUTTONUP:
      code = kLButtonUp;
      break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:  // no notice of its own: the pair's second right press is a press
      code = kRButtonDown;
      break;
    case WM_LBUTTONDBLCLK:
      code = kLButtonDblClk;
      break;
    case WM_MOUSEMOVE:
      code = kMouseMove;
      break;
    default:
      break;
  }
  if (code) ReportMouse(code, CPoint(lParam));
  return CVOWindow::WindowProc(msg, wParam, lParam);
}

// -------------------------------------------------------------- CImageVOCtrl

bool CImageVOCtrl::AttachToDialogItem(CGameDoc* doc, CDIB* image, int item, CWnd* dialog, int fitFlags) {
  if (m_hWnd || !dialog) return false;
  HWND h = ::GetDlgItem(dialog->m_hWnd, item);
  if (!h) return false;
  // The automatic object must let go of the window before it is deleted, because the CVOWindow
  // destructor destroys a window it still holds.
  if (auto* automatic = dynamic_cast<CAutoVOCtrl*>(CWnd::FromHandlePermanent(h))) {
    m_ctrlFlags = automatic->GetControlFlags();
    automatic->UnsubclassWindow();  // gives the window back the class procedure
    delete automatic;
  }
  if (!SubclassWindow(h)) return false;
  // Default work goes to the system, never back into the class procedure.
  m_pfnSuper = nullptr;
  m_viewKey = item;
  if (doc) {
    doc->RegisterWindow(this, item);
    doc->SetBackground(image, item);  // the document owns it now
  } else if (image) {
    image->Release();  // no document to keep it
  }
  // Comes last because the size is taken from the background that was set just above.
  if (fitFlags) FitWindowToImage(fitFlags);
  return true;
}

bool CImageVOCtrl::AttachLazyImageToDialogItem(CGameDoc* doc, const CGamePalette* palette, int width, int height,
                                               int key, DIBLoader loader, int item, CWnd* dialog, int fitFlags) {
  auto* image = new CDIB;
  // This reference is the one AttachToDialogItem passes on. When either step fails it is still
  // ours, so it is released here.
  image->AddRef();
  if (!image->CreateLazyWithPalette(palette, width, height, key, loader) ||
      !AttachToDialogItem(doc, image, item, dialog, fitFlags)) {
    image->Release();
    return false;
  }
  return true;
}
