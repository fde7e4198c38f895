#pragma once
// The templates of the information windows: 191 the realm map, 275 the
// officer, 276 the city, 278 the force, 279 the biography, 280 the
// equipment he owns, 281 his skills, 282 a treasure, 283 an equipment
// kind, 287 a battle unit. They carry no controls; each window makes its own from its control table
// and takes the size of its frame picture.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

#define TAVO_INFO_TEMPLATE(id, w, h) \
  { id, 0, 0, w, h, WS_POPUP, "細明體", 16, "", nullptr, 0 }
inline constexpr DialogTemplate kInfoDialogTemplates[] = {
    TAVO_INFO_TEMPLATE(191, 528, 476), TAVO_INFO_TEMPLATE(275, 544, 460), TAVO_INFO_TEMPLATE(276, 544, 420),
    TAVO_INFO_TEMPLATE(278, 384, 280), TAVO_INFO_TEMPLATE(279, 336, 200), TAVO_INFO_TEMPLATE(280, 384, 184),
    TAVO_INFO_TEMPLATE(281, 368, 232), TAVO_INFO_TEMPLATE(282, 320, 336), TAVO_INFO_TEMPLATE(283, 400, 368),
    TAVO_INFO_TEMPLATE(287, 480, 420),
};
#undef TAVO_INFO_TEMPLATE
inline constexpr int kInfoDialogTemplateCount =
    static_cast<int>(sizeof kInfoDialogTemplates / sizeof kInfoDialogTemplates[0]);

}  // namespace resources
