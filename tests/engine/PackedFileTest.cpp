/*
 * Checks CPackedFile against archives put together bit by bit, so the expected bytes and the exact
 * damage are known. FromBits turns a written code into packed data, RawEntry pairs it with a
 * claimed size that may be false, and MakeArchive adds the dictionary and table. OpenBytes writes
 * the result to path_ and opens it with file_. Besides decoded bytes and refusals, the later tests
 * measure cost: memory by the process's peak, and file traffic by a subclass that counts the bytes
 * read.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/PackedFile.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

void PutBE(Bytes& b, std::size_t at, std::uint32_t v) {
  // Grows the vector when the field lies past its end. The archive with no entries depends on this
  // for its field at 280.
  if (b.size() < at + 4) b.resize(at + 4, 0);
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Bits as a string of '0' and '1', most significant first, zero-padded.
Bytes FromBits(const std::string& bits) {
  Bytes out((bits.size() + 7) / 8, 0);
  for (std::size_t i = 0; i < bits.size(); ++i)
    if (bits[i] == '1') out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  return out;
}

// The size goes into the table as it is and isn't checked against packed, which lets a test claim
// more or less than the data holds.
struct RawEntry {
  std::uint32_t size;
  Bytes packed;
};

// An archive by hand: dictionary code c stands for the byte 'A' + c (mod 256).
Bytes MakeArchive(const std::vector<RawEntry>& entries) {
  const std::size_t n = entries.size();
  Bytes b(276 + 12 * n, 0);
  for (int c = 0; c < 256; ++c) b[16 + c] = static_cast<std::uint8_t>('A' + c);
  std::uint32_t offset = static_cast<std::uint32_t>(b.size());
  // The count follows from the first data position, (position - 276) / 12, so 276 there means no
  // rows and 288 means one.
  if (n == 0) PutBE(b, 280, 276);
  for (std::size_t i = 0; i < n; ++i) {
    PutBE(b, 272 + 12 * i, static_cast<std::uint32_t>(entries[i].packed.size()));
    PutBE(b, 276 + 12 * i, entries[i].size);
    PutBE(b, 280 + 12 * i, offset);
    offset += static_cast<std::uint32_t>(entries[i].packed.size());
  }
  for (const auto& e : entries) b.insert(b.end(), e.packed.begin(), e.packed.end());
  return b;
}

class PackedFileTest : public ::testing::Test {
 protected:
  void TearDown() override { std::remove(path_.c_str()); }
  bool OpenBytes(const Bytes& bytes) {
    std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return file_.Open(path_.c_str(), 1);
  }
  std::string path_ = (fs::temp_directory_path() / ("tavo_packed_" + std::to_string(::getpid()))).string();
  CPackedFile file_;
};

TEST_F(PackedFileTest, LiteralsAndCopies) {
  // 0,1 / 0,0: literal codes 1 and 0.
  // Literal 2 (bits 1000), then copy distance 1 (code 257 = 2^8-2+3: 1111111 0 00000011)
  // and length 5 (code 2: 10 00).
  ASSERT_TRUE(OpenBytes(MakeArchive({{2, FromBits("0100")},
                                     {6, FromBits("1000"
                                                  "11111110"
                                                  "00000011"
                                                  "1000")}})));
  ASSERT_EQ(file_.GetEntryCount(), 2);
  char out[8] = {};
  EXPECT_EQ(file_.ReadEntry(0, out, sizeof out), 2u);
  EXPECT_EQ(std::string(out, 2), "BA");
  EXPECT_EQ(file_.GetEntrySize(1), 6u);
  // With distance 1 the copy reads bytes it has just written, so the one C is repeated five times.
  // A block copy of the old contents would not give this.
  EXPECT_EQ(file_.ReadEntry(1, out, sizeof out), 6u);
  EXPECT_EQ(std::string(out, 6), "CCCCCC");
}

TEST_F(PackedFileTest, EntryOutsideTheTableLeavesTheDestination) {
  ASSERT_TRUE(OpenBytes(MakeArchive({{2, FromBits("0100")}})));
  char out[4] = {'x', 'x', 'x', 'x'};
  EXPECT_EQ(file_.ReadEntry(1, out, sizeof out), 0u);
  EXPECT_EQ(file_.ReadEntry(-1, out, sizeof out), 0u);
  EXPECT_EQ(out[0], 'x');
  EXPECT_EQ(file_.GetEntrySize(1), 0u);
}

TEST_F(PackedFileTest, ArchiveWithNoEntries) {
  ASSERT_TRUE(OpenBytes(MakeArchive({})));
  EXPECT_EQ(file_.GetEntryCount(), 0);
}

TEST_F(PackedFileTest, DamagedEntriesAreRefused) {
  struct Case {
    const char* what;
    RawEntry entry;
    std::uint32_t capacity;
  };
  // After the prefix 1111111 0 the code is 254 plus the next eight bits, and the distance is 256
  // less: 00000100 gives 2 and 00000010 gives 0. Length bits 00 stand for 3, so one literal and
  // the copy fill the claimed 4 exactly, and the distance alone is wrong. In the first case the
  // zero-padded byte decodes to four literals, one short of 5.
  const Case cases[] = {
      {"input ends early", {5, FromBits("0100")}, 16},
      {"copy before the start",
       {4, FromBits("00"
                    "11111110"
                    "00000100"
                    "00")},
       16},  // distance 2 after one byte
      {"distance zero",
       {4, FromBits("00"
                    "11111110"
                    "00000010"
                    "00")},
       16},
      {"copy past the end",
       {3, FromBits("00"
                    "11111110"
                    "00000011"
                    "1000")},
       16},  // 1 + 5 > 3
      {"prefix too long", {1, Bytes(8, 0xFF)}, 16},
      {"larger than the buffer", {2, FromBits("0100")}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenBytes(MakeArchive({c.entry})));
    std::vector<char> out(16, 'x');
    EXPECT_EQ(file_.ReadEntry(0, out.data(), c.capacity), 0u);
    EXPECT_FALSE(file_.GetError().empty());
    std::vector<BYTE> grown;
    // The last case fails through its capacity of 1, not its data, so the growing form with its 1
    // MiB limit would read it and is left out.
    if (c.capacity >= 16) {  // the growing form refuses the same damage
      EXPECT_EQ(file_.ReadEntry(0, grown, 1u << 20), 0u);
      EXPECT_FALSE(file_.GetError().empty());
    }
    file_.Close();
  }
}

TEST_F(PackedFileTest, AClaimedSizeCostsOnlyWhatTheDataYields) {
  // Two literals, then the data ends: 200 MiB claimed, two bytes real.
  ASSERT_TRUE(OpenBytes(MakeArchive({{200u << 20, FromBits("0100")}})));
  std::vector<BYTE> out;
  // The limit of 512 MiB lets the 200 MiB claim pass, so the refusal must come from the data, and
  // out may grow only with the bytes decoded.
  EXPECT_EQ(file_.ReadEntry(0, out, 512u << 20), 0u);
  EXPECT_EQ(file_.GetError(), "the entry's data ends early");
  EXPECT_LT(out.capacity(), 1u << 20);
  EXPECT_EQ(file_.ReadEntry(0, out, 100u << 20), 0u);  // above the limit: refused unread
  file_.Close();
  ASSERT_TRUE(OpenBytes(MakeArchive({{2, FromBits("0100")}})));
  EXPECT_EQ(file_.ReadEntry(0, out, 16), 2u);
  EXPECT_EQ(out.size(), 2u);
}

TEST_F(PackedFileTest, BadTablesAreRefused) {
  Bytes good = MakeArchive({{2, FromBits("0100")}});
  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes notMultiple = good;
  // 277 + 12 is 289, and 289 - 276 = 13 is no multiple of the 12-byte row.
  PutBE(notMultiple, 280, 277 + 12);
  Bytes beforeTable = good;
  PutBE(beforeTable, 280, 100);
  Bytes pastEnd = good;
  PutBE(pastEnd, 280, 276 + 12 * 1000);
  Bytes entryPastEnd = MakeArchive({{2, FromBits("0100")}, {2, FromBits("0100")}});
  PutBE(entryPastEnd, 292, 100000);
  Bytes dataAtTheEnd = MakeArchive({{2, FromBits("0100")}, {2, FromBits("0100")}});
  // A position equal to the file's length is refused too: the last byte has the index size - 1, so
  // the entry would have nothing to read.
  PutBE(dataAtTheEnd, 292, static_cast<std::uint32_t>(dataAtTheEnd.size()));
  const Case cases[] = {{"empty file", {}},
                        {"entry's data starts at the end", dataAtTheEnd},
                        {"short file", Bytes(200, 0)},
                        {"count not whole", notMultiple},
                        {"data before the table", beforeTable},
                        {"table past the end", pastEnd},
                        {"entry past the end", entryPastEnd}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(OpenBytes(c.bytes));
    EXPECT_EQ(file_.GetEntryCount(), 0);
  }
  EXPECT_TRUE(OpenBytes(good));
}

// On Linux ru_maxrss is in KiB. It is a high-water mark that never falls, so a caller compares two
// readings.
long PeakResidentKiB() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

TEST_F(PackedFileTest, AHeaderClaimingTheWholeFileCostsOnlyTheRowsThatHold) {
  // A sparse 256 MiB archive whose first row puts the data at the file's
  // end: its header claims 22 million rows, of which one holds.
  constexpr std::uint32_t kLength = 276 + 12 * (22u << 20);
  Bytes b(300, 0);
  PutBE(b, 280, kLength);
  PutBE(b, 292, 276);  // row 1: data inside the table
  std::ofstream(path_, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
  fs::resize_file(path_, kLength);
  const long before = PeakResidentKiB();
  EXPECT_FALSE(file_.Open(path_.c_str(), 1));
  EXPECT_EQ(file_.GetError(), path_ + ": an entry's data lies outside the file");
  // A table sized by the claim would have taken 176 MiB.
  EXPECT_LT(PeakResidentKiB() - before, 32 * 1024);
}

// Counts the bytes the reader takes from the file.
class CountingPackedFile : public CPackedFile {
 public:
  // Takes the count from the result, not the request, so a short read at the file's end isn't
  // overstated. The total depends on the reader fetching its data through this virtual call.
  UINT ReadBytes(void* buffer, UINT n) override {
    const UINT got = CPackedFile::ReadBytes(buffer, n);
    read += got;
    return got;
  }
  std::uint64_t read = 0;
};

TEST_F(PackedFileTest, APaddedArchiveCostsWhatItsEntriesCost) {
  // A long entry of alternating literals (two bits a byte, so its data runs
  // through several windows) between two short ones, then 256 MiB of nothing.
  std::string bits;
  constexpr std::uint32_t kLong = 6u << 20;
  for (std::uint32_t i = 0; i < kLong; ++i) bits += i % 2 ? "01" : "00";
  ASSERT_TRUE(OpenBytes(MakeArchive({{2, FromBits("0100")}, {kLong, FromBits(bits)}, {2, FromBits("0001")}})));
  file_.Close();
  fs::resize_file(path_, std::uintmax_t{256} << 20);
  CountingPackedFile file;
  ASSERT_TRUE(file.Open(path_.c_str(), 1));
  ASSERT_EQ(file.GetEntryCount(), 3);
  // Goes backwards and then forwards, and reads the long entry twice, so a reader that relied on
  // entries being read in file order would be caught.
  for (int i : {2, 1, 0, 1, 2}) {
    SCOPED_TRACE(i);
    std::vector<BYTE> out;
    ASSERT_EQ(file.ReadEntry(i, out, kLong), file.GetEntrySize(i)) << file.GetError();
    if (i == 1) {
      // The step is odd, so the samples fall on even and odd places in turn and both letters are
      // checked.
      for (std::uint32_t k = 0; k < kLong; k += 4099) ASSERT_EQ(out[k], k % 2 ? 'B' : 'A') << k;
    } else {
      EXPECT_EQ(std::string(out.begin(), out.end()), i == 0 ? "BA" : "AB");
    }
  }
  // The long entry (1.5 MiB packed) read twice, and a window or two besides.
  EXPECT_LT(file.read, 8u << 20);
}

}  // namespace
