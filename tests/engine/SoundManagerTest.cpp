#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/SoundManager.h"
#include "lurnsnd/LurnSnd.h"
#include "platform/media/MediaPath.h"
#include "tests/support/GccFalseWarnings.h"

namespace {

// A record of every call the sound code makes into the two libraries.
struct FakeLibraries {
  bool cdInit = true;
  // This handle comes back as the first number in the logged CD calls; -1 makes the open fail.
  int cdHandle = 7;
  // Set by a play call and cleared by a stop. Queuing a track leaves it alone.
  bool cdPlaying = false;
  bool waveCheck = true;
  bool waveInit = true;
  std::vector<std::string> calls;
} g_fake;

TAVO_GCC_FALSE_STRING_WARNINGS_OFF
void Log(std::string s) { g_fake.calls.push_back(std::move(s)); }
std::string Str(int v) { return std::to_string(v); }

// The entries are matched to the members of SoundLibraryCalls by position, so their order must
// follow that struct. They capture nothing and take their answers from the global g_fake. The
// queries for playing state and drive letter are not logged, so they can be made freely without
// upsetting an expected call list.
const SoundLibraryCalls kFake = {
    [] {
      Log("CDAudioInitialize");
      return g_fake.cdInit ? TRUE : FALSE;
    },
    [](LPCSTR id) {
      Log(std::string("CDAudioOpen ") + id);
      return g_fake.cdHandle;
    },
    [](int h, int t, BOOL r) {
      Log("CDAudioPlayTrack " + Str(h) + " " + Str(t) + " " + Str(r));
      g_fake.cdPlaying = true;
      return TRUE;
    },
    [](int h, int t, BOOL r) {
      Log("CDAudioNextPlayTrack " + Str(h) + " " + Str(t) + " " + Str(r));
      return TRUE;
    },
    [](int h, int a) {
      Log("CDAudioStop " + Str(h) + " " + Str(a));
      g_fake.cdPlaying = false;
      return TRUE;
    },
    [](int) { return g_fake.cdPlaying ? TRUE : FALSE; },
    [](int) { return 'Q'; },
    [](int h) {
      Log("CDAudioClose " + Str(h));
      return TRUE;
    },
    [] {
      Log("CDAudioTerminate");
      return TRUE;
    },
    [] {
      Log("WaveDeviceCheck");
      return g_fake.waveCheck ? TRUE : FALSE;
    },
    [] {
      Log("WaveInitialize");
      return g_fake.waveInit ? TRUE : FALSE;
    },
    [] { return TRUE; },
    [](LPCSTR path, int loops) {
      // Building a std::string from a null pointer is undefined, so a missing path is logged as
      // text.
      Log(std::string("WaveStart ") + (path ? path : "(null)") + " " + Str(loops));
      return path ? TRUE : FALSE;
    },
    [] { Log("WaveStop"); },
    [] { Log("WaveTerminate"); },
};
TAVO_GCC_FALSE_STRING_WARNINGS_ON

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Resets both the answers and the log, so nothing carries over from an earlier test.
    g_fake = FakeLibraries{};
    EngineServices().soundLibraries = kFake;
  }
  void TearDown() override {
    // The manager must shut down while the fakes are still installed, or its closing calls would
    // go elsewhere. Tests that have already called TermSound reach this a second time.
    TermSound();
    EngineServices().soundLibraries = SoundLibraries();
  }
  // Starts the manager and forgets the start-up calls.
  void Init() {
    // A failed ASSERT_TRUE returns from this helper only, and the test that called it carries on.
    ASSERT_TRUE(InitSound(nullptr));
    g_fake.calls.clear();
  }
  // Hands over the log and leaves it empty, so each comparison covers just the calls made since
  // the last one.
  std::vector<std::string> Take() { return std::exchange(g_fake.calls, {}); }
  using Calls = std::vector<std::string>;
};

TEST(SoundTables, TracksAndEffectNames) {
  // Ids 0 to 25 map to track id + 2, so 25 gives 27. Ids outside that range give 0.
  const struct { int id, track; } tracks[] = {{0, 2}, {5, 7}, {25, 27}, {26, 0}, {-1, 0}, {1000, 0}};
  for (const auto& t : tracks) EXPECT_EQ(GetBGMTrack(t.id), t.track) << t.id;
  const struct {
    int index;
    // Indexes up to 82 use the plain numbered names; 83 to 86 start again from 00 with the seex
    // prefix.
    const char* name;
  } names[] = {{0, "se00.wav"},    {9, "se09.wav"}, {82, "se82.wav"}, {83, "seex00.wav"},
               {86, "seex03.wav"}, {87, nullptr},   {-1, nullptr}};
  for (const auto& n : names) {
    if (n.name) {
      EXPECT_STREQ(GetSEFileName(n.index), n.name);
    } else {
      EXPECT_EQ(GetSEFileName(n.index), nullptr) << n.index;
    }
  }
}

TEST_F(SoundManagerTest, WithoutAManagerNothingHappens) {
  EXPECT_FALSE(PlayBGM(1, 0));
  EXPECT_EQ(ChangeBGM(1, 0), -1);
  EXPECT_FALSE(PlaySE(1, 0));
  EXPECT_FALSE(EnableBGM(TRUE));
  EXPECT_FALSE(HasBGMDevice());
  EXPECT_EQ(GetCDDriveLetter(), 0);
  StopBGM(0);
  StopSE(0);
  EXPECT_TRUE(g_fake.calls.empty());
}

TEST_F(SoundManagerTest, StartAndShutDown) {
  ASSERT_TRUE(InitSound(nullptr));
  EXPECT_EQ(Take(), (Calls{"CDAudioInitialize", std::string("CDAudioOpen ") + kMusicDiscId, "WaveDeviceCheck",
                           "WaveInitialize"}));
  EXPECT_TRUE(IsBGMEnabled());
  EXPECT_TRUE(IsSEEnabled());
  EXPECT_EQ(GetCDDriveLetter(), 'Q');
  ASSERT_TRUE(PlayBGM(0, SOUND_LOOP));
  Take();
  TermSound();
  // Playing music is stopped before its device is closed. The 7 is the fake handle.
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioClose 7", "CDAudioTerminate", "WaveTerminate"}));
  EXPECT_EQ(GetSoundManager(), nullptr);
}

TEST_F(SoundManagerTest, MissingDevicesAreLeftOut) {
  g_fake.cdHandle = -1;  // no disc
  // InitSound returns false when one device is missing, but the other stays usable, as the effect
  // played below shows.
  EXPECT_FALSE(InitSound(nullptr));
  EXPECT_FALSE(HasBGMDevice());
  EXPECT_TRUE(HasSEDevice());
  EXPECT_FALSE(PlayBGM(3, 0));
  EXPECT_FALSE(IsBGMPlaying());
  EXPECT_EQ(GetCDDriveLetter(), 0);
  EXPECT_TRUE(PlaySE(0, 0));

  // Assigning a fresh record brings the disc back and also empties the log.
  g_fake = FakeLibraries{};
  g_fake.waveInit = false;
  EXPECT_FALSE(InitSound(nullptr));  // a second start closes and reopens
  EXPECT_TRUE(HasBGMDevice());
  EXPECT_FALSE(HasSEDevice());
  EXPECT_FALSE(PlaySE(0, 0));
  g_fake.calls.clear();
  TermSound();
  // No music was started, so there is no stop call either.
  EXPECT_EQ(Take(), (Calls{"CDAudioClose 7", "CDAudioTerminate"}));  // no WaveTerminate
}

TEST_F(SoundManagerTest, ChangeBGMKeepsTheSameMusicAndStopsOnMinusOne) {
  Init();
  // The result is the id that was current before the call, with -1 for none. Id 4 is track 6, and
  // SOUND_LOOP becomes the final 1.
  EXPECT_EQ(ChangeBGM(4, SOUND_LOOP), -1);
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioPlayTrack 7 6 1"}));
  EXPECT_EQ(ChangeBGM(4, SOUND_LOOP), 4);
  EXPECT_TRUE(Take().empty());  // not restarted
  EXPECT_EQ(ChangeBGM(-1, 0), 4);
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0"}));
  EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), -1);
  EXPECT_EQ(ChangeBGM(30, 0), -1);  // unknown id: track 0
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioPlayTrack 7 0 0"}));
}

TEST_F(SoundManagerTest, MusicOffRemembersAndSwitchingOnPlays) {
  Init();
  EXPECT_TRUE(EnableBGM(FALSE));
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0"}));
  // With music off, PlayBGM still reports success but only stores the request; the drive hears
  // nothing until the switch goes on.
  EXPECT_TRUE(PlayBGM(5, SOUND_LOOP));
  EXPECT_TRUE(PlayBGM(9, SOUND_QUEUE));
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(IsBGMPlaying());
  // EnableBGM returns the previous state, hence FALSE here. The stored ids 5 and 9 become tracks 7
  // and 11, current first and queued second.
  EXPECT_FALSE(EnableBGM(TRUE));
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioPlayTrack 7 7 1", "CDAudioNextPlayTrack 7 11 0"}));
  EXPECT_TRUE(IsBGMPlaying());
  EXPECT_TRUE(EnableBGM(TRUE));  // no change, nothing replayed
  EXPECT_TRUE(Take().empty());

  // Nothing remembered: the drive is asked for track 0, then the queue.
  StopBGM(0);
  EXPECT_TRUE(EnableBGM(FALSE));
  // The flags combine: the id waits in the queue and its loop setting is kept, giving track 4 with
  // a final 1.
  EXPECT_TRUE(PlayBGM(2, SOUND_QUEUE | SOUND_LOOP));
  Take();
  EXPECT_FALSE(EnableBGM(TRUE));
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioPlayTrack 7 0 0", "CDAudioNextPlayTrack 7 4 1"}));
}

TEST_F(SoundManagerTest, QueuedMusicFollowsTheCurrentTrack) {
  Init();
  ASSERT_TRUE(PlayBGM(1, SOUND_LOOP));
  Take();
  ASSERT_TRUE(PlayBGM(3, SOUND_QUEUE));
  EXPECT_EQ(Take(), (Calls{"CDAudioNextPlayTrack 7 5 0"}));
  // Queuing does not change the current id, and no stop was sent to the drive.
  EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), 1);
  EXPECT_EQ(GetSoundManager()->GetQueuedBGM(), 3);
  // Playing at once clears the queue; StopBGM forgets both.
  ASSERT_TRUE(PlayBGM(2, 0));
  EXPECT_EQ(GetSoundManager()->GetQueuedBGM(), -1);
  // The argument is passed on as the second number of CDAudioStop.
  StopBGM(3);
  EXPECT_EQ(Take(), (Calls{"CDAudioStop 7 0", "CDAudioPlayTrack 7 4 0", "CDAudioStop 7 3"}));
  EXPECT_EQ(GetSoundManager()->GetCurrentBGM(), -1);
}

TEST_F(SoundManagerTest, EffectsPlayByIndexAndSwitchOffWithoutStopping) {
  Init();
  EXPECT_TRUE(PlaySE(83, 0));
  // Index 87 has no file name, so the library gets a null path and its refusal is what PlaySE
  // returns.
  EXPECT_FALSE(PlaySE(87, 0));
  EXPECT_TRUE(PlaySE(12, SOUND_LOOP));
  // The library is handed the path where the data folder holds each sound.
  EXPECT_EQ(Take(), (Calls{"WaveStart " + ResolveMediaPath("seex00.wav") + " 0", "WaveStart (null) 0",
                           "WaveStart " + ResolveMediaPath("se12.wav") + " 2147483647"}));
  EXPECT_TRUE(IsSEPlaying());
  EXPECT_TRUE(EnableSE(FALSE));
  EXPECT_TRUE(Take().empty());  // the looping effect goes on
  // Nothing in the fake changed since the earlier check, so this answer comes from the switch
  // alone.
  EXPECT_FALSE(IsSEPlaying());
  EXPECT_FALSE(PlaySE(1, 0));
  StopSE(0);
  EXPECT_EQ(Take(), (Calls{"WaveStop"}));
  EXPECT_FALSE(EnableSE(TRUE));
}

TEST_F(SoundManagerTest, StoredSwitchesFollowConfigFlagBits) {
  Init();
  const struct {
    // Bit 0 switches music and bit 1 effects; higher bits such as 0x300 turn on neither. Each call
    // sets both switches, so the order of the cases does not matter.
    UINT flag;
    bool music, effects;
  } cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {0x300, false, false}};
  for (const auto& c : cases) {
    ApplySoundConfigFlag(c.flag);
    EXPECT_EQ(IsBGMEnabled() != 0, c.music) << c.flag;
    EXPECT_EQ(IsSEEnabled() != 0, c.effects) << c.flag;
  }
}

TEST(WaveLibrary, RealLibraryRefusesWithoutAFile) {
  // The game binds to liblurnsnd.so; a start without a path plays nothing.
  EXPECT_FALSE(WaveStart(nullptr, 0));
  EXPECT_FALSE(WaveStart("", 0x7FFFFFFF));
  EXPECT_FALSE(WaveIsPlaying());
  // Stopping and terminating must be harmless when no sound was ever started.
  WaveStop();
  WaveTerminate();
}

}  // namespace
