#pragma once
// CFile: a binary file by path. Anything opened for writing is written to a
// temporary file beside the target (a copy of it, unless created afresh) and
// renamed over the target at Close, so an interrupted write leaves the old
// file intact. Abort drops the changes. Only regular files are opened.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"
#include "platform/sys/Files.h"

class CException : public CObject {
  DECLARE_DYNAMIC(CException)
 public:
  // MFC style: exceptions are thrown by pointer and deleted by the catcher.
  void Delete() { delete this; }
};

class CFileException : public CException {
  DECLARE_DYNAMIC(CFileException)
 public:
  enum { none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
         removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile };
  CFileException(int cause = none, long osError = -1, const char* fileName = nullptr)
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName ? fileName : "") {}
  int m_cause;
  long m_lOsError;
  CString m_strFileName;
};

class CFile : public CObject {
  DECLARE_DYNAMIC(CFile)
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile() = default;
  CFile(const char* path, UINT flags);  // throws CFileException* on failure
  ~CFile() override;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // Share modes have no meaning here; only read, write and create bind.
  virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
  virtual void Close();  // commits a written file; throws on a failed commit
  virtual void Abort();  // closes without committing, never throws
  virtual UINT Read(void* buffer, UINT count);
  virtual void Write(const void* buffer, UINT count);
  virtual LONG Seek(LONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  DWORD SeekToEnd() { return static_cast<DWORD>(Seek(0, end)); }
  virtual DWORD GetLength() const;
  virtual void SetLength(DWORD length);
  virtual DWORD GetPosition() const;
  virtual void Flush() {}
  BOOL IsOpen() const { return m_hFile != hFileNull; }
  const CString& GetFilePath() const { return m_strFileName; }
  CString GetFileName() const;

  int m_hFile = hFileNull;

 protected:
  CString m_strFileName;
  std::unique_ptr<tavo::sys::AtomicFile> writer_;  // the file being written, renamed at Close
  bool writable_ = false;
};
