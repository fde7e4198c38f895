// The three visits of the ruler 493 to the sage 233 in his retreat in
// city 37, in the last months of 207 and the first of 208.
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"

using namespace evt;

namespace {

// Chains three events through the record of finished events: CEvent05 needs event 4 done and
// CEvent06 needs event 5. All three share VisitCondition, so the chain stalls if the people
// involved are no longer in place. Each Run2 alternates messages, scenes and history entries, and
// where a scene's result is checked, anything but 0 is a refusal. Refusing the first visit closes
// the chain, while accepting the last brings officer 233 into the force.
constexpr int kRetreat = 37;

bool VisitCondition() {
  CBushou* ruler = B(493);
  if (!Rules(ruler)) return false;
  CKunshu* f = ForceOf(ruler);
  CKoutei* emperor = DocKoutei(0);
  // The emperor must still reign and reside in a city that the ruler's force does not hold.
  if (!IsValidKoutei(emperor) || !IsValidToshi(emperor->GetToshi()) || emperor->GetToshi()->GetKunshu() == f ||
      emperor->IsAbdicated())
    return false;
  for (int id : {80, 339, 236})
    if (!Serves(B(id), f) || !StaysIn(B(id), CityOf(ruler))) return false;
  CBushou* sage = B(233);
  if (!StaysIn(sage, T(kRetreat))) return false;
  // The status asked of officer 233 depends on who plays him: a player must pass IsZaiya,
  // otherwise he must still be undiscovered.
  if (sage->IsPlayer() ? !sage->IsZaiya() : !sage->IsUndiscovered()) return false;
  return f->IsPlayerKunshu() || sage->IsPlayer();
}

bool Dated(int year, int month, int needDone) {
  if (Year() != year || Month() != month) return false;
  CGameRecord* record = DocGameRecord();
  // A negative needDone asks for no earlier event. Otherwise an invalid record counts as not done,
  // and the event does not come.
  return needDone < 0 || (IsValidGameRecord(record) && record->IsEventDone(needDone));
}

// `sage` to officer 233, `others` to the other player officers of 493's force.
void VisitHistory(int sage, int others) {
  CKunshu* f = ForceOf(B(493));
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    // Officer 233 is tested first, so he gets his own text whatever his force. Players in other
    // forces get nothing.
    if (players[i] == B(233))
      History(players[i], sage);
    else if (players[i]->GetKunshu() == f)
      History(players[i], others);
  }
}

// The boy who keeps the retreat's gate.
void SetUpBoy() { CEventDialogue::Figure(0, "童子", 4246); }

}  // namespace

bool CEvent04::Condition() { return Dated(207, 11, -1) && VisitCondition(); }

void CEvent04::Run2() {
  SetUpBoy();
  int r = 1;
  {
    CEvent04SceneScriptA script;
    CEvent04DialogueA dialogue;
    r = PlayScene(&script, &dialogue);
  }
  if (r != 0) {
    Say(27064);
    VisitHistory(46139, 46139);
    // A refusal ends the chain: the two later visits are marked done and
    // never come. A replay marks the game it was started on, which it
    // drops when it ends.
    if (CGameRecord* record = DocGameRecord(); IsValidGameRecord(record)) {
      record->SetEventDone(5);
      record->SetEventDone(6);
    }
    return;
  }
  Say(27066);
  VisitHistory(46127, 46128);
  CEvent04SceneScriptB script;
  CEvent04DialogueB dialogue;
  PlayScene(&script, &dialogue);
}

// Besides the shared condition, this visit needs officer 228 to be valid and waiting.
bool CEvent05::Condition() {
  CBushou* b228 = B(228);
  return Dated(207, 12, 4) && VisitCondition() && Valid(b228) && b228->IsWaiting();
}

void CEvent05::Run2() {
  VisitHistory(46150, 46151);
  Say(27076);
  {
    CEvent05SceneScriptA script;
    CEvent05DialogueA dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27080);
  {
    CEvent05SceneScriptB script;
    CEvent05DialogueB dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27086);
}

bool CEvent06::Condition() {
  if (!Dated(208, 1, 5) || !VisitCondition()) return false;
  CBushou* b271 = B(271);
  CBushou* b290 = B(290);
  if (!Rules(b271) || !Rules(b290)) return false;
  CKunshu* f = ForceOf(B(493));
  CKunshu* h = ForceOf(b271);
  CKunshu* m = ForceOf(b290);
  // The ruler must be down to city 36 alone, while the forces of 271 and 290 each hold at least
  // four cities, including the two named. City 29 must be without a valid owner or belong to a
  // fourth force.
  if (!Owns(f, T(36)) || f->GetToshiCount() != 1) return false;
  if (!Owns(h, T(19)) || !Owns(h, T(15)) || h->GetToshiCount() <= 3) return false;
  if (!Owns(m, T(47)) || !Owns(m, T(48)) || m->GetToshiCount() <= 3) return false;
  CKunshu* owner29 = OwnerOf(T(29));
  return !IsValidKunshu(owner29) || (owner29 != f && owner29 != h && owner29 != m);
}

void CEvent06::Run2() {
  SetUpBoy();
  Say(27087);
  {
    CEvent06SceneScriptA script;
    CEvent06DialogueA dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27090);
  int r = 1;
  {
    CEvent06SceneScriptB script;
    CEvent06DialogueB dialogue;
    r = PlayScene(&script, &dialogue);
  }
  CBushou* ruler = B(493);
  CBushou* sage = B(233);
  if (r != 0) {
    Say(27099);
    VisitHistory(46140, 46140);
    // A refusal still leaves a trace: intimacy rises from 0 to 1, and any other value is left as
    // it is.
    if (!Testing() && Valid(ruler) && Valid(sage) && ruler->GetIntimacy(sage) == 0) ruler->AddIntimacy(sage, 1);
    return;
  }
  Say(27109);
  VisitHistory(46152, 46153);
  // Under Testing() the scenes play through, but officer 233 does not change force.
  if (Testing()) return;
  CKunshu* f = ForceOf(ruler);
  if (Valid(ruler) && Valid(sage) && IsValidKunshu(f) && IsValidToshi(ruler->GetToshi())) {
    // The last argument depends on whether he was still undiscovered, so it has to be read before
    // he joins.
    sage->JoinKunshu(f, ruler->GetToshi(), sage->IsUndiscovered() ? 2 : 1);
    sage->SetLoyalty(95);
    Say(27110, {sage});
  }
}
