#include "tests/support/TestServices.h"

#include <optional>

void UseHeadlessServices() {
  static std::optional<CWarServices> war;
  war.emplace(HeadlessWarServices());
  Services().war = &*war;
  static std::optional<CCommandServices> commands;
  commands.emplace(HeadlessCommandServices());
  Services().commands = &*commands;
}
