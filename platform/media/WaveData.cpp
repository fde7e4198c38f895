/*
 * Reads a PCM WAVE file or memory block into a format record and a sample array. LoadWaveData owns
 * the handle and the cleanup, while Load walks the chunks in file order: RIFF, fmt, then data. Any
 * failure returns its reason and leaves the result empty.
 */
#include "platform/media/WaveData.h"

namespace {

WORD LE16(const unsigned char* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
DWORD LE32(const unsigned char* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

std::string Load(HMMIO h, WaveData& out) {
  MMCKINFO riff;
  riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
  if (mmioDescend(h, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) return "not a RIFF WAVE file";
  MMCKINFO fmt;
  fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
  if (mmioDescend(h, &fmt, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return "no fmt chunk";
  unsigned char rec[16];
  if (fmt.cksize < 16 || mmioRead(h, reinterpret_cast<HPSTR>(rec), 16) != 16) return "short fmt chunk";
  WAVEFORMATEX f;
  f.wFormatTag = LE16(rec);
  f.nChannels = LE16(rec + 2);
  f.nSamplesPerSec = LE32(rec + 4);
  f.nAvgBytesPerSec = LE32(rec + 8);
  f.nBlockAlign = LE16(rec + 12);
  f.wBitsPerSample = LE16(rec + 14);
  if (f.wFormatTag != WAVE_FORMAT_PCM) return "not PCM";
  // Moves past any extra bytes of the fmt chunk, since the next search starts at the current
  // position. An 18-byte record at 20 was read up to 36, and this goes on to 38.
  if (mmioAscend(h, &fmt, 0) != MMSYSERR_NOERROR) return "bad fmt chunk";
  MMCKINFO data;
  data.ckid = mmioFOURCC('d', 'a', 't', 'a');
  if (mmioDescend(h, &data, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return "no data chunk";
  if (data.cksize == 0) return "empty data chunk";
  const LONG size = mmioSize(h);
  // The size is checked before memory is reserved for it. The subtraction cannot wrap, because the
  // chunk header was read from inside the file.
  if (size < 0 || data.cksize > static_cast<DWORD>(size) - data.dwDataOffset) return "data chunk runs past the end";
  out.format = f;
  out.samples.resize(data.cksize);
  if (mmioRead(h, reinterpret_cast<HPSTR>(out.samples.data()), static_cast<LONG>(data.cksize)) !=
      static_cast<LONG>(data.cksize)) {
    out.samples.clear();
    return "short data chunk";
  }
  return {};
}

}  // namespace

std::string LoadWaveData(const char* path, MMIOINFO* info, WaveData& out) {
  out = WaveData{};
  HMMIO h = mmioOpenA(path, info, MMIO_READ);
  if (!h) return "cannot open";
  std::string failure = Load(h, out);
  mmioClose(h, 0);
  if (!failure.empty()) out = WaveData{};
  return failure;
}
