/*
 * Writes each call made on the field view, when no screen draws it, as one text line in a log, and
 * answers each wait as already over, so tasks that start a motion and poll for its end run
 * straight on. The play, show and refresh methods build their line with Slot for the units and
 * pass it to Record, which alone decides whether it is kept. GetFieldView hands tasks whichever
 * view the field screen holds at that moment.
 */
#include "war/field/FieldView.h"

#include <cstdio>

#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarServices.h"
#include "war/field/FieldScreen.h"

namespace {

// Appended, not "u" + to_string(...): g++ 12 warns (-Wrestrict) at -O2 on
// the insert that operator+ makes into the temporary string.
std::string Slot(const CWarButai* u) {
  // A null unit is logged as "-", so calls made without a unit still give a full line.
  if (!u) return "-";
  std::string s = "u";
  s += std::to_string(u->GetSlot());
  return s;
}

}  // namespace

// One instance lives for the whole run, so its log and recording switch are shared by everyone who
// asks for it.
CNullFieldView* GetNullFieldView() {
  static CNullFieldView view;
  return &view;
}
// Asked anew at each call and not cached, since the screen may change its view; fieldScreen must
// already be set.
CFieldView* GetFieldView() { return &WarServices().fieldScreen->View(); }

void CNullFieldView::Record(std::string line) {
  // A whole battle redraws thousands of times; keep the first part only.
  if (m_recording && m_calls.size() < 20000) m_calls.push_back(std::move(line));
}

// Flags of 0 ask for nothing and leave no line. Otherwise the flags are logged in hex:
// kFieldUpdateUnit with no cells for the unit in slot 3 gives "UpdateView 10000000 0 u3", and -1
// shows as ffffffff.
int CNullFieldView::UpdateView(int flags, const CWarMapNodeList* cells, CWarButai* unit) {
  if (flags == 0) return 0;
  char hex[16];
  std::snprintf(hex, sizeof hex, "%x", static_cast<unsigned>(flags));
  Record("UpdateView " + std::string(hex) + " " + std::to_string(cells ? cells->GetCount() : 0) + " " + Slot(unit));
  return 1;
}
void CNullFieldView::ScrollToButai(CWarButai* unit) { Record("ScrollToButai " + Slot(unit)); }
void CNullFieldView::RefreshButai(CWarButai* unit) { Record("RefreshButai " + Slot(unit)); }
void CNullFieldView::RemoveButai(CWarButai* unit) { Record("RemoveButai " + Slot(unit)); }
void CNullFieldView::RecomputeSightAround(CWarButai* unit) { Record("RecomputeSightAround " + Slot(unit)); }
void CNullFieldView::ShowButaiName(CWarButai* unit) { Record("ShowButaiName " + Slot(unit)); }
void CNullFieldView::ShowVeil() { Record("ShowVeil"); }
void CNullFieldView::HideVeil() { Record("HideVeil"); }
void CNullFieldView::PlayMove(CWarButai* unit, int x, int y) {
  Record("PlayMove " + Slot(unit) + " " + std::to_string(x) + "," + std::to_string(y));
}
void CNullFieldView::PlayStrike(CWarButai* attacker, CWarButai* defender) {
  Record("PlayStrike " + Slot(attacker) + " " + Slot(defender));
}
// Only the number of attackers is logged, not which units they are.
void CNullFieldView::PlayGroupStrike(const CWarButaiList& attackers, CWarButai* attacker, CWarButai* defender) {
  Record("PlayGroupStrike " + std::to_string(attackers.GetCount()) + " " + Slot(attacker) + " " + Slot(defender));
}
void CNullFieldView::PlayMoveMark(int x, int y) {
  Record("PlayMoveMark " + std::to_string(x) + "," + std::to_string(y));
}
void CNullFieldView::ShowDamage(CWarButai* unit, int value) {
  Record("ShowDamage " + Slot(unit) + " " + std::to_string(value));
}
void CNullFieldView::PlayCastEffect(CWarButai* unit) { Record("PlayCastEffect " + Slot(unit)); }
void CNullFieldView::PlayStratagemEffect(CWarButai* unit) { Record("PlayStratagemEffect " + Slot(unit)); }
void CNullFieldView::PlayRecoverEffect(CWarButai* unit) { Record("PlayRecoverEffect " + Slot(unit)); }
void CNullFieldView::PlayFireEffect(int x, int y, CWarButai* unit) {
  Record("PlayFireEffect " + std::to_string(x) + "," + std::to_string(y) + " " + Slot(unit));
}
void CNullFieldView::PlayWaterEffect(int x, int y, CWarButai* unit) {
  Record("PlayWaterEffect " + std::to_string(x) + "," + std::to_string(y) + " " + Slot(unit));
}
void CNullFieldView::PlayRevealEffect(CWarButai* unit) { Record("PlayRevealEffect " + Slot(unit)); }
// Lift, depth, interval and blend are left out of the line, so calls that differ only in these
// look the same in the log.
void CNullFieldView::AddCellEffect(int firstPicture, int count, int x, int y, int, int, int, bool) {
  Record("AddCellEffect " + std::to_string(firstPicture) + "+" + std::to_string(count) + " " + std::to_string(x) + "," +
         std::to_string(y));
}
// Nothing moves here, so an answer of false would keep a polling task waiting for ever.
bool CNullFieldView::IsAnimationDone() { return true; }
bool CNullFieldView::IsButaiAnimationDone() { return true; }
