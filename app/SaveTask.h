#pragma once
// Loading a save slot, saving into one and loading a scenario, as tasks: a
// driver task runs the worker, which does one table per step, and reports a
// failure once at the end.
#include <vector>

#include "app/Task.h"
#include "platform/mfc/String.h"
#include "world/SaveFile.h"

// What the file tasks need of the application shell. Until the shell fills
// them, messages go to the platform's message box and Close stays as it is.
struct SaveTaskShell {
  // A modal message window; waitCode as the document's message windows take it.
  void (*showMessage)(const char* text, int waitCode) = nullptr;
  // Enables or disables the main window's Close command; answers the old setting.
  bool (*enableClose)(bool enable) = nullptr;
};
SaveTaskShell& GetSaveTaskShell();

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

// Reads a save file: Start checks it whole, then one table per step.
class CLoadTask : public CTask {
 public:
  CLoadTask(CTask* parent, const char* fileName);
  ~CLoadTask() override;
  bool Start() override;
  void Run() override;
  int OnEnd() override;

 private:
  void Fail(const CString& text);
  CString m_comment;
  CString m_fileName;
  int m_state = 1000;
  std::vector<BYTE> m_body;
  bool m_extended = false;
  bool m_loading = false;
};

// Reads a scenario file; `expected` is the scenario number asked for (-1 any).
class CScenarioLoadTask : public CTask {
 public:
  CScenarioLoadTask(CTask* parent, const char* fileName, int expected = -1);
  ~CScenarioLoadTask() override;
  bool Start() override;
  void Run() override;
  int OnEnd() override;

 private:
  void Fail(const CString& text);
  CString m_comment;
  CString m_fileName;
  int m_expected;
  int m_state = 1000;
  std::vector<BYTE> m_body;
  bool m_loading = false;
};

// Packs every table into an extended-layout body, one per step, then writes
// the file through a temporary file.
class CSaveTask : public CTask {
 public:
  CSaveTask(CTask* parent, const char* fileName);
  bool Start() override;
  void Run() override;
  int OnEnd() override;

 private:
  bool WriteFile();
  CString m_fileName;
  std::vector<BYTE> m_body;
  int m_state = 1000;
};
