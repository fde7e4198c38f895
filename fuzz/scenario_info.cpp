// The scenario list reads the information record of every scenario file the
// data folder holds: the input is such a file, found by name as the game
// finds it.
#include <cstdint>
#include <cstring>

#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzServices.h"
#include "platform/sys/Files.h"
#include "world/ScenarioInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::UsePrivateFolders();
  fuzz::UseHeadlessWorld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Put("D_Sn001.gd", data, size, tavo::sys::DataFolder());
  for (const CString& name : FindScenarioFiles()) {
    CScenarioInfo info(name);
    if (!info.Read()) continue;
    if (std::strlen(info.GetTitle()) >= 26 || std::strlen(info.GetDescription()) >= 202) __builtin_trap();
  }
  CScenarioInfo byNumber(0);
  byNumber.Read();
  return 0;
}
