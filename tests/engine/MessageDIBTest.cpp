/*
 * Draws text into palette pictures and checks their size, colour key, frame region, pointer and
 * paging, then makes such pictures through the factory functions. The plain tests load a palette
 * themselves where they need one and compare pixels as palette indices. The fixture's tests draw
 * with the graphics manager's palette instead, so the data folder has to exist before the manager
 * starts and until it has ended. The last test puts the frame styles and a label on one 16-bit
 * canvas and compares it with a golden image.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageDIB.h"
#include "tests/engine/ImageGolden.h"
#include "tests/engine/ImageTestUtil.h"
#include "tests/support/ImageTestData.h"
#include "tests/support/TempFolder.h"
#include "tools/ImageKit.h"

namespace {

// "甲乙": two double-byte characters, 32 x 16 pixels in the 16-pixel font.
const char kTwo[] =
    "甲乙";

// The data kit's palette 0: entry 10 is its ink (16, 16, 16), 11 its paper
// (248, 248, 248).
void LoadKitPalette(CGamePalette& palette) {
  tavo::test::TempGameFile file(tavo::tool::MakePaletteFile(0, 1));
  // A failed assertion leaves only this helper; the calling test would go on with a palette that
  // didn't load.
  ASSERT_TRUE(palette.Load(&file));
}

// Reads a single byte, so the result is a palette index and holds for 8-bit pictures only; the
// 16-bit label below has its own reader.
int Pixel(CDIB& image, int x, int y) { return *image.GetPixelAddress(x, y); }

// Rows [first, last] holding a pixel of index `ink`; {-1, -1} when none.
std::pair<int, int> InkRows(CDIB& image, int ink) {
  std::pair<int, int> rows{-1, -1};
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x)
      if (Pixel(image, x, y) == ink) {
        if (rows.first < 0) rows.first = y;
        rows.second = y;
      }
  return rows;
}

TEST(MessageDIBTest, RoundedFrameSizeAndKey) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CMessageDIB m;
  ASSERT_TRUE(m.Setup(&palette, kTwo, CMessageDIB::kRounded, RGB(16, 16, 16), RGB(248, 248, 248), static_cast<UINT>(-1),
                      nullptr));
  EXPECT_EQ(m.GetTextRect(), (RECT{0, 0, 32, 16}));
  EXPECT_EQ(m.GetWidth(), 52);  // 32 + 20, already a multiple of 4
  EXPECT_EQ(m.GetHeight(), 36);
  // Entries 10 and 11 are nearest to the text and the background: 12 fills.
  EXPECT_EQ(m.m_colorKey, 12);
  // Counts the pixels outside the frame region and those of them that hold the key. The two must
  // be equal, and more than 0, or the comparison would prove nothing.
  int outside = 0, keyed = 0;
  for (int y = 0; y < 36; ++y)
    for (int x = 0; x < 52; ++x)
      if (!m.GetFrameRegion().PtInRegion(x, y)) {
        ++outside;
        keyed += Pixel(m, x, y) == 12;
      }
  EXPECT_GT(outside, 0);
  EXPECT_EQ(keyed, outside);
  // Column 26 is the middle of 52, and row 3 lies above the text, so neither the rounded corners
  // nor a glyph can be hit.
  EXPECT_EQ(Pixel(m, 26, 3), 11);  // the frame is filled with the background
  // A 16-pixel line in a height of 36 leaves 10 rows above and below, so ink may appear in rows 10
  // to 25.
  const auto rows = InkRows(m, 10);
  EXPECT_GE(rows.first, 10);  // the text is centred in the frame
  EXPECT_LE(rows.second, 25);
  EXPECT_FALSE(m.HitTest(0, 0));
  EXPECT_TRUE(m.HitTest(26, 3));
}

TEST(MessageDIBTest, OpaqueStyleHasNoKey) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CMessageDIB m;
  ASSERT_TRUE(m.Setup(&palette, "ab", CMessageDIB::kOpaque, RGB(16, 16, 16), RGB(248, 248, 248), static_cast<UINT>(-1),
                      nullptr));
  EXPECT_EQ(m.m_colorKey, CSprite::kNoKey);
  EXPECT_EQ(Pixel(m, 0, 0), 11);  // the frame, filled with the background, is all of it
  EXPECT_TRUE(m.HitTest(0, 0));
}

// The black of a palette's system colours must not vanish under key 0.
TEST(MessageDIBTest, TextNeverTakesTheKey) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CMessageDIB m;
  // The key is given before Setup here, and the picture must be drawn around it: index 0 becomes
  // the background, and black text has to use another index.
  m.m_colorKey = 0;
  ASSERT_TRUE(m.Setup(&palette, kTwo, 0, RGB(0, 0, 0), RGB(255, 255, 255), static_cast<UINT>(-1), nullptr));
  EXPECT_EQ(Pixel(m, 0, 0), 0);
  EXPECT_NE(InkRows(m, 0).first, -1);  // the background is the key
  int ink = 0;
  for (int y = 0; y < m.GetHeight(); ++y)
    for (int x = 0; x < m.GetWidth(); ++x) ink += Pixel(m, x, y) != 0;
  // The bound is loose so that the test doesn't depend on the exact glyph shapes.
  EXPECT_GT(ink, 20);
}

TEST(MessageDIBTest, PointerAtTheBottomNearTheLeft) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CMessageDIB plain, pointed;
  // Both pictures have the same text, colours and rounded frame, so any difference between them
  // comes from the pointer.
  ASSERT_TRUE(plain.Setup(&palette, "AB", CMessageDIB::kRounded, 0, 0xFFFFFF, static_cast<UINT>(-1), nullptr));
  const DWORD style =
      CMessageDIB::kRounded | CMessageDIB::kPointer | CMessageDIB::kPointerBottom | CMessageDIB::kPointerNear;
  ASSERT_TRUE(pointed.Setup(&palette, "AB", style, 0, 0xFFFFFF, static_cast<UINT>(-1), nullptr));
  CRgn pointer;
  // Builds the same pointer on its own; the bottom of its box is the height it must add to the
  // picture.
  ASSERT_TRUE(CMessageDIB::MakePointer(pointer, 16, 8, CMessageDIB::kPointerBottom));
  RECT p;
  pointer.GetRgnBox(&p);
  EXPECT_EQ(pointed.GetFrameBox(), plain.GetFrameBox());
  EXPECT_EQ(pointed.GetHeight(), plain.GetHeight() + p.bottom);
  // The bottom of a RECT is exclusive, so this is the first row under the frame, where only the
  // pointer can be. The scan below stops at its leftmost column.
  const int below = pointed.GetFrameBox().bottom;
  int first = -1;
  for (int x = 0; x < pointed.GetWidth() && first < 0; ++x)
    if (pointed.GetFrameRegion().PtInRegion(x, below)) first = x;
  EXPECT_EQ(first, 10);
  EXPECT_NE(Pixel(pointed, first, below), pointed.m_colorKey);
}

TEST(MessageDIBTest, PointersOnEverySideMoveTheFrame) {
  CGamePalette palette;
  LoadKitPalette(palette);
  // frameX and frameY are flags, not distances: 1 means that the pointer pushes the frame away
  // from that edge. Only a left or top pointer does so; with the other two sides the frame stays
  // at 0.
  struct Case {
    DWORD side;
    LONG frameX, frameY;
  } cases[] = {{CMessageDIB::kPointerLeft, 1, 0},
               {CMessageDIB::kPointerRight, 0, 0},
               {CMessageDIB::kPointerTop, 0, 1},
               {CMessageDIB::kPointerBottom, 0, 0}};
  for (const Case& c : cases) {
    CMessageDIB m;
    ASSERT_TRUE(m.Setup(&palette, kTwo, CMessageDIB::kRounded | CMessageDIB::kPointer | c.side, 0, 0xFFFFFF,
                        static_cast<UINT>(-1), nullptr));
    EXPECT_EQ(m.GetFrameBox().left > 0, c.frameX == 1) << c.side;
    EXPECT_EQ(m.GetFrameBox().top > 0, c.frameY == 1) << c.side;
    EXPECT_EQ(m.GetWidth() % 4, 0);
    RECT box;
    m.GetFrameRegion().GetRgnBox(&box);
    // The frame alone measures 52 x 36 for this text, so a region with a pointer must exceed it in
    // one direction.
    EXPECT_TRUE(box.right - box.left > 52 || box.bottom - box.top > 36) << c.side;
  }
}

TEST(MessageDIBTest, RequestedSizeIsOneCentredLine) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CMessageDIB m;
  ASSERT_TRUE(m.SetupSized(&palette, 120, 40, "Label", 0, RGB(16, 16, 16), 0xFFFFFF, DT_CENTER));
  EXPECT_EQ(m.GetWidth(), 120);
  EXPECT_EQ(m.GetHeight(), 40);
  // The caller passed only DT_CENTER; the other two flags are added for a picture of requested
  // size.
  EXPECT_EQ(m.GetFormat() & (DT_SINGLELINE | DT_VCENTER), DT_SINGLELINE | DT_VCENTER);
  const auto rows = InkRows(m, 10);
  ASSERT_NE(rows.first, -1);
  // The sum of the first and last row is twice the middle: exact centring in rows 0 to 39 gives
  // 39. The tolerance of 8 lets the middle be off by 4 rows, since glyphs don't fill their line
  // evenly.
  EXPECT_NEAR(rows.first + rows.second, 39, 8);  // about the middle row
}

TEST(MessageDIBTest, SettersRedrawOnlyWithAPalette) {
  CMessageDIB m;
  // TRUE asks for a redraw, but without a palette the text is only stored and no bitmap is made.
  m.SetText("abc", TRUE);
  EXPECT_EQ(m.GetText(), "abc");
  EXPECT_EQ(m.GetInfo(), nullptr);
  EXPECT_FALSE(m.Render(nullptr));  // no palette held
  CGamePalette palette;
  LoadKitPalette(palette);
  // The palette is held from here on, so the setters below can redraw without being given one.
  ASSERT_TRUE(m.Render(&palette));
  const int narrow = m.GetWidth();
  m.SetNumber(-12345, TRUE);
  EXPECT_EQ(m.GetText(), "-12345");
  EXPECT_GT(m.GetWidth(), narrow);
  EXPECT_TRUE(m.FormatText("%s=%d", "x", 7));
  EXPECT_EQ(m.GetText(), "x=7");
  m.SetText("", TRUE);
  EXPECT_FALSE(m.Render(nullptr));  // an empty text makes nothing
}

TEST(MessageDIBTest, FontsAndDefaults) {
  CMessageDIB m;
  EXPECT_EQ(m.GetLogFont().lfHeight, -16);  // the system's message font
  LOGFONT small = GetSystemMessageFont();
  small.lfHeight = -12;
  SetDefaultMessageFont(&small);
  // The default font is taken up at construction, so it has to be set before `n` is made.
  CMessageDIB n;
  EXPECT_EQ(n.GetLogFont().lfHeight, -12);
  // The default is shared by the whole program; without this reset, later tests would draw with
  // the 12-pixel font.
  SetDefaultMessageFont(nullptr);
  // The size is in tenths of a point: 120 is 12 points, and 12 * 96 / 72 = 16 pixels. The minus
  // sign means character height in a LOGFONT.
  m.SetPointFont(120, nullptr);
  EXPECT_EQ(m.GetLogFont().lfHeight, -16);  // 12 points at 96 dpi
  EXPECT_STREQ(m.GetLogFont().lfFaceName, GetSystemMessageFont().lfFaceName);
}

TEST(MessageDIBTest, PicturePaletteForms) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CDIB picture;
  ASSERT_TRUE(picture.CreateWithPalette(&palette, 4, 4, 0));
  CMessageDIB m;
  // Here the colours come from another picture's colour table. The key must be the same 12 as with
  // the palette itself.
  ASSERT_TRUE(m.Setup(&picture, "ab", CMessageDIB::kRounded, RGB(16, 16, 16), RGB(248, 248, 248), static_cast<UINT>(-1),
                      nullptr));
  EXPECT_EQ(m.m_colorKey, 12);
  CDIB rgb;
  FullInfo info(24);
  ASSERT_TRUE(rgb.CreateFromHeader(info, 4, 4, 0));
  EXPECT_FALSE(m.RenderWithDIBPalette(&rgb));  // no colour table to lend
}

TEST(PhasedMessageDIBTest, PagesOfLines) {
  CGamePalette palette;
  LoadKitPalette(palette);
  CPhasedMessageDIB m;
  ASSERT_TRUE(m.Setup(&palette, "one\ntwo\nthree\nfour\nfive", CMessageDIB::kRounded, 0, 0xFFFFFF,
                      static_cast<UINT>(-1), nullptr, 2));
  // Five lines at two per page make pages of 2, 2 and 1.
  ASSERT_EQ(m.GetPhaseCount(), 3);
  EXPECT_EQ(m.GetPageText(0), "one\ntwo");
  EXPECT_EQ(m.GetPageText(2), "five");
  EXPECT_EQ(m.GetPageText(7), "");  // outside: the spare page
  EXPECT_EQ(m.GetPhase(), 0);
  EXPECT_EQ(m.GetHeight(), m.GetMaxPageRect().bottom);  // two lines is the tallest
  EXPECT_EQ(m.SetPhase(2), 2);
  // The picture takes the size of the current page, so the one-line page is lower than the
  // largest.
  EXPECT_LT(m.GetHeight(), m.GetMaxPageRect().bottom);
  EXPECT_EQ(m.SetPhase(-1), 0);  // from the last page to the first
  // With three pages, 4 % 3 = 1. Only -1 has a meaning among the negatives tried here: -2 is
  // refused and returns -1.
  EXPECT_EQ(m.SetPhase(4), 1);   // beyond the last wraps
  EXPECT_EQ(m.SetPhase(-2), -1);
  EXPECT_FALSE(m.SetPage(-1));

  // A page-ending newline at the end leaves a last, empty page.
  m.SetFullText("a\nb\n", TRUE);
  ASSERT_EQ(m.GetPhaseCount(), 2);
  EXPECT_EQ(m.GetPageText(1), "");
  // The setter pages the held text again, so no new SetFullText is needed.
  m.SetLinesPerPage(CPhasedMessageDIB::kAllOnOnePage, TRUE);
  EXPECT_EQ(m.GetPhaseCount(), 1);
}

TEST(MessageDIBTest, ImagesAreMadeByTheirClassRecords) {
  for (const char* name : {"CDIB", "CSprite", "CPhasedSprite", "CPhasedSprite2", "CTileDIB", "CStretchDIB",
                           "CBufferedDIB", "CMapDIB", "CPhasedImage", "CMessageDIB", "CPhasedMessageDIB"}) {
    // Finds the class by its name at run time and creates the object through its record. The
    // object must then report that same name, which fails if a class lacks a record of its own and
    // answers with its base's.
    const CRuntimeClass* cls = CRuntimeClass::FromName(name);
    ASSERT_NE(cls, nullptr) << name;
    CObject* object = cls->CreateObject();
    ASSERT_NE(object, nullptr) << name;
    EXPECT_STREQ(object->GetRuntimeClass()->m_lpszClassName, name);
    EXPECT_TRUE(object->IsKindOf(RUNTIME_CLASS(CDIB))) << name;
    delete object;
  }
  CPhasedMessageDIB paged;
  EXPECT_TRUE(paged.IsKindOf(RUNTIME_CLASS(CSprite)));
  // It has phases but doesn't derive from CPhasedSprite, so code that tests for that class won't
  // recognise it.
  EXPECT_FALSE(paged.IsKindOf(RUNTIME_CLASS(CPhasedSprite)));
}

// Text factories over the graphics manager's default palette.
class TextFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    imagetest::BuildDataFolder();
    // A fatal failure in SetUp skips the test body, but TearDown still runs.
    ASSERT_TRUE(InitGraphicManager());
  }
  void TearDown() override {
    // The reverse of SetUp: the manager ends before the folder it was started on is removed.
    TermGraphicManager();
    imagetest::RemoveDataFolder();
  }
};

TEST_F(TextFactoryTest, MessageSprites) {
  CMessageDIB* m = CreateMessageDIB(kTwo, CMessageDIB::kRounded, 0, 0xFFFFFF, nullptr);
  ASSERT_NE(m, nullptr);
  // The caller owns the one reference and gives it back with Release.
  EXPECT_EQ(m->GetRefCount(), 1);
  // Setup on its own chose 12 in the first test; the factory fixes the key at 0, and the corner
  // outside the rounded frame shows it.
  EXPECT_EQ(m->m_colorKey, 0);
  EXPECT_EQ(Pixel(*m, 0, 0), 0);
  m->Release();

  // 102 isn't a multiple of 4, and the factory returns null instead of rounding it up; 104 is
  // accepted below.
  EXPECT_EQ(CreateMessageDIBSized(102, 20, "x", 0, kNoShadow, 0, nullptr), nullptr);
  CFont font;
  LOGFONT lf = GetSystemMessageFont();
  lf.lfHeight = -12;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  CMessageDIB* sized = CreateMessageDIBSized(104, 20, "x", 0, RGB(200, 0, 0), 0, &font);
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->GetWidth(), 104);
  // Style 0 was not asked for a shadow: passing a colour in place of kNoShadow is what sets the
  // flag.
  EXPECT_EQ(sized->GetStyle(), CMessageDIB::kShadow);
  EXPECT_EQ(sized->GetLogFont().lfHeight, -12);
  sized->Release();

  int pages = 0;
  RECT largest{};
  CPhasedMessageDIB* paged =
      CreatePhasedMessageDIB(&pages, &largest, "1\n2\n3", 1, CMessageDIB::kRounded, 0, 0xFFFFFF, nullptr);
  ASSERT_NE(paged, nullptr);
  // The page count and the largest page rectangle come back through the two pointers; three lines
  // at one per page give 3.
  EXPECT_EQ(pages, 3);
  EXPECT_EQ(largest, paged->GetMaxPageRect());
  EXPECT_EQ(paged->m_colorKey, 0);
  paged->Release();
}

TEST_F(TextFactoryTest, LabelImage) {
  CDIB* label = CreateLabelImage16("OK", RGB(255, 255, 255), RGB(0, 0, 128), RGB(255, 0, 0), nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetBitCount(), 16);
  EXPECT_EQ(label->GetWidth(), 16 + 4);  // 16 * 2 / 2, a multiple of 4
  EXPECT_EQ(label->GetHeight(), 16 + 4);
  // Joins the two bytes of a 16-bit pixel, low byte first, for comparison with a 555 colour.
  auto word = [&](int x, int y) {
    const BYTE* p = label->GetPixelAddress(x, y);
    return p[0] | (p[1] << 8);
  };
  EXPECT_EQ(word(0, 0), ColorTo555(RGB(255, 0, 0)));
  // The border is 2 pixels wide, so (2, 2) is the first pixel inside it.
  EXPECT_EQ(word(2, 2), ColorTo555(RGB(0, 0, 128)));  // keyed text background shows the fill
  int white = 0;
  // Columns and rows 2 to 17 are the 16 x 16 inside of the 20 x 20 label.
  for (int y = 2; y < 18; ++y)
    for (int x = 2; x < 18; ++x) white += word(x, y) == ColorTo555(RGB(255, 255, 255));
  EXPECT_GT(white, 10);
  label->Release();
  EXPECT_EQ(CreateLabelImage16("", 0, 0, 0, nullptr), nullptr);
}

// Every frame style over a chequered background.
TEST_F(TextFactoryTest, GoldenFrameStyles) {
  FullInfo info(16);
  CDIB canvas;
  ASSERT_TRUE(canvas.CreateFromHeader(info, 248, 160, 0));
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 248; ++x) {
      // Squares of 8 x 8 pixels, the lighter where x / 8 + y / 8 is odd, as at (8, 0). The pattern
      // makes it visible in the golden image where the key lets the background through.
      const WORD w = ColorTo555(((x / 8 + y / 8) & 1) ? RGB(96, 128, 96) : RGB(64, 96, 64));
      BYTE* p = canvas.GetPixelAddress(x, y);
      p[0] = static_cast<BYTE>(w);
      p[1] = static_cast<BYTE>(w >> 8);
    }
  // "將軍" and "Go!" in turn.
  const char* texts[] = {"將軍", "Go!"};
  const DWORD styles[] = {
      0,
      CMessageDIB::kOpaque,
      CMessageDIB::kRounded,
      CMessageDIB::kRounded | CMessageDIB::kShadow,
      CMessageDIB::kOpaque | CMessageDIB::kShadow,
      CMessageDIB::kRounded | CMessageDIB::kPointer | CMessageDIB::kPointerLeft,
      CMessageDIB::kRounded | CMessageDIB::kPointer | CMessageDIB::kPointerRight | CMessageDIB::kPointerNear,
      CMessageDIB::kRounded | CMessageDIB::kPointer | CMessageDIB::kPointerTop | CMessageDIB::kPointerFar,
      CMessageDIB::kRounded | CMessageDIB::kPointer | CMessageDIB::kPointerBottom | CMessageDIB::kPointerNear,
  };
  int x = 4, y = 4, rowHeight = 0, i = 0;
  for (DWORD style : styles) {
    CMessageDIB* m = CreateMessageDIB(texts[i++ % 2], style, RGB(16, 16, 16), RGB(248, 248, 248), nullptr);
    ASSERT_NE(m, nullptr) << style;
    // Pictures run from left to right with gaps of 6. One that would pass x = 244, which leaves a
    // margin of 4 on the 248-wide canvas, starts a new row below the tallest picture of the
    // finished one.
    if (x + m->GetWidth() > 244) x = 4, y += rowHeight + 6, rowHeight = 0;
    m->Blit(&canvas, x, y, m->GetWidth(), m->GetHeight(), 0, 0, -1);
    x += m->GetWidth() + 6;
    rowHeight = std::max(rowHeight, m->GetHeight());
    m->Release();
  }
  // Keeps the label clear of the sprites: at 20 pixels high it starts at 160 - 20 - 4 = 136.
  ASSERT_LE(y + rowHeight, 132);
  CDIB* label = CreateLabelImage16("Label", RGB(255, 255, 0), RGB(0, 0, 128), RGB(255, 255, 255), nullptr);
  ASSERT_NE(label, nullptr);
  label->Blit(&canvas, 4, 160 - label->GetHeight() - 4, label->GetWidth(), label->GetHeight(), 0, 0, -1);
  label->Release();
  EXPECT_EQ(imagetest::CompareWithGolden(canvas, "text_sprite_styles"), "");
}

}  // namespace
