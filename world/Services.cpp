#include "world/Services.h"

#include <cstdio>
#include <cstdlib>

CServices& Services() {
  static CServices services;
  return services;
}

void MissingServicePart(const char* part) {
  std::fprintf(stderr, "tavo: the game has no %s\n", part);
  std::abort();
}
