#include "platform/mfc/Dialog.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace {
std::map<UINT, const DialogTemplate*>& Templates() {
  static std::map<UINT, const DialogTemplate*> table;
  return table;
}
}  // namespace

void RegisterDialogTemplates(const DialogTemplate* table, int count) {
  for (int i = 0; table && i < count; ++i) Templates()[table[i].id] = &table[i];
}

const DialogTemplate* FindDialogTemplate(UINT id) {
  auto it = Templates().find(id);
  return it == Templates().end() ? nullptr : it->second;
}

void ClearDialogTemplates() { Templates().clear(); }

namespace {
DialogWatcher g_watcher = nullptr;
}  // namespace

void SetDialogWatcher(DialogWatcher watcher) { g_watcher = watcher; }

void CDialog::TellWatcher(DialogMoment moment) {
  if (g_watcher && m_hWnd) g_watcher(*this, moment);
}

// The font of a template: one per face and size, kept for the program's life
// (dialogs come and go, their few fonts stay).
static HFONT DialogFont(const char* face, int pixelHeight) {
  static std::map<std::pair<std::string, int>, HFONT> fonts;
  if (pixelHeight <= 0) return nullptr;
  HFONT& f = fonts[{face ? face : "", pixelHeight}];
  if (!f)
    f = ::CreateFont(-pixelHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, CHINESEBIG5_CHARSET, OUT_DEFAULT_PRECIS,
                     CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
  return f;
}

BOOL CDialog::CreateFromTemplate(HWND owner) {
  const DialogTemplate* t = FindDialogTemplate(m_nIDHelp);
  if (!t || m_hWnd) return FALSE;
  DWORD style = t->style & ~WS_VISIBLE;
  if (!(style & WS_CHILD)) style |= WS_POPUP;
  int x = t->x, y = t->y;
  if (t->style & DS_CENTER) {
    RECT around{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
    if (owner && !::IsIconic(owner)) ::GetWindowRect(owner, &around);
    x = std::max(0, std::min((around.left + around.right - t->cx) / 2, ::GetSystemMetrics(SM_CXSCREEN) - t->cx));
    y = std::max(0, std::min((around.top + around.bottom - t->cy) / 2, ::GetSystemMetrics(SM_CYSCREEN) - t->cy));
  }
  HWND parent = (style & WS_CHILD) && m_pParentWnd ? m_pParentWnd->m_hWnd : owner;
  // A modal frame is the dialog frame's width on every side.
  const DWORD exStyle = (style & DS_MODALFRAME) && !(style & WS_CHILD) ? WS_EX_DLGMODALFRAME : 0;
  if (!CreateEx(exStyle, "#32770", t->caption, style, x, y, t->cx, t->cy, parent, nullptr, nullptr)) return FALSE;
  HFONT font = DialogFont(t->fontFace, t->fontSize);
  if (font) SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HWND first = nullptr;
  for (int i = 0; i < t->controlCount; ++i) {
    const DialogControlTemplate& c = t->controls[i];
    HWND h = ::CreateWindowEx(c.exStyle | WS_EX_NOPARENTNOTIFY, c.className, c.text, c.style | WS_CHILD, c.x, c.y, c.cx, c.cy, m_hWnd,
                              reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(static_cast<WORD>(c.id))), nullptr,
                              nullptr);
    if (!h) {
      // A control whose class is unknown fails the whole dialog, as a broken template should.
      DestroyWindow();
      return FALSE;
    }
    if (font) ::SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (!first && (c.style & WS_TABSTOP)) first = h;
  }
  SendMessage(WM_INITDIALOG, reinterpret_cast<WPARAM>(first), 0);
  return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal() {
  if (!FindDialogTemplate(m_nIDHelp) || m_hWnd) return -1;
  HWND owner = m_pParentWnd && m_pParentWnd->m_hWnd ? ::GetAncestorTopLevel(m_pParentWnd->m_hWnd) : nullptr;
  // Without a parent the dialog belongs to whatever the main window shows
  // on top (an open dialog or box), so that one takes no input meanwhile.
  if (!owner && AfxGetMainWnd()) owner = ::GetLastActivePopup(AfxGetMainWnd()->m_hWnd);
  bool ownerDisabled = false;
  if (owner && ::IsWindowEnabled(owner)) {
    ::EnableWindow(owner, FALSE);
    ownerDisabled = true;
  }
  m_bModal = TRUE;
  m_bContinueModal = TRUE;
  m_nModalResult = -1;
  if (CreateFromTemplate(owner)) {
    if (m_bContinueModal) {
      ShowWindow(SW_SHOWNORMAL);
      RunModalLoop();
    }
  }
  m_bModal = FALSE;
  // The owner comes back before the dialog goes, so that it is the one activated.
  if (ownerDisabled && ::IsWindow(owner)) ::EnableWindow(owner, TRUE);
  if (m_hWnd) {
    ShowWindow(SW_HIDE);
    DestroyWindow();
  }
  if (owner && ::IsWindow(owner) && !::GetActiveWindow()) ::SetActiveWindow(owner);
  return m_nModalResult;
}

int CDialog::RunModalLoop() {
  while (m_bContinueModal && m_hWnd) {
    MSG msg;
    if (!::GetMessage(&msg, nullptr, 0, 0)) {
      ::PostQuitMessage(static_cast<int>(msg.wParam));  // the application loop must see it too
      break;
    }
    CWinApp* app = AfxGetApp();
    BOOL taken = app ? app->PreTranslateMessage(&msg) : CWnd::WalkPreTranslateTree(nullptr, &msg);
    if (!taken) {
      ::TranslateMessage(&msg);
      ::DispatchMessage(&msg);
    }
  }
  return m_nModalResult;
}

void CDialog::EndModalLoop(int result) {
  m_nModalResult = result;
  m_bContinueModal = FALSE;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  m_nIDHelp = templateId;
  m_pParentWnd = parent;
  HWND owner = parent && parent->m_hWnd ? ::GetAncestorTopLevel(parent->m_hWnd) : nullptr;
  if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
  m_bModal = FALSE;
  if (!CreateFromTemplate(owner)) return FALSE;
  const DialogTemplate* t = FindDialogTemplate(templateId);
  if (t && (t->style & WS_VISIBLE)) ShowWindow(SW_SHOW);
  return TRUE;
}

void CDialog::EndDialog(int result) {
  m_nModalResult = result;
  if (m_bModal)
    m_bContinueModal = FALSE;
  else if (m_hWnd)
    ShowWindow(SW_HIDE);
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL save) {
  CDataExchange dx(this, save);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::NextDlgCtrl() const {
  MSG tab{};
  tab.hwnd = ::GetFocus() ? ::GetFocus() : m_hWnd;
  tab.message = WM_KEYDOWN;
  tab.wParam = VK_TAB;
  ::IsDialogMessage(m_hWnd, &tab);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (!m_hWnd || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd))) return FALSE;
  return ::IsDialogMessage(m_hWnd, msg);
}

BOOL CDialog::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && id == IDOK) {
    OnOK();
    return TRUE;
  }
  if (code == BN_CLICKED && id == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return CWnd::OnCmdMsg(id, code);
}

LRESULT CDialog::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_INITDIALOG) {
    MSG saved = AfxLastSentMessage();
    AfxLastSentMessage() = MSG{m_hWnd, msg, wParam, lParam, 0, {}};
    LRESULT r = OnInitDialog();
    AfxLastSentMessage() = saved;
    m_initDone = true;
    // A dialog that showed itself during its init stands shown now.
    if (m_hWnd && (GetStyle() & WS_VISIBLE)) TellWatcher(DialogMoment::Opened);
    return r;
  }
  if (msg == WM_SHOWWINDOW && m_initDone) {
    // Sent before the dialog's own visible bit changes: its controls stand
    // as they will be seen (or as they were seen, when it hides).
    if (wParam || (GetStyle() & WS_VISIBLE)) TellWatcher(wParam ? DialogMoment::Opened : DialogMoment::Closing);
  }
  // A page switched, a control shown, hidden or moved, a text set: each
  // repaints what lay under it, the dialog too, so its paint sees the
  // layout the player is about to see.
  if (msg == WM_PAINT && m_initDone && (GetStyle() & WS_VISIBLE)) TellWatcher(DialogMoment::Painting);
  return CWnd::WindowProc(msg, wParam, lParam);
}
