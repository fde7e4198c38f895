#pragma once
// 起義 and 獨立 found a new force in the officer's city with the free
// officers he chose; 反叛 turns the officers of a city against its force;
// 叛變 hands a governor's city to another force.
#include "commands/actions/PersonalAction.h"

constexpr int kMaxFollowers = 10;
// Why founding is refused when every force record is taken or the city is
// the force's last; its text is a message of its own.
constexpr int kNoForceRecordReason = 13097;
CString NoForceRecordText();

// Whether the candidate may follow the leader into a new force: another
// officer, free, and within the leader's reach.
bool IsFollowerCandidate(const CBushou* leader, const CBushou* candidate);
// Whether a new force can be founded in the officer's city: a free force
// record is left and (for a serving officer) his force keeps another city.
bool CanFoundForce(const CBushou* officer);

class CFoundingAction : public CPersonalAction {
 public:
  CFoundingAction(CTask* parent, int index, CBushou* officer, const CBushouList& followers);
  const CBushouList& GetFollowers() const { return m_followers; }

 protected:
  bool CheckFollowers() const;
  CBushouList m_followers{50};
  CKunshu* m_founded;
};

class CKigiAction : public CFoundingAction {
 public:
  CKigiAction(CTask* parent, CBushou* officer, const CBushouList& followers)
      : CFoundingAction(parent, CMD_RAISE_ARMY, officer, followers) {}
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;
  void ReportJoined(CBushou* officer, CToshi* city) override;
  int AskRecruitConsent(CBushou* recruiter, CBushou* officer) override;
};

class CDokuritsuAction : public CFoundingAction {
 public:
  CDokuritsuAction(CTask* parent, CBushou* officer, const CBushouList& followers);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;
  void ReportJoined(CBushou* officer, CToshi* city) override;
  int AskRecruitConsent(CBushou* recruiter, CBushou* officer) override;
  void OnFled(CBushou* officer, CToshi* destination, CToshi* city) override;
  CBushou* GetOldRuler() const { return m_oldRuler; }

 private:
  CBushou* m_oldRuler;
};

// An officer's weight in a rebellion: his training (at least 50) and his
// best ability over the square root of his troops; a free officer counts
// his charisma's following as troops.
int GetRebellionStrength(const CBushou* officer);
// The chance a defeated rebel dies: 100 less 10 for each joiner, from a
// halved base with the people behind him.
int GetRebelDeathChance(int joiners, int support);
// Soldiers an officer loses in the fighting: 40 percent on the winning
// side, 20 on the losing one, less a tenth of his war.
int GetRebellionLoss(const CBushou* officer, int won);

class CHanpanAction : public CPersonalAction {
 public:
  CHanpanAction(CTask* parent, CBushou* officer) : CPersonalAction(parent, CMD_REBEL, officer) {}
  bool Check(int arg) override;
  int Execute() override;
  int AskRecruitConsent(CBushou* recruiter, CBushou* officer) override;
  void OnFled(CBushou* officer, CToshi* destination, CToshi* city) override;

 private:
  void Win(CToshi* city, CKunshu* force, CBushou* oldRuler, int loyalHuman);
  void Lose(CToshi* city, CKunshu* force, int loyalHuman);
  CBushouList m_rebels{50}, m_loyalists{50};
  int m_won = 0, m_died = 0, m_support = 0;
};

// The percent chance that a force takes in a defecting governor.
int GetHanpenChance(const CBushou* governor, const CKunshu* target);
// The target strategist's forecast of a defection (in the scene and as the
// action's advice): success or failure foretold to his ruler.
CString HanpenForecastText(bool success, CBushou* adviser, CBushou* targetRuler, CBushou* governor);

class CHanpenAction : public CPersonalAction {
 public:
  CHanpenAction(CTask* parent, CBushou* officer, CKunshu* target);
  bool Check(int arg) override;
  int Negotiate() override;
  CBushou* GetAdvisingStrategist() override;
  int AskStrategistAdvice() override;
  CBushou* GetConsentingOfficer() override;
  int AskHumanConsent() override;
  int AskRecruitConsent(CBushou* recruiter, CBushou* officer) override;
  void OnFled(CBushou* officer, CToshi* destination, CToshi* city) override;
  int Execute() override;
  void ReportAdvice(CBushou* adviser, int success) override;
  int GetSuccessChance() override { return GetHanpenChance(GetBushou(), m_target); }
  CKunshu* GetTargetKunshu() const { return m_target; }

 private:
  CKunshu* m_target;
  CKunshu* m_own;
  int m_accepted = 0;
};
