#include <gtest/gtest.h>

#include "engine/MessageFormat.h"

namespace {

TEST(MessageFormatTest, FillsOnlyKnownConversions) {
  struct Case {
    const char* format;
    std::initializer_list<MessageArg> args;
    const char* expected;
  };
  const Case cases[] = {
      {"%s gains %d", {"Liu", 5}, "Liu gains 5"},
      {"%ld%% and %u", {-3L, -1}, "-3% and 4294967295"},
      {"[%4d|%-3s]", {42, "a"}, "[  42|a  ]"},
      {"%s %s %d", {"one"}, "one  "},              // missing arguments write nothing
      {"%d", {"text"}, "text"},                    // the argument is written as it is
      {"%n%x%p%.9999s", {1, 2}, "%n%x%p%.9999s"},  // not ours: copied, nothing consumed
      {"\xA5\x25%s", {"x"}, "\xA5\x25x"},          // a Big5 pair is never a conversion
      {"end %", {}, "end %"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    EXPECT_EQ(FormatMessageText(c.format, c.args), c.expected);
  }
}

}  // namespace
