#pragma once
// CWarOpeningProcess: the first phase of every war an expedition starts. It
// turns the expedition's officers into the attacker's units, lets the other
// parties decide whether they take part (the attacker's joint-attack
// partner, the defending city, its rescue army, an allied supporting
// force), asks and tells the players whatever concerns their officers, and
// sets the war's starting values. At its end it tells the war sequence
// whether the war goes on through the operations phase, straight to a
// battle without display, or ends because the city fell without a fight.
#include <algorithm>
#include <vector>

#include "ui/ButaiCommandDlg.h"
#include "war/WarProcess.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"

class CKunshu;

// The player's army dialogs of the opening (defence 3, joint 2, rescue 4,
// support 5). Answers 1 on OK with the chosen officers in `chosen`, 0 on
// Cancel. The game shows the unit dialogs; headless runs answer the
// document's OK/Cancel script with the best candidates.
struct WarArmyChoice {
  int mode = 3;
  CBushou* commander = nullptr;
  CToshi* source = nullptr;  // the army's city (the target for the defence)
  CToshi* target = nullptr;
  const CBushouList* candidates = nullptr;
  const OtherArmy* first = nullptr;
  const OtherArmy* second = nullptr;
};

class CWarOpeningProcess : public CWarProcess {
 public:
  // The armies are raised and the field set up, one part per step.
  static constexpr int kStart = 1000;
  static constexpr int kAttackArmy = 1001;
  static constexpr int kReinforcements = 1002;
  static constexpr int kJointArmy = 1003;
  static constexpr int kBattlefield = 1004;  // the field map of the road between the cities
  static constexpr int kDeclareAttack = 1005;
  static constexpr int kSetupDefence = 1006;
  static constexpr int kRescueArmy = 1007;
  static constexpr int kSupportArmy = 1008;
  static constexpr int kSpareStep = 1009;  // does nothing
  static constexpr int kStartingValues = 1010;
  static constexpr int kParticipation = 1011;

  CWarOpeningProcess(CTask* parent, const CBushouList& attack, CBushou* attackHead, const CBushouList& reinforcement,
                     CBushou* reinforcementHead, CToshi* target);

  bool Start() override { return true; }
  void Run() override;
  int GetState() const { return m_state; }

  // ---- terms ----
  static int ForceStrength(const CKunshu* force);
  static int OfficerScore(const CBushou* officer);
  static bool IsEligible(const CBushou* officer);
  static bool IsPlayerEligible(const CBushou* officer);
  static bool IsDefenderOfficer(const CBushou* officer);
  static int CollectEligible(const CToshi* city, CBushouList& list);
  static int CollectDefenders(const CToshi* city, CBushouList& list);
  static long long CitySoldiers(const CToshi* city);
  // 21 + 10 x the city's neighbour slot at the target; -1 for no neighbour.
  static int EntryPoint(const CToshi* target, const CToshi* city);
  // "%d千" / "%d萬" of a soldier total.
  static CString TroopText(long long soldiers);
  static int StrategyFactor(int tendency);

  // ---- steps ----
  void AddArmyButai(CBushouList& list, int armyKind);
  static int ChooseHeika(CBushou* officer, int joint);
  static void AssignHeika(const CBushouList& list, int joint);
  bool DeclareAttack();
  bool SetupDefence();
  void DefendAsPlayer(CBushou* commander);
  void DefendAsComputer(CBushou* commander);
  void GreetDefenders(CBushou* commander);
  void ChooseCommanders(CBushouList& list, CBushou* commander);
  void AbandonCity(CToshi* destination);
  void FixDefence(CBushou* commander);
  void SetStartingValues();
  int ChooseWeather();
  int ComputeAttackerMorale(CToshi* from, CToshi* target);
  int ComputeArrivalDay(const CWarButai* unit);
  void DecideParticipation();

  // ---- allied armies ----
  void SetupJointArmy();
  void SetupRescueArmy();
  void SetupSupportArmy();
  // Candidates of a deciding computer force: drops frontier cities that
  // have fewer than 9 eligible officers and none leading 5,000 soldiers.
  void FilterCandidates(const CKunshu* party);
  bool IsInteriorFor(const CToshi* city, const CKunshu* party) const;
  CToshi* ChooseSourceCity();
  // The officers of a computer-led army: the best five, then consent.
  void FormComputerArmy(CBushouList& list, CBushou* commander, CToshi* source, int armyKind);
  void AskPlayerOfficers(CBushouList& list, CBushou* commander, int armyKind);
  void BreakAllianceForJoint(CKunshu* partner, CKunshu* attacker, CKunshu* owner);
  void RefuseJoint(CKunshu* partner, CKunshu* attacker);
  // Whether the supporting force helps (a player's ruler is asked).
  bool HelpDecisionOfPlayer(CKunshu* party, CKunshu* attacker, CKunshu* owner, CKunshu* joint);
  bool HelpDecisionOfComputer(CKunshu* party, CKunshu* attacker, CKunshu* owner, CKunshu* joint);
  void RecordBetrayalHistory(CKunshu* party, CKunshu* betrayed);
  void RecordRefusalHistory(CKunshu* partner, CKunshu* attacker);
  void RecordSupportRefusalHistory(CKunshu* party, CKunshu* owner);

  CToshiList& Candidates() { return m_candidates; }
  void SetPartyKunshu(CKunshu* k) { m_party = k; }

 private:
  void PostToSequence(int request);
  bool Ask(const CString& text);
  void Tell(const CString& text);
  void Speak(CBushou* speaker, const CString& text);
  // Headless runs whose script is spent end a loop that waits for a pick.
  bool ScriptSpent() const;
  bool PlayerConcernedAtFall() const;
  int RunArmyChoice(int mode, CBushou* commander, CToshi* source, CBushouList& chosen);
  void FinishArmy(int armyKind, CBushou* commander, CToshi* source);

  CBushouList m_army[6] = {CBushouList(50), CBushouList(50), CBushouList(50),
                           CBushouList(50), CBushouList(50), CBushouList(50)};
  CToshi* m_target;
  CToshiList m_candidates{10};
  CToshi* m_source;
  CBushou* m_decider;
  CBushou* m_commander;
  CKunshu* m_party;
  int m_state = kStart;
};

// Officers of a list, sorted descending by key, equal keys in list order.
template <class Key>
void SortOfficers(CBushouList& list, Key key) {
  std::vector<CBushou*> v;
  for (CGameObject* o : list) v.push_back(static_cast<CBushou*>(o));
  std::stable_sort(v.begin(), v.end(), [&](CBushou* a, CBushou* b) { return key(a) > key(b); });
  list.RemoveAll();
  for (CBushou* b : v) list.AddTail(b);
}
