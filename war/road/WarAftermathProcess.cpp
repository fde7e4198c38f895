/*
 * Settles a war that has ended, one step for each call of Run, and then hands over to the parent
 * task. Load copies the result block into the armies' lists, and the steps work through those
 * copies. Scatter adds defenders who do not get away to the prisoners of army 0, so it has to run
 * before Prisoners. Decide sends a prisoner on to Employ, Release or Execute, while captured
 * rulers are held back until the fallen are dealt with. The order matters because several steps
 * read who owns m_target, which ChangeHands alters.
 */
#include "war/road/WarAftermathProcess.h"

#include <algorithm>
#include <cstdint>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "ui/BushouDetailDlg.h"
#include "war/WarButaiList.h"
#include "war/WarServices.h"
#include "war/road/WarRoadDialogs.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/Presenter.h"
#include "world/Shougou.h"
#include "world/Toshi.h"

namespace {

// Gives the none officer rather than null for a force that is not valid, so callers test the
// result with IsValidBushou.
CBushou* AftermathRuler(const CKunshu* force) { return IsValidKunshu(force) ? force->GetRuler() : NoneBushou(); }

// Scatter asks for open routes only, Refuge for every neighbour the owner holds. The list is empty
// when the city or the owner is not valid.
CToshiList OwnNeighbours(const CToshi* city, const CKunshu* owner, bool openRoutesOnly) {
  CToshiList out(10);
  if (!IsValidToshi(city) || !IsValidKunshu(owner)) return out;
  if (openRoutesOnly) {
    city->GetOwnNeighboursOf(out, owner);
    return out;
  }
  // A closed route does not stop an officer who must leave the city.
  for (int n = 0; n < kNeighbourSlots; ++n) {
    CToshi* t = city->GetNeighbour(n);
    if (IsValidToshi(t) && t->GetKunshu() == owner) out.AddTail(t);
  }
  return out;
}

// One tally for all aftermath tasks: Employ, Release and Execute each add to it.
PrisonerFateTally g_fates;

// The city window (the main map's city panel) shows the numbers it read when
// it was last told its city changed: after each step that moves officers or
// hands a city over it is told again, so that no later line of the
// aftermath stands over a state that has passed.
void ShowCityAsItStands(CGameDoc* document) {
  auto* doc = dynamic_cast<CTavoDoc*>(document);
  if (!doc) return;
  if (auto* city = dynamic_cast<CToshi*>(doc->GetInfoFocus(8)); IsValidToshi(city)) doc->ShowToshiInfo(city, nullptr);
}

}  // namespace

const PrisonerFateTally& GetPrisonerFateTally() { return g_fates; }

CTask* MakeWarAftermath(CTask* parent, const WarResultBlock& block) {
  auto* task = new CWarAftermathProcess(parent);
  task->Load(block);
  return task;
}

// The references start as none objects instead of null, and a pending kind of -1 means that no
// ruler waits.
CWarAftermathProcess::CWarAftermathProcess(CTask* parent)
    : CWarProcess(parent),
      m_attacker(NoneKunshu()),
      m_defender(NoneKunshu()),
      m_winner(NoneKunshu()),
      m_target(NoneToshi()),
      m_attackCity(NoneToshi()),
      m_defenceCity(NoneToshi()),
      m_pending{NoneBushou(), NoneKunshu(), -1} {
  for (WarArmyResult& a : m_armies) a.city = NoneToshi();
}

// Cities and forces that are not valid become none objects here, so the later steps need only the
// IsValid tests.
void CWarAftermathProcess::Load(const WarResultBlock& block) {
  for (int k = 0; k < kWarArmyKinds; ++k) {
    m_armies[k].city = IsValidToshi(block.armies[k].city) ? block.armies[k].city : NoneToshi();
    for (int l = 0; l < 5; ++l) m_armies[k].lists[l].Assign(block.armies[k].lists[l]);
  }
  const WarResultSummary& s = block.summary;
  m_attackCity = IsValidToshi(s.attackCity) ? s.attackCity : NoneToshi();
  m_defenceCity = IsValidToshi(s.defenceCity) ? s.defenceCity : NoneToshi();
  m_target = m_defenceCity;
  // Both forces are noted now, while the cities still have their old owners. After ChangeHands the
  // defence city would name the attacker as its own defender.
  m_attacker = IsValidToshi(m_attackCity) ? m_attackCity->GetKunshu() : NoneKunshu();
  m_defender = IsValidToshi(m_defenceCity) ? m_defenceCity->GetKunshu() : NoneKunshu();
  m_winner = IsValidKunshu(s.winner) ? s.winner : NoneKunshu();
  m_spare[0] = s.spare[0], m_spare[1] = s.spare[1];
  m_result = s.result;
  // A side counts as a player's when its main force is one or when the owner of its allied army's
  // city is one. Kind 2 is the attacker's ally, kind 5 the defender's.
  auto playerSide = [&](CKunshu* force, int allyKind) {
    if (IsValidKunshu(force) && force->IsPlayerKunshu()) return true;
    CToshi* ally = m_armies[allyKind].city;
    return IsValidToshi(ally) && IsValidKunshu(ally->GetKunshu()) && ally->GetKunshu()->IsPlayerKunshu();
  };
  m_attackerPlayer = playerSide(m_attacker, 2);
  m_defenderPlayer = playerSide(m_defender, 5);
  // These officers receive the mission marks in ChangeHands and ForceEnds: those who withdrew and,
  // after a clear victory, list 0 of the winning side's first two armies. The allied army is left
  // out.
  m_officers.Assign(block.withdrawn);
  const int first = AttackerWon() ? 0 : 3;
  if (CWarManager::IsAttackerVictory(m_result) || CWarManager::IsDefenderVictory(m_result)) {
    for (CGameObject* o : m_armies[first].lists[0]) m_officers.AddTail(o);
    for (CGameObject* o : m_armies[first + 1].lists[0]) m_officers.AddTail(o);
  }
}

// Each call does one step and stores the next state before it returns, so a step is not repeated.
void CWarAftermathProcess::Run() {
  switch (m_state) {
    case kAnnounce:
      Announce();
      m_state = kClearCommanders;
      return;
    case kClearCommanders:
      // Runs over every officer of the game, not just those of the armies, so that no commander or
      // advisor mark outlives the war.
      if (CGameData* data = GetGameDataOfDoc()) {
        for (int i = 0; i < kBushouCount; ++i) {
          CBushou* b = data->GetBushou(i);
          if (!b) continue;
          b->ClearWarCommander();
          b->ClearWarAdvisor();
        }
      }
      // A city whose defence was beaten down to nothing starts again with 10, whoever holds it.
      if (IsValidToshi(m_defenceCity) && m_defenceCity->GetDefence() < 1) m_defenceCity->SetDefence(10);
      m_state = kBattleRecords;
      return;
    case kBattleRecords:
      // Must come before officers are moved: the records go by the city an officer still stands
      // in, and Scatter empties the defenders' list.
      BattleRecords();
      m_state = kScatterDefenders;
      return;
    case kScatterDefenders:
      if (AttackerWon()) Scatter(m_armies[3].lists[4]);
      m_state = kSendHome;
      return;
    case kSendHome:
      for (WarArmyResult& a : m_armies)
        for (CGameObject* o : a.lists[3]) {
          auto* b = static_cast<CBushou*>(o);
          // The user data carries a city number, not a pointer. A number outside the city table
          // leaves the officer where he is.
          const auto id = reinterpret_cast<std::intptr_t>(b->GetUserData());
          if (id >= 0 && id < kToshiCount) b->MoveTo(DocToshi(static_cast<int>(id)));
        }
      ShowCityAsItStands(GetDocument());
      m_state = kChangeHands;
      return;
    case kChangeHands:
      if (AttackerWon()) {
        // Scatter looks for refuges among the cities of m_target's owner, so it has to run before
        // ChangeHands gives the city to the attacker.
        Scatter(m_armies[3].lists[0]);
        ChangeHands();
      }
      ShowCityAsItStands(GetDocument());
      m_state = kPrisoners;
      return;
    case kPrisoners:
      // Army 0's list now also holds the defenders whom Scatter caught.
      for (int k = 0; k < kWarArmyKinds; ++k) Prisoners(k);
      ShowCityAsItStands(GetDocument());
      m_state = kFallen;
      return;
    case kFallen:
      Fallen();
      ShowCityAsItStands(GetDocument());
      m_state = kPendingRuler;
      return;
    case kPendingRuler:
      PendingRuler();
      // A force left without a city cannot go on: it ends as any fallen force does.
      if (IsValidKunshu(m_defender) && m_defender->GetToshiCount() == 0) EndCitylessForce(m_defender);
      ShowCityAsItStands(GetDocument());
      m_state = 2;
      return;
    default:
      SetNext(GetParent(), 0);
      return;
  }
}

// ---- (1) announcement and (2) battle records ----

void CWarAftermathProcess::Announce() {
  CWarManager* war = GetWarManager();
  CGameData* data = GetGameDataOfDoc();
  if (!war || !data || !IsValidKunshu(m_attacker) || !IsValidKunshu(m_defender)) return;
  CBushou* ar = AftermathRuler(m_attacker);
  CBushou* dr = AftermathRuler(m_defender);
  const bool won = AttackerWon();
  // Each player officer gets at most one line, told from his own side. One who took part reads of
  // the result either way; one who did not reads only of a city taken, and only if he belongs to
  // one of the two main forces. If the defence holds, an absent player officer gets nothing.
  for (int i = 0; i < kPlayerCount; ++i) {
    CBushou* p = data->GetPlayerBushou(i);
    if (!IsValidBushou(p)) continue;
    int id = 0;
    CString text;
    if (war->HasFieldBushou(p) || war->HasSiegeBushou(p)) {
      CWarButai* u = war->FindButaiOfBushou(p);
      if (!u) continue;
      if (u->IsAttacker())
        text = won ? FormatWorldMessage(47070, {p, ar, dr, m_target}) : FormatWorldMessage(47069, {p, ar, dr});
      else
        text = won ? FormatWorldMessage(47064, {p, dr, ar, m_target}) : FormatWorldMessage(47065, {p, dr, ar});
      id = 1;
    } else if (won) {
      if (p->GetKunshu() == m_attacker) {
        text = war->TestOpeningMark() ? FormatWorldMessage(47123, {p, dr, m_target})
                                      : FormatWorldMessage(47071, {p, ar, m_target});
        id = 1;
      } else if (p->GetKunshu() == m_defender) {
        text = war->TestOpeningMark() ? FormatWorldMessage(47122, {p, ar, m_target})
                                      : FormatWorldMessage(47068, {p, dr, ar, m_target});
        id = 1;
      }
    }
    if (id) p->AddHistory(text, 0, 15, -1, -1);
  }
}

void CWarAftermathProcess::BattleRecords() {
  // Without a valid winner this is false, so the defence city counts as the winning home.
  const bool attackerWon = IsValidKunshu(m_winner) && m_winner == m_attacker;
  CToshi* winHome = attackerWon ? m_attackCity : m_defenceCity;
  CToshi* loseHome = attackerWon ? m_defenceCity : m_attackCity;
  const CBushouList& winners = m_armies[attackerWon ? 0 : 3].lists[0];
  for (CGameObject* o : winners) {
    auto* b = static_cast<CBushou*>(o);
    // Only player officers keep a record, and only those whose city is the winning home, which
    // leaves out helpers from elsewhere.
    if (b->GetToshi() != winHome || !b->IsPlayer()) continue;
    b->AddBattleWins(1);
    // The title needs at least ten wins without a single loss, so the tenth win is the first that
    // can bring it.
    if (b->GetBattleWins() > 9 && b->GetBattleLosses() == 0) ApplyBushouShougou(b, 2, 0);
  }
  // Goes through all armies, since the test of the home city picks out the losers. List 2, the
  // fallen, is not counted. The fifth loss can bring the other title if there is at most one win.
  for (WarArmyResult& a : m_armies)
    for (int l : {0, 1, 3, 4})
      for (CGameObject* o : a.lists[l]) {
        auto* b = static_cast<CBushou*>(o);
        if (b->GetToshi() != loseHome || !b->IsPlayer()) continue;
        b->AddBattleLosses(1);
        if (b->GetBattleLosses() > 4 && b->GetBattleWins() <= 1) ApplyBushouShougou(b, 3, 0);
      }
}

// ---- (3) scattering and (4) the change of hands ----

int CWarAftermathProcess::EscapeChance(const CBushou* b) {
  // Intelligence 90 and war 80 give 170 / 10, a 17 percent chance; with a Meiba the roll cannot
  // fail.
  return b->HasMeiba() ? 100 : (b->GetIntelligence() + b->GetWar()) / 10;
}

void CWarAftermathProcess::Scatter(CBushouList& officers) {
  // Gathered once, since moving officers does not change who owns the cities. An empty list means
  // that nobody escapes, not even an officer with a Meiba.
  const CToshiList refuges =
      OwnNeighbours(m_target, IsValidToshi(m_target) ? m_target->GetKunshu() : NoneKunshu(), true);
  CToshi* captorCity = m_armies[0].city;
  CKunshu* captor = IsValidToshi(captorCity) ? captorCity->GetKunshu() : NoneKunshu();
  while (!officers.IsEmpty()) {
    auto* b = static_cast<CBushou*>(officers.RemoveHead());
    if (!IsValidBushou(b)) continue;
    if (!refuges.IsEmpty()) {
      // The refuge is drawn before the escape roll, and there is only one roll: failing it means
      // capture, not a try at another city.
      auto* city = static_cast<CToshi*>(refuges.GetAt(RandomInt(refuges.GetCount())));
      if (IsValidToshi(city) && RandomPercent(EscapeChance(b))) {
        if (PlayerSide()) {
          const bool own = IsValidKunshu(b->GetKunshu()) && b->GetKunshu()->IsPlayerKunshu();
          ShowMessage(FormatWorldMessage(own ? 23053 : 23054, {b, city}), -1);
        }
        b->MoveTo(city);
        continue;
      }
    }
    if (IsValidToshi(captorCity) && IsValidKunshu(captor) && IsValidKunshu(b->GetKunshu()) && PlayerSide()) {
      const bool own = b->GetKunshu()->IsPlayerKunshu();
      ShowMessage(FormatWorldMessage(own ? 23051 : 23052, {AftermathRuler(captor), b, captor}), -1);
    }
    // The captive joins the prisoners of army 0, whichever attacking army beat him, and Prisoners
    // decides his fate later.
    m_armies[0].lists[1].AddTail(b);
  }
}

void CWarAftermathProcess::ChangeHands() {
  if (!IsValidToshi(m_target) || !IsValidKunshu(m_attacker)) return;
  // The taken city counts as won for the missions of the player officers
  // who took it, and for no other player's mission: the set the missions
  // judge by, not the record's loose city marks, which no rule reads.
  m_target->MarkMissionToshiForList(m_officers);
  m_target->SetKunshu(m_attacker);
  // The officers of army 0 move in after the city has its new owner, so they arrive in a city of
  // their own force.
  for (CGameObject* o : m_armies[0].lists[0]) static_cast<CBushou*>(o)->MoveTo(m_target);
}

// ---- (5) prisoners, (6) the fallen, (7) the pending ruler ----

int CWarAftermathProcess::PrisonerKey(const CBushou* b) {
  // The steps of 10000 and 20000 keep the groups apart whatever the status. With status 60 an
  // ordinary officer has 40, a player officer 10040, a computer ruler 20040 and a player ruler
  // 30040. A status above 100 counts as 100.
  return std::max(100 - b->GetStatus(), 0) + (b->IsPlayer() ? 10000 : 0) + (b->IsKunshu() ? 20000 : 0);
}

void CWarAftermathProcess::Prisoners(int kind) {
  CBushouList& list = m_armies[kind].lists[1];
  CToshi* city = m_armies[kind].city;
  if (!IsValidToshi(city) || list.IsEmpty()) return;
  // The captor is whoever owns the army's city at this point, so for a city that fell in this war
  // it is the new owner.
  CKunshu* captor = city->GetKunshu();
  list.Sort0([](ListArg* block) { return PrisonerKey(ListElement<CBushou>(block)); }, 1);
  while (!list.IsEmpty()) {
    auto* b = static_cast<CBushou*>(list.RemoveHead());
    if (!IsValidBushou(b) || b->IsDead()) continue;
    if (b->IsKunshu()) {
      // A ruler waits for the last step; a later one takes his place.
      if (IsValidBushou(m_pending.ruler) && m_pending.ruler != b) m_passedOver.AddTail(m_pending.ruler);
      m_pending = {b, captor, kind};
      continue;
    }
    Decide(b, captor, kind);
  }
}

// Runs after the ordinary prisoners and before the captured ruler. An officer who is already dead
// is skipped, so nobody dies twice.
void CWarAftermathProcess::Fallen() {
  for (WarArmyResult& a : m_armies) {
    CBushouList& list = a.lists[2];
    list.Sort0([](ListArg* block) { return PrisonerKey(ListElement<CBushou>(block)); }, 1);
    while (!list.IsEmpty()) {
      auto* b = static_cast<CBushou*>(list.RemoveHead());
      if (!IsValidBushou(b) || b->IsDead()) continue;
      // The end of the force is told while its ruler is still in place, because ForceEnds names
      // him through GetRuler. With another officer left, the force is not ended here.
      if (b->IsKunshu() && !HasOtherOfficer(b)) ForceEnds(b->GetKunshu());
      KillOfficer(b);  // a ruler's death is told over its picture, once
    }
  }
}

void CWarAftermathProcess::PendingRuler() {
  const Pending p = m_pending;
  m_pending = {NoneBushou(), NoneKunshu(), -1};
  // The captor was noted before the fallen were dealt with, so he and his ruler are tested again,
  // as is the prisoner.
  if (IsValidBushou(p.ruler) && !p.ruler->IsDead() && IsValidKunshu(p.captor) && p.kind >= 0 && p.kind <= 5 &&
      IsValidBushou(p.captor->GetRuler()))
    Decide(p.ruler, p.captor, p.kind);
  // A ruler passed over is simply free again; one who stands in a city his
  // force no longer owns goes to one it does.
  while (!m_passedOver.IsEmpty()) {
    auto* b = static_cast<CBushou*>(m_passedOver.RemoveHead());
    if (!IsValidBushou(b) || b->IsDead() || !b->IsServing()) continue;
    CKunshu* own = b->GetKunshu();
    if (!IsValidKunshu(own) || !IsValidToshi(b->GetToshi()) || b->GetToshi()->GetKunshu() == own) continue;
    if (CToshi* refuge = Refuge(own); IsValidToshi(refuge)) b->MoveTo(refuge);
  }
}

// Where an officer who must leave the taken city goes: a neighbouring city
// of his force, else any city of it; none when his force holds no city.
CToshi* CWarAftermathProcess::Refuge(CKunshu* force) {
  // Closed routes are allowed here, unlike in Scatter, where an officer flees during the defeat.
  const CToshiList home = OwnNeighbours(m_target, force, false);
  if (!home.IsEmpty()) return static_cast<CToshi*>(home.GetAt(RandomInt(home.GetCount())));
  CToshiList cities(10);
  if (IsValidKunshu(force) && force->GetToshiList(cities) > 0)
    return static_cast<CToshi*>(cities.GetAt(RandomInt(cities.GetCount())));
  return NoneToshi();
}

// The one way to a verdict: Prisoners brings ordinary officers here, PendingRuler the ruler.
// Nothing happens if the captor has no valid ruler, as someone must make the decision.
void CWarAftermathProcess::Decide(CBushou* prisoner, CKunshu* captor, int kind) {
  if (!IsValidBushou(prisoner) || prisoner->IsDead() || !IsValidKunshu(captor) || !IsValidBushou(captor->GetRuler()))
    return;
  // A prisoner of his own force (it took him back) is simply free again.
  if (prisoner->GetKunshu() == captor) return;
  CBushou* ruler = captor->GetRuler();
  const int decision = ruler->IsPlayer() ? PlayerDecides(prisoner, captor) : ComputerDecides(prisoner, captor);
  if (decision == kEmploy)
    Employ(prisoner, captor, kind);
  else if (decision == kExecute)
    Execute(prisoner, captor, kind);
  else
    Release(prisoner, captor);
}

bool CWarAftermathProcess::IsRecruitable(CBushou* prisoner) {
  // A ruler can be won over only when his force holds no city. This is read after the change of
  // hands, so losing the last city in this war already counts.
  if (!prisoner->IsKunshu()) return true;
  CKunshu* force = prisoner->GetKunshu();
  return !IsValidKunshu(force) || force->GetToshiCount() == 0;
}

// Gives a percentage. An officer lobbied by the captor comes for certain; one who dislikes the
// captor's ruler never does, nor does a ruler or a ruler's relative while their force still has a
// city.
int CWarAftermathProcess::RecruitChance(CBushou* b, CKunshu* captor) {
  if (!IsValidBushou(b) || !IsValidKunshu(captor)) return 0;
  if (b->IsLobbiedBy(captor)) return 100;
  CKunshu* own = b->GetKunshu();
  CBushou* captorRuler = captor->GetRuler();
  CBushou* ownRuler = AftermathRuler(own);
  if (!IsValidKunshu(own) || !IsValidBushou(captorRuler) || !IsValidBushou(ownRuler)) return 0;
  if (b->GetDislikedBushou() == captorRuler) return 0;
  if (own->GetToshiCount() > 0 && (b->IsKunshu() || b->IsRelativeOf(ownRuler))) return 0;
  // Counts the reasons to stay loyal. Closeness to his own ruler and duty each stand in twice with
  // a looser limit: a distance of 10 or less counts two, 11 to 20 counts one; duty 12 or more
  // counts two, 8 to 11 one.
  int n = 0;
  n += b->AishouDistance(ownRuler) <= 10;
  n += b->GetDuty() >= 12;
  n += b->GetLoyalty() >= 80;
  n += b->AishouDistance(captorRuler) >= 10;
  n += b->GetServiceYears() >= 15;
  n += b->AishouDistance(ownRuler) <= 20;
  n += b->GetDuty() >= 8;
  if (captorRuler->IsPlayer()) n += captorRuler->GetIntimacy(b) <= 50;
  // Charisma 80 gives 40 + 40 = 80 percent with no reason against it, 50 with three, and 0 with
  // eight.
  return std::clamp(captorRuler->GetCharisma() / 2 + 40 - 10 * n, 0, 100);
}

// Rolls anew at each call, so a caller must keep the answer. A player officer is never decided by
// a roll; AskPlayerPrisoner asks him.
bool CWarAftermathProcess::ChanceToServe(CBushou* prisoner, CKunshu* captor) {
  if (prisoner->IsPlayer() || !IsRecruitable(prisoner)) return false;
  return RandomPercent(RecruitChance(prisoner, captor));
}

bool CWarAftermathProcess::AskPlayerPrisoner(CBushou* prisoner, CBushou* ruler) {
  if (!prisoner->IsPlayer() || !IsRecruitable(prisoner)) return false;
  // Messages are forced on, since the player must see the question even in a war he does not
  // watch. The former setting comes back before the return.
  const int was = SetShowMessages(true);
  ShowBushouSpeech(ruler, FormatWorldMessage(23082, {ruler, prisoner}));
  CGameDocLink* doc = GetGameDoc();
  // Without a game document nobody can be asked, and that counts as a refusal.
  const bool agrees = doc && Services().presenter->AskOkCancel(FormatWorldMessage(23086, {ruler, prisoner}));
  ShowBushouSpeech(prisoner, FormatWorldMessage(agrees ? 23087 : 23102, {prisoner, ruler}));
  SetShowMessages(was != 0);
  return agrees;
}

namespace {
// Lifts an intimacy of exactly 0 to 1 and leaves other values alone.
void GetToKnow(CBushou* ruler, CBushou* prisoner) {
  if (ruler->GetIntimacyRaw(prisoner) == 0) ruler->AddIntimacy(prisoner, 1);
}
}  // namespace

int CWarAftermathProcess::PlayerDecides(CBushou* prisoner, CKunshu* captor) {
  CBushou* ruler = captor->GetRuler();
  const bool recruitable = IsRecruitable(prisoner);
  // Rolled once, before the dialog: opening it again cannot turn an unwilling prisoner into a
  // willing one. For a player prisoner this says only that he may be asked.
  const bool willing = prisoner->IsPlayer() ? recruitable : ChanceToServe(prisoner, captor);
  GetToKnow(ruler, prisoner);
  // The dialog is shown again until its answer can stand; a dialog that
  // cannot open (or a script that runs dry on refusals) releases him.
  for (int round = 0; round < 16; ++round) {
    const int answer =
        WarServices().roadDialogs->AskPrisonerFate(captor, ruler, prisoner, willing ? 1 : 0, recruitable ? 1 : 0);
    if (answer == kRelease) return kRelease;
    if (answer == kExecute) {
      if (prisoner->IsPlayer()) {
        const int was = SetShowMessages(true);
        ShowBushouSpeech(ruler, FormatWorldMessage(23116, {ruler, prisoner}));
        SetShowMessages(was != 0);
      }
      return kExecute;
    }
    if (answer != kEmploy) return kRelease;
    // Choosing to employ an unwilling officer, or a player who then refuses, falls through to the
    // next round.
    if (!prisoner->IsPlayer() && willing) return kEmploy;
    if (prisoner->IsPlayer() && AskPlayerPrisoner(prisoner, ruler)) return kEmploy;
  }
  return kRelease;
}

// The tests run in order and the first that decides ends the matter, so moving one changes the
// odds of those after it.
int CWarAftermathProcess::ComputerDecides(CBushou* prisoner, CKunshu* captor) {
  CBushou* ruler = captor->GetRuler();
  GetToKnow(ruler, prisoner);
  const bool disliked = ruler->GetDislikedBushou() == prisoner;
  if (prisoner->IsKunshu()) {
    if (prisoner->IsPlayer() ? AskPlayerPrisoner(prisoner, ruler) : ChanceToServe(prisoner, captor)) return kEmploy;
    // The dislike counter itself serves as the percentage: 12 gives a 12 percent chance of
    // execution.
    if (disliked && RandomPercent(ruler->GetDislikeMonths())) return kExecute;
    // Charisma 70, renown 2 and a distance of 30 give 70 + 20 - 10, an 80 percent chance of
    // release; otherwise he is executed.
    const int chance =
        std::max(prisoner->GetCharisma() + 10 * prisoner->GetRenown() - prisoner->AishouDistance(ruler) / 3, 0);
    return RandomPercent(chance) ? kRelease : kExecute;
  }
  // Remembers a player's refusal, so that he is not asked a second time further down.
  bool refused = false;
  if (prisoner->IsLobbiedBy(captor)) {
    if (!prisoner->IsPlayer()) return kEmploy;
    if (AskPlayerPrisoner(prisoner, ruler)) return kEmploy;
    refused = true;
  }
  // Weak officers may die before an offer is made. A ruler of calm 4 gives (10 - 4) * 5 = 30
  // percent; calm 7 or more stays at 15, and calm 0 reaches 50.
  if (prisoner->GetAbilityTotal() < 200 && prisoner->GetBestAbility() < 50 &&
      RandomPercent(std::clamp(std::max(10 - ruler->GetCalm(), 0) * 5, 15, 50)))
    return kExecute;
  if (!refused) {
    if (prisoner->IsPlayer() ? AskPlayerPrisoner(prisoner, ruler) : ChanceToServe(prisoner, captor)) return kEmploy;
  }
  if (disliked && RandomPercent(ruler->GetDislikeMonths())) return kExecute;
  // Either a close nature or the prisoner's intimacy with the ruler is enough for a sure release;
  // otherwise his charisma and renown decide.
  if (prisoner->AishouDistance(ruler) <= 40 || prisoner->GetIntimacy(ruler) >= 51) return kRelease;
  return RandomPercent(prisoner->GetCharisma() + 10 * prisoner->GetRenown()) ? kRelease : kExecute;
}

// ---- (10) employ, (11) release, (12) execute ----

void CWarAftermathProcess::Employ(CBushou* prisoner, CKunshu* captor, int kind) {
  ++g_fates.employed;
  CToshi* destination = m_armies[kind].city;
  // Prisoners of the victorious main army enter service in the city just taken rather than in the
  // one the army came from.
  if (kind == 0 && captor == m_winner && IsValidToshi(m_target)) destination = m_target;
  // An army's city lost in this same war is no place for a new vassal of the
  // captor: he would serve from a city of another force. He goes to the
  // captor's home city instead.
  if (!IsValidToshi(destination) || destination->GetKunshu() != captor) destination = captor->GetHomeToshi();
  CBushou* ruler = captor->GetRuler();
  CKunshu* own = prisoner->GetKunshu();
  prisoner->PassAllItems(ruler);
  if (captor->IsPlayerKunshu() || (IsValidKunshu(own) && own->IsPlayerKunshu()))
    ShowMessage(FormatWorldMessage(23127, {prisoner, captor}), -1);
  if (prisoner->IsPlayer()) prisoner->AddHistory(FormatWorldMessage(47072, {prisoner, ruler}), 0, 15, -1, -1);
  if (IsValidKunshu(own)) captor->SubFriendship(own, 5);
  // Kept now because JoinKunshu gives him a new master. The end of his force is told before he
  // joins, while he is still its ruler, and the force is destroyed only after he has left it.
  const bool wasRuler = prisoner->IsKunshu() != 0;
  if (wasRuler) ForceEnds(own);
  prisoner->JoinKunshu(captor, destination, 5);
  if (wasRuler && IsValidKunshu(own)) own->Destroy();
}

void CWarAftermathProcess::Release(CBushou* prisoner, CKunshu* captor) {
  ++g_fates.released;
  CBushou* ruler = captor->GetRuler();
  CKunshu* own = prisoner->GetKunshu();
  prisoner->PassAllItems(ruler);
  // The value is 3, 4 or 5, each equally likely.
  prisoner->Dislike(ruler, 3 + RandomInt(3));
  if (captor->IsPlayerKunshu() || (IsValidKunshu(own) && own->IsPlayerKunshu()))
    ShowMessage(FormatWorldMessage(23128, {prisoner, captor}), -1);
  if (prisoner->IsPlayer()) prisoner->AddHistory(FormatWorldMessage(47124, {prisoner, ruler}), 0, 15, -1, -1);
  // An officer who stands elsewhere keeps his place; only one in m_target has to leave it.
  if (prisoner->GetToshi() != m_target) return;
  if (CToshi* refuge = Refuge(own); IsValidToshi(refuge)) {
    prisoner->MoveTo(refuge);
    return;
  }
  const bool wasRuler = prisoner->IsKunshu() != 0;
  CToshiList near(10);
  if (IsValidToshi(m_target)) m_target->GetNeighbours(near);
  if (near.IsEmpty()) {
    // Nowhere to go: the release ends as an execution and counts as one. The
    // execution ends a lone ruler's force itself, and a force left with no
    // city is ended once after the prisoners (EndCitylessForce); ending it
    // here too would tell the players of its fall twice.
    --g_fates.released;
    Execute(prisoner, captor, -1);
    return;
  }
  // Without a refuge he leaves service in a neighbouring city, whoever owns it. If he was a ruler,
  // his force goes with him: told first, destroyed last.
  if (wasRuler) ForceEnds(own);
  prisoner->DisbandAndBecomeZaiya(static_cast<CToshi*>(near.GetAt(RandomInt(near.GetCount()))));
  if (wasRuler && IsValidKunshu(own)) {
    prisoner->SetKunshu(NoneKunshu());
    own->Destroy();
  }
}

void CWarAftermathProcess::Execute(CBushou* prisoner, CKunshu* captor, int kind) {
  ++g_fates.executed;
  CGameData* data = GetGameDataOfDoc();
  CBushou* ruler = captor->GetRuler();
  CKunshu* own = prisoner->GetKunshu();
  const bool bothValid = IsValidKunshu(own) && IsValidKunshu(captor);
  // The message appears for a ruler, for an officer when a player's force is on either side, or
  // when a player officer has an intimacy above 50 with him.
  bool notable = prisoner->IsKunshu() || (bothValid && (own->IsPlayerKunshu() || captor->IsPlayerKunshu()));
  for (int i = 0; data && i < kPlayerCount && !notable; ++i) {
    CBushou* p = data->GetPlayerBushou(i);
    notable = IsValidBushou(p) && p->GetIntimacy(prisoner) > 50;
  }
  if (notable) ShowMessage(FormatWorldMessage(23129, {prisoner, captor}), -1);
  // Written while the prisoner is still alive, since the lines read his rank, family ties and
  // city.
  for (int i = 0; data && i < kPlayerCount; ++i) {
    CBushou* p = data->GetPlayerBushou(i);
    if (!IsValidBushou(p)) continue;
    // One line each: the prisoner reads of his own death only once, even
    // when he was a ruler.
    if (p == prisoner)
      p->AddHistory(FormatWorldMessage(46189, {p, ruler}), 0, 15, -1, -1);
    else if (prisoner->IsKunshu())
      p->AddHistory(FormatWorldMessage(47042, {p, prisoner, ruler, prisoner->GetToshi()}), 0, 31, -1, -1);
    else if (prisoner->IsRelativeOf(p))
      p->AddHistory(FormatWorldMessage(47040, {p, prisoner, ruler}), 0, 31, -1, -1);
  }
  if (bothValid) captor->SubFriendship(own, prisoner->IsKunshu() ? 10 : 5);
  prisoner->PassAllItems(ruler);
  // Release passes kind -1, and the soldiers then go to m_target.
  CToshi* city = kind >= 0 && kind < kWarArmyKinds ? m_armies[kind].city : m_target;
  if (IsValidToshi(city)) city->AddReserveTroops(prisoner->GetSoldiers());
  // His soldiers now belong to the city's reserve; left with him they would be counted twice.
  prisoner->SetSoldiersRaw(0);
  if (prisoner->GetId() == 80 && captor->IsPlayerKunshu()) ruler->SubLifespan(4);
  if (prisoner->IsKunshu() && !HasOtherOfficer(prisoner)) ForceEnds(own);
  KillOfficer(prisoner);
}

// ---- (13) the end of a force ----

bool CWarAftermathProcess::HasOtherOfficer(const CBushou* ruler) {
  // False also for an officer without a valid force; ForceEnds then returns at once.
  CKunshu* force = ruler->GetKunshu();
  if (!IsValidKunshu(force)) return false;
  CBushouList members(50);
  force->GetBushouList(members);
  for (CGameObject* o : members)
    if (o != ruler) return true;
  return false;
}

// Tells of the end and marks the missions, but does not remove the force: Employ, Release and
// EndCitylessForce call Destroy themselves. It must run while GetRuler still gives the fallen
// ruler.
void CWarAftermathProcess::ForceEnds(CKunshu* force) {
  if (!IsValidKunshu(force)) return;
  CBushou* fallen = force->GetRuler();
  if (CGameData* data = GetGameDataOfDoc()) {
    for (int i = 0; i < kPlayerCount; ++i) {
      CBushou* p = data->GetPlayerBushou(i);
      if (IsValidBushou(p)) p->AddHistory(FormatWorldMessage(47047, {p, fallen}), 0, 31, -1, -1);
    }
  }
  // The winner is not reported as having absorbed itself.
  if (IsValidKunshu(m_winner) && m_winner != force) force->NotifyMissionsOfAbsorption(m_winner);
  force->MarkMissionOfficers(m_officers);
}

// The caller has checked that the force is valid and holds no city.
void CWarAftermathProcess::EndCitylessForce(CKunshu* force) {
  CBushou* ruler = force->GetRuler();
  ForceEnds(force);
  // The ruler may no longer belong to the force, and then only the force itself is left to remove.
  if (IsValidBushou(ruler) && ruler->GetKunshu() == force) {
    CToshi* place = ruler->GetToshi();
    // He leaves service where he stands. Without a valid city he goes to a random neighbour of
    // m_target, or to m_target if it has none.
    if (!IsValidToshi(place)) {
      CToshiList near(10);
      if (IsValidToshi(m_target)) m_target->GetNeighbours(near);
      place = near.IsEmpty() ? m_target : static_cast<CToshi*>(near.GetAt(RandomInt(near.GetCount())));
    }
    if (IsValidToshi(place) && ruler->DisbandAndBecomeZaiya(place)) ruler->SetKunshu(NoneKunshu());
  }
  force->Destroy();
}
