// The attacking crossbowmen in three squads: squad 1 fires from the front
// and advances on the wall, squad 2 runs to the gate and takes most
// counter-attacks, squad 3 fires from the rear. Squad 1 finishes together
// in the advances (164 ticks in 17, 168 in 18).
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_crossbow {
// Scripts.
constexpr auto kOffDoheiVO1_01_7Script = SIEGE_SCRIPT(
    "move 672 636 540 628 0 7 0 14;"
    "move 540 628 416 628 0 7 -1 14;"
    "finish;"
    "hide -1;");
// Each command ends in its length in ticks; before that come the position, a start index and a
// count into the frame list, and one more number. Here ten pictures play for 10 ticks three times,
// with the first picture alone for 6 ticks in between: 10 + 6 + 10 + 6 + 10 = 42 ticks before the
// hold.
constexpr auto kOffDoheiVO1_01_16Script = SIEGE_SCRIPT(
    "stand 672 636 0 10 0 10;"
    "stand 672 636 0 1 0 6;"
    "stand 672 636 0 10 0 10;"
    "stand 672 636 0 1 0 6;"
    "stand 672 636 0 10 0 10;"
    "hold;");
// Adds up to 7 + 57 + 18 + 24 + 44 + 14 = 164 ticks. The slices fit kOffDoheiVO1_01_17Frames: 0 1
// is its first picture, 8 7 the seven at 8 to 14, 15 8 the eight at 15 to 22. Each move begins at
// the point where the one before it ended, so a changed waypoint has to be edited in two commands.
constexpr auto kOffDoheiVO1_01_17Script = SIEGE_SCRIPT(
    "stand 672 636 0 1 0 7;"
    "move 672 636 380 680 8 7 0 57;"
    "move 380 680 296 640 8 7 -1 18;"
    "move 296 640 220 540 15 8 -1 24;"
    "move 220 540 156 320 15 8 -1 44;"
    "stand 156 320 15 8 -1 14;"
    "hold;");
// Same path as in scene 17. The closing stand grows from 14 to 18 ticks, which turns 164 into 168.
// Because the extra 4 ticks sit at the end, the arrival at 156 320 stays at tick 150 in both
// scenes.
constexpr auto kOffDoheiVO1_01_18Script = SIEGE_SCRIPT(
    "stand 672 636 0 1 0 7;"
    "move 672 636 380 680 8 7 0 57;"
    "move 380 680 296 640 8 7 -1 18;"
    "move 296 640 220 540 15 8 -1 24;"
    "move 220 540 156 320 15 8 -1 44;"
    "stand 156 320 15 8 -1 18;"
    "hold;");
// A script in two parts: 20 ticks of standing, then finish, then more commands, so finish does not
// end a script. After it come 7 + 57 + 18 + 17 + 14 + 10 = 123 ticks. The waypoints match scene 17
// as far as 220 540, reached in 17 ticks instead of 24 on that leg; then the path turns off to 235
// 470.
constexpr auto kOffDoheiVO1_01_177Script = SIEGE_SCRIPT(
    "stand 672 636 0 1 0 20;"
    "finish;"
    "stand 672 636 0 1 0 7;"
    "move 672 636 380 680 8 7 0 57;"
    "move 380 680 296 640 8 7 -1 18;"
    "move 296 640 220 540 15 8 -1 17;"
    "move 220 540 235 470 15 8 -1 14;"
    "stand 235 470 15 8 -1 10;"
    "hold;");
constexpr auto kOffDoheiVO1_01_178Script = SIEGE_SCRIPT(
    "stand 672 636 0 1 0 20;"
    "finish;"
    "stand 672 636 0 1 0 7;"
    "move 672 636 380 680 8 7 0 57;"
    "move 380 680 296 640 8 7 -1 18;"
    "move 296 640 220 540 15 8 -1 17;"
    "move 220 540 235 470 15 8 -1 44;"
    "stand 235 470 15 8 -1 14;"
    "hold;");
// The slice numbers have to match the list for scene 182: it starts at 0 and holds ten pictures in
// each of four runs, 10 * 4 = 40. A shorter list would leave the last run without pictures. The
// position is the row's own start position, so he is not moved.
constexpr auto kOffDoheiVO1_01_182Script = SIEGE_SCRIPT("random 672 636 0 10 4 100; hold");
// Names no coordinates, so it is not tied to one man's place and all 35 rows of the three squads
// share it. The slice 0 8 needs a list of at least eight pictures; each of the three lists for
// scene 193 has exactly eight. Here finish comes before the animation, and -1 stands where other
// commands give a tick count.
constexpr auto kOffDoheiVO1_01_193Script = SIEGE_SCRIPT("finish; inplace 0 8 0 -1");
// The men of squad 1 all take two legs of 14 ticks in scene 7, so finish comes after 28 ticks for
// each of them, but the distances differ. This man goes 197 to the left, from 640 to 443, while
// the first goes 256, from 672 to 416. The hide follows finish, once the run is over.
constexpr auto kOffDoheiVO1_02_7Script = SIEGE_SCRIPT(
    "move 640 648 542 642 0 7 0 14;"
    "move 542 642 443 640 0 7 -1 14;"
    "finish;"
    "hide -1;");
// Position apart, this is the first man's script for scene 16. The five lengths have to stay equal
// in all twelve men, or the volley of the squad would drift apart.
constexpr auto kOffDoheiVO1_02_16Script = SIEGE_SCRIPT(
    "stand 640 648 0 10 0 10;"
    "stand 640 648 0 1 0 6;"
    "stand 640 648 0 10 0 10;"
    "stand 640 648 0 1 0 6;"
    "stand 640 648 0 10 0 10;"
    "hold;");
// Has no opening stand, so the run starts at tick 0 and a longer closing stand makes up for it: 57
// + 18 + 26 + 44 + 19 = 164. The slices start at 0 and 7 rather than 8 and 15, because
// kOffDoheiVO1_02_17Frames has no standing pictures in front.
constexpr auto kOffDoheiVO1_02_17Script = SIEGE_SCRIPT(
    "move 640 648 382 686 0 7 0 57;"
    "move 382 686 302 642 0 7 -1 18;"
    "move 302 642 224 542 7 8 0 26;"
    "move 224 542 140 276 7 8 -1 44;"
    "stand 140 276 7 8 -1 19;"
    "hold;");
// The moves are those of scene 17 and reach 140 276 at tick 145 in both scenes. The closing stand
// takes 23 ticks instead of 19, which gives 145 + 23 = 168.
constexpr auto kOffDoheiVO1_02_18Script = SIEGE_SCRIPT(
    "move 640 648 382 686 0 7 0 57;"
    "move 382 686 302 642 0 7 -1 18;"
    "move 302 642 224 542 7 8 0 26;"
    "move 224 542 140 276 7 8 -1 44;"
    "stand 140 276 7 8 -1 23;"
    "hold;");
// The opening stand asks for index 15, because kOffDoheiVO1_02_177Frames has its standing pictures
// at the back. After finish the first leg takes 50 ticks instead of the 57 of scene 17 and the
// third 20 instead of 26; with a last leg to 226 420 the second part is 50 + 18 + 20 + 25 + 10 =
// 123 ticks.
constexpr auto kOffDoheiVO1_02_177Script = SIEGE_SCRIPT(
    "stand 640 648 15 1 0 20;"
    "finish;"
    "move 640 648 382 686 0 7 0 50;"
    "move 382 686 302 642 0 7 -1 18;"
    "move 302 642 224 542 7 8 0 20;"
    "move 224 542 226 420 7 8 -1 25;"
    "stand 226 420 7 8 -1 10;"
    "hold;");
// The last stand is the one difference from scene 177: 14 ticks for 10, so the part after finish
// lasts 127 ticks instead of 123.
constexpr auto kOffDoheiVO1_02_178Script = SIEGE_SCRIPT(
    "stand 640 648 15 1 0 20;"
    "finish;"
    "move 640 648 382 686 0 7 0 50;"
    "move 382 686 302 642 0 7 -1 18;"
    "move 302 642 224 542 7 8 0 20;"
    "move 224 542 226 420 7 8 -1 25;"
    "stand 226 420 7 8 -1 14;"
    "hold;");
constexpr auto kOffDoheiVO1_02_182Script = SIEGE_SCRIPT("random 640 648 0 10 4 100; hold");
// Runs 234 to the left in the common 28 ticks, 117 on each leg: 660 to 543, then 543 to 426. The
// second leg starts at the exact end of the first, so no jump shows between them.
constexpr auto kOffDoheiVO1_03_7Script = SIEGE_SCRIPT(
    "move 660 652 543 646 0 7 0 14;"
    "move 543 646 426 644 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_03_16Script = SIEGE_SCRIPT(
    "stand 660 652 0 10 0 10;"
    "stand 660 652 0 1 0 6;"
    "stand 660 652 0 10 0 10;"
    "stand 660 652 0 1 0 6;"
    "stand 660 652 0 10 0 10;"
    "hold;");
// Waits 5 ticks before he runs. That wait shows index 0, a picture of the running slice, as the
// list has no standing ones. The arrival at 168 264 falls on tick 5 + 57 + 18 + 26 + 44 = 150, and
// 14 ticks of standing complete the 164.
constexpr auto kOffDoheiVO1_03_17Script = SIEGE_SCRIPT(
    "stand 660 652 0 1 0 5;"
    "move 660 652 392 672 0 7 0 57;"
    "move 392 672 314 632 0 7 -1 18;"
    "move 314 632 234 536 7 8 0 26;"
    "move 234 536 168 264 7 8 -1 44;"
    "stand 168 264 7 8 -1 14;"
    "hold;");
// Arrives at tick 150 as in scene 17 and then stands for 18 ticks instead of 14, for 168 in all.
constexpr auto kOffDoheiVO1_03_18Script = SIEGE_SCRIPT(
    "stand 660 652 0 1 0 5;"
    "move 660 652 392 672 0 7 0 57;"
    "move 392 672 314 632 0 7 -1 18;"
    "move 314 632 234 536 7 8 0 26;"
    "move 234 536 168 264 7 8 -1 44;"
    "stand 168 264 7 8 -1 18;"
    "hold;");
// Index 15, a standing picture, is used before finish, but index 0, a running picture, for the 5
// tick wait after it. That wait is paid for by a last leg of 20 ticks where the second man has 25:
// 5 + 50 + 18 + 20 + 20 + 10 = 123.
constexpr auto kOffDoheiVO1_03_177Script = SIEGE_SCRIPT(
    "stand 660 652 15 1 0 20;"
    "finish;"
    "stand 660 652 0 1 0 5;"
    "move 660 652 392 672 0 7 0 50;"
    "move 392 672 314 632 0 7 -1 18;"
    "move 314 632 234 536 7 8 0 20;"
    "move 234 536 248 383 7 8 -1 20;"
    "stand 248 383 7 8 -1 10;"
    "hold;");
// Scene 177 with a closing stand of 14 ticks, which gives 5 + 50 + 18 + 20 + 20 + 14 = 127 after
// finish. The 20 ticks before finish are the same in both scenes.
constexpr auto kOffDoheiVO1_03_178Script = SIEGE_SCRIPT(
    "stand 660 652 15 1 0 20;"
    "finish;"
    "stand 660 652 0 1 0 5;"
    "move 660 652 392 672 0 7 0 50;"
    "move 392 672 314 632 0 7 -1 18;"
    "move 314 632 234 536 7 8 0 20;"
    "move 234 536 248 383 7 8 -1 20;"
    "stand 248 383 7 8 -1 14;"
    "hold;");
constexpr auto kOffDoheiVO1_03_182Script = SIEGE_SCRIPT("random 660 652 0 10 4 100; hold");
// Two speeds alternate through the squad in scene 7. The even-numbered men cover 197 to 202 in x,
// the odd ones from the third on 234 to 238, all in 28 ticks. This man goes from 700 to 502, which
// is 198.
constexpr auto kOffDoheiVO1_04_7Script = SIEGE_SCRIPT(
    "move 700 656 601 650 0 7 0 14;"
    "move 601 650 502 648 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_04_16Script = SIEGE_SCRIPT(
    "stand 700 656 0 10 0 10;"
    "stand 700 656 0 1 0 6;"
    "stand 700 656 0 10 0 10;"
    "stand 700 656 0 1 0 6;"
    "stand 700 656 0 10 0 10;"
    "hold;");
// One of the seven men who stop in the field instead of running on to the wall (04, 06, 07, 09,
// 10, 11 and 12). He arrives after 24 + 32 = 56 ticks. The next move starts and ends at 544 584,
// so it passes 54 ticks on the spot; at tick 110 the slice 15 10 begins and fills the last 54, for
// 164.
constexpr auto kOffDoheiVO1_04_17Script = SIEGE_SCRIPT(
    "stand 700 656 0 1 0 24;"
    "move 700 656 544 584 8 7 0 32;"
    "move 544 584 544 584 8 7 -1 54;"
    "move 544 584 544 584 15 10 0 54;"
    "hold;");
// The slice 15 10 still begins at tick 110; it runs for 58 ticks instead of 54, which gives the
// 168 of scene 18. The seven men in the field take up the extra 4 ticks in this last command.
constexpr auto kOffDoheiVO1_04_18Script = SIEGE_SCRIPT(
    "stand 700 656 0 1 0 24;"
    "move 700 656 544 584 8 7 0 32;"
    "move 544 584 544 584 8 7 -1 54;"
    "move 544 584 544 584 15 10 0 58;"
    "hold;");
// After the 20 tick stand and finish, the commands of this man's scene 17 follow unchanged, so the
// second part lasts the same 164 ticks. A change to his scene 17 script belongs here as well.
constexpr auto kOffDoheiVO1_04_177Script = SIEGE_SCRIPT(
    "stand 700 656 0 1 0 20;"
    "finish;"
    "stand 700 656 0 1 0 24;"
    "move 700 656 544 584 8 7 0 32;"
    "move 544 584 544 584 8 7 -1 54;"
    "move 544 584 544 584 15 10 0 54;"
    "hold;");
// Repeats his scene 18 script behind the opening stand and finish, just as the script for 177
// repeats scene 17. The second part is therefore 168 ticks long.
constexpr auto kOffDoheiVO1_04_178Script = SIEGE_SCRIPT(
    "stand 700 656 0 1 0 20;"
    "finish;"
    "stand 700 656 0 1 0 24;"
    "move 700 656 544 584 8 7 0 32;"
    "move 544 584 544 584 8 7 -1 54;"
    "move 544 584 544 584 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_04_182Script = SIEGE_SCRIPT("random 700 656 0 10 4 100; hold");
constexpr auto kOffDoheiVO1_05_7Script = SIEGE_SCRIPT(
    "move 632 668 515 662 0 7 0 14;"
    "move 515 662 397 660 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_05_16Script = SIEGE_SCRIPT(
    "stand 632 668 0 10 0 10;"
    "stand 632 668 0 1 0 6;"
    "stand 632 668 0 10 0 10;"
    "stand 632 668 0 1 0 6;"
    "stand 632 668 0 10 0 10;"
    "hold;");
// Uses all four runs of its list: 0 7, 7 8, 15 7 and 22 10. The sound command stands between the
// last move and the closing stand and takes no time of its own, since the others already make 50 +
// 14 + 21 + 61 + 8 + 10 = 164.
constexpr auto kOffDoheiVO1_05_17Script = SIEGE_SCRIPT(
    "move 632 688 352 688 0 7 0 50;"
    "move 352 688 288 640 0 7 -1 14;"
    "move 288 640 216 540 0 7 -1 21;"
    "move 216 540 108 204 7 8 0 61;"
    "move 48 180 -4 176 15 7 0 8;"
    "sound 81 7;"
    "stand -4 176 22 10 0 10;"
    "hold;");
// Here x rises on the last move, from 48 to 164, where in scene 17 it falls to -4. Its slice 15 7
// therefore comes from a list with a different run in that place. The move takes 12 ticks instead
// of 8, and that is where the 4 ticks between 164 and 168 come from.
constexpr auto kOffDoheiVO1_05_18Script = SIEGE_SCRIPT(
    "move 632 688 352 688 0 7 0 50;"
    "move 352 688 288 640 0 7 -1 14;"
    "move 288 640 216 540 0 7 -1 21;"
    "move 216 540 108 204 7 8 0 61;"
    "move 48 180 164 153 15 7 0 12;"
    "sound 81 7;"
    "stand 164 153 22 10 0 10;"
    "hold;");
// The opening stand uses index 32, the start of the standing run at the end of this man's 40
// picture list. After finish he stops at 154 348 instead of going on to 108 204, and no sound is
// played: 50 + 14 + 21 + 30 + 8 = 123 ticks.
constexpr auto kOffDoheiVO1_05_177Script = SIEGE_SCRIPT(
    "stand 632 688 32 1 0 20;"
    "finish;"
    "move 632 688 352 688 0 7 0 50;"
    "move 352 688 288 640 0 7 -1 14;"
    "move 288 640 216 540 0 7 -1 21;"
    "move 216 540 154 348 7 8 0 30;"
    "stand 154 348 7 8 -1 8;"
    "hold;");
// The closing stand of 12 ticks, against 8 in scene 177, makes the second part 127 ticks long. The
// route is the same in both scenes.
constexpr auto kOffDoheiVO1_05_178Script = SIEGE_SCRIPT(
    "stand 632 688 32 1 0 20;"
    "finish;"
    "move 632 688 352 688 0 7 0 50;"
    "move 352 688 288 640 0 7 -1 14;"
    "move 288 640 216 540 0 7 -1 21;"
    "move 216 540 154 348 7 8 0 30;"
    "stand 154 348 7 8 -1 12;"
    "hold;");
constexpr auto kOffDoheiVO1_05_182Script = SIEGE_SCRIPT("random 632 688 0 10 4 100; hold");
// Covers 199 to the left, from 672 to 473. Both legs use the slice 0 7, which is the whole of the
// seven picture list shared by the squad in this scene.
constexpr auto kOffDoheiVO1_06_7Script = SIEGE_SCRIPT(
    "move 672 672 573 666 0 7 0 14;"
    "move 573 666 473 664 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_06_16Script = SIEGE_SCRIPT(
    "stand 672 672 0 10 0 10;"
    "stand 672 672 0 1 0 6;"
    "stand 672 672 0 10 0 10;"
    "stand 672 672 0 1 0 6;"
    "stand 672 672 0 10 0 10;"
    "hold;");
// The run takes 37 ticks and the wait on the spot 49. Together they make 86, as do the 32 and 54
// of the fourth man; after the 24 tick stand the slice 15 10 begins at tick 110 for all seven men
// in the field. If one of the two numbers changes, the other has to make up for it.
constexpr auto kOffDoheiVO1_06_17Script = SIEGE_SCRIPT(
    "stand 672 672 0 1 0 24;"
    "move 672 672 480 608 8 7 0 37;"
    "move 480 608 480 608 8 7 -1 49;"
    "move 480 608 480 608 15 10 0 54;"
    "hold;");
// Keeps 24 + 37 + 49 = 110 ticks before the slice 15 10 and gives that slice 58 ticks, so the
// total is 168.
constexpr auto kOffDoheiVO1_06_18Script = SIEGE_SCRIPT(
    "stand 672 672 0 1 0 24;"
    "move 672 672 480 608 8 7 0 37;"
    "move 480 608 480 608 8 7 -1 49;"
    "move 480 608 480 608 15 10 0 58;"
    "hold;");
// The numbers after finish are those of scene 17, 24 + 37 + 49 + 54 = 164, and the two scripts
// have to be changed together.
constexpr auto kOffDoheiVO1_06_177Script = SIEGE_SCRIPT(
    "stand 672 672 0 1 0 20;"
    "finish;"
    "stand 672 672 0 1 0 24;"
    "move 672 672 480 608 8 7 0 37;"
    "move 480 608 480 608 8 7 -1 49;"
    "move 480 608 480 608 15 10 0 54;"
    "hold;");
// The second part is scene 18 again, with 58 ticks in the last command. This is the sole number in
// which it differs from the script for 177.
constexpr auto kOffDoheiVO1_06_178Script = SIEGE_SCRIPT(
    "stand 672 672 0 1 0 20;"
    "finish;"
    "stand 672 672 0 1 0 24;"
    "move 672 672 480 608 8 7 0 37;"
    "move 480 608 480 608 8 7 -1 49;"
    "move 480 608 480 608 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_06_182Script = SIEGE_SCRIPT("random 672 672 0 10 4 100; hold");
// Starts at x 708, the furthest right in the squad, and ends at 472. The distance of 236 takes the
// same 28 ticks as the shorter runs, so he moves faster than his even-numbered neighbours.
constexpr auto kOffDoheiVO1_07_7Script = SIEGE_SCRIPT(
    "move 708 672 590 666 0 7 0 14;"
    "move 590 666 472 664 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_07_16Script = SIEGE_SCRIPT(
    "stand 708 672 0 10 0 10;"
    "stand 708 672 0 1 0 6;"
    "stand 708 672 0 10 0 10;"
    "stand 708 672 0 1 0 6;"
    "stand 708 672 0 10 0 10;"
    "hold;");
// Moves exactly like the sixth man, 192 to the left and 64 up in 37 ticks, so the two keep their
// distance of 36 in x: 672 and 708 at the start, 480 and 516 at the end. The timing is the same
// too, with the slice 15 10 starting at tick 110.
constexpr auto kOffDoheiVO1_07_17Script = SIEGE_SCRIPT(
    "stand 708 672 0 1 0 24;"
    "move 708 672 516 608 8 7 0 37;"
    "move 516 608 516 608 8 7 -1 49;"
    "move 516 608 516 608 15 10 0 54;"
    "hold;");
// The closing slice gets 58 ticks in place of 54. As it starts at tick 110, the script ends its
// last command at tick 168.
constexpr auto kOffDoheiVO1_07_18Script = SIEGE_SCRIPT(
    "stand 708 672 0 1 0 24;"
    "move 708 672 516 608 8 7 0 37;"
    "move 516 608 516 608 8 7 -1 49;"
    "move 516 608 516 608 15 10 0 58;"
    "hold;");
// Opens with 20 ticks before finish and then stands another 24, so he does not leave 708 672 until
// 44 ticks into the script. From there on it is his scene 17.
constexpr auto kOffDoheiVO1_07_177Script = SIEGE_SCRIPT(
    "stand 708 672 0 1 0 20;"
    "finish;"
    "stand 708 672 0 1 0 24;"
    "move 708 672 516 608 8 7 0 37;"
    "move 516 608 516 608 8 7 -1 49;"
    "move 516 608 516 608 15 10 0 54;"
    "hold;");
// Uses the 58 tick ending of scene 18 after the same opening as in 177; the part behind finish
// adds up to 24 + 37 + 49 + 58 = 168.
constexpr auto kOffDoheiVO1_07_178Script = SIEGE_SCRIPT(
    "stand 708 672 0 1 0 20;"
    "finish;"
    "stand 708 672 0 1 0 24;"
    "move 708 672 516 608 8 7 0 37;"
    "move 516 608 516 608 8 7 -1 49;"
    "move 516 608 516 608 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_07_182Script = SIEGE_SCRIPT("random 708 672 0 10 4 100; hold");
// Goes from 628 to 428 in two equal legs of 100. In y he climbs 6 on the first leg and 2 on the
// second, a split shared by the men from the second on.
constexpr auto kOffDoheiVO1_08_7Script = SIEGE_SCRIPT(
    "move 628 692 528 686 0 7 0 14;"
    "move 528 686 428 684 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_08_16Script = SIEGE_SCRIPT(
    "stand 628 692 0 10 0 10;"
    "stand 628 692 0 1 0 6;"
    "stand 628 692 0 10 0 10;"
    "stand 628 692 0 1 0 6;"
    "stand 628 692 0 10 0 10;"
    "hold;");
// Has the timing of the first man command for command, 7 + 57 + 18 + 24 + 44 + 14 = 164, on a path
// of his own that ends at 176 300. Equal slices let him use the first man's frame list.
constexpr auto kOffDoheiVO1_08_17Script = SIEGE_SCRIPT(
    "stand 628 692 0 1 0 7;"
    "move 628 692 372 700 8 7 0 57;"
    "move 372 700 290 652 8 7 -1 18;"
    "move 290 652 214 548 15 8 -1 24;"
    "move 214 548 176 300 15 8 -1 44;"
    "stand 176 300 15 8 -1 14;"
    "hold;");
// As with the first man, the 4 extra ticks go into the closing stand, 18 for 14. The arrival at
// 176 300 stays at tick 150.
constexpr auto kOffDoheiVO1_08_18Script = SIEGE_SCRIPT(
    "stand 628 692 0 1 0 7;"
    "move 628 692 372 700 8 7 0 57;"
    "move 372 700 290 652 8 7 -1 18;"
    "move 290 652 214 548 15 8 -1 24;"
    "move 214 548 176 300 15 8 -1 44;"
    "stand 176 300 15 8 -1 18;"
    "hold;");
// After finish the route of scene 17 is kept up to 214 548, then leads to 250 446 in 14 ticks. The
// second part is 7 + 57 + 18 + 17 + 14 + 10 = 123 ticks.
constexpr auto kOffDoheiVO1_08_177Script = SIEGE_SCRIPT(
    "stand 628 692 0 1 0 20;"
    "finish;"
    "stand 628 692 0 1 0 7;"
    "move 628 692 372 700 8 7 0 57;"
    "move 372 700 290 652 8 7 -1 18;"
    "move 290 652 214 548 15 8 -1 17;"
    "move 214 548 250 446 15 8 -1 14;"
    "stand 250 446 15 8 -1 10;"
    "hold;");
// The closing stand at 250 446 takes 14 ticks instead of 10, so 127 ticks follow finish.
constexpr auto kOffDoheiVO1_08_178Script = SIEGE_SCRIPT(
    "stand 628 692 0 1 0 20;"
    "finish;"
    "stand 628 692 0 1 0 7;"
    "move 628 692 372 700 8 7 0 57;"
    "move 372 700 290 652 8 7 -1 18;"
    "move 290 652 214 548 15 8 -1 17;"
    "move 214 548 250 446 15 8 -1 14;"
    "stand 250 446 15 8 -1 14;"
    "hold;");
constexpr auto kOffDoheiVO1_08_182Script = SIEGE_SCRIPT("random 628 692 0 10 4 100; hold");
// Covers 237, from 660 to 423. The halves are 118 and 119, since the odd distance cannot be split
// evenly into whole coordinates.
constexpr auto kOffDoheiVO1_09_7Script = SIEGE_SCRIPT(
    "move 660 696 542 690 0 7 0 14;"
    "move 542 690 423 688 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_09_16Script = SIEGE_SCRIPT(
    "stand 660 696 0 10 0 10;"
    "stand 660 696 0 1 0 6;"
    "stand 660 696 0 10 0 10;"
    "stand 660 696 0 1 0 6;"
    "stand 660 696 0 10 0 10;"
    "hold;");
// A longer way than the sixth man's, 228 in x, so the run takes 44 ticks and the wait shrinks to
// 42. Their sum stays at 86, which keeps the start of the slice 15 10 at tick 110.
constexpr auto kOffDoheiVO1_09_17Script = SIEGE_SCRIPT(
    "stand 660 696 0 1 0 24;"
    "move 660 696 432 624 8 7 0 44;"
    "move 432 624 432 624 8 7 -1 42;"
    "move 432 624 432 624 15 10 0 54;"
    "hold;");
// Run and wait are untouched, 44 + 42, and the final command takes 58 ticks. That gives 24 + 86 +
// 58 = 168.
constexpr auto kOffDoheiVO1_09_18Script = SIEGE_SCRIPT(
    "stand 660 696 0 1 0 24;"
    "move 660 696 432 624 8 7 0 44;"
    "move 432 624 432 624 8 7 -1 42;"
    "move 432 624 432 624 15 10 0 58;"
    "hold;");
// His scene 17 behind 20 ticks of standing and a finish. Counted from the very start of the
// script, the slice 15 10 begins at 20 + 110 = 130.
constexpr auto kOffDoheiVO1_09_177Script = SIEGE_SCRIPT(
    "stand 660 696 0 1 0 20;"
    "finish;"
    "stand 660 696 0 1 0 24;"
    "move 660 696 432 624 8 7 0 44;"
    "move 432 624 432 624 8 7 -1 42;"
    "move 432 624 432 624 15 10 0 54;"
    "hold;");
// The same start at tick 130 as in scene 177, but the last command runs for 58 ticks, up to 188 in
// all with the opening stand.
constexpr auto kOffDoheiVO1_09_178Script = SIEGE_SCRIPT(
    "stand 660 696 0 1 0 20;"
    "finish;"
    "stand 660 696 0 1 0 24;"
    "move 660 696 432 624 8 7 0 44;"
    "move 432 624 432 624 8 7 -1 42;"
    "move 432 624 432 624 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_09_182Script = SIEGE_SCRIPT("random 660 696 0 10 4 100; hold");
// Two legs of 100 and 101 in x take him from 696 to 495. As in the other scripts for scene 7, hide
// stands behind finish and not before it, so the run is over when he disappears.
constexpr auto kOffDoheiVO1_10_7Script = SIEGE_SCRIPT(
    "move 696 696 596 690 0 7 0 14;"
    "move 596 690 495 688 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_10_16Script = SIEGE_SCRIPT(
    "stand 696 696 0 10 0 10;"
    "stand 696 696 0 1 0 6;"
    "stand 696 696 0 10 0 10;"
    "stand 696 696 0 1 0 6;"
    "stand 696 696 0 10 0 10;"
    "hold;");
// A run of 284 in x takes 56 ticks, and a wait of 30 is left before tick 110. Runs of this group
// go at about 5 in x per tick, a useful measure when a target point is moved: a longer way needs
// more run and less wait.
constexpr auto kOffDoheiVO1_10_17Script = SIEGE_SCRIPT(
    "stand 696 696 0 1 0 24;"
    "move 696 696 412 596 8 7 0 56;"
    "move 412 596 412 596 8 7 -1 30;"
    "move 412 596 412 596 15 10 0 54;"
    "hold;");
// Ends with 58 ticks of the slice 15 10, the 4 ticks by which scene 18 is longer than scene 17.
constexpr auto kOffDoheiVO1_10_18Script = SIEGE_SCRIPT(
    "stand 696 696 0 1 0 24;"
    "move 696 696 412 596 8 7 0 56;"
    "move 412 596 412 596 8 7 -1 30;"
    "move 412 596 412 596 15 10 0 58;"
    "hold;");
// The stand of 24 ticks after finish is not a repeat of the 20 before it: it is the opening stand
// of scene 17, and the men in the field need it to reach tick 110 together.
constexpr auto kOffDoheiVO1_10_177Script = SIEGE_SCRIPT(
    "stand 696 696 0 1 0 20;"
    "finish;"
    "stand 696 696 0 1 0 24;"
    "move 696 696 412 596 8 7 0 56;"
    "move 412 596 412 596 8 7 -1 30;"
    "move 412 596 412 596 15 10 0 54;"
    "hold;");
// Follows the script for 177 up to the last command, which takes 58 ticks, so that the part after
// finish matches his scene 18.
constexpr auto kOffDoheiVO1_10_178Script = SIEGE_SCRIPT(
    "stand 696 696 0 1 0 20;"
    "finish;"
    "stand 696 696 0 1 0 24;"
    "move 696 696 412 596 8 7 0 56;"
    "move 412 596 412 596 8 7 -1 30;"
    "move 412 596 412 596 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_10_182Script = SIEGE_SCRIPT("random 696 696 0 10 4 100; hold");
// Has the longest run of the odd-numbered men from the third on, 238 in x from 640 to 402, again
// in 28 ticks.
constexpr auto kOffDoheiVO1_11_7Script = SIEGE_SCRIPT(
    "move 640 704 521 698 0 7 0 14;"
    "move 521 698 402 696 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_11_16Script = SIEGE_SCRIPT(
    "stand 640 704 0 10 0 10;"
    "stand 640 704 0 1 0 6;"
    "stand 640 704 0 10 0 10;"
    "stand 640 704 0 1 0 6;"
    "stand 640 704 0 10 0 10;"
    "hold;");
// Runs 276 to the left and 52 up in 52 ticks and waits 34, which again makes 86. He ends at 364
// 652, the furthest left of the seven men who stay in the field.
constexpr auto kOffDoheiVO1_11_17Script = SIEGE_SCRIPT(
    "stand 640 704 0 1 0 24;"
    "move 640 704 364 652 8 7 0 52;"
    "move 364 652 364 652 8 7 -1 34;"
    "move 364 652 364 652 15 10 0 54;"
    "hold;");
// The position 364 652 appears five times in a row here, twice in each move on the spot and once
// as the target of the run. All five have to change together, or he would slide away from his
// place.
constexpr auto kOffDoheiVO1_11_18Script = SIEGE_SCRIPT(
    "stand 640 704 0 1 0 24;"
    "move 640 704 364 652 8 7 0 52;"
    "move 364 652 364 652 8 7 -1 34;"
    "move 364 652 364 652 15 10 0 58;"
    "hold;");
// Behind finish stand the commands of his scene 17 with their 52 and 34 ticks of run and wait. The
// total of that part is 24 + 52 + 34 + 54 = 164.
constexpr auto kOffDoheiVO1_11_177Script = SIEGE_SCRIPT(
    "stand 640 704 0 1 0 20;"
    "finish;"
    "stand 640 704 0 1 0 24;"
    "move 640 704 364 652 8 7 0 52;"
    "move 364 652 364 652 8 7 -1 34;"
    "move 364 652 364 652 15 10 0 54;"
    "hold;");
// The counterpart with the ending of scene 18: 24 + 52 + 34 + 58 = 168 ticks after finish.
constexpr auto kOffDoheiVO1_11_178Script = SIEGE_SCRIPT(
    "stand 640 704 0 1 0 20;"
    "finish;"
    "stand 640 704 0 1 0 24;"
    "move 640 704 364 652 8 7 0 52;"
    "move 364 652 364 652 8 7 -1 34;"
    "move 364 652 364 652 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_11_182Script = SIEGE_SCRIPT("random 640 704 0 10 4 100; hold");
// Goes from 692 to 490, 202 in x, the longest run of the even-numbered men in scene 7.
constexpr auto kOffDoheiVO1_12_7Script = SIEGE_SCRIPT(
    "move 692 712 591 706 0 7 0 14;"
    "move 591 706 490 704 0 7 -1 14;"
    "finish;"
    "hide -1;");
constexpr auto kOffDoheiVO1_12_16Script = SIEGE_SCRIPT(
    "stand 692 712 0 10 0 10;"
    "stand 692 712 0 1 0 6;"
    "stand 692 712 0 10 0 10;"
    "stand 692 712 0 1 0 6;"
    "stand 692 712 0 10 0 10;"
    "hold;");
// Has the same 56 tick run and 30 tick wait as the tenth man, though his way is 300 in x and not
// 284, so he runs a little faster. With 24 ticks in front, the slice 15 10 starts at tick 110 here
// too.
constexpr auto kOffDoheiVO1_12_17Script = SIEGE_SCRIPT(
    "stand 692 712 0 1 0 24;"
    "move 692 712 392 636 8 7 0 56;"
    "move 392 636 392 636 8 7 -1 30;"
    "move 392 636 392 636 15 10 0 54;"
    "hold;");
// The last command runs from tick 110 to 168, in step with the other six men in the field.
constexpr auto kOffDoheiVO1_12_18Script = SIEGE_SCRIPT(
    "stand 692 712 0 1 0 24;"
    "move 692 712 392 636 8 7 0 56;"
    "move 392 636 392 636 8 7 -1 30;"
    "move 392 636 392 636 15 10 0 58;"
    "hold;");
// Shares the opening of 20 ticks and finish with the rest of the squad, so all twelve men reach
// finish at the same tick in scene 177.
constexpr auto kOffDoheiVO1_12_177Script = SIEGE_SCRIPT(
    "stand 692 712 0 1 0 20;"
    "finish;"
    "stand 692 712 0 1 0 24;"
    "move 692 712 392 636 8 7 0 56;"
    "move 392 636 392 636 8 7 -1 30;"
    "move 392 636 392 636 15 10 0 54;"
    "hold;");
// Both the opening and the 110 ticks after finish are those of scene 177; the last slice is 4
// ticks longer.
constexpr auto kOffDoheiVO1_12_178Script = SIEGE_SCRIPT(
    "stand 692 712 0 1 0 20;"
    "finish;"
    "stand 692 712 0 1 0 24;"
    "move 692 712 392 636 8 7 0 56;"
    "move 392 636 392 636 8 7 -1 30;"
    "move 392 636 392 636 15 10 0 58;"
    "hold;");
constexpr auto kOffDoheiVO1_12_182Script = SIEGE_SCRIPT("random 692 712 0 10 4 100; hold");
// One move of 21 ticks, 168 to the left and 12 up, then finish and hide. The slice 0 7 covers the
// whole list, so a list for scene 10 needs seven pictures.
constexpr auto kOffDoheiVO2_01_10Script = SIEGE_SCRIPT("move 828 520 660 508 0 7 0 21; finish; hide -1");
// Shows one standing picture for 67 ticks, then the eight pictures from index 8 in 8 ticks: 75
// ticks before the hold. The first 67 ticks set the moment at which the second slice starts, and
// every man of the squad has the same number there.
constexpr auto kOffDoheiVO2_01_27Script = SIEGE_SCRIPT("stand 828 520 0 1 0 67; stand 828 520 8 8 0 8; hold");
// Scene 27 with a shorter wait: the slice 8 8 starts at tick 48 instead of 67 and is over at tick
// 56.
constexpr auto kOffDoheiVO2_01_32Script = SIEGE_SCRIPT("stand 828 520 0 1 0 48; stand 828 520 8 8 0 8; hold");
// The shortest wait of the three scripts of this kind, 36 ticks, so the slice 8 8 is over at tick
// 44. The scene also takes another list, whose second half differs from that of scenes 27 and 32.
constexpr auto kOffDoheiVO2_01_100Script = SIEGE_SCRIPT("stand 828 520 0 1 0 36; stand 828 520 8 8 0 8; hold");
// Built like squad 1's script for scene 16, with volleys from ticks 0, 16 and 32 and 42 ticks in
// all. One script serves the five scenes 50 to 54, so a change here shows in all of them.
constexpr auto kOffDoheiVO2_01_50Script = SIEGE_SCRIPT(
    "stand 828 520 0 10 0 10;"
    "stand 828 520 0 1 0 6;"
    "stand 828 520 0 10 0 10;"
    "stand 828 520 0 1 0 6;"
    "stand 828 520 0 10 0 10;"
    "hold;");
// Needs four runs of ten pictures from index 0 on, like the scripts for scene 182 in the other
// squads. Its list is squad 2's own 40 pictures.
constexpr auto kOffDoheiVO2_01_182Script = SIEGE_SCRIPT("random 828 520 0 10 4 100; hold");
// Runs 154 to the left and 10 up, from 772 544 to 618 534. The 21 ticks are the same for the whole
// squad, so all of them reach finish together whatever distance they cover.
constexpr auto kOffDoheiVO2_02_10Script = SIEGE_SCRIPT("move 772 544 618 534 0 7 0 21; finish; hide -1");
// The wait of 67 ticks matches that of the first man. Since the two lists differ in their second
// half, the squad acts at the same tick but not with the same pictures.
constexpr auto kOffDoheiVO2_02_27Script = SIEGE_SCRIPT("stand 772 544 0 1 0 67; stand 772 544 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_02_32Script = SIEGE_SCRIPT("stand 772 544 0 1 0 48; stand 772 544 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_02_100Script = SIEGE_SCRIPT("stand 772 544 0 1 0 36; stand 772 544 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_02_50Script = SIEGE_SCRIPT(
    "stand 772 544 0 10 0 10;"
    "stand 772 544 0 1 0 6;"
    "stand 772 544 0 10 0 10;"
    "stand 772 544 0 1 0 6;"
    "stand 772 544 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_02_182Script = SIEGE_SCRIPT("random 772 544 0 10 4 100; hold");
// Covers 159 to the left. From the second man on, the distances go through 154, 159, 164, 144 and
// 149 and then start again, which spreads the men out while they run for the same 21 ticks.
constexpr auto kOffDoheiVO2_03_10Script = SIEGE_SCRIPT("move 800 540 641 530 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_03_27Script = SIEGE_SCRIPT("stand 800 540 0 1 0 67; stand 800 540 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_03_32Script = SIEGE_SCRIPT("stand 800 540 0 1 0 48; stand 800 540 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_03_100Script = SIEGE_SCRIPT("stand 800 540 0 1 0 36; stand 800 540 8 8 0 8; hold");
// The position apart, the same three volleys as for the others. The single picture between them is
// index 0 of the same ten, so no standing pictures are needed in the list.
constexpr auto kOffDoheiVO2_03_50Script = SIEGE_SCRIPT(
    "stand 800 540 0 10 0 10;"
    "stand 800 540 0 1 0 6;"
    "stand 800 540 0 10 0 10;"
    "stand 800 540 0 1 0 6;"
    "stand 800 540 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_03_182Script = SIEGE_SCRIPT("random 800 540 0 10 4 100; hold");
// Covers 164, from 824 to 660, the third step of the repeating distances.
constexpr auto kOffDoheiVO2_04_10Script = SIEGE_SCRIPT("move 824 548 660 538 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_04_27Script = SIEGE_SCRIPT("stand 824 548 0 1 0 67; stand 824 548 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_04_32Script = SIEGE_SCRIPT("stand 824 548 0 1 0 48; stand 824 548 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_04_100Script = SIEGE_SCRIPT("stand 824 548 0 1 0 36; stand 824 548 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_04_50Script = SIEGE_SCRIPT(
    "stand 824 548 0 10 0 10;"
    "stand 824 548 0 1 0 6;"
    "stand 824 548 0 10 0 10;"
    "stand 824 548 0 1 0 6;"
    "stand 824 548 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_04_182Script = SIEGE_SCRIPT("random 824 548 0 10 4 100; hold");
// The shortest run of the squad, 144 from 776 to 632, shared with the tenth man.
constexpr auto kOffDoheiVO2_05_10Script = SIEGE_SCRIPT("move 776 564 632 554 0 7 0 21; finish; hide -1");
// The wait uses the slice 0 1, so of the eight standing pictures at the front of the list just the
// first is shown. The other seven still count: they are the reason the second slice starts at 8.
constexpr auto kOffDoheiVO2_05_27Script = SIEGE_SCRIPT("stand 776 564 0 1 0 67; stand 776 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_05_32Script = SIEGE_SCRIPT("stand 776 564 0 1 0 48; stand 776 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_05_100Script = SIEGE_SCRIPT("stand 776 564 0 1 0 36; stand 776 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_05_50Script = SIEGE_SCRIPT(
    "stand 776 564 0 10 0 10;"
    "stand 776 564 0 1 0 6;"
    "stand 776 564 0 10 0 10;"
    "stand 776 564 0 1 0 6;"
    "stand 776 564 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_05_182Script = SIEGE_SCRIPT("random 776 564 0 10 4 100; hold");
// Goes 149 to the left and 10 up. He starts 16 to the right of the fifth man and ends 11 to the
// right of him, at 643, so the gap closes a little on the way.
constexpr auto kOffDoheiVO2_06_10Script = SIEGE_SCRIPT("move 792 564 643 554 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_06_27Script = SIEGE_SCRIPT("stand 792 564 0 1 0 67; stand 792 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_06_32Script = SIEGE_SCRIPT("stand 792 564 0 1 0 48; stand 792 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_06_100Script = SIEGE_SCRIPT("stand 792 564 0 1 0 36; stand 792 564 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_06_50Script = SIEGE_SCRIPT(
    "stand 792 564 0 10 0 10;"
    "stand 792 564 0 1 0 6;"
    "stand 792 564 0 10 0 10;"
    "stand 792 564 0 1 0 6;"
    "stand 792 564 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_06_182Script = SIEGE_SCRIPT("random 792 564 0 10 4 100; hold");
// The distances start over at 154 with this man, from 816 to 662.
constexpr auto kOffDoheiVO2_07_10Script = SIEGE_SCRIPT("move 816 576 662 566 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_07_27Script = SIEGE_SCRIPT("stand 816 576 0 1 0 67; stand 816 576 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_07_32Script = SIEGE_SCRIPT("stand 816 576 0 1 0 48; stand 816 576 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_07_100Script = SIEGE_SCRIPT("stand 816 576 0 1 0 36; stand 816 576 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_07_50Script = SIEGE_SCRIPT(
    "stand 816 576 0 10 0 10;"
    "stand 816 576 0 1 0 6;"
    "stand 816 576 0 10 0 10;"
    "stand 816 576 0 1 0 6;"
    "stand 816 576 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_07_182Script = SIEGE_SCRIPT("random 816 576 0 10 4 100; hold");
// Starts at x 760, the furthest left of squad 2, and leaves towards 601.
constexpr auto kOffDoheiVO2_08_10Script = SIEGE_SCRIPT("move 760 580 601 570 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_08_27Script = SIEGE_SCRIPT("stand 760 580 0 1 0 67; stand 760 580 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_08_32Script = SIEGE_SCRIPT("stand 760 580 0 1 0 48; stand 760 580 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_08_100Script = SIEGE_SCRIPT("stand 760 580 0 1 0 36; stand 760 580 8 8 0 8; hold");
// Used by the choices for scenes 50 to 54 of this man. It names 760 580 five times; all five have
// to agree with the row's start position, or he would jump between two volleys.
constexpr auto kOffDoheiVO2_08_50Script = SIEGE_SCRIPT(
    "stand 760 580 0 10 0 10;"
    "stand 760 580 0 1 0 6;"
    "stand 760 580 0 10 0 10;"
    "stand 760 580 0 1 0 6;"
    "stand 760 580 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_08_182Script = SIEGE_SCRIPT("random 760 580 0 10 4 100; hold");
// Covers 164, from 780 to 616, like the fourth man.
constexpr auto kOffDoheiVO2_09_10Script = SIEGE_SCRIPT("move 780 584 616 574 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_09_27Script = SIEGE_SCRIPT("stand 780 584 0 1 0 67; stand 780 584 8 8 0 8; hold");
// After 48 ticks of waiting the eight pictures take 8 ticks. The end at tick 56 is common to the
// squad in scene 32.
constexpr auto kOffDoheiVO2_09_32Script = SIEGE_SCRIPT("stand 780 584 0 1 0 48; stand 780 584 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_09_100Script = SIEGE_SCRIPT("stand 780 584 0 1 0 36; stand 780 584 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_09_50Script = SIEGE_SCRIPT(
    "stand 780 584 0 10 0 10;"
    "stand 780 584 0 1 0 6;"
    "stand 780 584 0 10 0 10;"
    "stand 780 584 0 1 0 6;"
    "stand 780 584 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_09_182Script = SIEGE_SCRIPT("random 780 584 0 10 4 100; hold");
// Covers 144 and ends at 660 574. The first and fourth men also end at x 660, but at other
// heights.
constexpr auto kOffDoheiVO2_10_10Script = SIEGE_SCRIPT("move 804 584 660 574 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_10_27Script = SIEGE_SCRIPT("stand 804 584 0 1 0 67; stand 804 584 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_10_32Script = SIEGE_SCRIPT("stand 804 584 0 1 0 48; stand 804 584 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_10_100Script = SIEGE_SCRIPT("stand 804 584 0 1 0 36; stand 804 584 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_10_50Script = SIEGE_SCRIPT(
    "stand 804 584 0 10 0 10;"
    "stand 804 584 0 1 0 6;"
    "stand 804 584 0 10 0 10;"
    "stand 804 584 0 1 0 6;"
    "stand 804 584 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_10_182Script = SIEGE_SCRIPT("random 804 584 0 10 4 100; hold");
// Ends the second round of distances with 149, from 780 to 631. He starts at the same x as the
// ninth man but 12 further down, 596 against 584.
constexpr auto kOffDoheiVO2_11_10Script = SIEGE_SCRIPT("move 780 596 631 586 0 7 0 21; finish; hide -1");
constexpr auto kOffDoheiVO2_11_27Script = SIEGE_SCRIPT("stand 780 596 0 1 0 67; stand 780 596 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_11_32Script = SIEGE_SCRIPT("stand 780 596 0 1 0 48; stand 780 596 8 8 0 8; hold");
// Ends at tick 44 like the other scripts for scene 100. The pictures behind the slice 8 8 come
// from the list that most of the squad uses for scene 27, as this man's lists are swapped.
constexpr auto kOffDoheiVO2_11_100Script = SIEGE_SCRIPT("stand 780 596 0 1 0 36; stand 780 596 8 8 0 8; hold");
constexpr auto kOffDoheiVO2_11_50Script = SIEGE_SCRIPT(
    "stand 780 596 0 10 0 10;"
    "stand 780 596 0 1 0 6;"
    "stand 780 596 0 10 0 10;"
    "stand 780 596 0 1 0 6;"
    "stand 780 596 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO2_11_182Script = SIEGE_SCRIPT("random 780 596 0 10 4 100; hold");
// Has the lengths of squad 1's script for scene 16, 10, 6, 10, 6 and 10. Both squads play that
// scene, so their volleys start at the same ticks, 0, 16 and 32. A change of timing in one squad
// has to be made in the other.
constexpr auto kOffDoheiVO3_01_16Script = SIEGE_SCRIPT(
    "stand 876 372 0 10 0 10;"
    "stand 876 372 0 1 0 6;"
    "stand 876 372 0 10 0 10;"
    "stand 876 372 0 1 0 6;"
    "stand 876 372 0 10 0 10;"
    "hold;");
// Waits 36 ticks and then plays the eight pictures from index 8, ending at tick 44.
constexpr auto kOffDoheiVO3_01_37Script = SIEGE_SCRIPT("stand 876 372 0 1 0 36; stand 876 372 8 8 0 8; hold");
// One tick later than scene 37: a wait of 37 and an end at tick 45. The wait is the only number in
// which the scripts for 37, 85, 90 and 95 differ.
constexpr auto kOffDoheiVO3_01_85Script = SIEGE_SCRIPT("stand 876 372 0 1 0 37; stand 876 372 8 8 0 8; hold");
// The wait of 44 ticks puts the end at 44 + 8 = 52.
constexpr auto kOffDoheiVO3_01_90Script = SIEGE_SCRIPT("stand 876 372 0 1 0 44; stand 876 372 8 8 0 8; hold");
// The longest wait of the four, 48 ticks, with the end at tick 56. The choices use this script for
// scene 105 as well, so there is no separate one for that scene.
constexpr auto kOffDoheiVO3_01_95Script = SIEGE_SCRIPT("stand 876 372 0 1 0 48; stand 876 372 8 8 0 8; hold");
// Reaches finish after 35 ticks, 15 later than squad 1 in the same scene. After it he steps
// forward for 51 ticks, waits 21 and plays the ten pictures from index 15 for 40 ticks: 5 + 51 +
// 21 + 40 = 117. Those pictures start 77 ticks after finish.
constexpr auto kOffDoheiVO3_01_177Script = SIEGE_SCRIPT(
    "stand 876 372 0 1 0 35;"
    "finish;"
    "stand 876 372 0 1 0 5;"
    "move 876 372 818 384 8 7 0 51;"
    "stand 818 384 0 8 0 21;"
    "stand 818 384 15 10 0 40;"
    "hold;");
// The wait after the step forward is 19 ticks instead of 21, so the slice 15 10 starts 75 ticks
// after finish and the second part lasts 115. Everything else is as in scene 177.
constexpr auto kOffDoheiVO3_01_178Script = SIEGE_SCRIPT(
    "stand 876 372 0 1 0 35;"
    "finish;"
    "stand 876 372 0 1 0 5;"
    "move 876 372 818 384 8 7 0 51;"
    "stand 818 384 0 8 0 19;"
    "stand 818 384 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_01_182Script = SIEGE_SCRIPT("random 876 372 0 10 4 100; hold");
// Same rhythm as for the first man of the squad. As one list serves all twelve men in this scene,
// only the coordinates tell the scripts apart.
constexpr auto kOffDoheiVO3_02_16Script = SIEGE_SCRIPT(
    "stand 860 384 0 10 0 10;"
    "stand 860 384 0 1 0 6;"
    "stand 860 384 0 10 0 10;"
    "stand 860 384 0 1 0 6;"
    "stand 860 384 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_02_37Script = SIEGE_SCRIPT("stand 860 384 0 1 0 36; stand 860 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_02_85Script = SIEGE_SCRIPT("stand 860 384 0 1 0 37; stand 860 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_02_90Script = SIEGE_SCRIPT("stand 860 384 0 1 0 44; stand 860 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_02_95Script = SIEGE_SCRIPT("stand 860 384 0 1 0 48; stand 860 384 8 8 0 8; hold");
// Steps 69 to the left and 12 down in 51 ticks, where the first man steps 58. Each man up to the
// sixth goes 11 further than the one before him, so the group fans out while the step takes the
// same time for all.
constexpr auto kOffDoheiVO3_02_177Script = SIEGE_SCRIPT(
    "stand 860 384 0 1 0 35;"
    "finish;"
    "stand 860 384 0 1 0 5;"
    "move 860 384 791 396 8 7 0 51;"
    "stand 791 396 0 8 0 21;"
    "stand 791 396 15 10 0 40;"
    "hold;");
// Ends at the same 791 396 as in scene 177. The shorter wait of 19 ticks brings the last slice
// forward by 2 ticks.
constexpr auto kOffDoheiVO3_02_178Script = SIEGE_SCRIPT(
    "stand 860 384 0 1 0 35;"
    "finish;"
    "stand 860 384 0 1 0 5;"
    "move 860 384 791 396 8 7 0 51;"
    "stand 791 396 0 8 0 19;"
    "stand 791 396 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_02_182Script = SIEGE_SCRIPT("random 860 384 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_03_16Script = SIEGE_SCRIPT(
    "stand 880 384 0 10 0 10;"
    "stand 880 384 0 1 0 6;"
    "stand 880 384 0 10 0 10;"
    "stand 880 384 0 1 0 6;"
    "stand 880 384 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_03_37Script = SIEGE_SCRIPT("stand 880 384 0 1 0 36; stand 880 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_03_85Script = SIEGE_SCRIPT("stand 880 384 0 1 0 37; stand 880 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_03_90Script = SIEGE_SCRIPT("stand 880 384 0 1 0 44; stand 880 384 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_03_95Script = SIEGE_SCRIPT("stand 880 384 0 1 0 48; stand 880 384 8 8 0 8; hold");
// The step is 80 to the left, 69 + 11. The target 800 396 is named in the move and in both stands
// after it, and the three have to agree.
constexpr auto kOffDoheiVO3_03_177Script = SIEGE_SCRIPT(
    "stand 880 384 0 1 0 35;"
    "finish;"
    "stand 880 384 0 1 0 5;"
    "move 880 384 800 396 8 7 0 51;"
    "stand 800 396 0 8 0 21;"
    "stand 800 396 15 10 0 40;"
    "hold;");
// After finish: 5 + 51 + 19 + 40 = 115 ticks, with the slice 15 10 starting at tick 75 of that
// part.
constexpr auto kOffDoheiVO3_03_178Script = SIEGE_SCRIPT(
    "stand 880 384 0 1 0 35;"
    "finish;"
    "stand 880 384 0 1 0 5;"
    "move 880 384 800 396 8 7 0 51;"
    "stand 800 396 0 8 0 19;"
    "stand 800 396 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_03_182Script = SIEGE_SCRIPT("random 880 384 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_04_16Script = SIEGE_SCRIPT(
    "stand 848 396 0 10 0 10;"
    "stand 848 396 0 1 0 6;"
    "stand 848 396 0 10 0 10;"
    "stand 848 396 0 1 0 6;"
    "stand 848 396 0 10 0 10;"
    "hold;");
// The 36 tick wait is the same in the whole squad, so the twelve men act together even though
// several of them take a different list for the slice 8 8.
constexpr auto kOffDoheiVO3_04_37Script = SIEGE_SCRIPT("stand 848 396 0 1 0 36; stand 848 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_04_85Script = SIEGE_SCRIPT("stand 848 396 0 1 0 37; stand 848 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_04_90Script = SIEGE_SCRIPT("stand 848 396 0 1 0 44; stand 848 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_04_95Script = SIEGE_SCRIPT("stand 848 396 0 1 0 48; stand 848 396 8 8 0 8; hold");
// Steps 91 to the left, from 848 to 757, which is the furthest forward of the first six men.
constexpr auto kOffDoheiVO3_04_177Script = SIEGE_SCRIPT(
    "stand 848 396 0 1 0 35;"
    "finish;"
    "stand 848 396 0 1 0 5;"
    "move 848 396 757 408 8 7 0 51;"
    "stand 757 408 0 8 0 21;"
    "stand 757 408 15 10 0 40;"
    "hold;");
// The wait between the step and the last slice uses 0 8, the whole standing run, while the waits
// before it show one picture with 0 1. In this scene it lasts 19 ticks.
constexpr auto kOffDoheiVO3_04_178Script = SIEGE_SCRIPT(
    "stand 848 396 0 1 0 35;"
    "finish;"
    "stand 848 396 0 1 0 5;"
    "move 848 396 757 408 8 7 0 51;"
    "stand 757 408 0 8 0 19;"
    "stand 757 408 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_04_182Script = SIEGE_SCRIPT("random 848 396 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_05_16Script = SIEGE_SCRIPT(
    "stand 868 396 0 10 0 10;"
    "stand 868 396 0 1 0 6;"
    "stand 868 396 0 10 0 10;"
    "stand 868 396 0 1 0 6;"
    "stand 868 396 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_05_37Script = SIEGE_SCRIPT("stand 868 396 0 1 0 36; stand 868 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_05_85Script = SIEGE_SCRIPT("stand 868 396 0 1 0 37; stand 868 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_05_90Script = SIEGE_SCRIPT("stand 868 396 0 1 0 44; stand 868 396 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_05_95Script = SIEGE_SCRIPT("stand 868 396 0 1 0 48; stand 868 396 8 8 0 8; hold");
// Steps 102 to the left, from 868 to 766. The timing is that of the men before him, with the last
// slice beginning 77 ticks after finish.
constexpr auto kOffDoheiVO3_05_177Script = SIEGE_SCRIPT(
    "stand 868 396 0 1 0 35;"
    "finish;"
    "stand 868 396 0 1 0 5;"
    "move 868 396 766 408 8 7 0 51;"
    "stand 766 408 0 8 0 21;"
    "stand 766 408 15 10 0 40;"
    "hold;");
// Shares the 2 tick shorter wait with the other men of the group, which keeps their last slices
// together in scene 178 too.
constexpr auto kOffDoheiVO3_05_178Script = SIEGE_SCRIPT(
    "stand 868 396 0 1 0 35;"
    "finish;"
    "stand 868 396 0 1 0 5;"
    "move 868 396 766 408 8 7 0 51;"
    "stand 766 408 0 8 0 19;"
    "stand 766 408 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_05_182Script = SIEGE_SCRIPT("random 868 396 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_06_16Script = SIEGE_SCRIPT(
    "stand 888 400 0 10 0 10;"
    "stand 888 400 0 1 0 6;"
    "stand 888 400 0 10 0 10;"
    "stand 888 400 0 1 0 6;"
    "stand 888 400 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_06_37Script = SIEGE_SCRIPT("stand 888 400 0 1 0 36; stand 888 400 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_06_85Script = SIEGE_SCRIPT("stand 888 400 0 1 0 37; stand 888 400 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_06_90Script = SIEGE_SCRIPT("stand 888 400 0 1 0 44; stand 888 400 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_06_95Script = SIEGE_SCRIPT("stand 888 400 0 1 0 48; stand 888 400 8 8 0 8; hold");
// The longest step of the six, 113 from 888 to 775, still in 51 ticks. He stands furthest back at
// the start, at x 888, and so has the most ground to make up.
constexpr auto kOffDoheiVO3_06_177Script = SIEGE_SCRIPT(
    "stand 888 400 0 1 0 35;"
    "finish;"
    "stand 888 400 0 1 0 5;"
    "move 888 400 775 412 8 7 0 51;"
    "stand 775 412 0 8 0 21;"
    "stand 775 412 15 10 0 40;"
    "hold;");
// Ends the second part after 115 ticks. The numbers in the moves and stands are otherwise those of
// scene 177.
constexpr auto kOffDoheiVO3_06_178Script = SIEGE_SCRIPT(
    "stand 888 400 0 1 0 35;"
    "finish;"
    "stand 888 400 0 1 0 5;"
    "move 888 400 775 412 8 7 0 51;"
    "stand 775 412 0 8 0 19;"
    "stand 775 412 15 10 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_06_182Script = SIEGE_SCRIPT("random 888 400 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_07_16Script = SIEGE_SCRIPT(
    "stand 816 420 0 10 0 10;"
    "stand 816 420 0 1 0 6;"
    "stand 816 420 0 10 0 10;"
    "stand 816 420 0 1 0 6;"
    "stand 816 420 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_07_37Script = SIEGE_SCRIPT("stand 816 420 0 1 0 36; stand 816 420 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_07_85Script = SIEGE_SCRIPT("stand 816 420 0 1 0 37; stand 816 420 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_07_90Script = SIEGE_SCRIPT("stand 816 420 0 1 0 44; stand 816 420 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_07_95Script = SIEGE_SCRIPT("stand 816 420 0 1 0 48; stand 816 420 8 8 0 8; hold");
// Leaves right after finish, without the 5 tick wait of the men before him. The layer command
// lifts him from his row's layer 156 to 176 in the middle of the script, above the rest of squad
// 3, which ends at 161, and still below squad 2, which begins at 189. The slice 40 7 is the last
// run of his 47 picture list.
constexpr auto kOffDoheiVO3_07_177Script = SIEGE_SCRIPT(
    "stand 816 420 0 1 0 35;"
    "finish;"
    "move 816 420 760 420 8 7 0 15;"
    "move 760 420 708 400 8 7 -1 13;"
    "layer 176;"
    "move 708 400 668 428 40 7 -1 12;"
    "move 668 428 668 428 8 7 -1 37;"
    "move 668 428 668 428 30 7 0 38;"
    "hold;");
// Both moves up to the layer command and the one after it take 15, 13 and 12 ticks as in scene
// 177, so the change of layer falls on the same tick, 28 after finish. The last command takes 40
// ticks for 38.
constexpr auto kOffDoheiVO3_07_178Script = SIEGE_SCRIPT(
    "stand 816 420 0 1 0 35;"
    "finish;"
    "move 816 420 760 420 8 7 0 15;"
    "move 760 420 708 400 8 7 -1 13;"
    "layer 176;"
    "move 708 400 668 428 40 7 -1 12;"
    "move 668 428 668 428 8 7 -1 37;"
    "move 668 428 668 428 30 7 0 40;"
    "hold;");
constexpr auto kOffDoheiVO3_07_182Script = SIEGE_SCRIPT("random 816 420 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_08_16Script = SIEGE_SCRIPT(
    "stand 836 424 0 10 0 10;"
    "stand 836 424 0 1 0 6;"
    "stand 836 424 0 10 0 10;"
    "stand 836 424 0 1 0 6;"
    "stand 836 424 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_08_37Script = SIEGE_SCRIPT("stand 836 424 0 1 0 36; stand 836 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_08_85Script = SIEGE_SCRIPT("stand 836 424 0 1 0 37; stand 836 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_08_90Script = SIEGE_SCRIPT("stand 836 424 0 1 0 44; stand 836 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_08_95Script = SIEGE_SCRIPT("stand 836 424 0 1 0 48; stand 836 424 8 8 0 8; hold");
// First of the four men who run on towards the wall. After finish he needs 21 + 22 + 22 + 12 = 77
// ticks to reach 646 290 and stands there for 38, which makes 115. The slices pass through all the
// runs of kOffDoheiVO3_08_177Frames behind the standing one: 8 7, 15 7 and 22 8.
constexpr auto kOffDoheiVO3_08_177Script = SIEGE_SCRIPT(
    "stand 836 424 0 1 0 35;"
    "finish;"
    "move 836 424 776 394 8 7 0 21;"
    "move 776 394 726 344 15 7 0 22;"
    "move 726 344 656 330 15 7 -1 22;"
    "move 656 330 646 290 22 8 0 12;"
    "stand 646 290 22 8 -1 38;"
    "hold;");
// The arrival comes 2 ticks later than in scene 177, at 21 + 22 + 23 + 13 = 79. The closing stand
// stays at 38 ticks, so the second part is 117 long. For these four men the legs take up the
// difference, not the stand.
constexpr auto kOffDoheiVO3_08_178Script = SIEGE_SCRIPT(
    "stand 836 424 0 1 0 35;"
    "finish;"
    "move 836 424 776 394 8 7 0 21;"
    "move 776 394 726 344 15 7 0 22;"
    "move 726 344 656 330 15 7 -1 23;"
    "move 656 330 646 290 22 8 0 13;"
    "stand 646 290 22 8 -1 38;"
    "hold;");
constexpr auto kOffDoheiVO3_08_182Script = SIEGE_SCRIPT("random 836 424 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_09_16Script = SIEGE_SCRIPT(
    "stand 852 424 0 10 0 10;"
    "stand 852 424 0 1 0 6;"
    "stand 852 424 0 10 0 10;"
    "stand 852 424 0 1 0 6;"
    "stand 852 424 0 10 0 10;"
    "hold;");
// Scene 37 keeps him in place for 44 ticks, at the row's start position 852 424. The list of this
// choice is his alone, so its second half can be changed without touching another man.
constexpr auto kOffDoheiVO3_09_37Script = SIEGE_SCRIPT("stand 852 424 0 1 0 36; stand 852 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_09_85Script = SIEGE_SCRIPT("stand 852 424 0 1 0 37; stand 852 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_09_90Script = SIEGE_SCRIPT("stand 852 424 0 1 0 44; stand 852 424 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_09_95Script = SIEGE_SCRIPT("stand 852 424 0 1 0 48; stand 852 424 8 8 0 8; hold");
// Divides the 77 ticks in another way, 19 + 21 + 25 + 12, as his third leg is longer than the
// eighth man's, 742 344 to 662 312. The arrival at 652 272 still falls on the same tick as that of
// his neighbours.
constexpr auto kOffDoheiVO3_09_177Script = SIEGE_SCRIPT(
    "stand 852 424 0 1 0 35;"
    "finish;"
    "move 852 424 792 394 8 7 0 19;"
    "move 792 394 742 344 15 7 0 21;"
    "move 742 344 662 312 15 7 -1 25;"
    "move 662 312 652 272 22 8 0 12;"
    "stand 652 272 22 8 -1 38;"
    "hold;");
// The two extra ticks go into the first and the third leg: 20 + 21 + 26 + 12 = 79, then 38 ticks
// of standing.
constexpr auto kOffDoheiVO3_09_178Script = SIEGE_SCRIPT(
    "stand 852 424 0 1 0 35;"
    "finish;"
    "move 852 424 792 394 8 7 0 20;"
    "move 792 394 742 344 15 7 0 21;"
    "move 742 344 662 312 15 7 -1 26;"
    "move 662 312 652 272 22 8 0 12;"
    "stand 652 272 22 8 -1 38;"
    "hold;");
constexpr auto kOffDoheiVO3_09_182Script = SIEGE_SCRIPT("random 852 424 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_10_16Script = SIEGE_SCRIPT(
    "stand 824 448 0 10 0 10;"
    "stand 824 448 0 1 0 6;"
    "stand 824 448 0 10 0 10;"
    "stand 824 448 0 1 0 6;"
    "stand 824 448 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_10_37Script = SIEGE_SCRIPT("stand 824 448 0 1 0 36; stand 824 448 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_10_85Script = SIEGE_SCRIPT("stand 824 448 0 1 0 37; stand 824 448 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_10_90Script = SIEGE_SCRIPT("stand 824 448 0 1 0 44; stand 824 448 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_10_95Script = SIEGE_SCRIPT("stand 824 448 0 1 0 48; stand 824 448 8 8 0 8; hold");
// Waits 5 ticks after finish, so his four legs must be faster: 5 + 18 + 19 + 23 + 12 = 77. With
// the 38 tick stand at 658 258 that is 115.
constexpr auto kOffDoheiVO3_10_177Script = SIEGE_SCRIPT(
    "stand 824 448 0 1 0 35;"
    "finish;"
    "stand 824 448 0 1 0 5;"
    "move 824 448 764 418 8 7 0 18;"
    "move 764 418 714 368 15 7 0 19;"
    "move 714 368 668 298 15 7 -1 23;"
    "move 668 298 658 258 22 8 0 12;"
    "stand 658 258 22 8 -1 38;"
    "hold;");
// Three legs get a tick more and the last one a tick less than in scene 177: 5 + 19 + 20 + 24 + 11
// = 79. Single legs can be adjusted freely as long as this sum is kept.
constexpr auto kOffDoheiVO3_10_178Script = SIEGE_SCRIPT(
    "stand 824 448 0 1 0 35;"
    "finish;"
    "stand 824 448 0 1 0 5;"
    "move 824 448 764 418 8 7 0 19;"
    "move 764 418 714 368 15 7 0 20;"
    "move 714 368 668 298 15 7 -1 24;"
    "move 668 298 658 258 22 8 0 11;"
    "stand 658 258 22 8 -1 38;"
    "hold;");
constexpr auto kOffDoheiVO3_10_182Script = SIEGE_SCRIPT("random 824 448 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_11_16Script = SIEGE_SCRIPT(
    "stand 856 452 0 10 0 10;"
    "stand 856 452 0 1 0 6;"
    "stand 856 452 0 10 0 10;"
    "stand 856 452 0 1 0 6;"
    "stand 856 452 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_11_37Script = SIEGE_SCRIPT("stand 856 452 0 1 0 36; stand 856 452 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_11_85Script = SIEGE_SCRIPT("stand 856 452 0 1 0 37; stand 856 452 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_11_90Script = SIEGE_SCRIPT("stand 856 452 0 1 0 44; stand 856 452 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_11_95Script = SIEGE_SCRIPT("stand 856 452 0 1 0 48; stand 856 452 8 8 0 8; hold");
// Has one leg fewer than the eighth, ninth and tenth man: from 746 372 he goes straight to 665 244
// with the slice 22 8, in 37 ticks. The sum is 5 + 17 + 18 + 37 = 77 all the same, so he arrives
// together with them.
constexpr auto kOffDoheiVO3_11_177Script = SIEGE_SCRIPT(
    "stand 856 452 0 1 0 35;"
    "finish;"
    "stand 856 452 0 1 0 5;"
    "move 856 452 796 422 8 7 0 17;"
    "move 796 422 746 372 15 7 0 18;"
    "move 746 372 665 244 22 8 0 37;"
    "stand 665 244 22 8 -1 38;"
    "hold;");
// The long last leg takes 39 ticks instead of 37, which moves the arrival to tick 79 after finish,
// as for the other three men who run on.
constexpr auto kOffDoheiVO3_11_178Script = SIEGE_SCRIPT(
    "stand 856 452 0 1 0 35;"
    "finish;"
    "stand 856 452 0 1 0 5;"
    "move 856 452 796 422 8 7 0 17;"
    "move 796 422 746 372 15 7 0 18;"
    "move 746 372 665 244 22 8 0 39;"
    "stand 665 244 22 8 -1 38;"
    "hold;");
constexpr auto kOffDoheiVO3_11_182Script = SIEGE_SCRIPT("random 856 452 0 10 4 100; hold");
constexpr auto kOffDoheiVO3_12_16Script = SIEGE_SCRIPT(
    "stand 844 472 0 10 0 10;"
    "stand 844 472 0 1 0 6;"
    "stand 844 472 0 10 0 10;"
    "stand 844 472 0 1 0 6;"
    "stand 844 472 0 10 0 10;"
    "hold;");
constexpr auto kOffDoheiVO3_12_37Script = SIEGE_SCRIPT("stand 844 472 0 1 0 36; stand 844 472 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_12_85Script = SIEGE_SCRIPT("stand 844 472 0 1 0 37; stand 844 472 8 8 0 8; hold");
// The wait of 44 ticks and the 8 ticks of the slice 8 8 end at tick 52, at the same moment as for
// the other men in scene 90.
constexpr auto kOffDoheiVO3_12_90Script = SIEGE_SCRIPT("stand 844 472 0 1 0 44; stand 844 472 8 8 0 8; hold");
constexpr auto kOffDoheiVO3_12_95Script = SIEGE_SCRIPT("stand 844 472 0 1 0 48; stand 844 472 8 8 0 8; hold");
// Stops at 736 444 after 5 + 30 = 35 ticks and then waits and plays the ten pictures from index 23
// twice: 21 + 20 + 21 + 20 = 82, which gives 117. The start is 23 and not 15 because his list has
// an eight picture run in between.
constexpr auto kOffDoheiVO3_12_177Script = SIEGE_SCRIPT(
    "stand 844 472 0 1 0 35;"
    "finish;"
    "stand 844 472 0 1 0 5;"
    "move 844 472 736 444 8 7 0 30;"
    "stand 736 444 0 8 0 21;"
    "stand 736 444 23 10 0 20;"
    "stand 736 444 0 8 0 21;"
    "stand 736 444 23 10 0 20;"
    "hold;");
// Each of the two waits is 1 tick shorter than in scene 177, so the part after finish is 5 + 30 +
// 20 + 20 + 20 + 20 = 115 ticks, the same as for the first six men.
constexpr auto kOffDoheiVO3_12_178Script = SIEGE_SCRIPT(
    "stand 844 472 0 1 0 35;"
    "finish;"
    "stand 844 472 0 1 0 5;"
    "move 844 472 736 444 8 7 0 30;"
    "stand 736 444 0 8 0 20;"
    "stand 736 444 23 10 0 20;"
    "stand 736 444 0 8 0 20;"
    "stand 736 444 23 10 0 20;"
    "hold;");
constexpr auto kOffDoheiVO3_12_182Script = SIEGE_SCRIPT("random 844 472 0 10 4 100; hold");

// Frame lists.
constexpr int kOffDoheiVO1_01_7Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397};
// Ten pictures, all of them needed by the slice 0 10. The list carries the first man's name but
// serves the whole of squad 1 in scene 16, so an edit shows in all twelve men.
constexpr int kOffDoheiVO1_01_16Frames[] = {5430, 5431, 5432, 5433, 5434, 5435, 5436, 5437, 5438, 5439};
// Three runs in a fixed order: eight standing pictures at 0 to 7, seven running ones at 8 to 14
// and eight more at 15 to 22. The scripts of the first and the eighth man address the runs by
// these numbers, so a picture added in front would shift every slice behind it.
constexpr int kOffDoheiVO1_01_17Frames[] = {5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467, 5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419};
// Four runs of ten pictures each, as the 10 and the 4 in the random command require. The first run
// is the same 5430 to 5439 as in scene 16. The runs are not in rising order, so the list cannot be
// replaced by a simple range.
constexpr int kOffDoheiVO1_01_182Frames[] = {5430, 5431, 5432, 5433, 5434, 5435, 5436, 5437, 5438, 5439, 5420, 5421, 5422, 5423, 5424, 5425, 5426, 5427, 5428, 5429, 5450, 5451, 5452, 5453, 5454, 5455, 5456, 5457, 5458, 5459, 5440, 5441, 5442, 5443, 5444, 5445, 5446, 5447, 5448, 5449};
// The eight standing pictures of squad 1. The first one, 5460, is also the pictureId of the twelve
// rows, so the script for scene 193 starts from the picture that the row itself names.
constexpr int kOffDoheiVO1_01_193Frames[] = {5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467};
// The running pictures come first here, so they start at 0 and the second run at 7. A script
// written for kOffDoheiVO1_01_17Frames, with slices at 8 and 15, does not fit this list: 15 is
// already past its last index, 14.
constexpr int kOffDoheiVO1_02_17Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419};
// The 15 pictures of kOffDoheiVO1_02_17Frames with the eight standing ones added at the end. That
// way the slices 0 7 and 7 8 keep their numbers and the standing run is found at 15.
constexpr int kOffDoheiVO1_02_177Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419, 5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467};
// Begins like the first man's list, but the run from index 15 on is the ten pictures of scene 16.
// This is the list of the men who stop in the field; their last slice, 15 10, ends at index 24,
// the last of the 25.
constexpr int kOffDoheiVO1_04_17Frames[] = {5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467, 5391, 5392, 5393, 5394, 5395, 5396, 5397, 5430, 5431, 5432, 5433, 5434, 5435, 5436, 5437, 5438, 5439};
// Four runs at 0, 7, 15 and 22, with 7, 8, 7 and 10 pictures, 32 in all. The fifth man's closing
// stand, 22 10, ends at the last index, 31.
constexpr int kOffDoheiVO1_05_17Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419, 6613, 6614, 6615, 6616, 6617, 6618, 6619, 6684, 6685, 6686, 6687, 6688, 6689, 6690, 6691, 6692, 6693};
// The same layout as for scene 17, but with 6606 to 6612 at index 15 in place of 6613 to 6619. It
// goes with the last move of scene 18, which runs in the other direction in x.
constexpr int kOffDoheiVO1_05_18Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419, 6606, 6607, 6608, 6609, 6610, 6611, 6612, 6684, 6685, 6686, 6687, 6688, 6689, 6690, 6691, 6692, 6693};
// The list for scene 17 with the standing run added at index 32. Everything in front keeps its
// index, so the slices 0 7 and 7 8 mean the same here as there.
constexpr int kOffDoheiVO1_05_177Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419, 6613, 6614, 6615, 6616, 6617, 6618, 6619, 6684, 6685, 6686, 6687, 6688, 6689, 6690, 6691, 6692, 6693, 5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467};
// Extends the list for scene 18 in the same way as the one above extends that for scene 17: 32
// pictures, then the eight standing ones at 32 to 39.
constexpr int kOffDoheiVO1_05_178Frames[] = {5391, 5392, 5393, 5394, 5395, 5396, 5397, 5412, 5413, 5414, 5415, 5416, 5417, 5418, 5419, 6606, 6607, 6608, 6609, 6610, 6611, 6612, 6684, 6685, 6686, 6687, 6688, 6689, 6690, 6691, 6692, 6693, 5460, 5461, 5462, 5463, 5464, 5465, 5466, 5467};
// Seven running pictures, shared by the eleven men of squad 2 in scene 10, where the slice 0 7
// uses all of them.
constexpr int kOffDoheiVO2_01_10Frames[] = {5539, 5540, 5541, 5542, 5543, 5544, 5545};
// Eight standing pictures and eight others, the layout that the scripts with 0 1 and 8 8 expect.
// All the 16 picture lists of squads 2 and 3 are built this way, so one can replace another within
// a squad without a change to the script.
constexpr int kOffDoheiVO2_01_27Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5722, 5723, 5724, 5725, 5726, 5727, 5728, 5729};
// Holds 5666 to 5673 in the second half. The ninth man uses this list for scenes 27, 32 and 185,
// so its name tells where it is first used and not the one scene it belongs to.
constexpr int kOffDoheiVO2_01_100Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5666, 5667, 5668, 5669, 5670, 5671, 5672, 5673};
// The ten pictures for scenes 50 to 54. They return as the second run in the list for scene 182.
constexpr int kOffDoheiVO2_01_50Frames[] = {5568, 5569, 5570, 5571, 5572, 5573, 5574, 5575, 5576, 5577};
// Here the ten pictures of scene 50 are the second run, at 10 to 19, while in squads 1 and 3 the
// list for scene 182 begins with the pictures of scene 16. The lists of the squads are alike in
// size but not in the order of their runs.
constexpr int kOffDoheiVO2_01_182Frames[] = {5578, 5579, 5580, 5581, 5582, 5583, 5584, 5585, 5586, 5587, 5568, 5569, 5570, 5571, 5572, 5573, 5574, 5575, 5576, 5577, 5598, 5599, 5600, 5601, 5602, 5603, 5604, 5605, 5606, 5607, 5588, 5589, 5590, 5591, 5592, 5593, 5594, 5595, 5596, 5597};
// Eight standing pictures from 5658 on, which is also the pictureId of the squad 2 rows.
constexpr int kOffDoheiVO2_01_193Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665};
// The list used most for the slice 8 8 in squad 2: the second, fourth, sixth, seventh, eighth and
// tenth man take it for scene 27, and the eleventh for scene 100.
constexpr int kOffDoheiVO2_02_27Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5706, 5707, 5708, 5709, 5710, 5711, 5712, 5713};
// Counterpart of the list above for scene 100. The eleventh man has the two the other way round
// and takes this one for scenes 27, 32 and 185.
constexpr int kOffDoheiVO2_02_100Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5698, 5699, 5700, 5701, 5702, 5703, 5704, 5705};
// Second half 5674 to 5681, used by the third and the fifth man in scenes 27, 32 and 185.
constexpr int kOffDoheiVO2_03_27Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5674, 5675, 5676, 5677, 5678, 5679, 5680, 5681};
// Second half 5714 to 5721, used for scene 100 by the third and the ninth man.
constexpr int kOffDoheiVO2_03_100Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5714, 5715, 5716, 5717, 5718, 5719, 5720, 5721};
// The ten pictures of squad 3's volley. They come back at index 15 of kOffDoheiVO3_01_177Frames
// and at index 23 of kOffDoheiVO3_12_177Frames, which is where the last slices of those scripts
// point.
constexpr int kOffDoheiVO3_01_16Frames[] = {5776, 5777, 5778, 5779, 5780, 5781, 5782, 5783, 5784, 5785};
// Ends with 5877, the last number of the first picture range in the rows. A higher picture would
// need a wider range.
constexpr int kOffDoheiVO3_01_37Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5870, 5871, 5872, 5873, 5874, 5875, 5876, 5877};
// The standard list for the slice 8 8 in squad 3. Some men also take it for scene 37, where others
// have a list of their own.
constexpr int kOffDoheiVO3_01_85Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5846, 5847, 5848, 5849, 5850, 5851, 5852, 5853};
// Standing run at 0, running pictures at 8 and the volley at 15, 25 pictures in all. The first six
// men of squad 3 share it in scenes 177 and 178.
constexpr int kOffDoheiVO3_01_177Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5751, 5752, 5753, 5754, 5755, 5756, 5757, 5776, 5777, 5778, 5779, 5780, 5781, 5782, 5783, 5784, 5785};
// Squad 3's four runs of ten for scene 182, beginning with the volley of scene 16 as in squad 1.
constexpr int kOffDoheiVO3_01_182Frames[] = {5776, 5777, 5778, 5779, 5780, 5781, 5782, 5783, 5784, 5785, 5766, 5767, 5768, 5769, 5770, 5771, 5772, 5773, 5774, 5775, 5796, 5797, 5798, 5799, 5800, 5801, 5802, 5803, 5804, 5805, 5786, 5787, 5788, 5789, 5790, 5791, 5792, 5793, 5794, 5795};
constexpr int kOffDoheiVO3_01_193Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813};
// Used for scene 37 by the second, fifth, eighth, tenth and twelfth man, and by the ninth and
// eleventh for scenes 85, 90, 95 and 105.
constexpr int kOffDoheiVO3_02_37Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5854, 5855, 5856, 5857, 5858, 5859, 5860, 5861};
// The fourth man takes it for scene 37, the seventh for scenes 85, 90, 95 and 105.
constexpr int kOffDoheiVO3_04_37Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5822, 5823, 5824, 5825, 5826, 5827, 5828, 5829};
// Serves the sixth man alone, for the four scenes 85, 90, 95 and 105.
constexpr int kOffDoheiVO3_06_85Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5862, 5863, 5864, 5865, 5866, 5867, 5868, 5869};
// The longest list, 47 pictures in six runs that start at 0, 8, 15, 22, 30 and 40. The last two
// runs lie outside the 5384 to 5877 block, which is why the rows name further picture ranges.
constexpr int kOffDoheiVO3_07_177Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5737, 5738, 5739, 5740, 5741, 5742, 5743, 5730, 5731, 5732, 5733, 5734, 5735, 5736, 5758, 5759, 5760, 5761, 5762, 5763, 5764, 5765, 7044, 7045, 7046, 7047, 7048, 7049, 7050, 7051, 7052, 7053, 6987, 6988, 6989, 6990, 6991, 6992, 6993};
// The first four runs of the seventh man's list, with the same starts at 0, 8, 15 and 22. The men
// 08 to 11 share it in scenes 177 and 178.
constexpr int kOffDoheiVO3_08_177Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5737, 5738, 5739, 5740, 5741, 5742, 5743, 5730, 5731, 5732, 5733, 5734, 5735, 5736, 5758, 5759, 5760, 5761, 5762, 5763, 5764, 5765};
constexpr int kOffDoheiVO3_09_37Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5838, 5839, 5840, 5841, 5842, 5843, 5844, 5845};
// Without the 5730 run of the list for 08 to 11, so the 5758 run moves up to 15 and the volley
// pictures follow at 23 to 32. Scripts for one of the two lists do not fit the other.
constexpr int kOffDoheiVO3_12_177Frames[] = {5806, 5807, 5808, 5809, 5810, 5811, 5812, 5813, 5737, 5738, 5739, 5740, 5741, 5742, 5743, 5758, 5759, 5760, 5761, 5762, 5763, 5764, 5765, 5776, 5777, 5778, 5779, 5780, 5781, 5782, 5783, 5784, 5785};

// ----------------------------------------------------------------- squad 1
constexpr SiegeSceneChoice kOffDoheiUnitVO1_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_17Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_18Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_177Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_178Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
// Has to name the same scenes as kOffDoheiUnitVO1_01Choices: 7, 16 to 18, 177, 178, 182 and 193. A
// scene added here alone would be animated without a script, and one added to the choices alone
// would stay still.
SiegeCreateMode OffDoheiUnitVO1_01Mode(int s) {
  // The ranges join neighbouring scenes: 17 passes through 16 to 18, while 19 matches none of the
  // tests and goes on to kSiegeStill.
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// Both ends belong to a range: 5877, 6693, 6993 and 7053 all appear in the frame lists, and so do
// 6606, 6987 and 7044. A new picture outside the four pairs needs a wider or a further pair.
constexpr std::pair<int, int> kOffDoheiUnitVO1_01Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Ties together what the squad 1 script and list names leave apart: start position, layer, mode
// function and choices. The initialisers must keep the order in which SiegeMemberRow declares its
// fields, as C++ demands. The position 672 636 is repeated in the seven scripts of this man that
// have coordinates, so moving him means changing those too.
const SiegeMemberRow kOffDoheiUnitVO1_01{.name = "CWarKoujousenOffDoheiUnitVO1_01",
                                         .pictureId = 5460,
                                         .startX = 672,
                                         .startY = 636,
                                         .layer = 214,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_01Mode,
                                         .choices = kOffDoheiUnitVO1_01Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_01Ranges};
// Scenes 17 and 18 take the 15 picture list and 177 and 178 the 23 picture one, because the latter
// two open with a standing picture at index 15. Swapped, that opening would point past the end of
// the shorter list.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_02Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_17Script),
     .frames = Fl(kOffDoheiVO1_02_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_18Script),
     .frames = Fl(kOffDoheiVO1_02_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_177Script),
     .frames = Fl(kOffDoheiVO1_02_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_178Script),
     .frames = Fl(kOffDoheiVO1_02_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_02_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
// Takes the same scenes as the first man's function; the choices of both name the same eight.
// Scene 178 gives kSiegeAnimate, 179 gives kSiegeStill.
SiegeCreateMode OffDoheiUnitVO1_02Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// The same four pairs as in the other rows, although this man's lists stay between 5391 and 5467
// and would need the first pair alone.
constexpr std::pair<int, int> kOffDoheiUnitVO1_02Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// The layers of squad 1 count up by one per man, 214 to 225, and startY never falls along the way,
// 636 to 712. A man moved up or down past his neighbours would break that order unless his layer
// changes too.
const SiegeMemberRow kOffDoheiUnitVO1_02{.name = "CWarKoujousenOffDoheiUnitVO1_02",
                                         .pictureId = 5460,
                                         .startX = 640,
                                         .startY = 648,
                                         .layer = 215,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_02Mode,
                                         .choices = kOffDoheiUnitVO1_02Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_02Ranges};
// Takes the second man's list in each of the eight scenes; what differs is the scripts. Their
// slices therefore have to stay in the layout of that man, with the running pictures at 0.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_03Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_17Script),
     .frames = Fl(kOffDoheiVO1_02_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_18Script),
     .frames = Fl(kOffDoheiVO1_02_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_177Script),
     .frames = Fl(kOffDoheiVO1_02_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_178Script),
     .frames = Fl(kOffDoheiVO1_02_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_03_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_03Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_03Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// The scripts with coordinates all begin at 660 652, the position given here, so there is no jump
// when a scene starts to animate.
const SiegeMemberRow kOffDoheiUnitVO1_03{.name = "CWarKoujousenOffDoheiUnitVO1_03",
                                         .pictureId = 5460,
                                         .startX = 660,
                                         .startY = 652,
                                         .layer = 216,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_03Mode,
                                         .choices = kOffDoheiUnitVO1_03Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_03Ranges};
// One list of 25 pictures serves the scenes 17, 18, 177 and 178. That works because it already has
// the standing pictures in front, so the opening stands of 177 and 178 need no longer list.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_04Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_04_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
// The three tests with a single number and the two with a range cover exactly eight scenes: 7,
// then 16, 17 and 18, then 177 and 178, then 182 and 193. The choices above have one entry for
// each.
SiegeCreateMode OffDoheiUnitVO1_04Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_04Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Layer 217 is set once here and is not changed by the man's scripts, as none of them has a layer
// command.
const SiegeMemberRow kOffDoheiUnitVO1_04{.name = "CWarKoujousenOffDoheiUnitVO1_04",
                                         .pictureId = 5460,
                                         .startX = 700,
                                         .startY = 656,
                                         .layer = 217,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_04Mode,
                                         .choices = kOffDoheiUnitVO1_04Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_04Ranges};
// Needs four lists for scenes 17, 18, 177 and 178, where the other men of the squad manage with
// one or two. Script and list have to stay paired: 17 and 177 go with the 6613 run, 18 and 178
// with the 6606 run.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_05Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_17Script),
     .frames = Fl(kOffDoheiVO1_05_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_18Script),
     .frames = Fl(kOffDoheiVO1_05_18Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_177Script),
     .frames = Fl(kOffDoheiVO1_05_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_178Script),
     .frames = Fl(kOffDoheiVO1_05_178Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_05_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_05Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// Here the second pair is needed as well: the lists of this man reach from 6606 to 6693, the exact
// ends of that pair.
constexpr std::pair<int, int> kOffDoheiUnitVO1_05Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO1_05{.name = "CWarKoujousenOffDoheiUnitVO1_05",
                                         .pictureId = 5460,
                                         .startX = 632,
                                         .startY = 668,
                                         .layer = 218,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_05Mode,
                                         .choices = kOffDoheiUnitVO1_05Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_05Ranges};
// Shares the list named after the fourth man for scenes 17, 18, 177 and 178, since both stop in
// the field and end on the slice 15 10.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_06Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_06_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_06Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_06Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Stands at the same height as the seventh man, 672, and 36 to the left of him. With equal startY
// the layers, 219 and 220, decide between the two.
const SiegeMemberRow kOffDoheiUnitVO1_06{.name = "CWarKoujousenOffDoheiUnitVO1_06",
                                         .pictureId = 5460,
                                         .startX = 672,
                                         .startY = 672,
                                         .layer = 219,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_06Mode,
                                         .choices = kOffDoheiUnitVO1_06Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_06Ranges};
// Lists are the same as for the sixth man in all eight scenes. With equal timing in the scripts
// too, the two differ in nothing but position and layer.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_07Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_07_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_07Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_07Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Its 708 is the largest startX of squad 1. The run of scene 17 starts there, and so do the other
// scripts with coordinates.
const SiegeMemberRow kOffDoheiUnitVO1_07{.name = "CWarKoujousenOffDoheiUnitVO1_07",
                                         .pictureId = 5460,
                                         .startX = 708,
                                         .startY = 672,
                                         .layer = 220,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_07Mode,
                                         .choices = kOffDoheiUnitVO1_07Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_07Ranges};
// Goes back to the first man's list for scenes 17, 18, 177 and 178, because he runs on to the wall
// and ends on the slice 15 8. With the list of the men in the field, the same numbers would show
// the volley pictures.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_08Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_17Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_18Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_177Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_178Script),
     .frames = Fl(kOffDoheiVO1_01_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_08_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
// Scene 193 is part of the test although its script names no position of this man; without it the
// shared script would be listed in the choices but the man would stand still.
SiegeCreateMode OffDoheiUnitVO1_08Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_08Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO1_08{.name = "CWarKoujousenOffDoheiUnitVO1_08",
                                         .pictureId = 5460,
                                         .startX = 628,
                                         .startY = 692,
                                         .layer = 221,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_08Mode,
                                         .choices = kOffDoheiUnitVO1_08Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_08Ranges};
// Each entry covers a single scene, with firstScene equal to lastScene, even where neighbours like
// 17 and 18 share a list: their scripts differ in length, so they cannot be joined.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_09Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_09_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_09Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_09Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// The variant is -1 in each of this man's choices and hasVariant is false here. The two go
// together in all rows of the three squads.
const SiegeMemberRow kOffDoheiUnitVO1_09{.name = "CWarKoujousenOffDoheiUnitVO1_09",
                                         .pictureId = 5460,
                                         .startX = 660,
                                         .startY = 696,
                                         .layer = 222,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_09Mode,
                                         .choices = kOffDoheiUnitVO1_09Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_09Ranges};
// Follows the pattern of the men in the field: his own script in seven scenes, the common one in
// 193, and lists that belong to the squad.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_10Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_10_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_10Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_10Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Shares startY 696 with the ninth man and has the next layer, 223.
const SiegeMemberRow kOffDoheiUnitVO1_10{.name = "CWarKoujousenOffDoheiUnitVO1_10",
                                         .pictureId = 5460,
                                         .startX = 696,
                                         .startY = 696,
                                         .layer = 223,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_10Mode,
                                         .choices = kOffDoheiUnitVO1_10Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_10Ranges};
// Scripts for 177 and 178 repeat those for 17 and 18 after finish, which is why one list can serve
// the four entries.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_11Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_11_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
// A scene tested here but absent from the choices would have no entry to take a script from. Both
// have to grow together if the squad gets a new scene.
SiegeCreateMode OffDoheiUnitVO1_11Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_11Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO1_11{.name = "CWarKoujousenOffDoheiUnitVO1_11",
                                         .pictureId = 5460,
                                         .startX = 640,
                                         .startY = 704,
                                         .layer = 224,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_11Mode,
                                         .choices = kOffDoheiUnitVO1_11Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_11Ranges};
// Last man of squad 1. His script for scene 193 is the one defined among the first man's scripts;
// a change to that one reaches him and every other row.
constexpr SiegeSceneChoice kOffDoheiUnitVO1_12Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_7Script),
     .frames = Fl(kOffDoheiVO1_01_7Frames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_16Script),
     .frames = Fl(kOffDoheiVO1_01_16Frames)},
    {.firstScene = 17,
     .lastScene = 17,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_17Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 18,
     .lastScene = 18,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_18Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_177Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_178Script),
     .frames = Fl(kOffDoheiVO1_04_17Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_12_182Script),
     .frames = Fl(kOffDoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO1_12Mode(int s) {
  if (s == 7 || (s >= 16 && s <= 18) || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO1_12Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// The highest startY of the squad, 712, goes with its highest layer, 225. Squad 2 ends at 199 and
// squad 3 at 161, so the three squads occupy separate blocks of layers.
const SiegeMemberRow kOffDoheiUnitVO1_12{.name = "CWarKoujousenOffDoheiUnitVO1_12",
                                         .pictureId = 5460,
                                         .startX = 692,
                                         .startY = 712,
                                         .layer = 225,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO1_12Mode,
                                         .choices = kOffDoheiUnitVO1_12Choices,
                                         .pictureRanges = kOffDoheiUnitVO1_12Ranges};

// ----------------------------------------------------------------- squad 2
constexpr SiegeSceneChoice kOffDoheiUnitVO2_01Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_27Script),
     .frames = Fl(kOffDoheiVO2_01_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_27Script),
     .frames = Fl(kOffDoheiVO2_01_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_32Script),
     .frames = Fl(kOffDoheiVO2_01_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_100Script),
     .frames = Fl(kOffDoheiVO2_01_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_01_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
// Squad 2 has a different set: 10, 27, 32, 50 to 54, 100, 182, 185 and 193, twelve scenes for
// twelve choices. Of these it shares 182 and 193 with the other two squads.
SiegeCreateMode OffDoheiUnitVO2_01Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// The pictures of squad 2 lie between 5539 and 5729, within the first pair. The remaining pairs
// are the same as in the other rows.
constexpr std::pair<int, int> kOffDoheiUnitVO2_01Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Takes 5658 as its picture, the first of squad 2's standing run. Six scripts of this man name 828
// 520, and they have to follow if startX or startY changes.
const SiegeMemberRow kOffDoheiUnitVO2_01{.name = "CWarKoujousenOffDoheiUnitVO2_01",
                                         .pictureId = 5658,
                                         .startX = 828,
                                         .startY = 520,
                                         .layer = 189,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_01Mode,
                                         .choices = kOffDoheiUnitVO2_01Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_01Ranges};
// The entries are not sorted by scene: 185 stands after 27, whose script and list it shares, and
// 100 before 50. As no two entries cover the same scene, their order does not change which one
// fits.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_02Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_02_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
// The range 50 to 54 stands for five entries of the choices that share one script and one list. A
// scene such as 55 falls outside it and gives kSiegeStill.
SiegeCreateMode OffDoheiUnitVO2_02Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_02Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Layer 190 although startY is 544 and the next man's 540. In squad 2 the layers follow the
// numbering of the men and not strictly their height.
const SiegeMemberRow kOffDoheiUnitVO2_02{.name = "CWarKoujousenOffDoheiUnitVO2_02",
                                         .pictureId = 5658,
                                         .startX = 772,
                                         .startY = 544,
                                         .layer = 190,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_02Mode,
                                         .choices = kOffDoheiUnitVO2_02Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_02Ranges};
// Scenes 27, 32 and 185 go together with the 5674 run, scene 100 with the 5714 run. Each pair of
// lists shares the first eight pictures, so the wait looks the same before either.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_03Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_27Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_27Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_32Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_100Script),
     .frames = Fl(kOffDoheiVO2_03_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_03_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_03Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_03Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Stands at 800 540, the point from which all six of his own scripts start. Layers run from 189 to
// 199 through the squad without a gap.
const SiegeMemberRow kOffDoheiUnitVO2_03{.name = "CWarKoujousenOffDoheiUnitVO2_03",
                                         .pictureId = 5658,
                                         .startX = 800,
                                         .startY = 540,
                                         .layer = 191,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_03Mode,
                                         .choices = kOffDoheiUnitVO2_03Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_03Ranges};
// Takes the same two 16 picture lists as the second man, 02_27 for scenes 27, 32 and 185 and
// 02_100 for scene 100.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_04Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_04_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_04Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_04Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO2_04{.name = "CWarKoujousenOffDoheiUnitVO2_04",
                                         .pictureId = 5658,
                                         .startX = 824,
                                         .startY = 548,
                                         .layer = 192,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_04Mode,
                                         .choices = kOffDoheiUnitVO2_04Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_04Ranges};
// Combines lists of two other men: the third man's for scenes 27, 32 and 185 and the first man's
// for scene 100. That is possible because both are laid out as eight standing pictures and eight
// more.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_05Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_27Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_27Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_32Script),
     .frames = Fl(kOffDoheiVO2_03_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_100Script),
     .frames = Fl(kOffDoheiVO2_01_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_05_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_05Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_05Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Shares startY 564 with the sixth man, at x 776 against 792. Their layers are 193 and 194.
const SiegeMemberRow kOffDoheiUnitVO2_05{.name = "CWarKoujousenOffDoheiUnitVO2_05",
                                         .pictureId = 5658,
                                         .startX = 776,
                                         .startY = 564,
                                         .layer = 193,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_05Mode,
                                         .choices = kOffDoheiUnitVO2_05Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_05Ranges};
// Scenes 50 to 54 are five entries with the same script. They could be played differently one day
// by changing a single entry; as they stand, the man fires alike in all five.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_06Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_06_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_06Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_06Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO2_06{.name = "CWarKoujousenOffDoheiUnitVO2_06",
                                         .pictureId = 5658,
                                         .startX = 792,
                                         .startY = 564,
                                         .layer = 194,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_06Mode,
                                         .choices = kOffDoheiUnitVO2_06Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_06Ranges};
// The lists are those of the second, fourth, sixth, eighth and tenth man in every scene; the
// scripts bring in the position 816 576.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_07Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_07_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
// The test accepts 185 on its own, apart from 182, since 183 and 184 have no entry in the choices
// and must give kSiegeStill.
SiegeCreateMode OffDoheiUnitVO2_07Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_07Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO2_07{.name = "CWarKoujousenOffDoheiUnitVO2_07",
                                         .pictureId = 5658,
                                         .startX = 816,
                                         .startY = 576,
                                         .layer = 195,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_07Mode,
                                         .choices = kOffDoheiUnitVO2_07Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_07Ranges};
// Scene 185 takes the script and list of scene 27, so a change to that script alters both scenes
// at once.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_08Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_08_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_08Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_08Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// The smallest startX of the squad, 760. The run of scene 10 leads him from there to 601, further
// left than any other man of squad 2.
const SiegeMemberRow kOffDoheiUnitVO2_08{.name = "CWarKoujousenOffDoheiUnitVO2_08",
                                         .pictureId = 5658,
                                         .startX = 760,
                                         .startY = 580,
                                         .layer = 196,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_08Mode,
                                         .choices = kOffDoheiUnitVO2_08Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_08Ranges};
// Uses kOffDoheiVO2_01_100Frames for scenes 27, 32 and 185, and the third man's list for scene
// 100. The 100 in the first name is no reference to the scene played here.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_09Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_27Script),
     .frames = Fl(kOffDoheiVO2_01_100Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_27Script),
     .frames = Fl(kOffDoheiVO2_01_100Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_32Script),
     .frames = Fl(kOffDoheiVO2_01_100Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_100Script),
     .frames = Fl(kOffDoheiVO2_03_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_09_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_09Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_09Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO2_09{.name = "CWarKoujousenOffDoheiUnitVO2_09",
                                         .pictureId = 5658,
                                         .startX = 780,
                                         .startY = 584,
                                         .layer = 197,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_09Mode,
                                         .choices = kOffDoheiUnitVO2_09Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_09Ranges};
// Shares the second man's lists. Scene 32 uses the same list as 27 and differs from it through the
// script, with a wait of 48 ticks against 67.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_10Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_27Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_32Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_100Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_10_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_10Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_10Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO2_10{.name = "CWarKoujousenOffDoheiUnitVO2_10",
                                         .pictureId = 5658,
                                         .startX = 804,
                                         .startY = 584,
                                         .layer = 198,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_10Mode,
                                         .choices = kOffDoheiUnitVO2_10Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_10Ranges};
// Has the two lists of the second man in exchanged roles: 02_100 for scenes 27, 32 and 185, and
// 02_27 for scene 100. The scripts need no change for this, since both lists hold 16 pictures with
// the second run at index 8.
constexpr SiegeSceneChoice kOffDoheiUnitVO2_11Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_10Script),
     .frames = Fl(kOffDoheiVO2_01_10Frames)},
    {.firstScene = 27,
     .lastScene = 27,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_27Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_27Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_32Script),
     .frames = Fl(kOffDoheiVO2_02_100Frames)},
    {.firstScene = 100,
     .lastScene = 100,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_100Script),
     .frames = Fl(kOffDoheiVO2_02_27Frames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_50Script),
     .frames = Fl(kOffDoheiVO2_01_50Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO2_11_182Script),
     .frames = Fl(kOffDoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO2_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO2_11Mode(int s) {
  if (s == 10 || s == 27 || s == 32 || (s >= 50 && s <= 54) || s == 100 || s == 182 || s == 185 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO2_11Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Last of the eleven men of squad 2; the other two squads have twelve. His layer 199 is the
// highest of the squad.
const SiegeMemberRow kOffDoheiUnitVO2_11{.name = "CWarKoujousenOffDoheiUnitVO2_11",
                                         .pictureId = 5658,
                                         .startX = 780,
                                         .startY = 596,
                                         .layer = 199,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO2_11Mode,
                                         .choices = kOffDoheiUnitVO2_11Choices,
                                         .pictureRanges = kOffDoheiUnitVO2_11Ranges};

// ----------------------------------------------------------------- squad 3
constexpr SiegeSceneChoice kOffDoheiUnitVO3_01Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_37Script),
     .frames = Fl(kOffDoheiVO3_01_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_01_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
// Squad 3 animates in ten scenes: 16, 37, 85, 90, 95, 105, 177, 178, 182 and 193. Scenes 17 and
// 18, in which squad 1 advances, are absent, so squad 3 stays still there. The set must match the
// choices of the row.
SiegeCreateMode OffDoheiUnitVO3_01Mode(int s) {
  // The scenes 85 to 105 are tested one by one and not as a range: 86, for example, has no entry
  // in the choices and has to give kSiegeStill.
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// The first pair is needed to its very end here, because the list for scene 37 finishes with
// picture 5877.
constexpr std::pair<int, int> kOffDoheiUnitVO3_01Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Layers 150 to 161 place squad 3 below the numbers of the other two squads. The startY values
// rise along with them, from 372 to 472.
const SiegeMemberRow kOffDoheiUnitVO3_01{.name = "CWarKoujousenOffDoheiUnitVO3_01",
                                         .pictureId = 5806,
                                         .startX = 876,
                                         .startY = 372,
                                         .layer = 150,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_01Mode,
                                         .choices = kOffDoheiUnitVO3_01Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_01Ranges};
// Scene 105 has no script of its own and takes the one for 95. Scene 37 has a list apart from the
// four scenes 85, 90, 95 and 105, which share one.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_02Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_37Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_02_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_02Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_02Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Shares startY 384 with the third man, who stands 20 further right and has the next layer, 152.
const SiegeMemberRow kOffDoheiUnitVO3_02{.name = "CWarKoujousenOffDoheiUnitVO3_02",
                                         .pictureId = 5806,
                                         .startX = 860,
                                         .startY = 384,
                                         .layer = 151,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_02Mode,
                                         .choices = kOffDoheiUnitVO3_02Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_02Ranges};
// Takes one 16 picture list for all five scenes from 37 to 105, so the wait in the script is the
// only difference between them.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_03Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_37Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_03_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_03Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_03Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_03{.name = "CWarKoujousenOffDoheiUnitVO3_03",
                                         .pictureId = 5806,
                                         .startX = 880,
                                         .startY = 384,
                                         .layer = 152,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_03Mode,
                                         .choices = kOffDoheiUnitVO3_03Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_03Ranges};
// Has the 5822 run for scene 37. The seventh man uses the same list for other scenes, so an edit
// to it reaches beyond this man.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_04Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_37Script),
     .frames = Fl(kOffDoheiVO3_04_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_04_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_04Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_04Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_04{.name = "CWarKoujousenOffDoheiUnitVO3_04",
                                         .pictureId = 5806,
                                         .startX = 848,
                                         .startY = 396,
                                         .layer = 153,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_04Mode,
                                         .choices = kOffDoheiUnitVO3_04Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_04Ranges};
// The lists are the second man's in all ten scenes. The scripts have the same slices and lengths
// and differ in the coordinates.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_05Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_37Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_05_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_05Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_05Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_05{.name = "CWarKoujousenOffDoheiUnitVO3_05",
                                         .pictureId = 5806,
                                         .startX = 868,
                                         .startY = 396,
                                         .layer = 154,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_05Mode,
                                         .choices = kOffDoheiUnitVO3_05Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_05Ranges};
// Here the roles turn: scene 37 takes the usual 5846 list, while 85, 90, 95 and 105 take the 5862
// list that no other man uses.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_06Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_37Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_85Script),
     .frames = Fl(kOffDoheiVO3_06_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_90Script),
     .frames = Fl(kOffDoheiVO3_06_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_95Script),
     .frames = Fl(kOffDoheiVO3_06_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_95Script),
     .frames = Fl(kOffDoheiVO3_06_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_177Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_178Script),
     .frames = Fl(kOffDoheiVO3_01_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_06_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_06Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_06Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Has the largest startX of the document's crossbowmen, 888. The step in scenes 177 and 178 starts
// from there.
const SiegeMemberRow kOffDoheiUnitVO3_06{.name = "CWarKoujousenOffDoheiUnitVO3_06",
                                         .pictureId = 5806,
                                         .startX = 888,
                                         .startY = 400,
                                         .layer = 155,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_06Mode,
                                         .choices = kOffDoheiUnitVO3_06Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_06Ranges};
// Needs his own list for scenes 177 and 178, since his script addresses indices up to 46. The 30
// pictures shared by the men after him would be too few.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_07Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_37Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_85Script),
     .frames = Fl(kOffDoheiVO3_04_37Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_90Script),
     .frames = Fl(kOffDoheiVO3_04_37Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_95Script),
     .frames = Fl(kOffDoheiVO3_04_37Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_95Script),
     .frames = Fl(kOffDoheiVO3_04_37Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_177Script),
     .frames = Fl(kOffDoheiVO3_07_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_178Script),
     .frames = Fl(kOffDoheiVO3_07_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_07_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_07Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// This row is the reason for the last two pairs: its list for 177 and 178 contains 6987 to 6993
// and 7044 to 7053, the full extent of both.
constexpr std::pair<int, int> kOffDoheiUnitVO3_07Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Layer 156 is where he starts; the scripts for scenes 177 and 178 raise it to 176 on the way. In
// the other scenes he keeps the value given here.
const SiegeMemberRow kOffDoheiUnitVO3_07{.name = "CWarKoujousenOffDoheiUnitVO3_07",
                                         .pictureId = 5806,
                                         .startX = 816,
                                         .startY = 420,
                                         .layer = 156,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_07Mode,
                                         .choices = kOffDoheiUnitVO3_07Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_07Ranges};
// First of the four men who use the 30 picture list in scenes 177 and 178. The highest slice of
// their scripts, 22 8, ends at index 29, its last.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_08Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_37Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_177Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_178Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_08_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_08Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_08Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// Shares startY 424 with the ninth man, 16 to the left of him. In scenes 177 and 178 the two also
// run almost the same way at the beginning, 60 to the left and 30 up.
const SiegeMemberRow kOffDoheiUnitVO3_08{.name = "CWarKoujousenOffDoheiUnitVO3_08",
                                         .pictureId = 5806,
                                         .startX = 836,
                                         .startY = 424,
                                         .layer = 157,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_08Mode,
                                         .choices = kOffDoheiUnitVO3_08Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_08Ranges};
// Has a list of his own for scene 37, with the run 5838 to 5845, and the second man's for scenes
// 85, 90, 95 and 105.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_09Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_37Script),
     .frames = Fl(kOffDoheiVO3_09_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_85Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_90Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_95Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_95Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_177Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_178Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_09_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_09Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_09Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_09{.name = "CWarKoujousenOffDoheiUnitVO3_09",
                                         .pictureId = 5806,
                                         .startX = 852,
                                         .startY = 424,
                                         .layer = 158,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_09Mode,
                                         .choices = kOffDoheiUnitVO3_09Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_09Ranges};
// Same lists as for the eighth man in all ten scenes; the 5 tick wait after finish in his scripts
// needs just the standing picture at index 0.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_10Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_37Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_177Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_178Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_10_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_10Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_10Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_10{.name = "CWarKoujousenOffDoheiUnitVO3_10",
                                         .pictureId = 5806,
                                         .startX = 824,
                                         .startY = 448,
                                         .layer = 159,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_10Mode,
                                         .choices = kOffDoheiUnitVO3_10Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_10Ranges};
// The lists for scene 37 and for 85 to 105 are the second man's in exchanged roles, as with the
// eleventh man of squad 2. Both have 16 pictures, so the slices still fit.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_11Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_37Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_85Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_90Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_95Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_95Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_177Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_178Script),
     .frames = Fl(kOffDoheiVO3_08_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_11_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
SiegeCreateMode OffDoheiUnitVO3_11Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_11Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
const SiegeMemberRow kOffDoheiUnitVO3_11{.name = "CWarKoujousenOffDoheiUnitVO3_11",
                                         .pictureId = 5806,
                                         .startX = 856,
                                         .startY = 452,
                                         .layer = 160,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_11Mode,
                                         .choices = kOffDoheiUnitVO3_11Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_11Ranges};
// The list for 177 and 178 is his alone, because he both moves with the 5737 run and ends on the
// volley pictures, a mix that neither of the shared lists offers.
constexpr SiegeSceneChoice kOffDoheiUnitVO3_12Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_16Script),
     .frames = Fl(kOffDoheiVO3_01_16Frames)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_37Script),
     .frames = Fl(kOffDoheiVO3_02_37Frames)},
    {.firstScene = 85,
     .lastScene = 85,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_85Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 90,
     .lastScene = 90,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_90Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 95,
     .lastScene = 95,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_95Script),
     .frames = Fl(kOffDoheiVO3_01_85Frames)},
    {.firstScene = 177,
     .lastScene = 177,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_177Script),
     .frames = Fl(kOffDoheiVO3_12_177Frames)},
    {.firstScene = 178,
     .lastScene = 178,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_178Script),
     .frames = Fl(kOffDoheiVO3_12_177Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffDoheiVO3_12_182Script),
     .frames = Fl(kOffDoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffDoheiVO1_01_193Script),
     .frames = Fl(kOffDoheiVO3_01_193Frames)},
};
// The last of twelve equal tests in squad 3. A new scene for the squad means a change in each of
// these functions and in each choices table.
SiegeCreateMode OffDoheiUnitVO3_12Mode(int s) {
  if (s == 16 || s == 37 || s == 85 || s == 90 || s == 95 || s == 105 || (s >= 177 && s <= 178) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffDoheiUnitVO3_12Ranges[] = {{5384, 5877}, {6606, 6693}, {6987, 6993}, {7044, 7053}};
// With startY 472 and layer 161 he closes squad 3 at the top of its block of layers. The scripts
// for scenes 177 and 178 keep him on that layer, unlike the seventh man's.
const SiegeMemberRow kOffDoheiUnitVO3_12{.name = "CWarKoujousenOffDoheiUnitVO3_12",
                                         .pictureId = 5806,
                                         .startX = 844,
                                         .startY = 472,
                                         .layer = 161,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffDoheiUnitVO3_12Mode,
                                         .choices = kOffDoheiUnitVO3_12Choices,
                                         .pictureRanges = kOffDoheiUnitVO3_12Ranges};

// A row reaches the caller through this table alone: one that is defined above but not entered
// here would never be returned. The addresses are valid constant expressions because the rows have
// static storage, even though they are declared const and not constexpr. The table has 12 + 11 +
// 12 = 35 entries, squad by squad.
constexpr const SiegeMemberRow* kRows[] = {
    &kOffDoheiUnitVO1_01,
    &kOffDoheiUnitVO1_02,
    &kOffDoheiUnitVO1_03,
    &kOffDoheiUnitVO1_04,
    &kOffDoheiUnitVO1_05,
    &kOffDoheiUnitVO1_06,
    &kOffDoheiUnitVO1_07,
    &kOffDoheiUnitVO1_08,
    &kOffDoheiUnitVO1_09,
    &kOffDoheiUnitVO1_10,
    &kOffDoheiUnitVO1_11,
    &kOffDoheiUnitVO1_12,
    &kOffDoheiUnitVO2_01,
    &kOffDoheiUnitVO2_02,
    &kOffDoheiUnitVO2_03,
    &kOffDoheiUnitVO2_04,
    &kOffDoheiUnitVO2_05,
    &kOffDoheiUnitVO2_06,
    &kOffDoheiUnitVO2_07,
    &kOffDoheiUnitVO2_08,
    &kOffDoheiUnitVO2_09,
    &kOffDoheiUnitVO2_10,
    &kOffDoheiUnitVO2_11,
    &kOffDoheiUnitVO3_01,
    &kOffDoheiUnitVO3_02,
    &kOffDoheiUnitVO3_03,
    &kOffDoheiUnitVO3_04,
    &kOffDoheiUnitVO3_05,
    &kOffDoheiUnitVO3_06,
    &kOffDoheiUnitVO3_07,
    &kOffDoheiUnitVO3_08,
    &kOffDoheiUnitVO3_09,
    &kOffDoheiUnitVO3_10,
    &kOffDoheiUnitVO3_11,
    &kOffDoheiUnitVO3_12,
};

}  // namespace attack_crossbow
}  // namespace

// Stands outside the unnamed namespace, so the name is visible to GetSiegeAttackRows in the other
// source. The array turns into a span that takes its length, 35, from the type, so new rows need
// no count to be changed. As the table has static storage, the span stays valid after the return.
std::span<const SiegeMemberRow* const> GetSiegeAttackCrossbowRows() { return attack_crossbow::kRows; }
