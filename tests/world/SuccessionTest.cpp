// Ruler succession, the council, and the fall and absorption of forces.
#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/support/WorldFixture.h"
#include "world/Bushou.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/KunshuSuccession.h"
#include "world/Player.h"
#include "world/Toshi.h"

namespace {

// Two forces with one city each: f under the ruler in A, g under officer 1 in B. Members are
// initialised in the order they are declared, so the document must come first and the cities and
// rulers before the forces built from them.
struct Succession : ::testing::Test {
  CWorldFixtureDoc doc;
  CGameData& d = doc.Data();
  CToshi* a = doc.MakeToshi(0, "A");
  CToshi* b = doc.MakeToshi(1, "B");
  CBushou* ruler = doc.MakeBushou(0, "R", STATUS_KUNSHU);
  CKunshu* f = doc.MakeKunshu(0, ruler, a);
  CKunshu* g = doc.MakeKunshu(1, doc.MakeBushou(1, "G", STATUS_KUNSHU), b);
  // Adds an ordinary officer to f in city A. All get the same loyalty, so that merit is what tells
  // them apart.
  CBushou* Vassal(int id, int merit) {
    CBushou* v = doc.MakeBushou(id, "V", STATUS_IPPAN, f, a);
    v->SetMerit(merit);
    v->SetLoyalty(80);
    return v;
  }
  // Some votes are drawn at random; a fixed seed makes each run the same.
  void SetUp() override { SetRandomSeed(11); }
};

TEST_F(Succession, LoneRulerDiesAndHisForceFalls) {
  ruler->TakePlayerSlot(0);
  g->SetFriendship(f, 70);
  ruler->Die(NoneBushou());
  EXPECT_FALSE(IsValidKunshu(f));
  EXPECT_TRUE(a->IsUnowned());
  EXPECT_EQ(g->GetFriendshipAt(0), 0);
  EXPECT_FALSE(ruler->IsPlayer());
  // The dead ruler was the only player, so the game ends with his force.
  EXPECT_TRUE(doc.gameOver);
}

TEST_F(Succession, HeirScoreRanksKinThenMerit) {
  CBushou* rich = Vassal(10, 60000);
  CBushou* old = Vassal(11, 0);
  CBushou* young = Vassal(12, 0);
  CBushou* twin = Vassal(13, 0);
  // The ruler has id 0, so this makes the three his children; the rich officer stays unrelated.
  for (CBushou* c : {old, young, twin}) c->SetParentId(0);
  old->SetBirthYear(170), young->SetBirthYear(180), twin->SetBirthYear(180);
  CBushouList all(50), out(50);
  all.SetAll();
  EXPECT_EQ(RankHeirs(ruler, all, out), 3);
  EXPECT_EQ(out.GetAt(0), old);
  EXPECT_EQ(out.GetAt(1), young);  // same age: the lower id
  EXPECT_EQ(out.GetAt(2), twin);
  // Even the lowest ranked child beats 60000 merit.
  EXPECT_GT(HeirScore(twin, ruler), HeirScore(rich, ruler));
  EXPECT_EQ(HeirScore(rich, NoneBushou()), 0);
}

// The council has five seats but the force only three officers to fill them, so the last two go to
// spare officers with stock names. A spare may vote, but the successor still has to be one of the
// candidates.
TEST_F(Succession, ShortCouncilFillsSeatsWithSpares) {
  Vassal(10, 100), Vassal(11, 200), Vassal(12, 300);
  CKunshuSuccession s(ruler, SUCCESSION_LEAVE);
  s.Run();
  EXPECT_STREQ(s.GetSeat(3)->GetName(), "文官");
  EXPECT_STREQ(s.GetSeat(4)->GetName(), "武將");
  EXPECT_EQ(s.GetSeat(3), d.GetExtraBushou(0));
  EXPECT_TRUE(s.GetCandidates().Contains(s.GetSuccessor()));
  EXPECT_EQ(f->GetRuler(), s.GetSuccessor());
  EXPECT_EQ(s.GetSuccessor()->GetStatus(), STATUS_KUNSHU);
}

TEST_F(Succession, ComputerTieOfTwoIsVotedAgain) {
  // Five computer seats over three front-runners: keep seeds until a 2-2-1
  // tie shows up; the revote's winner must rule.
  bool seen = false;
  for (unsigned seed = 1; seed < 400 && !seen; ++seed) {
    CWorldFixtureDoc w;
    CToshi* t = w.MakeToshi(0, "A");
    CBushou* r = w.MakeBushou(0, "R", STATUS_KUNSHU);
    CKunshu* k = w.MakeKunshu(0, r, t);
    for (int i = 1; i <= 6; ++i) {
      CBushou* v = w.MakeBushou(i, "V", STATUS_IPPAN, k, t);
      v->SetMerit(100 * i);
      v->SetStrategyTendency(0);  // votes at random
    }
    // Seeded after the world is built, so building it cannot use up draws and shift the votes.
    SetRandomSeed(seed);
    CKunshuSuccession s(r, SUCCESSION_LEAVE);
    s.Run();
    if (!s.HasRevoted()) continue;
    seen = true;
    // After a 2-2-1 tie the third front-runner drops out and the second vote is between two.
    EXPECT_EQ(s.GetFrontRunners().GetCount(), 2);
    EXPECT_TRUE(s.GetFrontRunners().Contains(s.GetSuccessor()));
    EXPECT_EQ(k->GetRuler(), s.GetSuccessor());
  }
  // Without this the test would pass when no seed produced a tie, having checked nothing.
  EXPECT_TRUE(seen);
}

TEST_F(Succession, PlayerLeaderWhoVotedForHimselfIsNotAsked) {
  CBushou* p = Vassal(10, 5000);
  for (int i = 11; i < 15; ++i) Vassal(i, 100)->SetStrategyTendency(1);  // vote for the best heir
  p->TakePlayerSlot(0);
  // The player's seat votes for himself: he is first in council order.
  CKunshuSuccession s(ruler, SUCCESSION_LEAVE);
  doc.presented.answers = {0, 1};  // list index 0 (himself), OK
  s.Run();
  EXPECT_TRUE(s.ArePlayersInvolved());
  EXPECT_EQ(s.GetSuccessor(), p);
  // Searching backwards from position 0 finds the word only at the start of a line, so this says
  // that no yes/no question was put.
  for (const auto& line : doc.presented.Lines()) EXPECT_EQ(line.rfind("yesno", 0), std::string::npos) << line;
}

TEST_F(Succession, PlayerLeaderDecliningHandsTheRuleToTheRunnerUp) {
  CBushou* p = Vassal(10, 5000);
  CBushou* second = Vassal(11, 4000);
  second->SetStrategyTendency(1);
  for (int i = 12; i < 15; ++i) Vassal(i, 100)->SetStrategyTendency(1);
  p->TakePlayerSlot(0);
  CKunshuSuccession s(ruler, SUCCESSION_LEAVE);
  // In order: item 1 of the list, OK to confirm it, and No to the question whether he will rule.
  doc.presented.answers = {1, 1, 0};  // the player votes for the second, then declines the rule
  s.Run();
  // The four computer seats, the runner-up's among them, vote for the player, and his own vote is
  // the single one for the runner-up.
  EXPECT_EQ(s.GetVotes(p), 4);
  EXPECT_EQ(s.GetVotes(second), 1);
  EXPECT_EQ(s.GetSuccessor(), second);
  EXPECT_EQ(f->GetRuler(), second);
  // Declining costs him nothing: he stays an ordinary officer.
  EXPECT_EQ(p->GetStatus(), STATUS_IPPAN);
}

TEST_F(Succession, DeathPassesTreasuresLeavingKeepsThem) {
  CItem* item = d.GetItem(3);
  item->SetName("I");
  ruler->ReceiveItem(item);
  CBushou* v = Vassal(10, 100);
  ruler->TakePlayerSlot(0);
  doc.presented.answers = {0, 1};  // the player names v and confirms
  ruler->Die(NoneBushou());
  EXPECT_EQ(f->GetRuler(), v);
  // The heir's words come in his own speech window, as any officer's do.
  int heirSpeeches = 0;
  for (const PresentedEntry& e : doc.presented.Entries()) {
    EXPECT_NE(e.kind, "named") << FormatPresented(e);
    if (e.kind == "speech" && e.who == std::to_string(v->GetId())) ++heirSpeeches;
  }
  EXPECT_EQ(heirSpeeches, 1);
  EXPECT_EQ(item->GetHolder(), v);
  // The player's slot passes to the heir he named, so the game goes on with v.
  EXPECT_TRUE(v->IsPlayer());
  EXPECT_EQ(ruler->GetStatus(), STATUS_DEAD);

  CBushou* w = doc.MakeBushou(20, "W", STATUS_IPPAN, f, a);
  CItem* kept = d.GetItem(4);
  kept->SetName("K");
  v->ReceiveItem(kept);
  // The ruler gives up his rule by going free. Unlike a death, this moves neither his treasure nor
  // the player's slot to the successor.
  v->MoveZaiyaTo(a);
  EXPECT_EQ(f->GetRuler(), w);
  EXPECT_EQ(kept->GetHolder(), v);
  EXPECT_TRUE(v->IsPlayer());
  EXPECT_EQ(v->GetStatus(), STATUS_ZAIYA);
  // The new ruler also moves to the head of the city's officer chain.
  EXPECT_EQ(a->GetChainHead(), w);
}

// An heir handed to Die takes over at once, and the dead player's slot is released instead of
// passing to him as it does when the player names an heir.
TEST_F(Succession, NamedHeirShowsThePictureAndReleasesTheSlot) {
  CBushou* heir = Vassal(10, 100);
  ruler->TakePlayerSlot(0);
  // A second player in the other force, so one is still left once slot 0 is free.
  doc.MakeBushou(11, "P", STATUS_IPPAN, g, b)->TakePlayerSlot(1);
  ruler->Die(heir);
  EXPECT_EQ(f->GetRuler(), heir);
  EXPECT_FALSE(heir->IsPlayer());
  EXPECT_FALSE(IsValidPlayer(d.GetPlayer(0)));
  ASSERT_FALSE(doc.pictureMessages.empty());
  EXPECT_EQ(doc.pictureMessages.front(), "3301|M23131 0|87");
  EXPECT_EQ(doc.bgm, 0);  // the music came back
}

TEST_F(Succession, DeathNoticesConcernPlayersOnly) {
  CBushou* far = doc.MakeBushou(30, "F", STATUS_IPPAN, g, b);
  CBushou* near = Vassal(31, 100);
  doc.MakeBushou(32, "P", STATUS_IPPAN, f, a)->TakePlayerSlot(0);
  ReportDeathAndDie(far);  // another force, a city the player does not know
  EXPECT_TRUE(doc.pictureMessages.empty());
  // The death takes place whether or not it is reported.
  EXPECT_EQ(far->GetStatus(), STATUS_DEAD);
  ReportDeathAndDie(near);
  // Each is a picture message: the picture whole with the text over it.
  ASSERT_EQ(doc.pictureMessages.size(), 1u);
  // The number after the message is the id of the dead officer, 31.
  EXPECT_EQ(doc.pictureMessages[0], "3302|M25000 31 0 0|87");
  // A ruler's death plays under the music of his fall, then the music returns.
  doc.bgm = 3;
  // The officer far is already dead, so g has nobody to succeed its ruler and one call brings both
  // his death and the fall.
  KillOfficer(g->GetRuler());
  ASSERT_EQ(doc.pictureMessages.size(), 3u);
  EXPECT_EQ(doc.pictureMessages[1], "3301|M23131 1|87");
  EXPECT_EQ(doc.pictureMessages[2], "3304|M25039 1|87");  // nobody left: the force falls
  EXPECT_TRUE(doc.shownMessages.empty());
  // Set to 3 beforehand, so a return to the earlier music can be told from a reset to 0.
  EXPECT_EQ(doc.bgm, 3);
  EXPECT_FALSE(IsValidKunshu(g));
}

struct Fall : Succession {};

// The other forces and the sleeper hold references to f, and Dissolve has to clear them all;
// otherwise a force founded later on the same record would inherit them.
TEST_F(Fall, DissolveCutsEveryTie) {
  CKunshu* h = doc.MakeKunshu(2, doc.MakeBushou(2, "H", STATUS_KUNSHU), doc.MakeToshi(2, "C"));
  g->SetFriendship(f, 60);
  g->SetAlliancePeriod(f, 12);
  g->SetJointKunshu(f);
  h->SetHostileKunshu(f);
  CBushou* spy = doc.MakeBushou(20, "S", STATUS_IPPAN, g, b);
  spy->PlantAsSleeper(f);
  f->Dissolve();
  EXPECT_EQ(g->GetFriendshipAt(0), 0);
  EXPECT_EQ(g->GetAlliancePeriodAt(0), 0);
  EXPECT_EQ(g->GetJointKunshu(), NoneKunshu());
  EXPECT_EQ(h->GetHostileKunshu(), NoneKunshu());
  // The hostile force sits in the low six bits of the plan word, and all six set stands for none.
  EXPECT_EQ(h->GetPlanWord() & 0x3F, 0x3Fu);
  EXPECT_FALSE(spy->IsSleeper());
  EXPECT_TRUE(a->IsUnowned());
  EXPECT_EQ(f->GetRank(), d.GetRank(20));
  // Founded again, the record starts without the old ties.
  CBushou* founder = doc.MakeBushou(21, "N", STATUS_ZAIYA, nullptr, a);
  // Uses the same record again, with a free officer who already stands in the city f lost.
  f->Found(founder);
  EXPECT_EQ(f->GetHostileKunshu(), NoneKunshu());
  EXPECT_EQ(f->GetAlliancePeriod(g), 0);
}

TEST_F(Fall, AbsorbTakesCitiesHomeLastAndOfficers) {
  CToshi* c = doc.MakeToshi(2, "C");
  c->SetKunshu(g);
  CBushou* v = doc.MakeBushou(20, "V", STATUS_TAISHU, g, c);
  CBushou* gr = g->GetRuler();
  CBushou* p = doc.MakeBushou(21, "P", STATUS_IPPAN, f, a);
  p->TakePlayerSlot(0);
  CPlayer* pl = d.GetPlayer(0);
  pl->SetMissionCode(3);
  // The player serves f and his mission is aimed at g, the force his own ruler is about to absorb.
  pl->SetMissionKunshu(g);
  f->Absorb(g);
  EXPECT_FALSE(IsValidKunshu(g));
  EXPECT_EQ(b->GetKunshu(), f);
  EXPECT_EQ(c->GetKunshu(), f);
  EXPECT_EQ(v->GetKunshu(), f);
  EXPECT_EQ(gr->GetKunshu(), f);
  // The beaten ruler still has a city, so he lives on as an ordinary officer of f; the next test
  // takes the city away.
  EXPECT_EQ(gr->GetStatus(), STATUS_IPPAN);
  // Absorbing the target marks the mission through this flag and enters the absorbing ruler as its
  // second officer.
  EXPECT_TRUE(pl->TestFlags(0x0400));
  EXPECT_EQ(pl->GetMissionBushou2(), ruler);
}

TEST_F(Fall, AbsorbedRulerWithoutACityDies) {
  CBushou* gr = g->GetRuler();
  CBushou* v = doc.MakeBushou(20, "V", STATUS_IPPAN, g, b);
  // He is taken out of the city's chain before his own city is cleared, so that the two sides
  // agree and B no longer lists him.
  b->RemoveBushou(gr);
  gr->SetToshi(NoneToshi());
  f->Absorb(g);
  EXPECT_EQ(gr->GetStatus(), STATUS_DEAD);
  // Only the ruler without a city dies; his officer in B goes over to f with the city.
  EXPECT_EQ(v->GetKunshu(), f);
}

}  // namespace
