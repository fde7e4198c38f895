#pragma once
// The duel challenge of the field battle (kind 10): a unit challenges the
// enemy next to it; the challenged officer (or the player over him)
// accepts or refuses; an accepted challenge runs the duel between the two
// officers, and the loser's unit is beaten. The computer's form decides
// whether to challenge and whom.
#include "duel/IkkiRecord.h"
#include "war/WarCommand.h"
#include "war/WarMapNode.h"

class CWarYasenIkkiCommand : public CWarCommand {
 public:
  // The challenge: a campaign scene may take it over; else it is spoken and
  // answered by the challenged side's player, the player over him or the
  // computer, and an accepted one is fought.
  static constexpr int kStart = 1000;
  static constexpr int kChallengeSceneCheck = 1001;
  static constexpr int kSpeakChallenge = 1002;
  static constexpr int kAskDefender = 1005;
  static constexpr int kAskControllingPlayer = 1006;
  static constexpr int kDecideByComputer = 1007;
  static constexpr int kAccepted = 1008;
  static constexpr int kRefused = 1009;
  static constexpr int kDuel = 1010;
  static constexpr int kAfterDuel = 1011;

  CWarYasenIkkiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 10, unit) {}
  bool Check(int arg) override;
  void Run() override;

  // The duelist's strategy is the player's: a unit under the player's
  // command that can take orders; a challenged officer who accepted from
  // temper fights under the computer.
  bool IsDuelistPlayerRun(const CWarButai* unit, int challenged) const;
  // How willing the challenged officer is to duel (-1339 to 27400).
  int ComputeDuelAppeal() const;
  int GetAcceptance() const { return m_acceptance; }
  // The computer's answer for the challenged officer: the acceptance kind
  // is set and the next state answered (kAccepted or kRefused).
  int DecideByComputer();

 private:
  // The unit on the target cell, taken when the challenge starts.
  CWarButai* Target();
  void Challenge();
  void RouteAnswer();
  void AskDefender();
  void AskControllingPlayer();
  void AnnounceAcceptance();
  void Refuse();
  void StartDuel();
  void FinishDuel();

  int m_acceptance = -1;
  // Owned here until the duel below has ended: the duel writes into it.
  IkkiRecord m_record;
  int m_state = kStart;
  int m_sceneHandled = 0;
  CWarButai* m_target = nullptr;
};

class CWarYasenAutoIkkiCommand : public CWarCommand {
 public:
  static constexpr int kStart = 1000;

  CWarYasenAutoIkkiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 10, unit) {}
  // Whether to try a challenge this time at all.
  bool Start() override;
  bool Check(int) override { return true; }
  void Run() override;
  // The opponent to challenge, or null (the conditions of a challenge are
  // tested here, not at the start).
  CWarButai* PickOpponent();

 private:
  CWarMapNodeList m_cells{50};
  int m_state = kStart;
};
