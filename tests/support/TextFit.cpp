#include "tests/support/TextFit.h"

#include <cstdio>

#include "platform/gdi/Gdi.h"

namespace tavo::test {

namespace {

// A memory DC with the dialogs' font selected, for as long as it lives.
class FontDC {
 public:
  FontDC() {
    dc_ = ::CreateCompatibleDC(nullptr);
    font_ = ::CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, CHINESEBIG5_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr);
    old_ = ::SelectObject(dc_, font_);
  }
  ~FontDC() {
    ::SelectObject(dc_, old_);
    ::DeleteObject(font_);
    ::DeleteDC(dc_);
  }
  FontDC(const FontDC&) = delete;
  FontDC& operator=(const FontDC&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

}  // namespace

int TextWidth(const std::string& text) {
  FontDC dc;
  SIZE size{};
  ::GetTextExtentPoint32(dc.get(), text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

TextSize WrappedTextSize(const std::string& text, int wrapWidth) {
  FontDC dc;
  RECT r{0, 0, wrapWidth, 0};
  ::DrawText(dc.get(), text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  return TextSize{r.right - r.left, r.bottom - r.top};
}

std::vector<std::string> TextsCut(const std::vector<BoxRect>& layout, const std::vector<BoxText>& texts) {
  std::vector<std::string> cut;
  char line[128];
  for (const BoxText& t : texts) {
    const BoxRect* box = nullptr;
    for (const BoxRect& b : layout)
      if (b.id == t.id) box = &b;
    if (!box) {
      std::snprintf(line, sizeof line, "id %d: no such box", t.id);
      cut.emplace_back(line);
      continue;
    }
    // A one-line box shows the text's line; a wrapping box may take
    // more lines, each within its width, as long as they fit its height.
    const TextSize size = t.wraps ? WrappedTextSize(t.text, box->cx) : TextSize{TextWidth(t.text), 16};
    if (size.cx > box->cx || size.cy > box->cy) {
      std::snprintf(line, sizeof line, "id %d: %dx%d in %dx%d", t.id, size.cx, size.cy, box->cx, box->cy);
      cut.emplace_back(line);
    }
  }
  return cut;
}

}  // namespace tavo::test
