/*
 * Plays out a visit between two officers as one event object per visit number. Check tests whether
 * the event fits the pair, mostly by intimacy, skills and a roll of chance, and Execute then shows
 * the talk and changes intimacy, charisma, gold, health or possessions. Changes between computer
 * officers happen unseen, since most of the talk is guarded by Human(). Some events choose their
 * beast, stranger or equipment in Check and keep it in a member, so Execute relies on a successful
 * Check on the same object. The classes are private to this unit and are reached through the
 * factory at the end.
 */
#include "commands/actions/VisitEvents.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/TavoDoc.h"
#include "commands/actions/VisitEventBase.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Rank.h"
#include "world/Shougou.h"
#include "world/Shuu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// Skills the visit events look for.
constexpr int kSeijuuKind = 11;

// Messages are formats read from a file: filled by the checked formatter.
CString Formatted(const char* format, const char* text) { return FormatMessageText(format, {text}); }

// Fills two number places in an already fetched text; a and b must come in the order in which the
// format names them, such as the price first and the purse second.
CString FormattedNumbers(const CString& format, int a, int b) { return FormatMessageText(format.GetString(), {a, b}); }

// ---- 12: a judge of men appraises the visitor ----

class CAppraisalEvent : public CPairVisitEvent {
 public:
  CAppraisalEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 12, a, b) {}
  const char* GetName() override { return "評價人物"; }
  bool Check(int arg) override {
    // PairCheck has to stay first: the later tests call methods on both officers, and && stops
    // before them when either is not valid.
    return PairCheck(arg) && Intimacy() <= 50 && Chance(50) && B()->HasSkill(kSkillAppraisal);
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(a, 16034, {a, b});
      Say(b, 16037, {b, a});
      Say(a, 16045, {a, b});
    }
    // The steps of CloseVisit are written out here because the fame gain has to fall between the
    // charisma lesson and the reports.
    a->AddIntimacy(b, 10 + Random(3));
    GainCharisma();
    // A good word from a known judge makes a name; a famous man gains nothing.
    const int oldFame = a->GetFame();
    // The limit is tested on the old fame, so exactly 3000 still earns. The gain follows the best
    // of the first four base abilities: a best of 80 gives 10 + 400 = 410, plus Random(41).
    if (oldFame <= 3000) {
      int best = 0;
      for (int i = 0; i < 4; ++i) best = std::max(best, a->GetBaseAbility(i));
      a->AddFame(10 + 5 * best + Random(41));
    }
    if (Human()) {
      ReportIntimacy(87);
      // The old fame is handed over so that the report can compare it with the present one; it is
      // called even when a famous visitor gained nothing.
      ReportObjectChange(a, 30, oldFame, 87);
    }
    return nullptr;
  }
};

// ---- 13: two officers who hardly know each other meet ----

// The start of an acquaintance, warmer with a dutiful host.
class CFirstMeetingEvent : public CPairVisitEvent {
 public:
  CFirstMeetingEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 13, a, b) {}
  const char* GetName() override { return "初次見面"; }
  bool Check(int arg) override { return PairCheck(arg) && Intimacy() < 1; }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(a, 16000, {a, b});
      Say(b, 16002, {b, a});
      Say(a, 16004, {a, b});
    }
    // The host's duty replaces the flat 10 of CloseVisit, which is why that helper is not used: a
    // duty of 12 gives 15 plus Random(3).
    a->AddIntimacy(b, b->GetDuty() + 3 + Random(3));
    GainCharisma();
    if (Human()) ReportIntimacy(87);
    return nullptr;
  }
};

// ---- 16: a rich friend helps a player's officer short of gold ----

// The closer they are, the less he needs to be asked, so the less pity in
// the purse.
class CPatronAidEvent : public CPairVisitEvent {
 public:
  CPatronAidEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 16, a, b) {}
  const char* GetName() override { return "富豪的援助"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || !A()->IsPlayer() || Intimacy() <= 20 || !Chance(50)) return false;
    // A visitor's own ruler never plays the patron, and 500 gold or more counts as enough.
    return B()->HasSkill(kSkillRich) && A()->GetRuler() != B() && A()->GetGold() < 500;
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    // No Human() test is needed in this method, because Check lets only a player's officer
    // through.
    Say(a, 18062, {a, b});
    Say(b, 18066, {b, a});
    ShowPictureMessage(3307, "", 87);
    Say(a, 18070, {a, b});
    const int oldGold = a->GetGold();
    // Must run before CloseVisit, which raises the intimacy the sum is built on. The inner floor
    // of 50 caps the gift at 700 - 200 = 500; at intimacy 80 it is 700 - 320 = 380. The outer
    // floor keeps the gift from turning negative.
    a->AddGold(std::max(700 - 4 * std::max(50, Intimacy()), 0));
    CloseVisit();
    ReportObjectChange(a, 137, oldGold, 87);
    return nullptr;
  }
};

// ---- 18: a visit to a sick friend ----

// Company helps, a physician's care more.
class CSickVisitEvent : public CPairVisitEvent {
 public:
  CSickVisitEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 18, a, b) {}
  const char* GetName() override { return "探病"; }
  // Health above 0 means sick here, as the cure in Execute works on just such officers.
  bool Check(int arg) override { return PairCheck(arg) && B()->GetHealth() > 0 && Intimacy() > 20; }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      ShowMessage(FormatWorldMessage(16006, {b}), -1);
      ShowPictureMessage(3305, "", 87);
      Say(a, 16007, {a, b});
      Say(b, 16014, {b, a});
      Say(a, 16020, {a, b});
    }
    const bool physician = a->HasSkill(kSkillMedicine);
    // A visitor without the medical skill may bring no improvement at all, so the message about
    // recovery further down depends on n. The skill adds one sure step.
    const int n = Random(2) + (physician ? 1 : 0);
    for (int i = 0; i < n; ++i) b->ImproveHealth();
    // Worth more than the usual close of a visit: 15 from an ordinary friend and 25 from a
    // physician, each plus Random(3).
    a->AddIntimacy(b, Random(3) + (physician ? 25 : 15));
    GainCharisma();
    // Told only when a player takes part, like every other line of the
    // visit: the computer's officers visit each other unseen.
    if (n > 0 && Human()) ShowMessage(FormatWorldMessage(16027, {b}), -1);
    if (Human()) ReportIntimacy(87);
    return nullptr;
  }
};

// ---- 14: the host shows his friend the landmark of his city ----

class CSightseeingEvent : public CPairVisitEvent {
 public:
  CSightseeingEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 14, a, b) {}
  const char* GetName() override { return "遊覽名勝古蹟"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || B()->IsPlayer() || Intimacy() < 81 || !Chance(20)) return false;
    CToshi* city = B()->GetToshi();
    // Execute uses the city and its landmark without testing them again, so both must be proven
    // valid here.
    return IsValidToshi(city) && IsValidMeishou(city->GetMeishou());
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    CMeishou* place = b->GetToshi()->GetMeishou();
    if (Human()) {
      Say(b, 18000, {b, a});
      Say(a, 18003, {a, b});
      ShowBushouSpeech(b, FormatWorldMessageWith(18004, {b, a}, {place->GetName()}));
      Say(a, 18007, {a, b});
      CString description;
      place->GetSecondText(description);
      ShowPictureMessage(place->GetImageId(), description, 87);
      CTavoDoc::MarkMeishouSeen(place);
      // The loop covers both officers, but Check turns away a player as host, so in practice only
      // the visitor can be marked.
      for (CBushou* x : {a, b}) {
        if (!x->IsPlayer()) continue;
        x->MarkMeishouSet2(place);
        x->MarkVisitedMeishou(place);
      }
    }
    CloseVisit();
    return nullptr;
  }
};

// ---- 15: a diviner lengthens an old friend's life, for a price ----

class CLongevityEvent : public CPairVisitEvent {
 public:
  CLongevityEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 15, a, b) {}
  const char* GetName() override { return "延長壽命"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || !A()->IsPlayer() || Intimacy() <= 80) return false;
    // The longer-lived his kind, the later and the rarer the offer.
    const int lifespan = A()->GetLifespan();
    // With a lifespan of 5 the offer opens past age 65 with Chance(40); with 6 it opens past 71
    // with Chance(20). From 7 upward the argument is 0 or less.
    return A()->GetAge() > 6 * lifespan + 35 && Chance(140 - 20 * lifespan) && B()->HasSkill(kSkillDivination);
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(a, 37063, {a, b});
      Say(b, 37066, {b, a});
      Say(a, 37069, {a, b});
      Say(b, 37072, {b, a});
    }
    bool bought = false;
    // The question is put only when the full price of 10000 is in the purse. A poorer visitor
    // skips it and falls through to the same reply as one who declines.
    if (a->GetGold() > 9999 && a->IsPlayer()) {
      const CString question = FormattedNumbers(FormatWorldMessage(37075), 10000, a->GetGold());
      bought = Services().presenter->AskYesNo(question.GetString()) == 1;
    }
    if (bought) {
      if (Human()) {
        Say(b, 37076, {b, a});
        ShowPictureMessage(3310, "", 87);
        ShowMessage(FormatWorldMessage(37079, {a}), 17);
      }
      a->SubGold(10000);
      // One step of lifespan counts as six years in the age tests of this event and of the death
      // forecast.
      a->AddLifespan(1);
    } else if (Human()) {
      Say(b, 37080, {b, a});
    }
    CloseVisit();
    return nullptr;
  }
};

// ---- 17: a physician friend treats the visitor ----

class CTreatmentEvent : public CPairVisitEvent {
 public:
  CTreatmentEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 17, a, b) {}
  const char* GetName() override { return "請求治療"; }
  bool Check(int arg) override {
    return PairCheck(arg) && Intimacy() >= 51 && Chance(50) && B()->HasSkill(kSkillMedicine) && A()->GetHealth() > 0;
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(b, 18082, {b, a});
      Say(a, 18085, {a, b});
      Say(b, 18088, {b, a});
      ShowPictureMessage(3305, "", 87);
    }
    // At least one step is certain, so the message about the cure needs no count test, unlike the
    // visit to a sick friend.
    const int steps = 1 + Random(2);
    for (int i = 0; i < steps; ++i) a->ImproveHealth();
    if (Human()) ShowMessage(FormatWorldMessage(18091, {a}), -1);
    CloseVisit();
    return nullptr;
  }
};

// ---- 22: a discontented vassal of another lord opens his heart ----

class CGrievanceEvent : public CPairVisitEvent {
 public:
  CGrievanceEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 22, a, b) {}
  const char* GetName() override { return "吐露不滿"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || !A()->IsPlayer() || Intimacy() <= 50 || !Chance(30)) return false;
    CBushou* b = B();
    // Half the host's duty is added to his loyalty before the limit: loyalty 80 with duty 10 makes
    // 85 and he complains, while loyalty 85 with the same duty makes 90 and he stays silent.
    // IsVassal also matters to Execute, which names his ruler.
    return b->GetRuler() != A() && b->IsVassal() && b->GetLoyalty() + b->GetDuty() / 2 < 90 && b->GetServiceYears() > 1;
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    // The complaint is information for the player only; the host's loyalty and service are left as
    // they were.
    if (Human()) {
      Say(b, 18000, {b, a});
      Say(a, 37118, {a, b});
      Say(b, 37119, {b, a});
      ShowMessage(FormatWorldMessage(37120, {b}), -1);
      Say(b, 37131, {b, a, b->GetRuler()});
      Say(a, 37133, {a, b});
    }
    CloseVisit();
    return nullptr;
  }
};

// ---- 25: a diviner foretells who will die soon ----

// How far past his allotted years an officer in the world's service lives.
int Overage(const CBushou* x) {
  // Officers outside the serving statuses count as 0 and so can never be foretold. For the others
  // the result is above 0 exactly when age exceeds 6 * lifespan + 35: age 75 with lifespan 6 gives
  // 75 - 36 - 35 = 4.
  if (!x->IsStatusIn(kStatusMaskServing)) return 0;
  return std::max(std::max(x->GetAge() - 6 * x->GetLifespan(), 0) - 35, 0);
}

// The visitor himself when his time is near, else the officer furthest past
// his years (the first among equals); the none officer when nobody is.
CBushou* ForecastOfficer(CBushou* a) {
  // The visitor comes before everyone else, even when another officer is further past his years.
  if (Overage(a) > 0) return a;
  CBushouList all(50);
  all.SetAll();
  CBushou* found = NoneBushou();
  int most = 0;
  for (CGameObject* o : all) {
    auto* x = static_cast<CBushou*>(o);
    const int over = Overage(x);
    if (over > most) most = over, found = x;
  }
  return found;
}

// Foretells a death in words only: nothing is done to the officer named. How much is said depends
// on the intimacy before CloseVisit raises it.
class CDeathForecastEvent : public CPairVisitEvent {
 public:
  CDeathForecastEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 25, a, b) {}
  const char* GetName() override { return "預測死亡武將"; }
  bool Check(int arg) override {
    return PairCheck(arg) && A()->IsPlayer() && Intimacy() >= 21 && Chance(50) && B()->HasSkill(kSkillDivination);
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(a, 37085, {a, b});
      Say(b, 37090, {b, a});
      // Only a close friend hears the name.
      if (Intimacy() > 50) {
        CBushou* d = ForecastOfficer(a);
        // The forecast may be the none officer, or one without a valid city. The none city then
        // stands in, so that the message still gets an object for each place.
        CToshi* where = IsValidBushou(d) && IsValidToshi(d->GetToshi()) ? d->GetToshi() : NoneToshi();
        Say(a, 37093, {a, b});
        Say(b, 37096, {b, a, d, where});
      }
    }
    CloseVisit();
    return nullptr;
  }
};

// ---- 27: the host introduces a stranger of his city ----

class CIntroductionEvent : public CPairVisitEvent {
 public:
  CIntroductionEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 27, a, b) {}
  const char* GetName() override { return "介紹熟人"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || !A()->IsPlayer() || Intimacy() <= 20 || !Chance(30)) return false;
    // Emptied first so that a repeated Check on the same event does not keep strangers from an
    // earlier call.
    m_acquaintances.RemoveAll();
    CBushouList there(50);
    if (IsValidToshi(B()->GetToshi())) B()->GetToshi()->GetAllBushou(there);
    for (CGameObject* o : there) {
      auto* x = static_cast<CBushou*>(o);
      if (x == A() || x == B() || !x->IsStatusIn(0x1E)) continue;
      // Strangeness is judged from the other officer's side, by his intimacy towards the visitor.
      if (x->GetIntimacy(A()) < 1) m_acquaintances.AddTail(x);
    }
    return !m_acquaintances.IsEmpty();
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    // The first stranger in the city's order is taken, not a random one. The list cannot be empty
    // here, since Check fails when it is.
    CBushou* x = m_acquaintances.GetHead();
    // Read before the intimacy rises, because the relation report at the end needs the former
    // value.
    const int old = a->GetIntimacy(x);
    if (Human() || x->IsPlayer()) {
      Say(b, 18074, {b, a});
      Say(a, 18077, {a, b});
      ShowPictureMessage(3308, "", 87);
      Say(x, 18080, {x, a});
      Say(a, 18081, {a, x, a->GetToshi()});
    }
    // Both amounts are drawn before either is applied, so the host's roll always comes first and
    // the stranger's second.
    const int withHost = 10 + Random(3);
    const int withNew = 10 + Random(3);
    a->AddIntimacy(b, withHost);
    a->AddIntimacy(x, withNew);
    GainCharisma();
    if (Human()) {
      ReportIntimacy(87);
      ReportRelationChange(a, x, old, 87);
    }
    return nullptr;
  }

 private:
  // Filled by Check with the strangers in the host's city and read by Execute.
  CBushouList m_acquaintances{50};
};

// ---- 29: the talk of the day, when nothing else happens ----

class CRumourEvent : public CPairVisitEvent {
 public:
  CRumourEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 29, a, b) {}
  const char* GetName() override { return "謠言"; }
  bool Check(int arg) override { return PairCheck(arg); }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    if (Human()) {
      Say(b, 18010, {b, a});
      Say(a, 18013, {a, b});
    }
    // The rumour comes before the close, so what is learned from it is settled before the intimacy
    // and charisma gains.
    TellRumour();
    CloseVisit();
    return nullptr;
  }

 private:
  void TellRumour();
};

// Tries the kinds of rumour in a fixed order and stops at the first whose roll succeeds and whose
// list has a candidate. A failed roll or an empty list passes on to the next kind. The return
// stands outside the test of shown, so an unseen visit also ends at that rumour.
void CRumourEvent::TellRumour() {
  // The player of the pair listens; the other tells.
  CBushou* listener = B()->IsPlayer() ? B() : A();
  CBushou* teller = listener == A() ? B() : A();
  const bool shown = listener->IsPlayer() || teller->IsPlayer();

  // Somebody worth finding lives hidden near the teller's city.
  if (Chance(30)) {
    CBushouList hidden(50);
    hidden.SetNearbyUndiscoveredBushou(teller->GetToshi());
    if (!hidden.IsEmpty()) {
      CBushou* x = hidden.GetRandom();
      // Only the city is passed to the message, so the listener learns where to search but not
      // whom he will find.
      if (shown) Say(teller, 18017, {teller, listener, x->GetToshi()});
      return;
    }
  }
  // A child of a known officer will soon be of age.
  if (Chance(10)) {
    CBushouList all(50), young(50);
    all.SetAll();
    for (CGameObject* o : all) {
      auto* x = static_cast<CBushou*>(o);
      if (x->GetStatus() != STATUS_WAITING || x->GetAge() < 8) continue;
      CBushou* parent = x->GetParent();
      // The parent is named in both lines of talk, so a child without a valid, active parent is
      // left out.
      if (IsValidBushou(parent) && parent->IsActive()) young.AddTail(x);
    }
    if (!young.IsEmpty()) {
      CBushou* x = young.GetRandom();
      if (shown) {
        Say(teller, 18018, {teller, listener, x, x->GetParent()});
        Say(listener, 18036, {listener, teller, x, x->GetParent()});
      }
      return;
    }
  }
  // News of a city the listener knows nothing of: now he knows it a little.
  if (Chance(30)) {
    CToshiList all(54), unknown(54);
    all.SetAll();
    CKunshu* mine = listener->GetKunshu();
    CKunshu* theirs = teller->GetKunshu();
    for (CGameObject* o : all) {
      auto* c = static_cast<CToshi*>(o);
      if (listener->GetToshiKnowledge(c) >= 1 || c == listener->GetToshi()) continue;
      // The validity test comes first so that a listener without a lord does not rule out cities
      // by matching them against a none lord. The next line does the same for the teller.
      if (IsValidKunshu(mine) && c->GetKunshu() == mine) continue;
      if (IsValidKunshu(theirs) && c->GetKunshu() == theirs) continue;
      unknown.AddTail(c);
    }
    if (!unknown.IsEmpty()) {
      CToshi* c = unknown.GetRandom();
      // This is the one rumour that changes the world, and it does so even when the visit is not
      // shown.
      listener->SetToshiKnowledge(c, 3);
      if (shown) Say(teller, 18044, {teller, listener, c});
      return;
    }
  }
  // Among subjects, talk of a vassal who may be won over.
  if (Chance(30) && listener->GetStatus() != STATUS_KUNSHU && teller->GetStatus() != STATUS_KUNSHU) {
    CBushouList all(50), wavering(50);
    all.SetAll();
    for (CGameObject* o : all) {
      auto* x = static_cast<CBushou*>(o);
      if (x == A() || x == B() || !x->IsVassal()) continue;
      // Loyalty must lie between 0 and 80; a negative value is not taken as wavering.
      if (x->GetLoyalty() >= 0 && x->GetLoyalty() <= 80) wavering.AddTail(x);
    }
    if (!wavering.IsEmpty()) {
      CBushou* x = wavering.GetRandom();
      if (shown) Say(teller, 18047, {teller, listener, x, x->GetRuler(), x->GetToshi()});
      return;
    }
  }
  // Idle talk of the town.
  if (!shown) return;
  CBushouList people(50);
  people.SetAll();
  CBushouList known(50);
  for (CGameObject* o : people)
    if (static_cast<CBushou*>(o)->IsStatusIn(0x3F)) known.AddTail(o);
  CToshiList cities(54);
  cities.SetAll();
  // GetRandom is called on both lists below, so neither may be empty.
  if (known.IsEmpty() || cities.IsEmpty()) return;
  CBushou* x = known.GetRandom();
  CToshi* c = cities.GetRandom();
  CToshi* home = teller->GetToshi();
  CBushou* governor = IsValidToshi(home) ? home->GetTaishu() : NoneBushou();
  Say(teller, 18048, {teller, listener, governor, x, home, listener->GetToshi(), c, x->GetToshi()});
}

// ---- 30: a sacred beast appears before a friend of a beast tamer ----

class CSeijuuGiftEvent : public CPairVisitEvent {
 public:
  CSeijuuGiftEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 30, a, b) {}
  const char* GetName() override { return "授與聖獸（※隱藏事件）"; }
  bool Check(int arg) override;
  CTask* Execute() override;

 private:
  // Chosen by Check and shown, named and given by Execute; it stays the none item until then.
  CItem* m_beast = NoneItem();
};

bool CSeijuuGiftEvent::Check(int arg) {
  if (!PairCheck(arg) || !A()->IsPlayer() || B()->IsPlayer()) return false;
  // The raw intimacy is used because it can run past the 100 that is displayed. At the minimum of
  // 200 the surplus spent in Execute is already 100.
  if (A()->GetIntimacyRaw(B()) < 200 || !Chance(10)) return false;
  if (!A()->HasSkill(kSkillStigmata) || !B()->HasSkill(kSkillTaming)) return false;
  CItemList all(10), unheld(10);
  all.SetAll();
  for (CGameObject* o : all) {
    auto* item = static_cast<CItem*>(o);
    // Only beasts without a valid holder are on offer, so the event cannot take one from another
    // officer.
    if (item->GetKind() == kSeijuuKind && !IsValidBushou(item->GetHolder())) unheld.AddTail(item);
  }
  m_beast = unheld.IsEmpty() ? NoneItem() : unheld.GetRandom();
  return IsValidItem(m_beast);
}

CTask* CSeijuuGiftEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  Say(b, 37172, {b, a});
  ShowPictureMessage(m_beast->GetImageId(), "", 87);
  // The default cost brings the raw intimacy back to 100: 230 gives a penalty of 130. The choices
  // below may raise it or cancel it.
  int penalty = Surplus();

  // 立在眼前的\n好像是%s，\n如何處理？
  const CString prompt = Formatted(
      "立在眼前的\n"
      "好像是%s，\n"
      "如何處理？",
      m_beast->GetName());
  // The two lists run in parallel, because the paid choice is missing when gold is below 500.
  // Without it the first menu item stands for value 1 instead of 0, so the index must be
  // translated through values.
  std::vector<std::string> items;
  std::vector<int> values;
  if (a->GetGold() >= 500) {
    items.emplace_back(FormattedNumbers("以金%d得到（所持金%d）", 500, a->GetGold()).GetString());
    values.push_back(0);
  }
  items.emplace_back("憑空得到");
  values.push_back(1);
  items.emplace_back("奪取");
  values.push_back(2);
  items.emplace_back("不要");
  values.push_back(3);
  // A menu that was closed without a choice answers no item: nothing is
  // taken, and the surplus is spent all the same.
  const int index = Services().presenter->AskChoice(prompt.GetString(), items);
  const int value =
      index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(index)] : -1;

  const CString got = Formatted("得到了%s。", m_beast->GetName());
  switch (value) {
    case 0:
      ShowMessage(got, 1);
      a->ReceiveItem(m_beast);
      a->SubGold(500);
      break;
    case 1:
      // Asking for the beast as a gift rolls on half the visitor's charisma: 80 gives Chance(40).
      // A refusal still costs the surplus.
      if (Chance(a->GetCharisma() / 2)) {
        ShowMessage(got, 1);
        a->ReceiveItem(m_beast);
      } else {
        ShowMessage("被拒絕了。", -1);
      }
      break;
    case 2:
      // The visitor must beat the host's strength strictly; a tie fails. Against a host of war 90
      // he needs more than 85 plus Random(16).
      if (std::max(b->GetWar() - 5, 0) + Random(16) < a->GetWar()) {
        ShowMessage("搶奪成功。", 1);
        a->ReceiveItem(m_beast);
      } else {
        ShowMessage("搶奪失敗。", 2);
      }
      // Added whether the robbery succeeds or not, which pushes the raw intimacy below 100.
      penalty += 10 + Random(20);
      break;
    case 3:
      ShowBushouSpeech(b, "是嗎……");
      // Declining is the only choice that keeps the surplus.
      penalty = 0;
      break;
    default:
      break;
  }
  // Tested after the switch, since the beast just received may complete the set.
  if (HoldsAllSeijuu()) ApplyBushouShougou(a, 5, 0);
  if (penalty > 0) a->SubIntimacy(b, penalty);
  // CloseVisit is not used, as it would add intimacy again right after the surplus was spent.
  GainCharisma();
  return nullptr;
}

// ---- 31: the host sends his friend to a blacksmith ----

constexpr const char* kSmith = "鐵匠鋪";
constexpr int kSmithFace = 4244;

// Leads the visitor through an offer, a fee and a lesson in one new kind of equipment. Only a
// completed purchase spends the surplus intimacy; turning back, lacking gold or declining the
// price leaves it alone, and the charisma gain comes in every case.
class CSoubiGiftEvent : public CPairVisitEvent {
 public:
  CSoubiGiftEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 31, a, b) {}
  const char* GetName() override { return "授與裝備（※隱藏事件）"; }
  bool Check(int arg) override;
  CTask* Execute() override;

 private:
  // The smith speaks under a fixed name and face, as there is no officer object for him.
  void Smith(int id, int sound = 87) { ShowNamedSpeechWait(kSmith, kSmithFace, FormatWorldMessage(id), sound); }
  // Filled by Check from the flags the host has and the visitor lacks; Execute picks from it.
  CSoubiList m_offer{10};
};

bool CSoubiGiftEvent::Check(int arg) {
  if (!PairCheck(arg) || !A()->IsPlayer() || B()->IsPlayer()) return false;
  if (A()->GetStatus() != STATUS_GUNSHI && A()->GetStatus() != STATUS_IPPAN) return false;
  // What the host can use and the visitor cannot.
  m_offer.SetByMask(B()->GetSoubiFlags() & ~A()->GetSoubiFlags(), 0);
  // Execute takes the head of this list without a test, so an empty offer has to end here.
  if (m_offer.IsEmpty()) return false;
  // The more he already knows, the closer the friend must be.
  const int known = A()->CountSoubi();
  // The demand grows by 20 for each kind known: with 3 it is 220, with 13 it is 420. At 14 the
  // event no longer occurs.
  return known < 14 && A()->GetIntimacyRaw(B()) >= 20 * known + 160 && Chance(10);
}

CTask* CSoubiGiftEvent::Execute() {
  CBushou* a = A();
  CBushou* b = B();
  const int penalty = Surplus();
  Say(b, 37154, {b, a});
  if (Services().presenter->AskYesNo("會見鐵匠嗎？") != 1) {
    // %s決定返回\n自己的都市了。
    ShowMessage(Formatted("%s決定返回\n自己的都市了。", a->GetName()), -1);
    GainCharisma();
    return nullptr;
  }
  // The smith teaches the cheapest of what is on offer.
  CSoubi* kind = m_offer.GetHead();
  // The strict comparison keeps the earlier entry when two prices are equal.
  for (CGameObject* o : m_offer)
    if (static_cast<CSoubi*>(o)->GetPrice() < kind->GetPrice()) kind = static_cast<CSoubi*>(o);
  const int known = a->CountSoubi();
  // The greeting depends on experience: up to 2 kinds known, 3 to 10, or more.
  Smith(known <= 2 ? 37157 : known <= 10 ? 37158 : 37159);
  // The fee is twice the list price, so a kind priced at 300 costs 600. A purse holding exactly
  // the fee is enough.
  const int fee = 2 * kind->GetPrice();
  if (a->GetGold() < fee) {
    Smith(37168);
  } else if (Services().presenter->AskYesNo(
                 FormattedNumbers(FormatWorldMessage(37160), fee, a->GetGold()).GetString()) == 1) {
    Smith(37161);
    Smith(37162, 19);
    Smith(37163);
    ShowPictureMessage(kind->GetImageId(), Formatted(FormatWorldMessage(37164).GetString(), kind->GetName()), 1);
    a->SubGold(fee);
    // Sets the bit that Check masks out, so this kind will not be offered to him again.
    a->AddSoubi(kind->GetBit());
    // Counted again after the lesson: reaching 14 brings a different farewell.
    Smith(a->CountSoubi() < 14 ? 37166 : 37165);
    if (penalty > 0) a->SubIntimacy(b, penalty);
  } else {
    Smith(37167);
  }
  GainCharisma();
  return nullptr;
}

// ---- 32: a rich friend fills a penniless friend's purse ----

class CGoldGiftEvent : public CPairVisitEvent {
 public:
  CGoldGiftEvent(CTask* parent, CBushou* a, CBushou* b) : CPairVisitEvent(parent, 32, a, b) {}
  const char* GetName() override { return "授與金（※隱藏事件）"; }
  bool Check(int arg) override {
    if (!PairCheck(arg) || !A()->IsPlayer() || B()->IsPlayer()) return false;
    if (A()->GetStatus() != STATUS_IPPAN && A()->GetStatus() != STATUS_ZAIYA) return false;
    if (A()->GetIntimacyRaw(B()) <= 149 || !Chance(20) || !B()->HasSkill(kSkillRich)) return false;
    // The host needs at least 500 gold and the visitor must have none.
    return B()->GetGold() > 499 && (B()->GetStatus() == STATUS_IPPAN || B()->GetStatus() == STATUS_ZAIYA) &&
           A()->GetGold() < 1;
  }
  CTask* Execute() override {
    CBushou* a = A();
    CBushou* b = B();
    const int penalty = Surplus();
    Say(b, 37169, {b, a});
    const int oldGold = a->GetGold();
    // The gift is two quarters of the host's gold plus a random part of a third: with 1000 the
    // share is 250 and the gift 500 plus Random(250). The floor of 1 keeps the argument of Random
    // positive.
    const int share = std::max(b->GetGold() / 4, 1);
    a->AddGold(2 * share + Random(share));
    ReportObjectChange(a, 137, oldGold, 1);
    if (penalty > 0) a->SubIntimacy(b, penalty);
    GainCharisma();
    return nullptr;
  }
};

}  // namespace

// Only builds the event; the caller must still run Check before Execute. Each class passes its own
// number to the base, so a case label and its constructor have to agree. The numbers from 19 to 28
// that are absent here belong to MakeVisitDecisionEvent and give null.
CEvent* MakeVisitEvent(CTask* parent, int number, CBushou* a, CBushou* b) {
  switch (number) {
    case 12:
      return new CAppraisalEvent(parent, a, b);
    case 13:
      return new CFirstMeetingEvent(parent, a, b);
    case 14:
      return new CSightseeingEvent(parent, a, b);
    case 16:
      return new CPatronAidEvent(parent, a, b);
    case 18:
      return new CSickVisitEvent(parent, a, b);
    case 15:
      return new CLongevityEvent(parent, a, b);
    case 17:
      return new CTreatmentEvent(parent, a, b);
    case 22:
      return new CGrievanceEvent(parent, a, b);
    case 25:
      return new CDeathForecastEvent(parent, a, b);
    case 27:
      return new CIntroductionEvent(parent, a, b);
    case 29:
      return new CRumourEvent(parent, a, b);
    case 30:
      return new CSeijuuGiftEvent(parent, a, b);
    case 31:
      return new CSoubiGiftEvent(parent, a, b);
    case 32:
      return new CGoldGiftEvent(parent, a, b);
    default:
      return nullptr;
  }
}
