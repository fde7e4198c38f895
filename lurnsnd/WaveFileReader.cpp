#include "lurnsnd/WaveFileReader.h"

#include <cstdio>

namespace {

WORD LE16(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD LE32(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

}  // namespace

BOOL CWaveFileReader::OpenFile(LPCSTR path, MMIOINFO* info) {
  Close();
  if (!path || !*path) return FALSE;
  m_file = mmioOpenA(path, info, MMIO_READ | MMIO_ALLOCBUF);
  if (!m_file) return FALSE;

  MMCKINFO riff;
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  MMCKINFO fmt;
  fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
  BYTE record[16];
  bool ok = mmioDescend(m_file, &riff, nullptr, MMIO_FINDRIFF) == MMSYSERR_NOERROR &&
            mmioDescend(m_file, &fmt, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR && fmt.cksize >= 16 &&
            mmioRead(m_file, reinterpret_cast<HPSTR>(record), 16) == 16 && LE16(record) == WAVE_FORMAT_PCM;
  if (ok) {
    m_format = std::make_unique<WAVEFORMATEX>();
    m_format->wFormatTag = LE16(record);
    m_format->nChannels = LE16(record + 2);
    m_format->nSamplesPerSec = LE32(record + 4);
    m_format->nAvgBytesPerSec = LE32(record + 8);
    m_format->nBlockAlign = LE16(record + 12);
    m_format->wBitsPerSample = LE16(record + 14);
    m_format->cbSize = 0;
    ok = mmioAscend(m_file, &fmt, 0) == MMSYSERR_NOERROR;
  }
  MMCKINFO data;
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  if (ok) ok = mmioDescend(m_file, &data, &riff, MMIO_FINDCHUNK) == MMSYSERR_NOERROR && data.cksize != 0;
  LONG offset = -1;
  if (ok) {
    offset = mmioSeek(m_file, 0, SEEK_CUR);
    const LONG fileSize = mmioSize(m_file);
    // The size is believed only when the file really holds that many bytes,
    // so a forged size never turns into a huge allocation.
    ok = offset >= 0 && fileSize >= offset && data.cksize <= static_cast<DWORD>(fileSize - offset);
  }
  if (!ok) {
    Close();
    return FALSE;
  }
  m_dataSize = data.cksize;
  m_dataOffset = offset;
  m_position = 0;
  return TRUE;
}

// The format record is 18 bytes in a file, but the struct that holds it
// here is padded to its alignment: a buffer too small for the whole struct
// is refused, and one that holds it has nothing left over to clear.
BOOL CWaveFileReader::GetFormat(WAVEFORMATEX* buffer, UINT size) const {
  if (!m_format || !buffer || size < sizeof(WAVEFORMATEX)) return FALSE;
  *buffer = *m_format;
  return TRUE;
}

LONG CWaveFileReader::Read(BYTE* buffer, LONG count) {
  if (!m_file || m_dataOffset < 0 || m_position < 0 || count < 0 || (!buffer && count > 0)) return -1;
  if (static_cast<DWORD>(m_position) >= m_dataSize) return 0;
  const DWORD left = m_dataSize - static_cast<DWORD>(m_position);
  const LONG n = static_cast<DWORD>(count) < left ? count : static_cast<LONG>(left);
  if (mmioSeek(m_file, m_dataOffset + m_position, SEEK_SET) < 0) return -1;
  const LONG got = mmioRead(m_file, reinterpret_cast<HPSTR>(buffer), n);
  if (got < 0) return -1;
  m_position += got;
  return got;
}

BOOL CWaveFileReader::Close() {
  m_format.reset();
  m_dataSize = 0;
  m_dataOffset = -1;
  m_position = -1;
  if (!m_file) return TRUE;
  const bool ok = mmioClose(m_file, 0) == MMSYSERR_NOERROR;
  m_file = nullptr;
  return ok ? TRUE : FALSE;
}
