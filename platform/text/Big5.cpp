/*
 * Converts between Big5 and Unicode, for single codes and whole strings, and decides where a line
 * of Big5 text may break. The conversions look up two tables, built together on first use from
 * iconv's CP950, with Private Use code points for user-defined codes iconv does not map.
 * Utf8ToBig5 fails as a whole on anything it cannot express, and PathForMessage calls it one
 * character at a time to put "?" there instead. The line-break tests decode the character on each
 * side through the same tables.
 */
#include "platform/text/Big5.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <memory>

namespace text {

namespace {

// Each array covers all 16-bit values, so a WORD is always a valid index. Single bytes sit at
// their own value, pairs at lead << 8 | trail, and 0 means no mapping.
struct Tables {
  std::array<char32_t, 0x10000> toUnicode{};
  std::array<WORD, 0x10000> fromUnicode{};
};

// Our own layout of the user-defined areas in the Private Use Area: each
// lead byte holds 157 codes (trail 0x40–0x7E then 0xA1–0xFE).
char32_t UserDefined(BYTE lead, BYTE trail) {
  // Position within the lead byte, 0 to 156: trail 0x7E gives 62, 0xA1 gives 63 and 0xFE gives
  // 156. The trail is not checked here, so callers must test it with IsBig5Trail.
  int t = trail <= 0x7E ? trail - 0x40 : trail - 0xA1 + 63;
  // The ranges follow each other without gap or overlap, so no two codes share a code point.
  // 0xFA40 gives 0xE000 and 0xFEFE gives 0xE000 + 4 * 157 + 156 = 0xE310, just before the next
  // range at 0xE311.
  if (lead >= 0xFA && lead <= 0xFE) return 0xE000 + (lead - 0xFA) * 157 + t;
  if (lead >= 0x8E && lead <= 0xA0) return 0xE311 + (lead - 0x8E) * 157 + t;
  if (lead >= 0x81 && lead <= 0x8D) return 0xEEB8 + (lead - 0x81) * 157 + t;
  if (lead == 0xC6 && trail >= 0xA1) return 0xF6B1 + (trail - 0xA1);
  if (lead == 0xC7 || lead == 0xC8) return 0xF6B1 + 94 + (lead - 0xC7) * 157 + t;
  return 0;
}

char32_t ConvertOne(iconv_t cd, const char* in, std::size_t n) {
  char buf[8];
  char* src = const_cast<char*>(in);
  char* dst = buf;
  std::size_t inLeft = n, outLeft = sizeof buf;
  // Resets the converter, so a failed character before this one leaves no state behind.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Success means that all input was used and exactly one UTF-32 unit came out. A code that turns
  // into two characters therefore counts as unmapped.
  if (iconv(cd, &src, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != 4) return 0;
  // Joined in the little-endian order that "UTF-32LE" names, whatever the host's own order. The
  // casts to BYTE stop bytes above 0x7F from being sign-extended.
  return static_cast<char32_t>(static_cast<BYTE>(buf[0]) | static_cast<BYTE>(buf[1]) << 8 |
                               static_cast<BYTE>(buf[2]) << 16 |
                               static_cast<std::uint32_t>(static_cast<BYTE>(buf[3])) << 24);
}

// The encoder's code for one character, 0 when it has none.
WORD EncodeOne(iconv_t cd, char32_t u) {
  char in[4] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8 & 0xFF), static_cast<char>(u >> 16 & 0xFF),
                static_cast<char>(u >> 24 & 0xFF)};
  char buf[4];
  char* src = in;
  char* dst = buf;
  std::size_t inLeft = sizeof in, outLeft = sizeof buf;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // Only a two-byte answer counts; a single-byte one gives 0, and GetTables then keeps the lower
  // code.
  if (iconv(cd, &src, &inLeft, &dst, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 || outLeft != 2) return 0;
  return static_cast<WORD>(static_cast<BYTE>(buf[0]) << 8 | static_cast<BYTE>(buf[1]));
}

const Tables& GetTables() {
  // The language runs this initializer once, even if several threads arrive together, and the
  // tables then stay unchanged.
  static const std::unique_ptr<Tables> tables = [] {
    auto t = std::make_unique<Tables>();
    // Filled without iconv, so ASCII still converts when the converter cannot be opened.
    for (char32_t c = 0; c < 0x80; ++c) t->toUnicode[c] = c;
    iconv_t cd = iconv_open("UTF-32LE", "CP950");
    if (cd != reinterpret_cast<iconv_t>(-1)) {
      for (int b = 0x80; b <= 0xFF; ++b) {
        char in = static_cast<char>(b);
        if (!IsBig5Lead(static_cast<BYTE>(b))) t->toUnicode[static_cast<std::size_t>(b)] = ConvertOne(cd, &in, 1);
      }
      for (int lead = 0x81; lead <= 0xFE; ++lead)
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
          if (!IsBig5Trail(static_cast<BYTE>(trail))) continue;
          char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
          t->toUnicode[static_cast<std::size_t>(lead << 8 | trail)] = ConvertOne(cd, in, 2);
        }
      iconv_close(cd);
    }
    // Must run after the iconv pass, since it fills only entries still 0, and before the reverse
    // table, which is built from the result.
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int trail = 0x40; trail <= 0xFE; ++trail) {
        std::size_t code = static_cast<std::size_t>(lead << 8 | trail);
        if (IsBig5Trail(static_cast<BYTE>(trail)) && !t->toUnicode[code])
          t->toUnicode[code] = UserDefined(static_cast<BYTE>(lead), static_cast<BYTE>(trail));
      }
    // Reverse table. A few characters have two codes (十 and 卅 also sit
    // among the numeral symbols, some box pieces among the extensions):
    // typed text must get the code every text of the game uses, so for
    // those the encoder decides; the lower code only where it has no answer.
    iconv_t enc = iconv_open("CP950", "UTF-32LE");
    for (std::size_t code = 0; code < 0x10000; ++code) {
      char32_t u = t->toUnicode[code];
      // A character beyond 0xFFFF has no place in the reverse table, so it converts only from
      // Big5.
      if (!u || u >= 0x10000) continue;
      // Codes are visited in rising order, so the first one stored is the lowest. A later
      // duplicate replaces it only if the encoder names exactly that code.
      if (!t->fromUnicode[u]) {
        t->fromUnicode[u] = static_cast<WORD>(code);
      } else if (enc != reinterpret_cast<iconv_t>(-1)) {
        WORD preferred = EncodeOne(enc, u);
        if (preferred == code) t->fromUnicode[u] = preferred;
      }
    }
    if (enc != reinterpret_cast<iconv_t>(-1)) iconv_close(enc);
    t->fromUnicode[0] = 0;
    return t;
  }();
  return *tables;
}

void AppendUtf8(std::string& out, char32_t u) {
  if (u < 0x80) {
    out += static_cast<char>(u);
  } else if (u < 0x800) {
    out += static_cast<char>(0xC0 | (u >> 6));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    out += static_cast<char>(0xE0 | (u >> 12));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (u >> 18));
    out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (u & 0x3F));
  }
}

}  // namespace

// The trail test is needed because UserDefined also computes a value for bytes such as 0x80 that
// are no trail. Single-byte codes have lead 0 and fall outside its ranges.
bool IsUserDefined(WORD code) {
  return UserDefined(static_cast<BYTE>(code >> 8), static_cast<BYTE>(code)) != 0 &&
         IsBig5Trail(static_cast<BYTE>(code));
}

char32_t Big5ToUnicode(WORD code) { return GetTables().toUnicode[code]; }

WORD UnicodeToBig5(char32_t u) {
  // With U+0000 turned away here too, a result of 0 means that there is no code.
  if (u == 0 || u >= 0x10000) return 0;
  return GetTables().fromUnicode[u];
}

std::string Big5ToUtf8(std::string_view s) {
  std::string out;
  // A two-byte code commonly becomes three bytes of UTF-8; this is a first guess, and the string
  // can still grow.
  out.reserve(s.size() * 3 / 2);
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = CharLength(s.data() + i, s.size() - i);
    WORD code = n == 2 ? static_cast<WORD>(static_cast<BYTE>(s[i]) << 8 | static_cast<BYTE>(s[i + 1]))
                       : static_cast<BYTE>(s[i]);
    char32_t u = Big5ToUnicode(code);
    // An unmapped code shows as the replacement character, while a real zero byte stays zero.
    if (!u && code != 0) u = 0xFFFD;
    AppendUtf8(out, u);
    i += n;
  }
  return out;
}

// Builds the text in a local string and moves it to out only at the end, so a failure leaves out
// unchanged.
bool Utf8ToBig5(std::string_view s, std::string& out) {
  std::string result;
  for (std::size_t i = 0; i < s.size();) {
    BYTE b = static_cast<BYTE>(s[i]);
    char32_t u;
    std::size_t n;
    if (b < 0x80) {
      u = b;
      n = 1;
    } else if ((b & 0xE0) == 0xC0) {
      u = b & 0x1F;
      n = 2;
    } else if ((b & 0xF0) == 0xE0) {
      u = b & 0x0F;
      n = 3;
    } else if ((b & 0xF8) == 0xF0) {
      u = b & 0x07;
      n = 4;
    } else {
      return false;
    }
    if (i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      BYTE c = static_cast<BYTE>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives 0xE9.
      u = (u << 6) | (c & 0x3F);
    }
    // Overlong forms and surrogates are malformed.
    static const char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two bytes
    // must reach.
    if (u < minimum[n] || (u >= 0xD800 && u <= 0xDFFF) || u > 0x10FFFF) return false;
    i += n;
    if (u < 0x80) {
      result += static_cast<char>(u);
      continue;
    }
    WORD code = UnicodeToBig5(u);
    if (!code) return false;
    if (code > 0xFF) result += static_cast<char>(code >> 8);
    result += static_cast<char>(code & 0xFF);
  }
  out = std::move(result);
  return true;
}

namespace {
// Gives 0 when there is no character or no mapping; the tests below then see neither a mark nor a
// letter or digit.
char32_t CodePoint(const char* s, std::size_t n) {
  const std::size_t k = CharLength(s, n);
  if (k == 0) return 0;
  const WORD code =
      k == 2 ? static_cast<WORD>(static_cast<BYTE>(s[0]) << 8 | static_cast<BYTE>(s[1])) : static_cast<BYTE>(s[0]);
  return Big5ToUnicode(code);
}
bool IsOneOf(char32_t u, std::u32string_view set) { return u != 0 && set.find(u) != std::u32string_view::npos; }
bool IsAsciiWord(char32_t u) {
  return (u >= U'0' && u <= U'9') || (u >= U'A' && u <= U'Z') || (u >= U'a' && u <= U'z');
}
}  // namespace

bool IsClosingMark(const char* s, std::size_t n) {
  return IsOneOf(CodePoint(s, n),
                 U"\uFF0C\u3002\u3001\uFF01\uFF1F\uFF1A\uFF1B\u300D\u300F\uFF09\u300B\u3009\u2026"
                 U"\uFF0E\uFE50\uFE51\uFE52\uFE54\uFE55\uFE56\uFE57\u2027)]},.!?:;%");
}

bool IsOpeningMark(const char* s, std::size_t n) {
  return IsOneOf(CodePoint(s, n), U"\u300C\u300E\uFF08\u300A\u3008([{");
}

bool CanBreakBetween(const char* a, std::size_t an, const char* b, std::size_t bn) {
  // A closing mark must not begin a line, and an opening mark must not end one.
  if (IsClosingMark(b, bn) || IsOpeningMark(a, an)) return false;
  const char32_t before = CodePoint(a, an), after = CodePoint(b, bn);
  // A figure keeps its unit too: "202年", "30人".
  if (before >= U'0' && before <= U'9' && after != U' ') return false;
  // Two ASCII letters or digits stay together, so words are not split; between a letter and a
  // Chinese character a break is allowed.
  return !(IsAsciiWord(before) && IsAsciiWord(after));
}

std::string PathForMessage(std::string_view path) {
  std::string out;
  for (std::size_t i = 0; i < path.size();) {
    const auto b = static_cast<unsigned char>(path[i]);
    std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    // A sequence cut off by the end of the path is shortened to what is left; Utf8ToBig5 then
    // rejects it, giving "?". For E5 41 the check below sets n back to 1, and the result is "?A".
    n = std::min(n, path.size() - i);
    // A broken sequence spoils one byte, not the letters after it.
    for (std::size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(path[i + k]) & 0xC0) != 0x80) n = 1;
    std::string one;
    // A well-formed character without a Big5 code becomes one "?" for its whole sequence.
    out += Utf8ToBig5(path.substr(i, n), one) ? one : "?";
    i += n;
  }
  return out;
}

}  // namespace text
