#include "world/RecordIo.h"

namespace {
bool IsBig5Lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
}  // namespace

int Big5FieldLength(const char* src, int maxBytes) {
  if (!src || maxBytes <= 0) return 0;
  int i = 0;
  while (i < maxBytes && src[i] != 0) {
    if (IsBig5Lead(static_cast<unsigned char>(src[i]))) {
      if (i + 1 >= maxBytes || src[i + 1] == 0) break;
      i += 2;
    } else {
      ++i;
    }
  }
  return i;
}

// Every text field of the records is stored through here: cut at a
// character boundary and kept terminated, even where the record's own field
// is one byte longer and would take a text that fills it without one, so a
// name never runs on into the next field nor ends in half a character.
void StoreBig5(char* dst, int maxBytes, const char* src) {
  int n = Big5FieldLength(src, maxBytes);
  std::memset(dst, 0, static_cast<std::size_t>(maxBytes) + 1);
  if (n > 0) std::memcpy(dst, src, static_cast<std::size_t>(n));
}
