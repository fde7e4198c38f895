/*
 * Ties window handles to C++ window objects and turns window messages into virtual handler calls.
 * One map holds the objects attached to a window, another the temporary wrappers that FromHandle
 * makes on demand. During CreateEx a hook attaches the object to its new window; AfxWndProc then
 * passes messages to WindowProc, which records each one, tries OnWndMsg and falls back to
 * DefWindowProc. The base handlers pass the recorded message on through Default. OnNcDestroy
 * unties the object and calls PostNcDestroy last, where an object may delete itself.
 */
#include "platform/mfc/Wnd.h"

#include <memory>
#include <unordered_map>

#include "platform/controls/Controls.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/FrameWnd.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

namespace {

// Maps a handle to the object attached to it. The map does not own the objects; Attach adds an
// entry, and Detach or the destroyed hook removes it.
std::unordered_map<HWND, CWnd*>& Permanent() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}
// A wrapper made for a bare handle never owns its window. At exit the
// wrappers let go of their handles before they are deleted, so none
// destroys a window (whose messages would reach this very map) while the
// map is being torn down.
struct TemporaryWindows {
  std::unordered_map<HWND, std::unique_ptr<CWnd>> map;
  ~TemporaryWindows() {
    for (auto& entry : map) entry.second->m_hWnd = nullptr;
  }
};
// The map sits inside TemporaryWindows so that the destructor above runs before the wrappers are
// deleted.
std::unordered_map<HWND, std::unique_ptr<CWnd>>& Temporary() {
  static TemporaryWindows windows;
  return windows.map;
}
std::unordered_map<HMENU, std::unique_ptr<CMenu>>& Menus() {
  static std::unordered_map<HMENU, std::unique_ptr<CMenu>> map;
  return map;
}

// The object waiting for its window while CreateEx runs. There is one slot, filled by
// AfxHookWindowCreate and emptied by the first window that takes it.
CWnd* g_creating = nullptr;

void OnWindowDestroyed(HWND hwnd) {
  auto& temp = Temporary();
  auto it = temp.find(hwnd);
  if (it != temp.end()) {
    // The handle is cleared before the wrapper is deleted, because ~CWnd would otherwise try to
    // destroy the window again.
    it->second->m_hWnd = nullptr;
    temp.erase(it);
  }
  auto p = Permanent().find(hwnd);
  if (p != Permanent().end() && p->second->m_hWnd == hwnd) {
    // A window torn down without its WM_NCDESTROY reaching the object.
    p->second->m_hWnd = nullptr;
    Permanent().erase(p);
  }
}

void OnWindowCreated(HWND hwnd) {
  CWnd* wnd = g_creating;
  // Windows created with no object waiting, such as bare controls, are left alone and get a
  // wrapper only if FromHandle is asked for one.
  if (!wnd || wnd->m_hWnd) return;
  // The slot is emptied before anything else happens, so a child window created from a handler of
  // this one is not taken for the same object.
  g_creating = nullptr;
  wnd->Attach(hwnd);
  auto proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtr(hwnd, GWLP_WNDPROC));
  // A window of a foreign class, such as a standard control, has its own procedure. That is kept
  // as the super procedure for DefWindowProc, and AfxWndProc takes its place so the object sees
  // the messages first.
  if (proc != AfxWndProc) {
    wnd->SetSuperWndProc(proc);
    ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  }
}

struct HookInstaller {
  HookInstaller() {
    tavo::win::SetWindowDestroyedHook(OnWindowDestroyed);
    tavo::win::SetWindowCreateHook(OnWindowCreated);
  }
};

// The static local installs the hooks once, however often this is called. Every path that adds a
// map entry comes through here first, since without the destroyed hook entries for dead windows
// would stay behind.
void InstallHooks() { static HookInstaller installer; }

}  // namespace

void AfxHookWindowCreate(CWnd* wnd) {
  InstallHooks();
  g_creating = wnd;
}

LRESULT AfxWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // Only attached objects receive messages. Before Attach and after Detach the window gets the
  // default treatment.
  CWnd* wnd = CWnd::FromHandlePermanent(hwnd);
  if (!wnd) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  return wnd->WindowProc(msg, wParam, lParam);
}

LPCSTR AfxFrameOrViewClass() {
  static const char* name = "AfxFrameOrView42";
  WNDCLASS wc;
  // The class is registered on first need, and later calls find it and only return the name.
  if (!::GetClassInfo(nullptr, name, &wc)) {
    wc = WNDCLASS{};
    wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = AfxWndProc;
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = name;
    ::RegisterClass(&wc);
  }
  return name;
}

// Returns one wrapper per menu handle, made on the first request. The map owns it, so callers must
// not delete it.
CMenu* CMenu::FromHandle(HMENU menu) {
  if (!menu) return nullptr;
  auto& m = Menus()[menu];
  if (!m) {
    m = std::make_unique<CMenu>();
    m->m_hMenu = menu;
  }
  return m.get();
}

BOOL CMenu::DestroyMenu() {
  HMENU h = m_hMenu;
  m_hMenu = nullptr;
  return ::DestroyMenu(h);
}

CWnd::~CWnd() {
  // A window still standing goes with its object. By now the derived parts are gone, so messages
  // sent during this call reach the handlers of CWnd and not their overrides.
  if (m_hWnd && ::IsWindow(m_hWnd)) {
    ::DestroyWindow(m_hWnd);
  }
  // Normally OnNcDestroy has already cleared the handle. This covers a handle whose window was
  // gone before, so the map keeps no pointer to a dead object.
  if (m_hWnd) Detach();
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  auto it = Permanent().find(hwnd);
  return it == Permanent().end() ? nullptr : it->second;
}

// Finds the attached object or else makes a temporary wrapper; a null or dead handle gives
// nullptr. The wrapper lasts until its window is destroyed or another object attaches to it, so
// the pointer is for immediate use and not for keeping.
CWnd* CWnd::FromHandle(HWND hwnd) {
  if (!hwnd || !::IsWindow(hwnd)) return nullptr;
  if (CWnd* w = FromHandlePermanent(hwnd)) return w;
  InstallHooks();
  auto& t = Temporary()[hwnd];
  if (!t) {
    t = std::make_unique<CWnd>();
    t->m_hWnd = hwnd;
  }
  return t.get();
}

BOOL CWnd::Attach(HWND hwnd) {
  // An object has at most one window and a window at most one attached object. Breaking either
  // rule, or passing a null handle, fails without changing anything.
  if (!hwnd || m_hWnd || FromHandlePermanent(hwnd)) return FALSE;
  InstallHooks();
  auto t = Temporary().find(hwnd);
  if (t != Temporary().end()) {
    // The temporary wrapper gives way to the real object. Its handle is cleared first so that
    // deleting it leaves the window standing.
    t->second->m_hWnd = nullptr;
    Temporary().erase(t);
  }
  m_hWnd = hwnd;
  Permanent()[hwnd] = this;
  return TRUE;
}

HWND CWnd::Detach() {
  HWND h = m_hWnd;
  if (h) {
    auto it = Permanent().find(h);
    // The entry is removed only if it belongs to this object, so another object's tie to the same
    // handle survives.
    if (it != Permanent().end() && it->second == this) Permanent().erase(it);
  }
  m_hWnd = nullptr;
  return h;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  // Attaching comes first, so AfxWndProc already finds the object when the procedure is switched.
  if (!Attach(hwnd)) return FALSE;
  auto old = reinterpret_cast<WNDPROC>(::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
  // AfxWndProc is not stored as its own super procedure, because DefWindowProc would then call
  // back into WindowProc without end.
  if (old != AfxWndProc) m_pfnSuper = old;
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  HWND h = parent ? ::GetDlgItem(parent->m_hWnd, static_cast<int>(id)) : nullptr;
  return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
  if (!m_hWnd) return nullptr;
  // The old procedure is put back before the object lets go. The window itself lives on, and its
  // handle is returned to the caller.
  if (m_pfnSuper) ::SetWindowLongPtr(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
  m_pfnSuper = nullptr;
  return Detach();
}

// Overrides may change the creation record, for example its class or style, or return FALSE to
// stop the creation.
BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
  (void)cs;
  return TRUE;
}

BOOL CWnd::Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                  void* context) {
  return CreateEx(0, className, windowName, style | WS_CHILD, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                    UINT id, LPVOID param) {
  // One parameter carries either a child's id or a menu handle, so the id travels in the HMENU.
  HMENU idOrMenu = reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id));
  if (rect.left == CW_USEDEFAULT)  // rectDefault: let the window system choose
    return CreateEx(exStyle, className, windowName, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                    parent ? parent->m_hWnd : nullptr, idOrMenu, param);
  // Edges become a position and a size: left 10, top 20, right 110, bottom 70 gives a window of
  // 100 by 50 at (10, 20).
  return CreateEx(exStyle, className, windowName, style, rect.left, rect.top, rect.right - rect.left,
                  rect.bottom - rect.top, parent ? parent->m_hWnd : nullptr, idOrMenu, param);
}

BOOL CWnd::CreateEx(DWORD exStyle, LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int cx, int cy,
                    HWND parent, HMENU idOrMenu, LPVOID param) {
  // An object that already has a window cannot create a second one.
  if (m_hWnd) return FALSE;
  CREATESTRUCT cs;
  cs.dwExStyle = exStyle;
  cs.lpszClass = className;
  cs.lpszName = windowName;
  cs.style = static_cast<LONG>(style);
  cs.x = x;
  cs.y = y;
  cs.cx = cx;
  cs.cy = cy;
  cs.hwndParent = parent;
  cs.hMenu = idOrMenu;
  cs.lpCreateParams = param;
  if (!PreCreateWindow(cs)) {
    // No window exists, so no WM_NCDESTROY will come. PostNcDestroy is called directly so that an
    // object that deletes itself there is still freed, and the caller must allow for that after
    // FALSE.
    PostNcDestroy();
    return FALSE;
  }
  // The default class is filled in after PreCreateWindow, so an override can still choose one.
  if (!cs.lpszClass) cs.lpszClass = AfxFrameOrViewClass();
  AfxHookWindowCreate(this);
  HWND h = ::CreateWindowEx(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y, cs.cx,
                            cs.cy, cs.hwndParent, cs.hMenu, nullptr, cs.lpCreateParams);
  // If no window took the object, the slot must be cleared, or the next unrelated window would be
  // attached to it.
  if (g_creating == this) g_creating = nullptr;
  if (!h) {
    // The window died during creation; its WM_NCDESTROY (if any) has run.
    return FALSE;
  }
  return TRUE;
}

// WM_NCDESTROY runs inside this call. An object that deletes itself in PostNcDestroy is gone when
// it returns.
BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  return ::DestroyWindow(m_hWnd);
}

LRESULT CWnd::DefWindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A subclassed or foreign window continues with its former procedure, which keeps a standard
  // control working as one.
  if (m_pfnSuper) return ::CallWindowProc(m_pfnSuper, m_hWnd, msg, wParam, lParam);
  return ::DefWindowProc(m_hWnd, msg, wParam, lParam);
}

MSG& AfxLastSentMessage() {
  static MSG last;
  return last;
}

const MSG* CWnd::GetCurrentMessage() { return &AfxLastSentMessage(); }

// Repeats the message as WindowProc recorded it. Arguments a handler has changed for itself are
// not seen here.
LRESULT CWnd::Default() {
  const MSG& m = AfxLastSentMessage();
  return DefWindowProc(m.message, m.wParam, m.lParam);
}

LRESULT CWnd::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The message being handled lives outside the object: a handler may
  // delete the object (PostNcDestroy) before we return.
  MSG saved = AfxLastSentMessage();
  // Default and GetCurrentMessage read this record, so it must be set before any handler runs.
  // Time and position are left empty.
  AfxLastSentMessage() = MSG{m_hWnd, msg, wParam, lParam, 0, {}};
  LRESULT result = 0;
  if (!OnWndMsg(msg, wParam, lParam, &result)) result = DefWindowProc(msg, wParam, lParam);
  // A handler may send further messages, which pass through here as well. Restoring the record
  // lets the outer handler still call Default for its own message.
  AfxLastSentMessage() = saved;
  return result;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

BOOL CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
  // The target window is asked first, then each parent up to and including stop. The first object
  // that returns TRUE consumes the message, and PumpMessage then neither translates nor dispatches
  // it.
  for (HWND h = msg->hwnd; h; h = ::GetParent(h)) {
    if (CWnd* w = FromHandlePermanent(h))
      if (w->PreTranslateMessage(msg)) return TRUE;
    if (h == stop) break;
  }
  return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
  // The low word is the id and the high word a signed code: wParam 0xFFFF0064 gives id 100 and
  // code -1.
  return OnCmdMsg(LOWORD(wParam), static_cast<int>(static_cast<SHORT>(HIWORD(wParam))));
}

BOOL CWnd::OnNotify(WPARAM, LPARAM, LRESULT*) { return FALSE; }

// Offers a message sent to the parent back to the control it came from. Only attached objects are
// asked, since a temporary wrapper has no overridden handlers.
BOOL CWnd::ReflectToChild(HWND child, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  CWnd* wnd = child ? FromHandlePermanent(child) : nullptr;
  return wnd && wnd->OnChildNotify(msg, wParam, lParam, result);
}

// Runs on the control's side of a reflected message. FALSE hands the message back to the parent's
// own handlers, which is also the answer here for scroll, draw and measure messages unless a
// derived control overrides this.
BOOL CWnd::OnChildNotify(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  switch (msg) {
    case WM_COMMAND:
      return OnCommandReflect(HIWORD(wParam));
    case WM_NOTIFY:
      return OnNotifyReflect(reinterpret_cast<NMHDR*>(lParam), result);
    default: {
      if (!IsCtlColorMessage(msg)) return FALSE;
      // The message number becomes a control kind counted from the message box: in the Windows
      // numbering WM_CTLCOLORSTATIC (0x0138) less WM_CTLCOLORMSGBOX (0x0132) gives 6. A null brush
      // means the control has no wish of its own.
      HBRUSH brush = CtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)), msg - WM_CTLCOLORMSGBOX);
      if (!brush) return FALSE;
      *result = reinterpret_cast<LRESULT>(brush);
      return TRUE;
    }
  }
}

HBRUSH CWnd::CtlColor(CDC*, UINT) { return nullptr; }
BOOL CWnd::OnCommandReflect(UINT) { return FALSE; }
BOOL CWnd::OnNotifyReflect(NMHDR*, LRESULT*) { return FALSE; }

// Works in two stages: messages that come from a control are first offered to that control, and
// what is left goes to this window's handlers. FALSE makes WindowProc call DefWindowProc.
BOOL CWnd::OnWndMsg(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  CPoint pt(lParam);
  UINT flags = static_cast<UINT>(wParam);
  bool fromControl = msg == WM_COMMAND || msg == WM_HSCROLL || msg == WM_VSCROLL || IsCtlColorMessage(msg);
  // For these messages lParam holds the control's handle. It is zero for menu commands and for a
  // window's own scroll bars, which therefore skip reflection.
  if (fromControl && lParam && ReflectToChild(reinterpret_cast<HWND>(lParam), msg, wParam, lParam, result)) {
    if (msg == WM_COMMAND) *result = 1;  // handled by the control itself: answered as handled
    return TRUE;
  }
  switch (msg) {
    case WM_NOTIFY:
      if (lParam && ReflectToChild(reinterpret_cast<NMHDR*>(lParam)->hwndFrom, msg, wParam, lParam, result))
        return TRUE;
      break;
    case WM_DRAWITEM:
      if (lParam && ReflectToChild(reinterpret_cast<DRAWITEMSTRUCT*>(lParam)->hwndItem, msg, wParam, lParam, result)) {
        *result = TRUE;
        return TRUE;
      }
      break;
    case WM_MEASUREITEM:
      // The record names the control by id only.
      if (lParam &&
          ReflectToChild(::GetDlgItem(m_hWnd, static_cast<int>(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->CtlID)),
                         msg, wParam, lParam, result)) {
        *result = TRUE;
        return TRUE;
      }
      break;
    default:
      break;
  }
  // TRUE is returned even when a base handler did nothing special, because that handler has
  // already called Default. A second default call would process the message twice. Handlers
  // without a return value leave the result at 0.
  switch (msg) {
    case WM_CREATE: *result = OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam)); return TRUE;
    case WM_DESTROY: OnDestroy(); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return TRUE;
    case WM_PAINT: OnPaint(); return TRUE;
    case WM_ERASEBKGND:
      *result = OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
      return TRUE;
    // Width is the low word and height the high word: lParam 0x00F00140 means 320 by 240.
    case WM_SIZE: OnSize(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return TRUE;
    // Positions are signed, unlike sizes: a low word of 0xFFF6 is -10 and not 65526, as for a
    // window partly left of the screen.
    case WM_MOVE: OnMove(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return TRUE;
    case WM_SHOWWINDOW: OnShowWindow(static_cast<BOOL>(wParam), static_cast<UINT>(lParam)); return TRUE;
    case WM_LBUTTONDOWN: OnLButtonDown(flags, pt); return TRUE;
    case WM_LBUTTONUP: OnLButtonUp(flags, pt); return TRUE;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(flags, pt); return TRUE;
    case WM_RBUTTONDOWN: OnRButtonDown(flags, pt); return TRUE;
    case WM_RBUTTONUP: OnRButtonUp(flags, pt); return TRUE;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(flags, pt); return TRUE;
    case WM_MBUTTONDOWN: OnMButtonDown(flags, pt); return TRUE;
    case WM_MBUTTONUP: OnMButtonUp(flags, pt); return TRUE;
    case WM_MOUSEMOVE: OnMouseMove(flags, pt); return TRUE;
    case WM_MOUSELEAVE: OnMouseLeave(); return TRUE;
    // The wheel distance is signed: 0xFF88 in the high word is -120, one notch backwards. The low
    // word holds the keys and buttons held down.
    case WM_MOUSEWHEEL:
      *result = OnMouseWheel(LOWORD(wParam), static_cast<short>(HIWORD(wParam)), pt);
      return TRUE;
    // For key messages the low word of lParam is the repeat count, and the high word holds the
    // scan code and state bits.
    case WM_KEYDOWN: OnKeyDown(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return TRUE;
    case WM_KEYUP: OnKeyUp(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return TRUE;
    case WM_SYSKEYDOWN: OnSysKeyDown(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return TRUE;
    case WM_CHAR: OnChar(flags, LOWORD(static_cast<std::uintptr_t>(lParam)), HIWORD(static_cast<std::uintptr_t>(lParam))); return TRUE;
    case WM_TIMER: OnTimer(wParam); return TRUE;
    case WM_COMMAND:
      // A handled command answers non-zero, as senders that read the answer
      // expect (a movie control plays again when its end is handled).
      if (OnCommand(wParam, lParam)) {
        *result = 1;
        return TRUE;
      }
      return FALSE;
    // A notification that neither the control nor this window handles returns FALSE and goes on to
    // the default procedure.
    case WM_NOTIFY: return OnNotify(wParam, lParam, result);
    case WM_ACTIVATE:
      OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
      return TRUE;
    case WM_ACTIVATEAPP: OnActivateApp(static_cast<BOOL>(wParam), static_cast<DWORD>(lParam)); return TRUE;
    case WM_NCACTIVATE: *result = OnNcActivate(static_cast<BOOL>(wParam)); return TRUE;
    case WM_MOUSEACTIVATE:
      *result = OnMouseActivate(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(static_cast<std::uintptr_t>(lParam)),
                                HIWORD(static_cast<std::uintptr_t>(lParam)));
      return TRUE;
    case WM_SETCURSOR:
      *result = OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(static_cast<std::uintptr_t>(lParam)),
                            HIWORD(static_cast<std::uintptr_t>(lParam)));
      return TRUE;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_CANCELMODE: OnCancelMode(); return TRUE;
    case WM_ENABLE: OnEnable(static_cast<BOOL>(wParam)); return TRUE;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    case WM_SYSCOMMAND: OnSysCommand(static_cast<UINT>(wParam), lParam); return TRUE;
    case WM_QUERYNEWPALETTE: *result = OnQueryNewPalette(); return TRUE;
    case WM_PALETTECHANGED: OnPaletteChanged(FromHandle(reinterpret_cast<HWND>(wParam))); return TRUE;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      auto* bar = reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
      UINT code = LOWORD(wParam), pos = HIWORD(wParam);
      msg == WM_HSCROLL ? OnHScroll(code, pos, bar) : OnVScroll(code, pos, bar);
      return TRUE;
    }
    // Reached only when the control did not draw itself in the reflection stage above.
    case WM_DRAWITEM:
      OnDrawItem(static_cast<int>(wParam), reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
      *result = TRUE;
      return TRUE;
    case WM_MEASUREITEM:
      OnMeasureItem(static_cast<int>(wParam), reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      *result = TRUE;
      return TRUE;
    default:
      // Colour requests are a range of messages and so are tested here instead of by case. The
      // control has already had its chance through CtlColor, and the parent decides now.
      if (!IsCtlColorMessage(msg)) return FALSE;
      *result =
          reinterpret_cast<LRESULT>(OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                               FromHandle(reinterpret_cast<HWND>(lParam)), msg - WM_CTLCOLORMSGBOX));
      return TRUE;
  }
}

// An override normally calls this first and stops on -1, which in Windows makes the creation of
// the window fail.
int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

void CWnd::OnNcDestroy() {
  // The main window's end ends the message loop.
  CWinApp* app = AfxGetApp();
  if (app && app->m_pMainWnd == this) {
    // Cleared before the loop ends, so EndMainWindow finds nothing left to destroy.
    app->m_pMainWnd = nullptr;
    ::PostQuitMessage(0);
  }
  // The default procedure needs the handle and the super procedure, so it runs before Detach.
  Default();
  WNDPROC super = m_pfnSuper;
  Detach();
  m_pfnSuper = super;
  // This must stay the last step, since an override may delete the object. The handle is already
  // cleared by then, so the destructor does not destroy the window again.
  PostNcDestroy();
}

// These base handlers ignore their parameters and pass on the recorded message. An override that
// wants the standard behaviour calls its base version, and one that does not call it suppresses
// that behaviour.
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
BOOL CWnd::OnNcActivate(BOOL) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return static_cast<BOOL>(Default()); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnDrawItem(int, DRAWITEMSTRUCT*) { Default(); }
void CWnd::OnMeasureItem(int, MEASUREITEMSTRUCT*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }

void CWnd::GetWindowText(CString& text) const {
  int n = ::GetWindowTextLength(m_hWnd);
  // A title of 5 characters needs 6 bytes with its terminator. ReleaseBuffer then cuts the string
  // back to the 5.
  char* buf = text.GetBuffer(n + 1);
  ::GetWindowText(m_hWnd, buf, n + 1);
  text.ReleaseBuffer();
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  HWND h = ::GetDlgItem(m_hWnd, id);
  // Emptied first, so a missing control leaves an empty text and the result 0.
  text.Empty();
  if (!h) return 0;
  FromHandle(h)->GetWindowText(text);
  return text.GetLength();
}

CFrameWnd* CWnd::GetParentFrame() const {
  // The search starts at the parent, so a frame does not find itself. Parents without an attached
  // object are passed over.
  for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
    CWnd* w = FromHandlePermanent(h);
    if (w && w->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(w);
  }
  return nullptr;
}

// The two corners are converted separately and written back together.
void CWnd::ClientToScreen(LPRECT rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ::ClientToScreen(m_hWnd, &a);
  ::ClientToScreen(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ::ScreenToClient(m_hWnd, &a);
  ::ScreenToClient(m_hWnd, &b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

BOOL CWnd::SetWindowPos(const CWnd* after, int x, int y, int cx, int cy, UINT flags) {
  // A null window becomes a null handle, which Windows takes as the top of the stacking order
  // unless SWP_NOZORDER is set.
  return ::SetWindowPos(m_hWnd, after ? after->m_hWnd : nullptr, x, y, cx, cy, flags);
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  RECT me, around;
  ::GetWindowRect(m_hWnd, &me);
  HWND owner = alternateOwner ? alternateOwner->m_hWnd : ::GetParent(m_hWnd);
  // A child is placed in the client coordinates of its parent, so it is centred in the client
  // area. Other windows use screen coordinates and the owner's outer rectangle, or the whole
  // screen when there is no owner.
  bool child = (GetStyle() & WS_CHILD) != 0;
  if (owner && !child) {
    ::GetWindowRect(owner, &around);
  } else if (child && owner) {
    ::GetClientRect(owner, &around);
  } else {
    around = RECT{0, 0, ::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)};
  }
  int w = me.right - me.left, h = me.bottom - me.top;
  // With an owner from 100 to 500 and a width of 200, x is (100 + 500 - 200) / 2 = 200.
  int x = (around.left + around.right - w) / 2, y = (around.top + around.bottom - h) / 2;
  if (!child) {
    // Keep a top-level window on the screen.
    x = std::max(0, std::min(x, ::GetSystemMetrics(SM_CXSCREEN) - w));
    // The lower bound is applied last, so a window taller than the screen starts at 0 and keeps
    // its title bar visible.
    y = std::max(0, std::min(y, ::GetSystemMetrics(SM_CYSCREEN) - h));
  }
  ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags) {
  // Removal comes before adding, so a bit named in both ends up set: style 6, remove 2, add 3
  // gives 7.
  DWORD style = GetStyle(), next = (style & ~remove) | add;
  if (style == next) return FALSE;
  ::SetWindowLongPtr(m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(next));
  // A new style alone moves and redraws nothing. The caller passes flags such as SWP_FRAMECHANGED
  // when the frame must follow the change.
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags) {
  DWORD style = GetExStyle(), next = (style & ~remove) | add;
  // As in ModifyStyle, FALSE means that nothing had to change and not that the call failed.
  if (style == next) return FALSE;
  ::SetWindowLongPtr(m_hWnd, GWL_EXSTYLE, static_cast<LONG_PTR>(next));
  if (flags) ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
  return TRUE;
}

CMenu* CWnd::GetSystemMenu(BOOL revert) const { return CMenu::FromHandle(::GetSystemMenu(m_hWnd, revert)); }
CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
// A null menu takes the window's present menu away.
BOOL CWnd::SetMenu(CMenu* menu) { return ::SetMenu(m_hWnd, menu ? menu->m_hMenu : nullptr); }

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
  CWinApp* app = AfxGetApp();
  // A missing caption falls back to the application name, or to an empty one when no application
  // object exists.
  return ::MessageBox(m_hWnd, text, caption ? caption : (app ? app->m_pszAppName : ""), type);
}
