#pragma once
// The uninstall-information file: a text file the install step writes, one
// keyword line ("KEY=value") or file line (a path, further comma fields
// ignored) per line, read into the lists and values below. "ICON" names an
// icon the install placed in the desktop's icon folder for its menu entries.
#include <optional>
#include <string>
#include <vector>

#include "unlurn/Texts.h"

namespace unlurn {

// The limits of the lists.
constexpr std::size_t kMaxMenuItems = 1024;
constexpr std::size_t kMaxDirectories = 1023;
constexpr std::size_t kMaxFiles = 1023;
constexpr std::size_t kMaxDlls = 64;
constexpr std::size_t kMaxFonts = 64;
constexpr std::size_t kMaxIcons = 64;
// Longest line taken; a longer one is refused whole, named by its first
// kShownLineLength bytes.
constexpr std::size_t kMaxLineLength = 259;
constexpr std::size_t kShownLineLength = 64;

struct UninstallInfo {
  std::optional<std::string> title, menuGroup, unRegistry, appRegistry, appVersion, addDir, addGaiji;
  int dirDepth = 0;
  std::vector<std::string> menuItems, directories, dlls, fontFiles, fontValues, files;
  // Icons placed in the user's icon folder, as paths below it
  // ("hicolor/48x48/apps/tavo.png").
  std::vector<std::string> icons;
};

enum class ReadResult {
  Read,         // the file was opened; whatever it held has been taken
  CannotOpen,   // told to the user; the run ends
  OutOfMemory,  // told to the user; the run ends before anything is removed
};

ReadResult ReadUninstallInfo(const std::string& path, UninstallInfo& info, UnlurnUi& ui);
// The same over the file's bytes (what the fuzzer drives).
ReadResult ParseUninstallInfo(const std::string& bytes, UninstallInfo& info, UnlurnUi& ui);
void FreeUninstallInfo(UninstallInfo& info);

// Cuts `text` at every separator; empty pieces do not count; each token is
// trimmed of blanks and tabs. The first two tokens are kept; the count of all
// is returned.
int SplitKeyValue(const std::string& text, const char* separators, std::string tokens[2]);
std::string TrimString(const std::string& text);
std::string StripNewline(const std::string& text);

// For tests: the `n`-th copy from now on fails as an allocation would
// (0 turns it off).
void FailCopyAt(int n);

}  // namespace unlurn
