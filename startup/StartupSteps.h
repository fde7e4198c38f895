#pragma once
// The start-up steps: each shows one start-up page on the start-up view,
// waits for the page's answer (which reaches it as a task notification
// through the document), writes what the answer carries where its creator
// asked, and ends with a result code that the creator reads.
#include <array>

#include "app/GameProcess.h"

class CStartupView;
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
void ShowStartupMessage(CGameProcess* process, int messageId);

// The shape most steps share: show in 1000, wait in 1001, end in 0-2.
class CSimpleStartupStep : public CStartupStepTask {
 public:
  using CStartupStepTask::CStartupStepTask;
  void Run() override;
  int OnEnd() override { return m_result; }
  int GetResult() const { return m_result; }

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

// The exchange files of registered officers and treasures. Their readers
// and writers come with the data editors; until then no file is read and
// every reader reports "nothing there" (12).
struct ExchangeFileIo {
  int (*read)(CTask* parent, const char* fileName) = nullptr;
};
ExchangeFileIo& GetExchangeFileIo();
// What an unusable exchange file clears.
void ResetRegisteredBushou();
void ResetNewBushouRecords();
void ClearNewItemNames();
void ResetNewItemRecords();
