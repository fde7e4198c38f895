// Unpacking speed of the archive reader (bytes/s of output) beside zlib's
// inflate of the same entries, packed at zlib's default level, on the files
// the game really opens: the two message archives, and a scenario, an image
// file and a 1 MiB message-like text packed as archives. The ratio lines at
// the end give the reader's speed as a multiple of zlib's.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "engine/GraphicFile.h"
#include "engine/PackedFile.h"
#include "tools/PackEncoder.h"

namespace {

namespace fs = std::filesystem;
using tavo::tool::Bytes;

// Message-like text: Big5 words with repeats, some numbers, line breaks.
Bytes SampleText() {
  std::mt19937 rng(3);
  const char* words[] = {"劉備", "關劣", "張飛", "成都", "武將", "攻打", "。", "，", "\n"};
  Bytes out;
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

Bytes ReadWhole(const fs::path& p) {
  Bytes b(fs::file_size(p));
  FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) return {};
  const std::size_t n = std::fread(b.data(), 1, b.size(), f);
  std::fclose(f);
  b.resize(n);
  return b;
}

// One file of the run: its archive on disk, every entry unpacked, and the
// same entries packed by zlib.
struct Subject {
  std::string archive;
  std::vector<Bytes> entries;
  std::vector<Bytes> zipped;
  std::size_t unpackedBytes = 0, packedBytes = 0, zippedBytes = 0;
  std::string error;
};

// The entries of each file in the form the reader gets them.
std::vector<Bytes> SourceEntries(const std::string& name, const fs::path& kit, std::string& archive) {
  if (name == "M_Msg" || name == "M_BFile") {
    archive = (kit / (name + ".gd")).string();
    return {};
  }
  std::vector<Bytes> entries;
  if (name == "Text1MiB") {
    entries.push_back(SampleText());
  } else if (name == "Scenario") {
    entries.push_back(ReadWhole(kit / "D_Sn001.gd"));
  } else if (name == "Images") {
    // Every picture of a button file, one entry each.
    CGraphicFile images;
    if (images.Open((kit / "G_Btn01.gd").c_str())) {
      for (int i = 0; i < images.GetCount(); ++i) {
        Bytes pixels(images.GetEntry(i)->size);
        if (images.ReadImage(i, pixels.data())) entries.push_back(std::move(pixels));
      }
    }
  }
  archive = (kit / ("packed-" + name + ".gd")).string();
  if (!entries.empty() && !tavo::tool::WriteArchive(archive, entries).empty()) archive.clear();
  return entries;
}

const Subject& GetSubject(const std::string& name) {
  static std::map<std::string, Subject> subjects;
  if (auto it = subjects.find(name); it != subjects.end()) return it->second;
  Subject& s = subjects[name];
  const fs::path& kit = tavo::bench::DataKit();
  if (kit.empty()) return s.error = "no data set", s;
  SourceEntries(name, kit, s.archive);
  CPackedFile file;
  if (s.archive.empty() || !file.Open(s.archive.c_str(), CGameFile::modeRead)) return s.error = "no archive", s;
  s.packedBytes = fs::file_size(s.archive);
  for (int i = 0; i < file.GetEntryCount(); ++i) {
    Bytes e(file.GetEntrySize(i));
    if (file.ReadEntry(i, e.data(), static_cast<DWORD>(e.size())) != e.size()) return s.error = file.GetError(), s;
    s.unpackedBytes += e.size();
    uLongf n = compressBound(static_cast<uLong>(e.size()));
    Bytes z(n);
    compress2(z.data(), &n, e.data(), static_cast<uLong>(e.size()), Z_DEFAULT_COMPRESSION);
    z.resize(n);
    s.zippedBytes += n;
    s.entries.push_back(std::move(e));
    s.zipped.push_back(std::move(z));
  }
  return s;
}

void Report(benchmark::State& state, const Subject& s, std::size_t packed) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.unpackedBytes));
  state.counters["entries"] = static_cast<double>(s.entries.size());
  state.counters["bytes/entry"] = static_cast<double>(s.unpackedBytes) / static_cast<double>(s.entries.size());
  state.counters["packed_ratio"] = static_cast<double>(packed) / static_cast<double>(s.unpackedBytes);
}

void BM_PackedFile(benchmark::State& state, const char* name) {
  const Subject& s = GetSubject(name);
  if (!s.error.empty() || s.entries.empty()) return state.SkipWithError(s.error.empty() ? "empty" : s.error.c_str());
  CPackedFile file;
  if (!file.Open(s.archive.c_str(), CGameFile::modeRead)) return state.SkipWithError("cannot open the archive");
  std::vector<Bytes> out = s.entries;
  const int n = file.GetEntryCount();
  for (auto _ : state) {
    for (int i = 0; i < n; ++i) {
      Bytes& o = out[static_cast<std::size_t>(i)];
      benchmark::DoNotOptimize(file.ReadEntry(i, o.data(), static_cast<DWORD>(o.size())));
    }
    benchmark::ClobberMemory();
  }
  if (out != s.entries) state.SkipWithError("the entries came out different");
  Report(state, s, s.packedBytes);
}

void BM_Zlib(benchmark::State& state, const char* name) {
  const Subject& s = GetSubject(name);
  if (!s.error.empty() || s.entries.empty()) return state.SkipWithError(s.error.empty() ? "empty" : s.error.c_str());
  std::vector<Bytes> out = s.entries;
  for (auto _ : state) {
    for (std::size_t i = 0; i < out.size(); ++i) {
      uLongf n = static_cast<uLongf>(out[i].size());
      benchmark::DoNotOptimize(
          uncompress(out[i].data(), &n, s.zipped[i].data(), static_cast<uLong>(s.zipped[i].size())));
    }
    benchmark::ClobberMemory();
  }
  if (out != s.entries) state.SkipWithError("the entries came out different");
  Report(state, s, s.zippedBytes);
}

#define TAVO_PACKED_SUBJECT(name)                                                                     \
  BENCHMARK_CAPTURE(BM_PackedFile, name, #name)->Name("PackedFile/" #name);                          \
  BENCHMARK_CAPTURE(BM_Zlib, name, #name)->Name("Zlib/" #name);                                       \
  const tavo::bench::Ratio ratio_##name("PackedFile/" #name " speed vs zlib", "PackedFile/" #name, \
                                        "Zlib/" #name, true)

TAVO_PACKED_SUBJECT(M_Msg);
TAVO_PACKED_SUBJECT(M_BFile);
TAVO_PACKED_SUBJECT(Scenario);
TAVO_PACKED_SUBJECT(Images);
TAVO_PACKED_SUBJECT(Text1MiB);

}  // namespace
