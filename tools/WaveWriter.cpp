/*
 * Builds a whole wave file in memory and then hands it to the atomic file writer. Callers describe
 * the samples with PcmFormat, turn them into bytes with Pcm16Bytes and pass both to WriteWaveFile,
 * which encodes them.
 */
#include "tools/WaveWriter.h"

#include <algorithm>
#include <fstream>

#include "platform/sys/Files.h"

namespace tavo::tool {

namespace {

// Writes little-endian fields at a cursor into a buffer sized beforehand.
struct Cursor {
  // Advances with every byte and checks no bounds; the buffer must already hold all that is
  // written.
  std::uint8_t* p;
  void U16(std::uint32_t v) {
    *p++ = static_cast<std::uint8_t>(v);
    *p++ = static_cast<std::uint8_t>(v >> 8);
  }
  void U32(std::uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  void Id(const char* id) {
    for (int i = 0; i < 4; ++i) *p++ = static_cast<std::uint8_t>(id[i]);
  }
};

}  // namespace

WAVEFORMATEX PcmFormat(WORD channels, DWORD rate, WORD bits) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  // Must be set before the byte rate, which uses it: 16-bit mono gives 2, and at 22050 Hz 44100
  // bytes a second.
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * f.nBlockAlign;
  return f;
}

std::vector<std::uint8_t> EncodeWave(const WAVEFORMATEX& f, const std::vector<std::uint8_t>& samples) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size());
  // RIFF chunks are padded to even length. Three data bytes give a 48-byte file: the RIFF size is
  // 40 and counts the pad, while the data size stays 3.
  const std::uint32_t pad = dataSize & 1;
  std::vector<std::uint8_t> b(44 + samples.size() + pad, 0);
  Cursor c{b.data()};
  c.Id("RIFF");
  c.U32(4 + 8 + 16 + 8 + dataSize + pad);
  c.Id("WAVE");
  c.Id("fmt ");
  c.U32(16);
  c.U16(f.wFormatTag);
  c.U16(f.nChannels);
  c.U32(f.nSamplesPerSec);
  c.U32(f.nAvgBytesPerSec);
  c.U16(f.nBlockAlign);
  c.U16(f.wBitsPerSample);
  c.Id("data");
  c.U32(dataSize);
  std::copy(samples.begin(), samples.end(), b.begin() + 44);
  return b;
}

std::vector<std::uint8_t> Pcm16Bytes(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> b(samples.size() * 2);
  Cursor c{b.data()};
  for (std::int16_t s : samples) c.U16(static_cast<std::uint16_t>(s));
  return b;
}

std::string WriteWaveFile(const std::filesystem::path& path, const WAVEFORMATEX& format,
                          const std::vector<std::uint8_t>& samples) {
  std::error_code ec;
  // A bare file name has no parent, and creating an empty path would fail.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return path.parent_path().string() + ": " + ec.message();
  std::string error;
  if (!tavo::sys::WriteFileAtomic(path.string(), EncodeWave(format, samples), &error)) return error;
  return {};
}

}  // namespace tavo::tool
