/*
 * Drives the wave player through its public calls on the null audio backend, whose clock moves
 * only when a test advances it. SetUp writes two short sounds, and the tests start them, advance
 * the clock and compare the bytes each stream played with the source samples. The end of a sound
 * reaches the player as reports that are handled while it is polled, so tests poll before they
 * expect it to be idle. TearDown then requires that no device or stream is left open.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "lurnsnd/LurnSnd.h"
#include "lurnsnd/WavePlayer.h"
#include "platform/media/AudioBackend.h"
#include "platform/media/NullAudio.h"
#include "tests/support/WaveBytes.h"

namespace {

using namespace wavebytes;

// 8,000 Hz 8-bit mono: one byte per frame, 8 bytes per virtual millisecond.
constexpr DWORD kRate = 8000;

class WavePlayerTest : public ::testing::Test {
 protected:
  // A failed ASSERT here makes the framework skip the test body, so no test runs without an
  // initialized player.
  void SetUp() override {
    ASSERT_TRUE(SetAudioBackend(AudioBackendKind::Null));
    NullAudioReset();
    ASSERT_TRUE(WaveInitialize());
    a_ = Samples(800, 1);  // 100 ms
    b_ = Samples(400, 2);  // 50 ms
    WriteFile(dir_.path / "a.wav", Pcm(1, kRate, 8, a_));
    WriteFile(dir_.path / "b.wav", Pcm(1, kRate, 8, b_));
  }
  void TearDown() override {
    WaveTerminate();
    // Everything is handed back and closed; the leak checker sees the rest.
    EXPECT_EQ(CountOpenWaveDevices(), 0);
    EXPECT_EQ(NullAudioOpenStreams(), 0);
  }
  std::string Path(const char* name) const { return (dir_.path / name).string(); }
  // Lets the reports in until the flag drops; each call handles one report.
  bool PlayingAfterReports() {
    // One poll may not be enough, since several reports can be waiting; after four the sound
    // counts as still playing.
    for (int i = 0; i < 4; ++i)
      if (!WaveIsPlaying()) return false;
    return true;
  }

  TempDir dir_{"wave-player"};
  Bytes a_, b_;
};

TEST_F(WavePlayerTest, LoopCountsPlayTheFileThatManyTimes) {
  // A count of 0 plays once, just as 1 does.
  const struct {
    int loops;
    int times;
  } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.loops);
    NullAudioReset();
    ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), c.loops));
    EXPECT_TRUE(WaveIsPlaying());
    // The extra 50 ms carry the clock past the end: three loops last 300 ms and the clock moves
    // 350.
    NullAudioAdvance(100 * c.times + 50);
    EXPECT_FALSE(PlayingAfterReports());
    ASSERT_EQ(NullAudioLog().size(), 1u);
    EXPECT_EQ(NullAudioLog()[0].heard, Repeat(a_, c.times));
    EXPECT_EQ(NullAudioLog()[0].format.nSamplesPerSec, kRate);
    EXPECT_NE(NullAudioLog()[0].closedAt, 0xFFFFFFFFu);
  }
}

TEST_F(WavePlayerTest, EndlessLoopRepeatsUntilStopped) {
  // The count is the largest int, far more than the ten and a half rounds played here.
  ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), 0x7FFFFFFF));
  NullAudioAdvance(1050);
  EXPECT_TRUE(WaveIsPlaying());
  const Bytes& heard = NullAudioLog()[0].heard;
  // 1050 ms at 8 bytes each make 8400, ten whole rounds of 800 and half of another.
  ASSERT_EQ(heard.size(), 8400u);
  EXPECT_EQ(Bytes(heard.begin(), heard.begin() + 8000), Repeat(a_, 10));

  // The checks below ask the player object itself, because WaveIsPlaying would handle a report and
  // could hide a stop that returned too early.
  WaveStop();
  // The stop itself waits for the device to close.
  EXPECT_FALSE(GetWavePlayer().IsPlaying());
  EXPECT_EQ(GetWavePlayer().m_device, nullptr);
  EXPECT_EQ(NullAudioOpenStreams(), 0);
  EXPECT_EQ(NullAudioLog()[0].closedAt, 1050u);
  NullAudioAdvance(500);
  EXPECT_EQ(NullAudioLog()[0].heard.size(), 8400u);
}

TEST_F(WavePlayerTest, SecondStartStopsTheFirst) {
  ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), 0x7FFFFFFF));
  NullAudioAdvance(30);
  ASSERT_TRUE(WaveStart(Path("b.wav").c_str(), 0));
  ASSERT_EQ(NullAudioLog().size(), 2u);
  EXPECT_EQ(NullAudioLog()[0].closedAt, 30u);
  // 30 ms at 8 bytes each are 240 bytes.
  EXPECT_EQ(NullAudioLog()[0].heard, Bytes(a_.begin(), a_.begin() + 240));
  EXPECT_EQ(NullAudioOpenStreams(), 1);
  NullAudioAdvance(60);
  EXPECT_EQ(NullAudioLog()[1].heard, b_);
  EXPECT_FALSE(PlayingAfterReports());
}

TEST_F(WavePlayerTest, StartAfterAnUnreportedEndReusesNothing) {
  ASSERT_TRUE(WaveStart(Path("b.wav").c_str(), 0));
  NullAudioAdvance(100);  // played out; nobody has pumped the reports yet
  ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), 0));
  // The ended sound still had its device, so the new start has to close that one before it opens
  // its own.
  EXPECT_EQ(NullAudioOpenStreams(), 1);
  NullAudioAdvance(100);
  EXPECT_EQ(NullAudioLog()[1].heard, a_);
  EXPECT_FALSE(PlayingAfterReports());
}

TEST_F(WavePlayerTest, StopWhenIdleAndTerminateWhilePlaying) {
  WaveStop();
  EXPECT_FALSE(WaveIsPlaying());
  EXPECT_TRUE(NullAudioLog().empty());
  ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), 0x7FFFFFFF));
  NullAudioAdvance(10);
  WaveTerminate();  // TearDown checks that the device was closed and freed
  EXPECT_FALSE(WaveIsPlaying());
  EXPECT_FALSE(WaveStart(Path("a.wav").c_str(), 0));  // no window any more
  EXPECT_TRUE(WaveInitialize());
  // Left playing on purpose of the check in TearDown, which must also clean up after a second
  // WaveInitialize.
  EXPECT_TRUE(WaveStart(Path("a.wav").c_str(), 0));
}

TEST_F(WavePlayerTest, RefusedStartsLeaveNothingOpen) {
  WriteFile(dir_.path / "float.wav", Riff("WAVE", {Chunk("fmt ", FormatRecord(3, 1, kRate, 32)), Chunk("data", a_)}));
  // This file and the next two are well-formed PCM; it is their bit depth, channel count or rate
  // that gets them refused.
  WriteFile(dir_.path / "24bit.wav", Pcm(1, kRate, 24, Samples(300)));
  WriteFile(dir_.path / "3ch.wav", Pcm(3, kRate, 16, Samples(600)));
  WriteFile(dir_.path / "slow.wav", Pcm(1, 500, 8, Samples(100)));
  WriteFile(dir_.path / "huge.wav",
            Riff("WAVE", {Chunk("fmt ", FormatRecord(1, 1, kRate, 8)), Chunk("data", a_, 0xFFFFFFF0u)}));
  Bytes cut = Pcm(1, kRate, 8, a_);
  cut.resize(cut.size() - 1);
  WriteFile(dir_.path / "cut.wav", cut);
  const std::string names[] = {"missing.wav", "float.wav", "24bit.wav", "3ch.wav", "slow.wav", "huge.wav", "cut.wav"};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(WaveStart(Path(name.c_str()).c_str(), 0));
    EXPECT_FALSE(WaveIsPlaying());
    EXPECT_EQ(CountOpenWaveDevices(), 0);
  }
  EXPECT_FALSE(WaveStart(nullptr, 0));
  // A null path clears the stored one.
  EXPECT_STREQ(GetWavePlayer().m_path, "");
  // The path is kept even when the count is refused.
  EXPECT_FALSE(WaveStart(Path("a.wav").c_str(), -1));
  EXPECT_EQ(GetWavePlayer().m_path, Path("a.wav"));
  // 259 bytes fit the buffer, 260 do not.
  EXPECT_FALSE(WaveStart(std::string(259, 'x').c_str(), 0));
  EXPECT_EQ(std::string(GetWavePlayer().m_path).size(), 259u);
  // With its terminator this path would need 261 bytes. It is dropped whole, not cut to fit.
  EXPECT_FALSE(WaveStart(std::string(260, 'x').c_str(), 0));
  EXPECT_STREQ(GetWavePlayer().m_path, "");
  EXPECT_TRUE(NullAudioLog().empty());
}

TEST_F(WavePlayerTest, DeviceCheckFollowsTheOutput) {
  EXPECT_TRUE(WaveDeviceCheck());
  NullAudioSetPresent(false);
  EXPECT_FALSE(WaveDeviceCheck());
  // The file is playable, so the refusal comes from the absent output alone.
  EXPECT_FALSE(WaveStart(Path("a.wav").c_str(), 0));
  NullAudioSetPresent(true);
  EXPECT_TRUE(IsWaveFormatSupported(11025, 8, 1));
  EXPECT_FALSE(IsWaveFormatSupported(22050, 12, 2));
}

// Another thread must hold the mutex. Held by the test's own thread, a recursive mutex would let
// the calls through, and a plain one must not be locked again by its owner.
TEST_F(WavePlayerTest, BusyMutexMakesStartFailAndStopDoNothing) {
  ASSERT_TRUE(WaveStart(Path("a.wav").c_str(), 0x7FFFFFFF));
  std::mutex m;
  std::condition_variable cv;
  bool held = false, release = false;
  // Until join, use EXPECT and not ASSERT: an early return would destroy a joinable std::thread,
  // which terminates the program.
  std::thread other([&] {
    std::lock_guard module(WaveModuleMutex());
    std::unique_lock lock(m);
    held = true;
    cv.notify_all();
    // Waiting gives up m but keeps the module mutex, so the test can go on while the player stays
    // locked.
    cv.wait(lock, [&] { return release; });
  });
  {
    std::unique_lock lock(m);
    // Without this wait the calls below could run before the thread has taken the module mutex.
    cv.wait(lock, [&] { return held; });
  }
  WaveStop();
  EXPECT_TRUE(WaveIsPlaying());
  EXPECT_FALSE(WaveStart(Path("b.wav").c_str(), 0));
  {
    std::lock_guard lock(m);
    release = true;
  }
  cv.notify_all();
  // After the join the module mutex is free again, so the next WaveStop takes effect.
  other.join();
  WaveStop();
  EXPECT_FALSE(WaveIsPlaying());
}

}  // namespace
