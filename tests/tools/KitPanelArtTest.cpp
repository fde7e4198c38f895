// The kit's main-map panel pictures come at the sizes the panels lay them
// out at: small city flags in the 54 flag colours, buttons in four phases,
// sub-menu boards that hold their items, and a function panel that holds
// its buttons.
#include <gtest/gtest.h>

#include <set>

#include "engine/GraphicFile.h"
#include "tools/ImageKit.h"
#include "tools/KitArt.h"

namespace {

using tavo::tool::MakePicture;

struct Size {
  const char* file;
  int id, width, height;  // the whole picture, phases side by side
};

TEST(KitPanelArt, EveryPanelPictureHasTheSizeItsPanelLaysOut) {
  const Size cases[] = {
      {"G_M30KBn.gd", 740, 4 * 16, 16},   // first flag's marker
      {"G_M30KBn.gd", 793, 4 * 16, 16},   // last flag's marker
      {"G_M30KBn.gd", 794, 4 * 16, 16},   // unowned city
      {"G_M30KBn.gd", 795, 4 * 16, 16},   // second look
      {"G_M30KBn.gd", 849, 4 * 16, 16},   // second look, unowned
      {"G_M30KBn.gd", 850, 24, 24},       // shown city's mark
      {"G_M30KBn.gd", 853, 24, 24},       // officer's own city, second look
      {"G_M31LMB.gd", 860, 4 * 48, 24},   // top-row button
      {"G_M31LMB.gd", 861, 4 * 24, 24},   // look switch
      {"G_M31LMB.gd", 862, 4 * 44, 24},   // officer information
      {"G_M31LMB.gd", 868, 4 * 24, 20},   // previous city
      {"G_M31LMB.gd", 878, 48, 28},       // spring
      {"G_M31LMB.gd", 886, 4 * 96, 32},   // list item
      {"G_M31LMB.gd", 907, 236, 188},     // realm map
      {"G_M31LMB.gd", 889, 236, 188},     // realm map, second look
      {"G_M31LMB.gd", 896, 152, 224},     // information labels
      {"G_M31LMB.gd", 897, 152, 360},     // strategist's background: seven more rows
      {"G_M31LMB.gd", 904, 152, 100},     // ruler's further labels
      {"G_M35KLM.gd", 913, 548, 412},     // function panel, ruler
      {"G_M39ZLM.gd", 918, 548, 412},     // function panel, free officer
      // The command bars reach up past the city block's last row.
      {"G_M10IMC.gd", 351, 800, 240},     // strategist's command bar
      {"G_M11ZMC.gd", 361, 800, 240},     // free officer's command bar
      {"G_M14GMC.gd", 391, 800, 240},     // governor's command bar
      {"G_M12KMC.gd", 369, 4 * 52, 40},   // ruler's group button
      {"G_M14GMC.gd", 401, 4 * 40, 40},   // governor's end-of-turn button
      {"G_M11ZMC.gd", 367, 4 * 56, 40},   // free officer's end-of-turn button
      {"G_M17KSC.gd", 486, 4 * 80, 40},   // ruler's unframed command
      {"G_M18TSC.gd", 495, 124, 300},     // governor's seven-command board
      {"G_M15ISC.gd", 402, 124, 60},      // ordinary officer's one-command board
      {"G_M19GSC.gd", 585, 4 * 96, 36},   // command on a board
      {"G_M16ZSC.gd", 445, 4 * 96, 36},   // free officer's last command
  };
  for (const Size& c : cases) {
    SCOPED_TRACE(c.id);
    const tavo::tool::PictureShape shape = tavo::tool::GetPictureShape(c.file, c.id);
    EXPECT_EQ(shape.width, c.width);
    EXPECT_EQ(shape.height, c.height);
    const GraphicFilePicture p = MakePicture(c.file, c.id, 1);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
  }
}

// Each flag number has its own colour on the small map, in both looks, and
// a disabled marker is drawn apart from its normal phase.
TEST(KitPanelArt, TheFiftyFourMarkersWearFiftyFourColours) {
  for (int look = 0; look < 2; ++look) {
    std::set<BYTE> colours;
    for (int flag = 0; flag < 54; ++flag) {
      const GraphicFilePicture p = MakePicture("G_M30KBn.gd", (look ? 795 : 740) + flag, 1);
      const int x = 8, y = look ? 8 : 6;
      colours.insert(p.pixels[y * p.width + x]);
      EXPECT_NE(p.pixels[y * p.width + x], p.pixels[y * p.width + 3 * 16 + x]) << flag;
    }
    EXPECT_EQ(colours.size(), 54u) << look;
  }
}

// Sub-menu boards hold their items, and the function panel holds its
// buttons, at the places the panel puts them.
TEST(KitPanelArt, BoardsHoldTheirButtons) {
  struct Place {
    const char* file;
    int board, item, x, y;
  };
  const Place places[] = {
      {"G_M31LMB.gd", 882, 884, 12, 205},  {"G_M31LMB.gd", 890, 895, 11, 168}, {"G_M31LMB.gd", 873, 872, 11, 54},
      {"G_M31LMB.gd", 874, 877, 12, 100},  {"G_M31LMB.gd", 909, 895, 11, 96},  {"G_M31LMB.gd", 912, 911, 12, 56},
      {"G_M35KLM.gd", 913, 857, 496, 0},   {"G_M35KLM.gd", 913, 861, 208, 116}, {"G_M38ILM.gd", 917, 861, 232, 56},
      {"G_M35KLM.gd", 913, 865, 120, 336}, {"G_M35KLM.gd", 913, 862, 72, 344}, {"G_M31LMB.gd", 867, 870, 24, 1},
      // Command bars hold their last group button; boards their last command.
      {"G_M12KMC.gd", 368, 379, 728, 80},  {"G_M14GMC.gd", 391, 401, 544, 108}, {"G_M10IMC.gd", 351, 360, 520, 128},
      {"G_M13TMC.gd", 380, 390, 592, 112}, {"G_M11ZMC.gd", 361, 367, 444, 100}, {"G_M18TSC.gd", 495, 534, 14, 251},
      {"G_M15ISC.gd", 402, 422, 14, 11},   {"G_M19GSC.gd", 541, 579, 14, 211},  {"G_M16ZSC.gd", 435, 445, 14, 211},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.item);
    const tavo::tool::PictureShape board = tavo::tool::GetPictureShape(p.file, p.board);
    const tavo::tool::PictureShape item = tavo::tool::GetPictureShape("G_M31LMB.gd", p.item);
    EXPECT_LE(p.x + item.width / item.phases, board.width);
    EXPECT_LE(p.y + item.height, board.height);
  }
}

}  // namespace
