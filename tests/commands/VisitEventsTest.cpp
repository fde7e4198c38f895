// What a player's visit brings, run through the visit action as the 拜訪
// command builds it: one event at most, the first whose condition holds;
// the boundaries of each condition; what the rare gifts of a very close
// friendship give and cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "commands/actions/InteractionActions.h"
#include "commands/player/InteractionCommands.h"
#include "engine/Random.h"
#include "mainmap/PlayerStrategy.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/GccFalseWarnings.h"
#include "tests/support/HeadlessTurn.h"
#include "tests/support/TestServices.h"
#include "world/Item.h"
#include "world/Rank.h"
#include "world/Shuu.h"

using namespace cmdtest;

namespace {

// Skill masks, one bit each, as AddSkill takes them. They are unsigned because the last one sits
// in bit 31, where a shifted signed 1 would not fit an int.
constexpr std::uint32_t kTaming = 1u << 2;
constexpr std::uint32_t kStigmata = 1u << 25;
constexpr std::uint32_t kMedicine = 1u << 28;
constexpr std::uint32_t kDivination = 1u << 29;
constexpr std::uint32_t kAppraisal = 1u << 30;
constexpr std::uint32_t kRich = 1u << 31;

// The message each event opens with, by which a visit tells what ran.
const std::map<int, int> kOpening = {{16000, 13}, {16034, 12}, {18004, 14}, {37063, 15}, {18062, 16},
                                     {18082, 17}, {16006, 18}, {37131, 22}, {37085, 25}, {18074, 27},
                                     {18010, 29}, {37172, 30}, {37154, 31}, {37169, 32}};

// Records the formatted texts, so that a test can read a message's
// parameters ("M<id> <officer ids>...").
struct TextServices : CWorldFixtureServices {
  bool GetMessageText(int id, CString& text, std::initializer_list<const CGameObject*> params,
                      std::initializer_list<const char*> texts, std::initializer_list<LONG> numbers,
                      std::optional<std::span<const MessageArg>> completion) override {
    // The fixture formats first, so that the text recorded below is the finished one. It is
    // recorded whether or not formatting succeeded, and the result is passed on unchanged.
    const bool ok = CWorldFixtureServices::GetMessageText(id, text, params, texts, numbers, completion);
    shown.emplace_back(text.GetString());
    return ok;
  }
  // In the order of the calls. Visit() empties it, so after a visit it holds that visit's texts
  // alone.
  std::vector<std::string> shown;
};

// Answers the choice menus with a fixed index (-1: the menu closed without
// a choice) and remembers how many items were offered.
struct ChoiceDisplay : CHeadlessTurnDisplay {
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    // The base class still gets the call, but its answer is dropped in favour of the fixed one.
    CHeadlessTurnDisplay::AskChoice(prompt, items);
    offered = static_cast<int>(items.size());
    return answer;
  }
  int answer = 0;
  // Stays -1 until a menu is asked; after several menus it holds the count of the last.
  int offered = -1;
};

// The world these tests share: `me` is the player's officer and `host` the one he usually calls
// on. Tests with a table of cases build a new one for each row, so that skills, items and gold
// from one row cannot qualify the next.
struct Visits : World {
  Visits() {
    // The events are partly a matter of chance. A fixed seed makes the draws repeat, so a row
    // counted as "at times" gives the same count from run to run.
    SetRandomSeed(2468);
    MakePlayer(gen[0]);
    me = gen[0];
    me->SetGold(1000);
    // The host by default: alone in his city, content with his lord.
    host = farGen;
    host->SetLoyalty(100);
    for (CBushou* b : {ruler, gov, gen[0], gen[1], gen[2], gunshi, homeGen, farGen, free, doc.Data().GetBushou(10)})
      SetAge(b, 30);
  }
  // A test may have installed a display of its own, a local that dies before this object. The
  // scope's display is put back so that the local one does not stay installed.
  ~Visits() { InstallHeadlessTurn(&scope.display); }
  // The year of birth counts as age 1: for age 30 in the year 200 the birth year becomes 200 - 30
  // + 1 = 171.
  static void SetAge(CBushou* b, int age) { b->SetBirthYear(CurrentGameYear() - age + 1); }
  // One visit of the player's officer, as the command's action runs it; the
  // events that ran.
  std::vector<int> Visit(CBushou* to) {
    // Points and visited marks are renewed on each call, so that a loop can send the same officer
    // to the same host many times over.
    me->SetActionPoints(200);
    to->ClearVisitedMarks();
    // Both records are emptied before the action runs, so that Shown() and TextOf() afterwards
    // speak of this visit and not of an earlier one.
    texts.messages.clear();
    texts.shown.clear();
    auto* action = new CVisitAction(&root, me, to);
    if (!action->RunCheck(-1)) {
      // An action that fails its check never reaches Run(), so it is deleted here. Once handed to
      // Run() it is not touched again.
      delete action;
      ADD_FAILURE() << "the visit did not pass its check";
      return {};
    }
    EXPECT_TRUE(Run(action));
    // Messages that open no event are skipped, so an empty result means that the visit ran none of
    // the events in kOpening.
    std::vector<int> ran;
    for (int id : texts.messages)
      if (auto it = kOpening.find(id); it != kOpening.end()) ran.push_back(it->second);
    EXPECT_LE(ran.size(), 1u) << "a visit runs one event at most";
    return ran;
  }
  // Visits until `event` runs (after `setup` before each try); false when
  // it never did.
  bool VisitUntil(CBushou* to, int event, const std::function<void()>& setup, int tries = 300) {
    // Returns at the first match, which leaves the world and the recorded texts as that visit left
    // them. The callers' checks after VisitUntil depend on this.
    for (int i = 0; i < tries; ++i) {
      // Run before each try, because a visit that brought another event may have moved intimacy,
      // gold or whatever else the wanted event depends on.
      setup();
      const std::vector<int> ran = Visit(to);
      if (!ran.empty() && ran.front() == event) return true;
    }
    return false;
  }
  // The 拜訪 command from the menu, the player picking `to` in its dialog.
  bool VisitFromMenu(CBushou* to) {
    // Unlike Visit(), this way renews neither action points nor visited marks and clears no
    // records. The tests here call it once in a new world.
    UsePlayerCommands();
    // Static so that the lambda below can read it without a capture. It is assigned on each call,
    // since the initializer runs just once.
    static CBushou* pick = nullptr;
    pick = to;
    CCommandDialogsTwin dialogs;
    dialogs.personal = [](CCommandReportDlg& d) {
      // The cast is to a reference, so a dialog of another type throws std::bad_cast instead of
      // being answered wrongly.
      auto& dlg = dynamic_cast<CInteractionDlg&>(d);
      dlg.InitChoice();
      dlg.SetChosen(pick);
      return 1;
    };
    // The replacement dialogs serve as long as `use` lives, which covers the whole run of the
    // command in the return statement.
    CUseTwin<CCommandDialogs> use(CommandServices().dialogs, dialogs);
    return Run(MakeRegisteredPlayerCommand(33723, &root, me, me->GetToshi()));
  }
  bool Shown(int id) const { return std::count(texts.messages.begin(), texts.messages.end(), id) > 0; }
  // Gives the first recorded text of that message, or an empty string. The id must be followed by
  // a space or the end of the text, so that asking for 1801 does not find "M18010 4 7".
  std::string TextOf(int id) const {
    TAVO_GCC_FALSE_STRING_WARNINGS_OFF
    const std::string prefix = "M" + std::to_string(id);
    TAVO_GCC_FALSE_STRING_WARNINGS_ON
    for (const std::string& s : texts.shown)
      if (s.rfind(prefix, 0) == 0 && (s.size() == prefix.size() || s[prefix.size()] == ' ')) return s;
    return {};
  }
  // Turns an item into a beast by giving it a name and kind 11. The holder is left alone, so a
  // beast taken in an earlier visit stays taken even when this is called again.
  CItem* MakeBeast(int id) {
    CItem* item = doc.Data().GetItem(id);
    item->SetName("B");
    item->SetKind(11);
    return item;
  }
  TextServices texts;
  CBushou* me;
  CBushou* host;
};

}  // namespace

// The 拜訪 command from the menu reaches the events: the player picks his
// friend in the dialog, and the visit brings the talk of the day.
TEST(VisitEvents, TheMenusVisitRunsAnEvent) {
  Visits w;
  // Any value above 0 would do to keep the strangers' event away; a low one also stays clear of
  // the events for closer friends.
  w.me->SetIntimacy(w.free, 15);
  EXPECT_TRUE(w.VisitFromMenu(w.free));
  EXPECT_TRUE(w.Shown(18010));
  // The visit adds 10 to 12 to the 15 set above.
  EXPECT_GE(w.me->GetIntimacy(w.free), 25);
  EXPECT_LE(w.me->GetIntimacy(w.free), 27);
}

// A visit through the menu teaches the visitor charisma, and the player is
// told when his officer's charisma rises: by the close every talking event
// shares, and by the first meeting's own.
TEST(VisitEvents, TheVisitorsCharismaRiseIsTold) {
  struct Case {
    const char* name;
    int intimacy;
    int opening;
  } cases[] = {{"the talk of the day", 15, 18010}, {"strangers meet", 0, 16000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Visits w;
    w.me->SetIntimacy(w.free, c.intimacy);
    w.me->SetBaseCharisma(50);
    // Close enough to the next point that what one visit teaches carries the base value from 50 to
    // 51.
    w.me->SetCharismaExp(95);
    EXPECT_TRUE(w.VisitFromMenu(w.free));
    ASSERT_TRUE(w.Shown(c.opening));
    EXPECT_EQ(w.me->GetBaseCharisma(), 51);
    // Looks through what the display was given for message 4081 with the new value, "#51", among
    // its parameters. The text is tested before use because an entry may have none.
    bool told = false;
    for (const PresentedEntry& e : w.scope.display.Entries())
      told = told || (e.kind == "message" && e.text && e.text->rfind("M4081 ", 0) == 0 &&
                      e.text->find("#51") != std::string::npos);
    EXPECT_TRUE(told);
  }
}

// Each row arranges the pair before every visit and says how often the
// event may run in 80 visits: never, at times, or every time.
TEST(VisitEvents, ConditionBoundaries) {
  enum Expect { kNever, kAtTimes, kAlways };
  struct Case {
    const char* name;
    int event;
    Expect expect;
    // Takes the world as a parameter because the table is built before any row's world exists.
    std::function<void(Visits&)> setup;
    // Defaulted so that rows visiting the usual host can leave it out.
    bool toFree = false;
  } cases[] = {
      {"appraisal at intimacy 50", 12, kAtTimes,
       [](Visits& w) {
         w.host->AddSkill(kAppraisal);
         w.me->SetIntimacy(w.host, 50);
       }},
      {"no appraisal at 51", 12, kNever,
       [](Visits& w) {
         w.host->AddSkill(kAppraisal);
         w.me->SetIntimacy(w.host, 51);
       }},
      {"strangers meet first, even with a judge of men", 13, kAlways,
       [](Visits& w) {
         // At intimacy 0 the judge's condition, 50 or less, holds as well. That event 13 runs
         // every time shows that it is tested before event 12.
         w.free->AddSkill(kAppraisal);
         w.me->SetIntimacy(w.free, 0);
       },
       true},
      {"longevity never at lifespan class 7, age 78", 15, kNever,
       [](Visits& w) {
         // This row and the next differ in the lifespan class alone, so the class must be what
         // decides.
         w.host->AddSkill(kDivination);
         w.me->SetLifespan(7);
         Visits::SetAge(w.me, 78);
         w.me->SetIntimacy(w.host, 90);
       }},
      {"longevity at lifespan class 6, age 78", 15, kAtTimes,
       [](Visits& w) {
         w.host->AddSkill(kDivination);
         w.me->SetLifespan(6);
         Visits::SetAge(w.me, 78);
         w.me->SetIntimacy(w.host, 90);
       }},
      {"a discontented vassal complains", 22, kAtTimes,
       [](Visits& w) {
         // Duty, service and intimacy are the same in the next row. Loyalty, 80 here and 85 there,
         // is what makes him speak or keep quiet.
         w.host->SetLoyalty(80);
         w.host->SetDuty(10);
         w.host->SetServiceStartYear(1);
         w.me->SetIntimacy(w.host, 60);
       }},
      {"a vassal content enough keeps quiet", 22, kNever,
       [](Visits& w) {
         w.host->SetLoyalty(85);
         w.host->SetDuty(10);
         w.host->SetServiceStartYear(1);
         w.me->SetIntimacy(w.host, 60);
       }},
      {"the talk of the day when nothing else qualifies", 29, kAlways,
       [](Visits& w) { w.me->SetIntimacy(w.host, 15); }},
      {"a sacred beast at raw intimacy 200", 30, kAtTimes,
       [](Visits& w) {
         w.me->AddSkill(kStigmata);
         w.host->AddSkill(kTaming);
         w.MakeBeast(0);
         w.me->SetIntimacy(w.host, 200);
         // The beast is refused by the text of the menu entry. Were it taken, the later visits of
         // this row would find no free beast and the event could not come again.
         w.scope.display.texts = {"不要"};
       }},
      {"no sacred beast at 199", 30, kNever,
       [](Visits& w) {
         w.me->AddSkill(kStigmata);
         w.host->AddSkill(kTaming);
         w.MakeBeast(0);
         w.me->SetIntimacy(w.host, 199);
       }},
      {"no sacred beast when every one is held", 30, kNever,
       [](Visits& w) {
         w.me->AddSkill(kStigmata);
         w.host->AddSkill(kTaming);
         // Both skills are present and the intimacy is far above 200, so the holder is the one
         // thing left to prevent the event.
         w.MakeBeast(0)->SetHolder(w.gunshi);
         w.me->SetIntimacy(w.host, 400);
       }},
      {"the blacksmith for the 14th kind at 420", 31, kAtTimes,
       [](Visits& w) {
         // Clears the 14 low bits and sets 13 of them again, so that bit 13 is the one kind
         // missing before each visit, even if an earlier visit taught it. The host knows all 14.
         w.me->RemoveSoubi(0x3FFF);
         w.me->AddSoubi(0x1FFF);
         w.host->AddSoubi(0x3FFF);
         w.me->SetIntimacy(w.host, 420);
         w.scope.display.answers = {0};  // he does not go
       }},
      {"not at 419", 31, kNever,
       [](Visits& w) {
         w.me->RemoveSoubi(0x3FFF);
         w.me->AddSoubi(0x1FFF);
         w.host->AddSoubi(0x3FFF);
         w.me->SetIntimacy(w.host, 419);
       }},
      {"a purse for a penniless friend", 32, kAtTimes,
       [](Visits& w) {
         w.host->AddSkill(kRich);
         // Emptied before each visit, because the gift itself fills the purse and would rule out
         // the next one.
         w.me->SetGold(0);
         w.me->SetIntimacy(w.host, 150);
       }},
      {"never for one who has a coin", 32, kNever,
       [](Visits& w) {
         w.host->AddSkill(kRich);
         w.me->SetGold(1);
         w.me->SetIntimacy(w.host, 150);
       }},
      {"a rich friend needs more than 149", 32, kNever,
       [](Visits& w) {
         w.host->AddSkill(kRich);
         w.me->SetGold(0);
         w.me->SetIntimacy(w.host, 149);
       }},
  };
  for (const Case& c : cases) {
    // One world serves all 80 visits of a row. The setup therefore runs before each of them, or
    // the intimacy gained would soon carry the pair over the boundary under test.
    Visits w;
    int runs = 0;
    for (int i = 0; i < 80; ++i) {
      c.setup(w);
      const std::vector<int> ran = w.Visit(c.toFree ? w.free : w.host);
      if (!ran.empty() && ran.front() == c.event) ++runs;
    }
    // "At times" needs at least one run and at least one miss, which shows that chance plays a
    // part once the condition holds.
    switch (c.expect) {
      case kNever:
        EXPECT_EQ(runs, 0) << c.name;
        break;
      case kAtTimes:
        EXPECT_GT(runs, 0) << c.name;
        EXPECT_LT(runs, 80) << c.name;
        break;
      case kAlways:
        EXPECT_EQ(runs, 80) << c.name;
        break;
    }
  }
}

TEST(VisitEvents, AJudgeOfMenMakesANameOnlyForTheLittleKnown) {
  struct Case {
    int fame;
    // Bounds of the fame afterwards. 3000 is still little known and gains 410 to 450; at 3001 the
    // event runs too, but the fame stays put.
    int low, high;
  } cases[] = {{3000, 3000 + 410, 3000 + 450}, {3001, 3001, 3001}};
  for (const Case& c : cases) {
    Visits w;
    w.host->AddSkill(kAppraisal);
    for (int i = 0; i < 4; ++i) w.me->SetBaseAbilityRaw(i, 50 + 10 * i);  // the best is 80
    ASSERT_TRUE(w.VisitUntil(w.host, 12, [&] {
      w.me->SetFame(c.fame);
      w.me->SetIntimacy(w.host, 30);
    }));
    EXPECT_GE(w.me->GetFame(), c.low) << c.fame;
    EXPECT_LE(w.me->GetFame(), c.high) << c.fame;
    EXPECT_GE(w.me->GetIntimacy(w.host), 40);
  }
}

TEST(VisitEvents, TheHostShowsHisLandmarkAndThePlayerRemembersIt) {
  Visits w;
  CMeishou* place = w.doc.Data().GetMeishou(3);
  // The landmark belongs to the city, not to the host, so it is `far` that must be given one for
  // him to show.
  w.far->SetMeishou(place);
  ASSERT_TRUE(w.VisitUntil(w.host, 14, [&] { w.me->SetIntimacy(w.host, 81); }));
  EXPECT_TRUE(w.me->HasVisitedMeishou(place));
  EXPECT_TRUE(w.me->IsInMeishouSet2(place));
}

TEST(VisitEvents, TheDivinerLengthensALifeForTenThousandGold) {
  struct Case {
    int gold;
    int answer;
    // Paying takes all 10000 and moves the lifespan class from 6 to 7. With 9999 the prepared
    // "yes" is never asked for, so nothing changes.
    int lifespanAfter, goldAfter;
  } cases[] = {{10000, 1, 7, 0}, {10000, 0, 6, 10000}, {9999, 1, 6, 9999}};
  for (const Case& c : cases) {
    Visits w;
    w.host->AddSkill(kDivination);
    ASSERT_TRUE(w.VisitUntil(w.host, 15, [&] {
      w.me->SetLifespan(6);
      Visits::SetAge(w.me, 78);
      w.me->SetGold(c.gold);
      w.me->SetIntimacy(w.host, 90);
      w.scope.display.answers = {c.answer};
    }));
    EXPECT_EQ(w.me->GetLifespan(), c.lifespanAfter) << c.gold << "/" << c.answer;
    EXPECT_EQ(w.me->GetGold(), c.goldAfter) << c.gold << "/" << c.answer;
    EXPECT_EQ(w.Shown(37075), c.gold > 9999) << "only a rich man is asked";
  }
}

TEST(VisitEvents, APhysicianFriendTreatsTheVisitor) {
  Visits w;
  w.host->AddSkill(kMedicine);
  ASSERT_TRUE(w.VisitUntil(w.host, 17, [&] {
    w.me->SetHealth(3);
    w.me->SetIntimacy(w.host, 51);
  }));
  // Treatment brings the value down, from 3 to 1 or 2.
  EXPECT_GE(w.me->GetHealth(), 1);
  EXPECT_LE(w.me->GetHealth(), 2);
  EXPECT_TRUE(w.Shown(18091));
}

TEST(VisitEvents, TheDivinerNamesWhoseTimeIsNear) {
  Visits w;
  w.host->AddSkill(kDivination);
  Visits::SetAge(w.homeGen, 90);  // 55 years past his allotted span
  Visits::SetAge(w.gunshi, 50);
  Visits::SetAge(w.free, 95);  // in nobody's service: not counted
  ASSERT_TRUE(w.VisitUntil(w.host, 25, [&] { w.me->SetIntimacy(w.host, 51); }));
  // The parameters in order: the host, the visitor, the officer named, and that officer's city.
  const std::string expected = "M37096 " + std::to_string(w.host->GetId()) + " " + std::to_string(w.me->GetId()) + " " +
                               std::to_string(w.homeGen->GetId()) + " " + std::to_string(w.home->GetId());
  EXPECT_EQ(w.TextOf(37096), expected);

  // A visitor past his own years hears his own name.
  ASSERT_TRUE(w.VisitUntil(w.host, 25, [&] {
    // homeGen is still 90 and much further past his span, yet the visitor's own name is the one
    // given. His id then stands twice in a row, as listener and as the one named.
    Visits::SetAge(w.me, 40);
    w.me->SetIntimacy(w.host, 51);
  }));
  TAVO_GCC_FALSE_STRING_WARNINGS_OFF
  EXPECT_NE(w.TextOf(37096).find(" " + std::to_string(w.me->GetId()) + " " + std::to_string(w.me->GetId())),
            std::string::npos);
  TAVO_GCC_FALSE_STRING_WARNINGS_ON

  // Only a close friend hears a name at all.
  ASSERT_TRUE(w.VisitUntil(w.host, 25, [&] { w.me->SetIntimacy(w.host, 50); }));
  // At 50 the event still runs but names nobody, although the visitor and homeGen are both still
  // past their years. At 51 the name was given.
  EXPECT_FALSE(w.Shown(37096));
}

TEST(VisitEvents, TheHostIntroducesAStrangerOfHisCity) {
  Visits w;
  CBushou* others[] = {w.gov, w.gen[1], w.gen[2]};
  w.gen[1]->SetIntimacy(w.me, 5);  // already known to him: not introduced
  ASSERT_TRUE(w.VisitUntil(w.free, 27, [&] {
    // Sets the other two back to strangers before each try, so that the count below covers the
    // introductions of the last visit alone.
    for (CBushou* x : others) w.me->SetIntimacy(x, x == w.gen[1] ? 5 : 0);
    w.me->SetIntimacy(w.free, 30);
  }));
  int introduced = 0;
  // gen[1] must keep exactly his 5, while a newcomer rises from 0 to between 10 and 12. With two
  // strangers available, a count of 1 shows that the visit stops at one.
  for (CBushou* x : others) {
    const int now = w.me->GetIntimacy(x);
    if (x == w.gen[1]) {
      EXPECT_EQ(now, 5);
    } else if (now > 0) {
      ++introduced;
      EXPECT_GE(now, 10);
      EXPECT_LE(now, 12);
    }
  }
  EXPECT_EQ(introduced, 1) << "one newcomer a visit";
  EXPECT_GE(w.me->GetIntimacy(w.free), 40);
}

TEST(VisitEvents, TheTalkOfTheDayTeachesOfAnUnknownCity) {
  Visits w;
  bool told = false;
  // The talk comes at every visit but the news of a city at some of them, hence up to 60 tries.
  for (int i = 0; i < 60 && !told; ++i) {
    w.me->SetIntimacy(w.free, 15);
    ASSERT_EQ(w.Visit(w.free), std::vector<int>{29});
    told = w.Shown(18044);
  }
  ASSERT_TRUE(told);
  // "M18044 <teller> <listener> <city>"
  const std::string text = w.TextOf(18044);
  // The city's id is the last word of the text: "M18044 7 3 12" gives city 12.
  CToshi* city = w.doc.Data().GetToshi(std::stoi(text.substr(text.rfind(' ') + 1)));
  EXPECT_EQ(w.me->GetToshiKnowledge(city), 3);
  EXPECT_NE(city->GetKunshu(), w.force) << "never news of his own lord's city";
}

// A computer officer calling on the player tells the news to the player:
// the player listens, whoever visits.
TEST(VisitEvents, TheVisitorTellsThePlayerHost) {
  Visits w;
  CBushou* guest = w.gen[1];
  bool told = false;
  for (int i = 0; i < 60 && !told; ++i) {
    // Visit() always sends `me`, so its preparations are repeated here with the roles turned: the
    // marks are cleared on the player as host, and the points go to the guest.
    w.me->ClearVisitedMarks();
    w.me->SetIntimacy(guest, 15);
    guest->SetActionPoints(200);
    w.texts.messages.clear();
    w.texts.shown.clear();
    auto* action = new CVisitAction(&w.root, guest, w.me);
    ASSERT_TRUE(action->RunCheck(-1));
    ASSERT_TRUE(w.Run(action));
    ASSERT_TRUE(w.Shown(18010));
    told = w.Shown(18044);
  }
  ASSERT_TRUE(told);
  const std::string text = w.TextOf(18044);
  // The closing space keeps the listener's id from matching the start of a longer one, and leaves
  // the city's id as the rest of the text.
  const std::string pair = "M18044 " + std::to_string(guest->GetId()) + " " + std::to_string(w.me->GetId()) + " ";
  ASSERT_EQ(text.rfind(pair, 0), 0u) << text;
  CToshi* city = w.doc.Data().GetToshi(std::stoi(text.substr(pair.size())));
  EXPECT_EQ(w.me->GetToshiKnowledge(city), 3);
}

// The sacred beast: what each answer gives and what it costs in the part of
// the intimacy above 100 (raw 250 before).
TEST(VisitEvents, TheSacredBeastsChoices) {
  struct Case {
    const char* name;
    int gold;
    int answer;  // index in the menu; -1 the menu closed without a choice
    // With 500 gold the menu gains an entry for buying at index 0, which moves the others down by
    // one: declining is index 2 of 3 for the poor, 3 of 4 otherwise.
    int offered;
    bool taken;
    // Bounds of the raw intimacy afterwards. Refusing keeps the 250, buying or closing the menu
    // leaves 100, and seizing costs a further 10 to 29, which gives 71 to 90.
    int rawLow, rawHigh;
    int goldAfter;
  } cases[] = {
      {"declined, poor", 499, 2, 3, false, 250, 250, 499},
      {"declined", 500, 3, 4, false, 250, 250, 500},
      {"bought", 500, 0, 4, true, 100, 100, 0},
      {"menu closed: nothing taken, the surplus spent", 500, -1, 4, false, 100, 100, 500},
      {"seized", 499, 1, 3, true, 71, 90, 499},
  };
  for (const Case& c : cases) {
    Visits w;
    ChoiceDisplay menu;
    menu.answer = c.answer;
    // Takes the place of the scope's display, whose prepared answers are then not used; ~Visits()
    // puts that one back.
    InstallHeadlessTurn(&menu);
    w.me->AddSkill(kStigmata);
    w.host->AddSkill(kTaming);
    // The widest gap in this ability between visitor and host; the "seized" row expects the beast
    // to change hands under it.
    w.me->SetAbilityRaw(0, 100);
    w.host->SetAbilityRaw(0, 0);
    CItem* beast = w.MakeBeast(5);
    ASSERT_TRUE(w.VisitUntil(w.host, 30, [&] {
      w.me->SetGold(c.gold);
      w.me->SetIntimacy(w.host, 250);
    })) << c.name;
    EXPECT_EQ(menu.offered, c.offered) << c.name;
    EXPECT_EQ(beast->GetHolder() == w.me, c.taken) << c.name;
    EXPECT_GE(w.me->GetIntimacyRaw(w.host), c.rawLow) << c.name;
    EXPECT_LE(w.me->GetIntimacyRaw(w.host), c.rawHigh) << c.name;
    EXPECT_EQ(w.me->GetGold(), c.goldAfter) << c.name;
  }
}

TEST(VisitEvents, TheBlacksmithTeachesTheCheapestKindForTwiceItsPrice) {
  struct Case {
    const char* name;
    // Answers in the order of the questions: first whether he goes to the smith, then whether he
    // pays. One who is too poor is not asked the second.
    std::deque<int> answers;
    int gold;
    bool learnt;
    // 0 when he stays at home: there is no last word to look for.
    int line;  // the smith's last word
  } cases[] = {
      {"learns the last kind", {1, 1}, 100000, true, 37165},
      {"does not go", {0}, 100000, false, 0},
      {"too poor", {1}, 0, false, 37168},
      {"will not pay", {1, 0}, 100000, false, 37167},
  };
  for (const Case& c : cases) {
    Visits w;
    // Indices start at 0, so 13 is the fourteenth kind, the one whose bit 0x1FFF lacks.
    CSoubi* last = w.doc.Data().GetSoubi(13);
    ASSERT_TRUE(w.VisitUntil(w.host, 31, [&] {
      w.me->RemoveSoubi(0x3FFF);
      w.me->AddSoubi(0x1FFF);
      w.host->AddSoubi(0x3FFF);
      w.me->SetGold(c.gold);
      w.me->SetIntimacy(w.host, 420);
      w.scope.display.answers = c.answers;
    })) << c.name;
    EXPECT_EQ(w.me->CountSoubi(), c.learnt ? 14 : 13) << c.name;
    // Learning uses up the intimacy above 100. Refusing, or lacking the money, costs nothing, even
    // after the walk to the smith.
    EXPECT_EQ(w.me->GetIntimacyRaw(w.host), c.learnt ? 100 : 420) << c.name;
    EXPECT_EQ(w.me->GetGold(), c.learnt ? c.gold - 2 * last->GetPrice() : c.gold) << c.name;
    if (c.line) {
      EXPECT_TRUE(w.Shown(c.line)) << c.name;
    }
    // One of these three messages appears exactly when he agrees to go.
    EXPECT_EQ(w.Shown(37157) || w.Shown(37158) || w.Shown(37159), c.answers.front() == 1) << c.name;
    if (c.learnt) {
      EXPECT_TRUE(w.Shown(37159)) << "he knew thirteen kinds already";
    }
  }
}

TEST(VisitEvents, ARichFriendFillsAnEmptyPurse) {
  Visits w;
  w.host->AddSkill(kRich);
  // A quarter of the host's gold, rounded down, and read before any visit can change it.
  const int share = w.host->GetGold() / 4;
  ASSERT_GT(share, 124);
  ASSERT_TRUE(w.VisitUntil(w.host, 32, [&] {
    w.me->SetGold(0);
    w.me->SetIntimacy(w.host, 180);
  }));
  // The gift lies between two shares and just under three: a host with 1000 gold has a share of
  // 250 and gives 500 to 749.
  EXPECT_GE(w.me->GetGold(), 2 * share);
  EXPECT_LT(w.me->GetGold(), 3 * share);
  // The gift, too, is paid for with the intimacy above 100: 180 falls to 100.
  EXPECT_EQ(w.me->GetIntimacyRaw(w.host), 100);
}
