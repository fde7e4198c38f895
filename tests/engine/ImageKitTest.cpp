// The data kit's palettes and image files read back through the graphics
// manager: every file opens, every picture has the size the kit meant.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "engine/Palette.h"
#include "tests/support/EngineTwins.h"
#include "tests/support/SharedKits.h"
#include "tests/support/TempFolder.h"
#include "tools/ImageKit.h"

namespace {

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ImageKitTest, KitReadsBackWhole) {
  // The seed-3 image kit is the shared dialog kit, drawn once per build for
  // every test program; it is drawn again below to compare.
  std::filesystem::path dir;
  ASSERT_EQ(tavo::test::SharedPictureKit(&dir), "");
  std::optional<CGameFilesTwin> files(std::in_place, dir);
  ASSERT_TRUE(InitGraphicManager()) << GetGraphicManager().GetError();
  for (int i = 0; i < CGraphicManager::kPaletteCount; ++i) {
    ASSERT_NE(GetPalette(i), nullptr) << i;
    EXPECT_EQ(GetPalette(i)->GetEntryCount(), 256);
  }
  int wrong = 0;
  for (int id = 0; id <= CGraphicManager::kMaxId; ++id) {
    int row = 0;
    const CImageTableRow* r = GetGraphicManager().FindRow(id, &row);
    const auto shape = tavo::tool::GetPictureShape(r->name, id);
    SIZE s;
    GetImageSize(&s, id);
    if (s.cx != shape.width || s.cy != shape.height) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
  // Pictures load, and button phases sit side by side.
  ASSERT_NE(GetImageBits(3543), nullptr);
  SIZE ok;
  EXPECT_EQ(GetImageSize(&ok, 3543), (SIZE{288, 32}));
  EXPECT_EQ(GetImageSize(&ok, 3619), (SIZE{64, 80}));
  TermGraphicManager();
  files.reset();

  // The same seed writes the same bytes; another seed other colours.
  const tavo::test::TempFolder temp("tavo_imagekit");
  const auto again = temp.Dir() / "again";
  ASSERT_EQ(tavo::tool::WriteImageKit(again, 3), "");
  EXPECT_EQ(Slurp(dir / "G_Btn03.gd"), Slurp(again / "G_Btn03.gd"));
  EXPECT_EQ(Slurp(dir / "P_Kao.gd"), Slurp(again / "P_Kao.gd"));
  EXPECT_NE(tavo::tool::MakePaletteFile(73, 3), tavo::tool::MakePaletteFile(73, 4));
}

}  // namespace
