/*
 * Packs byte blocks into one archive image in memory, then writes it to a file. Encode turns a
 * block into literals and back-references: MatchFinder proposes copies, priced with the same code
 * lengths that BitWriter emits. PackArchive encodes the entries once to learn which bytes remain
 * literals, again to try a dictionary sorted by that count, and a last time to lay the data behind
 * the table. Entries share the dictionary but no match history.
 */
#include "tools/PackEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/GameFile.h"
#include "engine/PackedFile.h"

namespace tavo::tool {

namespace {

// Codes of prefix length L cover 2^L - 2 .. 2^(L+1) - 3 and take 2L bits.
int CodeLength(std::uint32_t code) { return std::bit_width(code + 2) - 1; }
// Code 0 costs 2 bits, code 5 costs 4 and code 256 costs 16. Match prices rest on this, so it must
// stay in step with BitWriter::Code.
int CodeBits(std::uint32_t code) { return 2 * CodeLength(code); }

class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}
  void Put(std::uint32_t value, int n) {
    for (int i = n - 1; i >= 0; --i) {
      cur_ = static_cast<std::uint8_t>(cur_ << 1 | ((value >> i) & 1));
      if (++used_ == 8) {
        out_.push_back(cur_);
        cur_ = 0;
        used_ = 0;
      }
    }
  }
  // Writes L - 1 ones, a zero, then L bits of offset within the group. Code 5 has L = 2 and its
  // group starts at 2, so it goes out as 10 followed by 11.
  void Code(std::uint32_t code) {
    const int length = CodeLength(code);
    for (int i = 0; i < length - 1; ++i) Put(1, 1);
    Put(0, 1);
    Put(code - ((1u << length) - 2), length);
  }
  void Flush() {
    // Pads the last byte with zeros on the right: 101 becomes 10100000.
    if (used_) out_.push_back(static_cast<std::uint8_t>(cur_ << (8 - used_)));
    cur_ = 0;
    used_ = 0;
  }

 private:
  Bytes& out_;
  std::uint8_t cur_ = 0;
  int used_ = 0;
};

constexpr int kHashBits = 15;
constexpr int kMaxChain = 48;
constexpr std::size_t kMaxMatch = 1u << 16;
// Tied to the length code, which is length - 3, and to Hash, which reads three bytes.
constexpr std::size_t kMinMatch = 3;

struct Match {
  std::size_t length = 0;
  std::size_t distance = 0;
  long saving = 0;  // bits saved against literals
};

// Hash chains over three-byte sequences: head_ holds the newest position of a hash, prev_ the one
// before it, and -1 ends a chain. The data is not copied and must outlive the finder.
class MatchFinder {
 public:
  MatchFinder(std::span<const std::uint8_t> data, const std::array<int, 256>& literalBits)
      : data_(data), head_(std::size_t{1} << kHashBits, -1), prev_(data.size(), -1), litPrefix_(data.size() + 1, 0) {
    for (std::size_t i = 0; i < data.size(); ++i) litPrefix_[i + 1] = litPrefix_[i] + literalBits[data[i]];
  }

  // Positions go in once, in rising order; a repeated insert could link a position to itself and
  // use up the chain budget in Best.
  void Insert(std::size_t pos) {
    if (pos + kMinMatch > data_.size()) return;
    const std::size_t h = Hash(pos);
    prev_[pos] = head_[h];
    head_[h] = static_cast<long>(pos);
  }

  // Picks the copy that saves the most bits, not the longest. Five bytes of a run coded in 2 bits
  // cost 10 as literals, but distance 1 (16 bits) with length 5 (4 bits) costs 20, so no copy is
  // returned.
  Match Best(std::size_t pos) const {
    Match best;
    if (pos + kMinMatch > data_.size()) return best;
    const std::size_t limit = std::min(kMaxMatch, data_.size() - pos);
    long cand = head_[Hash(pos)];
    for (int chain = 0; cand >= 0 && chain < kMaxChain; ++chain, cand = prev_[static_cast<std::size_t>(cand)]) {
      const std::size_t c = static_cast<std::size_t>(cand);
      if (c >= pos) continue;
      // The source may run on into the bytes being matched, so a copy can be longer than its
      // distance.
      std::size_t n = 0;
      while (n < limit && data_[c + n] == data_[pos + n]) ++n;
      if (n < kMinMatch) continue;
      const std::size_t distance = pos - c;
      const long cost =
          CodeBits(static_cast<std::uint32_t>(256 + distance)) + CodeBits(static_cast<std::uint32_t>(n - 3));
      const long saving = (litPrefix_[pos + n] - litPrefix_[pos]) - cost;
      // Candidates come nearest first, so on equal savings the shorter distance stays.
      if (saving > best.saving) best = {n, distance, saving};
      if (n == limit) break;
    }
    return best;
  }

 private:
  std::size_t Hash(std::size_t pos) const {
    const std::uint32_t v = data_[pos] | data_[pos + 1] << 8 | data_[pos + 2] << 16;
    return (v * 2654435761u) >> (32 - kHashBits);
  }

  std::span<const std::uint8_t> data_;
  std::vector<long> head_;
  std::vector<long> prev_;
  std::vector<long> litPrefix_;
};

void PutDword(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

}  // namespace

namespace {

using Counts = std::array<std::uint64_t, 256>;

// Packs one entry; counts the bytes that went out as literals when asked.
Bytes Encode(std::span<const std::uint8_t> data, std::span<const std::uint8_t, 256> dictionary, Counts* literals) {
  // Inverts the dictionary. A byte value absent from it would keep code 0 and unpack as
  // dictionary[0], hence the need for a full permutation.
  std::array<std::uint32_t, 256> codeOf{};
  std::array<int, 256> literalBits{};
  for (std::uint32_t c = 0; c < 256; ++c) codeOf[dictionary[c]] = c;
  for (int b = 0; b < 256; ++b) literalBits[b] = CodeBits(codeOf[b]);

  Bytes out;
  BitWriter bits(out);
  // Too short for any copy: every byte is a literal, and the match finder
  // (whose table alone is 256 KiB) has nothing to find. Empty message
  // blocks are many in a message file.
  if (data.size() < kMinMatch) {
    for (std::uint8_t b : data) {
      if (literals) ++(*literals)[b];
      bits.Code(codeOf[b]);
    }
    bits.Flush();
    return out;
  }
  MatchFinder finder(data, literalBits);
  std::size_t pos = 0;
  while (pos < data.size()) {
    Match m = finder.Best(pos);
    // One step of lazy matching: a literal now may buy a better match next.
    if (m.length > 0 && m.length < 64 && pos + 1 < data.size()) {
      // Inserted before the look-ahead so that a copy at pos + 1 can reach back one byte. Neither
      // outcome below inserts pos again.
      finder.Insert(pos);
      const Match next = finder.Best(pos + 1);
      // Against a saving of 10 and a 6-bit literal, the later copy has to save at least 17.
      if (next.saving > m.saving + literalBits[data[pos]]) {
        if (literals) ++(*literals)[data[pos]];
        bits.Code(codeOf[data[pos]]);
        ++pos;
        continue;
      }
      for (std::size_t k = 1; k < m.length; ++k) finder.Insert(pos + k);
    } else {
      for (std::size_t k = 0; k < std::max<std::size_t>(m.length, 1); ++k) finder.Insert(pos + k);
    }
    if (m.length == 0) {
      if (literals) ++(*literals)[data[pos]];
      bits.Code(codeOf[data[pos]]);
      ++pos;
      continue;
    }
    // Literal codes stop at 255 and distance is at least 1, so a copy opens with 257 or more.
    bits.Code(static_cast<std::uint32_t>(256 + m.distance));
    bits.Code(static_cast<std::uint32_t>(m.length - 3));
    pos += m.length;
  }
  bits.Flush();
  return out;
}

// The sort is stable, so equally frequent bytes keep their place in tieOrder.
std::vector<std::uint8_t> SortedByCount(const Counts& counts, std::span<const std::uint8_t> tieOrder) {
  std::vector<std::uint8_t> dict(tieOrder.begin(), tieOrder.end());
  std::stable_sort(dict.begin(), dict.end(), [&](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
  return dict;
}

}  // namespace

std::vector<std::uint8_t> MakeDictionary(std::span<const Bytes> entries) {
  Counts counts{};
  for (const auto& e : entries)
    for (std::uint8_t b : e) ++counts[b];
  std::vector<std::uint8_t> identity(256);
  for (int i = 0; i < 256; ++i) identity[i] = static_cast<std::uint8_t>(i);
  return SortedByCount(counts, identity);
}

Bytes PackEntry(std::span<const std::uint8_t> data, std::span<const std::uint8_t, 256> dictionary) {
  return Encode(data, dictionary, nullptr);
}

Bytes PackArchive(std::span<const Bytes> entries) {
  // The first pass learns which bytes stay literals; the dictionary gives
  // those the short codes, and the smaller result is kept.
  const std::vector<std::uint8_t> first = MakeDictionary(entries);
  Counts literals{};
  std::size_t firstSize = 0;
  for (const auto& e : entries)
    firstSize += Encode(e, std::span<const std::uint8_t, 256>(first.data(), 256), &literals).size();
  std::vector<std::uint8_t> dict = SortedByCount(literals, first);
  std::size_t secondSize = 0;
  for (const auto& e : entries)
    secondSize += Encode(e, std::span<const std::uint8_t, 256>(dict.data(), 256), nullptr).size();
  // New code lengths also change which copies pay off, so the second pass can come out larger. On
  // a tie the second dictionary stays.
  if (secondSize > firstSize) dict = first;
  const std::size_t n = entries.size();
  const std::size_t tableEnd = packed::kFirstDataOffset + packed::kEntrySize * n;
  Bytes out(tableEnd, 0);
  std::memcpy(out.data(), packed::kMark, packed::kMarkSize);
  std::copy(dict.begin(), dict.end(), out.begin() + packed::kDictionaryOffset);
  if (n == 0) {
    // The reader takes the count from where entry 0's data would start.
    out.resize(tableEnd + 8, 0);
    PutDword(out, packed::kTableOffset + 8, static_cast<std::uint32_t>(tableEnd));
  }
  std::span<const std::uint8_t, 256> dictSpan(dict.data(), 256);
  for (std::size_t i = 0; i < n; ++i) {
    const Bytes data = PackEntry(entries[i], dictSpan);
    const std::size_t at = packed::kTableOffset + packed::kEntrySize * i;
    PutDword(out, at, static_cast<std::uint32_t>(data.size()));
    PutDword(out, at + 4, static_cast<std::uint32_t>(entries[i].size()));
    // Read before the insert below, so it is where this entry's data begins; entry 0 starts at
    // tableEnd.
    PutDword(out, at + 8, static_cast<std::uint32_t>(out.size()));
    out.insert(out.end(), data.begin(), data.end());
  }
  return out;
}

std::string WriteArchive(const std::string& path, std::span<const Bytes> entries) {
  const Bytes bytes = PackArchive(entries);
  CGameFile f;
  if (!f.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate)) return WriteFailureText(f, path);
  const bool wrote = f.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
  // A failed write is closed too: that is where the file tells why, and the
  // old target stays as it was.
  if (!f.Close() || !wrote) return WriteFailureText(f, path);
  return {};
}

// Falls back to a general line when the file object holds no error text.
std::string WriteFailureText(const CGameFile& file, const std::string& path) {
  if (!file.GetErrorText().empty()) return file.GetErrorText();
  return path + ": cannot write";
}

}  // namespace tavo::tool
