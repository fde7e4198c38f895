// The registry store's text file comes from disk and may be damaged or
// edited by hand: reading it must never go out of bounds.
#include <stdlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzFiles.h"
#include "platform/sys/Files.h"
#include "platform/sys/Registry.h"

namespace {
void Walk(HKEY key, int depth) {
  char name[256];
  for (DWORD i = 0; depth < 8; ++i) {
    DWORD size = sizeof name;
    BYTE data[64];
    DWORD dataSize = sizeof data, type = 0;
    LONG r = RegEnumValue(key, i, name, &size, nullptr, &type, data, &dataSize);
    if (r == ERROR_NO_MORE_ITEMS || r == ERROR_INVALID_HANDLE) break;
  }
  for (DWORD i = 0; depth < 8; ++i) {
    if (RegEnumKey(key, i, name, sizeof name) != ERROR_SUCCESS) break;
    HKEY sub;
    if (RegOpenKeyEx(key, name, 0, KEY_READ, &sub) == ERROR_SUCCESS) {
      Walk(sub, depth + 1);
      RegCloseKey(sub);
    }
  }
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavo::sys::WriteFileAtomic(tavo::sys::RegistryPath(), data, size);
  tavo::sys::ReloadRegistry();
  Walk(HKEY_CURRENT_USER, 0);
  Walk(HKEY_LOCAL_MACHINE, 0);
  // A store found damaged was moved aside; it must be there, whole.
  const std::string kept = tavo::sys::TakeRegistryNotice();
  if (!kept.empty()) {
    std::vector<std::uint8_t> back;
    if (!tavo::sys::ReadWholeFile(kept, back) || back != std::vector<std::uint8_t>(data, data + size))
      __builtin_trap();
    tavo::sys::DeleteFile(kept);
  }
  return 0;
}
