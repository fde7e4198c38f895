#pragma once
// A fresh folder under the system's temporary folder, removed with its files
// when the object goes. Tests put the bytes of data files there and open
// them the way the game does.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/GameFile.h"
#include "platform/win/Types.h"

namespace tavo::test {

class TempFolder {
 public:
  explicit TempFolder(const std::string& tag = "tavo");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Writes (or replaces) a file; false when it cannot.
  bool Put(const std::string& name, const std::vector<BYTE>& bytes) const;
  // The bytes of a file (empty when missing).
  std::vector<BYTE> Get(const std::string& name) const;
  void Remove(const std::string& name) const;

 private:
  std::filesystem::path dir_;
};

// A data file in a folder of its own, opened as the game opens its files:
// with bytes, for reading; without, created for reading and writing.
class TempGameFile : public CGameFile {
 public:
  TempGameFile();
  explicit TempGameFile(const std::vector<BYTE>& bytes);
  ~TempGameFile() override;
  // Every byte of the file as it stands; the position is kept.
  std::vector<BYTE> GetData();

 private:
  TempFolder folder_{"tavo_file"};
};

}  // namespace tavo::test
