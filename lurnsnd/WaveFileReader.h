#pragma once
// Reads a RIFF WAVE file: its PCM format and the bytes of its "data" chunk.
#include <memory>

#include "platform/media/MMSystem.h"

class CWaveFileReader {
 public:
  CWaveFileReader() = default;
  ~CWaveFileReader() { Close(); }
  CWaveFileReader(const CWaveFileReader&) = delete;
  CWaveFileReader& operator=(const CWaveFileReader&) = delete;

  // info may name a memory block (FOURCC_MEM). Any failure closes the reader
  // and returns FALSE: an empty path, no RIFF WAVE, a "fmt " chunk under 16
  // bytes or not PCM, no "data" chunk, an empty one, or one that runs past the
  // end of the file.
  BOOL OpenFile(LPCSTR path, MMIOINFO* info);
  // FALSE without a format or when size is below sizeof(WAVEFORMATEX).
  BOOL GetFormat(WAVEFORMATEX* buffer, UINT size) const;
  // Reads on from the current position up to the end of the data chunk;
  // -1 without an open file.
  LONG Read(BYTE* buffer, LONG count);
  BOOL Close();

  DWORD GetDataSize() const { return m_dataSize; }

 private:
  std::unique_ptr<WAVEFORMATEX> m_format;
  HMMIO m_file = nullptr;
  DWORD m_dataSize = 0;
  LONG m_dataOffset = -1;
  LONG m_position = -1;
};
