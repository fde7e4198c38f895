#pragma once
// The world's and the engine's services as the game's application gives
// them (world/WorldServices.h, engine/EngineServices.h): the profile values
// in its settings, the active document, its message boxes and GDI fonts.
// WireGame puts them in the parts.
class CWorldTexts;
class CWorldShell;
class CEngineAlerts;
class CFontObjects;

CWorldTexts& GameWorldTexts();
CWorldShell& GameWorldShell();
CEngineAlerts& GameEngineAlerts();
CFontObjects& GameFontObjects();
