/*
 * Turns an officer, or the spare officer record that plays the beast, into the numbers a duel is
 * fought with. A set-up resets the duelist, takes the officer, and works out speed and level from
 * his war. Name and war are read through the officer on every call, while life, speed, technique
 * and power are kept in the duelist.
 */
#include "duel/IkkiBushou.h"

#include <cstring>

#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Skills.h"

namespace {

constexpr const char* kTigerFallback = "虎";
constexpr int kTigerFace = 4239;
// Two officers with a name in duelling: the finest of all, and one close
// behind him.
constexpr int kFinestDuelist = 515;
constexpr int kSecondDuelist = 311;

CBushou* OfficerOr(CBushou* b) { return b ? b : NoneBushou(); }

}  // namespace

bool CIkkiBushou::IsValid() const { return IsValidBushou(m_officer); }

LONG CIkkiBushou::GetColumnValue(int column) const {
  switch (column) {
    case 0: return m_life;
    case 1: return m_speed;
    case 2: return m_technique;
    case 3: return m_power;
    case 4: return m_level;
    case 5: return GetWar();
    default: return 0;
  }
}

int CIkkiBushou::GetColumnText(int column, CString& text) const {
  if (column == 255) {
    text = GetName();
    return 1;
  }
  text.Format("%ld", static_cast<long>(GetColumnValue(column)));
  return 1;
}

// The side is left alone, because the set-ups call this first and then place the duelist by his
// side.
void CIkkiBushou::Reset() {
  m_officer = NoneBushou();
  m_x = m_y = -1;
  m_life = m_speed = m_health = m_technique = m_power = 0;
  m_flags = 0;
  m_strategy = 2;
  m_share = 50;
  m_level = 0;
}

void CIkkiBushou::StartPosition(int side, bool beast, int& x, int& y) {
  if (beast) {
    x = 634, y = 229;
  } else if (side == 0) {
    x = 356, y = 332;
  } else {
    x = 618, y = 240;
  }
}

// Starts again from zero, so bonuses must be added after it. War 87 gives 87 / 5 = 17, or 21 with
// the duel skill.
void CIkkiBushou::ComputeSpeed() {
  m_speed = 0;
  if (!IsValidBushou(m_officer)) return;
  m_speed = ClampInt(m_officer->GetWar() / 5, 0, kMaxSpeed);
  if (m_officer->HasSkill(kSkillDuel)) m_speed = MinInt(m_speed + 4, kMaxSpeed);
}

// Below 80 a level takes 18 points of war, from 80 on only 5: war 79 gives 79 / 18 = 4, war 92
// gives 12 / 5 + 4 = 6.
int IkkiLevelFromWar(int war) {
  const int level = war >= 80 ? ClampInt((war - 80) / 5 + 4, 0, 10) : ClampInt(war / 18, 0, 4);
  return ClampInt(level, 0, 10);
}

void CIkkiBushou::Init(CBushou* officer, int life, int player) {
  Reset();
  m_officer = OfficerOr(officer);
  // The life comes as the caller gives it; only later changes go through the
  // range of the setters (the life bar keeps to its box whatever it holds).
  m_life = life;
  ComputeSpeed();
  const bool valid = IsValidBushou(m_officer);
  m_health = valid ? m_officer->GetHealth() : 0;
  StartPosition(m_side, false, m_x, m_y);
  int level = IkkiLevelFromWar(valid ? m_officer->GetWar() : 0);
  const bool human = valid && m_officer->IsPlayer();
  if (human) {
    // Each count is divided on its own and loses its remainder: 2 tournament wins, 14 tigers and 9
    // duel wins give 2 + 2 + 1 = 5. The record can raise the level that war gave, not lower it.
    const int record = m_officer->GetTournamentWins() + m_officer->GetTigersKilled() / 5 +
                       m_officer->GetIkkiDraws() / 10 + m_officer->GetIkkiWins() / 5 +
                       m_officer->GetIkkiLosses() / 10;
    level = MaxInt(level, record);
  }
  m_level = ClampInt(level, 0, kMaxSkill);
  if (valid) {
    const int id = m_officer->GetId();
    if (id == kFinestDuelist && !human) m_level = 10;
    if (id == kSecondDuelist && !human) m_level = MaxInt(m_level, 8);
    if (id == kFinestDuelist) AddSpeed(2), AddPower(2), AddTechnique(5);
    if (id == kSecondDuelist) AddSpeed(1), AddTechnique(3);
    if (m_officer->HasMeiba()) AddSpeed(1);
    if (m_officer->HasWeapon()) AddPower(1);
  }
  SetPlayerControlled(player != 0);
}

void CIkkiBushou::InitTiger(const char* name, int picture, int strength, int life) {
  Reset();
  CGameData* data = GetGameDataOfDoc();
  CBushou* spare = data ? data->GetExtraBushou(0) : NoneBushou();
  // The length is counted in bytes. A null or longer name drops the picture as well, so name and
  // face stay a pair.
  const bool fits = name && std::strlen(name) <= 4;
  if (spare != NoneBushou()) spare->InitSpare(fits ? name : kTigerFallback, "", fits ? picture : kTigerFace);
  // Strength 70 passes 40 to the roll, 100 passes 100, and 50 or less passes 0. The skill has to
  // be there before ComputeSpeed looks for it.
  if (RandomPercent(MaxInt(strength - 50, 0) * 2) && spare != NoneBushou()) spare->AddSkill(kSkillDuel);
  m_officer = spare;
  m_life = life;
  // Written before the speed and the level are worked out, as both read the war back from the
  // record.
  if (spare != NoneBushou()) spare->SetBaseWar(strength);
  ComputeSpeed();
  m_power = 0;
  m_technique = ClampInt(strength / 20, 0, kMaxSkill);
  m_level = IkkiLevelFromWar(IsValidBushou(spare) ? spare->GetWar() : strength);
  if (spare != NoneBushou()) spare->SetTigerMark();
  StartPosition(m_side, true, m_x, m_y);
}

const char* CIkkiBushou::GetName() const { return IsValidBushou(m_officer) ? m_officer->GetName() : ""; }

int CIkkiBushou::GetWar() const { return IsValidBushou(m_officer) ? m_officer->GetWar() : 0; }

void CIkkiBushou::SetWar(int war) {
  if (m_officer && m_officer != NoneBushou()) m_officer->SetBaseWar(war);
  ComputeSpeed();
}

void CIkkiBushou::WorsenHealth(int n) {
  if (IsValidBushou(m_officer)) m_officer->WorsenHealth(n);
}

bool CIkkiBushou::IsBeast() const { return IsValidBushou(m_officer) && m_officer->HasTigerMark(); }

bool CIkkiBushou::Set(int& field, int v, int low, int high) {
  if (v < low || v > high) return false;
  field = v;
  return true;
}
void CIkkiBushou::Add(int& field, int n, int cap) { field = AddCapInt(field, n, cap); }
void CIkkiBushou::Sub(int& field, int n) { field = SubFloorInt(field, n); }

CIkkiBushou* NoneIkkiBushou() {
  static CIkkiBushou none(-1);
  return &none;
}

bool IsValidIkkiBushou(const CIkkiBushou* d) { return d && d != NoneIkkiBushou() && d->IsValid(); }
