/*
 * Shows a movable part of a background image, with visual objects drawn over it. Compose draws
 * both into an off-screen buffer and Present copies that buffer to the window, so painting never
 * draws objects itself. Both depend on m_viewRect, which is kept in image coordinates: its corner
 * is the scroll position and its size that of the client area. During an update Compose only
 * collects dirty rectangles, and FlushDirty draws and copies them afterwards. Nothing appears
 * until CreateBackBuffer has succeeded for an image.
 */
#include "app/VOWindow.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "app/GameDoc.h"
#include "app/VOCtrl.h"
#include "engine/BufferedDIB.h"
#include "engine/DIB.h"
#include "engine/Palette.h"
#include "platform/win/Paint.h"

IMPLEMENT_DYNCREATE(CVOWindow, CView)

namespace {

bool Meets(const RECT& a, const RECT& b) {
  CRect r;
  // Rectangles that only share an edge do not meet, because their intersection is empty.
  return r.IntersectRect(a, b) != FALSE;
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Screen colours: palettes only matter on a display of 8 bits or fewer.
bool DisplayHasPalette() {
  HDC screen = ::GetDC(nullptr);
  // If there is no screen DC, 16 bits are assumed, which means a display without a palette.
  const int bits = screen ? ::GetDeviceCaps(screen, BITSPIXEL) : 16;
  if (screen) ::ReleaseDC(nullptr, screen);
  return bits > 0 && bits <= 8;
}

}  // namespace

CVOWindow::~CVOWindow() {
  // Destroy the window while this is still a CVOWindow, so that the
  // document releases the key's stores.
  if (m_hWnd && ::IsWindow(m_hWnd)) DestroyWindow();
  FreeBackBuffer();
  delete m_pPalette;
  m_pPalette = nullptr;
  // A registered window is linked to the document without being one of its
  // views; only a real view leaves the view list (so no stale entry stays).
  if (m_pDocument && m_pDocument->m_viewList.Find(this)) m_pDocument->RemoveView(this);
  m_pDocument = nullptr;
}

void CVOWindow::FreeBackBuffer() {
  // The buffer image goes first because its pixels belong to the section. The section must then be
  // selected out of the memory DC before it is deleted, since GDI does not delete a bitmap that is
  // still selected.
  delete m_pBackBuffer;
  m_pBackBuffer = nullptr;
  if (m_hMemDC) {
    if (m_hOldBitmap) ::SelectObject(m_hMemDC, m_hOldBitmap);
    ::DeleteDC(m_hMemDC);
  }
  m_hMemDC = nullptr;
  m_hOldBitmap = nullptr;
  if (m_hSection) ::DeleteObject(m_hSection);
  m_hSection = nullptr;
}

CGameDoc* CVOWindow::GetGameDocument() const { return DYNAMIC_DOWNCAST(CGameDoc, m_pDocument); }

CGameDoc* CVOWindow::SetDocument(CGameDoc* doc) {
  m_pDocument = doc;
  return doc;
}

// ------------------------------------------------------------ the back buffer

BOOL CVOWindow::OnBackgroundChanged(CDIB* image) {
  if (!CreateBackBuffer(image)) return FALSE;
  Compose(nullptr);
  Present(nullptr, nullptr);
  return TRUE;
}

BOOL CVOWindow::CreateBackBuffer(CDIB* image) {
  if (!image || !image->GetInfo()) return FALSE;
  // A palette set through SetPalette survives a new background; otherwise the palette is rebuilt
  // from each image, and stays null if the image yields none.
  if (m_paletteSource != kPaletteFixed) {
    delete m_pPalette;
    m_pPalette = new CGamePalette;
    if (!m_pPalette->CreateFromDIB(image)) {
      delete m_pPalette;
      m_pPalette = nullptr;
    }
  }
  FreeBackBuffer();
  m_pBackBuffer = new CDIB;

  // The image's own header (and colour table) at most the screen's size.
  const BITMAPINFO* src = image->GetInfo();
  const int table = CDIB::GetTableSize(src);
  // Room for at least one colour entry, since BITMAPINFO contains one: 44 bytes without a colour
  // table, 1064 with 256 entries.
  std::vector<BYTE> block(sizeof(BITMAPINFOHEADER) + sizeof(RGBQUAD) * static_cast<std::size_t>(std::max(table, 1)));
  auto* info = reinterpret_cast<BITMAPINFO*>(block.data());
  info->bmiHeader = src->bmiHeader;
  for (int i = 0; i < table; ++i) info->bmiColors[i] = src->bmiColors[i];
  const CRect imageRect = image->GetRect();
  // An image of 2000×1500 on a 1024×768 screen gets a 1024×768 buffer, while one of 600×400 keeps
  // its size.
  info->bmiHeader.biWidth = std::min(imageRect.Width(), ::GetSystemMetrics(SM_CXSCREEN));
  info->bmiHeader.biHeight = std::min(imageRect.Height(), ::GetSystemMetrics(SM_CYSCREEN));
  // The copied value describes the whole image, not the reduced buffer; zero is allowed for
  // uncompressed bitmaps.
  info->bmiHeader.biSizeImage = 0;

  HDC windowDC = m_hWnd ? ::GetDC(m_hWnd) : nullptr;
  HDC reference = windowDC ? windowDC : ::GetDC(nullptr);
  const HPALETTE oldPalette = SelectOwnPalette(reference, TRUE);
  void* bits = nullptr;
  bool ok = info->bmiHeader.biWidth > 0 && info->bmiHeader.biHeight > 0;
  if (ok) m_hSection = ::CreateDIBSection(reference, info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (m_hSection) m_hMemDC = ::CreateCompatibleDC(reference);
  if (m_hMemDC) m_hOldBitmap = ::SelectObject(m_hMemDC, m_hSection);
  if (oldPalette) ::SelectPalette(reference, oldPalette, TRUE);
  if (reference) ::ReleaseDC(windowDC ? m_hWnd : nullptr, reference);
  ok = ok && m_hSection && m_hMemDC && bits && m_pBackBuffer->AttachBits(info, static_cast<BYTE*>(bits), false);
  // A failure at any step undoes them all, so the other methods find either a complete buffer or
  // none.
  if (!ok) {
    FreeBackBuffer();
    return FALSE;
  }
  CRect client(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&client);
  // This also puts the scroll position back to 0, 0. A caller that wants to keep it must save it
  // first, as OnDisplayChange does.
  m_viewRect = client;
  return TRUE;
}

CDIB* CVOWindow::GetBackground() {
  CGameDoc* doc = GetGameDocument();
  return doc ? doc->GetBackground(m_viewKey) : nullptr;
}

CVisualObjectList* CVOWindow::GetVOList() {
  CGameDoc* doc = GetGameDocument();
  return doc ? doc->GetVOList(m_viewKey) : nullptr;
}

// Takes a rectangle in client coordinates, or null for the whole view, and works in image
// coordinates. With the view at (100, 50), a request for (10, 10)-(60, 60) becomes (110, 60)-(160,
// 110) in the image and lands at (10, 10) in the buffer.
void CVOWindow::Compose(const RECT* rect) {
  const CRect v = m_viewRect;
  CDIB* bg = GetBackground();
  if (!bg) return;
  CRect r;
  if (!r.IntersectRect(v, bg->GetRect())) return;
  // Taken before the area is narrowed to the request, because buffer positions count from the
  // corner of the visible picture.
  const CPoint o = r.TopLeft();
  if (rect) {
    CRect asked(*rect);
    asked.OffsetRect(v.left, v.top);
    if (!r.IntersectRect(asked, r)) return;
  }
  if (m_deferred) {
    // Kept in image coordinates; FlushDirty converts it back to client coordinates.
    AddDirtyRect(r);
    return;
  }
  if (!m_pBackBuffer) return;
  bg->LockBits();
  bg->Blit(m_pBackBuffer, r.left - o.x, r.top - o.y, r.Width(), r.Height(), r.left, r.top, -1);
  bg->UnlockBits();
  // Objects are drawn from the head of the list to its tail, so a later one covers an earlier one.
  if (CVisualObjectList* list = GetVOList())
    for (POSITION pos = list->GetHeadPosition(); pos;) list->GetNext(pos)->Draw(m_pBackBuffer, &r, &v);
}

// Copies part of the finished buffer, given in client coordinates, to dc or to the window's own
// DC. The area is cut to the clip box and to the buffer. The result is 1 when something was left
// to copy, even if there was no DC to copy to.
int CVOWindow::Present(CDC* dc, const RECT* rect) {
  if (!m_pBackBuffer || m_deferred) return 0;
  HDC h = dc ? dc->m_hDC : (m_hWnd ? ::GetDC(m_hWnd) : nullptr);
  CRect r(0, 0, 0, 0);
  if (rect)
    r = *rect;
  else if (m_hWnd)
    GetClientRect(&r);
  CRect clip;
  if (h && ::GetClipBox(h, &clip) != ERROR) r.IntersectRect(r, clip);
  const CRect buffer(0, 0, m_pBackBuffer->GetWidth(), m_pBackBuffer->GetHeight());
  const bool any = r.IntersectRect(r, buffer);
  if (any) {
    if (m_recordCopies) m_copied.push_back(r);
    const HPALETTE oldPalette = SelectOwnPalette(h, TRUE);
    if (h) ::BitBlt(h, r.left, r.top, r.Width(), r.Height(), m_hMemDC, r.left, r.top, SRCCOPY);
    if (oldPalette) ::SelectPalette(h, oldPalette, TRUE);
  }
  // Only a DC fetched here is released; one passed in stays with the caller.
  if (h && !dc) ::ReleaseDC(m_hWnd, h);
  return any ? 1 : 0;
}

void CVOWindow::Redraw() {
  Compose(nullptr);
  Present(nullptr, nullptr);
}

// ------------------------------------------------------------------ updates

BOOL CVOWindow::BeginUpdate() {
  // TRUE tells the caller that it opened the outermost update. Calls may nest, and each needs its
  // own EndUpdate.
  const BOOL outermost = !m_deferred;
  m_deferred = 1;
  ++m_updateDepth;
  return outermost;
}

BOOL CVOWindow::EndUpdate() {
  // Inner levels only count down. A call without a matching BeginUpdate takes the depth to -1,
  // which is set back to 0, and it returns FALSE after the flush.
  if (--m_updateDepth > 0) return FALSE;
  const BOOL wasDeferred = m_deferred != 0;
  m_updateDepth = 0;
  Flush();
  return wasDeferred;
}

void CVOWindow::Flush() {
  // Ends every open level at once; the flag must be clear before FlushDirty, which does nothing
  // while it is set.
  m_deferred = 0;
  m_updateDepth = 0;
  FlushDirty();
}

void CVOWindow::ResetUpdate() {
  m_deferred = 0;
  m_updateDepth = 0;
  // Brings the buffer up to date but copies nothing to the screen.
  Compose(nullptr);
}

// Joins a new rectangle to the first one it meets: (0, 0)-(10, 10) and (5, 5)-(20, 20) become (0,
// 0)-(20, 20). The grown rectangle is not compared with the others again, so entries may overlap.
void CVOWindow::AddDirtyRect(const RECT& rect) {
  if (!Meets(rect, m_viewRect)) return;
  for (CRect& r : m_dirty) {
    if (Meets(r, rect)) {
      r.UnionRect(r, rect);
      return;
    }
  }
  // A full list is replaced by the whole view, which covers whatever it held.
  if (static_cast<int>(m_dirty.size()) >= kMaxDirty) {
    m_dirty.clear();
    m_dirty.push_front(m_viewRect);
    return;
  }
  m_dirty.push_front(rect);
}

void CVOWindow::FlushDirty() {
  // The list is kept in both cases, so a later flush still finds the rectangles.
  if (m_deferred || m_scrolling) return;
  const CPoint origin = m_viewRect.TopLeft();
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (parent && (GetStyle() & WS_CLIPSIBLINGS)) {
    // A view among siblings repaints through the window system, which knows
    // what covers it.
    for (const CRect& dirty : m_dirty) {
      CRect c = dirty;
      c.OffsetRect(-origin.x, -origin.y);
      Compose(&c);
      InvalidateRect(&c, FALSE);
      POINT corners[2] = {{c.left, c.top}, {c.right, c.bottom}};
      ::MapWindowPoints(m_hWnd, parent->m_hWnd, corners, 2);
      const CRect inParent(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
      // Siblings that overlap the area are children of the parent, so the same area is invalidated
      // there too.
      parent->InvalidateRect(&inParent, FALSE);
    }
    if (!m_dirty.empty()) parent->UpdateWindow();
    m_dirty.clear();
    return;
  }
  // Every rectangle is drawn before the first copy, since a palette change below copies the whole
  // buffer at once.
  for (const CRect& dirty : m_dirty) {
    CRect c = dirty;
    c.OffsetRect(-origin.x, -origin.y);
    Compose(&c);
  }
  HDC h = m_hWnd ? ::GetDC(m_hWnd) : nullptr;
  CDC* dc = h ? CDC::FromHandle(h) : nullptr;
  if (m_pPalette && DisplayHasPalette()) {
    // Realizing may change the screen's colours under the whole view: then
    // every pixel is copied again, not only the changed ones.
    UINT changed = 0;
    const HPALETTE oldPalette = SelectOwnPalette(h, TRUE, &changed);
    if (changed != 0 && changed != GDI_ERROR) {
      Present(dc, nullptr);
      // The whole view has just been copied, which leaves the loop below nothing to do.
      m_dirty.clear();
    }
    if (oldPalette) ::SelectPalette(h, oldPalette, TRUE);
  }
  while (!m_dirty.empty()) {
    CRect c = m_dirty.front();
    m_dirty.pop_front();
    c.OffsetRect(-origin.x, -origin.y);
    Present(dc, &c);
  }
  if (h) ::ReleaseDC(m_hWnd, h);
}

// ------------------------------------------------------------ visual objects

int CVOWindow::NotifyParentChanged() {
  CWnd* parent = m_hWnd ? GetParent() : nullptr;
  if (!parent) return 0;
  // Four zeros read as the command {0, 0, 0, 0}, the same one that CVOCtrl::ResetVOs sends.
  RECT empty{0, 0, 0, 0};
  return static_cast<int>(
      parent->SendMessage(WM_VOCTRL_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()), reinterpret_cast<LPARAM>(&empty)));
}

int CVOWindow::DispatchVOCommand(int type, int a, int b, int c) {
  switch (type) {
    case 0:
      return ResetVOs();
    case 1:
      return AddVOs(a, b, c);
    case 2:
      return RemoveVOs(a, b, c);
    case 3:
      return ReplaceVOs(a, b, c);
    default:
      return 0;
  }
}

int CVOWindow::FindVOs(CObList* result, int a, int b, int) {
  CVisualObjectList* list = GetVOList();
  return list && list->FindByKey(result, a, b) ? 1 : 0;
}

int CVOWindow::RemoveVOs(int a, int b, int c) {
  CObList found;
  CVisualObjectList* list = GetVOList();
  // Returns 0 when no object matches, and ReplaceVOs relies on this to add nothing where nothing
  // was removed.
  if (!FindVOs(&found, a, b, c) || found.IsEmpty() || !list) return 0;
  list->RemoveList(&found, true);
  return 1;
}

int CVOWindow::AddVOs(int a, int b, int c) {
  CObList made;
  CreateVOs(&made, a, b, c);
  if (made.IsEmpty()) return 0;
  CVisualObjectList* list = GetVOList();
  for (POSITION pos = made.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(made.GetNext(pos));
    // The new objects belong to this method until a list takes them; without a list they are
    // deleted here.
    if (list)
      list->Add(o);
    else
      delete o;
  }
  return list ? 1 : 0;
}

int CVOWindow::ReplaceVOs(int a, int b, int c) { return RemoveVOs(a, b, c) == 1 ? AddVOs(a, b, c) : 0; }

// ------------------------------------------------------------------ the view

BOOL CVOWindow::GetViewRect(RECT* rect) const {
  if (rect) *rect = m_viewRect;
  CRect client(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&client);
  client.OffsetRect(m_viewRect.left, m_viewRect.top);
  // TRUE when the kept view still has the size of the client area. The scroll position plays no
  // part, since the client rectangle is moved to it first.
  return SameRect(client, m_viewRect);
}

void CVOWindow::SetViewRect(const RECT& rect) {
  if (SameRect(rect, m_viewRect)) return;
  m_viewRect = rect;
  OnViewRectChanged();
}

void CVOWindow::SetViewOrigin(POINT point) {
  SIZE limits{0, 0};
  GetScrollLimits(&limits);
  // A point outside the limits is refused, not clamped: with a limit of 200, a request for 250
  // leaves the view where it is.
  if (point.x < 0 || point.x > limits.cx || point.y < 0 || point.y > limits.cy) return;
  if (point.x == m_viewRect.left && point.y == m_viewRect.top) return;
  m_viewRect.OffsetRect(point.x - m_viewRect.left, point.y - m_viewRect.top);
  OnViewRectChanged();
}

void CVOWindow::GetScrollLimits(SIZE* limits) {
  *limits = SIZE{0, 0};
  CRect client(0, 0, 0, 0);
  if (m_hWnd) GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // Our window system keeps no scroll-bar ranges: a window with scroll bars
  // may scroll as far as its background reaches.
  const DWORD style = GetStyle();
  limits->cx = (style & WS_HSCROLL) ? INT_MAX : 0;
  limits->cy = (style & WS_VSCROLL) ? INT_MAX : 0;
  if (CDIB* bg = GetBackground()) {
    // A background 1600 wide in a client area of 1024 allows positions up to 576. Without the
    // scroll-bar style the limit starts at 0, so that direction stays fixed.
    limits->cx = std::min<LONG>(limits->cx, bg->GetWidth() - client.Width());
    limits->cy = std::min<LONG>(limits->cy, bg->GetHeight() - client.Height());
  }
}

// Runs after m_viewRect has moved or changed size: the image is made to hold the new part, the
// document is told, the objects are reset and the buffer is redrawn. The copy to the screen is
// left to the caller.
void CVOWindow::OnViewRectChanged() {
  CDIB* bg = GetBackground();
  CGameDoc* doc = GetGameDocument();
  if (!bg || !doc) return;
  CRect v;
  v.IntersectRect(m_viewRect, CRect(0, 0, bg->GetWidth(), bg->GetHeight()));
  const CRect b = bg->GetRect();
  CRect i;
  const bool meets = i.IntersectRect(v, b) != FALSE;
  if (!SameRect(i, v)) {
    // Shift the part a buffered image holds so that it covers the view.
    auto shift = [meets](int vNear, int vFar, int bNear, int bFar, int iNear, int iFar, int extent) {
      // One candidate lines up the far edges and the other the near edges, each limited so that
      // the held part stays within 0 and extent. For a view of 500 to 1300, a held part of 0 to
      // 1024 and an extent of 3000, the near edges decide: min(500, 1976) moves it by 500.
      const int towardFar = std::max(vFar - bFar, -bNear);
      const int towardNear = std::min(vNear - bNear, extent - bFar);
      if (!meets) return bNear < vNear ? towardFar : towardNear;
      if (iNear != vNear) return towardFar;
      return iFar == vFar ? 0 : towardNear;
    };
    const int dx = shift(v.left, v.right, b.left, b.right, i.left, i.right, bg->GetWidth());
    const int dy = shift(v.top, v.bottom, b.top, b.bottom, i.top, i.bottom, bg->GetHeight());
    bg->Scroll(dx, dy);
  }
  doc->OnViewRectChanged(m_viewRect, m_viewKey);
  ResetVOs();
  Compose(nullptr);
  // In an update Compose has only just queued the view, and clearing the list would lose that
  // entry.
  if (!m_deferred) m_dirty.clear();
}

void CVOWindow::SetPalette(const CGamePalette* palette) {
  if (!palette) {
    // The present palette stays in use until the next back buffer is made from an image.
    m_paletteSource = kPaletteFromImage;
    return;
  }
  auto* copy = new CGamePalette;
  // Copied before the old palette is deleted, so the argument may even be the window's own
  // palette.
  copy->CopyFrom(palette);
  delete m_pPalette;
  m_pPalette = copy;
  m_paletteSource = kPaletteFixed;
}

void CVOWindow::FitWindowToImage(int flags) {
  CDIB* bg = GetBackground();
  if (!bg || !m_hWnd) return;
  const DWORD style = GetStyle();
  int extraW = 0, extraH = 0;
  if (style & WS_BORDER) {
    extraW += 2 * ::GetSystemMetrics(SM_CXBORDER);
    extraH += 2 * ::GetSystemMetrics(SM_CYBORDER);
  }
  if (style & (WS_BORDER | WS_DLGFRAME)) {
    extraW += ::GetSystemMetrics(SM_CXDLGFRAME);
    extraH += ::GetSystemMetrics(SM_CYCAPTION) + ::GetSystemMetrics(SM_CYDLGFRAME);
  }
  if (style & WS_HSCROLL) extraH += ::GetSystemMetrics(SM_CYHSCROLL);
  if (style & WS_VSCROLL) extraW += ::GetSystemMetrics(SM_CXVSCROLL);
  CRect r;
  GetWindowRect(&r);
  const int w = bg->GetWidth() + extraW, h = bg->GetHeight() + extraH;
  const int dw = w - r.Width(), dh = h - r.Height();
  // Flags 2 and 4 keep the window centred vertically and horizontally: growing by 60 in height
  // moves the top up by 30.
  if (flags & 2) r.top -= dh / 2;
  if (flags & 4) r.left -= dw / 2;
  r.right = r.left + w;
  r.bottom = r.top + h;
  // GetWindowRect gives screen coordinates, but a child window is moved in its parent's.
  if ((style & WS_CHILD) && GetParent()) GetParent()->ScreenToClient(&r);
  MoveWindow(&r, TRUE);
}

// ---------------------------------------------------------------- messages

BOOL CVOWindow::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CView::PreCreateWindow(cs)) return FALSE;
  // For a child window hMenu carries the control identifier, which becomes the key for the
  // document's background and object list.
  if (cs.style & WS_CHILD)
    m_viewKey = static_cast<int>(reinterpret_cast<std::uintptr_t>(cs.hMenu));
  else
    cs.hMenu = nullptr;
  return TRUE;
}

void CVOWindow::OnPaint() {
  PAINTSTRUCT ps;
  if (HDC h = ::BeginPaint(m_hWnd, &ps)) {
    // The paint DC is clipped to the invalid area, so asking for the whole client still copies
    // only what is needed.
    Present(CDC::FromHandle(h), nullptr);
    ::EndPaint(m_hWnd, &ps);
    return;
  }
  // Without a paint DC the copy still happens for what was invalid.
  tavo::win::PaintInfo info;
  if (tavo::win::TakeUpdateRegion(m_hWnd, info)) Present(nullptr, &info.rcPaint);
}

BOOL CVOWindow::OnEraseBkgnd(CDC* dc) {
  // Erasing first would only make the window flicker before the buffer is copied over it.
  if (GetBackground()) return TRUE;
  return CView::OnEraseBkgnd(dc);
}

// The size is kept even before a background exists (without the change's
// redraw), in a game view too: a menu or a tip opened over a view before its
// first picture is then placed and kept inside the view's real size, not an
// empty rectangle. The first background lays the view out again anyway.
void CVOWindow::OnSize(UINT type, int cx, int cy) {
  const CRect next(m_viewRect.left, m_viewRect.top, m_viewRect.left + cx, m_viewRect.top + cy);
  if (!SameRect(next, m_viewRect)) {
    if (m_hMemDC)
      SetViewRect(next);
    else
      m_viewRect = next;
  }
  CView::OnSize(type, cx, cy);
}

void CVOWindow::OnDestroy() {
  if (CGameDoc* doc = GetGameDocument()) doc->ReleaseViewStores(m_viewKey);
  CView::OnDestroy();
}

BOOL CVOWindow::RealizeAndRepaint(BOOL background) {
  HDC h = m_hWnd ? ::GetDC(m_hWnd) : nullptr;
  if (!h) return FALSE;
  // A direct-colour screen realizes no entry: nothing to repaint.
  UINT changed = 0;
  const HPALETTE oldPalette = SelectOwnPalette(h, background, &changed);
  // The palette is selected just long enough to count the changed entries; the repaint then
  // selects it again.
  if (oldPalette) ::SelectPalette(h, oldPalette, background);
  ::ReleaseDC(m_hWnd, h);
  if (changed == 0 || changed == GDI_ERROR) return FALSE;
  Invalidate(TRUE);
  return TRUE;
}

HPALETTE CVOWindow::SelectOwnPalette(HDC dc, BOOL background, UINT* realized) {
  // Null means that nothing was selected and nothing has to be restored. In that case realized is
  // left untouched, so callers set it to 0 beforehand.
  if (!dc || !m_pPalette || !m_pPalette->m_hObject) return nullptr;
  const HPALETTE old = ::SelectPalette(dc, static_cast<HPALETTE>(m_pPalette->m_hObject), background);
  const UINT changed = old ? ::RealizePalette(dc) : 0;
  if (realized) *realized = changed;
  return old;
}

void CVOWindow::OnPaletteChanged(CWnd* changer) {
  // Answering a change caused by this window itself would realize the palette again and again.
  if (changer != this && (!changer || changer->m_hWnd != m_hWnd)) RealizeAndRepaint(TRUE);
}

BOOL CVOWindow::OnQueryNewPalette() { return m_pPalette ? RealizeAndRepaint(FALSE) : FALSE; }

int CVOWindow::OnMouseActivate(CWnd* topParent, UINT hitTest, UINT message) {
  const int result = CWnd::OnMouseActivate(topParent, hitTest, message);
  if (result == MA_NOACTIVATE || result == MA_NOACTIVATEANDEAT) return result;
  CFrameWnd* frame = GetParentFrame();
  if (!frame || !IsActivatedByClick()) return result;
  HWND active = ::GetActiveWindow();
  // The view is activated only if the active window is its frame or lies inside it.
  if (active != frame->m_hWnd && !::IsChild(frame->m_hWnd, active)) return result;
  if (frame->GetActiveView() != this) {
    frame->SetActiveView(this);
  } else {
    HWND focus = ::GetFocus();
    // The view is already the active one but the focus is elsewhere, so SetActiveView is not used
    // and the activation handler is called directly.
    if (focus != m_hWnd && !::IsChild(m_hWnd, focus)) OnActivateView(TRUE, this, this);
  }
  return result;
}

LRESULT CVOWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_DISPLAYCHANGE) OnDisplayChange();
  return CView::WindowProc(msg, wParam, lParam);
}

void CVOWindow::OnDisplayChange() {
  CDIB* bg = GetBackground();
  if (!bg) return;
  if (dynamic_cast<CBufferedDIB*>(bg)) {
    const CRect held = bg->GetRect();
    // A buffered image must hold at least a screenful: a held part of 800×600 grows to 1024×768 on
    // a screen of that size.
    const SIZE size{std::max<LONG>(held.Width(), ::GetSystemMetrics(SM_CXSCREEN)),
                    std::max<LONG>(held.Height(), ::GetSystemMetrics(SM_CYSCREEN))};
    bg->SetViewSize(&size);
  }
  // Saved here because CreateBackBuffer moves the view back to 0, 0.
  const CPoint origin = m_viewRect.TopLeft();
  CreateBackBuffer(bg);
  SetViewOrigin(origin);
  // No scroll-bar position to set: no view has window scroll bars (our
  // window system keeps none, see GetScrollLimits), so the view origin just
  // restored is the whole of the scroll position.
  if (GetGameDocument()) ResetVOs();
  // SetViewOrigin returns early when the origin is already right, and the new buffer would then
  // still be empty.
  Compose(nullptr);
  Invalidate(TRUE);
}
