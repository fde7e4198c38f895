#pragma once
// Sprites: images laid over others, with a colour key for their transparent
// pixels and a hit test on their visible ones. Phased sprites hold animation
// frames as a grid in one image (CPhasedSprite) or as separate same-size
// images fetched by id (CPhasedSprite2). CTileDIB and CStretchDIB build an
// owned image from another one.
#include <vector>

#include "engine/DIB.h"

class CSprite : public CDIB {
  DECLARE_DYNCREATE(CSprite)

 public:
  static constexpr long kKeyUnknown = 0x7FFFFFFF;  // taken from pixel (0, 0)
  static constexpr long kNoKey = -1;

  void OnBitsChanged() override;
  bool CopyFrom(CDIB* source) override;
  void Blit(CDIB* dest, int destX, int destY, int width, int height, int srcX, int srcY, long key) override;
  virtual bool HitTest(int x, int y);

  long m_colorKey = kKeyUnknown;
  bool m_pixelHitTest = true;

 protected:
  // The pixel at (x, y) as a key value; -1 when the depth has none.
  long ReadPixel(int x, int y);
};

class CPhasedSprite : public CSprite {
  DECLARE_DYNCREATE(CPhasedSprite)

 public:
  void OnBitsChanged() override;
  BYTE* GetPixelAddress(int x, int y) override;
  int GetWidth() const override { return m_phaseWidth; }
  int GetHeight() const override { return m_phaseHeight; }
  RECT GetRect() const override { return {0, 0, m_phaseWidth, m_phaseHeight}; }
  int GetPhase() const override { return m_column + m_row * m_columns; }
  int SetPhase(int n) override;
  int GetPhaseCount() const override { return m_rows * m_columns; }
  bool CopyFrom(CDIB* source) override;
  // Draws the current phase.
  int Draw(CDC* dc, int x, int y) override;

  bool SetRowCount(int n);
  bool SetColumnCount(int n);
  bool SetRow(int r);
  bool SetColumn(int c);
  int GetRowCount() const { return m_rows; }

 protected:
  int m_rows = 1;
  int m_columns = 1;
  int m_row = 0;
  int m_column = 0;
  int m_phaseHeight = 0;
  int m_phaseWidth = 0;
};

class CGamePalette;

class CPhasedSprite2 : public CSprite {
  DECLARE_DYNCREATE(CPhasedSprite2)

 public:
  bool SetPhaseImages(int n, int width, int height, const int* ids, DIBLoader loader, const CGamePalette* palette);
  int SetPhase(int n) override;
  int GetPhase() const override { return m_phase; }
  int GetPhaseCount() const override { return m_phaseCount; }

 private:
  int m_phaseCount = 0;
  int m_phase = 0;
  std::vector<int> m_ids;
};

class CTileDIB : public CSprite {
  DECLARE_DYNCREATE(CTileDIB)

 public:
  bool TileFrom(int width, int height, CDIB* tile);
  bool TileFromImage(int width, int height, const CGamePalette* palette, int tileWidth, int tileHeight, int id,
                     DIBLoader loader);
};

class CStretchDIB : public CDIB {
  DECLARE_DYNCREATE(CStretchDIB)

 public:
  bool StretchFromDIB(int width, int height, CDIB* source);
  // The whole source drawn (colour on colour) to the width rounded up to 4,
  // cut at the width.
  bool StretchFromBits(int width, int height, const BITMAPINFO* header, const BYTE* bits);
  bool StretchFromImage(int width, int height, const CGamePalette* palette, int srcWidth, int srcHeight, int id,
                        DIBLoader loader);
};
