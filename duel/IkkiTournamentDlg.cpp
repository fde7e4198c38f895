/*
 * Shows the state of an eight-entrant knockout in a modal dialog, and gives the tournament its two
 * bout services, one with that dialog and one without. The dialog copies the entrants and results,
 * and OnInitDialog attaches the control, loads the board, fits the window and draws the bracket
 * once. Each bout is read through Winner, which checks a result against the bouts that feed it, so
 * an inconsistent result leaves a gap and no wrong line. The drawn objects live in the document's
 * list under kControlId, and OnDestroy detaches the control from that document before the base
 * class runs.
 */
#include "duel/IkkiTournamentDlg.h"

#include "app/Task.h"
#include "app/TavoDoc.h"
#include "app/VOCtrl.h"
#include "duel/IkkiProcess.h"
#include "engine/GraphicFactory.h"
#include "events/EventScreens.h"
#include "platform/mfc/WinApp.h"
#include "resources/ContestDialogTemplates.h"
#include "world/Bushou.h"

IMPLEMENT_DYNAMIC(CIkkiTournamentDlg, CTavoDlg)

namespace {

constexpr COLORREF kShadow = RGB(24, 16, 8);

// First bouts lie 96 pixels apart, two of the 48-pixel rows that Name uses. Within a bout the
// lower entrant's line starts 24 pixels further down, as 89 against 65.
struct Place {
  int picture, x, y;
};
// The first bouts' lines: the upper entrant won, the lower one won.
constexpr Place kFirstUpper[4] = {{8512, 158, 65}, {8512, 158, 161}, {8512, 158, 257}, {8512, 158, 353}};
constexpr Place kFirstLower[4] = {{8513, 158, 89}, {8513, 158, 185}, {8513, 158, 281}, {8513, 158, 377}};
constexpr Place kSemiUpper[2] = {{8514, 360, 93}, {8514, 360, 285}};
constexpr Place kSemiLower[2] = {{8515, 360, 137}, {8515, 360, 329}};
constexpr Place kFinalUpper{8516, 464, 141};
constexpr Place kFinalLower{8517, 464, 233};
constexpr Place kSeal{8518, 528, 184};

}  // namespace

CIkkiTournamentDlg::CIkkiTournamentDlg(const std::array<CBushou*, 8>& entrants, const std::array<int, 7>& results,
                                       CWnd* parent)
    : CTavoDlg(kBoard, -1, 0, kTemplate, parent), m_entrants(entrants), m_results(results) {}

// Works down recursively: bout 4 is fed by bouts 0 and 1, bout 5 by 2 and 3, bout 6 by 4 and 5.
// With results {0, 3, 4, 7, 3, 4, 3} bout 4 gives 3, bout 5 gives 4 and the final gives 3. If bout
// 1 were -1, bouts 4 and 6 would give -1 as well, whatever they hold.
int CIkkiTournamentDlg::Winner(const std::array<int, 7>& r, int bout) {
  if (bout < 0 || bout > 6) return -1;
  const int w = r[static_cast<std::size_t>(bout)];
  if (w < 0 || w > 7) return -1;
  if (bout < 4) return w == 2 * bout || w == 2 * bout + 1 ? w : -1;
  // A semi-final between the winners of two first bouts, the final between
  // the semi-finals' winners.
  const int from = bout < 6 ? 2 * (bout - 4) : 4;
  const int upper = Winner(r, from), lower = Winner(r, from + 1);
  return upper >= 0 && lower >= 0 && (w == upper || w == lower) ? w : -1;
}

CVisualObjectList* CIkkiTournamentDlg::GetList() const {
  return m_pDocument ? m_pDocument->GetVOList(kControlId) : nullptr;
}

BOOL CIkkiTournamentDlg::OnInitDialog() {
  UpdateWindow();
  CTavoDlg::OnInitDialog();
  m_pControl = AttachVOControl(this, m_pDocument, kControlId, &m_notify);
  if (m_pControl) {
    // The document keeps the board, drawn or not, until the control goes.
    if (CDIB* board = CreateImageDIB16(kBoard, true, kOwnPalette)) m_pDocument->SetBackground(board, kControlId);
    // The control fills the client area, and the dialog takes the board's
    // own size around it: the bracket is placed in the board's pixels, so a
    // data set with another board shows it whole, neither cut nor framed.
    FitDialogToControl(this, m_pControl);
    DrawBracket(m_pDocument->GetOrCreateVOList(kControlId));
    m_pControl->Flush();
  }
  // Centred last, because fitting the dialog to the board changes its size.
  CenterWindow(AfxGetMainWnd());
  return TRUE;
}

// The 96 x 16 text is centred on x 93 and on y 68 + 48 per row, so entrant 3 is centred on y 212
// and starts at 204. An entrant without a valid officer gets a blank text.
void CIkkiTournamentDlg::Name(CVisualObjectList* list, int entrant, bool grey) {
  if (!list || entrant < 0 || entrant > 7) return;
  CBushou* b = m_entrants[static_cast<std::size_t>(entrant)];
  const char* name = IsValidBushou(b) ? b->GetName() : "";
  CMessageDIB* text = CreateMessageDIBSized(96, 16, *name ? name : " ", grey ? kGreyColour : kNameColour, kShadow,
                                            CMessageDIB::kDefaultFormat | DT_SINGLELINE | DT_CENTER, nullptr);
  if (CVisualObject* o = MakeVO(text, grey ? 2 : 1, grey ? kGreyed : kName, 93 - 48, 68 + 48 * entrant - 8))
    list->Add(o);
}

void CIkkiTournamentDlg::DrawBracket(CVisualObjectList* list) {
  if (!list) return;
  if (m_pControl) m_pControl->BeginUpdate();
  auto line = [&](const Place& p) {
    if (CVisualObject* o = MakeVO(CreateImageSprite(p.picture, true, kOwnPalette), 1, kLine, p.x, p.y)) list->Add(o);
  };
  for (int k = 0; k < 8; ++k) Name(list, k, false);
  for (int j = 0; j < 4; ++j) {
    const int w = Winner(m_results, j);
    if (w < 0) continue;
    const bool upper = w == 2 * j;
    line(upper ? kFirstUpper[j] : kFirstLower[j]);
    // The loser is written a second time in grey at depth 2, over the first name at depth 1, which
    // stays in the list.
    Name(list, upper ? 2 * j + 1 : 2 * j, true);
  }
  for (int s = 0; s < 2; ++s) {
    const int w = Winner(m_results, 4 + s);
    if (w < 0) continue;
    // A result is an entrant number, so the side is found by comparing it with the winner of the
    // upper feeding bout. With 0 and 3 as winners of bouts 0 and 1 and w = 3, the lower line is
    // drawn and entrant 0 is greyed.
    const bool upper = w == Winner(m_results, 2 * s);
    line(upper ? kSemiUpper[s] : kSemiLower[s]);
    Name(list, Winner(m_results, upper ? 2 * s + 1 : 2 * s), true);
  }
  if (const int w = Winner(m_results, 6); w >= 0) {
    const bool upper = w == Winner(m_results, 4);
    line(upper ? kFinalUpper : kFinalLower);
    Name(list, Winner(m_results, upper ? 5 : 4), true);
    line(kSeal);
  }
  if (m_pControl) m_pControl->EndUpdate();
}

BOOL CIkkiTournamentDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) == kControlId) {
    const int code = HIWORD(wParam);
    if (code == CVOCtrl::kLButtonDown) {
      EndDialog(IDOK);
      return TRUE;
    }
    // These notifications of the control end here and do not reach the base class.
    if (code >= 2 && code <= 6) return TRUE;
  }
  return CTavoDlg::OnCommand(wParam, lParam);
}

void CIkkiTournamentDlg::OnDestroy() {
  DetachVOControl(m_pDocument, kControlId);
  m_pControl = nullptr;
  CTavoDlg::OnDestroy();
}

void RegisterIkkiTournamentDialog() {
  RegisterDialogTemplates(resources::kContestDialogTemplates, resources::kContestDialogTemplateCount);
}

void ShowTournamentBracket(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners) {
  CWnd* frame = GetMainFrameWnd();
  if (!frame) return;
  CIkkiTournamentDlg dlg(slots, winners, frame);
  // DoModal returns after the dialog has closed, so the caller waits here.
  dlg.DoModal();
}

namespace {

// Both variants start bouts the same way; m_shown decides just whether ShowBracket opens the
// dialog or returns at once.
class CDuelTournament final : public CTournamentDuels {
 public:
  explicit CDuelTournament(bool shown) : m_shown(shown) {}
  CTask* StartBout(CTask* parent, CBushou* a, CBushou* b, int mode, int lifeA, int lifeB) override {
    return StartTournamentBout(parent, a, b, mode, lifeA, lifeB);
  }
  void ShowBracket(const std::array<CBushou*, 8>& slots, const std::array<int, 7>& winners) override {
    if (m_shown) ShowTournamentBracket(slots, winners);
  }

 private:
  bool m_shown;
};

}  // namespace

CTournamentDuels& GameTournamentDuels() {
  // Built on the first call and shared by later ones; the caller must not delete it.
  static CDuelTournament duels(true);
  return duels;
}

CTournamentDuels& HeadlessTournamentDuels() {
  static CDuelTournament duels(false);
  return duels;
}
