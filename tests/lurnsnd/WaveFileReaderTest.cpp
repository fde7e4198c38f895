/*
 * Runs a table of small WAVE images through the reader twice, once from memory and once from files
 * on disk, then tries bad arguments and calls on a closed reader. Cases builds the images together
 * with the verdict, format and samples expected of them. Both table tests open a fresh reader for
 * each image and pass the accepted ones to CheckReader, which compares the format first and then
 * reads the samples to their end.
 */
#include <gtest/gtest.h>

#include "lurnsnd/WaveFileReader.h"
#include "tests/support/WaveBytes.h"

namespace {

using namespace wavebytes;

// The last four fields have defaults, so a refused case can stop at accepted. data holds the
// samples alone, without the pad byte.
struct ReaderCase {
  const char* name;
  Bytes file;
  bool accepted;
  WORD channels = 0;
  DWORD rate = 0;
  WORD bits = 0;
  Bytes data = {};
};

std::vector<ReaderCase> Cases() {
  const Bytes s = Samples(40);
  const Bytes odd = Samples(41, 3);
  const Bytes fmt16 = FormatRecord(1, 2, 22050, 16);
  std::vector<ReaderCase> c;
  c.push_back({"pcm8 mono 11025", Pcm(1, 11025, 8, s), true, 1, 11025, 8, s});
  c.push_back({"pcm16 stereo 44100", Pcm(2, 44100, 16, s), true, 2, 44100, 16, s});
  c.push_back({"pcm16 mono odd rate 7350", Pcm(1, 7350, 16, s), true, 1, 7350, 16, s});
  c.push_back({"pcm8 stereo odd rate 22222", Pcm(2, 22222, 8, s), true, 2, 22222, 8, s});
  // The extra argument lengthens the 16-byte record, here to 16 + 2 = 18 bytes. CheckReader still
  // expects a cbSize of 0.
  c.push_back({"fmt of 18 bytes", Riff("WAVE", {Chunk("fmt ", FormatRecord(1, 1, 8000, 8, 2)), Chunk("data", s)}), true,
               1, 8000, 8, s});
  c.push_back({"fmt of 40 bytes", Riff("WAVE", {Chunk("fmt ", FormatRecord(1, 2, 48000, 16, 24)), Chunk("data", s)}),
               true, 2, 48000, 16, s});
  c.push_back({"odd data with pad byte", Pcm(1, 22050, 8, odd), true, 1, 22050, 8, odd});
  // LIST has an odd length, 9, so the fmt chunk is found only when the pad byte is skipped too.
  c.push_back({"other chunks around",
               Riff("WAVE", {Chunk("LIST", Bytes(9, 1)), Chunk("fmt ", fmt16), Chunk("fact", Bytes(4, 2)),
                             Chunk("data", s), Chunk("cue ", Bytes(4, 3))}),
               true, 2, 22050, 16, s});
  {
    Bytes big = Pcm(1, 22050, 16, s);
    // The size is little-endian in bytes 4 to 7. Byte 7 stays 0, so it reads 0x00FFFFFF.
    big[4] = big[5] = big[6] = 0xFF;  // RIFF size past the end of the file
    c.push_back({"RIFF size larger than the file", big, true, 1, 22050, 16, s});
  }

  c.push_back({"empty file", {}, false});
  c.push_back({"not RIFF", Chunk("RIFX", Bytes(20, 0)), false});
  c.push_back({"RIFF of another form", Riff("AVI ", {Chunk("fmt ", fmt16), Chunk("data", s)}), false});
  c.push_back({"no fmt chunk", Riff("WAVE", {Chunk("data", s)}), false});
  // Fourteen bytes end just before the bits-per-sample field.
  c.push_back({"fmt under 16 bytes",
               Riff("WAVE", {Chunk("fmt ", Bytes(fmt16.begin(), fmt16.begin() + 14)), Chunk("data", s)}), false});
  c.push_back({"float format", Riff("WAVE", {Chunk("fmt ", FormatRecord(3, 1, 22050, 32)), Chunk("data", s)}), false});
  c.push_back({"extensible format",
               Riff("WAVE", {Chunk("fmt ", FormatRecord(0xFFFE, 2, 22050, 16, 24)), Chunk("data", s)}), false});
  c.push_back({"ADPCM", Riff("WAVE", {Chunk("fmt ", FormatRecord(2, 1, 22050, 4, 4)), Chunk("data", s)}), false});
  c.push_back({"no data chunk", Riff("WAVE", {Chunk("fmt ", fmt16)}), false});
  c.push_back({"data before fmt", Riff("WAVE", {Chunk("data", s), Chunk("fmt ", fmt16)}), false});
  c.push_back({"empty data chunk", Riff("WAVE", {Chunk("fmt ", fmt16), Chunk("data", {})}), false});
  // As a signed 32-bit number this size is -16, and adding an offset to it can wrap, so a careless
  // bounds check would let it through.
  c.push_back({"huge data size", Riff("WAVE", {Chunk("fmt ", fmt16), Chunk("data", s, 0xFFFFFFF0u)}), false});
  c.push_back({"data one byte short", Riff("WAVE", {Chunk("fmt ", fmt16), Chunk("data", s, 41)}), false});
  {
    Bytes cut = Pcm(2, 22050, 16, s);
    // The RIFF header takes 12 bytes and the chunk header 8, which leaves 10 of the record's 16.
    cut.resize(30);  // ends inside the fmt chunk
    c.push_back({"truncated in fmt", cut, false});
  }
  {
    Bytes cut = Pcm(2, 22050, 16, s);
    cut.resize(cut.size() - 10);
    c.push_back({"truncated in data", cut, false});
  }
  c.push_back({"fmt size past the end", Riff("WAVE", {Chunk("fmt ", fmt16, 0x7FFFFFFF)}), false});
  return c;
}

// The result points into b without copying it, so b must stay alive and keep its size while a
// reader uses it.
MMIOINFO Memory(Bytes& b) {
  MMIOINFO info;
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = reinterpret_cast<HPSTR>(b.data());
  info.cchBuffer = static_cast<LONG>(b.size());
  return info;
}

void CheckReader(CWaveFileReader& r, const ReaderCase& c) {
  WAVEFORMATEX f;
  ASSERT_TRUE(r.GetFormat(&f, sizeof f));
  EXPECT_EQ(f.wFormatTag, WAVE_FORMAT_PCM);
  EXPECT_EQ(f.nChannels, c.channels);
  EXPECT_EQ(f.nSamplesPerSec, c.rate);
  EXPECT_EQ(f.wBitsPerSample, c.bits);
  EXPECT_EQ(f.cbSize, 0);
  EXPECT_EQ(r.GetDataSize(), c.data.size());
  // Read in uneven pieces up to the end of the chunk, then nothing more.
  Bytes got;
  BYTE buf[7];
  // With 40 bytes of data this takes five reads of 7 and one of 5. An error, -1, ends the loop as
  // well and shows up as missing bytes in got.
  for (LONG n; (n = r.Read(buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + n);
  EXPECT_EQ(got, c.data);
  // Reading again at the end must still give 0; -1 is kept for a closed reader or a bad length.
  EXPECT_EQ(r.Read(buf, sizeof buf), 0);
}

TEST(WaveFileReader, TableFromMemory) {
  for (auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    CWaveFileReader r;
    MMIOINFO info = Memory(c.file);
    // A wrong verdict ends the whole test, so the later cases are not run.
    ASSERT_EQ(r.OpenFile("memory", &info) != 0, c.accepted);
    if (c.accepted) {
      CheckReader(r, c);
    } else {
      // A refused file leaves the reader closed.
      WAVEFORMATEX f;
      BYTE b[4];
      EXPECT_FALSE(r.GetFormat(&f, sizeof f));
      EXPECT_EQ(r.Read(b, 4), -1);
    }
  }
}

TEST(WaveFileReader, TableFromFiles) {
  TempDir dir("wave-reader");
  int i = 0;
  for (auto& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto path = dir.path / ("case" + std::to_string(i++) + ".wav");
    WriteFile(path, c.file);
    CWaveFileReader r;
    ASSERT_EQ(r.OpenFile(path.c_str(), nullptr) != 0, c.accepted);
    if (c.accepted) CheckReader(r, c);
  }
}

TEST(WaveFileReader, RefusesNoPathMissingFileAndSmallBuffers) {
  CWaveFileReader r;
  EXPECT_FALSE(r.OpenFile("", nullptr));
  EXPECT_FALSE(r.OpenFile(nullptr, nullptr));
  EXPECT_FALSE(r.OpenFile("/nonexistent/folder/se00.wav", nullptr));
  BYTE b[4];
  EXPECT_EQ(r.Read(b, 4), -1);

  Bytes file = Pcm(1, 22050, 8, Samples(10));
  MMIOINFO info = Memory(file);
  ASSERT_TRUE(r.OpenFile("memory", &info));
  WAVEFORMATEX f;
  EXPECT_FALSE(r.GetFormat(&f, kWaveFormatRecordSize - 1));
  EXPECT_FALSE(r.GetFormat(nullptr, sizeof f));
  EXPECT_EQ(r.Read(b, -1), -1);
  // The refused calls above must leave the reader open, or this Close would have nothing to close.
  EXPECT_TRUE(r.Close());
  EXPECT_FALSE(r.GetFormat(&f, sizeof f));
  EXPECT_EQ(r.Read(b, 4), -1);
}

}  // namespace
