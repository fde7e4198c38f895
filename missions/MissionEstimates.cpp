// What the missions estimate from the roads of a force, and the counts and
// names the mission texts share.
#include <algorithm>
#include <cstdint>

#include "missions/MissionProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

CGameData* Data() { return GetGameDataOfDoc(); }

// The cities of the officer's force, by id.
std::vector<int> OwnCities(CBushou* officer) {
  std::vector<int> ids;
  // An officer or force that is not valid ends in an empty list, so Nearest then finds no road and
  // EstimateSoubiMonths answers impossible.
  CKunshu* force = IsValidBushou(officer) ? officer->GetKunshu() : NoneKunshu();
  if (!IsValidKunshu(force)) return ids;
  CGameData* d = Data();
  for (int i = 0; i < kToshiCount; ++i)
    if (d->GetToshi(i)->GetKunshu() == force) ids.push_back(i);
  return ids;
}

// The shortest road from a city of the force to a city that `wanted`
// accepts; an allied or unreached city is no road at all.
template <class Wanted>
int Nearest(CBushou* officer, Wanted wanted) {
  // Reads the route table through GetRouteDistance, so BuildMissionRouteTable must have run for
  // this officer's force first. With no city held or none accepted, the start value kRouteNowhere
  // comes back.
  CGameData* d = Data();
  int best = kRouteNowhere;
  for (int own : OwnCities(officer))
    for (int i = 0; i < kToshiCount; ++i) {
      if (!IsValidToshi(d->GetToshi(i)) || !wanted(d->GetToshi(i))) continue;
      const int steps = GetRouteDistance(own, i);
      // A blocked or unreached city answers -1, which std::min would otherwise take as the
      // shortest road.
      if (steps < 0) continue;
      // Zero steps means the held city itself is accepted; nothing can be nearer, so the search
      // stops.
      if (steps == 0) return 0;
      best = std::min(best, steps);
    }
  return best;
}

constexpr const char* kAbilityNames[4] = {"武力", "智力", "政治", "魅力"};  // 武力 智力 政治 魅力

}  // namespace

CRouteMissionOrderProcess::CRouteMissionOrderProcess(int code, CBushou* officer, CTask* parent)
    : CTerritoryMissionOrderProcess(code, officer, parent) {
  // The table is shared by all orders, so building another one replaces it; the estimates follow
  // the force laid out last.
  if (IsValidBushou(officer)) BuildMissionRouteTable(officer);
}

int GetNearestSpecialtyDistance(CBushou* officer, int specialty) {
  return Nearest(officer, [&](const CToshi* c) { return c->GetTokusan() == specialty; });
}

int GetNearestPlaceDistance(CBushou* officer, int scope) {
  // Scope 0 asks for no particular place and costs no distance. Scope 2 accepts only the city with
  // id 34, and any other scope a city whose feature is 4.
  if (scope == 0) return 0;
  if (scope == 2) return Nearest(officer, [](const CToshi* c) { return c->GetId() == 34; });
  return Nearest(officer, [](const CToshi* c) { return c->GetFeature() == 4; });
}

int EstimateSoubiMonths(CBushou* officer, const CSoubi* soubi) {
  // The empty-list test also covers an invalid officer or force, which keeps the GetKunshu call
  // further down on a valid force.
  if (!IsValidSoubi(soubi) || OwnCities(officer).empty()) return kSoubiMonthsImpossible;
  // Worked example: sources 2 and 1 steps away cost 10 + 5, no skilled officer adds 8, and a
  // production place 1 step away adds 5, giving 28 months. A source in an own city costs nothing.
  int months = 0;
  const unsigned specialties = soubi->GetSpecialties();
  for (int k = 0; k < 7; ++k) {
    if (!(specialties & (1u << k))) continue;
    const int d = GetNearestSpecialtyDistance(officer, k);
    // An unreached source would count 255 steps, far beyond any month
    // limit a mission accepts; the estimate says "impossible" at once.
    if (d == kRouteNowhere) return kSoubiMonthsImpossible;
    months += 5 * d;
  }
  if (!officer->GetKunshu()->HasOfficerWithSkills(soubi)) months += 8;
  const int d = GetNearestPlaceDistance(officer, soubi->GetProductionScope());
  // This test must come before the multiplication: 5 * kRouteNowhere would overflow an int.
  if (d == kRouteNowhere) return kSoubiMonthsImpossible;
  return months + 5 * d;
}

bool SoubiSkillHolderExists(const CSoubi* soubi) {
  if (!IsValidSoubi(soubi)) return false;
  const std::uint32_t skills = soubi->GetRequiredSkills();
  if (skills == 0) return true;
  CGameData* d = Data();
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->IsStatusIn(kStatusMaskActive) && b->HasSkill(skills)) return true;
  }
  return false;
}

const char* GetMissionAbilityName(int index) {
  // Indices 4 to 35 map to skill numbers 0 to 31, so index 4 names skill 0.
  if (IsBasicAbility(index)) return kAbilityNames[index];
  if (index >= 4 && index <= 35) return SkillName(index - 4);
  return "";
}

bool IsToshiDeveloped(const CToshi* city, int p) {
  if (!IsValidToshi(city)) return false;
  // The product is taken in 64 bits and the division rounds down: 80 % of a cap of 999 is 79920 /
  // 100 = 799, so 799 is enough.
  const std::int64_t dev = std::int64_t{p} * city->GetDevelopmentMax() / 100;
  const std::int64_t com = std::int64_t{p} * city->GetCommerceMax() / 100;
  return city->GetDevelopment() >= dev && city->GetCommerce() >= com && city->GetPublicOrder() > 89;
}

int CountDevelopedToshi(CBushou* officer, int p) {
  int n = 0;
  CGameData* d = Data();
  for (int id : OwnCities(officer))
    if (IsToshiDeveloped(d->GetToshi(id), p)) ++n;
  return n;
}

int CountHeldItemsOfKind(CBushou* officer, int kind) {
  if (!IsValidBushou(officer)) return 0;
  CItemList items;
  officer->CollectItems(items);
  int n = 0;
  for (int i = 0; i < items.GetCount(); ++i)
    if (items.GetAt(i)->GetKind() == kind) ++n;
  return n;
}

int GetHeikaSoubi(int kind, int pieces[3]) {
  static constexpr int kSingle[8] = {-1, 1, 2, -1, 5, 7, 8, 10};
  if (kind == 3) {
    pieces[0] = 2;  // horses, iron armour, barding
    pieces[1] = 4;
    pieces[2] = 3;
    return 3;
  }
  // The range test has to precede the table lookup. On an answer of 0 the pieces array is left
  // untouched, so callers may read only as many entries as the returned number.
  if (kind < 0 || kind > 7 || kSingle[kind] < 0) return 0;
  pieces[0] = kSingle[kind];
  return 1;
}

std::int64_t GetKunshuTroops(CKunshu* force) {
  if (!IsValidKunshu(force)) return 0;
  // Negative counts are taken as 0, here and for each city, so they cannot lower the sum.
  std::int64_t troops = std::max(force->GetTotalSoldiers(), 0);
  CGameData* d = Data();
  for (int i = 0; i < kToshiCount; ++i)
    if (d->GetToshi(i)->GetKunshu() == force) troops += std::max(d->GetToshi(i)->GetReserveTroops(), 0);
  return troops;
}

int CountHeikaUsers(CKunshu* force, int kind) {
  // The range test also keeps the shift below within the eight kind bits.
  if (!IsValidKunshu(force) || kind < 0 || kind > 7) return 0;
  CBushouList list;
  force->GetBushouList(list);
  int n = 0;
  for (int i = 0; i < list.GetCount(); ++i)
    if (list.GetAt(i)->CanUseHeika(1u << kind)) ++n;
  return n;
}
