#include "platform/sys/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/auxv.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/text/Big5.h"

namespace tavo::sys {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? std::string(v) : std::string();
}

std::string WithSlash(std::string s) {
  if (!s.empty() && s.back() != '/') s += '/';
  return s;
}

std::string HomeFolder() {
  std::string home = Env("HOME");
  return home.empty() ? std::string("/tmp") : home;
}

bool IsDir(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string Lower(const std::string& s) {
  std::string out = s;
  for (auto& c : out) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
  return out;
}

// One listing per folder, by lower-case name. A name not in the index makes
// the folder be looked at once more (one stat): when it has changed since it
// was listed, it is listed again, so files added later are still found.
struct FolderIndex {
  std::unordered_map<std::string, std::vector<std::string>> names;  // lower-case -> real names
  bool listed = false;
  dev_t dev = 0;
  ino_t ino = 0;
  timespec mtime{};
  timespec listedAt{};
};

std::mutex g_indexMutex;
std::unordered_map<std::string, FolderIndex> g_indexes;

bool SameStamp(const FolderIndex& index, const struct stat& st) {
  return index.listed && index.dev == st.st_dev && index.ino == st.st_ino && index.mtime.tv_sec == st.st_mtim.tv_sec &&
         index.mtime.tv_nsec == st.st_mtim.tv_nsec;
}

void ListFolder(const std::string& folder, FolderIndex& index, const struct stat& st) {
  index.names.clear();
  index.listed = true;
  index.dev = st.st_dev;
  index.ino = st.st_ino;
  index.mtime = st.st_mtim;
  ::clock_gettime(CLOCK_REALTIME, &index.listedAt);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    index.names[Lower(name)].push_back(name);
  }
  ::closedir(dir);
  for (auto& entry : index.names) std::sort(entry.second.begin(), entry.second.end());
}

std::optional<std::string> Pick(const FolderIndex& index, const std::string& folder, const std::string& name) {
  auto it = index.names.find(Lower(name));
  if (it == index.names.end()) return std::nullopt;
  for (const auto& real : it->second)
    if (real == name) return folder + real;  // an exact match wins
  return folder + it->second.front();
}

std::optional<std::string> FindEntryNoCase(const std::string& folder, const std::string& name) {
  struct stat st{};
  if (::stat(folder.empty() ? "." : folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return std::nullopt;
  std::lock_guard<std::mutex> lock(g_indexMutex);
  FolderIndex& index = g_indexes[folder];
  if (!SameStamp(index, st)) ListFolder(folder, index, st);
  if (auto found = Pick(index, folder, name)) return found;
  // A folder's time stamp is coarse: a change in the same moment as the
  // listing may not show in it, so a fresh listing is not trusted for a miss.
  if (index.listedAt.tv_sec > st.st_mtim.tv_sec + 1) return std::nullopt;
  ListFolder(folder, index, st);
  return Pick(index, folder, name);
}

std::vector<std::string> Candidates() {
  std::string xdg = Env("XDG_DATA_HOME");
  if (xdg.empty()) xdg = HomeFolder() + "/.local/share";
  return {ProgramFolder(), WithSlash(xdg) + "tavo/data/", "/usr/share/games/tavo/"};
}

}  // namespace

std::string ProgramFile() {
  // Taken once, before anything could change the working folder a relative
  // start path was given from.
  static const std::string file = []() -> std::string {
    // Started by the kernel with its interpreter (AT_BASE set), the program
    // is what /proc/self/exe names. Started through the dynamic loader
    // (`ld-linux.so PROGRAM`), that names the loader, and the loader sets
    // AT_EXECFN to the program it was given; so does the kernel for a
    // program it starts itself. Without /proc, AT_EXECFN is all there is.
    char buf[PATH_MAX];
    if (::getauxval(AT_BASE) != 0) {
      const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
      if (n > 0) {
        std::string path(buf, static_cast<std::size_t>(n));
        static const std::string kGone = " (deleted)";
        if (path.size() > kGone.size() && path.compare(path.size() - kGone.size(), kGone.size(), kGone) == 0 &&
            ::access(path.c_str(), F_OK) != 0)
          path.resize(path.size() - kGone.size());
        return path;
      }
    }
    const char* invoked = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (!invoked || !*invoked || !::realpath(invoked, buf)) return "";
    return buf;
  }();
  return file;
}

std::string ProgramFolder() {
  static const std::string folder = []() -> std::string {
    const std::string path = ProgramFile();
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
  }();
  return folder;
}

std::string InvokedFolder() {
  // Taken once, before anything could change the working folder a relative
  // start path was given from.
  static const std::string folder = []() -> std::string {
    const char* invoked = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (!invoked || !*invoked) return "";
    const std::string path = invoked;
    const std::size_t slash = path.rfind('/');
    const std::string words = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    char real[PATH_MAX];
    if (!::realpath(words.c_str(), real)) return "";
    return WithSlash(real);
  }();
  return folder;
}

std::string DataFolder() {
  std::string forced = Env("TAVO_DATA");
  if (!forced.empty()) return WithSlash(forced);
  for (const auto& c : Candidates())
    if (HasDataSet(c)) return c;
  return ProgramFolder();
}

std::vector<std::string> DataFolderCandidates() {
  std::string forced = Env("TAVO_DATA");
  if (!forced.empty()) return {WithSlash(forced)};
  return Candidates();
}

bool HasDataSet(const std::string& folder) {
  auto found = FindEntryNoCase(WithSlash(folder), "M_Msg.gd");
  struct stat st{};
  return found && ::stat(found->c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string UserFolder() {
  std::string home = Env("TAVO_HOME");
  if (!home.empty()) return WithSlash(home);
  std::string xdg = Env("XDG_DATA_HOME");
  if (xdg.empty()) xdg = HomeFolder() + "/.local/share";
  return WithSlash(xdg) + "tavo/";
}

std::string ConfigFolder() {
  std::string home = Env("TAVO_HOME");
  if (!home.empty()) return WithSlash(home);
  std::string xdg = Env("XDG_CONFIG_HOME");
  if (xdg.empty()) xdg = HomeFolder() + "/.config";
  return WithSlash(xdg) + "lurn/";
}

bool SplitRelativeName(const std::string& name, std::vector<std::string>& parts) {
  parts.clear();
  if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) return false;
  std::string cur;
  // By characters: a Big5 name's second byte may be a backslash (許).
  for (std::size_t i = 0; i <= name.size();) {
    const std::size_t k = i < name.size() ? text::CharLength(name.data() + i, name.size() - i) : 1;
    const char c = i < name.size() ? name[i] : '/';
    if (c == '\0') return false;
    if (k == 1 && (c == '/' || c == '\\')) {
      if (cur == "..") return false;
      if (!cur.empty() && cur != ".") parts.push_back(cur);
      cur.clear();
    } else {
      cur.append(name, i, k);
    }
    i += k;
  }
  return !parts.empty();
}

std::optional<std::string> FindEntryPathNoCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> parts;
  if (!SplitRelativeName(name, parts)) return std::nullopt;
  std::string path = WithSlash(folder);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto entry = FindEntryNoCase(path, parts[i]);
    if (!entry) return std::nullopt;
    path = i + 1 < parts.size() ? *entry + "/" : *entry;
  }
  return path;
}

std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name) {
  auto path = FindEntryPathNoCase(folder, name);
  struct stat st{};
  if (!path || ::stat(path->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return path;
}

std::optional<std::string> FindDataFile(const std::string& name) {
  if (auto p = FindFileNoCase(DataFolder(), name)) return p;
  return FindFileNoCase(UserFolder(), name);
}

std::string ResolveGameFilePath(const std::string& name, bool forWriting, bool ownFile) {
  std::vector<std::string> parts;
  if (!SplitRelativeName(name, parts)) return name;
  if (forWriting) return UserFilePath(name);
  if (ownFile)
    if (auto own = FindEntryPathNoCase(UserFolder(), name)) return *own;
  if (auto found = FindDataFile(name)) return *found;
  // Something that is not a file holds the name: the open is to say so,
  // not that there is no such file.
  if (auto other = FindEntryPathNoCase(DataFolder(), name)) return *other;
  if (auto other = FindEntryPathNoCase(UserFolder(), name)) return *other;
  // Nowhere: the place in the data folder where it was looked for, so that
  // the failure names the whole path (and nothing beside the program's
  // current folder is ever opened in its stead).
  std::string path = DataFolder();
  for (std::size_t i = 0; i < parts.size(); ++i) path += (i ? "/" : "") + parts[i];
  return path;
}

std::string UserFilePath(const std::string& name) {
  std::vector<std::string> parts;
  std::string path = UserFolder();
  if (!SplitRelativeName(name, parts)) return path + "invalid-name";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto entry = FindEntryNoCase(path, parts[i]);
    bool last = i + 1 == parts.size();
    if (last) return entry ? *entry : path + parts[i];
    path = (entry ? *entry : path + parts[i]) + "/";
    CreateFolders(path);
  }
  return path;
}

std::FILE* OpenForRead(const std::string& name) {
  auto path = FindDataFile(name);
  return path ? OpenRegularStream(*path) : nullptr;
}

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> out;
  std::string dirPath = WithSlash(folder);
  DIR* dir = ::opendir(dirPath.c_str());
  if (!dir) return out;
  while (dirent* e = ::readdir(dir)) {
    std::string name = e->d_name;
    if (name == "." || name == ".." || !WildcardMatch(pattern, name)) continue;
    struct stat st{};
    if (::stat((dirPath + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) out.push_back(name);
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FindDataFiles(const std::string& pattern) {
  std::vector<std::pair<std::string, std::string>> found;  // lower-case name, path
  std::set<std::string> seen;
  for (const std::string& folder : {DataFolder(), UserFolder()}) {
    for (const auto& name : FindFiles(folder, pattern)) {
      std::string key = Lower(name);
      if (seen.insert(key).second) found.emplace_back(key, folder + name);
    }
  }
  std::sort(found.begin(), found.end());
  std::vector<std::string> out;
  for (auto& f : found) out.push_back(f.second);
  return out;
}

bool DeleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool CreateFolders(const std::string& path) {
  std::string cur;
  for (std::size_t i = 0; i < path.size(); ++i) {
    cur += path[i];
    if ((path[i] == '/' && i > 0) || i + 1 == path.size()) {
      if (::mkdir(cur.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return IsDir(path);
}

bool FileExists(const std::string& path) {
  struct stat st{};
  return ::stat(path.c_str(), &st) == 0;
}

std::string SetAsideFile(const std::string& path, const std::string& aside, std::string* error) {
  std::string kept = aside;
  struct stat st{};
  for (int n = 2; ::lstat(kept.c_str(), &st) == 0 && n < 100; ++n) kept = aside + "-" + std::to_string(n);
  // Every name taken: an earlier copy set aside is never replaced.
  if (::lstat(kept.c_str(), &st) == 0) {
    if (error) *error = "every name for a copy set aside is taken (" + aside + "…)";
    return std::string();
  }
  if (::rename(path.c_str(), kept.c_str()) == 0) return kept;
  if (error) *error = std::strerror(errno);
  return std::string();
}

}  // namespace tavo::sys
