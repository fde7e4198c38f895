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
// `builtBy` as below.
std::string EnsureStartupData(const std::filesystem::path& dir, const std::string& builtBy = {});
// The same for the pictures (seed `seed`) and the messages compiled from
// `messages`: what the dialog tests draw with. A set is made by the build
// named by `builtBy` (the files whose sizes and times say which build it is,
// separated by '|'; empty: this program) and holds the newest message
// sources, so programs that share one set draw it once between them.
std::string EnsurePictureData(const std::filesystem::path& dir, int seed, const std::filesystem::path& messages,
                              const std::string& builtBy = {});
// The same for the messages compiled from `messages` alone.
std::string EnsureMessageData(const std::filesystem::path& dir, const std::filesystem::path& messages,
                              const std::string& builtBy = {});
}  // namespace tavo::tool
