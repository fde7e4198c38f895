#pragma once
// The in-game officer editor: an officer's portrait, abilities, character,
// growth and tendencies, skills, equipment and the career values his status
// allows, on sliders and picture buttons. Nothing reaches the officer
// before OK; OK writes every value through the officer's own setters.
#include <cstdint>

#include "ui/CustomSlider.h"
#include "ui/InfoDlg.h"
#include "ui/ToshiEditDlg.h"

class CBushou;
class CTavoDoc;

// A value button: a row of its picture per value, a column per look. A
// value outside its rows shows the disabled look.
class CEditValueButton : public CStateButton {
 public:
  explicit CEditValueButton(int rows) : CStateButton(rows) {}
  void SetValue(int value, BOOL redraw = TRUE);
  int GetValue() const { return GetState(); }
  // A press counts on by one round the rows, as the other editors' value
  // buttons do: (v + 1) mod rows, for a value outside the rows too.
  void Advance() { SetValue((GetValue() + 1) % GetStateCount()); }
};
class CGrowthTypeButton : public CEditValueButton {
 public:
  CGrowthTypeButton() : CEditValueButton(8) {}
};
class CStrategyTendencyButton : public CEditValueButton {
 public:
  CStrategyTendencyButton() : CEditValueButton(7) {}
};
class CPersonnelTendencyButton : public CEditValueButton {
 public:
  CPersonnelTendencyButton() : CEditValueButton(4) {}
};

// The grade tables, by grade 0-5 (5: none). A grade outside 0-5 reads as 5.
int EditGradeIndex(int grade);
const char* EditGradeName(int grade);
int EditGradeLowestSalary(int grade);
int EditGradeMostSoldiers(int grade);
int EditGradeForMerit(int merit);
// The top of the years-of-service range: the years since debut when they
// lie in 0-98, else 99.
int EditServiceYearsMax(int year, int debutYear);

class CEditBushouDlg : public CInfoDlg {
 public:
  static constexpr UINT kIDD = 600;
  static constexpr int kFrameImage = 58, kTitleImage = 102;
  static constexpr int kPortrait = 7089, kPortraitButton = 7159, kName = 7090, kStatus = 7160, kGrade = 7151;
  static constexpr int kGrowth = 7161, kStrategy = 7162, kPersonnel = 7163;
  static constexpr int kWar = 7094, kIntelligence = 7095, kPolitics = 7096, kCharisma = 7097;
  static constexpr int kAishou = 7144, kDuty = 7145, kAmbition = 7146, kCalm = 7164, kBravery = 7147,
                       kLifespan = 7148;
  static constexpr int kMerit = 7149, kFame = 7150, kSalary = 7154, kSoldiers = 7152, kTraining = 7153,
                       kLoyalty = 7156, kServiceYears = 7155, kGold = 7157, kGunshi = 7158;
  static constexpr int kSkills = 7165, kEquipment = 7166;
  static constexpr int kSliderIds[19] = {kWar,    kIntelligence, kPolitics, kCharisma, kAishou,
                                         kDuty,   kAmbition,     kCalm,     kBravery,  kLifespan,
                                         kMerit,  kFame,         kSalary,   kSoldiers, kTraining,
                                         kLoyalty, kServiceYears, kGold,    kGunshi};

  CEditBushouDlg(CBushou* officer, CWnd* parent);

  CCustomSlider& GetSlider(int id);
  CEditValueButton& GetValueButton(int id);
  int GetChosenFace() const { return m_face; }
  CBushou* GetFaceHolder() const { return m_holder; }
  int GetGradeValue() const { return m_grade; }

  void SetTargetObject(CGameObject*) override {}
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  void OnOK() override;

  // The slider moves' consequences, as a notification from the slider runs them.
  void MeritMoved();
  void SoldiersMoved();

 protected:
  const Control* GetControls() const override;
  const Caption* GetCaptions() const override;

 private:
  void ShowFace();
  void EnableSlider(int id, bool enable);

  CBushou* m_officer;
  int m_face;
  CBushou* m_holder;
  std::uint32_t m_skills;
  unsigned m_soubi;
  int m_grade;
  bool m_vassal = false, m_serving = false, m_player = false, m_gunshi = false;
  CCustomSlider m_sliders[19];
  CGrowthTypeButton m_growth;
  CStrategyTendencyButton m_strategy;
  CPersonnelTendencyButton m_personnel;
};

// The officer editor of the player's turn: the list of active officers,
// then the editor of the chosen one, again until the list is closed. Each
// confirmed edit marks the game changed. Returns the officers edited.
int RunBushouEditor(CTavoDoc* doc, CWnd* parent);
// The city editor of the player's turn on the editor's city list.
int RunToshiEditorList(CTavoDoc* doc, CWnd* parent);
