#pragma once
// The interactions of an officer with another: visit, gift, letter, and his
// patrol of his own city. Visit, letter and patrol hand over to a runner that
// plays at most one of its events; the gift changes the pair at once.
#include "commands/actions/PersonalAction.h"

class CEventListProcess;

// Whether `target` is within the actor's reach for a visit, gift or
// letter: not himself, not already visited this month under the
// one-visit rule, active, and known to him somehow.
int CanVisit(const CBushou* actor, const CBushou* target);
// Percent chance that the target receives the visitor (may pass 100).
int GetVisitChance(CBushou* actor, CBushou* target);
// The same for a gift: a greedy officer never refuses one.
int GetGiftChance(CBushou* actor, CBushou* target);

// The gift's price and the purse it needs.
constexpr int kGiftGold = 200;

class CInteractionAction : public CPersonalAction {
 public:
  CInteractionAction(CTask* parent, int index, CBushou* officer) : CPersonalAction(parent, index, officer) {}
  int Execute() override;
  // The runner of this interaction's events; null when it has none.
  virtual CEventListProcess* MakeRunner() { return nullptr; }

 private:
  bool m_ranRunner = false;
};

class CBushouInteractionAction : public CInteractionAction {
 public:
  CBushouInteractionAction(CTask* parent, int index, CBushou* officer, CBushou* target);

  bool Start() override;
  bool Check(int arg) override;
  void Finish() override;
  virtual int AskConsent();
  virtual void OnRefused();

  CBushou* GetTarget() const { return m_target; }

 protected:
  void MarkVisit();

 private:
  CBushou* const m_target;
};

class CVisitAction : public CBushouInteractionAction {
 public:
  CVisitAction(CTask* parent, CBushou* officer, CBushou* target);
  int GetSuccessChance() override { return GetVisitChance(GetBushou(), GetTarget()); }
  CEventListProcess* MakeRunner() override;
};

class CGiftAction : public CBushouInteractionAction {
 public:
  CGiftAction(CTask* parent, CBushou* officer, CBushou* target);
  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  int Execute() override;
  int GetSuccessChance() override { return GetGiftChance(GetBushou(), GetTarget()); }
};

class CLetterAction : public CBushouInteractionAction {
 public:
  CLetterAction(CTask* parent, CBushou* officer, CBushou* target);
  CEventListProcess* MakeRunner() override;
  // A letter is always delivered; nobody refuses it.
  int AskConsent() override { return 1; }
  void OnRefused() override {}
};

class CPatrolAction : public CInteractionAction {
 public:
  CPatrolAction(CTask* parent, CBushou* officer);
  bool Check(int arg) override;
  CEventListProcess* MakeRunner() override;
};
