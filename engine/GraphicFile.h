#pragma once
// CGraphicFile reads an image file: a count n, n entries {offset, size,
// width, height} (offsets counted from the end of the table), then each
// picture's 8-bit top-down pixels. Every entry is checked when the file is
// opened, so later reads never leave the file or the caller's buffer.
#include <memory>
#include <string>
#include <vector>

#include "engine/DIBFile.h"

struct GraphicFileEntry {
  DWORD offset;  // absolute
  DWORD size;
  DWORD width;
  DWORD height;
};

class CGraphicFile {
 public:
  // Largest entry table we accept (far above any file of the game).
  static constexpr DWORD kMaxEntries = 65536;

  // Opens through OpenDataFile; false (with a reason) when the file cannot be
  // opened or its table does not hold.
  bool Open(const char* name);
  // Takes a file already open (tests, the fuzzer).
  bool Open(std::unique_ptr<CDIBFile> file);
  void Close();
  bool IsOpen() const { return m_file != nullptr; }

  bool ReadImage(int i, BYTE* buffer);
  DWORD GetImageInfo(int i, SIZE* size) const;
  bool GetImageRect(int i, RECT* rect) const;
  int GetCount() const { return static_cast<int>(m_entries.size()); }
  const GraphicFileEntry* GetEntry(int i) const;
  const std::string& GetError() const { return m_error; }

 private:
  std::unique_ptr<CDIBFile> m_file;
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
bool WriteGraphicFile(CDIBFile* file, const std::vector<GraphicFilePicture>& pictures);
