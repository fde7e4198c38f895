// Defenders who came over to the attackers, inside the castle at the top:
// turned infantry, turned crossbowmen with their arrow, the turned catapult
// with its stone. The shots keep time with the volleys and the throws.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_turncoats {
// Scripts.
constexpr auto kOffNegaeriHoheiVO1_01_65Script = SIEGE_SCRIPT("stand 680 80 0 1 0 27; stand 680 80 8 8 0 8; hold");
// The last number of a command is its length in steps; the two numbers after the position are the
// first entry and the count of entries taken from the frame list. Here the man waits 48 steps on
// entry 0, then runs entries 8 to 15 in 8 steps and holds, 56 steps in all. The paired list
// therefore needs at least 16 entries. The position stands in both commands and has to equal
// startX and startY of the row, or the man jumps when a scene changes.
constexpr auto kOffNegaeriHoheiVO1_01_68Script = SIEGE_SCRIPT("stand 680 80 0 1 0 48; stand 680 80 8 8 0 8; hold");
// Scene 71 has a wait of 36, so the man is done after 36 + 8 = 44 steps, against 35 in scene 65
// and 56 in scene 68. The six infantry rows use the same three waits; changing one in a single
// script takes that man out of step with the others.
constexpr auto kOffNegaeriHoheiVO1_01_71Script = SIEGE_SCRIPT("stand 680 80 0 1 0 36; stand 680 80 8 8 0 8; hold");
// This script names no position, unlike the stand and move scripts, which lets the six infantry
// rows and the six crossbow rows share it in scene 193. The two troops differ only in the frame
// list paired with it. It asks for entries 0 to 7, so such a list must hold at least eight.
constexpr auto kOffNegaeriHoheiVO1_01_193Script = SIEGE_SCRIPT("finish; inplace 0 8 0 -1");
// Same timing as the first man, 8 further right. Between the men only the position differs in
// scenes 65, 68 and 71, so moving a man means editing three scripts and the start position in his
// row together.
constexpr auto kOffNegaeriHoheiVO1_02_65Script = SIEGE_SCRIPT("stand 688 80 0 1 0 27; stand 688 80 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_02_68Script = SIEGE_SCRIPT("stand 688 80 0 1 0 48; stand 688 80 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_02_71Script = SIEGE_SCRIPT("stand 688 80 0 1 0 36; stand 688 80 8 8 0 8; hold");
// The infantry forms two lines: two men at y 80 and, from this one on, four at y 84. The layer
// numbers follow the lines, 12 and 13 for the first and 14 to 17 for the second.
constexpr auto kOffNegaeriHoheiVO1_03_65Script = SIEGE_SCRIPT("stand 668 84 0 1 0 27; stand 668 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_03_68Script = SIEGE_SCRIPT("stand 668 84 0 1 0 48; stand 668 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_03_71Script = SIEGE_SCRIPT("stand 668 84 0 1 0 36; stand 668 84 8 8 0 8; hold");
// Goes 9 left and 18 down in 22 steps on entries 0 to 6; then sound 81 is called and entries 7 to
// 16 run for 10 steps at the end point. The second move has equal start and end, which keeps the
// man in place while the pictures change. Its position must repeat the end of the first move, or
// he would jump there.
constexpr auto kOffNegaeriHoheiVO1_03_74Script = SIEGE_SCRIPT(
    "move 676 84 667 102 0 7 0 22;"
    "sound 81 7;"
    "move 667 102 667 102 7 10 0 10;"
    "hold;");
// Scene 75 covers 62 to the left in the same 22 steps, so the man is much faster than in scene 74
// but starts his ten closing pictures at the same moment. Men 04 and 05 have the same lengths,
// which makes the three arrive together.
constexpr auto kOffNegaeriHoheiVO1_03_75Script = SIEGE_SCRIPT(
    "move 676 84 614 90 0 7 0 22;"
    "sound 81 7;"
    "move 614 90 614 90 7 10 0 10;"
    "hold;");
// The longest way of this man, 145 to the left, gets 34 steps instead of 22: a little over 4 per
// step against a little under 3 in scene 75. The closing part stays at 10, so the script takes 34
// + 10 = 44 steps before the hold.
constexpr auto kOffNegaeriHoheiVO1_03_76Script = SIEGE_SCRIPT(
    "move 676 84 531 95 0 7 0 34;"
    "sound 81 7;"
    "move 531 95 531 95 7 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriHoheiVO1_04_65Script = SIEGE_SCRIPT("stand 676 84 0 1 0 27; stand 676 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_04_68Script = SIEGE_SCRIPT("stand 676 84 0 1 0 48; stand 676 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_04_71Script = SIEGE_SCRIPT("stand 676 84 0 1 0 36; stand 676 84 8 8 0 8; hold");
// Man 04 moves by the same 9 left and 18 down as man 03, and so does man 05. The group keeps its
// shape in scene 74: starts 676, 688 and 696 become ends 667, 679 and 687, with gaps of 12 and 8
// both times.
constexpr auto kOffNegaeriHoheiVO1_04_74Script = SIEGE_SCRIPT(
    "move 688 84 679 102 0 7 0 22;"
    "sound 81 7;"
    "move 679 102 679 102 7 10 0 10;"
    "hold;");
// Each man has his own end point, since one shared point would stack the three pictures. In scene
// 75 the ends are 614, 627 and 636, gaps of 13 and 9 against 12 and 8 at the start.
constexpr auto kOffNegaeriHoheiVO1_04_75Script = SIEGE_SCRIPT(
    "move 688 84 627 91 0 7 0 22;"
    "sound 81 7;"
    "move 627 91 627 91 7 10 0 10;"
    "hold;");
// The 34 steps must agree with the scene 76 scripts of men 03 and 05. With the 22 steps of the two
// other scenes this man would reach his closing pictures, and the sound before them, 12 steps
// ahead of his neighbours.
constexpr auto kOffNegaeriHoheiVO1_04_76Script = SIEGE_SCRIPT(
    "move 688 84 546 94 0 7 0 34;"
    "sound 81 7;"
    "move 546 94 546 94 7 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriHoheiVO1_05_65Script = SIEGE_SCRIPT("stand 688 84 0 1 0 27; stand 688 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_05_68Script = SIEGE_SCRIPT("stand 688 84 0 1 0 48; stand 688 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_05_71Script = SIEGE_SCRIPT("stand 688 84 0 1 0 36; stand 688 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_05_74Script = SIEGE_SCRIPT(
    "move 696 84 687 102 0 7 0 22;"
    "sound 81 7;"
    "move 687 102 687 102 7 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriHoheiVO1_05_75Script = SIEGE_SCRIPT(
    "move 696 84 636 93 0 7 0 22;"
    "sound 81 7;"
    "move 636 93 636 93 7 10 0 10;"
    "hold;");
// In scene 76 the three men go 145, 142 and 138 to the left in equal time, so their speeds differ
// slightly and the group spreads on the way, from 20 wide (676 to 696) to 27 wide (531 to 558).
constexpr auto kOffNegaeriHoheiVO1_05_76Script = SIEGE_SCRIPT(
    "move 696 84 558 95 0 7 0 34;"
    "sound 81 7;"
    "move 558 95 558 95 7 10 0 10;"
    "hold;");
// The rightmost man of the infantry. Like men 01 and 02 he has stand scripts but no move scripts,
// and his mode function gives still for scenes 74 to 76.
constexpr auto kOffNegaeriHoheiVO1_06_65Script = SIEGE_SCRIPT("stand 696 84 0 1 0 27; stand 696 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_06_68Script = SIEGE_SCRIPT("stand 696 84 0 1 0 48; stand 696 84 8 8 0 8; hold");
constexpr auto kOffNegaeriHoheiVO1_06_71Script = SIEGE_SCRIPT("stand 696 84 0 1 0 36; stand 696 84 8 8 0 8; hold");
// The crossbowmen wait 32 steps in scene 66, which is 5 more than the infantry in scene 65 and 5
// fewer than the catapult in scene 67. Only this first round is staggered: in scenes 68 to 70 the
// three arms all wait 48, in scenes 71 to 73 all wait 36.
constexpr auto kOffNegaeriDoheiVO1_01_66Script = SIEGE_SCRIPT("stand 716 80 0 1 0 32; stand 716 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_01_69Script = SIEGE_SCRIPT("stand 716 80 0 1 0 48; stand 716 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_01_72Script = SIEGE_SCRIPT("stand 716 80 0 1 0 36; stand 716 80 8 8 0 8; hold");
// Three volleys of ten pictures in 10 steps, with waits of 6 on entry 0 between them. They begin
// at steps 0, 16 and 32 and the last ends at 42. The arrow scripts repeat every 8 + 8 = 16 steps
// to match, so the arrow appears 8 steps into each volley, near the end of the ten pictures.
// Changing a length here without changing the arrow's would pull the two apart, and further with
// each volley.
constexpr auto kOffNegaeriDoheiVO1_01_77Script = SIEGE_SCRIPT(
    "stand 716 80 0 10 0 10;"
    "stand 716 80 0 1 0 6;"
    "stand 716 80 0 10 0 10;"
    "stand 716 80 0 1 0 6;"
    "stand 716 80 0 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriDoheiVO1_02_66Script = SIEGE_SCRIPT("stand 724 80 0 1 0 32; stand 724 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_02_69Script = SIEGE_SCRIPT("stand 724 80 0 1 0 48; stand 724 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_02_72Script = SIEGE_SCRIPT("stand 724 80 0 1 0 36; stand 724 80 8 8 0 8; hold");
// Same lengths as the first man, so the six shoot together and a single arrow row can serve them.
// A new rhythm has to go into the six volley scripts and the six arrow scripts alike.
constexpr auto kOffNegaeriDoheiVO1_02_77Script = SIEGE_SCRIPT(
    "stand 724 80 0 10 0 10;"
    "stand 724 80 0 1 0 6;"
    "stand 724 80 0 10 0 10;"
    "stand 724 80 0 1 0 6;"
    "stand 724 80 0 10 0 10;"
    "hold;");
// The first line of crossbowmen has a hole: men 01 and 02 stand at 716 and 724, men 03 and 04 at
// 744 and 752. The two men of the second line, at 728 and 740, stand within that hole, 4 lower.
constexpr auto kOffNegaeriDoheiVO1_03_66Script = SIEGE_SCRIPT("stand 744 80 0 1 0 32; stand 744 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_03_69Script = SIEGE_SCRIPT("stand 744 80 0 1 0 48; stand 744 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_03_72Script = SIEGE_SCRIPT("stand 744 80 0 1 0 36; stand 744 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_03_77Script = SIEGE_SCRIPT(
    "stand 744 80 0 10 0 10;"
    "stand 744 80 0 1 0 6;"
    "stand 744 80 0 10 0 10;"
    "stand 744 80 0 1 0 6;"
    "stand 744 80 0 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriDoheiVO1_04_66Script = SIEGE_SCRIPT("stand 752 80 0 1 0 32; stand 752 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_04_69Script = SIEGE_SCRIPT("stand 752 80 0 1 0 48; stand 752 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_04_72Script = SIEGE_SCRIPT("stand 752 80 0 1 0 36; stand 752 80 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_04_77Script = SIEGE_SCRIPT(
    "stand 752 80 0 10 0 10;"
    "stand 752 80 0 1 0 6;"
    "stand 752 80 0 10 0 10;"
    "stand 752 80 0 1 0 6;"
    "stand 752 80 0 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriDoheiVO1_05_66Script = SIEGE_SCRIPT("stand 728 84 0 1 0 32; stand 728 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_05_69Script = SIEGE_SCRIPT("stand 728 84 0 1 0 48; stand 728 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_05_72Script = SIEGE_SCRIPT("stand 728 84 0 1 0 36; stand 728 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_05_77Script = SIEGE_SCRIPT(
    "stand 728 84 0 10 0 10;"
    "stand 728 84 0 1 0 6;"
    "stand 728 84 0 10 0 10;"
    "stand 728 84 0 1 0 6;"
    "stand 728 84 0 10 0 10;"
    "hold;");
constexpr auto kOffNegaeriDoheiVO1_06_66Script = SIEGE_SCRIPT("stand 740 84 0 1 0 32; stand 740 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_06_69Script = SIEGE_SCRIPT("stand 740 84 0 1 0 48; stand 740 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_06_72Script = SIEGE_SCRIPT("stand 740 84 0 1 0 36; stand 740 84 8 8 0 8; hold");
constexpr auto kOffNegaeriDoheiVO1_06_77Script = SIEGE_SCRIPT(
    "stand 740 84 0 10 0 10;"
    "stand 740 84 0 1 0 6;"
    "stand 740 84 0 10 0 10;"
    "stand 740 84 0 1 0 6;"
    "stand 740 84 0 10 0 10;"
    "hold;");
// One shot is 8 steps hidden plus eight points of one step, and there are three shots. Each move
// has equal start and end, so the arrow is set on the next point of its arc and does not slide
// between points. The entries go 0, 0, 1, 1, 2, 2, 3, 3 as y runs from 37 up to 1 and down again
// to 147. The closing hide takes the arrow away before the hold; the length is 3 x 16 + 1 = 49
// steps.
constexpr auto kOffNegaeriYaVO1_01_77PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "hide 1;"
    "hold;");
// Flies like the plain script, but where that one hides after the third shot, this one sets the
// arrow at 485 167 for 8 steps, 56 in all, starting from entry 4. The plain frame list ends at
// entry 3, so this script must only be paired with the fire list.
constexpr auto kOffNegaeriYaVO1_01_77FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 700 23 700 23 0 1 0 1;"
    "move 672 9 672 9 1 1 0 1;"
    "move 640 1 640 1 1 1 0 1;"
    "move 599 1 599 1 2 1 0 1;"
    "move 553 29 553 29 2 1 0 1;"
    "move 508 80 508 80 3 1 0 1;"
    "move 482 147 482 147 3 1 0 1;"
    "move 485 167 485 167 4 4 0 8;"
    "hold;");
// Scene 78 has the longest arrow flight, 721 to 444, in the same eight points: x falls by 39 or 40
// per point, against 26 or 27 in scene 79. The range changes the spacing and not the time, so one
// crossbow script fits the three scenes.
constexpr auto kOffNegaeriYaVO1_01_78PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "hide 1;"
    "hold;");
// The end point 416 165 comes after the third shot only. The first two flights stop at 444 94 and
// go straight into the next hide, because a stay there would lengthen the 16-step cycle.
constexpr auto kOffNegaeriYaVO1_01_78FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 681 21 681 21 0 1 0 1;"
    "move 642 13 642 13 1 1 0 1;"
    "move 602 13 602 13 1 1 0 1;"
    "move 563 21 563 21 2 1 0 1;"
    "move 523 38 523 38 2 1 0 1;"
    "move 484 62 484 62 3 1 0 1;"
    "move 444 94 444 94 3 1 0 1;"
    "move 416 165 416 165 4 4 0 8;"
    "hold;");
// The shortest flight, 187 across against 239 in scene 77 and 277 in scene 78. All three paths
// begin at 721 37, close to the crossbowmen at 716 to 752, so moving the troop also means moving
// the first points of these paths.
constexpr auto kOffNegaeriYaVO1_01_79PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "hide 1;"
    "hold;");
// The end picture sits 80 below the last flight point, y 45 to 125, and nearly straight under it.
// The three flights must stay the same as in the plain script, since both variants run beside the
// same crossbow script.
constexpr auto kOffNegaeriYaVO1_01_79FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 721 37 721 37 0 1 0 1;"
    "move 694 22 694 22 0 1 0 1;"
    "move 668 13 668 13 1 1 0 1;"
    "move 641 9 641 9 1 1 0 1;"
    "move 614 10 614 10 2 1 0 1;"
    "move 587 17 587 17 2 1 0 1;"
    "move 561 28 561 28 3 1 0 1;"
    "move 534 45 534 45 3 1 0 1;"
    "move 530 125 530 125 4 4 0 8;"
    "hold;");
// The moving part starts at entry 1 and not at 8 as for the men, because the catapult's list has a
// single resting picture in front of its eight moving ones. The script takes 37 + 8 = 45 steps.
constexpr auto kOffNegaeriHekirekishaVO1_01_67Script = SIEGE_SCRIPT("stand 764 24 0 1 0 37; stand 764 24 1 8 0 8; hold");
constexpr auto kOffNegaeriHekirekishaVO1_01_70Script = SIEGE_SCRIPT("stand 764 24 0 1 0 48; stand 764 24 1 8 0 8; hold");
constexpr auto kOffNegaeriHekirekishaVO1_01_73Script = SIEGE_SCRIPT("stand 764 24 0 1 0 36; stand 764 24 1 8 0 8; hold");
// Three throws of 10 steps with waits of 2 between them, starting at steps 0, 12 and 24 and ending
// at 34. The stone's cycle of 4 + 8 = 12 steps keeps the same beat, so a stone appears 4 steps
// into each throw. The third stone flies from step 28 to 36 and is still in the air when the
// catapult comes to its hold.
constexpr auto kOffNegaeriHekirekishaVO1_01_80Script = SIEGE_SCRIPT(
    "stand 764 24 0 10 0 10;"
    "stand 764 24 0 1 0 2;"
    "stand 764 24 0 10 0 10;"
    "stand 764 24 0 1 0 2;"
    "stand 764 24 0 10 0 10;"
    "hold;");
// Each throw is 4 steps hidden and eight one-step points, with sound 21 as the stone appears and
// sound 22 once the flight is over. After the third throw alone, entries 3 to 6 are shown at 164
// 168 for 4 steps; then the stone is hidden, 36 + 4 + 1 = 41 steps in all. Despite the name,
// variant 1 uses this script too: both stone lists have seven entries in the same order, so the
// frame list alone makes the difference.
constexpr auto kOffNegaeriIshiVO1_01_80PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 754 34 754 34 2 1 0 1;"
    "move 713 16 713 16 2 1 0 1;"
    "move 652 0 652 0 1 1 0 1;"
    "move 572 1 572 1 1 1 0 1;"
    "move 484 33 484 33 0 1 0 1;"
    "move 394 90 394 90 0 1 0 1;"
    "move 303 161 303 161 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 754 34 754 34 2 1 0 1;"
    "move 713 16 713 16 2 1 0 1;"
    "move 652 0 652 0 1 1 0 1;"
    "move 572 1 572 1 1 1 0 1;"
    "move 484 33 484 33 0 1 0 1;"
    "move 394 90 394 90 0 1 0 1;"
    "move 303 161 303 161 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 754 34 754 34 2 1 0 1;"
    "move 713 16 713 16 2 1 0 1;"
    "move 652 0 652 0 1 1 0 1;"
    "move 572 1 572 1 1 1 0 1;"
    "move 484 33 484 33 0 1 0 1;"
    "move 394 90 394 90 0 1 0 1;"
    "move 303 161 303 161 0 1 0 1;"
    "sound 22 0;"
    "move 164 168 164 168 3 4 0 4;"
    "hide 1;"
    "hold;");
// The farthest throw, 777 to 152, with x falling by 89 or 90 per point. The top of the arc has
// negative y, -6 and -7, so coordinates here are not limited to zero and above. The time per throw
// is the same 12 steps as in scenes 80 and 82, which keeps the beat with the catapult.
constexpr auto kOffNegaeriIshiVO1_01_81PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 688 12 688 12 2 1 0 1;"
    "move 598 -6 598 -6 2 1 0 1;"
    "move 509 -7 509 -7 1 1 0 1;"
    "move 420 9 420 9 1 1 0 1;"
    "move 331 42 331 42 0 1 0 1;"
    "move 241 92 241 92 0 1 0 1;"
    "move 152 158 152 158 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 688 12 688 12 2 1 0 1;"
    "move 598 -6 598 -6 2 1 0 1;"
    "move 509 -7 509 -7 1 1 0 1;"
    "move 420 9 420 9 1 1 0 1;"
    "move 331 42 331 42 0 1 0 1;"
    "move 241 92 241 92 0 1 0 1;"
    "move 152 158 152 158 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 688 12 688 12 2 1 0 1;"
    "move 598 -6 598 -6 2 1 0 1;"
    "move 509 -7 509 -7 1 1 0 1;"
    "move 420 9 420 9 1 1 0 1;"
    "move 331 42 331 42 0 1 0 1;"
    "move 241 92 241 92 0 1 0 1;"
    "move 152 158 152 158 0 1 0 1;"
    "sound 22 0;"
    "move 32 144 32 144 3 4 0 4;"
    "hide 1;"
    "hold;");
// This flight stops higher than the two others, at y 78, and the end picture at 100 56 lies higher
// still. The first point 777 46 is common to the three stone scripts and belongs to the catapult
// standing at 764 24; if that is moved, the first points have to go with it.
constexpr auto kOffNegaeriIshiVO1_01_82PlainScript = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 697 17 697 17 2 1 0 1;"
    "move 617 0 617 0 2 1 0 1;"
    "move 537 -7 537 -7 1 1 0 1;"
    "move 456 -2 456 -2 1 1 0 1;"
    "move 376 13 376 13 0 1 0 1;"
    "move 296 40 296 40 0 1 0 1;"
    "move 216 78 216 78 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 697 17 697 17 2 1 0 1;"
    "move 617 0 617 0 2 1 0 1;"
    "move 537 -7 537 -7 1 1 0 1;"
    "move 456 -2 456 -2 1 1 0 1;"
    "move 376 13 376 13 0 1 0 1;"
    "move 296 40 296 40 0 1 0 1;"
    "move 216 78 216 78 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 777 46 777 46 2 1 0 1;"
    "move 697 17 697 17 2 1 0 1;"
    "move 617 0 617 0 2 1 0 1;"
    "move 537 -7 537 -7 1 1 0 1;"
    "move 456 -2 456 -2 1 1 0 1;"
    "move 376 13 376 13 0 1 0 1;"
    "move 296 40 296 40 0 1 0 1;"
    "move 216 78 216 78 0 1 0 1;"
    "sound 22 0;"
    "move 100 56 100 56 3 4 0 4;"
    "hide 1;"
    "hold;");

// Frame lists.
constexpr int kOffNegaeriHoheiVO1_01_65Frames[] = {7331, 7332, 7333, 7334, 7335, 7336, 7337, 7338, 7339, 7340, 7341, 7342, 7343, 7344, 7345, 7346};
// The first eight pictures of the standing list, which is what the script of scene 193 asks for.
// The second half, 7339 to 7346, belongs to the end of scenes 65, 68 and 71 and is left out.
constexpr int kOffNegaeriHoheiVO1_01_193Frames[] = {7331, 7332, 7333, 7334, 7335, 7336, 7337, 7338};
// The move scripts split this list by number: entries 0 to 6 (7314 to 7320) on the way, entries 7
// to 16 (7321 to 7330) at the end point. Adding or removing a picture shifts the split, so the
// entry numbers in the nine move scripts would have to follow.
constexpr int kOffNegaeriHoheiVO1_03_74Frames[] = {7314, 7315, 7316, 7317, 7318, 7319, 7320, 7321, 7322, 7323, 7324, 7325, 7326, 7327, 7328, 7329, 7330};
// Laid out like the infantry's standing list: entry 0 for the wait and entries 8 to 15, here 7391
// to 7398, for the part after it. Because of this the stand scripts of both troops use the same
// entry numbers.
constexpr int kOffNegaeriDoheiVO1_01_66Frames[] = {7383, 7384, 7385, 7386, 7387, 7388, 7389, 7390, 7391, 7392, 7393, 7394, 7395, 7396, 7397, 7398};
// Ten pictures for the ten entries of a volley. Entry 0 is also shown in the waits between
// volleys, so a man rests on 7373 there and not on his standing picture 7383.
constexpr int kOffNegaeriDoheiVO1_01_77Frames[] = {7373, 7374, 7375, 7376, 7377, 7378, 7379, 7380, 7381, 7382};
// The crossbowmen's counterpart to the infantry list for scene 193. It must keep eight entries, as
// it runs through the same shared script.
constexpr int kOffNegaeriDoheiVO1_01_193Frames[] = {7383, 7384, 7385, 7386, 7387, 7388, 7389, 7390};
// Four entries, just enough for the plain arrow scripts, whose highest entry is 3. Scenes 77, 78
// and 79 share the list because only the path changes between them, not the pictures.
constexpr int kOffNegaeriYaVO1_01_77PlainFrames[] = {7479, 7480, 7481, 7482};
// Entries 0 to 3 take the place of the four plain flight pictures, so the flight part of the
// scripts is the same for both variants. From entry 4 on the numbers come from another block,
// starting at 2857, which is why the arrow's picture ranges need an extra span.
constexpr int kOffNegaeriYaVO1_01_77FireFrames[] = {7436, 7437, 7438, 7439, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Entry 0 is 7347, the still picture of the catapult's row; the numbers then jump to 7358. Entries
// 1 to 8 are thus 7358 to 7365, the moving part after the wait.
constexpr int kOffNegaeriHekirekishaVO1_01_67Frames[] = {7347, 7358, 7359, 7360, 7361, 7362, 7363, 7364, 7365};
// Begins with the same 7347 as the list before it, so the short waits between throws, which show
// entry 0, look like the catapult at rest.
constexpr int kOffNegaeriHekirekishaVO1_01_80Frames[] = {7347, 7348, 7349, 7350, 7351, 7352, 7353, 7354, 7355, 7356};
// Three flight pictures followed by four end pictures. The flight uses them backwards, entry 2
// first and entry 0 last, and the end pictures start at entry 3.
constexpr int kOffNegaeriIshiVO1_01_80PlainFrames[] = {7549, 7550, 7551, 7569, 7570, 7571, 7572};
// Differs from the plain list in the first three entries only; the end pictures 7569 to 7572 are
// common to both. Length and order have to stay equal to the plain list, because both run through
// the same scripts.
constexpr int kOffNegaeriIshiVO1_01_80FireFrames[] = {7552, 7553, 7554, 7569, 7570, 7571, 7572};

// --------------------------------------------------------- turned infantry
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_01Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// The scenes named here must match the choices above, since an animated scene needs a choice to
// take its script from. Scene 66, for example, fails each comparison and gives still: the infantry
// stands while the crossbowmen act. The scenes 65 to 73 go round the three arms in turn, which is
// why this troop has every third one.
SiegeCreateMode OffNegaeriHoheiUnitVO1_01Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// The span takes in the standing pictures from 7331 and also the move pictures 7314 to 7330,
// though this man has no move scene. The six infantry rows carry the same span.
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_01Ranges[] = {{7314, 7346}};
// The start position repeats the one in this man's stand scripts, and pictureId 7331 is entry 0 of
// the standing list, so a still man and a waiting man agree in place and picture. The variant of
// -1 in the choices goes with hasVariant false. Choices and ranges are arrays with static storage,
// so they live as long as the row does.
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_01{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_01",
                                                .pictureId = 7331,
                                                .startX = 680,
                                                .startY = 80,
                                                .layer = 12,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_01Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_01Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_01Ranges};
// The men share frame lists but not stand scripts, because the position is part of the script
// text. Scene 193 is the exception and takes the first man's script, which has no position in it.
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_02Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_02_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_02_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_02_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// Names the same four scenes as the function of man 01. If the two drifted apart, one man would
// stand still in a scene in which the rest of the troop moves.
SiegeCreateMode OffNegaeriHoheiUnitVO1_02Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_02Ranges[] = {{7314, 7346}};
// Stands 8 to the right of man 01 on the same line and has the next layer, 13. No two of the
// infantry rows share a layer number.
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_02{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_02",
                                                .pictureId = 7331,
                                                .startX = 688,
                                                .startY = 80,
                                                .layer = 13,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_02Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_02Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_02Ranges};
// Scenes 74, 75 and 76 need an entry each because the end point differs, while the stand scenes
// differ in the wait. Script and frames must be changed as a pair: the move scripts reach up to
// entry 16, which the sixteen-entry standing list, ending at entry 15, does not have.
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_03Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 74,
     .lastScene = 74,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_74Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 75,
     .lastScene = 75,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_75Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 76,
     .lastScene = 76,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_03_76Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// Adds the three move scenes to those of men 01 and 02. Scene 74 fails the first three comparisons
// but lies within 74 to 76 and animates; 73 and 77 lie outside and give still, as they belong to
// the catapult and to the crossbowmen's volleys.
SiegeCreateMode OffNegaeriHoheiUnitVO1_03Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || (s >= 74 && s <= 76) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// For this man and for 04 and 05 the whole span is in use: 7314 to 7330 in scenes 74 to 76, and
// 7331 to 7346 in the others.
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_03Ranges[] = {{7314, 7346}};
// The leftmost man of the troop, at 668. His layer 14 is nevertheless above those of men 01 and
// 02, because the numbers go by line first and y 84 comes after y 80.
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_03{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_03",
                                                .pictureId = 7331,
                                                .startX = 668,
                                                .startY = 84,
                                                .layer = 14,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_03Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_03Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_03Ranges};
// Built like the choices of man 03 with this man's own scripts. Putting in a script of another man
// would move this one to the other's place, since the text carries the position.
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_04Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 74,
     .lastScene = 74,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_74Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 75,
     .lastScene = 75,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_75Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 76,
     .lastScene = 76,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_04_76Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// Has to agree with the functions of men 03 and 05, as the three go together in scenes 74 to 76
// and their scripts are timed to each other.
SiegeCreateMode OffNegaeriHoheiUnitVO1_04Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || (s >= 74 && s <= 76) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_04Ranges[] = {{7314, 7346}};
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_04{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_04",
                                                .pictureId = 7331,
                                                .startX = 676,
                                                .startY = 84,
                                                .layer = 15,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_04Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_04Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_04Ranges};
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_05Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 74,
     .lastScene = 74,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_74Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 75,
     .lastScene = 75,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_75Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 76,
     .lastScene = 76,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_05_76Script),
     .frames = Fl(kOffNegaeriHoheiVO1_03_74Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// In scene 75 this function and those of men 03 and 04 give animate, while men 01, 02 and 06 get
// still. Half the troop leaves and half remains. In scenes 65, 68, 71 and 193 the six agree.
SiegeCreateMode OffNegaeriHoheiUnitVO1_05Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || (s >= 74 && s <= 76) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_05Ranges[] = {{7314, 7346}};
// Has the same x as man 02, 688, but is 4 lower and on layer 16 against 13. Position alone does
// not tell the two lines apart by x, so layer and y have to be kept consistent.
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_05{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_05",
                                                .pictureId = 7331,
                                                .startX = 688,
                                                .startY = 84,
                                                .layer = 16,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_05Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_05Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_05Ranges};
constexpr SiegeSceneChoice kOffNegaeriHoheiUnitVO1_06Choices[] = {
    {.firstScene = 65,
     .lastScene = 65,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_06_65Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_06_68Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_06_71Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_65Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriHoheiVO1_01_193Frames)},
};
// Leaves out 74 to 76, in keeping with the choices above, which have no entry for them. To let
// this man go along, he would need three move scripts, three choices and the wider condition here.
SiegeCreateMode OffNegaeriHoheiUnitVO1_06Mode(int s) {
  if (s == 65 || s == 68 || s == 71 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriHoheiUnitVO1_06Ranges[] = {{7314, 7346}};
// Layer 17 is the highest of the infantry. The crossbowmen use 6 to 11, the catapult 2 and both
// kinds of shot 240, so the troops do not overlap in their numbers.
const SiegeMemberRow kOffNegaeriHoheiUnitVO1_06{.name = "CWarKoujousenOffNegaeriHoheiUnitVO1_06",
                                                .pictureId = 7331,
                                                .startX = 696,
                                                .startY = 84,
                                                .layer = 17,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriHoheiUnitVO1_06Mode,
                                                .choices = kOffNegaeriHoheiUnitVO1_06Choices,
                                                .pictureRanges = kOffNegaeriHoheiUnitVO1_06Ranges};

// ------------------------------------------------------ turned crossbowmen
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_01Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_01_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_01_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_01_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_01_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
// Scenes 66, 69 and 72 are the second of each round of three, one after the infantry's. Scenes 77
// to 79 are the volleys and match the single choice that spans them; scene 78, for example, passes
// the range test and animates.
SiegeCreateMode OffNegaeriDoheiUnitVO1_01Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
// One span covers both lists, the volley pictures 7373 to 7382 and the standing pictures 7383 to
// 7398, as their numbers follow each other without a gap.
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_01Ranges[] = {{7373, 7398}};
// The still picture 7383 is entry 0 of the standing list and not the first number of the range,
// which belongs to the volley. A still man thus looks as he does during the wait in scenes 66, 69
// and 72.
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_01{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_01",
                                                .pictureId = 7383,
                                                .startX = 716,
                                                .startY = 80,
                                                .layer = 6,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_01Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_01Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_01Ranges};
// The three volley scenes share one entry, firstScene 77 to lastScene 79. What differs between
// them is the path of the arrow, so the distinction is made in the arrow's choices and not in
// those of the men.
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_02Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_02_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_02_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_02_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_02_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffNegaeriDoheiUnitVO1_02Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_02Ranges[] = {{7373, 7398}};
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_02{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_02",
                                                .pictureId = 7383,
                                                .startX = 724,
                                                .startY = 80,
                                                .layer = 7,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_02Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_02Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_02Ranges};
// Five entries cover seven scenes: one each for 66, 69, 72 and 193, and one for the three volleys.
// The entries do not overlap, so a scene matches at most one of them.
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_03Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_03_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_03_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_03_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_03_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
// Follows the other crossbowmen scene for scene. A man left still in 77 to 79 would stand idle
// through the three volleys of his neighbours.
SiegeCreateMode OffNegaeriDoheiUnitVO1_03Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_03Ranges[] = {{7373, 7398}};
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_03{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_03",
                                                .pictureId = 7383,
                                                .startX = 744,
                                                .startY = 80,
                                                .layer = 8,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_03Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_03Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_03Ranges};
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_04Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_04_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_04_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_04_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_04_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffNegaeriDoheiUnitVO1_04Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_04Ranges[] = {{7373, 7398}};
// The rightmost man of the troop at 752, and the last of the first line with layer 9. The second
// line goes on from there with 10 and 11.
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_04{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_04",
                                                .pictureId = 7383,
                                                .startX = 752,
                                                .startY = 80,
                                                .layer = 9,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_04Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_04Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_04Ranges};
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_05Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_05_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_05_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_05_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_05_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
SiegeCreateMode OffNegaeriDoheiUnitVO1_05Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_05Ranges[] = {{7373, 7398}};
// First man of the second line, at y 84. His x of 728 lies between men 02 and 03, and his layer 10
// is above the 6 to 9 of the four men at y 80.
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_05{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_05",
                                                .pictureId = 7383,
                                                .startX = 728,
                                                .startY = 84,
                                                .layer = 10,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_05Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_05Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_05Ranges};
constexpr SiegeSceneChoice kOffNegaeriDoheiUnitVO1_06Choices[] = {
    {.firstScene = 66,
     .lastScene = 66,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_06_66Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_06_69Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_06_72Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_66Frames)},
    {.firstScene = 77,
     .lastScene = 79,
     .variant = -1,
     .script = Sc(kOffNegaeriDoheiVO1_06_77Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_77Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffNegaeriHoheiVO1_01_193Script),
     .frames = Fl(kOffNegaeriDoheiVO1_01_193Frames)},
};
// The six crossbow functions accept the same scenes, so this troop acts as a whole throughout. The
// infantry differs here, as only three of its men have scenes 74 to 76.
SiegeCreateMode OffNegaeriDoheiUnitVO1_06Mode(int s) {
  if (s == 66 || s == 69 || s == 72 || (s >= 77 && s <= 79) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffNegaeriDoheiUnitVO1_06Ranges[] = {{7373, 7398}};
const SiegeMemberRow kOffNegaeriDoheiUnitVO1_06{.name = "CWarKoujousenOffNegaeriDoheiUnitVO1_06",
                                                .pictureId = 7383,
                                                .startX = 740,
                                                .startY = 84,
                                                .layer = 11,
                                                .placement = kSiegePlaceInit,
                                                .hasVariant = false,
                                                .createMode = OffNegaeriDoheiUnitVO1_06Mode,
                                                .choices = kOffNegaeriDoheiUnitVO1_06Choices,
                                                .pictureRanges = kOffNegaeriDoheiUnitVO1_06Ranges};
// Two entries per scene, told apart by variant 0 and 1. Script and frames change together: the
// fire scripts go on to entry 4 and beyond, which the plain list lacks. With hasVariant true in
// the row, each of the scenes 77, 78 and 79 needs both entries, or one variant finds no script.
constexpr SiegeSceneChoice kOffNegaeriYaUnitVO1_01Choices[] = {
    {.firstScene = 77,
     .lastScene = 77,
     .variant = 0,
     .script = Sc(kOffNegaeriYaVO1_01_77PlainScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77PlainFrames)},
    {.firstScene = 77,
     .lastScene = 77,
     .variant = 1,
     .script = Sc(kOffNegaeriYaVO1_01_77FireScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77FireFrames)},
    {.firstScene = 78,
     .lastScene = 78,
     .variant = 0,
     .script = Sc(kOffNegaeriYaVO1_01_78PlainScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77PlainFrames)},
    {.firstScene = 78,
     .lastScene = 78,
     .variant = 1,
     .script = Sc(kOffNegaeriYaVO1_01_78FireScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77FireFrames)},
    {.firstScene = 79,
     .lastScene = 79,
     .variant = 0,
     .script = Sc(kOffNegaeriYaVO1_01_79PlainScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77PlainFrames)},
    {.firstScene = 79,
     .lastScene = 79,
     .variant = 1,
     .script = Sc(kOffNegaeriYaVO1_01_79FireScript),
     .frames = Fl(kOffNegaeriYaVO1_01_77FireFrames)},
};
// Outside the volleys the result is absent and not still, unlike for the men: an arrow has no
// resting place on the field, and its row gives only 0 0 as a start position.
SiegeCreateMode OffNegaeriYaUnitVO1_01Mode(int s) {
  if ((s >= 77 && s <= 79)) return kSiegeAnimate;
  return kSiegeAbsent;
}
// Four spans, because the numbers are scattered: fire flight, plain flight, the row's own
// pictureId and the fire end pictures. 7545 occurs in no frame list and is covered only by its
// one-number span. A new frame outside these spans needs a span of its own.
constexpr std::pair<int, int> kOffNegaeriYaUnitVO1_01Ranges[] = {{7436, 7439}, {7479, 7482}, {7545, 7545}, {2857, 2863}};
// The start position 0 0 is not part of the flight. The scripts open with a hide of 8 steps, and
// the first move then sets the arrow at 721 37. Layer 240 is shared with the stone, but the two do
// not meet: the arrow is present in scenes 77 to 79, the stone in 80 to 82.
const SiegeMemberRow kOffNegaeriYaUnitVO1_01{.name = "CWarKoujousenOffNegaeriYaUnitVO1_01",
                                             .pictureId = 7545,
                                             .startX = 0,
                                             .startY = 0,
                                             .layer = 240,
                                             .placement = kSiegePlaceAtStart,
                                             .hasVariant = true,
                                             .createMode = OffNegaeriYaUnitVO1_01Mode,
                                             .choices = kOffNegaeriYaUnitVO1_01Choices,
                                             .pictureRanges = kOffNegaeriYaUnitVO1_01Ranges};

// --------------------------------------------------------- turned catapult
constexpr SiegeSceneChoice kOffNegaeriHekirekishaUnitVO1_01Choices[] = {
    {.firstScene = 67,
     .lastScene = 67,
     .variant = -1,
     .script = Sc(kOffNegaeriHekirekishaVO1_01_67Script),
     .frames = Fl(kOffNegaeriHekirekishaVO1_01_67Frames)},
    {.firstScene = 70,
     .lastScene = 70,
     .variant = -1,
     .script = Sc(kOffNegaeriHekirekishaVO1_01_70Script),
     .frames = Fl(kOffNegaeriHekirekishaVO1_01_67Frames)},
    {.firstScene = 73,
     .lastScene = 73,
     .variant = -1,
     .script = Sc(kOffNegaeriHekirekishaVO1_01_73Script),
     .frames = Fl(kOffNegaeriHekirekishaVO1_01_67Frames)},
    {.firstScene = 80,
     .lastScene = 82,
     .variant = -1,
     .script = Sc(kOffNegaeriHekirekishaVO1_01_80Script),
     .frames = Fl(kOffNegaeriHekirekishaVO1_01_80Frames)},
};
// The catapult takes the third scene of each round, 67, 70 and 73, and the throws 80 to 82. It has
// no scene 193, so there it stays still while both troops are animated.
SiegeCreateMode OffNegaeriHekirekishaUnitVO1_01Mode(int s) {
  if (s == 67 || s == 70 || s == 73 || (s >= 80 && s <= 82)) return kSiegeAnimate;
  return kSiegeStill;
}
// A single span from the resting picture 7347 to the last moving picture 7365, enclosing the throw
// pictures and those for scenes 67, 70 and 73.
constexpr std::pair<int, int> kOffNegaeriHekirekishaUnitVO1_01Ranges[] = {{7347, 7365}};
// Position 764 24 is repeated in the catapult's four scripts and has to be changed in all of them
// at once. The pictureId is entry 0 of both its lists, so still scenes, waits and the pauses
// between throws show the same picture.
const SiegeMemberRow kOffNegaeriHekirekishaUnitVO1_01{.name = "CWarKoujousenOffNegaeriHekirekishaUnitVO1_01",
                                                      .pictureId = 7347,
                                                      .startX = 764,
                                                      .startY = 24,
                                                      .layer = 2,
                                                      .placement = kSiegePlaceAtStart,
                                                      .hasVariant = false,
                                                      .createMode = OffNegaeriHekirekishaUnitVO1_01Mode,
                                                      .choices = kOffNegaeriHekirekishaUnitVO1_01Choices,
                                                      .pictureRanges = kOffNegaeriHekirekishaUnitVO1_01Ranges};
// Both variants of a scene point to the same script and differ in the frame list alone, unlike the
// arrow's entries, which change both. A change to a stone script therefore affects both variants
// at once.
constexpr SiegeSceneChoice kOffNegaeriIshiUnitVO1_01Choices[] = {
    {.firstScene = 80,
     .lastScene = 80,
     .variant = 0,
     .script = Sc(kOffNegaeriIshiVO1_01_80PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80PlainFrames)},
    {.firstScene = 80,
     .lastScene = 80,
     .variant = 1,
     .script = Sc(kOffNegaeriIshiVO1_01_80PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80FireFrames)},
    {.firstScene = 81,
     .lastScene = 81,
     .variant = 0,
     .script = Sc(kOffNegaeriIshiVO1_01_81PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80PlainFrames)},
    {.firstScene = 81,
     .lastScene = 81,
     .variant = 1,
     .script = Sc(kOffNegaeriIshiVO1_01_81PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80FireFrames)},
    {.firstScene = 82,
     .lastScene = 82,
     .variant = 0,
     .script = Sc(kOffNegaeriIshiVO1_01_82PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80PlainFrames)},
    {.firstScene = 82,
     .lastScene = 82,
     .variant = 1,
     .script = Sc(kOffNegaeriIshiVO1_01_82PlainScript),
     .frames = Fl(kOffNegaeriIshiVO1_01_80FireFrames)},
};
// Present for the three throwing scenes only, the same range in which the catapult runs its throw
// script. If one of the two ranges is changed, the other must follow, or the catapult throws
// nothing or a stone flies on its own.
SiegeCreateMode OffNegaeriIshiUnitVO1_01Mode(int s) {
  if ((s >= 80 && s <= 82)) return kSiegeAnimate;
  return kSiegeAbsent;
}
// The first span joins the flight pictures of both variants, 7549 to 7551 and 7552 to 7554; the
// second holds the end pictures they share.
constexpr std::pair<int, int> kOffNegaeriIshiUnitVO1_01Ranges[] = {{7549, 7554}, {7569, 7572}};
// As with the arrow, 0 0 is only a placeholder position: each script hides the stone for 4 steps
// and then sets it at 777 46. The pictureId 7549 is entry 0 of the plain list.
const SiegeMemberRow kOffNegaeriIshiUnitVO1_01{.name = "CWarKoujousenOffNegaeriIshiUnitVO1_01",
                                               .pictureId = 7549,
                                               .startX = 0,
                                               .startY = 0,
                                               .layer = 240,
                                               .placement = kSiegePlaceAtStart,
                                               .hasVariant = true,
                                               .createMode = OffNegaeriIshiUnitVO1_01Mode,
                                               .choices = kOffNegaeriIshiUnitVO1_01Choices,
                                               .pictureRanges = kOffNegaeriIshiUnitVO1_01Ranges};

// The rows have internal linkage, so a row that is missing from this array cannot be reached from
// other sources, even if its scripts, choices and mode are complete. The fifteen entries are the
// six infantrymen, the six crossbowmen, the arrow, the catapult and the stone.
constexpr const SiegeMemberRow* kRows[] = {
    &kOffNegaeriHoheiUnitVO1_01,
    &kOffNegaeriHoheiUnitVO1_02,
    &kOffNegaeriHoheiUnitVO1_03,
    &kOffNegaeriHoheiUnitVO1_04,
    &kOffNegaeriHoheiUnitVO1_05,
    &kOffNegaeriHoheiUnitVO1_06,
    &kOffNegaeriDoheiUnitVO1_01,
    &kOffNegaeriDoheiUnitVO1_02,
    &kOffNegaeriDoheiUnitVO1_03,
    &kOffNegaeriDoheiUnitVO1_04,
    &kOffNegaeriDoheiUnitVO1_05,
    &kOffNegaeriDoheiUnitVO1_06,
    &kOffNegaeriYaUnitVO1_01,
    &kOffNegaeriHekirekishaUnitVO1_01,
    &kOffNegaeriIshiUnitVO1_01,
};

}  // namespace attack_turncoats
}  // namespace

// The array turns into a span that takes its length from the array type, so adding a row needs no
// change here. Nothing is copied: the span refers to the static array above and stays valid for
// the whole run of the program. Pointers and rows are const, so callers can read but not alter
// them.
std::span<const SiegeMemberRow* const> GetSiegeAttackTurncoatRows() { return attack_turncoats::kRows; }
