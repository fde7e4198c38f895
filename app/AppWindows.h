#pragma once
// The application's own windows, which the dialog framework shows in the
// game: the game's message box, the launcher, and the settings and version
// dialogs. One of the application's services (app/ApplicationServices.h).
#include "platform/win/Types.h"

class CWnd;
struct GameMessageBoxRequest;

class CAppWindows {
 public:
  virtual ~CAppWindows() = default;
  // The game's message box (app/TavoApp.h has the request): the button's
  // result (IDOK …), or -1 when it cannot be shown, in which case the
  // system box is used.
  virtual int ShowMessageBox(const GameMessageBoxRequest& request) = 0;
  // The launcher: the id of the button chosen (full screen, window, quit).
  virtual int RunLauncher() = 0;
  // The settings (command 33203) and version (command 57664) dialogs, modal;
  // the dialog's result.
  virtual INT_PTR RunSettings(CWnd* parent) = 0;
  virtual INT_PTR RunVersion(CWnd* parent) = 0;
};

// Without the dialog framework: the system box, a plain launcher with the
// same buttons, and no settings or version dialog (0).
CAppWindows& PlainAppWindows();
