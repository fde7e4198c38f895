#pragma once
// The field battle's charge (kind 9): a melee of several bouts, each a
// strike or a counter-strike, that may push the target back, ends with the
// charger advancing onto a beaten target's cell, and lets hidden ambushers
// next to either unit spring out. The computer's form picks the target.
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarMapNode.h"

class CWarYasenTotsugekiCommand : public CWarCommand {
 public:
  CWarYasenTotsugekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 9, unit) {}
  bool Check(int arg) override;
  void Run() override;

  static int GetDefenceStrength(const CWarButai* target, const CWarButai* charger);
  static int GetAttackStrength(const CWarButai* target, const CWarButai* charger);
  // The current bout's damage, counter damage and push-back chance for n
  // units striking together.
  void ComputeDamage(const CWarButai* charger, const CWarButai* target, int n);
  int GetDamage() const { return m_damage; }
  int GetCounterDamage() const { return m_counter; }
  int GetPushBackChance() const { return m_pushChance; }
  // Draws the number of half-exchanges the charge lasts.
  void DrawBouts();
  int GetBoutsLeft() const { return m_bouts; }

  // Bout after bout the charge strikes and is struck back; then traps
  // under the charger and its target are checked and the ambushers around
  // each spring in turn.
  static constexpr int kStart = 1000;
  static constexpr int kNextBout = 1002;
  static constexpr int kBoutPlaying = 1003;
  static constexpr int kApplyHit = 1004;
  static constexpr int kCounter = 1005;
  static constexpr int kCounterPlaying = 1006;
  static constexpr int kApplyCounter = 1007;
  static constexpr int kConclude = 1008;
  static constexpr int kTrapUnderTarget = 1010;
  static constexpr int kFindChargerAmbushers = 1011;
  static constexpr int kSpringOnCharger = 1012;
  static constexpr int kAfterChargerAmbush = 1013;
  static constexpr int kFindTargetAmbushers = 1014;
  static constexpr int kSpringOnTarget = 1015;
  static constexpr int kAfterTargetAmbush = 1016;

 private:
  void BeginBout();
  void ApplyHit();
  void BeginCounter();
  void ApplyCounter();
  bool TryPushBack();
  void DefeatAndAdvance(CWarButai* victor, CWarButai* loser);
  void Conclude();
  bool CheckTrapUnder(CWarButai* unit);
  int CollectAmbushers(CWarButai* victim);
  bool SpringAmbusher(CWarButai* victim);
  void SpeakAfterAmbush(CWarButai* victim);

  CWarButai* m_target = nullptr;
  int m_damage = 0;
  int m_counter = 0;
  int m_bouts = 0;
  int m_pushChance = 0;
  int m_bout = 0;
  CWarButaiList m_participants{50};
  CWarButaiList m_ambushers{50};
  int m_state = kStart;
};

class CWarYasenAutoTotsugekiCommand : public CWarCommand {
 public:
  CWarYasenAutoTotsugekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 9, unit) {}
  bool Start() override;
  bool Check(int) override { return true; }
  void Run() override;

 private:
  static constexpr int kStart = 1000;

  CWarMapNodeList m_cells{50};
  int m_state = kStart;
};
