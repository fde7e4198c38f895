// The chains that remember what their first step found: the new capital in
// city 5 (53-56), the waterworks of city 15 (61-62) and the friendship of
// officers 454 and 471 across a border (71-73).
#include "engine/Random.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"
#include "world/Item.h"

using namespace evt;

namespace {

constexpr int kCapital = 5;
constexpr int kWaterworks = 15;
// An item number for DocItem, not to be confused with event 56, which MarkDone and Done address.
constexpr int kSeal = 56;

CGameRecord* Record() {
  CGameRecord* r = DocGameRecord();
  return IsValidGameRecord(r) ? r : nullptr;
}
// Without a valid record every event reads as not done, so the later links of a chain do not
// start.
bool Done(int n) {
  CGameRecord* r = Record();
  return r && r->IsEventDone(n);
}
void MarkDone(std::initializer_list<int> numbers) {
  if (CGameRecord* r = Record())
    for (int n : numbers) r->SetEventDone(n);
}
// The remembered officers, read through the validity test: a damaged or
// emptied record reads as the none officer.
CBushou* OfficerA() {
  CGameRecord* r = Record();
  CBushou* b = r ? r->GetChainAOfficer() : NoneBushou();
  return Valid(b) ? b : NoneBushou();
}
// Event 61 stores this officer and 62 reads it. Events 71 to 73 use the same chain's dates 2 and
// 3, but not its officer.
CBushou* OfficerB() {
  CGameRecord* r = Record();
  CBushou* b = r ? r->GetChainBOfficer() : NoneBushou();
  return Valid(b) ? b : NoneBushou();
}

// A player officer of `f`, or anyone in `f` having a player vassal.
bool PlayerNear(const CBushou* a, const CKunshu* f) { return Player(a) || (IsValidKunshu(f) && f->HasPlayerVassal()); }

// History `id` for the player officers of force f, with (player, extra)
// as parameters when an extra officer is given.
void ForceHistory(const CKunshu* f, int id, const CBushou* extra = nullptr) {
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (IsValidKunshu(f) && players[i]->GetKunshu() == f) {
      if (extra)
        History(players[i], id, {players[i], extra});
      else
        History(players[i], id);
    }
}

// The capital's court: A rules F, which owns city 5 and keeps the emperor
// without the highest rank.
bool CapitalCourt(const CBushou* a) {
  CKunshu* f = ForceOf(a);
  return Rules(a) && Owns(f, T(kCapital)) && HostsEmperor(f) && LacksTopRank(f);
}

// The border of 454 and 471: vassals of two forces not allied, in
// neighbouring cities.
bool BorderCondition() {
  CBushou* a = B(454);
  CBushou* b = B(471);
  CKunshu* s = ForceOf(a);
  CKunshu* p = ForceOf(b);
  // This test must stay ahead of the rest, which uses both officers and both forces directly.
  if (!IsVassalOf(a, s) || !IsVassalOf(b, p) || s == p) return false;
  CToshiList neighbours;
  if (IsValidToshi(a->GetToshi())) a->GetToshi()->GetNeighbours(neighbours);
  bool near = false;
  // Adjacency is read from the city of 454. If that city is not valid the list stays empty and the
  // condition fails.
  for (CGameObject* o : neighbours)
    if (o == b->GetToshi()) near = true;
  return near && !s->IsAllied(p);
}

}  // namespace

// ---- 53: the seal in the well ----

bool CEvent53::Condition() {
  CKunshu* f = OwnerOf(T(kCapital));
  if (!IsValidKunshu(f)) return false;
  CBushou* r = f->GetRuler();
  if (!Valid(r) || !SameGroup(r->GetToshi(), T(kCapital))) return false;
  if (!HostsEmperor(f) || !LacksTopRank(f) || f->GetToshiCount() < 28) return false;
  CGameRecord* rec = Record();
  // The game must have started before December 207: a start in 207/11 passes, one in 207/12 does
  // not.
  if (!rec || !(rec->GetStartYear() < 207 || (rec->GetStartYear() == 207 && rec->GetStartMonth() < 12))) return false;
  if (IsValidBushou(DocItem(kSeal)->GetHolder())) return false;
  // The monthly check is for a player who rules. Otherwise the event belongs to an officer of the
  // force who stays in the city, and that officer is m_first.
  if (ByMonth()) {
    if (!Player(r)) return false;
  } else if (!Serves(m_first, f) || !StaysIn(m_first, T(kCapital))) {
    return false;
  }
  // Stored only after the last test, so a failed check leaves the remembered officer as it was.
  // Run2 and events 54 to 56 depend on this value.
  rec->SetChainAOfficer(r);
  return true;
}

void CEvent53::Run2() {
  CBushou* a = OfficerA();
  if (Testing()) {
    m_mode = 0;
    a = B(271);
  } else {
    // Condition has just stored the ruler. Mode 2 means that he is not a player, so the check must
    // have passed through its m_first branch, and m_first is the officer scene B shows beside him.
    m_mode = Player(a) ? 1 : 2;
  }
  History(m_first, 46083);
  History(a, 46083);
  CItem* seal = DocItem(kSeal);
  if (m_mode <= 1) {
    Say(38067);
    CEvent53SceneScriptA script;
    CEvent53DialogueA dialogue(a);
    PlaySceneEx(&script, &dialogue, 1);
    if (!Testing() && Valid(a)) a->ReceiveItem(seal);
    return;
  }
  CEvent53SceneScriptB script;
  CEvent53DialogueB dialogue(a, m_first);
  PlaySceneEx(&script, &dialogue, 1);
  // A test run shows the scene but leaves merit, gold and the item untouched.
  if (Testing()) return;
  if (Valid(m_first)) {
    m_first->AddMerit(500);
    m_first->AddGold(500);
  }
  if (Valid(a)) a->ReceiveItem(seal);
  MarkItemCollected(seal);
}

// ---- 54: the new capital is proposed ----

bool CEvent54::Condition() {
  CBushou* a = OfficerA();
  // CapitalCourt comes before the gold test, so the treasury asked is that of the ruler's own
  // city. The 5000 demanded is the sum Run2 takes on acceptance.
  return Done(53) && CapitalCourt(a) && T(kCapital)->GetGold() >= 5000 && PlayerNear(a, ForceOf(a));
}

void CEvent54::Run2() {
  CBushou* a = Testing() ? B(271) : OfficerA();
  Say(38084, {a});
  int r = 1;
  {
    // The inner block ends the life of script and dialogue before any game data changes.
    CEvent54SceneScript script;
    CEvent54Dialogue dialogue(a);
    r = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  // A result of 0 is consent: date 1 starts the 24 months that event 55 waits for, and the city
  // pays. Any other result closes the rest of the chain.
  if (r == 0) {
    ForceHistory(ForceOf(a), 46117);
    if (CGameRecord* rec = Record()) rec->MarkChainADate1();
    T(kCapital)->SubGold(5000);
  } else {
    ForceHistory(ForceOf(a), 46143, a);
    // Both numbers are marked together, because 55 alone would satisfy the Done(55) test of event
    // 56.
    MarkDone({55, 56});
  }
}

// ---- 55: the capital flourishes ----

bool CEvent55::Condition() {
  if (!Done(54)) return false;
  CBushou* a = OfficerA();
  CKunshu* f = ForceOf(a);
  CKunshu* owner = OwnerOf(T(kCapital));
  // This condition has a side effect. It is tested before the waiting time, so losing the city or
  // the rule ends the chain at the next check, even in the middle of the 24 months.
  if (!Rules(a) || !IsValidKunshu(owner) || owner != f) {
    // The ruler who began the capital is gone: the chain closes.
    SayText(Text(38101));
    MarkDone({55, 56});
    return false;
  }
  CGameRecord* rec = Record();
  // Counted from the date that 54 set on acceptance: 23 months fail, 24 pass.
  if (!rec || MonthsSince(rec->GetChainADate1Year(), rec->GetChainADate1Month()) < 24) return false;
  return PlayerNear(a, f);
}

void CEvent55::Run2() {
  CBushou* a = Testing() ? B(271) : OfficerA();
  ForceHistory(ForceOf(a), 46118);
  Say(38098, {a});
  {
    CEvent55SceneScript script;
    CEvent55Dialogue dialogue(a);
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  // Date 2 is what event 56 measures its month from.
  if (CGameRecord* rec = Record()) rec->MarkChainADate2();
  T(kCapital)->AddCommerce(50);
}

// ---- 56: the feast of the seven ----

namespace {
// These officers must all serve the host's force and be in the city's group, and all are rewarded
// afterwards. The host, 271, is not among them.
constexpr int kSeven[7] = {260, 431, 264, 325, 62, 234, 117};
}

bool CEvent56::Condition() {
  CGameRecord* rec = Record();
  if (!Done(55) || !rec || !OneMonthAfter(rec->GetChainADate2Year(), rec->GetChainADate2Month())) return false;
  CBushou* a = OfficerA();
  CKunshu* f = ForceOf(a);
  // The remembered ruler must be officer 271 himself, since Run2 takes B(271) as host without
  // looking at the record.
  if (!CapitalCourt(a) || a != B(271) || !SameGroup(a->GetToshi(), T(kCapital))) return false;
  for (int id : kSeven)
    if (!Serves(B(id), f) || !SameGroup(B(id)->GetToshi(), T(kCapital))) return false;
  return PlayerNear(a, f);
}

void CEvent56::Run2() {
  CBushou* host = B(271);
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    CBushou* p = players[i];
    bool seven = false;
    for (int id : kSeven) seven = seven || p == B(id);
    // The first match decides which history a player gets: host, one of the seven, or another
    // officer of the host's force. Players of other forces get none.
    if (p == host)
      History(p, 46119);
    else if (seven)
      History(p, 46120);
    else if (p->GetKunshu() == ForceOf(host))
      History(p, 46121);
  }
  if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(20);
  {
    CEvent56SceneScript script;
    CEvent56Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  for (int id : kSeven) {
    CBushou* b = B(id);
    if (!Valid(b)) continue;
    b->AddLoyalty(10);
    b->AddFame(500);
    b->AddMerit(500);
  }
}

// ---- 61: the waterworks are asked for ----

bool CEvent61::Condition() {
  CToshi* city = T(kWaterworks);
  CKunshu* f = OwnerOf(city);
  CBushou* b84 = B(84);
  if (!IsValidKunshu(f) || !Serves(b84, f)) return false;
  if (city->GetDevelopment() >= city->GetDevelopmentMax() || city->GetGold() < 1000) return false;
  // Only January to March of the years up to 197 qualify: 197/3 passes, while 196/5 and 198/1
  // fail.
  if (Year() > 197 || Month() > 3) return false;
  CGameRecord* rec = Record();
  if (!rec) return false;
  const int years = Year() - rec->GetStartYear();
  // At least a full year must have passed. A start in 194/2 fails in 195/1 and passes in 195/2. A
  // start in 194/6 has to wait for 196/1, because the test above shuts out the months after March.
  if (!(years >= 2 || (years == 1 && Month() >= rec->GetStartMonth()))) return false;
  CBushou* r = f->GetRuler();
  if (ByMonth()) {
    if (!f->HasPlayerVassal() || Player(b84)) return false;
  } else {
    // Both officers must be 84 or the ruler and they must differ, so together they are exactly
    // that pair, in either order, with the player first.
    if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer() || m_first == m_second) return false;
    for (CBushou* x : {m_first, m_second})
      if (x != b84 && x != r) return false;
  }
  rec->SetChainBOfficer(r);
  // Event 62 compares its year with this date.
  rec->MarkChainBDate1();
  return true;
}

void CEvent61::Run2() {
  CBushou* b = OfficerB();
  CBushou* b84 = B(84);
  if (Testing()) {
    m_mode = 0;
    b = B(271);
  } else {
    // Mode 1 is a player who rules, mode 2 a player who is officer 84, mode 3 neither. Only mode 1
    // and the test run offer a choice; in the others the request is granted.
    m_mode = Player(b) ? 1 : Player(b84) ? 2 : 3;
  }
  // Shared by both paths. The history is written in a test run too, but the 500 gold and the
  // changes of feeling are not. Condition asked for 1000 gold, so the city can pay.
  auto grant = [&] {
    ForceHistory(ForceOf(b), 46122);
    if (Testing()) return;
    T(kWaterworks)->SubGold(500);
    if (Valid(b84)) {
      b84->AddLoyalty(5);
      b84->AddIntimacy(b, 10);
    }
  };
  if (m_mode <= 1) {
    int r = 1;
    {
      CEvent61SceneScriptB script;
      CEvent61DialogueB dialogue(b);
      r = PlaySceneEx(&script, &dialogue, 1);
    }
    if (r == 0) {
      grant();
    } else if (!Testing()) {
      ForceHistory(ForceOf(b), 46144, b);
      if (Valid(b84)) b84->SubLoyalty(5);
      // After a refusal there is nothing to finish, so event 62 is closed.
      MarkDone({62});
    }
    return;
  }
  {
    CEvent61SceneScriptA script;
    CEvent61DialogueA dialogue(b);
    PlaySceneEx(&script, &dialogue, 1);
  }
  grant();
}

// ---- 62: the waterworks are finished ----

bool CEvent62::Condition() {
  if (!Done(61)) return false;
  CBushou* b = OfficerB();
  CKunshu* f = ForceOf(b);
  // As in event 55, the check itself closes the chain, here when the ruler, the city or officer 84
  // is lost to the force.
  if (!Rules(b) || !Owns(f, T(kWaterworks)) || !Serves(B(84), f)) {
    SayText(Text(39154));
    MarkDone({62});
    return false;
  }
  CGameRecord* rec = Record();
  // Event 61 can pass only from January to March, so July of the same year still lies ahead. The
  // year must match, which leaves this one month for the event.
  if (!rec || Year() != rec->GetChainBDate1Year() || Month() != 7) return false;
  return Player(b) || Player(B(84)) || f->HasPlayerVassal();
}

void CEvent62::Run2() {
  CBushou* b = Testing() ? B(271) : OfficerB();
  ForceHistory(ForceOf(b), 46123);
  {
    CEvent62SceneScript script;
    CEvent62Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  CToshi* city = T(kWaterworks);
  city->AddDevelopment(40);
  city->AddCommerce(10);
  city->AddPublicOrder(10);
  city->AddPopulation(50000);
  if (Valid(B(84))) B(84)->AddPoliticsExp(100, 0);
  if (Valid(b)) b->AddCharismaExp(50, 0);
}

// ---- 71-73: across the border ----

bool CEvent71::Condition() { return BorderCondition() && Valid(m_first) && (m_first == B(454) || m_first == B(471)); }

void CEvent71::Run2() {
  CBushou* a = B(454);
  CBushou* b = B(471);
  // Condition lets only 454 or 471 through as m_first, so mode 2 is always 471.
  m_mode = Testing() ? 0 : m_first == a ? 1 : 2;
  History(a, 46132);
  History(b, 46133);
  if (m_mode <= 1) {
    Say(40103);
    CEvent71SceneScriptA script;
    CEvent71DialogueA dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  } else {
    Say(40116);
    CEvent71SceneScriptB script;
    CEvent71DialogueB dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  // Only a zero is lifted to 1; an existing friendship keeps its value.
  if (Valid(a) && Valid(b) && a->GetIntimacy(b) == 0) a->SetIntimacy(b, 1);
  if (CGameRecord* rec = Record()) rec->MarkChainBDate2();
}

bool CEvent72::Condition() {
  CGameRecord* rec = Record();
  // The border is tested again at each link, since officers move and forces ally. If it fails,
  // nothing is marked and the chain merely waits, unlike events 55 and 62.
  return Done(71) && rec && OneMonthAfter(rec->GetChainBDate2Year(), rec->GetChainBDate2Month()) && BorderCondition() &&
         (Player(B(454)) || Player(B(471)));
}

void CEvent72::Run2() {
  History(B(454), 46134);
  History(B(471), 46135);
  Say(40124);
  {
    CEvent72SceneScript script;
    CEvent72Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  if (Valid(B(454))) B(454)->AddIntimacy(B(471), 10);
  // Date 3 starts the month that event 73 waits for.
  if (CGameRecord* rec = Record()) rec->MarkChainBDate3();
}

bool CEvent73::Condition() {
  CGameRecord* rec = Record();
  return Done(72) && rec && OneMonthAfter(rec->GetChainBDate3Year(), rec->GetChainBDate3Month()) && BorderCondition() &&
         (Player(B(454)) || Player(B(471)));
}

void CEvent73::Run2() {
  History(B(454), 46136);
  History(B(471), 46137);
  Say(40140);
  {
    CEvent73SceneScript script;
    CEvent73Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  CBushou* a = B(454);
  CBushou* b = B(471);
  if (Valid(a)) {
    a->AddIntimacy(b, 10);
    a->AddFame(500);
  }
  if (Valid(b)) b->AddFame(500);
}
