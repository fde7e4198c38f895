#pragma once
// The tactics campaign's selection page: its background, the four chain
// tabs, the twenty battle buttons and the officer-choice button.
#include <optional>

#include "tools/KitArt.h"

namespace tavo::tool {
std::optional<PictureShape> GetCampaignArtShape(int id);
namespace art {
bool DrawCampaignPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace art
}  // namespace tavo::tool
