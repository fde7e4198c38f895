#pragma once
// The state of the one war that runs: days, weather, morale, the six armies,
// the 50 unit slots and 90 stratagem records, flags, plans, the siege state
// and the running state of a tactics-campaign battle. Nothing of it is saved.
#include <cstdint>
#include <memory>
#include <optional>

#include "mainmap/MainMapLayout.h"
#include "war/WarButai.h"
#include "war/WarSakuryaku.h"
#include "war/WarWeather.h"
#include "world/GameObjectList.h"

constexpr int kWarButaiSlots = 50;
constexpr int kWarSakuryakuSlots = 90;
constexpr int kWarArmyKinds = 6;
constexpr int kWarDays = 30;

enum WarOperationPlan { kPlanNone = -1, kPlanFront, kPlanRight, kPlanLeft, kPlanSurround, kPlanIntercept, kPlanAmbush,
                        kPlanHoldCity };

// War flags.
enum WarFlag : std::uint32_t {
  kWarPlayerArmy0 = 0x1,  // ... 0x20 for army kind 5
  kWarPlanAchieved = 0x40,
  kWarAutoDecided = 0x80,
  kWarShadeForbidden = 0x100,
  kWarCouncilMarker = 0x200,
  kWarDefenderKnowsPlan = 0x400,
  kWarAttackerKnowsPlan = 0x800,
  kWarInfoPageBattle = 0x1000,
  kWarInfoPageArmy = 0x2000,
  kWarInfoPageUnit = 0x4000,
  kWarAutomatic = 0x8000,
  kWarFieldHandOver = 0x10000,
  kWarSiegeHidden = 0x20000,
  kWarSiegeHandOver = 0x40000,
  kWarOperations = 0x80000,
  kWarFieldShown = 0x100000,
  kWarSiegeShown = 0x200000,
  kWarAutoField = 0x400000,
  kWarAutoBattle = 0x800000,
  kWarAttackerOrderGiven = 0x1000000,
  kWarAttackerStrategyUsed = 0x2000000,
  kWarDefenderOrderGiven = 0x4000000,
  kWarDefenderStrategyUsed = 0x8000000,
  kWarReportFieldShown = 0x10000000,
  kWarReportSiegeShown = 0x20000000,
  kWarOpeningSet = 0x40000000,
};

// Result codes: 0-4 the attacker won, 5-9 the defender.
constexpr int kWarUndecided = -1;

// Both kinds are on one side (0-2 or 3-5).
bool IsSameSideKind(int k1, int k2);

class CBushou;
class CKunshu;
class CToshi;
class CToshiList;
class CWarButaiList;
struct WarResultBlock;

class CWarManager : public CGameObject {
 public:
  CWarManager();
  ~CWarManager() override;
  CWarManager(const CWarManager&) = delete;
  CWarManager& operator=(const CWarManager&) = delete;
  int GetTypeCode() const override { return TYPE_WARMANAGER; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int) const override { return -1; }
  int GetColumnText(int, CString& text) const override;

  // Days, weather, morale (always 0-100).
  void SetDaysLeft(int n) { m_daysLeft = n; }
  int GetDaysLeft() const { return m_daysLeft; }
  CWarWeather* GetWeather() const { return m_weather.get(); }
  void SetAttackerMorale(int n);
  int GetAttackerMorale() const { return m_morale[0]; }
  void AddAttackerMorale(int n) { SetAttackerMorale(m_morale[0] + n); }
  int SubAttackerMorale(int n);
  void SetDefenderMorale(int n);
  int GetDefenderMorale() const { return m_morale[1]; }
  void AddDefenderMorale(int n) { SetDefenderMorale(m_morale[1] + n); }
  int SubDefenderMorale(int n);
  // The morale of the unit's side.
  int GetSideMorale(const CWarButai* u) const;

  // Armies.
  CBushou* GetArmyBushou(int k) const;
  void SetArmyBushou(int k, CBushou* b);
  CToshi* GetArmyToshi(int k) const;
  void SetArmyToshi(int k, CToshi* t);
  CToshi* GetAttackCity() const { return GetArmyToshi(0); }
  CToshi* GetDefenceCity() const { return GetArmyToshi(3); }
  CKunshu* GetAttackerKunshu() const;
  CKunshu* GetAttackerAllyKunshu() const;
  CKunshu* GetDefenderKunshu() const;
  CKunshu* GetDefenderAllyKunshu() const;
  CKunshu* GetArmyKunshu(int k) const;
  CToshi* GetButaiCity(const CWarButai* u) const;
  int ComputeArrivalBase(const CToshi* city) const;
  // Kinds 1, 2, 4, 5; -1 for the others.
  int GetArrivalBase(int k) const;
  void SetArrivalBase(int k, int base);
  int GetArmyArrivalDay(int k) const;
  CToshi* GetEntryToshi(int n) const;

  // Flags.
  void SetFlag(std::uint32_t f) { m_flags |= f; }
  void ClearFlag(std::uint32_t f) { m_flags &= ~f; }
  bool TestFlag(std::uint32_t f) const { return (m_flags & f) != 0; }
  std::uint32_t GetFlags() const { return m_flags; }
  // The attacker's or the defender's bit of a pair, by the unit's side.
  void SetSideFlag(const CWarButai* u, std::uint32_t attackerBit, std::uint32_t defenderBit);
  void ClearSideFlag(const CWarButai* u, std::uint32_t attackerBit, std::uint32_t defenderBit);
  bool TestSideFlag(const CWarButai* u, std::uint32_t attackerBit, std::uint32_t defenderBit) const;
  void SetSideOrderGiven(const CWarButai* u) { SetSideFlag(u, kWarAttackerOrderGiven, kWarDefenderOrderGiven); }
  bool IsSideStrategyUsed(const CWarButai* u) const {
    return TestSideFlag(u, kWarAttackerStrategyUsed, kWarDefenderStrategyUsed);
  }
  bool IsAutoBattle() const { return TestFlag(kWarAutoBattle); }

  // Player control.
  void SetPlayerArmy(int k);
  void ClearPlayerArmy(int k);
  bool IsPlayerArmy(int k) const;
  bool IsAttackerPlayerArmy() const { return (m_flags & 0x7) != 0; }
  bool IsDefenderPlayerArmy() const { return (m_flags & 0x38) != 0; }
  int GetFirstPlayerArmyKind() const;
  bool IsPlayerUnit(const CWarButai* u) const;
  void MarkPlayerUnit(CWarButai* u);
  void UpdatePlayerArmies();
  CBushou* GetControllingPlayerBushou(const CWarButai* u) const;
  bool IsUnitUnderPlayer(const CWarButai* u) const;
  bool IsAttackerCommandPlayer() const;
  bool IsDefenderCommandPlayer() const;
  bool HasPlayerAttackerUnit(bool includeWaiting) const;
  bool HasPlayerDefenderUnit(bool includeWaiting) const;

  // Plans and stratagem budgets.
  int GetAttackPlan() const { return m_attackPlan; }
  void SetAttackPlan(int p) { m_attackPlan = p; }
  int GetDefencePlan() const { return m_defencePlan; }
  void SetDefencePlan(int p) { m_defencePlan = p; }
  int GetAttackerBudget() const { return m_budget[0]; }
  void SetAttackerBudget(int n) { m_budget[0] = n; }
  int GetDefenderBudget() const { return m_budget[1]; }
  void SetDefenderBudget(int n) { m_budget[1] = n; }
  int SumAttackerLeaderStratagemPoints() const { return SumLeaderPoints(0); }
  int SumDefenderLeaderStratagemPoints() const { return SumLeaderPoints(3); }

  // Siege state.
  int GetAttackerSiegeOrder() const { return m_siegeOrder[0]; }
  void SetAttackerSiegeOrder(int o) { m_siegeOrder[0] = o; }
  int GetDefenderSiegeOrder() const { return m_siegeOrder[1]; }
  void SetDefenderSiegeOrder(int o) { m_siegeOrder[1] = o; }
  void SetSideSiegeOrder(const CWarButai* u, int order);
  int GetSideSiegeOrder(const CWarButai* u) const;
  int GetCastleDefence() const { return m_castleDefence; }
  void SetCastleDefence(int v) { m_castleDefence = v; }
  int GetDefenceCityWall() const;
  void SetDefenceCityWall(int v);
  int GetSiegeStartDay() const { return m_siegeStartDay; }
  void SetSiegeStartDay(int d) { m_siegeStartDay = d; }
  int GetFieldResult() const { return m_fieldResult; }
  void SetFieldResult(int r) { m_fieldResult = r; }
  int GetSiegeResult() const { return m_siegeResult; }
  void SetSiegeResult(int r) { m_siegeResult = r; }
  int GetAchievedPlan() const { return m_achievedPlan; }
  void SetAchievedPlan(int p) { m_achievedPlan = p; }

  // Stratagem records (owner 0 the attacker, 3 the defender).
  CWarSakuryaku* GetSakuryaku(int i);
  // False when every record slot is in use: nothing is added.
  bool AddSakuryaku(int kind, int owner, int x, int y);
  CWarSakuryaku* FindSakuryakuAt(int x, int y);
  void ClearAllSakuryaku();
  void ClearUnlaidSakuryaku(int owner);
  bool HasSakuryaku(int kind, int owner) const;
  void RemoveSakuryaku(int kind, int owner);
  void RemoveTrapAt(int kind, int owner, int x, int y);
  bool CanAttackerUseSakuryaku(int kind) const { return CanSideUseSakuryaku(kind, 0); }
  bool CanDefenderUseSakuryaku(int kind) const { return CanSideUseSakuryaku(kind, 3); }
  // Whether the defenders may call on an imperial edict (聖旨): their force
  // holds the emperor's city, the emperor reigns, and the force does not
  // hold the top court rank itself.
  bool CanDefenderCallEdict() const;

  // Officer slots 0-7 of the field battle and the siege.
  CBushou* GetFieldBushou(int i) const;
  void SetFieldBushou(int i, CBushou* b);
  bool HasFieldBushou(const CBushou* b) const;
  CBushou* GetSiegeBushou(int i) const;
  void SetSiegeBushou(int i, CBushou* b);
  bool HasSiegeBushou(const CBushou* b) const;
  void SetWithdrawnBushouList(const CGameObjectList& list);
  void GetWithdrawnBushouList(CGameObjectList& list) const;

  void SetOpeningMark() { m_openingMark = 1; }
  void ClearOpeningMark() { m_openingMark = 0; }
  bool TestOpeningMark() const { return m_openingMark != 0; }
  void SaveMusic(int id) {
    if (m_savedMusic == -1) m_savedMusic = id;
  }
  int GetSavedMusic() const { return m_savedMusic; }
  // The main map as the war found it when the war's first screen took its
  // place; the war's end hands it back.
  void KeepMapLayout(const MainMapLayout& layout) {
    if (!m_mapLayout) m_mapLayout = layout;
  }
  const std::optional<MainMapLayout>& GetKeptMapLayout() const { return m_mapLayout; }
  int GetOperationsCommand() const { return m_operationsCommand; }
  void SetOperationsCommand(int c) { m_operationsCommand = c; }
  int GetCouncilChoice() const { return m_councilChoice; }
  void SetCouncilChoice(int c) { m_councilChoice = c; }
  int GetBattlefieldNumber() const { return m_battlefield; }
  void SetBattlefieldNumber(int n) { m_battlefield = n; }
  // The field the battlefield place is fought on (its background and its
  // operations picture); places share fields, so this is not the place's
  // number. 0 without a valid place.
  int GetBattlefieldFieldNumber() const;
  int GetAttackerStance() const { return m_stance[0]; }
  void SetAttackerStance(int s) { m_stance[0] = s; }
  int GetDefenderStance() const { return m_stance[1]; }
  // Day ends left on which the weather stays as it is (set by scripted scenes).
  int GetWeatherLock() const { return m_weatherLock; }
  void SetWeatherLock(int days) { m_weatherLock = days < 0 ? 0 : days; }
  void SetDefenderStance(int s) { m_stance[1] = s; }

  // Tactics campaign.
  bool IsCampaignBattle() const { return m_campaignBattle >= 0 && m_campaignBattle <= 19; }
  int GetCampaignBattle() const { return m_campaignBattle; }
  void SetCampaignBattle(int n) { m_campaignBattle = n; }
  void SetCampaignEvent(int n);
  void ClearCampaignEvents() { m_campaignEvents[0] = m_campaignEvents[1] = 0; }
  bool IsCampaignEvent(int n) const;
  void SetCampaignMark(int bit) { m_campaignMarks = static_cast<std::uint8_t>(m_campaignMarks | (bit & 0x7)); }
  void ClearCampaignMark(int bit) { m_campaignMarks = static_cast<std::uint8_t>(m_campaignMarks & ~bit); }
  bool TestCampaignMark(int bit) const { return (m_campaignMarks & bit) != 0; }
  void SetCampaignPair(int a, int b) { m_campaignValue[0] = a, m_campaignValue[1] = b; }
  void SetCampaignCounter(int n) { m_campaignCounter = n; }
  void DecCampaignCounter() {
    if (m_campaignCounter > 0) --m_campaignCounter;
  }
  int GetCampaignCounter() const { return m_campaignCounter; }

  // Name tables.
  static const char* GetArmyKindName(int k);
  static const char* GetArmyKindLongName(int k);
  static const char* GetPlanName(int p);

  // --- Units: slots and lookups.
  CWarButai* GetButai(int i);
  const CWarButai* GetButai(int i) const;
  CWarButai* FindButaiOfBushou(const CBushou* b);
  bool IsBushouInWar(const CBushou* b) const;
  void SetSelectedButai(CWarButai* u) { m_selected = u; }
  // The last attack (both null when the last attempt did not act) and the
  // last unit that stood by, for the campaign scenes.
  void SetLastAttack(CWarButai* attacker, CWarButai* attacked) { m_lastAttacker = attacker, m_lastAttacked = attacked; }
  CWarButai* GetLastAttacker() const { return m_lastAttacker; }
  CWarButai* GetLastAttacked() const { return m_lastAttacked; }
  void SetLastStandBy(CWarButai* u) { m_lastStandBy = u; }
  CWarButai* GetLastStandBy() const { return m_lastStandBy; }
  // A unit a scene noted for a later scene of the same battle.
  void SetRememberedUnit(CWarButai* u) { m_remembered = u; }
  CWarButai* GetRememberedUnit() const { return m_remembered; }
  CWarButai* GetSelectedButai() const { return m_selected; }
  CWarButai* GetButaiAt(int x, int y);
  const CWarButai* GetButaiAt(int x, int y) const;
  bool IsButaiAt(int x, int y) const { return GetButaiAt(x, y) != nullptr; }
  bool IsAllyAt(int x, int y, const CWarButai* u) const;
  bool IsEnemyAt(int x, int y, const CWarButai* u) const;
  static bool AreAllies(const CWarButai* a, const CWarButai* b);
  static bool AreEnemies(const CWarButai* a, const CWarButai* b) { return !AreAllies(a, b); }

  // Adding and arriving.
  int AddButai(CBushou* officer, int armyKind);
  void ResetArmyToWaiting(int k);
  void SendButaiBack(CWarButai* u);
  void SendArmyBack(int k);
  void ArriveWaitingButai(int k, bool place, bool force);
  void PlaceArrivingButai(CWarButai* u, int x, int y);
  int GetArrivalFacing(int k) const;

  void AssignActionOrder();
  void AssignSiegeActionOrder();

  // Counts and sums.
  int CountArmyButai(int k, bool activeOnly) const;
  std::int64_t SumArmyHeishi(int k, bool activeOnly) const;
  std::int64_t SumAttackerHeishi() const { return SumSide(0); }
  std::int64_t SumDefenderHeishi() const { return SumSide(1); }
  int CountActiveAttackers() const { return CountSide(0); }
  int CountActiveDefenders() const { return CountSide(1); }
  // A side's soldiers / 300 rounded up, at least 1: also the food the side
  // eats each day, in the field, in the siege and in the computer's plans.
  int AttackerStrengthClass() const { return StrengthClass(SumAttackerHeishi()); }
  int DefenderStrengthClass() const { return StrengthClass(SumDefenderHeishi()); }

  // Leaders.
  int FindAttackerSoudaishouSlot(bool includeInactive) const { return FindRoleSlot(0, 0, includeInactive); }
  int FindDefenderSoudaishouSlot(bool includeInactive) const { return FindRoleSlot(3, 0, includeInactive); }
  CWarButai* GetAttackerSoudaishouButai(bool includeInactive = false);
  CWarButai* GetDefenderSoudaishouButai(bool includeInactive = false);
  CBushou* GetAttackerSoudaishou(bool includeInactive = false);
  CBushou* GetDefenderSoudaishou(bool includeInactive = false);
  int FindAttackerSangunSlot(bool includeInactive) const { return FindRoleSlot(0, 1, includeInactive); }
  int FindDefenderSangunSlot(bool includeInactive) const { return FindRoleSlot(3, 1, includeInactive); }
  CWarButai* GetAttackerSangunButai(bool includeInactive = false);
  CWarButai* GetDefenderSangunButai(bool includeInactive = false);
  CBushou* GetAttackerSangun(bool includeInactive = false);
  CBushou* GetDefenderSangun(bool includeInactive = false);
  CWarButai* GetSideSoudaishouButai(int k, bool includeInactive = false);
  CBushou* GetSideSoudaishou(int k, bool includeInactive = false);
  CWarButai* GetSideSangunButai(int k, bool includeInactive = false);
  CBushou* GetSideSangun(int k, bool includeInactive = false);
  int FindWisestSlot(int k, bool includeInactive) const;
  CBushou* GetWisestBushou(int k, bool includeInactive);
  int FindTopMeritSlot(int k) const;
  int FindSideLeaderSlot(int k) const;
  CWarButai* GetSideLeaderButai(int k);
  CBushou* GetSideLeader(int k);
  CBushou* GetEnemyLeader(const CWarButai* u);
  int FindFirstPlayerButaiSlot() const;
  bool HasAttackerRulerInState(int s) const;
  bool HasDefenderRulerInState(int s) const;

  CWarButai* GetCaptorButai(const CWarButai* u);

  void ClearAttackersActed() { SetSideActed(0, false, -1); }
  void SetAttackersActed() { SetSideActed(0, true, -1); }
  void ClearDefendersActed() { SetSideActed(1, false, -1); }
  void SetDefendersActed() { SetSideActed(1, true, -1); }
  // The active units of a side (0 the attackers, 1 the defenders) whose
  // siege order is s: how many, and their soldiers.
  int CountSideBySiegeOrder(int side, int s) const;
  std::int64_t SumSideHeishiBySiegeOrder(int side, int s) const;
  void SetAttackersActedBySiegeOrder(int s) { SetSideActed(0, true, s); }
  void SetDefendersActedBySiegeOrder(int s) { SetSideActed(1, true, s); }
  void ClearAttackersSiegeDelegation() { ClearSideSiegeDelegation(0); }
  void ClearDefendersSiegeDelegation() { ClearSideSiegeDelegation(1); }
  void ResetAttackerSiegeOrders() { ResetSideSiegeOrders(0); }
  void ResetDefenderSiegeOrders() { ResetSideSiegeOrders(1); }

  int GetFriendlyNeighbours(CToshiList& list) const;
  int GetWithdrawalCities(CToshiList& list, const CWarButai* u) const;

  // Sight and fire.
  int GetSightRadius(const CWarButai* u, int x, int y) const;
  void RevealForAttacker(int x, int y) { Reveal(0, x, y); }
  void RevealForDefender(int x, int y) { Reveal(1, x, y); }
  void RevealAllForAttacker() { RevealAll(0); }
  void RevealAllForDefender() { RevealAll(1); }
  void RevealAroundForAttacker(CWarButai* u) { RevealAround(0, u); }
  void RevealAroundForDefender(CWarButai* u) { RevealAround(1, u); }
  void SetFireAt(int x, int y);
  void PutOutFireAt(int x, int y);
  bool IsFireAt(int x, int y) const;

  // --- Combat values.
  static int GetAttackBonusOf(int strikerKind, int targetKind);
  static int GetDefenceBonusOf(int strikerKind, int targetKind);
  int GetAttackBonus(const CWarButai* striker, const CWarButai* target) const;
  int GetDefenceBonus(const CWarButai* striker, const CWarButai* target) const;
  int ComputeStrikePower(const CWarButai* u, int bonus) const;
  int GetFieldAttackPower(const CWarButai* striker, const CWarButai* target) const;
  int GetFieldDefencePower(const CWarButai* striker, const CWarButai* target) const;
  int ComputeSiegePower(const CWarButai* u, int v) const;
  int GetSiegeMeleePower(const CWarButai* u, const CWarButai* target) const;
  int GetSiegeShotBaseA(const CWarButai* shooter, const CWarButai* target) const;
  int GetSiegeShotBaseB(const CWarButai* shooter, const CWarButai* target) const;
  int GetSiegeArrowDamage(int mode, const CWarButai* shooter, const CWarButai* target) const;
  int GetSiegeArrowDamage0(const CWarButai* s, const CWarButai* t) const { return GetSiegeArrowDamage(0, s, t); }
  int GetSiegeArrowDamage1(const CWarButai* s, const CWarButai* t) const { return GetSiegeArrowDamage(1, s, t); }
  int GetSiegeArrowDamage2(const CWarButai* s, const CWarButai* t) const { return GetSiegeArrowDamage(2, s, t); }
  int GetSiegeArrowDamage3(const CWarButai* s, const CWarButai* t) const { return GetSiegeArrowDamage(3, s, t); }
  int GetSiegeDefenceFactor(const CWarButai* t) const;
  int GetWallDamage(const CWarButai* u) const;
  bool HasUsableCannon(const CWarButai* u) const;

  int InflictCasualties(CWarButai* u, CWarButai* cause, int mode);
  int InflictWaterTrapLoss(CWarButai* u) { return InflictTrapLoss(u, 1); }
  int InflictRockTrapLoss(CWarButai* u) { return InflictTrapLoss(u, 2); }
  int InflictPitTrapLoss(CWarButai* u) { return InflictTrapLoss(u, 3); }
  int InflictPoisonTrapLoss(CWarButai* u) { return InflictTrapLoss(u, 4); }

  void SetSiegeStanceFromOrder(CWarButai* u) const;
  int GetAttackerFrontClass() const { return FrontClass(0); }
  int GetDefenderFrontClass() const { return FrontClass(1); }
  // Whether `actor` reaches `target` in close combat or with missiles in
  // a siege (the target comes first).
  bool CanSiegeMelee(const CWarButai* target, const CWarButai* actor) const;
  bool CanSiegeShoot(const CWarButai* target, const CWarButai* actor) const;
  int CollectAttackerFront(CWarButaiList& list);
  int CollectDefenderFront(CWarButaiList& list);
  void SplitSiegeTargets(const CWarButai* striker, const CWarButaiList& from, CWarButaiList& reachable,
                         CWarButaiList& unreachable) const;
  void SplitSiegeShotTargets(const CWarButai* striker, const CWarButaiList& from, CWarButaiList& others,
                             CWarButaiList& shootable) const;
  bool CanCommandInSiege(const CWarButai* u) const;

  // Result.
  int GetResult() const { return m_result; }
  void SetResult(int code) { m_result = code; }
  static bool IsAttackerVictory(int code) { return code >= 0 && code <= 4; }
  static bool IsDefenderVictory(int code) { return code >= 5 && code <= 9; }
  int DecideResult();
  // The tests both battles share (a ruler lost, a morale gone, a main army
  // gone, the days run out): the first code that fires, or undecided.
  int SharedResultTest() const;
  // The first test alone: 5 when the first taken ruler (captured or out, in
  // slot order) leads army kind 0, 0 when he leads army kind 3, else -1.
  int RulerTakenResult() const;
  int CheckWallBroken(int& result) const;
  bool IsAttackPlanAchieved(int plan) const;
  bool IsAttackPlanAchieved0() const { return IsAttackPlanAchieved(0); }
  bool IsAttackPlanAchieved1() const { return IsAttackPlanAchieved(1); }
  bool IsAttackPlanAchieved2() const { return IsAttackPlanAchieved(2); }
  bool IsAttackPlanAchieved3() const { return IsAttackPlanAchieved(3); }

  // End of war, in this order, once.
  void AwardWarMerit();
  void CollectWarResult(WarResultBlock& block);
  void RecoverCityWall();

 private:
  int SumLeaderPoints(int k) const;
  bool CanSideUseSakuryaku(int kind, int k) const;
  int FindRoleSlot(int k, int role, bool includeInactive) const;
  CWarButai* SlotButai(int slot) { return slot >= 0 && slot < kWarButaiSlots ? &m_butai[slot] : nullptr; }
  CBushou* SlotBushou(int slot);
  std::int64_t SumSide(int side) const;
  int CountSide(int side) const;
  static int StrengthClass(std::int64_t soldiers);
  void SetSideActed(int side, bool on, int siegeOrder);
  void ClearSideSiegeDelegation(int side);
  void ResetSideSiegeOrders(int side);
  void Reveal(int side, int x, int y);
  void RevealAll(int side);
  void RevealAround(int side, CWarButai* u);
  bool IsWaterCell(int x, int y) const;
  int InflictTrapLoss(CWarButai* u, int trap);
  int FrontClass(int side) const;
  int RandomDraw(int n) const;

  int m_daysLeft = kWarDays;
  std::unique_ptr<CWarWeather> m_weather;
  int m_morale[2] = {0, 0};
  CBushou* m_armyBushou[kWarArmyKinds];
  CToshi* m_armyToshi[kWarArmyKinds];
  std::uint32_t m_flags = 0;
  int m_result = kWarUndecided;
  CWarButai m_butai[kWarButaiSlots];
  CWarButai* m_selected = nullptr;
  CWarButai* m_lastAttacker = nullptr;
  CWarButai* m_lastAttacked = nullptr;
  CWarButai* m_lastStandBy = nullptr;
  CWarButai* m_remembered = nullptr;
  CWarSakuryaku m_sakuryaku[kWarSakuryakuSlots];
  int m_savedMusic = -1;
  std::optional<MainMapLayout> m_mapLayout;
  int m_operationsCommand = -1;
  int m_attackPlan = kPlanNone;
  int m_defencePlan = kPlanNone;
  int m_councilChoice = -1;
  int m_budget[2] = {0, 0};
  int m_arrivalBase[4] = {-1, -1, -1, -1};
  int m_stance[2] = {-1, -1};
  int m_weatherLock = 0;
  int m_battlefield = -1;
  int m_siegeOrder[2] = {4, 4};
  int m_castleDefence = 0;
  int m_siegeStartDay = kWarDays;
  int m_achievedPlan = kPlanNone;
  int m_fieldResult = -1;
  int m_siegeResult = -1;
  int m_id = 0;
  std::unique_ptr<CBushouList> m_withdrawn;
  std::uint8_t m_openingMark = 0;
  CBushou* m_fieldBushou[8];
  CBushou* m_siegeBushou[8];
  int m_campaignBattle = 20;
  std::uint32_t m_campaignEvents[2] = {0, 0};
  std::uint8_t m_campaignMarks = 0;
  int m_campaignValue[4] = {0, 0, 0, 0};
  int m_campaignCounter = 0;
};

// The end-of-war block: one record per army kind with five officer lists
// (on the field or waiting, captured by this army, out of the battle,
// withdrawn elsewhere, serving in the city under attack), the summary and
// the officers the computer withdrew from the city.
struct WarArmyResult {
  CToshi* city = nullptr;
  CBushouList lists[5];
};
struct WarResultSummary {
  CToshi* attackCity = nullptr;
  CToshi* defenceCity = nullptr;
  int result = kWarUndecided;
  CKunshu* winner = nullptr;
  int spare[2] = {0, 0};
};
struct WarResultBlock {
  WarArmyResult armies[kWarArmyKinds];
  WarResultSummary summary;
  CBushouList withdrawn;
};
