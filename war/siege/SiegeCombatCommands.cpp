// The siege's attack, close combat, missiles, duel challenge and gate blows.
#include "war/siege/SiegeCombatCommands.h"

#include <algorithm>
#include <cstdint>

#include "app/TavoDoc.h"
#include "duel/IkkiProcess.h"
#include "engine/MessageFormat.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarManager.h"
#include "war/siege/SiegeCommandSupport.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Skills.h"
#include "world/Toshi.h"

namespace {

using siegecmd::kSoundFight;
using siegecmd::kSoundGate;

// Each side takes three values in this order: name, soldiers before, soldiers after. Volley passes
// the shooter's count twice, because shooting costs the shooter no soldiers.
constexpr const char* kVolleyLines =
    "攻擊：%8s：%5d　→　%5d\n"
    "防守：%8s：%5d　→　%5d";
// Between name and figures a plain colon: the user-defined separator meant
// for this place has no glyph in any font the game carries and drew as a box.
constexpr const char* kClashLines =
    "攻擊：%-8s：%5d　→　%5d\n"
    "防守：%-8s：%5d　→　%5d";
// Report fills in the city's name here first and then uses the finished text as the label of
// either wall line below.
constexpr const char* kWallLabel = "%s防禦度";
constexpr const char* kWallLine = "%-10s：　%4d　→　%4d";
constexpr const char* kWallCounterLines = "%-10s：　%5d　→　%5d\n%-10s：　%5d　→　%5d";

// A unit without an officer yields an empty string rather than null, so the result can go straight
// into the message formats.
const char* NameOf(const CWarButai* u) {
  const CBushou* b = ButaiOfficer(u);
  return b ? b->GetName() : "";
}

// The wounded a unit keeps of a loss: base + training / 10 + a draw on its
// officer's charisma, in percent.
int WoundRate(const CWarButai* u, int base) {
  // With base 40, training 80 and charisma 70 the rate is 40 + 8 plus a draw of RandomInt(8). A
  // missing officer counts as 0 in both values, which leaves the base and RandomInt(1).
  const CBushou* b = ButaiOfficer(u);
  const int training = b ? b->GetTraining() : 0;
  const int charisma = b ? b->GetCharisma() : 0;
  return base + training / 10 + RandomInt(std::max(charisma / 10 + 1, 1));
}

// The loss times the rate is worked out in 64 bits and the new total is capped at the largest int,
// so a huge loss cannot wrap the wounded count. A loss of 200 at rate 48 adds 96.
void AddWounded(CWarButai* u, std::int64_t loss, int rate) {
  const std::int64_t w = u->GetWounded() + loss * rate / 100;
  u->SetWounded(static_cast<int>(std::min<std::int64_t>(w, 0x7FFFFFFF)));
}

// The defender's infantry on the wall against the attacker's infantry
// below it.
bool IsWallFight(const CWarButai* a, const CWarButai* t) {
  // The test has a direction: it holds only when the acting unit is the defender, not when the
  // attacker strikes at the wall. In Clash it spares the acting unit any loss and cuts the
  // target's to a third, and AfterClash uses it to pick how a beaten unit is handled.
  return siegecmd::IsLoyalDefender(a) && a->GetSiegeClass() == 0 && siegecmd::IsLoyalAttacker(t) &&
         t->GetSiegeClass() == 0;
}

}  // namespace

// ---- 攻擊 ----

CWarKoujousenKougekiCommand::CWarKoujousenKougekiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeAttack, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// The list is emptied first, so a caller's old entries never survive, even when there is no war or
// actor. In both range tests the target comes first and the actor second; passing either test is
// enough.
int CWarKoujousenKougekiCommand::ListTargets(CWarButaiList& list, const CWarButai* actor) {
  list.RemoveAll();
  CWarManager* war = GetWarManager();
  if (!war || !actor) return 0;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (war->CanSiegeMelee(u, actor) || war->CanSiegeShoot(u, actor)) list.AddTail(u);
  }
  return list.GetCount();
}

bool CWarKoujousenKougekiCommand::HasTarget(const CWarButai* actor) {
  CWarButaiList list;
  return ListTargets(list, actor) > 0;
}

// Returns 0 for no attack, 1 for close combat and 2 to 5 for missiles. Run subtracts 2 from the
// latter to get the missile command's mode, so the two numberings must stay in step.
int CWarKoujousenKougekiCommand::ChooseAttackMode() const {
  const CWarManager* war = GetWarManager();
  const CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  if (!war || !m_unit || !t || !war->GetWeather()) return 0;
  const int w = war->GetWeather()->GetWeather();
  // Fire needs fair or cloudy weather and also the officer's item or skill. Without either, the
  // unit still shoots, in the plain mode one lower.
  const bool dry = w == kWeatherFair || w == kWeatherCloudy;
  const CBushou* b = ButaiOfficer(m_unit);
  const int kind = m_unit->GetHeika();
  const bool shoots = war->CanSiegeShoot(t, m_unit);
  if (kind == 6 && shoots) return dry && b && b->HasSoubi(kSoubiKahou) ? 5 : 4;
  if ((kind == 4 || kind == 5) && shoots) return dry && b && b->HasSkill(kSkillFireArrows) ? 3 : 2;
  // A unit of another kind that passes only the shooting test also gets mode 1, as does an archer
  // or kind 6 unit that can merely fight hand to hand.
  return war->CanSiegeMelee(t, m_unit) || shoots ? 1 : 0;
}

void CWarKoujousenKougekiCommand::Run() {
  switch (m_state) {
    case kStart:
      m_state = kChooseAttack;
      return;
    case kChooseAttack: {
      const int mode = ChooseAttackMode();
      // The state is moved on before the child is handed over, so the next Run of this command
      // ends it. With mode 0 no child is made and the command ends the same way.
      m_state = 2;
      CWarCommand* child = nullptr;
      if (mode == 1)
        child = new CWarKoujousenChokusetsuCommand(this, m_unit, m_show, siegecmd::OwnLog(this));
      else if (mode >= 2 && mode <= 5)
        child = new CWarKoujousenKyuusenCommand(this, m_unit, mode - 2, m_show, siegecmd::OwnLog(this));
      if (child) SetNext(child, 1);
      return;
    }
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 弓箭 ----

CWarKoujousenKyuusenCommand::CWarKoujousenKyuusenCommand(CTask* parent, CWarButai* unit, int mode, int show,
                                                         CString* log)
    : CWarCommand(parent, kSiegeMissile, unit), m_mode(std::clamp(mode, 0, 3)), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// Returns true when the target lost its last soldier, which lets Run leave out a second volley. It
// returns false without a war or either unit.
bool CWarKoujousenKyuusenCommand::Volley(CWarButai* s, CWarButai* t) {
  const CWarManager* war = GetWarManager();
  if (!war || !s || !t) return false;
  // The loss is cut to the soldiers the target has, so a damage of 900 against 600 soldiers
  // removes 600, and the wounded are counted from 600 as well.
  std::int64_t d = war->GetSiegeArrowDamage(m_mode, s, t);
  const int rate = WoundRate(t, m_mode <= 1 ? 60 : 50);
  // Both counts are read before the loss is applied, since the message below reports the figures
  // from before the blow.
  const int before = s->GetHeishi(), targetBefore = t->GetHeishi();
  const bool wiped = d >= targetBefore;
  if (wiped) d = targetBefore;
  t->LoseHeishi(s, static_cast<int>(d), true);
  AddWounded(t, d, rate);
  if (ButaiOfficer(s) && ButaiOfficer(t))
    ShowMessage(FormatMessageText(kVolleyLines, {NameOf(s), before, before, NameOf(t), targetBefore,
                                                 static_cast<int>(targetBefore - d)}),
                -1);
  return wiped;
}

// Serves both the volley and its answer, with w as the side that shot and l as the side that was
// hit. The counter volley passes markActed false, so shooting back does not use up the target's
// own action.
void CWarKoujousenKyuusenCommand::AfterVolley(CWarButai* w, CWarButai* l, bool markActed) {
  if (!GetWarManager() || !ButaiOfficer(w) || !ButaiOfficer(l)) return;
  RaiseBuryoku(ButaiOfficer(w), 1, 0);
  if (markActed) w->SetMark(kMarkActed);
  if (l->GetHeishi() <= 0) CaptureOrRetreat(w, l);
  SettleResult();
}

// Only modes 0 and 1 can be answered. The test comes after AfterVolley, so a target that has left
// the fight fails the IsActive check. The roles are swapped in CanSiegeShoot, because the target
// is now the shooter and m_unit is shot at.
bool CWarKoujousenKyuusenCommand::CanCounterVolley() const {
  const CWarManager* war = GetWarManager();
  const CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  if (!war || !t || m_mode > 1 || !t->IsActive()) return false;
  const CBushou* b = ButaiOfficer(t);
  const int kind = t->GetHeika();
  return b && b->HasSkill(kSkillCounterShot) && (kind == 4 || kind == 5) && war->CanSiegeShoot(m_unit, t);
}

void CWarKoujousenKyuusenCommand::Run() {
  CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  const bool fire = m_mode == kKyuusenFireArrows || m_mode == kKyuusenFireStones;
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      return;
    case kAnnounce: {
      CBushou* a = ButaiOfficer(m_unit);
      ShowBushouSpeech(a, FormatWorldMessage(m_mode <= 1 ? 22059 : 22058, {a, ButaiOfficer(t)}));
      m_state = siegecmd::IsAnimated(this) ? kVolleyScene : kVolley;
      return;
    }
    case kVolleyScene:
    case kSecondVolleyScene:
    case kCounterScene: {
      // The step to the playing state is a plain + 1, and the playing state reaches its done state
      // the same way. Each scene, its playing and its done state must therefore keep consecutive
      // values.
      const int wait = m_state + 1, skip = m_state == kVolleyScene
                                               ? kVolley
                                               : (m_state == kSecondVolleyScene ? kSecondVolley : kCounterVolley);
      // When the animation is not to be shown, the command jumps to the blow this scene belongs
      // to. The picture is dropped, but the damage is still dealt once.
      if (!siegecmd::IsAnimated(this)) {
        m_state = skip;
        return;
      }
      ::PlaySE(kSoundFight, 0);
      // The counter volley is shot in the command's own mode (its damage
      // too), so it is drawn as fire exactly when the volley it answers
      // was, not by the target's own skill: the picture shows the blow
      // the numbers take.
      if (m_state == kCounterScene)
        siegecmd::Play(this, kSiegeSceneAttack, t, m_unit, nullptr, fire);
      else
        siegecmd::Play(this, kSiegeSceneAttack, m_unit, t, nullptr, fire);
      m_state = wait;
      return;
    }
    case kVolleyScenePlaying:
    case kSecondVolleyScenePlaying:
    case kCounterScenePlaying: {
      const int skip = m_state == kVolleyScenePlaying
                           ? kVolley
                           : (m_state == kSecondVolleyScenePlaying ? kSecondVolley : kCounterVolley);
      // The display can be switched off while the scene runs; the command then stops waiting and
      // goes to the matching blow.
      if (!siegecmd::IsShown(this)) {
        m_state = skip;
        return;
      }
      if (siegecmd::AnimationsDone(this)) m_state = m_state + 1;
      return;
    }
    case kVolleySceneDone:
      m_state = kVolley;
      return;
    case kSecondVolleySceneDone:
      m_state = kSecondVolley;
      return;
    case kCounterSceneDone:
      m_state = kCounterVolley;
      return;
    case kVolley: {
      // A wiped out target goes directly to the aftermath, so a repeating crossbow does not shoot
      // at a unit with no soldiers left.
      const bool wiped = Volley(m_unit, t);
      m_state = wiped ? kAfterVolley : kSecondVolleyCheck;
      return;
    }
    case kSecondVolleyCheck:
      // The repeating crossbow shoots a second arrow volley.
      if (m_mode <= 1 && m_unit && m_unit->GetShotClass() == 2)
        m_state = siegecmd::IsShown(this) ? kSecondVolleyScene : kSecondVolley;
      else
        m_state = kAfterVolley;
      return;
    case kSecondVolley:
      Volley(m_unit, t);
      m_state = kAfterVolley;
      return;
    case kAfterVolley:
      AfterVolley(m_unit, t, true);
      m_state = kCounterCheck;
      return;
    case kCounterCheck:
      if (!CanCounterVolley()) {
        m_state = 2;
        return;
      }
      ShowBushouSpeech(ButaiOfficer(t), FormatWorldMessage(20010, {ButaiOfficer(t), ButaiOfficer(m_unit)}));
      m_state = siegecmd::IsShown(this) ? kCounterScene : kCounterVolley;
      return;
    case kCounterVolley:
      // The units change places, but m_mode stays, so damage and wound rate follow the mode of the
      // first volley.
      Volley(t, m_unit);
      m_state = kAfterCounter;
      return;
    case kAfterCounter:
      AfterVolley(t, m_unit, false);
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 直接 ----

CWarKoujousenChokusetsuCommand::CWarKoujousenChokusetsuCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeMelee, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

// The target's strike power, with its defence bonus against the actor. Without an actor a flat 20
// stands in for the bonus, so the power can be asked for before an opponent is known.
int CWarKoujousenChokusetsuCommand::CounterPower(const CWarButai* actor, const CWarButai* target) {
  const CWarManager* war = GetWarManager();
  if (!war || !target) return 0;
  return war->ComputeStrikePower(target, actor ? war->GetDefenceBonus(actor, target) : 20);
}

void CWarKoujousenChokusetsuCommand::Clash() {
  const CWarManager* war = GetWarManager();
  CWarButai* a = m_unit;
  CWarButai* t = a ? a->GetOpponent() : nullptr;
  if (!war || !a || !t) return;
  // The shares of the two powers; each side's loss grows with the square
  // of the other's share.
  const std::int64_t powerT = CounterPower(a, t), powerA = war->GetFieldAttackPower(a, t);
  // The split stays even when neither side has any power, which also avoids a division by zero.
  // Otherwise the clamp to 1 to 99 keeps both shares above zero, so even a hopeless side counts
  // for something.
  std::int64_t x = 50, y = 50;
  if (powerT + powerA >= 1) {
    x = std::clamp<std::int64_t>(powerT * 100 / (powerT + powerA), 1, 99);
    y = 100 - x;
  }
  const std::int64_t sa = a->GetHeishi(), st = t->GetHeishi();
  // The pool of losses is 8 percent or more of both sides' soldiers together, and at least 1. For
  // 2000 against 3000 at 8 percent it is 400. With powerA 300 and powerT 100, x is 25 and y is 75,
  // so the acting unit loses 625 * 400 / 6250 = 40 and the target 360.
  const std::int64_t n = std::max<std::int64_t>((st + sa) * (8 + RandomInt(4)) / 100, 1);
  const std::int64_t x2 = x * x, y2 = y * y;
  const bool wall = IsWallFight(a, t);
  const CBushou* ba = ButaiOfficer(a);
  const CBushou* bt = ButaiOfficer(t);

  std::int64_t la = x2 * n / (x2 + y2);
  // A loss larger than the enemy's whole number of soldiers is replaced by a small draw on the
  // enemy officer's war value, so a handful of men cannot cut down a great host.
  if (la > st) la = RandomInt(bt ? bt->GetWar() : 0) + 1;
  if (wall) {
    la = 0;
  } else {
    // Confusion of the target works twice: the acting unit's loss drops to a third here, and the
    // target's own loss grows by half below. Away from the wall each side loses at least 1.
    if (t->IsConfused()) la /= 3;
    la = std::max<std::int64_t>(la, 1);
  }
  std::int64_t lt = y2 * n / (x2 + y2);
  if (lt > sa) lt = RandomInt(ba ? ba->GetWar() : 0) + 1;
  // The siege defence factor is a percentage and applies to the target's loss only. In a wall
  // fight the cut to a third takes the place of the confusion increase, so the two never combine.
  lt = lt * war->GetSiegeDefenceFactor(t) / 100;
  if (wall)
    lt /= 3;
  else if (t->IsConfused())
    lt = lt * 3 / 2;
  lt = std::max<std::int64_t>(lt, 1);

  // When both would fall, the one overrun the more falls and the other
  // holds with one soldier.
  const bool aFalls = la >= sa, tFalls = lt >= st;
  // After this block at most one side stands at zero, which AfterClash relies on when it names a
  // single loser. When both are overrun by the same amount, the target is the one that falls.
  if (aFalls && tFalls) {
    if (la - sa > lt - st) {
      la = sa, lt = st - 1;
    } else {
      la = sa - 1, lt = st;
    }
  } else if (aFalls) {
    la = sa;
  } else if (tFalls) {
    lt = st;
  }
  la = std::max<std::int64_t>(la, 0), lt = std::max<std::int64_t>(lt, 0);
  // Both losses were fixed from the counts sa and st taken at the start, so the order of these two
  // calls does not change their size.
  a->LoseHeishi(t, static_cast<int>(la), true);
  t->LoseHeishi(a, static_cast<int>(lt), true);
  const int ra = WoundRate(a, 40);
  const int rt = WoundRate(t, 40);
  AddWounded(a, la, ra);
  AddWounded(t, lt, rt);
  // The acting unit becomes confused once it loses two fifths of the soldiers it started with: 400
  // of 1000 is enough, 399 is not. The target is not tested.
  if (5 * la >= 2 * sa) {
    a->SetMark(kMarkConfused);
    if (ButaiOfficer(a)) ShowMessage(FormatWorldMessage(20004, {ButaiOfficer(a), ButaiOfficer(t)}), -1);
  }
  if (ButaiOfficer(a) && ButaiOfficer(t))
    ShowMessage(FormatMessageText(kClashLines, {NameOf(a), static_cast<int>(sa), a->GetHeishi(), NameOf(t),
                                                static_cast<int>(st), t->GetHeishi()}),
                -1);
}

void CWarKoujousenChokusetsuCommand::AfterClash() {
  CWarButai* a = m_unit;
  if (!GetWarManager() || !ButaiOfficer(a)) return;
  RaiseBuryoku(ButaiOfficer(a), 1, 0);
  // The action is spent before the outcome is looked at, so it counts even if the unit falls or
  // both sides hold.
  a->SetMark(kMarkActed);
  CWarButai* t = a->GetOpponent();
  if (!t) return;
  CWarButai* loser = nullptr;
  CWarButai* winner = nullptr;
  if (a->GetHeishi() <= 0)
    loser = a, winner = t;
  else if (t->GetHeishi() <= 0)
    loser = t, winner = a;
  if (loser) {
    // A unit beaten at the wall may still get away.
    if (IsWallFight(a, t))
      CaptureOrRetreat(winner, loser);
    else
      DefeatButai(winner, loser, NoneToshi(), 1, 0, 1, 0);
  }
  SettleResult();
}

void CWarKoujousenChokusetsuCommand::Run() {
  CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      return;
    case kAnnounce:
      ShowBushouSpeech(ButaiOfficer(m_unit), FormatWorldMessage(22060, {ButaiOfficer(m_unit), ButaiOfficer(t)}));
      m_state = siegecmd::IsAnimated(this) ? kAttackScene : kClash;
      return;
    case kAttackScene:
      // If the scene is no longer shown, both the picture and the rest scene are passed over and
      // the clash is fought at once.
      if (!siegecmd::IsShown(this)) {
        m_state = kClash;
        return;
      }
      ::PlaySE(kSoundFight, 0);
      siegecmd::Play(this, kSiegeSceneAttack, m_unit, t, nullptr, 0);
      m_state = kAttackScenePlaying;
      return;
    case kAttackScenePlaying:
      if (!siegecmd::IsShown(this))
        m_state = kClash;
      else if (siegecmd::AnimationsDone(this))
        m_state = kRestScene;
      return;
    case kRestScene:
      siegecmd::Play(this, kSiegeSceneRest);
      m_state = kClash;
      return;
    case kClash:
      Clash();
      m_state = kAfterClash;
      return;
    case kAfterClash:
      AfterClash();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 單挑 ----

CWarKoujousenIkkiCommand::CWarKoujousenIkkiCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeDuel, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenIkkiCommand::Check(int) { return m_show != 0; }

int CWarKoujousenIkkiCommand::ListTargets(CWarButaiList& list, const CWarButai* actor) {
  return siegecmd::CollectSide(list, actor, true);
}

bool CWarKoujousenIkkiCommand::HasTarget(const CWarButai* actor) {
  CWarButaiList list;
  return ListTargets(list, actor) > 0;
}

// A high value makes the challenged officer more willing. With all three shares at 50 and bravery
// 5 it is 2500 + 1500 + 1000 + 6500 = 11500; the role of kRoleSoudaishou lowers that to 10000,
// which ComputerAnswer refuses outright.
int CWarKoujousenIkkiCommand::ComputeDuelAppeal() const {
  const CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  const CBushou* c = ButaiOfficer(m_unit);
  const CBushou* d = ButaiOfficer(t);
  if (!c || !d) return 0;
  const int h = SharePercent(t->GetStamina(), m_unit->GetStamina());
  const int s = SharePercent(m_unit->GetHeishi(), t->GetHeishi());
  const int w = SharePercent(d->GetWar(), c->GetWar());
  const int r = t->GetRole() == kRoleSoudaishou ? 1500 : (t->GetRole() == kRoleSangun ? 1000 : 0);
  return h * h + 30 * s + 200 * d->GetBravery() + 130 * w - r;
}

// Without a document nobody can be asked, and the result is false, which the callers treat as a
// refusal.
bool CWarKoujousenIkkiCommand::AskController(CBushou* challenger, CBushou* defender) {
  CTavoDoc* doc = GetDocument();
  return doc && Services().presenter->AskYesNo(FormatWorldMessage(20013, {challenger, defender}));
}

// Returns the next state, kAccepted or kRefused, and on acceptance sets m_acceptance: 2 for a
// confused unit, 1 when bravery carried the officer away, 0 for a considered yes. That value later
// selects the speech and, when 1, takes the duel out of the player's hands.
int CWarKoujousenIkkiCommand::ComputerAnswer() {
  const CWarButai* t = m_unit->GetOpponent();
  const CBushou* d = ButaiOfficer(t);
  if (!d) return kRefused;
  if (t->IsConfused()) {
    const std::int64_t mine = m_unit->GetHeishi(), theirs = t->GetHeishi();
    // The fewer soldiers the challenger has, the likelier a confused target accepts. Against 1000
    // soldiers, 100 gives 60 percent, 400 gives 50 and 600 gives 40.
    const int chance = mine < theirs / 5 ? 60 : (mine <= theirs / 2 ? 50 : 40);
    if (!RandomPercent(chance)) return kRefused;
    m_acceptance = 2;
    return kAccepted;
  }
  const int appeal = ComputeDuelAppeal();
  if (appeal >= 16000) {
    m_acceptance = 0;
    return kAccepted;
  }
  if (appeal <= 11000) return kRefused;
  // From 11001 to 15999 there are two draws. With bravery 5 and calm 3 the first has 5 - 12 + 28 =
  // 21 percent; if it fails, an appeal of 11500 gives the second 500 / 30 = 16 percent.
  if (RandomPercent(d->GetBravery() - 4 * d->GetCalm() + 28)) {
    m_acceptance = 1;
    return kAccepted;
  }
  if (RandomPercent((appeal - 11000) / 30)) {
    m_acceptance = 0;
    return kAccepted;
  }
  return kRefused;
}

void CWarKoujousenIkkiCommand::AfterDuel() {
  CWarButai* t = m_unit->GetOpponent();
  CBushou* c = ButaiOfficer(m_unit);
  CBushou* d = ButaiOfficer(t);
  if (!c || !d) return;
  RaiseBuryoku(c, 1, 0);
  m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
  RaiseBuryoku(d, 1, 0);
  t->SetMark(kMarkActed);
  t->ClearMark(kMarkAmbush);
  // Result 0 means the challenger won and 1 that he lost. With any other result neither unit is
  // defeated, and the loser stays the empty officer.
  const int r = GetChildResult();
  // The stamina left after the duel is written back from the record before a defeat is carried
  // out, and the histories are written before it too, while both officers are still in their
  // units.
  m_unit->SetStamina(m_record.lifeA);
  t->SetStamina(m_record.lifeB);
  CBushou* loser = r == 0 ? d : (r == 1 ? c : NoneBushou());
  CBushou* winner = m_record.winner ? m_record.winner : NoneBushou();
  if (IsValidBushou(winner) && winner->IsPlayer())
    winner->AddHistory(FormatWorldMessage(47067, {winner, loser}), 0, war_cue::kDuelHistoryMask, -1, -1);
  if (IsValidBushou(loser) && loser->IsPlayer())
    loser->AddHistory(FormatWorldMessage(47066, {loser, winner}), 0, war_cue::kDuelHistoryMask, -1, -1);
  if (r == 0) DefeatButai(m_unit, t, NoneToshi(), 1, 0, 0, 0);
  if (r == 1) DefeatButai(t, m_unit, NoneToshi(), 1, 0, 0, 0);
  siegecmd::Refresh(this);
  SettleResult();
}

void CWarKoujousenIkkiCommand::Run() {
  CWarManager* war = GetWarManager();
  CWarButai* t = m_unit ? m_unit->GetOpponent() : nullptr;
  CBushou* c = ButaiOfficer(m_unit);
  CBushou* d = ButaiOfficer(t);
  // Every later state uses the war and both officers without testing them. If one is gone, the
  // state becomes 2 and the switch reaches its default branch in this same Run.
  if (m_state > 2 && (!war || !c || !d)) m_state = 2;
  switch (m_state) {
    case kStart:
      m_state = kChallenge;
      return;
    case kChallenge:
      ShowBushouSpeech(c, FormatWorldMessage(20012, {c, d}));
      m_state = kWhoAnswers;
      return;
    case kWhoAnswers:
      // These marks come before the question of who owns the unit: a unit at will, confused or
      // provoked answers by itself, even when its officer is the player.
      if (t->TestMark(kMarkAtWill) || t->IsConfused() || t->TestMark(kMarkProvoked))
        m_state = kComputerAnswers;
      else if (d->IsPlayer())
        m_state = kPlayerAnswers;
      else if (war->IsUnitUnderPlayer(t))
        m_state = kControllerAnswers;
      else
        m_state = kComputerAnswers;
      return;
    case kPlayerAnswers:
      if (AskController(c, d)) {
        m_acceptance = 0;
        m_state = kAccepted;
      } else {
        m_state = kRefused;
      }
      return;
    case kControllerAnswers:
      // Before the controller is asked, a brave officer may accept on his own. This uses the same
      // threshold and chance as the computer's answer, and acceptance 1 then keeps the player from
      // controlling him in the duel.
      if (ComputeDuelAppeal() > 11000 && RandomPercent(d->GetBravery() - 4 * d->GetCalm() + 28)) {
        m_acceptance = 1;
        m_state = kAccepted;
      } else if (AskController(c, d)) {
        m_acceptance = 0;
        m_state = kAccepted;
      } else {
        m_state = kRefused;
      }
      return;
    case kComputerAnswers:
      m_state = ComputerAnswer();
      return;
    case kAccepted: {
      // Each kind of acceptance has a pair of messages, the speech and the report after it: 20014
      // and 20015 for 0, 20016 and 20017 for 1, 20018 and 20019 for 2.
      const int speech = 20014 + 2 * std::clamp(m_acceptance, 0, 2);
      ShowBushouSpeech(d, FormatWorldMessage(speech, {d, c}));
      ShowMessage(FormatWorldMessage(speech + 1, {d, c}), -1);
      m_state = kDuel;
      return;
    }
    case kRefused:
      ShowBushouSpeech(d, FormatWorldMessage(20020, {d, c}));
      ShowMessage(FormatWorldMessage(20022, {d, c}), -1);
      // A refusal still costs the challenger his action and his ambush, while the side of the unit
      // that refused loses one point of morale.
      RaiseBuryoku(c, 1, 0);
      m_unit->SetMark(kMarkActed);
      m_unit->ClearMark(kMarkAmbush);
      if (t->IsAttacker())
        war->SubAttackerMorale(1);
      else
        war->SubDefenderMorale(1);
      m_state = 2;
      return;
    case kDuel:
      // The record is cleared and then carries both staminas into the duel; AfterDuel reads the
      // remaining values from it. A confused unit is not played by hand on either side.
      m_record = IkkiRecord{};
      m_record.lifeA = m_unit->GetStamina();
      m_record.lifeB = t->GetStamina();
      m_record.playerA = war->IsUnitUnderPlayer(m_unit) && !m_unit->IsConfused() ? 1 : 0;
      m_record.playerB = war->IsUnitUnderPlayer(t) && !t->IsConfused() && m_acceptance != 1 ? 1 : 0;
      // Set before the duel is handed over, so that the next Run of this command settles the
      // result.
      m_state = kAfterDuel;
      SetNext(new CIkkiProcess(this, c, d, &m_record, nullptr), 1);
      return;
    case kAfterDuel:
      AfterDuel();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}

// ---- 破門 ----

CWarKoujousenHamonCommand::CWarKoujousenHamonCommand(CTask* parent, CWarButai* unit, int show, CString* log)
    : CWarCommand(parent, kSiegeGate, unit), m_show(show), m_log(log) {
  siegecmd::Begin(this, show, log);
}

bool CWarKoujousenHamonCommand::Check(int) { return siegecmd::IsLoyalAttacker(m_unit); }

void CWarKoujousenHamonCommand::BatterGate() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
  const int damage = war->GetWallDamage(m_unit);
  m_before = war->GetDefenceCityWall();
  // DamageCityWall returns what was really taken off, and both the figure after the blow and the
  // merit follow from that, not from the computed damage. An applied 30 is worth 300 merit.
  const int applied = DamageCityWall(damage);
  m_after = m_before - applied;
  m_unit->AddMerit(10 * applied);
}

// Picks one random unit among the active loyal defenders of kinds 0 and 1 to strike back. If there
// is none, m_counter is not set, and Report then shows the wall line alone.
void CWarKoujousenHamonCommand::GateCounterAttack() {
  CWarManager* war = GetWarManager();
  if (!war || !m_unit) return;
  CWarButaiList sally;
  for (int i = 0; i < kWarButaiSlots; ++i) {
    CWarButai* u = war->GetButai(i);
    if (u->IsActive() && siegecmd::IsLoyalDefender(u) && (u->GetHeika() == 0 || u->GetHeika() == 1)) sally.AddTail(u);
  }
  if (sally.IsEmpty()) return;
  sally.Shuffle(1);
  auto* d = static_cast<CWarButai*>(sally.GetHead());
  std::int64_t c = std::max(war->GetSiegeMeleePower(d, m_unit), 1);
  // Dividing by 200 halves the blow on top of the percentage factor: power 300 at factor 100 costs
  // 150 soldiers. The result is then held between 1 and the soldiers the unit has.
  c = c * war->GetSiegeDefenceFactor(m_unit) / 200;
  c = std::min<std::int64_t>(std::max<std::int64_t>(c, 1), m_unit->GetHeishi());
  m_soldiersBefore = m_unit->GetHeishi();
  m_unit->LoseHeishi(d, static_cast<int>(c), true);
  AddWounded(m_unit, c, WoundRate(m_unit, 40));
  m_soldiersAfter = m_unit->GetHeishi();
  m_counter = d;
}

void CWarKoujousenHamonCommand::Report() {
  const CWarManager* war = GetWarManager();
  const CToshi* city = war ? war->GetDefenceCity() : nullptr;
  const CString label = FormatMessageText(kWallLabel, {IsValidToshi(city) ? city->GetName() : ""});
  if (!m_counter)
    ShowMessage(FormatMessageText(kWallLine, {label, m_before, m_after}), -1);
  else
    ShowMessage(FormatMessageText(kWallCounterLines,
                                  {label, m_before, m_after, NameOf(m_unit), m_soldiersBefore, m_soldiersAfter}),
                -1);
}

void CWarKoujousenHamonCommand::Run() {
  CWarManager* war = GetWarManager();
  switch (m_state) {
    case kStart:
      m_state = kAnnounce;
      return;
    case kAnnounce: {
      CBushou* b = ButaiOfficer(m_unit);
      const CKunshu* force = war ? war->GetDefenderKunshu() : nullptr;
      CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : NoneBushou();
      ShowBushouSpeech(b, FormatWorldMessage(22063, {b, ruler, war ? war->GetDefenceCity() : nullptr}));
      m_state = siegecmd::IsAnimated(this) ? kGateScene : kBatterGate;
      return;
    }
    case kGateScene:
      ::PlaySE(kSoundGate, 0);
      siegecmd::Play(this, kSiegeSceneGateBreak, m_unit);
      m_state = kGateScenePlaying;
      return;
    case kGateScenePlaying:
      if (siegecmd::AnimationsDone(this)) m_state = kRestScene;
      return;
    case kRestScene:
      siegecmd::Play(this, kSiegeSceneRest);
      m_state = kBatterGate;
      return;
    case kBatterGate:
      // The order matters: the sally depends on the wall left after the blow, and the report needs
      // the figures of both. A wall brought down to 0 brings no counterattack.
      BatterGate();
      if (war && war->GetDefenceCityWall() > 0 && m_unit && m_unit->CanBreakGate()) GateCounterAttack();
      Report();
      siegecmd::Refresh(this);
      m_state = kAfterGate;
      return;
    case kAfterGate:
      if (m_unit && ButaiOfficer(m_unit)) {
        RaiseBuryoku(ButaiOfficer(m_unit), 1, 0);
        m_unit->SetMark(kMarkActed);
        // Only the counterattack costs this unit soldiers during the command, so m_counter is the
        // unit credited with beating it.
        if (m_unit->GetHeishi() <= 0) CaptureOrRetreat(m_counter, m_unit);
      }
      SettleResult();
      m_state = 2;
      return;
    default:
      if (m_state <= 2) siegecmd::End(this, m_log);
      return;
  }
}
