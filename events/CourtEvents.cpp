// The base of the numbered events and the court chain of 192: a feast, a
// meeting in the garden, a quarrel over a lady and the palace coup that
// ends the ruler of the emperor's city.
#include <algorithm>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"

using namespace evt;

// ---- the shared opening ----

bool CNumberedEvent::Check(int arg) {
  const int common = CheckCommon(arg);
  if (common != -1) return common == 1;
  return Condition();
}

CTask* CNumberedEvent::Execute() {
  MarkRun();
  const CSceneMusic music(18);
  Run2();
  return nullptr;
}

void CNumberedEvent::Say(int id, std::initializer_list<const CGameObject*> params) { SayText(Text(id, params)); }
void CNumberedEvent::SayText(const CString& text, int sound) {
  if (!text.IsEmpty()) DoShowMessage(text, sound);
}
bool CNumberedEvent::Testing() const { return IsEventTestMode(); }

COfficerEvent::COfficerEvent(CTask* parent, int number, CBushou* first, CBushou* second)
    : CNumberedEvent(parent, number), m_first(first ? first : NoneBushou()), m_second(second ? second : NoneBushou()) {}

bool COfficerEvent::ByMonth() const { return m_first == NoneBushou() && m_second == NoneBushou(); }

namespace {

void Music(int piece) {
  if (CGameDocLink* doc = GetGameDoc()) doc->ChangeBGM(piece);
}

// The court of the emperor's city: the ruler 387 keeps the emperor and
// his named officers stand at his side; some player belongs to the force.
bool CourtCondition(std::initializer_list<int> officers) {
  CBushou* ruler = B(387);
  if (!Rules(ruler)) return false;
  CKunshu* f = ForceOf(ruler);
  if (!HostsEmperor(f)) return false;
  for (int id : officers)
    if (!Serves(B(id), f) || !StaysIn(B(id), CityOf(ruler))) return false;
  return f->IsPlayerKunshu() != 0;
}

bool CourtDate(int month, int needDone) {
  if (Year() != 192 || Month() != month) return false;
  if (needDone < 0) return true;
  CGameRecord* record = DocGameRecord();
  return IsValidGameRecord(record) && record->IsEventDone(needDone);
}

// History rows: the first row naming a player officer applies; `other`
// goes to the other player officers of the force.
struct HistoryRow {
  int officer;
  int message;
};
void CourtHistory(std::initializer_list<HistoryRow> rows, int other) {
  CKunshu* f = ForceOf(B(387));
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i) {
    CBushou* p = players[i];
    int message = 0;
    for (const HistoryRow& r : rows)
      if (p == B(r.officer)) {
        message = r.message;
        break;
      }
    if (!message && p->GetKunshu() == f) message = other;
    if (message) History(p, message);
  }
}

// The lady of the court who speaks in the chain's scenes.
void SetUpCourtLady() { CEventDialogue::Figure(0, "歌姬", 4245); }

}  // namespace

// ---- 0: the feast ----

bool CEvent00::Condition() { return CourtDate(1, -1) && CourtCondition({515, 22}); }

void CEvent00::Run2() {
  CourtHistory({{22, 46156}, {515, 46157}}, 46158);
  SetUpCourtLady();
  Music(21);
  Say(27000);
  {
    CEvent00SceneScriptA script;
    CEvent00DialogueA dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27009);
  Music(20);
  CEvent00SceneScriptB script;
  CEvent00DialogueB dialogue;
  PlayScene(&script, &dialogue);
}

// ---- 1: the garden ----

bool CEvent01::Condition() { return CourtDate(2, 0) && CourtCondition({515, 22}); }

void CEvent01::Run2() {
  CourtHistory({{22, 46159}, {387, 46160}}, 46161);
  SetUpCourtLady();
  Music(20);
  Say(27016);
  CEvent01SceneScript script;
  CEvent01Dialogue dialogue;
  PlayScene(&script, &dialogue);
  Say(27023);
}

// ---- 2: the quarrel ----

bool CEvent02::Condition() { return CourtDate(3, 1) && CourtCondition({515, 22, 475}); }

void CEvent02::Run2() {
  CourtHistory({{515, 46162}, {387, 46163}, {475, 46164}}, 46165);
  SetUpCourtLady();
  Music(21);
  Say(27024);
  {
    CEvent02SceneScriptA script;
    CEvent02DialogueA dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27032);
  CEvent02SceneScriptB script;
  CEvent02DialogueB dialogue;
  PlayScene(&script, &dialogue);
}

// ---- 3: the coup ----

const int CoupScatterList[8] = {469, 52, 327, 328, 159, 413, 48, 463};

CEvent03::CEvent03(CTask* parent) : COfficerEvent(parent, 3), m_protagonist(B(387)), m_force(NoneKunshu()) {}

bool CEvent03::Condition() {
  return CourtDate(4, 2) && CourtCondition({515, 22, 475, 476}) && !B(515)->IsRelativeOf(B(387));
}

void CEvent03::Run2() {
  CourtHistory({{22, 46072}, {476, 46073}, {515, 46074}, {387, 46075}}, 46076);
  SetUpCourtLady();
  Music(19);
  Say(27038);
  {
    CEvent03SceneScriptA script;
    CEvent03DialogueA dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27043);
  {
    CEvent03SceneScriptB script;
    CEvent03DialogueB dialogue;
    PlayScene(&script, &dialogue);
  }
  Say(27052);
  if (!Testing()) Coup();
}

void CEvent03::Coup() {
  CBushou* ruler = m_protagonist;
  if (!Valid(ruler)) return;
  m_force = ruler->GetKunshu();
  CKunshu* f = m_force;
  if (!IsValidKunshu(f)) return;

  // The ruler's kin fall first: ordinary officers before the higher ranks,
  // players and rulers last.
  CBushouList list;
  f->GetBushouList(list);
  std::vector<CBushou*> officers;
  for (CGameObject* o : list) {
    auto* b = static_cast<CBushou*>(o);
    if (b != ruler) officers.push_back(b);
  }
  auto key = [](const CBushou* b) {
    return std::max(100 - b->GetStatus(), 0) + (b->IsPlayer() ? 10000 : 0) + (b->IsKunshu() ? 20000 : 0);
  };
  std::stable_sort(officers.begin(), officers.end(),
                   [&](const CBushou* a, const CBushou* b) { return key(a) < key(b); });
  for (CBushou* b : officers)
    if (Valid(b) && b->IsRelativeOf(ruler)) {
      Say(27053, {b});
      b->Die(NoneBushou());
    }

  // The listed officers flee to a neighbouring city outside the force.
  for (int id : CoupScatterList) {
    CBushou* b = B(id);
    if (!Serves(b, f) || !IsValidToshi(b->GetToshi())) continue;
    CToshi* home = b->GetToshi();
    CToshi* dest = home;
    CToshiList neighbours;
    home->GetNeighbours(neighbours);
    const int count = neighbours.GetCount();
    if (count > 0) {
      const int a = RandomInt(100);
      // Each neighbour is tried once.
      for (int i = 0; i < count; ++i) {
        CToshi* t = neighbours.GetAt((a + i) % count);
        if (IsValidToshi(t) && t->GetKunshu() != f) {
          dest = t;
          break;
        }
      }
    }
    b->DisbandAndBecomeZaiya(dest);
    b->SetActionLocked();
    Say(27054, {b});
  }

  // Officer 515 takes the force.
  CBushou* heir = B(515);
  if (Valid(heir)) {
    if (CToshi* home = ruler->GetToshi(); IsValidToshi(home)) home->AddReserveTroops(ruler->GetSoldiers());
    ruler->SetSoldiers(0);
    ruler->SetTraining(0);
    ruler->PassAllItems(heir);
    heir->ClearSleeper();
    heir->ClearLobby();
    heir->ClearRebelling();
    if (f->GetGunshi() == heir) f->SetGunshi(NoneBushou());
    heir->ClearShougun();
    heir->SetStatusKunshu();
    f->SetRuler(heir);
    heir->SetSubordinateValue(ruler->GetSubordinateValue());
    heir->MoveTo(heir->GetToshi());
    Say(27055, {ruler});
    if (ruler->IsPlayer())
      if (CGameDocLink* doc = GetGameDoc()) doc->ShowChronology(ruler);
    ruler->LeaveToshiServing(ruler->GetToshi());
    ruler->SetStatusDead();
    ruler->PassPlayerSlotTo(NoneBushou());
    ruler->ClearOnDeath();
  }

  // Without an heir there is no new lord to tell of: his "force" would be
  // the none force, which every free player officer shares.
  CKunshu* heirForce = ForceOf(heir);
  if (!IsValidKunshu(heirForce)) return;
  CBushou* players[8];
  const int n = PlayerOfficers(players);
  for (int i = 0; i < n; ++i)
    if (players[i] != heir && players[i]->GetKunshu() == heirForce)
      History(players[i], 47007, {players[i], ruler, heir});
}
