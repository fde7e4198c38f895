#include "tests/support/TestServices.h"

#include <optional>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "ui/AppServices.h"
#include "ui/InfoWindowManager.h"
#include "ui/ListDlgBase.h"
#include "ui/MapSelectDlg.h"
#include "ui/UiServices.h"
#include "commands/PlayerCommands.h"
#include "ui/AppServices.h"
#include "wiring/GameWiring.h"
#include "world/PresentationRecorder.h"

void UseHeadlessServices() { WireHeadlessServiceParts(); }

void UsePlayerCommands() { MainMapServices().playerCommands = PlayerCommandMakers(); }

namespace {
std::optional<Service<CPresenter>> g_presenterBefore;
std::optional<CAppServices> g_appBefore;
std::optional<CUiServices> g_uiBefore;
}  // namespace

void UseGameDialogs() {
  InstallDialogServices();
  if (!g_presenterBefore) g_presenterBefore.emplace(Services().presenter);
  Services().presenter = GameWindowPresenter();
  if (!g_appBefore) g_appBefore.emplace(AppServices());
  AppServices().display = GameDocDisplay();
  AppServices().listChooser = GameListChooser();
  AppServices().mapChooser = GameMapChooser();
  AppServices().infoWindows = GameInfoWindows();
  AppServices().windows = GameAppWindows();
  AppServices().controls = GameControlSetup();
  if (!g_uiBefore) g_uiBefore.emplace(UiServices());
  UiServices().desktop = GameDesktop();
  UiServices().dialogHost = GameDialogHost();
}

void RemoveGameDialogs() {
  if (g_presenterBefore) Services().presenter = *g_presenterBefore;
  g_presenterBefore.reset();
  if (g_appBefore) AppServices() = *g_appBefore;
  g_appBefore.reset();
  if (g_uiBefore) UiServices() = *g_uiBefore;
  g_uiBefore.reset();
}
