// Opening files for reading and writing them whole or not at all.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/PlatformServices.h"
#include "platform/sys/Files.h"

namespace tavo::sys {

namespace {

class CNoWriteFaults final : public CWriteFaults {
 public:
  int Take(WriteFaultPoint) override { return 0; }
  bool CrashBeforeRename() override { return false; }
};

// The error the part's faults report at `where`, or 0.
int TakeFault(WriteFaultPoint where) { return PlatformServices().writeFaults->Take(where); }

std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Where a link in place of `path` leads, for the failure's text: the path
// it finally names (which may not exist), or empty when `path` is no link.
std::string LinkTarget(const std::string& path) {
  std::string current = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st{};
    if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return hops ? current : std::string();
    char buf[PATH_MAX];
    ssize_t n = ::readlink(current.c_str(), buf, sizeof buf);
    if (n <= 0 || n >= static_cast<ssize_t>(sizeof buf)) return current;
    std::string link(buf, static_cast<std::size_t>(n));
    current = link[0] == '/' ? link : FolderOf(current) + link;
  }
  return current;
}

// The folder's own entry is synced, so a rename survives a power cut.
void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot sync a folder; the rename stands either way
  ::close(fd);
}

bool WriteAll(int fd, const std::uint8_t* p, std::size_t size, int& err) {
  while (size > 0) {
    ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      return false;
    }
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

bool IsAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Whether `name` is a temporary file of a writer of the file `base`.
bool IsTemporaryOf(const std::string& name, const std::string& base) {
  if (!IsTemporaryName(name)) return false;
  const std::size_t n = name.size();
  if (name[0] == '.' && n == base.size() + 12 && name.compare(1, base.size(), base) == 0 &&
      name.compare(n - 11, 5, ".tmp-") == 0)
    return true;
  return n == base.size() + 10 && name.compare(0, base.size(), base) == 0;
}

// Removes `path` when no live writer holds it (a writer keeps its temporary
// file locked from creation to rename; a killed one leaves it unlocked).
bool RemoveIfUnheld(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st{};
  const bool removed = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
                       ::unlink(path.c_str()) == 0;
  ::close(fd);
  return removed;
}

// The temporary files killed writers of `target` left in its folder.
void RemoveStaleTemporariesOf(const std::string& target) {
  const std::string folder = FolderOf(target), base = BaseOf(target);
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return;
  while (dirent* e = ::readdir(dir))
    if (IsTemporaryOf(e->d_name, base)) RemoveIfUnheld(folder + e->d_name);
  ::closedir(dir);
}

}  // namespace

// ".NAME.tmp-XXXXXX", and "NAME.tmpXXXXXX" of older versions of the game.
bool IsTemporaryName(const std::string& name) {
  const std::size_t n = name.size();
  if (n < 11) return false;
  for (std::size_t i = n - 6; i < n; ++i)
    if (!IsAlnum(name[i])) return false;
  if (name[0] == '.' && name.compare(n - 11, 5, ".tmp-") == 0) return true;
  return name.compare(n - 10, 4, ".tmp") == 0;
}

bool IsPlatformFileName(const std::string& name) {
  const std::string registry = kRegistryFileName;
  return IsTemporaryName(name) || WildcardMatch(std::string("*") + kLockFileSuffix, name) ||
         WildcardMatch(registry, name) || WildcardMatch(registry + kRegistrySetAsideInfix + "*", name) ||
         WildcardMatch(kWriteProbeName, name);
}

CWriteFaults& NoWriteFaults() {
  static CNoWriteFaults faults;
  return faults;
}

WriteFailure WriteFailureOf(int err) {
  switch (err) {
    case 0: return WriteFailure::None;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return WriteFailure::DiskFull;
    case EROFS:
    case EACCES:
    case EPERM: return WriteFailure::ReadOnly;
    default: return WriteFailure::CannotCreate;
  }
}

int OpenRegularFile(const std::string& path, std::string* error) {
  // Non-blocking, so a FIFO without a writer or a device answers at once.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    int err = errno;
    if (error) *error = path + ": " + std::strerror(err);
    errno = err;
    return -1;
  }
  struct stat st{};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    if (error) *error = path + ": not a regular file";
    errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
    return -1;
  }
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::FILE* OpenRegularStream(const std::string& path, std::string* error) {
  int fd = OpenRegularFile(path, error);
  if (fd < 0) return nullptr;
  std::FILE* fp = ::fdopen(fd, "rb");
  if (!fp) {
    int err = errno;
    ::close(fd);
    errno = err;
  }
  return fp;
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error,
                   std::uint64_t maxBytes) {
  bytes.clear();
  int fd = OpenRegularFile(path, error);
  if (fd < 0) return false;
  struct stat st{};
  if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) > maxBytes) {
    if (error) *error = path + ": too large";
    ::close(fd);
    return false;
  }
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (error) *error = path + ": " + std::strerror(errno);
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(done);
  return true;
}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Fail(int err, const std::string& what) {
  failed_ = true;
  errno_ = err;
  failure_ = WriteFailureOf(err);
  error_ = path_ + ": " + (what.empty() ? std::string(std::strerror(err)) : what);
  return false;
}

void AtomicFile::SetFailed(int err) {
  if (!failed_) Fail(err ? err : EIO, std::string());
}

bool AtomicFile::Open(const std::string& path, const Options& options) {
  Abandon();
  path_ = path;
  target_.clear();
  failed_ = false;
  error_.clear();
  failure_ = WriteFailure::None;
  errno_ = 0;
  if (path.empty()) return Fail(ENOENT, std::string());
  int err = 0;
  target_ = path;
  struct stat st{};
  // A link in place of a file the game writes is never written through: it
  // may name the data set's own copy, another program's file or nothing,
  // and whoever made it keeps it. The link and what it names stay as they
  // are, and the write fails saying so.
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    const std::string to = LinkTarget(path);
    const bool dangling = ::stat(path.c_str(), &st) != 0;
    const char* what =
        dangling ? "a link to a file that does not exist" : "a link, not a regular file: not written through";
    Fail(dangling ? ENOENT : EEXIST, std::string(what) + " (" + to + ")");
    failure_ = WriteFailure::NotRegular;
    return false;
  }
  const bool exists = ::lstat(path.c_str(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) {
    Fail(S_ISDIR(st.st_mode) ? EISDIR : EEXIST, "exists and is not a regular file");
    failure_ = WriteFailure::NotRegular;
    return false;
  }
  // A file the program may not read is never replaced: nothing shows what
  // it holds (another user's, or one the player locked), so it stays.
  if (exists) {
    const int probe = OpenRegularFile(path);
    if (probe < 0) {
      const int why = errno;
      Fail(why, std::string(std::strerror(why)) + ": it cannot be read, and is not written over");
      failure_ = WriteFailure::Unreadable;
      return false;
    }
    ::close(probe);
  }
  if (!exists && options.mustExist) return Fail(ENOENT, std::string());
  const std::string folder = FolderOf(target_);
  if (options.createFolders && !folder.empty()) CreateFolders(folder);
  if (int fault = TakeFault(WriteFaultPoint::Create)) return Fail(fault, std::string());
  // What killed writers of this file left behind goes first, so that a file
  // written again and again does not gather them.
  RemoveStaleTemporariesOf(target_);
  // Held while the file is written: a sweep removes only the temporary files
  // no live writer holds. Between mkstemp and flock another writer's sweep
  // may take the new file for a stale one; then it is made again.
  for (int attempt = 0;; ++attempt) {
    std::string pattern = folder + "." + BaseOf(target_) + ".tmp-XXXXXX";
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0) return Fail(errno, std::string());
    ::flock(fd_, LOCK_EX);
    struct stat mine{};
    struct stat named{};
    if (::fstat(fd_, &mine) == 0 && ::lstat(pattern.c_str(), &named) == 0 && mine.st_ino == named.st_ino &&
        mine.st_dev == named.st_dev) {
      temp_ = pattern;
      break;
    }
    ::close(fd_);
    fd_ = -1;
    if (attempt == 8) return Fail(EAGAIN, "the temporary file was taken away while it was made");
  }
  ::fchmod(fd_, exists ? (st.st_mode & 07777) : 0644);
  if (exists && options.keepContents) {
    int in = OpenRegularFile(target_);
    if (in < 0) {
      err = errno;
      Abandon();
      return Fail(err, std::string());
    }
    std::uint8_t chunk[65536];
    for (;;) {
      ssize_t n = ::read(in, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) err = errno;
      if (n <= 0 || !WriteAll(fd_, chunk, static_cast<std::size_t>(n), err)) break;
    }
    ::close(in);
    if (err != 0) {
      Abandon();
      return Fail(err, std::string());
    }
    ::lseek(fd_, 0, SEEK_SET);
  }
  return true;
}

bool AtomicFile::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_) return false;
  int err = TakeFault(WriteFaultPoint::Write);
  if (err == 0 && WriteAll(fd_, static_cast<const std::uint8_t*>(data), size, err)) return true;
  Fail(err, std::string());
  Abandon();  // the old target stays; nothing of this write is kept
  return false;
}

bool AtomicFile::Commit() {
  if (fd_ < 0 || failed_) {
    if (!failed_) Fail(EBADF, std::string());
    Abandon();
    return false;
  }
  int err = TakeFault(WriteFaultPoint::Sync);
  if (err == 0 && ::fsync(fd_) != 0) err = errno;
  if (err != 0) {
    Fail(err, std::string());
    Abandon();
    return false;
  }
  if (PlatformServices().writeFaults->CrashBeforeRename()) {
    ::close(fd_);
    fd_ = -1;
    temp_.clear();  // a crashed writer removes nothing
    error_ = path_ + ": interrupted before rename";
    failed_ = true;
    failure_ = WriteFailure::CannotCreate;
    return false;
  }
  // Something else may have taken the name since Open.
  struct stat st{};
  if (::lstat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    Fail(EEXIST, "exists and is not a regular file");
    failure_ = WriteFailure::NotRegular;
    Abandon();
    return false;
  }
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    Fail(errno, std::string());
    Abandon();
    return false;
  }
  temp_.clear();
  SyncFolder(FolderOf(target_));
  ::close(fd_);  // the lock goes with it, after the rename
  fd_ = -1;
  return true;
}

void AtomicFile::Abandon() {
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error) {
  AtomicFile file;
  bool ok = file.Open(path) && file.Write(data, size) && file.Commit();
  if (!ok && error) *error = file.Error();
  return ok;
}

int RemoveStaleTemporaryFiles(const std::string& folder, const std::vector<std::string>& targets) {
  std::string dirPath = folder.empty() ? std::string("./") : folder;
  if (dirPath.back() != '/') dirPath += '/';
  DIR* dir = ::opendir(dirPath.c_str());
  if (!dir) return 0;
  int removed = 0;
  while (dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (!IsTemporaryName(name)) continue;
    // The name of the file the temporary was to become: only a file this
    // program writes has its leftovers swept; another program's are its own.
    const std::size_t n = name.size();
    const bool dotted = name[0] == '.' && name.compare(n - 11, 5, ".tmp-") == 0;
    const std::string target = dotted ? name.substr(1, n - 12) : name.substr(0, n - 10);
    const bool ours = std::any_of(targets.begin(), targets.end(),
                                  [&](const std::string& pattern) { return WildcardMatch(pattern, target); });
    if (ours && RemoveIfUnheld(dirPath + name)) ++removed;
  }
  ::closedir(dir);
  return removed;
}

bool CheckFolderWritable(const std::string& folder, WriteFailure* failure, std::string* error) {
  std::string dirPath = folder.empty() ? std::string("./") : folder;
  if (dirPath.back() != '/') dirPath += '/';
  AtomicFile probe;
  // A real block, synced: a folder that takes an empty file may still have
  // no room for a save, and a full disk is better told at start than at the
  // first save. The probe is never renamed, so nothing of it stays.
  static const std::uint8_t block[4096] = {};
  bool ok = probe.Open(dirPath + kWriteProbeName) && probe.Write(block, sizeof block);
  if (ok && ::fsync(probe.Descriptor()) != 0) {
    probe.SetFailed(errno);
    ok = false;
  }
  if (failure) *failure = ok ? WriteFailure::None : probe.Failure();
  if (error) *error = ok ? std::string() : probe.Error();
  probe.Abandon();
  return ok;
}

}  // namespace tavo::sys
