/*
 * Runs the game's modal message box in seven kinds, from one to three buttons down to none at all.
 * The kind number fixed in the constructor indexes a table that gives the button count, results
 * and Escape behaviour, and the other methods read it again. InitControls must run first, since it
 * computes the width and height that GetControlLayout and OnInitDialog place things by. Clicks,
 * Enter and Escape then end the dialog through OnCmdMsg, OnOK or OnCancel. ShowGameMessageBox
 * wraps this for callers that use the system message box flags.
 */
#include "ui/GameMessageBox.h"

#include <algorithm>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"

IMPLEMENT_DYNAMIC(CGameMessageBox, CTavoDlg)

namespace {
// One row per box kind, indexed by m_kind. Only the first `buttons` entries of each array are in
// use; the rest are fillers, with -1 for no image.
struct Kind {
  int buttons;
  int images[3];
  const char* texts[3];
  int results[3];
  int escape;  // 0: Escape does nothing
};
const Kind kKinds[7] = {
    {.buttons = 1, .images = {3558, -1, -1}, .texts = {"CLOSE", "", ""}, .results = {IDOK, 0, 0}, .escape = 0},
    {.buttons = 2,
     .images = {3543, 3513, -1},
     .texts = {"OK", "CANCEL", ""},
     .results = {IDOK, IDCANCEL, 0},
     .escape = IDCANCEL},
    // A question is answered, never waved away: Escape leaves a Yes/No box
    // open (the hunt takes anything but 否 as going to fight).
    {.buttons = 2, .images = {3562, 3541, -1}, .texts = {"YES", "NO", ""}, .results = {IDYES, IDNO, 0}, .escape = 0},
    {.buttons = 2,
     .images = {3562, 3513, -1},
     .texts = {"RETRY", "CANCEL", ""},
     .results = {IDRETRY, IDCANCEL, 0},
     .escape = IDCANCEL},
    {.buttons = 3,
     .images = {3562, 3541, 3513},
     .texts = {"YES", "NO", "CANCEL"},
     .results = {IDYES, IDNO, IDCANCEL},
     .escape = IDCANCEL},
    {.buttons = 3,
     .images = {3562, 3541, 3513},
     .texts = {"ABORT", "RETRY", "IGNORE"},
     .results = {IDABORT, IDRETRY, IDIGNORE},
     .escape = 0},
    {.buttons = 0, .images = {-1, -1, -1}, .texts = {"", "", ""}, .results = {0, 0, 0}, .escape = IDCANCEL},
};
// The first button has the id IDOK whatever it means, so a Yes button also arrives as IDOK and
// ButtonResult turns it into IDYES.
constexpr int kButtonIds[3] = {IDOK, 1020, 1021};
constexpr int kTextId = 1018;
}  // namespace

// Clamping the kind to 0..6 keeps every later kKinds lookup in range. The help value carries a
// sound only when it is above 0xFFFF and not negative as an int: 0x10005 gives sound 5, while 5
// alone gives -1, no sound.
CGameMessageBox::CGameMessageBox(CWnd* parent, const char* text, int kind, UINT help, const int* images,
                                 const char* const* texts, COLORREF textColour, const POINT* position,
                                 int backgroundImage)
    : CTavoDlg(-1, -1, 0, kIDD, parent),
      m_kind(std::clamp(kind, 0, 6)),
      m_sound(help > 0xFFFF && static_cast<int>(help) >= 0 ? static_cast<int>(help & 0xFFFF) : -1),
      m_text(text),
      m_textColor(textColour),
      m_backgroundImage(backgroundImage),
      m_position(position ? *position : POINT{-1, -1}) {
  const Kind& k = kKinds[m_kind];
  for (int i = 0; i < 3; ++i) {
    m_images[i] = images ? images[i] : k.images[i];
    // A caller's images drop the table's texts, so a label appears on them only if the caller
    // passes texts too.
    m_texts[i] = images ? "" : k.texts[i];
    // Each text is a format without arguments, filled by the checked formatter.
    if (texts) m_texts[i] = FormatMessageText(texts[i] ? texts[i] : "", {});
  }
}

int CGameMessageBox::ButtonResult(int i) const { return i >= 0 && i < 3 ? kKinds[m_kind].results[i] : 0; }

// Only the first image is measured, and its size serves for all the buttons. The size stays zero
// for the kind without buttons or for an invalid image.
SIZE CGameMessageBox::ButtonImageSize() const {
  SIZE s{};
  if (m_kind != 6 && IsValidImageId(m_images[0])) GetImageSize(&s, m_images[0]);
  return s;
}

BOOL CGameMessageBox::InitControls() {
  const SIZE b = ButtonImageSize();
  const int w = b.cx, h = b.cy;
  const int L = LongestLineLength(m_text), n = std::max(CountLines(m_text), 3);
  // Text counts 8 pixels per unit of length, rounded up to a multiple of 24 plus a 24 pixel
  // margin: length 20 is 160, rounded to 168, giving 192. The height reserves at least three 16
  // pixel lines, so with h = 24 it is (103 / 24 + 1) * 24 = 120.
  int width = (8 * L + 23) / 24 * 24 + 24;
  m_height = ((h + 16 * n + 31) / 24 + 1) * 24;
  // A button is a quarter of its image's width, so the minimum widths hold one, two or three
  // quarters plus gaps and margins.
  switch (m_kind) {
    case 0:
      width = std::max(width, w / 4 + 24);
      break;
    case 1:
    case 2:
    case 3:
      width = std::max(width + 8, w / 2 + 32);
      break;
    case 4:
    case 5:
      width = std::max(width + 16, 3 * w / 4 + 40);
      break;
    default:
      break;
  }
  m_width = width;
  const int used = kKinds[m_kind].buttons;
  for (int i = 0; i < 3; ++i) {
    m_buttons[i].SubclassDlgItem(kButtonIds[i], this);
    if (!m_buttons[i].m_hWnd) continue;
    m_buttons[i].ShowWindow(SW_SHOW);
    if (i < used) {
      m_buttons[i].SetImage(m_images[i], TRUE, TRUE);
      if (!m_texts[i].IsEmpty()) m_buttons[i].SetWindowText(m_texts[i]);
    } else {
      m_buttons[i].ShowWindow(SW_HIDE);
    }
  }
  m_textStatic.SubclassDlgItem(kTextId, this);
  return TRUE;
}

// Buttons are centred as a group with 8 pixel gaps, 12 pixels above the bottom edge. With m_width
// 200 and w 320, two buttons of 80 start at 16 and 104. m_layout needs room for five entries:
// three buttons, the text and the closing entry with id -1.
const ControlLayout* CGameMessageBox::GetControlLayout() {
  const SIZE b = ButtonImageSize();
  const int w = b.cx, h = b.cy, y = m_height - h - 12, bw = w / 4;
  int n = 0;
  auto add = [&](int id, int x) { m_layout[n++] = {id, x, y, bw, h}; };
  switch (m_kind) {
    case 0:
      add(IDOK, m_width / 2 - w / 8);
      break;
    case 1:
    case 2:
    case 3:
      add(IDOK, m_width / 2 - w / 4 - 4);
      add(1020, m_width / 2 + 4);
      break;
    case 4:
    case 5:
      add(IDOK, m_width / 2 - 3 * w / 8 - 8);
      add(1020, m_width / 2 - w / 8);
      add(1021, m_width / 2 + w / 8 + 8);
      break;
    default:
      break;
  }
  m_layout[n++] = {kTextId, 12, 12, m_width, m_height};
  m_layout[n] = {-1, 0, 0, 0, 0};
  return m_layout;
}

BOOL CGameMessageBox::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  // A negative x or y means no position, and the box is centred; otherwise the point becomes the
  // middle of the box.
  if (m_position.x < 0 || m_position.y < 0) {
    MoveWindow(0, 0, m_width, m_height, FALSE);
    CenterWindow();
  } else {
    MoveWindow(m_position.x - m_width / 2, m_position.y - m_height / 2, m_width, m_height, FALSE);
  }
  m_textStatic.SetTextColor(m_textColor, FALSE);
  m_textStatic.SetBkMode(TRANSPARENT, FALSE);
  m_textStatic.SetText(m_text);
  CRect client;
  GetClientRect(&client);
  const int L = LongestLineLength(m_text), lines = CountLines(m_text);
  // One or two lines are centred in the three-line space: one line starts at 28, two at 20, three
  // or more at 12.
  const int top = lines > 2 ? 12 : 12 + (3 - lines) * 8;
  m_textStatic.MoveWindow((client.Width() - 8 * L) / 2, top, 8 * L, 16 * lines, FALSE);
  if (m_sound != -1) PlaySE(m_sound, 0);
  CClientDC dc(this);
  DrawBackground(&dc);
  const int def = m_defaultButton;
  // Button 0 needs no work here, and an index beyond the kind's buttons is ignored.
  if (def > 0 && def < kKinds[m_kind].buttons && m_buttons[def].m_hWnd) {
    SetDefID(kButtonIds[def]);
    GotoDlgCtrl(&m_buttons[def]);
    // FALSE tells the dialog manager that the focus is already set; TRUE would move it back to the
    // first control.
    return FALSE;
  }
  return TRUE;
}

// The sprite is created anew on each call, so it must be released before returning.
void CGameMessageBox::DrawBackground(CDC* dc) {
  if (!m_pDocument) return;
  CPhasedSprite* grid = CreatePhasedSprite(m_backgroundImage, 3, 3, true, kOwnPalette);
  if (!grid) return;
  CRect client;
  GetClientRect(&client);
  DrawGridTiles(dc, grid, client.Width(), client.Height());
  grid->Release();
}

// Handles the second and third buttons only; IDOK goes on to the base class. A click for a button
// the kind lacks is swallowed without closing the box.
BOOL CGameMessageBox::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    for (int i = 0; i < 3; ++i)
      if (static_cast<int>(id) == kButtonIds[i] && i > 0) {
        if (i < kKinds[m_kind].buttons) EndDialog(ButtonResult(i));
        return TRUE;
      }
  }
  return CTavoDlg::OnCmdMsg(id, code);
}

void CGameMessageBox::OnOK() {
  if (kKinds[m_kind].buttons > 0) EndDialog(ButtonResult(0));
}

void CGameMessageBox::OnCancel() {
  if (kKinds[m_kind].escape) EndDialog(kKinds[m_kind].escape);
}

// Types other than MB_OK, MB_OKCANCEL and MB_YESNO return 0 without showing a box. The 0x800 flag,
// which places the box at framePoint, shares its bits with MB_DEFBUTTON2, so one call cannot ask
// for both.
int ShowGameMessageBox(const char* text, UINT type, UINT help, const POINT* framePoint) {
  static const char* const kClose[3] = {"關閉", "", ""};
  static const char* const kRun[3] = {"執行", "取消", ""};
  static const char* const kYesNo[3] = {"是", "否", ""};
  static const int kCloseImages[3] = {3543, -1, -1};
  static const int kRunImages[3] = {3543, 3513, -1};
  static const int kYesNoImages[3] = {3562, 3541, -1};
  int kind;
  const int* images;
  const char* const* texts;
  switch (type & MB_TYPEMASK) {
    case MB_OK:
      kind = 0, images = kCloseImages, texts = kClose;
      break;
    case MB_OKCANCEL:
      kind = 1, images = kRunImages, texts = kRun;
      break;
    case MB_YESNO:
      kind = 2, images = kYesNoImages, texts = kYesNo;
      break;
    default:
      return 0;
  }
  const bool onPoint = (type & 0xF00) == 0x800 && framePoint;
  CGameMessageBox box(nullptr, text, kind, help, images, texts, 0, onPoint ? framePoint : nullptr,
                      onPoint ? 4313 : 4312);
  // A question whose careful answer is the second button (dropping edits,
  // sending no reinforcement) names it the default, as the system box would:
  // Enter and the first focus go there, so a hasty Enter does not commit.
  if ((type & 0xF00) == MB_DEFBUTTON2) box.SetDefaultButton(1);
  return static_cast<int>(box.DoModal());
}
