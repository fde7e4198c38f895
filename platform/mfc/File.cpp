#include "platform/mfc/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CFile, CObject)

namespace {
int CauseOf(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC: return CFileException::diskFull;
    case ENAMETOOLONG:
    case ENOTDIR: return CFileException::badPath;
    default: return CFileException::genericException;
  }
}

[[noreturn]] void Throw(int err, const CString& name) { throw new CFileException(CauseOf(err), err, name); }
}  // namespace

CFile::CFile(const char* path, UINT flags) {
  CFileException error;
  if (!Open(path, flags, &error)) throw new CFileException(error.m_cause, error.m_lOsError, path);
}

CFile::~CFile() {
  if (IsOpen()) {
    try {
      Close();
    } catch (CException* e) {
      e->Delete();  // a destructor must not throw; the old file stays
      Abort();
    }
  }
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
  if (IsOpen()) Abort();
  auto fail = [&](int err) {
    if (error) *error = CFileException(CauseOf(err), err, path);
    return FALSE;
  };
  if (!path || !*path) return fail(ENOENT);
  m_strFileName = path;
  UINT access = flags & 3;
  writable_ = access == modeWrite || access == modeReadWrite;
  if (!writable_) {
    int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      return fail(EISDIR);
    }
    m_hFile = fd;
    return TRUE;
  }
  std::string target = path;
  struct stat st{};
  bool exists = ::stat(target.c_str(), &st) == 0;
  if (exists && S_ISDIR(st.st_mode)) return fail(EISDIR);
  if (!exists && !(flags & modeCreate)) return fail(ENOENT);
  auto slash = target.rfind('/');
  std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string pattern = folder + "." + base + ".tmp-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  int fd = ::mkstemp(buf.data());
  if (fd < 0) return fail(errno);
  ::fchmod(fd, exists ? (st.st_mode & 07777) : 0644);
  temp_ = buf.data();
  // Kept contents (no truncation asked, or opened without create) start as a copy.
  if (exists && (!(flags & modeCreate) || (flags & modeNoTruncate))) {
    int in = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
      int err = errno;
      ::close(fd);
      ::unlink(temp_.c_str());
      temp_.clear();
      return fail(err);
    }
    char chunk[65536];
    ssize_t n;
    while ((n = ::read(in, chunk, sizeof chunk)) > 0) {
      if (::write(fd, chunk, static_cast<std::size_t>(n)) != n) {
        n = -1;
        break;
      }
    }
    int err = errno;
    ::close(in);
    if (n < 0) {
      ::close(fd);
      ::unlink(temp_.c_str());
      temp_.clear();
      return fail(err);
    }
    ::lseek(fd, 0, SEEK_SET);
  }
  m_hFile = fd;
  return TRUE;
}

void CFile::Close() {
  if (!IsOpen()) return;
  int fd = m_hFile;
  m_hFile = hFileNull;
  if (!writable_) {
    ::close(fd);
    return;
  }
  bool ok = ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  int err = errno;
  if (ok && ::rename(temp_.c_str(), m_strFileName.GetString()) == 0) {
    temp_.clear();
    return;
  }
  if (ok) err = errno;
  ::unlink(temp_.c_str());
  temp_.clear();
  Throw(err, m_strFileName);
}

void CFile::Abort() {
  if (IsOpen()) ::close(m_hFile);
  m_hFile = hFileNull;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!IsOpen()) throw new CFileException(CFileException::invalidFile, -1, m_strFileName);
  auto* p = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::read(m_hFile, p + done, count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(errno, m_strFileName);
    if (n == 0) break;  // end of file: fewer bytes, no error
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (!IsOpen() || !writable_) throw new CFileException(CFileException::accessDenied, -1, m_strFileName);
  const auto* p = static_cast<const char*>(buffer);
  while (count > 0) {
    ssize_t n = ::write(m_hFile, p, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) Throw(n < 0 ? errno : ENOSPC, m_strFileName);
    p += n;
    count -= static_cast<UINT>(n);
  }
}

LONG CFile::Seek(LONG offset, UINT from) {
  if (!IsOpen()) throw new CFileException(CFileException::invalidFile, -1, m_strFileName);
  int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
  off_t pos = ::lseek(m_hFile, offset, whence);
  if (pos < 0) throw new CFileException(CFileException::badSeek, errno, m_strFileName);
  return static_cast<LONG>(pos);
}

DWORD CFile::GetLength() const {
  struct stat st{};
  if (!IsOpen() || ::fstat(m_hFile, &st) != 0) return 0;
  return static_cast<DWORD>(st.st_size);
}

void CFile::SetLength(DWORD length) {
  if (!IsOpen() || !writable_ || ::ftruncate(m_hFile, static_cast<off_t>(length)) != 0)
    throw new CFileException(CFileException::accessDenied, errno, m_strFileName);
}

DWORD CFile::GetPosition() const {
  if (!IsOpen()) return 0;
  off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  return pos < 0 ? 0 : static_cast<DWORD>(pos);
}

CString CFile::GetFileName() const {
  int slash = m_strFileName.ReverseFind('/');
  return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}
