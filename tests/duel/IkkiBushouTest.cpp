// The duelist's set-up and ranges, and the tables of moves, frames and
// sounds the duel view plays from.
#include <gtest/gtest.h>

#include <set>

#include "duel/IkkiBushou.h"
#include "duel/IkkiTables.h"
#include "engine/Random.h"
#include "tests/duel/DuelTestSupport.h"
#include "world/Bushou.h"
#include "world/Player.h"

using namespace dueltest;

TEST(IkkiBushou, LevelsFromWarAndFromAPlayersRecord) {
  struct Case {
    int war;
    bool player;
    int tournamentWins, wins;
    int level;
  } cases[] = {
      {79, false, 0, 0, 4}, {110, false, 0, 0, 10}, {40, false, 0, 0, 2}, {80, false, 0, 0, 4},
      {95, false, 0, 0, 7}, {10, true, 3, 10, 5},   {100, true, 0, 0, 8},
  };
  for (const Case& c : cases) {
    // Each case gets its own world, so the wins and player slot set for one case cannot raise the
    // level in the next.
    DuelWorld w;
    // The 50 is only a start value; the two raw writes below replace it before Init reads the
    // officer.
    CBushou* b = w.Officer(0, 50);
    b->SetAbilityRaw(0, c.war);  // above 100 only the raw field holds it
    b->SetBaseAbilityRaw(0, c.war);
    if (c.player) {
      w.MakePlayer(b, 0);
      b->SetTournamentWins(c.tournamentWins);
      b->SetIkkiWins(c.wins);
    }
    CIkkiBushou d(0);
    d.Init(b, 100, 0);
    EXPECT_EQ(d.GetLevel(), c.level) << c.war << (c.player ? " player" : "");
  }
}

TEST(IkkiBushou, SetUpSpeedFiguresAndFlags) {
  DuelWorld w;
  CBushou* b = w.Officer(0, 90);
  CIkkiBushou d(1);
  // The second argument is the life and the third says whether a player controls the duelist, so
  // this Init gives 80 and true, and the later one false.
  d.Init(b, 80, 1);
  EXPECT_EQ(d.GetSpeed(), 18);
  EXPECT_EQ(d.GetLife(), 80);
  EXPECT_TRUE(d.IsPlayerControlled());
  EXPECT_EQ(d.GetScreenX(), 618);
  EXPECT_EQ(d.GetScreenY(), 240);
  EXPECT_EQ(d.GetStrategy(), 2);
  EXPECT_EQ(d.GetShare(), 50);
  b->AddSkill(1u << 10);
  // A duelist can be set up again. This Init comes after skill bit 10 was added to the officer,
  // and the expected speed goes from 18 to 22.
  d.Init(b, 100, 0);
  EXPECT_EQ(d.GetSpeed(), 22);
  EXPECT_FALSE(d.IsPlayerControlled());
  EXPECT_TRUE(IsValidIkkiBushou(&d));
  EXPECT_FALSE(IsValidIkkiBushou(NoneIkkiBushou()));
  CIkkiBushou none(0);
  // Set-up from the none officer must still leave a usable object: it counts as invalid and its
  // name is an empty string, not null.
  none.Init(NoneBushou(), 100, 0);
  EXPECT_FALSE(IsValidIkkiBushou(&none));
  EXPECT_STREQ(none.GetName(), "");
}

TEST(IkkiBushou, LivesAreStoredAsGivenAndSettersRefuseOutOfRange) {
  DuelWorld w;
  CBushou* b = w.Officer(0, 60);
  CIkkiBushou d(0);
  // The range applies to later changes only.
  for (auto [given, kept] : {std::pair{-5, -5}, {140, 140}, {37, 37}}) {
    d.Init(b, given, 0);
    EXPECT_EQ(d.GetLife(), kept) << given;
  }
  // Init puts strategy and share back to 2 and 50, which is what the refused setters below must
  // leave in place.
  d.Init(b, 50, 0);
  EXPECT_FALSE(d.SetStrategy(5));
  EXPECT_FALSE(d.SetShare(0));
  // SetLife refuses a value past 100 outright, while AddLife and SubLife clamp: 50 + 80 stops at
  // 100, and 100 - 300 stops at 0.
  EXPECT_FALSE(d.SetLife(101));
  EXPECT_EQ(d.GetStrategy(), 2);
  EXPECT_EQ(d.GetShare(), 50);
  d.AddLife(80);
  EXPECT_EQ(d.GetLife(), 100);
  d.SubLife(300);
  EXPECT_EQ(d.GetLife(), 0);
  // Power has a much lower ceiling than life: adding 40 leaves 10.
  d.AddPower(40);
  EXPECT_EQ(d.GetPower(), 10);
}

TEST(IkkiBushou, TheBeastIsWrittenIntoTheFirstSpareRecord) {
  DuelWorld w;
  SetRandomSeed(5);
  CIkkiBushou beast(1);
  beast.InitTiger("虎", 4239, 90, 100);
  // The beast has no record of its own. InitTiger writes into extra record 0, so this pointer also
  // shows what the second InitTiger below does.
  CBushou* spare = w.Data().GetExtraBushou(0);
  EXPECT_EQ(beast.GetOfficer(), spare);
  EXPECT_TRUE(beast.IsBeast());
  EXPECT_EQ(beast.GetWar(), 90);
  EXPECT_EQ(beast.GetTechnique(), 4);
  EXPECT_EQ(beast.GetLevel(), 6);
  EXPECT_EQ(beast.GetScreenX(), 634);
  EXPECT_EQ(spare->GetFaceImageId(), 4239);
  // A name too long for the record falls back to the plain beast.
  beast.InitTiger("ABCDEFG", 3700, 50, 100);
  EXPECT_STREQ(spare->GetSei(), "虎");
  // The face falls back together with the name: the 3700 passed in is not kept.
  EXPECT_EQ(spare->GetFaceImageId(), 4239);
  EXPECT_FALSE(spare->HasSkill(1u << 10));  // strength 50 never gets it
}

TEST(IkkiTables, ActionsMapToTheirSequences) {
  struct Case {
    int action, a, b;
  } cases[] = {{0, 1, 2}, {5, 11, 12}, {15, 31, 66}, {18, 34, 35}, {33, 64, 65}};
  for (const Case& c : cases) {
    // The second argument picks the role: 0 is the one who acts, 1 the one acted on. Action 5 thus
    // plays sequence 11 for the first and 12 for the second.
    EXPECT_EQ(IkkiActionSequence(c.action, 0), c.a) << c.action;
    EXPECT_EQ(IkkiActionSequence(c.action, 1), c.b) << c.action;
  }
  EXPECT_EQ(IkkiActionSequence(34, 0), -1);
  // Columns 0 and 1 hold the officers' figures and column 2 the beast's. Codes 0 and 284 both lie
  // 285 pictures apart between the first two columns.
  EXPECT_EQ(IkkiFramePicture(0, 0), 7918);
  EXPECT_EQ(IkkiFramePicture(0, 1), 8203);
  EXPECT_EQ(IkkiFramePicture(0, 2), 8443);
  EXPECT_EQ(IkkiFramePicture(284, 0), 8047);
  EXPECT_EQ(IkkiFramePicture(284, 1), 8332);
  EXPECT_EQ(IkkiFramePicture(284, 2), 8422);
  EXPECT_EQ(IkkiFramePicture(0x6000, 0), 7753);
  EXPECT_EQ(IkkiFramePicture(0x6000, 1), 7754);
  EXPECT_EQ(IkkiFramePicture(0x6000, 2), 7754);
  // A code without a picture gives -1, so callers must be ready for a gap in the frame codes.
  EXPECT_EQ(IkkiFramePicture(300, 0), -1);
  const std::uint16_t* s0 = IkkiFigureSequence(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s0[i], 55 + i);
  const std::uint16_t* s1 = IkkiFigureSequence(1);
  // Sequence 1 holds frame 0, a sound mark with its code 4097, then frames 1 to 14. That is 17
  // entries but 15 frames, the count the duelist's action is expected to return further down.
  EXPECT_EQ(s1[0], 0);
  EXPECT_EQ(s1[1], kIkkiSoundMark);
  EXPECT_EQ(s1[2], 4097);
  for (int i = 1; i <= 14; ++i) EXPECT_EQ(s1[2 + i], i);
  const std::uint16_t fx13[] = {0x6019, 0x6019, 0x6019, 0x6016, 0x6017, 0x6018, kIkkiEndMark};
  // The seven entries compared include the end mark, so the length of the effect is checked as
  // well.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(IkkiEffectSequence(13)[i], fx13[i]);
}

// Every sequence ends within 49 frames and uses only mapped frame codes
// and listed sound codes.
TEST(IkkiTables, EverySequenceFitsAndUsesKnownCodes) {
  std::set<int> picturesUsed;
  for (int n = 0; n < kIkkiSequenceCount; ++n) {
    for (bool effect : {false, true}) {
      const std::uint16_t* s = effect ? IkkiEffectSequence(n) : IkkiFigureSequence(n);
      int frames = 0, i = 0;
      for (; s[i] != kIkkiEndMark; ++i) {
        // The bound stops the walk if a sequence lacks its end mark, before it runs far past the
        // table.
        ASSERT_LT(i, 200) << n;
        if (s[i] == kIkkiSoundMark) {
          ASSERT_FALSE(effect) << "sound in effect " << n;
          // A mark and its code take two entries: this step moves onto the code, and the loop's
          // own step moves past it, so neither counts as a frame.
          ++i;
          EXPECT_TRUE(IsIkkiSoundCode(s[i])) << n << " sound " << s[i];
          continue;
        }
        ++frames;
        for (int column = 0; column < 3; ++column) {
          const int picture = IkkiFramePicture(s[i], column);
          // Officers' figures, the beast's and the effects each in their own file.
          const bool fx = s[i] >= kIkkiEffectFirst;
          // The three ranges adjoin without overlapping: effects 7753 to 7807, officers 7808 to
          // 8377, the beast 8378 to 8507. Frame code 0 in column 2 gives 8443 and so passes as a
          // beast picture.
          const int low = fx ? 7753 : column == 2 ? 8378 : 7808;
          const int high = fx ? 7807 : column == 2 ? 8507 : 8377;
          EXPECT_GE(picture, low) << n << " code " << s[i] << " column " << column;
          EXPECT_LE(picture, high) << n << " code " << s[i] << " column " << column;
          picturesUsed.insert(picture);
        }
      }
      EXPECT_LE(frames, kIkkiMaxFrames) << (effect ? "effect " : "figure ") << n;
    }
  }
  // Every played action has frames for the one who acts.
  for (int action = 0; action < kIkkiActionCount; ++action) {
    if (action == 1 || action == 3 || action == 4) continue;
    const std::uint16_t* s = IkkiFigureSequence(IkkiActionSequence(action, 0));
    EXPECT_NE(s[0], kIkkiEndMark) << action;
  }
  // Sequence 66 is what action 15 gives the one acted on. It is empty on purpose, so that figure
  // plays nothing.
  EXPECT_EQ(IkkiFigureSequence(66)[0], kIkkiEndMark);
  // The set keeps distinct pictures, so a lookup that gave the same few for many codes would fail
  // here even though they lie in range.
  EXPECT_GT(picturesUsed.size(), 300u);
}

TEST(IkkiTables, FramesOfADuelistsAction) {
  DuelWorld w;
  CIkkiBushou a(0), beast(1);
  a.Init(w.Officer(0, 70), 100, 0);
  SetRandomSeed(1);
  beast.InitTiger("虎", 4239, 80, 100);
  int frames[50], sounds[50];
  std::fill(frames, frames + 50, -1);
  std::fill(sounds, sounds + 50, -1);
  // Action 0 in role 0 plays sequence 1. Its sound code follows frame 0 and so lands in slot 1,
  // beside the second frame.
  EXPECT_EQ(GetIkkiActionFrames(&a, 0, 0, frames, sounds), 15);
  EXPECT_EQ(frames[0], 7918);
  EXPECT_EQ(sounds[0], -1);
  EXPECT_EQ(sounds[1], 41);  // the mark sounds with the frame after it
  EXPECT_EQ(GetIkkiActionFrames(&beast, 0, 0, frames, sounds), 15);
  // The same sound code 4097 gives 62 for the beast and 41 for the officer.
  EXPECT_EQ(sounds[1], 62);
  EXPECT_EQ(frames[0], 8443);
  // Action 34 has no sequence and role 2 does not exist; both give 0 frames instead of reading
  // outside the tables.
  EXPECT_EQ(GetIkkiActionFrames(&a, 34, 0, frames, sounds), 0);
  EXPECT_EQ(GetIkkiActionFrames(&a, 0, 2, frames, sounds), 0);
  EXPECT_EQ(GetIkkiActionFrames(&a, 15, 1, frames, sounds), 0);  // the empty sequence
  // The beast has no walking step; a female officer cries her own cry.
  EXPECT_EQ(IkkiSoundEffect(4102, true, false), -1);
  EXPECT_EQ(IkkiSoundEffect(4105, false, true), 52);
  EXPECT_EQ(IkkiSoundEffect(4105, false, false), 50);
  EXPECT_EQ(IkkiSoundEffect(4200, false, false), -1);
}

TEST(IkkiTables, ReadingStopsAtTheEndAt49FramesAndAtATrailingSoundMark) {
  // Eighty frames stand before the end mark, so only the limit of 49 can stop the reading. Slot 49
  // must keep its -1.
  std::vector<std::uint16_t> longSeq(80, 5);
  longSeq.push_back(kIkkiEndMark);
  int frames[50], sounds[50];
  std::fill(frames, frames + 50, -1);
  EXPECT_EQ(ReadIkkiSequence(longSeq.data(), 0, false, false, frames, sounds), 49);
  EXPECT_EQ(frames[49], -1);
  const std::uint16_t onlyEnd[] = {kIkkiEndMark};
  EXPECT_EQ(ReadIkkiSequence(onlyEnd, 0, false, false, frames, sounds), 0);
  // The end mark stands where a sound code is expected. Taking it for the code would carry the
  // reading past the end of the array.
  const std::uint16_t trailing[] = {3, kIkkiSoundMark, kIkkiEndMark};
  EXPECT_EQ(ReadIkkiSequence(trailing, 0, false, false, frames, sounds), 1);
  const std::uint16_t skipped[] = {3, 0xFF10, 300, 4, kIkkiEndMark};
  // 0xFF10 takes no slot, but 300 does: the frames are 3, 300 and 4. Slot 1 held a picture from
  // the long sequence, so the -1 there was written by this reading.
  EXPECT_EQ(ReadIkkiSequence(skipped, 0, false, false, frames, sounds), 3);
  EXPECT_EQ(frames[1], -1);  // a frame code without a picture
}
