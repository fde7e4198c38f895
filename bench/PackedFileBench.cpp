// Unpacking speed of the archive reader (bytes/s of output) beside zlib's
// inflate of the same bytes as the reference.
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/PackedFile.h"
#include "tools/PackEncoder.h"

namespace {

// Message-like text: Big5 words with repeats, some numbers, line breaks.
std::vector<std::uint8_t> SampleData() {
  std::mt19937 rng(3);
  const char* words[] = {"\xBC\x42\xB3\xC6", "\xC3\xF6\xA6\x48", "\xB1i\xAD\xB8",
                         "\xA6\xA8\xB3\xA3", "\xAAZ\xB1N",       "\xA7\xF0\xA5\xB4",
                         "\xA1\x43",         "\xA1\x41",         "\n"};
  std::vector<std::uint8_t> out;
  while (out.size() < (1u << 20)) {
    const std::string w = words[rng() % 9];
    out.insert(out.end(), w.begin(), w.end());
    if (rng() % 7 == 0) {
      const std::string n = std::to_string(rng() % 10000);
      out.insert(out.end(), n.begin(), n.end());
    }
  }
  return out;
}

const std::vector<std::uint8_t>& Data() {
  static const std::vector<std::uint8_t> data = SampleData();
  return data;
}

void BM_PackedFileReadEntry(benchmark::State& state) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("tavo_bench_" + std::to_string(::getpid()))).string();
  const std::vector<tavo::tool::Bytes> entries = {Data()};
  if (!tavo::tool::WriteArchive(path, entries).empty()) {
    state.SkipWithError("cannot write the archive");
    return;
  }
  CPackedFile file;
  if (!file.Open(path.c_str(), CGameFile::modeRead)) {
    state.SkipWithError("cannot open the archive");
    return;
  }
  std::vector<std::uint8_t> out(Data().size());
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.ReadEntry(0, out.data(), static_cast<DWORD>(out.size())));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
  state.counters["packed_ratio"] = static_cast<double>(file.GetLength()) / static_cast<double>(out.size());
  file.Close();
  std::filesystem::remove(path);
}
BENCHMARK(BM_PackedFileReadEntry);

void BM_ZlibInflate(benchmark::State& state) {
  uLongf packedSize = compressBound(static_cast<uLong>(Data().size()));
  std::vector<Bytef> packed(packedSize);
  compress2(packed.data(), &packedSize, Data().data(), static_cast<uLong>(Data().size()), 9);
  std::vector<Bytef> out(Data().size());
  for (auto _ : state) {
    uLongf outSize = static_cast<uLongf>(out.size());
    benchmark::DoNotOptimize(uncompress(out.data(), &outSize, packed.data(), packedSize));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
  state.counters["packed_ratio"] = static_cast<double>(packedSize) / static_cast<double>(out.size());
}
BENCHMARK(BM_ZlibInflate);

}  // namespace
