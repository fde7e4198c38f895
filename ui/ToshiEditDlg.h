#pragma once
// The city edit dialog: a city's developed values, caps, stores and
// population on sliders, and its specialty, feature and resident merchant
// on state buttons. OK writes every value back through the city's own
// setters, so each keeps its range; cancel writes nothing.
#include "ui/CustomSlider.h"
#include "ui/InfoDlg.h"

class CToshi;
class CTavoDoc;

// A picture button that steps through states: its image is a grid with a
// row per state and a column per look (normal, pressed, focused,
// disabled). A state outside the grid shows the disabled look and steps
// to 0.
class CStateButton : public CDIBButton {
 public:
  explicit CStateButton(int states = 1, bool flagRows = false) : m_states(states), m_flagRows(flagRows) {}
  CPhasedSprite* LoadImage(int imageId) override;
  BOOL GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) override;
  void SetState(int state);
  int GetState() const { return m_state; }
  int GetStateCount() const { return m_states; }
  bool IsInRange() const { return m_state >= 0 && m_state < m_states; }
  // The next state, wrapping after the last.
  void Advance();

 private:
  int m_states;
  bool m_flagRows;  // two rows for a flag: row 0 when set, row 1 when clear
  int m_state = 0;
};

class CToshiEditDlg : public CInfoDlg {
 public:
  static constexpr UINT kIDD = 602;
  static constexpr int kName = 7006, kReading = 7007, kForce = 7008, kGovernor = 7009, kProvince = 7024;
  static constexpr int kDevelopment = 7010, kDevelopmentCap = 7011, kCommerce = 7012, kCommerceCap = 7013;
  static constexpr int kOrder = 7014, kTechnology = 7015, kDefence = 7016, kGold = 7017, kFood = 7018;
  static constexpr int kPopulation = 7019, kReserve = 7020, kSliderCount = 11;
  static constexpr int kSpecialty = 7021, kFeature = 7022, kMerchant = 7023;
  static constexpr unsigned kMerchantBit = 0x8000;

  CToshiEditDlg(CToshi* city, CWnd* parent);
  CToshi* GetCity() const { return m_city; }
  CCustomSlider& GetSlider(int id) { return m_sliders[id - kDevelopment]; }
  CStateButton& GetStateButton(int id);

  void SetTargetObject(CGameObject*) override {}
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;

 private:
  // A cap slider moved: its value slider's range follows, its position
  // comes down under a lower cap.
  void FollowCap(int valueId, int capId);

  CToshi* m_city;
  CCustomSlider m_sliders[kSliderCount];
  CStateButton m_specialty{8};
  CStateButton m_feature{5};
  CStateButton m_merchant{2, true};
};

// The city editor's dialog for one city: 1 when the edit was confirmed.
int EditToshi(CToshi* city, CWnd* parent);
// The city editor: the list of every city, then the edit dialog of the
// chosen one, again until the list is closed. Each confirmed edit marks the
// game changed and refreshes the city windows. Returns the cities edited.
int RunToshiEditor(CTavoDoc* doc, CWnd* parent);
