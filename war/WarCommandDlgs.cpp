#include "war/WarCommandDlgs.h"

#include "app/TavoDoc.h"
#include "platform/win/Window.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "world/GameDocLink.h"
#include "world/Item.h"

IMPLEMENT_DYNAMIC(CWarButtonCommandDlg, CWarCommandDlg)

namespace {

constexpr int kCancel = 2;
constexpr int kCancelPicture = 3421;
constexpr int kCancelHelp = 33077;
// Big5 of 取消 and 攻擊 (the palette's attack opens the attack dialog).
constexpr const char* kCancelCaption = "\xA8\xFA\xAE\xF8";
constexpr const char* kAttackCaption = "\xA7\xF0\xC0\xBB";

// The kinds behind the ids, for the plates' captions.
int KindOf(int id) {
  static constexpr int kKinds[][2] = {
      {3000, 13}, {3001, 4},  {3002, 31}, {3003, 32}, {3004, 60}, {3005, 61}, {3006, 62}, {3007, 20},
      {3008, 25}, {3009, 5},  {3010, 6},  {3011, 7},  {3012, 8},  {3013, 9},  {3014, 10}, {3015, 11},
      {3016, 12}, {3017, 14}, {3018, 15}, {3019, 16}, {3020, 17}, {3021, 18}, {3022, 19}, {3023, 21},
      {3024, 22}, {3025, 23}, {3026, 24}, {3027, 26}, {3028, 27}, {3029, 28}, {3030, 29}};
  for (const auto& k : kKinds)
    if (k[0] == id) return k[1];
  return -1;
}

const WarCommandEntry kMenuEntries[] = {
    {3003, 105, 3482, 33147, -1}, {3007, 100, 3506, 33130, 20},
    {3008, 101, 3465, 33135, 25}, {3000, 102, 3452, 33144, -1},
    {3006, 108, 3487, 33150, -1}, {3002, 104, 3501, 33146, -1},
    {3005, 107, 3446, 33149, -1}, {3004, 106, 3488, 33148, -1},
    {3001, 103, 3500, 33145, -1}, {kCancel, kCancel, kCancelPicture, kCancelHelp, -1},
};
const WarCommandEntry kAttackEntries[] = {
    {3009, 100, 3425, 33151, -1}, {3010, 101, 3510, 33152, -1}, {3011, 102, 3440, 33153, -1},
    {3012, 103, 3479, 33154, -1}, {3013, 104, 3504, 33155, -1}, {3014, 105, 3444, 33156, -1},
    {3015, 106, 3505, -1, -1},    {3016, 107, 3448, -1, -1},    {kCancel, kCancel, kCancelPicture, kCancelHelp, -1},
};
const WarCommandEntry kStratagemEntries[] = {
    {3017, 100, 3450, 33124, 14}, {3018, 101, 3459, 33125, 15}, {3019, 102, 3429, 33126, 16},
    {3020, 103, 3419, 33127, 17}, {3021, 104, 3426, 33128, 18}, {3022, 105, 3490, 33129, 19},
    {3023, 106, 3431, 33131, 21}, {3024, 107, 3476, 33132, 22}, {3025, 108, 3468, 33133, 23},
    {3026, 109, 3493, 33134, 24}, {3027, 110, 3492, 33136, 26}, {3028, 111, 3422, 33137, 27},
    {3029, 112, 3484, 33138, 28}, {3030, 113, 3491, 33139, 29}, {kCancel, kCancel, kCancelPicture, kCancelHelp, -1},
};
const WarCommandEntry kSummonEntries[] = {
    {3072, 100, 3461, 33140, 29},
    {3073, 101, 3455, 33141, 29},
    {3074, 102, 3443, 33142, 29},
    {3075, 103, 3498, 33143, 29},
    {kCancel, kCancel, kCancelPicture, kCancelHelp, -1},
};
template <std::size_t N>
constexpr int Count(const WarCommandEntry (&)[N]) {
  return static_cast<int>(N);
}

}  // namespace

CWarButtonCommandDlg::CWarButtonCommandDlg(int titleImage, UINT idd, CWarButai* unit, int fieldMode, CWnd* parent,
                                           int cancelAllowed, const WarCommandEntry* entries, int entryCount, bool grid)
    : CWarCommandDlg(kFrameImage, titleImage, kStyle, idd, unit, fieldMode, 1, parent, cancelAllowed),
      m_entries(entries),
      m_entryCount(entryCount),
      m_grid(grid),
      m_available(static_cast<std::size_t>(entryCount), 0),
      m_buttons(static_cast<std::size_t>(entryCount)) {
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});
}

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

bool CWarButtonCommandDlg::AskSiegeCommand(int kind, int flag) {
  CWarCommand* c = MakeWarCommand(kWarBattleSiege, kind, nullptr, m_unit, flag);
  if (!c) return false;
  const bool ok = c->Check(-1);
  delete c;  // made only for the question
  return ok;
}

CString CWarButtonCommandDlg::GetCaption(int index) const {
  const int id = m_entries[index].id;
  if (id == kCancel) return kCancelCaption;
  if (id == 3001) return kAttackCaption;
  return CWarCommand::GetKindName(KindOf(id));
}

BOOL CWarButtonCommandDlg::InitControls() {
  std::fill(m_available.begin(), m_available.end(), 0);
  FindAvailable();
  // The available commands first, in table order, then the others.
  m_layout.clear();
  int slot = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < m_entryCount; ++i) {
      if ((m_available[static_cast<std::size_t>(i)] != 0) != (pass == 0)) continue;
      const int column = m_grid ? slot % kGridColumns : slot;
      const int row = m_grid ? slot / kGridColumns : 0;
      m_layout.push_back(
          ControlLayout{m_entries[i].id, 8 + kButtonSize * column, 8 + kButtonSize * row, kButtonSize, kButtonSize});
      ++slot;
    }
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});

  HFONT font = m_font.m_hObject ? static_cast<HFONT>(m_font) : nullptr;
  for (int i = 0; i < m_entryCount; ++i) {
    CDIBButton& b = m_buttons[static_cast<std::size_t>(i)];
    const CRect r = LayoutRect(m_entries[i].id);
    if (!b.CreateButton(GetCaption(i), WS_VISIBLE | WS_TABSTOP, r, this, static_cast<UINT>(m_entries[i].id)))
      return FALSE;
    if (font) b.SetFont(font, FALSE);
    // The plates are plain: the button writes the command's name on it.
    b.SetImage(m_entries[i].picture, FALSE, TRUE);
    if (!m_available[static_cast<std::size_t>(i)]) {
      b.ShowWindow(SW_HIDE);
      b.EnableWindow(FALSE);
    }
  }

  const SIZE client = GetPackedClientSize();
  RECT outer{0, 0, client.cx, client.cy};
  ::AdjustWindowRectEx(&outer, static_cast<DWORD>(GetStyle()), FALSE, static_cast<DWORD>(GetExStyle()));
  SetWindowPos(nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER);
  CenterWindow();
  return TRUE;
}

BOOL CWarButtonCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    const int i = IndexOf(static_cast<int>(id));
    if (i >= 0 && m_available[static_cast<std::size_t>(i)]) {
      EndDialog(m_entries[i].result);
      return TRUE;
    }
  }
  return CWarCommandDlg::OnCmdMsg(id, code);
}

BOOL CWarButtonCommandDlg::GetControlHelpText(int id, CString& text) {
  const int i = IndexOf(id);
  if (i < 0 || m_entries[i].message < 0) return FALSE;
  const WarCommandEntry& e = m_entries[i];
  text = e.costKind >= 0 ? FormatWorldMessageEx(e.message, {}, {GetStratagemCost(e.costKind - 14)})
                         : FormatWorldMessageEx(e.message, {}, {});
  return !text.IsEmpty();
}

CWarButaiMenuDlg::CWarButaiMenuDlg(CWarButai* unit, CWnd* parent, int cancelAllowed)
    : CWarButtonCommandDlg(218, 200, unit, 1, parent, cancelAllowed, kMenuEntries, Count(kMenuEntries), true) {}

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

void CWarKeibouDlg::FindAvailable() {
  if (m_fieldMode == 1) {
    CWarButtonCommandDlg::FindAvailable();
    return;
  }
  // In a siege only these stratagems exist; each is asked of the siege's
  // own command.
  static constexpr int kSiege[][2] = {{3018, 15}, {3024, 22}, {3025, 23}, {3026, 24},
                                      {3027, 26}, {3028, 27}, {3029, 28}};
  for (const auto& s : kSiege) m_available[static_cast<std::size_t>(IndexOf(s[0]))] = AskSiegeCommand(s[1]) ? 1 : 0;
  bool summon = false;
  for (int t = CWarShoukanDlg::kFirstTreasure; t < CWarShoukanDlg::kFirstTreasure + 4 && !summon; ++t)
    summon = AskSiegeCommand(29, t);
  m_available[static_cast<std::size_t>(IndexOf(3030))] = summon ? 1 : 0;
  m_available[static_cast<std::size_t>(IndexOf(kCancel))] = 1;
}

CWarShoukanDlg::CWarShoukanDlg(CWarButai* unit, int fieldMode, CWnd* parent)
    : CWarButtonCommandDlg(221, 205, unit, fieldMode, parent, 1, kSummonEntries, Count(kSummonEntries), false) {}

void CWarShoukanDlg::FindAvailable() {
  if (m_fieldMode == 1) {
    CWarButtonCommandDlg::FindAvailable();
    return;
  }
  for (int i = 0; i < 4; ++i)
    m_available[static_cast<std::size_t>(i)] = AskSiegeCommand(29, kFirstTreasure + i) ? 1 : 0;
  m_available[static_cast<std::size_t>(IndexOf(kCancel))] = 1;
}

CString CWarShoukanDlg::GetCaption(int index) const {
  if (index < 4)
    if (CTavoDoc* doc = GetActiveTavoDoc())
      if (const CItem* item = doc->GetItem(kFirstTreasure + index); item && item->GetName()[0]) return item->GetName();
  return index < 4 ? CWarCommand::GetKindName(29) : CWarButtonCommandDlg::GetCaption(index);
}
