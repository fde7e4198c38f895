#pragma once
// CWinApp: the application object, its message loop with idle processing,
// document templates, the command line and the registry profile.
#include <vector>

#include "platform/mfc/FrameWnd.h"

class CCommandLineInfo : public CObject {
 public:
  enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister, FileNothing = -1 };
  CCommandLineInfo() = default;
  // One command-line parameter: `flag` when it began with '/' or '-' (which
  // is then stripped); `last` on the final one.
  virtual void ParseParam(const char* param, BOOL flag, BOOL last);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  int m_nShellCommand = FileNew;
  CString m_strFileName;
};

class CWinApp : public CCmdTarget {
  DECLARE_DYNAMIC(CWinApp)
 public:
  explicit CWinApp(LPCSTR appName = nullptr);
  ~CWinApp() override;

  virtual BOOL InitApplication() { return TRUE; }
  virtual BOOL InitInstance() { return TRUE; }
  virtual int Run();
  // Called while the queue is empty; return true for more calls.
  virtual BOOL OnIdle(LONG count);
  virtual int ExitInstance();
  // Destroys the main window (and with it what it owns) if it still stands.
  void EndMainWindow();
  virtual BOOL PreTranslateMessage(MSG* msg);
  virtual BOOL PumpMessage();
  virtual BOOL IsIdleMessage(MSG* msg);
  virtual int DoMessageBox(LPCSTR text, UINT type, UINT helpId);
  BOOL OnCmdMsg(UINT id, int code) override;

  void AddDocTemplate(CDocTemplate* tmpl);
  virtual void OnFileNew();
  void ParseCommandLine(CCommandLineInfo& info);
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  void CloseAllDocuments(BOOL endSession);

  // Profile: HKEY_CURRENT_USER\Software\<registry key>\<profile name>\<section>.
  void SetRegistryKey(LPCSTR key);
  UINT GetProfileInt(LPCSTR section, LPCSTR entry, int defaultValue);
  BOOL WriteProfileInt(LPCSTR section, LPCSTR entry, int value);
  CString GetProfileString(LPCSTR section, LPCSTR entry, LPCSTR defaultValue = nullptr);
  // A null value deletes the entry; a null entry deletes the whole section.
  BOOL WriteProfileString(LPCSTR section, LPCSTR entry, LPCSTR value);
  HKEY GetAppRegistryKey();
  HKEY GetSectionKey(LPCSTR section);

  HCURSOR LoadCursor(UINT id) const { return ::LoadCursor(m_hInstance, MAKEINTRESOURCE(id)); }
  HCURSOR LoadStandardCursor(LPCSTR name) const { return ::LoadCursor(nullptr, name); }
  HICON LoadIcon(UINT id) const { return ::LoadIcon(m_hInstance, MAKEINTRESOURCE(id)); }
  CWnd* GetMainWnd() const { return m_pMainWnd; }

  CWnd* m_pMainWnd = nullptr;
  HINSTANCE m_hInstance = nullptr;
  const char* m_pszAppName = nullptr;
  const char* m_pszExeName = nullptr;
  const char* m_pszRegistryKey = nullptr;
  const char* m_pszProfileName = nullptr;
  const char* m_lpCmdLine = "";
  int m_nCmdShow = SW_SHOWNORMAL;
  MSG m_msgCur{};  // the last message the loop took (none yet)
  std::vector<CDocTemplate*> m_templates;
  int m_argc = 0;
  char** m_argv = nullptr;

 private:
  CString appName_, registryKey_, profileName_;
  bool inIdle_ = false;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
LPCSTR AfxGetAppName();
int AfxMessageBox(LPCSTR text, UINT type = MB_OK, UINT helpId = 0);
// Pumps one message through the application's pre-translation (modal loops).
BOOL AfxPumpMessage();
// Runs the application object: InitInstance, then the message loop.
int AfxWinMain(int argc, char** argv);
