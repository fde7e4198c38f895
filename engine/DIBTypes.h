#pragma once
// The Windows bitmap and palette records the images are written against come
// from the GDI layer. They are plain in-memory records; files are read and
// written field by field with explicit byte order, never by casting them.
#include "platform/gdi/Gdi.h"

constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr int kBitmapFileHeaderSize = 14;
constexpr int kBitmapInfoHeaderSize = 40;
