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

// Spoken lines break where a reader pauses, and leave no orphan behind.
TEST(MessageFormatTest, SpeechWrapsAtMarksAndKeepsQuotesWhole) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"游懋，平口的攻擊方針，你有什麼看法？",
       "游懋，平口的攻擊方針，\n你有什麼看法？"},  // after the mark in the back half
      {"邢崧大人，這次的作戰方針是「正面突破」。",
       "邢崧大人，這次的作戰方針是\n「正面突破」。"},  // before the quote, never inside it
      {"一二三四五六七八九十一二三四五六",
       "一二三四五六七八九十一二三\n四五六"},  // no lone character at the end
      {"一二三四五六七八九十一二三四五。",
       "一二三四五六七八九十一二三四五。"},  // a closing mark hangs
      {"短句。\n一二三四五六七八九十一二三四五六",
       "短句。\n一二三四五六七八九十一二三\n四五六"},  // paragraphs wrap apart
      {"邢崧大人，只能以現有的兵力決勝負了。",
       "邢崧大人，\n只能以現有的兵力決勝負了。"},  // an early mark rather than a cut word
      {"邢崧大人，谷桓在背後說您的壞話……",
       "邢崧大人，\n谷桓在背後說您的壞話……"},  // one mark hangs, never two
  };
  for (const auto& c : cases) EXPECT_STREQ(WrapSpeechText(c.text, 30), c.expected) << c.expected;
  EXPECT_STREQ(WrapSpeechText("", 30), "");
  EXPECT_STREQ(WrapSpeechText("ab\n", 30), "ab\n");
}

}  // namespace
