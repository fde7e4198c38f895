#pragma once
// Dialog templates: our own resource table. Positions and sizes are screen
// pixels (not dialog units); a popup dialog's x/y are game-screen
// coordinates unless the style has DS_CENTER, which centres it on its owner.
#include "platform/win/Types.h"

struct DialogControlTemplate {
  int id;
  const char* className;  // "Button", "Static", "VOCtrl", …
  int x, y, cx, cy;       // in the dialog's client area
  DWORD style;            // WS_CHILD is added
  const char* text;       // Big5
  DWORD exStyle;
};

struct DialogTemplate {
  UINT id;
  int x, y, cx, cy;  // window rectangle
  DWORD style;
  const char* fontFace;  // Big5 face name, may be nullptr
  int fontSize;          // pixels
  const char* caption;   // Big5
  const DialogControlTemplate* controls;
  int controlCount;
};

// The program registers its table at start-up (a table may be added more
// than once; a later template with the same id wins).
void RegisterDialogTemplates(const DialogTemplate* table, int count);
const DialogTemplate* FindDialogTemplate(UINT id);
void ClearDialogTemplates();
