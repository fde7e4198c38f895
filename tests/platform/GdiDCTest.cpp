/*
 * Selects a bitmap and a font into a memory device context through the wrapper classes, draws on
 * that bitmap and reads single pixels back, then checks that wrappers are found again by handle
 * and when a handle dies with its wrapper.
 */
#include <gtest/gtest.h>

#include "platform/gdi/DC.h"

TEST(GdiDC, WrappersSelectAndRestoreObjects) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(CDC::FromHandle(dc.GetSafeHdc()), &dc);
  CBitmap bm;
  ASSERT_TRUE(bm.CreateBitmap(8, 8, 1, 16, nullptr));
  CBitmap* oldBitmap = dc.SelectObject(&bm);
  ASSERT_NE(oldBitmap, nullptr);
  CFont font;
  LOGFONT lf;
  lf.lfHeight = -12;
  ASSERT_TRUE(font.CreateFontIndirect(&lf));
  CFont* oldFont = dc.SelectObject(&font);
  ASSERT_NE(oldFont, nullptr);
  EXPECT_EQ(dc.GetCurrentFont(), &font);
  EXPECT_EQ(dc.GetTextExtent("ab", 2).cx, 12);
  dc.FillSolidRect(0, 0, 8, 8, RGB(0, 0, 255));
  EXPECT_EQ(dc.GetPixel(3, 3), RGB(0, 0, 255));
  CRgn a, b;
  a.CreateRectRgn(0, 0, 4, 4);
  b.CreateEllipticRgn(2, 2, 8, 8);
  EXPECT_EQ(a.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
  CBrush red(RGB(255, 0, 0));
  dc.FillRgn(&a, &red);
  EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 0, 0));
  // The corner (7, 0) is outside both the square and the ellipse's bounds, which start at y = 2,
  // so the blue stays.
  EXPECT_EQ(dc.GetPixel(7, 0), RGB(0, 0, 255));
  // The old objects go back first, because font and bm are destroyed before dc and must not still
  // be selected then.
  dc.SelectObject(oldFont);
  dc.SelectObject(oldBitmap);
  // The wrapper of a handle nobody wrapped is lasting and owns nothing.
  HGDIOBJ stock = GetStockObject(BLACK_BRUSH);
  CGdiObject* w = CGdiObject::FromHandle(stock);
  EXPECT_EQ(w, CGdiObject::FromHandle(stock));
  EXPECT_EQ(w->m_hObject, stock);
  // Destroying a wrapper deletes its handle.
  HGDIOBJ h;
  {
    CPen pen(PS_SOLID, 1, RGB(1, 1, 1));
    h = pen.m_hObject;
    EXPECT_NE(GetObjectType(h), 0u);
  }
  EXPECT_EQ(GetObjectType(h), 0u);
}
