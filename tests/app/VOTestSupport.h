#pragma once
// A document with one visual-object window whose objects report to it, on a
// clean window system (null backend, virtual clock).
#include <memory>
#include <string>

#include "app/GameDoc.h"
#include "app/VOWindow.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/Golden.h"
#include "tests/support/VisualTestUtil.h"

class VOWindowFixture : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    doc_ = new CGameDoc;
    doc_->m_bAutoDelete = FALSE;
  }
  void TearDown() override {
    for (CVOWindow* w : windows_) delete w;
    windows_.clear();
    delete doc_;
    PlatformTest::TearDown();
  }

  // A borderless popup window of the given client size, registered under
  // `key`, whose list reports to it.
  template <class W = CVOWindow>
  W* MakeWindow(int width, int height, DWORD style = 0, int key = 0) {
    auto* w = new W;
    windows_.push_back(w);
    EXPECT_TRUE(w->CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE | style, CRect(0, 0, width, height), nullptr, 0));
    w->SetViewKey(key);
    w->RecordCopies();
    doc_->RegisterWindow(w, key);
    notify_.SetView(w);
    doc_->GetOrCreateVOList(key)->SetOwner(&notify_);
    return w;
  }

  // A visual object of a solid sprite, added to the list of `key`.
  CVisualObject* AddObject(int x, int y, int z, int w, int h, COLORREF color, int key = 0) {
    auto* o = new CVisualObject;
    o->SetImage(votest::Solid<CSprite>(w, h, color));
    static_cast<CSprite*>(o->GetImage())->m_colorKey = CSprite::kNoKey;
    o->SetPosition(x, y);
    o->SetZ(z);
    doc_->GetOrCreateVOList(key)->Add(o);
    return o;
  }

  static tavo::test::RgbImage ToRgb(CDIB* image) {
    tavo::test::RgbImage out;
    out.width = image->GetWidth();
    out.height = image->GetHeight();
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x) {
        const WORD v = votest::PixelAt(image, x, y);
        for (int shift : {10, 5, 0}) {
          const int c = (v >> shift) & 31;
          out.pixels.push_back(static_cast<std::uint8_t>(c << 3 | c >> 2));
        }
      }
    return out;
  }

  // A colour as the 16-bit screen shows it.
  static COLORREF Shown(COLORREF c) {
    auto round = [](int v) { return (v >> 3) << 3 | (v >> 3) >> 2; };
    return RGB(round(c & 0xFF), round((c >> 8) & 0xFF), round((c >> 16) & 0xFF));
  }

  CGameDoc* doc_ = nullptr;
  CVOViewNotify notify_;
  std::vector<CVOWindow*> windows_;
};
