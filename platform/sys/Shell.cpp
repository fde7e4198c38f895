/*
 * Opens web addresses and local pages with xdg-open and answers the Windows-style calls WinHelp
 * and ShellExecute on top of that. ShellOpenUrl and ShellOpenFile check a target first and hand
 * only an accepted one to the opener held by PlatformServices(). The desktop opener then chooses,
 * call by call, between starting a process and writing to the log. Ids of started processes stay
 * in g_children until a later start or WaitForOpeners collects them.
 */
#include "platform/sys/Shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "platform/PlatformServices.h"
#include "platform/backend/Backend.h"
#include "platform/sys/Files.h"

extern char** environ;

namespace tavo::sys {

namespace {

constexpr std::size_t kLogLimit = 256;
// An id must leave the list once waitpid has reported its end, as the kernel may then give the
// number to another process.
std::vector<pid_t> g_children;

CShellOpener& Opener() { return *PlatformServices().shellOpener; }

void Record(const char* kind, const std::string& text) {
  auto& log = ShellCallLog();
  // The oldest entry goes before the new one is added: the 257th call leaves calls 2 to 257.
  if (log.size() >= kLogLimit) log.erase(log.begin());
  std::string entry(kind);
  entry += ' ';
  entry += text;
  log.push_back(std::move(entry));
}

// Openers that ended are collected at the next call; none is waited for.
void ReapChildren() {
  for (auto it = g_children.begin(); it != g_children.end();) {
    int status = 0;
    // With WNOHANG, 0 means the child still runs. Its id means it has just been collected, and -1
    // that there is nothing to collect, so both drop the entry.
    if (::waitpid(*it, &status, WNOHANG) != 0)
      it = g_children.erase(it);
    else
      ++it;
  }
}

ShellResult StartOpener(const std::string& target) {
  ReapChildren();
  // argv needs writable characters, so both texts are local copies that live until the spawn
  // returns. The target is a single argument, and blanks or quotes in a path need no escaping.
  std::string program = "xdg-open", argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, "xdg-open", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself instead of setting -1. Zero tells only that a
  // process was made, so Opened says nothing about how xdg-open ends.
  if (rc != 0) return ShellResult::Failed;
  g_children.push_back(pid);
  return ShellResult::Opened;
}

// Only s is folded to lower case, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

std::string RealPath(const std::string& path) {
  char buffer[PATH_MAX];
  // An empty result stands for a path that cannot be resolved, such as one that does not exist.
  return ::realpath(path.c_str(), buffer) ? std::string(buffer) : std::string();
}

}  // namespace

std::vector<std::string>& ShellCallLog() {
  static std::vector<std::string> log;
  return log;
}

void WaitForOpeners() {
  for (pid_t pid : g_children) {
    int status = 0;
    // A signal can end the wait early with EINTR, and the same child is then waited for again. Any
    // other error moves on to the next id.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  g_children.clear();
}

namespace {

class CStartingShellOpener final : public CShellOpener {
 public:
  ShellResult Open(const char*, const std::string& target) override { return StartOpener(target); }
  void NoteHelpCall(const std::string&) override {}
};

class CRecordingShellOpener final : public CShellOpener {
 public:
  ShellResult Open(const char* kind, const std::string& target) override {
    Record(kind, target);
    return ShellResult::Opened;
  }
  void NoteHelpCall(const std::string& call) override { Record("help", call); }
};

class CDesktopShellOpener final : public CShellOpener {
 public:
  ShellResult Open(const char* kind, const std::string& target) override { return Chosen().Open(kind, target); }
  void NoteHelpCall(const std::string& call) override { Chosen().NoteHelpCall(call); }

 private:
  // The backend is asked on every call and the answer is not kept.
  static CShellOpener& Chosen() { return backend::Get().IsHeadless() ? RecordingShellOpener() : StartingShellOpener(); }
};

}  // namespace

CShellOpener& StartingShellOpener() {
  static CStartingShellOpener opener;
  return opener;
}

CShellOpener& RecordingShellOpener() {
  static CRecordingShellOpener opener;
  return opener;
}

CShellOpener& DesktopShellOpener() {
  static CDesktopShellOpener opener;
  return opener;
}

bool IsOpenableUrl(const std::string& url) {
  std::size_t rest = 0;
  if (StartsWithNoCase(url, "https://"))
    rest = 8;
  else if (StartsWithNoCase(url, "http://"))
    rest = 7;
  else
    return false;
  if (url.size() == rest || url[rest] == '/') return false;  // no host
  // The byte must be unsigned: as a signed char, the bytes from 0x80 up would be negative and
  // count as control bytes.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

ShellResult ShellOpenUrl(const std::string& url) {
  if (!IsOpenableUrl(url)) return ShellResult::Refused;
  return Opener().Open("url", url);
}

ShellResult ShellOpenFile(const std::string& path, const std::string& folder) {
  // Both paths are resolved before they are compared, so links and ".." cannot hide where the file
  // lies. A matching prefix is not enough: with root "/a/Help/X", the file "/a/Help/X2/index.html"
  // matches too, but has '2' and not '/' at index 9.
  const std::string root = RealPath(folder);
  const std::string file = RealPath(path);
  if (root.empty() || file.empty()) return ShellResult::NotFound;
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return ShellResult::NotFound;
  // Inside the folder once links are followed: a page linked elsewhere is refused.
  if (file.compare(0, root.size(), root) != 0 || file.size() <= root.size() || file[root.size()] != '/')
    return ShellResult::Refused;
  return Opener().Open("file", file);
}

// "docs/Game.hlp" looks in "docs" for "Help/Game/index.html" and returns the folder of the page
// found, with a closing slash. A bare "Game.hlp" looks in ".". Without a contents page the result
// is empty, which WinHelp takes as no book.
std::string HelpBookFolder(const std::string& helpFile) {
  const std::filesystem::path p(helpFile);
  const std::string name = p.stem().string();
  if (name.empty()) return {};
  const std::filesystem::path parent = p.parent_path();
  const std::string dir = parent.empty() ? std::string(".") : parent.string();
  std::string page("Help/");
  page += name;
  page += "/index.html";
  const auto contents = FindFileNoCase(dir, page);
  if (!contents) return {};
  return std::filesystem::path(*contents).parent_path().string() + "/";
}

}  // namespace tavo::sys

BOOL WinHelp(HWND, LPCSTR helpFile, UINT command, ULONG_PTR data) {
  using namespace tavo::sys;
  if (!helpFile || !*helpFile) return FALSE;
  std::string file = helpFile;
  // The window suffix names a window of the old viewer; the browser has none.
  if (const auto at = file.find(" >"); at != std::string::npos) file.erase(at);
  if (file.empty()) return FALSE;
  {
    // Noted with the window suffix still on it and before the book is looked for, so quit calls
    // and calls that fail later are noted too.
    std::string call(helpFile);
    call += ' ';
    call += std::to_string(command);
    call += ' ';
    call += std::to_string(data);
    Opener().NoteHelpCall(call);
  }
  // Answered before the book is looked for, so quitting succeeds even without one.
  if (command == HELP_QUIT) return TRUE;
  const std::string book = HelpBookFolder(file);
  if (book.empty()) return FALSE;
  // HELP_CONTEXT with data 12 asks for "12.html"; a command other than the two handled here fails.
  std::string page;
  if (command == HELP_FINDER)
    page = "index.html";
  else if (command == HELP_CONTEXT)
    page = std::to_string(data) + ".html";
  else
    return FALSE;
  // A context without a page of its own opens the contents.
  auto found = FindFileNoCase(book, page);
  if (!found) found = FindFileNoCase(book, "index.html");
  return found && ShellOpenFile(*found, book) == ShellResult::Opened ? TRUE : FALSE;
}

// Takes only web addresses: a local path does not pass ShellOpenUrl and gives 5. A null verb
// counts as "open", and the remaining arguments are ignored.
HINSTANCE ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  using namespace tavo::sys;
  auto code = [](std::intptr_t n) { return reinterpret_cast<HINSTANCE>(n); };
  if (verb && std::strcmp(verb, "open") != 0) return code(31);  // no association
  if (!file || !*file) return code(2);
  switch (ShellOpenUrl(file)) {
    case ShellResult::Opened:
      return code(42);
    case ShellResult::Refused:
      return code(5);  // access denied
    // Reached when the opener could not be started.
    default:
      return code(31);
  }
}
