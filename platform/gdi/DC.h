/*
 * Puts a thin object layer over the handle-based drawing functions: a wrapper keeps one handle,
 * and its methods pass that handle to the global function of the same name. The usual path is to
 * create or attach a handle, select the object into a CDC, draw through the CDC and then select
 * the former object back. The leading :: on the calls matters, since without it a method would
 * find its own name first instead of the global function. The window DC classes at the end bind a
 * DC to their own lifetime, so the scope of such an object bounds the drawing done with it.
 */
#pragma once
// The MFC wrappers of the drawing objects: CDC and the CGdiObject family.
// Each wrapper owns the handle it created or attached and deletes it on
// destruction; FromHandle gives the wrapper of a handle (the attached one,
// or a lasting stand-in for a handle nobody wrapped).
#include "platform/gdi/Gdi.h"
#include "platform/mfc/Object.h"
#include "platform/mfc/String.h"

class CDC;
class CBitmap;
class CWnd;

// The derived classes add no data of their own, only creation calls and a conversion to their
// handle type. Whatever the kind of object, its state is the one untyped handle kept here.
class CGdiObject : public CObject {
  DECLARE_DYNAMIC(CGdiObject)
 public:
  CGdiObject() = default;
  ~CGdiObject() override;
  // Copying is barred because two wrappers of one handle would both try to delete it.
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ handle);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  // Returns the number of bytes written. With a null out it writes nothing and returns the size
  // needed for fonts, bitmaps, brushes and pens; a buffer smaller than that gives 0.
  int GetObject(int size, void* out) const { return ::GetObject(m_hObject, size, out); }
  static CGdiObject* FromHandle(HGDIOBJ handle);

  // Null while nothing is attached. The conversion operators of the derived classes cast this
  // value without looking at the kind of object, so the handle must match the class.
  HGDIOBJ m_hObject = nullptr;
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  // A constructor has no result to return, so a caller that must know whether the pen exists tests
  // GetSafeHandle afterwards.
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }
  static CPen* FromHandle(HPEN h) { return static_cast<CPen*>(CGdiObject::FromHandle(h)); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  BOOL CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }
  BOOL CreatePatternBrush(CBitmap* bitmap);
  // Stock brushes are shared by the whole program. Attaching one here is harmless on destruction,
  // because the global DeleteObject reports success for a stock object and leaves it alive.
  BOOL CreateStockObject(int index) { return Attach(::GetStockObject(index)); }
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
  static CBrush* FromHandle(HBRUSH h) { return static_cast<CBrush*>(CGdiObject::FromHandle(h)); }
};

class CFont : public CGdiObject {
 public:
  BOOL CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                  BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                  BYTE pitchAndFamily, LPCSTR face) {
    return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                               outPrecision, clipPrecision, quality, pitchAndFamily, face));
  }
  // Size in tenths of a point at 96 pixels per inch.
  BOOL CreatePointFont(int pointSize, LPCSTR face, CDC* dc = nullptr);
  // Returns sizeof(LOGFONT) when the description was copied and 0 when no live font is attached.
  int GetLogFont(LOGFONT* out) const { return GetObject(sizeof(LOGFONT), out); }
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }
  static CFont* FromHandle(HFONT h) { return static_cast<CFont*>(CGdiObject::FromHandle(h)); }
};

class CBitmap : public CGdiObject {
 public:
  BOOL CreateBitmap(int width, int height, UINT planes, UINT bitCount, const void* bits) {
    return Attach(::CreateBitmap(width, height, planes, bitCount, bits));
  }
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  int GetBitmap(BITMAP* out) const { return GetObject(sizeof(BITMAP), out); }
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
  static CBitmap* FromHandle(HBITMAP h) { return static_cast<CBitmap*>(CGdiObject::FromHandle(h)); }
};

class CPalette : public CGdiObject {
 public:
  BOOL CreatePalette(const LOGPALETTE* palette) { return Attach(::CreatePalette(palette)); }
  // A null output pointer makes the global function return the number of entries instead of
  // copying, so no buffer is needed to ask for the size.
  int GetEntryCount() const { return m_hObject ? static_cast<int>(::GetPaletteEntries(*this, 0, 0, nullptr)) : 0; }
  // The range is cut at the end of the palette and the number really copied is returned. Out must
  // have room for that many entries; a null out returns the palette's size instead.
  UINT GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* out) const {
    return ::GetPaletteEntries(*this, start, count, out);
  }
  // Changes the palette object in place, so a DC that has it selected resolves palette colours
  // with the new entries from then on. Stock palettes are refused with 0.
  UINT SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* in) {
    return ::SetPaletteEntries(*this, start, count, in);
  }
  // Touches only entries whose flags carry PC_RESERVED, and drops the result, so a refused call
  // goes unnoticed here.
  void AnimatePalette(UINT start, UINT count, const PALETTEENTRY* in) { ::AnimatePalette(*this, start, count, in); }
  UINT GetNearestPaletteIndex(COLORREF color) const { return ::GetNearestPaletteIndex(*this, color); }
  BOOL ResizePalette(UINT count) { return ::ResizePalette(*this, count); }
  operator HPALETTE() const { return static_cast<HPALETTE>(m_hObject); }
  static CPalette* FromHandle(HPALETTE h) { return static_cast<CPalette*>(CGdiObject::FromHandle(h)); }
};

class CRgn : public CGdiObject {
 public:
  // Corners may come in either order; the global function swaps them so that left <= right and top
  // <= bottom.
  BOOL CreateRectRgn(int l, int t, int r, int b) { return Attach(::CreateRectRgn(l, t, r, b)); }
  BOOL CreateRectRgnIndirect(const RECT* r) { return Attach(::CreateRectRgnIndirect(r)); }
  BOOL CreateRoundRectRgn(int l, int t, int r, int b, int w, int h) {
    return Attach(::CreateRoundRectRgn(l, t, r, b, w, h));
  }
  BOOL CreateEllipticRgn(int l, int t, int r, int b) { return Attach(::CreateEllipticRgn(l, t, r, b)); }
  BOOL CreateEllipticRgnIndirect(const RECT* r) { return Attach(::CreateEllipticRgnIndirect(r)); }
  BOOL CreatePolygonRgn(const POINT* pts, int count, int mode) { return Attach(::CreatePolygonRgn(pts, count, mode)); }
  // Stores the result in the region this object already holds, so one of the Create calls must
  // have succeeded before; without a live region the result is ERROR. The object may also be one
  // of its own operands, since the result is built before it replaces the old region.
  int CombineRgn(const CRgn* a, const CRgn* b, int mode) {
    return ::CombineRgn(*this, a ? static_cast<HRGN>(a->m_hObject) : nullptr,
                        b ? static_cast<HRGN>(b->m_hObject) : nullptr, mode);
  }
  // RGN_COPY needs no second operand, which is why null is passed for it. Like CombineRgn, this
  // overwrites an existing region and does not create one.
  int CopyRgn(const CRgn* src) { return CombineRgn(src, nullptr, RGN_COPY); }
  void SetRectRgn(int l, int t, int r, int b) { ::SetRectRgn(*this, l, t, r, b); }
  void SetRectRgn(const RECT* r) { ::SetRectRgn(*this, r->left, r->top, r->right, r->bottom); }
  int OffsetRgn(int dx, int dy) { return ::OffsetRgn(*this, dx, dy); }
  int GetRgnBox(RECT* out) const { return ::GetRgnBox(*this, out); }
  BOOL PtInRegion(int x, int y) const { return ::PtInRegion(*this, x, y); }
  BOOL PtInRegion(POINT p) const { return ::PtInRegion(*this, p.x, p.y); }
  BOOL RectInRegion(const RECT* r) const { return ::RectInRegion(*this, r); }
  // The null test comes first because the conversion to a handle dereferences other.
  BOOL EqualRgn(const CRgn* other) const { return other && ::EqualRgn(*this, *other); }
  operator HRGN() const { return static_cast<HRGN>(m_hObject); }
  static CRgn* FromHandle(HRGN h) { return static_cast<CRgn*>(CGdiObject::FromHandle(h)); }
};

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)
 public:
  CDC() = default;
  ~CDC() override;
  // As with the drawing objects, a copied wrapper would leave two owners for one DC.
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC GetSafeHdc() const { return m_hDC; }
  operator HDC() const { return m_hDC; }
  BOOL Attach(HDC dc);
  HDC Detach();
  static CDC* FromHandle(HDC dc);

  BOOL CreateCompatibleDC(CDC* reference);
  BOOL DeleteDC();
  // Returns the number of the saved state, counted from 1, or 0 for a bad DC. Saves nest, and the
  // number is what RestoreDC takes.
  int SaveDC() { return ::SaveDC(m_hDC); }
  // Takes a number from SaveDC or a negative count back from the newest save. After two saves, -1
  // goes back to the second state and keeps the first, while 1 goes back to the first and drops
  // both.
  BOOL RestoreDC(int saved) { return ::RestoreDC(m_hDC, saved); }
  int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hDC, index); }

  // Selecting returns the object that was selected before. Keep it and select it back when done,
  // since a deleted object stays in memory for as long as a DC still has it selected.
  CPen* SelectObject(CPen* pen) { return static_cast<CPen*>(SelectGdiObject(pen)); }
  CBrush* SelectObject(CBrush* brush) { return static_cast<CBrush*>(SelectGdiObject(brush)); }
  CFont* SelectObject(CFont* font) { return static_cast<CFont*>(SelectGdiObject(font)); }
  CBitmap* SelectObject(CBitmap* bitmap) { return static_cast<CBitmap*>(SelectGdiObject(bitmap)); }
  CGdiObject* SelectObject(CGdiObject* object) { return SelectGdiObject(object); }
  // A region is not held like the other objects: its shape is copied into the clip. The result is
  // therefore a region complexity code and not a former object, and the CRgn may be changed or
  // destroyed afterwards.
  int SelectObject(CRgn* rgn) { return SelectClipRgn(rgn); }
  CGdiObject* SelectStockObject(int index);
  CPalette* SelectPalette(CPalette* palette, BOOL background);
  UINT RealizePalette() { return ::RealizePalette(m_hDC); }
  // The font still belongs to whoever created it, so the pointer is for looking and for selecting
  // back, not for deleting.
  CFont* GetCurrentFont() const { return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT))); }
  CBitmap* GetCurrentBitmap() const {
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
  }

  COLORREF SetTextColor(COLORREF c) { return ::SetTextColor(m_hDC, c); }
  COLORREF GetTextColor() const { return ::GetTextColor(m_hDC); }
  COLORREF SetBkColor(COLORREF c) { return ::SetBkColor(m_hDC, c); }
  COLORREF GetBkColor() const { return ::GetBkColor(m_hDC); }
  int SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
  int GetBkMode() const { return ::GetBkMode(m_hDC); }
  int SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
  int SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
  int GetStretchBltMode() const { return ::GetStretchBltMode(m_hDC); }
  int SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }
  UINT SetTextAlign(UINT align) { return ::SetTextAlign(m_hDC, align); }
  // Moves where logical (0, 0) falls and returns the former origin, so that the caller can put it
  // back. It needs an attached, live DC, as the old value is read from there.
  POINT SetViewportOrg(int x, int y) {
    POINT old;
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return old;
  }
  // Adds to the present origin instead of replacing it: with an origin of (10, 5), an offset of
  // (3, -5) leads to (13, 0) and returns (10, 5).
  POINT OffsetViewportOrg(int dx, int dy) {
    POINT old;
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
    return old;
  }
  POINT GetViewportOrg() const {
    POINT p;
    ::GetViewportOrgEx(m_hDC, &p);
    return p;
  }

  // Null removes the clip region, so drawing reaches everything the DC can show again. The region
  // is in device units and does not follow the viewport origin, unlike the rectangles of the two
  // clip rectangle methods.
  int SelectClipRgn(CRgn* rgn) { return ::SelectClipRgn(m_hDC, rgn ? static_cast<HRGN>(*rgn) : nullptr); }
  // Only ever narrows the clip. To widen it again, restore a saved state or select a new clip
  // region.
  int IntersectClipRect(int l, int t, int r, int b) { return ::IntersectClipRect(m_hDC, l, t, r, b); }
  int IntersectClipRect(const RECT* r) { return ::IntersectClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
  int ExcludeClipRect(int l, int t, int r, int b) { return ::ExcludeClipRect(m_hDC, l, t, r, b); }
  int ExcludeClipRect(const RECT* r) { return ::ExcludeClipRect(m_hDC, r->left, r->top, r->right, r->bottom); }
  // Gives the bounds of the clip in logical coordinates, or an empty rectangle when nothing can be
  // drawn.
  int GetClipBox(RECT* out) const { return ::GetClipBox(m_hDC, out); }
  BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
  BOOL RectVisible(const RECT* r) const { return ::RectVisible(m_hDC, r); }

  // Src may be null for raster operations that use no source, such as a plain fill; the null is
  // passed on as a null handle.
  BOOL BitBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, DWORD rop) {
    return ::BitBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, sx, sy, rop);
  }
  BOOL StretchBlt(int x, int y, int w, int h, CDC* src, int sx, int sy, int sw, int sh, DWORD rop) {
    return ::StretchBlt(m_hDC, x, y, w, h, src ? src->m_hDC : nullptr, sx, sy, sw, sh, rop);
  }
  BOOL PatBlt(int x, int y, int w, int h, DWORD rop) { return ::PatBlt(m_hDC, x, y, w, h, rop); }
  COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
  COLORREF SetPixel(int x, int y, COLORREF c) { return ::SetPixel(m_hDC, x, y, c); }

  // Sets the start for the next LineTo and returns the former position, which needs a live DC.
  // Polyline and Polygon neither use nor move this position.
  POINT MoveTo(int x, int y) {
    POINT old;
    ::MoveToEx(m_hDC, x, y, &old);
    return old;
  }
  // Draws up to but not including (x, y) and makes that point the new position, so a chain of
  // calls paints each joint once.
  BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
  BOOL Rectangle(int l, int t, int r, int b) { return ::Rectangle(m_hDC, l, t, r, b); }
  BOOL Rectangle(const RECT* r) { return ::Rectangle(m_hDC, r->left, r->top, r->right, r->bottom); }
  BOOL Ellipse(int l, int t, int r, int b) { return ::Ellipse(m_hDC, l, t, r, b); }
  BOOL Ellipse(const RECT* r) { return ::Ellipse(m_hDC, r->left, r->top, r->right, r->bottom); }
  BOOL RoundRect(int l, int t, int r, int b, int w, int h) { return ::RoundRect(m_hDC, l, t, r, b, w, h); }
  BOOL Polygon(const POINT* pts, int count) { return ::Polygon(m_hDC, pts, count); }
  BOOL Polyline(const POINT* pts, int count) { return ::Polyline(m_hDC, pts, count); }
  // A null brush becomes a null handle instead of being dereferenced by the conversion.
  void FillRect(const RECT* r, CBrush* brush) { ::FillRect(m_hDC, r, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
  void FrameRect(const RECT* r, CBrush* brush) { ::FrameRect(m_hDC, r, brush ? static_cast<HBRUSH>(*brush) : nullptr); }
  void InvertRect(const RECT* r) { ::InvertRect(m_hDC, r); }
  void DrawFocusRect(const RECT* r) { ::DrawFocusRect(m_hDC, r); }
  void FillSolidRect(const RECT* r, COLORREF c) { ::FillSolidRect(m_hDC, r, c); }
  // Takes a size where the other overload takes edges: x 10, y 20, cx 30, cy 5 becomes the
  // rectangle 10, 20, 40, 25, whose right and bottom edges are not painted.
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF c) {
    RECT r{x, y, x + cx, y + cy};
    ::FillSolidRect(m_hDC, &r, c);
  }
  void Draw3dRect(const RECT* r, COLORREF topLeft, COLORREF bottomRight) {
    ::Draw3dRect(m_hDC, r, topLeft, bottomRight);
  }
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
    RECT r{x, y, x + cx, y + cy};
    ::Draw3dRect(m_hDC, &r, topLeft, bottomRight);
  }
  // Both pointers are tested before they are dereferenced for their handles, so a missing region
  // or brush gives FALSE and draws nothing.
  BOOL FillRgn(CRgn* rgn, CBrush* brush) { return rgn && brush && ::FillRgn(m_hDC, *rgn, *brush); }
  BOOL FrameRgn(CRgn* rgn, CBrush* brush, int w, int h) {
    return rgn && brush && ::FrameRgn(m_hDC, *rgn, *brush, w, h);
  }
  BOOL PaintRgn(CRgn* rgn) { return rgn && ::PaintRgn(m_hDC, *rgn); }
  BOOL InvertRgn(CRgn* rgn) { return rgn && ::InvertRgn(m_hDC, *rgn); }

  BOOL TextOut(int x, int y, LPCSTR s, int n) { return ::TextOut(m_hDC, x, y, s, n); }
  // Passes the string's own length, so the text is not cut at a zero inside it as a length scan
  // would do.
  BOOL TextOut(int x, int y, const CString& s) { return ::TextOut(m_hDC, x, y, s, s.GetLength()); }
  BOOL ExtTextOut(int x, int y, UINT options, const RECT* r, LPCSTR s, UINT n, const int* dx) {
    return ::ExtTextOut(m_hDC, x, y, options, r, s, n, dx);
  }
  int DrawText(LPCSTR s, int n, RECT* r, UINT format) { return ::DrawText(m_hDC, s, n, r, format); }
  int DrawText(const CString& s, RECT* r, UINT format) { return ::DrawText(m_hDC, s, s.GetLength(), r, format); }
  // Measures with the font now selected, so select the font that will draw the text before asking.
  SIZE GetTextExtent(LPCSTR s, int n) const {
    SIZE sz;
    ::GetTextExtentPoint32(m_hDC, s, n, &sz);
    return sz;
  }
  SIZE GetTextExtent(const CString& s) const { return GetTextExtent(s, s.GetLength()); }
  BOOL GetTextMetrics(TEXTMETRIC* tm) const { return ::GetTextMetrics(m_hDC, tm); }

  // Null while no DC is attached. The global functions refuse a null DC with their failure value,
  // so calls on an empty wrapper draw nothing.
  HDC m_hDC = nullptr;

 private:
  // Common path of the typed SelectObject overloads, which cast its result back to the type they
  // were given.
  CGdiObject* SelectGdiObject(CGdiObject* object);
};

// The DC of a window's paint: BeginPaint on construction, EndPaint on
// destruction. m_ps holds the paint record (update rectangle, erase flag).
class CPaintDC : public CDC {
  DECLARE_DYNAMIC(CPaintDC)
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;
  HWND m_hWnd = nullptr;
  // The update rectangle in it is in client coordinates, and painting is already clipped to it.
  PAINTSTRUCT m_ps;
};

// A DC on a window's client area (GetDC / ReleaseDC).
class CClientDC : public CDC {
  DECLARE_DYNAMIC(CClientDC)
 public:
  explicit CClientDC(CWnd* wnd) : CClientDC(wnd, false) {}
  ~CClientDC() override;
  HWND m_hWnd = nullptr;

 protected:
  // Shared by both window DC classes: wholeWindow chooses between the client area and the full
  // window with its frame. It is protected so that callers make that choice by class and not by a
  // flag.
  CClientDC(CWnd* wnd, bool wholeWindow);
};

// A DC on a whole window, frame included (GetWindowDC / ReleaseDC).
class CWindowDC : public CClientDC {
  DECLARE_DYNAMIC(CWindowDC)
 public:
  // Needs no destructor of its own, because ReleaseDC gives back client and window DCs alike.
  explicit CWindowDC(CWnd* wnd) : CClientDC(wnd, true) {}
};
