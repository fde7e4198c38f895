#pragma once
// Where the sound code finds its data files (effects, Music/TrackNN.wav):
// through the platform's part (platform/PlatformServices.h).
#include <string>

class CMediaFiles {
 public:
  virtual std::string Resolve(const char* name) const = 0;

 protected:
  ~CMediaFiles() = default;  // never destroyed (platform/PlatformServices.h)
};

// The game's: the platform's file layer (the user folder, then the data
// folder, names matched without regard to case).
const CMediaFiles& DataFolderMediaFiles();

// The name through the platform's part; empty for a null name.
std::string ResolveMediaPath(const char* name);
