// The sample data set against the game's own tables: every message id the
// game's tables and scripts name has a text, every text names only the
// parameters its caller hands over, and every picture the game names is
// drawn as what it is. The ids are listed once in NamedIdTables.inc.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/MessageManager.h"
#include "platform/sys/Files.h"
#include "tests/support/SharedKits.h"
#include "tools/Big5.h"
#include "tools/ImageKit.h"
#include "tools/MessageCompiler.h"

namespace {

namespace fs = std::filesystem;

struct IdRange {
  int first, last;
};
struct MessageSlots {
  int id, count;
};

#include "tests/tools/NamedIdTables.inc"

// The general texts' sources, id by id, as written (UTF-8).
std::map<int, std::string> ReadSources() {
  std::map<int, std::string> texts;
  const fs::path folder = tavo::tool::MessageSourceDir() / tavo::tool::kMessageFiles[0].folder;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  for (const fs::path& file : files) {
    std::vector<std::uint8_t> bytes;
    if (!tavo::sys::ReadWholeFile(file.string(), bytes)) continue;
    const std::string source(bytes.begin(), bytes.end());
    int id = -1;
    std::size_t at = 0;
    while (at < source.size()) {
      std::size_t end = source.find('\n', at);
      if (end == std::string::npos) end = source.size();
      const std::string line = source.substr(at, end - at);
      at = end + 1;
      if (line.size() > 1 && line[0] == '@') {
        id = std::stoi(line.substr(1));
        texts[id];
      } else if (id >= 0 && !line.empty() && line[0] != '#') {
        texts[id] += line + "\n";
      }
    }
  }
  return texts;
}

TEST(SampleDataTables, EveryNamedMessageHasItsText) {
  tavo::tool::MessageMap compiled;
  for (const auto& [id, text] : ReadSources()) {
    // Appended piece by piece: g++'s optimiser takes a literal put before a
    // string for an overlapping copy and warns.
    std::string source = "@";
    source += std::to_string(id);
    source += '\n';
    source += text;
    ASSERT_EQ(tavo::tool::CompileMessageSource(source, "source", compiled), "") << id;
  }
  std::vector<int> missing;
  int checked = 0;
  for (const IdRange& r : kNamedMessages)
    for (int id = r.first; id <= r.last; ++id, ++checked) {
      const auto it = compiled.find(id);
      // A text that compiles to nothing is dropped by the game as if it were
      // not there: it counts as missing.
      if (it == compiled.end() || it->second.find_first_not_of('\0') == std::string::npos) missing.push_back(id);
    }
  EXPECT_GT(checked, 4000);
  std::string list;
  for (int id : missing) {
    list += ' ';
    list += std::to_string(id);
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " named messages have no text:" << list;
}

// A text may name a parameter only in a slot its caller fills: the n-th
// officer (city, force …) of a message handed k objects exists only for
// n <= k. A slot beyond them prints the kind's none object, an empty name.
TEST(SampleDataTables, EveryTextNamesOnlyTheParametersItsCallerPasses) {
  const auto sources = ReadSources();
  const std::regex directive(R"(\{[^{}]*\})");
  const std::regex slot(R"(\b(officer|province|emperor|treasure|force|title|city|rank|place)([1-9])\b)");
  std::string faults;
  for (const MessageSlots& m : kMessageSlots) {
    const auto it = sources.find(m.id);
    if (it == sources.end()) continue;  // the table above tells of it
    for (std::sregex_iterator d(it->second.begin(), it->second.end(), directive), end; d != end; ++d) {
      const std::string inside = d->str();
      for (std::sregex_iterator s(inside.begin(), inside.end(), slot); s != end; ++s)
        if (std::stoi((*s)[2].str()) > m.count) {
          faults += ' ';
          faults += std::to_string(m.id);
          faults += ':';
          faults += (*s)[0].str();
          faults += '>';
          faults += std::to_string(m.count);
        }
    }
  }
  EXPECT_EQ(faults, "");

  // The rule finds a planted fault.
  const std::string planted = "{officer3}";
  std::smatch hit;
  ASSERT_TRUE(std::regex_search(planted, hit, slot));
  EXPECT_GT(std::stoi(hit[2].str()), 2);
}

TEST(SampleDataTables, EveryNamedPictureIsDrawn) {
  std::string missing;
  for (const IdRange& r : kNamedPictures)
    for (int id = r.first; id <= r.last; ++id)
      if (!tavo::tool::KitDrawsPicture(id, 1)) {
        missing += ' ';
        missing += std::to_string(id);
      }
  EXPECT_EQ(missing, "");
  // A caption plate no window names is a blank board: the test tells it.
  EXPECT_FALSE(tavo::tool::KitDrawsPicture(96, 1));
  EXPECT_FALSE(tavo::tool::KitDrawsPicture(9999, 1));
}

// The officers and the force a speech is handed, named so the text shows
// who stands in each slot.
class Named : public CMessageObject {
 public:
  Named(int type, int id, const char* utf8) : type_(type), id_(id) { tavo::tool::Utf8ToBig5(utf8, name_); }
  int GetTypeCode() const override { return type_; }
  int GetId() const override { return id_; }
  bool IsValid() const override { return true; }
  LONG GetColumnValue(int) const override { return 0; }
  const char* GetColumnTextPtr(int) const override { return name_.c_str(); }

 private:
  int type_, id_;
  std::string name_;
};

std::string Utf8(const char* big5) { return tavo::tool::Big5ToUtf8(big5); }

// 鼓舞 is spoken with (actor, enemy leader, enemy ruler, own ruler, own
// force): the army is urged on for its own ruler, against the enemy's army.
TEST(SampleDataTables, TheInspiringSpeechNamesTheOwnRuler) {
  fs::path folder;
  ASSERT_EQ(tavo::test::SharedMessageKit(&folder), "");
  CMessageManager m((folder / kMessageFileName).string().c_str());
  ASSERT_TRUE(m.Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
  const Named actor(kMsgBushou, 1, "甲將"), leader(kMsgBushou, 2, "乙將"), enemyRuler(kMsgBushou, 3, "丙公"),
      ownRuler(kMsgBushou, 4, "丁公"), force(kMsgKunshu, 4, "丁軍");
  {
    const CMessageObject* params[] = {&actor, &leader, &enemyRuler, &ownRuler, &force};
    const std::string text = Utf8(m.GetText(21042, 5, params));
    EXPECT_NE(text.find("丁公"), std::string::npos) << text;
    EXPECT_NE(text.find("乙將"), std::string::npos) << text;
    EXPECT_EQ(text.find("丙公"), std::string::npos) << text;
  }
  {
    // The ruler himself leads the cry: he does not call on himself.
    const CMessageObject* params[] = {&ownRuler, &leader, &enemyRuler, &ownRuler, &force};
    const std::string text = Utf8(m.GetText(21042, 5, params));
    EXPECT_EQ(text.find("丁公"), std::string::npos) << text;
    EXPECT_NE(text.find("乙將"), std::string::npos) << text;
  }
}

// A general title is named without its 將軍 (大 is 大將軍), so every
// line that names one adds it, or the player reads 「大之名」.
TEST(SampleDataTables, EveryTitleInALineReadsAsAGenerals) {
  const std::regex title(R"(\{title[0-9]\})");
  for (const auto& [id, text] : ReadSources())
    for (auto it = std::sregex_iterator(text.begin(), text.end(), title); it != std::sregex_iterator(); ++it) {
      const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
      EXPECT_EQ(text.compare(after, std::string("將軍").size(), "將軍"), 0) << id << ": " << text;
    }
}

// Lines whose speaker may be the very ruler they name, or whose force is
// already named after the one it speaks of: each reads true either way. A
// ruler recruiting in person comes at nobody's command; the succession's
// notice, shown once the force bears its new ruler's name, does not make
// him ruler of himself; a general title reads as a general's.
TEST(SampleDataTables, LinesReadTrueOfWhoIsNamed) {
  fs::path folder;
  ASSERT_EQ(tavo::test::SharedMessageKit(&folder), "");
  CMessageManager m((folder / kMessageFileName).string().c_str());
  ASSERT_TRUE(m.Open(kMessageHighestBlock, kMessageBlockArea, kMessageBufferSize));
  const Named envoy(kMsgBushou, 1, "甲將"), target(kMsgBushou, 2, "戊士"), oldRuler(kMsgBushou, 3, "丙公"),
      ruler(kMsgBushou, 4, "丁公"), force(kMsgKunshu, 4, "丁公"), title(kMsgShougun, 7, "右"),
      rank(kMsgKani, 3, "州牧"), city(kMsgToshi, 5, "己城");
  struct Row {
    const char* what;
    int id;
    std::vector<const CMessageObject*> params;
    const char* has;
    const char* hasNot;
  };
  const Row rows[] = {
      {"an envoy recruits for his ruler", 9008, {&envoy, &target, &ruler}, "丁公大人", nullptr},
      {"the ruler recruits in person", 9008, {&ruler, &target, &ruler}, "戊士", "大人"},
      {"the recruit answers the ruler himself", 9012, {&target, &ruler, &ruler}, "戊士", "丁公大人"},
      {"the ruler is glad of his recruit", 9023, {&ruler, &target, &ruler}, nullptr, "丁公大人"},
      {"the heir's notice", 25038, {&ruler, &oldRuler, &force}, "丙公", "丁公的君主"},
      {"a general title granted", 6000, {&ruler, &envoy, &title}, "右將軍", nullptr},
      {"the court rank's general title", 48013, {&envoy, &ruler, &rank, &rank, &title}, "右將軍", nullptr},
      // A computer officer speaks these to the player whether he wrote the
      // letter or received it: he thanks nobody for a letter not written.
      {"a letter's friend asks after the player", 32077, {&envoy, &target, &city}, "戊士", "來信"},
      {"a letter's friend is glad of it", 32078, {&envoy, &target}, "戊士", "來信"},
      {"a letter's friend hopes to meet", 32079, {&envoy, &target}, nullptr, "來信"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string text = Utf8(m.GetText(r.id, static_cast<int>(r.params.size()), r.params.data()));
    ASSERT_FALSE(text.empty());
    if (r.has) {
      EXPECT_NE(text.find(r.has), std::string::npos) << text;
    }
    if (r.hasNot) {
      EXPECT_EQ(text.find(r.hasNot), std::string::npos) << text;
    }
  }
}

}  // namespace
