#pragma once
// Pictures far larger than the screen stay in their BMP file; only the part
// under a view rectangle is held in memory. Scrolling moves what is loaded
// and reads only the newly exposed strips. CMapDIB does the same for a file
// whose pixels are stored as a grid of equally sized cells.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/DIB.h"

class CBufferedDIB : public CDIB {
  DECLARE_DYNCREATE(CBufferedDIB)

 public:
  CBufferedDIB();
  ~CBufferedDIB() override;
  // Opens the picture and keeps its file open for as long as the image
  // lives: scrolling reads from it.
  bool LoadFile(const char* path) override;
  // Reads the picture from an open file and takes the file over.
  bool ReadFromOwnedFile(std::unique_ptr<CGameFile> file);

  BYTE* ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD size) override;
  BYTE* GetPixelAddress(int x, int y) override;
  RECT GetRect() const override { return m_view; }
  DWORD GetImageSize() const override;
  int GetStride() const override;
  int Scroll(int dx, int dy) override;
  int SetViewSize(const SIZE* size) override;
  bool WriteBits(CGameFile* file) override;
  // Draws the part in memory, where it lies in the picture.
  int Draw(CDC* dc, int x, int y) override;

  virtual std::int64_t GetFileOffset(int x, int y) const;
  virtual bool IsInView(int x, int y) const;
  // Reads an area (inside the view) from the file into the view buffer.
  virtual bool ReadArea(CGameFile* file, BYTE* buffer, const RECT* area);

  const RECT& GetView() const { return m_view; }

 protected:
  int ViewStride() const;

  RECT m_view{};
  // The file scrolling reads from: the image's own file, or one the caller
  // of ReadBMP keeps open for the image's whole life.
  CGameFile* m_pSourceFile = nullptr;
  std::unique_ptr<CGameFile> m_ownFile;
  std::int64_t m_dataStart = 0;
};

class CMapInfo : public CObject {
  DECLARE_DYNCREATE(CMapInfo)

 public:
  int m_columns = 0;
  int m_rows = 0;
  int m_cellWidth = 0;
  int m_cellHeight = 0;
  DWORD m_cellBytes = 0;
  const void* m_order = nullptr;  // cell-order table: always empty here
  int m_mask = 0;
  RECT m_view{};
};

// The grid a document hands over: {columns, rows, cell width, cell height,
// mask flag, table}.
struct MapGrid {
  int columns;
  int rows;
  int cellWidth;
  int cellHeight;
  int mask;
  const void* table;
};

class CMapDIB : public CBufferedDIB {
  DECLARE_DYNCREATE(CMapDIB)

 public:
  bool SetMapInfo(const MapGrid* grid);
  BYTE* ReadBits(CGameFile* file, const BITMAPINFO* hdr, DWORD size) override;
  bool ReadArea(CGameFile* file, BYTE* buffer, const RECT* area) override;
  const CMapInfo& GetMapInfo() const { return m_info; }

 private:
  CMapInfo m_info;
  std::vector<BYTE> m_cell;
};
