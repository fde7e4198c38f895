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
  const CWarButaiList& GetParticipants() const { return m_participants; }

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
  int m_state = 1000;
};

class CWarYasenAutoTotsugekiCommand : public CWarCommand {
 public:
  CWarYasenAutoTotsugekiCommand(CTask* parent, CWarButai* unit) : CWarCommand(parent, 9, unit) {}
  bool Start() override;
  bool Check(int) override { return true; }
  void Run() override;

 private:
  CWarMapNodeList m_cells{50};
  int m_state = 1000;
};
