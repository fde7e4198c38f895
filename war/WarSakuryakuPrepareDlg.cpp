/*
 * Lets one side spend its stratagem budget on strategies, working on its own copies until OK.
 * Opening reads the budget and the side's unlaid records from the war into the prepared array, and
 * fills the offer with the kinds the availability rules allow. Adding or removing changes only
 * that array and the points, then rebuilds the prepared list and the figure shown; selection
 * changes decide which arrow is enabled. OK replaces the side's unlaid records in the war and
 * stores the remaining points. A timer tick clears the list marks that clicks leave behind.
 */
#include "war/WarSakuryakuPrepareDlg.h"

#include <algorithm>
#include <tuple>

#include "war/InstallWar.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CWarSakuryakuPrepareDlg, CWarPlainDlg)

namespace {

constexpr int kPrepFrame = 90;
constexpr int kPrepTitle = 185;
constexpr int kPrepStyle = 0x11003;
constexpr int kPrepOkPicture = 3543, kPrepCancelPicture = 3513;
constexpr int kPrepFirstStrategy = 5;
constexpr int kPrepFeatureRiver = 4;
// Button captions: the plain faces carry no words.
constexpr const char* kPrepOkCaption = "確定";
constexpr const char* kPrepCancelCaption = "取消";
constexpr COLORREF kPrepText = RGB(248, 248, 248);

constexpr ControlLayout kPrepLayout[] = {
    {CWarSakuryakuPrepareDlg::kOfferId, 10, 34, 212, 276},
    {CWarSakuryakuPrepareDlg::kPreparedId, 274, 34, 260, 276},
    {CWarSakuryakuPrepareDlg::kAddId, 232, 128, 32, 32},
    {CWarSakuryakuPrepareDlg::kRemoveId, 232, 208, 32, 32},
    {CWarSakuryakuPrepareDlg::kPointsId, 400, 320, 56, 16},
    {IDOK, 384, 352, 72, 32},
    {IDCANCEL, 464, 352, 72, 32},
    {-1, 0, 0, 0, 0},
};

// The offer shows cost, field and siege; the prepared list adds how many.
const BYTE kPrepOfferColumns[] = {1, 2, 3};
// Column 5 needs the user data FillPrepared sets. InitControls passes the lengths 3 and 4 by hand,
// so they must change with these arrays.
const BYTE kPrepPreparedColumns[] = {1, 2, 3, 5};

// Here kind is an army number of the war, not a strategy.
bool HasPrepArmyOfficer(const CWarManager& war, int kind) { return IsValidBushou(war.GetArmyBushou(kind)); }

}  // namespace

// ---- the arrow buttons ----

void CWarShiftButton::DrawItem(const DRAWITEMSTRUCT* item) {
  CDC* dc = CDC::FromHandle(item->hDC);
  const CRect r = item->rcItem;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  const bool focused = (item->itemState & ODS_FOCUS) != 0;
  dc->FillSolidRect(&r, RGB(40, 24, 16));
  CRect body = r;
  body.DeflateRect(1, 1);
  dc->FillSolidRect(&body, disabled ? RGB(120, 116, 108) : focused ? RGB(168, 40, 32) : RGB(136, 32, 24));
  dc->Draw3dRect(&body, pressed ? RGB(64, 16, 8) : RGB(232, 192, 96), pressed ? RGB(232, 192, 96) : RGB(64, 16, 8));
  // The arrow: a triangle of rows whose point is towards where the
  // strategy goes, and its shaft behind.
  const COLORREF ink = disabled ? RGB(176, 172, 164) : RGB(248, 224, 136);
  const int shift = pressed ? 1 : 0;
  const int cx = r.left + r.Width() / 2 + shift, cy = r.top + r.Height() / 2 + shift;
  // On a 32 x 32 button half is 8: 17 rows, from 1 pixel long at the ends to 9 in the middle.
  // Unpressed and pointing right, with x taken from the button's left edge, cx is 16 and base 12,
  // so the head covers 12 to 20 and the 5-pixel-high shaft 4 to 11.
  const int half = r.Height() / 4;
  const int base = m_right ? cx - half / 2 : cx + half / 2;
  for (int dy = -half; dy <= half; ++dy) {
    const int len = half - (dy < 0 ? -dy : dy) + 1;
    dc->FillSolidRect(m_right ? base : base - len, cy + dy, len, 1, ink);
  }
  dc->FillSolidRect(m_right ? base - half : base, cy - 2, half, 5, ink);
}

// ---- the dialog ----

CWarSakuryakuPrepareDlg::CWarSakuryakuPrepareDlg(int side, CWnd* parent)
    : CWarPlainDlg(kPrepFrame, kPrepTitle, kPrepStyle, kIDD, parent), m_side(side) {}

// A side other than 0 or 3 counts as neither attacker nor defender and gets only kinds without a
// side rule. Kinds 0 to 4 fall to the default, so traps are refused. Units matter only through the
// skill test.
bool CWarSakuryakuPrepareDlg::IsSakuryakuAvailable(int kind, int side, const CWarButaiList& units) const {
  CWarManager* war = WarManagerExists() ? GetWarManager() : nullptr;
  if (!war) return false;
  const bool skilled = CWarSakuryaku::HasSakuryakuSkill(kind, units);
  const bool attacker = side == 0, defender = side == 3;
  switch (kind) {
    case 5:
      return skilled && WarYasenMapExists() && GetWarYasenMap()->HasWater();
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return skilled;
    case 16:
      // No skill is asked, but one of two armies must have a valid officer: 1 or 2 for the
      // attacker, 4 or 5 for the defender.
      return attacker ? HasPrepArmyOfficer(*war, 1) || HasPrepArmyOfficer(*war, 2)
                      : defender && (HasPrepArmyOfficer(*war, 4) || HasPrepArmyOfficer(*war, 5));
    case 17:
    case 18:
    case 31:
      return true;
    case 19:
      return defender && war->CanDefenderCallEdict();
    case 20:
    case 22:
      return attacker && skilled;
    case 21: {
      const CToshi* city = war->GetDefenceCity();
      return attacker && IsValidToshi(city) && city->GetFeature() == kPrepFeatureRiver && skilled;
    }
    case 23:
    case 24:
    case 25:
      return attacker;
    case 26:
    case 27:
      return defender && skilled;
    case 28:
    case 29:
    case 30:
      return defender;
    default:
      return false;
  }
}

bool CWarSakuryakuPrepareCampaignDlg::IsSakuryakuAvailable(int kind, int side, const CWarButaiList& units) const {
  if (kind == 7 || kind == 15 || kind == 16 || kind == 17 || (kind >= 19 && kind <= 31)) return false;
  // Kinds left over, 5, 6, 8 to 14 and 18, still have to pass the ordinary rules. The class name
  // on the call keeps it from calling itself.
  return CWarSakuryakuPrepareDlg::IsSakuryakuAvailable(kind, side, units);
}

const ControlLayout* CWarSakuryakuPrepareDlg::GetControlLayout() { return kPrepLayout; }

int CWarSakuryakuPrepareDlg::CountPrepared(int kind) const {
  int n = 0;
  for (const CWarSakuryaku& r : m_preparedRecords) n += r.IsValid() && r.GetKind() == kind ? 1 : 0;
  return n;
}

int CWarSakuryakuPrepareDlg::GetSelectedRow(const CGameListCtrl& list) {
  return list.m_hWnd ? list.GetNextItem(-1, LVNI_SELECTED) : -1;
}

int CWarSakuryakuPrepareDlg::FindKindRow(const CGameListCtrl& list, int kind) {
  for (int i = 0; list.m_hWnd && i < list.GetItemCount(); ++i) {
    const auto* r = static_cast<const CWarSakuryaku*>(list.GetRowObject(i));
    if (r && r->GetKind() == kind) return i;
  }
  return -1;
}

CWarSakuryaku* CWarSakuryakuPrepareDlg::SelectedRecord(const CGameListCtrl& list) const {
  const int row = GetSelectedRow(list);
  auto* r = row >= 0 ? static_cast<CWarSakuryaku*>(list.GetRowObject(row)) : nullptr;
  return r && r->IsValid() ? r : nullptr;
}

// Gathers the side's units that have an officer, for the skill test, then rebuilds the record of
// each strategy and lists the available ones. The records are members indexed by kind, so the
// addresses given to the list stay good after the local list is gone.
void CWarSakuryakuPrepareDlg::FillOffer() {
  CWarSakuryakuList rows(kSakuryakuKinds);
  CWarButaiList units(kWarButaiSlots);
  if (WarManagerExists()) {
    CWarManager* war = GetWarManager();
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (IsValidWarButai(u) && u->HasBushou() && u->GetArmyKind() == m_side) units.AddTail(u);
    }
  }
  for (int kind = kPrepFirstStrategy; kind < kSakuryakuKinds; ++kind) {
    CWarSakuryaku& r = m_offerRecords[kind];
    r.Clear();
    r.SetKind(kind);
    r.SetOwner(m_side);
    if (IsSakuryakuAvailable(kind, m_side, units)) rows.AddTail(&r);
  }
  if (m_offer.m_hWnd) m_offer.SetObjectList(rows, 0, nullptr, -1);
}

void CWarSakuryakuPrepareDlg::FillPrepared() {
  // One row per kind present, the first record of the kind; the column of
  // how many counts the kind in the whole prepared array.
  CWarSakuryakuList rows(kPreparedSlots);
  // Going by kind first gives rows in kind order, whatever order they were bought in.
  for (int kind = kPrepFirstStrategy; kind < kSakuryakuKinds; ++kind)
    for (CWarSakuryaku& r : m_preparedRecords)
      if (r.IsValid() && r.GetKind() == kind) {
        rows.AddTail(&r);
        break;
      }
  // Set before the list is filled, as column 5 counts through this pointer.
  for (CWarSakuryaku& r : m_preparedRecords) r.SetUserData(m_preparedRecords);
  if (m_prepared.m_hWnd) m_prepared.SetObjectList(rows, 0, nullptr, -1);
}

void CWarSakuryakuPrepareDlg::ShowPoints() {
  if (m_pointsText.m_hWnd) SetFractionText(&m_pointsText, m_points, m_fullPoints, 3, 3);
}

BOOL CWarSakuryakuPrepareDlg::InitControls() {
  HFONT font = m_font.m_hObject ? static_cast<HFONT>(m_font) : nullptr;
  auto button = [&](CDIBButton& b, int id, const char* caption, int picture) {
    if (!b.CreateButton(caption, WS_VISIBLE | WS_TABSTOP, LayoutRect(id), this, static_cast<UINT>(id))) return false;
    if (font) b.SetFont(font, FALSE);
    b.SetTextColor(kPrepText, FALSE);
    if (picture >= 0) b.SetImage(picture, FALSE, TRUE);
    return true;
  };
  if (!button(m_cancel, IDCANCEL, kPrepCancelCaption, kPrepCancelPicture) ||
      !button(m_ok, IDOK, kPrepOkCaption, kPrepOkPicture) || !button(m_remove, kRemoveId, "", -1) ||
      !button(m_add, kAddId, "", -1))
    return FALSE;
  if (!m_pointsText.CreateStatic("", WS_VISIBLE | SS_CENTERIMAGE | SS_RIGHT, LayoutRect(kPointsId), this, kPointsId))
    return FALSE;
  if (font) m_pointsText.SetFont(font, FALSE);
  m_pointsText.SetBkMode(TRANSPARENT, FALSE);
  m_pointsText.SetTextColor(kPrepText, FALSE);
  for (auto [list, id, ids, count] : {std::tuple{&m_prepared, kPreparedId, kPrepPreparedColumns, 4},
                                      std::tuple{&m_offer, kOfferId, kPrepOfferColumns, 3}}) {
    list->SetCustomTab(ids, count, "");
    if (!list->Create(WS_VISIBLE | WS_TABSTOP | WS_BORDER, LayoutRect(id), this, static_cast<UINT>(id))) return FALSE;
    list->PrepareWindow();
    if (font) list->SetFont(font, FALSE);
  }

  CWarManager* war = WarManagerExists() ? GetWarManager() : nullptr;
  // The budget is what is left to spend, the full figure the sum of the leaders' points; without a
  // war both are 0.
  m_points = war ? (m_side == 0 ? war->GetAttackerBudget() : war->GetDefenderBudget()) : 0;
  m_fullPoints =
      war ? (m_side == 0 ? war->SumAttackerLeaderStratagemPoints() : war->SumDefenderLeaderStratagemPoints()) : 0;
  FillOffer();
  m_add.EnableWindow(FALSE);
  m_remove.EnableWindow(FALSE);
  // The side's strategies bought before and not yet laid come back here.
  for (CWarSakuryaku& r : m_preparedRecords) r.Clear();
  int next = 0;
  // These were paid for when bought, so the points aren't lowered again. With a budget of 100, one
  // strategy of cost 30 leaves 70 stored; on reopening, the points show 70 beside that record, and
  // removing it gives 100.
  for (int i = 0; war && i < kWarSakuryakuSlots && next < kPreparedSlots; ++i) {
    const CWarSakuryaku* s = war->GetSakuryaku(i);
    if (!s || !s->IsValid() || s->GetOwner() != m_side || s->IsSet()) continue;
    m_preparedRecords[next].SetKind(s->GetKind());
    m_preparedRecords[next].SetOwner(m_side);
    ++next;
  }
  FillPrepared();
  ShowPoints();
  m_timer = SetTimer(kTimerId, 100, nullptr);
  CenterWindow();
  return TRUE;
}

// Also run at the end of Add to refresh the button. A cost equal to the points is still
// affordable, so a side can spend down to 0.
void CWarSakuryakuPrepareDlg::OnOfferClick() {
  const CWarSakuryaku* r = SelectedRecord(m_offer);
  // Add is offered only when it can add: with all the prepared entries in
  // use a click would neither add nor spend, so the button stays off.
  bool room = false;
  for (const CWarSakuryaku& p : m_preparedRecords) room = room || !p.IsValid();
  m_add.EnableWindow(r && room && m_points >= r->GetCost() ? TRUE : FALSE);
  m_remove.EnableWindow(FALSE);
  m_offerClicked = true;
}

void CWarSakuryakuPrepareDlg::OnPreparedClick() {
  if (SelectedRecord(m_prepared)) {
    m_add.EnableWindow(FALSE);
    m_remove.EnableWindow(TRUE);
  } else {
    // Add is left as it was, since the offer may still have its own selection.
    m_remove.EnableWindow(FALSE);
  }
  m_preparedClicked = true;
}

void CWarSakuryakuPrepareDlg::Add() {
  const CWarSakuryaku* chosen = SelectedRecord(m_offer);
  CWarSakuryaku* free = nullptr;
  for (CWarSakuryaku& r : m_preparedRecords)
    if (!r.IsValid()) {
      free = &r;
      break;
    }
  // Checked here as well: a second click can arrive before the button is
  // disabled, and the budget must never go below nothing.
  if (chosen && free && m_points >= chosen->GetCost()) {
    // Free leaves the old flags and SetKind only adds to them, so the record is cleared before
    // reuse.
    free->Clear();
    free->SetKind(chosen->GetKind());
    free->SetOwner(chosen->GetOwner());
    m_points -= chosen->GetCost();
    FillPrepared();
    ShowPoints();
    m_offer.SetFocus();
  }
  // Runs whether or not anything was bought, so Add goes off once the points or the slots run out.
  OnOfferClick();
}

void CWarSakuryakuPrepareDlg::Remove() {
  if (m_prepared.GetItemCount() == 0) {
    OnPreparedClick();
    return;
  }
  const CWarSakuryaku* chosen = SelectedRecord(m_prepared);
  if (!chosen) return;
  // Copied first: chosen can be the very record freed below, whose kind then becomes -1.
  const int kind = chosen->GetKind();
  m_points += CWarSakuryaku::GetSakuryakuCost(kind);
  // The list row stands for the first record of the kind, so the last is freed. With a kind in
  // slots 0 and 3, slot 3 goes and the row's record stays.
  for (int i = kPreparedSlots - 1; i >= 0; --i)
    if (m_preparedRecords[i].IsValid() && m_preparedRecords[i].GetKind() == kind) {
      m_preparedRecords[i].Free();
      break;
    }
  FillPrepared();
  ShowPoints();
  // While more of the kind remain, its row is selected again, so repeated clicks give them back
  // one at a time.
  if (CountPrepared(kind) > 0) {
    const int row = FindKindRow(m_prepared, kind);
    // Selected, not marked: the click below has the timer clear every mark
    // of this list at its next tick, so a mark set here would not stay.
    if (row >= 0) {
      m_prepared.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    m_prepared.SetFocus();
  }
  OnPreparedClick();
}

void CWarSakuryakuPrepareDlg::OnTick() {
  auto clearMarks = [this] {
    for (int i = 0; i < m_prepared.GetItemCount(); ++i) m_prepared.SetItemState(i, 0, LVIS_STATEIMAGEMASK);
  };
  // Either flag clears the prepared list's marks once and is then dropped, so ticks between clicks
  // do nothing.
  if (m_preparedClicked) {
    clearMarks();
    m_preparedClicked = false;
  }
  if (m_offerClicked) {
    clearMarks();
    m_offerClicked = false;
  }
}

void CWarSakuryakuPrepareDlg::OnTimer(UINT_PTR id) {
  if (id == kTimerId) {
    OnTick();
    return;
  }
  CWarPlainDlg::OnTimer(id);
}

void CWarSakuryakuPrepareDlg::OnDestroy() {
  if (m_timer) KillTimer(m_timer);
  m_timer = 0;
  CWarPlainDlg::OnDestroy();
}

BOOL CWarSakuryakuPrepareDlg::OnCmdMsg(UINT id, int code) {
  // A quick second press on an owner-drawn button arrives as a double click; taken as a click, it
  // still adds or removes one.
  if (code == BN_CLICKED || code == BN_DOUBLECLICKED) {
    if (static_cast<int>(id) == kAddId) {
      Add();
      return TRUE;
    }
    if (static_cast<int>(id) == kRemoveId) {
      Remove();
      return TRUE;
    }
  }
  return CWarPlainDlg::OnCmdMsg(id, code);
}

BOOL CWarSakuryakuPrepareDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  // The buttons follow the selected row whatever selected it: a click, the
  // arrow keys, Home and End, a click below the rows that clears it. A
  // click that changes nothing is still heard, as it marks the row.
  if (hdr && hdr->code == LVN_ITEMCHANGED) {
    const auto* lv = reinterpret_cast<const NMLISTVIEW*>(lParam);
    // Only a change of the selected bit counts. Clearing marks in OnTick alters other state bits,
    // and without this test could set the click flags anew at each tick.
    if ((lv->uOldState ^ lv->uNewState) & LVIS_SELECTED) {
      if (hdr->idFrom == static_cast<UINT_PTR>(kOfferId)) OnOfferClick();
      if (hdr->idFrom == static_cast<UINT_PTR>(kPreparedId)) OnPreparedClick();
    }
  }
  if (hdr && hdr->code == NM_CLICK) {
    if (hdr->idFrom == static_cast<UINT_PTR>(kOfferId)) {
      OnOfferClick();
      return TRUE;
    }
    if (hdr->idFrom == static_cast<UINT_PTR>(kPreparedId)) {
      OnPreparedClick();
      return TRUE;
    }
  }
  return CWarPlainDlg::OnNotify(wParam, lParam, result);
}

void CWarSakuryakuPrepareDlg::OnOK() {
  if (WarManagerExists()) {
    CWarManager* war = GetWarManager();
    // The prepared array already holds the unlaid records read at opening, so the war's are
    // cleared first; otherwise they would be in twice.
    war->ClearUnlaidSakuryaku(m_side);
    auto count = [war] {
      int n = 0;
      for (int i = 0; i < kWarSakuryakuSlots; ++i) n += war->GetSakuryaku(i)->IsValid() ? 1 : 0;
      return n;
    };
    int points = m_points;
    for (const CWarSakuryaku& r : m_preparedRecords) {
      if (!r.IsValid()) continue;
      // Success is read from the number of valid records. If m_points is 70 and a strategy of cost
      // 30 doesn't raise the count, 100 goes back to the budget.
      const int before = count();
      war->AddSakuryaku(r.GetKind(), m_side, -1, -1);
      // A record the war has no slot left for is not bought.
      if (count() == before) points += r.GetCost();
    }
    if (m_side == 0)
      war->SetAttackerBudget(points);
    else
      war->SetDefenderBudget(points);
    m_points = points;
  }
  EndDialog(IDOK);
}

// Add and Remove touch only the dialog's own array and points, so nothing has to be undone in the
// war.
void CWarSakuryakuPrepareDlg::OnCancel() { EndDialog(IDCANCEL); }

// none is the message shown when no strategy is chosen, as with kind -1. Unlike the record's
// GetDescription, the text isn't cut at the first line break.
CString CWarSakuryakuPrepareDlg::Description(int kind, int none) const {
  if (kind < kPrepFirstStrategy || kind >= kSakuryakuKinds) return FormatWorldMessageEx(none, {}, {});
  return FormatWorldMessageEx(33078 + kind, {}, {CWarSakuryaku::GetSakuryakuCost(kind)});
}

// The lists explain their selected strategy, or show a general message when none is selected.
// FALSE means an unknown id or an empty text.
BOOL CWarSakuryakuPrepareDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessageEx(37030, {}, {});
      break;
    case kAddId:
      text = FormatWorldMessageEx(37031, {}, {});
      break;
    case kRemoveId:
      text = FormatWorldMessageEx(37032, {}, {});
      break;
    case IDOK:
      text = FormatWorldMessageEx(37035, {}, {});
      break;
    case IDCANCEL:
      text = FormatWorldMessageEx(37003, {}, {});
      break;
    case kOfferId: {
      const CWarSakuryaku* r = SelectedRecord(m_offer);
      text = Description(r ? r->GetKind() : -1, 37033);
      break;
    }
    case kPreparedId: {
      const CWarSakuryaku* r = SelectedRecord(m_prepared);
      text = Description(r ? r->GetKind() : -1, 37034);
      break;
    }
    default:
      return FALSE;
  }
  return !text.IsEmpty();
}
