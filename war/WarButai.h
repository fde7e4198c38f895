#pragma once
// One unit of a war: an officer with his soldiers (kept on the officer's
// record), the army he fights in, his role and what the battles keep about
// him from day to day.
#include <cstdint>

#include "war/WarMapNode.h"
#include "war/WarMapPos.h"
#include "world/GameObject.h"
#include "world/Skills.h"

class CBushou;
class CKunshu;
class CToshi;

enum WarButaiRole { kRoleSoudaishou = 0, kRoleSangun = 1, kRoleButaichou = 2 };
enum WarButaiState { kButaiUnset = -1, kButaiOnField = 0, kButaiWaiting = 1, kButaiWithdrawn = 2, kButaiCaptured = 3,
                     kButaiOut = 4 };

// Status marks.
enum WarButaiMark : std::uint32_t {
  kMarkActed = 0x1,
  kMarkAtWill = 0x2,
  kMarkConfused = 0x4,
  kMarkHeld = 0x8,
  kMarkProvoked = 0x10,
  kMarkBurning = 0x20,
  kMarkDelegated = 0x40,
  kMarkPlayer = 0x80,
  kMarkWaited = 0x100,
  kMarkArrivalDelayed = 0x200,
  kMarkFireSpreads = 0x400,
  kMarkMoved = 0x800,
  kMarkForcedMarch = 0x1000,
  kMarkAmbush = 0x2000,
  kMarkInstructed = 0x4000,
  kMarkStrategyUsed = 0x8000,
  kMarkEvading = 0x10000,
  kMarkDefectedField = 0x20000,
  kMarkDefectedSiege = 0x40000,
  kMarkAtWillScene = 0x80000,
  kMarkSeenByAttacker = 0x4000000,
  kMarkSeenByDefender = 0x8000000,
};

// Equipment bits the war reads (skills: world/Skills.h).
enum : std::uint32_t {
  kSoubiRenDo = 0x40,
  kSoubiKahou = 0x200,
  kSoubiMokujuu = 0x800,
  kSoubiMoushou = 0x1000,
  kSoubiRousen = 0x2000,
};

class CWarButai : public CGameObject {
 public:
  explicit CWarButai(int id = 0) : m_id(id) { Reset(); }
  int GetTypeCode() const override { return TYPE_WARBUTAI; }
  int GetId() const override { return m_id; }
  void SetId(int id) override { m_id = id; }
  int GetColumnValue(int column) const override;
  int GetColumnText(int column, CString& text) const override;

  void Reset();

  // Officer forwards: neutral answers without a valid officer.
  bool HasBushou() const;
  bool IsActive() const { return HasBushou() && m_state == kButaiOnField; }
  bool IsOut() const { return HasBushou() && m_state >= kButaiWithdrawn && m_state <= kButaiOut; }
  bool IsPlayerSide() const;
  bool IsPlayerOfficer() const;
  CBushou* GetBushou() const { return m_bushou; }
  void SetBushou(CBushou* b);
  CKunshu* GetKunshu() const { return m_kunshu; }
  void SetKunshu(CKunshu* k);
  int GetArmyKind() const { return m_armyKind; }
  void SetArmyKind(int k) { m_armyKind = k; }
  int GetRole() const { return m_role; }
  void SetRole(int r) { m_role = r; }
  int GetSlot() const { return m_slot; }
  void SetSlot(int s) { m_slot = s; }
  int GetHeishi() const;
  void SetHeishi(int n);
  int GetHeika() const;
  void SetHeika(int k);
  int GetBaseMobility() const;
  int GetAttackRange() const;
  int GetOrderPriority() const;
  int GetEffectiveHeika() const;
  int GetDisplayHeika() const;
  int GetSiegeClass() const;
  bool CanBreakGate() const;
  int GetShotClass() const;

  // Values.
  int GetStamina() const { return m_stamina; }
  void SetStamina(int v) { m_stamina = v; }
  int GetMobility() const { return m_mobility; }
  void SetMobility(int v) { m_mobility = v; }
  int GetActionOrder() const { return m_actionOrder; }
  void SetActionOrder(int v) { m_actionOrder = v; }
  int GetArrivalDay() const { return m_arrivalDay; }
  void SetArrivalDay(int v) { m_arrivalDay = v; }
  int GetState() const { return m_state; }
  void SetState(int v) { m_state = v; }
  CToshi* GetWithdrawalToshi() const { return m_withdrawalToshi; }
  void SetWithdrawalToshi(CToshi* t);
  CBushou* GetCaptor() const { return m_captor; }
  void SetCaptor(CBushou* b);
  int GetStartTraining() const { return m_startTraining; }
  void SetStartTraining(int v) { m_startTraining = v; }
  CWarButai* GetOpponent() const { return m_opponent; }
  void SetOpponent(CWarButai* u) { m_opponent = u; }
  void ClearOpponent() { m_opponent = nullptr; }
  CWarButai* GetProvoker() const { return m_provoker; }
  void SetProvoker(CWarButai* u) { m_provoker = u; }
  void ClearProvoker() { m_provoker = nullptr; }
  int GetProvocationDays() const { return m_provocationDays; }
  void SetProvocationDays(int d) { m_provocationDays = d < 0 ? 0 : d; }
  void DecProvocationDays() {
    if (m_provocationDays > 0) --m_provocationDays;
  }
  int GetForcedMarch() const { return m_forcedMarch; }
  void SetForcedMarch(int v) { m_forcedMarch = v; }
  int GetComputerMode() const { return m_computerMode; }
  void SetComputerMode(int v) { m_computerMode = v; }
  // The field battle's daily orders kept in the computer's words: the group
  // in its army, the standing order (-1 none) and the unit it aims at.
  int GetGroup() const { return m_computerMode; }
  void SetGroup(int g) { m_computerMode = g; }
  int GetYasenOrder() const { return m_computerBehaviour; }
  void SetYasenOrder(int o) { m_computerBehaviour = o; }
  CWarButai* GetOrderUnit() const { return m_orderUnit; }
  void SetOrderUnit(CWarButai* u) { m_orderUnit = u; }
  int GetSiegeOrder() const { return m_siegeOrder; }
  void SetSiegeOrder(int v) { m_siegeOrder = v; }

  // Stratagem points never exceed 999 through the setter.
  void SetStratagemPoints(int n);
  int GetStratagemPoints() const { return m_stratagemPoints; }
  void ResetStratagemPoints() { m_stratagemPoints = GetStartingStratagemPoints(); }
  int GetStartingStratagemPoints() const;
  // Never below 0: the wounded return to the ranks at the war's end, and a
  // negative count would take soldiers away from a unit that lost none.
  void SetWounded(int n) { m_wounded = n < 0 ? 0 : n; }
  int GetWounded() const { return m_wounded; }
  // Merit stays within 0-60000.
  void SetMerit(int n);
  int AddMerit(int n);
  int SubMerit(int n);
  int GetMerit() const { return m_merit; }
  void SetSiegeDelegated(bool on) { SetSiegeMark(0x1, on); }
  bool IsSiegeDelegated() const { return (m_siegeMarks & 0x1) != 0; }
  void SetDefected(bool on) { SetSiegeMark(0x2, on); }
  bool HasDefected() const { return (m_siegeMarks & 0x2) != 0; }
  int GetMeritRank() const { return m_meritRank; }
  // Only the three best units of the winning side hold a rank; anything
  // else is read as unranked, so the report never names a fourth place.
  void SetMeritRank(int r) { m_meritRank = static_cast<std::uint8_t>(r >= 0 && r <= 3 ? r : 0); }
  bool IsAttacker() const { return m_armyKind >= 0 && m_armyKind <= 2; }
  bool IsDefender() const { return m_armyKind >= 3 && m_armyKind <= 5; }
  // Whether the unit fights from within the besieged castle: the castle's
  // own men do, those that went over to the attacker included (their army
  // kind is the attacker's now, but they are behind the walls still), and a
  // unit that came over from the attacker stays outside. The damage a unit
  // takes in a siege and its chance to get away follow this, in every fight
  // and order of the siege alike.
  bool IsInsideCastle() const { return IsDefender() != HasDefected(); }

  // Marks.
  void SetMark(std::uint32_t m) { m_status |= m; }
  void ClearMark(std::uint32_t m) { m_status &= ~m; }
  bool TestMark(std::uint32_t m) const { return (m_status & m) != 0; }
  bool IsConfused() const { return TestMark(kMarkConfused); }
  bool IsAmbushing() const { return TestMark(kMarkAmbush); }
  bool HasActed() const { return TestMark(kMarkActed); }
  bool IsDelegated() const { return TestMark(kMarkDelegated); }

  // Position.
  void SetPos(int x, int y) { m_pos.Set(x, y); }
  const CWarMapPos& GetPos() const { return m_pos; }
  void SetFacing(int f) { m_facing = f; }
  int GetDirection() const { return m_facing; }
  void SetFacingFromMove(int x1, int y1, int x2, int y2);
  void SetTargetPos(int x, int y) { m_targetPos.Set(x, y); }
  void ClearTargetPos() { m_targetPos.Clear(); }
  const CWarMapPos& GetTargetPos() const { return m_targetPos; }
  void SetOrderPos(int x, int y) { m_orderPos.Set(x, y); }
  void ClearOrderPos() { m_orderPos.Clear(); }
  const CWarMapPos& GetOrderPos() const { return m_orderPos; }
  void SetLastSeenPos(int x, int y) { m_lastSeenPos.Set(x, y); }
  const CWarMapPos& GetLastSeenPos() const { return m_lastSeenPos; }

  // Cell sets; each update first empties its set.
  int UpdateSightSet();
  int UpdateReachSet();
  int UpdateTargetSet(int range, int kinds);
  int UpdatePath(int x, int y, int avoid);
  int CopySightSet(CWarMapNodeList& out) const { return CopySet(m_sightSet, out); }
  int CopyTargetSet(CWarMapNodeList& out) const { return CopySet(m_targetSet, out); }
  int CopyPath(CWarMapNodeList& out) const { return CopySet(m_path, out); }
  void ClearReachSet() { m_reachSet.RemoveAll(); }
  void ClearTargetSet() { m_targetSet.RemoveAll(); }
  void ClearPath() { m_path.RemoveAll(); }
  bool HasReachCells() const { return m_reachSet.GetCount() > 1; }
  bool HasTargets() const { return m_targetSet.GetCount() >= 1; }
  bool IsInReachSet(int x, int y) const { return m_reachSet.ContainsPos(x, y); }
  void SetReachSet(const CWarMapNodeList& in) { m_reachSet.Assign(in); }
  void SetTargetSet(const CWarMapNodeList& in) { m_targetSet.Assign(in); }
  const CWarMapNodeList& GetSightSet() const { return m_sightSet; }
  const CWarMapNodeList& GetReachSet() const { return m_reachSet; }
  const CWarMapNodeList& GetTargetSet() const { return m_targetSet; }
  const CWarMapNodeList& GetPath() const { return m_path; }

  // Visibility and field state.
  bool IsVisibleToKind(int armyKind) const;
  bool IsVisibleToUnit(const CWarButai* u) const { return u && IsVisibleToKind(u->GetArmyKind()); }
  bool IsVisibleToPlayer() const;
  // The field view draws the unit: active on a cell, and not an ambush the
  // player's side may not see. Fog does not hide it from the map.
  bool IsShownOnMap() const { return IsActive() && m_pos.IsValid() && (!IsAmbushing() || IsPlayerSide()); }
  bool IsOnWater() const;
  bool CanTakePlayerCommand() const;
  int GetOrderState() const;
  static const char* GetOrderStateName(int state);
  const char* GetOrderStateName() const { return GetOrderStateName(GetOrderState()); }
  // The order situation last told to the player's officer, and the one
  // told before it (-1 until the first report).
  int GetReportedOrder() const { return m_reportedOrder; }
  void SetReportedOrder(int s) { m_reportedOrder = s; }
  int GetPreviousReportedOrder() const { return m_previousReportedOrder; }
  void SetPreviousReportedOrder(int s) { m_previousReportedOrder = s; }
  int GetSiegeDelegation() const;
  void ResetFieldState();

  // Losses: the cause earns a tenth of the loss as merit when it is an
  // enemy and credit is on. Answers the officer's soldiers afterwards.
  int LoseHeishi(CWarButai* cause, int n, bool credit);
  bool WithdrawalSucceeds() const;

  void UpdateMobility();
  void ComputeOrderKey();

  // Per-troop-kind tables; 0 outside their rows.
  static int BaseMobilityOf(int heika);
  static int AttackRangeOf(int heika);
  static int OrderPriorityOf(int heika);

 private:
  void SetSiegeMark(std::uint8_t bit, bool on) {
    m_siegeMarks = static_cast<std::uint8_t>(on ? (m_siegeMarks | bit) : (m_siegeMarks & ~bit));
  }
  static int CopySet(const CWarMapNodeList& from, CWarMapNodeList& out) {
    out.Assign(from);
    return out.GetCount();
  }

  CBushou* m_bushou;
  CKunshu* m_kunshu;
  int m_armyKind;
  int m_role;
  int m_slot;
  int m_stamina;
  int m_mobility;
  int m_actionOrder;
  int m_stratagemPoints;
  int m_wounded;
  CWarButai* m_opponent;
  std::uint32_t m_status;
  int m_merit;
  int m_arrivalDay;
  int m_state;
  CToshi* m_withdrawalToshi;
  CBushou* m_captor;
  int m_startTraining;
  CWarMapPos m_pos;
  int m_facing;
  CWarMapPos m_targetPos;
  CWarMapNodeList m_sightSet{50};
  CWarMapNodeList m_reachSet{50};
  CWarMapNodeList m_targetSet{50};
  CWarMapNodeList m_path{50};
  int m_forcedMarch;
  int m_computerMode;
  int m_computerBehaviour;
  CWarButai* m_provoker;
  CWarButai* m_orderUnit = nullptr;
  CWarMapPos m_orderPos;
  CWarMapPos m_sparePos;
  CWarMapPos m_lastSeenPos;
  int m_computerValue[2];
  int m_siegeOrder;
  std::uint8_t m_siegeMarks;
  std::uint8_t m_meritRank;
  int m_provocationDays;
  int m_reportedOrder = -1;
  int m_previousReportedOrder = -1;
  int m_id;
};

// The unit's officer; nullptr when there is no unit or it has none.
inline CBushou* ButaiOfficer(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : nullptr; }
// The same, answering the empty officer in place of nullptr.
inline CBushou* ButaiOfficerOrNone(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : NoneBushou(); }
