#pragma once
// CPhasedImage dissolves from one picture to another in 13 phases, pixel by
// pixel, following an 8 x 8 ordered pattern. Beside it stand the rectangle
// operations that dialogs and views use to place things.
#include "engine/Sprite.h"

class CGamePalette;

class CPhasedImage : public CSprite {
  DECLARE_DYNCREATE(CPhasedImage)

 public:
  static constexpr int kSteps = 11;
  static constexpr int kPhaseCount = kSteps + 2;
  static constexpr int kInvalidPhase = 0x8000;

  CPhasedImage() = default;
  ~CPhasedImage() override;

  // Pictures of the two ids at the sprite's size (a smaller picture sits at
  // the top left of a blank one).
  bool CreateFromImages(const CGamePalette* palette, int width, int height, int idA, int idB);
  // Copies of two pictures; a null one becomes blank.
  bool CreateFromDIBs(const CGamePalette* palette, CDIB* a, CDIB* b);

  int GetPhase() const override { return m_phase; }
  int GetPhaseCount() const override { return kPhaseCount; }
  int SetPhase(int n) override;

 private:
  CDIB* m_a = nullptr;  // owned references
  CDIB* m_b = nullptr;
  int m_phase = kNoPhase;
};

// Moves rect (without resizing) against ref: bits 0-1 horizontal (1 left,
// 2 right, 3 centred), bits 2-3 vertical (4 top, 8 bottom, 12 centred).
void AlignRect(RECT* rect, const RECT* ref, int flags);
void AlignRectAtPoint(RECT* rect, POINT point, int flags);
void KeepRectInside(RECT* rect, const RECT* bounds, int flags);
