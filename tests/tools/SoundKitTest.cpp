/*
 * Writes sounds with the tools and reads them back through the library's own reader, first as
 * single files and then as a whole generated kit. ReadWave is the common path: it turns a file
 * into its format and sample bytes, with a flag telling whether all of it was read. The files go
 * into temporary folders made for the test.
 */
#include <gtest/gtest.h>

#include <set>

#include "lurnsnd/WaveFileReader.h"
#include "tests/support/WaveBytes.h"
#include "tools/SoundKit.h"
#include "tools/WaveWriter.h"

namespace {

using namespace tavo::tool;

struct Read {
  bool ok = false;
  WAVEFORMATEX format;
  std::vector<std::uint8_t> data;
};

// A failed open or format query returns early with ok still false, and so does a short read.
Read ReadWave(const std::filesystem::path& path) {
  Read r;
  CWaveFileReader reader;
  if (!reader.OpenFile(path.c_str(), nullptr) || !reader.GetFormat(&r.format, sizeof r.format)) return r;
  r.data.resize(reader.GetDataSize());
  r.ok = reader.Read(r.data.data(), static_cast<LONG>(r.data.size())) == static_cast<LONG>(r.data.size());
  return r;
}

TEST(WaveWriter, RoundTripsThroughTheLibraryReader) {
  wavebytes::TempDir dir("wave-writer");
  const struct {
    WORD channels;
    DWORD rate;
    WORD bits;
    // 41 is an odd length, after which RIFF calls for a pad byte; the reader must still give 41
    // bytes, not 42.
    std::size_t bytes;
  } cases[] = {{1, 22050, 16, 200}, {2, 11025, 8, 41}, {2, 7350, 16, 400}};
  for (const auto& c : cases) {
    const WAVEFORMATEX f = PcmFormat(c.channels, c.rate, c.bits);
    const auto samples = wavebytes::Samples(c.bytes, static_cast<std::uint8_t>(c.rate));
    ASSERT_EQ(WriteWaveFile(dir.path / "x.wav", f, samples), "");
    const Read r = ReadWave(dir.path / "x.wav");
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.format, f);
    EXPECT_EQ(r.data, samples);
  }
}

TEST(SoundKit, EveryEffectAndTrackIsItsOwnPlayableSound) {
  wavebytes::TempDir dir("sound-kit");
  ASSERT_EQ(WriteSoundKit(dir.path, 1), "");
  std::vector<std::string> names;
  char name[40];
  // The comma expression fills name and then yields it; the list keeps a copy, so one buffer
  // serves for all the names.
  for (int n = 0; n <= 82; ++n) names.push_back((std::snprintf(name, sizeof name, "se%02d.wav", n), name));
  for (int n = 0; n <= 3; ++n) names.push_back((std::snprintf(name, sizeof name, "seex%02d.wav", n), name));
  for (int t = kSoundKitFirstTrack; t <= kSoundKitLastTrack; ++t)
    names.push_back((std::snprintf(name, sizeof name, "Music/Track%02d.wav", t), name));
  // The samples as text: g++ 12 warns falsely (-Wstringop-overread) in
  // the comparison a set of byte vectors makes.
  std::set<std::string> distinct;
  for (const auto& n : names) {
    SCOPED_TRACE(n);
    const Read r = ReadWave(dir.path / n);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.format, PcmFormat(1, 22050, 16));
    // 2000 bytes of 16-bit mono are 1000 samples, about 45 ms at 22050 Hz.
    EXPECT_GT(r.data.size(), 2000u);
    distinct.insert(std::string(r.data.begin(), r.data.end()));
  }
  EXPECT_EQ(distinct.size(), names.size());

  // The same seed gives the same files; another seed other music.
  wavebytes::TempDir again("sound-kit-again");
  ASSERT_EQ(WriteSoundKit(again.path, 1), "");
  EXPECT_EQ(ReadWave(again.path / "se02.wav").data, ReadWave(dir.path / "se02.wav").data);
  EXPECT_EQ(ReadWave(again.path / "Music/Track05.wav").data, ReadWave(dir.path / "Music/Track05.wav").data);
  // This writes over the files of seed 1, so the comparisons with them have to come first.
  ASSERT_EQ(WriteSoundKit(again.path, 2), "");
  EXPECT_NE(ReadWave(again.path / "Music/Track05.wav").data, ReadWave(dir.path / "Music/Track05.wav").data);
}

}  // namespace
