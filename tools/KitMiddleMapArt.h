#pragma once
// The middle map of the image kit: the realm picture, its overlay, the
// city-region mask by which a click on the map finds its city, the marks
// the map shows over its cities and the pictures of the war report. All of
// it follows the game's own table of the cities' places on the map.
#include <cstdint>
#include <optional>

#include "tools/ImageKit.h"
#include "ui/MiddleMapGeometry.h"

namespace tavo::tool {

constexpr int kMiddleMapW = 400;
constexpr int kMiddleMapH = 360;
// Centres of the cities' marks on the middle map, by city index.
inline MiddleMapPoint GetMiddleMapCityPoint(int city) { return GetMiddleMapToshiPoint(city); }
// The mask value at a point: city + 1 near a city, 255 on a border
// between two cities, 0 outside every city.
int GetMiddleMapMaskValue(int x, int y);
std::optional<PictureShape> GetMiddleMapArtShape(int id);

}  // namespace tavo::tool

namespace tavo::tool::art {
struct PictureRequest;
struct Canvas;
bool DrawMiddleMapPicture(const PictureRequest& request, Canvas& canvas);
}  // namespace tavo::tool::art
