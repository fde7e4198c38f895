/*
 * Presents the officers' ranking and the poetry contest as modal boards, reached through the
 * single object that GameContestBoards returns. The ranking board is filled once and then shows
 * one balloon after another, each tick asking Step for the next when the wait is over. The poetry
 * board is a state machine driven by its timer: columns rise, stop, the winner is lit, and only
 * then may it close. Without a document or a display that shows windows, the ranking is spoken
 * instead and the poetry result is only recorded.
 */
#include "events/ContestWindows.h"

#include <algorithm>
#include <cstdio>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/PhasedImage.h"
#include "engine/SoundManager.h"
#include "events/EventScreens.h"
#include "platform/mfc/WinApp.h"
#include "resources/ContestDialogTemplates.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CRankingDlg, CVOCtrlDlg)
IMPLEMENT_DYNAMIC(CPoetryContestDlg, CTavoDlg)

namespace {

constexpr int kNorthPortrait = 4253;
constexpr int kSouthPortrait = 4254;
constexpr COLORREF kWhite = RGB(248, 248, 248);
constexpr COLORREF kRowShadow = RGB(24, 16, 8);
constexpr COLORREF kBalloonInk = RGB(24, 16, 8);
constexpr COLORREF kBalloonPaper = RGB(248, 244, 224);

constexpr const char* kUp = "↑";
constexpr const char* kSame = "→";
constexpr const char* kDown = "↓";
constexpr const char* kNoPlace = "－";
constexpr const char* kNoCity = "－－";

// The rising columns' four phases, their lit form for the winner, and the
// palette that greys a column which has stopped.
constexpr int kColumnImages[4] = {8519, 8522, 8524, 8526};
constexpr int kWinnerImages[4] = {8521, 8523, 8525, 8527};
constexpr int kStillPalette = 201;

CString Number(int n) {
  // The longest int, -2147483648, needs 11 characters and the terminator, so 16 are enough.
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", n);
  return buffer;
}

// One line of text in a fixed box (width a multiple of 4).
CVisualObject* TextVO(const char* text, int width, UINT align, int depth, DWORD flags, int x, int y) {
  CMessageDIB* image = CreateMessageDIBSized(width, 16, text, kWhite, kRowShadow,
                                             CMessageDIB::kDefaultFormat | DT_SINGLELINE | align, nullptr);
  return MakeVO(image, depth, flags, x, y);
}

}  // namespace

// ---- the Dippers' board ----

CRankingDlg::CRankingDlg(const std::array<RankingRow, 10>& rows, CBushou* leader, CBushou* blessed, CBushou* riser,
                         CBushou* playerRiser, CWnd* parent)
    : CVOCtrlDlg(390, kControlId, "", -1, parent),
      m_rows(rows),
      m_leader(leader),
      m_blessed(blessed),
      m_riser(riser),
      m_playerRiser(playerRiser) {}

std::array<CString, 7> CRankingDlg::RowTexts(const RankingRow& row) {
  std::array<CString, 7> t;
  CBushou* b = row.officer;
  // A row without a valid officer gives seven empty texts.
  if (!IsValidBushou(b)) return t;
  t[0] = Number(row.rank + 1);
  t[1] = b->GetName();
  t[2] = b->GetStatusName();
  CToshi* city = b->GetToshi();
  t[3] = IsValidToshi(city) ? city->GetName() : kNoCity;
  t[4] = Number(b->GetFame());
  const int p = row.previous;
  // Ranks count from 0 and a previous rank of -1 means no earlier place, which counts as a rise.
  // Rank 2 after 5 reads as place 3, an up arrow and former place 6.
  t[5] = p == -1 || row.rank < p ? kUp : row.rank == p ? kSame : kDown;
  t[6] = p == -1 ? CString(kNoPlace) : Number(p + 1);
  return t;
}

BOOL CRankingDlg::BuildContent(CVisualObjectList* list) {
  m_pList = list;
  CDIB* background = CreateImageDIB16(8509, true, kOwnPalette);
  if (!background) return FALSE;
  // Read before the background is handed over; the plaque is placed by this width.
  const int width = background->GetWidth();
  if (!SetControlBackground(background)) return FALSE;
  // The objects are collected first and added in one pass at the end, where those that could not
  // be made are dropped.
  std::vector<CVisualObject*> made;
  if (CVisualObject* plaque = CreateImageVO(3526, TRUE, 2, 0)) {
    // Against the board's top right corner.
    plaque->SetPosition(width - plaque->Rect().Width() - 4, 5);
    made.push_back(plaque);
  }
  made.push_back(MakeVO(CreateImageDIB(kSouthPortrait, true, kOwnPalette), 2, kDeity, 24, 332));
  made.push_back(MakeVO(CreateImageDIB(kNorthPortrait, true, kOwnPalette), 2, kDeity, 392, 332));
  static constexpr struct {
    int x, width;
    UINT align;
  } kColumns[7] = {{112, 32, DT_CENTER}, {152, 64, DT_LEFT}, {224, 32, DT_LEFT}, {264, 32, DT_LEFT},
                   {304, 40, DT_RIGHT},  {352, 16, DT_LEFT}, {368, 24, DT_CENTER}};
  // Rows are 24 apart and 16 high. The tenth starts at 80 + 216 = 296 and ends at 312, above the
  // portraits at 332.
  for (int i = 0; i < 10; ++i) {
    const RankingRow& row = m_rows[static_cast<std::size_t>(i)];
    if (!IsValidBushou(row.officer)) continue;
    const std::array<CString, 7> texts = RowTexts(row);
    for (int c = 0; c < 7; ++c)
      made.push_back(TextVO(texts[static_cast<std::size_t>(c)], kColumns[c].width, kColumns[c].align, 3, kRowText,
                            kColumns[c].x, 80 + 24 * i));
  }
  for (CVisualObject* o : made)
    if (o) list->Add(o);
  return TRUE;
}

void CRankingDlg::ShowBalloon(int side, const CString& text) {
  CVisualObjectList* list = m_pList ? m_pList : GetList();
  if (!list) return;
  // The early return stands before this call, so each BeginUpdate meets its EndUpdate.
  if (m_pControl) m_pControl->BeginUpdate();
  // Old balloons are gathered in a separate list first, so that removing them does not disturb a
  // walk through the list itself.
  CObList old;
  if (list->FindByFlags(&old, kBalloon, 2))
    for (POSITION p = old.GetHeadPosition(); p;) list->Remove(static_cast<CVisualObject*>(old.GetNext(p)), true);
  // The balloon points at its speaker: 南斗 on the left, 北斗 on the right.
  const DWORD style = CMessageDIB::kOpaque | CMessageDIB::kRounded | CMessageDIB::kPointer |
                      (side == 0 ? CMessageDIB::kPointerLeft : CMessageDIB::kPointerRight);
  if (CVisualObject* balloon =
          MakeVO(CreateMessageDIB(text, style, kBalloonInk, kBalloonPaper, nullptr), 4, kBalloon)) {
    CRect r = balloon->Rect();
    const RECT area = kBalloonArea;
    AlignRect(&r, &area, (side == 0 ? 1 : 2) | 12);
    // Placed before Add, so that the list reports the balloon's final rectangle.
    balloon->SetPosition(r.left, r.top);
    list->Add(balloon);
  }
  if (m_pControl) m_pControl->EndUpdate();
  m_side = side;
  PresenterRecord().Record({"balloon", std::string(text.GetString()), {}, {side}});
}

int CRankingDlg::Step() {
  // The first call only builds the texts and shows nothing. With three balloons the calls return 1
  // for building, 1 for each balloon and then 0, and from there on the state no longer changes.
  if (m_balloonState == kMakeBalloons) {
    const RankingShow show{&m_rows, m_leader, m_blessed, m_riser, m_playerRiser};
    m_balloons = RankingBalloons(show);
    m_balloonState = kFirstBalloon;
    return 1;
  }
  const std::size_t next = static_cast<std::size_t>(m_balloonState - kFirstBalloon);
  if (next >= m_balloons.size()) return 0;
  ShowBalloon(m_balloons[next].first, m_balloons[next].second);
  ++m_balloonState;
  return 1;
}

void CRankingDlg::OnTick() {
  // The balloon on show has had its time (or a click cut it short).
  if (GetWait() != 0 || IsHeld()) return;
  // The wait starts anew only when a step was made. After the last balloon the ticks change
  // nothing and the board stays until it is closed.
  if (Step()) ResetWait();
}

void CRankingDlg::OnCancel() { OnOK(); }

// ---- the poetry contest's board ----

CPoetryContestDlg::CPoetryContestDlg(const std::array<CBushou*, 5>& contestants, const std::array<int, 5>& totals,
                                     int winner, CWnd* parent)
    : CTavoDlg(8508, -1, 0, kTemplate, parent),
      m_contestants(contestants),
      m_totals(totals),
      m_winner(winner >= 0 && winner < 5 ? winner : -1) {}

CVisualObjectList* CPoetryContestDlg::GetList() const {
  return m_pDocument ? m_pDocument->GetVOList(kControlId) : nullptr;
}

int CPoetryContestDlg::ColumnTop(int total, int k) {
  // A smaller y is higher on the board. A column stops at its own total, at the current step k or
  // at the full score, whichever is least; at k = 0 it stands on the foot, and at half the full
  // score it has climbed half the rise. Multiplying before dividing keeps the steps from being
  // lost to integer division.
  return kColumnFoot - kColumnRise * std::min({total, k, kFullScore}) / kFullScore;
}

BOOL CPoetryContestDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  m_pControl = AttachVOControl(this, m_pDocument, kControlId, &m_notify);
  if (m_pControl) {
    CVisualObjectList* list = m_pDocument->GetOrCreateVOList(kControlId);
    if (CDIB* background = CreateImageDIB16(8508, true, kOwnPalette))
      m_pDocument->SetBackground(background, kControlId);
    BuildContent(list);
    FitDialogToControl(this, m_pControl);
    m_pControl->Flush();
  }
  CenterWindow(AfxGetMainWnd());
  // Started even when there is no control, because the board can close only after the timer has
  // brought the state to kMayClose.
  SetTimer(kTimerId, kTick);
  return TRUE;
}

void CPoetryContestDlg::BuildContent(CVisualObjectList* list) {
  if (CVisualObject* banner = MakeVO(CreateImageSprite(8510, true, kOwnPalette), 3, 2, 0, 260)) list->Add(banner);
  for (int i = 0; i < 5; ++i) {
    CBushou* b = m_contestants[static_cast<std::size_t>(i)];
    const char* name = IsValidBushou(b) ? b->GetName() : "";
    // A missing contestant still gets a plate, with a blank as its text.
    CMessageDIB* plate = CreateMessageDIBSized(64, 16, *name ? name : " ", kWhite, kRowShadow,
                                               CMessageDIB::kDefaultFormat | DT_SINGLELINE | DT_CENTER, nullptr);
    if (CVisualObject* o = MakeVO(plate, 4, 1, 52 + 88 * i, 298)) list->Add(o);
    // The flag is the column's identity: 16, 32, 64, 128 and 256 for columns 0 to 4. Column
    // searches by it, so no other object here may use these bits; the banner has 2 and the plates
    // 1.
    if (CVisualObject* column = MakeVO(CreateImageListSprite(kColumnImages, 4, kOwnPalette), 2, 16u << i,
                                       48 + 88 * i, ColumnTop(0, 0)))
      list->Add(column);
  }
}

CVisualObject* CPoetryContestDlg::Column(int i) const {
  return FindVOByFlags(GetList(), 16u << i);
}

// Takes over the caller's reference to the image and releases it when there is no column to give
// it to.
void CPoetryContestDlg::ReplaceColumn(int i, CDIB* image, int y) {
  CVisualObject* column = Column(i);
  if (!column || !image) {
    if (image) image->Release();
    return;
  }
  // Detaching first reports the old picture's rectangle, so that area is repainted even if the new
  // picture is smaller; SetImage reports only the new one. The detached reference is ours to
  // release.
  if (CDIB* old = column->DetachImage()) old->Release();
  column->SetImage(image);
  column->SetPosition(column->GetX(), y);
}

void CPoetryContestDlg::RaiseColumns() {
  const int k = m_rise;
  for (int i = 0; i < 5; ++i) {
    auto idx = static_cast<std::size_t>(i);
    if (m_finished[idx]) continue;
    CVisualObject* column = Column(i);
    // A total of 3 still rises at k = 3 and stops at k = 4. Adding i to the phase sets each column
    // one picture ahead of its left neighbour.
    if (m_totals[idx] >= k) {
      if (column) {
        column->SetPhase((i + k) % 4);
        column->SetPosition(column->GetX(), ColumnTop(m_totals[idx], k));
      }
      continue;
    }
    // This column has reached its score: all but the winner's turn still.
    m_finished[idx] = true;
    // The still picture is chosen by the same phase formula and keeps the column's height. The
    // winner's column is left for LightWinner; with no winner, m_winner is -1 and every column
    // that stops turns grey.
    if (i != m_winner && column)
      ReplaceColumn(i, CreateImageSprite(kColumnImages[(i + k) % 4], true, kStillPalette), column->GetY());
  }
  const bool allStopped = std::all_of(m_finished.begin(), m_finished.end(), [](bool f) { return f; });
  // The second test ends the rise even if a total lies above the full score and its column never
  // counts as finished.
  if (allStopped || k > kFullScore)
    m_state = kColumnsStopped;
  else
    ++m_rise;
}

void CPoetryContestDlg::LightWinner() {
  if (m_winner >= 0) {
    // ColumnTop limits a total only from above, so the clamp also keeps a negative one from
    // sinking below the foot.
    const int total = std::clamp(m_totals[static_cast<std::size_t>(m_winner)], 0, kFullScore);
    ReplaceColumn(m_winner, CreateImageSprite(kWinnerImages[m_winnerStep % 4], true, kOwnPalette),
                  ColumnTop(total, total));
  }
  // Four ticks show the four lit pictures in turn. Without a winner the same four ticks pass with
  // no change.
  if (++m_winnerStep >= 4) m_state = kWinnerLit;
}

void CPoetryContestDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CTavoDlg::OnTimer(id);
    return;
  }
  if (m_pControl) m_pControl->BeginUpdate();
  // At most one state is left per tick, so each lasts at least one tick. The bracket around the
  // switch lets the control take a tick's changes together.
  switch (m_state) {
    case kOpening:
      m_state = kStartRise;
      break;
    case kStartRise:
      PlaySE(16, 0);
      m_state = kRaiseColumns;
      break;
    case kRaiseColumns:
      RaiseColumns();
      break;
    case kColumnsStopped:
      PlaySE(14, 0);
      m_state = kLightWinner;
      break;
    case kLightWinner:
      LightWinner();
      break;
    case kWinnerLit:
      m_state = kMayClose;
      break;
    default:
      break;
  }
  if (m_pControl) m_pControl->EndUpdate();
}

void CPoetryContestDlg::Close(int result) {
  // Until the winner is shown the board stays.
  if (m_state == kMayClose) EndDialog(result);
}

// Both overrides go through Close, so that Enter and Escape cannot end the dialog early.
void CPoetryContestDlg::OnOK() { Close(IDOK); }
void CPoetryContestDlg::OnCancel() { Close(IDCANCEL); }

BOOL CPoetryContestDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Every notification of the picture control is consumed here, but only a left click or double
  // click tries to close the board.
  if (static_cast<int>(LOWORD(wParam)) == kControlId) {
    const int code = HIWORD(wParam);
    if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) Close(IDOK);
    return TRUE;
  }
  return CTavoDlg::OnCommand(wParam, lParam);
}

void CPoetryContestDlg::OnDestroy() {
  StopSE(0);
  // The timer stops before the control is detached, so no further tick is scheduled for a board
  // being taken down.
  KillTimer(kTimerId);
  DetachVOControl(m_pDocument, kControlId);
  m_pControl = nullptr;
  CTavoDlg::OnDestroy();
}

// ---- the seams ----

namespace {

void ShowRankingBoard(const RankingShow& show) {
  CTavoDoc* doc = GetActiveTavoDoc();
  // The spoken form replaces the board entirely, so the ranking entry below is recorded only when
  // the window is really opened.
  if (!doc || !AppServices().display->ShowsWindows()) {
    SpeakRankingBalloons(show);
    return;
  }
  PresenterRecord().Record({"ranking", std::nullopt});
  CRankingDlg window(*show.rows, show.leader, show.blessed, show.riser, show.playerRiser, nullptr);
  window.DoModal();
}

void ShowPoetryBoard(const CBushouList& contestants, const std::array<int, 5>& totals, int winner) {
  // Starts as five nulls: a shorter list leaves blank plates, and entries beyond the fifth are
  // ignored.
  std::array<CBushou*, 5> five{};
  for (int i = 0; i < 5 && i < contestants.GetCount(); ++i) five[static_cast<std::size_t>(i)] = contestants.GetAt(i);
  PresentedEntry board{"poetry-board", std::nullopt};
  // The entry holds six numbers, the five totals in column order and then the winner. It is
  // recorded before the window test, so the result is kept even when no board is shown.
  for (int t : totals) board.numbers.push_back(t);
  board.numbers.push_back(winner);
  PresenterRecord().Record(std::move(board));
  if (!GetActiveTavoDoc() || !AppServices().display->ShowsWindows()) return;
  CPoetryContestDlg window(five, totals, winner, nullptr);
  window.DoModal();
}

class CGameContestBoards final : public CContestBoards {
 public:
  void ShowRanking(const RankingShow& show) override { ShowRankingBoard(show); }
  void ShowPoetry(const CBushouList& contestants, const std::array<int, 5>& totals, int winner) override {
    ShowPoetryBoard(contestants, totals, winner);
  }
};

}  // namespace

void InstallContestWindows() {
  RegisterDialogTemplates(resources::kContestDialogTemplates, resources::kContestDialogTemplateCount);
}

CContestBoards& GameContestBoards() {
  // Built on the first call and kept until the program ends; callers share it and must not delete
  // it.
  static CGameContestBoards boards;
  return boards;
}
