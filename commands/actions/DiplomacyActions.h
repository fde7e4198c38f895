#pragma once
// Diplomacy: an envoy goes from his city to the ruler of another force with
// a gift (使者), an alliance (同盟), a call to a joint attack (共同), a demand
// of surrender (勸告) or the notice that a treaty is broken (毀約). The
// target's strategist may advise and its ruler answers; when a player's
// officer is among them the talk is played as a scene. The player's commands
// and the computer's plans build the same actions.
#include "commands/actions/DiplomacyChances.h"
#include "turn/CommandAction.h"

class CNegotiationDialogue;
class CSceneScript;

class CDiplomacyAction : public CGroupCommandAction {
 public:
  CDiplomacyAction(CTask* parent, int index, CBushou* leader, CBushou* envoy, CKunshu* target);
  CDiplomacyAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target);

  bool Check(int arg) override;
  int Negotiate() override;
  CBushou* GetAdvisingStrategist() override { return GetTargetGunshi(); }
  CBushou* GetConsentingOfficer() override { return GetTargetRuler(); }
  int AskStrategistAdvice() override { return 2; }
  int AskHumanConsent() override { return 0; }
  int GetSuccessChance() override { return -1; }
  // The talk as a scene: its answer word. Without a scene, acceptance.
  virtual int PlayNegotiation() { return (1 << 16) | 2; }

  int AskApproval() override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CKunshu* GetTargetKunshu() const { return m_target; }
  CKunshu* GetLeaderKunshu() const;
  CBushou* GetLeaderRuler() const;
  CBushou* GetEnvoy() const { return GetFirstParticipant(); }
  CBushou* GetTargetRuler() const;
  CBushou* GetTargetGunshi() const;
  // Where the target's ruler stands: gifts are paid into this city.
  CToshi* GetTargetRulerCity() const;
  // Whether the players hear of the treaty: a player's force is a party, or
  // some player is a ruler or a strategist.
  int IsWatched() const;
  // Whether a player's officer speaks for either side.
  int HasPlayerParty() const;

 protected:
  // Plays the scene; when none can be played, the provider still gives its
  // advice and answer, so nothing is decided by default.
  int PlayScene(CSceneScript& script, CNegotiationDialogue& dialogue);
  // A strategist's advice through the three answers; a cancelled choice is
  // no advice.
  int AskThreeWay(const CString& prompt, int first, int second, int third);
  void ReportRelation(int before);
  // The gift goes from the executing city to the target's ruler's city.
  void DeliverGold(int gold);
  void ChangeTargetIntimacy(CBushou* envoy, int n);
  bool CheckGold(int gold);
  // The message ids of the approval, consent and refusal steps.
  struct StepLines {
    int approval, request, question, consent, refusal, answer;
  };
  const StepLines& GetStepLines() const;
  virtual CToshi* GetRequestCity() const { return nullptr; }

 private:
  CKunshu* m_target;
};

class CShishaAction : public CDiplomacyAction {
 public:
  CShishaAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, int gold);
  CShishaAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target, int gold);
  bool Check(int arg) override;
  int GetSuccessChance() override { return 100; }
  int PlayNegotiation() override;
  void ExecuteParticipant(CBushou* envoy) override;
  int GetGold() const { return m_gold; }

 private:
  int m_gold;
};

class CDoumeiAction : public CDiplomacyAction {
 public:
  CDoumeiAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, int gold, int period);
  CDoumeiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target, int gold,
                int period);
  bool Check(int arg) override;
  int GetSuccessChance() override;
  int AskStrategistAdvice() override;
  int AskHumanConsent() override;
  void ReportAdvice(CBushou* strategist, int outcome) override;
  int PlayNegotiation() override;
  void ExecuteParticipant(CBushou* envoy) override;
  int GetGold() const { return m_gold; }
  int GetPeriod() const { return m_period; }

 private:
  int m_gold;
  int m_period;
};

class CKyoudouAction : public CDiplomacyAction {
 public:
  CKyoudouAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target, CToshi* city, int gold);
  CKyoudouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target, CToshi* city,
                 int gold);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int GetSuccessChance() override;
  int AskStrategistAdvice() override;
  int AskHumanConsent() override;
  void ReportAdvice(CBushou* strategist, int outcome) override;
  int PlayNegotiation() override;
  void ExecuteParticipant(CBushou* envoy) override;
  CToshi* GetTargetToshi() const { return m_city; }
  int GetGold() const { return m_gold; }

 protected:
  CToshi* GetRequestCity() const override { return m_city; }

 private:
  CBushou* GetCityRuler() const;
  CToshi* m_city;
  int m_gold;
};

class CKankokuAction : public CDiplomacyAction {
 public:
  CKankokuAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target);
  CKankokuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target);
  bool Check(int arg) override;
  int GetSuccessChance() override;
  int AskStrategistAdvice() override;
  int AskHumanConsent() override;
  void ReportAdvice(CBushou* strategist, int outcome) override;
  int PlayNegotiation() override;
  void ExecuteParticipant(CBushou* envoy) override;
};

class CKiyakuAction : public CDiplomacyAction {
 public:
  CKiyakuAction(CTask* parent, CBushou* leader, CBushou* envoy, CKunshu* target);
  CKiyakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* envoy, CKunshu* target);
  bool Check(int arg) override;
  int GetSuccessChance() override { return 100; }
  int PlayNegotiation() override;
  void ExecuteParticipant(CBushou* envoy) override;

 private:
  int m_loyaltyLost = 0;
};
