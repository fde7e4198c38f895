#include "tools/SampleData.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "tools/AviWriter.h"
#include "tools/HelpKit.h"
#include "tools/ImageKit.h"
#include "tools/KitArt.h"
#include "tools/MessageCompiler.h"
#include "tools/SoundKit.h"

namespace tavo::tool {

namespace {

std::string FileStamp(const char* path) {
  struct stat st {};
  if (::stat(path, &st) != 0) return "unknown";
  std::ostringstream s;
  s << st.st_size << ':' << st.st_mtim.tv_sec << '.' << st.st_mtim.tv_nsec;
  return s.str();
}

// Which build of the program wrote the set.
std::string BuildStamp() { return FileStamp("/proc/self/exe"); }

// Which builds of the named files wrote the set.
std::string BuildStamp(const std::string& files) {
  if (files.empty()) return BuildStamp();
  std::string stamp;
  std::size_t from = 0;
  while (from <= files.size()) {
    const std::size_t end = std::min(files.find('|', from), files.size());
    if (end > from) stamp += FileStamp(files.substr(from, end - from).c_str()) + ' ';
    from = end + 1;
  }
  return stamp;
}

// What the message sources say, which are read as they stand when a set is
// written. Times are not enough: a checkout, a merge or a copy can give a
// changed file an older time than the newest one, and the set would stay
// stale. The sources are small, so every file's name and bytes count.
std::string SourcesStamp(const std::filesystem::path& dir) {
  std::error_code ec;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, ec)) {
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
  const auto mix = [&hash](const char* data, std::size_t size) {
    for (const char* end = data + size; data != end; ++data) {
      hash ^= static_cast<unsigned char>(*data);
      hash *= 1099511628211ull;
    }
  };
  // Each file is read in blocks rather than a character at a time: every
  // data set a test asks for is stamped first, and most sets are already there.
  std::vector<char> block(1 << 16);
  for (const auto& file : files) {
    const std::string name = file.lexically_relative(dir).generic_string();
    mix(name.data(), name.size() + 1);
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return "unreadable " + name;
    std::uint64_t size = 0;
    while (in) {
      in.read(block.data(), static_cast<std::streamsize>(block.size()));
      mix(block.data(), static_cast<std::size_t>(in.gcount()));
      size += static_cast<std::uint64_t>(in.gcount());
    }
    if (in.bad()) return "unreadable " + name;
    mix(reinterpret_cast<const char*>(&size), sizeof size);
  }
  std::ostringstream s;
  s << files.size() << '#' << std::hex << hash;
  return s.str();
}

std::string ReadStamp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string stamp;
  std::getline(in, stamp);
  return stamp;
}

class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace

namespace {

// Writes a set with `write` unless `dir` holds one from this build and key.
template <class Write>
std::string EnsureSet(const std::filesystem::path& dir, const std::string& key, Write write,
                      const std::string& builtBy = {}) {
  std::error_code ec;
  std::filesystem::create_directories(dir.parent_path(), ec);
  FolderLock lock(dir.string() + ".lock");
  if (!lock.Held()) return "cannot lock " + dir.string();
  // A set drawn with the team's id labels is another set than one without.
  const std::string stamp = BuildStamp(builtBy) + ' ' + key + (art::LabelsWanted() ? " labelled" : "");
  if (ReadStamp(dir / ".complete") == stamp) return {};

  // Written beside the folder and swapped in whole, so nobody sees half a set.
  const std::filesystem::path fresh = dir.string() + ".new";
  std::filesystem::remove_all(fresh, ec);
  std::filesystem::create_directories(fresh, ec);
  if (ec) return "cannot make " + fresh.string();
  std::string error = write(fresh);
  if (!error.empty()) return error;
  {
    std::ofstream out(fresh / ".complete");
    out << stamp << '\n';
    if (!out) return "cannot write " + (fresh / ".complete").string();
  }
  std::filesystem::remove_all(dir, ec);
  std::filesystem::rename(fresh, dir, ec);
  if (ec) return "cannot move " + fresh.string() + " to " + dir.string();
  return {};
}

}  // namespace

std::string EnsureStartupData(const std::filesystem::path& dir, const std::string& builtBy) {
  return EnsureSet(
      dir, "startup " + SourcesStamp(MessageSourceDir()),
      [](const std::filesystem::path& fresh) {
        std::string error = WriteImageKit(fresh, 1);
        if (error.empty()) error = WriteSoundKit(fresh, 1);
        if (error.empty()) error = CompileMessageFiles(MessageSourceDir(), fresh);
        if (error.empty()) error = WriteMovieKit(fresh, 1);
        if (error.empty()) error = WriteHelpBooks(fresh, 1);
        return error;
      },
      builtBy);
}

std::string EnsurePictureData(const std::filesystem::path& dir, int seed, const std::filesystem::path& messages,
                              const std::string& builtBy) {
  return EnsureSet(
      dir, "pictures " + std::to_string(seed) + ' ' + SourcesStamp(messages),
      [&](const std::filesystem::path& fresh) {
        std::string error = WriteImageKit(fresh, static_cast<std::uint32_t>(seed));
        if (error.empty()) error = CompileMessageFiles(messages, fresh);
        return error;
      },
      builtBy);
}

std::string EnsureMessageData(const std::filesystem::path& dir, const std::filesystem::path& messages,
                              const std::string& builtBy) {
  return EnsureSet(
      dir, "messages " + SourcesStamp(messages),
      [&](const std::filesystem::path& fresh) { return CompileMessageFiles(messages, fresh); }, builtBy);
}

}  // namespace tavo::tool
