#pragma once
// The turn of a human player's officer: the main map shows his city and
// waits; every panel choice comes back as a command id. Player command ids
// make command objects that run as children; system ids open windows,
// save, load, quit or end the turn.
#include "mainmap/PlayerCommandMakers.h"
#include "turn/Strategy.h"

class CToshi;
class CWnd;
class CTavoDoc;

// The command object of an id through MainMapServices().playerCommands
// (null for ids without one).
CTask* MakeRegisteredPlayerCommand(int id, CTask* parent, CBushou* officer, CToshi* city);
// Whether the id is one of the player command ids at all (33523 is not).
bool IsPlayerCommandId(int id);

class CPlayerStrategy : public CBushouStrategy {
 public:
  // States of the officer's turn: the strategy waits for a command, then
  // looks at how the command's, the save's or the load's task ended.
  static constexpr int kStart = 1000;
  static constexpr int kAwaitCommand = 1001;  // the map waits for the player's choice
  static constexpr int kCommandDone = 1002;
  static constexpr int kLoadDone = 1003;
  static constexpr int kQuitToStartup = 1004;
  static constexpr int kNoPlayerLeft = 1005;  // the logo, then the title
  static constexpr int kSaveDone = 1006;

  CPlayerStrategy(CTask* parent, CBushou* officer);
  int GetTypeCode() const override { return 32770; }
  bool Check(int arg) override;
  bool Start() override;
  void Run() override;
  int OnEnd() override;
  void OnParam(int id) override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  void CreateCommandTask(int commandId, CTask*& task) override;
  void GetCommandState(int commandId, int& enabled, CString& text) override;
  bool IsBusy() override { return true; }

  virtual CTask* MakePlayerCommand(int id);
  virtual CTask* MakeFileTask(int id);
  // The slot the save (save set) or load dialog chose, -1 when cancelled.
  virtual int ChooseSlot(bool save);
  // The save-slot task for a slot.
  virtual CTask* MakeSlotTask(int operation, int slot);

  int GetState() const { return m_state; }
  void AfterCommand(bool acted);
  void PraiseGovernor();
  void RemindOfVacantGovernors();

 private:
  int m_state = kStart;
  CToshi* m_rememberedCity = nullptr;
};

// The editors of the system commands 33311 (officers) and 33312 (cities),
// in the main map's part: each runs its list and edit dialogs until the
// list is closed and answers how many edits were confirmed. The game's are
// the data editors' (GamePlayerEditors(), editor/OfficerEditors.h).
class CPlayerEditors {
 public:
  virtual ~CPlayerEditors() = default;
  virtual int EditBushou(CTavoDoc* doc, CWnd* parent) = 0;
  virtual int EditToshi(CTavoDoc* doc, CWnd* parent) = 0;
};
// Without the data editors: no officer editor, and the plain city list.
CPlayerEditors& PlainPlayerEditors();

// The player's turns of the command phase, on the main map.
CPlayerTurns& GamePlayerTurns();
