#pragma once
// CGameFile: the program's data-file access. Reads and writes raw bytes and
// 8-, 16- and 32-bit values in either byte order. Every name goes through the
// resolver of the engine's part (engine/EngineServices.h), so the platform's
// file layer decides where data and user files live. A file opened for writing is written to a temporary file
// that replaces the target only when it is closed after a clean write.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/sys/Files.h"
#include "platform/win/Types.h"

// Maps a file name as the game gives it to a path on this machine.
class CGameFileResolver {
 public:
  virtual ~CGameFileResolver() = default;
  virtual std::string Resolve(const char* name, bool forWriting) const = 0;
};

// The game's own: the platform's file layer (names matched without regard
// to case); absolute paths stand as they are. A file the game writes
// (GameWrittenFiles) is read from the user folder first, any other from the
// data folder first.
const CGameFileResolver& PlatformGameFiles();

// The names (wildcards allowed) of the files the game writes into the user
// folder under fixed names: saves, the edited-officer and exchange files,
// their kept copies, the compiled campaign scripts, the environment report
// and the settings store. No name the player gives may take one of them.
const std::vector<std::string>& GameWrittenFiles();
// Whether `name` is one of them.
bool IsGameWrittenFile(const char* name);
// Whether a file the player names (a chronology) must not take `name` in the
// user folder: the game writes, sweeps or locks a file so named there, or
// reads one (a file of the data set's is read from the user folder when the
// data folder lacks it). Every file of the game's own formats ends in ".gd",
// so each of those is refused too, whether written today or later.
bool IsReservedUserFileName(const char* name);

// Every name in one folder, as given (a program or test that reads a data
// set of its own).
class CFolderGameFiles final : public CGameFileResolver {
 public:
  explicit CFolderGameFiles(std::string folder) : m_folder(std::move(folder)) {}
  std::string Resolve(const char* name, bool forWriting) const override;

 private:
  std::string m_folder;
};

// The name through the engine's part's resolver.
std::string ResolveGameFileName(const char* name, bool forWriting);

class CGameFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 1,    // always added by Open
    modeWrite = 2,   // with modeRead: reading and writing
    modeCreate = 4,  // created, or emptied when it exists
    // Bit 8 means nothing: a name is never looked for on other drives or
    // folders, only where the resolver puts it (the data folder, or the
    // user folder for what the game writes).
    // Reading without a stream buffer: for a file held open for long that
    // is read in large pieces (a picture file), where a buffer per file
    // would be held for nothing.
    modeUnbuffered = 0x100,
  };
  enum SeekPosition { begin = SEEK_SET, current = SEEK_CUR, end = SEEK_END };

  CGameFile() = default;
  CGameFile(const CGameFile&) = delete;
  CGameFile& operator=(const CGameFile&) = delete;
  virtual ~CGameFile();

  // TRUE when the file is open; FALSE for a null or missing name, a locked
  // file, what is not a regular file, or a folder that cannot take the
  // temporary file (GetErrorText tells why).
  BOOL Open(const char* name, UINT flags);
  // Harmless when not open. For a file opened for writing, the temporary file
  // replaces the target; FALSE when a write failed (the target is kept).
  virtual BOOL Close();
  // Drops what was written since Open; the target stays as it was.
  void Abort();
  bool IsOpen() const { return fp_ != nullptr; }
  const std::string& GetFilePath() const { return path_; }

  // The plain file operations. Virtual as in the platform's file class, so a
  // test can watch or stand in for the bytes of an open file.
  virtual LONG Seek(LONG offset, SeekPosition from);
  virtual DWORD GetPosition() const;
  virtual DWORD GetLength() const;
  UINT Read(void* buffer, UINT n) { return ReadBytes(buffer, n); }
  void Write(const void* buffer, UINT n) { WriteBytes(buffer, n); }

  virtual UINT ReadBytes(void* buffer, UINT n);
  virtual UINT WriteBytes(const void* buffer, UINT n);
  UINT ReadAt(DWORD offset, void* buffer, UINT n);

  // Typed readers; missing bytes at the end of the file read as 0.
  BYTE ReadByte();
  BYTE ReadByte(DWORD offset);
  WORD ReadWord(BOOL bigEndian);
  WORD ReadWord(DWORD offset, BOOL bigEndian);
  DWORD ReadDword(BOOL bigEndian);
  DWORD ReadDword(DWORD offset, BOOL bigEndian);

  void WriteByte(BYTE value);
  void WriteByte(BYTE value, DWORD offset);
  void WriteWord(WORD value, BOOL bigEndian);
  void WriteWord(WORD value, DWORD offset, BOOL bigEndian);
  void WriteDword(DWORD value, BOOL bigEndian);
  void WriteDword(DWORD value, DWORD offset, BOOL bigEndian);

  // Set once a read or write failed for a reason other than the end of file.
  // The failure is kept here rather than thrown: every reader of the game
  // answers a result and a reason and never leaves a half-filled object, so
  // a read that fails simply comes short (the reader's count check refuses
  // it, and HasError tells a device error from a short file), and a write
  // that fails makes Close answer FALSE with the target kept as it was.
  // An exception would only carry the same answer past those checks.
  bool HasError() const { return failed_; }
  // Why the last Open or Close failed, or the first read that did: the
  // file and the system's reason.
  const std::string& GetErrorText() const { return error_; }
  // For a failed write: disk full, read-only, not a file, or other.
  tavo::sys::WriteFailure GetWriteFailure() const { return writeFailure_; }

 private:
  void NoteWriteFailure(const tavo::sys::AtomicFile& writer);
  std::FILE* fp_ = nullptr;
  std::string path_;                               // the resolved target
  std::unique_ptr<tavo::sys::AtomicFile> writer_;  // set while writing through a temporary file
  bool failed_ = false;
  int writeErrno_ = 0;
  std::string error_;
  tavo::sys::WriteFailure writeFailure_ = tavo::sys::WriteFailure::None;
};

// The reason of a failed write as the player reads it (Big5), to follow the
// "cannot create" message; empty when there is nothing more to say.
const char* DescribeWriteFailure(tavo::sys::WriteFailure failure);
