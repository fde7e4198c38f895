#pragma once
// Carries out what the information file lists: registry keys, then what
// lies outside the install root and is known as the install's only while
// the root's files are there (fonts, menu entries and their group folder,
// icons), then the root's files, its folders and the report of shared
// libraries left in place, and last the files a next run needs and the
// root itself.
#include <functional>
#include <string>
#include <vector>

#include "platform/sys/Registry.h"
#include "unlurn/UninstallInfo.h"

namespace unlurn {

// Where removal may act. Files and folders only inside the install root;
// fonts and menu entries only as single names in their user folders, icons
// only below the icon folder; nothing
// at or below a protected folder (the game's saves, the settings).
struct UninstallPlaces {
  std::string installRoot;  // the folder holding unlurn, a real path
  // The install root as the run holds it open (-1: reached by its path):
  // everything inside it is reached from this descriptor downwards.
  int rootFd = -1;
  std::string fontsFolder;  // $XDG_DATA_HOME/fonts
  std::string menuFolder;   // $XDG_DATA_HOME/applications
  std::string iconsFolder;  // $XDG_DATA_HOME/icons
  std::vector<std::string> protectedFolders;
  // Listed files removed after all the others and the folders below the
  // root, in this order (the list the run reads, the second stage, the
  // running uninstaller), just before the root itself, so that a run ended
  // anywhere can be run again.
  std::vector<std::string> lastFiles;
  // The last file after which `lastGo` runs (by its place in lastFiles).
  std::size_t lastGoAfter = 0;
};

// The places of this user, for the install root given.
UninstallPlaces UserPlaces(const std::string& installRoot);
// Whether a run may use `root` as its install root: never "/", a system
// folder, the home folder or one of the user folders, nor a folder above them.
bool IsUsableInstallRoot(const std::string& root);

// `lastGo` runs once the list (the last file at `lastGoAfter`) is
// removed, before the rest of them: the second stage goes there whether the
// list names it or not.
void UninstallAll(const UninstallInfo& info, const UninstallPlaces& places, UnlurnUi& ui,
                  const std::function<void()>& lastGo = {});

void DeleteRegistryEntries(const UninstallInfo& info, UnlurnUi& ui);
// Menu entries in their group folder, or in the menu folder itself when the
// file names no group (where a desktop menu keeps a program's entries).
void RemoveMenuItems(const UninstallInfo& info, const UninstallPlaces& places, UnlurnUi& ui);

// Non-zero when the key itself was deleted.
int DeleteRegKeyTree(HKEY root, const std::string& key);
// True when the key cannot be opened or has no subkey.
bool IsRegKeyEmpty(HKEY root, const std::string& key);
void DeleteAppRegKey(HKEY root, const std::string& baseKey, const std::string& appKey);

// The most shared libraries one report lists.
constexpr std::size_t kMaxSharedReport = 16;
// The most subkeys one key gives up before its own deletion is tried.
constexpr int kMaxSubkeyDeletions = 1000;

}  // namespace unlurn
