#include "app/TavoApp.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AppWindows.h"
#include "app/ApplicationServices.h"
#include "app/ControlSetup.h"
#include "app/GameProcess.h"
#include "app/GameWorldServices.h"
#include "app/HelpManager.h"
#include "app/MainFrame.h"
#include "app/MovieCtrl.h"
#include "app/SaveTask.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "app/UserReport.h"
#include "app/VOCtrl.h"
#include "engine/EngineAlerts.h"
#include "engine/FontCache.h"
#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "engine/MessageManager.h"
#include "engine/MessageScript.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/gdi/DC.h"
#include "platform/media/MMSystem.h"
#include "platform/mfc/Dialog.h"
#include "platform/sys/Files.h"
#include "platform/sys/InstanceLock.h"
#include "platform/sys/Registry.h"
#include "platform/sys/System.h"
#include "platform/text/Big5.h"
#include "resources/AppResources.h"
#include "resources/Cursors.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/MessageWorld.h"
#include "world/Presenter.h"
#include "world/ScenarioInfo.h"
#include "world/ToshiRelationCache.h"
#include "world/WorldShell.h"

IMPLEMENT_DYNAMIC(CGameApp, CWinApp)
IMPLEMENT_DYNAMIC(CTavoApp, CGameApp)

namespace {

constexpr const char* kEudcKey = "EUDC\\932";
constexpr const char* kEudcValue = "SystemDefaultEUDCFont";
constexpr UINT kCloseCommand = 61536;  // SC_CLOSE
constexpr UINT MB_AT_MOUSE = 0x800;

// 無法進行應用程式的初期化。
constexpr const char* kInitFailedText = "無法進行應用程式的初期化。";
// 沒有ＣＤ或是ＣＤ驅動裝置初期化失敗，\n無背景音樂。
constexpr const char* kNoMusicText = "沒有ＣＤ或是ＣＤ驅動裝置初期化失敗，\n無背景音樂。";
// 現在的環境下沒有音效，\n但遊戲仍可進行。
constexpr const char* kNoSoundText =
    "現在的環境下沒有音效，\n但遊戲仍"
    "可進行。";
constexpr const char* kGraphicStep = "初期化圖形管理級別";
constexpr const char* kFailedFormat = "%s失敗。";

void ShowFailure(const char* text) { AfxMessageBox(text, MB_OK | MB_ICONERROR); }

// The one line on standard error that names the file and the reason.
void ReportStartupFailure(const std::string& reason) {
  if (!reason.empty()) std::fprintf(stderr, "tavo: %s\n", reason.c_str());
}

// No data set anywhere: say where it was looked for and how to make one.
void ReportMissingDataSet() {
  std::string searched;
  for (const auto& folder : tavo::sys::DataFolderCandidates()) searched += (searched.empty() ? "" : ", ") + folder;
  std::fprintf(stderr,
               "tavo: no game data (M_Msg.gd) in any of: %s\n"
               "tavo: make the sample set with \"tavo-tool datakit DIR\" and start with TAVO_DATA=DIR\n",
               searched.c_str());
}

// The uninstaller is removing the install this program was started from.
constexpr const char* kBeingRemovedText = "遊戲正在解除安裝中，無法啟動。";
// An install's list this program cannot hold, which an uninstaller could
// then remove under it: followed by the list and the reason.
constexpr const char* kInstallUnheldText =
    "無法鎖定遊戲安裝目錄的解除安裝情報檔案，解除安裝程式可能在遊戲執行時將它刪除，因此無法啟動。";
// Another program, not an uninstaller, holds the install's list for
// writing: followed by the list and each holder.
constexpr const char* kInstallHeldText = "遊戲安裝目錄的解除安裝情報檔案正被其他程式鎖定，因此無法啟動。";
constexpr const char* kUnnamedHolderText = "無法得知名稱的程式（系統沒有顯示它的行程）";

// 遊戲的使用者資料夾無法寫入，將無法儲存進度。
constexpr const char* kUserFolderUnwritable = "遊戲的使用者資料夾無法寫入，將無法儲存進度。";

// 設定檔已損壞，已另存為下列檔案，本次以預設設定開始。
constexpr const char* kSettingsSetAside = "設定檔已損壞，已另存為下列檔案，本次以預設設定開始。";

// 無法使用下列設定檔，本次以預設設定開始；該檔案保持原狀，設定的變更不會存入。
constexpr const char* kSettingsLeftAsIs =
    "無法使用下列設定檔，本次以預設設定開始；該檔案保持原狀，設定的變更不會存入。";

// The world's profile values live in the application's "Data" section.
class CAppWorldTexts : public CWorldTexts {
 public:
  int ReadProfileInt(const char* key, int defaultValue) override {
    CTavoApp* app = GetTavoApp();
    return app ? app->GetDataValue(key, defaultValue) : defaultValue;
  }
  void WriteProfileInt(const char* key, int value) override {
    if (CTavoApp* app = GetTavoApp()) app->WriteDataValue(key, value);
  }
};

// The world's document is the active one; the scenario reader's failures
// go to the game's message box with its OK button.
class CGameWorldShell : public CWorldShell {
 public:
  CGameDocLink* FindDocument() override { return GetActiveTavoDoc(); }
  SaveClock Now() override { return MachineClock(); }
  void ShowScenarioMessage(const char* text) override { AfxMessageBox(text, MB_OK); }
};

CWnd* HookMainFrame() { return AfxGetMainWnd(); }
CGameDoc* HookActiveDoc() { return GetActiveTavoDoc(); }

// The launcher when the dialog framework has not installed its picture
// launcher: a plain dialog with the same three buttons.
class CPlainLauncherDlg : public CDialog {
 public:
  CPlainLauncherDlg() : CDialog(resources::IDD_LAUNCHER) {}
  BOOL OnCmdMsg(UINT id, int code) override {
    if (code == 0 && (id == IDOK || id == IDCANCEL)) return TRUE;  // Enter and Escape do not close it
    if (code == BN_CLICKED && (id == resources::IDC_LAUNCH_FULLSCREEN || id == resources::IDC_LAUNCH_WINDOW ||
                               id == resources::IDC_LAUNCH_QUIT)) {
      EndDialog(static_cast<int>(id));
      return TRUE;
    }
    return CDialog::OnCmdMsg(id, code);
  }
  void OnOK() override {}
  void OnCancel() override {}
};

int DefaultLauncher() {
  RegisterDialogTemplates(resources::kAppDialogs, static_cast<int>(std::size(resources::kAppDialogs)));
  CPlainLauncherDlg dialog;
  return static_cast<int>(dialog.DoModal());
}

// The application's windows without the dialog framework.
class CPlainAppWindows : public CAppWindows {
 public:
  int ShowMessageBox(const GameMessageBoxRequest&) override { return -1; }
  int RunLauncher() override { return DefaultLauncher(); }
  INT_PTR RunSettings(CWnd*) override { return 0; }
  INT_PTR RunVersion(CWnd*) override { return 0; }
};

void NoTimerWork(HWND, UINT, UINT_PTR, DWORD) {}

// The font cache's entries become GDI fonts: dialogs, lists and text sprites
// take them as CFont objects.
class CGdiFontObjects : public CFontObjects {
 public:
  void* Create(const FontDescription& description) override;
  void Release(void* font) override { delete static_cast<CFont*>(font); }
};
void* CGdiFontObjects::Create(const FontDescription& description) {
  LOGFONT lf;
  lf.lfHeight = description.height;
  lf.lfWidth = description.width;
  lf.lfWeight = description.weight;
  lf.lfItalic = description.italic;
  lf.lfUnderline = description.underline;
  lf.lfCharSet = description.charSet;
  static_assert(sizeof(lf.lfFaceName) == sizeof(description.faceName));
  std::memcpy(lf.lfFaceName, description.faceName, sizeof(lf.lfFaceName));
  lf.lfFaceName[sizeof(lf.lfFaceName) - 1] = '\0';
  auto font = std::make_unique<CFont>();
  if (!font->CreateFontIndirect(&lf)) return nullptr;
  return font.release();
}

// The save and load tasks show their results in the document's message
// window (the message box before a document exists) and keep the frame from
// closing while a file is written.
class CGameSaveTaskShell : public CSaveTaskShell {
 public:
  void ShowMessage(const char* text, int waitCode) override {
    if (GetActiveTavoDoc())
      Services().presenter->ShowMessage(text, waitCode, -1, 0);
    else
      AfxMessageBox(text, MB_OK);
  }
  bool EnableClose(bool enable) override {
    CTavoApp* app = GetTavoApp();
    return app ? app->EnableClose(enable ? TRUE : FALSE) != FALSE : true;
  }
};
}  // namespace

CSaveTaskShell& GameSaveTaskShell() {
  static CGameSaveTaskShell shell;
  return shell;
}

CWorldTexts& GameWorldTexts() {
  static CAppWorldTexts texts;
  return texts;
}

CWorldShell& GameWorldShell() {
  static CGameWorldShell shell;
  return shell;
}

CAppWindows& PlainAppWindows() {
  static CPlainAppWindows windows;
  return windows;
}

CEngineAlerts& GameEngineAlerts() {
  // The message files' and the image cache's failures: the game's message
  // box with its error icon.
  class CGameEngineAlerts : public CEngineAlerts {
   public:
    void ShowMessageFailure(const char* text) override { ShowFailure(text); }
    void ShowGraphicFailure(const char* text) override { ShowFailure(text); }
  };
  static CGameEngineAlerts alerts;
  return alerts;
}

CFontObjects& GameFontObjects() {
  static CGdiFontObjects fonts;
  return fonts;
}

std::optional<std::uint32_t> ParseFixedSeed(const char* text) {
  if (!text || !*text) return std::nullopt;
  const char* end = text + std::strlen(text);
  std::uint32_t seed = 0;
  const auto [at, error] = std::from_chars(text, end, seed);
  if (error != std::errc() || at != end) return std::nullopt;
  return seed;
}

CTavoApp* GetTavoApp() { return dynamic_cast<CTavoApp*>(AfxGetApp()); }

namespace {
// Presses, releases, moves and keys: none reaches a view. A release passed
// on would end at a view a press it never took (the main map counting it
// toward the end of the month); the window system is told of each one
// dropped, so that no release or repeat goes with a press dropped here, no
// dropped press makes the next one a double click, and no capture stays
// held.
bool IsDroppedInput(UINT m) {
  return (m >= WM_NCMOUSEMOVE && m <= 0x00AD) || (m >= WM_KEYDOWN && m <= 0x0109) || (m >= WM_MOUSEMOVE && m <= 0x020E);
}
}  // namespace

void PumpMessagesFor(DWORD ms, bool input) {
  const DWORD start = GetTickCount();
  const UINT_PTR timer = ::SetTimer(nullptr, 0, ms, &NoTimerWork);  // wakes the wait below
  while (GetTickCount() - start < ms) {
    MSG m;
    if (!::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      ::WaitMessage();
      continue;
    }
    if (m.message == WM_QUIT) {
      ::PostQuitMessage(static_cast<int>(m.wParam));
      break;
    }
    if (!input && IsDroppedInput(m.message)) {
      ::tavo::win::DiscardInput(m);
      continue;
    }
    CWinApp* app = AfxGetApp();
    if (!app || !app->PreTranslateMessage(&m)) {
      ::TranslateMessage(&m);
      ::DispatchMessage(&m);
    }
  }
  if (timer) ::KillTimer(nullptr, timer);
}

void GetProgramFolder(CString& path) {
  std::string folder = tavo::sys::ProgramFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  path = folder.c_str();
}

void WriteEudcFontValue(const char* path) {
  if (!path || !*path) return;
  HKEY key = nullptr;
  if (RegCreateKeyEx(HKEY_CURRENT_USER, kEudcKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  RegSetValueEx(key, kEudcValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(path), static_cast<DWORD>(std::strlen(path)));
  RegCloseKey(key);
}

void DeleteEudcFontValue() {
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, kEudcKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS) return;
  RegDeleteValue(key, kEudcValue);
  RegCloseKey(key);
}

bool AskYesNo(const char* text) { return AfxMessageBox(text, MB_YESNO) == IDYES; }
bool AskOkCancel(const char* text, bool cancelDefault) {
  return AfxMessageBox(text, MB_OKCANCEL | (cancelDefault ? MB_DEFBUTTON2 : 0)) == IDOK;
}

// ---- CGameApp ----

BOOL CGameApp::InitInstance() {
  // Settings changed while the program runs are written once per burst of
  // work (at the end of start-up, at each idle pass, at exit), not once per
  // value.
  tavo::sys::DeferRegistryWrites(true);
  struct StartUpBurst {
    bool started = false;
    ~StartUpBurst() {
      if (started)
        tavo::sys::FlushRegistry();
      else
        tavo::sys::DeferRegistryWrites(false);
    }
  } burst;
  if (const char* cls = GetWindowClassName()) {
    if (HWND other = ::FindWindow(cls, nullptr)) {
      if (::IsIconic(other)) ::ShowWindow(other, SW_RESTORE);
      ::SetForegroundWindow(::GetLastActivePopup(other));
      return FALSE;
    }
  }
  if (const char* name = GetAppName()) m_pszProfileName = name;
  SetRegistryKey("Lurn");
  if (!RegisterWindowClasses()) return FALSE;
  RegisterVOCtrlClass();
  RegisterMovieCtrlClass();
  AddDocTemplates();
  WriteEudcFontValue(GetEudcFontFile());
  if (!ProcessCommandLine()) return FALSE;
  if (m_pMainWnd) {
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
  }
  burst.started = OnMainWindowCreated();
  return burst.started;
}

int CGameApp::ExitInstance() {
  OnExit();
  tavo::sys::DeferRegistryWrites(false);
  return CWinApp::ExitInstance();
}

BOOL CGameApp::ProcessCommandLine() {
  CCommandLineInfo info;
  ParseCommandLine(info);
  return OnStartup(info) && ProcessShellCommand(info);
}

BOOL CGameApp::RegisterWindowClasses() {
  const char* name = GetWindowClassName();
  if (!name) return TRUE;
  WNDCLASS wc;
  wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_BYTEALIGNWINDOW;
  wc.lpfnWndProc = &AfxWndProc;
  wc.hInstance = m_hInstance;
  wc.hIcon = m_iconId ? LoadIcon(m_iconId) : nullptr;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = name;
  if (!::RegisterClass(&wc)) {
    ShowFailure(kInitFailedText);
    return FALSE;
  }
  return TRUE;
}

BOOL CGameApp::EnableClose(BOOL enable) {
  const BOOL old = m_closeEnabled;
  m_closeEnabled = enable;
  if (m_pMainWnd && m_pMainWnd->m_hWnd)
    if (HMENU menu = ::GetSystemMenu(m_pMainWnd->m_hWnd, FALSE))
      ::EnableMenuItem(menu, kCloseCommand, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED));
  return old;
}

BOOL CTavoApp::OnCmdMsg(UINT id, int code) {
  if (code == 0 && id == ID_APP_ABOUT) {
    OnAppAbout();
    return TRUE;
  }
  return CGameApp::OnCmdMsg(id, code);
}

int CTavoApp::ShowHelpContext() { return m_help[0] ? m_help[0]->ShowContext(1) : 0; }
int CTavoApp::ShowHelpFinder() { return m_help[1] ? m_help[1]->ShowFinder() : 0; }

void CTavoApp::OnAppAbout() { AppServices().windows->RunVersion(nullptr); }

BOOL CGameApp::OnCmdMsg(UINT id, int code) {
  // The exit command is greyed while closing is disabled (a modal dialog runs).
  if (code == 0 && id == ID_APP_EXIT && !m_closeEnabled) return TRUE;
  return CWinApp::OnCmdMsg(id, code);
}

// ---- command line ----

void CTavoCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
  if (!flag) {
    CCommandLineInfo::ParseParam(param, flag, last);
    return;
  }
  CString s(param);
  s.MakeUpper();
  if (s == "MW")
    m_windowed = TRUE;
  else if (s == "MC")
    m_carefulMode = TRUE;
  else if (s == "M800")
    m_screenSize = 1;
  else if (s == "M1024")
    m_screenSize = 0;
  else if (s == "NM")
    m_noMovies = TRUE;
}

// ---- CTavoApp ----

CTavoApp::CTavoApp() : CGameApp(resources::kAppName) {
  m_iconId = 128;
  auto& hooks = GetTaskShellHooks();
  hooks.mainFrameWnd = &HookMainFrame;
  hooks.activeGameDocument = &HookActiveDoc;
}

CTavoApp::~CTavoApp() {
  SetMessageManagers(nullptr, nullptr);
  m_messages.reset();
  m_bushouMessages.reset();
  m_fonts.reset();
  SetDefaultMessageFont(nullptr);
  auto& hooks = GetTaskShellHooks();
  hooks.mainFrameWnd = nullptr;
  hooks.activeGameDocument = nullptr;
}

CString CTavoApp::GetEudcFontFile() {
  // The extra-character font sits with the game's data.
  std::string folder = tavo::sys::DataFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return CString((folder + "GDGAIJI.TTE").c_str());
}

BOOL CTavoApp::InitInstance() {
  // Before anything of the install is used, the game holds the list and
  // the pin of each install it runs from for as long as it runs: the install holding
  // its program (also when it was started through the dynamic loader), the
  // one holding the link it was started through, if any, and the one
  // holding its data folder (which may lie inside an install of which the
  // program is no part). An uninstaller of any user
  // sees that hold, and a game started while one removes the install cannot
  // take it and refuses, rather than run on without its files. Nothing
  // outside an install is held, and a list is opened by its name alone, as
  // an execute-only folder allows.
  std::set<std::string> folders;
  const std::string data = tavo::sys::DataFolder();
  for (const std::string& named : {tavo::sys::InvokedFolder(), tavo::sys::ProgramFolder(), data}) {
    // The folder itself where a link names it (TAVO_DATA may); a data
    // folder that is not there is told as missing data, further on.
    char real[PATH_MAX];
    if (named.empty() || !::realpath(named.c_str(), real) || !folders.insert(real).second) continue;
    std::string why;
    std::vector<tavo::sys::LockHolder> holders;
    const tavo::sys::InstallHold hold = tavo::sys::HoldInstallOf(real, why, &holders);
    if (hold == tavo::sys::InstallHold::Held) continue;
    // A file system that keeps no locks lets no uninstaller take one either.
    if (hold == tavo::sys::InstallHold::NoLocks) {
      std::fprintf(stderr, "tavo: the install's list is not held (%s); no uninstaller can lock it meanwhile\n",
                   why.c_str());
      continue;
    }
    if (hold == tavo::sys::InstallHold::BeingRemoved) {
      ReportStartupFailure("the install is being removed (" + why + ")");
      ShowFailure(kBeingRemovedText);
    } else if (hold == tavo::sys::InstallHold::HeldByOther) {
      // Only who may write the list can hold it so: named, and no removal
      // spoken of.
      std::string named, shown;
      for (const tavo::sys::LockHolder& h : holders) {
        named += h.pid > 0 ? "\n" + std::to_string(h.pid) + " (" + h.name + ", " + h.owner + ")"
                           : std::string("\n") + "a program the system does not show";
        shown += h.pid > 0 ? "\n行程 " + std::to_string(h.pid) + "（" + h.name + "，使用者 " + h.owner + "）"
                           : std::string("\n") + kUnnamedHolderText;
      }
      ReportStartupFailure("the install's list is held by another program (" + why + ")" + named);
      ShowFailure((std::string(kInstallHeldText) + "\n\n「" + why + "」" + shown).c_str());
    } else {
      ReportStartupFailure("the install's list cannot be held (" + why + ")");
      ShowFailure((std::string(kInstallUnheldText) + "\n\n" + why).c_str());
    }
    m_startupFailed = true;
    return FALSE;
  }
  // Started from its file just before an uninstaller took the folder and
  // removed that file (one replaced by a new install is no removal).
  if (const std::string program = tavo::sys::ProgramFile(); !program.empty()) {
    struct stat st{};
    if (::lstat(program.c_str(), &st) != 0 && errno == ENOENT) {
      ReportStartupFailure("the install is being removed (" + program + ": the program file has been removed)");
      ShowFailure(kBeingRemovedText);
      m_startupFailed = true;
      return FALSE;
    }
  }
  // The owner-drawn control classes the dialog templates name.
  AppServices().controls->RegisterControlClasses();
  return CGameApp::InitInstance();
}

void CTavoApp::AddDocTemplates() {
  AddDocTemplate(
      new CSingleDocTemplate(128, RUNTIME_CLASS(CTavoDoc), RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CTavoView)));
}

BOOL CTavoApp::ProcessCommandLine() {
  CTavoCommandLineInfo info;
  ParseCommandLine(info);
  m_screenSize = info.m_screenSize;
  m_windowed = info.m_windowed;
  m_carefulMode = info.m_carefulMode;
  m_noMovies = info.m_noMovies;
  // The game's window is made only after start-up has asked and told what
  // it must: its notices and the launcher stand alone meanwhile, not in an
  // empty black window. A window of a known size opens at that size,
  // whatever shows first.
  tavo::win::FitScreenToLoneWindows();
  if (m_windowed && (m_screenSize == 0 || m_screenSize == 1))
    tavo::win::PrepareScreenMode(m_screenSize == 1 ? 800 : 1024, m_screenSize == 1 ? 600 : 768, false);
  return OnStartup(info) && ProcessShellCommand(info);
}

BOOL CTavoApp::InitSubsystems() {
  // Without a data set every file of it is missing: that is said first, and
  // instead of each file found missing.
  const bool dataSet = tavo::sys::HasDataSet(tavo::sys::DataFolder());
  if (!dataSet) ReportMissingDataSet();
  if (!InitGraphicManager(dataSet)) {
    CString text;
    text.Format(kFailedFormat, kGraphicStep);
    ShowFailure(text);
    if (dataSet) ReportStartupFailure(GetGraphicManager().GetError());
    return FALSE;
  }
  if (!InitSound(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr)) {
    if (!HasBGMDevice()) ShowFailure(kNoMusicText);
    if (!HasSEDevice()) ShowFailure(kNoSoundText);
  }
  // Each failure is shown through the message-script alert as "%s失敗。".
  std::string reason;
  if (!CreateMessageManagers(m_messages, m_bushouMessages, &reason)) {
    if (dataSet) ReportStartupFailure(reason);
    return FALSE;
  }
  SetMessageManagers(m_messages.get(), m_bushouMessages.get());
  return TRUE;
}

BOOL CTavoApp::RunLauncher() {
  if (m_windowed || m_screenSize != 2) return TRUE;
  // A program run headless from the shell has nobody to answer the
  // launcher: it takes the launcher's first choice, full-screen play (the
  // same as a window where nothing is shown), rather than wait for nobody.
  const auto* headless = dynamic_cast<const tavo::backend::null::NullBackend*>(&tavo::backend::Get());
  if (headless && headless->EndsWhenStuck()) return TRUE;
  for (;;) {
    const int choice = AppServices().windows->RunLauncher();
    if (choice == resources::IDC_LAUNCH_FULLSCREEN) return TRUE;
    if (choice != resources::IDC_LAUNCH_WINDOW) return FALSE;
    m_windowed = TRUE;
    if (CheckDisplay()) return TRUE;
    m_windowed = FALSE;
  }
}

void CTavoApp::CheckUserFolder() {
  const std::string folder = tavo::sys::UserFolder();
  // The files the game writes in its folder by fixed names; a file the player
  // names (a chronology) has its leftovers swept by its next writer.
  tavo::sys::RemoveStaleTemporaryFiles(folder, GameWrittenFiles());
  tavo::sys::WriteFailure failure = tavo::sys::WriteFailure::None;
  std::string error;
  if (tavo::sys::CheckFolderWritable(folder, &failure, &error)) return;
  CString text(kUserFolderUnwritable);
  if (*DescribeWriteFailure(failure)) {
    text += "\n";
    text += DescribeWriteFailure(failure);
  }
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
  std::fprintf(stderr, "tavo: the user folder cannot be written: %s\n", error.c_str());
}

void CTavoApp::CheckSettingsStore() {
  // The store has said so on standard error already; the box tells the player.
  bool setAside = false;
  const std::string kept = tavo::sys::TakeRegistryNotice(&setAside);
  if (kept.empty()) return;
  CString text(setAside ? kSettingsSetAside : kSettingsLeftAsIs);
  text += "\n";
  text += text::PathForMessage(kept).c_str();
  AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

int CTavoApp::ExitInstance() {
  const int code = CGameApp::ExitInstance();
  return m_startupFailed ? 1 : code;
}

BOOL CTavoApp::OnStartup(CCommandLineInfo&) {
  CheckUserFolder();
  CheckSettingsStore();
  WriteUserReport();
  // The report goes to disk once, with what start-up found, however it ends.
  struct ReportAtTheEnd {
    ~ReportAtTheEnd() { FlushUserReport(); }
  } report;
  m_startupFailed = true;  // until the steps below are through
  if (!CheckDisplay()) return FALSE;
  if (!InitSubsystems()) return FALSE;
  m_startupFailed = false;
  if (!RunLauncher()) return FALSE;  // the player chose to quit
  m_startupFailed = true;
  if (!SetUpDisplayMode()) return FALSE;
  m_fonts = std::make_unique<CMessageFontCache>();
  if (!m_fonts->Create()) {
    m_fonts.reset();
    return FALSE;
  }
  m_startupFailed = false;
  return TRUE;
}

BOOL CTavoApp::OnMainWindowCreated() {
  SetRandomSeed(static_cast<std::uint32_t>(GetDataValue("Rand", 0)));
  // TAVO_SEED=N starts the game's chances from N and keeps real time out of
  // them, so the same clicks play the same game again (the team's window
  // checks replay a visit this way). A value that is no plain number is
  // refused, and the game keeps its usual seed.
  if (const char* text = std::getenv("TAVO_SEED")) {
    if (const std::optional<std::uint32_t> seed = ParseFixedSeed(text)) {
      SetRandomSeed(*seed);
      m_fixedSeed = true;
    } else {
      std::fprintf(stderr, "tavo: TAVO_SEED=%s is not a number from 0 to 4294967295; ignored\n", text);
    }
  }
  // The help books lie with the game's data (each "X.hlp" read as the book
  // folder "Help/X/" beside it), not necessarily in the program's folder: an
  // installed game keeps its data under the data folder's own search
  // (TAVO_DATA, the program's folder, the user's and the system's data
  // folders), and the books are part of that data set.
  if (auto* frame = dynamic_cast<CMainFrame*>(m_pMainWnd)) {
    static const char* const kHelpFiles[2] = {"Tavo_ttr.hlp", "Tavo_trb.hlp"};
    for (int i = 0; i < 2; ++i) {
      m_help[i] = std::make_unique<CHelpManager>();
      m_help[i]->Init(frame, (tavo::sys::DataFolder() + kHelpFiles[i]).c_str());
    }
  }
  // Text sprites without a font of their own write in the first font.
  if (m_fonts)
    if (auto* font = static_cast<CFont*>(m_fonts->GetFont(0))) {
      LOGFONT lf;
      if (font->GetLogFont(&lf)) SetDefaultMessageFont(&lf);
    }
  // The edge-scroll arrows and the link hand are the program's own cursors.
  resources::RegisterGameCursors();
  AppServices().controls->InstallControlSchemes();
  ApplySoundConfigFlag(GetConfigFlags());
  CToshiRelationCache::AddRef(1);
  if (m_pMainWnd && m_pMainWnd->m_hWnd && ::SetTimer(m_pMainWnd->m_hWnd, kHeartbeatTimer, kHeartbeatMs, nullptr))
    m_beat = Beat::Fast;
  return TRUE;
}

void CTavoApp::PaceHeartbeat() {
  if (!m_pMainWnd || !m_pMainWnd->m_hWnd) return;
  const HWND wnd = m_pMainWnd->m_hWnd;
  const DWORD now = GetTickCount();
  // A frame of the view's own animations is stepped in the pass in which it
  // comes due and presented as the loop goes to wait: a change that close
  // after it is that frame; any other change is motion.
  constexpr DWORD kFrameSlackMs = 3 * kHeartbeatMs;
  constexpr DWORD kStillMs = 1000;
  const DWORD changed = tavo::win::LastScreenChangeTime();
  if (changed != m_seenChange) {
    m_seenChange = changed;
    if (!m_framed || changed - m_frameTime > kFrameSlackMs) m_lastMotion = changed;
  }
  DWORD due = CAnimationVO::kNever;
  if (CTavoDoc* doc = GetTavoDoc())
    if (auto* view = dynamic_cast<CTavoView*>(doc->GetMainView())) due = view->NextFrameTick(now);
  if (m_frameDue != CAnimationVO::kNever && static_cast<std::int32_t>(now - m_frameDue) >= 0) {
    m_frameTime = now;
    m_framed = true;
  }
  // The view's last animation has just stopped: a task that waited for it
  // goes on a step a beat, with no frame or input left to wake it, so the
  // beat keeps on for a still second as after motion.
  if (m_frameDue != CAnimationVO::kNever && due == CAnimationVO::kNever) m_lastMotion = now;
  m_frameDue = due;
  // Input or a message (a paint is the loop's own) wakes it; so does motion.
  const UINT message = m_msgCur.message;
  const bool woken = message != WM_TIMER && message != WM_PAINT;
  if (woken || now - m_lastMotion < kStillMs) {
    if (m_beat != Beat::Fast && ::SetTimer(wnd, kHeartbeatTimer, kHeartbeatMs, nullptr)) m_beat = Beat::Fast;
  } else if (due == CAnimationVO::kNever) {
    if (m_beat != Beat::Off) ::KillTimer(wnd, kHeartbeatTimer);
    m_beat = Beat::Off;
  } else if (m_beat != Beat::Resting || m_beatDue != due) {
    const auto ahead = static_cast<std::int32_t>(due - now);
    const UINT wait = ahead > static_cast<std::int32_t>(kHeartbeatMs) ? static_cast<UINT>(ahead) : kHeartbeatMs;
    if (::SetTimer(wnd, kHeartbeatTimer, wait, nullptr)) {
      m_beat = Beat::Resting;
      m_beatDue = due;
    }
  }
}

BOOL CTavoApp::PreTranslateMessage(MSG* msg) {
  if (msg && msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && m_pMainWnd && m_pMainWnd->m_hWnd) {
    const UINT id = ::GetKeyState(VK_SHIFT) < 0 ? 33302 : 33301;
    m_pMainWnd->PostMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return TRUE;
  }
  return CGameApp::PreTranslateMessage(msg);
}

BOOL CTavoApp::OnIdle(LONG count) {
  const BOOL more = StepIdle(count);
  // Paced after the pass: the view's frames due now have been stepped.
  if (count == 0) PaceHeartbeat();
  return more;
}

BOOL CTavoApp::StepIdle(LONG count) {
  CWinApp::OnIdle(count);
  // The settings the last messages changed go to disk together.
  tavo::sys::FlushRegistry();
  // Finished sound buffers are reported here: an effect that ended closes
  // its device.
  MediaPollDevices();
  if (!m_fixedSeed) Random15();  // the sequence moves on with real time
  CTavoDoc* doc = GetTavoDoc();
  if (!doc) return FALSE;
  doc->OnIdleStep();
  if (auto* view = dynamic_cast<CTavoView*>(doc->GetMainView())) view->OnIdle();
  // Keep stepping while the tree moves (a switch to make, another task
  // running, the sequence in a new state); a waiting tree is stepped again by
  // the next message or the frame's heartbeat instead of spinning.
  CMainSequenceProcess* root = doc->GetRootTask();
  if (!root) return FALSE;
  CTask* deepest = root->GetDeepest();
  const bool moved = deepest != m_lastDeepest || root->GetState() != m_lastState;
  m_lastDeepest = deepest;
  m_lastState = root->GetState();
  return moved || deepest->HasPendingSwitch() || deepest->HasMoreSteps();
}

int CTavoApp::OnExit() {
  WriteDataValue("Rand", static_cast<int>(GetRandomSeed()));
  TermGraphicManager();
  TermSound();
  SetMessageManagers(nullptr, nullptr);
  m_messages.reset();
  m_bushouMessages.reset();
  AppServices().controls->ClearControlSchemes();
  CToshiRelationCache::Release(CToshiRelationCache::GetRefCount());
  DeleteEudcFontValue();
  return 0;
}

int CTavoApp::DoMessageBox(LPCSTR text, UINT type, UINT helpId) {
  CMainFrame* frame = GetMainFrame();
  if (IsGraphicManagerReady() && frame && GetTavoDoc()) {
    static constexpr int kOkImages[] = {3543};
    static constexpr int kOkCancelImages[] = {3543, 3513};
    static constexpr int kYesNoImages[] = {3562, 3541};
    static const char* const kOkTexts[] = {"關閉"};
    static const char* const kOkCancelTexts[] = {"執行", "取消"};  // 執行, 取消
    static const char* const kYesNoTexts[] = {"是", "否"};         // 是, 否
    GameMessageBoxRequest request{text, -1, nullptr, nullptr, 4312, POINT{-1, -1}};
    switch (type & 0xF) {
      case MB_OK:
        request = {text, 0, kOkImages, kOkTexts, 4312, POINT{-1, -1}};
        break;
      case MB_OKCANCEL:
        request = {text, 1, kOkCancelImages, kOkCancelTexts, 4312, POINT{-1, -1}};
        break;
      case MB_YESNO:
        request = {text, 2, kYesNoImages, kYesNoTexts, 4312, POINT{-1, -1}};
        break;
      default:
        break;
    }
    if (request.kind >= 0) {
      request.help = helpId;
      if ((type & 0xF00) == MB_DEFBUTTON2) request.defaultButton = 1;
      if ((type & 0xF00) == MB_AT_MOUSE) {
        request.position = frame->GetLastMousePos();
        request.frameImage = 4313;
      }
      const int result = AppServices().windows->ShowMessageBox(request);
      if (result != -1) return result;
    }
  }
  return CGameApp::DoMessageBox(text, type, helpId);
}

bool CTavoApp::RunUntil(const std::function<bool()>& done, DWORD limitMs) {
  const DWORD start = GetTickCount();
  DWORD instant = start;
  int passes = 0;
  LONG count = 0;
  while (!done()) {
    const DWORD now = GetTickCount();
    if (now - start > limitMs) return false;
    if (now != instant) {
      instant = now;
      passes = 0;
    } else if (++passes > kPassesAtOneInstant) {
      return false;
    }
    MSG m;
    if (::PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        ::PostQuitMessage(static_cast<int>(m.wParam));
        return done();
      }
      if (!PreTranslateMessage(&m)) {
        ::TranslateMessage(&m);
        ::DispatchMessage(&m);
      }
      count = 0;
      continue;
    }
    if (!OnIdle(count++)) ::WaitMessage();
  }
  return true;
}

void* CTavoApp::GetFont(int n) const { return m_fonts ? m_fonts->GetFont(n) : nullptr; }

CTavoDoc* CTavoApp::GetTavoDoc() const { return GetActiveTavoDoc(); }
CMainFrame* CTavoApp::GetMainFrame() const { return dynamic_cast<CMainFrame*>(m_pMainWnd); }

// ---- profile ----

namespace {
CString EntryName(const CRuntimeClass* cls, LPCSTR name) {
  CString entry;
  entry.Format("%s %s", cls->m_lpszClassName, name);
  return entry;
}
}  // namespace

BOOL CTavoApp::WriteWindowValue(LPCSTR section, const CRuntimeClass* cls, LPCSTR name, int value) {
  if (!cls || !name) return FALSE;
  return WriteProfileInt(section, EntryName(cls, name), value);
}

int CTavoApp::GetWindowValue(LPCSTR section, const CRuntimeClass* cls, LPCSTR name, int defaultValue) {
  if (!cls || !name) return defaultValue;
  return static_cast<int>(GetProfileInt(section, EntryName(cls, name), defaultValue));
}

BOOL CTavoApp::WritePos(LPCSTR section, const CRuntimeClass* cls, POINT pos) {
  const auto packed = (static_cast<std::uint32_t>(pos.y) << 16) | (static_cast<std::uint32_t>(pos.x) & 0xFFFFu);
  return WriteWindowValue(section, cls, "Pos", static_cast<int>(packed));
}

BOOL CTavoApp::WriteSize(LPCSTR section, const CRuntimeClass* cls, SIZE size) {
  const auto packed = (static_cast<std::uint32_t>(size.cy) << 16) | (static_cast<std::uint32_t>(size.cx) & 0xFFFFu);
  return WriteWindowValue(section, cls, "Size", static_cast<int>(packed));
}

POINT CTavoApp::GetPos(LPCSTR section, const CRuntimeClass* cls) {
  const int v = GetWindowValue(section, cls, "Pos", 0);
  return POINT{static_cast<std::int16_t>(v & 0xFFFF), v >> 16};
}

SIZE CTavoApp::GetSize(LPCSTR section, const CRuntimeClass* cls) {
  const auto v = static_cast<std::uint32_t>(GetWindowValue(section, cls, "Size", 0));
  return SIZE{static_cast<LONG>(v & 0xFFFF), static_cast<LONG>(v >> 16)};
}

BOOL CTavoApp::WriteDataValue(LPCSTR name, int value) { return WriteProfileInt("Data", name, value); }

int CTavoApp::GetDataValue(LPCSTR name, int defaultValue) {
  return static_cast<int>(GetProfileInt("Data", name, defaultValue));
}

BOOL CTavoApp::ChangeBit(const char* format, int n, int count, int set) {
  if (n < 0 || n >= count) return FALSE;
  CString name;
  name.Format(format, n / 32);
  auto bits = static_cast<std::uint32_t>(GetDataValue(name, 0));
  const std::uint32_t bit = 1u << (n % 32);
  bits = set ? (bits | bit) : (bits & ~bit);
  return WriteDataValue(name, static_cast<int>(bits));
}

int CTavoApp::TestBit(const char* format, int n, int count) {
  if (n < 0 || n >= count) return 0;
  CString name;
  name.Format(format, n / 32);
  return (static_cast<std::uint32_t>(GetDataValue(name, 0)) >> (n % 32)) & 1u;
}

BOOL CTavoApp::SetGameClear(int bits) {
  if (bits != 1 && bits != 2) return FALSE;
  return WriteDataValue("GameClear", GetDataValue("GameClear", 0) | bits);
}

int CTavoApp::TestGameClear(int bits) {
  if (bits < 1 || bits > 3) return 0;
  return GetDataValue("GameClear", 0) & bits;
}

int CTavoApp::GetMessageSpeed() { return StoredMessageSpeed(GetDataValue("MessageSpeed", 7)); }
