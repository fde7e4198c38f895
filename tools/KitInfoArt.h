#pragma once
// The information windows' art: their frames with the title band, the
// title plates, the officer's picture panels and the small pictures they
// show (troop kinds, equipment, skills, city conditions, features and
// specialties), each carrying its name so that a player reads it at once.
#include <cstdint>
#include <optional>

#include "tools/ImageKit.h"

namespace tavo::tool {
std::optional<PictureShape> GetInfoArtShape(int id);
}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawInfoPicture(const PictureRequest& request, Canvas& canvas);
// The family's looks, for the windows that resemble the information
// windows: a frame filling the canvas with its title in the band, a title
// plate, and a named picture in a colour ramp.
void DrawInfoFrame(Canvas& c, int id, const char* title, std::uint32_t seed);
void DrawInfoTitle(Canvas& c, int id, const char* title, std::uint32_t seed);
void DrawInfoBadge(Canvas& c, int id, const char* name, int ramp, std::uint32_t seed);
}  // namespace tavo::tool::art
