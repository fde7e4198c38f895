/*
 * Seven events that can arise in a visit between two officers, from a talk about an heir to a
 * tiger hunt. MakeVisitDecisionEvent builds one by number; its Check tests the pair and draws the
 * chance, and Execute plays the scene and changes the officers. The slander event keeps the
 * officers found by its Check for Execute, so Check must come first. The hunt and the lesson can
 * hand over to another task and return themselves, with a step member telling the next pass where
 * to go on. Old values are noted before a change, because the closing reports compare against
 * them.
 */
#include "commands/actions/VisitDecisionEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/CommandScenes.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/actions/VisitEventBase.h"
#include "engine/Random.h"
#include "turn/CommandAction.h"
#include "turn/CommandTreeProcess.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/Presenter.h"
#include "world/Shougou.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Skills the events ask about.

constexpr int kSeijuuKind = 11;
constexpr int kTigerFace = 4239;
constexpr const char* kTigerName = "虎";
constexpr int kAudienceMusic = 18;
// Chronicle masks: every status, and the serving ones.
constexpr int kAnyStatusMask = 31;
// As bits by status, 31 covers 0 to 4 and 14 covers 1 to 3.
constexpr int kServingMask = 14;
// Report columns: loyalty and fame of an officer.
constexpr int kLoyaltyColumn = 24, kFameColumn = 30;

// The serving officers of a force (its ruler too), in officer order.
int ForceOfficers(const CKunshu* force, CBushouList& out) {
  out.RemoveAll();
  CGameData* d = GetGameDataOfDoc();
  if (!d || !IsValidKunshu(force)) return 0;
  for (int i = 0; i < kBushouCount; ++i) {
    CBushou* b = d->GetBushou(i);
    if (IsValidBushou(b) && b->IsServing() && b->GetKunshu() == force) out.AddTail(b);
  }
  return out.GetCount();
}

int ForceSize(const CKunshu* force) {
  CBushouList l(kBushouCount);
  return ForceOfficers(force, l);
}

void AddHistoryNow(CBushou* b, int id, std::initializer_list<const CGameObject*> params, int mask) {
  const CString text = FormatWorldMessage(id, params);
  if (!text.IsEmpty()) b->AddHistory(text, 0, mask, CCommandTreeProcess::GetYear(), CCommandTreeProcess::GetMonth());
}

// Gives the none object rather than null, so the result can go straight into a message or a
// comparison.
CBushou* RulerOf(const CBushou* b) {
  CBushou* r = IsValidBushou(b) ? b->GetRuler() : nullptr;
  return IsValidBushou(r) ? r : NoneBushou();
}

// The shared manners of these events: the pair and the close of a visit
// as every visit event has them, and questions to the player.
class CDecisionVisitEvent : public CPairVisitEvent {
 public:
  CDecisionVisitEvent(CTask* parent, int number, CBushou* a, CBushou* b) : CPairVisitEvent(parent, number, a, b) {}

 protected:
  bool Pair() const { return IsValidBushou(A()) && IsValidBushou(B()); }
  bool HumanPair() const { return Human(); }
  // They run in the command phase, so they speak and ask through the turn
  // display as the visit itself does.
  void Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params) {
    Services().presenter->ShowBushouSpeech(speaker, FormatWorldMessage(id, params).GetString());
  }
  void Tell(int id, std::initializer_list<const CGameObject*> params) {
    Services().presenter->ShowMessage(FormatWorldMessage(id, params).GetString());
  }
  bool AskYes(int id, std::initializer_list<const CGameObject*> params) {
    // Only 1 counts as yes; whatever else the presenter returns is taken as a no.
    return Services().presenter->AskYesNo(FormatWorldMessage(id, params).GetString()) == 1;
  }
  void GrowCloser(int base) { A()->AddIntimacy(B(), base + Random(3)); }
  void Report() {
    if (Human()) ReportIntimacy(87);
  }
};

// ---- 19: the ruler asks his trusted vassal about his heir ----

class CSuccessionEvent : public CDecisionVisitEvent {
 public:
  CSuccessionEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 19, a, b) {}
  const char* GetName() override { return "商議繼承人"; }
  bool Check(int arg) override;
  CTask* Execute() override;
};

// The two must be a player's vassal and his own ruler. The chance is 10 * age - 60 * lifespan -
// 330, at most 50: with lifespan 0 it is 20 at age 35 and 50 from 38 on, and each point of
// lifespan moves this six years later.
bool CSuccessionEvent::Check(int arg) {
  if (!CDecisionVisitEvent::Check(arg) || !Pair() || !A()->IsPlayer()) return false;
  if (A()->GetIntimacy(B()) <= 50 || !A()->IsVassal()) return false;
  CBushou* ruler = A()->GetRuler();
  if (!IsValidBushou(ruler) || ruler != B()) return false;
  // A ruler in his thirties starts to think about it; from 38 on, often.
  if (!Chance(std::min(50, 10 * B()->GetAge() - 60 * B()->GetLifespan() - 330))) return false;
  return ForceSize(A()->GetKunshu()) >= 10;
}

CTask* CSuccessionEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  CBushouList vassals(kBushouCount), candidates(3);
  ForceOfficers(a->GetKunshu(), vassals);
  vassals.Remove(b);
  RankHeirs(b, vassals, candidates);
  // Fewer than three candidates leave none objects in the rest, so message 37138 always gets its
  // five parameters.
  CBushou* c[3] = {NoneBushou(), NoneBushou(), NoneBushou()};
  int old[3] = {0, 0, 0};
  const int n = std::min(candidates.GetCount(), 3);
  for (int i = 0; i < n; ++i) {
    c[i] = static_cast<CBushou*>(candidates.GetAt(i));
    old[i] = a->GetIntimacy(c[i]);
  }
  Say(b, 37135, {b, a});
  Say(a, 37137, {a, b});
  Say(b, 37138, {b, a, c[0], c[1], c[2]});
  std::vector<std::string> items;
  for (int i = 0; i < n; ++i) items.emplace_back(c[i]->GetName());
  items.emplace_back(FormatWorldMessage(37141).GetString());
  // Only a candidate's own line names him; the last line, a cancel or
  // anything else names nobody.
  const int pick = Services().presenter->AskChoice(FormatWorldMessage(37140).GetString(), items);
  // The items are n candidates and one closing line, so index n is that line. Without a candidate
  // it is the only one, and no relation changes.
  if (pick < 0 || pick >= n) {
    Say(b, 37146, {b, a});
  } else {
    a->AddIntimacy(c[pick], 10 + Random(3));
    for (int i = 0; i < n; ++i)
      if (i != pick) a->SubIntimacy(c[i], 10 + Random(3));
    Say(b, pick == 0 ? 37142 : 37144, {b, a, c[pick]});
  }
  CloseVisit();
  for (int i = 0; i < n; ++i) ReportRelationChange(a, c[i], old[i], 87);
  return nullptr;
}

// ---- 20: the ruler hears something against a colleague ----

class CSlanderEvent : public CDecisionVisitEvent {
 public:
  CSlanderEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 20, a, b) {}
  const char* GetName() override { return "讒言"; }
  bool Check(int arg) override;
  CTask* Execute() override;

 private:
  // Filled by Check and read by Execute; without a passed Check there is nobody here to speak of.
  CBushouList m_others{kBushouCount};
};

bool CSlanderEvent::Check(int arg) {
  if (!CDecisionVisitEvent::Check(arg) || !Pair() || !A()->IsPlayer()) return false;
  if (A()->GetIntimacy(B()) <= 50 || !Chance(30)) return false;
  if (!A()->IsVassal() || A()->GetRuler() != B()) return false;
  if (ForceOfficers(A()->GetKunshu(), m_others) < 10) return false;
  // At least ten were found, so eight or more remain once the two talkers are taken out; neither
  // may be the man spoken of.
  m_others.Remove(A());
  m_others.Remove(B());
  return !m_others.IsEmpty();
}

CTask* CSlanderEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  CBushou* x = m_others.GetRandom();
  Say(b, 37104, {b, a});
  Say(a, 37106, {a, b});
  Say(b, 37107, {b, a, x});
  // The values are noted before the answer, because the reports below run after every choice, a
  // cancelled one included, and need the state from before it.
  const int oldIntimacy = a->GetIntimacy(x);
  const int oldMerit = x->GetMerit(), oldFame = x->GetFame(), oldLoyalty = x->GetLoyalty();
  const std::vector<std::string> items = {FormatWorldMessage(37112).GetString(), FormatWorldMessage(37113).GetString(),
                                          FormatWorldMessage(37114).GetString()};
  // The answers are worth 0 (speak ill), 1 (speak well), 2 (stay out of
  // it); a cancelled question takes none of them.
  switch (Services().presenter->AskChoice(FormatWorldMessage(37111, {x}).GetString(), items)) {
    case 0:
      Say(a, 37115, {a, b, x});
      x->SubMerit(100);
      x->SubFame(100);
      x->SubLoyalty(10);
      if (oldIntimacy > 1) a->SubIntimacy(x, 10 + Random(3));
      break;
    case 1:
      Say(a, 37116, {a, b, x});
      a->AddIntimacy(x, 10 + Random(3));
      break;
    case 2:
      Say(a, 37117, {a, b, x});
      break;
    default:
      break;
  }
  CloseVisit();
  ReportRelationChange(a, x, oldIntimacy, 87);
  ReportBushouPairChange(x, oldMerit, oldFame, 87);
  ReportObjectChange(x, kLoyaltyColumn, oldLoyalty, 87);
  return nullptr;
}

// ---- 21: a friend confesses that another force courts him ----

class CLobbyConfessionEvent : public CDecisionVisitEvent {
 public:
  CLobbyConfessionEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 21, a, b) {}
  const char* GetName() override { return "吐露攏絡"; }
  bool Check(int arg) override {
    if (!CDecisionVisitEvent::Check(arg) || !Pair() || !A()->IsPlayer()) return false;
    if (A()->GetIntimacy(B()) <= 50 || !Chance(50)) return false;
    return B()->IsVassal() && B()->GetRuler() != A() && B()->GetLobbyMonths() > 0;
  }
  CTask* Execute() override;
};

CTask* CLobbyConfessionEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  const int oldMerit = a->GetMerit(), oldFame = a->GetFame();
  CBushou* p = RulerOf(a);
  CBushou* q = b->GetLobbyRuler();
  if (!IsValidBushou(q)) q = NoneBushou();
  CBushou* r = RulerOf(b);
  Say(b, 18000, {b, a});
  Say(a, 37118, {a, b});
  Say(b, 37119, {b, a});
  Tell(37120, {b});
  Say(b, 37121, {b, a, r, q});
  Say(a, 37122, {a, b, r, q});
  // The tests run from left to right, so the question comes up only if the visitor is a vassal of
  // the same force as his friend; otherwise he keeps silent without being asked.
  const bool reports = a->IsPlayer() && a->IsVassal() && a->IsSameKunshu(b) && AskYes(37123, {p});
  if (reports) {
    if (a->IsPlayer() || p->IsPlayer()) {
      Say(a, 37124, {a, p});
      Say(p, 37125, {p, a});
      Say(a, 37127, {a, p, b, q});
      Say(p, 37128, {p, a, b});
      Tell(37130, {b});
    }
    // Reporting the friend costs him his life and pays the visitor 100 merit and 100 fame; silence
    // brings the two closer instead.
    KillBushou(b, NoneBushou());
    a->AddMerit(100);
    a->AddFame(100);
  } else {
    GrowCloser(10);
  }
  GainCharisma(a);
  if (HumanPair()) {
    // After a report the friend is dead, so the intimacy is shown only while he is active.
    if (b->IsActive()) ReportIntimacy(87);
    ReportBushouPairChange(a, oldMerit, oldFame, 87);
  }
  return nullptr;
}

// ---- 23: the host asks the visitor to kill a man ----

class CAssassinationEvent : public CDecisionVisitEvent {
 public:
  CAssassinationEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 23, a, b) {}
  const char* GetName() override { return "暗殺"; }
  // Two narrow gates: the intimacy must be exactly 42, and the chance is 4 * (15 - duty), so duty
  // 5 gives 40 and duty 15 gives 0.
  bool Check(int arg) override {
    if (!CDecisionVisitEvent::Check(arg) || !Pair() || !A()->IsPlayer() || B()->IsPlayer()) return false;
    // A dutiful man never thinks of it.
    return A()->GetIntimacy(B()) == 42 && Chance(4 * (15 - A()->GetDuty()));
  }
  CTask* Execute() override;

 private:
  void Succeed();
  void Fail();
};

CTask* CAssassinationEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  Say(b, 16046, {b, a});
  Say(a, 16049, {a, b});
  Say(b, 16052, {b, a});
  if (!AskYes(16055, {b})) {
    Say(b, 16073, {b, a});
    Say(a, 16076, {a, b});
    GrowCloser(10);
    GainCharisma(a);
  } else {
    Say(a, 16056, {a, b});
    ShowPictureMessage(3306, "", 87);
    if (Chance(50))
      Succeed();
    else
      Fail();
  }
  // Either man can have died by now, so both must still be active before the intimacy is reported.
  if (HumanPair() && a->IsActive() && b->IsActive()) ReportIntimacy(87);
  return nullptr;
}

void CAssassinationEvent::Succeed() {
  CBushou* a = A();
  CBushou* b = B();
  CKunshu* own = a->GetKunshu();
  CKunshu* target = b->GetKunshu();
  // A ruler who is his force's last officer takes the force with him.
  const bool falls = b->IsKunshu() && IsValidKunshu(target) && ForceSize(target) == 1;
  Say(b, 16060, {b, a});
  if (a->IsPlayer()) {
    Tell(16061, {b});
    CGameData* d = CCommandTreeProcess::Data();
    // Only a falling force enters the loop. Players whose mission names it get the ruler of the
    // visitor's force as their second mission officer, and those serving in that force get flag
    // 0x400 as well.
    for (int slot = 0; falls && d && slot < 8; ++slot) {
      CPlayer* p = d->GetPlayer(slot);
      if (!IsValidPlayer(p) || p->GetMissionKunshu() != target) continue;
      p->SetMissionBushou2(IsValidKunshu(own) ? own->GetRuler() : NoneBushou());
      CBushou* holder = p->GetBushou();
      if (IsValidBushou(holder) && IsValidKunshu(own) && holder->IsServing() && holder->GetKunshu() == own)
        p->SetFlags(0x400);
    }
    // Only the blow that takes the force he was sent against counts as his
    // part in its takeover: an officer struck down while the force lives on
    // must not turn a later conquest by others into his success.
    if (falls && a->GetMissionKunshu() == target) a->SetPlayerFlag200();
    AddHistoryNow(a, 47077, {a, b}, kAnyStatusMask);
    CBushouList players(8);
    CollectPlayerBushou(players, 0xFF);
    for (CGameObject* o : players) {
      auto* kin = static_cast<CBushou*>(o);
      if (kin != a && kin->IsRelativeOf(b)) AddHistoryNow(kin, 47075, {kin, b, a}, kAnyStatusMask);
    }
  }
  if (falls) {
    // The missions are told of the absorption while the host is still alive as ruler of the force;
    // KillBushou has to stay after this.
    target->MarkMissionOfficer(a);
    target->NotifyMissionsOfAbsorption(own);
    CBushouList players(8);
    CollectPlayerBushou(players, 0xFF);
    for (CGameObject* o : players) AddHistoryNow(static_cast<CBushou*>(o), 47074, {o, b}, kAnyStatusMask);
  }
  KillBushou(b, NoneBushou());
}

void CAssassinationEvent::Fail() {
  CBushou* a = A();
  CBushou* b = B();
  Say(b, 16062, {b, a});
  Say(a, 16066, {a, b});
  Say(b, 16067, {b, a});
  Say(a, 16069, {a, b});
  Tell(16070, {});
  a->SetIntimacy(b, 1);
  b->WorsenHealth(2 + Random(3));
  // Laying hands on his own ruler or a kinsman leaves the visitor a hundredth of his fame, 5000
  // becoming 50. Anyone else costs him 1000 plus a drawn number of hundreds, and the fame stops at
  // 0.
  const bool ownRuler = RulerOf(a) == b;
  if (ownRuler || a->IsRelativeOf(b))
    a->SetFame(a->GetFame() / 100);
  else
    a->SetFame(std::max(a->GetFame() - (1000 + 100 * Random(3)), 0));
  // Against another man the matter ends here. Only his own ruler punishes him, with death or
  // dismissal at even odds, and the chronicle entry is written before either happens.
  if (!ownRuler) {
    if (a->IsPlayer()) AddHistoryNow(a, 47076, {a, b}, kAnyStatusMask);
    return;
  }
  if (Chance(50)) {
    Tell(16071, {a});
    if (a->IsPlayer()) AddHistoryNow(a, 46066, {a, b}, kAnyStatusMask);
    KillBushou(a, NoneBushou());
  } else {
    Tell(16072, {a});
    if (a->IsPlayer()) AddHistoryNow(a, 47000, {a, b}, kAnyStatusMask);
    DismissBushou(a, a->GetToshi());
  }
}

// ---- 24: the host invites the visitor into his force ----

class CWinOverEvent : public CDecisionVisitEvent {
 public:
  CWinOverEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 24, a, b) {}
  const char* GetName() override { return "拉攏"; }
  bool Check(int arg) override;
  CTask* Execute() override;
};

// The host must serve a force the visitor is not in, as its ruler or with a loyalty of 90 or more,
// and have a duty above 5. The intimacy window is 31 to 40, and a visitor who rules a force is
// never asked.
bool CWinOverEvent::Check(int arg) {
  if (!CDecisionVisitEvent::Check(arg) || !Pair() || !A()->IsPlayer() || B()->IsPlayer()) return false;
  const int intimacy = A()->GetIntimacy(B());
  if (intimacy <= 30 || intimacy > 40 || !Chance(50)) return false;
  if (A()->IsKunshu() || !B()->IsServing() || B()->GetDuty() <= 5) return false;
  if (B()->IsInKunshu(A()->GetKunshu())) return false;
  return B()->IsKunshu() || B()->GetLoyalty() > 89;
}

CTask* CWinOverEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  CBushou* r = RulerOf(b);
  Say(b, 16028, {b, a});
  Say(a, 16029, {a, b});
  Say(b, 16030, {b, a, r});
  if (AskYes(16032, {b, r})) {
    Say(a, 9012, {a, b, r});
    Say(b, 9023, {b, a, r});
    // The host's ruler and strategist receive him; he joins the force that
    // owns the city where the host stands, in that city.
    CToshi* city = b->GetToshi();
    CKunshu* force = b->GetKunshu();
    CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : NoneBushou();
    CBushou* strategist = IsValidKunshu(force) && IsValidBushou(force->GetGunshi()) ? force->GetGunshi() : NoneBushou();
    {
      // The music object lives only to the closing brace, so it is gone once the scene ends,
      // before the chronicle entry and the move.
      CSceneMusic music(kAudienceMusic);
      CommandServices().scenes->PlayJoin(a, ruler, strategist);
    }
    // Written before the move, so RulerOf(a) still gives the ruler he leaves, or the none object
    // for a man without one.
    if (a->IsPlayer()) AddHistoryNow(a, 47030, {a, b, r, RulerOf(a)}, kServingMask);
    PlaceBushouInCity(b, a, city, 0);
    GrowCloser(14);
    b->AddMerit(100);
    b->AddFame(100);
    GainCharisma(b);
  } else {
    Say(a, 9028, {a, b, r});
    Say(b, 9033, {b, a});
    GrowCloser(10);
    GainCharisma(a);
  }
  Report();
  return nullptr;
}

// ---- 26: a hunt, perhaps a tiger ----

class CHuntEvent : public CDecisionVisitEvent {
 public:
  static constexpr int kOpening = 1000;
  static constexpr int kAfterDuel = 1001;

  CHuntEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 26, a, b) {}
  const char* GetName() override { return "圍獵"; }
  bool Check(int arg) override;
  CTask* Execute() override;

 private:
  CTask* Opening();
  CTask* Fight(int life);
  void AfterDuel();
  void ClosingTalk(CBushou* x, CBushou* y);
  // The hunter is the first officer of the pair if a player leads him and the second otherwise, so
  // with no player in the pair the second one faces the tiger.
  CBushou* H() const { return A()->IsPlayer() ? A() : B(); }
  CBushou* O() const { return A()->IsPlayer() ? B() : A(); }

  int m_step = kOpening;
  IkkiRecord m_duel;
  int m_fame = 0;
};

bool CHuntEvent::Check(int arg) {
  if (!CDecisionVisitEvent::Check(arg) || !Pair()) return false;
  if (A()->GetIntimacy(B()) < 21 || !Chance(30)) return false;
  for (CBushou* b : {A(), B()})
    if (b->GetHealth() != 0 || !(b->HasSkill(kSkillDuel) || b->HasSkill(kSkillPeerless))) return false;
  return true;
}

// Step 1000 opens the hunt and 1001 follows the duel; any other value, such as 2, goes on to the
// close below. Returning this asks for another pass, null ends the event.
CTask* CHuntEvent::Execute() {
  switch (m_step) {
    case kOpening:
      return Opening();
    case kAfterDuel:
      AfterDuel();
      m_step = 2;
      return this;
    default:
      break;
  }
  GrowCloser(15);
  GainCharisma(A());
  Report();
  if (HumanPair()) ReportObjectChange(H(), kFameColumn, m_fame, 87);
  return nullptr;
}

CTask* CHuntEvent::Opening() {
  CBushou* a = A();
  CBushou* b = B();
  CBushou* h = H();
  CBushou* o = O();
  if (HumanPair()) {
    Say(b, 18000, {b, a});
    Say(a, 18003, {a, b});
    Say(b, 18092, {b, a});
    Say(a, 18095, {a, b});
    ShowPictureMessage(3309, "", 87);
  }
  m_fame = h->GetFame();
  // Set to the close beforehand, so every return without a fight ends the hunt; Fight moves it to
  // kAfterDuel.
  m_step = 2;
  // The more lawless the land, the likelier the beast: from 20 to 50 in 100.
  CToshi* city = b->GetToshi();
  // No valid city counts as order 0. The order is raised to at least 70, so 70 or less gives 120 -
  // 70 = 50 and order 100 gives 20.
  const int order = IsValidToshi(city) ? city->GetPublicOrder() : 0;
  if (!Chance(std::max(120 - std::max(order, 70), 0))) return this;
  Say(h, 18098, {h, o});
  // The box answers only 是 or 否 (Escape does not close it), so fighting on
  // 是 is avoiding the fight only on 否; a computer officer always fights.
  if (!h->IsPlayer() || AskYes(18099, {})) return Fight(100);
  // Charisma 80 gives 60 in 100 of getting away without a fight, and the taming skill makes it
  // sure. A failure leads to a fight begun with 70 plus a draw instead of the 100 of a hunter who
  // chose it.
  const int calm = h->HasSkill(kSkillTaming) ? 100 : std::max(h->GetCharisma() - 20, 0);
  if (!Chance(calm)) {
    Tell(18100, {});
    return Fight(70 + Random(25));
  }
  Tell(18126, {h});
  ClosingTalk(h, o);
  return this;
}

CTask* CHuntEvent::Fight(int life) {
  CBushou* h = H();
  // The record is a member because the duel gets its address and AfterDuel reads the winner in a
  // later pass, when this call has long returned. The winner starts as the none object, so if no
  // duel begins AfterDuel takes it as a defeat.
  m_duel = IkkiRecord{NoneBushou(), life, 100, h->IsPlayer() ? 1 : 0, 0};
  m_step = kAfterDuel;
  if (CTask* duel = CommandServices().scenes->StartTigerDuel(this, h, &m_duel)) SetNext(duel, 1);
  return this;
}

// Draws one of the items of kind 11 that no valid officer holds, or gives null when there is none.
CItem* UnheldSeijuu() {
  CItemList all(122), unheld(122);
  all.SetAll();
  for (CGameObject* o : all) {
    auto* item = static_cast<CItem*>(o);
    if (item->GetKind() == kSeijuuKind && !IsValidBushou(item->GetHolder())) unheld.AddTail(item);
  }
  return unheld.IsEmpty() ? nullptr : unheld.GetRandom();
}

void CHuntEvent::AfterDuel() {
  CBushou* h = H();
  CBushou* o = O();
  if (m_duel.winner != h) {
    Tell(18119, {h});
    h->WorsenHealth(1 + Random(2));
    ClosingTalk(h, o);
    return;
  }
  h->AddTigersKilled(1);
  if (h->GetTigersKilled() > 2) ApplyBushouShougou(h, 0, 0);
  CItem* beast = UnheldSeijuu();
  bool received = false;
  // The beast goes only to a hunter with the stigmata skill, and only if one is still unheld.
  // HoldsAllSeijuu is asked after ReceiveItem so that this one counts too.
  if (beast && h->HasSkill(kSkillStigmata)) {
    h->ReceiveItem(beast);
    received = true;
    Services().presenter->ShowNamedSpeech(kTigerName, kTigerFace, FormatWorldMessage(18101, {h}).GetString());
    ShowPictureMessage(beast->GetImageId(), FormatWorldMessage(18102, {h, beast}), 87);
    if (::HoldsAllSeijuu(h)) ApplyBushouShougou(h, 5, 0);
  } else {
    Tell(18115, {h});
  }
  h->AddFame(50 + Random(21));
  Say(o, 18103, {o, h});
  Say(h, 18106, {h, o});
  Say(o, 18109, {o, h});
  Say(h, 18112, {h, o});
  // Spoken only when a beast was free but not received, and then half the time.
  if (!received && beast && Chance(50)) Say(o, 18116, {o, h});
  if (h->IsPlayer()) AddHistoryNow(h, 47116, {h, o, o->GetToshi()}, kAnyStatusMask);
}

void CHuntEvent::ClosingTalk(CBushou* x, CBushou* y) {
  Say(x, 18120, {x, y});
  Say(y, 18103, {y, x});
  Say(x, 18106, {x, y});
  Say(y, 18121, {y, x});
}

// ---- 28: a lesson from a close friend ----

class CLessonEvent : public CDecisionVisitEvent {
 public:
  static constexpr int kStartLesson = 1000;

  CLessonEvent(CTask* parent, CBushou* a, CBushou* b) : CDecisionVisitEvent(parent, 28, a, b) {}
  const char* GetName() override { return "鍛鍊"; }
  bool Check(int arg) override;
  CTask* Execute() override;

 private:
  int m_step = kStartLesson;
};

// Besides an intimacy above 80 and health 0 on both sides, the training's own rules must hold. The
// chance is 10, or 20 plus a draw under state flag 8.
bool CLessonEvent::Check(int arg) {
  if (!CDecisionVisitEvent::Check(arg) || !Pair() || A()->GetIntimacy(B()) <= 80) return false;
  CGameRecord* record = CCommandTreeProcess::Record();
  const int chance = IsValidGameRecord(record) && record->IsStateFlag8() ? 20 + Random(6) : 10;
  if (!Chance(chance) || A()->GetHealth() != 0 || B()->GetHealth() != 0) return false;
  // A throwaway action without a parent runs the same checks as the real lesson, so a friend with
  // no higher base value in the subject stops the event here, and nothing is trained.
  CTanrenAction trial(nullptr, A(), B(), LessonSubject(A()), 1);
  return trial.RunCheck(-1);
}

CTask* CLessonEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  if (m_step == kStartLesson) {
    if (HumanPair()) {
      Say(a, 37148, {a, b});
      Say(b, 37151, {b, a});
    }
    // The last argument makes the lesson free: no costs, no willingness draw for a computer
    // teacher, and a skill chance of 100. The event's second pass, with m_step at 0, adds the
    // intimacy and reports.
    SetNext(new CTanrenAction(this, a, b, LessonSubject(a), 1), 1);
    m_step = 0;
    return this;
  }
  GrowCloser(10);
  Report();
  return nullptr;
}

}  // namespace

// The subject moves on by one each month and differs between neighbouring ids: id 5 after 9 months
// gives 14 % 4 = 2, politics. An invalid officer counts as id 0 and negative months as 0. The
// lesson event calls this in both Check and Execute, and the two agree as long as the month stays
// the same.
int LessonSubject(const CBushou* a) {
  static constexpr int kSubjects[4] = {kTanrenWar, kTanrenIntelligence, kTanrenPolitics, kTanrenCharisma};
  const int id = IsValidBushou(a) ? a->GetId() : 0;
  const int turn = (id + std::max(CCommandTreeProcess::GetElapsedMonths(), 0)) % 4;
  return kSubjects[turn];
}

// Numbers without a case, 22, 25 and 27 among them, give null, so the caller has to test the
// result.
CEvent* MakeVisitDecisionEvent(CTask* runner, int number, CBushou* a, CBushou* b) {
  switch (number) {
    case 19: return new CSuccessionEvent(runner, a, b);
    case 20: return new CSlanderEvent(runner, a, b);
    case 21: return new CLobbyConfessionEvent(runner, a, b);
    case 23: return new CAssassinationEvent(runner, a, b);
    case 24: return new CWinOverEvent(runner, a, b);
    case 26: return new CHuntEvent(runner, a, b);
    case 28: return new CLessonEvent(runner, a, b);
    default: return nullptr;
  }
}
