#pragma once
// What every control window shares: a state object kept by window handle,
// notifications to the parent, the font, the parent's colours and the
// owner-draw records. Only platform/controls includes this.
#include <memory>
#include <string>
#include <string_view>

#include "platform/controls/Controls.h"

namespace tavo::controls {

class Control {
 public:
  virtual ~Control() = default;
  // The window's messages; unhandled ones go to Default.
  virtual LRESULT Proc(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProc(hwnd, msg, wp, lp); }

  DWORD Style() const { return static_cast<DWORD>(GetWindowLongPtr(hwnd, GWL_STYLE)); }
  int Id() const { return GetDlgCtrlID(hwnd); }
  HWND Parent() const { return GetParent(hwnd); }
  RECT Client() const;
  bool Focused() const { return GetFocus() == hwnd; }
  bool Enabled() const { return IsWindowEnabled(hwnd) != 0; }
  bool Alive() const { return IsWindow(hwnd) != 0; }
  void Redraw(bool erase = false) const { InvalidateRect(hwnd, nullptr, erase); }
  // WM_COMMAND (id, code) to the parent.
  void Command(int code) const;
  // WM_NOTIFY to the parent, with the header filled in; the parent's answer.
  LRESULT Notify(NMHDR& hdr, UINT code) const;
  // A common control gained or lost the focus: repaint, NM_SETFOCUS or NM_KILLFOCUS.
  void FocusChanged(UINT msg) const;

  HWND hwnd = nullptr;
  HFONT font = nullptr;
};

// Finds the state object of a control window (null for another kind).
std::shared_ptr<Control> Find(HWND hwnd);
template <class T>
T* Of(HWND hwnd) {
  return dynamic_cast<T*>(Find(hwnd).get());
}
// The window procedure of a control kind: the object is made on WM_NCCREATE
// and kept alive while any of its handlers runs, even if its window dies.
LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<Control> (*make)());
template <class T>
LRESULT ProcOf(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return Dispatch(hwnd, msg, wp, lp, [] { return std::shared_ptr<Control>(std::make_shared<T>()); });
}

// The vertical scroll bar of a list-like control made with WS_VSCROLL: a
// scroll bar control along its right edge, whose reports the control turns
// into a new top row.
class VScroll {
 public:
  void Create(HWND owner);
  void Layout(HWND owner) const;
  int Width() const { return bar_ ? kWidth : 0; }
  HWND Bar() const { return bar_; }
  // Shows `count` rows, `page` at a time, from `top`.
  void Show(int count, int page, int top);
  // The top row after a WM_VSCROLL code.
  static int Apply(WPARAM wp, int top, int page, int count);

 private:
  static constexpr int kWidth = 16;
  HWND bar_ = nullptr;
  int count_ = -1, page_ = -1, top_ = -1;
};

// A paint of a control: BeginPaint with the control's font selected.
class Painter {
 public:
  explicit Painter(const Control& c);
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;
  HDC dc = nullptr;
  PAINTSTRUCT ps;

 private:
  HWND hwnd_;
  HGDIOBJ oldFont_ = nullptr;
};

// Asks the parent for the colours of a control (WM_CTLCOLOR*): sets text and
// background colours on `dc` and answers the brush to fill with.
HBRUSH ParentColors(HWND hwnd, HDC dc, UINT msg);
// WM_DRAWITEM to the parent (owner of the item `control`); false when nobody drew.
bool SendDrawItem(HWND parent, HWND control, UINT type, UINT item, UINT state, HDC dc, const RECT& rc, ULONG_PTR data);
// WM_MEASUREITEM to the parent; `height` when it leaves the item height alone.
UINT MeasureItemHeight(HWND parent, HWND control, UINT type, UINT height);
// Text size and cell height in a font (the stock font when null).
SIZE TextSize(HFONT font, std::string_view text);
int LineHeight(HFONT font);
// A 3-D frame: raised (light top-left) or sunken.
void Frame3d(HDC dc, RECT r, bool sunken);
void FillColor(HDC dc, const RECT& r, COLORREF c);
// Text drawn in a rectangle with DrawText's format and the DC's colours.
void DrawLabel(HDC dc, std::string_view text, RECT r, UINT format);
// The one-pixel frame of a control with WS_BORDER (the window system leaves
// the frame to the window).
void DrawBorder(HWND hwnd);
// Byte length of the Big5 text that fits in `size` bytes without splitting a character.
std::size_t FitBig5(std::string_view text, std::size_t size);
// Copies text into a caller's buffer of `size` bytes (zero-terminated,
// whole characters only); the bytes copied.
int CopyOut(std::string_view text, char* buffer, int size);

}  // namespace tavo::controls
