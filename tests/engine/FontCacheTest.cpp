/*
 * Checks the cache of three message fonts, first without a font factory, when it can only describe
 * them, then with a counting factory placed in EngineServices. That second test puts the headless
 * factory back at its end, because the services are shared with the tests that run after it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/FontCache.h"
#include "tests/support/EngineTwins.h"

namespace {

int g_made = 0;
int g_released = 0;

TEST(FontCacheTest, MessageFontsDescribeTheThreeFaces) {
  CMessageFontCache cache;
  ASSERT_TRUE(cache.Create());
  ASSERT_EQ(cache.GetSize(), 3);
  const LONG heights[] = {-16, -12, -16};
  const LONG weights[] = {400, 400, 700};
  for (int i = 0; i < 3; ++i) {
    FontDescription d;
    ASSERT_TRUE(cache.GetFontDescription(i, d));
    EXPECT_EQ(d.height, heights[i]);
    EXPECT_EQ(d.weight, weights[i]);
    EXPECT_EQ(d.width, 0);
    EXPECT_STREQ(d.faceName, "細明體");
    EXPECT_EQ(cache.GetFont(i), nullptr);                  // no font objects without a factory
  }
  FontDescription d;
  EXPECT_FALSE(cache.GetFontDescription(3, d));
  EXPECT_EQ(cache.GetFont(-1), nullptr);
}

TEST(FontCacheTest, FactoryMakesAndReleasesFontObjects) {
  static int token;
  g_made = g_released = 0;
  CFontObjectsTwin fonts;
  fonts.create = [](const FontDescription&) -> void* {
    ++g_made;
    return &token;
  };
  fonts.release = [](void*) { ++g_released; };
  EngineServices().fonts = fonts;
  {
    CMessageFontCache cache;
    ASSERT_TRUE(cache.Create());
    EXPECT_EQ(cache.GetFont(2), &token);
  }
  // The inner block ends first so that the cache is destroyed, and its three fonts released, while
  // the counting factory is still in place.
  EngineServices().fonts = HeadlessFontObjects();
  EXPECT_EQ(g_made, 3);
  EXPECT_EQ(g_released, 3);
}

}  // namespace
