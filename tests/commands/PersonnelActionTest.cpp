// Personnel actions: convoys and their losses, moves with cargo, summons,
// wandering, searching and recruiting, and the chances the plans share.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "commands/actions/PersonnelActions.h"
#include "engine/Random.h"
#include "tests/commands/CommandsTestSupport.h"

using namespace cmdtest;

namespace {

// Writes the raw value and the base value together, so that neither is left at what the fixture
// gave it.
void SetAbility(CBushou* b, int index, int v) {
  b->SetAbilityRaw(index, v);
  b->SetBaseAbilityRaw(index, v);
}
// Ability indices for SetAbility; 2 is left out because no test here changes it.
constexpr int kWar = 0, kIntelligence = 1, kCharisma = 3;

// Lines of the display log of one kind ("message|", "speech|", ...) that
// hold `text`; speeches carry their speaker before the text.
int Count(const std::vector<std::string>& log, const std::string& kindAndText) {
  // Splits at the first bar and leaves that bar in the kind: "speech|M38014" becomes "speech|" and
  // "M38014". An argument without a bar gives an empty kind, and the whole of it is then matched
  // against the start of a line.
  const std::size_t bar = kindAndText.find('|');
  const std::string kind = kindAndText.substr(0, bar + 1), text = kindAndText.substr(bar + 1);
  // The text is matched as a prefix, so a shortened number counts a whole group ("M3801" takes in
  // M38010 to M38019) and an empty text counts each line of that kind.
  return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) {
    if (l.rfind(kind, 0) != 0) return false;
    // A speech line is "speech|<speaker>|<text>", so the search for the second bar starts just
    // after the first. If there is no second bar, npos + 1 wraps to 0 and the comparison starts at
    // the beginning of the line.
    const std::size_t at = kind == "speech|" ? l.find('|', kind.size()) + 1 : kind.size();
    return l.compare(at, text.size(), text) == 0;
  }));
}

// C sends to H (one territory); the ruler R of H is the human player.
struct Convoy : World {
  // Both cities hold far more than the 10000 gold and 20000 food the tests send, so the full cargo
  // can leave C, and H stays well below its ceiling of 3000000, so nothing is cut off on arrival.
  Convoy() {
    city->SetGold(50000);
    city->SetFood(50000);
    city->SetReserveTroops(0);
    home->SetGold(100000);
    home->SetFood(100000);
  }
  std::vector<std::string> Log() const { return scope.display.Lines(); }
};

// A city Y of the other force next to its home X, governed by T (20).
CToshi* GovernedCity(World& w) {
  CKunshu* other = w.doc.Data().GetKunshu(1);
  CToshi* y = w.doc.MakeToshi(4, "Y");
  y->SetKunshu(other);
  // The territory (the group number) and the neighbourhood (the link) are separate records. Y
  // needs both to lie beside city 3 and in one territory with it.
  w.doc.Data().SetToshiGroup(4, 3);
  LinkToshi(w.doc.Data(), 3, 4);
  CBushou* t = w.doc.MakeBushou(20, "T", STATUS_TAISHU, other, y);
  // T has the governor's status from his creation, and here the city gets its pointer to him. The
  // tests find him again through GetTaishu, so the two must agree.
  y->SetTaishu(t);
  return y;
}

}  // namespace

TEST(PersonnelChances, SearchRecruitAndLoss) {
  World w;
  // U is the one undiscovered officer placed here, and he is in C. That is why the same searcher
  // has a chance of 70, his charisma, in C and of 0 in H.
  CBushou* found = w.doc.MakeBushou(20, "U", STATUS_UNDISCOVERED, nullptr, w.city);
  SetAbility(w.gen[0], kCharisma, 70);
  EXPECT_EQ(SearchChance(w.gen[0], w.city), 70);
  EXPECT_EQ(SearchChance(w.gen[0], w.home), 0) << "nobody left to find in H";
  // A higher duty lowers the chance and a shared bloodline raises it. The rows without kinship are
  // two thirds of those with it, fractions dropped: 60 gives 40, and 20 gives 13.
  struct {
    int duty;
    bool relative;
    int chance;
  } rows[] = {{15, false, 13}, {0, false, 40}, {15, true, 20}, {0, true, 60}};
  for (const auto& r : rows) {
    found->SetDuty(r.duty);
    found->SetBloodline(r.relative ? 5 : 0);
    // Kinship means equal bloodline numbers: 5 and 5 for relatives, 0 and 1 for strangers.
    w.gen[0]->SetBloodline(r.relative ? 5 : 1);
    EXPECT_EQ(SearchRecruitChance(w.gen[0], found), r.chance) << r.duty << " " << r.relative;
  }
  // The rows agree with (120 - war) / 10 rounded down and never below 1: war 35 gives 85 / 10 = 8,
  // war 109 gives 11 / 10 = 1, and war 200 is held at 1.
  struct {
    int war, percent;
  } losses[] = {{35, 8}, {80, 4}, {109, 1}, {110, 1}, {200, 1}, {0, 12}};
  for (const auto& l : losses) EXPECT_EQ(TransportLossPercent(l.war), l.percent) << l.war;
  // War 35 loses 8 percent of each good: 800 of 10000 and 1600 of 20000. A good that was not sent
  // stays at 0.
  EXPECT_EQ(TransportLoss(ResourceTriple(10000, 20000, 0), 35), ResourceTriple(800, 1600, 0));
}

TEST(PersonnelChances, ALobbiedTargetIsCertainAndADislikedRecruiterHopeless) {
  World w;
  CBushou* t = w.doc.MakeBushou(20, "T", STATUS_IPPAN, w.doc.Data().GetKunshu(1), w.foreign);
  t->SetLoyaltyRaw(100);
  EXPECT_EQ(GetRecruitChance(w.gen[0], t), 0) << "loyal to the end";
  // The three checks build on one another and their order matters. Lobbying lifts the chance from
  // 0 to 100 in spite of loyalty 100, and the dislike added afterwards brings it back to 0, so
  // dislike outranks lobbying.
  t->StartLobby(w.force);
  EXPECT_EQ(GetRecruitChance(w.gen[0], t), 100);
  t->Dislike(w.ruler, 3);
  EXPECT_EQ(GetRecruitChance(w.gen[0], t), 0) << "he dislikes the recruiter's ruler";
}

TEST(PersonnelChances, TargetTests) {
  World w;
  CGameData& d = w.doc.Data();
  // Makes C (1) and F (2) neighbours although they lie in different territories, which separates
  // the rule for free officers from the one for serving officers.
  LinkToshi(d, 1, 2);
  // A free officer reaches only neighbours; a serving one his whole territory.
  EXPECT_TRUE(IsMoveDestination(w.free, w.city, w.far));
  EXPECT_FALSE(IsMoveDestination(w.free, w.city, w.home));
  EXPECT_TRUE(IsMoveDestination(w.gen[0], w.city, w.home));
  EXPECT_FALSE(IsMoveDestination(w.gen[0], w.city, w.far)) << "another territory";
  EXPECT_FALSE(IsMoveDestination(w.gen[0], w.city, w.city));
  // Free officers of this city only; vassals elsewhere when known.
  CBushou* vassal = w.doc.MakeBushou(20, "V", STATUS_IPPAN, d.GetKunshu(1), w.foreign);
  CBushou* away = w.doc.MakeBushou(21, "W", STATUS_ZAIYA, nullptr, w.far);
  EXPECT_TRUE(IsRecruitTarget(w.ruler, w.city, w.free));
  EXPECT_FALSE(IsRecruitTarget(w.ruler, w.city, away));
  EXPECT_FALSE(IsRecruitTarget(w.ruler, w.city, w.gen[0])) << "his own force";
  // What the ruler knows of the foreign city is read from the fixture, not assumed, so the first
  // check holds either way. An intimacy of 1 then makes the vassal a target whatever that
  // knowledge is.
  const bool known = w.ruler->GetToshiKnowledge(w.foreign) >= 1;
  EXPECT_EQ(IsRecruitTarget(w.ruler, w.city, vassal), known);
  w.ruler->SetIntimacy(vassal, 1);
  EXPECT_TRUE(IsRecruitTarget(w.ruler, w.city, vassal));
  EXPECT_FALSE(IsRecruitTarget(w.ruler, w.city, d.GetKunshu(1)->GetRuler())) << "never a ruler";
  // A full destination takes nothing; one with room for what the source has does.
  ResourceTriple stocks(1000, 0, 0);
  // H is now at its gold ceiling and C has nothing but gold to offer, so no good is left that
  // could be sent. The 10 food added next is enough to make H a destination again.
  w.home->SetGold(3000000);
  EXPECT_FALSE(IsTransportDestination(w.gen[0], w.city, stocks, w.home));
  stocks.food = 10;
  EXPECT_TRUE(IsTransportDestination(w.gen[0], w.city, stocks, w.home));
  EXPECT_FALSE(IsTransportDestination(w.gen[0], w.city, stocks, w.far)) << "another territory";
}

TEST(PersonnelChances, ReportLinesAreBig5Columns) {
  // The first triple is what was sent and the second what arrived. The numbers are right-aligned
  // in seven columns ("  10000", "   9200"), and the third good, 0 on both sides, gets no line.
  const CString report = TransportReportLines(ResourceTriple(10000, 20000, 0), ResourceTriple(9200, 18400, 0));
  EXPECT_STREQ(report.GetString(),
               "\n\xAA\xF7      "
               "  10000\xA1\xF7   9200"
               "\n\xADx\xC2\xB3    "
               "  20000\xA1\xF7  18400");
  // The middle good is 0 and is skipped, so the separator stands once, between the two names that
  // remain.
  EXPECT_STREQ(TransportNoticeKinds(ResourceTriple(5, 0, 7)).GetString(), "\xAA\xF7\xA1\x45\xC0x\xB3\xC6\xADx");
  EXPECT_STREQ(TransportNoticeLines(ResourceTriple(0, 0, 300)).GetString(), "\n\xC0x\xB3\xC6\xADx      300");
  EXPECT_STREQ(TransportReportLines(ResourceTriple(5, 0, 0), ResourceTriple(0, 0, 0)).GetString(), "")
      << "what is lost entirely is not listed";
}

TEST(TransportAction, AnEscortWhoIsNotAttackedLosesNothing) {
  Convoy w;
  w.MakePlayer(w.ruler);
  // Intelligence 100 rules the attack out, so the test needs no seed.
  SetAbility(w.gen[0], kIntelligence, 100);
  ASSERT_TRUE(w.Run(new CYusouAction(&w.root, w.ruler, w.gen[0], w.home, ResourceTriple(10000, 20000, 0))));
  EXPECT_EQ(w.city->GetGold(), 40000);
  EXPECT_EQ(w.home->GetFood(), 120000);
  EXPECT_EQ(Count(w.Log(), "message|M38012"), 1);
  // The prefix covers M38010 to M38019. One match in all is the M38012 counted above, so neither
  // the attack nor a loss was reported.
  EXPECT_EQ(Count(w.Log(), "message|M3801"), 1) << "nothing else";
}

TEST(TransportAction, AttackedConvoysLoseByTheEscortsWar) {
  bool sawLoss = false, sawRepelled = false;
  // Whether an attacked convoy loses anything is drawn at random, so a new world is run for each
  // seed until both outcomes have been seen. If 39 seeds do not show both, the check after the
  // loop fails.
  for (std::uint32_t seed = 1; seed < 40 && !(sawLoss && sawRepelled); ++seed) {
    Convoy w;
    w.MakePlayer(w.ruler);
    // Intelligence 0 makes the attack certain, which the M38010 check below relies on for each
    // seed. War 35 fixes the loss at 8 percent, so 9200 gold and 18400 food arrive.
    SetAbility(w.gen[0], kIntelligence, 0);
    SetAbility(w.gen[0], kWar, 35);
    // Seeded after the fixture is built, so that the action's draws start from this seed.
    SetRandomSeed(seed);
    ASSERT_TRUE(w.Run(new CYusouAction(&w.root, w.ruler, w.gen[0], w.home, ResourceTriple(10000, 20000, 0))));
    EXPECT_EQ(Count(w.Log(), "message|M38010"), 1);
    EXPECT_EQ(w.city->GetGold(), 40000) << "the source always gives the full amount";
    EXPECT_EQ(w.city->GetFood(), 30000);
    if (Count(w.Log(), "message|M38013")) {
      sawRepelled = true;
      EXPECT_EQ(w.home->GetGold(), 110000);
      EXPECT_EQ(Count(w.Log(), "message|M38011"), 0);
    } else {
      sawLoss = true;
      EXPECT_EQ(w.home->GetGold(), 100000 + 9200);
      EXPECT_EQ(w.home->GetFood(), 100000 + 18400);
      EXPECT_EQ(Count(w.Log(), "message|M38011"), 1);
    }
  }
  EXPECT_TRUE(sawLoss && sawRepelled);
}

TEST(TransportAction, APlanAskingMoreThanTheCityHoldsCreatesNothing) {
  Convoy w;
  SetAbility(w.gen[0], kIntelligence, 100);
  // C holds 3000 of the 10000 asked. Those 3000 are sent and H rises from 100000 to 103000; the
  // missing 7000 are not made up from nothing.
  w.city->SetGold(3000);
  ASSERT_TRUE(w.Run(new CYusouAction(&w.root, w.ruler, w.gen[0], w.home, ResourceTriple(10000, 0, 0))));
  EXPECT_EQ(w.city->GetGold(), 0);
  EXPECT_EQ(w.home->GetGold(), 103000);
}

TEST(TransportAction, AComputerConvoyIsNoticedOnlyByAPlayersGovernorOrStrategist) {
  // The ruler who orders the convoy is not made a player here, so the person picked by `who` is
  // the one human who could be told of it.
  struct Case {
    const char* name;
    int who;  // 0 nobody, 1 the governor of C (the source), 2 the strategist in H (the destination), 3 a general
    int speeches;
  } cases[] = {
      {"nobody", 0, 0}, {"governor at the source", 1, 1}, {"strategist at the destination", 2, 1}, {"a general", 3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Convoy w;
    if (c.who == 1) w.MakePlayer(w.gov);
    if (c.who == 2) w.MakePlayer(w.gunshi);
    if (c.who == 3) w.MakePlayer(w.homeGen);
    SetAbility(w.gen[0], kIntelligence, 100);
    ASSERT_TRUE(w.Run(new CYusouAction(&w.root, w.ruler, w.gen[0], w.home, ResourceTriple(1000, 0, 0))));
    EXPECT_EQ(Count(w.Log(), "speech|"), c.speeches);
    // The notice M38021 goes with the speech: one of each, or none. The speech itself depends on
    // the side, M38014 at the source and M38017 at the destination.
    EXPECT_EQ(Count(w.Log(), "message|M38021"), c.speeches);
    EXPECT_EQ(Count(w.Log(), "speech|M38014"), c.who == 1 ? 1 : 0);
    EXPECT_EQ(Count(w.Log(), "speech|M38017"), c.who == 2 ? 1 : 0);
  }
}

TEST(MoveAction, CargoFillsTheDestinationToItsCeiling) {
  World w;
  w.city->SetFood(5000);
  // Leaves room for 2000 of the 5000 food sent. The action cuts the arrival to that room but still
  // takes all 5000 from C, so 3000 are lost.
  w.home->SetFood(2998000);
  ASSERT_TRUE(w.Run(new CIdouAction(&w.root, w.ruler, w.List({w.gen[0]}), w.home, ResourceTriple(0, 5000, 0))));
  EXPECT_EQ(w.home->GetFood(), 3000000);
  EXPECT_EQ(w.city->GetFood(), 0) << "the city loses all it sent";
  EXPECT_EQ(w.gen[0]->GetToshi(), w.home);
  EXPECT_EQ(w.home->GetGold(), 1000) << "no gold asked, none moved";
}

TEST(MoveAction, CargoIsClampedToWhatTheCityHolds) {
  World w;
  // C and H each start with 1000 gold. Of the 5000 asked, 1000 can move, which leaves C with 0 and
  // H with 2000.
  ASSERT_TRUE(w.Run(new CIdouAction(&w.root, w.ruler, w.List({w.gen[0]}), w.home, ResourceTriple(5000, 0, 0))));
  EXPECT_EQ(w.city->GetGold(), 0);
  EXPECT_EQ(w.home->GetGold(), 2000);
}

TEST(MoveAction, AHumanOfficerMayRefuse) {
  World w;
  w.MakePlayer(w.gen[0]);
  // Answer 0 is the refusal. It takes out the player's officer alone; the other one on the list
  // still moves.
  w.scope.display.answers = {0};
  ASSERT_TRUE(w.Run(new CIdouAction(&w.root, w.ruler, w.List({w.gen[0], w.gen[1]}), w.home)));
  EXPECT_EQ(w.gen[0]->GetToshi(), w.city);
  EXPECT_EQ(w.gen[1]->GetToshi(), w.home);
  EXPECT_EQ(Count(w.scope.display.Lines(), "speech|M4107"), 1);
  EXPECT_EQ(Count(w.scope.display.Lines(), "speech|M4109"), 1);
}

TEST(SummonAction, RulersFirstThenMeritAndOneArrivalMessage) {
  World w;
  w.MakePlayer(w.ruler);
  // The merits run against the order of the list, so gen[1] at the head shows that
  // FilterParticipants really sorted the list it was given.
  w.gen[0]->SetMerit(100);
  w.gen[1]->SetMerit(900);
  auto* action = new CShoushuuAction(&w.root, w.ruler, w.List({w.gen[0], w.homeGen, w.gen[1]}), w.home);
  CBushouList sorted = w.List({w.gen[0], w.gen[1]});
  action->FilterParticipants(sorted);
  EXPECT_EQ(sorted.GetHead(), w.gen[1]);
  // Run succeeds even though nobody moves, so the outcome has to be read from the officer's city
  // and not from the result of Run.
  ASSERT_TRUE(w.Run(action)) << "the one already in H makes the whole summons ineligible";
  EXPECT_EQ(w.gen[0]->GetToshi(), w.city);
  ASSERT_TRUE(w.Run(new CShoushuuAction(&w.root, w.ruler, w.List({w.gen[0], w.gen[1]}), w.home)));
  EXPECT_EQ(w.gen[0]->GetToshi(), w.home);
  EXPECT_EQ(Count(w.scope.display.Lines(), "message|M4112 1 0"), 1) << "from C, the first one's city, to H";
}

TEST(WanderAction, ToAnotherCityWithoutAskingAnybody) {
  World w;
  w.MakePlayer(w.free);
  auto* stay = new CRurouAction(&w.root, w.free, w.city);
  EXPECT_FALSE(stay->RunCheck(-1)) << "his own city";
  // This action was checked but not handed to Run, so the test deletes it itself.
  delete stay;
  ASSERT_TRUE(w.Run(new CRurouAction(&w.root, w.free, w.far)));
  EXPECT_EQ(w.free->GetToshi(), w.far);
  EXPECT_EQ(Count(w.scope.display.Lines(), "yesno|"), 0);
  EXPECT_EQ(Count(w.scope.display.Lines(), "message|M4111 8 2"), 1);
}

TEST(SearchAction, FindsAndPersuadesOrLeavesAFreeOfficer) {
  bool joined = false, refused = false;
  for (std::uint32_t seed = 1; seed < 60 && !(joined && refused); ++seed) {
    World w;
    w.MakePlayer(w.ruler);
    CBushou* u = w.doc.MakeBushou(20, "U", STATUS_UNDISCOVERED, nullptr, w.city);
    // With duty 0 the chance to persuade is 40, or 60 for a relative, so both outcomes turn up
    // within a few seeds. Charisma 100 takes the chance out of the finding.
    u->SetDuty(0);
    SetAbility(w.gen[0], kCharisma, 100);
    SetRandomSeed(seed);
    ASSERT_TRUE(w.Run(new CSousakuAction(&w.root, w.ruler, w.gen[0])));
    ASSERT_EQ(Count(w.scope.display.Lines(), "message|M9053 20"), 1) << "charisma 100 always finds";
    if (u->IsServing()) {
      joined = true;
      EXPECT_EQ(u->GetKunshu(), w.force);
      EXPECT_EQ(u->GetToshi(), w.city);
    } else {
      refused = true;
      EXPECT_TRUE(u->IsZaiya()) << "a refusing found officer stays free in the city";
      EXPECT_EQ(u->GetToshi(), w.city);
      EXPECT_TRUE(IsRecruitTarget(w.ruler, w.city, u)) << "so a later 錄用 can reach him";
      EXPECT_EQ(Count(w.scope.display.Lines(), "message|M9055"), 1);
    }
  }
  EXPECT_TRUE(joined && refused);
}

TEST(SearchAction, NobodyToFindDrawsNothing) {
  World w;
  w.MakePlayer(w.ruler);
  SetAbility(w.gen[0], kCharisma, 100);
  // Read before the run, because a search that finds nobody still earns 10 merit.
  const int merit = w.gen[0]->GetMerit();
  ASSERT_TRUE(w.Run(new CSousakuAction(&w.root, w.ruler, w.gen[0])));
  EXPECT_EQ(Count(w.scope.display.Lines(), "message|M9056"), 1);
  EXPECT_EQ(w.gen[0]->GetMerit(), merit + 10);
}

TEST(RecruitAction, ALobbiedGovernorBringsHisCity) {
  World w;
  w.MakePlayer(w.ruler);
  CKunshu* other = w.doc.Data().GetKunshu(1);
  CToshi* y = GovernedCity(w);
  CBushou* t = y->GetTaishu();
  // Lobbying makes the recruiting certain, so no seed is needed. The intimacy set next makes T a
  // valid target even if the ruler does not know the city Y.
  t->StartLobby(w.force);
  w.ruler->SetIntimacy(t, 10);
  other->SetFriendship(w.force, 60);
  // Two players with missions: the ruler, who leads the recruiting, and a
  // governor who had counted the city as his.
  w.MakePlayer(w.gov, 1);
  for (CBushou* b : {w.ruler, w.gov}) {
    // ResetMission comes first so that it cannot undo the code and the city written after it.
    b->ResetMission(0);
    b->SetMissionCode(1);
    b->SetMissionToshi(y);
  }
  // The governor starts with Y in his set, so its absence at the end shows that the hand-over
  // removed it.
  w.gov->AddToMissionToshiSet0(y);
  ASSERT_TRUE(w.Run(new CRokuyouAction(&w.root, w.ruler, w.gen[0], t)));
  EXPECT_EQ(y->GetKunshu(), w.force);
  EXPECT_EQ(t->GetKunshu(), w.force);
  EXPECT_EQ(t->GetToshi(), y) << "he stays governor of his city";
  EXPECT_EQ(y->GetTaishu(), t);
  // 60 - 25 = 35. Had the recruit's own 5 been taken as well, 30 would be left.
  EXPECT_EQ(other->GetFriendship(w.force), 35) << "the hand-over's loss, not the recruit's 5 more";
  EXPECT_TRUE(w.ruler->IsInMissionToshiSet0(y)) << "won by the one who brought it over";
  EXPECT_FALSE(w.gov->IsInMissionToshiSet0(y)) << "and by nobody else";
}

TEST(RecruitAction, AFreeOfficerJoinsInTheCity) {
  World w;
  w.MakePlayer(w.ruler);
  w.free->StartLobby(w.force);
  ASSERT_TRUE(w.Run(new CRokuyouAction(&w.root, w.ruler, w.gen[0], w.free)));
  EXPECT_EQ(w.free->GetKunshu(), w.force);
  EXPECT_EQ(w.free->GetToshi(), w.city);
  EXPECT_EQ(Count(w.scope.display.Lines(), "speech|M9012"), 1);
}

TEST(RecruitAction, AHumanOfficerOfAHandedOverCityChoosesToFollowOrStay) {
  for (int answer : {0, 1}) {
    World w;
    CKunshu* other = w.doc.Data().GetKunshu(1);
    CToshi* y = GovernedCity(w);
    CBushou* t = y->GetTaishu();
    CBushou* h = w.doc.MakeBushou(21, "H", STATUS_IPPAN, other, y);
    w.MakePlayer(h);
    t->StartLobby(w.force);
    w.ruler->SetIntimacy(t, 10);
    w.scope.display.answers = {answer};
    ASSERT_TRUE(w.Run(new CRokuyouAction(&w.root, w.ruler, w.gen[0], t)));
    EXPECT_EQ(Count(w.scope.display.Lines(), "choice|M13044"), 1);
    if (answer == 0) {
      EXPECT_EQ(h->GetKunshu(), w.force) << "the first item follows";
    } else {
      EXPECT_EQ(h->GetKunshu(), other) << "the second stays with the old lord";
      // Y has gone over to the other force, so an officer who keeps his old lord cannot stay
      // there.
      EXPECT_NE(h->GetToshi(), y);
    }
  }
}

TEST(PersonnelAction, ComputerPlansBuildEachActionDirectlyAndQuietly) {
  // The officers and cities belong to a World built afresh for each case, so the table holds
  // functions that take the world and not ready-made actions.
  struct Case {
    const char* name;
    std::function<CTask*(World&)> make;
    // Tells whether the action had its effect. The transport case asks just for more than the 1000
    // gold H starts with, since nothing protects that convoy and part of its 500 may be lost.
    std::function<bool(World&)> done;
  } cases[] = {
      {"move, proposed by the strategist",
       [](World& w) {
         w.gunshi->SetGunshiValue(100);
         return new CIdouAction(&w.root, w.gunshi, w.ruler, w.List({w.homeGen}), w.city, ResourceTriple(0, 100, 0));
       },
       [](World& w) { return w.homeGen->GetToshi() == w.city; }},
      {"wander", [](World& w) { return new CRurouAction(&w.root, w.free, w.home); },
       [](World& w) { return w.free->GetToshi() == w.home; }},
      {"transport",
       [](World& w) { return new CYusouAction(&w.root, w.ruler, w.gen[0], w.home, ResourceTriple(500, 0, 0)); },
       [](World& w) { return w.home->GetGold() > 1000; }},
      {"search", [](World& w) { return new CSousakuAction(&w.root, w.ruler, w.gen[0]); },
       [](World& w) { return w.gen[0]->IsActionLocked() != 0; }},
      {"recruit",
       [](World& w) {
         w.free->StartLobby(w.force);
         return new CRokuyouAction(&w.root, w.ruler, w.gen[0], w.free);
       },
       [](World& w) { return w.free->GetKunshu() == w.force; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    w.city->SetFood(1000);
    CTask* action = c.make(w);
    // The same action is checked and then run, so the check must leave it fit to run.
    ASSERT_TRUE(action->RunCheck(-1));
    ASSERT_TRUE(w.Run(action));
    EXPECT_TRUE(c.done(w));
    EXPECT_TRUE(w.scope.display.Lines().empty()) << "no player is concerned";
  }
}

namespace {
// RecordJoin is a plain function and can capture nothing, so it leaves the cast here for the test
// to read.
std::vector<CBushou*> g_joinCast;
void RecordJoin(CBushou* a, CBushou* b, CBushou* c) { g_joinCast = {a, b, c}; }
}  // namespace

TEST(RecruitAction, AHumanRecruitIsAskedAndJoinsInAnAudience) {
  for (int answer : {1, 0}) {
    World w;
    w.MakePlayer(w.free);
    // Without this the cast from the first round would still be there in the second, where the
    // refusal must leave it empty.
    g_joinCast.clear();
    CCommandScenesTwin scenes;
    scenes.join = &RecordJoin;
    // Held in an optional so that reset() can end the replacement right after the run, before the
    // results are checked. `scenes` is declared first and so outlives it.
    std::optional<CUseTwin<CCommandScenes>> use(std::in_place, CommandServices().scenes, scenes);
    w.doc.bgm = 5;
    w.scope.display.answers = {answer};
    // No lobbying and no seed is set up: the player's answer alone decides, 1 to join and 0 to
    // stay free.
    ASSERT_TRUE(w.Run(new CRokuyouAction(&w.root, w.ruler, w.gen[0], w.free)));
    use.reset();
    EXPECT_EQ(Count(w.scope.display.Lines(), "yesno|M9011 0"), 1);
    if (answer == 1) {
      EXPECT_EQ(w.free->GetKunshu(), w.force);
      // The scene is given the recruit first, then his new ruler, then the strategist.
      EXPECT_EQ(g_joinCast, (std::vector<CBushou*>{w.free, w.ruler, w.gunshi}));
      EXPECT_EQ(w.doc.bgm, 5) << "the music comes back after the audience";
    } else {
      EXPECT_TRUE(w.free->IsZaiya());
      EXPECT_TRUE(g_joinCast.empty());
      EXPECT_EQ(Count(w.scope.display.Lines(), "message|M9042 8"), 1);
    }
  }
}
