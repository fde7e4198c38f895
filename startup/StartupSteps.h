#pragma once
// The start-up steps: each shows one start-up page on the start-up view,
// waits for the page's answer (which reaches it as a task notification
// through the document), writes what the answer carries where its creator
// asked, and ends with a result code that the creator reads.
#include <array>
#include <memory>

#include "app/GameProcess.h"
#include "platform/mfc/String.h"
#include "ui/ListPlace.h"

class CStartupView;
class CGameData;
class CKunshu;
struct ScenarioChoice;
class NewForceSetup;
class CNewGameOptions;
class CHistoricalDataOptions;

class CStartupStepTask : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  bool Start() override { return true; }
  CStartupView* GetStartupView() const;

 protected:
  int m_state = kProcessFirstState;
};

// A message of the start-up in the message window, at message speed 7.
// `text1` fills the message's first text, when given.
void ShowStartupMessage(CGameProcess* process, int messageId, const char* text1 = nullptr);

// The shape most steps share: show the page in the first state, wait in
// kAwaitAnswer, end in 0-2.
class CSimpleStartupStep : public CStartupStepTask {
 public:
  static constexpr int kAwaitAnswer = 1001;  // the page is up

  using CStartupStepTask::CStartupStepTask;
  void Run() override;
  int OnEnd() override { return m_result; }

 protected:
  // Shows the page; false when there is no view to show it on.
  virtual bool ShowPage(CStartupView& view) = 0;
  void Answer(int result) {
    m_result = result;
    m_state = 2;
  }
  int m_result = 11;
};

// The title menu and the editor menu: an answer that leads to another
// screen first lets the menu's bird fly off.
class CMenuStep : public CSimpleStartupStep {
 public:
  static constexpr int kStartMenuExit = 1002;  // the bird flies off
  static constexpr int kMenuExitRunning = 1003;

  CMenuStep(CTask* parent, bool editor) : CSimpleStartupStep(parent), m_editor(editor) {}
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  bool m_editor;
};
class CTitleMenuStep : public CMenuStep {
 public:
  explicit CTitleMenuStep(CTask* parent) : CMenuStep(parent, false) {}
};
class CEditorMenuStep : public CMenuStep {
 public:
  explicit CEditorMenuStep(CTask* parent) : CMenuStep(parent, true) {}
};

class CScenarioChoiceStep : public CSimpleStartupStep {
 public:
  CScenarioChoiceStep(CTask* parent, ScenarioChoice* choice) : CSimpleStartupStep(parent), m_choice(choice) {}
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  ScenarioChoice* m_choice;
};

class CStartupCityStep : public CSimpleStartupStep {
 public:
  CStartupCityStep(CTask* parent, std::array<int, 8>* cities) : CSimpleStartupStep(parent), m_cities(cities) {}
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  std::array<int, 8>* m_cities;
};

class CNewGameSettingsStep : public CSimpleStartupStep {
 public:
  CNewGameSettingsStep(CTask* parent, ScenarioChoice* choice, int officer, int city, CNewGameOptions* options,
                       CHistoricalDataOptions* historical)
      : CSimpleStartupStep(parent),
        m_choice(choice),
        m_officer(officer),
        m_city(city),
        m_options(options),
        m_historical(historical) {}
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  ScenarioChoice* m_choice;
  int m_officer;
  int m_city;
  CNewGameOptions* m_options;
  CHistoricalDataOptions* m_historical;
};

class CStartupLoadStep : public CSimpleStartupStep {
 public:
  CStartupLoadStep(CTask* parent, int* slot) : CSimpleStartupStep(parent), m_slot(slot) {}
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  int* m_slot;
};

// The treasure (277) or landmark (286) collection page.
class CCollectionPageStep : public CSimpleStartupStep {
 public:
  CCollectionPageStep(CTask* parent, int idd) : CSimpleStartupStep(parent), m_idd(idd) {}
  int OnEnd() override { return CTask::OnEnd(); }
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;
  int m_idd;
};

// Loads the chosen scenario, reads the exchange files, founds the new
// forces, then lets the player choose his officer.
class CRulerChoiceStep : public CSimpleStartupStep {
 public:
  // The scenario is loaded again, the four exchange files are read (file i
  // in kReadFirstExchange + 2i) and checked (in the state after), then the
  // rulers are shown.
  static constexpr int kLoadScenario = 1001;
  static constexpr int kScenarioLoaded = 1002;
  static constexpr int kReadFirstExchange = 1003;
  static constexpr int kCheckFirstExchange = 1004;
  static constexpr int kReadLastExchange = 1009;
  static constexpr int kCheckLastExchange = 1010;
  static constexpr int kShowRulers = 1011;
  static constexpr int kAwaitRuler = 1012;

  CRulerChoiceStep(CTask* parent, std::array<int, 8>* players, ScenarioChoice* choice, NewForceSetup* forces)
      : CSimpleStartupStep(parent), m_players(players), m_choice(choice), m_forces(forces) {}
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;

 private:
  std::array<int, 8>* m_players;
  ScenarioChoice* m_choice;
  NewForceSetup* m_forces;
};

// Founds each complete entry of the new-force set-up in the world.
void FoundNewForces(const NewForceSetup& forces);
// A force just founded starts at 50 with every other force, both ways.
void ResetForceFriendship(CKunshu* force);

// What an unusable exchange file clears (the files themselves are read and
// written through the start-up's services).
void ResetRegisteredBushou();
void ResetNewBushouRecords();
void ClearNewItemNames();
void ResetNewItemRecords();

// ============================================================ the editors

// The choosers an edit dialog asks for: the portrait of a registered
// officer and the picture of a new treasure. Both write the page's answer
// where they were asked and end with 12 (chosen) or 13 (cancelled); a
// chooser that cannot be shown ends with 13.
class CChooserStep : public CSimpleStartupStep {
 public:
  CChooserStep(CTask* parent, int* answer) : CSimpleStartupStep(parent), m_answer(answer) {}
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  int* m_answer;
};
class CNewBushouKaoStep : public CChooserStep {
 public:
  // kind: 1 men's portraits, 2 women's; face: the current portrait's image.
  CNewBushouKaoStep(CTask* parent, int kind, int officer, int face, const char* name, int* answer)
      : CChooserStep(parent, answer), m_kind(kind), m_officer(officer), m_face(face), m_name(name ? name : "") {}

 protected:
  bool ShowPage(CStartupView& view) override;

 private:
  int m_kind;
  int m_officer;
  int m_face;
  CString m_name;
};
class CNewItemPictureStep : public CChooserStep {
 public:
  CNewItemPictureStep(CTask* parent, int kind, int picture, int* answer)
      : CChooserStep(parent, answer), m_kind(kind), m_picture(picture) {}

 protected:
  bool ShowPage(CStartupView& view) override;

 private:
  int m_kind;
  int m_picture;
};

// The edited-officer table of the historical-officer editor, kept for the
// editor's whole run. It comes with that editor.
class CEditedBushouFile {
 public:
  virtual ~CEditedBushouFile() = default;
  // Clears the table and loads the file; applies its records to the
  // officers and keeps each officer's own values in the table.
  virtual void Open() = 0;
  // After a confirmed edit of a historical officer.
  virtual void MarkEdited(int officer) = 0;
  // Gives a historical officer his unedited values back and takes his edit
  // mark; FALSE for an officer it cannot restore.
  virtual BOOL Restore(int officer) = 0;
  // Takes the values of every edited officer into the table and writes the
  // file (telling the player when it cannot).
  virtual void Save() = 0;
};

// What the editor steps start that comes with the data editors: the edit
// of one officer or treasure (an id, -1 for a new one), each ending with 12
// when something was stored and 13 when nothing was, and the replay of one
// event on the main map. An edit that is not made (null) leaves the list as
// it was.
class CStartupEditSteps {
 public:
  virtual ~CStartupEditSteps() = default;
  virtual CTask* MakeNewBushouEdit(CTask* parent, int id) = 0;
  virtual CTask* MakeNewBushouRelation(CTask* parent) = 0;
  virtual CTask* MakeNewItemEdit(CTask* parent, int id) = 0;
  virtual CTask* MakeHistoricalBushouEdit(CTask* parent, int id) = 0;
  virtual CTask* MakeRegisteredBushouEdit(CTask* parent, int id) = 0;
  // Switches the frame to the main map; false when it could not.
  virtual bool ShowMainMap() = 0;
  // The replay of an event (null for a number without one).
  virtual CTask* MakeEventReplay(CTask* parent, int number) = 0;
};
// A run without the editors makes no edit and replays no event.
CStartupEditSteps& NoStartupEditSteps();

// The edited-officer file of the historical-officer editor.
class CEditedBushouFiles {
 public:
  virtual ~CEditedBushouFiles() = default;
  // The table the editor keeps for its run (null: the editor has none).
  virtual std::unique_ptr<CEditedBushouFile> MakeTable() = 0;
  // A new game's historical officers take the edits of the file (when the
  // option asks for them).
  virtual void Apply(CGameData* data) = 0;
};
// A run without the editors keeps no table and applies no edit.
CEditedBushouFiles& NoEditedBushouFiles();

// An editor of the start-up: reads the exchange files it needs, shows its
// list, runs the edits the list asks for, and on closing writes the files
// back when something changed. A file that cannot be read or written is
// reported and the editor goes on.
class CEditorStep : public CSimpleStartupStep {
 public:
  // Each file read (and its result checked), the list shown and answered,
  // an edit run, each file written on closing.
  static constexpr int kReading = 1100;
  static constexpr int kReadDone = 1101;
  static constexpr int kList = 1200;
  static constexpr int kListWait = 1201;
  static constexpr int kEditing = 1210;
  static constexpr int kEditDone = 1211;
  static constexpr int kWriting = 1300;
  static constexpr int kWriteDone = 1301;

  using CSimpleStartupStep::CSimpleStartupStep;
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;
  // Reading, writing and opening an edit wait for nobody: once the list has
  // answered, the step runs on without a key or the heartbeat to wake it.
  bool HasMoreSteps() const override;

 protected:
  // The exchange files read at the start and written on closing, by their
  // index in the table of the four (NBData, NBText, NIData, NIText).
  virtual int ReadCount() const = 0;
  virtual int ReadFile(int i) const = 0;
  virtual int WriteCount() const = 0;
  virtual int WriteFile(int i) const = 0;
  // The edit a list's answer asks for; null shows the list again.
  virtual CTask* MakeEdit(int code, LPARAM value) = 0;
  virtual void Opened() {}
  virtual void EditEnded(int /*result*/) {}
  virtual void Written() {}
  int m_modified = 0;
  // Where the player left the list, for the list shown after an edit.
  ListPlace* GetListPlace() { return &m_listPlace; }

 private:
  int m_index = 0;
  int m_code = 0;
  LPARAM m_value = 0;
  ListPlace m_listPlace;
};

// New-officer registration, from the title menu.
class CNewBushouRegistStep : public CEditorStep {
 public:
  using CEditorStep::CEditorStep;

 protected:
  bool ShowPage(CStartupView& view) override;
  int ReadCount() const override { return 4; }
  int ReadFile(int i) const override { return i; }
  int WriteCount() const override { return 4; }
  int WriteFile(int i) const override { return i; }
  CTask* MakeEdit(int code, LPARAM value) override;
};

// The new-treasure editor, from the editor menu.
class CNewItemEditorStep : public CEditorStep {
 public:
  using CEditorStep::CEditorStep;

 protected:
  bool ShowPage(CStartupView& view) override;
  int ReadCount() const override { return 4; }
  int ReadFile(int i) const override { return i; }
  int WriteCount() const override { return 2; }
  int WriteFile(int i) const override { return 2 + i; }
  CTask* MakeEdit(int code, LPARAM value) override;
  void Written() override;
};

// The historical-officer editor, from the editor menu: historical officers
// keep their edits in the edited-officer file, registered ones in the
// exchange files.
class CEditedBushouStep : public CEditorStep {
 public:
  using CEditorStep::CEditorStep;
  ~CEditedBushouStep() override;

 protected:
  bool ShowPage(CStartupView& view) override;
  int ReadCount() const override { return 2; }
  int ReadFile(int i) const override { return i; }
  int WriteCount() const override { return 2; }
  int WriteFile(int i) const override { return i; }
  CTask* MakeEdit(int code, LPARAM value) override;
  void Opened() override;
  void EditEnded(int result) override;
  void Written() override;

 private:
  std::unique_ptr<CEditedBushouFile> m_table;
  int m_historical = -1;  // the historical officer being edited
};

// The event replay, from the editor menu: the list of events seen, and the
// chosen one played on the main map in the test mode.
class CEventReplayStep : public CSimpleStartupStep {
 public:
  // The chosen event plays on the main map; the list comes back after it.
  static constexpr int kReplayPlay = 1004;
  static constexpr int kReplayBack = 1002;

  using CSimpleStartupStep::CSimpleStartupStep;
  void Run() override;
  void OnNotify(int code, LPARAM a, LPARAM b) override;

 protected:
  bool ShowPage(CStartupView& view) override;

 private:
  int m_event = -1;
  int m_savedSpeed = 7;
};

// Takes the collection mark off every new treasure slot left empty.
void UnmarkDeletedNewItems();
