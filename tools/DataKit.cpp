#include "tools/DataKit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "tools/Tool.h"

namespace tavo::tool {

namespace {

std::vector<DataKitPart>& Parts() {
  static std::vector<DataKitPart> parts;
  return parts;
}

bool g_fullNames = false;

int DataKitCommand(std::span<const std::string> given) {
  // --full-names: every name of the scenarios at the full width of its
  // field, for looking over the screens with the longest names.
  std::vector<std::string> args;
  bool fullNames = false;
  for (const std::string& a : given) {
    if (a == "--full-names")
      fullNames = true;
    else
      args.push_back(a);
  }
  std::uint32_t seed = 1;
  if (!tavo::tool::ParseDirAndSeed(args, "datakit", seed)) return 2;
  g_fullNames = fullNames;
  const std::string failure = WriteDataKit(args[0], seed);
  if (!failure.empty()) {
    std::fprintf(stderr, "datakit: %s\n", failure.c_str());
    return 1;
  }
  return 0;
}

TAVO_TOOL_COMMAND("datakit", "DIR [--seed N] [--full-names]", DataKitCommand);

}  // namespace

bool DataKitNamesAtFullWidth() { return g_fullNames; }

void RegisterDataKitPart(const char* name, DataKitFn write) { Parts().push_back({name, write}); }

std::string WriteDataKit(const std::filesystem::path& folder, std::uint32_t seed) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return "cannot create " + folder.string() + ": " + ec.message();
  // Parts write through the game's file layer, which would put a relative
  // name under the user folder: every part gets the absolute path.
  const std::filesystem::path dir = std::filesystem::absolute(folder, ec);
  if (ec) return "cannot resolve " + folder.string() + ": " + ec.message();
  auto parts = Parts();
  std::sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  for (const auto& p : parts) {
    std::string failure = p.write(dir, seed);
    if (!failure.empty()) return std::string(p.name) + ": " + failure;
  }
  return {};
}

}  // namespace tavo::tool
