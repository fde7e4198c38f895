#pragma once
// Big5 (code page 950) text: byte classification and conversion to and from
// Unicode. The user-defined areas (0x8140–0xA0FE, 0xFA40–0xFEFE and
// 0xC6A1–0xC8FE) map to the Private Use Area, where the game's
// extra-character font supplies their glyphs.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/win/Types.h"

namespace text {

constexpr bool IsBig5Lead(BYTE b) { return b >= 0x81 && b <= 0xFE; }
constexpr bool IsBig5Trail(BYTE b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE); }
// True for the code of a user-defined character (lead << 8 | trail).
bool IsUserDefined(WORD code);

// Bytes taken by the character at s[0] of n bytes: 2 for a lead byte
// followed by a trail byte, else 1 (a stray lead byte stands alone); 0 for n = 0.
inline std::size_t CharLength(const char* s, std::size_t n) {
  if (n == 0) return 0;
  if (n >= 2 && IsBig5Lead(static_cast<BYTE>(s[0])) && IsBig5Trail(static_cast<BYTE>(s[1]))) return 2;
  return 1;
}

// Searches that walk the text character by character: a trail byte may be
// any ASCII byte from 0x40 to 0x7E (許 is A5 5C, a backslash), so a byte
// search for '\\', '|', '@' or a letter finds half a character. Each answers
// the offset of a single-byte character, npos when there is none.
inline std::size_t FindSingle(std::string_view s, char c, std::size_t from = 0) {
  for (std::size_t i = from; i < s.size(); i += CharLength(s.data() + i, s.size() - i))
    if (s[i] == c && CharLength(s.data() + i, s.size() - i) == 1) return i;
  return std::string_view::npos;
}
inline std::size_t FindLastSingleOf(std::string_view s, std::string_view set) {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t k = CharLength(s.data() + i, s.size() - i);
    if (k == 1 && set.find(s[i]) != std::string_view::npos) last = i;
    i += k;
  }
  return last;
}

// Line breaking as Chinese text is set, for every routine that wraps: a
// closing mark (，。、！？：；」』）》〉… and the ASCII ) ] } , . ! ? : ; %)
// never begins a line, an opening one (「『（《〈 and ( [ {) never ends
// one, a run of ASCII letters and digits (a year, a figure) stays whole and
// a figure keeps the word after it ("202年").
bool IsClosingMark(const char* s, std::size_t n);
bool IsOpeningMark(const char* s, std::size_t n);
// Whether a line may break between the character a (of an bytes) and the
// character b (of bn bytes) that follows it.
bool CanBreakBetween(const char* a, std::size_t an, const char* b, std::size_t bn);

// A single byte (< 0x100) or a double-byte code (lead << 8 | trail) to its
// Unicode code point; 0 when it has none.
char32_t Big5ToUnicode(WORD code);
// The Big5 code of a code point (a single byte below 0x80, else
// lead << 8 | trail); 0 when Big5 cannot hold it.
WORD UnicodeToBig5(char32_t u);

// Whole texts. Big5ToUtf8 writes U+FFFD for bytes without a character.
std::string Big5ToUtf8(std::string_view big5);
// Typed text (UTF-8 from the input system) to Big5. False, with `out`
// untouched, when the UTF-8 is malformed or holds a character Big5 cannot.
bool Utf8ToBig5(std::string_view utf8, std::string& out);
// A path as the system names it (UTF-8) for a Big5 message: each character
// Big5 cannot hold, and each byte that is no UTF-8, shows as '?'.
std::string PathForMessage(std::string_view path);

}  // namespace text

// Win32's classification for the code page the game runs with (950).
inline BOOL IsDBCSLeadByte(BYTE b) { return text::IsBig5Lead(b) ? TRUE : FALSE; }
