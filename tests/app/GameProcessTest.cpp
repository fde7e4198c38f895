// The game process base: value-change reports through the message texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>
#include <memory>

#include "app/GameProcess.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "tests/platform/WinTestSupport.h"
#include "tests/support/SharedKits.h"
#include "tests/support/WorldFixture.h"
#include "tools/Big5.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// Calls the report and shortcut methods of a process that does nothing by itself and checks what
// the player would be shown. Reports turn a change in a value into a Big5 text built with the
// message manager, which must be installed first, and end in the presenter's record. That record
// is cleared before each case, so one entry means one report. The shortcuts are instead caught at
// the virtual slots they call, before anything reaches the record.
class CIdleProcess : public CGameProcess {
 public:
  explicit CIdleProcess(CGameDoc* doc) : CGameProcess(doc) {}
  void Run() override {}
};

// Test texts are written in UTF-8 while the game's names and messages are Big5, so expected texts
// are converted before their bytes are searched for.
std::string Big5(const char* utf8) {
  std::string out;
  tavo::tool::Utf8ToBig5(utf8, out);
  return out;
}

class GameProcessTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    std::filesystem::path dir;
    // The kit answers an empty string on success, otherwise what went wrong. A failed ASSERT here
    // skips the test body but not TearDown, which therefore has to cope with pointers that are
    // still null.
    ASSERT_EQ(tavo::test::SharedMessageKit(&dir), "");
    messages_ = std::make_unique<CMessageManager>((dir / "M_Msg.gd").string().c_str());
    ASSERT_TRUE(messages_->Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
    SetMessageManagers(messages_.get(), nullptr);
    doc_ = std::make_unique<CTavoDoc>();
    PresenterRecord().ClearRecord();
  }
  void TearDown() override {
    // The document goes first, then the global pointer is cleared, and only then is the manager it
    // pointed to destroyed; in another order the pointer would outlive it.
    doc_.reset();
    SetMessageManagers(nullptr, nullptr);
    messages_.reset();
    PlatformTest::TearDown();
  }
  std::unique_ptr<CMessageManager> messages_;
  std::unique_ptr<CTavoDoc> doc_;
};

TEST_F(GameProcessTest, ReportChangeNamesTheValueAndTheAmount) {
  CIdleProcess process(doc_.get());
  const std::string label = Big5("武力");
  // An old value of -1 means there is none to compare, so the new value itself is told. Otherwise
  // the sign of new minus old picks the wording and its size the number: 60 - 75 = -15 reads as a
  // fall of 15, and 60 - 60 shows nothing.
  const struct {
    int newValue, oldValue;
    const char* text;  // empty: nothing shown
  } cases[] = {
      {70, -1, "武力現在是70。"},
      {75, 70, "武力上升了5。"},
      {60, 75, "武力下降了15。"},
      {60, 60, ""},
  };
  for (const auto& c : cases) {
    PresenterRecord().ClearRecord();
    process.ReportChange(label.c_str(), c.newValue, c.oldValue, 87);
    if (!*c.text) {
      EXPECT_TRUE(PresenterRecord().Entries().empty());
      continue;
    }
    ASSERT_EQ(PresenterRecord().Entries().size(), 1u) << c.text;
    EXPECT_NE(PresenterRecord().Lines()[0].find(Big5(c.text)), std::string::npos) << c.text;
  }
}

TEST_F(GameProcessTest, EntityReportsLabelTheirValues) {
  CWorldFixtureDoc world;
  CToshi* city = world.MakeToshi(0, Big5("洛陽").c_str());
  CToshi* other = world.MakeToshi(1, Big5("許昌").c_str());
  CBushou* ruler = world.MakeBushou(0, Big5("曹操").c_str(), STATUS_KUNSHU);
  CBushou* rival = world.MakeBushou(1, Big5("劉備").c_str(), STATUS_KUNSHU);
  CKunshu* wei = world.MakeKunshu(0, ruler, city);
  CKunshu* shu = world.MakeKunshu(1, rival, other);
  CBushou* vassal = world.MakeBushou(2, Big5("張遼").c_str(), STATUS_IPPAN, wei, city);
  CBushou* free = world.MakeBushou(3, Big5("趙雲").c_str(), STATUS_ZAIYA, nullptr, other);
  // The cases below measure from these present values: merit 130 against an old 100 gives a rise
  // of 30, fame 260 against 300 a fall of 40, intimacy 40 against 25 a rise of 15, friendship 70
  // against 50 a rise of 20.
  vassal->SetMerit(130);
  vassal->SetFame(200);
  free->SetFame(260);
  vassal->SetIntimacy(ruler, 40);
  wei->SetFriendship(shu, 70);
  CIdleProcess process(doc_.get());

  CString friendshipName;
  wei->GetColumnName(16, friendshipName);
  const struct {
    // Wrapped up so that the call runs only after the record is cleared; an old value such as the
    // fame less 12 (200 - 12 = 188) is worked out at that moment. ReportBushouChange is given the
    // change itself, 3 or -2, while ReportBushouPairChange is given old values.
    std::function<void()> report;
    std::string text;  // empty: nothing shown
  } cases[] = {
      // A column shown beside its base is named after its experience.
      {[&] { process.ReportBushouChange(vassal, 15, 3, 87); }, Big5("張遼的智力經驗上升了3。")},
      {[&] { process.ReportBushouChange(vassal, 12, -2, 87); }, Big5("張遼的武力經驗下降了2。")},
      {[&] { process.ReportBushouChange(NoneBushou(), 12, 5, 87); }, ""},
      // A serving vassal's merit; anyone else's fame.
      {[&] { process.ReportBushouPairChange(vassal, 100, 0, 87); }, Big5("張遼的功績和名聲上升了30。")},
      {[&] { process.ReportBushouPairChange(free, 0, 300, 87); }, Big5("趙雲的名聲下降了40。")},
      // Merit at its cap: the fame that still rose is told.
      {[&] { process.ReportBushouPairChange(vassal, 130, vassal->GetFame() - 12, 87); },
       Big5("張遼的名聲上升了12。")},
      {[&] { process.ReportObjectChange(free, 30, -1, 87); }, Big5("趙雲的名聲現在是260。")},
      {[&] { process.ReportObjectChange(nullptr, 30, 20, 87); }, ""},
      {[&] { process.ReportRelationChange(vassal, ruler, vassal->GetIntimacy(ruler) - 15, 87); },
       Big5("張遼和曹操的親密上升了15。")},
      {[&] { process.ReportRelationChange(vassal, NoneBushou(), 25, 87); }, ""},
      {[&] { process.ReportToshiChange(free, other, 15, 87); }, Big5("許昌的掌握民心上升了5。")},
      {[&] { process.ReportKunshuRelationChange(wei, shu, 50, 87); },
       std::string(ruler->GetName()) + Big5("和") + rival->GetName() + Big5("的") + friendshipName.GetString() +
           Big5("上升了20。")},
      {[&] { process.ReportKunshuRelationChange(wei, NoneKunshu(), 50, 87); }, ""},
  };
  int n = 0;
  for (const auto& c : cases) {
    PresenterRecord().ClearRecord();
    c.report();
    if (c.text.empty()) {
      EXPECT_TRUE(PresenterRecord().Entries().empty()) << "case " << n;
    } else {
      ASSERT_EQ(PresenterRecord().Entries().size(), 1u) << "case " << n;
      EXPECT_NE(PresenterRecord().Lines()[0].find(c.text), std::string::npos)
          << "case " << n << ": " << PresenterRecord().Lines()[0];
    }
    ++n;
  }
}

// The shortcuts go through the process's own slots, so a process that shows
// its texts otherwise (the war's, which may keep them quiet) is obeyed.
TEST_F(GameProcessTest, ShortcutsReachTheProcesssOwnSlotsWithTheirFixedValues) {
  // Overrides each slot the calls below go through and does not call the base, so the presenter's
  // record stays empty.
  class CSlotRecorder : public CIdleProcess {
   public:
    using CIdleProcess::CIdleProcess;
    void DoShowMessage(const char* text, int sound) override { Note("message", text, {sound}); }
    void DoShowMessage2(const char* text, int sound) override { Note("message2", text, {sound}); }
    void DoShowNamedSpeech(const char* name, int face, const char* text, int sound, int flag) override {
      Note(std::string("named ") + name, text, {face, sound, flag});
    }
    // The object is neither noted nor used, which lets the calls below pass null.
    void DoShowBushouSpeech(CBushou*, const char* text, int sound, int flag) override {
      Note("speech", text, {sound, flag});
    }
    void DoShowPictureMessage(int picture, const char* text, int sound) override {
      Note("picture-message", text, {picture, sound});
    }
    void DoShowPicture(int kind) override { Note("picture", "", {kind}); }
    void DoShowWarStatus(CObList*, int kind) override { Note("war-status", "", {kind}); }
    void DoShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) override {
      Note("war-status-ex", text, {a, b, c, d, e, g, f});
    }
    std::vector<std::string> seen;

   private:
    // Joins the slot's name, its text and its numbers with bars, in the order given: "message",
    // "m" and 3 become message|m|3, and an empty text leaves two bars together, as in picture||4.
    void Note(const std::string& what, const char* text, std::initializer_list<int> values) {
      std::string line = what + "|" + text;
      for (int v : values) {
        line += '|';
        line += std::to_string(v);
      }
      seen.push_back(line);
    }
  } process(doc_.get());
  process.ShowMessage("m", 3);
  process.ShowMessage2("m2", 4);
  // The plain form fills in sound 87 and flag 0, the Ex form keeps 87 and takes the flag, and the
  // Wait form takes the sound and keeps flag 0. The three ShowBushouSpeech forms follow the same
  // pattern.
  process.ShowNamedSpeech("guard", 3619, "n");
  process.ShowNamedSpeechEx("guard", 3619, "nx", 2);
  process.ShowNamedSpeechWait("guard", 3619, "nw", 5);
  process.ShowBushouSpeech(nullptr, "s");
  process.ShowBushouSpeechEx(nullptr, "sx", 1);
  process.ShowBushouSpeechWait(nullptr, "sw", 6);
  process.ShowPictureMessage(25039, "p", 7);
  process.ShowPicture(4);
  process.ShowWarStatus(nullptr, 8);
  process.ShowWarStatusEx("w", -1, 2, 3, 4, 5, 6, 1);
  const std::vector<std::string> want = {
      "message|m|3",          "message2|m2|4",         "named guard|n|3619|87|0", "named guard|nx|3619|87|2",
      "named guard|nw|3619|5|0", "speech|s|87|0",      "speech|sx|87|1",          "speech|sw|6|0",
      "picture-message|p|25039|7", "picture||4",       "war-status||8",           "war-status-ex|w|-1|2|3|4|5|6|1"};
  EXPECT_EQ(process.seen, want);
  EXPECT_TRUE(PresenterRecord().Entries().empty());  // nothing went past the slots
}

}  // namespace
