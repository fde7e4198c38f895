// The field strategies 連環 to 風向 (kinds 33-40).
#include "war/field/FieldStrategies.h"

#include <algorithm>

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldDialogs.h"
#include "war/field/FieldStrategyFrame.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"
#include "world/Skills.h"

using namespace fieldstrategy;

namespace {

// Hands back the dialog's raw answer; 變天 takes 100-104 as a weather and reads anything else as a
// cancel.
int AskWeather(CWarButai* unit) { return WarServices().fieldDialogs->ChooseWeather(unit); }
int AskWind(CWarButai* unit) { return WarServices().fieldDialogs->ChooseWind(unit); }

// The sum is 64-bit because the callers multiply it by a percentage before they divide.
std::int64_t SumOf(const std::vector<CWarButai*>& units) {
  std::int64_t sum = 0;
  for (const CWarButai* u : units) sum += u->GetHeishi();
  return sum;
}

// Side 0 is the attacker and every other value counts as the defender. Without a war the morale is
// 0.
int SideMorale(int side) {
  const CWarManager* war = GetWarManager();
  if (!war) return 0;
  return side == 0 ? war->GetAttackerMorale() : war->GetDefenderMorale();
}

// Goes by the unit's own mark, not by its side; it decides whether 變天 and 風向 open a dialog or
// choose for themselves. A null unit counts as not controlled.
bool IsPlayerControlled(const CWarButai* u) { return u && u->TestMark(kMarkPlayer); }

}  // namespace

// ---- 連環 ----

int CWarYasenRenkanCommand::GetChainChance(const CWarButai* target) {
  const CBushou* t = OfficerOf(target);
  if (!t) return 0;
  // The division drops its fraction: intelligence 90 gives 100 - 12 = 88, or 38 with the navy
  // skill.
  return 100 - t->GetIntelligence() / 7 - (t->HasSkill(kSkillNavy) ? 50 : 0);
}

// The score and the run both go through this test, so they share one rule for who can be chained.
// Being on water is checked first, so a unit on land is out whatever its chance.
bool CWarYasenRenkanCommand::PassesChain(const CWarButai* target) const {
  return target && target->IsOnWater() && KeyedTest(GetChainChance(target), m_unit, target);
}

int CWarYasenRenkanCommand::GetAutoScore() {
  // The attacker (side 0) values a chained unit at an eighth of its soldiers, the defender at a
  // quarter: 1000 soldiers add 125 or 250.
  const int divisor = SideOf(m_unit) == 0 ? 8 : 4;
  std::int64_t sum = 0;
  for (CWarButai* t : Active(OtherSide(SideOf(m_unit))))
    if (PassesChain(t)) sum += t->GetHeishi() / divisor;
  return CapScore(sum);
}

void CWarYasenRenkanCommand::Run() {
  // A break goes straight on to the next state within the same call, while a return gives up the
  // call and keeps m_state, so the next call asks again whether the effects are over. The other
  // looping Run methods work the same way.
  for (;;) {
    switch (m_state) {
      case kStart:
        Say(Actor(), 21014, {Actor()});
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        // The targets are chosen only now and kept in m_list, so the units that show the effect
        // are the same ones held in the next state.
        m_list.RemoveAll();
        for (CWarButai* t : Active(OtherSide(SideOf(m_unit))))
          if (PassesChain(t)) m_list.AddTail(t);
        PlayStratagemEffects(m_list);
        m_state = kTargetEffectsPlaying;
        break;
      case kTargetEffectsPlaying: {
        if (!EffectsDone()) return;
        for (CGameObject* o : m_list) {
          auto* t = static_cast<CWarButai*>(o);
          t->SetMobility(0);
          t->SetMark(kMarkHeld);
          RefreshUnit(t);
        }
        // Merit is earned only if at least one unit was chained. Otherwise an enemy on water mocks
        // the attempt, and that line is left out when no officer can be found for it.
        if (m_list.GetCount() > 0) {
          CBushou* held = OfficerOf(RandomOf(m_list));
          Say(held, 21016, {held, Actor()});
          Say(Actor(), 21018, {Actor()});
          Reward(*this, m_unit, GetStrategyMerit(5));
        } else {
          std::vector<CWarButai*> afloat;
          for (CWarButai* t : Active(OtherSide(SideOf(m_unit))))
            if (t->IsOnWater()) afloat.push_back(t);
          if (CBushou* mocker = OfficerOf(RandomOf(afloat))) Say(mocker, 21015, {mocker, Actor()});
          Say(Actor(), 21017, {Actor()});
        }
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      }
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 神速 ----

void CWarYasenShinsokuCommand::Hasten(CWarButai* unit) {
  // The old mobility is wiped before the fresh value is worked out, so the doubling never builds
  // on what the unit had left or on an earlier doubling.
  unit->SetMobility(0);
  unit->UpdateMobility();
  unit->SetMobility(unit->GetMobility() * 2);
  // The day end would take a forced march's mobility away again.
  unit->ClearMark(kMarkForcedMarch);
}

int CWarYasenShinsokuCommand::GetAutoScore() {
  // The weights lean the other way from 連環: the attacker counts half of each unit's soldiers, the
  // defender an eighth. 1000 soldiers add 500 or 125.
  const int divisor = SideOf(m_unit) == 0 ? 2 : 8;
  std::int64_t sum = 0;
  for (CWarButai* u : Active(SideOf(m_unit))) sum += u->GetHeishi() / divisor;
  return CapScore(sum);
}

void CWarYasenShinsokuCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        Say(Actor(), 21019, {Actor()});
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        m_list.RemoveAll();
        // There is no chance test here; every active unit of the side is hastened and the merit is
        // certain.
        for (CWarButai* u : Active(SideOf(m_unit))) m_list.AddTail(u);
        PlayRecoverEffects(m_list);
        m_state = kTargetEffectsPlaying;
        break;
      case kTargetEffectsPlaying:
        if (!EffectsDone()) return;
        for (CGameObject* o : m_list) Hasten(static_cast<CWarButai*>(o));
        Say(Actor(), 21020, {Actor()});
        if (m_unit->IsPlayerSide()) Tell(21021, {Actor()}, 40);
        Reward(*this, m_unit, GetStrategyMerit(6));
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 造謠 ----

CWarButai* CWarYasenZouyouCommand::PickTarget() const {
  // An enemy seen by the own main army is preferred, drawn at random. Only when none is seen are
  // all active enemies ranked by the key below; null means there is no active enemy at all.
  const int side = SideOf(m_unit);
  const int watcher = side;  // the own main army's eyes
  const std::vector<CWarButai*> enemies = Active(OtherSide(side));
  std::vector<CWarButai*> seen;
  for (CWarButai* t : enemies)
    if (t->IsVisibleToKind(watcher)) seen.push_back(t);
  if (!seen.empty()) return RandomOf(seen);
  if (enemies.empty()) return nullptr;
  // Higher is better. With intelligence 90 a unit of army kind 0 or 3 gets 220 and one of another
  // kind 20, so for intelligence up to 100 kinds 0 and 3 come first, and within a group the duller
  // officer. A ruler gets 0.
  const auto key = [](const CWarButai* t) {
    const CBushou* b = t->GetBushou();
    if (b->IsKunshu()) return 0;
    const int k = t->GetArmyKind();
    return (k == 0 || k == 3 ? 310 : 110) - b->GetIntelligence();
  };
  std::vector<CWarButai*> sorted = enemies;
  // A stable sort leaves units with equal keys in the order Active gave them.
  std::stable_sort(sorted.begin(), sorted.end(), [&](CWarButai* x, CWarButai* y) { return key(x) > key(y); });
  return sorted.front();
}

int CWarYasenZouyouCommand::GetChance(const CWarButai* actor, const CWarButai* target) {
  const CBushou* t = OfficerOf(target);
  CWarManager* war = GetWarManager();
  // A ruler has no chance of deserting, yet he can still be the target, since the random pick
  // among seen enemies does not leave him out.
  if (!t || !war || !actor || t->IsKunshu()) return 0;
  const CBushou* staff = war->GetSideSangun(target->GetArmyKind());
  int c = 0, b = t->GetIntelligence();
  if (IsValidBushou(staff)) c = staff->GetIntelligence() / 2, b = t->GetIntelligence() / 2;
  const int d = std::max(40 - 5 * t->GetDuty(), 0);
  // Example: actor 95, target 60 with duty 6, staff officer 80. Then c = 40, b = 30, d = 10 and 3
  // * 15 / 2 gives 22, or 11 if the actor's army cannot see the target. Without a valid staff
  // officer the target's full intelligence counts instead of the two halves.
  int f = 3 * (Intelligence(actor) - d - c - b) / 2;
  if (!target->IsVisibleToKind(actor->GetArmyKind())) f /= 2;
  return std::max(f, 0);
}

int CWarYasenZouyouCommand::GetAutoScore() {
  CWarButai* t = PickTarget();
  if (!t) return 0;
  // A passing test is worth all the target's soldiers. Otherwise a small percentage counts:
  // intelligence 50 gives (130 - 50) / 20 = 4, so 5000 soldiers score 200.
  if (KeyedTest(GetChance(m_unit, t), m_unit, t)) return t->GetHeishi();
  const std::int64_t share = (130 - Intelligence(t)) / 20;
  return CapScore(share * t->GetHeishi() / 100);
}

void CWarYasenZouyouCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        // The target is kept in a member because the desertion is carried out in a later state,
        // after its effect has played.
        m_target = PickTarget();
        // No enemy left to slander: the record goes as on a failure.
        if (!m_target) {
          m_state = kFinish;
          break;
        }
        AnnounceRumour(m_target);
        // Success waits for the effect before soldiers desert and merit is given; a failed test
        // weakens the target at once and earns nothing here.
        if (KeyedTest(GetChance(m_unit, m_target), m_unit, m_target)) {
          GetFieldView()->PlayStratagemEffect(m_target);
          m_state = kDesertionEffectPlaying;
        } else {
          RumourWeakens(m_target);
          RefreshUnit(m_target);
          m_state = kFinish;
        }
        break;
      case kDesertionEffectPlaying:
        if (!EffectsDone()) return;
        RumourDesertion(m_target);
        Reward(*this, m_unit, GetStrategyMerit(7));
        m_state = kFinish;
        break;
      case kFinish:
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 謾罵 ----

CWarButai* CWarYasenManbaCommand::GetOpponent() const {
  CWarManager* war = GetWarManager();
  if (!war) return nullptr;
  const int enemy = OtherSide(SideOf(m_unit));
  // The staff officer answers the insult if the enemy has one in the field, otherwise the
  // commander-in-chief.
  if (CWarButai* s = war->GetSideSangunButai(enemy)) return s;
  return war->GetSideSoudaishouButai(enemy);
}

int CWarYasenManbaCommand::GetChance() const {
  // Equal wits give 20, a lead of 5 gives 30, and a lag of 10 or more gives 0.
  return std::max(2 * Intelligence(m_unit) - 2 * Intelligence(GetOpponent()) + 20, 0);
}

int CWarYasenManbaCommand::GetAutoScore() {
  const std::int64_t soldiers = SumOf(Active(OtherSide(SideOf(m_unit))));
  // Ten percent of all active enemy soldiers if the test passes, five if not: 60000 soldiers score
  // 6000 or 3000 before the cap.
  return CapScore(soldiers * (KeyedTest(GetChance(), m_unit, GetOpponent()) ? 10 : 5) / 100);
}

// The three OnInsult hooks end here, so merit is 100, 200 or 300 by the level reached; Run itself
// gives none.
void CWarYasenManbaCommand::RewardLevel(int level) { Reward(*this, m_unit, 100 * level); }

void CWarYasenManbaCommand::Run() {
  // No effect has to be waited for, so the whole strategy is done in a single call.
  if (m_state == kStart) {
    AnnounceInsult();
    if (KeyedTest(GetChance(), m_unit, GetOpponent()))
      InsultStrong();
    else
      Insult();
    Finish(*this);
  }
  SetNext(GetParent(), 0);
}

// ---- 鼓舞 ----

int CWarYasenKobuCommand::GetChance() const {
  // The chance falls with the square of the army's size: intelligence 80 with 10 active units
  // gives 80 - 25 = 55, with 20 units 0.
  const int n = static_cast<int>(Active(SideOf(m_unit)).size());
  return std::max(Intelligence(m_unit) - n * n / 4, 0);
}

int CWarYasenKobuCommand::GetAutoScore() {
  const int side = SideOf(m_unit);
  const int morale = SideMorale(side);
  if (morale > 95) return 0;
  const bool c = KeyedTest(GetChance(), m_unit, m_unit);
  const std::vector<CWarButai*> own = Active(side);
  // The gain is limited to the room left below 100: at morale 93 a success counts 7 percent of the
  // soldiers, not 10. The early return above keeps that room at 5 or more.
  std::int64_t sum = SumOf(own) * std::min(c ? 10 : 5, 100 - morale) / 100;
  const int draw = KeyedDraw(100, m_unit, m_unit);
  // x is the chance for each disordered unit to recover: 50 or 100 after a success, 20 or 50 after
  // a failure. A unit that passes adds all its soldiers to the score.
  const int x = c ? (draw < 61 ? 50 : 100) : (draw < 91 ? 20 : 50);
  for (CWarButai* u : own)
    if (u->TestMark(kMarkConfused | kMarkHeld | kMarkProvoked) && KeyedTest(x, m_unit, u)) sum += u->GetHeishi();
  return CapScore(sum);
}

void CWarYasenKobuCommand::RewardLevel(int level) { Reward(*this, m_unit, 100 * level); }

// Only gathers the units; their marks stay until Run calls RestoreUnits after the effects.
int CWarYasenKobuCommand::RestoreOrder(int chance) { return CollectRestorable(m_list, chance); }

void CWarYasenKobuCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        AnnounceInspire();
        if (KeyedTest(GetChance(), m_unit, m_unit))
          InspireStrong();
        else
          Inspire();
        // m_list is filled through RestoreOrder during the inspire step, so the effects must come
        // after it.
        PlayRecoverEffects(m_list);
        m_state = kRecoverEffectsPlaying;
        break;
      case kRecoverEffectsPlaying:
        if (!EffectsDone()) return;
        RestoreUnits(m_list);
        for (CGameObject* o : m_list) RefreshUnit(static_cast<CWarButai*>(o));
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 仙術 ----

void CWarYasenSenninCommand::ShowHealAmount(CWarButai* unit, int amount) { fieldview::ShowDamage(unit, amount); }

// Every wounded soldier of the side's active units counts, with no chance test, as the run has
// none either.
int CWarYasenSenninCommand::GetAutoScore() {
  std::int64_t sum = 0;
  for (CWarButai* u : Active(SideOf(m_unit))) sum += u->GetWounded();
  return CapScore(sum);
}

void CWarYasenSenninCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        AnnounceHermitArts();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        // The wounded are gathered once, and the same list serves the effects and the healing.
        CollectWoundedAllies(m_list);
        PlayRecoverEffects(m_list);
        m_state = kRecoverEffectsPlaying;
        break;
      case kRecoverEffectsPlaying:
        if (!EffectsDone()) return;
        HealAll(m_list);
        fieldview::UpdateView(fieldview::kUpdateSight, nullptr, nullptr);
        AnnounceHermitArtsEnd();
        Reward(*this, m_unit, GetStrategyMerit(10));
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 變天 ----

int CWarYasenHentenCommand::GetChance() const { return Intelligence(m_unit) / 2 + 45; }

// Only burning units add to the score, so without one it is 0. A unit with training 60 and 5000
// soldiers adds 80 * 5000 / 1000 = 400, plus roughly a third of its wounded.
int CWarYasenHentenCommand::GetAutoScore() {
  if (!KeyedTest(GetChance(), m_unit, m_unit)) return 0;
  std::int64_t sum = 0;
  for (CWarButai* u : Active(SideOf(m_unit))) {
    if (!u->TestMark(kMarkBurning)) continue;
    const int training = u->GetBushou()->GetTraining();
    sum += static_cast<std::int64_t>(100 - training / 3) * u->GetHeishi() / 1000;
    sum += static_cast<std::int64_t>(u->GetWounded()) * (RandomInt(5) + 30) / 100;
  }
  return CapScore(sum);
}

void CWarYasenHentenCommand::Run() {
  CWarManager* war = GetWarManager();
  if (!war) {
    SetNext(GetParent(), 0);
    return;
  }
  for (;;) {
    switch (m_state) {
      case kStart:
        if (m_weather < 0) {
          if (IsPlayerControlled(m_unit)) {
            const int answer = AskWeather(m_unit);
            // Answers 100 to 104 become weathers 0 to 4.
            if (answer < 100 || answer > 104) {
              // Cancelled: nothing is spent and the palette comes back.
              RestoreUnitSets(m_unit);
              SetNext(GetParent(), 0);
              return;
            }
            m_weather = answer - 100;
          } else {
            // The computer calls for heavy rain, or for fair weather if heavy rain is already
            // falling.
            m_weather = war->GetWeather()->IsHeavyRain() ? kWeatherFair : kWeatherHeavyRain;
          }
        }
        AnnounceWeather(m_weather);
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying: {
        if (!EffectsDone()) return;
        // The test comes after the announcement and the cast effect. On failure the weather stays
        // and no merit is given, but Finish still runs.
        if (!KeyedTest(GetChance(), m_unit, m_unit)) {
          AnnounceWeatherEnd();
          Finish(*this);
          SetNext(GetParent(), 0);
          return;
        }
        war->GetWeather()->SetWeather(m_weather);
        DouseAllFires();  // the cells' fires only, as at the day's end: see the rule
        if (CWarYasenMap* map = GetWarYasenMap()) {
          // For each side the sight is renewed before its reveal call, so the reveal works with
          // sight under the new weather.
          map->UpdateSideSight(0);
          war->RevealAllForAttacker();
          map->UpdateSideSight(3);
          war->RevealAllForDefender();
        }
        m_unit->UpdateSightSet();
        // The reach, targets and path were worked out under the old weather, so they are dropped.
        m_unit->ClearReachSet();
        m_unit->ClearTargetSet();
        m_unit->ClearPath();
        fieldview::UpdateView(static_cast<std::uint32_t>(kFieldUpdateAll), nullptr, nullptr);
        Say(Actor(), 21060, {Actor()});
        Reward(*this, m_unit, GetStrategyMerit(11));
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      }
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// ---- 風向 ----

int CWarYasenFuukouCommand::WindOfAnswer(int answer) {
  // The table turns the compass's answer order into wind numbers; each wind 0 to 8 appears once,
  // so the player can choose any of them. Answer 100 gives 7 and 108 gives 3.
  static constexpr int kWinds[9] = {7, 0, 1, 6, 8, 2, 5, 4, 3};
  return answer >= 100 && answer <= 108 ? kWinds[answer - 100] : -1;
}

// Intelligence 80 gives 85, and even 0 leaves 45.
int CWarYasenFuukouCommand::GetChance() const { return Intelligence(m_unit) / 2 + 45; }

int CWarYasenFuukouCommand::GetAutoScore() { return KeyedTest(GetChance(), m_unit, m_unit) ? 1 : 0; }

// Run has already made sure there is a war. The fire spreads first, so units on newly lit cells
// suffer too. The two checks are separate: a burning unit on a burning cell takes casualties
// twice.
void CWarYasenFuukouCommand::BurnAfterWind() {
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  SpreadFire(1);
  for (CWarButai* u : Active(-1)) {
    if (u->TestMark(kMarkBurning)) war->InflictCasualties(u, nullptr, 0);
    const CWarMapPos p = u->GetPos();
    if (map && p.IsValid() && map->GetCell(p.x, p.y)->IsBurning()) war->InflictCasualties(u, nullptr, 0);
  }
  fieldview::UpdateView(fieldview::kUpdateFire | fieldview::kUpdateStructures, nullptr, nullptr);
}

void CWarYasenFuukouCommand::Run() {
  CWarManager* war = GetWarManager();
  if (!war) {
    SetNext(GetParent(), 0);
    return;
  }
  for (;;) {
    switch (m_state) {
      case kStart:
        // A wind already given skips the choice; 9 lies just outside the real winds 0 to 8.
        if (m_wind == kChooseWind) {
          if (IsPlayerControlled(m_unit)) {
            const int wind = WindOfAnswer(AskWind(m_unit));
            if (wind < 0) {
              RestoreUnitSets(m_unit);
              SetNext(GetParent(), 0);
              return;
            }
            m_wind = wind;
          } else {
            // Never today's wind: the draw is made again until it differs.
            const int today = war->GetWeather()->GetWind();
            do m_wind = RandomInt(9);
            while (m_wind == today);
          }
        }
        AnnounceWind();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        if (!KeyedTest(GetChance(), m_unit, m_unit)) {
          AnnounceWindEnd();
          m_state = kFinish;
          break;
        }
        // The order matters: the wind is set before the fire spreads, and the trap cells are
        // gathered after it, so traps the new fire has reached are included.
        SetWind(m_wind);
        Reward(*this, m_unit, GetStrategyMerit(12));
        BurnAfterWind();
        CollectBurningTrapCells(m_cells);
        m_state = kTrapChecks;
        break;
      case kTrapChecks: {
        // One trap check a step, each run as a child before the next.
        if (m_cells.IsEmpty()) {
          m_state = kFinish;
          break;
        }
        const CWarMapPos p = m_cells.RemoveHeadPos();
        // When a trap check has been started the call ends here, and the next one resumes in this
        // state with the remaining cells. The cell was already taken off the list, so it is not
        // checked again.
        if (SpringTrapAt(p.x, p.y)) return;
        break;
      }
      case kFinish:
        Finish(*this);
        SetNext(GetParent(), 0);
        return;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}
