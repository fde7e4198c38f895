#include "platform/media/MediaPath.h"

#include <atomic>

#include "platform/sys/Files.h"

namespace {
std::atomic<MediaPathResolver> g_resolver{nullptr};
}

void SetMediaPathResolver(MediaPathResolver resolver) { g_resolver = resolver; }

std::string ResolveMediaPath(const char* name) {
  if (!name) return {};
  if (MediaPathResolver r = g_resolver.load()) return r(name);
  return tavo::sys::ResolveGameFilePath(name, false);
}
