// Divination and summoning in the field battle.
#include "war/field/FieldDivination.h"

#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldView.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Toshi.h"

namespace {

// Shown by the sickness omen, draws 20 to 29, and not by StartOmen's branch for the plague on the
// water, draws 90 to 94.
constexpr int kPlaguePicture = 7699;
constexpr int kSpeechWait = 87;
constexpr int kSoundWater = 24;
constexpr int kShortNotice = 32;

// A beast's pictures, timing and sound. `count` says how many of the five slots are filled: a
// beast with four pictures leaves the last slot at 0, so the count must be kept in step with the
// list.
struct Beast {
  int pictures[5];
  int count, loops, frameMs, sound;
};
// Indexed by m_beast, so the order is fixed by two other places: the treasure kFirstBeastTreasure
// + index, and the work chosen when kBeastShowing ends (0 storm, 1 blessing, 2 fire, 3 calm).
constexpr Beast kBeastShows[4] = {
    {.pictures = {1773, 1774, 1775, 1776}, .count = 4, .loops = 8, .frameMs = 100, .sound = 74},
    {.pictures = {1777, 1778, 1779, 1780}, .count = 4, .loops = 8, .frameMs = 140, .sound = 75},
    {.pictures = {1781, 1782, 1783, 1784, 1785}, .count = 5, .loops = 6, .frameMs = 160, .sound = 76},
    {.pictures = {1786, 1787, 1788, 1789}, .count = 4, .loops = 6, .frameMs = 200, .sound = 77},
};

void PlaySound(CWarProcess* p, int sound) { p->PlayBattleSE(sound); }

// States that play an effect return while this is true and leave their state as it is, so the next
// Run asks again. Their real work comes after the picture.
bool Waiting() { return !fieldview::IsAnimationDone(); }

// After the sky changed: fires out in heavy rain, both sides' sight anew,
// the user's sets emptied and the whole field redrawn.
void RefreshSky(CWarProcess* p, CWarButai* user) {
  CWarManager* war = GetWarManager();
  // The callers set the new weather before coming here, because the fires and the sight are worked
  // out from it.
  p->DouseAllFires();
  if (CWarYasenMap* map = GetWarYasenMap()) {
    map->UpdateSideSight(0);
    war->RevealAllForAttacker();
    map->UpdateSideSight(3);
    war->RevealAllForDefender();
  }
  user->UpdateSightSet();
  // These sets were made under the old sky. Whoever needs targets afterwards has to build them
  // again, as Storm does right after its rain.
  user->ClearReachSet();
  user->ClearTargetSet();
  user->ClearPath();
  fieldview::UpdateView(static_cast<std::uint32_t>(kFieldUpdateAll), nullptr, nullptr);
}

// A draw of 0..n-1 that differs from `now`.
int DrawOther(int n, int now) {
  // Draws again while the old value comes up. The limit keeps the loop finite, and the fallback
  // then takes the next value round: n 5 and now 4 give (4 + 1 + 5) % 5 = 0. An n of 1 has no
  // other value to give.
  for (int i = 0; i < 1000; ++i) {
    const int v = RandomInt(n);
    if (v != now) return v;
  }
  return (now + 1 + n) % n;
}

// The units a beast acts on: active units of the user's side (own) or the
// other, that pass `keep`.
template <class Keep>
int SideUnits(CWarButaiList& out, const CWarButai* user, bool own, Keep keep) {
  // The list is emptied first, so one list can serve step after step. The whole field is searched,
  // with no regard to range, and the count returned lets a caller skip a step that has nobody to
  // act on. Without a war manager it is 0.
  out.RemoveAll();
  CWarManager* war = GetWarManager();
  for (int i = 0; war && i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || CWarManager::AreAllies(u, user) != own) continue;
    if (keep(u)) out.AddTail(u);
  }
  return out.GetCount();
}

}  // namespace

// ---- divination ----

int CWarYasenSenbokuCommand::DrawOmen() { return RandomInt(100); }

void CWarYasenSenbokuCommand::ChangeWeather() {
  CWarManager* war = GetWarManager();
  CWarWeather* sky = war->GetWeather();
  // Both values are drawn against the present sky and set before RefreshSky, which needs the new
  // weather in place.
  const int weather = DrawOther(5, sky->GetWeather());
  const int wind = DrawOther(9, sky->GetWind());
  sky->SetWeather(weather);
  sky->SetWind(wind);
  RefreshSky(this, m_unit);
  CBushou* a = ButaiOfficer(m_unit);
  // Without an officer the speech is left out, but the message below is still shown.
  if (a) {
    ShowBushouSpeech(
        a, FormatWorldMessageWith(20143, {a}, {CWarWeather::WeatherName(weather), CWarWeather::WindName(wind)}));
  }
  ShowMessage(FormatWorldMessage(20144, {a}), -1);
}

// Each band is tested by its upper bound alone, so the order of the tests matters. Draws 0-9 bring
// desertion, 10-19 famine, 20-29 sickness, 30-34 raised and 35-39 lowered spirits, 40-49
// refreshing, 50-59 a cure, 60-69 growth, 70-74 a longer and 75-79 a shorter life, 80-89
// lightning, 90-94 plague. A draw of 72, for instance, passes the tests up to 60, enters the
// branch below 80 and lengthens a life.
bool CWarYasenSenbokuCommand::StartOmen(int r) {
  const int range = GetStratagemRange(m_unit);
  m_omen = r;
  // The usual case is an omen done at once. Those that play an effect overwrite this with
  // kOmenEffectPlaying before they return.
  m_state = kFinish;
  if (r < 10) {
    CWarButai* t = PickRandomTarget(kTargetEnemy, range);
    // Target and condition are tested before anything is told or done, here as in the other bands,
    // so a false answer lets the weather omen take over without a trace of this one.
    if (!t || !CanDesert(t)) return false;
    Desert(t);
    return true;
  }
  if (r < 20) {
    if (!CanFamine()) return false;
    Famine();
    return true;
  }
  if (r < 30) {
    CWarButai* t = PickRandomTarget(kTargetEnemy, range);
    if (!t || !CanSicken(t)) return false;
    CBushou* a = ButaiOfficer(m_unit);
    CBushou* b = ButaiOfficer(t);
    ShowBushouSpeech(a, FormatWorldMessage(20105, {a, b}));
    ShowPictureMessage(kPlaguePicture, "", kSpeechWait);
    // A higher health value means a worse illness: the fire beast counts anything above 0 as in
    // need of a cure.
    b->SetHealth(7);
    ShowMessage(FormatWorldMessage(20106, {a, b}), -1);
    return true;
  }
  if (r < 35) {
    if (!CanRaiseSpirits()) return false;
    RaiseSpirits();
    return true;
  }
  if (r < 40) {
    if (!CanLowerSpirits()) return false;
    LowerSpirits();
    return true;
  }
  if (r < 60) {
    CWarButai* ally = PickRandomTarget(kTargetAlly, range);
    if (!ally || !(r < 50 ? CanRefresh(ally) : CanCure(ally))) return false;
    // Only the speech and the effect come now. FinishOmen does the work on m_chosen once the
    // effect has played, and tells the two omens apart by m_omen.
    r < 50 ? SpeakRefresh(ally) : SpeakCure(ally);
    GetFieldView()->PlayRecoverEffect(ally);
    m_chosen = ally;
    m_state = kOmenEffectPlaying;
    return true;
  }
  if (r < 80) {
    CWarButai* ally = PickRandomTarget(kTargetAlly, range);
    if (!ally) return false;
    if (r < 70) {
      if (!CanGrow(ally)) return false;
      Grow(ally);
    } else if (r < 75) {
      if (!CanLengthenLife(ally)) return false;
      LengthenLife(ally);
    } else {
      if (!CanShortenLife(ally)) return false;
      ShortenLife(ally);
    }
    return true;
  }
  if (r < 90) {
    // Lightning comes only out of a downpour.
    if (!CanFlood()) return false;
    CWarButai* t = PickRandomTarget(kTargetEnemy, range);
    if (!t) return false;
    SpeakFlood(t);
    GetFieldView()->PlayRevealEffect(t);
    PlaySound(this, war_cue::kSoundLightning);
    m_chosen = t;
    m_state = kOmenEffectPlaying;
    return true;
  }
  if (r < 95) {
    CWarMapNodeList cells(50);
    // Unlike the omens that pick one target, this one takes all the units found on the chosen
    // cells. They stay in m_units for FinishOmen, so nothing may refill that list while the effect
    // plays.
    m_unit->UpdateTargetSet(range, kTargetEnemyOnWater);
    m_unit->CopyTargetSet(cells);
    if (CollectUnitsOnCells(cells, m_units) == 0) return false;
    SpeakPlague();
    for (CGameObject* o : m_units) {
      auto* u = static_cast<CWarButai*>(o);
      GetFieldView()->PlayWaterEffect(u->GetPos().x, u->GetPos().y, u);
    }
    PlaySound(this, kSoundWater);
    m_state = kOmenEffectPlaying;
    return true;
  }
  // Draws 95 to 99 have no omen of their own and go straight to the change of weather.
  return false;
}

void CWarYasenSenbokuCommand::FinishOmen() {
  // These bounds repeat the bands of StartOmen that set kOmenEffectPlaying, and a band moved there
  // must be moved here too. The other omens have already done their work and never come here.
  if (m_omen >= 40 && m_omen < 50) {
    Refresh(m_chosen);
  } else if (m_omen >= 50 && m_omen < 60) {
    Cure(m_chosen);
  } else if (m_omen >= 80 && m_omen < 90) {
    // Sight around the unit is worked out again once the reveal effect has ended and before the
    // strike, the same order as in kStormStrike.
    GetFieldView()->RecomputeSightAround(m_chosen);
    Flood(m_chosen);
  } else if (m_omen >= 90 && m_omen < 95) {
    Plague(m_units);
  }
}

void CWarYasenSenbokuCommand::Run() {
  // Steps that need no waiting follow one another within a single Run. The loop is left only to
  // let an effect play or, from state 2 by way of the default case, to hand control back to the
  // parent.
  for (;;) {
    switch (m_state) {
      case kStart:
        if (!m_unit || !m_unit->HasBushou()) {
          m_state = 2;
          break;
        }
        if (!ConfirmDivination()) {
          // A refusal skips kFinish, so FinishDivination does not run and the unit's sets are put
          // back here instead.
          RestoreOrdinarySets(m_unit);
          m_state = 2;
          break;
        }
        AnnounceDivination();
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        return;
      case kCastEffectPlaying:
        if (Waiting()) return;
        m_state = kDrawOmen;
        break;
      case kDrawOmen:
        m_omen = DrawOmen();
        // The weather omen stands in for whichever omen could not run, so a divination that was
        // confirmed always brings something.
        if (!StartOmen(m_omen)) {
          ChangeWeather();
          m_state = kFinish;
        }
        // An omen that plays an effect gives up the turn here. Any other has left kFinish in
        // m_state, and the loop goes on to it at once.
        if (m_state == kOmenEffectPlaying) return;
        break;
      case kOmenEffectPlaying:
        if (Waiting()) return;
        FinishOmen();
        m_state = kFinish;
        break;
      case kFinish:
        // The plague omen builds a target set on the unit itself, which must not outlast the
        // command.
        m_unit->ClearTargetSet();
        FinishDivination();
        m_state = 2;
        break;
      default:
        SetNext(GetParent(), 0);
        return;
    }
  }
}

// The base check comes first, so no chance is drawn for a command that could not start. The draw
// then lets 5 in 100 through.
bool CWarYasenAutoSenbokuCommand::Start() { return CWarCommand::Start() && !RandomPercent(95); }

void CWarYasenAutoSenbokuCommand::Run() {
  // Run is entered twice. The first time it starts the divination as a child, with the state
  // already moved on; when the child hands control back to its parent, the second visit falls
  // through and ends. The child keeps its own m_state, which is why this class counts in
  // m_autoState.
  if (m_autoState == kPushCommand) {
    m_autoState = 2;
    SetNext(new CWarYasenSenbokuCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}

// ---- summoning ----

CWarYasenShoukanCommand::CWarYasenShoukanCommand(CTask* parent, CWarButai* unit)
    : CWarShoukanCommand(parent, unit, -1, nullptr) {}

int CWarYasenShoukanCommand::ComputerBeast(const CWarButai* unit) {
  const CBushou* b = ButaiOfficer(unit);
  CGameData* data = GetGameDataOfDoc();
  if (!b || !data) return -1;
  // The lowest number wins: an officer holding the treasures of beasts 1 and 3 calls beast 1.
  // Without an officer or game data the answer is -1, which ends the summoning.
  for (int beast = 0; beast < kBeasts; ++beast) {
    const CItem* item = data->GetItem(kFirstBeastTreasure + beast);
    if (IsValidItem(item) && b->HoldsItem(item)) return beast;
  }
  return -1;
}

void CWarYasenShoukanCommand::Tell(int id, int wait) {
  // Results are told only when the summoner is on the player's side; the effects themselves do not
  // depend on it.
  if (m_unit->IsPlayerSide()) ShowMessage(FormatWorldMessage(id, {m_treasure}), wait);
}

void CWarYasenShoukanCommand::Run() {
  CWarManager* war = GetWarManager();
  // Limits the steps taken in one Run. Should the limit be reached, m_state is still above 2, so
  // the parent is not called and the next Run goes on from the same state.
  for (int guard = 0; guard < 64; ++guard) {
    if (m_state <= 2 || !war) break;
    switch (m_state) {
      case kStart: {
        ChooseBeast(1);
        if (m_beast < 0 && !war->IsUnitUnderPlayer(m_unit)) {
          // Nobody asks a computer-run officer: he calls the first beast
          // whose treasure he holds.
          m_beast = ComputerBeast(m_unit);
          CGameData* data = GetGameDataOfDoc();
          // ComputerBeast answers only a number, so the treasure has to be fetched here as well:
          // the messages name it.
          if (m_beast >= 0 && data) m_treasure = data->GetItem(kFirstBeastTreasure + m_beast);
        }
        if (m_beast < 0 || m_beast >= kBeasts || !ConfirmSummon()) {
          // States 1 and 2 both end the command. 1 is set when no beast was chosen or the
          // summoning was not confirmed, and then FinishSummon is not run.
          m_state = 1;
          break;
        }
        GetFieldView()->PlayCastEffect(m_unit);
        m_state = kCastEffectPlaying;
        return;
      }
      case kCastEffectPlaying: {
        if (Waiting()) return;
        AnnounceSummon();
        const Beast& b = kBeastShows[m_beast];
        // The veil goes up before the beast's pictures and comes down in kBeastShowing, before the
        // beast does its work.
        GetFieldView()->ShowVeil();
        fieldview::UpdateView(fieldview::kUpdateVeil, nullptr, nullptr);
        GetFieldView()->AddScreenEffect(b.pictures, b.count, b.loops, b.frameMs, false);
        PlaySound(this, b.sound);
        m_state = kBeastShowing;
        return;
      }
      case kBeastShowing:
        if (Waiting()) return;
        GetFieldView()->HideVeil();
        fieldview::UpdateView(fieldview::kUpdateVeil, nullptr, nullptr);
        m_state = m_beast == 0 ? kStormRain : m_beast == 1 ? kBlessWits : m_beast == 2 ? kFireRestore : kCalm;
        break;
      case kFinish:
        // Must be set before FinishSummon. The flag is true only if at least one effect was
        // counted, so each step below raises m_effects only when it really changed something or
        // found a target.
        SetLoseTreasure(m_effects > 0);
        FinishSummon();
        m_state = 2;
        break;
      default: {
        const int before = m_state;
        // The state numbers themselves choose the beast: 1006-1008 storm, 1016-1020 blessing,
        // 1027-1033 fire, 1040-1041 calm. State 1019, for instance, is below kFireRestore (1027)
        // and goes to Blessing. A new state must keep within its beast's range.
        if (m_state < kBlessWits)
          m_state = Storm(m_state);
        else if (m_state < kFireRestore)
          m_state = Blessing(m_state);
        else if (m_state < kCalm)
          m_state = Fire(m_state);
        else
          m_state = Calm(m_state);
        // A state that waits for the picture (or a trap check) hands back.
        if (m_state == before || m_state < 0) {
          // A negative answer comes only from kFireTraps. The old state is put back so that the
          // next Run looks for further traps.
          if (m_state < 0) m_state = before;
          return;
        }
        break;
      }
    }
  }
  if (m_state <= 2) SetNext(GetParent(), 0);
}

int CWarYasenShoukanCommand::Storm(int state) {
  CWarManager* war = GetWarManager();
  switch (state) {
    case kStormRain: {
      // Rain that is already heavy is left alone and not counted as an effect.
      if (!war->GetWeather()->IsHeavyRain()) {
        war->GetWeather()->SetWeather(kWeatherHeavyRain);
        RefreshSky(this, m_unit);
        ++m_effects;
      }
      // The range is taken in the downpour.
      m_unit->UpdateTargetSet(GetStratagemRange(m_unit), kTargetEnemy);
      m_unit->CopyTargetSet(m_cells);
      // With nobody in range the storm ends here, yet the rain, if it was brought, still counts.
      if (m_cells.IsEmpty()) return kFinish;
      ++m_effects;
      // Counted now because kStormNextTarget empties the list. The closing message gives this
      // number, which includes cells later passed over.
      m_struck = m_cells.GetCount();
      return kStormNextTarget;
    }
    case kStormNextTarget: {
      while (!m_cells.IsEmpty()) {
        const CWarMapPos p = m_cells.RemoveHeadPos();
        m_current = war->GetButaiAt(p.x, p.y);
        // A cell may no longer hold an active unit when its turn comes, since the strikes are
        // spread over many Runs.
        if (!m_current || !m_current->IsActive()) continue;
        GetFieldView()->PlayRevealEffect(m_current);
        PlaySound(this, war_cue::kSoundLightning);
        return kStormStrike;
      }
      if (m_unit->IsPlayerSide()) {
        ShowMessage(FormatWorldMessageWith(20150, {m_treasure}, {m_struck}), -1);
      }
      return kFinish;
    }
    case kStormStrike: {
      if (Waiting()) return kStormStrike;
      GetFieldView()->RecomputeSightAround(m_current);
      // Nine tenths are lost, multiplied before dividing: 1005 soldiers give 9045 / 10 = 904.
      m_current->LoseHeishi(m_unit, m_current->GetHeishi() * 9 / 10, true);
      // Read after the loss, so wounded that it may have added are cut to a tenth as well: 250
      // become 25.
      m_current->SetWounded(m_current->GetWounded() / 10);
      if (CBushou* b = ButaiOfficer(m_current)) b->WorsenHealth(1);
      return kStormNextTarget;
    }
    default:
      return kFinish;
  }
}

int CWarYasenShoukanCommand::Blessing(int state) {
  switch (state) {
    case kBlessWits:
      // This step reaches the user's side over the whole field, while kBlessNumbers takes only
      // allies within stratagem range. Finding nobody skips the step without counting an effect.
      if (SideUnits(m_units, m_unit, true,
                    [](const CWarButai* u) { return u->TestMark(kMarkConfused | kMarkHeld | kMarkProvoked); }) == 0)
        return kBlessNumbers;
      for (CGameObject* o : m_units) GetFieldView()->PlayRecoverEffect(static_cast<CWarButai*>(o));
      return kBlessWitsPlaying;
    case kBlessWitsPlaying:
      if (Waiting()) return kBlessWitsPlaying;
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        u->ClearMark(kMarkConfused | kMarkHeld | kMarkProvoked);
        // Comes after the marks are cleared. Calm sets mobility to 0 together with two of these
        // marks, so clearing them alone would leave such a unit unable to move.
        u->UpdateMobility();
      }
      ++m_effects;
      Tell(20151);
      return kBlessNumbers;
    case kBlessNumbers: {
      CWarMapNodeList cells(50);
      m_unit->UpdateTargetSet(GetStratagemRange(m_unit), kTargetAlly);
      m_unit->CopyTargetSet(cells);
      if (CollectUnitsOnCells(cells, m_units) == 0) return kFinish;
      for (CGameObject* o : m_units) GetFieldView()->PlayRecoverEffect(static_cast<CWarButai*>(o));
      return kBlessNumbersPlaying;
    }
    case kBlessNumbersPlaying:
      if (Waiting()) return kBlessNumbersPlaying;
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        if (CBushou* b = ButaiOfficer(u)) {
          // The ranks are filled to the officer's maximum: 3200 of 5000 gives room for 1800. A
          // unit at or above its maximum gets none.
          const int room = b->GetMaxSoldiers() - b->GetSoldiers();
          if (room > 0) b->AddSoldiersMixTraining(room, 50);
        }
        // The wounded are struck off and not returned to the ranks, which have just been filled;
        // the fire beast's restoring does return them.
        u->SetWounded(0);
      }
      ++m_effects;
      Tell(20152);
      return kFinish;
    default:
      return kFinish;
  }
}

int CWarYasenShoukanCommand::Fire(int state) {
  CWarManager* war = GetWarManager();
  switch (state) {
    case kFireRestore:
      // One need is enough: an ill officer, stamina below 100 or any wounded.
      if (SideUnits(m_units, m_unit, true, [](const CWarButai* u) {
            const CBushou* b = ButaiOfficer(u);
            return (b && b->GetHealth() > 0) || u->GetStamina() < 100 || u->GetWounded() > 0;
          }) == 0)
        return kFireFlames;
      for (CGameObject* o : m_units) GetFieldView()->PlayRecoverEffect(static_cast<CWarButai*>(o));
      return kFireRestorePlaying;
    case kFireRestorePlaying:
      if (Waiting()) return kFireRestorePlaying;
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        if (CBushou* b = ButaiOfficer(u)) {
          b->CureHealth();
          // The wounded rejoin the ranks, 3000 soldiers and 400 wounded making 3400. This has to
          // come before SetWounded(0) below, or nobody would return.
          b->SetSoldiers(b->GetSoldiers() + u->GetWounded());
        }
        u->SetStamina(100);
        u->SetWounded(0);
      }
      ++m_effects;
      Tell(20153);
      return kFireFlames;
    case kFireFlames:
      // Takes all active units of the other side, whatever their distance. If there are none, the
      // city's food is spared too, and only the traps remain.
      if (SideUnits(m_units, m_unit, false, [](const CWarButai*) { return true; }) == 0) return kFireTraps;
      fieldview::ScrollToButai(m_units.GetRandom());
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        fieldview::PlayFireEffect(u->GetPos().x, u->GetPos().y, u);
      }
      PlaySound(this, war_cue::kSoundFire);
      return kFireFlamesPlaying;
    case kFireFlamesPlaying: {
      if (Waiting()) return kFireFlamesPlaying;
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        war->SetFireAt(u->GetPos().x, u->GetPos().y);
        war->InflictCasualties(u, m_unit, 0);
      }
      // The city that suffers is the other side's: the defence city when the summoner attacks, the
      // attack city when he defends.
      CToshi* city = m_unit->IsAttacker() ? war->GetDefenceCity() : war->GetAttackCity();
      // A third of the food is lost, rounded so that 1000 leaves 666. The wider type keeps the
      // doubling from overflowing an int.
      if (IsValidToshi(city)) city->SetFood(static_cast<int>(static_cast<long long>(city->GetFood()) * 2 / 3));
      ++m_effects;
      CWarMapNodeList none(50);
      fieldview::UpdateView(fieldview::kUpdateFire, &none, nullptr);
      Tell(20154);
      return kFireTraps;
    }
    case kFireTraps: {
      // Each burning trap is checked once, the cells collected anew
      // before each check (a sprung trap may set more on fire).
      CWarMapNodeList burning(50);
      CollectBurningTrapCells(burning);
      // List positions count from 1, and 0 stands for the end, so an empty list skips the loop.
      CWarMapNodeList::NodePos at = burning.IsEmpty() ? 0 : 1;
      while (at) {
        const CWarMapPos p = burning.GetNextPos(at);
        // m_trapCells lasts from one Run to the next, and this is what brings the search to an
        // end. With traps A and B burning, A is noted and sprung; the next Run collects both
        // again, passes over A and springs B.
        if (m_trapCells.ContainsPos(p.x, p.y)) continue;
        // Noted before the trap is sprung, because the return below leaves no later chance.
        m_trapCells.AddPos(p.x, p.y);
        if (SpringTrapAt(p.x, p.y)) return -1;  // back here after the check
      }
      return kFinish;
    }
    default:
      return kFinish;
  }
}

int CWarYasenShoukanCommand::Calm(int state) {
  CWarManager* war = GetWarManager();
  switch (state) {
    case kCalm:
      // A field already without wind is left as it is and counts as no effect.
      if (war->GetWeather()->GetWind() != kWindNone) {
        war->GetWeather()->SetWind(kWindNone);
        ++m_effects;
      }
      if (SideUnits(m_units, m_unit, false,
                    [](const CWarButai* u) { return !(u->IsConfused() && u->TestMark(kMarkHeld)); }) == 0)
        return kFinish;
      for (CGameObject* o : m_units) GetFieldView()->PlayStratagemEffect(static_cast<CWarButai*>(o));
      return kCalmPlaying;
    case kCalmPlaying:
      if (Waiting()) return kCalmPlaying;
      for (CGameObject* o : m_units) {
        auto* u = static_cast<CWarButai*>(o);
        u->SetMark(kMarkConfused | kMarkHeld);
        // The marks do not touch the mobility already worked out, so it is set to 0 by hand to
        // stop the unit at once.
        u->SetMobility(0);
        u->ClearMark(kMarkAmbush);
      }
      ++m_effects;
      Tell(20155, kShortNotice);
      return kFinish;
    default:
      return kFinish;
  }
}

bool CWarYasenAutoShoukanCommand::Start() { return CWarCommand::Start() && !RandomPercent(95); }

void CWarYasenAutoShoukanCommand::Run() {
  // Works like the computer's divination: the first visit pushes the summoning as a child, the
  // second, after it has ended, returns to the parent.
  if (m_autoState == kPushCommand) {
    m_autoState = 2;
    SetNext(new CWarYasenShoukanCommand(this, m_unit), 1);
    return;
  }
  SetNext(GetParent(), 0);
}
