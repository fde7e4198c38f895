// The attackers' siege engines and riders: the two scaling ladders, the
// five battering rams, the eighteen horsemen in their three troops, the
// crossbowmen's arrows and the catapult with its stones.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_engines {
// Scripts.
constexpr auto kOffShoushaVO1_01_7Script = SIEGE_SCRIPT(
    "hide 28;"
    "move 376 584 256 536 0 5 0 15;"
    "stand 256 536 5 12 0 6;"
    "sound 28 0;"
    "stand 256 536 5 12 -1 6;"
    "stand 256 536 5 1 0 4;"
    "stand 256 536 5 12 0 6;"
    "sound 28 0;"
    "stand 256 536 5 12 -1 6;"
    "hold;");
// The third ram plays this text too, in scenes 7 and 9 with its own pictures, so a changed point
// or number here moves both rams. The adjacent literals join with nothing between them, which is
// why each piece carries its own semicolon. After the coordinates, 0 5 and 5 12 cover a 17-entry
// frame list without a gap: entries 0 to 4 while the ram moves up, then 5 to 16 while it stands. A
// list joined to this text needs all 17.
constexpr auto kOffShoushaVO2_01_8Script = SIEGE_SCRIPT(
    "hide 14;"
    "move 592 468 576 464 0 5 0 5;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "stand 576 464 5 1 0 3;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "hold;");
// Differs from the second ram's text in the opening hide alone, 21 in place of 14. The path from
// 592,468 to 576,464 and the standing steps are repeated word for word, so a change to that shared
// path has to be made in both texts.
constexpr auto kOffShoushaVO4_01_10Script = SIEGE_SCRIPT(
    "hide 21;"
    "move 592 468 576 464 0 5 0 5;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "stand 576 464 5 1 0 3;"
    "stand 576 464 5 12 0 6;"
    "sound 28 0;"
    "stand 576 464 5 12 -1 6;"
    "hold;");
// Scene 7 brings out three rams, and their opening hides are staggered by 7: 14 for the third ram,
// 21 here and 28 for the first. The approach ends at 684,284 and the standing steps repeat that
// point; if one is moved without the others, the ram jumps on arrival.
constexpr auto kOffShoushaVO5_01_7Script = SIEGE_SCRIPT(
    "hide 21;"
    "move 772 304 684 284 0 5 0 15;"
    "stand 684 284 5 12 0 6;"
    "sound 28 0;"
    "stand 684 284 5 12 -1 6;"
    "stand 684 284 5 1 0 4;"
    "stand 684 284 5 12 0 6;"
    "sound 28 0;"
    "stand 684 284 5 12 -1 6;"
    "hold;");
// The point repeats startX and startY of the rider's row, so the rider does not shift when a still
// scene gives way to this one. The 0 10 4 fits the 40 entries of the frame list as four groups of
// ten.
constexpr auto kOffKiheiVO1_01_182Script = SIEGE_SCRIPT("random 376 664 0 10 4 100; hold");
// No coordinates appear here, which is what lets all eighteen riders share this one text. What
// differs between the three troops is the frame list joined to it in the choices; each of those
// lists has the eight entries that 0 8 takes.
constexpr auto kOffKiheiVO1_01_193Script = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// The texts for riders two to five of the first troop differ from the first rider's in the point
// alone, because the random step spells its coordinates out. Here 432,668 has to agree with startX
// and startY in this rider's row; a rider moved in one place has to be moved in the other.
constexpr auto kOffKiheiVO1_02_182Script = SIEGE_SCRIPT("random 432 668 0 10 4 100; hold");
constexpr auto kOffKiheiVO1_03_182Script = SIEGE_SCRIPT("random 328 684 0 10 4 100; hold");
constexpr auto kOffKiheiVO1_04_182Script = SIEGE_SCRIPT("random 360 704 0 10 4 100; hold");
constexpr auto kOffKiheiVO1_05_182Script = SIEGE_SCRIPT("random 416 700 0 10 4 100; hold");
// Two legs joined at 692,504: the second starts where the first ends, and its 7 7 takes entries 7
// to 13, so the pictures change at the turn. The closing 7 and 7 add up to 14, the number in the
// hide that opens the third ram's text in the same scenes 7 and 9. Retiming one calls for retiming
// the other. After the final hide no step shows the rider again.
constexpr auto kOffKiheiVO2_01_7Script = SIEGE_SCRIPT(
    "move 656 536 692 504 0 7 0 7;"
    "move 692 504 644 484 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
// One picture is held first and then eight are played. The 0 1 takes entry 0, which is the row's
// own still picture 4956, so the rider looks unchanged until the second step; 8 8 then takes
// entries 8 to 15, pictures 4972 to 4979. All seven riders of this troop have the same 38, so they
// change together.
constexpr auto kOffKiheiVO2_01_26Script = SIEGE_SCRIPT("stand 656 536 0 1 0 38; stand 656 536 8 8 0 8; hold");
// The steps and the frame list are those of scene 26. Only the first step's closing number
// differs, 48 in place of 38, so the two scenes show the same pictures and part in when the second
// step begins.
constexpr auto kOffKiheiVO2_01_31Script = SIEGE_SCRIPT("stand 656 536 0 1 0 48; stand 656 536 8 8 0 8; hold");
// Last of three texts that are equal but for one number: 38 in scene 26, 48 in scene 31 and 52
// here. They can share one frame list because all three take entry 0 and then entries 8 to 15.
constexpr auto kOffKiheiVO2_01_184Script = SIEGE_SCRIPT("stand 656 536 0 1 0 52; stand 656 536 8 8 0 8; hold");
// An extra step sits between the still picture and the run: 8 1 holds the first picture of the run
// before 8 8 plays all eight. In this scene's list entry 8 is 4964, where the scene 26 list has
// 4972. Both lists have 16 entries, so joining the wrong one would still fit by length and would
// play other pictures.
constexpr auto kOffKiheiVO2_01_99Script = SIEGE_SCRIPT(
    "stand 656 536 0 1 0 12;"
    "stand 656 536 8 1 0 24;"
    "stand 656 536 8 8 0 8;"
    "hold;");
// Has the form of the first troop's scene 182 text. The 0 10 4 carries over unchanged because this
// troop's list also holds 40 entries in four tens; a list of another length would need other
// numbers here.
constexpr auto kOffKiheiVO2_01_182Script = SIEGE_SCRIPT("random 656 536 0 10 4 100; hold");
// The second rider goes from 700,552 by 728,516 to 680,496. The seven riders have routes of their
// own but the same closing 7 and 7, so they all reach the hide after the same total of 14, however
// long their legs are.
constexpr auto kOffKiheiVO2_02_7Script = SIEGE_SCRIPT(
    "move 700 552 728 516 0 7 0 7;"
    "move 728 516 680 496 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
// Both steps must name the row's 700,552. The scene 26 texts of the troop repeat each other except
// for the point, so a new timing has to be entered seven times, once for each rider, or the troop
// falls out of step.
constexpr auto kOffKiheiVO2_02_26Script = SIEGE_SCRIPT("stand 700 552 0 1 0 38; stand 700 552 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_02_31Script = SIEGE_SCRIPT("stand 700 552 0 1 0 48; stand 700 552 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_02_184Script = SIEGE_SCRIPT("stand 700 552 0 1 0 52; stand 700 552 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_02_99Script = SIEGE_SCRIPT(
    "stand 700 552 0 1 0 12;"
    "stand 700 552 8 1 0 24;"
    "stand 700 552 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_02_182Script = SIEGE_SCRIPT("random 700 552 0 10 4 100; hold");
// This rider turns at 652,528 and ends at 612,500, back at the x it set out from. The turning
// point is written twice, as the end of one move and the start of the next; editing one of the two
// makes the rider jump at the turn.
constexpr auto kOffKiheiVO2_03_7Script = SIEGE_SCRIPT(
    "move 612 556 652 528 0 7 0 7;"
    "move 652 528 612 500 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffKiheiVO2_03_26Script = SIEGE_SCRIPT("stand 612 556 0 1 0 38; stand 612 556 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_03_31Script = SIEGE_SCRIPT("stand 612 556 0 1 0 48; stand 612 556 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_03_184Script = SIEGE_SCRIPT("stand 612 556 0 1 0 52; stand 612 556 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_03_99Script = SIEGE_SCRIPT(
    "stand 612 556 0 1 0 12;"
    "stand 612 556 8 1 0 24;"
    "stand 612 556 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_03_182Script = SIEGE_SCRIPT("random 612 556 0 10 4 100; hold");
// Sets out from 640,568, which must match the row, and turns at 680,524. As with the other riders
// of the troop, the first leg takes entries 0 to 6 and the second entries 7 to 13, so all seven
// can use the one 14-entry list.
constexpr auto kOffKiheiVO2_04_7Script = SIEGE_SCRIPT(
    "move 640 568 680 524 0 7 0 7;"
    "move 680 524 632 500 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffKiheiVO2_04_26Script = SIEGE_SCRIPT("stand 640 568 0 1 0 38; stand 640 568 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_04_31Script = SIEGE_SCRIPT("stand 640 568 0 1 0 48; stand 640 568 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_04_184Script = SIEGE_SCRIPT("stand 640 568 0 1 0 52; stand 640 568 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_04_99Script = SIEGE_SCRIPT(
    "stand 640 568 0 1 0 12;"
    "stand 640 568 8 1 0 24;"
    "stand 640 568 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_04_182Script = SIEGE_SCRIPT("random 640 568 0 10 4 100; hold");
constexpr auto kOffKiheiVO2_05_7Script = SIEGE_SCRIPT(
    "move 696 576 716 532 0 7 0 7;"
    "move 716 532 672 508 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffKiheiVO2_05_26Script = SIEGE_SCRIPT("stand 696 576 0 1 0 38; stand 696 576 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_05_31Script = SIEGE_SCRIPT("stand 696 576 0 1 0 48; stand 696 576 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_05_184Script = SIEGE_SCRIPT("stand 696 576 0 1 0 52; stand 696 576 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_05_99Script = SIEGE_SCRIPT(
    "stand 696 576 0 1 0 12;"
    "stand 696 576 8 1 0 24;"
    "stand 696 576 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_05_182Script = SIEGE_SCRIPT("random 696 576 0 10 4 100; hold");
// The longest route in the troop. Its legs measure about 57 and 59, against 48 and 52 for the
// first rider, and both riders have the same closing 7 and 7, so this one covers more ground per
// step. Lengthening a leg without touching its closing number makes the rider faster, not later.
constexpr auto kOffKiheiVO2_06_7Script = SIEGE_SCRIPT(
    "move 616 592 656 552 0 7 0 7;"
    "move 656 552 612 512 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffKiheiVO2_06_26Script = SIEGE_SCRIPT("stand 616 592 0 1 0 38; stand 616 592 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_06_31Script = SIEGE_SCRIPT("stand 616 592 0 1 0 48; stand 616 592 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_06_184Script = SIEGE_SCRIPT("stand 616 592 0 1 0 52; stand 616 592 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_06_99Script = SIEGE_SCRIPT(
    "stand 616 592 0 1 0 12;"
    "stand 616 592 8 1 0 24;"
    "stand 616 592 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_06_182Script = SIEGE_SCRIPT("random 616 592 0 10 4 100; hold");
constexpr auto kOffKiheiVO2_07_7Script = SIEGE_SCRIPT(
    "move 660 600 692 560 0 7 0 7;"
    "move 692 560 652 528 7 7 -1 7;"
    "finish;"
    "hide -1;"
    "hold;");
constexpr auto kOffKiheiVO2_07_26Script = SIEGE_SCRIPT("stand 660 600 0 1 0 38; stand 660 600 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_07_31Script = SIEGE_SCRIPT("stand 660 600 0 1 0 48; stand 660 600 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_07_184Script = SIEGE_SCRIPT("stand 660 600 0 1 0 52; stand 660 600 8 8 0 8; hold");
constexpr auto kOffKiheiVO2_07_99Script = SIEGE_SCRIPT(
    "stand 660 600 0 1 0 12;"
    "stand 660 600 8 1 0 24;"
    "stand 660 600 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO2_07_182Script = SIEGE_SCRIPT("random 660 600 0 10 4 100; hold");
// The first of five scenes, 45 to 49, in which the first three riders of this troop leave their
// places. The running pictures are entries 0 to 6 and the last step takes 7 to 16, which uses up
// the list's 17. That last move starts and ends at 872,275, so the rider stays on the spot while
// ten pictures play.
constexpr auto kOffKiheiVO3_01_45Script = SIEGE_SCRIPT(
    "move 776 328 799 294 0 7 0 13;"
    "move 799 294 872 275 0 7 -1 21;"
    "sound 81 10;"
    "move 872 275 872 275 7 10 0 10;"
    "hold;");
// In this scene the three riders open with waits of 2, 3 and 4, and their closing numbers before
// the sound add up to 40, 41 and 42; here 2 + 20 + 18. They therefore arrive one after another and
// not all at once. Keep the sums one apart when a leg is retimed.
constexpr auto kOffKiheiVO3_01_46Script = SIEGE_SCRIPT(
    "stand 776 328 0 1 0 2;"
    "move 776 328 812 300 0 7 0 20;"
    "move 812 300 828 262 0 7 -1 18;"
    "sound 81 10;"
    "move 828 262 828 262 7 10 0 10;"
    "hold;");
// A third leg comes in and takes entries 7 to 13, while the first two legs share 0 to 6. That
// pushes the last ten pictures back, so the closing step reads 14 10 here and not 7 10. The sum
// before the sound is 2 + 10 + 19 + 13 = 44, with 45 and 46 for the other two riders.
constexpr auto kOffKiheiVO3_01_47Script = SIEGE_SCRIPT(
    "stand 776 328 0 1 0 2;"
    "move 776 328 800 300 0 7 0 10;"
    "move 800 300 862 262 0 7 -1 19;"
    "move 862 262 904 238 7 7 0 13;"
    "sound 81 10;"
    "move 904 238 904 238 14 10 0 10;"
    "hold;");
// Four legs share three runs of seven pictures: 0 7, then 7 7 twice, then 14 7. The last ten
// pictures lie behind those 21 entries, hence 21 10 and a list of 31. Up to the sound the numbers
// add up to 2 + 8 + 14 + 14 + 10 = 48; the second and third riders come to 49 and 50.
constexpr auto kOffKiheiVO3_01_48Script = SIEGE_SCRIPT(
    "stand 776 328 0 1 0 2;"
    "move 776 328 790 292 0 7 0 8;"
    "move 790 292 846 258 7 7 0 14;"
    "move 846 258 894 212 7 7 -1 14;"
    "move 894 212 918 176 14 7 0 10;"
    "sound 81 10;"
    "move 918 176 918 176 21 10 0 10;"
    "hold;");
// The wait takes entry 21 and not entry 0, because this scene's list has eight standing pictures
// between the running ones and the last ten: entry 21 is 5064, the row's still picture. Those
// eight also push the last ten to entry 29, so the closing step reads 29 10 and the list has 39
// entries. The sum before the sound is 2 + 6 + 12 + 12 + 16 = 48, as in scene 48.
constexpr auto kOffKiheiVO3_01_49Script = SIEGE_SCRIPT(
    "stand 776 328 21 1 0 2;"
    "move 776 328 790 292 0 7 0 6;"
    "move 790 292 850 250 7 7 0 12;"
    "move 850 250 910 214 14 7 0 12;"
    "move 910 214 968 142 14 7 -1 16;"
    "sound 81 10;"
    "move 968 142 968 142 29 10 0 10;"
    "hold;");
// Holds the still picture 5064 (entry 0), then plays entries 8 to 15. With the scene 36 list those
// are 5080 to 5087, whereas the list shared by scenes 84, 89, 94 and 104 has 5072 to 5079 there.
// The text does not show which run is meant; the list joined to it decides.
constexpr auto kOffKiheiVO3_01_36Script = SIEGE_SCRIPT("stand 776 328 0 1 0 36; stand 776 328 8 8 0 8; hold");
// Scenes 84 and 89 use one frame list and the same two steps and differ in the first step's
// closing number, 31 here and 34 there. The six riders of the troop agree on both numbers, so a
// change belongs in all six texts.
constexpr auto kOffKiheiVO3_01_84Script = SIEGE_SCRIPT("stand 776 328 0 1 0 31; stand 776 328 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_01_89Script = SIEGE_SCRIPT("stand 776 328 0 1 0 34; stand 776 328 8 8 0 8; hold");
// Plays in scene 94 and again in scene 104, so an edit here shows in both. The first two steps
// close with 16 and 32, which makes 48 before the eight pictures run; the middle step already
// shows the first of those eight.
constexpr auto kOffKiheiVO3_01_94Script = SIEGE_SCRIPT(
    "stand 776 328 0 1 0 16;"
    "stand 776 328 8 1 0 32;"
    "stand 776 328 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_01_182Script = SIEGE_SCRIPT("random 776 328 0 10 4 100; hold");
// The points after the start are the first rider's shifted by -14 in x and +10 in y: 799,294
// becomes 785,304 and 872,275 becomes 858,285. The same shift holds in scenes 46 to 49 and keeps
// the group's shape once the riders have left their own starting places. A point moved for one
// rider has to be moved for all three.
constexpr auto kOffKiheiVO3_02_45Script = SIEGE_SCRIPT(
    "move 756 344 785 304 0 7 0 15;"
    "move 785 304 858 285 0 7 -1 23;"
    "sound 81 10;"
    "move 858 285 858 285 7 10 0 10;"
    "hold;");
// The split between the legs is not the first rider's, 22 and 16 against 20 and 18, but with the
// wait of 3 the sum is 41, one more than that rider's 40. The lag of one therefore depends on the
// total and not on the single numbers.
constexpr auto kOffKiheiVO3_02_46Script = SIEGE_SCRIPT(
    "stand 756 344 0 1 0 3;"
    "move 756 344 798 310 0 7 0 22;"
    "move 798 310 814 272 0 7 -1 16;"
    "sound 81 10;"
    "move 814 272 814 272 7 10 0 10;"
    "hold;");
// The sum before the sound is 3 + 11 + 18 + 13 = 45, one behind the first rider's 44. The third
// leg closes with 13 for all three riders, and the difference is made up in the wait and the first
// two legs.
constexpr auto kOffKiheiVO3_02_47Script = SIEGE_SCRIPT(
    "stand 756 344 0 1 0 3;"
    "move 756 344 786 310 0 7 0 11;"
    "move 786 310 848 272 0 7 -1 18;"
    "move 848 272 890 248 7 7 0 13;"
    "sound 81 10;"
    "move 890 248 890 248 14 10 0 10;"
    "hold;");
// The first leg closes with 10 where the first rider has 8, and the last leg with 8 where that
// rider has 10, so the two changes cancel out. What remains is the longer wait: 3 + 10 + 14 + 14 +
// 8 = 49 against 48.
constexpr auto kOffKiheiVO3_02_48Script = SIEGE_SCRIPT(
    "stand 756 344 0 1 0 3;"
    "move 756 344 776 302 0 7 0 10;"
    "move 776 302 832 268 7 7 0 14;"
    "move 832 268 880 222 7 7 -1 14;"
    "move 880 222 904 186 14 7 0 8;"
    "sound 81 10;"
    "move 904 186 904 186 21 10 0 10;"
    "hold;");
// Opens on entry 21 like the first rider's text, since both use the same 39-entry list. The
// closing numbers 3 + 8 + 12 + 11 + 15 make 49, one more than the first rider's 48.
constexpr auto kOffKiheiVO3_02_49Script = SIEGE_SCRIPT(
    "stand 756 344 21 1 0 3;"
    "move 756 344 776 302 0 7 0 8;"
    "move 776 302 836 260 7 7 0 12;"
    "move 836 260 896 224 14 7 0 11;"
    "move 896 224 954 152 14 7 -1 15;"
    "sound 81 10;"
    "move 954 152 954 152 29 10 0 10;"
    "hold;");
// The fixed scenes of this rider repeat the first rider's steps at 756,344. That point comes twice
// in this text and has to equal the row's start, or the rider would jump between a still scene and
// this one.
constexpr auto kOffKiheiVO3_02_36Script = SIEGE_SCRIPT("stand 756 344 0 1 0 36; stand 756 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_02_84Script = SIEGE_SCRIPT("stand 756 344 0 1 0 31; stand 756 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_02_89Script = SIEGE_SCRIPT("stand 756 344 0 1 0 34; stand 756 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_02_94Script = SIEGE_SCRIPT(
    "stand 756 344 0 1 0 16;"
    "stand 756 344 8 1 0 32;"
    "stand 756 344 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_02_182Script = SIEGE_SCRIPT("random 756 344 0 10 4 100; hold");
// The third rider's points are the first rider's shifted by +14 and +8: 799,294 becomes 813,302
// and 872,275 becomes 886,283. With the second rider at -14, the two flank the first, 28 apart in
// x. In this scene both have 15 and 23, so they arrive together, where scenes 46 to 49 keep them
// one apart.
constexpr auto kOffKiheiVO3_03_45Script = SIEGE_SCRIPT(
    "move 788 344 813 302 0 7 0 15;"
    "move 813 302 886 283 0 7 -1 23;"
    "sound 81 10;"
    "move 886 283 886 283 7 10 0 10;"
    "hold;");
// The wait of 4 is the longest of the three riders, and 4 + 21 + 17 makes 42, which puts this
// rider last in the scene.
constexpr auto kOffKiheiVO3_03_46Script = SIEGE_SCRIPT(
    "stand 788 344 0 1 0 4;"
    "move 788 344 826 308 0 7 0 21;"
    "move 826 308 842 270 0 7 -1 17;"
    "sound 81 10;"
    "move 842 270 842 270 7 10 0 10;"
    "hold;");
// The legs have the second rider's numbers, 11, 18 and 13, so the lag of one comes from the wait
// alone: 4 against 3, and 46 against 45 in total.
constexpr auto kOffKiheiVO3_03_47Script = SIEGE_SCRIPT(
    "stand 788 344 0 1 0 4;"
    "move 788 344 814 308 0 7 0 11;"
    "move 814 308 876 270 0 7 -1 18;"
    "move 876 270 918 246 7 7 0 13;"
    "sound 81 10;"
    "move 918 246 918 246 14 10 0 10;"
    "hold;");
// As in scene 47, the legs are timed like the second rider's and only the wait is longer, which
// gives 4 + 10 + 14 + 14 + 8 = 50. Retiming a leg here without the second rider's text would close
// or widen the gap between them.
constexpr auto kOffKiheiVO3_03_48Script = SIEGE_SCRIPT(
    "stand 788 344 0 1 0 4;"
    "move 788 344 804 300 0 7 0 10;"
    "move 804 300 860 266 7 7 0 14;"
    "move 860 266 908 220 7 7 -1 14;"
    "move 908 220 932 184 14 7 0 8;"
    "sound 81 10;"
    "move 932 184 932 184 21 10 0 10;"
    "hold;");
// Adds up to 4 + 8 + 12 + 11 + 15 = 50 before the sound. The last move names 982,150 as both start
// and end, and the leg before it ends there too, so that point stands three times in the text and
// has to be changed in all three places.
constexpr auto kOffKiheiVO3_03_49Script = SIEGE_SCRIPT(
    "stand 788 344 21 1 0 4;"
    "move 788 344 804 300 0 7 0 8;"
    "move 804 300 864 258 7 7 0 12;"
    "move 864 258 924 222 14 7 0 11;"
    "move 924 222 982 150 14 7 -1 15;"
    "sound 81 10;"
    "move 982 150 982 150 29 10 0 10;"
    "hold;");
constexpr auto kOffKiheiVO3_03_36Script = SIEGE_SCRIPT("stand 788 344 0 1 0 36; stand 788 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_03_84Script = SIEGE_SCRIPT("stand 788 344 0 1 0 31; stand 788 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_03_89Script = SIEGE_SCRIPT("stand 788 344 0 1 0 34; stand 788 344 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_03_94Script = SIEGE_SCRIPT(
    "stand 788 344 0 1 0 16;"
    "stand 788 344 8 1 0 32;"
    "stand 788 344 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_03_182Script = SIEGE_SCRIPT("random 788 344 0 10 4 100; hold");
// Riders four to six of this troop have texts for the fixed scenes and none for 45 to 49. In those
// five scenes their rows fall back to the still mode, so they keep their places while the first
// three ride off.
constexpr auto kOffKiheiVO3_04_36Script = SIEGE_SCRIPT("stand 748 364 0 1 0 36; stand 748 364 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_04_84Script = SIEGE_SCRIPT("stand 748 364 0 1 0 31; stand 748 364 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_04_89Script = SIEGE_SCRIPT("stand 748 364 0 1 0 34; stand 748 364 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_04_94Script = SIEGE_SCRIPT(
    "stand 748 364 0 1 0 16;"
    "stand 748 364 8 1 0 32;"
    "stand 748 364 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_04_182Script = SIEGE_SCRIPT("random 748 364 0 10 4 100; hold");
constexpr auto kOffKiheiVO3_05_36Script = SIEGE_SCRIPT("stand 792 360 0 1 0 36; stand 792 360 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_05_84Script = SIEGE_SCRIPT("stand 792 360 0 1 0 31; stand 792 360 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_05_89Script = SIEGE_SCRIPT("stand 792 360 0 1 0 34; stand 792 360 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_05_94Script = SIEGE_SCRIPT(
    "stand 792 360 0 1 0 16;"
    "stand 792 360 8 1 0 32;"
    "stand 792 360 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_05_182Script = SIEGE_SCRIPT("random 792 360 0 10 4 100; hold");
constexpr auto kOffKiheiVO3_06_36Script = SIEGE_SCRIPT("stand 768 376 0 1 0 36; stand 768 376 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_06_84Script = SIEGE_SCRIPT("stand 768 376 0 1 0 31; stand 768 376 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_06_89Script = SIEGE_SCRIPT("stand 768 376 0 1 0 34; stand 768 376 8 8 0 8; hold");
constexpr auto kOffKiheiVO3_06_94Script = SIEGE_SCRIPT(
    "stand 768 376 0 1 0 16;"
    "stand 768 376 8 1 0 32;"
    "stand 768 376 8 8 0 8;"
    "hold;");
constexpr auto kOffKiheiVO3_06_182Script = SIEGE_SCRIPT("random 768 376 0 10 4 100; hold");
// Three equal rounds of a hide 8, a sound and eight one-picture steps, so a round adds up to 8 + 8
// = 16 and the three to 48. Each flight step names one point as both start and end: the arrows are
// set down at eight fixed points and do not glide between them. Four pictures serve two points
// each, as entries 0, 0, 1, 1, 2, 2, 3, 3.
constexpr auto kOffYaVO1_01_16PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 1;"
    "hold;");
// The three rounds are those of the plain text. In place of its hide 1 comes a step at 128,208
// with 4 4: entry 4 is the first one behind the four arrow pictures, so it plays 2857 to 2860.
// Joined to the plain list, which has four entries, this step would reach past the end.
constexpr auto kOffYaVO1_01_16FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 663 562 663 562 0 1 0 1;"
    "move 611 446 611 446 0 1 0 1;"
    "move 554 330 554 330 1 1 0 1;"
    "move 488 223 488 223 1 1 0 1;"
    "move 407 139 407 139 2 1 0 1;"
    "move 313 99 313 99 2 1 0 1;"
    "move 240 131 240 131 3 1 0 1;"
    "move 214 184 214 184 3 1 0 1;"
    "move 128 208 128 208 4 4 0 8;"
    "hold;");
// Scene 52 uses this text for its plain arrows as well, so for them the two scenes look the same.
// The x values rise by 10 or 11 a step while y goes from 498 to 221 and back to 238 at the last
// point, which forms the arc.
constexpr auto kOffYaVO2_01_50PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 1;"
    "hold;");
// The last step reads 8 3 and so takes entries 8 to 10, pictures 2861 to 2863, where the scene 16
// texts take the first four of the same seven. The entry number counts from the start of the whole
// list, with the four arrow pictures in front included.
constexpr auto kOffYaVO2_01_50FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "move 900 271 900 271 8 3 0 9;"
    "hold;");
// The sixth and seventh steps share the point 831,244 but take entries 2 and 3, so at the top of
// the arc the arrow changes its picture without moving. From first to last point x goes only from
// 827 to 832, which makes this flight nearly upright.
constexpr auto kOffYaVO2_01_51PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 1;"
    "hold;");
// The last step stands at 780,289, well to the side of the final flight point 832,261. The point
// of impact is thus a value of its own, and moving the flight does not move it.
constexpr auto kOffYaVO2_01_51FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 828 413 828 413 0 1 0 1;"
    "move 828 345 828 345 1 1 0 1;"
    "move 829 294 829 294 1 1 0 1;"
    "move 830 260 830 260 2 1 0 1;"
    "move 831 244 831 244 2 1 0 1;"
    "move 831 244 831 244 3 1 0 1;"
    "move 832 261 832 261 3 1 0 1;"
    "move 780 289 780 289 8 3 0 9;"
    "hold;");
// Point for point this is the flight of scene 50; only the last step differs, at 928,261 and not
// 900,271. That is the reason scene 52 has a fire text of its own while it borrows the plain one.
// If the flight of scene 50 changes, this copy has to follow, or the plain and fire arrows of
// scene 52 would fly different arcs.
constexpr auto kOffYaVO2_01_52FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 407 837 407 0 1 0 1;"
    "move 848 334 848 334 1 1 0 1;"
    "move 858 279 858 279 1 1 0 1;"
    "move 869 242 869 242 2 1 0 1;"
    "move 879 222 879 222 2 1 0 1;"
    "move 890 221 890 221 3 1 0 1;"
    "move 900 238 900 238 3 1 0 1;"
    "move 928 261 928 261 8 3 0 9;"
    "hold;");
// The x values nearly match those of scene 50, but the arc turns at y 154 where that one turns at
// 221. The pictures change with it: this scene's list starts at 7458, four further on than scene
// 50's 7454.
constexpr auto kOffYaVO2_01_53PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 1;"
    "hold;");
// Plays its last three pictures at 876,214, to the left of the final flight point 898,169. Like
// the other fire texts of this member it ends on that step and then holds, with no hide after it.
constexpr auto kOffYaVO2_01_53FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 837 389 837 389 0 1 0 1;"
    "move 847 300 847 300 1 1 0 1;"
    "move 857 232 857 232 1 1 0 1;"
    "move 868 185 868 185 2 1 0 1;"
    "move 878 159 878 159 2 1 0 1;"
    "move 888 154 888 154 3 1 0 1;"
    "move 898 169 898 169 3 1 0 1;"
    "move 876 214 876 214 8 3 0 9;"
    "hold;");
// The widest flight of this member: x runs from 827 to 972, about 21 a step, twice the step of
// scene 50, and y turns at 105. The number of steps stays at eight, so a round has the same length
// as in the other arrow scenes and the arrows simply cover more ground.
constexpr auto kOffYaVO2_01_54PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 1;"
    "hold;");
// The last step, at 970,125, lies close to the final flight point 972,119, so here the pictures of
// the impact follow on almost where the arrow was last seen.
constexpr auto kOffYaVO2_01_54FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 827 498 827 498 0 1 0 1;"
    "move 848 375 848 375 0 1 0 1;"
    "move 868 276 868 276 1 1 0 1;"
    "move 889 199 889 199 1 1 0 1;"
    "move 910 145 910 145 2 1 0 1;"
    "move 931 113 931 113 2 1 0 1;"
    "move 951 105 951 105 3 1 0 1;"
    "move 972 119 972 119 3 1 0 1;"
    "move 970 125 970 125 8 3 0 9;"
    "hold;");
// Runs in scene 16 beside the first arrow member. Both have a hide 8 and eight single steps in
// each of three rounds, so the two flights stay in time with each other. A round changed in one of
// the texts has to be changed in the other to keep that.
constexpr auto kOffYaVO3_01_16PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 1;"
    "hold;");
// The last step reads 5 4 where the first arrow member has 4 4. This member's list opens with five
// arrow pictures and not four, so the shared pictures 2857 to 2860 begin at entry 5. An arrow
// picture added to or removed from that list shifts this number too.
constexpr auto kOffYaVO3_01_16FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 854 335 854 335 0 1 0 1;"
    "move 819 250 819 250 0 1 0 1;"
    "move 784 184 784 184 1 1 0 1;"
    "move 749 135 749 135 1 1 0 1;"
    "move 713 104 713 104 2 1 0 1;"
    "move 678 91 678 91 2 1 0 1;"
    "move 643 95 643 95 3 1 0 1;"
    "move 608 118 608 118 3 1 0 1;"
    "move 590 125 590 125 5 4 0 8;"
    "hold;");
// A round is a hide 4 plus eight single steps, 12 in all, the same as the 10 + 2 of one throw in
// the catapult's text for this scene. Sound 21 opens a flight and sound 22 closes it. Plain and
// fire stones share the text and are told apart by their frame lists. Those lists hold a single
// picture, so every stand step reads 0 1, and no further picture run follows the third landing.
constexpr auto kOffIshiVO1_01_12PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "stand 895 487 0 1 0 1;"
    "stand 851 430 0 1 0 1;"
    "stand 808 391 0 1 0 1;"
    "stand 764 370 0 1 0 1;"
    "stand 721 365 0 1 0 1;"
    "stand 677 379 0 1 0 1;"
    "stand 634 410 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 1;"
    "hold;");
// Behind the third round comes one more step at 440,140 with 1 4, which takes the four entries
// after the stone's single picture. Because it stands outside the rounds it plays once, after the
// last flight, and the hide 1 then clears it away.
constexpr auto kOffIshiVO1_01_19PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 836 369 836 369 0 1 0 1;"
    "move 778 274 778 274 0 1 0 1;"
    "move 719 203 719 203 0 1 0 1;"
    "move 660 155 660 155 0 1 0 1;"
    "move 601 130 601 130 0 1 0 1;"
    "move 543 129 543 129 0 1 0 1;"
    "move 484 152 484 152 0 1 0 1;"
    "sound 22 0;"
    "move 440 140 440 140 1 4 0 4;"
    "hide 1;"
    "hold;");
// Takes the same frame lists as scene 19 for a longer throw: x runs from 895 to 436, against 484
// there. In both scenes the closing run lies beyond the final flight point, by 44 in x in scene 19
// and by 100 here, so its place has to be set along with the flight.
constexpr auto kOffIshiVO1_01_20PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 895 487 895 487 0 1 0 1;"
    "move 829 347 829 347 0 1 0 1;"
    "move 764 235 764 235 0 1 0 1;"
    "move 698 153 698 153 0 1 0 1;"
    "move 633 100 633 100 0 1 0 1;"
    "move 567 76 567 76 0 1 0 1;"
    "move 502 81 502 81 0 1 0 1;"
    "move 436 115 436 115 0 1 0 1;"
    "sound 22 0;"
    "move 336 128 336 128 1 4 0 4;"
    "hide 1;"
    "hold;");
// Scenes 55 to 59 open with the same four points, 935,526 to 930,190, and part after them, so the
// launch looks alike wherever the stone comes down. The entries go 2, 2, 2, 1, 1, 0, 0, 0, through
// three stone pictures in falling order, and the closing run starts at entry 3 behind them. It
// plays at 856,240, the final flight point plus 20 in y.
constexpr auto kOffIshiVO1_01_55PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 908 60 908 60 1 1 0 1;"
    "move 882 80 882 80 0 1 0 1;"
    "move 866 170 866 170 0 1 0 1;"
    "move 856 220 856 220 0 1 0 1;"
    "sound 22 0;"
    "move 856 240 856 240 3 4 0 4;"
    "hide 1;"
    "hold;");
// Only the last four flight points and the closing one differ from scene 55. The closing point
// again lies 20 below the end of the flight: 784,264 gives 784,284. To move the target, change the
// flight in all three rounds, since they are written out in full, and the closing step with it.
constexpr auto kOffIshiVO1_01_56PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 884 60 884 60 1 1 0 1;"
    "move 834 80 834 80 0 1 0 1;"
    "move 804 214 804 214 0 1 0 1;"
    "move 784 264 784 264 0 1 0 1;"
    "sound 22 0;"
    "move 784 284 784 284 3 4 0 4;"
    "hide 1;"
    "hold;");
// Ends at 896,196 with the closing run at 896,216. The picture order 2, 2, 2, 1, 1, 0, 0, 0 is
// tied to the step and not to the height, so it stays the same in scenes 55 to 59 however the
// later points are set.
constexpr auto kOffIshiVO1_01_57PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 922 60 922 60 1 1 0 1;"
    "move 909 80 909 80 0 1 0 1;"
    "move 901 146 901 146 0 1 0 1;"
    "move 896 196 896 196 0 1 0 1;"
    "sound 22 0;"
    "move 896 216 896 216 3 4 0 4;"
    "hide 1;"
    "hold;");
constexpr auto kOffIshiVO1_01_58PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 918 60 918 60 1 1 0 1;"
    "move 901 80 901 80 0 1 0 1;"
    "move 890 70 890 70 0 1 0 1;"
    "move 884 120 884 120 0 1 0 1;"
    "sound 22 0;"
    "move 884 140 884 140 3 4 0 4;"
    "hide 1;"
    "hold;");
// After the shared fourth point at x 930 this flight goes on to the right, up to 956, while in
// scenes 55 to 58 x falls from there on. The closing run keeps the same rule of 20 more in y:
// 956,80 gives 956,100.
constexpr auto kOffIshiVO1_01_59PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 935 526 935 526 2 1 0 1;"
    "move 934 420 934 420 2 1 0 1;"
    "move 932 300 932 300 2 1 0 1;"
    "move 930 190 930 190 1 1 0 1;"
    "move 942 60 942 60 1 1 0 1;"
    "move 949 80 949 80 0 1 0 1;"
    "move 953 30 953 30 0 1 0 1;"
    "move 956 80 956 80 0 1 0 1;"
    "sound 22 0;"
    "move 956 100 956 100 3 4 0 4;"
    "hide 1;"
    "hold;");
// One throw plays ten pictures with a closing 10 and then holds the first of them with a closing
// 2, which makes 12, the same as one round of the stones. Changing either side alone would let
// stones and catapult drift apart over the three throws. Two different lists are joined to this
// text, one for scenes 12, 19 and 20 and one for 55 to 59, and both need their ten entries.
constexpr auto kOffHekirekishaVO1_01_12Script = SIEGE_SCRIPT(
    "stand 848 516 0 10 0 10;"
    "stand 848 516 0 1 0 2;"
    "stand 848 516 0 10 0 10;"
    "stand 848 516 0 1 0 2;"
    "stand 848 516 0 10 0 10;"
    "hold;");
// Four scenes play this text: 28, 33, 86 and 186. Entry 0 of its list is 5979, the row's still
// picture, so nothing seems to change until 1 8 plays the eight entries behind it.
constexpr auto kOffHekirekishaVO1_01_28Script = SIEGE_SCRIPT("stand 848 516 0 1 0 82; stand 848 516 1 8 0 8; hold");
// Used in scene 38 and again in scene 101. It differs from the scene 28 text in the first step's
// closing number, 36 in place of 82, so the same eight pictures start sooner.
constexpr auto kOffHekirekishaVO1_01_38Script = SIEGE_SCRIPT("stand 848 516 0 1 0 36; stand 848 516 1 8 0 8; hold");
// Close to the scene 28 text, 85 against 82, but it belongs to scene 91 alone, so it can be
// retimed without touching another scene.
constexpr auto kOffHekirekishaVO1_01_91Script = SIEGE_SCRIPT("stand 848 516 0 1 0 85; stand 848 516 1 8 0 8; hold");
// Shared by scenes 96 and 106. With the 82, 85 and 36 of its neighbours this makes four timings
// for one and the same list of nine pictures.
constexpr auto kOffHekirekishaVO1_01_96Script = SIEGE_SCRIPT("stand 848 516 0 1 0 48; stand 848 516 1 8 0 8; hold");

// Frame lists.
constexpr int kOffShoushaVO1_01_7Frames[] = {5884, 5885, 5886, 5887, 5888, 5889, 5890, 5891, 5892, 5893, 5894, 5895, 5896, 5897, 5898, 5899, 5900};
// Each ram has 17 pictures in an unbroken block, and the blocks follow one another: ram n starts
// at 5884 + 17 x (n - 1), which gives 5901 here and 5952 for the fifth. Equal length and layout
// are what allow a text written for one ram to run with another ram's list.
constexpr int kOffShoushaVO2_01_8Frames[] = {5901, 5902, 5903, 5904, 5905, 5906, 5907, 5908, 5909, 5910, 5911, 5912, 5913, 5914, 5915, 5916, 5917};
// This list goes with the second ram's text, in scenes 7 and 9. The ram keeps its own pictures
// while the path and the timing are borrowed.
constexpr int kOffShoushaVO3_01_7Frames[] = {5918, 5919, 5920, 5921, 5922, 5923, 5924, 5925, 5926, 5927, 5928, 5929, 5930, 5931, 5932, 5933, 5934};
constexpr int kOffShoushaVO4_01_10Frames[] = {5935, 5936, 5937, 5938, 5939, 5940, 5941, 5942, 5943, 5944, 5945, 5946, 5947, 5948, 5949, 5950, 5951};
// Closes the row of ram pictures: 5968 is also the upper end of the picture range that all five
// ram rows give. A longer list here would need a wider range in those rows.
constexpr int kOffShoushaVO5_01_7Frames[] = {5952, 5953, 5954, 5955, 5956, 5957, 5958, 5959, 5960, 5961, 5962, 5963, 5964, 5965, 5966, 5967, 5968};
// The four tens do not stand in rising order; they start at 4818, 4808, 4838 and 4828. The random
// step splits the list by tens, so a ten has to stay whole and in its place. Sorting the numbers
// would swap the first group with the second and the third with the fourth.
constexpr int kOffKiheiVO1_01_182Frames[] = {4818, 4819, 4820, 4821, 4822, 4823, 4824, 4825, 4826, 4827, 4808, 4809, 4810, 4811, 4812, 4813, 4814, 4815, 4816, 4817, 4838, 4839, 4840, 4841, 4842, 4843, 4844, 4845, 4846, 4847, 4828, 4829, 4830, 4831, 4832, 4833, 4834, 4835, 4836, 4837};
// Starts with 4848, the pictureId of the first troop's rows, so scene 193 begins on the picture
// that the still scenes show.
constexpr int kOffKiheiVO1_01_193Frames[] = {4848, 4849, 4850, 4851, 4852, 4853, 4854, 4855};
// Two runs of seven, one for each leg of the ride: 4888 to 4894, then 4895 to 4901. All seven
// riders of the second troop use this list, since their routes differ in the points and not in the
// entries they take.
constexpr int kOffKiheiVO2_01_7Frames[] = {4888, 4889, 4890, 4891, 4892, 4893, 4894, 4895, 4896, 4897, 4898, 4899, 4900, 4901};
// Two blocks of eight, with 4964 to 4971 left out between them. The texts joined to this list
// reach only entry 0 of the first block, but its eight places still count: the second step starts
// at entry 8, and dropping the other seven would shift it past 4972.
constexpr int kOffKiheiVO2_01_26Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4972, 4973, 4974, 4975, 4976, 4977, 4978, 4979};
// Begins like the scene 26 list and goes on with 4964 to 4971, the very block that one leaves out.
// The two are equally long, so nothing but the picture numbers shows which is which.
constexpr int kOffKiheiVO2_01_99Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963, 4964, 4965, 4966, 4967, 4968, 4969, 4970, 4971};
// Arranged like the first troop's list for this scene: four tens starting at 4926, 4916, 4946 and
// 4936, so that the same 0 10 4 in the text fits both.
constexpr int kOffKiheiVO2_01_182Frames[] = {4926, 4927, 4928, 4929, 4930, 4931, 4932, 4933, 4934, 4935, 4916, 4917, 4918, 4919, 4920, 4921, 4922, 4923, 4924, 4925, 4946, 4947, 4948, 4949, 4950, 4951, 4952, 4953, 4954, 4955, 4936, 4937, 4938, 4939, 4940, 4941, 4942, 4943, 4944, 4945};
// The eight pictures that also open the scene 26 list, standing alone here because the shared
// scene 193 text takes entries 0 to 7 and no more. The first, 4956, is the still picture of the
// second troop.
constexpr int kOffKiheiVO2_01_193Frames[] = {4956, 4957, 4958, 4959, 4960, 4961, 4962, 4963};
// Seven running pictures, then a jump to the ten from 5024 to 5033. Those ten close the lists for
// all of scenes 45 to 49, and they are also the second ten of this troop's scene 182 list.
constexpr int kOffKiheiVO3_01_45Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
// A second run of seven, 5003 to 5009, is put in ahead of the last ten. An insertion in the middle
// moves what comes after it, which is why the scene 47 texts ask for the last ten at entry 14.
constexpr int kOffKiheiVO3_01_47Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
constexpr int kOffKiheiVO3_01_48Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
// The block from 5064 to 5071 sits at entries 21 to 28, between the running pictures and the last
// ten. The scene 49 texts need its first picture for their opening wait, and their 29 10 counts on
// all eight being there.
constexpr int kOffKiheiVO3_01_49Frames[] = {4996, 4997, 4998, 4999, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 5016, 5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};
// Skips 5072 to 5079 between its two blocks, the eight pictures that the scene 84 list has in that
// place. The second block has to start at entry 8, because the texts for both lists count from
// there.
constexpr int kOffKiheiVO3_01_36Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5080, 5081, 5082, 5083, 5084, 5085, 5086, 5087};
// Serves scenes 84, 89, 94 and 104 for all six riders of the third troop. A picture changed here
// changes all of those.
constexpr int kOffKiheiVO3_01_84Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071, 5072, 5073, 5074, 5075, 5076, 5077, 5078, 5079};
constexpr int kOffKiheiVO3_01_182Frames[] = {5034, 5035, 5036, 5037, 5038, 5039, 5040, 5041, 5042, 5043, 5024, 5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033, 5054, 5055, 5056, 5057, 5058, 5059, 5060, 5061, 5062, 5063, 5044, 5045, 5046, 5047, 5048, 5049, 5050, 5051, 5052, 5053};
// Opens with 5064, the still picture of the third troop, in line with the other two troops' lists
// for scene 193.
constexpr int kOffKiheiVO3_01_193Frames[] = {5064, 5065, 5066, 5067, 5068, 5069, 5070, 5071};
constexpr int kOffYaVO1_01_16PlainFrames[] = {7442, 7443, 7444, 7445};
// The four fire arrows are the plain ones less 43: 7442 becomes 7399. The same step of 43 links
// the other plain and fire arrow lists. Behind them come the seven pictures 2857 to 2863, which
// the arrow lists for plain shots do not have. Scene 16 takes the first four of these and scenes
// 50 to 54 take the last three.
constexpr int kOffYaVO1_01_16FireFrames[] = {7399, 7400, 7401, 7402, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_50PlainFrames[] = {7454, 7455, 7456, 7457};
constexpr int kOffYaVO2_01_50FireFrames[] = {7411, 7412, 7413, 7414, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Overlaps the scene 50 list in 7456 and 7457. The lists for this member move along by two
// pictures at a time, starting at 7454, 7456, 7458 and 7460 for scenes 50, 51, 53 and 54; scene 52
// uses the list of scene 50.
constexpr int kOffYaVO2_01_51PlainFrames[] = {7456, 7457, 7458, 7459};
constexpr int kOffYaVO2_01_51FireFrames[] = {7413, 7414, 7415, 7416, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_53PlainFrames[] = {7458, 7459, 7460, 7461};
constexpr int kOffYaVO2_01_53FireFrames[] = {7415, 7416, 7417, 7418, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO2_01_54PlainFrames[] = {7460, 7461, 7462, 7463};
constexpr int kOffYaVO2_01_54FireFrames[] = {7417, 7418, 7419, 7420, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffYaVO3_01_16PlainFrames[] = {7446, 7447, 7448, 7449, 7450};
// With five arrow pictures in front, the seven shared ones start at entry 5 here and at entry 4 in
// the other fire lists. That is the reason for the 5 4 at the end of this member's fire text.
constexpr int kOffYaVO3_01_16FireFrames[] = {7403, 7404, 7405, 7406, 7407, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
constexpr int kOffIshiVO1_01_12PlainFrames[] = {7550};
// The fire stones lie three above the plain ones: 7550 becomes 7553 here, and 7549 becomes 7552 in
// the list for scene 19. Plain and fire lists must stay equally long, since both are joined to one
// text.
constexpr int kOffIshiVO1_01_12FireFrames[] = {7553};
// Entry 0 is the stone in flight and entries 1 to 4 are the closing run. The fire list below ends
// in the same four pictures, so after the last flight the two variants look alike. Scene 20 uses
// both lists too.
constexpr int kOffIshiVO1_01_19PlainFrames[] = {7549, 7569, 7570, 7571, 7572};
constexpr int kOffIshiVO1_01_19FireFrames[] = {7552, 7569, 7570, 7571, 7572};
// Three flight pictures come first, so the closing run begins at entry 3 and not at entry 1 as in
// scene 19. These four closing pictures, 7573 to 7576, are not the ones used there. The list
// serves scenes 55 to 59.
constexpr int kOffIshiVO1_01_55PlainFrames[] = {7549, 7550, 7551, 7573, 7574, 7575, 7576};
constexpr int kOffIshiVO1_01_55FireFrames[] = {7552, 7553, 7554, 7573, 7574, 7575, 7576};
constexpr int kOffHekirekishaVO1_01_12Frames[] = {5979, 5980, 5981, 5982, 5983, 5984, 5985, 5986, 5987, 5988};
// Ten entries like the scene 12 list, which is what allows one throwing text to play both. Scenes
// 55 to 59, where the stones take their other route, use these pictures.
constexpr int kOffHekirekishaVO1_01_55Frames[] = {5969, 5970, 5971, 5972, 5973, 5974, 5975, 5976, 5977, 5978};
// The still picture 5979 and then eight more from 5990 on, nine in all, to suit the 0 1 and 1 8 in
// the texts of the catapult's non-throwing scenes.
constexpr int kOffHekirekishaVO1_01_28Frames[] = {5979, 5990, 5991, 5992, 5993, 5994, 5995, 5996, 5997};

// ----------------------------------------------------------------- ladders
SiegeCreateMode OffHashigoUnitVO1_01Mode(int s) {
  // The two ranges leave out scene 16, so the ladder is gone in the scene where the first and
  // third arrow members play, and is back in 17 and 18. Scene 1 is tested by itself because scenes
  // 2 to 12 are absent too.
  if (s == 1 || (s >= 13 && s <= 15) || (s >= 17 && s <= 18)) return kSiegeStill;
  return kSiegeAbsent;
}
// Both ends belong to the range: 5880 is this ladder's picture and 5881 the other one's. The two
// ladder rows name the same pair, so either one covers the pictures of both.
constexpr std::pair<int, int> kOffHashigoUnitVO1_01Ranges[] = {{5880, 5881}};
// The choices can stay empty because the mode function answers still or absent and no scene asks
// for a text. The ladder is therefore described by its one picture and one point. Should a scene
// here ever be animated, it would need an entry in the choices as well.
const SiegeMemberRow kOffHashigoUnitVO1_01{.name = "CWarKoujousenOffHashigoUnitVO1_01",
                                           .pictureId = 5880,
                                           .startX = 132,
                                           .startY = 240,
                                           .layer = 104,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffHashigoUnitVO1_01Mode,
                                           .choices = {},
                                           .pictureRanges = kOffHashigoUnitVO1_01Ranges};
// Scenes 17 and 18, which the first ladder has, are missing here, so in those two the first ladder
// stands without this one.
SiegeCreateMode OffHashigoUnitVO2_01Mode(int s) {
  if (s == 1 || (s >= 13 && s <= 15)) return kSiegeStill;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffHashigoUnitVO2_01Ranges[] = {{5880, 5881}};
// Takes the second picture of the shared range and the next layer number, 105 after 104. A
// different layer from the first ladder's keeps the order of the two settled.
const SiegeMemberRow kOffHashigoUnitVO2_01{.name = "CWarKoujousenOffHashigoUnitVO2_01",
                                           .pictureId = 5881,
                                           .startX = 624,
                                           .startY = 136,
                                           .layer = 105,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffHashigoUnitVO2_01Mode,
                                           .choices = {},
                                           .pictureRanges = kOffHashigoUnitVO2_01Ranges};

// -------------------------------------------------------------------- rams
constexpr SiegeSceneChoice kOffShoushaUnitVO1_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffShoushaVO1_01_7Script),
     .frames = Fl(kOffShoushaVO1_01_7Frames)},
};
// The scenes answered with animate must be the ones the choices above cover; a scene named here
// without an entry there would have neither text nor frames. For this ram both sides say scene 7.
// In all other scenes it is absent, so a ram is seen in its own scene and nowhere else.
SiegeCreateMode OffShoushaUnitVO1_01Mode(int s) {
  if (s == 7) return kSiegeAnimate;
  return kSiegeAbsent;
}
// Spans the pictures of all five rams and not just the 17 used here: 5968 - 5884 + 1 = 85 = 5 x
// 17. The five ram rows repeat this pair, so a new picture block has to be entered in each of
// them.
constexpr std::pair<int, int> kOffShoushaUnitVO1_01Ranges[] = {{5884, 5968}};
// The pictureId of -1 and the start of 0,0 go with a member that has no still scene. What the ram
// shows, and where, comes wholly from the text and the frame list of the matching choice.
const SiegeMemberRow kOffShoushaUnitVO1_01{.name = "CWarKoujousenOffShoushaUnitVO1_01",
                                           .pictureId = -1,
                                           .startX = 0,
                                           .startY = 0,
                                           .layer = 213,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffShoushaUnitVO1_01Mode,
                                           .choices = kOffShoushaUnitVO1_01Choices,
                                           .pictureRanges = kOffShoushaUnitVO1_01Ranges};
// The variant of -1 goes together with hasVariant false in the row: there is one entry for the
// scene and no plain and fire pair to choose from. First and last scene are equal because the
// entry holds for scene 8 alone.
constexpr SiegeSceneChoice kOffShoushaUnitVO2_01Choices[] = {
    {.firstScene = 8,
     .lastScene = 8,
     .variant = -1,
     .script = Sc(kOffShoushaVO2_01_8Script),
     .frames = Fl(kOffShoushaVO2_01_8Frames)},
};
SiegeCreateMode OffShoushaUnitVO2_01Mode(int s) {
  if (s == 8) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO2_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO2_01{.name = "CWarKoujousenOffShoushaUnitVO2_01",
                                           .pictureId = -1,
                                           .startX = 0,
                                           .startY = 0,
                                           .layer = 163,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffShoushaUnitVO2_01Mode,
                                           .choices = kOffShoushaUnitVO2_01Choices,
                                           .pictureRanges = kOffShoushaUnitVO2_01Ranges};
// Two entries with the same contents, because the scenes are not neighbours. One entry from 7 to 9
// would also claim scene 8, in which this ram is absent and the second ram goes the same way. The
// second ram's text is borrowed for both; the pictures are this ram's own.
constexpr SiegeSceneChoice kOffShoushaUnitVO3_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffShoushaVO2_01_8Script),
     .frames = Fl(kOffShoushaVO3_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffShoushaVO2_01_8Script),
     .frames = Fl(kOffShoushaVO3_01_7Frames)},
};
// Leaves out scene 8, when the second ram follows the very same path, and scene 10, when the
// fourth one does. In scenes 7 to 10 one ram at a time stands at 576,464; adding a scene to one of
// the three would put two there.
SiegeCreateMode OffShoushaUnitVO3_01Mode(int s) {
  if (s == 7 || s == 9) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO3_01Ranges[] = {{5884, 5968}};
// Layer 200 comes directly before 201 to 207, the layers of the second troop. Those riders leave
// their places in scenes 7 and 9, the two scenes in which this ram comes forward.
const SiegeMemberRow kOffShoushaUnitVO3_01{.name = "CWarKoujousenOffShoushaUnitVO3_01",
                                           .pictureId = -1,
                                           .startX = 0,
                                           .startY = 0,
                                           .layer = 200,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffShoushaUnitVO3_01Mode,
                                           .choices = kOffShoushaUnitVO3_01Choices,
                                           .pictureRanges = kOffShoushaUnitVO3_01Ranges};
constexpr SiegeSceneChoice kOffShoushaUnitVO4_01Choices[] = {
    {.firstScene = 10,
     .lastScene = 10,
     .variant = -1,
     .script = Sc(kOffShoushaVO4_01_10Script),
     .frames = Fl(kOffShoushaVO4_01_10Frames)},
};
// The only ram in scene 10. It goes along the path of the second and third rams but has a later
// start in its text, with a hide of 21 against their 14.
SiegeCreateMode OffShoushaUnitVO4_01Mode(int s) {
  if (s == 10) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO4_01Ranges[] = {{5884, 5968}};
const SiegeMemberRow kOffShoushaUnitVO4_01{.name = "CWarKoujousenOffShoushaUnitVO4_01",
                                           .pictureId = -1,
                                           .startX = 0,
                                           .startY = 0,
                                           .layer = 188,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffShoushaUnitVO4_01Mode,
                                           .choices = kOffShoushaUnitVO4_01Choices,
                                           .pictureRanges = kOffShoushaUnitVO4_01Ranges};
// One of three rams in scene 7, on a path of its own in the right half of the points used by the
// rams, ending at 684,284. Its timing is separate from that of the other two, so it can be changed
// without moving them.
constexpr SiegeSceneChoice kOffShoushaUnitVO5_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffShoushaVO5_01_7Script),
     .frames = Fl(kOffShoushaVO5_01_7Frames)},
};
SiegeCreateMode OffShoushaUnitVO5_01Mode(int s) {
  if (s == 7) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffShoushaUnitVO5_01Ranges[] = {{5884, 5968}};
// Layer 134 is the lowest among the rams, which run up to 213. The numbers follow the place on the
// field: this ram stops at y 284, the smallest of the five, and the first ram, on layer 213, stops
// at 536.
const SiegeMemberRow kOffShoushaUnitVO5_01{.name = "CWarKoujousenOffShoushaUnitVO5_01",
                                           .pictureId = -1,
                                           .startX = 0,
                                           .startY = 0,
                                           .layer = 134,
                                           .placement = kSiegePlaceAtStart,
                                           .hasVariant = false,
                                           .createMode = OffShoushaUnitVO5_01Mode,
                                           .choices = kOffShoushaUnitVO5_01Choices,
                                           .pictureRanges = kOffShoushaUnitVO5_01Ranges};

// ----------------------------------------------------------------- cavalry
constexpr SiegeSceneChoice kOffKiheiUnitVO1_01Choices[] = {
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_182Script),
     .frames = Fl(kOffKiheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO1_01_193Frames)},
};
// The fallback is still and not absent as with the rams, so the rider stays in view at its
// starting point in scenes that have no text. That is why the cavalry rows need a real pictureId
// and a real start.
SiegeCreateMode OffKiheiUnitVO1_01Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// One pair serves all eighteen riders. The frame lists of the three troops use numbers from 4808
// to 5087, which lie well inside it, so a row does not have to name its own troop's part.
constexpr std::pair<int, int> kOffKiheiUnitVO1_01Ranges[] = {{4780, 5103}};
// The start has to agree with the point in the rider's scene 182 text, since both place the same
// rider. The still picture 4848 is also the first entry of the scene 193 list, so a change from a
// still scene to 193 starts on the same picture.
const SiegeMemberRow kOffKiheiUnitVO1_01{.name = "CWarKoujousenOffKiheiUnitVO1_01",
                                         .pictureId = 4848,
                                         .startX = 376,
                                         .startY = 664,
                                         .layer = 235,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO1_01Mode,
                                         .choices = kOffKiheiUnitVO1_01Choices,
                                         .pictureRanges = kOffKiheiUnitVO1_01Ranges};
// Takes its own text for scene 182, because of the point written in it, and the first rider's
// frame lists. The riders of a troop differ in place and not in pictures, so a changed list shows
// on all five.
constexpr SiegeSceneChoice kOffKiheiUnitVO1_02Choices[] = {
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_02_182Script),
     .frames = Fl(kOffKiheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_02Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_02{.name = "CWarKoujousenOffKiheiUnitVO1_02",
                                         .pictureId = 4848,
                                         .startX = 432,
                                         .startY = 668,
                                         .layer = 236,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO1_02Mode,
                                         .choices = kOffKiheiUnitVO1_02Choices,
                                         .pictureRanges = kOffKiheiUnitVO1_02Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_03Choices[] = {
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_03_182Script),
     .frames = Fl(kOffKiheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_03Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_03Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_03{.name = "CWarKoujousenOffKiheiUnitVO1_03",
                                         .pictureId = 4848,
                                         .startX = 328,
                                         .startY = 684,
                                         .layer = 237,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO1_03Mode,
                                         .choices = kOffKiheiUnitVO1_03Choices,
                                         .pictureRanges = kOffKiheiUnitVO1_03Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_04Choices[] = {
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_04_182Script),
     .frames = Fl(kOffKiheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_04Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO1_04{.name = "CWarKoujousenOffKiheiUnitVO1_04",
                                         .pictureId = 4848,
                                         .startX = 360,
                                         .startY = 704,
                                         .layer = 238,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO1_04Mode,
                                         .choices = kOffKiheiUnitVO1_04Choices,
                                         .pictureRanges = kOffKiheiUnitVO1_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO1_05Choices[] = {
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_05_182Script),
     .frames = Fl(kOffKiheiVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO1_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO1_05Mode(int s) {
  if (s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO1_05Ranges[] = {{4780, 5103}};
// The layers 235 to 239 go by the riders' numbers and not strictly by y: the fourth rider at 704
// has 238 and this one at 700 has 239. Reordering the riders by height on the field would mean
// renumbering them.
const SiegeMemberRow kOffKiheiUnitVO1_05{.name = "CWarKoujousenOffKiheiUnitVO1_05",
                                         .pictureId = 4848,
                                         .startX = 416,
                                         .startY = 700,
                                         .layer = 239,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO1_05Mode,
                                         .choices = kOffKiheiUnitVO1_05Choices,
                                         .pictureRanges = kOffKiheiUnitVO1_05Ranges};
// Scenes 7 and 9 have the same text but separate entries, because scene 8 between them is a still
// scene for this rider. The entries do not follow the scene numbers, 184 stands before 99; that
// does no harm as long as no scene occurs twice and at most one entry can match.
constexpr SiegeSceneChoice kOffKiheiUnitVO2_01Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_01_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
// Names the eight scenes of the eight entries above. Scene 8 falls through to still, so the rider
// is back at its start between scenes 7 and 9, although the text for those two ends in a hide.
SiegeCreateMode OffKiheiUnitVO2_01Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_01Ranges[] = {{4780, 5103}};
// In this troop layer and startY rise together, from 201 at 536 to 207 at 600, so the riders
// further down have the higher layer. A rider moved past a neighbour would need its layer number
// changed to keep that order.
const SiegeMemberRow kOffKiheiUnitVO2_01{.name = "CWarKoujousenOffKiheiUnitVO2_01",
                                         .pictureId = 4956,
                                         .startX = 656,
                                         .startY = 536,
                                         .layer = 201,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_01Mode,
                                         .choices = kOffKiheiUnitVO2_01Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_01Ranges};
// The texts are this rider's own, and the frame lists, apart from none, are those named for the
// first rider; the shared scene 193 text needs no point and so has no copy here.
constexpr SiegeSceneChoice kOffKiheiUnitVO2_02Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_02_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
// The condition is the same in all seven functions of this troop. A new scene for the troop means
// an edit to each rider's function and to each rider's choices; a rider left out would stand still
// while the rest move.
SiegeCreateMode OffKiheiUnitVO2_02Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_02{.name = "CWarKoujousenOffKiheiUnitVO2_02",
                                         .pictureId = 4956,
                                         .startX = 700,
                                         .startY = 552,
                                         .layer = 202,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_02Mode,
                                         .choices = kOffKiheiUnitVO2_02Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_02Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_03Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_03_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_03Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_03Ranges[] = {{4780, 5103}};
// The smallest startX of the troop, 612, yet third in the layer order, since that order follows
// startY, 556 here. The point stands again in this rider's scene 7, 26, 31, 99, 182 and 184 texts,
// and all of them have to move with the row.
const SiegeMemberRow kOffKiheiUnitVO2_03{.name = "CWarKoujousenOffKiheiUnitVO2_03",
                                         .pictureId = 4956,
                                         .startX = 612,
                                         .startY = 556,
                                         .layer = 203,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_03Mode,
                                         .choices = kOffKiheiUnitVO2_03Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_03Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_04Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_04_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_04Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_04{.name = "CWarKoujousenOffKiheiUnitVO2_04",
                                         .pictureId = 4956,
                                         .startX = 640,
                                         .startY = 568,
                                         .layer = 204,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_04Mode,
                                         .choices = kOffKiheiUnitVO2_04Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_05Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_05_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_05Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_05Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_05{.name = "CWarKoujousenOffKiheiUnitVO2_05",
                                         .pictureId = 4956,
                                         .startX = 696,
                                         .startY = 576,
                                         .layer = 205,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_05Mode,
                                         .choices = kOffKiheiUnitVO2_05Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_05Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_06Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_06_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_06Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_06Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO2_06{.name = "CWarKoujousenOffKiheiUnitVO2_06",
                                         .pictureId = 4956,
                                         .startX = 616,
                                         .startY = 592,
                                         .layer = 206,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_06Mode,
                                         .choices = kOffKiheiUnitVO2_06Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_06Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO2_07Choices[] = {
    {.firstScene = 7,
     .lastScene = 7,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 9,
     .lastScene = 9,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_7Script),
     .frames = Fl(kOffKiheiVO2_01_7Frames)},
    {.firstScene = 26,
     .lastScene = 26,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_26Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_31Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_184Script),
     .frames = Fl(kOffKiheiVO2_01_26Frames)},
    {.firstScene = 99,
     .lastScene = 99,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_99Script),
     .frames = Fl(kOffKiheiVO2_01_99Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO2_07_182Script),
     .frames = Fl(kOffKiheiVO2_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO2_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO2_07Mode(int s) {
  if (s == 7 || s == 9 || s == 26 || s == 31 || s == 99 || s == 182 || s == 184 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO2_07Ranges[] = {{4780, 5103}};
// Last in the troop, with the highest layer, 207, and the largest startY, 600. As in the rest of
// the troop, pictureId 4956 is also entry 0 of the lists for scenes 26 and 99, so the waits in
// those texts look like the still scenes.
const SiegeMemberRow kOffKiheiUnitVO2_07{.name = "CWarKoujousenOffKiheiUnitVO2_07",
                                         .pictureId = 4956,
                                         .startX = 660,
                                         .startY = 600,
                                         .layer = 207,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO2_07Mode,
                                         .choices = kOffKiheiUnitVO2_07Choices,
                                         .pictureRanges = kOffKiheiUnitVO2_07Ranges};
// Twelve entries for twelve scenes. Scenes 45 and 46 share a frame list, since both need one run
// of seven pictures and the last ten; from 47 to 49 the lists grow with the number of picture runs
// in the text. Scenes 94 and 104 share both text and list.
constexpr SiegeSceneChoice kOffKiheiUnitVO3_01Choices[] = {
    {.firstScene = 45,
     .lastScene = 45,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_45Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 46,
     .lastScene = 46,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_46Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 47,
     .lastScene = 47,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_47Script),
     .frames = Fl(kOffKiheiVO3_01_47Frames)},
    {.firstScene = 48,
     .lastScene = 48,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_48Script),
     .frames = Fl(kOffKiheiVO3_01_48Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_49Script),
     .frames = Fl(kOffKiheiVO3_01_49Frames)},
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_01_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
// The range 45 to 49 stands for five separate entries in the choices, as each of those scenes has
// a text of its own. With the seven single scenes that makes the twelve entries. Scene 36 belongs
// to the troop's fixed texts and not to the ride.
SiegeCreateMode OffKiheiUnitVO3_01Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_01Ranges[] = {{4780, 5103}};
// The still picture 5064 comes back as entry 21 in the scene 49 list and as entry 0 in the lists
// for scenes 36, 84 and 193. Changing it here alone would make the rider flicker to another
// picture as those scenes begin.
const SiegeMemberRow kOffKiheiUnitVO3_01{.name = "CWarKoujousenOffKiheiUnitVO3_01",
                                         .pictureId = 5064,
                                         .startX = 776,
                                         .startY = 328,
                                         .layer = 144,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_01Mode,
                                         .choices = kOffKiheiUnitVO3_01Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_01Ranges};
// Text and frame list must be exchanged as a pair: the scene 48 text reaches entry 30 and the
// scene 49 text entry 38, so a shorter list from a neighbouring entry would run out before the
// last ten pictures.
constexpr SiegeSceneChoice kOffKiheiUnitVO3_02Choices[] = {
    {.firstScene = 45,
     .lastScene = 45,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_45Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 46,
     .lastScene = 46,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_46Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 47,
     .lastScene = 47,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_47Script),
     .frames = Fl(kOffKiheiVO3_01_47Frames)},
    {.firstScene = 48,
     .lastScene = 48,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_48Script),
     .frames = Fl(kOffKiheiVO3_01_48Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_49Script),
     .frames = Fl(kOffKiheiVO3_01_49Frames)},
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_02_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
// Has the same scenes as the first and third riders, who set off together with this one in 45 to
// 49. If one of the three lost a scene from that range, it would stay at its start while the other
// two rode on.
SiegeCreateMode OffKiheiUnitVO3_02Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_02Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_02{.name = "CWarKoujousenOffKiheiUnitVO3_02",
                                         .pictureId = 5064,
                                         .startX = 756,
                                         .startY = 344,
                                         .layer = 145,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_02Mode,
                                         .choices = kOffKiheiUnitVO3_02Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_02Ranges};
// The third of the riders with texts for 45 to 49. Its lists are the first rider's, and what sets
// it apart is in the texts: the shift of its route and the longer wait at the start.
constexpr SiegeSceneChoice kOffKiheiUnitVO3_03Choices[] = {
    {.firstScene = 45,
     .lastScene = 45,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_45Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 46,
     .lastScene = 46,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_46Script),
     .frames = Fl(kOffKiheiVO3_01_45Frames)},
    {.firstScene = 47,
     .lastScene = 47,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_47Script),
     .frames = Fl(kOffKiheiVO3_01_47Frames)},
    {.firstScene = 48,
     .lastScene = 48,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_48Script),
     .frames = Fl(kOffKiheiVO3_01_48Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_49Script),
     .frames = Fl(kOffKiheiVO3_01_49Frames)},
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_03_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_03Mode(int s) {
  if (s == 36 || (s >= 45 && s <= 49) || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_03Ranges[] = {{4780, 5103}};
// Shares startY 344 with the second rider, 32 further right, so here y does not decide the order
// and the layer, 146 after 145, does.
const SiegeMemberRow kOffKiheiUnitVO3_03{.name = "CWarKoujousenOffKiheiUnitVO3_03",
                                         .pictureId = 5064,
                                         .startX = 788,
                                         .startY = 344,
                                         .layer = 146,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_03Mode,
                                         .choices = kOffKiheiUnitVO3_03Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_03Ranges};
// Seven entries, the twelve of the first three riders less the five for scenes 45 to 49. The mode
// function leaves out the same five, so the two sides still agree.
constexpr SiegeSceneChoice kOffKiheiUnitVO3_04Choices[] = {
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_04_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
// Scenes 45 to 49 fall through to still. The rider stays at 748,364 while riders one to three
// leave. To send it along, a text, a choice entry and the condition here are all needed.
SiegeCreateMode OffKiheiUnitVO3_04Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_04Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_04{.name = "CWarKoujousenOffKiheiUnitVO3_04",
                                         .pictureId = 5064,
                                         .startX = 748,
                                         .startY = 364,
                                         .layer = 147,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_04Mode,
                                         .choices = kOffKiheiUnitVO3_04Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_04Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_05Choices[] = {
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_05_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
SiegeCreateMode OffKiheiUnitVO3_05Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_05Ranges[] = {{4780, 5103}};
// Layer 148 follows the rider's number: this one stands at y 360, a little above the fourth
// rider's 364, but has the next higher layer.
const SiegeMemberRow kOffKiheiUnitVO3_05{.name = "CWarKoujousenOffKiheiUnitVO3_05",
                                         .pictureId = 5064,
                                         .startX = 792,
                                         .startY = 360,
                                         .layer = 148,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_05Mode,
                                         .choices = kOffKiheiUnitVO3_05Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_05Ranges};
constexpr SiegeSceneChoice kOffKiheiUnitVO3_06Choices[] = {
    {.firstScene = 36,
     .lastScene = 36,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_36Script),
     .frames = Fl(kOffKiheiVO3_01_36Frames)},
    {.firstScene = 84,
     .lastScene = 84,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_84Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 89,
     .lastScene = 89,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_89Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 94,
     .lastScene = 94,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_94Script),
     .frames = Fl(kOffKiheiVO3_01_84Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffKiheiVO3_06_182Script),
     .frames = Fl(kOffKiheiVO3_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffKiheiVO1_01_193Script),
     .frames = Fl(kOffKiheiVO3_01_193Frames)},
};
// Same seven scenes as riders four and five, so the three that stay behind also change their
// pictures together in scenes 36, 84, 89, 94 and 104.
SiegeCreateMode OffKiheiUnitVO3_06Mode(int s) {
  if (s == 36 || s == 84 || s == 89 || s == 94 || s == 104 || s == 182 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffKiheiUnitVO3_06Ranges[] = {{4780, 5103}};
const SiegeMemberRow kOffKiheiUnitVO3_06{.name = "CWarKoujousenOffKiheiUnitVO3_06",
                                         .pictureId = 5064,
                                         .startX = 768,
                                         .startY = 376,
                                         .layer = 149,
                                         .placement = kSiegePlaceInit,
                                         .hasVariant = false,
                                         .createMode = OffKiheiUnitVO3_06Mode,
                                         .choices = kOffKiheiUnitVO3_06Choices,
                                         .pictureRanges = kOffKiheiUnitVO3_06Ranges};

// ------------------------------------------------------------------ arrows
constexpr SiegeSceneChoice kOffYaUnitVO1_01Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = 0,
     .script = Sc(kOffYaVO1_01_16PlainScript),
     .frames = Fl(kOffYaVO1_01_16PlainFrames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = 1,
     .script = Sc(kOffYaVO1_01_16FireScript),
     .frames = Fl(kOffYaVO1_01_16FireFrames)},
};
// The arrows exist in scene 16 alone and are absent otherwise. The choices hold two entries for
// this one scene, plain and fire, so the scene number by itself does not settle which one plays;
// the variant does.
SiegeCreateMode OffYaUnitVO1_01Mode(int s) {
  if (s == 16) return kSiegeAnimate;
  return kSiegeAbsent;
}
// Three separate blocks are needed: the first holds the plain and fire arrows of the frame lists,
// the second the row's pictureId 7517, and the third the seven pictures at the end of the fire
// lists. Without the third, the last step of a fire text would use pictures outside the row's
// ranges.
constexpr std::pair<int, int> kOffYaUnitVO1_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
// Here hasVariant is true, and the choices answer with variants 0 for plain and 1 for fire, where
// the rows without variants carry -1. Flag and entries have to be changed together. Layer 240 is
// shared by the three arrow members and the stones, one above the highest rider.
const SiegeMemberRow kOffYaUnitVO1_01{.name = "CWarKoujousenOffYaUnitVO1_01",
                                      .pictureId = 7517,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 240,
                                      .placement = kSiegePlaceAtStart,
                                      .hasVariant = true,
                                      .createMode = OffYaUnitVO1_01Mode,
                                      .choices = kOffYaUnitVO1_01Choices,
                                      .pictureRanges = kOffYaUnitVO1_01Ranges};
// Five scenes with two variants each make ten entries. Scene 52 borrows scene 50's plain text and
// both of its lists, and has only the fire text to itself, because there the final step lies
// elsewhere. A scene given with one variant alone would leave the other without text or frames.
constexpr SiegeSceneChoice kOffYaUnitVO2_01Choices[] = {
    {.firstScene = 50,
     .lastScene = 50,
     .variant = 0,
     .script = Sc(kOffYaVO2_01_50PlainScript),
     .frames = Fl(kOffYaVO2_01_50PlainFrames)},
    {.firstScene = 50,
     .lastScene = 50,
     .variant = 1,
     .script = Sc(kOffYaVO2_01_50FireScript),
     .frames = Fl(kOffYaVO2_01_50FireFrames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = 0,
     .script = Sc(kOffYaVO2_01_51PlainScript),
     .frames = Fl(kOffYaVO2_01_51PlainFrames)},
    {.firstScene = 51,
     .lastScene = 51,
     .variant = 1,
     .script = Sc(kOffYaVO2_01_51FireScript),
     .frames = Fl(kOffYaVO2_01_51FireFrames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = 0,
     .script = Sc(kOffYaVO2_01_50PlainScript),
     .frames = Fl(kOffYaVO2_01_50PlainFrames)},
    {.firstScene = 52,
     .lastScene = 52,
     .variant = 1,
     .script = Sc(kOffYaVO2_01_52FireScript),
     .frames = Fl(kOffYaVO2_01_50FireFrames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = 0,
     .script = Sc(kOffYaVO2_01_53PlainScript),
     .frames = Fl(kOffYaVO2_01_53PlainFrames)},
    {.firstScene = 53,
     .lastScene = 53,
     .variant = 1,
     .script = Sc(kOffYaVO2_01_53FireScript),
     .frames = Fl(kOffYaVO2_01_53FireFrames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = 0,
     .script = Sc(kOffYaVO2_01_54PlainScript),
     .frames = Fl(kOffYaVO2_01_54PlainFrames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = 1,
     .script = Sc(kOffYaVO2_01_54FireScript),
     .frames = Fl(kOffYaVO2_01_54FireFrames)},
};
// A single range is enough because the five scenes are neighbours; the choices still list them one
// by one, since the flights differ. Scenes 55 to 59, which follow directly, belong to the stones.
SiegeCreateMode OffYaUnitVO2_01Mode(int s) {
  if ((s >= 50 && s <= 54)) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffYaUnitVO2_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
const SiegeMemberRow kOffYaUnitVO2_01{.name = "CWarKoujousenOffYaUnitVO2_01",
                                      .pictureId = 7521,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 240,
                                      .placement = kSiegePlaceAtStart,
                                      .hasVariant = true,
                                      .createMode = OffYaUnitVO2_01Mode,
                                      .choices = kOffYaUnitVO2_01Choices,
                                      .pictureRanges = kOffYaUnitVO2_01Ranges};
constexpr SiegeSceneChoice kOffYaUnitVO3_01Choices[] = {
    {.firstScene = 16,
     .lastScene = 16,
     .variant = 0,
     .script = Sc(kOffYaVO3_01_16PlainScript),
     .frames = Fl(kOffYaVO3_01_16PlainFrames)},
    {.firstScene = 16,
     .lastScene = 16,
     .variant = 1,
     .script = Sc(kOffYaVO3_01_16FireScript),
     .frames = Fl(kOffYaVO3_01_16FireFrames)},
};
// Answers to scene 16 like the first arrow member, so both fly in that scene, each with its own
// route. They are separate members because a member plays one text at a time.
SiegeCreateMode OffYaUnitVO3_01Mode(int s) {
  if (s == 16) return kSiegeAnimate;
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kOffYaUnitVO3_01Ranges[] = {{7399, 7484}, {7517, 7548}, {2857, 2863}};
// The pictureId 7525 lies in the second range and in none of this member's frame lists. As the
// mode function gives no still scene, the pictures seen in flight come from the lists.
const SiegeMemberRow kOffYaUnitVO3_01{.name = "CWarKoujousenOffYaUnitVO3_01",
                                      .pictureId = 7525,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 240,
                                      .placement = kSiegePlaceAtStart,
                                      .hasVariant = true,
                                      .createMode = OffYaUnitVO3_01Mode,
                                      .choices = kOffYaUnitVO3_01Choices,
                                      .pictureRanges = kOffYaUnitVO3_01Ranges};

// ----------------------------------------------------- stones and catapult
constexpr SiegeSceneChoice kOffIshiUnitVO1_01Choices[] = {
    {.firstScene = 12,
     .lastScene = 12,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_12PlainScript),
     .frames = Fl(kOffIshiVO1_01_12PlainFrames)},
    {.firstScene = 12,
     .lastScene = 12,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_12PlainScript),
     .frames = Fl(kOffIshiVO1_01_12FireFrames)},
    {.firstScene = 19,
     .lastScene = 19,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_19PlainScript),
     .frames = Fl(kOffIshiVO1_01_19PlainFrames)},
    {.firstScene = 19,
     .lastScene = 19,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_19PlainScript),
     .frames = Fl(kOffIshiVO1_01_19FireFrames)},
    {.firstScene = 20,
     .lastScene = 20,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_20PlainScript),
     .frames = Fl(kOffIshiVO1_01_19PlainFrames)},
    {.firstScene = 20,
     .lastScene = 20,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_20PlainScript),
     .frames = Fl(kOffIshiVO1_01_19FireFrames)},
    {.firstScene = 55,
     .lastScene = 55,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_55PlainScript),
     .frames = Fl(kOffIshiVO1_01_55PlainFrames)},
    {.firstScene = 55,
     .lastScene = 55,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_55PlainScript),
     .frames = Fl(kOffIshiVO1_01_55FireFrames)},
    {.firstScene = 56,
     .lastScene = 56,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_56PlainScript),
     .frames = Fl(kOffIshiVO1_01_55PlainFrames)},
    {.firstScene = 56,
     .lastScene = 56,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_56PlainScript),
     .frames = Fl(kOffIshiVO1_01_55FireFrames)},
    {.firstScene = 57,
     .lastScene = 57,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_57PlainScript),
     .frames = Fl(kOffIshiVO1_01_55PlainFrames)},
    {.firstScene = 57,
     .lastScene = 57,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_57PlainScript),
     .frames = Fl(kOffIshiVO1_01_55FireFrames)},
    {.firstScene = 58,
     .lastScene = 58,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_58PlainScript),
     .frames = Fl(kOffIshiVO1_01_55PlainFrames)},
    {.firstScene = 58,
     .lastScene = 58,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_58PlainScript),
     .frames = Fl(kOffIshiVO1_01_55FireFrames)},
    {.firstScene = 59,
     .lastScene = 59,
     .variant = 0,
     .script = Sc(kOffIshiVO1_01_59PlainScript),
     .frames = Fl(kOffIshiVO1_01_55PlainFrames)},
    {.firstScene = 59,
     .lastScene = 59,
     .variant = 1,
     .script = Sc(kOffIshiVO1_01_59PlainScript),
     .frames = Fl(kOffIshiVO1_01_55FireFrames)},
};
// These are the eight scenes in which the catapult plays its throwing text: 12, 19, 20 and 55 to
// 59. The two conditions have to stay in step, or the catapult would throw without a stone or a
// stone would fly from a catapult at rest.
SiegeCreateMode OffIshiUnitVO1_01Mode(int s) {
  if (s == 12 || (s >= 19 && s <= 20) || (s >= 55 && s <= 59)) return kSiegeAnimate;
  return kSiegeAbsent;
}
// Two ranges, because the stones in flight, 7549 to 7554, and the closing pictures, 7569 to 7576,
// do not adjoin. The first holds three plain stones and then the three fire ones.
constexpr std::pair<int, int> kOffIshiUnitVO1_01Ranges[] = {{7549, 7554}, {7569, 7576}};
// The variants work differently from the arrows': plain and fire share the text in every scene and
// differ in the frame list, so a stone's route is changed once for both. The start of 0,0 is of no
// account, as the points stand in the texts and there is no still scene.
const SiegeMemberRow kOffIshiUnitVO1_01{.name = "CWarKoujousenOffIshiUnitVO1_01",
                                        .pictureId = 7549,
                                        .startX = 0,
                                        .startY = 0,
                                        .layer = 240,
                                        .placement = kSiegePlaceAtStart,
                                        .hasVariant = true,
                                        .createMode = OffIshiUnitVO1_01Mode,
                                        .choices = kOffIshiUnitVO1_01Choices,
                                        .pictureRanges = kOffIshiUnitVO1_01Ranges};
// Entries can span several scenes here, 19 to 20 and 55 to 59, because the catapult stays at
// 848,516 and does the same thing in all of them; the stones need an entry for each scene, since
// their targets differ. The remaining scenes use four texts with one list, and scenes with equal
// timing still have separate entries because their numbers are not neighbours.
constexpr SiegeSceneChoice kOffHekirekishaUnitVO1_01Choices[] = {
    {.firstScene = 12,
     .lastScene = 12,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_12Script),
     .frames = Fl(kOffHekirekishaVO1_01_12Frames)},
    {.firstScene = 19,
     .lastScene = 20,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_12Script),
     .frames = Fl(kOffHekirekishaVO1_01_12Frames)},
    {.firstScene = 55,
     .lastScene = 59,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_12Script),
     .frames = Fl(kOffHekirekishaVO1_01_55Frames)},
    {.firstScene = 28,
     .lastScene = 28,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_28Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_28Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 33,
     .lastScene = 33,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_28Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 38,
     .lastScene = 38,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_38Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 86,
     .lastScene = 86,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_28Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 91,
     .lastScene = 91,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_91Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 96,
     .lastScene = 96,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_96Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 101,
     .lastScene = 101,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_38Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
    {.firstScene = 106,
     .lastScene = 106,
     .variant = -1,
     .script = Sc(kOffHekirekishaVO1_01_96Script),
     .frames = Fl(kOffHekirekishaVO1_01_28Frames)},
};
// Every scene covered by the choices appears here, with 19 to 20 and 55 to 59 as ranges on both
// sides. Unlike the stones, the catapult falls back to still, so it remains on the field between
// throws and through the scenes that have no text.
SiegeCreateMode OffHekirekishaUnitVO1_01Mode(int s) {
  if (s == 12 || (s >= 19 && s <= 20) || s == 28 || s == 33 || s == 38 || (s >= 55 && s <= 59) || s == 86 || s == 91 || s == 96 || s == 101 || s == 106 || s == 186) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffHekirekishaUnitVO1_01Ranges[] = {{5969, 5997}};
// The start 848,516 is repeated in every step of the catapult's five texts, so moving the catapult
// means changing them as well as this row. Its still picture 5979 opens two of its three frame
// lists; the list for scenes 55 to 59 starts with 5969 and so changes the picture at once.
const SiegeMemberRow kOffHekirekishaUnitVO1_01{.name = "CWarKoujousenOffHekirekishaUnitVO1_01",
                                               .pictureId = 5979,
                                               .startX = 848,
                                               .startY = 516,
                                               .layer = 212,
                                               .placement = kSiegePlaceAtStart,
                                               .hasVariant = false,
                                               .createMode = OffHekirekishaUnitVO1_01Mode,
                                               .choices = kOffHekirekishaUnitVO1_01Choices,
                                               .pictureRanges = kOffHekirekishaUnitVO1_01Ranges};

// Holds addresses and not copies, so the rows keep their single place above and an edit there is
// seen through this table. It has thirty entries: two ladders, five rams, eighteen riders, three
// arrow members, the stones and the catapult. A row that is defined but not entered here does not
// reach the caller.
constexpr const SiegeMemberRow* kRows[] = {
    &kOffHashigoUnitVO1_01,
    &kOffHashigoUnitVO2_01,
    &kOffShoushaUnitVO1_01,
    &kOffShoushaUnitVO2_01,
    &kOffShoushaUnitVO3_01,
    &kOffShoushaUnitVO4_01,
    &kOffShoushaUnitVO5_01,
    &kOffKiheiUnitVO1_01,
    &kOffKiheiUnitVO1_02,
    &kOffKiheiUnitVO1_03,
    &kOffKiheiUnitVO1_04,
    &kOffKiheiUnitVO1_05,
    &kOffKiheiUnitVO2_01,
    &kOffKiheiUnitVO2_02,
    &kOffKiheiUnitVO2_03,
    &kOffKiheiUnitVO2_04,
    &kOffKiheiUnitVO2_05,
    &kOffKiheiUnitVO2_06,
    &kOffKiheiUnitVO2_07,
    &kOffKiheiUnitVO3_01,
    &kOffKiheiUnitVO3_02,
    &kOffKiheiUnitVO3_03,
    &kOffKiheiUnitVO3_04,
    &kOffKiheiUnitVO3_05,
    &kOffKiheiUnitVO3_06,
    &kOffYaUnitVO1_01,
    &kOffYaUnitVO2_01,
    &kOffYaUnitVO3_01,
    &kOffIshiUnitVO1_01,
    &kOffHekirekishaUnitVO1_01,
};

}  // namespace attack_engines
}  // namespace

// The one name here that other files can link to; the tables sit in an unnamed namespace. The span
// is a view of the static table, so the caller owns nothing and has nothing to free, and both the
// pointers and the rows behind them are read-only. Since the table lasts as long as the program,
// the view can be kept.
std::span<const SiegeMemberRow* const> GetSiegeAttackEngineRows() { return attack_engines::kRows; }
