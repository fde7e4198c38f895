/*
 * Builds the list of playable scenarios and runs the page on which the player scrolls through it
 * and picks one. Opening the page reads the scenario files into a vector; scrolling moves a top
 * index over that vector, and the seven row buttons are set again from it. A click on a row stores
 * the entry's absolute index, so the choice survives scrolling. OK copies the stored entry into
 * the shared scenario choice before the page answers.
 */
#include "startup/ScenarioPage.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/MessageFormat.h"
#include "startup/CityPage.h"
#include "startup/CollectionPages.h"
#include "startup/RulerPage.h"
#include "startup/SettingsPage.h"
#include "startup/StartupController.h"
#include "ui/GameMessageBox.h"
#include "world/SaveFile.h"
#include "world/ScenarioInfo.h"

IMPLEMENT_DYNAMIC(CStartupScenarioDlg, CStartupDlg)

namespace {
constexpr int kBuiltIn = 7;
constexpr int kRowImage = 3049;
constexpr int kAddedRowImage = 3061;
constexpr COLORREF kRowTextColor = RGB(0xF8, 0xF8, 0xF8);

std::string BaseNameLower(const CString& path) {
  std::string s = path.GetString();
  const std::size_t slash = s.find_last_of("/\\");
  if (slash != std::string::npos) s.erase(0, slash + 1);
  // The cast to unsigned char matters: tolower is undefined for a negative char, which a byte of a
  // Chinese file name can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Compares without folder or letter case, so a copy of a built-in file in another folder is not
// listed a second time as an added scenario.
bool IsBuiltInName(const CString& path) {
  const std::string name = BaseNameLower(path);
  for (int j = 0; j < kBuiltIn; ++j) {
    std::string builtIn = FormatScenarioFileName(j).GetString();
    for (char& c : builtIn) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == builtIn) return true;
  }
  return false;
}

ScenarioEntry EntryOf(const CScenarioInfo& info, const CString& fileName) {
  ScenarioEntry e;
  e.fileName = fileName;
  e.title = info.GetTitle();
  e.description = info.GetDescription();
  e.number = info.GetNumber();
  e.year = info.GetStartYear();
  e.month = info.GetStartMonth();
  e.label = FormatMessageText("S%d %d年%d月 %s", {e.number + 1, e.year, e.month, e.title});
  e.readable = true;
  return e;
}
}  // namespace

bool IsExScenarioNumber(int number) { return number >= 100 && number <= 104; }

// The numbers map to consecutive pictures: 0 to 6 give 3049 to 3055, 100 to 104 give 3056 to 3060,
// and other numbers share 3061. An unread built-in entry has number -1 and so takes the shared
// picture too.
int ScenarioRowImage(int number) {
  if (number >= 0 && number < kBuiltIn) return kRowImage + number;
  if (IsExScenarioNumber(number)) return 2956 + number;
  return kAddedRowImage;
}

std::vector<ScenarioEntry> BuildScenarioList() {
  // Starts with seven unreadable default entries, so a failed read leaves its slot in place and
  // the later built-in scenarios keep their positions.
  std::vector<ScenarioEntry> list(kBuiltIn);
  for (int j = 0; j < kBuiltIn; ++j) {
    CScenarioInfo info(j);
    if (info.Read()) {
      list[j] = EntryOf(info, FormatScenarioFileName(j));
    } else {
      const CString text = FormatMessageText("劇本%d讀取失敗。", {j + 1});
      ShowGameMessageBox(text, MB_OK, 0);
    }
  }
  // One search serves both the added and the EX scenarios, so the list
  // holds exactly the files that were read.
  std::vector<ScenarioEntry> added, ex;
  for (const CString& path : FindScenarioFiles()) {
    if (IsBuiltInName(path)) continue;
    CScenarioInfo info(path);
    // Drops, without a message, a file that fails to read and one whose number is below 7, since 0
    // to 6 select the built-in row pictures.
    if (!info.Read() || info.GetNumber() < kBuiltIn) continue;
    (IsExScenarioNumber(info.GetNumber()) ? ex : added).push_back(EntryOf(info, path));
  }
  const auto byNumber = [](const ScenarioEntry& a, const ScenarioEntry& b) { return a.number < b.number; };
  // Stable sorting keeps files that share a number in the order of the search; none is dropped as
  // a duplicate.
  std::stable_sort(added.begin(), added.end(), byNumber);
  std::stable_sort(ex.begin(), ex.end(), byNumber);
  list.insert(list.end(), added.begin(), added.end());
  list.insert(list.end(), ex.begin(), ex.end());
  return list;
}

// ====================================================== CStartupScenarioButton

void CStartupScenarioButton::DrawText(CDC* dc, const DRAWITEMSTRUCT* item) {
  CString text;
  GetWindowText(text);
  CRect r = item->rcItem;
  // The checked row draws its text one pixel right of and two pixels below the unchecked one: left
  // +9 against +8, top +1 against -1.
  if (GetCheck()) {
    r.OffsetRect(0, 1);
    r.left += 9;
    r.right += 1;
  } else {
    r.OffsetRect(0, -1);
    r.left += 8;
  }
  CFont* font = CFont::FromHandle(GetFont());
  CFont* oldFont = font ? dc->SelectObject(font) : nullptr;
  const COLORREF oldColor = dc->SetTextColor(m_textColor);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(text, &r, DT_SINGLELINE | DT_VCENTER);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColor);
  if (oldFont) dc->SelectObject(oldFont);
}

// ========================================================= CStartupScenarioDlg

CStartupScenarioDlg::CStartupScenarioDlg(ScenarioChoice* choice, CWnd* parent)
    : CStartupDlg(2932, -1, 0x2000, kIDD, parent), m_choice(choice) {}

CStartupScenarioDlg::~CStartupScenarioDlg() = default;

// The rows start at 280 and are 44 high, so the seventh ends at 588, where the page-down button
// begins. The entry with id -1 ends the table, which is static because the caller receives a
// pointer to it.
const ControlLayout* CStartupScenarioDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {4010, 190, 280, 328, 44}, {4011, 190, 324, 328, 44}, {4012, 190, 368, 328, 44},
      {4013, 190, 412, 328, 44}, {4014, 190, 456, 328, 44}, {4015, 190, 500, 328, 44},
      {4016, 190, 544, 328, 44}, {kOk, 656, 592, 76, 36},   {kBack, 736, 592, 76, 36},
      {kDescription, 556, 367, 242, 128}, {kPageUp, 336, 248, 40, 32}, {kPageDown, 336, 588, 40, 32},
      {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CStartupScenarioDlg::OnInitDialog() {
  // Row ids run from 4010 to 4016 and kBack is 4017, so an eighth row would collide with the Back
  // button.
  for (int k = 0; k < kRows; ++k) m_rows[k].SubclassDlgItem(kFirstRow + k, this);
  m_ok.SubclassDlgItem(kOk, this);
  m_back.SubclassDlgItem(kBack, this);
  m_pageUp.SubclassDlgItem(kPageUp, this);
  m_pageDown.SubclassDlgItem(kPageDown, this);
  m_description.SubclassDlgItem(kDescription, this);
  CStartupDlg::OnInitDialog();
  for (int k = 0; k < kRows; ++k) {
    m_rows[k].SetImage(kRowImage + k, FALSE, FALSE);
    m_rows[k].SetRegionMode(1, FALSE);
  }
  m_pageUp.SetImage(3044, FALSE);
  m_pageDown.SetImage(3043, FALSE);
  m_description.SetBkMode(TRANSPARENT, FALSE);
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_back.SetImage(2981, FALSE);
  m_back.SetRegionMode(1, FALSE);

  m_entries = BuildScenarioList();
  const bool paged = GetEntryCount() > kRows;
  m_pageUp.ShowWindow(paged ? SW_SHOW : SW_HIDE);
  m_pageDown.ShowWindow(paged ? SW_SHOW : SW_HIDE);
  // The rows show their entries from the start, so a built-in file that
  // could not be read looks unreadable at once, not only after a scroll.
  ShowRows();
  // Nothing is selected yet; ChooseRow enables OK.
  m_ok.EnableWindow(FALSE);
  return TRUE;
}

// With nine entries, top 0 disables only page-up, top 2 disables only page-down because 2 + 7 is
// not below 9, and top 1 leaves both on.
void CStartupScenarioDlg::UpdatePageButtons() {
  m_pageUp.EnableWindow(m_top > 0);
  m_pageDown.EnableWindow(m_top + kRows < GetEntryCount());
}

void CStartupScenarioDlg::ShowRows() {
  for (int k = 0; k < kRows; ++k) {
    CStartupScenarioButton& row = m_rows[k];
    const int index = m_top + k;
    if (index >= GetEntryCount()) {
      row.ShowWindow(SW_HIDE);
      continue;
    }
    row.ShowWindow(SW_SHOW);
    const ScenarioEntry& e = m_entries[index];
    const int image = ScenarioRowImage(e.number);
    if (image == kAddedRowImage) {
      row.SetTextColor(kRowTextColor, FALSE);
      row.SetWindowText(FormatMessageText("%3d　%3d年　%s", {e.number + 1, e.year, e.title}));
      row.SetImage(image, FALSE, TRUE);
    } else {
      // A scroll can put a pictured scenario on a row that showed an added one before, so the old
      // text is cleared.
      row.SetWindowText("");
      row.SetImage(image, FALSE, FALSE);
    }
    row.SetRegionMode(1, FALSE);
    // The mark follows the absolute index: entry 3 chosen at top 0 sits on row 3, and after one
    // step down on row 2. If it scrolls out of view, no row is checked, but the choice and OK
    // remain.
    row.SetCheck(index == m_selected ? 1 : 0, FALSE);
    row.Invalidate();
  }
  UpdatePageButtons();
}

void CStartupScenarioDlg::ChooseRow(int row) {
  const int index = m_top + row;
  // A scenario whose file could not be read cannot be chosen: it has no
  // number to load and the game would start from nothing.
  if (index < 0 || index >= GetEntryCount() || !m_entries[index].readable) return;
  for (int k = 0; k < kRows; ++k) m_rows[k].SetCheck(k == row ? 1 : 0);
  m_selected = index;
  // The description box is 242 pixels wide: 30 bytes of the page's font a
  // line, with no room for a mark standing past its edge (the box would
  // break that line again and leave a line of one character and its mark).
  m_description.SetText(WrapToBoxText(m_entries[index].description, 30));
  m_ok.EnableWindow(TRUE);
}

BOOL CStartupScenarioDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  // Double clicks count for the paging buttons, so the second click of a quick pair scrolls too;
  // the rows, OK and Back act on single clicks only.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if (cid >= kFirstRow && cid < kFirstRow + kRows) {
    if (code == BN_CLICKED && IsWindowEnabled()) ChooseRow(cid - kFirstRow);
    return TRUE;
  }
  if (cid == kPageUp || cid == kPageDown) {
    if (click && IsWindowEnabled()) {
      const int top = m_top + (cid == kPageUp ? -1 : 1);
      // A page never scrolls past either end of the list.
      if (top >= 0 && top + kRows <= std::max(GetEntryCount(), kRows)) {
        m_top = top;
        ShowRows();
      }
    }
    return TRUE;
  }
  if (cid == kOk && code == BN_CLICKED) {
    if (!IsWindowEnabled() || m_selected < 0 || m_selected >= GetEntryCount()) return TRUE;
    const ScenarioEntry& e = m_entries[m_selected];
    if (m_choice) m_choice->Set(e.fileName, e.title, e.description, e.label, e.number, e.year, e.month);
    // OK answers 1 and Back 0; the settings page uses these values the other way round.
    Answer(1);
    return TRUE;
  }
  if (cid == kBack && code == BN_CLICKED) {
    if (IsWindowEnabled()) Answer(0);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

CStartupDlg* MakeScenarioPage(const StartupPageArgs& args) { return new CStartupScenarioDlg(args.scenario, nullptr); }

// Registers factory functions only; no page object is built here.
void AddNewGamePages(CStartupPages& pages) {
  pages.Set(StartupPage::Scenario, &MakeScenarioPage)
      .Set(StartupPage::Ruler, &MakeRulerPage)
      .Set(StartupPage::Settings, &MakeSettingsPage)
      .Set(StartupPage::City, &MakeCityPage)
      .Set(StartupPage::ItemCollection, &MakeItemCollectionPage)
      .Set(StartupPage::MeishouCollection, &MakeMeishouCollectionPage);
}
