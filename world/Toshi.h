#pragma once
// The city record: economy, defences, owner, officer chain, static character
// and its 96-byte scenario and 64-byte save records.
#include <cstdint>

#include "world/Chain.h"
#include "world/GameObject.h"
#include "world/GameObjectList.h"
#include "world/RecordIo.h"

constexpr int kToshiCount = 54;
constexpr int kToshiScenarioRecordSize = 96;
constexpr int kToshiSaveRecordSize = 64;
constexpr int kResourceCap = 3000000;
constexpr int kNeighbourSlots = 6;

// One neighbour slot of a city: the neighbouring city's id (-1 none), the
// route kind and the place on the route (-1 none). Filled from scenarios.
struct ToshiLink {
  int neighbour = -1;
  int route = 0;
  int spot = -1;
};

// The city's column captions and widths (ids 0-98); "未設定" and 0 outside.
const char* GetToshiColumnName(int id);
int GetToshiColumnWidth(int id);

class CToshi final : public CGameObject {
 public:
  CToshi();
  int GetTypeCode() const override { return TYPE_TOSHI; }
  bool IsValid() const override {
    if (!CGameObject::IsValid()) return false;
    if (IsRecordLoading()) return true;
    return m_id >= 0 && m_id < kToshiCount;
  }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;
  int GetColumnName(int column, CString& text) const override;

  void Clear();
  const char* GetName() const { return m_name.Get(); }
  const char* GetReading() const { return m_reading.Get(); }
  // The name and reading keep a terminator and end on a whole character: a
  // text filling all five (seven) bytes would have no end for its readers.
  void SetName(const char* text) { m_name.Set(text); }
  void SetReading(const char* text) { m_reading.Set(text); }

  int GetGold() const { return m_gold; }
  int SetGold(int v);
  int AddGold(int n);
  int SubGold(int n);
  int GetFood() const { return m_food; }
  int SetFood(int v);
  int AddFood(int n);
  int SubFood(int n);
  int GetPopulation() const { return m_population; }
  int SetPopulation(int v);
  int AddPopulation(int n);
  int SubPopulation(int n);
  int GetDevelopment() const { return m_development; }
  int SetDevelopment(int v);
  int AddDevelopment(int n);
  int SubDevelopment(int n);
  int GetDevelopmentMax() const { return m_developmentMax; }
  int SetDevelopmentMax(int v);
  int GetCommerce() const { return m_commerce; }
  int SetCommerce(int v);
  int AddCommerce(int n);
  int SubCommerce(int n);
  int GetCommerceMax() const { return m_commerceMax; }
  int SetCommerceMax(int v);
  int GetPublicOrder() const { return m_publicOrder; }
  int SetPublicOrder(int v);
  int AddPublicOrder(int n);
  int SubPublicOrder(int n);
  int GetDefence() const { return m_defence; }
  int SetDefence(int v);
  int AddDefence(int n);
  int SubDefence(int n);
  int GetTechnology() const { return m_technology; }
  int SetTechnology(int v);
  int AddTechnology(int n);
  int SubTechnology(int n);
  int GetReserveTroops() const { return m_reserveTroops; }
  int SetReserveTroops(int v);
  int AddReserveTroops(int n);
  int SubReserveTroops(int n);
  int GetTokusan() const { return m_tokusan; }
  int SetTokusan(int v);
  int GetFeature() const { return m_feature; }
  int SetFeature(int v);
  int GetDelegation() const { return m_delegation; }
  int SetDelegation(int v);
  int GetCastleType() const { return m_castleType; }
  int SetCastleType(int v);

  unsigned GetClosedRoutes() const { return m_closedRoutes; }
  unsigned GetEventFlags() const { return m_eventFlags; }
  void SetEventFlagWord(unsigned v) { m_eventFlags = static_cast<std::uint16_t>(v); }
  unsigned GetMoreFlags() const { return m_moreFlags; }
  void SetMoreFlagWord(unsigned v) { m_moreFlags = static_cast<std::uint16_t>(v); }

  CMeishou* GetMeishou() const { return m_meishou; }
  void SetMeishou(CMeishou* m);
  CShuu* GetShuu() const { return m_shuu; }
  void SetShuu(CShuu* s);
  CToshi* GetNextToshi() const { return m_next; }
  void SetNextToshi(CToshi* t);
  CToshi* GetDelegationTarget() const { return m_delegationTarget; }
  void SetDelegationTarget(CToshi* t);
  std::int32_t GetPolicyWord() const { return m_policyWord; }
  void SetPolicyWord(std::int32_t v) { m_policyWord = v; }

  // Owner.
  CKunshu* GetKunshu() const { return m_owner; }
  void SetOwner(CKunshu* k);  // stores the pointer only
  BOOL IsOwnedBy(const CKunshu* k) const { return m_owner == k; }
  BOOL IsUnowned() const;
  CBushou* GetRuler() const;
  const char* GetRulerName() const;
  void SetKunshu(CKunshu* k);  // changes hands
  void MakeUnowned();

  // Officers.
  CBushouChain& GetBushouChain() { return m_bushou; }
  const CBushouChain& GetBushouChain() const { return m_bushou; }
  CBushou* GetChainHead() const { return m_bushou.GetHead(); }
  CBushou* GetTaishu() const;
  void AddBushou(CBushou* b);
  void RemoveBushou(CBushou* b);
  void SetTaishu(CBushou* b);

  BOOL ReadScenarioRecord(const BYTE* rec);
  BOOL ReadSaveRecord(const BYTE* rec);
  BOOL WriteSaveRecord(BYTE* rec) const;

  // Neighbours on the city map (slots 0-5, filled from the front).
  int GetNeighbourId(int n) const;
  CToshi* GetNeighbour(int n) const;
  int GetNeighbours(CToshiList& list) const;
  int CountNeighbours() const;
  BOOL IsNeighbour(const CToshi* city) const;
  int GetNeighbourSlot(const CToshi* city) const;
  int CountNeighboursOwnedBy(const CKunshu* force) const;
  BOOL HasNeighbourOwnedBy(const CKunshu* force) const;

  // Places and routes.
  int GetSpotId(int n) const;
  CSpot* GetSpot(int n) const;
  CSpot* GetSpotTo(const CToshi* city) const;
  int GetSpotSlot(const CSpot* spot) const;
  BOOL IsSpotAdjacent(const CSpot* spot) const { return GetSpotSlot(spot) >= 0; }
  int GetRouteKind(int n) const;
  int GetRouteKindTo(const CToshi* city) const;
  const char* GetRouteKindName(int n) const;
  const char* GetRouteKindNameTo(const CToshi* city) const;
  void SetRouteKind(int n, int kind);
  BOOL IsRouteClosed(const CToshi* city) const;
  void CloseRoute(CToshi* city) { SetRoute(city, true); }
  void OpenRoute(CToshi* city) { SetRoute(city, false); }
  void CloseRoutesOfKind(int kind);
  void OpenAllRoutes() { m_closedRoutes = 0; }
  BOOL CanAttack(const CToshi* city) const;
  BOOL CanAttackAny() const;

  // Distances and marching.
  int GetDistanceTo(const CToshi* city) const;
  CToshi* GetNextStepTo(const CToshi* target, const CKunshu* force) const;

  // Neighbour filters; each empties the list first and returns its count.
  int GetAttackableNeighbours(CToshiList& list) const;
  // Neighbours the owner is hostile to: unowned ones and forces without an
  // alliance toward it (none for an unowned city).
  int GetHostileNeighbours(CToshiList& list) const;
  int GetOwnNeighbours(CToshiList& list) const { return GetOwnNeighboursOf(list, m_owner); }
  int GetOwnNeighboursOf(CToshiList& list, const CKunshu* force) const;
  int GetJointAttackNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const;
  int GetReinforcingNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const;
  int GetAllyReinforcingNeighbours(CToshiList& list, const CKunshu* a, const CKunshu* b) const;

  // Economy.
  int GetGoldIncome() const;
  int GetFoodIncome() const;
  int GetSalaries() const;
  int GetGoldBalance() const { return GetGoldIncome() - GetSalaries(); }
  int GetFoodConsumption() const;
  int GetFoodBalance() const { return GetFoodIncome() - GetFoodConsumption(); }

  // Soldiers and officers, in officer-chain order.
  int GetSoldiers() const;
  int GetSoldiersOfKind(int kind) const;
  int GetAllBushou(CBushouList& list) const;
  int CountAllBushou() const;
  int GetServingBushou(CBushouList& list) const { return CollectBushou(list, kStatusMaskServingBits); }
  int CountServingBushou() const;
  int GetZaiyaBushou(CBushouList& list) const { return CollectBushou(list, 1u << 4); }
  int CountZaiyaBushou() const;
  int GetActiveBushou(CBushouList& list) const { return CollectBushou(list, kStatusMaskActiveBits); }
  int CountActiveBushou() const;
  BOOL IsHeadServing() const;

  // Owner and player tests.
  BOOL IsPlayerKunshuToshi() const;
  BOOL IsPlayerToshi() const;
  BOOL HasPlayerBushou(const CBushou* b) const;
  BOOL IsRulerToshi() const;
  BOOL IsSameOwner(const CToshi* city) const;
  BOOL IsFriendlyTo(const CToshi* city) const;
  BOOL IsFriendlyToKunshu(const CKunshu* force) const;
  BOOL IsNotOwnedBy(const CKunshu* k) const { return !IsOwnedBy(k); }
  BOOL IsNotSameOwner(const CToshi* city) const { return !IsSameOwner(city); }
  BOOL IsNotFriendlyTo(const CToshi* city) const { return !IsFriendlyTo(city); }
  BOOL IsNotFriendlyToKunshu(const CKunshu* force) const { return !IsFriendlyToKunshu(force); }
  int GetFlagNo() const;
  int GetPictureNo() const { return -1; }
  int IsOnMap() const { return 1; }
  BOOL IsKnownTo(const CBushou* b) const;
  BOOL IsKnownToPlayer() const;

  // Event and more-flags words.
  void SetEventFlags(unsigned bits) { m_eventFlags = static_cast<std::uint16_t>(m_eventFlags | bits); }
  void ClearEventFlags(unsigned bits) { m_eventFlags = static_cast<std::uint16_t>(m_eventFlags & ~bits); }
  BOOL TestEventFlags(unsigned bits) const { return (m_eventFlags & bits) != 0; }
  void SetMoreFlags(unsigned bits) { m_moreFlags = static_cast<std::uint16_t>(m_moreFlags | bits); }
  void ClearMoreFlags(unsigned bits) { m_moreFlags = static_cast<std::uint16_t>(m_moreFlags & ~bits); }
  BOOL TestMoreFlags(unsigned bits) const { return (m_moreFlags & bits) != 0; }
  BOOL HasFlood() const { return TestEventFlags(0x0001) && Season() == 1; }
  BOOL HasTyphoon() const { return TestEventFlags(0x0002) && Season() == 1; }
  BOOL HasHarvest() const { return TestEventFlags(0x0004) && Season() == 2; }
  BOOL HasHeavySnow() const { return TestEventFlags(0x0008) && Season() == 3; }
  BOOL HasLocusts() const { return TestEventFlags(0x0010) && Season() != 3; }
  BOOL HasPlague() const { return TestEventFlags(0x0040); }
  BOOL HasAnyWeatherEvent() const { return TestEventFlags(0x000F); }
  void ClearWeatherEvents() { ClearEventFlags(0x000F); }
  void SetFlood() { SetEventFlags(0x0001); }
  void SetTyphoon() { SetEventFlags(0x0002); }
  void SetHarvest() { SetEventFlags(0x0004); }
  void ClearHarvest() { ClearEventFlags(0x0004); }
  void SetHeavySnow() { SetEventFlags(0x0008); }
  void SetLocusts() { SetEventFlags(0x0010); }
  void ClearLocusts() { ClearEventFlags(0x0010); }
  void SetPlague() { SetEventFlags(0x0040); }
  void ClearPlague() { ClearEventFlags(0x0040); }
  BOOL IsConscripted() const { return TestEventFlags(0x0080); }
  void SetConscripted() { SetEventFlags(0x0080); }
  void ClearConscripted() { ClearEventFlags(0x0080); }
  BOOL TestMonthlyMark() const { return TestEventFlags(0x0800); }
  void SetMonthlyMark() { SetEventFlags(0x0800); }
  void ClearMonthlyMark() { ClearEventFlags(0x0800); }
  BOOL HasTravellingMerchant() const { return TestEventFlags(0x1000); }
  void SetTravellingMerchant() { SetEventFlags(0x1000); }
  void ClearTravellingMerchant() { ClearEventFlags(0x1000); }
  // A city has one resident-merchant bit: 0x8000 of the more-flags word,
  // where the city record stores it and the city editor sets it. The monthly
  // merchant step reads this bit too, never 0x8000 of the event word, which
  // nothing sets: one merchant, the one stored and edited.
  BOOL HasResidentMerchant() const { return TestMoreFlags(0x8000); }
  BOOL HasMerchant() const;

  // Names of the coded fields, and what the city's feature teaches.
  const char* GetTokusanName() const;
  const char* GetFeatureName() const;
  const char* GetDelegationName() const;
  int GetTokusanPicture() const;
  BOOL CanLearnSkill(int skill) const;

  // Players' missions: this city joins the first mission city set of every
  // slot with a running mission whose officer is the given one (or in the
  // list), and leaves the others.
  void MarkMissionToshiFor(const CBushou* b);
  void MarkMissionToshiForList(const CBushouList& list);

 private:
  static constexpr unsigned kStatusMaskServingBits = 15;
  static constexpr unsigned kStatusMaskActiveBits = 31;
  const ToshiLink* Links() const;
  void SetRoute(CToshi* city, bool closed);
  int CollectBushou(CBushouList& list, unsigned statusMask) const;
  template <class Keep>
  int FilterNeighbours(CToshiList& list, Keep keep) const;
  static int Season();
  BOOL ReadCommon(const BYTE* rec, int ownerOff);

  CTextField<4> m_name;
  CTextField<6> m_reading;
  int m_id = -1;
  CKunshu* m_owner;
  CBushouChain m_bushou;
  int m_gold = 0;
  int m_food = 0;
  int m_population = 0;
  int m_development = 0;
  int m_developmentMax = 0;
  int m_commerce = 0;
  int m_commerceMax = 0;
  int m_publicOrder = 0;
  int m_defence = 0;
  int m_technology = 0;
  std::uint16_t m_closedRoutes = 0;
  int m_reserveTroops = 0;
  int m_tokusan = 0;
  int m_feature = 0;
  CMeishou* m_meishou;
  int m_delegation = 0;
  std::uint16_t m_eventFlags = 0;
  std::uint16_t m_moreFlags = 0;
  CToshi* m_next;
  int m_castleType = 0;
  CShuu* m_shuu;
  CToshi* m_delegationTarget;
  std::int32_t m_policyWord = 0;
};
