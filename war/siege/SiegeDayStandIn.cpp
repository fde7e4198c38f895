/*
 * Drives siege days as a state machine in which each call to Run handles one state. A state moves
 * m_state forward before it hands control to a child task, so the next call picks up behind the
 * child. The children report back through the war's order and strategy flags and its result, which
 * are read after each of them. Once the war is decided or the days are used up the state becomes
 * 2, which falls to the default branch and returns to the parent.
 */
#include "war/siege/SiegeDayStandIn.h"

#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/field/YasenTurnProcess.h"
#include "world/Toshi.h"

bool SettleSiegeOrderPhase(bool attacker, int phasesRun) {
  CWarManager* war = GetWarManager();
  if (!war) return false;
  const std::uint32_t given = attacker ? kWarAttackerOrderGiven : kWarDefenderOrderGiven;
  const std::uint32_t used = attacker ? kWarAttackerStrategyUsed : kWarDefenderStrategyUsed;
  if (war->TestFlag(given)) return false;
  // The phase count bounds the repeats: with the strategy mark set and no order, phasesRun 1 asks
  // for another phase, while phasesRun 2 falls through to individual orders.
  if (war->TestFlag(used) && phasesRun < 2) return true;
  if (attacker)
    war->SetAttackerSiegeOrder(kSiegeIndividual);
  else
    war->SetDefenderSiegeOrder(kSiegeIndividual);
  war->SetFlag(given);
  return false;
}

CWarKoujousenDayStandIn::CWarKoujousenDayStandIn(CTask* parent, int days)
    : CWarKoujousenProcess(parent), m_days(days) {
  SetShowMessages(SiegeShowFlag() != 0);
  SetLogging(true);
}

// No war counts as decided, so the states that test this first can use the war pointer afterwards.
bool CWarKoujousenDayStandIn::Decided() const {
  const CWarManager* war = GetWarManager();
  return !war || war->GetResult() != kWarUndecided;
}

void CWarKoujousenDayStandIn::StartOrderPhase(bool attacker) {
  CWarManager* war = GetWarManager();
  if (attacker) {
    war->ResetAttackerSiegeOrders();
    war->ClearAttackersSiegeDelegation();
  } else {
    war->ResetDefenderSiegeOrders();
    war->ClearDefendersSiegeDelegation();
  }
  CWarButai* chief = attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  // No child is started here. The order mark is set at once, so the settling state finds the order
  // given and goes straight on to the units' turns.
  if (!chief || chief->IsConfused()) {
    // A side without a commander able to command acts unit by unit.
    if (attacker)
      war->SetAttackerSiegeOrder(kSiegeIndividual);
    else
      war->SetDefenderSiegeOrder(kSiegeIndividual);
    war->SetFlag(attacker ? kWarAttackerOrderGiven : kWarDefenderOrderGiven);
    return;
  }
  // An undisplayed battle has no player phase, even for a side commanded by a player; the
  // automatic process decides there.
  const bool shown = !war->IsAutoBattle();
  const bool player = shown && (attacker ? war->IsAttackerCommandPlayer() : war->IsDefenderCommandPlayer());
  CTask* phase = nullptr;
  if (player)
    phase = attacker ? static_cast<CTask*>(new CWarKoujousenOffOrderProcess(this))
                     : static_cast<CTask*>(new CWarKoujousenDefOrderProcess(this));
  else
    phase = attacker ? static_cast<CTask*>(new CWarKoujousenOffAutoOrderProcess(this, shown, &m_siegeLog))
                     : static_cast<CTask*>(new CWarKoujousenDefAutoOrderProcess(this, shown, &m_siegeLog));
  SetNext(phase, 1);
}

void CWarKoujousenDayStandIn::Run() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case 1000:
      if (Decided()) {
        m_state = 2;
        break;
      }
      war->AssignSiegeActionOrder();
      war->ClearFlag(kWarDefenderOrderGiven | kWarDefenderStrategyUsed);
      m_phases = 0;
      m_state = 1001;
      break;
    case 1001:  // the defender's order phase, as often as it must run
    case 1005:  // the attacker's
      // The state moves first, so 1001 becomes 1002 for the defender and 1005 becomes 1006 for the
      // attacker, and the comparison below reads the new value.
      m_state += 1;
      StartOrderPhase(m_state == 1006);
      break;
    case 1002:
    case 1006: {
      const bool attacker = m_state == 1006;
      ++m_phases;
      if (Decided()) {
        m_state = 2;
        break;
      }
      if (SettleSiegeOrderPhase(attacker, m_phases)) {
        // Stepping back from 1002 to 1001, or from 1006 to 1005, runs the same side's phase again;
        // m_phases is kept, so the repeat is counted.
        m_state -= 1;
        break;
      }
      m_state += 1;
      SetNext(new CWarKoujousenTurnProcess(this, attacker ? 1 : 0, &m_siegeLog), 1);
      break;
    }
    case 1003:
      if (Decided()) {
        m_state = 2;
        break;
      }
      war->ClearFlag(kWarAttackerOrderGiven | kWarAttackerStrategyUsed);
      m_phases = 0;
      m_state = 1005;
      break;
    case 1007:
      if (Decided()) {
        m_state = 2;
        break;
      }
      // Units without soldiers must go before SettleResult, so that the result is judged on those
      // still standing.
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (u->IsActive() && u->GetHeishi() <= 0) DefeatButai(nullptr, u, NoneToshi(), 1, 0, 1, 0);
      }
      SettleResult();
      if (Decided()) {
        m_state = 2;
        break;
      }
      m_state = 1008;
      SetNext(new CWarYasenTurnProcess(this, 0, war->IsAutoBattle() ? 1 : 0), 1);
      break;
    case 1008:
      ++m_daysRun;
      // With m_days 3 the third finished day ends the run; with 0 only a result does.
      m_state = (Decided() || (m_days > 0 && m_daysRun >= m_days)) ? 2 : 1000;
      break;
    default:
      SetNext(GetParent(), 0);
      break;
  }
}
