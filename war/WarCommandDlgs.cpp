/*
 * Runs the picture-button dialogs for battle commands from constant tables that tie a button's id
 * to the result, picture and help message it stands for. InitControls finds which entries are
 * available, lays them out, creates the buttons and fits the window; a click on an available entry
 * then ends the dialog with that entry's result. Derived dialogs change single steps, such as how
 * availability is found, what a button is called or whether a choice must be confirmed. Tables,
 * availability flags and buttons share one index, so their order has to stay in step. At the end,
 * GameWarDialogs gives the rest of the game one object through which such dialogs are shown.
 */
#include "war/WarCommandDlgs.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/TavoDoc.h"
#include "platform/win/Window.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarDialogs.h"
#include "war/WarKoujousenOrderDlg.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarSakuryakuPrepareDlg.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarWeather.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Presenter.h"

IMPLEMENT_DYNAMIC(CWarButtonCommandDlg, CWarCommandDlg)

namespace {

constexpr int kCancel = 2;
constexpr int kCancelPicture = 3421;
constexpr int kCancelHelp = 33077;
constexpr const char* kCancelCaption = "取消";

// The kinds behind the ids, for the plates' captions. The palette's 3001
// (result 103) is the stand-by, 待命: the field unit turn starts the stand-by
// for it, and it is the one command always offered; an attack is chosen by
// clicking the enemy, never from the palette.
int KindOf(int id) {
  static constexpr int kKinds[][2] = {
      {3000, 13}, {3001, 30}, {3002, 31}, {3003, 32}, {3004, 60}, {3005, 61}, {3006, 62}, {3007, 20},
      {3008, 25}, {3009, 5},  {3010, 6},  {3011, 7},  {3012, 8},  {3013, 9},  {3014, 10}, {3015, 11},
      {3016, 12}, {3017, 14}, {3018, 15}, {3019, 16}, {3020, 17}, {3021, 18}, {3022, 19}, {3023, 21},
      {3024, 22}, {3025, 23}, {3026, 24}, {3027, 26}, {3028, 27}, {3029, 28}, {3030, 29}};
  for (const auto& k : kKinds)
    if (k[0] == id) return k[1];
  // Ids without a row, such as the weather's 3058, answer -1.
  return -1;
}

// Row order is button order, so 3003 stands before 3000 when both are available. The result is
// what DoModal returns, and a costKind of -1 means that the help text is formatted without a cost.
const WarCommandEntry kMenuEntries[] = {
    {.id = 3003, .result = 105, .picture = 3482, .message = 33147, .costKind = -1},
    {.id = 3007, .result = 100, .picture = 3506, .message = 33130, .costKind = 20},
    {.id = 3008, .result = 101, .picture = 3465, .message = 33135, .costKind = 25},
    {.id = 3000, .result = 102, .picture = 3452, .message = 33144, .costKind = -1},
    {.id = 3006, .result = 108, .picture = 3487, .message = 33150, .costKind = -1},
    {.id = 3002, .result = 104, .picture = 3501, .message = 33146, .costKind = -1},
    {.id = 3005, .result = 107, .picture = 3446, .message = 33149, .costKind = -1},
    {.id = 3004, .result = 106, .picture = 3488, .message = 33148, .costKind = -1},
    {.id = 3001, .result = 103, .picture = 3500, .message = 33145, .costKind = -1},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// The message of -1 on 3015 and 3016 makes GetControlHelpText answer FALSE for them.
const WarCommandEntry kAttackEntries[] = {
    {.id = 3009, .result = 100, .picture = 3425, .message = 33151, .costKind = -1},
    {.id = 3010, .result = 101, .picture = 3510, .message = 33152, .costKind = -1},
    {.id = 3011, .result = 102, .picture = 3440, .message = 33153, .costKind = -1},
    {.id = 3012, .result = 103, .picture = 3479, .message = 33154, .costKind = -1},
    {.id = 3013, .result = 104, .picture = 3504, .message = 33155, .costKind = -1},
    {.id = 3014, .result = 105, .picture = 3444, .message = 33156, .costKind = -1},
    {.id = 3015, .result = 106, .picture = 3505, .message = -1, .costKind = -1},
    {.id = 3016, .result = 107, .picture = 3448, .message = -1, .costKind = -1},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// costKind holds the command's kind here; the help text subtracts 14 from it, so 3017 asks for
// cost 0 and 3030 for cost 15.
const WarCommandEntry kStratagemEntries[] = {
    {.id = 3017, .result = 100, .picture = 3450, .message = 33124, .costKind = 14},
    {.id = 3018, .result = 101, .picture = 3459, .message = 33125, .costKind = 15},
    {.id = 3019, .result = 102, .picture = 3429, .message = 33126, .costKind = 16},
    {.id = 3020, .result = 103, .picture = 3419, .message = 33127, .costKind = 17},
    {.id = 3021, .result = 104, .picture = 3426, .message = 33128, .costKind = 18},
    {.id = 3022, .result = 105, .picture = 3490, .message = 33129, .costKind = 19},
    {.id = 3023, .result = 106, .picture = 3431, .message = 33131, .costKind = 21},
    {.id = 3024, .result = 107, .picture = 3476, .message = 33132, .costKind = 22},
    {.id = 3025, .result = 108, .picture = 3468, .message = 33133, .costKind = 23},
    {.id = 3026, .result = 109, .picture = 3493, .message = 33134, .costKind = 24},
    {.id = 3027, .result = 110, .picture = 3492, .message = 33136, .costKind = 26},
    {.id = 3028, .result = 111, .picture = 3422, .message = 33137, .costKind = 27},
    {.id = 3029, .result = 112, .picture = 3484, .message = 33138, .costKind = 28},
    {.id = 3030, .result = 113, .picture = 3491, .message = 33139, .costKind = 29},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// The four beasts share kind 29 and so show the same cost. Their rows must stay first and in this
// order, because CWarShoukanDlg uses the row index both as a bit number and as an offset to the
// treasure item.
const WarCommandEntry kSummonEntries[] = {
    {.id = 3072, .result = 100, .picture = 3461, .message = 33140, .costKind = 29},
    {.id = 3073, .result = 101, .picture = 3455, .message = 33141, .costKind = 29},
    {.id = 3074, .result = 102, .picture = 3443, .message = 33142, .costKind = 29},
    {.id = 3075, .result = 103, .picture = 3498, .message = 33143, .costKind = 29},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// Taking the array by reference lets the compiler supply its length, so a table can grow without a
// count to correct; a plain pointer would not compile.
template <std::size_t N>
constexpr int Count(const WarCommandEntry (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

// The table is kept by pointer and must outlive the dialog, which the static tables here do. The
// flags and buttons get their full size now, one per entry, so an entry's index is valid in both
// from the start.
CWarButtonCommandDlg::CWarButtonCommandDlg(int titleImage, UINT idd, CWarButai* unit, int fieldMode, CWnd* parent,
                                           int cancelAllowed, const WarCommandEntry* entries, int entryCount, bool grid)
    : CWarCommandDlg(kFrameImage, titleImage, kStyle, idd, unit, fieldMode, 1, parent, cancelAllowed),
      m_entries(entries),
      m_entryCount(entryCount),
      m_grid(grid),
      m_available(static_cast<std::size_t>(entryCount), 0),
      m_buttons(static_cast<std::size_t>(entryCount)) {
  // Until InitControls knows what is available, the layout holds just its end row.
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});
}

// Answers -1 for an unknown id. Several FindAvailable methods use the index of kCancel unchecked,
// so their tables must keep a cancel row.
int CWarButtonCommandDlg::IndexOf(int id) const {
  for (int i = 0; i < m_entryCount; ++i)
    if (m_entries[i].id == id) return i;
  return -1;
}

bool CWarButtonCommandDlg::IsEntryAvailable(int id) const {
  const int i = IndexOf(id);
  return i >= 0 && m_available[static_cast<std::size_t>(i)] != 0;
}

int CWarButtonCommandDlg::GetAvailableCount() const {
  int n = 0;
  for (int a : m_available) n += a ? 1 : 0;
  return n;
}

// Only available buttons are counted, which works because BuildLayout puts them first. The 16
// added to the width is a margin of 8 on both sides. The row count is rounded up, so one button
// more than a full row opens another row.
SIZE CWarButtonCommandDlg::GetPackedClientSize() const {
  const int n = GetAvailableCount();
  if (!m_grid) return SIZE{n * kButtonSize + 16, 88};
  const int columns = n < kGridColumns ? n : kGridColumns;
  const int rows = (n + kGridColumns - 1) / kGridColumns;
  return SIZE{columns * kButtonSize + 16, rows * kButtonSize + 40};
}

CDIBButton* CWarButtonCommandDlg::GetButton(int id) {
  const int i = IndexOf(id);
  return i >= 0 ? &m_buttons[static_cast<std::size_t>(i)] : nullptr;
}

void CWarButtonCommandDlg::FindAvailable() {
  for (int i = 0; i < m_entryCount; ++i)
    m_available[static_cast<std::size_t>(i)] = QueryAvailable(m_entries[i].id) ? 1 : 0;
}

// Makes the siege's own command, asks it and deletes it again whatever the answer. A kind without
// a command answers false, and targets are looked for only after Check has passed. The flag
// carries the wanted weather or wind for the kinds that need one.
bool CWarButtonCommandDlg::AskSiegeCommand(CWarButai* unit, int kind, int flag) {
  CWarCommand* c = MakeWarCommand(kWarBattleSiege, kind, nullptr, unit, flag);
  if (!c) return false;
  const bool ok = c->Check(-1) && c->FindsTarget();
  delete c;  // made only for the question
  return ok;
}

// Cancel has no kind and is answered first. Ids 3031 to 3057 are computed, not looked up: 3040
// gives kind 42.
CString CWarButtonCommandDlg::GetCaption(int index) const {
  const int id = m_entries[index].id;
  if (id == kCancel) return kCancelCaption;
  if (id >= 3031 && id <= 3057) return CWarCommand::GetKindName(33 + id - 3031);
  return CWarCommand::GetKindName(KindOf(id));
}

void CWarButtonCommandDlg::BuildLayout() {
  // The available commands first, in table order, then the others.
  m_layout.clear();
  // The slot runs on through both passes, so hidden buttons take the cells after the visible ones
  // and leave no gaps. With entries available, unavailable, available, the slots become 0, 2 and
  // 1.
  int slot = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < m_entryCount; ++i) {
      // Pass 0 skips the unavailable entries and pass 1 the available ones, so an entry is placed
      // exactly once.
      if ((m_available[static_cast<std::size_t>(i)] != 0) != (pass == 0)) continue;
      const int column = m_grid ? slot % kGridColumns : slot;
      const int row = m_grid ? slot / kGridColumns : 0;
      m_layout.push_back(
          ControlLayout{m_entries[i].id, 8 + kButtonSize * column, 8 + kButtonSize * row, kButtonSize, kButtonSize});
      ++slot;
    }
  // The id -1 ends the list and must stay last.
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});
}

// The order matters: availability decides the layout, the layout gives the rectangles for the
// buttons, and the window is sized from the number of available entries.
BOOL CWarButtonCommandDlg::InitControls() {
  // Cleared first because a FindAvailable may leave entries untouched: the siege branch of
  // CWarSakuryakuDlg never writes its first two and counts on finding 0 there.
  std::fill(m_available.begin(), m_available.end(), 0);
  FindAvailable();
  BuildLayout();

  HFONT font = m_font.m_hObject ? static_cast<HFONT>(m_font) : nullptr;
  for (int i = 0; i < m_entryCount; ++i) {
    CDIBButton& b = m_buttons[static_cast<std::size_t>(i)];
    const CRect r = LayoutRect(m_entries[i].id);
    // Unavailable entries get a button too, so that m_buttons[i] always belongs to m_entries[i].
    // One failed button fails the whole set-up.
    if (!b.CreateButton(GetCaption(i), WS_VISIBLE | WS_TABSTOP, r, this, static_cast<UINT>(m_entries[i].id)))
      return FALSE;
    if (font) b.SetFont(font, FALSE);
    // The plates are plain: the button writes the command's name on it.
    b.SetImage(m_entries[i].picture, FALSE, TRUE);
    if (!m_available[static_cast<std::size_t>(i)]) {
      // Hiding takes the button off the screen, and disabling also keeps it from taking input.
      b.ShowWindow(SW_HIDE);
      b.EnableWindow(FALSE);
    }
  }

  // Runs once all the buttons exist, so a derived dialog can change their fonts or disable some of
  // them.
  AfterButtons();
  const SIZE client = GetPackedClientSize();
  // The packed size is that of the client area; the window's frame is added for its current
  // styles, with FALSE for no menu.
  RECT outer{0, 0, client.cx, client.cy};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(GetStyle()), FALSE, static_cast<DWORD>(GetExStyle()));
  // SWP_NOMOVE makes the two zeros meaningless. Centring has to follow, since it depends on the
  // new size.
  SetWindowPos(nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow();
  return TRUE;
}

// Clicks on ids outside the table or on unavailable entries go to the base class.
BOOL CWarButtonCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    const int i = IndexOf(static_cast<int>(id));
    if (i >= 0 && m_available[static_cast<std::size_t>(i)]) {
      // Cancel is never put to Confirm. A choice that Confirm refuses closes the dialog as
      // cancelled instead of leaving it open for another pick.
      EndDialog(m_entries[i].id == kCancel || Confirm(i) ? m_entries[i].result : kCancel);
      return TRUE;
    }
  }
  return CWarCommandDlg::OnCmdMsg(id, code);
}

BOOL CWarButtonCommandDlg::GetControlHelpText(int id, CString& text) {
  const int i = IndexOf(id);
  if (i < 0 || m_entries[i].message < 0) return FALSE;
  const WarCommandEntry& e = m_entries[i];
  // For 3019, costKind 16 gives cost index 2. Rows without a cost pass no number to the message.
  text = e.costKind >= 0 ? FormatWorldMessageEx(e.message, {}, {GetStratagemCost(e.costKind - 14)})
                         : FormatWorldMessageEx(e.message, {}, {});
  return !text.IsEmpty();
}

CWarButaiMenuDlg::CWarButaiMenuDlg(CWarButai* unit, CWnd* parent, int cancelAllowed)
    : CWarButtonCommandDlg(218, 200, unit, 1, parent, cancelAllowed, kMenuEntries, Count(kMenuEntries), true) {}

// Cancel is added just when one other command stands alone. With two commands left and cancel
// refused by QueryAvailable, it stays hidden.
void CWarButaiMenuDlg::FindAvailable() {
  CWarButtonCommandDlg::FindAvailable();
  // A single command is never offered alone: cancel stands beside it.
  if (GetAvailableCount() == 1 && !IsEntryAvailable(kCancel))
    m_available[static_cast<std::size_t>(IndexOf(kCancel))] = 1;
}

CWarKougekiDlg::CWarKougekiDlg(CWarButai* unit, int fieldMode, CWnd* parent)
    : CWarButtonCommandDlg(219, 201, unit, fieldMode, parent, 1, kAttackEntries, Count(kAttackEntries), false) {}

void CWarKougekiDlg::FindAvailable() {
  if (m_fieldMode == 1) CWarButtonCommandDlg::FindAvailable();
}

CWarKeibouDlg::CWarKeibouDlg(CWarButai* unit, int fieldMode, CWnd* parent)
    : CWarButtonCommandDlg(217, 202, unit, fieldMode, parent, 1, kStratagemEntries, Count(kStratagemEntries), true) {}

// In a siege m_offered must be filled before the dialog is set up. It holds results, not ids, so
// 102 in it offers 3019.
void CWarKeibouDlg::FindAvailable() {
  if (m_fieldMode == 1) {
    CWarButtonCommandDlg::FindAvailable();
    return;
  }
  // In a siege the unit turn made the list: deciding again here let the
  // two disagree (its summon needs the turn's document to know the
  // treasure, which a probe made here lacks).
  for (int i = 0; i < m_entryCount; ++i)
    m_available[static_cast<std::size_t>(i)] =
        std::find(m_offered.begin(), m_offered.end(), m_entries[i].result) != m_offered.end() ? 1 : 0;
  // Cancel's result is not looked for in the list, so it is switched on here whatever the loop
  // decided.
  m_available[static_cast<std::size_t>(IndexOf(kCancel))] = 1;
}

// The offered argument is a bit mask, one bit per beast, and not a count.
CWarShoukanDlg::CWarShoukanDlg(CWarButai* unit, int fieldMode, int offered, CWnd* parent)
    : CWarButtonCommandDlg(221, 205, unit, fieldMode, parent, 1, kSummonEntries, Count(kSummonEntries), false),
      m_offered(offered) {}

// Bit i stands for row i: an offered value of 5 has bits 0 and 2 set and shows 3072 and 3074.
void CWarShoukanDlg::FindAvailable() {
  // The summoning asked its command which beasts it offers.
  for (int i = 0; i < CWarShoukanCommand::kBeasts; ++i)
    m_available[static_cast<std::size_t>(i)] = (m_offered & (1 << i)) ? 1 : 0;
  m_available[static_cast<std::size_t>(IndexOf(kCancel))] = 1;
}

// A beast's button bears the name of its treasure, the item at kFirstTreasure plus the row.
// Without game data, without that item or with an empty name, it falls back to the name of kind
// 29.
CString CWarShoukanDlg::GetCaption(int index) const {
  if (index < 4)
    if (CGameData* data = GetGameDataOfDoc())
      if (const CItem* item = data->GetItem(kFirstTreasure + index); item && item->GetName()[0]) return item->GetName();
  return index < 4 ? CWarCommand::GetKindName(29) : CWarButtonCommandDlg::GetCaption(index);
}

// Puts captions longer than 4 in a smaller font so that they fit the plate. The font is a member
// because a button uses the handle without copying it, so the font must live as long as the
// buttons do.
void CWarShoukanDlg::AfterButtons() {
  if (!m_smallFont.m_hObject) {
    LOGFONT lf{};
    // A negative height asks for the size of the characters themselves, without the internal
    // leading.
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "細明體");
    // If the font cannot be made, the buttons keep the one InitControls gave them.
    if (!m_smallFont.CreateFontIndirect(&lf)) return;
  }
  for (int i = 0; i < 4; ++i)
    if (GetCaption(i).GetLength() > 4) m_buttons[static_cast<std::size_t>(i)].SetFont(m_smallFont, FALSE);
}

namespace {

// The strategies 3031-3057 are kinds 33-59 in order; their help is the
// strategy record's description.
const WarCommandEntry* StrategyEntries() {
  static const int kPictures[27] = {3480, 3489, 3464, 3420, 3458, 3486, 3503, 3432, 3478, 3433, 3436, 3466, 3418, 3511,
                                    3424, 3454, 3471, 3485, 3481, 3423, 3508, 3463, 3434, 3451, 3467, 3427, 3507};
  static WarCommandEntry entries[28] = {};
  // Static storage starts as zeros, so an id of 0 in the first row means that the table is not
  // filled yet. Later calls return the same table.
  if (entries[0].id == 0) {
    // Id, result and message rise together: row 8 is id 3039 with result 108 and message 33091.
    // The cost stays -1 because CWarSakuryakuDlg adds it in its own help text.
    for (int i = 0; i < 27; ++i) entries[i] = WarCommandEntry{3031 + i, 100 + i, kPictures[i], 33083 + i, -1};
    entries[27] = WarCommandEntry{kCancel, kCancel, kCancelPicture, kCancelHelp, -1};
  }
  return entries;
}

const WarCommandEntry kWeatherEntries[] = {
    {.id = 3058, .result = 100, .picture = 3437, .message = 33110, .costKind = -1},
    {.id = 3059, .result = 101, .picture = 3462, .message = 33111, .costKind = -1},
    {.id = 3060, .result = 102, .picture = 3416, .message = 33112, .costKind = -1},
    {.id = 3061, .result = 103, .picture = 3435, .message = 33113, .costKind = -1},
    {.id = 3062, .result = 104, .picture = 3509, .message = 33114, .costKind = -1},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// Runs parallel to kWeatherEntries: position i holds the weather that row i stands for, and -1
// marks cancel, which has no value.
const int kWeatherValues[] = {0, 1, 2, 3, 4, -1};
// Cells are 48 wide and start at 8. Cancel ends at 296, and a margin of 8 gives the client width
// of 304 that CWarHentenDlg passes.
const ControlLayout kWeatherLayout[] = {{3058, 8, 8, 48, 48},   {3059, 56, 8, 48, 48},  {3060, 104, 8, 48, 48},
                                        {3061, 152, 8, 48, 48}, {3062, 200, 8, 48, 48}, {kCancel, 248, 8, 48, 48},
                                        {-1, 0, 0, 0, 0}};
const WarCommandEntry kWindEntries[] = {
    {.id = 3063, .result = 100, .picture = 3441, .message = 33122, .costKind = -1},
    {.id = 3064, .result = 101, .picture = 3456, .message = 33115, .costKind = -1},
    {.id = 3065, .result = 102, .picture = 3442, .message = 33116, .costKind = -1},
    {.id = 3066, .result = 103, .picture = 3477, .message = 33121, .costKind = -1},
    {.id = 3067, .result = 104, .picture = 3473, .message = 33123, .costKind = -1},
    {.id = 3068, .result = 105, .picture = 3438, .message = 33117, .costKind = -1},
    {.id = 3069, .result = 106, .picture = 3474, .message = 33120, .costKind = -1},
    {.id = 3070, .result = 107, .picture = 3469, .message = 33119, .costKind = -1},
    {.id = 3071, .result = 108, .picture = 3475, .message = 33118, .costKind = -1},
    {.id = kCancel, .result = kCancel, .picture = kCancelPicture, .message = kCancelHelp, .costKind = -1},
};
// The values do not follow the rows here: 3063 has result 100 but stands for wind 7. Whoever reads
// the result has to go through this order and cannot simply subtract 100.
const int kWindValues[] = {7, 0, 1, 6, 8, 2, 5, 4, 3, -1};
// Three rows of three with cancel below on the right. The right edge is 104 + 48 + 8 = 160, the
// client width that CWarFuukouDlg passes.
const ControlLayout kWindLayout[] = {{3063, 8, 8, 48, 48},        {3064, 56, 8, 48, 48},   {3065, 104, 8, 48, 48},
                                     {3066, 8, 56, 48, 48},       {3067, 56, 56, 48, 48},  {3068, 104, 56, 48, 48},
                                     {3069, 8, 104, 48, 48},      {3070, 56, 104, 48, 48}, {3071, 104, 104, 48, 48},
                                     {kCancel, 104, 160, 48, 48}, {-1, 0, 0, 0, 0}};

// Null without a war; GetCurrent then answers -1, which matches no value, so no button is
// disabled.
CWarWeather* WarWeather() { return WarManagerExists() ? GetWarManager()->GetWeather() : nullptr; }

}  // namespace

CWarSakuryakuDlg::CWarSakuryakuDlg(CWarButai* unit, int fieldMode, CWnd* parent)
    : CWarButtonCommandDlg(220, 203, unit, fieldMode, parent, 1, StrategyEntries(), 28, true) {}

void CWarSakuryakuDlg::FindAvailable() {
  if (m_fieldMode == 1) {
    CWarButtonCommandDlg::FindAvailable();
    return;
  }
  // Starts at row 2, so kinds 35 to 59 are asked in a siege, while rows 0 and 1 keep the 0 that
  // InitControls wrote.
  for (int i = 2; i < 27; ++i) m_available[static_cast<std::size_t>(i)] = OffersInSiege(m_unit, 33 + i) ? 1 : 0;
  // Row 27 is cancel, after the 27 strategies.
  m_available[27] = 1;
}

// Kinds 39 and 40 are the rows 3037 and 3038. They are tried with weathers 0 to 4 and winds 0 to 8
// as the flag, and the first accepted value is enough.
bool CWarSakuryakuDlg::OffersInSiege(CWarButai* unit, int kind) {
  // Each strategy asks the siege's own command; the change of weather and
  // of wind are offered when any target is accepted.
  if (kind == 39) {
    for (int w = 0; w <= 4; ++w)
      if (AskSiegeCommand(unit, kind, w)) return true;
    return false;
  }
  if (kind == 40) {
    for (int d = 0; d <= 8; ++d)
      if (AskSiegeCommand(unit, kind, d)) return true;
    return false;
  }
  return AskSiegeCommand(unit, kind);
}

// Strategy costs are counted after the five trap kinds, so 3031 asks for cost 5 and 3057 for cost
// 31. The messages run from 33083 to 33109 in the same way.
BOOL CWarSakuryakuDlg::GetControlHelpText(int id, CString& text) {
  if (id < 3031 || id > 3057) return CWarButtonCommandDlg::GetControlHelpText(id, text);
  text = FormatWorldMessageEx(33083 + id - 3031, {}, {CWarSakuryaku::GetSakuryakuCost(5 + id - 3031)});
  return !text.IsEmpty();
}

// No unit is passed, since these dialogs never ask QueryAvailable. Entries and values must have
// the same order and length, and the layout must name the same ids; all three are kept by pointer.
CWarTargetDlg::CWarTargetDlg(int titleImage, UINT idd, CWnd* parent, const WarCommandEntry* entries, int entryCount,
                             const int* values, const ControlLayout* layout, SIZE client)
    : CWarButtonCommandDlg(titleImage, idd, nullptr, 1, parent, 1, entries, entryCount, false),
      m_values(values),
      m_fixed(layout),
      m_client(client) {}

CString CWarTargetDlg::GetCaption(int index) const {
  return m_values[index] >= 0 ? CString(GetValueName(m_values[index])) : CWarButtonCommandDlg::GetCaption(index);
}

// Everything counts as available, cancel included, so InitControls hides nothing and the fixed
// layout has no empty cells.
void CWarTargetDlg::FindAvailable() { std::fill(m_available.begin(), m_available.end(), 1); }

// Replaces the packing with the fixed cells, copied up to the row with id -1.
void CWarTargetDlg::BuildLayout() {
  m_layout.clear();
  for (const ControlLayout* row = m_fixed; row->id != -1; ++row) m_layout.push_back(*row);
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});
}

// The value already in force stays visible but its button is disabled, so it cannot be chosen
// again. Cancel's -1 is skipped.
void CWarTargetDlg::AfterButtons() {
  const int current = GetCurrent();
  for (int i = 0; i < m_entryCount; ++i)
    if (m_values[i] >= 0 && m_values[i] == current) m_buttons[static_cast<std::size_t>(i)].EnableWindow(FALSE);
}

// Reached only for rows with a value, as OnCmdMsg lets cancel pass without asking, so GetValueName
// is not called with -1. Without a game document the answer is no.
bool CWarTargetDlg::Confirm(int index) {
  // The question's %s takes the value's name.
  const CString question = FormatWorldMessageWith(GetQuestion(), {}, {GetValueName(m_values[index])});
  CGameDocLink* doc = GetGameDoc();
  return doc && Services().presenter->AskYesNo(question);
}

CWarHentenDlg::CWarHentenDlg(CWnd* parent)
    : CWarTargetDlg(222, 206, parent, kWeatherEntries, 6, kWeatherValues, kWeatherLayout, SIZE{304, 88}) {}
int CWarHentenDlg::GetCurrent() const {
  const CWarWeather* w = WarWeather();
  return w ? w->GetWeather() : -1;
}
const char* CWarHentenDlg::GetValueName(int value) const { return CWarWeather::WeatherName(value); }

CWarFuukouDlg::CWarFuukouDlg(CWnd* parent)
    : CWarTargetDlg(216, 207, parent, kWindEntries, 10, kWindValues, kWindLayout, SIZE{160, 240}) {}
int CWarFuukouDlg::GetCurrent() const {
  const CWarWeather* w = WarWeather();
  return w ? w->GetWind() : -1;
}
const char* CWarFuukouDlg::GetValueName(int value) const { return CWarWeather::WindName(value); }

namespace {

// Each dialog is shown modally and its result answered.
class CGameWarDialogs final : public CWarDialogs {
 public:
  // The choice is written only after OK, so a cancelled dialog leaves the caller's data as it was;
  // a null choice is allowed. The answer is 1 for OK and 2 for anything else.
  int ChooseSiegeOrders(int side, WarOrderChoice* choice) override {
    CWarKoujousenOrderDlg dlg(side, nullptr);
    const int result = static_cast<int>(dlg.DoModal());
    if (result == IDOK && choice)
      for (int row = 0; row < CWarKoujousenOrderDlg::kRows; ++row) {
        choice->units[row] = dlg.GetRowButai(row);
        choice->marks[row] = dlg.GetRowMark(row);
      }
    return result == IDOK ? 1 : 2;
  }
  int PrepareStrategies(int side, bool campaign) override {
    if (campaign) {
      CWarSakuryakuPrepareCampaignDlg dlg(side, nullptr);
      return dlg.DoModal() == IDOK ? 1 : 2;
    }
    CWarSakuryakuPrepareDlg dlg(side, nullptr);
    return dlg.DoModal() == IDOK ? 1 : 2;
  }
  // The dialog's result is passed on unchanged: 100 to 103 for the beasts in row order, 2 for
  // cancel.
  int ChooseBeast(CWarButai* actor, int field, int offered) override {
    CWarShoukanDlg dlg(actor, field, offered, nullptr);
    return static_cast<int>(dlg.DoModal());
  }
};

}  // namespace

// The object is made on the first call and shared by all callers; it holds no data, as each dialog
// lives only for the length of one call.
CWarDialogs& GameWarDialogs() {
  static CGameWarDialogs dialogs;
  return dialogs;
}
