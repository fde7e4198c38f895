// The cost of reading a WAVE file into memory and of playing a second of
// sound through a wave-out device (the null output stands in for the card).
#include <benchmark/benchmark.h>

#include <vector>

#include "lurnsnd/WaveFileReader.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/NullAudio.h"
#include "tools/WaveWriter.h"

namespace {

std::vector<std::uint8_t> OneSecond() {
  std::vector<std::uint8_t> samples(22050 * 4);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::uint8_t>(i * 7);
  return samples;
}

void BM_WaveReaderOneSecond(benchmark::State& state) {
  std::vector<std::uint8_t> file = tavo::tool::EncodeWave(tavo::tool::PcmFormat(2, 22050, 16), OneSecond());
  std::vector<BYTE> data(file.size());
  for (auto _ : state) {
    MMIOINFO info;
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = reinterpret_cast<HPSTR>(file.data());
    info.cchBuffer = static_cast<LONG>(file.size());
    CWaveFileReader reader;
    reader.OpenFile("memory", &info);
    benchmark::DoNotOptimize(reader.Read(data.data(), static_cast<LONG>(reader.GetDataSize())));
  }
}
BENCHMARK(BM_WaveReaderOneSecond);

void BM_PlayOneSecondLooping(benchmark::State& state) {
  SetAudioBackend(AudioBackendKind::Null);
  NullAudioReset();
  std::vector<std::uint8_t> samples = OneSecond();
  const WAVEFORMATEX f = tavo::tool::PcmFormat(2, 22050, 16);
  HWAVEOUT h = nullptr;
  waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL);
  WAVEHDR hdr;
  hdr.lpData = reinterpret_cast<LPSTR>(samples.data());
  hdr.dwBufferLength = static_cast<DWORD>(samples.size() / 10);
  hdr.dwLoops = 0x7FFFFFFF;
  hdr.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  waveOutPrepareHeader(h, &hdr, sizeof hdr);
  waveOutWrite(h, &hdr, sizeof hdr);
  for (auto _ : state) NullAudioAdvance(1000);
  waveOutReset(h);
  waveOutUnprepareHeader(h, &hdr, sizeof hdr);
  waveOutClose(h);
}
// Fixed count: the null output keeps every byte it played.
BENCHMARK(BM_PlayOneSecondLooping)->Iterations(200);

}  // namespace
