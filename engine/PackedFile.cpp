#include "engine/PackedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>


namespace {

// Reads the packed bit stream of one entry straight from the file's bytes,
// most significant bit first. The pending bits sit at the top of `bits`;
// refills take eight bytes at a time where the input allows.
struct BitReader {
  const BYTE* p;
  const BYTE* end;
  std::uint64_t bits = 0;
  int count = 0;

  void Refill() {
    if (end - p >= 8) {
      std::uint64_t w;
      std::memcpy(&w, p, 8);
      if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
      // Bits past `count` are the stream's own next bits, so OR-ing the same
      // bytes in again at the next refill changes nothing.
      bits |= w >> count;
      p += (63 - count) >> 3;
      count |= 56;
      return;
    }
    while (count <= 56 && p < end) {
      bits |= static_cast<std::uint64_t>(*p++) << (56 - count);
      count += 8;
    }
  }

  // -1 when the input has ended.
  int Bit() {
    if (count == 0) {
      Refill();
      if (count == 0) return -1;
    }
    const int b = static_cast<int>(bits >> 63);
    bits <<= 1;
    --count;
    return b;
  }

  // A code is a run of one-bits closed by a zero (L bits in all) and L more
  // bits S; its value is 2^L - 2 + S. -1: the input ended; -2: no valid code.
  int Code() {
    if (count < 60) Refill();
    const int ones = std::countl_one(bits);
    if (ones < count && ones < packed::kMaxPrefixBits) {
      const int length = ones + 1;
      if (2 * length <= count) {
        const std::uint64_t suffix = (bits << length) >> (64 - length);
        bits <<= 2 * length;
        count -= 2 * length;
        return static_cast<int>((std::uint64_t{1} << length) - 2 + suffix);
      }
    }
    return SlowCode();
  }

  // The same code near the end of the input or with a long prefix.
  int SlowCode() {
    int length = 0;
    for (;;) {
      const int b = Bit();
      if (b < 0) return -1;
      ++length;
      if (b == 0) break;
      if (length > packed::kMaxPrefixBits) return -2;
    }
    if (length > packed::kMaxPrefixBits) return -2;
    std::uint64_t suffix = 0;
    for (int k = 0; k < length; ++k) {
      const int b = Bit();
      if (b < 0) return -1;
      suffix = (suffix << 1) | static_cast<std::uint64_t>(b);
    }
    return static_cast<int>((std::uint64_t{1} << length) - 2 + suffix);
  }
};

}  // namespace

CPackedFile::~CPackedFile() { Close(); }

bool CPackedFile::Fail(const std::string& why) {
  error_ = why;
  return false;
}

BOOL CPackedFile::Close() {
  entries_.clear();
  dictionary_.clear();
  bytes_.clear();
  bytes_.shrink_to_fit();
  fileLength_ = 0;
  return CGameFile::Close();
}

BOOL CPackedFile::Open(const char* name, UINT flags) {
  Close();
  error_.clear();
  if (!CGameFile::Open(name, flags)) {
    error_ = GetErrorText().empty() ? std::string(name ? name : "") + ": cannot open the file" : GetErrorText();
    return FALSE;
  }
  const std::string shown = GetFilePath();
  fileLength_ = GetLength();
  // The entry count follows from where entry 0's data starts, which must be
  // right after the table and inside the file.
  const DWORD firstData = ReadDword(packed::kTableOffset + 8, TRUE);
  if (fileLength_ < packed::kTableOffset + 12) {
    Close();
    return Fail(shown + ": the file is too short for an archive"), FALSE;
  }
  if (firstData < packed::kFirstDataOffset || (firstData - packed::kFirstDataOffset) % packed::kEntrySize != 0 ||
      firstData > fileLength_) {
    Close();
    return Fail(shown + ": the entry table's size is not valid"), FALSE;
  }
  const DWORD count = (firstData - packed::kFirstDataOffset) / packed::kEntrySize;

  // The whole file in one read: header, dictionary, table and every entry.
  std::vector<BYTE> bytes;
  std::vector<Entry> entries;
  try {
    bytes.resize(fileLength_);
    entries.resize(count);
    dictionary_.resize(256);
  } catch (const std::bad_alloc&) {
    Close();
    return Fail(shown + ": out of memory"), FALSE;
  }
  if (ReadAt(0, bytes.data(), fileLength_) != fileLength_) {
    Close();
    return Fail(shown + ": cannot read the entry table"), FALSE;
  }
  auto be32 = [&](DWORD at) {
    return (DWORD{bytes[at]} << 24) | (DWORD{bytes[at + 1]} << 16) | (DWORD{bytes[at + 2]} << 8) | bytes[at + 3];
  };
  for (DWORD i = 0; i < count; ++i) {
    const DWORD at = packed::kTableOffset + packed::kEntrySize * i;
    entries[i].size = be32(at + 4);
    entries[i].offset = be32(at + 8);
    if (entries[i].offset < firstData || entries[i].offset > fileLength_) {
      Close();
      return Fail(shown + ": an entry's data lies outside the file"), FALSE;
    }
  }
  std::memcpy(dictionary_.data(), bytes.data() + packed::kDictionaryOffset, 256);
  entries_ = std::move(entries);
  bytes_ = std::move(bytes);
  return TRUE;
}

DWORD CPackedFile::GetEntrySize(int i) const {
  return i >= 0 && i < GetEntryCount() ? entries_[static_cast<std::size_t>(i)].size : 0;
}

DWORD CPackedFile::ReadEntry(int i, void* destination, DWORD capacity) {
  error_.clear();
  if (i < 0 || i >= GetEntryCount()) return Fail("no such entry"), 0;
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  if (e.size > capacity || (!destination && e.size > 0)) return Fail("the entry is larger than the buffer"), 0;
  BYTE* out = static_cast<BYTE*>(destination);
  // The caller's buffer holds the whole entry: nothing to grow.
  return Unpack(e, [out](DWORD) { return out; });
}

DWORD CPackedFile::ReadEntry(int i, std::vector<BYTE>& out, DWORD limit) {
  error_.clear();
  out.clear();
  if (i < 0 || i >= GetEntryCount()) return Fail("no such entry"), 0;
  const Entry& e = entries_[static_cast<std::size_t>(i)];
  if (e.size > limit) return Fail("the entry claims more than " + std::to_string(limit) + " bytes"), 0;
  // The size an entry claims is only believed as far as its data really
  // yields bytes: the buffer grows with what is unpacked.
  DWORD capacity = 0;
  auto grow = [&out, &capacity, &e](DWORD needed) -> BYTE* {
    if (needed > capacity) {
      capacity = static_cast<DWORD>(
          std::min<std::uint64_t>(e.size, std::max<std::uint64_t>({needed, std::uint64_t{capacity} * 2, 65536})));
      out.resize(capacity);
    }
    return out.data();
  };
  const DWORD n = Unpack(e, grow);
  out.resize(n);
  return n;
}

template <typename Grow>
DWORD CPackedFile::Unpack(const Entry& e, Grow&& grow) {
  if (e.size == 0) return 0;
  BitReader in{bytes_.data() + e.offset, bytes_.data() + bytes_.size()};
  const BYTE* dictionary = dictionary_.data();
  const DWORD size = e.size;
  DWORD pos = 0;
  BYTE* out = nullptr;
  while (pos < size) {
    const int code = in.Code();
    if (code < 0) return Fail(code == -1 ? "the entry's data ends early" : "the entry's data is damaged"), 0;
    if (code < 256) {
      out = grow(pos + 1);
      out[pos++] = dictionary[code];
      continue;
    }
    const DWORD distance = static_cast<DWORD>(code - 256);
    const int lengthCode = in.Code();
    if (lengthCode < 0)
      return Fail(lengthCode == -1 ? "the entry's data ends early" : "the entry's data is damaged"), 0;
    const std::uint64_t length = static_cast<std::uint64_t>(lengthCode) + 3;
    if (distance == 0 || distance > pos) return Fail("a copy reaches before the start of the entry"), 0;
    if (length > size - pos) return Fail("a copy runs past the end of the entry"), 0;
    out = grow(pos + static_cast<DWORD>(length));
    BYTE* dst = out + pos;
    const BYTE* src = dst - distance;
    if (distance >= length) {
      std::memcpy(dst, src, length);
    } else {
      for (std::uint64_t k = 0; k < length; ++k) dst[k] = src[k];  // overlapping: repeats the pattern
    }
    pos += static_cast<DWORD>(length);
  }
  return size;
}
