#pragma once
// What a caller hands a duel and gets back from it. Plain records, so that
// the tasks that start duels (a hunt, a battle command, a scene) need no
// more of the duel than this header.

class CBushou;

// The duel's in/out record. In: the starting lives (0-100) and who is asked
// for his strategy. Out: the winner's officer (the none officer on a draw)
// and the lives left.
struct IkkiRecord {
  CBushou* winner = nullptr;
  int lifeA = 100;
  int lifeB = 100;
  int playerA = 0;  // A's strategy is asked of the player
  int playerB = 0;  // the same for B; not read against the beast
};

// What a scripted battle scene may ask of a duel.
struct IkkiScriptRecord {
  int protectA = 0;     // A's blows strike through, and he keeps his last point of life
  int protectB = 0;
  int nobodyFalls = 0;  // an exhibition: nobody loses his last point of life
};

// How a duel is shown.
enum IkkiMode : int {
  kIkkiDuel = 0,        // two officers, on the duel screen
  kIkkiBeast = 1,       // an officer against the beast, on the duel screen
  kIkkiTournament = 2,  // a tournament bout, on the tournament screen
  kIkkiHidden = 3,      // resolved without display
};

// A duelist's plan for one round.
enum IkkiStrategy : int {
  kIkkiCunning = 0,     // 取巧致勝
  kIkkiReckless = 1,    // 捨身攻擊
  kIkkiPlain = 2,       // 普通攻擊
  kIkkiDefensive = 3,   // 反攻為守
  kIkkiCautious = 4,    // 重視保命
};
constexpr int kIkkiStrategyCount = 5;
