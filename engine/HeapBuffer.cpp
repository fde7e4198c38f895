/*
 * Gives each buffer one zeroed block and moves bytes in and out of it at a running position. The
 * typed reads and writes put their bytes in order and pass through ReadAt or WriteAt to Transfer,
 * which does the clamping and moves the position; the forms without an offset start where the last
 * transfer ended. The block count, the size limit and the heap flag are globals shared by all
 * buffers.
 */
#include "engine/HeapBuffer.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// The shared heap is the C heap here; what is kept is its life cycle, which
// callers can observe: made on first need, gone when the last block is freed.
bool g_heapExists = false;
int g_blockCount = 0;
LONG g_blockLimit = 0;

void EnsureHeap() { g_heapExists = true; }

// Called from the destructor alone: Free lowers the count but leaves the flag set until some
// buffer is destroyed while no block is held.
void ReleaseHeapIfUnused() {
  if (g_blockCount == 0) g_heapExists = false;
}

}  // namespace

CHeapBuffer::CHeapBuffer() { EnsureHeap(); }

CHeapBuffer::~CHeapBuffer() {
  Free();
  ReleaseHeapIfUnused();
}

bool CHeapBuffer::HeapExists() { return g_heapExists; }
int CHeapBuffer::GetBlockCount() { return g_blockCount; }
void CHeapBuffer::SetBlockLimit(LONG bytes) { g_blockLimit = bytes < 0 ? 0 : bytes; }

BOOL CHeapBuffer::Alloc(LONG n) {
  if (data_ || n < 0) return FALSE;
  if (g_blockLimit != 0 && n > g_blockLimit) return FALSE;
  // Needed again after the constructor, because another buffer's destructor may have cleared the
  // flag since.
  EnsureHeap();
  // Zeroed, so bytes no one wrote read as 0.
  data_ = static_cast<BYTE*>(std::calloc(n > 0 ? static_cast<std::size_t>(n) : 1, 1));
  if (!data_) return FALSE;
  size_ = n;
  position_ = 0;
  ++g_blockCount;
  return TRUE;
}

BOOL CHeapBuffer::Free() {
  if (!data_) return FALSE;
  std::free(data_);
  data_ = nullptr;
  size_ = 0;
  position_ = 0;
  --g_blockCount;
  return TRUE;
}

BYTE* CHeapBuffer::GetPointer(LONG offset) {
  if (!data_) return nullptr;
  if (offset < 0) offset = 0;
  if (offset > size_) offset = size_;
  position_ = offset;
  return data_ + offset;
}

// Copies out when destination is set, otherwise in from source. The offset is clamped first, so
// size_ - offset cannot go negative and the length test cannot overflow. With size 10, offset 8
// and n 4, two bytes move, 2 is returned and the position becomes 10.
LONG CHeapBuffer::Transfer(LONG offset, void* destination, const void* source, LONG n) {
  if (!data_) return 0;
  if (offset < 0) offset = 0;
  if (offset > size_) offset = size_;
  if (n < 0) n = 0;
  if (n > size_ - offset) n = size_ - offset;
  if (n > 0) {
    if (destination)
      std::memmove(destination, data_ + offset, static_cast<std::size_t>(n));
    else if (source)
      std::memmove(data_ + offset, source, static_cast<std::size_t>(n));
  }
  position_ = offset + n;
  return n;
}

LONG CHeapBuffer::ReadAt(LONG offset, void* destination, LONG n) {
  return destination ? Transfer(offset, destination, nullptr, n) : 0;
}
LONG CHeapBuffer::Read(void* destination, LONG n) { return ReadAt(position_, destination, n); }

BYTE CHeapBuffer::ReadByteAt(LONG offset) {
  BYTE b = 0;
  ReadAt(offset, &b, 1);
  return b;
}
BYTE CHeapBuffer::ReadByte() { return ReadByteAt(position_); }

// Bytes past the end stay 0 in b: if only 0x12 is left, the result is 0x1200 big-endian and 0x0012
// little-endian.
WORD CHeapBuffer::ReadWordAt(LONG offset, BOOL bigEndian) {
  BYTE b[2] = {0, 0};
  ReadAt(offset, b, 2);
  return bigEndian ? static_cast<WORD>(b[0] << 8 | b[1]) : static_cast<WORD>(b[1] << 8 | b[0]);
}
WORD CHeapBuffer::ReadWord(BOOL bigEndian) { return ReadWordAt(position_, bigEndian); }

DWORD CHeapBuffer::ReadDwordAt(LONG offset, BOOL bigEndian) {
  BYTE b[4] = {0, 0, 0, 0};
  ReadAt(offset, b, 4);
  if (bigEndian) return DWORD{b[0]} << 24 | DWORD{b[1]} << 16 | DWORD{b[2]} << 8 | b[3];
  return DWORD{b[3]} << 24 | DWORD{b[2]} << 16 | DWORD{b[1]} << 8 | b[0];
}
DWORD CHeapBuffer::ReadDword(BOOL bigEndian) { return ReadDwordAt(position_, bigEndian); }

LONG CHeapBuffer::WriteAt(LONG offset, const void* source, LONG n) {
  return source ? Transfer(offset, nullptr, source, n) : 0;
}
LONG CHeapBuffer::Write(const void* source, LONG n) { return WriteAt(position_, source, n); }

LONG CHeapBuffer::WriteByteAt(BYTE value, LONG offset) { return WriteAt(offset, &value, 1); }
LONG CHeapBuffer::WriteByte(BYTE value) { return WriteByteAt(value, position_); }

LONG CHeapBuffer::WriteWordAt(WORD value, LONG offset, BOOL bigEndian) {
  const BYTE b[2] = {static_cast<BYTE>(bigEndian ? value >> 8 : value),
                     static_cast<BYTE>(bigEndian ? value : value >> 8)};
  return WriteAt(offset, b, 2);
}
LONG CHeapBuffer::WriteWord(WORD value, BOOL bigEndian) { return WriteWordAt(value, position_, bigEndian); }

LONG CHeapBuffer::WriteDwordAt(DWORD value, LONG offset, BOOL bigEndian) {
  BYTE b[4];
  // Big-endian shifts by 24, 16, 8, 0 and little-endian by 0, 8, 16, 24.
  for (int i = 0; i < 4; ++i) b[i] = static_cast<BYTE>(value >> (bigEndian ? 24 - 8 * i : 8 * i));
  return WriteAt(offset, b, 4);
}
LONG CHeapBuffer::WriteDword(DWORD value, BOOL bigEndian) { return WriteDwordAt(value, position_, bigEndian); }
