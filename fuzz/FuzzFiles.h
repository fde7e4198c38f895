#pragma once
// The fuzz targets read their input from disk, as the game reads its files.
// Every file lives in one private temporary folder that goes, with all it
// holds, when the fuzzer exits.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/PlatformServices.h"

namespace fuzz {

// The platform's part as the game has it: the targets wire no game.
inline void UseSystemPlatform() {
  static CPlatformServices platform = SystemPlatformServices();
  PlaceServicePart(&platform);
}

inline const std::string& Folder() {
  // Never destroyed: the clean-up at exit still needs it.
  static const std::string* folder = [] {
    char dir[] = "/tmp/tavo-fuzz-XXXXXX";
    if (!::mkdtemp(dir)) std::abort();
    auto* path = new std::string(std::string(dir) + "/");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(Folder(), ec);
    });
    return path;
  }();
  return *folder;
}

// A subfolder of the private folder (made on demand), with its slash.
inline std::string SubFolder(const std::string& name) {
  const std::string path = Folder() + name + "/";
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return path;
}

// Writes the bytes as `name` in `folder` (the private folder by default)
// and returns the path.
inline std::string Put(const std::string& name, const std::uint8_t* data, std::size_t size,
                       const std::string& folder = std::string()) {
  const std::string path = (folder.empty() ? Folder() : folder) + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  return path;
}

// Points the game's data and user folders into the private folder.
inline void UsePrivateFolders() {
  ::setenv("TAVO_DATA", SubFolder("data").c_str(), 1);
  ::setenv("TAVO_HOME", SubFolder("home").c_str(), 1);
  ::setenv("TAVO_BACKEND", "null", 1);
  UseSystemPlatform();
}

}  // namespace fuzz
