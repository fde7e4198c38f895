/*
 * Paints a text static as an underlined link and turns a full click into a request to the desktop
 * service. A press sets a flag and captures the mouse, the release checks both before the target
 * is opened, and a successful opening changes the colour of the next paint.
 */
#include "ui/HyperLinkStatic.h"

#include "ui/DIBButton.h"
#include "ui/Desktop.h"
#include "ui/UiServices.h"

namespace {
HCURSOR g_linkCursor = nullptr;
}  // namespace

CHyperLinkStatic::~CHyperLinkStatic() = default;

BOOL CHyperLinkStatic::SetLinkCursor(HCURSOR cursor) {
  g_linkCursor = cursor;  // cursors are shared handles here; no copy is needed
  return TRUE;
}

HCURSOR CHyperLinkStatic::GetLinkCursor() { return g_linkCursor; }

COLORREF CHyperLinkStatic::GetDrawColor() const {
  if (!m_hWnd || !IsTextStatic()) return CLR_INVALID;
  return m_visited ? m_visitedColor : m_linkColor;
}

void CHyperLinkStatic::OnClicked() {
  if (m_target.IsEmpty()) GetWindowText(m_target);
  // A result of 32 or less counts as failure, as with ShellExecute: it beeps and the link keeps
  // the colour it had.
  if (UiServices().desktop->OpenLink(m_target) <= 32) {
    ::MessageBeep(0);
    return;
  }
  m_visited = TRUE;
  Invalidate(TRUE);
}

// Nothing is erased here because OnPaint lays the parent's background under a link itself.
BOOL CHyperLinkStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CHyperLinkStatic::OnPaint() {
  if (!IsTextStatic()) {
    Default();
    return;
  }
  // Clicks must be reported.
  if (!(GetStyle() & SS_NOTIFY)) ModifyStyle(0, SS_NOTIFY);
  CPaintDC dc(this);
  PaintParentBackground(this, &dc);
  // Made at the first paint and reused, so a font set later does not reach it.
  if (!m_underlined.GetSafeHandle()) {
    LOGFONT lf{};
    if (HFONT f = GetFont()) ::GetObject(f, sizeof lf, &lf);
    lf.lfUnderline = 1;
    m_underlined.CreateFontIndirect(&lf);
  }
  CFont* old = dc.SelectObject(&m_underlined);
  dc.SetTextColor(GetDrawColor());
  dc.SetBkMode(TRANSPARENT);
  CString text;
  GetWindowText(text);
  CRect r;
  GetClientRect(&r);
  const DWORD align = GetStyle() & 0x3;
  dc.DrawText(text, &r, (align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : DT_LEFT) | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
}

BOOL CHyperLinkStatic::OnSetCursor(CWnd*, UINT, UINT) {
  if (!g_linkCursor) return FALSE;
  ::SetCursor(g_linkCursor);
  return TRUE;
}

void CHyperLinkStatic::OnLButtonDown(UINT, CPoint) {
  m_pressed = TRUE;
  SetCapture();
  Default();
}

void CHyperLinkStatic::OnLButtonUp(UINT, CPoint pt) {
  // Read before ReleaseCapture, which would clear it. Thanks to the capture, a press dragged off
  // the link still ends here and is dropped.
  const bool held = ::GetCapture() == m_hWnd;
  const bool pressed = m_pressed && held;
  m_pressed = FALSE;
  if (held) ::ReleaseCapture();
  CRect r;
  GetClientRect(&r);
  if (pressed && r.PtInRect(pt)) OnClicked();
  Default();
}

LRESULT CHyperLinkStatic::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A notifying static takes the mouse; a plain one lets it through.
  if (msg == WM_NCHITTEST && IsTextStatic()) return HTCLIENT;
  return CWnd::WindowProc(msg, wParam, lParam);
}
