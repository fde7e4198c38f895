#pragma once
// Command nodes make an action, run it if it may run and may make another;
// computer plans are command nodes that refuse human officers, may draw the
// force's human strategist into the choice and share the plan helpers.
#include <cstddef>

#include "turn/Command.h"
#include "world/ResourceTriple.h"

class CCommandNode : public CCommand {
 public:
  static constexpr int kMakeAction = 1000;
  // Refused actions in a row after which a node ends though it asks for
  // more: above the cities and the officers of a city a plan walks through.
  static constexpr int kMaxRefusedInARow = 64;

  CCommandNode(CTask* parent, int index, CBushou* officer) : CCommand(parent, index, officer) {}
  bool Check(int arg) override;
  void Run() override;
  int OnEnd() override { return m_state == 0 ? 1 : 0; }
  virtual CTask* MakeAction() { return nullptr; }
  // Asked after each action made, run or refused: nonzero makes another.
  // A node that asks for more uses up something with each action it makes.
  virtual int AfterAction() { return 0; }

 private:
  int m_state = kMakeAction;
  int m_refusedInARow = 0;
};

// Receives a plan's choice: its actors, then its target.
class CPlanChoice {
 public:
  virtual ~CPlanChoice() = default;
  virtual void AddActor(CGameObject* actor) = 0;
  virtual void SetTarget(CGameObject* target) = 0;
};

class CCommandPlan : public CCommandNode {
 public:
  CCommandPlan(CTask* parent, int index, CBushou* officer) : CCommandNode(parent, index, officer) {}
  bool Check(int arg) override;
  // While a computer plan runs the game counts as busy.
  bool IsBusy() override { return true; }

  virtual int CollectActorsForTarget(CGameObjectList& out, const CGameObjectList& actors, CGameObject* target) {
    (void)out, (void)actors, (void)target;
    return 0;
  }
  virtual int AskStrategistToPickActor(CBushou* s, CPlanChoice& choice, const CBushouList& actors) {
    (void)s, (void)choice, (void)actors;
    return 1;
  }
  virtual int AskStrategistToPickTarget(CBushou* s, CPlanChoice& choice, const CGameObjectList& targets) {
    (void)s, (void)choice, (void)targets;
    return 1;
  }
  virtual int TalkWithStrategist(CBushou* s);

  int ConsultPlayerStrategist(CPlanChoice& choice, const CBushouList& actors, const CGameObjectList& targets);
  int ConsultPlayerStrategistOnActors(CPlanChoice& choice, const CBushouList& actors);
  int ConsultPlayerStrategistOnly(CPlanChoice& choice);
  // Raises the strategist value by the reward and answers the reward.
  static int RewardStrategist(CBushou* strategist);

  int ChooseForTargets(CPlanChoice& choice, const CGameObjectList& actors, const CGameObjectList& targets, int n);
  int ChooseForTarget(CPlanChoice& choice, const CGameObjectList& actors, CGameObject* target, int n);
  static int MakeThreeChoices(CGameObjectList& out, const CGameObjectList& list, CGameObject* proposed);
  int MakeChoiceList(CGameObjectList& out, const CGameObjectList& list, CGameObject* proposed, CBushou* strategist);
  static CBushou* ChooseBushouFromList(const CBushouList& list, const char* prompt);
  // The choice menu over the names: the chosen force or city (the none
  // entity for an empty list).
  static CKunshu* ChooseKunshuFromList(const CKunshuList& list, const char* prompt);
  static CToshi* ChooseToshiFromList(const CToshiList& list, const char* prompt);
  // What the plans reckon a city can field, and hold.
  static int EstimateStrength(const CToshi* city, int wide);
  static int EstimateDefence(const CToshi* city);

  int IsOwnCity(CToshi* city) const { return RelationBit(city, 1); }
  int IsBorderCity(CToshi* city) const { return RelationBit(city, 2); }
  int IsLinkCity(CToshi* city) const { return RelationBit(city, 4); }
  int IsCutCity(CToshi* city) const { return RelationBit(city, 8); }
  static int IsGoldShort(CToshi* city);
  static int IsFoodShort(CToshi* city);
  int IsForceMarked() const;
  int IsForceUnmarked() const { return !IsForceMarked(); }

  CBushou* GetCommander(int index) const;
  int GetLeaderCapacity() const;
  int DislikesFor(CBushou* other, int months) const;
  int RemoveDislikedBushou(CBushouList& list) const;
  int DislikesCityHead(CToshi* city) const;
  int DislikesKunshuRuler(CKunshu* force) const;
  int PlanGate(int first, int every) const;
  static int IsBushouOrRelative(const CBushou* officer, int number);
  static int CollectProvinceCities(CToshiList& out, const int* provinces, int count);
  int CollectPreferredCities(CToshiList& out, const CBushou* other) const;
  // The acting officer's force: its cities' stocks added up, and the sum of
  // the cities' shares.
  void GetForceResourceTotals(ResourceTriple& totals, int& shareSum) const;
  // A city's part of those totals by its share, each element capped.
  static void GetCityResourceShare(ResourceTriple& out, const CToshi* city, const ResourceTriple& totals,
                                   int shareSum);

 private:
  int RelationBit(CToshi* city, int bit) const;
};

// A plan of a command whose plan class is not built: it ends at once.
class CPendingPlan : public CCommandPlan {
 public:
  using CCommandPlan::CCommandPlan;
  // One is made and dropped for every command an officer weighs whose plan
  // is not built: the memory of the last few is kept for the next ones
  // instead of going back to the heap every time.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;
};

class CActionPlan : public CCommandPlan {
 public:
  using CCommandPlan::CCommandPlan;
  // The chooser picks from the list; the prompt names the command (the
  // plan's own unless another name is given).
  CBushou* AskPlayerChoice(const CBushouList& list, CBushou* chooser, const char* commandName = nullptr);
  // The strategist's pick among the proposed actor and two others: 0 when
  // there is nothing to offer, 2 when he picks the proposed one, else 1. The
  // plan gives its proposal and, for another pick, its other-choice text.
  int PickActorWithStrategist(CBushou* strategist, const CBushouList& actors, CBushou* proposed, const char* proposal,
                              CString (*otherChoice)(CActionPlan& plan, CBushou* pick),
                              const char* commandName = nullptr);
};
class CPersonalPlan : public CCommandPlan {
 public:
  using CCommandPlan::CCommandPlan;
};
class CMovePlan : public CCommandPlan {
 public:
  using CCommandPlan::CCommandPlan;
  bool Check(int arg) override;
};
class CRebelPlan : public CPersonalPlan {
 public:
  using CPersonalPlan::CPersonalPlan;
  bool Start() override;
};
class CAppointPlan : public CCommandPlan {
 public:
  using CCommandPlan::CCommandPlan;
};

CBushou* GetDislikedFor(CBushou* officer, int months);
int IsRecluse(const CBushou* officer);
int RebelChance(const CBushou* officer);
int PercentOf(int a, int b);
int PercentShortOf(int a, int b);
int GetDevelopmentPercent(const CToshi* city);
int GetCommercePercent(const CToshi* city);
int GetPublicOrderPercent(const CToshi* city);
int GetTechnologyPercent(const CToshi* city);
int GetDefencePercent(const CToshi* city);

// Measures the plans rank by.
int EstimateCityStrength(const CToshi* city, int wide);
int EstimateCityDefence(const CToshi* city);
int GetCitySoldierTotal(const CToshi* city);
int GetForceSoldierTotal(const CKunshu* force);
int IsForceLeadMarked(const CKunshu* force);
void UpdateTargetAfterAttack(CKunshu* defender, CKunshu* attacker);
