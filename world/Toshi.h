#pragma once
// The city record: economy, defences, owner, officer chain, static character
// and its 96-byte scenario and 64-byte save records.
#include <cstdint>

#include "world/Chain.h"
#include "world/GameObject.h"
#include "world/RecordIo.h"

constexpr int kToshiCount = 54;
constexpr int kToshiScenarioRecordSize = 96;
constexpr int kToshiSaveRecordSize = 64;
constexpr int kResourceCap = 3000000;
constexpr int kNeighbourSlots = 6;

class CToshi : public CGameObject {
 public:
  CToshi();
  int GetTypeCode() const override { return TYPE_TOSHI; }
  bool IsValid() const override;
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Clear();
  const char* GetName() const { return m_name.Get(); }
  const char* GetReading() const { return m_reading.Get(); }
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
  void SetClosedRoutes(unsigned v) { m_closedRoutes = static_cast<std::uint16_t>(v); }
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

 private:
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

// One neighbour slot of a city: the neighbouring city's id (-1 none), the
// route kind and the place on the route (-1 none). Filled from scenarios.
struct ToshiLink {
  int neighbour = -1;
  int route = 0;
  int spot = -1;
};
