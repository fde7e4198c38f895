// The siege's retreat, stand-by, repair, summoning, divination and the
// stratagems on one target, with their steps, scenes and target lists.
#include "war/siege/SiegeSupportCommands.h"

#include <algorithm>
#include <cstdint>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/WarWeather.h"
#include "war/siege/SiegeCommandSupport.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

constexpr int kSoundRepair = 38;
constexpr int kRepairEntry = 12;                       // 修復 in the stratagem tables
constexpr int kSummonEntry = 15;


// The active units of the caster's side (own) or the other (enemy) that
// pass the test, in slot order.
template <class Test>
int Collect(CWarButaiList& list, const CWarButai* caster, bool enemies, Test test) {
  siegecmd::CollectSide(list, caster, enemies);
  // The units that pass go into a second list that is assigned back at the end, so the list being
  // walked does not change under the loop.
  CWarButaiList kept;
  for (CGameObject* o : list) {
    auto* u = static_cast<CWarButai*>(o);
    if (test(u)) kept.AddTail(u);
  }
  list.Assign(kept);
  return list.GetCount();
}

int CountActiveOfKind(int kind) {
  const CWarManager* war = GetWarManager();
  return war ? war->CountArmyButai(kind, true) : 0;
}

// Blessing clears these same three marks on the units it picks with this test. A new mark added
// here has to be cleared there too, or the beast would pick a unit and leave it held.
bool IsHeldBack(const CWarButai* u) {
  return u->IsConfused() || u->TestMark(kMarkHeld) || u->TestMark(kMarkProvoked);
}

}  // namespace

// ---- 撤退 ----

CWarKoujousenTettaiCommand::CWarKoujousenTettaiCommand(CTask* parent, CWarButai* unit, CToshi* city, int show,
                                                       CString* log)
    : CWarCommand(parent, kSiegeRetreat, unit), m_city(city ? city : NoneToshi()), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// The constructor swaps a null city for the none city, so a retreat without a destination is
// refused here by the validity test and needs no null test.
bool CWarKoujousenTettaiCommand::Check(int arg) { return CTask::Check(arg) && IsValidToshi(m_city); }

void CWarKoujousenTettaiCommand::Retreat() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
  // A unit that gets away is handled as a defeat without a victor, with the chosen city as its
  // destination. A caught one gets the none city instead, so the player's choice counts only when
  // the withdrawal succeeds.
  if (m_unit->WithdrawalSucceeds()) {
    DefeatButai(nullptr, m_unit, m_city, 1, 1, 1, 0);
  } else {
    // Caught: the enemy's leading officer takes him, or, when that
    // officer leads no unit, the unit only falls back to its army's city.
    CBushou* lead = war->GetEnemyLeader(m_unit);
    CWarButai* victor = IsValidBushou(lead) ? war->FindButaiOfBushou(lead) : nullptr;
    DefeatButai(victor, m_unit, NoneToshi(), 1, 0, 1, 0);
  }
  siegecmd::Refresh(this);
  // Caught or not, the unit has used its action, so both outcomes meet here before the result is
  // settled.
  m_unit->SetMark(kMarkActed);
  SettleResult();
}

// The whole retreat happens in one call. State 2 is then left for the next call, which closes the
// command through End; the other commands here finish in the same two steps.
void CWarKoujousenTettaiCommand::Run() {
  if (m_state == kRetreat) {
    Retreat();
    m_state = 2;
    return;
  }
  if (m_state <= 2) siegecmd::End(this, m_log);
}

// ---- 待命 ----

CWarKoujousenTaimeiCommand::CWarKoujousenTaimeiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeStandBy, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Each call does one state and returns, so the speech and the marking of the unit fall into
// separate calls.
void CWarKoujousenTaimeiCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kSpeak;
      return;
    case kSpeak:
      ShowBushouSpeech(ButaiOfficer(m_unit), FormatWorldMessage(22064, {ButaiOfficer(m_unit)}));
      m_state = kFinish;
      return;
    case kFinish:
      if (m_unit) m_unit->SetMark(kMarkActed);
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 修復 ----

CWarKoujousenShuufukuCommand::CWarKoujousenShuufukuCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeShuufuku, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Repair belongs to the defender's side and needs a wall below the strength GetCastleDefence
// gives. Repair caps at that same figure, so a repair that passes this check has a gap to fill.
bool CWarKoujousenShuufukuCommand::Check(int arg) {
  const CWarManager* war = GetWarManager();
  const CBushou* b = ButaiOfficer(m_unit);
  return CTask::Check(arg) && war && b && war->GetDefenceCityWall() < war->GetCastleDefence() &&
         !m_unit->IsAttacker() && b->HasSkill(kSkillRepair) && m_unit->GetStratagemPoints() >= kCost;
}

int CWarKoujousenShuufukuCommand::Repair() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return 0;
  PlayBattleSE(kSoundRepair);
  const int wall = war->GetDefenceCityWall(), start = war->GetCastleDefence();
  // One point for each full thousand soldiers, plus 15-20. With 8,400 soldiers that is 8 + 15 to 8
  // + 20, so 23-28 points before the cap. A unit under a thousand men still repairs at least 15.
  int amount = m_unit->GetHeishi() / 1000 + RandomInt(6) + 15;
  int repaired = wall + amount;
  // Never above the wall the war began with.
  if (repaired >= start) amount = start - wall, repaired = start;
  war->SetDefenceCityWall(repaired);
  siegecmd::Refresh(this);
  CBushou* b = ButaiOfficer(m_unit);
  ShowBushouSpeech(b, FormatWorldMessage(20089, {b}));
  // The amount was cut down along with the wall, so the message and the merit below count real
  // repair. From 90 towards 100 with 23 drawn, the wall ends at 100 and the amount told and
  // rewarded is 10.
  ShowMessage(FormatWorldMessageWith(20090, {b, war->GetDefenceCity()}, {amount, repaired}), -1);
  m_unit->AddMerit(GetStratagemMerit(kRepairEntry) + amount);
  RaiseButaiChiryoku(m_unit, 1, 0);
  return amount;
}

// Merit and the intelligence gain were already given in Repair; here the cost is taken and the
// unit's target position and opponent are cleared, so that it keeps no aim from before the repair.
void CWarKoujousenShuufukuCommand::Finish() {
  if (m_unit) {
    m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - GetStratagemCost(kRepairEntry));
    m_unit->SetMark(kMarkActed);
    m_unit->ClearTargetPos();
    m_unit->ClearOpponent();
  }
  SettleResult();
}

void CWarKoujousenShuufukuCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kRepair;
      return;
    case kRepair:
      // The repair has a state of its own and the state moves on at once, so the random amount is
      // drawn and added a single time.
      Repair();
      siegecmd::Refresh(this);
      m_state = kFinish;
      return;
    case kFinish:
      Finish();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 治療 ----

CWarKoujousenChiryouCommand::CWarKoujousenChiryouCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarChiryouCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

int CWarKoujousenChiryouCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, false, [](const CWarButai* u) { return u->GetWounded() > 0; });
}
// Asks ListTargets itself instead of testing units again, so the question whether there is a
// target and the list offered cannot disagree. The other target commands here do the same.
bool CWarKoujousenChiryouCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

// On a shown siege the path is caster's effect, wait, target's effect, wait, healing, payment. On
// a hidden one the first effect state jumps straight to the healing, which is why the healing
// itself must not depend on any scene state.
void CWarKoujousenChiryouCommand::Run() {
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case kStart:
      m_state = kCasterEffect;
      return;
    // On a shown siege both effects are asked for, whether or not the
    // picture draws the caster's or the target's troops.
    case kCasterEffect:
      siegecmd::Play(this, kSiegeSceneEffect, m_unit);
      m_state = shown ? kCasterEffectPlaying : kApplyHealing;
      return;
    case kCasterEffectPlaying:
    case kTargetEffectPlaying:
      // Should the siege stop being shown during a wait, the command goes directly to the healing
      // and does not wait for a scene to end. Otherwise the step by one relies on each waiting
      // state being numbered just before its done state.
      if (!shown)
        m_state = kApplyHealing;
      else if (siegecmd::AnimationsDone(this))
        m_state = m_state + 1;
      return;
    case kCasterEffectDone:
      m_state = kTargetEffect;
      return;
    case kTargetEffect:
      siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 2);
      m_state = shown ? kTargetEffectPlaying : kApplyHealing;
      return;
    case kTargetEffectDone:
      m_state = kApplyHealing;
      return;
    case kApplyHealing:
      ApplyHealing();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    // Payment follows the healing in a state of its own, and the result is settled last, once the
    // cost has been taken.
    case kPay:
      PayHealing();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 回復 ----

CWarKoujousenKaifukuCommand::CWarKoujousenKaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarKaifukuCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Lists units of the caster's own side that are confused, held or provoked. A provoked one can be
// chosen although its recovery roll has no chance while the mark stands.
int CWarKoujousenKaifukuCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, false, [](const CWarButai* u) { return IsHeldBack(u); });
}
bool CWarKoujousenKaifukuCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenKaifukuCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kRoll;
      return;
    case kRoll:
      // No chance at all while the target is still provoked.
      if (RollRecovery())
        m_state = siegecmd::IsShown(this) ? kTargetEffect : kApplyRecovery;
      else
        m_state = kRecoveryFailed;
      return;
    case kApplyRecovery:
      ApplyRecovery();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kTargetEffect:
      // When the scene does not play there is nothing to wait for, so the recovery is applied on
      // the next call.
      m_state = siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 2) ? kTargetEffectPlaying
                                                                                       : kApplyRecovery;
      return;
    case kTargetEffectPlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kApplyRecovery;
      return;
    // A failed roll rejoins the path at the payment: the attempt costs the same step as a success,
    // and the target's marks are left alone.
    case kRecoveryFailed:
      AnnounceRecoveryFailure();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kPay:
      PayRecovery();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 埋伏 ----

CWarKoujousenMaifukuCommand::CWarKoujousenMaifukuCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarMaifukuCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Candidates come from the two army kinds of the opposing side: a caster of kind 0 or 1 looks at 3
// and 4, one of kind 3 or 4 looks at 0 and 1. With any other kind, without a war or without an
// officer the list comes back empty.
int CWarKoujousenMaifukuCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  list.RemoveAll();
  const CBushou* b = ButaiOfficer(caster);
  CWarManager* war = GetWarManager();
  if (!war || !b) return 0;
  const int k = caster->GetArmyKind();
  int looks[2];
  if (k == 0 || k == 1)
    looks[0] = 3, looks[1] = 4;
  else if (k == 3 || k == 4)
    looks[0] = 0, looks[1] = 1;
  else
    return 0;
  // The sleeper must belong to the ruler of the caster's own officer, who need not be the ruler
  // leading that side in the war. The defection list below uses the side's ruler instead.
  const CKunshu* force = b->GetKunshu();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // The active test stands first, so the officer of an unused slot is not asked for.
    if (u->IsActive() && (u->GetArmyKind() == looks[0] || u->GetArmyKind() == looks[1]) &&
        u->GetBushou()->IsSleeperFor(force))
      list.AddTail(u);
  }
  return list.GetCount();
}
bool CWarKoujousenMaifukuCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenMaifukuCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      return;
    case kAnnounce:
      AnnounceAmbush();
      m_state = kRoll;
      return;
    case kRoll:
      // The roll is made once and its outcome is kept as the next state. Both outcomes then lead
      // to the payment, so a failed ambush is paid for as well.
      m_state = RollAmbush() ? kApplyAmbush : kAmbushFailed;
      return;
    case kApplyAmbush:
      ApplyAmbush();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kAmbushFailed:
      AnnounceAmbushSpeeches();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kPay:
      PayAmbush();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 叛變 ----

CWarKoujousenHanpenCommand::CWarKoujousenHanpenCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarHanpenCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Narrower than the ambush list: the caster must be in army kind 0 or 3, and only the opposite one
// of these two is searched. What counts is lobbying by the ruler who leads the caster's side,
// whoever the caster's own officer serves.
int CWarKoujousenHanpenCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  if (!war || !caster) return 0;
  const int k = caster->GetArmyKind();
  if (k != 0 && k != 3) return 0;
  const int other = k == 0 ? 3 : 0;
  const CKunshu* force = k == 0 ? war->GetAttackerKunshu() : war->GetDefenderKunshu();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && u->GetArmyKind() == other && u->GetBushou()->IsLobbiedBy(force)) list.AddTail(u);
  }
  return list.GetCount();
}
bool CWarKoujousenHanpenCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenHanpenCommand::MarkDefected() {
  CWarManager* war = GetWarManager();
  if (war) war->UpdatePlayerArmies();
  // This flag is what the loyal-only form of CollectArmy looks at: from here on a strategy that
  // gathers loyal units passes this one over, although it stays in its slot.
  if (CWarButai* t = Target()) t->SetDefected(true);
}

void CWarKoujousenHanpenCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kConfirm;
      return;
    case kConfirm:
      m_state = ConfirmDefection() ? kDefect : kAnnounceAcceptance;
      return;
    case kDefect:
      // The defection is carried out first and the flag set after it, both in the same call, so no
      // other state of this command sees one without the other.
      ApplyDefection();
      MarkDefected();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kAnnounceAcceptance:
      AnnounceAcceptance();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kPay:
      PayDefection();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 混亂 ----

CWarKoujousenKonranCommand::CWarKoujousenKonranCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarKonranCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Units already confused are left out, since a second confusion would add nothing to the mark they
// carry.
int CWarKoujousenKonranCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, true, [](const CWarButai* u) { return !u->IsConfused(); });
}
bool CWarKoujousenKonranCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenKonranCommand::Succeed() { ApplyConfusion(); }

// The counter needs an officer on both sides, the counter skill on the target's officer and a
// target that is not itself confused. Any of these failing ends in the plain failure speeches.
bool CWarKoujousenKonranCommand::RollCounter() {
  const CWarButai* t = Target();
  const CBushou* tb = TargetOfficer();
  const CBushou* cb = ActorOfficer();
  if (!t || !tb || !cb || !tb->HasSkill(kSkillCounterPlot) || t->IsConfused()) return false;
  // Half the caster's intelligence, rounded down, is set against all of the target's. Target 90
  // against caster 80 gives 90 - 40 + 10, a 60 percent chance to turn the plot round.
  return RandomPercent(tb->GetIntelligence() - cb->GetIntelligence() / 2 + 10);
}

// The confusion falls on the casting unit itself, so the roles in the two speeches are swapped:
// the target's officer speaks first, the caster's after the mark is set.
void CWarKoujousenKonranCommand::CounterConfuse() {
  CBushou* t = TargetOfficer();
  CBushou* c = ActorOfficer();
  ShowBushouSpeech(t, FormatWorldMessage(20029, {t, c}));
  if (m_unit) m_unit->SetMark(kMarkConfused);
  PlayBattleSE(war_cue::kSoundConfusion);
  ShowBushouSpeech(c, FormatWorldMessage(20030, {c, t}));
}

void CWarKoujousenKonranCommand::Fail() {
  CBushou* t = TargetOfficer();
  CBushou* c = ActorOfficer();
  ShowBushouSpeech(t, FormatWorldMessage(20031, {t, c}));
  ShowBushouSpeech(c, FormatWorldMessage(20032, {c, t}));
}

// There are three ways through: the target is confused, the caster is confused by the counter, or
// nothing happens. The counter is rolled only after the first roll fails, so at most one of the
// two units is confused by a single use.
void CWarKoujousenKonranCommand::Run() {
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case kStart:
      m_state = kRoll;
      return;
    case kRoll:
      m_state = RollConfusion() ? (shown ? kTargetEffect : kConfuseTarget) : kNotConfused;
      return;
    case kTargetEffect:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 1) ? kTargetEffectPlaying
                                                                                       : kConfuseTarget;
      return;
    case kTargetEffectPlaying:
    case kCounterEffectPlaying:
      // One waiting state serves both effects: adding one leads from the target's scene to its
      // confusion and from the counter's scene to the caster's, so those state numbers must stay
      // neighbours.
      if (!shown || siegecmd::AnimationsDone(this)) m_state = m_state + 1;
      return;
    case kConfuseTarget:
      Succeed();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kNotConfused:
      m_state = kRollCounter;
      return;
    case kRollCounter:
      m_state = RollCounter() ? (shown ? kCounterEffect : kCounterConfuse) : kFail;
      return;
    case kCounterEffect:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_unit, nullptr, nullptr, 1) ? kCounterEffectPlaying
                                                                                     : kCounterConfuse;
      return;
    case kCounterConfuse:
      CounterConfuse();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    case kFail:
      Fail();
      siegecmd::Refresh(this);
      m_state = kPay;
      return;
    // All three outcomes meet here, so the caster pays for the attempt whatever came of it.
    case kPay:
      PayConfusion();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 占卜 ----

CWarKoujousenSenbokuCommand::CWarKoujousenSenbokuCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarSenbokuCommand(parent, unit), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Each bound is the first value no longer included, and the table has to stay in rising order
// because the first match wins. A draw of 34 passes 10, 20 and 30 and stops at 35, raised spirits,
// which covers 30-34 and so has 5 chances in 100.
int CWarKoujousenSenbokuCommand::OmenState(int r) {
  static constexpr int kBounds[][2] = {
      {10, kOmenDesertion}, {20, kOmenFamine},  {30, kOmenSickness},   {35, kOmenRaiseSpirits}, {40, kOmenLowerSpirits},
      {50, kOmenRefresh},   {60, kOmenCure},    {70, kOmenGrowth},     {75, kOmenLongerLife},   {80, kOmenShorterLife},
      {90, kOmenFlood},     {95, kOmenWeather}, {100, kOmenCastleFire}};
  for (const auto& b : kBounds)
    if (r < b[0]) return b[1];
  // Reached only for a value of 100 or more, which DrawOmen does not produce; such a value counts
  // as the weather omen.
  return kOmenWeather;
}

int CWarKoujousenSenbokuCommand::DrawOmen() { return OmenState(RandomInt(100)); }

// The list is shuffled and its head taken. The callers test the result for null, which stands for
// a side without units.
CWarButai* CWarKoujousenSenbokuCommand::PickEnemyButai() {
  CWarButaiList list;
  siegecmd::CollectSide(list, m_unit, true);
  list.Shuffle(1);
  return static_cast<CWarButai*>(list.GetHead());
}

CWarButai* CWarKoujousenSenbokuCommand::PickOwnButai() {
  CWarButaiList list;
  siegecmd::CollectSide(list, m_unit, false);
  list.Shuffle(1);
  return static_cast<CWarButai*>(list.GetHead());
}

void CWarKoujousenSenbokuCommand::ShiftWeather() {
  CWarManager* war = GetWarManager();
  if (!war || !war->GetWeather()) return;
  CWarWeather* sky = war->GetWeather();
  // Both draws are shifts, not new values. Weather 3 with a draw of 2 becomes (3 + 2 + 1) % 5 = 1.
  // A negative current value is counted as 0 first, so the remainder cannot fall below zero.
  const int a = RandomInt(4);
  const int b = RandomInt(8);
  // Both always change: the shifts are 1-4 of 5 and 1-8 of 9.
  sky->SetWeather(((std::max(sky->GetWeather(), 0)) + a + 1) % 5);
  sky->SetWind(((std::max(sky->GetWind(), 0)) + b + 1) % 9);
  siegecmd::Play(this, kSiegeSceneSky);
  CBushou* c = ButaiOfficer(m_unit);
  // The names are read back from the sky after the change, so the speech tells the new weather and
  // wind.
  ShowBushouSpeech(
      c, FormatWorldMessageWith(20143, {c},
                                {CWarWeather::WeatherName(sky->GetWeather()), CWarWeather::WindName(sky->GetWind())}));
  ShowMessage(FormatWorldMessage(20144, {c}), -1);
}

// Answers true once the omen is under way, with m_state already moved on. On false m_state is
// untouched and Run sends the omen to the weather shift, so a new case must test its condition
// before it speaks or changes anything.
bool CWarKoujousenSenbokuCommand::RunOmen(int state) {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return false;
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case kOmenDesertion:
      m_chosen = PickEnemyButai();
      // One unit is drawn and only that one is tested. If it cannot desert, no second unit is
      // tried, even when others could.
      if (!m_chosen || !CanDesert(m_chosen)) return false;
      Desert(m_chosen);
      m_state = kFinish;
      return true;
    case kOmenFamine:
      if (!CanFamine()) return false;
      Famine();
      m_state = kFinish;
      return true;
    case kOmenSickness:
      m_chosen = PickEnemyButai();
      if (!m_chosen || !CanSicken(m_chosen)) return false;
      Sicken(m_chosen);
      m_state = kFinish;
      return true;
    case kOmenRaiseSpirits:
      // At 100 morale there is nothing left to raise, so the omen is treated as failed and the
      // weather shifts instead.
      if (war->GetSideMorale(m_unit) >= 100) return false;
      RaiseSpirits();
      m_state = kFinish;
      return true;
    case kOmenLowerSpirits:
      if (!CanLowerSpirits()) return false;
      LowerSpirits();
      m_state = kFinish;
      return true;
    case kOmenRefresh:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanRefresh(m_chosen)) return false;
      // Only the speech belongs here. The refresh itself waits in a later state of Run so that the
      // effect can play between the two; m_chosen carries the unit across those calls. The cure
      // works the same way.
      SpeakRefresh(m_chosen);
      m_state = shown ? kRefreshEffect : kRefresh;
      return true;
    case kOmenCure:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanCure(m_chosen)) return false;
      SpeakCure(m_chosen);
      m_state = shown ? kCureEffect : kCure;
      return true;
    case kOmenGrowth:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanGrow(m_chosen)) return false;
      Grow(m_chosen);
      m_state = kFinish;
      return true;
    case kOmenLongerLife:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanLengthenLife(m_chosen)) return false;
      LengthenLife(m_chosen);
      m_state = kFinish;
      return true;
    case kOmenShorterLife:
      // A bad omen for the caster: the unit is drawn from its own side, as with the longer life
      // above.
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanShortenLife(m_chosen)) return false;
      ShortenLife(m_chosen);
      m_state = kFinish;
      return true;
    case kOmenFlood:
      m_chosen = PickEnemyButai();
      // The flood's condition does not look at the unit, so any enemy unit drawn will do, but
      // there must be one to strike.
      if (!m_chosen || !CanFlood()) return false;
      SpeakFlood(m_chosen);
      m_state = shown ? kLightning : kFlood;
      return true;
    case kOmenCastleFire: {
      // The castle fire is the attacker's omen only.
      if (!CanCrumbleWall()) return false;
      SpeakCrumbleWall();
      m_state = shown ? kCastleFire : kWallCrumbles;
      return true;
    }
    // The weather omen has no case of its own. It comes out here as false, and Run's answer to
    // false is the very weather shift it stands for.
    default:
      return false;
  }
}

void CWarKoujousenSenbokuCommand::Run() {
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      return;
    case kAnnounce:
      AnnounceDivination();
      m_state = shown ? kCasterEffect : kDrawOmen;
      return;
    case kCasterEffect:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_unit) ? kCasterEffectPlaying : kDrawOmen;
      return;
    case kCasterEffectPlaying:
    case kRefreshEffectPlaying:
    case kCureEffectPlaying:
    case kLightningPlaying:
    case kCastleFirePlaying:
      if (!shown || siegecmd::AnimationsDone(this)) m_state = m_state + 1;
      return;
    case kDrawOmen:
      // The omen's number becomes the state itself. No case below matches it, so the next call
      // reaches the default branch, where RunOmen carries it out.
      m_state = DrawOmen();
      return;
    case kRefreshEffect:
    case kCureEffect:
      // One step on waits for the scene; two steps on skip the wait and apply the omen at once
      // when no scene played. Effect, waiting and applying states must therefore be numbered in a
      // row.
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_chosen, nullptr, nullptr, 2) ? m_state + 1 : m_state + 2;
      return;
    case kRefresh:
      Refresh(m_chosen);
      m_state = kFinish;
      return;
    case kCure:
      Cure(m_chosen);
      m_state = kFinish;
      return;
    case kLightning:
      // Reached only on a shown siege: the thunder sounds even where the
      // castle picture draws no stroke over the unit.
      siegecmd::Play(this, kSiegeSceneLightning, m_chosen);
      ::PlaySE(war_cue::kSoundLightning, 0);
      m_state = kLightningPlaying;
      return;
    case kFlood: {
      // The soldiers are counted before the flood because the toll is told as before and after. A
      // flood that takes no soldier shows no report.
      const int before = m_chosen ? m_chosen->GetHeishi() : 0;
      Flood(m_chosen);
      // The flood's toll in numbers, as every other loss is told.
      if (m_chosen && m_chosen->GetHeishi() != before)
        siegestrat::ShowLossReport(this, {{m_chosen, before, m_chosen->GetHeishi()}});
      m_state = kFinish;
      return;
    }
    case kCastleFire:
      // The fire is lit here with flag 1 and taken away with flag 0 when the wall crumbles, so it
      // burns through the whole wait between the two states.
      siegecmd::Play(this, kSiegeSceneFireA, nullptr, nullptr, nullptr, 1);
      siegecmd::Play(this, kSiegeSceneIdle);
      m_state = kCastleFirePlaying;
      return;
    case kWallCrumbles: {
      // The wall falls and the view is refreshed before the fire goes out. A hidden siege enters
      // at this state directly, having skipped the lighting and the wait.
      CrumbleWall();
      siegecmd::Refresh(this);
      siegecmd::Play(this, kSiegeSceneFireA, nullptr, nullptr, nullptr, 0);
      siegecmd::Play(this, kSiegeSceneRest);
      m_state = kFinish;
      return;
    }
    case kShiftWeather:
      ShiftWeather();
      m_state = kFinish;
      return;
    case kFinish:
      // Every omen ends here, the weather shift included, so the divination is closed and settled
      // once whichever path it took.
      siegecmd::Refresh(this);
      FinishDivination();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state >= kOmenDesertion && m_state <= kOmenCastleFire) {
        // An omen whose condition fails, or that finds no unit, shifts the
        // weather instead.
        if (!RunOmen(m_state)) m_state = kShiftWeather;
        return;
      }
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 召喚 ----

CWarKoujousenShoukanCommand::CWarKoujousenShoukanCommand(CTask* parent, CWarButai* unit, int treasureId, int show,
                                                         CString* log)
    : CWarShoukanCommand(parent, unit, -1, NoneItem()), m_treasureId(treasureId), m_log(log) {
  // The base class starts with the none treasure because the real one has to be looked up in the
  // game data first. Without a document or data the none treasure stays.
  CGameData* data = GetDocument() ? GetGameDataOfDoc() : nullptr;
  m_item = data ? data->GetItem(treasureId) : NoneItem();
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenShoukanCommand::Check(int arg) {
  const CBushou* b = ButaiOfficer(m_unit);
  if (!CTask::Check(arg) || !b || m_unit->GetStratagemPoints() < kCost || !GetDocument()) return false;
  // Only the none treasure asks for no holder: a treasure not in play is
  // held by nobody and calls no beast.
  return m_item == NoneItem() || m_item->GetHolder() == b;
}

// Only the player's side reads these notices; a beast called by another side works without them.
void CWarKoujousenShoukanCommand::Tell(int id, int wait) {
  if (m_unit && m_unit->IsPlayerSide()) ShowMessage(FormatWorldMessage(id, {m_item}), wait);
}

void CWarKoujousenShoukanCommand::TellCount(int id, int count) {
  if (!m_unit || !m_unit->IsPlayerSide()) return;
  ShowMessage(FormatWorldMessageWith(id, {m_item}, {count}), -1);
}

// 黃龍: a storm; lightning strikes up to eight or more enemy units.
int CWarKoujousenShoukanCommand::Storm(int state) {
  // Like the three methods after it, this takes the current state and answers the next, which Run
  // stores. It uses the war and the unit without testing them, because Run has ended the command
  // before this point if the war or the unit's officer is gone.
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case kStormRain:
      // Rain that is already heavy is no effect. If the strikes change nothing either, m_effects
      // stays 0 and the treasure is kept.
      if (war->GetWeather()->GetWeather() != kWeatherHeavyRain) {
        war->GetWeather()->SetWeather(kWeatherHeavyRain);
        siegecmd::Play(this, kSiegeSceneSky);
        siegecmd::Refresh(this);
        ++m_effects;
      }
      return kStormTargets;
    case kStormTargets: {
      siegecmd::CollectSide(m_targets, m_unit, true);
      const int n = CountActiveOfKind(m_unit->IsAttacker() ? 3 : 0);
      const int drawn = RandomInt(n);
      // At least eight are struck, or all when there are fewer. With 12 active units counted, the
      // draw is 0-11 and the limit 8-11; with 5 on the list the limit of 8 comes down to 5.
      const int k = std::max(drawn, 8);
      m_targets.Shuffle(1);
      m_targets.Truncate(std::min(k, m_targets.GetCount()));
      // The list is used up as a queue while the strikes fall, so the number for the report is
      // kept apart from it.
      m_targetCount = m_targets.GetCount();
      return m_targets.IsEmpty() ? kFinish : kStormNextTarget;
    }
    case kStormNextTarget:
      if (m_targets.IsEmpty()) return kStormReport;
      m_current = static_cast<CWarButai*>(m_targets.RemoveHead());
      return shown ? kStormLightning : kStormStrike;
    case kStormLightning:
      // Shown only, as the divination's stroke: the thunder sounds even where
      // the picture draws none.
      siegecmd::Play(this, kSiegeSceneLightning, m_current);
      ::PlaySE(war_cue::kSoundLightning, 0);
      return kStormLightningPlaying;
    case kStormLightningPlaying:
      return siegecmd::AnimationsDone(this) ? kStormStrike : kStormLightningPlaying;
    case kStormStrike: {
      // Each struck unit keeps a tenth of its soldiers, at least one.
      const int s = m_current->GetHeishi();
      // From 57 soldiers a tenth is 5, so 52 are lost and 5 stay. Below ten the tenth is 0 and all
      // but one are lost: 7 lose 6. One soldier gives a loss of 0 and an empty unit -1, and the
      // tests below skip both.
      const int loss = s / 10 == 0 ? s - 1 : s - s / 10;
      if (loss > 0) m_current->LoseHeishi(m_unit, loss, true);
      if (loss > 0) m_struck.push_back({m_current, s, m_current->GetHeishi()});
      // The wounded are read after the soldiers were taken, and a tenth of them remains, rounded
      // down: 25 become 2, and fewer than ten become none.
      const int wounded = m_current->GetWounded();
      m_current->SetWounded(wounded / 10);
      CBushou* b = ButaiOfficer(m_current);
      const int health = b ? b->GetHealth() : 0;
      if (b) b->WorsenHealth(1);
      // A unit the bolt leaves as it was (one man, no wounded, its officer
      // as ill as he can be) is no effect: the beast is not spent on it.
      if (loss > 0 || wounded / 10 != wounded || (b && b->GetHealth() != health)) ++m_effects;
      return kStormNextTarget;
    }
    case kStormReport:
      siegecmd::Refresh(this);
      TellCount(20150, m_targetCount);
      // The storm takes nine tenths of every struck unit: like every other
      // siege stratagem that costs men, it lists each struck unit's soldiers
      // before and after, to both sides, so that no loss goes unseen.
      siegestrat::ShowLossReport(this, m_struck);
      return kFinish;
    default:
      return kFinish;
  }
}

// 麒麟: the own side recovers its wits and its numbers.
int CWarKoujousenShoukanCommand::Blessing(int state) {
  // Two parts follow one another: first the marks are lifted, then the ranks are filled. Either
  // part is passed over when nobody needs it, and the target list is built anew for the second.
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case kBlessWitsTargets:
      Collect(m_targets, m_unit, false, [](const CWarButai* u) { return IsHeldBack(u); });
      if (m_targets.IsEmpty()) return kBlessNumbersTargets;
      return shown ? kBlessWitsEffect : kBlessWits;
    case kBlessWitsEffect:
    case kBlessNumbersEffect:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 2);
      // The pairs of states run in step, so adding one leads each effect to its own wait and each
      // wait to its own blessing; the numbering must keep them in that order.
      return state + 1;
    case kBlessWitsPlaying:
    case kBlessNumbersPlaying:
      return siegecmd::AnimationsDone(this) ? state + 1 : state;
    case kBlessWits:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        u->ClearMark(kMarkConfused);
        u->ClearMark(kMarkHeld);
        u->UpdateMobility();
        u->ClearMark(kMarkProvoked);
      }
      // Counted once for the whole group. Finish only asks whether the count is above zero, so the
      // number of units blessed does not matter.
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20151);
      return kBlessNumbersTargets;
    case kBlessNumbersTargets: {
      const CBushou* own = ButaiOfficer(m_unit);
      auto under = [](const CWarButai* u) {
        const CBushou* b = ButaiOfficer(u);
        return b && b->GetSoldiers() < b->GetMaxSoldiers();
      };
      m_targets.RemoveAll();
      if (own) {
        Collect(m_targets, m_unit, false, under);
        const int n = CountActiveOfKind(m_unit->IsAttacker() ? 0 : 3);
        const int drawn = RandomInt(n);
        // The limit works as in the storm, but the caster takes one of the places. With 10 units
        // under strength and a draw of 3 the limit is 8; the caster is taken out, 7 of the others
        // are kept, and the caster goes back in front.
        int k = std::min(std::max(drawn, 8), m_targets.GetCount());
        // The caster itself comes first when it is under strength.
        const bool self = under(m_unit);
        if (self) {
          m_targets.Remove(m_unit);
          --k;
        }
        m_targets.Shuffle(1);
        m_targets.Truncate(std::max(k, 0));
        if (self) m_targets.AddHead(m_unit);
      }
      if (m_targets.IsEmpty()) return kFinish;
      return shown ? kBlessNumbersEffect : kBlessNumbers;
    }
    case kBlessNumbers:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        CBushou* b = ButaiOfficer(u);
        // Filled exactly up to the maximum. The gap is measured now and not when the list was
        // built, as the effect scene may have run in between.
        if (b && b->GetSoldiers() < b->GetMaxSoldiers())
          b->AddSoldiersMixTraining(b->GetMaxSoldiers() - b->GetSoldiers(), 50);
        u->SetWounded(0);
      }
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20152);
      return kFinish;
    default:
      return kFinish;
  }
}

// 鳳凰: the own side is restored, the enemy burns and its city's food too.
int CWarKoujousenShoukanCommand::Fire(int state) {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  const int fireScene = m_unit->IsAttacker() ? kSiegeSceneFireA : kSiegeSceneFireB;
  switch (state) {
    case kFireTargets:
      // A unit qualifies by any one of three needs: an officer whose health value is not 0,
      // stamina other than 100, or wounded men. The restoring step then sets all three right,
      // whichever need it was chosen for.
      Collect(m_targets, m_unit, false, [](const CWarButai* u) {
        const CBushou* b = ButaiOfficer(u);
        return (b && b->GetHealth() != 0) || u->GetStamina() != 100 || u->GetWounded() > 0;
      });
      // With nobody to restore, the flames scene is passed over as well and the burning follows at
      // once.
      if (m_targets.IsEmpty()) return kFireBurnEnemy;
      return shown ? kFireRestoreEffect : kFireRestore;
    case kFireRestoreEffect:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 2);
      return kFireRestorePlaying;
    case kFireRestorePlaying:
    case kFireFlamesPlaying:
      if (!siegecmd::AnimationsDone(this)) return state;
      // The flames were lit with flag 1 and have to be put out with flag 0 before the burning,
      // otherwise the scene would stay lit. The restoring effect shares this wait and has nothing
      // to take down.
      if (state == kFireFlamesPlaying) {
        siegecmd::Play(this, fireScene, nullptr, nullptr, nullptr, 0);
        siegecmd::Play(this, kSiegeSceneIdle);
        return kFireBurnEnemy;
      }
      return kFireRestore;
    case kFireRestore:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        if (CBushou* b = ButaiOfficer(u)) {
          b->CureHealth();
          // The wounded rejoin the ranks here, so this must come before the count of wounded is
          // set to 0 below; the other way round they would simply vanish.
          b->SetSoldiers(b->GetSoldiers() + u->GetWounded());
        }
        u->SetStamina(100);
        u->SetWounded(0);
      }
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20153);
      return shown ? kFireFlames : kFireBurnEnemy;
    case kFireFlames:
      siegecmd::Play(this, fireScene, nullptr, nullptr, nullptr, 1);
      siegecmd::Play(this, kSiegeSceneIdle);
      return kFireFlamesPlaying;
    case kFireBurnEnemy: {
      CWarButaiList enemies;
      // Without an enemy unit the food is spared too, and the burning counts as no effect.
      if (siegecmd::CollectSide(enemies, m_unit, true) > 0) {
        for (CGameObject* o : enemies) war->InflictCasualties(static_cast<CWarButai*>(o), nullptr, 0);
        CToshi* city = m_unit->IsAttacker() ? war->GetDefenceCity() : war->GetAttackCity();
        // A third of the food burns, with the rest rounded down: 10,000 leaves 6,666. The product
        // is taken in 64 bits because doubling a large store could overflow an int.
        if (IsValidToshi(city)) city->SetFood(static_cast<int>(static_cast<std::int64_t>(city->GetFood()) * 2 / 3));
        ++m_effects;
        siegecmd::Refresh(this);
        Tell(20154);
      }
      return kFinish;
    }
    default:
      return kFinish;
  }
}

// 大鵬: the wind drops and the enemy falls into confusion.
int CWarKoujousenShoukanCommand::Calm(int state) {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case kCalmWind:
      // Wind that is already still does not count as an effect, but the confusion can still make
      // the summoning one.
      if (war->GetWeather()->GetWind() != kWindNone) {
        war->GetWeather()->SetWind(kWindNone);
        ++m_effects;
      }
      siegecmd::Refresh(this);
      return kCalmTargets;
    // Only units not yet confused are gathered. If there are none, the beast's work ends with
    // whatever the wind gave.
    case kCalmTargets:
      Collect(m_targets, m_unit, true, [](const CWarButai* u) { return !u->IsConfused(); });
      if (m_targets.IsEmpty()) return kFinish;
      return shown ? kCalmEffect : kCalmConfuse;
    case kCalmEffect:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 0);
      return kCalmEffectPlaying;
    case kCalmEffectPlaying:
      return siegecmd::AnimationsDone(this) ? kCalmConfuse : kCalmEffectPlaying;
    case kCalmConfuse:
      for (CGameObject* o : m_targets) static_cast<CWarButai*>(o)->SetMark(kMarkConfused);
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20155, war_cue::kWaitNotice);
      return kFinish;
    default:
      return kFinish;
  }
}

void CWarKoujousenShoukanCommand::Finish() {
  CBushou* b = ButaiOfficer(m_unit);
  if (!b) return;
  // The treasure is used up only when the beast changed something, and only if the officer still
  // holds it. Points, action and merit are handled below in both cases, so a fruitless call still
  // costs the turn.
  if (m_effects > 0) {
    Tell(20149);
    if (IsValidItem(m_item) && m_item->GetHolder() == b) b->DropItem(m_item);
  } else {
    Tell(20148);
  }
  m_unit->SetStratagemPoints(std::max(m_unit->GetStratagemPoints() - kCost, 0));
  m_unit->SetMark(kMarkActed);
  m_unit->AddMerit(GetStratagemMerit(kSummonEntry));
  RaiseChiryoku(b, 1, 0);
  SettleResult();
}

void CWarKoujousenShoukanCommand::Run() {
  // The four tables are read with the same beast index, so their entries must stay in one order. A
  // treasure two above kFirstBeastTreasure gives index 2: its own scene and sound, kFireEntrance,
  // then kFireTargets and the method Fire.
  static constexpr int kScene[4] = {172, 173, 174, 175};
  static constexpr int kSound[4] = {74, 75, 76, 77};
  static constexpr int kEntrance[4] = {kStormEntrance, kBlessingEntrance, kFireEntrance, kCalmEntrance};
  static constexpr int kFirst[4] = {kStormRain, kBlessWitsTargets, kFireTargets, kCalmWind};
  CWarManager* war = GetWarManager();
  // A war or officer lost between two calls ends the command. State 2 falls through the switch to
  // End in this same call, so the beast methods below are not reached without them.
  if (m_state > 2 && (!war || !ButaiOfficer(m_unit))) m_state = 2;
  const bool shown = siegecmd::IsShown(this);
  const int beast = m_treasureId - kFirstBeastTreasure;
  switch (m_state) {
    case kStart:
      m_state = kSpeak;
      return;
    case kSpeak: {
      CBushou* c = ButaiOfficer(m_unit);
      ShowBushouSpeech(c, FormatWorldMessage(20147, {c, m_item}));
      m_effects = 0;
      m_state = kCasterEffect;
      return;
    }
    case kCasterEffect:
      siegecmd::Play(this, kSiegeSceneEffect, m_unit);
      m_state = kCasterEffectPlaying;
      return;
    case kCasterEffectPlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kSummon;
      return;
    case kSummon:
      // A treasure outside the four beasts goes straight to the finish, where the effect count of
      // 0 keeps it with its holder.
      m_state = beast >= 0 && beast < kBeasts ? kEntrance[beast] : kFinish;
      return;
    case kFinish:
      Finish();
      m_state = 2;
      return;
    default:
      break;
  }
  if (m_state <= 2) {
    siegecmd::End(this, m_log);
    return;
  }
  if (beast < 0 || beast >= kBeasts) {
    m_state = kFinish;
    return;
  }
  const int entrance = kEntrance[beast];
  if (m_state == entrance) {
    // A hidden siege skips the veil and the monster and starts with the beast's first working
    // state.
    m_state = shown ? entrance + 1 : kFirst[beast];
    return;
  }
  if (m_state == entrance + 1) {
    // The veil goes up with flag 1 before the monster appears and comes down with flag 0 once its
    // scene has ended, so the beast's work is seen on the open view.
    siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 1);
    siegecmd::Play(this, kSiegeSceneMonster, nullptr, nullptr, nullptr, kScene[beast]);
    ::PlaySE(kSound[beast], 0);
    m_state = entrance + 2;
    return;
  }
  if (m_state == entrance + 2) {
    if (!siegecmd::AnimationsDone(this)) return;
    // The beast with index 1 has its sound stopped by hand when its entrance ends; the others'
    // sounds are left to run out.
    if (beast == 1) ::StopSE(0);
    siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 0);
    m_state = kFirst[beast];
    return;
  }
  // From here on the beast's own method drives the state, one step a call, until it answers
  // kFinish, which the switch above takes up on the next call.
  switch (beast) {
    case 0:
      m_state = Storm(m_state);
      return;
    case 1:
      m_state = Blessing(m_state);
      return;
    case 2:
      m_state = Fire(m_state);
      return;
    default:
      m_state = Calm(m_state);
      return;
  }
}
