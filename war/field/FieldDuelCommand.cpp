// The duel challenge of the field battle, its scene seam and the
// computer's choice to challenge.
#include "war/field/FieldDuelCommand.h"

#include <algorithm>
#include <vector>

#include "app/TavoDoc.h"
#include "duel/IkkiProcess.h"
#include "engine/Random.h"
#include "war/WarButaiList.h"
#include "war/WarCues.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarServices.h"
#include "war/field/FieldAttackSupport.h"
#include "war/field/FieldCommandView.h"
#include "war/field/FieldHooks.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Presenter.h"

using namespace fieldattack;

namespace fieldduel {

constexpr int kChallengeSpeech = 20012;
constexpr int kChallengeQuestion = 20013;
// Kind 0 uses 20014 and 20015, kind 1 20016 and 20017, kind 2 20018 and 20019. The next number is
// already the refusal, so a fourth kind would not fit.
constexpr int kAcceptSpeech = 20014;  // + 2 x the acceptance kind; the message follows it
constexpr int kRefuseSpeech = 20020;
constexpr int kRefuseMessage = 20022;
constexpr int kLostHistory = 47066;
constexpr int kWonHistory = 47067;
// Bounds for ComputeDuelAppeal. At or below the first the computer refuses, unless the officer is
// confused; from the second on it surely accepts.
constexpr int kTemperAppeal = 11000;
constexpr int kSureAppeal = 16000;

// A percentage in which one point of calm outweighs four of bravery: bravery 6 and calm 2 give 6 -
// 8 + 28 = 26. A calm officer can come out below zero.
int TemperChance(const CBushou* b) { return b->GetBravery() - 4 * b->GetCalm() + 28; }

}  // namespace fieldduel

using namespace fieldduel;

// ---- the challenge ----

bool CWarYasenIkkiCommand::Check(int) {
  if (!m_unit || !m_unit->HasBushou() || m_unit->IsOnWater()) return false;
  const CWarMapPos t = m_unit->GetTargetPos();
  // The target must lie in the unit's present target set, so that set has to be built before the
  // check.
  if (!t.IsValid() || !m_unit->GetTargetSet().ContainsPos(t.x, t.y)) return false;
  // The set may reach further than a duel does; only a neighbouring cell will do.
  if (m_unit->GetPos().Distance(t) != 1) return false;
  const CWarButai* v = UnitAt(t);
  return v && v->HasBushou() && !v->IsOnWater() && CWarManager::AreEnemies(m_unit, v);
}

bool CWarYasenIkkiCommand::IsDuelistPlayerRun(const CWarButai* u, int challenged) const {
  if (!u || !u->TestMark(kMarkPlayer)) return false;
  if (u->TestMark(kMarkConfused | kMarkProvoked | kMarkAtWill | kMarkInstructed | kMarkDelegated)) return false;
  // An officer who accepted in temper (kind 1) did so without asking the player, and he also
  // fights the duel without him.
  return !challenged || m_acceptance != 1;
}

CWarButai* CWarYasenIkkiCommand::Target() {
  // Looked up once and then kept, so the later steps deal with the same opponent even if the
  // unit's target cell changes. kStart clears it first.
  if (!m_target && m_unit) m_target = UnitAt(m_unit->GetTargetPos());
  return m_target;
}

// How much the duel tempts the one challenged. His own share of stamina and war raises it, as do
// the challenger's share of soldiers and his own bravery; a high role lowers it. With all three
// shares at 50, bravery 5 and no such role it is 2500 + 1500 + 6500 + 1000 = 11500, just above
// kTemperAppeal. The 1500 taken off for kRoleSoudaishou brings the same officer to 10000, a
// refusal.
int CWarYasenIkkiCommand::ComputeDuelAppeal() const {
  const CWarButai* a = m_unit;
  const CWarButai* t = m_target ? m_target : UnitAt(a->GetTargetPos());
  if (!HasOfficer(a) || !HasOfficer(t)) return 0;
  const int h = SharePercent(t->GetStamina(), a->GetStamina());
  const int s = SharePercent(Soldiers(a), Soldiers(t));
  const int w = SharePercent(War(t), War(a));
  const int r = t->GetRole() == kRoleSoudaishou ? 1500 : (t->GetRole() == kRoleSangun ? 1000 : 0);
  return h * h + 30 * s + 130 * w + 200 * OfficerOf(t)->GetBravery() - r;
}

void CWarYasenIkkiCommand::Challenge() {
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  fieldview::ScrollToButai(a);
  // The challenger's marked cells are emptied before the redraw below, so they do not stand behind
  // the speech.
  a->ClearReachSet();
  a->ClearTargetSet();
  a->ClearPath();
  Face(a, t);
  Face(t, a);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, a);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, t);
  ShowBushouSpeech(OfficerOf(a), FormatWorldMessage(kChallengeSpeech, {OfficerOf(a), OfficerOf(t)}));
}

void CWarYasenIkkiCommand::RouteAnswer() {
  // Three ways to an answer: a unit not run by the player is decided by the computer, the player's
  // own character is asked at once, and another officer of his may first accept in temper.
  if (!IsDuelistPlayerRun(m_target, 1))
    m_state = kDecideByComputer;
  else
    m_state = OfficerOf(m_target)->IsPlayer() ? kAskDefender : kAskControllingPlayer;
}

void CWarYasenIkkiCommand::AskDefender() {
  CTavoDoc* doc = GetDocument();
  // Without a document nobody can be asked, and the challenge counts as refused.
  const bool yes = doc && Services().presenter->AskYesNo(
                              FormatWorldMessage(kChallengeQuestion, {OfficerOf(m_unit), OfficerOf(m_target)}));
  if (yes) m_acceptance = 0;
  m_state = yes ? kAccepted : kRefused;
}

void CWarYasenIkkiCommand::AskControllingPlayer() {
  // Both must hold: an appeal above 11000 and a lucky draw on his temper. Otherwise the player
  // decides for him.
  if (ComputeDuelAppeal() > kTemperAppeal && RandomPercent(TemperChance(OfficerOf(m_target)))) {
    m_acceptance = 1;
    m_state = kAccepted;
    return;
  }
  m_state = kAskDefender;
}

int CWarYasenIkkiCommand::DecideByComputer() {
  const CWarButai* t = Target();
  if (!t) return m_state = kRefused;
  if (t->IsConfused()) {
    const long long sa = Soldiers(m_unit), st = Soldiers(t);
    // A confused officer goes by numbers alone. If he has 10000 soldiers, a challenger with fewer
    // than 2000 is accepted at 60 percent, one with more than 5000 at 40, and those between at 50.
    const int chance = sa < st / 5 ? 60 : (sa > st / 2 ? 40 : 50);
    if (RandomPercent(chance)) {
      m_acceptance = 2;
      m_state = kAccepted;
    } else {
      m_state = kRefused;
    }
    return m_state;
  }
  const int p = ComputeDuelAppeal();
  if (p >= kSureAppeal) {
    m_acceptance = 0;
    m_state = kAccepted;
  } else if (p > kTemperAppeal) {
    // Temper is drawn first, as it decides the kind of acceptance and so the words spoken. Failing
    // that, the chance grows with the appeal: 12500 gives 1500 / 30 = 50 percent, and from 14000
    // on it is 100 or more.
    if (RandomPercent(TemperChance(OfficerOf(t)))) {
      m_acceptance = 1;
      m_state = kAccepted;
    } else if (RandomPercent((p - kTemperAppeal) / 30)) {
      m_acceptance = 0;
      m_state = kAccepted;
    } else {
      m_state = kRefused;
    }
  } else {
    m_state = kRefused;
  }
  return m_state;
}

void CWarYasenIkkiCommand::AnnounceAcceptance() {
  CBushou* t = OfficerOf(m_target);
  CBushou* a = OfficerOf(m_unit);
  const int speech = kAcceptSpeech + 2 * std::clamp(m_acceptance, 0, 2);
  ShowBushouSpeech(t, FormatWorldMessage(speech, {t, a}));
  ShowMessage(FormatWorldMessage(speech + 1, {t, a}), -1);
}

void CWarYasenIkkiCommand::Refuse() {
  CBushou* t = OfficerOf(m_target);
  CBushou* a = OfficerOf(m_unit);
  ShowBushouSpeech(t, FormatWorldMessage(kRefuseSpeech, {t, a}));
  ShowMessage(FormatWorldMessage(kRefuseMessage, {t, a}), -1);
  // A refusal still rewards the challenger and uses up his action, while the side of the one who
  // refused loses a point of morale.
  RaiseBuryoku(a, 1, 0);
  m_unit->SetMark(kMarkActed);
  m_unit->ClearMark(kMarkAmbush);
  if (CWarManager* war = GetWarManager()) {
    if (m_target->IsAttacker())
      war->SubAttackerMorale(1);
    else
      war->SubDefenderMorale(1);
  }
  NoteFieldAttack(m_unit, 10);
}

void CWarYasenIkkiCommand::StartDuel() {
  // The record carries stamina into the duel as life, and FinishDuel reads it back. The duel gets
  // a pointer to this member, so the command must outlive its child.
  m_record = IkkiRecord{};
  m_record.winner = NoneBushou();
  m_record.lifeA = m_unit->GetStamina();
  m_record.lifeB = m_target->GetStamina();
  m_record.playerA = IsDuelistPlayerRun(m_unit, 0) ? 1 : 0;
  m_record.playerB = IsDuelistPlayerRun(m_target, 1) ? 1 : 0;
  auto* duel = new CIkkiProcess(this, OfficerOf(m_unit), OfficerOf(m_target), &m_record, nullptr);
  // A battle fought without display resolves its duels unseen.
  if (!IsShowingMessages()) duel->SetMode(kIkkiHidden);
  NoteFieldAttack(m_unit, 10);
  NoteFieldAttack(m_unit, 110);
  SetNext(duel, 1);
}

void CWarYasenIkkiCommand::FinishDuel() {
  CWarButai* a = m_unit;
  CWarButai* t = m_target;
  // 0 means the challenger won, 1 the challenged, 2 a draw. Only the challenger is marked as
  // having acted, though both lose their ambush and gain by the fight.
  int r = GetChildResult();
  if (r < 0 || r > 2) r = 2;  // anything but a winner's side is a draw
  RaiseBuryoku(OfficerOf(a), 1, 0);
  a->SetMark(kMarkActed);
  a->ClearMark(kMarkAmbush);
  RaiseBuryoku(OfficerOf(t), 1, 0);
  t->ClearMark(kMarkAmbush);
  a->SetStamina(m_record.lifeA);
  t->SetStamina(m_record.lifeB);
  // In a draw there is no loser, so NoneBushou stands in and no defeat follows. History is written
  // only for an officer who is the player.
  CBushou* loser = r == 0 ? OfficerOf(t) : (r == 1 ? OfficerOf(a) : NoneBushou());
  CBushou* winner = m_record.winner ? m_record.winner : NoneBushou();
  if (IsValidBushou(winner) && winner->IsPlayer())
    winner->AddHistory(FormatWorldMessage(kWonHistory, {winner, loser}), 0, war_cue::kDuelHistoryMask, -1, -1);
  if (IsValidBushou(loser) && loser->IsPlayer())
    loser->AddHistory(FormatWorldMessage(kLostHistory, {loser, winner}), 0, war_cue::kDuelHistoryMask, -1, -1);
  // Defeat is settled after stamina, marks and history, which still need both units and their
  // officers. The winner is passed first.
  if (r == 0) DefeatButai(a, t, NoneToshi(), 1, 0, 0, 0);
  if (r == 1) DefeatButai(t, a, NoneToshi(), 1, 0, 0, 0);
  fieldview::UpdateView(fieldview::kUpdateUnit, nullptr, a);
}

void CWarYasenIkkiCommand::Run() {
  switch (m_state) {
    case kStart:
      // The challenge speaks over the field: the hover panels would stand
      // over the speech and stay after a refusal.
      fieldview::HideHoverPanels();
      m_target = nullptr;
      Target();
      m_state = kChallengeSceneCheck;
      return;
    case kChallengeSceneCheck: {
      // The next state is set before the hook is asked, so that control comes back to
      // kSpeakChallenge when a scene has run. With no scene the next Run goes there directly.
      m_state = kSpeakChallenge;
      if (CTask* scene = WarServices().fieldHooks->MakeChallengeScene(this, &m_sceneHandled, m_unit, m_target, this)) {
        SetNext(scene, 1);
        return;
      }
      break;
    }
    case kSpeakChallenge:
      // A scene that dealt with the challenge itself replaces speech, answer and duel; only the
      // challenger's action is spent.
      if (m_sceneHandled) {
        m_unit->SetMark(kMarkActed);
        m_state = 2;
        break;
      }
      Challenge();
      RouteAnswer();
      return;
    case kAskDefender:
      AskDefender();
      return;
    case kAskControllingPlayer:
      AskControllingPlayer();
      return;
    case kDecideByComputer:
      DecideByComputer();
      return;
    case kAccepted:
      AnnounceAcceptance();
      m_state = kDuel;
      return;
    case kRefused:
      Refuse();
      m_state = 2;
      break;
    case kDuel:
      // Set before the duel is pushed, so the next Run, after the child has ended, settles the
      // result.
      m_state = kAfterDuel;
      StartDuel();
      return;
    case kAfterDuel:
      FinishDuel();
      m_state = 2;
      break;
    default:
      break;
  }
  // Reached by the states that break. While m_state is above 2 nothing is handed over, and the
  // command runs on.
  if (m_state <= 2) SetNext(GetParent(), 0);
}

// ---- the computer's challenge ----

bool CWarYasenAutoIkkiCommand::Start() {
  if (!CWarCommand::Start() || !m_unit) return false;
  m_unit->UpdateTargetSet(m_unit->GetAttackRange(), kTargetEnemy);
  // The cells are kept in m_cells for PickOpponent, which runs later from Run.
  if (m_unit->CopyTargetSet(m_cells) <= 0) return false;
  if (War(m_unit) < 70) return false;
  // The duel skill gives a first chance of 40 percent, open even to a kunshu. Those who miss it,
  // unless they are kunshu, get the common 20 percent, so a skilled officer comes to 40 + 60 x 0.2
  // = 52.
  if (HasSkill(m_unit, kSkillDuel) && RandomPercent(40)) return true;
  if (OfficerOf(m_unit)->IsKunshu()) return false;
  return !RandomPercent(80);
}

CWarButai* CWarYasenAutoIkkiCommand::PickOpponent() {
  CWarManager* war = GetWarManager();
  CWarButai* a = m_unit;
  // Start may let an officer without the duel skill through, but he finds no opponent here, and
  // neither does a unit of 5000 or more.
  if (!war || !HasSkill(a, kSkillDuel) || a->GetHeishi() >= 5000) return nullptr;
  const long long sa = war->SumAttackerHeishi(), sd = war->SumDefenderHeishi();
  // Only a side losing the battle of numbers looks for a duel.
  if (a->IsAttacker() ? sd / 3 < sa : sa / 3 < sd) return nullptr;
  CWarButaiList units(50);
  if (CollectUnitsOnCells(m_cells, units) <= 0) return nullptr;
  // An ordered target goes before any choice and need not be among the units in range, though at
  // least one unit must be.
  if (CWarButai* order = a->GetOrderUnit()) return order;
  std::vector<CWarButai*> byWar;
  for (CGameObject* o : units) byWar.push_back(static_cast<CWarButai*>(o));
  std::stable_sort(byWar.begin(), byWar.end(), [](const CWarButai* l, const CWarButai* r) { return War(l) > War(r); });
  for (CWarButai* u : byWar) {
    const int gap = War(a) - War(u);
    // The strongest opponent within bounds is taken: a challenger of war 80 accepts 75 to 90.
    // Equals keep the order in which they were collected.
    if (gap >= -10 && gap <= 5) return u;
  }
  return nullptr;
}

void CWarYasenAutoIkkiCommand::Run() {
  if (m_state == kStart) {
    // Moved on first, so the visit after the challenge has ended goes straight to the parent.
    m_state = 2;
    if (CWarButai* opponent = PickOpponent()) {
      // The challenge finds its opponent through the unit's target cell, which must therefore be
      // set before the child runs.
      m_unit->SetTargetPos(opponent->GetPos().x, opponent->GetPos().y);
      // Not next to the challenger (an order unit afar, or a crossbow's
      // reach of two): the challenge drops at its start, nothing acted.
      SetNext(new CWarYasenIkkiCommand(this, m_unit), 1);
      return;
    }
  }
  SetNext(GetParent(), 0);
}
