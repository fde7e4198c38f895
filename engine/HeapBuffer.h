#pragma once
// CHeapBuffer: a block of memory with the typed accessors of CGameFile, so a
// file can be read whole and parsed in memory. Every transfer is clamped to
// the block: reads and writes never leave it.
#include <cstddef>

#include "platform/win/Types.h"

class CHeapBuffer {
 public:
  CHeapBuffer();
  CHeapBuffer(const CHeapBuffer&) = delete;
  CHeapBuffer& operator=(const CHeapBuffer&) = delete;
  ~CHeapBuffer();

  // FALSE when a block is already held (the old one stays) or memory runs out.
  BOOL Alloc(LONG n);
  // FALSE when nothing is held.
  BOOL Free();
  LONG GetSize() const { return size_; }
  LONG GetPosition() const { return position_; }
  // Address of the offset (clamped to the size), which becomes the position;
  // null when nothing is held.
  BYTE* GetPointer(LONG offset);

  LONG ReadAt(LONG offset, void* destination, LONG n);
  LONG Read(void* destination, LONG n);
  BYTE ReadByteAt(LONG offset);
  BYTE ReadByte();
  WORD ReadWordAt(LONG offset, BOOL bigEndian);
  WORD ReadWord(BOOL bigEndian);
  DWORD ReadDwordAt(LONG offset, BOOL bigEndian);
  DWORD ReadDword(BOOL bigEndian);

  LONG WriteAt(LONG offset, const void* source, LONG n);
  LONG Write(const void* source, LONG n);
  LONG WriteByteAt(BYTE value, LONG offset);
  LONG WriteByte(BYTE value);
  LONG WriteWordAt(WORD value, LONG offset, BOOL bigEndian);
  LONG WriteWord(WORD value, BOOL bigEndian);
  LONG WriteDwordAt(DWORD value, LONG offset, BOOL bigEndian);
  LONG WriteDword(DWORD value, BOOL bigEndian);

  // The process-wide heap: it exists while some buffer holds a block (or a
  // buffer has been made since the last one let go).
  static bool HeapExists();
  static int GetBlockCount();
  // The largest block the heap will give (0 = no limit): lets tests stand
  // for a machine short of memory.
  static void SetBlockLimit(LONG bytes);

 private:
  LONG Transfer(LONG offset, void* destination, const void* source, LONG n);

  LONG size_ = 0;
  LONG position_ = 0;
  BYTE* data_ = nullptr;
};
