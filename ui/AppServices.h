#pragma once
// The list dialogs' pictures and the information windows, registered
// before the application starts.
void InstallDialogServices();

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

class CDialogHost;
// The dialogs' view of the application: the active game document, its
// current dialog, the application fonts and the frame's Close command.
CDialogHost& GameDialogHost();

class CDesktop;
// The desktop's input method over the focused edit line and its opener of
// a link's target (a page of the game's own, or a web address).
CDesktop& GameDesktop();
