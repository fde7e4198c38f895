#pragma once
// The word an army officer carries in his scratch slot between the choice
// of an army and the start of its war: bits 0-3 his troop kind, bits 4-7
// his role (0 none, 1 advisor, 2 commander).
#include <cstdint>

#include "world/GameObjectList.h"

class CBushou;

class ExpeditionRoleWord {
 public:
  static constexpr int kNoRole = 0;
  static constexpr int kAdvisor = 1;
  static constexpr int kCommander = 2;

  ExpeditionRoleWord() = default;
  explicit ExpeditionRoleWord(std::uint32_t word) : m_word(word) {}
  // The word an officer's slot holds now, and writing it back.
  static ExpeditionRoleWord Of(const CGameObject* officer);
  void StoreIn(CGameObject* officer) const;
  // From the officer's present war role and troop kind.
  static ExpeditionRoleWord FromBushou(const CBushou* officer);

  int GetHeika() const { return static_cast<int>(m_word & 0xF); }
  int GetRole() const { return static_cast<int>((m_word >> 4) & 0xF); }
  void SetHeika(int kind) { m_word = (m_word & ~0xFu) | Clamp(kind); }
  void SetRole(int role) { m_word = (m_word & ~0xF0u) | (Clamp(role) << 4); }
  bool IsCommander() const { return GetRole() == kCommander; }
  bool IsAdvisor() const { return GetRole() == kAdvisor; }
  std::uint32_t GetWord() const { return m_word; }

 private:
  static std::uint32_t Clamp(int v) { return static_cast<std::uint32_t>(v < 0 ? 0 : v > 15 ? 15 : v); }
  std::uint32_t m_word = 0;
};

// List predicates over officers: a ruler or a governor; an officer whose
// word holds the commander's role.
int IsKunshuOrTaishu(ListArg* block);
int HasCommanderRole(ListArg* block);

// Hands the chosen officers' troop kinds and roles over to the expedition
// when a unit dialog is confirmed (the expedition's own: ExpeditionWarRoles()
// in turn/ExpeditionAction.h).
class CUnitChoices {
 public:
  virtual ~CUnitChoices() = default;
  virtual void Apply(const CBushouList& officers, int mainArmy) = 0;
};
