#include "tests/support/DialogLayoutAudit.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <utility>
#include <memory>
#include <sstream>
#include <typeinfo>

#include "platform/controls/Controls.h"
#include "platform/gdi/Gdi.h"
#include "platform/mfc/Controls.h"
#include "platform/mfc/Dialog.h"
#include "platform/text/Big5.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"
#include "resources/AppResources.h"
#include "resources/TestDialogTemplates.h"

namespace tavo::test {

namespace {

struct Child {
  HWND hwnd;
  int id;
  std::string kind;
  DWORD style;
  RECT rect;          // screen
  bool drawn = false;  // a static or button the game draws itself (a picture, a panel)
};

std::string Demangled(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? name.get() : mangled;
}

// A static of the window class that the game draws itself (a portrait, a
// skill icon, a gauge's panel) rather than a text: its C++ object is
// another than the text statics' own. Its class name stands for its kind.
bool DrawnByTheGame(HWND h, std::string* kind) {
  CWnd* object = CWnd::FromHandlePermanent(h);
  if (!object || dynamic_cast<CColorStatic*>(object) || typeid(*object) == typeid(CStatic) ||
      typeid(*object) == typeid(CWnd))
    return false;
  *kind = Demangled(typeid(*object).name());
  return true;
}

// A button the game paints itself (a picture button, which fits its own
// caption to its face), rather than the platform's push button or box.
bool DrawnButton(HWND h) {
  CWnd* object = CWnd::FromHandlePermanent(h);
  return object && typeid(*object) != typeid(CButton) && typeid(*object) != typeid(CWnd);
}

// The dialog's controls the player can see. Its own visible bit is not
// asked: the audit runs as it is about to show or to hide.
std::vector<Child> ShownChildren(HWND dialog) {
  std::vector<Child> out;
  for (HWND h = ::GetWindow(dialog, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(h, GWL_STYLE));
    if (!(style & WS_VISIBLE)) continue;
    char name[64] = {};
    ::GetClassName(h, name, sizeof name);
    RECT r{};
    ::GetWindowRect(h, &r);
    if (r.right <= r.left || r.bottom <= r.top) continue;
    Child c{h, ::GetDlgCtrlID(h), name, style, r};
    if (c.kind == "Static") c.drawn = DrawnByTheGame(h, &c.kind);
    if (c.kind == "Button") c.drawn = DrawnButton(h);
    out.push_back(c);
  }
  return out;
}

DWORD StaticType(const Child& c) { return c.style & SS_TYPEMASK; }
constexpr DWORD kSimple = 0xB;

// A static that shows words (left, centred, right, simple, one line).
bool IsText(const Child& c) {
  if (c.kind != "Static" || c.drawn) return false;
  const DWORD t = StaticType(c);
  return t <= SS_RIGHT || t == kSimple || t == SS_LEFTNOWORDWRAP;
}
// Whatever a text would hide or be hidden by: buttons, lists, sliders,
// scroll bars, edits, tabs and the picture controls. Frames and filled
// rectangles drawn by a static are the backdrop a text stands on.
bool Covers(const Child& c) {
  if (c.kind != "Static" || c.drawn) return true;
  const DWORD t = StaticType(c);
  return t == SS_ICON || t == SS_BITMAP || t == SS_OWNERDRAW;
}

// A button or an edit whose caption the control lays out itself: a push
// button, a check box or radio button beside its mark, a group box's
// title, or an edit's text. An owner-drawn button draws what it likes.
bool IsCaptioned(const Child& c) {
  if (c.kind == "Edit") return !(c.style & (ES_MULTILINE | ES_AUTOHSCROLL));
  return c.kind == "Button" && !c.drawn && (c.style & BS_TYPEMASK) != BS_OWNERDRAW;
}

std::string WindowText(HWND h) {
  char text[512] = {};
  ::GetWindowText(h, text, sizeof text);
  return text;
}

// The text as a finding shows it, readable in a UTF-8 terminal.
// Built by appending: g++ 12 takes a literal put before a string for an
// overlapping copy.
std::string Shown(const std::string& big5) {
  std::string shown = "\"";
  shown += ::text::Big5ToUtf8(big5);
  shown += '"';
  return shown;
}

HFONT HelpLineFont() {
  static HFONT font = ::CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, CHINESEBIG5_CHARSET, OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, nullptr);
  return font;
}

// The room a caption has inside its control: a push button's face within
// its frame, a check box's or radio button's beside its 13-pixel mark and
// gap, a group box's title beside the frame's corner, an edit's text within
// its margins (and border); a static's whole box.
int CaptionRoom(const Child& c) {
  const int cx = c.rect.right - c.rect.left;
  if (c.kind == "Edit") return cx - 4 - ((c.style & WS_BORDER) ? 2 : 0);
  if (c.kind != "Button") return cx;
  switch (c.style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
      return cx - 6;
    case BS_GROUPBOX:
      return cx - 12;
    default:
      return cx - 13 - 4;
  }
}

// The size the control's text takes in its own font, laid out as the
// control lays it out: one line, or (a static) broken at the box's width.
SIZE TextExtent(const Child& c, const std::string& text) {
  HDC dc = ::CreateCompatibleDC(nullptr);
  HFONT font = reinterpret_cast<HFONT>(::SendMessage(c.hwnd, WM_GETFONT, 0, 0));
  // The help line takes the game's small font (12 pixels), which a test's
  // host without the application does not give it.
  if (c.id == IDC_HELP_LINE) font = HelpLineFont();
  HGDIOBJ old = font ? ::SelectObject(dc, font) : nullptr;
  const bool oneLine = c.kind != "Static" || (c.style & SS_CENTERIMAGE) || StaticType(c) == kSimple ||
                       StaticType(c) == SS_LEFTNOWORDWRAP;
  RECT r{0, 0, CaptionRoom(c), 0};
  ::DrawText(dc, text.c_str(), static_cast<int>(text.size()), &r,
             DT_CALCRECT | DT_NOPREFIX | (oneLine ? DT_SINGLELINE : DT_WORDBREAK));
  if (old) ::SelectObject(dc, old);
  ::DeleteDC(dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

// A picture button fits its caption to its face itself: smaller, then on
// two lines. A caption it can only fit below the size that reads easily, or
// that reaches the face's painted rim, is cramped.
std::string CrampedCaption(const Child& c) {
  auto* button = dynamic_cast<CDIBButton*>(CWnd::FromHandlePermanent(c.hwnd));
  if (!button || !button->DrawsText()) return {};
  const std::string text = WindowText(c.hwnd);
  if (text.empty()) return {};
  constexpr int kRim = 3, kReadable = 12;
  const CSize face(c.rect.right - c.rect.left, c.rect.bottom - c.rect.top);
  CClientDC dc(button);
  const CDIBButton::CaptionFit fit = button->FitCaption(&dc, CString(text.c_str()), face);
  if ((fit.height == 0 || fit.height >= kReadable) && fit.size.cx <= face.cx - 2 * kRim &&
      fit.size.cy <= face.cy - 2 * kRim)
    return {};
  std::ostringstream s;
  s << "caption of " << c.id << " " << Shown(text) << " takes " << fit.size.cx << "x" << fit.size.cy;
  if (fit.height) s << " at " << fit.height << " px";
  s << " on its " << face.cx << "x" << face.cy << " face";
  return s.str();
}

std::string ClassOf(CDialog& dialog) { return Demangled(typeid(dialog).name()); }

// Texts that stand over another control by design, each with its reason
// (`control` 0 allows a text that does not fit its box).
struct Allowed {
  unsigned dialog;  // template id
  int text, control;
  const char* reason;
};
constexpr std::array<Allowed, 0> kAllowed{};

bool IsAllowed(unsigned dialog, int text, int control) {
  for (const Allowed& a : kAllowed)
    if (a.dialog == dialog && a.text == text && a.control == control) return true;
  return false;
}

// The game's own dialogs: every template but a test's own (a fixture made
// to show a control's behaviour, laid out as that test needs), so that a
// table of the game's templates that no list names is looked over too.
bool IsGameDialog(unsigned id) {
  static const std::set<unsigned> fixtures = [] {
    std::set<unsigned> out;
    for (const DialogTemplate& t : resources::kTestDialogs) out.insert(t.id);
    // The platform's control pictures (tests/platform), the picture
    // control's host (tests/app), the skinned dialog and its two frames and
    // the controls' host (tests/ui), the start-up's scripted page
    // (tests/startup). A new fixture of a test adds its id here.
    out.insert({950u, 9100u, 9300u, 9301u, 9302u, 9400u, 7990u});
    return out;
  }();
  return fixtures.count(id) == 0;
}

int g_paused = 0;

// Template id and screen width of each dialog looked over.
std::set<std::pair<unsigned, int>>& Audited() {
  static std::set<std::pair<unsigned, int>> seen;
  return seen;
}

void Watch(CDialog& dialog, bool opening) {
  if (g_paused || !IsGameDialog(dialog.m_nIDHelp)) return;
  if (opening) Audited().insert({dialog.m_nIDHelp, ::GetSystemMetrics(SM_CXSCREEN)});
  for (const std::string& fault : DialogLayoutFaults(dialog))
    ADD_FAILURE() << fault << (opening ? " (as it opened)" : " (as it closed)");
}

}  // namespace

std::vector<std::string> DialogLayoutFaults(CDialog& dialog) {
  std::vector<std::string> faults;
  if (!dialog.m_hWnd) return faults;
  const unsigned id = dialog.m_nIDHelp;
  const std::vector<Child> children = ShownChildren(dialog.m_hWnd);
  auto where = [&] {
    std::ostringstream s;
    s << "dialog " << id << " (" << ClassOf(dialog) << ", screen " << ::GetSystemMetrics(SM_CXSCREEN) << ")";
    return s.str();
  };
  for (const Child& t : children) {
    if (const std::string fault = CrampedCaption(t); !fault.empty()) faults.push_back(where() + ": " + fault);
    const bool text_ = IsText(t);
    if (!text_ && !IsCaptioned(t)) continue;
    const std::string text = WindowText(t.hwnd);
    for (const Child& b : children) {
      if (!text_) break;
      const bool meet = t.rect.left < b.rect.right && b.rect.left < t.rect.right && t.rect.top < b.rect.bottom &&
                        b.rect.top < t.rect.bottom;
      // Two texts over each other: each is told once, from the first.
      const bool overText = IsText(b) && &b > &t;
      if (&t == &b || !(Covers(b) || overText) || !meet) continue;
      if (IsAllowed(id, t.id, b.id)) continue;
      std::ostringstream s;
      s << where() << ": text " << t.id << " " << Shown(text) << (overText ? " stands over text " : " reaches under ")
        << b.kind << " " << b.id;
      faults.push_back(s.str());
    }
    if (text.empty() || IsAllowed(id, t.id, 0)) continue;
    const SIZE need = TextExtent(t, text);
    const int cx = t.rect.right - t.rect.left, cy = t.rect.bottom - t.rect.top;
    if (need.cx > CaptionRoom(t) || need.cy > cy) {
      std::ostringstream s;
      s << where() << ": " << (text_ ? "text " : t.kind == "Edit" ? "edit " : "caption of ") << t.id << " " << Shown(text) << " takes " << need.cx << "x" << need.cy << " in its "
        << cx << "x" << cy;
      faults.push_back(s.str());
    }
  }
  return faults;
}

bool NamesAtTheirWidth() {
  const char* on = std::getenv("TAVO_TEST_FULL_NAMES");
  return on && std::string(on) == "1";
}

CLayoutAuditPause::CLayoutAuditPause() { ++g_paused; }
CLayoutAuditPause::~CLayoutAuditPause() { --g_paused; }

void AuditDialogLayouts(bool on) { SetDialogWatcher(on ? &Watch : nullptr); }

void WriteAuditedDialogs() {
  if (GTEST_FLAG_GET(filter) != "*" || Audited().empty()) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::path(TAVO_TEST_BINARY_DIR) / "dialog-audit";
  fs::create_directories(folder, ec);
  std::string name = fs::read_symlink("/proc/self/exe", ec).filename().string();
  if (const char* shard = std::getenv("GTEST_SHARD_INDEX")) name += std::string(".") + shard;
  if (NamesAtTheirWidth()) name += ".full-names";
  std::ofstream out(folder / (name + ".txt"), std::ios::trunc);
  for (const auto& [id, width] : Audited()) out << id << " " << width << "\n";
}

}  // namespace tavo::test
