/*
 * Turns the game's file names into paths and gives stdio access to those files, with words and
 * dwords in either byte order. Reading opens the resolved path directly, while writing goes
 * through an AtomicFile, whose temporary file replaces the target only when Close commits it. A
 * read or write error sets a flag that lasts until the next successful path lookup in Open, and
 * Close reports it. The word and dword writers return nothing, so their callers learn of a failed
 * write from the result of Close.
 */
#include "engine/GameFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/EngineServices.h"
#include "platform/sys/Files.h"

namespace {

class CPlatformGameFiles final : public CGameFileResolver {
 public:
  std::string Resolve(const char* name, bool forWriting) const override {
    // forWriting describes this one open, while the last argument tells whether the name belongs
    // to the files the game writes, so reading a save is also marked as such.
    return tavo::sys::ResolveGameFilePath(name ? name : "", forWriting, IsGameWrittenFile(name));
  }
};

}  // namespace

const std::vector<std::string>& GameWrittenFiles() {
  // The settings store lies here too when TAVO_HOME is set; "write-check"
  // is the probe of a writable folder, never kept.
  static const std::vector<std::string> names = {"D_Save??.gd",  "SaveTemp.GD",  "D_Camp??.gd",    "MDBUSHOU.gd",
                                                 "N?Data.gd",    "N?Text.gd",    "N?????.gd.bad*", "MDBUSHOU.gd.bad*",
                                                 "tavouser.txt", tavo::sys::kRegistryFileName, tavo::sys::kWriteProbeName};
  return names;
}

bool IsGameWrittenFile(const char* name) {
  const std::string n = name ? name : "";
  const auto& names = GameWrittenFiles();
  return std::any_of(names.begin(), names.end(),
                     [&](const std::string& pattern) { return tavo::sys::WildcardMatch(pattern, n); });
}

bool IsReservedUserFileName(const char* name) {
  const std::string n = name ? name : "";
  // The name patterns are tested first because they need no disk access; the last test looks in
  // the data folder, ignoring case, and reserves any name already present there.
  if (IsGameWrittenFile(n.c_str()) || tavo::sys::IsPlatformFileName(n)) return true;
  if (tavo::sys::WildcardMatch("*.gd", n) || tavo::sys::WildcardMatch("*.gd.*", n)) return true;
  return tavo::sys::FindEntryPathNoCase(tavo::sys::DataFolder(), n).has_value();
}

const CGameFileResolver& PlatformGameFiles() {
  static const CPlatformGameFiles files;
  return files;
}

std::string CFolderGameFiles::Resolve(const char* name, bool) const {
  // Reading and writing use the same folder here, so the flag is ignored.
  return (std::filesystem::path(m_folder) / (name ? name : "")).string();
}

std::string ResolveGameFileName(const char* name, bool forWriting) {
  return EngineServices().gameFiles->Resolve(name, forWriting);
}

CGameFile::~CGameFile() { Close(); }

BOOL CGameFile::Open(const char* name, UINT flags) {
  if (!name || !*name) return FALSE;
  // A file still open is closed first, which commits it if it was being written. An empty name
  // returns above this and leaves the open file alone.
  Close();
  error_.clear();
  writeFailure_ = tavo::sys::WriteFailure::None;
  flags |= modeRead;
  // modeCreate alone counts as writing, even without modeWrite.
  const bool writing = (flags & (modeWrite | modeCreate)) != 0;
  const std::string path = ResolveGameFileName(name, writing);
  if (path.empty()) return FALSE;
  failed_ = false;
  writeErrno_ = 0;
  if (!writing) {
    fp_ = tavo::sys::OpenRegularStream(path, &error_);
    if (!fp_) return FALSE;
    // setvbuf must come before the first operation on the stream, so it is done right after
    // opening.
    if (flags & modeUnbuffered) std::setvbuf(fp_, nullptr, _IONBF, 0);
    path_ = path;
    return TRUE;
  }
  // Without create, the file must exist and its bytes carry over.
  auto writer = std::make_unique<tavo::sys::AtomicFile>();
  tavo::sys::AtomicFile::Options options;
  // modeWrite alone sets both options to true; adding modeCreate sets both to false, so the file
  // starts empty and need not exist.
  options.keepContents = options.mustExist = !(flags & modeCreate);
  options.createFolders = false;
  if (!writer->Open(path, options)) {
    NoteWriteFailure(*writer);
    return FALSE;
  }
  // The stream works on its own descriptor of the temporary file; the writer
  // keeps the first for the sync and the rename.
  const int fd = ::dup(writer->Descriptor());
  std::FILE* fp = fd >= 0 ? ::fdopen(fd, "w+b") : nullptr;
  if (!fp) {
    if (fd >= 0) ::close(fd);
    writer->SetFailed(errno);
    NoteWriteFailure(*writer);
    return FALSE;
  }
  fp_ = fp;
  path_ = path;
  writer_ = std::move(writer);
  return TRUE;
}

void CGameFile::NoteWriteFailure(const tavo::sys::AtomicFile& writer) {
  // Text and reason are copied out because the writer is destroyed soon after a failure, while the
  // caller asks for them later.
  error_ = writer.Error();
  writeFailure_ = writer.Failure();
}

BOOL CGameFile::Close() {
  if (!fp_) return TRUE;
  bool ok = !failed_;
  int err = writeErrno_;
  // The order matters: the stream is flushed and closed before Commit, so that buffered bytes are
  // in the temporary file before it takes the target's name. Of several errors the first errno is
  // kept, as it is closest to the cause.
  if (writer_ && std::fflush(fp_) != 0) {
    ok = false;
    if (!err) err = errno;
  }
  if (std::fclose(fp_) != 0 && writer_) {
    ok = false;
    if (!err) err = errno;
  }
  fp_ = nullptr;
  if (writer_) {
    // From here the result comes from Commit alone, so an earlier stream error has to be handed to
    // the writer first or it would be lost.
    if (!ok) writer_->SetFailed(err);
    ok = writer_->Commit();
    if (!ok) NoteWriteFailure(*writer_);
    writer_.reset();
  }
  path_.clear();
  return ok ? TRUE : FALSE;
}

void CGameFile::Abort() {
  if (!fp_) return;
  // The result of fclose does not matter, since the written bytes are thrown away. Without a
  // Commit the target keeps its former contents.
  std::fclose(fp_);
  fp_ = nullptr;
  writer_.reset();  // drops the temporary file
  path_.clear();
}

LONG CGameFile::Seek(LONG offset, SeekPosition from) {
  if (!fp_) return -1;
  if (std::fseek(fp_, offset, from) != 0) return -1;
  return static_cast<LONG>(std::ftell(fp_));
}

DWORD CGameFile::GetPosition() const {
  if (!fp_) return 0;
  const long pos = std::ftell(fp_);
  // 0 stands for no open file and for a failed query as well as for the start of the file.
  return pos < 0 ? 0 : static_cast<DWORD>(pos);
}

DWORD CGameFile::GetLength() const {
  if (!fp_) return 0;
  struct stat st {};
  // The stream may hold written bytes that have not reached the file yet.
  if (writer_) std::fflush(fp_);
  if (::fstat(::fileno(fp_), &st) != 0) return 0;
  // Sizes that do not fit a DWORD are capped: a file of 5 GB reports 0xFFFFFFFF instead of a
  // wrapped, much smaller number.
  return st.st_size > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<DWORD>(st.st_size);
}

UINT CGameFile::ReadBytes(void* buffer, UINT n) {
  if (!fp_ || !buffer || n == 0) return 0;
  const std::size_t got = std::fread(buffer, 1, n, fp_);
  // A short count at the end of the file is no failure; only a stream error sets the flag. The
  // first error's text is kept, and clearing the stream's state lets later reads be judged afresh
  // while failed_ stays set for Close.
  if (got < n && std::ferror(fp_)) {
    if (!failed_) error_ = path_ + ": " + std::strerror(errno);
    failed_ = true;
    std::clearerr(fp_);
  }
  return static_cast<UINT>(got);
}

UINT CGameFile::WriteBytes(const void* buffer, UINT n) {
  if (!fp_ || !buffer || n == 0) return 0;
  if (!writer_) {
    failed_ = true;  // opened for reading only
    return 0;
  }
  const std::size_t put = std::fwrite(buffer, 1, n, fp_);
  if (put < n) {
    // Later writes may fail for another reason, so only the first errno is kept for Close to pass
    // on.
    if (!failed_) writeErrno_ = errno;
    failed_ = true;
  }
  return static_cast<UINT>(put);
}

UINT CGameFile::ReadAt(DWORD offset, void* buffer, UINT n) {
  // Larger offsets would turn negative as a LONG, so they are refused before the cast and read as
  // nothing.
  if (offset > 0x7FFFFFFF || Seek(static_cast<LONG>(offset), begin) < 0) return 0;
  return ReadBytes(buffer, n);
}

BYTE CGameFile::ReadByte() {
  // A byte that cannot be read comes back as 0, which the caller cannot tell from a stored zero.
  BYTE b = 0;
  ReadBytes(&b, 1);
  return b;
}

BYTE CGameFile::ReadByte(DWORD offset) {
  BYTE b = 0;
  ReadAt(offset, &b, 1);
  return b;
}

WORD CGameFile::ReadWord(BOOL bigEndian) {
  // Bytes missing at the end of the file count as zero: with only 0x12 left, the result is 0x1200
  // in big-endian order and 0x0012 in little-endian order.
  BYTE b[2] = {0, 0};
  ReadBytes(b, 2);
  return bigEndian ? static_cast<WORD>(b[0] << 8 | b[1]) : static_cast<WORD>(b[1] << 8 | b[0]);
}

WORD CGameFile::ReadWord(DWORD offset, BOOL bigEndian) {
  if (offset > 0x7FFFFFFF || Seek(static_cast<LONG>(offset), begin) < 0) return 0;
  return ReadWord(bigEndian);
}

DWORD CGameFile::ReadDword(BOOL bigEndian) {
  BYTE b[4] = {0, 0, 0, 0};
  ReadBytes(b, 4);
  // The bytes 01 02 03 04 give 0x01020304 here and 0x04030201 below.
  if (bigEndian) return DWORD{b[0]} << 24 | DWORD{b[1]} << 16 | DWORD{b[2]} << 8 | b[3];
  return DWORD{b[3]} << 24 | DWORD{b[2]} << 16 | DWORD{b[1]} << 8 | b[0];
}

DWORD CGameFile::ReadDword(DWORD offset, BOOL bigEndian) {
  if (offset > 0x7FFFFFFF || Seek(static_cast<LONG>(offset), begin) < 0) return 0;
  return ReadDword(bigEndian);
}

void CGameFile::WriteByte(BYTE value) { WriteBytes(&value, 1); }

void CGameFile::WriteByte(BYTE value, DWORD offset) {
  if (Seek(static_cast<LONG>(offset), begin) >= 0) WriteByte(value);
}

void CGameFile::WriteWord(WORD value, BOOL bigEndian) {
  BYTE b[2];
  if (bigEndian) {
    b[0] = static_cast<BYTE>(value >> 8);
    b[1] = static_cast<BYTE>(value);
  } else {
    b[0] = static_cast<BYTE>(value);
    b[1] = static_cast<BYTE>(value >> 8);
  }
  WriteBytes(b, 2);
}

void CGameFile::WriteWord(WORD value, DWORD offset, BOOL bigEndian) {
  if (Seek(static_cast<LONG>(offset), begin) >= 0) WriteWord(value, bigEndian);
}

void CGameFile::WriteDword(DWORD value, BOOL bigEndian) {
  BYTE b[4];
  for (int i = 0; i < 4; ++i) {
    // For 0x11223344 the first shift is 24 in big-endian order, which stores 11 first, and 0 in
    // little-endian order, which stores 44 first.
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    b[i] = static_cast<BYTE>(value >> shift);
  }
  WriteBytes(b, 4);
}

void CGameFile::WriteDword(DWORD value, DWORD offset, BOOL bigEndian) {
  if (Seek(static_cast<LONG>(offset), begin) >= 0) WriteDword(value, bigEndian);
}

const char* DescribeWriteFailure(tavo::sys::WriteFailure failure) {
  switch (failure) {
    case tavo::sys::WriteFailure::DiskFull:
      return "磁碟空間不足。";
    case tavo::sys::WriteFailure::ReadOnly:
      return "磁碟或資料夾是唯讀的，無法寫入。";
    case tavo::sys::WriteFailure::Unreadable:
      return "同名的檔案無法讀取，不會取代它。";
    case tavo::sys::WriteFailure::NotRegular:
      return "同名的項目不是一般的檔案，無法取代。";
    default:
      // None and reasons without a text of their own give an empty string, never null.
      return "";
  }
}
