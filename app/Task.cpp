#include "app/Task.h"

#include "app/GameDoc.h"

namespace {

CView* DocumentMainView(CGameDoc* doc) { return doc ? doc->GetMainView() : nullptr; }

TaskShellHooks MakeHooks() {
  TaskShellHooks hooks;
  hooks.mainView = &DocumentMainView;  // the document base answers this itself
  return hooks;
}

}  // namespace

TaskShellHooks& GetTaskShellHooks() {
  static TaskShellHooks hooks = MakeHooks();
  return hooks;
}

CWnd* GetMainFrameWnd() {
  auto& hooks = GetTaskShellHooks();
  return hooks.mainFrameWnd ? hooks.mainFrameWnd() : nullptr;
}

CTask::CTask(CGameDoc* document) : chainRoot_(this) {
  if (GetMainFrameWnd()) {
    auto& hooks = GetTaskShellHooks();
    document_ = hooks.activeGameDocument ? hooks.activeGameDocument() : nullptr;
  } else {
    document_ = document;
  }
}

CTask::CTask(CTask* parent) : document_(parent ? parent->document_ : nullptr), parent_(parent) {}

CTask::~CTask() {
  // A root ends the whole chain below it; a child has already been unlinked
  // by the Release that deletes it, as has a finished task its holder kept.
  if (IsRoot() && !orphaned_) Release();
  // Tasks held elsewhere outlive the chain they were on.
  if (child_) Detach(child_);
}

void CTask::Reinit(CTask* parent) {
  // Still the old parent's child, the task stays on its chain, now as its end.
  const bool linked = parent_ && parent_->child_ == this;
  if (child_) Detach(child_);
  document_ = parent->document_;
  parent_ = parent;
  child_ = nullptr;
  if (linked && chainRoot_)
    chainRoot_->chainEnd_ = this;
  else
    chainRoot_ = nullptr;
  next_ = this;
  request_ = 0;
  childResult_ = -1;
  refCount_ = 0;
  reasonId_ = -1;
  reasonText_ = nullptr;
  orphaned_ = false;
}

// A task no root reaches (made, not yet started) follows its own children.
CTask* CTask::WalkToDeepest() const {
  const CTask* t = this;
  while (t->child_) t = t->child_;
  return const_cast<CTask*>(t);
}

void CTask::Attach(CTask* sub, CTask* root) {
  CTask* last = sub;
  for (CTask* t = sub; t; t = t->child_) {
    t->chainRoot_ = root;
    last = t;
  }
  root->chainEnd_ = last;
}

void CTask::Detach(CTask* sub) {
  for (CTask* t = sub; t && t->chainRoot_; t = t->child_) t->chainRoot_ = nullptr;
}

void CTask::SetChild(CTask* task) {
  CTask* old = child_;
  child_ = task;
  if (chainRoot_) {
    if (old && old != this) Detach(old);
    if (task)
      Attach(task, chainRoot_);
    else
      chainRoot_->chainEnd_ = this;
  }
  if (old && old != this) old->Release();
}

CTask* CTask::GetRoot() const {
  const CTask* t = this;
  while (t->parent_) t = t->parent_;
  return const_cast<CTask*>(t);
}

bool CTask::IsAncestorOf(const CTask* t) const {
  if (t == nullptr || t == this) return false;
  for (const CTask* p = t->parent_; p; p = p->parent_)
    if (p == this) return true;
  return false;
}

bool CTask::IsDescendantOf(const CTask* t) const {
  if (t == nullptr || t == this) return false;
  for (const CTask* c = t->child_; c; c = c->child_)
    if (c == this) return true;
  return false;
}

bool CTask::IsInChainOf(const CTask* t) const {
  if (t == nullptr) return false;
  return t == this || IsAncestorOf(t) || IsDescendantOf(t);
}

CTask* CTask::SetNext(CTask* target, int retain) {
  if (target == nullptr) return next_;
  if (!target->IsInChainOf(this)) target->OnAttach();
  if (retain) target->AddRef();
  CTask* old = next_;
  next_ = target;
  return old;
}

bool CTask::CancelSwitch() {
  if (!HasPendingSwitch()) return false;
  CTask* target = next_;
  next_ = this;
  if (!target->IsAncestorOf(this)) target->Release();
  return true;
}

CTask* CTask::ReplaceChain(CTask* task, int retain) {
  CTask* root = GetRoot();
  CTask* deepest = root->GetDeepest();
  task->Reinit(root);
  deepest->CancelSwitch();
  return deepest->SetNext(task, retain);
}

int CTask::Step() {
  if (IsFree()) {
    if (!Start()) return 0;
    AddRef();
  }
  CTask* p = GetDeepest();
  const int r = 1;
  if (p->HasPendingSwitch()) {
    CTask* t = p->next_;
    p->next_ = p;
    while (p) {
      CTask* u = p->parent_;
      if (t == u) {
        // Back to the parent.
        const int result = p->OnEnd();
        p->EndInChain();
        t->childResult_ = result;
        break;
      }
      if (t->parent_ == p) {
        // A new child of p.
        p->SetChild(t);
        if (!t->Start()) t->Release();
        break;
      }
      // Further up the chain: every task on the way ends, deepest first, and
      // the target keeps the result of the last one (its own direct child).
      t->childResult_ = p->OnEnd();
      p->EndInChain();
      p = u;
    }
  }
  if (r == 1) GetDeepest()->Run();
  return r;
}

int CTask::SendCommand(int a, LPARAM b, LPARAM c) { return GetDeepest()->OnCommand(a, b, c); }

void CTask::SendParam(int a) { GetDeepest()->OnParam(a); }

int CTask::SendNotify(int code, LPARAM a, LPARAM b) {
  GetDeepest()->OnNotify(code, a, b);
  return 1;
}

int CTask::SetRequest(int value) {
  const int old = request_;
  request_ = value;
  return old;
}

bool CTask::PostRequest(int typeCode, int value) {
  for (CTask* t = GetRoot(); t; t = t->child_) {
    if (t->GetTypeCode() == typeCode) {
      t->request_ = value;
      return true;
    }
  }
  return false;
}

bool CTask::RunCheck(int arg) {
  reasonId_ = -1;
  reasonText_ = nullptr;
  return Check(arg);
}

bool CTask::GetReason(CString& text) {
  text.Empty();
  if (reasonId_ == -1) {
    if (reasonText_) text = reasonText_;
  } else {
    GetReasonText(reasonId_, text);
  }
  return !text.IsEmpty();
}

bool CTask::CanRun(CString& text) {
  if (RunCheck(-1)) {
    text.Empty();
    return true;
  }
  GetReason(text);
  return false;
}

// A finished task leaves its parent's chain whoever else holds it: a
// reference taken with AddRef keeps the object for its holder, never the
// task running on in the chain (it would run again after its OnEnd, and
// its second ending would take the holder's reference too).
void CTask::EndInChain() {
  if (Release() <= 0 || !parent_) return;
  if (parent_->child_ == this) {
    parent_->child_ = nullptr;
    if (parent_->chainRoot_) parent_->chainRoot_->chainEnd_ = parent_;
  }
  chainRoot_ = nullptr;
  parent_ = nullptr;
  orphaned_ = true;
}

int CTask::Release() {
  if (!next_->IsInChainOf(this)) {
    // The reference on an outside target goes, and with it the pending
    // switch, so a surviving task never switches to a deleted one.
    CTask* target = next_;
    next_ = this;
    target->Release();
  }
  if (child_) child_->Release();
  const int count = --refCount_;
  if (count == 0 && orphaned_) {
    delete this;
  } else if (count == 0 && parent_) {
    if (parent_->child_ == this) {
      parent_->child_ = nullptr;
      if (parent_->chainRoot_) parent_->chainRoot_->chainEnd_ = parent_;
    }
    if (child_) Detach(child_);  // held elsewhere, it outlives this task
    delete this;
  }
  return count;
}

CTask* CTask::ExchangeRef(CTask*& slot, CTask* task) {
  CTask* old = slot;
  slot = task;
  if (old && old != this) old->Release();
  return old;
}

CView* CTask::GetView() const {
  auto& hooks = GetTaskShellHooks();
  return (hooks.mainView && document_) ? hooks.mainView(document_) : nullptr;
}
