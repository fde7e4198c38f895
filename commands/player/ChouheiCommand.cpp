/*
 * Lets the player raise recruits in a city and share soldiers out among its officers. TroopPool
 * holds the unassigned soldiers, and each officer's planned numbers are kept in a TroopEdit stored
 * in him, apart from his real ones. Slider messages arrive in OnNotify, move soldiers between pool
 * and officers, and request updates that UpdateContents draws. On OK, TakeResults saves the
 * outcome, from which CChouheiCommand builds a direct action or a proposal. In mode 2 the dialog
 * shows an existing proposal and its numbers cannot be edited.
 */
#include "commands/player/ChouheiCommand.h"

#include <algorithm>
#include <vector>

#include "commands/actions/MilitaryActions.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/DomesticCommandDlg.h"
#include "platform/mfc/WinApp.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

// ---- TroopPool ----

TroopPool TroopPool::FromCity(const CToshi* city) {
  // An invalid city gives an empty pool, and a negative reserve counts as zero.
  TroopPool p;
  if (!IsValidToshi(city)) return p;
  p.count = std::max(city->GetReserveTroops(), 0);
  p.sum = p.count * 50;  // the reserve counts as half trained
  return p;
}

// The pool stores the sum of training over its soldiers, so the average is a division rounded
// down. The test on count avoids dividing by zero in an empty pool.
int TroopPool::Average() const { return count < 1 ? 0 : static_cast<int>(sum / count); }

// Adds n soldiers of training t and returns how many fitted under kCap, so the caller must keep
// the rest. Below the cap, 1000 soldiers at 50 (sum 50000) joined by 500 at 80 make 90000 over
// 1500, an average of 60.
int TroopPool::Add(int n, int t) {
  const long long next = std::min(count + std::max(n, 0), kCap);
  const long long added = next - count;
  sum += static_cast<long long>(t) * added;
  count = next;
  return static_cast<int>(added);
}

// Removes up to n soldiers and returns how many there really were: asking 300 of a pool of 100
// returns 100. The average handed back is the one before the removal, and it may be skipped by
// passing null.
int TroopPool::Take(int n, int* average) {
  const int avg = Average();
  const long long next = std::max(count - std::max(n, 0), 0LL);
  const long long taken = count - next;
  // Rebuilding the sum from the rounded average keeps the shown training steady. With 3 soldiers
  // and a sum of 200 the average is 66; after taking one the sum is 132, still 66.
  sum = next * avg;
  count = next;
  if (average) *average = avg;
  return static_cast<int>(taken);
}

// ---- CChouheiDlg ----

namespace {

constexpr int kRowTop = 220, kRowStep = 32;

// Per sort button: its picture, the officer list column it sorts by (-1:
// the edited training, -2: the edited soldiers), whether the column is a
// text, and its help.
struct SortButton {
  int image, column, text, help;
};
// Entries share their index with kSortIds, kSortLayout, m_sort and the bits of m_sortBits, so all
// of them must keep the same order.
constexpr SortButton kSortButtons[7] = {
    {3393, 5, 1, 29069}, {3399, 7, 0, 29070}, {3392, 12, 0, 29071}, {3394, 15, 0, 29072},
    {3398, -1, 0, 29074}, {3395, 34, 0, 29073}, {3396, -2, 0, 29075},
};
// Left edge and width of each header button. The fifth entry (280) lies to the right of the sixth
// (216), so the table order is not the order on screen.
constexpr int kSortLayout[7][2] = {{8, 80}, {88, 48}, {136, 40}, {176, 40}, {280, 40}, {216, 64}, {320, 184}};

// These keys read the planned numbers, so sorting follows what the rows show and not the officers'
// real soldiers.
int EditedTrainingKey(ListArg* block) { return TroopEdit::Of(ListElement<CBushou>(block)).GetTraining(); }
int EditedSoldiersKey(ListArg* block) { return TroopEdit::Of(ListElement<CBushou>(block)).GetSoldiers(); }


// Builds the position table, each entry holding id, left, top, width and height. Row i sits at 220
// + 32 * i, so row 2 is at 284; its slider starts 4 higher and is 8 taller, which centres it on
// the text.
std::vector<ControlLayout> MakeLayout() {
  std::vector<ControlLayout> l = {
      {CChouheiDlg::kExecutorButtonId, 20, 92, 72, 24}, {CChouheiDlg::kExecutorNameId, 100, 96, 64, 16},
      {CChouheiDlg::kCharismaId, 212, 96, 24, 16},      {CChouheiDlg::kGoldId, 100, 124, 56, 16},
      {CChouheiDlg::kFoodId, 212, 124, 56, 16},         {CChouheiDlg::kPopulationId, 328, 124, 56, 16},
      {CChouheiDlg::kRecruitsId, 328, 92, 168, 24},     {CChouheiDlg::kPoolId, 328, 160, 64, 16},
      {CChouheiDlg::kPoolTrainingId, 448, 160, 24, 16}, {CChouheiDlg::kFillId, 8, 424, 72, 32},
      {CChouheiDlg::kClearId, 88, 424, 72, 32},
  };
  for (int i = 0; i < CChouheiDlg::kRows; ++i) {
    const int y = kRowTop + kRowStep * i;
    l.push_back({CChouheiDlg::kFirstNameId + i, 16, y, 64, 16});
    l.push_back({CChouheiDlg::kFirstStatusId + i, 96, y, 32, 16});
    l.push_back({CChouheiDlg::kFirstWarId + i, 144, y, 24, 16});
    l.push_back({CChouheiDlg::kFirstIntelligenceId + i, 184, y, 24, 16});
    l.push_back({CChouheiDlg::kFirstHeikaId + i, 224, y, 48, 16});
    l.push_back({CChouheiDlg::kFirstTrainingId + i, 288, y, 24, 16});
    l.push_back({CChouheiDlg::kFirstSliderId + i, 328, y - 4, 168, 24});
  }
  l.push_back({CChouheiDlg::kScrollId, 504, 216, 16, 184});
  for (int i = 0; i < 7; ++i) l.push_back({CChouheiDlg::kSortIds[i], kSortLayout[i][0], 184, kSortLayout[i][1], 24});
  // The table is passed on as a bare pointer without a length, so the id -1 marks its end.
  l.push_back({-1, 0, 0, 0, 0});
  return l;
}

// Puts charisma first and the lower id second in one number. Charisma 80 with id 5 gives 49600 +
// 615 = 50215, ahead of id 10 with 50210. For ids 1 to 619 the second part stays below 620, so it
// cannot outweigh a point of charisma.
int CharismaKey(const CBushou* b) { return b->GetCharisma() * 620 + MaxInt(620 - b->GetId(), 0); }

void SetNumber(CColorStatic& s, long long n) {
  if (!s.m_hWnd) return;
  CString t;
  t.Format("%lld", n);
  s.SetText(t);
}

}  // namespace

// Used when the player edits: the pool starts from the city's reserve. The executor remains the
// none officer until InitState picks one.
CChouheiDlg::CChouheiDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, const CBushouList& troops,
                         CWnd* parent)
    : CCityCommandDlg(CMD_CONSCRIPT, officer, city, 2, 149, kIDD, parent), m_executor(NoneBushou()) {
  m_candidates.Assign(candidates);
  m_troops.Assign(troops);
  if (IsValidToshi(city)) m_pool = TroopPool::FromCity(city);
}

// Used to show a proposal: recruits and remaining pool are given, since the reserve alone does not
// tell what was already shared out. Negative numbers become zero.
CChouheiDlg::CChouheiDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, const CBushouList& troops,
                         int recruits, int pool, CWnd* parent)
    : CCityCommandDlg(CMD_CONSCRIPT, officer, city, 2, 149, kIDD, parent), m_executor(NoneBushou()) {
  m_candidates.Assign(candidates);
  m_troops.Assign(troops);
  m_recruits = std::max(recruits, 0);
  m_poolLeft = std::max(pool, 0);
}

void CChouheiDlg::InitState() {
  std::vector<CBushou*> sorted;
  for (int i = 0; i < m_candidates.GetCount(); ++i) sorted.push_back(m_candidates.GetAt(i));
  // The candidate with the highest charisma comes first and becomes the default executor. The
  // order also carries over to the list offered when another one is chosen.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](CBushou* a, CBushou* b) { return CharismaKey(a) > CharismaKey(b); });
  m_candidates.RemoveAll();
  for (CBushou* b : sorted) m_candidates.AddTail(b);
  m_executor = m_candidates.IsEmpty() ? NoneBushou() : m_candidates.GetAt(0);
  CToshi* city = GetCity();
  // This range depends on the population alone. The executor's own limit is applied on top of it
  // in GetRecruitsMaximum.
  m_recruitsRange = IsValidToshi(city) ? ConscriptLimitByPopulation(city->GetPopulation(), 100, 100) : 0;
  if (GetMode() != 2) m_recruits = 0;
  ResetEdits();
}

void CChouheiDlg::ResetEdits() {
  // For a proposal only the pool display is rebuilt. Returning here leaves the edits stored in the
  // officers alone, because they are the proposed numbers the rows must show.
  if (GetMode() == 2) {
    m_pool = TroopPool();
    m_pool.Add(m_poolLeft, 50);
    return;
  }
  CToshi* city = GetCity();
  if (IsValidToshi(city)) m_pool = TroopPool::FromCity(city);
  m_recruits = 0;
  // The slider shows the recruits: back to 0 over its whole range.
  if (m_recruitsSlider.m_hWnd) {
    m_recruitsSlider.SetSelRange(0, m_recruitsRange);
    m_recruitsSlider.SetPos(0);
  }
  // Overwrites the edit held by each officer with his real numbers, which also drops anything left
  // over from an earlier dialog.
  for (CGameObject* o : m_troops)
    if (auto* b = static_cast<CBushou*>(o); IsValidBushou(b)) TroopEdit::FromBushou(b).StoreIn(b);
  RequestUpdate(kUpdateAll, FALSE);
}

// Moves soldiers between one officer and the pool until he has the wanted number or a limit is
// met, and returns what he really got. Callers that drive a slider must set it back when the
// result differs. What he gains leaves the pool and what he loses goes into it, so the total stays
// the same.
int CChouheiDlg::SetOfficerSoldiers(CBushou* b, int wanted) {
  if (!IsValidBushou(b)) return 0;
  TroopEdit e = TroopEdit::Of(b);
  const int c = e.GetSoldiers();
  int t = e.GetTraining();
  const int d = wanted - c;
  int result;
  if (d <= 0) {
    const int added = m_pool.Add(-d, t);
    // Soldiers the pool has no room for stay with the officer. If he gives up 500 and only 200
    // fit, he loses just 200.
    result = std::max(c - added, 0);
    // An officer left without soldiers has no training to carry over to later ones.
    if (result == 0) t = 0;
  } else {
    const int give = static_cast<int>(std::min<long long>(d, m_pool.count));
    // Two limits apply in turn, the pool and the officer's maximum. With 4000 soldiers, 6000
    // wanted, 3000 in the pool and a maximum of 5000, give is 2000 but the result is 5000.
    result = std::min(c + give, b->GetMaxSoldiers());
    int average = 0;
    // Takes the difference really used, 1000 in that case and not 2000, so the surplus stays in
    // the pool. The average is needed to blend the newcomers' training with that of the men he
    // has.
    const int taken = m_pool.Take(result - c, &average);
    t = MixTraining(c, t, taken, average);
  }
  e.SetSoldiers(result);
  e.SetTraining(t);
  e.StoreIn(b);
  RequestUpdate(kUpdatePool, FALSE);
  return result;
}

// Serves officers in the current list order, so the chosen sorting decides who is filled first.
// With 3000 in the pool and each officer 2000 short, the first gets 2000, the second 1000 and the
// third nothing.
void CChouheiDlg::Fill() {
  for (CGameObject* o : m_troops) {
    if (m_pool.count <= 0) break;
    auto* b = static_cast<CBushou*>(o);
    SetOfficerSoldiers(b, b->GetMaxSoldiers());
  }
}

void CChouheiDlg::Clear() {
  for (CGameObject* o : m_troops) SetOfficerSoldiers(static_cast<CBushou*>(o), 0);
}

int CChouheiDlg::GetRecruitsMaximum() const {
  return std::clamp(GetConscriptLimit(GetCity(), m_executor), 0, m_recruitsRange);
}

// Recruits already handed to officers cannot be withdrawn, only those the pool can still cover.
// With 3000 recruits and 1000 soldiers in the pool the floor is 2000, and going down to it empties
// the pool.
int CChouheiDlg::GetRecruitsFloor() const {
  return static_cast<int>(std::max<long long>(m_recruits - m_pool.count, 0));
}

void CChouheiDlg::SetRecruits(int n) {
  if (GetMode() == 2 || !m_possible || !IsValidBushou(m_executor)) return;
  // The upper bound is raised to at least the floor because std::clamp requires its bounds in
  // order.
  n = std::clamp(n, GetRecruitsFloor(), std::max(GetRecruitsMaximum(), GetRecruitsFloor()));
  // Only the change against the previous number passes through the pool. New recruits enter at
  // training 50, the same value as the city's reserve.
  if (n > m_recruits)
    m_pool.Add(n - m_recruits, 50);
  else
    m_pool.Take(m_recruits - n, nullptr);
  m_recruits = n;
  RequestUpdate(kUpdateRecruits, FALSE);
}

// Compares the stored edit with one freshly made from the officer's real numbers, so an officer
// brought back to exactly those numbers does not count as edited.
bool CChouheiDlg::HasEdits() const {
  for (CGameObject* o : m_troops) {
    auto* b = static_cast<CBushou*>(o);
    if (IsValidBushou(b) && TroopEdit::Of(b).GetWord() != TroopEdit::FromBushou(b).GetWord()) return true;
  }
  return false;
}

// Sharing out the existing reserve is a valid order by itself, so recruits may be zero if some
// officer was changed. An executor is needed in both cases.
bool CChouheiDlg::CanExecute() const { return IsValidBushou(m_executor) && (m_recruits >= 1 || HasEdits()); }

bool CChouheiDlg::ChangeExecutor(CBushou* b) {
  if (!IsValidBushou(b) || b == m_executor || !m_candidates.Contains(b)) return false;
  // When the new executor cannot raise the current recruits, everything is reset and not just
  // trimmed: 5000 recruits under a limit of 3000 go back to 0. The question appears only if
  // officers were edited, and its default button is Cancel, so Enter does not discard the work.
  if (GetConscriptLimit(GetCity(), b) < m_recruits) {
    if (HasEdits() && AfxMessageBox("將編輯過的內容初期化，\n"
                                    "可以嗎？",  // 將編輯過的內容初期化，可以嗎？
                                    MB_OKCANCEL | MB_DEFBUTTON2) != IDOK)
      return false;
    ResetEdits();
  }
  m_executor = b;
  RequestUpdate(kUpdateExecutor, FALSE);
  return true;
}

// Copies the outcome into members the command reads once the dialog is over. Officers whose
// numbers did not change are left out, and clearing the list first makes repeated calls harmless.
void CChouheiDlg::TakeResults() {
  m_poolLeft = static_cast<int>(m_pool.count);
  m_edited.RemoveAll();
  for (CGameObject* o : m_troops) {
    auto* b = static_cast<CBushou*>(o);
    if (IsValidBushou(b) && TroopEdit::Of(b).GetWord() != TroopEdit::FromBushou(b).GetWord()) m_edited.AddTail(b);
  }
}

void CChouheiDlg::SortBy(int buttonId) {
  int i = 0;
  while (i < 7 && kSortIds[i] != buttonId) ++i;
  if (i == 7) return;
  const int bit = 1 << i;
  // The bit of a button tells whether its last sort was in direction 0, so pressing it again
  // reverses the order.
  const int direction = (m_sortBits & bit) ? 1 : 0;
  const SortButton& b = kSortButtons[i];
  if (b.column == -1)
    m_troops.Sort0(&EditedTrainingKey, direction);
  else if (b.column == -2)
    m_troops.Sort0(&EditedSoldiersKey, direction);
  else if (b.text)
    m_troops.SortByColumnText(b.column, direction);
  else
    m_troops.SortByColumn(b.column, direction);
  // Flips this button's bit and clears the others. Pressing the third button sets the bits to 4,
  // pressing it again sets them to 0, and any other button starts over at direction 0.
  m_sortBits = bit & ~m_sortBits;
  // The rows read the list at once: refilled now, they show whom a slider
  // moved next acts on.
  RequestUpdate(kUpdateRows, TRUE);
}

// Stops early when the clamped position is unchanged, so scrolling against either end does not
// refill the rows.
void CChouheiDlg::ScrollTo(int firstRow) {
  const int next = std::clamp(firstRow, 0, GetScrollLimit());
  if (next == m_firstRow) return;
  m_firstRow = next;
  if (m_scroll.m_hWnd) m_scroll.SetScrollPos(next);
  // Refilled now, not at the next tick: a row's slider acts on the officer
  // at the new first row, so it must already hold his soldiers and range.
  RequestUpdate(kUpdateRows, TRUE);
}

void CChouheiDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (!bar || bar->m_hWnd != m_scroll.m_hWnd) {
    CCityCommandDlg::OnVScroll(code, pos, bar);
    return;
  }
  ScrollTo(ScrollCodeTarget(static_cast<int>(code), static_cast<int>(pos), m_firstRow, kRows, GetScrollLimit()));
}

BOOL CChouheiDlg::OnMouseWheel(UINT /*flags*/, short delta, CPoint /*pt*/) {
  // Moves one row per wheel message whatever the size of delta, and a positive delta goes up.
  ScrollTo(m_firstRow + (delta > 0 ? -1 : 1));
  return TRUE;
}

CRect CChouheiDlg::LayoutRect(int id) { return CommandLayoutRect(*this, id); }

const ControlLayout* CChouheiDlg::GetControlLayout() {
  // Kept static because callers receive a pointer into the vector, which must outlive this call.
  static const std::vector<ControlLayout> layout = MakeLayout();
  return layout.data();
}

// Creates the window by its class name, which has to be registered beforehand, and then binds it
// to the member object. If either step fails the result is false, which is why later code tests
// m_hWnd before using a slider.
BOOL CChouheiDlg::CreateSlider(CCustomSlider& slider, int id) {
  const CRect r = LayoutRect(id);
  HWND h = ::CreateWindowEx(0, "CustomSlider", "", WS_CHILD | WS_VISIBLE | CCustomSlider::kNotify, r.left, r.top,
                            r.Width(), r.Height(), m_hWnd, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)),
                            nullptr, nullptr);
  return h && slider.AttachDlgItem(id, this);
}

BOOL CChouheiDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_executorButton, "", LayoutRect(kExecutorButtonId), kExecutorButtonId, 3381);
  CreateButton(m_fill, "", LayoutRect(kFillId), kFillId, 3374);
  CreateButton(m_clear, "", LayoutRect(kClearId), kClearId, 3413);
  CreateStatic(m_executorName, "", LayoutRect(kExecutorNameId), kExecutorNameId);
  CreateStatic(m_charisma, "", LayoutRect(kCharismaId), kCharismaId);
  CreateStatic(m_gold, "", LayoutRect(kGoldId), kGoldId);
  CreateStatic(m_food, "", LayoutRect(kFoodId), kFoodId);
  CreateStatic(m_population, "", LayoutRect(kPopulationId), kPopulationId);
  CreateStatic(m_poolCount, "", LayoutRect(kPoolId), kPoolId);
  CreateStatic(m_poolTraining, "", LayoutRect(kPoolTrainingId), kPoolTrainingId);
  CreateSlider(m_recruitsSlider, kRecruitsId);
  for (int i = 0; i < 7; ++i) CreateButton(m_sort[i], "", LayoutRect(kSortIds[i]), kSortIds[i], kSortButtons[i].image);
  const int n = m_troops.GetCount();
  // The bar is created even when all officers fit, but stays hidden then.
  if (m_scroll.Create(WS_CHILD | SBS_VERT | (n > kRows ? WS_VISIBLE : 0), LayoutRect(kScrollId), this, kScrollId)) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    si.nMin = 0;
    // Windows lets the thumb reach nMax - nPage + 1, so a maximum of n - 1 with a page of kRows
    // ends at first row n - kRows.
    si.nMax = MaxInt(n - 1, 0);
    si.nPage = kRows;
    si.nPos = 0;
    m_scroll.SetScrollInfo(&si, FALSE);
  }
  for (int i = 0; i < kRows; ++i) {
    Row& r = m_rows[i];
    CreateStatic(r.name, "", LayoutRect(kFirstNameId + i), kFirstNameId + i);
    CreateStatic(r.status, "", LayoutRect(kFirstStatusId + i), kFirstStatusId + i);
    CreateStatic(r.war, "", LayoutRect(kFirstWarId + i), kFirstWarId + i);
    CreateStatic(r.intelligence, "", LayoutRect(kFirstIntelligenceId + i), kFirstIntelligenceId + i);
    CreateStatic(r.heika, "", LayoutRect(kFirstHeikaId + i), kFirstHeikaId + i);
    CreateStatic(r.training, "", LayoutRect(kFirstTrainingId + i), kFirstTrainingId + i);
    CreateSlider(r.soldiers, kFirstSliderId + i);
    if (r.soldiers.m_hWnd) {
      // All rows share one scale, so equal slider lengths mean equal numbers of soldiers. The
      // officer's own maximum is applied as the selectable range in ShowRow.
      r.soldiers.SetRange(0, 20000);
      r.soldiers.EnableWindow(i < m_troops.GetCount() && GetMode() != 2);
    }
  }
  // Must come after the controls exist, since ResetEdits writes to the recruits slider, and before
  // the lines below, which use the range, executor and recruits it sets.
  InitState();
  if (m_recruitsSlider.m_hWnd) {
    m_recruitsSlider.SetRange(0, m_recruitsRange);
    m_recruitsSlider.SetPos(m_recruits);
    m_recruitsSlider.EnableWindow(GetMode() != 2 && IsValidBushou(m_executor) && m_possible);
  }
  m_executorButton.EnableWindow(GetMode() != 2 && m_candidates.GetCount() > 1);
  if (GetMode() == 2) {
    m_fill.EnableWindow(FALSE);
    m_clear.EnableWindow(FALSE);
  }
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// Translates a visible row into a place in the scrolled list. Rows past the end give the none
// officer, so callers need only IsValidBushou and no null test.
CBushou* CChouheiDlg::RowOfficer(int i) const {
  if (i < 0 || i >= kRows) return NoneBushou();
  CBushou* b = static_cast<CBushou*>(m_troops.GetAt(m_firstRow + i));
  return b ? b : NoneBushou();
}

// Soldiers and training come from the edit, the other values from the officer himself. A row
// without an officer is blanked, or it would keep showing the previous one after scrolling.
void CChouheiDlg::ShowRow(int i) {
  Row& r = m_rows[i];
  CBushou* b = RowOfficer(i);
  const bool valid = IsValidBushou(b);
  const TroopEdit e = valid ? TroopEdit::Of(b) : TroopEdit();
  auto text = [](CColorStatic& s, const char* t) {
    if (s.m_hWnd) s.SetText(t);
  };
  text(r.name, valid ? b->GetName() : "");
  text(r.status, valid ? b->GetStatusName() : "");
  text(r.heika, valid ? HeikaName(b->GetHeika()) : "");
  if (valid) {
    SetNumber(r.war, b->GetWar());
    SetNumber(r.intelligence, b->GetIntelligence());
    SetNumber(r.training, e.GetTraining());
  } else {
    text(r.war, "");
    text(r.intelligence, "");
    text(r.training, "");
  }
  if (r.soldiers.m_hWnd) {
    r.soldiers.SetSelRange(0, valid ? b->GetMaxSoldiers() : 0);
    r.soldiers.SetPos(valid ? e.GetSoldiers() : 0);
  }
}

// Redraws only the parts named by the flags. The execute button is set on each call because
// recruits, edits and executor can all change whether the order is possible.
void CChouheiDlg::UpdateContents(int flags) {
  CToshi* city = GetCity();
  if (flags & kUpdateExecutor) {
    if (m_executorName.m_hWnd) m_executorName.SetText(IsValidBushou(m_executor) ? m_executor->GetName() : "");
    if (IsValidBushou(m_executor))
      SetNumber(m_charisma, m_executor->GetCharisma());
    else if (m_charisma.m_hWnd)
      m_charisma.SetText("");
    if (m_recruitsSlider.m_hWnd) {
      m_recruitsSlider.EnableWindow(GetMode() != 2 && IsValidBushou(m_executor) && m_possible);
      m_recruitsSlider.SetSelRange(GetRecruitsFloor(), std::max(GetRecruitsMaximum(), GetRecruitsFloor()));
    }
    ShowCostFor(m_executor);
  }
  if ((flags & (kUpdateExecutor | kUpdateRecruits)) && IsValidToshi(city)) {
    // One cost is taken from both gold and food. With a cost of 300, gold 1000 shows 700 and food
    // 200 shows 0, not a negative number. This is only a preview and the city is not changed.
    const int cost = GetConscriptCost(m_recruits);
    SetNumber(m_gold, std::max(city->GetGold() - cost, 0));
    SetNumber(m_food, std::max(city->GetFood() - cost, 0));
    SetNumber(m_population, std::max(city->GetPopulation() - m_recruits, 0));
  }
  // Giving soldiers to an officer shrinks the pool and so raises the recruits floor, which is why
  // a pool change also renews the slider's selectable range.
  if (flags & (kUpdateRecruits | kUpdatePool)) {
    SetNumber(m_poolCount, m_pool.count);
    SetNumber(m_poolTraining, m_pool.Average());
    if (m_recruitsSlider.m_hWnd)
      m_recruitsSlider.SetSelRange(GetRecruitsFloor(), std::max(GetRecruitsMaximum(), GetRecruitsFloor()));
  }
  if (flags & (kUpdatePool | kUpdateRows))
    for (int i = 0; i < kRows; ++i) ShowRow(i);
  GetExecuteButton().EnableWindow(CanExecute());
}

// Sorting is handled before the mode test because it changes only the order and remains useful to
// an approver. Double clicks count too, so two quick presses reverse the order twice.
BOOL CChouheiDlg::OnCmdMsg(UINT id, int code) {
  for (int sortId : kSortIds)
    if (static_cast<int>(id) == sortId && (code == BN_CLICKED || code == BN_DOUBLECLICKED)) {
      SortBy(sortId);
      return TRUE;
    }
  if (code == BN_CLICKED && GetMode() != 2) {
    switch (static_cast<int>(id)) {
      case kFillId:
        Fill();
        return TRUE;
      case kClearId:
        Clear();
        return TRUE;
      case kExecutorButtonId: {
        static const BYTE kColumns[3] = {7, 21, 29};
        CBushou* b = ChooseOne(m_candidates, FormatWorldMessage(29076, {GetCity()}), kColumns, 3, 5);
        // ChangeExecutor turns down an invalid or unchanged pick itself, so the result of the
        // choice is passed on untested.
        ChangeExecutor(b);
        return TRUE;
      }
      default:
        break;
    }
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

BOOL CChouheiDlg::OnNotify(WPARAM id, LPARAM header, LRESULT* result) {
  const auto* n = reinterpret_cast<const SliderNotify*>(header);
  const int control = static_cast<int>(id);
  if (n && n->hdr.code == 1) {
    if (control == kRecruitsId) {
      SetRecruits(n->newPos);
      // The accepted number may differ from the dragged one because of floor and maximum, so the
      // slider is put back to it. The officer rows below do the same.
      if (m_recruitsSlider.GetPos() != m_recruits) m_recruitsSlider.SetPos(m_recruits);
      return TRUE;
    }
    if (control >= kFirstSliderId && control < kFirstSliderId + kRows) {
      const int i = control - kFirstSliderId;
      const int got = SetOfficerSoldiers(RowOfficer(i), n->newPos);
      if (got != n->newPos && m_rows[i].soldiers.m_hWnd) m_rows[i].soldiers.SetPos(got);
      return TRUE;
    }
  }
  return CCityCommandDlg::OnNotify(id, header, result);
}

void CChouheiDlg::OnOK() {
  // What the slider shows is raised (the approver keeps the proposal's).
  if (GetMode() != 2 && m_recruitsSlider.m_hWnd) m_recruits = m_recruitsSlider.GetPos();
  // The pool and the edited officers are saved before the base handles OK, so the getters hold the
  // final outcome when the dialog returns.
  TakeResults();
  CCityCommandDlg::OnOK();
}

// Clears the outcome so that a cancelled dialog reports no executor and no recruits. The edits
// stay stored in the officers until the next ResetEdits overwrites them.
void CChouheiDlg::OnCancel() {
  m_executor = NoneBushou();
  m_recruits = 0;
  m_poolLeft = 0;
  CCityCommandDlg::OnCancel();
}

BOOL CChouheiDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      text = FormatWorldMessage(29062);
      return TRUE;
    case kFillId:
      text = FormatWorldMessage(29064);
      return TRUE;
    case kClearId:
      text = FormatWorldMessage(29065);
      return TRUE;
    case kRecruitsId:
      // The recruits slider has a second help text for cities where conscription is not possible
      // and the slider is disabled.
      text = FormatWorldMessage(m_possible ? 29066 : 29067);
      return TRUE;
    case kExecutorButtonId:
      text = FormatWorldMessageEx(29063, {}, {m_candidates.GetCount()}, {GetCity()});
      return TRUE;
    default:
      for (int i = 0; i < 7; ++i)
        if (id == kSortIds[i]) {
          text = FormatWorldMessage(kSortButtons[i].help);
          return TRUE;
        }
      if (id >= kFirstSliderId && id < kFirstSliderId + kRows) {
        text = FormatWorldMessage(29068);
        return TRUE;
      }
      return CCityCommandDlg::GetControlHelpText(id, text);
  }
}

// ---- the command ----

bool CChouheiCommand::Check(int arg) {
  if (!CCityCommand::Check(arg)) return false;
  CToshi* city = GetExecToshi();
  // Fills m_troops for the dialog as well as for the test below, so it has to run before the early
  // return.
  city->GetServingBushou(m_troops);
  // Refused with 4044 only if nothing could change: the reserve is at its cap and each officer has
  // his maximum. Room in either place is enough to allow the command.
  if (city->GetReserveTroops() < TroopPool::kCap) return true;
  for (CGameObject* o : m_troops) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetSoldiers() < b->GetMaxSoldiers()) return true;
  }
  SetReasonId(4044);
  return false;
}

void CChouheiCommand::GetReasonText(int id, CString& text) {
  if (id == 4044)
    text = FormatWorldMessage(id);
  else
    CCityCommand::GetReasonText(id, text);
}

// Shared by the direct order and the proposal. Mode and conscription flag are set before the
// dialog runs because OnInitDialog already reads them.
CTask* CChouheiCommand::MakeWith(CBushouList& participants, bool proposal) {
  CChouheiDlg dlg(GetBushou(), GetExecToshi(), participants, m_troops, nullptr);
  if (proposal) dlg.SetMode(1);
  dlg.SetConscriptPossible(CanConscriptInCity(GetExecToshi()));
  if (RunCommandDialog(dlg) != 1) return nullptr;
  // A confirmed dialog without recruits and without edited officers would make an empty action, so
  // none is built.
  if (dlg.GetRecruits() <= 0 && dlg.GetEdited().IsEmpty()) return nullptr;
  // A proposal also carries the commander and the soldiers left in the pool. The approver's dialog
  // needs that pool figure to show the same state the proposer saw.
  if (proposal)
    return new CChouheiAction(this, GetBushou(), GetCommander(), dlg.GetExecutor(), dlg.GetRecruits(),
                              dlg.GetPoolLeft(), dlg.GetEdited());
  return new CChouheiAction(this, GetBushou(), dlg.GetExecutor(), dlg.GetRecruits(), dlg.GetEdited());
}

CTask* CChouheiCommand::MakeDirectAction(CBushouList& participants) { return MakeWith(participants, false); }
CTask* CChouheiCommand::MakeProposal(CBushouList& participants) { return MakeWith(participants, true); }
