/*
 * Keeps a window of a large bitmap in memory and reads more from the file as the window moves.
 * m_view is the window in picture coordinates and m_pBits holds its rows bottom-up, while m_pInfo
 * describes the whole picture; the CDIB:: calls therefore give the full size and ViewStride the
 * window's row length. ReadBits fills the first window, and Scroll and SetViewSize change it
 * through the same ReadArea, which CMapDIB replaces for pictures stored as a grid of cells. The
 * file has to stay open as long as the window may change.
 */
#include "engine/BufferedDIB.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/GameFile.h"
#include "platform/gdi/DC.h"
#include "platform/win/Window.h"

IMPLEMENT_DYNCREATE(CBufferedDIB, CDIB)
IMPLEMENT_DYNCREATE(CMapDIB, CBufferedDIB)
IMPLEMENT_DYNCREATE(CMapInfo, CObject)

namespace {

// Right and bottom are exclusive, so rectangles that only touch do not meet; out is then all zero.
bool Intersect(RECT& out, const RECT& a, const RECT& b) {
  out = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  if (out.left >= out.right || out.top >= out.bottom) {
    out = {};
    return false;
  }
  return true;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// Positions of the files we read fit the file class's signed offsets.
bool SeekTo(CGameFile* file, std::int64_t pos) {
  // The range is tested before the cast, which could otherwise cut a large position down to a
  // valid-looking one.
  return pos >= 0 && pos <= 0x7FFFFFFF && file->Seek(static_cast<LONG>(pos), CGameFile::begin) == pos;
}

}  // namespace

CBufferedDIB::CBufferedDIB() = default;
CBufferedDIB::~CBufferedDIB() = default;

bool CBufferedDIB::LoadFile(const char* path) {
  if (!path || !*path) return false;
  auto file = std::make_unique<CGameFile>();
  if (!file->Open(path, CGameFile::modeRead)) return false;
  return ReadFromOwnedFile(std::move(file));
}

bool CBufferedDIB::ReadFromOwnedFile(std::unique_ptr<CGameFile> file) {
  if (!file || !ReadBMP(file.get())) return false;
  // The file is taken over only after a successful read; otherwise it goes away with the parameter
  // and an earlier picture keeps its own.
  m_ownFile = std::move(file);
  return true;
}
int CBufferedDIB::ViewStride() const { return static_cast<int>(StrideOf(GetBitCount(), m_view.right - m_view.left)); }

int CBufferedDIB::GetStride() const { return ViewStride(); }

DWORD CBufferedDIB::GetImageSize() const {
  return static_cast<DWORD>(ViewStride()) * static_cast<DWORD>(m_view.bottom - m_view.top);
}

std::int64_t CBufferedDIB::GetFileOffset(int x, int y) const {
  const int w = CDIB::GetWidth(), h = CDIB::GetHeight();
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  // The file stores the bottom row first: in a picture 100 high, row 99 is at offset 0 and row 0
  // at 99 strides.
  return static_cast<std::int64_t>(h - y - 1) * CDIB::GetStride() + static_cast<std::int64_t>(x) * GetBitCount() / 8;
}

bool CBufferedDIB::IsInView(int x, int y) const {
  return x >= m_view.left && x < m_view.right && y >= m_view.top && y < m_view.bottom;
}

// Takes picture coordinates and gives null outside the window, which is how Blit notices rows that
// are not in memory. With a window from 40 to 140, row 139 is the first in the buffer and row 40
// the last.
BYTE* CBufferedDIB::GetPixelAddress(int x, int y) {
  if (!m_pBits || !m_pInfo) return nullptr;
  if (x < 0 || y < 0 || x >= CDIB::GetWidth() || y >= CDIB::GetHeight() || !IsInView(x, y)) return nullptr;
  const int vh = m_view.bottom - m_view.top;
  return m_pBits + static_cast<std::size_t>(vh + m_view.top - y - 1) * static_cast<std::size_t>(ViewStride()) +
         static_cast<std::size_t>(x - m_view.left) * GetBitCount() / 8;
}

// Reads part of the picture into its place in a buffer laid out for m_view, so callers must set
// m_view to the new window first. An empty area succeeds without reading, and one that reaches
// outside the window is refused.
bool CBufferedDIB::ReadArea(CGameFile* file, BYTE* buffer, const RECT* area) {
  if (!file || !buffer || !area || !m_pInfo) return false;
  const RECT a = *area;
  if (a.left >= a.right || a.top >= a.bottom) return true;
  if (!Inside(a, m_view)) return false;
  const int bpp = GetBitCount();
  const DWORD rowBytes = (static_cast<DWORD>(a.right - a.left) * bpp + 7) / 8;
  const int vstride = ViewStride();
  const int vh = m_view.bottom - m_view.top;
  // The area then spans whole file rows without padding, so they follow each other in the buffer
  // as in the file and one read does.
  if (rowBytes == static_cast<DWORD>(CDIB::GetStride())) {
    if (!SeekTo(file, m_dataStart + GetFileOffset(a.left, a.bottom - 1))) return false;
    const DWORD n = static_cast<DWORD>(a.bottom - a.top) * rowBytes;
    return file->ReadBytes(buffer + static_cast<std::size_t>(rowBytes) * (m_view.bottom - a.bottom), n) == n;
  }
  // Starting with the bottom row makes the file positions rise from read to read.
  for (int y = a.bottom - 1; y >= a.top; --y) {
    if (!SeekTo(file, m_dataStart + GetFileOffset(a.left, y))) return false;
    BYTE* dst = buffer + static_cast<std::size_t>(vh + m_view.top - y - 1) * static_cast<std::size_t>(vstride) +
                static_cast<std::size_t>(a.left - m_view.left) * bpp / 8;
    if (file->ReadBytes(dst, rowBytes) != rowBytes) return false;
  }
  return true;
}

BYTE* CBufferedDIB::ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD) {
  // Partial rows of sub-byte pixels cannot be addressed; buffered pictures
  // are 8 bits or more.
  if (hdr->bmiHeader.biBitCount < 8) return nullptr;
  // The new header stands in for m_pInfo during the read only, because GetBitCount, ViewStride and
  // ReadArea all work from it.
  BITMAPINFO* oldInfo = m_pInfo;
  const RECT oldView = m_view;
  m_pInfo = const_cast<BITMAPINFO*>(hdr);
  // A screenful at most: the game screen's size.
  m_view = {0, 0, std::min<LONG>(hdr->bmiHeader.biWidth, ::GetSystemMetrics(SM_CXSCREEN)),
            std::min<LONG>(hdr->bmiHeader.biHeight, ::GetSystemMetrics(SM_CYSCREEN))};
  const std::int64_t start = static_cast<std::int64_t>(file->GetPosition());
  const std::int64_t oldStart = m_dataStart;
  m_dataStart = start;
  const std::size_t size = static_cast<std::size_t>(ViewStride()) * static_cast<std::size_t>(m_view.bottom);
  BYTE* buffer = AllocBits(size, false);
  bool ok = buffer && m_view.right > 0 && m_view.bottom > 0 && ReadArea(file, buffer, &m_view);
  m_pInfo = oldInfo;
  // Puts the view and data start back, so that they still match the earlier picture.
  if (!ok) {
    ReleaseBits(buffer);
    m_view = oldView;
    m_dataStart = oldStart;
    return nullptr;
  }
  // The earlier file is done with once a new picture has been read.
  if (m_ownFile.get() != file) m_ownFile.reset();
  // A plain pointer: a file passed in by a caller must outlive the scrolling.
  m_pSourceFile = file;
  return buffer;
}

// Moves the window, keeps the pixels both positions share and reads just the uncovered parts.
// Returns 1 when it has moved and 0 for no movement, a target that leaves the picture, or a failed
// read.
int CBufferedDIB::Scroll(int dx, int dy) {
  if (dx == 0 && dy == 0) return 0;
  if (!m_pInfo || !m_pBits) return 0;
  const RECT old = m_view;
  const RECT nv{old.left + dx, old.top + dy, old.right + dx, old.bottom + dy};
  if (!Inside(nv, {0, 0, CDIB::GetWidth(), CDIB::GetHeight()})) return 0;
  RECT o;
  if (Intersect(o, nv, old)) {
    const int bpp = GetBitCount();
    const std::size_t bytes = static_cast<std::size_t>(o.right - o.left) * bpp / 8;
    auto oldAddr = [&](int x, int y) {
      return m_pBits + static_cast<std::size_t>(old.bottom - y - 1) * static_cast<std::size_t>(ViewStride()) +
             static_cast<std::size_t>(x - old.left) * bpp / 8;
    };
    // The row order depends on the direction. Moving down by 10 puts row 10 where row 0 was, so
    // the top rows go first; the other way round would overwrite rows not yet copied.
    if (dy > 0) {
      for (int y = o.top; y < o.bottom; ++y) std::memmove(oldAddr(o.left - dx, y - dy), oldAddr(o.left, y), bytes);
    } else {
      for (int y = o.bottom - 1; y >= o.top; --y) std::memmove(oldAddr(o.left - dx, y - dy), oldAddr(o.left, y), bytes);
    }
    const int oh = o.bottom - o.top, ow = o.right - o.left;
    // The rows newly in view. A window of 100 by 80 at the origin moved by 10, 20 needs rows 80 to
    // 100 over its full width; without vertical movement the band is empty.
    RECT band =
        dy > 0 ? RECT{nv.left, nv.top + oh, nv.right, nv.bottom} : RECT{nv.left, nv.top, nv.right, nv.bottom - oh};
    // The columns newly in view, 100 to 110 in the same example. They are cut to rows 20 to 80
    // below, since the band already covers the corner.
    RECT strip =
        dx > 0 ? RECT{nv.left + ow, nv.top, nv.right, nv.bottom} : RECT{nv.left, nv.top, nv.right - ow, nv.bottom};
    // Set only now: the copying above needed the old window, the reads below need the new one.
    m_view = nv;
    const bool haveBand = band.left < band.right && band.top < band.bottom;
    if (haveBand && !ReadArea(m_pSourceFile, m_pBits, &band)) return 0;
    if (strip.left < strip.right && strip.top < strip.bottom) {
      if (haveBand) {
        strip.top = std::max(strip.top, o.top);
        strip.bottom = std::min(strip.bottom, o.bottom);
      }
      if (strip.top < strip.bottom && !ReadArea(m_pSourceFile, m_pBits, &strip)) return 0;
    }
    return 1;
  }
  // The two windows share nothing, so all of the new one is read.
  m_view = nv;
  return ReadArea(m_pSourceFile, m_pBits, &m_view) ? 1 : 0;
}

int CBufferedDIB::SetViewSize(const SIZE* size) {
  if (!size || !m_pInfo) return 0;
  const int w = CDIB::GetWidth(), h = CDIB::GetHeight();
  if (size->cx <= 0 || size->cy <= 0 || size->cx > w || size->cy > h) return 0;
  if (size->cx == m_view.right - m_view.left && size->cy == m_view.bottom - m_view.top) return 1;
  // The top left corner stays where it is unless the new size passes an edge: in a picture 1000
  // wide, a left of 900 and a width of 200 move the left to 800.
  RECT nv{m_view.left, m_view.top, m_view.left + size->cx, m_view.top + size->cy};
  if (nv.right > w) {
    nv.right = w;
    nv.left = w - size->cx;
  }
  if (nv.bottom > h) {
    nv.bottom = h;
    nv.top = h - size->cy;
  }
  const RECT oldView = m_view;
  m_view = nv;
  const std::size_t bytes = static_cast<std::size_t>(ViewStride()) * static_cast<std::size_t>(size->cy);
  BYTE* buffer = AllocBits(bytes, false);
  if (!buffer || !ReadArea(m_pSourceFile, buffer, &m_view)) {
    ReleaseBits(buffer);
    m_view = oldView;  // keep the old view whole rather than a half-read one
    return 0;
  }
  // The old pixels are given up only after the new buffer has been read in full.
  FreeBits();
  InstallBits(buffer, true);
  return 1;
}

bool CBufferedDIB::WriteBits(CGameFile* file) {
  // Only a view that holds the whole picture can be written out.
  if (m_view.left != 0 || m_view.top != 0 || m_view.right != CDIB::GetWidth() || m_view.bottom != CDIB::GetHeight())
    return false;
  return CDIB::WriteBits(file);
}

// The point given is where the picture's origin lies, not the window's: with x 0 and a view
// starting at 300, the pixels land at 300.
int CBufferedDIB::Draw(CDC* dc, int x, int y) {
  const int w = m_view.right - m_view.left, h = m_view.bottom - m_view.top;
  auto header = OrientedHeader();
  if (!header || !m_pBits || w <= 0 || h <= 0) return 0;
  auto* info = reinterpret_cast<BITMAPINFO*>(header.get());
  // m_pBits holds just the window, so the header must state the window's size and not the
  // picture's.
  info->bmiHeader.biWidth = w;
  info->bmiHeader.biHeight = h;  // the view buffer is bottom-up
  info->bmiHeader.biSizeImage = static_cast<DWORD>(ViewStride()) * static_cast<DWORD>(h);
  return ::StretchDIBits(dc ? dc->GetSafeHdc() : nullptr, x + m_view.left, y + m_view.top, w, h, 0, 0, w, h, m_pBits,
                         info, DIB_RGB_COLORS, SRCCOPY);
}

// --- CMapDIB ----------------------------------------------------------------

bool CMapDIB::SetMapInfo(const MapGrid* grid) {
  if (!grid || grid->columns <= 0 || grid->rows <= 0 || grid->cellWidth <= 0 || grid->cellHeight <= 0 ||
      grid->cellWidth > kMaxDimension || grid->cellHeight > kMaxDimension)
    return false;
  m_info.m_columns = grid->columns;
  m_info.m_rows = grid->rows;
  m_info.m_cellWidth = grid->cellWidth;
  m_info.m_cellHeight = grid->cellHeight;
  m_info.m_mask = grid->mask;
  m_info.m_order = grid->table;
  // The cell buffer is dropped, so the next ReadBits sizes it for the new cells. The grid has to
  // be set before a picture is read.
  m_info.m_cellBytes = 0;
  m_cell.clear();
  m_cell.shrink_to_fit();
  return true;
}

BYTE* CMapDIB::ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD size) {
  if (m_info.m_columns <= 0) return nullptr;  // no grid given
  if (m_cell.empty()) {
    // A cell is stored as a small bitmap with padded rows: 64 by 48 at 8 bits takes 3072 bytes.
    m_info.m_cellBytes =
        StrideOf(hdr->bmiHeader.biBitCount, m_info.m_cellWidth) * static_cast<DWORD>(m_info.m_cellHeight);
    m_cell.assign(m_info.m_cellBytes, 0);
  } else if (m_info.m_cellBytes !=
             StrideOf(hdr->bmiHeader.biBitCount, m_info.m_cellWidth) * static_cast<DWORD>(m_info.m_cellHeight)) {
    return nullptr;  // another depth than the cell buffer was made for
  }
  return CBufferedDIB::ReadBits(file, hdr, size);
}

// Finds the cells that touch the area, reads each whole into m_cell and copies the needed part to
// its place in the window.
bool CMapDIB::ReadArea(CGameFile* file, BYTE* buffer, const RECT* area) {
  if (!file || !buffer || !area || !m_pInfo || m_cell.empty()) return false;
  const int cw = m_info.m_cellWidth, ch = m_info.m_cellHeight;
  const int bpp = GetBitCount();
  // The last index is rounded up and the loops include it, so it can be one cell too far. With
  // cells 64 wide and a view from 100 to 300 the columns run from 1 to 5; column 5 starts at 320
  // and the intersection drops it.
  const int c0 = m_view.left / cw, c1 = (m_view.right + cw - 1) / cw;
  const int r0 = m_view.top / ch, r1 = (m_view.bottom + ch - 1) / ch;
  CDIB over;
  if (!over.CreateOnBits(m_view.right - m_view.left, -(m_view.bottom - m_view.top), buffer, bpp)) return false;
  CDIB cell;
  for (int row = r0; row <= r1; ++row) {
    if (row >= m_info.m_rows) continue;
    for (int col = c0; col <= c1; ++col) {
      if (col >= m_info.m_columns) continue;
      const RECT cr{col * cw, row * ch, col * cw + cw, row * ch + ch};
      RECT in;
      if (!Intersect(in, cr, *area)) continue;
      // Cells lie in the file row by row: with 10 columns, column 2 of row 3 has 32 cells before
      // it.
      const std::int64_t pos =
          m_dataStart + (static_cast<std::int64_t>(col) + static_cast<std::int64_t>(row) * m_info.m_columns) *
                            static_cast<std::int64_t>(m_info.m_cellBytes);
      if (!SeekTo(file, pos)) return false;
      if (file->ReadBytes(m_cell.data(), m_info.m_cellBytes) != m_info.m_cellBytes) return false;
      if (!cell.CreateOnBits(cw, -ch, m_cell.data(), bpp)) return false;
      // The target counts from the window's corner and the source from the cell's; -1 copies every
      // pixel.
      cell.Blit(&over, in.left - m_view.left, in.top - m_view.top, in.right - in.left, in.bottom - in.top,
                in.left - cr.left, in.top - cr.top, -1);
    }
  }
  return true;
}
