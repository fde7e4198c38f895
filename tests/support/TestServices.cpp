/*
 * Switches the shared services between headless twins and the game's dialogs. UseGameDialogs
 * copies the parts it is about to change, then overwrites them; RemoveGameDialogs puts the copies
 * back and drops them. The copies are shared by the whole program, so calls do not nest: one
 * removal undoes any number of installs.
 */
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
#include "wiring/GameWiring.h"
#include "world/PresentationRecorder.h"

void UseHeadlessServices() { WireHeadlessServiceParts(); }

void UsePlayerCommands() { MainMapServices().playerCommands = PlayerCommandMakers(); }

namespace {
// Empty while no game dialogs are installed; a held value is what removal restores.
std::optional<Service<CPresenter>> g_presenterBefore;
std::optional<CAppServices> g_appBefore;
std::optional<CUiServices> g_uiBefore;
}  // namespace

void UseGameDialogs() {
  InstallDialogServices();
  // Saved only on the first call; a second one would otherwise store the game's presenter as the
  // one to restore.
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
  // Only what UseGameDialogs changed: a twin put in the part since then
  // (the phases') may be gone.
  if (g_appBefore) {
    AppServices().display = g_appBefore->display;
    AppServices().listChooser = g_appBefore->listChooser;
    AppServices().mapChooser = g_appBefore->mapChooser;
    AppServices().infoWindows = g_appBefore->infoWindows;
    AppServices().windows = g_appBefore->windows;
    AppServices().controls = g_appBefore->controls;
  }
  g_appBefore.reset();
  // Unlike the application's part, this one is restored whole, including members UseGameDialogs
  // did not set.
  if (g_uiBefore) UiServices() = *g_uiBefore;
  g_uiBefore.reset();
}
