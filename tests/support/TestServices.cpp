#include "tests/support/TestServices.h"

#include <optional>

#include "ui/AppServices.h"
#include "world/PresentationRecorder.h"
#include "wiring/GameWiring.h"

void UseHeadlessServices() { WireHeadlessServiceParts(); }

namespace {
std::optional<Service<CPresenter>> g_presenterBefore;
}  // namespace

void UseGameDialogs() {
  InstallDialogServices();
  if (!g_presenterBefore) g_presenterBefore.emplace(Services().presenter);
  Services().presenter = GameWindowPresenter();
}

void RemoveGameDialogs() {
  RemoveDialogServices();
  if (g_presenterBefore) Services().presenter = *g_presenterBefore;
  g_presenterBefore.reset();
}
