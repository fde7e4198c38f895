#pragma once
// Moving a slider as the player does: by its own arrows' steps, which repaint
// it and tell its dialog (when its template gives it the notify style), never
// by setting its position by hand.
#include "ui/CustomSlider.h"

inline void SlideTo(CCustomSlider& slider, int value) {
  const int pos = slider.GetPos();
  if (value > pos) slider.StepUp(value - pos);
  if (value < pos) slider.StepDown(pos - value);
}
