#pragma once
// The operations view's panels as the players' phases drive them: the plan
// panels with the command panel under them, the trap panel, the cell and
// unit information panels and, at 800 x 600, the page panel. The view
// implements it; a phase finds it on the shown view and, without one,
// simply goes on (every call below is then skipped).
class CWarButai;

class CWarSakusenPanelSeam {
 public:
  virtual ~CWarSakusenPanelSeam() = default;
  // The attack-plan panel with the attacker's command panel.
  virtual void ShowAttackPlanPanel() = 0;
  virtual void EnableAttackPlanPanel(bool on) = 0;
  virtual void CloseAttackPlanPanel() = 0;
  // The defence-plan panel with the defender's command panel.
  virtual void ShowDefencePlanPanel(CWarButai* unit) = 0;
  virtual void EnableDefencePlanPanel(bool on) = 0;
  virtual void CloseDefencePlanPanel() = 0;
  virtual void EnableCommandPanel(bool on) = 0;
  virtual void UpdateCommandPanel() = 0;
  virtual void CloseCommandPanel() = 0;
  virtual void CreateTrapPanel() = 0;
  virtual void ShowTrapPanel() = 0;
  virtual void HideTrapPanel() = 0;
  virtual void UpdateTrapPanel() = 0;
  virtual void CloseTrapPanel() = 0;
  virtual void CreateCellInfoPanel() = 0;
  virtual void CloseCellInfoPanel() = 0;
  virtual void CreateUnitInfoPanel() = 0;
  virtual void CloseUnitInfoPanel() = 0;
  // 800 x 600 only.
  virtual void CreatePagePanel() = 0;
  virtual void ClosePagePanel() = 0;
};

// The notices the panels send to the running phase.
namespace sakusen {
// Both phases.
constexpr int kNoticeCell = 0;
constexpr int kNoticePageBattle = 3, kNoticePageArmy = 4, kNoticePageUnit = 5;
// The attacker's: the four plan radios, strategy, end.
constexpr int kNoticeAttackPlan0 = 6;  // ... 9 for plan 3
constexpr int kNoticeAttackStrategy = 10, kNoticeAttackEnd = 11;
// The defender's: the three plan radios (intercept, ambush, hold the city),
// the trap mode, the trap panel's kinds, removal, the lost kind and leave,
// strategy, end.
constexpr int kNoticeIntercept = 6, kNoticeAmbush = 7, kNoticeHoldCity = 8;
constexpr int kNoticeTrapMode = 9;
constexpr int kNoticeTrapKind0 = 10;  // ... 14 for kind 4
constexpr int kNoticeTrapRemoval = 15, kNoticeTrapLost = 16, kNoticeTrapLeave = 17;
constexpr int kNoticeDefenceStrategy = 18, kNoticeDefenceEnd = 19;
// The operations command while removing traps.
constexpr int kTrapRemovalCommand = 32;
}  // namespace sakusen
