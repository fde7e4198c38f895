#pragma once
// 徵兵: the player has an officer raise recruits in the city and shares the
// city's reserve troops out among its officers.
#include <algorithm>
#include <cstdint>

#include "commands/player/PlayerCommand.h"
#include "ui/ColorCtrl.h"
#include "ui/CommandDlg.h"
#include "platform/mfc/Controls.h"
#include "ui/CustomSlider.h"
#include "ui/DIBButton.h"

// The reserve troops not yet given to an officer, with the sum of their
// trainings so that their average training is known.
struct TroopPool {
  static constexpr long long kCap = 3000000;
  static TroopPool FromCity(const CToshi* city);
  int Average() const;
  // Adds up to n soldiers of training t; the number added.
  int Add(int n, int t);
  // Takes up to n soldiers; the number taken and their training.
  int Take(int n, int* average);
  long long count = 0;
  long long sum = 0;
};

class CChouheiDlg : public CCityCommandDlg {
 public:
  static constexpr UINT kIDD = 303;
  static constexpr int kExecutorButtonId = 5180, kExecutorNameId = 5181, kGoldId = 5182, kFoodId = 5183,
                       kPopulationId = 5184, kRecruitsId = 5185, kCharismaId = 5186, kPoolId = 5101,
                       kPoolTrainingId = 5102, kFillId = 5103, kClearId = 5104;
  static constexpr int kFirstNameId = 5111, kFirstStatusId = 5121, kFirstWarId = 5131, kFirstIntelligenceId = 5141,
                       kFirstTrainingId = 5151, kFirstHeikaId = 5161, kFirstSliderId = 5171;
  static constexpr int kScrollId = 5100;
  static constexpr int kSortIds[7] = {5110, 5120, 5130, 5140, 5150, 5160, 5170};
  static constexpr int kRows = 6;
  static constexpr int kUpdateExecutor = 1, kUpdateRecruits = 2, kUpdatePool = 4, kUpdateRows = 8;

  // The proposal's dialog, and the approver's with the proposal's numbers.
  CChouheiDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, const CBushouList& troops, CWnd* parent);
  CChouheiDlg(CBushou* officer, CToshi* city, const CBushouList& candidates, const CBushouList& troops, int recruits,
              int pool, CWnd* parent);

  void SetConscriptPossible(int flag) { m_possible = flag; }

  // The opening's choices (also what a scripted player starts from): the
  // executor with the best charisma, the recruits' range, the edits reset.
  void InitState();
  void ResetEdits();
  // Gives the officer a number of soldiers from the pool (or back to it);
  // the number he really has now.
  int SetOfficerSoldiers(CBushou* officer, int wanted);
  void Fill();
  void Clear();
  // The recruits moved to n, kept within what may be chosen.
  void SetRecruits(int n);
  int GetRecruitsMaximum() const;
  int GetRecruitsFloor() const;
  bool HasEdits() const;
  bool CanExecute() const;
  // Another executor; a smaller limit than the recruits asks before the
  // edits are thrown away. False when the old one stays.
  bool ChangeExecutor(CBushou* officer);

  CBushou* GetExecutor() const { return m_executor; }
  int GetRecruits() const { return m_recruits; }
  int GetPoolLeft() const { return m_poolLeft; }
  const TroopPool& GetPool() const { return m_pool; }
  const CBushouList& GetEdited() const { return m_edited; }
  const CBushouList& GetTroops() const { return m_troops; }
  // What OK hands back.
  void TakeResults();
  // The troop list sorted by a sort button's key: the same button again
  // turns the order round, another starts with its first direction.
  void SortBy(int buttonId);
  // The first row shown, kept within the list.
  void ScrollTo(int firstRow);
  int GetFirstRow() const { return m_firstRow; }
  int GetScrollLimit() const { return std::max(m_troops.GetCount() - kRows, 0); }

  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnNotify(WPARAM id, LPARAM header, LRESULT* result) override;
  void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint pt) override;
  void UpdateContents(int flags) override;
  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;

 private:
  struct Row {
    CColorStatic name, status, war, intelligence, training, heika;
    CCustomSlider soldiers;
  };
  CRect LayoutRect(int id);
  BOOL CreateSlider(CCustomSlider& slider, int id);
  void ShowRow(int i);
  CBushou* RowOfficer(int i) const;

  CBushou* m_executor;
  int m_recruits = 0;
  int m_recruitsRange = 0;
  int m_poolLeft = 0;
  int m_possible = 1;
  int m_firstRow = 0;
  int m_sortBits = 0;
  TroopPool m_pool;
  CBushouList m_edited{50};
  CBushouList m_candidates{50};
  CBushouList m_troops{50};
  CDIBButton m_executorButton, m_fill, m_clear;
  CColorStatic m_executorName, m_charisma, m_gold, m_food, m_population, m_poolCount, m_poolTraining;
  CCustomSlider m_recruitsSlider;
  CScrollBar m_scroll;
  CDIBButton m_sort[7];
  Row m_rows[kRows];
};

class CChouheiCommand : public CCityCommand {
 public:
  CChouheiCommand(CTask* parent, CBushou* officer, CToshi* city)
      : CCityCommand(parent, CMD_CONSCRIPT, officer, city) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  CTask* MakeDirectAction(CBushouList& participants) override;
  CTask* MakeProposal(CBushouList& participants) override;

 private:
  CTask* MakeWith(CBushouList& participants, bool proposal);
  CBushouList m_troops{50};
};
