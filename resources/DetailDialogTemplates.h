#pragma once
// The templates of the officer detail dialogs (520, the officer a force
// thinks of taking in, in peace or in war) and of the city edit dialog
// (602). The detail dialogs make their controls from their own table; the
// city edit dialog's eleven sliders are template windows of the slider
// class, which the dialog takes over. Both take the size of their frame
// picture.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

#define TAVO_EDIT_SLIDER(id, x, y) \
  { id, "CustomSlider", x, y, 184, 24, WS_VISIBLE | WS_TABSTOP | 0x1 /* notifies */, "", 0 }
inline constexpr DialogControlTemplate kToshiEditControls[] = {
    TAVO_EDIT_SLIDER(7010, 92, 68),   TAVO_EDIT_SLIDER(7011, 92, 100),  TAVO_EDIT_SLIDER(7012, 92, 132),
    TAVO_EDIT_SLIDER(7013, 92, 164),  TAVO_EDIT_SLIDER(7014, 92, 196),  TAVO_EDIT_SLIDER(7015, 92, 228),
    TAVO_EDIT_SLIDER(7016, 92, 260),  TAVO_EDIT_SLIDER(7017, 364, 68),  TAVO_EDIT_SLIDER(7018, 364, 100),
    TAVO_EDIT_SLIDER(7019, 364, 132), TAVO_EDIT_SLIDER(7020, 364, 164),
};
#undef TAVO_EDIT_SLIDER

inline constexpr DialogTemplate kDetailDialogTemplates[] = {
    {520, 0, 0, 432, 576, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {602, 0, 0, 600, 408, WS_POPUP | DS_CENTER, "細明體", 16, "", kToshiEditControls,
     static_cast<int>(sizeof kToshiEditControls / sizeof kToshiEditControls[0])},
};
inline constexpr int kDetailDialogTemplateCount =
    static_cast<int>(sizeof kDetailDialogTemplates / sizeof kDetailDialogTemplates[0]);

}  // namespace resources
