#pragma once
// CGraphicFile reads an image file: a count n, n entries {offset, size,
// width, height} (offsets counted from the end of the table), then each
// picture's 8-bit top-down pixels. Every entry is checked when the file is
// opened, so later reads never leave the file or the caller's buffer.
#include <string>
#include <vector>

#include "engine/GameFile.h"

struct GraphicFileEntry {
  DWORD offset;  // absolute
  DWORD size;
  DWORD width;
  DWORD height;
};

class CGraphicFile : public CGameFile {
 public:
  // Largest entry table we accept (far above any file of the game).
  static constexpr DWORD kMaxEntries = 65536;

  CGraphicFile() = default;
  ~CGraphicFile() override;

  // False (with a reason) when the file cannot be opened or its table does
  // not hold.
  BOOL Open(const char* name);
  BOOL Close() override;

  bool ReadImage(int i, BYTE* buffer);
  DWORD GetImageInfo(int i, SIZE* size) const;
  bool GetImageRect(int i, RECT* rect) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  const GraphicFileEntry* GetEntry(int i) const;
  const std::string& GetError() const { return m_error; }

 private:
  bool ReadTable(DWORD n, std::vector<BYTE>& table);
  bool Refuse(const std::string& why);

  std::vector<GraphicFileEntry> m_entries;
  std::string m_error;
};

// Writes an image file from pictures of 8-bit top-down pixels (width a
// multiple of 4). The data kit and the tests use it.
struct GraphicFilePicture {
  int width;
  int height;
  std::vector<BYTE> pixels;
};
bool WriteGraphicFile(CGameFile* file, const std::vector<GraphicFilePicture>& pictures);
// The same as the bytes of a file.
std::vector<BYTE> MakeGraphicFileBytes(const std::vector<GraphicFilePicture>& pictures);
