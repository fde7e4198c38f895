#pragma once
// CGamePalette: the palette of a screen or picture: a GDI palette (the
// colours the display is given, which fades animate) plus the program's own
// copy of the 256 colours, which fades never change.
#include <array>
#include <string>
#include <vector>

#include "engine/DIBTypes.h"
#include "platform/gdi/DC.h"

class CDIB;
class CGameFile;

class CGamePalette : public CPalette {
 public:
  static constexpr WORD kVersion = 0x0300;
  static constexpr int kEntries = 256;
  static constexpr int kFirstOwn = 10;  // entries 10..245 are the game's
  static constexpr int kLastOwn = 245;

  CGamePalette();
  ~CGamePalette() override = default;

  // Palette file: version 0x0300, count n >= 1, n entries {r, g, b, flags}.
  // False with `why` (the file and what is wrong) when it does not read whole.
  virtual bool Load(CGameFile* file, std::string* why = nullptr);
  virtual bool Save(CGameFile* file);

  bool CreateFromDIB(const CDIB* image);
  // A palette of the given entries (flags included); the copy is filled when
  // there are at most 256.
  bool CreateFromEntries(const PALETTEENTRY* entries, int count);
  bool CopyFrom(const CPalette* source);
  void CopyEntriesFrom(const CPalette* source);
  int GetEntryCount() const { return CPalette::GetEntryCount(); }
  bool IsAttached() const { return m_hObject != nullptr; }

  void BeginAnimation();
  // Scales every channel by num / den. With a target image, all 256 entries
  // become its colour table; without one the attached palette's own entries
  // 10..245 are animated.
  int Fade(CDIB* target, int num, int den);
  void EndAnimation(CDIB* target);

  // The GDI palette's (displayed) entries.
  std::vector<PALETTEENTRY> GetAttachedEntries() const;
  const std::array<PALETTEENTRY, kEntries>& GetEntries() const { return m_entries; }
  std::array<PALETTEENTRY, kEntries>& GetEntries() { return m_entries; }
  const PALETTEENTRY& GetEntry(int i) const { return m_entries[static_cast<std::size_t>(i & 0xFF)]; }

 private:
  // A new GDI palette of the entries in place of the old one.
  bool AttachEntries(const PALETTEENTRY* entries, int count);
  std::array<PALETTEENTRY, kEntries> m_entries{};
};

// Index 10..245 of the palette's displayed colours nearest to (r, g, b) by
// squared distance; the lowest index wins a tie. 10 when there is no palette.
int FindNearestPaletteIndex(const CGamePalette* palette, int red, int green, int blue);
