#include "engine/PackedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

// Reads the packed bit stream of one entry from the archive's window, most
// significant bit first, moving the window on when its bytes run out. The
// pending bits sit at the top of `bits`; refills take eight bytes at a time
// where the window allows.
struct PackedBitReader {
  CPackedFile* file;
  const BYTE* p;
  const BYTE* end;
  std::uint64_t bits = 0;
  int count = 0;

  void Refill() {
    if (end - p < 8) [[unlikely]] {
      // Values in and out: the reader's own fields never have their address
      // taken, so the compiler keeps them in registers across the output
      // stores of the unpacking loop.
      const BYTE* from = p;
      const BYTE* to = end;
      file->SlideWindow(from, to);
      p = from;
      end = to;
      if (end - p < 8) {
        while (count <= 56 && p < end) {
          bits |= static_cast<std::uint64_t>(*p++) << (56 - count);
          count += 8;
        }
        return;
      }
    }
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if constexpr (std::endian::native == std::endian::little) w = __builtin_bswap64(w);
    // Bits past `count` are the stream's own next bits, so OR-ing the same
    // bytes in again at the next refill changes nothing.
    bits |= w >> count;
    p += (63 - count) >> 3;
    count |= 56;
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

namespace {

// A window is never smaller than this (but for the file's end), so that
// many small entries lying together are read at once ...
constexpr DWORD kMinWindow = 64 * 1024;
// ... and never larger than this: a longer entry moves it on as it goes.
// An archive up to this size is read whole, once.
constexpr DWORD kMaxWindow = 1024 * 1024;
// The most packed bytes an entry of `size` bytes can take: each unpacked byte
// costs at most 40 bits (a copy of three bytes is two codes of at most 60
// bits), plus the eight bytes a refill reads ahead.
std::uint64_t PackedBound(DWORD size) { return std::uint64_t{size} * 5 + 16; }

}  // namespace

CPackedFile::~CPackedFile() { Close(); }

bool CPackedFile::Fail(const std::string& why) {
  error_ = why;
  return false;
}

BOOL CPackedFile::Close() {
  entries_.clear();
  dictionary_.clear();
  window_.clear();
  window_.shrink_to_fit();
  windowStart_ = 0;
  readFailed_ = false;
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

  // The dictionary and the table come through the window the entries are
  // unpacked from: a small archive is read whole, once; a large one a
  // bounded window at a time. The table grows only with rows that hold, so
  // a header claiming far more rows than the file has costs nothing.
  const DWORD firstWindow = fileLength_ <= kMaxWindow ? fileLength_ : std::clamp(firstData, kMinWindow, kMaxWindow);
  if (!LoadWindow(0, firstWindow)) {
    Close();
    return Fail(shown + ": cannot read the dictionary"), FALSE;
  }
  try {
    dictionary_.assign(window_.begin() + packed::kDictionaryOffset, window_.begin() + packed::kTableOffset);
  } catch (const std::bad_alloc&) {
    Close();
    return Fail(shown + ": out of memory"), FALSE;
  }
  std::vector<Entry> entries;
  for (DWORD r = 0; r < count; ++r) {
    const DWORD at = packed::kTableOffset + packed::kEntrySize * r;
    if (at + packed::kEntrySize > windowStart_ + window_.size() &&
        !LoadWindow(at, std::clamp(firstData - at, kMinWindow, kMaxWindow))) {
      Close();
      return Fail(shown + ": cannot read the entry table"), FALSE;
    }
    const BYTE* row = window_.data() + (at - windowStart_);
    auto be32 = [](const BYTE* p) { return (DWORD{p[0]} << 24) | (DWORD{p[1]} << 16) | (DWORD{p[2]} << 8) | p[3]; };
    const Entry e{be32(row + 8), be32(row + 4)};
    // Data that starts at the file's end holds no bits for a non-empty entry.
    if (e.offset < firstData || e.offset > fileLength_ || (e.size > 0 && e.offset == fileLength_)) {
      Close();
      return Fail(shown + ": an entry's data lies outside the file"), FALSE;
    }
    try {
      entries.push_back(e);
    } catch (const std::bad_alloc&) {
      Close();
      return Fail(shown + ": out of memory"), FALSE;
    }
  }
  entries_ = std::move(entries);
  return TRUE;
}

bool CPackedFile::LoadWindow(DWORD at, DWORD want) {
  const DWORD n = std::min(want, fileLength_ - at);
  try {
    window_.resize(n);
  } catch (const std::bad_alloc&) {
    window_.clear();
    readFailed_ = true;
    return false;
  }
  windowStart_ = at;
  if (ReadAt(at, window_.data(), n) != n) {
    window_.clear();
    readFailed_ = true;
    return false;
  }
  return true;
}

// Out of line: the unpacking loop stays small and keeps its reader in
// registers.
[[gnu::noinline]] bool CPackedFile::SlideWindow(const BYTE*& p, const BYTE*& end) {
  if (readFailed_ || window_.empty()) return false;
  const DWORD at = windowStart_ + static_cast<DWORD>(p - window_.data());
  if (at >= fileLength_ || windowStart_ + window_.size() >= fileLength_) return false;
  if (!LoadWindow(at, kMaxWindow)) {
    p = end = nullptr;
    return false;
  }
  p = window_.data();
  end = p + window_.size();
  return true;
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

std::string CPackedFile::Broken(int code) const {
  if (readFailed_) return "the entry's data cannot be read";
  return code == -1 ? "the entry's data ends early" : "the entry's data is damaged";
}

template <typename Grow>
DWORD CPackedFile::Unpack(const Entry& e, Grow&& grow) {
  if (e.size == 0) return 0;
  // The entry's data comes from the window when the window holds it (or as
  // much of it as the file has); otherwise the window moves to it.
  const std::uint64_t windowEnd = std::uint64_t{windowStart_} + window_.size();
  const std::uint64_t bound = std::min<std::uint64_t>(PackedBound(e.size), kMaxWindow);
  const bool held = !window_.empty() && e.offset >= windowStart_ && e.offset < windowEnd &&
                    (windowEnd == fileLength_ || windowEnd - e.offset >= bound);
  readFailed_ = false;
  if (!held) {
    const DWORD want =
        fileLength_ <= kMaxWindow ? fileLength_ : static_cast<DWORD>(std::max<std::uint64_t>(bound, kMinWindow));
    if (!(fileLength_ <= kMaxWindow ? LoadWindow(0, want) : LoadWindow(e.offset, want)))
      return Fail("the entry's data cannot be read"), 0;
  }
  PackedBitReader in{this, window_.data() + (e.offset - windowStart_), window_.data() + window_.size()};
  const BYTE* dictionary = dictionary_.data();
  const DWORD size = e.size;
  DWORD pos = 0;
  BYTE* out = nullptr;
  while (pos < size) {
    const int code = in.Code();
    if (code < 0) return Fail(Broken(code)), 0;
    if (code < 256) {
      out = grow(pos + 1);
      out[pos++] = dictionary[code];
      continue;
    }
    const DWORD distance = static_cast<DWORD>(code - 256);
    const int lengthCode = in.Code();
    if (lengthCode < 0) return Fail(Broken(lengthCode)), 0;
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
