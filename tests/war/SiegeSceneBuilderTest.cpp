// The siege scene builder against a recording stand-in for the animation
// family: which members each scene asks for, in which order, with which
// scene ids and variants, for the troop groups a war has on the field.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/VisualObject.h"
#include "tests/war/WarRulesFixture.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/siegeview/SiegeSceneBuilder.h"
#include "war/siegeview/WarKoujousenView.h"
#include "world/Bushou.h"

namespace {

// Records every Create and answers with a plain object.
class CRecordingFactory : public CSiegeMemberFactory {
 public:
  // Holds its own copy of the member name as a string, so the record does not depend on the
  // request outliving Create.
  struct Call {
    std::string member;
    int scene, variant, x, y;
  };
  // The request is noted before refuse is looked at, so a refused member still shows up in calls.
  // The new object is handed over as a raw pointer; in these tests CTestBuilder::AddSceneObject
  // becomes its owner.
  CVisualObject* Create(const SiegeMemberCall& c) override {
    calls.push_back(Call{c.member, c.scene, c.variant, c.x, c.y});
    return refuse ? nullptr : new CVisualObject;
  }
  // Runs of one class (the member name without its prefix and number), one
  // scene and one variant, as "Class*count@scene[/variant]".
  std::string Summary() const {
    // last is the key of the run being counted, such as "DefHoheiUnitVO1@0", and count its length
    // so far. flush splits the key at '@' and puts the count between the halves: 16 equal calls
    // become "DefHoheiUnitVO1*16@0".
    std::string out, last;
    int count = 0;
    const auto flush = [&] {
      // The first call differs from the empty last and so flushes before anything is counted.
      // Without this return, last.substr(at) would throw, as the empty key has no '@'. An empty
      // call list ends here too.
      if (count == 0) return;
      const std::size_t at = last.find('@');
      out += (out.empty() ? "" : " ") + last.substr(0, at) + "*" + std::to_string(count) + last.substr(at);
    };
    for (const Call& c : calls) {
      // A name shorter than the prefix would make substr throw. The cut at the last '_' below
      // drops the number, so numbered members of one class fall into the same run.
      std::string name = c.member.substr(std::string("CWarKoujousen").size());
      name = name.substr(0, name.rfind('_'));
      std::string key = name + "@" + std::to_string(c.scene) + (c.variant ? "/" + std::to_string(c.variant) : "");
      // A negative x stands for a member without a position of its own; x alone decides, y is not
      // looked at.
      if (c.x >= 0) key += "(" + std::to_string(c.x) + "," + std::to_string(c.y) + ")";
      // flush must run before last is overwritten, as it prints the old key. Only neighbouring
      // calls are merged, so a class that returns after another one gets a second entry and the
      // order of the calls stays visible.
      if (key != last) flush(), last = key, count = 0;
      ++count;
    }
    flush();
    return out;
  }
  std::vector<Call> calls;
  // Set by a test to make Create answer null while it goes on recording.
  bool refuse = false;
};

// The builder with a plain list for its objects.
class CTestBuilder : public CSiegeSceneBuilder {
 public:
  // Owns what the builder adds, so clearing it deletes the objects. Tests compare its size before
  // and after a call to see whether the scene on screen was left alone.
  std::vector<std::unique_ptr<CVisualObject>> objects;
  int updates = 0, veils = 0;

 protected:
  void AddSceneObject(CVisualObject* o) override { objects.emplace_back(o); }
  void RemoveAnimations() override { objects.clear(); }
  void BeginSceneUpdate() override { ++updates; }
  void RefreshVeil() override { ++veils; }
  void PlaySound(int) override {}
};

class SiegeSceneBuilderTest : public warrules::WarSampleTest {
 protected:
  // A fatal assertion in the base SetUp leaves only that function, so the failure has to be tested
  // here before the war is touched. The wall of 500 gives the scenes their gate; the test of the
  // fallen wall sets it to 0.
  void SetUp() override {
    WarSampleTest::SetUp();
    if (HasFatalFailure()) return;
    War().SetDefenceCityWall(500);
    builder_.SetMemberFactory(&factory_);
  }
  // next_ counts the units of both sides together, so a defender added after an attacker takes
  // general 1 of his side, not 0. No general is used twice within a test.
  CWarButai* Add(bool attacker, int troop, bool defected = false) {
    CBushou* b = attacker ? Attacker(next_) : Defender(next_);
    ++next_;
    b->SetHeika(troop);
    CWarButai* u = Unit(b, attacker ? 0 : 3, next_, 0);
    u->SetDefected(defected);
    return u;
  }
  // Clearing first limits the summary to this one scene. A refused scene gives "0: " and one
  // played without members "1: ", so the leading answer tells the two apart.
  std::string Played(int (CSiegeSceneBuilder::*scene)()) {
    factory_.calls.clear();
    const int answer = (builder_.*scene)();
    return std::to_string(answer) + ": " + factory_.Summary();
  }
  // Declared before builder_, which keeps a pointer to it: members are destroyed in reverse order,
  // so the factory outlives the builder.
  CRecordingFactory factory_;
  CTestBuilder builder_;
  int next_ = 0;
};

// What every generic scene ends with when the city still has its gate.
const std::string kTail = " OffHashigoUnitVO1*1@0 OffHashigoUnitVO2*1@0 GateVO1*1@0 JutsuEffectVO1*1@0 RakuraiVO1*2@0";
// Unlike kTail, this and kCavalry have no leading space; a test that joins them puts the space in
// itself.
const std::string kDefInfantry =
    "DefHoheiUnitVO1*16@0 DefHoheiUnitVO2*12@0 DefHoheiIshiUnitVO1*2@0 DefHoheiUnitVO3*17@0";
const std::string kCavalry = "OffKiheiUnitVO1*5@0 OffKiheiUnitVO2*7@0 OffShoushaUnitVO3*1@0 OffKiheiUnitVO3*6@0";

TEST_F(SiegeSceneBuilderTest, CavalryAgainstInfantryStandsStillThenCharges) {
  Add(true, 2);   // 騎兵
  Add(false, 0);  // 步兵
  EXPECT_EQ(Played(&CSiegeSceneBuilder::PlayIdleScene), "1: " + kDefInfantry + " " + kCavalry + kTail);
  // The second assault: the cavalry's middle set charges (9) and the gate
  // answers it; the wall infantry stands, without ladders.
  EXPECT_EQ(Played(&CSiegeSceneBuilder::PlayAssaultScene2),
            "1: OffKiheiUnitVO1*5@0 OffKiheiUnitVO2*7@9 OffShoushaUnitVO3*1@9 OffKiheiUnitVO3*6@0 GateVO1*1@9 "
            "DefHoheiUnitVO1*16@0 DefHoheiUnitVO3*17@0 DefHoheiUnitVO2*12@0 DefHoheiIshiUnitVO1*2@0");
  // Scenes whose troops are not there are refused and leave the screen.
  const std::size_t shown = builder_.objects.size();
  // The screen still holds the second assault, 67 members by the summary above. A refusal must
  // come before the old scene is removed, or the size check after this loop fails.
  for (auto scene : {&CSiegeSceneBuilder::PlayAssaultScene1, &CSiegeSceneBuilder::PlayDefenceScene4,
                     &CSiegeSceneBuilder::PlayGateRushScene1, &CSiegeSceneBuilder::PlayFeintScene3})
    EXPECT_EQ(Played(scene), "0: ");
  EXPECT_EQ(builder_.objects.size(), shown);
}

TEST_F(SiegeSceneBuilderTest, DefendersCavalryAndSiegeTowersAreNeverShown) {
  CWarButai* cavalry = Add(false, 2);
  CWarButai* tower = Add(false, 5);
  EXPECT_EQ(CSiegeSceneBuilder::GetSceneGroup(cavalry), CSiegeSceneBuilder::kHiddenGroup);
  EXPECT_EQ(CSiegeSceneBuilder::GetSceneGroup(tower), CSiegeSceneBuilder::kHiddenGroup);
  EXPECT_EQ(CSiegeSceneBuilder::GetSceneGroup(nullptr), CSiegeSceneBuilder::kHiddenGroup);
  // Hidden units do not make the idle scene fail: it answers 1 and asks for just the members that
  // do not depend on a troop group.
  EXPECT_EQ(Played(&CSiegeSceneBuilder::PlayIdleScene), "1:" + kTail);
  for (auto scene : {&CSiegeSceneBuilder::PlayUnrestSceneDef, &CSiegeSceneBuilder::PlayKuujouScene1,
                     &CSiegeSceneBuilder::PlayFeintScene1})
    EXPECT_EQ(Played(scene).find("Def"), std::string::npos);
  EXPECT_EQ(builder_.PlayLightningOnButai(cavalry), 0);
}

TEST_F(SiegeSceneBuilderTest, UnitsThatChangedSidesAreDrawnByTheTurncoatMembers) {
  struct Case {
    bool attacker;
    int troop;
    int group;
    const char* summary;
  };
  // Troop 2 and troop 5 of the defence, hidden while loyal, get groups 12 and 15 once they have
  // defected, so the change of sides has to be tested before the hiding rule.
  const Case cases[] = {
      {true, 0, 8, "OffNegaeriHoheiUnitVO1*6@0"},
      {true, 4, 9, "OffNegaeriDoheiUnitVO1*6@0 OffNegaeriYaUnitVO1*1@0"},
      {false, 2, 12, "DefNegaeriKiheiUnitVO1*5@0"},
      {false, 5, 15,
       "DefNegaeriSeiranUnitVO1*1@0 DefNegaeriSeiranYaUnitVO1*1@0 DefNegaeriSeiranManUnitVO1*3@0 "
       "DefNegaeriSeiranMaskVO1*1@0"},
  };
  for (const Case& c : cases) {
    CWarButai* u = Add(c.attacker, c.troop, true);
    EXPECT_EQ(CSiegeSceneBuilder::GetSceneGroup(u), c.group);
    EXPECT_EQ(Played(&CSiegeSceneBuilder::PlayKuujouScene2), std::string("1: ") + c.summary);
    // Takes the unit off the field, so the next case's summary holds one group and not the earlier
    // ones as well.
    u->SetState(kButaiWithdrawn);
  }
}

TEST_F(SiegeSceneBuilderTest, AttackScenesFollowTheTablesAndA194PlaysNothing) {
  CWarButai* infantry = Add(true, 0);
  CWarButai* cavalry = Add(false, 2);
  CWarButai* bowmen = Add(false, 4);
  builder_.PlayIdleScene();
  const std::size_t shown = builder_.objects.size();
  factory_.calls.clear();
  // The attacker's infantry cannot reach the wall's cavalry: answered, but
  // nothing changes.
  EXPECT_EQ(builder_.PlayAttackScene(infantry, cavalry, 0), 1);
  EXPECT_TRUE(factory_.calls.empty());
  EXPECT_EQ(builder_.objects.size(), shown);
  // Two units of one side are no attack.
  EXPECT_EQ(builder_.PlayAttackScene(cavalry, bowmen, 0), 0);
  EXPECT_EQ(builder_.PlayAttackScene(infantry, bowmen, 1), 1);
  EXPECT_EQ(factory_.calls.front().scene, 14);
  // front() below has to be the first request of the next attack, so the calls of this one must
  // go.
  factory_.calls.clear();
  // The first argument is the unit that attacks. The same pair the other way round plays scene 30
  // instead of 14.
  EXPECT_EQ(builder_.PlayAttackScene(bowmen, infantry, 0), 1);
  EXPECT_EQ(factory_.calls.front().scene, 30);

  // The tables' corners and their turncoat rows.
  EXPECT_EQ(CSiegeSceneBuilder::AttackerTableScene(0, 0), 13);
  EXPECT_EQ(CSiegeSceneBuilder::AttackerTableScene(4, 9), 64);
  EXPECT_EQ(CSiegeSceneBuilder::AttackerTableScene(8, 3), 82);
  EXPECT_EQ(CSiegeSceneBuilder::DefenderTableScene(9, 4), 107);
  EXPECT_EQ(CSiegeSceneBuilder::DefenderTableScene(0, 9), kSiegeScenePlaysNothing);
  EXPECT_EQ(CSiegeSceneBuilder::DefenderTableScene(10, 0), kSiegeScenePlaysNothing);
}

// The summary leaves out a variant of 0, so each bare "@13" shows a member that was not given the
// variant; the "/1" stands at the three OffYaUnit classes alone.
TEST_F(SiegeSceneBuilderTest, TheVariantReachesOnlyTheShooters) {
  Add(true, 4);  // 弩兵
  factory_.calls.clear();
  builder_.PlayScene(13, 1);
  EXPECT_EQ(factory_.Summary(),
            "OffDoheiUnitVO1*12@13 OffShoushaUnitVO1*1@13 OffYaUnitVO1*1@13/1 BrokenWallVO1*1@13 SandCloudVO1*1@13 "
            "OffDoheiUnitVO2*11@13 OffShoushaUnitVO4*1@13 OffYaUnitVO2*1@13/1 OffDoheiUnitVO3*12@13 "
            "OffYaUnitVO3*1@13/1 OffHashigoUnitVO1*1@13 OffHashigoUnitVO2*1@13 GateVO1*1@13 JutsuEffectVO1*1@13 "
            "RakuraiVO1*2@13");
}

TEST_F(SiegeSceneBuilderTest, SurpriseAttacksNeedAnAttackerGroup) {
  Add(false, 0);
  // Puts a scene on screen first, so that the unchanged object count below shows that a refused
  // surprise attack does not clear it.
  builder_.PlayIdleScene();
  const std::size_t shown = builder_.objects.size();
  factory_.calls.clear();
  EXPECT_EQ(builder_.PlayKishuuSceneA(), 0);
  EXPECT_EQ(builder_.PlayKishuuSceneB(), 0);
  EXPECT_TRUE(factory_.calls.empty());
  EXPECT_EQ(builder_.objects.size(), shown);

  // With siege towers only, their scene; defender infantry present, so no
  // extra gate guards.
  Add(true, 5);
  EXPECT_EQ(builder_.PlayKishuuSceneA(), 1);
  EXPECT_EQ(factory_.calls.front().scene, 187);
  // Without defender infantry someone still comes out at the gate.
  War().GetButai(0)->SetState(kButaiWithdrawn);
  factory_.calls.clear();
  EXPECT_EQ(builder_.PlayKishuuSceneB(), 1);
  // The text is searched as one piece, so it also fixes the order: the five gate guards come
  // directly after the two RakuraiVO1 members.
  EXPECT_NE(factory_.Summary().find("RakuraiVO1*2@192 DefHoheiUnitVO2*5@192"), std::string::npos)
      << factory_.Summary();
}

TEST_F(SiegeSceneBuilderTest, TheGateIsGoneOnceTheWallIsDown) {
  Add(true, 0);
  Add(false, 4);
  War().SetDefenceCityWall(0);
  for (auto scene : {&CSiegeSceneBuilder::PlayIdleScene, &CSiegeSceneBuilder::PlayAssaultScene5,
                     &CSiegeSceneBuilder::PlayDefenceScene2, &CSiegeSceneBuilder::PlayGateRushScene3,
                     &CSiegeSceneBuilder::PlayFloodScene, &CSiegeSceneBuilder::PlayDiggingScene})
    EXPECT_EQ(Played(scene).find("Gate"), std::string::npos);
  // The flood is still played, hence the 1, but with the wall at 0 it asks for no member, although
  // both sides have units.
  EXPECT_EQ(Played(&CSiegeSceneBuilder::PlayFloodScene), "1: ");
}

TEST_F(SiegeSceneBuilderTest, ScenesOutsideTheSchemeAndRefusingMembersAddNothing) {
  Add(true, 0);
  // -1 and 194 lie just outside the accepted ids 0 to 193, the same range to which ParseSceneId
  // limits its result.
  for (int scene : {-1, 194, 100000}) {
    factory_.calls.clear();
    EXPECT_EQ(builder_.PlayScene(scene, 0), 0) << scene;
    EXPECT_TRUE(factory_.calls.empty()) << scene;
  }
  // Tested while the factory still answers, so this 0 comes from the scene id and not from a
  // missing member.
  EXPECT_EQ(builder_.PlayMonsterScene(171), 0);
  factory_.refuse = true;
  // A scene counts as played even if no member could be made. Null members have to be dropped
  // before AddSceneObject, which would store them as entries; a single effect, by contrast,
  // reports 0.
  EXPECT_EQ(builder_.PlayScene(0, 0), 1);
  EXPECT_TRUE(builder_.objects.empty());
  EXPECT_EQ(builder_.PlayEffectOnButai(War().GetButai(0)), 0);
  EXPECT_EQ(builder_.PlayMonsterScene(176), 0);
}

TEST_F(SiegeSceneBuilderTest, EffectsAndFiresAddToTheScene) {
  CWarButai* bowmen = Add(false, 4);
  CWarButai* turncoat = Add(true, 0, true);
  builder_.PlayIdleScene();
  const std::size_t shown = builder_.objects.size();
  factory_.calls.clear();
  EXPECT_EQ(builder_.PlayEffectOnButai(bowmen), 1);
  EXPECT_EQ(builder_.PlayEffectOnButaiC(turncoat), 1);
  EXPECT_EQ(builder_.PlayEffectOnButaiB(Add(false, 0)), 1);
  CWarButaiList both;
  both.AddTail(turncoat);
  both.AddTail(bowmen);
  EXPECT_EQ(builder_.PlayEffectOnList(both), 1);
  EXPECT_EQ(builder_.PlayLightningOnButai(turncoat), 1);
  EXPECT_EQ(factory_.Summary(),
            "JutsuEffectVO1*1@114 JutsuEffectVO1*1@148 JutsuEffectVO1*1@129 JutsuEffectVO1*1@130 "
            "JutsuEffectVO1*1@132 RakuraiVO1*2@164");
  // Five JutsuEffectVO1 and two RakuraiVO1 members make 7. Effects are laid over the idle scene,
  // whose objects stay.
  EXPECT_EQ(builder_.objects.size(), shown + 7);

  // Set before PlayScene because the fires are added while a scene is built. They carry positions,
  // which is why their summary entries end in coordinates.
  builder_.m_fireSetB = 1;
  factory_.calls.clear();
  builder_.PlayScene(0, 0);
  const std::string fires = factory_.Summary();
  EXPECT_NE(fires.find("LargeFireVO1*1@0(364,727)"), std::string::npos);
  EXPECT_NE(fires.find("SmallFireVO1*1@0(863,341)"), std::string::npos);
  EXPECT_EQ(fires.find("(211,154)"), std::string::npos);  // set A is off
}

TEST_F(SiegeSceneBuilderTest, DeveloperModeCountsEveryGroupEvenInAnEmptyWar) {
  for (int g = 0; g < 16; ++g) EXPECT_FALSE(builder_.HasUnitGroup(g)) << g;
  builder_.m_developerMode = 1;
  for (int g = 0; g < 16; ++g) EXPECT_TRUE(builder_.HasUnitGroup(g)) << g;
  EXPECT_EQ(builder_.PlayAssaultScene8(), 1);
  CWarButaiList none;
  // The list query is static and takes no builder, so the developer mode set above does not reach
  // it and an empty list has no group.
  EXPECT_FALSE(CSiegeSceneBuilder::ListHasUnitGroup(none, 0));
}

TEST(SiegeSceneIdPrompt, ReadsABoundedDecimal) {
  const struct {
    const char* text;
    int scene;
  } cases[] = {{"", 0},      {"abc", 0},   {"-5", 0},  {"12", 12},          {"7x", 7},
               {"193", 193}, {"194", 193}, {" 42", 42}, {"99999999999999999", 193},
               {"0000000001234", 1}};  // only the first ten bytes count
  // Reading stops at the first character that is no digit, so "7x" gives 7. The first ten bytes of
  // the long row of nines make 9999999999, more than a 32-bit int holds, and must still end at
  // 193.
  for (const auto& c : cases) EXPECT_EQ(CWarKoujousenView::ParseSceneId(c.text), c.scene) << c.text;
  EXPECT_EQ(CWarKoujousenView::ParseSceneId(nullptr), 0);
}

}  // namespace
