// Device contexts, object selection, state, clipping, palettes, and the DCs
// of windows on the window system's screen image.
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/gdi/Objects.h"
#include "platform/win/Paint.h"
#include "platform/win/Window.h"

namespace {

// Maps each live handle to its object, filled by Register and emptied by the GdiObject destructor.
// The map is allocated once and never deleted, so objects destroyed during program exit can still
// take themselves out of it.
std::unordered_map<const void*, GdiObject*>& LiveObjects() {
  static auto* objects = new std::unordered_map<const void*, GdiObject*>;
  return *objects;
}

// Every handle we hand out, so that stale or foreign handles are refused
// instead of being dereferenced.
std::unordered_set<HDC>& LiveDCs() {
  static auto* dcs = new std::unordered_set<HDC>;
  return *dcs;
}

template <class T>
T* MakeStock(T* o) {
  // The mark makes DeleteObject and Unretain leave the object alive and the palette setters refuse
  // it. The static pointers of the callers would dangle without it.
  o->stock = true;
  return o;
}

// Created on first use and then shared. Index serves directly as the array position, so only the
// six stock brush numbers from WHITE_BRUSH to NULL_BRUSH may be passed, as GetStockObject does.
HBRUSH StockBrush(int index) {
  static HBRUSH brushes[6] = {};
  if (!brushes[index]) {
    static const COLORREF colours[] = {RGB(255, 255, 255), RGB(192, 192, 192), RGB(128, 128, 128),
                                       RGB(64, 64, 64),    RGB(0, 0, 0),       0};
    auto* b = MakeStock(gdi::NewObject<HBRUSH__>());
    b->color = colours[index];
    b->style = index == NULL_BRUSH ? BS_NULL : BS_SOLID;
    brushes[index] = b;
  }
  return brushes[index];
}

HPEN StockPen(int index) {
  static HPEN pens[3] = {};
  // The stock pens are numbered from WHITE_PEN, so subtracting it gives positions 0 to 2.
  int i = index - WHITE_PEN;
  if (!pens[i]) {
    auto* p = MakeStock(gdi::NewObject<HPEN__>());
    p->color = index == WHITE_PEN ? RGB(255, 255, 255) : 0;
    p->style = index == NULL_PEN ? PS_NULL : PS_SOLID;
    pens[i] = p;
  }
  return pens[i];
}

HFONT StockFont() {
  static HFONT font = nullptr;
  if (!font) {
    font = MakeStock(gdi::NewObject<HFONT__>());
    // A negative height asks for characters 16 pixels high, not counting the internal leading, as
    // a positive one would.
    font->log.lfHeight = -16;
    font->log.lfWeight = FW_NORMAL;
    font->log.lfCharSet = CHINESEBIG5_CHARSET;
    std::memcpy(font->log.lfFaceName, "細明體", 7);
  }
  return font;
}

HPALETTE StockPalette() {
  static HPALETTE pal = nullptr;
  if (!pal) {
    pal = MakeStock(gdi::NewObject<HPALETTE__>());
    // The twenty static colours of a palette device.
    static const BYTE c[20][3] = {{0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
                                  {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
                                  {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
                                  {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    for (auto& e : c) pal->entries.push_back(PALETTEENTRY{e[0], e[1], e[2], 0});
  }
  return pal;
}

void InitState(DCState& st) {
  // Starts from a default state, so text colours, modes, origins and the user clip are reset along
  // with the objects.
  st = DCState{};
  st.brush = StockBrush(WHITE_BRUSH);
  st.pen = StockPen(BLACK_PEN);
  st.font = StockFont();
  st.palette = StockPalette();
}

// The DC is listed as live but has no surface or clip worked out yet. Its creator must call
// SetTarget or Refresh before drawing with it.
HDC NewDC() {
  HDC dc = new HDC__;
  InitState(dc->st);
  LiveDCs().insert(dc);
  return dc;
}

// The bitmap of a state may be null, which Retain and Unretain skip.
void RetainState(const DCState& st) {
  gdi::Retain(st.bitmap);
  gdi::Retain(st.brush);
  gdi::Retain(st.pen);
  gdi::Retain(st.font);
  gdi::Retain(st.palette);
}
void UnretainState(const DCState& st) {
  gdi::Unretain(st.bitmap);
  gdi::Unretain(st.brush);
  gdi::Unretain(st.pen);
  gdi::Unretain(st.font);
  gdi::Unretain(st.palette);
}

void FreeDC(HDC dc) {
  // A bitmap is selected into at most one DC; saved states may name it too.
  if (dc->st.bitmap && dc->st.bitmap->selectedIn == dc) dc->st.bitmap->selectedIn = nullptr;
  for (const DCState& s : dc->saved) {
    if (s.bitmap && s.bitmap->selectedIn == dc) s.bitmap->selectedIn = nullptr;
    UnretainState(s);
  }
  UnretainState(dc->st);
  // Taken off the list before the memory goes, so a later use of the handle fails the IsDC test.
  LiveDCs().erase(dc);
  delete dc;
}

void SetTarget(HDC dc, const SurfaceTarget& t) {
  dc->target = t;
  // The rectangles are copied, so the caller's array need only last for this call. The pixels and
  // the colour table are not copied and must stay valid for as long as the DC draws on them.
  dc->targetRects.assign(t.clipRects, t.clipRects + (t.clipRects ? std::max(t.clipRectCount, 0) : 0));
  dc->target.clipRects = nullptr;
  // The clip starts as the full extent of the pixels and is only cut down from there. Drawing code
  // depends on this, as the clip is its only guard against writing outside the memory.
  gdi::Region clip(RECT{0, 0, t.width, t.height});
  if (!t.pixels || t.width <= 0 || t.height <= 0) clip.Clear();
  if (!dc->targetRects.empty()) {
    gdi::Region rects;
    // The rectangles are joined first and then intersected with the bounds as one. Intersecting
    // them one after another would leave only what they all share.
    for (const RECT& r : dc->targetRects) rects = gdi::Region::Combine(rects, gdi::Region(r), RGN_OR);
    clip = gdi::Region::Combine(clip, rects, RGN_AND);
  }
  if (t.clipMask) {
    clip = gdi::Region::Combine(clip, gdi::Region::FromMask(t.clipMask, t.width, t.height, t.maskPitch, 0, 0), RGN_AND);
  }
  // The mask has been turned into a region above, so the borrowed pointer is dropped like that of
  // the rectangles.
  dc->target.clipMask = nullptr;
  // Kept apart from the DC's own clip so that Refresh can apply a changed user clip without
  // needing the target's rectangles and mask again.
  dc->targetClip = clip;
  dc->Refresh();
}

bool TargetFormatOk(const SurfaceTarget& t) {
  int bpp = t.bitsPerPixel;
  if (bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return false;
  if (t.width < 0 || t.height < 0 || t.clipRectCount < 0) return false;
  // A row must hold all its pixels, rounded up to whole bytes: 100 pixels of 16 bits need (1600 +
  // 7) / 8 = 200 bytes. A target without pixels skips the check.
  if (t.pixels && t.pitch < (bpp * t.width + 7) / 8) return false;
  if (t.clipMask && t.maskPitch < t.width) return false;
  // An 8-bit pixel is an index, so it needs a colour table of 1 to 256 entries.
  if (bpp == 8 && t.pixels && (!t.colors || t.colorCount <= 0 || t.colorCount > 256)) return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------
GdiObject::~GdiObject() {
  // Whichever way an object dies, its handle leaves the map here, so Lookup cannot return a
  // deleted object.
  if (handle) LiveObjects().erase(handle);
}

// Rebuilds surface, origin and clip from the selected bitmap or the target. It must run after
// every change of bitmap, target or user clip, since drawing reads only these results.
void HDC__::Refresh() {
  if (memory) {
    // A memory DC draws on its selected bitmap, with no origin offset. Without a usable bitmap the
    // clip is emptied, so drawing calls find nothing to write to.
    surface = st.bitmap ? st.bitmap->View() : gdi::Surface{};
    origin = POINT{};
    clip = gdi::Region(RECT{0, 0, surface.width, surface.height});
    if (!surface.Valid()) clip.Clear();
  } else {
    surface = gdi::Surface{};
    surface.bits = static_cast<BYTE*>(target.pixels);
    surface.width = target.width;
    surface.height = target.height;
    surface.bpp = target.bitsPerPixel;
    surface.pitch = target.pitch;
    surface.colors = target.colors;
    surface.colorCount = target.colorCount;
    origin = target.origin;
    clip = targetClip;
  }
  // The user clip is stored relative to the DC's origin. With the origin at (100, 50), a clip of
  // 0, 0, 10, 10 covers 100, 50, 110, 60 on the surface. Intersecting means it can never open more
  // than the target allows.
  if (st.hasUserClip) {
    gdi::Region u = st.userClip;
    u.Offset(origin.x, origin.y);
    clip = gdi::Region::Combine(clip, u, RGN_AND);
  }
}

// Compares the pointer value only and does not read through it, so a stale handle can be tested.
bool gdi::IsDC(HDC dc) { return dc && LiveDCs().count(dc); }
using gdi::IsDC;

namespace gdi {

GdiObject* Lookup(const void* handle) {
  if (!handle) return nullptr;
  auto it = LiveObjects().find(handle);
  // An object waiting for deletion counts as gone for callers, even though a DC may still be
  // drawing with it.
  if (it == LiveObjects().end() || it->second->deletePending) return nullptr;
  return it->second;
}

void Register(void* handle, GdiObject* o) {
  o->handle = handle;
  LiveObjects()[handle] = o;
}

HBITMAP DefaultBitmap() {
  static HBITMAP bm = nullptr;
  if (!bm) {
    bm = MakeStock(gdi::NewObject<HBITMAP__>());
    // One pixel of one bit; its row takes 4 bytes because rows are padded to 32 bits. The two
    // colours are those of bit 0 and bit 1.
    bm->width = bm->height = 1;
    bm->bpp = 1;
    bm->stride = 4;
    bm->storage = tavo::sys::ZeroedVector<BYTE>(4);
    bm->colors = {RGBQUAD{0, 0, 0, 0}, RGBQUAD{255, 255, 255, 0}};
  }
  return bm;
}

// Counts how many places hold the object. DeleteObject reads the count to decide between deleting
// now and marking for later.
void Retain(GdiObject* o) {
  if (o) ++o->selectedCount;
}

void Unretain(GdiObject* o) {
  if (!o) return;
  // The last holder carries out a deletion that was asked for earlier. An object nobody has
  // deleted merely drops to zero and stays usable.
  if (--o->selectedCount <= 0 && o->deletePending && !o->stock) delete o;
}

COLORREF ResolveColor(HDC dc, COLORREF c) {
  // A top byte of 1 marks a palette index in the low 16 bits: 0x01000005 means entry 5 of the DC's
  // palette. An index past the end gives black. For other values the top byte is cut off and the
  // rest is taken as RGB.
  if ((c & 0xFF000000) == 0x01000000) {
    WORD i = static_cast<WORD>(c & 0xFFFF);
    const auto& e = dc->st.palette ? dc->st.palette->entries : StockPalette()->entries;
    if (i < e.size()) return RGB(e[i].peRed, e[i].peGreen, e[i].peBlue);
    return 0;
  }
  return c & 0xFFFFFF;
}

DWORD DCPixel(HDC dc, COLORREF c) {
  // On an indexed surface a palette index is used as the pixel value itself, so 0x01000007 writes
  // 7 without a colour search. If the index lies beyond the surface's colour table, or the surface
  // has direct colour, the colour is looked up and converted.
  if ((c & 0xFF000000) == 0x01000000 && dc->surface.bpp <= 8 && dc->surface.bpp > 0) {
    DWORD i = c & 0xFFFF;
    if (static_cast<int>(i) < dc->surface.colorCount) return i;
  }
  return PixelValue(dc->surface, ResolveColor(dc, c));
}

}  // namespace gdi

// ------------------------------------------------------------------- window DCs
HDC CreateSurfaceDC(const SurfaceTarget& target) {
  // Checked before anything is allocated, so a refused target gives null and leaves nothing to
  // free.
  if (!TargetFormatOk(target)) return nullptr;
  HDC dc = NewDC();
  SetTarget(dc, target);
  return dc;
}

BOOL UpdateSurfaceDC(HDC dc, const SurfaceTarget& target) {
  // Only the target is replaced: selected objects, colours and the user clip stay, and the clip is
  // worked out anew. A refused target leaves the DC as it was. Memory DCs are excluded because
  // they draw on their bitmap.
  if (!IsDC(dc) || dc->memory || !TargetFormatOk(target)) return FALSE;
  SetTarget(dc, target);
  return TRUE;
}

namespace {

// A DC on the screen image for a window: its client area (or the whole
// window) clipped to what shows, and further to `within` (client
// coordinates) when given. A null window is the whole screen.
HDC ScreenDC(HWND hwnd, bool whole, const RECT* within) {
  PaintTarget pt;
  if (hwnd && !GetWindowPaintTarget(hwnd, !whole, pt)) return nullptr;
  const Surface& screen = tavo::win::GetScreenSurface();
  // The defaults stand for the screen's own DC: no origin and no rectangles, so the whole image
  // can be drawn on.
  SurfaceTarget t;
  t.pixels = screen.pixels;
  t.bitsPerPixel = 16;
  t.width = screen.width;
  t.height = screen.height;
  t.pitch = screen.pitchBytes;
  std::vector<RECT>& rects = pt.visible;
  if (hwnd) {
    t.origin = pt.origin;
    if (within) {
      // The rectangle moves from client to screen coordinates before it meets the visible ones: 0,
      // 0, 10, 10 in a window at (200, 100) becomes 200, 100, 210, 110.
      RECT r{within->left + pt.origin.x, within->top + pt.origin.y, within->right + pt.origin.x,
             within->bottom + pt.origin.y};
      tavo::win::IntersectRects(rects, {r});
    }
    // An empty list would mean no clip at all; one empty rectangle hides everything.
    if (rects.empty()) rects.push_back(RECT{});
    // This points into the local pt, which is fine because SetTarget copies the rectangles before
    // the function returns.
    t.clipRects = rects.data();
    t.clipRectCount = static_cast<int>(rects.size());
  }
  HDC dc = CreateSurfaceDC(t);
  // WindowFromDC answers with this, and MarkDCChanged uses it to tell a window's DC from the
  // screen's.
  if (dc) dc->hwnd = hwnd;
  return dc;
}

}  // namespace

HDC GetDC(HWND hwnd) { return ScreenDC(hwnd, false, nullptr); }
HDC GetWindowDC(HWND hwnd) { return ScreenDC(hwnd, true, nullptr); }

// A DC on the screen changed what it could reach: the bounds of its
// rectangles (all of the screen for the screen's own DC).
static void MarkDCChanged(HDC dc) {
  if (!dc->hwnd || dc->targetRects.empty()) {
    tavo::win::MarkScreenChanged();
    return;
  }
  RECT bounds{};
  for (const RECT& r : dc->targetRects) bounds = tavo::win::UnionRect(bounds, r);
  // A fully hidden window holds one empty rectangle, so its bounds are empty and nothing is
  // marked.
  if (!tavo::win::IsRectEmpty(bounds)) tavo::win::MarkScreenChanged(bounds);
}

int ReleaseDC(HWND, HDC dc) {
  // The window argument is not used, as the DC knows its own. Memory DCs belong to DeleteDC and
  // paint DCs to EndPaint, so both are refused here.
  if (!IsDC(dc) || dc->memory || dc->paint) return 0;
  // Has to come before FreeDC, since it reads the DC's rectangles.
  MarkDCChanged(dc);
  FreeDC(dc);
  return 1;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  if (!ps || !hwnd || !IsWindow(hwnd)) return nullptr;
  *ps = PAINTSTRUCT{};
  tavo::win::PaintInfo info;
  tavo::win::TakeUpdateRegion(hwnd, info);
  // Clipping to the update rectangle keeps the painter from touching parts of the window that did
  // not ask for paint.
  HDC dc = ScreenDC(hwnd, false, &info.rcPaint);
  if (!dc) return nullptr;
  // Set before the erase message goes out, so a handler cannot free the DC through ReleaseDC or
  // DeleteDC while painting is under way.
  dc->paint = true;
  ps->hdc = dc;
  ps->rcPaint = info.rcPaint;
  // fErase tells the painter that the background is still to be erased.
  if (info.erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) ? FALSE : TRUE;
  // Copied last, so that the DC's record includes the final fErase.
  dc->paintStruct = *ps;
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  // The DC is taken from the paint record, so the record must be the one BeginPaint filled. An
  // ordinary DC is refused.
  if (!ps || !IsDC(ps->hdc) || !ps->hdc->paint) return FALSE;
  MarkDCChanged(ps->hdc);
  FreeDC(ps->hdc);
  return TRUE;
}

HWND WindowFromDC(HDC dc) { return IsDC(dc) ? dc->hwnd : nullptr; }

// ------------------------------------------------------------------ memory DCs
HDC CreateCompatibleDC(HDC reference) {
  if (reference && !IsDC(reference)) return nullptr;
  HDC dc = NewDC();
  dc->memory = true;
  // For a memory DC the target only describes the device it is compatible with, which is what
  // GetDeviceCaps reports. The pixels come from the selected bitmap.
  dc->target.bitsPerPixel = reference ? reference->target.bitsPerPixel : 16;
  if (reference) {
    dc->target.width = reference->target.width;
    dc->target.height = reference->target.height;
  }
  // A new memory DC starts with a single monochrome pixel, so select a real bitmap before drawing.
  // This one is handed back by that first SelectObject and can be selected again at the end.
  dc->st.bitmap = gdi::DefaultBitmap();
  RetainState(dc->st);
  dc->Refresh();
  return dc;
}

BOOL DeleteDC(HDC dc) {
  // A paint DC is left for EndPaint, which also reports the changed area to the screen.
  if (!IsDC(dc) || dc->paint) return FALSE;
  FreeDC(dc);
  return TRUE;
}

int SaveDC(HDC dc) {
  if (!IsDC(dc)) return 0;
  dc->saved.push_back(dc->st);
  RetainState(dc->st);
  // The size after the push is the number of the state, so the first save returns 1 and 0 remains
  // free to mean failure.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC dc, int saved) {
  if (!IsDC(dc)) return FALSE;
  int n = static_cast<int>(dc->saved.size());
  // Turns a count from the top into a state number: with 3 saved states, -1 becomes 3 and -3
  // becomes 1. Anything then outside 1 to n is refused before the DC is touched.
  if (saved < 0) saved = n + 1 + saved;
  if (saved < 1 || saved > n) return FALSE;
  DCState st = dc->saved[static_cast<std::size_t>(saved - 1)];
  // The bitmap of the saved state must not have moved to another DC.
  if (st.bitmap != dc->st.bitmap && st.bitmap && st.bitmap->selectedIn && st.bitmap->selectedIn != dc) return FALSE;
  for (int i = n - 1; i >= saved - 1; --i) UnretainState(dc->saved[static_cast<std::size_t>(i)]);
  dc->saved.resize(static_cast<std::size_t>(saved - 1));
  RetainState(st);
  // The outgoing bitmap is freed for other DCs before its count drops, since that drop may delete
  // it.
  if (dc->st.bitmap && dc->st.bitmap != st.bitmap && dc->st.bitmap->selectedIn == dc)
    dc->st.bitmap->selectedIn = nullptr;
  UnretainState(dc->st);
  dc->st = st;
  // Stock bitmaps are never tied to a DC, because many memory DCs may hold the default one at
  // once.
  if (st.bitmap && !st.bitmap->stock) st.bitmap->selectedIn = dc;
  dc->Refresh();
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!IsDC(dc)) return 0;
  // The answers describe the device and not the selected bitmap, so a memory DC reports what its
  // reference reported when it was created.
  int bpp = dc->target.bitsPerPixel;
  switch (index) {
    case HORZRES:
      return dc->target.width;
    case VERTRES:
      return dc->target.height;
    case BITSPIXEL:
      return bpp;
    case PLANES:
      return 1;
    case NUMCOLORS:
      // Only the 20 static colours are counted on a palette device; -1 stands for more colours
      // than can sensibly be counted.
      return bpp <= 8 ? 20 : -1;
    case RASTERCAPS:
      return RC_BITBLT | RC_STRETCHBLT | RC_DI_BITMAP | RC_STRETCHDIB | (bpp <= 8 ? RC_PALETTE : 0);
    case LOGPIXELSX:
    case LOGPIXELSY:
      return 96;
    case SIZEPALETTE:
      return bpp <= 8 ? 256 : 0;
    case NUMRESERVED:
      return bpp <= 8 ? 20 : 0;
    case COLORRES:
      return bpp <= 8 ? 18 : 24;
  }
  return 0;
}

DWORD GetObjectType(HGDIOBJ obj) {
  // Only drawing objects are in the map, so a DC handle gives 0 like an unknown one.
  GdiObject* o = gdi::Lookup(obj);
  return o ? o->kind : 0;
}

// -------------------------------------------------------------------- objects
HGDIOBJ SelectObject(HDC dc, HGDIOBJ handle) {
  GdiObject* obj = gdi::Lookup(handle);
  if (!IsDC(dc) || !obj) return nullptr;
  DCState& st = dc->st;
  // The new object is retained before the old one is let go. If both are the same object and it
  // waits for deletion, the other order could delete it while it is being selected.
  auto swap = [](auto& slot, auto* o) -> HGDIOBJ {
    auto* old = slot;
    gdi::Retain(o);
    slot = o;
    HGDIOBJ r = old;
    gdi::Unretain(old);
    return r;
  };
  switch (obj->kind) {
    case OBJ_BRUSH:
      return swap(st.brush, static_cast<HBRUSH>(obj));
    case OBJ_PEN:
      return swap(st.pen, static_cast<HPEN>(obj));
    case OBJ_FONT:
      return swap(st.font, static_cast<HFONT>(obj));
    case OBJ_BITMAP: {
      // Only a memory DC draws on a bitmap; the surface of the others comes from their target.
      if (!dc->memory) return nullptr;
      auto* bm = static_cast<HBITMAP>(obj);
      // A bitmap can be in one DC at a time. It must first be replaced in the other DC, or that DC
      // deleted.
      if (bm->selectedIn && bm->selectedIn != dc) return nullptr;
      if (st.bitmap == bm) return bm;
      if (st.bitmap && st.bitmap->selectedIn == dc) st.bitmap->selectedIn = nullptr;
      if (!bm->stock) bm->selectedIn = dc;
      HGDIOBJ old = swap(st.bitmap, bm);
      // The new bitmap brings a new surface and size, so the clip has to be worked out again
      // before anything is drawn.
      dc->Refresh();
      return old;
    }
    case OBJ_REGION:
      SelectClipRgn(dc, static_cast<HRGN>(obj));
      // For a region the result is a complexity number dressed as a handle. It must not be
      // selected back or deleted.
      return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(dc->clip.Complexity()));
  }
  // Palettes end up here, as they are selected only through SelectPalette.
  return nullptr;
}

// The handle stays with its owner and no count is added, so it is good only while the object
// lives.
HGDIOBJ GetCurrentObject(HDC dc, UINT type) {
  if (!IsDC(dc)) return nullptr;
  switch (type) {
    case OBJ_BRUSH:
      return dc->st.brush;
    case OBJ_PEN:
      return dc->st.pen;
    case OBJ_FONT:
      return dc->st.font;
    case OBJ_PAL:
      return dc->st.palette;
    case OBJ_BITMAP:
      return dc->st.bitmap;
  }
  return nullptr;
}

BOOL DeleteObject(HGDIOBJ handle) {
  GdiObject* obj = gdi::Lookup(handle);
  if (!obj) return FALSE;
  // Success without an effect, so code may delete whatever it got without asking whether it was a
  // stock object.
  if (obj->stock) return TRUE;
  // Still selected somewhere: it goes when the last DC lets it go.
  if (obj->selectedCount > 0) {
    // From here on Lookup refuses the handle, so a second DeleteObject returns FALSE, while the DC
    // goes on drawing with the object.
    obj->deletePending = true;
    return TRUE;
  }
  delete obj;
  return TRUE;
}

HGDIOBJ GetStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH:
    case LTGRAY_BRUSH:
    case GRAY_BRUSH:
    case DKGRAY_BRUSH:
    case BLACK_BRUSH:
    case NULL_BRUSH:
      return StockBrush(index);
    case WHITE_PEN:
    case BLACK_PEN:
    case NULL_PEN:
      return StockPen(index);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case ANSI_VAR_FONT:
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT:
    case SYSTEM_FIXED_FONT:
    case DEFAULT_GUI_FONT:
      // All stock font numbers share one font, so selecting a different one of them changes
      // nothing.
      return StockFont();
    case DEFAULT_PALETTE:
      return StockPalette();
  }
  return nullptr;
}

int GetObject(HGDIOBJ handle, int size, void* out) {
  GdiObject* obj = gdi::Lookup(handle);
  if (!obj) return 0;
  switch (obj->kind) {
    case OBJ_FONT:
      // The pattern for the kinds below: a null buffer returns the size needed, and one that is
      // too small returns 0 with nothing written. Palettes differ and answer 2 in both cases.
      if (!out) return sizeof(LOGFONT);
      if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
      std::memcpy(out, &static_cast<HFONT>(obj)->log, sizeof(LOGFONT));
      return sizeof(LOGFONT);
    case OBJ_BITMAP: {
      auto* bm = static_cast<HBITMAP>(obj);
      if (!out) return sizeof(BITMAP);
      if (size < static_cast<int>(sizeof(BITMAP))) return 0;
      BITMAP b;
      b.bmWidth = bm->width;
      b.bmHeight = bm->height;
      b.bmWidthBytes = bm->stride;
      b.bmBitsPixel = static_cast<WORD>(bm->bpp);
      // Only a DIB section exposes its pixels. The pointer leads into the bitmap itself and ends
      // with it.
      b.bmBits = bm->dibSection ? bm->Buffer() : nullptr;
      // A larger buffer asks for the fuller record. A DIB section queried with room for a BITMAP
      // only falls through to the short answer.
      if (bm->dibSection && size >= static_cast<int>(sizeof(DIBSECTION))) {
        DIBSECTION ds;
        ds.dsBm = b;
        ds.dsBmih.biWidth = bm->width;
        // A negative height marks rows stored from the top: a top-down bitmap 100 rows high
        // reports -100.
        ds.dsBmih.biHeight = bm->topDown ? -bm->height : bm->height;
        ds.dsBmih.biBitCount = static_cast<WORD>(bm->bpp);
        ds.dsBmih.biSizeImage = static_cast<DWORD>(bm->stride * bm->height);
        ds.dsBmih.biClrUsed = static_cast<DWORD>(bm->colors.size());
        std::memcpy(out, &ds, sizeof ds);
        return sizeof(DIBSECTION);
      }
      std::memcpy(out, &b, sizeof b);
      return sizeof(BITMAP);
    }
    case OBJ_BRUSH: {
      if (!out) return sizeof(LOGBRUSH);
      if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
      auto* br = static_cast<HBRUSH>(obj);
      LOGBRUSH lb{br->style, br->color, 0};
      std::memcpy(out, &lb, sizeof lb);
      return sizeof lb;
    }
    case OBJ_PEN: {
      if (!out) return sizeof(LOGPEN);
      if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
      auto* p = static_cast<HPEN>(obj);
      // LOGPEN keeps the width in the x of a POINT; its y is unused.
      LOGPEN lp{static_cast<UINT>(p->style), POINT{p->width, 0}, p->color};
      std::memcpy(out, &lp, sizeof lp);
      return sizeof lp;
    }
    case OBJ_PAL:
      if (!out || size < 2) return 2;
      {
        // A palette reports its number of entries as a 16-bit value. The entries themselves come
        // from GetPaletteEntries.
        WORD n = static_cast<WORD>(static_cast<HPALETTE>(obj)->entries.size());
        std::memcpy(out, &n, 2);
      }
      return 2;
  }
  return 0;
}

// ---------------------------------------------------------------------- state
#define DC_GETSET(Set, Get, Type, field, bad) \
  Type Set(HDC dc, Type v) {                  \
    if (!IsDC(dc)) return bad;                \
    Type old = dc->st.field;                  \
    dc->st.field = v;                         \
    return old;                               \
  }                                           \
  Type Get(HDC dc) { return IsDC(dc) ? dc->st.field : bad; }

// Each line defines a setter that returns the former value and a getter; the last argument is what
// both return for a bad DC. Values are stored unchecked.
DC_GETSET(SetTextColor, GetTextColor, COLORREF, textColor, CLR_INVALID)
DC_GETSET(SetBkColor, GetBkColor, COLORREF, bkColor, CLR_INVALID)
DC_GETSET(SetROP2, GetROP2, int, rop2, 0)
DC_GETSET(SetStretchBltMode, GetStretchBltMode, int, stretchMode, 0)
DC_GETSET(SetTextAlign, GetTextAlign, UINT, textAlign, GDI_ERROR)
#undef DC_GETSET

int SetBkMode(HDC dc, int mode) {
  // An unknown mode returns 0 and leaves the present one in force.
  if (!IsDC(dc) || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  int old = dc->st.bkMode;
  dc->st.bkMode = mode;
  return old;
}
int GetBkMode(HDC dc) { return IsDC(dc) ? dc->st.bkMode : 0; }

int SetPolyFillMode(HDC dc, int mode) {
  if (!IsDC(dc) || (mode != ALTERNATE && mode != WINDING)) return 0;
  int old = dc->st.polyFillMode;
  dc->st.polyFillMode = mode;
  return old;
}

BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) {
  if (!IsDC(dc)) return FALSE;
  if (old) *old = dc->st.viewportOrg;
  // No Refresh is needed: the clip is kept in device units and does not move with the viewport
  // origin. Only coordinates passed in later are affected.
  dc->st.viewportOrg = POINT{x, y};
  return TRUE;
}
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) {
  if (!IsDC(dc)) return FALSE;
  if (old) *old = dc->st.viewportOrg;
  dc->st.viewportOrg.x += dx;
  dc->st.viewportOrg.y += dy;
  return TRUE;
}
BOOL GetViewportOrgEx(HDC dc, POINT* out) {
  if (!IsDC(dc) || !out) return FALSE;
  *out = dc->st.viewportOrg;
  return TRUE;
}
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) {
  if (!IsDC(dc)) return FALSE;
  if (old) *old = dc->st.brushOrg;
  dc->st.brushOrg = POINT{x, y};
  return TRUE;
}

COLORREF GetNearestColor(HDC dc, COLORREF color) {
  if (!IsDC(dc)) return CLR_INVALID;
  // Converts to a pixel value and back, so the answer is the colour that the surface would really
  // show.
  return gdi::PixelColor(dc->surface, gdi::DCPixel(dc, color));
}

// ------------------------------------------------------------------- clipping
int SelectClipRgn(HDC dc, HRGN rgn) { return ExtSelectClipRgn(dc, rgn, RGN_COPY); }

int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode) {
  if (!IsDC(dc) || (rgn && !gdi::Alive(rgn))) return ERROR;
  // The region is handed over for copying, so the caller keeps its handle and may delete it at
  // once.
  return gdi::SelectClip(dc, rgn ? &rgn->region : nullptr, mode);
}

int gdi::SelectClip(HDC dc, const gdi::Region* rgn, int mode) {
  DCState& st = dc->st;
  if (!rgn) {
    // Without a region only RGN_COPY makes sense, and it removes the user clip. The other modes
    // need something to combine with.
    if (mode != RGN_COPY) return ERROR;
    st.hasUserClip = false;
    st.userClip.Clear();
  } else if (mode == RGN_COPY) {
    st.hasUserClip = true;
    st.userClip = *rgn;
  } else {
    if (mode < RGN_AND || mode > RGN_DIFF) return ERROR;
    gdi::Region base = st.userClip;
    if (!st.hasUserClip) {
      // Without a clip region the whole drawable area counts.
      base = dc->clip;
      // The effective clip is in surface coordinates while user clips are relative to the origin,
      // so the offset is taken out here and Refresh puts it back.
      base.Offset(-dc->origin.x, -dc->origin.y);
    }
    st.userClip = gdi::Region::Combine(base, *rgn, mode);
    st.hasUserClip = true;
  }
  // Intersects the new user clip with the drawable area, so even RGN_OR cannot reach beyond it.
  // The returned complexity is that of the result and not of the region passed in.
  dc->Refresh();
  return dc->clip.Complexity();
}

static int CombineClipRect(HDC dc, int left, int top, int right, int bottom, int mode) {
  if (!IsDC(dc)) return ERROR;
  // Rectangles are logical; the clip region lives in device units.
  gdi::Region r(RECT{left + dc->st.viewportOrg.x, top + dc->st.viewportOrg.y, right + dc->st.viewportOrg.x,
                     bottom + dc->st.viewportOrg.y});
  // With the viewport origin at (10, 0), logical columns 0 to 5 become 10 to 15 here. Moving the
  // origin afterwards does not move the clip.
  return gdi::SelectClip(dc, &r, mode);
}

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineClipRect(dc, left, top, right, bottom, RGN_AND);
}
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
  return CombineClipRect(dc, left, top, right, bottom, RGN_DIFF);
}

int GetClipBox(HDC dc, RECT* out) {
  if (!IsDC(dc) || !out) return ERROR;
  RECT b = dc->clip.Box();
  // Undoes both offsets to get back to logical units: a box starting at surface column 110, with
  // the DC's origin at 100 and the viewport origin at 4, starts at 6.
  LONG dx = dc->origin.x + dc->st.viewportOrg.x, dy = dc->origin.y + dc->st.viewportOrg.y;
  *out = RECT{b.left - dx, b.top - dy, b.right - dx, b.bottom - dy};
  if (dc->clip.Empty()) *out = RECT{};
  return dc->clip.Complexity();
}

int GetClipRgn(HDC dc, HRGN out) {
  if (!IsDC(dc) || !gdi::Alive(out)) return -1;
  // Three answers: -1 for a bad handle, 0 for no user clip with out left alone, and 1 when out was
  // filled. Only the clip set by the program is copied, not the window's visible area.
  if (!dc->st.hasUserClip) return 0;
  out->region = dc->st.userClip;
  return 1;
}

BOOL PtVisible(HDC dc, int x, int y) { return IsDC(dc) && dc->clip.Contains(dc->SX(x), dc->SY(y)); }

BOOL RectVisible(HDC dc, const RECT* r) {
  if (!IsDC(dc) || !r) return FALSE;
  // True as soon as some part of the rectangle can be drawn, so a painter may skip what returns
  // FALSE.
  return dc->clip.Intersects(RECT{dc->SX(r->left), dc->SY(r->top), dc->SX(r->right), dc->SY(r->bottom)});
}

// ------------------------------------------------------------------- palettes
HPALETTE CreatePalette(const LOGPALETTE* lp) {
  if (!lp || lp->palVersion != 0x300 || lp->palNumEntries == 0) return nullptr;
  auto* p = gdi::NewObject<HPALETTE__>();
  // The entries follow the header in memory, so the caller's block must really hold palNumEntries
  // of them. They are copied and the block may then be freed.
  p->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
  return p;
}

UINT GetPaletteEntries(HPALETTE pal, UINT start, UINT count, PALETTEENTRY* out) {
  if (!gdi::Alive(pal)) return 0;
  UINT n = static_cast<UINT>(pal->entries.size());
  if (!out) return n;
  if (start >= n) return 0;
  // The start is known to lie inside, so the subtraction cannot wrap. With 256 entries, start 250
  // and count 10 copy 6.
  count = std::min(count, n - start);
  std::memcpy(out, pal->entries.data() + start, count * sizeof(PALETTEENTRY));
  return count;
}

UINT SetPaletteEntries(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* in) {
  // The stock palette is shared by the DCs that never chose another one, so changing it would
  // change colours for all of them.
  if (!gdi::Alive(pal) || pal->stock || !in) return 0;
  UINT n = static_cast<UINT>(pal->entries.size());
  if (start >= n) return 0;
  count = std::min(count, n - start);
  std::memcpy(pal->entries.data() + start, in, count * sizeof(PALETTEENTRY));
  return count;
}

BOOL AnimatePalette(HPALETTE pal, UINT start, UINT count, const PALETTEENTRY* in) {
  if (!gdi::Alive(pal) || pal->stock || !in) return FALSE;
  UINT n = static_cast<UINT>(pal->entries.size());
  if (start >= n) return FALSE;
  count = std::min(count, n - start);
  // Only entries marked for animation change.
  for (UINT i = 0; i < count; ++i) {
    PALETTEENTRY& e = pal->entries[start + i];
    // Source entry i goes to palette entry start + i, skipped ones included, so in must cover the
    // whole range. The flags are kept, and the entry can be animated again.
    if (e.peFlags & PC_RESERVED) {
      e.peRed = in[i].peRed;
      e.peGreen = in[i].peGreen;
      e.peBlue = in[i].peBlue;
    }
  }
  return TRUE;
}

BOOL ResizePalette(HPALETTE pal, UINT count) {
  // Accepts 1 to 1024 entries, so a palette cannot be emptied this way.
  if (!gdi::Alive(pal) || pal->stock || count == 0 || count > 1024) return FALSE;
  // Shrinking drops entries from the end; growing appends value-initialised ones and keeps those
  // already there.
  pal->entries.resize(count);
  return TRUE;
}

UINT GetNearestPaletteIndex(HPALETTE pal, COLORREF c) {
  if (!gdi::Alive(pal) || pal->entries.empty()) return CLR_INVALID;
  // A palette index is answered without a search, held to the last entry: 0x010001FF asks for 511
  // and gives 255 in a palette of 256.
  if ((c & 0xFF000000) == 0x01000000) return std::min<UINT>(c & 0xFFFF, UINT(pal->entries.size() - 1));
  int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
  UINT best = 0;
  long bestD = -1;
  for (UINT i = 0; i < pal->entries.size(); ++i) {
    const PALETTEENTRY& e = pal->entries[i];
    long dr = e.peRed - r, dg = e.peGreen - g, db = e.peBlue - b;
    // Squared distance in RGB, which orders the entries as the true distance would. Between black
    // and white, the grey (100, 100, 100) is 30000 from black and 72075 from white, so black wins.
    long d = dr * dr + dg * dg + db * db;
    // The -1 start lets the first entry in whatever its distance. The strict comparison keeps the
    // lowest index on a tie.
    if (bestD < 0 || d < bestD) {
      bestD = d;
      best = i;
    }
  }
  return best;
}

HPALETTE SelectPalette(HDC dc, HPALETTE pal, BOOL) {
  if (!IsDC(dc) || !gdi::Alive(pal)) return nullptr;
  HPALETTE old = dc->st.palette;
  // Retained before the old palette is let go, so selecting the same palette again cannot drop its
  // last count. The unnamed last argument has no effect.
  gdi::Retain(pal);
  dc->st.palette = pal;
  gdi::Unretain(old);
  return old;
}

// The number of entries mapped into the device's colours: every entry on a
// device of 8 bits or fewer, none on a direct-colour one, whose colours no
// palette changes (callers repaint only when colours changed).
UINT RealizePalette(HDC dc) {
  if (!IsDC(dc) || !dc->st.palette) return GDI_ERROR;
  if (dc->target.bitsPerPixel > 8) return 0;
  return static_cast<UINT>(dc->st.palette->entries.size());
}

// Reports that no entries were copied and leaves the buffer untouched, so callers must go by the
// returned count.
UINT GetSystemPaletteEntries(HDC, UINT, UINT, PALETTEENTRY*) { return 0; }
