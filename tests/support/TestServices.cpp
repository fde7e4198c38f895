#include "tests/support/TestServices.h"

#include <optional>

void UseHeadlessServices() {
  static std::optional<CWarServices> war;
  war.emplace(HeadlessWarServices());
  Services().war = &*war;
}
