// Lines, shapes, rectangle fills and regions.
#include <cstdlib>

#include "platform/gdi/Objects.h"

using gdi::IsDC;

namespace {

// Plots one pen pixel at a surface point through the clip and ROP2.
void Plot(HDC dc, LONG X, LONG Y, DWORD v) {
  // The clip is kept inside the surface by HDC__::Refresh and SetTarget, so the test below is also
  // the bounds check for the pixel access. Writing before it could land outside the pixel memory.
  const gdi::Surface& s = dc->surface;
  if (!dc->clip.Contains(X, Y)) return;
  // Inverting sets bits above the pixel's depth as well, so the results of XOR and NOT are cut
  // down to the bits a pixel has.
  DWORD mask = gdi::PixelMask(s.bpp);
  switch (dc->st.rop2) {
    case R2_COPYPEN:
      gdi::WritePixel(s, X, Y, v);
      break;
    case R2_XORPEN:
      // Drawing the same pixel twice with the same value restores it, which is what rubber-band
      // lines rely on.
      gdi::WritePixel(s, X, Y, (gdi::ReadPixel(s, X, Y) ^ v) & mask);
      break;
    case R2_NOT:
      gdi::WritePixel(s, X, Y, ~gdi::ReadPixel(s, X, Y) & mask);
      break;
    case R2_BLACK:
      gdi::WritePixel(s, X, Y, gdi::PixelValue(s, 0));
      break;
    case R2_WHITE:
      gdi::WritePixel(s, X, Y, gdi::PixelValue(s, 0xFFFFFF));
      break;
    // The remaining raster modes leave the pixel as it is.
    default:
      break;
  }
}

// Tests for a pen that can leave marks and a surface to take them. Callers ask it before they read
// the pen, which may be null.
bool PenVisible(HDC dc) { return dc->st.pen && dc->st.pen->style != PS_NULL && dc->surface.Valid(); }

// A line in surface coordinates, without its last point.
void SurfaceLine(HDC dc, LONG x0, LONG y0, LONG x1, LONG y1) {
  if (!PenVisible(dc)) return;
  HPEN pen = dc->st.pen;
  // The colour is turned into a pixel value once, ahead of the loop, since it is the same for the
  // whole line.
  DWORD v = gdi::DCPixel(dc, pen->color);
  // Integer line stepping: dy is kept negative and err balances the two directions, so one step
  // may move x, y or both. From (0, 0) to (3, 1), err starts at 2 and the points are (0, 0), (1,
  // 0) and (2, 1); the loop ends on reaching (3, 1) without drawing it.
  LONG dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  LONG sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  LONG err = dx + dy;
  // Widths of 0 and below draw one pixel wide.
  int w = pen->width > 1 ? pen->width : 1;
  int n = 0;
  // Equal end points draw nothing at all, because the end is tested before the first pixel.
  while (x0 != x1 || y0 != y1) {
    // The pattern counts steps from the start of this segment, so it begins anew at each corner of
    // a polyline. Dots alternate one step on and one off; dashes run 18 steps on and 6 off. Gaps
    // are left untouched.
    bool on = pen->style == PS_SOLID || pen->style == PS_INSIDEFRAME || (pen->style == PS_DOT && (n & 1) == 0) ||
              (pen->style == PS_DASH && (n % 24) < 18);
    if (on) {
      // A wide pen stamps a w by w square around the point: width 3 covers offsets -1 to 1, width
      // 2 covers -1 and 0.
      for (int i = 0; i < w; ++i)
        for (int j = 0; j < w; ++j) Plot(dc, x0 - w / 2 + i, y0 - w / 2 + j, v);
    }
    ++n;
    LONG e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

RECT SurfaceRect(HDC dc, const RECT& r) {
  return RECT{dc->SX(r.left), dc->SY(r.top), dc->SX(r.right), dc->SY(r.bottom)};
}

// Puts the corners in order so that left <= right and top <= bottom. The fills and regions take a
// reversed rectangle as empty otherwise.
RECT Normal(RECT r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

// Fills a region with the brush and outlines it with the pen: the outline is
// the region less its one-pixel erosion.
void ShapeDraw(HDC dc, gdi::Region shape) {
  // The shape came in by value, so moving it leaves the caller's region alone.
  shape.Offset(dc->SX(0), dc->SY(0));
  // The fill goes first, so that the outline lands on top of it.
  if (dc->st.brush) gdi::FillSurfaceRegion(dc, shape, dc->st.brush);
  if (!PenVisible(dc)) return;
  gdi::Region in = shape;
  // A pixel stays in the inner region only if its four direct neighbours belong to the shape too.
  // A 10 by 10 square erodes to 8 by 8, which leaves 100 - 64 = 36 edge pixels.
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
    gdi::Region o = shape;
    o.Offset(dx, dy);
    in = gdi::Region::Combine(in, o, RGN_AND);
  }
  gdi::Region edge = gdi::Region::Combine(shape, in, RGN_DIFF);
  DWORD v = gdi::DCPixel(dc, dc->st.pen->color);
  // The numbers in xs come in pairs of start and end, the end not included, hence the step of two.
  // The edge goes through Plot and not through a fill so that the pen's raster mode applies.
  for (const gdi::Band& b : edge.Bands())
    for (LONG y = b.top; y < b.bottom; ++y)
      for (std::size_t i = 0; i < b.xs.size(); i += 2)
        for (LONG x = b.xs[i]; x < b.xs[i + 1]; ++x) Plot(dc, x, y, v);
}

// The new region belongs to the caller, who frees it with DeleteObject.
HRGN NewRgn(gdi::Region r) {
  auto* h = gdi::NewObject<HRGN__>();
  h->region = std::move(r);
  return h;
}

}  // namespace

BOOL MoveToEx(HDC dc, int x, int y, POINT* old) {
  if (!IsDC(dc)) return FALSE;
  // The old position is written before the new one is stored, otherwise the caller would get the
  // new point back.
  if (old) *old = dc->st.current;
  dc->st.current = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
  if (!IsDC(dc)) return FALSE;
  // The current position is kept in logical units and converted for each line, so a change of the
  // viewport origin between MoveToEx and LineTo moves the start as well.
  SurfaceLine(dc, dc->SX(dc->st.current.x), dc->SY(dc->st.current.y), dc->SX(x), dc->SY(y));
  dc->st.current = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC dc, const POINT* pts, int count) {
  // Fewer than two points make no segment and count as a failure.
  if (!IsDC(dc) || !pts || count < 2) return FALSE;
  // Each segment leaves out its last pixel and the next one starts on it, so inner joints are
  // painted once. The very last point of the chain stays unpainted.
  for (int i = 0; i + 1 < count; ++i)
    SurfaceLine(dc, dc->SX(pts[i].x), dc->SY(pts[i].y), dc->SX(pts[i + 1].x), dc->SY(pts[i + 1].y));
  return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  if (!IsDC(dc)) return FALSE;
  RECT r = SurfaceRect(dc, Normal(RECT{left, top, right, bottom}));
  if (PenVisible(dc)) {
    // The fill keeps clear of the one-pixel border, so the brush does not show through where the
    // pen inverts or XORs.
    gdi::FillSurfaceRect(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, dc->st.brush);
    // Four lines run round in a loop, each starting on the pixel the one before left out, so every
    // corner is painted once. For 0, 0, 10, 10 each side draws 9 pixels, 36 in all, and the
    // outline lies on columns and rows 0 and 9.
    SurfaceLine(dc, r.left, r.top, r.right - 1, r.top);
    SurfaceLine(dc, r.right - 1, r.top, r.right - 1, r.bottom - 1);
    SurfaceLine(dc, r.right - 1, r.bottom - 1, r.left, r.bottom - 1);
    SurfaceLine(dc, r.left, r.bottom - 1, r.left, r.top);
  } else {
    // Without a pen the fill stops one pixel short, as the outline would.
    gdi::FillSurfaceRect(dc, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, dc->st.brush);
  }
  return TRUE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  if (!IsDC(dc)) return FALSE;
  ShapeDraw(dc, gdi::Region::Ellipse(left, top, right, bottom));
  return TRUE;
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height) {
  if (!IsDC(dc)) return FALSE;
  ShapeDraw(dc, gdi::Region::RoundRect(left, top, right, bottom, width, height));
  return TRUE;
}

BOOL Polygon(HDC dc, const POINT* pts, int count) {
  // Two points are accepted here, unlike in CreatePolygonRgn: they enclose no area but still draw
  // a line there and back.
  if (!IsDC(dc) || !pts || count < 2) return FALSE;
  gdi::Region fill = gdi::Region::Polygon(pts, count, dc->st.polyFillMode);
  fill.Offset(dc->SX(0), dc->SY(0));
  if (dc->st.brush) gdi::FillSurfaceRegion(dc, fill, dc->st.brush);
  for (int i = 0; i < count; ++i) {
    const POINT& a = pts[i];
    // The remainder closes the figure: with 3 points the edges are 0-1, 1-2 and 2-0.
    const POINT& b = pts[(i + 1) % count];
    SurfaceLine(dc, dc->SX(a.x), dc->SY(a.y), dc->SX(b.x), dc->SY(b.y));
  }
  return TRUE;
}

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!IsDC(dc) || !rect || !gdi::Alive(brush)) return 0;
  gdi::FillSurfaceRect(dc, SurfaceRect(dc, *rect), brush);
  return 1;
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  if (!IsDC(dc) || !rect || !gdi::Alive(brush)) return 0;
  RECT r = SurfaceRect(dc, *rect);
  // An empty or reversed rectangle counts as done and draws nothing, since only bad arguments
  // return 0.
  if (r.right <= r.left || r.bottom <= r.top) return 1;
  gdi::FillSurfaceRect(dc, RECT{r.left, r.top, r.right, r.top + 1}, brush);
  gdi::FillSurfaceRect(dc, RECT{r.left, r.bottom - 1, r.right, r.bottom}, brush);
  // The side strips start below the top row and end above the bottom row, which the first two
  // fills have already covered with the corners.
  gdi::FillSurfaceRect(dc, RECT{r.left, r.top + 1, r.left + 1, r.bottom - 1}, brush);
  gdi::FillSurfaceRect(dc, RECT{r.right - 1, r.top + 1, r.right, r.bottom - 1}, brush);
  return 1;
}

BOOL InvertRect(HDC dc, const RECT* rect) {
  if (!IsDC(dc) || !rect) return FALSE;
  RECT r = *rect;
  // The rectangle is handed over in the caller's coordinates, as PatBlt takes logical ones itself,
  // and width and height replace the right and bottom edges.
  return PatBlt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, DSTINVERT);
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
  if (!IsDC(dc) || !rect || !dc->surface.Valid()) return FALSE;
  RECT r = SurfaceRect(dc, *rect);
  if (r.right <= r.left || r.bottom <= r.top) return TRUE;
  const gdi::Surface& s = dc->surface;
  DWORD mask = gdi::PixelMask(s.bpp);
  // Every other pixel of the outline is inverted, so drawing it twice
  // removes it.
  auto inv = [&](LONG x, LONG y) {
    // The parity is taken from surface coordinates, so the same rectangle always hits the same
    // pixels and the second drawing undoes the first.
    if (((x + y) & 1) == 0 && dc->clip.Contains(x, y)) gdi::WritePixel(s, x, y, ~gdi::ReadPixel(s, x, y) & mask);
  };
  for (LONG x = r.left; x < r.right; ++x) {
    inv(x, r.top);
    // In a rectangle one pixel high the top and bottom rows are the same; inverting both would
    // cancel out and leave nothing visible. The test on the right column does the same for a width
    // of one.
    if (r.bottom - 1 > r.top) inv(x, r.bottom - 1);
  }
  // Starts one row down and stops one row early because the corners belong to the rows above.
  for (LONG y = r.top + 1; y < r.bottom - 1; ++y) {
    inv(r.left, y);
    if (r.right - 1 > r.left) inv(r.right - 1, y);
  }
  return TRUE;
}

void FillSolidRect(HDC dc, const RECT* rect, COLORREF color) {
  if (!IsDC(dc) || !rect) return;
  // A temporary brush on the stack, never registered as a handle, so there is nothing to look up
  // or delete. It must not be selected into a DC, as it ends with this call.
  HBRUSH__ b;
  b.color = color;
  gdi::FillSurfaceRect(dc, SurfaceRect(dc, Normal(*rect)), &b);
}

void Draw3dRect(HDC dc, const RECT* rect, COLORREF topLeft, COLORREF bottomRight) {
  if (!IsDC(dc) || !rect) return;
  LONG x = rect->left, y = rect->top, cx = rect->right - rect->left, cy = rect->bottom - rect->top;
  // The top and left strips stop one pixel short, and the right and bottom ones run the full
  // length. So for a 10 by 10 rectangle the top strip covers x 0 to 8, and the top right and
  // bottom left corners take the bottomRight colour.
  RECT top{x, y, x + cx - 1, y + 1}, left{x, y, x + 1, y + cy - 1};
  RECT right{x + cx - 1, y, x + cx, y + cy}, bottom{x, y + cy - 1, x + cx, y + cy};
  FillSolidRect(dc, &top, topLeft);
  FillSolidRect(dc, &left, topLeft);
  FillSolidRect(dc, &right, bottomRight);
  FillSolidRect(dc, &bottom, bottomRight);
}

// -------------------------------------------------------------------- regions
HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  return NewRgn(gdi::Region(Normal(RECT{left, top, right, bottom})));
}
HRGN CreateRectRgnIndirect(const RECT* r) { return r ? CreateRectRgn(r->left, r->top, r->right, r->bottom) : nullptr; }
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int width, int height) {
  return NewRgn(gdi::Region::RoundRect(left, top, right, bottom, width, height));
}
HRGN CreateEllipticRgn(int left, int top, int right, int bottom) {
  return NewRgn(gdi::Region::Ellipse(left, top, right, bottom));
}
HRGN CreateEllipticRgnIndirect(const RECT* r) {
  return r ? CreateEllipticRgn(r->left, r->top, r->right, r->bottom) : nullptr;
}
HRGN CreatePolygonRgn(const POINT* pts, int count, int mode) {
  // Two points enclose no area, so a polygon region needs at least three, along with one of the
  // two known fill modes.
  if (!pts || count < 3 || (mode != ALTERNATE && mode != WINDING)) return nullptr;
  return NewRgn(gdi::Region::Polygon(pts, count, mode));
}
HRGN CreateRgnFromMask(const BYTE* mask, int width, int height, int pitch, int left, int top) {
  // A row must hold at least width bytes. A width or height of zero is allowed.
  if (!mask || width < 0 || height < 0 || pitch < width) return nullptr;
  return NewRgn(gdi::Region::FromMask(mask, width, height, pitch, left, top));
}

int CombineRgn(HRGN dest, HRGN a, HRGN b, int mode) {
  if (!gdi::Alive(dest) || !gdi::Alive(a) || mode < RGN_AND || mode > RGN_COPY) return ERROR;
  // A copy ignores b, so only the combining modes require it to be a live region.
  if (mode != RGN_COPY && !gdi::Alive(b)) return ERROR;
  // Combine builds a new region that is then assigned, so dest may be the same handle as a or b.
  dest->region = mode == RGN_COPY ? a->region : gdi::Region::Combine(a->region, b->region, mode);
  return dest->region.Complexity();
}

BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom) {
  if (!gdi::Alive(rgn)) return FALSE;
  rgn->region.SetRect(Normal(RECT{left, top, right, bottom}));
  return TRUE;
}

int OffsetRgn(HRGN rgn, int dx, int dy) {
  if (!gdi::Alive(rgn)) return ERROR;
  rgn->region.Offset(dx, dy);
  return rgn->region.Complexity();
}

int GetRgnBox(HRGN rgn, RECT* out) {
  if (!gdi::Alive(rgn) || !out) return ERROR;
  *out = rgn->region.Box();
  return rgn->region.Complexity();
}

BOOL PtInRegion(HRGN rgn, int x, int y) { return gdi::Alive(rgn) && rgn->region.Contains(x, y); }
// The rectangle is put in order first, so reversed corners are tested like any others.
BOOL RectInRegion(HRGN rgn, const RECT* r) { return gdi::Alive(rgn) && r && rgn->region.Intersects(Normal(*r)); }
BOOL EqualRgn(HRGN a, HRGN b) { return gdi::Alive(a) && gdi::Alive(b) && a->region == b->region; }

std::vector<RECT> GetRegionRects(HRGN rgn) { return gdi::Alive(rgn) ? rgn->region.Rects() : std::vector<RECT>{}; }

BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush) {
  if (!IsDC(dc) || !gdi::Alive(rgn) || !gdi::Alive(brush)) return FALSE;
  // Works on a copy, because the move to surface coordinates must not shift the caller's region.
  gdi::Region r = rgn->region;
  r.Offset(dc->SX(0), dc->SY(0));
  gdi::FillSurfaceRegion(dc, r, brush);
  return TRUE;
}

// The DC is checked here as well as in FillRgn, since the brush is read from it before that call.
BOOL PaintRgn(HDC dc, HRGN rgn) { return IsDC(dc) && FillRgn(dc, rgn, dc->st.brush); }

BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height) {
  if (!IsDC(dc) || !gdi::Alive(rgn) || !gdi::Alive(brush) || width < 1 || height < 1) return FALSE;
  gdi::Region in = rgn->region;
  // Erodes the region by width sideways and by height up and down; the frame is what the erosion
  // removed, so it lies inside the region. A 20 by 10 rectangle with width 2 and height 3 keeps an
  // inner part of 16 by 4.
  for (auto [dx, dy] : {std::pair{width, 0}, {-width, 0}, {0, height}, {0, -height}}) {
    gdi::Region o = rgn->region;
    o.Offset(dx, dy);
    in = gdi::Region::Combine(in, o, RGN_AND);
  }
  gdi::Region frame = gdi::Region::Combine(rgn->region, in, RGN_DIFF);
  frame.Offset(dc->SX(0), dc->SY(0));
  gdi::FillSurfaceRegion(dc, frame, brush);
  return TRUE;
}

BOOL InvertRgn(HDC dc, HRGN rgn) {
  if (!IsDC(dc) || !gdi::Alive(rgn)) return FALSE;
  gdi::Region r = rgn->region;
  r.Offset(dc->SX(0), dc->SY(0));
  // DSTINVERT uses only the destination pixels, so this brush merely fills the parameter and its
  // colour has no effect.
  HBRUSH__ any;
  gdi::FillSurfaceRegion(dc, r, &any, DSTINVERT);
  return TRUE;
}
