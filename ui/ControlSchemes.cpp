/*
 * Builds one colour scheme for each kind of owner-drawn control and installs it as that class's
 * default; the clearing function takes the defaults away again by passing null. The slider and
 * gauge classes copy what they are given, so those locals may end with the function.
 */
#include "ui/ControlSchemes.h"

#include "ui/ColorCtrl.h"
#include "ui/CustomSlider.h"

void InstallDefaultControlSchemes(HPALETTE palette) {
  const ColorStaticScheme statics{RGB(248, 248, 248), RGB(64, 56, 40), 1};
  const ColorItemScheme combo{RGB(248, 248, 248),         RGB(64, 56, 40), RGB(248, 224, 0), 2,
                              DT_SINGLELINE | DT_VCENTER, palette};
  const ColorItemScheme list{RGB(248, 248, 248),         RGB(0, 0, 0), RGB(248, 224, 0), 2,
                             DT_SINGLELINE | DT_VCENTER, palette};
  const SliderScheme slider{{RGB(112, 112, 104), RGB(160, 160, 152), RGB(40, 48, 40), RGB(0, 0, 0), RGB(240, 232, 208),
                             RGB(216, 112, 72), RGB(208, 208, 208), RGB(80, 88, 80), 1, 0}};
  // The gauge is the slider's scheme with three entries replaced. CValueCtrl::Draw takes its bar
  // from entry 5 and its ground from entry 6.
  SliderScheme gauge = slider;
  gauge.entries[5] = RGB(240, 48, 40);
  gauge.entries[6] = RGB(16, 40, 32);
  gauge.entries[9] = static_cast<COLORREF>(reinterpret_cast<std::uintptr_t>(palette));  // carried, not read
  CColorStatic::SetDefaultColors(&statics);
  CColorComboBox::SetDefaultColors(&combo);
  CColorListBox::SetDefaultColors(&list);
  CCustomSlider::SetDefaultColors(&slider);
  CValueCtrl::SetDefaultColors(&gauge);
  // Tab controls keep the system colours; the list dialogs set their own.
}

void ClearDefaultControlSchemes() {
  CColorStatic::SetDefaultColors(nullptr);
  CColorComboBox::SetDefaultColors(nullptr);
  CColorListBox::SetDefaultColors(nullptr);
  CCustomSlider::SetDefaultColors(nullptr);
  CValueCtrl::SetDefaultColors(nullptr);
}
