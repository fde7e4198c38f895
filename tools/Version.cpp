/*
 * Registers the command that prints the tool's version line.
 */
#include <cstdio>

#include "tools/Tool.h"

namespace {

int Version(std::span<const std::string>) {
  std::puts("tavo-tool 0.1");
  return 0;
}

TAVO_TOOL_COMMAND("version", "", Version);

}  // namespace
