/*
 * Lets the player decide, for one side of a siege, which of his units act on their own (mark 1)
 * and which he commands himself (mark 0). InitControls creates the controls, FindUnits fills the
 * row table with unit ids, and RedrawRows paints the ten rows that start at m_scroll. Clicks come
 * in through OnCmdMsg and change m_rowMarks, which is indexed by list row and not by screen row,
 * so marks survive scrolling. Cancelling leaves changed marks in place: only the dialog result
 * tells the two endings apart.
 */
#include "war/WarKoujousenOrderDlg.h"

#include <algorithm>
#include <vector>

#include "engine/GraphicFactory.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"

IMPLEMENT_DYNAMIC(CWarKoujousenOrderDlg, CWarPlainDlg)

namespace {

constexpr int kOrderFrame = 80;
constexpr int kOrderTitle = 93;
constexpr int kOrderStyle = 0x11003;
constexpr int kOrderMarkPicture = 3367;
constexpr int kOrderOkPicture = 3543, kOrderCancelPicture = 3513, kOrderAllOnPicture = 3414, kOrderAllOffPicture = 3415;
constexpr int kOrderRowStep = 32;
// Button captions: the plain faces carry no words.
constexpr const char* kOrderOkCaption = "確定";
constexpr const char* kOrderCancelCaption = "取消";
constexpr const char* kOrderAllOnCaption = "全部委任";
constexpr const char* kOrderAllOffCaption = "全部指揮";
constexpr COLORREF kOrderRowText = RGB(248, 248, 248);

// Rows are 32 pixels apart, from y 44 for row 0 to y 332 for row 9. A mark button starts 4 pixels
// higher and is 24 high, which centres it on its 16-pixel text line; the last one ends at 352,
// level with the foot of the scroll bar.
std::vector<ControlLayout> MakeOrderLayout() {
  using D = CWarKoujousenOrderDlg;
  std::vector<ControlLayout> l;
  for (int i = 0; i < D::kShown; ++i) {
    const int y = 44 + kOrderRowStep * i;
    l.push_back({D::kNameId + i, 16, y, 64, 16});
    l.push_back({D::kKindId + i, 96, y, 96, 16});
    l.push_back({D::kTroopId + i, 208, y, 48, 16});
    l.push_back({D::kSoldierId + i, 272, y, 40, 16});
    l.push_back({D::kMarkId + i, 328, y - 4, 72, 24});
  }
  l.push_back({D::kOkId, 280, 376, 72, 32});
  l.push_back({D::kCancelId, 360, 376, 72, 32});
  l.push_back({D::kAllOnId, 8, 376, 72, 32});
  l.push_back({D::kAllOffId, 88, 376, 72, 32});
  l.push_back({D::kScrollId, 416, 40, 16, 312});
  // The entry with id -1 ends the table, because GetControlLayout hands out a bare pointer without
  // a length.
  l.push_back({-1, 0, 0, 0, 0});
  return l;
}

CString OrderColumnText(const CWarButai* unit, int column) {
  CString text;
  unit->GetColumnText(column, text);
  return text;
}

// The defending side is tested by its kind range, not as "no attacker", so a unit whose kind lies
// outside 3-5 is not listed for side 0.
bool IsOnOrderSide(const CWarButai* u, int side) {
  return side ? u->IsAttacker() : u->GetArmyKind() >= 3 && u->GetArmyKind() <= 5;
}

// The new position a scroll bar code asks for. A dragged thumb moves the
// rows where it is let go, not at each step of the drag: while the bar
// holds the pointer no mark can be clicked on rows left behind the thumb.
int OrderScrollTarget(int code, int pos, int current, int page, int limit) {
  // The result may lie outside the list, such as -1 for a line up at the top; Scroll clamps it.
  // Codes without a case, such as SB_ENDSCROLL, keep the current row.
  switch (code) {
    case SB_LINEUP:
      return current - 1;
    case SB_LINEDOWN:
      return current + 1;
    case SB_PAGEUP:
      return current - page;
    case SB_PAGEDOWN:
      return current + page;
    case SB_THUMBPOSITION:
      return pos;
    case SB_TOP:
      return 0;
    case SB_BOTTOM:
      return limit;
    default:
      return current;
  }
}

}  // namespace

// ---- the toggle ----

CPhasedSprite* CWarOrderToggleButton::LoadImage(int imageId) {
  // Cut as 2 by 4 to match GetStatePhase, which picks rows 0-1 and columns up to 3.
  return CreatePhasedSprite(imageId, 2, 4, true, kOwnPalette);
}

// The base call goes first: for states 0 and 1 its column is kept and just the row is replaced.
BOOL CWarOrderToggleButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  CDIBButton::GetStatePhase(item, row, column);
  if (m_state == 0 || m_state == 1) {
    *row = m_state;
  } else {
    *row = 0;
    *column = 3;
  }
  return TRUE;
}

// May be called before the window exists; the state is stored and the repaint skipped.
void CWarOrderToggleButton::SetState(int state, BOOL redraw) {
  m_state = state;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

// ---- the dialog ----

CWarKoujousenOrderDlg::CWarKoujousenOrderDlg(int side, CWnd* parent)
    : CWarPlainDlg(kOrderFrame, kOrderTitle, kOrderStyle, kIDD, parent), m_side(side) {
  // Marks start at 0, so a unit stays under the player's own command until he marks it. The
  // buttons' initial state of 1 does not count, since RedrawRows copies the row marks into them.
  std::fill(std::begin(m_rowUnits), std::end(m_rowUnits), kNoUnit);
  std::fill(std::begin(m_rowMarks), std::end(m_rowMarks), 0);
}

int CWarKoujousenOrderDlg::GetRowButai(int row) const { return row >= 0 && row < kRows ? m_rowUnits[row] : kNoUnit; }

int CWarKoujousenOrderDlg::GetRowMark(int row) const { return row >= 0 && row < kRows ? m_rowMarks[row] : 1; }

// The table is built on the first call and kept static, so the returned pointer stays valid after
// the call.
const ControlLayout* CWarKoujousenOrderDlg::GetControlLayout() {
  static const std::vector<ControlLayout> layout = MakeOrderLayout();
  return layout.data();
}

// Without a war manager the list simply stays empty.
void CWarKoujousenOrderDlg::FindUnits() {
  std::fill(std::begin(m_rowUnits), std::end(m_rowUnits), kNoUnit);
  m_rowCount = 0;
  if (!WarManagerExists()) return;
  CWarManager* war = GetWarManager();
  std::vector<CWarButai*> units;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u || !u->IsActive() || !IsOnOrderSide(u, m_side) || !war->IsUnitUnderPlayer(u)) continue;
    units.push_back(u);
  }
  // Units without an officer sort with key 0. The stable sort keeps slot order among equal keys:
  // orders 3, 1, 1 in slots 4, 7, 9 give the rows 7, 9, 4.
  auto order = [](const CWarButai* u) { return u->HasBushou() ? u->GetActionOrder() : 0; };
  std::stable_sort(units.begin(), units.end(),
                   [&](const CWarButai* a, const CWarButai* b) { return order(a) < order(b); });
  for (CWarButai* u : units) {
    // The row arrays hold 25 entries, so units after the 25th in the sorted order get no row.
    if (m_rowCount == kRows) break;
    // The id is stored, not the pointer; RedrawRows turns it back into a unit with GetButai, which
    // relies on each unit's id being its slot number.
    m_rowUnits[m_rowCount++] = u->GetId();
  }
}

BOOL CWarKoujousenOrderDlg::InitControls() {
  HFONT font = m_font.m_hObject ? static_cast<HFONT>(m_font) : nullptr;
  auto makeStatic = [&](CColorStatic& s, int id, DWORD align) {
    if (!s.CreateStatic("", WS_VISIBLE | SS_CENTERIMAGE | align, LayoutRect(id), this, static_cast<UINT>(id)))
      return false;
    if (font) s.SetFont(font, FALSE);
    s.SetBkMode(TRANSPARENT, FALSE);
    s.SetTextColor(kOrderRowText, FALSE);
    return true;
  };
  auto makeButton = [&](CDIBButton& b, int id, const char* caption, int picture) {
    if (!b.CreateButton(caption, WS_VISIBLE | WS_TABSTOP, LayoutRect(id), this, static_cast<UINT>(id))) return false;
    if (font) b.SetFont(font, FALSE);
    b.SetTextColor(kOrderRowText, FALSE);
    b.SetImage(picture, FALSE, caption[0] != '\0');
    return true;
  };
  for (int i = 0; i < kShown; ++i) {
    if (!makeStatic(m_names[i], kNameId + i, SS_LEFT) || !makeStatic(m_kinds[i], kKindId + i, SS_LEFT) ||
        !makeStatic(m_troops[i], kTroopId + i, SS_LEFT) || !makeStatic(m_soldiers[i], kSoldierId + i, SS_RIGHT) ||
        !makeButton(m_marks[i], kMarkId + i, "", kOrderMarkPicture))
      return FALSE;
  }
  if (!makeButton(m_ok, kOkId, kOrderOkCaption, kOrderOkPicture) ||
      !makeButton(m_cancel, kCancelId, kOrderCancelCaption, kOrderCancelPicture) ||
      !makeButton(m_allOn, kAllOnId, kOrderAllOnCaption, kOrderAllOnPicture) ||
      !makeButton(m_allOff, kAllOffId, kOrderAllOffCaption, kOrderAllOffPicture))
    return FALSE;

  // Must run before the bar is created, because the row count decides whether the bar is visible
  // and how far it ranges.
  FindUnits();
  if (!m_bar.Create(WS_CHILD | SBS_VERT | (m_rowCount > kShown ? WS_VISIBLE : 0), LayoutRect(kScrollId), this,
                    kScrollId))
    return FALSE;
  SCROLLINFO si{};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
  si.nMin = 0;
  // The maximum is the last row's index, and the page size shortens the travel: with 14 rows the
  // maximum is 13 and the last position 13 - 10 + 1 = 4, the same as ScrollLimit.
  si.nMax = m_rowCount > 0 ? m_rowCount - 1 : 0;
  si.nPage = kShown;
  si.nPos = 0;
  m_bar.SetScrollInfo(&si, FALSE);
  m_scroll = 0;
  RedrawRows();
  // Enter confirms and the focus starts on 確定, not on the first row's
  // toggle: a row's control changes only when the player picks it.
  SetDefID(kOkId);
  GotoDlgCtrl(&m_ok);
  CenterWindow();
  return TRUE;
}

void CWarKoujousenOrderDlg::RedrawRows() {
  CWarManager* war = WarManagerExists() ? GetWarManager() : nullptr;
  for (int i = 0; i < kShown; ++i) {
    const int r = m_scroll + i;
    const int slot = GetRowButai(r);
    CWarButai* u = war && slot != kNoUnit ? war->GetButai(slot) : nullptr;
    if (!m_names[i].m_hWnd) continue;
    if (!u) {
      m_names[i].SetText("");
      m_kinds[i].SetText("");
      m_troops[i].SetText("");
      m_soldiers[i].SetText("");
      // Hiding the button is what keeps an empty row from being toggled; OnCmdMsg checks the row
      // number but not whether a unit is there.
      m_marks[i].ShowWindow(SW_HIDE);
      continue;
    }
    m_names[i].SetText(u->HasBushou() ? u->GetBushou()->GetName() : "");
    CString kind = OrderColumnText(u, 2);
    kind += OrderColumnText(u, 3);
    m_kinds[i].SetText(kind);
    m_troops[i].SetText(OrderColumnText(u, 5));
    m_soldiers[i].SetText(OrderColumnText(u, 6));
    // The state is set before the button is shown, so it never appears with the mark of the row it
    // stood for earlier.
    m_marks[i].SetState(GetRowMark(r), TRUE);
    m_marks[i].ShowWindow(SW_SHOW);
  }
}

void CWarKoujousenOrderDlg::Scroll(int code, int pos) {
  const int limit = m_bar.m_hWnd ? m_bar.GetScrollLimit() : ScrollLimit();
  // With 14 rows the limit is 4, so a page down from 0 asks for 10 and lands on 4, showing rows
  // 4-13. A negative limit is raised to 0, because std::clamp needs a lower bound no greater than
  // the upper one.
  const int next = std::clamp(OrderScrollTarget(code, pos, m_scroll, kShown, limit), 0, std::max(limit, 0));
  if (next == m_scroll) return;
  m_scroll = next;
  if (m_bar.m_hWnd) m_bar.SetScrollPos(next);
  RedrawRows();
}

void CWarKoujousenOrderDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (!bar || bar->m_hWnd != m_bar.m_hWnd) {
    CWarPlainDlg::OnVScroll(code, pos, bar);
    return;
  }
  Scroll(static_cast<int>(code), static_cast<int>(pos));
}

void CWarKoujousenOrderDlg::SetAllMarks(int mark) {
  // Fills all 25 rows, including those scrolled out of view; the ten buttons then take the same
  // state, so no RedrawRows is needed.
  std::fill(std::begin(m_rowMarks), std::end(m_rowMarks), mark);
  for (CWarOrderToggleButton& b : m_marks) b.SetState(mark, TRUE);
}

BOOL CWarKoujousenOrderDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // A double click counts as a click, so the second press of a quick pair flips the toggle again.
  if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
    if (n >= kMarkId && n < kMarkId + kShown) {
      CWarOrderToggleButton& b = m_marks[n - kMarkId];
      const int state = b.GetState();
      // From screen row to list row: with m_scroll at 4, button id 4373 is screen row 3 and list
      // row 7.
      const int r = m_scroll + n - kMarkId;
      if ((state == 0 || state == 1) && r < kRows) {
        m_rowMarks[r] = 1 - state;
        b.SetState(m_rowMarks[r], TRUE);
      }
      return TRUE;
    }
    switch (n) {
      case kAllOnId:
        SetAllMarks(1);
        return TRUE;
      case kAllOffId:
        SetAllMarks(0);
        return TRUE;
      case kOkId:
        OnOK();
        return TRUE;
      case kCancelId:
        OnCancel();
        return TRUE;
      default:
        break;
    }
  }
  return CWarPlainDlg::OnCmdMsg(id, code);
}

void CWarKoujousenOrderDlg::OnOK() {
  UpdateData(TRUE);
  EndDialog(IDOK);
}

void CWarKoujousenOrderDlg::OnCancel() { EndDialog(IDCANCEL); }

// A mark button's text depends on its present state. An id without a message returns FALSE and
// leaves the text untouched; an empty message also counts as no help.
BOOL CWarKoujousenOrderDlg::GetControlHelpText(int id, CString& text) {
  int message = -1;
  if (id == static_cast<int>(kIDD)) message = 37036;
  if (id >= kMarkId && id < kMarkId + kShown) message = m_marks[id - kMarkId].GetState() == 1 ? 37037 : 37038;
  if (id == kOkId) message = 37041;
  if (id == kCancelId) message = 37003;
  if (id == kAllOnId) message = 37039;
  if (id == kAllOffId) message = 37040;
  if (message < 0) return FALSE;
  text = FormatWorldMessageEx(message, {}, {});
  return !text.IsEmpty();
}
