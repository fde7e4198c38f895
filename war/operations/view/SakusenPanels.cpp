/*
 * Runs the small windows of the operations view: radio panels for the plans and information pages,
 * the command and trap panels, and two text plates. Tables give the controls their ids, pictures,
 * help texts and notices. A press reaches OnCmdMsg, the radio panels mark the choice, and Notify
 * sends the notice through the active document. The panels write to the war only for the page
 * flags and the default plan. On the plan and command panels, campaign marks decide what is open
 * in a campaign battle, and otherwise the player's post as staff officer or chief.
 */
#include "war/operations/view/SakusenPanels.h"

#include <cstdio>

#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "platform/mfc/DialogTemplate.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarYasenMap.h"
#include "war/operations/view/WarSakusenView.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

using namespace sakusenpanel;

namespace {

// A row holds the control's id, picture, help text and notice. These rows stand in plan order, so
// a radio's index is the plan itself.
const Row kAttackRows[] = {
    {3100, 1840, 34089, 6}, {3101, 1838, 34091, 7}, {3102, 1834, 34090, 8}, {3103, 1835, 34092, 9}};
// The order differs from the rows, with 3102 to the left of 3101. InitControls matches them by id
// and stops at the -1 row, which must stay last.
constexpr ControlLayout kAttackLayout[] = {
    {3100, 0, 0, 96, 52}, {3102, 96, 0, 84, 52}, {3101, 180, 0, 84, 52}, {3103, 264, 0, 92, 52}, {-1, 0, 0, 0, 0}};
// In the order of the plans 5, 4, 6 by control: the radios' index is the
// row; the plan of a row is 4 + (notice - 6).
const Row kDefenceRows[] = {{3104, 1837, 34094, 7}, {3106, 1833, 34093, 6}, {3105, 1839, 34095, 8}};
constexpr ControlLayout kDefenceLayout[] = {
    {3104, 0, 0, 92, 48}, {3106, 92, 0, 84, 48}, {3105, 176, 0, 92, 48}, {-1, 0, 0, 0, 0}};
const Row kPageRows[] = {{3115, 1841, 34106, 3}, {3116, 1836, 34107, 4}, {3117, 1832, 34108, 5}};
constexpr ControlLayout kPageLayout[] = {
    {3115, 0, 0, 28, 112}, {3116, 0, 112, 28, 112}, {3117, 0, 224, 28, 108}, {-1, 0, 0, 0, 0}};
// The notices in these rows are not read: the command panel sends different ones for each side,
// from the tables in its OnCmdMsg.
const Row kCommandRows[] = {{3107, 1684, 34103, 9}, {3108, 1680, 34104, -1}, {3109, 1682, 34105, -1}};
// One row of three like buttons under the panel's title, clear of its rim.
constexpr ControlLayout kCommandLayout[] = {
    {3107, 12, 52, 56, 40}, {3108, 76, 52, 56, 40}, {3109, 140, 52, 56, 40}, {-1, 0, 0, 0, 0}};
// Row i has the id 3076 + i, and the trap panel turns ids into indexes by that rule. Rows 0 to 4
// lay traps, 5 lifts them and 6 leaves the panel.
const Row kTrapRows[] = {{3076, 3439, 33078, 10}, {3077, 3470, 33079, 11}, {3078, 3447, 33080, 12},
                         {3079, 3417, 33081, 13}, {3080, 3428, 33082, 14}, {3081, 3449, 33169, 15},
                         {3082, 3430, 33170, 17}};
constexpr ControlLayout kTrapLayout[] = {{3076, 8, 32, 48, 48},   {3077, 56, 32, 48, 48},  {3078, 104, 32, 48, 48},
                                         {3079, 152, 32, 48, 48}, {3080, 200, 32, 48, 48}, {3081, 248, 32, 48, 48},
                                         {3082, 296, 32, 48, 48}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kCellLayout[] = {{3119, 48, 8, 72, 16}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kUnitLayout[] = {{3120, 48, 8, 72, 16}, {-1, 0, 0, 0, 0}};

// Button pictures keep their own region (region mode 1).
constexpr int kPictureRegion = 1;

// A RECT holds edges rather than sizes: 96, 0, 84, 52 becomes left 96, top 0, right 180, bottom
// 52.
RECT RectOf(const ControlLayout& r) { return RECT{r.x, r.y, r.x + r.cx, r.y + r.cy}; }

void Notify(int code) {
  // Without an active document the notice is dropped: a pressed radio is still marked, but no task
  // hears of it.
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(code, 0, 0);
}

// side is an army kind here, 0 for the attacker and 3 for the defender, unlike the m_side of the
// command panel.
bool IsPlayerStaff(int side) {
  CWarManager* war = GetWarManager();
  CWarButai* staff = war ? war->GetSideSangunButai(side, true) : nullptr;
  return staff && staff->HasBushou() && staff->GetBushou()->IsPlayer();
}
// Asks the war who commands the chief's unit now rather than reading its
// player mark: the mark is set as each unit joins and renewed only when a
// unit leaves the battle, while this answer always follows the player who
// commands the side at the moment the panel asks.
bool IsPlayerChief(int side) {
  CWarManager* war = GetWarManager();
  CWarButai* chief = war ? war->GetSideSoudaishouButai(side, true) : nullptr;
  return chief && war->IsUnitUnderPlayer(chief);
}
bool IsCampaign() { return WarManagerExists() && GetWarManager()->IsCampaignBattle(); }
bool CampaignMark(int bit) { return WarManagerExists() && GetWarManager()->TestCampaignMark(bit); }

// A plan panel is the player's when he plans or commands the side.
bool PlanPanelOn(int side) {
  // In a campaign battle mark 0x1 decides alone, whatever post the player holds.
  if (IsCampaign()) return CampaignMark(0x1);
  return IsPlayerStaff(side) || IsPlayerChief(side);
}

BOOL HelpOf(const Row* rows, int count, int id, CString& text) {
  for (int i = 0; i < count; ++i)
    if (rows[i].id == id) {
      text = GetMessageText(static_cast<DWORD>(rows[i].tip), 0);
      return TRUE;
    }
  // FALSE lets the panel ask its base class for the text.
  return FALSE;
}

void EnableControl(CWnd& w, bool on) {
  // A control that has no window yet is passed over, so states can be set whether or not the
  // controls were created.
  if (w.m_hWnd) w.EnableWindow(on ? TRUE : FALSE);
}

const char kFace[] = "細明體";
// The templates list no controls, because InitControls creates them from the layout tables.
// Template 208, the trap panel, is a popup; the others are child windows.
const DialogTemplate kTemplates[] = {
    {208, 0, 0, kTrapSize.cx, kTrapSize.cy, WS_POPUP, kFace, 16, "", nullptr, 0},
    {209, 0, 0, kAttackPlanSize.cx, kAttackPlanSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
    {210, 0, 0, kDefencePlanSize.cx, kDefencePlanSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
    {211, 0, 0, kCommandSize.cx, kCommandSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
    {216, 0, 0, kPageSize.cx, kPageSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
    {217, 0, 0, kCellSize.cx, kCellSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
    {218, 0, 0, kUnitSize.cx, kUnitSize.cy, WS_CHILD, kFace, 16, "", nullptr, 0},
};

}  // namespace

void RegisterSakusenPanelTemplates() {
  RegisterDialogTemplates(kTemplates, static_cast<int>(sizeof kTemplates / sizeof kTemplates[0]));
}

CString SakusenCellName(const CWarMapCell* cell) {
  if (!cell) return CString();
  CString name = cell->GetName();
  const CWarYasenMap* map = GetWarYasenMap();
  const int index = cell->GetObjectiveIndex();
  // The index is checked against both ends before it is used. Without a map or an objective the
  // cell keeps its plain name.
  const CWarObjective* o = map && index >= 0 && index < kWarObjectives ? map->GetObjective(index) : nullptr;
  // Only an objective the defender holds shows what is left of it.
  if (o && o->GetOwner() == 1) {
    // Room for the longest int: "(-2147483648)" takes 13 characters and the closing null.
    char buf[16];
    std::snprintf(buf, sizeof buf, "(%d)", o->GetDurability());
    name += buf;
  }
  return name;
}

// ---------------------------------------------------------------- radios

CWarSakusenRadioDlg::CWarSakusenRadioDlg(int frame, int style, UINT idd, const Row* rows, int count,
                                         const ControlLayout* layout, CWnd* parent)
    : CWarPanelDlg(frame, -1, style, idd, parent), m_rows(rows), m_count(count), m_layout(layout) {}

BOOL CWarSakusenRadioDlg::InitControls() {
  for (int i = 0; i < m_count; ++i) {
    // Radios are stored in row order but placed by id. A row without a layout entry would stop at
    // the -1 row and get an empty rectangle.
    const ControlLayout* l = m_layout;
    while (l->id != -1 && l->id != m_rows[i].id) ++l;
    if (!m_radios[static_cast<std::size_t>(i)].CreateButton("", WS_VISIBLE | WS_TABSTOP, RectOf(*l), this,
                                                            static_cast<UINT>(m_rows[i].id)))
      return FALSE;
  }
  return TRUE;
}

BOOL CWarSakusenRadioDlg::OnInitDialog() {
  CWarPanelDlg::OnInitDialog();
  for (int i = 0; i < m_count; ++i) {
    CDIBRadioButton& r = m_radios[static_cast<std::size_t>(i)];
    if (r.m_hWnd) r.SetImage(m_rows[i].picture, FALSE), r.SetRegionMode(kPictureRegion, FALSE);
  }
  return TRUE;
}

CDIBRadioButton* CWarSakusenRadioDlg::GetRadio(int id) {
  for (int i = 0; i < m_count; ++i)
    if (m_rows[i].id == id) return &m_radios[static_cast<std::size_t>(i)];
  return nullptr;
}

void CWarSakusenRadioDlg::Select(int index) {
  // An index outside the rows becomes -1, which leaves no radio checked. Select sends no notice,
  // so code can show a choice without acting as a press.
  m_selected = index >= 0 && index < m_count ? index : -1;
  for (int i = 0; i < m_count; ++i) {
    CDIBRadioButton& r = m_radios[static_cast<std::size_t>(i)];
    r.SetCheck(i == m_selected ? 1 : 0, r.m_hWnd != nullptr);
  }
}

// index must be a valid row, as it is used unchecked for the notice. The radio is marked first, so
// whoever handles the notice already finds the new selection.
void CWarSakusenRadioDlg::OnPressed(int index) {
  Select(index);
  Notify(m_rows[index].notice);
}

BOOL CWarSakusenRadioDlg::OnCmdMsg(UINT id, int code) {
  for (int i = 0; i < m_count; ++i)
    if (m_rows[i].id == static_cast<int>(id)) {
      if (code == BN_CLICKED) {
        CDIBRadioButton& r = m_radios[static_cast<std::size_t>(i)];
        // A disabled radio takes no press.
        if (!r.m_hWnd || r.IsWindowEnabled()) OnPressed(i);
      }
      // Other codes from the panel's own radios end here too and do not reach the base class.
      return TRUE;
    }
  return CWarPanelDlg::OnCmdMsg(id, code);
}

BOOL CWarSakusenRadioDlg::GetControlHelpText(int id, CString& text) {
  return HelpOf(m_rows, m_count, id, text) || CWarPanelDlg::GetControlHelpText(id, text);
}

CWarSakusenAttackPlanDlg::CWarSakusenAttackPlanDlg(CWnd* parent)
    : CWarSakusenRadioDlg(kAttackPlanFrame, kDlgNoDrag, kIDD, kAttackRows, 4, kAttackLayout, parent) {}

BOOL CWarSakusenAttackPlanDlg::OnInitDialog() {
  CWarSakusenRadioDlg::OnInitDialog();
  const int plan = WarManagerExists() ? GetWarManager()->GetAttackPlan() : kPlanNone;
  // The plan serves directly as the index. With no war, or a plan outside the four, nothing is
  // selected.
  Select(plan >= kPlanFront && plan <= kPlanSurround ? plan : -1);
  const bool on = PlanPanelOn(0);
  for (CDIBRadioButton& r : m_radios) EnableControl(r, on);
  return TRUE;
}

void CWarSakusenAttackPlanDlg::Enable(bool on) {
  // In a campaign battle the mark can only hold the panel shut; it does not open one the caller
  // wants disabled.
  if (IsCampaign() && !CampaignMark(0x1)) on = false;
  for (int i = 0; i < m_count; ++i) EnableControl(m_radios[static_cast<std::size_t>(i)], on);
}

CWarSakusenDefencePlanDlg::CWarSakusenDefencePlanDlg(CWnd* parent)
    : CWarSakusenRadioDlg(kDefencePlanFrame, kDlgNoDrag, kIDD, kDefenceRows, 3, kDefenceLayout, parent) {}

BOOL CWarSakusenDefencePlanDlg::OnInitDialog() {
  CWarSakusenRadioDlg::OnInitDialog();
  const int plan = WarManagerExists() ? GetWarManager()->GetDefencePlan() : kPlanNone;
  // Row order is not plan order here, so each plan is matched to its row by name and anything else
  // selects nothing.
  Select(plan == kPlanAmbush ? 0 : plan == kPlanIntercept ? 1 : plan == kPlanHoldCity ? 2 : -1);
  const bool on = PlanPanelOn(3);
  for (int i = 0; i < m_count; ++i) EnableControl(m_radios[static_cast<std::size_t>(i)], on);
  return TRUE;
}

void CWarSakusenDefencePlanDlg::Enable(bool on) {
  if (IsCampaign() && !CampaignMark(0x1)) on = false;
  for (int i = 0; i < m_count; ++i) EnableControl(m_radios[static_cast<std::size_t>(i)], on);
}

CWarSakusenPageDlg::CWarSakusenPageDlg(CWnd* parent)
    : CWarSakusenRadioDlg(kPageFrame, kDlgNoDrag, kIDD, kPageRows, 3, kPageLayout, parent) {}

BOOL CWarSakusenPageDlg::OnInitDialog() {
  CWarSakusenRadioDlg::OnInitDialog();
  Select(0);
  if (WarManagerExists()) {
    CWarManager* war = GetWarManager();
    // The page flags must agree with the radio selected above, so the battle page is set and the
    // other two are cleared.
    war->SetFlag(kWarInfoPageBattle);
    war->ClearFlag(kWarInfoPageArmy | kWarInfoPageUnit);
  }
  return TRUE;
}

void CWarSakusenPageDlg::OnPressed(int index) {
  if (WarManagerExists()) {
    static constexpr std::uint32_t kPages[3] = {kWarInfoPageBattle, kWarInfoPageArmy, kWarInfoPageUnit};
    CWarManager* war = GetWarManager();
    // All three flags are cleared before one is set, so exactly one page stays open. This comes
    // before the base call, because that sends the notice: index 1 sets kWarInfoPageArmy and then
    // sends 4.
    war->ClearFlag(kWarInfoPageBattle | kWarInfoPageArmy | kWarInfoPageUnit);
    war->SetFlag(kPages[index]);
  }
  CWarSakusenRadioDlg::OnPressed(index);
}

// ---------------------------------------------------------------- command

BOOL CWarSakusenCommandPanelBase::GetControlHelpText(int id, CString& text) {
  return HelpOf(kCommandRows, 3, id, text) || CWarCommandDlg::GetControlHelpText(id, text);
}

// side is a yes or no here: nonzero is the attacker and zero the defender. The methods turn it
// into army kind 0 or 3 before they ask the war.
CWarSakusenCommandDlg::CWarSakusenCommandDlg(int side, CWarButai* unit, CWnd* parent)
    : CWarSakusenCommandPanelBase(kCommandFrame, -1, kDlgSkin | kDlgNoDrag, kIDD, unit, 0, side, parent, 1),
      m_side(side) {}

const ControlLayout* CWarSakusenCommandDlg::GetControlLayout() { return kCommandLayout; }

BOOL CWarSakusenCommandDlg::SetCurrentDialog(BOOL enter) {
  CWnd* main = AfxGetMainWnd();
  // The caller's wish is passed on only while the main window is minimized; at other times the
  // base gets FALSE.
  return CTavoDlg::SetCurrentDialog(main && main->m_hWnd && main->IsIconic() ? enter : FALSE);
}

BOOL CWarSakusenCommandDlg::InitControls() {
  // Buttons, rows and layout are matched by index and not by id, so the two tables must keep the
  // same order.
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (!m_buttons[i].CreateButton("", WS_VISIBLE | WS_TABSTOP, RectOf(kCommandLayout[i]), this,
                                   static_cast<UINT>(kCommandRows[i].id)))
      return FALSE;
  return TRUE;
}

BOOL CWarSakusenCommandDlg::OnInitDialog() {
  CWarSakusenCommandPanelBase::OnInitDialog();
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (m_buttons[i].m_hWnd) m_buttons[i].SetImage(kCommandRows[i].picture, FALSE), m_buttons[i].SetRegionMode(kPictureRegion, FALSE);
  // Traps are the defender's; a side whose commander is not the player's
  // prepares no strategies here either.
  if (m_side) EnableControl(m_buttons[0], false);
  if (!IsPlayerChief(m_side ? 0 : 3)) EnableControl(m_buttons[0], false), EnableControl(m_buttons[1], false);
  return TRUE;
}

CDIBButton* CWarSakusenCommandDlg::GetButton(int id) {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (kCommandRows[i].id == id) return &m_buttons[i];
  return nullptr;
}

// A staff officer gets all three buttons and a chief without that post gets no traps; anyone else
// gets none. The staff test comes first, so a player who holds both posts is treated as staff. In
// a campaign battle marks 0x2 and 0x4 can only shut buttons.
void CWarSakusenCommandDlg::Enable(bool on) {
  const int side = m_side ? 0 : 3;
  if (IsCampaign()) {
    for (CDIBButton& b : m_buttons) EnableControl(b, on);
    if (!CampaignMark(0x2)) EnableControl(m_buttons[1], false);
    if (!CampaignMark(0x4)) EnableControl(m_buttons[0], false);
  } else if (IsPlayerStaff(side)) {
    for (CDIBButton& b : m_buttons) EnableControl(b, on);
  } else if (IsPlayerChief(side)) {
    EnableControl(m_buttons[0], false);
    EnableControl(m_buttons[1], on);
    EnableControl(m_buttons[2], on);
  } else {
    for (CDIBButton& b : m_buttons) EnableControl(b, false);
  }
}

// The side's default plan, shown on its plan panel when one stands.
void CWarSakusenCommandDlg::TakeDefaultPlan() {
  // The plan is set in the war even if the view or its plan panel is missing; only the display is
  // skipped then.
  if (!WarManagerExists()) return;
  auto* view = dynamic_cast<CWarSakusenView*>(GetParent());
  if (m_side) {
    GetWarManager()->SetAttackPlan(kPlanFront);
    // Row 0 is the front plan. Select sends no notice, so the change does not look like a press by
    // the player.
    if (CWarSakusenAttackPlanDlg* panel = view ? view->GetAttackPlanPanel() : nullptr) panel->Select(0);
  } else {
    GetWarManager()->SetDefencePlan(kPlanIntercept);
    // Row 1 of kDefenceRows is the intercept plan.
    if (CWarSakusenDefencePlanDlg* panel = view ? view->GetDefencePlanPanel() : nullptr) panel->Select(1);
  }
}

// Sets the buttons from what the war allows now, and may choose a plan on the way. So it can
// change the war and is more than a redraw.
void CWarSakusenCommandDlg::Update() {
  const int side = m_side ? 0 : 3;
  if (IsCampaign() || IsPlayerStaff(side)) {
    for (std::size_t i = 0; i < m_buttons.size(); ++i) EnableControl(m_buttons[i], QueryAvailable(kCommandRows[i].id));
  } else if (IsPlayerChief(side)) {
    EnableControl(m_buttons[0], false);
    EnableControl(m_buttons[1], QueryAvailable(3108));
    // A commander-in-chief who plans alone and has not chosen yet would face
    // a grey 結束 that says nothing: he starts from the default plan, as a
    // unit leader ends on it, and may still choose another.
    if (!QueryAvailable(3109)) TakeDefaultPlan();
    // Asked a second time on purpose, since the default plan may have changed the answer.
    EnableControl(m_buttons[2], QueryAvailable(3109));
  } else {
    // A unit leader only ends the phase; the side's plan is then its
    // default one.
    EnableControl(m_buttons[0], false);
    EnableControl(m_buttons[1], false);
    if (!QueryAvailable(3109)) TakeDefaultPlan();
    EnableControl(m_buttons[2], true);
  }
  if (IsCampaign()) {
    // The campaign marks come last so that they override what was enabled above.
    if (!CampaignMark(0x2)) EnableControl(m_buttons[1], false);
    if (!CampaignMark(0x4)) EnableControl(m_buttons[0], false);
  }
}

BOOL CWarSakusenCommandDlg::OnCmdMsg(UINT id, int code) {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (kCommandRows[i].id == static_cast<int>(id)) {
      if (code != BN_CLICKED) return TRUE;
      if (m_buttons[i].m_hWnd && !m_buttons[i].IsWindowEnabled()) return TRUE;
      // Indexed like the buttons; -1 means no notice, as the attacker has no traps. Button 3109
      // sends 11 for the attacker and 19 for the defender. The defender's 18 and 19 keep clear of
      // the trap panel's 10 to 17, which belongs to the same side.
      static constexpr int kAttacker[3] = {-1, 10, 11}, kDefender[3] = {9, 18, 19};
      const int notice = m_side ? kAttacker[i] : kDefender[i];
      if (notice >= 0) Notify(notice);
      return TRUE;
    }
  return CWarSakusenCommandPanelBase::OnCmdMsg(id, code);
}

// ---------------------------------------------------------------- traps

CWarSakusenTrapDlg::CWarSakusenTrapDlg(CWarButai* staffUnit, CWnd* parent)
    : CWarSakusenCommandPanelBase(kTrapFrame, -1, 0, kIDD, staffUnit, 0, 0, parent, 1) {}

const ControlLayout* CWarSakusenTrapDlg::GetControlLayout() { return kTrapLayout; }

BOOL CWarSakusenTrapDlg::InitControls() {
  // Each plate says what it lays: the five traps by their names, then the
  // lifting of traps.
  for (std::size_t i = 0; i < m_radios.size(); ++i) {
    // Radios 0 to 4 take their names by strategy kind, so the radio index must stay equal to the
    // kind.
    const char* word = i < 5 ? CWarSakuryaku::GetSakuryakuName(static_cast<int>(i)) : "拆除";
    if (!m_radios[i].CreateButton(word, WS_VISIBLE | WS_TABSTOP, RectOf(kTrapLayout[i]), this,
                                  static_cast<UINT>(kTrapRows[i].id)))
      return FALSE;
  }
  return m_leave.CreateButton("結束", WS_VISIBLE | WS_TABSTOP, RectOf(kTrapLayout[6]), this, 3082);
}

BOOL CWarSakusenTrapDlg::OnInitDialog() {
  CWarSakusenCommandPanelBase::OnInitDialog();
  for (std::size_t i = 0; i < m_radios.size(); ++i)
    if (m_radios[i].m_hWnd)
      m_radios[i].SetImage(kTrapRows[i].picture, FALSE, TRUE), m_radios[i].SetRegionMode(kPictureRegion, FALSE);
  if (m_leave.m_hWnd) m_leave.SetImage(kTrapRows[6].picture, FALSE, TRUE), m_leave.SetRegionMode(kPictureRegion, FALSE);
  // Runs once the controls exist, so the panel opens with the right ones enabled.
  Update();
  // The window must hold the frame as well as the contents, so its size is worked out from both.
  const SIZE size = CWarPanelDlg::FrameSize(kTrapFrame, kTrapSize);
  SetWindowPos(nullptr, 224, 512, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
  return TRUE;
}

CDIBRadioButton* CWarSakusenTrapDlg::GetRadio(int id) {
  const int i = id - 3076;
  // Id 3082 gives index 6 and so null: it is the leave button and not a radio.
  return i >= 0 && i < 6 ? &m_radios[static_cast<std::size_t>(i)] : nullptr;
}

void CWarSakusenTrapDlg::Select(int index) {
  m_selected = index >= 0 && index < 6 ? index : -1;
  for (std::size_t i = 0; i < m_radios.size(); ++i)
    m_radios[i].SetCheck(static_cast<int>(i) == m_selected ? 1 : 0, m_radios[i].m_hWnd != nullptr);
}

void CWarSakusenTrapDlg::Update() {
  bool lost = false;
  for (std::size_t i = 0; i < m_radios.size(); ++i) {
    const bool on = QueryAvailable(kTrapRows[i].id) != 0;
    EnableControl(m_radios[i], on);
    // Only noted here and dealt with after the loop, so that each button has its new state before
    // the notice goes out.
    if (!on && static_cast<int>(i) == m_selected) lost = true;
  }
  // Leaving is tied to 3107, the command panel's trap button, and not to an id of its own.
  EnableControl(m_leave, QueryAvailable(3107) != 0);
  if (lost) {
    // The kind in use can no longer be laid (or no trap is left to lift).
    Select(-1);
    // Notice 16 has no row in kTrapRows, as no button sends it: it reports that the selected kind
    // was dropped.
    Notify(16);
  }
}

BOOL CWarSakusenTrapDlg::OnCmdMsg(UINT id, int code) {
  const int i = static_cast<int>(id) - 3076;
  if (i >= 0 && i <= 6) {
    if (code != BN_CLICKED) return TRUE;
    if (i == 6) {
      // Leaving clears the choice first, so the panel shows no kind in use when it is next seen.
      Select(-1);
      Notify(17);
      return TRUE;
    }
    CDIBRadioButton& r = m_radios[static_cast<std::size_t>(i)];
    // A press on a disabled radio is swallowed, with no selection and no notice.
    if (r.m_hWnd && !r.IsWindowEnabled()) return TRUE;
    Select(i);
    Notify(kTrapRows[i].notice);
    return TRUE;
  }
  return CWarSakusenCommandPanelBase::OnCmdMsg(id, code);
}

BOOL CWarSakusenTrapDlg::GetControlHelpText(int id, CString& text) {
  const int i = id - 3076;
  if (i >= 0 && i < 5) {
    // The cost is named twice: in the help line and in the tip.
    const LONG cost = CWarSakuryaku::GetSakuryakuCost(i);
    text = FormatWorldMessageEx(kTrapRows[i].tip, {}, {cost, cost});
    return TRUE;
  }
  // Only ids 3076 to 3080 have a cost to fill in; lifting and leaving use their plain help texts
  // from the table.
  return HelpOf(kTrapRows, 7, id, text) || CWarSakusenCommandPanelBase::GetControlHelpText(id, text);
}

// ---------------------------------------------------------------- plates

namespace {
bool MakeText(CWnd* parent, CColorStatic& s, const ControlLayout& row, const char* text) {
  // Nothing is styled if the control could not be created, and the false makes the plate's
  // InitControls fail.
  if (!s.CreateStatic(text, WS_VISIBLE | SS_CENTERIMAGE, RectOf(row), parent, static_cast<UINT>(row.id))) return false;
  s.SetBkMode(TRANSPARENT, FALSE);
  s.SetTextColor(RGB(248, 248, 248), FALSE);
  return true;
}
CString TextOf(const CWnd& w) {
  CString text;
  // A plate whose text control has no window gives an empty text.
  if (w.m_hWnd) w.GetWindowText(text);
  return text;
}
}  // namespace

LRESULT CWarSakusenPlateDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Lets the mouse through to the window beneath, so the plates do not block clicks on what they
  // cover.
  if (msg == WM_NCHITTEST) return HTTRANSPARENT;
  return CWarPanelDlg::WindowProc(msg, wParam, lParam);
}

CWarSakusenCellInfoDlg::CWarSakusenCellInfoDlg(CWnd* parent)
    : CWarSakusenPlateDlg(kCellFrame, -1, kDlgNoDrag, kIDD, parent) {}
const ControlLayout* CWarSakusenCellInfoDlg::GetControlLayout() { return kCellLayout; }
// The dashes stand until Update is first called with a cell set.
BOOL CWarSakusenCellInfoDlg::InitControls() { return MakeText(this, m_text, kCellLayout[0], "－－") ? TRUE : FALSE; }
void CWarSakusenCellInfoDlg::Update() {
  // With no cell the last name stays on the plate; it is not cleared.
  if (m_cell && m_text.m_hWnd) m_text.SetText(SakusenCellName(m_cell).GetString());
}
CString CWarSakusenCellInfoDlg::GetText() const { return TextOf(m_text); }

CWarSakusenButaiInfoDlg::CWarSakusenButaiInfoDlg(CWnd* parent)
    : CWarSakusenPlateDlg(kUnitFrame, -1, kDlgNoDrag, kIDD, parent) {}
const ControlLayout* CWarSakusenButaiInfoDlg::GetControlLayout() { return kUnitLayout; }
BOOL CWarSakusenButaiInfoDlg::InitControls() {
  return MakeText(this, m_text, kUnitLayout[0], "－－－－") ? TRUE : FALSE;
}
void CWarSakusenButaiInfoDlg::Update() {
  // An inactive unit leaves the old name standing, and its officer is not asked for a name.
  if (m_unit && m_unit->IsActive() && m_text.m_hWnd) m_text.SetText(m_unit->GetBushou()->GetName());
}
