#pragma once
// The uninstaller's run, from its command line to the release of the second
// stage: refuses while the game runs, runs once at a time, asks, copies the
// second stage away and starts the copy with the folder depth and its own
// path, waiting, then removes what the information file lists and lets the
// copy go on. The copy is a file of no name in memory, run by its
// descriptor: nothing is made in a folder another user may write, and
// nothing is left when a run is killed.
#include <functional>
#include <string>
#include <vector>

#include "unlurn/Texts.h"

namespace unlurn {

// The game's main window class; while one exists nothing is removed.
inline constexpr const char* kGameWindowClass = "LURN_TAVOEXWINDOW";
// The install's game program, looked for among the running processes.
inline constexpr const char* kGameProgramName = "tavo";
inline constexpr const char* kRemoverName = "rmLurn.bin";
// The name the copy is started under (it has no path).
inline constexpr const char* kRemoverCopyName = "~rmLurn.~";

struct UnlurnRun {
  // The running program's full path (empty: it could not be learnt).
  std::string ownPath;
  // The file the system runs as this program, when it can tell (not when
  // started through the dynamic loader): the install folder held must hold
  // this very file.
  bool imageKnown = false;
  unsigned long long imageDev = 0, imageIno = 0;
  std::string commandLine;
  // Starts the program open as `program` (the second stage's copy, which
  // has no name anywhere) with `args` and `wait` as its standard input,
  // without waiting; false (errno saying why) when it could not be started.
  std::function<bool(int program, int wait, const std::vector<std::string>& args)> start;
};

// Runs the program open as `program` in a child of its own, working in the
// root folder, `wait` as its standard input and the standard streams its
// only descriptors; false (errno saying why) when it could not be started.
bool StartProgram(int program, int wait, const std::vector<std::string>& args);

// The run; always 0, as the program's exit status.
int RunUnlurn(const UnlurnRun& run, UnlurnUi& ui);

// The single-instance lock ("unLurnMutex"): a lock file in the runtime
// folder. False when another process holds it (`error` 0) or when it cannot
// be taken (`error` the reason: ELOOP for a link, EINVAL for what is not a
// plain file, EISDIR for a folder, ...).
bool AcquireUnlurnLock(int* error = nullptr);
// Where the lock file lies.
std::string UnlurnLockPath();
void ReleaseUnlurnLock();

}  // namespace unlurn
