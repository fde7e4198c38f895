#pragma once
// The twins of the engine's part of the services (engine/EngineServices.h),
// for the tests of every library from the engine up: each call goes to the
// test's function where it gave one, else to the headless twin.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"
#include "engine/FontCache.h"
#include "engine/GameFile.h"
#include "engine/SoundManager.h"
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

// A sound device that plays every music track and effect, noting the
// effects' files, for the object's length: the sound manager is opened over
// it, and closed before it goes.
class CFakeSound {
 public:
  CFakeSound() {
    Effects().clear();
    InitSound(nullptr);
    EnableBGM(TRUE);
    EnableSE(TRUE);
  }
  ~CFakeSound() { TermSound(); }
  CFakeSound(const CFakeSound&) = delete;
  CFakeSound& operator=(const CFakeSound&) = delete;
  static std::vector<std::string>& Effects() {
    static std::vector<std::string> effects;
    return effects;
  }

 private:
  static const SoundLibraryCalls& Library() {
    static const SoundLibraryCalls library = {
        .CDAudioInitialize = [] { return TRUE; },
        .CDAudioOpen = [](LPCSTR) { return 1; },
        .CDAudioPlayTrack = [](int, int, BOOL) { return TRUE; },
        .CDAudioNextPlayTrack = [](int, int, BOOL) { return TRUE; },
        .CDAudioStop = [](int, int) { return TRUE; },
        .CDAudioIsPlaying = [](int) { return FALSE; },
        .CDAudioGetDriveLetter = [](int) { return 'Q'; },
        .CDAudioClose = [](int) { return TRUE; },
        .CDAudioTerminate = [] { return TRUE; },
        .WaveDeviceCheck = [] { return TRUE; },
        .WaveInitialize = [] { return TRUE; },
        .WaveIsPlaying = [] { return FALSE; },
        .WaveStart =
            [](LPCSTR path, int) {
              Effects().emplace_back(path ? path : "");
              return TRUE;
            },
        .WaveStop = [] {},
        .WaveTerminate = [] {},
    };
    return library;
  }
  CUseTwin<const SoundLibraryCalls> m_use{EngineServices().soundLibraries, Library()};
};
