#include "engine/DIB.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "engine/GameFile.h"
#include "engine/Palette.h"
#include "engine/Sprite.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/DC.h"
#include "platform/mfc/WinApp.h"

IMPLEMENT_DYNCREATE(CDIB, CObject)

namespace {

struct LoaderPin {
  DIBLoader loader = nullptr;
  CDIB::DIBPin pin = nullptr;
  CDIB::DIBLoadedSize size = nullptr;
};
LoaderPin g_loaderPin;

void PutHeader(BYTE* block, const BITMAPINFOHEADER& hdr) { std::memcpy(block, &hdr, sizeof(hdr)); }

}  // namespace

static_assert(sizeof(BITMAPINFOHEADER) == 40, "the header is 40 bytes");

CDIB::CDIB() = default;

CDIB::~CDIB() {
  DropDC();
  FreeBits();
  delete[] reinterpret_cast<BYTE*>(m_pInfo);
}

void CDIB::SetLoaderPin(DIBLoader loader, DIBPin pin, DIBLoadedSize size) { g_loaderPin = {loader, pin, size}; }

int CDIB::GetColorCount(const BITMAPINFO* info) {
  if (!info) return 0;
  int bits;
  if (info->bmiHeader.biSize == 12) {
    // Core header: bcBitCount is the last word of its 12 bytes.
    WORD bc;
    std::memcpy(&bc, reinterpret_cast<const BYTE*>(info) + 10, 2);
    bits = bc;
  } else {
    bits = info->bmiHeader.biBitCount;
  }
  if (bits > 24) return 1 << 24;
  int count = 1 << bits;
  if (info->bmiHeader.biSize != 12 && info->bmiHeader.biClrUsed != 0 &&
      info->bmiHeader.biClrUsed < static_cast<DWORD>(count))
    count = static_cast<int>(info->bmiHeader.biClrUsed);
  return count;
}

int CDIB::GetTableSize(const BITMAPINFO* info) {
  const int n = GetColorCount(info);
  return n > 256 ? 0 : n;
}

DWORD CDIB::StrideOf(int bitCount, int width) {
  const std::uint64_t bytes = (static_cast<std::uint64_t>(bitCount) * static_cast<std::uint64_t>(width) + 7) / 8;
  return static_cast<DWORD>((bytes + 3) & ~static_cast<std::uint64_t>(3));
}

RGBQUAD* CDIB::GetColors() const {
  if (!m_pInfo) return nullptr;
  return reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(m_pInfo) + kBitmapInfoHeaderSize);
}

BYTE* CDIB::NewHeader(const BITMAPINFOHEADER& hdr, int tableEntries, const RGBQUAD* table) {
  const std::size_t size = kBitmapInfoHeaderSize + 4 * static_cast<std::size_t>(tableEntries);
  BYTE* block = new (std::nothrow) BYTE[size];
  if (!block) return nullptr;
  std::memset(block, 0, size);
  BITMAPINFOHEADER h = hdr;
  h.biSize = kBitmapInfoHeaderSize;
  h.biPlanes = 1;
  h.biCompression = BI_RGB;
  h.biXPelsPerMeter = h.biYPelsPerMeter = 0;
  h.biClrImportant = 0;
  PutHeader(block, h);
  if (table && tableEntries > 0)
    std::memcpy(block + kBitmapInfoHeaderSize, table, 4 * static_cast<std::size_t>(tableEntries));
  return block;
}

void CDIB::InstallHeader(BYTE* block) {
  delete[] reinterpret_cast<BYTE*>(m_pInfo);
  m_pInfo = reinterpret_cast<BITMAPINFO*>(block);
}

BYTE* CDIB::AllocBits(std::size_t bytes, bool zeroed) {
  bytes = std::max<std::size_t>(bytes, 1);
  return static_cast<BYTE*>(zeroed ? std::calloc(bytes, 1) : std::malloc(bytes));
}

void CDIB::ReleaseBits(BYTE* bits) { std::free(bits); }

void CDIB::FreeBits() {
  if (m_pinned && g_loaderPin.pin) g_loaderPin.pin(m_pinnedKey, false);
  m_pinned = false;
  if (m_ownsBits) ReleaseBits(m_pBits);
  m_pBits = nullptr;
  m_ownsBits = false;
}

void CDIB::InstallBits(BYTE* bits, bool owned) {
  m_pBits = bits;
  m_ownsBits = owned;
}

int CDIB::GetWidth() const { return m_pInfo ? m_pInfo->bmiHeader.biWidth : 0; }
int CDIB::GetHeight() const { return m_pInfo ? m_pInfo->bmiHeader.biHeight : 0; }
RECT CDIB::GetRect() const { return {0, 0, GetWidth(), GetHeight()}; }
int CDIB::Scroll(int, int) { return 1; }
int CDIB::SetViewSize(const SIZE*) { return 1; }

int CDIB::GetStride() const {
  if (!m_pInfo) return 0;
  return static_cast<int>(StrideOf(m_pInfo->bmiHeader.biBitCount, m_pInfo->bmiHeader.biWidth));
}

DWORD CDIB::GetImageSize() const {
  if (!m_pInfo) return 0;
  return StrideOf(m_pInfo->bmiHeader.biBitCount, m_pInfo->bmiHeader.biWidth) *
         static_cast<DWORD>(m_pInfo->bmiHeader.biHeight);
}

BYTE* CDIB::GetPixelAddress(int x, int y) {
  if (!m_pInfo || !m_pBits) return nullptr;
  const int w = CDIB::GetWidth(), h = CDIB::GetHeight();
  if (x < 0 || y < 0 || x >= w || y >= h) return nullptr;
  const int r = m_topDown ? y : h - 1 - y;
  return m_pBits + static_cast<std::size_t>(CDIB::GetStride()) * static_cast<std::size_t>(r) +
         static_cast<std::size_t>(x) * m_pInfo->bmiHeader.biBitCount / 8;
}

namespace {

bool SizeOk(int width, int height) {
  return width >= 0 && width <= CDIB::kMaxDimension && height >= -CDIB::kMaxDimension && height <= CDIB::kMaxDimension;
}

bool BitCountOk(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24; }

}  // namespace

bool CDIB::CreateFromHeader(const BITMAPINFO* templ, int width, int height, DWORD fill) {
  if (!templ || !SizeOk(width, height) || !BitCountOk(templ->bmiHeader.biBitCount)) return false;
  BITMAPINFOHEADER h = templ->bmiHeader;
  const int table = GetTableSize(templ);
  h.biWidth = width;
  h.biHeight = height < 0 ? -height : height;
  h.biSizeImage = StrideOf(h.biBitCount, width) * static_cast<DWORD>(h.biHeight);
  BYTE* block = NewHeader(h, table, reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(templ) + 40));
  if (!block) return false;
  // The pixels first: an image whose allocation fails keeps what it held,
  // rather than a new size with no pixels behind it.
  BYTE* bits = AllocBits(h.biSizeImage, true);
  if (!bits) {
    delete[] block;
    return false;
  }
  InstallHeader(block);
  FreeBits();
  m_loader = nullptr;
  m_loaderKey = -1;
  m_topDown = height < 0;
  InstallBits(bits, true);
  if (fill != 0) Fill(fill);  // zero is every format's zero bytes, there already
  OnBitsChanged();
  return true;
}

bool CDIB::CreateWithPalette(const CGamePalette* palette, int width, int height, DWORD fill) {
  if (!palette || !SizeOk(width, height)) return false;
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height < 0 ? -height : height;
  h.biBitCount = 8;
  h.biSizeImage = StrideOf(8, width) * static_cast<DWORD>(h.biHeight);
  RGBQUAD table[256];
  for (int i = 0; i < 256; ++i) {
    const auto& e = palette->GetEntry(i);
    table[i] = {e.peBlue, e.peGreen, e.peRed, 0};
  }
  BYTE* block = NewHeader(h, 256, table);
  if (!block) return false;
  // The pixels first: an image whose allocation fails keeps what it held,
  // rather than a new size with no pixels behind it.
  BYTE* bits = AllocBits(h.biSizeImage, true);
  if (!bits) {
    delete[] block;
    return false;
  }
  InstallHeader(block);
  FreeBits();
  m_loader = nullptr;
  m_loaderKey = -1;
  m_topDown = height < 0;
  InstallBits(bits, true);
  if (fill != 0) Fill(fill);
  OnBitsChanged();
  return true;
}

bool CDIB::AttachBits(const BITMAPINFO* info, BYTE* bits, bool copy) {
  if (!info || !BitCountOk(info->bmiHeader.biBitCount)) return false;
  const int w = info->bmiHeader.biWidth, hgt = info->bmiHeader.biHeight;
  if (!SizeOk(w, hgt)) return false;
  BITMAPINFOHEADER h = info->bmiHeader;
  h.biHeight = hgt < 0 ? -hgt : hgt;
  const int table = GetTableSize(info);
  BYTE* block = NewHeader(h, table, reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const BYTE*>(info) + 40));
  if (!block) return false;
  const DWORD size = StrideOf(h.biBitCount, w) * static_cast<DWORD>(h.biHeight);
  BYTE* owned = nullptr;
  if (copy) {
    owned = AllocBits(size, bits == nullptr);
    if (!owned) {
      delete[] block;
      return false;
    }
    if (bits) std::memcpy(owned, bits, size);
  }
  InstallHeader(block);
  FreeBits();
  m_loader = nullptr;
  m_loaderKey = -1;
  m_topDown = hgt < 0;
  if (copy)
    InstallBits(owned, true);
  else
    InstallBits(bits, false);
  OnBitsChanged();
  return true;
}

bool CDIB::CreateOnBits(int width, int height, BYTE* bits, int bitCount) {
  if (!BitCountOk(bitCount) || !SizeOk(width, height)) return false;
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height < 0 ? -height : height;
  h.biBitCount = static_cast<WORD>(bitCount);
  h.biSizeImage = StrideOf(bitCount, width) * static_cast<DWORD>(h.biHeight);
  BYTE* block = NewHeader(h, bitCount <= 8 ? 1 << bitCount : 0, nullptr);
  if (!block) return false;
  InstallHeader(block);
  FreeBits();
  m_loader = nullptr;
  m_loaderKey = -1;
  m_topDown = height > 0;
  InstallBits(bits, false);
  OnBitsChanged();
  return true;
}

bool CDIB::CreateLazy(int width, int height, int key, DIBLoader loader) {
  if (!SizeOk(width, height)) return false;
  BITMAPINFOHEADER h;
  h.biWidth = width;
  h.biHeight = height < 0 ? -height : height;
  h.biBitCount = 8;
  h.biSizeImage = StrideOf(8, width) * static_cast<DWORD>(h.biHeight);
  BYTE* block = NewHeader(h, 256, nullptr);
  if (!block) return false;
  InstallHeader(block);
  FreeBits();
  m_topDown = height > 0;
  m_loaderKey = key;
  m_loader = loader;
  return true;
}

bool CDIB::CreateLazyFrom(const CDIB* templ, int width, int height, int key, DIBLoader loader) {
  if (!templ || !templ->m_pInfo || !SizeOk(width, height)) return false;
  BITMAPINFOHEADER h = templ->m_pInfo->bmiHeader;
  h.biWidth = width;
  h.biHeight = height < 0 ? -height : height;
  h.biSizeImage = StrideOf(h.biBitCount, width) * static_cast<DWORD>(h.biHeight);
  BYTE* block = NewHeader(h, GetTableSize(templ->m_pInfo), templ->GetColors());
  if (!block) return false;
  InstallHeader(block);
  FreeBits();
  m_topDown = height > 0;
  m_loaderKey = key;
  m_loader = loader;
  return true;
}

bool CDIB::CreateLazyWithPalette(const CGamePalette* palette, int width, int height, int key, DIBLoader loader) {
  if (!palette || !CreateLazy(width, height, key, loader)) return false;
  RGBQUAD* table = GetColors();
  for (int i = 0; i < 256; ++i) {
    const auto& e = palette->GetEntry(i);
    table[i] = {e.peBlue, e.peGreen, e.peRed, 0};
  }
  return true;
}

int CDIB::Release() {
  // Only the step from 1 to 0 deletes: a stray Release of an image its owner
  // holds directly (count 0) leaves it below 0, so that no later pair of
  // AddRef and Release can delete it under that owner.
  const int n = --m_refCount;
  if (n == 0) delete this;
  return n;
}

bool CDIB::LockBits() {
  if (m_loader && !m_pBits) {
    BYTE* bits = m_loader(m_loaderKey);
    // A picture smaller than this image's rows would be read past its end.
    if (bits && g_loaderPin.size && m_loader == g_loaderPin.loader &&
        g_loaderPin.size(m_loaderKey) < CDIB::GetImageSize())
      bits = nullptr;
    if (bits) {
      InstallBits(bits, false);
      if (g_loaderPin.pin && m_loader == g_loaderPin.loader) {
        g_loaderPin.pin(m_loaderKey, true);
        m_pinned = true;
        m_pinnedKey = m_loaderKey;
      }
      OnBitsChanged();
    }
  }
  return m_pBits != nullptr;
}

int CDIB::UnlockBits() {
  if (!m_loader) return 0;
  FreeBits();
  return 1;
}

bool CDIB::CopyFrom(CDIB* source) {
  if (!source || !source->m_pInfo) return false;
  auto* phased = dynamic_cast<CPhasedSprite*>(source);
  if (phased && !dynamic_cast<CPhasedSprite*>(this)) {
    const int w = source->GetWidth(), h = source->GetHeight();
    if (!CreateFromHeader(source->m_pInfo, w, h, 0)) return false;
    m_topDown = source->m_topDown;
    source->LockBits();
    source->Blit(this, 0, 0, GetWidth(), GetHeight(), 0, 0, -1);
    source->UnlockBits();
    return true;
  }
  if (!AttachBits(source->m_pInfo, nullptr, true)) return false;
  m_topDown = source->m_topDown;
  source->LockBits();
  if (source->m_pBits) {
    // A buffered source holds only its view: copy no more than it has.
    const DWORD n = std::min(CDIB::GetImageSize(), source->GetImageSize());
    std::memcpy(m_pBits, source->m_pBits, n);
  }
  source->UnlockBits();
  return true;
}

BYTE* CDIB::ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD size) {
  const DWORD image =
      StrideOf(hdr->bmiHeader.biBitCount, hdr->bmiHeader.biWidth) * static_cast<DWORD>(hdr->bmiHeader.biHeight);
  // Never read more than the picture holds, whatever the file header says,
  // and never allocate for rows the file cannot hold: a tiny file must not
  // ask for a picture's worth of memory.
  const DWORD at = file->GetPosition(), length = file->GetLength();
  if (length < at || image > length - at) return nullptr;
  const DWORD toRead = std::min(size, image);
  BYTE* buffer = AllocBits(image, false);
  if (!buffer) return nullptr;
  if (file->ReadBytes(buffer, toRead) != toRead) {
    ReleaseBits(buffer);
    return nullptr;
  }
  std::memset(buffer + toRead, 0, image - toRead);
  return buffer;
}

bool CDIB::ReadBMP(CGameFile* file) {
  if (!file) return false;
  const DWORD start = file->GetPosition();
  BYTE fh[kBitmapFileHeaderSize];
  if (file->ReadBytes(fh, sizeof fh) != sizeof fh || LoadLE16(fh) != kBitmapFileType) return false;
  const DWORD fileSize = LoadLE32(fh + 2), offBits = LoadLE32(fh + 10);
  BYTE raw[kBitmapInfoHeaderSize];
  if (file->ReadBytes(raw, 4) != 4 || LoadLE32(raw) != kBitmapInfoHeaderSize) return false;
  if (file->ReadBytes(raw + 4, 36) != 36) return false;
  BITMAPINFOHEADER h;
  h.biWidth = static_cast<LONG>(LoadLE32(raw + 4));
  h.biHeight = static_cast<LONG>(LoadLE32(raw + 8));
  h.biPlanes = LoadLE16(raw + 12);
  h.biBitCount = LoadLE16(raw + 14);
  h.biCompression = LoadLE32(raw + 16);
  h.biSizeImage = LoadLE32(raw + 20);
  h.biClrUsed = LoadLE32(raw + 32);
  // Only uncompressed pictures of the depths we draw, of a sane size.
  if (h.biCompression != BI_RGB || !BitCountOk(h.biBitCount)) return false;
  if (h.biWidth <= 0 || h.biWidth > kMaxDimension || h.biHeight == 0 || h.biHeight < -kMaxDimension ||
      h.biHeight > kMaxDimension)
    return false;
  // A file stored top-down (negative height) is kept top-down, its height
  // made positive as every header here holds it: taken as bottom-up it would
  // show upside down.
  const bool topDown = h.biHeight < 0;
  if (topDown) h.biHeight = -h.biHeight;
  // A colour count above what the depth can index is no fault of the file:
  // the table then holds as many colours as the depth has (GetColorCount).
  std::size_t tmpBlock[(40 + 4 * 256) / sizeof(std::size_t) + 1];
  BYTE* probe = reinterpret_cast<BYTE*>(tmpBlock);
  PutHeader(probe, h);
  const int n = GetTableSize(reinterpret_cast<BITMAPINFO*>(probe));
  h.biSizeImage = StrideOf(h.biBitCount, h.biWidth) * static_cast<DWORD>(h.biHeight);
  std::unique_ptr<BYTE[]> block(NewHeader(h, n, nullptr));
  if (!block) return false;
  if (n > 0 && file->ReadBytes(block.get() + 40, static_cast<UINT>(4 * n)) != static_cast<UINT>(4 * n)) return false;
  const DWORD dataSize = fileSize > offBits ? fileSize - offBits : 0;
  if (dataSize == 0) return false;  // the pixels would lie outside the file
  if (offBits > 0x7FFFFFFFu - start || file->Seek(static_cast<LONG>(start + offBits), CGameFile::begin) < 0)
    return false;
  BYTE* bits = ReadBits(file, reinterpret_cast<BITMAPINFO*>(block.get()), dataSize);
  if (!bits) return false;
  InstallHeader(block.release());
  FreeBits();
  InstallBits(bits, true);
  m_topDown = topDown;
  m_loader = nullptr;
  m_loaderKey = -1;
  OnBitsChanged();
  return true;
}

bool CDIB::WriteBMPHeader(CGameFile* file) {
  if (!file || !m_pInfo) return false;
  const DWORD n = static_cast<DWORD>(GetTableSize(m_pInfo));
  const DWORD image = StrideOf(m_pInfo->bmiHeader.biBitCount, m_pInfo->bmiHeader.biWidth) *
                      static_cast<DWORD>(m_pInfo->bmiHeader.biHeight);
  BYTE head[kBitmapFileHeaderSize + kBitmapInfoHeaderSize] = {};
  StoreLE16(head, kBitmapFileType);
  StoreLE32(head + 2, image + 4 * n + 54);
  StoreLE32(head + 10, 4 * n + 54);
  const BITMAPINFOHEADER& h = m_pInfo->bmiHeader;
  BYTE* info = head + kBitmapFileHeaderSize;
  StoreLE32(info, kBitmapInfoHeaderSize);
  StoreLE32(info + 4, static_cast<DWORD>(h.biWidth));
  StoreLE32(info + 8, static_cast<DWORD>(h.biHeight));
  StoreLE16(info + 12, 1);
  StoreLE16(info + 14, h.biBitCount);
  StoreLE32(info + 16, h.biCompression);
  StoreLE32(info + 20, h.biSizeImage);
  StoreLE32(info + 32, h.biClrUsed);
  LockBits();
  bool ok = file->WriteBytes(head, sizeof head) == sizeof head;
  if (ok && n > 0) ok = file->WriteBytes(GetColors(), 4 * n) == 4 * n;
  if (!ok) UnlockBits();
  return ok;
}

bool CDIB::WriteBits(CGameFile* file) {
  bool ok = file && m_pInfo && m_pBits;
  if (ok) {
    const DWORD stride = static_cast<DWORD>(CDIB::GetStride());
    const int h = CDIB::GetHeight();
    if (m_topDown) {
      for (int r = h - 1; r >= 0 && ok; --r)
        ok = file->WriteBytes(m_pBits + stride * static_cast<DWORD>(r), stride) == stride;
    } else {
      const DWORD n = stride * static_cast<DWORD>(h);
      ok = file->WriteBytes(m_pBits, n) == n;
    }
  }
  UnlockBits();
  return ok;
}

bool CDIB::WriteBMP(CGameFile* file) { return WriteBMPHeader(file) && WriteBits(file); }

// The program keeps its bitmaps as tables of colours, not as packed images
// in memory to draw on: the bitmap is converted into pixels the image owns,
// so drawing on one image never changes what the next load gives.
bool CDIB::LoadResource(int id) {
  HBITMAP bitmap = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id & 0xFFFF));
  if (!bitmap) return false;
  BITMAP shape{};
  bool ok = ::GetObject(bitmap, sizeof shape, &shape) == static_cast<int>(sizeof shape) && shape.bmWidth > 0 &&
            shape.bmHeight > 0;
  BITMAPINFO info{};
  std::vector<BYTE> pixels;
  if (ok) {
    // 24 bits, blue, green, red, top-down as the bitmap's rows run.
    info.bmiHeader.biSize = kBitmapInfoHeaderSize;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    pixels.resize(static_cast<std::size_t>(StrideOf(24, shape.bmWidth)) * static_cast<std::size_t>(shape.bmHeight));
    HDC screen = ::GetDC(nullptr);
    ok = ::GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), pixels.data(), &info, DIB_RGB_COLORS) ==
         shape.bmHeight;
    if (screen) ::ReleaseDC(nullptr, screen);
  }
  ::DeleteObject(bitmap);
  return ok && AttachBits(&info, pixels.data(), true);
}

bool CDIB::LoadFile(const char* path) {
  // Without a path there is no one to ask: the open dialog is not offered.
  if (!path || !*path) return false;
  CGameFile file;
  if (!file.Open(path, CGameFile::modeRead)) return false;
  return ReadBMP(&file);
}

bool CDIB::SaveFile(const char* path) {
  // Without a path the save dialog is not offered, as LoadFile offers no
  // open dialog: the window layer has no file dialog, and every caller
  // names its file. Nothing is written and the answer is false.
  if (!path || !*path) return false;
  // The file is written beside the target and renamed over it on Close, so a
  // failed save leaves the old file whole. The player who asked for the
  // picture is told in a box, not only whoever reads standard error.
  CGameFile file;
  if (!file.Open(path, CGameFile::modeWrite | CGameFile::modeCreate)) {
    AfxMessageBox("Failed to open file");
    return false;
  }
  if (!WriteBMP(&file)) {
    file.Abort();
    AfxMessageBox("Failed to save file");
    return false;
  }
  if (!file.Close()) {
    AfxMessageBox("Failed to save file");
    return false;
  }
  return true;
}

// --- Device contexts --------------------------------------------------------

std::unique_ptr<BYTE[]> CDIB::OrientedHeader() const {
  if (!m_pInfo) return nullptr;
  const std::size_t size = kBitmapInfoHeaderSize + 4 * static_cast<std::size_t>(GetTableSize(m_pInfo));
  std::unique_ptr<BYTE[]> block(new (std::nothrow) BYTE[size]);
  if (!block) return nullptr;
  std::memcpy(block.get(), m_pInfo, size);
  // The held height is always positive; GDI takes the orientation from its sign.
  if (m_topDown) reinterpret_cast<BITMAPINFO*>(block.get())->bmiHeader.biHeight = -m_pInfo->bmiHeader.biHeight;
  return block;
}

void CDIB::DropDC() {
  if (m_pDC) {
    if (m_hOldBitmap) ::SelectObject(m_pDC->GetSafeHdc(), m_hOldBitmap);
    delete m_pDC;
  }
  if (m_hSection) ::DeleteObject(m_hSection);
  m_pDC = nullptr;
  m_hSection = nullptr;
  m_hOldBitmap = nullptr;
}

CDC* CDIB::GetDC(CDC* reference) {
  if (m_pDC) return m_pDC;
  if (!m_pInfo) return nullptr;
  LockBits();
  // The section must hold the picture whole: a buffered view is only a part.
  // It takes the picture's own orientation (a top-down picture's height
  // negated), so what is drawn into it lands on the rows it is drawn on.
  const DWORD whole = CDIB::GetImageSize();
  auto header = OrientedHeader();
  if (!m_pBits || GetImageSize() < whole || !header) {
    UnlockBits();
    return nullptr;
  }
  HDC ref = reference ? reference->GetSafeHdc() : nullptr;
  HDC screen = ref ? nullptr : ::GetDC(nullptr);
  void* sectionBits = nullptr;
  HBITMAP section = ::CreateDIBSection(ref ? ref : screen, reinterpret_cast<BITMAPINFO*>(header.get()), DIB_RGB_COLORS,
                                       &sectionBits, nullptr, 0);
  HDC memory = section ? ::CreateCompatibleDC(ref ? ref : screen) : nullptr;
  if (screen) ::ReleaseDC(nullptr, screen);
  if (!section || !sectionBits || !memory) {
    if (memory) ::DeleteDC(memory);
    if (section) ::DeleteObject(section);
    UnlockBits();
    return nullptr;
  }
  std::memcpy(sectionBits, m_pBits, whole);
  m_pDC = new CDC;
  m_pDC->Attach(memory);
  m_hSection = section;
  m_hOldBitmap = ::SelectObject(memory, section);
  return m_pDC;
}

bool CDIB::SyncFromDC() {
  if (!m_pDC || !m_hSection || !m_pBits || GetImageSize() < CDIB::GetImageSize()) return false;
  auto header = OrientedHeader();
  if (!header) return false;
  const UINT lines = static_cast<UINT>(CDIB::GetHeight());
  if (::GetDIBits(m_pDC->GetSafeHdc(), m_hSection, 0, lines, m_pBits, reinterpret_cast<BITMAPINFO*>(header.get()),
                  DIB_RGB_COLORS) != static_cast<int>(lines))
    return false;
  OnBitsChanged();
  return true;
}

void CDIB::ReleaseDC() {
  // Only a DC that GetDC made locked the bits; releasing none unlocks nothing,
  // so a stray release cannot unbalance the lock count.
  const bool held = m_pDC != nullptr;
  DropDC();
  if (held) UnlockBits();
}

int CDIB::Draw(CDC* dc, int x, int y) {
  if (!m_pInfo) return 0;
  auto header = OrientedHeader();
  if (!header) return 0;
  const int w = CDIB::GetWidth(), h = CDIB::GetHeight();
  return ::StretchDIBits(dc ? dc->GetSafeHdc() : nullptr, x, y, w, h, 0, 0, w, h, m_pBits,
                         reinterpret_cast<BITMAPINFO*>(header.get()), DIB_RGB_COLORS, SRCCOPY);
}
