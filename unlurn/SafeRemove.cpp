/*
 * Checks absolute paths word by word and deletes files and empty folders through directory
 * descriptors. PathBelow turns a path into the list of parts below a folder, and the SafeFolder
 * methods take such lists. OpenParent walks all parts but the last, opening each from the one
 * before, and its callers then act on the last name relative to the descriptor it returns.
 * Removals first check the entry's kind, and call the watch function after a success. Results come
 * back as an Outcome, with an errno value for callers that pass a pointer.
 */
#include "unlurn/SafeRemove.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace unlurn {

namespace {
bool Split(const std::string& path, std::vector<std::string>& parts) {
  parts.clear();
  if (path.empty() || path[0] != '/') return false;
  std::size_t i = 1;
  if (path.size() == 1) return true;
  // The bound includes path.size() so that a trailing slash yields one last empty part and is
  // rejected: "/a/" gives "a", then "" at i = 3. For "/a", i ends at 3, past the size of 2, and
  // the loop stops.
  while (i <= path.size()) {
    std::size_t slash = path.find('/', i);
    if (slash == std::string::npos) slash = path.size();
    std::string part = path.substr(i, slash - i);
    if (part.empty() || part == "." || part == "..") return false;
    parts.push_back(std::move(part));
    i = slash + 1;
  }
  return true;
}

// Sole owner of a descriptor, closed on every return path; -1 means none. Copying is deleted
// because two owners would close the same number twice.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_;
};
}  // namespace

bool IsSingleName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Compares whole parts rather than characters, so "/a/bc/x" is not below "/a/b". Equal paths give
// true with empty `parts`; on false `parts` is left as it was.
bool PathBelow(const std::string& folder, const std::string& path, std::vector<std::string>& parts) {
  std::vector<std::string> base, all;
  if (!Split(folder, base) || !Split(path, all)) return false;
  if (all.size() < base.size()) return false;
  for (std::size_t i = 0; i < base.size(); ++i)
    if (all[i] != base[i]) return false;
  parts.assign(all.begin() + static_cast<std::ptrdiff_t>(base.size()), all.end());
  return true;
}

SafeFolder::SafeFolder(std::string folder) : folder_(std::move(folder)) {
  while (folder_.size() > 1 && folder_.back() == '/') folder_.pop_back();
}

SafeFolder::SafeFolder(std::string folder, int base) : SafeFolder(std::move(folder)) { base_ = base; }

namespace {
void (*removalWatch)() = nullptr;
}  // namespace

void SetRemovalWatch(void (*watch)()) { removalWatch = watch; }

// For {"a", "b", "c"} this opens a, then b, and returns b, which the caller must close. With one
// part or none it returns the folder itself.
int SafeFolder::OpenParent(const std::vector<std::string>& parts, bool& refused, int& err) const {
  refused = false;
  err = 0;
  // The borrowed base_ is duplicated because Fd closes what it holds; the caller's descriptor has
  // to stay open.
  Fd fd(base_ >= 0 ? ::fcntl(base_, F_DUPFD_CLOEXEC, 0) : ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0) {
    err = errno;
    return -1;
  }
  for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
    int next = ::openat(fd.get(), parts[i].c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (next < 0) {
      // A link or a file where a folder should be is never passed through.
      err = errno;
      // A link met here can fail with either code, depending on the system, so both count as
      // refused. A missing part gives ENOENT and does not.
      refused = err == ELOOP || err == ENOTDIR;
      return -1;
    }
    fd.reset(next);
  }
  return fd.release();
}

SafeFolder::Outcome SafeFolder::RemoveFile(const std::vector<std::string>& parts, int* error) const {
  if (error) *error = 0;
  if (parts.empty()) {
    if (error) *error = EISDIR;
    return Outcome::Failed;
  }
  return RemoveEntry(parts, false, error);
}

SafeFolder::Outcome SafeFolder::RemoveFolder(const std::vector<std::string>& parts, int* error) const {
  if (error) *error = 0;
  if (parts.empty()) {
    if (base_ >= 0) return RemoveHeldFolder(error);
    // The folder itself, from the folder above it.
    if (folder_ == "/") return Outcome::Failed;
    // "/opt/game" splits into "/opt" and "game"; "/opt" has its slash at 0, so the folder above is
    // "/". The nested call has one part and so goes straight to RemoveEntry.
    const std::size_t slash = folder_.rfind('/');
    const std::string above = slash == 0 ? "/" : folder_.substr(0, slash);
    return SafeFolder(above).RemoveFolder({folder_.substr(slash + 1)}, error);
  }
  return RemoveEntry(parts, true, error);
}

SafeFolder::Outcome SafeFolder::RemoveEntry(const std::vector<std::string>& parts, bool folder, int* error) const {
  bool refused = false;
  int err = 0;
  Fd dir(OpenParent(parts, refused, err));
  if (dir.get() < 0) {
    if (error) *error = err;
    if (refused) return Outcome::Refused;
    return err == ENOENT ? Outcome::Missing : Outcome::Failed;
  }
  const char* name = parts.back().c_str();
  struct stat st;
  if (::fstatat(dir.get(), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (error) *error = errno;
    return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
  }
  if (S_ISDIR(st.st_mode) != folder) {
    if (error) *error = folder ? ENOTDIR : EISDIR;
    // A link to a folder is not the folder.
    return folder && S_ISLNK(st.st_mode) ? Outcome::Refused : Outcome::Failed;
  }
  // The flag repeats the kind check in the system call: with AT_REMOVEDIR only an empty directory
  // goes. An entry that vanished since fstatat ends as Missing.
  if (::unlinkat(dir.get(), name, folder ? AT_REMOVEDIR : 0) == 0) {
    if (removalWatch) removalWatch();
    return Outcome::Removed;
  }
  if (error) *error = errno;
  return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
}

// Unlinking needs a name, but the caller holds a descriptor, so device and inode of both are
// compared before the name is removed.
SafeFolder::Outcome SafeFolder::RemoveHeldFolder(int* error) const {
  if (folder_ == "/") return Outcome::Failed;
  const std::size_t slash = folder_.rfind('/');
  const std::string above = slash == 0 ? "/" : folder_.substr(0, slash), name = folder_.substr(slash + 1);
  Fd parent(::open(above.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat held{}, named{};
  if (parent.get() < 0 || ::fstat(base_, &held) != 0 ||
      ::fstatat(parent.get(), name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0) {
    if (error) *error = errno;
    // A vanished name is Refused rather than Missing, since the held folder may merely have been
    // moved.
    return errno == ENOENT ? Outcome::Refused : Outcome::Failed;
  }
  // Something else at its name now (a link, another folder): the folder
  // that was emptied is elsewhere, and what is here is not ours.
  if (named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
    // No call has failed at this point, so the error code is set by hand.
    if (error) *error = EXDEV;
    return Outcome::Refused;
  }
  if (::unlinkat(parent.get(), name.c_str(), AT_REMOVEDIR) == 0) {
    if (removalWatch) removalWatch();
    return Outcome::Removed;
  }
  if (error) *error = errno;
  return Outcome::Failed;
}

bool SafeFolder::HasFile(const std::vector<std::string>& parts) const {
  if (parts.empty()) return false;
  bool refused = false;
  int err = 0;
  Fd dir(OpenParent(parts, refused, err));
  if (dir.get() < 0) return false;
  struct stat st;
  return ::fstatat(dir.get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode);
}

bool SafeFolder::Exists(const std::vector<std::string>& parts) const {
  if (parts.empty()) return false;
  bool refused = false;
  int err = 0;
  Fd dir(OpenParent(parts, refused, err));
  struct stat st;
  return dir.get() >= 0 && ::fstatat(dir.get(), parts.back().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// Looks only at the parts before the last; a link as the last part, or a missing part on the way,
// gives false.
bool SafeFolder::Blocked(const std::vector<std::string>& parts) const {
  bool refused = false;
  int err = 0;
  Fd dir(OpenParent(parts, refused, err));
  return refused;
}

int SafeFolder::OpenFile(const std::vector<std::string>& parts) const {
  if (parts.empty()) return -1;
  bool refused = false;
  int err = 0;
  Fd dir(OpenParent(parts, refused, err));
  if (dir.get() < 0) return -1;
  // Non-blocking, so that a FIFO of that name is not waited on.
  Fd fd(::openat(dir.get(), parts.back().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.get() < 0) return -1;
  struct stat st;
  // The kind is checked on the opened descriptor, so the answer concerns the very file that is
  // returned, whatever happens to its name.
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  int flags = ::fcntl(fd.get(), F_GETFL);
  if (flags >= 0) ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
  return fd.release();
}

bool SafeFolder::OpensForReading(const std::vector<std::string>& parts) const {
  int fd = OpenFile(parts);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace unlurn
