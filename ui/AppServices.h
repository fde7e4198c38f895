#pragma once
// The dialog framework's pieces put into the application's seams: the
// dialog host answered by the application and its document. The program
// calls this before the application starts; RemoveDialogServices puts the
// stand-ins back.
void InstallDialogServices();
void RemoveDialogServices();

class CPresenter;
// The presenter over the game's windows: the message window, the speech
// windows, the game's message box, the choice menu and the text input.
// WireGame puts it in the services where the game shows its windows.
CPresenter& GameWindowPresenter();

class CAppWindows;
// The game's message box, the launcher, and the settings and version
// dialogs as the dialog framework's.
CAppWindows& GameAppWindows();

class CDocDisplay;
// The document's picture messages, pictures, scenes and war status as the
// game's windows.
CDocDisplay& GameDocDisplay();

class CControlSetup;
// The window templates, the owner-drawn control classes they name and
// those controls' colour schemes as the dialog framework's.
CControlSetup& GameControlSetup();

class CDesktop;
// The desktop's input method over the focused edit line and its opener of
// a link's target (a page of the game's own, or a web address).
CDesktop& GameDesktop();
