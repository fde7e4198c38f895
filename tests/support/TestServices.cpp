#include "tests/support/TestServices.h"

#include <optional>

#include "commands/PlayerCommands.h"
#include "ui/AppServices.h"
#include "wiring/GameWiring.h"
#include "world/PresentationRecorder.h"

void UseHeadlessServices() { WireHeadlessServiceParts(); }

void UsePlayerCommands() { MainMapServices().playerCommands = PlayerCommandMakers(); }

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
