// The engine's tests start with the engine's part of a run without windows
// in place, as WireGame places it (the wiring, above the engine, is not
// linked into them).
#include <gtest/gtest.h>

#include "engine/EngineServices.h"

namespace {

class CEngineServicesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static CEngineServices part = HeadlessEngineServices();
    PlaceServicePart(&part);
  }
};

[[maybe_unused]] ::testing::Environment* const kEngineServices =
    ::testing::AddGlobalTestEnvironment(new CEngineServicesEnvironment);

}  // namespace
