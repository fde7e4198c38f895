#pragma once
// Loading a save slot, saving into one and loading a scenario, as tasks: a
// driver task runs the worker, which does one table per step, and reports a
// failure once at the end.
#include <vector>

#include "app/Task.h"
#include "platform/mfc/String.h"
#include "world/SaveFile.h"

// What the file tasks need of the application shell: one of the
// application's services (AppServices().saveShell).
class CSaveTaskShell {
 public:
  virtual ~CSaveTaskShell() = default;
  // A modal message window; waitCode as the document's message windows take it.
  virtual void ShowMessage(const char* text, int waitCode) = 0;
  // Enables or disables the main window's Close command; answers the old setting.
  virtual bool EnableClose(bool enable) = 0;
};

// Without the application's windows: the platform's message box, and no
// Close command to hold (it answers that Close was enabled).
CSaveTaskShell& HeadlessSaveTaskShell();

// The file-operation result flag.
bool IsFileOpOk();
void SetFileOpOk();
void ClearFileOpOk();

enum SaveSlotOperation { SLOT_LOAD = 0, SLOT_SAVE = 1, SLOT_LOAD_SCENARIO = 2, SLOT_REPORT = 4 };

class CSaveSlotTask : public CTask {
 public:
  CSaveSlotTask(CTask* parent, int operation, int index);
  ~CSaveSlotTask() override;
  void Run() override;
  int OnEnd() override { return IsFileOpOk() ? 1 : 0; }
  bool HasMoreSteps() const override { return true; }
  // The failure text of the workers (at most 511 bytes).
  CString& GetMessageBuffer() { return m_buffer; }

 private:
  bool m_closeWas = true;
  int m_operation;
  int m_subState = 1;
  int m_index;
  CString m_buffer;
};

// The buffer of a slot task parent; null for any other parent.
CString* GetTaskMessageBuffer(CTask* task);

// The file tasks' states: each starts at its first state and goes on one
// table a step. States below them are the framework's (2 ends the task, 3
// reports the damage and ends it).
// The save load: the history cleared, tables Shuu to the game record (to
// the last table in an extended file), then the world rebuilt.
constexpr int kLoadClearHistory = 1000;
constexpr int kLoadFirstTable = 1001;
constexpr int kLoadLastTable = 1014;
constexpr int kLoadRebuild = 1015;
// The scenario load: the information record (the scenario list's), tables
// Shuu to the game record, the new officers, new items and history
// cleared, then the world rebuilt.
constexpr int kScenarioLoadBegin = 1000;
constexpr int kScenarioLoadInfo = 1001;
constexpr int kScenarioLoadFirstTable = 1002;
constexpr int kScenarioLoadLastTable = 1012;
constexpr int kScenarioClearNewOfficers = 1013;
constexpr int kScenarioClearNewItems = 1014;
constexpr int kScenarioClearHistory = 1015;
constexpr int kScenarioRebuild = 1016;
// The save: every table packed, then the file written.
constexpr int kSaveBegin = 1000;
constexpr int kSaveFirstTable = 1001;
constexpr int kSaveLastTable = 1014;
constexpr int kSaveWriteFile = 1015;

// What the two loaders share: the file's body read whole and checked
// before any of it reaches the world, and the record-load flag from then on.
class CBodyLoadTask : public CTask {
 public:
  ~CBodyLoadTask() override;
  bool HasMoreSteps() const override { return true; }

 protected:
  // The loader's own texts for its failures.
  struct Texts {
    const char* openFailed;
    const char* unusable;
    const char* noMemory;
    const char* damaged;
  };
  CBodyLoadTask(CTask* parent, const char* fileName) : CTask(parent), m_fileName(fileName) {}
  // Reads, unscrambles and checks the body; false after putting the reason
  // into the parent's buffer.
  bool ReadBody(bool scenario, const Texts& texts);
  // The record-load flag from the body's acceptance to the end of the load.
  void BeginLoad();
  // The record-load flag ends; the body is freed.
  void EndLoad();
  void Fail(const char* text, const char* reason = nullptr);

  CString m_comment;
  CString m_fileName;
  // The loader's state; both loaders begin at 1000.
  int m_state = kLoadClearHistory;
  std::vector<BYTE> m_body;
  bool m_extended = false;

 private:
  bool m_loading = false;
};

// Reads a save file: Start checks it whole, then one table per step.
class CLoadTask : public CBodyLoadTask {
 public:
  CLoadTask(CTask* parent, const char* fileName) : CBodyLoadTask(parent, fileName) {}
  bool Start() override;
  void Run() override;
  int OnEnd() override;
};

// Reads a scenario file; `expected` is the scenario number asked for (-1 any).
class CScenarioLoadTask : public CBodyLoadTask {
 public:
  CScenarioLoadTask(CTask* parent, const char* fileName, int expected = -1)
      : CBodyLoadTask(parent, fileName), m_expected(expected) {}
  bool Start() override;
  void Run() override;
  int OnEnd() override;

 private:
  int m_expected;
};

// Packs every table into an extended-layout body, one per step, then writes
// the file through a temporary file.
class CSaveTask : public CTask {
 public:
  CSaveTask(CTask* parent, const char* fileName);
  bool Start() override;
  void Run() override;
  int OnEnd() override;
  bool HasMoreSteps() const override { return true; }

 private:
  bool WriteFile();
  CString m_fileName;
  std::vector<BYTE> m_body;
  int m_state = kSaveBegin;
};
