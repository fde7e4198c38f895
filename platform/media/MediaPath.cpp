/*
 * Turns media file names into paths: ResolveMediaPath asks the CMediaFiles held by
 * PlatformServices, and the implementation here hands names to the tavo::sys file layer.
 */
#include "platform/media/MediaPath.h"

#include "platform/PlatformServices.h"
#include "platform/sys/Files.h"

namespace {

class CDataFolderMediaFiles final : public CMediaFiles {
 public:
  std::string Resolve(const char* name) const override { return tavo::sys::ResolveGameFilePath(name, false); }
};

}  // namespace

const CMediaFiles& DataFolderMediaFiles() {
  static const CDataFolderMediaFiles files;
  return files;
}

std::string ResolveMediaPath(const char* name) {
  if (!name) return {};
  return PlatformServices().mediaFiles->Resolve(name);
}
