#pragma once
// The four stratagems against another force: 攏絡 wins an officer over,
// 流言 spreads a rumour in a city, 埋伏 plants a sleeper and 破壞 sabotages
// a city's defences; and 諜報, spying on a city. One officer goes against one
// target; the player's commands and the computer's plans build the same
// actions.
#include "turn/CommandAction.h"

class CToshi;

// Whether `candidate` (a city for 流言, 破壞 and 諜報, an officer for 埋伏
// and 攏絡) may be the target of stratagem `index` given by `officer`.
int IsStratagemTarget(int index, CBushou* officer, CGameObject* candidate);
// Every target of the stratagem for the officer, in record order.
int CollectStratagemTargets(int index, CBushou* officer, CGameObjectList& out);
// The other officer is known to the subject: active, and a friend, or his
// city known, or standing in the subject's city or in a city of his force.
int IsBushouInReach(const CBushou* subject, const CBushou* other);

// The chances, 0-100 (攏絡's may pass 100: a sure success).
int SabotageChance(const CBushou* participant, const CToshi* target);
// With `estimate` every serving officer of the city counts as a defender,
// the ruler too, as the strategist reckons before the deed.
int RumorChance(const CBushou* participant, const CToshi* target, bool estimate);
int AmbushChance(const CBushou* participant, const CBushou* target);
int WinOverChance(CBushou* participant, CBushou* target);
// The rumour's degree 1-3 from the chance and a draw r of 0-100.
int RumorDegree(int chance, int r);
// 諜報: intelligence + 30, not clamped (100 or more is sure).
int EspionageChance(const CBushou* participant);

class CStratagemAction : public CGroupCommandAction {
 public:
  // The message ids of one stratagem.
  struct Texts {
    int index;  // the command
    int adviceSuccess, adviceFailure, proposal, consentAsk, consentQuestion, consentAccept, refusal, refusalReply;
  };

  CStratagemAction(CTask* parent, int index, CBushou* leader, CBushou* participant, CGameObject* target);
  CStratagemAction(CTask* parent, int index, CBushou* leader, CBushou* approver, CBushou* participant,
                   CGameObject* target);

  bool Check(int arg) override;
  void ReportAdvice(CBushou* strategist, int outcome) override;
  int GetSuccessChance() override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CGameObject* GetTarget() const { return m_target; }
  virtual const Texts& GetTexts() const;

 protected:
  virtual int ChanceFor(CBushou* participant) = 0;
  virtual void Carry(CBushou* participant) = 0;
  // The strategist's advice, message `id`.
  virtual CString AdviceText(int id, CBushou* strategist, CBushou* participant) = 0;

  // The target as a city or an officer (the kind's none object otherwise).
  CToshi* TargetCity() const;
  CBushou* TargetOfficer() const;
  // The plain failure's penalty, report and announcement.
  void Fail(CBushou* participant, bool involved, int speech, int announcement);
  // The force the target belongs to (a city's owner, an officer's force).
  CKunshu* GetTargetKunshu() const;
  // On failure: one point of friendship less with an allied target force.
  // Returns the friendship before (-1 without two forces), for the report.
  int PenalizeFriendship();
  void ReportFriendship(int before);
  int IsPlayerInvolved(CBushou* participant) const {
    return IsPlayerBushou(participant) || IsPlayerBushou(GetLeader());
  }
  // Whether the outcome is announced (the news tests).
  int IsCityNews(const CToshi* target) const;
  int IsTargetSideNews(const CBushou* target) const;
  int IsLeaderSideNews() const;

 private:
  CGameObject* m_target;
};

class CHakaiAction : public CStratagemAction {
 public:
  CHakaiAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target);
  CHakaiAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant, CToshi* target);
  CToshi* GetTargetToshi() const;

 protected:
  int ChanceFor(CBushou* participant) override;
  void Carry(CBushou* participant) override;
  CString AdviceText(int id, CBushou* strategist, CBushou* participant) override;
};

class CRyuugenAction : public CStratagemAction {
 public:
  CRyuugenAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target);
  CRyuugenAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant, CToshi* target);
  CToshi* GetTargetToshi() const;
  int GetSuccessChance() override;

 protected:
  int ChanceFor(CBushou* participant) override;
  void Carry(CBushou* participant) override;
  CString AdviceText(int id, CBushou* strategist, CBushou* participant) override;
};

class CMaifukuAction : public CStratagemAction {
 public:
  CMaifukuAction(CTask* parent, CBushou* leader, CBushou* participant, CBushou* target);
  CMaifukuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant, CBushou* target);
  CBushou* GetTargetBushou() const;

 protected:
  int ChanceFor(CBushou* participant) override;
  void Carry(CBushou* participant) override;
  CString AdviceText(int id, CBushou* strategist, CBushou* participant) override;
};

class CRourakuAction : public CStratagemAction {
 public:
  CRourakuAction(CTask* parent, CBushou* leader, CBushou* participant, CBushou* target);
  CRourakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* participant, CBushou* target);
  CBushou* GetTargetBushou() const;

 protected:
  int ChanceFor(CBushou* participant) override;
  void Carry(CBushou* participant) override;
  CString AdviceText(int id, CBushou* strategist, CBushou* participant) override;
};

// 諜報: the leader learns the city fully, with the skill some neighbours
// too. It is never proposed.
class CChouhouAction : public CStratagemAction {
 public:
  CChouhouAction(CTask* parent, CBushou* leader, CBushou* participant, CToshi* target);
  CToshi* GetTargetToshi() const;
  const Texts& GetTexts() const override;
  void GetReasonText(int id, CString& text) override;

 protected:
  int ChanceFor(CBushou* participant) override;
  void Carry(CBushou* participant) override;
  CString AdviceText(int id, CBushou* strategist, CBushou* participant) override;
};
