// rmLurn.bin, the second stage of the uninstaller. It is started from its
// copy with the folder depth and the uninstaller's path; the copy is a file
// of no name in memory, gone with the program, so nothing is left waiting
// for a restart. This one notes its arguments (one a line, in the file
// named by RMLURN_RECORD when that is set); a copy an older uninstaller
// made in a private folder (started by its full path) it removes with that
// folder.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
  // A file-size limit fails the record's write (EFBIG) rather than ending
  // this program before it has cleaned up its copy.
  ::signal(SIGXFSZ, SIG_IGN);
  // The uninstaller starts this before it removes anything, so that a copy
  // the system will not run is found while the install stands, and sends
  // one byte on the socket given as standard input once the removal is
  // done. A run that ends before then closes it unsaid: nothing is done.
  if (struct stat in{}; ::fstat(0, &in) == 0 && S_ISSOCK(in.st_mode)) {
    char go = 0;
    ssize_t n = 0;
    while ((n = ::read(0, &go, 1)) < 0 && errno == EINTR) {
    }
    if (n != 1) return 0;
  }
  if (const char* record = std::getenv("RMLURN_RECORD"); record && *record == '/') {
    std::string text;
    for (int i = 0; i < argc; ++i) text += std::string(argv[i]) + "\n";
    // Written beside the target and renamed, so a reader never sees half.
    const std::string temp = std::string(record) + ".part";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      ::close(fd);
      if (ok) ::rename(temp.c_str(), record);
    }
  }
  // Only the copy the uninstaller made: its own fixed name in a folder of its own.
  if (argc > 0 && argv[0][0] == '/') {
    const std::string self = argv[0];
    const std::size_t slash = self.rfind('/');
    if (self.compare(slash + 1, std::string::npos, "~rmLurn.~") == 0) {
      ::unlink(self.c_str());
      ::rmdir(self.substr(0, slash).c_str());
    }
  }
  return 0;
}
