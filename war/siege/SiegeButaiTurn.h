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
  // The turn chooses its command at the start and ends with it.
  static constexpr int kStart = 1000;

  CWarKoujousenAutoButaiProcess(CTask* parent, CWarButai* unit, bool attacker, int show, CString* log);
  bool Start() override { return true; }
  void Run() override;
  int OnEnd() override { return 0; }

  // The command to start, or null; sets the unit's siege action.
  CWarCommand* ChooseCommand();
  // A stratagem or other support command tried in a shuffled order.
  CWarCommand* TrySupportCommand();

 private:
  CWarCommand* ChooseDefenderCommand();
  CWarCommand* ChooseAttackerCommand();
  template <class Command>
  CWarCommand* Probe();
  CWarCommand* Direct(CWarCommand* command);

  int m_state = kStart;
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
  // The player's unit turn: the panel, then the choice's picker or question.
  static constexpr int kStart = 1000;
  static constexpr int kOpenPanel = 1001;
  static constexpr int kPickAttackTarget = 1002;
  static constexpr int kPickDuelTarget = 1003;
  static constexpr int kStratagemDialog = 1004;
  static constexpr int kChooseRetreatCity = 1005;
  static constexpr int kAskStandBy = 1006;
  static constexpr int kAwaitPanel = 1007;  // the panel's notice moves on
  // The states that start a command. The stand-by up to the repair come one
  // state later on the attacker's side, whose panel has the gate.
  static constexpr int kAttack = 1008;
  static constexpr int kDuel = 1009;
  static constexpr int kAttackerGate = 1010;
  static constexpr int kStandBy = 1010;
  static constexpr int kRetreat = 1011;
  static constexpr int kKonran = 1012;
  static constexpr int kHanpen = 1013;
  static constexpr int kMaifuku = 1014;
  static constexpr int kShuufuku = 1015;
  static constexpr int kAttackerShift = 1;
  static constexpr int kChiryou = 1016;
  static constexpr int kKaifuku = 1017;
  static constexpr int kSenboku = 1018;
  static constexpr int kFirstSummon = 1019;  // ... 1022 for the fourth beast
  static constexpr int kLastSummon = 1022;
  static constexpr int kCommandDone = 1023;
  static constexpr int kQuitToStartup = 1024;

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

 private:
  CWarButai* Pick(int (*list)(CWarButaiList&, const CWarButai*), const char* caption);
  // A stratagem dialog's result, with its picker or question.
  void RunStratagemDialog();
  // The command of a state kAttack-kLastSummon.
  CWarCommand* MakeStateCommand(int state);

  int m_state = kStart;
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
