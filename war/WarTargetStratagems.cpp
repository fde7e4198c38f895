// Confusion, defection, the sleeper ambush, recovery and healing.
#include "war/WarTargetStratagems.h"

#include <algorithm>

#include "app/TavoDoc.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Skills.h"

namespace {

constexpr int kWaitAmbush = 32;

CBushou* RulerOf(const CKunshu* k) { return IsValidKunshu(k) ? k->GetRuler() : NoneBushou(); }
bool IsPlayerOfficer(const CBushou* b) { return IsValidBushou(b) && b->IsPlayer(); }

}  // namespace

// ---- shared ----

CWarButai* CWarTargetStratagem::Target() const { return m_unit ? m_unit->GetOpponent() : nullptr; }
CBushou* CWarTargetStratagem::ActorOfficer() const { return ButaiOfficer(m_unit); }
// The target isn't stored in the command. It is read from the unit's opponent at each call, so the
// opponent has to stay the same from the announcement to the payment.
CBushou* CWarTargetStratagem::TargetOfficer() const { return ButaiOfficer(Target()); }

void CWarTargetStratagem::Pay(int points) {
  if (!m_unit) return;
  // The balance isn't tested here; the Check methods ask for the points beforehand. Pay(0) spends
  // nothing but still marks the unit as having acted.
  if (points) m_unit->SetStratagemPoints(m_unit->GetStratagemPoints() - points);
  m_unit->SetMark(kMarkActed);
}

// Merit goes to the unit, while the rise in chiryoku goes to its officer. The cost is handled
// apart from this, in Pay.
void CWarTargetStratagem::Reward(int merit) {
  if (!m_unit) return;
  m_unit->AddMerit(merit);
  RaiseChiryoku(ActorOfficer(), 1, 0);
}

bool CWarTargetStratagem::EitherIsPlayer() const {
  return IsPlayerOfficer(ActorOfficer()) || IsPlayerOfficer(TargetOfficer());
}

void CWarTargetStratagem::Befriend() {
  CBushou* a = ActorOfficer();
  CBushou* t = TargetOfficer();
  // An officer who treats his own unit is both actor and target, and gains no intimacy with
  // himself.
  if (!a || !t || a == t) return;
  // Intimacy is raised from the player's side alone. If both officers are players, each gains 1
  // towards the other; if neither is, nothing changes.
  if (a->IsPlayer()) a->AddIntimacy(t, 1);
  if (t->IsPlayer()) t->AddIntimacy(a, 1);
}

// ---- confusion ----

bool CWarKonranCommand::Check(int) { return m_unit && m_unit->GetStratagemPoints() >= 10; }

int CWarKonranCommand::ConfusionChance(const CWarButai* actor, const CWarButai* target) {
  const CBushou* a = ButaiOfficer(actor);
  const CBushou* t = ButaiOfficer(target);
  const CWarManager* war = GetWarManager();
  if (!a || !t || !war) return 0;
  const int ia = a->GetIntelligence(), it = t->GetIntelligence();
  // Negative values are cut to 0 before they are weighted. For a side morale of 80 and
  // intelligence 90 against 70, d is 20 + 90 - 70 = 40.
  const int d = std::max(war->GetSideMorale(target) / 4 + ia - it, 0);
  // Intelligence up to 50 adds nothing in the first part. With the numbers above the result is 40
  // / 6 = 6 plus 80 / 3 = 26, so 32 percent.
  return std::max(ia - 50, 0) / 6 + 2 * d / 3;
}

bool CWarKonranCommand::RollConfusion() { return RandomPercent(ConfusionChance(m_unit, Target())); }

void CWarKonranCommand::ApplyConfusion() {
  CWarButai* target = Target();
  if (!target) return;
  // The mark is set before the sound and the speeches. The roll isn't repeated here, so the caller
  // has to go by RollConfusion first.
  target->SetMark(kMarkConfused);
  PlayBattleSE(war_cue::kSoundConfusion);
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20033, {ActorOfficer(), TargetOfficer()}));
  ShowBushouSpeech(TargetOfficer(), FormatWorldMessage(20035, {TargetOfficer(), ActorOfficer()}));
  Reward(150);
}

// ---- defection ----

bool CWarHanpenCommand::Check(int) {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit || !m_unit->HasBushou()) return false;
  const int k = m_unit->GetArmyKind();
  // Main armies alone may use this; reinforcements and allies are turned away, and the search
  // below likewise covers just the opposing main army.
  if (k != 0 && k != 3) return false;
  const int other = k == 0 ? 3 : 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    // The test for an active unit comes first, so the officer is not asked for in an empty slot.
    // One unit lobbied by the acting force and not in ambush is enough.
    if (u->IsActive() && u->GetArmyKind() == other && !u->IsAmbushing() &&
        u->GetBushou()->IsLobbiedBy(m_unit->GetKunshu()))
      return true;
  }
  return false;
}

void CWarHanpenCommand::AnnounceDefection() {
  if (m_unit && m_unit->IsPlayerSide())
    ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20066, {ActorOfficer(), TargetOfficer()}));
}

bool CWarHanpenCommand::ConfirmDefection() {
  // A target who isn't a player agrees without being asked. A player's officer is asked, and
  // without a document the answer counts as no.
  if (!IsPlayerOfficer(TargetOfficer())) return true;
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(
                    FormatWorldMessage(20067, {ActorOfficer(), TargetOfficer(), m_unit->GetKunshu()}));
}

void CWarHanpenCommand::AnnounceAcceptance() {
  if (m_unit && m_unit->IsPlayerSide())
    ShowBushouSpeech(TargetOfficer(), FormatWorldMessage(20068, {TargetOfficer(), ActorOfficer()}));
}

void CWarHanpenCommand::ApplyDefection() {
  CWarManager* war = GetWarManager();
  CWarButai* target = Target();
  CBushou* t = TargetOfficer();
  if (!war || !t || !m_unit) return;
  CBushou* a = ActorOfficer();
  CKunshu* force = m_unit->GetKunshu();
  ShowBushouSpeech(t, FormatWorldMessage(20070, {t, a}));
  ShowMessage(FormatWorldMessage(20072, {a, t, force}), -1);
  // The history entry names the ruler he leaves, so it has to be written before SetKunshu below
  // replaces the target's force.
  if (t->IsPlayer())
    t->AddHistory(FormatWorldMessage(47051, {t, RulerOf(target->GetKunshu()), RulerOf(force)}), 0, kStatusMaskVassal,
                  -1, -1);
  Reward(100);
  // The morale loss and the release of captives come first, while the target still has its old
  // force, army kind and role. Moved below the setters, they would work with the new side instead.
  LoseMoraleByRole(target);
  ReleaseCaptives(target, 0);
  target->SetKunshu(force);
  target->SetArmyKind(m_unit->GetArmyKind());
  // Whatever role he held on the other side, the defector serves as a plain butaichou in his new
  // army.
  target->SetRole(kRoleButaichou);
  // The unit has changed sides above; this moves the officer himself into the force, with the city
  // of the acting army.
  t->JoinKunshu(force, war->GetArmyToshi(m_unit->GetArmyKind()), 3);
}

// ---- sleeper ambush ----

bool CWarMaifukuCommand::Check(int) {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit || !m_unit->HasBushou()) return false;
  const int k = m_unit->GetArmyKind();
  // The two hostile kinds to search: main army and reinforcements of the other side. Allied
  // armies, kinds 2 and 5, neither use this command nor are searched by it.
  int looks[2];
  if (k == 0 || k == 1)
    looks[0] = 3, looks[1] = 4;
  else if (k == 3 || k == 4)
    looks[0] = 0, looks[1] = 1;
  else
    return false;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    if (!u->IsActive() || (u->GetArmyKind() != looks[0] && u->GetArmyKind() != looks[1])) continue;
    const CBushou* b = u->GetBushou();
    // Being a sleeper isn't enough: he has to have been planted by the acting unit's own force.
    if (b->IsSleeper() && b->GetSleeperKunshu() == m_unit->GetKunshu()) return true;
  }
  return false;
}

void CWarMaifukuCommand::AnnounceAmbush() {
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20074, {ActorOfficer(), TargetOfficer()}));
}

bool CWarMaifukuCommand::RollAmbush() {
  const CBushou* t = TargetOfficer();
  // A cleverer target is harder to trap: intelligence 90 gives 40 percent, and 30 or less is
  // capped at 100.
  return t && RandomPercent(std::min(130 - t->GetIntelligence(), 100));
}

void CWarMaifukuCommand::AnnounceAmbushSpeeches() {
  ShowBushouSpeech(TargetOfficer(), FormatWorldMessage(20075, {TargetOfficer(), ActorOfficer()}));
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20076, {ActorOfficer(), TargetOfficer()}));
}

void CWarMaifukuCommand::ApplyAmbush() {
  CWarButai* target = Target();
  CBushou* a = ActorOfficer();
  CBushou* t = TargetOfficer();
  if (!a || !t) return;
  // The confusion, the end of the target's own ambush and the reward apply whether or not soldiers
  // change hands further down.
  target->SetMark(kMarkConfused);
  target->ClearMark(kMarkAmbush);
  ShowBushouSpeechWait(t, FormatWorldMessage(20077, {t, a}), kWaitAmbush);
  ShowBushouSpeech(a, FormatWorldMessage(20078, {a, t}));
  Reward(100);
  // The wounded take up room too: a maximum of 5000 with 3000 men and 500 wounded leaves space for
  // 1500.
  const long long room = static_cast<long long>(a->GetMaxSoldiers()) -
                         (static_cast<long long>(m_unit->GetHeishi()) + m_unit->GetWounded());
  // A target with 4000 men and an intelligence lead of 30 loses 4000 * 30 / 200 = 600 men, or
  // fewer if the room is smaller. The products are made in 64 bits to avoid overflow.
  const long long n =
      std::min(static_cast<long long>(target->GetHeishi()) * (a->GetIntelligence() - t->GetIntelligence()) / 200, room);
  // An equal or lower intelligence, or a full unit, gives 0 or less. Going on with a negative
  // number would move soldiers the wrong way.
  if (n < 1) return;
  target->SetHeishi(target->GetHeishi() - static_cast<int>(n));
  m_unit->SetHeishi(std::min(m_unit->GetHeishi() + static_cast<int>(n), a->GetMaxSoldiers()));
  ShowMessage(FormatWorldMessage(20079, {a, t, m_unit->GetKunshu()}), -1);
}

void CWarMaifukuCommand::PayAmbush() {
  Pay(0);
  // A sleeper is used up by the ambush: with the tie cleared, Check no longer finds him.
  if (CBushou* t = TargetOfficer()) t->ClearSleeper();
}

// ---- recovery ----

bool CWarKaifukuCommand::Check(int) {
  const CBushou* a = ActorOfficer();
  // The officer is tested first because the code takes an officer as proof that m_unit is set. The
  // 10 points match what PayRecovery takes.
  return a && a->HasSkill(kSkillRecovery) && m_unit->GetStratagemPoints() >= 10;
}

void CWarKaifukuCommand::AnnounceRecovery() {
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20080, {ActorOfficer(), TargetOfficer()}));
}

int CWarKaifukuCommand::RecoveryChance(const CWarButai* unit) {
  const CBushou* b = ButaiOfficer(unit);
  // Intelligence 80 gives 60 + 25 = 85 percent, and 100 gives exactly 100.
  return b ? b->GetIntelligence() * 3 / 4 + 25 : 0;
}

bool CWarKaifukuCommand::RollRecovery() {
  const CWarButai* target = Target();
  // While the target has provocation days left the chance is 0, however clever the actor is. A
  // missing target is treated the same way.
  return RandomPercent(target && target->GetProvocationDays() < 1 ? RecoveryChance(m_unit) : 0);
}

void CWarKaifukuCommand::AnnounceRecoveryFailure() {
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20082, {ActorOfficer(), TargetOfficer()}));
}

void CWarKaifukuCommand::ApplyRecovery() {
  CWarButai* target = Target();
  if (!target || !m_unit) return;
  // Clears the same three marks as RestoreUnits does for inspiration, and again refreshes mobility
  // after the marks are gone.
  target->ClearMark(kMarkConfused | kMarkHeld | kMarkProvoked);
  target->UpdateMobility();
  ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20084, {ActorOfficer(), TargetOfficer()}));
  // The thanks are left out when the unit treated itself, and when no player's officer is
  // involved.
  if (ActorOfficer() != TargetOfficer() && EitherIsPlayer())
    ShowBushouSpeech(TargetOfficer(), FormatWorldMessage(20086, {TargetOfficer(), ActorOfficer()}));
  Reward(150);
}

void CWarKaifukuCommand::PayRecovery() {
  // Payment is separate from the roll and the effect, so the caller decides when the cost and the
  // gain in intimacy fall due.
  Pay(10);
  Befriend();
}

// ---- healing ----

bool CWarChiryouCommand::Check(int) {
  const CBushou* a = ActorOfficer();
  return a && a->HasSkill(kSkillMedicine) && m_unit->GetStratagemPoints() >= 30;
}

void CWarChiryouCommand::AnnounceHealing() {
  // Healing may be aimed at the actor's own unit, which has a message that names one officer
  // instead of two.
  if (Target() == m_unit)
    ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20091, {ActorOfficer()}));
  else
    ShowBushouSpeech(ActorOfficer(), FormatWorldMessage(20092, {ActorOfficer(), TargetOfficer()}));
}

void CWarChiryouCommand::ApplyHealing() {
  CWarButai* target = Target();
  CBushou* t = TargetOfficer();
  CBushou* a = ActorOfficer();
  if (!t || !a) return;
  // Read before the wounded are cleared, because OnHealed is told the number further down.
  const int amount = target->GetWounded();
  // The return to the ranks stops at the officer's maximum: 2900 soldiers and 300 wounded with a
  // maximum of 3000 end at 3000, and the other 200 are gone.
  t->SetSoldiers(
      static_cast<int>(std::min<long long>(static_cast<long long>(t->GetSoldiers()) + amount, t->GetMaxSoldiers())));
  target->SetWounded(0);
  // The cure is a separate chance, half the healer's intelligence in percent, and is drawn just
  // for an officer who is ill. He speaks before his health is set to 0.
  if (t->GetHealth() > 0 && RandomPercent(a->GetIntelligence() / 2)) {
    ShowBushouSpeech(t, FormatWorldMessage(21051, {t, a}));
    t->SetHealth(0);
  }
  ShowBushouSpeech(a, FormatWorldMessage(20093, {a, t}));
  // The soldiers come back once the healer has spoken, before the thanks.
  OnHealed(target, amount);
  if (a != t && EitherIsPlayer()) ShowBushouSpeech(t, FormatWorldMessage(20094, {t, a}));
  Reward(150);
}

void CWarChiryouCommand::PayHealing() {
  // The same 30 points that Check asks for. Befriend then skips a healer who treated himself.
  Pay(30);
  Befriend();
}
