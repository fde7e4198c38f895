/*
 * Plays out what an officer meets while patrolling his city. MakePatrolEncounter picks a class by
 * number; each sits on CEncounter, whose Check tests the officer, his city and then the class's
 * own Holds, and whose Execute runs Play between noting the old merit and fame and reporting what
 * changed. Play speaks the scene, asks the player for an answer and applies the results directly
 * to the officer or the city. It relies on Check having passed, because it uses both without
 * testing them again. Apart from the one flag in CEncounter the classes keep no state, so each
 * value is read from the officer when needed.
 */
#include "commands/actions/PatrolEncounters.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "commands/actions/InteractionEvents.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

// The townsfolk who speak on a patrol.
const char* const kCommoner = "百姓";
const char* const kSoldier = "兵卒";
const char* const kOfficial = "官差";
const char* const kChild = "童子";

// Compared with an item's kind, so it shuts out a whole class of items, while the constant below
// it shuts out a single item by its id.
constexpr int kSeijuuKind = 11;                       // sacred beasts are never handed out in the street
constexpr int kWithheldTreasure = 55;
constexpr int kAutumn = 2;
// This column is passed to ReportObjectChange together with an officer, the food column below
// together with a city, so the two numbers belong to different objects and can't be exchanged.
constexpr int kGoldColumn = 137;
constexpr int kFoodColumn = 5;

// The shared frame of an encounter: the condition needs a valid officer in a
// valid city; the effect ends with the report of his standing, after those
// of his merit and fame for the encounters that can bring them.
class CEncounter : public CPatrolEncounter {
 public:
  // The flag settles whether Execute reports merit and fame; an encounter whose Play calls Gains
  // has to pass true, or the officer's increase goes unreported.
  CEncounter(CTask* parent, int number, CBushou* a, bool meritAndFame)
      : CPatrolEncounter(parent, number, a), m_meritAndFame(meritAndFame) {}

  // Holds comes last because it reads the officer and his city without testing them, and because
  // its random draws should not be spent on an encounter that is impossible anyway.
  bool Check(int arg) override {
    return CPatrolEncounter::Check(arg) && IsValidBushou(GetBushou()) && IsValidToshi(City()) && Holds();
  }

  // Merit and fame are copied before Play, since Play changes them in place and the report needs
  // the old values to show a difference. The null return means no further task follows from here.
  CTask* Execute() override {
    CBushou* a = GetBushou();
    const int merit = a->GetMerit(), fame = a->GetFame();
    Play();
    if (m_meritAndFame) ReportBushouPairChange(a, merit, fame, 87);
    ReportStanding(87);
    return nullptr;
  }

 protected:
  // The encounter's own condition; its draws are made in order, each only
  // when the tests before it passed.
  virtual bool Holds() = 0;
  // Applies the outcome itself and returns nothing; Execute does the reporting of standing
  // afterwards, so a Play that returns early still gets its report.
  virtual void Play() = 0;

  // Looked up through the officer at each call rather than stored, so Standing, Raise and Lower
  // refer to the city he is in at that moment.
  CToshi* City() const { return GetBushou()->GetToshi(); }
  int Standing() const { return GetBushou()->GetToshiReputation(City()); }
  bool Serves() const { return GetBushou()->IsServing() != 0; }
  void Raise(int n) { GetBushou()->AddToshiReputation(City(), n); }
  void Lower(int n) { GetBushou()->SubToshiReputation(City(), n); }

  CString Text(int id) const { return FormatWorldMessage(id, {GetBushou()}); }
  CString Text(int id, std::initializer_list<MessageArg> args) const {
    return FormatWorldMessageWith(id, {GetBushou()}, args);
  }
  void Says(int id) { ShowBushouSpeech(GetBushou(), Text(id)); }
  void Figure(const char* name, int portrait, const CString& text) { ShowNamedSpeech(name, portrait, text); }
  // Anything but an answer of 1 counts as a no, so callers have just two paths to handle.
  static bool Box(const CString& text) { return Services().presenter->AskYesNo(text.GetString()) == 1; }
  // A choice list; the value of the chosen item, -1 when nothing was chosen.
  static int Choose(const CString& prompt, const std::vector<CString>& items, const std::vector<int>& values) {
    std::vector<std::string> texts;
    for (const CString& item : items) texts.emplace_back(item.GetString());
    const int i = Services().presenter->AskChoice(prompt.GetString(), texts);
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : -1;
  }
  // A good deed seen by all: fame, merit and the strategist's regard.
  void Gains() {
    // One draw serves all three, so fame, merit and the third value are raised by the same amount.
    const int g = 10 + Random(11);
    CBushou* a = GetBushou();
    a->AddFame(g);
    a->AddMerit(g);
    a->AddGunshiValue(g);
  }

 private:
  const bool m_meritAndFame;
};

// 33: the plague; a physician treats the sick for nothing, others pay for
// the medicine.
class CPlagueEncounter : public CEncounter {
 public:
  CPlagueEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 33, a, false) {}

 protected:
  bool Holds() override { return Chance(30) && City()->HasPlague(); }
  // The question is put only to a physician or to an officer with at least 100 gold; anyone else
  // drops straight to the refusal and loses standing without being asked. That test is also what
  // lets the 100 gold be taken later without another look at the purse.
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kCommoner, 4244, Text(1043));
    const bool physician = a->HasSkill(kSkillMedicine) != 0;
    if ((physician || a->GetGold() > 99) && Box(FormatMessageText(FormatWorldMessage(1045), {100, a->GetGold()}))) {
      Says(1047);
      ShowPictureMessage(3317, FormatWorldMessage(1049), 87);
      Raise(10 + Random(7));
      if (!physician) a->SubGold(100);
      return;
    }
    Says(1046);
    Lower(10 + Random(7));
  }
};

// 34: a townsman offers a treasure he found, or money.
class COfferEncounter : public CEncounter {
 public:
  COfferEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 34, a, false) {}

 protected:
  // The draw comes first, so standing is not even looked at in most cases.
  bool Holds() override { return Chance(10) && Standing() > 50; }
  void Play() override {
    CBushou* a = GetBushou();
    const int oldGold = a->GetGold();
    // Stays the none item unless a treasure is drawn below; that is how the rest of the method
    // tells a gift of money from a gift of goods.
    CItem* found = NoneItem();
    CItemList unheld(122);
    unheld.SetAll();
    CItemList offered(122);
    for (CGameObject* o : unheld) {
      // A treasure can be offered when it is valid, has no valid holder and is neither the
      // withheld one nor a sacred beast. Without the holder test an item could be taken from an
      // officer who owns it.
      auto* item = static_cast<CItem*>(o);
      if (IsValidItem(item) && !IsValidBushou(item->GetHolder()) && item->GetId() != kWithheldTreasure &&
          item->GetKind() != kSeijuuKind)
        offered.AddTail(item);
    }
    if (!offered.IsEmpty() && Chance(60)) found = offered.GetRandom();
    Figure(kCommoner, 4244, FormatWorldMessage(1073, {a, found}));
    const bool valid = IsValidItem(found) != 0;
    // The gold limit matters for money alone: an officer with 3,000,000 or more can still be
    // offered a treasure, but an offer of money goes directly to the refusal. Refusing raises his
    // standing, accepting does not.
    if ((valid || a->GetGold() < 3000000) && Box(FormatWorldMessage(1076))) {
      ShowBushouSpeech(a, FormatWorldMessage(1078, {a, found}));
      if (valid) {
        a->ReceiveItem(found);
        // A treasure without a picture of its own is told in words alone.
        const CString got = FormatWorldMessage(1080, {a, found});
        if (found->GetImageId() >= 0)
          ShowPictureMessage(found->GetImageId(), got, 87);
        else
          ShowMessage(got, 87);
      } else {
        a->AddGold(100 + 10 * Random(6));
      }
    } else {
      Says(1077);
      Raise(10 + Random(7));
    }
    // Runs on each path with the gold noted at the start, so it covers the money gift as well as
    // the cases where the purse stayed the same.
    ReportObjectChange(a, kGoldColumn, oldGold, 87);
  }
};

// 35: young men ask to serve under him.
class CVolunteerEncounter : public CEncounter {
 public:
  CVolunteerEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 35, a, false) {}

 protected:
  // Besides the standing, he must be in service and have fewer soldiers than his maximum, or there
  // would be no room for volunteers.
  bool Holds() override {
    CBushou* a = GetBushou();
    return Chance(30) && Serves() && a->GetSoldiers() < a->GetMaxSoldiers() && Standing() > 50;
  }
  // Taking the men costs some goodwill compared with sending them home: the base gain is 5 when he
  // accepts and 10 when he declines, each with its own draw on top.
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kSoldier, 4247, Text(1014));
    int x;
    if (Box(FormatWorldMessage(1015))) {
      Says(1017);
      ShowPictureMessage(3313, Text(1018), 87);
      a->AddSoldiersMixTraining(50 + Random(251), 50);
      x = 5 + Random(4);
    } else {
      Says(1016);
      x = 10 + Random(7);
    }
    Raise(x);
  }
};

// 36: a commoner asks a favour that a dutiful officer finds hard to grant
// and hard to refuse.
class CDutyEncounter : public CEncounter {
 public:
  CDutyEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 36, a, false) {}

 protected:
  bool Holds() override { return Chance(30) && Standing() > 20; }
  // Duty decides which answer pleases more. With duty 10, granting gives 12 - 5 = 7 and refusing
  // 5; with duty 12 both give 6; with duty 16, granting gives 4 and refusing 8. The same extra
  // draw is added either way.
  void Play() override {
    const int duty = GetBushou()->GetDuty();
    Figure(kCommoner, 4242, Text(1025));
    int x;
    if (Box(FormatWorldMessage(1026))) {
      Says(1028);
      ShowPictureMessage(3315, Text(1029), 87);
      x = 12 - duty / 2;
    } else {
      Says(1027);
      x = duty / 2;
    }
    Raise(x + Random(5));
  }
};

// 37: townsfolk bring a dispute over the city's affairs; politics settles it.
class CPoliticsEncounter : public CEncounter {
 public:
  CPoliticsEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 37, a, false) {}

 protected:
  bool Holds() override { return Chance(43) && Standing() > 20; }
  // Declining leaves standing and experience alone. Once he takes the case, he gains experience
  // even when he fails, though from a smaller range.
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kCommoner, 4242, Text(1030));
    if (!Box(FormatWorldMessage(1031))) {
      Says(1032);
      return;
    }
    Says(1033);
    ShowPictureMessage(3316, "", 87);
    const int politics = a->GetPolitics();
    int e;
    // The higher his politics, the less often the draw beats it. A failure costs more to an able
    // man: politics 45 adds 45 / 10 = 4 to the random part of the loss.
    if (politics < Random(60)) {
      ShowMessage(FormatWorldMessage(1035), -1);
      Lower(Random(6) + politics / 10);
      e = 5 + Random(5);
    } else {
      ShowMessage(FormatWorldMessage(1034), -1);
      Raise(10 + Random(6));
      e = 7 + Random(11);
    }
    a->AddPoliticsExp(e, 0);
  }
};

// 38: an official is stuck on a case; wit solves it.
class COfficialEncounter : public CEncounter {
 public:
  COfficialEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 38, a, true) {}

 protected:
  bool Holds() override { return Chance(30) && Serves(); }
  // Built like the politics dispute but tested on intelligence, and a success also brings Gains,
  // which is why this class asks for the merit and fame report.
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kOfficial, 4247, Text(1007));
    if (!Box(FormatWorldMessage(1008))) {
      Says(1009);
      return;
    }
    Says(1011);
    const int intelligence = a->GetIntelligence();
    int e;
    if (intelligence < Random(60)) {
      ShowMessage(Text(1013), -1);
      Lower(Random(6) + intelligence / 10);
      e = 5 + Random(5);
    } else {
      ShowPictureMessage(3312, Text(1012), 87);
      Raise(10 + Random(6));
      Gains();
      e = 7 + Random(11);
    }
    a->AddIntelligenceExp(e, 0);
  }
};

// 39: bandits trouble the townsfolk; he drives them off, hurt or not.
class CWarEncounter : public CEncounter {
 public:
  CWarEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 39, a, true) {}

 protected:
  bool Holds() override { return Chance(30); }
  // Turning the people away costs standing, and more for a clever officer: intelligence 72 adds 7
  // to the draw. Once he agrees to fight, standing, Gains and war experience come whether he was
  // hurt or not.
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kCommoner, 4242, Text(1001));
    if (!Box(FormatWorldMessage(1002))) {
      Says(1003);
      Lower(Random(6) + a->GetIntelligence() / 10);
      return;
    }
    Says(1004);
    ShowPictureMessage(3311, "", 87);
    const int draw = Random(80);
    // Health 7 is the ceiling used below, so an officer already there gets the unhurt message
    // instead of a wound that could not change anything.
    if (a->GetWar() >= draw || a->GetHealth() == 7) {
      ShowMessage(Text(1005), -1);
    } else {
      ShowMessage(Text(1006), -1);
      // A wound raises the number by 1 plus a draw, held at 7: from health 6 with a draw of 1, 6 +
      // 1 + 1 = 8 becomes 7.
      a->SetHealth(std::min(a->GetHealth() + 1 + Random(3), 7));
    }
    Raise(10 + Random(6));
    Gains();
    a->AddWarExp(7 + Random(11), 0);
  }
};

// 40: a beggar asks for alms, never more than the officer holds.
class CAlmsEncounter : public CEncounter {
 public:
  CAlmsEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 40, a, false) {}

 protected:
  bool Holds() override { return Chance(43) && GetBushou()->GetGold() > 49; }
  void Play() override {
    CBushou* a = GetBushou();
    // Drawn once and kept, so the plea, the question and the payment all name the same sum. An
    // officer with 120 gold and a draw of 130 is asked for min(120, 180) = 120. As Holds demands
    // at least 50 gold, the sum doesn't fall below 50.
    const int c = std::min(a->GetGold(), 50 + Random(201));
    Figure(kCommoner, 4243, Text(1019, {c}));
    if (Box(FormatMessageText(FormatWorldMessage(1020), {c, a->GetGold()}))) {
      a->SubGold(c);
      Says(1022);
      ShowPictureMessage(3314, Text(1024, {c}), 87);
      Raise(10 + Random(7));
    } else {
      Says(1021);
      Lower(10 + Random(7));
    }
  }
};

// 41: in autumn a child asks him to stay and play; the fields call too.
class CChildEncounter : public CEncounter {
 public:
  CChildEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 41, a, false) {}

 protected:
  bool Holds() override {
    CGameData* data = GetGameDataOfDoc();
    return Chance(45) && Serves() && data && data->GetGameRecord()->GetSeason() == kAutumn;
  }
  void Play() override {
    Figure(kChild, 4246, Text(1066));
    const int value = Choose(FormatWorldMessage(1067), {FormatWorldMessage(1068), FormatWorldMessage(1069)}, {1, 0});
    // A dismissed list gives -1 and so counts as staying with the child; the fields need an
    // explicit choice of the second item.
    if (value != 0) {
      Says(1071);
      ShowPictureMessage(3320, Text(1072), 87);
      Raise(10 + Random(7));
      return;
    }
    CToshi* city = City();
    const int oldFood = city->GetFood();
    Says(1070);
    Lower(10 + Random(7));
    // Multiplies before dividing, so the rounding happens once at the end. Development 50 and a
    // population of 10,000 give 50 * 100 / 10 = 500 food. The old stock was read beforehand for
    // the report.
    city->AddFood(city->GetDevelopment() * ISqrt(city->GetPopulation()) / 10);
    ReportObjectChange(city, kFoodColumn, oldFood, 87);
  }
};

// 42: the people ask for a divination; no one asks while a flood, a typhoon
// or a harvest already tells the year's fortune.
class CDivinationEncounter : public CEncounter {
 public:
  CDivinationEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 42, a, true) {}

 protected:
  bool Holds() override {
    CToshi* city = City();
    return Chance(45) && !city->HasTyphoon() && !city->HasFlood() && !city->HasHarvest();
  }
  void Play() override {
    Figure(kCommoner, 4245, Text(1050));
    if (!Box(FormatWorldMessage(1051))) {
      Says(1052);
      return;
    }
    Says(1053);
    ShowPictureMessage(3318, "", 87);
    // The skill is tested first, so a skilled diviner succeeds without a draw; others have an even
    // chance.
    if (GetBushou()->HasSkill(kSkillDivination) || Chance(50)) {
      ShowMessage(FormatWorldMessage(1054), -1);
      Raise(10 + Random(6));
      Gains();
    } else {
      ShowMessage(FormatWorldMessage(1055), -1);
      Lower(10 + Random(6));
    }
  }
};

// 43: a village needs hands or money; working with them wins hearts and may
// wear him out.
class CHelpEncounter : public CEncounter {
 public:
  CHelpEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 43, a, true) {}

 protected:
  bool Holds() override { return Chance(47) && Serves(); }
  void Play() override {
    CBushou* a = GetBushou();
    Figure(kCommoner, 4243, Text(1056));
    std::vector<CString> items{FormatWorldMessage(1058)};
    std::vector<int> values{0};
    // The gift is listed only when he can pay it, so case 1 may take 100 gold without a further
    // test. Without it the list has two items, and picking the second yields value 2, the refusal,
    // not value 1.
    if (a->GetGold() >= 100) {
      items.push_back(FormatMessageText(FormatWorldMessage(1059), {100, a->GetGold()}));
      values.push_back(1);
    }
    items.push_back(FormatWorldMessage(1060));
    values.push_back(2);
    switch (Choose(FormatWorldMessage(1057), items, values)) {
      case 0:
        Says(1062);
        ShowPictureMessage(3319, FormatWorldMessage(1063), 87);
        // Working beside them carries a one in ten risk of losing a point of lifespan, but it is
        // also the one answer that brings Gains; paying raises standing alone.
        if (Chance(10)) {
          a->SubLifespan(1);
          ShowMessage(Text(1064), 13);
        }
        Raise(10 + Random(6));
        Gains();
        break;
      case 1:
        a->SubGold(100);
        Says(1065);
        ShowPictureMessage(3314, Text(1024, {100}), 87);
        Raise(10 + Random(6));
        break;
      case 2:
        Says(1061);
        Lower(10 + Random(6));
        break;
      default:  // nothing chosen: he walks on
        break;
    }
  }
};

// 44: the town's gossip, which may tell of hidden talent, coming heirs,
// famous men or unknown lands.
class CRumourEncounter : public CEncounter {
 public:
  CRumourEncounter(CTask* parent, CBushou* a) : CEncounter(parent, 44, a, false) {}

 protected:
  // This encounter has no condition of its own, so with a valid officer and city it can happen at
  // any time.
  bool Holds() override { return true; }
  void Play() override {
    Figure(kCommoner, 4242, Text(1036));
    Says(1037);
    Figure(kCommoner, 4242, Rumour());
    Raise(5 + Random(4));
  }

 private:
  CString Rumour();
};

// Tries the kinds of news in a fixed order, each with a 30 percent draw. A failed draw or an empty
// list passes on to the next kind, and the plain gossip at the end guarantees a text.
CString CRumourEncounter::Rumour() {
  CBushou* a = GetBushou();
  CKunshu* force = a->GetKunshu();
  if (Chance(30)) {
    CBushouList hidden(50);
    hidden.SetNearbyUndiscoveredBushou(City());
    if (!hidden.IsEmpty()) return FormatWorldMessage(1038, {hidden.GetRandom()->GetToshi()});
  }
  CBushouList all(620);
  all.SetAll();
  if (Chance(30)) {
    CBushouList heirs(50);
    for (CGameObject* o : all) {
      auto* b = static_cast<CBushou*>(o);
      // An heir counts when he is still waiting, is at least 12 and belongs to the officer's own
      // force. His parent must be in service and someone other than the listener, since the news
      // names the parent.
      if (!IsValidBushou(b) || b->GetStatus() != STATUS_WAITING || b->GetAge() <= 11 || b->GetKunshu() != force)
        continue;
      CBushou* parent = b->GetParent();
      if (IsValidBushou(parent) && parent->IsServing() && parent != a) heirs.AddTail(b);
    }
    if (!heirs.IsEmpty()) return FormatWorldMessage(1039, {heirs.GetRandom()->GetParent()});
  }
  if (Chance(30)) {
    CBushouList famous(50);
    for (CGameObject* o : all) {
      auto* b = static_cast<CBushou*>(o);
      // Only serving men of other forces with a fame of 1000 or more are worth telling of.
      if (IsValidBushou(b) && b != a && b->GetFame() >= 1000 && b->IsServing() && b->GetKunshu() != force)
        famous.AddTail(b);
    }
    if (!famous.IsEmpty()) return FormatWorldMessage(1040, {famous.GetRandom()});
  }
  if (Chance(30)) {
    CToshiList cities(54);
    cities.SetAll();
    CToshiList unknown(54);
    for (CGameObject* o : cities) {
      auto* t = static_cast<CToshi*>(o);
      if (IsValidToshi(t) && t->GetKunshu() != force && a->GetToshiKnowledge(t) == 0) unknown.AddTail(t);
    }
    if (!unknown.IsEmpty()) {
      CToshi* c = unknown.GetRandom();
      // This rumour leaves a mark: knowledge of the city becomes 3, so it no longer passes the
      // zero test above and isn't drawn again while that lasts.
      a->SetToshiKnowledge(c, 3);
      return FormatWorldMessage(1041, {c});
    }
  }
  return FormatWorldMessage(1042);
}

}  // namespace

// Each case has to agree with the number the class hands to its base constructor. The result is
// newly allocated, and the officer is not tested here but in the encounter's Check.
CEvent* MakePatrolEncounter(CTask* parent, int number, CBushou* officer) {
  switch (number) {
    case 33:
      return new CPlagueEncounter(parent, officer);
    case 34:
      return new COfferEncounter(parent, officer);
    case 35:
      return new CVolunteerEncounter(parent, officer);
    case 36:
      return new CDutyEncounter(parent, officer);
    case 37:
      return new CPoliticsEncounter(parent, officer);
    case 38:
      return new COfficialEncounter(parent, officer);
    case 39:
      return new CWarEncounter(parent, officer);
    case 40:
      return new CAlmsEncounter(parent, officer);
    case 41:
      return new CChildEncounter(parent, officer);
    case 42:
      return new CDivinationEncounter(parent, officer);
    case 43:
      return new CHelpEncounter(parent, officer);
    case 44:
      return new CRumourEncounter(parent, officer);
    default:
      return nullptr;
  }
}
