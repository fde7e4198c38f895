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
#include "world/Toshi.h"

namespace {

constexpr int kSoundRepair = 38;
constexpr std::uint32_t kSkillCounterPlot = 1u << 5;  // 反計
constexpr int kRepairEntry = 12;                       // 修復 in the stratagem tables
constexpr int kSummonEntry = 15;


// The active units of the caster's side (own) or the other (enemy) that
// pass the test, in slot order.
template <class Test>
int Collect(CWarButaiList& list, const CWarButai* caster, bool enemies, Test test) {
  siegecmd::CollectSide(list, caster, enemies);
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

bool IsHeldBack(const CWarButai* u) {
  return u->IsConfused() || u->TestMark(kMarkHeld) || u->TestMark(kMarkProvoked);
}

}  // namespace

// ---- 撤退 ----

CWarKoujousenTettaiCommand::CWarKoujousenTettaiCommand(CTask* parent, CWarButai* unit, CToshi* city, int show,
                                                       CString* log)
    : CWarCommand(parent, kSiegeRetreat, unit), m_city(city ? city : NoneToshi()), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenTettaiCommand::Check(int arg) { return CTask::Check(arg) && IsValidToshi(m_city); }

void CWarKoujousenTettaiCommand::Retreat() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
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
  m_unit->SetMark(kMarkActed);
  SettleResult();
}

void CWarKoujousenTettaiCommand::Run() {
  if (m_state == 1000) {
    Retreat();
    m_state = 2;
    return;
  }
  if (m_state <= 2) siegecmd::End(this, m_log);
}

// ---- 待命 ----

CWarKoujousenTaimeiCommand::CWarKoujousenTaimeiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeStandBy, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

void CWarKoujousenTaimeiCommand::Run() {
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      ShowBushouSpeech(ButaiOfficer(m_unit), FormatWorldMessage(22064, {ButaiOfficer(m_unit)}));
      m_state = 1002;
      return;
    case 1002:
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
    : CWarCommand(parent, kSiegeShuufuku, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenShuufukuCommand::Check(int arg) {
  const CWarManager* war = GetWarManager();
  const CBushou* b = ButaiOfficer(m_unit);
  return CTask::Check(arg) && war && b && war->GetDefenceCityWall() < war->GetCastleDefence() &&
         !m_unit->IsAttacker() && b->HasSkill(kSkillShuufuku) && m_unit->GetStratagemPoints() >= kCost;
}

int CWarKoujousenShuufukuCommand::Repair() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return 0;
  if (IsShowingMessages()) ::PlaySE(kSoundRepair, 0);
  const int wall = war->GetDefenceCityWall(), start = war->GetCastleDefence();
  int amount = m_unit->GetHeishi() / 1000 + RandomInt(6) + 15;
  int repaired = wall + amount;
  // Never above the wall the war began with.
  if (repaired >= start) amount = start - wall, repaired = start;
  war->SetDefenceCityWall(repaired);
  siegecmd::Refresh(this);
  CBushou* b = ButaiOfficer(m_unit);
  ShowBushouSpeech(b, FormatWorldMessage(20089, {b}));
  const CString format = FormatWorldMessage(20090, {b, war->GetDefenceCity()});
  ShowMessage(FormatMessageText(format.GetString(), {amount, repaired}), -1);
  m_unit->AddMerit(GetStratagemMerit(kRepairEntry) + amount);
  RaiseButaiChiryoku(m_unit, 1, 0);
  return amount;
}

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
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      Repair();
      siegecmd::Refresh(this);
      m_state = 1002;
      return;
    case 1002:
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
    : CWarChiryouCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

int CWarKoujousenChiryouCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, false, [](const CWarButai* u) { return u->GetWounded() > 0; });
}
bool CWarKoujousenChiryouCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenChiryouCommand::Run() {
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_unit) ? 1002 : 1007;
      return;
    case 1002:
    case 1005:
      if (!shown)
        m_state = 1007;
      else if (siegecmd::AnimationsDone(this))
        m_state = m_state + 1;
      return;
    case 1003:
      m_state = 1004;
      return;
    case 1004:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 2) ? 1005 : 1007;
      return;
    case 1006:
      m_state = 1007;
      return;
    case 1007:
      ApplyHealing();
      siegecmd::Refresh(this);
      m_state = 1008;
      return;
    case 1008:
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
    : CWarKaifukuCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

int CWarKoujousenKaifukuCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, false, [](const CWarButai* u) { return IsHeldBack(u); });
}
bool CWarKoujousenKaifukuCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenKaifukuCommand::Run() {
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      // No chance at all while the target is still provoked.
      if (RollRecovery())
        m_state = siegecmd::IsShown(this) ? 1003 : 1002;
      else
        m_state = 1005;
      return;
    case 1002:
      ApplyRecovery();
      siegecmd::Refresh(this);
      m_state = 1006;
      return;
    case 1003:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 2) ? 1004 : 1002;
      return;
    case 1004:
      if (siegecmd::AnimationsDone(this)) m_state = 1002;
      return;
    case 1005:
      AnnounceRecoveryFailure();
      siegecmd::Refresh(this);
      m_state = 1006;
      return;
    case 1006:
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
    : CWarMaifukuCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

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
  const CKunshu* force = b->GetKunshu();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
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
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      AnnounceAmbush();
      m_state = 1002;
      return;
    case 1002:
      m_state = RollAmbush() ? 1003 : 1004;
      return;
    case 1003:
      ApplyAmbush();
      siegecmd::Refresh(this);
      m_state = 1005;
      return;
    case 1004:
      AnnounceAmbushSpeeches();
      siegecmd::Refresh(this);
      m_state = 1005;
      return;
    case 1005:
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
    : CWarHanpenCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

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
  if (CWarButai* t = Target()) t->SetDefected(true);
}

void CWarKoujousenHanpenCommand::Run() {
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      m_state = ConfirmDefection() ? 1002 : 1003;
      return;
    case 1002:
      ApplyDefection();
      MarkDefected();
      siegecmd::Refresh(this);
      m_state = 1004;
      return;
    case 1003:
      AnnounceAcceptance();
      siegecmd::Refresh(this);
      m_state = 1004;
      return;
    case 1004:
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
    : CWarKonranCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

int CWarKoujousenKonranCommand::ListTargets(CWarButaiList& list, const CWarButai* caster) {
  return Collect(list, caster, true, [](const CWarButai* u) { return !u->IsConfused(); });
}
bool CWarKoujousenKonranCommand::HasTarget(const CWarButai* caster) {
  CWarButaiList list;
  return ListTargets(list, caster) > 0;
}

void CWarKoujousenKonranCommand::Succeed() { ApplyConfusion(); }

bool CWarKoujousenKonranCommand::RollCounter() {
  const CWarButai* t = Target();
  const CBushou* tb = TargetOfficer();
  const CBushou* cb = ActorOfficer();
  if (!t || !tb || !cb || !tb->HasSkill(kSkillCounterPlot) || t->IsConfused()) return false;
  return RandomPercent(tb->GetIntelligence() - cb->GetIntelligence() / 2 + 10);
}

void CWarKoujousenKonranCommand::CounterConfuse() {
  CBushou* t = TargetOfficer();
  CBushou* c = ActorOfficer();
  ShowBushouSpeech(t, FormatWorldMessage(20029, {t, c}));
  if (m_unit) m_unit->SetMark(kMarkConfused);
  if (IsShowingMessages()) ::PlaySE(war_cue::kSoundConfusion, 0);
  ShowBushouSpeech(c, FormatWorldMessage(20030, {c, t}));
}

void CWarKoujousenKonranCommand::Fail() {
  CBushou* t = TargetOfficer();
  CBushou* c = ActorOfficer();
  ShowBushouSpeech(t, FormatWorldMessage(20031, {t, c}));
  ShowBushouSpeech(c, FormatWorldMessage(20032, {c, t}));
}

void CWarKoujousenKonranCommand::Run() {
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      m_state = RollConfusion() ? (shown ? 1002 : 1004) : 1005;
      return;
    case 1002:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, Target(), nullptr, nullptr, 1) ? 1003 : 1004;
      return;
    case 1003:
    case 1008:
      if (!shown || siegecmd::AnimationsDone(this)) m_state = m_state + 1;
      return;
    case 1004:
      Succeed();
      siegecmd::Refresh(this);
      m_state = 1011;
      return;
    case 1005:
      m_state = 1006;
      return;
    case 1006:
      m_state = RollCounter() ? (shown ? 1007 : 1009) : 1010;
      return;
    case 1007:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_unit, nullptr, nullptr, 1) ? 1008 : 1009;
      return;
    case 1009:
      CounterConfuse();
      siegecmd::Refresh(this);
      m_state = 1011;
      return;
    case 1010:
      Fail();
      siegecmd::Refresh(this);
      m_state = 1011;
      return;
    case 1011:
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
    : CWarSenbokuCommand(parent, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

int CWarKoujousenSenbokuCommand::OmenState(int r) {
  static constexpr int kBounds[][2] = {{10, 1005}, {20, 1006}, {30, 1007}, {35, 1008}, {40, 1009},
                                       {50, 1010}, {60, 1014}, {70, 1018}, {75, 1019}, {80, 1020},
                                       {90, 1021}, {95, 1025}, {100, 1026}};
  for (const auto& b : kBounds)
    if (r < b[0]) return b[1];
  return 1025;
}

int CWarKoujousenSenbokuCommand::DrawOmen() { return OmenState(RandomInt(100)); }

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
  const int a = RandomInt(4);
  const int b = RandomInt(8);
  // Both always change: the shifts are 1-4 of 5 and 1-8 of 9.
  sky->SetWeather(((std::max(sky->GetWeather(), 0)) + a + 1) % 5);
  sky->SetWind(((std::max(sky->GetWind(), 0)) + b + 1) % 9);
  siegecmd::Play(this, kSiegeSceneSky);
  CBushou* c = ButaiOfficer(m_unit);
  const CString format = FormatWorldMessage(20143, {c});
  ShowBushouSpeech(c, FormatMessageText(format.GetString(), {CWarWeather::WeatherName(sky->GetWeather()),
                                                             CWarWeather::WindName(sky->GetWind())}));
  ShowMessage(FormatWorldMessage(20144, {c}), -1);
}

bool CWarKoujousenSenbokuCommand::RunOmen(int state) {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return false;
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case 1005:
      m_chosen = PickEnemyButai();
      if (!m_chosen || !CanDesert(m_chosen)) return false;
      Desert(m_chosen);
      m_state = 1031;
      return true;
    case 1006:
      if (!CanFamine()) return false;
      Famine();
      m_state = 1031;
      return true;
    case 1007:
      m_chosen = PickEnemyButai();
      if (!m_chosen || !CanSicken(m_chosen)) return false;
      Sicken(m_chosen);
      m_state = 1031;
      return true;
    case 1008:
      if (war->GetSideMorale(m_unit) >= 100) return false;
      RaiseSpirits();
      m_state = 1031;
      return true;
    case 1009:
      if (!CanLowerSpirits()) return false;
      LowerSpirits();
      m_state = 1031;
      return true;
    case 1010:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanRefresh(m_chosen)) return false;
      SpeakRefresh(m_chosen);
      m_state = shown ? 1011 : 1013;
      return true;
    case 1014:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanCure(m_chosen)) return false;
      SpeakCure(m_chosen);
      m_state = shown ? 1015 : 1017;
      return true;
    case 1018:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanGrow(m_chosen)) return false;
      Grow(m_chosen);
      m_state = 1031;
      return true;
    case 1019:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanLengthenLife(m_chosen)) return false;
      LengthenLife(m_chosen);
      m_state = 1031;
      return true;
    case 1020:
      m_chosen = PickOwnButai();
      if (!m_chosen || !CanShortenLife(m_chosen)) return false;
      ShortenLife(m_chosen);
      m_state = 1031;
      return true;
    case 1021:
      m_chosen = PickEnemyButai();
      if (!m_chosen || !CanFlood()) return false;
      SpeakFlood(m_chosen);
      m_state = shown ? 1022 : 1024;
      return true;
    case 1026: {
      // The castle fire is the attacker's omen only.
      if (!CanCrumbleWall()) return false;
      CBushou* c = ButaiOfficer(m_unit);
      ShowBushouSpeech(c, FormatWorldMessage(20141, {c}));
      m_state = shown ? 1027 : 1029;
      return true;
    }
    default:
      return false;
  }
}

void CWarKoujousenSenbokuCommand::Run() {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001:
      AnnounceDivination();
      m_state = shown ? 1002 : 1004;
      return;
    case 1002:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_unit) ? 1003 : 1004;
      return;
    case 1003:
    case 1012:
    case 1016:
    case 1023:
    case 1028:
      if (!shown || siegecmd::AnimationsDone(this)) m_state = m_state + 1;
      return;
    case 1004:
      m_state = DrawOmen();
      return;
    case 1011:
    case 1015:
      m_state = siegecmd::Play(this, kSiegeSceneEffect, m_chosen, nullptr, nullptr, 2) ? m_state + 1 : m_state + 2;
      return;
    case 1013:
      Refresh(m_chosen);
      m_state = 1031;
      return;
    case 1017:
      Cure(m_chosen);
      m_state = 1031;
      return;
    case 1022:
      if (siegecmd::Play(this, kSiegeSceneLightning, m_chosen)) ::PlaySE(war_cue::kSoundLightning, 0);
      m_state = 1023;
      return;
    case 1024:
      Flood(m_chosen);
      m_state = 1031;
      return;
    case 1027:
      siegecmd::Play(this, kSiegeSceneFireA, nullptr, nullptr, nullptr, 1);
      siegecmd::Play(this, kSiegeSceneIdle);
      m_state = 1028;
      return;
    case 1029: {
      CBushou* c = ButaiOfficer(m_unit);
      if (war) war->SetDefenceCityWall(war->GetDefenceCityWall() * 9 / 10);
      ShowMessage(FormatWorldMessage(20142, {c}), -1);
      siegecmd::Refresh(this);
      siegecmd::Play(this, kSiegeSceneFireA, nullptr, nullptr, nullptr, 0);
      siegecmd::Play(this, kSiegeSceneRest);
      m_state = 1031;
      return;
    }
    case 1030:
      ShiftWeather();
      m_state = 1031;
      return;
    case 1031:
      siegecmd::Refresh(this);
      FinishDivination();
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state >= 1005 && m_state <= 1026) {
        // An omen whose condition fails, or that finds no unit, shifts the
        // weather instead.
        if (!RunOmen(m_state)) m_state = 1030;
        return;
      }
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 召喚 ----

CWarKoujousenShoukanCommand::CWarKoujousenShoukanCommand(CTask* parent, CWarButai* unit, int treasureId, int show,
                                                         CString* log)
    : CWarShoukanCommand(parent, unit, -1, NoneItem()), m_treasureId(treasureId), m_show(show), m_log(log) {
  CGameData* data = GetDocument() ? GetGameDataOfDoc() : nullptr;
  m_item = data ? data->GetItem(treasureId) : NoneItem();
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenShoukanCommand::Check(int arg) {
  const CBushou* b = ButaiOfficer(m_unit);
  if (!CTask::Check(arg) || !b || m_unit->GetStratagemPoints() < kCost || !GetDocument()) return false;
  return !IsValidItem(m_item) || m_item->GetHolder() == b;
}

void CWarKoujousenShoukanCommand::Tell(int id, int wait) {
  if (m_unit && m_unit->IsPlayerSide()) ShowMessage(FormatWorldMessage(id, {m_item}), wait);
}

void CWarKoujousenShoukanCommand::TellCount(int id, int count) {
  if (!m_unit || !m_unit->IsPlayerSide()) return;
  const CString format = FormatWorldMessage(id, {m_item});
  ShowMessage(FormatMessageText(format.GetString(), {count}), -1);
}

// 黃龍: a storm; lightning strikes up to eight or more enemy units.
int CWarKoujousenShoukanCommand::Storm(int state) {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case 1015:
      if (war->GetWeather()->GetWeather() != kWeatherHeavyRain) {
        war->GetWeather()->SetWeather(kWeatherHeavyRain);
        siegecmd::Play(this, kSiegeSceneSky);
        siegecmd::Refresh(this);
        ++m_effects;
      }
      return 1016;
    case 1016: {
      siegecmd::CollectSide(m_targets, m_unit, true);
      const int n = CountActiveOfKind(m_unit->IsAttacker() ? 3 : 0);
      const int k = std::max(RandomInt(n), 8);
      m_targets.Shuffle(1);
      m_targets.Truncate(std::min(k, m_targets.GetCount()));
      m_targetCount = m_targets.GetCount();
      return m_targets.IsEmpty() ? 1011 : 1017;
    }
    case 1017:
      if (m_targets.IsEmpty()) return 1021;
      m_current = static_cast<CWarButai*>(m_targets.RemoveHead());
      return shown ? 1018 : 1020;
    case 1018:
      if (siegecmd::Play(this, kSiegeSceneLightning, m_current)) ::PlaySE(war_cue::kSoundLightning, 0);
      return 1019;
    case 1019:
      return siegecmd::AnimationsDone(this) ? 1020 : 1019;
    case 1020: {
      // Each struck unit keeps a tenth of its soldiers, at least one.
      const int s = m_current->GetHeishi();
      const int loss = s / 10 == 0 ? s - 1 : s - s / 10;
      if (loss > 0) m_current->LoseHeishi(m_unit, loss, true);
      m_current->SetWounded(m_current->GetWounded() / 10);
      if (CBushou* b = ButaiOfficer(m_current)) b->WorsenHealth(1);
      ++m_effects;
      return 1017;
    }
    case 1021:
      siegecmd::Refresh(this);
      TellCount(20150, m_targetCount);
      return 1011;
    default:
      return 1011;
  }
}

// 麒麟: the own side recovers its wits and its numbers.
int CWarKoujousenShoukanCommand::Blessing(int state) {
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case 1025:
      Collect(m_targets, m_unit, false, [](const CWarButai* u) { return IsHeldBack(u); });
      if (m_targets.IsEmpty()) return 1029;
      return shown ? 1026 : 1028;
    case 1026:
    case 1030:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 2);
      return state + 1;
    case 1027:
    case 1031:
      return siegecmd::AnimationsDone(this) ? state + 1 : state;
    case 1028:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        u->ClearMark(kMarkConfused);
        u->ClearMark(kMarkHeld);
        u->UpdateMobility();
        u->ClearMark(kMarkProvoked);
      }
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20151);
      return 1029;
    case 1029: {
      const CBushou* own = ButaiOfficer(m_unit);
      auto under = [](const CWarButai* u) {
        const CBushou* b = ButaiOfficer(u);
        return b && b->GetSoldiers() < b->GetMaxSoldiers();
      };
      m_targets.RemoveAll();
      if (own) {
        Collect(m_targets, m_unit, false, under);
        const int n = CountActiveOfKind(m_unit->IsAttacker() ? 0 : 3);
        int k = std::min(std::max(RandomInt(n), 8), m_targets.GetCount());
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
      if (m_targets.IsEmpty()) return 1011;
      return shown ? 1030 : 1032;
    }
    case 1032:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        CBushou* b = ButaiOfficer(u);
        if (b && b->GetSoldiers() < b->GetMaxSoldiers())
          b->AddSoldiersMixTraining(b->GetMaxSoldiers() - b->GetSoldiers(), 50);
        u->SetWounded(0);
      }
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20152);
      return 1011;
    default:
      return 1011;
  }
}

// 鳳凰: the own side is restored, the enemy burns and its city's food too.
int CWarKoujousenShoukanCommand::Fire(int state) {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  const int fireScene = m_unit->IsAttacker() ? kSiegeSceneFireA : kSiegeSceneFireB;
  switch (state) {
    case 1036:
      Collect(m_targets, m_unit, false, [](const CWarButai* u) {
        const CBushou* b = ButaiOfficer(u);
        return (b && b->GetHealth() != 0) || u->GetStamina() != 100 || u->GetWounded() > 0;
      });
      if (m_targets.IsEmpty()) return 1042;
      return shown ? 1037 : 1039;
    case 1037:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 2);
      return 1038;
    case 1038:
    case 1041:
      if (!siegecmd::AnimationsDone(this)) return state;
      if (state == 1041) {
        siegecmd::Play(this, fireScene, nullptr, nullptr, nullptr, 0);
        siegecmd::Play(this, kSiegeSceneIdle);
        return 1042;
      }
      return 1039;
    case 1039:
      for (CGameObject* o : m_targets) {
        auto* u = static_cast<CWarButai*>(o);
        if (CBushou* b = ButaiOfficer(u)) {
          b->CureHealth();
          b->SetSoldiers(b->GetSoldiers() + u->GetWounded());
        }
        u->SetStamina(100);
        u->SetWounded(0);
      }
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20153);
      return shown ? 1040 : 1042;
    case 1040:
      siegecmd::Play(this, fireScene, nullptr, nullptr, nullptr, 1);
      siegecmd::Play(this, kSiegeSceneIdle);
      return 1041;
    case 1042: {
      CWarButaiList enemies;
      if (siegecmd::CollectSide(enemies, m_unit, true) > 0) {
        for (CGameObject* o : enemies) war->InflictCasualties(static_cast<CWarButai*>(o), nullptr, 0);
        CToshi* city = m_unit->IsAttacker() ? war->GetDefenceCity() : war->GetAttackCity();
        if (IsValidToshi(city)) city->SetFood(static_cast<int>(static_cast<std::int64_t>(city->GetFood()) * 2 / 3));
        ++m_effects;
        siegecmd::Refresh(this);
        Tell(20154);
      }
      return 1011;
    }
    default:
      return 1011;
  }
}

// 大鵬: the wind drops and the enemy falls into confusion.
int CWarKoujousenShoukanCommand::Calm(int state) {
  CWarManager* war = GetWarManager();
  const bool shown = siegecmd::IsShown(this);
  switch (state) {
    case 1046:
      if (war->GetWeather()->GetWind() != kWindNone) {
        war->GetWeather()->SetWind(kWindNone);
        ++m_effects;
      }
      siegecmd::Refresh(this);
      return 1047;
    case 1047:
      Collect(m_targets, m_unit, true, [](const CWarButai* u) { return !u->IsConfused(); });
      if (m_targets.IsEmpty()) return 1011;
      return shown ? 1048 : 1050;
    case 1048:
      siegecmd::Play(this, kSiegeSceneEffectList, nullptr, nullptr, &m_targets, 0);
      return 1049;
    case 1049:
      return siegecmd::AnimationsDone(this) ? 1050 : 1049;
    case 1050:
      for (CGameObject* o : m_targets) static_cast<CWarButai*>(o)->SetMark(kMarkConfused);
      ++m_effects;
      siegecmd::Refresh(this);
      Tell(20155, war_cue::kWaitNotice);
      return 1011;
    default:
      return 1011;
  }
}

void CWarKoujousenShoukanCommand::Finish() {
  CBushou* b = ButaiOfficer(m_unit);
  if (!b) return;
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
  static constexpr int kScene[4] = {172, 173, 174, 175};
  static constexpr int kSound[4] = {74, 75, 76, 77};
  static constexpr int kEntrance[4] = {1012, 1022, 1033, 1043};
  static constexpr int kFirst[4] = {1015, 1025, 1036, 1046};
  CWarManager* war = GetWarManager();
  if (m_state > 2 && (!war || !ButaiOfficer(m_unit))) m_state = 2;
  const bool shown = siegecmd::IsShown(this);
  const int beast = m_treasureId - kFirstBeastTreasure;
  switch (m_state) {
    case 1000:
      m_state = 1001;
      return;
    case 1001: {
      CBushou* c = ButaiOfficer(m_unit);
      ShowBushouSpeech(c, FormatWorldMessage(20147, {c, m_item}));
      m_effects = 0;
      m_state = 1002;
      return;
    }
    case 1002:
      siegecmd::Play(this, kSiegeSceneEffect, m_unit);
      m_state = 1003;
      return;
    case 1003:
      if (siegecmd::AnimationsDone(this)) m_state = 1004;
      return;
    case 1004:
      m_state = beast >= 0 && beast < kBeasts ? kEntrance[beast] : 1011;
      return;
    case 1011:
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
    m_state = 1011;
    return;
  }
  const int entrance = kEntrance[beast];
  if (m_state == entrance) {
    m_state = shown ? entrance + 1 : kFirst[beast];
    return;
  }
  if (m_state == entrance + 1) {
    siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 1);
    siegecmd::Play(this, kSiegeSceneMonster, nullptr, nullptr, nullptr, kScene[beast]);
    ::PlaySE(kSound[beast], 0);
    m_state = entrance + 2;
    return;
  }
  if (m_state == entrance + 2) {
    if (!siegecmd::AnimationsDone(this)) return;
    if (beast == 1) ::StopSE(0);
    siegecmd::Play(this, kSiegeSceneVeil, nullptr, nullptr, nullptr, 0);
    m_state = kFirst[beast];
    return;
  }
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
