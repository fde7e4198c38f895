// The allied armies of the war opening: the attacker's joint-attack
// partner, the defender's rescue army from a city of its own and the army
// of a force allied with the defender.
#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "turn/ExpeditionAction.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/road/WarOpeningProcess.h"
#include "war/road/WarRoadDialogs.h"
#include "war/road/WarRoadTexts.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {
// Gives a placeholder officer instead of null for a missing force, so the result can go straight
// into a message's argument list. SetupSupportArmy's joint partner, for instance, may not exist.
CBushou* AllyRuler(const CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }

// Whether any player officer belongs to one of the forces (or, with
// `leaders`, is a ruler or strategist of any force).
bool PlayerIn(std::initializer_list<const CKunshu*> forces, bool leaders = false) {
  // Without `leaders`, a player officer counts only while serving one of the listed forces. With
  // it, a player who is ruler or strategist anywhere is enough, even if his force is not in the
  // list. Invalid forces in the list match nobody, so callers need not filter them first.
  CGameData* data = GetGameDataOfDoc();
  if (!data) return false;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = data->GetBushou(i);
    if (!IsValidBushou(b) || !b->IsPlayer()) continue;
    if (leaders && (b->IsKunshu() || b->IsGunshi())) return true;
    for (const CKunshu* k : forces)
      if (IsValidKunshu(k) && b->GetKunshu() == k && b->IsServing()) return true;
  }
  return false;
}

// Adds one history entry to every player officer of `force` whose status is in `statusMask`. The
// message is formatted anew for each reader because he is its first argument; the rulers of `a`
// and `b` follow. The same mask is also passed on to AddHistory.
void WriteHistory(const CKunshu* force, int statusMask, int id, const CKunshu* a, const CKunshu* b) {
  CGameData* data = GetGameDataOfDoc();
  if (!data || !IsValidKunshu(force)) return;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* o = data->GetBushou(i);
    if (!IsValidBushou(o) || !o->IsPlayer() || o->GetKunshu() != force || !o->IsStatusIn(statusMask)) continue;
    o->AddHistory(FormatWorldMessage(id, {o, AllyRuler(a), AllyRuler(b)}), 0, statusMask, -1, -1);
  }
}
// Status bits for WriteHistory. By their names, 0x7 is 0xF without ordinary officers, and 0x5 also
// leaves out governors. Betrayals use the widest mask, joint refusals the middle one and support
// refusals the narrowest.
constexpr int kMaskRulerGovernorStrategistOrdinary = 0xF, kMaskRulerGovernorStrategist = 0x7,
              kMaskRulerStrategist = 0x5;

// The consent messages of a computer-led army, by army kind.
struct ConsentIds {
  int request, acceptance;
};
// Kind 2 is the joint army and kind 4 the rescue army; anything else falls to the support army's
// texts, which is kind 5 here.
ConsentIds ConsentOf(int armyKind) {
  switch (armyKind) {
    case 2:
      return {19007, 19008};
    case 4:
      return {19020, 19022};
    default:
      return {19030, 19031};
  }
}

}  // namespace

// Lets a player pick the officers of one army and returns the dialog's answer; the callers in this
// file take 1 as accepted and ignore `chosen` otherwise. Mode 3 draws its candidates from the
// defenders of the target, the other modes from the eligible officers serving in `source`. In the
// calls here the mode equals the army kind.
int CWarOpeningProcess::RunArmyChoice(int mode, CBushou* commander, CToshi* source, CBushouList& chosen) {
  CWarManager* war = GetWarManager();
  CBushouList candidates(50);
  if (mode == 3) {
    CollectDefenders(m_target, candidates);
  } else {
    CBushouList all(50);
    source->GetServingBushou(all);
    for (CGameObject* o : all)
      if (IsPlayerEligible(static_cast<CBushou*>(o))) candidates.AddTail(o);
  }
  // `choice` keeps the addresses of these two and of the candidate list, so they must stay alive
  // until ChooseArmy returns.
  OtherArmy first, second;
  auto describe = [&](OtherArmy& a, int k) {
    a.armyKind = k;
    a.city = war->GetArmyToshi(k);
    a.officers.Assign(m_army[k]);
  };
  // Supplies the armies already on the same side: the joint army sees kinds 0 and 1, the rescue
  // army sees 3, the support army sees 3 and 4. Those armies therefore have to be set up before
  // this runs. Mode 3 gets two undescribed entries.
  if (mode == 2) describe(first, 0), describe(second, 1);
  if (mode == 4) describe(first, 3);
  if (mode == 5) describe(first, 3), describe(second, 4);
  WarArmyChoice choice;
  choice.mode = mode;
  choice.commander = commander;
  choice.source = source;
  choice.target = m_target;
  choice.candidates = &candidates;
  choice.first = &first;
  choice.second = &second;
  chosen.RemoveAll();
  return WarServices().roadDialogs->ChooseArmy(choice, chosen);
}

// True when exactly one neighbouring city is foreign to `party`. Cities of the party itself or of
// its allies do not count as foreign, while a city without a valid owner does. Neighbours own,
// allied and enemy give 1 and pass; two enemies fail, and so does a city with no foreign
// neighbour.
bool CWarOpeningProcess::IsInteriorFor(const CToshi* city, const CKunshu* party) const {
  CToshiList neighbours(10);
  city->GetNeighbours(neighbours);
  int foreign = 0;
  for (CGameObject* o : neighbours) {
    const CKunshu* owner = static_cast<CToshi*>(o)->GetKunshu();
    if (!IsValidKunshu(owner) || (owner != party && !(IsValidKunshu(party) && party->IsAllied(owner)))) ++foreign;
  }
  return foreign == 1;
}

// Narrows m_candidates to the cities a computer-led force is willing to send troops from, keeping
// their order. The list may end up empty, which the callers treat as a refusal to help. Cities
// offered to a player ruler do not pass through here.
void CWarOpeningProcess::FilterCandidates(const CKunshu* party) {
  CToshiList kept(10);
  for (CGameObject* o : m_candidates) {
    auto* city = static_cast<CToshi*>(o);
    if (IsInteriorFor(city, party)) {
      kept.AddTail(city);
      continue;
    }
    CBushouList eligible(50);
    const int n = CollectEligible(city, eligible);
    // A city that fails the neighbour test still qualifies with nine eligible officers, or with
    // one who leads 5000 soldiers. Eight officers with at most 4999 each are not enough; a single
    // officer with 5000 is.
    bool strong = n >= 9;
    for (CGameObject* b : eligible) strong |= static_cast<CBushou*>(b)->GetSoldiers() >= 5000;
    if (strong) kept.AddTail(city);
  }
  m_candidates.Assign(kept);
}

// Picks the candidate with the most soldiers, preferring cities that pass IsInteriorFor. The
// second pass looks at every candidate and runs only when the first found none, so a smaller
// interior city beats a larger exposed one. Relies on m_party being set.
CToshi* CWarOpeningProcess::ChooseSourceCity() {
  CToshi* best = NoneToshi();
  long long bestSoldiers = -1;
  for (int pass = 0; pass < 2 && !IsValidToshi(best); ++pass)
    for (CGameObject* o : m_candidates) {
      auto* city = static_cast<CToshi*>(o);
      if (pass == 0 && !IsInteriorFor(city, m_party)) continue;
      const long long s = CitySoldiers(city);
      // The strict comparison keeps the earlier city on a tie, and the start value of -1 lets a
      // city with no soldiers be chosen.
      if (s > bestSoldiers) best = city, bestSoldiers = s;
    }
  return best;
}

// Asks the player officers in a computer-formed army for consent and takes those who decline out
// of `list`. Accepting raises intimacy with the commander by 1, declining lowers it by 10. The
// commander himself is not asked.
void CWarOpeningProcess::AskPlayerOfficers(CBushouList& list, CBushou* commander, int armyKind) {
  CWarManager* war = GetWarManager();
  CKunshu* owner = m_target->GetKunshu();
  CKunshu* attacker = war->GetAttackerKunshu();
  const ConsentIds ids = ConsentOf(armyKind);
  CBushouList asked(50);
  // The loop walks a copy because a refusal removes the officer from `list` while the iteration is
  // still running.
  asked.Assign(list);
  for (CGameObject* o : asked) {
    auto* b = static_cast<CBushou*>(o);
    if (b == commander || !b->IsPlayer()) continue;
    // The joint army is requested in the name of the attacking ruler; for the other kinds it is
    // whoever decided to call for help.
    CBushou* requester = armyKind == 2 ? AllyRuler(attacker) : m_decider;
    Speak(commander, FormatWorldMessage(ids.request, {commander, b, requester, m_target, m_source}));
    CKunshu* second = armyKind == 4 ? owner : m_party;
    if (Ask(FormatWorldMessage(3056, {commander, second, owner, m_target, m_source}))) {
      Speak(b, FormatWorldMessage(ids.acceptance, {b, commander, requester, m_target}));
      b->AddIntimacy(commander, 1);
      continue;
    }
    CKunshu* third = armyKind == 2 ? owner : attacker;
    Speak(b, FormatWorldMessage(3074, {b, commander, third}));
    Speak(commander, FormatWorldMessage(3081, {commander, b, third}));
    list.Remove(b);
    b->SubIntimacy(commander, 10);
  }
}

// Fills `list` with the first five eligible officers of the source city after sorting by
// OfficerScore. Officers who then decline are not replaced, so the army can be smaller than five
// or even empty, and callers must check for that before FinishArmy.
void CWarOpeningProcess::FormComputerArmy(CBushouList& list, CBushou* commander, CToshi* source, int armyKind) {
  CBushouList candidates(50);
  CBushouList all(50);
  source->GetServingBushou(all);
  for (CGameObject* o : all)
    if (IsPlayerEligible(static_cast<CBushou*>(o))) candidates.AddTail(o);
  SortOfficers(candidates, [](CBushou* b) { return OfficerScore(b); });
  list.RemoveAll();
  for (CGameObject* o : candidates) {
    if (list.GetCount() == 5) break;
    list.AddTail(o);
  }
  // Consent comes before the troop types are assigned, so that AssignHeika works on the final list
  // only.
  AskPlayerOfficers(list, commander, armyKind);
  AssignHeika(list, armyKind == 2 ? 1 : 0);
}

// Enters a formed army in the war: commander, home city, the point where it arrives and its units.
// Call it once m_army[armyKind] is final and not empty, because the units and the mutual
// acquaintance are taken from that list.
void CWarOpeningProcess::FinishArmy(int armyKind, CBushou* commander, CToshi* source) {
  CWarManager* war = GetWarManager();
  war->SetArmyBushou(armyKind, commander);
  war->SetArmyToshi(armyKind, source);
  war->SetArrivalBase(armyKind, EntryPoint(m_target, source));
  AddArmyButai(m_army[armyKind], armyKind);
  MakeAllAcquainted(m_army[armyKind]);
}

// ---- joint army ----

void CWarOpeningProcess::BreakAllianceForJoint(CKunshu* partner, CKunshu* attacker, CKunshu* owner) {
  // Joining against an ally costs 25 friendship with him, ends the alliance, adds one breach and
  // enters the betrayal in both forces' histories.
  partner->SubFriendship(owner, 25);
  partner->EndAlliance(owner);
  // A broken alliance is news beyond the forces involved: a player who is ruler or strategist of
  // any force is told too.
  if (PlayerIn({attacker, partner, owner}, true))
    Tell(FormatWorldMessage(19037, {AllyRuler(partner), AllyRuler(attacker), AllyRuler(owner), m_target}));
  partner->AddBreachCount(1);
  RecordBetrayalHistory(partner, owner);
}

// Ends the joint plan: the attacker loses 10 friendship with the partner, the pledge is cleared
// and the refusal goes into the partner's history. Only players serving one of the two forces see
// the message.
void CWarOpeningProcess::RefuseJoint(CKunshu* partner, CKunshu* attacker) {
  attacker->SubFriendship(partner, 10);
  attacker->ClearJoint();
  if (PlayerIn({attacker, partner})) Tell(FormatWorldMessage(19002, {AllyRuler(partner)}));
  RecordRefusalHistory(partner, attacker);
}

// Turns a joint-attack pledge into army kind 2. It first settles whether the partner comes,
// breaking his alliance with the defender if need be, then the source city, the commander and the
// officers. Player rulers and governors are asked at their own step; the rest is decided by rule.
void CWarOpeningProcess::SetupJointArmy() {
  m_candidates.RemoveAll();
  CWarManager* war = GetWarManager();
  CKunshu* a = war->GetAttackerKunshu();
  CKunshu* owner = m_target->GetKunshu();
  // The pledge applies only to the city it was made for and only while that city still has the
  // same owner. Otherwise the step ends without touching the pledge or any friendship.
  if (!IsValidKunshu(a) || !IsValidKunshu(a->GetJointKunshu()) || a->GetAttackTarget() != m_target ||
      a->GetAttackTargetKunshu() != owner)
    return;
  CToshiList cities(10);
  m_target->GetJointAttackNeighbours(cities, a, owner);
  for (CGameObject* o : cities) {
    CBushouList eligible(50);
    if (CollectEligible(static_cast<CToshi*>(o), eligible) > 0) m_candidates.AddTail(o);
  }
  if (m_candidates.IsEmpty()) return;
  m_decider = AllyRuler(a);
  // The first city's owner stands for the whole candidate list. m_party also outlives this step:
  // SetupSupportArmy reads it when the computer decides there.
  m_party = m_candidates.GetHead()->GetKunshu();
  CKunshu* partner = m_party;
  CBushou* pRuler = AllyRuler(partner);
  const bool allied = partner->IsAllied(owner);
  bool breaks = false;
  if (pRuler->IsPlayer()) {
    Tell(FormatWorldMessage(19000, {pRuler, AllyRuler(a)}));
    if (allied) {
      // A player must agree twice to break the alliance. Declining the second question repeats the
      // first; declining the first leads to a further question, where yes refuses the joint attack
      // and no starts over. ScriptSpent() is the other way out.
      for (;;) {
        if (Ask(FormatWorldMessage(19035, {pRuler, AllyRuler(a), AllyRuler(owner), m_target}))) {
          if (Ask(FormatWorldMessage(19036, {pRuler, AllyRuler(owner), m_target}))) {
            breaks = true;
            break;
          }
        } else if (Ask(FormatWorldMessage(19001, {pRuler, AllyRuler(a)})) || ScriptSpent()) {
          return RefuseJoint(partner, a);
        }
        if (ScriptSpent()) return RefuseJoint(partner, a);
      }
    }
  } else {
    FilterCandidates(partner);
    if (m_candidates.IsEmpty()) return RefuseJoint(partner, a);
    if (allied) {
      // A computer partner allied with the defender follows the friendlier side once the gap
      // reaches 30, and below that the stronger one. With 70 for the attacker and 40 for the
      // defender he breaks the alliance; with 70 and 50 strength decides, and equal strength means
      // refusal.
      const int fA = partner->GetFriendship(a), fD = partner->GetFriendship(owner);
      if (fA - fD >= 30)
        breaks = true;
      else if (fD - fA >= 30)
        return RefuseJoint(partner, a);
      else if (ForceStrength(a) > ForceStrength(owner))
        breaks = true;
      else
        return RefuseJoint(partner, a);
    }
  }
  // The alliance ends before the source city is picked, and backing out of that choice later does
  // not restore it.
  if (breaks) BreakAllianceForJoint(partner, a, owner);

  if (pRuler->IsPlayer()) {
    auto* doc = dynamic_cast<CTavoDoc*>(GetDocument());
    for (;;) {
      const CString caption = FormatMessageText(FormatWorldMessage(29060), {kJointArmyName});
      m_source = ::SelectToshi(m_candidates, caption, 6, pRuler, doc, GetMainFrameWnd());
      if (IsValidToshi(m_source) && m_candidates.Contains(m_source)) break;
      if (Ask(FormatWorldMessage(19001, {pRuler, AllyRuler(a)})) || ScriptSpent()) return RefuseJoint(partner, a);
    }
  } else {
    m_source = ChooseSourceCity();
  }
  CBushou* governor = m_source->GetTaishu();
  // The governor of the source city leads the army, or the ruler where the city has no valid
  // governor. The ruler may thus be a player while the commander is not, and the reverse.
  m_commander = IsValidBushou(governor) ? governor : pRuler;
  if (IsValidBushou(governor) && governor->IsPlayer())
    Speak(pRuler, FormatWorldMessage(19004, {pRuler, governor, AllyRuler(a), m_target, m_source}));
  if (m_commander->IsPlayer()) {
    for (;;) {
      CBushouList chosen(50);
      if (RunArmyChoice(2, m_commander, m_source, chosen) == 1) {
        m_army[2].Assign(chosen);
        MakeAcquainted(m_commander, m_army[2]);
        break;
      }
      if (ScriptSpent()) break;
    }
  } else {
    FormComputerArmy(m_army[2], m_commander, m_source, 2);
  }
  if (m_army[2].IsEmpty()) return;
  FinishArmy(2, m_commander, m_source);
  // Only a joint army that has really been formed earns the partner this friendship and ends the
  // pledge as kept.
  a->AddFriendship(partner, 10);
  // The partner kept its pledge: that is what the diplomats and the
  // ending count in its favour, not another promise made.
  partner->AddJointKeptCount(1);
  a->ClearJoint();
  if (PlayerIn({a, partner})) Tell(FormatWorldMessage(19006, {pRuler, m_source}));
}

// ---- rescue army ----

void CWarOpeningProcess::SetupRescueArmy() {
  m_candidates.RemoveAll();
  CWarManager* war = GetWarManager();
  CKunshu* a = war->GetAttackerKunshu();
  CKunshu* owner = m_target->GetKunshu();
  CToshiList cities(10);
  // Candidates are the cities the target reports as able to reinforce it and that have at least
  // one eligible officer. With none, the step ends before anybody is asked.
  m_target->GetReinforcingNeighbours(cities, a, owner);
  for (CGameObject* o : cities) {
    CBushouList eligible(50);
    if (CollectEligible(static_cast<CToshi*>(o), eligible) > 0) m_candidates.AddTail(o);
  }
  if (m_candidates.IsEmpty()) return;
  CBushou* ruler = AllyRuler(owner);
  CBushou* governor = m_target->GetTaishu();
  m_decider = ruler;
  // A player ruler decides himself. Under a computer ruler the decision passes to the target's
  // governor if there is one, so a player governor is asked even though his ruler is not a player.
  if (!ruler->IsPlayer() && IsValidBushou(governor)) m_decider = governor;
  if (m_decider->IsPlayer()) {
    if (!Ask(FormatWorldMessage(19014, {m_decider, AllyRuler(a), m_target}))) return;
    auto* doc = dynamic_cast<CTavoDoc*>(GetDocument());
    for (;;) {
      const CString caption = FormatMessageText(FormatWorldMessage(29059), {kRescueArmyName});
      m_source = ::SelectToshi(m_candidates, caption, 6, m_decider, doc, GetMainFrameWnd());
      if (IsValidToshi(m_source) && m_candidates.Contains(m_source)) break;
      if (Ask(FormatWorldMessage(19015, {m_decider, m_target})) || ScriptSpent()) return;
    }
  } else {
    // The computer sends help from the city with the most soldiers, the earlier one on a tie.
    // Unlike ChooseSourceCity it gives no preference to interior cities.
    CToshi* best = NoneToshi();
    long long most = -1;
    for (CGameObject* o : m_candidates) {
      const long long s = CitySoldiers(static_cast<CToshi*>(o));
      if (s > most) most = s, best = static_cast<CToshi*>(o);
    }
    m_source = best;
  }
  CBushou* sourceGovernor = m_source->GetTaishu();
  m_commander = IsValidBushou(sourceGovernor) ? sourceGovernor : AllyRuler(m_source->GetKunshu());
  // The order is spoken by the commander of army 3, so that army must already have its commander.
  // A governor who is himself the ruler receives no order.
  if (IsValidBushou(sourceGovernor) && !sourceGovernor->IsKunshu() && sourceGovernor->IsPlayer())
    Speak(war->GetArmyBushou(3),
          FormatWorldMessage(19018, {war->GetArmyBushou(3), sourceGovernor, AllyRuler(a), m_target, m_source}));
  if (m_commander->IsPlayer()) {
    for (;;) {
      CBushouList chosen(50);
      if (RunArmyChoice(4, m_commander, m_source, chosen) == 1) {
        m_army[4].Assign(chosen);
        MakeAcquainted(m_commander, m_army[4]);
        break;
      }
      // Closing the choice without an army asks whether to give up; no opens it again with a fresh
      // list. Giving up informs a player ruler who called for help, and costs a player governor 10
      // intimacy with the decider.
      if (Ask(FormatWorldMessage(19024, {m_commander, m_target})) || ScriptSpent()) {
        if (m_decider->IsKunshu() && m_decider->IsPlayer()) Tell(FormatWorldMessage(19025, {m_source}));
        if (IsValidBushou(sourceGovernor) && m_commander->IsTaishu() && m_commander->IsPlayer()) {
          m_commander->SubIntimacy(m_decider, 10);
          Tell(FormatWorldMessage(19026, {sourceGovernor, m_source}));
        }
        return;
      }
    }
  } else {
    FormComputerArmy(m_army[4], m_commander, m_source, 4);
  }
  if (m_army[4].IsEmpty()) return;
  FinishArmy(4, m_commander, m_source);
  if (PlayerIn({owner})) Tell(FormatWorldMessage(19023, {m_source, m_target}));
}

// ---- support army ----

bool CWarOpeningProcess::HelpDecisionOfPlayer(CKunshu* party, CKunshu* a, CKunshu* owner, CKunshu* joint) {
  // Returns whether a player ruler sends the support army. If he is allied with neither the
  // attacker nor the joint partner the answer is yes at once, without a question. Otherwise
  // helping means breaking those alliances, and he has to confirm it.
  CBushou* ruler = AllyRuler(party);
  Tell(FormatWorldMessage(19033, {ruler, AllyRuler(owner), AllyRuler(a), m_target}));
  const bool aA = party->IsAllied(a);
  const bool aJ = IsValidKunshu(joint) && party->IsAllied(joint);
  if (!aA && !aJ) return true;
  // The three texts come in sets: allied with both, with the attacker only, or with the joint
  // partner only. Allied with both, for example, uses 19039, 19042 and 19045.
  const int question = aA && aJ ? 19039 : aA ? 19038 : 19040;
  const int confirm = aA && aJ ? 19042 : aA ? 19041 : 19043;
  const int told = aA && aJ ? 19045 : aA ? 19044 : 19046;
  auto text = [&](int id) {
    // The attacker-only texts take no joint ruler, so the target moves up one place in the
    // argument list. Passing the longer list to them would put the joint ruler where the city
    // belongs.
    if (id == 19038 || id == 19041 || id == 19044)
      return FormatWorldMessage(id, {ruler, AllyRuler(a), AllyRuler(owner), m_target});
    return FormatWorldMessage(id, {ruler, AllyRuler(a), AllyRuler(owner), AllyRuler(joint), m_target});
  };
  for (;;) {
    if (Ask(text(question))) {
      if (!Ask(text(confirm))) {
        if (ScriptSpent()) return false;
        continue;
      }
      // Each broken alliance costs 25 friendship with that force. The breach count rises by 2 when
      // both are broken, and each betrayal gets its own history entry.
      if (aA) party->SubFriendship(a, 25), party->EndAlliance(a);
      if (aJ) party->SubFriendship(joint, 25), party->EndAlliance(joint);
      Tell(text(told));
      party->AddBreachCount(aA && aJ ? 2 : 1);
      if (aA) RecordBetrayalHistory(party, a);
      if (aJ) RecordBetrayalHistory(party, joint);
      return true;
    }
    if (Ask(FormatWorldMessage(19034, {ruler, m_target})) || ScriptSpent()) {
      Tell(FormatWorldMessage(19027, {ruler}));
      return false;
    }
  }
}

// Returns whether a computer ruler sends the support army. FilterCandidates runs first and changes
// m_candidates for good, so the later choice of a source city sees only the cities that passed;
// none left means no help.
bool CWarOpeningProcess::HelpDecisionOfComputer(CKunshu* party, CKunshu* a, CKunshu* owner, CKunshu* joint) {
  FilterCandidates(party);
  if (m_candidates.IsEmpty()) return false;
  const bool aA = party->IsAllied(a);
  const bool aJ = IsValidKunshu(joint) && party->IsAllied(joint);
  const int fA = party->GetFriendship(a), fD = party->GetFriendship(owner);
  const int fJ = IsValidKunshu(joint) ? party->GetFriendship(joint) : 0;
  const int sA = ForceStrength(a), sD = ForceStrength(owner), sJ = ForceStrength(joint);
  // Allied with both enemies, he helps when the defender leads both in friendship by 30 or is
  // stronger than two thirds of their joined strength. With 50 and 51 the limit is 202 / 3 = 67,
  // so the defender needs 68.
  if (aA && aJ) return (fD - fA >= 30 && fD - fJ >= 30) || sD > (sA + sJ) * 2 / 3;
  // Allied with one enemy only, a friendship gap of 30 decides either way. Inside it strength
  // decides, and here a tie favours helping: friendship 60 to 45 and strength 80 to 80 gives yes.
  if (aA) return fA - fD >= 30 ? false : fD - fA >= 30 ? true : sD >= sA;
  if (aJ) return fJ - fD >= 30 ? false : fD - fJ >= 30 ? true : sD >= sJ;
  return true;
}

void CWarOpeningProcess::SetupSupportArmy() {
  m_candidates.RemoveAll();
  CWarManager* war = GetWarManager();
  CKunshu* a = war->GetAttackerKunshu();
  CKunshu* owner = m_target->GetKunshu();
  CToshiList cities(10);
  m_target->GetAllyReinforcingNeighbours(cities, a, owner);
  for (CGameObject* o : cities) {
    CBushouList eligible(50);
    if (CollectEligible(static_cast<CToshi*>(o), eligible) > 0) m_candidates.AddTail(o);
  }
  if (m_candidates.IsEmpty()) return;
  CBushou* ruler = AllyRuler(owner);
  CBushou* governor = m_target->GetTaishu();
  m_decider = ruler;
  if (!ruler->IsPlayer() && IsValidBushou(governor)) m_decider = governor;
  auto* doc = dynamic_cast<CTavoDoc*>(GetDocument());
  if (m_decider->IsPlayer()) {
    if (!Ask(FormatWorldMessage(19016, {m_decider, AllyRuler(a), m_target}))) return;
    // Several candidate cities may share an owner, so their forces are gathered without
    // duplicates; the player picks a force first and its city is chosen later.
    CKunshuList forces(10);
    for (CGameObject* o : m_candidates) {
      CKunshu* k = static_cast<CToshi*>(o)->GetKunshu();
      if (!forces.Contains(k)) forces.AddTail(k);
    }
    for (;;) {
      const CString caption = FormatMessageText(FormatWorldMessage(29061), {kSupportArmyName});
      CKunshu* pick = ::SelectKunshu(forces, caption, 6, m_decider, doc, GetMainFrameWnd());
      if (IsValidKunshu(pick) && forces.Contains(pick)) {
        m_party = pick;
        break;
      }
      if (Ask(FormatWorldMessage(19017, {m_decider, m_target})) || ScriptSpent()) return;
    }
  }
  // The computer's choice is the partner the joint step left (none without one).
  CToshiList narrowed(10);
  // Keeps only the chosen force's cities, since the help decision and the source city that follow
  // concern a single force.
  for (CGameObject* o : m_candidates)
    if (static_cast<CToshi*>(o)->GetKunshu() == m_party) narrowed.AddTail(o);
  m_candidates.Assign(narrowed);
  if (m_candidates.IsEmpty() || !IsValidKunshu(m_party)) return;

  CKunshu* party = m_party;
  CBushou* pRuler = AllyRuler(party);
  // The joint partner counts as an enemy only if army 2 was formed, so the joint step has to come
  // first. The result may be no valid force, which both decisions check before using its alliance
  // or friendship.
  CKunshu* joint = war->GetArmyKunshu(2);
  const bool helps = pRuler->IsPlayer() ? HelpDecisionOfPlayer(party, a, owner, joint)
                                        : HelpDecisionOfComputer(party, a, owner, joint);
  // A refusal is only written to the history of the force that was asked; unlike a refused joint
  // attack it costs no friendship.
  if (!helps) return RecordSupportRefusalHistory(party, owner);
  if (pRuler->IsPlayer()) {
    for (;;) {
      const CString caption = FormatMessageText(FormatWorldMessage(29060), {kSupportArmyName});
      m_source = ::SelectToshi(m_candidates, caption, 6, pRuler, doc, GetMainFrameWnd());
      if (IsValidToshi(m_source) && m_candidates.Contains(m_source)) break;
      if (Ask(FormatWorldMessage(19034, {pRuler, m_target})) || ScriptSpent()) {
        Tell(FormatWorldMessage(19027, {pRuler}));
        return RecordSupportRefusalHistory(party, owner);
      }
    }
  } else {
    m_source = ChooseSourceCity();
  }
  CBushou* sourceGovernor = m_source->GetTaishu();
  m_commander = IsValidBushou(sourceGovernor) ? sourceGovernor : pRuler;
  if (m_commander->IsPlayer()) {
    for (;;) {
      CBushouList chosen(50);
      if (RunArmyChoice(5, m_commander, m_source, chosen) == 1) {
        m_army[5].Assign(chosen);
        MakeAcquainted(m_commander, m_army[5]);
        break;
      }
      if (ScriptSpent()) break;
    }
  } else {
    FormComputerArmy(m_army[5], m_commander, m_source, 5);
  }
  // An army left without officers, for instance because those asked declined, is recorded like a
  // refusal by the ruler.
  if (m_army[5].IsEmpty()) return RecordSupportRefusalHistory(party, owner);
  FinishArmy(5, m_commander, m_source);
  if (PlayerIn({owner, party})) Tell(FormatWorldMessage(19032, {pRuler, m_source, m_target}));
}

// ---- history ----

void CWarOpeningProcess::RecordBetrayalHistory(CKunshu* party, CKunshu* betrayed) {
  // Both sides get an entry, each with its own text and with its own ruler named first.
  WriteHistory(party, kMaskRulerGovernorStrategistOrdinary, 47016, party, betrayed);
  WriteHistory(betrayed, kMaskRulerGovernorStrategistOrdinary, 47015, betrayed, party);
}
void CWarOpeningProcess::RecordRefusalHistory(CKunshu* partner, CKunshu* attacker) {
  WriteHistory(partner, kMaskRulerGovernorStrategist, 47104, partner, attacker);
}
void CWarOpeningProcess::RecordSupportRefusalHistory(CKunshu* party, CKunshu* owner) {
  WriteHistory(party, kMaskRulerStrategist, 47144, party, owner);
}
