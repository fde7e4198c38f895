#pragma once
// The historical-officer editor of the start-up's editor menu: the list of
// the historical officers (and the player's registered ones) with their
// edit marks, and the edit dialog of fifteen values of one historical
// officer. Both are modeless pages of the start-up view that answer the
// running editor step through the document.
#include <cstdint>

#include "startup/StartupView.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"
#include "ui/GameListCtrl.h"

class CBushou;
class CEditedBushouFile;

class CHistoricalBushouListDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 607;
  static constexpr int kFrameImage = 2938;
  static constexpr int kEdit = 7167, kList = 7168, kOk = 7169, kCancel = 7170, kRestore = 7173;

  CHistoricalBushouListDlg(int* changed, CEditedBushouFile* table, CWnd* parent);
  ~CHistoricalBushouListDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

  CBushouListCtrl& GetList() { return m_list; }
  CDIBButton& GetButton(int id);
  // The officer chosen in the list, null when none or several.
  CBushou* GetChosen();
  void Refill();
  void UpdateButtons();

 private:
  CBushouListCtrl m_list;
  CDIBButton m_edit, m_restore, m_ok, m_cancel;
  int* m_changed;
  CEditedBushouFile* m_table;
};

// The value buttons of the edit dialog: a sheet of value columns by four
// look rows; a click steps the value round.
class CHistoricalValueButton : public CDIBButton {
 public:
  explicit CHistoricalValueButton(int values) : m_values(values) {}
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetValue(int value);
  int GetValue() const { return m_value; }
  void Advance() { SetValue((m_value + 1) % m_values); }

 private:
  int m_values;
  int m_value = 0;
};
class CHistoricalGrowthButton : public CHistoricalValueButton {
 public:
  CHistoricalGrowthButton() : CHistoricalValueButton(8) {}
};
class CHistoricalStrategyButton : public CHistoricalValueButton {
 public:
  CHistoricalStrategyButton() : CHistoricalValueButton(7) {}
};
class CHistoricalPersonnelButton : public CHistoricalValueButton {
 public:
  CHistoricalPersonnelButton() : CHistoricalValueButton(4) {}
};

class CHistoricalBushouEditDlg : public CStartupDlg {
 public:
  static constexpr UINT kIDD = 610;
  static constexpr int kFrameImage = 2921;
  static constexpr int kSei = 7252, kMei = 7253, kAzana = 7254, kFace = 7315;
  static constexpr int kWar = 7256, kFirstSkill = 7260, kFirstSoubi = 7292;
  static constexpr int kAishou = 7307, kLifespan = 7312;
  static constexpr int kGrowth = 7316, kStrategy = 7317, kPersonnel = 7318;
  static constexpr int kOk = 7313, kCancel = 7314;
  static constexpr int kSliderIds[10] = {7256, 7257, 7258, 7259, 7307, 7308, 7309, 7310, 7311, 7312};

  CHistoricalBushouEditDlg(int officer, CWnd* parent);
  ~CHistoricalBushouEditDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  CCustomSlider& GetSlider(int id);
  CHistoricalValueButton& GetValueButton(int id);
  CDIBRadioButton& GetToggle(int id);
  // Whether any of the fifteen values differs from the officer's.
  bool IsChanged();
  // OK: stores and answers 0, or answers 1 when nothing changed.
  void Store();

 private:
  std::uint32_t SkillBits();
  unsigned SoubiBits();

  CBushou* m_officer;
  CCustomSlider m_sliders[10];
  CDIBRadioButton m_toggles[46];
  CHistoricalGrowthButton m_growth;
  CHistoricalStrategyButton m_strategy;
  CHistoricalPersonnelButton m_personnel;
  CDIBButton m_ok, m_cancel;
  CDIBStatic m_face;
};

// Puts the two pages into the start-up pages.
void AddHistoricalBushouPages(CStartupPages& pages);
