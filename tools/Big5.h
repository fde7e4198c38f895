#pragma once
// Conversion between the UTF-8 of our sources and terminals and the Big5
// (code page 950) bytes of the game's texts.
#include <string>
#include <string_view>

namespace tavo::tool {

// False when the text holds a character Big5 cannot hold (bad is set to it).
bool Utf8ToBig5(std::string_view utf8, std::string& big5, std::string* bad = nullptr);
// Bytes that are not Big5 become '?'.
std::string Big5ToUtf8(std::string_view big5);
// The first characters of a Big5 text that fit in `bytes` bytes: a cut never
// splits a double-byte character.
std::string_view CutBig5Text(std::string_view big5, std::size_t bytes);

}  // namespace tavo::tool
