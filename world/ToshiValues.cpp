// What the rest of the game reads of a city: incomes and balances, its
// soldiers and officers, owner and player tests, seasonal event flags and
// the names of its coded fields.
// Texts are written as they read: the build compiles them as Big5.
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/NameTables.h"

namespace {
// Indexed by the city's feature, 0 to 4, as kTaughtSkills is, so a change of order in one table
// must be made in the other.
const char* const kFeatureNames[5] = {
    "通常都市", "大都市", "放牧都市", "學術都市", "港灣都市",
};
constexpr int kTokusanPictures[7] = {3187, 3179, 3191, 3167, 3163, 3173, 3184};

// Sets one bit per skill number, so {0, 3} becomes 1 + 8 = 9. Numbers must stay within 0 to 31 to
// fit the word.
constexpr std::uint32_t Skills(std::initializer_list<int> list) {
  std::uint32_t m = 0;
  for (int s : list) m |= 1u << s;
  return m;
}
// The skills each feature's schools teach.
constexpr std::uint32_t kTaughtSkills[5] = {
    Skills({3, 15, 21, 22, 23, 26, 27}),
    Skills({0, 3, 4, 5, 6, 7, 8, 15, 16, 17, 21, 22, 23, 26, 27}),
    Skills({3, 9, 10, 11, 15, 21, 22, 23, 26, 27}),
    Skills({1, 3, 12, 15, 18, 19, 21, 22, 23, 26, 27}),
    Skills({3, 13, 14, 15, 20, 21, 22, 23, 26, 27}),
};
constexpr int kSaturate = 0x7FFFFFFF;
}  // namespace

// Season 0 stands for having no valid game record.
int CToshi::Season() {
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) ? r->GetSeason() : 0;
}

// Income grows with the square root of the population, so four times the people only double it.
// Commerce 500 with 40000 people gives 500 x 200 / 100 = 1000.
int CToshi::GetGoldIncome() const { return MulDivInt(m_commerce, ISqrt(m_population), 100); }
// The same formula on development, but with divisor 2, so equal inputs yield fifty times the
// figure for gold.
int CToshi::GetFoodIncome() const { return MulDivInt(m_development, ISqrt(m_population), 2); }

// The chain is walked in place, as CopyTo walks it, with no list between.
int CToshi::CollectBushou(CBushouList& list, unsigned statusMask) const {
  // The list is emptied first, so earlier contents never mix with the result. The walk ends at
  // null, at the none officer or after kChainWalkLimit steps, which keeps a chain that loops from
  // running forever; n counts officers passed, not officers matched.
  list.RemoveAll();
  int n = 0;
  for (CBushou* p = m_bushou.GetHead(); p && p != NoneBushou() && n < kChainWalkLimit; p = p->GetNextBushou(), ++n)
    if (p->IsStatusIn(static_cast<int>(statusMask))) list.AddTail(p);
  return list.GetCount();
}

int CToshi::GetSalaries() const {
  CBushouList serving(50);
  int sum = 0;
  if (GetServingBushou(serving) == 0) return 0;
  // The sum is capped at kSaturate so that a large total cannot wrap to a negative one.
  for (CGameObject* e : serving) sum = AddCapInt(sum, static_cast<CBushou*>(e)->GetSalary(), kSaturate);
  return sum;
}

int CToshi::GetSoldiers() const { return GetSoldiersOfKind(-1); }

// Kind -1: every kind.
int CToshi::GetSoldiersOfKind(int kind) const {
  CBushouList serving(50);
  GetServingBushou(serving);
  int sum = 0;
  for (CGameObject* e : serving) {
    auto* b = static_cast<CBushou*>(e);
    // Any negative kind takes every serving officer's soldiers, which is how GetSoldiers gets its
    // total.
    if (kind < 0 || b->GetHeika() == kind) sum = AddCapInt(sum, b->GetSoldiers(), kSaturate);
  }
  return sum;
}

// One unit of food per man, reserves included: 3000 soldiers under officers and 2000 in reserve
// consume 5000.
int CToshi::GetFoodConsumption() const { return AddCapInt(GetSoldiers(), m_reserveTroops, kSaturate); }

int CToshi::GetAllBushou(CBushouList& list) const {
  list.RemoveAll();
  return m_bushou.CopyTo(&list);
}

int CToshi::CountAllBushou() const {
  CBushouList list(50);
  return GetAllBushou(list);
}
int CToshi::CountServingBushou() const {
  CBushouList list(50);
  return GetServingBushou(list);
}
int CToshi::CountZaiyaBushou() const {
  CBushouList list(50);
  return GetZaiyaBushou(list);
}
int CToshi::CountActiveBushou() const {
  CBushouList list(50);
  return GetActiveBushou(list);
}

BOOL CToshi::IsHeadServing() const { return m_bushou.GetHead()->IsServing(); }

BOOL CToshi::IsPlayerKunshuToshi() const { return IsValidKunshu(m_owner) && m_owner->IsPlayerKunshu(); }

// Asks where the players' officers are, not who owns the city: a player's officer staying in
// another force's city makes this true, while IsPlayerKunshuToshi looks at the owner alone.
BOOL CToshi::IsPlayerToshi() const {
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (IsValidPlayer(p) && p->GetBushou()->GetToshi() == this) return TRUE;
  }
  return FALSE;
}

BOOL CToshi::HasPlayerBushou(const CBushou* b) const {
  return IsValidBushou(b) && b->IsPlayer() && b->GetToshi() == this;
}

BOOL CToshi::IsRulerToshi() const {
  // This test comes first because the owner is dereferenced on the next line.
  if (IsUnowned()) return FALSE;
  CToshi* home = m_owner->GetHomeToshi();
  return IsValidToshi(home) && home->GetId() == m_id;
}

BOOL CToshi::IsSameOwner(const CToshi* city) const {
  if (!IsValidToshi(city)) return FALSE;
  // Both owners must be valid, so two cities without a valid owner do not count as having the same
  // one.
  return IsValidKunshu(m_owner) && IsValidKunshu(city->m_owner) && m_owner->IsSame(city->m_owner);
}

BOOL CToshi::IsFriendlyTo(const CToshi* city) const {
  if (!IsValidToshi(city)) return FALSE;
  return IsValidKunshu(m_owner) && IsValidKunshu(city->m_owner) && m_owner->IsFriendly(city->m_owner);
}

BOOL CToshi::IsFriendlyToKunshu(const CKunshu* force) const {
  return IsValidKunshu(m_owner) && m_owner->IsFriendly(force);
}

int CToshi::GetFlagNo() const { return IsUnowned() ? -1 : m_owner->GetFlagImageId(); }

// An invalid officer counts as knowing the city, so a caller with no officer to ask about gets
// TRUE.
BOOL CToshi::IsKnownTo(const CBushou* b) const { return !IsValidBushou(b) || b->KnowsToshi(this); }

BOOL CToshi::IsKnownToPlayer() const {
  CGameData* d = GetGameDataOfDoc();
  return IsKnownTo(d ? d->GetCurrentPlayerBushou() : NoneBushou());
}

BOOL CToshi::HasMerchant() const {
  // The document's switch 10 is never on.
  return HasResidentMerchant() || HasTravellingMerchant();
}

const char* CToshi::GetTokusanName() const { return TokusanName(m_tokusan); }
const char* CToshi::GetFeatureName() const { return (m_feature >= 0 && m_feature < 5) ? kFeatureNames[m_feature] : ""; }
const char* CToshi::GetDelegationName() const { return DelegationName(m_delegation); }
// Out-of-range values give -1 here, whereas GetFeatureName answers an empty text for them.
int CToshi::GetTokusanPicture() const { return (m_tokusan >= 0 && m_tokusan < 7) ? kTokusanPictures[m_tokusan] : -1; }

BOOL CToshi::CanLearnSkill(int skill) const {
  // The range test keeps both the table index and the shift below within bounds. Skill 0, for
  // instance, is taught under feature 1 but not under feature 0.
  if (skill < 0 || skill > 31 || m_feature < 0 || m_feature > 4) return FALSE;
  return (kTaughtSkills[m_feature] >> skill) & 1;
}

// Leaves the city in the set of the player whose officer is b and takes it out of the other
// players' sets. Players with mission code 255 are passed over, so their sets stay as they were.
void CToshi::MarkMissionToshiFor(const CBushou* b) {
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (!IsValidPlayer(p) || p->GetMissionCode() == 255) continue;
    if (p->GetBushou() == b)
      p->AddToMissionToshiSet0(this);
    else
      p->RemoveFromMissionToshiSet0(this);
  }
}

// As MarkMissionToshiFor, but for several officers at once. An empty list removes the city from
// the set of each player handled. Calling the single form once per officer would not do the same,
// since each call undoes the one before.
void CToshi::MarkMissionToshiForList(const CBushouList& list) {
  for (int i = 0; i < kPlayerCount; ++i) {
    CPlayer* p = DocPlayer(i);
    if (!IsValidPlayer(p) || p->GetMissionCode() == 255) continue;
    if (list.Contains(p->GetBushou()))
      p->AddToMissionToshiSet0(this);
    else
      p->RemoveFromMissionToshiSet0(this);
  }
}
