/*
 * Settles what follows a battle, once after the field battle and once after a siege. A base class
 * holds the shared decisions, and two tasks drive them: each Run call does one step, and the last
 * hands control back to the parent. The settling step frees the winners' captured officers, lets
 * the winners pursue, reports the result, commends the best units and sends the armies off. After
 * a field battle the attackers won, it also decides whether a siege follows and who garrisons the
 * city. The shared state lives in the war manager's unit slots, result and flags, so the order
 * matters: freeing comes before pursuit, and commendation before withdrawal, because it looks for
 * units still active.
 */
#include "war/road/WarDecisionProcess.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/Task.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "ui/ButaiCommandDlg.h"
#include "war/WarButaiList.h"
#include "war/WarCommand.h"
#include "war/WarManager.h"
#include "war/road/WarDecisionTexts.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

// Who may read the chronicle lines of a siege seen from inside the city:
// free officers only, or ordinary and free officers (status bits).
constexpr int kHistoryFreeOfficers = 1 << STATUS_ZAIYA;
constexpr int kHistoryOrdinaryAndFreeOfficers = (1 << STATUS_IPPAN) | (1 << STATUS_ZAIYA);

// Troop kinds that are set to kind 0 when their unit goes into the city. WithdrawIntoCity applies
// this, and so does each round in which a player picks his garrison.
constexpr int kTroopKindsTurnedInfantry[] = {2, 3, 5, 7};
bool TurnsInfantry(int kind) {
  return std::find(std::begin(kTroopKindsTurnedInfantry), std::end(kTroopKindsTurnedInfantry), kind) !=
         std::end(kTroopKindsTurnedInfantry);
}

// Gathers the occupied slots that pass the test, in slot order. The argument is handed on to the
// test unchanged; InCityOrActive3 takes it as the id of the defended city. The pointers are the
// manager's own units, so changes made through them are changes to the war itself.
std::vector<CWarButai*> Units(CWarManager* war, bool (*keep)(const CWarButai*, int), int arg) {
  std::vector<CWarButai*> out;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->HasBushou() && keep(u, arg)) out.push_back(u);
  }
  return out;
}

// Main kinds of a side (0 attackers {0, 1}, 1 defenders {3, 4}) and its ally kind.
bool IsMainKindOf(int side, int kind) { return side == 0 ? (kind == 0 || kind == 1) : (kind == 3 || kind == 4); }
int AllyKindOf(int side) { return side == 0 ? 2 : 5; }
bool IsSideKind(int side, int kind) { return side == 0 ? (kind >= 0 && kind <= 2) : (kind >= 3 && kind <= 5); }

// An invalid force gives NoneBushou instead of being dereferenced, so callers can pass on whatever
// force the war names and test the officer afterwards.
CBushou* DecisionRuler(const CKunshu* force) { return IsValidKunshu(force) ? force->GetRuler() : NoneBushou(); }

// Feeds the pursuit chance in DecidePursuit. The terms run from 1 to 4 and a tendency outside 0 to
// 6 counts as 1, so the base chance lies between 60 and 90 percent.
int TendencyTerm(int tendency) {
  static constexpr int kTerm[] = {1, 1, 2, 3, 4, 2, 3};
  return tendency >= 0 && tendency <= 6 ? kTerm[tendency] : 1;
}
// The player's garrison: the defence army dialog in its siege form (troop
// kinds 0, 1, 4 and 6 only); headless, OK keeps every candidate.
int ChooseGarrison(CBushou* chooser, CToshi* city, const CBushouList& candidates, CBushouList& chosen) {
  // Emptied before anything is asked, so a cancelled choice leaves no officers from an earlier
  // round in the list.
  chosen.RemoveAll();
  if (AppServices().display->ShowsWindows()) {
    CDefenceArmyDlg dlg(chooser, city, candidates, 1, GetMainFrameWnd());
    if (dlg.DoModal() != IDOK) return 0;
    chosen.Assign(dlg.GetChosen());
    return 1;
  }
  CGameDocLink* doc = GetGameDoc();
  if (!doc || !Services().presenter->AskOkCancel(CWarManager::GetArmyKindLongName(3))) return 0;
  chosen.Assign(candidates);
  return 1;
}

// The odds a decider accepts in HoldRule; a higher factor makes him hold against a larger army.
// Each entry is one more than the pursuit term for the same tendency, and the fallback for a
// tendency outside the table is 2.
int HoldFactor(int tendency) {
  static constexpr int kFactor[] = {2, 2, 3, 4, 5, 3, 4};
  return tendency >= 0 && tendency <= 6 ? kFactor[tendency] : 2;
}

}  // namespace

CWarSakusenAIProcess::CWarSakusenAIProcess(CTask* parent) : CWarProcess(parent) {}

CWarManager* CWarSakusenAIProcess::War() const { return GetWarManager(); }

CKunshu* CWarSakusenAIProcess::SideForce(int side) const {
  return side == kAttackers ? War()->GetAttackerKunshu() : War()->GetDefenderKunshu();
}

// Finds the player who speaks for a side. The officer set over its main army comes first, but he
// counts only while he still belongs to that side's force; failing him, the side's chief counts if
// he is a player. NoneBushou means the computer decides, which is what IsSidePlayerLed tests.
CBushou* CWarSakusenAIProcess::SidePlayer(int side) const {
  CWarManager* war = War();
  CBushou* officer = war->GetArmyBushou(side == kAttackers ? 0 : 3);
  if (IsValidBushou(officer) && officer->IsPlayer() && officer->GetKunshu() == SideForce(side)) return officer;
  CBushou* chief = war->GetSideSoudaishou(side == kAttackers ? 0 : 3, true);
  if (IsValidBushou(chief) && chief->IsPlayer()) return chief;
  return NoneBushou();
}

bool CWarSakusenAIProcess::IsSidePlayerLed(int side) const { return IsValidBushou(SidePlayer(side)); }

// Shows a message even when the battle ran hidden. SetShowMessages hands back the earlier setting,
// which is restored afterwards, so later Tell lines keep the mode the constructor chose.
void CWarSakusenAIProcess::TellForced(const CString& text) {
  const int was = SetShowMessages(true);
  ShowMessage(text, -1);
  SetShowMessages(was != 0);
}

void CWarSakusenAIProcess::Speak(CBushou* speaker, const CString& text) {
  if (IsValidBushou(speaker)) ShowBushouSpeech(speaker, text);
}

// Without a game document the answer is no, so callers must phrase their question so that no is
// the outcome that can stand unasked.
bool CWarSakusenAIProcess::Ask(const CString& text) {
  CGameDocLink* doc = GetGameDoc();
  return doc && Services().presenter->AskYesNo(text);
}

// Officers serving in the defended city who hold no unit in this war. Ranks above STATUS_IPPAN in
// number are left out. The list is emptied first, so an invalid city leaves it empty and gives 0.
int CWarSakusenAIProcess::CollectIdleOfficers(CBushouList& out) const {
  out.RemoveAll();
  CToshi* city = War()->GetDefenceCity();
  if (!IsValidToshi(city)) return 0;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    if (b->GetStatus() <= STATUS_IPPAN && !War()->IsBushouInWar(b)) out.AddTail(b);
  }
  return out.GetCount();
}

// ---- the defence's situation and retreat ----

namespace {
// True for a garrison unit (kind 3) that can still defend the city: one that is active, or one
// that has withdrawn into this very city. A unit withdrawn to another city, captured or fallen
// does not count. A city id of -1 stands for no valid city.
bool InCityOrActive3(const CWarButai* u, int cityId) {
  if (u->GetArmyKind() != 3) return false;
  if (u->IsActive()) return true;
  return u->GetState() == kButaiWithdrawn && IsValidToshi(u->GetWithdrawalToshi()) &&
         u->GetWithdrawalToshi()->GetId() == cityId;
}
}  // namespace

// Tells whether the city can still be defended: 0 it can, 1 the ruler test went against it, 2
// nobody is left, 3 there are officers but no soldiers. Units and idle officers are counted
// together, so one idle officer with a single soldier is enough for 0. AttackerWon calls it before
// and after the pursuit, since the pursuit can change the answer.
int CWarSakusenAIProcess::GetDefenceSituation() {
  CWarManager* war = War();
  // The war's own ruler test: only the ruler leading the city's army counts,
  // and only when no taken ruler stands before him in slot order.
  if (war->RulerTakenResult() == 0) return 1;
  CToshi* city = war->GetDefenceCity();
  const int cityId = IsValidToshi(city) ? city->GetId() : -1;
  const auto units = Units(war, InCityOrActive3, cityId);
  CBushouList idle(50);
  CollectIdleOfficers(idle);
  if (units.empty() && idle.IsEmpty()) return 2;
  bool soldiers = false;
  for (CWarButai* u : units) soldiers |= u->GetBushou()->GetSoldiers() > 0;
  for (CGameObject* o : idle) soldiers |= static_cast<CBushou*>(o)->GetSoldiers() > 0;
  return soldiers ? 0 : 3;
}

void CWarSakusenAIProcess::AnnounceDefenceSituation(int situation) {
  if (situation == 2) Tell(FormatWorldMessage(23049, {War()->GetDefenceCity()}));
  if (situation == 3) Tell(FormatWorldMessage(23050, {War()->GetDefenceCity()}));
}

// Picks the friendly neighbour the defenders fall back on, or NoneToshi when there is none. A
// single candidate is taken without asking. Otherwise a player leading the defence chooses; for
// the computer the ruler's city is preferred, then the city of the force's gunshi, then a random
// one.
CToshi* CWarSakusenAIProcess::ChooseRetreatCity() {
  CWarManager* war = War();
  CToshiList candidates(10);
  war->GetFriendlyNeighbours(candidates);
  if (candidates.IsEmpty()) return NoneToshi();
  if (candidates.GetCount() == 1) return static_cast<CToshi*>(candidates.GetHead());
  if (IsSidePlayerLed(kDefenders)) {
    ReportAutoBattles(1);
    const CString prompt = FormatWorldMessage(23002, {war->GetDefenceCity()});
    Tell(prompt);
    CTavoDoc* doc = dynamic_cast<CTavoDoc*>(GetGameDoc());
    // The player must name a city: closing the chooser asks again (a script
    // that runs dry answers with the first).
    for (;;) {
      CToshi* pick = SelectToshi(candidates, FormatWorldMessage(34088), 5, SidePlayer(kDefenders), doc, nullptr);
      if (IsValidToshi(pick) && candidates.Contains(pick)) return pick;
    }
  }
  CKunshu* force = war->GetDefenderKunshu();
  // An officer whose unit has withdrawn counts at the city it withdrew to, not at the city he is
  // still registered in. Without this the ruler's old city would be compared and the force could
  // retreat away from him.
  auto destinationOf = [&](CBushou* b) -> CToshi* {
    if (!IsValidBushou(b)) return NoneToshi();
    CWarButai* u = war->FindButaiOfBushou(b);
    if (u && u->GetState() == kButaiWithdrawn && IsValidToshi(u->GetWithdrawalToshi())) return u->GetWithdrawalToshi();
    return b->GetToshi();
  };
  CToshi* rulerCity = destinationOf(DecisionRuler(force));
  if (candidates.Contains(rulerCity)) return rulerCity;
  CToshi* gunshiCity = destinationOf(IsValidKunshu(force) ? force->GetGunshi() : NoneBushou());
  if (candidates.Contains(gunshiCity)) return gunshiCity;
  return static_cast<CToshi*>(candidates.GetAt(RandomInt(candidates.GetCount())));
}

void CWarSakusenAIProcess::AnnounceRetreat(CToshi* city) {
  CWarManager* war = War();
  auto anyActive = [&](int k) { return war->CountArmyButai(k, true) > 0; };
  if (anyActive(5)) Tell(FormatWorldMessage(23001, {war->GetArmyToshi(5)}));
  if (anyActive(4)) Tell(FormatWorldMessage(23000, {war->GetArmyToshi(4)}));
  CBushouList idle(50);
  // The garrison's retreat is announced also when no kind 3 unit is on the field but idle officers
  // remain in the city. The relief and allied armies above are announced with their own cities,
  // since they do not share the garrison's refuge.
  if ((anyActive(3) || CollectIdleOfficers(idle) > 0) && IsValidToshi(city))
    Tell(FormatWorldMessage(23003, {war->GetDefenceCity(), city}));
}

// ---- pursuit ----

bool CWarSakusenAIProcess::CanChase(int side, const CToshi* refuge) {
  // A pursuit needs the side's chief still active and at least one enemy unit on the field that
  // has somewhere to run. Result 9 and an automatically decided war rule it out beforehand.
  // Callers test this before DecidePursuit, so a player is not asked about a chase that could not
  // happen.
  CWarManager* war = War();
  if (war->GetResult() == 9 || war->TestFlag(kWarAutoDecided)) return false;
  CWarButai* chief = war->GetSideSoudaishouButai(side == kAttackers ? 0 : 3, true);
  if (!chief || !chief->IsActive()) return false;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->IsActive() || !IsSideKind(1 - side, u->GetArmyKind())) continue;
    // Without a refuge the garrison cannot flee, so its units are no reason to chase. Pursue
    // leaves them out by the same test, and the two must agree or a chase could start with nobody
    // to strike.
    if (u->GetArmyKind() == 3 && !IsValidToshi(refuge)) continue;
    return true;
  }
  return false;
}

int CWarSakusenAIProcess::DecidePursuit(int side) {
  CWarManager* war = War();
  CBushou* chief = war->GetSideSoudaishou(side == kAttackers ? 0 : 3, true);
  CKunshu* enemy = SideForce(1 - side);
  bool yes;
  if (IsSidePlayerLed(side)) {
    yes = Ask(FormatWorldMessage(23004, {chief, enemy}));
  } else {
    // With a term of 4 the chance is (4 + 5) * 10 = 90 percent. If the enemy has lobbied the
    // chief, three points go for each point of his duty: a duty of 10 brings the 90 down to 60.
    // The clamp keeps a large duty from pushing the chance below 0.
    int chance = (TendencyTerm(chief->GetStrategyTendency()) + 5) * 10;
    if (IsValidKunshu(enemy) && chief->IsLobbiedBy(enemy)) chance -= 3 * chief->GetDuty();
    yes = RandomPercent(std::clamp(chance, 0, 100));
  }
  if (yes) {
    Speak(chief, FormatWorldMessage(23005, {chief, enemy}));
    Tell(FormatWorldMessage(23006, {chief, enemy}));
  } else {
    Tell(FormatWorldMessage(23010, {chief, enemy}));
  }
  return yes ? 1 : 0;
}

// Settles two separate things: whether the allied army joins the chase, and whether the player's
// own unit stays out of it. Pursue reads both. The defaults in AllyChoice stand when no active
// allied unit exists, and then no message about the ally is shown either.
CWarSakusenAIProcess::AllyChoice CWarSakusenAIProcess::DecideAllies(int side) {
  CWarManager* war = War();
  AllyChoice choice;
  const int allyKind = AllyKindOf(side);
  CWarButai* firstPlayer = nullptr;
  for (int slot = 0; slot < kWarButaiSlots && !firstPlayer; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && u->GetBushou()->IsPlayer()) firstPlayer = u;
  }
  // Only the first player's unit on the field is asked, and only when it is
  // one of the chasing side's.
  if (firstPlayer && IsMainKindOf(side, firstPlayer->GetArmyKind()) && !IsSidePlayerLed(side)) {
    CBushou* p = firstPlayer->GetBushou();
    if (Ask(FormatWorldMessage(23007, {p}))) {
      Speak(p, FormatWorldMessage(23008, {p}));
    } else {
      Speak(p, FormatWorldMessage(23009, {p}));
      choice.playerStays = true;
    }
  }
  if (war->CountArmyButai(allyKind, true) == 0) return choice;
  CKunshu* ally = war->GetArmyKunshu(allyKind);
  CBushou* allyOfficer = war->GetArmyBushou(allyKind);
  const bool allyPlayerLed = IsValidBushou(allyOfficer) && allyOfficer->IsPlayer() && allyOfficer->GetKunshu() == ally;
  if (allyPlayerLed) {
    choice.joins = Ask(FormatWorldMessage(23011, {allyOfficer, SideForce(side)}));
  } else {
    const int friendship = IsValidKunshu(ally) ? ally->GetFriendship(SideForce(side)) : 0;
    // Half the friendship is the floor, and the random part adds 0 to 49. A friendship of 60
    // therefore gives a chance somewhere from 30 to 79 percent. An invalid ally force counts as
    // friendship 0.
    choice.joins = RandomPercent(RandomInt(50) + friendship / 2);
    if (choice.joins && firstPlayer && firstPlayer->GetArmyKind() == allyKind) {
      CBushou* p = firstPlayer->GetBushou();
      if (!Ask(FormatWorldMessage(23004, {p, SideForce(1 - side)}))) {
        Speak(p, FormatWorldMessage(23013, {p}));
        choice.playerStays = true;
        // The player in the allied army refused, so the ally joins only if some other active unit
        // of that army is not under a player. Otherwise the announcement below would promise help
        // that brings no unit into the pursuit.
        bool other = false;
        for (int slot = 0; slot < kWarButaiSlots; ++slot) {
          CWarButai* u = war->GetButai(slot);
          other |= u->IsActive() && u->GetArmyKind() == allyKind && !war->IsUnitUnderPlayer(u);
        }
        choice.joins = other;
      } else {
        Speak(p, FormatWorldMessage(23012, {p}));
      }
    }
  }
  Tell(FormatWorldMessage(choice.joins ? 23014 : 23015, {ally}));
  return choice;
}

// Chooses the unit that covers the retreat, in three stages: a player's offer, a computer
// officer's offer, then the commander's pick. An empty RearGuard means nobody covers it, and
// Pursue then strikes at random. The volunteered flag matters beyond the dialogue, because
// Skirmish multiplies such a unit's strength by four.
CWarSakusenAIProcess::RearGuard CWarSakusenAIProcess::ChooseRearGuard(int retreating, const CToshi* refuge) {
  CWarManager* war = War();
  RearGuard rear;
  const int chiefKind = retreating == kAttackers ? 0 : 3;
  CWarButai* chiefUnit = war->GetSideSoudaishouButai(chiefKind, true);
  if (!chiefUnit || !chiefUnit->IsActive()) return rear;
  if (retreating == kDefenders && !IsValidToshi(refuge)) return rear;
  std::vector<CWarButai*> main;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && IsMainKindOf(retreating, u->GetArmyKind())) main.push_back(u);
  }
  // A lone unit has nobody to cover, so the question is not raised. Allied units are not counted,
  // as they are not among the main kinds gathered above.
  if (main.size() <= 1) return rear;
  CBushou* chief = chiefUnit->GetBushou();
  const bool playerLed = IsSidePlayerLed(retreating);
  // Braver officers need fewer men: with bravery 3 the threshold is 5000 - 1500 = 3500 soldiers.
  // It applies to computer volunteers and to the computer commander's pick, not to a player who
  // offers himself or to a player commander's choice.
  auto strongEnough = [](CBushou* b) { return b->GetSoldiers() >= 5000 - 500 * b->GetBravery(); };
  // 1. A player's officer may volunteer.
  CWarButai* firstPlayer = nullptr;
  for (int slot = 0; slot < kWarButaiSlots && !firstPlayer; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && u->GetBushou()->IsPlayer()) firstPlayer = u;
  }
  if (!playerLed && firstPlayer && IsMainKindOf(retreating, firstPlayer->GetArmyKind())) {
    CBushou* p = firstPlayer->GetBushou();
    if (Ask(FormatWorldMessage(23016, {p, chief}))) {
      Speak(p, FormatWorldMessage(23017, {p, chief}));
      Speak(chief, FormatWorldMessage(23020, {chief, p}));
      Speak(p, FormatWorldMessage(23023, {p, chief}));
      return RearGuard{firstPlayer, true};
    }
  }
  // 2. A loyal computer officer may volunteer.
  std::vector<CWarButai*> volunteers;
  for (CWarButai* u : main) {
    CBushou* b = u->GetBushou();
    if (u != chiefUnit && !b->IsPlayer() && b->GetLoyalty() >= 90 && strongEnough(b)) volunteers.push_back(u);
  }
  CWarButai* refused = nullptr;
  if (!volunteers.empty()) {
    // Shuffles the volunteers so that the one taken from the front does not depend on slot order.
    // A computer commander accepts him outright; a player commander is asked and may turn him
    // down.
    for (std::size_t i = volunteers.size(); i > 1; --i)
      std::swap(volunteers[i - 1], volunteers[RandomInt(static_cast<int>(i))]);
    CWarButai* v = volunteers.front();
    CBushou* b = v->GetBushou();
    Speak(b, FormatWorldMessage(23026, {b, chief}));
    if (!playerLed || Ask(FormatWorldMessage(23027, {b, chief}))) {
      Speak(chief, FormatWorldMessage(23020, {chief, b}));
      Speak(b, FormatWorldMessage(23023, {b, chief}));
      return RearGuard{v, true};
    }
    Speak(chief, FormatWorldMessage(23028, {chief, b}));
    Speak(b, FormatWorldMessage(23029, {b, chief}));
    // Remembered so that the commander's pick below leaves out the officer who has just been
    // turned down.
    refused = v;
  }
  // 3. The commander picks.
  CWarButai* pick = nullptr;
  if (playerLed) {
    if (!Ask(FormatWorldMessage(23030, {chief}))) return rear;
    CBushouList officers(50);
    for (CWarButai* u : main)
      if (u != refused) officers.AddTail(u->GetBushou());
    CGameDocLink* doc = GetGameDoc();
    CBushou* chosen = doc ? doc->ChooseBushou(FormatWorldMessage(23030, {chief}), officers, nullptr, 0) : nullptr;
    if (!IsValidBushou(chosen)) return rear;
    pick = war->FindButaiOfBushou(chosen);
  } else {
    int best = -1;
    for (CWarButai* u : main) {
      CBushou* b = u->GetBushou();
      if (u == chiefUnit || u == refused) continue;
      if (!(b->IsPlayer() || b->IsKunshu() || b->GetLoyalty() >= 90) || !strongEnough(b)) continue;
      // War 80, intelligence 60 and 4000 soldiers give 80 + 30 + 40 = 150. The comparison is
      // strict, so on a tie the unit in the lower slot keeps the place.
      const int value = b->GetWar() + b->GetIntelligence() / 2 + b->GetSoldiers() / 100;
      if (value > best) best = value, pick = u;
    }
  }
  if (!pick) return rear;
  CBushou* picked = pick->GetBushou();
  Speak(chief, FormatWorldMessage(pick == chiefUnit ? 23031 : 23032, {chief, picked}));
  // A player's officer picked by a computer commander may refuse. No second pick follows; the army
  // then retreats without a rear guard.
  if (!playerLed && picked->IsPlayer() && !Ask(FormatWorldMessage(23033, {picked, chief}))) {
    Speak(picked, FormatWorldMessage(23035, {picked, chief}));
    Speak(chief, FormatWorldMessage(23036, {chief, picked}));
    return rear;
  }
  Speak(picked, FormatWorldMessage(23034, {picked, chief}));
  return RearGuard{pick, false};
}

// One blow of the pursuit: x strikes the fleeing y. Both lose men and either may worsen in health,
// but only y can be beaten here. The steps run in order on the current soldier counts, so what x
// loses first limits what the later counterblow can take.
void CWarSakusenAIProcess::Skirmish(CWarButai* x, CWarButai* y, bool targetIsRearGuard, bool volunteered) {
  CWarManager* war = War();
  CBushou* bx = x->GetBushou();
  CBushou* by = y->GetBushou();
  if (bx->IsPlayer()) {
    Speak(bx, FormatWorldMessage(23037, {bx, by}));
    Tell(FormatWorldMessage(23038, {bx, by}));
  }
  auto strength = [](CBushou* b) {
    // War 80, intelligence 60 and 4500 soldiers give 110 / 8 = 13 plus 5 for the men, so 18, and
    // then a random 0 to 9. The 999 rounds started thousands up, so even one soldier counts as a
    // thousand.
    return RandomInt(10) + (b->GetWar() + b->GetIntelligence() / 2) / 8 + (b->GetSoldiers() + 999) / 1000;
  };
  const int b = strength(bx);
  int c = strength(by) * (volunteered ? 4 : 1);
  // This value divides below, so it must not be 0, which a weak officer without soldiers and a low
  // roll could otherwise give.
  c = std::max(c, 1);
  // The base loss follows the smaller of the two units: with 3000 against 8000 men it is (3000 +
  // 1000) / 10 = 400. The added 1000 keeps it at 100 or more even for tiny units.
  const int d = (std::min(bx->GetSoldiers(), by->GetSoldiers()) + 1000) / 10;
  // `cause`, when given, is the enemy credited with the loss.
  auto hurt = [&](CWarButai* u, CBushou* officer, int loss, int woundedShare3, CWarButai* cause = nullptr) {
    // The share is counted in thirds: 3 turns the whole loss into wounded, 2 turns two thirds of
    // it. The floor of 0 is needed because callers pass soldiers minus one, which is -1 for a unit
    // with no men.
    loss = std::max(0, loss);
    if (cause)
      u->LoseHeishi(cause, loss, true);
    else
      officer->SubSoldiers(loss);  // as the credited loss: no soldiers left, no training
    u->SetWounded(u->GetWounded() + loss * woundedShare3 / 3);
  };
  // Capping the loss at one less than his men leaves the pursuer at least one soldier if he had
  // any, so a chase does not wipe out the unit that is chasing.
  hurt(x, bx, std::min(d, bx->GetSoldiers() - 1), 3, y);
  // A gifted target strikes back one time in twenty with ten times the base loss. War 90 with
  // intelligence 60 just reaches the bound of 120. Here two thirds of the loss become wounded, and
  // the pursuer again keeps one man.
  if (by->GetWar() + by->GetIntelligence() / 2 >= 120 && RandomPercent(5)) {
    hurt(x, bx, std::min(10 * d, bx->GetSoldiers() - 1), 2);
    Speak(by, FormatWorldMessage(23039, {by, bx}));
    Tell(FormatWorldMessage(23040, {by, bx}));
  }
  if (targetIsRearGuard && bx->GetHealth() != 7 && RandomPercent((by->GetWar() + by->GetIntelligence()) / 20)) {
    bx->WorsenHealth(1);
    Speak(bx, FormatWorldMessage(23041, {bx, by}));
    Tell(FormatWorldMessage(23042, {bx, by}));
  }
  // With a base of 400, strength 20 against 15 gives 20 * 3 / 15 + 1 = 5, so 2000 men. Had the
  // target volunteered, its 15 would be 60, the factor 2 and the loss 800. The added 1 makes even
  // a hopelessly weak pursuer cost the target the base loss.
  const std::int64_t e = static_cast<std::int64_t>(d) * (b * 3 / c + 1);
  const int held = by->GetSoldiers();
  if (e >= held) {
    // The defending ruler, or an officer for whom HasMeiba holds, keeps his last soldier when the
    // blow would take them all. The check at the end beats units at 0 soldiers, so this lets him
    // escape as long as he had a man left.
    const bool keepsOne = by == DecisionRuler(war->GetDefenderKunshu()) || by->HasMeiba();
    const int loss = keepsOne ? std::max(held - 1, 0) : held;
    hurt(y, by, loss, 3);
  } else {
    hurt(y, by, static_cast<int>(e), 3);
  }
  if (by->GetHealth() != 7 && RandomPercent((bx->GetIntelligence() + bx->GetWar()) / 20)) {
    by->WorsenHealth(1);
    Speak(by, FormatWorldMessage(23043, {by, bx}));
    Tell(FormatWorldMessage(23044, {by, bx}));
  }
  if (by->GetSoldiers() <= 0) DefeatButai(x, y, NoneToshi(), IsShowingMessages() ? 1 : 0, 0, 1, 0);
}

// Runs the chase with the choices already made. Allied units join if their army agreed, and a
// player who chose to stay is left out. The fleeing side includes its allies, but its garrison
// only when there is a refuge.
void CWarSakusenAIProcess::Pursue(int side, const AllyChoice& allies, const RearGuard& rear, CToshi* refuge) {
  CWarManager* war = War();
  std::vector<CWarButai*> pursuers, fleeing;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->IsActive()) continue;
    const int k = u->GetArmyKind();
    if (IsMainKindOf(side, k) || (allies.joins && k == AllyKindOf(side))) {
      if (!(allies.playerStays && u->GetBushou()->IsPlayer())) pursuers.push_back(u);
    } else if (IsSideKind(1 - side, k) && !(k == 3 && !IsValidToshi(refuge))) {
      fleeing.push_back(u);
    }
  }
  // The working list shrinks as units are beaten, so the closing report goes through this copy;
  // otherwise captured officers would go unmentioned.
  const std::vector<CWarButai*> allFleeing = fleeing;
  // Each pursuer strikes at most once, in random order.
  for (std::size_t i = pursuers.size(); i > 1; --i)
    std::swap(pursuers[i - 1], pursuers[RandomInt(static_cast<int>(i))]);
  for (CWarButai* x : pursuers) {
    if (fleeing.empty()) break;
    if (!x->IsActive()) continue;
    CWarButai* y;
    const bool rearHere =
        rear.unit && rear.unit->IsActive() && std::find(fleeing.begin(), fleeing.end(), rear.unit) != fleeing.end();
    // The rear guard draws the blow in 80 percent of cases and can still be hit by the random pick
    // in the rest. With three units fleeing that makes about 87 percent. Once it is beaten, the
    // others are struck at random.
    if (rearHere && RandomPercent(80))
      y = rear.unit;
    else
      y = fleeing[RandomInt(static_cast<int>(fleeing.size()))];
    Skirmish(x, y, y == rear.unit, rear.volunteered);
    // A beaten unit leaves the list so that no later pursuer strikes it again, and the loop stops
    // when nobody is left to chase.
    if (!y->IsActive()) fleeing.erase(std::find(fleeing.begin(), fleeing.end(), y));
  }
  for (CWarButai* u : allFleeing) {
    CBushou* b = u->GetBushou();
    if (u->IsActive()) {
      // Escapes are reported for players' officers alone, whereas captures further down are
      // reported for anyone. A garrison officer who falls back into the defended city itself gets
      // his own wording.
      if (!b->IsPlayer()) continue;
      CToshi* destination = u->GetArmyKind() == 3 ? refuge : war->GetArmyToshi(u->GetArmyKind());
      if (u->GetArmyKind() == 3 && refuge == war->GetDefenceCity() && IsValidToshi(refuge))
        Tell(FormatWorldMessage(23045, {b, refuge}));
      else if (IsValidToshi(destination))
        Tell(FormatWorldMessage(23046, {b, destination}));
      else
        Tell(FormatMessageText(kSafeRetreat, {b->GetName()}));
    } else if (u->GetState() == kButaiCaptured) {
      CBushou* captor = u->GetCaptor();
      Speak(captor, FormatWorldMessage(23047, {captor, b}));
      Tell(FormatWorldMessage(23048, {b, captor}));
    }
  }
}

// ---- siege and the defence of the city ----

std::int64_t CWarSakusenAIProcess::AttackerWallPower() {
  // The combined wall attack of the attackers still on the field, without units that have
  // defected. An empty group gives 0 without asking CWarCommand.
  CWarManager* war = War();
  CWarButaiList group(50);
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && u->IsAttacker() && !u->HasDefected()) group.AddTail(u);
  }
  return group.IsEmpty() ? 0 : CWarCommand::WallAttackPower(group);
}

// Decides whether the field victory becomes a siege. A player leading the attack is asked, after
// the hidden battles have been reported to him. The computer refuses in the cases below and
// attacks otherwise. Returning 0 makes AttackerWon record result 8 and send the attackers home.
int CWarSakusenAIProcess::DecideSiege() {
  CWarManager* war = War();
  CBushou* chief = war->GetAttackerSoudaishou(true);
  CToshi* city = war->GetDefenceCity();
  bool siege;
  if (IsSidePlayerLed(kAttackers)) {
    ReportAutoBattles(1);
    siege = Ask(FormatWorldMessage(23055, {city}));
  } else {
    const std::int64_t d = DefenceStrength();
    const std::int64_t sa = war->SumAttackerHeishi();
    CToshi* home = war->GetAttackCity();
    if (IsValidToshi(home) && home->GetFood() <= 0) {
      Speak(chief, FormatWorldMessage(23056, {chief, city}));
      // The computer gives up at twice its own strength in defenders, or at equal strength when
      // the wall would outlast the time. With 10000 attackers, 12000 defenders, wall power 50 and
      // 10 days left, a wall of 2 * 50 * 10 = 1000 or more ends the campaign.
      siege = false;
    } else if (d >= 2 * sa || (d >= sa && static_cast<std::int64_t>(war->GetDefenceCityWall()) >=
                                              2 * AttackerWallPower() * war->GetDaysLeft())) {
      Speak(chief, FormatWorldMessage(23057, {chief, city}));
      siege = false;
    } else {
      siege = true;
    }
  }
  if (siege) {
    Speak(chief, FormatWorldMessage(23059, {chief, city}));
    Tell(FormatWorldMessage(23060, {war->GetAttackerKunshu(), city}));
  } else {
    Tell(FormatWorldMessage(23058, {war->GetAttackerKunshu(), city}));
  }
  return siege ? 1 : 0;
}

// The men the city could put up: the relief and allied armies on the field or on the way, plus the
// ten largest contingents among garrison units and idle officers. Ten is also the number of
// officers the computer's garrison keeps in PrepareDefence.
std::int64_t CWarSakusenAIProcess::DefenceStrength() {
  CWarManager* war = War();
  std::int64_t sum = 0;
  std::vector<int> units, idle;
  CToshi* city = war->GetDefenceCity();
  const int cityId = IsValidToshi(city) ? city->GetId() : -1;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou()) continue;
    const int k = u->GetArmyKind();
    if ((k == 4 || k == 5) && (u->IsActive() || u->GetState() == kButaiWaiting)) sum += u->GetBushou()->GetSoldiers();
    if (InCityOrActive3(u, cityId)) units.push_back(u->GetBushou()->GetSoldiers());
  }
  CBushouList officers(50);
  CollectIdleOfficers(officers);
  for (CGameObject* o : officers) idle.push_back(static_cast<CBushou*>(o)->GetSoldiers());
  std::stable_sort(units.begin(), units.end(), std::greater<>());
  std::stable_sort(idle.begin(), idle.end(), std::greater<>());
  std::size_t a = 0, b = 0;
  // Merges two lists sorted from large to small, taking the larger head each time. Units of 5000
  // and 3000 with an idle officer of 4000 are taken as 5000, 4000, 3000. A list that has run out
  // is passed over, so fewer than ten is fine.
  for (int pick = 0; pick < 10 && (a < units.size() || b < idle.size()); ++pick) {
    if (b < idle.size() && (a >= units.size() || idle[b] >= units[a]))
      sum += idle[b++];
    else
      sum += units[a++];
  }
  return sum;
}

bool CWarSakusenAIProcess::HoldRule(std::int64_t attackers, std::int64_t days, std::int64_t wall, std::int64_t defence,
                                    int factor, std::int64_t wallPower, int daysLeft) {
  // Divided through, the first test gives up the city when attackers / defence exceeds factor * (1
  // + wall / days squared), so fewer days favour holding. With 20000 against 10000, 10 days, wall
  // 500 and factor 3, that is 2 against 18. The second test then needs less than double odds or a
  // wall that lasts: wall power 40 over 10 days is 400, below 1000, so the city is held.
  const std::int64_t n2 = days * days;
  if (attackers * n2 > factor * (wall + n2) * defence) return false;
  return attackers < 2 * defence || wallPower * daysLeft < 2 * wall;
}

// The city's taishu decides, by his own tendency. If he has a unit in this war that is no longer
// active, the ruler decides in his place, and if neither is valid tendency 0 applies.
int CWarSakusenAIProcess::DecideHoldCity() {
  CWarManager* war = War();
  CToshi* city = war->GetDefenceCity();
  CBushou* decider = IsValidToshi(city) ? city->GetTaishu() : NoneBushou();
  if (IsValidBushou(decider)) {
    CWarButai* u = war->FindButaiOfBushou(decider);
    if (u && !u->IsActive()) decider = NoneBushou();
  }
  if (!IsValidBushou(decider)) decider = DecisionRuler(war->GetDefenderKunshu());
  const int factor = HoldFactor(IsValidBushou(decider) ? decider->GetStrategyTendency() : 0);
  const int morale = war->GetAttackerMorale();
  // Low attacker morale shortens the time the attack is expected to last, by the same steps
  // AttackerWon uses when the siege begins. Morale 50 cuts 4 days, so 12 become 8, and 3 become 1
  // through the floor. The wall test still gets the uncut days.
  const int cut = morale <= 19 ? 8 : morale <= 39 ? 6 : morale < 60 ? 4 : morale < 80 ? 2 : 0;
  const int n = std::max(war->GetDaysLeft() - cut, 1);
  return HoldRule(war->SumAttackerHeishi(), n, war->GetDefenceCityWall(), DefenceStrength(), factor,
                  AttackerWallPower(), war->GetDaysLeft())
             ? 1
             : 0;
}

// Wipes the commander and advisor marks of the garrison units. FormGarrison turns these marks into
// roles, so marks left from an earlier choice would give the new garrison a second commander or
// advisor.
void CWarSakusenAIProcess::ClearDefenceMarks() {
  CWarManager* war = War();
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou() || u->GetArmyKind() != 3) continue;
    u->GetBushou()->ClearWarCommander();
    u->GetBushou()->ClearWarAdvisor();
  }
}

// Takes a unit off the field but keeps it available: withdrawn into the defended city, it still
// passes InCityOrActive3 and FormGarrison can bring it back. Its captives are released first, its
// role falls back to plain leader and its position is cleared.
void CWarSakusenAIProcess::WithdrawIntoCity(CWarButai* u) {
  CToshi* city = War()->GetDefenceCity();
  ReleaseCaptives(u, 0);
  u->SetRole(kRoleButaichou);
  u->SetState(kButaiWithdrawn);
  u->SetWithdrawalToshi(city);
  u->SetPos(-1, -1);
  if (TurnsInfantry(u->GetBushou()->GetHeika())) u->GetBushou()->SetHeika(0);
}

// Puts the chosen officers on the field as the garrison. The commander and advisor marks must
// already be set, since the roles are read from them. An idle officer gets a new kind 3 unit
// first, and is passed over if none can be found for him afterwards.
void CWarSakusenAIProcess::FormGarrison(const CBushouList& officers) {
  CWarManager* war = War();
  for (CGameObject* o : officers) {
    auto* b = static_cast<CBushou*>(o);
    CWarButai* u = war->FindButaiOfBushou(b);
    if (!u) {
      war->AddButai(b, 3);
      u = war->FindButaiOfBushou(b);
      if (!u) continue;
    }
    u->SetRole(b->IsWarCommander() ? kRoleSoudaishou : b->IsWarAdvisor() ? kRoleSangun : kRoleButaichou);
    u->SetState(kButaiOnField);
    u->SetWithdrawalToshi(NoneToshi());
  }
  // Garrison units still on the way join too, although they were not among the candidates, which
  // take in active and withdrawn units only.
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->HasBushou() && u->GetArmyKind() == 3 && u->GetState() == kButaiWaiting) u->SetState(kButaiOnField);
  }
}

// Empties the city before it is given up. Officers without a unit are moved directly, because
// WithdrawDefenders goes through unit slots and would miss them. Units that withdrew elsewhere,
// were captured or fell keep their fate. Without a valid city and refuge nothing happens.
void CWarSakusenAIProcess::AbandonCityOfficers(CToshi* retreat) {
  CWarManager* war = War();
  CToshi* city = war->GetDefenceCity();
  if (!IsValidToshi(city) || !IsValidToshi(retreat)) return;
  CBushouList serving(50);
  city->GetServingBushou(serving);
  for (CGameObject* o : serving) {
    auto* b = static_cast<CBushou*>(o);
    CWarButai* u = war->FindButaiOfBushou(b);
    if (!u) {
      b->MoveTo(retreat);
    } else if (u->IsActive() || (u->GetState() == kButaiWithdrawn && u->GetWithdrawalToshi() == city)) {
      WithdrawButai(u, retreat, 0);
    }
  }
}

// Returns 1 when a garrison stands ready and 0 when the city is given up, with the refuge in the
// reference argument. That argument is reset to NoneToshi at the start, so it names a city only in
// the second case.
int CWarSakusenAIProcess::PrepareDefence(CToshi*& retreat) {
  CWarManager* war = War();
  retreat = NoneToshi();
  CToshi* city = war->GetDefenceCity();
  CKunshu* force = war->GetDefenderKunshu();
  CBushou* o = war->GetArmyBushou(3);
  // The officer set over the garrison may have gone over to another force by now. The defending
  // ruler then replaces him, and the change is stored so that later steps see the same officer.
  if (!IsValidBushou(o) || o->GetKunshu() != force) {
    o = DecisionRuler(force);
    war->SetArmyBushou(3, o);
  }
  const int cityId = IsValidToshi(city) ? city->GetId() : -1;
  auto candidates = [&](CBushouList& out) {
    out.RemoveAll();
    CollectIdleOfficers(out);
    for (CWarButai* u : Units(war, InCityOrActive3, cityId)) out.AddTail(u->GetBushou());
    CBushouList kept(50);
    // Officers without soldiers cannot hold a wall, so they are dropped from both groups. This
    // applies to the player's dialog and to the computer's own selection alike.
    for (CGameObject* e : out)
      if (static_cast<CBushou*>(e)->GetSoldiers() > 0) kept.AddTail(e);
    out.Assign(kept);
  };
  auto withdrawAll = [&] {
    for (CWarButai* u : Units(war, InCityOrActive3, cityId)) WithdrawIntoCity(u);
  };
  if (IsValidBushou(o) && o->IsPlayer()) {
    ReportAutoBattles(1);
    {
      const int was = SetShowMessages(true);
      Tell(
          FormatWorldMessageWith(23061, {war->GetAttackerKunshu(), city}, {SoldierEstimate(war->SumAttackerHeishi())}));
      SetShowMessages(was != 0);
    }
    CTavoDoc* doc = dynamic_cast<CTavoDoc*>(GetGameDoc());
    for (int round = 0; round < 8; ++round) {
      ClearDefenceMarks();
      for (CWarButai* u : Units(war, InCityOrActive3, cityId))
        if (TurnsInfantry(u->GetBushou()->GetHeika())) u->GetBushou()->SetHeika(0);
      CBushouList all(50), chosen(50);
      candidates(all);
      // OK with nobody chosen is read as Cancel: a city held by nobody would
      // open a siege with empty walls, so the player is asked where to go.
      if (ChooseGarrison(o, city, all, chosen) == 1 && !chosen.IsEmpty()) {
        // All garrison units go into the city first, and the chosen ones are then brought back
        // out. Those not chosen thus stay withdrawn in the city instead of remaining on the field.
        withdrawAll();
        MakeAcquainted(o, chosen);
        FormGarrison(chosen);
        return 1;
      }
      CToshiList neighbours(10);
      // With nowhere to retreat to, cancelling just brings the garrison dialog up again and uses
      // up one of the eight rounds.
      if (war->GetFriendlyNeighbours(neighbours) == 0) continue;
      Tell(FormatWorldMessage(23002, {city}));
      CBushou* chooser = o->GetKunshu() == force ? o : war->GetDefenderSoudaishou(true);
      CToshi* pick = SelectToshi(neighbours, FormatWorldMessage(34088), 5, chooser, doc, nullptr);
      if (IsValidToshi(pick) && neighbours.Contains(pick)) {
        // The marks were cleared at the start of this round, but the units still carry their
        // roles. Since the city is being left and no new garrison is formed, the marks are
        // restored from those roles.
        for (int slot = 0; slot < kWarButaiSlots; ++slot) {
          CWarButai* u = war->GetButai(slot);
          if (!u->HasBushou() || u->GetArmyKind() != 3) continue;
          if (u->GetRole() == kRoleSoudaishou) u->GetBushou()->SetWarCommander();
          if (u->GetRole() == kRoleSangun) u->GetBushou()->SetWarAdvisor();
        }
        retreat = pick;
        return 0;
      }
    }
    // A player who never settles keeps the whole garrison: a city with nobody
    // to hold it and nowhere to go would otherwise ask him for ever.
    CBushouList all(50);
    candidates(all);
    withdrawAll();
    FormGarrison(all);
    return 1;
  }
  CToshi* refuge = ChooseRetreatCity();
  // Without a refuge the computer holds the city whatever the odds; HoldRule is consulted only
  // when there is somewhere to go.
  if (IsValidToshi(refuge) && DecideHoldCity() == 0) {
    retreat = refuge;
    return 0;
  }
  ClearDefenceMarks();
  withdrawAll();
  CBushouList list(50);
  candidates(list);
  // The key adds one point per hundred soldiers to war and intelligence: 6000 men with war 80 and
  // intelligence 70 make 60 + 80 + 70 = 210. Ten officers stay after the cut.
  list.Sort0(
      [](ListArg* block) {
        const CBushou* b = ListElement<CBushou>(block);
        return b->GetSoldiers() / 100 + b->GetWar() + b->GetIntelligence();
      },
      0);
  list.Truncate(10);
  bool anyPlayer = false;
  for (CGameObject* e : list) anyPlayer |= static_cast<CBushou*>(e)->IsPlayer() != 0;
  if (anyPlayer) {
    ReportAutoBattles(1);
    SetShowMessages(true);
  }
  CBushou* attackRuler = DecisionRuler(war->GetAttackerKunshu());
  for (CGameObject* e : list) {
    auto* p = static_cast<CBushou*>(e);
    if (p == o) continue;
    if (p->IsPlayer()) {
      Speak(o, FormatWorldMessage(19012, {o, p, attackRuler, city}));
      Speak(p, FormatWorldMessage(19013, {p, o, attackRuler, city}));
    }
    // One call: it writes the player's record, and two players' records
    // mirror each other.
    if (p->IsPlayer() || o->IsPlayer()) p->AddIntimacy(o, 1);
  }
  if (!list.IsEmpty()) {
    // The officer in charge commands if he made the list, otherwise the one at its head. The
    // force's gunshi becomes advisor if he is present and not already commander; failing that, the
    // first other officer in the order of intelligence. A garrison of one has no advisor. All this
    // must precede FormGarrison.
    CBushou* chief = list.Contains(o) ? o : static_cast<CBushou*>(list.GetHead());
    chief->SetWarCommander();
    CBushou* gunshi = IsValidKunshu(force) ? force->GetGunshi() : NoneBushou();
    if (IsValidBushou(gunshi) && list.Contains(gunshi) && gunshi != chief) {
      gunshi->SetWarAdvisor();
    } else {
      CBushouList wise(50);
      wise.Assign(list);
      wise.Sort0([](ListArg* block) { return ListElement<CBushou>(block)->GetIntelligence(); }, 0);
      for (CGameObject* w : wise)
        if (w != chief) {
          static_cast<CBushou*>(w)->SetWarAdvisor();
          break;
        }
    }
  }
  FormGarrison(list);
  // Troop kinds are assigned after the garrison is formed, because idle officers have no unit
  // before that. The order is a preference: 6, then 1, then 4 with a 20 percent chance, else 0.
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->IsActive() || u->GetArmyKind() != 3) continue;
    CBushou* b = u->GetBushou();
    // Each kind needs the one piece of equipment of its name: 霹靂車, 藤甲, 弩.
    b->SetHeika(b->CanUseHeika(1u << 6)                          ? 6
                : b->CanUseHeika(1u << 1)                        ? 1
                : (b->CanUseHeika(1u << 4) && RandomPercent(20)) ? 4
                                                                 : 0);
  }
  return 1;
}

// ---- withdrawals ----

void CWarSakusenAIProcess::ReleaseCapturedOf(int side) {
  // Turns a side's captured units into withdrawn ones bound for their own army's city. The winners
  // are freed this way before the armies leave, because the withdrawal steps pass over captured
  // units and would leave them as prisoners for the aftermath.
  CWarManager* war = War();
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou() || u->GetState() != kButaiCaptured || !IsSideKind(side, u->GetArmyKind())) continue;
    u->SetState(kButaiWithdrawn);
    u->SetCaptor(NoneBushou());
    u->SetWithdrawalToshi(war->GetArmyToshi(u->GetArmyKind()));
  }
}

namespace {
bool AnyPlayerForceInWar(CWarManager* war) {
  for (int k = 0; k < kWarArmyKinds; ++k) {
    CKunshu* f = war->GetArmyKunshu(k);
    if (IsValidKunshu(f) && f->IsPlayerKunshu()) return true;
  }
  return false;
}
}  // namespace

// Everybody goes home at the war's end; the units keep the officers they took,
// whose fate the aftermath decides (the winners' own were freed before).
void CWarSakusenAIProcess::WithdrawAttackers() {
  CWarManager* war = War();
  const bool tell = AnyPlayerForceInWar(war);
  CBushouList home(50);
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou()) continue;
    const int k = u->GetArmyKind();
    // Read before the unit is sent off, so that the message depends on whether it was on the
    // field. Units still on the way leave silently.
    const bool active = u->IsActive();
    // The defender's relief and allied armies (kinds 4 and 5) go home with
    // the attackers, but, like them, only units on the field or still on
    // the way: a unit already gone keeps where it went, and one taken or
    // fallen its fate for the aftermath (sending it home would free a
    // prisoner or raise the fallen).
    if ((k >= 0 && k <= 2) || k == 4 || k == 5) {
      if (!active && u->GetState() != kButaiWaiting) continue;
      LeaveForCity(u, war->GetArmyToshi(k), 0);
      if (active && tell && k <= 2) Tell(FormatWorldMessage(23053, {u->GetBushou(), war->GetArmyToshi(k)}));
      // Officers of the defender's relief army are listed apart and handed to the war manager.
      // WithdrawDefenders does the same with the attacker's kind 1 army.
      if (k == 4) home.AddTail(u->GetBushou());
    }
  }
  war->SetWithdrawnBushouList(home);
}

// Ends a war the attackers won. The defenders leave, and the attackers' kinds 1 and 2 return to
// their own cities, while units of kind 0 are left as they are. Without a valid refuge the
// garrison is sent to the defended city itself.
void CWarSakusenAIProcess::WithdrawDefenders(CToshi* city) {
  CWarManager* war = War();
  CToshi* target = war->GetDefenceCity();
  if (!IsValidToshi(city)) city = target;
  const bool tell = AnyPlayerForceInWar(war);
  CBushouList home(50);
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou()) continue;
    const int k = u->GetArmyKind();
    const bool active = u->IsActive();
    const bool present = active || u->GetState() == kButaiWaiting;
    if ((k == 1 || k == 2) && present) {
      LeaveForCity(u, war->GetArmyToshi(k), 0);
      if (k == 1) home.AddTail(u->GetBushou());
    } else if (k == 3 && (present || (u->GetState() == kButaiWithdrawn && u->GetWithdrawalToshi() == target))) {
      LeaveForCity(u, city, 0);
      if (active && tell && city != target) Tell(FormatWorldMessage(23053, {u->GetBushou(), city}));
    } else if ((k == 4 || k == 5) && present) {  // present only, as for the attackers
      LeaveForCity(u, war->GetArmyToshi(k), 0);
      if (active && tell) Tell(FormatWorldMessage(23053, {u->GetBushou(), war->GetArmyToshi(k)}));
    }
  }
  war->SetWithdrawnBushouList(home);
}

// ---- commendation and the report ----

void CWarSakusenAIProcess::CommendBestUnits() {
  // Praises the three units with the most merit on the winning side. It looks at active units, so
  // it has to run before the armies are sent home. Nothing is shown or ranked unless one of the
  // winners' active units is under a player.
  CWarManager* war = War();
  const bool attackerWon = CWarManager::IsAttackerVictory(war->GetResult());
  const int side = attackerWon ? kAttackers : kDefenders;
  std::vector<CWarButai*> winners;
  bool player = false;
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && IsSideKind(side, u->GetArmyKind())) {
      winners.push_back(u);
      player |= war->IsUnitUnderPlayer(u);
    }
  }
  if (!player || winners.empty()) return;
  const int mainKind = side == kAttackers ? 0 : 3;
  CWarButai* leader = nullptr;
  int best = -1;
  CKunshu* winForce = SideForce(side);
  CBushou* gunshi = IsValidKunshu(winForce) ? winForce->GetGunshi() : NoneBushou();
  for (CWarButai* u : winners) {
    if (u->GetArmyKind() != mainKind) continue;
    // The weights outrank merit, so role decides first. An advisor who is also the force's gunshi
    // with 5000 merit reaches 305000, still below the commander's 400000. If no unit of the main
    // army is active, the unit with the most merit speaks instead.
    const int key = (u->GetRole() == kRoleSoudaishou ? 400000 : 0) + (u->GetRole() == kRoleSangun ? 200000 : 0) +
                    (u->GetBushou() == gunshi ? 100000 : 0) + u->GetBushou()->GetMerit();
    if (key > best) best = key, leader = u;
  }
  std::vector<CWarButai*> top = winners;
  // The stable sort keeps slot order among equal merits, so the same battle gives the same
  // ranking.
  std::stable_sort(top.begin(), top.end(), [](CWarButai* a, CWarButai* b) { return a->GetMerit() > b->GetMerit(); });
  if (top.size() > 3) top.resize(3);
  if (!leader) leader = top.front();
  CBushou* lb = leader->GetBushou();
  CToshi* city = war->GetDefenceCity();
  if (attackerWon)
    Speak(lb, FormatWorldMessage(23132, {lb, city}));
  else
    Speak(lb, FormatWorldMessage(23133, {lb, city, SideForce(1 - side)}));
  CString list;
  static constexpr int kLine[] = {23134, 23135, 23136};
  for (std::size_t i = 0; i < top.size(); ++i) {
    const CString line = FormatWorldMessage(kLine[i]);
    if (i) list += "\n";
    list += FormatMessageText(line, {top[i]->GetBushou()->GetName(), top[i]->GetMerit()});
  }
  Tell(list);
  CBushou* first = top[0]->GetBushou();
  CBushou* second = top.size() > 1 ? top[1]->GetBushou() : NoneBushou();
  Speak(lb, FormatWorldMessage(attackerWon ? 23137 : 23140, {lb, first}));
  Speak(first, FormatWorldMessage(attackerWon ? 23143 : 23146, {first, lb}));
  if (first->IsPlayer()) first->AddHistory(FormatWorldMessage(47121, {first, lb, city}), 0, 15, -1, -1);
  if (IsValidBushou(second)) {
    Speak(lb, FormatWorldMessage(attackerWon ? 23150 : 23153, {lb, second}));
    Speak(second, FormatWorldMessage(attackerWon ? 23156 : 23159, {second, lb}));
  }
  if (top.size() > 2) Speak(top[2]->GetBushou(), FormatWorldMessage(23162, {top[2]->GetBushou(), lb}));
  Speak(lb, FormatWorldMessage(attackerWon ? 23164 : 23165, {lb}));
  // Praise makes strangers acquainted: an intimacy of 0 becomes 1, and an existing one is left
  // alone. This is written for players only, from either side, and skipped when the praised
  // officer is the speaker.
  for (CBushou* b : {first, second}) {
    if (!IsValidBushou(b) || b == lb) continue;
    if (lb->IsPlayer() && lb->GetIntimacyRaw(b) == 0) lb->SetIntimacy(b, 1);
    if (b->IsPlayer() && b->GetIntimacyRaw(lb) == 0) b->SetIntimacy(lb, 1);
  }
  for (std::size_t i = 0; i < top.size(); ++i) top[i]->SetMeritRank(static_cast<int>(i) + 1);
}

CString CWarSakusenAIProcess::OutcomeLine(int result, bool siege) const {
  (void)siege;
  CWarManager* war = War();
  static constexpr int kLine[] = {19081, 19077, 19078, 19079, 19082, 19081, 19077, 19078, 19079, 19080};
  if (result < 0 || result > 9) return CString();
  CBushou* loserRuler = DecisionRuler(result <= 4 ? war->GetDefenderKunshu() : war->GetAttackerKunshu());
  if (result == 4) return FormatWorldMessage(kLine[result], {war->GetDefenceCity()});
  if (result == 9) return FormatWorldMessage(kLine[result], {DecisionRuler(war->GetAttackerKunshu())});
  return FormatWorldMessage(kLine[result], {loserRuler, war->GetDefenceCity()});
}

// Tells the player what happened in battles he did not see. Each part sets its own flag once it
// has been gathered, so the many callers can ask for the report without repeating it. The flag
// argument is passed on to the status window.
void CWarSakusenAIProcess::ReportAutoBattles(int flag) {
  CWarManager* war = War();
  CBushou* attackRuler = DecisionRuler(war->GetAttackerKunshu());
  CBushou* defendRuler = DecisionRuler(war->GetDefenderKunshu());
  const bool siegeDue = !war->TestFlag(kWarReportSiegeShown) &&
                        (war->TestFlag(kWarSiegeHidden) || war->TestFlag(kWarSiegeHandOver)) &&
                        war->GetSiegeResult() != -1;
  std::vector<CString> entries;
  auto changedSides = [&](std::uint32_t mark) {
    for (int slot = 0; slot < kWarButaiSlots; ++slot) {
      CWarButai* u = war->GetButai(slot);
      if (!u->HasBushou() || !u->TestMark(mark)) continue;
      // A marked unit stands in the army it joined, so a kind 0 unit left the defending ruler for
      // the attacking one, and a kind 3 unit the reverse. For other kinds no rulers are named.
      const int k = u->GetArmyKind();
      CBushou* left = k == 0 ? defendRuler : k == 3 ? attackRuler : NoneBushou();
      CBushou* joined = k == 0 ? attackRuler : k == 3 ? defendRuler : NoneBushou();
      entries.push_back(FormatWorldMessage(19076, {u->GetBushou(), left, joined}));
    }
  };
  if (!war->TestFlag(kWarReportFieldShown) && (war->TestFlag(kWarAutomatic) || war->TestFlag(kWarFieldHandOver))) {
    const int plan = war->GetAchievedPlan();
    if (plan >= 0 && plan <= 3)
      entries.push_back(FormatWorldMessageWith(19075, {attackRuler}, {CWarManager::GetPlanName(plan)}));
    else if (plan == 4)
      entries.push_back(FormatWorldMessage(19073, {defendRuler}));
    else if (plan == 5)
      entries.push_back(FormatWorldMessage(19074, {defendRuler}));
    else if (plan == 6)
      entries.push_back(FormatWorldMessage(19072, {defendRuler}));
    changedSides(kMarkDefectedField);
    // When the siege is reported in the same text, its outcome replaces that of the field battle,
    // so the reader gets one final result.
    if (!siegeDue) {
      const CString line = OutcomeLine(war->GetFieldResult(), false);
      if (!line.IsEmpty()) entries.push_back(line);
    }
    war->SetFlag(kWarReportFieldShown);
  }
  if (siegeDue) {
    changedSides(kMarkDefectedSiege);
    const CString line = OutcomeLine(war->GetSiegeResult(), true);
    if (!line.IsEmpty()) entries.push_back(line);
    war->SetFlag(kWarReportSiegeShown);
  }
  CString text;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    CString entry = entries[i];
    // One-line entries get a closing line break, and a further break goes before every entry but
    // the first. Two one-line entries are thus separated by an empty line.
    if (entry.Find('\n') < 0) entry += "\n";
    if (i) text += "\n";
    text += entry;
  }
  if (text.IsEmpty()) return;
  ShowWarStatusEx(text, IsValidToshi(war->GetArmyToshi(0)) ? war->GetArmyToshi(0)->GetId() : -1,
                  IsValidToshi(war->GetArmyToshi(3)) ? war->GetArmyToshi(3)->GetId() : -1,
                  IsValidToshi(war->GetArmyToshi(1)) ? war->GetArmyToshi(1)->GetId() : -1,
                  IsValidToshi(war->GetArmyToshi(4)) ? war->GetArmyToshi(4)->GetId() : -1,
                  IsValidToshi(war->GetArmyToshi(2)) ? war->GetArmyToshi(2)->GetId() : -1,
                  IsValidToshi(war->GetArmyToshi(5)) ? war->GetArmyToshi(5)->GetId() : -1, flag);
}

// Gives the player a rough figure instead of the true count, cut down to whole units: 9999 men are
// reported as 9 thousands and 25000 as 2 ten-thousands.
CString CWarSakusenAIProcess::SoldierEstimate(std::int64_t soldiers) {
  if (soldiers <= 0) return "0";
  if (soldiers < 1000) return kEstimateFew;
  if (soldiers < 10000) return FormatMessageText(kEstimateThousands, {static_cast<long long>(soldiers / 1000)});
  return FormatMessageText(kEstimateTenThousands, {static_cast<long long>(soldiers / 10000)});
}

// ---- after the field battle ----

CWarYasenAfterProcess::CWarYasenAfterProcess(CTask* parent) : CWarSakusenAIProcess(parent) {
  // Messages are shown only for a field battle that was neither automatic nor handed over.
  // TellForced and ReportAutoBattles are what reach the player otherwise. Without a war manager
  // messages stay off.
  CWarManager* war = GetWarManager();
  SetShowMessages(war && !war->TestFlag(kWarAutomatic) && !war->TestFlag(kWarFieldHandOver));
}

void CWarYasenAfterProcess::Run() {
  CWarManager* war = War();
  // One step per call: announce, settle, then state 2, which falls to the default and returns to
  // the parent. By then m_result says what follows: 11 no siege, 12 a siege, 13 a siege fought
  // automatically.
  switch (m_state) {
    case kAnnounce:
      if (!war->TestFlag(kWarAutomatic)) AnnounceResult();
      m_state = kSettle;
      return;
    case kSettle:
      if (CWarManager::IsDefenderVictory(war->GetResult()))
        DefenderWon();
      else
        AttackerWon();
      m_state = 2;
      return;
    default:
      SetNext(GetParent(), 0);
      return;
  }
}

void CWarYasenAfterProcess::DefenderWon() {
  CWarManager* war = War();
  ReleaseCapturedOf(kDefenders);
  if (CanChase(kDefenders, NoneToshi()) && DecidePursuit(kDefenders)) {
    const AllyChoice allies = DecideAllies(kDefenders);
    const RearGuard rear = ChooseRearGuard(kAttackers, NoneToshi());
    Pursue(kDefenders, allies, rear, NoneToshi());
  }
  ReportAutoBattles(0);
  TellForced(FormatWorldMessage(23070, {war->GetAttackerKunshu(), war->GetDefenderKunshu(), war->GetDefenceCity()}));
  CommendBestUnits();
  WithdrawAttackers();
  m_result = 11;
}

void CWarYasenAfterProcess::AttackerWon() {
  CWarManager* war = War();
  CToshi* city = war->GetDefenceCity();
  ReleaseCapturedOf(kAttackers);
  // The garrison normally flees into its own city. If that city can no longer be defended, it
  // falls back on a friendly neighbour, and with none, or no garrison unit on the field, there is
  // no refuge and the garrison is not chased.
  CToshi* refuge = city;
  if (GetDefenceSituation() != 0) {
    CToshiList neighbours(10);
    if (war->GetFriendlyNeighbours(neighbours) > 0 && war->CountArmyButai(3, true) > 0) {
      refuge = ChooseRetreatCity();
      AnnounceRetreat(refuge);
    } else {
      refuge = NoneToshi();
    }
  }
  if (CanChase(kAttackers, refuge) && DecidePursuit(kAttackers)) {
    const AllyChoice allies = DecideAllies(kAttackers);
    const RearGuard rear = ChooseRearGuard(kDefenders, refuge);
    Pursue(kAttackers, allies, rear, refuge);
  }
  // Asked again because the pursuit may have taken the ruler or the last soldiers. Any value but 0
  // means the city falls without a siege.
  const int situation = GetDefenceSituation();
  AnnounceDefenceSituation(situation);
  CKunshu* attackers = war->GetAttackerKunshu();
  CKunshu* defenders = war->GetDefenderKunshu();
  if (situation != 0) {
    ReportAutoBattles(1);
    TellForced(FormatWorldMessage(23066, {attackers, defenders, city}));
    CommendBestUnits();
    WithdrawDefenders(refuge);
    m_result = 11;
    return;
  }
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (u->IsActive() && u->IsDefender()) Tell(FormatWorldMessage(23053, {u->GetBushou(), city}));
  }
  if (!DecideSiege()) {
    // The attackers won the field but go home, so the result is changed to 8. The defenders'
    // captured officers are then freed as the winners' are, before the attackers leave with their
    // prisoners.
    war->SetResult(8);
    ReleaseCapturedOf(kDefenders);
    ReportAutoBattles(0);
    WithdrawAttackers();
    TellForced(FormatWorldMessage(23068, {attackers, defenders, city, war->GetAttackCity()}));
    m_result = 11;
    return;
  }
  CToshi* retreat = NoneToshi();
  if (!PrepareDefence(retreat)) {
    ReportAutoBattles(1);
    TellForced(FormatWorldMessage(23071, {defenders, city, retreat}));
    // Idle officers go first, as they have no unit that WithdrawDefenders could move. Commendation
    // still has to come before that withdrawal.
    AbandonCityOfficers(retreat);
    TellForced(FormatWorldMessage(23066, {attackers, defenders, city}));
    CommendBestUnits();
    WithdrawDefenders(retreat);
    m_result = 11;
    return;
  }
  war->UpdatePlayerArmies();
  const int morale = war->GetAttackerMorale();
  // The siege begins with fewer days when the attackers are tired: morale 55 cuts 4, so 10 days
  // become 6, and at least 1 remains. The same 55 then rises to 85, capped at 100. The cut must
  // use the morale read before that raise.
  const int cut = morale >= 80 ? 0 : morale >= 60 ? 2 : morale >= 40 ? 4 : morale >= 20 ? 6 : 8;
  war->SetDaysLeft(std::max(war->GetDaysLeft() - cut, 1));
  war->SetAttackerMorale(std::min(morale + 30, 100));
  war->SetDefenderMorale(70);
  if (IsNoPlayerLeft() || AskAutomaticSiege()) {
    Tell(FormatWorldMessage(23069, {attackers, city}));
    m_result = 13;
  } else {
    ReportAutoBattles(1);
    Tell(FormatWorldMessage(23069, {attackers, city}));
    m_result = 12;
  }
}

// True means the siege is fought without the player. A player's officer who is active or on the
// way rules that out at once.
bool CWarYasenAfterProcess::AskAutomaticSiege() {
  CWarManager* war = War();
  for (int slot = 0; slot < kWarButaiSlots; ++slot) {
    CWarButai* u = war->GetButai(slot);
    if (!u->HasBushou()) continue;
    if ((u->IsActive() || u->GetState() == kButaiWaiting) && u->GetBushou()->IsPlayer()) return false;
  }
  CBushou* defender = war->GetArmyBushou(3);
  if (IsValidBushou(defender) && defender->IsPlayer()) {
    ReportAutoBattles(1);
    // The answer is inverted: the question offers the player the siege, so yes means he fights it
    // himself.
    return !Ask(FormatWorldMessage(19047, {defender, war->GetDefenceCity()}));
  }
  return war->TestFlag(kWarOpeningSet);
}

// ---- after the siege ----

CWarKoujousenAfterProcess::CWarKoujousenAfterProcess(CTask* parent) : CWarSakusenAIProcess(parent) {
  CWarManager* war = GetWarManager();
  SetShowMessages(war && !war->TestFlag(kWarSiegeHidden) && !war->TestFlag(kWarSiegeHandOver));
}

void CWarKoujousenAfterProcess::Run() {
  CWarManager* war = War();
  switch (m_state) {
    case kStart:
      m_state = kSettle;
      return;
    case kSettle:
      if (CWarManager::IsDefenderVictory(war->GetResult()))
        DefenderWon();
      else
        AttackerWon();
      m_state = 2;
      return;
    default:
      SetNext(GetParent(), 0);
      return;
  }
}

void CWarKoujousenAfterProcess::DefenderWon() {
  CWarManager* war = War();
  CToshi* city = war->GetDefenceCity();
  ReleaseCapturedOf(kDefenders);
  if (CanChase(kDefenders, NoneToshi()) && DecidePursuit(kDefenders)) {
    const AllyChoice allies = DecideAllies(kDefenders);
    const RearGuard rear = ChooseRearGuard(kAttackers, NoneToshi());
    Pursue(kDefenders, allies, rear, NoneToshi());
  }
  ReportAutoBattles(0);
  TellForced(FormatWorldMessage(23067, {war->GetAttackerKunshu(), war->GetDefenderKunshu(), city}));
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kPlayerCount; ++i) {
      CBushou* p = data->GetPlayerBushou(i);
      // This entry goes to players who watched from inside: free officers staying in the city
      // without a unit in the war. After an attackers' victory the test for free officers is
      // dropped and the wider reader mask is used.
      if (!IsValidBushou(p) || war->IsBushouInWar(p) || p->GetToshi() != city || !p->IsZaiya()) continue;
      p->AddHistory(FormatWorldMessage(47126, {p, DecisionRuler(war->GetDefenderKunshu()), city}), 0,
                    kHistoryFreeOfficers, -1, -1);
    }
  }
  CommendBestUnits();
  WithdrawAttackers();
}

void CWarKoujousenAfterProcess::AttackerWon() {
  CWarManager* war = War();
  CToshi* city = war->GetDefenceCity();
  ReleaseCapturedOf(kAttackers);
  // The city itself has fallen, so unlike after the field battle it cannot serve as refuge.
  // Without a friendly neighbour the garrison's units are neither announced as retreating nor
  // chased, and WithdrawDefenders then leaves them registered to the defended city.
  CToshi* refuge = NoneToshi();
  CToshiList neighbours(10);
  if (war->GetFriendlyNeighbours(neighbours) > 0 && war->CountArmyButai(3, true) > 0) {
    refuge = ChooseRetreatCity();
    AnnounceRetreat(refuge);
  }
  if (CanChase(kAttackers, refuge) && DecidePursuit(kAttackers)) {
    const AllyChoice allies = DecideAllies(kAttackers);
    const RearGuard rear = ChooseRearGuard(kDefenders, refuge);
    Pursue(kAttackers, allies, rear, refuge);
  }
  ReportAutoBattles(1);
  TellForced(FormatWorldMessage(23066, {war->GetAttackerKunshu(), war->GetDefenderKunshu(), city}));
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kPlayerCount; ++i) {
      CBushou* p = data->GetPlayerBushou(i);
      if (!IsValidBushou(p) || war->IsBushouInWar(p) || p->GetToshi() != city) continue;
      p->AddHistory(FormatWorldMessage(47125, {p, DecisionRuler(war->GetAttackerKunshu()), city}), 0,
                    kHistoryOrdinaryAndFreeOfficers, -1, -1);
    }
  }
  CommendBestUnits();
  WithdrawDefenders(refuge);
}

CTask* MakeFieldDecision(CTask* parent) { return new CWarYasenAfterProcess(parent); }
CTask* MakeSiegeDecision(CTask* parent) { return new CWarKoujousenAfterProcess(parent); }
