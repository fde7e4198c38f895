// Visits that decide something, played through the visit action as the
// running game plays them, with scripted answers: the heir, the slander, the
// lobbied friend, the assassination, the invitation, the hunt, the lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "commands/actions/InteractionActions.h"
#include "commands/actions/PersonnelActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/actions/VisitDecisionEvents.h"
#include "duel/IkkiProcess.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"
#include "tests/support/HeadlessTurn.h"
#include "world/GameRecord.h"
#include "world/Player.h"

using namespace cmdtest;

namespace {

// Plays whole visits in a small world and checks what the decision events make of the scripted
// answers. Decisions builds the world; its Visit resets points, intimacy, marks and the display
// record, then runs one CVisitAction, so that Chose, Asked and Told read what that visit alone put
// on the display. An event need not come up on a given visit, so the tests repeat visits within a
// limit until its message appears, or count it over many. HuntWorld narrows this to hunts, and
// twins of CCommandScenes stand in for the duel and the joining scene.
constexpr std::uint32_t kTaming = 1u << 2, kDuel = 1u << 10;

struct Decisions : World {
  explicit Decisions(unsigned seed = 1234) {
    SetRandomSeed(seed);
    me = gen[0];
    MakePlayer(me);
    me->SetGold(1000);
    // Ten officers serve the force, so a ruler may ask about his heir.
    extra[0] = doc.MakeBushou(11, "E", STATUS_IPPAN, force, city);
    extra[1] = doc.MakeBushou(12, "F", STATUS_IPPAN, force, home);
    rival = doc.Data().GetBushou(10)->GetKunshu();
    stranger = doc.MakeBushou(13, "W", STATUS_IPPAN, rival, foreign);
    // A ruler of 33 never thinks of his heir (event 19 stays out of the way).
    SetAge(ruler, 30);
  }
  CGameRecord* Record() { return doc.Data().GetGameRecord(); }
  // The year of birth counts as the first year of age: for age 30 in year 200 the birth year is
  // 200 - 30 + 1 = 171.
  void SetAge(CBushou* b, int age) { b->SetBirthYear(Record()->GetYear() - age + 1); }
  // One visit of `me` to the target at that intimacy, as the command runs it.
  bool Visit(CBushou* target, int intimacy) {
    // Neither the cost of an earlier visit nor the intimacy it changed may carry over. The exact
    // intimacy matters, as the assassination depends on a single value.
    me->SetActionPoints(200);
    me->SetIntimacy(target, intimacy);
    target->ClearVisitedMarks();
    scope.display.ClearRecord();
    CTask* action = new CVisitAction(&root, me, target);
    // An action that fails its check does not reach Run, so it is deleted here.
    if (!action->RunCheck(-1)) {
      delete action;
      return false;
    }
    return Run(action, 400);  // room for a duel against the beast
  }
  bool Logged(const std::string& line) const {
    const auto& log = scope.display.Lines();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  // Matches the whole line, so id and parameters have to give exactly the text the event asked.
  bool Asked(int id, std::initializer_list<const CGameObject*> params = {}) const {
    return Logged("yesno|" + std::string(FormatWorldMessage(id, params).GetString()));
  }
  // A choice's line ends in its number of items.
  bool Chose(int id, std::initializer_list<const CGameObject*> params = {}) const {
    // The closing bar keeps a longer prompt that begins alike from matching, and the item count
    // after it is left open.
    const std::string head = "choice|" + std::string(FormatWorldMessage(id, params).GetString()) + "|";
    for (const std::string& l : scope.display.Lines())
      if (l.rfind(head, 0) == 0) return true;
    return false;
  }
  bool Told(int id, std::initializer_list<const CGameObject*> params = {}) const {
    for (const std::string& l : scope.display.Lines())
      if (l.find(FormatWorldMessage(id, params).GetString()) != std::string::npos) return true;
    return false;
  }
  CBushou* me;
  CBushou* extra[2];
  CBushou* stranger;
  CKunshu* rival;
};

// A choice dialog closed without choosing answers -1.
struct CancellingDisplay : CHeadlessTurnDisplay {
  // The base call is kept for its entry in the record, by which a test sees that the question
  // came; its own answer is dropped.
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override {
    CHeadlessTurnDisplay::AskChoice(prompt, items);
    return -1;
  }
};

}  // namespace

// The bands are wide around a chance per visit: at 36 the 35 to 90 runs in 200 visits are 17.5 to
// 45 percent, at 38 the 70 to 135 are 35 to 67.5 percent.
TEST(VisitDecisions, TheRulerThinksOfHisHeirFromHisThirties) {
  struct Case {
    int age, low, high;  // runs of the heir question in 200 visits
  } cases[] = {{33, 0, 0}, {36, 35, 90}, {38, 70, 135}};
  for (const Case& c : cases) {
    Decisions w;
    w.SetAge(w.ruler, c.age);
    w.ruler->SetLifespan(0);
    int asked = 0;
    for (int i = 0; i < 200; ++i) {
      ASSERT_TRUE(w.Visit(w.ruler, 60));
      asked += w.Chose(37140);
    }
    EXPECT_GE(asked, c.low) << c.age;
    EXPECT_LE(asked, c.high) << c.age;
  }
}

// The merits 5000, 4000 and 3000 put gov, gunshi and extra[1] in that order. The player's intimacy
// with the three tells whom he named: 50 becomes 60 to 62 for the chosen one and 38 to 40 for the
// two others.
TEST(VisitDecisions, TheHeirQuestionNamesTheBestThreeAndACancelNamesNobody) {
  Decisions w;
  w.SetAge(w.ruler, 40);
  CBushou* best[3] = {w.gov, w.gunshi, w.extra[1]};
  for (int i = 0; i < 3; ++i) best[i]->SetMerit(5000 - 1000 * i);
  struct Case {
    const char* pick;  // the scripted choice by name; null: cancelled
    int chosen;        // index into best, -1 nobody
  } cases[] = {{"S", 1}, {"G", 0}, {nullptr, -1}};
  for (const Case& c : cases) {
    CancellingDisplay cancelling;
    CHeadlessTurnDisplay* old = nullptr;
    if (c.pick) {
      w.scope.display.texts.push_back(c.pick);
    } else {
      old = InstallHeadlessTurn(&cancelling);
    }
    // The cases share one world, so the intimacies an earlier case changed are set back.
    for (CBushou* b : best) w.me->SetIntimacy(b, 50);
    bool ran = false;
    for (int i = 0; i < 100 && !ran; ++i) {
      ASSERT_TRUE(w.Visit(w.ruler, 60));
      ran = c.pick ? w.Chose(37140) : !cancelling.Lines().empty();
      // Visit clears the record of the world's display only.
      cancelling.ClearRecord();
    }
    // The cancelling display is a local of this case and must be taken out before it is destroyed.
    if (old) InstallHeadlessTurn(old);
    ASSERT_TRUE(ran);
    for (int i = 0; i < 3; ++i) {
      const int after = w.me->GetIntimacy(best[i]);
      if (c.chosen < 0) {
        EXPECT_EQ(after, 50) << "nobody chosen, nobody changed";
      } else if (i == c.chosen) {
        EXPECT_GE(after, 60);
        EXPECT_LE(after, 62);
      } else {
        EXPECT_GE(after, 38);
        EXPECT_LE(after, 40);
      }
    }
    w.scope.display.texts.clear();
  }
}

// Answer 0 takes 100 merit, 10 loyalty and 10 to 12 intimacy from the colleague; answer 1 adds 10
// to 12 intimacy and nothing else; answer 2 and a cancel change nothing.
TEST(VisitDecisions, SlanderTakesTheAnsweredBranchOnly) {
  struct Case {
    int answer;  // -1: the dialog was cancelled
    int merit, loyaltyLoss, intimacyLow, intimacyHigh;
  } cases[] = {{0, 400, 10, 18, 20}, {1, 500, 0, 40, 42}, {2, 500, 0, 30, 30}, {-1, 500, 0, 30, 30}};
  for (const Case& c : cases) {
    Decisions w;
    CBushou* others[] = {w.gov, w.gen[1], w.gen[2], w.gunshi, w.homeGen, w.farGen, w.extra[0], w.extra[1]};
    // One baseline for all eight, so that a departure from 500, 80 or 30 marks the colleague who
    // was talked about.
    for (CBushou* b : others) {
      b->SetMerit(500);
      b->SetLoyalty(80);
      w.me->SetIntimacy(b, 30);
    }
    CancellingDisplay cancelling;
    CHeadlessTurnDisplay* old = c.answer < 0 ? InstallHeadlessTurn(&cancelling) : nullptr;
    bool ran = false;
    for (int i = 0; i < 100 && !ran; ++i) {
      // assign replaces whatever is left, so each visit starts with exactly one scripted answer.
      if (c.answer >= 0) w.scope.display.answers.assign(1, c.answer);
      ASSERT_TRUE(w.Visit(w.ruler, 60));
      ran = std::any_of(others, others + 8, [&](CBushou* b) { return w.Chose(37111, {b}); }) ||
            !cancelling.Lines().empty();
    }
    if (old) InstallHeadlessTurn(old);
    ASSERT_TRUE(ran) << c.answer;
    // Exactly one colleague was talked about; only he may have changed.
    int touched = 0;
    for (CBushou* b : others) {
      if (b->GetMerit() == 500 && b->GetLoyalty() == 80 && w.me->GetIntimacy(b) == 30) continue;
      ++touched;
      EXPECT_EQ(b->GetMerit(), c.merit) << c.answer;
      EXPECT_EQ(b->GetLoyalty(), 80 - c.loyaltyLoss) << c.answer;
      EXPECT_GE(w.me->GetIntimacy(b), c.intimacyLow) << c.answer;
      EXPECT_LE(w.me->GetIntimacy(b), c.intimacyHigh) << c.answer;
    }
    EXPECT_EQ(touched, c.answer == 2 || c.answer < 0 ? 0 : 1) << c.answer;
  }
}

// Answer 1 reports the colleague: he dies and the visitor gains 100 merit. Answer 0 spares him,
// and intimacy grows by at least 10, from the 60 set by Visit to 70 or more. The loop ends at the
// first question, so the answer takes effect once.
TEST(VisitDecisions, ALobbiedColleagueReportedIsPutToDeath) {
  for (int answer : {1, 0}) {
    Decisions w;
    CBushou* b = w.gen[1];
    b->StartLobby(w.rival);
    b->SetLobbyMonths(3);
    const int merit = w.me->GetMerit();
    bool ran = false;
    for (int i = 0; i < 40 && !ran; ++i) {
      w.scope.display.answers.assign(1, answer);
      ASSERT_TRUE(w.Visit(b, 60));
      ran = w.Asked(37123, {w.ruler});
    }
    ASSERT_TRUE(ran);
    if (answer == 1) {
      EXPECT_TRUE(b->IsDead());
      EXPECT_EQ(w.me->GetMerit(), merit + 100);
    } else {
      EXPECT_TRUE(b->IsActive());
      EXPECT_GE(w.me->GetIntimacy(b), 70);
    }
  }
}

// 41 and 43 fence in the single value 42, and duty 15 shuts the event out even there. Every
// question is declined, which keeps the target alive for the next of the 60 visits.
TEST(VisitDecisions, AssassinationOnlyAtFortyTwoAndNeverByTheDutiful) {
  struct Case {
    int intimacy, duty;
    bool tempted;
  } cases[] = {{41, 0, false}, {43, 0, false}, {42, 15, false}, {42, 0, true}};
  for (const Case& c : cases) {
    Decisions w;
    w.me->SetDuty(c.duty);
    int asked = 0;
    for (int i = 0; i < 60; ++i) {
      w.scope.display.answers.assign(1, 0);  // he declines
      ASSERT_TRUE(w.Visit(w.free, c.intimacy));
      asked += w.Asked(16055, {w.free});
      ASSERT_TRUE(w.free->IsActive());
    }
    EXPECT_EQ(asked > 0, c.tempted) << c.intimacy << " " << c.duty;
  }
}

// Which of the three outcomes comes depends on the seed, so seeds 1 to 79 are tried until each has
// been seen. A seed under which the question does not come within 30 visits is passed over.
TEST(VisitDecisions, AFailedAttemptOnOnesOwnRulerEndsInDeathOrDismissal) {
  bool killed = false, died = false, dismissed = false;
  for (unsigned seed = 1; seed < 80 && !(killed && died && dismissed); ++seed) {
    Decisions w(seed);
    w.me->SetDuty(0);
    w.me->SetFame(5000);
    bool tried = false;
    for (int i = 0; i < 30 && !tried; ++i) {
      w.scope.display.answers.assign(1, 1);
      // The visit ends, its costs paid, whatever became of the visitor.
      ASSERT_TRUE(w.Visit(w.ruler, 42));
      tried = w.Asked(16055, {w.ruler});
    }
    if (!tried) continue;
    if (w.ruler->IsDead()) {
      killed = true;
      continue;
    }
    // Intimacy lives in the player's record, which a dead officer leaves.
    if (!w.me->IsDead()) {
      EXPECT_EQ(w.me->GetIntimacy(w.ruler), 1);
    }
    // Either failure, by death or by dismissal, brings the fame of 5000 down to 50.
    EXPECT_EQ(w.me->GetFame(), 50);
    EXPECT_GT(w.ruler->GetHealth(), 1);
    EXPECT_TRUE(w.me->IsDead() || w.me->IsZaiya());
    died |= static_cast<bool>(w.me->IsDead());
    dismissed |= static_cast<bool>(w.me->IsZaiya());
  }
  EXPECT_TRUE(killed);
  EXPECT_TRUE(died);
  EXPECT_TRUE(dismissed);
}

// The rival's other officer is taken out of service, so the death of its ruler ends the force. The
// flag must then be set and the slot must name the visitor's own ruler, while the visitor himself
// stays active.
TEST(VisitDecisions, TheLastOfAForceAssassinatedEndsItForTheMission) {
  bool done = false;
  for (unsigned seed = 1; seed < 60 && !done; ++seed) {
    Decisions w(seed);
    CBushou* lone = w.doc.Data().GetBushou(10);
    w.stranger->SetStatusRaw(STATUS_ZAIYA);  // the rival ruler stands alone
    w.me->SetDuty(0);
    CPlayer* slot = w.doc.Data().GetPlayer(0);
    slot->SetMissionCode(3);
    slot->SetMissionKunshu(w.rival);
    for (int i = 0; i < 30 && lone->IsActive(); ++i) {
      w.scope.display.answers.assign(1, 1);
      ASSERT_TRUE(w.Visit(lone, 42));
    }
    if (lone->IsActive()) continue;
    done = true;
    EXPECT_TRUE(w.me->TestPlayerFlag200()) << "his mission against that force is done";
    EXPECT_EQ(slot->GetMissionBushou2(), w.ruler);
    EXPECT_TRUE(w.me->IsActive());
  }
  EXPECT_TRUE(done);
}

// Striking down an officer of the force one's mission aims at, while the
// force lives on, is no part in its takeover: a later conquest by others
// must not count for the mission.
TEST(VisitDecisions, AnAssassinationThatLeavesTheMissionsForceStandingIsNoTakeover) {
  bool done = false;
  for (unsigned seed = 1; seed < 60 && !done; ++seed) {
    Decisions w(seed);
    w.me->SetDuty(0);
    CPlayer* slot = w.doc.Data().GetPlayer(0);
    slot->SetMissionKunshu(w.rival);
    for (int i = 0; i < 30 && w.stranger->IsActive(); ++i) {
      w.scope.display.answers.assign(1, 1);
      ASSERT_TRUE(w.Visit(w.stranger, 42));
    }
    if (w.stranger->IsActive()) continue;
    done = true;
    // The rival ruler, officer 10, is not the target here, so the force outlives its officer and
    // the flag has to stay clear.
    EXPECT_TRUE(IsValidKunshu(w.rival));
    EXPECT_FALSE(w.me->TestPlayerFlag200());
  }
  EXPECT_TRUE(done);
}

// The host's own ruler receives the visitor, even where the host stands in
// another force's city.
TEST(VisitDecisions, TheInvitationsAudienceIsBeforeTheHostsOwnRuler) {
  // Static, because the lambda put in join has no captures and could not reach an ordinary local.
  // It keeps its value between runs, hence the reset below.
  static CBushou* receiver = nullptr;
  CCommandScenesTwin twin;
  twin.join = [](CBushou*, CBushou* ruler, CBushou*) { receiver = ruler; };
  CUseTwin<CCommandScenes> use(CommandServices().scenes, twin);
  Decisions w;
  receiver = nullptr;
  CToshi* abroad = w.doc.MakeToshi(4, "A");
  // The city gets a ruler of its own, K, so an audience chosen by place and not by the host's
  // force would show.
  w.doc.MakeKunshu(2, w.doc.MakeBushou(14, "K", STATUS_KUNSHU, nullptr, abroad), abroad);
  CBushou* host = w.doc.MakeBushou(15, "H", STATUS_IPPAN, w.rival, abroad);
  host->SetDuty(10);
  host->SetLoyalty(95);
  for (int i = 0; i < 40 && !receiver; ++i) {
    w.scope.display.answers.assign(1, 1);
    ASSERT_TRUE(w.Visit(host, 35));
  }
  EXPECT_EQ(receiver, w.rival->GetRuler());
}

// Yes takes the visitor into the host's force and city, plays the joining scene once and gives the
// host charisma experience. No leaves him in his force without a scene, and he earns charisma
// experience himself.
TEST(VisitDecisions, AnAcceptedInvitationMovesTheVisitorToHisHostsForce) {
  static int scenes = 0;
  CCommandScenesTwin twin;
  twin.join = [](CBushou*, CBushou*, CBushou*) { ++scenes; };
  CUseTwin<CCommandScenes> use(CommandServices().scenes, twin);
  for (int answer : {1, 0}) {
    Decisions w;
    scenes = 0;
    w.stranger->SetDuty(10);
    w.stranger->SetLoyalty(95);
    const int hostExp = w.stranger->GetCharismaExp();
    bool asked = false;
    for (int i = 0; i < 40 && !asked; ++i) {
      w.scope.display.answers.assign(1, answer);
      // Cleared before each visit, so what is found at the end was earned in the visit that asked.
      w.me->SetCharismaExp(0);
      ASSERT_TRUE(w.Visit(w.stranger, 35));
      asked = w.Asked(16032, {w.stranger, w.rival->GetRuler()});
    }
    ASSERT_TRUE(asked);
    if (answer == 1) {
      EXPECT_EQ(w.me->GetKunshu(), w.rival);
      EXPECT_EQ(w.me->GetToshi(), w.foreign);
      EXPECT_EQ(scenes, 1);
      EXPECT_GT(w.stranger->GetCharismaExp(), hostExp) << "the host earns the charisma";
      EXPECT_LT(w.me->GetActionPoints(), 200) << "the visit is still paid";
    } else {
      EXPECT_EQ(w.me->GetKunshu(), w.force);
      EXPECT_EQ(scenes, 0);
      EXPECT_GT(w.me->GetCharismaExp(), 0);
    }
  }
}

namespace {

// Both officers get the duel skill, and the visits are made at intimacy 30. Hunt loads no answers
// itself, so the caller scripts them first, and TigerCame is to be asked before another visit
// clears the record.
struct HuntWorld : Decisions {
  HuntWorld() {
    me->AddSkill(kDuel);
    free->AddSkill(kDuel);
  }
  // Visits until a hunt starts; whether it did.
  bool Hunt(int tries = 60) {
    for (int i = 0; i < tries; ++i) {
      // A lost fight leaves health above 0, so both men start each try from 0 again.
      me->SetHealth(0);
      free->SetHealth(0);
      if (!Visit(free, 30)) return false;
      if (Told(18092, {free, me})) return true;
    }
    return false;
  }
  bool TigerCame() { return Told(18098, {me, free}); }
};

}  // namespace

// Order 70 and 20 share the band of 38 to 62 percent, and only 100 has the lower one. Each case
// counts 150 hunts: 33 tigers would be 100 * 33 / 150 = 22 percent.
TEST(VisitDecisions, TheTigerComesMoreOftenWhereOrderIsLow) {
  struct Case {
    int order, low, high;  // percent of hunts with a tiger
  } cases[] = {{100, 10, 32}, {70, 38, 62}, {20, 38, 62}};
  for (const Case& c : cases) {
    HuntWorld w;
    w.city->SetPublicOrder(c.order);
    int hunts = 0, tigers = 0;
    for (int i = 0; i < 150; ++i) {
      w.scope.display.answers.assign(1, 1);
      ASSERT_TRUE(w.Hunt());
      ++hunts;
      tigers += w.TigerCame();
    }
    EXPECT_GE(100 * tigers / hunts, c.low) << c.order;
    EXPECT_LE(100 * tigers / hunts, c.high) << c.order;
  }
}

// In the first case taming works alone, as charisma is 0; in the second AddSkill(0) adds no skill
// and charisma is 20. Both decline, yet only the man without taming is drawn into a duel, with a
// lifeA of 70 to 94.
TEST(VisitDecisions, ATamerWhoDeclinesIsNeverForcedToFight) {
  static int duels = 0;
  static int lastLife = 0;
  CCommandScenesTwin scenes;
  scenes.tigerDuel = [](CTask*, CBushou*, IkkiRecord* r) -> CTask* {
    ++duels;
    lastLife = r->lifeA;
    return nullptr;
  };
  CUseTwin<CCommandScenes> use(CommandServices().scenes, scenes);
  struct Case {
    std::uint32_t skill;
    int charisma;
    bool forced;
  } cases[] = {{kTaming, 0, false}, {0, 20, true}};
  for (const Case& c : cases) {
    HuntWorld w;
    w.me->AddSkill(c.skill);
    w.me->SetBaseAbilityRaw(3, c.charisma);
    w.me->SetAbilityRaw(3, c.charisma);
    w.city->SetPublicOrder(0);
    for (int i = 0; i < 15; ++i) {
      duels = 0;
      // Hunts without a tiger are passed over. duels is reset outside this loop, so a duel started
      // in such a hunt would show in the count.
      do {
        w.scope.display.answers.assign(1, 0);  // No: he would rather not
        ASSERT_TRUE(w.Hunt());
      } while (!w.TigerCame());
      EXPECT_EQ(duels, c.forced ? 1 : 0);
      EXPECT_EQ(w.Told(18126, {w.me}), !c.forced);
      if (c.forced) {
        EXPECT_GE(lastLife, 70);
        EXPECT_LE(lastLife, 94);
      }
    }
  }
}

namespace {

// A duel screen stand-in: it runs as the event's child for one step and
// then writes who won.
struct ScriptedDuel : CTask {
  ScriptedDuel(CTask* parent, CBushou* winner, IkkiRecord* record) : CTask(parent), winner(winner), record(record) {}
  // The winner is written here and not in the constructor, so a hunt that read the record before
  // its child had run would miss the result. SetNext then hands control back to the parent.
  void Run() override {
    record->winner = winner;
    ++steps;
    SetNext(GetParent(), 0);
  }
  CBushou* winner;
  // Not owned; it has to stay valid until Run has written to it.
  IkkiRecord* record;
  static inline int steps = 0;
};

}  // namespace

// The twin builds a ScriptedDuel as a child task, and steps == 1 shows that it ran once.
// NoneBushou() as the winner stands for a lost fight. A win adds one tiger and at least 50 fame; a
// loss adds no tiger and leaves health above the 0 set by Hunt.
TEST(VisitDecisions, TheHuntWaitsForItsDuelAndReadsTheOutcome) {
  static bool win = true;
  CCommandScenesTwin scenes;
  scenes.tigerDuel = [](CTask* parent, CBushou* officer, IkkiRecord* r) -> CTask* {
    return new ScriptedDuel(parent, win ? officer : NoneBushou(), r);
  };
  CUseTwin<CCommandScenes> use(CommandServices().scenes, scenes);
  for (bool w1 : {true, false}) {
    win = w1;
    HuntWorld w;
    w.city->SetPublicOrder(0);
    ScriptedDuel::steps = 0;
    const int tigers = w.me->GetTigersKilled();
    const int fame = w.me->GetFame();
    do {
      w.scope.display.answers.assign(1, 1);
      ASSERT_TRUE(w.Hunt());
    } while (!w.TigerCame());
    EXPECT_EQ(ScriptedDuel::steps, 1);
    if (win) {
      EXPECT_EQ(w.me->GetTigersKilled(), tigers + 1);
      EXPECT_GE(w.me->GetFame(), fame + 50);
      EXPECT_TRUE(w.Told(18115, {w.me}));
    } else {
      EXPECT_EQ(w.me->GetTigersKilled(), tigers);
      EXPECT_GT(w.me->GetHealth(), 0);
      EXPECT_TRUE(w.Told(18119, {w.me}));
    }
  }
}

// Here the computer officer visits and the player is the host, so the visit is built by hand, as
// Visit sends the player out. The fighter handed to the duel must still be the player, and the
// tiger counts for him.
TEST(VisitDecisions, AComputerGuestsHuntPutsTheHumanHostInTheFight) {
  static CBushou* fighter = nullptr;
  CCommandScenesTwin scenes;
  scenes.tigerDuel = [](CTask*, CBushou* officer, IkkiRecord* r) -> CTask* {
    fighter = officer;
    // No task is returned that could write the winner later, so it is put in the record at once.
    r->winner = officer;
    return nullptr;
  };
  CUseTwin<CCommandScenes> use(CommandServices().scenes, scenes);
  HuntWorld w;
  CBushou* guest = w.gen[1];
  guest->AddSkill(kDuel);
  w.city->SetPublicOrder(0);
  const int tigers = w.me->GetTigersKilled();
  fighter = nullptr;
  for (int i = 0; i < 200 && !fighter; ++i) {
    // The resets of Hunt and Visit with the roles turned: the guest gets the points and the host's
    // visited marks are cleared. Intimacy is still set through the player.
    w.me->SetHealth(0);
    guest->SetHealth(0);
    guest->SetActionPoints(200);
    w.me->SetIntimacy(guest, 30);
    w.me->ClearVisitedMarks();
    w.scope.display.answers.assign({1, 1});  // he receives his guest, and fights
    CTask* visit = new CVisitAction(&w.root, guest, w.me);
    ASSERT_TRUE(visit->RunCheck(-1));
    ASSERT_TRUE(w.Run(visit, 80));
  }
  EXPECT_EQ(fighter, w.me);
  EXPECT_EQ(w.me->GetTigersKilled(), tigers + 1);
}

// The hunt on the game's own duel: it fights the beast (written into the
// first spare record) without a screen, and what the hunt tells and counts
// follows the duel's record.
TEST(VisitDecisions, TheHuntFightsTheBeastOnTheDuel) {
  InstallDuel();
  int won = 0, lost = 0;
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    HuntWorld w;
    // The constructor of Decisions has already seeded with its default 1234, so the seed under
    // test is set after it.
    SetRandomSeed(seed);
    w.city->SetPublicOrder(0);
    const int tigers = w.me->GetTigersKilled();
    do {
      w.scope.display.answers.assign(1, 1);
      ASSERT_TRUE(w.Hunt());
    } while (!w.TigerCame());
    EXPECT_TRUE(w.doc.Data().GetExtraBushou(0)->HasTigerMark());
    const bool killed = w.me->GetTigersKilled() == tigers + 1;
    // A kill may be told by either of two messages, a loss by one, and both must agree with the
    // tiger count.
    EXPECT_EQ(killed, w.Told(18115, {w.me}) || w.Told(18101, {w.me})) << seed;
    EXPECT_EQ(!killed, w.Told(18119, {w.me})) << seed;
    // The duel counts its own outcome in the player's record.
    EXPECT_EQ(w.me->GetIkkiWins(), killed ? 1 : 0) << seed;
    (killed ? won : lost) += 1;
  }
  EXPECT_GT(won + lost, 0);
}

// Teacher and pupil stand at 90 and 40 in all four abilities, so the figures favour no subject,
// and the two rounds differ in the elapsed months, 10 and then 11.
TEST(VisitDecisions, TheLessonsSubjectTurnsWithTheMonths) {
  Decisions w;
  for (int i = 0; i < 4; ++i) {
    w.free->SetBaseAbilityRaw(i, 90);
    w.free->SetAbilityRaw(i, 90);
    w.me->SetBaseAbilityRaw(i, 40);
    w.me->SetAbilityRaw(i, 40);
  }
  int subjects[2];
  for (int month = 0; month < 2; ++month) {
    w.Record()->SetElapsedMonths(10 + month);
    subjects[month] = LessonSubject(w.me);
    const int index = TanrenAbilityIndex(subjects[month]);
    bool taught = false;
    for (int i = 0; i < 200 && !taught; ++i) {
      for (int k = 0; k < 4; ++k) w.me->SetExperienceRaw(k, 0);
      w.free->ClearVisitedMarks();
      ASSERT_TRUE(w.Visit(w.free, 90));
      taught = w.Told(37148, {w.me, w.free});
    }
    ASSERT_TRUE(taught);
    // Experience may have turned into a higher base ability, so a gained point counts as 100: base
    // 41 with 5 left over gives 5 + 100 * 1 = 105. The other three must stay at 0.
    for (int k = 0; k < 4; ++k) {
      if (k == index)
        EXPECT_GT(w.me->GetExperience(k) + 100 * (w.me->GetBaseAbility(k) - 40), 0) << month;
      else
        EXPECT_EQ(w.me->GetExperience(k), 0) << month << " " << k;
    }
  }
  EXPECT_NE(subjects[0], subjects[1]);
}
