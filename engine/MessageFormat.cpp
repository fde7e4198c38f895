#include "engine/MessageFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

CString FormatMessageText(const char* format, std::initializer_list<MessageArg> args) {
  return FormatMessageText(format, args.begin(), args.size());
}

CString FormatMessageText(const char* format, const MessageArg* args, std::size_t count) {
  std::string out;
  if (!format) return CString(out);
  const MessageArg* next = args;
  const MessageArg* end = args + count;
  const char* p = format;
  while (*p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    // A Big5 character is copied whole, so its second byte is never read as '%'.
    if (c >= 0x81 && c <= 0xFE && p[1]) {
      out.append(p, 2);
      p += 2;
      continue;
    }
    if (c != '%') {
      out.push_back(*p++);
      continue;
    }
    const char* start = p++;
    if (*p == '%') {
      out.push_back('%');
      ++p;
      continue;
    }
    bool left = false;
    if (*p == '-') {
      left = true;
      ++p;
    }
    int width = 0;
    for (int digits = 0; digits < 2 && *p >= '0' && *p <= '9'; ++digits) width = width * 10 + (*p++ - '0');
    if (*p == 'l') ++p;
    const char conv = *p;
    if (conv != 's' && conv != 'd' && conv != 'u') {
      out.append(start, static_cast<std::size_t>(p - start));  // not ours: copied as text
      continue;
    }
    ++p;
    if (next == end) continue;
    const MessageArg& arg = *next++;
    std::string value;
    if (arg.isText) {
      value = arg.text;
    } else if (conv == 'u') {
      value = std::to_string(static_cast<unsigned long>(static_cast<std::uint32_t>(arg.number)));
    } else {
      value = std::to_string(arg.number);
    }
    const std::size_t pad = value.size() < static_cast<std::size_t>(width) ? width - value.size() : 0;
    if (!left) out.append(pad, ' ');
    out += value;
    if (left) out.append(pad, ' ');
  }
  return CString(out);
}

namespace {
// Full-width marks that never begin a line: ，。、！？：；」』）…
bool IsClosingMark(const char* p) {
  static const char* const kMarks[] = {"，", "。", "、", "！", "？", "：", "；", "」", "』", "）", "…"};
  for (const char* m : kMarks)
    if (p[0] == m[0] && p[1] == m[1]) return true;
  return false;
}
}  // namespace

CString WrapPageText(const char* text, int bytes) {
  std::string out;
  int column = 0;
  for (const char* p = text ? text : ""; *p;) {
    if (*p == '\n') {
      out += *p++;
      column = 0;
      continue;
    }
    const int size = static_cast<unsigned char>(*p) >= 0x81 && p[1] ? 2 : 1;
    if (column + size > bytes && column > 0 && !(size == 2 && IsClosingMark(p))) {
      out += '\n';
      column = 0;
    }
    out.append(p, static_cast<std::size_t>(size));
    column += size;
    p += size;
  }
  return CString(out.c_str());
}
