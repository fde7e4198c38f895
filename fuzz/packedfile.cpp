// Feeds arbitrary bytes to the archive reader as a file and unpacks every
// entry, in a buffer of the claimed size when that is modest and, as
// `tavo-tool unpack` does, in a buffer that grows with what is unpacked.
#include "engine/PackedFile.h"

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UseHeadlessEngine();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::Put("archive.gd", data, size);
  CPackedFile file;
  if (file.Open(path.c_str(), CGameFile::modeRead)) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < file.GetEntryCount() && i < 64; ++i) {
      const DWORD n = file.GetEntrySize(i);
      if (n <= (1u << 20)) {
        out.assign(n + 1, 0);
        const DWORD got = file.ReadEntry(i, out.data(), n);  // capacity exactly the size
        if (got != 0 && got != n) __builtin_trap();
      }
      std::vector<std::uint8_t> grown;
      const DWORD got = file.ReadEntry(i, grown, 64u << 20);
      if (got != 0 && (got != n || grown.size() != n)) __builtin_trap();
    }
  }
  return 0;
}
