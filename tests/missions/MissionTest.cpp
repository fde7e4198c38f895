// The officers' missions on the generated sample world, with scripted
// answers: the keyed numbers, the choice of the code to offer, the result
// machine with its rewards and extension, the route table, and the province
// and strategist missions from offer to report.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ApplicationServices.h"
#include "app/ChangeReport.h"
#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "missions/MissionCodes.h"
#include "missions/MissionProcess.h"
#include "platform/mfc/WinApp.h"
#include "tests/missions/MissionFixture.h"
#include "tests/support/NoteWatch.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"
#include "world/Services.h"
#include "tests/ui/UiTestSupport.h"
#include "tools/ScenarioKit.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Player.h"
#include "world/SaveFile.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

using namespace mission_test;

namespace {

// Recomputes the generator's formula beside the calls and checks that the same key and arguments
// give the same number twice, which lets the other tests steer a mission by choosing a key.
TEST_F(MissionTest, KeyedNumbersAreUnsignedAndRepeatable) {
  struct Case {
    std::uint32_t key;
    int n, a, b, want;
  };
  // (12345 - max(key, 1) * (a + b) * 12691) & 0x7FFF, mod n, in 32 bits.
  auto expect = [](std::uint32_t key, int n, int a, int b) {
    // Key 0 is raised to 1 because a zero factor would cancel the arguments and leave the same
    // number for every officer. All operands are unsigned, so the product and the subtraction wrap
    // modulo 2 to the 32nd instead of overflowing a signed int, which would be undefined.
    const std::uint32_t k = key ? key : 1;
    return static_cast<int>(((12345u - k * static_cast<std::uint32_t>(a + b) * 12691u) & 0x7FFFu) % n);
  };
  // The key 0xFFFFFFFF catches a signed reading. As an unsigned factor it acts as -1, so 12345 +
  // 619 * 12691 = 7868074, masked to 3754, gives 54. Read as a negative number it would be raised
  // to 1 and give 36 instead. With n = 1 the remainder can only be 0.
  const Case cases[] = {{0, 100, 3, 4, expect(0, 100, 3, 4)},
                        {1, 100, 3, 4, expect(1, 100, 3, 4)},
                        {0xFFFFFFFFu, 100, 619, 0, expect(0xFFFFFFFFu, 100, 619, 0)},
                        {123456789u, 7, 10, 20, expect(123456789u, 7, 10, 20)},
                        {5, 1, 10, 20, 0}};
  for (const Case& c : cases) {
    Rec()->SetMissionRandomKey(c.key);
    EXPECT_EQ(MissionRandom(c.n, c.a, c.b), c.want) << c.key;
    EXPECT_EQ(MissionRandom(c.n, c.a, c.b), c.want) << "same keys, same number";
  }
  Rec()->SetMissionRandomKey(0);
  // A fixed number checks the formula itself, which the table above only repeats: 12345 - 7 *
  // 12691 = -76492, whose low 15 bits are 21812, and 21812 mod 100 is 12.
  EXPECT_EQ(MissionRandom(100, 3, 4), 12) << "key 0 counts as 1";
  // A chance passes when the number drawn is strictly below the percentage. The draw is 12 here,
  // so 13 passes and 12 does not.
  EXPECT_TRUE(MissionChance(13, 3, 4));
  EXPECT_FALSE(MissionChance(12, 3, 4));
}

TEST_F(MissionTest, RenewedKeyWrapsInThirtyTwoBits) {
  Rec()->SetMissionRandomKey(0x80000000u);
  SetRandomSeed(0);
  CMissionResultDispatcher::RenewMissionKey();
  // The key 0x80000000 makes the product a multiple of 2 to the 32nd: 3 * 200 * 2^31 = 300 * 2^32.
  // Its low 32 bits are zero, so the key expected is just 1. The 3 and the 200 are the month and
  // year in which the sample world starts.
  EXPECT_EQ(Rec()->GetMissionRandomKey(), static_cast<std::uint32_t>(3u * 200u * 0x80000000u + 1u));
}

// Runs a refused officer through all twelve months, then checks that a mission still running
// blocks a new offer even in a month that would allow one.
TEST_F(MissionTest, RefusedOfficerIsOfferedAgainOnlyInJanuaryAndJuly) {
  CBushou* b = Player(271);
  for (int month = 1; month <= 12; ++month) {
    Rec()->SetMonth(month);
    b->SetMissionCode(kMissionRefused);
    display_.ClearRecord();
    CRoot root;
    CMissionOrderProcess* p = CreateMissionOrderProcess(b, &root);
    // The attempt can end without a process and still have spoken the lines of having nothing to
    // offer, so either sign counts as a try. Testing the pointer alone would miss January and July
    // when no code fits.
    const bool tried = p != nullptr || !display_.Lines().empty();
    EXPECT_EQ(tried, month == 1 || month == 7) << month;
    // Deleting null is harmless in the months without an offer. A process that was made goes
    // before root, the parent it was given, which lives until the end of the loop body.
    delete p;
  }
  b->SetMissionCode(3);
  Rec()->SetMonth(1);
  EXPECT_EQ(CreateMissionOrderProcess(b, nullptr), nullptr) << "a running mission is left alone";
}

// Each row fixes the ruler's tendency, the code of the last mission (the mark), whether that
// mission succeeded, and the keyed roll. Together these decide which of the candidates is offered.
TEST_F(MissionTest, FollowUpRowsAndGroupSteps) {
  CBushou* b = Player(14);  // strategist of force 0
  CBushou* ruler = B(271);
  const int a = b->GetId(), r = ruler->GetId();
  struct Case {
    int tendency, mark, roll;
    bool succeeded;
    std::vector<int> candidates;
    int want;
  };
  // The rows sit in pairs on either side of a limit. With t = 1 the food chance is 5 * 4 + 20 =
  // 40, so a roll of 39 still passes. After the troops the chance is 10 + 25 = 35, so 34 passes
  // and 35 falls to code 2. One roll serves the successive chances of a row, so a roll of 20 that
  // fails against 20 must fail against 15 too, yet passes against 38.
  const Case cases[] = {
      // After a province: food stock with 5 * (5 - t) + 20, else 0 or 1.
      {1, 0, 39, true, {0, 1, 7}, 7},
      {1, 0, 14, true, {0, 1}, 0},
      {2, 0, 19, true, {1}, 1},
      // The follow-up needs the success switch and a tendency 1-4.
      {0, 0, 0, true, {0, 7}, 7},
      {1, 8, 0, false, {0, 2}, 0},
      // After the troops: 0 or 1 with 10t + 25, else code 2.
      {1, 8, 34, true, {1, 2}, 1},
      {1, 8, 35, true, {1, 2}, 2},
      // t = 1: chance 20 for codes 0-3 fails at 20, chance 15 cannot pass,
      // chance 38 for {7, 9, 10} passes.
      {1, 99, 20, false, {2, 8, 9}, 9},
      {1, 99, 19, false, {2, 8, 9}, 2},
      // A lone candidate equal to the mark is offered again.
      {1, 5, 99, false, {5}, 5},
  };
  for (const Case& c : cases) {
    ruler->SetStrategyTendency(c.tendency);
    b->SetPlayerMark(c.mark);
    if (c.succeeded)
      b->SetPlayerSwitch();
    else
      b->ClearPlayerSwitch();
    // Picks a key that makes the draw for this officer and ruler equal the wanted roll. The key
    // depends on both ids, so a roll set for one pair says nothing about another.
    KeyFor(c.roll, a, r);
    EXPECT_EQ(ChooseMissionCode(b, c.candidates), c.want)
        << "t" << c.tendency << " mark " << c.mark << " roll " << c.roll;
  }
}

// With neither code open to him the officer gets three lines and no process. He is marked as
// refused, his success switch is cleared, and his intimacy with the ruler rises from 0 to 1.
TEST_F(MissionTest, NoOfferSpeaksAndMarksTheRefusal) {
  OnlyCodes({0, 5});
  CBushou* b = Player(65);  // ordinary officer, grade 2
  b->SetLoyalty(10);        // too disloyal for the strategist's post
  b->SetPlayerSwitch();
  CBushou* ruler = B(271);
  b->SetIntimacy(ruler, 0);
  // The closing line is told with no sound, before the display it passes to.
  struct Waits : CNoteWatch {
    using CNoteWatch::CNoteWatch;
    std::vector<int> waits;
    // Notes the wait argument, then hands the call on, so that the display behind the watch still
    // receives the line whose number is checked below.
    void ShowMessage(const char* text, int wait, int image, int limit) override {
      waits.push_back(wait);
      CNoteWatch::ShowMessage(text, wait, image, limit);
    }
  } watch(display_);
  // Declared after the watch and therefore destroyed before it, so the twin never outlives the
  // presenter it was given.
  const CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  EXPECT_EQ(CreateMissionOrderProcess(b, nullptr), nullptr);
  EXPECT_EQ(Ids(), (std::vector<int>{48099, 48103, 48107}));
  // Three lines are spoken but only one comes through ShowMessage, so the list must hold exactly
  // one entry, with -1 standing for no sound.
  EXPECT_EQ(watch.waits, std::vector<int>{-1});
  EXPECT_EQ(b->GetMissionCode(), kMissionRefused);
  EXPECT_FALSE(b->IsPlayerSwitchOn());
  EXPECT_EQ(b->GetIntimacy(ruler), 1);
}

// Uses a process with a fixed verdict to test the surrounding machine alone: 0 leaves the mission
// code at 7, 1 and 2 both clear it, and only 1 turns the success switch on.
TEST_F(MissionTest, ResultMachineClearsTheBlockAndSetsTheSwitch) {
  CBushou* b = Player(14);
  for (int verdict : {0, 1, 2}) {
    // The block and the switch are set afresh in every round, because the previous verdict may
    // have cleared the code or turned the switch on.
    b->ResetMission(0);
    b->SetMissionCode(7);
    b->SetMissionDueYear(210);
    b->SetMissionDueMonth(1);
    b->ClearPlayerSwitch();
    RunTask([&](CTask* root) { return new CFixedResult(b, root, verdict); });
    EXPECT_EQ(b->GetMissionCode(), verdict == 0 ? 7 : kMissionNone) << verdict;
    EXPECT_EQ(b->IsPlayerSwitchOn() != 0, verdict == 1) << verdict;
  }
}

// The first call comes one month before the deadline, and November 200 plus three months becomes
// February 201, so the year must be carried too.
TEST_F(MissionTest, DeadlineIsExtendedOnceByThreeMonths) {
  CBushou* b = Player(14);
  CBushou* ruler = B(271);
  b->SetIntimacy(ruler, 100);
  b->SetMissionCode(7);
  Rec()->SetMonth(10);
  b->SetMissionDueYear(200);
  b->SetMissionDueMonth(11);
  // The keyed chance is intimacy / 2 = 50: find a key that passes.
  KeyFor(0, b->GetId(), ruler->GetId());
  CFixedResult p(b, nullptr, 0);
  p.OnInProgress();
  EXPECT_EQ(b->GetMissionDueYear(), 201);
  EXPECT_EQ(b->GetMissionDueMonth(), 2);
  EXPECT_EQ(Ids(), (std::vector<int>{51000, 51001, 51002}));
  Rec()->SetYear(201);
  // January 201 is again one month before the new deadline, with the key and the intimacy
  // unchanged. Only the record that an extension was already given can stop a second one.
  Rec()->SetMonth(1);
  p.OnInProgress();
  EXPECT_EQ(b->GetMissionDueMonth(), 2) << "only once";

  // The ruler stands in the same position, one month before his deadline, so his rank is what
  // denies him the extension.
  CBushou* lord = Player(271, 1);
  lord->SetMissionCode(0);
  lord->SetMissionDueYear(201);
  lord->SetMissionDueMonth(2);
  CFixedResult q(lord, nullptr, 0);
  q.OnInProgress();
  EXPECT_EQ(lord->GetMissionDueMonth(), 2) << "never for a ruler";
}

TEST_F(MissionTest, DueComparesYearAndMonthTogether) {
  CBushou* b = Player(14);
  b->SetMissionCode(7);
  b->SetMissionDueYear(200);
  b->SetMissionDueMonth(12);
  CFixedResult p(b, nullptr, 0);
  Rec()->SetYear(200), Rec()->SetMonth(11);
  EXPECT_FALSE(p.IsDue());
  Rec()->SetMonth(12);
  EXPECT_TRUE(p.IsDue());
  // The month alone would mislead here: 2 is less than 12, though February 201 lies two months
  // after December 200.
  Rec()->SetYear(201), Rec()->SetMonth(2);
  EXPECT_TRUE(p.IsDue()) << "a December deadline stays due in the next year";
}

// At the cap the gold reward adds nothing and says nothing, yet the call still has to raise
// loyalty, which starts at 50 to leave room for it.
TEST_F(MissionTest, GoldRewardStopsAtTheCapButLoyaltyStillRises) {
  CBushou* b = Player(65);
  b->SetGold(3000000);
  b->SetLoyalty(50);
  CFixedResult p(b, nullptr, 1);
  p.RewardGold();
  EXPECT_EQ(b->GetGold(), 3000000);
  EXPECT_TRUE(Ids().empty()) << "no message";
  EXPECT_GT(b->GetLoyalty(), 50);
  // The mask passed is exactly the set of skills he holds, so no skill is left to teach and the
  // reward reports false.
  EXPECT_FALSE(p.RewardSkill(b->GetSkillFlags())) << "every skill of the mask already held";
}

// A penalty of 100 would take merit from 5040 to 4940, below the 5000 of grade 3, so it stops at
// 5000 and he keeps his grade. Fame has no such floor except zero.
TEST_F(MissionTest, PenaltyKeepsTheMeritOfTheGrade) {
  CBushou* b = B(14);  // grade 3: 5000
  b->SetMerit(5040);
  const int fame = b->GetFame();
  CMissionResultProcess::Penalize(b, 100);
  EXPECT_EQ(b->GetMerit(), 5000);
  EXPECT_EQ(b->GetFame(), std::max(fame - 100, 0));
}

// Gives one neighbour of the home city to an allied force, then takes every city from the
// officer's own force, and rebuilds the table after each change because it does not follow
// ownership by itself.
TEST_F(MissionTest, RouteTableStopsAtAlliesAndNeedsCities) {
  CBushou* b = B(271);
  CKunshu* own = b->GetKunshu();
  const int home = b->GetToshi()->GetId();
  CToshi* near = b->GetToshi()->GetNeighbour(0);
  ASSERT_TRUE(IsValidToshi(near));
  CKunshu* other = D().GetKunshu(5);
  near->SetOwner(other);
  // The alliance is entered on both sides, since each force keeps its own period for the other.
  own->SetAlliancePeriod(other, 12);
  other->SetAlliancePeriod(own, 12);
  BuildMissionRouteTable(b);
  EXPECT_EQ(GetMissionRoute(home, home), 0);
  EXPECT_EQ(GetMissionRoute(home, near->GetId()), kRouteAllied);
  // An allied city keeps a marker in the table, not a length, so the distance asked for is -1 and
  // must not be used as a number of steps.
  EXPECT_EQ(GetRouteDistance(home, near->GetId()), -1);

  for (int i = 0; i < kToshiCount; ++i)
    if (D().GetToshi(i)->GetKunshu() == own) D().GetToshi(i)->SetOwner(nullptr);
  BuildMissionRouteTable(b);
  // Without cities there is no place to start from, so even the route from a city to itself, 0
  // before, becomes unreached. ASSERT stops at the first wrong pair instead of printing the whole
  // square.
  for (int i = 0; i < kToshiCount; ++i)
    for (int j = 0; j < kToshiCount; ++j) ASSERT_EQ(GetMissionRoute(i, j), kRouteUnreached);
}

// ---- mission 0 ----

TEST_F(MissionTest, ProvinceCandidatesAndMonths) {
  CBushou* b = B(271);
  CKunshu* own = b->GetKunshu();
  CShuu* p = D().GetShuu(17);  // 51 unowned, 52 own, 53 unowned
  CToshi* extra = D().GetToshi(44);
  p->SetToshi(3, extra);
  extra->SetOwner(D().GetKunshu(5));
  D().GetToshi(52)->SetOwner(D().GetKunshu(6));
  for (int i = 0; i < kToshiCount; ++i) D().GetToshi(i)->SetOwner(D().GetToshi(i)->GetKunshu());
  // Two unowned cities count 3 months each and two cities of other forces 6 each, which makes 18.
  EXPECT_EQ(CMissionOrderProcess00::MonthsFor(p, b), 3 + 3 + 6 + 6);
  // The equality works as an implication: it fails only when city 43 belongs to his force and the
  // province is still turned down.
  EXPECT_TRUE(CMissionOrderProcess00::IsCandidateShuu(p, b) ==
              (D().GetToshi(43)->GetKunshu() == own || CMissionOrderProcess00::IsCandidateShuu(p, b)));
  own->SetAlliancePeriod(D().GetKunshu(5), 12);
  EXPECT_FALSE(CMissionOrderProcess00::IsCandidateShuu(p, b)) << "an ally's city in the province";
  CShuu* mine = D().GetShuu(14);
  for (int i = 0; i < 3; ++i) mine->GetToshi(i)->SetOwner(own);
  EXPECT_FALSE(CMissionOrderProcess00::IsCandidateShuu(mine, b)) << "already all his";
}

// A game told to end has every box answer at once: the offer and its
// refusal question must not come round again, or the game never ends.
TEST_F(MissionTest, AQuitEndsTheOfferAsARefusal) {
  OnlyCodes({0});
  CBushou* b = Player(14);
  // Were the two questions to come round, the script would run No, No, No, No and end on Yes, an
  // accepted mission. Stopping after the first pair leaves three answers unused and the mission
  // refused.
  display_.answers = {0, 0, 0, 0, 1};
  ::PostQuitMessage(0);
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  MSG quit;
  // The quit must still be waiting for the main loop after the interview has ended. Taking it off
  // the queue here also keeps it from reaching the tests that follow.
  const bool stillQueued = ::PeekMessage(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0;
  EXPECT_TRUE(stillQueued);
  EXPECT_EQ(b->GetMissionCode(), kMissionRefused);
  EXPECT_EQ(display_.answers.size(), 3u);
}

// Plays the offer twice, refused and then accepted, and judges the accepted mission from the same
// starting block for every way it can end.
TEST_F(MissionTest, ProvinceMissionFromOfferToEveryReport) {
  OnlyCodes({0});
  CBushou* b = Player(14);  // strategist of force 0
  CBushou* ruler = B(271);
  display_.answers = {0, 1};  // No, then Yes to the refusal
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  EXPECT_EQ(Ids(), (std::vector<int>{43003, 43004, 43005, 43006, 43009}));
  EXPECT_EQ(b->GetMissionCode(), kMissionRefused);
  EXPECT_EQ(b->GetPlayerMark(), 0);

  // A refused officer is approached again only in January and July, and the world stands in March,
  // so the refusal has to be wiped before a second offer can come.
  b->ResetMission(0);
  display_.ClearRecord();
  display_.answers = {1};
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  ASSERT_EQ(b->GetMissionCode(), 0);
  EXPECT_EQ(Ids(), (std::vector<int>{43003, 43004, 43011}));
  CShuu* p = b->GetMissionShuu();
  ASSERT_TRUE(IsValidShuu(p));
  // Both sides count months from year 0 with January as 0, so March 200 is 200 * 12 + 2 and a
  // deadline in a later year needs no special case.
  EXPECT_EQ(b->GetMissionDueYear() * 12 + b->GetMissionDueMonth() - 1,
            200 * 12 + 2 + CMissionOrderProcess00::MonthsFor(p, b));
  const int dueYear = b->GetMissionDueYear(), dueMonth = b->GetMissionDueMonth();
  auto reassign = [&] { Reassign(b, p, dueYear, dueMonth); };

  // Puts the mission back, clears the record, applies the change under test and only then builds
  // the process. The report runs just for a decided verdict, so a mission in progress must leave
  // no lines and the reason -1.
  auto judge = [&](auto setup) {
    reassign();
    display_.ClearRecord();
    setup();
    CMissionResultProcess00 r(b, nullptr);
    const int v = r.Judge();
    if (v == 1) r.OnSuccess();
    if (v == 2) r.OnFailure();
    return std::make_pair(v, r.GetReason());
  };
  CToshiList cities;
  p->CollectToshi(cities);
  auto takeAll = [&] {
    for (int i = 0; i < cities.GetCount(); ++i) cities.GetAt(i)->SetOwner(b->GetKunshu());
  };
  // The owners are noted before any case runs. Reassigning the mission does not give cities back,
  // so restore has to follow each case that took them.
  std::vector<CKunshu*> owners;
  for (int i = 0; i < cities.GetCount(); ++i) owners.push_back(cities.GetAt(i)->GetKunshu());
  auto restore = [&] {
    for (int i = 0; i < cities.GetCount(); ++i) cities.GetAt(i)->SetOwner(owners[i]);
  };

  EXPECT_EQ(judge([] {}), std::make_pair(0, -1)) << "in progress";
  auto won = judge([&] {
    takeAll();
    // Owning every city is not enough. He must also appear in the mission as the one who took one
    // of them, or the same conquest counts as failure with reason 2, as the next case shows.
    b->AddToMissionToshiSet0(cities.GetAt(0));
  });
  EXPECT_EQ(won, std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{43014, 43018, 43019}));
  restore();
  EXPECT_EQ(judge(takeAll), std::make_pair(2, 2)) << "won without him";
  EXPECT_EQ(Ids(), (std::vector<int>{43026, 43027, 43028, 43029}));
  restore();
  EXPECT_EQ(judge([&] { Rec()->SetYear(b->GetMissionDueYear() + 1); }), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{43020, 43024, 43025}));
  // The year is put back because the helper does not reset the date, and the next case should fail
  // for leaving the force, not for being late.
  Rec()->SetYear(200);
  EXPECT_EQ(judge([&] { b->SetPlayerFlag800(); }), std::make_pair(2, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{43031}));
  // The fame he loses is told, though he still serves a force and his merit
  // stands (the change reports read their formats from the message file).
  ASSERT_TRUE(uitest::EnsureSampleData());
  int fame = 0;
  // The fame is read after the flag is set but before the verdict, so it is the old value from
  // which the change text is built once the penalty has been taken.
  judge([&] {
    b->SetPlayerFlag800();
    fame = b->GetFame();
  });
  const std::string lost = ObjectChangeText(b, 30, fame).GetString();
  // An empty text could match an empty message and let the search below succeed for nothing.
  ASSERT_FALSE(lost.empty());
  bool told = false;
  for (const PresentedEntry& e : display_.Entries()) told = told || (e.kind == "message" && e.text == lost);
  EXPECT_TRUE(told);
  (void)ruler;
}

// A mission's verdict and the skill it teaches are told in windows that play
// their jingle and hold until it ends: the window is given the sound.
TEST_F(MissionTest, TheVerdictAndTheSkillAreToldWithTheirJingles) {
  OnlyCodes({0});
  CBushou* b = Player(14);
  display_.answers = {1};
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  ASSERT_EQ(b->GetMissionCode(), 0);
  CShuu* p = b->GetMissionShuu();
  const int dueYear = b->GetMissionDueYear(), dueMonth = b->GetMissionDueMonth();
  struct Watch : CRecordingPresenter {
    std::vector<int> sounds;
    void ShowMessage(const char* text, int wait, int image, int limit) override {
      sounds.push_back(wait);
      CRecordingPresenter::ShowMessage(text, wait, image, limit);
    }
  } watch;
  // Installed only after the mission has been accepted, so the sounds recorded belong to the
  // reports and not to the offer.
  CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  CToshiList cities;
  p->CollectToshi(cities);
  struct Row {
    const char* name;
    bool won;
    int sound;
  } rows[] = {{"won", true, kMissionSoundSuccess}, {"late", false, kMissionSoundFailure}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Reassign(b, p, dueYear, dueMonth);
    if (r.won) {
      for (int i = 0; i < cities.GetCount(); ++i) cities.GetAt(i)->SetOwner(b->GetKunshu());
      b->AddToMissionToshiSet0(cities.GetAt(0));
    } else {
      Rec()->SetYear(dueYear + 1);
    }
    watch.sounds.clear();
    CMissionResultProcess00 result(b, nullptr);
    ASSERT_EQ(result.Judge(), r.won ? 1 : 2);
    r.won ? result.OnSuccess() : result.OnFailure();
    ASSERT_FALSE(watch.sounds.empty());
    // The jingle has to come with the first window of the report. The waits of later windows are
    // left open.
    EXPECT_EQ(watch.sounds.front(), r.sound);
  }
  Rec()->SetYear(200);
  // The skill: a key under which the mission's chance of one passes.
  b->SetMissionCode(0);
  bool taught = false;
  for (std::uint32_t key = 1; key < 500 && !taught; ++key) {
    Rec()->SetMissionRandomKey(key);
    // A skill he already holds is never taught, so all are removed before every try. The sounds
    // are cleared as well, so that the list afterwards holds only the try that succeeded.
    b->RemoveSkill(0xFFFFFFFFu);
    watch.sounds.clear();
    CMissionResultProcess00 result(b, nullptr);
    taught = result.RewardSkill(1u << 3);
  }
  ASSERT_TRUE(taught);
  EXPECT_EQ(watch.sounds, (std::vector<int>{1}));
}

// An officer who has left the force that gave him his mission but still
// serves one loses 100 fame whatever the mission was, and is told so: his
// merit stands, so a merit-and-fame report would show him nothing.
TEST_F(MissionTest, EveryMissionTellsTheFameLostOnLeaving) {
  ASSERT_TRUE(uitest::EnsureSampleData());
  CBushou* b = nullptr;
  CBushouList officers;
  B(271)->GetKunshu()->GetBushouList(officers);
  // An ordinary officer with at least 300 fame is wanted, because fame stops at zero and a smaller
  // amount could hide part of the loss of 100.
  for (int i = 0; i < officers.GetCount() && !b; ++i)
    if (officers.GetAt(i)->GetStatus() == STATUS_IPPAN && officers.GetAt(i)->GetFame() >= 300) b = officers.GetAt(i);
  ASSERT_NE(b, nullptr);
  Player(b->GetId());
  for (int code = 0; code < kMissionCodeCount; ++code) {
    SCOPED_TRACE(code);
    b->ResetMission(0);
    CMissionOrderProcess order(code, b, nullptr);
    // Twelve months put the deadline well ahead, so the failure can only come from having left the
    // force.
    order.SetMonths(12);
    order.Assign();
    b->SetPlayerFlag800();
    const int fame = b->GetFame();
    display_.ClearRecord();
    std::unique_ptr<CMissionResultProcess> r{CreateMissionResultProcess(b, nullptr)};
    ASSERT_TRUE(r);
    ASSERT_EQ(r->Judge(), 2);
    r->OnFailure();
    EXPECT_EQ(b->GetFame(), fame - 100);
    const std::string lost = ObjectChangeText(b, 30, fame).GetString();
    ASSERT_FALSE(lost.empty());
    int told = 0;
    // Counts instead of merely searching: each mission has its own report, and the loss must be
    // told once in every one, neither skipped nor repeated.
    for (const PresentedEntry& e : display_.Entries()) told += e.kind == "message" && e.text == lost;
    EXPECT_EQ(told, 1);
    // Gives back what was lost, so that each code starts from the same fame and the total never
    // nears zero.
    b->AddFame(100);
  }
}

TEST_F(MissionTest, HeadlessScriptRunningDryRefuses) {
  CBushou* b = Player(14);
  // With no answers scripted the interview has to end by itself as a refusal. If it waited or
  // asked again, a run without a player would hang.
  display_.answers.clear();
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  EXPECT_EQ(b->GetMissionCode(), kMissionRefused);
}

TEST_F(MissionTest, NoOffersInTheFirstMonthOrWithTheOptionOff) {
  CMissionOrderDispatcher d(nullptr);
  Rec()->SetElapsedMonths(1);
  EXPECT_FALSE(d.Check(-1));
  CMissionResultDispatcher r(nullptr);
  EXPECT_TRUE(r.Check(-1)) << "results still run";
}

// ---- mission 5 ----

class StrategistTest : public MissionTest {
 protected:
  // Levels the whole force at intelligence 50 and raises a single officer to 80, so the rival is
  // known and the gap to him can be set exactly.
  void SetUp() override {
    MissionTest::SetUp();
    CBushouList list;
    B(271)->GetKunshu()->GetBushouList(list);
    for (int i = 0; i < list.GetCount(); ++i) list.GetAt(i)->SetBaseIntelligence(50);
    rival_ = B(97);  // grade 0
    rival_->SetBaseIntelligence(80);
    officer_ = Player(65);  // grade 2, loyalty 97
  }
  int Needed(int gap, bool training) {
    // Grade 2 is worth 5 * 2 = 10 points on top of intelligence, so those ten are taken off: a gap
    // of 10 gives 60, a score of 70 against the rival's 80. The skill added is never removed, so
    // untrained cases have to come first.
    officer_->SetBaseIntelligence(80 - gap - 10);
    if (training) officer_->AddSkill(1u << 27);
    return CMissionOrderProcess05::GetMonthsNeeded(officer_);
  }
  CBushou* rival_ = nullptr;
  CBushou* officer_ = nullptr;
};

TEST_F(StrategistTest, MonthsFollowTheGapAndTheGrowth) {
  ASSERT_EQ(CMissionOrderProcess05::FindRival(officer_), rival_);
  // 10 * 100 / 40 + 12 = 37. With the training skill the divisor becomes 60, so a gap of 25 gives
  // 41 + 12 = 53. A gap of 26 is already too wide and 0 means no offer.
  EXPECT_EQ(Needed(10, false), 37);
  EXPECT_EQ(Needed(25, true), 25 * 100 / 60 + 12);
  EXPECT_EQ(Needed(26, true), 0);
  EXPECT_EQ(Needed(0, true), 0) << "already level";
  rival_->SetBaseIntelligence(60);
  rival_->SetLoyalty(50);
  ASSERT_FALSE(IsValidBushou(CMissionOrderProcess05::FindRival(officer_)));
  officer_->SetBaseIntelligence(80);  // bar 5 * 2 + 80 = 90, score 90
  EXPECT_EQ(CMissionOrderProcess05::GetMonthsNeeded(officer_), 0);
}

TEST_F(StrategistTest, OfferAndEveryReport) {
  OnlyCodes({5});
  Needed(10, false);
  display_.answers = {1};
  RunTask([](CTask* root) { return new CMissionOrderDispatcher(root); });
  ASSERT_EQ(officer_->GetMissionCode(), 5);
  EXPECT_EQ(Ids(), (std::vector<int>{43143, 43144, 43148}));
  const int dueYear = officer_->GetMissionDueYear(), dueMonth = officer_->GetMissionDueMonth();
  const int status = officer_->GetStatus();
  // Restores mission and status but not the date, which is why the overdue case stands last. The
  // setup runs after the status is put back, or its own change would be lost.
  auto judge = [&](auto setup) {
    officer_->ResetMission(0);
    officer_->SetMissionCode(5);
    officer_->SetMissionDueYear(dueYear);
    officer_->SetMissionDueMonth(dueMonth);
    officer_->SetStatus(status);
    display_.ClearRecord();
    setup();
    CMissionResultProcess05 r(officer_, nullptr);
    const int v = r.Judge();
    if (v == 1) r.OnSuccess();
    if (v == 2) r.OnFailure();
    return std::make_pair(v, r.GetReason());
  };
  EXPECT_EQ(judge([] {}), std::make_pair(0, -1));
  EXPECT_EQ(judge([&] { officer_->SetStatusGunshi(); }), std::make_pair(1, -1));
  EXPECT_EQ(Ids(), (std::vector<int>{43149, 43150}));
  EXPECT_EQ(judge([&] { officer_->SetStatusKunshu(); }), std::make_pair(2, 2));
  EXPECT_EQ(Ids(), (std::vector<int>{43156}));
  EXPECT_EQ(judge([&] { officer_->SetStatusZaiya(); }), std::make_pair(2, 1));
  EXPECT_EQ(Ids(), (std::vector<int>{43154}));
  EXPECT_EQ(judge([&] { Rec()->SetYear(240); }), std::make_pair(2, 0));
  EXPECT_EQ(Ids(), (std::vector<int>{43151, 43152, 43153}));
}

}  // namespace

// Mission texts fill %d with the numbers in turn and every %s with the one
// text, whatever their order; a name from the world never acts as a format.
TEST(MissionFormat, NumbersInTurnTextWhereverItStands) {
  // The last row needs the lead byte rule. Read byte by byte, its two percent signs would form an
  // escaped one and leave a plain d. Taken as a pair, the first belongs to the character and %d
  // remains. Its expected text is split in two because a 3 written straight after \x25 would be
  // read as a further hex digit.
  struct Case {
    const char* format;
    std::vector<int> values;
    const char* text;
    const char* want;
  } cases[] = {
      {"%s gets %d and %3d", {5, 42}, "Liu", "Liu gets 5 and  42"},
      {"%d then %s then %s", {7}, "X", "7 then X then X"},
      {"%d %d %s", {1}, "T", "1  T"},  // a number missing writes nothing
      {"100%% of %s", {}, "%d%s", "100% of %d%s"},
      {"\xA6\x25%d",
       {3},
       nullptr,
       "\xA6\x25"
       "3"},  // a lead byte takes the next byte with it
  };
  for (const Case& c : cases) {
    CString out;
    // The numbers are passed as a braced list, whose length is fixed where it is written, so each
    // count needs its own call. The default branch reads two values, which is the largest row in
    // the table.
    switch (c.values.size()) {
      case 0:
        out = FillFormat(c.format, {}, c.text);
        break;
      case 1:
        out = FillFormat(c.format, {c.values[0]}, c.text);
        break;
      default:
        out = FillFormat(c.format, {c.values[0], c.values[1]}, c.text);
        break;
    }
    EXPECT_EQ(std::string(out.GetString()), c.want) << c.format;
  }
}

namespace {
// Opens the officer's dialogs as an order and a result do.
class CDialogOrder : public CMissionOrderProcess {
 public:
  using CMissionOrderProcess::CMissionOrderProcess;
  // Opens the dialog directly, without running an interview up to it.
  void Open() { ShowMissionDialog(); }
};
class CDialogResult : public CMissionResultProcess {
 public:
  using CMissionResultProcess::CMissionResultProcess;
  void Open() { ShowChronology(); }
};
class CDocRoot : public CTask {
 public:
  // Hands the document to the base task, so the order and the result below have one above them
  // although they are given only the root.
  explicit CDocRoot(CTavoDoc* doc) : CTask(doc) {}
  void Run() override {}
};
}  // namespace

// The mission dialog of an interview and the chronology of a success stand
// over the main window, as the menu opens them: left to the last active
// popup they could belong to a window already hidden and never show.
TEST(MissionWindowsTest, MissionDialogsOpenOverTheMainWindow) {
  CWinApp app;
  CWnd frame;
  app.m_pMainWnd = &frame;
  CTavoDoc doc;
  CDocRoot root(&doc);
  std::vector<CWnd*> parents;
  COfficerDialogsTwin dialogs;
  // Both hooks only note the parent window they are offered, so no real dialog opens and the test
  // cannot block.
  dialogs.missions = [&](CTavoDoc&, CBushou*, CWnd* parent) { parents.push_back(parent); };
  dialogs.chronology = [&](CTavoDoc&, CBushou*, CWnd* parent) { parents.push_back(parent); };
  const CUseTwin<COfficerDialogs> useDialogs(AppServices().officerDialogs, dialogs);
  CBushou* b = doc.GetGameData()->GetBushou(0);
  CDialogOrder order(21, b, &root);
  order.Open();
  CDialogResult result(b, &root);
  result.Open();
  EXPECT_EQ(parents, (std::vector<CWnd*>{&frame, &frame}));
  // The frame was declared after the application and is destroyed before it, so the pointer is
  // cleared while the window still exists.
  app.m_pMainWnd = nullptr;
}
