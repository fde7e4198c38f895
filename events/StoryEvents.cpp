// Stories between named officers: a letter (7), meetings during a visit
// (9, 10, 11, 60, 68) and the petition of officer 438 (70).
#include "engine/MessageFormat.h"
#include "events/EventDialogues.h"
#include "events/EventScripts.h"
#include "events/EventSupport.h"
#include "events/HistoricalEvents.h"
#include "world/NameTables.h"
#include "world/Skills.h"

using namespace evt;

// Decides when each story event may happen and then plays it. Condition only reads the world and
// answers yes or no, mostly about the pair m_first and m_second, though event 70 looks at neither.
// Run2 plays a scene script together with its dialogue through PlaySceneEx and, in all but event
// 60, changes officers afterwards. Under Testing() the scene still plays, but those changes are
// skipped.
bool IsInDateRange(int year1, int month1, int year2, int month2) {
  // Dates become plain month counts with both ends included: 203/1 is 2437 and 208/1 is 2497, so
  // January 208 still passes and February 208 (2498) does not.
  const int now = Year() * 12 + Month();
  return now >= year1 * 12 + month1 && now <= year2 * 12 + month2;
}

namespace {

// "%s的名聲" and "與%s的親密度": the labels of the change reports.
constexpr const char* kFameOf = "%s的名聲";
constexpr const char* kIntimacyWith = "與%s的親密度";

// The order does not matter, so either officer may be m_first. Callers check m_first and m_second
// for validity beforehand, so a match also proves that B(a) and B(b) are valid.
bool PairIs(const CBushou* first, const CBushou* second, int a, int b) {
  return (first == B(a) && second == B(b)) || (first == B(b) && second == B(a));
}

}  // namespace

namespace {
// A change report: a rise of `amount` in what `label` names of `who`.
void Report(CNumberedEvent* event, const char* label, const CBushou* who, int amount) {
  // An invalid officer leaves the name blank instead of being dereferenced.
  const CString text = FormatMessageText(label, {Valid(who) ? who->GetName() : ""});
  event->ReportChange(text, amount, 0, -1);
}
}  // namespace

// ---- 7: the letter ----

bool CEvent07::Condition() {
  CBushou* ruler = B(493);
  CKunshu* f = ForceOf(ruler);
  CBushou* b80 = B(80);
  CBushou* b233 = B(233);
  CBushou* b404 = B(404);
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer()) return false;
  // The roles are fixed here, unlike in events matched with PairIs: the player must be 80 and the
  // other must be 233.
  if (!Rules(ruler) || !Serves(B(339), f) || m_first != b80 || m_second != b233 || !Valid(b404)) return false;
  if (!Serves(b80, f) || !Serves(b233, f) || !Serves(b404, f) || f->GetGunshi() != b233) return false;
  if (!b80->IsVassal() || !b404->IsVassal()) return false;
  // 404 has to be where 233 is and not where 80 is, which also rules out 80 and 233 sharing a
  // city.
  if (!StaysIn(b404, b233->GetToshi()) || StaysIn(b404, b80->GetToshi())) return false;
  return b80->GetIntimacy(b404) <= 21;
}

void CEvent07::Run2() {
  CBushou* b80 = B(80);
  CBushou* b233 = B(233);
  CBushou* b404 = B(404);
  History(b80, 46154);
  History(B(493), 46155);
  History(b233, 46155);
  Say(26060);
  {
    CEvent07SceneScript script;
    CEvent07Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  // The three pointers are first dereferenced below, so they are checked here and not at the top;
  // a test run can play the scene without them.
  if (Testing() || !Valid(b80) || !Valid(b233) || !Valid(b404)) return;
  b404->AddFame(500);
  b80->AddIntimacy(b404, 20);
  b80->AddIntimacy(b233, 20);
  Report(this, kFameOf, b404, 500);
  Report(this, kIntimacyWith, b404, 20);
  Report(this, kIntimacyWith, b233, 20);
}

// ---- 9: an evening between two rulers ----

bool CEvent09::Condition() {
  if (!IsInDateRange(203, 1, 208, 1) || !Valid(m_first) || !Valid(m_second)) return false;
  CBushou* b493 = B(493);
  CBushou* b494 = B(494);
  if (!PairIs(m_first, m_second, 493, 494) || !(b493->IsPlayer() || b494->IsPlayer())) return false;
  // 493 must hold exactly one city, and an intimacy of 50 is still too low.
  return Rules(b493) && b493->GetKunshu()->GetToshiCount() == 1 && Rules(b494) && b493->GetIntimacy(b494) > 50;
}

void CEvent09::Run2() {
  History(B(493), 46077);
  History(B(494), 46077);
  // A real run stops before the scene if either officer is invalid. A test run may go on, because
  // it returns before the first dereference.
  if (!Testing() && (!Valid(m_first) || !Valid(m_second))) return;
  {
    CEvent09SceneScript script;
    CEvent09Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  m_first->AddIntimacy(m_second, 20);
  Report(this, kIntimacyWith, m_second, 20);
}

// ---- 10: old friends meet again ----

bool CEvent10::Condition() {
  if (!Valid(m_first) || !Valid(m_second) || !PairIs(m_first, m_second, 493, 2)) return false;
  CBushou* b493 = B(493);
  // Either of the two may be the player, but it is 493 who must hold the item in both cases.
  return (b493->IsPlayer() || B(2)->IsPlayer()) && b493->HoldsItem(DocItem(1));
}

void CEvent10::Run2() {
  History(B(493), 46070);
  History(B(2), 46071);
  if (!Testing() && (!Valid(m_first) || !Valid(m_second))) return;
  {
    CEvent10SceneScript script;
    CEvent10Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  m_first->AddIntimacy(m_second, 20);
  Report(this, kIntimacyWith, m_second, 20);
}

// ---- 11: the young officer trains ----

bool CEvent11::Condition() {
  CBushou* master = B(290);
  CKunshu* f = ForceOf(master);
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer()) return false;
  // Run2 grants this skill, so the event cannot come again for an officer who still has it.
  if (!Rules(master) || m_second != master || m_first->HasSkill(kSkillTraining) || !Serves(m_first, f)) return false;
  return (m_first == B(516) || m_first == B(218)) && m_first->GetIntelligence() <= 60;
}

void CEvent11::Run2() {
  CBushou* master = B(290);
  History(master, 46098, {master, m_first});
  History(m_first, 46099, {master, m_first});
  if (!Testing() && (!Valid(master) || !Valid(m_first))) return;
  {
    CEvent11SceneScript script;
    CEvent11Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  m_first->AddSkill(kSkillTraining);
  m_first->AddIntimacy(master, 20);
  // The learned skill's name fills the message's own format slot.
  SayText(FormatWorldMessageWith(1089, {m_first}, {SkillName(27)}), 1);
  Report(this, kIntimacyWith, master, 20);
}

// ---- 60: the ruler and his strategist ----

bool CEvent60::Condition() {
  CBushou* ruler = B(493);
  CKunshu* f = ForceOf(ruler);
  CBushou* b233 = B(233);
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer()) return false;
  // 233 must be the force's strategist and be in the ruler's city.
  if (!Rules(ruler) || !Serves(b233, f) || f->GetGunshi() != b233 || !StaysIn(b233, ruler->GetToshi())) return false;
  return Serves(B(400), f) && PairIs(m_first, m_second, 493, 233);
}

void CEvent60::Run2() {
  // Mode 0 is a test run and shares scene A with mode 1, where 493 is the player. Condition wants
  // a player as m_first out of 493 and 233, so mode 2 is the view of 233.
  m_mode = Testing() ? 0 : Player(B(493)) ? 1 : 2;
  History(B(493), 46138);
  History(B(233), 46138);
  if (m_mode <= 1) {
    Say(39121);
    CEvent60SceneScriptA script;
    CEvent60DialogueA dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  } else {
    Say(39128);
    CEvent60SceneScriptB script;
    CEvent60DialogueB dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
}

// ---- 68: master and pupil ----

bool CEvent68::Condition() {
  CGameRecord* rec = DocGameRecord();
  // Event 11 must have happened first. It takes 516 only up to intelligence 60, while this one
  // asks for at least 80, so he has to grow in between.
  if (!IsValidGameRecord(rec) || !rec->IsEventDone(11)) return false;
  if (!Valid(m_first) || !Valid(m_second) || !m_first->IsPlayer()) return false;
  CBushou* b516 = B(516);
  CBushou* b518 = B(518);
  CKunshu* f = ForceOf(b516);
  if (!IsVassalOf(b516, f) || !IsVassalOf(b518, f) || !SameGroup(b516->GetToshi(), b518->GetToshi())) return false;
  return b516->GetIntelligence() >= 80 && m_first == b516 && m_second == b518 && b516->GetIntimacy(b518) >= 80;
}

void CEvent68::Run2() {
  History(B(516), 46093);
  History(B(518), 46093);
  Say(40018);
  {
    CEvent68SceneScript script;
    CEvent68Dialogue dialogue;
    PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing() || !Valid(B(516))) return;
  // Unlike events 7 to 11, these gains are applied without a change report.
  B(516)->AddIntimacy(B(518), 100);
  B(516)->AddFame(500);
}

// ---- 70: the petition ----

bool CEvent70::Condition() {
  CBushou* ruler = B(493);
  CKunshu* f = ForceOf(ruler);
  CBushou* b233 = B(233);
  CBushou* b339 = B(339);
  CBushou* b438 = B(438);
  if (!Rules(ruler) || !Serves(b233, f) || !Serves(b339, f) || !Serves(b438, f) || !b438->IsIppan()) return false;
  CToshi* k = b438->GetToshi();
  if (!IsValidToshi(k)) return false;
  const int id = k->GetId();
  if (id != 43 && id != 44 && id != 42 && id != 41) return false;
  // The places must differ: 438 is away from the ruler, 339 is with the ruler, and 233 is with
  // neither of them.
  if (k == ruler->GetToshi() || !StaysIn(b339, ruler->GetToshi())) return false;
  if (StaysIn(b233, ruler->GetToshi()) || StaysIn(b233, k) || k->GetPublicOrder() >= 80) return false;
  const int years = b438->GetServiceYears();
  // Two years of service count only from April on: with 2 years March fails and April passes,
  // while 3 years pass in any month.
  if (!(years > 2 || (years == 2 && Month() >= 4))) return false;
  if (b438->IsPlayer() && b438->GetToshiReputation(k) > 30) return false;
  return ruler->IsPlayer() || b339->IsPlayer() || b438->IsPlayer();
}

void CEvent70::Run2() {
  CBushou* ruler = B(493);
  CBushou* b339 = B(339);
  CBushou* b438 = B(438);
  // A test run takes T(44) because 438 may have no usable city then.
  CToshi* k = Testing() ? T(44) : CityOf(b438);
  // The first match wins: ruler, then 339. Condition guarantees a player among the three, so mode
  // 3 is left for 438.
  m_mode = Testing() ? 0 : Player(ruler) ? 1 : Player(b339) ? 2 : 3;
  // The history of a granted petition. It waits for the scene's result, since a refusal writes
  // other entries.
  auto h = [&] {
    History(ruler, 46129);
    History(b438, 46130);
    History(b339, 46131, {b339, k});
  };
  auto honour = [&] {
    b438->AddFame(500);
    b438->AddMerit(500);
  };
  if (m_mode == 2) {
    Say(40071);
    // The result is kept outside the inner block, so the script and dialogue are destroyed before
    // the outcome is applied. 0 means granted; anything else is a refusal.
    int r = 1;
    {
      CEvent70SceneScriptB script;
      CEvent70DialogueB dialogue(k);
      r = PlaySceneEx(&script, &dialogue, 1);
    }
    if (Testing()) return;
    if (r == 0) {
      h();
      b339->AddIntimacy(b438, 10);
      honour();
      b339->AddToshiReputation(k, 10);
    } else {
      // A refusal costs 339 reputation in the city of 438, as much as granting would have earned,
      // and leaves 438 untouched.
      History(ruler, 46147);
      History(b339, 46149);
      b339->SubToshiReputation(k, 10);
    }
    return;
  }
  Say(40033);
  int r = 1;
  {
    CEvent70SceneScriptA script;
    CEvent70DialogueA dialogue(k);
    r = PlaySceneEx(&script, &dialogue, 1);
  }
  if (Testing()) return;
  // Refusal comes before the mode check because it costs the ruler 10 reputation whether he or 438
  // is the player.
  if (r != 0) {
    History(ruler, 46146);
    ruler->SubToshiReputation(k, 10);
  } else if (m_mode == 1) {
    h();
    ruler->AddIntimacy(b438, 10);
    honour();
    ruler->AddToshiReputation(k, 10);
  } else {
    h();
    // With 438 as the player, his intimacy grows towards both the ruler and 339, and the city's
    // reputation gain is his own.
    b438->AddIntimacy(ruler, 10);
    b438->AddIntimacy(b339, 10);
    honour();
    b438->AddToshiReputation(k, 10);
  }
}
