/*
 * Builds GDI palettes from palette files, picture colour tables, other palettes or plain entry
 * lists, and fades them. Each way of building one goes through the same attach step, which swaps
 * the GDI object, and then refreshes the program's copy in m_entries where the entry count allows.
 * Fades read that copy and write scaled colours either to a picture's colour table or to the GDI
 * palette. On the GDI palette the order is BeginAnimation, Fade as often as needed, then
 * EndAnimation.
 */
#include "engine/Palette.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/DIB.h"
#include "engine/GameFile.h"

CGamePalette::CGamePalette() = default;

bool CGamePalette::AttachEntries(const PALETTEENTRY* entries, int count) {
  // The count must fit palNumEntries, a WORD, so 65535 entries are the limit.
  if (!entries || count < 1 || count > 0xFFFF) return false;
  // LOGPALETTE holds its first entry; the rest follow it.
  std::vector<BYTE> block(sizeof(LOGPALETTE) + sizeof(PALETTEENTRY) * static_cast<std::size_t>(count));
  auto* lp = reinterpret_cast<LOGPALETTE*>(block.data());
  lp->palVersion = kVersion;
  lp->palNumEntries = static_cast<WORD>(count);
  std::memcpy(lp->palPalEntry, entries, sizeof(PALETTEENTRY) * static_cast<std::size_t>(count));
  HPALETTE palette = ::CreatePalette(lp);
  if (!palette) return false;
  // The old palette is deleted only once the new one exists, so a failed creation leaves the
  // object as it was.
  DeleteObject();
  return Attach(palette);
}

std::vector<PALETTEENTRY> CGamePalette::GetAttachedEntries() const {
  std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(GetEntryCount()));
  if (!entries.empty()) GetPaletteEntries(0, static_cast<UINT>(entries.size()), entries.data());
  return entries;
}

bool CGamePalette::Load(CGameFile* file, std::string* why) {
  if (!file) return false;
  auto refuse = [&](const std::string& what) {
    if (why) *why = file->GetFilePath() + ": " + what;
    return false;
  };
  BYTE head[4];
  if (file->ReadBytes(head, 4) != 4) return refuse(file->HasError() ? "cannot be read" : "too short for a palette");
  const WORD version = LoadLE16(head), count = LoadLE16(head + 2);
  if (version != kVersion) return refuse("not a palette (version " + std::to_string(version) + ")");
  if (count == 0) return refuse("holds no colours");
  // The count is held against the bytes left before a buffer is made for it: 256 colours need 1024
  // bytes after the 4-byte header.
  const DWORD at = file->GetPosition(), length = file->GetLength();
  if (length < at || length - at < 4u * count)
    return refuse("cut short: " + std::to_string(count) + " colours are not all there");
  std::vector<BYTE> raw(static_cast<std::size_t>(count) * 4);
  if (file->ReadBytes(raw.data(), static_cast<UINT>(raw.size())) != raw.size())
    return refuse(file->HasError() ? "cannot be read"
                                   : "cut short: " + std::to_string(count) + " colours are not all there");
  std::vector<PALETTEENTRY> entries(count);
  for (std::size_t i = 0; i < count; ++i) entries[i] = {raw[i * 4], raw[i * 4 + 1], raw[i * 4 + 2], raw[i * 4 + 3]};
  if (!AttachEntries(entries.data(), count)) return refuse("cannot be made into a palette");
  // Only a full set of 256 replaces the program's copy; with another count the GDI palette changes
  // and the copy keeps its earlier colours.
  if (count == kEntries) std::copy(entries.begin(), entries.end(), m_entries.begin());
  return true;
}

bool CGamePalette::Save(CGameFile* file) {
  if (!file || !IsAttached()) return false;
  // The GDI palette's colours are written, not the copy's, so a save in the middle of a palette
  // fade stores the dimmed ones.
  const std::vector<PALETTEENTRY> entries = GetAttachedEntries();
  std::vector<BYTE> raw(4);
  StoreLE16(raw.data(), kVersion);
  StoreLE16(raw.data() + 2, static_cast<WORD>(entries.size()));
  raw.reserve(4 + entries.size() * 4);
  for (const auto& e : entries) raw.insert(raw.end(), {e.peRed, e.peGreen, e.peBlue, e.peFlags});
  return file->WriteBytes(raw.data(), static_cast<UINT>(raw.size())) == raw.size();
}

bool CGamePalette::CreateFromDIB(const CDIB* image) {
  if (!image || !image->GetInfo()) return false;
  const int n = CDIB::GetColorCount(image->GetInfo());
  if (n < 1 || n > kEntries) return false;
  const RGBQUAD* table = image->GetColors();
  std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Entries 0..9 and 246..255, where Windows keeps its static colours, carry no flag.
    // PC_NOCOLLAPSE asks for the others to get slots of their own in the system palette instead of
    // being matched to a colour already there.
    const BYTE flags = (i <= 9 || i >= 246) ? 0 : PC_NOCOLLAPSE;
    entries[static_cast<std::size_t>(i)] = {table[i].rgbRed, table[i].rgbGreen, table[i].rgbBlue, flags};
  }
  if (!AttachEntries(entries.data(), n)) return false;
  // The copy is read back from the GDI palette, as many entries as it has.
  GetPaletteEntries(0, static_cast<UINT>(n), m_entries.data());
  return true;
}

bool CGamePalette::CreateFromEntries(const PALETTEENTRY* entries, int count) {
  if (!AttachEntries(entries, count)) return false;
  if (count <= kEntries) std::copy(entries, entries + count, m_entries.begin());
  return true;
}

bool CGamePalette::CopyFrom(const CPalette* source) {
  // Copying a palette onto itself changes nothing and succeeds if one is attached.
  if (!source || !source->GetSafeHandle() || source == this) return source == this && IsAttached();
  const int n = source->GetEntryCount();
  std::vector<PALETTEENTRY> entries(static_cast<std::size_t>(n));
  if (n < 1 || source->GetPaletteEntries(0, static_cast<UINT>(n), entries.data()) != static_cast<UINT>(n)) return false;
  if (!AttachEntries(entries.data(), n)) return false;
  if (n <= kEntries) std::copy(entries.begin(), entries.end(), m_entries.begin());
  return true;
}

// Takes over the colours alone: the flags in the copy stay, and so does the GDI palette, which
// receives these colours when BeginAnimation or EndAnimation next writes entries 10..245.
void CGamePalette::CopyEntriesFrom(const CPalette* source) {
  if (!source || !source->GetSafeHandle()) return;
  PALETTEENTRY entries[kEntries];
  const UINT n = source->GetPaletteEntries(0, kEntries, entries);
  for (UINT i = 0; i < n; ++i) {
    m_entries[i].peRed = entries[i].peRed;
    m_entries[i].peGreen = entries[i].peGreen;
    m_entries[i].peBlue = entries[i].peBlue;
  }
}

void CGamePalette::BeginAnimation() {
  // AnimatePalette changes only entries marked PC_RESERVED, so without this step a fade of the GDI
  // palette would have no effect.
  for (int i = kFirstOwn; i <= kLastOwn; ++i) m_entries[static_cast<std::size_t>(i)].peFlags = PC_RESERVED;
  if (IsAttached()) SetPaletteEntries(kFirstOwn, kLastOwn - kFirstOwn + 1, &m_entries[kFirstOwn]);
}

namespace {

// Rounds down: 100 at 1/3 gives 33. The result fits a byte because callers keep num between 0 and
// den.
BYTE Scale(BYTE c, int num, int den) { return static_cast<BYTE>(c * num / den); }

void PutTable(CDIB* target, const std::array<PALETTEENTRY, CGamePalette::kEntries>& entries, int num, int den) {
  if (!target || !target->GetInfo() || CDIB::GetColorCount(target->GetInfo()) > 256) return;
  RGBQUAD* table = target->GetColors();
  const int n = CDIB::GetColorCount(target->GetInfo());
  // The whole table is scaled, the entries outside 10..245 included, and RGBQUAD wants blue first
  // where PALETTEENTRY has red first.
  for (int i = 0; i < n; ++i) {
    const auto& e = entries[static_cast<std::size_t>(i)];
    table[i] = {Scale(e.peBlue, num, den), Scale(e.peGreen, num, den), Scale(e.peRed, num, den), 0};
  }
}

}  // namespace

// Each step scales the untouched copy, not the last result, so steps don't add up: a channel of
// 200 shows 100 at 1/2 and then 50 at 1/4. A ratio above 1 counts as 1, which gives the full
// colours back.
int CGamePalette::Fade(CDIB* target, int num, int den) {
  if (den <= 0 || num < 0) return 0;  // nothing sensible to scale by
  if (num > den) num = den;
  if (target) {
    PutTable(target, m_entries, num, den);
    return 0;
  }
  if (!IsAttached()) return 0;
  // Only the entries flagged for animation change in the GDI palette.
  PALETTEENTRY scaled[kLastOwn - kFirstOwn + 1];
  for (int i = kFirstOwn; i <= kLastOwn; ++i) {
    const auto& e = m_entries[static_cast<std::size_t>(i)];
    scaled[i - kFirstOwn] = {Scale(e.peRed, num, den), Scale(e.peGreen, num, den), Scale(e.peBlue, num, den),
                             PC_RESERVED};
  }
  AnimatePalette(kFirstOwn, kLastOwn - kFirstOwn + 1, scaled);
  return 0;
}

// Ends a fade at full strength whatever its last step was, since both the GDI palette and the
// target's table are written from the unscaled copy. Replacing PC_RESERVED takes the entries out
// of animation again.
void CGamePalette::EndAnimation(CDIB* target) {
  for (int i = kFirstOwn; i <= kLastOwn; ++i) m_entries[static_cast<std::size_t>(i)].peFlags = PC_NOCOLLAPSE;
  if (IsAttached()) SetPaletteEntries(kFirstOwn, kLastOwn - kFirstOwn + 1, &m_entries[kFirstOwn]);
  PutTable(target, m_entries, 1, 1);
}

int FindNearestPaletteIndex(const CGamePalette* palette, int red, int green, int blue) {
  if (!palette || !palette->IsAttached()) return CGamePalette::kFirstOwn;
  // The colours as GDI holds them.
  PALETTEENTRY entries[CGamePalette::kLastOwn - CGamePalette::kFirstOwn + 1];
  const int n = static_cast<int>(palette->GetPaletteEntries(CGamePalette::kFirstOwn, std::size(entries), entries));
  int best = CGamePalette::kFirstOwn;
  // -1 means nothing compared yet, so the first entry is always taken. For (10, 10, 10), an entry
  // (13, 10, 10) scores 9 and loses to (10, 12, 12), which scores 8.
  long bestDist = -1;
  for (int i = 0; i < n; ++i) {
    const auto& e = entries[i];
    const long dr = e.peRed - red, dg = e.peGreen - green, db = e.peBlue - blue;
    const long d = dr * dr + dg * dg + db * db;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = CGamePalette::kFirstOwn + i;
    }
  }
  return best;
}
