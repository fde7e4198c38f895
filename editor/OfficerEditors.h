#pragma once
// The officer editors: the in-game officer and city editors of the player's
// system commands, the historical-officer editor of the start-up's editor
// menu, and the edited-officer file a new game applies.

// The in-game officer and city editors the main map's part holds.
class CPlayerEditors;
CPlayerEditors& GamePlayerEditors();

// The editors' start-up pages: the lists, edit dialogs and choosers.
class CStartupPages;
void AddEditorPages(CStartupPages& pages);
