// The new-force dialog on a small world with registered officers: who may
// rule or serve in which force, the row of officers chosen again, the
// shared city, clear and cancel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "resources/StartupDialogTemplates.h"
#include "startup/NewForceDlg.h"
#include "tests/support/TestServices.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/UiTestSupport.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Toshi.h"

namespace {

// The text a name field shows while its slot is empty.
constexpr const char* kNone = "---";

// What the choosers answer in place of the player.
std::vector<int> g_pick;
// The city the player would pick; a negative value stands for closing the chooser without a
// choice.
int g_city = -1;
std::string g_prompt;
std::vector<int> g_offered;
std::vector<int> g_citiesOffered;

// Records the offered ids before anything else, so a test can check them even when the choice is
// refused. An empty g_pick acts as a cancel. Otherwise the picks are added in their given order
// until chosen holds max officers, and further ones are dropped.
bool PickOfficers(const CBushouList& candidates, int max, CBushouList& chosen) {
  g_offered.clear();
  for (CGameObject* o : candidates) g_offered.push_back(o->GetId());
  if (g_pick.empty()) return false;
  CGameData* data = GetGameDataOfDoc();
  for (int id : g_pick)
    if (chosen.GetCount() < max) chosen.AddTail(data->GetBushou(id));
  return true;
}

// Keeps the prompt and the offered cities for the checks, then answers with g_city. On a refusal
// *city is left untouched.
bool PickCity(const CToshiList& candidates, const char* prompt, int* city) {
  g_prompt = prompt;
  g_citiesOffered.clear();
  for (CGameObject* o : candidates) g_citiesOffered.push_back(o->GetId());
  if (g_city < 0) return false;
  *city = g_city;
  return true;
}

class NewForceDlgTest : public DialogTest {
 protected:
  // Builds four cities, 0 to 3, with city 3 held by force 0 and its ruler, officer 10, so that one
  // city is owned. The two choosers are replaced by the functions above, which answer at once from
  // the globals.
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplates(resources::kStartupModalTemplates, resources::kStartupModalTemplateCount);
    world_ = std::make_unique<CWorldFixtureDoc>();
    for (int t = 0; t < 4; ++t) world_->MakeToshi(t, "T");
    CBushou* owner = world_->MakeBushou(10, "K", STATUS_KUNSHU, nullptr, Data().GetToshi(3));
    world_->MakeKunshu(0, owner, Data().GetToshi(3));
    // Ages are counted from this year with the birth year as the first: born in 187, an officer is
    // 200 - 187 + 1 = 14.
    Data().GetGameRecord()->SetStartYear(200);
    dialogs_.officers = &PickOfficers;
    dialogs_.city = &PickCity;
    // The globals outlive a case, so an earlier case's answers must be cleared here.
    g_pick.clear();
    g_city = -1;
  }
  void TearDown() override {
    world_.reset();
    DialogTest::TearDown();
  }
  CGameData& Data() { return world_->Data(); }
  // Registered officers 520... waiting, born in `birth`.
  void Register(int count, int birth = 150) {
    for (int i = 0; i < count; ++i) {
      CBushou* b = world_->MakeBushou(520 + i, "N", STATUS_WAITING);
      b->SetBirthYear(birth);
    }
  }
  // Asks a dialog that is never opened: the candidates follow from the setup record, the force
  // index k and the world alone.
  std::vector<int> Rulers(NewForceSetup& forces, int k) {
    CStartupNewKunshuDlg dlg(&forces, k, nullptr);
    CBushouList list;
    dlg.GetRulerCandidates(list);
    std::vector<int> ids;
    for (CGameObject* o : list) ids.push_back(o->GetId());
    return ids;
  }
  std::vector<int> Officers(NewForceSetup& forces, int k) {
    CStartupNewKunshuDlg dlg(&forces, k, nullptr);
    CBushouList list;
    dlg.GetOfficerCandidates(list);
    std::vector<int> ids;
    for (CGameObject* o : list) ids.push_back(o->GetId());
    return ids;
  }
  // SendMessage returns only after the click is handled, chooser included, so the result can be
  // read on the next line.
  void Click(CStartupNewKunshuDlg& dlg, int id) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

  std::unique_ptr<CWorldFixtureDoc> world_;
  CNewForceDialogsTwin dialogs_;
};

// Candidates must be waiting, registered and of age, and must not be taken by another force.
// Officers 525, 526, 527 and 20 each miss one of these conditions, which leaves 520 to 524.
TEST_F(NewForceDlgTest, OnlyRegisteredOfficersOfAgeAndNoneTakenElsewhere) {
  Register(5);
  world_->MakeBushou(525, "Y", STATUS_WAITING)->SetBirthYear(187);  // 14 at the start
  world_->MakeBushou(526, "O", STATUS_WAITING)->SetBirthYear(101);  // 100
  world_->MakeBushou(527, "D", STATUS_DEAD)->SetBirthYear(150);
  world_->MakeBushou(20, "H", STATUS_ZAIYA, nullptr, Data().GetToshi(0))->SetBirthYear(150);  // historical
  NewForceSetup forces;
  EXPECT_EQ(Rulers(forces, 0), (std::vector<int>{520, 521, 522, 523, 524}));
  // The ruler of force 2 and an officer of force 3.
  forces.SetRuler(1, 521);
  forces.SetOfficer(2, 4, 523);
  EXPECT_EQ(Rulers(forces, 0), (std::vector<int>{520, 522, 524}));
  EXPECT_EQ(Officers(forces, 0), (std::vector<int>{520, 522, 524}));
  // Force 1's own ruler, 521, stays on offer as ruler but not as one of its officers, as the next
  // line shows.
  EXPECT_EQ(Rulers(forces, 1), (std::vector<int>{520, 521, 522, 524}));
  EXPECT_EQ(Officers(forces, 1), (std::vector<int>{520, 522, 524}));
  // An officer of the force itself may not rule it either, but stays on offer for it.
  EXPECT_EQ(Rulers(forces, 2), (std::vector<int>{520, 522, 524}));
  EXPECT_EQ(Officers(forces, 2), (std::vector<int>{520, 522, 523, 524}));
  // Ids outside the registered range count as unset.
  forces.SetOfficer(0, 0, 20);
  EXPECT_EQ(Rulers(forces, 1).size(), 4u);
}

// Walks one dialog through ruler, city, nine officers and then three, taking a snapshot after each
// step, and checks the snapshots and the record once it has closed.
TEST_F(NewForceDlgTest, OkWantsARulerAndACityAndTheOfficersRowIsReplacedWhole) {
  Register(12);
  NewForceSetup forces;
  forces.SetRuler(0, 530);
  forces.SetCity(0, 1);
  // Forces are indexed from 0, so index 1 is the one the prompt calls 新勢力2.
  CStartupNewKunshuDlg dlg(&forces, 1, nullptr);
  struct Seen {
    bool ok = true, officers = true;
    std::string ruler, lastOfficer;
  } start, afterRuler, afterCity, afterNine, afterThree;
  const auto look = [&dlg](Seen& s) {
    s.ok = dlg.GetButton(CStartupNewKunshuDlg::kOk).IsWindowEnabled();
    s.officers = dlg.GetButton(CStartupNewKunshuDlg::kOfficers).IsWindowEnabled();
    s.ruler = dlg.GetShownText(CStartupNewKunshuDlg::kRulerName).GetString();
    // Offset 8 is the ninth and last officer field, filled only when the whole row is.
    s.lastOfficer = dlg.GetShownText(CStartupNewKunshuDlg::kFirstOfficerName + 8).GetString();
  };
  std::vector<int> rulerOffer;
  WhenIdle({[&] {
              look(start);
              g_pick = {522};
              Click(dlg, CStartupNewKunshuDlg::kRuler);
              // Copied at once, because the next officer chooser overwrites g_offered.
              rulerOffer = g_offered;
              look(afterRuler);
              // The city of force 1 may be chosen again; only unowned cities are offered.
              g_city = 1;
              Click(dlg, CStartupNewKunshuDlg::kCity);
              look(afterCity);
              // Nine free officers: 522 is left out as this force's ruler and 530 as the ruler of
              // force 0.
              g_pick = {520, 521, 523, 524, 525, 526, 527, 528, 529};
              Click(dlg, CStartupNewKunshuDlg::kOfficers);
              look(afterNine);
              // Fewer officers in descending order show that the new choice keeps its order and
              // that no name from the earlier nine remains.
              g_pick = {529, 528, 527};
              Click(dlg, CStartupNewKunshuDlg::kOfficers);
              look(afterThree);
              Click(dlg, CStartupNewKunshuDlg::kOk);
            }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(start.ok);
  EXPECT_FALSE(start.officers);
  EXPECT_EQ(start.ruler, kNone);
  EXPECT_EQ(rulerOffer.front(), 520);
  EXPECT_EQ(std::count(rulerOffer.begin(), rulerOffer.end(), 530), 0);
  EXPECT_FALSE(afterRuler.ok);
  EXPECT_TRUE(afterRuler.officers);
  EXPECT_EQ(afterRuler.ruler, "N");
  EXPECT_TRUE(afterCity.ok);
  // The next check reads three elements from the front, so a shorter list must stop the test here.
  ASSERT_GE(g_citiesOffered.size(), 3u);
  EXPECT_EQ(std::vector<int>(g_citiesOffered.begin(), g_citiesOffered.begin() + 3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(std::count(g_citiesOffered.begin(), g_citiesOffered.end(), 3), 0);  // owned
  EXPECT_NE(g_prompt.find("新勢力2"), std::string::npos);
  EXPECT_EQ(afterNine.lastOfficer, "N");
  EXPECT_EQ(afterThree.lastOfficer, kNone);
  // The record: force 2 as chosen, force 1 untouched.
  EXPECT_EQ(forces.GetRuler(1), 522);
  EXPECT_EQ(forces.GetCity(1), 1);
  EXPECT_EQ(forces.GetCity(0), 1);
  EXPECT_EQ(forces.GetRuler(0), 530);
  // Three chosen officers leave six of the nine slots empty, and an empty slot reads back as 620.
  const std::vector<int> row = {529, 528, 527, 620, 620, 620, 620, 620, 620};
  for (int p = 0; p < 9; ++p) EXPECT_EQ(forces.GetOfficer(1, p), row[p]) << p;
}

TEST_F(NewForceDlgTest, CancelKeepsTheRecordAndClearEmptiesTheForce) {
  Register(3);
  NewForceSetup forces;
  forces.SetRuler(2, 520);
  forces.SetCity(2, 0);
  forces.SetOfficer(2, 0, 521);
  // A second force with a ruler, to show that clearing force 2 leaves the others alone.
  forces.SetRuler(0, 522);
  {
    CStartupNewKunshuDlg dlg(&forces, 2, nullptr);
    WhenIdle({[&] {
      // City 2 is picked in the dialog and then cancelled, so the record must still hold city 0.
      g_city = 2;
      Click(dlg, CStartupNewKunshuDlg::kCity);
      Click(dlg, CStartupNewKunshuDlg::kCancel);
    }});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(forces.GetCity(2), 0);
  }
  CStartupNewKunshuDlg dlg(&forces, 2, nullptr);
  // Clear is the only click: it closes the dialog itself with IDOK, and the emptied city reads
  // back as 54.
  WhenIdle({[&] { Click(dlg, CStartupNewKunshuDlg::kClear); }});
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(forces.GetRuler(2), 620);
  EXPECT_EQ(forces.GetCity(2), 54);
  EXPECT_EQ(forces.GetOfficer(2, 0), 620);
  EXPECT_EQ(forces.GetRuler(0), 522);
}

TEST_F(NewForceDlgTest, WithoutRegisteredOfficersOfAgeNeitherListOpens) {
  Register(2, 190);  // 11 at the start
  NewForceSetup forces;
  CStartupNewKunshuDlg dlg(&forces, 0, nullptr);
  // Both start true, so the checks for false also prove that the idle step ran.
  bool ruler = true, officers = true;
  WhenIdle({[&] {
    ruler = dlg.GetButton(CStartupNewKunshuDlg::kRuler).IsWindowEnabled();
    officers = dlg.GetButton(CStartupNewKunshuDlg::kOfficers).IsWindowEnabled();
    Click(dlg, CStartupNewKunshuDlg::kCancel);
  }});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(ruler);
  EXPECT_FALSE(officers);
}

// The new force's dialog stands laid out at both screen sizes, a full row
// of officers chosen.
TEST_F(NewForceDlgTest, StandsLaidOutAtBothSizes) {
  Register(12);
  NewForceSetup forces;
  forces.SetRuler(0, 530);
  forces.SetCity(0, 1);
  // The dialogs are made by the lambda, which holds forces by reference, so forces must outlive
  // the call.
  OpenAtBothSizes([&] { return std::make_unique<CStartupNewKunshuDlg>(&forces, 0, nullptr); });
}

}  // namespace
