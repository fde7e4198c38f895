/*
 * Works out which siege commands a unit can be offered, lays the matching buttons out and turns a
 * click into one code for the running task. The panel kind, which is the dialog id, selects a
 * static table of rows, and the lookups by id or index go through it. InitControls calls Lay,
 * which asks IsButtonAvailable about each row and fills m_shown and m_layout, and then creates the
 * controls. OnInitDialog shows or hides those controls from m_shown, so Lay has to have run by
 * then. Clicks end in OnCmdMsg, which checks m_shown again and lets one press through.
 */
#include "war/siegeview/SiegePanels.h"

#include <memory>

#include "app/TavoDoc.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "platform/mfc/DialogTemplate.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/siege/SiegeAllOrders.h"
#include "war/siege/SiegeButaiTurn.h"
#include "war/siege/SiegeCombatCommands.h"
#include "war/siege/SiegeSupportCommands.h"
#include "world/GameObjectList.h"
#include "world/Toshi.h"

namespace {

// What the layout gives every panel: the title across the top, the buttons
// in one row of squares below it.
constexpr ControlLayout kTitleRect{0, 8, 8, 288, 16};
constexpr int kButtonY = 32, kButtonSide = 48;
// The squares stand edge to edge: the sixth starts at 8 + 5 * 48 = 248 and ends at 296, which
// leaves a margin of 8 on the right in the layout width of 304.
constexpr int kButtonX[6] = {8, 56, 104, 152, 200, 248};
// The panel without its frame picture: the layout plus a margin.
constexpr SIZE kLayoutSize{304, 88};

// Indexed by kind - kOffOrder, so the order has to follow the panel ids 264 to 267.
constexpr int kTitleIds[4] = {4306, 4316, 4325, 4335};

// The side's first city to fall back to, or the none city.
CToshi* FirstRetreatCity() {
  CWarManager* war = GetWarManager();
  if (!war) return NoneToshi();
  CToshiList cities;
  war->GetFriendlyNeighbours(cities);
  // Only the first ten neighbours are looked at, and an invalid entry is passed over instead of
  // ending the search.
  for (int i = 0; i < cities.GetCount() && i < 10; ++i)
    if (CToshi* c = cities.GetAt(i); IsValidToshi(c)) return c;
  return NoneToshi();
}

// A stand-in process to ask the siege's strategy test from.
class CProbeProcess final : public CWarKoujousenProcess {
 public:
  // The probe has no parent task and an empty Run: it lives on the stack for a single
  // HasUsableStrategy call.
  CProbeProcess() : CWarKoujousenProcess(static_cast<CTask*>(nullptr)) {}
  void Run() override {}
};

// Builds the command on the stack with a null first argument, asks its Check with -1 and drops it
// again. The arguments must follow the command's own constructor, which is why the retreat
// commands get a city before the 1.
template <class Command, class... Args>
bool Available(Args... args) {
  Command probe(nullptr, args...);
  return probe.Check(-1);
}

// The button asks the list the unit's turn gives its dialog. The probe
// hangs on the document's chain as the turn does: without the document a
// summon knows no treasure and would be left out of the list.
bool StratagemOffered(CWarButai* unit) {
  CTavoDoc* doc = GetActiveTavoDoc();
  CWarKoujousenButaiProcess probe(unit, doc ? doc->GetRootTask() : nullptr, unit->IsAttacker());
  // The listed stratagems are thrown away; only whether there is at least one counts.
  int offered[8];
  return probe.ListOfferedStratagems(offered) > 0;
}

}  // namespace

// The commander panels send the same code for the same order on both sides (4302 and 4312 both
// send 2), but the defender's unit codes close up over the row it lacks: 4322 sends 3 and 4332
// sends 2. A receiver must therefore know which panel was open. An unknown kind gives null with a
// count of 0, so loops over the count never touch the table.
const CWarKoujousenPanelDlg::ButtonRow* CWarKoujousenPanelDlg::Rows(UINT kind, int* count) {
  static constexpr ButtonRow kOffOrderRows[] = {{4300, 3494, 0, 33157}, {4301, 3495, 1, 33158},
                                                {4302, 3483, 2, 33159}, {4303, 3496, 3, 33161},
                                                {4304, 3497, 4, 33162}, {4305, 3457, 5, 33160}};
  static constexpr ButtonRow kDefOrderRows[] = {{4310, 3494, 0, 33157}, {4312, 3483, 2, 33159},
                                                {4313, 3496, 3, 33161}, {4314, 3497, 4, 33162},
                                                {4315, 3457, 5, 33160}};
  static constexpr ButtonRow kOffButaiRows[] = {{4320, 3460, 0, 33163}, {4328, 3445, 1, 33164},
                                                {4321, 3472, 2, 33165}, {4322, 3453, 3, 33166},
                                                {4323, 3499, 4, 33167}, {4324, 3502, 5, 33168}};
  static constexpr ButtonRow kDefButaiRows[] = {{4330, 3460, 0, 33163}, {4338, 3445, 1, 33164},
                                                {4332, 3453, 2, 33166}, {4333, 3499, 3, 33167},
                                                {4334, 3502, 4, 33168}};
  switch (kind) {
    case kOffOrder:
      *count = 6;
      return kOffOrderRows;
    case kDefOrder:
      *count = 5;
      return kDefOrderRows;
    case kOffButai:
      *count = 6;
      return kOffButaiRows;
    case kDefButai:
      *count = 5;
      return kDefButaiRows;
    default:
      *count = 0;
      return nullptr;
  }
}

CWarKoujousenPanelDlg::CWarKoujousenPanelDlg(UINT idd, const char* title, CWarButai* unit, CWnd* parent)
    : CWarPanelDlg(kFramePicture, -1, 0x2000, idd, parent), m_kind(idd), m_title(title ? title : ""), m_unit(unit) {
  Rows(idd, &m_buttonCount);
  // A commander panel ignores the unit passed in and takes the side's commander-in-chief. Without
  // a war manager the unit is null, and IsButtonAvailable then refuses every button.
  if (idd == kOffOrder || idd == kDefOrder) {
    CWarManager* war = GetWarManager();
    m_unit = war ? (idd == kOffOrder ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai())
                 : nullptr;
  }
  m_layout.fill(ControlLayout{-1, 0, 0, 0, 0});
}

SIZE CWarKoujousenPanelDlg::GetPanelSize() { return FrameSize(kFramePicture, kLayoutSize); }

int CWarKoujousenPanelDlg::GetButtonId(int i) const {
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  return rows && i >= 0 && i < n ? rows[i].id : -1;
}

// Code 0 is a real code, so a missing id is reported as -1 and callers must test for sent >= 0,
// not for non-zero.
int CWarKoujousenPanelDlg::GetButtonCode(int id) const {
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  for (int i = 0; i < n; ++i)
    if (rows[i].id == id) return rows[i].code;
  return -1;
}

// Entry 0 of m_shown belongs to the title, hence the i + 1. m_buttons has no title entry and is
// indexed by i alone.
bool CWarKoujousenPanelDlg::IsButtonShown(int id) const {
  for (int i = 0; i < m_buttonCount; ++i)
    if (GetButtonId(i) == id) return m_shown[static_cast<std::size_t>(i + 1)];
  return false;
}

CDIBButton* CWarKoujousenPanelDlg::GetButton(int id) {
  for (int i = 0; i < m_buttonCount; ++i)
    if (GetButtonId(i) == id) return &m_buttons[static_cast<std::size_t>(i)];
  return nullptr;
}

bool CWarKoujousenPanelDlg::IsButtonAvailable(UINT kind, int id, CWarButai* unit) {
  CWarManager* war = GetWarManager();
  // This comes before the switch, so even 4305 and 4315, which are otherwise offered without a
  // test, need a war and a unit.
  if (!war || !unit) return false;
  switch (id) {
    // The commanders' orders.
    case 4300:
    case 4310:
      return Available<CWarKoujousenSoukougekiCommand>(unit, 1, static_cast<CString*>(nullptr));
    case 4301:
      return Available<CWarKoujousenSouhamonCommand>(unit, 1, static_cast<CString*>(nullptr));
    case 4302:
    case 4312: {
      // The strategy test goes to the side's staff unit, not to the unit passed in. A side without
      // one gets no strategy button.
      CWarButai* staff = kind == kOffOrder ? war->GetAttackerSangunButai() : war->GetDefenderSangunButai();
      CProbeProcess probe;
      return staff && probe.HasUsableStrategy(staff);
    }
    case 4303:
    case 4313:
      return Available<CWarKoujousenZentaimeiCommand>(unit, 1, static_cast<CString*>(nullptr));
    case 4304:
      return Available<CWarKoujousenZentettaiCommand>(unit, NoneToshi(), 1, static_cast<CString*>(nullptr));
    case 4314:
      return Available<CWarKoujousenZentettaiCommand>(unit, FirstRetreatCity(), 1, static_cast<CString*>(nullptr));
    case 4305:
    case 4315:
      return true;
    // A unit's commands.
    case 4320:
    case 4330:
      return Available<CWarKoujousenKougekiCommand>(unit, 1, static_cast<CString*>(nullptr)) &&
             CWarKoujousenKougekiCommand::HasTarget(unit);
    case 4328:
    case 4338:
      return Available<CWarKoujousenIkkiCommand>(unit, 1, static_cast<CString*>(nullptr)) &&
             CWarKoujousenIkkiCommand::HasTarget(unit);
    case 4321:
      return Available<CWarKoujousenHamonCommand>(unit, 1, static_cast<CString*>(nullptr));
    case 4322:
    case 4332:
      return StratagemOffered(unit);
    case 4323:
    case 4333:
      return Available<CWarKoujousenTaimeiCommand>(unit, 1, static_cast<CString*>(nullptr));
    case 4324:
      return Available<CWarKoujousenTettaiCommand>(unit, war->GetButaiCity(unit), 1, static_cast<CString*>(nullptr));
    case 4334:
      // The defender's retreat is offered towards the cities its turn then
      // lets the player pick from: the side's neighbours still joined to
      // the besieged city, not those the unit's own force holds. So the
      // button shows exactly when a destination can be chosen.
      return Available<CWarKoujousenTettaiCommand>(unit, FirstRetreatCity(), 1, static_cast<CString*>(nullptr));
    default:
      return false;
  }
}

// The two arrays are indexed differently: m_shown by table row, m_layout by slot. If only rows 0
// and 2 are available, m_shown[1] and m_shown[3] are set, while the buttons land in m_layout[1]
// and m_layout[2] at x 8 and 56. Title and six buttons fill at most seven of the eight layout
// entries, so an entry with id -1 remains behind the last button.
void CWarKoujousenPanelDlg::Lay() {
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  m_layout.fill(ControlLayout{-1, 0, 0, 0, 0});
  m_shown.fill(false);
  ControlLayout title = kTitleRect;
  // The kind must be one of the four panel ids here; InitControls makes sure of it by returning
  // before Lay when there is no table.
  title.id = kTitleIds[m_kind - kOffOrder];
  m_layout[0] = title;
  m_shown[0] = true;
  // The shown buttons take the slots from the left, without gaps; the one
  // always there comes last.
  int slot = 0;
  for (int i = 0; i < n; ++i) {
    if (!IsButtonAvailable(m_kind, rows[i].id, m_unit)) continue;
    m_shown[static_cast<std::size_t>(i + 1)] = true;
    m_layout[static_cast<std::size_t>(slot + 1)] =
        ControlLayout{rows[i].id, kButtonX[slot], kButtonY, kButtonSide, kButtonSide};
    ++slot;
  }
}

BOOL CWarKoujousenPanelDlg::InitControls() {
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  if (!rows) return FALSE;
  Lay();
  const RECT titleRect{kTitleRect.x, kTitleRect.y, kTitleRect.x + kTitleRect.cx, kTitleRect.y + kTitleRect.cy};
  if (!m_titleStatic.CreateStatic(m_title.GetString(), WS_VISIBLE | SS_CENTERIMAGE, titleRect, this,
                                  static_cast<UINT>(m_layout[0].id)))
    return FALSE;
  m_titleStatic.SetBkMode(TRANSPARENT, FALSE);
  m_titleStatic.SetTextColor(RGB(255, 255, 255), FALSE);
  // Every row gets its control, hidden ones too, so that the index in m_buttons stays the table
  // row. The rectangle gives only the size; the slot positions are in m_layout.
  for (int i = 0; i < n; ++i) {
    const RECT r{0, 0, kButtonSide, kButtonSide};
    if (!m_buttons[static_cast<std::size_t>(i)].CreateButton("", WS_TABSTOP, r, this, static_cast<UINT>(rows[i].id)))
      return FALSE;
  }
  return TRUE;
}

BOOL CWarKoujousenPanelDlg::OnInitDialog() {
  CWarPanelDlg::OnInitDialog();
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  for (int i = 0; i < n; ++i) {
    CDIBButton& b = m_buttons[static_cast<std::size_t>(i)];
    if (!b.m_hWnd) continue;
    b.SetImage(rows[i].picture, FALSE);
    const bool shown = m_shown[static_cast<std::size_t>(i + 1)];
    b.EnableWindow(shown ? TRUE : FALSE);
    b.ShowWindow(shown ? SW_SHOW : SW_HIDE);
  }
  if (m_titleStatic.m_hWnd) m_titleStatic.SetText(m_title.GetString());
  return TRUE;
}

BOOL CWarKoujousenPanelDlg::OnCmdMsg(UINT id, int code) {
  const int sent = GetButtonCode(static_cast<int>(id));
  if (sent >= 0 && code == BN_CLICKED) {
    // One press, one notice: the panel waits disabled until the process
    // opens a panel again.
    if (m_pressed || !IsButtonShown(static_cast<int>(id))) return TRUE;
    // Set before the task is told, so a click that arrives during NotifyTask is already swallowed.
    // Nothing in the class clears it, which means a further press needs a new panel object.
    m_pressed = true;
    if (m_hWnd) EnableWindow(FALSE);
    if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(sent, 0, 0);
    return TRUE;
  }
  return CWarPanelDlg::OnCmdMsg(id, code);
}

BOOL CWarKoujousenPanelDlg::GetControlHelpText(int id, CString& text) {
  int n = 0;
  const ButtonRow* rows = Rows(m_kind, &n);
  for (int i = 0; i < n; ++i)
    if (rows[i].id == id) {
      text = GetMessageText(static_cast<DWORD>(rows[i].help), 0);
      return TRUE;
    }
  return CWarPanelDlg::GetControlHelpText(id, text);
}

void CWarKoujousenPanelDlg::RegisterTemplates() {
  static const DialogTemplate kTemplates[] = {
      {kOffOrder, 0, 0, kLayoutSize.cx, kLayoutSize.cy, WS_CHILD | 0x40, "細明體", 16, "", nullptr, 0},
      {kDefOrder, 0, 0, kLayoutSize.cx, kLayoutSize.cy, WS_CHILD | 0x40, "細明體", 16, "", nullptr, 0},
      {kOffButai, 0, 0, kLayoutSize.cx, kLayoutSize.cy, WS_CHILD | 0x40, "細明體", 16, "", nullptr, 0},
      {kDefButai, 0, 0, kLayoutSize.cx, kLayoutSize.cy, WS_CHILD | 0x40, "細明體", 16, "", nullptr, 0},
  };
  RegisterDialogTemplates(kTemplates, 4);
}
