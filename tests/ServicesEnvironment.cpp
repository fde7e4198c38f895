// Every test program starts with the services object's headless twins in
// place, as a run without windows has them (tests/support/TestServices.h),
// and holds every dialog it opens to its layout (DialogLayoutAudit.h).
#include <gtest/gtest.h>

#include "tests/support/DialogLayoutAudit.h"
#include "tests/support/TestServices.h"

namespace {

class CServicesEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    UseHeadlessServices();
    tavo::test::AuditDialogLayouts(true);
  }
  void TearDown() override { tavo::test::WriteAuditedDialogs(); }
};

[[maybe_unused]] ::testing::Environment* const kServices =
    ::testing::AddGlobalTestEnvironment(new CServicesEnvironment);

}  // namespace
