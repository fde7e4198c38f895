#pragma once
// CPackedFile: reader of the game's compressed archives. An archive holds a
// table of entries, a 256-byte literal dictionary and each entry's packed
// data (dictionary literals and back-references in variable-length codes).
// Everything read from the file is checked: a bad table refuses Open, a bad
// entry refuses ReadEntry, and neither ever reads or writes out of bounds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/GameFile.h"

// Layout constants shared with the encoder.
namespace packed {
constexpr DWORD kHeaderSize = 16;
constexpr DWORD kDictionaryOffset = 16;
constexpr DWORD kTableOffset = 272;
constexpr DWORD kEntrySize = 12;
constexpr DWORD kFirstDataOffset = 276;  // with no entries: the table's terminator only
constexpr int kMaxPrefixBits = 30;       // longer prefixes cannot be a code we accept
// The mark our encoder writes at the start of the header. The reader never
// looks at the header: an archive of another encoder reads the same.
constexpr char kMark[] = "TAVO PACK 1";
constexpr DWORD kMarkSize = sizeof kMark - 1;
}  // namespace packed

class CPackedFile : public CGameFile {
 public:
  CPackedFile() = default;
  ~CPackedFile() override;

  // TRUE once the table and the dictionary are read and checked.
  BOOL Open(const char* name, UINT flags = modeRead);
  BOOL Close() override;

  int GetEntryCount() const { return static_cast<int>(entries_.size()); }
  // Unpacked size of entry i; 0 for an index outside the table.
  DWORD GetEntrySize(int i) const;
  // Unpacks entry i into destination, which holds capacity bytes. Returns the
  // unpacked size; 0 when i is outside the table, the entry does not fit or
  // its data is damaged (GetError tells which).
  DWORD ReadEntry(int i, void* destination, DWORD capacity);
  // Unpacks entry i into `out`, which grows as bytes are really unpacked, so
  // a size claimed by a damaged table costs no memory; an entry claiming
  // more than `limit` bytes is refused. Returns the unpacked size (0 with
  // GetError on failure).
  DWORD ReadEntry(int i, std::vector<BYTE>& out, DWORD limit);

  // Why the last Open or ReadEntry failed (empty after a success).
  const std::string& GetError() const { return error_; }

 private:
  struct Entry {
    DWORD offset;
    DWORD size;
  };

  friend struct PackedBitReader;

  bool Fail(const std::string& why);
  // Why a code could not be read (-1: the data ended; -2: no valid code).
  std::string Broken(int code) const;
  template <typename Grow>
  DWORD Unpack(const Entry& e, Grow&& grow);
  // Makes the window start at `at` and hold up to `want` bytes (fewer at the
  // end of the file); false when the file cannot be read there.
  bool LoadWindow(DWORD at, DWORD want);
  // Moves the window on so that it starts at the byte `p` points to; false
  // at the end of the file or when it cannot be read.
  bool SlideWindow(const BYTE*& p, const BYTE*& end);

  std::vector<Entry> entries_;
  std::vector<BYTE> dictionary_;
  // The part of the file last read: an entry is unpacked from here, and the
  // window moves on through the file as its data runs on. Small archives
  // fit whole, so their entries cost one read in all; a large (or padded)
  // one costs only the bytes its entries really take.
  std::vector<BYTE> window_;
  DWORD windowStart_ = 0;
  bool readFailed_ = false;
  std::string error_;
  DWORD fileLength_ = 0;
};
