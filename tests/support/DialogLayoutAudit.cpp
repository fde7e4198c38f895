#include "tests/support/DialogLayoutAudit.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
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
#include "tools/ImageKit.h"

namespace tavo::test {

namespace {

struct Child {
  HWND hwnd;
  int id;
  std::string kind;
  DWORD style;
  RECT rect;          // screen
  bool drawn = false;  // a static or button the game draws itself (a picture, a panel)
  RECT room{};        // its parent's client area (screen): the dialog's, or a panel's it stands in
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

// The platform's controls, whose own inner windows (a list's scroll bar,
// a combo box's drop list) are their business, not the dialog's layout.
bool KeepsItsInsides(const std::string& kind) {
  static const std::set<std::string> kinds = {"Edit",          "ListBox",         "ComboBox",      "ComboLBox",
                                              "ScrollBar",     "SysListView32",   "SysTabControl32",
                                              "SysTreeView32", "tooltips_class32"};
  return kinds.count(kind) != 0;
}

RECT ClientOnScreen(HWND h) {
  RECT r{};
  ::GetClientRect(h, &r);
  POINT corner{0, 0};
  ::ClientToScreen(h, &corner);
  return RECT{r.left + corner.x, r.top + corner.y, r.right + corner.x, r.bottom + corner.y};
}

// The controls under `parent` the player can see, and those of the panels
// they hold, down to any depth; a dialog among them (a page) is looked over
// as a dialog of its own, and stands here as one control. Its own visible
// bit is not asked: the audit runs as it is about to show or to hide.
void AddShownChildren(HWND parent, std::vector<Child>& out) {
  const RECT room = ClientOnScreen(parent);
  for (HWND h = ::GetWindow(parent, GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongPtr(h, GWL_STYLE));
    if (!(style & WS_VISIBLE)) continue;
    char name[64] = {};
    ::GetClassName(h, name, sizeof name);
    RECT r{};
    ::GetWindowRect(h, &r);
    if (r.right <= r.left || r.bottom <= r.top) continue;
    Child c{h, ::GetDlgCtrlID(h), name, style, r};
    c.room = room;
    if (c.kind == "Static") c.drawn = DrawnByTheGame(h, &c.kind);
    if (c.kind == "Button") c.drawn = DrawnButton(h);
    out.push_back(c);
    if (!KeepsItsInsides(name) && !dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(h))) AddShownChildren(h, out);
  }
}

std::vector<Child> ShownChildren(HWND dialog) {
  std::vector<Child> out;
  AddShownChildren(dialog, out);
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

// A group box: a frame round the controls it groups, its title cut into
// the frame's top edge.
bool IsGroup(const Child& c) {
  return c.kind == "Button" && !c.drawn && (c.style & BS_TYPEMASK) == BS_GROUPBOX;
}
// A frame or a filled rectangle drawn by a static: the backdrop controls
// stand on, hiding none of them.
bool Backdrop(const Child& c) { return !IsText(c) && !Covers(c); }
// A control that shows words of its own: a text, a button (a picture
// button's caption too), an edit.
bool Shows(const Child& c) { return IsText(c) || (c.kind == "Button" && !IsGroup(c)) || c.kind == "Edit"; }

bool Meet(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool Inside(const RECT& a, const RECT& room) {
  return a.left >= room.left && a.top >= room.top && a.right <= room.right && a.bottom <= room.bottom;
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

// A control a group box holds stands inside its frame, clear of the title
// the frame's top edge carries (as the platform's group box draws them:
// the frame's line half a line down, the title 8 pixels in).
bool WithinGroup(const Child& c, const Child& group, const std::string& title) {
  const int line = TextExtent(group, title.empty() ? std::string(" ") : title).cy;
  const RECT& g = group.rect;
  const RECT inner{g.left + 2, g.top + line / 2 + 2, g.right - 2, g.bottom - 2};
  if (!Inside(c.rect, inner)) return false;
  if (title.empty()) return true;
  const RECT caption{g.left + 8, g.top, g.left + 12 + TextExtent(group, title).cx, g.top + line};
  return !Meet(c.rect, caption);
}

// A picture button fits its caption to its face itself: smaller, then on
// two lines. A caption it can only fit below the size that reads easily, or
// that reaches the face's painted rim, is cramped. Above and below, the rim
// is the face's edge and the gold rule inlaid along it, with a row of the
// face between the rule and the words: a caption there touches the rule.
std::string CrampedCaption(const Child& c) {
  auto* button = dynamic_cast<CDIBButton*>(CWnd::FromHandlePermanent(c.hwnd));
  if (!button || !button->DrawsText()) return {};
  const std::string text = WindowText(c.hwnd);
  if (text.empty()) return {};
  constexpr int kRim = 3, kRimAboveAndBelow = 4, kReadable = 12;
  const CSize face(c.rect.right - c.rect.left, c.rect.bottom - c.rect.top);
  CClientDC dc(button);
  const CDIBButton::CaptionFit fit = button->FitCaption(&dc, CString(text.c_str()), face);
  if ((fit.height == 0 || fit.height >= kReadable) && fit.size.cx <= face.cx - 2 * kRim &&
      fit.size.cy <= face.cy - 2 * kRimAboveAndBelow)
    return {};
  std::ostringstream s;
  s << "caption of " << c.id << " " << Shown(text) << " takes " << fit.size.cx << "x" << fit.size.cy;
  if (fit.height) s << " at " << fit.height << " px";
  s << " on its " << face.cx << "x" << face.cy << " face";
  return s.str();
}

// The plates the dialog's frame picture draws under its controls (a sheet
// in a rim, a well), on the screen. They are no controls, so nothing else
// of the audit sees them.
std::vector<RECT> FramePlatesOf(CDialog& dialog, const RECT& client) {
  std::vector<RECT> plates;
  auto* game = dynamic_cast<CGameDlg*>(&dialog);
  if (!game) return plates;
  for (const tavo::tool::FramePlate& p : tavo::tool::GetFramePlates(game->GetFrameImage()))
    plates.push_back(RECT{client.left + p.x, client.top + p.y, client.left + p.x + p.w, client.top + p.y + p.h});
  return plates;
}

// What stands on a plate stands inside its one-pixel rim; anything else
// keeps this far from it, so that the rim shows whole between them.
constexpr int kPlateGap = 2;

std::string ClassOf(CDialog& dialog) { return Demangled(typeid(dialog).name()); }

// Every line the help line can show as the pointer goes over the dialog:
// the dialog's own and each shown control's (the part before a newline),
// held to the help line's width in its font. The line is empty as the
// dialog opens and shows a text only on a tick with the pointer over it,
// so its texts are asked of the dialog rather than read off the line.
std::vector<std::string> HelpLinesCut(CDialog& dialog, const std::vector<Child>& children) {
  std::vector<std::string> faults;
  auto* game = dynamic_cast<CTavoDlg*>(&dialog);
  if (!game) return faults;
  const Child* line = nullptr;
  for (const Child& c : children)
    if (c.id == IDC_HELP_LINE && ::GetParent(c.hwnd) == dialog.m_hWnd) line = &c;
  if (!line) return faults;
  std::set<int> keys{static_cast<int>(game->GetIDD())};
  for (const Child& c : children)
    if (c.id != IDC_HELP_LINE && ::GetParent(c.hwnd) == dialog.m_hWnd) keys.insert(c.id);
  const int room = line->rect.right - line->rect.left;
  std::set<std::string> told;
  for (int key : keys) {
    CString text, shown;
    if (!game->GetControlHelpText(key, text)) continue;
    SplitHelpText(text, &shown, nullptr);
    const std::string words(shown.GetString(), static_cast<std::size_t>(shown.GetLength()));
    if (words.empty() || !told.insert(words).second) continue;
    const SIZE need = TextExtent(*line, words);
    if (need.cx > room) {
      std::ostringstream s;
      s << "help line of " << key << " " << Shown(words) << " takes " << need.cx << " pixels of its " << room;
      faults.push_back(s.str());
    }
  }
  return faults;
}

// With the pointer resting in the middle of a control that has a help text
// of its own, the help tick finds that control and the line shows its text,
// not the dialog's or that of whatever stands over it.
std::vector<std::string> HelpLinesMissed(CDialog& dialog, const std::vector<Child>& children) {
  std::vector<std::string> faults;
  auto* game = dynamic_cast<CTavoDlg*>(&dialog);
  if (!game || !game->GetHelpLine().m_hWnd) return faults;
  const RECT client = ClientOnScreen(dialog.m_hWnd);
  for (const Child& c : children) {
    CString text, own;
    if (c.id == 0 || c.id == IDC_HELP_LINE || !game->GetControlHelpText(c.id, text)) continue;
    SplitHelpText(text, &own, nullptr);
    if (own.IsEmpty()) continue;
    const POINT centre{(c.rect.left + c.rect.right) / 2 - client.left, (c.rect.top + c.rect.bottom) / 2 - client.top};
    const int key = game->HelpKeyAt(centre);
    const CString shown = game->HelpLineFor(key);
    if (shown == own) continue;
    std::ostringstream s;
    s << "the help line over the middle of " << c.kind << " " << c.id << " shows the help of " << key << " "
      << Shown(std::string(shown.GetString(), static_cast<std::size_t>(shown.GetLength()))) << ", not its own "
      << Shown(std::string(own.GetString(), static_cast<std::size_t>(own.GetLength())));
    faults.push_back(s.str());
  }
  return faults;
}

// Controls that stand over another by design, each with its reason naming
// what it excuses (a second control kCut allows a text that does not fit its box,
// kPastTheEdge a control past its dialog's client area, kOnAPlate a control
// across or against the rim of a plate its frame draws).
struct Allowed {
  unsigned dialog;  // template id
  int first, second;  // the two controls, either way round
  const char* reason;
};
constexpr int kCut = 0, kPastTheEdge = -1, kOnAPlate = -2;
// At 800 x 600 the menus' title picture (800 x 240 from y 84) reaches 12
// pixels under their top row of picture buttons (from y 312), the row
// that at 1024 x 768 starts where the 312-pixel picture ends: the strip is
// the very background the dialog shows around the buttons, cut from the
// same image, and the buttons, shaped by their masks, stand above it.
constexpr const char* kTitleStrip =
    "a menu button of the top row over the title picture's lowest 12 pixels at 800 x 600, the background "
    "the button stands on";
constexpr std::array<Allowed, 6> kAllowed{{
    {250, 4000, 7412, kTitleStrip},
    {250, 7389, 7412, kTitleStrip},
    {250, 4001, 7412, kTitleStrip},
    {619, 7410, 7413, kTitleStrip},
    {619, 7394, 7413, kTitleStrip},
    {619, 7391, 7413, kTitleStrip},
}};

bool IsAllowed(unsigned dialog, int text, int control) {
  for (const Allowed& a : kAllowed)
    if (a.dialog == dialog && a.first == text && a.second == control) return true;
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

// What the player sees of a dialog's layout: each shown control's place
// and text. A paint that finds it as it was looked over last is not looked
// over again, so that a dialog repainting every tick costs one walk of its
// controls.
std::string LayoutSeen(HWND dialog) {
  std::string seen;
  for (const Child& c : ShownChildren(dialog)) {
    seen.append(reinterpret_cast<const char*>(&c.hwnd), sizeof c.hwnd);
    seen.append(reinterpret_cast<const char*>(&c.rect), sizeof c.rect);
    seen += WindowText(c.hwnd);
    seen += '\0';
  }
  return seen;
}

// A fault as it is told once a dialog's life: without where the two
// controls meet, which moves as they move.
std::string FaultKey(const std::string& fault) {
  const std::size_t at = fault.rfind(" at ");
  if (at == std::string::npos || fault.find_first_not_of("0123456789,-", at + 4) != std::string::npos) return fault;
  return fault.substr(0, at);
}

struct Looked {
  std::string layout;           // as it was looked over last
  std::set<std::string> told;   // each fault told once in the dialog's life
};
std::map<HWND, Looked>& LookedOver() {
  static std::map<HWND, Looked> dialogs;
  return dialogs;
}

void Watch(CDialog& dialog, DialogMoment moment) {
  if (g_paused || !IsGameDialog(dialog.m_nIDHelp)) return;
  Looked& looked = LookedOver()[dialog.m_hWnd];
  if (moment == DialogMoment::Opened) {
    Audited().insert({dialog.m_nIDHelp, ::GetSystemMetrics(SM_CXSCREEN)});
    looked = Looked{};
  }
  std::string layout = LayoutSeen(dialog.m_hWnd);
  if (moment == DialogMoment::Opened || layout != looked.layout) {
    looked.layout = std::move(layout);
    const char* when = moment == DialogMoment::Opened    ? " (as it opened)"
                       : moment == DialogMoment::Closing ? " (as it closed)"
                                                         : " (as its content changed)";
    for (const std::string& fault : DialogLayoutFaults(dialog))
      if (looked.told.insert(FaultKey(fault)).second) ADD_FAILURE() << fault << when;
  }
  if (moment == DialogMoment::Closing) LookedOver().erase(dialog.m_hWnd);
}

}  // namespace

std::vector<std::string> DialogLayoutFaults(CDialog& dialog) {
  std::vector<std::string> faults;
  if (!dialog.m_hWnd) return faults;
  const unsigned id = dialog.m_nIDHelp;
  const std::vector<Child> children = ShownChildren(dialog.m_hWnd);
  const RECT dialogArea = ClientOnScreen(dialog.m_hWnd);
  const std::vector<RECT> plates = FramePlatesOf(dialog, dialogArea);
  std::vector<std::string> texts(children.size());
  for (size_t i = 0; i < children.size(); ++i)
    if (Shows(children[i]) || IsGroup(children[i])) texts[i] = WindowText(children[i].hwnd);
  auto where = [&] {
    std::ostringstream s;
    s << "dialog " << id << " (" << ClassOf(dialog) << ", screen " << ::GetSystemMetrics(SM_CXSCREEN) << ")";
    return s.str();
  };
  auto named = [&](size_t i) {
    const Child& c = children[i];
    std::ostringstream s;
    if (IsText(c))
      s << "text " << c.id << " " << Shown(texts[i]);
    else if (c.kind == "Edit")
      s << "edit " << c.id << " " << Shown(texts[i]);
    else if (c.kind == "Button" && !c.drawn)
      s << (IsGroup(c) ? "group box " : "caption of ") << c.id << " " << Shown(texts[i]);
    else
      s << c.kind << " " << c.id;
    return s.str();
  };
  for (const std::string& fault : HelpLinesCut(dialog, children)) faults.push_back(where() + ": " + fault);
  for (const std::string& fault : HelpLinesMissed(dialog, children)) faults.push_back(where() + ": " + fault);
  for (size_t i = 0; i < children.size(); ++i) {
    const Child& t = children[i];
    if (const std::string fault = CrampedCaption(t); !fault.empty()) faults.push_back(where() + ": " + fault);
    // Within the client area it stands in: past it, the dialog's edge (or
    // its panel's) cuts the control.
    if (!Inside(t.rect, t.room) && !IsAllowed(id, t.id, kPastTheEdge)) {
      std::ostringstream s;
      s << where() << ": " << named(i) << " reaches past the client area of its "
        << (::GetParent(t.hwnd) == dialog.m_hWnd ? "dialog" : "panel") << " by " << t.room.left - t.rect.left << ","
        << t.room.top - t.rect.top << "," << t.rect.right - t.room.right << "," << t.rect.bottom - t.room.bottom;
      faults.push_back(s.str());
    }
    for (size_t j = i + 1; j < children.size(); ++j) {
      const Child& b = children[j];
      if (!Meet(t.rect, b.rect) || Backdrop(t) || Backdrop(b)) continue;
      // A panel and what it holds.
      if (::IsChild(t.hwnd, b.hwnd) || ::IsChild(b.hwnd, t.hwnd)) continue;
      if (IsAllowed(id, t.id, b.id) || IsAllowed(id, b.id, t.id)) continue;
      std::ostringstream s;
      if (IsGroup(t) || IsGroup(b)) {
        const size_t g = IsGroup(t) ? i : j, c = g == i ? j : i;
        if (WithinGroup(children[c], children[g], texts[g])) continue;
        s << where() << ": " << named(c) << " crosses the frame or title of " << named(g);
      } else if (IsText(t) || IsText(b)) {
        // A text over a text is told from the first; a text over any other
        // control from the text.
        const size_t x = IsText(t) ? i : j, y = x == i ? j : i;
        s << where() << ": " << named(x) << (IsText(children[y]) ? " stands over text " : " reaches under ")
          << children[y].kind << " " << children[y].id;
      } else if (Shows(t) || Shows(b)) {
        const size_t x = Shows(t) ? i : j, y = x == i ? j : i;
        s << where() << ": " << named(x) << " stands over " << named(y);
      } else {
        continue;
      }
      // Where they meet, in the dialog's client coordinates.
      const RECT& d = dialogArea;
      s << " at " << std::max(t.rect.left, b.rect.left) - d.left << "," << std::max(t.rect.top, b.rect.top) - d.top
        << "-" << std::min(t.rect.right, b.rect.right) - d.left << "," << std::min(t.rect.bottom, b.rect.bottom) - d.top;
      faults.push_back(s.str());
    }
    // On a plate of the frame or clear of it: a control across its rim,
    // or against it, reads as standing over it.
    if (::GetParent(t.hwnd) == dialog.m_hWnd)
      for (const RECT& p : plates) {
        const RECT rim{p.left + 1, p.top + 1, p.right - 1, p.bottom - 1};
        const RECT near{p.left - kPlateGap, p.top - kPlateGap, p.right + kPlateGap, p.bottom + kPlateGap};
        if (!Meet(t.rect, near) || Inside(t.rect, rim) || IsAllowed(id, t.id, kOnAPlate)) continue;
        const RECT& d = dialogArea;
        std::ostringstream s;
        s << where() << ": " << named(i) << " crosses or touches the rim of the frame's plate " << p.left - d.left
          << "," << p.top - d.top << "-" << p.right - d.left << "," << p.bottom - d.top << " at " << t.rect.left - d.left
          << "," << t.rect.top - d.top << "-" << t.rect.right - d.left << "," << t.rect.bottom - d.top;
        faults.push_back(s.str());
      }
    if (!IsText(t) && !IsCaptioned(t)) continue;
    const std::string& text = texts[i];
    if (text.empty() || IsAllowed(id, t.id, kCut)) continue;
    const SIZE need = TextExtent(t, text);
    const int cx = t.rect.right - t.rect.left, cy = t.rect.bottom - t.rect.top;
    if (need.cx > CaptionRoom(t) || need.cy > cy) {
      std::ostringstream s;
      s << where() << ": " << (IsText(t) ? "text " : t.kind == "Edit" ? "edit " : "caption of ") << t.id << " "
        << Shown(text) << " takes " << need.cx << "x" << need.cy << " in its " << cx << "x" << cy;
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
