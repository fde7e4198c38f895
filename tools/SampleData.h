#pragma once
// The part of the sample data set that starting the game needs (images,
// palettes, messages, sounds), kept in a folder of the build tree that tests
// and benchmarks share.
#include <filesystem>
#include <string>

namespace tavo::tool {
// Writes the set unless the folder already holds one made by this very build
// of the program (the generators and message sources are built into it, so
// a rebuilt program writes the set anew). Several processes may ask at once:
// one writes while the others wait, and the folder is replaced whole.
// Returns an empty string or the reason it failed.
std::string EnsureStartupData(const std::filesystem::path& dir);
}  // namespace tavo::tool
