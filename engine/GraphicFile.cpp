#include "engine/GraphicFile.h"

#include <cstring>

bool CGraphicFile::Open(const char* name) {
  Close();
  auto file = OpenDataFile(name);
  if (!file) {
    m_error = std::string("cannot open ") + (name ? name : "(null)");
    return false;
  }
  if (!Open(std::move(file))) {
    m_error = std::string(name) + ": " + m_error;
    return false;
  }
  return true;
}

bool CGraphicFile::Open(std::unique_ptr<CDIBFile> file) {
  Close();
  m_error.clear();
  if (!file) {
    m_error = "no file";
    return false;
  }
  const std::int64_t length = file->GetLength();
  DWORD n = 0;
  if (file->Seek(0, CDIBFile::begin) != 0 || !file->ReadDword(n)) {
    m_error = "no entry count";
    return false;
  }
  if (n > kMaxEntries || 4 + 16 * static_cast<std::int64_t>(n) > length) {
    m_error = "entry count " + std::to_string(n) + " does not fit the file";
    return false;
  }
  std::vector<BYTE> table(16 * static_cast<std::size_t>(n));
  if (n > 0 && file->Read(table.data(), static_cast<UINT>(table.size())) != table.size()) {
    m_error = "short entry table";
    return false;
  }
  auto dw = [&table](std::size_t o) {
    return static_cast<DWORD>(table[o]) | (static_cast<DWORD>(table[o + 1]) << 8) |
           (static_cast<DWORD>(table[o + 2]) << 16) | (static_cast<DWORD>(table[o + 3]) << 24);
  };
  std::vector<GraphicFileEntry> entries(n);
  const std::int64_t base = 4 + 16 * static_cast<std::int64_t>(n);
  for (DWORD i = 0; i < n; ++i) {
    GraphicFileEntry e{dw(16 * i), dw(16 * i + 4), dw(16 * i + 8), dw(16 * i + 12)};
    const std::int64_t start = base + e.offset;
    const std::uint64_t pixels = static_cast<std::uint64_t>(e.width) * e.height;
    // Rows are used in place as 4-byte padded rows: the width must be a
    // multiple of 4, and width x height must be the stored size.
    if (e.width > 16384 || e.height > 16384 || pixels != e.size || e.width % 4 != 0 ||
        start + static_cast<std::int64_t>(e.size) > length) {
      m_error = "entry " + std::to_string(i) + " is out of bounds or malformed";
      return false;
    }
    e.offset = static_cast<DWORD>(start);
    entries[i] = e;
  }
  m_file = std::move(file);
  m_entries = std::move(entries);
  return true;
}

void CGraphicFile::Close() {
  m_file.reset();
  m_entries.clear();
}

const GraphicFileEntry* CGraphicFile::GetEntry(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  return &m_entries[static_cast<std::size_t>(i)];
}

bool CGraphicFile::ReadImage(int i, BYTE* buffer) {
  const GraphicFileEntry* e = GetEntry(i);
  if (!e || !buffer || !m_file) return false;
  if (m_file->Seek(e->offset, CDIBFile::begin) != e->offset) return false;
  return m_file->Read(buffer, e->size) == e->size;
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
  if (!rect) return e != nullptr;
  *rect = e ? RECT{0, 0, static_cast<LONG>(e->width), static_cast<LONG>(e->height)} : RECT{};
  return e != nullptr;
}

bool WriteGraphicFile(CDIBFile* file, const std::vector<GraphicFilePicture>& pictures) {
  if (!file) return false;
  if (!file->WriteDword(static_cast<DWORD>(pictures.size()))) return false;
  DWORD offset = 0;
  for (const auto& p : pictures) {
    const DWORD size = static_cast<DWORD>(p.width) * static_cast<DWORD>(p.height);
    if (p.width % 4 != 0 || p.pixels.size() != size) return false;
    if (!file->WriteDword(offset) || !file->WriteDword(size) || !file->WriteDword(static_cast<DWORD>(p.width)) ||
        !file->WriteDword(static_cast<DWORD>(p.height)))
      return false;
    offset += size;
  }
  for (const auto& p : pictures)
    if (!p.pixels.empty() && !file->Write(p.pixels.data(), static_cast<UINT>(p.pixels.size()))) return false;
  return true;
}
