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

  bool Fail(const std::string& why);
  template <typename Grow>
  DWORD Unpack(const Entry& e, Grow&& grow);

  std::vector<Entry> entries_;
  std::vector<BYTE> dictionary_;
  // The whole file, read once at Open: unpacking an entry then costs no
  // seek and no read, which matters for archives of many tiny entries.
  std::vector<BYTE> bytes_;
  std::string error_;
  DWORD fileLength_ = 0;
};
