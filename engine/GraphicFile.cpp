/*
 * Opens a picture file, checks its whole entry table against the file's length and then reads
 * single pictures by index. The entries are kept in memory with absolute offsets and are published
 * after the last one has passed, so a refused file offers no pictures. Open must succeed before
 * ReadImage can work, and Close forgets the entries. The writing half builds the same layout in
 * memory and hands it to a file in one piece.
 */
#include "engine/GraphicFile.h"

#include <cstring>

#include "engine/DIBTypes.h"
#include "engine/HeapBuffer.h"

CGraphicFile::~CGraphicFile() { Close(); }

BOOL CGraphicFile::Close() {
  m_entries.clear();
  return CGameFile::Close();
}

// Close empties the entries but leaves m_error alone, so the reason can still be read after the
// file is shut; the next Open clears it.
bool CGraphicFile::Refuse(const std::string& why) {
  m_error = why;
  Close();
  return false;
}

// The table in one read through a heap buffer; value by value when no
// buffer can be had.
bool CGraphicFile::ReadTable(DWORD n, std::vector<BYTE>& table) {
  // Open has already limited n to kMaxEntries, so this is at most 1,048,576 and cannot overflow.
  const DWORD bytes = 16 * n;
  table.assign(bytes, 0);
  if (bytes == 0) return true;
  CHeapBuffer buffer;
  if (buffer.Alloc(static_cast<LONG>(bytes))) {
    BYTE* p = buffer.GetPointer(0);
    if (ReadAt(4, p, bytes) != bytes) return false;
    std::memcpy(table.data(), p, bytes);
    return true;
  }
  if (Seek(4, begin) != 4) return false;
  for (DWORD i = 0; i < bytes; i += 4) {
    BYTE v[4];
    if (ReadBytes(v, 4) != 4) return false;
    std::memcpy(table.data() + i, v, 4);
  }
  return true;
}

BOOL CGraphicFile::Open(const char* name) {
  Close();
  m_error.clear();
  // Open as long as the game runs and read a picture at a time.
  if (!CGameFile::Open(name, modeRead | modeUnbuffered))
    return Refuse(GetErrorText().empty() ? "cannot open " + std::string(name ? name : "(null)") : GetErrorText()),
           FALSE;
  // Its failures name the file as the other readers do: by its whole path.
  const std::string shown = GetFilePath();
  const std::int64_t length = GetLength();
  BYTE head[4];
  if (ReadAt(0, head, 4) != 4) return Refuse(shown + ": no entry count"), FALSE;
  const DWORD n = LoadLE32(head);
  // The sum is formed in 64 bits so that a huge count cannot wrap round and seem to fit. Two
  // entries need a file of at least 36 bytes.
  if (n > kMaxEntries || 4 + 16 * static_cast<std::int64_t>(n) > length)
    return Refuse(shown + ": entry count " + std::to_string(n) + " does not fit the file"), FALSE;
  std::vector<BYTE> table;
  if (!ReadTable(n, table)) return Refuse(shown + ": short entry table"), FALSE;
  std::vector<GraphicFileEntry> entries(n);
  const std::int64_t base = 4 + 16 * static_cast<std::int64_t>(n);
  for (DWORD i = 0; i < n; ++i) {
    const BYTE* t = table.data() + 16 * i;
    GraphicFileEntry e{LoadLE32(t), LoadLE32(t + 4), LoadLE32(t + 8), LoadLE32(t + 12)};
    // Stored offsets count from the end of the table: with two entries the base is 36, so offset
    // 100 becomes 136. In 64 bits an offset near the DWORD limit cannot wrap past the length
    // check.
    const std::int64_t start = base + e.offset;
    const std::uint64_t pixels = static_cast<std::uint64_t>(e.width) * e.height;
    // Rows are used in place as 4-byte padded rows: the width must be a
    // multiple of 4, and width x height must be the stored size.
    if (e.width > 16384 || e.height > 16384 || pixels != e.size || e.width % 4 != 0 ||
        start + static_cast<std::int64_t>(e.size) > length)
      return Refuse(shown + ": entry " + std::to_string(i) + " is out of bounds or malformed"), FALSE;
    // The cast loses nothing, since the start was just shown to lie within a length that came from
    // a DWORD.
    e.offset = static_cast<DWORD>(start);
    entries[i] = e;
  }
  m_entries = std::move(entries);
  return TRUE;
}

// The pointer leads into m_entries, so it must not be kept across Open or Close.
const GraphicFileEntry* CGraphicFile::GetEntry(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  return &m_entries[static_cast<std::size_t>(i)];
}

bool CGraphicFile::ReadImage(int i, BYTE* buffer) {
  const GraphicFileEntry* e = GetEntry(i);
  if (!e || !buffer || !IsOpen()) return false;
  // The buffer must hold the entry's size in bytes, as GetImageInfo returns it. After a short read
  // the result is false and the buffer may be partly filled.
  return ReadAt(e->offset, buffer, e->size) == e->size;
}

DWORD CGraphicFile::GetImageInfo(int i, SIZE* size) const {
  const GraphicFileEntry* e = GetEntry(i);
  if (!e) {
    if (size) *size = {0, 0};
    return 0;
  }
  if (size) *size = {static_cast<LONG>(e->width), static_cast<LONG>(e->height)};
  return e->size;
}

bool CGraphicFile::GetImageRect(int i, RECT* rect) const {
  const GraphicFileEntry* e = GetEntry(i);
  // A null rect merely asks whether the entry exists.
  if (!rect) return e != nullptr;
  *rect = e ? RECT{0, 0, static_cast<LONG>(e->width), static_cast<LONG>(e->height)} : RECT{};
  return e != nullptr;
}

std::vector<BYTE> MakeGraphicFileBytes(const std::vector<GraphicFilePicture>& pictures) {
  std::vector<BYTE> out(4 + 16 * pictures.size());
  StoreLE32(out.data(), static_cast<DWORD>(pictures.size()));
  DWORD offset = 0;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const auto& p = pictures[i];
    const DWORD size = static_cast<DWORD>(p.width) * static_cast<DWORD>(p.height);
    // One unsuitable picture discards the whole result.
    if (p.width % 4 != 0 || p.pixels.size() != size) return {};
    BYTE* e = out.data() + 4 + 16 * i;
    StoreLE32(e, offset);
    StoreLE32(e + 4, size);
    StoreLE32(e + 8, static_cast<DWORD>(p.width));
    StoreLE32(e + 12, static_cast<DWORD>(p.height));
    // Offsets start at 0 after the table: an 8 x 4 picture followed by a 4 x 4 one get 0 and 32.
    offset += size;
  }
  out.reserve(out.size() + offset);  // one allocation for the whole file
  for (const auto& p : pictures) out.insert(out.end(), p.pixels.begin(), p.pixels.end());
  return out;
}

bool WriteGraphicFile(CGameFile* file, const std::vector<GraphicFilePicture>& pictures) {
  if (!file) return false;
  const std::vector<BYTE> bytes = MakeGraphicFileBytes(pictures);
  // Empty bytes mean a refused picture, not an empty list, which still yields the four bytes of a
  // zero count.
  if (bytes.empty()) return false;
  // The caller opens the file for writing and must also close it, since Close is what puts the new
  // file in place.
  return file->WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
}
