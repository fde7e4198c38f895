#pragma once
// The world's and the engine's services as the game's application gives
// them (world/WorldServices.h, engine/EngineServices.h): the profile values
// in its settings, the active document, its message boxes and GDI fonts.
// WireGame puts them in the parts.
class CWorldTexts;
class CWorldShell;
class CEngineAlerts;
class CFontObjects;
class CSaveTaskShell;

CWorldTexts& GameWorldTexts();
CWorldShell& GameWorldShell();
CEngineAlerts& GameEngineAlerts();
CFontObjects& GameFontObjects();

// The save tasks' messages in the document's message window and the frame's
// Close command held while a file is written (app/SaveTask.h), for the
// application's part.
CSaveTaskShell& GameSaveTaskShell();
