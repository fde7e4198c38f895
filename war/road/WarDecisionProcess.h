#pragma once
// The decisions between the battles of a war. CWarSakusenAIProcess holds the
// operations both sides use once a battle has a result (retreat city,
// pursuit, allies joining it, rear guard, skirmishes, siege or not, holding
// the city and its garrison, withdrawals, commendation, the report of the
// battles fought without display); a side led by a player is asked, the
// computer decides by fixed draws. CWarYasenAfterProcess runs them after
// the field battle and answers 11 (the war ends), 12 (a shown siege) or 13
// (a siege without display); CWarKoujousenAfterProcess runs them after the
// siege, after which the war always ends.
#include <cstdint>

#include "war/WarProcess.h"

class CKunshu;
class CToshi;
class CWarButai;
class CWarManager;

class CWarSakusenAIProcess : public CWarProcess {
 public:
  static constexpr int kStart = 1000;

  // Chasing and retreating sides: 0 the attackers, 1 the defenders.
  static constexpr int kAttackers = 0, kDefenders = 1;

  struct AllyChoice {
    bool joins = false;        // the ally army joins the pursuit
    bool playerStays = false;  // the player's own units stay out
  };
  struct RearGuard {
    CWarButai* unit = nullptr;
    bool volunteered = false;
  };

  explicit CWarSakusenAIProcess(CTask* parent);

  // 1 the defending ruler is taken or lost, 2 nobody left in the city, 3
  // nobody there with soldiers, else 0.
  int GetDefenceSituation();
  void AnnounceDefenceSituation(int situation);
  CToshi* ChooseRetreatCity();
  void AnnounceRetreat(CToshi* city);

  // Whether the side may chase at all; `refuge` is where the defenders
  // flee (their army kind 3 counts only when it is a valid city).
  bool CanChase(int side, const CToshi* refuge);
  int DecidePursuit(int side);
  AllyChoice DecideAllies(int side);
  RearGuard ChooseRearGuard(int retreating, const CToshi* refuge);
  void Pursue(int side, const AllyChoice& allies, const RearGuard& rear, CToshi* refuge);
  // One pursuer strikes one fleeing unit once.
  void Skirmish(CWarButai* pursuer, CWarButai* target, bool targetIsRearGuard, bool volunteered);

  int DecideSiege();
  std::int64_t DefenceStrength();
  // Wall attack power of the active attackers that have not defected.
  std::int64_t AttackerWallPower();
  // 1 hold, 0 abandon (the computer's defender).
  int DecideHoldCity();
  // 1 the city is held and its garrison formed; 0 abandoned, with `retreat`.
  int PrepareDefence(CToshi*& retreat);

  void ReleaseCapturedOf(int side);
  void WithdrawAttackers();
  void WithdrawDefenders(CToshi* city);
  void CommendBestUnits();
  void ReportAutoBattles(int flag);

  // "0", "極少數", "大約N千" or "大約N萬".
  static CString SoldierEstimate(std::int64_t soldiers);
  // The hold rule in 64 bits: held when SA·N² ≤ t·(W + N²)·D and also
  // SA < 2D or P·days < 2W.
  static bool HoldRule(std::int64_t attackers, std::int64_t days, std::int64_t wall, std::int64_t defence,
                       int tendencyFactor, std::int64_t wallPower, int daysLeft);

 protected:
  CWarManager* War() const;
  CKunshu* SideForce(int side) const;
  bool IsSidePlayerLed(int side) const;
  CBushou* SidePlayer(int side) const;
  void Tell(const CString& text) { ShowMessage(text, -1); }
  // A message shown even while the battle's messages are off.
  void TellForced(const CString& text);
  void Speak(CBushou* speaker, const CString& text);
  bool Ask(const CString& text);
  int CollectIdleOfficers(CBushouList& out) const;
  void WithdrawIntoCity(CWarButai* u);
  void ClearDefenceMarks();
  void FormGarrison(const CBushouList& officers);
  void AbandonCityOfficers(CToshi* retreat);
  CString OutcomeLine(int result, bool siege) const;

  int m_state = kStart;
};

class CWarYasenAfterProcess : public CWarSakusenAIProcess {
 public:
  static constexpr int kAnnounce = 1000;  // the result, unless the war runs by itself
  static constexpr int kSettle = 1001;    // the winner's side is settled

  explicit CWarYasenAfterProcess(CTask* parent);
  void Run() override;
  int OnEnd() override { return m_result; }

 private:
  void DefenderWon();
  void AttackerWon();
  // The automatic-siege question: true for a siege without display.
  bool AskAutomaticSiege();
  int m_result = 11;
};

class CWarKoujousenAfterProcess : public CWarSakusenAIProcess {
 public:
  static constexpr int kSettle = 1001;  // the winner's side is settled

  explicit CWarKoujousenAfterProcess(CTask* parent);
  void Run() override;

 private:
  void DefenderWon();
  void AttackerWon();
};

// The war sequence's makers of both decisions.
CTask* MakeFieldDecision(CTask* parent);
CTask* MakeSiegeDecision(CTask* parent);
