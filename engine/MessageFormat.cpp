#include "engine/MessageFormat.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

CString FormatMessageText(const char* format, std::initializer_list<MessageArg> args) {
  return FormatMessageText(format, args.begin(), args.size());
}

MessageArgCursor::MessageArgCursor(const MessageArg* args, std::size_t count)
    : next_(args), end_(args ? args + count : args) {
  if (next_ != end_ && next_->byKindMark) {
    byKind_ = true;
    nextText_ = nextNumber_ = ++next_;
  }
}

const MessageArg* MessageArgCursor::Take(char conv) {
  if (!byKind_) return next_ != end_ ? next_++ : nullptr;
  const bool text = conv == 's';
  const MessageArg*& cursor = text ? nextText_ : nextNumber_;
  while (cursor != end_ && cursor->isText != text) ++cursor;
  if (cursor == end_) return text ? lastText_ : nullptr;
  if (text) lastText_ = cursor;
  return cursor++;
}

std::size_t AppendMessageConversion(const char* at, std::string& out, MessageArgCursor& args) {
  const char* p = at + 1;
  if (*p == '%') {
    out.push_back('%');
    return 2;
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
    out.append(at, static_cast<std::size_t>(p - at));  // not ours: copied as text
    return static_cast<std::size_t>(p - at);
  }
  ++p;
  const std::size_t used = static_cast<std::size_t>(p - at);
  const MessageArg* taken = args.Take(conv);
  if (!taken) return used;
  const MessageArg& arg = *taken;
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
  return used;
}

CString FormatMessageText(const char* format, const MessageArg* args, std::size_t count) {
  std::string out;
  if (!format) return CString(out);
  MessageArgCursor cursor(args, count);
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
    p += AppendMessageConversion(p, out, cursor);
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
// Full-width marks that never end a line: 「『（《〈
bool IsOpeningMark(const char* p) {
  static const char* const kMarks[] = {"「", "『", "（", "《", "〈"};
  for (const char* m : kMarks)
    if (p[0] == m[0] && p[1] == m[1]) return true;
  return false;
}

struct SpeechChar {
  int offset, size;
  bool closing, opening;
};

// Wraps one paragraph (no line breaks) into out.
void WrapSpeechParagraph(const char* p, std::size_t length, int bytes, std::string& out) {
  std::vector<SpeechChar> chars;
  for (std::size_t o = 0; o < length;) {
    const int size = static_cast<unsigned char>(p[o]) >= 0x81 && o + 1 < length ? 2 : 1;
    const bool wide = size == 2;
    chars.push_back({static_cast<int>(o), size, wide && IsClosingMark(p + o), wide && IsOpeningMark(p + o)});
    o += static_cast<std::size_t>(size);
  }
  const int n = static_cast<int>(chars.size());
  const auto width = [&](int from, int to) {  // bytes of chars [from, to)
    const int end = to < n ? chars[static_cast<std::size_t>(to)].offset : static_cast<int>(length);
    return end - chars[static_cast<std::size_t>(from)].offset;
  };
  // A line may start at k when k is not a closing mark and the char before
  // it is not an opening one.
  const auto allowed = [&](int k) {
    return !chars[static_cast<std::size_t>(k)].closing && !chars[static_cast<std::size_t>(k - 1)].opening;
  };
  const auto preferred = [&](int k) {
    return allowed(k) && (chars[static_cast<std::size_t>(k - 1)].closing || chars[static_cast<std::size_t>(k)].opening);
  };
  constexpr int kShortest = 6;  // bytes: three characters
  int i = 0;
  while (i < n) {
    // The most that fits, one closing mark hanging past the edge (the box
    // has room for one more character, not for a whole "……").
    int j = i;
    while (j < n &&
           (width(i, j + 1) <= bytes || (j > i && chars[static_cast<std::size_t>(j)].closing && width(i, j) <= bytes)))
      ++j;
    if (j == i) j = i + 1;
    if (j >= n) {
      out.append(p + chars[static_cast<std::size_t>(i)].offset, static_cast<std::size_t>(width(i, n)));
      return;
    }
    int k = -1;
    for (int c = j; c > i && k < 0; --c)
      if (preferred(c) && width(i, c) * 2 >= bytes) k = c;
    // A mark nearer the start still serves when the rest then fits on one
    // line: better a short line than a word cut in two.
    for (int c = j; c > i && k < 0; --c)
      if (preferred(c) && width(c, n) <= bytes) k = c;
    if (k < 0) {
      for (int c = j; c > i && k < 0; --c)
        if (allowed(c)) k = c;
      if (k < 0) k = j;
      // The paragraph's last line would hold a character or two (its
      // closing marks not counted): give it more while this line stays at
      // least half full.
      const auto body = [&](int from) {
        int last = n;
        while (last > from && chars[static_cast<std::size_t>(last - 1)].closing) --last;
        return last > from ? width(from, last) : 0;
      };
      if (width(k, n) <= bytes)
        for (int c = k - 1; c > i && body(k) < kShortest; --c)
          if (allowed(c) && width(i, c) * 2 >= bytes) k = c;
    }
    out.append(p + chars[static_cast<std::size_t>(i)].offset, static_cast<std::size_t>(width(i, k)));
    out += '\n';
    i = k;
  }
}
}  // namespace

CString WrapSpeechText(const char* text, int bytes) {
  std::string out;
  const char* p = text ? text : "";
  while (true) {
    const char* end = std::strchr(p, '\n');
    const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
    WrapSpeechParagraph(p, length, bytes, out);
    if (!end) break;
    out += '\n';
    p = end + 1;
  }
  return CString(out.c_str());
}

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
