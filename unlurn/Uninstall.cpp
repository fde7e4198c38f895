#include "unlurn/Uninstall.h"

#include <pwd.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <vector>

#include "platform/sys/Files.h"
#include "platform/win/Window.h"
#include "unlurn/SafeRemove.h"

namespace unlurn {

namespace {
constexpr const char* kMakerKeyMachine = "SOFTWARE\\Lurn";
constexpr const char* kMakerKeyUser = "Software\\Lurn";
constexpr const char* kUninstallKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
constexpr const char* kEudcKey = "EUDC\\932";
constexpr const char* kEudcValue = "SystemDefaultEUDCFont";
constexpr const char* kMenuEntryExtension = ".desktop";

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  if (home.empty())
    if (const passwd* pw = ::getpwuid(::getuid())) home = pw->pw_dir ? pw->pw_dir : "";
  return home;
}

std::string DataHome() {
  std::string xdg = Env("XDG_DATA_HOME");
  if (!xdg.empty()) return xdg;
  const std::string home = HomeFolder();
  return home.empty() ? "" : home + "/.local/share";
}

std::string NoSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The real path when it exists (links resolved), else the words as given.
std::string Real(const std::string& path) {
  char buf[PATH_MAX];
  if (!path.empty() && ::realpath(path.c_str(), buf)) return buf;
  return NoSlash(path);
}

// A registry key name below a fixed key: one or more parts, none of them
// empty, "." or "..", so that it can never name the fixed key itself.
bool IsKeyBelow(const std::string& name) {
  if (name.empty()) return false;
  std::size_t i = 0;
  while (i <= name.size()) {
    std::size_t sep = name.find('\\', i);
    if (sep == std::string::npos) sep = name.size();
    const std::string part = name.substr(i, sep - i);
    if (part.empty() || part == "." || part == "..") return false;
    i = sep + 1;
  }
  return true;
}

void Tell(UnlurnUi& ui, const std::string& text, UINT icon) { ui.Box(text, Big5(texts::kCaption), MB_OK | icon); }

void TellOutside(UnlurnUi& ui, const std::string& what) {
  Tell(ui, Format(texts::kOutsideInstall, what.c_str()), MB_ICONERROR);
}

bool UnderProtected(const UninstallPlaces& places, const std::string& path) {
  std::vector<std::string> parts;
  for (const std::string& folder : places.protectedFolders)
    if (!folder.empty() && PathBelow(folder, path, parts)) return true;
  return false;
}

// The parts of an install-root path the run may act on, or false (told).
bool InsideRoot(const UninstallPlaces& places, const std::string& path, bool rootItself,
                std::vector<std::string>& parts, UnlurnUi& ui) {
  // A line of blanks names nothing.
  if (path.empty()) return false;
  if (!PathBelow(places.installRoot, path, parts) || (parts.empty() && !rootItself) ||
      UnderProtected(places, path)) {
    TellOutside(ui, path);
    return false;
  }
  return true;
}

// What the install root holds among the files the list names (inside the
// root, not in a user folder), taken before anything is removed. An icon
// outside the root is the install's only when it is named after a program
// the root holds, and a font only when the root holds a copy of it with the
// same bytes: a list line alone, or a file that merely shares a name, makes
// nothing of the user's the install's. The fonts' copies are kept open, so
// that they can still be compared once the root's files are gone.
class HeldFiles {
 public:
  HeldFiles() = default;
  HeldFiles(const HeldFiles&) = delete;
  HeldFiles& operator=(const HeldFiles&) = delete;
  HeldFiles& operator=(HeldFiles&&) = delete;
  ~HeldFiles() {
    for (const auto& [name, fds] : fonts_)
      for (int fd : fds) ::close(fd);
  }
  void Add(const std::string& name, int fd, bool font) {
    names_.insert(name);
    if (font)
      fonts_[name].push_back(fd);
    else
      ::close(fd);
  }
  bool Holds(const std::string& name) const { return names_.count(name) != 0; }
  // Whether a copy of `name` in the root has the bytes of the open `fd`.
  bool HoldsCopyOf(const std::string& name, int fd) const {
    const auto it = fonts_.find(name);
    if (it == fonts_.end()) return false;
    for (int copy : it->second)
      if (SameBytes(copy, fd)) return true;
    return false;
  }

 private:
  static bool SameBytes(int a, int b) {
    struct stat sa{}, sb{};
    if (::fstat(a, &sa) != 0 || ::fstat(b, &sb) != 0 || sa.st_size != sb.st_size) return false;
    char bufA[65536], bufB[65536];
    for (off_t at = 0;;) {
      const ssize_t n = ::pread(a, bufA, sizeof bufA, at);
      if (n < 0) return false;
      if (n == 0) return at == sa.st_size && ::pread(b, bufB, 1, at) == 0;
      for (ssize_t got = 0; got < n;) {
        const ssize_t m = ::pread(b, bufB + got, static_cast<std::size_t>(n - got), at + got);
        if (m <= 0) return false;
        got += m;
      }
      if (std::memcmp(bufA, bufB, static_cast<std::size_t>(n)) != 0) return false;
      at += n;
    }
  }
  std::set<std::string> names_;
  std::map<std::string, std::vector<int>> fonts_;
};

void FindFilesHeldByTheRoot(const UninstallInfo& info, const UninstallPlaces& places, HeldFiles& held) {
  const std::set<std::string> fonts(info.fontFiles.begin(), info.fontFiles.end());
  const SafeFolder root(places.installRoot, places.rootFd);
  std::vector<std::string> parts;
  for (const std::string& file : info.files) {
    if (!PathBelow(places.installRoot, file, parts) || parts.empty() || UnderProtected(places, file)) continue;
    if (const int fd = root.OpenFile(parts); fd >= 0) held.Add(parts.back(), fd, fonts.count(parts.back()) != 0);
  }
}

// Whether the menu entry at `parts` is one the install wrote: it runs a
// program inside the install root. Another program's entry of the same name
// stays.
bool IsInstallMenuEntry(const SafeFolder& menu, const std::vector<std::string>& parts, const std::string& root) {
  const int fd = menu.OpenFile(parts);
  if (fd < 0) return false;
  std::string text;
  char buf[4096];
  for (ssize_t n; text.size() < (64u << 10) && (n = ::read(fd, buf, sizeof buf)) > 0;)
    text.append(buf, static_cast<std::size_t>(n));
  ::close(fd);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    if (line.rfind("Exec=", 0) != 0) continue;
    line.erase(0, 5);
    if (!line.empty() && line[0] == '"') line.erase(0, 1);
    if (line.rfind(root + "/", 0) == 0) return true;
  }
  return false;
}

// The folder on the way to `parts` below `root` that is a link or not a
// folder: what a refusal names, once for all the files below it.
std::string RefusingFolder(const std::string& root, const std::vector<std::string>& parts) {
  std::string path = root;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    path += "/" + parts[i];
    struct stat st{};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return path;
  }
  return path;
}

void RemoveEudcFont(const UninstallInfo& info, UnlurnUi& ui) {
  if (!info.addGaiji || info.addGaiji->empty()) return;
  try {
    // Only an existing key is opened: a run that removes must not leave one.
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, kEudcKey, 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS) return;
    char value[261] = {};
    DWORD size = 260, type = 0;
    if (RegQueryValueEx(key, kEudcValue, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) == ERROR_SUCCESS) {
      value[std::min<DWORD>(size, 260)] = '\0';
      if (std::strstr(value, info.addGaiji->c_str())) RegDeleteValue(key, kEudcValue);
    }
    RegCloseKey(key);
  } catch (...) {
    Tell(ui, Format(texts::kEudcFailed, info.addGaiji->c_str()), MB_ICONERROR);
  }
}

// 1 when the file is gone (or was never there); otherwise the button that
// ended the retries.
int DeleteFileRetry(const SafeFolder& folder, const std::vector<std::string>& parts, UnlurnUi& ui) {
  for (;;) {
    int err = 0;
    const SafeFolder::Outcome outcome = folder.RemoveFile(parts, &err);
    if (outcome == SafeFolder::Outcome::Removed || outcome == SafeFolder::Outcome::Missing) return 1;
    const int answer = ui.Box(Format(texts::kFontFileFailed, static_cast<unsigned>(err)), Big5(texts::kCaption),
                              MB_ABORTRETRYIGNORE | MB_ICONERROR);
    if (answer != IDRETRY) return answer;
  }
}
}  // namespace

UninstallPlaces UserPlaces(const std::string& installRoot) {
  UninstallPlaces places;
  places.installRoot = NoSlash(installRoot);
  const std::string data = DataHome();
  if (!data.empty()) {
    places.fontsFolder = NoSlash(data) + "/fonts";
    places.menuFolder = NoSlash(data) + "/applications";
    places.iconsFolder = NoSlash(data) + "/icons";
  }
  for (const std::string& folder : {tavo::sys::UserFolder(), tavo::sys::ConfigFolder()}) {
    places.protectedFolders.push_back(NoSlash(folder));
    places.protectedFolders.push_back(Real(folder));
  }
  return places;
}

bool IsUsableInstallRoot(const std::string& rootIn) {
  const std::string root = NoSlash(rootIn);
  std::vector<std::string> parts;
  if (!PathBelow("/", root, parts) || parts.empty()) return false;
  static const char* const kSystem[] = {
      "/bin", "/boot", "/dev", "/etc", "/home", "/lib", "/lib32", "/lib64", "/libx32", "/media", "/mnt", "/opt",
      "/proc", "/root", "/run", "/sbin", "/srv", "/sys", "/tmp", "/usr", "/usr/bin", "/usr/games", "/usr/include",
      "/usr/lib", "/usr/lib32", "/usr/lib64", "/usr/libexec", "/usr/local", "/usr/local/bin", "/usr/local/games",
      "/usr/local/lib", "/usr/local/share", "/usr/sbin", "/usr/share", "/usr/share/games", "/usr/src", "/var",
      "/var/games", "/var/lib", "/var/tmp"};
  for (const char* folder : kSystem)
    if (root == folder) return false;
  // Neither a user folder nor a folder that holds one.
  const std::string data = DataHome();
  std::string config = Env("XDG_CONFIG_HOME");
  for (const std::string& folder :
       {HomeFolder(), data, config, tavo::sys::UserFolder(), tavo::sys::ConfigFolder(), Env("XDG_RUNTIME_DIR")}) {
    if (folder.empty()) continue;
    for (const std::string& words : {NoSlash(folder), Real(folder)})
      if (PathBelow(root, words, parts)) return false;
  }
  return true;
}

// ---------------------------------------------------------------- registry

bool IsRegKeyEmpty(HKEY root, const std::string& key) {
  HKEY h = nullptr;
  if (RegOpenKeyEx(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return true;
  char name[261];
  const bool empty = RegEnumKey(h, 0, name, sizeof name) != ERROR_SUCCESS;
  RegCloseKey(h);
  return empty;
}

int DeleteRegKeyTree(HKEY root, const std::string& key) {
  HKEY h = nullptr;
  if (RegOpenKeyEx(root, key.c_str(), 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return 0;
  for (int i = 0; i < kMaxSubkeyDeletions; ++i) {
    char name[261];
    if (RegEnumKey(h, 0, name, sizeof name) != ERROR_SUCCESS) break;
    DeleteRegKeyTree(root, key + "\\" + name);
  }
  RegCloseKey(h);
  // A key that still holds a subkey stays, as one key is deleted at a time.
  if (!IsRegKeyEmpty(root, key)) return 0;
  return RegDeleteKey(root, key.c_str()) == ERROR_SUCCESS ? 1 : 0;
}

void DeleteAppRegKey(HKEY root, const std::string& baseKey, const std::string& appKey) {
  if (!IsKeyBelow(appKey)) return;
  DeleteRegKeyTree(root, baseKey + "\\" + appKey);
  if (IsRegKeyEmpty(root, baseKey)) {
    HKEY h = nullptr;
    if (RegOpenKeyEx(root, baseKey.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return;
    RegCloseKey(h);
    RegDeleteKey(root, baseKey.c_str());
  }
}

void DeleteRegistryEntries(const UninstallInfo& info, UnlurnUi& ui) {
  if (info.appRegistry) {
    DeleteAppRegKey(HKEY_LOCAL_MACHINE, kMakerKeyMachine, *info.appRegistry);
    DeleteAppRegKey(HKEY_CURRENT_USER, kMakerKeyUser, *info.appRegistry);
  }
  if (info.unRegistry && IsKeyBelow(*info.unRegistry)) {
    const std::string key = std::string(kUninstallKey) + "\\" + *info.unRegistry;
    // One key only: a key that holds subkeys is not the install's entry alone.
    if (IsRegKeyEmpty(HKEY_LOCAL_MACHINE, key)) RegDeleteKey(HKEY_LOCAL_MACHINE, key.c_str());
  }
  RemoveEudcFont(info, ui);
}

// ---------------------------------------------------------------- files

namespace {
// 1 when the font was removed, left by the user's choice or not the
// install's; 0 when stopped.
int RemoveFont(const UninstallPlaces& places, const std::string& file, const HeldFiles& held, UnlurnUi& ui) {
  if (places.fontsFolder.empty()) return 1;
  if (!IsSingleName(file)) {
    TellOutside(ui, file);
    return 1;
  }
  const SafeFolder fonts(places.fontsFolder);
  const std::vector<std::string> parts{file};
  // A font that is not there is passed over without a word; a folder of
  // that name is named and left.
  if (!fonts.HasFile(parts)) {
    if (fonts.Exists(parts)) TellOutside(ui, file);
    return 1;
  }
  // Only a copy of the install's own: a link (whatever it names), a FIFO, a
  // font that cannot be read or that holds other bytes is named and left,
  // as a menu entry is.
  const int fd = fonts.OpenFile(parts);
  const bool ours = fd >= 0 && held.HoldsCopyOf(file, fd);
  if (fd >= 0) ::close(fd);
  if (!ours) {
    TellOutside(ui, file);
    return 1;
  }
  const std::string path = places.fontsFolder + "/" + file;
  if (ui.Box(Format(texts::kFontInUse, path.c_str()), Big5(texts::kCaption), MB_YESNO | MB_ICONQUESTION) == IDNO)
    return 1;
  // A font here is a file in the user's font folder and nothing more: there
  // is no font resource to release, no companion file and no registry value
  // naming it, and fontconfig notices the change of the folder by itself, so
  // nothing is broadcast.
  if (DeleteFileRetry(fonts, parts, ui) == IDABORT) return 0;
  return 1;
}
}  // namespace

namespace {
void DeleteFilesAndDirectories(const UninstallInfo& info, const UninstallPlaces& places, UnlurnUi& ui,
                               const std::function<void()>& lastGo) {
  const SafeFolder root(places.installRoot, places.rootFd);
  std::vector<std::string> parts;
  // A linked folder (Music/, Help/) refuses every file below it: it is named
  // once, not once a file.
  std::set<std::string> refusedFolders;
  const auto removeListed = [&](const std::string& path) {
    if (!InsideRoot(places, path, false, parts, ui)) return;
    const SafeFolder::Outcome outcome = root.RemoveFile(parts);
    if (outcome == SafeFolder::Outcome::Refused) {
      const std::string folder = RefusingFolder(places.installRoot, parts);
      if (refusedFolders.insert(folder).second) TellOutside(ui, folder);
    } else if (outcome == SafeFolder::Outcome::Failed && root.OpensForReading(parts)) {
      Tell(ui, Format(texts::kCannotDeleteFile, path.c_str()), MB_ICONERROR);
    }
  };
  std::vector<std::vector<std::string>> last;
  for (const std::string& path : places.lastFiles)
    if (PathBelow(places.installRoot, path, parts) && !parts.empty()) last.push_back(parts);
  const auto isLast = [&](const std::string& path) {
    return PathBelow(places.installRoot, path, parts) && std::find(last.begin(), last.end(), parts) != last.end();
  };
  const auto removeFolder = [&](const std::string& path) {
    if (!InsideRoot(places, path, true, parts, ui)) return;
    if (root.RemoveFolder(parts) != SafeFolder::Outcome::Refused) return;
    const std::string folder = NoSlash(path);
    if (!refusedFolders.count(folder) && !refusedFolders.count(RefusingFolder(places.installRoot, parts)))
      TellOutside(ui, path);
    refusedFolders.insert(folder);
  };
  // The list's order, but for the files that must stay until the end.
  for (const std::string& path : info.files)
    if (!isLast(path)) removeListed(path);
  // The folders below the root, before the last files: a run ended there
  // finds each gone or still to go.
  std::vector<std::string> folders = info.directories, rootItself;
  if (info.addDir) folders.push_back(*info.addDir);
  for (const std::string& path : folders) {
    if (PathBelow(places.installRoot, path, parts) && parts.empty())
      rootItself.push_back(path);
    else
      removeFolder(path);
  }
  // Shared libraries are never removed; those still present are named. Their
  // system folder is the install root's lib/: the game's shared library lives
  // there, and this system keeps no common folder the install may write. An
  // entry that is a path is named and left, as every other such entry is.
  std::vector<std::string> shared;
  for (const std::string& name : info.dlls) {
    if (!IsSingleName(name))
      TellOutside(ui, name);
    else if (shared.size() < kMaxSharedReport && root.HasFile({"lib", name}))
      shared.push_back(places.installRoot + "/lib/" + name);
  }
  if (!shared.empty()) {
    std::string text = Big5(texts::kSharedFiles);
    for (const std::string& path : shared) text += path + "\n";
    Tell(ui, text, MB_ICONINFORMATION);
  }
  // The last files in their own order, the hook after the one named, then
  // the root.
  for (std::size_t i = 0; i < last.size(); ++i) {
    for (const std::string& path : info.files)
      if (PathBelow(places.installRoot, path, parts) && parts == last[i]) {
        removeListed(path);
        break;
      }
    if (i == places.lastGoAfter && lastGo) lastGo();
  }
  if (last.size() <= places.lastGoAfter && lastGo) lastGo();
  for (const std::string& path : rootItself) removeFolder(path);
}

// The icons the menu entries showed; the theme's folders stay.
void RemoveIcons(const UninstallInfo& info, const UninstallPlaces& places, const HeldFiles& held, UnlurnUi& ui) {
  if (places.iconsFolder.empty()) return;
  const SafeFolder icons(places.iconsFolder);
  std::vector<std::string> parts;
  for (const std::string& icon : info.icons) {
    // A path below the icon folder, given relative to it.
    const std::string path = places.iconsFolder + "/" + icon;
    // An application icon named after a program of the install.
    const std::string base = icon.substr(icon.rfind('/') + 1);
    const std::size_t dot = base.rfind('.');
    const std::string stem = dot == std::string::npos ? std::string() : base.substr(0, dot);
    if (icon.empty() || icon[0] == '/' || !PathBelow(places.iconsFolder, path, parts) || parts.empty()) {
      TellOutside(ui, icon);
      continue;
    }
    // An icon that is not there is passed over without a word; one not
    // named after a program of the install, or that is a link (whatever it
    // names), a FIFO, a folder or cannot be read, is named and left, as a
    // menu entry is.
    if (!icons.HasFile(parts)) {
      if (icons.Blocked(parts) || icons.Exists(parts)) TellOutside(ui, icon);
      continue;
    }
    if (stem.empty() || !held.Holds(stem) || !icons.OpensForReading(parts)) {
      TellOutside(ui, icon);
      continue;
    }
    const SafeFolder::Outcome outcome = icons.RemoveFile(parts);
    if (outcome == SafeFolder::Outcome::Refused)
      TellOutside(ui, icon);
    else if (outcome == SafeFolder::Outcome::Failed && icons.OpensForReading(parts))
      Tell(ui, Format(texts::kCannotDeleteFile, path.c_str()), MB_ICONERROR);
  }
}
}  // namespace

void RemoveMenuItems(const UninstallInfo& info, const UninstallPlaces& places, UnlurnUi& ui) {
  if (places.menuFolder.empty()) return;
  // The desktop's menu has no folder per maker: the install writes its entries
  // straight into the applications folder and names no group, so entries
  // without a group are looked for there rather than left in place.
  const bool grouped = info.menuGroup.has_value();
  if (grouped && !IsSingleName(*info.menuGroup)) {
    TellOutside(ui, *info.menuGroup);
    return;
  }
  const SafeFolder menu(places.menuFolder);
  for (const std::string& item : info.menuItems) {
    const std::string name = item + kMenuEntryExtension;
    if (!IsSingleName(item) || !IsSingleName(name)) {
      TellOutside(ui, item);
      continue;
    }
    const std::vector<std::string> parts =
        grouped ? std::vector<std::string>{*info.menuGroup, name} : std::vector<std::string>{name};
    // Only an entry shown to run a program of the install goes: one that is
    // a link, a FIFO, a folder or cannot be read shows nothing, and is named
    // and left.
    if ((menu.HasFile(parts) && !IsInstallMenuEntry(menu, parts, places.installRoot)) ||
        (!menu.HasFile(parts) && menu.Exists(parts))) {
      TellOutside(ui, item);
      continue;
    }
    if (menu.RemoveFile(parts) == SafeFolder::Outcome::Failed && menu.OpensForReading(parts))
      ui.Box(Format(texts::kCannotDeleteMenu, item.c_str(), kMenuEntryExtension), Big5(texts::kMenuErrorCaption),
             MB_OK | MB_ICONERROR);
  }
  // The desktop watches its menu folders; it needs no word from us.
  if (grouped) menu.RemoveFolder({*info.menuGroup});
}

void UninstallAll(const UninstallInfo& info, const UninstallPlaces& places, UnlurnUi& ui,
                  const std::function<void()>& lastGo) {
  // Which fonts and icons are the install's is known only while its files
  // are still there: they go first, so that a run ended once the root's
  // files went has left none of them for the next run to miss.
  HeldFiles held;
  FindFilesHeldByTheRoot(info, places, held);
  DeleteRegistryEntries(info, ui);
  for (const std::string& file : info.fontFiles) RemoveFont(places, file, held, ui);
  RemoveMenuItems(info, places, ui);
  RemoveIcons(info, places, held, ui);
  DeleteFilesAndDirectories(info, places, ui, lastGo);
}

}  // namespace unlurn
