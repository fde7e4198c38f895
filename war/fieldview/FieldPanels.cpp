/*
 * Builds the field view's small panels and the texts they show. A hover panel is first given its
 * unit or cell, then Fill turns that into text through the free functions here, and Place moves
 * the window at its current frame size. The panels keep plain pointers to what they show and read
 * them again at each Fill, so the object must still exist then. The button panel shows a fixed
 * hint and passes its click to the document's running task.
 */
#include "war/fieldview/FieldPanels.h"

#include <cstdio>

#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "platform/mfc/DialogTemplate.h"
#include "war/WarButai.h"
#include "war/WarButaiListCtrl.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

namespace {

// Each row is an id, a position and a size. The order matters, because ButaiPanelTexts,
// kInitialUnit and m_texts use the same indexes 0 to 6; the row with id -1 ends the table.
constexpr ControlLayout kUnitRows[] = {{3400, 8, 8, 64, 16},   {3401, 8, 32, 96, 16},  {3402, 48, 56, 40, 16},
                                       {3403, 48, 76, 40, 16}, {3404, 48, 96, 24, 16}, {3405, 48, 116, 24, 16},
                                       {3406, 88, 136, 24, 16}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kCityRows[] = {{3407, 48, 8, 72, 16}, {3408, 64, 28, 32, 16}, {-1, 0, 0, 0, 0}};
constexpr ControlLayout kTerrainRows[] = {{3409, 48, 8, 72, 16}, {-1, 0, 0, 0, 0}};
// Centred in the 208 wide template: (208 - 72) / 2 = 68.
constexpr ControlLayout kButtonRows[] = {{3118, 68, 44, 72, 32}, {-1, 0, 0, 0, 0}};

// The templates' sizes, those of the kit's frame pictures 4300, 4301, 4302 and
// 4308; a panel takes its own picture's size when it has one.
constexpr SIZE kUnitSize{120, 160}, kCitySize{128, 48}, kTerrainSize{128, 32}, kButtonSize{208, 84};

// Shown until the first Fill. The dashes for soldiers and wounded are five wide and the last three
// rows three wide, matching the number formats in ButaiPanelTexts.
constexpr const char* kInitialUnit[7] = {"－－－－", "－－－－－－", "-----", "-----", "---", "---", "---"};

// The short army-kind names.
constexpr const char* kArmyShort[6] = {"正規軍", "增援軍", "共同軍", "正規軍", "救援軍", "支援軍"};

// The ink of the panels drawn on pale paper.
constexpr COLORREF kPaperInk = RGB(24, 16, 8);

// Turns a size into corners: row 3400 (8, 8, 64, 16) becomes the rectangle 8, 8, 72, 24.
RECT RectOf(const ControlLayout& r) { return RECT{r.x, r.y, r.x + r.cx, r.y + r.cy}; }

bool MakeStatic(CWnd* parent, CColorStatic& s, const ControlLayout& row, const char* text) {
  if (!s.CreateStatic(text, WS_VISIBLE | SS_CENTERIMAGE, RectOf(row), parent, static_cast<UINT>(row.id)))
    return false;
  // A transparent background lets the panel's picture show behind the text.
  s.SetBkMode(TRANSPARENT, FALSE);
  return true;
}

// A control whose window does not exist reads as empty text.
CString TextOf(const CWnd& w) {
  CString text;
  if (w.m_hWnd) w.GetWindowText(text);
  return text;
}

void PlaceWindow(CWnd* w, int x, int y, SIZE size) {
  // Keeps the stacking order and does not activate the panel, so moving it leaves the focus where
  // it was.
  if (w->m_hWnd) w->SetWindowPos(nullptr, x, y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The ids must equal the panels' kIDD values. The rows name no controls; each panel creates its
// own in InitControls.
const DialogTemplate kPanelTemplates[] = {
    {204, 0, 0, kButtonSize.cx, kButtonSize.cy, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {213, 0, 0, kUnitSize.cx, kUnitSize.cy, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {214, 0, 0, kCitySize.cx, kCitySize.cy, WS_POPUP, "細明體", 16, "", nullptr, 0},
    {215, 0, 0, kTerrainSize.cx, kTerrainSize.cy, WS_POPUP, "細明體", 16, "", nullptr, 0},
};

}  // namespace

void RegisterFieldPanelTemplates() {
  RegisterDialogTemplates(kPanelTemplates, static_cast<int>(sizeof kPanelTemplates / sizeof kPanelTemplates[0]));
}

// Button panel 204 has no case of its own: it falls under the default, as does any unknown id.
SIZE FieldPanelSize(UINT idd) {
  switch (idd) {
    case 213:
      return CWarPanelDlg::FrameSize(4300, kUnitSize);
    case 214:
      return CWarPanelDlg::FrameSize(4301, kCitySize);
    case 215:
      return CWarPanelDlg::FrameSize(4302, kTerrainSize);
    default:
      return CWarPanelDlg::FrameSize(4308, kButtonSize);
  }
}

bool IsButaiOfPlayerArmy(const CWarButai* unit) {
  const CWarManager* war = GetWarManager();
  if (!war || !unit) return false;
  // The defender test belongs to the second branch only, so a unit on neither side gives false.
  return unit->IsAttacker() ? war->IsAttackerPlayerArmy() : unit->IsDefender() && war->IsDefenderPlayerArmy();
}

// The unit must be non-null and have an officer, since both are read without a test. Soldiers, war
// and intelligence are shown for either side; ownSide decides only wounded and stratagem points.
std::array<CString, 7> ButaiPanelTexts(const CWarButai* unit, bool ownSide) {
  std::array<CString, 7> t;
  const CBushou* b = unit->GetBushou();
  const int kind = unit->GetArmyKind();
  t[0] = b->GetName();
  // An army kind outside 0 to 5 leaves the prefix empty and shows the role name alone. Kinds 0 and
  // 3 share one short name.
  t[1] = CString(kind >= 0 && kind < 6 ? kArmyShort[kind] : "") + GetButaiRoleName(unit);
  char buf[32];
  // Padded to five places, so 300 becomes two spaces and 300, and the digits line up on the right.
  std::snprintf(buf, sizeof buf, "%5d", b->GetSoldiers());
  t[2] = buf;
  if (ownSide) {
    std::snprintf(buf, sizeof buf, "%5d", unit->GetWounded());
    t[3] = buf;
  } else {
    t[3] = "-----";
  }
  std::snprintf(buf, sizeof buf, "%3d", b->GetWar());
  t[4] = buf;
  std::snprintf(buf, sizeof buf, "%3d", b->GetIntelligence());
  t[5] = buf;
  if (ownSide) {
    std::snprintf(buf, sizeof buf, "%3d", unit->GetStratagemPoints());
    t[6] = buf;
  } else {
    t[6] = "---";
  }
  return t;
}

// The durability is added only when there is a map, the cell has an objective and its owner is 1:
// a durability of 120 adds "(120)". Otherwise the plain name is returned.
CString CellPanelName(const CWarMapCell* cell) {
  CString name = cell->GetName();
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarObjective* o = map ? map->GetObjective(cell->GetObjectiveIndex()) : nullptr;
  if (cell->GetObjectiveIndex() != -1 && o && o->GetOwner() == 1) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "(%d)", o->GetDurability());
    name += buf;
  }
  return name;
}

// Without a war the city is null, and it is left to IsValidToshi to sort out that case along with
// cells that have no city.
CString CellPanelCity(const CWarMapCell* cell) {
  const CWarManager* war = GetWarManager();
  const CToshi* city = war ? war->GetEntryToshi(cell->GetEntryNumber()) : nullptr;
  return IsValidToshi(city) ? CString(city->GetName()) : CString();
}

// ---- the panels over the map ----

LRESULT CWarYasenHoverPanelDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The press is still delivered, but it does not make the panel the active window, so it can be
  // handed to the map below.
  if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  CWnd* map = m_pParentWnd;
  LRESULT result = 0;
  // While a window over the field holds the input the map takes none:
  // the panel goes instead.
  if (map && map->m_hWnd && !::IsWindowEnabled(::GetAncestorTopLevel(map->m_hWnd))) map = nullptr;
  // The map sees a press, whatever the panel's window class makes of it.
  if (PassMouseMessage(this, map, msg, wParam, lParam, &result, true)) {
    // The map is null here when its top-level window is disabled or the panel has no parent.
    if (!map) ShowWindow(SW_HIDE);
    return result;
  }
  return CWarPanelDlg::WindowProc(msg, wParam, lParam);
}

// ---- the unit panel ----

CWarYasenButaiPanelDlg::CWarYasenButaiPanelDlg(CWnd* parent) : CWarYasenHoverPanelDlg(4300, -1, 0x2000, kIDD, parent) {}

const ControlLayout* CWarYasenButaiPanelDlg::GetControlLayout() { return kUnitRows; }

BOOL CWarYasenButaiPanelDlg::InitControls() {
  // Ids 3400-3406 in the order of the rows.
  // Dark ink: the panel's paper is pale, and the scheme's light text on it
  // could hardly be read.
  for (int i = 0; i < 7; ++i) {
    CColorStatic& s = m_texts[static_cast<std::size_t>(i)];
    // The first control that cannot be created stops the setup and reports failure. The loop ends
    // before the closing -1 row.
    if (!MakeStatic(this, s, kUnitRows[i], kInitialUnit[i])) return FALSE;
    s.SetTextColor(kPaperInk, FALSE);
  }
  return TRUE;
}

// The side is worked out here and not in Fill, so a change of who plays the army shows only after
// the next SetButai. A null unit counts as not the player's. The texts change only with Fill.
void CWarYasenButaiPanelDlg::SetButai(CWarButai* unit) {
  m_unit = unit;
  m_ownSide = IsButaiOfPlayerArmy(unit) ? 1 : 0;
}

void CWarYasenButaiPanelDlg::Fill() {
  if (!m_unit || !m_unit->IsActive()) return;
  const std::array<CString, 7> texts = ButaiPanelTexts(m_unit, m_ownSide != 0);
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (m_texts[i].m_hWnd) m_texts[i].SetText(texts[i].GetString());
}

void CWarYasenButaiPanelDlg::Place(int x, int y) { PlaceWindow(this, x, y, FieldPanelSize(kIDD)); }

CString CWarYasenButaiPanelDlg::GetText(int id) const {
  // The id gives the index: 3403 is entry 3, the wounded. Ids outside 3400 to 3406 give empty
  // text.
  const int i = id - 3400;
  return i >= 0 && i < 7 ? TextOf(m_texts[static_cast<std::size_t>(i)]) : CString();
}

// ---- the city panel ----

CWarYasenToshiPanelDlg::CWarYasenToshiPanelDlg(CWnd* parent) : CWarYasenHoverPanelDlg(4301, -1, 0x2000, kIDD, parent) {}

const ControlLayout* CWarYasenToshiPanelDlg::GetControlLayout() { return kCityRows; }

BOOL CWarYasenToshiPanelDlg::InitControls() {
  // Row 0 holds the cell's name and row 1 the city's. If the name fails, the city control is not
  // attempted.
  if (!MakeStatic(this, m_name, kCityRows[0], "──") || !MakeStatic(this, m_city, kCityRows[1], "──")) return FALSE;
  m_name.SetTextColor(RGB(255, 255, 255), FALSE);
  m_city.SetTextColor(RGB(255, 255, 255), FALSE);
  return TRUE;
}

// With no cell the last texts stay, but a cell without a city clears the city line.
void CWarYasenToshiPanelDlg::Fill() {
  if (!m_cell) return;
  if (m_name.m_hWnd) m_name.SetText(CellPanelName(m_cell).GetString());
  if (m_city.m_hWnd) m_city.SetText(CellPanelCity(m_cell).GetString());
}

void CWarYasenToshiPanelDlg::Place(int x, int y) { PlaceWindow(this, x, y, FieldPanelSize(kIDD)); }

// ---- the terrain panel ----

CWarYasenChikeiPanelDlg::CWarYasenChikeiPanelDlg(CWnd* parent)
    : CWarYasenHoverPanelDlg(4302, -1, 0x2000, kIDD, parent) {}

const ControlLayout* CWarYasenChikeiPanelDlg::GetControlLayout() { return kTerrainRows; }

BOOL CWarYasenChikeiPanelDlg::InitControls() {
  if (!MakeStatic(this, m_name, kTerrainRows[0], "－－")) return FALSE;
  // Dark ink on the pale plate, as on the unit panel.
  m_name.SetTextColor(kPaperInk, FALSE);
  return TRUE;
}

// Uses the same name as the city panel, so an objective held by side 1 shows its durability here
// too.
void CWarYasenChikeiPanelDlg::Fill() {
  if (m_cell && m_name.m_hWnd) m_name.SetText(CellPanelName(m_cell).GetString());
}

void CWarYasenChikeiPanelDlg::Place(int x, int y) { PlaceWindow(this, x, y, FieldPanelSize(kIDD)); }

// ---- the select and delegate panels ----

CWarYasenButtonPanelDlg::CWarYasenButtonPanelDlg(int variant, CWnd* parent)
    : CWarPanelDlg(4308, -1, 0, kIDD, parent), m_variant(variant) {}

const ControlLayout* CWarYasenButtonPanelDlg::GetControlLayout() { return kButtonRows; }

// Any variant but 1 gets the delegate panel's hint.
int CWarYasenButtonPanelDlg::HintMessage(int variant) { return variant == 1 ? 33185 : 33186; }

BOOL CWarYasenButtonPanelDlg::InitControls() {
  // Over the button, what the player is to do while the panel stands: pick
  // one of the marked targets, or click the allies to entrust to the
  // computer (and again to take them back).
  const char* text = GetMessageText(static_cast<DWORD>(HintMessage(m_variant)), 0);
  // A missing message gives an empty hint and does not stop the panel.
  const CString hint = text ? text : "";
  // The hint is made apart from the row table. Its box ends at 42, just above the button's top at
  // 44, and SS_CENTER without SS_CENTERIMAGE lets a long hint wrap onto further lines.
  if (!m_hint.CreateStatic(hint.GetString(), WS_VISIBLE | SS_CENTER, RECT{8, 4, kButtonSize.cx - 8, 42}, this,
                           static_cast<UINT>(-1)))
    return FALSE;
  m_hint.SetBkMode(TRANSPARENT, FALSE);
  m_hint.SetTextColor(kPaperInk, FALSE);
  // The select panel's plain button writes its word over the picture; the
  // delegate panel's picture carries its own.
  const bool select = m_variant == 1;
  if (!m_button.CreateButton(select ? "取消" : "", WS_VISIBLE | WS_TABSTOP, RectOf(kButtonRows[0]), this, kButton))
    return FALSE;
  m_button.SetImage(select ? 3513 : 3535, FALSE, select ? TRUE : FALSE);
  if (select) m_button.SetTextColor(RGB(248, 248, 248), FALSE);
  return TRUE;
}

// The click counts as handled even when there is no active document to tell. Other commands go to
// the base class.
BOOL CWarYasenButtonPanelDlg::OnCmdMsg(UINT id, int code) {
  if (id == kButton && code == BN_CLICKED) {
    if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(2, 0, 0);
    return TRUE;
  }
  return CWarPanelDlg::OnCmdMsg(id, code);
}
