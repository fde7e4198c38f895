// The strategies shared by the field battle and the siege.
#include "war/WarStrategyCommands.h"

#include <algorithm>
#include <vector>

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Koutei.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// The soldier's speeches use this face as well, so the two speakers differ in their label alone.
constexpr int kMessengerFace = 4247;
constexpr int kAssassinFace = 4250;
constexpr int kInspirePicture = 10;
constexpr int kHurryPicture = 11;
constexpr int kAssassinPicture = 7699;
constexpr int kEdictPicture = 7700;

constexpr const char* kMessengerName = "傳令";
constexpr const char* kSoldierName = "士兵";
constexpr const char* kAssassinName = "刺客";
// "增援", "救援", "共同", "支援"
constexpr const char* kReinforceWord = "增援";
constexpr const char* kRescueWord = "救援";
constexpr const char* kJointWord = "共同";
constexpr const char* kSupportWord = "支援";

// Army kinds 1 and 2 fold into 0, and 4 and 5 into 3, so an ally's kind gives the list of its
// whole side. The result is a vector of its own, which lets EdictWorks defeat units while it walks
// the list.
std::vector<CWarButai*> ActiveOf(int side) {  // side 0 attacker, 3 defender, -1 both
  return WarButaiWhere(ActiveSideFilter(side < 0 ? -1 : side <= 2 ? 0 : 3));
}

}  // namespace

// ---- shared ----

bool CWarStrategyCommand::HasRecord() const {
  const CWarManager* war = GetWarManager();
  if (!war || !m_unit || !m_unit->HasBushou()) return false;
  // Just the two main armies, kinds 0 and 3, own strategy records. The command kind shifts down by
  // 28 to give the record number: 35 asks for record 7 and 47 for record 19.
  const int k = m_unit->GetArmyKind();
  return (k == 0 || k == 3) && war->HasSakuryaku(m_kind - 28, k);
}

// The order matters: the record test has already proved that a battle, a unit and its officer
// exist when IsAvailable runs. The target argument plays no part.
bool CWarStrategyCommand::Check(int) { return HasRecord() && IsAvailable(); }

// Reduces the unit to its side's main army, so an army kind of 4 or 5 would come back as 3 if the
// unit counts as a defender. A missing unit counts as the attacker.
int CWarStrategyCommand::OwnKind() const { return m_unit && m_unit->IsDefender() ? 3 : 0; }
CBushou* CWarStrategyCommand::Actor() const { return ButaiOfficer(m_unit); }

// Outside a battle the none officer stands in for the leader, so the speech code has no separate
// case for it.
CBushou* CWarStrategyCommand::Leader(int kind) const {
  CWarManager* war = GetWarManager();
  return war ? war->GetSideLeader(kind) : NoneBushou();
}
CKunshu* CWarStrategyCommand::Force(int kind) const {
  const CWarManager* war = GetWarManager();
  return war ? war->GetArmyKunshu(kind) : NoneKunshu();
}
// The force is tested before its ruler is asked for, because Force can hand back the none force.
CBushou* CWarStrategyCommand::Ruler(int kind) const {
  const CKunshu* k = Force(kind);
  return IsValidKunshu(k) ? k->GetRuler() : NoneBushou();
}

void CWarStrategyCommand::Say(CBushou* speaker, int id, std::initializer_list<const CGameObject*> params) {
  ShowBushouSpeech(speaker, FormatWorldMessage(id, params));
}
void CWarStrategyCommand::Tell(int id, std::initializer_list<const CGameObject*> params, int wait) {
  ShowMessage(FormatWorldMessage(id, params), wait);
}
void CWarStrategyCommand::TellFormatted(int id, std::initializer_list<const CGameObject*> params, const char* word) {
  ShowMessage(FormatWorldMessageWith(id, params, {word}), -1);
}
void CWarStrategyCommand::Messenger(int id, std::initializer_list<const CGameObject*> params, const char* word) {
  // A null word selects the plain formatter. A word is passed on as an extra text argument, so the
  // message id has to be one that takes it.
  const CString text = word ? FormatWorldMessageWith(id, params, {word}) : FormatWorldMessage(id, params);
  ShowNamedSpeech(kMessengerName, kMessengerFace, text);
}
void CWarStrategyCommand::Soldier(int id, std::initializer_list<const CGameObject*> params) {
  ShowNamedSpeech(kSoldierName, kMessengerFace, FormatWorldMessage(id, params));
}
void CWarStrategyCommand::Assassin(int id, std::initializer_list<const CGameObject*> params) {
  ShowNamedSpeech(kAssassinName, kAssassinFace, FormatWorldMessage(id, params));
}

void CWarStrategyCommand::Devastate(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  // The loss is fixed before the strength changes, because the merit below is taken from it. With
  // 1005 men the loss is 904, 101 men remain and an enemy target earns the actor 90 merit.
  const int loss = target->GetHeishi() * 9 / 10;
  target->SetHeishi(target->GetHeishi() - loss);
  if (m_unit && CWarManager::AreEnemies(m_unit, target)) m_unit->AddMerit(loss / 10);
  // Integer division drops the remainder: 25 wounded become 2, and fewer than 10 become none.
  target->SetWounded(target->GetWounded() / 10);
  // Health counts upwards from 0, which the healing code sets for a cured officer, to the 7 that
  // AssassinationWorks sets. An officer already at 7 is left as he is.
  if (t->GetHealth() < 7) t->WorsenHealth(1);
}

// ---- 造謠 ----

void CWarZouyouCommand::AnnounceRumour(CWarButai* target) { Say(Actor(), 21022, {Actor(), ButaiOfficer(target)}); }

void CWarZouyouCommand::RumourWeakens(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  CWarManager* war = GetWarManager();
  if (!t || !war) return;
  // The speech names the leader and ruler of the side facing the target, worked out from the
  // target and not from the acting unit.
  const int other = target->IsAttacker() ? 3 : 0;
  Say(t, 21023, {t, Leader(other), Ruler(other), war->GetArmyToshi(target->GetArmyKind())});
  // The first division gives a whole percentage: intelligence 70 makes 60 / 20 = 3, so 5000
  // soldiers lose 150. From 111 to 130 the result is 0 and nobody leaves. The product is formed in
  // 64 bits, so a large army can't overflow it.
  const long long loss = static_cast<long long>((130 - t->GetIntelligence()) / 20) * t->GetSoldiers() / 100;
  // The clamp keeps the result between 0 and the present strength, so an intelligence above 150,
  // which makes the loss negative, can't add soldiers.
  t->SetSoldiers(static_cast<int>(std::clamp<long long>(t->GetSoldiers() - loss, 0, t->GetSoldiers())));
  // The message takes the number of soldiers left, so it has to follow the change above.
  ShowMessage(FormatWorldMessageWith(21024, {t}, {t->GetSoldiers()}), -1);
  Say(Actor(), 21025, {Actor(), t});
}

void CWarZouyouCommand::RumourDesertion(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  // Both speeches come before the defeat, while the target still stands as it did when the rumour
  // reached it. DiscordWorks passes the same flags to DefeatButai; EdictWorks differs in the
  // fourth argument.
  Say(t, 21026, {t, Leader(OwnKind())});
  Say(Actor(), 21027, {Actor(), t});
  DefeatButai(nullptr, target, NoneToshi(), 1, 0, 1, 0);
}

// ---- 謾罵 ----

void CWarManbaCommand::AnnounceInsult() {
  const int e = EnemyKind();
  Say(Actor(), 21029, {Actor(), Leader(e), Ruler(e), Force(e)});
}

// Takes d from the enemy's morale with a floor of 0, then picks the speeches by the size of d. The
// return value is the nominal drop: morale 8 with d = 10 ends at 0, yet 10 is returned.
int CWarManbaCommand::LowerEnemyMorale(int d) {
  CWarManager* war = GetWarManager();
  // Without a battle the caller still gets d back, though no morale changes and no one speaks.
  if (!war) return d;
  if (EnemyKind() == 0)
    war->SetAttackerMorale(std::max(war->GetAttackerMorale() - d, 0));
  else
    war->SetDefenderMorale(std::max(war->GetDefenderMorale() - d, 0));
  const int e = EnemyKind();
  CBushou* leader = Leader(e);
  // The smallest drop is answered by the enemy leader himself; for 10 and 15 a soldier speaks in
  // his place. Each branch ends with its own hook, so an override runs after the morale has
  // changed and the speeches are over.
  if (d == 5) {
    Say(leader, 21030, {leader, Actor(), Ruler(e), Force(e)});
    Say(Actor(), 21031, {Actor(), leader, Ruler(e), Force(e)});
    OnInsult1();
  } else if (d == 10) {
    Soldier(21032, {Actor(), leader, Ruler(e), Force(e)});
    Say(Actor(), 21033, {Actor(), leader, Ruler(e), Force(e)});
    OnInsult2();
  } else {
    Soldier(21034, {leader, Actor(), Ruler(e), Force(e)});
    Say(Actor(), 21035, {Actor(), leader, Ruler(e), Force(e)});
    OnInsult3();
  }
  return d;
}

// The draw runs from 0 to 99, so 91 cases in 100 give a drop of 5 and the other 9 give 10.
int CWarManbaCommand::Insult() { return LowerEnemyMorale(RandomInt(100) < 91 ? 5 : 10); }
// Here 61 cases in 100 give 10 and the remaining 39 give 15, the one way to reach the third set of
// speeches.
int CWarManbaCommand::InsultStrong() { return LowerEnemyMorale(RandomInt(100) < 61 ? 10 : 15); }

// ---- 鼓舞 ----

void CWarKobuCommand::AnnounceInspire() {
  const int e = EnemyKind(), o = OwnKind();
  Say(Actor(), 21042, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
  ShowPicture(kInspirePicture);
}

// The counterpart of LowerEnemyMorale, with a ceiling of 100: morale 97 and d = 5 end at 100, and
// 5 is still returned. The size of d also decides how likely each unit is to recover its order.
int CWarKobuCommand::RaiseOwnMorale(int d) {
  CWarManager* war = GetWarManager();
  if (!war) return d;
  if (OwnKind() == 0)
    war->SetAttackerMorale(std::min(war->GetAttackerMorale() + d, 100));
  else
    war->SetDefenderMorale(std::min(war->GetDefenderMorale() + d, 100));
  const int e = EnemyKind(), o = OwnKind();
  if (d == 5) {
    Soldier(21043, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
    Say(Actor(), 21044, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
    // The hook runs before order is restored, so an override still finds the units with their
    // marks. RestoreOrder is virtual too, which lets a derived class replace the restoring step;
    // the chance goes 20, 50, 100 with the three rises.
    OnInspire1();
    RestoreOrder(20);
  } else if (d == 10) {
    Soldier(21045, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
    Say(Actor(), 21046, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
    OnInspire2();
    RestoreOrder(50);
  } else {
    Soldier(21047, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(o)});
    Say(Actor(), 21048, {Actor(), Leader(e), Ruler(e), Ruler(o), Force(e)});
    OnInspire3();
    RestoreOrder(100);
  }
  return d;
}

// The rise is drawn keyed by the acting unit twice; whether the draw is keyed
// at all is the player's battle setting, as for every draw a command makes.
int CWarKobuCommand::Inspire() { return RaiseOwnMorale(WarButaiKeyedRandom(100, m_unit, m_unit, IsBattleRandomKeyed()) < 91 ? 5 : 10); }
// A draw below 61 gives 10 and the rest give 15, against 5 or 10 in Inspire. The stronger form
// therefore restores order with a chance of at least 50.
int CWarKobuCommand::InspireStrong() {
  return RaiseOwnMorale(WarButaiKeyedRandom(100, m_unit, m_unit, IsBattleRandomKeyed()) < 61 ? 10 : 15);
}

// Keyed like the rise above: by the player's battle setting, not always, so
// that a battle played without repeatable chances draws none of its chances
// keyed.
int CWarKobuCommand::CollectRestorable(CWarButaiList& list, int chance) {
  // The list is emptied first, so a caller may pass one it has used before.
  list.RemoveAll();
  // A unit with provocation days left is passed over before its draw. Marks aren't looked at, so
  // the count is of units that passed the draw, including any that were in good order already.
  for (CWarButai* u : ActiveOf(OwnKind()))
    if (u->GetProvocationDays() < 1 && WarButaiKeyedPercent(chance, m_unit, u, IsBattleRandomKeyed())) list.AddTail(u);
  return list.GetCount();
}

void CWarKobuCommand::RestoreUnits(const CWarButaiList& list) {
  for (CGameObject* o : list) {
    auto* u = static_cast<CWarButai*>(o);
    if (!u) continue;
    // The three marks go together, and mobility is refreshed afterwards so that it is worked out
    // from the cleared state.
    u->ClearMark(kMarkConfused | kMarkHeld | kMarkProvoked);
    u->UpdateMobility();
  }
}

// Collecting and restoring are separate methods, so an override can show something between them
// and still use both. The result is the number of units collected.
int CWarKobuCommand::RestoreOrder(int chance) {
  CWarButaiList list(50);
  const int n = CollectRestorable(list, chance);
  RestoreUnits(list);
  return n;
}

// ---- 仙術 ----

void CWarSenninCommand::AnnounceHermitArts() { Say(Actor(), 21049, {Actor()}); }
void CWarSenninCommand::AnnounceHermitArtsEnd() { Say(Actor(), 21050, {Actor()}); }

// Fills the list that HealAll works through. IsAvailable uses the same test, so the command is
// offered just when there is someone to heal.
int CWarSenninCommand::CollectWoundedAllies(CWarButaiList& list) const {
  list.RemoveAll();
  for (CWarButai* u : ActiveOf(OwnKind()))
    if (u->GetWounded() > 0) list.AddTail(u);
  return list.GetCount();
}

bool CWarSenninCommand::IsAvailable() const {
  CWarButaiList list(50);
  return CollectWoundedAllies(list) > 0;
}

void CWarSenninCommand::HealAll(const CWarButaiList& list) {
  CBushou* a = Actor();
  for (CGameObject* o : list) {
    auto* u = static_cast<CWarButai*>(o);
    CBushou* b = ButaiOfficer(u);
    if (!b) continue;
    // The number is kept because SetWounded(0) below erases it and OnHealed still needs it.
    const int amount = u->GetWounded();
    // Wounded return to the ranks up to the officer's maximum, and the rest are lost: 4800
    // soldiers with 400 wounded and a maximum of 5000 end at 5000. OnHealed is still told 400. The
    // sum is made in 64 bits to avoid overflow.
    b->SetSoldiers(
        static_cast<int>(std::min<long long>(static_cast<long long>(b->GetSoldiers()) + amount, b->GetMaxSoldiers())));
    u->SetWounded(0);
    OnHealed(u, amount);
    // An officer in full health, at 0, takes no draw. For the others the chance is half the
    // actor's intelligence, so 90 gives 45 percent; without an actor there is no cure.
    if (b->GetHealth() > 0 && a && RandomPercent(a->GetIntelligence() / 2)) {
      // His words come while he is still ill; the cure follows them.
      Say(b, 21051, {b, a});
      b->SetHealth(0);
    }
  }
}

// ---- 變天, 風向 ----

void CWarHentenCommand::AnnounceWeather(int weather) {
  // Weather 0 to 4 selects message 21054 to 21058, one for each value. Anything else stays silent,
  // since 21059 is already the closing speech.
  if (weather >= 0 && weather <= 4) Say(Actor(), 21054 + weather, {Actor()});
}
void CWarHentenCommand::AnnounceWeatherEnd() { Say(Actor(), 21059, {Actor()}); }

void CWarFuukouCommand::AnnounceWind() { Say(Actor(), 21063, {Actor()}); }
void CWarFuukouCommand::AnnounceWindEnd() { Say(Actor(), 21064, {Actor()}); }
void CWarFuukouCommand::SetWind(int wind) {
  // The wind changes before the actor speaks of it. Without a battle the change is skipped and the
  // speech is still asked for.
  if (CWarManager* war = GetWarManager()) war->GetWeather()->SetWind(wind);
  Say(Actor(), 21065, {Actor()});
}

// ---- 落雷 ----

bool CWarRakuraiCommand::IsAvailable() const {
  // Depends on the weather at the moment of the check, so a change in the rain opens or closes
  // this command.
  const CWarManager* war = GetWarManager();
  return war && war->GetWeather()->IsHeavyRain();
}
void CWarRakuraiCommand::AnnounceLightning() { Say(Actor(), 21066, {Actor()}); }
void CWarRakuraiCommand::AnnounceLightningEnd() { Say(Actor(), 21067, {Actor()}); }

// Keyed by the player's battle setting, not always, as every draw a command
// makes (see Inspire).
int CWarRakuraiCommand::RollStrikes() {
  // The draw gives one strike more than its value, but no more strikes than there are active units
  // on both sides together. A draw of 2 means 3 strikes, or 2 when two units are left, and an
  // empty field gives 0.
  m_strikesLeft = std::min(WarButaiKeyedRandom(3, m_unit, m_unit, IsBattleRandomKeyed()) + 1, static_cast<int>(ActiveOf(-1).size()));
  return m_strikesLeft;
}

CWarButai* CWarRakuraiCommand::NextStrikeTarget() {
  // The count falls even when no target is found, so a loop that runs while strikes are left still
  // comes to an end.
  CWarButai* target = PickStrikeTarget();
  --m_strikesLeft;
  return target;
}

CWarButai* CWarRakuraiCommand::PickStrikeTarget() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return nullptr;
  // The side's sangun guides the lightning if there is a valid one; otherwise the acting officer's
  // own intelligence counts.
  CBushou* adviser = war->GetSideSangun(m_unit->GetArmyKind());
  if (!IsValidBushou(adviser)) adviser = Actor();
  const int wisdom = IsValidBushou(adviser) ? adviser->GetIntelligence() : 0;
  // Intelligence 80 gives 80 / 2 + 40 = 80 percent for the enemy side, and without a valid officer
  // it is 40. A failed draw turns the lightning on the actor's own side, and the acting unit
  // itself is among the candidates.
  const std::vector<CWarButai*> pool = ActiveOf(RandomPercent(wisdom / 2 + 40) ? EnemyKind() : OwnKind());
  // A side with no unit left on the field gives no target.
  if (pool.empty()) return nullptr;
  // Each unit in the pool is equally likely. The test for an empty pool has to stay ahead of this,
  // because the draw serves directly as an index.
  return pool[static_cast<std::size_t>(RandomInt(static_cast<int>(pool.size())))];
}

void CWarRakuraiCommand::Strike(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  if (!t) return;
  // The damage is done before anyone speaks, and it is the same for friend and foe; merit for a
  // friendly unit is withheld inside Devastate.
  Devastate(target);
  Say(t, 21068, {t, Actor()});
  // The actor has separate words for hitting an enemy, 21069, and for hitting his own side, 21070.
  Say(Actor(), CWarManager::AreEnemies(m_unit, target) ? 21069 : 21070, {Actor()});
}

// ---- 幻術 ----

bool CWarGenjutsuCommand::IsAvailable() const {
  const CWarManager* war = GetWarManager();
  // Two conditions have to hold: a cloudy sky and at least one active enemy that isn't confused
  // yet.
  if (!war || !war->GetWeather()->IsCloudy()) return false;
  for (CWarButai* u : ActiveOf(EnemyKind()))
    if (!u->IsConfused()) return true;
  return false;
}
void CWarGenjutsuCommand::AnnounceIllusion() { Say(Actor(), 21071, {Actor()}); }

// ---- 反間 ----

bool CWarHankanCommand::IsAvailable() const {
  CWarManager* war = GetWarManager();
  if (!war) return false;
  // AllyKind means the ally of the opposing side: 5 when the attacker acts and 2 when the defender
  // does. Without such units there is nobody to turn.
  return war->CountArmyButai(AllyKind(), true) > 0;
}

void CWarHankanCommand::AnnounceDiscord() { Say(Actor(), 21076, {Actor(), Force(EnemyKind()), Force(AllyKind())}); }

// A refusal consists of speeches alone; no unit, morale or merit is changed here.
void CWarHankanCommand::DiscordRefused() {
  CBushou* leader = Leader(EnemyKind());
  Say(leader, 21077, {leader, Actor(), Force(EnemyKind()), Force(AllyKind())});
  Say(Actor(), 21078, {Actor(), leader});
}

void CWarHankanCommand::DiscordWorks() {
  CWarManager* war = GetWarManager();
  if (!war) return;
  const int ally = AllyKind(), e = EnemyKind();
  CBushou* allyLeader = Leader(ally);
  // The allied leader speaks while his army is still on the field, before the loop below defeats
  // it.
  Say(allyLeader, 21079, {allyLeader, Ruler(ally), Force(e), Force(ally)});
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    // The exact army kind is compared here because ActiveOf would fold 5 into 3 and return the
    // whole side. The enemy's main army and its reinforcements stay in the battle.
    if (u->IsActive() && u->GetArmyKind() == ally) DefeatButai(nullptr, u, NoneToshi(), 1, 0, 1, 0);
  }
  CBushou* leader = Leader(e);
  Say(leader, 21080, {leader, Force(e), Force(ally)});
  Say(Actor(), 21081, {Actor(), Force(e), Force(ally)});
  Tell(21082, {Leader(OwnKind()), Force(e), Force(ally), Ruler(e), Ruler(ally)});
}

// ---- 急援 ----

bool CWarKyuuenCommand::IsAvailable() const {
  const CWarManager* war = GetWarManager();
  if (!war) return false;
  const int own = OwnKind();
  for (int i = 0; i < kWarButaiSlots; ++i) {
    const CWarButai* u = war->GetButai(i);
    const int k = u->GetArmyKind();
    // The days count down, so a smaller arrival day lies further off. With 20 days left a unit due
    // at 15 can be hastened, while one due at 19 already comes on the next day. Kinds own + 1 and
    // own + 2 are 1 and 2 for the attacker, 4 and 5 for the defender.
    if (u->HasBushou() && (k == own + 1 || k == own + 2) && u->GetArrivalDay() < war->GetDaysLeft() - 1) return true;
  }
  return false;
}

// Slots 0 and 1 hold the attacker's reinforcements and ally, slots 2 and 3 the defender's.
// PlanHurry has to run first, since it fills them.
bool CWarKyuuenCommand::IsReinforcementHastened() const { return m_hastened[OwnKind() == 0 ? 0 : 2] != 0; }
bool CWarKyuuenCommand::IsAllyHastened() const { return m_hastened[OwnKind() == 0 ? 1 : 3] != 0; }

void CWarKyuuenCommand::PlanHurry() {
  CWarManager* war = GetWarManager();
  if (!war) return;
  const int own = OwnKind(), limit = war->GetDaysLeft() - 1;
  const int base = own == 0 ? 0 : 2;
  // Index 0 stands for the reinforcements and 1 for the ally, in both arrays and in the flags, so
  // one loop serves the two armies.
  CWarButaiList* lists[2] = {&m_reinforcements, &m_allies};
  int* days[2] = {&m_reinforcementDay, &m_allyDay};
  for (int j = 0; j < 2; ++j) {
    lists[j]->RemoveAll();
    for (int i = 0; i < kWarButaiSlots; ++i) {
      CWarButai* u = war->GetButai(i);
      if (u->HasBushou() && u->GetArmyKind() == own + 1 + j) lists[j]->AddTail(u);
    }
    // An empty army keeps its previous day, 30 at the start, and raises no flag. Otherwise the
    // first unit's arrival day speaks for the whole army.
    if (lists[j]->GetCount() == 0) continue;
    *days[j] = static_cast<CWarButai*>(lists[j]->GetHead())->GetArrivalDay();
    // An army already due on the next day is left unflagged, because there is nothing to bring
    // forward.
    if (*days[j] < limit) m_hastened[base + j] = 1;
  }
  const int r = own + 1, a = own + 2;
  // The case for both armies has to be tested first, or the single cases would hide it. If neither
  // is flagged the actor says nothing, but the picture is still shown.
  if (IsReinforcementHastened() && IsAllyHastened())
    Say(Actor(), 21083, {Actor(), Force(a), war->GetArmyToshi(r), Ruler(a)});
  else if (IsReinforcementHastened())
    Say(Actor(), 21084, {Actor(), war->GetArmyToshi(r)});
  else if (IsAllyHastened())
    Say(Actor(), 21085, {Actor(), Force(a), Ruler(a)});
  ShowPicture(kHurryPicture);
}

void CWarKyuuenCommand::AnnounceArrival(int armyKind) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  // For reinforcements the messenger names the city they come from, with a word that differs by
  // side; for an ally he names the force and needs no word.
  if (armyKind == 1 || armyKind == 4)
    Messenger(21086, {war->GetArmyToshi(armyKind)}, armyKind == 1 ? kReinforceWord : kRescueWord);
  else if (armyKind == 2 || armyKind == 5)
    Messenger(21087, {Force(armyKind)});
  Say(Actor(), 21088, {Actor()});
}

// Works on the lists that PlanHurry filled for the acting side, so it has to run after it and with
// an army kind of that same side.
void CWarKyuuenCommand::HurryArmy(int armyKind) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  const int day = war->GetDaysLeft() - 1, own = OwnKind();
  if (armyKind == 1 || armyKind == 4) {
    const char* word = armyKind == 1 ? kReinforceWord : kRescueWord;
    CToshi* city = war->GetArmyToshi(armyKind);
    Messenger(21089, {city}, word);
    // The whole army is moved to the next day, not just the unit whose day PlanHurry read. With 20
    // days left each unit in the list is set to 19.
    for (CGameObject* o : m_reinforcements) static_cast<CWarButai*>(o)->SetArrivalDay(day);
    Say(Actor(), 21091, {Actor()});
    TellFormatted(21092, {Leader(own), Force(own), city, Ruler(own)}, word);
  } else if (armyKind == 2 || armyKind == 5) {
    const char* word = armyKind == 2 ? kJointWord : kSupportWord;
    Messenger(21090, {Force(armyKind)});
    // Same step as for the reinforcements, on the ally's list; the closing message then names both
    // forces and both rulers.
    for (CGameObject* o : m_allies) static_cast<CWarButai*>(o)->SetArrivalDay(day);
    Say(Actor(), 21091, {Actor()});
    TellFormatted(21093, {Leader(own), Force(armyKind), Force(own), Ruler(own), Ruler(armyKind)}, word);
  }
}

// ---- 暗殺 ----

bool CWarAnsatsuCommand::IsAvailable() const {
  // An enemy officer already at health 7 is no target, because that is the value a successful
  // attempt sets.
  for (CWarButai* u : ActiveOf(EnemyKind()))
    if (u->GetBushou()->GetHealth() < 7) return true;
  return false;
}

void CWarAnsatsuCommand::AnnounceAssassination(CWarButai* target) {
  Say(Actor(), 21094, {Actor(), ButaiOfficer(target)});
  // A picture id, shown in the picture-message window (ShowPicture takes a
  // kind of the small picture window).
  ShowPictureMessage(kAssassinPicture, "", war_cue::kWaitSpeech);
}

// Failure has no effect on the target's health; it is told through three speeches, by the target,
// the assassin and the actor.
void CWarAnsatsuCommand::AssassinationFails(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  Say(t, 21095, {t, Leader(OwnKind()), Force(OwnKind())});
  Assassin(21096, {Actor()});
  Say(Actor(), 21097, {Actor(), t});
}

void CWarAnsatsuCommand::AssassinationWorks(CWarButai* target) {
  CBushou* t = ButaiOfficer(target);
  Say(t, 21098, {t, Leader(OwnKind()), Force(OwnKind())});
  Assassin(21099, {t});
  Say(Actor(), 21100, {Actor(), t});
  // The health is set outright and last, whatever it was before, so the target speaks his line
  // while still in his earlier state.
  if (t) t->SetHealth(7);
}

// ---- 增計 ----

int CWarZoukeiCommand::CountOwnActive() const {
  const CWarManager* war = GetWarManager();
  if (!war) return 0;
  return OwnKind() == 0 ? war->CountActiveAttackers() : war->CountActiveDefenders();
}

// A side down to a single active unit gets its own wording here and again in ExtraPointsDone.
void CWarZoukeiCommand::AnnounceExtraPoints() { Say(Actor(), CountOwnActive() == 1 ? 21101 : 21102, {Actor()}); }

void CWarZoukeiCommand::ExtraPointsDone() {
  Say(Actor(), CountOwnActive() <= 1 ? 21105 : 21104, {Actor()});
  Tell(21106, {}, 40);
  // The 18 is this strategy's record number, 46 - 28. The step rewards the actor with merit and a
  // rise in chiryoku; it touches no stratagem points.
  if (m_unit) m_unit->AddMerit(GetStrategyMerit(18));
  RaiseChiryoku(Actor(), 1, 0);
}

// ---- 聖旨 ----

CKoutei* CWarSeishiCommand::EdictEmperor() {
  CGameData* data = GetGameDataOfDoc();
  const CWarManager* war = GetWarManager();
  CKoutei* emperor = data ? data->GetKoutei(0) : NoneKoutei();
  if (!war || !IsValidKoutei(emperor)) return NoneKoutei();
  // The edict belongs to the defender, so it needs the emperor to reside in a valid city whose
  // force is the defending one. In other cases the none emperor comes back, which callers can test
  // with IsValidKoutei.
  const CToshi* city = emperor->GetToshi();
  const CKunshu* defender = war->GetDefenderKunshu();
  return IsValidToshi(city) && IsValidKunshu(defender) && city->GetKunshu() == defender ? emperor : NoneKoutei();
}

int CWarSeishiCommand::EdictChance(const CWarButai* unit) {
  const CWarManager* war = GetWarManager();
  const CBushou* b = ButaiOfficer(unit);
  if (!war || !b) return 0;
  const CKunshu* a = war->GetAttackerKunshu();
  const CKunshu* d = war->GetDefenderKunshu();
  // A force that isn't valid counts as 0. The difference favours the attacker, so a defender with
  // more court contribution lowers the chance.
  const int court =
      (IsValidKunshu(a) ? a->GetCourtContribution() : 0) - (IsValidKunshu(d) ? d->GetCourtContribution() : 0);
  // A court lead of 50, fame 20000 and intelligence 80 give 10 + 2 + 10 + 10 = 32. Each part is
  // cut to a whole number by itself, and the sum isn't limited to 0 to 100 here.
  return court / 5 + b->GetFame() / 10000 + b->GetIntelligence() / 8 + 10;
}

void CWarSeishiCommand::AnnounceEdict() { Say(Actor(), 21107, {Actor(), EdictEmperor()}); }

void CWarSeishiCommand::AnnounceEdictArrival() {
  Messenger(21110, {Actor(), EdictEmperor()});
  Say(Actor(), 21111, {Actor(), Ruler(0), EdictEmperor()});
  ShowPictureMessage(kEdictPicture, "", war_cue::kWaitSpeech);
}

int CWarSeishiCommand::ApplyEdict() {
  const CWarManager* war = GetWarManager();
  const CKunshu* attacker = war ? war->GetAttackerKunshu() : nullptr;
  // An attacker of the top rank ignores the edict before any chance is drawn, so the outcome
  // doesn't depend on the actor.
  if (IsValidKunshu(attacker) && attacker->HasTopRank()) {
    EdictIgnored();
    return 0;
  }
  if (RandomPercent(EdictChance(m_unit))) {
    EdictWorks();
    return 1;
  }
  EdictFails();
  return 2;
}

// Unlike EdictFails, this outcome leaves the attacker's morale alone.
void CWarSeishiCommand::EdictIgnored() {
  CBushou* leader = Leader(0);
  Say(leader, 21112, {leader, Force(0), EdictEmperor()});
  Say(Actor(), 21114, {Actor(), Force(0), EdictEmperor(), leader, Ruler(0)});
}

void CWarSeishiCommand::EdictWorks() {
  CWarManager* war = GetWarManager();
  if (!war) return;
  CBushou* leader = Leader(0);
  Say(leader, 21115, {leader, Force(0), Ruler(3), EdictEmperor()});
  Say(Actor(), 21116, {Actor(), Force(0), EdictEmperor()});
  if (m_unit) m_unit->AddMerit(100);
  RaiseChiryoku(Actor(), 1, 0);
  // Captives held by units of both sides are released before the attackers are defeated, while
  // those units are still active and so still in the list.
  for (CWarButai* u : ActiveOf(-1)) ReleaseCaptives(u, 0);
  for (CWarButai* u : ActiveOf(0)) DefeatButai(nullptr, u, NoneToshi(), 0, 0, 1, 0);
  // Set last, once the attackers have been defeated one by one.
  war->SetFlag(kWarAutoDecided);
}

void CWarSeishiCommand::EdictFails() {
  CWarManager* war = GetWarManager();
  CBushou* leader = Leader(0);
  Say(leader, 21117, {leader, Force(0), Ruler(3), EdictEmperor()});
  Say(Actor(), 21118, {Actor(), Force(0), leader, EdictEmperor()});
  // A failed edict still costs the attacker 5 morale, down to 0 at the lowest: from 3 it falls to
  // 0.
  if (war) war->SetAttackerMorale(std::max(war->GetAttackerMorale() - 5, 0));
}
