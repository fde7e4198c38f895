#include "tools/SampleData.h"

#include <cstdio>

#include "tools/ImageKit.h"
#include "tools/MessageCompiler.h"
#include "tools/SoundKit.h"

namespace tavo::tool {

std::string EnsureStartupData(const std::filesystem::path& dir) {
  const auto done = dir / ".complete";
  if (std::filesystem::exists(done)) return {};
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  if (ec) return "cannot make " + dir.string();
  std::string error = WriteImageKit(dir, 1);
  if (error.empty()) error = WriteSoundKit(dir, 1);
  if (error.empty()) error = CompileMessageFiles(MessageSourceDir(), dir);
  if (!error.empty()) return error;
  std::FILE* f = std::fopen(done.c_str(), "w");
  if (!f) return "cannot write " + done.string();
  std::fclose(f);
  return {};
}

}  // namespace tavo::tool
