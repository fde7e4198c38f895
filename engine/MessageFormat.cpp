#include "engine/MessageFormat.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/text/Big5.h"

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
struct WrapChar {
  int offset, size;
  bool closing, opening;
};

// The characters of one paragraph (no line breaks).
std::vector<WrapChar> SplitParagraph(const char* p, std::size_t length) {
  std::vector<WrapChar> chars;
  for (std::size_t o = 0; o < length;) {
    const std::size_t size = std::max<std::size_t>(text::CharLength(p + o, length - o), 1);
    chars.push_back({static_cast<int>(o), static_cast<int>(size), text::IsClosingMark(p + o, size),
                     text::IsOpeningMark(p + o, size)});
    o += size;
  }
  return chars;
}

// Wraps one paragraph into out. Every line breaks where Chinese text may
// (text::CanBreakBetween); a line with no such place is cut at the edge.
// `speech` also prefers a break after a mark in the line's back half and
// keeps the paragraph's last line from holding a character or two;
// `hang` lets one full-width closing mark stand past the edge (the box has
// room for its ink, not for a whole "……").
void WrapParagraph(const char* p, std::size_t length, int bytes, bool speech, bool hang, std::string& out) {
  const std::vector<WrapChar> chars = SplitParagraph(p, length);
  const int n = static_cast<int>(chars.size());
  const auto at = [&](int k) -> const WrapChar& { return chars[static_cast<std::size_t>(k)]; };
  const auto width = [&](int from, int to) {  // bytes of chars [from, to)
    const int end = to < n ? at(to).offset : static_cast<int>(length);
    return end - at(from).offset;
  };
  // A line may start at k.
  const auto allowed = [&](int k) {
    return text::CanBreakBetween(p + at(k - 1).offset, static_cast<std::size_t>(at(k - 1).size), p + at(k).offset,
                                 static_cast<std::size_t>(at(k).size));
  };
  const auto preferred = [&](int k) { return allowed(k) && (at(k - 1).closing || at(k).opening); };
  constexpr int kShortest = 6;  // bytes: three characters
  int i = 0;
  while (i < n) {
    int j = i;
    const auto hangs = [&](int k) { return hang && k > i && at(k).closing && at(k).size == 2 && width(i, k) <= bytes; };
    while (j < n && (width(i, j + 1) <= bytes || hangs(j))) ++j;
    if (j == i) j = i + 1;
    if (j >= n) {
      out.append(p + at(i).offset, static_cast<std::size_t>(width(i, n)));
      return;
    }
    int k = -1;
    if (speech) {
      for (int c = j; c > i && k < 0; --c)
        if (preferred(c) && width(i, c) * 2 >= bytes) k = c;
      // A mark nearer the start still serves when the rest then fits on one
      // line: better a short line than a word cut in two.
      for (int c = j; c > i && k < 0; --c)
        if (preferred(c) && width(c, n) <= bytes) k = c;
    }
    if (k < 0) {
      for (int c = j; c > i && k < 0; --c)
        if (allowed(c)) k = c;
      if (k < 0) k = j;
      // The paragraph's last line would hold a character or two (its
      // closing marks not counted): give it more while this line stays at
      // least half full.
      const auto body = [&](int from) {
        int last = n;
        while (last > from && at(last - 1).closing) --last;
        return last > from ? width(from, last) : 0;
      };
      if (speech && width(k, n) <= bytes)
        for (int c = k - 1; c > i && body(k) < kShortest; --c)
          if (allowed(c) && width(i, c) * 2 >= bytes) k = c;
    }
    out.append(p + at(i).offset, static_cast<std::size_t>(width(i, k)));
    out += '\n';
    i = k;
  }
}

CString WrapText(const char* text, int bytes, bool speech, bool hang) {
  std::string out;
  const char* p = text ? text : "";
  while (true) {
    const char* end = std::strchr(p, '\n');
    const std::size_t length = end ? static_cast<std::size_t>(end - p) : std::strlen(p);
    WrapParagraph(p, length, bytes, speech, hang, out);
    if (!end) break;
    out += '\n';
    p = end + 1;
  }
  return CString(out.c_str());
}
}  // namespace

CString WrapSpeechText(const char* text, int bytes) { return WrapText(text, bytes, true, true); }

CString WrapPageText(const char* text, int bytes) { return WrapText(text, bytes, false, true); }

CString WrapToBoxText(const char* text, int bytes) { return WrapText(text, bytes, false, false); }

CString CutToColumns(const char* text, int bytes) {
  std::string out;
  const char* p = text ? text : "";
  const std::size_t length = std::strlen(p);
  int used = 0;
  for (std::size_t o = 0; o < length;) {
    if (p[o] == '\n') {
      out += '\n';
      used = 0;
      ++o;
      continue;
    }
    const std::size_t size = std::max<std::size_t>(text::CharLength(p + o, length - o), 1);
    if (used > 0 && used + static_cast<int>(size) > bytes) {
      out += '\n';
      used = 0;
    }
    out.append(p + o, size);
    used += static_cast<int>(size);
    o += size;
  }
  return CString(out.c_str());
}
