// The siege's strategies 造謠 to 聖旨.
#include "war/siege/SiegeStrategies.h"

#include <algorithm>
#include <vector>

#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarWeather.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"

namespace {


constexpr int kSoundSpell = 78;
// Goes to the siege screen as the flag argument of kSiegeSceneMonster; the scene argument itself
// is kSiegeSceneMonster.
constexpr int kMonsterScene = 176;

// Walks the slots in ascending order, so the result is in slot order and the pickers below settle
// ties by the lower slot. Both ends of the range are included. Callers pass a side's number for
// its main army, and the number plus 1 and plus 2 for its other two armies. Without a war the
// result is empty.
std::vector<CWarButai*> ActiveOfKinds(int first, int last) {
  std::vector<CWarButai*> out;
  CWarManager* war = GetWarManager();
  if (!war) return out;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetArmyKind() >= first && u->GetArmyKind() <= last) out.push_back(u);
  }
  return out;
}

// The enemy's units that 造謠 weighs: the least clever first, a ruler last.
CWarButai* FirstByRumourKey(std::vector<CWarButai*> units) {
  // Intelligence 30 gives key 80 and intelligence 80 gives key 30, while a ruler gets 0 and so
  // sorts behind any officer whose intelligence is below 110. The officer is read unchecked, so
  // units passed in must have one.
  const auto key = [](const CWarButai* u) {
    const CBushou* b = u->GetBushou();
    return b->IsKunshu() ? 0 : 110 - b->GetIntelligence();
  };
  // The larger key goes first. The sort has to be stable, or units with equal keys would lose
  // their slot order and the pick among them would no longer be fixed.
  std::stable_sort(units.begin(), units.end(), [&](const CWarButai* a, const CWarButai* b) { return key(a) > key(b); });
  return units.empty() ? nullptr : units.front();
}

// The active unit with the lowest max(INT, war), the first of equals.
CWarButai* LeastGuarded(const std::vector<CWarButai*>& units) {
  // An officer is as hard to reach as his better ability: 90 and 40 count as 90, 60 and 70 count
  // as 70, so the second is picked. The strict comparison keeps the first of equals, and an empty
  // list gives null.
  CWarButai* best = nullptr;
  int bestValue = 0;
  for (CWarButai* u : units) {
    const int v = std::max(u->GetBushou()->GetIntelligence(), u->GetBushou()->GetWar());
    if (!best || v < bestValue) best = u, bestValue = v;
  }
  return best;
}

// The makers share one signature because the table stores them alike. The last parameter matters
// only to 變天 and 風向, which take the chosen weather or wind from it.
CWarCommand* MakeZouyou(CTask* p, CWarButai* u, int) { return new CWarKoujousenZouyouCommand(p, u, 1, nullptr); }
CWarCommand* MakeManba(CTask* p, CWarButai* u, int) { return new CWarKoujousenManbaCommand(p, u, 1, nullptr); }
CWarCommand* MakeKobu(CTask* p, CWarButai* u, int) { return new CWarKoujousenKobuCommand(p, u, 1, nullptr); }
CWarCommand* MakeSennin(CTask* p, CWarButai* u, int) { return new CWarKoujousenSenninCommand(p, u, 1, nullptr); }
CWarCommand* MakeHenten(CTask* p, CWarButai* u, int w) { return new CWarKoujousenHentenCommand(p, u, w, 1, nullptr); }
CWarCommand* MakeFuukou(CTask* p, CWarButai* u, int w) { return new CWarKoujousenFuukouCommand(p, u, w, 1, nullptr); }
CWarCommand* MakeRakurai(CTask* p, CWarButai* u, int) { return new CWarKoujousenRakuraiCommand(p, u, 1, nullptr); }
CWarCommand* MakeGenjutsu(CTask* p, CWarButai* u, int) { return new CWarKoujousenGenjutsuCommand(p, u, 1, nullptr); }
CWarCommand* MakeHankan(CTask* p, CWarButai* u, int) { return new CWarKoujousenHankanCommand(p, u, 1, nullptr); }
CWarCommand* MakeKyuuen(CTask* p, CWarButai* u, int) { return new CWarKoujousenKyuuenCommand(p, u, 1, nullptr); }
CWarCommand* MakeAnsatsu(CTask* p, CWarButai* u, int) { return new CWarKoujousenAnsatsuCommand(p, u, 1, nullptr); }
CWarCommand* MakeZoukei(CTask* p, CWarButai* u, int) { return new CWarKoujousenZoukeiCommand(p, u, 1, nullptr); }
CWarCommand* MakeSeishi(CTask* p, CWarButai* u, int) { return new CWarKoujousenSeishiCommand(p, u, 1, nullptr); }

}  // namespace

// Kinds 35-47 stand in the order of the sections below. Kinds 48-59 are put in the same table by
// AddSiegeStratagemMakers(), so the two ranges must not overlap.
void AddSiegeStrategyMakers(CWarCommandMakers& makers) {
  makers.Set(kWarBattleSiege, 35, &MakeZouyou);
  makers.Set(kWarBattleSiege, 36, &MakeManba);
  makers.Set(kWarBattleSiege, 37, &MakeKobu);
  makers.Set(kWarBattleSiege, 38, &MakeSennin);
  makers.Set(kWarBattleSiege, 39, &MakeHenten);
  makers.Set(kWarBattleSiege, 40, &MakeFuukou);
  makers.Set(kWarBattleSiege, 41, &MakeRakurai);
  makers.Set(kWarBattleSiege, 42, &MakeGenjutsu);
  makers.Set(kWarBattleSiege, 43, &MakeHankan);
  makers.Set(kWarBattleSiege, 44, &MakeKyuuen);
  makers.Set(kWarBattleSiege, 45, &MakeAnsatsu);
  makers.Set(kWarBattleSiege, 46, &MakeZoukei);
  makers.Set(kWarBattleSiege, 47, &MakeSeishi);
}

// ---- 造謠 ----

CWarButai* CWarKoujousenZouyouCommand::PickTarget() const {
  const int main = EnemySide();
  CWarButai* first = FirstByRumourKey(ActiveOfKinds(main, main));
  // Rulers sort last, so a ruler in front means the main army offers nobody better. The other two
  // armies are then tried, and the ruler remains the target only when they have no active unit.
  if (first && first->GetBushou()->IsKunshu())
    if (CWarButai* later = FirstByRumourKey(ActiveOfKinds(main + 1, main + 2))) return later;
  return first;
}

// With own staff intelligence 90, duty 4 and target intelligence 60, an enemy strategist of 70
// gives 3 * (90 - 20 - 35 - 30) / 2 = 7. Without a strategist the target's intelligence counts in
// full and the result is 3 * (90 - 20 - 60) / 2 = 15. A ruler gives 0, which matters because
// PickTarget() can fall back on one.
int CWarKoujousenZouyouCommand::GetChance(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  CWarManager* war = GetWarManager();
  if (!t || !war || t->IsKunshu()) return 0;
  const int d = siegestrat::StaffInt(Side());
  const bool enemyStaff = IsValidBushou(war->GetSideSangun(EnemySide()));
  const int c = enemyStaff ? siegestrat::StaffInt(EnemySide()) / 2 : 0;
  const int b = enemyStaff ? t->GetIntelligence() / 2 : t->GetIntelligence();
  // Duty 8 or more takes nothing off the chance; each point below 8 takes off 5, up to 40 at duty
  // 0.
  const int duty = std::max(40 - 5 * t->GetDuty(), 0);
  return static_cast<int>(siegestrat::Clamp(3LL * (d - duty - c - b) / 2));
}

void CWarKoujousenZouyouCommand::Step() {
  switch (m_state) {
    case kStart:
      m_target = PickTarget();
      // No enemy left to spread rumours among: the record goes for nothing.
      if (!m_target) {
        Finish();
        return;
      }
      AnnounceRumour(m_target);
      // The roll comes before the scene, so the effect is shown only for a success. A failure is
      // settled and finished within this same call.
      if (siegestrat::Roll(GetChance(m_target))) {
        PlayThen(kSiegeSceneEffect, m_target, nullptr, 1, kEffectPlaying, kDesertion);
      } else {
        RumourWeakens(m_target);
        siegecmd::Refresh(this);
        Finish();
      }
      return;
    case kEffectPlaying:
      WaitThen(kDesertion);
      return;
    case kDesertion:
      // The desertion waits for the scene to end, and m_target carries the choice made in kStart
      // over the calls between.
      RumourDesertion(m_target);
      // 7 is this strategy's kind 35 less 28, the same offset RecordKind() uses for the
      // stratagems. The other merits here follow it, up to 17 for kind 45, so a changed kind needs
      // its merit number changed too.
      Reward(GetStrategyMerit(7));
      siegecmd::Refresh(this);
      Finish();
      return;
    default:
      Finish();
  }
}

// ---- 謾罵 ----

void CWarKoujousenManbaCommand::Step() {
  // There is no scene to wait for, so one call does everything. Both outcomes act on the enemy;
  // the roll only chooses which of the two rules applies.
  AnnounceInsult();
  if (siegestrat::Roll(GetChance()))
    InsultStrong();
  else
    Insult();
  siegecmd::Refresh(this);
  Finish();
}

// ---- 鼓舞 ----

int CWarKoujousenKobuCommand::GetChance() const {
  // The more active units a side has, the harder they are to inspire, by the square of their
  // number: 4 units cost 4, 6 cost 9 and 10 cost 25. Intelligence 80 with 10 units gives 55. The
  // result is not clamped and can fall below 0.
  const CWarManager* war = GetWarManager();
  const int n = !war ? 0 : Side() == 0 ? war->CountActiveAttackers() : war->CountActiveDefenders();
  return OwnInt() - n * n / 4;
}

void CWarKoujousenKobuCommand::Step() {
  AnnounceInspire();
  // The rule lifts confusion, holds and provocation from the units that
  // pass their test at once: the siege shows no list for it.
  if (siegestrat::Roll(GetChance()))
    InspireStrong();
  else
    Inspire();
  siegecmd::Refresh(this);
  Finish();
}

// ---- 仙術 ----

void CWarKoujousenSenninCommand::Step() {
  switch (m_state) {
    case kStart:
      AnnounceHermitArts();
      PlayThen(kSiegeSceneEffect, m_unit, nullptr, 0, kCasterEffectPlaying, kAlliesEffect);
      return;
    case kCasterEffectPlaying:
      WaitThen(kAlliesEffect);
      return;
    case kAlliesEffect:
      // The list is filled once here and kept for the healing state, so the units shown in the
      // scene are the ones healed.
      CollectWoundedAllies(m_list);
      PlayThen(kSiegeSceneEffectList, nullptr, &m_list, 2, kAlliesEffectPlaying, kHealAllies);
      return;
    case kAlliesEffectPlaying:
      WaitThen(kHealAllies);
      return;
    default:
      HealAll(m_list);
      AnnounceHermitArtsEnd();
      Reward(GetStrategyMerit(10));
      siegecmd::Refresh(this);
      Finish();
  }
}

// ---- 變天 ----

void CWarKoujousenHentenCommand::Step() {
  switch (m_state) {
    case kStart:
      AnnounceWeather(m_weather);
      PlayThen(kSiegeSceneEffect, m_unit, nullptr, 0, kCasterEffectPlaying, kChangeWeather);
      return;
    case kCasterEffectPlaying:
      WaitThen(kChangeWeather);
      return;
    default:
      // Intelligence 90 gives 45 + 45 = 90, and 71 gives 35 + 45 = 80 because the half is rounded
      // down. 風向 and 落雷 use the same chance. It is rolled after the caster's scene, which
      // therefore plays for failures as well.
      if (siegestrat::Roll(OwnInt() / 2 + 45)) {
        // The weather changes before the sky scene and the refresh, so both find the new weather
        // in place.
        if (CWarManager* war = GetWarManager()) war->GetWeather()->SetWeather(m_weather);
        siegecmd::Play(this, kSiegeSceneSky);
        Say(Actor(), 21060, {Actor()});
        Reward(GetStrategyMerit(11));
        siegecmd::Refresh(this);
      } else {
        AnnounceWeatherEnd();
      }
      Finish();
  }
}

// ---- 風向 ----

void CWarKoujousenFuukouCommand::Step() {
  switch (m_state) {
    case kStart:
      AnnounceWind();
      PlayThen(kSiegeSceneEffect, m_unit, nullptr, 0, kCasterEffectPlaying, kChangeWind);
      return;
    case kCasterEffectPlaying:
      WaitThen(kChangeWind);
      return;
    default:
      if (siegestrat::Roll(OwnInt() / 2 + 45)) {
        // Only a success touches the wind or earns merit; a failure just has its announcement.
        SetWind(m_wind);
        Reward(GetStrategyMerit(12));
        siegecmd::Refresh(this);
      } else {
        AnnounceWindEnd();
      }
      Finish();
  }
}

// ---- 落雷 ----

void CWarKoujousenRakuraiCommand::Step() {
  // One roll decides whether lightning falls at all. RollStrikes() then sets the count, and the
  // states kNextStrike and kStrike alternate until none is left, with m_current holding the struck
  // unit between calls.
  switch (m_state) {
    case kStart:
      AnnounceLightning();
      PlayThen(kSiegeSceneEffect, m_unit, nullptr, 0, kCasterEffectPlaying, kRollStrikes);
      return;
    case kCasterEffectPlaying:
      WaitThen(kRollStrikes);
      return;
    case kRollStrikes:
      if (!siegestrat::Roll(OwnInt() / 2 + 45)) {
        AnnounceLightningEnd();
        Finish();
        return;
      }
      RollStrikes();
      m_state = kNextStrike;
      return;
    case kNextStrike:
      // The merit is paid once, after the last strike, whatever the number of strikes or their
      // losses.
      if (GetStrikesLeft() <= 0) {
        Reward(GetStrategyMerit(13));
        Finish();
        return;
      }
      // A side with no unit left takes no strike; the strike is lost.
      m_current = NextStrikeTarget();
      // The state stays kNextStrike, so the next call looks at the count again. This ends only
      // because NextStrikeTarget() uses up a strike even when it answers null; that must stay so.
      if (!m_current) return;
      // When the scene does not play there is nothing to wait for, and the strike follows on the
      // next call without the sound.
      if (siegecmd::Play(this, kSiegeSceneLightning, m_current)) {
        ::PlaySE(war_cue::kSoundLightning, 0);
        m_state = kLightningPlaying;
        return;
      }
      m_state = kStrike;
      return;
    case kLightningPlaying:
      WaitThen(kStrike);
      return;
    case kStrike: {
      // The struck unit's count before and after, so that the player can
      // follow where his soldiers went.
      const int before = m_current->GetHeishi();
      Strike(m_current);
      if (m_current->GetHeishi() != before)
        siegestrat::ShowLossReport(this, {{m_current, before, m_current->GetHeishi()}});
      siegecmd::Refresh(this);
      m_state = kNextStrike;
      return;
    }
    default:
      Finish();
  }
}

// ---- 幻術 ----

int CWarKoujousenGenjutsuCommand::GetChance(const CWarButai* target) const {
  // At own morale 60, bravery 5, caster intelligence 90 and target intelligence 60 the sum is 10 +
  // 10 + 30 = 50, and two thirds of it give 33. The lower the caster's own morale, the higher the
  // chance.
  const CBushou* t = ButaiOfficer(target);
  const CWarManager* war = GetWarManager();
  if (!t || !war) return 0;
  // The siege's illusion reads the caster's own side's morale, where the
  // field's reads the target's: the siege keeps its own rule for 幻術.
  const int morale = Side() == 0 ? war->GetAttackerMorale() : war->GetDefenderMorale();
  const int e = 100 - morale;
  return (e / 4 + 5 * (7 - t->GetBravery()) + OwnInt() - t->GetIntelligence()) * 2 / 3;
}

// Draws 0 to 2 cost 9 to 11 percent: 1000 soldiers at draw 2 lose 110. The upper bound leaves at
// least one soldier, and the inner max keeps that bound from dropping below 0 for an empty unit,
// which std::clamp does not allow. The product is widened first so that large units cannot
// overflow it.
int CWarKoujousenGenjutsuCommand::IllusionLoss(int soldiers, int draw) {
  const long long loss = static_cast<long long>(draw + 9) * soldiers / 100;
  return static_cast<int>(std::clamp<long long>(loss, 0, std::max(soldiers - 1, 0)));
}

void CWarKoujousenGenjutsuCommand::Step() {
  switch (m_state) {
    case kStart:
      AnnounceIllusion();
      PlayThen(kSiegeSceneEffect, m_unit, nullptr, 0, kCasterEffectPlaying, kMonster);
      return;
    case kCasterEffectPlaying:
      WaitThen(kMonster);
      return;
    case kMonster:
      if (siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 1)) {
        siegecmd::Play(this, kSiegeSceneMonster, nullptr, nullptr, nullptr, kMonsterScene);
        ::PlaySE(kSoundSpell, 0);
        m_state = kMonsterPlaying;
        return;
      }
      m_state = kConfuseEffect;
      return;
    case kMonsterPlaying:
      if (!siegecmd::AnimationsDone(this)) return;
      // Lifts the veil that kMonster laid with flag 1. This state is entered only when that veil
      // played, so the two calls stay paired.
      siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 0);
      m_state = kConfuseEffect;
      return;
    case kConfuseEffect:
      // Each enemy unit not yet confused gets its own roll, here and only once. The last state
      // works from this list and does not roll again, so the scene and the result agree.
      m_list.RemoveAll();
      for (CWarButai* u : ActiveOfKinds(EnemySide(), EnemySide() + 2))
        if (!u->IsConfused() && siegestrat::Roll(GetChance(u))) m_list.AddTail(u);
      PlayThen(kSiegeSceneEffectList, nullptr, &m_list, 0, kConfuseEffectPlaying, kConfuse);
      return;
    case kConfuseEffectPlaying:
      WaitThen(kConfuse);
      return;
    default: {
      const bool shown = Shown();
      std::vector<siegestrat::Loss> report;
      for (CGameObject* o : m_list) {
        auto* u = static_cast<CWarButai*>(o);
        u->SetMark(kMarkConfused);
        u->ClearMark(kMarkAmbush);
        if (shown) ::PlaySE(war_cue::kSoundConfusion, 0);
        // The count must be read before LoseHeishi(), since both the loss and the report depend on
        // it.
        const int before = u->GetHeishi();
        u->LoseHeishi(m_unit, IllusionLoss(before, RandomInt(3)), true);
        if (u->GetHeishi() != before) report.push_back({u, before, u->GetHeishi()});
      }
      if (m_list.GetCount() > 0) {
        CBushou* t = ButaiOfficer(static_cast<CWarButai*>(m_list.GetRandom()));
        Say(t, 21073, {t, Actor()});
        Say(Actor(), 21075, {Actor()});
        // What the fright cost each confused unit.
        siegestrat::ShowLossReport(this, report);
        Reward(GetStrategyMerit(14));
      } else {
        const std::vector<CWarButai*> enemies = ActiveOfKinds(EnemySide(), EnemySide() + 2);
        // An empty list has no index to draw, so the enemy's reply is left out then and only the
        // caster speaks.
        if (!enemies.empty()) {
          CBushou* t = ButaiOfficer(enemies[static_cast<std::size_t>(RandomInt(static_cast<int>(enemies.size())))]);
          Say(t, 21072, {t, Actor()});
        }
        Say(Actor(), 21074, {Actor()});
      }
      siegecmd::Refresh(this);
      Finish();
    }
  }
}

// ---- 反間 ----

int CWarKoujousenHankanCommand::GetChance() const {
  // The enemy's ally is force 2 or 5, its side number plus 2. Intelligence 90 against 70 with
  // friendship 25 gives 40 - 25 = 15. A caster no cleverer than the enemy starts from 0, so
  // friendship can push the result below 0. If either ruler is invalid, friendship counts as 0.
  const CKunshu* enemy = Force(EnemySide());
  const CKunshu* ally = Force(EnemySide() == 0 ? 2 : 5);
  const int f = IsValidKunshu(enemy) && IsValidKunshu(ally) ? enemy->GetFriendship(ally) : 0;
  return 2 * std::max(OwnInt() - EnemyInt(), 0) - f;
}

void CWarKoujousenHankanCommand::Step() {
  AnnounceDiscord();
  if (siegestrat::Roll(GetChance())) {
    DiscordWorks();
    Reward(GetStrategyMerit(15));
  } else {
    DiscordRefused();
  }
  siegecmd::Refresh(this);
  Finish();
}

// ---- 急援 ----

int CWarKoujousenKyuuenCommand::ArmyArrival(int armyKind) {
  // The first slot with an officer of that army decides. IsActive() is not asked, so units that
  // are not active count too. Day 30 stands in when there is no war or no such unit.
  CWarManager* war = GetWarManager();
  if (!war) return 30;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (u->HasBushou() && u->GetArmyKind() == armyKind) return u->GetArrivalDay();
  }
  return 30;
}

// Intelligence 50, arrival 12 and 15 days left give 50 - 30 + 10 = 30. With arrival 5 the first
// part would be -50 and is cut to 0, so the 10 added afterwards is the least the call can have.
int CWarKoujousenKyuuenCommand::GetCallChance(int arrival) const {
  const CWarManager* war = GetWarManager();
  const int days = war ? war->GetDaysLeft() : 0;
  return std::max(OwnInt() + (arrival - days) * 10, 0) + 10;
}

// The two armies are rolled for separately, so one may hurry while the other does not. m_success
// only notes that at least one did, and the merit is the same for one or both.
void CWarKoujousenKyuuenCommand::Step() {
  const int first = Side() + 1, allied = Side() + 2;
  PlanHurry();
  if (IsReinforcementHastened()) {
    if (siegestrat::Roll(GetCallChance(ArmyArrival(first)))) {
      HurryArmy(first);
      m_success = 1;
    } else {
      AnnounceArrival(first);
    }
  }
  if (IsAllyHastened()) {
    if (siegestrat::Roll(GetCallChance(ArmyArrival(allied)))) {
      HurryArmy(allied);
      m_success = 1;
    } else {
      AnnounceArrival(allied);
    }
  }
  if (m_success) Reward(GetStrategyMerit(16));
  Finish();
}

// ---- 暗殺 ----

CWarButai* CWarKoujousenAnsatsuCommand::PickTarget() const {
  // In the main army a ruler comes first, then kRoleSoudaishou, then kRoleSangun. If nobody there
  // holds such a rank, the least guarded of its units is taken, and the other two armies are
  // looked at only when the main army has no active unit.
  const int main = EnemySide();
  const std::vector<CWarButai*> units = ActiveOfKinds(main, main);
  CWarButai* best = nullptr;
  int bestRank = 0;
  for (CWarButai* u : units) {
    const int rank = u->GetBushou()->IsKunshu()          ? 3
                     : u->GetRole() == kRoleSoudaishou ? 2
                     : u->GetRole() == kRoleSangun     ? 1
                                                       : 0;
    if (rank > bestRank) best = u, bestRank = rank;
  }
  if (best) return best;
  if (CWarButai* u = LeastGuarded(units)) return u;
  return LeastGuarded(ActiveOfKinds(main + 1, main + 2));
}

// Intelligence 95 against a target with 70 and war 88 gives 7. A stronger target makes the result
// negative; it is passed to the roll as it is.
int CWarKoujousenAnsatsuCommand::GetChance(const CWarButai* target) const {
  const CBushou* t = ButaiOfficer(target);
  return t ? OwnInt() - std::max(t->GetIntelligence(), t->GetWar()) : 0;
}

void CWarKoujousenAnsatsuCommand::Step() {
  m_target = PickTarget();
  // Nobody to send the assassin after: the record goes for nothing.
  if (!m_target) {
    Finish();
    return;
  }
  AnnounceAssassination(m_target);
  if (siegestrat::Roll(GetChance(m_target))) {
    AssassinationWorks(m_target);
    Reward(GetStrategyMerit(17));
  } else {
    AssassinationFails(m_target);
  }
  siegecmd::Refresh(this);
  Finish();
}

// ---- 增計 ----

void CWarKoujousenZoukeiCommand::Step() {
  switch (m_state) {
    case kStart:
      AnnounceExtraPoints();
      m_list.RemoveAll();
      for (CWarButai* u : ActiveOfKinds(Side(), Side() + 2))
        if (u->GetSiegeOrder() == 4) m_list.AddTail(u);
      // With no unit to show, the gain follows directly, so an empty list does not cost the side
      // its points.
      if (m_list.GetCount() > 0)
        PlayThen(kSiegeSceneEffectList, nullptr, &m_list, 2, kEffectPlaying, kGainPoints);
      else
        m_state = kGainPoints;
      return;
    case kEffectPlaying:
      WaitThen(kGainPoints);
      return;
    default: {
      const CBushou* a = Actor();
      const int acting = a ? a->GetIntelligence() / 2 : 0;
      // Every own unit gains, not only those the scene showed.
      for (CWarButai* u : ActiveOfKinds(Side(), Side() + 2)) {
        const int points = u->GetStratagemPoints();
        // Intelligence 80 under an actor of 90 gains 40 + 45 = 85, but a unit holding 950 gets
        // only 49 and stops at 999. Should a unit already hold more than 999 the difference is
        // negative, and the max below leaves its points alone.
        const int gain = std::min(999 - points, u->GetBushou()->GetIntelligence() / 2 + acting);
        u->SetStratagemPoints(points + std::max(gain, 0));
      }
      ExtraPointsDone();
      siegecmd::Refresh(this);
      Finish();
    }
  }
}

// ---- 聖旨 ----

void CWarKoujousenSeishiCommand::Step() {
  // No roll is made: the edict takes effect each time this step runs, after both announcements,
  // and the refresh comes last to show the result.
  AnnounceEdict();
  AnnounceEdictArrival();
  ApplyEdict();
  siegecmd::Refresh(this);
  Finish();
}
