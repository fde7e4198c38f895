#pragma once
// Who rules a force after its ruler dies or leaves: the player names the
// heir, or a council of five seats votes; a force with nobody left falls.
#include "platform/mfc/String.h"
#include "world/GameObjectList.h"

class CBushou;
class CKunshu;

// Modes: 0 the ruler died, 1 he leaves; ChangeRuler also takes 2, a death
// with the heir named by the caller.
enum SuccessionMode { SUCCESSION_DEATH = 0, SUCCESSION_LEAVE = 1, SUCCESSION_NAMED_HEIR = 2 };

// Children, then siblings, then relatives of the ruler (the older first),
// then everyone by merit; the lower id first on equal keys.
int HeirScore(const CBushou* candidate, const CBushou* ruler);
// The strategist takes the first seat; the rest sit by merit.
int SeatScore(const CBushou* b);
// The three best heirs of `ruler` among `officers` (himself left out).
int RankHeirs(CBushou* ruler, const CBushouList& officers, CBushouList& out);
int RankForceHeirs(CKunshu* force, CBushouList& out);

void SucceedDeadRuler(CBushou* ruler);
void SucceedLeavingRuler(CBushou* ruler);
// A player whose officer died may go on with a close vassal of his force.
BOOL ChoosePlayerSuccessor(CBushou* b);
// Death with its notice (natural death), and death in war.
void ReportDeathAndDie(CBushou* b);
void KillOfficer(CBushou* b);

// One line of the council scene.
struct SceneLine {
  CString name;
  int faceImageId = -1;
  CString text;
  int style = 0;
};

class CKunshuSuccession {
 public:
  static constexpr int kSeats = 5;
  static constexpr int kLineStyle = 0x10000000;

  CKunshuSuccession(CBushou* oldRuler, int mode);
  void Run();

  // Hooks of the council scene; a line hook answers 1 with a line, 0 for
  // none. Seat indexes are 0-4 (seat 1 is index 0).
  int OpeningLine(SceneLine& line);
  int OpeningLine2(SceneLine& line);
  int SeatVote(int seat);
  int SeatLine(int seat, SceneLine& line);
  int TallyLine(SceneLine& line);
  int CheckTie();
  int RevoteLine(SceneLine& line);
  int LeaderLine(SceneLine& line);
  int Decide();
  int IsSeatLeader(int seat) const;
  int YieldLine(SceneLine& line);
  int ChairmanYieldLine(SceneLine& line);
  int IsSeatSuccessor(int seat) const;
  int SuccessorLine(SceneLine& line);
  // The council without a scene player: its hooks in the scene's order,
  // each line spoken as a named speech through the presenter.
  void PlaySpoken();

  CBushou* GetSuccessor() const { return m_successor; }
  CBushou* GetSeat(int seat) const;
  const CBushouList& GetCandidates() const { return m_candidates; }
  const CBushouList& GetFrontRunners() const { return m_frontRunners; }
  int GetVotes(const CBushou* b) const;
  bool ArePlayersInvolved() const { return m_playersInvolved != 0; }
  bool HasRevoted() const { return m_revote != 0; }

 private:
  void ComputePlayersInvolved();
  void TakeFrontRunners(const CBushouList& list);
  void PlayerNamesHeir();
  void Council();
  void FillSeats();
  void VoteAll();
  CBushou* Tally();
  void StartRevote(const CBushouList& tied);
  void ApplyLoyaltyLoss(bool seatsOnly);
  void ApplyIntimacy();
  void ChangeRulerAndReport();
  CBushou* ComputerChoice(CBushou* voter, const CBushouList& list) const;
  int LossFor(CBushou* b) const;
  bool IsSeated(const CBushou* b) const;
  int Say(SceneLine& line, CBushou* speaker, const CString& text) const;

  int m_mode;
  CBushou* m_oldRuler;
  CKunshu* m_force;
  CBushouList m_candidates{50};
  CBushouList m_seats{50};
  CBushouList m_frontRunners{50};
  CBushouList m_tied{50};
  CBushou* m_front[3];
  CBushou* m_chairman;
  CBushou* m_leader;
  CBushou* m_successor;
  unsigned char m_votes[620] = {};
  CBushou* m_playerVotes[8];
  int m_revote = 0;
  int m_playersInvolved = 0;
  CBushou* m_seatVotes[kSeats];
};
