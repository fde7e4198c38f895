/*
 * Plays music tracks as a CD player would and checks the exact bytes that reach a silent output
 * with a virtual clock. The fixture writes small wave files to a temporary folder and routes media
 * paths there. Tests open the disc, start or queue tracks, move time on with NullAudioAdvance, and
 * then look in NullAudioLog, which has one entry per opened device.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/media/AudioBackend.h"
#include "platform/media/CDAudio.h"
#include "platform/media/MediaPath.h"
#include "platform/media/NullAudio.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/WaveBytes.h"

namespace {

using namespace wavebytes;

class CDAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SetAudioBackend(AudioBackendKind::Null));
    NullAudioReset();
    // 8,000 Hz 8-bit mono: 8 bytes per virtual millisecond.
    t2_ = Samples(160, 2);  // 20 ms
    t3_ = Samples(80, 3);   // 10 ms
    WriteFile(dir_.path / "Music/Track02.wav", Pcm(1, 8000, 8, t2_));
    WriteFile(dir_.path / "Music/Track03.wav", Pcm(1, 8000, 8, t3_));
    WriteFile(dir_.path / "Music/Track04.wav", Pcm(2, 11025, 16, Samples(400, 4)));
  }
  void TearDown() override {
    CDAudioTerminate();
    // Catches a device left open by any of the tests.
    EXPECT_EQ(CountOpenWaveDevices(), 0);
  }
  // Initialising must come first, since opening fails without it. The result is −1 when there is
  // no disc.
  int OpenDisc() {
    EXPECT_TRUE(CDAudioInitialize());
    return CDAudioOpen("TAVO");
  }

  // Declared before media_, whose callback reads this path, so the folder is created first and
  // destroyed last.
  TempDir dir_{"cd-audio"};
  // The music's tracks come from the test's folder.
  CMediaFilesTwin media_{[this](const char* name) { return (dir_.path / name).string(); }};
  Bytes t2_, t3_;
};

TEST_F(CDAudioTest, NoTrackFilesMeansNoDisc) {
  std::filesystem::remove_all(dir_.path / "Music");
  EXPECT_EQ(OpenDisc(), -1);
}

TEST_F(CDAudioTest, WithoutASoundOutputTheDiscIsThereButPlaysNothing) {
  NullAudioSetPresent(false);
  const int h = OpenDisc();
  ASSERT_NE(h, -1);
  EXPECT_FALSE(CDAudioPlayTrack(h, 2, FALSE));
  EXPECT_FALSE(CDAudioIsPlaying(h));
  EXPECT_EQ(CountOpenWaveDevices(), 0);
  NullAudioSetPresent(true);
}

TEST_F(CDAudioTest, AMissingOrBrokenTrackIsSaidOnceWithItsFileAndWhy) {
  // The file exists but has no RIFF header, whereas track 7 does not exist at all. That gives the
  // two different reasons expected below.
  WriteFile(dir_.path / "Music/Track05.wav", Bytes(64, 0x33));
  const int h = OpenDisc();
  ASSERT_NE(h, -1);
  testing::internal::CaptureStderr();
  // Three rounds fail six times, yet each track may be reported just once.
  for (int again = 0; again < 3; ++again) {
    EXPECT_FALSE(CDAudioPlayTrack(h, 5, FALSE));
    EXPECT_FALSE(CDAudioNextPlayTrack(h, 7, FALSE));
  }
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string music = (dir_.path / "Music").string();
  EXPECT_EQ(said, "test_platform: the music track " + music +
                      "/Track05.wav cannot be played: not a RIFF WAVE file\n"
                      "test_platform: the music track " +
                      music + "/Track07.wav cannot be played: No such file or directory\n");
  EXPECT_TRUE(CDAudioPlayTrack(h, 2, FALSE));  // the sound tracks still play
}

TEST_F(CDAudioTest, PlaysRepeatsAndStops) {
  EXPECT_EQ(CDAudioOpen("TAVO"), -1);  // not initialised
  const int h = OpenDisc();
  ASSERT_NE(h, -1);
  EXPECT_EQ(CDAudioOpen("TAVO"), -1);  // one disc at a time
  EXPECT_EQ(CDAudioGetDriveLetter(h), 0);
  EXPECT_FALSE(CDAudioPlayTrack(h + 1, 2, TRUE));

  ASSERT_TRUE(CDAudioPlayTrack(h, 2, TRUE));
  NullAudioAdvance(50);
  EXPECT_TRUE(CDAudioIsPlaying(h));
  const Bytes passes = Repeat(t2_, 3);
  // 50 ms at 8 bytes each is 400 bytes, or two and a half passes of the 160-byte track.
  EXPECT_EQ(NullAudioLog()[0].heard, Bytes(passes.begin(), passes.begin() + 400));
  ASSERT_TRUE(CDAudioStop(h, 0));
  EXPECT_FALSE(CDAudioIsPlaying(h));

  ASSERT_TRUE(CDAudioPlayTrack(h, 3, FALSE));
  NullAudioAdvance(30);
  EXPECT_EQ(NullAudioLog()[1].heard, t3_);
  EXPECT_FALSE(CDAudioIsPlaying(h));  // played out; the device is closed
  EXPECT_EQ(CountOpenWaveDevices(), 0);

  EXPECT_FALSE(CDAudioPlayTrack(h, 0, FALSE));   // no such track
  EXPECT_FALSE(CDAudioPlayTrack(h, 27, FALSE));  // no file
  EXPECT_TRUE(CDAudioClose(h));
  EXPECT_FALSE(CDAudioPlayTrack(h, 2, FALSE));
}

TEST_F(CDAudioTest, NextTrackFollowsTheCurrentPass) {
  const int h = OpenDisc();
  ASSERT_TRUE(CDAudioNextPlayTrack(h, 3, FALSE));  // nothing plays: at once
  NullAudioAdvance(5);
  ASSERT_TRUE(CDAudioPlayTrack(h, 2, TRUE));
  // Stopping in mid-pass shows that the queued track waits for the pass to end.
  NullAudioAdvance(30);  // one and a half passes of track 2
  ASSERT_TRUE(CDAudioNextPlayTrack(h, 3, TRUE));
  // 10 ms finish the second pass and the other 30 ms hold three 10 ms passes of track 3, on the
  // same device without a gap.
  NullAudioAdvance(40);  // the rest of the pass, then three passes of track 3
  Bytes expected = Repeat(t2_, 2);
  const Bytes three = Repeat(t3_, 3);
  expected.insert(expected.end(), three.begin(), three.end());
  EXPECT_EQ(NullAudioLog()[1].heard, expected);
  EXPECT_TRUE(CDAudioIsPlaying(h));

  // A track of another format waits for the device to run dry.
  ASSERT_TRUE(CDAudioPlayTrack(h, 2, FALSE));
  ASSERT_TRUE(CDAudioNextPlayTrack(h, 4, FALSE));
  // Track 2 lasts 20 ms, so track 4 is 5 ms in and still sounding.
  NullAudioAdvance(25);
  EXPECT_TRUE(CDAudioIsPlaying(h));
  // The format change needed a second device, which makes four entries: the first track 3, the
  // joined tracks 2 and 3, track 2 alone, and track 4.
  ASSERT_EQ(NullAudioLog().size(), 4u);
  EXPECT_EQ(NullAudioLog()[2].heard, t2_);
  EXPECT_EQ(NullAudioLog()[3].format.nSamplesPerSec, 11025u);
  EXPECT_TRUE(CDAudioTerminate());
  EXPECT_FALSE(CDAudioIsPlaying(h));
}

}  // namespace
