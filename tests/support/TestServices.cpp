#include "tests/support/TestServices.h"

#include <optional>

#include "ui/AppServices.h"
#include "world/PresentationRecorder.h"

void UseHeadlessServices() {
  static std::optional<CWarServices> war;
  war.emplace(HeadlessWarServices());
  Services().war = &*war;
  static std::optional<CCommandServices> commands;
  commands.emplace(HeadlessCommandServices());
  Services().commands = &*commands;
  static std::optional<CTurnServices> turn;
  turn.emplace(HeadlessTurnServices());
  Services().turn = &*turn;
  Services().presenter = PresenterRecord();
}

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
