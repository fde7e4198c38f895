// The test programs of the libraries below the services object (the
// platform, the engine, the sound and the uninstaller) start with the
// platform's part in place as the game has it; the others get it with the
// services object's headless twins (ServicesEnvironment.cpp).
#include <gtest/gtest.h>

#include "platform/PlatformServices.h"

namespace {

class CPlatformServicesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static CPlatformServices part = SystemPlatformServices();
    PlaceServicePart(&part);
  }
};

[[maybe_unused]] ::testing::Environment* const kPlatformServices =
    ::testing::AddGlobalTestEnvironment(new CPlatformServicesEnvironment);

}  // namespace
