#pragma once
// CIkkiBushou: one fighter of a duel, an officer or the beast, built from
// the officer for the length of one duel and owned by the duel process.
// Setters refuse values outside a field's range; adders cap and subtracters
// floor, so the rules may push without checking.
#include <cstdint>

#include "world/GameObject.h"

class CBushou;

class CIkkiBushou : public CGameObject {
 public:
  static constexpr int kMaxLife = 100;
  static constexpr int kMaxSpeed = 30;
  static constexpr int kMaxSkill = 10;  // technique, power and level
  static constexpr std::uint16_t kBusy = 0x1;
  static constexpr std::uint16_t kPlayer = 0x2;

  explicit CIkkiBushou(int side = 0) : m_side(side) { Reset(); }

  int GetTypeCode() const override { return TYPE_IKKIBUSHOU; }
  bool IsValid() const override;
  int GetId() const override { return m_side; }
  void SetId(int id) override { m_side = id; }
  LONG GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Reset();
  // Set-up from an officer. The life is kept as the caller gives it (the
  // rules give 0-100); only the later changes go through the setters' range.
  void Init(CBushou* officer, int life, int player);
  // Set-up of the beast in spare officer record 0 (draws its duel skill).
  void InitTiger(const char* name, int picture, int strength, int life);

  CBushou* GetOfficer() const { return m_officer; }
  int GetSide() const { return m_side; }
  // The officer's full name; empty for an invalid officer.
  const char* GetName() const;
  // The officer's war ability in use (it falls with illness).
  int GetWar() const;
  // Sets the officer's base war and recomputes the speed.
  void SetWar(int war);
  void WorsenHealth(int n);
  bool IsBeast() const;

  int GetLife() const { return m_life; }
  int GetSpeed() const { return m_speed; }
  int GetHealth() const { return m_health; }
  int GetTechnique() const { return m_technique; }
  int GetPower() const { return m_power; }
  int GetShare() const { return m_share; }
  int GetLevel() const { return m_level; }
  int GetStrategy() const { return m_strategy; }
  int GetScreenX() const { return m_x; }
  int GetScreenY() const { return m_y; }

  bool SetLife(int v) { return Set(m_life, v, 0, kMaxLife); }
  bool SetSpeed(int v) { return Set(m_speed, v, 0, kMaxSpeed); }
  bool SetTechnique(int v) { return Set(m_technique, v, 0, kMaxSkill); }
  bool SetLevel(int v) { return Set(m_level, v, 0, kMaxSkill); }
  bool SetShare(int v) { return Set(m_share, v, 1, 99); }
  bool SetStrategy(int v) { return Set(m_strategy, v, 0, 4); }
  void SetScreenPos(int x, int y) { m_x = x, m_y = y; }

  void AddLife(int n) { Add(m_life, n, kMaxLife); }
  void AddSpeed(int n) { Add(m_speed, n, kMaxSpeed); }
  void AddTechnique(int n) { Add(m_technique, n, kMaxSkill); }
  void AddPower(int n) { Add(m_power, n, kMaxSkill); }
  void SubLife(int n) { Sub(m_life, n); }
  void SubSpeed(int n) { Sub(m_speed, n); }

  bool IsBusy() const { return (m_flags & kBusy) != 0; }
  void SetBusy(bool on) { on ? m_flags |= kBusy : m_flags &= ~kBusy; }
  bool IsPlayerControlled() const { return (m_flags & kPlayer) != 0; }
  void SetPlayerControlled(bool on) { on ? m_flags |= kPlayer : m_flags &= ~kPlayer; }

  // The starting position of a side in the 1024x768 duel screen.
  static void StartPosition(int side, bool beast, int& x, int& y);

 private:
  static bool Set(int& field, int v, int low, int high);
  static void Add(int& field, int n, int cap);
  static void Sub(int& field, int n);
  void ComputeSpeed();

  int m_side;
  CBushou* m_officer = nullptr;
  int m_life = 0;
  int m_speed = 0;
  int m_health = 0;
  int m_technique = 0;
  int m_power = 0;
  int m_x = -1, m_y = -1;
  std::uint16_t m_flags = 0;
  int m_share = 50;
  int m_level = 0;
  int m_strategy = 2;
};

// The none duelist, which every invalid reference holds.
CIkkiBushou* NoneIkkiBushou();
// Not the none duelist, and fighting with a valid officer.
bool IsValidIkkiBushou(const CIkkiBushou* d);

// The duel level an officer's war gives (0-10), without a player's record.
int IkkiLevelFromWar(int war);
