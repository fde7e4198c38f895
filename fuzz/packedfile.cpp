// Feeds arbitrary bytes to the archive reader as a file and unpacks every
// entry that claims a modest size.
#include "engine/PackedFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string path = "/tmp/tavo_fuzz_packed_" + std::to_string(::getpid());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
  CPackedFile file;
  if (file.Open(path.c_str(), CGameFile::modeRead)) {
    std::vector<std::uint8_t> out;
    for (int i = 0; i < file.GetEntryCount() && i < 64; ++i) {
      const DWORD n = file.GetEntrySize(i);
      if (n > (1u << 20)) continue;
      out.assign(n + 1, 0);
      const DWORD got = file.ReadEntry(i, out.data(), n);  // capacity exactly the size
      if (got != 0 && got != n) __builtin_trap();
    }
  }
  return 0;
}
