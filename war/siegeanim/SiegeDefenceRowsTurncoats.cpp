// The turncoats fighting for the defenders: units that came over from the
// attacking army, drawn apart at the upper right. Their infantry and
// cavalry charge down at the attackers, their crossbowmen shoot, their
// catapult throws stones; in the attackers' scenes they take the blows.
#include <array>
#include <climits>
#include <span>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace defence_turncoats {

// ------------------------------------------------------------ frame lists

constexpr int kHitFrames7211[] = {7211, 7212, 7213, 7214, 7215, 7216, 7217, 7218,
                                  7219, 7220, 7221, 7222, 7223, 7224, 7225, 7226};
// These are the first eight pictures of kHitFrames7211. The ready script addresses slots with "0
// 8", so a list paired with it must hold at least eight entries. Slot 0 is 7211, the same picture
// the infantry rows name as pictureId, so a ready man begins on his own row's picture.
constexpr int kStandFrames7211[] = {7211, 7212, 7213, 7214, 7215, 7216, 7217, 7218};
// A charge list is laid out in runs, and the script picks a run by first slot and count. Here
// slots 0 to 6 are the seven walking pictures 4654 to 4660, and slots 7 to 16 are the ten strike
// pictures 4698 to 4707. The script's "0 7" and "7 10" together cover exactly these 17 entries, so
// inserting or removing a picture shifts every later slot the script names.
constexpr int kChargeFramesHohei04_83[] = {4654, 4655, 4656, 4657, 4658, 4659, 4660, 4698, 4699,
                                           4700, 4701, 4702, 4703, 4704, 4705, 4706, 4707};
// The layout is the same seven plus ten as for scene 83, but the strike run is 4688 to 4697. Since
// the runs start at the same slots, scripts written for either list use the same "7 10" for the
// blow.
constexpr int kChargeFramesHohei04_84[] = {4654, 4655, 4656, 4657, 4658, 4659, 4660, 4688, 4689,
                                           4690, 4691, 4692, 4693, 4694, 4695, 4696, 4697};
// Three runs stand here: 4654 to 4660 in slots 0 to 6, 4661 to 4667 in slots 7 to 13, and the
// strike 4698 to 4707 in slots 14 to 23. The additional walking run gives the second leg its own
// pictures and pushes the strike from slot 7 to slot 14.
constexpr int kChargeFramesHohei04_85[] = {4654, 4655, 4656, 4657, 4658, 4659, 4660, 4661, 4662, 4663, 4664, 4665,
                                           4666, 4667, 4698, 4699, 4700, 4701, 4702, 4703, 4704, 4705, 4706, 4707};
// The second run, 4513 to 4519, serves both the second and the third leg of the scene 86 charges,
// which name "7 7" twice. That is why a route of three legs manages with 24 entries, and why the
// strike, 4558 to 4567, still begins at slot 14.
constexpr int kChargeFramesHohei04_86[] = {4654, 4655, 4656, 4657, 4658, 4659, 4660, 4513, 4514, 4515, 4516, 4517,
                                           4518, 4519, 4558, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567};
// The walking runs are those of kChargeFramesHohei04_85; the strike run alone differs, 4548 to
// 4557. Three infantrymen share this list in scene 87, so a change here shows on all three.
constexpr int kChargeFramesHohei04_87[] = {4654, 4655, 4656, 4657, 4658, 4659, 4660, 4661, 4662, 4663, 4664, 4665,
                                           4666, 4667, 4548, 4549, 4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
// Eight pictures, 4708 to 4715, come before the walking run and move everything behind them by
// eight: walking starts at slot 8 and the strike at slot 15. The paired script waits on slot 0
// before setting off, which is why this man needs a list of his own in scene 84.
constexpr int kChargeFramesHohei05_84[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4654, 4655, 4656, 4657, 4658,
                                           4659, 4660, 4688, 4689, 4690, 4691, 4692, 4693, 4694, 4695, 4696, 4697};
// The cavalry list keeps the infantry's eight plus eight shape: slots 0 to 7 are the standing
// pictures and slots 8 to 15 the blow, 7252 to 7259. The hit scripts of both arms rely on that
// common shape and name the same slots.
constexpr int kHitFrames7244[] = {7244, 7245, 7246, 7247, 7248, 7249, 7250, 7251,
                                  7252, 7253, 7254, 7255, 7256, 7257, 7258, 7259};
// The cavalry's counterpart of the infantry stand list, again the first eight of its hit list.
// Having eight entries is what lets one ready script serve both arms.
constexpr int kStandFrames7244[] = {7244, 7245, 7246, 7247, 7248, 7249, 7250, 7251};
// Runs of seven, seven and ten: 5010 to 5016, 5017 to 5023, then the strike 5044 to 5053 from slot
// 14. Just one rider uses this list; the other two in scene 88 take kChargeFramesKihei03_90, which
// differs in the strike run alone.
constexpr int kChargeFramesKihei03_88[] = {5010, 5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020, 5021,
                                           5022, 5023, 5044, 5045, 5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053};
// For a charge with a single leg the middle run is left out, so the strike 5044 to 5053 starts at
// slot 7 and not at 14. Riders 03 and 04 use this list in scene 89.
constexpr int kChargeFramesKihei03_89[] = {5010, 5011, 5012, 5013, 5014, 5015, 5016, 5044, 5045,
                                           5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053};
// Despite the scene number in its name, this list also serves scene 88 for riders 04 and 05. It
// ends in the strike run 5054 to 5063, so an edit made for scene 90 will show in both scenes.
constexpr int kChargeFramesKihei03_90[] = {5010, 5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020, 5021,
                                           5022, 5023, 5054, 5055, 5056, 5057, 5058, 5059, 5060, 5061, 5062, 5063};
// The longest list, 39 entries in five runs: 8 pictures 5064 to 5071 for the wait, three walking
// runs of 7 starting at slots 8, 15 and 22, and the 10 strike pictures from slot 29. Each of the
// three legs in scene 91 gets a walking run of its own.
constexpr int kChargeFramesKihei03_91[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5010, 5011,
                                           5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020, 5021,
                                           5022, 5023, 4909, 4910, 4911, 4912, 4913, 4914, 4915, 4936,
                                           4937, 4938, 4939, 4940, 4941, 4942, 4943, 4944, 4945};
// Compared with kChargeFramesKihei03_91, the run 5017 to 5023 is missing, which leaves 32 entries
// with walking at slots 8 and 15 and the strike at slot 22. Riders 04 and 05 use it in scene 91
// too, so their scripts must name slot 22 where rider 03 names slot 29 in the same scene.
constexpr int kChargeFramesKihei03_92[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5010, 5011, 5012,
                                           5013, 5014, 5015, 5016, 4909, 4910, 4911, 4912, 4913, 4914, 4915,
                                           4936, 4937, 4938, 4939, 4940, 4941, 4942, 4943, 4944, 4945};
// Rider 05 strikes with 5054 to 5063 in scene 89, where riders 03 and 04 use 5044 to 5053. The
// slots are the same as in kChargeFramesKihei03_89, so the difference lies in the pictures and not
// in the script numbers.
constexpr int kChargeFramesKihei05_89[] = {5010, 5011, 5012, 5013, 5014, 5015, 5016, 5054, 5055,
                                           5056, 5057, 5058, 5059, 5060, 5061, 5062, 5063};
// This rider sets off without waiting in scene 92, so the list has no leading run of eight.
// Walking therefore starts at slot 0 and the strike at slot 14, where the other two riders of the
// scene have slots 8 and 22.
constexpr int kChargeFramesKihei05_92[] = {5010, 5011, 5012, 5013, 5014, 5015, 5016, 5017, 5018, 5019, 5020, 5021,
                                           5022, 5023, 4936, 4937, 4938, 4939, 4940, 4941, 4942, 4943, 4944, 4945};
// Slots 0 to 7 are the crossbowmen's standing pictures and slots 8 to 15 the blow, the same split
// as for infantry and cavalry, so the hit scripts can use one pattern for all three arms.
constexpr int kHitFrames7296[] = {7296, 7297, 7298, 7299, 7300, 7301, 7302, 7303,
                                  7304, 7305, 7306, 7307, 7308, 7309, 7310, 7311};
// One complete shot fills the whole list. The volley scripts play "0 10" for each shot and rest on
// slot 0 between shots, so the pause shows the first picture of the shot, 7286, and not a picture
// from the stand list.
constexpr int kFiringFrames7286[] = {7286, 7287, 7288, 7289, 7290, 7291, 7292, 7293, 7294, 7295};
// The ready pictures of the crossbowmen, the first eight of their hit list. Slot 0 agrees with
// pictureId 7296 in their rows.
constexpr int kStandFrames7296[] = {7296, 7297, 7298, 7299, 7300, 7301, 7302, 7303};
// The four slots follow the arrow along its arc: the scripts hold each for two steps, slots 0, 0,
// 1, 1, 2, 2, 3, 3. Scenes 93 and 94 share the list, although their flight paths differ.
constexpr int kArrowFrames93[] = {7483, 7484, 7461, 7464};
// The first four slots replace the plain arrow pictures one for one, so the flight part of the
// script stays the same for both variants. Slots 4 to 10 hold 2857 to 2863, from which the scripts
// for scenes 93 and 94 take slots 4 to 7 after the third arrow has come down.
constexpr int kFireArrowFrames93[] = {7440, 7441, 7418, 7421, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// The first two pictures differ from those of scene 93 while the last two, 7461 and 7464, are the
// same. This path spends one step on slot 1 and three on slot 2, so the slots are not spread
// evenly as they are in scenes 93 and 94.
constexpr int kArrowFrames95[] = {7458, 7460, 7461, 7464};
// The flight slots again mirror the plain list. The script for scene 95 closes with "8 3", which
// selects 2861, 2862 and 2863, whereas scenes 93 and 94 close with the earlier pictures of the
// same tail.
constexpr int kFireArrowFrames95[] = {7415, 7417, 7418, 7421, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Scene 96 has a fifth flight picture, 7465, shown in the last step before the arrow disappears.
// The four-entry lists of the other scenes cannot stand in for this one, because the script names
// slot 4.
constexpr int kArrowFrames96[] = {7458, 7460, 7461, 7464, 7465};
// With five flight pictures ahead of it, the tail starts at slot 5 and not at slot 4. The script's
// closing "5 4" therefore selects 2857 to 2860, the same pictures that "4 4" selects from
// kFireArrowFrames93.
constexpr int kFireArrowFrames96[] = {7415, 7417, 7418, 7421, 7422, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Only the third picture, 7476, sets this list apart from kArrowFrames95. It is the one shown in
// the fifth and sixth steps of the flight in scene 97.
constexpr int kArrowFrames97[] = {7458, 7460, 7476, 7464};
// The third slot, 7433, is the burning counterpart of 7476 in the plain list; the other slots
// agree with kFireArrowFrames95. Plain and burning lists have to keep matching slot by slot, since
// their scripts name the same flight slots.
constexpr int kFireArrowFrames97[] = {7415, 7417, 7433, 7421, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// The machine has a single resting picture, 7260, followed by the eight pictures of the blow. The
// blow thus begins at slot 1, not at slot 8 as in the soldiers' lists, and the hit scripts of the
// machine say "1 8" accordingly.
constexpr int kMachineStruckFrames[] = {7260, 7271, 7272, 7273, 7274, 7275, 7276, 7277, 7278};
// Ten pictures make one throw, starting from the resting picture 7260. Between throws the script
// returns to slot 0, so the machine comes to rest on the same picture it has when struck or still.
constexpr int kMachineShotFrames[] = {7260, 7261, 7262, 7263, 7264, 7265, 7266, 7267, 7268, 7269};
// The first three slots are the stone in flight and are used backwards, slot 2 first and slot 0
// last: 7551, 7550, 7549. Slots 3 to 6, 7569 to 7572, are the pictures in which the third stone
// breaks up.
constexpr int kStoneFrames[] = {7549, 7550, 7551, 7569, 7570, 7571, 7572};
// The burning stone changes the three flight pictures and keeps the four closing ones. As the
// slots line up exactly with kStoneFrames, one script per scene serves both variants, unlike the
// arrows, whose burning variant needs a different ending.
constexpr int kFireStoneFrames[] = {7552, 7553, 7554, 7569, 7570, 7571, 7572};

// ---------------------------------------------------------------- scripts

// Ready: finished at once, the stand frames cycle in place.
constexpr auto kReady = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// The man waits on slot 0 for 31 steps, then plays slots 8 to 15 in 8 steps, so the whole scene
// lasts him 39. The wait is the time the attackers' blow needs to reach him; all six infantrymen
// use 31 in scene 40, and a new value has to go into all six scripts to keep them struck together.
constexpr auto kHitHohei01_40 = SIEGE_SCRIPT("stand 856 248 0 1 0 31; stand 856 248 8 8 0 8; hold");
// Between the four hit scripts of one man the wait alone changes. Scene 45 uses 44 steps, which
// puts the blow 13 steps later than in scene 40 and makes the whole run 44 + 8 = 52 steps.
constexpr auto kHitHohei01_45 = SIEGE_SCRIPT("stand 856 248 0 1 0 44; stand 856 248 8 8 0 8; hold");
// This script also plays in scene 60, for which no script of its own exists. A change to the 48
// steps therefore moves the blow in both scenes.
constexpr auto kHitHohei01_50 = SIEGE_SCRIPT("stand 856 248 0 1 0 48; stand 856 248 8 8 0 8; hold");
// The wait of 36 steps in scene 55 is shared by all arms: cavalry in 56, crossbowmen in 57 and the
// machine in 58 use the same number. The same holds for the 48 steps of scenes 50 to 53.
constexpr auto kHitHohei01_55 = SIEGE_SCRIPT("stand 856 248 0 1 0 36; stand 856 248 8 8 0 8; hold");
// The coordinates repeat the start point in this man's row, (868, 252). A "stand" carries its own
// position, so moving him means changing the row and all four of his hit scripts; if one is
// missed, he jumps when that scene starts.
constexpr auto kHitHohei02_40 = SIEGE_SCRIPT("stand 868 252 0 1 0 31; stand 868 252 8 8 0 8; hold");
constexpr auto kHitHohei02_45 = SIEGE_SCRIPT("stand 868 252 0 1 0 44; stand 868 252 8 8 0 8; hold");
constexpr auto kHitHohei02_50 = SIEGE_SCRIPT("stand 868 252 0 1 0 48; stand 868 252 8 8 0 8; hold");
constexpr auto kHitHohei02_55 = SIEGE_SCRIPT("stand 868 252 0 1 0 36; stand 868 252 8 8 0 8; hold");
// The third man stands at the same height as the second, 20 pixels further right. His waits are
// the same as theirs scene by scene, so the row of men is struck at one moment.
constexpr auto kHitHohei03_40 = SIEGE_SCRIPT("stand 888 252 0 1 0 31; stand 888 252 8 8 0 8; hold");
constexpr auto kHitHohei03_45 = SIEGE_SCRIPT("stand 888 252 0 1 0 44; stand 888 252 8 8 0 8; hold");
constexpr auto kHitHohei03_50 = SIEGE_SCRIPT("stand 888 252 0 1 0 48; stand 888 252 8 8 0 8; hold");
constexpr auto kHitHohei03_55 = SIEGE_SCRIPT("stand 888 252 0 1 0 36; stand 888 252 8 8 0 8; hold");
// From this man on, the infantry also have charge scripts. His start point (860, 264) therefore
// appears in the row, in his four hit scripts and as the start of the first leg of his five
// charges.
constexpr auto kHitHohei04_40 = SIEGE_SCRIPT("stand 860 264 0 1 0 31; stand 860 264 8 8 0 8; hold");
constexpr auto kHitHohei04_45 = SIEGE_SCRIPT("stand 860 264 0 1 0 44; stand 860 264 8 8 0 8; hold");
constexpr auto kHitHohei04_50 = SIEGE_SCRIPT("stand 860 264 0 1 0 48; stand 860 264 8 8 0 8; hold");
constexpr auto kHitHohei04_55 = SIEGE_SCRIPT("stand 860 264 0 1 0 36; stand 860 264 8 8 0 8; hold");
// The lines are adjacent string literals that the compiler joins into one, so the semicolon at the
// end of each line is what separates the commands. The walk covers 26 pixels left and 44 down,
// about 51 pixels in 15 steps or 3.4 a step. The blow then uses "move" with equal start and end
// points, which keeps him on the spot while slots 7 to 16 play.
constexpr auto kChargeHohei04_83 = SIEGE_SCRIPT(
    "move 860 264 834 308 0 7 0 15;"
    "sound 81 7;"
    "move 834 308 834 308 7 10 0 7;"
    "hold");
// The route bends at (800, 300), and both legs use the same walking slots, "0 7". The second leg
// has -1 where the first has 0, as do the later legs of the other charges. Each leg must start
// where the one before it ended, or the man jumps at the bend.
constexpr auto kChargeHohei04_84 = SIEGE_SCRIPT(
    "move 860 264 800 300 0 7 0 20;"
    "move 800 300 753 324 0 7 -1 15;"
    "sound 81 7;"
    "move 753 324 753 324 7 10 0 7;"
    "hold");
// He first steps out to the right and then goes almost straight down, 54 pixels in 15 steps. The
// second leg names slots 7 to 13, so his pictures change at the bend, and the strike follows at
// slot 14. He needs 14 + 15 = 29 steps to get there.
constexpr auto kChargeHohei04_85 = SIEGE_SCRIPT(
    "move 860 264 887 305 0 7 0 14;"
    "move 887 305 886 359 7 7 -1 15;"
    "sound 81 7;"
    "move 886 359 886 359 14 10 0 7;"
    "hold");
// The longest infantry route goes in three legs of 25, 29 and 21 steps, 75 in all. The first leg
// is about 125 pixels, or 5 a step, against roughly 3.5 in the other infantry charges. Both later
// legs share slots 7 to 13.
constexpr auto kChargeHohei04_86 = SIEGE_SCRIPT(
    "move 860 264 926 370 0 7 0 25;"
    "move 926 370 868 504 7 7 -1 29;"
    "move 868 504 892 606 7 7 -1 21;"
    "sound 81 7;"
    "move 892 606 892 606 14 10 0 7;"
    "hold");
// Two legs of about 91 and 94 pixels take 26 and 27 steps, which keeps the pace at 3.5 pixels a
// step across the bend. When a bend is moved, the step counts need adjusting in proportion, or the
// man visibly speeds up or slows down.
constexpr auto kChargeHohei04_87 = SIEGE_SCRIPT(
    "move 860 264 903 344 0 7 0 26;"
    "move 903 344 919 437 7 7 -1 27;"
    "sound 81 7;"
    "move 919 437 919 437 14 10 0 7;"
    "hold");
// He stands level with the fourth man, 32 pixels to his right, and has the same waits. The blow
// itself takes 8 steps for 8 pictures in every hit script, so one picture is shown per step.
constexpr auto kHitHohei05_40 = SIEGE_SCRIPT("stand 892 264 0 1 0 31; stand 892 264 8 8 0 8; hold");
constexpr auto kHitHohei05_45 = SIEGE_SCRIPT("stand 892 264 0 1 0 44; stand 892 264 8 8 0 8; hold");
constexpr auto kHitHohei05_50 = SIEGE_SCRIPT("stand 892 264 0 1 0 48; stand 892 264 8 8 0 8; hold");
constexpr auto kHitHohei05_55 = SIEGE_SCRIPT("stand 892 264 0 1 0 36; stand 892 264 8 8 0 8; hold");
// His way is a little longer than that of the fourth man, about 61 pixels, and gets 18 steps where
// the other has 15. The pace is thus the same, and the three men reach their places after 15, 18
// and 16 steps, not all at once.
constexpr auto kChargeHohei05_83 = SIEGE_SCRIPT(
    "move 892 264 865 319 0 7 0 18;"
    "sound 81 7;"
    "move 865 319 865 319 7 10 0 7;"
    "hold");
// He alone of the infantry waits before charging: 9 steps on slot 0, then 37 steps in one straight
// leg, 46 in total. His neighbours arrive after 35 and 29 steps, so he strikes last. The leading
// "stand" is the reason his list begins with eight additional pictures and his walk with slot 8.
constexpr auto kChargeHohei05_84 = SIEGE_SCRIPT(
    "stand 892 264 0 1 0 9;"
    "move 892 264 774 320 8 7 0 37;"
    "sound 81 7;"
    "move 774 320 774 320 15 10 0 7;"
    "hold");
// The legs take 13 and 17 steps, so he arrives after 30, close to the 29 and 32 of the men beside
// him. He uses the list named after the fourth man, which works because both scripts name the same
// runs: 0 7, 7 7 and 14 10.
constexpr auto kChargeHohei05_85 = SIEGE_SCRIPT(
    "move 892 264 909 308 0 7 0 13;"
    "move 909 308 899 365 7 7 -1 17;"
    "sound 81 7;"
    "move 899 365 899 365 14 10 0 7;"
    "hold");
// The three legs add up to 22 + 29 + 23 = 74 steps, one fewer than the 75 of the fourth and sixth
// men. All three therefore strike at nearly the same time at the end of the longest route.
constexpr auto kChargeHohei05_86 = SIEGE_SCRIPT(
    "move 892 264 938 366 0 7 0 22;"
    "move 938 366 874 498 7 7 -1 29;"
    "move 874 498 856 612 7 7 -1 23;"
    "sound 81 7;"
    "move 856 612 856 612 14 10 0 7;"
    "hold");
// Arrival comes after 25 + 28 = 53 steps, the same as for the fourth man. The sound command stands
// between the last leg and the blow, so it is reached when he arrives and not when he sets off.
constexpr auto kChargeHohei05_87 = SIEGE_SCRIPT(
    "move 892 264 915 350 0 7 0 25;"
    "move 915 350 910 449 7 7 -1 28;"
    "sound 81 7;"
    "move 910 449 910 449 14 10 0 7;"
    "hold");
// The lowest of the six on the screen, at (884, 272). His waits must stay equal to those of the
// other five, since the scene delivers one blow to the whole unit.
constexpr auto kHitHohei06_40 = SIEGE_SCRIPT("stand 884 272 0 1 0 31; stand 884 272 8 8 0 8; hold");
constexpr auto kHitHohei06_45 = SIEGE_SCRIPT("stand 884 272 0 1 0 44; stand 884 272 8 8 0 8; hold");
constexpr auto kHitHohei06_50 = SIEGE_SCRIPT("stand 884 272 0 1 0 48; stand 884 272 8 8 0 8; hold");
constexpr auto kHitHohei06_55 = SIEGE_SCRIPT("stand 884 272 0 1 0 36; stand 884 272 8 8 0 8; hold");
// Scene 83 ends for the three men at (834, 308), (865, 319) and (850, 315), spread around one
// target. The cavalry of scene 88 end close to the same place, so moving the target affects both
// sets of scripts.
constexpr auto kChargeHohei06_83 = SIEGE_SCRIPT(
    "move 884 272 850 315 0 7 0 16;"
    "sound 81 7;"
    "move 850 315 850 315 7 10 0 7;"
    "hold");
// A single leg of about 103 pixels in 29 steps leads directly to the target. The man named 04
// bends on the way and this one does not, yet both use the same list, because both walk on slots 0
// to 6 and strike from slot 7.
constexpr auto kChargeHohei06_84 = SIEGE_SCRIPT(
    "move 884 272 794 322 0 7 0 29;"
    "sound 81 7;"
    "move 794 322 794 322 7 10 0 7;"
    "hold");
// He takes 15 + 17 = 32 steps and stops at (907, 381), the lowest of the three end points in scene
// 85. The legs are 54 and 61 pixels, so both keep to about 3.6 pixels a step.
constexpr auto kChargeHohei06_85 = SIEGE_SCRIPT(
    "move 884 272 909 320 0 7 0 15;"
    "move 909 320 907 381 7 7 -1 17;"
    "sound 81 7;"
    "move 907 381 907 381 14 10 0 7;"
    "hold");
// This route swings furthest to the right, to x = 965, and is about 428 pixels long, against some
// 376 for the fourth man. It still takes 21 + 28 + 26 = 75 steps, so he goes at about 5.7 pixels a
// step; the higher pace is what lets him arrive with the others.
constexpr auto kChargeHohei06_86 = SIEGE_SCRIPT(
    "move 884 272 965 358 0 7 0 21;"
    "move 965 358 875 488 7 7 -1 28;"
    "move 875 488 834 634 7 7 -1 26;"
    "sound 81 7;"
    "move 834 634 834 634 14 10 0 7;"
    "hold");
// The two legs take 27 + 30 = 57 steps, four more than those of the other two men, and end lowest,
// at (902, 468). The three strikes in scene 87 thus fall close together without coinciding.
constexpr auto kChargeHohei06_87 = SIEGE_SCRIPT(
    "move 884 272 907 364 0 7 0 27;"
    "move 907 364 902 468 7 7 -1 30;"
    "sound 81 7;"
    "move 902 468 902 468 14 10 0 7;"
    "hold");
// The cavalry wait 28, 34, 48 and 36 steps in scenes 41, 46, 51 and 56. The first two differ from
// the infantry's 31 and 44, so the waits cannot be copied from one arm to another for those
// scenes.
constexpr auto kHitKihei01_41 = SIEGE_SCRIPT("stand 804 256 0 1 0 28; stand 804 256 8 8 0 8; hold");
constexpr auto kHitKihei01_46 = SIEGE_SCRIPT("stand 804 256 0 1 0 34; stand 804 256 8 8 0 8; hold");
// Scene 61 uses this script as well, in the same way that the infantry's scene 60 borrows from
// scene 50.
constexpr auto kHitKihei01_51 = SIEGE_SCRIPT("stand 804 256 0 1 0 48; stand 804 256 8 8 0 8; hold");
constexpr auto kHitKihei01_56 = SIEGE_SCRIPT("stand 804 256 0 1 0 36; stand 804 256 8 8 0 8; hold");
// Riders 01 and 02 have hit scripts and no charges. While the other three ride out in scenes 88 to
// 92, these two stay behind at their start points.
constexpr auto kHitKihei02_41 = SIEGE_SCRIPT("stand 832 256 0 1 0 28; stand 832 256 8 8 0 8; hold");
constexpr auto kHitKihei02_46 = SIEGE_SCRIPT("stand 832 256 0 1 0 34; stand 832 256 8 8 0 8; hold");
constexpr auto kHitKihei02_51 = SIEGE_SCRIPT("stand 832 256 0 1 0 48; stand 832 256 8 8 0 8; hold");
constexpr auto kHitKihei02_56 = SIEGE_SCRIPT("stand 832 256 0 1 0 36; stand 832 256 8 8 0 8; hold");
// Rider 03 is the leftmost turncoat, starting at (784, 272). He is the first of the three riders
// who also charge, so his start point is repeated in five more scripts.
constexpr auto kHitKihei03_41 = SIEGE_SCRIPT("stand 784 272 0 1 0 28; stand 784 272 8 8 0 8; hold");
constexpr auto kHitKihei03_46 = SIEGE_SCRIPT("stand 784 272 0 1 0 34; stand 784 272 8 8 0 8; hold");
constexpr auto kHitKihei03_51 = SIEGE_SCRIPT("stand 784 272 0 1 0 48; stand 784 272 8 8 0 8; hold");
constexpr auto kHitKihei03_56 = SIEGE_SCRIPT("stand 784 272 0 1 0 36; stand 784 272 8 8 0 8; hold");
// Two short legs of 7 and 8 steps bring him to the target after 15. The cavalry blow gives 10
// steps to its 10 pictures, where the infantry blow gives 7, and the second number of the sound
// command changes with it, from 7 to 10.
constexpr auto kChargeKihei03_88 = SIEGE_SCRIPT(
    "move 784 272 810 286 0 7 0 7;"
    "move 810 286 816 316 7 7 -1 8;"
    "sound 81 10;"
    "move 816 316 816 316 14 10 0 10;"
    "hold");
// This is the leftmost end point of the cavalry charges, (736, 332). The 77 pixels take 19 steps,
// about 4 a step, so riders move slightly faster than men on foot at 3.5.
constexpr auto kChargeKihei03_89 = SIEGE_SCRIPT(
    "move 784 272 736 332 0 7 0 19;"
    "sound 81 10;"
    "move 736 332 736 332 7 10 0 10;"
    "hold");
// Both legs take 17 steps, for about 69 and 67 pixels, so the pace does not change at the bend. He
// arrives after 34 steps, between or beside the 35 and 34 of the other riders.
constexpr auto kChargeKihei03_90 = SIEGE_SCRIPT(
    "move 784 272 840 312 0 7 0 17;"
    "move 840 312 876 368 7 7 -1 17;"
    "sound 81 10;"
    "move 876 368 876 368 14 10 0 10;"
    "hold");
// He waits 6 steps and then rides 25, 22 and 21, so he strikes after 74. The pace is 5 pixels a
// step, 125 pixels in the first 25 steps, against 4 in the other cavalry charges. Slots 8, 15, 22
// and 29 step through kChargeFramesKihei03_91 run by run, and no other list would fit them.
constexpr auto kChargeKihei03_91 = SIEGE_SCRIPT(
    "stand 784 272 0 1 0 6;"
    "move 784 272 844 382 8 7 0 25;"
    "move 844 382 882 487 15 7 -1 22;"
    "move 882 487 880 592 22 7 -1 21;"
    "sound 81 10;"
    "move 880 592 880 592 29 10 0 10;"
    "hold");
// The wait of 7 steps makes the sum 7 + 30 + 24 = 61, which equals the total of rider 04 in this
// scene. A change to either wait would break that common arrival.
constexpr auto kChargeKihei03_92 = SIEGE_SCRIPT(
    "stand 784 272 0 1 0 7;"
    "move 784 272 878 345 8 7 0 30;"
    "move 878 345 924 431 15 7 -1 24;"
    "sound 81 10;"
    "move 924 431 924 431 22 10 0 10;"
    "hold");
// Rider 04 stands 20 pixels to the right of rider 03 at the same height, with the same waits. The
// pair is struck in the same step.
constexpr auto kHitKihei04_41 = SIEGE_SCRIPT("stand 804 272 0 1 0 28; stand 804 272 8 8 0 8; hold");
constexpr auto kHitKihei04_46 = SIEGE_SCRIPT("stand 804 272 0 1 0 34; stand 804 272 8 8 0 8; hold");
constexpr auto kHitKihei04_51 = SIEGE_SCRIPT("stand 804 272 0 1 0 48; stand 804 272 8 8 0 8; hold");
constexpr auto kHitKihei04_56 = SIEGE_SCRIPT("stand 804 272 0 1 0 36; stand 804 272 8 8 0 8; hold");
// He arrives after 7 + 7 = 14 steps, one before rider 03. His list is the one named for scene 90,
// so he strikes with other pictures than rider 03 while the slots in the script stay the same.
constexpr auto kChargeKihei04_88 = SIEGE_SCRIPT(
    "move 804 272 832 280 0 7 0 7;"
    "move 832 280 840 304 7 7 -1 7;"
    "sound 81 10;"
    "move 840 304 840 304 14 10 0 10;"
    "hold");
// The single leg covers 40 pixels left and 48 down, about 62 pixels in 16 steps. The three riders
// have 19, 16 and 13 steps in this scene, each according to his distance, so the rightmost one
// strikes first.
constexpr auto kChargeKihei04_89 = SIEGE_SCRIPT(
    "move 804 272 764 320 0 7 0 16;"
    "sound 81 10;"
    "move 764 320 764 320 7 10 0 10;"
    "hold");
// The legs take 18 and 17 steps, 35 in all. The first is 70 pixels and the second 67, which
// explains the single step of difference between them.
constexpr auto kChargeKihei04_90 = SIEGE_SCRIPT(
    "move 804 272 862 312 0 7 0 18;"
    "move 862 312 900 368 7 7 -1 17;"
    "sound 81 10;"
    "move 900 368 900 368 14 10 0 10;"
    "hold");
// He waits in two stages: 5 steps on slot 0, then 8 steps through slots 0 to 7, the one charge
// that plays the whole leading run. With the legs of 25, 22 and 22 the total is 82. The second and
// third legs share slots 15 to 21, so the strike lies at slot 22 and the list must be the 32-entry
// one.
constexpr auto kChargeKihei04_91 = SIEGE_SCRIPT(
    "stand 804 272 0 1 0 5;"
    "stand 804 272 0 8 0 8;"
    "move 804 272 864 382 8 7 0 25;"
    "move 864 382 882 489 15 7 -1 22;"
    "move 882 489 860 596 15 7 -1 22;"
    "sound 81 10;"
    "move 860 596 860 596 22 10 0 10;"
    "hold");
// The wait is 10 steps, three more than rider 03 has, and the first leg is three steps shorter, 27
// against 30. The two cancel out, so both strike after 61 steps.
constexpr auto kChargeKihei04_92 = SIEGE_SCRIPT(
    "stand 804 272 0 1 0 10;"
    "move 804 272 874 354 8 7 0 27;"
    "move 874 354 896 448 15 7 -1 24;"
    "sound 81 10;"
    "move 896 448 896 448 22 10 0 10;"
    "hold");
// Rider 05 stands rightmost of the three chargers, at (828, 272), and keeps the common waits of
// the arm in the hit scenes.
constexpr auto kHitKihei05_41 = SIEGE_SCRIPT("stand 828 272 0 1 0 28; stand 828 272 8 8 0 8; hold");
constexpr auto kHitKihei05_46 = SIEGE_SCRIPT("stand 828 272 0 1 0 34; stand 828 272 8 8 0 8; hold");
constexpr auto kHitKihei05_51 = SIEGE_SCRIPT("stand 828 272 0 1 0 48; stand 828 272 8 8 0 8; hold");
constexpr auto kHitKihei05_56 = SIEGE_SCRIPT("stand 828 272 0 1 0 36; stand 828 272 8 8 0 8; hold");
// He swings out to (880, 304) and comes back to (868, 324), which costs 18 + 6 = 24 steps, where
// the other two riders need 15 and 14. His blow therefore falls clearly after theirs.
constexpr auto kChargeKihei05_88 = SIEGE_SCRIPT(
    "move 828 272 880 304 0 7 0 18;"
    "move 880 304 868 324 7 7 -1 6;"
    "sound 81 10;"
    "move 868 324 868 324 14 10 0 10;"
    "hold");
// The shortest way in this scene, about 50 pixels in 13 steps, so he is the first of the three to
// strike. His list has the strike pictures 5054 to 5063 in the same slots as the list of the
// others.
constexpr auto kChargeKihei05_89 = SIEGE_SCRIPT(
    "move 828 272 804 316 0 7 0 13;"
    "sound 81 10;"
    "move 804 316 804 316 7 10 0 10;"
    "hold");
// Legs of 17 and 17 steps end at (912, 380). The infantry of scene 85 stop around the same spot,
// between (886, 359) and (907, 381), so the two scenes share a target.
constexpr auto kChargeKihei05_90 = SIEGE_SCRIPT(
    "move 828 272 880 318 0 7 0 17;"
    "move 880 318 912 380 7 7 -1 17;"
    "sound 81 10;"
    "move 912 380 912 380 14 10 0 10;"
    "hold");
// The longest wait, 12 steps, comes before legs of 25, 23 and 25, for 85 in all. In this scene the
// riders strike after 74, 82 and 85 steps, one behind the other. As for rider 04, the last two
// legs use the same walking slots.
constexpr auto kChargeKihei05_91 = SIEGE_SCRIPT(
    "stand 828 272 0 1 0 12;"
    "move 828 272 888 382 8 7 0 25;"
    "move 888 382 878 497 15 7 -1 23;"
    "move 878 497 828 612 15 7 -1 25;"
    "sound 81 10;"
    "move 828 612 828 612 22 10 0 10;"
    "hold");
// He is the one rider in this scene who starts at once, so his walk begins at slot 0 and the
// strike at slot 14. He is there after 30 + 24 = 54 steps, seven before the others, and ends
// furthest to the right, at x = 970.
constexpr auto kChargeKihei05_92 = SIEGE_SCRIPT(
    "move 828 272 929 337 0 7 0 30;"
    "move 929 337 970 423 7 7 -1 24;"
    "sound 81 10;"
    "move 970 423 970 423 14 10 0 10;"
    "hold");
// The crossbowmen wait 41, 60, 48 and 36 steps in scenes 42, 47, 52 and 57. The 60 steps of scene
// 47 are the longest wait among the soldiers; just the machine waits longer, with 77 and 70.
constexpr auto kHitDohei01_42 = SIEGE_SCRIPT("stand 920 232 0 1 0 41; stand 920 232 8 8 0 8; hold");
constexpr auto kHitDohei01_47 = SIEGE_SCRIPT("stand 920 232 0 1 0 60; stand 920 232 8 8 0 8; hold");
constexpr auto kHitDohei01_52 = SIEGE_SCRIPT("stand 920 232 0 1 0 48; stand 920 232 8 8 0 8; hold");
constexpr auto kHitDohei01_57 = SIEGE_SCRIPT("stand 920 232 0 1 0 36; stand 920 232 8 8 0 8; hold");
// Each shot takes 10 steps and each pause 6, so a new shot starts every 16 steps. That is the
// rhythm of the arrow scripts, where 8 hidden steps and 8 steps of flight also make 16. The three
// shots total 42 steps, and a change to the pause has to be made in the arrows' "hide" as well.
constexpr auto kVolleyDohei01 = SIEGE_SCRIPT(
    "stand 920 232 0 10 0 10;"
    "stand 920 232 0 1 0 6;"
    "stand 920 232 0 10 0 10;"
    "stand 920 232 0 1 0 6;"
    "stand 920 232 0 10 0 10;"
    "hold");
// The second crossbowman stands furthest left of the six. As with the other arms, the position is
// written out in each script and must agree with his row.
constexpr auto kHitDohei02_42 = SIEGE_SCRIPT("stand 892 236 0 1 0 41; stand 892 236 8 8 0 8; hold");
constexpr auto kHitDohei02_47 = SIEGE_SCRIPT("stand 892 236 0 1 0 60; stand 892 236 8 8 0 8; hold");
constexpr auto kHitDohei02_52 = SIEGE_SCRIPT("stand 892 236 0 1 0 48; stand 892 236 8 8 0 8; hold");
constexpr auto kHitDohei02_57 = SIEGE_SCRIPT("stand 892 236 0 1 0 36; stand 892 236 8 8 0 8; hold");
// The timing is the same in the volley scripts of all six crossbowmen, and the position alone
// differs. They shoot in unison, which is why a single arrow member can serve for the whole unit.
constexpr auto kVolleyDohei02 = SIEGE_SCRIPT(
    "stand 892 236 0 10 0 10;"
    "stand 892 236 0 1 0 6;"
    "stand 892 236 0 10 0 10;"
    "stand 892 236 0 1 0 6;"
    "stand 892 236 0 10 0 10;"
    "hold");
// His waits follow those of the first crossbowman, so the six are struck in the same step. The
// position (916, 240) is the one nearest below the point where the arrows start, (915, 222).
constexpr auto kHitDohei03_42 = SIEGE_SCRIPT("stand 916 240 0 1 0 41; stand 916 240 8 8 0 8; hold");
constexpr auto kHitDohei03_47 = SIEGE_SCRIPT("stand 916 240 0 1 0 60; stand 916 240 8 8 0 8; hold");
constexpr auto kHitDohei03_52 = SIEGE_SCRIPT("stand 916 240 0 1 0 48; stand 916 240 8 8 0 8; hold");
constexpr auto kHitDohei03_57 = SIEGE_SCRIPT("stand 916 240 0 1 0 36; stand 916 240 8 8 0 8; hold");
// After the last shot there is no pause: the script goes straight to "hold". The two pauses stand
// between the three shots, which gives 3 x 10 + 2 x 6 = 42 steps.
constexpr auto kVolleyDohei03 = SIEGE_SCRIPT(
    "stand 916 240 0 10 0 10;"
    "stand 916 240 0 1 0 6;"
    "stand 916 240 0 10 0 10;"
    "stand 916 240 0 1 0 6;"
    "stand 916 240 0 10 0 10;"
    "hold");
// The fourth crossbowman stands at (904, 248). As for the others, scene 62 borrows his script for
// scene 52.
constexpr auto kHitDohei04_42 = SIEGE_SCRIPT("stand 904 248 0 1 0 41; stand 904 248 8 8 0 8; hold");
constexpr auto kHitDohei04_47 = SIEGE_SCRIPT("stand 904 248 0 1 0 60; stand 904 248 8 8 0 8; hold");
constexpr auto kHitDohei04_52 = SIEGE_SCRIPT("stand 904 248 0 1 0 48; stand 904 248 8 8 0 8; hold");
constexpr auto kHitDohei04_57 = SIEGE_SCRIPT("stand 904 248 0 1 0 36; stand 904 248 8 8 0 8; hold");
constexpr auto kVolleyDohei04 = SIEGE_SCRIPT(
    "stand 904 248 0 10 0 10;"
    "stand 904 248 0 1 0 6;"
    "stand 904 248 0 10 0 10;"
    "stand 904 248 0 1 0 6;"
    "stand 904 248 0 10 0 10;"
    "hold");
// The same four waits are repeated here for the position (928, 252).
constexpr auto kHitDohei05_42 = SIEGE_SCRIPT("stand 928 252 0 1 0 41; stand 928 252 8 8 0 8; hold");
constexpr auto kHitDohei05_47 = SIEGE_SCRIPT("stand 928 252 0 1 0 60; stand 928 252 8 8 0 8; hold");
constexpr auto kHitDohei05_52 = SIEGE_SCRIPT("stand 928 252 0 1 0 48; stand 928 252 8 8 0 8; hold");
constexpr auto kHitDohei05_57 = SIEGE_SCRIPT("stand 928 252 0 1 0 36; stand 928 252 8 8 0 8; hold");
constexpr auto kVolleyDohei05 = SIEGE_SCRIPT(
    "stand 928 252 0 10 0 10;"
    "stand 928 252 0 1 0 6;"
    "stand 928 252 0 10 0 10;"
    "stand 928 252 0 1 0 6;"
    "stand 928 252 0 10 0 10;"
    "hold");
// The rightmost crossbowman, at (948, 256). A further man would need four hit scripts, a volley
// script, a choice table, a row and an entry in kRows.
constexpr auto kHitDohei06_42 = SIEGE_SCRIPT("stand 948 256 0 1 0 41; stand 948 256 8 8 0 8; hold");
constexpr auto kHitDohei06_47 = SIEGE_SCRIPT("stand 948 256 0 1 0 60; stand 948 256 8 8 0 8; hold");
constexpr auto kHitDohei06_52 = SIEGE_SCRIPT("stand 948 256 0 1 0 48; stand 948 256 8 8 0 8; hold");
constexpr auto kHitDohei06_57 = SIEGE_SCRIPT("stand 948 256 0 1 0 36; stand 948 256 8 8 0 8; hold");
// One volley script covers all five shooting scenes, 93 to 97, since the crossbowmen do the same
// whatever the target. The direction of the shot shows in the arrow scripts alone.
constexpr auto kVolleyDohei06 = SIEGE_SCRIPT(
    "stand 948 256 0 10 0 10;"
    "stand 948 256 0 1 0 6;"
    "stand 948 256 0 10 0 10;"
    "stand 948 256 0 1 0 6;"
    "stand 948 256 0 10 0 10;"
    "hold");
// Three arrows from the turncoats' crossbows down at the attackers.
constexpr auto kArrows93 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "hide 1;"
    "hold");
// The three flights are identical to those of kArrows93. The difference is the end: in place of
// "hide 1", slots 4 to 7 play for 8 steps at (791, 484), near the last arrow point (756, 451). The
// fire thus appears once, after the third arrow, and the script must be paired with the burning
// list, as the plain one ends at slot 3.
constexpr auto kFireArrows93 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 893 208 893 208 0 1 0 1;"
    "move 856 207 856 207 1 1 0 1;"
    "move 819 236 819 236 1 1 0 1;"
    "move 796 285 796 285 2 1 0 1;"
    "move 780 340 780 340 2 1 0 1;"
    "move 767 397 767 397 3 1 0 1;"
    "move 756 451 756 451 3 1 0 1;"
    "move 791 484 791 484 4 4 0 8;"
    "hold");
// Each "move" here has equal start and end points and lasts one step, so the arrow is set from
// point to point along a curve and does not glide. It rises from y = 222 to 208 in the third step
// and has come down to 325 in the eighth. The three flights are written out in full, so a change
// to the path has to be made three times.
constexpr auto kArrows94 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "hide 1;"
    "hold");
// The path is repeated from kArrows94, so the two scripts have to be changed together. The flames
// appear at (797, 389), 64 pixels below the last arrow point; the position belongs to another
// picture and cannot simply be copied from the end of the flight.
constexpr auto kFireArrows94 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 901 216 901 216 0 1 0 1;"
    "move 880 208 880 208 1 1 0 1;"
    "move 852 209 852 209 1 1 0 1;"
    "move 824 227 824 227 2 1 0 1;"
    "move 806 258 806 258 2 1 0 1;"
    "move 793 291 793 291 3 1 0 1;"
    "move 783 325 783 325 3 1 0 1;"
    "move 797 389 797 389 4 4 0 8;"
    "hold");
// The path climbs to y = 199 and then falls almost straight, with x going just from 877 to 868. To
// match, the arrow leaves slot 1 after one step and keeps slot 2 for three, which gives the slots
// 0, 0, 1, 2, 2, 2, 3, 3.
constexpr auto kArrows95 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "hide 1;"
    "hold");
// The ending plays three pictures from slot 8 for 9 steps, where scenes 93 and 94 play four
// pictures for 8. The whole script therefore takes 3 x 16 + 9 = 57 steps, and the crossbowmen,
// done after 42, hold while it burns.
constexpr auto kFireArrows95 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 907 209 907 209 0 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 877 226 877 226 2 1 0 1;"
    "move 872 261 872 261 2 1 0 1;"
    "move 870 299 870 299 2 1 0 1;"
    "move 869 337 869 337 3 1 0 1;"
    "move 868 374 868 374 3 1 0 1;"
    "move 879 411 879 411 8 3 0 9;"
    "hold");
// This is the deepest of the five paths: it ends at y = 564 and falls more than 70 pixels in each
// of its last steps. The eighth step uses slot 4, which exists in the lists for this scene and not
// in the plain lists of the others.
constexpr auto kArrows96 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "hide 1;"
    "hold");
// The flames use slots 5 to 8 because slot 4 is still an arrow picture here. Written as "4 4", as
// in scene 93, the ending would begin with an arrow and lose the last flame picture.
constexpr auto kFireArrows96 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 917 189 917 189 0 1 0 1;"
    "move 927 226 927 226 1 1 0 1;"
    "move 930 283 930 283 1 1 0 1;"
    "move 931 348 931 348 2 1 0 1;"
    "move 932 419 932 419 2 1 0 1;"
    "move 932 491 932 491 3 1 0 1;"
    "move 932 564 932 564 4 1 0 1;"
    "move 941 680 941 680 5 4 0 8;"
    "hold");
// The one path that leads up and to the right: from (915, 222) over the top at (926, 181) down to
// (982, 335). As in the other scenes, the shot sound comes after the 8 hidden steps, just before
// the arrow appears.
constexpr auto kArrows97 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "hide 1;"
    "hold");
// The closing slots are 8 to 10 for 9 steps, as in scene 95. Here the flames lie to the left of
// the last arrow point, x = 971 against 982, while in the other four scenes they lie to the right
// of it.
constexpr auto kFireArrows97 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 915 222 915 222 0 1 0 1;"
    "move 919 205 919 205 0 1 0 1;"
    "move 926 181 926 181 1 1 0 1;"
    "move 943 195 943 195 1 1 0 1;"
    "move 954 228 954 228 2 1 0 1;"
    "move 964 263 964 263 2 1 0 1;"
    "move 973 299 973 299 3 1 0 1;"
    "move 982 335 982 335 3 1 0 1;"
    "move 971 351 971 351 8 3 0 9;"
    "hold");
// The machine shaken by the blow.
constexpr auto kMachineHit43 = SIEGE_SCRIPT("stand 892 124 0 1 0 77; stand 892 124 1 8 0 8; hold");
// The machine's blow plays slots 1 to 8, since its list has a single resting picture in front. The
// waits of 70 here and 77 in scene 43 are far longer than those of the soldiers in the
// neighbouring scenes.
constexpr auto kMachineHit48 = SIEGE_SCRIPT("stand 892 124 0 1 0 70; stand 892 124 1 8 0 8; hold");
// Scene 63 plays this script too. The machine thus follows the soldiers' pattern, in which the
// scenes from 60 on reuse the scripts of the scenes from 50 on.
constexpr auto kMachineHit53 = SIEGE_SCRIPT("stand 892 124 0 1 0 48; stand 892 124 1 8 0 8; hold");
// With 36 + 8 = 44 steps this is the shortest of the machine's hit scenes, timed like the
// soldiers' scenes 55, 56 and 57.
constexpr auto kMachineHit58 = SIEGE_SCRIPT("stand 892 124 0 1 0 36; stand 892 124 1 8 0 8; hold");
// Three throws with short pauses.
constexpr auto kMachineShots = SIEGE_SCRIPT(
    "stand 892 124 0 10 0 10;"
    "stand 892 124 0 1 0 2;"
    "stand 892 124 0 10 0 10;"
    "stand 892 124 0 1 0 2;"
    "stand 892 124 0 10 0 10;"
    "hold");
// Three stones from the turncoats' catapult; the third shatters.
constexpr auto kStones98 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 901 127 901 127 2 1 0 1;"
    "move 871 111 871 111 2 1 0 1;"
    "move 835 140 835 140 1 1 0 1;"
    "move 815 198 815 198 1 1 0 1;"
    "move 799 270 799 270 1 1 0 1;"
    "move 785 351 785 351 0 1 0 1;"
    "move 771 440 771 440 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 901 127 901 127 2 1 0 1;"
    "move 871 111 871 111 2 1 0 1;"
    "move 835 140 835 140 1 1 0 1;"
    "move 815 198 815 198 1 1 0 1;"
    "move 799 270 799 270 1 1 0 1;"
    "move 785 351 785 351 0 1 0 1;"
    "move 771 440 771 440 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 901 127 901 127 2 1 0 1;"
    "move 871 111 871 111 2 1 0 1;"
    "move 835 140 835 140 1 1 0 1;"
    "move 815 198 815 198 1 1 0 1;"
    "move 799 270 799 270 1 1 0 1;"
    "move 785 351 785 351 0 1 0 1;"
    "move 771 440 771 440 0 1 0 1;"
    "sound 22 0;"
    "move 708 432 708 432 3 4 0 4;"
    "hide 1;"
    "hold");
// The path is flatter and reaches further left than in scene 98, ending at (707, 486). Each stone
// takes 4 hidden steps and 8 of flight, 12 in all, which matches the machine's 10 steps of throw
// and 2 of pause. If either side changes, the stones no longer leave at the throw.
constexpr auto kStones99 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 899 125 899 125 2 1 0 1;"
    "move 862 108 862 108 2 1 0 1;"
    "move 818 143 818 143 1 1 0 1;"
    "move 786 208 786 208 1 1 0 1;"
    "move 759 290 759 290 1 1 0 1;"
    "move 733 384 733 384 0 1 0 1;"
    "move 707 486 707 486 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 899 125 899 125 2 1 0 1;"
    "move 862 108 862 108 2 1 0 1;"
    "move 818 143 818 143 1 1 0 1;"
    "move 786 208 786 208 1 1 0 1;"
    "move 759 290 759 290 1 1 0 1;"
    "move 733 384 733 384 0 1 0 1;"
    "move 707 486 707 486 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 899 125 899 125 2 1 0 1;"
    "move 862 108 862 108 2 1 0 1;"
    "move 818 143 818 143 1 1 0 1;"
    "move 786 208 786 208 1 1 0 1;"
    "move 759 290 759 290 1 1 0 1;"
    "move 733 384 733 384 0 1 0 1;"
    "move 707 486 707 486 0 1 0 1;"
    "sound 22 0;"
    "move 620 548 620 548 3 4 0 4;"
    "hide 1;"
    "hold");
// Sound 21 stands before each flight and sound 22 after it, so every one of the three stones has
// both. The breaking pictures follow just the third, and the script takes 3 x 12 + 4 + 1 = 41
// steps, while the machine has finished after 34.
constexpr auto kStones100 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 904 120 904 120 2 1 0 1;"
    "move 873 114 873 114 2 1 0 1;"
    "move 856 170 856 170 1 1 0 1;"
    "move 846 242 846 242 1 1 0 1;"
    "move 838 329 838 329 1 1 0 1;"
    "move 832 426 832 426 0 1 0 1;"
    "move 826 533 826 533 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 904 120 904 120 2 1 0 1;"
    "move 873 114 873 114 2 1 0 1;"
    "move 856 170 856 170 1 1 0 1;"
    "move 846 242 846 242 1 1 0 1;"
    "move 838 329 838 329 1 1 0 1;"
    "move 832 426 832 426 0 1 0 1;"
    "move 826 533 826 533 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 904 120 904 120 2 1 0 1;"
    "move 873 114 873 114 2 1 0 1;"
    "move 856 170 856 170 1 1 0 1;"
    "move 846 242 846 242 1 1 0 1;"
    "move 838 329 838 329 1 1 0 1;"
    "move 832 426 832 426 0 1 0 1;"
    "move 826 533 826 533 0 1 0 1;"
    "sound 22 0;"
    "move 768 520 768 520 3 4 0 4;"
    "hide 1;"
    "hold");
// The stone goes nearly straight up, from y = 140 to 86 in three steps, and then down to 534. All
// stone paths begin at (916, 140), a point beside the machine's own position of (892, 124); if the
// machine is moved, that first point has to move in all five scripts.
constexpr auto kStones101 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 917 115 917 115 2 1 0 1;"
    "move 922 86 922 86 2 1 0 1;"
    "move 928 148 928 148 1 1 0 1;"
    "move 933 226 933 226 1 1 0 1;"
    "move 938 318 938 318 1 1 0 1;"
    "move 944 421 944 421 0 1 0 1;"
    "move 949 534 949 534 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 917 115 917 115 2 1 0 1;"
    "move 922 86 922 86 2 1 0 1;"
    "move 928 148 928 148 1 1 0 1;"
    "move 933 226 933 226 1 1 0 1;"
    "move 938 318 938 318 1 1 0 1;"
    "move 944 421 944 421 0 1 0 1;"
    "move 949 534 949 534 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 917 115 917 115 2 1 0 1;"
    "move 922 86 922 86 2 1 0 1;"
    "move 928 148 928 148 1 1 0 1;"
    "move 933 226 933 226 1 1 0 1;"
    "move 938 318 938 318 1 1 0 1;"
    "move 944 421 944 421 0 1 0 1;"
    "move 949 534 949 534 0 1 0 1;"
    "sound 22 0;"
    "move 890 552 890 552 3 4 0 4;"
    "hide 1;"
    "hold");
// The breaking pictures play in slots 3 to 6 at (932, 308), one per step, and are then hidden
// before "hold", so nothing of the stone is left on the screen. The burning arrows end
// differently: they hold without a "hide".
constexpr auto kStones102 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 919 124 919 124 2 1 0 1;"
    "move 924 96 924 96 2 1 0 1;"
    "move 941 75 941 75 1 1 0 1;"
    "move 952 124 952 124 1 1 0 1;"
    "move 963 183 963 183 1 1 0 1;"
    "move 974 249 974 249 0 1 0 1;"
    "move 986 322 986 322 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 919 124 919 124 2 1 0 1;"
    "move 924 96 924 96 2 1 0 1;"
    "move 941 75 941 75 1 1 0 1;"
    "move 952 124 952 124 1 1 0 1;"
    "move 963 183 963 183 1 1 0 1;"
    "move 974 249 974 249 0 1 0 1;"
    "move 986 322 986 322 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 916 140 916 140 2 1 0 1;"
    "move 919 124 919 124 2 1 0 1;"
    "move 924 96 924 96 2 1 0 1;"
    "move 941 75 941 75 1 1 0 1;"
    "move 952 124 952 124 1 1 0 1;"
    "move 963 183 963 183 1 1 0 1;"
    "move 974 249 974 249 0 1 0 1;"
    "move 986 322 986 322 0 1 0 1;"
    "sound 22 0;"
    "move 932 308 932 308 3 4 0 4;"
    "hide 1;"
    "hold");

// ------------------------------------------------------------ create modes

SiegeCreateMode InfantryMode(int s) {
  // The struck scenes come in groups of five starting at 40, and infantry takes the first number
  // of each group: 40, 45, 50, 55, 60. Scene 193 also animates, though the choice tables have no
  // entry for it, so their catch-all with the ready script applies. In any other scene, including
  // the charges 83 to 87, these men are still.
  return s == 40 || s == 45 || s == 50 || s == 55 || s == 60 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// The variant for the three men who also charge. Scenes 83 to 87 must agree with the charge
// entries in their tables: a scene added here without an entry would fall to the ready script, and
// an entry added there without this range would leave the man still.
SiegeCreateMode InfantryChargeMode(int s) {
  if (s >= 83 && s <= 87) return kSiegeAnimate;
  return s == 40 || s == 45 || s == 50 || s == 55 || s == 60 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// Cavalry takes the second number of each group of five, so each scene is one above the
// infantry's: 41, 46, 51, 56 and 61. Scene 193 is common to the three arms of soldiers.
SiegeCreateMode CavalryMode(int s) {
  return s == 41 || s == 46 || s == 51 || s == 56 || s == 61 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// The charge scenes of the cavalry, 88 to 92, follow directly on the infantry's 83 to 87, and the
// two ranges do not overlap. In scene 88, for instance, three riders are animated and the infantry
// stand still.
SiegeCreateMode CavalryChargeMode(int s) {
  if (s >= 88 && s <= 92) return kSiegeAnimate;
  return s == 41 || s == 46 || s == 51 || s == 56 || s == 61 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// All six crossbowmen use this one function, because all of them shoot; there is no split into
// those who act and those who stay, as there is for infantry and cavalry. The range 93 to 97 is
// the one ArrowMode tests, which keeps shooters and arrows in the same scenes.
SiegeCreateMode CrossbowMode(int s) {
  if (s >= 93 && s <= 97) return kSiegeAnimate;
  return s == 42 || s == 47 || s == 52 || s == 57 || s == 62 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// Outside the shooting scenes the arrows are absent and not still, since an arrow has no resting
// state to show. This also means the arrow table needs no catch-all entry.
SiegeCreateMode ArrowMode(int s) { return s >= 93 && s <= 97 ? kSiegeAnimate : kSiegeAbsent; }
// The machine takes the fourth number of each group of five, 43 to 63. Scene 193 is not in the
// list, unlike for the soldiers: there the machine stays still, which fits its table, where no
// ready script is offered.
SiegeCreateMode MachineMode(int s) {
  if (s >= 98 && s <= 102) return kSiegeAnimate;
  return s == 43 || s == 48 || s == 53 || s == 58 || s == 63 ? kSiegeAnimate : kSiegeStill;
}
// The range equals the one in which MachineMode animates the throws, 98 to 102. Both must change
// together, or the machine would throw without stones or stones would fly from a machine at rest.
SiegeCreateMode StonesMode(int s) { return s >= 98 && s <= 102 ? kSiegeAnimate : kSiegeAbsent; }

// The ranges include both ends: the charge lists use 4519, 4567 and 4715, each the last number of
// its pair. Every picture in the infantry's lists lies in one of these ranges, and a new frame
// list has to be checked against them. The table is shared by all six infantrymen, although three
// of them never use the charge pictures.
constexpr std::pair<int, int> kDefNegaeriHoheiRange[] = {{4513, 4519}, {4548, 4567}, {4654, 4715}, {7194, 7313}};
// The riders' walking and strike pictures lie in 4909 to 4945 and 5010 to 5071, and the standing
// and hit pictures 7244 to 7259 in the last range. That last range is the same one the infantry
// and crossbowmen name.
constexpr std::pair<int, int> kDefNegaeriKiheiRange[] = {{4909, 4945}, {5010, 5071}, {7194, 7313}};
// One range is enough here, as the crossbowmen do not walk: standing, hit and shooting pictures
// run from 7286 to 7311. The catapult row uses this table as well, its pictures being 7260 to
// 7278, so the range cannot be narrowed to the crossbowmen alone.
constexpr std::pair<int, int> kDefNegaeriDoheiRange[] = {{7194, 7313}};
// The first pair is the flames, 2857 to 2863, and the second holds both plain and burning arrows,
// from 7415 up to 7484, together with the row's own pictureId 7545.
constexpr std::pair<int, int> kDefNegaeriYaRange[] = {{2857, 2863}, {7399, 7548}};
// The first pair covers the plain stones 7549 to 7551 and the burning ones 7552 to 7554, the
// second the breaking pictures. Both variants are covered whichever one is played.
constexpr std::pair<int, int> kDefNegaeriIshiRange[] = {{7549, 7554}, {7569, 7576}};

// ------------------------------------------------------------------- rows

constexpr SiegeSceneChoice kDefNegaeriHohei1_01Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei01_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei01_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei01_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei01_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei01_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// The catch-all spans the whole range of int and so overlaps every entry above it. It stands last
// so that the entries for single scenes come before it in a search from the front. The variant -1
// goes with hasVariant = false in the row.
constexpr SiegeSceneChoice kDefNegaeriHohei1_02Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei02_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei02_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei02_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei02_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei02_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// Scene 60 points at the script for scene 50, so the man has five struck scenes and four hit
// scripts. Each entry pairs a script with a list, and the pair must fit: the hit scripts name slot
// 15 and would run past the end of the eight-entry stand list.
constexpr SiegeSceneChoice kDefNegaeriHohei1_03Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei03_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei03_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei03_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei03_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei03_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// The five charge entries give each scene its own script and list, because the slots in the script
// fit just the layout of its list. Scene 83 strikes from slot 7 of a 17-entry list and scene 85
// from slot 14 of a 24-entry one, so swapping the lists would show walking pictures in place of
// the blow.
constexpr SiegeSceneChoice kDefNegaeriHohei1_04Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei04_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei04_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei04_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei04_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei04_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kChargeHohei04_83),
     .frames = Fl(kChargeFramesHohei04_83)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kChargeHohei04_84),
     .frames = Fl(kChargeFramesHohei04_84)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kChargeHohei04_85),
     .frames = Fl(kChargeFramesHohei04_85)},
    {.firstScene = 86,
     .lastScene = 86,
     .variant = -1,
     .script = Sc(kChargeHohei04_86),
     .frames = Fl(kChargeFramesHohei04_86)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kChargeHohei04_87),
     .frames = Fl(kChargeFramesHohei04_87)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// Four of the five charges borrow the lists named after the fourth man. Scene 84 is the exception:
// this man waits first, so his script needs the 25-entry list with the eight leading pictures.
constexpr SiegeSceneChoice kDefNegaeriHohei1_05Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei05_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei05_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei05_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei05_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei05_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kChargeHohei05_83),
     .frames = Fl(kChargeFramesHohei04_83)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kChargeHohei05_84),
     .frames = Fl(kChargeFramesHohei05_84)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kChargeHohei05_85),
     .frames = Fl(kChargeFramesHohei04_85)},
    {.firstScene = 86,
     .lastScene = 86,
     .variant = -1,
     .script = Sc(kChargeHohei05_86),
     .frames = Fl(kChargeFramesHohei04_86)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kChargeHohei05_87),
     .frames = Fl(kChargeFramesHohei04_87)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// All five lists come from the fourth man, as this one never waits before he charges. Giving him a
// wait would require a list with a leading picture run and new slot numbers in the script.
constexpr SiegeSceneChoice kDefNegaeriHohei1_06Choices[] = {
    {.firstScene = 40, .lastScene = 40, .variant = -1, .script = Sc(kHitHohei06_40), .frames = Fl(kHitFrames7211)},
    {.firstScene = 45, .lastScene = 45, .variant = -1, .script = Sc(kHitHohei06_45), .frames = Fl(kHitFrames7211)},
    {.firstScene = 50, .lastScene = 50, .variant = -1, .script = Sc(kHitHohei06_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 55, .lastScene = 55, .variant = -1, .script = Sc(kHitHohei06_55), .frames = Fl(kHitFrames7211)},
    {.firstScene = 60, .lastScene = 60, .variant = -1, .script = Sc(kHitHohei06_50), .frames = Fl(kHitFrames7211)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kChargeHohei06_83),
     .frames = Fl(kChargeFramesHohei04_83)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kChargeHohei06_84),
     .frames = Fl(kChargeFramesHohei04_84)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kChargeHohei06_85),
     .frames = Fl(kChargeFramesHohei04_85)},
    {.firstScene = 86,
     .lastScene = 86,
     .variant = -1,
     .script = Sc(kChargeHohei06_86),
     .frames = Fl(kChargeFramesHohei04_86)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kChargeHohei06_87),
     .frames = Fl(kChargeFramesHohei04_87)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7211)},
};
// There are no entries for scenes 88 to 92, in agreement with CavalryMode in this rider's row. He
// would need both the entries and CavalryChargeMode to take part in a charge.
constexpr SiegeSceneChoice kDefNegaeriKihei1_01Choices[] = {
    {.firstScene = 41, .lastScene = 41, .variant = -1, .script = Sc(kHitKihei01_41), .frames = Fl(kHitFrames7244)},
    {.firstScene = 46, .lastScene = 46, .variant = -1, .script = Sc(kHitKihei01_46), .frames = Fl(kHitFrames7244)},
    {.firstScene = 51, .lastScene = 51, .variant = -1, .script = Sc(kHitKihei01_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 56, .lastScene = 56, .variant = -1, .script = Sc(kHitKihei01_56), .frames = Fl(kHitFrames7244)},
    {.firstScene = 61, .lastScene = 61, .variant = -1, .script = Sc(kHitKihei01_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7244)},
};
// The same arrangement as for the first rider, with scripts for the position (832, 256).
constexpr SiegeSceneChoice kDefNegaeriKihei1_02Choices[] = {
    {.firstScene = 41, .lastScene = 41, .variant = -1, .script = Sc(kHitKihei02_41), .frames = Fl(kHitFrames7244)},
    {.firstScene = 46, .lastScene = 46, .variant = -1, .script = Sc(kHitKihei02_46), .frames = Fl(kHitFrames7244)},
    {.firstScene = 51, .lastScene = 51, .variant = -1, .script = Sc(kHitKihei02_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 56, .lastScene = 56, .variant = -1, .script = Sc(kHitKihei02_56), .frames = Fl(kHitFrames7244)},
    {.firstScene = 61, .lastScene = 61, .variant = -1, .script = Sc(kHitKihei02_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7244)},
};
// Every charge of this rider has a list of its own. Scene 91 in particular needs the 39-entry
// list, as his script strikes from slot 29, which lies within the 39 entries and almost at the end
// of the 32-entry list.
constexpr SiegeSceneChoice kDefNegaeriKihei1_03Choices[] = {
    {.firstScene = 41, .lastScene = 41, .variant = -1, .script = Sc(kHitKihei03_41), .frames = Fl(kHitFrames7244)},
    {.firstScene = 46, .lastScene = 46, .variant = -1, .script = Sc(kHitKihei03_46), .frames = Fl(kHitFrames7244)},
    {.firstScene = 51, .lastScene = 51, .variant = -1, .script = Sc(kHitKihei03_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 56, .lastScene = 56, .variant = -1, .script = Sc(kHitKihei03_56), .frames = Fl(kHitFrames7244)},
    {.firstScene = 61, .lastScene = 61, .variant = -1, .script = Sc(kHitKihei03_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kChargeKihei03_88),
     .frames = Fl(kChargeFramesKihei03_88)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kChargeKihei03_89),
     .frames = Fl(kChargeFramesKihei03_89)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kChargeKihei03_90),
     .frames = Fl(kChargeFramesKihei03_90)},
    {.firstScene = 91,
     .lastScene = 91,
     .variant = -1,
     .script = Sc(kChargeKihei03_91),
     .frames = Fl(kChargeFramesKihei03_91)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kChargeKihei03_92),
     .frames = Fl(kChargeFramesKihei03_92)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7244)},
};
// The list names do not follow the scene numbers here: scene 88 uses the list named for 90, and
// scene 91 the one named for 92. Both are deliberate pairs with the slots in the scripts, "14 10"
// and "22 10", and should not be lined up by name.
constexpr SiegeSceneChoice kDefNegaeriKihei1_04Choices[] = {
    {.firstScene = 41, .lastScene = 41, .variant = -1, .script = Sc(kHitKihei04_41), .frames = Fl(kHitFrames7244)},
    {.firstScene = 46, .lastScene = 46, .variant = -1, .script = Sc(kHitKihei04_46), .frames = Fl(kHitFrames7244)},
    {.firstScene = 51, .lastScene = 51, .variant = -1, .script = Sc(kHitKihei04_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 56, .lastScene = 56, .variant = -1, .script = Sc(kHitKihei04_56), .frames = Fl(kHitFrames7244)},
    {.firstScene = 61, .lastScene = 61, .variant = -1, .script = Sc(kHitKihei04_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kChargeKihei04_88),
     .frames = Fl(kChargeFramesKihei03_90)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kChargeKihei04_89),
     .frames = Fl(kChargeFramesKihei03_89)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kChargeKihei04_90),
     .frames = Fl(kChargeFramesKihei03_90)},
    {.firstScene = 91,
     .lastScene = 91,
     .variant = -1,
     .script = Sc(kChargeKihei04_91),
     .frames = Fl(kChargeFramesKihei03_92)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kChargeKihei04_92),
     .frames = Fl(kChargeFramesKihei03_92)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7244)},
};
// Scenes 89 and 92 have lists of their own, the first for its strike pictures and the second
// because this rider starts without a wait. The other three scenes share lists with rider 04.
constexpr SiegeSceneChoice kDefNegaeriKihei1_05Choices[] = {
    {.firstScene = 41, .lastScene = 41, .variant = -1, .script = Sc(kHitKihei05_41), .frames = Fl(kHitFrames7244)},
    {.firstScene = 46, .lastScene = 46, .variant = -1, .script = Sc(kHitKihei05_46), .frames = Fl(kHitFrames7244)},
    {.firstScene = 51, .lastScene = 51, .variant = -1, .script = Sc(kHitKihei05_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 56, .lastScene = 56, .variant = -1, .script = Sc(kHitKihei05_56), .frames = Fl(kHitFrames7244)},
    {.firstScene = 61, .lastScene = 61, .variant = -1, .script = Sc(kHitKihei05_51), .frames = Fl(kHitFrames7244)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kChargeKihei05_88),
     .frames = Fl(kChargeFramesKihei03_90)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kChargeKihei05_89),
     .frames = Fl(kChargeFramesKihei05_89)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kChargeKihei05_90),
     .frames = Fl(kChargeFramesKihei03_90)},
    {.firstScene = 91,
     .lastScene = 91,
     .variant = -1,
     .script = Sc(kChargeKihei05_91),
     .frames = Fl(kChargeFramesKihei03_92)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kChargeKihei05_92),
     .frames = Fl(kChargeFramesKihei05_92)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7244)},
};
// One entry covers scenes 93 to 97, since firstScene and lastScene form a range with both ends
// included. The volley is thus written once, while the struck scenes need one entry each because
// their waits differ.
constexpr SiegeSceneChoice kDefNegaeriDohei1_01Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei01_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei01_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei01_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei01_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei01_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei01), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
// The struck scenes 42, 47, 52, 57 and 62 are the ones CrossbowMode tests one by one, and 93 to 97
// its range. The remaining animated scene, 193, ends in the catch-all.
constexpr SiegeSceneChoice kDefNegaeriDohei1_02Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei02_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei02_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei02_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei02_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei02_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei02), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
// The volley entry pairs with the ten firing pictures and the struck entries with the sixteen hit
// pictures. The two lists start at different pictures, 7286 and 7296, so a wrong pairing would
// show the other action.
constexpr SiegeSceneChoice kDefNegaeriDohei1_03Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei03_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei03_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei03_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei03_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei03_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei03), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
constexpr SiegeSceneChoice kDefNegaeriDohei1_04Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei04_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei04_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei04_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei04_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei04_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei04), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
constexpr SiegeSceneChoice kDefNegaeriDohei1_05Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei05_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei05_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei05_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei05_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei05_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei05), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
constexpr SiegeSceneChoice kDefNegaeriDohei1_06Choices[] = {
    {.firstScene = 42, .lastScene = 42, .variant = -1, .script = Sc(kHitDohei06_42), .frames = Fl(kHitFrames7296)},
    {.firstScene = 47, .lastScene = 47, .variant = -1, .script = Sc(kHitDohei06_47), .frames = Fl(kHitFrames7296)},
    {.firstScene = 52, .lastScene = 52, .variant = -1, .script = Sc(kHitDohei06_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 57, .lastScene = 57, .variant = -1, .script = Sc(kHitDohei06_57), .frames = Fl(kHitFrames7296)},
    {.firstScene = 62, .lastScene = 62, .variant = -1, .script = Sc(kHitDohei06_52), .frames = Fl(kHitFrames7296)},
    {.firstScene = 93, .lastScene = 97, .variant = -1, .script = Sc(kVolleyDohei06), .frames = Fl(kFiringFrames7286)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7296)},
};
// Each scene has two entries, variant 0 for plain and variant 1 for burning arrows, and the row
// sets hasVariant to match. A burning script must go with a burning list, as its last command
// names slots beyond the end of the plain one. There is no catch-all, so a variant other than 0 or
// 1 finds no entry here.
constexpr SiegeSceneChoice kDefNegaeriYa1_01Choices[] = {
    {.firstScene = 93, .lastScene = 93, .variant = 0, .script = Sc(kArrows93), .frames = Fl(kArrowFrames93)},
    {.firstScene = 93, .lastScene = 93, .variant = 1, .script = Sc(kFireArrows93), .frames = Fl(kFireArrowFrames93)},
    {.firstScene = 94, .lastScene = 94, .variant = 0, .script = Sc(kArrows94), .frames = Fl(kArrowFrames93)},
    {.firstScene = 94, .lastScene = 94, .variant = 1, .script = Sc(kFireArrows94), .frames = Fl(kFireArrowFrames93)},
    {.firstScene = 95, .lastScene = 95, .variant = 0, .script = Sc(kArrows95), .frames = Fl(kArrowFrames95)},
    {.firstScene = 95, .lastScene = 95, .variant = 1, .script = Sc(kFireArrows95), .frames = Fl(kFireArrowFrames95)},
    {.firstScene = 96, .lastScene = 96, .variant = 0, .script = Sc(kArrows96), .frames = Fl(kArrowFrames96)},
    {.firstScene = 96, .lastScene = 96, .variant = 1, .script = Sc(kFireArrows96), .frames = Fl(kFireArrowFrames96)},
    {.firstScene = 97, .lastScene = 97, .variant = 0, .script = Sc(kArrows97), .frames = Fl(kArrowFrames97)},
    {.firstScene = 97, .lastScene = 97, .variant = 1, .script = Sc(kFireArrows97), .frames = Fl(kFireArrowFrames97)},
};
// This table has no catch-all, unlike those of the soldiers. It has an entry for each scene in
// which MachineMode answers kSiegeAnimate: 43, 48, 53, 58, 63 and 98 to 102. A scene added to that
// function needs an entry here too, since no ready script would step in.
constexpr SiegeSceneChoice kDefNegaeriHekirekisha1_01Choices[] = {
    {.firstScene = 43, .lastScene = 43, .variant = -1, .script = Sc(kMachineHit43), .frames = Fl(kMachineStruckFrames)},
    {.firstScene = 48, .lastScene = 48, .variant = -1, .script = Sc(kMachineHit48), .frames = Fl(kMachineStruckFrames)},
    {.firstScene = 53, .lastScene = 53, .variant = -1, .script = Sc(kMachineHit53), .frames = Fl(kMachineStruckFrames)},
    {.firstScene = 58, .lastScene = 58, .variant = -1, .script = Sc(kMachineHit58), .frames = Fl(kMachineStruckFrames)},
    {.firstScene = 63, .lastScene = 63, .variant = -1, .script = Sc(kMachineHit53), .frames = Fl(kMachineStruckFrames)},
    {.firstScene = 98, .lastScene = 102, .variant = -1, .script = Sc(kMachineShots), .frames = Fl(kMachineShotFrames)},
};
// Both variants of a scene name the same script and differ in the list alone. That works because
// the plain and the burning list have their flight and breaking pictures in the same slots, so a
// change to one list's order must be made in the other.
constexpr SiegeSceneChoice kDefNegaeriIshi1_01Choices[] = {
    {.firstScene = 98, .lastScene = 98, .variant = 0, .script = Sc(kStones98), .frames = Fl(kStoneFrames)},
    {.firstScene = 98, .lastScene = 98, .variant = 1, .script = Sc(kStones98), .frames = Fl(kFireStoneFrames)},
    {.firstScene = 99, .lastScene = 99, .variant = 0, .script = Sc(kStones99), .frames = Fl(kStoneFrames)},
    {.firstScene = 99, .lastScene = 99, .variant = 1, .script = Sc(kStones99), .frames = Fl(kFireStoneFrames)},
    {.firstScene = 100, .lastScene = 100, .variant = 0, .script = Sc(kStones100), .frames = Fl(kStoneFrames)},
    {.firstScene = 100, .lastScene = 100, .variant = 1, .script = Sc(kStones100), .frames = Fl(kFireStoneFrames)},
    {.firstScene = 101, .lastScene = 101, .variant = 0, .script = Sc(kStones101), .frames = Fl(kStoneFrames)},
    {.firstScene = 101, .lastScene = 101, .variant = 1, .script = Sc(kStones101), .frames = Fl(kFireStoneFrames)},
    {.firstScene = 102, .lastScene = 102, .variant = 0, .script = Sc(kStones102), .frames = Fl(kStoneFrames)},
    {.firstScene = 102, .lastScene = 102, .variant = 1, .script = Sc(kStones102), .frames = Fl(kFireStoneFrames)},
};

// C++20 requires the named fields to stand in the order in which the type declares them, so a new
// field cannot be put in just anywhere. The start point repeats the position in this man's hit
// scripts; the ready script carries no coordinates, which is what lets all 17 soldiers share it.
const SiegeMemberRow kDefNegaeriHohei1_01{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_01",
                                          .pictureId = 7211,
                                          .startX = 856,
                                          .startY = 248,
                                          .layer = 128,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryMode,
                                          .choices = kDefNegaeriHohei1_01Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
// The layers of the infantry go up by one from man to man, 128 to 133, while startY never falls
// from one to the next. A man placed lower on the screen thus has the higher layer, and a new
// position should keep that order.
const SiegeMemberRow kDefNegaeriHohei1_02{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_02",
                                          .pictureId = 7211,
                                          .startX = 868,
                                          .startY = 252,
                                          .layer = 129,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryMode,
                                          .choices = kDefNegaeriHohei1_02Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
const SiegeMemberRow kDefNegaeriHohei1_03{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_03",
                                          .pictureId = 7211,
                                          .startX = 888,
                                          .startY = 252,
                                          .layer = 130,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryMode,
                                          .choices = kDefNegaeriHohei1_03Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
// From here on the infantry rows use InfantryChargeMode. The function and the table belong
// together: this table has entries for 83 to 87, and with InfantryMode they would have no effect
// on the animation.
const SiegeMemberRow kDefNegaeriHohei1_04{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_04",
                                          .pictureId = 7211,
                                          .startX = 860,
                                          .startY = 264,
                                          .layer = 131,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryChargeMode,
                                          .choices = kDefNegaeriHohei1_04Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
const SiegeMemberRow kDefNegaeriHohei1_05{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_05",
                                          .pictureId = 7211,
                                          .startX = 892,
                                          .startY = 264,
                                          .layer = 132,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryChargeMode,
                                          .choices = kDefNegaeriHohei1_05Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
// The last and lowest infantryman, with the highest layer of the unit, 133. He stands at y = 272,
// level with the three charging riders, whose layers are 124 to 126.
const SiegeMemberRow kDefNegaeriHohei1_06{.name = "CWarKoujousenDefNegaeriHoheiUnitVO1_06",
                                          .pictureId = 7211,
                                          .startX = 884,
                                          .startY = 272,
                                          .layer = 133,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = InfantryChargeMode,
                                          .choices = kDefNegaeriHohei1_06Choices,
                                          .pictureRanges = kDefNegaeriHoheiRange};
// The cavalry layers, 122 to 126, lie below the whole infantry range and rise with startY in the
// same way. The rows 01 and 02 at y = 256 come before the chargers at y = 272.
const SiegeMemberRow kDefNegaeriKihei1_01{.name = "CWarKoujousenDefNegaeriKiheiUnitVO1_01",
                                          .pictureId = 7244,
                                          .startX = 804,
                                          .startY = 256,
                                          .layer = 122,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CavalryMode,
                                          .choices = kDefNegaeriKihei1_01Choices,
                                          .pictureRanges = kDefNegaeriKiheiRange};
const SiegeMemberRow kDefNegaeriKihei1_02{.name = "CWarKoujousenDefNegaeriKiheiUnitVO1_02",
                                          .pictureId = 7244,
                                          .startX = 832,
                                          .startY = 256,
                                          .layer = 123,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CavalryMode,
                                          .choices = kDefNegaeriKihei1_02Choices,
                                          .pictureRanges = kDefNegaeriKiheiRange};
// The change from CavalryMode to CavalryChargeMode starts with this rider, in step with the charge
// entries in his table.
const SiegeMemberRow kDefNegaeriKihei1_03{.name = "CWarKoujousenDefNegaeriKiheiUnitVO1_03",
                                          .pictureId = 7244,
                                          .startX = 784,
                                          .startY = 272,
                                          .layer = 124,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CavalryChargeMode,
                                          .choices = kDefNegaeriKihei1_03Choices,
                                          .pictureRanges = kDefNegaeriKiheiRange};
const SiegeMemberRow kDefNegaeriKihei1_04{.name = "CWarKoujousenDefNegaeriKiheiUnitVO1_04",
                                          .pictureId = 7244,
                                          .startX = 804,
                                          .startY = 272,
                                          .layer = 125,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CavalryChargeMode,
                                          .choices = kDefNegaeriKihei1_04Choices,
                                          .pictureRanges = kDefNegaeriKiheiRange};
const SiegeMemberRow kDefNegaeriKihei1_05{.name = "CWarKoujousenDefNegaeriKiheiUnitVO1_05",
                                          .pictureId = 7244,
                                          .startX = 828,
                                          .startY = 272,
                                          .layer = 126,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CavalryChargeMode,
                                          .choices = kDefNegaeriKihei1_05Choices,
                                          .pictureRanges = kDefNegaeriKiheiRange};
// The crossbowmen have one picture range and one mode function for the whole unit, so their rows
// differ in name, position, layer and table alone.
const SiegeMemberRow kDefNegaeriDohei1_01{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_01",
                                          .pictureId = 7296,
                                          .startX = 920,
                                          .startY = 232,
                                          .layer = 116,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_01Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
const SiegeMemberRow kDefNegaeriDohei1_02{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_02",
                                          .pictureId = 7296,
                                          .startX = 892,
                                          .startY = 236,
                                          .layer = 117,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_02Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
const SiegeMemberRow kDefNegaeriDohei1_03{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_03",
                                          .pictureId = 7296,
                                          .startX = 916,
                                          .startY = 240,
                                          .layer = 118,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_03Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
const SiegeMemberRow kDefNegaeriDohei1_04{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_04",
                                          .pictureId = 7296,
                                          .startX = 904,
                                          .startY = 248,
                                          .layer = 217,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_04Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
const SiegeMemberRow kDefNegaeriDohei1_05{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_05",
                                          .pictureId = 7296,
                                          .startX = 928,
                                          .startY = 252,
                                          .layer = 120,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_05Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
const SiegeMemberRow kDefNegaeriDohei1_06{.name = "CWarKoujousenDefNegaeriDoheiUnitVO1_06",
                                          .pictureId = 7296,
                                          .startX = 948,
                                          .startY = 256,
                                          .layer = 121,
                                          .placement = kSiegePlaceInit,
                                          .hasVariant = false,
                                          .createMode = CrossbowMode,
                                          .choices = kDefNegaeriDohei1_06Choices,
                                          .pictureRanges = kDefNegaeriDoheiRange};
// The start point (0, 0) is no place on the flight path: each script begins with "hide 8", and
// every "move" then gives full coordinates. The arrows have a far higher layer than the cavalry
// and infantry, 240, shared with the stones. The two never meet, as their scenes do not overlap.
const SiegeMemberRow kDefNegaeriYa1_01{.name = "CWarKoujousenDefNegaeriYaUnitVO1_01",
                                       .pictureId = 7545,
                                       .startX = 0,
                                       .startY = 0,
                                       .layer = 240,
                                       .placement = kSiegePlaceAtStart,
                                       .hasVariant = true,
                                       .createMode = ArrowMode,
                                       .choices = kDefNegaeriYa1_01Choices,
                                       .pictureRanges = kDefNegaeriYaRange};
// The start point is the position all of the machine's scripts name, (892, 124). It takes the
// crossbowmen's picture table, whose range 7194 to 7313 includes the machine's 7260 to 7278.
const SiegeMemberRow kDefNegaeriHekirekisha1_01{.name = "CWarKoujousenDefNegaeriHekirekishaUnitVO1_01",
                                                .pictureId = 7260,
                                                .startX = 892,
                                                .startY = 124,
                                                .layer = 106,
                                                .placement = kSiegePlaceAtStart,
                                                .hasVariant = false,
                                                .createMode = MachineMode,
                                                .choices = kDefNegaeriHekirekisha1_01Choices,
                                                .pictureRanges = kDefNegaeriDoheiRange};
// As with the arrows, the position comes from the script and the variant decides between plain and
// burning pictures. The pictureId 7549 is the first plain stone, whichever variant is played.
const SiegeMemberRow kDefNegaeriIshi1_01{.name = "CWarKoujousenDefNegaeriIshiUnitVO1_01",
                                         .pictureId = 7549,
                                         .startX = 0,
                                         .startY = 0,
                                         .layer = 240,
                                         .placement = kSiegePlaceAtStart,
                                         .hasVariant = true,
                                         .createMode = StonesMode,
                                         .choices = kDefNegaeriIshi1_01Choices,
                                         .pictureRanges = kDefNegaeriIshiRange};

// This array holds addresses and not copies, which is why it can be constexpr although the rows
// are merely const: the address of a static object is a constant. It lists 20 members: six
// infantrymen, five riders, six crossbowmen, the arrows, the machine and the stones. A row that is
// defined above but not entered here does not reach the caller.
constexpr const SiegeMemberRow* kRows[] = {
    &kDefNegaeriHohei1_01, &kDefNegaeriHohei1_02, &kDefNegaeriHohei1_03,       &kDefNegaeriHohei1_04,
    &kDefNegaeriHohei1_05, &kDefNegaeriHohei1_06, &kDefNegaeriKihei1_01,       &kDefNegaeriKihei1_02,
    &kDefNegaeriKihei1_03, &kDefNegaeriKihei1_04, &kDefNegaeriKihei1_05,       &kDefNegaeriDohei1_01,
    &kDefNegaeriDohei1_02, &kDefNegaeriDohei1_03, &kDefNegaeriDohei1_04,       &kDefNegaeriDohei1_05,
    &kDefNegaeriDohei1_06, &kDefNegaeriYa1_01,    &kDefNegaeriHekirekisha1_01, &kDefNegaeriIshi1_01,
};

}  // namespace defence_turncoats
}  // namespace

// The function stands outside the unnamed namespace, so it can be called from other sources while
// everything above stays private to this one. The span refers to a static array: the caller owns
// nothing, must not free anything and may keep the span for as long as the program runs. Its
// length, 20, follows from the array.
std::span<const SiegeMemberRow* const> GetSiegeDefenceTurncoatRows() { return defence_turncoats::kRows; }
