#pragma once
// CGameProcess: the task every game process derives from. It adds typed
// access to document, view and frame, the command query of the menus, and
// display slots (messages, speeches, pictures, scenes) that forward to the
// document and that a process may override. CMainSequenceProcess is the root
// task of the whole game: opening, title, set-up, the monthly loop, ending.
#include <string>
#include <vector>

#include "app/MainSequence.h"
#include "app/SequencePhases.h"
#include "app/Task.h"

class CTavoDoc;
class CTavoView;
class CMainFrame;
class CMainMapView;
class CGameData;
class CBushou;
class CToshi;
class CKunshu;
class CGameObject;
class CObList;
class CSceneScript;
class CSceneDialogue;

// Steps of a process run from 1000; 0, 1 and 2 finish it.
constexpr int kProcessFirstState = 1000;

class CGameProcess : public CTask {
 public:
  explicit CGameProcess(CGameDoc* document) : CTask(document) {}
  explicit CGameProcess(CTask* parent) : CTask(parent) {}

  // ---- virtual operations after CTask's ----
  virtual bool QueryCommand(int commandId, int& enabled, CString& text);
  virtual void CreateCommandTask(int commandId, CTask*& task) {
    (void)commandId;
    task = nullptr;
  }
  virtual void GetCommandState(int commandId, int& enabled, CString& text);
  virtual void DoShowMessage(const char* text, int sound);
  virtual void DoShowMessage2(const char* text, int sound);
  virtual void DoShowNamedSpeech(const char* name, int faceImage, const char* text, int sound, int flag);
  virtual void DoShowBushouSpeech(CBushou* bushou, const char* text, int sound, int flag);
  virtual void DoShowPictureMessage(int picture, const char* text, int sound);
  virtual int DoPlayScene(CSceneScript* script, CSceneDialogue* dialogue);
  virtual int DoPlaySceneEx(CSceneScript* script, CSceneDialogue* dialogue, int dim);
  virtual void DoShowPicture(int pictureNumber);
  virtual void DoShowWarStatus(CObList* units, int kind);
  virtual void DoShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f);
  virtual bool IsBusy() { return false; }

  // ---- access ----
  CTavoDoc* GetDocument() const;
  CTavoView* GetView() const;
  CGameData* GetGameData() const;
  bool QueryBusy() const;

  // ---- shortcuts through the slots ----
  void ShowMessage(const char* text, int sound) { DoShowMessage(text, sound); }
  void ShowMessage2(const char* text, int sound) { DoShowMessage2(text, sound); }
  void ShowNamedSpeech(const char* name, int faceImage, const char* text) {
    DoShowNamedSpeech(name, faceImage, text, 87, 0);
  }
  void ShowNamedSpeechEx(const char* name, int faceImage, const char* text, int flag) {
    DoShowNamedSpeech(name, faceImage, text, 87, flag);
  }
  void ShowNamedSpeechWait(const char* name, int faceImage, const char* text, int sound) {
    DoShowNamedSpeech(name, faceImage, text, sound, 0);
  }
  void ShowBushouSpeech(CBushou* b, const char* text) { DoShowBushouSpeech(b, text, 87, 0); }
  void ShowBushouSpeechEx(CBushou* b, const char* text, int flag) { DoShowBushouSpeech(b, text, 87, flag); }
  void ShowBushouSpeechWait(CBushou* b, const char* text, int sound) { DoShowBushouSpeech(b, text, sound, 0); }
  void ShowPictureMessage(int picture, const char* text, int sound) { DoShowPictureMessage(picture, text, sound); }
  int PlayScene(CSceneScript* script, CSceneDialogue* dialogue) { return DoPlayScene(script, dialogue); }
  int PlaySceneEx(CSceneScript* script, CSceneDialogue* dialogue, int dim) {
    return DoPlaySceneEx(script, dialogue, dim);
  }
  void ShowPicture(int pictureNumber) { DoShowPicture(pictureNumber); }
  void ShowWarStatus(CObList* units, int kind) { DoShowWarStatus(units, kind); }
  void ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) {
    DoShowWarStatusEx(text, a, b, c, d, e, g, f);
  }

  // A changed value: message 4081 (oldValue < 0), 4082 (rise) or 4083 (fall).
  void ReportChange(const char* label, int newValue, int oldValue, int sound);
  // The value-change reports of the entities (texts: app/ChangeReport.h);
  // each shows at most one message, with the caller's sound.
  void ReportObjectChange(CGameObject* object, int column, int oldValue, int sound);
  void ReportBushouChange(CBushou* bushou, int column, int amount, int sound);
  void ReportBushouPairChange(CBushou* bushou, int oldMerit, int oldFame, int sound);
  void ReportRelationChange(CBushou* bushou, CBushou* other, int oldValue, int sound);
  void ReportToshiChange(CBushou* bushou, CToshi* toshi, int oldValue, int sound);
  void ReportKunshuRelationChange(CKunshu* kunshu, CKunshu* other, int oldValue, int sound);

 private:
  void ShowReport(const CString& text, int sound);
};

CMainFrame* GetMainFrame();

class CMainMapProcess : public CGameProcess {
 public:
  using CGameProcess::CGameProcess;
  CMainMapView* GetMainMapView() const;
};

// The phases the stand-ins ran, in order (names like "title").
std::vector<std::string>& GetPhaseLog();

class CMainSequenceProcess : public CGameProcess {
 public:
  explicit CMainSequenceProcess(CGameDoc* document);
  int GetTypeCode() const override { return 0x8000; }
  bool Start() override { return true; }
  void Run() override;
  int GetState() const { return m_state; }
  void SetState(int state) { m_state = state; }

 private:
  void HandleRequest();
  void Push(CTask* child, int nextState);
  void PushPhase(SequencePhase phase, int nextState);
  void Branch();

  int m_state = sequence::kMovie;
};

class CMainSequenceRequest : public CGameProcess {
 public:
  explicit CMainSequenceRequest(int state) : CGameProcess(static_cast<CGameDoc*>(nullptr)), m_state(state) {}
  void Run() override;

 private:
  int m_state;
};
