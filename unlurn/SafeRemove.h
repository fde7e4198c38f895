#pragma once
// Removal that never reaches outside the folder it was given: a path is
// taken only when it is absolute, free of ".", ".." and empty parts and lies
// inside the folder; it is walked from the folder one part at a time without
// following a symbolic link, and removed relative to the folder that holds
// it. A link is removed as a link; a folder goes only when it is empty.
// "*" and "?" are plain characters.
#include <string>
#include <vector>

namespace unlurn {

// True for a name that stands for one entry of a folder ("a.ttf"), not a
// path ("", ".", "..", anything with a slash).
bool IsSingleName(const std::string& name);
// Whether `path` is `folder` itself or lies below it, by its words alone;
// `parts` receives the parts below. False for a path that is not absolute or
// holds "." , ".." or empty parts.
bool PathBelow(const std::string& folder, const std::string& path, std::vector<std::string>& parts);

// Called after each entry a removal takes away (a test's look-out), or
// nothing.
void SetRemovalWatch(void (*watch)());

class SafeFolder {
 public:
  enum class Outcome {
    Removed,
    Missing,   // nothing of that name (the count as removed)
    Refused,   // a part on the way is a link or not a folder: never entered
    Failed,    // it is there and stays (errno in `error`)
  };
  // `folder` is absolute; no trailing slash needed.
  explicit SafeFolder(std::string folder);
  // The folder already open as `base` (borrowed, kept open by the caller):
  // everything is reached from that descriptor downwards, whatever is put
  // at `folder`'s name meanwhile; `folder` only names what is told.
  SafeFolder(std::string folder, int base);

  // A file (or link) at `parts` below the folder; never a folder.
  Outcome RemoveFile(const std::vector<std::string>& parts, int* error = nullptr) const;
  // An empty folder at `parts`; no parts: the folder itself.
  Outcome RemoveFolder(const std::vector<std::string>& parts, int* error = nullptr) const;
  // Whether something that is not a folder is there (a link counts, unfollowed).
  bool HasFile(const std::vector<std::string>& parts) const;
  // Whether anything at all is there, a folder too (a link counts, unfollowed).
  bool Exists(const std::vector<std::string>& parts) const;
  // Whether a part on the way to `parts` is a link or not a folder.
  bool Blocked(const std::vector<std::string>& parts) const;
  // Whether a regular file there still opens for reading.
  bool OpensForReading(const std::vector<std::string>& parts) const;
  // Opens the regular file at `parts` for reading; -1 when it cannot.
  int OpenFile(const std::vector<std::string>& parts) const;

 private:
  // The folder holding the last part, opened; -1 with `refused` set when a
  // part on the way is a link or not a folder.
  int OpenParent(const std::vector<std::string>& parts, bool& refused, int& err) const;
  Outcome RemoveEntry(const std::vector<std::string>& parts, bool folder, int* error) const;
  // The held folder itself, from the folder above it, only while its name
  // there still names it.
  Outcome RemoveHeldFolder(int* error) const;
  std::string folder_;
  int base_ = -1;
};

}  // namespace unlurn
