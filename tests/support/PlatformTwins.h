#pragma once
// The twins of the platform's part of the services
// (platform/PlatformServices.h), for the tests of every library: each in
// the part for the object's life, the one before back after it.
#include <functional>
#include <string>
#include <utility>

#include "platform/PlatformServices.h"
#include "platform/media/MediaPath.h"
#include "platform/media/MovieLibraries.h"
#include "platform/sys/Files.h"
#include "platform/sys/Shell.h"
#include "tests/support/UseTwin.h"

// The sound's files found by the test's function.
class CMediaFilesTwin final : public CMediaFiles {
 public:
  explicit CMediaFilesTwin(std::function<std::string(const char* name)> resolve)
      : m_resolve(std::move(resolve)), m_use(PlatformServices().mediaFiles, *this) {}
  std::string Resolve(const char* name) const override { return m_resolve(name); }

 private:
  std::function<std::string(const char* name)> m_resolve;
  CUseTwin<const CMediaFiles> m_use;
};

// The decoder's library files: the system's until the test names another.
class CMovieLibraryFilesTwin final : public tavo::media::MovieLibraryFiles {
 public:
  CMovieLibraryFilesTwin()
      : MovieLibraryFiles(tavo::media::SystemMovieLibraryFiles()), m_use(PlatformServices().movieLibraries, *this) {}

 private:
  CUseTwin<const tavo::media::MovieLibraryFiles> m_use;
};

// The desktop's opener the test names: the recording one unless it names
// the one that starts the opener.
class CShellOpenerTwin final {
 public:
  explicit CShellOpenerTwin(tavo::sys::CShellOpener& opener = tavo::sys::RecordingShellOpener())
      : m_use(PlatformServices().shellOpener, opener) {}

 private:
  CUseTwin<tavo::sys::CShellOpener> m_use;
};

// The file writer's faults as the test makes them: none at first.
class CWriteFaultsTwin final : public tavo::sys::CWriteFaults {
 public:
  CWriteFaultsTwin() : m_use(PlatformServices().writeFaults, *this) {}
  // The next `count` writers fail at `where` with the error `err`.
  void Inject(tavo::sys::WriteFaultPoint where, int err, int count = 1) {
    m_where = where;
    m_err = err;
    m_count = count;
  }
  // The next `count` commits stop just before the rename.
  int crashes = 0;

  int Take(tavo::sys::WriteFaultPoint where) override {
    if (m_count <= 0 || m_where != where) return 0;
    --m_count;
    return m_err;
  }
  bool CrashBeforeRename() override { return crashes > 0 && crashes-- > 0; }

 private:
  tavo::sys::WriteFaultPoint m_where = tavo::sys::WriteFaultPoint::Create;
  int m_err = 0;
  int m_count = 0;
  CUseTwin<tavo::sys::CWriteFaults> m_use;
};
