#pragma once
// The ruler's personnel decisions: stipends, confiscating and bestowing
// treasures, the strategist, governors, dismissals, general titles and the
// council. The player's appointment commands and the computer rulers' plans
// build these same actions; what a dialog or a plan decided per officer or
// per city travels in the entity's scratch slot as a PendingShougun or a
// PackedCityValue word.
#include <cstdint>

#include "turn/CommandAction.h"

class CItem;
class CShougun;

// The general title an officer is to hold after the command (the none title:
// he is to hold none). The slot is read only when it points into the title
// table or at the none title; anything else means "no change".
class PendingShougun {
 public:
  static void StoreIn(CGameObject* officer, CShougun* title);
  // Null when the slot holds no title.
  static CShougun* Of(const CGameObject* officer);
};

// A city's delegation policy (bits 0-7) and its target city (bits 8-15, 54
// for none). Stored in a slot it carries a tag in the slot's high half, so a
// word another command left there (or a pointer) is never taken for one.
class PackedCityValue {
 public:
  static constexpr int kNoTarget = 54;

  PackedCityValue() = default;
  explicit PackedCityValue(std::uint32_t word) : m_word(word) {}

  void Clear() { m_word = 0; }
  void Set(std::uint32_t word) { m_word = word; }
  void SetFromToshi(const CToshi* city);
  void SetPolicy(int policy);
  void SetTargetToshi(const CToshi* city);
  int GetPolicy() const { return static_cast<int>(m_word & 0xFF); }
  int GetTargetNumber() const { return static_cast<int>((m_word >> 8) & 0xFF); }
  // The none city unless the number is 0-53.
  CToshi* GetTargetToshi() const;
  // Null when there is no target.
  const char* GetTargetToshiName() const;
  std::uint32_t GetWord() const { return m_word; }
  bool operator==(const PackedCityValue& other) const { return m_word == other.m_word; }

  void StoreIn(CGameObject* object) const;
  // False (and `out` untouched) when the slot holds no tagged value.
  static bool Of(const CGameObject* object, PackedCityValue& out);
  static PackedCityValue FromToshi(const CToshi* city) {
    PackedCityValue v;
    v.SetFromToshi(city);
    return v;
  }

 private:
  void SetField(int shift, int value);
  std::uint32_t m_word = 0;
};

// 1 for the policies that aim at a city (防備, 軍備).
int DelegationNeedsTarget(int policy);

// The target rules; each block is a CRegionFilterArg built from the ruler
// (for the governor rule with the chosen city).
int IsConfiscatableItem(ListArg* block);
int IsShougunTarget(ListArg* block);
int IsDismissable(ListArg* block);
int IsStipendTarget(ListArg* block);
int IsCityHead(ListArg* block);
int IsGunshiCandidate(ListArg* block);
int IsTaishuCity(ListArg* block);
int IsTaishuCandidate(ListArg* block);
// The governor rule for one officer: `city` may be the none city.
int IsTaishuCandidateFor(CBushou* officer, CBushou* leader, CToshi* city);

class CAppointAction : public CCommandAction {
 public:
  CAppointAction(CTask* parent, int index, CBushou* leader, const CBushouList& targets);
  CAppointAction(CTask* parent, int index, CBushou* leader, CBushou* target);
  ~CAppointAction() override;

  bool Start() override;
  bool Check(int arg) override;
  void Begin() override { PayCosts(); }
  int Execute() override;
  void PayCosts() override;

  virtual int IsParticipantEligible(CBushou* officer, int arg);
  virtual int AskParticipantConsent(CBushou* officer) {
    (void)officer;
    return 1;
  }
  virtual void ExecuteParticipant(CBushou* officer) { (void)officer; }
  virtual void OnParticipantRefused(CBushou* officer);
  void RefuseParticipant(CBushou* officer);

  CBushou* GetLeader() const { return GetBushou(); }
  int GetTargets(CBushouList& out) const;
  int GetRefusers(CBushouList& out) const;
  int GetAllTargets(CBushouList& out) const;
  const CBushouList& Targets() const { return m_targets; }
  // The ruler's or any target's officer is a player's.
  int InvolvesPlayer() const;
  // The target the announcements name: players first, then by merit.
  CBushou* GetSpokenTarget() const;
  CBushou* GetLeaderRuler() const;

 private:
  CBushouList m_targets{50};
  CBushouList m_refusers{50};
};

class CHourokuAction : public CAppointAction {
 public:
  CHourokuAction(CTask* parent, CBushou* leader, const CBushouList& officers);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void ExecuteParticipant(CBushou* officer) override;
  void PayCosts() override;
  void Finish() override;
};

class CBosshuuAction : public CAppointAction {
 public:
  CBosshuuAction(CTask* parent, CBushou* leader, CBushou* holder, CItem* item);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void ExecuteParticipant(CBushou* officer) override;
  CItem* GetItem() const { return m_item; }

 private:
  CItem* m_item;
};

class CJuyoAction : public CAppointAction {
 public:
  CJuyoAction(CTask* parent, CBushou* leader, CBushou* receiver, CItem* item);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void ExecuteParticipant(CBushou* officer) override;

 private:
  CItem* m_item;
};

class CKaikoAction : public CAppointAction {
 public:
  CKaikoAction(CTask* parent, CBushou* leader, const CBushouList& officers);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void Begin() override;
  void ExecuteParticipant(CBushou* officer) override;
  void PayCosts() override;
};

class CShougunAction : public CAppointAction {
 public:
  CShougunAction(CTask* parent, CBushou* leader, const CBushouList& officers);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void Begin() override;
  void ExecuteParticipant(CBushou* officer) override;
};

class CGunshiAction : public CAppointAction {
 public:
  CGunshiAction(CTask* parent, CBushou* leader, CBushou* candidate);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;
  void ExecuteParticipant(CBushou* officer) override;
};

class CTaishuAction : public CAppointAction {
 public:
  CTaishuAction(CTask* parent, CBushou* leader, CBushou* candidate, CToshi* city);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;
  void ExecuteParticipant(CBushou* officer) override;
  int NeedsNotice() const;
  CToshi* GetToshi() const { return m_city; }

 private:
  CToshi* m_city;
};

class CHyoujouAction : public CAppointAction {
 public:
  CHyoujouAction(CTask* parent, CBushou* leader, const CBushouList& heads);
  int IsParticipantEligible(CBushou* officer, int arg) override;
  void ExecuteParticipant(CBushou* officer) override;
};
