#pragma once
// Actions carry out one decided command: begin, execute (as long as they
// run children), finish. The base lets an action ask a target's consent and
// a strategist's advice; the group action adds the leader, the approver of a
// proposal and the participants who do the work.
#include <initializer_list>

#include "turn/Command.h"

class CCommandAction : public CCommand {
 public:
  // States: Begin, then Execute while it runs a child.
  static constexpr int kBegin = 1000;
  static constexpr int kExecute = 1001;

  CCommandAction(CTask* parent, int index, CBushou* officer) : CCommand(parent, index, officer) {}
  CCommandAction(CGameDoc* document, int index) : CCommand(document, index) {}
  void Run() override;

  virtual int Negotiate() { return (GetTargetConsent() << 16) | 2; }
  virtual CBushou* GetAdvisingStrategist() { return NoneBushou(); }
  virtual int AskStrategistAdvice() { return 2; }
  virtual CBushou* GetConsentingOfficer() { return NoneBushou(); }
  virtual int AskHumanConsent() { return 0; }
  virtual void ReportJoined(CBushou* officer, CToshi* city);
  virtual int AskRecruitConsent(CBushou* recruiter, CBushou* officer);
  virtual void ReportFled(CBushou* officer, CToshi* destination, CToshi* city);
  virtual void OnFled(CBushou* officer, CToshi* destination, CToshi* city) {
    (void)officer, (void)destination, (void)city;
  }
  virtual void Begin() {}
  virtual int Execute() = 0;
  virtual void Finish() {}
  virtual void PayCosts() {}
  virtual void ReportAdvice(CBushou* strategist, int outcome) { (void)strategist, (void)outcome; }
  virtual int GetSuccessChance() { return -1; }

  int GetCheckedSuccessChance();
  int ConsultStrategist();
  int GetTargetConsent();
  int GetStrategistAdvice();
  int ResolveNegotiation();
  int ShowThreeChoices(const std::vector<std::string>& items, const char* prompt);
  int AskYesNo(const char* text) { return AskYesNoBox(text) == 1 ? 1 : 0; }
  void ShowCommonerText(const char* text, int portrait);
  void ShowSoldierText(const char* text, int portrait);
  void ShowMessengerText(const char* text);
  void ShowEmperorText(const char* text);
  void SplitCaptives(CBushouList& joiners, CBushouList& refusers, CBushou* captor, const CBushouList& officers);
  void SplitCityOfficers(CBushouList& joiners, CBushouList& refusers, CBushou* captor, CToshi* city);
  void PlaceBushou(CBushou* officer, CToshi* city);
  void PlaceFollowers(CBushou* leader, const CBushouList& officers, CToshi* city, int flag);
  void AppointTaishuIn(CBushou* officer, CToshi* city);
  void ScatterCityBushou(CToshi* city, CBushou* leaving, const CBushouList& staying);
  CKunshu* DeclareIndependence(CBushou* officer, const CBushouList& followers);
  // The governor hands `city` to `force`; the city counts as won for the
  // missions of `bringers` (the player officers who brought it over) and
  // for no other player's.
  void DefectCity(CToshi* city, CKunshu* force, const CBushouList& bringers);
  void RecordMoveHistory(const CBushouList& movers, CToshi* city);
  int GetState() const { return m_state; }

 private:
  int m_state = kBegin;
};

// Placing, moving and removing officers.
void PlaceBushouInCity(CBushou* leader, CBushou* officer, CToshi* city, int flag);
void KillBushou(CBushou* officer, CBushou* heir);
void DismissBushou(CBushou* officer, CToshi* city);
void MoveBushou(CBushou* officer, CToshi* city);
CToshi* ChooseFleeCity(CBushou* officer, CBushou* toward);
CToshi* FleeToCity(CBushou* officer, CBushou* toward, CBushou* blamed);
CKunshu* FoundIndependentForce(CBushou* officer);
int CollectPostLosers(CBushouList& out, const CBushouList& movers, CToshi* city);
int IsMissionHeikaUsable(const CBushou* officer, const CBushou* other);

int GetRecruitChance(CBushou* recruiter, CBushou* target);
int GetSwayChance(CBushou* recruiter, CBushou* target, int base);
int IsPlayerBushou(const CBushou* officer);
int IsPlayerForce(const CKunshu* force);
int IsPlayerCity(const CToshi* city);
int IsPlayerVisitedCity(const CToshi* city);
int HasPlayerBushou(const CBushouList& list);
// The officers of the valid player slots whose status is in the mask, each
// once; and whether there is any.
int CollectPlayerBushou(CBushouList& out, int statusMask);
int AnyPlayerBushouIn(int statusMask);
int HasPlayerForce(const CKunshuList& list);
// Writes message `id` (its parameters filled) into a player's officer's
// chronology, dated this month under the status mask; nothing for another
// officer or a message the set does not hold.
void AddPlayerOfficerHistory(CBushou* officer, int id, std::initializer_list<const CGameObject*> params, int mask);

class CGroupCommandAction : public CCommandAction {
 public:
  CGroupCommandAction(CTask* parent, int index, CBushou* leader, const CBushouList& participants);
  CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* participant);
  CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* participant);
  CGroupCommandAction(CTask* parent, int index, CBushou* leader, CBushou* approver, const CBushouList& participants);
  CGroupCommandAction(CGameDoc* document, int index);

  bool Start() override;
  bool Check(int arg) override;
  void Begin() override { PayCosts(); }
  int Execute() override;
  void PayCosts() override;

  virtual int IsParticipantEligible(CBushou* officer, int arg);
  virtual int AskParticipantConsent(CBushou* officer);
  virtual int AskApproval();
  virtual void ExecuteParticipant(CBushou* officer) { (void)officer; }
  virtual void OnParticipantRefused(CBushou* officer);
  virtual void FilterParticipants(CBushouList& list) { (void)list; }

  CBushou* GetLeader() const { return GetBushou(); }
  int HasApprover() const { return IsValidBushou(m_approver); }
  CBushou* GetApprover() const { return m_approver; }
  CBushou* GetProposer() const { return HasApprover() ? GetLeader() : NoneBushou(); }
  CBushou* GetFirstParticipant() const;
  CToshi* GetExecutingToshi() const { return m_city; }
  int GetParticipants(CBushouList& out) const;
  int GetRefusers(CBushouList& out) const;
  int GetAllParticipants(CBushouList& out) const;
  int HasPlayerParticipant() const { return HasPlayerBushou(m_participants); }

  int FindBestParticipant(CBushou*& best, CBushouList& humans) const;
  CBushou* GetBestParticipant() const;
  CBushou* FindHelper(CBushou* officer);
  void AddExperience(CBushou* officer, int amount, int abilityCode, int reportMode);
  void ReportStoredChange(CBushou* officer, int waitCode);
  void ReportStoredChanges(const CBushouList& list, int waitCode);

 private:
  int Approve();
  void SetCityFromParticipants();

  CToshi* m_city;
  CBushou* m_approver;
  CBushouList m_participants{50};
  CBushouList m_refusers{50};
};

int ParticipantScore(const CBushou* officer);
int ParticipantScoreKey(ListArg* block);
int ApprovalChance(CBushou* proposer, CBushou* approver, int delegation, int index);
int AreInOneCity(const CBushouList& list);
