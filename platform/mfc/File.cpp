/*
 * Implements binary file access with two paths under one descriptor. Open picks the path from the
 * access bits: reading takes a plain descriptor that CFile closes itself, while writing goes
 * through an AtomicFile that owns the descriptor, and m_hFile merely borrows it. Reading, seeking
 * and length calls work on m_hFile either way, whereas Write goes through the writer. Close
 * commits and Abort discards. Failures are thrown as heap-allocated CFileException pointers,
 * except in Open, which returns FALSE and fills the caller's error object.
 */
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
// Several errno values share one cause, for example EROFS and EISDIR both give accessDenied, so
// callers keep the raw number beside it in m_lOsError.
int CauseOf(int err) {
  switch (err) {
    case ENOENT: return CFileException::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC:
    case EDQUOT: return CFileException::diskFull;
    case ENAMETOOLONG:
    case ENOTDIR: return CFileException::badPath;
    default: return CFileException::genericException;
  }
}

[[noreturn]] void Throw(int err, const CString& name) { throw new CFileException(CauseOf(err), err, name); }
}  // namespace

CFile::CFile(const char* path, UINT flags) {
  // Open returns FALSE instead of throwing, so its error is collected in a local and rethrown here
  // on the heap, where the catcher can Delete it.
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
  // The low two bits select the access. With both set (3) neither comparison matches, and the file
  // is opened for reading.
  UINT access = flags & 3;
  writable_ = access == modeWrite || access == modeReadWrite;
  if (!writable_) {
    int fd = tavo::sys::OpenRegularFile(path);
    if (fd < 0) return fail(errno == EINVAL ? EACCES : errno);
    m_hFile = fd;
    return TRUE;
  }
  auto writer = std::make_unique<tavo::sys::AtomicFile>();
  tavo::sys::AtomicFile::Options options;
  // modeCreate | modeWrite (0x1001) may make a new file and starts empty. Adding modeNoTruncate
  // (0x3001) keeps the old contents. Plain modeReadWrite (0x0002) needs an existing file and keeps
  // its contents.
  options.mustExist = !(flags & modeCreate);
  // Kept contents (no truncation asked, or opened without create) start as a copy.
  options.keepContents = !(flags & modeCreate) || (flags & modeNoTruncate);
  options.createFolders = false;
  if (!writer->Open(path, options)) {
    const int err = writer->ErrorNumber();
    if (writer->Failure() == tavo::sys::WriteFailure::NotRegular) {
      if (error) *error = CFileException(CFileException::accessDenied, err, path);
      return FALSE;
    }
    return fail(err);
  }
  m_hFile = writer->Descriptor();
  writer_ = std::move(writer);
  return TRUE;
}

void CFile::Close() {
  if (!IsOpen()) return;
  const int fd = m_hFile;
  // The handle is cleared and the writer moved out before the commit, so the object already counts
  // as closed if Throw leaves this method.
  m_hFile = hFileNull;
  if (!writer_) {
    ::close(fd);
    return;
  }
  auto writer = std::move(writer_);
  if (!writer->Commit()) Throw(writer->ErrorNumber(), m_strFileName);
}

void CFile::Abort() {
  // With a writer the descriptor belongs to it, so closing it here as well would close it twice.
  if (IsOpen() && !writer_) ::close(m_hFile);
  m_hFile = hFileNull;
  writer_.reset();
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!IsOpen()) throw new CFileException(CFileException::invalidFile, -1, m_strFileName);
  auto* p = static_cast<char*>(buffer);
  UINT done = 0;
  while (done < count) {
    ssize_t n = ::read(m_hFile, p + done, count - done);
    // A signal can interrupt the read before any byte arrives, so the same request is simply
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Throw(errno, m_strFileName);
    if (n == 0) break;  // end of file: fewer bytes, no error
    done += static_cast<UINT>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  if (!IsOpen() || !writable_ || !writer_) throw new CFileException(CFileException::accessDenied, -1, m_strFileName);
  if (!writer_->Write(buffer, count)) Throw(writer_->ErrorNumber(), m_strFileName);
}

LONG CFile::Seek(LONG offset, UINT from) {
  if (!IsOpen()) throw new CFileException(CFileException::invalidFile, -1, m_strFileName);
  // A value of from other than current or end counts from the beginning.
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
  // "saves/slot1.dat" has its last slash at 5, so Mid(6) gives "slot1.dat". A path without a slash
  // is returned whole.
  int slash = m_strFileName.ReverseFind('/');
  return slash < 0 ? m_strFileName : m_strFileName.Mid(slash + 1);
}
