#pragma once
// The last page of a new game: the chosen scenario and officer, and the
// game's options as groups of picture radio buttons. OK writes the choices
// into the two option words; music and sound effects change at once.
#include "startup/StartupView.h"
#include "ui/ColorCtrl.h"
#include "ui/DIBButton.h"

class CStartupConfigDlg : public CStartupDlg {
  DECLARE_DYNAMIC(CStartupConfigDlg)
 public:
  static constexpr UINT kIDD = 253;
  static constexpr int kScenarioLine = 4080, kOfficerLine = 4081, kOk = 4095, kBack = 4096;
  static constexpr int kChoiceButtons = 33;

  CStartupConfigDlg(ScenarioChoice* choice, int scenarioNumber, int officer, int city, CNewGameOptions* options,
                    CHistoricalDataOptions* historical, CWnd* parent);
  ~CStartupConfigDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  // The radio button of a control id; null for any other id.
  CDIBRadioButton* GetChoice(int id);
  CDIBButton& GetOk() { return m_ok; }
  CDIBButton& GetBack() { return m_back; }
  CColorStatic& GetScenarioLine() { return m_scenarioLine; }
  CColorStatic& GetOfficerLine() { return m_officerLine; }
  // Writes the checked choices into the two words, as OK does into the
  // page's own.
  void WriteOptions(CNewGameOptions* options, CHistoricalDataOptions* historical);

 private:
  void Check(int id);
  bool IsChecked(int id);

  CColorStatic m_scenarioLine, m_officerLine;
  CDIBRadioButton m_choices[kChoiceButtons];
  CDIBButton m_ok, m_back;
  ScenarioChoice* m_choice;
  [[maybe_unused]] int m_scenarioNumber;
  int m_officer;
  int m_city;
  CNewGameOptions* m_options;
  CHistoricalDataOptions* m_historical;
  int m_music = 1;
  int m_sound = 1;
};

CStartupDlg* MakeSettingsPage(const StartupPageArgs& args);
