// The attacking foot soldiers in their three squads: the front squad's
// charge up the first ladder, the middle squad's climb, gate run and
// digging, the rear squad's gate run and its attacks on the turned
// defenders; every figure's hit reactions, turmoil and ready cycle.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_infantry {
// Scripts.
constexpr auto kOffHoheiVO1_01_1Script = SIEGE_SCRIPT(
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 15;"
    "finish;"
    "hold;");
// Every script is tied to a frame list by the choice tables further down. Read as first entry and
// count, the pairs 0 1, 1 7 and 8 8 cover entry 0, entries 1 to 7 and entries 8 to 15 of
// kOffHoheiVO1_01_1Frames, which holds exactly 16 pictures. Adding or dropping a picture in the
// list shifts what the later pairs select, so script and list have to change together.
constexpr auto kOffHoheiVO1_01_14Script = SIEGE_SCRIPT(
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 23;"
    "finish;"
    "hold;");
// The charge scripts of this figure follow one route and differ in the last number of the final
// leg: 15 for scenes 1 and 13, 23 for scene 14 and 27 for scene 15. The last numbers add up to
// 115, 123 and 127. The same steps of 8 and 12 are found in the whole front squad except VO1_02,
// so retiming one figure puts it out of step with its neighbours.
constexpr auto kOffHoheiVO1_01_15Script = SIEGE_SCRIPT(
    "stand 500 648 0 1 0 3;"
    "move 500 648 304 636 1 7 0 31;"
    "move 304 636 228 540 1 7 -1 19;"
    "move 228 540 132 248 8 8 0 47;"
    "move 132 248 120 216 8 8 -1 27;"
    "finish;"
    "hold;");
// The numbers 0 10 4 fit a list made of 4 groups of 10 pictures, which is how the 40 entries of
// kOffHoheiVO1_01_182Frames are laid out. The coordinates are the figure's own start, and they are
// the sole difference between the scene 182 scripts, which is why there is one per figure while
// the frame list is shared.
constexpr auto kOffHoheiVO1_01_182Script = SIEGE_SCRIPT("random 500 648 0 10 4 100; hold");
// With inplace no coordinates are given, so this one script serves all 30 figures in scene 193,
// wherever they stand. What varies is the frame list: front, middle and rear squad bring their own
// eight pictures, matching the pair 0 8. An edit here reaches all three squads, and a list of
// another length would need a script of its own.
constexpr auto kOffHoheiVO1_01_193Script = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// The moving pairs begin at 3 and 10 here, not at 1 and 8 as for VO1_01, because
// kOffHoheiVO1_02_1Frames opens with three pictures, 4408 to 4410, instead of one. The pictures
// reached are still the same: 3 7 gives 4339 to 4345 and 10 8 gives 4360 to 4367.
constexpr auto kOffHoheiVO1_02_1Script = SIEGE_SCRIPT(
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 132 260 124 228 10 8 -1 15;"
    "finish;"
    "hold;");
// In scene 14 this figure leaves the squad's pattern. The fifth step starts at 48 180 and not at
// 132 260 where the fourth ended, so each move has to be read as a full pair of start and end.
// Pair 18 7 selects 6168 to 6174 and 32 10 selects 6206 to 6215. The sound step sits between them,
// so its place in the text decides when it is reached. There is no finish step here.
constexpr auto kOffHoheiVO1_02_14Script = SIEGE_SCRIPT(
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 48 180 -4 176 18 7 0 12;"
    "sound 81 7;"
    "stand -4 176 32 10 0 10;"
    "hold;");
// Scene 15 differs from scene 14 in where the fifth step leads: from 48 180 to 167 155 with 14,
// instead of to -4 176 with 12. The closing stand names its position itself and so repeats 167
// 155. If just the end of the move were edited, the ten closing pictures would be shown at the old
// spot.
constexpr auto kOffHoheiVO1_02_15Script = SIEGE_SCRIPT(
    "stand 448 664 0 1 0 5;"
    "move 448 664 300 660 3 7 0 30;"
    "move 300 660 220 548 3 7 -1 20;"
    "move 220 548 132 260 10 8 0 44;"
    "move 48 180 167 155 18 7 0 14;"
    "sound 81 7;"
    "stand 167 155 32 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO1_02_182Script = SIEGE_SCRIPT("random 448 664 0 10 4 100; hold");
// VO1_03 uses VO1_01's frame list, so the pairs 1 7 and 8 8 mean the same pictures and the route
// alone is its own. It has one leg in the upper part where VO1_01 has two: the last numbers add up
// to 3 + 30 + 20 + 15 = 68, against 115 there, before the finish step is reached.
constexpr auto kOffHoheiVO1_03_1Script = SIEGE_SCRIPT(
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 15;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_03_14Script = SIEGE_SCRIPT(
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 23;"
    "finish;"
    "hold;");
// The extra 12 of scene 15 goes into the final leg, 27 instead of 15, while the endpoint stays 140
// 300. The approach legs are kept identical in all the charge scripts of this figure, so a change
// to the route must be repeated in each of the three texts.
constexpr auto kOffHoheiVO1_03_15Script = SIEGE_SCRIPT(
    "stand 524 668 0 1 0 3;"
    "move 524 668 330 650 1 7 0 30;"
    "move 330 650 236 560 1 7 -1 20;"
    "move 236 560 140 300 8 8 0 27;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_03_182Script = SIEGE_SCRIPT("random 524 668 0 10 4 100; hold");
// The third route drawn with VO1_01's frame list. In scene 1 the first five figures end at the
// heights 216, 228, 300, 352 and 512, so they are strung out along the way up and do not pile up
// in one place. Keep that spacing in mind when moving an endpoint.
constexpr auto kOffHoheiVO1_04_1Script = SIEGE_SCRIPT(
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 15;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_04_14Script = SIEGE_SCRIPT(
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 23;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_04_15Script = SIEGE_SCRIPT(
    "stand 556 676 0 1 0 5;"
    "move 556 676 350 664 1 7 0 30;"
    "move 350 664 252 580 1 7 -1 20;"
    "move 252 580 150 352 8 8 0 27;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_04_182Script = SIEGE_SCRIPT("random 556 676 0 10 4 100; hold");
// This figure has no opening stand, and its list has no standing picture in front either. The
// pairs therefore start at 0 and 7 and end at entry 14, the last of 15. Putting a stand before the
// first move would need a picture at the head of the list and would raise each later index by one.
constexpr auto kOffHoheiVO1_05_1Script = SIEGE_SCRIPT(
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 15;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_05_14Script = SIEGE_SCRIPT(
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 23;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_05_15Script = SIEGE_SCRIPT(
    "move 492 692 330 676 0 7 0 32;"
    "move 330 676 262 600 0 7 -1 18;"
    "move 262 600 186 512 7 8 0 27;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_05_182Script = SIEGE_SCRIPT("random 492 692 0 10 4 100; hold");
// The list behind this script has three blocks: entries 0 to 7, 8 to 14 and 15 to 21. The opening
// stand takes entry 0 alone with the pair 0 1, while the closing stand at 300 600 takes the whole
// first block with 0 8. On the way the middle leg switches to 4353 to 4359 and the third leg
// returns to 4339 to 4345.
constexpr auto kOffHoheiVO1_06_1Script = SIEGE_SCRIPT(
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 58;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_06_14Script = SIEGE_SCRIPT(
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 66;"
    "finish;"
    "hold;");
// Here the scene's extra goes into the closing stand, 58, 66 and 70 for scenes 1, 14 and 15, and
// the moves are left alone. The last numbers add up to 108, 116 and 120, the same steps of 8 and
// 12 as for the figures that climb.
constexpr auto kOffHoheiVO1_06_15Script = SIEGE_SCRIPT(
    "stand 536 692 0 1 0 4;"
    "move 536 692 420 640 8 7 0 24;"
    "move 420 640 330 612 15 7 0 14;"
    "move 330 612 300 600 8 7 0 8;"
    "stand 300 600 0 8 0 70;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_06_182Script = SIEGE_SCRIPT("random 536 692 0 10 4 100; hold");
// The legs carry the same last numbers as those of VO1_06, namely 24, 14 and 8, with a closing
// stand of 58, but the opening stand has 5 instead of 4. The two figures thus start one count
// apart and go side by side, ending at 352 628 and 300 600.
constexpr auto kOffHoheiVO1_07_1Script = SIEGE_SCRIPT(
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 58;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_07_14Script = SIEGE_SCRIPT(
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 66;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_07_15Script = SIEGE_SCRIPT(
    "stand 576 696 0 1 0 5;"
    "move 576 696 470 664 8 7 0 24;"
    "move 470 664 382 640 15 7 0 14;"
    "move 382 640 352 628 8 7 0 8;"
    "stand 352 628 0 8 0 70;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO1_07_182Script = SIEGE_SCRIPT("random 576 696 0 10 4 100; hold");
// VO1_08 and VO1_09 are the two front figures whose charge scripts have no finish step in any
// scene; they go straight from the closing stand to hold. Their legs carry larger numbers than
// those of VO1_06: 38, 20 and 15 here against 24, 14 and 8, and the closing stand is shorter in
// return, 30 instead of 58.
constexpr auto kOffHoheiVO1_08_1Script = SIEGE_SCRIPT(
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 30;"
    "hold;");
constexpr auto kOffHoheiVO1_08_14Script = SIEGE_SCRIPT(
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 38;"
    "hold;");
constexpr auto kOffHoheiVO1_08_15Script = SIEGE_SCRIPT(
    "stand 504 712 0 1 0 8;"
    "move 504 712 430 700 8 7 0 38;"
    "move 430 700 350 690 15 7 0 20;"
    "move 350 690 280 680 8 7 0 15;"
    "stand 280 680 0 8 0 42;"
    "hold;");
constexpr auto kOffHoheiVO1_08_182Script = SIEGE_SCRIPT("random 504 712 0 10 4 100; hold");
// The last numbers add up to 8 + 42 + 23 + 17 + 25 = 115, the same total as VO1_01, and scenes 14
// and 15 give 123 and 127 for both. If a leg is made longer, the closing stand has to give up the
// same amount to keep that match.
constexpr auto kOffHoheiVO1_09_1Script = SIEGE_SCRIPT(
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 25;"
    "hold;");
constexpr auto kOffHoheiVO1_09_14Script = SIEGE_SCRIPT(
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 33;"
    "hold;");
constexpr auto kOffHoheiVO1_09_15Script = SIEGE_SCRIPT(
    "stand 564 712 0 1 0 8;"
    "move 564 712 460 690 8 7 0 42;"
    "move 460 690 330 664 15 7 0 23;"
    "move 330 664 240 644 8 7 0 17;"
    "stand 240 644 0 8 0 37;"
    "hold;");
constexpr auto kOffHoheiVO1_09_182Script = SIEGE_SCRIPT("random 564 712 0 10 4 100; hold");
// The way to 732 404 is cut in two at its midpoint, 722 418, and both halves use the pair 1 7.
// VO2_01, 02, 03, 04, 07 and 09 all pass through 732 404 before they turn upwards, so that point
// belongs to six figures and has to be moved in all of their scripts at once.
constexpr auto kOffHoheiVO2_01_1Script = SIEGE_SCRIPT(
    "stand 712 432 0 1 0 3;"
    "move 712 432 722 418 1 7 0 9;"
    "move 722 418 732 404 1 7 -1 11;"
    "move 732 404 652 170 8 8 0 30;"
    "move 652 170 638 128 8 8 -1 16;"
    "finish;"
    "hold;");
// The fifth step begins at 520 92, away from the 652 170 reached before it, and uses pictures that
// scene 1's list does not have. That is why scene 14 has its own 49-entry list: 32 7 selects 6189
// to 6195 and 39 10 selects 6206 to 6215, the last ten entries. The sound step comes before those
// ten.
constexpr auto kOffHoheiVO2_01_14Script = SIEGE_SCRIPT(
    "stand 712 432 0 1 0 3;"
    "move 712 432 722 418 1 7 0 9;"
    "move 722 418 732 404 1 7 -1 11;"
    "move 732 404 652 170 8 8 0 30;"
    "move 520 92 464 116 32 7 0 12;"
    "sound 81 7;"
    "stand 464 116 39 10 0 10;"
    "hold;");
// Both ends of the fifth step differ from scene 14: 572 104 to 560 100 with 6, in place of 520 92
// to 464 116 with 12. The last numbers add up to 69, equal to the total of scene 1, while scene 14
// comes to 75. The stand repeats 560 100 and must follow if the endpoint moves.
constexpr auto kOffHoheiVO2_01_15Script = SIEGE_SCRIPT(
    "stand 712 432 0 1 0 3;"
    "move 712 432 722 418 1 7 0 9;"
    "move 722 418 732 404 1 7 -1 11;"
    "move 732 404 652 170 8 8 0 30;"
    "move 572 104 560 100 32 7 0 6;"
    "sound 81 7;"
    "stand 560 100 39 10 0 10;"
    "hold;");
// The twelve scene 8 scripts of this squad end on a grid of four columns, X 560, 574, 588 and 602,
// and three rows, Y 560, 566 and 572. No pair is used twice, so changing a single endpoint can put
// two figures on one spot. All of them carry 14 on the move, whatever the distance, and have the
// hide step after finish.
constexpr auto kOffHoheiVO2_01_8Script = SIEGE_SCRIPT(
    "move 712 432 574 566 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
// One picture is held first, entry 0 with 38, and then entries 8 to 15 follow with 8. In scenes
// 25, 35, 93 and 183 the first number is 38, 36, 48 and 50, and the rest is the same, so the
// scenes differ in the wait before the eight pictures and not in the pictures themselves.
constexpr auto kOffHoheiVO2_01_25Script = SIEGE_SCRIPT("stand 712 432 0 1 0 38; stand 712 432 8 8 0 8; hold");
// Scene 98 has no script of its own and points to this one in the choice table, so any change for
// scene 35 changes scene 98 as well. The same sharing is used for all twelve figures of the middle
// squad.
constexpr auto kOffHoheiVO2_01_35Script = SIEGE_SCRIPT("stand 712 432 0 1 0 36; stand 712 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_01_93Script = SIEGE_SCRIPT("stand 712 432 0 1 0 48; stand 712 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_01_183Script = SIEGE_SCRIPT("stand 712 432 0 1 0 50; stand 712 432 8 8 0 8; hold");
// The 7 in 0 7 4 goes with kOffHoheiVO2_01_181Frames, which has 4 groups of 7 pictures, 28 in all.
// Scene 182 on the next line has 10 in that place because its list has groups of 10. Swapping the
// two lists without changing the number would cut the groups in the wrong places.
constexpr auto kOffHoheiVO2_01_181Script = SIEGE_SCRIPT("random 712 432 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_01_182Script = SIEGE_SCRIPT("random 712 432 0 10 4 100; hold");
// This figure starts without a stand, so its list starts directly with the moving pictures and the
// pairs are 0 7 and 7 8. It passes 736 418, the midpoint between 740 432 and 732 404. Its last leg
// carries 44, the largest for a single final leg in this squad, and ends at 648 160.
constexpr auto kOffHoheiVO2_02_1Script = SIEGE_SCRIPT(
    "move 740 432 736 418 0 7 0 10;"
    "move 736 418 732 404 0 7 -1 12;"
    "move 732 404 648 160 7 8 0 44;"
    "finish;"
    "hold;");
// In the middle squad scene 14 adds 7 and scene 15 adds 5 to the final leg of scene 1, here 44, 51
// and 49. That holds for VO2_02 to VO2_12. The front squad uses 8 and 12 instead, so the two sets
// cannot be derived from each other.
constexpr auto kOffHoheiVO2_02_14Script = SIEGE_SCRIPT(
    "move 740 432 736 418 0 7 0 10;"
    "move 736 418 732 404 0 7 -1 12;"
    "move 732 404 648 160 7 8 0 51;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_02_15Script = SIEGE_SCRIPT(
    "move 740 432 736 418 0 7 0 10;"
    "move 736 418 732 404 0 7 -1 12;"
    "move 732 404 648 160 7 8 0 49;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_02_8Script = SIEGE_SCRIPT(
    "move 740 432 588 572 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_02_25Script = SIEGE_SCRIPT("stand 740 432 0 1 0 38; stand 740 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_02_35Script = SIEGE_SCRIPT("stand 740 432 0 1 0 36; stand 740 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_02_93Script = SIEGE_SCRIPT("stand 740 432 0 1 0 48; stand 740 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_02_183Script = SIEGE_SCRIPT("stand 740 432 0 1 0 50; stand 740 432 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_02_181Script = SIEGE_SCRIPT("random 740 432 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_02_182Script = SIEGE_SCRIPT("random 740 432 0 10 4 100; hold");
// The final legs from 732 404 lie on nearly one slanted line. This one goes 72 to the left for 208
// upwards, about 0.35; VO2_04 goes 59 for 172 and VO2_09 goes 50 for 144, which is the same slope
// within a hundredth. An endpoint off that slope would take the figure away from the line the
// others follow.
constexpr auto kOffHoheiVO2_03_1Script = SIEGE_SCRIPT(
    "stand 760 444 0 1 0 2;"
    "move 760 444 746 424 8 7 0 11;"
    "move 746 424 732 404 8 7 -1 11;"
    "move 732 404 660 196 15 8 0 38;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_03_14Script = SIEGE_SCRIPT(
    "stand 760 444 0 1 0 2;"
    "move 760 444 746 424 8 7 0 11;"
    "move 746 424 732 404 8 7 -1 11;"
    "move 732 404 660 196 15 8 0 45;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_03_15Script = SIEGE_SCRIPT(
    "stand 760 444 0 1 0 2;"
    "move 760 444 746 424 8 7 0 11;"
    "move 746 424 732 404 8 7 -1 11;"
    "move 732 404 660 196 15 8 0 43;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_03_8Script = SIEGE_SCRIPT(
    "move 760 444 602 560 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_03_25Script = SIEGE_SCRIPT("stand 760 444 0 1 0 38; stand 760 444 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_03_35Script = SIEGE_SCRIPT("stand 760 444 0 1 0 36; stand 760 444 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_03_93Script = SIEGE_SCRIPT("stand 760 444 0 1 0 48; stand 760 444 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_03_183Script = SIEGE_SCRIPT("stand 760 444 0 1 0 50; stand 760 444 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_03_181Script = SIEGE_SCRIPT("random 760 444 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_03_182Script = SIEGE_SCRIPT("random 760 444 0 10 4 100; hold");
// VO2_04 draws on the list of VO2_03, so 8 7 and 15 8 name the same pictures. It starts farthest
// to the right, at 792 456, yet its two approach legs still carry 11 and 11 like those of its
// neighbours, so it covers more ground in the same count. Its midpoint is 762 430.
constexpr auto kOffHoheiVO2_04_1Script = SIEGE_SCRIPT(
    "stand 792 456 0 1 0 3;"
    "move 792 456 762 430 8 7 0 11;"
    "move 762 430 732 404 8 7 -1 11;"
    "move 732 404 673 232 15 8 0 34;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_04_14Script = SIEGE_SCRIPT(
    "stand 792 456 0 1 0 3;"
    "move 792 456 762 430 8 7 0 11;"
    "move 762 430 732 404 8 7 -1 11;"
    "move 732 404 673 232 15 8 0 41;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_04_15Script = SIEGE_SCRIPT(
    "stand 792 456 0 1 0 3;"
    "move 792 456 762 430 8 7 0 11;"
    "move 762 430 732 404 8 7 -1 11;"
    "move 732 404 673 232 15 8 0 39;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_04_8Script = SIEGE_SCRIPT(
    "move 792 456 560 566 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_04_25Script = SIEGE_SCRIPT("stand 792 456 0 1 0 38; stand 792 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_04_35Script = SIEGE_SCRIPT("stand 792 456 0 1 0 36; stand 792 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_04_93Script = SIEGE_SCRIPT("stand 792 456 0 1 0 48; stand 792 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_04_183Script = SIEGE_SCRIPT("stand 792 456 0 1 0 50; stand 792 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_04_181Script = SIEGE_SCRIPT("random 792 456 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_04_182Script = SIEGE_SCRIPT("random 792 456 0 10 4 100; hold");
// This figure turns the other way: from the midpoint 668 481 it goes on down to 632 511 and 572
// 560. The final leg uses 0 8, the first block of the list, whose entry 0 is also the opening
// stand. VO2_05, 06, 08, 10, 11 and 12 all move exactly 60 to the left on this last leg.
constexpr auto kOffHoheiVO2_05_1Script = SIEGE_SCRIPT(
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 481 8 7 0 11;"
    "move 668 481 632 511 8 7 -1 11;"
    "move 632 511 572 560 0 8 0 20;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_05_14Script = SIEGE_SCRIPT(
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 481 8 7 0 11;"
    "move 668 481 632 511 8 7 -1 11;"
    "move 632 511 572 560 0 8 0 27;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_05_15Script = SIEGE_SCRIPT(
    "stand 704 452 0 1 0 4;"
    "move 704 452 668 481 8 7 0 11;"
    "move 668 481 632 511 8 7 -1 11;"
    "move 632 511 572 560 0 8 0 25;"
    "finish;"
    "hold;");
// The endpoint 574 572 is this figure's place in the scene 8 grid, in the second column and the
// lowest row. Unlike the scene 1 route there is no stand before the move, although the figure does
// wait there for 4 in scene 1.
constexpr auto kOffHoheiVO2_05_8Script = SIEGE_SCRIPT(
    "move 704 452 574 572 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_05_25Script = SIEGE_SCRIPT("stand 704 452 0 1 0 38; stand 704 452 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_05_35Script = SIEGE_SCRIPT("stand 704 452 0 1 0 36; stand 704 452 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_05_93Script = SIEGE_SCRIPT("stand 704 452 0 1 0 48; stand 704 452 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_05_183Script = SIEGE_SCRIPT("stand 704 452 0 1 0 50; stand 704 452 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_05_181Script = SIEGE_SCRIPT("random 704 452 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_05_182Script = SIEGE_SCRIPT("random 704 452 0 10 4 100; hold");
// Scene 180 exists for VO2_05 to VO2_08. The four pass 668 444 or 668 448 and all end at 640 456.
// Their last numbers add up to 19, 25, 31 and 38, so they come to the same point one after
// another, and changing one leg would make two of them fall together. Pair 7 12 selects 4627 to
// 4638.
constexpr auto kOffHoheiVO2_05_180Script = SIEGE_SCRIPT(
    "move 704 452 668 444 0 7 0 7;"
    "move 668 444 640 456 7 12 0 12;"
    "hold;");
// The list is the one of VO2_03, although the route is like that of VO2_05. This works because
// both lists have the same first 23 entries, and the pairs 0 1, 8 7 and 0 8 stay inside them. A
// change to the head of either list would break that match.
constexpr auto kOffHoheiVO2_06_1Script = SIEGE_SCRIPT(
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 492 8 7 0 11;"
    "move 674 492 620 528 8 7 -1 11;"
    "move 620 528 560 568 0 8 0 34;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_06_14Script = SIEGE_SCRIPT(
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 492 8 7 0 11;"
    "move 674 492 620 528 8 7 -1 11;"
    "move 620 528 560 568 0 8 0 41;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_06_15Script = SIEGE_SCRIPT(
    "stand 728 456 0 1 0 2;"
    "move 728 456 674 492 8 7 0 11;"
    "move 674 492 620 528 8 7 -1 11;"
    "move 620 528 560 568 0 8 0 39;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_06_8Script = SIEGE_SCRIPT(
    "move 728 456 588 560 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_06_25Script = SIEGE_SCRIPT("stand 728 456 0 1 0 38; stand 728 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_06_35Script = SIEGE_SCRIPT("stand 728 456 0 1 0 36; stand 728 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_06_93Script = SIEGE_SCRIPT("stand 728 456 0 1 0 48; stand 728 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_06_183Script = SIEGE_SCRIPT("stand 728 456 0 1 0 50; stand 728 456 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_06_181Script = SIEGE_SCRIPT("random 728 456 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_06_182Script = SIEGE_SCRIPT("random 728 456 0 10 4 100; hold");
// The first leg is longer than the one of VO2_05, 60 to the left instead of 36, and carries 13
// instead of 7. The second leg is identical, 12 with the pair 7 12. The difference of 6 between
// the two figures thus comes entirely from the approach.
constexpr auto kOffHoheiVO2_06_180Script = SIEGE_SCRIPT(
    "move 728 456 668 444 0 7 0 13;"
    "move 668 444 640 456 7 12 0 12;"
    "hold;");
// From 740 464 the way to 732 404 leads almost straight up, through 736 434. The final leg goes to
// 665 210 with 15, while VO2_03 has 38 for a leg of similar length. This keeps the two apart on
// the shared line, so the numbers should not be evened out.
constexpr auto kOffHoheiVO2_07_1Script = SIEGE_SCRIPT(
    "stand 740 464 0 1 0 3;"
    "move 740 464 736 434 8 7 0 11;"
    "move 736 434 732 404 8 7 -1 11;"
    "move 732 404 665 210 15 8 0 15;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_07_14Script = SIEGE_SCRIPT(
    "stand 740 464 0 1 0 3;"
    "move 740 464 736 434 8 7 0 11;"
    "move 736 434 732 404 8 7 -1 11;"
    "move 732 404 665 210 15 8 0 22;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_07_15Script = SIEGE_SCRIPT(
    "stand 740 464 0 1 0 3;"
    "move 740 464 736 434 8 7 0 11;"
    "move 736 434 732 404 8 7 -1 11;"
    "move 732 404 665 210 15 8 0 20;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_07_8Script = SIEGE_SCRIPT(
    "move 740 464 602 566 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_07_25Script = SIEGE_SCRIPT("stand 740 464 0 1 0 38; stand 740 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_07_35Script = SIEGE_SCRIPT("stand 740 464 0 1 0 36; stand 740 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_07_93Script = SIEGE_SCRIPT("stand 740 464 0 1 0 48; stand 740 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_07_183Script = SIEGE_SCRIPT("stand 740 464 0 1 0 50; stand 740 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_07_181Script = SIEGE_SCRIPT("random 740 464 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_07_182Script = SIEGE_SCRIPT("random 740 464 0 10 4 100; hold");
// With an opening stand in the script, the list needs standing pictures at its head, and the pairs
// become 0 1, 8 7 and 15 12. For VO2_05 the same moving pictures are at 0 7 and 7 12. The two
// scene 180 lists cannot be exchanged between the figures without rewriting the pairs.
constexpr auto kOffHoheiVO2_07_180Script = SIEGE_SCRIPT(
    "stand 740 464 0 1 0 3;"
    "move 740 464 668 448 8 7 0 16;"
    "move 668 448 640 456 15 12 0 12;"
    "hold;");
// The final leg uses 15 10, entries 15 to 24 of kOffHoheiVO2_08_1Frames, which are 4617 to 4626.
// VO2_08, 10, 11 and 12 share this pattern of two legs with 12 and 10, no opening stand and a
// ten-picture block at the end, so a change to the list reaches four figures.
constexpr auto kOffHoheiVO2_08_1Script = SIEGE_SCRIPT(
    "move 760 464 712 495 0 7 0 12;"
    "move 712 495 664 526 0 7 -1 10;"
    "move 664 526 604 565 15 10 0 28;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_08_14Script = SIEGE_SCRIPT(
    "move 760 464 712 495 0 7 0 12;"
    "move 712 495 664 526 0 7 -1 10;"
    "move 664 526 604 565 15 10 0 35;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_08_15Script = SIEGE_SCRIPT(
    "move 760 464 712 495 0 7 0 12;"
    "move 712 495 664 526 0 7 -1 10;"
    "move 664 526 604 565 15 10 0 33;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_08_8Script = SIEGE_SCRIPT(
    "move 760 464 560 572 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_08_25Script = SIEGE_SCRIPT("stand 760 464 0 1 0 38; stand 760 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_08_35Script = SIEGE_SCRIPT("stand 760 464 0 1 0 36; stand 760 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_08_93Script = SIEGE_SCRIPT("stand 760 464 0 1 0 48; stand 760 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_08_183Script = SIEGE_SCRIPT("stand 760 464 0 1 0 50; stand 760 464 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_08_181Script = SIEGE_SCRIPT("random 760 464 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_08_182Script = SIEGE_SCRIPT("random 760 464 0 10 4 100; hold");
// VO2_08 comes last of the four in scene 180: 3 + 23 + 12 = 38, against 31 for VO2_07. The opening
// stand, the passing point 668 448 and the second leg are the same for both; the larger number on
// the first leg belongs to the longer way, 92 to the left instead of 72.
constexpr auto kOffHoheiVO2_08_180Script = SIEGE_SCRIPT(
    "stand 760 464 0 1 0 3;"
    "move 760 464 668 448 8 7 0 23;"
    "move 668 448 640 456 15 12 0 12;"
    "hold;");
// Of the six figures on the slanted line this one stops lowest, at 682 260. Taken from bottom to
// top the scene 1 endpoints are VO2_09, 04, 07, 03, 02 and 01, at the heights 260, 232, 210, 196,
// 160 and 128, so the order along the line is not the order of the figure numbers.
constexpr auto kOffHoheiVO2_09_1Script = SIEGE_SCRIPT(
    "stand 784 468 0 1 0 2;"
    "move 784 468 758 436 8 7 0 11;"
    "move 758 436 732 404 8 7 -1 11;"
    "move 732 404 682 260 15 8 0 17;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_09_14Script = SIEGE_SCRIPT(
    "stand 784 468 0 1 0 2;"
    "move 784 468 758 436 8 7 0 11;"
    "move 758 436 732 404 8 7 -1 11;"
    "move 732 404 682 260 15 8 0 24;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_09_15Script = SIEGE_SCRIPT(
    "stand 784 468 0 1 0 2;"
    "move 784 468 758 436 8 7 0 11;"
    "move 758 436 732 404 8 7 -1 11;"
    "move 732 404 682 260 15 8 0 22;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_09_8Script = SIEGE_SCRIPT(
    "move 784 468 574 560 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_09_25Script = SIEGE_SCRIPT("stand 784 468 0 1 0 38; stand 784 468 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_09_35Script = SIEGE_SCRIPT("stand 784 468 0 1 0 36; stand 784 468 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_09_93Script = SIEGE_SCRIPT("stand 784 468 0 1 0 48; stand 784 468 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_09_183Script = SIEGE_SCRIPT("stand 784 468 0 1 0 50; stand 784 468 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_09_181Script = SIEGE_SCRIPT("random 784 468 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_09_182Script = SIEGE_SCRIPT("random 784 468 0 10 4 100; hold");
// The route runs down to the left in three legs, with the midpoint 638 512 between the start and
// 580 543. The half in 511.5 has been rounded up here, while VO2_05 has 481 for its 481.5, so
// midpoints are whole numbers but not rounded one way. The last leg again goes 60 to the left.
constexpr auto kOffHoheiVO2_10_1Script = SIEGE_SCRIPT(
    "move 696 480 638 512 0 7 0 12;"
    "move 638 512 580 543 0 7 -1 10;"
    "move 580 543 520 576 15 10 0 20;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_10_14Script = SIEGE_SCRIPT(
    "move 696 480 638 512 0 7 0 12;"
    "move 638 512 580 543 0 7 -1 10;"
    "move 580 543 520 576 15 10 0 27;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_10_15Script = SIEGE_SCRIPT(
    "move 696 480 638 512 0 7 0 12;"
    "move 638 512 580 543 0 7 -1 10;"
    "move 580 543 520 576 15 10 0 25;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_10_8Script = SIEGE_SCRIPT(
    "move 696 480 588 566 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_10_25Script = SIEGE_SCRIPT("stand 696 480 0 1 0 38; stand 696 480 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_10_35Script = SIEGE_SCRIPT("stand 696 480 0 1 0 36; stand 696 480 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_10_93Script = SIEGE_SCRIPT("stand 696 480 0 1 0 48; stand 696 480 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_10_183Script = SIEGE_SCRIPT("stand 696 480 0 1 0 50; stand 696 480 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_10_181Script = SIEGE_SCRIPT("random 696 480 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_10_182Script = SIEGE_SCRIPT("random 696 480 0 10 4 100; hold");
// Same shape as VO2_10, from a start further to the right and lower, so the endpoint is 548 580
// instead of 520 576. The last leg carries 14, the smallest in this squad for scene 1, which gives
// 12 + 10 + 14 = 36 before finish, against 42 for VO2_10.
constexpr auto kOffHoheiVO2_11_1Script = SIEGE_SCRIPT(
    "move 720 488 664 518 0 7 0 12;"
    "move 664 518 608 548 0 7 -1 10;"
    "move 608 548 548 580 15 10 0 14;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_11_14Script = SIEGE_SCRIPT(
    "move 720 488 664 518 0 7 0 12;"
    "move 664 518 608 548 0 7 -1 10;"
    "move 608 548 548 580 15 10 0 21;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_11_15Script = SIEGE_SCRIPT(
    "move 720 488 664 518 0 7 0 12;"
    "move 664 518 608 548 0 7 -1 10;"
    "move 608 548 548 580 15 10 0 19;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_11_8Script = SIEGE_SCRIPT(
    "move 720 488 602 572 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_11_25Script = SIEGE_SCRIPT("stand 720 488 0 1 0 38; stand 720 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_11_35Script = SIEGE_SCRIPT("stand 720 488 0 1 0 36; stand 720 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_11_93Script = SIEGE_SCRIPT("stand 720 488 0 1 0 48; stand 720 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_11_183Script = SIEGE_SCRIPT("stand 720 488 0 1 0 50; stand 720 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_11_181Script = SIEGE_SCRIPT("random 720 488 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_11_182Script = SIEGE_SCRIPT("random 720 488 0 10 4 100; hold");
// The two approach legs cover 188 to the left, the widest approach in the squad, but still carry
// 12 and 10 like those of VO2_08, 10 and 11. All four therefore come to their last leg at the same
// count of 22, whatever the distance from their start.
constexpr auto kOffHoheiVO2_12_1Script = SIEGE_SCRIPT(
    "move 748 488 654 525 0 7 0 12;"
    "move 654 525 560 562 0 7 -1 10;"
    "move 560 562 500 585 15 10 0 21;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_12_14Script = SIEGE_SCRIPT(
    "move 748 488 654 525 0 7 0 12;"
    "move 654 525 560 562 0 7 -1 10;"
    "move 560 562 500 585 15 10 0 28;"
    "finish;"
    "hold;");
constexpr auto kOffHoheiVO2_12_15Script = SIEGE_SCRIPT(
    "move 748 488 654 525 0 7 0 12;"
    "move 654 525 560 562 0 7 -1 10;"
    "move 560 562 500 585 15 10 0 26;"
    "finish;"
    "hold;");
// This takes the last free place of the scene 8 grid, 560 560, the first column in the top row. A
// thirteenth figure would need a new column or row, since the four by three places are all used.
constexpr auto kOffHoheiVO2_12_8Script = SIEGE_SCRIPT(
    "move 748 488 560 560 0 7 0 14;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO2_12_25Script = SIEGE_SCRIPT("stand 748 488 0 1 0 38; stand 748 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_12_35Script = SIEGE_SCRIPT("stand 748 488 0 1 0 36; stand 748 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_12_93Script = SIEGE_SCRIPT("stand 748 488 0 1 0 48; stand 748 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_12_183Script = SIEGE_SCRIPT("stand 748 488 0 1 0 50; stand 748 488 8 8 0 8; hold");
constexpr auto kOffHoheiVO2_12_181Script = SIEGE_SCRIPT("random 748 488 0 7 4 100; hold");
constexpr auto kOffHoheiVO2_12_182Script = SIEGE_SCRIPT("random 748 488 0 10 4 100; hold");
// The nine rear figures move exactly 40 to the left in scene 7, each with 21, while the rise
// follows a repeating 4, 2, 6. Here 316 goes to 312. Since the horizontal distance is equal, the
// squad keeps its shape, with small shifts in height between neighbours. Finish and hide come
// after the move, as in scene 8 of the middle squad.
constexpr auto kOffHoheiVO3_01_7Script = SIEGE_SCRIPT(
    "move 832 316 792 312 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
// The rear squad's waiting scripts are built like those of the middle squad: entry 0 held, then
// entries 8 to 15 with 8. Scene 103 points to this script too, so the 48 belongs to both scenes
// and cannot be changed for one of them alone.
constexpr auto kOffHoheiVO3_01_30Script = SIEGE_SCRIPT("stand 832 316 0 1 0 48; stand 832 316 8 8 0 8; hold");
// Scenes 83 and 88 differ in the wait, 31 and 34, and share the frame list of scene 30. The last
// numbers add up to 39 and 42, against 56 for scenes 30 and 103, and these totals are the same for
// all nine rear figures.
constexpr auto kOffHoheiVO3_01_83Script = SIEGE_SCRIPT("stand 832 316 0 1 0 31; stand 832 316 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_01_88Script = SIEGE_SCRIPT("stand 832 316 0 1 0 34; stand 832 316 8 8 0 8; hold");
// After the sound step the move has the same start and end, 844 296, so the figure stays where it
// is while 7 10 runs through 4716 to 4725. VO1_02 and VO2_01 use a stand step for their ten
// closing pictures. There are two copies of the position to update when the endpoint changes.
constexpr auto kOffHoheiVO3_01_40Script = SIEGE_SCRIPT(
    "move 832 316 844 296 0 7 0 25;"
    "sound 81 7;"
    "move 844 296 844 296 7 10 0 10;"
    "hold;");
// The scene 41 endpoint is 52 to the left of the one in scene 40 and 4 lower, 792 300 against 844
// 296, and that offset is the same for VO3_01 to VO3_05. The number on the move, 25, and the frame
// list are unchanged, so the target spot is all that separates the two scenes.
constexpr auto kOffHoheiVO3_01_41Script = SIEGE_SCRIPT(
    "move 832 316 792 300 0 7 0 25;"
    "sound 81 7;"
    "move 792 300 792 300 7 10 0 10;"
    "hold;");
// The second leg switches to 7 7, which is 4647 to 4653, so this scene needs the longer
// kOffHoheiVO3_01_42Frames. Because of that extra block the ten closing pictures start at 14 and
// not at 7 as in scene 40. Using the scene 40 list here would send the pair 14 10 past the end of
// its 17 entries.
constexpr auto kOffHoheiVO3_01_42Script = SIEGE_SCRIPT(
    "move 832 316 876 304 0 7 0 22;"
    "move 876 304 888 276 7 7 -1 14;"
    "sound 81 7;"
    "move 888 276 888 276 14 10 0 10;"
    "hold;");
// Two legs run with 0 7 and the third turns back to the left with 7 7. From the first corner the
// offsets are fixed for all five figures: 16 right and 28 up, then 60 left and 36 up. For VO3_01
// that is 928 284, 944 256 and 884 220, so one corner determines the others.
constexpr auto kOffHoheiVO3_01_43Script = SIEGE_SCRIPT(
    "move 832 316 928 284 0 7 0 35;"
    "move 928 284 944 256 0 7 -1 10;"
    "move 944 256 884 220 7 7 -1 17;"
    "sound 81 7;"
    "move 884 220 884 220 14 10 0 10;"
    "hold;");
// Both legs keep the pair 0 7, so there is no need for the second moving block, and the shorter
// list of scene 40 is enough, with the closing pictures at 7 10. The numbers 26 and 14 add up to
// 40 before the sound step, the same for all five figures.
constexpr auto kOffHoheiVO3_01_44Script = SIEGE_SCRIPT(
    "move 832 316 914 282 0 7 0 26;"
    "move 914 282 956 228 0 7 -1 14;"
    "sound 81 7;"
    "move 956 228 956 228 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_01_182Script = SIEGE_SCRIPT("random 832 316 0 10 4 100; hold");
// The move is 40 to the left and 2 up, the second step of the 4, 2, 6 pattern. The end, 780 322,
// has the same height as the end of VO3_03, which starts 4 lower but rises by 6. Two figures on
// one height are therefore intended by the numbers and differ in X, 780 and 788.
constexpr auto kOffHoheiVO3_02_7Script = SIEGE_SCRIPT(
    "move 820 324 780 322 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_02_30Script = SIEGE_SCRIPT("stand 820 324 0 1 0 48; stand 820 324 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_02_83Script = SIEGE_SCRIPT("stand 820 324 0 1 0 31; stand 820 324 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_02_88Script = SIEGE_SCRIPT("stand 820 324 0 1 0 34; stand 820 324 8 8 0 8; hold");
// From one figure to the next the scene 40 endpoint shifts by 12 to the right and 4 up, and the
// number on the move grows by 1: 844 296 with 25, 856 292 with 26, up to 892 280 with 29. The
// sound step thus comes one count later per figure, which staggers the five.
constexpr auto kOffHoheiVO3_02_40Script = SIEGE_SCRIPT(
    "move 820 324 856 292 0 7 0 26;"
    "sound 81 7;"
    "move 856 292 856 292 7 10 0 10;"
    "hold;");
// Scene 41 uses the same row of endpoints as scene 40, shifted as a whole, so the step of 12 and 4
// also holds here: 792 300 for VO3_01, 804 296 for this figure. A new endpoint for one figure
// breaks the even spacing of the five.
constexpr auto kOffHoheiVO3_02_41Script = SIEGE_SCRIPT(
    "move 820 324 804 296 0 7 0 26;"
    "sound 81 7;"
    "move 804 296 804 296 7 10 0 10;"
    "hold;");
// In scene 42 the two legs carry 22 and 14 for each of the five figures, so they all come to the
// sound step after 36 and strike together, unlike in scenes 40, 41 and 43. The corner varies from
// figure to figure, but the endpoints keep the step of 12 right and 4 up.
constexpr auto kOffHoheiVO3_02_42Script = SIEGE_SCRIPT(
    "move 820 324 876 306 0 7 0 22;"
    "move 876 306 900 272 7 7 -1 14;"
    "sound 81 7;"
    "move 900 272 900 272 14 10 0 10;"
    "hold;");
// The first leg grows by 2 per figure in scene 43, 35 for VO3_01, 37 here and 43 for VO3_05, while
// the later legs stay at 10 and 17. The sums before the sound step are therefore 62, 64, 66, 68
// and 70, a wider spread than the steps of 1 in scenes 40 and 41.
constexpr auto kOffHoheiVO3_02_43Script = SIEGE_SCRIPT(
    "move 820 324 940 280 0 7 0 37;"
    "move 940 280 956 252 0 7 -1 10;"
    "move 956 252 896 216 7 7 -1 17;"
    "sound 81 7;"
    "move 896 216 896 216 14 10 0 10;"
    "hold;");
// The corner 914 284 has the same X as the one of VO3_01, where it is 914 282, and the figures
// separate on the second leg: 956 228 there, 968 224 here. It is the endpoint that keeps the
// formation, so the corners need not have equal spacing.
constexpr auto kOffHoheiVO3_02_44Script = SIEGE_SCRIPT(
    "move 820 324 914 284 0 7 0 26;"
    "move 914 284 968 224 0 7 -1 14;"
    "sound 81 7;"
    "move 968 224 968 224 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_02_182Script = SIEGE_SCRIPT("random 820 324 0 10 4 100; hold");
// This is the third step of the 4, 2, 6 pattern: from 328 up to 322. VO3_04 starts at the same
// height but rises by 4, so the two part in height on the way, ending at 322 and 324.
constexpr auto kOffHoheiVO3_03_7Script = SIEGE_SCRIPT(
    "move 828 328 788 322 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_03_30Script = SIEGE_SCRIPT("stand 828 328 0 1 0 48; stand 828 328 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_03_83Script = SIEGE_SCRIPT("stand 828 328 0 1 0 31; stand 828 328 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_03_88Script = SIEGE_SCRIPT("stand 828 328 0 1 0 34; stand 828 328 8 8 0 8; hold");
// As third of the five, the figure ends two steps from VO3_01: 844 + 24 = 868 and 296 - 8 = 288,
// with 25 + 2 = 27 on the move. The same sum gives the place of any of the five in scene 40.
constexpr auto kOffHoheiVO3_03_40Script = SIEGE_SCRIPT(
    "move 828 328 868 288 0 7 0 27;"
    "sound 81 7;"
    "move 868 288 868 288 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_03_41Script = SIEGE_SCRIPT(
    "move 828 328 816 292 0 7 0 27;"
    "sound 81 7;"
    "move 816 292 816 292 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_03_42Script = SIEGE_SCRIPT(
    "move 828 328 886 306 0 7 0 22;"
    "move 886 306 912 268 7 7 -1 14;"
    "sound 81 7;"
    "move 912 268 912 268 14 10 0 10;"
    "hold;");
// The corner 952 276 is two steps of 12 and 4 from VO3_01's 928 284, and the other points follow
// with the fixed offsets: 968 248 and then 908 212. The closing pair 14 10 starts after the two
// moving blocks of the list, entries 0 to 13.
constexpr auto kOffHoheiVO3_03_43Script = SIEGE_SCRIPT(
    "move 828 328 952 276 0 7 0 39;"
    "move 952 276 968 248 0 7 -1 10;"
    "move 968 248 908 212 7 7 -1 17;"
    "sound 81 7;"
    "move 908 212 908 212 14 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_03_44Script = SIEGE_SCRIPT(
    "move 828 328 924 284 0 7 0 26;"
    "move 924 284 980 220 0 7 -1 14;"
    "sound 81 7;"
    "move 980 220 980 220 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_03_182Script = SIEGE_SCRIPT("random 828 328 0 10 4 100; hold");
constexpr auto kOffHoheiVO3_04_7Script = SIEGE_SCRIPT(
    "move 840 328 800 324 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_04_30Script = SIEGE_SCRIPT("stand 840 328 0 1 0 48; stand 840 328 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_04_83Script = SIEGE_SCRIPT("stand 840 328 0 1 0 31; stand 840 328 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_04_88Script = SIEGE_SCRIPT("stand 840 328 0 1 0 34; stand 840 328 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_04_40Script = SIEGE_SCRIPT(
    "move 840 328 880 284 0 7 0 28;"
    "sound 81 7;"
    "move 880 284 880 284 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_04_41Script = SIEGE_SCRIPT(
    "move 840 328 828 288 0 7 0 28;"
    "sound 81 7;"
    "move 828 288 828 288 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_04_42Script = SIEGE_SCRIPT(
    "move 840 328 898 304 0 7 0 22;"
    "move 898 304 924 264 7 7 -1 14;"
    "sound 81 7;"
    "move 924 264 924 264 14 10 0 10;"
    "hold;");
// Fourth figure of the row: the first leg has 35 + 3 times 2 = 41, and the sum before the sound
// step is 41 + 10 + 17 = 68. The final position 920 208 is written three times, as the end of the
// third leg and as start and end of the closing step.
constexpr auto kOffHoheiVO3_04_43Script = SIEGE_SCRIPT(
    "move 840 328 964 272 0 7 0 41;"
    "move 964 272 980 244 0 7 -1 10;"
    "move 980 244 920 208 7 7 -1 17;"
    "sound 81 7;"
    "move 920 208 920 208 14 10 0 10;"
    "hold;");
// The closing step uses 7 10 and not 14 10 although two legs come before it, because both legs run
// through the same block 0 7. The index depends on the blocks in the list, not on the number of
// moves in the script.
constexpr auto kOffHoheiVO3_04_44Script = SIEGE_SCRIPT(
    "move 840 328 936 282 0 7 0 26;"
    "move 936 282 992 216 0 7 -1 14;"
    "sound 81 7;"
    "move 992 216 992 216 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_04_182Script = SIEGE_SCRIPT("random 840 328 0 10 4 100; hold");
constexpr auto kOffHoheiVO3_05_7Script = SIEGE_SCRIPT(
    "move 852 332 812 330 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_05_30Script = SIEGE_SCRIPT("stand 852 332 0 1 0 48; stand 852 332 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_05_83Script = SIEGE_SCRIPT("stand 852 332 0 1 0 31; stand 852 332 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_05_88Script = SIEGE_SCRIPT("stand 852 332 0 1 0 34; stand 852 332 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_05_40Script = SIEGE_SCRIPT(
    "move 852 332 892 280 0 7 0 29;"
    "sound 81 7;"
    "move 892 280 892 280 7 10 0 10;"
    "hold;");
// Last of the five in scene 41: 792 + 48 = 840 and 300 - 16 = 284, with 29 on the move. VO3_06 to
// VO3_09 have no scripts for scenes 40 to 44, so the row of endpoints stops here.
constexpr auto kOffHoheiVO3_05_41Script = SIEGE_SCRIPT(
    "move 852 332 840 284 0 7 0 29;"
    "sound 81 7;"
    "move 840 284 840 284 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_05_42Script = SIEGE_SCRIPT(
    "move 852 332 910 304 0 7 0 22;"
    "move 910 304 936 260 7 7 -1 14;"
    "sound 81 7;"
    "move 936 260 936 260 14 10 0 10;"
    "hold;");
// The longest route of the rear squad, with 43 on the first leg and 70 in all before the sound
// step, 8 more than VO3_01. The points 976 268, 992 240 and 932 204 keep the offsets that the
// other four figures have between their corners.
constexpr auto kOffHoheiVO3_05_43Script = SIEGE_SCRIPT(
    "move 852 332 976 268 0 7 0 43;"
    "move 976 268 992 240 0 7 -1 10;"
    "move 992 240 932 204 7 7 -1 17;"
    "sound 81 7;"
    "move 932 204 932 204 14 10 0 10;"
    "hold;");
// The endpoint 1004 212 is the largest X in these scripts, four steps of 12 to the right of
// VO3_01's 956. Extending the row by a sixth figure in the same way would give 1016 208.
constexpr auto kOffHoheiVO3_05_44Script = SIEGE_SCRIPT(
    "move 852 332 948 282 0 7 0 26;"
    "move 948 282 1004 212 0 7 -1 14;"
    "sound 81 7;"
    "move 1004 212 1004 212 7 10 0 10;"
    "hold;");
constexpr auto kOffHoheiVO3_05_182Script = SIEGE_SCRIPT("random 852 332 0 10 4 100; hold");
// From VO3_06 on a figure has scripts for scenes 7, 30, 83, 88 and 182 and borrows the shared one
// for 193. The missing attack scenes are also left out of its mode function, so both places need
// an entry if it is ever to take part in them.
constexpr auto kOffHoheiVO3_06_7Script = SIEGE_SCRIPT(
    "move 812 340 772 334 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_06_30Script = SIEGE_SCRIPT("stand 812 340 0 1 0 48; stand 812 340 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_06_83Script = SIEGE_SCRIPT("stand 812 340 0 1 0 31; stand 812 340 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_06_88Script = SIEGE_SCRIPT("stand 812 340 0 1 0 34; stand 812 340 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_06_182Script = SIEGE_SCRIPT("random 812 340 0 10 4 100; hold");
constexpr auto kOffHoheiVO3_07_7Script = SIEGE_SCRIPT(
    "move 828 344 788 340 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_07_30Script = SIEGE_SCRIPT("stand 828 344 0 1 0 48; stand 828 344 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_07_83Script = SIEGE_SCRIPT("stand 828 344 0 1 0 31; stand 828 344 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_07_88Script = SIEGE_SCRIPT("stand 828 344 0 1 0 34; stand 828 344 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_07_182Script = SIEGE_SCRIPT("random 828 344 0 10 4 100; hold");
// The wait scripts that follow repeat 48, 31 and 34 unchanged, so the nine figures begin their
// eight pictures together. Differences between neighbours come from the frame lists, which rotate
// through four versions; VO3_08 is given the fourth.
constexpr auto kOffHoheiVO3_08_7Script = SIEGE_SCRIPT(
    "move 844 352 804 350 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_08_30Script = SIEGE_SCRIPT("stand 844 352 0 1 0 48; stand 844 352 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_08_83Script = SIEGE_SCRIPT("stand 844 352 0 1 0 31; stand 844 352 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_08_88Script = SIEGE_SCRIPT("stand 844 352 0 1 0 34; stand 844 352 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_08_182Script = SIEGE_SCRIPT("random 844 352 0 10 4 100; hold");
// With the rise of 6, from 360 to 354, the 4, 2, 6 pattern closes its third round at the ninth
// figure. The X distance is 40 as for the rest, 824 to 784.
constexpr auto kOffHoheiVO3_09_7Script = SIEGE_SCRIPT(
    "move 824 360 784 354 0 7 0 21;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffHoheiVO3_09_30Script = SIEGE_SCRIPT("stand 824 360 0 1 0 48; stand 824 360 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_09_83Script = SIEGE_SCRIPT("stand 824 360 0 1 0 31; stand 824 360 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_09_88Script = SIEGE_SCRIPT("stand 824 360 0 1 0 34; stand 824 360 8 8 0 8; hold");
constexpr auto kOffHoheiVO3_09_182Script = SIEGE_SCRIPT("random 824 360 0 10 4 100; hold");

// Frame lists.
constexpr int kOffHoheiVO1_01_1Frames[] = {4408, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
// The 40 pictures are four groups of ten, and the groups are not in number order: 4378, 4368, 4398
// and 4388 are the first of each. Sorting the list would change which group stands in which place.
// The middle and rear squads have their groups in the same order, from 4538 and 4678 on.
constexpr int kOffHoheiVO1_01_182Frames[] = {4378, 4379, 4380, 4381, 4382, 4383, 4384, 4385, 4386, 4387, 4368, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377, 4398, 4399, 4400, 4401, 4402, 4403, 4404, 4405, 4406, 4407, 4388, 4389, 4390, 4391, 4392, 4393, 4394, 4395, 4396, 4397};
// These eight pictures, 4408 to 4415, are also the opening block of kOffHoheiVO1_06_1Frames, where
// they serve the closing stand. The length has to stay 8, since the shared script asks for 0 8.
constexpr int kOffHoheiVO1_01_193Frames[] = {4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415};
// The first 18 entries, three standing and fifteen moving, are the same as in the scene 14 list
// below. That makes the pairs 0 1, 3 7 and 10 8 valid for both lists, so the common part of the
// scripts could be written with the same numbers. An insertion in one list has to be made in both.
constexpr int kOffHoheiVO1_02_1Frames[] = {4408, 4409, 4410, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367, 6168, 6169, 6170, 6171, 6172, 6173, 6174};
// The 42 entries break down into 0 to 17 as above, 18 to 31 for 6168 to 6181 and 32 to 41 for 6206
// to 6215. The closing pair 32 10 counts across all fourteen pictures of the second group, so
// removing any of them would move the start of the last ten.
constexpr int kOffHoheiVO1_02_14Frames[] = {4408, 4409, 4410, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367, 6168, 6169, 6170, 6171, 6172, 6173, 6174, 6175, 6176, 6177, 6178, 6179, 6180, 6181, 6206, 6207, 6208, 6209, 6210, 6211, 6212, 6213, 6214, 6215};
// This is the VO1_01 list without its first picture, 4408, which fits a script that has no opening
// stand. Everything is one place lower as a result: 4339 is entry 0 instead of 1, and 4360 is
// entry 7 instead of 8.
constexpr int kOffHoheiVO1_05_1Frames[] = {4339, 4340, 4341, 4342, 4343, 4344, 4345, 4360, 4361, 4362, 4363, 4364, 4365, 4366, 4367};
// Four figures, VO1_06 to VO1_09, share this list in scenes 1, 13, 14 and 15. It has all eight
// standing pictures because their scripts end in a stand that plays the whole block. The third
// block is 4353 to 4359, where the climbing figures have 4360 to 4367.
constexpr int kOffHoheiVO1_06_1Frames[] = {4408, 4409, 4410, 4411, 4412, 4413, 4414, 4415, 4339, 4340, 4341, 4342, 4343, 4344, 4345, 4353, 4354, 4355, 4356, 4357, 4358, 4359};
constexpr int kOffHoheiVO2_01_1Frames[] = {4568, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 4617, 4618, 4619, 4620, 4621, 4622, 4623};
// The first 32 entries repeat kOffHoheiVO2_01_1Frames, so the approach and climb pairs 1 7 and 8 8
// work in both. Behind them come seven pictures from 6189 and ten from 6206, at the indexes 32 and
// 39. The last ten are the same pictures VO1_02 uses for its closing stand.
constexpr int kOffHoheiVO2_01_14Frames[] = {4568, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, 4617, 4618, 4619, 4620, 4621, 4622, 4623, 6189, 6190, 6191, 6192, 6193, 6194, 6195, 6206, 6207, 6208, 6209, 6210, 6211, 6212, 6213, 6214, 6215};
// Seven pictures shared by the whole middle squad in scene 8. They are separate from the moving
// block 4480 to 4486 that the scene 1 lists use, and no standing picture is included, as the scene
// 8 scripts have a single move with the pair 0 7.
constexpr int kOffHoheiVO2_01_8Frames[] = {4513, 4514, 4515, 4516, 4517, 4518, 4519};
// The list has the eight standing pictures first and a second block of eight after them. Four
// versions exist, with the second block at 4576, 4584, 4592 and 6366. They are handed out in turn,
// VO2_01 to VO2_04 and then again from VO2_05 on, so neighbours do not show the same pictures at
// once.
constexpr int kOffHoheiVO2_01_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4576, 4577, 4578, 4579, 4580, 4581, 4582, 4583};
// The script divides this list into 4 groups of 7: 4499 to 4505, 4506 to 4512, 4520 to 4526 and
// 4480 to 4486. The numbers jump after 4512 because 4513 to 4519 belong to the scene 8 list, and
// the last group is the moving block also used in scene 1.
constexpr int kOffHoheiVO2_01_181Frames[] = {4499, 4500, 4501, 4502, 4503, 4504, 4505, 4506, 4507, 4508, 4509, 4510, 4511, 4512, 4520, 4521, 4522, 4523, 4524, 4525, 4526, 4480, 4481, 4482, 4483, 4484, 4485, 4486};
constexpr int kOffHoheiVO2_01_182Frames[] = {4538, 4539, 4540, 4541, 4542, 4543, 4544, 4545, 4546, 4547, 4528, 4529, 4530, 4531, 4532, 4533, 4534, 4535, 4536, 4537, 4558, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567, 4548, 4549, 4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
constexpr int kOffHoheiVO2_01_193Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575};
// There is no standing picture at the head, in line with VO2_02's scripts for scenes 1, 14 and 15,
// which begin with a move. The climb pictures 4487 to 4494 are entries 7 to 14, while for VO2_01
// the same pictures are entries 8 to 15.
constexpr int kOffHoheiVO2_02_1Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614};
constexpr int kOffHoheiVO2_02_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4584, 4585, 4586, 4587, 4588, 4589, 4590, 4591};
// VO2_03, 04 and 06 share this list. Its first 23 entries are the eight standing, seven moving and
// eight climbing pictures in the same places as in kOffHoheiVO2_05_1Frames; the two lists part
// after entry 22. VO2_06 depends on the first eight for its final leg.
constexpr int kOffHoheiVO2_03_1Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 6335, 6336, 6337, 6338, 6339, 6340, 6341};
constexpr int kOffHoheiVO2_03_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4592, 4593, 4594, 4595, 4596, 4597, 4598, 4599};
// The second block is 6366 to 6373, outside the main run of pictures, which is why the middle
// squad's picture ranges contain a separate pair from 6366. The index layout is the same as in the
// other three versions, so the scripts need not know which one they get.
constexpr int kOffHoheiVO2_04_25Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 6366, 6367, 6368, 6369, 6370, 6371, 6372, 6373};
// Figures that climb and figures that go down to the left share this list: VO2_07 and VO2_09 take
// 15 8 on the final leg, VO2_05 takes 0 8. Both blocks must therefore stay at their places even
// when one figure alone is being changed.
constexpr int kOffHoheiVO2_05_1Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4608, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616};
// Seven moving pictures and twelve from 4627 on make 19 entries, used by VO2_05 and VO2_06 in
// scene 180. The second leg of their script has the count 12 and the last number 12 as well, so
// adding a picture means touching both the list and the pair 7 12.
constexpr int kOffHoheiVO2_05_180Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4627, 4628, 4629, 4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638};
// The same pictures as in the list above with the eight standing ones put in front, for VO2_07 and
// VO2_08 whose scene 180 scripts begin with a stand. The shift of 8 turns 0 7 into 8 7 and 7 12
// into 15 12.
constexpr int kOffHoheiVO2_07_180Frames[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4480, 4481, 4482, 4483, 4484, 4485, 4486, 4627, 4628, 4629, 4630, 4631, 4632, 4633, 4634, 4635, 4636, 4637, 4638};
// Used by VO2_08, 10, 11 and 12. The last block has ten pictures, 4617 to 4626, and the final legs
// select it with 15 10. The indexes 7 to 14 lie between the two blocks in use, so the 15 stays
// right as long as those eight entries remain.
constexpr int kOffHoheiVO2_08_1Frames[] = {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4617, 4618, 4619, 4620, 4621, 4622, 4623, 4624, 4625, 4626};
constexpr int kOffHoheiVO3_01_7Frames[] = {4647, 4648, 4649, 4650, 4651, 4652, 4653};
constexpr int kOffHoheiVO3_01_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4756, 4757, 4758, 4759, 4760, 4761, 4762, 4763};
// Scenes 40, 41 and 44 share this list, with the moving pictures at 0 to 6 and the ten closing
// ones at 7 to 16. It suits any route that keeps to one moving block, whether it has one leg or
// two.
constexpr int kOffHoheiVO3_01_40Frames[] = {4640, 4641, 4642, 4643, 4644, 4645, 4646, 4716, 4717, 4718, 4719, 4720, 4721, 4722, 4723, 4724, 4725};
// This is the list above with 4647 to 4653 put in between, the same seven pictures that scene 7
// uses. It is for the routes of scenes 42 and 43 that change direction on the last leg. The
// closing pictures move from 7 to 14 because of it.
constexpr int kOffHoheiVO3_01_42Frames[] = {4640, 4641, 4642, 4643, 4644, 4645, 4646, 4647, 4648, 4649, 4650, 4651, 4652, 4653, 4716, 4717, 4718, 4719, 4720, 4721, 4722, 4723, 4724, 4725};
constexpr int kOffHoheiVO3_01_182Frames[] = {4678, 4679, 4680, 4681, 4682, 4683, 4684, 4685, 4686, 4687, 4668, 4669, 4670, 4671, 4672, 4673, 4674, 4675, 4676, 4677, 4698, 4699, 4700, 4701, 4702, 4703, 4704, 4705, 4706, 4707, 4688, 4689, 4690, 4691, 4692, 4693, 4694, 4695, 4696, 4697};
constexpr int kOffHoheiVO3_01_193Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715};
// Second of the four waiting versions of the rear squad, whose later blocks begin at 4756, 4764,
// 4772 and 4748. The fourth one steps back in number, so the next block cannot be found by adding
// 8 each time. The choice tables name each list explicitly.
constexpr int kOffHoheiVO3_02_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4764, 4765, 4766, 4767, 4768, 4769, 4770, 4771};
constexpr int kOffHoheiVO3_03_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4772, 4773, 4774, 4775, 4776, 4777, 4778, 4779};
constexpr int kOffHoheiVO3_04_30Frames[] = {4708, 4709, 4710, 4711, 4712, 4713, 4714, 4715, 4748, 4749, 4750, 4751, 4752, 4753, 4754, 4755};

// ------------------------------------------------------------- front squad
constexpr SiegeSceneChoice kOffHoheiUnitVO1_01Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_14Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_15Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
// Returns kSiegeAnimate for just those scenes that have an entry in the choice table above, and
// kSiegeStill for the rest. Scene 14, for example, falls into 13 to 15 and is animated, while
// scene 7 is still. The two lists are kept by hand, so a new choice without a change here would
// leave the function answering kSiegeStill for it.
SiegeCreateMode OffHoheiUnitVO1_01Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// Each pair is the first and last picture of a range, with the last one included: 6215 is the
// upper end of the third pair and also the last entry of kOffHoheiVO1_02_14Frames. All nine front
// figures have the same three ranges, although the pictures from 6168 on appear in the lists of
// VO1_02. A picture added to a list has to lie within one of the pairs.
constexpr std::pair<int, int> kOffHoheiUnitVO1_01Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// The start position repeats the first coordinates of the scripts, 500 648, so the figure does not
// jump when a script takes over; a move of the figure has to be made in both. The picture 4408 is
// entry 0 of the scene 1 and 193 lists for the same reason. With hasVariant false, the choices all
// carry -1 as variant.
const SiegeMemberRow kOffHoheiUnitVO1_01{.name = "CWarKoujousenOffHoheiUnitVO1_01",
                                         .pictureId = 4408,
                                         .startX = 500,
                                         .startY = 648,
                                         .layer = 226,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_01Mode,
                                         .choices = kOffHoheiUnitVO1_01Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_01Ranges};
// Scenes 1 and 13 share script and list. Scenes 14 and 15 have scripts of their own but a common
// list, since they differ in route and not in pictures. This is the one front figure whose list
// changes between scene 1 and scene 14, so the indexes must be checked against the right list.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_02Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_02_1Script),
     .frames = Fl(kOffHoheiVO1_02_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_02_1Script),
     .frames = Fl(kOffHoheiVO1_02_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_02_14Script),
     .frames = Fl(kOffHoheiVO1_02_14Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_02_15Script),
     .frames = Fl(kOffHoheiVO1_02_14Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_02_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
// The condition is the same for the nine front figures, as their choice tables cover the same
// scenes: 1, 13 to 15, 182 and 193. Each figure still has its own function, so that a scene can be
// given to one of them without affecting the others.
SiegeCreateMode OffHoheiUnitVO1_02Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_02Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// The front squad takes the layers 226 to 234, one per figure, and they rise with the start
// height: 648 has 226, 664 has 227 and 712 has 233 and 234. Figures on the same height still get
// different layers, so their order among each other is fixed.
const SiegeMemberRow kOffHoheiUnitVO1_02{.name = "CWarKoujousenOffHoheiUnitVO1_02",
                                         .pictureId = 4408,
                                         .startX = 448,
                                         .startY = 664,
                                         .layer = 227,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_02Mode,
                                         .choices = kOffHoheiUnitVO1_02Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_02Ranges};
// The lists here are those of VO1_01, and only the scripts belong to this figure. That is possible
// because its scripts use the same pairs 0 1, 1 7 and 8 8. If VO1_01's list changes, VO1_03 and
// VO1_04 change with it.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_03Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_03_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_03_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_03_14Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_03_15Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_03_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_03Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_03Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// Start 524 668 is repeated in the four scripts that name coordinates; the script for scene 193
// names none. A figure that is moved therefore needs its row and these scripts edited, but nothing
// for scene 193.
const SiegeMemberRow kOffHoheiUnitVO1_03{.name = "CWarKoujousenOffHoheiUnitVO1_03",
                                         .pictureId = 4408,
                                         .startX = 524,
                                         .startY = 668,
                                         .layer = 228,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_03Mode,
                                         .choices = kOffHoheiUnitVO1_03Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_03Ranges};
// Scene 13 has its own entry with the script and list of scene 1. The two scenes could not be
// covered by one firstScene and lastScene pair, since a span from 1 to 13 would take in the scenes
// between them, for which the mode function returns kSiegeStill.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_04Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_04_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_04_1Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_04_14Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_04_15Script),
     .frames = Fl(kOffHoheiVO1_01_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_04_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_04Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_04Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_04{.name = "CWarKoujousenOffHoheiUnitVO1_04",
                                         .pictureId = 4408,
                                         .startX = 556,
                                         .startY = 676,
                                         .layer = 229,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_04Mode,
                                         .choices = kOffHoheiUnitVO1_04Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_04Ranges};
// The list changes to kOffHoheiVO1_05_1Frames because the scripts of this figure begin with a move
// and count from 0. Giving it VO1_01's list would start the first leg on the standing picture 4408
// and end it one picture early.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_05Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_05_1Script),
     .frames = Fl(kOffHoheiVO1_05_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_05_1Script),
     .frames = Fl(kOffHoheiVO1_05_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_05_14Script),
     .frames = Fl(kOffHoheiVO1_05_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_05_15Script),
     .frames = Fl(kOffHoheiVO1_05_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_05_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_05Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_05Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// The row still shows 4408, although the scene 1 list of this figure starts with 4339. The row's
// picture agrees with the first entry of the scene 193 list, which is the one the whole squad
// shares.
const SiegeMemberRow kOffHoheiUnitVO1_05{.name = "CWarKoujousenOffHoheiUnitVO1_05",
                                         .pictureId = 4408,
                                         .startX = 492,
                                         .startY = 692,
                                         .layer = 230,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_05Mode,
                                         .choices = kOffHoheiUnitVO1_05Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_05Ranges};
// From here to VO1_09 the figures use kOffHoheiVO1_06_1Frames for scenes 1, 13, 14 and 15. The
// scripts, not the list, hold what differs between these scenes, because the extra time is spent
// in the closing stand on pictures that are already in use.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_06Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_06_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_06_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_06_14Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_06_15Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_06_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_06Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_06Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// VO1_05 and VO1_06 both start at height 692, and VO1_06 has the higher layer, 231 against 230.
// The start X separates them, 536 and 492, and the layers keep the numbering without a gap.
const SiegeMemberRow kOffHoheiUnitVO1_06{.name = "CWarKoujousenOffHoheiUnitVO1_06",
                                         .pictureId = 4408,
                                         .startX = 536,
                                         .startY = 692,
                                         .layer = 231,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_06Mode,
                                         .choices = kOffHoheiUnitVO1_06Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_06Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_07Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_07_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_07_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_07_14Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_07_15Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_07_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
// Scenes outside the condition all get the same answer, including numbers that no table uses, such
// as 0 or negative ones. The function has no failure value, so a wrong scene number shows up as a
// still figure and not as an error.
SiegeCreateMode OffHoheiUnitVO1_07Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_07Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_07{.name = "CWarKoujousenOffHoheiUnitVO1_07",
                                         .pictureId = 4408,
                                         .startX = 576,
                                         .startY = 696,
                                         .layer = 232,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_07Mode,
                                         .choices = kOffHoheiUnitVO1_07Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_07Ranges};
// For VO1_08 the entries look like those of VO1_06, but the scripts behind them have no finish
// step. Whoever copies a script between these figures has to watch for that line, as the tables
// give no hint of it.
constexpr SiegeSceneChoice kOffHoheiUnitVO1_08Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_08_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_08_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_08_14Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_08_15Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_08_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_08Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_08Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
const SiegeMemberRow kOffHoheiUnitVO1_08{.name = "CWarKoujousenOffHoheiUnitVO1_08",
                                         .pictureId = 4408,
                                         .startX = 504,
                                         .startY = 712,
                                         .layer = 233,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_08Mode,
                                         .choices = kOffHoheiUnitVO1_08Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_08Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO1_09Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_09_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_09_1Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_09_14Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_09_15Script),
     .frames = Fl(kOffHoheiVO1_06_1Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_09_182Script),
     .frames = Fl(kOffHoheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO1_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO1_09Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15) || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO1_09Ranges[] = {{4332, 4779}, {6168, 6181}, {6206, 6215}};
// Last of the front squad, with layer 234. The middle squad follows with 164 to 175 and the rear
// squad with 135 to 143, so the three blocks of layers do not overlap and leave gaps between them.
const SiegeMemberRow kOffHoheiUnitVO1_09{.name = "CWarKoujousenOffHoheiUnitVO1_09",
                                         .pictureId = 4408,
                                         .startX = 564,
                                         .startY = 712,
                                         .layer = 234,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO1_09Mode,
                                         .choices = kOffHoheiUnitVO1_09Choices,
                                         .pictureRanges = kOffHoheiUnitVO1_09Ranges};

// ------------------------------------------------------------ middle squad
constexpr SiegeSceneChoice kOffHoheiUnitVO2_01Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_1Script),
     .frames = Fl(kOffHoheiVO2_01_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_1Script),
     .frames = Fl(kOffHoheiVO2_01_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_14Script),
     .frames = Fl(kOffHoheiVO2_01_14Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_15Script),
     .frames = Fl(kOffHoheiVO2_01_14Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_25Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_93Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_183Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_01_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
// Compared with the front squad, scenes 8, 25, 35, 93, 98, 181 and 183 are added. The span 181 to
// 183 covers three entries that stand in the table as 183, 181, 182; the table's order does not
// matter to this test. Scene 180 is left out, as this figure has no entry for it.
SiegeCreateMode OffHoheiUnitVO2_01Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// Five ranges are needed because the squad's lists leave the main run in four places: 6189 to 6195
// and 6206 to 6215 for VO2_01 in scenes 14 and 15, 6335 to 6341 in kOffHoheiVO2_03_1Frames, and
// 6366 on for the fourth waiting version. All twelve figures carry the same five pairs.
constexpr std::pair<int, int> kOffHoheiUnitVO2_01Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
// The squad's row picture is 4568, the first entry of its scene 193 list and of its waiting lists.
// While a waiting script holds entry 0, the figure therefore looks just as its row describes it,
// and the change becomes visible with the second step.
const SiegeMemberRow kOffHoheiUnitVO2_01{.name = "CWarKoujousenOffHoheiUnitVO2_01",
                                         .pictureId = 4568,
                                         .startX = 712,
                                         .startY = 432,
                                         .layer = 164,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_01Mode,
                                         .choices = kOffHoheiUnitVO2_01Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_01Ranges};
// Scenes 25, 35, 93, 98 and 183 all use the second waiting version, so a figure keeps its own
// version through all waiting scenes. Scene 8, 181 and 182 use the squad's common lists, where the
// scripts differ in their coordinates.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_02Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_1Script),
     .frames = Fl(kOffHoheiVO2_02_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_1Script),
     .frames = Fl(kOffHoheiVO2_02_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_14Script),
     .frames = Fl(kOffHoheiVO2_02_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_15Script),
     .frames = Fl(kOffHoheiVO2_02_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_25Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_93Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_183Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_02_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_02Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_02Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_02{.name = "CWarKoujousenOffHoheiUnitVO2_02",
                                         .pictureId = 4568,
                                         .startX = 740,
                                         .startY = 432,
                                         .layer = 165,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_02Mode,
                                         .choices = kOffHoheiUnitVO2_02Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_02Ranges};
// The waiting scenes take the third version and the climb takes kOffHoheiVO2_03_1Frames. The two
// lists have the same first eight entries, which is why the scripts of both kinds can open with 0
// 1 and show 4568.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_03Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_14Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_15Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_25Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_93Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_183Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_03_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_03Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_03Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_03{.name = "CWarKoujousenOffHoheiUnitVO2_03",
                                         .pictureId = 4568,
                                         .startX = 760,
                                         .startY = 444,
                                         .layer = 166,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_03Mode,
                                         .choices = kOffHoheiUnitVO2_03Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_03Ranges};
// The climb list is borrowed from VO2_03, but the waiting list is this figure's own, the fourth
// version with pictures from 6366. The two choices are independent of each other, so sharing one
// list says nothing about the other.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_04Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_14Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_15Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_25Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_93Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_183Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_04_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_04Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_04Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
// Start height 456 is lower on the screen than that of VO2_05, which is 452 with the next layer,
// 168. In this squad the layers follow the figure number and not strictly the start height, so
// they should not be recomputed from Y.
const SiegeMemberRow kOffHoheiUnitVO2_04{.name = "CWarKoujousenOffHoheiUnitVO2_04",
                                         .pictureId = 4568,
                                         .startX = 792,
                                         .startY = 456,
                                         .layer = 167,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_04Mode,
                                         .choices = kOffHoheiUnitVO2_04Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_04Ranges};
// The waiting versions start over here with the first one, as (5 - 1) modulo 4 is 0. Unlike for
// the earlier figures, the table ends with scene 180, which has its own script and list. It comes
// after 193 and is out of number order, but no scene occurs twice, so just one entry fits.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_05Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_14Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_15Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_25Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_93Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_183Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
    {.firstScene = 180,
     .lastScene = 180,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_05_180Script),
     .frames = Fl(kOffHoheiVO2_05_180Frames)},
};
// The last span reads 180 to 183 here, not 181 to 183 as for VO2_01 to VO2_04. This one digit is
// what adds scene 180, and it is the same for VO2_05 to VO2_08. Copying the function from a figure
// outside that group would drop the scene without any message.
SiegeCreateMode OffHoheiUnitVO2_05Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_05Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_05{.name = "CWarKoujousenOffHoheiUnitVO2_05",
                                         .pictureId = 4568,
                                         .startX = 704,
                                         .startY = 452,
                                         .layer = 168,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_05Mode,
                                         .choices = kOffHoheiUnitVO2_05Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_05Ranges};
// Scene 180 uses VO2_05's list, since both scripts begin with a move and have the pairs 0 7 and 7
// 12. For scene 1 the figure takes VO2_03's list instead, so its lists come from three different
// neighbours once the waiting scenes are counted.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_06Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_1Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_14Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_15Script),
     .frames = Fl(kOffHoheiVO2_03_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_25Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_93Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_183Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
    {.firstScene = 180,
     .lastScene = 180,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_06_180Script),
     .frames = Fl(kOffHoheiVO2_05_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_06Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_06Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_06{.name = "CWarKoujousenOffHoheiUnitVO2_06",
                                         .pictureId = 4568,
                                         .startX = 728,
                                         .startY = 456,
                                         .layer = 169,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_06Mode,
                                         .choices = kOffHoheiUnitVO2_06Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_06Ranges};
// For scene 180 this figure has the list with standing pictures in front, as its script waits for
// 3 before moving. VO2_08 shares it. The entry must not be given VO2_05's list: the pair 15 12
// would run past its 19 entries.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_07Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_14Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_15Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_25Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_93Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_183Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
    {.firstScene = 180,
     .lastScene = 180,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_07_180Script),
     .frames = Fl(kOffHoheiVO2_07_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_07Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_07Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
// VO2_07 starts at X 740, the same as VO2_02, but 32 lower, and has layer 170 against 165. Start
// positions are unique as pairs, so one coordinate alone does not identify a figure when searching
// the scripts.
const SiegeMemberRow kOffHoheiUnitVO2_07{.name = "CWarKoujousenOffHoheiUnitVO2_07",
                                         .pictureId = 4568,
                                         .startX = 740,
                                         .startY = 464,
                                         .layer = 170,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_07Mode,
                                         .choices = kOffHoheiUnitVO2_07Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_07Ranges};
// Scene 1 uses kOffHoheiVO2_08_1Frames, which starts with moving pictures, and scene 180 uses a
// list that starts with standing ones. The scripts of one figure therefore count from different
// bases, 0 7 in the one and 8 7 in the other, for the same pictures 4480 to 4486.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_08Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_14Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_15Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_25Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_93Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_183Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
    {.firstScene = 180,
     .lastScene = 180,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_08_180Script),
     .frames = Fl(kOffHoheiVO2_07_180Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_08Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 180 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_08Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_08{.name = "CWarKoujousenOffHoheiUnitVO2_08",
                                         .pictureId = 4568,
                                         .startX = 760,
                                         .startY = 464,
                                         .layer = 171,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_08Mode,
                                         .choices = kOffHoheiUnitVO2_08Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_08Ranges};
// VO2_09 takes the climb list of VO2_05 and the first waiting version, the third round of the
// cycle. There is no entry for scene 180 from here on, and the table is back to thirteen entries.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_09Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_1Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_14Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_15Script),
     .frames = Fl(kOffHoheiVO2_05_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_25Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_93Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_35Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_183Script),
     .frames = Fl(kOffHoheiVO2_01_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_09_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
// Goes back to the span 181 to 183, so scene 180 gives kSiegeStill for VO2_09 to VO2_12. While
// four figures of the squad move in that scene, these and VO2_01 to VO2_04 are answered as still.
SiegeCreateMode OffHoheiUnitVO2_09Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_09Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_09{.name = "CWarKoujousenOffHoheiUnitVO2_09",
                                         .pictureId = 4568,
                                         .startX = 784,
                                         .startY = 468,
                                         .layer = 172,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_09Mode,
                                         .choices = kOffHoheiUnitVO2_09Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_09Ranges};
// VO2_10, 11 and 12 have the same climb list as VO2_08 and differ from each other in scripts and
// in the waiting version, here the second. The scene 14 and 15 entries keep the scene 1 list,
// because just the number on the final leg changes.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_10Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_14Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_15Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_25Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_93Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_35Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_183Script),
     .frames = Fl(kOffHoheiVO2_02_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_10_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_10Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_10Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_10{.name = "CWarKoujousenOffHoheiUnitVO2_10",
                                         .pictureId = 4568,
                                         .startX = 696,
                                         .startY = 480,
                                         .layer = 173,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_10Mode,
                                         .choices = kOffHoheiUnitVO2_10Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_10Ranges};
// With the third waiting version this figure matches VO2_03 and VO2_07, which stand well apart
// from it. Neighbours in the numbering get different versions, and that holds only as long as the
// turn of four is kept when figures are added.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_11Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_14Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_15Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_25Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_93Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_35Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_183Script),
     .frames = Fl(kOffHoheiVO2_03_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_11_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_11Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_11Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_11{.name = "CWarKoujousenOffHoheiUnitVO2_11",
                                         .pictureId = 4568,
                                         .startX = 720,
                                         .startY = 488,
                                         .layer = 174,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_11Mode,
                                         .choices = kOffHoheiUnitVO2_11Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_11Ranges};
// The twelfth figure completes the third full turn of the four waiting versions. The rear squad
// starts its own turn anew with its first figure, using its own four lists, so the number of
// figures here has no influence there.
constexpr SiegeSceneChoice kOffHoheiUnitVO2_12Choices[] = {
    {.firstScene = 1,
     .lastScene = 1,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 13,
     .lastScene = 13,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_1Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 14,
     .lastScene = 14,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_14Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 15,
     .lastScene = 15,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_15Script),
     .frames = Fl(kOffHoheiVO2_08_1Frames)},
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_8Script),
     .frames = Fl(kOffHoheiVO2_01_8Frames)},
    {.firstScene = 25,
     .lastScene = 25,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_25Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 93,
     .lastScene = 93,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_93Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 98,
     .lastScene = 98,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_35Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_183Script),
     .frames = Fl(kOffHoheiVO2_04_25Frames)},
    {.firstScene = 181,
     .lastScene = 181,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_181Script),
     .frames = Fl(kOffHoheiVO2_01_181Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO2_12_182Script),
     .frames = Fl(kOffHoheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO2_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO2_12Mode(int s) {
  if (s == 1 || s == 8 || (s >= 13 && s <= 15) || s == 25 || s == 35 || s == 93 || s == 98 || (s >= 181 && s <= 183) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO2_12Ranges[] = {{4332, 4779}, {6189, 6195}, {6206, 6215}, {6335, 6341}, {6366, 6375}};
const SiegeMemberRow kOffHoheiUnitVO2_12{.name = "CWarKoujousenOffHoheiUnitVO2_12",
                                         .pictureId = 4568,
                                         .startX = 748,
                                         .startY = 488,
                                         .layer = 175,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO2_12Mode,
                                         .choices = kOffHoheiUnitVO2_12Choices,
                                         .pictureRanges = kOffHoheiUnitVO2_12Ranges};

// -------------------------------------------------------------- rear squad
constexpr SiegeSceneChoice kOffHoheiUnitVO3_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_83Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_88Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 40,
     .lastScene = 40,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_40Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 41,
     .lastScene = 41,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_41Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 42,
     .lastScene = 42,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_42Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 43,
     .lastScene = 43,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_43Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_44Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_01_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
// The rear squad has no scenes 1 or 13 to 15 and none of 8 or 25; it acts in 7, 30, 40 to 44, 83,
// 88, 103, 182 and 193. The span 40 to 44 is for the five figures that have attack scripts. A
// scene such as 25 animates the middle squad and returns kSiegeStill here.
SiegeCreateMode OffHoheiUnitVO3_01Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// One range is enough, since all rear lists stay in the main run. Its upper end, 4779, is the last
// picture of kOffHoheiVO3_03_30Frames, so that list would be the first to fall outside if the
// range were shortened.
constexpr std::pair<int, int> kOffHoheiUnitVO3_01Ranges[] = {{4332, 4779}};
// The rear squad shows 4708 at rest, the first picture of its scene 193 and waiting lists. Its
// layers run from 135 to 143 and rise with the start height, from 316 to 360, with VO3_03 and
// VO3_04 sharing 328 on two layers.
const SiegeMemberRow kOffHoheiUnitVO3_01{.name = "CWarKoujousenOffHoheiUnitVO3_01",
                                         .pictureId = 4708,
                                         .startX = 832,
                                         .startY = 316,
                                         .layer = 135,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_01Mode,
                                         .choices = kOffHoheiUnitVO3_01Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_01Ranges};
// Scene 103 reuses the script and list of scene 30, the same kind of sharing as scenes 35 and 98
// in the middle squad. In the attack scenes 40, 41 and 44 go with the 17-entry list and 42 and 43
// with the 24-entry one; the scripts' closing pairs 7 10 and 14 10 depend on that split.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_02Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_30Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_83Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_88Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_30Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 40,
     .lastScene = 40,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_40Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 41,
     .lastScene = 41,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_41Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 42,
     .lastScene = 42,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_42Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 43,
     .lastScene = 43,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_43Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_44Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_02_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_02Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_02Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_02{.name = "CWarKoujousenOffHoheiUnitVO3_02",
                                         .pictureId = 4708,
                                         .startX = 820,
                                         .startY = 324,
                                         .layer = 136,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_02Mode,
                                         .choices = kOffHoheiUnitVO3_02Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_02Ranges};
// All attack lists are those of VO3_01, so the five figures show the same pictures and are told
// apart by position and by the numbers on their legs. The waiting list, the third version, is the
// only list that sets this figure apart from VO3_02.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_03Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_30Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_83Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_88Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_30Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 40,
     .lastScene = 40,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_40Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 41,
     .lastScene = 41,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_41Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 42,
     .lastScene = 42,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_42Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 43,
     .lastScene = 43,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_43Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_44Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_03_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_03Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_03Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_03{.name = "CWarKoujousenOffHoheiUnitVO3_03",
                                         .pictureId = 4708,
                                         .startX = 828,
                                         .startY = 328,
                                         .layer = 137,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_03Mode,
                                         .choices = kOffHoheiUnitVO3_03Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_03Ranges};
// The fourth waiting version has its second block at 4748, before the blocks of the other three.
// As each list is named in the table, this makes no difference to the scripts, which ask for entry
// 0 and entries 8 to 15 in any version.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_04Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_30Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_83Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_88Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_30Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 40,
     .lastScene = 40,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_40Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 41,
     .lastScene = 41,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_41Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 42,
     .lastScene = 42,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_42Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 43,
     .lastScene = 43,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_43Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_44Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_04_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_04Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_04Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_04{.name = "CWarKoujousenOffHoheiUnitVO3_04",
                                         .pictureId = 4708,
                                         .startX = 840,
                                         .startY = 328,
                                         .layer = 138,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_04Mode,
                                         .choices = kOffHoheiUnitVO3_04Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_04Ranges};
// Last figure with entries for scenes 40 to 44, and the first to repeat a waiting version, the
// first one. It shares that list with VO3_01, which stands 20 to the left and 16 higher.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_05Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_83Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_88Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 40,
     .lastScene = 40,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_40Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 41,
     .lastScene = 41,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_41Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 42,
     .lastScene = 42,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_42Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 43,
     .lastScene = 43,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_43Script),
     .frames = Fl(kOffHoheiVO3_01_42Frames)},
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_44Script),
     .frames = Fl(kOffHoheiVO3_01_40Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_05_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_05Mode(int s) {
  if (s == 7 || s == 30 || (s >= 40 && s <= 44) || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_05Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_05{.name = "CWarKoujousenOffHoheiUnitVO3_05",
                                         .pictureId = 4708,
                                         .startX = 852,
                                         .startY = 332,
                                         .layer = 139,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_05Mode,
                                         .choices = kOffHoheiUnitVO3_05Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_05Ranges};
// Seven entries instead of twelve, as the attack scenes are missing. The remaining ones have the
// same order as for the first five figures, so the tables can still be compared line by line.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_06Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_30Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_83Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_88Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_30Script),
     .frames = Fl(kOffHoheiVO3_02_30Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_06_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
// The span 40 to 44 is absent, matching the shorter table, so VO3_06 to VO3_09 are answered as
// still while the first five attack. If the function of VO3_01 were copied here, those scenes
// would be reported as animated with no script in the table to go with them.
SiegeCreateMode OffHoheiUnitVO3_06Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_06Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_06{.name = "CWarKoujousenOffHoheiUnitVO3_06",
                                         .pictureId = 4708,
                                         .startX = 812,
                                         .startY = 340,
                                         .layer = 140,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_06Mode,
                                         .choices = kOffHoheiUnitVO3_06Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_06Ranges};
// The cycle of waiting versions goes on without regard to the split between attacking and other
// figures: VO3_06 has the second, this one the third and VO3_08 the fourth. A change to the third
// version thus affects VO3_03 and VO3_07.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_07Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_30Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_83Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_88Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_30Script),
     .frames = Fl(kOffHoheiVO3_03_30Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_07_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_07Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_07Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_07{.name = "CWarKoujousenOffHoheiUnitVO3_07",
                                         .pictureId = 4708,
                                         .startX = 828,
                                         .startY = 344,
                                         .layer = 141,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_07Mode,
                                         .choices = kOffHoheiUnitVO3_07Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_07Ranges};
constexpr SiegeSceneChoice kOffHoheiUnitVO3_08Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_30Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_83Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_88Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_30Script),
     .frames = Fl(kOffHoheiVO3_04_30Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_08_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_08Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_08Ranges[] = {{4332, 4779}};
// Start 844 352 is used again in the first coordinates of the scripts for scenes 7, 30, 83, 88 and
// 182. The row and the scripts are not connected in the code, so nothing reports a difference if
// just one side is edited.
const SiegeMemberRow kOffHoheiUnitVO3_08{.name = "CWarKoujousenOffHoheiUnitVO3_08",
                                         .pictureId = 4708,
                                         .startX = 844,
                                         .startY = 352,
                                         .layer = 142,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_08Mode,
                                         .choices = kOffHoheiUnitVO3_08Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_08Ranges};
// Ninth figure and third user of the first waiting version, after VO3_01 and VO3_05. Three figures
// share that list and two share each of the other versions, since nine does not divide by four.
constexpr SiegeSceneChoice kOffHoheiUnitVO3_09Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_7Script),
     .frames = Fl(kOffHoheiVO3_01_7Frames)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 83,
     .lastScene = 83,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_83Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 88,
     .lastScene = 88,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_88Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_30Script),
     .frames = Fl(kOffHoheiVO3_01_30Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffHoheiVO3_09_182Script),
     .frames = Fl(kOffHoheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffHoheiVO1_01_193Script),
     .frames = Fl(kOffHoheiVO3_01_193Frames)},
};
SiegeCreateMode OffHoheiUnitVO3_09Mode(int s) {
  if (s == 7 || s == 30 || s == 83 || s == 88 || s == 103 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHoheiUnitVO3_09Ranges[] = {{4332, 4779}};
const SiegeMemberRow kOffHoheiUnitVO3_09{.name = "CWarKoujousenOffHoheiUnitVO3_09",
                                         .pictureId = 4708,
                                         .startX = 824,
                                         .startY = 360,
                                         .layer = 143,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffHoheiUnitVO3_09Mode,
                                         .choices = kOffHoheiUnitVO3_09Choices,
                                         .pictureRanges = kOffHoheiUnitVO3_09Ranges};

// Holds pointers to the 30 rows above, 9 front, 12 middle and 9 rear, without copying them. The
// rows sit in an unnamed namespace, so other source files can reach them by way of this table and
// not by name; a new figure does nothing until its address is added here. The order is by squad
// and then by figure number.
constexpr const SiegeMemberRow* kRows[] = {
    &kOffHoheiUnitVO1_01,
    &kOffHoheiUnitVO1_02,
    &kOffHoheiUnitVO1_03,
    &kOffHoheiUnitVO1_04,
    &kOffHoheiUnitVO1_05,
    &kOffHoheiUnitVO1_06,
    &kOffHoheiUnitVO1_07,
    &kOffHoheiUnitVO1_08,
    &kOffHoheiUnitVO1_09,
    &kOffHoheiUnitVO2_01,
    &kOffHoheiUnitVO2_02,
    &kOffHoheiUnitVO2_03,
    &kOffHoheiUnitVO2_04,
    &kOffHoheiUnitVO2_05,
    &kOffHoheiUnitVO2_06,
    &kOffHoheiUnitVO2_07,
    &kOffHoheiUnitVO2_08,
    &kOffHoheiUnitVO2_09,
    &kOffHoheiUnitVO2_10,
    &kOffHoheiUnitVO2_11,
    &kOffHoheiUnitVO2_12,
    &kOffHoheiUnitVO3_01,
    &kOffHoheiUnitVO3_02,
    &kOffHoheiUnitVO3_03,
    &kOffHoheiUnitVO3_04,
    &kOffHoheiUnitVO3_05,
    &kOffHoheiUnitVO3_06,
    &kOffHoheiUnitVO3_07,
    &kOffHoheiUnitVO3_08,
    &kOffHoheiUnitVO3_09,
};

}  // namespace attack_infantry
}  // namespace

// The span is a view and owns nothing. It stays valid for the whole run because kRows and the rows
// it points to have static storage. Its length comes from the array, so there is no separate count
// to maintain when a row is added. Both the pointers and the rows are const, so callers can read
// but not alter the table.
std::span<const SiegeMemberRow* const> GetSiegeAttackInfantryRows() { return attack_infantry::kRows; }
