/*
 * Checks the pack encoder in two ways: archives written to a temporary file are read back through
 * CPackedFile, and single entries are packed in memory to see how small they get. WriteArchive
 * reports through its returned string, so an empty one has to come back before the reader opens
 * the file. The process id in each path keeps test processes running at the same time apart.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "engine/PackedFile.h"
#include "tools/PackEncoder.h"

namespace {

using tavo::tool::Bytes;

Bytes FromText(const std::string& s) { return Bytes(s.begin(), s.end()); }

TEST(PackEncoderTest, RoundTripsThroughTheReader) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  Bytes random(5000);
  for (auto& b : random) b = static_cast<std::uint8_t>(rng());
  Bytes large;  // more than 64 KB of text with repeats at long distances
  while (large.size() < 200000) {
    const std::string line = "line " + std::to_string(rng() % 5000) + " of the chronicle\n";
    large.insert(large.end(), line.begin(), line.end());
  }
  // 劉備字玄德，涿郡涿縣人。
  const Bytes big5 = FromText(
      "劉備字玄德，渚昨渚縣人。"
      "劉備字玄德，");
  // The last entry is 17 bytes with a period of 3, so a match can run on into bytes it has itself
  // produced.
  const std::vector<Bytes> entries = {
      {}, {0x42}, Bytes(100000, 0), Bytes(70000, 0xA4), random, big5, large, FromText("abcabcabcabcabcab")};

  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavo_pack_" + std::to_string(::getpid()))).string();
  ASSERT_EQ(tavo::tool::WriteArchive(path, entries), "");
  CPackedFile file;
  ASSERT_TRUE(file.Open(path.c_str(), 1)) << file.GetError();
  ASSERT_EQ(file.GetEntryCount(), static_cast<int>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    // The spare byte gives even the empty entry a buffer, and shows that ReadEntry returns the
    // entry's size, not the buffer's. It is dropped before the comparison.
    Bytes out(entries[i].size() + 1, 0xEE);
    EXPECT_EQ(file.GetEntrySize(static_cast<int>(i)), entries[i].size());
    EXPECT_EQ(file.ReadEntry(static_cast<int>(i), out.data(), static_cast<DWORD>(out.size())), entries[i].size());
    out.pop_back();
    EXPECT_TRUE(out == entries[i]);
  }
  file.Close();
  std::filesystem::remove(path);
}

TEST(PackEncoderTest, FindsBackReferences) {
  const std::vector<Bytes> entries = {Bytes(100000, 0)};
  const std::uint8_t* dict = nullptr;
  const Bytes dictionary = tavo::tool::MakeDictionary(entries);
  dict = dictionary.data();
  // The span's fixed extent requires a count of exactly 256, and it only borrows the dictionary's
  // bytes.
  const Bytes packed = tavo::tool::PackEntry(entries[0], std::span<const std::uint8_t, 256>(dict, 256));
  EXPECT_LT(packed.size(), 64u);  // a run is a literal and a few copies
  // Repeated text shrinks well below the literal cost.
  Bytes text;
  for (int i = 0; i < 200; ++i)
    for (char c : std::string("　 the same sentence again, ")) text.push_back(static_cast<std::uint8_t>(c));
  const Bytes d2 = tavo::tool::MakeDictionary(std::vector<Bytes>{text});
  // In UTF-8 the sentence takes 29 bytes, so 200 copies make 5800 and the packed form must stay
  // under 580.
  EXPECT_LT(tavo::tool::PackEntry(text, std::span<const std::uint8_t, 256>(d2.data(), 256)).size(), text.size() / 10);
}

TEST(PackEncoderTest, EmptyArchiveOpens) {
  const Bytes bytes = tavo::tool::PackArchive({});
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavo_pack0_" + std::to_string(::getpid()))).string();
  ASSERT_EQ(tavo::tool::WriteArchive(path, {}), "");
  CPackedFile file;
  EXPECT_TRUE(file.Open(path.c_str(), 1));
  EXPECT_EQ(file.GetEntryCount(), 0);
  std::filesystem::remove(path);
}

}  // namespace
