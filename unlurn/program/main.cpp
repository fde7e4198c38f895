// The uninstaller program: its whole command line is the path of the
// uninstall-information file.
#include <sys/auxv.h>
#include <sys/stat.h>

#include <string>

#include "platform/PlatformServices.h"
#include "platform/backend/Backend.h"
#include "platform/sys/System.h"
#include "unlurn/Unlurn.h"

int main(int argc, char** argv) {
  tavo::sys::SurviveFileSizeLimit();
  // The uninstaller wires no game: the platform's part is its only one.
  static CPlatformServices platform = SystemPlatformServices();
  PlaceServicePart(&platform);
  unlurn::UnlurnRun run;
  char own[4096];
  const DWORD n = GetModuleFileName(nullptr, own, sizeof own);
  if (n > 0 && n < sizeof own) run.ownPath.assign(own, n);
  // The file the system runs, unless the dynamic loader was started with
  // this program as its argument (the loader is then what runs).
  struct stat image{};
  if (::getauxval(AT_BASE) != 0 && ::stat("/proc/self/exe", &image) == 0) {
    run.imageKnown = true;
    run.imageDev = image.st_dev;
    run.imageIno = image.st_ino;
  }
  // The arguments joined again, so that a path with blanks arrives whole.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) run.commandLine += ' ';
    run.commandLine += argv[i];
  }
  // Without a display its boxes go to standard error: that is no fault.
  tavo::backend::NoteFallbackToHeadless(false);
  unlurn::SystemUi ui;
  return unlurn::RunUnlurn(run, ui);
}
