/*
 * Implements the static and tab controls that paint themselves in configurable colours. A
 * constructor copies the default scheme in force at that moment, or built-in colours if there is
 * none, so installing a scheme later changes only controls built after it. The colour and mode
 * setters return the previous value and can ask for a repaint, and the paint and draw-item
 * handlers then read the stored fields. The static paints its background through a brush kept in
 * step with the colour, while the tab control fills straight from the colour.
 */
#include "ui/ColorCtrl.h"

#include <cstdio>

#include "ui/DIBButton.h"

IMPLEMENT_DYNCREATE(CColorStatic, CWnd)

namespace {
ColorStaticScheme g_staticScheme{};
bool g_staticSchemeSet = false;
}  // namespace

void CColorStatic::SetDefaultColors(const ColorStaticScheme* scheme) {
  g_staticSchemeSet = scheme != nullptr;
  if (scheme) g_staticScheme = *scheme;
}

CColorStatic::CColorStatic() {
  const ColorStaticScheme s = g_staticSchemeSet ? g_staticScheme : ColorStaticScheme{kSysWindowText, kSys3DFace, 2};
  m_text = s.text;
  m_background = s.background;
  m_mode = static_cast<int>(s.mode);
  // Must follow the colour, as the brush is made from m_background. The fallback mode 2 equals
  // OPAQUE, so a control built without a scheme starts solid.
  MakeBrush(m_mode == OPAQUE);
}

void CColorStatic::MakeBrush(bool solid) {
  // The old brush goes first because a CBrush holds one GDI handle and CreateSolidBrush attaches a
  // new one.
  m_brush.DeleteObject();
  if (solid) m_brush.CreateSolidBrush(m_background);
  m_opaqueBrush = solid;
}

COLORREF CColorStatic::SetTextColor(COLORREF color, BOOL redraw) {
  const COLORREF old = m_text;
  m_text = color;
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

COLORREF CColorStatic::SetBkColor(COLORREF color, BOOL redraw) {
  const COLORREF old = m_background;
  m_background = color;
  MakeBrush(true);  // a set colour paints, whatever the mode says
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

// The mode decides the brush anew, so this also undoes the solid brush that SetBkColor forces. A
// caller that wants a see-through control must set the mode after the colour.
int CColorStatic::SetBkMode(int mode, BOOL redraw) {
  const int old = m_mode;
  m_mode = mode;
  MakeBrush(mode == OPAQUE);
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

void CColorStatic::SetText(const char* text) { SetWindowText(text); }

void CColorStatic::SetNumber(int n) {
  // The longest 32-bit value, -2147483648, takes 11 characters and a terminator, so 16 bytes are
  // enough.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d", n);
  SetWindowText(buf);
}

BOOL CColorStatic::CreateStatic(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return Create("Static", text, style | WS_CHILD, rect, parent, id);
}

// Reports the background as erased without drawing, since OnPaint supplies it; erasing here as
// well would flicker.
BOOL CColorStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CColorStatic::OnPaint() {
  CPaintDC dc(this);
  CRect r;
  GetClientRect(&r);
  if (m_opaqueBrush)
    dc.FillRect(&r, &m_brush);
  else
    PaintParentBackground(this, &dc);
  CString text;
  GetWindowText(text);
  CFont* font = CFont::FromHandle(GetFont());
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  dc.SetTextColor(m_text);
  dc.SetBkMode(TRANSPARENT);
  // For example, style 0x201 gives 1 and centres the text, and its 0x200 bit then puts it on a
  // single line centred vertically.
  const DWORD align = GetStyle() & 0x3;  // SS_LEFT, SS_CENTER, SS_RIGHT
  UINT format = align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : DT_LEFT;
  if (GetStyle() & 0x200)
    format |= DT_SINGLELINE | DT_VCENTER;  // SS_CENTERIMAGE
  else if ((GetStyle() & 0x1F) != 0xB && (GetStyle() & 0x1F) != 0xC)
    // Like any static that is neither simple nor SS_LEFTNOWORDWRAP, a text
    // wider than the box goes on at its next line instead of being cut.
    format |= DT_WORDBREAK;
  // DT_NOPREFIX draws an ampersand as itself instead of underlining the next letter.
  dc.DrawText(text, &r, format | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
}

LRESULT CColorStatic::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_SETTEXT && m_hWnd) {
    // The parent repaints under the control, so a shorter text leaves no trace.
    const LRESULT r = CWnd::WindowProc(msg, wParam, lParam);
    if (CWnd* parent = GetParent()) {
      CRect rect;
      GetWindowRect(&rect);
      parent->ScreenToClient(&rect);
      parent->InvalidateRect(&rect, TRUE);
    }
    Invalidate(TRUE);
    return r;
  }
  return CWnd::WindowProc(msg, wParam, lParam);
}

// ---------------------------------------------------------------- CColorTabCtrl

namespace {
ColorTabScheme g_tabScheme{};
bool g_tabSchemeSet = false;
char g_tabText[260];  // one buffer for every tab control
}  // namespace

void CColorTabCtrl::SetDefaultColors(const ColorTabScheme* scheme) {
  g_tabSchemeSet = scheme != nullptr;
  if (scheme) g_tabScheme = *scheme;
}

CColorTabCtrl::CColorTabCtrl() {
  const ColorTabScheme s =
      g_tabSchemeSet ? g_tabScheme : ColorTabScheme{kSysWindowText, kSys3DFace, kSysHighlightText, 2, nullptr};
  m_text = s.text, m_background = s.background, m_selected = s.selected;
  m_mode = static_cast<int>(s.mode), m_palette = s.palette;
}

COLORREF CColorTabCtrl::Set(COLORREF& field, COLORREF c, BOOL redraw) {
  // A tab control asks for DrawItem only with this style, so without it the colours would have no
  // effect. A call before the window exists just stores the colour.
  if (m_hWnd) ModifyStyle(0, TCS_OWNERDRAWFIXED);
  const COLORREF old = field;
  field = c;
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

COLORREF CColorTabCtrl::SetTextColor(COLORREF c, BOOL redraw) { return Set(m_text, c, redraw); }
COLORREF CColorTabCtrl::SetBkColor(COLORREF c, BOOL redraw) { return Set(m_background, c, redraw); }
COLORREF CColorTabCtrl::SetSelTextColor(COLORREF c, BOOL redraw) { return Set(m_selected, c, redraw); }

void CColorTabCtrl::SetColors(COLORREF text, COLORREF background, COLORREF selected, BOOL redraw) {
  SetTextColor(text, FALSE);
  SetBkColor(background, FALSE);
  SetSelTextColor(selected, redraw);
}

int CColorTabCtrl::SetBkMode(int mode, BOOL redraw) {
  const int old = m_mode;
  m_mode = mode;
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

void CColorTabCtrl::DrawItem(LPDRAWITEMSTRUCT dis) {
  CDC* dc = CDC::FromHandle(dis->hDC);
  HPALETTE oldPalette = m_palette ? ::SelectPalette(dis->hDC, m_palette, TRUE) : nullptr;
  if (m_palette) ::RealizePalette(dis->hDC);
  dc->FillSolidRect(&dis->rcItem, m_background);
  TCITEM item;
  item.mask = TCIF_TEXT;
  item.pszText = g_tabText;
  item.cchTextMax = sizeof g_tabText;
  // Emptied first because the buffer is shared: if GetItem fails, text left by an earlier tab
  // would otherwise be drawn here.
  g_tabText[0] = '\0';
  GetItem(static_cast<int>(dis->itemID), &item);
  if (g_tabText[0]) {
    const COLORREF oldColor = dc->SetTextColor((dis->itemState & ODS_SELECTED) ? m_selected : m_text);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    CRect r = dis->rcItem;
    dc->DrawText(g_tabText, -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    dc->SetBkMode(oldMode);
    dc->SetTextColor(oldColor);
  }
  if (oldPalette) ::SelectPalette(dis->hDC, oldPalette, TRUE);
}

BOOL CColorTabCtrl::OnEraseBkgnd(CDC* dc) {
  // A see-through tab control leaves its area to the parent.
  if (m_mode == OPAQUE) {
    CRect r;
    GetClientRect(&r);
    dc->FillSolidRect(&r, m_background);
  }
  return TRUE;
}
