/*
 * Edits an officer's biography, a double-byte text stored in lines cut to a fixed width.
 * OnInitDialog turns the stored breaks into those an edit control needs; on OK, LayoutRetsuden
 * normalises the breaks, checks the byte pairs and cuts the lines, and IsChineseRetsuden then
 * tests the result more strictly. Only text that passes both replaces m_retsuden and closes the
 * dialog, otherwise Refuse keeps it open.
 */
#include "startup/RetsudenEditDlg.h"

#include <string>
#include <vector>

#include "engine/MessageFormat.h"
#include "startup/StartupView.h"

IMPLEMENT_DYNAMIC(CStartupRetsudenEditDlg, CTavoDlg)

namespace {
constexpr UINT kScrollCaretMessage = 0x00B7;  // brings the caret into view
// These are the trail-byte ranges of Big5. The lower one overlaps ASCII, so a byte can be judged
// only by stepping through the text in pairs from its start.
bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFE); }
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
}  // namespace

RetsudenLayout LayoutRetsuden(const char* text, CString& out) {
  const std::string in = text ? text : "";
  std::string plain;  // the typed lines, each break one '\n'
  for (std::size_t i = 0; i < in.size();) {
    const auto c = static_cast<unsigned char>(in[i]);
    // A '\r' without '\n' after it is no break; it fails the lead-byte test below and the text is
    // refused.
    if (c == '\n' || (c == '\r' && i + 1 < in.size() && in[i + 1] == '\n')) {
      i += c == '\r' ? 2 : 1;
      plain += '\n';
      continue;
    }
    // A lead byte at the very end has no partner and is refused too, so the append below always
    // finds two bytes.
    if (!IsLeadByte(c) || i + 1 >= in.size() || !IsTrailByte(static_cast<unsigned char>(in[i + 1]))) {
      out = in.c_str();
      return RetsudenLayout::NotChinese;
    }
    plain.append(in, i, 2);
    i += 2;
  }
  // The lines are stored as cut: a plain cut at the line's width, so a
  // biography of four full lines fits whatever marks it holds (breaking
  // where Chinese text may would pull a character down before a comma and
  // need a fifth line).
  const std::string wrapped = CutToColumns(plain.c_str(), kRetsudenLineBytes).GetString();
  std::vector<std::string> lines(1);
  for (char c : wrapped) {
    if (c == '\n')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  // Line breaks after the last words add no line of their own.
  while (lines.size() > 1 && lines.back().empty()) lines.pop_back();
  // Without typed breaks, 72 characters fill four lines of 36 bytes, and a 73rd starts a fifth.
  // Each typed break before the last words uses up a line as well.
  if (lines.size() > static_cast<std::size_t>(kRetsudenLines)) {
    out = in.c_str();
    return RetsudenLayout::TooManyLines;
  }
  std::string joined;
  for (std::size_t k = 0; k < lines.size(); ++k) joined += (k ? "\n" : "") + lines[k];
  out = joined.c_str();
  return RetsudenLayout::Ok;
}

// Null and empty text pass.
bool IsChineseRetsuden(const char* text) {
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : ""); *p;) {
    if (*p == '\n') {
      ++p;
      continue;
    }
    // The lead byte must lie in 0xA1 to 0xF9, a narrower range than LayoutRetsuden accepts, so a
    // text can be laid out and still fail here. If p[0] is the last byte, p[1] is the terminating
    // zero, which is no trail byte, so the scan stops before the end is passed.
    if (p[0] < 0xA1 || p[0] > 0xF9 || !IsTrailByte(p[1])) return false;
    p += 2;
  }
  return true;
}

CStartupRetsudenEditDlg::CStartupRetsudenEditDlg(const char* name, const char* retsuden, CWnd* parent)
    : CTavoDlg(2928, 186, 3, kIDD, parent), m_nameText(name ? name : ""), m_retsuden(retsuden ? retsuden : "") {}

CStartupRetsudenEditDlg::~CStartupRetsudenEditDlg() = default;

const ControlLayout* CStartupRetsudenEditDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kName, 24, 8, 64, 16},   {kEdit, 16, 32, 304, 71},
                                          {IDOK, 169, 112, 76, 36}, {IDCANCEL, 249, 112, 76, 36},
                                          {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CStartupRetsudenEditDlg::OnInitDialog() {
  m_name.SubclassDlgItem(kName, this);
  m_edit.SubclassDlgItem(kEdit, this);
  m_ok.SubclassDlgItem(IDOK, this);
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  m_name.SetText(m_nameText);
  m_edit.AttachImeContext();
  m_edit.SetLimitText(156);
  // The edit control shows its lines ended by "\r\n".
  std::string shown;
  const std::string stored = m_retsuden.GetString();
  for (std::size_t i = 0; i < stored.size(); ++i) {
    // Adds '\r' only where it is missing, so a text that already holds "\r\n" does not get it
    // twice.
    if (stored[i] == '\n' && (i == 0 || stored[i - 1] != '\r')) shown += '\r';
    shown += stored[i];
  }
  m_edit.SetWindowText(shown.c_str());
  return TRUE;
}

void CStartupRetsudenEditDlg::Refuse(const char* text) {
  ShowStartupText(text);
  m_edit.SetFocus();
  // Selects the entire text, so the next key typed replaces it.
  m_edit.SetSel(0, -1);
  m_edit.SendMessage(kScrollCaretMessage, 0, 0);
}

void CStartupRetsudenEditDlg::OnOK() {
  CString edited, laidOut;
  m_edit.GetWindowText(edited);
  const RetsudenLayout result = LayoutRetsuden(edited, laidOut);
  if (result == RetsudenLayout::TooManyLines) {
    Refuse("列傳最多四行。");
    return;
  }
  if (result != RetsudenLayout::Ok || !IsChineseRetsuden(laidOut)) {
    Refuse("請使用中文字組成的列傳。");
    return;
  }
  // The one place that changes m_retsuden: after a cancel, GetRetsuden still returns the text the
  // dialog was opened with.
  m_retsuden = laidOut;
  EndDialog(IDOK);
}

void CStartupRetsudenEditDlg::OnCancel() { EndDialog(IDCANCEL); }
