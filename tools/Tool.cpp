/*
 * Holds the command table and the dispatch of the tool. Static Registrar objects fill the table
 * before Main runs; Main then sorts it, runs the entry whose name equals the first argument and
 * passes its status through FinishOutput.
 */
#include "tools/Tool.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavo::tool {

// The table is a local static, so it is built on the first call, whichever file's registrar
// happens to run first.
std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

int FinishOutput(int status) {
  // What a command printed is only out once it is flushed; a full disk or a
  // closed pipe there is a failure of the command.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    // Read before fprintf, which may change it. An error flag left by an earlier write can come
    // with errno at zero, hence the fallback to EIO.
    const int err = errno;
    std::fprintf(stderr, "tavo-tool: cannot write the output: %s\n", std::strerror(err ? err : EIO));
    return status != 0 ? status : 1;
  }
  return status;
}

std::filesystem::path FromHere(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  return ec ? std::filesystem::path(path) : full.lexically_normal();
}

int Main(int argc, char** argv) {
  auto& commands = Commands();
  // Registration order across files is unspecified; sorting keeps the usage list stable.
  std::sort(commands.begin(), commands.end(),
            [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  if (argc >= 2) {
    for (const auto& c : commands) {
      if (std::strcmp(argv[1], c.name) == 0) {
        std::vector<std::string> args(argv + 2, argv + argc);
        return FinishOutput(c.run(args));
      }
    }
  }
  std::fprintf(stderr, "usage: tavo-tool COMMAND ...\n");
  for (const auto& c : commands) std::fprintf(stderr, "  tavo-tool %s %s\n", c.name, c.usage);
  return 2;
}

bool ParseDirAndSeed(std::span<const std::string> args, const char* command, std::uint32_t& seed) {
  if (args.empty()) {
    std::fprintf(stderr, "usage: tavo-tool %s DIR [--seed N]\n", command);
    return false;
  }
  seed = 1;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--seed" && i + 1 < args.size()) {
      // Base 0 accepts 0x10 as 16 and 010 as 8. A final --seed without a value is reported as
      // unknown.
      seed = static_cast<std::uint32_t>(std::strtoul(args[++i].c_str(), nullptr, 0));
    } else {
      std::fprintf(stderr, "%s: unknown argument %s\n", command, args[i].c_str());
      return false;
    }
  }
  return true;
}

}  // namespace tavo::tool
