#pragma once
// Personnel: officers move, are summoned or wander; convoys carry gold, food
// and troops; officers are searched for and recruited. The player's commands
// and the computer's plans build the same actions; the chances and target
// tests below are shared with the plans (the recruitment chance itself is
// GetRecruitChance of the action base).
#include "turn/CommandAction.h"
#include "world/ResourceTriple.h"

// The chance of finding anybody: the searcher's charisma, 0 when the city has
// nobody left to find.
int SearchChance(const CBushou* officer, const CToshi* city);
// The chance that a found officer agrees to serve the searcher.
int SearchRecruitChance(const CBushou* searcher, const CBushou* found);
// The percent an attacked convoy loses when its escort's war ability fails.
int TransportLossPercent(int war);
// What such a convoy loses of `amounts`.
ResourceTriple TransportLoss(const ResourceTriple& amounts, int war);

bool IsMoveDestination(const CBushou* officer, const CToshi* from, const CToshi* candidate);
bool IsRecruitTarget(const CBushou* officer, const CToshi* city, const CBushou* candidate);
// The lines of a convoy's report (kind, sent → arrived) and of a notice to
// the players (the kinds joined, and kind with amount), in the game's code page.
CString TransportReportLines(const ResourceTriple& sent, const ResourceTriple& arrived);
CString TransportNoticeKinds(const ResourceTriple& amounts);
CString TransportNoticeLines(const ResourceTriple& amounts);

// The candidate can still take in something the source holds.
bool IsTransportDestination(const CBushou* officer, const CToshi* source, const ResourceTriple& stocks,
                            const CToshi* candidate);

// 移動: officers go to another city of their territory (a free officer to a
// neighbour) and may take gold, food and troops along.
class CIdouAction : public CGroupCommandAction {
 public:
  CIdouAction(CTask* parent, CBushou* leader, const CBushouList& participants, CToshi* destination,
              const ResourceTriple& cargo = {});
  CIdouAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants, CToshi* destination,
              const ResourceTriple& cargo = {});

  bool Check(int arg) override;
  void Begin() override;
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CToshi* GetDestination() const { return m_destination; }
  const ResourceTriple& GetCargo() const { return m_cargo; }

 private:
  CToshi* m_destination;
  ResourceTriple m_cargo;
};

// 召集: the ruler calls officers of his other cities into one city.
class CShoushuuAction : public CGroupCommandAction {
 public:
  CShoushuuAction(CTask* parent, CBushou* leader, const CBushouList& participants, CToshi* destination);
  CShoushuuAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& participants,
                  CToshi* destination);

  void Begin() override;
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;
  void FilterParticipants(CBushouList& list) override;

  CToshi* GetDestination() const { return m_destination; }

 private:
  CToshi* m_destination;
};

// 流浪: a free officer wanders to another city.
class CRurouAction : public CGroupCommandAction {
 public:
  CRurouAction(CTask* parent, CBushou* officer, CToshi* destination);

  bool Check(int arg) override;
  int AskParticipantConsent(CBushou*) override { return 1; }
  int AskApproval() override { return 1; }
  void ExecuteParticipant(CBushou* officer) override;

 private:
  CToshi* m_destination;
};

// 輸送: one officer escorts gold, food and troops to another city of the
// territory; the convoy may be attacked on the way.
class CYusouAction : public CGroupCommandAction {
 public:
  CYusouAction(CTask* parent, CBushou* leader, CBushou* escort, CToshi* destination,
               const ResourceTriple& amounts = {});
  CYusouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* escort, CToshi* destination,
               const ResourceTriple& amounts = {});

  bool Check(int arg) override;
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CToshi* GetDestination() const { return m_destination; }
  const ResourceTriple& GetAmounts() const { return m_amounts; }

 private:
  void ShowReport(CBushou* escort, const ResourceTriple& sent, const ResourceTriple& arrived);
  void ShowNotice(int id, const CBushouList& watchers, const ResourceTriple& amounts);

  CToshi* m_destination;
  ResourceTriple m_amounts;
};

// 搜索: one officer searches his city for officers nobody has found yet.
class CSousakuAction : public CGroupCommandAction {
 public:
  CSousakuAction(CTask* parent, CBushou* leader, CBushou* searcher);
  CSousakuAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* searcher);

  int GetSuccessChance() override;
  void ReportAdvice(CBushou* adviser, int favourable) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;
};

// 錄用: one officer asks a free officer of his city, or a vassal of another
// force, to serve; a governor brings his city along.
class CRokuyouAction : public CGroupCommandAction {
 public:
  CRokuyouAction(CTask* parent, CBushou* leader, CBushou* recruiter, CBushou* target);
  CRokuyouAction(CTask* parent, CBushou* leader, CBushou* approver, CBushou* recruiter, CBushou* target);

  bool Check(int arg) override;
  int GetSuccessChance() override;
  void ReportAdvice(CBushou* adviser, int favourable) override;
  int AskRecruitConsent(CBushou* recruiter, CBushou* officer) override;
  void OnFled(CBushou* officer, CToshi* destination, CToshi* city) override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void ExecuteParticipant(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CBushou* GetTarget() const { return m_target; }

 private:
  void Accept(CBushou* p, int friendship);
  void Refuse(CBushou* p, int friendship);

  CBushou* m_target;
  CKunshu* m_formerForce;
  CToshi* m_formerCity;
};
