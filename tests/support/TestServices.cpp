#include "tests/support/TestServices.h"

#include <optional>

#include "ui/AppServices.h"
#include "world/PresentationRecorder.h"
#include "wiring/EventParts.h"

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
  static std::optional<CEventServices> events;
  events.emplace(HeadlessEventServices());
  Services().events = &*events;
  static std::optional<CMainMapServices> mainMap;
  mainMap.emplace(HeadlessMainMapServices());
  Services().mainMap = &*mainMap;
  static std::optional<CDuelServices> duel;
  duel.emplace(HeadlessDuelServices());
  Services().duel = &*duel;
  static std::optional<CStartupServices> startup;
  startup.emplace(HeadlessStartupServices());
  Services().startup = &*startup;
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
