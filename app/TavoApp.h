#pragma once
// The application object. CGameApp turns InitInstance into a fixed chain of
// virtual steps (single instance, window classes, templates, command line,
// start-up, post-window set-up, exit); CTavoApp fills them in for the game:
// the registry profile, the switches, the start-up sequence of the services,
// the idle loop that steps the game, and the game's own message box.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/mfc/WinApp.h"

class CHelpManager;
class CMessageManager;
class CMessageFontCache;
class CMainFrame;
class CTask;

class CGameApp : public CWinApp {
  DECLARE_DYNAMIC(CGameApp)
 public:
  explicit CGameApp(LPCSTR appName = nullptr) : CWinApp(appName) {}

  BOOL InitInstance() override;
  int ExitInstance() override;

  // The chain's steps, in slot order.
  virtual const char* GetWindowClassName() { return nullptr; }
  virtual CString GetEudcFontFile() { return CString(); }
  virtual const char* GetAppName() { return nullptr; }
  virtual BOOL ProcessCommandLine();
  virtual void AddDocTemplates() {}
  virtual BOOL OnStartup(CCommandLineInfo& commandLine) {
    (void)commandLine;
    return TRUE;
  }
  virtual BOOL OnMainWindowCreated() { return TRUE; }
  virtual int OnExit() { return 0; }
  virtual BOOL RegisterWindowClasses();

  // Enables or disables Close on the main frame and the exit command; returns
  // the previous setting.
  BOOL EnableClose(BOOL enable);
  BOOL IsCloseEnabled() const { return m_closeEnabled; }
  BOOL OnCmdMsg(UINT id, int code) override;

  UINT m_iconId = 0;

 protected:
  BOOL m_closeEnabled = TRUE;
};

class CTavoCommandLineInfo : public CCommandLineInfo {
 public:
  void ParseParam(const char* param, BOOL flag, BOOL last) override;

  int m_screenSize = 2;  // 0 = 1024×768, 1 = 800×600, 2 = not chosen
  BOOL m_windowed = FALSE;
  BOOL m_carefulMode = FALSE;
  BOOL m_noMovies = FALSE;
};

class CTavoApp : public CGameApp {
  DECLARE_DYNAMIC(CTavoApp)
 public:
  CTavoApp();
  ~CTavoApp() override;

  BOOL InitInstance() override;
  BOOL OnIdle(LONG count) override;
  // F1 opens the help at its context topic (the first book), Shift+F1 the
  // second book's contents, on every screen and in every dialog.
  BOOL PreTranslateMessage(MSG* msg) override;
  BOOL OnCmdMsg(UINT id, int code) override;
  // Command 57664: the version dialog, modal, without a parent.
  void OnAppAbout();
  int DoMessageBox(LPCSTR text, UINT type, UINT helpId) override;
  const char* GetWindowClassName() override { return "LURN_TAVOEXWINDOW"; }
  CString GetEudcFontFile() override;
  const char* GetAppName() override { return "Tavo"; }
  BOOL ProcessCommandLine() override;
  void AddDocTemplates() override;
  BOOL OnStartup(CCommandLineInfo& commandLine) override;
  BOOL OnMainWindowCreated() override;
  int OnExit() override;
  // 1 when start-up failed (the data, the display), else the loop's code.
  int ExitInstance() override;

  // ---- start-up steps (each shows its own message on failure) ----
  BOOL InitSubsystems();
  // Clears what killed writers left in the user folder and tells the player
  // once when the folder cannot be written (the game still starts).
  void CheckUserFolder();
  void CheckSettingsStore();
  // The launcher: full screen, window or quit. False ends the program.
  BOOL RunLauncher();

  // ---- services ----
  CMessageManager* GetMessageManager() const { return m_messages.get(); }
  CMessageManager* GetBushouMessageManager() const { return m_bushouMessages.get(); }
  void* GetFont(int n) const;
  // The help books of the main window: the first at context 1, the second
  // at its contents; 0 without the help manager.
  int ShowHelpContext();
  int ShowHelpFinder();
  CHelpManager* GetHelpManager(int n) const { return n == 0 ? m_help[0].get() : n == 1 ? m_help[1].get() : nullptr; }

  // ---- profile: window values ----
  BOOL WriteWindowValue(LPCSTR section, const CRuntimeClass* cls, LPCSTR name, int value);
  int GetWindowValue(LPCSTR section, const CRuntimeClass* cls, LPCSTR name, int defaultValue);
  BOOL WritePos(LPCSTR section, const CRuntimeClass* cls, POINT pos);
  BOOL WriteSize(LPCSTR section, const CRuntimeClass* cls, SIZE size);
  POINT GetPos(LPCSTR section, const CRuntimeClass* cls);
  SIZE GetSize(LPCSTR section, const CRuntimeClass* cls);
  // ---- profile: game values (section "Data") ----
  BOOL WriteDataValue(LPCSTR name, int value);
  int GetDataValue(LPCSTR name, int defaultValue);
  BOOL SetItemFlag(int n) { return ChangeBit("Item%d", n, 122, 1); }
  BOOL ClearItemFlag(int n) { return ChangeBit("Item%d", n, 122, 0); }
  int TestItemFlag(int n) { return TestBit("Item%d", n, 122); }
  BOOL SetMeishouFlag(int n) { return ChangeBit("Meishou%d", n, 30, 1); }
  int TestMeishouFlag(int n) { return TestBit("Meishou%d", n, 30); }
  BOOL SetEventFlag(int n) { return ChangeBit("Event%d", n, 75, 1); }
  int TestEventFlag(int n) { return TestBit("Event%d", n, 75); }
  BOOL SetSenjutsuFlag(int n) { return ChangeBit("Senjutsu%d", n, 20, 1); }
  int TestSenjutsuFlag(int n) { return TestBit("Senjutsu%d", n, 20); }
  BOOL SetGameClear(int bits);
  int TestGameClear(int bits);
  BOOL SetMessageSpeed(int speed) { return WriteDataValue("MessageSpeed", speed); }
  int GetMessageSpeed();
  BOOL SetConfigFlags(UINT bits) { return WriteDataValue("ConfigFlag", static_cast<int>(bits & 0xFFFF)); }
  UINT GetConfigFlags() { return static_cast<UINT>(GetDataValue("ConfigFlag", 3)) & 0xFFFF; }
  BOOL SetConfigBits(UINT mask) { return SetConfigFlags(GetConfigFlags() | mask); }
  BOOL ClearConfigBits(UINT mask) { return SetConfigFlags(GetConfigFlags() & ~mask); }
  UINT TestConfigBits(UINT mask) { return (mask & 0xFFFF) & GetConfigFlags(); }

  // The active game document of the main frame, if there is one.
  class CTavoDoc* GetTavoDoc() const;
  CMainFrame* GetMainFrame() const;

  // The message loop as Run drives it (messages, idle passes, waits for the
  // next message or timer) until `done` holds, the loop ends or `limitMs`
  // passed on the clock; headless runs and tools step the game with it.
  // On the headless backend the clock is virtual and moves only when this
  // loop waits (to the next timer or scripted input), so the limit counts
  // the game's own steps, never time the machine spends elsewhere; a loop
  // that keeps busy without letting the clock move gives up after
  // kPassesAtOneInstant passes.
  bool RunUntil(const std::function<bool()>& done, DWORD limitMs);
  static constexpr int kPassesAtOneInstant = 100000;

  // ---- fields (read across the shell) ----
  int m_screenSize = 2;
  int m_colorDepth = -1;
  BOOL m_windowed = FALSE;
  BOOL m_carefulMode = FALSE;
  BOOL m_noMovies = FALSE;

  // A timer of the main frame that wakes the idle loop while the game waits.
  static constexpr UINT_PTR kHeartbeatTimer = 0x7A0;
  static constexpr UINT kHeartbeatMs = 16;

 private:
  CTask* m_lastDeepest = nullptr;
  int m_lastState = 0;
  // The heartbeat beats every kHeartbeatMs while something moves that only
  // idle passes move. Once nothing but the main view's own animations has
  // moved for a second it sleeps until the view's next frame is due, and
  // stops when none is, so that a waiting game sleeps until input or a due
  // timer. Called after each first idle pass.
  void PaceHeartbeat();
  BOOL StepIdle(LONG count);
  enum class Beat { Off, Fast, Resting };
  Beat m_beat = Beat::Off;
  DWORD m_beatDue = 0;            // while resting: the tick it is set for
  DWORD m_seenChange = 0;         // the newest screen change judged so far
  DWORD m_lastMotion = 0;         // the newest change the view's frames do not explain
  DWORD m_frameDue = 0xFFFFFFFF;  // the view's next frame, as the last pass saw it
  DWORD m_frameTime = 0;          // when the view's last frame came due
  bool m_framed = false;          // whether one has

  BOOL ChangeBit(const char* format, int n, int count, int set);
  int TestBit(const char* format, int n, int count);

  std::unique_ptr<CMessageManager> m_messages;
  std::unique_ptr<CMessageManager> m_bushouMessages;
  std::unique_ptr<CMessageFontCache> m_fonts;
  std::unique_ptr<CHelpManager> m_help[2];
  bool m_startupFailed = false;
  bool m_fixedSeed = false;  // TAVO_SEED gave the seed: idle passes leave it alone
};

// The application object when it is a CTavoApp.
CTavoApp* GetTavoApp();

// The seed TAVO_SEED names: a plain decimal number that fits 32 bits, else
// nothing.
std::optional<std::uint32_t> ParseFixedSeed(const char* text);

// Global services.
bool AskYesNo(const char* text);
// With `cancelDefault` Enter answers Cancel.
bool AskOkCancel(const char* text, bool cancelDefault = false);
// The program's folder, with its trailing separator.
void GetProgramFolder(CString& path);
// The registry store's copy of the extra-character font path (other programs
// that read that key find the font); the text layer loads the file itself.
void WriteEudcFontValue(const char* path);
void DeleteEudcFontValue();

// What the game message box shows (app/AppWindows.h): kind 0 OK, 1
// OK/Cancel, 2 Yes/No.
struct GameMessageBoxRequest {
  const char* text;
  int kind;
  const int* imageIds;  // one per button
  const char* const* buttonTexts;
  int frameImage;
  POINT position;         // (-1, -1) centred
  int defaultButton = 0;  // the button Enter presses: 0 the first, 1 the second
  UINT help = 0;          // the caller's help id: above 0xFFFF its low word is a sound
};

// Runs messages (painting, timers, input) for the given time instead of
// sleeping: the frame's close wait and the screen transitions use it.
// Without input, the mouse and keys of that time are dropped, so that no
// click reaches a view while the screen changes from it to another.
void PumpMessagesFor(DWORD ms, bool input = true);
