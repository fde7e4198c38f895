/*
 * A uniquely named folder is made on construction and deleted with its contents on destruction,
 * and the game file built on it keeps one file, "data", inside. The file's folder member outlives
 * the destructor's body, so the file is dropped while its folder still exists.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <iterator>

namespace tavo::test {

TempFolder::TempFolder(const std::string& tag) {
  std::string pattern = (std::filesystem::temp_directory_path() / (tag + "_XXXXXX")).string();
  // mkdtemp overwrites the six X's in place, so `pattern` then holds the real name; on failure
  // `dir_` stays empty.
  if (::mkdtemp(pattern.data())) dir_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error code overload keeps a failed removal from throwing out of the destructor.
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
}

bool TempFolder::Put(const std::string& name, const std::vector<BYTE>& bytes) const {
  std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::vector<BYTE> TempFolder::Get(const std::string& name) const {
  std::ifstream in(Path(name), std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

void TempFolder::Remove(const std::string& name) const {
  std::error_code ec;
  std::filesystem::remove(Path(name), ec);
}

TempGameFile::TempGameFile() { Open(folder_.Path("data").c_str(), modeWrite | modeCreate); }

TempGameFile::TempGameFile(const std::vector<BYTE>& bytes) {
  folder_.Put("data", bytes);
  Open(folder_.Path("data").c_str(), modeRead);
}

// Dropped before the folder goes.
TempGameFile::~TempGameFile() { Abort(); }

std::vector<BYTE> TempGameFile::GetData() {
  const DWORD pos = GetPosition();
  std::vector<BYTE> bytes(GetLength());
  Seek(0, begin);
  // Cut to the count really read, should that be less than the length.
  bytes.resize(ReadBytes(bytes.data(), static_cast<UINT>(bytes.size())));
  Seek(static_cast<LONG>(pos), begin);
  return bytes;
}

}  // namespace tavo::test
