/*
 * Opens a war as a state machine: each Run call does one step and stores the next in m_state. The
 * steps fill m_army, turn those officers into units through the shared CWarManager, and then set
 * weather, morale, budgets and arrival days from the units raised. The order matters, because the
 * battlefield lookup needs the attack city and the starting values loop over units the earlier
 * steps added. A city without an owner, without a defence or given up cuts the path short: a
 * request is posted to the war sequence and m_state becomes 2. On state 2 the next Run hands
 * control back to the parent task.
 */
#include "war/road/WarOpeningProcess.h"

#include <algorithm>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarYasenMap.h"
#include "war/road/WarRoadTexts.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/PresentationRecorder.h"
#include "world/Shuu.h"
#include "world/Skills.h"
#include "world/Spot.h"
#include "world/Toshi.h"

namespace {
// These values are also the indexes of kRouteDelay in ComputeArrivalDay, so renumbering a route
// means reordering that table.
constexpr int kRoadRouteNormal = 0, kRoadRouteMountain = 1, kRoadRouteRiver = 2, kRoadRouteSea = 3, kRoadRoutePlank = 4;

CBushou* RoadRuler(const CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }
int RoadMonth() {
  CGameData* data = GetGameDataOfDoc();
  // Without game data the month falls back to 1, so the weather and wind draws still get a month.
  return data ? data->GetGameRecord()->GetMonth() : 1;
}
}  // namespace

// Null pointers are replaced by the None objects here, so later steps test with the IsValid
// functions instead of against null. Armies 0 and 1 are just stored as lists; Run makes units of
// them in its first two steps.
CWarOpeningProcess::CWarOpeningProcess(CTask* parent, const CBushouList& attack, CBushou* attackHead,
                                       const CBushouList& reinforcement, CBushou* reinforcementHead, CToshi* target)
    : CWarProcess(parent),
      m_target(target ? target : NoneToshi()),
      m_source(NoneToshi()),
      m_decider(NoneBushou()),
      m_commander(NoneBushou()),
      m_party(NoneKunshu()) {
  CWarManager* war = GetWarManager();
  m_army[0].Assign(attack);
  war->SetArmyBushou(0, attackHead ? attackHead : NoneBushou());
  m_army[1].Assign(reinforcement);
  war->SetArmyBushou(1, reinforcementHead ? reinforcementHead : NoneBushou());
  war->SetCastleDefence(IsValidToshi(m_target) ? m_target->GetDefence() : 0);
}

// ---- terms ----

int CWarOpeningProcess::ForceStrength(const CKunshu* force) {
  // Cities weigh most. With 10,000 soldiers, 10 officers and 2 cities the result is 20 + 30 + 200
  // = 250. The division drops a remainder below 500 soldiers.
  if (!IsValidKunshu(force)) return 0;
  return force->GetTotalSoldiers() / 500 + force->GetBushouCount() * 3 + force->GetToshiCount() * 100;
}
int CWarOpeningProcess::OfficerScore(const CBushou* b) {
  // There is no validity check, so callers pass real officers. 5,000 soldiers, intelligence 80 and
  // war 70 give 50 + 80 + 70 = 200; 100 soldiers count as much as one ability point.
  return b->GetSoldiers() / 100 + b->GetIntelligence() + b->GetWar();
}
// Here players' officers pass; IsEligible adds the test that shuts them out, and the collecting of
// computer candidates goes through that one.
bool CWarOpeningProcess::IsPlayerEligible(const CBushou* b) {
  return IsValidBushou(b) && (b->IsGunshi() || b->IsIppan()) && b->GetSoldiers() >= 1;
}
bool CWarOpeningProcess::IsEligible(const CBushou* b) { return IsPlayerEligible(b) && !b->IsPlayer(); }
// Wider than IsEligible: whoever serves and leads at least one soldier may defend, players'
// officers included.
bool CWarOpeningProcess::IsDefenderOfficer(const CBushou* b) {
  return IsValidBushou(b) && b->IsServing() && b->GetSoldiers() >= 1;
}
int CWarOpeningProcess::CollectEligible(const CToshi* city, CBushouList& list) {
  // The list is emptied before the city is checked, so an invalid city gives 0 and an empty list,
  // with nothing left from an earlier call.
  list.RemoveAll();
  if (!IsValidToshi(city)) return 0;
  CBushouList all(50);
  city->GetServingBushou(all);
  for (CGameObject* o : all)
    if (IsEligible(static_cast<CBushou*>(o))) list.AddTail(o);
  return list.GetCount();
}
int CWarOpeningProcess::CollectDefenders(const CToshi* city, CBushouList& list) {
  list.RemoveAll();
  if (!IsValidToshi(city)) return 0;
  CBushouList all(50);
  city->GetServingBushou(all);
  for (CGameObject* o : all)
    if (IsDefenderOfficer(static_cast<CBushou*>(o))) list.AddTail(o);
  return list.GetCount();
}
long long CWarOpeningProcess::CitySoldiers(const CToshi* city) {
  // Counts the soldiers of eligible officers, not the whole garrison: those led by players'
  // officers are left out.
  CBushouList list(50);
  CollectEligible(city, list);
  long long sum = 0;
  for (CGameObject* o : list) sum += static_cast<CBushou*>(o)->GetSoldiers();
  return sum;
}
int CWarOpeningProcess::EntryPoint(const CToshi* target, const CToshi* city) {
  if (!IsValidToshi(target) || !IsValidToshi(city)) return -1;
  // The slot is looked up from the target's side, so the two arguments can't be swapped. A city in
  // the third slot, n = 2, gives 41.
  for (int n = 0; n < kNeighbourSlots; ++n)
    if (target->GetNeighbour(n) == city) return 21 + 10 * n;
  return -1;
}
CString CWarOpeningProcess::TroopText(long long soldiers) {
  // Both units round down, but the thousands don't go below 1: 400 soldiers read as 1 thousand,
  // 9,999 as 9 thousand and 25,000 as 2 ten-thousands.
  if (soldiers < 10000) return FormatMessageText(kTroopThousands, {std::max<long long>(soldiers / 1000, 1)});
  return FormatMessageText(kTroopTenThousands, {soldiers / 10000});
}
int CWarOpeningProcess::StrategyFactor(int tendency) {
  // DefendAsComputer multiplies the defenders' strength by this factor, so a commander with a
  // higher one holds the city against greater odds. A tendency outside 0 to 6 counts as 2.
  static constexpr int kFactor[] = {2, 2, 3, 4, 5, 3, 4};
  return tendency >= 0 && tendency <= 6 ? kFactor[tendency] : 2;
}

// ---- display ----

bool CWarOpeningProcess::Ask(const CString& text) {
  CGameDocLink* doc = GetGameDoc();
  // Without a document the answer is no, which DecideParticipation takes as a battle fought
  // automatically.
  return doc && Services().presenter->AskYesNo(text);
}
void CWarOpeningProcess::Tell(const CString& text) { ShowMessage(text, -1); }
void CWarOpeningProcess::Speak(CBushou* speaker, const CString& text) { ShowBushouSpeech(speaker, text); }
bool CWarOpeningProcess::ScriptSpent() const {
  // With windows a player can still answer, so the script never counts as spent. Without them, a
  // missing document or an empty answer list does, and that is what ends the loop in
  // DefendAsPlayer.
  if (AppServices().display->ShowsWindows()) return false;
  return !GetGameDoc() || PresenterRecord().answers.empty();
}
void CWarOpeningProcess::PostToSequence(int request) { PostRequest(CWarSequenceProcess::kTypeCode, request); }

// ---- steps ----

void CWarOpeningProcess::Run() {
  CWarManager* war = GetWarManager();
  // kStart takes no call of its own: the first Run already raises the attacking army.
  if (m_state == kStart) m_state = kAttackArmy;
  switch (m_state) {
    case kAttackArmy:
      if (!m_army[0].IsEmpty()) {
        // The army's city is read from the head of the list before AddArmyButai reorders the list.
        war->SetArmyToshi(0, m_army[0].GetHead()->GetToshi());
        AddArmyButai(m_army[0], 0);
        MakeAllAcquainted(m_army[0]);
      }
      m_state = kReinforcements;
      return;
    case kReinforcements:
      if (IsValidBushou(war->GetArmyBushou(1)) && !m_army[1].IsEmpty()) {
        CToshi* city = m_army[1].GetHead()->GetToshi();
        war->SetArmyToshi(1, city);
        // The arrival base is -1 when the reinforcements' city is no neighbour of the target.
        war->SetArrivalBase(1, EntryPoint(m_target, city));
        AddArmyButai(m_army[1], 1);
        MakeAllAcquainted(m_army[1]);
      }
      m_state = kJointArmy;
      return;
    case kJointArmy:
      SetupJointArmy();
      m_state = kBattlefield;
      return;
    case kBattlefield: {
      CSpot* spot = IsValidToshi(m_target) ? m_target->GetSpotTo(war->GetAttackCity()) : nullptr;
      // -1 stands for no usable road spot, whether the target is invalid or has no valid spot
      // towards the attack city.
      war->SetBattlefieldNumber(spot && spot->IsValid() ? spot->GetId() : -1);
      if (CWarYasenMap* map = GetWarYasenMap()) map->Load();
      m_state = kDeclareAttack;
      return;
    }
    case kDeclareAttack:
      // On false the state must stay as it is: DeclareAttack has already set it to 2 and posted
      // its request, and moving on would start a defence for a war that is decided.
      if (DeclareAttack()) m_state = kSetupDefence;
      return;
    case kSetupDefence:
      if (SetupDefence()) m_state = kRescueArmy;
      return;
    case kRescueArmy:
      SetupRescueArmy();
      m_state = kSupportArmy;
      return;
    case kSupportArmy:
      SetupSupportArmy();
      m_state = kSpareStep;
      return;
    case kSpareStep:
      m_state = kStartingValues;
      return;
    case kStartingValues:
      SetStartingValues();
      m_state = kParticipation;
      return;
    case kParticipation:
      DecideParticipation();
      // No case matches 2, so the next Run reaches the default branch and passes control to the
      // parent.
      m_state = 2;
      return;
    default:
      if (m_state <= 2) SetNext(GetParent(), 0);
      return;
  }
}

void CWarOpeningProcess::AddArmyButai(CBushouList& list, int armyKind) {
  if (list.IsEmpty()) return;
  // The key 20001 puts the war commander before officers with up to 20,000 soldiers, so he is
  // added first; the others follow by soldiers. The caller's list keeps this new order, and roles
  // must be set before the call.
  SortOfficers(list, [](CBushou* b) { return b->IsWarCommander() ? 20001 : b->GetSoldiers(); });
  CWarManager* war = GetWarManager();
  for (CGameObject* o : list) war->AddButai(static_cast<CBushou*>(o), armyKind);
}

// Bit k of the flags says that kind k is open to the officer; 0 is the fallback and needs no bit.
// Higher war prefers 3, 7, 2, 1, while equal or higher intelligence tries 4, 1 and 6 first. With
// bits 1 and 3 set, war 70 and intelligence 60 give 3, but war 60 and intelligence 70 give 1.
int CWarOpeningProcess::ChooseHeika(CBushou* b, int joint) {
  const unsigned f = b->GetHeikaFlags();
  auto has = [f](int k) { return ((f >> k) & 1u) != 0; };
  const int w = b->GetWar(), i = b->GetIntelligence();
  // Bit 4 alone isn't enough: a strong fighter, war 75 or more, also needs the recovery skill.
  const bool crossbow = has(4) && (b->HasSkill(kSkillRecovery) || w < 75);
  auto cavalry = [&]() -> int {
    if (has(3) && has(7)) return RandomPercent(66) ? 3 : 7;
    for (int k : {3, 7, 2})
      if (has(k)) return k;
    return -1;
  };
  CBushou* ruler = RoadRuler(b->GetKunshu());
  // Under a ruler of either bloodline, kinds 3 and 2 come before the officer's own abilities. With
  // neither bit set the normal choice below applies.
  if (IsValidBushou(ruler) && (ruler->GetBloodline() == 144 || ruler->GetBloodline() == 406)) {
    if (has(3)) return 3;
    if (has(2)) return 2;
  }
  if (w > i) {
    if (has(3) && has(7)) return RandomPercent(66) ? 3 : 7;
    for (int k : {3, 7, 2, 1})
      if (has(k)) return k;
    if (crossbow) return 4;
    if (has(6)) return 6;
    // Kind 5 is open just to calls with a nonzero joint; DefendAsComputer passes 0, so its
    // defenders don't get it.
    if (joint && has(5)) return 5;
    return 0;
  }
  if (crossbow) return 4;
  // The second half repeats the crossbow condition, so an officer who gets here and meets it lacks
  // bit 4. With the spy skill he then takes 0 even if bits 1 or 6 are set.
  if (b->HasSkill(kSkillSpy) && (b->HasSkill(kSkillRecovery) || w < 75)) return 0;
  for (int k : {1, 6})
    if (has(k)) return k;
  if (joint && has(5)) return 5;
  const int c = cavalry();
  return c >= 0 ? c : 0;
}

void CWarOpeningProcess::AssignHeika(const CBushouList& list, int joint) {
  for (CGameObject* o : list) {
    auto* b = static_cast<CBushou*>(o);
    b->SetHeika(ChooseHeika(b, joint));
  }
}

bool CWarOpeningProcess::PlayerConcernedAtFall() const {
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  CWarManager* war = GetWarManager();
  CToshi* from = war->GetAttackCity();
  CKunshu* a = war->GetAttackerKunshu();
  CKunshu* owner = m_target->GetKunshu();
  // One concerned player is enough. A player who is ruler, strategist or governor counts wherever
  // he is, even in a third force; lower ranks need a tie to one of the two sides or cities.
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsPlayer()) continue;
    if (b->IsKunshu() || b->IsGunshi() || b->IsTaishu()) return true;
    if (b->IsIppan() && (b->GetKunshu() == a || b->GetKunshu() == owner)) return true;
    if (b->IsZaiya() && (b->GetToshi() == from || b->GetToshi() == m_target)) return true;
    if ((b->IsIppan() || b->IsZaiya()) && (b->KnowsToshi(from) || b->KnowsToshi(m_target))) return true;
  }
  return false;
}

bool CWarOpeningProcess::DeclareAttack() {
  CWarManager* war = GetWarManager();
  // Cleared first, so the mark is set after this step just when the city falls without a fight.
  war->ClearOpeningMark();
  CKunshu* owner = m_target->GetKunshu();
  if (!IsValidKunshu(owner)) {
    war->SetArmyToshi(3, m_target);
    PostToSequence(CWarSequenceProcess::kRequestUnownedCity);
    m_state = 2;
    return false;
  }
  CKunshu* attacker = war->GetAttackerKunshu();
  CBushou* aRuler = RoadRuler(attacker);
  CBushou* warned = NoneBushou();
  CBushou* ruler = RoadRuler(owner);
  CBushou* governor = m_target->GetTaishu();
  // At most one player is warned, and the ruler goes before the governor. The troop size is told
  // if the one warned knows the attack city; otherwise the message goes without it.
  if (IsValidBushou(ruler) && ruler->IsPlayer())
    warned = ruler;
  else if (IsValidBushou(governor) && governor->IsPlayer())
    warned = governor;
  if (IsValidBushou(warned)) {
    if (warned->KnowsToshi(war->GetAttackCity())) {
      Tell(FormatWorldMessageWith(19009, {warned, aRuler, m_target}, {TroopText(war->SumArmyHeishi(0, false))}));
    } else {
      Tell(FormatWorldMessage(19010, {warned, aRuler, m_target}));
    }
  }
  CBushouList serving(50), defenders(50);
  m_target->GetServingBushou(serving);
  CToshiList own(10);
  m_target->GetOwnNeighbours(own);
  // Officers without soldiers still lead to the defence step if a neighbouring city of their own
  // exists, since they can withdraw there. This also guarantees DefendAsPlayer a way out: an army
  // to choose or a city to go to.
  if (!serving.IsEmpty() && (CollectDefenders(m_target, defenders) > 0 || !own.IsEmpty())) return true;
  war->SetArmyToshi(3, m_target);
  if (PlayerConcernedAtFall()) Tell(FormatWorldMessage(19011, {m_target}));
  Tell(FormatWorldMessage(23062, {attacker, owner, m_target}));
  war->SetOpeningMark();
  war->SetResult(3);
  PostToSequence(CWarSequenceProcess::kRequestEndOfWar);
  m_state = 2;
  return false;
}

bool CWarOpeningProcess::SetupDefence() {
  CKunshu* owner = m_target->GetKunshu();
  CBushou* ruler = RoadRuler(owner);
  CBushou* governor = m_target->GetTaishu();
  CBushou* commander = ruler;
  // The governor commands in place of a computer ruler, but a player who is ruler decides himself.
  // Without a valid governor the ruler commands, even from another city.
  if (!(IsValidBushou(ruler) && ruler->IsPlayer()) && IsValidBushou(governor)) commander = governor;
  if (IsValidBushou(commander) && commander->IsPlayer())
    DefendAsPlayer(commander);
  else
    DefendAsComputer(commander);
  // The two defence methods report through m_state: FixDefence sets kRescueArmy, AbandonCity sets
  // 2.
  return m_state != 2;
}

void CWarOpeningProcess::DefendAsPlayer(CBushou* commander) {
  CBushouList defenders(50);
  CollectDefenders(m_target, defenders);
  // Loops until an army is fixed or the city is given up. Cancelling the army and then the city
  // choice starts again, and with no own neighbour the army is the one real choice.
  for (;;) {
    CBushouList chosen(50);
    // OK with nobody chosen is read as Cancel: a city held by nobody would
    // open a siege with empty walls, so the player is asked where to go.
    if (!defenders.IsEmpty() && RunArmyChoice(3, commander, m_target, chosen) == 1 && !chosen.IsEmpty()) {
      m_army[3].Assign(chosen);
      MakeAcquainted(commander, m_army[3]);
      // The dialog's roles, and whoever is missing chosen as the computer
      // would: a defence always has its commander-in-chief.
      bool hasCommander = false;
      for (CGameObject* o : m_army[3]) hasCommander |= static_cast<CBushou*>(o)->IsWarCommander() != 0;
      if (!hasCommander) ChooseCommanders(m_army[3], commander);
      FixDefence(commander);
      return;
    }
    Tell(FormatWorldMessage(23002, {m_target}));
    CToshiList own(10);
    m_target->GetOwnNeighbours(own);
    auto* doc = dynamic_cast<CTavoDoc*>(GetDocument());
    CToshi* pick = own.IsEmpty() ? NoneToshi()
                                 : ::SelectToshi(own, FormatWorldMessage(34088), 5, commander, doc, GetMainFrameWnd());
    if (IsValidToshi(pick) && own.Contains(pick)) {
      AbandonCity(pick);
      Tell(FormatWorldMessage(23071, {m_target->GetKunshu(), m_target, pick}));
      return;
    }
    if (ScriptSpent() && defenders.IsEmpty()) {
      // Nothing to defend with and nowhere chosen: the city is given up.
      AbandonCity(own.IsEmpty() ? m_target : own.GetHead());
      return;
    }
    if (ScriptSpent()) {
      m_army[3].Assign(defenders);
      ChooseCommanders(m_army[3], commander);
      FixDefence(commander);
      return;
    }
  }
}

void CWarOpeningProcess::DefendAsComputer(CBushou* commander) {
  CWarManager* war = GetWarManager();
  CBushouList defenders(50);
  CollectDefenders(m_target, defenders);
  CToshiList own(10);
  m_target->GetOwnNeighbours(own);
  if (!own.IsEmpty()) {
    CBushouList best(50);
    best.Assign(defenders);
    SortOfficers(best, [](CBushou* b) { return b->GetSoldiers(); });
    long long s = 0;
    int n = 0;
    for (CGameObject* o : best) {
      // Ten officers are summed because the defending army below also stops at ten.
      if (n++ == 10) break;
      s += static_cast<CBushou*>(o)->GetSoldiers();
    }
    const long long k = IsValidBushou(commander) ? StrategyFactor(commander->GetStrategyTendency()) : 2;
    const long long t = war->SumArmyHeishi(0, false);
    // The city is given up when the weighted defence is below the attackers' soldiers. 5,000
    // defenders, defence 600 and factor 2 give 5,000 x (600 / 300 + 2) x 2 = 40,000: against
    // 45,000 they leave, against exactly 40,000 they stay. With no defenders the left side is 0.
    if (s * (m_target->GetDefence() / 300 + 2) * k < t) {
      CKunshu* owner = m_target->GetKunshu();
      CBushou* ruler = RoadRuler(owner);
      CBushou* strategist = IsValidKunshu(owner) ? owner->GetGunshi() : NoneBushou();
      CToshi* dest = nullptr;
      // The ruler's city comes first, then the strategist's, each just if it is among the target's
      // own neighbours; otherwise chance decides.
      if (IsValidBushou(ruler) && own.Contains(ruler->GetToshi()))
        dest = ruler->GetToshi();
      else if (IsValidBushou(strategist) && own.Contains(strategist->GetToshi()))
        dest = strategist->GetToshi();
      else
        dest = own.GetRandom();
      AbandonCity(dest);
      Tell(FormatWorldMessage(23071, {owner, m_target, dest}));
      return;
    }
  }
  SortOfficers(defenders, [](CBushou* b) { return OfficerScore(b); });
  m_army[3].RemoveAll();
  for (CGameObject* o : defenders) {
    if (m_army[3].GetCount() == 10) break;
    m_army[3].AddTail(o);
  }
  GreetDefenders(commander);
  ChooseCommanders(m_army[3], commander);
  AssignHeika(m_army[3], 0);
  FixDefence(commander);
}

void CWarOpeningProcess::GreetDefenders(CBushou* commander) {
  CKunshu* attacker = GetWarManager()->GetAttackerKunshu();
  for (CGameObject* o : m_army[3]) {
    auto* b = static_cast<CBushou*>(o);
    // The greeting is for players' officers serving under another commander, and each gains one
    // point of intimacy with him.
    if (b == commander || !b->IsPlayer()) continue;
    Speak(commander, FormatWorldMessage(19012, {commander, b, RoadRuler(attacker), m_target}));
    Speak(b, FormatWorldMessage(19013, {b, commander, RoadRuler(attacker), m_target}));
    b->AddIntimacy(commander, 1);
  }
}

void CWarOpeningProcess::ChooseCommanders(CBushouList& list, CBushou* commander) {
  if (list.IsEmpty()) return;
  // Old roles are wiped first, so the list ends with one commander and at most one adviser.
  for (CGameObject* o : list) {
    static_cast<CBushou*>(o)->ClearWarCommander();
    static_cast<CBushou*>(o)->ClearWarAdvisor();
  }
  SortOfficers(list, [](CBushou* b) { return OfficerScore(b); });
  // The commander may be a ruler who is elsewhere; then the officer with the best score leads.
  CBushou* chief = list.Contains(commander) ? commander : list.GetHead();
  chief->SetWarCommander();
  CKunshu* owner = m_target->GetKunshu();
  CBushou* strategist = IsValidKunshu(owner) ? owner->GetGunshi() : NoneBushou();
  // On this path the list stays in score order, because the return comes before the sort by
  // intelligence.
  if (IsValidBushou(strategist) && list.Contains(strategist) && strategist != chief) {
    strategist->SetWarAdvisor();
    return;
  }
  // The list itself is sorted by wits, and the steps after take it in that
  // order: of two officers with equal soldiers the wiser is placed first.
  SortOfficers(list, [](CBushou* b) { return b->GetIntelligence(); });
  // A list holding just the chief gets no adviser.
  for (CGameObject* o : list)
    if (o != chief) {
      static_cast<CBushou*>(o)->SetWarAdvisor();
      return;
    }
}

void CWarOpeningProcess::AbandonCity(CToshi* destination) {
  CWarManager* war = GetWarManager();
  CBushouList serving(50);
  m_target->GetServingBushou(serving);
  // All serving officers move, with or without soldiers. An invalid destination, or the target
  // itself, leaves them where they are, and the war still ends.
  if (IsValidToshi(destination) && destination != m_target)
    for (CGameObject* o : serving) static_cast<CBushou*>(o)->MoveServingTo(destination);
  war->SetArmyToshi(3, m_target);
  war->SetOpeningMark();
  war->SetResult(3);
  PostToSequence(CWarSequenceProcess::kRequestEndOfWar);
  m_state = 2;
}

void CWarOpeningProcess::FixDefence(CBushou* commander) {
  CWarManager* war = GetWarManager();
  // The commander is recorded for the army even if he isn't among its officers. m_army[3] and its
  // roles must be ready by now, since AddArmyButai orders the units by them.
  war->SetArmyBushou(3, commander);
  war->SetArmyToshi(3, m_target);
  AddArmyButai(m_army[3], 3);
  MakeAllAcquainted(m_army[3]);
  m_state = kRescueArmy;
}

// ---- starting values ----

int CWarOpeningProcess::ChooseWeather() {
  // A disaster in the target city fixes the weather before any draw.
  if (m_target->HasHeavySnow()) return 4;
  if (m_target->HasTyphoon()) return 3;
  if (m_target->HasFlood()) return 2;
  const int r = RandomInt(100);
  const int month = RoadMonth();
  const bool snowy = CWarWeather::HasSnowyWinter(m_target, month);
  // With r from 0 to 99, 60 in 100 give weather 0 and 25 give 1. The last 15 split by season: 5
  // for weather 2 and 10 for 4 in a snowy winter, otherwise 10 for 2 and 5 for 3.
  if (r < 60) return 0;
  if (r < 85) return 1;
  if (snowy) return r < 90 ? 2 : 4;
  return r < 95 ? 2 : 3;
}

int CWarOpeningProcess::ComputeAttackerMorale(CToshi* from, CToshi* target) {
  const int route = IsValidToshi(target) ? target->GetRouteKindTo(from) : kRoadRouteNormal;
  int morale = 80;
  unsigned needed = 0;
  switch (route) {
    case kRoadRouteMountain:
      morale = 70;
      break;
    case kRoadRouteRiver:
      needed = kSoubiMoushou;
      break;
    case kRoadRouteSea:
      morale = 60, needed = kSoubiRousen;
      break;
    case kRoadRoutePlank:
      morale = 60;
      break;
    default:
      break;
  }
  // On river and sea routes each unit of army 0 whose officer lacks the needed equipment costs 5.
  // Three such units on a sea route give 60 - 15 = 45; the clamp keeps a large army from going
  // below 0.
  if (needed) {
    CWarManager* war = GetWarManager();
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->HasBushou() && u->GetArmyKind() == 0 && !u->GetBushou()->HasSoubi(needed)) morale -= 5;
    }
  }
  return std::clamp(morale, 0, 100);
}

int CWarOpeningProcess::ComputeArrivalDay(const CWarButai* unit) {
  static constexpr int kRouteDelay[] = {3, 4, 5, 7, 6};
  CWarManager* war = GetWarManager();
  CToshi* city = unit->GetBushou()->GetToshi();
  const int route = m_target->GetRouteKindTo(city);
  // The delay sums route, weather and, for armies 2 and 5, friendship. A river route (5), a flood
  // at the target (3) and friendship 60 (10 - 6 = 4) make 12 for army 2, so day 31 - 12 = 19. A
  // longer delay gives a lower day.
  int delay = route >= 0 && route <= 4 ? kRouteDelay[route] : 3;
  auto weatherDelay = [](const CToshi* t) {
    if (!IsValidToshi(t)) return 0;
    return t->HasHeavySnow() ? 4 : t->HasFlood() ? 3 : t->HasTyphoon() ? 2 : 0;
  };
  int w = weatherDelay(m_target);
  // The unit's own city matters just when the target has no such weather; the two delays are not
  // added.
  if (w == 0) w = weatherDelay(city);
  delay += w;
  if (unit->GetArmyKind() == 2) {
    CKunshu* partner = war->GetArmyKunshu(2);
    delay += 10 - (IsValidKunshu(partner) ? partner->GetFriendship(war->GetAttackerKunshu()) : 0) / 10;
  } else if (unit->GetArmyKind() == 5) {
    CKunshu* helper = war->GetArmyKunshu(5);
    delay += 10 - (IsValidKunshu(helper) ? helper->GetFriendship(m_target->GetKunshu()) : 0) / 10;
  }
  return 31 - delay;
}

void CWarOpeningProcess::SetStartingValues() {
  CWarManager* war = GetWarManager();
  war->SetDaysLeft(kWarDays);
  war->GetWeather()->SetWeather(ChooseWeather());
  war->GetWeather()->SetWind(CWarWeather::DrawMonthlyWind(RoadMonth()));
  war->SetAttackerMorale(ComputeAttackerMorale(war->GetAttackCity(), m_target));
  war->SetDefenderMorale(100);
  war->SetAttackerBudget(war->SumAttackerLeaderStratagemPoints());
  war->SetDefenderBudget(war->SumDefenderLeaderStratagemPoints());
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // Empty slots must be skipped, since ComputeArrivalDay reads the officer's city.
    if (!u->HasBushou()) continue;
    const int k = u->GetArmyKind();
    // Armies 0 and 3 get the full count of days, the same value as the days left at the start.
    u->SetArrivalDay(k == 0 || k == 3 ? kWarDays : ComputeArrivalDay(u));
  }
  war->AssignActionOrder();
}

void CWarOpeningProcess::DecideParticipation() {
  CWarManager* war = GetWarManager();
  // With no player army on either side the battle goes to the computer without a question.
  if (!war->IsAttackerPlayerArmy() && !war->IsDefenderPlayerArmy()) {
    PostToSequence(CWarSequenceProcess::kRequestAutoField);
    war->SetFlag(kWarAutomatic);
    return;
  }
  bool playerOfficer = false;
  for (int i = 0; i < kWarButaiSlots && !playerOfficer; ++i) {
    CWarButai* u = war->GetButai(i);
    playerOfficer = u->HasBushou() && u->GetBushou()->IsPlayer();
  }
  // A player's officer in the field settles it: no question is asked and no automatic battle is
  // requested.
  if (playerOfficer) return;
  // Players who have an army but no officer of their own in it may choose. A no also sets
  // kWarOpeningSet, which the branch without player armies leaves alone.
  if (!Ask(FormatWorldMessage(19047))) {
    PostToSequence(CWarSequenceProcess::kRequestAutoField);
    war->SetFlag(kWarAutomatic);
    war->SetFlag(kWarOpeningSet);
  }
}
