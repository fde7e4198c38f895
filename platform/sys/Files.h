#pragma once
// The file layer: where game data is read from and where the game writes.
//
// Data folder, first that applies: $TAVO_DATA; else the first of the
// program's folder, $XDG_DATA_HOME/tavo/data, /usr/share/games/tavo that holds
// the message file "M_Msg.gd"; else the program's folder.
// User folder: $TAVO_HOME, else $XDG_DATA_HOME/tavo (~/.local/share/tavo).
// Reading looks in the data folder first and only then in the user folder, so
// a stray or damaged copy in the user folder never shadows the data set; the
// user folder answers for what the game wrote (saves, reports, exports).
// Names match without regard to letter case (each folder is listed once into
// an index); '\' and '/' both separate folders; names that climb out of the
// folder ("..", absolute) are refused. Every open for reading refuses what is
// not a regular file without blocking; every write goes to a temporary file
// beside the target that is synced and then renamed over it.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tavo::sys {

// The running program's file, however it was started (directly, through a
// link, or through the dynamic loader, where /proc/self/exe names the
// loader); "" when the system does not tell it.
std::string ProgramFile();
// Folders end with '/'.
std::string ProgramFolder();
// The folder of the path this program was started by, its folders
// resolved but not a link in its last part: the install a player started
// it from, where the program file is a link to one elsewhere. Empty when
// the system does not tell it.
std::string InvokedFolder();
std::string DataFolder();
std::string UserFolder();
// Where the registry store and instance locks live: $TAVO_HOME, else
// $XDG_CONFIG_HOME/lurn (~/.config/lurn).
std::string ConfigFolder();
// The folders searched for a data set, in order, and whether one holds it.
std::vector<std::string> DataFolderCandidates();
bool HasDataSet(const std::string& folder);

// Splits a game file name into safe components; false for names that are
// empty, absolute or climb out with "..".
bool SplitRelativeName(const std::string& name, std::vector<std::string>& parts);
// The existing file `name` under `folder`, each component matched without
// regard to case (an exact match wins).
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);
// Whatever `name` names under `folder`, matched the same way: a file, a
// folder, a pipe or a link.
std::optional<std::string> FindEntryPathNoCase(const std::string& folder, const std::string& name);
// A game file: the data folder first, then the user folder.
std::optional<std::string> FindDataFile(const std::string& name);
// The path to write `name` in the user folder: an existing file of that name
// in any letter case, else the name as given (its folders are created).
std::string UserFilePath(const std::string& name);
// Where the game's own file name `name` lives: for reading, the file found by
// FindDataFile (one found nowhere: where the data folder would hold it); for
// writing, UserFilePath. A name that is already a path the game was handed
// (absolute, or one the layer refuses) is used as it stands, so tools and
// tests can point at any file. `ownFile` names a file the game writes: it is
// read back from where it is written, so whatever holds the name in the
// user folder (a file, or a folder the open then refuses) comes before the
// data folder's copy.
std::string ResolveGameFilePath(const std::string& name, bool forWriting, bool ownFile = false);
// Opens a game file found by FindDataFile for reading ("rb"); nullptr if none.
std::FILE* OpenForRead(const std::string& name);

// Opens an existing regular file for reading without ever blocking (a FIFO
// or a device is refused, not waited on). The descriptor, or -1 with errno
// set (EINVAL for what is not a regular file) and a reason in `error`.
int OpenRegularFile(const std::string& path, std::string* error = nullptr);
// The same as a stdio stream ("rb").
std::FILE* OpenRegularStream(const std::string& path, std::string* error = nullptr);

// Whole-file reads with a size limit; false with a reason on failure.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
                   std::uint64_t maxBytes = 512ull << 20);
bool WriteFileAtomic(const std::string& path, const void* data, std::size_t size, std::string* error = nullptr);
inline bool WriteFileAtomic(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            std::string* error = nullptr) {
  return WriteFileAtomic(path, bytes.data(), bytes.size(), error);
}
inline bool WriteFileAtomic(const std::string& path, const std::string& text, std::string* error = nullptr) {
  return WriteFileAtomic(path, text.data(), text.size(), error);
}

// Why a write failed, in the terms a player can act on.
enum class WriteFailure {
  None,
  CannotCreate,  // any other reason
  DiskFull,      // no space (or quota) left
  ReadOnly,      // the disk or the folder may not be written
  NotRegular,    // the name is taken by something that is not a file (a link too)
  Unreadable,    // the name is taken by a file this program may not read
};
WriteFailure WriteFailureOf(int err);

// A file written piece by piece: the target changes only at Commit. Dropped
// without Commit (or on a failed write), the temporary file is removed and
// the old target stays as it was. An existing target that is not a regular
// file is refused, a symbolic link as well: nothing is written through a
// link, so the data set or another program's file is never changed by a
// link in the user folder. Nor is a file the program may not read: what it
// holds is unknown, so it is left for the player. Commit syncs the file before the rename and
// the folder after it. Every writer of the program goes through this class.
class AtomicFile {
 public:
  struct Options {
    bool keepContents = false;   // start from a copy of the existing target
    bool mustExist = false;      // refuse a target that does not exist
    bool createFolders = true;   // make the target's missing folders
  };
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  bool Open(const std::string& path) { return Open(path, Options{}); }
  bool Open(const std::string& path, const Options& options);
  bool Write(const void* data, std::size_t size);
  bool Commit();
  void Abandon();
  // The temporary file, open for reading and writing while the file is open.
  int Descriptor() const { return fd_; }
  // Marks the file failed (a write through Descriptor() went wrong).
  void SetFailed(int err);
  const std::string& Error() const { return error_; }
  WriteFailure Failure() const { return failure_; }
  int ErrorNumber() const { return errno_; }
  const std::string& TempPath() const { return temp_; }
  // The file the rename replaces (a symbolic link resolved).
  const std::string& TargetPath() const { return target_; }

 private:
  bool Fail(int err, const std::string& what);
  std::string path_, target_, temp_, error_;
  int fd_ = -1;
  bool failed_ = false;
  WriteFailure failure_ = WriteFailure::None;
  int errno_ = 0;
};

// The temporary files a writer leaves when it is killed part way, removed
// from `folder` (not its subfolders) unless a live writer still holds them:
// only those of the files `targets` names (wildcards, see WildcardMatch), so
// another program's temporaries in a shared folder stay. Returns how many
// were removed.
int RemoveStaleTemporaryFiles(const std::string& folder, const std::vector<std::string>& targets);
// Whether the game can write in `folder` (a file is made and removed there);
// false with the failure when it cannot.
bool CheckFolderWritable(const std::string& folder, WriteFailure* failure = nullptr, std::string* error = nullptr);

// The names the platform itself keeps in the user and settings folders (one
// folder when TAVO_HOME is set): the settings store and the copies of it set
// aside when damaged, the lock files, the probe of a writable folder.
inline constexpr const char* kRegistryFileName = "registry.ini";
inline constexpr const char* kRegistrySetAsideInfix = ".damaged-";
inline constexpr const char* kLockFileSuffix = ".lock";
inline constexpr const char* kWriteProbeName = "write-check";
// The probe's name when something else stands at its own.
inline constexpr const char* kWriteProbeSpareNames = "write-check-????????";
// A writer's temporary file ("NAME.tmpXXXXXX", ".NAME.tmp-XXXXXX"): swept at
// start, and by the next writer of NAME.
bool IsTemporaryName(const std::string& name);
// Whether the platform writes, sweeps or locks a file of this name (letter
// case ignored): a file named by the player must never take one.
bool IsPlatformFileName(const std::string& name);

// Wildcards: '?' one byte, '*' any run; letter case is ignored.
bool WildcardMatch(const std::string& pattern, const std::string& name);
// Names of the regular files in `folder` that match, sorted.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);
// Game files matching `pattern` in the user and data folders; each name once,
// the user folder's copy first. Full paths, sorted by name.
std::vector<std::string> FindDataFiles(const std::string& pattern);

// The faults the file writer meets besides the system's own: the platform's
// part (platform/PlatformServices.h) holds the one in use. Tests make them,
// since a test run as root cannot make a read-only folder or a full disk.
enum class WriteFaultPoint { Create, Write, Sync };
class CWriteFaults {
 public:
  // The error (EROFS, ENOSPC ...) a writer meets at `where`, as the system
  // would report it; 0 for none.
  virtual int Take(WriteFaultPoint where) = 0;
  // True: the commit stops just before the rename, as a crash there would,
  // leaving the temporary file behind and the target as it was.
  virtual bool CrashBeforeRename() = 0;

 protected:
  ~CWriteFaults() = default;  // never destroyed (platform/PlatformServices.h)
};
// None: the game as a player runs it.
CWriteFaults& NoWriteFaults();

bool DeleteFile(const std::string& path);
bool CreateFolders(const std::string& path);
bool FileExists(const std::string& path);
// Keeps a file the game could not use where the next write cannot reach it:
// `path` is renamed to `aside`, or to `aside`-2, -3 ... when that name is
// taken, so an earlier kept copy is never replaced. A rename writes no byte,
// so a full disk or a file-size limit cannot stop it. The name it was kept
// under, or empty (with `error`) when it could not be moved.
std::string SetAsideFile(const std::string& path, const std::string& aside, std::string* error = nullptr);

}  // namespace tavo::sys
