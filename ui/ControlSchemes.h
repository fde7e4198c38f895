#pragma once
// The colour schemes the application installs for the owner-drawn controls
// at start-up (and clears at exit): the game's dark, palette-based look.
#include "platform/win/Types.h"

// palette: the default palette's handle (list and combo items realise it).
void InstallDefaultControlSchemes(HPALETTE palette);
void ClearDefaultControlSchemes();
