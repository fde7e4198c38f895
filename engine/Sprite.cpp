/*
 * Gives images a transparent colour key, splits them into animation frames and builds tiled or
 * stretched copies. The key is taken from the corner pixel when the bits arrive, unless one is
 * already set, and then serves both drawing and hit tests. A grid sprite overrides size and pixel
 * access to show one frame, so code needing the whole image calls the CDIB versions by name.
 * Pixels are read between LockBits and UnlockBits, and the image builders report failure by
 * returning false.
 */
#include "engine/Sprite.h"

#include <cstring>

#include "engine/Palette.h"
#include "platform/gdi/DC.h"

IMPLEMENT_DYNCREATE(CSprite, CDIB)
IMPLEMENT_DYNCREATE(CPhasedSprite, CSprite)
IMPLEMENT_DYNCREATE(CPhasedSprite2, CSprite)
IMPLEMENT_DYNCREATE(CTileDIB, CSprite)
IMPLEMENT_DYNCREATE(CStretchDIB, CDIB)

long CSprite::ReadPixel(int x, int y) {
  // The base version is named on purpose. CPhasedSprite's override rejects points outside the
  // frame, and its frame size is still 0 when OnBitsChanged first reads the corner pixel.
  const BYTE* p = CDIB::GetPixelAddress(x, y);
  if (!p) return -1;
  switch (GetBitCount()) {
    case 4:
      // Two pixels share a byte, the even x in the high half: byte 0x3A holds 3, then 10.
      return (x & 1) ? (*p & 0x0F) : (*p >> 4);
    case 8:
      return *p;
    case 16:
      return p[0] | (p[1] << 8);
    case 24:
      // A 24-bit DIB stores blue, green, red, so the value has the layout of a COLORREF. HitTest
      // must build its value the same way, or the comparison with the key fails.
      return (static_cast<long>(p[0]) << 16) | (p[1] << 8) | p[2];
    default:
      return -1;
  }
}

void CSprite::OnBitsChanged() {
  // A key set earlier, kNoKey included, is kept when the bits change.
  if (m_colorKey != kKeyUnknown || !GetBits()) return;
  const long v = ReadPixel(0, 0);
  // (0, 0) of a 4-bit image is the high nibble of the first byte.
  if (v != -1 || GetBitCount() == 4) m_colorKey = v;
}

bool CSprite::CopyFrom(CDIB* source) {
  if (!CDIB::CopyFrom(source)) return false;
  // The key and hit-test mode come over after the pixels, replacing whatever this sprite had. A
  // source that is a plain CDIB leaves both as they are.
  if (auto* s = dynamic_cast<CSprite*>(source)) {
    m_colorKey = s->m_colorKey;
    m_pixelHitTest = s->m_pixelHitTest;
  }
  return true;
}

void CSprite::Blit(CDIB* dest, int destX, int destY, int width, int height, int srcX, int srcY, long key) {
  // Here -1 means the sprite's own key, so a keyed sprite cannot be drawn opaque through this
  // method. Code that wants that calls CDIB::Blit by name, as TileFrom does.
  if (key == -1 && m_colorKey != kNoKey) key = m_colorKey;
  CDIB::Blit(dest, destX, destY, width, height, srcX, srcY, key);
}

// The rectangle is tested first, then the pixel against the key. GetRect and GetPixelAddress are
// virtual, so a grid sprite is tested on its current frame.
bool CSprite::HitTest(int x, int y) {
  const RECT r = GetRect();
  if (x < r.left || y < r.top || x >= r.right || y >= r.bottom) return false;
  if (!m_pixelHitTest || m_colorKey == kNoKey) return true;
  LockBits();
  // If no pixel can be read, -1 stays. It differs from the key, since kNoKey has already returned,
  // so the point counts as a hit.
  long v = -1;
  if (const BYTE* p = GetPixelAddress(x, y)) {
    switch (GetBitCount()) {
      case 4:
        v = (x & 1) ? (*p & 0x0F) : (*p >> 4);
        break;
      case 8:
        v = *p;
        break;
      case 16:
        v = p[0] | (p[1] << 8);
        break;
      case 24:
        v = (static_cast<long>(p[0]) << 16) | (p[1] << 8) | p[2];
        break;
      default:
        break;
    }
  }
  UnlockBits();
  return v != m_colorKey;
}

// --- CPhasedSprite ----------------------------------------------------------

void CPhasedSprite::OnBitsChanged() {
  CSprite::OnBitsChanged();
  // The frame size comes from the whole image, hence the CDIB calls; this class's own GetHeight
  // returns the frame's. Division drops the remainder: 103 rows in 4 frames give 25 each and the
  // last 3 are unused.
  m_phaseHeight = CDIB::GetHeight() / m_rows;
  m_phaseWidth = CDIB::GetWidth() / m_columns;
}

BYTE* CPhasedSprite::GetPixelAddress(int x, int y) {
  // Stay inside the current phase: a point beyond it belongs to another frame.
  if (x < 0 || y < 0 || x >= m_phaseWidth || y >= m_phaseHeight) return nullptr;
  // In column 2 of frames 32 wide, x = 5 becomes 69 in the whole image.
  return CDIB::GetPixelAddress(x + m_phaseWidth * m_column, y + m_phaseHeight * m_row);
}

// Frames are numbered along each row: with 3 columns, phase 7 is row 2, column 1. Passing -1 steps
// to the next frame and wraps to 0 after the last. A number out of range returns -1 and leaves the
// frame unchanged.
int CPhasedSprite::SetPhase(int n) {
  const int count = GetPhaseCount();
  if (n == -1) n = GetPhase() + 1 >= count ? 0 : GetPhase() + 1;
  if (n < 0 || n >= count) return -1;
  if (!SetRow(n / m_columns)) return -1;
  if (m_columns != 1 && !SetColumn(n % m_columns)) return -1;
  return n;
}

bool CPhasedSprite::SetRowCount(int n) {
  // A count that would leave frames less than one pixel high is refused, so the image must have
  // its size before the grid is set.
  if (n <= 0 || CDIB::GetHeight() / n <= 0) return false;
  m_rows = n;
  // Going back to row 0 keeps the row index inside the new count.
  m_row = 0;
  m_phaseHeight = CDIB::GetHeight() / n;
  return true;
}

bool CPhasedSprite::SetColumnCount(int n) {
  if (n <= 0 || CDIB::GetWidth() / n <= 0) return false;
  m_columns = n;
  m_column = 0;
  m_phaseWidth = CDIB::GetWidth() / n;
  return true;
}

bool CPhasedSprite::SetRow(int r) {
  if (r < 0 || r >= m_rows) return false;
  m_row = r;
  return true;
}

bool CPhasedSprite::SetColumn(int c) {
  if (c < 0 || c >= m_columns) return false;
  m_column = c;
  return true;
}

bool CPhasedSprite::CopyFrom(CDIB* source) {
  if (!CSprite::CopyFrom(source)) return false;
  // The grid and current frame are copied only from another grid sprite; any other source leaves
  // this one's grid settings alone.
  if (auto* s = dynamic_cast<CPhasedSprite*>(source)) {
    m_rows = s->m_rows;
    m_columns = s->m_columns;
    m_row = s->m_row;
    m_column = s->m_column;
    m_phaseHeight = s->m_phaseHeight;
    m_phaseWidth = s->m_phaseWidth;
  }
  return true;
}

int CPhasedSprite::Draw(CDC* dc, int x, int y) {
  // The current frame is copied into a temporary image and that is drawn; a failed copy returns 0.
  CDIB phase;
  if (!phase.CopyFrom(this)) return 0;
  return phase.Draw(dc, x, y);
}

// --- CPhasedSprite2 ---------------------------------------------------------

bool CPhasedSprite2::SetPhaseImages(int n, int width, int height, const int* ids, DIBLoader loader,
                                    const CGamePalette* palette) {
  if (n <= 0 || !ids) return false;
  const bool ok = palette ? CreateLazyWithPalette(palette, width, height, ids[0], loader)
                          : CreateLazy(width, height, ids[0], loader);
  if (!ok) return false;
  // The phase list changes only once the image has been created, so a failure there keeps the old
  // list. The ids are copied and the caller's array need not outlive the call.
  m_phaseCount = n;
  m_ids.assign(ids, ids + n);
  m_phase = 0;
  return true;
}

int CPhasedSprite2::SetPhase(int n) {
  if (n == -1) n = m_phase + 1 >= m_phaseCount ? 0 : m_phase + 1;
  // This also guards the index into m_ids: before SetPhaseImages the count is 0, so every number
  // is refused.
  if (n < 0 || n >= m_phaseCount) return kNoPhase;
  m_phase = n;
  // The pixels follow at the next lock; users unlock after every use.
  SetLoaderKey(m_ids[static_cast<std::size_t>(n)]);
  return n;
}

// --- CTileDIB ---------------------------------------------------------------

bool CTileDIB::TileFrom(int width, int height, CDIB* tile) {
  if (width < 0 || height < 0 || !tile || !tile->GetInfo()) return false;
  // Rounds the width up to a multiple of 4, so 10 becomes 12, and the image is created and tiled
  // at that width.
  width = (width + 3) & ~3;
  if (!CreateFromHeader(tile->GetInfo(), width, height, 0)) return false;
  const int tw = tile->GetWidth(), th = tile->GetHeight();
  if (tw <= 0 || th <= 0) return true;
  // Tiles cover a fresh ground with nothing under it to show through, so a
  // keyed tile is laid opaque: its key colour stays a colour of the ground.
  tile->LockBits();
  // Tiles start at each multiple of their size, so the last ones may reach past the edge: at width
  // 100 with 32-pixel tiles the last column starts at 96.
  for (int x = 0; x < width; x += tw)
    for (int y = 0; y < height; y += th) tile->CDIB::Blit(this, x, y, tw, th, 0, 0, -1);
  tile->UnlockBits();
  return true;
}

bool CTileDIB::TileFromImage(int width, int height, const CGamePalette* palette, int tileWidth, int tileHeight, int id,
                             DIBLoader loader) {
  CDIB tile;
  if (!palette || !tile.CreateLazyWithPalette(palette, tileWidth, tileHeight, id, loader)) return false;
  return TileFrom(width, height, &tile);
}

// --- CStretchDIB ------------------------------------------------------------

bool CStretchDIB::StretchFromDIB(int width, int height, CDIB* source) {
  if (!source || !source->GetInfo()) return false;
  // The lock comes before the bits are looked at, and the result goes into ok so that every path
  // after it reaches UnlockBits.
  source->LockBits();
  bool ok = false;
  // A source holding only part of its picture (a buffered view) is refused.
  const DWORD whole = StrideOf(source->GetBitCount(), source->GetInfo()->bmiHeader.biWidth) *
                      static_cast<DWORD>(source->GetInfo()->bmiHeader.biHeight);
  auto header = source->OrientedHeader();
  if (header && source->GetBits() && source->GetImageSize() >= whole)
    ok = StretchFromBits(width, height, reinterpret_cast<BITMAPINFO*>(header.get()), source->GetBits());
  source->UnlockBits();
  return ok;
}

bool CStretchDIB::StretchFromBits(int width, int height, const BITMAPINFO* header, const BYTE* bits) {
  // The new image is created before the size and bits are checked, with a negative size taken as
  // 0, so a call that returns false may already have replaced the old picture.
  if (!header || !CreateFromHeader(header, width < 0 ? 0 : width, height < 0 ? 0 : height, 0)) return false;
  if (width < 0 || height < 0 || !bits) return false;
  const int sw = header->bmiHeader.biWidth;
  // A negative biHeight marks a top-down DIB; the number of rows is its magnitude.
  const int sh = header->bmiHeader.biHeight < 0 ? -header->bmiHeader.biHeight : header->bmiHeader.biHeight;
  if (sw <= 0 || sh <= 0 || width == 0 || height == 0) return true;
  CDC* dc = GetDC(nullptr);
  if (!dc) return false;
  // Scaled to the width rounded up to 4; what lies beyond the image is cut.
  const int old = dc->SetStretchBltMode(COLORONCOLOR);
  const int drawn = ::StretchDIBits(dc->GetSafeHdc(), 0, 0, (width + 3) & ~3, height, 0, 0, sw, sh, bits, header,
                                    DIB_RGB_COLORS, SRCCOPY);
  dc->SetStretchBltMode(old);
  SyncFromDC();
  ReleaseDC();
  // StretchDIBits returns the number of scan lines copied, and 0 means failure.
  return drawn != 0;
}

bool CStretchDIB::StretchFromImage(int width, int height, const CGamePalette* palette, int srcWidth, int srcHeight,
                                   int id, DIBLoader loader) {
  if (!palette) return false;
  CDIB lazy, plain;
  if (!lazy.CreateLazyWithPalette(palette, srcWidth, srcHeight, id, loader)) return false;
  // The picture is first drawn at its own size into an ordinary image, because StretchFromDIB
  // refuses a source that holds only part of its rows.
  if (!plain.CreateWithPalette(palette, srcWidth, srcHeight, 0)) return false;
  lazy.LockBits();
  lazy.Blit(&plain, 0, 0, srcWidth, srcHeight, 0, 0, -1);
  lazy.UnlockBits();
  return StretchFromDIB(width, height, &plain);
}
