#pragma once
// Little-endian field access for the fixed record layouts of scenario and
// save bodies, and the Big5 text-field rules every record uses.
#include <cstdint>
#include <cstring>

#include "platform/win/Types.h"

inline unsigned GetU8(const BYTE* rec, int off) { return rec[off]; }
inline unsigned GetU16(const BYTE* rec, int off) {
  return static_cast<unsigned>(rec[off]) | (static_cast<unsigned>(rec[off + 1]) << 8);
}
inline std::uint32_t GetU32(const BYTE* rec, int off) {
  return static_cast<std::uint32_t>(rec[off]) | (static_cast<std::uint32_t>(rec[off + 1]) << 8) |
         (static_cast<std::uint32_t>(rec[off + 2]) << 16) | (static_cast<std::uint32_t>(rec[off + 3]) << 24);
}
inline void PutU8(BYTE* rec, int off, std::uint32_t v) { rec[off] = static_cast<BYTE>(v & 0xFF); }
inline void PutU16(BYTE* rec, int off, std::uint32_t v) {
  rec[off] = static_cast<BYTE>(v & 0xFF);
  rec[off + 1] = static_cast<BYTE>((v >> 8) & 0xFF);
}
inline void PutU32(BYTE* rec, int off, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) rec[off + i] = static_cast<BYTE>((v >> (8 * i)) & 0xFF);
}

// Length of `src` up to its NUL, at most `maxBytes`, cut back so that it
// never ends in the lead byte of a double-byte Big5 character.
int Big5FieldLength(const char* src, int maxBytes);

// Stores at most `maxBytes` of `src` into `dst` (which holds maxBytes + 1
// bytes), cut at a character boundary, zero-filled behind; always terminated.
void StoreBig5(char* dst, int maxBytes, const char* src);

// A fixed Big5 text field holding at most N bytes and its terminator.
template <int N>
struct CTextField {
  char bytes[N + 1] = {};
  static constexpr int kMax = N;
  const char* Get() const { return bytes; }
  void Set(const char* s) { StoreBig5(bytes, N, s ? s : ""); }
  void SetLimited(const char* s, int limit) {
    Clear();
    StoreBig5(bytes, limit < N ? limit : N, s ? s : "");
  }
  // From a record field of `width` bytes that need not be terminated.
  void Read(const BYTE* rec, int off, int width) {
    char tmp[256] = {};
    int w = width < 255 ? width : 255;
    std::memcpy(tmp, rec + off, static_cast<std::size_t>(w));
    SetLimited(tmp, w);
  }
  // Into a record field of `width` bytes: the text, zero-padded.
  void Write(BYTE* rec, int off, int width) const {
    std::memset(rec + off, 0, static_cast<std::size_t>(width));
    int n = static_cast<int>(std::strlen(bytes));
    std::memcpy(rec + off, bytes, static_cast<std::size_t>(n < width ? n : width));
  }
  void Clear() { std::memset(bytes, 0, sizeof bytes); }
  bool IsEmpty() const { return bytes[0] == 0; }
};
