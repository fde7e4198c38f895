#pragma once
// Pictures and owners for visual-object tests: plain 16-bit images and
// sprites made in memory, and an owner that records every report.
#include <vector>

#include "engine/Sprite.h"
#include "engine/VisualObject.h"

namespace votest {

struct Info16 {
  BITMAPINFOHEADER bmiHeader;
  RGBQUAD colors[1]{};
  Info16() { bmiHeader.biBitCount = 16; }
  BITMAPINFO* get() { return reinterpret_cast<BITMAPINFO*>(this); }
};

constexpr WORD To555(COLORREF c) {
  return static_cast<WORD>((((c & 0xFF) >> 3) << 10) | ((((c >> 8) & 0xFF) >> 3) << 5) | (((c >> 16) & 0xFF) >> 3));
}

// A top-down 16-bit image of one colour; the caller holds one reference.
template <class T = CDIB>
T* Solid(int width, int height, COLORREF color) {
  auto* image = new T;
  Info16 info;
  image->CreateFromHeader(info.get(), width, -height, color);
  image->AddRef();
  return image;
}

// A sprite of one colour whose pixels of colour `hole` in the given
// rectangle are transparent (the key).
inline CSprite* SpriteWithHole(int width, int height, COLORREF color, RECT hole, COLORREF key = RGB(255, 0, 255)) {
  CSprite* s = Solid<CSprite>(width, height, color);
  for (int y = hole.top; y < hole.bottom; ++y)
    for (int x = hole.left; x < hole.right; ++x) {
      BYTE* p = s->GetPixelAddress(x, y);
      p[0] = To555(key) & 0xFF, p[1] = To555(key) >> 8;
    }
  s->m_colorKey = To555(key);
  return s;
}

// A 1 x n phased sprite of frames width x height, frame k of colour colors[k].
inline CPhasedSprite* Phased(int width, int height, const std::vector<COLORREF>& colors) {
  const int n = static_cast<int>(colors.size());
  auto* s = Solid<CPhasedSprite>(width * n, height, colors[0]);
  for (int k = 0; k < n; ++k)
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        BYTE* p = s->CDIB::GetPixelAddress(k * width + x, y);
        p[0] = To555(colors[k]) & 0xFF, p[1] = To555(colors[k]) >> 8;
      }
  s->SetColumnCount(n);
  s->m_colorKey = CSprite::kNoKey;
  return s;
}

inline WORD PixelAt(CDIB* image, int x, int y) {
  const BYTE* p = image->GetPixelAddress(x, y);
  return p ? static_cast<WORD>(p[0] | (p[1] << 8)) : 0xFFFF;
}

struct Report {
  CVisualObject* object;
  int code;
  int ownerKey;
  CRect rect;
  CRect newRect;
  bool hasNew;
};

class CRecordingNotify : public CVONotify {
 public:
  void OnVONotify(CVisualObject* object, int code, int ownerKey, const RECT* rect, const RECT* newRect) override {
    reports.push_back({object, code, ownerKey, rect ? CRect(*rect) : CRect(), newRect ? CRect(*newRect) : CRect(),
                       newRect != nullptr});
  }
  std::vector<Report> reports;
};

}  // namespace votest
