/*
 * Runs the program around one application object, which g_app points to from its constructor to
 * its destructor. AfxWinMain hands it the arguments, initialises it and enters Run, which
 * alternates idle work with PumpMessage until GetMessage reports the end. The free Afx functions
 * forward to that object and have a plain answer for when there is none. The profile methods keep
 * settings in the registry: writing creates the keys on the way, reading only opens them.
 */
#include "platform/mfc/WinApp.h"

#include <cstring>

#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"
#include "platform/text/FontEngine.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
// Set by the CWinApp constructor, so the application object must exist before AfxWinMain is
// called, which otherwise returns -1.
CWinApp* g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }
CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }
HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : nullptr; }
LPCSTR AfxGetAppName() { return g_app ? g_app->m_pszAppName : ""; }

int AfxMessageBox(LPCSTR text, UINT type, UINT helpId) {
  if (g_app) return g_app->DoMessageBox(text, type, helpId);
  return ::MessageBox(nullptr, text, "", type);
}

BOOL AfxPumpMessage() {
  if (g_app) return g_app->PumpMessage();
  // Without an application object the message is pumped with no pre-translation. FALSE means the
  // quit message was taken, and a modal loop has to end on it.
  MSG msg;
  if (!::GetMessage(&msg, nullptr, 0, 0)) return FALSE;
  ::TranslateMessage(&msg);
  ::DispatchMessage(&msg);
  return TRUE;
}

int AfxWinMain(int argc, char** argv) {
  CWinApp* app = g_app;
  if (!app) return -1;
  app->m_argc = argc;
  app->m_argv = argv;
  if (argc > 0 && argv && argv[0]) {
    const char* slash = std::strrchr(argv[0], '/');
    // Points into argv and is not a copy: "/opt/game/run" gives "run".
    app->m_pszExeName = slash ? slash + 1 : argv[0];
  }
  // User-defined characters draw from the data set's extra-character font.
  text::FontEngine::Instance().LoadExtraFontFromFolder(tavo::sys::DataFolder());
  // If either step fails, Run is not entered. A main window that was already made is destroyed
  // before ExitInstance supplies the exit code.
  if (!app->InitApplication() || !app->InitInstance()) {
    app->EndMainWindow();
    return app->ExitInstance();
  }
  return app->Run();
}

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL) {
  // Flags are ignored here, and only the first plain parameter counts: with "-x a.dat b.dat" the
  // file is a.dat and the command becomes FileOpen.
  if (flag || !param || !*param) return;
  if (m_strFileName.IsEmpty()) {
    m_strFileName = param;
    m_nShellCommand = FileOpen;
  }
}

CWinApp::CWinApp(LPCSTR appName) {
  // The name is copied, so the caller's string need not outlive the call. m_pszAppName points into
  // appName_, which must not change afterwards.
  appName_ = appName ? appName : "";
  m_pszAppName = appName_.GetString();
  // The program's resources are found through its instance handle: without
  // it every cursor of its own would load as the system's.
  m_hInstance = ::GetModuleHandle(nullptr);
  g_app = this;
}

CWinApp::~CWinApp() {
  // The application owns the templates given to AddDocTemplate, so each must come from new and be
  // added only once.
  for (CDocTemplate* t : m_templates) delete t;
  m_templates.clear();
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  BOOL idle = TRUE;
  // Counts the OnIdle calls of one idle period. With the base OnIdle an empty queue brings two
  // calls: count 0 asks for more and count 1 ends the period.
  LONG count = 0;
  for (;;) {
    // Idle work while nothing is queued, as long as OnIdle asks for more.
    while (idle && !::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
      // If OnIdle itself starts a nested Run, that inner loop does no idle work and goes straight
      // to the messages.
      if (inIdle_) break;
      inIdle_ = true;
      BOOL more = OnIdle(count++);
      inIdle_ = false;
      if (!more) idle = FALSE;
    }
    // Then messages; GetMessage waits (without spinning) when none are there.
    do {
      if (!PumpMessage()) {
        EndMainWindow();
        return ExitInstance();
      }
      // A message that counts as activity opens a new idle period from count 0. It starts once the
      // queue has been drained.
      if (IsIdleMessage(&m_msgCur)) {
        idle = TRUE;
        count = 0;
      }
    } while (::PeekMessage(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
  }
}

// A loop ended from outside (a signal) leaves the main window standing. It
// goes now, while every window still hears its messages: its document and
// the windows it owns are freed with it, not left to the program's static
// destructors, by which time no window object is told of its end.
void CWinApp::EndMainWindow() {
  if (m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->DestroyWindow();
}

BOOL CWinApp::OnIdle(LONG count) {
  // The update message goes out only on the first call of an idle period, so command states are
  // refreshed once after a burst of messages.
  if (count <= 0 && m_pMainWnd && m_pMainWnd->m_hWnd) m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI, TRUE, 0);
  return count <= 0;
}

// After the loop the last message is WM_QUIT, whose wParam is the code given to PostQuitMessage.
// If no message was ever taken, the zeroed m_msgCur gives 0.
int CWinApp::ExitInstance() { return static_cast<int>(m_msgCur.wParam); }

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  // The walk goes from the target window up to the main window. With no main window it runs to the
  // topmost parent.
  HWND stop = m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr;
  return CWnd::WalkPreTranslateTree(stop, msg);
}

BOOL CWinApp::PumpMessage() {
  if (!::GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    ::TranslateMessage(&m_msgCur);
    ::DispatchMessage(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinApp::IsIdleMessage(MSG* msg) {
  static POINT lastPos{-1, -1};
  if (msg->message == WM_MOUSEMOVE) {
    // A mouse message at an unchanged position is not activity and must not restart idle work.
    if (msg->pt == lastPos) return FALSE;
    lastPos = msg->pt;
    return TRUE;
  }
  // Painting does not count either, or idle work that causes a repaint would keep setting itself
  // off.
  return msg->message != WM_PAINT;
}

int CWinApp::DoMessageBox(LPCSTR text, UINT type, UINT) {
  return ::MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, text, m_pszAppName, type);
}

BOOL CWinApp::OnCmdMsg(UINT id, int code) {
  // Code 0 is a menu-style command. Other codes are control notifications and pass by even when
  // the id matches.
  if (code == 0 && id == ID_FILE_NEW) {
    OnFileNew();
    return TRUE;
  }
  if (code == 0 && id == ID_APP_EXIT) {
    // WM_CLOSE is sent instead of destroying the window, so its OnClose handler can still decide
    // what happens.
    if (m_pMainWnd) m_pMainWnd->SendMessage(WM_CLOSE);
    return TRUE;
  }
  return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* tmpl) {
  if (tmpl) m_templates.push_back(tmpl);
}

void CWinApp::OnFileNew() {
  // The template added first is the default one, so the order of AddDocTemplate calls matters.
  if (!m_templates.empty()) m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::CloseAllDocuments(BOOL endSession) {
  for (CDocTemplate* t : m_templates) t->CloseAllDocuments(endSession);
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  // Index 0 is the program name and is skipped. A parameter "-s" reaches ParseParam as "s" with
  // flag set.
  for (int i = 1; i < m_argc; ++i) {
    const char* param = m_argv[i] ? m_argv[i] : "";
    BOOL flag = param[0] == '-' || param[0] == '/';
    if (flag) ++param;
    info.ParseParam(param, flag, i == m_argc - 1);
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      // OnFileNew returns nothing, so success is judged by whether a main window exists
      // afterwards.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      if (m_templates.empty()) return FALSE;
      return m_templates.front()->OpenDocumentFile(info.m_strFileName) != nullptr;
    default: return TRUE;
  }
}

void CWinApp::SetRegistryKey(LPCSTR key) {
  registryKey_ = key ? key : "";
  m_pszRegistryKey = registryKey_.GetString();
  // A profile name set earlier is kept; otherwise the application name serves.
  if (!m_pszProfileName) {
    profileName_ = m_pszAppName ? m_pszAppName : "";
    m_pszProfileName = profileName_.GetString();
  }
}

// Opens the application's key and creates it if needed: registry key "Key" and profile "Game" give
// Software\Key\Game. The caller must close the returned handle.
HKEY CWinApp::GetAppRegistryKey() {
  CString path = "Software\\";
  if (m_pszRegistryKey && *m_pszRegistryKey) path += CString(m_pszRegistryKey) + "\\";
  path += (m_pszProfileName && *m_pszProfileName) ? m_pszProfileName : (m_pszAppName ? m_pszAppName : "");
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return nullptr;
  return key;
}

HKEY CWinApp::GetSectionKey(LPCSTR section) {
  HKEY app = GetAppRegistryKey();
  if (!app) return nullptr;
  HKEY key = nullptr;
  LONG r = RegCreateKeyEx(app, section, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr);
  // The section key stays valid after its parent is closed, and the caller closes it.
  RegCloseKey(app);
  return r == ERROR_SUCCESS ? key : nullptr;
}

namespace {
// Reading never creates keys.
HKEY OpenSectionForRead(CWinApp& app, LPCSTR section) {
  // This must build the same path as GetAppRegistryKey and GetSectionKey, or written values would
  // not be found again.
  CString path = "Software\\";
  if (app.m_pszRegistryKey && *app.m_pszRegistryKey) path += CString(app.m_pszRegistryKey) + "\\";
  path += (app.m_pszProfileName && *app.m_pszProfileName) ? app.m_pszProfileName
                                                         : (app.m_pszAppName ? app.m_pszAppName : "");
  path += CString("\\") + (section ? section : "");
  HKEY key = nullptr;
  return RegOpenKeyEx(HKEY_CURRENT_USER, path, 0, KEY_READ, &key) == ERROR_SUCCESS ? key : nullptr;
}
}  // namespace

UINT CWinApp::GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue) {
  HKEY key = OpenSectionForRead(*this, section);
  if (!key) return static_cast<UINT>(defaultValue);
  DWORD value = 0, type = 0, size = sizeof value;
  LONG r = RegQueryValueEx(key, entry, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  // A value of another type or size counts as absent. A negative default comes back as a large
  // UINT: -1 becomes 4294967295, and casting to int restores it.
  if (r != ERROR_SUCCESS || type != REG_DWORD || size != sizeof value) return static_cast<UINT>(defaultValue);
  return value;
}

BOOL CWinApp::WriteProfileInt(LPCSTR section, LPCSTR entry, int value) {
  HKEY key = GetSectionKey(section);
  if (!key) return FALSE;
  DWORD v = static_cast<DWORD>(value);
  LONG r = RegSetValueEx(key, entry, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), sizeof v);
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}

CString CWinApp::GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue) {
  CString fallback = defaultValue ? defaultValue : "";
  HKEY key = OpenSectionForRead(*this, section);
  if (!key) return fallback;
  DWORD type = 0, size = 0;
  LONG r = RegQueryValueEx(key, entry, nullptr, &type, nullptr, &size);
  // The first query only asks for type and size. Anything but a string of at most 1 MiB (1048576
  // bytes) yields the default.
  if (r != ERROR_SUCCESS || type != REG_SZ || size > (1u << 20)) {
    RegCloseKey(key);
    return fallback;
  }
  // One zero byte more than the stored size ends the text even if the value was saved without its
  // terminator.
  std::vector<BYTE> data(size + 1, 0);
  r = RegQueryValueEx(key, entry, nullptr, &type, data.data(), &size);
  RegCloseKey(key);
  if (r != ERROR_SUCCESS) return fallback;
  return CString(reinterpret_cast<const char*>(data.data()));
}

BOOL CWinApp::WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value) {
  if (!entry) {
    HKEY app = GetAppRegistryKey();
    if (!app) return FALSE;
    LONG r = RegDeleteKey(app, section);
    RegCloseKey(app);
    return r == ERROR_SUCCESS;
  }
  HKEY key = GetSectionKey(section);
  if (!key) return FALSE;
  // The stored size includes the terminator, so "abc" is written as 4 bytes.
  LONG r = value ? RegSetValueEx(key, entry, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                                 static_cast<DWORD>(std::strlen(value) + 1))
                 : RegDeleteValue(key, entry);
  RegCloseKey(key);
  return r == ERROR_SUCCESS;
}
