#pragma once
// The field view as the player sees it: its panels made from the field
// panels, and the war's two information lists known by name. The game's
// field screen (GameFieldScreen()) gives the view these panels and the
// field menus, and registers the panels' templates and the lists when it is
// first asked for; headless battles give the view none.
class CWarYasenPanel;
class CWarYasenView;

// A panel of a kind (CWarYasenView::PanelKind) for the view; null for a
// kind that has none.
CWarYasenPanel* MakeFieldViewPanel(CWarYasenView* view, int kind);
// Registers the field panels' templates and the war's information lists.
void RegisterFieldViewPanelsAndLists();
