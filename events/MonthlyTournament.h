#pragma once
// The martial-arts tournament of every second July: each force in which a
// player's officer serves gathers eight of its officers, asks its ruler and
// invites the players' officers, then fights a knock-out bracket of seven
// bouts and rewards the champion and the runner-up.
#include <array>

#include "events/MonthlyProcess.h"
#include "world/GameObjectList.h"

constexpr int kTournamentBoutsTypeCode = 37770;

// An entrant: a governor, strategist or ordinary officer in perfect health
// who holds the skill of single combat.
bool IsTournamentQualified(const CBushou* b);
// Strongest first: war decides, the single-combat skill breaks ties.
void SortByStrength(CBushouList& list);
// The seven bouts' titles, first round to final.
const char* MatchTitle(int match);

class CTournamentPhase : public CSubPhase {
 public:
  // Each force in turn holds its tournament when it can.
  static constexpr int kFirstForce = 1000;
  static constexpr int kClearEntrants = 1001;
  static constexpr int kLoadForce = 1002;
  static constexpr int kHoldTournament = 1003;
  static constexpr int kNextForce = 1004;

  explicit CTournamentPhase(CTask* parent);
  int GetTypeCode() const override { return kMonthlyTypeCode; }
  bool Start() override;
  void Run() override;
  // Four steps a force, each only reckoning (its questions are modal inside
  // a step): stepped again at once, not one heartbeat a step, or the walk
  // through the forces before July's invitation holds a still town for
  // seconds.
  bool HasMoreSteps() const override { return true; }
  // Entrants, permission and invitations for the loaded force; true when
  // the tournament is held.
  bool PrepareTournament();
  void SetForce(CKunshu* force) { m_force = force; }
  const CBushouList& GetEntrants() const { return m_entrants; }
  int GetDisplay() const { return m_display; }

 private:
  int m_state = kProcessFirstState;
  int m_index = 0;
  CKunshu* m_force = nullptr;
  CBushouList m_entrants{50};
  CBushouList m_officers{50};
  CBushouList m_players{10};
  int m_display = 0;
};

class CTournamentBouts : public CSubPhase {
 public:
  // The bracket's seven matches; a drawn bout is fought again.
  static constexpr int kOpenBracket = 1000;
  static constexpr int kNextMatch = 1001;
  static constexpr int kAnnounceMatch = 1002;
  static constexpr int kPickFighters = 1003;
  static constexpr int kFightBout = 1004;
  static constexpr int kTakeResult = 1005;
  static constexpr int kGivePrizes = 1006;

  // A draw is fought again at most this many times; then the stronger of
  // the two goes on.
  static constexpr int kMaxRematches = 10;
  static constexpr int kRematchLife = 30;

  CTournamentBouts(CTask* parent, CKunshu* force, const CBushouList& entrants, int display);
  int GetTypeCode() const override { return kTournamentBoutsTypeCode; }
  bool Start() override;
  void Run() override;

  const std::array<CBushou*, 8>& GetSlots() const { return m_slots; }
  CBushou* GetChampion() const;
  CBushou* GetRunnerUp() const;
  // The two fighters of a match from the bracket (none before its feeders
  // are decided).
  void Fighters(int match, CBushou*& a, CBushou*& b) const;
  void GivePrizes();

 private:
  void PushBout();
  void TakeResult(int result);
  void ShowBracket();
  bool ShowBout();

  CKunshu* m_force;
  CBushouList m_entrants{50};
  int m_display;
  CBushou* m_host = nullptr;
  std::array<CBushou*, 8> m_slots{};
  std::array<int, 7> m_winners{};
  int m_state = kProcessFirstState;
  int m_match = 0;
  CBushou* m_a = nullptr;
  CBushou* m_b = nullptr;
  CBushou* m_winner = nullptr;
  CBushou* m_loser = nullptr;
  bool m_rematch = false;
  int m_rematches = 0;
};

// The maker the month's sub-phase slot takes.
CTask* MakeTournamentPhase(CTask* parent);
