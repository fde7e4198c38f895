/*
 * Draws and drives two child controls: a slider made of a value box, two arrows and a track, and a
 * plain gauge. Mouse and timer messages of the slider end in ChangePos, which clamps the position,
 * repaints and tells the parent. Dialog windows start with an object made by the window class, and
 * AttachDlgItem moves such a window to the dialog's own member. Part rectangles come from Layout,
 * so it has to run before hit tests and painting. Colours are shared by all controls of a kind and
 * looked up at each drawing.
 */
#include "ui/CustomSlider.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/controls/Controls.h"
#include "ui/ControlClass.h"

IMPLEMENT_DYNCREATE(CCustomSlider, CWnd)
IMPLEMENT_DYNCREATE(CColorSlider, CCustomSlider)
IMPLEMENT_DYNCREATE(CValueCtrl, CWnd)

namespace {

// The system colours the schemes fall back on.
constexpr COLORREF kFallback[10] = {RGB(192, 192, 192),
                                    RGB(255, 255, 255),
                                    RGB(128, 128, 128),
                                    RGB(0, 0, 0),
                                    RGB(255, 255, 225),
                                    RGB(0, 0, 128),
                                    RGB(255, 255, 255),
                                    RGB(128, 128, 128),
                                    1,
                                    0};
// Copies of the installed schemes. The flags decide whether they count: clearing a scheme leaves
// its old entries in place, and the lookups go to kFallback.
SliderScheme g_sliderScheme{};
bool g_sliderSet = false;
SliderScheme g_valueScheme{};
bool g_valueSet = false;

COLORREF ValueColor(int entry) { return g_valueSet ? g_valueScheme.entries[entry] : kFallback[entry]; }

// The low word of the creation style is the control's own flags.
template <class T>
void TakeStyleFlags(T* self, DWORD& flags, LPARAM lParam) {
  // Must run just once for a window, since it clears the bits it reads and a second run would
  // store zero. A style of 0x50000003 gives flags 3 and leaves 0x50000000.
  const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(self->m_hWnd, GWL_STYLE));
  flags = style & 0xFFFF;
  ::SetWindowLongPtr(self->m_hWnd, GWL_STYLE, static_cast<LONG_PTR>(style & ~0xFFFFu));
  // The creation data carries its own copy of the style, which must agree. A take-over passes 0
  // because no creation is under way then.
  if (auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam)) cs->style = static_cast<LONG>(cs->style & ~0xFFFF);
}

// Takes the dialog item's window over from whatever object holds it. A
// window whose own object could not be made still runs the class's first
// procedure and was never laid out: `unmade` does what its creation would
// have done, and the member takes its messages from now on.
template <class T, class Exported>
BOOL TakeOver(T* self, int id, CWnd* dialog, void (*copy)(T* to, T* from), void (*unmade)(T* to)) {
  HWND item = dialog ? ::GetDlgItem(dialog->m_hWnd, id) : nullptr;
  if (!item) return FALSE;
  // Detaching comes first, so that deleting the old object cannot take the window with it, and the
  // state is copied while that object still exists. Only an object of the exported class is
  // deleted, as Bootstrap allocated it; one of another type belongs to someone else.
  if (CWnd* old = CWnd::FromHandlePermanent(item)) {
    old->Detach();
    if (auto* same = dynamic_cast<T*>(old)) copy(self, same);
    if (dynamic_cast<Exported*>(old)) delete old;
  }
  // Bootstrap switches the window to AfxWndProc as soon as it has made an object, so another
  // procedure here means there was none. This has to be read before the switch below.
  const bool neverMade = ::GetWindowLongPtr(item, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&AfxWndProc);
  if (!self->Attach(item)) return FALSE;
  self->SetSuperWndProc(&::DefWindowProc);
  if (neverMade) {
    ::SetWindowLongPtr(item, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
    unmade(self);
  }
  return TRUE;
}

void FillRect(CDC* dc, const RECT& r, COLORREF c) { dc->FillSolidRect(&r, c); }

// Both controls change many times a second while a slider is dragged: each
// is drawn off screen and copied once, so no fill flickers under a figure.
// Without the memory to draw off screen it draws straight on the window.
template <class DrawFn>
void PaintOffScreen(CWnd* self, const CRect& client, DrawFn draw) {
  // Built on both paths, because beginning and ending the paint validates the window; without that
  // WM_PAINT would keep coming.
  CPaintDC dc(self);
  CDC mem;
  CBitmap bitmap;
  if (!mem.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
    draw(&dc);
    return;
  }
  CBitmap* old = mem.SelectObject(&bitmap);
  draw(&mem);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &mem, 0, 0, SRCCOPY);
  // The bitmap is destroyed before the memory DC, being declared after it, and GDI does not delete
  // a bitmap that is still selected.
  mem.SelectObject(old);
}

}  // namespace

// =============================================================== CCustomSlider

CCustomSlider::~CCustomSlider() = default;

// Repaints nothing: existing sliders show the new colours at their next painting.
void CCustomSlider::SetDefaultColors(const SliderScheme* scheme) {
  g_sliderSet = scheme != nullptr;
  if (scheme) g_sliderScheme = *scheme;
}

COLORREF CCustomSlider::SchemeColor(int entry) {
  return g_sliderSet ? g_sliderScheme.entries[entry] : kFallback[entry];
}

// Also widens the selectable part to the whole range, so a narrower one must be set again
// afterwards. The limits are stored first because SetSelRange clamps against them.
void CCustomSlider::SetRange(int minimum, int maximum, BOOL redraw) {
  m_min = minimum;
  m_max = maximum;
  SetSelRange(minimum, maximum, FALSE);
  if (redraw) Repaint();
}

// Pulls the position into the new selection without notifying the parent. With a range of 0 to 100
// and position 50, a call with -5 and 30 gives the selection 0 to 30 and position 30.
void CCustomSlider::SetSelRange(int low, int high, BOOL redraw) {
  m_selMin = std::min(std::max(low, m_min), high);
  m_selMax = std::min(std::max(high, low), m_max);
  m_pos = std::min(std::max(m_pos, m_selMin), m_selMax);
  if (redraw) Repaint();
}

// Sends no notice, unlike ChangePos, so a parent may call it while it handles one.
void CCustomSlider::SetPos(int value) {
  m_pos = std::min(std::max(value, m_selMin), m_selMax);
  Repaint();
}

// Scales the printed figures only: with a scale of 100, position 7 reads 700 while notices still
// carry 7. A number out of range changes nothing, so passing 0 just reads the scale.
int CCustomSlider::SetDisplayScale(int n) {
  const int old = m_scale;
  if (n >= 1 && n <= 65535) m_scale = n;
  return old;
}

// A colour of -1 stands for the scheme's own. The change shows at the next painting.
COLORREF CCustomSlider::SetBarColor(COLORREF color) { return std::exchange(m_track.color, color); }
COLORREF CCustomSlider::SetValueTextColor(COLORREF color) { return std::exchange(m_valueBox.color, color); }

// Anything that is not an arrow or the track yields the value box, kNone included, so callers test
// for kNone first.
const CCustomSlider::PartState& CCustomSlider::GetPart(Part p) const {
  return p == kLeftArrow ? m_left : p == kRightArrow ? m_right : p == kTrack ? m_track : m_valueBox;
}

CCustomSlider::PartState& CCustomSlider::PartOf(Part p) { return const_cast<PartState&>(GetPart(p)); }

BOOL CCustomSlider::AttachDlgItem(int id, CWnd* dialog) {
  // Range, selection and position are not copied; the member keeps its own.
  return TakeOver<CCustomSlider, CCustomSliderExported>(this, id, dialog, [](CCustomSlider* to, CCustomSlider* from) {
    to->m_client = from->m_client;
    to->m_valueBox = from->m_valueBox, to->m_track = from->m_track;
    to->m_left = from->m_left, to->m_right = from->m_right;
    to->m_scale = from->m_scale;
    to->m_flags = from->m_flags;
  }, [](CCustomSlider* to) {
    TakeStyleFlags(to, to->m_flags, 0);
    CRect client;
    to->GetClientRect(&client);
    to->Layout(client.Width(), client.Height());
  });
}

void CCustomSlider::Layout(int W, int H) {
  m_client = CRect(0, 0, W, H);
  // The value box gets half the width less one height, and each arrow a square. For 200 by 20, X
  // is 80: box from 0, left arrow from 80, track from 100, right arrow from 180.
  const int X = (5 * W - 10 * H) / 10;
  m_valueBox.rect = CRect(0, 0, X - 1, H - 1);
  m_left.rect = CRect(X, 0, X + H - 1, H - 1);
  m_track.rect = CRect(X + H, 0, W - H - 1, H - 1);
  m_right.rect = CRect(W - H, 0, W - 1, H - 1);
  for (PartState* p : {&m_valueBox, &m_left, &m_track, &m_right}) {
    p->rect.DeflateRect(3, 3);
    // In a very small window the margins make the edges cross; normalising swaps them back so that
    // widths do not turn negative.
    p->rect.NormalizeRect();
  }
}

int CCustomSlider::OnCreate(CREATESTRUCT* cs) {
  Layout(cs->cx, cs->cy);
  return static_cast<int>(Default());
}

void CCustomSlider::OnSize(UINT type, int cx, int cy) {
  if (type == SIZE_RESTORED) Layout(cx, cy);
  Default();
}

// The way for changes made by the user. A value that clamps to the current position causes neither
// repaint nor notice, and without a window the position changes silently.
void CCustomSlider::ChangePos(int value) {
  const int old = m_pos;
  m_pos = std::min(std::max(value, m_selMin), m_selMax);
  if (m_pos == old || !m_hWnd) return;
  // A step shows at once, whoever takes it (an arrow, its repeat, the track).
  Repaint();
  // The parent is told only if the style asked for it. SendMessage waits for the answer, so the
  // handler runs inside the mouse or timer message, with the new position already stored and
  // drawn.
  if (!(m_flags & kNotify)) return;
  SliderNotify n{};
  n.hdr.hwndFrom = m_hWnd;
  n.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
  n.hdr.code = 1;
  n.newPos = m_pos;
  n.oldPos = old;
  if (CWnd* parent = GetParent()) parent->SendMessage(WM_NOTIFY, n.hdr.idFrom, reinterpret_cast<LPARAM>(&n));
}

void CCustomSlider::StepUp(int n) { ChangePos(std::min(m_pos + n, m_selMax)); }
void CCustomSlider::StepDown(int n) { ChangePos(std::max(m_pos - n, m_selMin)); }

// Maps a point on the track to the full range; ChangePos then limits it to the selection. With the
// track from 103 to 176 and a range of 0 to 100, x = 140 gives 37 * 100 / 73 = 50. Points beyond
// either end give that end's value.
void CCustomSlider::SetPosFromPoint(int x) {
  const CRect& t = m_track.rect;
  int v = m_min;
  if (m_min < m_max && x > t.left && t.Width() > 0)
    v = x < t.right ? std::min(m_min + (x - t.left) * (m_max - m_min) / (t.right - t.left), m_max) : m_max;
  ChangePos(v);
}

// The value box and the gaps between parts count as kNone, so pressing them moves nothing.
CCustomSlider::Part CCustomSlider::HitPart(CPoint pt) const {
  if (m_left.rect.PtInRect(pt)) return kLeftArrow;
  if (m_right.rect.PtInRect(pt)) return kRightArrow;
  if (m_track.rect.PtInRect(pt)) return kTrack;
  return kNone;
}

// An arrow steps once immediately and leaves further steps to the timer; the track jumps to the
// pointer.
void CCustomSlider::Press(CPoint pt) {
  // Each press starts from nothing pressed, a refused one too.
  m_hot = m_pressed = kNone;
  if (!IsWindowEnabled()) return;
  const Part p = HitPart(pt);
  if (p == kRightArrow) {
    m_pressed = p;
    StartRepeat();
    StepUp(1);
  } else if (p == kLeftArrow) {
    m_pressed = p;
    StartRepeat();
    StepDown(1);
  } else if (p == kTrack) {
    m_pressed = p;
    SetPosFromPoint(pt.x);
  }
  // Looks at m_pressed again because the step's notice may have led the parent to disable the
  // slider, in which case OnEnable has dropped the press.
  if (m_pressed != kNone) {
    PartOf(m_pressed).state = 2;
    m_hot = m_pressed;
    Repaint();
  }
  // With the capture, the release reaches OnLButtonUp even when the pointer has left the window.
  SetCapture();
}

void CCustomSlider::OnLButtonDown(UINT, CPoint pt) {
  Press(pt);
  Default();
}

// The window class has CS_DBLCLKS, so the second of two quick clicks arrives here instead of as a
// button-down; it must count as a press too.
void CCustomSlider::OnLButtonDblClk(UINT, CPoint pt) {
  Press(pt);
  Default();
}

void CCustomSlider::OnMouseMove(UINT, CPoint pt) {
  if (IsWindowEnabled()) {
    if (m_hot != kNone && !PartOf(m_hot).rect.PtInRect(pt)) PartOf(m_hot).state = 0;
    const Part under = HitPart(pt);
    // With nothing pressed, the part under the pointer is highlighted. The capture keeps moves
    // coming after the pointer leaves the window, which is how the highlight gets removed.
    if (m_pressed == kNone) {
      m_hot = under;
      if (m_hot != kNone) {
        PartOf(m_hot).state = 1;
        SetCapture();
      } else if (::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
      }
    } else if (m_pressed == kTrack) {
      // A track drag goes on wherever the pointer is, above or below the track as well.
      m_hot = kTrack;
      SetPosFromPoint(pt.x);
    } else {
      // An arrow looks pressed only while the pointer is on it. OnTimer compares m_hot with
      // m_pressed, so sliding off pauses the repeat and coming back resumes it.
      m_hot = under;
      PartOf(m_pressed).state = under == m_pressed ? 2 : 0;
    }
    Repaint();
  }
  Default();
}

void CCustomSlider::OnLButtonUp(UINT, CPoint) {
  if (IsWindowEnabled()) {
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
    if (m_pressed != kNone) PartOf(m_pressed).state = 0;
    m_pressed = kNone;
    StopRepeat();
    Repaint();
  }
  Default();
}

void CCustomSlider::StartRepeat() {
  if (m_timer) return;
  m_repeatCount = 0;
  // Joins the control id's low word to a fixed high part: id 0x3E9 gives 0x110603E9. If the timer
  // cannot be had under that id, m_timer stays 0 and a press makes just its first step.
  const UINT_PTR id = (static_cast<UINT_PTR>(GetDlgCtrlID()) & 0xFFFF) | 0x11060000;
  if (SetTimer(id, kRepeatInterval) == id) m_timer = id;
}

// May be called with no timer running, as a release after a track drag does.
void CCustomSlider::StopRepeat() {
  if (m_timer) KillTimer(m_timer);
  m_timer = 0;
  m_repeatCount = -1;
}

void CCustomSlider::OnTimer(UINT_PTR id) {
  // Timers other than the repeat go to the default handling. The test for zero keeps an idle
  // slider from taking a timer with id 0 as its own.
  if (id != m_timer || !m_timer) {
    Default();
    return;
  }
  if ((m_pressed != kLeftArrow && m_pressed != kRightArrow) || m_hot != m_pressed) return;
  ++m_repeatCount;
  int step = 0;
  // The longer the press, the larger the step: ticks 1 to 5 do nothing, 6 to 14 move by 1, 15 to
  // 24 by 10, 25 to 34 by 100. The limit stops the step at 100000000, within an int.
  if (m_repeatCount > 5) {
    step = 1;
    for (int k = (m_repeatCount - 5) / 10; k > 0 && step < 100000000; --k) step *= 10;
  }
  if (m_pressed == kRightArrow)
    StepUp(step);
  else
    StepDown(step);
  Repaint();
}

void CCustomSlider::OnEnable(BOOL enable) {
  Default();
  if (!enable) {
    // A greyed slider holds no press: its release may never reach it, and
    // a press left standing would drag the thumb with the pointer's next
    // moves, no button held, once it is enabled again.
    m_hot = m_pressed = kNone;
    StopRepeat();
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  // State 3 is the greyed look; enabling sets the parts flat, without highlight.
  for (PartState* p : {&m_valueBox, &m_left, &m_track, &m_right}) p->state = enable ? 0 : 3;
}

void CCustomSlider::OnDestroy() {
  // The timer is killed while the window handle is still valid.
  StopRepeat();
  Default();
}

// Draw fills the whole client area itself, so erasing first would only flicker.
BOOL CCustomSlider::OnEraseBkgnd(CDC*) { return TRUE; }

void CCustomSlider::OnPaint() {
  PaintOffScreen(this, m_client, [this](CDC* dc) { Draw(dc); });
}

void CCustomSlider::Draw(CDC* dc) {
  const bool disabled = m_hWnd && !IsWindowEnabled();
  FillRect(dc, m_client, SchemeColor(0));
  dc->Draw3dRect(&m_client, SchemeColor(1), SchemeColor(2));
  // State 1 draws an arrow raised and shifted one pixel up and left, state 2 sunken and shifted
  // down and right.
  for (Part arrow : {kRightArrow, kLeftArrow}) {
    const PartState& p = GetPart(arrow);
    FillRect(dc, p.rect, SchemeColor(0));
    if (p.state == 1) dc->Draw3dRect(&p.rect, SchemeColor(1), SchemeColor(2));
    if (p.state == 2) dc->Draw3dRect(&p.rect, SchemeColor(2), SchemeColor(1));
    const int s = p.state == 1 ? -1 : p.state == 2 ? 1 : 0;
    const int w = p.rect.Width(), h = p.rect.Height(), l = p.rect.left + s, t = p.rect.top + s;
    // The triangle's base lies at one quarter of the width and its tip at three quarters, mirrored
    // for the left arrow. At width 13 the right arrow has its base at 3 and its tip at 9.
    const int outer = arrow == kLeftArrow ? 3 * w / 4 : w / 4, tip = arrow == kLeftArrow ? w / 4 : 3 * w / 4;
    const POINT pts[3] = {{l + outer, t + h / 4}, {l + tip, t + h / 2}, {l + outer, t + 3 * h / 4}};
    CBrush brush(SchemeColor(p.state == 3 || disabled ? 7 : 3));
    CPen pen(PS_SOLID, 1, SchemeColor(p.state == 3 || disabled ? 7 : 3));
    CBrush* ob = dc->SelectObject(&brush);
    CPen* op = dc->SelectObject(&pen);
    dc->SetPolyFillMode(ALTERNATE);
    dc->Polygon(pts, 3);
    // The old objects go back before the brush and pen are destroyed at the end of each round.
    dc->SelectObject(ob);
    dc->SelectObject(op);
  }
  // Track: filled up to the position, then the selectable rest, then what lies beyond.
  const CRect& t = m_track.rect;
  // The filled part takes what rounding leaves, so the three widths add up to e. With e = 71,
  // range 0 to 100, selection end 80 and position 40: rest 14, middle 28, filled 29. The floors of
  // 1 prevent division by zero for an empty range.
  const int e = std::max(t.Width() - 2, 0);
  const int rest = e * (m_max - m_selMax) / std::max(m_max - m_min, 1);
  const int middle = (m_selMax - m_pos) * (e - rest) / std::max(m_selMax - m_min, 1);
  const int filled = e - rest - middle;
  const int bar = 3 * t.Height() / 4, top = t.top + (t.Height() - bar + 1) / 2;
  // Grey for a disabled slider wins over a colour set with SetBarColor.
  const COLORREF fill = disabled                                     ? SchemeColor(7)
                        : m_track.color != static_cast<COLORREF>(-1) ? m_track.color
                                                                     : SchemeColor(5);
  dc->FillSolidRect(t.left + 1, top, filled, bar, fill);
  dc->FillSolidRect(t.left + 1 + filled, top, middle, bar, SchemeColor(6));
  dc->FillSolidRect(t.left + e - rest, top, rest, bar, SchemeColor(7));
  if (m_track.state == 1) dc->Draw3dRect(&t, SchemeColor(1), SchemeColor(2));
  if (m_track.state == 2) dc->Draw3dRect(&t, SchemeColor(2), SchemeColor(1));
  // Value box.
  FillRect(dc, m_valueBox.rect, SchemeColor(4));
  dc->Draw3dRect(&m_valueBox.rect, SchemeColor(2), SchemeColor(1));
  CRect text = m_valueBox.rect;
  text.DeflateRect(2, 2);
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  // The figures use the parent's font; without one, the DC keeps the font it has.
  CFont* font = parent ? CFont::FromHandle(parent->GetFont()) : nullptr;
  CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(disabled                                        ? SchemeColor(7)
                   : m_valueBox.color != static_cast<COLORREF>(-1) ? m_valueBox.color
                                                                   : SchemeColor(3));
  char buf[32];
  if (m_flags & kShowMax) {
    std::snprintf(buf, sizeof buf, "/%d", m_selMax * m_scale);
    LOGFONT lf{};
    CFont small;
    if (font && font->GetLogFont(&lf)) {
      lf.lfHeight = lf.lfHeight * 4 / 5;
      lf.lfWidth = lf.lfWidth * 4 / 5;
      small.CreateFontIndirect(&lf);
    }
    // Measured in the full-size font before the smaller one is selected, so the space kept free
    // for the maximum is ample for the reduced text.
    const SIZE full = dc->GetTextExtent(buf, static_cast<int>(std::strlen(buf)));
    CFont* before = small.GetSafeHandle() ? dc->SelectObject(&small) : nullptr;
    dc->DrawText(buf, -1, &text, DT_RIGHT | DT_BOTTOM | DT_SINGLELINE | DT_NOPREFIX);
    if (before) dc->SelectObject(before);
    text.right -= full.cx;
  }
  std::snprintf(buf, sizeof buf, "%d", m_pos * m_scale);
  dc->DrawText(buf, -1, &text, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (oldFont) dc->SelectObject(oldFont);
  // Grooves between the parts.
  const CRect* parts[4] = {&m_valueBox.rect, &m_left.rect, &m_track.rect, &m_right.rect};
  for (int i = 0; i < 3; ++i) {
    const CRect& a = *parts[i];
    // Halfway between neighbours: from 76 to 83 the dark line falls at 79 and the light one at 80,
    // which looks engraved.
    const int x = a.right + (parts[i + 1]->left - a.right) / 2;
    CPen dark(PS_SOLID, 1, SchemeColor(2)), light(PS_SOLID, 1, SchemeColor(1));
    CPen* op = dc->SelectObject(&dark);
    dc->MoveTo(x, a.top + 1);
    dc->LineTo(x, a.bottom - 1);
    dc->SelectObject(&light);
    dc->MoveTo(x + 1, a.top + 1);
    dc->LineTo(x + 1, a.bottom - 1);
    dc->SelectObject(op);
  }
}

namespace {
// One palette for all colour sliders. It is not freed here, and SetPalette returns the previous
// one so that the caller can put it back.
CGamePalette* g_sliderPalette = nullptr;
}  // namespace

CGamePalette* CColorSlider::SetPalette(CGamePalette* palette) { return std::exchange(g_sliderPalette, palette); }
CGamePalette* CColorSlider::GetPalette() { return g_sliderPalette; }

// Has to succeed before a dialog whose template names this class is created. Calling it again is
// harmless: the existing class is recognised by its procedure.
BOOL CCustomSliderExported::RegisterClass() {
  return RegisterBootstrapClass<CCustomSliderExported>("CustomSlider", ::GetSysColorBrush(COLOR_WINDOW));
}
BOOL CCustomSliderExported::UnregisterClass() { return ::UnregisterClass("CustomSlider", nullptr); }

LRESULT CCustomSliderExported::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // Taken before the base class handles the message, so the flags are ready for the rest of the
  // creation.
  if (msg == WM_NCCREATE) TakeStyleFlags(this, m_flags, lParam);
  return CCustomSlider::WindowProc(msg, wParam, lParam);
}

// ================================================================= CValueCtrl

void CValueCtrl::SetDefaultColors(const SliderScheme* scheme) {
  g_valueSet = scheme != nullptr;
  if (scheme) g_valueScheme = *scheme;
}

// Leaves the value as it is; only SetValue clamps, so set the range first.
void CValueCtrl::SetRange(int minimum, int maximum, BOOL redraw) {
  m_min = minimum;
  m_max = maximum;
  if (redraw && m_hWnd) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

void CValueCtrl::SetValue(int value) {
  m_value = std::min(std::max(value, m_min), m_max);
  if (m_hWnd) {
    Invalidate(FALSE);
    UpdateWindow();
  }
}

BOOL CValueCtrl::AttachDlgItem(int id, CWnd* dialog) {
  // Value and range stay the member's own here too.
  return TakeOver<CValueCtrl, CValueCtrlExported>(this, id, dialog, [](CValueCtrl* to, CValueCtrl* from) {
    to->m_client = from->m_client;
    to->m_flags = from->m_flags;
  }, [](CValueCtrl* to) {
    TakeStyleFlags(to, to->m_flags, 0);
    to->GetClientRect(&to->m_client);
  });
}

int CValueCtrl::OnCreate(CREATESTRUCT* cs) {
  m_client = CRect(0, 0, cs->cx, cs->cy);
  return static_cast<int>(Default());
}

void CValueCtrl::OnSize(UINT type, int cx, int cy) {
  Default();
  if (type != SIZE_RESTORED) return;
  m_client = CRect(0, 0, cx, cy);
  Invalidate(FALSE);
  UpdateWindow();
}

BOOL CValueCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CValueCtrl::OnPaint() {
  PaintOffScreen(this, m_client, [this](CDC* dc) { Draw(dc); });
}

void CValueCtrl::Draw(CDC* dc) {
  const int W = m_client.Width(), H = m_client.Height();
  dc->FillSolidRect(&m_client, ValueColor(6));
  // The value itself is the numerator, as the gauges have always been drawn.
  const long long bar = static_cast<long long>(W) * m_value / std::max(m_max - m_min, 1);
  dc->FillSolidRect(0, 0, static_cast<int>(std::clamp<long long>(bar, 0, 1 << 20)), H, ValueColor(5));
  // The lowest style flag asks for the value to be printed over the bar.
  if (m_flags & 1) {
    CWnd* parent = GetParent();
    CFont* font = parent ? CFont::FromHandle(parent->GetFont()) : nullptr;
    CFont* old = font ? dc->SelectObject(font) : nullptr;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", m_value);
    CRect r = m_client;
    dc->DrawText(buf, -1, &r, DT_VCENTER);
    if (old) dc->SelectObject(old);
  }
}

BOOL CValueCtrlExported::RegisterClass() {
  return RegisterBootstrapClass<CValueCtrlExported>("LURN_ValueCtrl", ::GetSysColorBrush(COLOR_WINDOW));
}
BOOL CValueCtrlExported::UnregisterClass() { return ::UnregisterClass("LURN_ValueCtrl", nullptr); }

LRESULT CValueCtrlExported::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) TakeStyleFlags(this, m_flags, lParam);
  return CValueCtrl::WindowProc(msg, wParam, lParam);
}
