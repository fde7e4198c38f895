#pragma once
// The expedition: an army leaves its city against a neighbour, perhaps with
// a supporting army from a second city of the force, strains the relations
// of the two forces and hands over to the war, which runs as the action's
// child. When the war is over the season's music returns.
#include <memory>
#include <string>
#include <vector>

#include "turn/CommandAction.h"
#include "turn/ExpeditionRoleWord.h"

// An army handed to the war: its officers, led by the first.
struct WarArmy {
  CBushou* leader = nullptr;
  CBushouList officers{50};
};

// The war behind the expedition. MakeWar builds the war task as a child of
// the expedition (parent) with the attacking army, the supporting army or
// null, and the target city; both armies stay owned by the expedition until
// the war has ended. When it makes nothing, the expedition goes straight to
// its end. The war road gives the game's (GameExpeditionWar()).
class CExpeditionWar {
 public:
  virtual ~CExpeditionWar() = default;
  virtual CTask* MakeWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target) = 0;
};

// A stand-in war for a run without the war's model and for tests of the
// expedition: it records the request and ends without touching the world.
struct WarRequest {
  int year = 0, month = 0;
  int targetCity = -1;
  struct Unit {
    int officer;
    int heika;
    int role;  // 2 commander, 1 advisor, 0 none (from the officer's war flags)
  };
  int attackLeader = -1, supportLeader = -1;
  std::vector<Unit> attack, support;
};
std::vector<WarRequest>& WarRequestLog();
CTask* MakeStandInWar(CTask* parent, WarArmy* attack, WarArmy* support, CToshi* target);
CExpeditionWar& StandInWar();

// The human sides of an expedition. The review shows a proposed expedition
// to a human approver (1 approves); the support choice lets a human
// commander of the supporting city pick its army (1 on OK, the officers in
// `chosen`). The game's windows give theirs (GameExpeditionDialogs()).
class CExpeditionDialogs {
 public:
  virtual ~CExpeditionDialogs() = default;
  virtual int Review(CBushou* proposer, CBushou* approver, CToshi* city, const CBushouList& army, CToshi* target) = 0;
  virtual int ChooseSupport(CBushou* commander, CToshi* supportCity, const CBushouList& candidates, CToshi* target,
                            const CBushouList& mainArmy, CBushouList& chosen) = 0;
};
// Without windows the review is a Yes/No question and the support choice
// takes the computer's pick after a Yes.
CExpeditionDialogs& HeadlessExpeditionDialogs();

class CExpeditionAction : public CGroupCommandAction {
 public:
  CExpeditionAction(CTask* parent, CBushou* leader, const CBushouList& army, CToshi* target);
  CExpeditionAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& army, CToshi* target);

  bool Check(int arg) override;
  void Begin() override;
  int IsParticipantEligible(CBushou* officer, int arg) override;
  int AskParticipantConsent(CBushou* officer) override;
  void OnParticipantRefused(CBushou* officer) override;

  CToshi* GetTargetToshi() const { return m_target; }
  CKunshu* GetTargetKunshu() const;
  CKunshu* GetOwnKunshu() const;

 protected:
  // Says a line of the leader's and asks the officer (ids of the speech,
  // question and answer); 1 on Yes.
  int AskHumanToMarch(CBushou* officer, int speech, int question, int answer);
  void SayRefusal(CBushou* officer, int officerLine, int leaderLine);
  CToshi* m_target;
};

class CSupportedExpeditionAction : public CExpeditionAction {
 public:
  // States of Execute: the support army sets out first, then the war starts.
  static constexpr int kSendSupport = 1000;
  static constexpr int kStartWar = 1002;

  CSupportedExpeditionAction(CTask* parent, CBushou* leader, const CBushouList& army, CToshi* target,
                             CToshi* supportCity);
  CSupportedExpeditionAction(CTask* parent, CBushou* leader, CBushou* approver, const CBushouList& army,
                             CToshi* target, CToshi* supportCity);

  bool Start() override;
  bool Check(int arg) override;
  int Execute() override;
  int AskParticipantConsent(CBushou* officer) override;
  int AskApproval() override;
  void OnParticipantRefused(CBushou* officer) override;

  CToshi* GetSupportToshi() const { return m_supportCity; }
  CBushou* GetSupportCommander() const { return m_supportCommander; }
  const CBushouList& GetSupportArmy() const { return m_supportArmy; }

 private:
  void RaiseSupport();
  // True when the war runs as the child.
  bool StartWar();

  int m_execState = kSendSupport;
  CToshi* m_supportCity;
  CBushou* m_supportCommander;
  CBushouList m_supportArmy{50};
  // The records handed to the war live as long as the expedition.
  std::unique_ptr<WarArmy> m_attack, m_support;
};

// The supporting city's officers consent to march; their names go into the
// expedition's supporting-army list.
class CSupportArmyAction : public CExpeditionAction {
 public:
  CSupportArmyAction(CTask* parent, CBushou* commander, const CBushouList& army, CToshi* target,
                     CBushouList* parentArmy);
  void OnAttach() override;
  bool Start() override;
  bool Check(int arg) override;
  int Execute() override;
  void PayCosts() override {}
  int IsParticipantEligible(CBushou* officer, int arg) override;

 private:
  CBushouList* m_parentArmy;
};

// The city can stand by the leader's expedition from his city against the
// target: his force's, another than the executing city, in its territory
// group, and able to march on the target.
int IsValidSupportCity(CBushou* leader, CToshi* executing, CToshi* city, CToshi* target);
// The troop kind the computer gives an officer, drawn from his usable kinds.
int ChooseHeika(const CBushou* officer);
// Sets each officer's troop kind and war role from his role word: with
// `mainArmy` the first commander and the first advisor keep their roles,
// otherwise nobody gets one.
void ApplyWarRoles(const CBushouList& army, int mainArmy);
// The unit dialogs' choices applied so (the game's and the headless runs').
CUnitChoices& ExpeditionWarRoles();
// A general or strategist who serves and leads soldiers.
int IsSupportCandidate(ListArg* block);
int IsServingWithSoldiers(ListArg* block);
int SupportKey(const CBushou* officer);
