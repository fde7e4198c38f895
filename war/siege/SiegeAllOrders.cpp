// The all-unit orders. Their scenes belong to the siege view; until a siege
// view is the current view every scene state is passed at once, as it is
// for a siege fought without display.
#include "war/siege/SiegeAllOrders.h"

#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarManager.h"
#include "war/siege/SiegeCommandSupport.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

constexpr const char* kAttackerSide = "攻擊方";
constexpr const char* kDefenderSide = "防守方";

// Stands in NoneBushou() for a null unit or one without an officer, so callers test the result
// with IsValidBushou rather than against null.
CBushou* OrderOfficerOf(const CWarButai* u) { return u && u->HasBushou() ? u->GetBushou() : NoneBushou(); }

bool IsInfantry(const CWarButai* u) { return u->GetHeika() == 0 || u->GetHeika() == 1; }

// The sally's units can reach a unit battering the gate.
bool CanCounterGate(const CWarButai* u) {
  // A unit without an officer gets -1, which matches none of the kinds below, so it never joins
  // the units exposed to a sally.
  const int k = u->HasBushou() ? u->GetHeika() : -1;
  return k == 0 || k == 1 || k == 2 || k == 3 || k == 4 || k == 7;
}

// The ruler of the side opposite to the unit's, or NoneBushou() when that side has no valid lord.
// It needs a running war, which Run has checked before any step.
CBushou* EnemyRuler(const CWarButai* u) {
  CWarManager* war = GetWarManager();
  CKunshu* k = u->IsAttacker() ? war->GetDefenderKunshu() : war->GetAttackerKunshu();
  return IsValidKunshu(k) ? k->GetRuler() : NoneBushou();
}

}  // namespace

// The same escape as a single unit's withdrawal.
bool CanRetreatSafely(const CWarButai* unit) { return unit && unit->WithdrawalSucceeds(); }

// ---- the common frame ----

CWarKoujousenOrderCommand::CWarKoujousenOrderCommand(CTask* parent, int kind, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kind, unit), m_logTarget(log) {
  SetShowMessages(show != 0);
  // Logging is on even when messages are not shown, because Finish hands the collected text to the
  // caller's log.
  SetLogging(true);
}

bool CWarKoujousenOrderCommand::Start() { return CWarCommand::Start(); }

void CWarKoujousenOrderCommand::Run() {
  // The working states start at 1000 and Finish sets 2, so a finished command that is run again
  // only passes control back to its parent.
  if (m_state <= 2) {
    SetNext(GetParent(), 0);
    return;
  }
  // Because of this check the Step methods use m_unit and the war manager without testing them
  // again.
  if (!m_unit || !GetWarManager()) return;
  Step();
}

bool CWarKoujousenOrderCommand::IsAttackerSide() const { return m_unit && m_unit->IsAttacker(); }

int CWarKoujousenOrderCommand::GiveOrder() { return ApplySiegeOrderToSide(m_unit); }

// The all-out attack calls this once for its gate force and once for its engaged units. Those
// lists share no unit, so no unit is raised twice for one order.
void CWarKoujousenOrderCommand::MarkActed(const CWarButaiList& units) {
  for (int i = 0; i < units.GetCount(); ++i) {
    CWarButai* u = units.GetAt(i);
    if (!u) continue;
    u->SetMark(kMarkActed);
    RaiseBuryoku(u->GetBushou(), 1, 0);
  }
}

void CWarKoujousenOrderCommand::FollowerSpeaks(const CWarButaiList& units, int message, bool inverse) {
  CBushou* acting = OrderOfficerOf(m_unit);
  // Followers answer a player's officer only; under a computer commander no unit is picked and no
  // chance is drawn.
  if (!IsValidBushou(acting) || !acting->IsPlayer()) return;
  std::vector<CWarButai*> pool;
  for (int i = 0; i < units.GetCount(); ++i)
    if (CWarButai* u = units.GetAt(i); u && u->HasBushou() && !u->GetBushou()->IsPlayer()) pool.push_back(u);
  // The speaker's index is drawn from the pool's size, so an empty pool has to leave first.
  if (pool.empty()) return;
  CWarButai* speaker = pool[static_cast<std::size_t>(RandomInt(static_cast<int>(pool.size())))];
  // The clamped intimacy is the percent chance itself. With intimacy 30 the message comes 30 times
  // in 100, or 70 in 100 when inverse is set, so a message of discontent suits the inverse form.
  const int intimacy = std::clamp(speaker->GetBushou()->GetIntimacy(acting), 0, 100);
  if (!RandomPercent(inverse ? 100 - intimacy : intimacy)) return;
  CWarManager* war = GetWarManager();
  ShowBushouSpeech(speaker->GetBushou(), FormatWorldMessage(message, {speaker->GetBushou(), acting, EnemyRuler(m_unit),
                                                                      war->GetDefenceCity()}));
}

bool CWarKoujousenOrderCommand::StepScenes() {
  // A scene started by an earlier call is waited for here. Once it ends, the idle scene is set and
  // the same call goes on to the next entry.
  if (m_sceneWaiting) {
    if (!siegecmd::AnimationsDone(this)) return false;
    siegecmd::Play(this, kSiegeSceneIdle);
    m_sceneWaiting = false;
  }
  // Tested after the wait above, so the last scene has finished playing before the chain reports
  // its end.
  if (m_sceneStep >= m_scenes.size()) return true;
  // The index moves on before the scene is tried, so a scene that cannot play is passed and not
  // tried again. Three such scenes give false three times, and the fourth call returns true.
  const ChainScene& c = m_scenes[m_sceneStep++];
  // A sound marked soundFirst is heard even if its scene then fails to play; the other kind
  // depends on Play succeeding.
  if (c.soundFirst) ::PlaySE(c.sound, 0);
  if (siegecmd::Play(this, c.scene, nullptr, nullptr, nullptr, c.number)) {
    if (!c.soundFirst) ::PlaySE(c.sound, 0);
    m_sceneWaiting = true;
  }
  return false;
}

// The last call of an order. It appends the log to the caller's text, then sets state 2 so that
// Run does not enter Step again.
void CWarKoujousenOrderCommand::Finish(bool orderGiven) {
  if (orderGiven && m_unit) GetWarManager()->SetSideOrderGiven(m_unit);
  if (m_logTarget) *m_logTarget += GetMessageLog();
  m_state = 2;
  SetNext(GetParent(), 0);
}

// ---- 總攻擊 ----

void CWarKoujousenSoukougekiCommand::BuildLists() {
  // Sorts the units once, before any blow, and the later states work from these lists. Followers
  // are the allies that took the all-attack order; the front is the enemy's.
  CWarManager* war = GetWarManager();
  const bool attacker = IsAttackerSide();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive()) continue;
    if (CWarManager::AreAllies(u, m_unit)) {
      if (u->GetSiegeOrder() == kSiegeActionAllAttack) m_followers.AddTail(u);
    }
  }
  if (attacker)
    war->CollectDefenderFront(m_front);
  else
    war->CollectAttackerFront(m_front);
  // Reach is tested with the first unit of the enemy front alone. If the front is empty nobody is
  // engaged: attacking followers all go to the gate, and defending ones join no list.
  CWarButai* first = m_front.GetCount() ? m_front.GetAt(0) : nullptr;
  for (int i = 0; i < m_followers.GetCount(); ++i) {
    CWarButai* u = m_followers.GetAt(i);
    const bool shoot = first && war->CanSiegeShoot(first, u);
    const bool strike = first && war->CanSiegeMelee(first, u);
    if (shoot || strike) {
      // A unit able both to shoot and to strike counts as missile only, so m_close and m_missile
      // never overlap and together make up m_engaged.
      m_engaged.AddTail(u);
      (shoot ? m_missile : m_close).AddTail(u);
    } else if (attacker) {
      m_gate.AddTail(u);
      if (CanCounterGate(u)) m_gateExposed.AddTail(u);
    }
  }
  // Only an attack on the gate can provoke a sally, so a defender's order leaves m_sally empty.
  if (!attacker) return;
  CWarButaiList infantry;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->IsDefender() && !u->HasDefected() && IsInfantry(u)) infantry.AddTail(u);
  }
  // Each attacker in close combat ties down one infantry unit, and the rest may sally. With 5
  // infantry and 3 close attackers, 2 units picked by the shuffle sally; with 3 and 3, none do.
  const int surplus = infantry.GetCount() - m_close.GetCount();
  if (surplus <= 0) return;
  infantry.Shuffle(1);
  for (int i = 0; i < surplus; ++i) m_sally.AddTail(infantry.GetAt(i));
}

// Runs one state per call. The order passes through speeches and optional scenes, then the gate
// force's blow, then the clash with the front; a decided war cuts the rest short.
void CWarKoujousenSoukougekiCommand::Step() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      m_state = kGiveOrder;
      break;
    case kGiveOrder:
      // When no unit takes the order, it ends before any list is built or speech made, yet still
      // counts as given.
      if (GiveOrder() < 1) return Finish(true);
      m_state = kBuildLists;
      break;
    case kBuildLists:
      BuildLists();
      m_state = kCommanderSpeaks;
      break;
    case kCommanderSpeaks: {
      CBushou* acting = OrderOfficerOf(m_unit);
      if (IsAttackerSide())
        ShowBushouSpeech(acting, FormatWorldMessage(22048, {acting, EnemyRuler(m_unit), war->GetDefenceCity()}));
      else
        ShowBushouSpeech(acting, FormatWorldMessage(22049, {acting, EnemyRuler(m_unit)}));
      m_state = kFollowersSpeak;
      break;
    }
    case kFollowersSpeak:
      FollowerSpeaks(m_followers, IsAttackerSide() ? 22050 : 22051, false);
      // Without animation the scenes are skipped altogether and the fight follows at once, so
      // nothing in the outcome may depend on the scene states.
      m_state = siegecmd::IsAnimated(this) ? kChooseScenes : kAfterScenes;
      break;
    case kChooseScenes:
      if (siegecmd::IsDeveloperMode(this)) {
        m_state = kDeveloperScene;
        break;
      }
      ChooseScenes();
      m_state = kPlayScenes;
      break;
    case kDeveloperScene:
      siegecmd::Play(this, kSiegeSceneAskId);
      m_state = kDeveloperScenePlaying;
      break;
    case kDeveloperScenePlaying:
      // The developer's scene is all the order does: nobody is hurt.
      if (!siegecmd::AnimationsDone(this)) break;
      MarkActed(m_gate);
      MarkActed(m_engaged);
      return Finish(true);
    case kPlayScenes:
      if (StepScenes()) m_state = kAfterScenes;
      break;
    case kAfterScenes:
      // Defenders never have a gate force, so their order goes straight to the clash. Attackers
      // come here first whenever any follower could not reach the front.
      m_state = m_gate.GetCount() ? kAttackGate : kExchangeLosses;
      break;
    // The sally and the clash are fought with the siege's one mass combat
    // (CounterStrike, ExchangeLosses, StrikeGroup), as every siege fight is:
    // its floors (a sally's blow and a half share never below 1) and its
    // merit (every unit of the striking groups, the fallen ones too) hold
    // here as well, so an all-out attack counts its losses as the rest of
    // the siege does.
    case kAttackGate: {
      int before = 0, after = 0;
      AttackWall(m_gate, before, after);
      AnnounceWall(before, after);
      // The sally comes only while some wall is left after the blow. If the blow brings it to 0,
      // the gate force suffers no counterstrike.
      if (war->GetDefenceCityWall() > 0) CounterStrike(m_sally, m_gateExposed);
      // The sally's losses show before the clash's pages are read.
      siegecmd::Refresh(this);
      m_state = kAfterGate;
      break;
    }
    case kAfterGate:
      MarkActed(m_gate);
      SettleResult();
      // The clash is skipped if the fall of the wall or the sally has decided the war, or if every
      // follower was at the gate.
      if (war->GetResult() != kWarUndecided || m_engaged.GetCount() == 0) return Finish(true);
      m_state = kExchangeLosses;
      break;
    case kExchangeLosses:
      // Both sides' losses are worked out here, before either is applied, and kept in members
      // because the two strikes run in later steps. The enemy's blow is therefore not weakened by
      // the losses it takes first.
      ExchangeLosses(m_front, m_engaged, m_close, m_missile, m_toEnemy, m_toOwn);
      m_state = kStrikeEnemy;
      break;
    case kStrikeEnemy:
      StrikeGroup(m_toEnemy, m_front, m_close, m_missile);
      // Each half of the clash shows its losses before the other half's
      // pages are read.
      siegecmd::Refresh(this);
      SettleResult();
      // If the first half decides the war, the enemy's answering blow is dropped.
      m_state = war->GetResult() != kWarUndecided ? kDone : kStrikeBack;
      break;
    case kStrikeBack: {
      CWarButaiList none;
      // The answering blow falls on the close fighters alone. The missile units are left out, and
      // the enemy front strikes as a single group, hence the empty list.
      StrikeGroup(m_toOwn, m_close, m_front, none);
      siegecmd::Refresh(this);
      SettleResult();
      m_state = kDone;
      break;
    }
    default:
      // Reached through kDone, whether the clash ran to its end or was cut short. The gate force
      // was marked earlier, in kAfterGate.
      MarkActed(m_engaged);
      return Finish(true);
  }
}

// The scenes by the enemy's front: what the attackers throw at the wall,
// or what the wall throws down on them.
void CWarKoujousenSoukougekiCommand::ChooseScenes() {
  CWarManager* war = GetWarManager();
  const bool attacker = IsAttackerSide();
  const int front = attacker ? war->GetDefenderFrontClass() : war->GetAttackerFrontClass();
  // By side (attacker, defender) and front group: the scene numbers, 0 none.
  static constexpr int kChain[2][3][3] = {{{1, 2, 0}, {3, 4, 5}, {6, 7, 8}}, {{1, 2, 3}, {4, 5, 0}, {6, 7, 0}}};
  // The front class is clamped to the table's three rows. An attacker facing class 0 gets the row
  // 1, 2, 0 and so two scenes; a defender facing class 2 gets scenes 6 and 7.
  const int(&row)[3] = kChain[attacker ? 0 : 1][std::clamp(front, 0, 2)];
  m_scenes.clear();
  m_sceneStep = 0;
  for (int number : row)
    if (number)
      m_scenes.push_back({attacker ? kSiegeSceneAssault : kSiegeSceneDefence, number, siegecmd::kSoundFight, false});
}

// ---- 總破門 ----

void CWarKoujousenSouhamonCommand::Step() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      m_state = kGiveOrder;
      break;
    case kGiveOrder:
      // An order no unit takes is still the side's order of the day: the
      // refusers act on their own and the phase must not be asked again.
      if (GiveOrder() < 1) return Finish(true);
      m_state = kGatherUnits;
      break;
    case kGatherUnits:
      // The gate force is made up of the attackers that took this order. The sally takes all
      // active defending infantry that has not defected, with none held back for a clash, since
      // this order has none.
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (!u->IsActive()) continue;
        if (u->IsAttacker() && u->GetSiegeOrder() == kSiegeActionAllGate) {
          m_gate.AddTail(u);
          if (CanCounterGate(u)) m_gateExposed.AddTail(u);
        } else if (u->IsDefender() && !u->HasDefected() && IsInfantry(u)) {
          m_sally.AddTail(u);
        }
      }
      m_state = kCommanderSpeaks;
      break;
    case kCommanderSpeaks: {
      CBushou* acting = OrderOfficerOf(m_unit);
      ShowBushouSpeech(acting, FormatWorldMessage(22055, {acting, EnemyRuler(m_unit), war->GetDefenceCity()}));
      m_state = kFollowersSpeak;
      break;
    }
    case kFollowersSpeak:
      FollowerSpeaks(m_gate, 22056, false);
      if (!siegecmd::IsAnimated(this)) {
        m_state = kAttackGate;
        break;
      }
      // The rams, the catapults, then the foot at the gate; the catapults'
      // blows are heard whether or not they are on the field.
      m_scenes = {{kSiegeSceneGateRush, 1, siegecmd::kSoundGate, false},
                  {kSiegeSceneGateRush, 2, siegecmd::kSoundGate, true},
                  {kSiegeSceneGateRush, 3, siegecmd::kSoundGate, false}};
      // StepScenes reads from this index, so it is reset together with the new chain.
      m_sceneStep = 0;
      m_state = kPlayScenes;
      break;
    case kPlayScenes:
      if (StepScenes()) m_state = kAttackGate;
      break;
    case kAttackGate: {
      int before = 0, after = 0;
      AttackWall(m_gate, before, after);
      AnnounceWall(before, after);
      // As in the all-out attack, the defenders sally only if the blow has left some of the wall
      // standing.
      if (war->GetDefenceCityWall() > 0) CounterStrike(m_sally, m_gateExposed);
      siegecmd::Refresh(this);
      m_state = kDone;
      break;
    }
    default:
      MarkActed(m_gate);
      // The result is settled after the wall's damage and the sally's losses are both in, as
      // nothing else in this order depends on it.
      SettleResult();
      return Finish(true);
  }
}

// ---- 全待命 ----

void CWarKoujousenZentaimeiCommand::Step() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      m_state = kGiveOrder;
      break;
    case kGiveOrder:
      if (GiveOrder() < 1) return Finish(true);
      m_state = kCommanderSpeaks;
      break;
    case kCommanderSpeaks: {
      CBushou* acting = OrderOfficerOf(m_unit);
      ShowBushouSpeech(acting, FormatWorldMessage(22077, {acting, EnemyRuler(m_unit), war->GetDefenceCity()}));
      m_state = kFollowersSpeak;
      break;
    }
    case kFollowersSpeak: {
      CWarButaiList standing;
      // Only allies that took the order are gathered. The inverse flag below makes distant
      // officers the likelier speakers: at intimacy 80 the message has a 20 percent chance.
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (u->IsActive() && CWarManager::AreAllies(u, m_unit) && u->GetSiegeOrder() == kSiegeActionAllStandBy)
          standing.AddTail(u);
      }
      FollowerSpeaks(standing, 22078, true);
      m_state = kDone;
      break;
    }
    default:
      // The mark is set directly and not through MarkActed, so standing by does not raise the
      // officers' war.
      for (int i = 0; i < kWarButaiSlots; ++i) {
        CWarButai* u = war->GetButai(i);
        if (u->IsActive() && CWarManager::AreAllies(u, m_unit) && u->GetSiegeOrder() == kSiegeActionAllStandBy)
          u->SetMark(kMarkActed);
      }
      SettleResult();
      return Finish(true);
  }
}

// ---- 全撤退 ----

bool CWarKoujousenZentettaiCommand::Check(int) {
  // An attacker may retreat without a city because its units go to their own armies' cities. A
  // defender needs a valid one, as units of army kind 3 are sent to m_city.
  if (!m_unit) return false;
  return m_unit->IsAttacker() || IsValidToshi(m_city);
}

void CWarKoujousenZentettaiCommand::Step() {
  // The whole retreat happens in a single step with no states of its own. GiveOrder is not called
  // either, so active allies leave without being asked.
  CWarManager* war = GetWarManager();
  CBushou* acting = OrderOfficerOf(m_unit);
  ShowBushouSpeech(acting, FormatWorldMessage(22085, {acting, war->GetDefenceCity()}));
  ShowMessage(FormatWorldMessageEx(22086, {IsAttackerSide() ? kAttackerSide : kDefenderSide}, {}), -1);
  CWarButai* actor = m_unit;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || !CWarManager::AreAllies(u, actor)) continue;
    // The escape may draw a random number, so it is asked once per unit and the answer decides the
    // branch.
    if (CanRetreatSafely(u)) {
      CToshi* city = u->GetArmyKind() == 3 ? m_city : war->GetButaiCity(u);
      DefeatButai(nullptr, u, city, 1, 1, 1, 0);
    } else {
      // A unit that fails to escape is defeated with the enemy leader's unit as captor and no city
      // to go to.
      CWarButai* captor = war->FindButaiOfBushou(war->GetEnemyLeader(u));
      DefeatButai(captor, u, NoneToshi(), 1, 1, 1, 0);
    }
  }
  // Settled once, after the loop, so the result is judged with all of the side's units already
  // dealt with.
  SettleResult();
  Finish(true);
}
