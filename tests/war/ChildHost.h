#pragma once
// A root task for a war test: it starts the one child it is given and, once
// control comes back, marks itself done and keeps the child's result.
#include "app/GameProcess.h"

namespace wartest {

template <class Base>
class CChildHost : public Base {
 public:
  explicit CChildHost(CGameDoc* doc) : Base(doc) {}
  void Run() override {
    if (child) {
      CTask* c = child;
      child = nullptr;
      this->SetNext(c, 1);
      return;
    }
    result = this->GetChildResult();
    done = true;
  }
  CTask* child = nullptr;
  bool done = false;
  int result = -1;
};

}  // namespace wartest
