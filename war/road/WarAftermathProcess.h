#pragma once
// CWarAftermathProcess: the war's outcome becomes lasting change of the
// world. It keeps a copy of the war-result block and, one step each,
// announces the outcome to the players, clears the war marks, writes the
// battle records, scatters or takes the officers of a taken city, moves
// those who withdrew elsewhere, hands the city over, decides every
// prisoner (employ, release or execute, by the player through the prisoner
// dialog or by the computer), lets the fallen die and last decides the
// captured ruler kept pending (the last one taken). Cities change hands here and nowhere else.
#include "war/WarManager.h"
#include "war/WarProcess.h"

class CKunshu;
class CToshi;

class CWarAftermathProcess : public CWarProcess {
 public:
  // The war's aftermath, one part per step.
  static constexpr int kAnnounce = 1000;
  static constexpr int kClearCommanders = 1001;
  static constexpr int kBattleRecords = 1002;
  static constexpr int kScatterDefenders = 1003;  // a won city's defenders scatter
  static constexpr int kSendHome = 1004;          // officers go back to the cities they came from
  static constexpr int kChangeHands = 1005;
  static constexpr int kPrisoners = 1006;
  static constexpr int kFallen = 1007;
  static constexpr int kPendingRuler = 1008;

  explicit CWarAftermathProcess(CTask* parent);
  void Load(const WarResultBlock& block);
  bool Start() override { return true; }
  void Run() override;

  // Decisions on a prisoner: 0 employ, 1 release, 2 execute.
  enum { kEmploy = 0, kRelease = 1, kExecute = 2 };

  // The computer prisoner's recruit chance (0-100) toward the captor force.
  static int RecruitChance(CBushou* prisoner, CKunshu* captor);
  // Whether the prisoner could be employed at all.
  static bool IsRecruitable(CBushou* prisoner);
  // Sort key: ordinary officers first, players' officers later, rulers last.
  static int PrisonerKey(const CBushou* b);
  // (intelligence + war) / 10, or 100 with a famous horse.
  static int EscapeChance(const CBushou* b);

 private:
  bool AttackerWon() const { return CWarManager::IsAttackerVictory(m_result); }
  bool PlayerSide() const { return m_attackerPlayer || m_defenderPlayer; }
  void Announce();
  void BattleRecords();
  void Scatter(CBushouList& officers);
  void ChangeHands();
  void Prisoners(int kind);
  void Fallen();
  void PendingRuler();
  CToshi* Refuge(CKunshu* force);
  void Decide(CBushou* prisoner, CKunshu* captor, int kind);
  int PlayerDecides(CBushou* prisoner, CKunshu* captor);
  int ComputerDecides(CBushou* prisoner, CKunshu* captor);
  bool AskPlayerPrisoner(CBushou* prisoner, CBushou* ruler);
  bool ChanceToServe(CBushou* prisoner, CKunshu* captor);
  void Employ(CBushou* prisoner, CKunshu* captor, int kind);
  void Release(CBushou* prisoner, CKunshu* captor);
  void Execute(CBushou* prisoner, CKunshu* captor, int kind);
  void ForceEnds(CKunshu* force);
  void EndCitylessForce(CKunshu* force);
  static bool HasOtherOfficer(const CBushou* ruler);

  int m_state = kAnnounce;
  WarArmyResult m_armies[kWarArmyKinds];
  CKunshu* m_attacker;
  CKunshu* m_defender;
  CKunshu* m_winner;
  CToshi* m_target;
  CToshi* m_attackCity;
  CToshi* m_defenceCity;
  int m_spare[2] = {0, 0};
  int m_result = kWarUndecided;
  bool m_attackerPlayer = false;
  bool m_defenderPlayer = false;
  // The captured ruler waits for the last step with his captor force and
  // the army kind that took him; a ruler taken later takes his place, and
  // the one passed over is not decided at all.
  struct Pending {
    CBushou* ruler;
    CKunshu* captor;
    int kind;
  };
  Pending m_pending;
  CBushouList m_passedOver{10};
  CBushouList m_officers{50};
};

// The war sequence's aftermath maker: copies the block before it returns.
CTask* MakeWarAftermath(CTask* parent, const WarResultBlock& block);

// Every prisoner's fate since the program started, for the soak's figures.
struct PrisonerFateTally {
  long employed = 0;
  long released = 0;
  long executed = 0;
};
const PrisonerFateTally& GetPrisonerFateTally();
