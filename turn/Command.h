#pragma once
// One command of one officer: its row of the command table and the acting
// officer; whether he may give it now and why not; its chances.
#include "turn/CommandTable.h"
#include "turn/CommandTreeProcess.h"

class CPlayer;

class CCommand : public CCommandTreeProcess {
 public:
  CCommand(CTask* parent, int index, CBushou* officer);
  CCommand(CGameDoc* document, int index);

  bool Check(int arg) override;
  void GetReasonText(int id, CString& text) override;
  // Called by a command node just before it throws away an action that cannot run.
  virtual void OnDiscard() {}

  int GetCommandIndex() const { return m_index; }
  CBushou* GetBushou() const { return m_officer; }

  int Random(int n, int keyed) const;
  int Chance(int p, int keyed) const;

  const CommandDef& GetDef() const { return GetCommandDef(m_index); }
  const char* GetName() const { return GetDef().name; }
  int GetExecutorMask() const { return GetDef().executorMask; }
  int GetParticipantMask() const { return GetDef().participantMask; }
  int GetProposerMask() const { return GetDef().proposerMask; }
  int GetLeaderCost() const { return GetDef().leaderCost; }
  int GetParticipantCost() const { return GetDef().participantCost; }
  int GetConsultFlags() const { return GetDef().consultFlags; }
  int IsFavouredHere(int delegation) const { return IsFavouredByDelegation(delegation, m_index); }
  int IsOpposedHere(int delegation) const { return IsOpposedByDelegation(delegation, m_index); }
  int IsExecutorOrProposer() const { return IsStatusInMask(m_officer, GetExecutorMask() | GetProposerMask()); }

  CBushou* GetForceGunshi() const;
  CToshi* GetRulerCity() const;
  CPlayer* GetPlayerOf(const CBushou* officer) const;

  int GetRegionCities(CToshiList& list, CToshi* city) const;
  int CollectCandidatesAll(CBushouList& list, CToshi* target, int includeTarget) const;
  int CollectCandidates(CBushouList& list, CToshi* target, int includeTarget) const;

 protected:
  // The base check alone, for subclasses that add conditions around it.
  bool CheckCommand(int arg);

 private:
  int m_index;
  CBushou* m_officer;
};
