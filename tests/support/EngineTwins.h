#pragma once
// The twins of the engine's part of the services (engine/EngineServices.h),
// for the tests of every library from the engine up: each call goes to the
// test's function where it gave one, else to the headless twin.
#include <functional>

#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"
#include "engine/FontCache.h"

class CEngineAlertsTwin : public CEngineAlerts {
 public:
  std::function<void(const char* text)> message;
  std::function<void(const char* text)> graphic;

  void ShowMessageFailure(const char* text) override {
    if (message)
      message(text);
    else
      HeadlessEngineAlerts().ShowMessageFailure(text);
  }
  void ShowGraphicFailure(const char* text) override {
    if (graphic)
      graphic(text);
    else
      HeadlessEngineAlerts().ShowGraphicFailure(text);
  }
};

class CFontObjectsTwin : public CFontObjects {
 public:
  std::function<void*(const FontDescription& description)> create;
  std::function<void(void* font)> release;

  void* Create(const FontDescription& description) override {
    return create ? create(description) : HeadlessFontObjects().Create(description);
  }
  void Release(void* font) override {
    if (release)
      release(font);
    else
      HeadlessFontObjects().Release(font);
  }
};
