#pragma once
// Whether a text fits the box that shows it: the text measured in the
// dialogs' 16-pixel font by the platform's own text layer, against the box
// the screen lays out for it.
#include <string>
#include <vector>

namespace tavo::test {

// A box of a screen's layout and what it may have to show.
struct BoxText {
  int id;              // the control (or item) id in the layout
  std::string text;    // the longest text the box can be given (Big5)
  bool wraps = false;  // a multi-line box: the text may take more lines
};

struct BoxRect {
  int id, cx, cy;
};

// The size the text takes in the dialogs' font (16-pixel 細明體): one line,
// or wrapped at `wrapWidth` when it is positive.
int TextWidth(const std::string& text);
// Wrapped: the widest line and the height of all lines.
struct TextSize {
  int cx, cy;
};
TextSize WrappedTextSize(const std::string& text, int wrapWidth);

// A description of every text that does not fit its box ("id 6631: 48x16 in
// 32x16"), or of a box missing from the layout; empty when all fit.
std::vector<std::string> TextsCut(const std::vector<BoxRect>& layout, const std::vector<BoxText>& texts);

// The boxes of a layout table ending in an id of -1 (the dialogs'
// ControlLayout and the info windows' Control rows both start with id and
// keep cx, cy as named members).
template <class Row>
std::vector<BoxRect> BoxesOf(const Row* rows) {
  std::vector<BoxRect> out;
  for (const Row* r = rows; r && r->id != -1; ++r) out.push_back(BoxRect{r->id, r->cx, r->cy});
  return out;
}

}  // namespace tavo::test
