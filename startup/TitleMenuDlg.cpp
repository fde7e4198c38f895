/*
 * Puts up the two menus of the start-up screen and its load page, and turns the player's choice
 * into an answer for the running step. The menus share a base class driven by a table of buttons
 * and a table of positions: a click looks up its code and passes it to Answer. The load page
 * derives from CLoadDlg, so it applies the start-up rules itself and reports through NotifyTask.
 * In both, a disabled window means that a choice was already made.
 */
#include "startup/TitleMenuDlg.h"

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "app/Task.h"
#include "engine/GameFile.h"
#include "world/SaveFile.h"

IMPLEMENT_DYNAMIC(CStartupMenuDlg, CStartupDlg)
IMPLEMENT_DYNAMIC(CStartupTitleMenuDlg, CStartupMenuDlg)
IMPLEMENT_DYNAMIC(CStartupEditMenuDlg, CStartupMenuDlg)

namespace {
// A row holds control id, picture and answer code, and its index also picks the window in
// m_buttonWnds. A picture of -1 leaves the button without an image; a click on 7389 answers 8.
constexpr CStartupMenuDlg::MenuButton kTitleButtons[] = {
    {4000, 3037, 0}, {4001, 3028, 1}, {4002, 3082, 2}, {4007, 2996, 3}, {4008, 3033, 4},
    {4004, 3076, 5}, {4005, -1, 6},   {4006, -1, 7},   {7389, 3034, 8}};
constexpr CStartupMenuDlg::MenuButton kEditButtons[] = {{7410, 3072, 0}, {7390, 3045, 1}, {7391, 3065, 2},
                                                        {7392, 2997, 3}, {7393, 2979, 4}, {7394, 2975, 5},
                                                        {7411, 3076, 6}};

// Shared by every menu of a kind: the title picture's row follows the
// screen mode of the latest menu built.
ControlLayout g_titleLayout[] = {
    {4000, 356, 312, 100, 104}, {7389, 456, 312, 100, 104}, {4001, 556, 312, 100, 104},
    {4002, 284, 484, 100, 104}, {4007, 400, 484, 100, 104}, {4008, 516, 484, 100, 104},
    {4004, 628, 484, 100, 104}, {4005, 352, 590, 320, 32},  {4006, 352, 622, 320, 32},
    {7412, 112, 84, 800, 240},  {7414, 682, 312, 342, 162}, {7416, 0, 312, 336, 162},
    {-1, 0, 0, 0, 0}};
ControlLayout g_editLayout[] = {
    {7410, 356, 312, 100, 104}, {7394, 456, 312, 100, 104}, {7391, 556, 312, 100, 104},
    {7393, 284, 484, 108, 108}, {7392, 400, 484, 108, 108}, {7390, 516, 484, 108, 108},
    {7411, 628, 484, 108, 108}, {7413, 112, 84, 800, 240},  {7415, 682, 312, 342, 162},
    {7417, 0, 312, 336, 162},   {-1, 0, 0, 0, 0}};
}  // namespace

// The tables are kept as pointers, not copied, so they must outlive the dialog, and the layout
// must be writable. The count may not exceed the nine windows of m_buttonWnds.
CStartupMenuDlg::CStartupMenuDlg(UINT idd, int titleControl, const MenuButton* buttons, int count,
                                 ControlLayout* layout, CWnd* parent)
    : CStartupDlg(2926, -1, kStyle, idd, parent),
      m_titleControl(titleControl),
      m_buttons(buttons),
      m_count(count),
      m_layout(layout) {}

CStartupMenuDlg::~CStartupMenuDlg() = default;

const ControlLayout* CStartupMenuDlg::GetControlLayout() {
  CTavoApp* app = GetTavoApp();
  const int mode = app ? app->m_screenSize : 2;
  // The row with id -1 ends the table, so it has to stay last. The title row is rewritten in place
  // for modes 0 and 1; with another mode, or without an application, it keeps what it held.
  for (ControlLayout* row = m_layout; row->id != -1; ++row) {
    if (row->id != m_titleControl) continue;
    if (mode == 1) *row = {m_titleControl, 112, 84, 800, 240};
    if (mode == 0) *row = {m_titleControl, 0, 0, 1024, 312};
  }
  return m_layout;
}

// Answers null for an id that is not in this menu's table, so callers test the result.
CDIBButton* CStartupMenuDlg::GetButton(int id) {
  for (int i = 0; i < m_count; ++i)
    if (m_buttons[i].id == id) return &m_buttonWnds[i];
  return nullptr;
}

BOOL CStartupMenuDlg::OnInitDialog() {
  for (int i = 0; i < m_count; ++i) m_buttonWnds[i].SubclassDlgItem(m_buttons[i].id, this);
  CStartupDlg::OnInitDialog();
  for (int i = 0; i < m_count; ++i) {
    if (m_buttons[i].picture < 0) continue;
    m_buttonWnds[i].SetImage(m_buttons[i].picture, FALSE);
    m_buttonWnds[i].SetRegionMode(1, FALSE);
  }
  return TRUE;
}

BOOL CStartupMenuDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED)
    for (int i = 0; i < m_count; ++i)
      if (static_cast<int>(id) == m_buttons[i].id) {
        // A second click finds the page disabled and does nothing.
        if (IsWindowEnabled()) Answer(m_buttons[i].code);
        // The click counts as handled even when the page was disabled, so it does not go on to the
        // base class.
        return TRUE;
      }
  return CStartupDlg::OnCmdMsg(id, code);
}

CStartupTitleMenuDlg::CStartupTitleMenuDlg(CWnd* parent)
    : CStartupMenuDlg(kIDD, 7412, kTitleButtons, 9, g_titleLayout, parent) {}

// Tests only whether a slot's file can be opened for reading, not what it contains, and stops at
// the first one found.
bool CStartupTitleMenuDlg::AnySaveFile() {
  for (int n = 0; n < kSaveSlotCount; ++n) {
    CGameFile file;
    if (file.Open(FormatSaveFileName(n), CGameFile::modeRead)) {
      file.Close();
      return true;
    }
  }
  return false;
}

BOOL CStartupTitleMenuDlg::OnInitDialog() {
  CStartupMenuDlg::OnInitDialog();
  // The quick starts stay hidden: nothing in the menu shows them.
  if (CDIBButton* quick = GetButton(4005)) quick->ShowWindow(SW_HIDE);
  if (CDIBButton* multi = GetButton(4006)) multi->ShowWindow(SW_HIDE);
  SetCurrentDialog(TRUE);
  // With no save file to open, the load button 4001 is greyed out, so code 1 cannot be chosen by a
  // click.
  if (!AnySaveFile())
    if (CDIBButton* load = GetButton(4001)) load->EnableWindow(FALSE);
  SetupTitleBackground(7412, 2926);
  // The rectangles repeat the rows of 7414 and 7416 in g_titleLayout, so a change to one needs the
  // same change in the other. The second argument is the picture slot and must differ between the
  // two.
  SetupPicture(7414, 0, 2926, 682, 312, 342, 162);
  SetupPicture(7416, 1, 2926, 0, 312, 336, 162);
  return TRUE;
}

CStartupEditMenuDlg::CStartupEditMenuDlg(CWnd* parent)
    : CStartupMenuDlg(kIDD, 7413, kEditButtons, 7, g_editLayout, parent) {}

BOOL CStartupEditMenuDlg::OnInitDialog() {
  CStartupMenuDlg::OnInitDialog();
  SetCurrentDialog(TRUE);
  SetupTitleBackground(7413, 2926);
  SetupPicture(7415, 0, 2926, 682, 312, 342, 162);
  SetupPicture(7417, 1, 2926, 0, 312, 336, 162);
  return TRUE;
}

// ============================================================ CStartupLoadDlg

CStartupLoadDlg::CStartupLoadDlg(CWnd* view) : CLoadDlg(2925, -1, kDlgNoDrag, view), m_view(view) {}

BOOL CStartupLoadDlg::OnInitDialog() {
  // A page of the start-up view, not a window of its own.
  ModifyStyle(WS_POPUP | WS_DLGFRAME, WS_CHILD);
  // The style has to be changed from popup to child before this call, because SetParent does not
  // alter those styles itself.
  if (m_view && m_view->m_hWnd) ::SetParent(m_hWnd, m_view->m_hWnd);
  CLoadDlg::OnInitDialog();
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  return TRUE;
}

const ControlLayout* CStartupLoadDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {IDCANCEL, 724, 564, 76, 38},   {2200, 228, 164, 188, 124}, {2201, 420, 164, 188, 124},
      {2202, 612, 164, 188, 124},     {2203, 228, 292, 188, 124}, {2204, 420, 292, 188, 124},
      {2205, 612, 292, 188, 124},     {2206, 228, 420, 188, 124}, {2207, 420, 420, 188, 124},
      {2208, 612, 420, 188, 124},     {kPictureId, 376, 124, 276, 24}, {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CStartupLoadDlg::SetCurrentDialog(BOOL enter) {
  return CLoadDlg::SetCurrentDialog(StartupCurrentDialogArgument(enter));
}

// Ignores a number out of range, a slot for which GetSaveSlotText fails and a page that is already
// disabled. Disabling the page before the task is told keeps a second click from sending another
// answer. The task gets code 0 and the slot, so slot 3 arrives as (0, 3, 0).
void CStartupLoadDlg::OnSlot(int n) {
  CString why;
  if (n < 0 || n >= kSlotCount || !GetSaveSlotText(why, n) || !IsWindowEnabled()) return;
  m_selected = n;
  EnableWindow(FALSE);
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(0, n, 0);
}

// Reports code 1, which tells a cancel apart from slot 0. The same enabled check as in OnSlot lets
// just one of the two answer.
void CStartupLoadDlg::OnCancel() {
  if (!IsWindowEnabled()) return;
  EnableWindow(FALSE);
  if (CTavoDoc* doc = GetActiveTavoDoc()) doc->NotifyTask(1, 0, 0);
}

void CStartupLoadDlg::OnRButtonDown(UINT flags, CPoint pt) {
  if (!StartupRightClickExits(flags)) CLoadDlg::OnRButtonDown(flags, pt);
}
