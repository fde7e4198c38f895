// The field strategies 落雷 to 聖旨 (kinds 41-47) and the maker of all
// fifteen.
#include <algorithm>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldStrategies.h"
#include "war/field/FieldStrategyFrame.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Shougou.h"

using namespace fieldstrategy;

namespace {

constexpr int kSoundIllusion = 78;
constexpr int kIllusionPictures[3] = {1770, 1771, 1772};
constexpr int kIllusionTitle = 7;

void Sound(const CWarProcess& p, int effect) { p.PlayBattleSE(effect); }

// Highest key first, ties in slot order; the seen ones first at random.
template <class Key>
CWarButai* PickSlandered(const CWarButai* actor, Key key) {
  const int side = SideOf(actor);
  const std::vector<CWarButai*> enemies = Active(OtherSide(side));
  std::vector<CWarButai*> seen;
  for (CWarButai* t : enemies)
    if (t->IsVisibleToKind(side)) seen.push_back(t);
  // As soon as one enemy is visible to this side, the pick is random among the visible ones and
  // key is never called. The ranking counts only while all of them are hidden.
  if (!seen.empty()) return RandomOf(seen);
  if (enemies.empty()) return nullptr;
  std::vector<CWarButai*> sorted = enemies;
  std::stable_sort(sorted.begin(), sorted.end(), [&](CWarButai* x, CWarButai* y) { return key(x) > key(y); });
  return sorted.front();
}

}  // namespace

// ---- 落雷 ----

int CWarYasenRakuraiCommand::GetChance() const { return Intelligence(m_unit) / 2 + 45; }

// Rehearses the cast with the same chance test, RollStrikes and NextStrikeTarget as Run, but only
// counts the soldiers. With an intelligence of 90 the chance is 90 / 2 + 45 = 90.
int CWarYasenRakuraiCommand::GetAutoScore() {
  if (!KeyedTest(GetChance(), m_unit, m_unit)) return 0;
  std::int64_t enemy = 0, own = 0;
  for (int n = RollStrikes(); n > 0; --n) {
    CWarButai* t = NextStrikeTarget();
    if (!t) continue;
    (CWarManager::AreEnemies(m_unit, t) ? enemy : own) += t->GetHeishi() * 9 / 10;
  }
  // An enemy unit of 5000 adds 4500, and hits on the own side are subtracted. A cast that would
  // cost the own side more than the enemy scores 0.
  return CapScore(std::max<std::int64_t>(enemy - own, 0));
}

// A return without SetNext keeps m_state, so a later Run picks up at the same wait; a break goes
// on to the next state within the same call.
void CWarYasenRakuraiCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        AnnounceLightning();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        // A failed test skips strikes and reward but still passes through kFinish, so the attempt
        // spends the record and marks the unit.
        if (!KeyedTest(GetChance(), m_unit, m_unit)) {
          AnnounceLightningEnd();
          m_state = kFinish;
          break;
        }
        RollStrikes();
        m_state = kNextStrike;
        break;
      case kNextStrike:
        if (GetStrikesLeft() <= 0) {
          // 13 is the record kind, command kind 41 less 28, the same number under which Finish
          // spends the record. The merit is earned even if the strikes found nobody.
          Reward(*this, m_unit, GetStrategyMerit(13));
          m_state = kFinish;
          break;
        }
        // A strike whose side has nobody left falls on nothing.
        m_target = NextStrikeTarget();
        // This state is entered again at once, so NextStrikeTarget must use up a strike even when
        // it returns null, or the loop would not end.
        if (!m_target) break;
        GetFieldView()->PlayRevealEffect(m_target);
        Sound(*this, war_cue::kSoundLightning);
        m_state = kStrikeEffectPlaying;
        break;
      case kStrikeEffectPlaying:
        if (!EffectsDone()) return;
        GetFieldView()->RecomputeSightAround(m_target);
        Strike(m_target);
        RefreshUnit(m_target);
        m_state = kNextStrike;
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

// ---- 幻術 ----

int CWarYasenGenjutsuCommand::GetChance(const CWarButai* actor, const CWarButai* target) {
  const CBushou* t = OfficerOf(target);
  const CWarManager* war = GetWarManager();
  if (!t || !war) return 0;
  const int morale = target->IsAttacker() ? war->GetAttackerMorale() : war->GetDefenderMorale();
  // Intelligence 90 against 50, bravery 4 and a morale of 60 give 90 + 15 + 10 - 50 = 65, and two
  // thirds of that is 43. Bravery of 7 or more adds nothing, and the morale is that of the
  // target's side.
  const int x =
      Intelligence(actor) + 5 * std::max(7 - t->GetBravery(), 0) + (100 - morale) / 4 - t->GetIntelligence();
  return std::max(x, 0) * 2 / 3;
}

int CWarYasenGenjutsuCommand::GetAutoScore() {
  std::int64_t sum = 0;
  for (CWarButai* t : Active(OtherSide(SideOf(m_unit)))) {
    if (t->IsConfused() || !KeyedTest(GetChance(m_unit, t), m_unit, t)) continue;
    const std::int64_t soldiers = t->GetHeishi();
    // With 6000 soldiers a draw of 1 gives 10 percent, 600, and half the unit, 3000, comes on top.
    // Bewilder takes only the first part.
    sum += soldiers * (KeyedDraw(3, m_unit, t) + 9) / 100 + soldiers / 2;
  }
  return CapScore(sum);
}

// Both marks change before RefreshUnit, so that the redraw shows the unit confused and out of
// ambush. The soldiers go last: a draw of 2 means 11 percent, or 660 of 6000.
void CWarYasenGenjutsuCommand::Bewilder(CWarButai* target) {
  target->SetMark(kMarkConfused);
  Sound(*this, war_cue::kSoundConfusion);
  target->ClearMark(kMarkAmbush);
  RefreshUnit(target);
  const int loss = target->GetHeishi() * (KeyedDraw(3, m_unit, target) + 9) / 100;
  target->LoseHeishi(m_unit, loss, true);
}

void CWarYasenGenjutsuCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        AnnounceIllusion();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        break;
      case kCastEffectPlaying:
        if (!EffectsDone()) return;
        GetFieldView()->ShowVeil();
        fieldview::UpdateView(fieldview::kUpdateVeil, nullptr, nullptr);
        GetFieldView()->AddScreenEffect(kIllusionPictures, 3, 8, 140, false);
        Sound(*this, kSoundIllusion);
        m_state = kIllusionPlaying;
        break;
      case kIllusionPlaying:
        if (!EffectsDone()) return;
        GetFieldView()->HideVeil();
        fieldview::UpdateView(fieldview::kUpdateVeil, nullptr, nullptr);
        // Who falls for the illusion is settled once, here, and kept in m_list while the effects
        // play over several Run calls. The next state confuses exactly these units without testing
        // again.
        m_list.RemoveAll();
        for (CWarButai* t : Active(OtherSide(SideOf(m_unit))))
          if (!t->IsConfused() && KeyedTest(GetChance(m_unit, t), m_unit, t)) m_list.AddTail(t);
        PlayStratagemEffects(m_list);
        m_state = kTargetEffectsPlaying;
        break;
      case kTargetEffectsPlaying: {
        if (!EffectsDone()) return;
        for (CGameObject* o : m_list) Bewilder(static_cast<CWarButai*>(o));
        if (m_list.GetCount() > 0) {
          CBushou* lost = OfficerOf(RandomOf(m_list));
          Say(lost, 21073, {lost, Actor()});
          Say(Actor(), 21075, {Actor()});
          Reward(*this, m_unit, GetStrategyMerit(14));
          if (m_list.GetCount() > 7) ApplyBushouShougou(Actor(), kIllusionTitle, 0);
        } else {
          // With no active enemy RandomOf gives null and OfficerOf passes it on, hence the test
          // before the speech. No merit is earned here, but Finish below still spends the record.
          CBushou* calm = OfficerOf(RandomOf(Active(OtherSide(SideOf(m_unit)))));
          if (calm) Say(calm, 21072, {calm, Actor()});
          Say(Actor(), 21074, {Actor()});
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

// ---- 反間 ----

CBushou* CWarYasenHankanCommand::GetOpponent() const {
  CWarManager* war = GetWarManager();
  if (!war) return nullptr;
  const int enemy = OtherSide(SideOf(m_unit));
  // The sangun is preferred, and the soudaishou stands in when there is no valid one. Without a
  // war the result is null, which GetChance counts as intelligence 0.
  CBushou* s = war->GetSideSangun(enemy);
  return IsValidBushou(s) ? s : war->GetSideSoudaishou(enemy);
}

// Twice the lead in intelligence less the friendship between the enemy force and its ally: 90
// against 70 with a friendship of 15 gives 2 * 20 - 15 = 25.
int CWarYasenHankanCommand::GetChance(const CBushou* opponent) const {
  const CKunshu* enemy = Force(EnemyKind());
  const CKunshu* ally = Force(OwnKind() == 0 ? 5 : 2);
  const int f = IsValidKunshu(enemy) ? enemy->GetFriendship(ally) : 0;
  return std::max(2 * std::max(Intelligence(m_unit) - Intelligence(opponent), 0) - f, 0);
}

// RandomPercent is drawn afresh here and in Run, so a good score does not promise that the
// strategy will work.
int CWarYasenHankanCommand::GetAutoScore() {
  if (!RandomPercent(GetChance(GetOpponent()))) return 0;
  const CWarManager* war = GetWarManager();
  return war ? CapScore(war->SumArmyHeishi(OwnKind() == 0 ? 5 : 2, true)) : 0;
}

void CWarYasenHankanCommand::Run() {
  if (m_state == kStart) {
    AnnounceDiscord();
    if (RandomPercent(GetChance(GetOpponent()))) {
      DiscordWorks();
      Reward(*this, m_unit, GetStrategyMerit(15));
    } else {
      DiscordRefused();
    }
    Finish(*this);
  }
  SetNext(GetParent(), 0);
}

// ---- 急援 ----

int CWarYasenKyuuenCommand::GetCallChance(const CWarButai* unit, int arrivalDay) {
  const CWarManager* war = GetWarManager();
  if (!war) return 0;
  // The chance rises by 10 as each day passes: intelligence 60, arrival day 20 and 22 days left
  // give 60 - 10 = 50, and a day later 60.
  return std::max(Intelligence(unit) + (arrivalDay - war->GetDaysLeft() + 1) * 10, 0);
}

int CWarYasenKyuuenCommand::GetAutoScore() {
  const CWarManager* war = GetWarManager();
  if (!war) return 0;
  std::int64_t sum = 0;
  for (int k : {OwnKind() + 1, OwnKind() + 2}) {
    if (!KeyedTest(GetCallChance(m_unit, war->GetArmyArrivalDay(k)), m_unit, m_unit)) continue;
    std::int64_t waiting = 0;
    for (int i = 0; i < kWarButaiSlots; ++i) {
      const CWarButai* u = const_cast<CWarManager*>(war)->GetButai(i);
      if (u->HasBushou() && u->GetArmyKind() == k && u->GetState() == kButaiWaiting) waiting += u->GetHeishi();
    }
    sum += 100 * waiting;
  }
  return CapScore(sum);
}

bool CWarYasenKyuuenCommand::Call(int armyKind) {
  const CWarManager* war = GetWarManager();
  // Without a war the test is skipped and the call counts as failed. HurryArmy is reached on
  // success alone.
  if (!war || !KeyedTest(GetCallChance(m_unit, war->GetArmyArrivalDay(armyKind)), m_unit, m_unit)) {
    AnnounceArrival(armyKind);
    return false;
  }
  HurryArmy(armyKind);
  return true;
}

void CWarYasenKyuuenCommand::Run() {
  if (m_state == kStart) {
    PlanHurry();
    // The two armies are tried separately, so one may be hurried while the other's call fails. Two
    // successes still bring a single reward.
    if (IsReinforcementHastened() && Call(OwnKind() + 1)) m_success = 1;
    if (IsAllyHastened() && Call(OwnKind() + 2)) m_success = 1;
    // Calls that all fail earn nothing.
    if (m_success) Reward(*this, m_unit, GetStrategyMerit(16));
    Finish(*this);
  }
  SetNext(GetParent(), 0);
}

// ---- 暗殺 ----

CWarButai* CWarYasenAnsatsuCommand::PickTarget() const {
  // A kunshu ranks first, then the soudaishou and the sangun. Below them weaker officers rank
  // higher, and kinds 0 and 3 get 200 more: a better ability of 85 makes 225 in kind 3 but 25 in
  // kind 4.
  return PickSlandered(m_unit, [](const CWarButai* t) {
    const CBushou* b = t->GetBushou();
    if (b->IsKunshu()) return 600;
    if (t->GetRole() == kRoleSoudaishou) return 500;
    if (t->GetRole() == kRoleSangun) return 400;
    const int k = t->GetArmyKind();
    return (k == 0 || k == 3 ? 310 : 110) - std::max(b->GetIntelligence(), b->GetWar());
  });
}

int CWarYasenAnsatsuCommand::GetChance(const CWarButai* actor, const CWarButai* target) {
  const CBushou* t = OfficerOf(target);
  if (!t || !actor) return 0;
  // The better of the target's two abilities is its defence: 90 against 60 and 74 gives 16, halved
  // to 8 for a target that the actor's army does not see.
  int c = Intelligence(actor) - std::max(t->GetIntelligence(), t->GetWar());
  if (!target->IsVisibleToKind(actor->GetArmyKind())) c /= 2;
  return std::max(c, 0);
}

int CWarYasenAnsatsuCommand::GetAutoScore() {
  CWarButai* t = PickTarget();
  if (!t || !KeyedTest(GetChance(m_unit, t), m_unit, t)) return 0;
  return CapScore(static_cast<std::int64_t>(t->GetHeishi()) * 70 / 100);
}

void CWarYasenAnsatsuCommand::Run() {
  if (m_state == kStart) {
    // The pick is made once and kept, because a second PickTarget could give another unit than the
    // one announced.
    m_target = PickTarget();
    // Nobody to reach: the record goes as on a failure.
    if (m_target) {
      AnnounceAssassination(m_target);
      if (KeyedTest(GetChance(m_unit, m_target), m_unit, m_target)) {
        AssassinationWorks(m_target);
        Reward(*this, m_unit, GetStrategyMerit(17));
      } else {
        AssassinationFails(m_target);
      }
    }
    Finish(*this);
  }
  SetNext(GetParent(), 0);
}

// ---- 增計 ----

int CWarYasenZoukeiCommand::GetAutoScore() {
  const std::vector<CWarButai*> own = Active(SideOf(m_unit));
  const int n = static_cast<int>(own.size());
  const int i = static_cast<int>(std::count_if(own.begin(), own.end(), [](const CWarButai* u) {
    return u->GetStratagemPoints() < 20;
  }));
  if (i == 0) return 0;
  // One low unit already counts as 5. Of 10 units, 4 low ones give 5 * 100 = 500, while 6 are at
  // least half the side and give 6 * 1000 = 6000.
  return std::max(i, 5) * (2 * i < n ? 100 : 1000);
}

void CWarYasenZoukeiCommand::Run() {
  for (;;) {
    switch (m_state) {
      case kStart:
        AnnounceExtraPoints();
        m_list.RemoveAll();
        for (CWarButai* u : Active(SideOf(m_unit))) m_list.AddTail(u);
        PlayRecoverEffects(m_list);
        m_state = kRecoverEffectsPlaying;
        break;
      case kRecoverEffectsPlaying: {
        if (!EffectsDone()) return;
        const int bonus = Intelligence(m_unit) / 2;
        for (CGameObject* o : m_list) {
          auto* u = static_cast<CWarButai*>(o);
          // Half the unit's own intelligence and half the actor's are added to what it has: 60 and
          // 80 with 15 points make 30 + 40 + 15 = 85.
          u->SetStratagemPoints(Intelligence(u) / 2 + bonus + u->GetStratagemPoints());
        }
        ExtraPointsDone();  // speaks, tells and rewards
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

// ---- 聖旨 ----

int CWarYasenSeishiCommand::GetAutoScore() {
  const CWarManager* war = GetWarManager();
  const CKunshu* attacker = war ? war->GetAttackerKunshu() : nullptr;
  // Against an attacker of top rank the computer tends to pass the edict over, the more surely the
  // cleverer the acting officer is.
  if (IsValidKunshu(attacker) && attacker->HasTopRank() && RandomPercent(Intelligence(m_unit))) return 0;
  if (!RandomPercent(EdictChance(m_unit))) return 0;
  return 50000;
}

void CWarYasenSeishiCommand::Run() {
  if (m_state == kStart) {
    AnnounceEdict();
    AnnounceEdictArrival();
    ApplyEdict();
    Finish(*this);
  }
  SetNext(GetParent(), 0);
}

// ---- the maker ----

CWarCommand* CreateFieldStrategy(int kind, CTask* parent, CWarButai* unit) {
  // Takes command kinds, not record kinds: record kind 13 is 41 here. The new command belongs to
  // the caller, which hands it to SetNext or, as a mere probe, deletes it. Other kinds give null,
  // which callers have to test.
  switch (kind) {
    case 33:
      return new CWarYasenRenkanCommand(parent, unit);
    case 34:
      return new CWarYasenShinsokuCommand(parent, unit);
    case 35:
      return new CWarYasenZouyouCommand(parent, unit);
    case 36:
      return new CWarYasenManbaCommand(parent, unit);
    case 37:
      return new CWarYasenKobuCommand(parent, unit);
    case 38:
      return new CWarYasenSenninCommand(parent, unit);
    case 39:
      return new CWarYasenHentenCommand(parent, unit, -1);
    case 40:
      return new CWarYasenFuukouCommand(parent, unit, CWarYasenFuukouCommand::kChooseWind);
    case 41:
      return new CWarYasenRakuraiCommand(parent, unit);
    case 42:
      return new CWarYasenGenjutsuCommand(parent, unit);
    case 43:
      return new CWarYasenHankanCommand(parent, unit);
    case 44:
      return new CWarYasenKyuuenCommand(parent, unit);
    case 45:
      return new CWarYasenAnsatsuCommand(parent, unit);
    case 46:
      return new CWarYasenZoukeiCommand(parent, unit);
    case 47:
      return new CWarYasenSeishiCommand(parent, unit);
    default:
      return nullptr;
  }
}
