#pragma once
// The Windows bitmap and palette records the images are written against come
// from the GDI layer. They are plain in-memory records; files are read and
// written field by field with explicit byte order, never by casting them.
#include "platform/gdi/Gdi.h"

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr int kBitmapFileHeaderSize = 14;
constexpr int kBitmapInfoHeaderSize = 40;

// Little-endian fields of the image formats.
inline WORD LoadLE16(const BYTE* p) { return static_cast<WORD>(p[0] | p[1] << 8); }
inline DWORD LoadLE32(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | static_cast<DWORD>(p[1]) << 8 | static_cast<DWORD>(p[2]) << 16 |
         static_cast<DWORD>(p[3]) << 24;
}
inline void StoreLE16(BYTE* p, WORD v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
}
inline void StoreLE32(BYTE* p, DWORD v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<BYTE>(v >> (8 * i));
}
