/*
 * Keeps the program's one backend and chooses it when Get is first called: headless if the
 * environment asks for it, otherwise SDL, with headless as the fallback. A backend given to Set
 * beforehand prevents that choice. The first picture is passed on through PlatformServices, so
 * that part must be placed before anything is presented.
 */
#include "platform/backend/Backend.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/PlatformServices.h"
#include "platform/backend/null/NullBackend.h"
#include "platform/sys/Registry.h"

namespace tavo::backend {

namespace {
std::unique_ptr<Backend>& Slot() {
  static std::unique_ptr<Backend> backend;
  return backend;
}
bool g_noteFallback = true;
}  // namespace

void NoteFallbackToHeadless(bool on) { g_noteFallback = on; }

Backend& Get() {
  auto& slot = Slot();
  if (!slot) {
    const char* choice = std::getenv("TAVO_BACKEND");
    if (choice && std::strcmp(choice, "null") == 0) {
      // A headless program ends when its input runs out (tests install
      // their own backend).
      auto headless = std::make_unique<null::NullBackend>();
      headless->SetEndWhenStuck(true);
      headless->SetShowsPictures(false);
      slot = std::move(headless);
    } else {
      slot = MakeSdlBackend();
      if (!slot) {
        if (g_noteFallback) std::fprintf(stderr, "%s: no display, running headless\n", program_invocation_short_name);
        auto headless = std::make_unique<null::NullBackend>();
        headless->SetEndWhenStuck(true);
        // TAVO_BACKEND=null is a script's choice and takes its first buttons;
        // here a person meant to answer and cannot.
        headless->SetNobodyAnswers(true);
        headless->SetShowsPictures(false);
        slot = std::move(headless);
      }
    }
  }
  return *slot;
}

// The previous backend is destroyed here, so references taken earlier from Get no longer hold.
// After a null pointer the next Get chooses afresh.
void Set(std::unique_ptr<Backend> backend) { Slot() = std::move(backend); }

namespace {
bool firstFrameTold = false;

class CUnwatchedFirstFrame final : public CFirstFrameWatch {
 public:
  void OnFirstFrame() override {}
};
}  // namespace

CFirstFrameWatch& UnwatchedFirstFrame() {
  static CUnwatchedFirstFrame watch;
  return watch;
}

void FirstFramePresented() {
  if (firstFrameTold) return;
  // Set before the call, so a watch that presents a picture itself is not told twice.
  firstFrameTold = true;
  PlatformServices().firstFrame->OnFirstFrame();
}

void EndOnLostDisplay(const char* display) {
  std::fprintf(stderr, "%s: the display %s is gone; the game ends\n", program_invocation_short_name,
               display && *display ? display : "(unnamed)");
  std::fflush(stderr);
  // _exit runs no exit handlers, so the registry must be written here by hand.
  tavo::sys::FlushRegistry();
  ::_exit(1);
}

}  // namespace tavo::backend
