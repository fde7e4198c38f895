#pragma once
// The game's services: what a subsystem calls across a library layer (a
// screen above it, a dialog, the sound, another subsystem's makers), one
// part a subsystem in its own slot (platform/Service.h), and the presenter
// every layer from the world up speaks through, here. WireGame (wiring/)
// fills them with the game's own services or their headless twins; tests
// take theirs from tests/support/TestServices.h. docs/ARCHITECTURE.md tells
// how a new subsystem adds its part.
#include "platform/Service.h"

class CPresenter;

// The presenter of a services object nobody wired: each call ends the
// program, naming the presenter (world/Presenter.h has the interface).
CPresenter& UnwiredPresenter();

struct CServices {
  static constexpr const char* kPresenterName = "presenter";
  // Messages, speeches and questions: the game's windows, or the recording
  // twin (PresenterRecord()) of a run without them.
  Service<CPresenter> presenter = UnwiredPresenter();
};

// The services the game was wired with.
CServices& Services();
