// Feeds arbitrary bytes to the WAVE readers: the wave library's and the one
// the CD-audio stand-in uses. Both must refuse or read within the data chunk.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "lurnsnd/WaveFileReader.h"
#include "platform/media/WaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 0x7FFFFFFF) return 0;  // the reader's buffer length is a LONG
  std::vector<char> bytes(data, data + size);
  MMIOINFO info;
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = bytes.data();
  info.cchBuffer = static_cast<LONG>(bytes.size());

  CWaveFileReader reader;
  if (reader.OpenFile("memory", &info)) {
    WAVEFORMATEX format;
    if (!reader.GetFormat(&format, sizeof format) || format.wFormatTag != WAVE_FORMAT_PCM) __builtin_trap();
    if (reader.GetDataSize() == 0 || reader.GetDataSize() > size) __builtin_trap();
    BYTE buffer[256];
    std::size_t total = 0;
    for (LONG n; (n = reader.Read(buffer, sizeof buffer)) > 0;) total += static_cast<std::size_t>(n);
    if (total != reader.GetDataSize()) __builtin_trap();
  }
  WaveData wave;
  if (LoadWaveData("memory", &info, wave).empty() && (wave.samples.empty() || wave.samples.size() > size))
    __builtin_trap();
  return 0;
}
