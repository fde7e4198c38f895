// The siege's processes: the shared base, the order phases of both sides
// and the unit-turn phase.
#include "war/siege/SiegeProcess.h"

#include <algorithm>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainSequence.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCommandDlgs.h"
#include "war/WarDialogs.h"
#include "war/WarManager.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/field/YasenTurnProcess.h"
#include "war/siege/SiegeAllOrders.h"
#include "war/siege/SiegeMakers.h"
#include "war/siege/SiegeScreen.h"
#include "war/siege/SiegeStrategyFrame.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

// The dialog is answered through the screen service instead of being run here; the button id that
// comes back is what the menu loops below decode.
int ShowMenu(CDialog& dlg, int idd, CWarButai* unit) { return WarServices().siegeScreen->AnswerMenu(idd, unit, dlg); }

// A missing unit, or one without an officer, yields the none officer, so the message lists built
// below needn't test for either case.
CBushou* SiegeOfficerOf(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : NoneBushou(); }

// The strategies and stratagems in the order their availability is asked.
constexpr int kStrategyOrder[] = {35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
                                  58, 56, 53, 52, 55, 48, 49, 50, 54, 59, 57, 51};

// The strategies and stratagems take the show flag and the log of the phase
// that made them; the log of a player's menu stays with the command.
CWarCommand* MakeSiege(int kind, CTask* parent, CWarButai* unit, int value, int show, CString* log = nullptr) {
  // The factory may return null. Both steps below then do nothing, since a dynamic_cast of null is
  // null, and the caller receives the null.
  CWarCommand* c = MakeWarCommand(kWarBattleSiege, kind, parent, unit, value);
  if (c) c->SetShowMessages(show != 0);
  // Only commands that also implement CSiegeLogged receive the log; for the others the show flag
  // set above is all that is passed on.
  if (auto* logged = dynamic_cast<CSiegeLogged*>(c)) logged->SetSiegeLog(show, log);
  return c;
}

// Decides whose soldiers SumSiegeSoldiers counts. A unit type missing here adds nothing to the
// attacker's strength when the computer weighs an all-out attack or a retreat.
bool IsSiegeCapable(const CWarButai* u) {
  const int k = u->GetHeika();
  return k == 0 || k == 1 || k == 4 || k == 5 || k == 6;
}

// The makers share one signature so that the command table can hold them. The unnamed value is
// ignored, the show flag is read when the command is made, and no log is attached.
CWarCommand* MakeAllAttack(CTask* p, CWarButai* u, int) {
  return new CWarKoujousenSoukougekiCommand(p, u, CWarKoujousenProcess::SiegeShowFlag(), nullptr);
}
CWarCommand* MakeAllGate(CTask* p, CWarButai* u, int) {
  return new CWarKoujousenSouhamonCommand(p, u, CWarKoujousenProcess::SiegeShowFlag(), nullptr);
}
CWarCommand* MakeAllStandBy(CTask* p, CWarButai* u, int) {
  return new CWarKoujousenZentaimeiCommand(p, u, CWarKoujousenProcess::SiegeShowFlag(), nullptr);
}
CWarCommand* MakeAllRetreat(CTask* p, CWarButai* u, int) {
  return new CWarKoujousenZentettaiCommand(p, u, NoneToshi(), CWarKoujousenProcess::SiegeShowFlag(), nullptr);
}

}  // namespace

// Once registered, these orders can be made by kind number through the table. MakeSideOrderCommand
// constructs the same classes directly, so a changed constructor has to be followed in both
// places.
void AddSiegeAllOrderMakers(CWarCommandMakers& makers) {
  makers.Set(kWarBattleSiege, kSiegeKindAllAttack, &MakeAllAttack);
  makers.Set(kWarBattleSiege, kSiegeKindAllGate, &MakeAllGate);
  makers.Set(kWarBattleSiege, kSiegeKindAllStandBy, &MakeAllStandBy);
  makers.Set(kWarBattleSiege, kSiegeKindAllRetreat, &MakeAllRetreat);
}

// ---- the base ----

int CWarKoujousenProcess::SiegeShowFlag() {
  // Gives 1 only while a war exists and isn't fought automatically; with no war the answer is 0,
  // so nothing is shown.
  const CWarManager* war = GetWarManager();
  return war && !war->IsAutoBattle() ? 1 : 0;
}

CSiegeScreen& CWarKoujousenProcess::Screen() { return *WarServices().siegeScreen; }

// Stops at the first kind on offer, so the order of the table affects only how soon the answer
// comes. ChooseOrder skips the strategy step when this is false.
bool CWarKoujousenProcess::HasUsableStrategy(CWarButai* unit) {
  if (!unit) return false;
  // The strategy list decides what it offers; the button that opens it asks
  // the list's own question, so the two never disagree. (No strategy's test
  // depends on whether it is to be seen, so the list's probe serves.)
  for (int kind : kStrategyOrder)
    if (CWarSakuryakuDlg::OffersInSiege(unit, kind)) return true;
  return false;
}

// Loops until a command is made or the menu is left; null means no strategy. With noConfirm set,
// as in the player's order phase, cancelling returns at once because the order panel opens again.
// With 0, cancelling turns down the chief's proposal and has to be confirmed first.
CWarCommand* CWarKoujousenProcess::RunStrategyMenu(CWarButai* unit, CWarButai* partner, int noConfirm) {
  if (!unit || !partner) return nullptr;
  const int show = SiegeShowFlag();
  for (;;) {
    CWarSakuryakuDlg dlg(unit, 0, nullptr);
    const int result = ShowMenu(dlg, 203, unit);
    if (result == 2) {
      if (noConfirm) return nullptr;
      CBushou* a = SiegeOfficerOf(unit);
      CBushou* b = SiegeOfficerOf(partner);
      CTavoDoc* doc = GetDocument();
      // Answering no goes back to a freshly built menu, so the two speeches below are heard only
      // once the refusal is final.
      if (!doc || !Services().presenter->AskYesNo(FormatWorldMessage(22068, {a, b}))) continue;
      ShowBushouSpeech(a, FormatWorldMessage(22069, {a, b}));
      ShowBushouSpeech(b, FormatWorldMessage(22070, {b, a}));
      return nullptr;
    }
    // Weather and wind need a value from a second menu. Cancelling that one returns null and
    // brings back the strategy menu instead of ending the choice.
    if (result == 106 || result == 107) {
      if (CWarCommand* c = result == 106 ? RunWeatherMenu(unit) : RunWindMenu(unit)) return c;
      continue;
    }
    // Button 125 would give kind 58 by the formula below as well; it stands apart only because its
    // question must be answered before the command exists.
    if (result == 125) {
      if (!WarServices().siegeMakers->ConfirmConscription(unit)) continue;
      return MakeSiege(58, this, unit, 0, show);
    }
    // The kind is the button id less 67: 102 gives 35, 108 gives 41 and 126 gives 59. The gaps at
    // 106, 107 and 125 were dealt with above.
    if ((result >= 102 && result <= 105) || (result >= 108 && result <= 124) || result == 126)
      return MakeSiege(result - 100 + 33, this, unit, 0, show);
    return nullptr;
  }
}

// Buttons 100 to 104 become the values 0 to 4 of command kind 39; another result counts as
// cancelled and returns null.
CWarCommand* CWarKoujousenProcess::RunWeatherMenu(CWarButai* unit) {
  if (!unit) return nullptr;
  CWarHentenDlg dlg(nullptr);
  const int result = ShowMenu(dlg, 206, unit);
  if (result < 100 || result > 104) return nullptr;
  return MakeSiege(39, this, unit, result - 100, SiegeShowFlag());
}

// Translates button position to wind number by table: 100 gives 7, 101 gives 0 and 108 gives 3.
// Since 0 is a valid wind, a result outside the buttons is reported as -1.
int CWarKoujousenProcess::WindOfButton(int result) {
  static constexpr int kWinds[] = {7, 0, 1, 6, 8, 2, 5, 4, 3};
  return result >= 100 && result <= 108 ? kWinds[result - 100] : -1;
}

CWarCommand* CWarKoujousenProcess::RunWindMenu(CWarButai* unit) {
  if (!unit) return nullptr;
  CWarFuukouDlg dlg(nullptr);
  const int wind = WindOfButton(ShowMenu(dlg, 207, unit));
  if (wind < 0) return nullptr;
  return MakeSiege(40, this, unit, wind, SiegeShowFlag());
}

// Tells whether the enemy's morale would run out from hunger before the battle's days do while the
// unit's own side holds out, counting ten morale per hungry day. On success days receives the day
// count until then. Example: 30 days left, enemy food 1000 at 100 a day and morale 95 give 10 fed
// and 20 hungry days; 95 is below 200, so days becomes 10 + 10 = 20, provided own morale suffices.
bool CWarKoujousenProcess::EstimateStarvationDays(CWarButai* unit, int* days) {
  // Written before the checks, so a caller that gets false still holds a number too large to win a
  // comparison of days.
  if (days) *days = 10000;
  CWarManager* war = GetWarManager();
  if (!unit || !war) return false;
  // In the names below, o stands for the unit's own side and e for the enemy, whichever of them is
  // attacking.
  const bool attacker = unit->IsAttacker();
  const int Ro = attacker ? war->AttackerStrengthClass() : war->DefenderStrengthClass();
  const int Re = attacker ? war->DefenderStrengthClass() : war->AttackerStrengthClass();
  const CToshi* ownCity = attacker ? war->GetAttackCity() : war->GetDefenceCity();
  const CToshi* enemyCity = attacker ? war->GetDefenceCity() : war->GetAttackCity();
  // A side without a valid city counts as having no food, so it is hungry from the first day.
  const long long Fo = IsValidToshi(ownCity) ? ownCity->GetFood() : 0;
  const long long Fe = IsValidToshi(enemyCity) ? enemyCity->GetFood() : 0;
  const int Mo = attacker ? war->GetAttackerMorale() : war->GetDefenderMorale();
  const int Me = attacker ? war->GetDefenderMorale() : war->GetAttackerMorale();
  const int T = war->GetDaysLeft();
  // Both classes are divisors below, so zero has to be turned away here.
  if (Re <= 0 || Ro <= 0) return false;
  // Days the enemy's food lasts, rounded up and capped at the days left: 1001 food at 100 a day
  // gives 11. The minimum is taken in long long, before the narrowing to int.
  const int E = static_cast<int>(std::min<long long>((Fe + Re - 1) / Re, T));
  const int Se = T - E;
  // The enemy's food lasts to the end of the battle, so waiting gains nothing.
  if (Se <= 0) return false;
  const int O = static_cast<int>(std::min<long long>((Fo + Ro - 1) / Ro, T));
  const int So = T - O;
  // Enough morale to sit through all the hungry days means that hunger won't decide the battle.
  if (Me >= 10 * Se) return false;
  // The own side is charged for its hungry days, but for no more than the enemy has. With 5
  // against 20, own morale must be above 50.
  if (Mo <= 10 * std::min(So, Se)) return false;
  // The morale part is rounded up: 95 morale takes 10 hungry days to use up, not 9.
  if (days) *days = E + (Me + 9) / 10;
  return true;
}

// Counts active attackers of siege-capable types only, so it can be less than the attacker's full
// number of soldiers.
long long CWarKoujousenProcess::SumSiegeSoldiers() {
  const CWarManager* war = GetWarManager();
  if (!war) return 0;
  long long sum = 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->IsAttacker() && IsSiegeCapable(u)) sum += u->GetHeishi();
  }
  return sum;
}

// The comparison is strict: against 1000 defenders, 5000 soldiers are not enough and 5001 are.
bool CWarKoujousenProcess::HasOverwhelmingSiegeForce() {
  const CWarManager* war = GetWarManager();
  return war && SumSiegeSoldiers() > 5 * war->SumDefenderHeishi();
}

// Candidates are active enemy units with soldiers left that pass the melee or the shooting test.
// The strict comparison keeps the lower slot when two have equally few soldiers; with no candidate
// the result is null.
CWarButai* CWarKoujousenProcess::PickWeakestTarget(CWarButai* unit) {
  CWarManager* war = GetWarManager();
  if (!unit || !war) return nullptr;
  CWarButai* best = nullptr;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || u->IsAttacker() == unit->IsAttacker() || u->GetHeishi() <= 0) continue;
    if (!war->CanSiegeMelee(u, unit) && !war->CanSiegeShoot(u, unit)) continue;
    if (!best || u->GetHeishi() < best->GetHeishi()) best = u;
  }
  return best;
}

// Makes the command without recording the order; callers store it in the war manager themselves.
// An order outside the four cases gives null, which StartOrderCommand answers by reopening the
// panel.
CWarCommand* CWarKoujousenProcess::MakeSideOrderCommand(int order, CWarButai* unit, CToshi* city, int show,
                                                        CString* log) {
  switch (order) {
    case kSiegeAllAttack:
      return new CWarKoujousenSoukougekiCommand(this, unit, show, log);
    case kSiegeAllGate:
      return new CWarKoujousenSouhamonCommand(this, unit, show, log);
    case kSiegeAllStandBy:
      return new CWarKoujousenZentaimeiCommand(this, unit, show, log);
    case kSiegeAllRetreat:
      return new CWarKoujousenZentettaiCommand(this, unit, city ? city : NoneToshi(), show, log);
    default:
      return nullptr;
  }
}

// The base class answers first, so that its verdict on these two commands is overridden and both
// stay enabled.
void CWarKoujousenPlayerProcess::GetCommandState(int commandId, int& enabled, CString& text) {
  CWarKoujousenProcess::GetCommandState(commandId, enabled, text);
  if (commandId == 34000 || commandId == 34001) enabled = 1;
}

// ---- the computer's order phase ----

CWarKoujousenAutoOrderProcess::CWarKoujousenAutoOrderProcess(CTask* parent, bool attacker, int show, CString* log)
    : CWarKoujousenProcess(parent), m_attacker(attacker), m_show(show), m_logTarget(log) {
  // Logging is switched on whatever the show flag says, because Run hands the collected lines to
  // the caller's log.
  SetShowMessages(show != 0);
  SetLogging(true);
}

// Runs in two passes. The first chooses an order and starts its command as a child; the second,
// after the child, refreshes the screen, passes on the log and returns to the parent. Without a
// command both happen in one pass.
void CWarKoujousenAutoOrderProcess::Run() {
  if (m_state == kStart) {
    // Set before the command starts, so that the next call finishes the phase instead of choosing
    // a second order.
    m_state = 2;
    if (CWarCommand* c = ChooseOrder()) {
      SetNext(c, 1);
      return;
    }
  }
  if (m_show) Screen().Refresh();
  // The children's lines are kept apart and follow the process's own: it
  // says all it says (the staff's proposal) before it starts its command, so
  // this is the order the lines were said in.
  if (m_logTarget) *m_logTarget += GetMessageLog() + m_childLog;
  SetNext(GetParent(), 0);
}

// A strategy is tried first and an order to the whole side is the fallback. A staff officer who
// belongs to the player gets the menu; otherwise the computer looks for a strategy 80 times in
// 100.
CWarCommand* CWarKoujousenAutoOrderProcess::ChooseOrder() {
  CWarManager* war = GetWarManager();
  if (!war) return nullptr;
  CWarButai* staff = m_attacker ? war->GetAttackerSangunButai() : war->GetDefenderSangunButai();
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  CWarCommand* command = nullptr;
  if (staff && HasUsableStrategy(staff)) {
    if (IsPlayerOfficerInShownBattle(staff->GetBushou())) {
      ShowBushouSpeech(SiegeOfficerOf(chief), FormatWorldMessage(22067, {SiegeOfficerOf(chief), SiegeOfficerOf(staff)}));
      // Passing 0 makes a cancelled menu ask for confirmation. A confirmed refusal returns null,
      // and the side then gets an all-units order.
      command = RunStrategyMenu(staff, chief, 0);
    } else if (RandomPercent(80)) {
      command = ChooseStrategy();
      // The speeches are for a side with a player's unit in it, and come only after a strategy was
      // found, so no proposal is announced that leads to nothing.
      const bool playerSide = m_attacker ? war->HasPlayerAttackerUnit(false) : war->HasPlayerDefenderUnit(false);
      if (command && playerSide) {
        ShowBushouSpeech(SiegeOfficerOf(chief), FormatWorldMessage(22067, {SiegeOfficerOf(chief), SiegeOfficerOf(staff)}));
        ShowBushouSpeech(SiegeOfficerOf(staff), FormatWorldMessage(22066, {SiegeOfficerOf(staff), SiegeOfficerOf(chief)}));
      }
    }
  }
  return command ? command : ChooseAllOrder();
}

// Tries this side's stratagem records in random order and returns the first command whose own
// check passes, or null if none does.
CWarCommand* CWarKoujousenAutoOrderProcess::ChooseStrategy() {
  CWarManager* war = GetWarManager();
  CWarButai* staff = war ? (m_attacker ? war->GetAttackerSangunButai() : war->GetDefenderSangunButai()) : nullptr;
  if (!staff) return nullptr;
  CWarSakuryakuList all, records;
  for (int i = 0; i < kWarSakuryakuSlots; ++i) all.AddTail(war->GetSakuryaku(i));
  records.CopyIf0(all, m_attacker ? &IsAttackerKoujousenSakuryaku : &IsDefenderKoujousenSakuryaku, 0);
  records.Shuffle(1);
  for (int i = 0; i < records.GetCount(); ++i) {
    const int k = static_cast<CWarSakuryaku*>(records.GetAt(i))->GetKind();
    if (k < 7 || k > 31) continue;
    // Record kinds 7 to 31 map onto command kinds 35 to 59, so record 11 becomes 39, the weather,
    // and 12 becomes 40, the wind.
    const int kind = k + 28;
    // No menu supplies a value here, so weather is fixed at 0 and wind at 8.
    const int value = kind == 39 ? 0 : kind == 40 ? 8 : 0;
    CWarCommand* c = MakeSiege(kind, this, staff, value, m_show, &m_childLog);
    if (!c) continue;
    // A command that passes is handed to the caller, which starts it; one that fails was never
    // started and must be deleted here.
    if (c->Check(-1)) return c;
    delete c;
  }
  return nullptr;
}

// The defender stands by if the attacker is expected to starve first, else attacks. The attacker
// retreats from a hopeless siege; otherwise it takes the order with the fewest estimated days.
// Example: wall 600 at power 50 gives 12 days for the gate, starvation in 10 beats it, and 10000
// soldiers against 1500 give 1500 / 500 = 3, so all attack.
CWarCommand* CWarKoujousenAutoOrderProcess::ChooseAllOrder() {
  CWarManager* war = GetWarManager();
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  int order = kSiegeAllAttack;
  if (!m_attacker) {
    order = EstimateStarvationDays(chief, nullptr) ? kSiegeAllStandBy : kSiegeAllAttack;
  } else {
    const long long S = SumSiegeSoldiers();
    const long long D = war->SumDefenderHeishi();
    CWarButaiList listed;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->IsActive() && u->IsAttacker() && !u->HasDefected()) listed.AddTail(u);
    }
    const int A = war->GetSiegeStartDay();
    const int T = war->GetDaysLeft();
    const int W = war->GetDefenceCityWall();
    const int G = CWarCommand::WallAttackPower(listed);
    // Retreat needs three things: the wall outlasts the remaining days, the defenders outnumber
    // the siege soldiers, and enough time has gone by. With A at 40, T must be below 40 - 5 - 3 =
    // 32. The product is taken in long long so that it can't overflow an int.
    if (static_cast<long long>(W) > static_cast<long long>(G) * T && D > S && T < A - A / 8 - 3) {
      // This path returns early, so it has to record the order itself.
      war->SetAttackerSiegeOrder(kSiegeAllRetreat);
      return MakeSideOrderCommand(kSiegeAllRetreat, chief, NoneToshi(), m_show, &m_childLog);
    }
    order = kSiegeAllGate;
    // Zero power would divide by zero; 10000 stands in for it and lets another estimate win.
    int E = G >= 1 ? W / G : 10000;
    int starve = 10000;
    // The comma joins both assignments under the one condition: E must drop together with the
    // order, since the attack estimate below is compared with it.
    if (EstimateStarvationDays(chief, &starve) && starve < E) order = kSiegeAllStandBy, E = starve;
    if (HasOverwhelmingSiegeForce()) {
      // Five percent of the siege soldiers is taken as the daily loss inflicted; the minimum of 1
      // keeps the division valid when fewer than 20 soldiers are counted.
      const long long r = std::max<long long>(S * 5 / 100, 1);
      if (D / r < E) order = kSiegeAllAttack;
    }
  }
  if (m_attacker)
    war->SetAttackerSiegeOrder(order);
  else
    war->SetDefenderSiegeOrder(order);
  return MakeSideOrderCommand(order, chief, nullptr, m_show, &m_childLog);
}

// ---- the player's order phase ----

CWarKoujousenOrderProcess::CWarKoujousenOrderProcess(CTask* parent, bool attacker)
    : CWarKoujousenPlayerProcess(parent), m_attacker(attacker) {}

// A state machine that is called repeatedly: it opens the panel, idles until OnNotify picks a
// state, then runs that choice. A choice that is called off returns to kOpenPanel; a finished one
// goes to state 2, which the default branch turns into the return to the parent.
void CWarKoujousenOrderProcess::Run() {
  CWarManager* war = GetWarManager();
  if (!war) {
    SetNext(GetParent(), 0);
    return;
  }
  CSiegeScreen& view = Screen();
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  switch (m_state) {
    case kStart:
      m_state = kOpenPanel;
      break;
    case kOpenPanel: {
      const CString caption = FormatWorldMessage(22042, {SiegeOfficerOf(chief)});
      if (m_attacker)
        view.OpenOffOrderPanel(caption);
      else
        view.OpenDefOrderPanel(caption);
      view.EnablePanels(1);
      m_state = kAwaitPanel;
      break;
    }
    case kAwaitPanel:
      break;
    // The two sides share state numbers with different meanings, so m_attacker must be consulted
    // in these four cases. Renumbering one side's states without the other would run the wrong
    // order.
    case kOffStrategy:  // kDefRetreat
      m_attacker ? RunStrategy() : RunRetreat();
      break;
    case kOffStandBy:  // kDefStrategy
      m_attacker ? RunStandBy() : RunStrategy();
      break;
    case kOffRetreat:  // kDefIndividual
      m_attacker ? RunRetreat() : RunIndividual();
      break;
    case kOffIndividual:  // kDefStandBy
      m_attacker ? RunIndividual() : RunStandBy();
      break;
    case kStartAllAttack:
    case kStartAllGate: {
      const int order = m_state == kStartAllAttack ? kSiegeAllAttack : kSiegeAllGate;
      war->SetSideSiegeOrder(chief, order);
      StartOrderCommand(MakeSideOrderCommand(order, chief, nullptr, 1, nullptr));
      break;
    }
    case kOrderDone:
      view.Refresh();
      m_state = 2;
      break;
    case kQuitToStartup:
      ReplaceChain(new CMainSequenceRequest(sequence::kStartup), 1);
      break;
    default:
      m_state = 2;
      SetNext(GetParent(), 0);
      break;
  }
}

// Turns a button index into the next state. Notifications outside kAwaitPanel are dropped, so a
// late click can't replace a choice already under way.
void CWarKoujousenOrderProcess::OnNotify(int code, LPARAM, LPARAM) {
  if (m_state != kAwaitPanel) return;
  static constexpr int kOff[] = {kStartAllAttack, kStartAllGate, kOffStrategy,
                                 kOffStandBy,     kOffRetreat,   kOffIndividual};
  // The defender's panel has no gate button.
  static constexpr int kDef[] = {kStartAllAttack, -1, kDefStrategy, kDefStandBy, kDefRetreat, kDefIndividual};
  if (code < 0 || code > 5) return;
  const int next = m_attacker ? kOff[code] : kDef[code];
  // The defender's -1 for the gate is ignored here, which relies on the real states being above
  // zero.
  if (next > 0) m_state = next;
}

// The command counts as handled whether or not the player confirms; the actual leaving is left to
// the next Run.
int CWarKoujousenOrderProcess::OnCommand(int a, LPARAM b, LPARAM c) {
  if (a == 33204) {
    if (AskConfirm()) m_state = kQuitToStartup;
    return 1;
  }
  return CWarProcess::OnCommand(a, b, c);
}

// The state is set before the child is queued, so that Run refreshes the screen when the command
// is over. Without a command the panel opens again and nothing is closed.
void CWarKoujousenOrderProcess::StartOrderCommand(CWarCommand* command) {
  if (!command) {
    m_state = kOpenPanel;
    return;
  }
  m_state = kOrderDone;
  SetNext(command, 1);
  Screen().ClosePanels();
  if (CTavoDoc* doc = GetDocument()) doc->CloseInfoWindows(false);
}

// Needs a command that isn't null, since its kind supplies the strategy's name in the chief's
// line.
void CWarKoujousenOrderProcess::AnnounceStrategy(CWarCommand* command) {
  CWarManager* war = GetWarManager();
  CBushou* chief = SiegeOfficerOf(m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai());
  CBushou* staff = SiegeOfficerOf(m_attacker ? war->GetAttackerSangunButai() : war->GetDefenderSangunButai());
  ShowBushouSpeech(
      chief, FormatWorldMessageWith(22065, {chief, staff}, {CWarCommand::GetKindName(command->GetKind()).GetString()}));
  ShowBushouSpeech(staff, FormatWorldMessage(22066, {staff, chief}));
}

void CWarKoujousenOrderProcess::RunStrategy() {
  CWarManager* war = GetWarManager();
  Screen().ClosePanels();
  CWarButai* staff = m_attacker ? war->GetAttackerSangunButai() : war->GetDefenderSangunButai();
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  // The 1 lets the player leave the menu without a question, as leaving it only leads back to the
  // order panel.
  CWarCommand* command = RunStrategyMenu(staff, chief, 1);
  if (!command) {
    m_state = kOpenPanel;
    return;
  }
  command->SetShowMessages(true);
  AnnounceStrategy(command);
  StartOrderCommand(command);
}

void CWarKoujousenOrderProcess::RunStandBy() {
  CWarManager* war = GetWarManager();
  CTavoDoc* doc = GetDocument();
  if (!doc || !Services().presenter->AskYesNo(FormatWorldMessage(22076))) {
    m_state = kOpenPanel;
    return;
  }
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  war->SetSideSiegeOrder(chief, kSiegeAllStandBy);
  StartOrderCommand(MakeSideOrderCommand(kSiegeAllStandBy, chief, nullptr, 1, nullptr));
}

// The attacker only confirms and goes without a named city, while the defender must pick one. The
// order is recorded after the last chance to back out, so a cancelled retreat leaves the side's
// order as it was.
void CWarKoujousenOrderProcess::RunRetreat() {
  CWarManager* war = GetWarManager();
  CWarButai* chief = m_attacker ? war->GetAttackerSoudaishouButai() : war->GetDefenderSoudaishouButai();
  CToshi* city = NoneToshi();
  if (m_attacker) {
    CTavoDoc* doc = GetDocument();
    if (!doc || !Services().presenter->AskYesNo(FormatWorldMessage(22080))) {
      m_state = kOpenPanel;
      return;
    }
  } else {
    city = ChooseRetreatCity();
    if (!IsValidToshi(city)) {
      m_state = kOpenPanel;
      return;
    }
  }
  war->SetSideSiegeOrder(chief, kSiegeAllRetreat);
  StartOrderCommand(MakeSideOrderCommand(kSiegeAllRetreat, chief, city, 1, nullptr));
}

// Lets the player mark which units act on their own. No command is started: the order, its flag
// and the units' marks are stored, and the phase ends.
void CWarKoujousenOrderProcess::RunIndividual() {
  CWarManager* war = GetWarManager();
  CSiegeScreen& view = Screen();
  view.ClosePanels();
  WarOrderChoice choice{};
  // Rows are preset because a zeroed row would name slot 0, a real unit, if the dialog left it
  // untouched.
  for (int i = 0; i < 25; ++i) choice.units[i] = 50, choice.marks[i] = 0;
  if (WarServices().warDialogs->ChooseSiegeOrders(m_attacker ? 1 : 0, &choice) != 1) {
    m_state = kOpenPanel;
    return;
  }
  for (int row = 0; row < 25; ++row) {
    const int slot = choice.units[row];
    if (slot < 0 || slot >= kWarButaiSlots) continue;
    // The mark is written both ways, so an earlier delegation is cleared as well. The turn phase
    // gives a delegated unit to the computer even if the player commands it.
    war->GetButai(slot)->SetSiegeDelegated(choice.marks[row] == 1);
  }
  if (m_attacker) {
    war->SetAttackerSiegeOrder(kSiegeIndividual);
    war->SetFlag(kWarAttackerOrderGiven);
  } else {
    war->SetDefenderSiegeOrder(kSiegeIndividual);
    war->SetFlag(kWarDefenderOrderGiven);
  }
  view.ClosePanels();
  m_state = 2;
}

// Asks for consent, then for a city, then for a final confirmation; refusing at one of these steps
// gives the none city, which sends RunRetreat back to the panel.
CToshi* CWarKoujousenOrderProcess::ChooseRetreatCity() {
  CWarManager* war = GetWarManager();
  CTavoDoc* doc = GetDocument();
  if (!war || !doc || !Services().presenter->AskYesNo(FormatWorldMessage(22080))) return NoneToshi();
  CToshiList cities;
  war->GetFriendlyNeighbours(cities);
  CBushou* player = war->GetControllingPlayerBushou(war->GetDefenderSoudaishouButai());
  CToshi* chosen = SelectToshi(cities, FormatWorldMessage(34088), 5, player, doc, nullptr);
  if (!IsValidToshi(chosen)) return NoneToshi();
  CBushou* lord = NoneBushou();
  // Takes the officer from the first matching slot; the search decides only how the last question
  // is worded.
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetArmyKind() == 3 && (u->GetBushou()->IsKunshu() || u->GetBushou()->IsTaishu())) {
      lord = u->GetBushou();
      break;
    }
  }
  // A governor among the units is asked about first, then a ruler if the chosen city has a
  // governor to name; the plain question covers the rest.
  CString question;
  CBushou* governor = chosen->GetTaishu();
  if (IsValidBushou(lord) && lord->IsTaishu())
    question = FormatWorldMessage(22082, {lord, chosen, war->GetDefenceCity()});
  else if (IsValidBushou(lord) && lord->IsKunshu() && IsValidBushou(governor))
    question = FormatWorldMessage(22083, {governor, chosen});
  else
    question = FormatWorldMessage(22084, {chosen});
  return Services().presenter->AskYesNo(question) ? chosen : NoneToshi();
}

// ---- one side's unit turns ----

CWarKoujousenTurnProcess::CWarKoujousenTurnProcess(CTask* parent, int side, CString* log)
    : CWarKoujousenProcess(parent), m_logTarget(log), m_side(side) {
  SetShowMessages(SiegeShowFlag() != 0);
  SetLogging(true);
}

// The first call lists the side's units, each later one deals with a single unit, and the last
// passes the log on. Returning without a next task simply leads to the following unit.
void CWarKoujousenTurnProcess::Run() {
  CWarManager* war = GetWarManager();
  if (m_state == kStart) {
    FillWarButaiList(m_units, ActiveSideFilter(m_side == 1 ? 0 : 3), ActionOrderKey, 1);
    m_state = kNextUnit;
    return;
  }
  if (m_state == kNextUnit) {
    // The finished turn's lines are moved over and the buffer emptied before the next turn writes
    // to it, which keeps them in order and unrepeated.
    m_turnLogs += m_childLog;
    m_childLog = CString();
    // Checked before each unit, so a battle decided during one turn ends the phase with units
    // still waiting.
    if (!war || war->GetResult() != kWarUndecided || m_units.GetCount() == 0) {
      m_state = 2;
      return;
    }
    // Must come before the controller is chosen, because the automatic flag it may change is read
    // just below.
    SwitchToAutoIfNoPlayer();
    CWarButai* unit = m_units.RemoveHead();
    // The list was made at the start of the phase, so a unit may have been lost or confused by
    // earlier turns.
    if (!unit || !unit->IsActive() || unit->IsConfused() || unit->HasActed()) return;
    const bool player = !war->IsAutoBattle() && war->IsUnitUnderPlayer(unit) && !unit->IsSiegeDelegated();
    // A player's turn gets no log. The show flag is read anew for each unit, so a switch to
    // automatic play takes effect from the next turn.
    if (CTask* turn = WarServices().siegeMakers->MakeUnitTurn(this, unit, player, SiegeShowFlag(),
                                                              player ? nullptr : &m_childLog))
      SetNext(turn, 1);
    return;
  }
  // The turns' lines in the order the units acted; the process itself says
  // nothing between them, so its own log (if any) goes first.
  if (m_logTarget) *m_logTarget += GetMessageLog() + m_turnLogs + m_childLog;
  SetNext(GetParent(), 0);
}
