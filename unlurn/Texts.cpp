#include "unlurn/Texts.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"
#include "platform/text/Big5.h"
#include "platform/win/Window.h"

namespace unlurn {

std::string Big5(const char* utf8) {
  std::string out;
  if (!text::Utf8ToBig5(utf8 ? utf8 : "", out)) return utf8 ? utf8 : "";
  return out;
}

std::string Format(const char* utf8Template, ...) {
  // No Big5 byte is '%', so the converted template is a safe format.
  const std::string format = Big5(utf8Template);
  va_list args;
  va_start(args, utf8Template);
  va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(nullptr, 0, format.c_str(), args);
  va_end(args);
  std::string out;
  if (n > 0) {
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format.c_str(), again);
    out.assign(buffer.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
  return out;
}

int SystemUi::Box(const std::string& text, const std::string& caption, UINT type) {
  const int answer = ::MessageBox(nullptr, text.c_str(), caption.c_str(), type);
  // The removal goes on without a message loop: the progress window the box
  // covered is painted and shown again at once.
  if (progress_ && IsWindow(progress_)) {
    UpdateWindow(progress_);
    GdiFlush();
  }
  return answer;
}

namespace {
constexpr const char* kProgressClass = "UnlurnProgress";

// The window is laid out in dialog units of its face, 細明體 at 12 pixels:
// 6 pixels an average character and 12 a line make a unit 1.5 pixels each
// way (rounded as MulDiv rounds).
constexpr int DluX(int units) { return (units * 6 + 2) / 4; }
constexpr int DluY(int units) { return (units * 12 + 4) / 8; }
constexpr int kProgressW = DluX(110), kProgressH = DluY(42);
constexpr RECT kIconBox{DluX(5), DluY(10), DluX(5 + 18), DluY(10 + 20)};
constexpr RECT kCaptionBox{DluX(30), DluY(10), DluX(30 + 75), DluY(10 + 8)};
constexpr RECT kBusyBox{DluX(30), DluY(25), DluX(30 + 75), DluY(25 + 8)};

LRESULT ProgressProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT rc;
      GetClientRect(h, &rc);
      HBRUSH face = CreateSolidBrush(RGB(200, 196, 184));
      FillRect(reinterpret_cast<HDC>(wp), &rc, face);
      DeleteObject(face);
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      if (dc) {
        // A small waste-basket mark where the icon sits.
        HBRUSH mark = CreateSolidBrush(RGB(72, 88, 120));
        const RECT& i = kIconBox;
        RECT lid{i.left, i.top + 2, i.right, i.top + 6}, body{i.left + 3, i.top + 8, i.right - 3, i.bottom};
        FillRect(dc, &lid, mark);
        FillRect(dc, &body, mark);
        DeleteObject(mark);
        HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, Big5("細明體").c_str());
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
        const std::string caption = Big5(texts::kCaption), busy = Big5(texts::kProgress);
        RECT captionBox = kCaptionBox, busyBox = kBusyBox;
        DrawText(dc, caption.c_str(), static_cast<int>(caption.size()), &captionBox, DT_SINGLELINE | DT_NOPREFIX);
        DrawText(dc, busy.c_str(), static_cast<int>(busy.size()), &busyBox, DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, old);
        DeleteObject(font);
      }
      EndPaint(h, &ps);
      return 0;
    }
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}
}  // namespace

void SystemUi::BeginProgress() {
  oldCursor_ = SetCursor(LoadCursor(nullptr, IDC_WAIT));
  WNDCLASS wc;
  if (!GetClassInfo(nullptr, kProgressClass, &wc)) {
    wc = WNDCLASS{};
    wc.lpfnWndProc = ProgressProc;
    wc.lpszClassName = kProgressClass;
    RegisterClass(&wc);
  }
  RECT frame{0, 0, kProgressW, kProgressH};
  AdjustWindowRectEx(&frame, WS_POPUP | WS_DLGFRAME, FALSE, 0);
  const int w = frame.right - frame.left, ht = frame.bottom - frame.top;
  // Centred on the screen, as the box of a program without a main window.
  const int x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - ht) / 2;
  progress_ = CreateWindowEx(0, kProgressClass, Big5(texts::kCaption).c_str(), WS_POPUP | WS_DLGFRAME | WS_VISIBLE,
                             x, y, w, ht, nullptr, nullptr, nullptr, nullptr);
  // The removal that follows turns no message loop, so what is painted now
  // is shown now.
  if (progress_) {
    UpdateWindow(progress_);
    GdiFlush();
  }
}

void SystemUi::EndProgress() {
  if (progress_ && IsWindow(progress_)) DestroyWindow(progress_);
  progress_ = nullptr;
  SetCursor(oldCursor_);
}

}  // namespace unlurn
