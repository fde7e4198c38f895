#include "platform/backend/Backend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavo::backend {

namespace {
std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> backend;
  return backend;
}
}  // namespace

Backend& Get() {
  auto& slot = Slot();
  if (!slot) {
    const char* choice = std::getenv("TAVO_BACKEND");
    if (choice && std::strcmp(choice, "null") == 0) {
      slot = MakeNullBackend();
    } else {
      slot = MakeSdlBackend();
      if (!slot) {
        std::fprintf(stderr, "tavo: no display, running headless\n");
        slot = MakeNullBackend();
      }
    }
  }
  return *slot;
}

void Set(std::unique_ptr<Backend> backend) { Slot() = std::move(backend); }

}  // namespace tavo::backend
