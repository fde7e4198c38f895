/*
 * Works out what a war needs to know about one unit: its troop-kind traits, points and merit,
 * cells in sight and reach, orders, losses and list columns. Soldiers, troop kind, training and
 * abilities are read from the officer's record, so the methods that need them first check for a
 * valid officer and otherwise give a neutral answer. Battle state proper, such as marks, position
 * and mobility, sits in the unit itself. Sight, reach, target and path sets are computed by a
 * CWarIdouGrid built for the call and kept until the next update. The column methods at the end
 * turn all this into sort values and display texts, which must agree with each other column by
 * column.
 */
#include "war/WarButai.h"

#include "engine/Random.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/WarButaiList.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {
// These three tables are indexed by troop kind 0-7 and read through Row, so a new kind needs an
// entry in each of them and a wider bound there.
constexpr int kBaseMobility[8] = {8, 8, 10, 9, 8, 8, 8, 7};
constexpr int kAttackRange[8] = {1, 1, 1, 1, 2, 1, 1, 1};
constexpr int kOrderPriority[8] = {3, 2, 1, 4, 3, 6, 6, 5};
// Indexed by the result of GetOrderState; entry 0 is the dash shown when there is no order to
// tell.
const char* const kOrderStateNames[6] = {"──", "攻擊", "防守", "佔據", "待命", "移動"};
const char* const kRoleNames[3] = {"主帥", "參軍", "部隊長"};
// Indexed by the value of column 23. Entries 1 and 2 read the same; in the field GetColumnText
// replaces entry 1 by the text below.
const char* const kDelegationTexts[4] = {"不可", "委任中", "委任中", "可"};
const char* const kInstructed = "指示完畢";
constexpr int kMaxMerit = 60000;
constexpr int kMaxStratagemPoints = 999;

// Takes the -1 that GetHeika answers for a unit without officer, so the table getters give 0 there
// instead of reading outside the row.
int Row(const int (&table)[8], int k) { return (k >= 0 && k < 8) ? table[k] : 0; }
CWarManager* War() { return GetWarManager(); }
}  // namespace

// Called by the constructor and for reuse of a unit. It leaves m_id alone, which the constructor
// has already set. Officer, ruler, city and captor get the None objects rather than nullptr.
void CWarButai::Reset() {
  m_bushou = NoneBushou();
  m_kunshu = NoneKunshu();
  m_armyKind = -1;
  m_role = -1;
  m_slot = 0;
  m_stamina = 0;
  m_mobility = 0;
  m_actionOrder = 0;
  m_stratagemPoints = 0;
  m_wounded = 0;
  m_opponent = nullptr;
  m_status = 0;
  m_merit = 0;
  m_arrivalDay = 0;
  m_state = kButaiUnset;
  m_withdrawalToshi = NoneToshi();
  m_captor = NoneBushou();
  m_startTraining = 50;
  m_pos.Clear();
  m_facing = -1;
  m_targetPos.Clear();
  m_sightSet.RemoveAll();
  m_reachSet.RemoveAll();
  m_targetSet.RemoveAll();
  m_path.RemoveAll();
  m_forcedMarch = 0;
  m_computerMode = -1;
  m_computerBehaviour = -1;
  m_provoker = nullptr;
  m_orderUnit = nullptr;
  m_reportedOrder = -1;
  m_previousReportedOrder = -1;
  m_orderPos.Clear();
  m_sparePos.Clear();
  m_lastSeenPos.Clear();
  m_computerValue[0] = m_computerValue[1] = -1;
  m_siegeOrder = -1;
  m_siegeMarks = 0;
  m_meritRank = 0;
  m_provocationDays = 0;
}

bool CWarButai::HasBushou() const { return IsValidBushou(m_bushou); }
// This and the next three setters turn nullptr into the matching None object, so these pointers
// keep pointing at something; test for an officer with HasBushou, not against nullptr.
void CWarButai::SetBushou(CBushou* b) { m_bushou = b ? b : NoneBushou(); }
void CWarButai::SetKunshu(CKunshu* k) { m_kunshu = k ? k : NoneKunshu(); }
void CWarButai::SetWithdrawalToshi(CToshi* t) { m_withdrawalToshi = t ? t : NoneToshi(); }
void CWarButai::SetCaptor(CBushou* b) { m_captor = b ? b : NoneBushou(); }

// Depends on the army kind: a unit with none set (-1) is on neither side and answers false, as
// does any unit while there is no war manager.
bool CWarButai::IsPlayerSide() const {
  const CWarManager* war = War();
  if (!war) return false;
  if (IsAttacker()) return war->IsAttackerPlayerArmy();
  if (IsDefender()) return war->IsDefenderPlayerArmy();
  return false;
}
bool CWarButai::IsPlayerOfficer() const { return HasBushou() && m_bushou->IsPlayer(); }

// The count lives on the officer, so a unit without one has 0 soldiers and SetHeishi on it does
// nothing.
int CWarButai::GetHeishi() const { return HasBushou() ? m_bushou->GetSoldiers() : 0; }
void CWarButai::SetHeishi(int n) {
  if (HasBushou()) m_bushou->SetSoldiers(n);
}
// The -1 without an officer matters: 0 is a real troop kind, and the table getters and comparisons
// below rely on -1 matching no row.
int CWarButai::GetHeika() const { return HasBushou() ? m_bushou->GetHeika() : -1; }
void CWarButai::SetHeika(int k) {
  if (HasBushou()) m_bushou->SetHeika(k);
}
int CWarButai::BaseMobilityOf(int heika) { return Row(kBaseMobility, heika); }
int CWarButai::AttackRangeOf(int heika) { return Row(kAttackRange, heika); }
int CWarButai::OrderPriorityOf(int heika) { return Row(kOrderPriority, heika); }
int CWarButai::GetBaseMobility() const { return BaseMobilityOf(GetHeika()); }
int CWarButai::GetAttackRange() const { return AttackRangeOf(GetHeika()); }
int CWarButai::GetOrderPriority() const { return OrderPriorityOf(GetHeika()); }

// With the kSoubiMokujuu equipment, kinds 0, 5 and 6 count as the next kind up, so 5 becomes 6.
// The step is taken once; it does not go on to 7.
int CWarButai::GetEffectiveHeika() const {
  // Without an officer the kind is -1, so the officer is read only when
  // there is one.
  const int k = GetHeika();
  if ((k == 0 || k == 5 || k == 6) && m_bushou->HasSoubi(kSoubiMokujuu)) return k + 1;
  return k;
}

// Gives the kind to draw: the unit's own on land, 9 on water with the ship equipment that suits
// the water, 8 on water without it. Kinds 8 and 9 exist for display only and have no row in the
// tables above.
int CWarButai::GetDisplayHeika() const {
  const int k = GetHeika();
  if (!IsOnWater()) return k;
  const CWarYasenMap* map = GetWarYasenMap();
  const int t = map ? map->GetCell(m_pos.x, m_pos.y)->GetStoredTerrain() : -1;
  // River and shallows ask for one ship equipment, any other water for the other, so the same unit
  // can change its look between waters.
  const unsigned ship = (t == kTerrainRiver || t == kTerrainShallows) ? kSoubiMoushou : kSoubiRousen;
  return HasBushou() && m_bushou->HasSoubi(ship) ? 9 : 8;
}

int CWarButai::GetSiegeClass() const {
  const int k = GetHeika();
  if (k == 4) return 1;
  if (k == 5 || k == 6) return 2;
  return 0;
}

// Every troop kind but 5 and 6 qualifies.
bool CWarButai::CanBreakGate() const {
  const int k = GetHeika();
  return HasBushou() && ((k >= 0 && k <= 4) || k == 7);
}

// 0 means the unit cannot shoot. Only kinds 4 and 5 do: class 1, or 2 with the kSoubiRenDo
// equipment.
int CWarButai::GetShotClass() const {
  if (!HasBushou()) return 0;
  const int k = GetHeika();
  if (k != 4 && k != 5) return 0;
  return m_bushou->HasSoubi(kSoubiRenDo) ? 2 : 1;
}

// Capped at 999; a payment never leaves the points below nothing.
void CWarButai::SetStratagemPoints(int n) { m_stratagemPoints = n > kMaxStratagemPoints ? kMaxStratagemPoints : (n < 0 ? 0 : n); }

// For example, a ruler with intelligence 90 starts with 30 + 100 + 60 = 190 points; an officer
// with 80 and no rank gets 30 + 0 + 53 = 83.
int CWarButai::GetStartingStratagemPoints() const {
  if (!HasBushou()) return 0;
  int bonus = 0;
  // The ruler's bonus comes first and excludes the rank's value; the two are not added.
  if (m_bushou->IsKunshu())
    bonus = 100;
  else if (IsValidShougun(m_bushou->GetShougun()))
    bonus = m_bushou->GetShougun()->GetValue();
  return 30 + bonus + (2 * m_bushou->GetIntelligence()) / 3;
}

void CWarButai::SetMerit(int n) { m_merit = ClampInt(n, 0, kMaxMerit); }
// The sum is made in 64 bits so that a huge n cannot overflow before the cap: 59990 + 50 gives
// 60000. The result is the merit after the cap, not the amount added.
int CWarButai::AddMerit(int n) {
  SetMerit(static_cast<int>(std::min<long long>(static_cast<long long>(m_merit) + n, kMaxMerit)));
  return m_merit;
}
int CWarButai::SubMerit(int n) {
  // Held at 0 before the cast back to int: 30 - 50 leaves 0.
  SetMerit(static_cast<int>(std::max<long long>(static_cast<long long>(m_merit) - n, 0)));
  return m_merit;
}

// Facing is 1 for growing x, 3 for falling x, 2 for growing y and 0 for falling y. The x
// difference is looked at first, so a diagonal step faces sideways, and a move to the same cell
// gives 0.
void CWarButai::SetFacingFromMove(int x1, int y1, int x2, int y2) {
  if (x2 > x1)
    m_facing = 1;
  else if (x2 < x1)
    m_facing = 3;
  else
    m_facing = y2 > y1 ? 2 : 0;
}

// The set is a snapshot: it does not follow the unit when its position changes, so it has to be
// updated again after a move. The same holds for the three updates below.
int CWarButai::UpdateSightSet() {
  m_sightSet.RemoveAll();
  CWarIdouGrid grid;
  return grid.GetSightSet(m_sightSet, this);
}

int CWarButai::UpdateReachSet() {
  m_reachSet.RemoveAll();
  CWarIdouGrid grid;
  return grid.GetReachSet(m_reachSet, this, m_pos.x, m_pos.y, false);
}

int CWarButai::UpdateTargetSet(int range, int kinds) {
  m_targetSet.RemoveAll();
  CWarIdouGrid grid;
  return grid.GetTargetSet(m_targetSet, this, range, kinds);
}

int CWarButai::UpdatePath(int x, int y, int avoid) {
  m_path.RemoveAll();
  CWarIdouGrid grid;
  return grid.GetPath(m_path, this, x, y, avoid != 0);
}

// Two tests must pass: the cell lies in that army's sight (0xFFFF in the sight grid marks a cell
// out of sight), and an ambushing unit shows itself only to armies of its own side.
bool CWarButai::IsVisibleToKind(int armyKind) const {
  if (!IsActive() || !m_pos.IsValid()) return false;
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map || map->GetSightValue(armyKind, m_pos.x, m_pos.y) == 0xFFFF) return false;
  return !IsAmbushing() || IsSameSideKind(armyKind, m_armyKind);
}

// Same tests as IsVisibleToKind, but against the player's own sight grid and side.
bool CWarButai::IsVisibleToPlayer() const {
  if (!IsActive() || !m_pos.IsValid()) return false;
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map || map->GetPlayerSightValue(m_pos.x, m_pos.y) == 0xFFFF) return false;
  return !IsAmbushing() || IsPlayerSide();
}

bool CWarButai::IsOnWater() const {
  const CWarYasenMap* map = GetWarYasenMap();
  return map && m_pos.IsValid() && map->GetCell(m_pos.x, m_pos.y)->IsWater();
}

// The unit must carry the player mark and none of the listed ones; TestMark is true when any bit
// of its mask is set, so a single one of them is enough to refuse.
bool CWarButai::CanTakePlayerCommand() const {
  return TestMark(kMarkPlayer) &&
         !TestMark(kMarkActed | kMarkConfused | kMarkProvoked | kMarkAtWill | kMarkInstructed | kMarkDelegated);
}

// Derives the state from the order cell each time rather than storing it. The tests run from an
// enemy on the cell, through an objective there, to an empty cell; an enemy standing on an
// objective therefore reads as attack (1).
int CWarButai::GetOrderState() const {
  CWarManager* war = War();
  if (!war || !war->TestFlag(kWarFieldShown)) return 0;
  const CWarButai* chief = war->GetSideSoudaishouButai(m_armyKind, false);
  if (!chief) return 0;
  // Under a commander of the player's, a unit has an order to show only once it is delegated.
  if (chief->TestMark(kMarkPlayer) && !IsDelegated()) return 0;
  if (!m_orderPos.IsValid()) return 0;
  const CWarButai* v = war->GetButaiAt(m_orderPos.x, m_orderPos.y);
  // 攻擊 names an enemy the field view draws on the order cell (fog does not
  // hide a drawn unit), as the battle's own order rules read it: the list
  // then agrees with the map the player reads, not with the sight grid.
  if (v && v->IsShownOnMap() && CWarManager::AreEnemies(this, v)) return 1;
  const CWarYasenMap* map = GetWarYasenMap();
  const CWarMapCell* c = map ? map->GetCell(m_orderPos.x, m_orderPos.y) : nullptr;
  const CWarObjective* objective = (c && map) ? map->GetObjective(c->GetObjectiveIndex()) : nullptr;
  // No objective on the cell: waiting (4) if the unit already stands there, otherwise moving (5).
  if (!objective) return m_orderPos == m_pos ? 4 : 5;
  // Owner 0 is the attacker and 1 the defender. An objective of the unit's own side is to be
  // defended (2), one of the other side to be taken (3), and any other owner gives 0.
  const int h = objective->GetOwner();
  if ((IsAttacker() && h == 0) || (IsDefender() && h == 1)) return 2;
  if ((IsAttacker() && h == 1) || (IsDefender() && h == 0)) return 3;
  return 0;
}

const char* CWarButai::GetOrderStateName(int state) { return (state >= 0 && state < 6) ? kOrderStateNames[state] : ""; }

// Answers 0 when the player does not command the unit's side or the unit is not under him, 2 when
// it is delegated and 3 when it could be. It never answers 1, which column 23 uses for the field
// only.
int CWarButai::GetSiegeDelegation() const {
  const CWarManager* war = War();
  if (!war) return 0;
  if (IsDefender() && !war->IsDefenderCommandPlayer()) return 0;
  if (IsAttacker() && !war->IsAttackerCommandPlayer()) return 0;
  if (!war->IsUnitUnderPlayer(this)) return 0;
  return IsSiegeDelegated() ? 2 : 3;
}

// Clears orders and computer state but leaves position, merit, points and mobility as they are.
void CWarButai::ResetFieldState() {
  m_targetPos.Clear();
  m_computerMode = -1;
  m_computerBehaviour = -1;
  m_provoker = nullptr;
  m_orderUnit = nullptr;
  m_orderPos.Clear();
  m_sparePos.Clear();
  // Taken from the current position, so the unit has to be placed before this is called.
  m_lastSeenPos = m_pos;
  ClearMark(kMarkDelegated | kMarkInstructed);
  SetMark(kMarkSeenByAttacker | kMarkSeenByDefender);
}

int CWarButai::LoseHeishi(CWarButai* cause, int n, bool credit) {
  // Whole tens only: a loss of 125 earns 12 merit, one of 9 earns nothing.
  if (cause && credit && CWarManager::AreEnemies(this, cause)) cause->AddMerit(n / 10);
  if (!HasBushou()) return 0;
  return m_bushou->SubSoldiers(n);
}

// Rolls the dice, so two calls may differ; call it once per attempt and keep the answer. An
// officer with HasMeiba gets away without a roll.
bool CWarButai::WithdrawalSucceeds() const {
  if (!HasBushou()) return false;
  if (m_bushou->HasMeiba()) return true;
  const int c = MaxInt(m_bushou->GetWar(), m_bushou->GetIntelligence());
  const int d = IsInsideCastle() ? 4 : 8;
  // The chance of failure in percent, from the better of war and intelligence. With 80, it is 120
  // / 4 = 30 inside the castle and 120 / 8 = 15 outside.
  const int p = ClampInt((200 - c) / d, 0, 100);
  return !RandomPercent(p);
}

void CWarButai::UpdateMobility() {
  // A held unit returns here with its waited mark still set, so the bonus for waiting is kept for
  // a later update.
  if (TestMark(kMarkHeld)) {
    m_mobility = 0;
    return;
  }
  const int training = HasBushou() ? m_bushou->GetTraining() : 0;
  // Training adds a point per full 28: with training 84 and troop kind 2 this is 3 + 10 = 13.
  const int m = training / 28 + GetBaseMobility();
  // Only raises the value; mobility already above the normal amount stays.
  if (m_mobility < m) m_mobility = m;
  // Having waited is worth one point on top, up to 15, and the mark is used up even when the limit
  // leaves no room for it.
  if (TestMark(kMarkWaited)) {
    if (m_mobility < 15) ++m_mobility;
    ClearMark(kMarkWaited);
  }
}

// Packs several criteria into one number. A step in order priority weighs 1000000, as much as 100
// points of intelligence; a lower priority number gives a higher key. Slot and soldiers make the
// fine differences, more soldiers lowering the key.
void CWarButai::ComputeOrderKey() {
  if (!HasBushou()) {
    m_actionOrder = 0;
    return;
  }
  // Example: troop kind 0 (priority 3), intelligence 80, slot 2, 5000 soldiers: 8160153 - 3000000
  // + 800000 + 2 - 5000 = 5955155.
  m_actionOrder = 8160153 - 1000000 * GetOrderPriority() + 10000 * m_bushou->GetIntelligence() + m_slot -
                  m_bushou->GetSoldiers();
}

// --- List columns.

namespace {
enum ColumnKind { kOfficerColumn, kOwn };
constexpr const char* kDash3 = "---";
constexpr const char* kDash2Ascii = "--";

// False without a war manager, so lists can be shown outside a war.
bool InSiege() { return War() && War()->TestFlag(kWarSiegeShown); }
bool InOperations() { return War() && War()->TestFlag(kWarOperations); }

// Columns shown straight from one of the officer's own columns, with the
// text a unit without officer shows.
struct OfficerColumn {
  int column;
  int officerColumn;
  const char* noneText;
};
// Each row is the list column, the officer's column and the text without officer. A column listed
// here is answered before the switches below are reached, so a case for it there would have no
// effect.
const OfficerColumn kOfficerColumns[] = {
    {8, 32, kDash3},     {13, 42, kTextDash4}, {14, 41, kTextDash2}, {15, 7, kDash3},  {16, 27, ""},
    {17, 26, kTextDash4}, {26, 127, kDash3},   {31, 30, ""},         {32, 53, ""},     {33, 11, kDash3},
    {34, 52, kTextMale}, {35, 67, "-"},        {90, 24, kDash3},
};
const OfficerColumn* FindOfficerColumn(int column) {
  for (const auto& c : kOfficerColumns)
    if (c.column == column) return &c;
  return nullptr;
}
// The four ability columns map to every third officer column; -1 means the column is not an
// ability.
int AbilityColumnOf(int column) {
  switch (column) {
    case 27:
      return 12;
    case 28:
      return 15;
    case 29:
      return 18;
    case 30:
      return 21;
    default:
      return -1;
  }
}
// Columns 36-89: skills, usable troop kinds, equipment.
int FlagOfficerColumn(int column) {
  // The three ranges map to officer columns 69-100, 115-122 and 101-114. They must match the
  // ranges in FlagSet, which tests the same columns bit by bit.
  if (column >= 36 && column <= 67) return column + 33;
  if (column >= 68 && column <= 75) return column + 47;
  if (column >= 76 && column <= 89) return column + 25;
  return -1;
}
// The bit is the column's distance from the start of its range: 42 tests skill bit 6. Needs a
// valid officer and a column of 36-89, which GetColumnText checks first; the unsigned 1u keeps
// column 67, bit 31, well defined.
bool FlagSet(const CBushou* b, int column) {
  if (column >= 36 && column <= 67) return b->HasSkill(1u << (column - 36));
  if (column >= 68 && column <= 75) return (b->GetHeikaFlags() & (1u << (column - 68))) != 0;
  return b->HasSoubi(1u << (column - 76));
}
}  // namespace

// The number behind a column, with -1 for a value that does not apply. Columns taken from the
// officer are tried first, then the unit's own in the switch.
int CWarButai::GetColumnValue(int column) const {
  const bool has = HasBushou();
  if (const OfficerColumn* c = FindOfficerColumn(column)) return has ? m_bushou->GetColumnValue(c->officerColumn) : -1;
  if (const int a = AbilityColumnOf(column); a >= 0) return has ? m_bushou->GetColumnValue(a) : -1;
  if (const int f = FlagOfficerColumn(column); f >= 0) return has ? m_bushou->GetColumnValue(f) : -1;
  const bool siege = InSiege();
  switch (column) {
    case 0:
      return 0x7fffffff;
    case 1:
    case 2:
      return m_armyKind;
    case 3:
      return m_role;
    case 4:
      return InOperations() ? -1 : m_actionOrder;
    case 5:
      return GetHeika();
    case 6:
      return GetHeishi();
    case 7:
      return m_wounded;
    case 9:
      return m_stratagemPoints;
    case 10:
      return siege ? -1 : m_mobility;
    case 11:
      return m_stamina;
    case 12:
      return HasActed() ? 1 : 0;
    case 18:
      return IsConfused() ? 1 : 0;
    case 19:
      return siege ? -1 : (TestMark(kMarkHeld) ? 1 : 0);
    case 20:
      return siege ? -1 : (TestMark(kMarkProvoked) ? 1 : 0);
    case 21:
      return siege ? -1 : (TestMark(kMarkAtWill) ? 1 : 0);
    case 22:
      return siege ? -1 : (IsAmbushing() ? 1 : 0);
    // In the field: 0 cannot be delegated, 1 delegated and instructed, 2 delegated, 3 could be
    // delegated. The war commander and the player's own officer get 0 unless the delegated mark is
    // set, as that is tested first.
    case 23: {
      if (siege) return GetSiegeDelegation();
      if (IsDelegated()) return TestMark(kMarkInstructed) ? 1 : 2;
      if (!TestMark(kMarkPlayer) || (has && (m_bushou->IsWarCommander() || m_bushou->IsPlayer()))) return 0;
      return 3;
    }
    // A siege shows the order state directly; in the field only delegated units have one, and the
    // commander and the player's own officer show none.
    case 24:
      if (siege) return GetOrderState();
      if (!IsDelegated() || (has && (m_bushou->IsWarCommander() || m_bushou->IsPlayer()))) return 0;
      return GetOrderState();
    case 25:
      return m_merit;
    default:
      return -1;
  }
}

// Follows the same order of lookups as GetColumnValue and answers the text's length. An unknown
// column leaves the text empty and gives 0.
int CWarButai::GetColumnText(int column, CString& text) const {
  text.Empty();
  const bool has = HasBushou();
  if (const OfficerColumn* c = FindOfficerColumn(column)) {
    if (has)
      m_bushou->GetColumnText(c->officerColumn, text);
    else
      text = c->noneText;
    return text.GetLength();
  }
  if (const int a = AbilityColumnOf(column); a >= 0) {
    if (has)
      text.Format("%d", static_cast<int>(m_bushou->GetColumnValue(a)));
    else
      text = kDash3;
    return text.GetLength();
  }
  if (FlagOfficerColumn(column) >= 0) {
    text = has ? YesNoText(FlagSet(m_bushou, column)) : kTextNo;
    return text.GetLength();
  }
  const bool siege = InSiege();
  // For marks that mean nothing in a siege: a dash there, matching the -1 of GetColumnValue,
  // otherwise yes or no.
  const auto mark = [&](bool on) { text = siege ? kTextDash1 : YesNoText(on); };
  switch (column) {
    case 0:
      text = has ? m_bushou->GetName() : kDash3;
      break;
    case 1:
      text = (m_armyKind >= 0 && m_armyKind <= 5) ? CWarManager::GetArmyKindLongName(m_armyKind) : kDash3;
      break;
    case 2:
      text = (m_armyKind >= 0 && m_armyKind <= 5) ? CWarManager::GetArmyKindName(m_armyKind) : kDash3;
      break;
    case 3:
      text = (m_role >= 0 && m_role <= 2) ? kRoleNames[m_role] : kDash3;
      break;
    case 4:
      // Also dashed without an officer, where ComputeOrderKey leaves a key of 0 that is no real
      // order.
      if (InOperations() || !has)
        text = kDash2Ascii;
      else
        text.Format("%d", m_actionOrder);
      break;
    case 5: {
      const int k = GetHeika();
      text = (k >= 0 && k <= 7) ? HeikaName(k) : kDash3;
      break;
    }
    case 6:
      text.Format("%d", GetHeishi());
      break;
    case 7:
      text.Format("%d", m_wounded);
      break;
    case 9:
      text.Format("%d", m_stratagemPoints);
      break;
    case 10:
      if (siege)
        text = kDash2Ascii;
      else
        text.Format("%2d", m_mobility);
      break;
    case 11:
      text.Format("%3d", m_stamina);
      break;
    case 12:
      text = HasActed() ? kTextDone : kTextUndone;
      break;
    case 18:
      text = YesNoText(IsConfused());
      break;
    case 19:
      mark(TestMark(kMarkHeld));
      break;
    case 20:
      mark(TestMark(kMarkProvoked));
      break;
    case 21:
      mark(TestMark(kMarkAtWill));
      break;
    case 22:
      mark(IsAmbushing());
      break;
    case 23: {
      // Goes through GetColumnValue so that text and value cannot drift apart; column 24 does the
      // same.
      const int v = GetColumnValue(23);
      if (!siege && v == 1)
        text = kInstructed;
      else
        text = (v >= 0 && v <= 3) ? kDelegationTexts[v] : "";
      break;
    }
    case 24:
      text = GetOrderStateName(GetColumnValue(24));
      break;
    case 25:
      text.Format("%5d", m_merit);
      break;
    default:
      break;
  }
  return text.GetLength();
}
