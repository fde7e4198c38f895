// The middle map of the data kit: the picture size and the city-region mask
// that finds the city under a point.
#include <gtest/gtest.h>

#include "tools/ImageKit.h"
#include "tools/KitMiddleMapArt.h"

TEST(MiddleMapArt, MaskFindsEveryCityAtItsMarkAndNothingFarAway) {
  const auto mask = tavo::tool::MakePicture("", 248, 7);
  ASSERT_EQ(mask.width, 400);
  ASSERT_EQ(mask.height, 360);
  for (int city = 0; city < 54; ++city) {
    const auto p = tavo::tool::GetMiddleMapCityPoint(city);
    ASSERT_GE(p.x, 0) << city;
    EXPECT_EQ(mask.pixels[static_cast<size_t>(p.y) * 400 + p.x], city + 1) << city;
  }
  EXPECT_EQ(tavo::tool::GetMiddleMapCityPoint(54).x, -1);
  // Far from every city, and on the line between two neighbours.
  EXPECT_EQ(tavo::tool::GetMiddleMapMaskValue(399, 0), 0);
  EXPECT_EQ(tavo::tool::GetMiddleMapMaskValue(242, 96), 255);  // between cities 5 and 6
  for (int id : {246, 247}) {
    const auto pic = tavo::tool::MakePicture("", id, 7);
    EXPECT_EQ(pic.width, 400) << id;
    EXPECT_EQ(pic.height, 360) << id;
  }
}
