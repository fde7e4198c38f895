/*
 * Implements the byte streams that the image code reads and writes, one over a memory block and
 * one over a stdio file. The word and dword helpers are built on the virtual Read and Write, so
 * both kinds of stream share one little-endian layout whatever the host's byte order. Each stream
 * has a single position for reading and writing, which Seek moves. Data files are opened through a
 * replaceable function pointer that starts out as a plain open by name.
 */
#include "engine/DIBFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

bool CDIBFile::ReadWord(WORD& value) {
  BYTE b[2];
  // On a short read value keeps its old content, but the bytes that were read stay consumed.
  if (Read(b, 2) != 2) return false;
  value = static_cast<WORD>(b[0] | (b[1] << 8));
  return true;
}

bool CDIBFile::ReadDword(DWORD& value) {
  BYTE b[4];
  if (Read(b, 4) != 4) return false;
  // Each byte is widened to DWORD first: a plain BYTE promotes to int, and a top byte of 0x80 or
  // more would shift into the sign bit.
  value = static_cast<DWORD>(b[0]) | (static_cast<DWORD>(b[1]) << 8) | (static_cast<DWORD>(b[2]) << 16) |
          (static_cast<DWORD>(b[3]) << 24);
  return true;
}

bool CDIBFile::WriteWord(WORD value) {
  const BYTE b[2] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8)};
  return Write(b, 2);
}

bool CDIBFile::WriteDword(DWORD value) {
  const BYTE b[4] = {static_cast<BYTE>(value), static_cast<BYTE>(value >> 8), static_cast<BYTE>(value >> 16),
                     static_cast<BYTE>(value >> 24)};
  return Write(b, 4);
}

UINT CDIBMemFile::Read(void* buffer, UINT count) {
  const std::int64_t size = GetLength();
  // Seek may leave the position past the end, so this test must come before the subtraction below,
  // which would otherwise go negative.
  if (m_pos >= size || count == 0) return 0;
  const std::int64_t n = std::min<std::int64_t>(count, size - m_pos);
  std::memcpy(buffer, m_data.data() + m_pos, static_cast<std::size_t>(n));
  m_pos += n;
  return static_cast<UINT>(n);
}

bool CDIBMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return true;
  const std::size_t endPos = static_cast<std::size_t>(m_pos) + count;
  // Writing past the end grows the block, and the gap is filled with zeros: with 10 bytes held and
  // the position at 14, writing 4 bytes gives 18, of which bytes 10 to 13 are zero.
  if (endPos > m_data.size()) m_data.resize(endPos);
  std::memcpy(m_data.data() + m_pos, buffer, count);
  m_pos = static_cast<std::int64_t>(endPos);
  return true;
}

std::int64_t CDIBMemFile::Seek(std::int64_t offset, SeekPosition from) {
  const std::int64_t base = from == begin ? 0 : from == current ? m_pos : GetLength();
  // The overflow test runs before the sum is formed; base is never negative, so only a positive
  // offset can overflow. A refused seek leaves the position where it was.
  if ((offset > 0 && base > std::numeric_limits<std::int64_t>::max() - offset) || base + offset < 0) return -1;
  m_pos = base + offset;
  return m_pos;
}

bool CDIBDiskFile::Open(const std::string& path, bool forWriting) {
  Close();
  m_file = std::fopen(path.c_str(), forWriting ? "w+b" : "rb");
  return m_file != nullptr;
}

void CDIBDiskFile::Close() {
  if (m_file) std::fclose(m_file);
  m_file = nullptr;
}

UINT CDIBDiskFile::Read(void* buffer, UINT count) {
  if (!m_file || count == 0) return 0;
  return static_cast<UINT>(std::fread(buffer, 1, count, m_file));
}

bool CDIBDiskFile::Write(const void* buffer, UINT count) {
  if (!m_file) return false;
  return count == 0 || std::fwrite(buffer, 1, count, m_file) == count;
}

std::int64_t CDIBDiskFile::Seek(std::int64_t offset, SeekPosition from) {
  if (!m_file) return -1;
  const int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
  if (std::fseek(m_file, static_cast<long>(offset), whence) != 0) return -1;
  return GetPosition();
}

std::int64_t CDIBDiskFile::GetPosition() const { return m_file ? std::ftell(m_file) : -1; }

std::int64_t CDIBDiskFile::GetLength() const {
  if (!m_file) return 0;
  // The length is found by moving the stream to its end, so the position is saved here and put
  // back for the next read or write.
  const long pos = std::ftell(m_file);
  std::fseek(m_file, 0, SEEK_END);
  const long len = std::ftell(m_file);
  std::fseek(m_file, pos, SEEK_SET);
  return len;
}

namespace {

std::unique_ptr<CDIBFile> OpenFromWorkingDirectory(const char* name) {
  if (!name || !*name) return nullptr;
  auto file = std::make_unique<CDIBDiskFile>();
  if (!file->Open(name, false)) return nullptr;
  return file;
}

DataFileOpener g_opener = &OpenFromWorkingDirectory;

}  // namespace

std::unique_ptr<CDIBFile> OpenDataFile(const char* name) { return g_opener(name); }

DataFileOpener SetDataFileOpener(DataFileOpener opener) {
  DataFileOpener old = g_opener;
  // A null opener is swapped for the default, so g_opener is never null and OpenDataFile can call
  // it without a test.
  g_opener = opener ? opener : &OpenFromWorkingDirectory;
  return old;
}
