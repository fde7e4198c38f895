#pragma once
// The file layer: where game data is read from and where the game writes.
//
// Data folder, first that applies: $TAVO_DATA; else the first of the
// program's folder, $XDG_DATA_HOME/tavo/data, /usr/share/games/tavo that holds
// the message file "M_Msg.gd"; else the program's folder.
// User folder: $TAVO_HOME, else $XDG_DATA_HOME/tavo (~/.local/share/tavo).
// Reading looks in the user folder first, so what the game wrote shadows the
// data set. Names match without regard to letter case; '\' and '/' both
// separate folders; names that climb out of the folder ("..", absolute) are
// refused. Every write goes to a temporary file that is then renamed.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace tavo::sys {

// Folders end with '/'.
std::string ProgramFolder();
std::string DataFolder();
std::string UserFolder();
// Where the registry store and instance locks live: $TAVO_HOME, else
// $XDG_CONFIG_HOME/lurn (~/.config/lurn).
std::string ConfigFolder();

// Splits a game file name into safe components; false for names that are
// empty, absolute or climb out with "..".
bool SplitRelativeName(const std::string& name, std::vector<std::string>& parts);
// The existing file `name` under `folder`, each component matched without
// regard to case (an exact match wins).
std::optional<std::string> FindFileNoCase(const std::string& folder, const std::string& name);
// A game file: the user folder first, then the data folder.
std::optional<std::string> FindDataFile(const std::string& name);
// The path to write `name` in the user folder: an existing file of that name
// in any letter case, else the name as given (its folders are created).
std::string UserFilePath(const std::string& name);
// Where the game's own file name `name` lives: for reading, the file found by
// FindDataFile; for writing, UserFilePath. A name that is already a path the
// game was handed (absolute, or one the layer refuses) is used as it stands,
// so tools and tests can point at any file.
std::string ResolveGameFilePath(const std::string& name, bool forWriting);
// Opens a game file found by FindDataFile for reading ("rb"); nullptr if none.
std::FILE* OpenForRead(const std::string& name);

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

// A file written piece by piece: the target changes only at Commit. Dropped
// without Commit (or on a failed write), the temporary file is removed and
// the old target stays as it was.
class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  bool Open(const std::string& path);
  bool Write(const void* data, std::size_t size);
  bool Commit();
  void Abandon();
  const std::string& Error() const { return error_; }
  const std::string& TempPath() const { return temp_; }

 private:
  std::string path_, temp_, error_;
  int fd_ = -1;
  bool failed_ = false;
};

// Wildcards: '?' one byte, '*' any run; letter case is ignored.
bool WildcardMatch(const std::string& pattern, const std::string& name);
// Names of the regular files in `folder` that match, sorted.
std::vector<std::string> FindFiles(const std::string& folder, const std::string& pattern);
// Game files matching `pattern` in the user and data folders; each name once,
// the user folder's copy first. Full paths, sorted by name.
std::vector<std::string> FindDataFiles(const std::string& pattern);

// For tests: the next `count` commits stop just before the rename, as a
// crash there would, leaving the temporary file behind and the target as it was.
void SimulateCrashBeforeRename(int count);

bool DeleteFile(const std::string& path);
bool CreateFolders(const std::string& path);
bool FileExists(const std::string& path);

}  // namespace tavo::sys
