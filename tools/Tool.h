#pragma once
// Subcommands of tavo-tool. Each file under tools/ registers its own with
// TAVO_TOOL_COMMAND; main() dispatches on the first argument.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace tavo::tool {

using CommandFn = int (*)(std::span<const std::string> args);

struct Command {
  const char* name;
  const char* usage;
  CommandFn run;
};

std::vector<Command>& Commands();

// Runs the command named by argv[1]; its status, or non-zero when what it
// printed could not be written.
int Main(int argc, char** argv);
// Flushes standard output: `status`, or 1 when the output was lost.
int FinishOutput(int status);
// A path given on the command line, taken from the current folder as the
// shell means it. The game's file layer would put a relative name under the
// user folder (for writing) or look for it in the data folder (for reading).
std::filesystem::path FromHere(const std::string& path);

// The arguments `DIR [--seed N]` of the kit's drawing commands: false, after
// printing the usage or the stray argument, when they are not that.
bool ParseDirAndSeed(std::span<const std::string> args, const char* command, std::uint32_t& seed);

struct Registrar {
  Registrar(const char* name, const char* usage, CommandFn run) { Commands().push_back({name, usage, run}); }
};

}  // namespace tavo::tool

#define TAVO_TOOL_CONCAT2(a, b) a##b
#define TAVO_TOOL_CONCAT(a, b) TAVO_TOOL_CONCAT2(a, b)
#define TAVO_TOOL_COMMAND(name, usage, fn) \
  static ::tavo::tool::Registrar TAVO_TOOL_CONCAT(tavo_tool_registrar_, __LINE__)(name, usage, fn)
