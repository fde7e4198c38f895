#pragma once
// CWarUnownedCityProcess: an army marching on a city no force owns. There
// is no defender and no battle: the attack is settled in one step by the
// army's strength against the city's resistance, with losses, rewards and
// the damage a taken city suffers, and the outcome is announced.
#include <cstdint>

#include "war/WarProcess.h"

class CWarUnownedCityProcess : public CWarProcess {
 public:
  explicit CWarUnownedCityProcess(CTask* parent) : CWarProcess(parent) {}
  bool Start() override { return true; }
  void Run() override;
  // The attack is resolved in the first step.
  static constexpr int kStart = 1000;

  // The city's resistance against the attacking force.
  static std::int64_t CityResistance(const CToshi* city, const CKunshu* attacker);
  // The attacking units' strength, each halved at sea without 樓船.
  static std::int64_t AttackStrength(bool bySea);
  // A unit's loss: soldiers x percent / 100, at least 1 and at most 20,000.
  static int LossOf(int soldiers, int percent);
  // 1 when the attack succeeds.
  int Resolve();

 private:
  int m_state = kStart;
};
