#pragma once
// The uninstaller's run, from its command line to the start of the second
// stage: refuses while the game runs, runs once at a time, asks, copies the
// second stage away, removes what the information file lists and starts the
// copy with the folder depth and its own path.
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
inline constexpr const char* kRemoverCopyName = "~rmLurn.~";

struct UnlurnRun {
  // The running program's full path (empty: it could not be learnt).
  std::string ownPath;
  std::string commandLine;
  // Starts `program` with `args` (args[0] the program) in `folder`, without
  // waiting; false when it could not be started.
  std::function<bool(const std::string& program, const std::vector<std::string>& args, const std::string& folder)>
      start;
};

// Starts a program with posix_spawn; the child keeps only the standard streams.
bool StartProgram(const std::string& program, const std::vector<std::string>& args, const std::string& folder);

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
