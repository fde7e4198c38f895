#pragma once
// CTask: the unit of game flow. Tasks form one chain from the root (owned by
// the document) down to the deepest running task; Step on the root advances
// the chain by at most one switch and one Run.
#include "engine/TypedObject.h"
#include "platform/mfc/String.h"
#include "platform/win/Types.h"

class CGameDoc;
class CView;
class CWnd;

class CTask : public CTypedObject {
 public:
  // A root task. While the application has a main window, the frame's active
  // game document is used and the argument is ignored.
  explicit CTask(CGameDoc* document);
  // A child task: the document is taken from the parent.
  explicit CTask(CTask* parent);
  ~CTask() override;

  CTask(const CTask&) = delete;
  CTask& operator=(const CTask&) = delete;

  // Virtual operations, in slot order after CTypedObject's.
  virtual void OnAttach() {}
  virtual bool Start() { return Check(-1); }
  virtual void Run() = 0;
  virtual int OnEnd() { return 1; }
  virtual int OnCommand(int /*a*/, LPARAM /*b*/, LPARAM /*c*/) { return 0; }
  virtual void OnParam(int /*a*/) {}
  virtual void OnNotify(int /*code*/, LPARAM /*a*/, LPARAM /*b*/) {}
  virtual bool Check(int /*arg*/) { return true; }
  virtual void GetReasonText(int /*id*/, CString& /*text*/) {}
  // True for a task that does its work a piece per step and never waits for
  // input (a file read one table per step): the idle loop steps it again at
  // once instead of at the next heartbeat.
  virtual bool HasMoreSteps() const { return false; }

  // One step of the whole tree; called on the root once per idle call.
  int Step();

  // Chain navigation. A root keeps the end of its chain up to date as
  // children come and go, so asking any task on it for the deepest task
  // costs nothing however deep the chain is.
  CTask* GetDeepest() const {
    return chainRoot_ ? chainRoot_->chainEnd_ : WalkToDeepest();
  }
  CTask* GetRoot() const;
  bool IsRoot() const { return parent_ == nullptr; }
  bool IsFree() const { return parent_ == nullptr && refCount_ <= 0; }
  bool HasPendingSwitch() const { return next_ != this; }
  bool IsAncestorOf(const CTask* t) const;
  bool IsDescendantOf(const CTask* t) const;
  bool IsInChainOf(const CTask* t) const;

  // Switching.
  CTask* SetNext(CTask* target, int retain);
  bool CancelSwitch();
  CTask* ReplaceChain(CTask* task, int retain);

  // Forwarding to the deepest task.
  int SendCommand(int a, LPARAM b, LPARAM c);
  void SendParam(int a);
  int SendNotify(int code, LPARAM a, LPARAM b);

  // Requests.
  int SetRequest(int value);
  int GetRequest() const { return request_; }
  bool PostRequest(int typeCode, int value);

  // Reasons.
  void SetReasonId(int id) { reasonId_ = id; }
  // The text is not copied: it must be a static text.
  void SetReasonText(const char* text) { reasonText_ = text; }
  int GetReasonId() const { return reasonId_; }
  bool RunCheck(int arg);
  bool GetReason(CString& text);
  bool CanRun(CString& text);

  // References.
  void AddRef() { ++refCount_; }
  int Release();
  void SetChild(CTask* task);
  CTask* ExchangeRef(CTask*& slot, CTask* task);

  // Access.
  CGameDoc* GetDocument() const { return document_; }
  CTask* GetParent() const { return parent_; }
  CTask* GetChild() const { return child_; }
  int GetChildResult() const { return childResult_; }
  void SetChildResult(int result) { childResult_ = result; }
  int GetRefCount() const { return refCount_; }
  CView* GetView() const;

 private:
  // Back to the state of a fresh child of `parent` (used by ReplaceChain).
  void Reinit(CTask* parent);
  // Ends a task the step finished: its chain's reference goes, and a task
  // still held elsewhere leaves the chain for good.
  void EndInChain();
  // Marks `sub` and the tasks below it as on `root`'s chain and makes the
  // last of them the chain's end; Detach takes them off it.
  static void Attach(CTask* sub, CTask* root);
  CTask* WalkToDeepest() const;
  static void Detach(CTask* sub);

  CGameDoc* document_ = nullptr;
  CTask* parent_ = nullptr;
  CTask* child_ = nullptr;
  CTask* next_ = this;
  // The root whose chain (of child links) this task is on, or null when no
  // root reaches it; on a root, the chain's deepest task.
  CTask* chainRoot_ = nullptr;
  CTask* chainEnd_ = this;
  int request_ = 0;
  int childResult_ = -1;
  int refCount_ = 0;
  int reasonId_ = -1;
  const char* reasonText_ = nullptr;
  // Finished while held elsewhere: off every chain, deleted by the last
  // Release.
  bool orphaned_ = false;
};

// The application's main window; nullptr when there is no application.
CWnd* GetMainFrameWnd();

// Seams filled by the application shell once it exists. Until then there is
// no main window, tasks keep the document they were given, and no view.
struct TaskShellHooks {
  CWnd* (*mainFrameWnd)() = nullptr;
  CGameDoc* (*activeGameDocument)() = nullptr;  // the main frame's active document, if a game document
  CView* (*mainView)(CGameDoc* doc) = nullptr;  // the document's main view
};
TaskShellHooks& GetTaskShellHooks();
