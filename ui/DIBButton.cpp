#include "ui/DIBButton.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/GraphicFactory.h"
#include "engine/PhasedImage.h"
#include "engine/Sprite.h"

IMPLEMENT_DYNCREATE(CDIBButton, CWnd)
IMPLEMENT_DYNCREATE(CDIBCheckButton, CDIBButton)
IMPLEMENT_DYNCREATE(CDIBRadioButton, CDIBButton)
IMPLEMENT_DYNCREATE(CTileButton, CDIBButton)
IMPLEMENT_DYNCREATE(CDIBStatic, CWnd)
IMPLEMENT_DYNCREATE(CFittedDIBStatic, CDIBStatic)

void PaintParentBackground(CWnd* child, CDC* dc) {
  CWnd* parent = child ? child->GetParent() : nullptr;
  if (!parent || !dc) return;
  CRect r;
  child->GetWindowRect(&r);
  parent->ScreenToClient(&r);
  const int saved = dc->SaveDC();
  dc->OffsetViewportOrg(-r.left, -r.top);
  parent->SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc->GetSafeHdc()));
  dc->RestoreDC(saved);
}

int DrawImageAt(CDC* dc, CDIB* image, int x, int y) {
  if (!image || !dc) return 0;
  const bool locked = image->LockBits();
  const int r = image->Draw(dc, x, y);
  if (locked) image->UnlockBits();
  return r;
}

void DrawGridTiles(CDC* dc, CPhasedSprite* grid, int width, int height) {
  const int cw = grid->GetWidth(), ch = grid->GetHeight();
  auto steps = [](int extent, int cell) {
    std::vector<std::pair<int, int>> at{{0, 0}};  // (grid index, position)
    for (int p = cell; cell > 0 && p < extent - cell; p += cell) at.emplace_back(1, p);
    at.emplace_back(2, extent - cell);
    return at;
  };
  for (const auto& [row, y] : steps(height, ch))
    for (const auto& [column, x] : steps(width, cw)) {
      grid->SetRow(row);
      grid->SetColumn(column);
      DrawImageAt(dc, grid, x, y);
    }
}

void SetWindowRegionCopy(CWnd* wnd, const CRgn& region, BOOL redraw) {
  CRgn copy;
  copy.CreateRectRgn(0, 0, 0, 0);
  copy.CopyRgn(&region);
  wnd->SetWindowRgn(static_cast<HRGN>(copy.Detach()), redraw);
}

namespace {
// The face's painted rim, which a caption keeps clear of (above and below,
// the gold rule inlaid along the edge and a row of the face inside it, so
// that two lines of a long caption do not touch the rules); the smallest
// face a caption reads easily in, before it takes two lines; and the
// smallest face a long caption is shrunk to before it wraps in its own.
constexpr int kCaptionRim = 3;
constexpr int kCaptionRimAboveAndBelow = 4;
constexpr int kComfortableCaption = 12;
constexpr int kSmallestCaption = 10;

void ReleaseSprite(CPhasedSprite*& s) {
  if (s) s->Release();
  s = nullptr;
}
}  // namespace

// ------------------------------------------------------------------ CDIBButton

CDIBButton::~CDIBButton() { ReleaseSprite(m_pSprite); }

CPhasedSprite* CDIBButton::LoadImage(int imageId) { return CreatePhasedSprite(imageId, 1, 4, true, kOwnPalette); }

BOOL CDIBButton::GetImageRegion(CRgn* region) { return m_pSprite && GetSpriteRegion(m_pSprite, region); }

BOOL CDIBButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  *row = 0;
  // The focus look wins over the disabled one.
  *column = item->itemState & ODS_SELECTED   ? 1
            : item->itemState & ODS_FOCUS    ? 2
            : item->itemState & ODS_DISABLED ? 3
                                             : 0;
  return TRUE;
}

namespace {
// The measured size of a text in the DC's font: one line, or broken at
// `wrap` pixels.
CSize Measure(CDC* dc, const CString& text, int wrap) {
  CRect need(0, 0, wrap > 0 ? wrap : 0x7FFF, 0);
  dc->DrawText(text, &need, wrap > 0 ? DT_WORDBREAK | DT_CALCRECT : DT_SINGLELINE | DT_CALCRECT);
  return need.Size();
}
}  // namespace

CDIBButton::CaptionFit CDIBButton::FitCaption(CDC* dc, const CString& text, CSize face) {
  CaptionFit fit;
  CFont* font = CFont::FromHandle(GetFont());
  CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
  fit.size = Measure(dc, text, 0);
  // The caption keeps off the face's rim.
  const int room = face.cx - 2 * kCaptionRim, roomY = face.cy - 2 * kCaptionRimAboveAndBelow;
  LOGFONT lf{};
  if (fit.size.cx > room && font && font->GetLogFont(&lf)) {
    const int own = std::abs(lf.lfHeight);
    auto tryHeight = [&](int height, bool twoLines, int width) {
      LOGFONT at = lf;
      at.lfHeight = -height;
      at.lfWidth = 0;
      CFont small;
      if (!small.CreateFontIndirect(&at)) return false;
      CFont* before = dc->SelectObject(&small);
      const CSize line = Measure(dc, text, 0);
      bool fits = line.cx <= width;
      CaptionFit found{height, 0, line};
      if (!fits && twoLines) {
        // The narrowest break that keeps to two lines, so both lines are
        // about as long.
        const int oneLine = Measure(dc, "X", 0).cy;
        for (int wrap = (line.cx + 1) / 2; wrap <= room && !fits; ++wrap) {
          const CSize lines = Measure(dc, text, wrap);
          if (lines.cy <= 2 * oneLine && lines.cy <= roomY) fits = true, found = CaptionFit{height, wrap, lines};
        }
      }
      dc->SelectObject(before);
      if (fits) fit = found;
      return fits;
    };
    // A word too wide for its button is tried in smaller faces down to one
    // that still reads easily, then on two lines in the largest face that
    // holds them, and only then on one line in the smallest faces.
    bool done = false;
    for (int height = std::min(own - 1, kComfortableCaption); height >= kComfortableCaption && !done; --height)
      done = tryHeight(height, false, room);
    for (int height = own; height >= kComfortableCaption && !done; --height) done = tryHeight(height, true, room);
    for (int height = std::min(own, kComfortableCaption) - 1; height >= kSmallestCaption && !done; --height)
      done = tryHeight(height, false, room);
    // The smallest face may touch the rim; a word longer than its button
    // even so goes on lines of its own font rather than lose its ends.
    if (!done) done = tryHeight(kSmallestCaption, false, face.cx);
    if (!done) fit = CaptionFit{0, face.cx, Measure(dc, text, face.cx)};
  }
  if (fit.height == 0 && fit.wrapWidth == 0 && fit.size.cx > face.cx)
    fit = CaptionFit{0, face.cx, Measure(dc, text, face.cx)};
  if (oldFont) dc->SelectObject(oldFont);
  return fit;
}

void CDIBButton::DrawText(CDC* dc, const DRAWITEMSTRUCT* item) {
  CString text;
  GetWindowText(text);
  CRect r = item->rcItem;
  if (item->itemState & ODS_SELECTED) r.OffsetRect(1, 1);
  const CaptionFit fit = FitCaption(dc, text, r.Size());
  CFont* font = CFont::FromHandle(GetFont());
  CFont small;
  LOGFONT lf{};
  if (fit.height > 0 && font && font->GetLogFont(&lf)) {
    lf.lfHeight = -fit.height;
    lf.lfWidth = 0;
    if (small.CreateFontIndirect(&lf)) font = &small;
  }
  CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
  const COLORREF oldColor = dc->SetTextColor(m_textColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  if (fit.wrapWidth == 0) {
    dc->DrawText(text, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
  } else {
    CRect at(r.left + (r.Width() - fit.wrapWidth) / 2, r.top + (r.Height() - fit.size.cy) / 2, 0, r.bottom);
    at.right = at.left + fit.wrapWidth;
    dc->DrawText(text, &at, DT_WORDBREAK | DT_CENTER);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  if (oldFont) dc->SelectObject(oldFont);
}

void CDIBButton::DrawItem(const DRAWITEMSTRUCT* item) {
  if (!m_pSprite) return;
  int row = 0, column = 0;
  if (!GetStatePhase(item, &row, &column)) return;
  m_pSprite->SetRow(row);
  m_pSprite->SetColumn(column);
  CDC* dc = CDC::FromHandle(item->hDC);
  CRgn clip;
  if (m_regionMode == 1 && GetImageRegion(&clip)) {
    CRgn client;
    client.CreateRectRgnIndirect(&item->rcItem);
    clip.CombineRgn(&clip, &client, RGN_AND);
    dc->SelectClipRgn(&clip);
  } else {
    dc->IntersectClipRect(&item->rcItem);
  }
  DrawImageAt(dc, m_pSprite, 0, 0);
  if (m_drawText) DrawText(dc, item);
}

BOOL CDIBButton::CreateButton(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  return Create("Button", text, style | WS_CHILD, rect, parent, id);
}

BOOL CDIBButton::SubclassDlgItem(UINT id, CWnd* parent) { return CWnd::SubclassDlgItem(id, parent); }

UINT CDIBButton::GetItemState() const {
  UINT state = 0;
  if (m_pressed) state |= ODS_SELECTED;
  if (m_hWnd && ::GetFocus() == m_hWnd) state |= ODS_FOCUS;
  if (m_hWnd && !IsWindowEnabled()) state |= ODS_DISABLED;
  return state;
}

BOOL CDIBButton::SetSprite(CPhasedSprite* picture, int regionMode, BOOL drawText, BOOL redraw) {
  // The caller hands over a reference with the picture; the one held before
  // goes even when it is the same picture, or its count would stay one high.
  CPhasedSprite* old = m_pSprite;
  m_pSprite = picture;
  if (old) old->Release();
  m_regionMode = regionMode;
  m_drawText = drawText;
  RebuildRegion(redraw);
  if (redraw && m_hWnd) Invalidate(TRUE);
  return m_pSprite != nullptr;
}

BOOL CDIBButton::SetImage(int imageId, BOOL redraw, BOOL drawText) {
  return SetSprite(LoadImage(imageId), m_regionMode, drawText, redraw);
}

int CDIBButton::SetRegionMode(int mode, BOOL redraw) {
  const int old = m_regionMode;
  m_regionMode = mode;
  RebuildRegion(redraw);
  return old;
}

COLORREF CDIBButton::SetTextColor(COLORREF color, BOOL redraw) {
  const COLORREF old = m_textColor;
  m_textColor = color;
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

void CDIBButton::RebuildRegion(BOOL redraw) {
  if (!m_hWnd) return;
  ::SetWindowRgn(m_hWnd, nullptr, m_regionMode == 1 ? FALSE : redraw);
  m_region.DeleteObject();
  if (m_regionMode != 1 || !GetImageRegion(&m_region)) return;
  CRect client;
  GetClientRect(&client);
  CRgn box;
  box.CreateRectRgnIndirect(&client);
  m_region.CombineRgn(&m_region, &box, RGN_AND);
  SetWindowRegionCopy(this, m_region, redraw);
}

void CDIBButton::OnPaint() {
  CPaintDC dc(this);
  DRAWITEMSTRUCT item;
  item.hDC = dc.GetSafeHdc();
  GetClientRect(&item.rcItem);
  item.itemState = GetItemState();
  if (m_regionMode == 1) PaintParentBackground(this, &dc);
  DrawItem(&item);
}

BOOL CDIBButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CDIBButton::OnLButtonDown(UINT, CPoint) {
  m_pressed = TRUE;
  Default();
}

void CDIBButton::OnLButtonDblClk(UINT, CPoint) {
  m_pressed = TRUE;
  Default();
}

void CDIBButton::OnLButtonUp(UINT, CPoint) {
  m_pressed = FALSE;
  Default();
}

void CDIBButton::OnCaptureChanged(CWnd*) {
  if (m_pressed) {
    m_pressed = FALSE;
    Invalidate(FALSE);
  }
  Default();
}

void CDIBButton::OnSetFocus(CWnd*) {
  Default();
  Invalidate(FALSE);
}

void CDIBButton::OnKillFocus(CWnd*) {
  Default();
  Invalidate(FALSE);
}

void CDIBButton::OnEnable(BOOL) {
  Default();
  Invalidate(FALSE);
}

LRESULT CDIBButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A shaped button answers clicks only on its picture.
  if (msg == WM_NCHITTEST && m_regionMode == 1 && m_region.GetSafeHandle()) {
    POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(&p);
    if (!m_region.PtInRegion(p)) return HTTRANSPARENT;
  }
  return CWnd::WindowProc(msg, wParam, lParam);
}

// ------------------------------------------------------- check and radio buttons

static BOOL CheckPhase(const CWnd* w, int check, int* row, int* column) {
  *row = 0;
  *column = !w->IsWindowEnabled() ? 3 : (check == 0 || check == 1) ? check : 3;
  return TRUE;
}

BOOL CDIBCheckButton::GetStatePhase(const DRAWITEMSTRUCT*, int* row, int* column) {
  return CheckPhase(this, m_check, row, column);
}

void CDIBCheckButton::SetCheck(int state, BOOL redraw) {
  m_check = state;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

void CDIBCheckButton::OnLButtonDown(UINT flags, CPoint pt) {
  GetWindowRect(&m_downRect);
  CDIBButton::OnLButtonDown(flags, pt);
}

void CDIBCheckButton::OnLButtonUp(UINT flags, CPoint pt) {
  POINT p = pt;
  ClientToScreen(&p);
  // Only the release of its own press turns it: the rectangle of an
  // earlier press is no press of this release.
  if (m_pressed && m_downRect.PtInRect(p)) {
    m_check = m_check == 1 ? 0 : 1;
    Invalidate(FALSE);
  }
  CDIBButton::OnLButtonUp(flags, pt);
}

static LRESULT CheckMessage(CWnd* w, int& check, UINT msg, WPARAM wParam, bool* handled) {
  *handled = true;
  if (msg == BM_GETCHECK) return check;
  if (msg == BM_SETCHECK) {
    if (static_cast<int>(wParam) != check) {
      check = static_cast<int>(wParam);
      w->Invalidate(TRUE);
    }
    return 0;
  }
  *handled = false;
  return 0;
}

LRESULT CDIBCheckButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled;
  const LRESULT r = CheckMessage(this, m_check, msg, wParam, &handled);
  return handled ? r : CDIBButton::WindowProc(msg, wParam, lParam);
}

BOOL CDIBRadioButton::GetStatePhase(const DRAWITEMSTRUCT*, int* row, int* column) {
  return CheckPhase(this, m_check, row, column);
}

void CDIBRadioButton::SetCheck(int state, BOOL redraw) {
  m_check = state;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

LRESULT CDIBRadioButton::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled;
  const LRESULT r = CheckMessage(this, m_check, msg, wParam, &handled);
  return handled ? r : CDIBButton::WindowProc(msg, wParam, lParam);
}

// ----------------------------------------------------------------- CTileButton

CPhasedSprite* CTileButton::LoadImage(int imageId) { return CreatePhasedSprite(imageId, 1, 12, true, kOwnPalette); }

BOOL CTileButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  if (!CDIBButton::GetStatePhase(item, row, column)) return FALSE;
  *column *= 3;
  return TRUE;
}

void CTileButton::DrawItem(const DRAWITEMSTRUCT* item) {
  if (!m_pSprite) return;
  int row = 0, column = 0;
  if (!GetStatePhase(item, &row, &column)) return;
  CDC* dc = CDC::FromHandle(item->hDC);
  const int w = m_pSprite->GetWidth();
  const int width = item->rcItem.right - item->rcItem.left;
  if (w <= 0) return;
  m_pSprite->SetRow(row);
  m_pSprite->SetColumn(column);
  DrawImageAt(dc, m_pSprite, 0, 0);
  m_pSprite->SetColumn(column + 1);
  for (int x = w; x <= width - w; x += w) DrawImageAt(dc, m_pSprite, x, 0);
  m_pSprite->SetColumn(column + 2);
  DrawImageAt(dc, m_pSprite, width - w, 0);
  if (m_drawText) DrawText(dc, item);
}

// ------------------------------------------------------------------ CDIBStatic

CDIBStatic::~CDIBStatic() { ReleaseSprite(m_pSprite); }

BOOL CDIBStatic::SetImage(CPhasedSprite* picture, int alignment) {
  // The picture already shown is kept, not released: releasing it would free
  // the very picture the static goes on to show.
  if (m_pSprite != picture) ReleaseSprite(m_pSprite);
  m_alignment = alignment;
  m_pSprite = picture;
  if (m_hWnd) {
    if (CWnd* parent = GetParent()) {
      CRect r;
      GetWindowRect(&r);
      parent->ScreenToClient(&r);
      parent->InvalidateRect(&r, TRUE);
      parent->UpdateWindow();
    }
    Invalidate(TRUE);
    UpdateWindow();
  }
  return m_pSprite != nullptr;
}

BOOL CDIBStatic::SetImageId(int imageId, int columns, int alignment) {
  return SetImage(CreatePhasedSprite(imageId, 1, columns, true, kOwnPalette), alignment);
}

BOOL CDIBStatic::SetPhase(int n) {
  if (!m_pSprite) return FALSE;
  const int old = m_pSprite->GetPhase();
  if (old == n) return TRUE;
  if (n < 0 || n >= m_pSprite->GetPhaseCount() || m_pSprite->SetPhase(n) != n) {
    m_pSprite->SetPhase(old);
    return FALSE;
  }
  if (m_hWnd) Invalidate(TRUE);
  return TRUE;
}

int CDIBStatic::SetDrawMode(int mode, BOOL redraw) {
  const int old = m_drawMode;
  m_drawMode = mode;
  if (redraw && m_hWnd) Invalidate(TRUE);
  return old;
}

DWORD CDIBStatic::EnableNotify(BOOL on) {
  const DWORD style = GetStyle();
  if (!!(style & SS_NOTIFY) != !!on) ModifyStyle(on ? 0 : SS_NOTIFY, on ? SS_NOTIFY : 0);
  return style;
}

BOOL CDIBStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CDIBStatic::OnPaint() {
  CPaintDC dc(this);
  // An empty picture (no face chosen yet) shows what lies under it, not
  // whatever the screen held there before.
  if (!m_pSprite) {
    PaintParentBackground(this, &dc);
    return;
  }
  if (m_drawMode != 1) {
    DrawImageAt(&dc, m_pSprite, 0, 0);
    return;
  }
  // Composite: the parent's background, then the picture's opaque pixels.
  CRect client;
  GetClientRect(&client);
  CDIB* canvas = CreateBlankDIB16(client.Width(), client.Height(), 0);
  if (!canvas) return;
  if (CDC* cdc = canvas->GetDC(&dc)) {
    PaintParentBackground(this, cdc);
    canvas->SyncFromDC();
  }
  CRect at(0, 0, m_pSprite->GetWidth(), m_pSprite->GetHeight());
  AlignRect(&at, &client, m_alignment);
  const bool locked = m_pSprite->LockBits();
  m_pSprite->Blit(canvas, at.left, at.top, at.Width(), at.Height(), 0, 0, m_pSprite->m_colorKey);
  if (locked) m_pSprite->UnlockBits();
  AdjustComposite(canvas, at);
  canvas->ReleaseDC();
  DrawImageAt(&dc, canvas, 0, 0);
  canvas->Release();
}

void CFittedDIBStatic::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const int cw = client.Width(), ch = client.Height();
  CDIB* canvas = cw > 0 && ch > 0 ? CreateBlankDIB16(cw, ch, 0) : nullptr;
  if (!canvas) return;
  if (CDC* cdc = canvas->GetDC(&dc)) {
    PaintParentBackground(this, cdc);
    canvas->SyncFromDC();
  }
  const int w = m_pSprite ? m_pSprite->GetWidth() : 0, h = m_pSprite ? m_pSprite->GetHeight() : 0;
  if (w > 0 && h > 0) {
    // The scale keeps the picture's proportions: the tighter of the two sides.
    int fw = w, fh = h;
    if (w > cw || h > ch) {
      if (static_cast<long long>(cw) * h <= static_cast<long long>(ch) * w) fw = cw, fh = std::max(1, h * cw / w);
      else fh = ch, fw = std::max(1, w * ch / h);
    }
    // The sprite may be read lazily: it is copied whole before it is scaled.
    CDIB* plain = CreateBlankDIB16(w, h, 0);
    CStretchDIB fitted;
    if (plain) {
      const bool locked = m_pSprite->LockBits();
      m_pSprite->Blit(plain, 0, 0, w, h, 0, 0, -1);
      if (locked) m_pSprite->UnlockBits();
      if (fitted.StretchFromDIB(fw, fh, plain)) {
        const bool fl = fitted.LockBits();
        fitted.Blit(canvas, (cw - fw) / 2, (ch - fh) / 2, fw, fh, 0, 0, -1);
        if (fl) fitted.UnlockBits();
      }
      plain->Release();
    }
  }
  canvas->ReleaseDC();
  DrawImageAt(&dc, canvas, 0, 0);
  canvas->Release();
}
