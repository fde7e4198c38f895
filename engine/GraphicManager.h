#pragma once
// The graphics manager turns image ids into pictures: it loads the 216
// palettes and opens the image files of its image table at start-up, answers
// size and palette queries from the files' entry tables, and hands out
// pixels from an image cache, one arena where the most recently used
// pictures stay until room is needed.
#include <array>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/DIBTypes.h"
#include "engine/GraphicFile.h"
#include "engine/HeapBuffer.h"

class CGamePalette;

struct CImageTableRow {
  const char* name;  // null ends the table
  int firstId;
  int lastId;
  int paletteIndex;
};

extern const CImageTableRow kImageTableRows[];
extern const char* const kPaletteFileNames[216];

struct CImageCacheEntry {
  int width = 0;
  int height = 0;
  int id = -1;
  BYTE* bits = nullptr;
  int pins = 0;  // images that hold these pixels locked
  bool IsValid() const { return id != -1 && bits && width && height; }
  DWORD GetSize() const { return static_cast<DWORD>(width) * static_cast<DWORD>(height); }
};

class CGraphicManager {
 public:
  static constexpr int kMaxId = 8588;
  static constexpr int kPaletteCount = 216;
  static constexpr int kCacheEntries = 512;
  static constexpr int kFlushEntries = 460;
  static constexpr DWORD kMinFreeBytes = 0x8000;
  static constexpr DWORD kCacheRequest = 8388608;
  static constexpr DWORD kCacheMinimum = 2097152;
  static constexpr DWORD kCacheStep = 16384;
  static constexpr DWORD kConversionBufferSize = 3686400;

  CGraphicManager();
  ~CGraphicManager();

  // Loads the palettes and opens the image files. A missing palette is said
  // on standard error unless `tellMissingPalettes` is false (the caller has
  // already said that the whole data set is missing).
  bool Init(bool tellMissingPalettes = true);
  void Term();
  bool IsReady() const { return !m_files.empty(); }
  bool HasFailed() const { return m_failed; }
  const std::string& GetError() const { return m_error; }

  bool AllocateCache();
  bool CacheImage(int id);
  void FlushCache();
  BYTE* GetImageBits(int id);
  void PinImage(int id, bool lock);
  SIZE GetImageSize(int id) const;
  bool GetImageRect(int id, RECT* rect) const;
  CGamePalette* GetImagePalette(int id) const;
  CGamePalette* GetPalette(int index) const;
  BYTE* GetConversionBuffer();

  // Inspection (tools and tests).
  DWORD GetCapacity() const { return m_capacity; }
  DWORD GetFreeBytes() const { return m_free; }
  int GetCacheCount() const { return m_count; }
  const CImageCacheEntry& GetCacheEntry(int i) const { return m_entries[static_cast<std::size_t>(i)]; }
  BYTE* GetCacheBase() const { return m_base; }
  // The row of an id (null when none) and its index in that row's file.
  const CImageTableRow* FindRow(int id, int* rowIndex) const;

 private:
  bool ReserveCache(int id, DWORD size);
  bool Evict(int k);
  bool EvictOne();
  void FlushUnpinned();
  bool AnyPinned() const;
  // The free stretches of the arena (see the .cpp).
  void ResetHoles();
  void AddHole(DWORD at, DWORD size);
  void TakeHole(DWORD at, DWORD size);
  bool FindHole(DWORD size, DWORD* at) const;
  bool ClearStretch(DWORD size);

  std::array<CImageCacheEntry, kCacheEntries> m_entries{};
  int m_count = 0;
  CHeapBuffer m_block;  // the arena, from the private heap
  BYTE* m_base = nullptr;
  DWORD m_free = 0;
  DWORD m_capacity = 0;
  std::map<DWORD, DWORD> m_holes;                // free stretches: offset -> size, never adjoining
  std::set<std::pair<DWORD, DWORD>> m_holeSizes;  // the same stretches as (size, offset)
  bool m_failed = false;
  std::array<std::unique_ptr<CGamePalette>, kPaletteCount> m_palettes;
  std::vector<std::unique_ptr<CGraphicFile>> m_files;  // one per row, in row order
  std::vector<BYTE> m_conversion;
  std::string m_error;
};

CGraphicManager& GetGraphicManager();

bool InitGraphicManager(bool tellMissingPalettes = true);
void TermGraphicManager();
bool IsGraphicManagerReady();
bool CacheImage(int id);
void FlushImageCache();
SIZE GetImageSize(SIZE* out, int id);
bool GetImageRect(int id, RECT* out);
BYTE* GetImageBits(int id);
CGamePalette* GetImagePalette(int id);
CGamePalette* FindImagePalette(int id);
CGamePalette* GetPalette(int index);
CGamePalette* GetDefaultPalette();
bool IsValidImageId(int id);
bool IsValidPaletteIndex(int index);
BYTE* GetConversionBuffer();
