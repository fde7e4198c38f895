// The uninstaller's information file comes from disk and may be damaged or
// written by hand: reading it must stay in bounds and within its limits,
// whatever the bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "unlurn/UninstallInfo.h"

namespace {
class QuietUi : public unlurn::UnlurnUi {
 public:
  int Box(const std::string&, const std::string&, UINT) override { return 1; }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  unlurn::UninstallInfo info;
  QuietUi ui;
  unlurn::ParseUninstallInfo(std::string(reinterpret_cast<const char*>(data), size), info, ui);
  if (info.files.size() > unlurn::kMaxFiles || info.directories.size() > unlurn::kMaxDirectories ||
      info.menuItems.size() > unlurn::kMaxMenuItems || info.dlls.size() > unlurn::kMaxDlls ||
      info.fontFiles.size() > unlurn::kMaxFonts || info.fontFiles.size() != info.fontValues.size())
    std::abort();
  for (const std::string& f : info.files)
    if (f.size() > unlurn::kMaxLineLength) std::abort();
  return 0;
}
