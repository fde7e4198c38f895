// The movie device on a virtual clock: every frame of the kit movie when
// stepped often, late frames dropped when stepped seldom, the picture at its
// destination size, sound queued, and broken files that end in bounded time.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/media/MovieDevice.h"
#include "platform/media/MovieLibraries.h"
#include "platform/media/NullAudio.h"
#include "tests/support/MovieFixtures.h"
#include "tests/support/PlatformTwins.h"
#include "tests/support/TempFolder.h"
#include "tools/AviWriter.h"

namespace {

using tavo::media::MovieDevice;

class MovieDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { NullAudioReset(); }
  std::string Put(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    EXPECT_TRUE(temp_.Put(name, bytes));
    return temp_.Path(name);
  }
  // Steps the device every `stepMs` from 0; the time it finished at (or the limit).
  static std::uint32_t PlayOut(MovieDevice& movie, std::uint32_t stepMs, std::uint32_t limitMs, int* newFrames) {
    movie.Play(0);
    for (std::uint32_t t = 0; t <= limitMs; t += stepMs) {
      if (t) NullAudioAdvance(stepMs);  // the sound output keeps the same time
      const auto step = movie.Advance(t);
      if (step == MovieDevice::Step::NewFrame && newFrames) ++*newFrames;
      if (step == MovieDevice::Step::Finished) return t;
    }
    return limitMs + 1;
  }
  tavo::test::TempFolder temp_{"tavo_movie"};
};

TEST_F(MovieDeviceTest, PlaysEveryFrameAtItsRate) {
  MovieDevice movie;
  std::string why;
  ASSERT_TRUE(movie.Open(Put("m.avi", tavo::test::KitMovieBytes("opening")), &why)) << why;
  EXPECT_EQ(movie.GetSourceWidth(), 320);
  EXPECT_EQ(movie.GetSourceHeight(), 240);
  EXPECT_DOUBLE_EQ(movie.GetFrameRate(), 15.0);
  movie.SetDestinationSize(480, 360);
  int frames = 0;
  const std::uint32_t end = PlayOut(movie, 10, 10000, &frames);
  EXPECT_EQ(frames, 60);
  EXPECT_EQ(movie.GetFramesDropped(), 0);
  EXPECT_GE(end, 3990u);  // four seconds of pictures, then the end
  EXPECT_LE(end, 4100u);
  EXPECT_EQ(movie.GetPictureWidth(), 480);
  EXPECT_EQ(movie.GetPictureHeight(), 360);
  EXPECT_EQ(movie.GetPicture().size(), 480u * 360u);
  EXPECT_FALSE(movie.IsPlaying());
  // The sound went to its own output, as 16-bit mono at the movie's rate.
  ASSERT_TRUE(movie.HasSound());
  ASSERT_FALSE(NullAudioLog().empty());
  EXPECT_EQ(NullAudioLog().back().format.nSamplesPerSec, 22050u);
  EXPECT_EQ(NullAudioLog().back().format.wBitsPerSample, 16);
  EXPECT_EQ(NullAudioLog().back().format.nChannels, 1);
  for (int i = 0; i < 100; ++i) {  // what was left plays out
    NullAudioAdvance(10);
    movie.Advance(end + 10 * i);
  }
  // All four seconds were heard, every sample as written.
  const auto movieSound = tavo::tool::MakeKitMovie("opening", 4, 1).samples;
  ASSERT_GE(NullAudioLog().back().heard.size(), movieSound.size() * 2);
  EXPECT_EQ(std::memcmp(NullAudioLog().back().heard.data(), movieSound.data(), movieSound.size() * 2), 0);
  movie.Close();
  EXPECT_EQ(NullAudioOpenStreams(), 0);
}

// Nobody to see them: the frames come and go at the same times, the sound
// is queued as before, but no picture is made.
TEST_F(MovieDeviceTest, WithoutPicturesItKeepsItsTimesAndSound) {
  MovieDevice movie;
  ASSERT_TRUE(movie.Open(Put("m.avi", tavo::test::KitMovieBytes("opening"))));
  movie.SetDestinationSize(480, 360);
  movie.SetPicturesWanted(false);
  int frames = 0;
  const std::uint32_t end = PlayOut(movie, 10, 10000, &frames);
  EXPECT_EQ(frames, 60);
  EXPECT_GE(end, 3990u);
  EXPECT_LE(end, 4100u);
  EXPECT_TRUE(movie.GetPicture().empty());
  EXPECT_EQ(movie.GetPictureWidth(), 0);
  ASSERT_TRUE(movie.HasSound());
  EXPECT_FALSE(NullAudioLog().empty());
}

TEST_F(MovieDeviceTest, LateFramesAreDroppedAndTheStartComesBack) {
  MovieDevice movie;
  ASSERT_TRUE(movie.Open(Put("m.avi", tavo::test::KitMovieBytes("opening"))));
  int frames = 0;
  PlayOut(movie, 250, 10000, &frames);
  EXPECT_LT(frames, 20);
  EXPECT_EQ(movie.GetFramesShown() + movie.GetFramesDropped(), 60);
  // From the start again, at half speed: twice as long.
  ASSERT_TRUE(movie.SeekToStart());
  movie.SetSpeed(500);
  const std::uint32_t end = PlayOut(movie, 20, 20000, nullptr);
  EXPECT_GE(end, 7900u);
  EXPECT_LE(end, 8200u);
}

TEST_F(MovieDeviceTest, AMissingDecoderLibraryRefusesEveryMovieAndSaysWhich) {
  const std::string path = Put("kit.avi", tavo::test::KitMovieBytes("kit"));
  MovieDevice movie;
  std::string why;
  {
    CMovieLibraryFilesTwin libraries;
    libraries.codec = "libtavo-no-such-codec.so.9";
    EXPECT_FALSE(movie.Open(path, &why));
    EXPECT_NE(why.find("libtavo-no-such-codec.so.9"), std::string::npos) << why;
    EXPECT_FALSE(movie.IsOpen());
    EXPECT_EQ(movie.Advance(100), MovieDevice::Step::Waiting);
  }
  EXPECT_TRUE(movie.Open(path, &why)) << why;
}

TEST_F(MovieDeviceTest, BrokenFilesEndInBoundedTime) {
  for (const auto& broken : tavo::test::BrokenMovies()) {
    MovieDevice movie;
    std::string why;
    const bool opened = movie.Open(Put(broken.name, broken.bytes), &why);
    if (broken.opens != -1) {
      EXPECT_EQ(opened, broken.opens == 1) << broken.name << ": " << why << " " << movie.GetFrameRate();
    }
    if (!opened) {
      EXPECT_FALSE(why.empty()) << broken.name;
      continue;
    }
    const std::uint32_t end = PlayOut(movie, 10, 60000, nullptr);
    EXPECT_LE(end, 6000u) << broken.name;
  }
  MovieDevice none;
  EXPECT_FALSE(none.Open(temp_.Path("missing.avi")));
  EXPECT_EQ(none.Advance(100), MovieDevice::Step::Waiting);
}

}  // namespace
