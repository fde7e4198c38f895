#pragma once
// Training and conscription. The player's commands and the computer's plans
// build the same actions; what the player or a plan decided about each
// officer's troops travels in his scratch slot as a TroopEdit word.
#include <cstdint>

#include "turn/CommandAction.h"

// bits 0-15 soldiers or the size of a change, bit 16 the change is
// negative, bit 17 the word holds a change, bits 20-27 training.
class TroopEdit {
 public:
  TroopEdit() = default;
  explicit TroopEdit(std::uint32_t word) : m_word(word) {}
  static TroopEdit FromBushou(const CBushou* officer);
  static TroopEdit Of(const CGameObject* officer);
  void StoreIn(CGameObject* officer) const;

  void SetSoldiers(int soldiers);
  void SetChange(int change);
  void SetTraining(int training);
  int GetSoldiers() const;  // the signed change in the change form
  int GetTraining() const { return static_cast<int>((m_word >> 20) & 0xFF); }
  bool IsChange() const { return (m_word & 0x20000u) != 0; }
  std::uint32_t GetWord() const { return m_word; }

 private:
  std::uint32_t m_word = 0;
};

int ConscriptLimitByPopulation(int population, int charisma, int standing);
// The most recruits the officer (or anyone, for the none officer) can raise.
int GetConscriptLimit(const CToshi* city, const CBushou* officer);
// Gold, and as much food, for the recruits: one per ten, rounded up.
int GetConscriptCost(int recruits);
// Recruits can be raised in the city this month at all.
int CanConscriptInCity(const CToshi* city);
// The training of two groups of soldiers together, 0 for none at all.
int MixTraining(int count1, int training1, int count2, int training2);

class CKunrenAction : public CGroupCommandAction {
 public:
  CKunrenAction(CTask* parent, CBushou* leader, const CBushouList& participants);
  CKunrenAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants);

  void Begin() override;
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

 private:
  CBushou* m_spokesman;
};

class CChouheiAction : public CGroupCommandAction {
 public:
  CChouheiAction(CTask* parent, CBushou* leader, CBushou* executor, int recruits, const CBushouList& edited);
  CChouheiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* executor, int recruits, int pool,
                 const CBushouList& edited);

  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  int GetRecruits() const { return m_recruits; }
  int GetPool() const { return m_pool; }
  const CBushouList& GetEdited() const { return m_edited; }

 private:
  int m_recruits = 0;
  int m_pool = 0;
  CBushouList m_edited{50};
};
