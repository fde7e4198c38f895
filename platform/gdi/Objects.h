#pragma once
// Internal shape of the GDI objects and the pixel surfaces they draw on.
// Only platform/gdi includes this.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Region.h"
#include "platform/sys/ZeroedVector.h"

struct GdiObject {
  explicit GdiObject(DWORD k) : kind(k) {}
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;
  void* handle = nullptr;  // the handle given out, when registered
  DWORD kind;
  bool stock = false;
  int selectedCount = 0;  // DCs holding it; deletion is deferred until none do
  bool deletePending = false;
};

namespace gdi {

// A view of pixels: row y starts at bits + y * pitch (pitch is negative for
// bottom-up buffers). Indexed formats carry their colour table.
struct Surface {
  BYTE* bits = nullptr;
  int width = 0;
  int height = 0;
  int bpp = 0;
  std::ptrdiff_t pitch = 0;
  const RGBQUAD* colors = nullptr;
  int colorCount = 0;
  bool monoDDB = false;  // a monochrome device bitmap: 0 and 1 take the DC's text and background colours

  BYTE* Row(int y) const { return bits + pitch * y; }
  bool Valid() const { return bits && width > 0 && height > 0; }
};

inline int StrideOf(int bpp, int width) { return ((bpp * width + 31) / 32) * 4; }

// Colour conversions.
inline WORD To555(COLORREF c) {
  return static_cast<WORD>(((c & 0xFF) >> 3) << 10 | ((c >> 8 & 0xFF) >> 3) << 5 | (c >> 16 & 0xFF) >> 3);
}
inline COLORREF From555(WORD w) {
  int r = (w >> 10) & 0x1F, g = (w >> 5) & 0x1F, b = w & 0x1F;
  return RGB(r << 3 | r >> 2, g << 3 | g >> 2, b << 3 | b >> 2);
}
inline COLORREF FromQuad(const RGBQUAD& q) { return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue); }

int NearestIndex(const RGBQUAD* colors, int count, COLORREF c);
// The raw pixel value that colour c takes on the surface.
DWORD PixelValue(const Surface& s, COLORREF c);
DWORD ReadPixel(const Surface& s, int x, int y);
void WritePixel(const Surface& s, int x, int y, DWORD v);
COLORREF PixelColor(const Surface& s, DWORD v);
void FillRun(const Surface& s, int y, int x0, int x1, DWORD v);

}  // namespace gdi

struct HBITMAP__ : GdiObject {
  HBITMAP__() : GdiObject(OBJ_BITMAP) {}
  int width = 0;
  int height = 0;
  int bpp = 0;
  int stride = 0;
  bool topDown = true;
  bool dibSection = false;
  tavo::sys::ZeroedVector<BYTE> storage;  // zero until drawn on
  std::vector<RGBQUAD> colors;
  HDC selectedIn = nullptr;

  BYTE* Buffer() { return storage.data(); }
  gdi::Surface View() {
    gdi::Surface s;
    s.width = width;
    s.height = height;
    s.bpp = bpp;
    s.colors = colors.empty() ? nullptr : colors.data();
    s.colorCount = static_cast<int>(colors.size());
    s.monoDDB = bpp == 1 && !dibSection;
    if (storage.empty()) return s;
    if (topDown) {
      s.bits = storage.data();
      s.pitch = stride;
    } else {
      s.bits = storage.data() + static_cast<std::ptrdiff_t>(stride) * (height - 1);
      s.pitch = -stride;
    }
    return s;
  }
};

struct HBRUSH__ : GdiObject {
  HBRUSH__() : GdiObject(OBJ_BRUSH) {}
  UINT style = BS_SOLID;
  COLORREF color = 0;
  // Pattern brushes: 8 × 8 colours, or for a monochrome pattern a bit per
  // cell choosing text colour (0) or background colour (1).
  bool mono = false;
  std::array<COLORREF, 64> pattern{};
};

struct HPEN__ : GdiObject {
  HPEN__() : GdiObject(OBJ_PEN) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct HFONT__ : GdiObject {
  HFONT__() : GdiObject(OBJ_FONT) {}
  LOGFONT log;
};

struct HPALETTE__ : GdiObject {
  HPALETTE__() : GdiObject(OBJ_PAL) {}
  std::vector<PALETTEENTRY> entries;
};

struct HRGN__ : GdiObject {
  HRGN__() : GdiObject(OBJ_REGION) {}
  gdi::Region region;
};

struct DCState {
  HBITMAP bitmap = nullptr;
  HBRUSH brush = nullptr;
  HPEN pen = nullptr;
  HFONT font = nullptr;
  HPALETTE palette = nullptr;
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  int stretchMode = BLACKONWHITE;
  int polyFillMode = ALTERNATE;
  UINT textAlign = 0;
  POINT viewportOrg;
  POINT brushOrg;
  POINT current;
  bool hasUserClip = false;
  gdi::Region userClip;  // device coordinates relative to the DC origin
};

struct HDC__ {
  bool memory = false;
  HWND hwnd = nullptr;
  bool paint = false;
  PAINTSTRUCT paintStruct;
  // Outside target (window DCs).
  SurfaceTarget target;
  std::vector<RECT> targetRects;
  std::vector<BYTE> targetMask;
  gdi::Region targetClip;  // in surface coordinates
  DCState st;
  std::vector<DCState> saved;
  // Derived from the above by Refresh().
  gdi::Surface surface;
  POINT origin;      // surface position of device (0, 0)
  gdi::Region clip;  // effective clip in surface coordinates

  void Refresh();
  // Logical point to surface point.
  LONG SX(LONG x) const { return x + st.viewportOrg.x + origin.x; }
  LONG SY(LONG y) const { return y + st.viewportOrg.y + origin.y; }
};

namespace gdi {
// The object a handle names, or null for a deleted, dying or foreign handle.
GdiObject* Lookup(const void* handle);
inline bool Alive(const void* handle) { return Lookup(handle) != nullptr; }
void Register(void* handle, GdiObject* o);
// Creates an object and registers its handle.
template <class T>
T* NewObject() {
  T* t = new T;
  Register(static_cast<void*>(t), t);
  return t;
}
// Selects a clip region (device units) by mode; null with RGN_COPY clears.
int SelectClip(HDC dc, const Region* rgn, int mode);
bool IsDC(HDC dc);
HBITMAP DefaultBitmap();
// Selects and keeps the object alive while selected.
void Retain(GdiObject* o);
void Unretain(GdiObject* o);
// Raw value of a colour for the DC's surface (resolving palette indexes).
DWORD DCPixel(HDC dc, COLORREF c);
COLORREF ResolveColor(HDC dc, COLORREF c);
// Fills surface-coordinate span [x0, x1) of row y clipped by the DC clip,
// calling fn(y, x0, x1) for each visible piece.
template <class Fn>
void ForClipped(const HDC__* dc, LONG y, LONG x0, LONG x1, Fn&& fn) {
  if (x1 <= x0) return;
  const Band* b = dc->clip.BandAt(y);
  if (!b) return;
  for (std::size_t i = 0; i < b->xs.size(); i += 2) {
    LONG a = std::max(x0, b->xs[i]), e = std::min(x1, b->xs[i + 1]);
    if (a < e) fn(y, a, e);
  }
}
// Fills a surface rectangle through the clip with the DC's brush (or a
// fixed raw value when brush is null) and a raster operation on the pattern.
void FillSurfaceRect(HDC dc, RECT r, HBRUSH brush, DWORD rop = PATCOPY);
void FillSurfaceRegion(HDC dc, const Region& rgn, HBRUSH brush, DWORD rop = PATCOPY);
DWORD Rop3(DWORD rop, DWORD p, DWORD s, DWORD d);
DWORD PixelMask(int bpp);
}  // namespace gdi
