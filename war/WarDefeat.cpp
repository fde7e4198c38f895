// The war process's shared operations when units leave a battle: defeat,
// capture, withdrawal, release of captives, changing sides, and the result
// of the war with its announcement.
#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/WarMapNode.h"
#include "war/WarMenuBaseVOMenu.h"
#include "war/WarProcess.h"
#include "war/WarServices.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldScreen.h"
#include "war/field/FieldView.h"
#include "war/siege/SiegeProcess.h"
#include "war/siege/SiegeScreen.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

// Merit for beating a unit led by a ruler; it replaces the role's amount instead of adding to it.
constexpr int kMeritRuler = 3000;
// Indexed by the beaten unit's role, 0 to 2; the last entry also serves any other role.
constexpr int kMeritByRole[3] = {2000, 1500, 1000};
// Paid on top of the merit for the defeat, so beating and taking a ruler earns 3000 + 500 = 3500.
constexpr int kMeritCapture = 500;
// Morale by the beaten unit's role: {winning side's gain, beaten side's loss}.
constexpr int kMoraleByRole[3][2] = {{10, 15}, {5, 10}, {2, 5}};
// History of a player's victor by the beaten unit's role.
constexpr int kVictorHistory[3] = {47145, 47131, 47120};

// An invalid force yields the none officer, so the history texts in Defect get an officer object
// in every case.
CBushou* RulerOf(const CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }

}  // namespace

// Settles the rewards first, then sends the beaten unit into captivity or home, and refreshes
// sight, targets and pictures last, when its state and position have changed. A valid city rules
// capture out and names the refuge; with an invalid one the unit is captured if the victor can
// hold it, and otherwise goes to its own army's city. A null victor means no merit, no morale
// change and no capture.
void CWarProcess::DefeatButai(CWarButai* victor, CWarButai* beaten, CToshi* city, int announce, int divideMerit,
                              int horseEscape, int noMoraleLoss) {
  CWarManager* war = GetWarManager();
  if (!beaten || !war) return;
  CBushou* loser = beaten->GetBushou();
  const bool field = war->TestFlag(kWarFieldShown);
  CWarMapNodeList seen(50);
  if (field) {
    // The cells the unit sees are copied while it still stands on the map: both ways out below set
    // its position to (-1, -1). The view needs the old cells to redraw them.
    beaten->UpdateSightSet();
    beaten->CopySightSet(seen);
  }

  if (victor) {
    if (!noMoraleLoss) LoseMoraleByRole(beaten);
    const int role = beaten->GetRole();
    int merit = kMeritByRole[2];
    // A ruler counts as a ruler whatever role his unit has, so this test comes before the role.
    if (IsValidBushou(loser) && loser->IsKunshu())
      merit = kMeritRuler;
    else if (role == kRoleSoudaishou || role == kRoleSangun)
      merit = kMeritByRole[role];
    victor->AddMerit(merit);
    // Halved for any defeat by a victor, before the possible division by three below.
    beaten->SetMerit(beaten->GetMerit() / 2);
    CBushou* winner = victor->GetBushou();
    if (IsValidBushou(winner) && winner->IsPlayer() && role >= 0 && role <= 2)
      winner->AddHistory(FormatWorldMessage(kVictorHistory[role], {winner, loser}), 0, kStatusMaskServing, -1, -1);
  }

  // A victor without an officer has nobody to hold a captive.
  const bool capture = victor && victor->HasBushou() && CWarManager::AreEnemies(victor, beaten) &&
                       !IsValidToshi(city) && !(horseEscape && IsValidBushou(loser) && loser->HasMeiba());
  if (capture) {
    CaptureByUnit(beaten, victor, announce);
    victor->AddMerit(kMeritCapture);
  } else {
    // Applies only to a unit that gets away, and after the halving: 900 becomes 450 and then 150,
    // or 300 if there was no victor.
    if (divideMerit) beaten->SetMerit(beaten->GetMerit() / 3);
    if (IsValidToshi(city))
      WithdrawButai(beaten, city, announce);
    else
      WithdrawToArmyCity(beaten, announce);
  }

  if (field) {
    // Recomputed only now that the unit has left, so that its own sight no longer counts for its
    // side.
    if (CWarYasenMap* map = GetWarYasenMap()) map->UpdateSideSight(beaten->GetArmyKind());
    if (CFieldScreen& screen = *WarServices().fieldScreen; screen.IsCurrent())
      screen.View().UpdateView(kFieldUpdateArea | kFieldUpdateFire, &seen, nullptr);
    if (NeedsNewDelegation(beaten)) StartDelegation(beaten);
    // Units that were fighting the beaten one drop it and take their own cell as target, or they
    // would go on aiming at a unit that is off the map.
    for (int slot = 0; slot < kWarButaiSlots; ++slot) {
      CWarButai* u = war->GetButai(slot);
      if (!u->IsActive() || u->GetOpponent() != beaten) continue;
      u->ClearOpponent();
      u->SetTargetPos(u->GetPos().x, u->GetPos().y);
    }
  }
  // A shown siege draws its troops from the units still in the fight: the
  // beaten unit's troops leave the picture with it.
  if (war->TestFlag(kWarSiegeShown) && IsShowingMessages()) CWarKoujousenProcess::Screen().Refresh();
  war->UpdatePlayerArmies();
}

// Lets the better of the officer's intelligence and war decide between capture and retreat, then
// leaves the rest to DefeatButai.
void CWarProcess::CaptureOrRetreat(CWarButai* victor, CWarButai* beaten) {
  CWarManager* war = GetWarManager();
  if (!beaten || !war) return;
  CBushou* b = beaten->GetBushou();
  const int best = IsValidBushou(b) ? std::max(b->GetIntelligence(), b->GetWar()) : 0;
  // With a best value of 90 the chance is 50 - 30 = 20 percent; without a valid officer it is the
  // full 50.
  const bool captured = RandomPercent(50 - best / 3);
  // The none city is what permits capture in DefeatButai. It does not force it: a loser with a
  // Meiba still escapes, since horseEscape is passed as 1.
  CToshi* city = captured ? NoneToshi() : war->GetArmyToshi(beaten->GetArmyKind());
  DefeatButai(victor, beaten, city, 1, 0, 1, 0);
}

// Moves both sides' morale at once: for role 0 on the attacking side the defender gains 10 and the
// attacker loses 15. A unit of neither side changes nothing.
void CWarProcess::LoseMoraleByRole(CWarButai* beaten) {
  CWarManager* war = GetWarManager();
  if (!beaten || !war) return;
  const int role = beaten->GetRole();
  // The role indexes the table, so a value outside its three rows must stop here.
  if (role < 0 || role > 2) return;
  const int gain = kMoraleByRole[role][0], loss = kMoraleByRole[role][1];
  if (beaten->IsAttacker()) {
    war->AddDefenderMorale(gain);
    war->SubAttackerMorale(loss);
  } else if (beaten->IsDefender()) {
    war->AddAttackerMorale(gain);
    war->SubDefenderMorale(loss);
  }
}

void CWarProcess::WithdrawAndLoseMorale(CWarButai* unit) {
  WithdrawToArmyCity(unit, 1);
  LoseMoraleByRole(unit);
}

// The captives go free only once the unit has really left; if LeaveForCity refuses, they stay held
// and the result is 0.
int CWarProcess::WithdrawButai(CWarButai* unit, CToshi* city, int announce) {
  if (!LeaveForCity(unit, city, announce)) return 0;
  ReleaseCaptives(unit, announce);
  return 1;
}

// Takes the unit out of the battle without touching its captives, which WithdrawButai frees
// afterwards. An invalid city returns 0 with the unit unchanged.
int CWarProcess::LeaveForCity(CWarButai* unit, CToshi* city, int announce) {
  if (!unit) return 0;
  if (!IsValidToshi(city)) return 0;
  // State, city and position are set before ShowButaiGone, so that the redraw and the panels find
  // the unit already gone.
  unit->SetState(kButaiWithdrawn);
  unit->SetWithdrawalToshi(city);
  unit->SetPos(-1, -1);
  ShowButaiGone(unit);
  CBushou* b = unit->GetBushou();
  if (announce && IsValidBushou(b)) {
    // Only an officer who has lost all his soldiers speaks; the logged message follows for
    // everyone.
    if (b->GetSoldiers() == 0) {
      ShowBushouSpeech(b, FormatWorldMessage(20008, {b}));
      SpeakRetreated(b);
    }
    ShowLoggedMessage(FormatWorldMessage(20009, {b, city}), -1);
  }
  return 1;
}

int CWarProcess::WithdrawToArmyCity(CWarButai* unit, int announce) {
  CWarManager* war = GetWarManager();
  if (!unit || !war) return 0;
  return WithdrawButai(unit, war->GetArmyToshi(unit->GetArmyKind()), announce);
}

// Needs a valid captor and does nothing otherwise. The captor is recorded as an officer, not as a
// unit, and ReleaseCaptives later finds the captive by that officer.
void CWarProcess::CaptureButai(CWarButai* unit, CBushou* captor, int announce) {
  if (!unit || !IsValidBushou(captor)) return;
  CBushou* b = unit->GetBushou();
  captor->AddCaptives(1);
  if (IsValidBushou(b)) b->AddCaptives2(1);
  // Only an intimacy of 0 is raised; any other value toward the captor stays as it is.
  if (IsValidBushou(b) && b->GetIntimacy(captor) == 0) b->SetIntimacy(captor, 1);
  unit->SetState(kButaiCaptured);
  unit->SetCaptor(captor);
  unit->SetPos(-1, -1);
  ShowButaiGone(unit);
  if (announce && IsValidBushou(b)) {
    ShowBushouSpeech(b, FormatWorldMessage(20005, {b}));
    SpeakCaptured(b);
    ShowLoggedMessage(FormatWorldMessage(20006, {b, captor}), -1);
  }
  // Those the unit itself held are freed now that it is a captive. It stays captured itself, as
  // its captor is another officer.
  ReleaseCaptives(unit, announce);
}

void CWarProcess::ShowButaiGone(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!unit || !war) return;
  // The shown battle redraws what it changed and lets the panels follow at
  // the next idle pass. Once it has ended its field stays on the screen
  // while the war's end sends the units home (or into captivity) one by
  // one, each with its message, and no idle pass comes between them: the
  // unit leaves the picture, and the panels count it gone, before its
  // message shows.
  if (!war->TestFlag(kWarFieldShown))
    if (CFieldScreen& screen = *WarServices().fieldScreen; screen.IsCurrent()) screen.View().RefreshButai(unit);
  if (CGameDoc* doc = GetDocument()) doc->DispatchVOCommand(3, kWarManagerKey, war->GetId(), 0, CGameDoc::kMainViewKey);
}

// A null captor does nothing, and CaptureButai turns away one whose officer is not valid.
void CWarProcess::CaptureByUnit(CWarButai* unit, CWarButai* captor, int announce) {
  if (captor) CaptureButai(unit, captor->GetBushou(), announce);
}

// Frees every unit whose captor is this unit's officer and returns how many there were. Freed
// units do not rejoin the battle: they count as withdrawn to the city of their own army.
int CWarProcess::ReleaseCaptives(CWarButai* unit, int announce) {
  CWarManager* war = GetWarManager();
  if (!unit || !war || !unit->HasBushou()) return 0;
  CBushou* holder = unit->GetBushou();
  int freed = 0;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* v = war->GetButai(slot);
    // The state is tested together with the captor, so only units still in captivity are changed.
    if (!v->HasBushou() || v->GetState() != kButaiCaptured || v->GetCaptor() != holder) continue;
    v->SetState(kButaiWithdrawn);
    v->SetCaptor(NoneBushou());
    v->SetWithdrawalToshi(war->GetArmyToshi(v->GetArmyKind()));
    ++freed;
  }
  // One message covers all the freed units, and none appears when nobody was held.
  if (announce && freed) ShowLoggedMessage(FormatWorldMessage(20007, {holder}), -1);
  return freed;
}

// The first active ally of the beaten unit that is entrusted to the computer.
CWarButai* CWarProcess::FindEntrustedAlly(const CWarButai* beaten) const {
  CWarManager* war = GetWarManager();
  if (!beaten || !war) return nullptr;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u != beaten && u->IsActive() && CWarManager::AreAllies(u, beaten) && u->IsDelegated()) return u;
  }
  return nullptr;
}

// True only when a commander who is not a ruler falls while an active ally is still entrusted to
// the computer.
bool CWarProcess::NeedsNewDelegation(const CWarButai* beaten) const {
  if (!beaten || !beaten->HasBushou() || beaten->GetBushou()->IsKunshu()) return false;
  if (beaten->GetRole() != kRoleSoudaishou) return false;
  return FindEntrustedAlly(beaten) != nullptr;
}

bool CWarProcess::StartDelegation(CWarButai* beaten) {
  CWarManager* war = GetWarManager();
  if (!beaten || !war || !war->TestFlag(kWarFieldShown) || war->IsAutoBattle()) return false;
  // The review is a panel that waits for the player's clicks: a side the
  // computer runs, or a battle fought without display, could never close it.
  const bool playerSide = beaten->IsAttacker() ? war->IsAttackerPlayerArmy() : war->IsDefenderPlayerArmy();
  // The command may have no registered maker; the test comes before the messages, so none is shown
  // without the review that should follow.
  if (!playerSide || !HasWarCommandMaker(kWarBattleField, kWarCommandDelegate)) return false;
  // The delegation is reviewed by a unit still in the battle: the beaten
  // commander is off the map.
  CWarButai* entrusted = FindEntrustedAlly(beaten);
  if (!entrusted) return false;
  ShowMessage(FormatWorldMessage(22017), -1);
  ShowMessage(FormatWorldMessage(22018), -1);
  QueueChild(MakeWarCommand(kWarBattleField, kWarCommandDelegate, QueueParent(), entrusted, 1));
  return true;
}

// Moves the unit to the main army of the opposing force as an ordinary unit leader. Both forces
// are read before anything changes, because the history texts name the old and the new ruler.
void CWarProcess::Defect(CWarButai* unit, int atFieldSetUp) {
  CWarManager* war = GetWarManager();
  if (!unit || !war || !unit->HasBushou()) return;
  CBushou* b = unit->GetBushou();
  const bool attacker = unit->IsAttacker();
  CKunshu* oldForce = unit->GetKunshu();
  CKunshu* newForce = attacker ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  if (b->IsPlayer()) {
    CBushou* oldRuler = RulerOf(oldForce);
    CBushou* newRuler = RulerOf(newForce);
    b->AddHistory(FormatWorldMessage(47051, {b, oldRuler, newRuler}), 0, kStatusMaskVassal, -1, -1);
    b->AddHistory(FormatWorldMessage(47007, {b, oldRuler, newRuler}), 0, kStatusMaskActive, -1, -1);
  }
  ReleaseCaptives(unit, 0);
  // Army kind 0 is the attacker's main army and 3 the defender's, so a deserting attacker gets 3.
  const int kind = attacker ? 3 : 0;
  unit->SetKunshu(newForce);
  unit->SetArmyKind(kind);
  unit->SetRole(kRoleButaichou);
  b->JoinKunshu(newForce, war->GetArmyToshi(kind), 3);
  // The mark tells where the change of side happened; the defected flag is set only outside the
  // field's set-up.
  if (atFieldSetUp) {
    unit->SetMark(kMarkDefectedField);
  } else {
    unit->SetMark(kMarkDefectedSiege);
    unit->SetDefected(true);
  }
}

// Returns the number of units that changed sides. Each slot is visited once, so a unit that has
// just moved from army 0 to 3 is not tested again for the way back.
int CWarProcess::DefectLobbiedUnits(int atFieldSetUp) {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  int n = 0;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    const int k = u->GetArmyKind();
    // Only the two main armies are open to lobbying; units of the other army kinds are passed
    // over.
    if (!u->HasBushou() || (k != 0 && k != 3)) continue;
    const CKunshu* other = k == 0 ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
    if (!IsValidKunshu(other) || !u->GetBushou()->IsLobbiedBy(other)) continue;
    Defect(u, atFieldSetUp);
    ++n;
  }
  return n;
}

void CWarProcess::ConsumeStrategyRecord(int recordKind, CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!unit || !war) return;
  war->SetSideFlag(unit, kWarAttackerStrategyUsed, kWarDefenderStrategyUsed);
  // The owner is written as 0 or 3, the same side numbers that records are stored under.
  war->RemoveSakuryaku(recordKind, unit->IsAttacker() ? 0 : 3);
}

// ---- the war's result ----

int CWarProcess::DecideSiegeResult() {
  CWarManager* war = GetWarManager();
  if (!war) return kWarUndecided;
  // A result once stored is final: later calls return it without testing again.
  if (war->GetResult() != kWarUndecided) return war->GetResult();
  // The siege has no ruler-withdrawn test: the fallen wall stands in its place.
  int result = war->SharedResultTest();
  war->CheckWallBroken(result);
  if (result != kWarUndecided) war->SetResult(result);
  return result;
}

// The order matters, since AnnounceResult takes no argument and reads the result stored in the
// war.
int CWarProcess::SettleResult() {
  const int r = DecideSiegeResult();
  AnnounceResult();
  return r;
}

void CWarProcess::AnnounceResult() {
  CWarManager* war = GetWarManager();
  if (!war) return;
  const int r = war->GetResult();
  if (r < 0 || r > 9) return;
  const bool attackerWon = CWarManager::IsAttackerVictory(r);
  int id = 0;
  // Results five apart share a cause and differ in the winner: 2 and 7 both take message 22011.
  // Only the last case has separate texts, 22009 for 4 and 22016 for 9.
  switch (r % 5) {
    case 0: {
      // The ruler taken: held by the enemy (3) or out otherwise (4).
      const bool out = attackerWon ? war->HasDefenderRulerInState(kButaiOut) : war->HasAttackerRulerInState(kButaiOut);
      const bool held =
          attackerWon ? war->HasDefenderRulerInState(kButaiCaptured) : war->HasAttackerRulerInState(kButaiCaptured);
      // A ruler who is out takes precedence over one who is held; if neither state is found, the
      // id stays 0 and nothing is said.
      id = out ? 22014 : held ? 22013 : 0;
      break;
    }
    case 1:
      id = 22010;
      break;
    case 2:
      id = 22011;
      break;
    case 3:
      id = 22012;
      break;
    default:
      id = r == 4 ? 22009 : 22016;
      break;
  }
  if (!id) return;
  // The winning side's leader speaks, and the text also names the losing force and the city.
  CBushou* leader = war->GetSideLeader(attackerWon ? 0 : 3);
  CKunshu* losing = attackerWon ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  ShowBushouSpeech(leader, FormatWorldMessage(id, {leader, losing, war->GetDefenceCity()}));
}

// Looks for a player in two ways: as the officer of a unit still fighting, then as the leader of
// an army that still has such a unit, even if he is not in the battle himself.
bool CWarProcess::IsNoPlayerLeft() const {
  CWarManager* war = GetWarManager();
  if (!war) return true;
  // Waiting units count as present; withdrawn and captured ones do not.
  auto inBattle = [](const CWarButai* u) {
    return u->HasBushou() && (u->GetState() == kButaiOnField || u->GetState() == kButaiWaiting);
  };
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    const CWarButai* u = war->GetButai(slot);
    if (inBattle(u) && u->GetBushou()->IsPlayer()) return false;
  }
  for (int k = 0; k < kWarArmyKinds; ++k) {
    CBushou* leader = war->GetArmyBushou(k);
    if (!IsValidBushou(leader) || !leader->IsPlayer()) continue;
    // A main army's leader counts only while he belongs to the force that fights on that side; the
    // same holds for army 3 below.
    if (k == 0 && leader->GetKunshu() != war->GetAttackerKunshu()) continue;
    if (k == 3 && leader->GetKunshu() != war->GetDefenderKunshu()) continue;
    // The city's army and the rescue army stand together.
    const bool pair = k == 3 || k == 4;
    for (int slot = 0; slot < kWarButaiSlots; ++slot) {
      const CWarButai* u = war->GetButai(slot);
      const int uk = u->GetArmyKind();
      if (inBattle(u) && (uk == k || (pair && (uk == 3 || uk == 4)))) return false;
    }
  }
  return true;
}

// The return value depends on the path: the result if the war is decided, 0 if a player is still
// involved, otherwise what SetShowMessages returned when the messages were turned off.
int CWarProcess::SwitchToAutoIfNoPlayer() {
  CWarManager* war = GetWarManager();
  if (!war) return 0;
  if (war->GetResult() != kWarUndecided) return war->GetResult();
  const bool hidden = war->TestFlag(kWarSiegeHidden) || war->TestFlag(kWarSiegeHandOver);
  // A siege already hidden or handed over skips the search for players and goes straight to the
  // automatic battle.
  const bool noPlayer = !hidden && IsNoPlayerLeft();
  if (!hidden && !noPlayer) return 0;
  const int was = SetShowMessages(false);
  war->ClearFlag(kWarSiegeShown);
  war->SetFlag(kWarAutoBattle);
  // Once set, this flag makes later calls treat the siege as hidden, so the search is not
  // repeated.
  if (noPlayer) war->SetFlag(kWarSiegeHandOver);
  return was;
}
