#include "platform/sys/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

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

std::optional<std::string> FindEntryNoCase(const std::string& folder, const std::string& name) {
  std::string exact = folder + name;
  struct stat st{};
  if (::lstat(exact.c_str(), &st) == 0) return exact;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return std::nullopt;
  std::optional<std::string> found;
  while (dirent* e = ::readdir(dir)) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) {
      found = folder + e->d_name;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

std::string ProgramFolder() {
  char buf[4096];
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return "./";
  std::string path(buf, static_cast<std::size_t>(n));
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string DataFolder() {
  std::string forced = Env("TAVO_DATA");
  if (!forced.empty()) return WithSlash(forced);
  std::string xdg = Env("XDG_DATA_HOME");
  if (xdg.empty()) xdg = HomeFolder() + "/.local/share";
  const std::string candidates[] = {ProgramFolder(), WithSlash(xdg) + "tavo/data/", "/usr/share/games/tavo/"};
  for (const auto& c : candidates)
    if (FindEntryNoCase(c, "M_Msg.gd")) return c;
  return ProgramFolder();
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
  for (std::size_t i = 0; i <= name.size(); ++i) {
    char c = i < name.size() ? name[i] : '/';
    if (c == '\0') return false;
    if (c == '/' || c == '\\') {
      if (cur == "..") return false;
      if (!cur.empty() && cur != ".") parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  return !parts.empty();
}

std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name) {
  std::vector<std::string> parts;
  if (!SplitRelativeName(name, parts)) return std::nullopt;
  std::string path = WithSlash(folder);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    auto entry = FindEntryNoCase(path, parts[i]);
    if (!entry) return std::nullopt;
    path = i + 1 < parts.size() ? *entry + "/" : *entry;
  }
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return path;
}

std::optional<std::string> FindDataFile(const std::string& name) {
  if (auto p = FindFileNoCase(UserFolder(), name)) return p;
  return FindFileNoCase(DataFolder(), name);
}

std::string ResolveGameFilePath(const std::string& name, bool forWriting) {
  std::vector<std::string> parts;
  if (!SplitRelativeName(name, parts)) return name;
  if (forWriting) return UserFilePath(name);
  if (auto found = FindDataFile(name)) return *found;
  return name;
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
  return path ? std::fopen(path->c_str(), "rb") : nullptr;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error,
                   std::uint64_t maxBytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = path + ": " + std::strerror(errno);
    return false;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    if (error) *error = path + ": not a regular file or too large";
    ::close(fd);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return true;
}

namespace {
int crashesBeforeRename = 0;
}  // namespace

void SimulateCrashBeforeRename(int count) { crashesBeforeRename = count; }

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(const std::string& path) {
  Abandon();
  path_ = path;
  failed_ = false;
  error_.clear();
  auto slash = path.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!folder.empty()) CreateFolders(folder);
  std::string pattern = folder + "." + base + ".tmp-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  fd_ = ::mkstemp(buf.data());
  if (fd_ < 0) {
    error_ = path + ": " + std::strerror(errno);
    return false;
  }
  temp_ = buf.data();
  ::fchmod(fd_, 0644);
  return true;
}

bool AtomicFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_) return false;
  const auto* p = static_cast<const std::uint8_t*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      failed_ = true;
      error_ = path_ + ": " + std::strerror(errno);
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool AtomicFile::Commit() {
  if (fd_ < 0 || failed_) {
    Abandon();
    return false;
  }
  bool ok = ::fsync(fd_) == 0;
  ok = ::close(fd_) == 0 && ok;
  fd_ = -1;
  if (ok && crashesBeforeRename > 0) {
    --crashesBeforeRename;
    temp_.clear();  // a crashed writer removes nothing
    error_ = path_ + ": interrupted before rename";
    return false;
  }
  if (ok && ::rename(temp_.c_str(), path_.c_str()) == 0) {
    temp_.clear();
    return true;
  }
  error_ = path_ + ": " + std::strerror(errno);
  Abandon();
  return false;
}

void AtomicFile::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error) {
  AtomicFile file;
  bool ok = file.Open(path) && file.Write(data, size) && file.Commit();
  if (!ok && error) *error = file.Error();
  return ok;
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
  for (const std::string& folder : {UserFolder(), DataFolder()}) {
    for (const auto& name : FindFiles(folder, pattern)) {
      std::string key = name;
      for (auto& c : key) c = static_cast<char>((c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c);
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

}  // namespace tavo::sys
