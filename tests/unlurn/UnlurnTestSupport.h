#pragma once
// The uninstaller's boxes, answered from a list and noted in UTF-8.
#include <deque>
#include <string>
#include <vector>

#include "platform/text/Big5.h"
#include "platform/win/Window.h"
#include "unlurn/Texts.h"

namespace unlurn::test {

struct ShownBox {
  std::string text, caption;  // UTF-8
  UINT type = 0;
};

class ScriptedUi : public UnlurnUi {
 public:
  // Answers in order; once they run out, the first button.
  std::deque<int> answers;
  std::vector<ShownBox> boxes;
  int progressShown = 0;

  int Box(const std::string& text, const std::string& caption, UINT type) override {
    boxes.push_back({::text::Big5ToUtf8(text), ::text::Big5ToUtf8(caption), type});
    if (!answers.empty()) {
      const int a = answers.front();
      answers.pop_front();
      return a;
    }
    switch (type & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL:
        return IDYES;
      case MB_ABORTRETRYIGNORE:
        return IDABORT;
      default:
        return IDOK;
    }
  }
  void BeginProgress() override { ++progressShown; }

  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const ShownBox& b : boxes) out.push_back(b.text);
    return out;
  }
};

}  // namespace unlurn::test
