#include "engine/PackedFile.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/HeapBuffer.h"

namespace {

std::uint64_t LowMask(int n) { return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1; }

}  // namespace

CPackedFile::~CPackedFile() { Close(); }

bool CPackedFile::Fail(const std::string& why) {
  error_ = why;
  return false;
}

BOOL CPackedFile::Close() {
  entries_.clear();
  dictionary_.clear();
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

  // Header, dictionary and table in one read.
  CHeapBuffer table;
  if (!table.Alloc(static_cast<LONG>(firstData)) || ReadAt(0, table.GetPointer(0), firstData) != firstData) {
    Close();
    return Fail(shown + ": cannot read the entry table"), FALSE;
  }
  std::vector<Entry> entries;
  try {
    entries.resize(count);
    dictionary_.resize(256);
  } catch (const std::bad_alloc&) {
    Close();
    return Fail("out of memory"), FALSE;
  }
  for (DWORD i = 0; i < count; ++i) {
    const LONG at = static_cast<LONG>(packed::kTableOffset + packed::kEntrySize * i);
    entries[i].size = table.ReadDwordAt(at + 4, TRUE);
    entries[i].offset = table.ReadDwordAt(at + 8, TRUE);
    if (entries[i].offset < firstData || entries[i].offset > fileLength_) {
      Close();
      return Fail(shown + ": an entry's data lies outside the file"), FALSE;
    }
  }
  table.ReadAt(static_cast<LONG>(packed::kDictionaryOffset), dictionary_.data(), 256);
  entries_ = std::move(entries);
  return TRUE;
}

DWORD CPackedFile::GetEntrySize(int i) const {
  return i >= 0 && i < GetEntryCount() ? entries_[static_cast<std::size_t>(i)].size : 0;
}

// Tops up the pending bits with whole bytes; false when the input has ended.
bool CPackedFile::Refill(DWORD allowed) {
  if (inputLeft_ == 0) {
    const UINT n = ReadBytes(input_, std::clamp<DWORD>(allowed, 1, sizeof input_));
    if (n == 0) return false;
    inputPos_ = 0;
    inputLeft_ = n;
  }
  do {
    bits_ = (bits_ << 8) | input_[inputPos_++];
    --inputLeft_;
    bitCount_ += 8;
  } while (bitCount_ <= 56 && inputLeft_ > 0);
  return true;
}

// A code is a run of one-bits closed by a zero (L bits in all) and L more
// bits S; its value is 2^L - 2 + S. -1: the input ended; -2: no valid code.
int CPackedFile::ReadCode(DWORD allowed) {
  int length = 0;
  for (;;) {
    if (bitCount_ == 0 && !Refill(allowed)) return -1;
    const std::uint64_t aligned = bits_ << (64 - bitCount_);
    const int ones = std::min(std::countl_one(aligned), bitCount_);
    if (ones < bitCount_) {
      length += ones + 1;
      bitCount_ -= ones + 1;
      bits_ &= LowMask(bitCount_);
      break;
    }
    length += ones;
    bitCount_ = 0;
    bits_ = 0;
    if (length > packed::kMaxPrefixBits) return -2;
  }
  if (length > packed::kMaxPrefixBits) return -2;
  while (bitCount_ < length) {
    if (!Refill(allowed)) return -1;
  }
  const std::uint64_t suffix = (bits_ >> (bitCount_ - length)) & LowMask(length);
  bitCount_ -= length;
  bits_ &= LowMask(bitCount_);
  return static_cast<int>((std::uint64_t{1} << length) - 2 + suffix);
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
  if (Seek(static_cast<LONG>(e.offset), begin) < 0) return Fail("cannot seek to the entry"), 0;
  inputPos_ = inputLeft_ = 0;
  bits_ = 0;
  bitCount_ = 0;

  const DWORD size = e.size;
  DWORD pos = 0;
  while (pos < size) {
    const DWORD allowed = std::min<DWORD>(size - pos, sizeof input_);
    const int code = ReadCode(allowed);
    if (code < 0) return Fail(code == -1 ? "the entry's data ends early" : "the entry's data is damaged"), 0;
    if (code < 256) {
      BYTE* out = grow(pos + 1);
      out[pos++] = dictionary_[static_cast<std::size_t>(code)];
      continue;
    }
    const DWORD distance = static_cast<DWORD>(code - 256);
    const int lengthCode = ReadCode(allowed);
    if (lengthCode < 0)
      return Fail(lengthCode == -1 ? "the entry's data ends early" : "the entry's data is damaged"), 0;
    const std::uint64_t length = static_cast<std::uint64_t>(lengthCode) + 3;
    if (distance == 0 || distance > pos) return Fail("a copy reaches before the start of the entry"), 0;
    if (length > size - pos) return Fail("a copy runs past the end of the entry"), 0;
    BYTE* out = grow(pos + static_cast<DWORD>(length));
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
