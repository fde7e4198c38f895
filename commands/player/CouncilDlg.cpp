/*
 * Lets a ruler choose a policy, and a target city where the policy needs one, for each listed
 * city. The choices are packed values stored on the city objects, so sorting and scrolling only
 * change which city a row reads. InitChoice sets them to the cities' own values, CyclePolicy and
 * SetTarget edit them, and TakeResults hands the changed ones over on the governors. After each
 * edit the row is refreshed and the execute button is set again from HasChanges.
 */
#include "commands/player/CouncilDlg.h"

#include <algorithm>

#include "commands/actions/AppointActions.h"
#include "commands/player/CommandLayout.h"
#include "engine/GraphicFactory.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

constexpr int kPolicyImage = 3364;
constexpr int kTargetImage = 3561;
constexpr int kPolicyPalette = 216;
constexpr int kSortImages[3] = {3401, 3397, 3400};

// Rows at the right of the map: name, policy, target button, target name.
constexpr int kRowTop = 76, kRowStep = 28, kRowLeft = 424;

std::vector<ControlLayout> MakeLayout() {
  std::vector<ControlLayout> l = {
      {CHyoujouCommandDlg::kMapId, 8, 44, 400, 360},
      {CHyoujouCommandDlg::kSortCityId, kRowLeft, 44, 64, 24},
      {CHyoujouCommandDlg::kSortPolicyId, kRowLeft + 72, 44, 56, 24},
      {CHyoujouCommandDlg::kSortTargetId, kRowLeft + 136, 44, 112, 24},
      {CHyoujouCommandDlg::kScrollId, kRowLeft + 256, kRowTop, 16, kRowStep * 10 - 8},
  };
  // Row 9 starts at 76 + 9 * 28 = 328 and its plates end at 348, just where the scroll bar ends:
  // 76 + 28 * 10 - 8. That 10 is written out above, so a change of kRows has to change it too.
  for (int i = 0; i < CHyoujouCommandDlg::kRows; ++i) {
    const int y = kRowTop + i * kRowStep;
    l.push_back({CHyoujouRow::kNameId + i, kRowLeft, y + 2, 64, 16});
    l.push_back({CHyoujouRow::kPolicyId + i, kRowLeft + 72, y, 56, 20});
    l.push_back({CHyoujouRow::kTargetId + i, kRowLeft + 136, y, 40, 20});
    l.push_back({CHyoujouRow::kTargetNameId + i, kRowLeft + 184, y + 2, 64, 16});
  }
  // The id -1 ends the table; CommandLayoutRect searches until it meets it.
  l.push_back({-1, 0, 0, 0, 0});
  return l;
}

// The choice now pending for a city. The city's own value goes into v first, so Of is given a
// filled value.
PackedCityValue PendingOf(const CToshi* city) {
  PackedCityValue v = PackedCityValue::FromToshi(city);
  PackedCityValue::Of(city, v);
  return v;
}

int CityNumberKey(ListArg* block) { return ListElement<CToshi>(block)->GetColumnValue(0); }
// Policy and target sort by the pending choice, so the order agrees with what the rows show and
// not with what the city has now.
int PolicyKey(ListArg* block) { return PendingOf(ListElement<CToshi>(block)).GetPolicy(); }
int TargetKey(ListArg* block) {
  CToshi* target = PendingOf(ListElement<CToshi>(block)).GetTargetToshi();
  return target->GetColumnValue(0);
}

}  // namespace

// ---- the policy button ----

CPhasedSprite* CPolicyButton::LoadImage(int imageId) {
  return CreatePhasedSprite(imageId, 6, 4, true, kPolicyPalette);
}

BOOL CPolicyButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  // The base has to run first: its column for the button's state is kept while the row is replaced
  // by the policy. Policy 4 gives row 4 in that column; a number outside 0 to 5 gives row 0,
  // column 3.
  CDIBButton::GetStatePhase(item, row, column);
  if (m_policy >= 0 && m_policy <= 5) {
    *row = m_policy;
  } else {
    *row = 0;
    *column = 3;
  }
  return TRUE;
}

void CPolicyButton::SetPolicy(int policy, BOOL redraw) {
  // The number is kept even without a window, so a button created later draws the right policy.
  m_policy = policy;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

// ---- one row ----

void CHyoujouRow::Create(CMainCommandDlg& dlg, int i) {
  // Each id is a base plus the row's index, and OnCmdMsg gets the row back by subtracting the
  // base.
  dlg.CreateStatic(m_name, "", CommandLayoutRect(dlg, kNameId + i), kNameId + i);
  dlg.CreateStatic(m_targetName, "", CommandLayoutRect(dlg, kTargetNameId + i), kTargetNameId + i);
  m_policy.CreateButton("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CommandLayoutRect(dlg, kPolicyId + i), &dlg,
                        kPolicyId + i);
  m_target.CreateButton("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CommandLayoutRect(dlg, kTargetId + i), &dlg,
                        kTargetId + i);
}

void CHyoujouRow::SetImages() {
  if (m_policy.m_hWnd) m_policy.SetImage(kPolicyImage, FALSE);
  if (m_target.m_hWnd) m_target.SetImage(kTargetImage, FALSE);
}

void CHyoujouRow::SetToshi(CToshi* city, BOOL refresh) {
  // Null is turned into NoneToshi, so a row never holds a null city after this.
  m_city = city ? city : NoneToshi();
  if (refresh) Refresh(kRefreshName | kRefreshPolicy | kRefreshTarget);
}

void CHyoujouRow::Refresh(int flags) {
  // A row that holds no city says nothing: its plates would read as a
  // policy (the first of the picture's rows) and a 目標 the player cannot
  // give, so they are not drawn at all.
  const bool held = IsValidToshi(m_city);
  // Looks at the plate's own style bit, because IsWindowVisible would also answer no while the
  // dialog itself is hidden. A plate already in the wanted state is left alone.
  for (CDIBButton* plate : {static_cast<CDIBButton*>(&m_policy), &m_target})
    if (plate->m_hWnd && ((plate->GetStyle() & WS_VISIBLE) != 0) != held) plate->ShowWindow(held ? SW_SHOW : SW_HIDE);
  if (!held) {
    if (m_name.m_hWnd) m_name.SetText("");
    if (m_targetName.m_hWnd) m_targetName.SetText("");
    m_policy.SetPolicy(CPolicyButton::kNoPolicy, TRUE);
    return;
  }
  const PackedCityValue v = PendingOf(m_city);
  if ((flags & kRefreshName) && m_name.m_hWnd) m_name.SetText(m_city->GetName());
  if (flags & kRefreshPolicy) {
    m_policy.SetPolicy(v.GetPolicy(), TRUE);
    // A new policy can begin or end the need for a target. The policy plate's enabled state tells
    // whether the row itself is enabled.
    if (m_target.m_hWnd) m_target.EnableWindow(m_policy.IsWindowEnabled() && DelegationNeedsTarget(v.GetPolicy()));
  }
  // A policy change rewrites the target's name too, since CyclePolicy drops the target.
  if ((flags & (kRefreshPolicy | kRefreshTarget)) && m_targetName.m_hWnd) {
    const char* name = v.GetTargetToshiName();
    m_targetName.SetText(name ? name : "");
  }
}

void CHyoujouRow::Enable(BOOL on) {
  if (m_name.m_hWnd) m_name.EnableWindow(on);
  if (m_policy.m_hWnd) m_policy.EnableWindow(on);
  if (m_targetName.m_hWnd) m_targetName.EnableWindow(on);
  const bool needs = IsValidToshi(m_city) && DelegationNeedsTarget(PendingOf(m_city).GetPolicy());
  if (m_target.m_hWnd) m_target.EnableWindow(on && needs);
}

// ---- the dialog ----

CHyoujouCommandDlg::CHyoujouCommandDlg(CBushou* ruler, const CBushouList& heads, const CToshiList& targets,
                                       CWnd* parent)
    : CAppointCommandDlg(CMD_COUNCIL, ruler, 35, 160, kIDD, parent) {
  // Two heads in the same city give one entry, and a head without a valid city gives none.
  for (CGameObject* o : heads) {
    CToshi* city = static_cast<CBushou*>(o)->GetToshi();
    if (IsValidToshi(city) && !m_cities.Contains(city)) m_cities.AddTail(city);
  }
  m_targets.Assign(targets);
  // No refresh, as the rows have no windows yet.
  for (CHyoujouRow& r : m_rows) r.SetToshi(NoneToshi(), FALSE);
}

CHyoujouCommandDlg::CHyoujouCommandDlg(CBushou* ruler, const CToshiList& cities, const CToshiList& targets,
                                       CWnd* parent)
    : CAppointCommandDlg(CMD_COUNCIL, ruler, 35, 160, kIDD, parent) {
  m_cities.Assign(cities);
  m_targets.Assign(targets);
  for (CHyoujouRow& r : m_rows) r.SetToshi(NoneToshi(), FALSE);
}

void CHyoujouCommandDlg::InitChoice() {
  // Overwrites whatever was stored on the cities, so each opening starts with no pending change.
  for (CGameObject* o : m_cities) PackedCityValue::FromToshi(static_cast<CToshi*>(o)).StoreIn(o);
  m_offset = 0;
  m_sortBits = 0;
  for (int i = 0; i < kRows; ++i) m_rows[i].SetToshi(GetRowToshi(i), FALSE);
}

CToshi* CHyoujouCommandDlg::GetRowToshi(int row) const {
  // Past the end of the list the answer is NoneToshi, not null: with 4 cities and offset 0, row 4
  // gives index 4 and so no city.
  const int i = m_offset + row;
  return row >= 0 && row < kRows && i < m_cities.GetCount() ? m_cities.GetAt(i) : NoneToshi();
}

void CHyoujouCommandDlg::CyclePolicy(int row) {
  CToshi* city = GetRowToshi(row);
  if (!IsValidToshi(city)) return;
  PackedCityValue v = PendingOf(city);
  // Policy 5 goes back to (5 + 1) % 6 = 0. The target is dropped at every step, so one chosen for
  // the old policy is not carried into the new.
  v.SetPolicy((v.GetPolicy() + 1) % 6);
  v.SetTargetToshi(NoneToshi());
  v.StoreIn(city);
  m_rows[row].Refresh(CHyoujouRow::kRefreshPolicy);
  UpdateExecute();
}

bool CHyoujouCommandDlg::SetTarget(int row, CToshi* target) {
  CToshi* city = GetRowToshi(row);
  // An invalid target is refused before anything is stored, so the earlier target stays.
  if (!IsValidToshi(city) || !IsValidToshi(target)) return false;
  PackedCityValue v = PendingOf(city);
  v.SetTargetToshi(target);
  v.StoreIn(city);
  m_rows[row].Refresh(CHyoujouRow::kRefreshTarget);
  UpdateExecute();
  return true;
}

bool CHyoujouCommandDlg::HasChanges() const {
  for (CGameObject* o : m_cities) {
    auto* city = static_cast<CToshi*>(o);
    // A city without a governor does not count, because TakeResults has no officer to store its
    // value in. Values are compared, not clicks: choosing the old policy and target again undoes
    // the change.
    if (IsValidBushou(city->GetTaishu()) && !(PendingOf(city) == PackedCityValue::FromToshi(city))) return true;
  }
  return false;
}

// 執行 acts only once some city's policy or target differs from its own.
void CHyoujouCommandDlg::UpdateExecute() {
  if (GetExecuteButton().m_hWnd) GetExecuteButton().EnableWindow(HasChanges());
}

void CHyoujouCommandDlg::SortBy(int buttonId) {
  ListKey key = CityNumberKey;
  int bit = 1;
  if (buttonId == kSortPolicyId) {
    key = PolicyKey;
    bit = 2;
  } else if (buttonId == kSortTargetId) {
    key = TargetKey;
  } else if (buttonId != kSortCityId) {
    return;
  }
  // From 0, the first press of the policy button sorts with direction 0 and stores 2; the next
  // finds the bit set, sorts with 1 and stores 0. Storing replaces the whole value, so the policy
  // button also clears the bit of the others.
  const bool ascending = (m_sortBits & bit) != 0;
  m_cities.Sort0(key, ascending ? 1 : 0);
  m_sortBits = ascending ? 0 : bit;
  // Shown at once: a row's plates act on the city the row holds now.
  RequestUpdate(1, TRUE);
}

void CHyoujouCommandDlg::ScrollTo(int offset) {
  // Callers may pass a row outside the list: a line up at the top asks for -1, which becomes 0 and
  // ends here without a redraw.
  const int next = std::clamp(offset, 0, GetScrollLimit());
  if (next == m_offset) return;
  m_offset = next;
  if (m_scroll.m_hWnd) m_scroll.SetScrollPos(next);
  // Shown at once: a row's plates act on the city the row holds now.
  RequestUpdate(1, TRUE);
}

void CHyoujouCommandDlg::Scroll(int code, int pos) {
  ScrollTo(ScrollCodeTarget(code, pos, m_offset, kRows, GetScrollLimit()));
}

// Only the sign counts, so a delta of 120 and one of 240 both move up one row.
void CHyoujouCommandDlg::Wheel(int delta) { Scroll(delta <= 0 ? SB_LINEDOWN : SB_LINEUP, 0); }

void CHyoujouCommandDlg::TakeResults() {
  m_result.RemoveAll();
  for (CGameObject* o : m_cities) {
    auto* city = static_cast<CToshi*>(o);
    CBushou* head = city->GetTaishu();
    const PackedCityValue pending = PendingOf(city);
    if (!IsValidBushou(head) || pending == PackedCityValue::FromToshi(city)) continue;
    // The result is a list of officers, so the city's new value travels on its governor.
    pending.StoreIn(head);
    m_result.AddTail(head);
  }
}

const ControlLayout* CHyoujouCommandDlg::GetControlLayout() {
  // Static, so the returned pointer stays valid after the call; the table is built once and not
  // changed again.
  static const std::vector<ControlLayout> layout = MakeLayout();
  return layout.data();
}

BOOL CHyoujouCommandDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  for (int i = 0; i < 3; ++i) {
    // Counts on the three sort ids being consecutive, in the order of kSortImages.
    const int id = kSortCityId + i;
    CreateButton(m_sort[i], "", CommandLayoutRect(*this, id), id, kSortImages[i]);
  }
  InitChoice();
  const int n = m_cities.GetCount();
  if (m_scroll.Create(WS_CHILD | SBS_VERT | (n > kRows ? WS_VISIBLE : 0), CommandLayoutRect(*this, kScrollId), this,
                      kScrollId)) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // Windows lets the thumb go as far as nMax - (nPage - 1). With a page of 10, 15 cities give 14
    // - 9 = 5, which shows the last ten. An empty list would give -1 without MaxInt.
    si.nMax = MaxInt(n - 1, 0);
    si.nPage = kRows;
    si.nPos = 0;
    m_scroll.SetScrollInfo(&si, FALSE);
  }
  for (int i = 0; i < kRows; ++i) {
    // Create comes first, since SetImages and Enable skip controls without a window.
    m_rows[i].Create(*this, i);
    m_rows[i].SetImages();
    m_rows[i].Enable(i < GetVisible());
  }
  // The map marks the governed cities: of the information map's display
  // modes (0-11) the listed-cities mode is the one that shows exactly them.
  if (m_map.AttachDlgItem(kMapId, this)) {
    m_map.SetToshiList(m_cities);
    m_map.SetMode(11, TRUE);
  }
  ShowCost(10);
  // InitChoice gave the rows their cities without a refresh; this update fills in the names,
  // policies and targets.
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

void CHyoujouCommandDlg::UpdateContents(int flags) {
  UpdateExecute();
  if (!(flags & 1)) return;
  for (int i = 0; i < kRows; ++i) {
    // The city has to be set before Enable, which reads its policy to decide on the target button.
    m_rows[i].SetToshi(GetRowToshi(i), TRUE);
    m_rows[i].Enable(IsValidToshi(m_rows[i].GetToshi()));
  }
}

BOOL CHyoujouCommandDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // An owner-drawn button reports the second of two quick clicks as a double click; without that
  // code every other fast click on a policy would be lost.
  if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
    if (n >= CHyoujouRow::kPolicyId && n < CHyoujouRow::kPolicyId + kRows) {
      CyclePolicy(n - CHyoujouRow::kPolicyId);
      return TRUE;
    }
    if (n >= CHyoujouRow::kTargetId && n < CHyoujouRow::kTargetId + kRows) {
      const int row = n - CHyoujouRow::kTargetId;
      CToshi* city = GetRowToshi(row);
      // SetTarget refuses an invalid city, so a choice that yields none changes nothing.
      if (IsValidToshi(city)) SetTarget(row, SelectToshi(m_targets, FormatWorldMessage(33022, {city}), 5));
      return TRUE;
    }
    if (n >= kSortCityId && n <= kSortTargetId) {
      SortBy(n);
      return TRUE;
    }
  }
  return CAppointCommandDlg::OnCmdMsg(id, code);
}

void CHyoujouCommandDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  // Bars are compared by window handle; a null bar, which MFC passes for a window's own scroll
  // bar, goes to the base.
  if (!bar || bar->m_hWnd != m_scroll.m_hWnd) {
    CAppointCommandDlg::OnVScroll(code, pos, bar);
    return;
  }
  Scroll(static_cast<int>(code), static_cast<int>(pos));
}

BOOL CHyoujouCommandDlg::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*pt*/) {
  Wheel(delta);
  return TRUE;
}

void CHyoujouCommandDlg::OnOK() {
  // The results are gathered before the base class ends the dialog.
  TakeResults();
  CAppointCommandDlg::OnOK();
}

void CHyoujouCommandDlg::OnCancel() {
  m_result.RemoveAll();
  CAppointCommandDlg::OnCancel();
}

BOOL CHyoujouCommandDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      // The comma expression sets the text and returns TRUE in one statement.
      return text = FormatWorldMessage(33016), TRUE;
    case kSortCityId:
      return text = FormatWorldMessage(33019), TRUE;
    case kSortPolicyId:
      return text = FormatWorldMessage(33020), TRUE;
    case kSortTargetId:
      return text = FormatWorldMessage(33021), TRUE;
    default:
      break;
  }
  // A row without a city gives no text of its own and falls through to the base class.
  if (id >= CHyoujouRow::kPolicyId && id < CHyoujouRow::kPolicyId + kRows) {
    CToshi* city = GetRowToshi(id - CHyoujouRow::kPolicyId);
    if (IsValidToshi(city)) return text = FormatWorldMessage(33017, {city}), TRUE;
  }
  if (id >= CHyoujouRow::kTargetId && id < CHyoujouRow::kTargetId + kRows) {
    CToshi* city = GetRowToshi(id - CHyoujouRow::kTargetId);
    if (IsValidToshi(city)) return text = FormatWorldMessageEx(33018, {}, {m_targets.GetCount()}, {city}), TRUE;
  }
  return CAppointCommandDlg::GetControlHelpText(id, text);
}
