// Read-only multimedia file I/O over plain files or a memory block, with the
// RIFF chunk walk. Every chunk header comes from untrusted bytes: sizes are
// checked against the parent chunk and the end of the file, in 64-bit sums.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/media/MMSystem.h"
#include "platform/sys/Files.h"

// One open stream, backed either by a stdio file or by a caller's memory block that is borrowed,
// so the block must outlive the handle. Reads, seeks and the chunk walk all go through position,
// which may lie past size; a read there gives 0 bytes.
struct HMMIO__ {
  std::FILE* file = nullptr;
  const char* memory = nullptr;
  std::int64_t size = 0;
  std::int64_t position = 0;
};

namespace {

// Each byte is widened to DWORD before its shift, so a top byte of 0x80 or more never lands in the
// sign bit of an int. Bytes 24 08 00 00 give 0x824, which is 2084.
DWORD ReadLE32(const unsigned char* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

// Reads exactly n bytes at the current position; false when short.
bool ReadExact(HMMIO h, unsigned char* out, LONG n) { return mmioRead(h, reinterpret_cast<HPSTR>(out), n) == n; }

}  // namespace

HMMIO mmioOpenA(LPCSTR pszFileName, MMIOINFO* info, DWORD fdwOpen) {
  if (info) info->wErrorRet = 0;
  // Only reading is offered.
  if ((fdwOpen & 0x3) != MMIO_READ) {
    if (info) info->wErrorRet = MMIOERR_CANNOTOPEN;
    return nullptr;
  }
  auto* h = new HMMIO__;
  // A memory block is chosen by fccIOProc alone, and the file name is then ignored. An empty block
  // may have a null pointer, because mmioRead returns before copying when size is 0.
  if (info && info->fccIOProc == FOURCC_MEM) {
    if (info->cchBuffer < 0 || (!info->pchBuffer && info->cchBuffer > 0)) {
      info->wErrorRet = MMIOERR_CANNOTOPEN;
      delete h;
      return nullptr;
    }
    h->memory = info->pchBuffer;
    h->size = info->cchBuffer;
    return h;
  }
  // Only a regular file, and never a wait on a FIFO named like a sound.
  std::FILE* f = pszFileName && *pszFileName ? tavo::sys::OpenRegularStream(pszFileName) : nullptr;
  long size = -1;
  // The length is taken once, by seeking to the end. It then bounds every read and chunk search,
  // so bytes appended to the file later are not seen.
  if (f && std::fseek(f, 0, SEEK_END) == 0) size = std::ftell(f);
  if (!f || size < 0 || size > LONG_MAX || std::fseek(f, 0, SEEK_SET) != 0) {
    if (f) std::fclose(f);
    if (info) info->wErrorRet = MMIOERR_CANNOTOPEN;
    delete h;
    return nullptr;
  }
  h->file = f;
  h->size = size;
  return h;
}

MMRESULT mmioClose(HMMIO h, UINT) {
  if (!h) return MMSYSERR_INVALHANDLE;
  // The handle is deleted even when fclose fails, so the caller must not use it again after either
  // result.
  const bool ok = !h->file || std::fclose(h->file) == 0;
  delete h;
  return ok ? MMSYSERR_NOERROR : MMSYSERR_ERROR;
}

LONG mmioRead(HMMIO h, HPSTR pch, LONG cch) {
  if (!h || cch < 0 || (!pch && cch > 0)) return -1;
  if (h->position >= h->size) return 0;
  // The request is cut to what is left: asking for 50 bytes at position 80 of 100 reads 20.
  // Callers that need an exact count must compare the result, as ReadExact does.
  const std::int64_t n = std::min<std::int64_t>(cch, h->size - h->position);
  if (h->memory) {
    std::memcpy(pch, h->memory + h->position, static_cast<std::size_t>(n));
    h->position += n;
    return static_cast<LONG>(n);
  }
  // The stream is repositioned before each read because mmioSeek, mmioDescend and mmioAscend
  // change only the position field and never touch the file.
  if (std::fseek(h->file, static_cast<long>(h->position), SEEK_SET) != 0) return -1;
  const std::size_t got = std::fread(pch, 1, static_cast<std::size_t>(n), h->file);
  if (got == 0 && std::ferror(h->file)) return -1;
  h->position += static_cast<std::int64_t>(got);
  return static_cast<LONG>(got);
}

LONG mmioSeek(HMMIO h, LONG offset, int origin) {
  if (!h) return -1;
  std::int64_t base = 0;
  if (origin == SEEK_CUR) {
    base = h->position;
  } else if (origin == SEEK_END) {
    base = h->size;
  } else if (origin != SEEK_SET) {
    return -1;
  }
  // The sum is made in 64 bits, so a large offset cannot wrap before the range check. With size
  // 100, SEEK_END and -4 give 96; a refused target leaves the position as it was.
  const std::int64_t target = base + offset;
  if (target < 0 || target > LONG_MAX) return -1;
  h->position = target;
  return static_cast<LONG>(target);
}

LONG mmioSize(HMMIO h) { return h ? static_cast<LONG>(h->size) : -1; }

// Walks sibling chunks from the current position until one matches, then leaves the position at
// its data, or after the form type for RIFF and LIST. The search starts where the last call
// stopped, so a caller must ascend out of a chunk before looking for its next sibling. A failed
// search may leave the position moved.
MMRESULT mmioDescend(HMMIO h, MMCKINFO* ck, const MMCKINFO* parent, UINT flags) {
  if (!h || !ck) return MMSYSERR_INVALPARAM;
  std::int64_t end = h->size;
  if (parent) end = std::min<std::int64_t>(end, std::int64_t{parent->dwDataOffset} + parent->cksize);
  FOURCC wantId = 0;
  // ck is both request and result, so the wanted type is saved before a match overwrites the
  // structure.
  const FOURCC wantType = ck->fccType;
  if (flags & MMIO_FINDRIFF) {
    wantId = FOURCC_RIFF;
  } else if (flags & MMIO_FINDLIST) {
    wantId = FOURCC_LIST;
  } else if (flags & MMIO_FINDCHUNK) {
    wantId = ck->ckid;
  }
  std::int64_t pos = h->position;
  for (;;) {
    if (pos + 8 > end) return MMIOERR_CHUNKNOTFOUND;
    h->position = pos;
    unsigned char header[8];
    if (!ReadExact(h, header, 8)) return MMIOERR_CHUNKNOTFOUND;
    MMCKINFO found;
    found.ckid = ReadLE32(header);
    found.cksize = ReadLE32(header + 4);
    found.dwDataOffset = static_cast<DWORD>(pos + 8);
    const bool container = found.ckid == FOURCC_RIFF || found.ckid == FOURCC_LIST;
    if (container) {
      unsigned char type[4];
      // A container's size includes its four-byte form type, so a size below 4 cannot be valid.
      // Reading the type here also puts the position at the first child chunk.
      if (found.cksize < 4 || pos + 12 > end || !ReadExact(h, type, 4)) return MMIOERR_CHUNKNOTFOUND;
      found.fccType = ReadLE32(type);
    }
    bool match = true;
    if (flags & (MMIO_FINDRIFF | MMIO_FINDLIST)) {
      match = found.ckid == wantId && found.fccType == wantType;
    } else if (flags & MMIO_FINDCHUNK) {
      match = found.ckid == wantId;
    }
    if (match) {
      *ck = found;
      return MMSYSERR_NOERROR;
    }
    // Chunk data is padded to an even length, but the pad byte is not counted in cksize. A chunk
    // at 12 with size 5 is followed by one at 12 + 8 + 5 + 1 = 26. Each step moves at least 8
    // bytes on, so the walk ends even when sizes are zero.
    pos = pos + 8 + std::int64_t{found.cksize} + (found.cksize & 1);
  }
}

MMRESULT mmioAscend(HMMIO h, MMCKINFO* ck, UINT) {
  if (!h || !ck) return MMSYSERR_INVALPARAM;
  // The target comes from the chunk record and not from how much was read, so partly read data is
  // skipped too. Data at 20 with size 5 leads to 26.
  const std::int64_t next = std::int64_t{ck->dwDataOffset} + ck->cksize + (ck->cksize & 1);
  if (next > LONG_MAX) return MMIOERR_CANNOTSEEK;
  h->position = next;
  return MMSYSERR_NOERROR;
}
