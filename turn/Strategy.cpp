/*
 * Walks the officers of a force and turns each one's turn into a series of plans. CForceStrategy
 * keeps the order in the game record and makes a strategy, by player control or status, for each
 * officer who may still act. A computer officer's strategy asks for command lists phase by phase
 * and tries the entries until one yields a plan, then resumes at the next entry when control comes
 * back. Ending such a strategy sets the officer's command mark, which keeps him from acting twice.
 * Both walks are state machines, so state and cursor must be right before Run returns.
 */
#include "turn/Strategy.h"

#include "turn/CityPolicy.h"
#include "turn/CommandNode.h"
#include "turn/CommandTable.h"
#include "turn/PlanMakers.h"
#include "turn/PlanWatch.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Indexed by strategy kind, so the order must follow the STRATEGY_ values.
const char* const kKindNames[8] = {
    "遊戲進行的控制", "勢力戰略",     "君主武將戰略", "軍師武將戰略",
    "太守武將戰略",   "一般武將戰略", "在野武將戰略", "玩家戰略",
};

// Entries are tried from left to right, so position is priority. The closing -1 is counted in the
// size but skipped by the walk, which stops on the count.
constexpr int kZaiya0[] = {CMD_AI_BEFRIEND, CMD_ENTER_SERVICE, CMD_RAISE_ARMY, CMD_REBEL, CMD_WANDER, CMD_DRILL, -1};
constexpr int kIppan0[] = {CMD_AI_BEFRIEND, CMD_REBEL, CMD_MOVE, CMD_AI_PROPOSE, CMD_DRILL, CMD_RESIGN, -1};
constexpr int kGunshi0[] = {CMD_REBEL, CMD_SEARCH, CMD_RECRUIT, CMD_AI_ENTICE, CMD_AI_BEFRIEND, CMD_DRILL, -1};
// The phase 0 list; the city's policy commands come as phase 1, between this list and the phase 2
// list below.
constexpr int kTaishu0[] = {CMD_MOVE, CMD_AI_REVOLT, CMD_CONSCRIPT, CMD_AI_TRADE, -1};
constexpr int kTaishu2[] = {CMD_AI_TRANSPORT, CMD_AI_BEFRIEND, CMD_DRILL, -1};
constexpr int kKunshu0[] = {CMD_APPOINT_STRATEGIST,
                            CMD_APPOINT_GOVERNOR,
                            CMD_COUNCIL,
                            CMD_BESTOW,
                            CMD_CONFISCATE,
                            CMD_AI_TRANSPORT,
                            CMD_MOVE,
                            CMD_CONSCRIPT,
                            CMD_AI_TRADE,
                            CMD_COURT,
                            CMD_GENERAL_RANK,
                            CMD_SEARCH,
                            CMD_RECRUIT,
                            CMD_AI_ENTICE,
                            CMD_DEMAND_SURRENDER,
                            CMD_JOINT_ATTACK,
                            CMD_AI_DIPLOMACY,
                            CMD_DISMISS,
                            CMD_BREAK_TREATY,
                            -1};
constexpr int kKunshu2[] = {CMD_STIPEND, CMD_TRAIN, CMD_AI_BEFRIEND, CMD_DRILL, -1};

template <std::size_t N>
RolePriorityList L(const int (&a)[N]) {
  return {a, static_cast<int>(N)};
}

// Which indexes each factory answers with a plan class; every other index
// of a role goes to the shared factory.
constexpr int kZaiyaPlans[] = {CMD_WANDER, CMD_RAISE_ARMY, CMD_ENTER_SERVICE};
// CMD_MOVE stands in three of these role lists because each role looks it up under its own
// strategy kind.
constexpr int kIppanPlans[] = {CMD_MOVE, CMD_AI_PROPOSE};
constexpr int kTaishuPlans[] = {CMD_MOVE, CMD_AI_REVOLT};
constexpr int kKunshuPlans[] = {CMD_JOINT_ATTACK,
                                CMD_DEMAND_SURRENDER,
                                CMD_BREAK_TREATY,
                                CMD_COURT,
                                CMD_MOVE,
                                CMD_STIPEND,
                                CMD_CONFISCATE,
                                CMD_BESTOW,
                                CMD_APPOINT_STRATEGIST,
                                CMD_APPOINT_GOVERNOR,
                                CMD_DISMISS,
                                CMD_GENERAL_RANK,
                                CMD_COUNCIL,
                                CMD_AI_DIPLOMACY};
// MakeAiPlan refuses an index missing here, and the walk passes over it without a note to the plan
// watch.
constexpr int kSharedPlans[] = {
    CMD_PUBLIC_ORDER, CMD_PRODUCE, CMD_REPAIR,      CMD_TECHNOLOGY, CMD_EXPEDITION,   CMD_CONSCRIPT, CMD_TRAIN,
    CMD_WIN_OVER,     CMD_RUMOR,   CMD_AMBUSH,      CMD_SABOTAGE,   CMD_RECRUIT,      CMD_SEARCH,    CMD_DRILL,
    CMD_RESIGN,       CMD_REBEL,   CMD_AI_DOMESTIC, CMD_AI_TRADE,   CMD_AI_TRANSPORT, CMD_AI_ENTICE, CMD_AI_BEFRIEND};

template <std::size_t N>
bool In(const int (&a)[N], int index) {
  for (int v : a)
    if (v == index) return true;
  return false;
}


// The plan of a factory's index: the registered class, else a plan that
// records the request and ends.
CCommandPlan* MakeFactoryPlan(CTask* parent, int kind, int index, CBushou* officer) {
  // A registered factory's answer goes back as it is, so a null one sends the walk on to the next
  // entry.
  if (PlanFactory make = TurnServices().planMakers->Find(kind, index)) return make(parent, officer);
  TurnServices().planWatch->OnUnbuiltPlan({kind, index, IsValidBushou(officer) ? officer->GetId() : -1});
  return new CPendingPlan(parent, index, officer);
}

// A human-controlled officer's turn where nobody plays it.
class CPlayerTurnStandIn : public CBushouStrategy {
 public:
  CPlayerTurnStandIn(CTask* parent, CBushou* officer) : CBushouStrategy(parent, STRATEGY_PLAYER, officer) {}
  // The mark makes CanBushouAct refuse this officer if he comes up again while it is set.
  int OnEnd() override {
    if (IsValidBushou(GetBushou())) GetBushou()->SetCommandMarked();
    return 1;
  }
};

}  // namespace

const char* GetStrategyKindName(int kind) { return (kind >= 0 && kind < 8) ? kKindNames[kind] : nullptr; }

// A null list with count 0 means the role has nothing in that phase. Phase 1 is null for each
// kind, because the two roles that use it take the city's policy commands instead.
RolePriorityList GetRolePriorityList(int kind, int phase) {
  switch (kind) {
    case STRATEGY_ZAIYA:
      return phase == 0 ? L(kZaiya0) : RolePriorityList{nullptr, 0};
    case STRATEGY_IPPAN:
      return phase == 0 ? L(kIppan0) : RolePriorityList{nullptr, 0};
    case STRATEGY_GUNSHI:
      return phase == 0 ? L(kGunshi0) : RolePriorityList{nullptr, 0};
    case STRATEGY_TAISHU:
      return phase == 0 ? L(kTaishu0) : phase == 2 ? L(kTaishu2) : RolePriorityList{nullptr, 0};
    case STRATEGY_KUNSHU:
      return phase == 0 ? L(kKunshu0) : phase == 2 ? L(kKunshu2) : RolePriorityList{nullptr, 0};
    default:
      return {nullptr, 0};
  }
}

namespace {
class CStandInPlayerTurns final : public CPlayerTurns {
 public:
  CTask* MakeTurn(CTask* parent, CBushou* officer) override { return new CPlayerTurnStandIn(parent, officer); }
};
}  // namespace

CPlayerTurns& StandInPlayerTurns() {
  static CStandInPlayerTurns turns;
  return turns;
}

// ---- CStrategy ----

bool CStrategy::Check(int /*arg*/) { return !TurnDisplay().IsReturnToTitle(); }

// ---- CForceStrategy ----

CBushou* CForceStrategy::GetCurrentBushou() const {
  CGameRecord* r = Record();
  return IsValidGameRecord(r) ? r->GetCurrentBushou() : NoneBushou();
}

// The order lives in the game record, not in this task, so a new force strategy can pick up a walk
// already under way.
int CForceStrategy::SetBushouOrder(const CBushouList& list) {
  CGameRecord* r = Record();
  if (!IsValidGameRecord(r)) return 0;
  r->SetBushouOrder(list);
  return 1;
}

CBushou* CForceStrategy::NextBushou() {
  CGameRecord* r = Record();
  if (!IsValidGameRecord(r)) return NoneBushou();
  // Invalid entries are dropped here, so one of them cannot end the walk while valid officers
  // still follow.
  while (!r->IsBushouOrderEmpty()) {
    CBushou* b = r->NextBushou();
    if (IsValidBushou(b)) return b;
  }
  return NoneBushou();
}

int CForceStrategy::CanBushouAct(CBushou* officer) {
  return IsValidBushou(officer) && !officer->IsCommandMarked() && officer->IsActive() ? 1 : 0;
}

// Player control is tested before status, so a human ruler or governor gets a player turn rather
// than a computer strategy. An unknown status gives null, and Run then moves on to the next
// officer.
CTask* CForceStrategy::MakeBushouStrategy(CBushou* officer) {
  if (officer->IsPlayer()) {
    return TurnServices().playerTurns->MakeTurn(this, officer);
  }
  switch (officer->GetStatus()) {
    case STATUS_KUNSHU:
      return new CKunshuStrategy(this, officer);
    case STATUS_TAISHU:
      return new CTaishuStrategy(this, officer);
    case STATUS_GUNSHI:
      return new CGunshiStrategy(this, officer);
    case STATUS_IPPAN:
      return new CIppanStrategy(this, officer);
    case STATUS_ZAIYA:
      return new CZaiyaStrategy(this, officer);
    default:
      return nullptr;
  }
}

void CForceStrategy::Run() {
  switch (m_state) {
    case kCollectOfficers:
    case kCollectOfficersAgain: {
      // A valid current officer means an order is already stored; collecting again would start the
      // force over and lose its place.
      if (IsValidBushou(GetCurrentBushou())) {
        m_state = kOfficerTurn;
        return;
      }
      CBushouList list(50);
      CollectBushou(list);
      if (list.IsEmpty()) {
        // State 1 leads back to the parent on the next step without AfterBushou; BeforeBushou has
        // not run either.
        m_state = 1;
        return;
      }
      SortBushou(list);
      SetBushouOrder(list);
      BeforeBushou(list);
      m_state = kOfficerTurn;
      return;
    }
    case kNextOfficer:
      // The order moves on only when control returns here, so the officer stays the current one in
      // the record throughout his turn.
      NextBushou();
      m_state = kOfficerTurn;
      [[fallthrough]];
    case kOfficerTurn: {
      CBushou* b = GetCurrentBushou();
      if (IsValidBushou(b)) {
        if (CanBushouAct(b))
          if (CTask* s = MakeBushouStrategy(b)) SetNext(s, 1);
        // Set whether or not a strategy was made, so an officer who cannot act is stepped over
        // next time.
        m_state = kNextOfficer;
        return;
      }
      // No officer is left. State 0 makes any further step go to the parent without a second
      // AfterBushou.
      m_state = 0;
      AfterBushou();
      SetNext(GetParent(), 0);
      return;
    }
    case kEndWalk:
      AfterBushou();
      SetNext(GetParent(), 0);
      return;
    case 0:
    case 1:
    case 2:
      SetNext(GetParent(), 0);
      return;
    default:
      m_state = kCollectOfficers;
  }
}

// ---- CBushouStrategy ----

CBushouStrategy::CBushouStrategy(CTask* parent, int kind, CBushou* officer)
    : CStrategy(parent, kind), m_officer(officer ? officer : NoneBushou()) {}

void CBushouStrategy::OnAttach() {
  CStrategy::OnAttach();
  // The GetActing helpers below read the officer from the display, so he must be set there before
  // they are used.
  TurnDisplay().SetActingBushou(m_officer);
}

bool CBushouStrategy::Check(int arg) {
  return CStrategy::Check(arg) && IsValidBushou(m_officer) && !m_officer->IsCommandMarked();
}

void CBushouStrategy::Run() { SetNext(GetParent(), 0); }

CKunshu* CBushouStrategy::GetActingKunshu() const {
  CBushou* b = GetActingBushou(this);
  return IsValidBushou(b) ? b->GetKunshu() : NoneKunshu();
}

CToshi* CBushouStrategy::GetActingToshi() const {
  CBushou* b = GetActingBushou(this);
  return IsValidBushou(b) ? b->GetToshi() : NoneToshi();
}

CToshi* CBushouStrategy::GetFocusToshi() {
  CToshi* t = TurnDisplay().GetFocusToshi();
  return t ? t : NoneToshi();
}

// The task argument is unused: the answer is whoever the display holds, which need not be the
// strategy's own m_officer.
CBushou* GetActingBushou(const CTask* /*task*/) {
  CBushou* b = TurnDisplay().GetActingBushou();
  return b ? b : NoneBushou();
}

// ---- CAiBushouStrategy ----

bool CAiBushouStrategy::Check(int arg) { return CBushouStrategy::Check(arg) && !GetBushou()->IsPlayer(); }

bool CAiBushouStrategy::GetCandidateCommands(const int*& list, int& count, int /*phase*/) {
  list = nullptr;
  count = 0;
  return false;
}

bool CAiBushouStrategy::OnePhase(const int* entries, int n, const int*& list, int& count, int phase) {
  if (phase != 0) {
    list = nullptr;
    count = 0;
    return false;
  }
  list = entries;
  count = n;
  return true;
}

void CAiBushouStrategy::Run() {
  // A phase whose list gives no plan goes straight on to the next phase (and
  // an officer with nothing left to do straight back to his parent) in the
  // same step: the main loop steps again only when the task tree moves, so
  // each quiet phase would otherwise cost the month a whole idle beat. The
  // bound keeps a list that never runs dry from holding the loop.
  for (int quietPhases = 0; quietPhases < 16; ++quietPhases) {
    switch (m_state) {
      case kBegin:
        OnBegin();
        m_phase = 0;
        [[fallthrough]];
      case kNextPhase:
        if (!GetCandidateCommands(m_list, m_count, m_phase)) {
          m_state = 0;
          continue;
        }
        m_cursor = 0;
        m_state = kTryEntries;
        // Raised before the entries are tried, so the next visit to kNextPhase asks for the
        // following phase. If three phases of lists all stay quiet, the fourth request fails and
        // the fifth pass finishes, well within the bound of 16.
        ++m_phase;
        [[fallthrough]];
      case kTryEntries:
        // Repeated each time the walk resumes, since a finished command may have changed the
        // officer; a failure drops the entries that remain.
        if (!CTask::RunCheck(-1)) {
          OnFinish();
          m_state = 0;
          SetNext(GetParent(), 0);
          return;
        }
        while (m_cursor >= 0 && m_cursor < m_count) {
          // The cursor moves past the entry before its plan runs, so the walk does not repeat the
          // same command on return.
          const int entry = m_list[m_cursor++];
          if (entry == -1) continue;
          if (CCommandPlan* plan = MakePlan(entry)) {
            SetNext(plan, 1);
            break;
          }
        }
        // With a plan pending the state stays kTryEntries, and the walk resumes at the cursor when
        // control returns.
        if (HasPendingSwitch()) return;
        m_state = kNextPhase;
        continue;
      case 0:
      case 1:
        OnFinish();
        m_state = 0;
        SetNext(GetParent(), 0);
        return;
      case 2:
        SetNext(GetParent(), 0);
        return;
      default:
        m_state = kBegin;
        return;
    }
  }
}

int CAiBushouStrategy::OnEnd() {
  // Both CanBushouAct and Check look at this mark, so he gets no further turn while it is set.
  if (IsValidBushou(GetBushou())) GetBushou()->SetCommandMarked();
  return CBushouStrategy::OnEnd();
}

CCommandPlan* CAiBushouStrategy::MakeAiPlan(int index) {
  if (!In(kSharedPlans, index)) return nullptr;
  // Shared plans are looked up under STRATEGY_FORCE, whatever the officer's role.
  return MakeFactoryPlan(this, STRATEGY_FORCE, index, GetBushou());
}

bool CAiBushouStrategy::GetPolicyCommands(const int*& list, int& count) {
  CToshi* city = GetActingToshi();
  const int kind = IsValidToshi(city) ? city->GetDelegation() : -1;
  return GetCityPolicyCommands(list, count, kind, city);
}

// ---- role strategies ----

bool CZaiyaStrategy::Check(int arg) { return CAiBushouStrategy::Check(arg) && GetBushou()->IsZaiya(); }
bool CZaiyaStrategy::GetCandidateCommands(const int*& list, int& count, int phase) {
  return OnePhase(kZaiya0, std::size(kZaiya0), list, count, phase);
}
CCommandPlan* CZaiyaStrategy::MakePlan(int index) {
  return In(kZaiyaPlans, index) ? MakeFactoryPlan(this, STRATEGY_ZAIYA, index, GetBushou()) : MakeAiPlan(index);
}

// Status is part of the check, so the strategy no longer holds for an officer whose status changed
// during his turn.
bool CIppanStrategy::Check(int arg) { return CAiBushouStrategy::Check(arg) && GetBushou()->IsIppan(); }
bool CIppanStrategy::GetCandidateCommands(const int*& list, int& count, int phase) {
  return OnePhase(kIppan0, std::size(kIppan0), list, count, phase);
}
CCommandPlan* CIppanStrategy::MakePlan(int index) {
  return In(kIppanPlans, index) ? MakeFactoryPlan(this, STRATEGY_IPPAN, index, GetBushou()) : MakeAiPlan(index);
}

bool CGunshiStrategy::Check(int arg) { return CAiBushouStrategy::Check(arg) && GetBushou()->IsGunshi(); }
bool CGunshiStrategy::GetCandidateCommands(const int*& list, int& count, int phase) {
  return OnePhase(kGunshi0, std::size(kGunshi0), list, count, phase);
}

namespace {
bool ThreePhases(CAiBushouStrategy& s, int kind, const int*& list, int& count, int phase) {
  // A false answer here ends the turn just as a missing list does, and phase 2 is then not
  // reached.
  if (phase == 1) return s.GetPolicyCommands(list, count);
  const RolePriorityList l = GetRolePriorityList(kind, phase);
  list = l.entries;
  count = l.count;
  return l.entries != nullptr;
}
}  // namespace

bool CTaishuStrategy::Check(int arg) { return CAiBushouStrategy::Check(arg) && GetBushou()->IsTaishu(); }
bool CTaishuStrategy::GetCandidateCommands(const int*& list, int& count, int phase) {
  return ThreePhases(*this, STRATEGY_TAISHU, list, count, phase);
}
CCommandPlan* CTaishuStrategy::MakePlan(int index) {
  return In(kTaishuPlans, index) ? MakeFactoryPlan(this, STRATEGY_TAISHU, index, GetBushou()) : MakeAiPlan(index);
}

bool CKunshuStrategy::Check(int arg) { return CAiBushouStrategy::Check(arg) && GetBushou()->IsKunshu(); }
bool CKunshuStrategy::GetCandidateCommands(const int*& list, int& count, int phase) {
  return ThreePhases(*this, STRATEGY_KUNSHU, list, count, phase);
}
CCommandPlan* CKunshuStrategy::MakePlan(int index) {
  // The role's own factory comes first and the shared one is the fallback: CMD_BESTOW is looked up
  // under STRATEGY_KUNSHU, CMD_SEARCH under STRATEGY_FORCE.
  return In(kKunshuPlans, index) ? MakeFactoryPlan(this, STRATEGY_KUNSHU, index, GetBushou()) : MakeAiPlan(index);
}
