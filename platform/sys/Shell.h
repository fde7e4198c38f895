#pragma once
// The desktop's "open": a web address in the user's browser, a local page
// in the user's viewer, and the help viewer built on it. The opener is
// `xdg-open`, started with an argument vector (never through a shell) and
// not waited for. Refused: addresses other than http and https or holding
// blanks or control bytes; local files that do not exist, are not regular
// files, or lie outside their folder once symbolic links are resolved.
// Headless, nothing is started: every call is recorded instead.
#include <string>
#include <vector>

#include "platform/win/Types.h"

namespace tavo::sys {

enum class ShellResult { Opened, Refused, NotFound, Failed };

ShellResult ShellOpenUrl(const std::string& url);
ShellResult ShellOpenFile(const std::string& path, const std::string& folder);
// Whether the address is one the opener takes (http or https, no blanks).
bool IsOpenableUrl(const std::string& url);

// The calls of this run, as "url <address>", "file <resolved path>" and
// "help <file> <command> <data>", kept by the recording opener; at most the
// last 256.
std::vector<std::string>& ShellCallLog();

// What the desktop's "open" does with a target it accepted (kind "url" or
// "file"), and with each call of the help viewer: the platform's part
// (platform/PlatformServices.h) holds the one in use.
class CShellOpener {
 public:
  virtual ShellResult Open(const char* kind, const std::string& target) = 0;
  virtual void NoteHelpCall(const std::string& call) = 0;

 protected:
  ~CShellOpener() = default;  // never destroyed (platform/PlatformServices.h)
};
// Starts the opener with the target; the help viewer's calls go unnoted.
CShellOpener& StartingShellOpener();
// Starts nothing: every call goes to ShellCallLog().
CShellOpener& RecordingShellOpener();
// The game's: records on a headless backend, where nobody would see what
// opened, and starts the opener otherwise.
CShellOpener& DesktopShellOpener();

// Waits for the openers started so far to end (at exit; tests).
void WaitForOpeners();

// The help book of "X.hlp" is the folder "Help/X/" beside it (found without
// regard to case): "index.html" holds its contents, "<n>.html" the page of
// context number n.
std::string HelpBookFolder(const std::string& helpFile);

}  // namespace tavo::sys

// The help viewer's calls. A window suffix (" >main") on the file is
// ignored: the browser shows every page in its own window.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_FINDER = 0x000B;
BOOL WinHelp(HWND owner, LPCSTR helpFile, UINT command, ULONG_PTR data);
// The "open" verb of the shell; above 32 on success, as the old call.
HINSTANCE ShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR folder, int show);
