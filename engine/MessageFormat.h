#pragma once
// Some message texts are formats that callers fill with a text or a number.
// Since the texts come from a data file, they are filled by this checked
// formatter instead of printf: it knows only the conversions the message
// files use (%s, %d, %ld, %u, %%, with an optional '-' and width), takes its
// arguments from a typed list and never reads past it.
#include <cstddef>
#include <initializer_list>
#include <string>

#include "platform/mfc/String.h"
#include "platform/win/Types.h"

struct MessageArg {
  MessageArg(const char* t) : text(t ? t : ""), isText(true) {}
  MessageArg(const CString& t) : text(t.GetString()), isText(true) {}
  MessageArg(int n) : number(n) {}
  MessageArg(long n) : number(n) {}
  MessageArg(unsigned n) : number(n) {}
  MessageArg(unsigned long n) : number(static_cast<long long>(n)) {}
  MessageArg(long long n) : number(n) {}

  // As the first argument: the conversions take their arguments by kind,
  // each %s the next text (the last one again when none is left) and each
  // %d or %u the next number, for texts whose conversions come in an order
  // the caller does not know.
  static MessageArg ByKind() {
    MessageArg mark(0);
    mark.byKindMark = true;
    return mark;
  }

  const char* text = "";
  long long number = 0;
  bool isText = false;
  bool byKindMark = false;
};

// The arguments of a format, taken as its conversions ask for them.
class MessageArgCursor {
 public:
  MessageArgCursor(const MessageArg* args, std::size_t count);
  // The argument of conversion conv ('s', 'd' or 'u'); null when none is left.
  const MessageArg* Take(char conv);

 private:
  const MessageArg* next_;
  const MessageArg* end_;
  bool byKind_ = false;
  const MessageArg* nextText_ = nullptr;
  const MessageArg* nextNumber_ = nullptr;
  const MessageArg* lastText_ = nullptr;
};

// Fills format with args. A conversion without an argument writes nothing;
// one whose argument is of the other kind writes that argument as it is; an
// unknown conversion is copied as text.
CString FormatMessageText(const char* format, std::initializer_list<MessageArg> args);
// The same over an array of count arguments.
CString FormatMessageText(const char* format, const MessageArg* args, std::size_t count);

// Writes the conversion that starts at `at` (its '%') to out, taking its
// argument from args; answers how many bytes of the format it read. The
// message interpreter completes a text's own conversions with it.
std::size_t AppendMessageConversion(const char* at, std::string& out, MessageArgCursor& args);

// Breaks the lines of a Big5 text that run past `bytes` columns where
// Chinese text may break (text::CanBreakBetween: never before a closing
// mark, after an opening one, nor inside a number); a closing mark that
// would begin a line may stand past the edge at the end of the one before.
CString WrapPageText(const char* text, int bytes);
// The same for a box that cuts at its edge: nothing stands past it.
CString WrapToBoxText(const char* text, int bytes);
// A plain cut for a text whose lines are stored or listed one by one (a
// biography, a chronology line): each line takes characters while they fit
// in `bytes` columns, a double-byte character never split; line breaks of
// the text stay.
CString CutToColumns(const char* text, int bytes);
// The same for words spoken in a box: a line breaks after a mark (，。！ and
// the like) or before an opening quote when one lies in its back half, and
// a paragraph never ends on a line of one or two characters when the line
// before can give some up.
CString WrapSpeechText(const char* text, int bytes);
