// Events of whole forces: the falling-out at the emperor's court (52, 58),
// the seal traded for troops (57), an officer's flight (59), a vassal's
// fame (63), a recluse's advice (67), the loyal inner circle (69) and the
// greeting of a great force (74).
#include <algorithm>

#include "engine/Random.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"
#include "world/Item.h"
#include "world/ToshiMap.h"

using namespace evt;

namespace {

constexpr int kCourtCity = 15;

void Music(int piece) {
  if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(piece);
}

bool InGroupOf15(const CBushou* b) { return Valid(b) && SameGroup(b->GetToshi(), T(kCourtCity)); }

// The position of 271's court and of 493's party (both events 52 and 58).
bool CourtPosition() {
  CBushou* b271 = B(271);
  CKunshu* f = ForceOf(b271);
  if (!(Year() >= 196 && Year() <= 199)) return false;
  if (!Rules(b271) || !Owns(f, T(kCourtCity)) || !HostsEmperor(f) || !LacksTopRank(f)) return false;
  CBushou* b493 = B(493);
  CBushou* b80 = B(80);
  CBushou* b339 = B(339);
  CKunshu* d = ForceOf(b493);
  if (!Valid(b493) || !Valid(b80) || !Valid(b339) || !IsValidKunshu(d)) return false;
  // Two positions count: 493 rules an allied force of his own with 80 and 339 in it, or all three
  // serve f.
  if (Rules(b493)) {
    if (!Serves(b80, d) || !Serves(b339, d) || !d->IsAllied(f) || !LacksTopRank(d)) return false;
    // D's cities counted as F's.
    std::int32_t groups[kToshiCount];
    // The four may be split between two forces here, so the plain city groups would not do;
    // merged, a group can run across both. groups is indexed by city id, and each of the four must
    // match the number of city 15.
    ComputeToshiGroupsMerged(f->GetId(), d->GetId(), groups);
    const int target = groups[kCourtCity];
    for (CBushou* b : {b271, b493, b80, b339}) {
      CToshi* t = b->GetToshi();
      if (!IsValidToshi(t) || groups[t->GetId()] != target) return false;
    }
    return true;
  }
  return Serves(b493, f) && Serves(b80, f) && Serves(b339, f) && b80->GetToshi() == b493->GetToshi() &&
         b339->GetToshi() == b493->GetToshi() && InGroupOf15(b271) && InGroupOf15(b493);
}

bool OneOfTheFourPlays() { return Player(B(271)) || Player(B(493)) || Player(B(80)) || Player(B(339)); }

// History of event 52: `named` for 271, 493, 80, 339 (one id each, or the
// same id for all), `other` for the other officers of F near city 15.
void CourtHistory(std::initializer_list<int> named, int other) {
  // The order matches `named`: 339 is index 3, so {46078, 46079, 46080, 46081} gives him 46081. A
  // list must hold one id or four, because the entry is read by position without a bounds test.
  const int ids[4] = {271, 493, 80, 339};
  CKunshu* f = ForceOf(B(271));
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    CBushou* p = players[i];
    int message = 0;
    for (int k = 0; k < 4; ++k)
      if (p == B(ids[k])) message = named.size() == 1 ? *named.begin() : *(named.begin() + k);
    // A message found above wins over `other`. The test is against 271's force, so when 493 rules
    // apart, his other officers get no entry.
    if (!message && p->GetKunshu() == f && InGroupOf15(p)) message = other;
    if (message) History(p, message);
  }
}

void DislikeFor12(std::initializer_list<int> who, int whom) {
  for (int id : who)
    if (Valid(B(id))) B(id)->Dislike(B(whom), 12);
}

}  // namespace

// Fills answers with 1 or 0 in the order of ids and returns their sum. If 15, 494 and 486 rule,
// answers is {1, 0, 1, 0, 1} and the result 3. CEvent58 tests the sum and passes the single
// answers to its dialogue.
int RulerCountOfFive(int answers[5]) {
  const int ids[5] = {15, 17, 494, 292, 486};
  int n = 0;
  for (int i = 0; i < 5; ++i) {
    answers[i] = Rules(B(ids[i])) ? 1 : 0;
    n += answers[i];
  }
  return n;
}

// ---- 52: the falling-out at court ----

bool CEvent52::Condition() {
  if (Month() != 4 || !CourtPosition()) return false;
  if (OneOfTheFourPlays()) return true;
  CKunshu* f = ForceOf(B(271));
  if (!f->IsPlayerKunshu()) return false;
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (InGroupOf15(players[i])) return true;
  return false;
}

void CEvent52::Run2() {
  if (Testing())
    m_mode = 0;
  else
    m_mode = Player(B(271)) ? 1 : Player(B(493)) ? 2 : Player(B(80)) ? 3 : Player(B(339)) ? 4 : 5;
  char outcome = 'T';
  if (m_mode <= 1) {
    CEvent52SceneScriptA script;
    CEvent52DialogueA dialogue;
    // Answer 0 costs 271 the good will of the three officers; any other answer leaves only history
    // entries.
    outcome = PlaySceneEx(&script, &dialogue, 1) == 0 ? 'P' : 'Q';
  } else if (m_mode == 5) {
    Say(38031);
    CEvent52SceneScriptC script;
    CEvent52DialogueC dialogue;
    PlaySceneEx(&script, &dialogue, 1);
    outcome = 'T';
  } else {
    Say(38031);
    CEvent52SceneScriptB script;
    CEvent52DialogueB dialogue;
    const int r = PlaySceneEx(&script, &dialogue, 1);
    // Any answer but 0 gives 'S'. On 0 the player's role decides: mode 2 gives 'U', modes 3 and 4
    // give 'V'.
    outcome = r != 0 ? 'S' : m_mode == 2 ? 'U' : 'V';
  }
  if (Testing()) return;
  CBushou* b271 = B(271);
  CBushou* b493 = B(493);
  switch (outcome) {
    case 'P':
      CourtHistory({46078, 46079, 46080, 46081}, 46082);
      for (int id : {493, 80, 339})
        if (Valid(b271)) b271->SubIntimacy(B(id), 10);
      DislikeFor12({493, 80, 339}, 271);
      break;
    case 'Q':
      CourtHistory({46141}, 46141);
      break;
    case 'S':
      CourtHistory({46142}, 46142);
      if (Valid(b493)) b493->SubIntimacy(b271, 10);
      DislikeFor12({271}, 493);
      break;
    case 'T':
      CourtHistory({46078, 46079, 46080, 46081}, 46082);
      DislikeFor12({493, 80, 339}, 271);
      break;
    case 'U':
      CourtHistory({46078, 46079, 46080, 46081}, 46082);
      if (Valid(b493)) b493->SubIntimacy(b271, 10);
      DislikeFor12({493}, 271);
      break;
    default:  // 'V'
      CourtHistory({46078, 46079, 46080, 46081}, 46082);
      for (int id : {80, 339})
        if (Player(B(id))) B(id)->SubIntimacy(b271, 10);
      DislikeFor12({493, 80, 339}, 271);
      break;
  }
}

// ---- 58: the alliance of the five ----

bool CEvent58::Condition() {
  CGameRecord* rec = DocGameRecord();
  // CourtPosition is tested anew, as the court may have changed since event 52 ran.
  if (!IsValidGameRecord(rec) || !rec->IsEventDone(52) || Month() != 7 || !CourtPosition()) return false;
  int answers[5];
  return RulerCountOfFive(answers) >= 3 && OneOfTheFourPlays();
}

void CEvent58::Run2() {
  if (Testing())
    m_mode = 0;
  else
    m_mode = Player(B(271)) ? 1 : Player(B(493)) ? 2 : Player(B(80)) ? 3 : 4;
  History(B(271), 46100);
  History(B(493), 46101);
  int answers[5] = {1, 1, 1, 1, 1};
  if (!Testing()) RulerCountOfFive(answers);
  // Shared by modes 0 to 2. It captures answers by reference, so the flags must be filled before
  // it is called.
  auto sceneA = [&] {
    Music(18);
    CEvent58SceneScriptA script;
    CEvent58DialogueA dialogue(answers[0], answers[1], answers[2], answers[3], answers[4]);
    PlaySceneEx(&script, &dialogue, 1);
    History(B(80), 46102);
    History(B(339), 46102);
  };
  if (m_mode <= 1) {
    sceneA();
  } else if (m_mode == 2) {
    Music(19);
    {
      CEvent58SceneScriptB script;
      CEvent58DialogueB dialogue;
      PlaySceneEx(&script, &dialogue, 1);
    }
    sceneA();
  } else {
    Music(19);
    int r = 1;
    {
      CEvent58SceneScriptC script;
      CEvent58DialogueC dialogue;
      r = PlaySceneEx(&script, &dialogue, 1);
    }
    if (r != 0) {
      History(B(80), 46148);
      History(B(339), 46148);
    } else {
      Music(18);
      {
        CEvent58SceneScriptD script;
        CEvent58DialogueD dialogue;
        PlaySceneEx(&script, &dialogue, 1);
      }
      if (m_mode == 3 && !Testing() && Valid(B(80))) B(80)->AddIntimacy(B(271), 20);
      History(B(80), 46102);
      History(B(339), 46102);
    }
  }
  if (Testing()) return;
  // Applies in each mode and after either answer of scene C. If 493 serves 271's force instead of
  // ruling, there is no second force to befriend.
  CKunshu* f = ForceOf(B(271));
  if (Rules(B(493)) && IsValidKunshu(f)) f->SetFriendship(ForceOf(B(493)), 100);
}

// ---- 57: the seal for troops ----

namespace {

// Counts the reserve plus the soldiers of each officer in the city's chain, whatever his force:
// 4000 in reserve with officers of 3000 and 2500 gives 9500. An invalid city counts 0.
int Strength(const CToshi* t) {
  if (!IsValidToshi(t)) return 0;
  int sum = t->GetReserveTroops();
  for (CBushou* b = t->GetChainHead(); IsValidBushou(b); b = b->GetNextBushou()) sum += b->GetSoldiers();
  return sum;
}

CToshi* RulerCity(const CKunshu* f) { return IsValidKunshu(f) ? CityOf(f->GetRuler()) : NoneToshi(); }

// History X: 292 gets b, 207 and 514 b + 3, 15 b + 6, the others of both
// forces b + 8.
void TradeHistory(int base, CKunshu* f1, CKunshu* f2) {
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    CBushou* p = players[i];
    if (p == B(292))
      History(p, base);
    else if (p == B(207) || p == B(514))
      History(p, base + 3);
    else if (p == B(15))
      History(p, base + 6);
    else if (p->GetKunshu() == f1 || p->GetKunshu() == f2)
      History(p, base + 8);
  }
}

}  // namespace

// Takes the troops from the city of f2's ruler, reserve first. With 3200 in reserve and amount
// 5000, the reserve drops to 0 and 1800 are missing; an officer with 1000 soldiers then gives them
// all and the next with 1500 gives 800.
void LevyTroops(CKunshu* f2, int amount) {
  CToshi* city = RulerCity(f2);
  if (!IsValidToshi(city)) return;
  const int reserve = city->GetReserveTroops();
  if (reserve >= amount) {
    city->SubReserveTroops(amount);
    return;
  }
  city->SetReserveTroops(0);
  int missing = amount - reserve;
  for (CBushou* b = city->GetChainHead(); IsValidBushou(b) && missing > 0; b = b->GetNextBushou()) {
    if (!b->IsIppan() || b->GetKunshu() != f2) continue;
    const int take = std::min(missing, b->GetSoldiers());
    b->SubSoldiers(take);
    missing -= take;
  }
  CBushou* strategist = f2->GetGunshi();
  if (missing <= 0 || !StaysIn(strategist, city)) return;
  int take = std::min(missing, strategist->GetSoldiers());
  strategist->SubSoldiers(take);
  missing -= take;
  CBushou* ruler = B(15);
  if (missing > 0 && Valid(ruler)) ruler->SubSoldiers(std::min(missing, ruler->GetSoldiers()));
}

bool CEvent57::Condition() {
  CBushou* b292 = B(292);
  CBushou* b15 = B(15);
  CKunshu* f1 = ForceOf(b292);
  CKunshu* f2 = ForceOf(b15);
  if (!Rules(b292) || !Rules(b15) || !Serves(B(207), f1) || !Serves(B(514), f1)) return false;
  if (!b292->HasGyokuji() || f1->GetToshiCount() != 1) return false;
  CToshi* c1 = RulerCity(f1);
  CToshi* c2 = RulerCity(f2);
  if (!IsValidToshi(c1) || Strength(c1) >= 10000 || !IsValidToshi(c2) || Strength(c2) < 15000) return false;
  if (f2->GetFriendship(f1) < 50 || f1->HasTopRank() || f2->HasTopRank()) return false;
  // With ByMonth() a player on either side is enough. Otherwise the first officer must be a player
  // who is 207 or 514 and the second must be 292, in that order.
  if (ByMonth()) return Player(b292) || Player(b15) || f1->IsPlayerKunshu() || f2->IsPlayerKunshu();
  return Valid(m_first) && Valid(m_second) && m_first->IsPlayer() && (m_first == B(207) || m_first == B(514)) &&
         m_second == b292;
}

void CEvent57::Run2() {
  if (Testing())
    m_mode = 0;
  else
    m_mode = Player(B(292)) ? 1 : Player(B(207)) ? 2 : Player(B(514)) ? 3 : Player(B(15)) ? 4 : 5;
  CKunshu* f1 = ForceOf(B(292));
  CKunshu* f2 = ForceOf(B(15));
  int r = 1;
  const bool sceneA = m_mode <= 3;
  if (sceneA) {
    Say(39000);
    CEvent57SceneScriptA script;
    CEvent57DialogueA dialogue;
    r = PlaySceneEx(&script, &dialogue, 1);
  } else {
    Say(39025);
    CEvent57SceneScriptB script;
    CEvent57DialogueB dialogue;
    r = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  if (r != 0) {
    if (sceneA) {
      History(B(292), 46108);
      History(B(207), 46111);
      History(B(514), 46111);
    } else {
      TradeHistory(46107, f1, f2);
      if (IsValidKunshu(f1)) f1->SubFriendship(f2, 20);
    }
    return;
  }
  TradeHistory(46106, f1, f2);
  if (!IsValidKunshu(f1) || !IsValidKunshu(f2)) return;
  LevyTroops(f2, 5000);
  if (CToshi* c1 = RulerCity(f1); IsValidToshi(c1)) c1->AddReserveTroops(5000);
  CItemList items;
  B(292)->CollectItems(items);
  for (CGameObject* o : items) {
    auto* item = static_cast<CItem*>(o);
    if (item->GetKind() == 9) {
      B(292)->PassItemAndRefresh(item, B(15));
      break;
    }
  }
  f1->AddFriendship(f2, 20);
}

// ---- 59: the flight of officer 93 ----

namespace {
// A city has one owner, so at most one ruler in the list can pass and the order of ids does not
// matter. If none passes the result is NoneKunshu, which callers test with IsValidKunshu.
CKunshu* FindForce(std::initializer_list<int> rulers, int cityA, int cityB) {
  for (int id : rulers) {
    CKunshu* f = ForceOf(B(id));
    if (Rules(B(id)) && Owns(f, T(cityA)) && Owns(f, T(cityB))) return f;
  }
  return NoneKunshu();
}
}  // namespace

bool CEvent59::Condition() {
  CKunshu* f1 = FindForce({494, 481, 489}, 37, 38);
  CKunshu* f2 = FindForce({292, 290}, 47, 50);
  if (!IsValidKunshu(f1) || !IsValidKunshu(f2)) return false;
  CBushou* b93 = B(93);
  CBushou* b280 = B(280);
  if (!Serves(b93, f1) || !Serves(b280, f1) || b93->GetToshi() != b280->GetToshi()) return false;
  if (b93->GetLoyalty() > 94 || b93->GetGrade() != 0 || f1->HasTopRank() || f2->HasTopRank()) return false;
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer() || m_first == m_second) return false;
  // As the two differ and each is 93 or 280, the pair is exactly those officers in either order,
  // with a player first.
  return (m_first == b93 || m_first == b280) && (m_second == b93 || m_second == b280);
}

void CEvent59::Run2() {
  m_mode = Testing() ? 0 : Player(B(93)) ? 1 : 2;
  // Condition keeps no result, so the forces are looked up again. The ruler is read now, before 93
  // leaves, for the history entries.
  CKunshu* f1 = FindForce({494, 481, 489}, 37, 38);
  CKunshu* f2 = FindForce({292, 290}, 47, 50);
  CBushou* ruler1 = IsValidKunshu(f1) ? f1->GetRuler() : NoneBushou();
  Music(21);
  CBushou* b93 = B(93);
  CBushou* b280 = B(280);
  bool flight = true;
  if (m_mode <= 1) {
    Say(39097);
    CEvent59SceneScriptA script;
    CEvent59DialogueA dialogue;
    flight = PlaySceneEx(&script, &dialogue, 1) == 0;
  } else {
    CEvent59SceneScriptB script;
    CEvent59DialogueB dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  if (!flight) {
    for (CBushou* b : {b93, b280}) History(b, 46089, {b, ruler1});
    if (Valid(b93)) b93->SubIntimacy(b280, 10);
    return;
  }
  CToshiList cities;
  const int count = IsValidKunshu(f2) ? f2->GetToshiList(cities) : 0;
  const int a = RandomInt(100);
  // A force with no city left offers no refuge.
  if (count <= 0) return;
  // The remainder keeps the index inside the list: a = 57 with 4 cities picks index 1.
  CToshi* refuge = static_cast<CToshi*>(cities.GetAt(a % count));
  for (CBushou* b : {b93, b280}) History(b, 46088, {b, ruler1});
  if (!Valid(b93)) return;
  b93->DisbandAndBecomeZaiya(refuge);
  b93->SetActionLocked();
  b93->AddIntimacy(b280, 100);
}

// ---- 63: the fame of officer 350 ----

bool CEvent63::Condition() {
  CBushou* b350 = B(350);
  CKunshu* f = ForceOf(b350);
  // More than 11 means 12 cities or more. IsVassalOf comes first because it proves f valid for the
  // calls after it.
  if (!IsVassalOf(b350, f) || f->GetToshiCount() <= 11 || !f->HasTopRank() || !Owns(f, T(kCourtCity))) return false;
  // The roll comes after the fixed requirements, so a second call in the same state can give
  // another answer.
  if (!Chance(30)) return false;
  CBushou* r = f->GetRuler();
  // With ByMonth() a player vassal of f is enough, as long as 350 is not himself a player.
  // Otherwise the pair must be the ruler and 350 in either order, with a player first.
  if (ByMonth()) return f->HasPlayerVassal() && !b350->IsPlayer();
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer() || m_first == m_second) return false;
  return (m_first == r || m_first == b350) && (m_second == r || m_second == b350);
}

void CEvent63::Run2() {
  CBushou* b350 = B(350);
  CKunshu* f = ForceOf(b350);
  CBushou* r = Testing() ? B(271) : IsValidKunshu(f) ? f->GetRuler() : NoneBushou();
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (players[i]->GetKunshu() == f) History(players[i], 46090);
  Say(39155, {r});
  {
    CEvent63SceneScript script;
    CEvent63Dialogue dialogue(r);
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing() || !IsValidKunshu(f)) return;
  // One officer at most gets the reputation: a player ruler first, then a player 350, then the
  // first player officer by slot who serves f.
  CBushou* beneficiary = Player(r) ? r : Player(b350) ? b350 : NoneBushou();
  for (int i = 0; i < n && !Valid(beneficiary); ++i)
    if (Serves(players[i], f)) beneficiary = players[i];
  CToshiList cities;
  f->GetToshiList(cities);
  for (CGameObject* o : cities) {
    auto* t = static_cast<CToshi*>(o);
    t->AddPublicOrder(10);
    if (Valid(beneficiary)) beneficiary->AddToshiReputation(t, 10);
  }
  if (Valid(b350)) b350->AddMerit(500);
}

// ---- 67: the recluse's advice ----

namespace {

// Both start as NoneBushou, and FindRivals leaves them so when an early requirement fails. Callers
// must test both, because ruler can be set while rival is not.
struct Rivals {
  CBushou* ruler = NoneBushou();
  CBushou* rival = NoneBushou();
};

Rivals FindRivals() {
  Rivals out;
  CBushou* sage = B(175);
  CKoutei* emperor = DocKoutei(0);
  if (!Valid(sage) || !sage->IsZaiya() || !IsValidToshi(sage->GetToshi())) return out;
  if (!IsValidKoutei(emperor) || !IsValidToshi(emperor->GetToshi()) || emperor->IsAbdicated()) return out;
  CKunshu* great = NoneKunshu();
  // One force at most can own cities 15, 19 and 21, so stopping at the first match loses nothing.
  for (int i = 0; i < kKunshuCount && !IsValidKunshu(great); ++i) {
    CKunshu* f = DocKunshu(i);
    if (IsValidKunshu(f) && Owns(f, T(19)) && Owns(f, T(21)) && Owns(f, T(15)) && f->GetToshiCount() > 14 &&
        Owns(f, emperor->GetToshi()) && f->HasSecondRank() && Owns(f, sage->GetToshi()) && f->GetBushouCount() >= 1)
      great = f;
  }
  if (!IsValidKunshu(great)) return out;
  out.ruler = great->GetRuler();
  CKunshu* best = NoneKunshu();
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* f = DocKunshu(i);
    if (!IsValidKunshu(f) || f == great) continue;
    if (!IsValidKunshu(best)) {
      best = f;
      continue;
    }
    const int cities = f->GetToshiCount() - best->GetToshiCount();
    const int officers = f->GetBushouCount() - best->GetBushouCount();
    const int charisma = (Valid(f->GetRuler()) ? f->GetRuler()->GetCharisma() : 0) -
                         (Valid(best->GetRuler()) ? best->GetRuler()->GetCharisma() : 0);
    // City count decides, then officers, then the ruler's charisma. Against a best of 6 cities and
    // 20 officers, 6 cities and 23 officers win (0, then 3), while 5 cities and 40 officers lose.
    // On a full tie the lower index stays.
    if (cities > 0 || (cities == 0 && (officers > 0 || (officers == 0 && charisma > 0)))) best = f;
  }
  if (IsValidKunshu(best)) out.rival = best->GetRuler();
  return out;
}

}  // namespace

bool CEvent67::Condition() {
  const Rivals r = FindRivals();
  if (!Valid(r.ruler) || !Valid(r.rival)) return false;
  // With ByMonth() the ruler must be a player. Otherwise a player 175 must come first and the
  // ruler second; the reverse order fails.
  if (ByMonth()) return Player(r.ruler);
  return Valid(m_first) && Valid(m_second) && m_first->IsPlayer() && m_first == B(175) && m_second == r.ruler;
}

void CEvent67::Run2() {
  Rivals r = FindRivals();
  if (Testing()) r = {B(271), B(493)};
  CBushou* sage = B(175);
  Music(19);
  Say(40000);
  int result = 1;
  {
    CEvent67SceneScript script;
    CEvent67Dialogue dialogue(r.ruler, r.rival);
    result = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing() || !Valid(r.ruler)) return;
  if (result != 0) {
    History(r.ruler, 46095);
    History(sage, 46097, {sage, r.ruler});
    r.ruler->WorsenHealth(1);
    return;
  }
  History(r.ruler, 46094);
  History(sage, 46096, {sage, r.ruler});
  // The city is read before the ruler gives up his force, then used for both the reputation loss
  // and DisbandAndBecomeZaiya.
  CToshi* city = r.ruler->GetToshi();
  r.ruler->SubToshiReputation(city, 50);
  r.ruler->DisbandAndBecomeZaiya(city);
}

// ---- 69: the inner circle ----

namespace {
// Read by Condition and Run2 alike: a new id here is one more officer who must serve and one more
// who is rewarded.
constexpr int kCircle[5] = {80, 339, 311, 149, 404};
}

bool CEvent69::Condition() {
  CBushou* ruler = B(493);
  CKunshu* f = ForceOf(ruler);
  if (!Rules(ruler) || !f->HasSecondRank()) return false;
  bool player = false;
  for (int id : kCircle) {
    if (!Serves(B(id), f)) return false;
    player = player || Player(B(id));
  }
  return player;
}

void CEvent69::Run2() {
  History(B(493), 46091);
  for (int id : kCircle) History(B(id), 46092);
  Say(40026);
  {
    CEvent69SceneScript script;
    CEvent69Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  for (int id : kCircle) {
    CBushou* b = B(id);
    if (!Valid(b)) continue;
    // Loyalty goes to 100 for each valid officer of the circle, but intimacy with 493 only for
    // those who are players.
    b->SetLoyalty(100);
    if (b->IsPlayer()) b->SetIntimacy(B(493), 100);
  }
}

// ---- 74: the greeting of a great force ----

namespace {
// Takes the lowest-numbered force with 28 cities or more that is a player force or has a player as
// ruler. A force without a valid ruler is passed over.
CKunshu* GreatForce() {
  for (int i = 0; i < kKunshuCount; ++i) {
    CKunshu* f = DocKunshu(i);
    if (!IsValidKunshu(f) || f->GetToshiCount() <= 27) continue;
    CBushou* r = f->GetRuler();
    if (Valid(r) && (r->IsPlayer() || f->IsPlayerKunshu())) return f;
  }
  return NoneKunshu();
}
}  // namespace

bool CEvent74::Condition() { return Year() == 239 && Month() == 6 && IsValidKunshu(GreatForce()); }

void CEvent74::Run2() {
  CKunshu* f = GreatForce();
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (IsValidKunshu(f) && players[i]->GetKunshu() == f) History(players[i], 46116);
  // The search may find nothing in a test run, so 257 is greeted there instead.
  CBushou* ruler = Testing() ? B(257) : IsValidKunshu(f) ? f->GetRuler() : NoneBushou();
  CEvent74SceneScript script;
  CEvent74Dialogue dialogue(ruler);
  PlaySceneEx(&script, &dialogue, 1);
}
