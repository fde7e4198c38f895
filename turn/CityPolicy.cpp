/*
 * Turns a policy kind and a city into an ordered list of commands and a score of how far the city
 * has come. Each query function builds a policy without a parent, asks it one question and
 * destroys it on return. The command lists are static arrays, so a pointer handed out stays good
 * after its policy is gone.
 */
#include "turn/CityPolicy.h"

#include <iterator>
#include <memory>

#include "engine/Random.h"
#include "turn/CommandTable.h"
#include "world/Toshi.h"

namespace {
// The closing -1 is part of the count handed out: this list reports 11 for ten commands, and
// standby reports 1 for none. Readers must stop at -1.
constexpr int kEntrust[] = {CMD_EXPEDITION, CMD_AI_DOMESTIC, CMD_REPAIR,   CMD_TECHNOLOGY, CMD_PRODUCE, CMD_RUMOR,
                            CMD_AMBUSH,     CMD_WIN_OVER,    CMD_SABOTAGE, CMD_TRAIN,      -1};
constexpr int kAdministration[] = {CMD_AI_DOMESTIC, CMD_TECHNOLOGY, CMD_REPAIR, CMD_PRODUCE, -1};
constexpr int kTechnology[] = {CMD_TECHNOLOGY, CMD_AI_DOMESTIC, CMD_REPAIR, CMD_PRODUCE, -1};
constexpr int kDefence[] = {CMD_REPAIR, CMD_PRODUCE, CMD_PUBLIC_ORDER, CMD_TRAIN,    CMD_TECHNOLOGY,
                            CMD_RUMOR,  CMD_AMBUSH,  CMD_WIN_OVER,     CMD_SABOTAGE, -1};
constexpr int kArmament[] = {CMD_EXPEDITION, CMD_PUBLIC_ORDER, CMD_TRAIN,   CMD_RUMOR, CMD_AMBUSH,
                             CMD_WIN_OVER,   CMD_SABOTAGE,     CMD_PRODUCE, -1};
constexpr int kStandby[] = {-1};

// The policy made with no parent, for one query.
std::unique_ptr<CCityPolicy> MakeLoose(int kind, CToshi* city) {
  return std::unique_ptr<CCityPolicy>(MakeCityPolicy(static_cast<CTask*>(nullptr), kind, city));
}
}  // namespace

CCityPolicy::CCityPolicy(CTask* parent, int kind, CToshi* city)
    : CStrategy(parent, STRATEGY_TAISHU), m_policyKind(kind), m_city(city ? city : NoneToshi()) {}

bool CCityPolicy::Check(int arg) {
  return CStrategy::Check(arg) && IsValidToshi(m_city) && m_policyKind >= 0 && m_policyKind <= 5;
}

bool CEntrustPolicy::GetCommands(const int*& l, int& c) { return Hand(kEntrust, std::size(kEntrust), l, c); }
bool CAdministrationPolicy::GetCommands(const int*& l, int& c) {
  return Hand(kAdministration, std::size(kAdministration), l, c);
}
bool CTechnologyPolicy::GetCommands(const int*& l, int& c) { return Hand(kTechnology, std::size(kTechnology), l, c); }
bool CDefencePolicy::GetCommands(const int*& l, int& c) { return Hand(kDefence, std::size(kDefence), l, c); }
bool CArmamentPolicy::GetCommands(const int*& l, int& c) { return Hand(kArmament, std::size(kArmament), l, c); }
bool CStandbyPolicy::GetCommands(const int*& l, int& c) { return Hand(kStandby, std::size(kStandby), l, c); }

// Averages the two percentages in whole numbers: development 300 of 600 and commerce 450 of 600
// give (50 + 75) / 2 = 62.
int CAdministrationPolicy::GetScore() {
  CToshi* t = GetToshi();
  return (MulDivInt(t->GetDevelopment(), 100, t->GetDevelopmentMax()) +
          MulDivInt(t->GetCommerce(), 100, t->GetCommerceMax())) /
         2;
}
int CTechnologyPolicy::GetScore() { return MulDivInt(GetToshi()->GetTechnology(), 100, 1000); }
int CDefencePolicy::GetScore() { return MulDivInt(GetToshi()->GetDefence(), 100, 1000); }
int CArmamentPolicy::GetScore() { return MulDivInt(GetToshi()->GetDefence(), 100, 1000); }

CCityPolicy* MakeCityPolicy(CTask* parent, int kind, CToshi* city) {
  switch (kind) {
    case 0:
      return new CEntrustPolicy(parent, city);
    case 1:
      return new CAdministrationPolicy(parent, city);
    case 2:
      return new CTechnologyPolicy(parent, city);
    case 3:
      return new CDefencePolicy(parent, city);
    case 4:
      return new CArmamentPolicy(parent, city);
    case 5:
      return new CStandbyPolicy(parent, city);
    default:
      return nullptr;
  }
}

// Unknown kinds score 0 and a failed check -2. Entrust and standby keep the base score of -1, so a
// negative result is not a percentage.
int GetCityPolicyScore(int kind, CToshi* city) {
  auto p = MakeLoose(kind, city);
  if (!p) return 0;
  return p->RunCheck(-1) ? p->GetScore() : -2;
}

// RunCheck is not called here, so a known kind yields its list whatever the city. For an unknown
// kind the outputs are left untouched.
bool GetCityPolicyCommands(const int*& list, int& count, int kind, CToshi* city) {
  auto p = MakeLoose(kind, city);
  if (!p) return false;
  list = nullptr;
  count = 0;
  return p->GetCommands(list, count);
}

int IsCityPolicyRunnable(int kind, CToshi* city) {
  auto p = MakeLoose(kind, city);
  return p && p->RunCheck(-1) ? 1 : 0;
}

// Only a score of 100 or more counts. For administration, 100 and 99 average to 99, which is not
// enough.
int IsCityPolicyFulfilled(int kind, CToshi* city) { return GetCityPolicyScore(kind, city) > 99 ? 1 : 0; }
