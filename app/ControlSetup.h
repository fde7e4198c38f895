#pragma once
// The dialog framework's part in the application's start and end: the
// owner-drawn control classes its window templates name, and the colour
// schemes of those controls. One of the application's services
// (app/ApplicationServices.h); the game's own is GameControlSetup() in ui/.
class CControlSetup {
 public:
  virtual ~CControlSetup() = default;
  // Before the templates are read: the templates and the control classes.
  virtual void RegisterControlClasses() = 0;
  // Once the main window and its palette exist: the controls' colours.
  virtual void InstallControlSchemes() = 0;
  // At exit: the schemes go, and the classes registered at start with them.
  virtual void ClearControlSchemes() = 0;
};

// Without the dialog framework: no control classes and no schemes.
CControlSetup& NoControlSetup();
