// The scripted scenes of the campaign battles, headless on the kit's world:
// every row of the scene table played from a fixture that makes its
// trigger hold, and not played with each term of the trigger made false;
// the scene check in the unit queue and after the day end; scripted duels;
// the fire.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SoundManager.h"
#include "tests/support/EngineTwins.h"
#include "tests/war/FieldTurnSupport.h"
#include "tools/CampaignKit.h"
#include "war/SenjutsuMapData.h"
#include "war/SenjutsuScript.h"
#include "war/WarWeather.h"
#include "war/campaign/CampaignScenes.h"
#include "war/campaign/SenjutsuEventProcess.h"
#include "war/field/FieldHooks.h"
#include "war/field/WarYasenTrapProcess.h"
#include "world/Item.h"
#include "world/Spot.h"

namespace {

using fieldturn::RunToEnd;
using warrules::Utf8;

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t at = text.find(sep);
    std::string_view part = text.substr(0, at);
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (!part.empty()) out.push_back(part);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return out;
}
std::vector<int> Ids(std::string_view term) {
  std::vector<int> out;
  const std::size_t colon = term.find(':');
  if (colon == std::string_view::npos) return out;
  for (std::string_view n : Split(term.substr(colon + 1), ',')) out.push_back(std::atoi(std::string(n).c_str()));
  return out;
}

// Every officer a row names, in order of first mention.
std::vector<int> NamedOfficers(const CampaignSceneRow& row) {
  std::vector<int> out;
  auto add = [&](int id) {
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
  };
  for (const char* text : {row.trigger, row.effects, row.afterEffects})
    for (std::string_view t : Split(text ? text : "", ';')) {
      if (t.front() == '!') t.remove_prefix(1);
      if (t.substr(0, 2) == "d:" || t.substr(0, 4) == "duel") {
        if (t.substr(0, 4) == "duel") {
          const std::vector<int> ids = Ids(t);
          add(ids[0]), add(ids[1]);
        }
        continue;
      }
      // A ruler named by R need not be on the field.
      const std::vector<int> ids = Ids(t);
      for (std::size_t i = 0; i < ids.size(); ++i)
        if (t[0] != 'R' || i == 0) add(ids[i]);
    }
  for (const char* text : {row.sequence, row.after})
    for (std::string_view t : Split(text ? text : "", ';'))
      if (std::isdigit(static_cast<unsigned char>(t.front()))) add(std::atoi(std::string(t).c_str()));
  return out;
}

// The kit's world of a battle and its set-up script, made once.
struct BattleWorld {
  std::vector<std::uint8_t> body;
  std::vector<std::uint8_t> script;
};
const BattleWorld& WorldOf(int battle) {
  static std::map<int, BattleWorld> worlds;
  auto it = worlds.find(battle);
  if (it != worlds.end()) return it->second;
  BattleWorld w;
  w.body = tavo::tool::BuildScenarioBody(SenjutsuBattleTable[battle].scenario, 1);
  const std::string text = tavo::tool::BuildCampaignScript(battle, 1);
  CSenjutsuScript compiler;
  const std::vector<std::uint8_t> bytes(text.begin(), text.end());
  EXPECT_TRUE(compiler.CompileText(bytes.data(), bytes.size(), w.script));
  return worlds.emplace(battle, std::move(w)).first->second;
}

class CampaignScenesTest : public fieldturn::FieldTurnTest {
 protected:
  // The game's scenes, unless a case stands in for the check.
  CFieldHooksTwin fieldHooks_;
  CUseTwin<CFieldHooks> useFieldHooks_{WarServices().fieldHooks, fieldHooks_};
  // The scenes' opening sound.
  CFakeSound sound_;

  // The battle's world and war: its cities, the bare field, and a unit for
  // every officer the row names in the army the battle's set-up gives him,
  // each far from the others.
  void Battle(int battle, const std::vector<int>& officers) {
    const BattleWorld& world = WorldOf(battle);
    DestroyWarYasenMap();
    DestroyWarManager();
    ReadWholeBody(Data(), BodyLayout::Scenario, world.body.data());
    CSenjutsuMapData setup;
    ASSERT_EQ(setup.Run(world.script.data(), world.script.size()), world.script.size());
    CWarManager& w = *CreateWarManager();
    for (int k = 0; k < 6; ++k)
      if (IsValidToshi(setup.GetArmyToshi(k))) w.SetArmyToshi(k, setup.GetArmyToshi(k));
    w.SetCampaignBattle(battle);
    w.SetAttackerMorale(50);
    w.SetDefenderMorale(50);
    w.SetDaysLeft(28);
    w.GetWeather()->SetWeather(kWeatherFair);
    w.GetWeather()->SetWind(2);
    Field(kTerrainPlain);
    int attackers = 0, defenders = 0;
    for (int id : officers) {
      CBushou* b = Data().GetBushou(id);
      ASSERT_TRUE(IsValidBushou(b)) << "officer " << id;
      const int entry = setup.FindButai(id);
      ASSERT_GE(entry, 0) << "battle " << battle << " fields no officer " << id;
      const int kind = setup.GetButaiArmyKind(entry);
      // The set-up puts every officer of an army under its ruler.
      if (CBushou* ruler = setup.GetArmyKunshuBushou(kind); IsValidBushou(ruler) && IsValidKunshu(ruler->GetKunshu()))
        b->SetKunshu(ruler->GetKunshu());
      b->SetSoldiersRaw(3000);
      b->SetPlayerIndex(-1);
      int& n = kind <= 2 ? attackers : defenders;
      CWarButai* u = Unit(b, kind, 1 + 3 * (n % 6), (kind <= 2 ? 15 : 4) + 3 * (n / 6));
      ++n;
      u->SetStamina(100);
    }
    ClearPlayed();
  }
  CWarButai* U(int id) { return War().FindButaiOfBushou(Data().GetBushou(id)); }
  void Next(int a, int b) {
    if (!U(a) || !U(b)) {
      ADD_FAILURE() << "no unit of " << a << " or " << b;
      return;
    }
    U(b)->SetPos(U(a)->GetPos().x + 1, U(a)->GetPos().y);
  }
  void Apart(int a, int b) {
    if (!U(a) || !U(b)) {
      ADD_FAILURE() << "no unit of " << a << " or " << b;
      return;
    }
    U(b)->SetPos(U(a)->GetPos().x + 3, U(a)->GetPos().y);
  }
  void Water(CWarButai* u, bool on) {
    GetWarYasenMap()->GetCell(u->GetPos().x, u->GetPos().y)->SetTerrain(on ? kTerrainRiver : kTerrainPlain);
  }

  // Runs one check to its end; its flag.
  int Check(int mode, CWarButai* challenger = nullptr, CWarButai* challenged = nullptr) {
    struct Args {
      int mode;
      int* flag;
      CWarButai *a, *b;
    } args{mode, &flag_, challenger, challenged};
    flag_ = -1;
    const int steps = RunToEnd(
        doc_.get(),
        [](CTask* parent, void* p) -> CTask* {
          auto* a = static_cast<Args*>(p);
          return MakeSenjutsuEventProcess(parent, a->mode, a->flag, a->a, a->b);
        },
        &args, 2000);
    EXPECT_GT(steps, 0) << "the check did not end";
    return flag_;
  }

  void ClearPlayed() {
    PresenterRecord().ClearRecord();
    CFakeSound::Effects().clear();
  }
  // The opening sound, then the speeches, pictures and messages in order:
  // "sound 86", "L name text" (the side of the speech window's placement:
  // L 1, R 2, C the plain window), "picture N", "picture message N",
  // "M text".
  std::vector<std::string> Played() {
    std::vector<std::string> out;
    const std::string opening = GetSEFileName(86);
    for (const std::string& path : CFakeSound::Effects())
      if (path.find(opening) != std::string::npos) out.push_back("sound 86");
    static const char* const kSides[] = {"C", "L", "R"};
    auto side = [](const PresentedEntry& e, std::size_t at) {
      const long placement = e.numbers.size() > at ? e.numbers[at] : 0;
      return std::string(placement >= 0 && placement <= 2 ? kSides[placement] : "?");
    };
    for (const PresentedEntry& e : PresenterRecord().Entries()) {
      if (e.kind == "speech") {
        out.push_back(side(e, 0) + " " + Utf8(Data().GetBushou(std::atoi(e.who.c_str()))->GetName()) + " " +
                      Utf8(e.text.value_or("")));
      } else if (e.kind == "named") {
        out.push_back(side(e, 1) + " " + Utf8(e.who) + " " + Utf8(e.text.value_or("")));
      } else if (e.kind == "message") {
        out.push_back("M " + Utf8(e.text.value_or("")));
      } else if (e.kind == "picture-message") {
        out.push_back("picture message " + std::to_string(e.numbers.at(0)));
      } else if (e.kind == "picture") {
        out.push_back("picture " + std::to_string(e.numbers.at(0)));
      }
    }
    return out;
  }
  // What a sequence should show, from the row's items.
  std::vector<std::string> Expected(const char* sequence, bool sound) {
    std::vector<std::string> out;
    if (sound && sequence && *sequence) out.push_back("sound 86");
    for (std::string_view t : Split(sequence ? sequence : "", ';')) {
      const std::string item(t);
      if (item[0] == 'P' || item[0] == 'Q') {
        out.push_back((item[0] == 'Q' ? "picture message " : "picture ") + item.substr(1));
        continue;
      }
      const int message = std::atoi(item.c_str() + item.find(':') + 1);
      const std::string text = Utf8(std::string(FormatWorldMessage(message).GetString()));
      if (item[0] == 'N') {
        out.push_back("M " + text);
        continue;
      }
      const int placement = std::atoi(item.c_str() + item.find('/') + 1);
      const std::string side = placement == 1 ? "L" : placement == 2 ? "R" : "C";
      std::string name;
      if (std::isalpha(static_cast<unsigned char>(item[0])))
        name = Utf8(CampaignSceneLabel(item[0]));
      else
        name = Utf8(Data().GetBushou(std::atoi(item.c_str()))->GetName());
      out.push_back(side + " " + name + " " + text);
    }
    return out;
  }

  // What a scene showed of what it should: the field's own messages and
  // speeches (a capture, an arrival) are left out, the scene's kept.
  std::vector<std::string> Shown(const std::vector<std::string>& expected) {
    std::vector<std::string> out;
    for (std::string& line : Played()) {
      const bool words = line.rfind("sound ", 0) != 0 && line.rfind("picture ", 0) != 0;
      if (!words || std::find(expected.begin(), expected.end(), line) != expected.end())
        out.push_back(std::move(line));
    }
    return out;
  }

  int flag_ = -1;
};

// ---- the table ----

// The parts of a trigger the generic fixture cannot make: for the rows with
// an own test (X), further officers on the field, what makes the test hold
// and what makes it fail.
class CampaignTableTest;
struct RowFixture {
  int battle, flag;
  std::vector<int> extra;
  std::function<void(CampaignTableTest&)> hold;
  std::function<void(CampaignTableTest&)> fail;
};

class CampaignTableTest : public CampaignScenesTest {
 public:
  using CampaignScenesTest::Apart;
  using CampaignScenesTest::Data;
  using CampaignScenesTest::Next;
  using CampaignScenesTest::U;
  using CampaignScenesTest::War;

  void SetObjective(int index, int x, int y, int owner) {
    CWarYasenMap* map = GetWarYasenMap();
    CWarObjective* o = map->GetObjective(index);
    const CWarMapPos old = o->GetPos();
    if (old.IsValid()) map->GetCell(old.x, old.y)->SetObjectiveIndex(-1);
    o->SetPos(x, y);
    o->SetOwner(owner);
    map->GetCell(x, y)->SetObjectiveIndex(index);
  }
  void Soldiers(int id, int n) { Data().GetBushou(id)->SetSoldiersRaw(n); }
  // The officer serves the force the ruler leads.
  void Serve(int id, int ruler) {
    CBushou* r = Data().GetBushou(ruler);
    CKunshu* k = r->GetKunshu();
    if (!IsValidKunshu(k)) k = War().GetAttackerKunshu();
    ASSERT_TRUE(IsValidKunshu(k));
    k->SetRuler(r);
    r->SetKunshu(k);
    Data().GetBushou(id)->SetKunshu(k);
  }
  void Beside(int id, int other, int dx, int dy) {
    if (!U(id) || !U(other)) {
      ADD_FAILURE() << "no unit of " << id << " or " << other;
      return;
    }
    U(other)->SetPos(U(id)->GetPos().x + dx, U(id)->GetPos().y + dy);
  }
  void Sight(int seen, int by, bool on) {
    const CWarMapPos p = U(seen)->GetPos();
    GetWarYasenMap()->UpdateSideSight(0);
    GetWarYasenMap()->UpdateSideSight(3);
    GetWarYasenMap()->SetSightValue(U(by)->GetArmyKind(), p.x, p.y, on ? 1 : 0xFFFF);
  }

  // Builds the row's war with every term held but `skip` (-1 none); a
  // skipped term that holds by default is made false. The check's mode.
  int Build(const CampaignSceneRow& row, const RowFixture* fx, int skip, int skipId = -1) {
    std::vector<int> officers = NamedOfficers(row);
    if (fx)
      for (int id : fx->extra) officers.push_back(id);
    Battle(row.battle, officers);
    if (HasFatalFailure()) return -1;
    int mode = 0;
    bool failX = false;
    std::vector<std::pair<int, bool>> water;  // set last, where the units end up
    const std::vector<std::string_view> terms = Split(row.trigger, ';');
    for (int i = 0; i < static_cast<int>(terms.size()); ++i) {
      std::string_view t = terms[static_cast<std::size_t>(i)];
      const bool skipped = i == skip;
      const bool negated = t.front() == '!';
      if (negated) t.remove_prefix(1);
      const std::vector<int> ids = Ids(t);
      if (t == "m0" || t == "m1" || t == "m2") {
        mode = t[1] - '0';
        if (skipped) mode = mode == 0 ? 2 : 0;
      } else if (t == "X") {
        failX = skipped;
      } else if (t == "MDA" || t == "MAD") {
        if (!skipped) (t == "MDA" ? War().SetDefenderMorale(40) : War().SetAttackerMorale(40));
      } else if (t[0] == 'T') {
        const int n = std::atoi(std::string(t.substr(t.find_first_of("0123456789"))).c_str());
        const int hold = t.substr(0, 3) == "T<=" ? n : (t[1] == '=' ? n : n - 1);
        War().SetDaysLeft(skipped ? (t[1] == '<' && t[2] != '=' ? n : n + 1) : hold);
      } else if (t[0] == 'A') {
        for (int id : ids)
          if (skipped && (skipId < 0 || skipId == id)) U(id)->SetState(kButaiWaiting);
      } else if (t[0] == 'J' || t[0] == 'D' || t[0] == 'E') {
        if (negated == skipped) Next(ids[0], ids[1]);
      } else if (t[0] == 'd') {
        if (negated == skipped) War().SetCampaignEvent(ids[0]);
      } else if (t[0] == 'W') {
        for (int id : ids) water.emplace_back(id, negated == skipped);
      } else if (t[0] == 'P') {
        if (!skipped) U(ids[0])->SetMark(kMarkPlayer);
      } else if (t[0] == 'G') {
        if (!skipped) U(ids[0])->SetState(kButaiWithdrawn);
      } else if (t[0] == 'L') {
        CWarButai* other = nullptr;
        for (int id : officers)
          if (id != ids[0] && U(id)) other = U(id);
        if (!skipped) War().SetLastAttack(U(ids[0]), other ? other : U(ids[0]));
      } else if (t[0] == 'R') {
        if (skipped) Data().GetBushou(ids[0])->SetKunshu(NoneKunshu());
        else Serve(ids[0], ids[1]);
      } else if (t[0] == 'V') {
        Sight(ids[0], ids[1], !skipped);
      } else if (t[0] == 'I') {
        if (skipped) {
          for (int id : officers)
            if (id != ids[0] && U(id)) {
              Beside(ids[0], id, 0, 1);
              break;
            }
        }
      }
    }
    if (fx && fx->hold) fx->hold(*this);
    if (failX && fx && fx->fail) fx->fail(*this);
    for (const auto& [id, on] : water) Water(U(id), on);
    ClearPlayed();
    return mode;
  }
};

const std::vector<RowFixture>& Fixtures() {
  using T = CampaignTableTest;
  static const std::vector<RowFixture> fixtures = {
      {1, 2, {}, nullptr,
       [](T& t) {
         const CWarMapPos camp = GetWarYasenMap()->GetObjective(kCampObjective)->GetPos();
         t.U(118)->SetPos(camp.x, camp.y);
       }},
      {1, 4, {271}, [](T& t) { t.Soldiers(493, 1000); }, [](T& t) { t.Soldiers(493, 5000); }},
      {5, 11, {15},
       [](T& t) {
         CWarButai* u = t.U(305);
         GetWarYasenMap()->GetCell(u->GetPos().x, u->GetPos().y)->SetStructure(kStructureFort);
         t.Beside(305, 201, -1, 0);
         t.Beside(305, 15, 0, 1);
       },
       [](T& t) { t.Soldiers(305, 5000); }},
      {6, 21, {271, 233}, [](T& t) { t.Next(131, 271); }, [](T& t) { t.Apart(131, 271); }},
      // The three meetings follow the first duel.
      {12, 38, {}, [](T& t) { t.War().SetCampaignEvent(34); }, nullptr},
      {7, 22, {},
       [](T& t) {
         t.SetObjective(0, 10, 10, 1);
         t.SetObjective(1, 15, 12, 1);
       },
       [](T&) { GetWarYasenMap()->GetObjective(1)->SetOwner(0); }},
      {7, 23, {}, nullptr,
       [](T& t) {
         CWarButai* u = t.U(271);
         GetWarYasenMap()->GetCell(u->GetPos().x, u->GetPos().y)->SetStructure(kStructureCastle);
       }},
      {9, 26, {}, [](T& t) { t.War().SetLastAttack(t.U(419), t.U(402)); },
       [](T& t) { t.War().SetLastAttack(nullptr, nullptr); }},
      {9, 27, {}, nullptr, [](T& t) { t.War().GetWeather()->SetWeather(kWeatherRain); }},
      {11, 31, {493},
       [](T& t) {
         t.U(493)->SetPos(9, 10);
         t.War().SetLastAttack(t.U(493), t.U(233));
       },
       [](T& t) { t.U(493)->SetPos(9, 11); }},
      {11, 32, {493},
       [](T& t) {
         t.U(493)->SetPos(18, 10);
         t.War().SetRememberedUnit(t.U(493));
         t.War().SetLastStandBy(t.U(493));
       },
       [](T& t) { t.U(493)->SetPos(17, 10); }},
      {13, 42, {493, 130}, [](T& t) { t.War().SetLastAttack(t.U(493), t.U(130)); },
       [](T& t) { t.War().SetLastAttack(t.U(100), t.U(130)); }},
      {13, 43, {493, 438, 100},
       [](T& t) {
         t.Soldiers(130, 2000);
         t.Beside(130, 493, -1, 0);
         t.Beside(130, 438, 1, 0);
         t.Beside(130, 100, 0, 1);
       },
       [](T& t) { t.Soldiers(130, 4000); }},
      {14, 44, {}, [](T& t) { t.SetObjective(0, 10, 6, 0); },
       [](T&) { GetWarYasenMap()->GetObjective(0)->SetOwner(1); }},
      {14, 45, {},
       [](T& t) {
         t.Soldiers(62, 500);
         t.Soldiers(149, 6000);
       },
       [](T& t) { t.Soldiers(62, 1500); }},
      {16, 49, {515}, [](T& t) { t.War().SetLastAttack(t.U(106), t.U(515)); },
       [](T& t) { t.War().SetLastAttack(t.U(515), t.U(106)); }},
      {17, 51, {},
       [](T& t) {
         const CWarMapPos o = GetWarYasenMap()->GetObjective(5)->GetPos();
         t.U(271)->SetPos(o.x, o.y + 1);
       },
       [](T& t) {
         const CWarMapPos o = GetWarYasenMap()->GetObjective(5)->GetPos();
         t.U(271)->SetPos(o.x, o.y + 2);
       }},
      {19, 53, {271, 493},
       [](T& t) {
         t.Beside(515, 271, 1, 0);
         t.Beside(515, 493, -1, 0);
       },
       [](T& t) { t.Beside(515, 348, 0, 1); }},
  };
  return fixtures;
}

const RowFixture* FixtureOf(const CampaignSceneRow& row) {
  for (const RowFixture& f : Fixtures())
    if (f.battle == row.battle && f.flag == row.flag) return &f;
  return nullptr;
}

std::string RowName(const CampaignSceneRow& row) {
  return "battle " + std::to_string(row.battle) + " scene " + std::to_string(row.flag);
}

// Each row: with its trigger held the scene plays exactly its lines,
// pictures and sound, sets its flag and the check's flag, and its effects
// and next state follow; with any one term false it does not play.
TEST_F(CampaignTableTest, EveryRowPlaysWhenItsTriggerHoldsAndOnlyThen) {
  for (const CampaignSceneRow& row : CampaignSceneRows()) {
    SCOPED_TRACE(RowName(row));
    const RowFixture* fx = FixtureOf(row);
    int mode = Build(row, fx, -1);
    ASSERT_GE(mode, 0);
    const int attMorale = War().GetAttackerMorale(), defMorale = War().GetDefenderMorale();
    std::map<int, bool> attacker;
    for (int id : NamedOfficers(row))
      if (U(id)) attacker[id] = U(id)->IsAttacker();
    // Standing orders of the old side, which a change of sides drops.
    for (const auto& [id, side] : attacker) {
      (void)side;
      U(id)->SetYasenOrder(6);
      U(id)->SetTargetPos(0, 0);
    }
    ASSERT_EQ(Check(mode), 1);
    EXPECT_TRUE(War().IsCampaignEvent(row.flag));
    std::vector<std::string> expected = Expected(row.sequence, row.sound);
    const std::vector<std::string> after = Expected(row.after, false);
    expected.insert(expected.end(), after.begin(), after.end());
    EXPECT_EQ(Shown(expected), expected);

    // The effects of the notation.
    bool onlyMorale = !row.effect && !row.afterEffect;
    for (const char* text : {row.effects, row.afterEffects})
      for (std::string_view e : Split(text ? text : "", ';')) {
        const std::vector<int> ids = Ids(e);
        if (e.substr(0, 3) == "sw:") {
          onlyMorale = false;
          EXPECT_NE(U(ids[0])->IsAttacker(), attacker[ids[0]]) << "switch " << ids[0];
          EXPECT_EQ(U(ids[0])->GetYasenOrder(), -1) << "switch " << ids[0];
          EXPECT_FALSE(U(ids[0])->GetTargetPos().IsValid()) << "switch " << ids[0];
        } else if (e.substr(0, 3) == "wd:" || e.substr(0, 3) == "dc:") {
          onlyMorale = false;
          EXPECT_TRUE(U(ids[0])->IsOut()) << e;
        } else if (e.substr(0, 5) == "beat:") {
          onlyMorale = false;
          EXPECT_EQ(U(ids[1])->GetState(), kButaiCaptured) << e;
        } else if (e.substr(0, 3) == "cf:") {
          EXPECT_TRUE(U(ids[0])->IsConfused());
        } else if (e.substr(0, 4) == "unc:") {
          EXPECT_TRUE(U(ids[0])->TestMark(kMarkAtWill) && U(ids[0])->TestMark(kMarkAtWillScene));
        } else if (e.substr(0, 5) == "duel:") {
          onlyMorale = false;
        }
      }
    if (onlyMorale) {
      int att = 0, def = 0;
      for (const char* text : {row.effects, row.afterEffects})
        for (std::string_view e : Split(text ? text : "", ';')) {
          if (e.substr(0, 3) != "att" && e.substr(0, 3) != "def") continue;
          const int n = std::atoi(std::string(e.substr(3)).c_str());
          (e[0] == 'a' ? att : def) += n;
        }
      EXPECT_EQ(War().GetAttackerMorale(), attMorale + att);
      EXPECT_EQ(War().GetDefenderMorale(), defMorale + def);
    }
    if (row.next == 1023) {
      EXPECT_EQ(War().GetWeatherLock(), 3) << "a fire settles the weather";
    }
    // The last attack and stand-by are spent by a check that ran.
    EXPECT_EQ(War().GetLastAttacker(), nullptr);
    EXPECT_EQ(War().GetLastStandBy(), nullptr);

    // Each term false in turn (each officer of an active term in turn).
    const std::vector<std::string_view> terms = Split(row.trigger, ';');
    for (int i = 0; i < static_cast<int>(terms.size()); ++i) {
      std::vector<int> each{-1};
      if (terms[static_cast<std::size_t>(i)][0] == 'A') each = Ids(terms[static_cast<std::size_t>(i)]);
      if (terms[static_cast<std::size_t>(i)] == "X" && !(fx && fx->fail)) continue;
      for (int id : each) {
        SCOPED_TRACE("term " + std::string(terms[static_cast<std::size_t>(i)]) + " " + std::to_string(id));
        mode = Build(row, fx, i, id);
        ASSERT_GE(mode, 0);
        // Another scene of the battle may hold instead; this one never.
        const int played = Check(mode);
        EXPECT_FALSE(War().IsCampaignEvent(row.flag));
        if (played == 0) {
          EXPECT_TRUE(Shown(expected).empty());
        }
        if (!expected.empty()) {
          EXPECT_NE(Shown(expected), expected);
        }
      }
    }
  }
}

// ---- the check and its owners ----

TEST_F(CampaignScenesTest, OutsideACampaignBattleNoCheckStarts) {
  Battle(0, {80, 98});
  Next(80, 98);
  War().SetCampaignBattle(-1);
  War().SetLastAttack(U(80), U(98));
  EXPECT_EQ(Check(0), 0);
  EXPECT_EQ(War().GetLastAttacker(), U(80)) << "a check dropped at its start clears nothing";
  EXPECT_TRUE(Played().empty());
}

// Battle 0: the player's challenge becomes the scene; the scripted duel
// keeps 80 standing and 98 is taken whoever won.
TEST_F(CampaignScenesTest, APlayersChallengeBecomesTheScriptedDuel) {
  Battle(0, {80, 98});
  Next(80, 98);
  U(80)->SetMark(kMarkPlayer);
  EXPECT_EQ(Check(0), 0) << "a player's officer meets his man only by challenging him";
  EXPECT_TRUE(CheckChallengeScene(root_.get(), U(80), U(98)));
  EXPECT_EQ(Check(1, U(80), U(98)), 1);
  EXPECT_TRUE(War().IsCampaignEvent(0));
  EXPECT_EQ(U(98)->GetState(), kButaiCaptured);
  EXPECT_EQ(U(98)->GetCaptor(), U(80)->GetBushou());

  CWarSenjutsuEventProcess scene(1, nullptr, U(80), U(98), root_.get());
  U(80)->SetStamina(70);
  U(98)->SetStamina(40);
  for (const auto& [type, record] : std::vector<std::pair<int, IkkiScriptRecord>>{
           {0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}}) {
    scene.SetupScriptedDuel(80, 98, type);
    EXPECT_EQ(scene.GetScriptRecord().protectA, record.protectA);
    EXPECT_EQ(scene.GetScriptRecord().protectB, record.protectB);
    EXPECT_EQ(scene.GetScriptRecord().nobodyFalls, record.nobodyFalls);
    EXPECT_EQ(scene.GetDuelRecord().lifeA, 70);
    EXPECT_EQ(scene.GetDuelRecord().lifeB, 40);
    EXPECT_EQ(scene.GetDuelRecord().playerA + scene.GetDuelRecord().playerB, 0) << "the computer fights both";
  }
}

// The field's challenge asks the war's hooks: the scene is their task, and
// an ordinary pair gets none.
TEST_F(CampaignScenesTest, TheFieldsChallengeReachesTheSceneThroughItsCheck) {
  Battle(0, {80, 98});
  Next(80, 98);
  U(80)->SetMark(kMarkPlayer);
  int handled = -1;
  struct Args {
    int* handled;
    CWarButai *a, *b;
  } args{&handled, U(80), U(98)};
  const int steps = RunToEnd(
      doc_.get(),
      [](CTask* parent, void* p) -> CTask* {
        auto* a = static_cast<Args*>(p);
        return WarServices().fieldHooks->MakeChallengeScene(parent, a->handled, a->a, a->b, nullptr);
      },
      &args, 2000);
  EXPECT_GT(steps, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(U(98)->GetState(), kButaiCaptured);
  int none = -1;
  EXPECT_EQ(WarServices().fieldHooks->MakeChallengeScene(root_.get(), &none, U(98), U(80), nullptr), nullptr)
      << "the defender's challenge is no scene";
}

// Battle 2: two scenes due at once play in table order, one per check.
TEST_F(CampaignScenesTest, TwoScenesDueAtOncePlayInTableOrder) {
  Battle(2, {325, 311, 339});
  Next(325, 311);
  War().SetDaysLeft(15);
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(4));
  EXPECT_FALSE(War().IsCampaignEvent(8));
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(8));
  EXPECT_EQ(Check(0), 0);
}

// Battle 5: scene 18 only before the challenge of scene 14.
TEST_F(CampaignScenesTest, ThePlayersCommanderIsPromptedOnlyBeforeHisChallenge) {
  Battle(5, {292, 305, 201});
  Next(292, 305);
  U(292)->SetMark(kMarkPlayer);
  War().SetCampaignEvent(14);
  EXPECT_EQ(Check(0), 0);
  War().ClearCampaignEvents();
  EXPECT_EQ(Check(2), 1) << "in any mode";
  EXPECT_TRUE(War().IsCampaignEvent(18));
}

// Battle 9: scene 29 looks at scene 28's flag only, not at its own: the
// challenge comes again whenever the two meet, until the old man's scene.
TEST_F(CampaignScenesTest, TheGateChallengeComesAtEachMeetingAndNeverAfterTheOldMan) {
  Battle(9, {198, 193});
  Next(198, 193);
  War().SetCampaignEvent(28);
  EXPECT_EQ(Check(0), 0);
  War().ClearCampaignEvents();
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(29));
  EXPECT_TRUE(U(193)->IsOut()) << "withdrawn after the duel";
  U(193)->SetState(kButaiOnField);
  Next(198, 193);
  EXPECT_EQ(Check(0), 1) << "met again, the challenge comes again";
  U(193)->SetState(kButaiOnField);
  Next(198, 193);
  War().SetCampaignEvent(28);
  EXPECT_EQ(Check(0), 0);
}

// Battle 12: the three meetings need a day end between them; the fourth
// scene wants the two apart.
TEST_F(CampaignScenesTest, TheThreeMeetingsFallOnThreeDays) {
  Battle(12, {80, 149, 100, 83});
  Next(80, 149);
  std::vector<int> order;
  auto run = [&](int mode) {
    std::set<int> before;
    for (int n = 33; n <= 40; ++n)
      if (War().IsCampaignEvent(n)) before.insert(n);
    const int flag = Check(mode);
    for (int n = 33; n <= 40; ++n)
      if (War().IsCampaignEvent(n) && !before.count(n)) order.push_back(n);
    return flag;
  };
  EXPECT_EQ(run(0), 1);  // 34
  EXPECT_EQ(run(0), 0) << "the next meeting waits for a new day";
  EXPECT_EQ(run(2), 1);  // 35, silent
  EXPECT_EQ(run(2), 0);
  EXPECT_EQ(run(0), 1);  // 36
  EXPECT_EQ(run(0), 0);
  EXPECT_EQ(run(2), 1);  // 37
  EXPECT_EQ(run(0), 1);  // 38
  EXPECT_EQ(run(2), 1);  // 39
  EXPECT_EQ(run(0), 0) << "the two still side by side";
  Apart(80, 149);
  EXPECT_EQ(run(0), 1);  // 40
  EXPECT_EQ(order, (std::vector<int>{34, 35, 36, 37, 38, 39, 40}));
}

// Battle 13: the silent scene 41 bars scene 42 for good.
TEST_F(CampaignScenesTest, AnEarlyAttackOfTheImpatientOfficerSilencesHisComplaint) {
  Battle(13, {100, 493, 130});
  War().SetLastAttack(U(100), U(130));
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(41));
  EXPECT_TRUE(Played().empty()) << "nothing shown, no sound";
  War().SetLastAttack(U(493), U(130));
  EXPECT_EQ(Check(0), 0);
  EXPECT_FALSE(U(100)->IsConfused());
}

// Battle 15: a computer-run 515 beside 441 plays scene 48 in any check.
TEST_F(CampaignScenesTest, TheChampionBeside441DuelsInAnyCheck) {
  for (int mode : {1, 2}) {
    SCOPED_TRACE(mode);
    Battle(15, {515, 441, 420});
    Next(515, 441);
    EXPECT_EQ(mode == 1 ? Check(1, U(420), U(515)) : Check(2), 1);
    EXPECT_TRUE(War().IsCampaignEvent(48));
    EXPECT_TRUE(U(441)->IsOut());
  }
}

// Battle 18: scene 52 at the first check of the day, silent of sound.
TEST_F(CampaignScenesTest, NewsFromHomeComesWithoutTheOpeningSound) {
  Battle(18, {62, 271});
  War().SetDaysLeft(20);
  EXPECT_EQ(Check(2), 1);
  const std::vector<std::string> played = Played();
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(std::count(played.begin(), played.end(), "sound 86"), 0);
  EXPECT_EQ(played[1], "picture 11");
  EXPECT_TRUE(U(62)->TestMark(kMarkAtWillScene));
}

// An officer of a row who has no unit: his effect is skipped, his words
// are still spoken.
TEST_F(CampaignScenesTest, AnOfficerWithoutAUnitStillSpeaks) {
  Battle(1, {118, 211, 17});
  const CWarMapPos camp = GetWarYasenMap()->GetObjective(kCampObjective)->GetPos();
  ASSERT_FALSE(U(271));
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(2));
  const std::string name = Utf8(Data().GetBushou(271)->GetName());
  int spoken = 0;
  for (const std::string& line : Played()) spoken += line.rfind("L " + name + " ", 0) == 0;
  EXPECT_EQ(spoken, 3);
  EXPECT_TRUE(U(118)->IsDefender());
  EXPECT_TRUE(U(211)->IsConfused());
  (void)camp;
}

// ---- fire ----

// Battle 6: with the hermit on the field, rain and a wrong wind give way to
// fair weather and an east wind before the fire ships.
TEST_F(CampaignScenesTest, TheHermitClearsTheRainBeforeTheFire) {
  Battle(6, {131, 201, 271, 90, 233});
  War().SetCampaignEvent(20);
  Next(131, 271);
  War().GetWeather()->SetWeather(kWeatherRain);
  War().GetWeather()->SetWind(6);
  EXPECT_EQ(Check(0), 1);
  EXPECT_EQ(War().GetWeather()->GetWeather(), kWeatherFair);
  EXPECT_EQ(War().GetWeather()->GetWind(), 2);
  EXPECT_EQ(War().GetWeatherLock(), 3);
  const std::vector<std::string> played = Played();
  const std::string hermit = Utf8(Data().GetBushou(233)->GetName());
  ASSERT_GE(played.size(), 3u);
  EXPECT_EQ(played[0], "sound 86");
  EXPECT_EQ(played[1].rfind("C " + hermit + " ", 0), 0u) << played[1];
  EXPECT_EQ(std::count(played.begin(), played.end(), "sound 86"), 1);

  // Without the hermit the rain keeps the fire away.
  Battle(6, {131, 201, 271, 90, 233});
  War().SetCampaignEvent(20);
  Next(131, 271);
  U(233)->SetState(kButaiWaiting);
  War().GetWeather()->SetWeather(kWeatherRain);
  EXPECT_EQ(Check(0), 0);
}

// The fire takes the attacker's lines: never a cell a defender stands on;
// every attacker loses (100 - T / 3) x S / 1000, credited to the source;
// a trap under a unit set burning goes off.
TEST_F(CampaignScenesTest, TheFireSweepsTheAttackersAndSparesTheDefenders) {
  Battle(9, {473, 493, 85, 193, 290});
  War().SetDaysLeft(20);
  // 85 stands on water: it is set burning, and the trap under it goes off.
  Water(U(85), true);
  GetWarYasenMap()->GetCell(U(85)->GetPos().x, U(85)->GetPos().y)->SetTrap(kTrapFire);
  Next(493, 290);  // a defender beside an attacker: its cell stays clear
  std::map<int, int> soldiers;
  for (int id : {493, 85, 193}) {
    Data().GetBushou(id)->SetTrainingRaw(60);
    soldiers[id] = U(id)->GetHeishi();
  }
  const int merit = U(473)->GetMerit();
  EXPECT_EQ(Check(0), 1);
  EXPECT_TRUE(War().IsCampaignEvent(27));
  int loss = 0;
  for (int id : {493, 85, 193}) {
    const int expected = (100 - 60 / 3) * soldiers[id] / 1000;
    EXPECT_EQ(U(id)->GetHeishi(), soldiers[id] - expected) << id;
    EXPECT_TRUE(U(id)->IsConfused()) << id;
    loss += expected;
  }
  EXPECT_GE(U(473)->GetMerit(), merit + loss / 10 - 3) << "the source earns the merit";
  for (int id : {473, 290})
    EXPECT_FALSE(GetWarYasenMap()->GetCell(U(id)->GetPos().x, U(id)->GetPos().y)->IsBurning()) << id;
  EXPECT_TRUE(GetWarYasenMap()->GetCell(U(493)->GetPos().x, U(493)->GetPos().y)->IsBurning());
  EXPECT_TRUE(U(85)->TestMark(kMarkBurning));
  EXPECT_TRUE(ShownContains(Utf8(std::string(FormatWorldMessage(19052).GetString()))))
      << "the trap under the burning unit went off";
}

// ---- the owners of the check ----

// A check that always reports a scene cannot hold the unit queue: it stops
// after its limit of scenes and the next unit follows.
TEST_F(CampaignScenesTest, TheQueuesRecheckStopsAtItsLimit) {
  static int made = 0;
  made = 0;
  fieldHooks_.sceneCheck = [](CTask* parent, int, int* flag, CWarButai*, CWarButai*) -> CTask* {
    struct CAlways : public CTask {
      CAlways(CTask* p, int* f) : CTask(p), flag(f) {}
      void Run() override {
        *flag = 1;
        SetNext(GetParent(), 0);
      }
      int* flag;
    };
    ++made;
    return new CAlways(parent, flag);
  };
  Battle(0, {80, 98});
  fieldScreen_.observed = true;  // no player's side: the queue runs under the observer
  const int steps = RunToEnd(
      doc_.get(), [](CTask* parent, void*) -> CTask* { return new CWarYasenButaiTurnProcess(parent); }, nullptr,
      20000);
  EXPECT_GT(steps, 0) << "the day's queue ended";
  EXPECT_EQ(made, 2 * kSceneRunLimit) << "after each of the two units' turns, the limit of scenes";
}

// Battle 5's first reinforcement arrives with its own words, once.
TEST_F(CampaignScenesTest, TheReinforcementArrivesWithItsScene) {
  Battle(5, {292, 305, 218, 198});
  War().SetFlag(kWarFieldShown);
  War().SetWeatherLock(30);
  War().GetAttackCity()->SetFood(100000);
  War().GetDefenceCity()->SetFood(100000);
  War().SetArmyToshi(1, War().GetAttackCity());
  War().SetArrivalBase(1, 11);
  for (int id : {218, 198}) {
    U(id)->SetState(kButaiWaiting);
    U(id)->SetArrivalDay(25);
  }
  War().SetDaysLeft(26);
  RunDayEnd();
  EXPECT_TRUE(U(218)->IsActive());
  EXPECT_TRUE(War().IsCampaignEvent(15));
  // Spoken in the speech windows over the field, its panels standing: no
  // scene is played for it.
  std::vector<std::string> spoken;
  for (const PresentedEntry& e : PresenterRecord().Entries()) {
    EXPECT_EQ(e.kind.rfind("scene", 0), std::string::npos) << e.kind;
    if (e.kind == "speech") spoken.push_back(e.who + " " + Utf8(e.text.value_or("")));
    if (e.kind == "message" && Utf8(e.text.value_or("")) == Utf8(FormatWorldMessage(45012).GetString()))
      spoken.push_back("M");
  }
  auto line = [&](int id, int message) {
    return std::to_string(id) + " " + Utf8(FormatWorldMessage(message).GetString());
  };
  EXPECT_EQ(spoken, (std::vector<std::string>{line(218, 45010), line(198, 45011), "M"}));
  // The next arrival of the army is announced as any other.
  U(198)->SetState(kButaiWaiting);
  U(198)->SetArrivalDay(24);
  ClearPlayed();
  RunDayEnd();
  EXPECT_TRUE(Shown({}).empty()) << "no scene's sound or picture";
  for (const PresentedEntry& e : PresenterRecord().Entries())
    EXPECT_NE(e.who + " " + Utf8(e.text.value_or("")), line(218, 45010)) << "the herald's words come once";
}

}  // namespace
