#pragma once
// CGamePalette: the palette of a screen or picture. The attached table
// stands in for the system palette object (the colours the display is given,
// which fades animate); the entry copy is the program's own record of the
// 256 colours, which fades never change.
#include <array>
#include <vector>

#include "engine/DIBTypes.h"

class CDIB;
class CGameFile;

class CGamePalette {
 public:
  static constexpr WORD kVersion = 0x0300;
  static constexpr int kEntries = 256;
  static constexpr int kFirstOwn = 10;  // entries 10..245 are the game's
  static constexpr int kLastOwn = 245;

  CGamePalette();
  virtual ~CGamePalette() = default;

  // Palette file: version 0x0300, count n >= 1, n entries {r, g, b, flags}.
  virtual bool Load(CGameFile* file);
  virtual bool Save(CGameFile* file);

  bool CreateFromDIB(const CDIB* image);
  // A palette of the given entries (flags included); the copy is filled when
  // there are at most 256.
  bool CreateFromEntries(const PALETTEENTRY* entries, int count);
  bool CopyFrom(const CGamePalette* source);
  void CopyEntriesFrom(const CGamePalette* source);
  int GetEntryCount() const { return static_cast<int>(m_attached.size()); }
  bool IsAttached() const { return !m_attached.empty(); }

  void BeginAnimation();
  // Scales every channel by num / den. With a target image, all 256 entries
  // become its colour table; without one the attached palette's own entries
  // 10..245 are animated.
  int Fade(CDIB* target, int num, int den);
  void EndAnimation(CDIB* target);

  // The attached (displayed) entries, as the system would report them.
  const std::vector<PALETTEENTRY>& GetAttachedEntries() const { return m_attached; }
  const std::array<PALETTEENTRY, kEntries>& GetEntries() const { return m_entries; }
  std::array<PALETTEENTRY, kEntries>& GetEntries() { return m_entries; }
  const PALETTEENTRY& GetEntry(int i) const { return m_entries[static_cast<std::size_t>(i & 0xFF)]; }

 private:
  bool Attach(std::vector<PALETTEENTRY> entries);

  std::vector<PALETTEENTRY> m_attached;
  std::array<PALETTEENTRY, kEntries> m_entries{};
};

// Index 10..245 of the palette's displayed colours nearest to (r, g, b) by
// squared distance; the lowest index wins a tie. 10 when there is no palette.
int FindNearestPaletteIndex(const CGamePalette* palette, int red, int green, int blue);
