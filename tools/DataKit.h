#pragma once
#include "tools/Tool.h"
// `tavo-tool datakit DIR [--seed N] [--full-names]` writes the whole sample data set. Each
// kind of data (palettes and images, messages, sounds, scenarios …) adds its
// own part with TAVO_DATAKIT_PART; parts run in name order and must be
// deterministic for a seed.
#include <cstdint>
#include <filesystem>
#include <string>

namespace tavo::tool {

// Returns an empty string on success, else a one-line reason.
using DataKitFn = std::string (*)(const std::filesystem::path& dir, std::uint32_t seed);

struct DataKitPart {
  const char* name;
  DataKitFn write;
};

void RegisterDataKitPart(const char* name, DataKitFn write);
// Whether the scenarios are written with every name at the full width of
// its field (`--full-names`, tools/FullWidthNames.h).
bool DataKitNamesAtFullWidth();
// Writes every part into dir; returns an empty string or the first failure.
std::string WriteDataKit(const std::filesystem::path& dir, std::uint32_t seed);

struct DataKitRegistrar {
  DataKitRegistrar(const char* name, DataKitFn write) { RegisterDataKitPart(name, write); }
};

}  // namespace tavo::tool

#define TAVO_DATAKIT_PART(name, fn) \
  static ::tavo::tool::DataKitRegistrar TAVO_TOOL_CONCAT(tavo_datakit_part_, __LINE__)(name, fn)
