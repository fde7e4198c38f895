// The message box of the window system itself, for what is said before the
// game's own box exists (start-up notices and failures). It is drawn in the
// screen with the game's font, since the desktop's boxes cannot show Big5.
// Headless, the backend answers it (standard error and a scripted answer).
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/gdi/Gdi.h"
#include "platform/text/Big5.h"
#include "platform/win/Window.h"
#include "platform/win/WindowSystemImpl.h"

using namespace tavo::win::impl;

namespace {

constexpr const char* kBoxClass = "TavoSystemBox";
constexpr int kButtonW = 80, kButtonH = 28, kMargin = 16, kGap = 12, kIconSize = 32;
// The icon bits sit just above the button bits of MB_TYPEMASK: 0x34 is the warning icon (0x30)
// with Yes and No (0x4).
constexpr UINT kIconMask = 0xF0;

struct BoxButton {
  int id;
  const char* label;  // Big5
};

// The state of one open box. It lives on RunBox's stack and the window reaches it through
// GWLP_USERDATA, so the window must not outlive that call. A zero `result` means still open, which
// works because no button id is zero.
struct Box {
  std::string text;
  std::vector<BoxButton> buttons;
  UINT icon = 0;  // MB_ICONERROR … MB_ICONINFORMATION, 0 for none
  HFONT font = nullptr;
  RECT iconRect{}, textRect{};
  int result = 0;
};

// List order is the order on screen, left to right, and the first button is the default and gets
// the focus. An unknown type falls back to a lone OK, so the list is never empty; RunBox relies on
// that when it calls front() and back().
std::vector<BoxButton> ButtonsFor(UINT type) {
  static const char* const ok = "確定";
  static const char* const cancel = "取消";
  static const char* const yes = "是";
  static const char* const no = "否";
  static const char* const retry = "重試";
  static const char* const abort = "中止";
  static const char* const ignore = "略過";
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, ok}, {IDCANCEL, cancel}};
    case MB_YESNO:
      return {{IDYES, yes}, {IDNO, no}};
    case MB_YESNOCANCEL:
      return {{IDYES, yes}, {IDNO, no}, {IDCANCEL, cancel}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, retry}, {IDCANCEL, cancel}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, abort}, {IDRETRY, retry}, {IDIGNORE, ignore}};
    default:
      return {{IDOK, ok}};
  }
}

// The icon the box's type asks for, drawn: a red disc with a cross for an
// error, a blue disc with a question mark or an "i", a yellow triangle with
// an exclamation mark for a warning.
void DrawIcon(HDC dc, const RECT& r, UINT icon) {
  COLORREF fill = RGB(40, 96, 200), mark = RGB(255, 255, 255);
  const char* sign = "i";
  switch (icon) {
    case MB_ICONERROR:
      fill = RGB(208, 32, 32), sign = "X";
      break;
    case MB_ICONQUESTION:
      sign = "?";
      break;
    case MB_ICONWARNING:
      fill = RGB(248, 200, 24), mark = RGB(0, 0, 0), sign = "!";
      break;
    default:
      break;
  }
  HBRUSH brush = CreateSolidBrush(fill);
  HPEN pen = CreatePen(PS_SOLID, 1, icon == MB_ICONWARNING ? RGB(120, 88, 0) : RGB(0, 0, 0));
  HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
  if (icon == MB_ICONWARNING) {
    const POINT corners[] = {{(r.left + r.right) / 2, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    Polygon(dc, corners, 3);
  } else {
    Ellipse(dc, r.left, r.top, r.right, r.bottom);
  }
  // The old objects go back into the DC first, because a GDI object must not be deleted while it
  // is selected.
  SelectObject(dc, oldBrush);
  SelectObject(dc, oldPen);
  DeleteObject(brush);
  DeleteObject(pen);
  HFONT font = CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "細明體");
  HGDIOBJ oldFont = SelectObject(dc, font);
  SetTextColor(dc, mark);
  RECT signRect = r;
  // The triangle is narrow at the top, so the sign is centred in a rectangle that starts 6 pixels
  // lower, which moves it down by 3.
  if (icon == MB_ICONWARNING) signRect.top += 6;
  DrawText(dc, sign, 1, &signRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, oldFont);
  DeleteObject(font);
}

// BoxProc already runs while the window is being created, before RunBox has stored the pointer,
// hence its null checks.
Box* BoxOf(HWND h) { return reinterpret_cast<Box*>(GetWindowLongPtr(h, GWLP_USERDATA)); }

// The procedure never closes the window itself. It only records an answer in `result`; RunBox's
// loop sees it, stops and does the tearing down.
LRESULT BoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Box* box = BoxOf(h);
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
      if (dc && box) {
        SetBkMode(dc, TRANSPARENT);
        if (box->icon) DrawIcon(dc, box->iconRect, box->icon);
        HGDIOBJ old = SelectObject(dc, box->font);
        SetTextColor(dc, RGB(0, 0, 0));
        RECT r = box->textRect;
        DrawText(dc, box->text.c_str(), static_cast<int>(box->text.size()), &r, DT_WORDBREAK);
        SelectObject(dc, old);
      }
      EndPaint(h, &ps);
      return 0;
    }
    case WM_COMMAND:
      // Only an id from the box's own list counts as an answer; other commands leave the box open.
      if (box && HIWORD(wp) == BN_CLICKED)
        for (const BoxButton& b : box->buttons)
          if (b.id == LOWORD(wp)) box->result = b.id;
      return 0;
    case WM_CLOSE:
      // Closing counts as Cancel, or as the only button there is. A Yes/No box has neither, so it
      // stays open, and DefWindowProc is not called because its default is to destroy the window.
      if (box)
        for (const BoxButton& b : box->buttons)
          if (b.id == IDCANCEL || box->buttons.size() == 1) box->result = b.id;
      return 0;
    default:
      return DefWindowProc(h, msg, wp, lp);
  }
}

// Places the text and the buttons; the box is centred on the screen.
void Layout(HWND h, Box& box) {
  HDC dc = GetDC(h);
  HGDIOBJ old = SelectObject(dc, box.font);
  // Text wraps at 420 pixels. DT_CALCRECT draws nothing and writes the measured size back into the
  // rectangle, so the font selected must be the one WM_PAINT uses.
  RECT text{0, 0, 420, 0};
  DrawText(dc, box.text.c_str(), static_cast<int>(box.text.size()), &text, DT_WORDBREAK | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(h, dc);
  const int n = static_cast<int>(box.buttons.size());
  const int buttonsW = n * kButtonW + (n - 1) * kGap;
  // The icon stands left of the text, which begins beside it.
  const int textLeft = kMargin + (box.icon ? kIconSize + kGap : 0);
  const int textH = std::max<int>(text.bottom, box.icon ? kIconSize : 16);
  // With an icon, two buttons and text measuring 200×16, the text starts at 60 and the width is
  // the largest of 276, 204 and 240. The height is 16 + 32 + 16 + 28 + 16 = 108, and the text's
  // top is 24.
  const int clientW = std::max({textLeft + static_cast<int>(text.right) + kMargin, buttonsW + 2 * kMargin, 240});
  const int clientH = kMargin + textH + kMargin + kButtonH + kMargin;
  RECT window{0, 0, clientW, clientH};
  // Adds the frame around the wanted client size, so the style must match the one RunBox creates
  // the window with.
  AdjustWindowRectEx(&window, WS_POPUP | WS_DLGFRAME, FALSE, 0);
  const int w = window.right - window.left, ht = window.bottom - window.top;
  // A box larger than the screen starts at the edge instead of at a negative position.
  const int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
  const int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - ht) / 2);
  SetWindowPos(h, nullptr, x, y, w, ht, SWP_NOZORDER | SWP_NOACTIVATE);
  box.iconRect = RECT{kMargin, kMargin, kMargin + kIconSize, kMargin + kIconSize};
  // A line or two sits level with the icon's middle.
  const int textTop = kMargin + std::max(0, (textH - static_cast<int>(text.bottom)) / 2);
  box.textRect = box.icon ? RECT{textLeft, textTop, clientW - kMargin, textTop + static_cast<int>(text.bottom)}
                          : RECT{kMargin, kMargin, clientW - kMargin, kMargin + std::max<int>(text.bottom, 16)};
  // The row is centred as a whole: in a client width of 276, two buttons take 172 and start at 52
  // and 144.
  int bx = (clientW - buttonsW) / 2;
  for (int i = 0; i < n; ++i) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | (i == 0 ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    // For a child window the menu parameter carries the control id, which GetDlgItem looks up and
    // WM_COMMAND brings back.
    HWND b = CreateWindowEx(
        0, "Button", box.buttons[static_cast<std::size_t>(i)].label, style, bx, clientH - kMargin - kButtonH, kButtonW,
        kButtonH, h, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(box.buttons[static_cast<std::size_t>(i)].id)),
        nullptr, nullptr);
    SendMessage(b, WM_SETFONT, reinterpret_cast<WPARAM>(box.font), FALSE);
    bx += kButtonW + kGap;
  }
}

// Runs the box modally in its own message loop and returns the chosen button's id, or 0 when the
// window could not be created or was destroyed without an answer.
int RunBox(HWND owner, const char* text, const char* caption, UINT type) {
  WNDCLASS wc;
  // Asked each time and not kept in a flag, so the class is registered again after
  // ResetWindowSystem has dropped it.
  if (!GetClassInfo(nullptr, kBoxClass, &wc)) {
    wc = WNDCLASS{};
    wc.lpfnWndProc = BoxProc;
    wc.lpszClassName = kBoxClass;
    tavo::win::RegisterSystemClass(&wc);
  }
  // Before the program's main window exists the box is all there is: the
  // screen carries its caption, the program's name.
  if (!MainWindow() && caption && *caption) B().SetTitle(text::Big5ToUtf8(caption));
  Box box;
  box.text = text ? text : "";
  box.buttons = ButtonsFor(type);
  if (const UINT icon = type & kIconMask; icon >= MB_ICONERROR && icon <= MB_ICONINFORMATION) box.icon = icon;
  box.font = CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "細明體");
  // Without an owner the box belongs to the main window's last active popup, so it also blocks a
  // dialog open there. A given child is replaced by its top-level window, since that is what gets
  // disabled.
  if (!owner) {
    owner = MainWindow();
    if (owner) owner = GetLastActivePopup(owner);
  } else {
    owner = TopLevelOf(owner);
  }
  HWND h = CreateWindowEx(WS_EX_TOPMOST, kBoxClass, caption ? caption : "", WS_POPUP | WS_DLGFRAME, 0, 0, 10, 10, owner,
                          nullptr, nullptr, nullptr);
  if (!h) {
    DeleteObject(box.font);
    return 0;
  }
  // Stored before the layout and the first showing, so that painting and button commands find
  // their box.
  SetWindowLongPtr(h, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&box));
  Layout(h, box);
  // An owner that was already disabled, perhaps by another modal window, must stay so afterwards;
  // only what is disabled here is enabled again.
  const bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWindow(h, SW_SHOW);
  if (HWND def = GetDlgItem(h, box.buttons.front().id)) SetFocus(def);
  // The answer for Escape: the lone button or Cancel. It stays 0 for Yes/No and
  // Abort/Retry/Ignore, where Escape is swallowed without effect.
  int cancel = box.buttons.size() == 1 ? box.buttons.front().id : 0;
  for (const BoxButton& b : box.buttons)
    if (b.id == IDCANCEL) cancel = IDCANCEL;
  while (!box.result && IsWindow(h)) {
    MSG m;
    if (!GetMessage(&m, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(m.wParam));  // the loops outside must end too
      // Quitting needs some answer: Cancel if there is one, else the last button, such as No for
      // Yes/No.
      box.result = cancel ? cancel : box.buttons.back().id;
      break;
    }
    // Handled ahead of IsDialogMessage, which would turn Enter and Escape into IDOK and IDCANCEL,
    // ids that a Yes/No box does not have.
    if (m.message == WM_KEYDOWN && (m.hwnd == h || IsChild(h, m.hwnd))) {
      if (m.wParam == VK_RETURN) {
        // The button with the focus, else the first.
        int id = box.buttons.front().id;
        for (const BoxButton& b : box.buttons)
          if (GetFocus() == GetDlgItem(h, b.id)) id = b.id;
        box.result = id;
        continue;
      }
      if (m.wParam == VK_ESCAPE) {
        if (cancel) box.result = cancel;
        continue;
      }
    }
    if (IsDialogMessage(h, &m)) continue;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  // The owner is enabled before the box goes, because a disabled window cannot take over the
  // activation.
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(h)) DestroyWindow(h);
  if (owner && IsWindow(owner)) SetActiveWindow(owner);
  // The buttons were given this font through WM_SETFONT, so it is deleted only once the window and
  // its children are gone.
  DeleteObject(box.font);
  return box.result;
}

}  // namespace

int MessageBox(HWND owner, LPCSTR body, LPCSTR caption, UINT type) {
  if (B().IsHeadless() && !B().DrawsMessageBoxes()) {
    using K = tavo::backend::MessageBoxKind;
    // These cases mirror ButtonsFor, including OK for an unknown type; a new box type needs an
    // entry in both.
    K kind = K::Ok;
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL:
        kind = K::OkCancel;
        break;
      case MB_YESNO:
        kind = K::YesNo;
        break;
      case MB_YESNOCANCEL:
        kind = K::YesNoCancel;
        break;
      case MB_RETRYCANCEL:
        kind = K::RetryCancel;
        break;
      case MB_ABORTRETRYIGNORE:
        kind = K::AbortRetryIgnore;
        break;
      default:
        break;
    }
    PresentIfDue(true);
    // The backend takes UTF-8 while callers pass Big5, and a null text or caption becomes an empty
    // string before the conversion.
    return B().MessageBox(text::Big5ToUtf8(caption ? caption : ""), text::Big5ToUtf8(body ? body : ""), kind);
  }
  // Said on standard error as well, for whoever started the program there.
  std::fprintf(stderr, "[%s] %s\n", text::Big5ToUtf8(caption ? caption : "").c_str(),
               text::Big5ToUtf8(body ? body : "").c_str());
  return RunBox(owner, body, caption, type);
}
