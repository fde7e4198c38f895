#pragma once
// The twins of the engine's part of the services (engine/EngineServices.h),
// for the tests of every library from the engine up: each call goes to the
// test's function where it gave one, else to the headless twin.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"
#include "engine/FontCache.h"
#include "engine/GameFile.h"
#include "tests/support/UseTwin.h"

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

// The game's files found in a test's folder, or by its function, in the
// engine's part for the object's life.
class CGameFilesTwin final : public CGameFileResolver {
 public:
  using Resolver = std::function<std::string(const char* name, bool forWriting)>;
  explicit CGameFilesTwin(const std::filesystem::path& folder)
      : CGameFilesTwin([folder = CFolderGameFiles(folder.string())](const char* name, bool forWriting) {
          return folder.Resolve(name, forWriting);
        }) {}
  explicit CGameFilesTwin(Resolver resolve) : m_resolve(std::move(resolve)), m_use(EngineServices().gameFiles, *this) {}
  std::string Resolve(const char* name, bool forWriting) const override { return m_resolve(name, forWriting); }

 private:
  Resolver m_resolve;
  CUseTwin<const CGameFileResolver> m_use;
};
