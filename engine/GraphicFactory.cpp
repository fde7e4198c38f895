/*
 * Builds the program's pictures from image ids, colours, text or other DIBs. A builder checks size
 * and palette first, makes the object under a unique_ptr, sets the colour key where there is one,
 * and ends in HandOut, so an early return destroys the half-built object. Pictures taken by id are
 * created lazily, with GetImageBits given as the source of their pixels, and are locked here
 * before their pixels are read. The RGB555 builders allocate through Make16, and those that start
 * from an id translate the 8-bit pixels with ConvertTo16. The region functions rest on the same
 * colour keys that the builders set.
 */
#include "engine/GraphicFactory.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/GraphicManager.h"
#include "engine/Palette.h"

namespace {

// The palette an image factory is asked for; null when there is none.
const CGamePalette* ChoosePalette(int id, int paletteIndex) {
  // The marker is handled before the range check and is the one case in which the id matters; for
  // an ordinary index the picture plays no part.
  if (paletteIndex == kOwnPalette) return FindImagePalette(id);
  if (!IsValidPaletteIndex(paletteIndex)) return nullptr;
  return GetPalette(paletteIndex);
}

// The reference is taken while the unique_ptr still owns the image, and then ownership passes to
// the count. After this the object must be ended with Release, not delete.
template <class T>
T* HandOut(std::unique_ptr<T> image) {
  image->AddRef();
  return image.release();
}

// An invalid id leaves the size at 0 x 0, which the callers treat as a failure.
SIZE ImageSize(int id) {
  SIZE s{0, 0};
  if (IsValidImageId(id)) GetImageSize(&s, id);
  return s;
}

// The result carries no reference yet, so it must go through HandOut before it leaves this file.
// Without withPalette the paletteIndex is ignored; with it, a palette that cannot be found fails
// the whole creation.
template <class T>
std::unique_ptr<T> MakeLazy(int id, bool withPalette, int paletteIndex) {
  const SIZE s = ImageSize(id);
  if (s.cx <= 0 || s.cy <= 0) return nullptr;
  auto image = std::make_unique<T>();
  if (withPalette) {
    const CGamePalette* palette = ChoosePalette(id, paletteIndex);
    if (!palette || !image->CreateLazyWithPalette(palette, s.cx, s.cy, id, &GetImageBits)) return nullptr;
  } else if (!image->CreateLazy(s.cx, s.cy, id, &GetImageBits)) {
    return nullptr;
  }
  return image;
}

// A pixel takes two bytes. The product is formed in 64 bits because large sides would overflow an
// int: 40000 x 40000 x 2 is 3,200,000,000. Both sides must be positive, or two negative ones would
// pass the size test.
bool Fits16(int width, int height) {
  return width > 0 && height > 0 &&
         static_cast<long long>(width) * height * 2 <= static_cast<long long>(CGraphicManager::kConversionBufferSize);
}

template <class T = CDIB>
std::unique_ptr<T> Make16(int width, int height, DWORD fill) {
  if (!Fits16(width, height)) return nullptr;
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD c[1];
  } info{};
  // The other header fields stay zero. Zero compression is BI_RGB, which at 16 bits means five
  // bits per channel with the top bit unused, the layout ColorTo555 produces.
  info.h.biBitCount = 16;
  auto image = std::make_unique<T>();
  // The negated height asks for top-down rows, so callers pass a positive height.
  if (!image->CreateFromHeader(reinterpret_cast<BITMAPINFO*>(&info), width, -height, fill)) return nullptr;
  return image;
}

// Converts a lazy 8-bit picture through a palette into a top-down 16-bit one.
bool ConvertTo16(CDIB& lazy, const CGamePalette& palette, CDIB& out) {
  // The destination must be at least as large as the source, since the loops run over the source's
  // size without checking the other. Both callers create the two from the same ImageSize result.
  if (!lazy.LockBits()) return false;
  WORD lut[256];
  // Converting the 256 entries once leaves a table lookup per pixel instead of a colour
  // calculation.
  for (int i = 0; i < 256; ++i) {
    const auto& e = palette.GetEntry(i);
    lut[i] = ColorTo555(RGB(e.peRed, e.peGreen, e.peBlue));
  }
  const int w = lazy.GetWidth(), h = lazy.GetHeight();
  for (int y = 0; y < h; ++y) {
    const BYTE* s = lazy.GetPixelAddress(0, y);
    BYTE* d = out.GetPixelAddress(0, y);
    for (int x = 0; x < w; ++x) {
      // The low byte goes first, as 16-bit DIB pixels are little-endian: pure red, 0x7C00, is
      // stored as 00 7C.
      d[2 * x] = static_cast<BYTE>(lut[s[x]]);
      d[2 * x + 1] = static_cast<BYTE>(lut[s[x]] >> 8);
    }
  }
  lazy.UnlockBits();
  return true;
}

}  // namespace

// Keeps the upper five bits of each channel, red highest. RGB(255, 128, 8) gives 31, 16 and 1,
// packed as 0x7E01. Colours that differ just in the lower three bits become equal, so black and
// RGB(7, 7, 7) are both 0; this matters when the result serves as a colour key.
WORD ColorTo555(COLORREF c) {
  return static_cast<WORD>(((GetRValue(c) >> 3) << 10) | ((GetGValue(c) >> 3) << 5) | (GetBValue(c) >> 3));
}

CDIB* CreateImageDIB(int id, bool withPalette, int paletteIndex) {
  auto image = MakeLazy<CDIB>(id, withPalette, paletteIndex);
  return image ? HandOut(std::move(image)) : nullptr;
}

CSprite* CreateImageSprite(int id, bool withPalette, int paletteIndex) {
  auto sprite = MakeLazy<CSprite>(id, withPalette, paletteIndex);
  if (!sprite) return nullptr;
  // Palette index 0 is the background: GetSpriteRegion leaves pixels of this value out of the
  // region.
  sprite->m_colorKey = 0;
  return HandOut(std::move(sprite));
}

CPhasedSprite* CreatePhasedSprite(int id, int rows, int columns, bool withPalette, int paletteIndex) {
  auto sprite = MakeLazy<CPhasedSprite>(id, withPalette, paletteIndex);
  // The sheet is created whole and then divided into rows and columns. A refused count returns
  // null, and the unique_ptr destroys the sprite.
  if (!sprite || !sprite->SetRowCount(rows) || !sprite->SetColumnCount(columns)) return nullptr;
  sprite->m_colorKey = 0;
  return HandOut(std::move(sprite));
}

CPhasedSprite2* CreateImageListSprite(const int* ids, int count, int paletteIndex) {
  if (!ids || count < 1) return nullptr;
  const SIZE s = ImageSize(ids[0]);
  if (s.cx <= 0 || s.cy <= 0) return nullptr;
  // Every phase is read at the first picture's size: a smaller picture would
  // be read past its end.
  for (int i = 1; i < count; ++i) {
    const SIZE o = ImageSize(ids[i]);
    // Areas are compared, not sides, because the concern is how many bytes can be read: a 64 x 32
    // picture passes after a first one of 32 x 64, both having 2048 pixels. An invalid id has area
    // 0 and is refused here.
    if (static_cast<long long>(o.cx) * o.cy < static_cast<long long>(s.cx) * s.cy) return nullptr;
  }
  // With kOwnPalette the first picture's palette serves the whole list, so the pictures should
  // share their colours.
  const CGamePalette* palette = ChoosePalette(ids[0], paletteIndex);
  if (!palette) return nullptr;
  auto sprite = std::make_unique<CPhasedSprite2>();
  if (!sprite->SetPhaseImages(count, s.cx, s.cy, ids, &GetImageBits, palette)) return nullptr;
  sprite->m_colorKey = 0;
  return HandOut(std::move(sprite));
}

CPhasedImage* CreatePhasedImage(int idA, int idB, int) {
  const SIZE a = ImageSize(idA), b = ImageSize(idB);
  if (a.cx <= 0 || a.cy <= 0 || b.cx <= 0 || b.cy <= 0) return nullptr;
  const CGamePalette* palette = FindImagePalette(idA);
  if (!palette) return nullptr;
  auto image = std::make_unique<CPhasedImage>();
  // The larger width and the larger height are taken separately, so both pictures fit: 100 x 40
  // and 60 x 80 give 100 x 80. The colours come from idA's palette.
  if (!image->CreateFromImages(palette, std::max(a.cx, b.cx), std::max(a.cy, b.cy), idA, idB)) return nullptr;
  image->m_colorKey = 0;
  return HandOut(std::move(image));
}

CPhasedImage* CreatePhasedImageFromDIBs(CDIB* a, CDIB* b, int) {
  // Either picture may be null, but not both. The palette is taken from the first one present, so
  // a's colours win when both are given.
  CDIB* first = a ? a : b;
  if (!first) return nullptr;
  CGamePalette palette;
  if (!palette.CreateFromDIB(first)) return nullptr;
  auto image = std::make_unique<CPhasedImage>();
  if (!image->CreateFromDIBs(&palette, a, b)) return nullptr;
  image->m_colorKey = 0;
  return HandOut(std::move(image));
}

CTileDIB* CreateTileDIB(int width, int height, int id) {
  const SIZE s = ImageSize(id);
  const CGamePalette* palette = IsValidImageId(id) ? FindImagePalette(id) : nullptr;
  if (s.cx <= 0 || !palette) return nullptr;
  auto tile = std::make_unique<CTileDIB>();
  if (!tile->TileFromImage(width, height, palette, s.cx, s.cy, id, &GetImageBits)) return nullptr;
  tile->m_colorKey = 0;
  return HandOut(std::move(tile));
}

CDIB* CreateBlankImage(int width, int height, COLORREF color) {
  const CGamePalette* palette = GetDefaultPalette();
  if (!palette) return nullptr;
  // The image is 8-bit, so the fill is the nearest colour of the default palette and may differ
  // from the one asked for.
  const int index = FindNearestPaletteIndex(palette, GetRValue(color), GetGValue(color), GetBValue(color));
  auto image = std::make_unique<CDIB>();
  if (!image->CreateWithPalette(palette, width, height, static_cast<DWORD>(index))) return nullptr;
  return HandOut(std::move(image));
}

CSprite* CreateBlankSprite(int width, int height, int paletteIndex) {
  // No picture is involved, so kOwnPalette falls back to the default palette here instead of going
  // through ChoosePalette, which would need an id.
  const CGamePalette* palette = paletteIndex == kOwnPalette         ? GetDefaultPalette()
                                : IsValidPaletteIndex(paletteIndex) ? GetPalette(paletteIndex)
                                                                    : nullptr;
  if (!palette) return nullptr;
  auto sprite = std::make_unique<CSprite>();
  sprite->m_colorKey = 0;
  // The fill, index 0, equals the colour key, so the sprite starts out wholly transparent.
  if (!sprite->CreateWithPalette(palette, width, height, 0)) return nullptr;
  return HandOut(std::move(sprite));
}

CSprite* CreateHalftoneSprite(int width, int height, COLORREF color) {
  const CGamePalette* palette = GetDefaultPalette();
  if (!palette) return nullptr;
  const BYTE index =
      static_cast<BYTE>(FindNearestPaletteIndex(palette, GetRValue(color), GetGValue(color), GetBValue(color)));
  auto sprite = std::make_unique<CSprite>();
  sprite->m_colorKey = 0;
  if (!sprite->CreateWithPalette(palette, width, -height, 0)) return nullptr;
  for (int y = 0; y < height; ++y) {
    BYTE* row = sprite->GetPixelAddress(0, y);
    // Makes a checkerboard: pixels where x + y is even take the colour and the rest take the key.
    // Row 0 starts with a coloured pixel, row 1 with a transparent one.
    for (int x = 0; x < width; ++x) row[x] = ((x + y) & 1) == 0 ? index : 0;
  }
  return HandOut(std::move(sprite));
}

CDIB* CreateImageDIB16(int id, bool withPalette, int paletteIndex) {
  // Without the flag the picture's own colours are used.
  const CGamePalette* palette = ChoosePalette(id, withPalette ? paletteIndex : kOwnPalette);
  const SIZE s = ImageSize(id);
  if (!palette || s.cx <= 0) return nullptr;
  auto out = Make16(s.cx, s.cy, 0);
  // The 8-bit source is a temporary and needs no palette of its own, since ConvertTo16 looks the
  // colours up in the palette passed to it.
  CDIB lazy;
  if (!out || !lazy.CreateLazy(s.cx, s.cy, id, &GetImageBits) || !ConvertTo16(lazy, *palette, *out)) return nullptr;
  return HandOut(std::move(out));
}

CDIB* CreateBlankDIB16(int width, int height, COLORREF color) {
  auto out = Make16(width, height, color);
  return out ? HandOut(std::move(out)) : nullptr;
}

CDIB* CreateBorderedRect16(int width, int height, COLORREF inner, COLORREF border) {
  // The whole image is filled with the border colour and the inside is painted over, which leaves
  // a frame one pixel wide. In a 5 x 4 image the loops paint three pixels in rows 1 and 2; with a
  // side of 2 or less nothing is painted and the image is all border.
  auto out = Make16(width, height, border);
  if (!out) return nullptr;
  const WORD w = ColorTo555(inner);
  for (int y = 1; y < height - 1; ++y) {
    BYTE* row = out->GetPixelAddress(1, y);
    for (int x = 0; x < width - 2; ++x) {
      row[2 * x] = static_cast<BYTE>(w);
      row[2 * x + 1] = static_cast<BYTE>(w >> 8);
    }
  }
  return HandOut(std::move(out));
}

CSprite* CreateImageSprite16(int id, const CGamePalette* palette, COLORREF key) {
  const SIZE s = ImageSize(id);
  if (!palette || s.cx <= 0) return nullptr;
  auto out = Make16<CSprite>(s.cx, s.cy, 0);
  CDIB lazy;
  if (!out || !lazy.CreateLazy(s.cx, s.cy, id, &GetImageBits) || !ConvertTo16(lazy, *palette, *out)) return nullptr;
  // The key is reduced the same way as the pixels, so that the two compare equal. Palette colours
  // that fall on the same 555 value as the key become transparent too.
  out->m_colorKey = ColorTo555(key);
  return HandOut(std::move(out));
}

CSprite* CreateColorSprite16(int width, int height, COLORREF color) {
  auto out = Make16<CSprite>(width, height, color);
  if (!out) return nullptr;
  // The key is the fill colour itself, so the sprite is transparent until something else is drawn
  // on it.
  out->m_colorKey = ColorTo555(color);
  return HandOut(std::move(out));
}

CDIB* CreateNineGridImage(int width, int height, int frameId) {
  const SIZE s = ImageSize(frameId);
  const CGamePalette* palette = IsValidImageId(frameId) ? FindImagePalette(frameId) : nullptr;
  // The frame picture is a 3 x 3 sheet: 96 x 48 gives cells of 32 x 16. A picture under three
  // pixels in either direction yields an empty cell and is refused below.
  const int cw = s.cx / 3, ch = s.cy / 3;
  if (!palette || cw <= 0 || ch <= 0) return nullptr;
  auto out = Make16(width, height, 0);
  CPhasedSprite frame;
  CDIB cell;
  if (!out || !frame.CreateLazyWithPalette(palette, s.cx, s.cy, frameId, &GetImageBits) || !frame.SetRowCount(3) ||
      !frame.SetColumnCount(3) || !cell.CreateWithPalette(palette, cw, -ch, 0) || !frame.LockBits())
    return nullptr;
  // Corners once, edges and centre tiled; the right and bottom edges flush,
  // drawn last so that they lie over the tiles before them.
  auto positions = [](int extent, int cellExtent) {
    // For an extent of 100 and cells of 32 the positions are 0, then 32 and 64 for the middle,
    // then 68 for the far edge. The tile at 64 reaches to 95 and is partly covered by the edge
    // cell, which is why the list must keep this order.
    std::vector<std::pair<int, int>> at{{0, 0}};  // (grid index, position)
    for (int p = cellExtent; p < extent - cellExtent; p += cellExtent) at.emplace_back(1, p);
    at.emplace_back(2, extent - cellExtent);
    return at;
  };
  for (const auto& [column, x] : positions(width, cw)) {
    for (const auto& [row, y] : positions(height, ch)) {
      // Phases count along the rows of the sheet, so the bottom left corner (row 2, column 0) is
      // phase 6. The phase passes through the 8-bit cell on its way to the 16-bit result.
      frame.SetPhase(row * 3 + column);
      frame.CDIB::Blit(&cell, 0, 0, cw, ch, 0, 0, -1);
      cell.Blit(out.get(), x, y, cw, ch, 0, 0, -1);
    }
  }
  frame.UnlockBits();
  return HandOut(std::move(out));
}

bool GetSpriteRegion(CDIB* image, CRgn* region) {
  if (!image || !region) return false;
  // The old region is dropped before the checks below, so a later failure does not leave the
  // caller with the former shape.
  region->DeleteObject();
  auto* sprite = dynamic_cast<CSprite*>(image);
  if (!sprite) {
    const RECT r = image->GetRect();
    return region->CreateRectRgnIndirect(&r);
  }
  const int bits = sprite->GetBitCount();
  if (bits != 8 && bits != 16) return false;
  if (!sprite->LockBits()) return false;
  // Runs of pixels other than the key, row by row: a mask of them makes the
  // same region as joining one-pixel-high rectangles, in one pass.
  const long key = sprite->m_colorKey;
  const int w = sprite->GetWidth(), h = sprite->GetHeight();
  // One byte per pixel without row padding, zero meaning outside the region. A row whose address
  // cannot be had is skipped below and so stays outside.
  std::vector<BYTE> mask(static_cast<std::size_t>(w) * static_cast<std::size_t>(h > 0 ? h : 0), 0);
  for (int y = 0; y < h; ++y) {
    const BYTE* row = sprite->GetPixelAddress(0, y);
    if (!row) continue;
    BYTE* m = mask.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    // A 16-bit pixel is put together low byte first, giving the same number that ColorTo555 stored
    // in the key; an 8-bit pixel is compared by palette index.
    for (int x = 0; x < w; ++x) m[x] = (bits == 8 ? row[x] : (row[2 * x] | (row[2 * x + 1] << 8))) != key;
  }
  sprite->UnlockBits();
  // The region object takes over the new handle, so nothing is deleted here.
  return region->Attach(::CreateRgnFromMask(mask.data(), w, h, w));
}

bool GetImageRegion(int id, CRgn* region, int rows, int columns) {
  if (!IsValidImageId(id) || rows < 1 || columns < 1) return false;
  CDIB* sprite = rows == 1 && columns == 1
                     ? static_cast<CDIB*>(CreateImageSprite(id, true, kOwnPalette))
                     : static_cast<CDIB*>(CreatePhasedSprite(id, rows, columns, true, kOwnPalette));
  if (!sprite) return false;
  const bool ok = GetSpriteRegion(sprite, region);
  // The sprite was needed just to find the region. Its one reference is given back whether or not
  // that succeeded.
  sprite->Release();
  return ok;
}

// --- Text ---------------------------------------------------------------------

namespace {

// The description is filled in when the result is true; otherwise callers must not read it and
// pass null on, which selects the default font.
bool DescriptionOf(CFont* font, LOGFONT& out) { return font && font->GetSafeHandle() && font->GetLogFont(&out); }

}  // namespace

CMessageDIB* CreateMessageDIB(const char* text, DWORD style, COLORREF textColor, COLORREF background, CFont* font) {
  const CGamePalette* palette = GetDefaultPalette();
  if (!palette) return nullptr;
  LOGFONT lf;
  const bool own = DescriptionOf(font, lf);
  auto sprite = std::make_unique<CMessageDIB>();
  sprite->m_colorKey = 0;
  if (!sprite->Setup(palette, text, style, textColor, background, CMessageDIB::kDefaultFormat, own ? &lf : nullptr))
    return nullptr;
  return HandOut(std::move(sprite));
}

CMessageDIB* CreateMessageDIBSized(int width, int height, const char* text, COLORREF textColor, COLORREF shadow,
                                   UINT format, CFont* font) {
  const CGamePalette* palette = GetDefaultPalette();
  if (!palette || width <= 0 || width % 4 != 0) return nullptr;
  LOGFONT lf;
  const bool own = DescriptionOf(font, lf);
  auto sprite = std::make_unique<CMessageDIB>();
  sprite->m_colorKey = 0;
  // SetupSized takes no font, so the description has to be set before it runs.
  sprite->SetLogFont(own ? &lf : nullptr);
  const bool shadowed = shadow != kNoShadow;
  // kNoShadow is no real colour. Without a shadow the style bit is left off and white is passed in
  // its place.
  if (!sprite->SetupSized(palette, width, height, text, shadowed ? CMessageDIB::kShadow : 0, textColor,
                          shadowed ? shadow : RGB(255, 255, 255), format))
    return nullptr;
  return HandOut(std::move(sprite));
}

CPhasedMessageDIB* CreatePhasedMessageDIB(int* pageCount, RECT* largestPage, const char* text, int linesPerPage,
                                          DWORD style, COLORREF textColor, COLORREF background, CFont* font) {
  const CGamePalette* palette = GetDefaultPalette();
  if (!palette) return nullptr;
  LOGFONT lf;
  const bool own = DescriptionOf(font, lf);
  auto sprite = std::make_unique<CPhasedMessageDIB>();
  sprite->m_colorKey = 0;
  if (!sprite->Setup(palette, text, style, textColor, background, CMessageDIB::kDefaultFormat, own ? &lf : nullptr,
                     linesPerPage))
    return nullptr;
  // Both results are optional and are written after setup has succeeded, so on a null return the
  // caller's variables are unchanged.
  if (pageCount) *pageCount = sprite->GetPhaseCount();
  if (largestPage) *largestPage = sprite->GetMaxPageRect();
  return HandOut(std::move(sprite));
}

CDIB* CreateLabelImage16(const char* text, COLORREF textColor, COLORREF fill, COLORREF border, CFont* font) {
  LOGFONT lf;
  // A LOGFONT height may be negative, meaning character height instead of cell height, so its
  // magnitude is used; without a usable font 16 is assumed.
  const int h = DescriptionOf(font, lf) ? std::abs(static_cast<int>(lf.lfHeight)) : 16;
  const int length = text ? static_cast<int>(std::strlen(text)) : 0;
  // Allows half the height per byte, so a two-byte Big5 character gets a full square, and rounds
  // up to the multiple of 4 that CreateMessageDIBSized demands. Height 15 with 5 bytes gives 37,
  // rounded to 40. Empty text gives width 0, which is refused there, so the label is null.
  const int width = (h * length / 2 + 3) & ~3;
  CMessageDIB* label = CreateMessageDIBSized(width, h, text, textColor, kNoShadow, DT_CENTER, font);
  if (!label) return nullptr;
  CDIB* box = CreateBorderedRect16(label->GetWidth() + 4, label->GetHeight() + 4, fill, border);
  if (box) {
    label->LockBits();
    // The box is 4 larger each way, so the offset of 2 leaves one pixel of border and one of fill
    // around the text picture.
    label->Blit(box, 2, 2, label->GetWidth(), label->GetHeight(), 0, 0, -1);
    label->UnlockBits();
  }
  label->Release();
  return box;
}
