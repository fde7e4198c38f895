#pragma once
// An officer's chronology: his own chronicle beside the realm's, merged by
// date in three columns scrolled together, and the export of his own
// chronicle as a text file in the user folder.
#include <string>
#include <vector>

#include "platform/mfc/Controls.h"
#include "platform/mfc/String.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"
#include "ui/GameDlg.h"

class CBushou;

// The three columns: dates, the officer's lines, the realm's lines.
struct ChronologyRows {
  std::vector<std::string> dates, own, world;
};
constexpr int kChronologyColumns = 36;
// Cuts one display line of at most 36 columns from the front of `pending`
// (a double-byte character is never split; a line break ends the line).
std::string CutChronologyLine(std::string& pending);
ChronologyRows BuildChronologyRows(CBushou* officer);
// The export: a header, the officer's entries with aligned date prefixes,
// CR LF line ends.
std::string ChronologyFileText(CBushou* officer);
// A bare file name from what the player typed (Big5): no folders, no "..",
// cut on a character boundary to the note's field, never a name the game
// keeps in the user folder. Empty when nothing usable stays.
CString SafeChronologyFileName(const char* typed);
constexpr int kChronologyNoteBytes = 64;
// The name on disk of a chronology the player named: UTF-8.
std::string ChronologyDiskName(const char* name);
// What stands in the way of saving under a name, and what stands there.
enum class ChronologyRefusal {
  None,
  NoName,         // nothing usable stays of what was typed
  BadCharacters,  // bytes that are no Big5 character: two such names would share one file
  GameFile,       // a name the game writes, sweeps, locks or reads
  Folder,
  Link,
  NotAFile,  // a pipe, a device
};
struct ChronologyTarget {
  CString name;      // the bare name (Big5), as the note keeps it
  std::string path;  // in the user folder (UTF-8)
  ChronologyRefusal refusal = ChronologyRefusal::NoName;
  bool exists = false;  // a file the player or an earlier chronology left there
};
ChronologyTarget ExamineChronologyName(const char* typed);
// Writes the file into the user folder under `name` (made safe first) and
// keeps the name as the officer's note. False when nothing was written;
// else `savedPath` (when given) receives the file's path.
bool SaveChronology(CBushou* officer, const char* name, std::string* savedPath = nullptr);

class CChronologyDlg;

// A list box that never shows a line as selected. Its keys scroll the
// three columns as the bar does (an unseen selection would only wander),
// and whatever else moves its first line (a click, a drag past its edge,
// the wheel) brings the other two columns and the bar along.
class CChronologyListBox : public CColorListBox {
 public:
  void DrawItem(LPDRAWITEMSTRUCT dis) override;
  void Couple(CChronologyDlg* dialog) { m_dialog = dialog; }

 protected:
  LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override;

 private:
  CChronologyDlg* m_dialog = nullptr;
};

class CChronologyDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CChronologyDlg)
 public:
  static constexpr UINT kIDD = 618;
  static constexpr int kName = 7388, kScroll = 7383, kDates = 7384, kOwn = 7385, kWorld = 7386, kSave = 7387;

  CChronologyDlg(CBushou* officer, CWnd* parent);
  ~CChronologyDlg() override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  // A column's first line moved by the player's own input there.
  void FollowColumn(int top);

  int GetTopLine() const { return m_top; }
  int GetLineCount() const { return static_cast<int>(m_rows.dates.size()); }
  CScrollBar& GetScrollBar() { return m_bar; }
  void Save();

 private:
  void Fill();
  int LinesPerPage();
  int ScrollLimit();
  void ScrollTo(int line);

  CColorStatic m_name;
  CScrollBar m_bar;
  CChronologyListBox m_dates, m_own, m_world;
  CDIBButton m_save, m_ok;
  CBushou* m_bushou;
  ChronologyRows m_rows;
  int m_top = 0;
};

// Opens the chronology over `parent` (the document's seam form).
class CTavoDoc;
void ShowChronologyDialog(CTavoDoc& doc, CBushou* officer, CWnd* parent);
