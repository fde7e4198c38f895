// Officers out of service brought into a force: two friends through
// officer 2 (64), a hermit of city 14 through officer 69 (65), and a
// strategist who offers himself to the ruler 493 (66).
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"

using namespace evt;

namespace {

// Both states count as free to recruit, and Join later tells the two apart to choose its mode.
bool OutOfService(const CBushou* b) { return Valid(b) && (b->IsZaiya() || b->IsUndiscovered()); }

// A recruit joins force f in city t, leaving the chain he stands in.
void Join(CBushou* b, CKunshu* f, CToshi* t) {
  // An invalid officer, force or city turns the whole call into a no-op, so callers hand in
  // ForceOf and CityOf results unchecked.
  if (!Valid(b) || !IsValidKunshu(f) || !IsValidToshi(t)) return;
  b->JoinKunshu(f, t, b->IsUndiscovered() ? 2 : 1);
  b->SetLoyalty(95);
}

}  // namespace

// ---- 64: two friends through officer 2 ----

bool CEvent64::Condition() {
  CBushou* p = B(2);
  CKunshu* f = ForceOf(p);
  if (!Valid(p) || !IsValidKunshu(f)) return false;
  CBushou* r = f->GetRuler();
  CBushou* b408 = B(408);
  CBushou* b400 = B(400);
  if (!OutOfService(b408) || !OutOfService(b400)) return false;
  // One friend's dislike of the ruler blocks the event for both, since they only come as a pair.
  if (r == b408->GetDislikedBushou() || r == b400->GetDislikedBushou()) return false;
  if (!Chance(10)) return false;
  // The monthly check wants a player among the force's vassals, but not officer 2 himself.
  if (ByMonth()) return f->HasPlayerVassal() && !p->IsPlayer();
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer() || m_first == m_second) return false;
  // The two are already known to differ, so these tests leave just officer 2 and his ruler, in
  // either order.
  return (m_first == p || m_first == r) && (m_second == p || m_second == r);
}

void CEvent64::Run2() {
  CBushou* p = B(2);
  CKunshu* f = ForceOf(p);
  CBushou* r = IsValidKunshu(f) ? f->GetRuler() : NoneBushou();
  if (Testing()) {
    r = B(493);
    m_mode = 0;
  } else {
    // The ruler is tested first, so mode 1 wins when both he and officer 2 are players. Modes 0
    // and 1 play scene A, whose result decides; modes 2 and 3 play scene B and the friends join
    // regardless.
    m_mode = Player(r) ? 1 : Player(p) ? 2 : 3;
  }
  // Histories are written before the joins, so the force test sees membership as it was before the
  // friends came in.
  auto join = [&] {
    if (Testing()) return;
    CBushou* players[8];
    const int n = PlayerOfficers(players);
    for (int i = 0; i < n; ++i) {
      CBushou* o = players[i];
      if (o == p)
        History(o, 46124, {p, r});
      else if (o == r)
        History(o, 46125);
      else if (o->GetKunshu() == ForceOf(r))
        History(o, 46126, {o, r});
    }
    Join(B(408), f, CityOf(r));
    Join(B(400), f, CityOf(r));
    if (Valid(p)) p->AddLoyalty(5);
  };
  if (m_mode >= 2) {
    Say(39180, {r});
    {
      CEvent64SceneScriptB script;
      CEvent64DialogueB dialogue(r, p);
      PlaySceneEx(&script, &dialogue, 1);
    }
    join();
    if (m_mode == 2 && !Testing())
      for (CBushou* o : {r, B(408), B(400)}) p->AddIntimacy(o, 10);
    return;
  }
  Say(39160, {r, p});
  int result = 1;
  {
    CEvent64SceneScriptA script;
    CEvent64DialogueA dialogue(r, p);
    result = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  // Result 0 brings the friends in, with 5 loyalty for officer 2 and 10 intimacy from the ruler.
  // Any other result takes the same amounts away.
  if (result == 0) {
    join();
    if (Valid(r)) r->AddIntimacy(p, 10);
    return;
  }
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (players[i]->GetKunshu() == ForceOf(r)) History(players[i], 46145, {players[i], r});
  if (Valid(r)) r->SubIntimacy(p, 10);
  if (Valid(p)) p->SubLoyalty(5);
}

// ---- 65: the hermit of city 14 ----

bool CEvent65::Condition() {
  CBushou* b69 = B(69);
  CBushou* b370 = B(370);
  CKunshu* f = ForceOf(b69);
  if (Month() != 12 || !IsVassalOf(b69, f) || !StaysIn(b69, T(14))) return false;
  // An undiscovered 370 may be in any city; one already out in the open must be staying in city
  // 14.
  if (!OutOfService(b370) || (b370->IsZaiya() && !StaysIn(b370, T(14)))) return false;
  if (ByMonth()) return f->IsPlayerKunshu() && !b69->IsPlayer();
  return Valid(m_first) && (m_first == b69 || m_first == b370);
}

void CEvent65::Run2() {
  CBushou* b69 = B(69);
  CBushou* b370 = B(370);
  CKunshu* f = ForceOf(b69);
  CBushou* ruler = IsValidKunshu(f) ? f->GetRuler() : NoneBushou();
  Say(39188);
  int result = 1;
  {
    CEvent65SceneScript script;
    CEvent65Dialogue dialogue;
    result = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    CBushou* o = players[i];
    // 370 is matched before the force test because he can be a player while still outside force f.
    if (o == b370)
      History(o, result == 0 ? 46084 : 46085, {b370, ruler});
    else if (o->GetKunshu() == f)
      History(o, result == 0 ? 46086 : 46087, {o, ruler});
  }
  if (result == 0) {
    Join(b370, f, CityOf(ruler));
    if (m_first == b69 && Valid(b69)) b69->AddIntimacy(b370, 10);
  } else if (Valid(b370) && b370->GetIntimacy(b69) == 0) {
    // Only a zero is raised to 1, so a refusal never overwrites an intimacy that already exists.
    b370->SetIntimacy(b69, 1);
  }
}

// ---- 66: the strategist who offers himself ----

bool CEvent66::Condition() {
  CBushou* ruler = B(493);
  CBushou* b236 = B(236);
  CKunshu* f = ForceOf(ruler);
  if (Year() != 207 || !Rules(ruler)) return false;
  if (!Valid(b236) || !b236->IsUndiscovered() || !Owns(f, b236->GetToshi())) return false;
  // Five cities still pass and six do not.
  if (f->GetToshiCount() >= 6 || (HostsEmperor(f) && LacksTopRank(f))) return false;
  CBushou* strategist = f->GetGunshi();
  // Intelligence 89 passes and 90 blocks the offer; a force with no valid strategist passes too.
  if (Valid(strategist) && strategist->GetIntelligence() > 89) return false;
  if (!Chance(50)) return false;
  if (ByMonth()) return f->HasPlayerVassal() != 0;
  return m_first == ruler && StaysIn(ruler, b236->GetToshi());
}

void CEvent66::Run2() {
  CBushou* ruler = B(493);
  CBushou* b236 = B(236);
  CKunshu* f = ForceOf(ruler);
  // This is where 236 is found, and the histories name it. On a yes he joins in the ruler's city,
  // which may be another one in the monthly case.
  CToshi* city = CityOf(b236);
  Say(39204);
  int result = 1;
  {
    CEvent66SceneScript script;
    CEvent66Dialogue dialogue;
    result = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (players[i]->GetKunshu() == f) History(players[i], result == 0 ? 46104 : 46105, {players[i], city});
  if (result == 0) {
    Join(b236, f, CityOf(ruler));
    return;
  }
  // Refusal sets 236 against the ruler, while the ruler's own intimacy towards him goes from 0 to
  // 1 at most.
  if (Valid(b236)) b236->Dislike(ruler, 12);
  if (Valid(ruler) && ruler->GetIntimacy(b236) == 0) ruler->SetIntimacy(b236, 1);
}
