#pragma once
// The dialog framework's pieces put into the application's seams: the game
// message box behind the application's message-box hook, the message,
// speech and picture windows behind the document's display operations, the
// dialog host answered by the application and its document, and the
// start-up steps that register the owner-drawn control classes and install
// their colour schemes. The program calls this before the application
// starts; RemoveDialogServices puts the stand-ins back.
void InstallDialogServices();
void RemoveDialogServices();
