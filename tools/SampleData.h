#pragma once
// The part of the sample data set that starting the game needs (images,
// palettes, messages, sounds), written once into a folder that tests and
// benchmarks keep in the build tree.
#include <filesystem>
#include <string>

namespace tavo::tool {
// Writes the set unless the folder already holds a complete one; returns an
// empty string or the reason it failed.
std::string EnsureStartupData(const std::filesystem::path& dir);
}  // namespace tavo::tool
