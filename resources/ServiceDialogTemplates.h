#pragma once
// The templates of the service and rebellion dialogs: 350 entering service,
// 362 leaving it, 363 independence, 364 rebellion, 365 raising an army, 366
// defection. The dialogs create their controls and size themselves to
// their frame pictures.
#include "platform/mfc/DialogTemplate.h"
#include "platform/win/Window.h"

namespace resources {

inline constexpr DialogTemplate kServiceDialogTemplates[] = {
    {350, 0, 0, 248, 112, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {362, 0, 0, 248, 112, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {363, 0, 0, 248, 184, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {364, 0, 0, 272, 112, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {365, 0, 0, 248, 184, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
    {366, 0, 0, 272, 128, WS_POPUP | DS_CENTER, "細明體", 16, "", nullptr, 0},
};
inline constexpr int kServiceDialogTemplateCount =
    static_cast<int>(sizeof kServiceDialogTemplates / sizeof kServiceDialogTemplates[0]);

}  // namespace resources
