#include "tests/support/ImageTestData.h"

#include <memory>

#include "engine/DIBFile.h"
#include "engine/GraphicManager.h"
#include "tools/ImageKit.h"

namespace imagetest {

namespace {

class CCountingFile : public CDIBMemFile {
 public:
  using CDIBMemFile::CDIBMemFile;
  UINT Read(void* buffer, UINT count) override {
    ++Reads();
    return CDIBMemFile::Read(buffer, count);
  }
};

std::unique_ptr<CDIBFile> OpenMemory(const char* name) {
  auto it = Files().find(name);
  if (it == Files().end()) return nullptr;
  return std::make_unique<CCountingFile>(it->second);
}

}  // namespace

int& Reads() {
  static int reads = 0;
  return reads;
}

std::map<std::string, std::vector<BYTE>>& Files() {
  static std::map<std::string, std::vector<BYTE>> files;
  return files;
}

BYTE Pixel(int id, std::size_t i) { return static_cast<BYTE>(id * 7 + i); }

GraphicFilePicture Pattern(int id, int width, int height) {
  GraphicFilePicture p{width, height, std::vector<BYTE>(static_cast<std::size_t>(width) * height)};
  for (std::size_t i = 0; i < p.pixels.size(); ++i) p.pixels[i] = Pixel(id, i);
  return p;
}

void BuildDataFolder(const std::map<int, GraphicFilePicture>& pictures) {
  auto& files = Files();
  files.clear();
  for (int i = 0; i < CGraphicManager::kPaletteCount; ++i) files[kPaletteFileNames[i]] = tavo::tool::MakePaletteFile(i, 1);
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    std::vector<GraphicFilePicture> pics;
    for (int id = row->firstId; id <= row->lastId; ++id) {
      auto it = pictures.find(id);
      pics.push_back(it == pictures.end() ? Pattern(id, 4, 1) : it->second);
    }
    CDIBMemFile f;
    WriteGraphicFile(&f, pics);
    files[row->name] = f.GetData();
  }
  SetDataFileOpener(&OpenMemory);
}

void RemoveDataFolder() {
  SetDataFileOpener(nullptr);
  Files().clear();
}

}  // namespace imagetest
