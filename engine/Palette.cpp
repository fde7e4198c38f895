#include "engine/Palette.h"

#include "engine/DIB.h"
#include "engine/GameFile.h"

CGamePalette::CGamePalette() = default;

bool CGamePalette::Attach(std::vector<PALETTEENTRY> entries) {
  if (entries.empty()) return false;
  m_attached = std::move(entries);
  return true;
}

bool CGamePalette::Load(CGameFile* file) {
  if (!file) return false;
  BYTE head[4];
  if (file->ReadBytes(head, 4) != 4) return false;
  const WORD version = LoadLE16(head), count = LoadLE16(head + 2);
  if (version != kVersion || count == 0) return false;
  std::vector<BYTE> raw(static_cast<std::size_t>(count) * 4);
  if (file->ReadBytes(raw.data(), static_cast<UINT>(raw.size())) != raw.size()) return false;
  std::vector<PALETTEENTRY> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i] = {raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
  if (!Attach(entries)) return false;
  if (count == kEntries) std::copy(entries.begin(), entries.end(), m_entries.begin());
  return true;
}

bool CGamePalette::Save(CGameFile* file) {
  if (!file || !IsAttached()) return false;
  std::vector<BYTE> raw(4);
  StoreLE16(raw.data(), kVersion);
  StoreLE16(raw.data() + 2, static_cast<WORD>(m_attached.size()));
  raw.reserve(4 + m_attached.size() * 4);
  for (const auto& e : m_attached) raw.insert(raw.end(), {e.peRed, e.peGreen, e.peBlue, e.peFlags});
  return file->WriteBytes(raw.data(), static_cast<UINT>(raw.size())) == raw.size();
}

bool CGamePalette::CreateFromDIB(const CDIB* image) {
  if (!image || !image->GetInfo()) return false;
  const int n = CDIB::GetColorCount(image->GetInfo());
  if (n < 1 || n > kEntries) return false;
  const RGBQUAD* table = image->GetColors();
  std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const BYTE flags = (i <= 9 || i >= 246) ? 0 : PC_NOCOLLAPSE;
    entries[static_cast<std::size_t>(i)] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, flags};
  }
  if (!Attach(entries)) return false;
  // The copy is read back from the attached palette, as many entries as it has.
  std::copy(m_attached.begin(), m_attached.end(), m_entries.begin());
  return true;
}

bool CGamePalette::CreateFromEntries(const PALETTEENTRY* entries, int count) {
  if (!entries || count < 1) return false;
  if (!Attach(std::vector<PALETTEENTRY>(entries, entries + count))) return false;
  if (count <= kEntries) std::copy(m_attached.begin(), m_attached.end(), m_entries.begin());
  return true;
}

bool CGamePalette::CopyFrom(const CGamePalette* source) {
  if (!source || !source->IsAttached()) return false;
  if (!Attach(source->m_attached)) return false;
  if (m_attached.size() <= kEntries) std::copy(m_attached.begin(), m_attached.end(), m_entries.begin());
  return true;
}

void CGamePalette::CopyEntriesFrom(const CGamePalette* source) {
  if (!source) return;
  const std::size_t n = std::min<std::size_t>(source->m_attached.size(), kEntries);
  for (std::size_t i = 0; i < n; ++i) {
    m_entries[i].peRed = source->m_attached[i].peRed;
    m_entries[i].peGreen = source->m_attached[i].peGreen;
    m_entries[i].peBlue = source->m_attached[i].peBlue;
  }
}

void CGamePalette::BeginAnimation() {
  for (int i = kFirstOwn; i <= kLastOwn; ++i) m_entries[static_cast<std::size_t>(i)].peFlags = PC_RESERVED;
  for (int i = kFirstOwn; i <= kLastOwn && i < GetEntryCount(); ++i)
    m_attached[static_cast<std::size_t>(i)] = m_entries[static_cast<std::size_t>(i)];
}

int CGamePalette::Fade(CDIB* target, int num, int den) {
  if (den <= 0 || num < 0) return 0;  // nothing sensible to scale by
  if (num > den) num = den;
  auto scale = [num, den](BYTE c) { return static_cast<BYTE>(c * num / den); };
  if (target) {
    if (target->GetInfo() && CDIB::GetColorCount(target->GetInfo()) <= 256) {
      RGBQUAD* table = target->GetColors();
      const int n = CDIB::GetColorCount(target->GetInfo());
      for (int i = 0; i < n; ++i) {
        const auto& e = m_entries[static_cast<std::size_t>(i)];
        table[i] = {scale(e.peBlue), scale(e.peGreen), scale(e.peRed), 0};
      }
    }
    return 0;
  }
  for (int i = kFirstOwn; i <= kLastOwn && i < GetEntryCount(); ++i) {
    auto& a = m_attached[static_cast<std::size_t>(i)];
    if (!(a.peFlags & PC_RESERVED)) continue;  // only animatable entries change
    const auto& e = m_entries[static_cast<std::size_t>(i)];
    a.peRed = scale(e.peRed);
    a.peGreen = scale(e.peGreen);
    a.peBlue = scale(e.peBlue);
  }
  return 0;
}

void CGamePalette::EndAnimation(CDIB* target) {
  for (int i = kFirstOwn; i <= kLastOwn; ++i) m_entries[static_cast<std::size_t>(i)].peFlags = PC_NOCOLLAPSE;
  for (int i = kFirstOwn; i <= kLastOwn && i < GetEntryCount(); ++i)
    m_attached[static_cast<std::size_t>(i)] = m_entries[static_cast<std::size_t>(i)];
  if (target && target->GetInfo() && CDIB::GetColorCount(target->GetInfo()) <= 256) {
    RGBQUAD* table = target->GetColors();
    const int n = CDIB::GetColorCount(target->GetInfo());
    for (int i = 0; i < n; ++i) {
      const auto& e = m_entries[static_cast<std::size_t>(i)];
      table[i] = {e.peBlue, e.peGreen, e.peRed, 0};
    }
  }
}

int FindNearestPaletteIndex(const CGamePalette* palette, int red, int green, int blue) {
  if (!palette) return CGamePalette::kFirstOwn;
  const auto& entries = palette->GetAttachedEntries();
  int best = CGamePalette::kFirstOwn;
  long bestDist = -1;
  for (int i = CGamePalette::kFirstOwn; i <= CGamePalette::kLastOwn && i < static_cast<int>(entries.size()); ++i) {
    const auto& e = entries[static_cast<std::size_t>(i)];
    const long dr = e.peRed - red, dg = e.peGreen - green, db = e.peBlue - blue;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return best;
}
