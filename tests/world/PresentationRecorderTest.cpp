// The one recorder of presented calls: the written form of its entries,
// its script of numbers and texts, and its bound; the presenter's recording
// twin, and the presenter installed in its place.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/TestServices.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"

namespace {

TEST(PresentationRecorder, WritesKindWhoTextAndNumbersInThatOrder) {
  struct Case {
    PresentedEntry entry;
    const char* line;
  } const cases[] = {
      {{"yesno", "go?"}, "yesno|go?"},
      {{"yesno", ""}, "yesno|"},  // an empty text still has its place
      {{"speech", "hello", "3"}, "speech|3|hello"},
      {{"named", "hi", "Liu", {12}}, "named|Liu|hi|12"},
      {{"choice", "which", {}, {4}}, "choice|which|4"},
      {{"bgm", std::nullopt, {}, {18}}, "bgm|18"},  // no text at all
      {{"report", std::nullopt, "1", {0, 0, 87}}, "report|1|0|0|87"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatPresented(c.entry), c.line);
}

TEST(PresentationRecorder, ChoicesTakeANamedItemFirstThenNumbers) {
  CPresentationRecorder r;
  const std::vector<std::string> items = {"A", "B", "C"};
  r.texts = {"C", "nobody"};
  r.answers = {1, 7};
  EXPECT_EQ(r.NextChoice(items, 0), 2);                // by its text
  EXPECT_EQ(r.NextChoice(items, 0), 1);                // an unknown text falls to the number
  EXPECT_EQ(r.NextChoice(items, 0), kNothingChosen);   // a number past the items
  EXPECT_EQ(r.NextChoice(items, 0), 0);                // the script spent: the fallback
  EXPECT_EQ(r.NextChoice({}, 0), kNothingChosen);      // nothing to choose
  std::string text = "kept";
  EXPECT_FALSE(r.NextText(text));
  EXPECT_EQ(text, "kept");
}

// A view that counts over a whole run sees every entry, also those the
// bounded record has let go.
TEST(PresentationRecorder, KeepsTheLatestEntriesButReportsEveryOne) {
  struct Counting : CPresentationRecorder {
    long seen = 0;
    void OnRecorded(const PresentedEntry&) override { ++seen; }
  } r;
  const long n = 3 * static_cast<long>(kRecordLimit);
  for (long i = 0; i < n; ++i) r.Record({"bgm", std::nullopt, {}, {i}});
  EXPECT_EQ(r.seen, n);
  EXPECT_LE(r.Entries().size(), kRecordLimit);
  EXPECT_EQ(r.Lines().back(), "bgm|" + std::to_string(n - 1));
  r.ClearRecord();
  EXPECT_TRUE(r.Lines().empty());
}

// Every call of the presenter is one entry; the questions take the script,
// Yes / OK and the first item once it is spent; a choice outside the menu
// or among no item is nothing chosen; an input is 1 and a text, or Cancel.
TEST(RecordingPresenter, RecordsEachCallAndAnswersFromTheScript) {
  CRecordingPresenter twin;
  CPresenter& p = twin;
  twin.answers = {0, 0, 1, -1, 1};
  twin.texts = {"B"};
  const std::vector<std::string> items = {"A", "B"};
  p.ShowMessage("m");
  p.ShowBushouSpeech(nullptr, "s");
  p.ShowBushouSpeech(nullptr, "");  // an empty speech shows nothing
  p.ShowNamedSpeech("Liu", 12, "n", 3, 1);
  EXPECT_FALSE(p.AskYesNo("y"));
  EXPECT_FALSE(p.AskOkCancel("o", true));
  EXPECT_EQ(p.AskChoice("c", items), 1);               // by the text "B"
  EXPECT_EQ(p.AskChoice("c", items), 1);               // by the number
  EXPECT_EQ(p.AskChoice("c", items), kNothingChosen);  // -1
  EXPECT_EQ(p.AskChoice("c", {}), kNothingChosen);
  CString text = "old";
  twin.texts = {"typed"};
  EXPECT_EQ(p.InputText("i", text, 13, 12), 1);
  EXPECT_STREQ(text, "typed");
  EXPECT_EQ(p.InputText("i", text, 13, 12), 0);  // the script spent: Cancel
  EXPECT_TRUE(p.AskYesNo("y"));                  // and Yes
  EXPECT_EQ(p.AskChoice("c", items), 0);         // and the first item
  EXPECT_EQ(twin.Lines(), (std::vector<std::string>{"message|m", "speech|-1|s", "named|Liu|n|12|1", "yesno|y",
                                                    "okcancel|o", "choice|c|2", "choice|c|2", "choice|c|2",
                                                    "input|i|13|12", "input|i|13|12", "yesno|y", "choice|c|2"}));
}

// A test starts with the twin as its presenter; a twin of its own stands
// in for its length and gives the place back.
TEST(RecordingPresenter, IsThePresenterOfARunWithoutWindows) {
  ASSERT_EQ(Services().presenter.Get(), &PresenterRecord());
  CRecordingPresenter own;
  {
    const CUseTwin<CPresenter> inPlace(Services().presenter, own);
    Services().presenter->ShowMessage("m");
    EXPECT_EQ(own.Lines(), std::vector<std::string>{"message|m"});
  }
  EXPECT_EQ(Services().presenter.Get(), &PresenterRecord());
}

}  // namespace
