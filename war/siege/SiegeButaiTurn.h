#pragma once
// One siege unit's turn: the computer's controllers choose by chance and
// by the state of the siege; the player's controllers open the unit panel
// and run the player's choice through target lists, questions and
// dialogs. Either starts at most one siege command and ends with it.
#include "platform/mfc/String.h"
#include "war/siege/SiegeProcess.h"

class CToshi;
class CWarButaiList;
class CWarCommand;

class CWarKoujousenAutoButaiProcess : public CWarKoujousenProcess {
 public:
  CWarKoujousenAutoButaiProcess(CTask* parent, CWarButai* unit, bool attacker, int show, CString* log);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }

  // The command to start, or null; sets the unit's siege action.
  CWarCommand* ChooseCommand();
  // A stratagem or other support command tried in a shuffled order.
  CWarCommand* TrySupportCommand();
  CWarButai* GetButai() const { return m_unit; }
  int GetState() const { return m_state; }

 private:
  CWarCommand* ChooseDefenderCommand();
  CWarCommand* ChooseAttackerCommand();
  template <class Command>
  CWarCommand* Probe();
  CWarCommand* Direct(CWarCommand* command);

  int m_state = 1000;
  CWarButai* m_unit;
  bool m_attacker;
  int m_show;
  CString* m_logTarget;
};

class CWarKoujousenDefAutoButaiProcess : public CWarKoujousenAutoButaiProcess {
 public:
  CWarKoujousenDefAutoButaiProcess(CTask* parent, CWarButai* unit, int show, CString* log)
      : CWarKoujousenAutoButaiProcess(parent, unit, false, show, log) {}
};
class CWarKoujousenOffAutoButaiProcess : public CWarKoujousenAutoButaiProcess {
 public:
  CWarKoujousenOffAutoButaiProcess(CTask* parent, CWarButai* unit, int show, CString* log)
      : CWarKoujousenAutoButaiProcess(parent, unit, true, show, log) {}
};

// ---- the player's dialogs of a unit's turn, without windows ----
// The document's choice among the candidates' officers: the chosen unit, or
// null.
CWarButai* AskSiegeButaiOfDocument(const CWarButaiList& candidates, const char* caption);
// The document's choice among the offered stratagems by name: the chosen
// result, or 2 (a cancel).
int AskSiegeStratagemOfDocument(const int* offered, int count);

class CWarKoujousenButaiProcess : public CWarKoujousenPlayerProcess {
 public:
  CWarKoujousenButaiProcess(CWarButai* unit, CTask* parent, bool attacker);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  int OnCommand(int id, LPARAM b, LPARAM c) override;

  CWarButai* PickAttackTarget();
  CWarButai* PickIkkiTarget();
  CWarButai* PickKonranTarget();
  CWarButai* PickHanpenTarget();
  CWarButai* PickMaifukuTarget();
  CWarButai* PickChiryouTarget();
  CWarButai* PickKaifukuTarget();
  bool ConfirmSenboku();
  // 100-103 for the treasures 68-71, else 2.
  int ChooseSummon();
  CToshi* ChooseRetreatCity();
  bool ConfirmStandBy();
  void StartButaiCommand(CWarCommand* command);
  void CloseButaiPanels();
  void RefreshView();
  // The stratagems the dialog offers the unit, as dialog results.
  int ListOfferedStratagems(int* results) const;

  int GetState() const { return m_state; }
  bool IsAttacker() const { return m_attacker; }

 private:
  CWarButai* Pick(int (*list)(CWarButaiList&, const CWarButai*), const char* caption);
  // A stratagem dialog's result, with its picker or question.
  void RunStratagemDialog();
  // The command of a state 1008-1022.
  CWarCommand* MakeStateCommand(int state);

  int m_state = 1000;
  CWarButai* m_unit;
  bool m_attacker;
  // The city the player chose to retreat to.
  CToshi* m_retreatCity = nullptr;
};

class CWarKoujousenDefButaiProcess : public CWarKoujousenButaiProcess {
 public:
  CWarKoujousenDefButaiProcess(CWarButai* unit, CTask* parent) : CWarKoujousenButaiProcess(unit, parent, false) {}
};
class CWarKoujousenOffButaiProcess : public CWarKoujousenButaiProcess {
 public:
  CWarKoujousenOffButaiProcess(CWarButai* unit, CTask* parent) : CWarKoujousenButaiProcess(unit, parent, true) {}
};

// The unit-turn maker the siege's turn phase calls.
CTask* MakeSiegeButaiTurn(CTask* parent, CWarButai* unit, bool player, int show, CString* log);
