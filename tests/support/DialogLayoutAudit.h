#pragma once
// Every dialog any test opens is held to its layout as the player meets it:
// when it stands shown after its init, whenever it repaints with a control
// moved, shown, hidden or given another text (a page switched), and again
// as it hides to close. Its controls, and those of the panels they hold,
// stand within the client area they are laid in; no text reaches under a
// button, list, slider, scroll bar, edit, tab or picture of the same
// dialog; no button or edit stands over another control; a group box's
// controls stand inside its frame, clear of its title; a control stands
// inside the rim of a plate the dialog's frame picture draws, or two pixels
// clear of it (tools/ImageKit.h's GetFramePlates); every text fits
// its box in the dialog's font; and with the pointer in the middle of a
// control that has a help text of its own, the help line shows that text. Each finding fails the running test once,
// unless the allow table in DialogLayoutAudit.cpp gives it a reason.
#include <string>
#include <vector>

class CDialog;

namespace tavo::test {

// What hides or cuts a control of the dialog now, one line a fault
// (template id, the dialog's class, the controls' ids and the texts).
std::vector<std::string> DialogLayoutFaults(CDialog& dialog);

// Installs the audit for every dialog shown from now on (the test
// programs' environment does it); `on` false takes it away again.
void AuditDialogLayouts(bool on);

// For its life, the dialogs shown are not looked over: for a test that
// fills a dialog with what the game never gives it (a figure past its
// maximum, to see the sum hold), where a cut text is no fault.
class CLayoutAuditPause {
 public:
  CLayoutAuditPause();
  ~CLayoutAuditPause();
  CLayoutAuditPause(const CLayoutAuditPause&) = delete;
  CLayoutAuditPause& operator=(const CLayoutAuditPause&) = delete;
};

// Whether this run plays with every name at the full width of its field
// (TAVO_TEST_FULL_NAMES=1, the test_<folder>.full-names runs of
// tests/CMakeLists.txt): the sample world of the list tests is read so
// (tests/ui/ListTestSupport.h), and the golden pictures, which show the
// sample's names, are kept for a look rather than compared.
bool NamesAtTheirWidth();

// Writes which dialogs (template id and screen width) the audit looked
// over in this program, for scripts/dialog_layout_reach.py to list the
// dialogs no test opens at both sizes. Only a whole run writes: a run of
// some cases would make the list look shorter than it is.
void WriteAuditedDialogs();

}  // namespace tavo::test
