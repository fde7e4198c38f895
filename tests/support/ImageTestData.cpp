/*
 * Keeps a set of game data files in memory, mirrors it to a temporary folder and points the
 * engine's file lookup there. Three function-local statics hold the state: the bytes by name, the
 * folder and the installed resolver. BuildDataFolder refills all three; a test may then change the
 * bytes and call WriteDataFolder to bring the disk in step.
 */
#include "tests/support/ImageTestData.h"

#include <memory>
#include <optional>

#include "engine/GraphicManager.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/TempFolder.h"
#include "tools/ImageKit.h"

namespace imagetest {

namespace {

std::unique_ptr<tavo::test::TempFolder>& Folder() {
  static std::unique_ptr<tavo::test::TempFolder> folder;
  return folder;
}

// The folder's files in the engine's part while it is there.
std::optional<CGameFilesTwin>& FolderFiles() {
  static std::optional<CGameFilesTwin> files;
  return files;
}

}  // namespace

std::map<std::string, std::vector<BYTE>>& Files() {
  static std::map<std::string, std::vector<BYTE>> files;
  return files;
}

// The sum wraps at 256: picture 40 starts at 280, stored as 24, and goes on with 25, 26, 27.
BYTE Pixel(int id, std::size_t i) { return static_cast<BYTE>(id * 7 + i); }

GraphicFilePicture Pattern(int id, int width, int height) {
  GraphicFilePicture p{width, height, std::vector<BYTE>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = Pixel(id, i);
  return p;
}

void BuildDataFolder(const std::map<int, GraphicFilePicture>& pictures) {
  auto& files = Files();
  files.clear();
  for (int i = 0; i < CGraphicManager::kPaletteCount; ++i)
    files[kPaletteFileNames[i]] = tavo::tool::MakePaletteFile(i, 1);
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    // A file holds its row's pictures from firstId to lastId inclusive, in id order; an entry of
    // `pictures` whose id no row covers is ignored.
    std::vector<GraphicFilePicture> pics;
    for (int id = row->firstId; id <= row->lastId; ++id) {
      auto it = pictures.find(id);
      pics.push_back(it == pictures.end() ? Pattern(id, 4, 1) : it->second);
    }
    files[row->name] = MakeGraphicFileBytes(pics);
  }
  Folder() = std::make_unique<tavo::test::TempFolder>("tavo_images");
  WriteDataFolder();
  FolderFiles().reset();
  FolderFiles().emplace(Folder()->Dir());
}

void WriteDataFolder() {
  if (!Folder()) return;
  for (const auto& entry : std::filesystem::directory_iterator(Folder()->Dir()))
    if (!Files().count(entry.path().filename().string())) Folder()->Remove(entry.path().filename().string());
  for (const auto& [name, bytes] : Files()) Folder()->Put(name, bytes);
}

std::string DataPath(const std::string& name) { return Folder() ? Folder()->Path(name) : name; }

void RemoveDataFolder() {
  // The resolver leaves the engine before the folder it points into is given up.
  FolderFiles().reset();
  Files().clear();
  Folder().reset();
}

}  // namespace imagetest
