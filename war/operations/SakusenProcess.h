#pragma once
// CWarSakusenProcess: the base of the operations phase's tasks (the loop,
// the players' phases, the computer's plan choices). It reaches the
// operations view, speaks the war councils (the opening council, the
// report on the enemy, the announcements of the plans) and draws the staff
// officer's chances of learning about the enemy.
#include <cstdint>

#include "war/WarProcess.h"
#include "war/operations/SakusenMapPos.h"
#include "war/operations/SakusenTexts.h"

class CBushou;
class CKunshu;
class CToshi;
class CWarButai;

// Refresh bits of the operations view: each names a layer to rebuild.
namespace sakusen {
constexpr std::uint32_t kRefreshAll = 0xFFFFFFFFu;
constexpr std::uint32_t kRefreshInfoWindows = 0x10000;
constexpr std::uint32_t kRefreshInfoPage = 0x20000;
constexpr std::uint32_t kRefreshExpectedArrows = 0x100000;
constexpr std::uint32_t kRefreshPlanName = 0x200000;
constexpr std::uint32_t kRefreshObjectives = 0x400000;
constexpr std::uint32_t kRefreshSpotlight = 0x800000;
constexpr std::uint32_t kRefreshAttackArrows = 0x1000000;
constexpr std::uint32_t kRefreshUnits = 0x2000000;
constexpr std::uint32_t kRefreshSelected = 0x4000000;
constexpr std::uint32_t kRefreshBarred = 0x8000000;
constexpr std::uint32_t kRefreshTrapImpossible = 0x10000000;
constexpr std::uint32_t kRefreshTrapRemoval = 0x20000000;
constexpr std::uint32_t kRefreshTraps = 0x40000000;
constexpr std::uint32_t kRefreshTrapShadeOff = 0x80000000u;
}  // namespace sakusen

// The operations view as the operations tasks drive it. The view lives in
// a library of its own; the operations screen (OperationsScreen.h) hands it
// over while it is on screen.
class CWarSakusenViewSeam {
 public:
  virtual ~CWarSakusenViewSeam() = default;
  virtual int Refresh(std::uint32_t flags) = 0;
  // A one-shot animation of the pictures on a cell; false when it could
  // not be made.
  virtual bool AddCellAnimation(const int* pictures, int count, int x, int y, int interval, bool blend) = 0;
  virtual bool IsCellAnimationDone() = 0;
};

class CWarSakusenProcess : public CWarProcess {
 public:
  // side: the army kind the task works for (0 attacker, 3 defender, -1 both).
  CWarSakusenProcess(int side, CTask* parent);

  int GetSide() const { return m_side; }
  // The operations tasks replace Run; the base returns at once.
  void Run() override;
  void GetCommandState(int commandId, int& enabled, CString& text) override;

  static CWarSakusenViewSeam* GetSakusenView();
  // Refreshes the view when it is shown.
  static void RefreshView(std::uint32_t flags);

  // ---- speeches ----
  void Speak(CBushou* officer, const char* text);
  void CouncilOpening(CWarButai* unit);
  void CouncilEnemyReport(CWarButai* unit, int level, int withBriefing);
  void AnnounceOperation(CWarButai* unit);
  void AnnounceOperationPair(CWarButai* unit, CWarButai* other);
  void ReportPreparations(CWarButai* unit, CWarButai* reporting);
  void AnnounceChosenPlan(CWarButai* unit, int planChanged);
  static CWarSakusenMapPos GetEntryObjectivePos();

  // ---- the staff officer's chances ----
  // Army kinds 0-2 use the attacker's staff and the city under attack, any
  // other the defender's staff and the attack city. Level 0, 1 or 2.
  int EstimateIntelligence(int armyKind) const;
  bool RollLearnEnemyPlan(int armyKind) const;
  bool RollRevealPlan(int armyKind, int level) const;
  static bool RollDiscord(CWarButai* unit, CWarButai* other);
  // The highest value EstimateIntelligence can draw for the side.
  int MaxIntelligenceValue(int armyKind) const;

 protected:
  struct StaffTerms {
    CBushou* staff;
    int intelligence;  // 0 without a valid staff
    bool spy, scout;   // the staff's skills
    int bonus;         // 30 when the player's side knows the city
  };
  StaffTerms GetStaffTerms(int armyKind) const;
  // Whether the unit's side is played by a player (announcements are for
  // the player's ears only).
  static bool IsSidePlayed(const CWarButai* unit);

 private:
  int m_side;
};
