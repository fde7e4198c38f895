#include "tools/Tool.h"

namespace tavo::tool {

std::vector<Command>& Commands() {
  static std::vector<Command> commands;
  return commands;
}

}  // namespace tavo::tool
