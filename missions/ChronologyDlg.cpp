#include "missions/ChronologyDlg.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>

#include "app/TavoDoc.h"
#include "engine/GameFile.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "platform/sys/Files.h"
#include "platform/text/Big5.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Koutei.h"
#include "world/Presenter.h"
#include "world/Spot.h"

IMPLEMENT_DYNAMIC(CChronologyDlg, CTavoDlg)

namespace {

constexpr int kWorldEntries = 245;
constexpr COLORREF kInkColour = RGB(24, 16, 8), kPaperColour = RGB(240, 232, 208);
constexpr int kEndKey = 12999;  // later than every real date

std::string DateText(int year, int month) {
  char buf[32];
  if (month == 0)
    std::snprintf(buf, sizeof buf, "%d年", year);
  else
    std::snprintf(buf, sizeof buf, "%d年%2d月", year, month);
  return buf;
}

struct Entry {
  int year, month, key;
  std::string text;
};

std::vector<Entry> OwnEntries(CBushou* officer) {
  std::vector<Entry> list;
  CHistoryList history;
  officer->CollectHistory(history);
  for (int i = 0; i < history.GetCount(); ++i) {
    CHistory* h = history.GetAt(i);
    list.push_back({h->GetYear(), h->GetMonth(), h->GetSortDate(), h->GetTextPtr() ? h->GetTextPtr() : ""});
  }
  return list;
}

}  // namespace

std::string CutChronologyLine(std::string& pending) {
  // A plain cut, each list row one line of the entry. Columns are counted by
  // the whole character, not by its first byte alone: for the common
  // characters (lead byte 0xA1-0xFE) the two are the same, but a character
  // of the user-defined area has a lead byte below 0xA1, and a count by lead
  // byte would split it across two rows or swallow the next character.
  const std::string wrapped = CutToColumns(pending.c_str(), kChronologyColumns).GetString();
  std::string line = wrapped.substr(0, wrapped.find('\n'));
  std::size_t used = line.size();
  if (used < pending.size() && pending[used] == '\n') ++used;
  pending.erase(0, used);
  return line;
}

ChronologyRows BuildChronologyRows(CBushou* officer) {
  ChronologyRows rows;
  if (!IsValidBushou(officer)) return rows;
  const std::vector<Entry> own = OwnEntries(officer);
  std::vector<Entry> world;
  CGameData* d = GetGameDataOfDoc();
  CGameRecord* r = d ? d->GetGameRecord() : nullptr;
  const int year = r ? r->GetYear() : 0, month = r ? r->GetMonth() : 0;
  for (int i = 0; d && i < kWorldEntries; ++i) {
    CNenpyou* n = d->GetNenpyou(i);
    if (!IsValidNenpyou(n)) continue;
    if (n->GetYear() > year || (n->GetYear() == year && n->GetMonth() > month)) continue;
    CString text;
    n->GetText(text);
    world.push_back({n->GetYear(), n->GetMonth(), n->GetDateKey(), text.str()});
  }
  std::size_t ai = 0, wi = 0;
  std::string aText, wText;
  int a = kEndKey, w = kEndKey, aYear = 0, aMonth = 0, wYear = 0, wMonth = 0;
  int lastKey = -1;
  const std::string blank = "　";
  for (;;) {
    if (ai >= own.size() && wi >= world.size() && aText.empty() && wText.empty()) break;
    if (aText.empty()) {
      if (ai < own.size()) {
        const Entry& e = own[ai++];
        a = e.key, aYear = e.year, aMonth = e.month, aText = e.text.empty() ? blank : e.text;
      } else {
        a = kEndKey;
      }
    }
    if (wText.empty()) {
      if (wi < world.size()) {
        const Entry& e = world[wi++];
        w = e.key, wYear = e.year, wMonth = e.month, wText = e.text.empty() ? blank : e.text;
      } else {
        w = kEndKey;
      }
    }
    if (a == kEndKey && w == kEndKey) break;
    int key, y, m;
    if (a < w) {
      rows.own.push_back(CutChronologyLine(aText));
      rows.world.push_back(blank);
      key = a, y = aYear, m = aMonth;
    } else if (w < a) {
      rows.own.push_back(blank);
      rows.world.push_back(CutChronologyLine(wText));
      key = w, y = wYear, m = wMonth;
    } else {
      rows.own.push_back(CutChronologyLine(aText));
      rows.world.push_back(CutChronologyLine(wText));
      key = a, y = aYear, m = aMonth;
    }
    if (key == lastKey) {
      rows.dates.push_back(blank);
    } else {
      rows.dates.push_back(DateText(y, m));
      lastKey = key;
    }
  }
  return rows;
}

std::string ChronologyFileText(CBushou* officer) {
  if (!IsValidBushou(officer)) return {};
  std::string text = std::string(officer->GetName()) + "　年表" + "\r\n\r\n";
  int lastYear = 0, lastMonth = 0;
  char prefix[48];
  for (const Entry& e : OwnEntries(officer)) {
    if (e.year == lastYear && e.month == lastMonth)
      std::snprintf(prefix, sizeof prefix, "           ");
    else if (e.month == 0)
      std::snprintf(prefix, sizeof prefix, "%3d年    　", e.year);
    else
      std::snprintf(prefix, sizeof prefix, "%3d年%2d月　", e.year, e.month);
    lastYear = e.year, lastMonth = e.month;
    text += prefix;
    for (char c : e.text) {
      if (c == '\n') text += "\r\n";
      else text += c;
    }
    text += "\r\n";
  }
  text += "\r\n";
  return text;
}

namespace {

// The last component of what was typed, without control characters, cut on
// a character boundary to the note's field.
std::string BareChronologyName(const char* typed) {
  std::string name = typed ? typed : "";
  // Only the last component of what was typed counts. The text is Big5,
  // whose trail byte may be a backslash (許, 功): the separators are looked
  // for character by character.
  const std::size_t slash = text::FindLastSingleOf(name, "/\\:");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  std::string out;
  for (std::size_t i = 0; i < name.size();) {
    const auto b = static_cast<unsigned char>(name[i]);
    const std::size_t w = text::CharLength(name.data() + i, name.size() - i);
    if (w == 1 && (b < 0x20 || b == 0x7F)) {
      ++i;
      continue;
    }
    if (out.size() + w > static_cast<std::size_t>(kChronologyNoteBytes - 1)) break;
    out.append(name, i, w);
    i += w;
  }
  while (!out.empty() && (out.front() == '.' || out.front() == ' ')) out.erase(0, 1);
  if (out.find("..") != std::string::npos) return {};
  return out;
}

// Every byte a Big5 character the name on disk gives back: a byte that is
// none (FF, a lone lead byte) would become the same replacement character
// in two different names, and one chronology would replace the other.
bool IsWholeBig5(const std::string& name) {
  std::string back;
  return text::Utf8ToBig5(text::Big5ToUtf8(name), back) && back == name;
}

}  // namespace

ChronologyTarget ExamineChronologyName(const char* typed) {
  ChronologyTarget t;
  const std::string bare = BareChronologyName(typed);
  t.name = CString(bare);
  if (bare.empty()) return t;
  if (!IsWholeBig5(bare)) {
    t.refusal = ChronologyRefusal::BadCharacters;
    return t;
  }
  // The chronology goes to the user folder: it never takes the name of a
  // file the game writes, sweeps, locks or reads there.
  if (IsReservedUserFileName(ChronologyDiskName(bare.c_str()).c_str())) {
    t.refusal = ChronologyRefusal::GameFile;
    return t;
  }
  t.path = tavo::sys::UserFolder() + ChronologyDiskName(bare.c_str());
  struct stat st {};
  if (::lstat(t.path.c_str(), &st) != 0) {
    t.refusal = ChronologyRefusal::None;
    return t;
  }
  t.refusal = S_ISREG(st.st_mode)   ? ChronologyRefusal::None
              : S_ISDIR(st.st_mode) ? ChronologyRefusal::Folder
              : S_ISLNK(st.st_mode) ? ChronologyRefusal::Link
                                    : ChronologyRefusal::NotAFile;
  t.exists = S_ISREG(st.st_mode);
  return t;
}

CString SafeChronologyFileName(const char* typed) {
  const std::string bare = BareChronologyName(typed);
  if (bare.empty() || !IsWholeBig5(bare)) return CString();
  if (IsReservedUserFileName(ChronologyDiskName(bare.c_str()).c_str())) return CString();
  return CString(bare);
}

std::string ChronologyDiskName(const char* name) { return text::Big5ToUtf8(name ? name : ""); }

bool SaveChronology(CBushou* officer, const char* typed, std::string* savedPath) {
  if (!IsValidBushou(officer)) return false;
  CString name = SafeChronologyFileName(typed);
  if (name.IsEmpty()) return false;
  officer->SetPlayerNote(name);
  // The note keeps the name as the player typed it (Big5, in the record);
  // on disk it is UTF-8, so that the desktop shows the name he gave.
  const std::string path = tavo::sys::UserFolder() + ChronologyDiskName(name.GetString());
  const std::string text = ChronologyFileText(officer);
  if (!tavo::sys::WriteFileAtomic(path, text.data(), text.size(), nullptr)) return false;
  if (savedPath) *savedPath = path;
  return true;
}

// ---- the dialog ----

void CChronologyListBox::DrawItem(LPDRAWITEMSTRUCT dis) {
  dis->itemState &= ~static_cast<UINT>(ODS_SELECTED);
  CColorListBox::DrawItem(dis);
}

LRESULT CChronologyListBox::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!m_dialog) return CColorListBox::WindowProc(msg, wParam, lParam);
  if (msg == WM_KEYDOWN) {
    const int code = ScrollCodeForKey(static_cast<UINT>(wParam), false);
    if (code >= 0) {
      m_dialog->OnVScroll(static_cast<UINT>(code), 0, &m_dialog->GetScrollBar());
      return 0;
    }
  }
  CChronologyDlg* dialog = m_dialog;
  const LRESULT result = CColorListBox::WindowProc(msg, wParam, lParam);
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
    case WM_KEYDOWN:
    case WM_CHAR:
      if (m_hWnd && GetTopIndex() != dialog->GetTopLine()) dialog->FollowColumn(GetTopIndex());
      break;
    default:
      break;
  }
  return result;
}

CChronologyDlg::CChronologyDlg(CBushou* officer, CWnd* parent)
    : CTavoDlg(69, 112, 0x1003, kIDD, parent), m_bushou(officer) {}

CChronologyDlg::~CChronologyDlg() = default;

const ControlLayout* CChronologyDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kName, 100, 8, 64, 16},     {kScroll, 704, 36, 16, 396},
                                          {kDates, 12, 36, 72, 400},   {kOwn, 100, 36, 288, 400},
                                          {kWorld, 404, 36, 288, 400}, {kSave, 8, 456, 72, 32},
                                          {IDOK, 648, 456, 72, 32},    {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CChronologyDlg::GetControlHelpText(int id, CString& text) {
  if (id == IDOK) text = GetMessageText(37001u, 0);
  else if (id == kSave) text = GetMessageText(42045u, 0);
  else return CTavoDlg::GetControlHelpText(id, text);
  return TRUE;
}

BOOL CChronologyDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  m_bar.SubclassDlgItem(kScroll, this);
  m_dates.SubclassDlgItem(kDates, this);
  m_own.SubclassDlgItem(kOwn, this);
  m_world.SubclassDlgItem(kWorld, this);
  for (CChronologyListBox* list : {&m_dates, &m_own, &m_world}) list->Couple(this);
  m_save.SubclassDlgItem(kSave, this);
  m_ok.SubclassDlgItem(IDOK, this);
  CTavoDlg::OnInitDialog();
  m_name.SetText(IsValidBushou(m_bushou) ? m_bushou->GetName() : "");
  m_name.SetBkMode(1, FALSE);
  m_name.SetTextColor(kInkColour, FALSE);
  for (CChronologyListBox* list : {&m_dates, &m_own, &m_world}) list->SetColors(kInkColour, kPaperColour, kInkColour, FALSE);
  m_ok.SetWindowText("確定");
  m_ok.SetImage(3558, FALSE, TRUE);
  m_save.SetImage(3406, FALSE);
  Fill();
  ScrollTo(INT_MAX);
  return TRUE;
}

void CChronologyDlg::Fill() {
  m_dates.ResetContent();
  m_own.ResetContent();
  m_world.ResetContent();
  m_rows = BuildChronologyRows(m_bushou);
  for (std::size_t i = 0; i < m_rows.dates.size(); ++i) {
    m_dates.AddString(m_rows.dates[i].c_str());
    m_own.AddString(m_rows.own[i].c_str());
    m_world.AddString(m_rows.world[i].c_str());
  }
  const int lines = GetLineCount();
  const int page = LinesPerPage();
  if (lines > page) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = lines - 1;
    info.nPage = static_cast<UINT>(std::max(std::min(lines, page), 1));
    info.nPos = m_top;
    m_bar.SetScrollInfo(&info, TRUE);
    m_bar.EnableWindow(TRUE);
  } else {
    m_bar.EnableWindow(FALSE);
  }
  for (CListBox* list : {static_cast<CListBox*>(&m_dates), static_cast<CListBox*>(&m_own),
                         static_cast<CListBox*>(&m_world)})
    list->SetTopIndex(m_top);
}

int CChronologyDlg::LinesPerPage() {
  CRect r;
  m_dates.GetClientRect(&r);
  int item = m_dates.GetItemHeight(0);
  if (item < 1) item = 16;
  return std::max(1, r.Height() / item);
}

int CChronologyDlg::ScrollLimit() { return std::max(0, GetLineCount() - LinesPerPage()); }

void CChronologyDlg::ScrollTo(int line) {
  const int next = std::clamp(line, 0, ScrollLimit());
  // Unchanged only when every column also shows it: one moved alone is
  // brought back to the others.
  const bool together =
      m_dates.GetTopIndex() == m_top && m_own.GetTopIndex() == m_top && m_world.GetTopIndex() == m_top;
  if (next == m_top && together && line != INT_MAX) return;
  m_top = next;
  m_bar.SetScrollPos(m_top, TRUE);
  m_dates.SetTopIndex(m_top);
  m_own.SetTopIndex(m_top);
  m_world.SetTopIndex(m_top);
}

void CChronologyDlg::OnVScroll(UINT code, UINT pos, CScrollBar* bar) {
  if (!bar || bar->m_hWnd != m_bar.m_hWnd) {
    CTavoDlg::OnVScroll(code, pos, bar);
    return;
  }
  const int page = LinesPerPage();
  switch (code) {
    case SB_LINEUP: ScrollTo(m_top - 1); break;
    case SB_LINEDOWN: ScrollTo(m_top + 1); break;
    case SB_PAGEUP: ScrollTo(m_top - page); break;
    case SB_PAGEDOWN: ScrollTo(m_top + page); break;
    case SB_THUMBTRACK: ScrollTo(static_cast<int>(pos)); break;
    case SB_TOP: ScrollTo(0); break;
    case SB_BOTTOM: ScrollTo(INT_MAX); break;
    default: break;
  }
}

// The wheel over the dialog (the focus on a button) turns the columns as
// it turns the bar.
BOOL CChronologyDlg::OnMouseWheel(UINT flags, short delta, CPoint pt) {
  (void)flags, (void)pt;
  if (m_bar.m_hWnd && m_bar.IsWindowEnabled())
    m_bar.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), MAKELPARAM(pt.x, pt.y));
  return TRUE;
}

void CChronologyDlg::FollowColumn(int top) {
  // A column's own scrolling stops where the others stop too (the last
  // page is the limit of all three).
  ScrollTo(top);
}

BOOL CChronologyDlg::OnCmdMsg(UINT id, int code) {
  if (static_cast<int>(id) == kSave && code == BN_CLICKED) {
    Save();
    return TRUE;
  }
  return CTavoDlg::OnCmdMsg(id, code);
}

namespace {

// What the player is told when a name cannot take his chronology.
CString RefusalText(const ChronologyTarget& t) {
  const char* name = t.name.GetString();
  switch (t.refusal) {
    case ChronologyRefusal::NoName:
      return FormatWorldMessageEx(51140, {}, {});
    case ChronologyRefusal::BadCharacters:
      return FormatWorldMessageEx(51141, {}, {});
    case ChronologyRefusal::GameFile:
      return FormatWorldMessageEx(51142, {name}, {});
    case ChronologyRefusal::Folder:
      return FormatWorldMessageEx(51143, {name}, {});
    case ChronologyRefusal::Link:
      return FormatWorldMessageEx(51144, {name}, {});
    case ChronologyRefusal::NotAFile:
      return FormatWorldMessageEx(51145, {name}, {});
    case ChronologyRefusal::None:
      break;
  }
  return CString();
}

}  // namespace

void CChronologyDlg::Save() {
  if (!IsValidBushou(m_bushou)) return;
  // No file-save dialog here: the name is asked with the text input,
  // proposing the name used last time. The first time the officer's own
  // name is proposed, since an empty box says nothing of what is wanted.
  CString name;
  m_bushou->GetPlayerNote(name);
  if (name.IsEmpty()) name = CString(std::string(m_bushou->GetName()) + ".txt");
  // As a save dialog would: a name that cannot be used is told why, a file
  // already there is replaced only when the player says so, and either way
  // he may give another name or give up.
  for (;;) {
    if (!Services().presenter->InputText("年表的檔案名稱", name, kChronologyNoteBytes, kChronologyNoteBytes - 1))
      return;
    const ChronologyTarget target = ExamineChronologyName(name);
    if (target.refusal != ChronologyRefusal::None) {
      Services().presenter->ShowMessage(RefusalText(target), -1, -1, INT_MAX);
      continue;
    }
    if (target.exists && !Services().presenter->AskYesNo(FormatWorldMessageEx(51146, {target.name.GetString()}, {})))
      continue;
    break;
  }
  // A failed write is told as a failed open is: the file goes to a
  // temporary copy first, so either way no chronology was saved, and a
  // player told nothing would believe it was.
  std::string path;
  if (!SaveChronology(m_bushou, name, &path)) {
    Services().presenter->ShowMessage("開啟年表檔案失敗。", -1, -1, INT_MAX);
    return;
  }
  // No file dialog showed where the file went, so the player is told.
  const std::string told = "年表已存入下列檔案：\n" + text::PathForMessage(path);
  Services().presenter->ShowMessage(told.c_str(), -1, -1, INT_MAX);
}

void ShowChronologyDialog(CTavoDoc& doc, CBushou* officer, CWnd* parent) {
  (void)doc;
  CChronologyDlg dialog(officer, parent);
  dialog.DoModal();
}
