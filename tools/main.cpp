#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/Tool.h"

int main(int argc, char** argv) {
  auto& commands = tavo::tool::Commands();
  std::sort(commands.begin(), commands.end(),
            [](const auto& a, const auto& b) { return std::strcmp(a.name, b.name) < 0; });
  if (argc >= 2) {
    for (const auto& c : commands) {
      if (std::strcmp(argv[1], c.name) == 0) {
        std::vector<std::string> args(argv + 2, argv + argc);
        return c.run(args);
      }
    }
  }
  std::fprintf(stderr, "usage: tavo-tool COMMAND ...\n");
  for (const auto& c : commands) std::fprintf(stderr, "  tavo-tool %s %s\n", c.name, c.usage);
  return 2;
}
