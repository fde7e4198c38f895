#pragma once
// The first page of a new game: the scenarios found in the data and user
// folders, seven rows at a time, the seven built-in ones first, then the
// added scenarios by number, then the EX scenarios by number.
#include "engine/MessageFormat.h"
#include <vector>

#include "platform/mfc/String.h"
#include "startup/StartupView.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"

struct ScenarioEntry {
  CString fileName;
  CString title;
  CString description;
  CString label;
  int number = -1;
  int year = -1;
  int month = -1;
  // False for a built-in scenario whose file never read: its row cannot be chosen.
  bool readable = false;
};

bool IsExScenarioNumber(int number);
// The list the page shows, from one search of the scenario files. A
// built-in file that does not read is reported through the game's message
// box and keeps a fresh entry in its place.
std::vector<ScenarioEntry> BuildScenarioList();
// The row picture of a scenario number.
int ScenarioRowImage(int number);

// A scenario row: its picture, and for the added scenarios a line of text
// over it that follows the pressed look of the row.
class CStartupScenarioButton : public CDIBRadioButton {
 public:
  void DrawText(CDC* dc, const DRAWITEMSTRUCT* item) override;
  BOOL HasDrawText() const { return m_drawText; }
};

class CStartupScenarioDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupScenarioDlg)
 public:
  static constexpr UINT kIDD = 251;
  static constexpr int kRows = 7;
  static constexpr int kFirstRow = 4010, kBack = 4017, kOk = 4018, kDescription = 4020, kPageUp = 4021,
                       kPageDown = 4022;

  CStartupScenarioDlg(ScenarioChoice* choice, CWnd* parent);
  ~CStartupScenarioDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
  int GetTopIndex() const { return m_top; }
  int GetSelectedIndex() const { return m_selected; }
  const ScenarioEntry& GetEntry(int index) const { return m_entries[index]; }
  CStartupScenarioButton& GetRow(int row) { return m_rows[row]; }
  CDIBButton& GetOk() { return m_ok; }
  CDIBButton& GetPageUp() { return m_pageUp; }
  CDIBButton& GetPageDown() { return m_pageDown; }
  CColorStatic& GetDescription() { return m_description; }

 private:
  void ShowRows();
  void UpdatePageButtons();
  void ChooseRow(int row);

  CStartupScenarioButton m_rows[kRows];
  CDIBButton m_ok, m_back, m_pageUp, m_pageDown;
  CColorStatic m_description;
  std::vector<ScenarioEntry> m_entries;
  ScenarioChoice* m_choice;
  int m_top = 0;
  int m_selected = -1;
};

CStartupDlg* MakeScenarioPage(const StartupPageArgs& args);
// The new-game pages (scenario, ruler, city, settings) and the albums.
void AddNewGamePages(CStartupPages& pages);
