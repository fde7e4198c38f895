// The graphics manager over a whole data folder: a sample set of every
// palette and image file, one of them replaced by the input. Init must
// refuse a bad file with a reason, or load; every picture of the replaced
// file is then fetched through the cache.
//
// First two bytes (big-endian) pick the file: 0-215 a palette of the list,
// 216 and above an image file of the table (in table order); the rest is
// the file's bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/GraphicManager.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/sys/Files.h"
#include "tools/ImageKit.h"

namespace {

std::vector<std::string> g_names;  // palettes, then image files
std::map<std::string, std::vector<std::uint8_t>> g_original;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  for (const char* name : kPaletteFileNames) g_names.emplace_back(name);
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) g_names.emplace_back(row->name);
  // A sample data set made already (TAVO_FUZZ_KIT) is copied: drawing the
  // whole set takes far longer than a run of a few seeds.
  const char* kit = std::getenv("TAVO_FUZZ_KIT");
  if (!kit || !*kit) {
    if (!tavo::tool::WriteImageKit(tavo::sys::DataFolder(), 1).empty()) __builtin_trap();
  }
  for (const auto& name : g_names) {
    auto& bytes = g_original[name];
    const std::string from = kit && *kit ? std::string(kit) + "/" + name : tavo::sys::DataFolder() + name;
    if (!tavo::sys::ReadWholeFile(from, bytes)) __builtin_trap();
    if (kit && *kit) fuzz::Put(name, bytes.data(), bytes.size(), tavo::sys::DataFolder());
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::size_t which = (static_cast<std::size_t>(data[0]) << 8 | data[1]) % g_names.size();
  const std::string& name = g_names[which];
  fuzz::Put(name, data + 2, size - 2, tavo::sys::DataFolder());

  if (InitGraphicManager()) {
    for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
      const bool replaced = name == row->name;
      const bool palette = which < 216 && static_cast<int>(which) == row->paletteIndex;
      if (!replaced && !palette) continue;
      for (int id = row->firstId; id <= row->lastId; ++id) {
        SIZE s;
        GetImageSize(&s, id);
        GetImagePalette(id);
        const BYTE* bits = GetImageBits(id);
        if (bits && s.cx > 0 && s.cy > 0) {
          volatile BYTE last = bits[static_cast<std::size_t>(s.cx) * s.cy - 1];
          (void)last;
        }
      }
    }
  } else if (GetGraphicManager().GetError().empty()) {
    __builtin_trap();  // a refusal always says why
  }
  TermGraphicManager();

  const auto& original = g_original[name];
  fuzz::Put(name, original.data(), original.size(), tavo::sys::DataFolder());
  return 0;
}
