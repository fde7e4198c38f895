#include "war/road/WarSiegeFlowProcess.h"

#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/field/YasenTurnProcess.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeScreen.h"
#include "world/Bushou.h"
#include "world/Chain.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

constexpr int kMusicRulerDefends = 9, kMusicSiege = 10;

// What a siege clears of the field battle's marks on its units.
constexpr std::uint32_t kBattleMarks = kMarkActed | kMarkAtWill | kMarkConfused | kMarkHeld | kMarkProvoked |
                                       kMarkBurning | kMarkDelegated | kMarkForcedMarch | kMarkAmbush;

// Mounted troops and siege towers cannot man a wall: they fight on foot.
bool IsMountedKind(int heika) { return heika == 2 || heika == 3 || heika == 5 || heika == 7; }

}  // namespace

CTask* MakeKoujousenFlow(CTask* parent, int automatic) { return new CWarKoujousenFlowProcess(parent, automatic); }

CWarKoujousenFlowProcess::CWarKoujousenFlowProcess(CTask* parent, int automatic)
    : CWarKoujousenProcess(parent), m_automatic(automatic ? 1 : 0) {
  SetShowMessages(m_automatic == 0);
}

bool CWarKoujousenFlowProcess::IsAuto() const { return GetWarManager()->IsAutoBattle(); }

int CWarKoujousenFlowProcess::ChooseSiegeMusic() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->IsDefender() && u->GetBushou()->IsKunshu()) return kMusicRulerDefends;
  }
  CToshi* city = war->GetDefenceCity();
  if (IsValidToshi(city)) {
    for (CBushou* b = city->GetChainHead(); IsValidBushou(b); b = b->GetNextBushou())
      if (b->IsKunshu() && b->IsServing() && !war->IsBushouInWar(b)) return kMusicRulerDefends;
  }
  return kMusicSiege;
}

void CWarKoujousenFlowProcess::InfantryDefence() {
  CWarManager* war = GetWarManager();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->IsDefender() && IsMountedKind(u->GetHeika())) u->SetHeika(0);
  }
}

void CWarKoujousenFlowProcess::Prepare() {
  CWarManager* war = GetWarManager();
  if (m_automatic)
    war->SetFlag(kWarAutoBattle | kWarSiegeHidden);
  else
    war->SetFlag(kWarSiegeShown);
  war->ClearFlag(kWarAutoDecided);
  m_music = ChooseSiegeMusic();
  war->SetSiegeStartDay(war->GetDaysLeft());
  war->SetResult(kWarUndecided);
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->HasBushou()) u->ClearMark(kBattleMarks);
  }
  war->AssignActionOrder();
  InfantryDefence();
  RecordSiegeHistory();
}

void CWarKoujousenFlowProcess::HandOver() {
  CWarManager* war = GetWarManager();
  war->ClearFlag(kWarSiegeShown);
  war->SetFlag(kWarAutoBattle | kWarSiegeHandOver);
  SetShowMessages(false);
}

void CWarKoujousenFlowProcess::Show() {
  if (IsAuto()) return;
  if (!Screen().Show()) {
    // No siege view to show it on: the computer fights it, silently.
    HandOver();
    return;
  }
  Screen().Refresh();
  if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(m_music);
}

bool CWarKoujousenFlowProcess::RemoveEmptyUnits() {
  CWarManager* war = GetWarManager();
  bool removed = false;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || u->GetHeishi() >= 1) continue;
    DefeatButai(nullptr, u, NoneToshi(), 1, 0, 1, 0);
    removed = true;
  }
  if (removed) SettleResult();
  if (war->GetResult() == kWarUndecided) return false;
  m_state = 2;
  return true;
}

bool CWarKoujousenFlowProcess::Check() {
  if (!IsAuto()) {
    if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(m_music);
  }
  return RemoveEmptyUnits();
}

void CWarKoujousenFlowProcess::StartOrderPhase(bool attacker) {
  CWarManager* war = GetWarManager();
  if (attacker) {
    war->ResetAttackerSiegeOrders();
    war->ClearAttackersSiegeDelegation();
  } else {
    war->ResetDefenderSiegeOrders();
    war->ClearDefendersSiegeDelegation();
  }
  ++m_phaseRuns[attacker ? 1 : 0];
  CWarButai* chief = attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  if (!chief || chief->IsConfused()) {
    // No commander able to command: every unit acts on its own today.
    if (attacker)
      war->SetAttackerSiegeOrder(kSiegeIndividual);
    else
      war->SetDefenderSiegeOrder(kSiegeIndividual);
    war->SetFlag(attacker ? kWarAttackerOrderGiven : kWarDefenderOrderGiven);
    return;
  }
  const bool shown = !IsAuto();
  const bool player = shown && (attacker ? war->IsAttackerCommandPlayer() : war->IsDefenderCommandPlayer());
  CTask* phase = nullptr;
  if (player)
    phase = attacker ? static_cast<CTask*>(new CWarKoujousenOffOrderProcess(this))
                     : static_cast<CTask*>(new CWarKoujousenDefOrderProcess(this));
  else if (attacker)
    phase = new CWarKoujousenOffAutoOrderProcess(this, shown ? 1 : 0, siegecmd::OwnLog(this));
  else
    phase = new CWarKoujousenDefAutoOrderProcess(this, shown ? 1 : 0, siegecmd::OwnLog(this));
  SetNext(phase, 1);
}

// After an order phase: its own state once more until the side has its
// order; a side still without one after the last run acts unit by unit.
void CWarKoujousenFlowProcess::AfterOrderPhase(bool attacker) {
  CWarManager* war = GetWarManager();
  if (war->GetResult() != kWarUndecided) {
    m_state = 2;
    return;
  }
  SwitchToAutoIfNoPlayer();
  const std::uint32_t given = attacker ? kWarAttackerOrderGiven : kWarDefenderOrderGiven;
  if (!war->TestFlag(given) && m_phaseRuns[attacker ? 1 : 0] >= kOrderPhaseRuns) {
    if (attacker)
      war->SetAttackerSiegeOrder(kSiegeIndividual);
    else
      war->SetDefenderSiegeOrder(kSiegeIndividual);
    war->SetFlag(given);
  }
  if (war->TestFlag(given))
    m_state = attacker ? kAttackerUnits : kDefenderUnits;
  else
    m_state = attacker ? kAttackerOrders : kDefenderOrders;
}

void CWarKoujousenFlowProcess::Finish() {
  CWarManager* war = GetWarManager();
  if (war->IsAutoBattle()) {
    war->SetSiegeResult(war->GetResult());
    war->SetFlag(kWarAutoDecided);
  }
  war->ClearFlag(kWarSiegeShown | kWarAutoBattle);
  SetNext(GetParent(), 0);
}

void CWarKoujousenFlowProcess::Run() {
  CWarManager* war = GetWarManager();
  if (!war) {
    SetNext(GetParent(), 0);
    return;
  }
  switch (m_state) {
    case kStart:
      Prepare();
      m_state = kShow;
      return;
    case kShow:
      Show();
      m_state = kDayStart;
      return;
    case kDayStart:
      if (Check()) return;
      // The view is refreshed once the units left without soldiers are out:
      // refreshed before, it would show them standing until the next redraw.
      if (!IsAuto()) {
        Screen().Refresh();
      }
      war->ClearDefendersActed();
      war->ClearAttackersActed();
      m_state = kArrivals;
      return;
    case kArrivals:
      if (IsAuto()) {
        for (int k = 0; k < kWarArmyKinds; ++k) war->ArriveWaitingButai(k, false, false);
        InfantryDefence();
      }
      m_state = kDefections;
      return;
    case kDefections:
      m_state = kActionOrder;
      // Lobbied officers cross over each morning only while the computer
      // fights the siege. In a siege the player watches, an officer turns
      // coat where the player sees it (叛變 on the siege screen), never
      // unseen as the siege opens: the day's own steps keep this to the
      // unshown siege, and we follow them rather than the shorter account
      // that has every siege begin with the crossing.
      if (IsAuto()) {
        DefectLobbiedUnits(0);
        SettleResult();
        if (war->GetResult() != kWarUndecided) m_state = 2;
      }
      return;
    case kActionOrder:
      war->AssignActionOrder();
      m_state = kClearOrders;
      return;
    case kClearOrders:
      // A side's strategy-used mark goes with its order mark, just before its
      // first order phase of the day (the attacker's below, after the
      // defenders' turns): each side uses at most one strategy a day.
      war->ClearFlag(kWarAttackerOrderGiven | kWarDefenderOrderGiven | kWarDefenderStrategyUsed);
      m_phaseRuns[0] = m_phaseRuns[1] = 0;
      m_state = kDefenderOrders;
      return;
    case kDefenderOrders:
    case kAttackerOrders:
      if (Check()) return;
      m_state += 1;
      StartOrderPhase(m_state == kAttackerOrdered);
      return;
    case kDefenderOrdered:
    case kAttackerOrdered:
      AfterOrderPhase(m_state == kAttackerOrdered);
      return;
    case kDefenderUnits:
    case kAttackerUnits:
      if (Check()) return;
      m_state += 1;
      SetNext(new CWarKoujousenTurnProcess(this, m_state == kDayEnd ? 1 : 0, siegecmd::OwnLog(this)), 1);
      return;
    case kDefenderUnitsDone:
      if (war->GetResult() != kWarUndecided) {
        m_state = 2;
        return;
      }
      SwitchToAutoIfNoPlayer();
      war->ClearFlag(kWarAttackerOrderGiven | kWarAttackerStrategyUsed);
      m_state = kAttackerOrders;
      return;
    case kDayEnd:
      if (RemoveEmptyUnits()) return;
      SwitchToAutoIfNoPlayer();
      m_state = kDayEnded;
      SetNext(new CWarYasenTurnProcess(this, 0, IsAuto() ? 1 : 0), 1);
      return;
    case kDayEnded:
      // The day end has run.
      ++m_days;
      m_state = kDayStart;
      return;
    default:
      Finish();
      return;
  }
}
