// Every test program starts with the services object's headless twins in
// place, as a run without windows has them (tests/support/TestServices.h).
#include <gtest/gtest.h>

#include "tests/support/TestServices.h"

namespace {

class CServicesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override { UseHeadlessServices(); }
};

[[maybe_unused]] ::testing::Environment* const kServices =
    ::testing::AddGlobalTestEnvironment(new CServicesEnvironment);

}  // namespace
