/*
 * Plays sound through the waveOut calls on a virtual clock, then checks the bytes heard, the
 * header flags and the callback's reports. The fixture picks the null backend and empties its log
 * and the list of reports; a test then opens a device, prepares and writes headers, and moves time
 * with NullAudioAdvance. Devices have to be closed before a test ends, since teardown counts the
 * open ones. The last test needs no device: it loads wave images built in memory.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/media/AudioBackend.h"
#include "platform/media/MMSystem.h"
#include "platform/media/NullAudio.h"
#include "platform/media/WaveData.h"
#include "tests/support/WaveBytes.h"

namespace {

using namespace wavebytes;

// The derived fields must agree with the others or the device refuses the format. Stereo 16-bit at
// 22,050 Hz gives 2 * 16 / 8 = 4 bytes a block and 88,200 bytes a second.
WAVEFORMATEX Format(WORD channels, DWORD rate, WORD bits) {
  WAVEFORMATEX f;
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = channels;
  f.nSamplesPerSec = rate;
  f.wBitsPerSample = bits;
  f.nBlockAlign = static_cast<WORD>(channels * bits / 8);
  f.nAvgBytesPerSec = rate * f.nBlockAlign;
  return f;
}

struct Report {
  UINT message;
  WAVEHDR* header;
};
std::vector<Report> g_reports;

// Handed to waveOutOpen as a plain function with no instance data, so it reports through a global.
// For a finished buffer p1 is the header's address.
void Record(HWAVEOUT, UINT message, DWORD_PTR, DWORD_PTR p1, DWORD_PTR) {
  g_reports.push_back({message, reinterpret_cast<WAVEHDR*>(p1)});
}

class WaveOutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetAudioBackend(AudioBackendKind::Null));
    NullAudioReset();
    g_reports.clear();
  }
  void TearDown() override { EXPECT_EQ(CountOpenWaveDevices(), 0); }

  // 8,000 Hz 8-bit mono: 8 bytes per virtual millisecond.
  HWAVEOUT Open() {
    HWAVEOUT h = nullptr;
    const WAVEFORMATEX f = Format(1, 8000, 8);
    EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, reinterpret_cast<DWORD_PTR>(&Record), 0, CALLBACK_FUNCTION),
              MMSYSERR_NOERROR);
    return h;
  }
  // The header points into data, which must outlive the playing. Both loop flags on one header
  // make that buffer repeat by itself.
  static WAVEHDR Header(Bytes& data, DWORD loops = 0) {
    WAVEHDR h;
    h.lpData = reinterpret_cast<LPSTR>(data.data());
    h.dwBufferLength = static_cast<DWORD>(data.size());
    if (loops) {
      h.dwLoops = loops;
      h.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
    }
    return h;
  }
  // Takes the header by reference because the device marks the caller's own copy. A failed ASSERT
  // leaves this helper, not the test that called it.
  static void Queue(HWAVEOUT h, WAVEHDR& hdr) {
    ASSERT_EQ(waveOutPrepareHeader(h, &hdr, sizeof hdr), MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(h, &hdr, sizeof hdr), MMSYSERR_NOERROR);
  }
  // Needs a log with at least one entry, so call it after a device was opened with logging on.
  static const Bytes& Heard() { return NullAudioLog().back().heard; }
};

TEST_F(WaveOutTest, FormatsTheDeviceTakes) {
  struct Case {
    WAVEFORMATEX f;
    MMRESULT result;
  };
  // Two channels of 16 bits need a block of 4 bytes, so 2 contradicts the other fields.
  WAVEFORMATEX badAlign = Format(2, 22050, 16);
  badAlign.nBlockAlign = 2;
  WAVEFORMATEX badRate = Format(2, 22050, 16);
  badRate.nAvgBytesPerSec = 1;
  WAVEFORMATEX notPcm = Format(1, 22050, 16);
  notPcm.wFormatTag = 3;
  const Case cases[] = {
      {Format(2, 22050, 16), MMSYSERR_NOERROR},
      {Format(1, 8000, 8), MMSYSERR_NOERROR},
      {Format(2, 44100, 8), MMSYSERR_NOERROR},
      {Format(1, 7350, 16), MMSYSERR_NOERROR},
      {Format(1, 1000, 8), MMSYSERR_NOERROR},
      {Format(2, 192000, 16), MMSYSERR_NOERROR},
      {Format(1, 999, 8), WAVERR_BADFORMAT},
      {Format(1, 192001, 8), WAVERR_BADFORMAT},
      {Format(3, 22050, 16), WAVERR_BADFORMAT},
      {Format(0, 22050, 16), WAVERR_BADFORMAT},
      {Format(1, 22050, 24), WAVERR_BADFORMAT},
      {Format(1, 22050, 4), WAVERR_BADFORMAT},
      {badAlign, WAVERR_BADFORMAT},
      {badRate, WAVERR_BADFORMAT},
      {notPcm, WAVERR_BADFORMAT},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.f.nChannels << "ch " << c.f.nSamplesPerSec << "Hz " << c.f.wBitsPerSample);
    EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &c.f, 0, 0, WAVE_FORMAT_QUERY), c.result);
  }
  EXPECT_TRUE(NullAudioLog().empty());  // a query opens nothing
  const WAVEFORMATEX good = Format(1, 8000, 8);
  HWAVEOUT h;
  EXPECT_EQ(waveOutOpen(&h, 7, &good, 0, 0, 0), MMSYSERR_BADDEVICEID);
  EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &good, 0, 0, CALLBACK_WINDOW), MMSYSERR_INVALFLAG);
  // With no device present even a query for a good format fails.
  NullAudioSetPresent(false);
  EXPECT_EQ(waveOutOpen(nullptr, WAVE_MAPPER, &good, 0, 0, WAVE_FORMAT_QUERY), MMSYSERR_NODRIVER);
}

TEST_F(WaveOutTest, BuffersPlayInOrderAndComeBackDone) {
  HWAVEOUT h = Open();
  Bytes a = Samples(80, 1), b = Samples(40, 2);
  WAVEHDR ha = Header(a, 3), hb = Header(b);
  Queue(h, ha);
  Queue(h, hb);
  NullAudioAdvance(20);  // 160 bytes: a twice
  EXPECT_EQ(Heard(), Repeat(a, 2));
  // 100 ms is room for 800 bytes; only 80 of a and 40 of b are left, so both buffers finish.
  NullAudioAdvance(100);
  Bytes expected = Repeat(a, 3);
  expected.insert(expected.end(), b.begin(), b.end());
  EXPECT_EQ(Heard(), expected);
  // The opening, then one report for each buffer: a comes back once, not once for each of its
  // three passes.
  ASSERT_EQ(g_reports.size(), 3u);
  EXPECT_EQ(g_reports[0].message, WOM_OPEN);
  EXPECT_EQ(g_reports[1].header, &ha);
  EXPECT_EQ(g_reports[2].header, &hb);
  EXPECT_TRUE(hb.dwFlags & WHDR_DONE);
  EXPECT_FALSE(hb.dwFlags & WHDR_INQUEUE);
  EXPECT_EQ(waveOutUnprepareHeader(h, &ha, sizeof ha), MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutUnprepareHeader(h, &hb, sizeof hb), MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutClose(h), MMSYSERR_NOERROR);
  EXPECT_EQ(g_reports.back().message, WOM_CLOSE);
  EXPECT_EQ(waveOutClose(h), MMSYSERR_INVALHANDLE);
  EXPECT_EQ(waveOutReset(h), MMSYSERR_INVALHANDLE);
}

// A program that never asks for the log (the game on the null backend)
// plays on without keeping what was heard, however long it plays.
TEST_F(WaveOutTest, NothingHeardIsKeptUnlessALogIsAsked) {
  NullAudioReset(false);
  HWAVEOUT h = Open();
  Bytes a = Samples(80, 1);
  WAVEHDR ha = Header(a, 0x7FFFFFFF);
  Queue(h, ha);
  NullAudioAdvance(1000);
  EXPECT_TRUE(NullAudioLog().empty());
  // One pass lasts 10 ms, so the 20 ms that follow are enough to finish the pass in progress.
  ASSERT_EQ(waveOutBreakLoop(h), MMSYSERR_NOERROR);
  NullAudioAdvance(20);
  EXPECT_TRUE(ha.dwFlags & WHDR_DONE);  // it played all the same
  EXPECT_EQ(waveOutUnprepareHeader(h, &ha, sizeof ha), MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutClose(h), MMSYSERR_NOERROR);
  EXPECT_TRUE(NullAudioLog().empty());
}

TEST_F(WaveOutTest, PauseBreakLoopAndReset) {
  HWAVEOUT h = Open();
  Bytes a = Samples(80, 1), b = Samples(40, 2);
  WAVEHDR ha = Header(a, 0x7FFFFFFF), hb = Header(b);
  // Paused before anything is queued, so that the 50 ms below pass without a sound.
  ASSERT_EQ(waveOutPause(h), MMSYSERR_NOERROR);
  Queue(h, ha);
  Queue(h, hb);
  NullAudioAdvance(50);
  EXPECT_TRUE(Heard().empty());
  ASSERT_EQ(waveOutRestart(h), MMSYSERR_NOERROR);
  NullAudioAdvance(25);  // two passes and a half
  EXPECT_EQ(Heard().size(), 200u);
  // The loop ends after the pass in progress; then b plays.
  ASSERT_EQ(waveOutBreakLoop(h), MMSYSERR_NOERROR);
  // Half of a's third pass and all of b are 80 bytes, or 10 ms; the rest of the time is silence.
  NullAudioAdvance(50);
  Bytes expected = Repeat(a, 3);
  expected.insert(expected.end(), b.begin(), b.end());
  EXPECT_EQ(Heard(), expected);

  // Reset hands back what is queued before it returns.
  Bytes c = Samples(80, 3);
  WAVEHDR hc = Header(c, 0x7FFFFFFF);
  Queue(h, hc);
  // While the looping buffer is queued, the device can't be closed and the header can be neither
  // unprepared nor written again.
  EXPECT_EQ(waveOutClose(h), WAVERR_STILLPLAYING);
  EXPECT_EQ(waveOutUnprepareHeader(h, &hc, sizeof hc), WAVERR_STILLPLAYING);
  EXPECT_EQ(waveOutWrite(h, &hc, sizeof hc), WAVERR_STILLPLAYING);
  g_reports.clear();
  ASSERT_EQ(waveOutReset(h), MMSYSERR_NOERROR);
  ASSERT_EQ(g_reports.size(), 1u);
  EXPECT_EQ(g_reports[0].header, &hc);
  EXPECT_TRUE(hc.dwFlags & WHDR_DONE);
  WAVEHDR unprepared = Header(c);
  EXPECT_EQ(waveOutWrite(h, &unprepared, sizeof unprepared), WAVERR_UNPREPARED);
  // Closing asks for an empty queue, not for unprepared headers: ha, hb and hc are still prepared
  // here.
  EXPECT_EQ(waveOutClose(h), MMSYSERR_NOERROR);
}

TEST_F(WaveOutTest, TheBackendStaysWhileADeviceIsOpen) {
  HWAVEOUT h = Open();
  Bytes a = Samples(16);
  WAVEHDR ha = Header(a);
  Queue(h, ha);
  NullAudioAdvance(10);
  EXPECT_EQ(Heard(), a);
  // The 16 bytes took 2 ms and the queue is empty by now; the open handle alone holds the backend.
  EXPECT_FALSE(SetAudioBackend(AudioBackendKind::Sdl));  // not while a device is open
  EXPECT_EQ(waveOutClose(h), MMSYSERR_NOERROR);
}

TEST(WaveData, LoadsOnlyChunksInsideTheRiff) {
  Bytes s = Samples(20);
  Bytes inside = Pcm(1, 8000, 8, s);
  WaveData w;
  MMIOINFO info;
  info.fccIOProc = FOURCC_MEM;
  info.pchBuffer = reinterpret_cast<HPSTR>(inside.data());
  info.cchBuffer = static_cast<LONG>(inside.size());
  // The result is the error text, and an empty one means success.
  ASSERT_EQ(LoadWaveData("memory", &info, w), "");
  EXPECT_EQ(w.samples, s);
  EXPECT_EQ(w.format, Format(1, 8000, 8));

  // A data chunk after the end of the RIFF chunk is not part of the file.
  Bytes outside = Riff("WAVE", {Chunk("fmt ", FormatRecord(1, 1, 8000, 8))});
  Bytes data = Chunk("data", s);
  // Added after Riff built its chunk, so the RIFF size leaves these bytes out although cchBuffer
  // counts them.
  outside.insert(outside.end(), data.begin(), data.end());
  info.pchBuffer = reinterpret_cast<HPSTR>(outside.data());
  info.cchBuffer = static_cast<LONG>(outside.size());
  EXPECT_NE(LoadWaveData("memory", &info, w), "");
  // The first load left 20 samples in w; a failed load must not leave them there.
  EXPECT_TRUE(w.samples.empty());
  EXPECT_NE(LoadWaveData("/nonexistent/Track02.wav", nullptr, w), "");
}

}  // namespace
