#include "tools/WaveWriter.h"

#include <fstream>

namespace tavo::tool {

namespace {

void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}
void PutId(std::vector<std::uint8_t>& b, const char* id) { b.insert(b.end(), id, id + 4); }

}  // namespace

WAVEFORMATEX PcmFormat(WORD channels, DWORD rate, WORD bits) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * f.nBlockAlign;
  return f;
}

std::vector<std::uint8_t> EncodeWave(const WAVEFORMATEX& f, const std::vector<std::uint8_t>& samples) {
  const auto dataSize = static_cast<std::uint32_t>(samples.size());
  const std::uint32_t pad = dataSize & 1;
  std::vector<std::uint8_t> b;
  b.reserve(44 + samples.size() + pad);
  PutId(b, "RIFF");
  Put32(b, 4 + 8 + 16 + 8 + dataSize + pad);
  PutId(b, "WAVE");
  PutId(b, "fmt ");
  Put32(b, 16);
  Put16(b, f.wFormatTag);
  Put16(b, f.nChannels);
  Put32(b, f.nSamplesPerSec);
  Put32(b, f.nAvgBytesPerSec);
  Put16(b, f.nBlockAlign);
  Put16(b, f.wBitsPerSample);
  PutId(b, "data");
  Put32(b, dataSize);
  b.insert(b.end(), samples.begin(), samples.end());
  if (pad) b.push_back(0);
  return b;
}

std::vector<std::uint8_t> Pcm16Bytes(const std::vector<std::int16_t>& samples) {
  std::vector<std::uint8_t> b;
  b.reserve(samples.size() * 2);
  for (std::int16_t s : samples) Put16(b, static_cast<std::uint16_t>(s));
  return b;
}

std::string WriteWaveFile(const std::filesystem::path& path, const WAVEFORMATEX& format,
                          const std::vector<std::uint8_t>& samples) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return "cannot create " + path.parent_path().string();
  const std::vector<std::uint8_t> bytes = EncodeWave(format, samples);
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot write " + temp.string();
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) return "cannot rename " + temp.string() + ": " + ec.message();
  return {};
}

}  // namespace tavo::tool
