// The strategies' availability and effects on fixture wars of the sample
// world.
#include <memory>
#include <string>
#include <vector>

#include "tests/war/WarRulesFixture.h"
#include "war/WarButaiList.h"
#include "world/Presenter.h"
#include "world/PresentationRecorder.h"
#include "world/Services.h"
#include "war/WarSenbokuCommand.h"
#include "war/WarStrategyCommands.h"
#include "world/Rank.h"

namespace warrules {
namespace {

class StrategyTest : public WarRulesTest {
 protected:
  // Builds a new command on the shared host at each call, so no command carries state from one
  // check to the next. The default branch serves 47, the last kind the tests loop over, but would
  // also take any number outside 35 to 46.
  std::unique_ptr<CWarStrategyCommand> Make(int kind, CWarButai* u) {
    switch (kind) {
      case 35:
        return std::make_unique<CWarZouyouCommand>(&Host(), u);
      case 36:
        return std::make_unique<CWarManbaCommand>(&Host(), u);
      case 37:
        return std::make_unique<CWarKobuCommand>(&Host(), u);
      case 38:
        return std::make_unique<CWarSenninCommand>(&Host(), u);
      case 39:
        return std::make_unique<CWarHentenCommand>(&Host(), u);
      case 40:
        return std::make_unique<CWarFuukouCommand>(&Host(), u);
      case 41:
        return std::make_unique<CWarRakuraiCommand>(&Host(), u);
      case 42:
        return std::make_unique<CWarGenjutsuCommand>(&Host(), u);
      case 43:
        return std::make_unique<CWarHankanCommand>(&Host(), u);
      case 44:
        return std::make_unique<CWarKyuuenCommand>(&Host(), u);
      case 45:
        return std::make_unique<CWarAnsatsuCommand>(&Host(), u);
      case 46:
        return std::make_unique<CWarZoukeiCommand>(&Host(), u);
      default:
        return std::make_unique<CWarSeishiCommand>(&Host(), u);
    }
  }
};

TEST_F(StrategyTest, AvailabilityNeedsTheRecordTheMainArmyAndTheCondition) {
  CWarManager& w = War();
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  // These lines meet the conditions of several strategies at once: wounded allies for 仙術, an enemy
  // support army (kind 5) on the field for 反間, and a reinforcement still on its way for 急援.
  a->SetWounded(100);
  CWarButai* d = Unit(Defender(0), 3, 5, 4);
  CWarButai* support = Unit(Defender(1), 5, 6, 4);
  CWarButai* late = Unit(Attacker(1), 1, -1, -1);
  late->SetState(kButaiWaiting);
  late->SetArrivalDay(10);
  // Days count down, so with 20 left an arrival on day 10 is ten days off, and day 19, used
  // further below, is tomorrow.
  w.SetDaysLeft(20);
  w.GetWeather()->SetWeather(kWeatherHeavyRain);
  (void)d, (void)support;
  // With every condition met, only the record decides.
  for (int kind = 35; kind <= 47; ++kind) {
    // 幻術 needs clouds where 落雷 needs heavy rain, so the weather changes for this one kind and is
    // put back at the next.
    if (kind == 42) w.GetWeather()->SetWeather(kWeatherCloudy);
    if (kind == 43) w.GetWeather()->SetWeather(kWeatherHeavyRain);
    EXPECT_FALSE(Make(kind, a)->Check(-1)) << kind;
    // A strategy's record number is its kind less 28: 35 looks for 7 and 47 for 19. Check is asked
    // just before and just after this line, so the record alone turns the answer.
    w.AddSakuryaku(kind - 28, 0, -1, -1);
    EXPECT_TRUE(Make(kind, a)->Check(-1)) << kind;
    w.AddSakuryaku(kind - 28, 1, -1, -1);
    for (int other : {1, 2}) {
      // The record is still there, so the refusal comes from the army kind alone.
      a->SetArmyKind(other);
      EXPECT_FALSE(Make(kind, a)->Check(-1)) << kind << " army " << other;
    }
    // Back to the main army, or the next kind would be refused for the wrong reason.
    a->SetArmyKind(0);
  }
  struct Row {
    const char* name;
    int kind;
    int weather;
    bool can;
  } rows[] = {{"落雷 in rain", 41, kWeatherRain, false},
              {"落雷 in heavy rain", 41, kWeatherHeavyRain, true},
              {"幻術 in fair weather", 42, kWeatherFair, false},
              {"幻術 under clouds", 42, kWeatherCloudy, true}};
  // The records added in the loop above stay in the war, so here only the weather decides.
  for (const Row& r : rows) {
    w.GetWeather()->SetWeather(r.weather);
    EXPECT_EQ(Make(r.kind, a)->Check(-1), r.can) << r.name;
  }
  // 幻術 with every enemy confused, 暗殺 with every enemy officer at health 7.
  for (CWarButai* u : {d, support}) u->SetMark(kMarkConfused);
  EXPECT_FALSE(Make(42, a)->Check(-1));
  for (CWarButai* u : {d, support}) u->GetBushou()->SetHealth(7);
  EXPECT_FALSE(Make(45, a)->Check(-1));
  // One enemy officer below health 7 is enough, though the other is still at 7.
  d->GetBushou()->SetHealth(6);
  EXPECT_TRUE(Make(45, a)->Check(-1));
  // 急援: not when the reinforcement arrives tomorrow or has arrived.
  late->SetArrivalDay(19);
  EXPECT_FALSE(Make(44, a)->Check(-1));
  // 仙術: not without wounded allies.
  a->SetWounded(0);
  EXPECT_FALSE(Make(38, a)->Check(-1));
  // 反間: not without the enemy's support army on the field.
  support->SetState(kButaiWaiting);
  EXPECT_FALSE(Make(43, a)->Check(-1));
}

TEST_F(StrategyTest, MoraleStrikesAndTheEdict) {
  CWarManager& w = War();
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* d = Unit(Defender(0), 3, 5, 4);
  Host().SetShowMessages(false);

  CWarManbaCommand insult(&Host(), a);
  // Odd rounds use the plain insult, 5 or 10 points, and even rounds the strong one, 10 or 15. The
  // return value is the full blow even if less morale was left: from 7, a blow of 10 returns 10
  // and leaves 0.
  for (int i = 0; i < 40; ++i) {
    w.SetDefenderMorale(7);
    const int took = i % 2 ? insult.Insult() : insult.InsultStrong();
    EXPECT_TRUE(i % 2 ? (took == 5 || took == 10) : (took == 10 || took == 15)) << took;
    EXPECT_EQ(w.GetDefenderMorale(), std::max(7 - took, 0));
  }
  CWarKobuCommand inspire(&Host(), a);
  for (int i = 0; i < 20; ++i) {
    // Even rounds start at 95 to reach the cap of 100, odd rounds at 50, where the whole gain
    // shows as 60 or 65. The returned gain is not cut by the cap.
    w.SetAttackerMorale(i % 2 ? 50 : 95);
    const int gave = inspire.InspireStrong();
    EXPECT_TRUE(gave == 10 || gave == 15) << gave;
    EXPECT_EQ(w.GetAttackerMorale(), std::min((i % 2 ? 50 : 95) + gave, 100));
  }

  // Lightning never strikes more often than there are units, and gives no
  // target on a side without units.
  CWarRakuraiCommand lightning(&Host(), a);
  for (int i = 0; i < 20; ++i) EXPECT_LE(lightning.RollStrikes(), 2);
  d->SetState(kButaiOut);
  for (int i = 0; i < 20; ++i) {
    CWarButai* t = lightning.PickStrikeTarget();
    // The caster's own unit can be hit, and a pick may also find nobody, so both answers are
    // accepted.
    EXPECT_TRUE(t == nullptr || t == a);
  }
  // With one unit left the limit is 1 and the roll still gives 1, so there is at least one strike
  // while a unit stands.
  EXPECT_EQ(lightning.RollStrikes(), 1);
  a->SetState(kButaiOut);
  EXPECT_EQ(lightning.RollStrikes(), 0);
  EXPECT_EQ(lightning.PickStrikeTarget(), nullptr);
  // Both units return to the field, because the edict checks below look at whether they are
  // active.
  a->SetState(kButaiOnField), d->SetState(kButaiOnField);

  // An edict against a force of court rank 0 is ignored whatever the chance.
  CKunshu* attacker = w.GetAttackerKunshu();
  ASSERT_TRUE(IsValidKunshu(attacker));
  CRank* top = Data().GetRank(0);
  ASSERT_TRUE(IsValidRank(top));
  attacker->SetRank(top);
  a->GetBushou()->SetAbilityRaw(1, 100);
  attacker->SetCourtContribution(250);
  CWarSeishiCommand edict(&Host(), a);
  // Ten tries, with intelligence 100 and a court contribution of 250, show that the refusal does
  // not hang on a lucky roll.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(edict.ApplyEdict(), 0);
  EXPECT_TRUE(d->IsActive());
  EXPECT_FALSE(w.TestFlag(kWarAutoDecided));
  attacker->SetRank(NoneRank());
  // Read after the ignored edicts, so the comparison below measures this one call.
  const int morale = w.GetAttackerMorale();
  // Without the rank the outcome is still open, so both are accepted: 1 decides the war and takes
  // the attacking unit off the field, 2 costs the attacker 5 morale, not below 0.
  const int result = edict.ApplyEdict();
  if (result == 1) {
    EXPECT_TRUE(w.TestFlag(kWarAutoDecided));
    EXPECT_FALSE(a->IsActive());
  } else {
    EXPECT_EQ(result, 2);
    EXPECT_EQ(w.GetAttackerMorale(), std::max(morale - 5, 0));
  }
}

// The assassin, the edict and the plague omen show their picture ids in the
// picture-message window, not as a kind of the small picture window.
TEST_F(StrategyTest, TheAssassinAndTheEdictShowTheirPictures) {
  CWarButai* a = Unit(Defender(0), 3, 5, 5);
  CWarButai* t = Unit(Attacker(0), 0, 5, 4);
  // Keeps the entry kind next to the picture id, so the right picture in the wrong window still
  // fails the comparison.
  const auto pictures = [] {
    std::vector<std::string> out;
    for (const PresentedEntry& e : PresenterRecord().Entries())
      if (e.kind == "picture" || e.kind == "picture-message")
        out.push_back(e.kind + " " + std::to_string(e.numbers.at(0)));
    return out;
  };
  // The whole list is compared, so the record is emptied before each announcement; a picture left
  // from the one before would count as a second entry.
  PresenterRecord().ClearRecord();
  CWarAnsatsuCommand(&Host(), a).AnnounceAssassination(t);
  EXPECT_EQ(pictures(), std::vector<std::string>{"picture-message 7699"});
  PresenterRecord().ClearRecord();
  CWarSeishiCommand(&Host(), a).AnnounceEdictArrival();
  EXPECT_EQ(pictures(), std::vector<std::string>{"picture-message 7700"});
  PresenterRecord().ClearRecord();
  CWarSenbokuCommand(&Host(), a).Sicken(t);
  EXPECT_EQ(pictures(), std::vector<std::string>{"picture-message 7699"});
}

TEST_F(StrategyTest, RumoursThinTheTargetByItsIntelligence) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Defender(0), 3, 5, 4);
  struct Row {
    int intelligence, soldiers, left;
  } rows[] = {{50, 3000, 3000 - 4 * 3000 / 100},
              {100, 3000, 3000 - 1 * 3000 / 100},
              {0, 3000, 3000 - 6 * 3000 / 100},
              {90, 55, 55 - 2 * 55 / 100}};
  // The four rows fit a loss of 6 percent less one for each full 20 points of intelligence: 50
  // gives 4 percent, so 3000 men become 2880. Division drops the fraction: at 90 the loss is 2
  // percent of 55, which is 1 man, leaving 54.
  CWarZouyouCommand rumour(&Host(), a);
  for (const Row& r : rows) {
    t->GetBushou()->SetAbilityRaw(1, r.intelligence);
    t->SetHeishi(r.soldiers);
    PresenterRecord().ClearRecord();
    rumour.RumourWeakens(t);
    EXPECT_EQ(t->GetHeishi(), r.left) << r.intelligence;
    bool told = false;
    // The message must name the men left after the loss, so the number shown and the number stored
    // cannot drift apart.
    for (const std::string& s : Shown()) told |= s.find("只剩下" + std::to_string(r.left) + "人") != std::string::npos;
    EXPECT_TRUE(told) << r.intelligence;
  }
}

// 仙術 cures an ill officer after he has said so: when he speaks, he is
// still the ill man the healer found.
TEST_F(StrategyTest, TheHermitsArtsCureAfterTheCuredOfficerSpeaks) {
  CWarButai* a = Unit(Attacker(0), 0, 5, 5);
  CWarButai* t = Unit(Attacker(1), 0, 5, 6);
  a->GetBushou()->SetAbilityRaw(1, 100);
  t->GetBushou()->SetPlayerIndex(0);  // a player's battle: its words are shown
  // Notes the ill officer's health at the moment he speaks, then passes the speech on so that it
  // is recorded as usual.
  struct Watch : CRecordingPresenter {
    CBushou* ill = nullptr;
    std::vector<int> healthWhenSpeaking;
    void ShowBushouSpeech(CBushou* speaker, const char* text, int wait, int placement) override {
      if (speaker == ill) healthWhenSpeaking.push_back(ill->GetHealth());
      CRecordingPresenter::ShowBushouSpeech(speaker, text, wait, placement);
    }
  } watch;
  watch.ill = t->GetBushou();
  CUseTwin<CPresenter> useWatch(Services().presenter, watch);
  // Half the healer's intelligence is the chance of the cure: seeds until
  // one cures.
  t->GetBushou()->SetHealth(4);
  // With the healer at 100 each seed has an even chance, and the loop stops at the first cure.
  // Speeches are cleared and the wounded set again each time, so only the curing attempt is
  // judged.
  for (std::uint32_t seed = 1; seed < 50 && t->GetBushou()->GetHealth() != 0; ++seed) {
    watch.healthWhenSpeaking.clear();
    t->SetWounded(300);
    SetRandomSeed(seed);
    CWarSenninCommand arts(&Host(), a);
    CWarButaiList list(50);
    list.AddTail(t);
    arts.HealAll(list);
  }
  // If no seed cured him there is nothing to compare, so the test stops here.
  ASSERT_EQ(t->GetBushou()->GetHealth(), 0);
  // Exactly one speech, made at health 4; a 0 here would mean the cure came before the words.
  EXPECT_EQ(watch.healthWhenSpeaking, (std::vector<int>{4}));
}

}  // namespace
}  // namespace warrules
