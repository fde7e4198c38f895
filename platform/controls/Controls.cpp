// The shared plumbing of the controls and the registration of their classes.
#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/controls/ControlBase.h"
#include "platform/text/Big5.h"

namespace tavo::controls {

namespace {

// The map is allocated once and never deleted, so it stays usable while other static objects are
// torn down at exit. Dispatch alone adds and removes entries; Find only reads them.
std::unordered_map<HWND, std::shared_ptr<Control>>& Objects() {
  static auto* objects = new std::unordered_map<HWND, std::shared_ptr<Control>>;
  return *objects;
}

HDC MeasureDC() {
  // Made on the first call and shared by later measurements, so whoever selects a font into it has
  // to select the old one back, as TextSize does.
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

}  // namespace

std::shared_ptr<Control> Find(HWND hwnd) {
  auto it = Objects().find(hwnd);
  return it == Objects().end() ? nullptr : it->second;
}

LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, std::shared_ptr<Control> (*make)()) {
  // The Find test keeps an existing object if the same handle sees WM_NCCREATE again. The handle
  // is stored before Proc runs, because the helpers that handlers call read it.
  if (msg == WM_NCCREATE && !Find(hwnd)) {
    auto c = make();
    c->hwnd = hwnd;
    Objects()[hwnd] = c;
  }
  std::shared_ptr<Control> c = Find(hwnd);  // keeps the object while its handler runs
  // Messages that come before WM_NCCREATE or after the entry is erased find no object and get the
  // default handling.
  if (!c) return DefWindowProc(hwnd, msg, wp, lp);
  LRESULT r = c->Proc(msg, wp, lp);
  // Erasing follows the handler, so code run for WM_NCDESTROY can still reach the object through
  // Find. If the window dies inside another of its handlers, that outer Dispatch holds its own
  // reference and the object lasts until it returns.
  if (msg == WM_NCDESTROY) Objects().erase(hwnd);
  return r;
}

LRESULT Control::Proc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETFONT:
      font = reinterpret_cast<HFONT>(wp);
      // The low word of lp is the redraw flag. Only the handle is stored, so the font has to
      // outlive its use here.
      if (LOWORD(static_cast<std::uintptr_t>(lp))) Redraw(true);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(font);
    case WM_ERASEBKGND:
      return 1;  // controls paint all of themselves
    case WM_ENABLE:
      Redraw(true);
      return 0;
    default:
      return Default(msg, wp, lp);
  }
}

RECT Control::Client() const {
  RECT r{};
  GetClientRect(hwnd, &r);
  return r;
}

void Control::Command(int code) const {
  HWND parent = Parent();
  // The parent handles the message before this returns and may destroy the control while doing so;
  // code that goes on afterwards can ask Alive() first.
  if (parent) SendMessage(parent, WM_COMMAND, MAKEWPARAM(Id(), code), reinterpret_cast<LPARAM>(hwnd));
}

LRESULT Control::Notify(NMHDR& hdr, UINT code) const {
  hdr.hwndFrom = hwnd;
  hdr.idFrom = static_cast<UINT_PTR>(Id());
  hdr.code = code;
  HWND parent = Parent();
  // Only the address of the header is sent. A larger record works because its NMHDR is the first
  // member, so the parent can cast the same address back to the full type.
  return parent ? SendMessage(parent, WM_NOTIFY, hdr.idFrom, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

void VScroll::Create(HWND owner) {
  // Does nothing for an owner without WS_VSCROLL or when the bar already exists. The bar is made
  // with height 0, and Layout then gives it its real place.
  if (!(GetWindowLongPtr(owner, GWL_STYLE) & WS_VSCROLL) || bar_) return;
  bar_ = CreateWindowEx(0, WC_SCROLLBAR, "", WS_CHILD | WS_VISIBLE | SBS_VERT, 0, 0, kWidth, 0, owner, nullptr, nullptr,
                        nullptr);
  Layout(owner);
}

void VScroll::Layout(HWND owner) const {
  if (!bar_) return;
  RECT rc;
  GetClientRect(owner, &rc);
  // The bar covers the rightmost 16 pixels of the client area: in a client of 200 by 100 it starts
  // at x 184 and is 100 tall. It does not follow the owner by itself, so Layout is needed again
  // after a resize.
  MoveWindow(bar_, rc.right - kWidth, 0, kWidth, rc.bottom, TRUE);
}

void VScroll::Show(int count, int page, int top) {
  // Repeated calls with the same three values cost nothing. The remembered values start at -1, so
  // the first real call gets through.
  if (!bar_ || (count == count_ && page == page_ && top == top_)) return;
  count_ = count, page_ = page, top_ = top;
  SCROLLINFO si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  // The range ends at the last row, not at the count: 50 rows give 0 to 49, and an empty list
  // gives 0 to 0.
  si.nMax = std::max(0, count - 1);
  si.nPage = static_cast<UINT>(std::max(page, 1));
  si.nPos = top;
  SetScrollInfo(bar_, SB_CTL, &si, TRUE);
}

// The result is not limited to valid rows, so the caller has to clamp it. With top 0, SB_LINEUP
// gives -1; with 50 rows in pages of 10, SB_BOTTOM gives 50, although the last full page starts at
// row 40.
int VScroll::Apply(WPARAM wp, int top, int page, int count) {
  switch (LOWORD(wp)) {
    case SB_LINEUP: return top - 1;
    case SB_LINEDOWN: return top + 1;
    case SB_PAGEUP: return top - page;
    case SB_PAGEDOWN: return top + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return count;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return static_cast<short>(HIWORD(wp));
    default: return top;
  }
}

void Control::FocusChanged(UINT msg) const {
  Redraw();
  NMHDR hdr;
  Notify(hdr, msg == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
}

Painter::Painter(const Control& c) : hwnd_(c.hwnd) {
  dc = BeginPaint(hwnd_, &ps);
  // A null DC leaves oldFont_ unset, and the destructor then skips its work.
  if (dc) oldFont_ = SelectObject(dc, c.font ? static_cast<HGDIOBJ>(c.font) : GetStockObject(DEFAULT_GUI_FONT));
}

Painter::~Painter() {
  if (!dc) return;
  // The old font goes back before EndPaint, while the DC is still valid.
  SelectObject(dc, oldFont_);
  EndPaint(hwnd_, &ps);
}

HBRUSH ParentColors(HWND hwnd, HDC dc, UINT msg) {
  HWND parent = GetParent(hwnd);
  LRESULT r = parent ? SendMessage(parent, msg, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)) : 0;
  // A zero answer, or no parent at all, falls back to the system colours, so the DC has text and
  // background colours set in that case too.
  if (!r) r = DefaultCtlColor(dc, msg);
  return reinterpret_cast<HBRUSH>(r);
}

LRESULT DefaultCtlColor(HDC dc, UINT msg) {
  if (msg == WM_CTLCOLORSCROLLBAR) {
    // A scroll bar's track is a fine check of face and highlight, as the
    // framework gives it: the thumb and the arrows, of the plain face, stand
    // out of it. The pattern takes the face from the text colour and the
    // highlight from the background.
    static const HBRUSH track = CreateHalftoneBrush();
    SetTextColor(dc, GetSysColor(COLOR_BTNFACE));
    SetBkColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    return reinterpret_cast<LRESULT>(track);
  }
  // Edits and list boxes get the white window colour; the remaining kinds, such as statics and
  // buttons, get the 192 grey of the button face.
  bool window = msg == WM_CTLCOLOREDIT || msg == WM_CTLCOLORLISTBOX;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
  const int brush = window ? COLOR_WINDOW : COLOR_BTNFACE;
  return reinterpret_cast<LRESULT>(GetSysColorBrush(brush));
}

bool SendDrawItem(HWND parent, HWND control, UINT type, UINT item, UINT state, HDC dc, const RECT& rc, ULONG_PTR data) {
  if (!parent) return false;
  DRAWITEMSTRUCT dis;
  dis.CtlType = type;
  dis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  dis.itemID = item;
  dis.itemAction = ODA_DRAWENTIRE;
  dis.itemState = state;
  dis.hwndItem = control;
  dis.hDC = dc;
  dis.rcItem = rc;
  dis.itemData = data;
  // Each item draws with the DC as it was: what one item selects or clips
  // does not leak into the next.
  int saved = SaveDC(dc);
  LRESULT r = SendMessage(parent, WM_DRAWITEM, dis.CtlID, reinterpret_cast<LPARAM>(&dis));
  RestoreDC(dc, saved);
  return r != 0;
}

UINT MeasureItemHeight(HWND parent, HWND control, UINT type, UINT height) {
  if (!parent) return height;
  MEASUREITEMSTRUCT mis;
  mis.CtlType = type;
  mis.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
  // The default height goes in with the message, so a parent that ignores it leaves the height as
  // it was. An answer of 0 also falls back to the default.
  mis.itemHeight = height;
  SendMessage(parent, WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis));
  return mis.itemHeight ? mis.itemHeight : height;
}

SIZE TextSize(HFONT font, std::string_view text) {
  HDC dc = MeasureDC();
  HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT));
  SIZE sz{};
  GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &sz);
  // Empty text has no extent to take a height from, so the height comes from the font's metrics.
  // LineHeight depends on this branch.
  if (text.empty()) {
    TEXTMETRIC tm;
    GetTextMetrics(dc, &tm);
    sz.cy = tm.tmHeight;
  }
  SelectObject(dc, old);
  return sz;
}

int LineHeight(HFONT font) { return TextSize(font, "").cy; }

void FillColor(HDC dc, const RECT& r, COLORREF c) { FillSolidRect(dc, &r, c); }

void Frame3d(HDC dc, RECT r, bool sunken) {
  COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT), dark = GetSysColor(COLOR_BTNSHADOW);
  Draw3dRect(dc, &r, sunken ? dark : light, sunken ? light : dark);
}

void DrawLabel(HDC dc, std::string_view text, RECT r, UINT format) {
  if (text.empty()) return;
  int mode = SetBkMode(dc, TRANSPARENT);
  // The length is passed explicitly because a string_view need not end in a zero byte.
  DrawText(dc, text.data(), static_cast<int>(text.size()), &r, format);
  SetBkMode(dc, mode);
}

void DrawBorder(HWND hwnd) {
  if (!(GetWindowLongPtr(hwnd, GWL_STYLE) & WS_BORDER)) return;
  HDC dc = GetWindowDC(hwnd);
  RECT r;
  GetWindowRect(hwnd, &r);
  // A window DC has its origin at the window's own corner, so the screen rectangle is moved to
  // 0,0: a window from (100,50) to (180,74) gets a frame of 80 by 24.
  RECT frame{0, 0, r.right - r.left, r.bottom - r.top};
  FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(hwnd, dc);
}

// Counts whole characters only: two 2-byte characters with size 3 give 2, since 2 + 2 exceeds 3.
// The loop advances by what CharLength returns, so that must be at least 1.
std::size_t FitBig5(std::string_view text, std::size_t size) {
  std::size_t n = 0;
  while (n < text.size()) {
    std::size_t len = ::text::CharLength(text.data() + n, text.size() - n);
    if (n + len > size) break;
    n += len;
  }
  return n;
}

int CopyOut(std::string_view text, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte is kept for the terminator, which the result does not count. A buffer of 1 byte
  // therefore gets an empty string and the answer 0.
  std::size_t n = FitBig5(text, static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

// Control kinds, each in its own file.
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
// These declarations must match the definitions in name, signature and namespace, or the program
// does not link.
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboBoxProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboListProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ScrollBarProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListViewProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TabProc(HWND, UINT, WPARAM, LPARAM);
LRESULT TreeProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ToolTipProc(HWND, UINT, WPARAM, LPARAM);

void RegisterClasses() {
  struct Kind {
    const char* name;
    WNDPROC proc;
    UINT style;
    LPCSTR cursor;
  };
  static const Kind kinds[] = {
      {WC_BUTTON, ButtonProc, CS_DBLCLKS, IDC_ARROW},       {WC_STATIC, StaticProc, CS_DBLCLKS, IDC_ARROW},
      {WC_EDIT, EditProc, CS_DBLCLKS, IDC_IBEAM},           {WC_LISTBOX, ListBoxProc, CS_DBLCLKS, IDC_ARROW},
      {WC_COMBOBOX, ComboBoxProc, CS_DBLCLKS, IDC_ARROW},   {"ComboLBox", ComboListProc, CS_DBLCLKS, IDC_ARROW},
      {WC_SCROLLBAR, ScrollBarProc, CS_DBLCLKS, IDC_ARROW}, {WC_LISTVIEW, ListViewProc, CS_DBLCLKS, IDC_ARROW},
      {WC_TABCONTROL, TabProc, CS_DBLCLKS, IDC_ARROW},      {WC_TREEVIEW, TreeProc, CS_DBLCLKS, IDC_ARROW},
      {TOOLTIPS_CLASS, ToolTipProc, 0, IDC_ARROW},
  };
  for (const Kind& k : kinds) {
    WNDCLASS wc;
    wc.style = k.style;
    wc.lpfnWndProc = k.proc;
    wc.hCursor = LoadCursor(nullptr, k.cursor);
    wc.lpszClassName = k.name;
    // The record is rebuilt for each kind, so no setting carries over from one class to the next.
    // Tooltips are registered without CS_DBLCLKS, unlike the rest.
    tavo::win::RegisterSystemClass(&wc);
  }
}

}  // namespace tavo::controls

// A fixed palette that does not follow the user's desktop settings. Aliases such as COLOR_3DFACE
// share the number of COLOR_BTNFACE, so adding them as cases would be a duplicate label. An
// unknown index gives black.
COLORREF GetSysColor(int index) {
  switch (index) {
    case COLOR_WINDOW:
    case COLOR_BTNHIGHLIGHT:
    case COLOR_HIGHLIGHTTEXT:
      return RGB(255, 255, 255);
    case COLOR_SCROLLBAR:
    case COLOR_BTNFACE:
      return RGB(192, 192, 192);
    case COLOR_BTNSHADOW:
    case COLOR_GRAYTEXT:
      return RGB(128, 128, 128);
    case COLOR_HIGHLIGHT:
      return RGB(0, 0, 128);
    case COLOR_3DLIGHT:
      return RGB(224, 224, 224);
    case COLOR_INFOBK:
      return RGB(255, 255, 224);
    default:
      return RGB(0, 0, 0);  // texts, frames, dark shadow
  }
}

HBRUSH GetSysColorBrush(int index) {
  // One brush is made per index on first use and kept for later calls. Because GetSysColor answers
  // the same colour each time, a kept brush cannot go stale.
  static std::unordered_map<int, HBRUSH> brushes;
  HBRUSH& b = brushes[index];
  if (!b) b = CreateSolidBrush(GetSysColor(index));
  return b;
}
