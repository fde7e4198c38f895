#pragma once
// What the dialogs ask of the desktop: its input method over an edit line
// and its opener of a link's target. One of the dialog framework's services
// (ui/UiServices.h); the game's own is GameDesktop() (ui/AppServices.h).
class CDesktop {
 public:
  virtual ~CDesktop() = default;
  // Turns the desktop's text input on while an edit line has the focus,
  // off when it leaves.
  virtual void SwitchInputMethod(bool open) = 0;
  // The shell's "open" verb on the target; a result of 32 or less is a
  // failure.
  virtual int OpenLink(const char* target) = 0;
};

// A run without a desktop: nothing is switched and nothing opens.
CDesktop& NoDesktop();
