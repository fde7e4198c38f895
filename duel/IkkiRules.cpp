/*
 * Turns two duelists' war, level, technique and speed into rounds of blows. Shares of strength
 * come first, since the strategy choice, the first mover and the damage read them. A strategy then
 * fills a queue of four moves, which matching rewrites in place into action codes of the same
 * length. For each action, CIkkiExchange::Perform must run before TakeEffect, because it leaves
 * the blocked and countered flags that TakeEffect reads. A wound recomputes the shares, so it
 * alters the rest of the duel.
 */
#include "duel/IkkiRules.h"

#include <utility>

#include "duel/IkkiBushou.h"
#include "duel/IkkiTables.h"
#include "duel/IkkiViewLink.h"
#include "engine/Random.h"
#include "world/Bushou.h"
#include "world/Skills.h"

namespace {

// Cumulative percentages of strategies 0-4, one row for every two levels. In the first row
// strategy 2 takes the rolls 10-49, or 40%. Each row must rise and end at 100, so that every roll
// finds a strategy.
constexpr int kStrategyTable[5][5] = {
    {5, 10, 50, 80, 100}, {5, 30, 70, 90, 100}, {10, 40, 90, 95, 100}, {20, 70, 99, 100, 100}, {50, 80, 99, 100, 100},
};

bool HasDuelSkill(const CIkkiBushou& d) {
  CBushou* b = d.GetOfficer();
  return IsValidBushou(b) && b->HasSkill(kSkillDuel);
}

int R7() { return RandomInt(7); }
int R3() { return RandomInt(3); }

// A combination of length n, chosen among the rows of that length.
void PutCombination(IkkiQueue& q, int n) {
  // Each path appends exactly n moves, which the four-move queues rely on.
  int rows[kIkkiMoveCount];
  int count = 0;
  for (int i = 0; i < kIkkiMoveCount; ++i)
    if (IkkiMoveTable()[i].length == n) rows[count++] = i;
  if (count == 0) {
    for (int k = 0; k < n; ++k) q.push_back(R3());
    return;
  }
  const IkkiMove& m = IkkiMoveTable()[rows[RandomInt(count)]];
  for (int k = 0; k < n; ++k) {
    const int move = m.pattern[k];
    q.push_back(move >= 0 && move < kIkkiMoveCount ? move : R3());
  }
}

// The beast's pick of a cry or a shout.
int ChosenMove(const CIkkiBushou& d, const CIkkiBushou& opponent) {
  int candidates[2];
  int count = 0;
  if (d.GetPower() < 10) candidates[count++] = 4;
  if (d.GetSpeed() < opponent.GetSpeed()) candidates[count++] = 5;
  // Drawn even when a candidate exists; moving it into the fallback case would shift every later
  // draw from the same seed.
  const int fallback = 4 + RandomInt(3);
  return count ? candidates[RandomInt(count)] : fallback;
}

int DodgeOrR3() { return RandomPercent(10) ? 3 : R3(); }

std::string Name(const CIkkiBushou* d) { return d && d->GetSide() == 1 ? "B" : "A"; }

}  // namespace

// Weights are squares, so a lead in war counts for more than its size; the skill counts as 20 war,
// so 70 with it weighs 8100, like 90 without. The smaller side is computed and clamped to 1-99 and
// the other gets the rest, so the two always add up to 100.
void ComputeIkkiShares(CIkkiBushou& a, CIkkiBushou& b) {
  const long long wa = a.GetWar() + (HasDuelSkill(a) ? 20 : 0);
  const long long wb = b.GetWar() + (HasDuelSkill(b) ? 20 : 0);
  const int sa = static_cast<int>(wa * wa), sb = static_cast<int>(wb * wb);
  if (sb < sa) {
    const int share = ClampInt(SharePercent(sb, sa), 1, 99);
    b.SetShare(share);
    a.SetShare(100 - share);
  } else {
    const int share = ClampInt(SharePercent(sa, sb), 1, 99);
    a.SetShare(share);
    b.SetShare(100 - share);
  }
}

int ChooseIkkiStrategy(const CIkkiBushou& d) {
  // The beast never uses the table or the low-life rule below: it is either reckless or plain.
  if (d.IsBeast()) return RandomPercent(HasDuelSkill(d) ? 70 : 50) ? 1 : 2;
  const int band = ClampInt(ClampInt(d.GetLevel(), 0, 10) / 2, 0, 4);
  const int r = RandomInt(100);
  int strategy = 2;
  // The first column above the roll wins. Level 5 gives band 2; a roll of 45 passes 10 and 40 and
  // stops at 90, strategy 2.
  for (int i = 0; i < 5; ++i)
    if (kStrategyTable[band][i] > r) {
      strategy = i;
      break;
    }
  // A weaker duelist near death usually drops his plan: 48% of the time for strategy 4 and 32% for
  // strategy 3. The chances are drawn only when share and life are both low.
  if (d.GetShare() <= 45 && d.GetLife() <= 20 && RandomPercent(80)) strategy = RandomPercent(60) ? 4 : 3;
  return strategy;
}

// Every branch must append four moves in all, whatever their order.
void FillIkkiQueue(const CIkkiBushou& d, const CIkkiBushou& opponent, IkkiQueue& q) {
  if (d.IsBeast()) {
    if (d.GetStrategy() == 1) {
      if (RandomPercent(50)) {
        PutCombination(q, 3);
        q.push_back(ChosenMove(d, opponent));
      } else {
        q.push_back(ChosenMove(d, opponent));
        PutCombination(q, 3);
      }
      return;
    }
    switch (RandomInt(4)) {
      case 0:
        PutCombination(q, 2);
        q.push_back(R3());
        q.push_back(DodgeOrR3());
        break;
      case 1:
        q.push_back(DodgeOrR3());
        PutCombination(q, 2);
        q.push_back(R3());
        break;
      case 2:
        q.push_back(R3());
        q.push_back(DodgeOrR3());
        PutCombination(q, 2);
        break;
      default:
        PutCombination(q, 2);
        PutCombination(q, 2);
        break;
    }
    return;
  }
  switch (d.GetStrategy()) {
    case 0:
      PutCombination(q, 4);
      break;
    case 1:
      if (RandomPercent(50)) {
        PutCombination(q, 3);
        q.push_back(R7());
      } else {
        q.push_back(R7());
        PutCombination(q, 3);
      }
      break;
    case 3: {
      // Two dodges are guaranteed and the other two moves may be anything from 0 to 6; the random
      // swaps then scatter them over the four slots.
      int list[4] = {3, 3, 0, 0};
      list[2] = R7();
      list[3] = R7();
      for (int k = 0; k < 10; ++k) {
        const int i = RandomInt(4);
        const int j = RandomInt(4);
        std::swap(list[i], list[j]);
      }
      q.insert(q.end(), list, list + 4);
      break;
    }
    case 4:
      q.insert(q.end(), {3, 3, 3, 3});
      break;
    default:
      switch (RandomInt(4)) {
        case 0:
          PutCombination(q, 2);
          q.push_back(R7());
          q.push_back(R7());
          break;
        case 1:
          q.push_back(R7());
          PutCombination(q, 2);
          q.push_back(R7());
          break;
        case 2:
          q.push_back(R7());
          q.push_back(R7());
          PutCombination(q, 2);
          break;
        default:
          PutCombination(q, 2);
          PutCombination(q, 2);
          break;
      }
      break;
  }
}

// The level bonus starts at twice the row's length. A two-move row of chance 30, with technique 3
// and level 6, gives 30 + 6 + 4 + 25 = 65.
int IkkiMatchChance(const CIkkiBushou& d, int move) {
  const IkkiMove& m = GetIkkiMove(move);
  if (d.IsBeast() && m.length == 4) return 0;
  int chance = m.chance + 2 * d.GetTechnique();
  if (d.GetLevel() >= 2 * m.length) chance += (d.GetLevel() - 2 * m.length) * 2 + 25;
  return chance;
}

// Takes the longest row that both fits and passes its chance, then goes on after it. For 0, 0, 0,
// 3 the rows 0, 8 and 15 fit at the start; if 15 passes, the result is 15, two empty slots and 3.
// The padding keeps every later action in its own slot.
void MatchIkkiQueue(const CIkkiBushou& d, IkkiQueue& q) {
  IkkiQueue out;
  std::size_t at = 0;
  while (at < q.size()) {
    // Rows longer than what is left are skipped, so the comparison never reads past the queue's
    // end.
    const int window = static_cast<int>(std::min<std::size_t>(4, q.size() - at));
    const IkkiMove* best = nullptr;
    for (int row = 0; row < kIkkiMoveCount; ++row) {
      const IkkiMove& m = IkkiMoveTable()[row];
      if (m.length > window) continue;
      bool match = true;
      for (int k = 0; k < m.length && match; ++k) match = m.pattern[k] == q[at + k];
      if (!match) continue;
      // The chance stands before the length test, so each fitting row draws even when a longer one
      // has been found; swapping the two would change the random sequence.
      if (RandomPercent(IkkiMatchChance(d, row)) && (!best || m.length > best->length)) best = &m;
    }
    if (best) {
      out.push_back(best->code);
      for (int k = 1; k < best->length; ++k) out.push_back(kIkkiNothing);
      at += best->length;
    } else {
      out.push_back(kIkkiNothing);
      ++at;
    }
  }
  q = std::move(out);
}

void FillExhibitionQueues(IkkiQueue& a, IkkiQueue& b) {
  for (int k = 0; k < 4; ++k) {
    const int r = RandomInt(3);
    a.push_back(k % 2 == 0 ? r : 3);
    b.push_back(k % 2 == 0 ? 3 : r);
  }
}

bool IkkiAMovesFirst(const CIkkiBushou& a, const CIkkiBushou& b) {
  int p;
  if (a.GetSpeed() > b.GetSpeed()) {
    p = 95;
  } else if (a.GetSpeed() < b.GetSpeed()) {
    p = 5;
  } else {
    // At equal speed the larger share gains 10 points and the smaller loses 10, within 5-95: a
    // share of 60 moves first 70% of the time.
    const int sa = a.GetShare(), sb = b.GetShare();
    p = sa == sb ? 50 : sa > sb ? MinInt(95, sa + 10) : MaxInt(5, sa - 10);
  }
  return RandomPercent(p);
}

// ---- one exchange ----

bool CIkkiExchange::IsProtected(const CIkkiBushou* d) const { return d == a ? protectA != 0 : protectB != 0; }

void CIkkiExchange::Trace(const std::string& line) {
  if (trace) trace->push_back(line);
}

void CIkkiExchange::Say(CIkkiBushou* speaker, int message) {
  if (!view || !IsValidIkkiBushou(speaker)) return;
  view->Say(speaker, message, speaker->GetOfficer(), Other(speaker)->GetOfficer());
}

void CIkkiExchange::Play(int action, CIkkiBushou* actor, CIkkiBushou* reactor) {
  if (!view || !IsValidIkkiBushou(actor)) return;
  view->PlayAction(action, actor, reactor);
}

void CIkkiExchange::Perform(CIkkiBushou* mover, int action, int opponentAction) {
  CIkkiBushou* o = Other(mover);
  // Cleared before the early return, so an empty slot or a dodge doesn't inherit the flags of the
  // previous blow.
  blocked = countered = false;
  const IkkiMove& m = GetIkkiMove(action);
  if (action == kIkkiNothing || action == 3) return;
  if (m.damage > 0) {
    // Only the single blows 0-2 can be dodged; a combination lands even on a dodging opponent.
    if (action <= 2 && opponentAction == 3 && !IsProtected(mover)) blocked = RandomPercent(100);
    if (blocked) {
      // The order matters: an exhibition rules out counters even for a protected dodger, who
      // otherwise always counters. Anyone else with technique 10 counters half the time.
      if (nobodyFalls || IsProtected(mover))
        countered = false;
      else if (IsProtected(o))
        countered = true;
      else
        countered = RandomPercent(3 * o->GetTechnique() + 20);
    }
    // Each single blow owns three animations in a row: blow 1 plays 9 when it lands, 10 when
    // dodged and 11 when countered. Combinations are offset by 10 instead, so 8 plays 18.
    if (blocked && countered) {
      Say(o, 30198);
      Play(8 + 3 * action, mover, o);
    } else if (blocked) {
      Say(o, 30207);
      Play(7 + 3 * action, mover, o);
    } else {
      if (m.speech >= 0) Say(mover, m.speech);
      Play(action <= 2 ? 6 + 3 * action : action + 10, mover, o);
    }
    Trace(Name(mover) + " " + std::to_string(action) + (blocked ? countered ? " countered" : " dodged" : ""));
    return;
  }
  // The battle cry, the great shout and concentration.
  static constexpr int kCry[3] = {30216, 30223, 30231};
  Say(mover, kCry[action - 4]);
  Play(15 + (action - 4), mover, o);
  // The cries change the duelists here, since TakeEffect returns at once for moves without damage.
  if (action == 4) mover->AddPower(1);
  if (action == 5) o->SubSpeed(1);
  if (action == 6) mover->AddTechnique(1);
  Trace(Name(mover) + " " + std::to_string(action) + " power " + std::to_string(mover->GetPower()) + " technique " +
        std::to_string(mover->GetTechnique()) + " " + Name(o) + " speed " + std::to_string(o->GetSpeed()));
}

int CIkkiExchange::Damage(CIkkiBushou* mover, int action) {
  CIkkiBushou* o = Other(mover);
  const IkkiMove& m = GetIkkiMove(action);
  const int w = mover->GetWar(), v = o->GetWar();
  const long long s = mover->GetShare(), so = o->GetShare();
  const long long weight = ClampInt(w + v, 60, 160);
  // With war 80 each and equal shares, base is 80 + 4 + 1 to 3. A single blow of damage 2 then
  // does 6 before power, a four-move combination of 13 does 44 or 45. The shares must already be
  // set, as they form the divisor.
  const int base = static_cast<int>(weight * s * s / (s * s + so * so)) + w / 20 + RandomInt(3) + 1;
  int damage = MaxInt(base * m.damage / 25, 1);
  if (action <= 2) damage += mover->GetPower();
  // Power also raises the chance of half as much damage again: 21% at power 10.
  if (RandomPercent(2 * mover->GetPower() + 1)) damage = damage * 3 / 2;
  // With four rounds finished, a protected duelist's blow takes all the life left, whatever was
  // rolled.
  if (IsProtected(mover) && round == 4) damage = o->GetLife();
  return damage;
}

void CIkkiExchange::TakeEffect(CIkkiBushou* mover, int action) {
  const IkkiMove& m = GetIkkiMove(action);
  if (action == kIkkiNothing || m.damage == 0) return;
  CIkkiBushou* o = Other(mover);
  const int w = mover->GetWar(), v = o->GetWar();
  // Computed before the dodge is checked, so a dodged blow uses up the same random draws as one
  // that lands.
  const int damage = Damage(mover, action);
  if (blocked && !countered) {
    Trace(Name(mover) + " " + std::to_string(action) + " no damage");
    return;
  }
  if (blocked) {
    // A countered blow costs the attacker twice its damage.
    const int cost = damage * 4 / 2;
    const bool keep = nobodyFalls || IsProtected(mover);
    // A blow that would kill leaves 1 life instead; the minimum keeps a life already at 0 from
    // being raised.
    if (keep && cost >= mover->GetLife())
      mover->SetLife(MinInt(mover->GetLife(), 1));
    else
      mover->SubLife(cost);
    Trace(Name(mover) + " takes " + std::to_string(cost) + " life " + std::to_string(mover->GetLife()));
  } else {
    const bool keep = nobodyFalls || IsProtected(o);
    if (keep && damage >= o->GetLife())
      o->SetLife(MinInt(o->GetLife(), 1));
    else
      o->SubLife(damage);
    Trace(Name(o) + " takes " + std::to_string(damage) + " life " + std::to_string(o->GetLife()));
    if (RandomPercent(m.length < 3 ? 0 : 100)) {
      // The wound is a tenth of the attacker's lead in war, at least 1 for a four-move combination
      // and at most 7. War 90 against 60 gives 3; three moves with a lead under 10 give none.
      const int d = MinInt(MaxInt(ClampInt(w - v, 0, 70) / 10, m.length - 3), 7);
      if (d > 0) {
        o->WorsenHealth(d);
        // Follows the wound, so the shares are taken from both duelists as they stand after it.
        ComputeIkkiShares(*a, *b);
        o->SubSpeed(d);
        if (view && IsValidIkkiBushou(o)) view->RefreshWar(o);
        Trace(Name(o) + " wounded " + std::to_string(d) + " shares " + std::to_string(a->GetShare()) + "/" +
              std::to_string(b->GetShare()));
      }
    }
  }
  if (view) view->RefreshLifeBars();
}
