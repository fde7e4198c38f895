// The two siege towers: the attackers' own at the right edge and the one
// that came over to the defenders at the top right. Body and front screen
// are still pictures; the crew between them shoots, is struck and idles;
// the shots fly above everything.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace attack_towers {
// Scripts.
constexpr auto kOffSeiranManVO1_01_11Script = SIEGE_SCRIPT(
    "stand 960 336 0 10 0 10;"
    "stand 960 336 0 1 0 8;"
    "stand 960 336 0 10 0 10;"
    "stand 960 336 0 1 0 8;"
    "stand 960 336 0 10 0 10;"
    "hold;");
// Used for scenes 22, 23 and 60 to 64. Three ten-picture shots are parted by two pauses on the
// first picture. Taking the last number of a command as its length, shot plus pause is 10 + 6 =
// 16, the same as one volley in the matching shot scripts: hide 8 plus eight points of length 1.
// Change one side alone and the missiles no longer leave in time with the archers.
constexpr auto kOffSeiranManVO1_01_22Script = SIEGE_SCRIPT(
    "stand 960 336 0 10 0 10;"
    "stand 960 336 0 1 0 6;"
    "stand 960 336 0 10 0 10;"
    "stand 960 336 0 1 0 6;"
    "stand 960 336 0 10 0 10;"
    "hold;");
// Struck in scenes 29, 34 and 187: the man stands on list position 0 for 77, then switches to
// position 8. Positions 0 to 7 of the paired list are pictures the whole crew shares, and position
// 8 is where this man's own pictures begin, so the 8 here and the layout of the frame list depend
// on each other.
constexpr auto kOffSeiranManVO1_01_29Script = SIEGE_SCRIPT("stand 960 336 0 1 0 77; stand 960 336 8 10 0 10; hold");
// Same course as the scene 29 script with a wait of 36 instead of 77; scenes 39 and 102 share it.
// The wait is the part that differs between the struck scripts of one man, because it sets how
// late the hit shows in that scene.
constexpr auto kOffSeiranManVO1_01_39Script = SIEGE_SCRIPT("stand 960 336 0 1 0 36; stand 960 336 8 10 0 10; hold");
// Wait of 65, shared by scenes 87 and 92.
constexpr auto kOffSeiranManVO1_01_87Script = SIEGE_SCRIPT("stand 960 336 0 1 0 65; stand 960 336 8 10 0 10; hold");
// Wait of 48, shared by scenes 97 and 107. In scene 107 the other tower shoots at this one: its
// shot script runs three volleys of hide 8 plus eight points of length 1, so 3 * (8 + 8) = 48, and
// the men are struck just as the third volley ends.
constexpr auto kOffSeiranManVO1_01_97Script = SIEGE_SCRIPT("stand 960 336 0 1 0 48; stand 960 336 8 10 0 10; hold");
// Idle play for scene 182. The 10 and the 4 agree with the paired list of forty pictures, which is
// built as four runs of ten; a list with another run length or another number of runs needs these
// two numbers changed with it.
constexpr auto kOffSeiranManVO1_01_182Script = SIEGE_SCRIPT("random 960 336 0 10 4 100; hold");
// Scene 193 for all seven men of both towers. It can be shared because inplace takes no
// coordinates, unlike stand, move and random, so nothing in it ties it to one man's spot. The 8
// matches the eight pictures in both lists it is paired with, the one for this tower and the one
// for the tower that came over.
constexpr auto kOffSeiranManVO1_01_193Script = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// Scene 11 for the second man. The pause is 8 here instead of 6, because the shot script of scene
// 11 hides for 10 before its eight points: 10 + 8 = 18 on both sides. The coordinates are absolute
// and repeated in each command, so moving this man means editing all his scripts and the start
// position in his row.
constexpr auto kOffSeiranManVO1_02_11Script = SIEGE_SCRIPT(
    "stand 952 344 0 10 0 10;"
    "stand 952 344 0 1 0 8;"
    "stand 952 344 0 10 0 10;"
    "stand 952 344 0 1 0 8;"
    "stand 952 344 0 10 0 10;"
    "hold;");
// The second man's shooting cycle for scenes 22, 23 and 60 to 64. The lengths equal those of the
// first man, 10, 6, 10, 6, 10, so the crew draws and looses as one; a different length in one man
// would put him out of step from his second shot on.
constexpr auto kOffSeiranManVO1_02_22Script = SIEGE_SCRIPT(
    "stand 952 344 0 10 0 10;"
    "stand 952 344 0 1 0 6;"
    "stand 952 344 0 10 0 10;"
    "stand 952 344 0 1 0 6;"
    "stand 952 344 0 10 0 10;"
    "hold;");
// Second man struck after 77, in scenes 29, 34 and 187. The wait equals that of his neighbours, so
// the four are hit together, while position 8 of his own frame list gives him different pictures
// from theirs.
constexpr auto kOffSeiranManVO1_02_29Script = SIEGE_SCRIPT("stand 952 344 0 1 0 77; stand 952 344 8 10 0 10; hold");
// Wait of 36 for scenes 39 and 102.
constexpr auto kOffSeiranManVO1_02_39Script = SIEGE_SCRIPT("stand 952 344 0 1 0 36; stand 952 344 8 10 0 10; hold");
// Wait of 65 for scenes 87 and 92.
constexpr auto kOffSeiranManVO1_02_87Script = SIEGE_SCRIPT("stand 952 344 0 1 0 65; stand 952 344 8 10 0 10; hold");
// Wait of 48 for scenes 97 and 107, which in scene 107 is the moment the other tower's third
// volley has flown.
constexpr auto kOffSeiranManVO1_02_97Script = SIEGE_SCRIPT("stand 952 344 0 1 0 48; stand 952 344 8 10 0 10; hold");
// Idles from the same forty-picture list as the first man. Just the coordinates differ, since the
// list holds pictures and no positions.
constexpr auto kOffSeiranManVO1_02_182Script = SIEGE_SCRIPT("random 952 344 0 10 4 100; hold");
// Scene 11 for the third man, with the 10 + 8 rhythm of the shot script for that scene. The whole
// script adds up to 10 + 8 + 10 + 8 + 10 = 46, after which hold ends it; there is no pause after
// the third shot because no fourth follows.
constexpr auto kOffSeiranManVO1_03_11Script = SIEGE_SCRIPT(
    "stand 944 348 0 10 0 10;"
    "stand 944 348 0 1 0 8;"
    "stand 944 348 0 10 0 10;"
    "stand 944 348 0 1 0 8;"
    "stand 944 348 0 10 0 10;"
    "hold;");
// The third man's shooting cycle. It adds up to 10 + 6 + 10 + 6 + 10 = 42, while the missile is
// still on its way: the third volley starts at 32, hides until 40 and flies until 48. The man
// therefore reaches hold before the last missile lands.
constexpr auto kOffSeiranManVO1_03_22Script = SIEGE_SCRIPT(
    "stand 944 348 0 10 0 10;"
    "stand 944 348 0 1 0 6;"
    "stand 944 348 0 10 0 10;"
    "stand 944 348 0 1 0 6;"
    "stand 944 348 0 10 0 10;"
    "hold;");
// Third man struck after 77. The two stands use the same coordinates, so he does not shift when
// the pictures change.
constexpr auto kOffSeiranManVO1_03_29Script = SIEGE_SCRIPT("stand 944 348 0 1 0 77; stand 944 348 8 10 0 10; hold");
// Wait of 36 for scenes 39 and 102.
constexpr auto kOffSeiranManVO1_03_39Script = SIEGE_SCRIPT("stand 944 348 0 1 0 36; stand 944 348 8 10 0 10; hold");
// Wait of 65 for scenes 87 and 92.
constexpr auto kOffSeiranManVO1_03_87Script = SIEGE_SCRIPT("stand 944 348 0 1 0 65; stand 944 348 8 10 0 10; hold");
// Wait of 48 for scenes 97 and 107, in step with the rest of the crew.
constexpr auto kOffSeiranManVO1_03_97Script = SIEGE_SCRIPT("stand 944 348 0 1 0 48; stand 944 348 8 10 0 10; hold");
// Idle play at the third man's spot, with the same run length and run count as his neighbours
// because all four share one list.
constexpr auto kOffSeiranManVO1_03_182Script = SIEGE_SCRIPT("random 944 348 0 10 4 100; hold");
// Scene 11 for the fourth man. He stands at x 972, to the right of the other three, at the same
// height as the third man. The rhythm is again 10 + 8, so all four loose on the beats 0, 18 and
// 36.
constexpr auto kOffSeiranManVO1_04_11Script = SIEGE_SCRIPT(
    "stand 972 348 0 10 0 10;"
    "stand 972 348 0 1 0 8;"
    "stand 972 348 0 10 0 10;"
    "stand 972 348 0 1 0 8;"
    "stand 972 348 0 10 0 10;"
    "hold;");
// The fourth man's shooting cycle, with shots starting at 0, 16 and 32 like the others. Scenes 63
// and 64 use this same script with another frame list, so its picture count of 10 has to fit both
// lists.
constexpr auto kOffSeiranManVO1_04_22Script = SIEGE_SCRIPT(
    "stand 972 348 0 10 0 10;"
    "stand 972 348 0 1 0 6;"
    "stand 972 348 0 10 0 10;"
    "stand 972 348 0 1 0 6;"
    "stand 972 348 0 10 0 10;"
    "hold;");
// Fourth man struck after 77, in scenes 29, 34 and 187.
constexpr auto kOffSeiranManVO1_04_29Script = SIEGE_SCRIPT("stand 972 348 0 1 0 77; stand 972 348 8 10 0 10; hold");
// Wait of 36 for scenes 39 and 102.
constexpr auto kOffSeiranManVO1_04_39Script = SIEGE_SCRIPT("stand 972 348 0 1 0 36; stand 972 348 8 10 0 10; hold");
// Wait of 65 for scenes 87 and 92.
constexpr auto kOffSeiranManVO1_04_87Script = SIEGE_SCRIPT("stand 972 348 0 1 0 65; stand 972 348 8 10 0 10; hold");
// Wait of 48 for scenes 97 and 107.
constexpr auto kOffSeiranManVO1_04_97Script = SIEGE_SCRIPT("stand 972 348 0 1 0 48; stand 972 348 8 10 0 10; hold");
// Idle play at the fourth man's spot, drawn from the shared list of four runs of ten.
constexpr auto kOffSeiranManVO1_04_182Script = SIEGE_SCRIPT("random 972 348 0 10 4 100; hold");
// Three volleys for scene 11, used by both the plain and the fire variant. One volley is hide 10
// plus eight stands of length 1, which makes the 18 of the crew's rhythm. The path climbs from
// 947,318 to its top at 786,214 and drops to 590,458. Each point uses list position 0, so a list
// with one picture is enough and the variants can differ by that picture alone. A sound is
// triggered at the start and at the end of each volley.
constexpr auto kOffSeiranYaVO1_01_11PlainScript = SIEGE_SCRIPT(
    "hide 10;"
    "sound 21 0;"
    "stand 947 318 0 1 0 1;"
    "stand 893 253 0 1 0 1;"
    "stand 839 218 0 1 0 1;"
    "stand 786 214 0 1 0 1;"
    "stand 732 241 0 1 0 1;"
    "stand 685 289 0 1 0 1;"
    "stand 637 363 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 10;"
    "sound 21 0;"
    "stand 947 318 0 1 0 1;"
    "stand 893 253 0 1 0 1;"
    "stand 839 218 0 1 0 1;"
    "stand 786 214 0 1 0 1;"
    "stand 732 241 0 1 0 1;"
    "stand 685 289 0 1 0 1;"
    "stand 637 363 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 10;"
    "sound 21 0;"
    "stand 947 318 0 1 0 1;"
    "stand 893 253 0 1 0 1;"
    "stand 839 218 0 1 0 1;"
    "stand 786 214 0 1 0 1;"
    "stand 732 241 0 1 0 1;"
    "stand 685 289 0 1 0 1;"
    "stand 637 363 0 1 0 1;"
    "stand 590 458 0 1 0 1;"
    "sound 22 0;"
    "hide 1;"
    "hold;");
// Plain shot for scene 22. The number after the coordinates goes 0 0 1 1 2 2 3 3 over the eight
// points, so a list of four pictures turns the missile along its arc. The volley is written out
// three times because the script has no repeat command here; an edit to the path has to be made in
// all three copies. The plain form ends with a short hide, so nothing stays on screen under hold.
constexpr auto kOffSeiranYaVO1_01_22PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 22. The three volleys equal the plain script; the difference is the end,
// where the closing hide is replaced by a move at 485,167 that starts at list position 4 and has
// length 8. Position 4 is the first picture after the four flight pictures, so this script must be
// paired with a list that has exactly four of them in front. The script ends at 3 * 16 + 8 = 56.
constexpr auto kOffSeiranYaVO1_01_22FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 895 251 895 251 0 1 0 1;"
    "move 840 185 840 185 1 1 0 1;"
    "move 779 127 779 127 1 1 0 1;"
    "move 713 86 713 86 2 1 0 1;"
    "move 646 73 646 73 2 1 0 1;"
    "move 591 93 599 100 3 1 0 1;"
    "move 538 132 577 132 3 1 0 1;"
    "move 485 167 485 167 4 4 0 8;"
    "hold;");
// Plain shot for scene 23. It leaves from the same point as in scene 22, 947,318, but carries
// farther, to 433,135, with its top at 580,121. The number of points and their lengths are
// unchanged, so a longer path means wider steps, about 73 or 74 in x, and not a later arrival.
constexpr auto kOffSeiranYaVO1_01_23PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 23. The closing move starts at list position 5, not 4, because the list for
// this scene has five flight pictures before the first of the closing ones. Pairing this script
// with the scene 22 list would start the closing pictures one too late.
constexpr auto kOffSeiranYaVO1_01_23FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 947 318 947 318 0 1 0 1;"
    "move 874 252 874 252 0 1 0 1;"
    "move 800 200 800 200 1 1 0 1;"
    "move 727 160 727 160 1 1 0 1;"
    "move 653 134 653 134 2 1 0 1;"
    "move 580 121 580 121 2 1 0 1;"
    "move 506 122 506 122 3 1 0 1;"
    "move 433 135 433 135 3 1 0 1;"
    "move 410 160 410 160 5 4 0 8;"
    "hold;");
// Plain shot for scene 60. Scenes 60 to 64 release at 974,319, farther right than scenes 11, 22
// and 23. This one is a short arc: top at 901,229 and end at 872,252, with steps of about 15 in x.
// Its four picture positions allow it to reuse the plain list of scene 22.
constexpr auto kOffSeiranYaVO1_01_60PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 60. The path ends at 872,252 and the closing pictures play at 872,280,
// straight below, starting at list position 4 to suit the scene 22 fire list that the choice table
// pairs with it.
constexpr auto kOffSeiranYaVO1_01_60FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 959 284 959 284 0 1 0 1;"
    "move 945 258 945 258 1 1 0 1;"
    "move 930 240 930 240 1 1 0 1;"
    "move 916 230 916 230 2 1 0 1;"
    "move 901 229 901 229 2 1 0 1;"
    "move 887 236 887 236 3 1 0 1;"
    "move 872 252 872 252 3 1 0 1;"
    "move 872 280 872 280 4 4 0 8;"
    "hold;");
// Plain shot for scene 61. Release point, rhythm and picture positions equal scene 60; the arc
// reaches farther left, to 824,255, with steps of about 21 in x.
constexpr auto kOffSeiranYaVO1_01_61PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 61, closing at 816,282 from list position 4. The closing spot is not a fixed
// offset from the last flight point across scenes 60 to 64: here it is 8 left and 27 down, in
// scene 60 it is 0 and 28. It has to be set by hand when a path changes.
constexpr auto kOffSeiranYaVO1_01_61FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 953 285 953 285 0 1 0 1;"
    "move 931 259 931 259 1 1 0 1;"
    "move 910 242 910 242 1 1 0 1;"
    "move 888 232 888 232 2 1 0 1;"
    "move 867 232 867 232 2 1 0 1;"
    "move 845 239 845 239 3 1 0 1;"
    "move 824 255 824 255 3 1 0 1;"
    "move 816 282 816 282 4 4 0 8;"
    "hold;");
// Plain shot for scene 62. The arc is steep, moving about 8 in x per point, from 974,319 over
// 935,213 to 919,235.
constexpr auto kOffSeiranYaVO1_01_62PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 62. The closing pictures start at list position 4 and play at 920,262, 27
// below the last flight point.
constexpr auto kOffSeiranYaVO1_01_62FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 966 280 966 280 0 1 0 1;"
    "move 958 249 958 249 1 1 0 1;"
    "move 950 228 950 228 1 1 0 1;"
    "move 943 216 943 216 2 1 0 1;"
    "move 935 213 935 213 2 1 0 1;"
    "move 927 220 927 220 3 1 0 1;"
    "move 919 235 919 235 3 1 0 1;"
    "move 920 262 920 262 4 4 0 8;"
    "hold;");
// Plain shot for scene 63. It climbs higher than scenes 60 to 62, with its top at 939,144 and its
// end at 925,160. The choice table gives it the five-picture plain list of scene 23 in place of
// the four-picture one, although the positions used here still run from 0 to 3.
constexpr auto kOffSeiranYaVO1_01_63PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 63. Its closing move starts at list position 5 because scene 63 is paired
// with the scene 23 fire list, which has five flight pictures. It is the exception among scenes 60
// to 64; the other four use position 4 and the scene 22 fire list.
constexpr auto kOffSeiranYaVO1_01_63FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 967 260 967 260 0 1 0 1;"
    "move 960 213 960 213 1 1 0 1;"
    "move 953 178 953 178 1 1 0 1;"
    "move 946 155 946 155 2 1 0 1;"
    "move 939 144 939 144 2 1 0 1;"
    "move 932 146 932 146 3 1 0 1;"
    "move 925 160 925 160 3 1 0 1;"
    "move 924 190 924 190 5 4 0 8;"
    "hold;");
// Plain shot for scene 64, aimed at the other tower. The path rises almost straight from 974,319
// and drifts right, over 987,113 to 989,126, which is beside that tower's crew at 970,133 to
// 984,133. That crew has its own struck entry for scene 64, so the two sides have to stay matched.
constexpr auto kOffSeiranYaVO1_01_64PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 64. The third volley ends at 48, exactly the wait in the script the other
// tower's men use in this scene, so their struck pictures and the closing pictures at 986,150
// begin together. Adding or dropping a volley here would need the same change in that wait.
constexpr auto kOffSeiranYaVO1_01_64FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 974 319 974 319 0 1 0 1;"
    "move 976 251 976 251 0 1 0 1;"
    "move 978 196 978 196 1 1 0 1;"
    "move 980 155 980 155 1 1 0 1;"
    "move 983 127 983 127 2 1 0 1;"
    "move 985 113 985 113 2 1 0 1;"
    "move 987 113 987 113 3 1 0 1;"
    "move 989 126 989 126 3 1 0 1;"
    "move 986 150 986 150 4 4 0 8;"
    "hold;");
// First man of the tower that came over, struck in scene 44 after a wait of 62. The second stand
// starts at list position 8 with eight pictures over a length of 8; the paired list has sixteen
// entries, so 8 + 8 = 16 runs precisely to its end.
constexpr auto kDefNegaeriSeiranManVO1_01_44Script = SIEGE_SCRIPT("stand 970 133 0 1 0 62; stand 970 133 8 8 0 8; hold");
// Wait of 75 for scene 49.
constexpr auto kDefNegaeriSeiranManVO1_01_49Script = SIEGE_SCRIPT("stand 970 133 0 1 0 75; stand 970 133 8 8 0 8; hold");
// Wait of 48, used in scenes 54 and 64. In scene 64 it equals the three volleys of 16 that the
// attackers' tower shoots over here.
constexpr auto kDefNegaeriSeiranManVO1_01_54Script = SIEGE_SCRIPT("stand 970 133 0 1 0 48; stand 970 133 8 8 0 8; hold");
// Wait of 36 for scene 59.
constexpr auto kDefNegaeriSeiranManVO1_01_59Script = SIEGE_SCRIPT("stand 970 133 0 1 0 36; stand 970 133 8 8 0 8; hold");
// Shooting cycle for scenes 103 to 107, written with move where the attackers' crew uses stand.
// Both coordinate pairs are the same, so the man stays on his spot. The rhythm is again 10 + 6 =
// 16, to match one volley of this tower's shot scripts.
constexpr auto kDefNegaeriSeiranManVO1_01_103Script = SIEGE_SCRIPT(
    "move 970 133 970 133 0 10 0 10;"
    "move 970 133 970 133 0 1 0 6;"
    "move 970 133 970 133 0 10 0 10;"
    "move 970 133 970 133 0 1 0 6;"
    "move 970 133 970 133 0 10 0 10;"
    "hold;");
// Second man, struck after 62 in scene 44. All three men of this tower share one struck list, so
// their scripts differ in coordinates alone.
constexpr auto kDefNegaeriSeiranManVO1_02_44Script = SIEGE_SCRIPT("stand 977 132 0 1 0 62; stand 977 132 8 8 0 8; hold");
// Wait of 75 for scene 49.
constexpr auto kDefNegaeriSeiranManVO1_02_49Script = SIEGE_SCRIPT("stand 977 132 0 1 0 75; stand 977 132 8 8 0 8; hold");
// Wait of 48 for scenes 54 and 64.
constexpr auto kDefNegaeriSeiranManVO1_02_54Script = SIEGE_SCRIPT("stand 977 132 0 1 0 48; stand 977 132 8 8 0 8; hold");
// Wait of 36 for scene 59.
constexpr auto kDefNegaeriSeiranManVO1_02_59Script = SIEGE_SCRIPT("stand 977 132 0 1 0 36; stand 977 132 8 8 0 8; hold");
// The second man's shooting cycle, equal in length to the first man's, so that the shots start
// together at 0, 16 and 32. Start and end pair of a move both have to be edited when he is moved,
// or he would slide during the command.
constexpr auto kDefNegaeriSeiranManVO1_02_103Script = SIEGE_SCRIPT(
    "move 977 132 977 132 0 10 0 10;"
    "move 977 132 977 132 0 1 0 6;"
    "move 977 132 977 132 0 10 0 10;"
    "move 977 132 977 132 0 1 0 6;"
    "move 977 132 977 132 0 10 0 10;"
    "hold;");
// Third man, struck after 62 in scene 44. He stands 14 to the right of the first man, with the
// second halfway between them.
constexpr auto kDefNegaeriSeiranManVO1_03_44Script = SIEGE_SCRIPT("stand 984 133 0 1 0 62; stand 984 133 8 8 0 8; hold");
// Wait of 75 for scene 49.
constexpr auto kDefNegaeriSeiranManVO1_03_49Script = SIEGE_SCRIPT("stand 984 133 0 1 0 75; stand 984 133 8 8 0 8; hold");
// Wait of 48 for scenes 54 and 64.
constexpr auto kDefNegaeriSeiranManVO1_03_54Script = SIEGE_SCRIPT("stand 984 133 0 1 0 48; stand 984 133 8 8 0 8; hold");
// Wait of 36 for scene 59.
constexpr auto kDefNegaeriSeiranManVO1_03_59Script = SIEGE_SCRIPT("stand 984 133 0 1 0 36; stand 984 133 8 8 0 8; hold");
// The third man's shooting cycle for scenes 103 to 107. One script covers all five scenes because
// the aim changes just in the path of the shots, not in the pictures of the men.
constexpr auto kDefNegaeriSeiranManVO1_03_103Script = SIEGE_SCRIPT(
    "move 984 133 984 133 0 10 0 10;"
    "move 984 133 984 133 0 1 0 6;"
    "move 984 133 984 133 0 10 0 10;"
    "move 984 133 984 133 0 1 0 6;"
    "move 984 133 984 133 0 10 0 10;"
    "hold;");
// Plain shot for scene 103. The missile starts high at 966,105, rises a little to 949,100 and then
// falls faster and faster to 846,323: the last step drops 68, the third one 6. Hide 8 plus eight
// points gives the 16 of the crew's cycle, and the hide keeps the missile off screen while the bow
// is drawn.
constexpr auto kDefNegaeriSeiranYaVO1_01_103PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 103. The closing pictures play at 840,337, which is 6 left of and 14 below
// the last flight point. The fire scripts of scenes 104 to 107 keep the same offset, so for this
// tower the closing spot can be worked out from the end of the path.
constexpr auto kDefNegaeriSeiranYaVO1_01_103FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 949 100 949 100 0 1 0 1;"
    "move 932 106 932 106 1 1 0 1;"
    "move 915 125 915 125 1 1 0 1;"
    "move 897 157 897 157 2 1 0 1;"
    "move 880 200 880 200 2 1 0 1;"
    "move 863 255 863 255 3 1 0 1;"
    "move 846 323 846 323 3 1 0 1;"
    "move 840 337 840 337 4 4 0 8;"
    "hold;");
// Plain shot for scene 104. It has the release point of scene 103 and nearly the same heights, but
// steps of 26 in x instead of 17, so it comes down farther left, at 784,327.
constexpr auto kDefNegaeriSeiranYaVO1_01_104PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 104, closing at 784 - 6 = 778 and 327 + 14 = 341, from list position 4.
constexpr auto kDefNegaeriSeiranYaVO1_01_104FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 940 100 940 100 0 1 0 1;"
    "move 914 107 914 107 1 1 0 1;"
    "move 888 126 888 126 1 1 0 1;"
    "move 862 158 862 158 2 1 0 1;"
    "move 836 202 836 202 2 1 0 1;"
    "move 810 258 810 258 3 1 0 1;"
    "move 784 327 784 327 3 1 0 1;"
    "move 778 341 778 341 4 4 0 8;"
    "hold;");
// Plain shot for scene 105. It leaves from 982,104, the right side of the crew, and ends at
// 881,387. The fall is deeper than in scene 103 within the same eight points, so the vertical
// steps are larger; the flight time stays 8 and the volley stays in time with the men.
constexpr auto kDefNegaeriSeiranYaVO1_01_105PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 105, closing at 875,401 with the usual 6 left and 14 down.
constexpr auto kDefNegaeriSeiranYaVO1_01_105FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 968 100 968 100 0 1 0 1;"
    "move 953 111 953 111 1 1 0 1;"
    "move 939 136 939 136 1 1 0 1;"
    "move 924 177 924 177 2 1 0 1;"
    "move 910 232 910 232 2 1 0 1;"
    "move 895 302 895 302 3 1 0 1;"
    "move 881 387 881 387 3 1 0 1;"
    "move 875 401 875 401 4 4 0 8;"
    "hold;");
// Plain shot for scene 106. It drops nearly straight, from 982,104 to 960,564, the longest fall of
// this tower's five paths. The last point lies 132 below the one before it, since length 1 per
// point is kept whatever the distance.
constexpr auto kDefNegaeriSeiranYaVO1_01_106PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 106, closing at 954,578 from list position 4, where the shared fire list of
// scenes 103 to 106 has its first closing picture.
constexpr auto kDefNegaeriSeiranYaVO1_01_106FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 982 104 982 104 0 1 0 1;"
    "move 979 104 979 104 0 1 0 1;"
    "move 976 125 976 125 1 1 0 1;"
    "move 973 169 973 169 1 1 0 1;"
    "move 969 235 969 235 2 1 0 1;"
    "move 966 322 966 322 2 1 0 1;"
    "move 963 432 963 432 3 1 0 1;"
    "move 960 564 960 564 3 1 0 1;"
    "move 954 578 954 578 4 4 0 8;"
    "hold;");
// Plain shot for scene 107, aimed at the attackers' tower. It falls from 966,105 to 972,314, just
// above that tower's crew, whose struck script for this scene waits 48, the length of the three
// volleys here. It drifts slightly right while the other four paths go left, and it has its own
// frame list.
constexpr auto kDefNegaeriSeiranYaVO1_01_107PlainScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "hide 1;"
    "hold;");
// Fire shot for scene 107. The closing move begins at list position 5, where the other fire
// scripts of this tower use 4, because the scene 107 fire list has five flight pictures in front.
// The script and that list belong together and cannot be swapped with those of scenes 103 to 106.
constexpr auto kDefNegaeriSeiranYaVO1_01_107FireScript = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 966 105 966 105 0 1 0 1;"
    "move 967 99 967 99 0 1 0 1;"
    "move 968 106 968 106 1 1 0 1;"
    "move 969 124 969 124 1 1 0 1;"
    "move 969 154 969 154 2 1 0 1;"
    "move 970 195 970 195 2 1 0 1;"
    "move 971 249 971 249 3 1 0 1;"
    "move 972 314 972 314 3 1 0 1;"
    "move 966 328 966 328 5 4 0 8;"
    "hold;");

// Frame lists.
constexpr int kOffSeiranManVO1_01_11Frames[] = {5648, 5649, 5650, 5651, 5652, 5653, 5654, 5655, 5656, 5657};
// Ten shooting pictures for scenes 22, 23 and 60 to 62, shared by all four men. The scripts
// address pictures by position in the list, so position 0 here is also what is shown during the
// pauses between shots.
constexpr int kOffSeiranManVO1_01_22Frames[] = {5578, 5579, 5580, 5581, 5582, 5583, 5584, 5585, 5586, 5587};
// Shooting pictures for scenes 63 and 64. It has the same length as the list of scene 22, which
// lets the same scripts run with either one; a shorter list would not cover the ten pictures they
// ask for.
constexpr int kOffSeiranManVO1_01_63Frames[] = {5568, 5569, 5570, 5571, 5572, 5573, 5574, 5575, 5576, 5577};
// Struck list of the first man. Positions 0 to 7 are the run 5658 to 5665 shared by the crew, and
// from position 8 on it is his own run, starting at 5666. The wait shows position 0, so picture
// 5658 stands until the hit.
constexpr int kOffSeiranManVO1_01_29Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5666, 5667, 5668, 5669, 5670, 5671, 5672, 5673};
// Idle pictures in four runs of ten, to fit the 10 and 4 of the random scripts. The runs are not
// in number order: the first starts at 5578, the second at 5568, the third at 5598 and the fourth
// at 5588. Position 10, for example, is picture 5568. Keep the runs whole when editing, because
// the scripts know them just by length.
constexpr int kOffSeiranManVO1_01_182Frames[] = {5578, 5579, 5580, 5581, 5582, 5583, 5584, 5585, 5586, 5587, 5568, 5569, 5570, 5571, 5572, 5573, 5574, 5575, 5576, 5577, 5598, 5599, 5600, 5601, 5602, 5603, 5604, 5605, 5606, 5607, 5588, 5589, 5590, 5591, 5592, 5593, 5594, 5595, 5596, 5597};
// Pictures for scene 193, the same eight that open the struck lists. All four men of the
// attackers' tower use it.
constexpr int kOffSeiranManVO1_01_193Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665};
// Struck list of the second man: the shared eight first, then his own from 5682. The jump from
// 5665 to 5682 is the reason the list is spelled out in full; the script sees one gapless run of
// positions.
constexpr int kOffSeiranManVO1_02_29Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5682, 5683, 5684, 5685, 5686, 5687, 5688, 5689};
// Struck list of the third man, with his own pictures from 5690 at position 8.
constexpr int kOffSeiranManVO1_03_29Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5690, 5691, 5692, 5693, 5694, 5695, 5696, 5697};
// Struck list of the fourth man, with his own pictures from 5714 at position 8. Since the four
// lists keep the split at position 8, the four sets of struck scripts can have the same numbers
// apart from the coordinates.
constexpr int kOffSeiranManVO1_04_29Frames[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5714, 5715, 5716, 5717, 5718, 5719, 5720, 5721};
// One picture is enough for the plain shot of scene 11, as its script stays on position 0 along
// the whole path.
constexpr int kOffSeiranYaVO1_01_11PlainFrames[] = {7550};
// Fire counterpart for scene 11. It runs with the plain script, which has no closing move, so it
// needs no pictures after the flight one.
constexpr int kOffSeiranYaVO1_01_11FireFrames[] = {7553};
// Four flight pictures, one for each pair of points on the arc. Used by scene 22 and, with other
// paths, by scenes 60, 61, 62 and 64.
constexpr int kOffSeiranYaVO1_01_22PlainFrames[] = {7466, 7467, 7468, 7469};
// Four flight pictures followed by the run from 2857. Scripts paired with it close at position 4,
// which is picture 2857. Inserting a flight picture would shift that start, so the 4 in the fire
// scripts of scenes 22, 60, 61, 62 and 64 would have to change as well.
constexpr int kOffSeiranYaVO1_01_22FireFrames[] = {7424, 7425, 7426, 7427, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Flight pictures for the plain shots of scenes 23 and 63.
constexpr int kOffSeiranYaVO1_01_23PlainFrames[] = {7470, 7471, 7472, 7473, 7474};
// Fire list for scenes 23 and 63. With five flight pictures in front, picture 2857 sits at
// position 5, and that is the number the closing move of those two scripts uses.
constexpr int kOffSeiranYaVO1_01_23FireFrames[] = {7428, 7429, 7430, 7431, 7432, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Struck list of the tower that came over, shared by its three men in scenes 44, 49, 54, 59 and
// 64. Position 0 is 7296, shown during the wait, and position 8 is 7304, where the second stand
// begins. Unlike the attackers' crew there is no separate run for each man.
constexpr int kDefNegaeriSeiranManVO1_01_44Frames[] = {7296, 7297, 7298, 7299, 7300, 7301, 7302, 7303, 7304, 7305, 7306, 7307, 7308, 7309, 7310, 7311};
// Ten shooting pictures for scenes 103 to 107, shared by the three men.
constexpr int kDefNegaeriSeiranManVO1_01_103Frames[] = {7286, 7287, 7288, 7289, 7290, 7291, 7292, 7293, 7294, 7295};
// Pictures for scene 193 on this tower. It has eight entries like its counterpart on the
// attackers' tower, which is what allows both crews to run the same script.
constexpr int kDefNegaeriSeiranManVO1_01_193Frames[] = {7296, 7297, 7298, 7299, 7300, 7301, 7302, 7303};
// Flight pictures for the plain shots of scenes 103 to 106.
constexpr int kDefNegaeriSeiranYaVO1_01_103PlainFrames[] = {7479, 7480, 7481, 7482};
// Fire list for scenes 103 to 106: four flight pictures, then the closing run from 2857 at
// position 4. The closing pictures are the same ones the attackers' fire lists use.
constexpr int kDefNegaeriSeiranYaVO1_01_103FireFrames[] = {7436, 7437, 7438, 7439, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Flight pictures for the plain shot of scene 107.
constexpr int kDefNegaeriSeiranYaVO1_01_107PlainFrames[] = {7475, 7476, 7477, 7478, 7479};
// Fire list for scene 107. The fifth flight picture moves 2857 to position 5, in line with the
// closing move of that script.
constexpr int kDefNegaeriSeiranYaVO1_01_107FireFrames[] = {7432, 7433, 7434, 7435, 7436, 2857, 2858, 2859, 2860, 2861, 2862, 2863};

// --------------------------------------------------------- attacking tower
SiegeCreateMode OffSeiranUnitVO1_01Mode(int) { return kSiegeStill; }
// The ranges span the pictures of the whole attackers' tower, not just the body: 5882 and 5883 are
// screen and body, and the rest covers the crew's frame lists. The third pair lies inside the
// second. The rows of this tower's men and screen repeat the same ranges, so a picture added
// outside them has to be entered in each copy.
constexpr std::pair<int, int> kOffSeiranUnitVO1_01Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Body of the attackers' tower. Its mode is still whatever the scene, so it needs no choices and
// keeps picture 5883 at its start position. Layer 177 is the lowest of this tower: the men on 178
// to 181 stand in front of it and the screen on 182 covers them in turn.
const SiegeMemberRow kOffSeiranUnitVO1_01{.name = "CWarKoujousenOffSeiranUnitVO1_01",
                                          .pictureId = 5883,
                                          .startX = 920,
                                          .startY = 324,
                                          .layer = 177,
                                          .placement = kSiegePlaceAtStart,
                                          .hasVariant = false,
                                          .createMode = OffSeiranUnitVO1_01Mode,
                                          .choices = {},
                                          .pictureRanges = kOffSeiranUnitVO1_01Ranges};
// Script and pictures of the first man by scene. The entries are not sorted, but no scene falls
// into two of them, so their order does not affect which one fits. Scenes 22 and 60 to 62 share
// script and list; 63 and 64 keep the script and change the list. Variant is -1 throughout, in
// line with a row that has no variant.
constexpr SiegeSceneChoice kOffSeiranManUnitVO1_01Choices[] = {
    {.firstScene = 11,
     .lastScene = 11,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_11Script),
     .frames = Fl(kOffSeiranManVO1_01_11Frames)},
    {.firstScene = 22,
     .lastScene = 23,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 63,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_22Script),
     .frames = Fl(kOffSeiranManVO1_01_63Frames)},
    {.firstScene = 29,
     .lastScene = 29,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_29Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_29Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 34,
     .lastScene = 34,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_29Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 39,
     .lastScene = 39,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_39Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_87Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_87Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 97,
     .lastScene = 97,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_97Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 102,
     .lastScene = 102,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_39Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_97Script),
     .frames = Fl(kOffSeiranManVO1_01_29Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_182Script),
     .frames = Fl(kOffSeiranManVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kOffSeiranManVO1_01_193Frames)},
};
// Tells from the scene number whether the first man plays a script or stands still. The condition
// names the same scenes as his choice table: 63 to 64 in the table, for instance, is inside 60 to
// 64 here. The two are separate lists, so a scene added to one must be added to the other.
SiegeCreateMode OffSeiranManUnitVO1_01Mode(int s) {
  if (s == 11 || (s >= 22 && s <= 23) || s == 29 || s == 34 || s == 39 || (s >= 60 && s <= 64) || s == 87 || s == 92 || s == 97 || s == 102 || s == 107 || s == 182 || s == 187 || s == 193) return kSiegeAnimate;
  // In the remaining scenes the man is still on the tower and shows his fixed picture, so the
  // platform is not empty when others act. The shots are treated differently and are absent
  // outside their scenes.
  return kSiegeStill;
}
// Holds the numbers of all frame lists this man is given, such as 5648 to 5657 for scene 11 and
// 5666 to 5673 for his struck pictures, both inside the second pair.
constexpr std::pair<int, int> kOffSeiranManUnitVO1_01Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Row of the first man. The start position repeats the coordinates of his scripts, so he does not
// jump between a still scene and an animated one. Picture 5658 is also position 0 of his struck
// list, which makes the change from standing to waiting for the hit invisible.
const SiegeMemberRow kOffSeiranManUnitVO1_01{.name = "CWarKoujousenOffSeiranManUnitVO1_01",
                                             .pictureId = 5658,
                                             .startX = 960,
                                             .startY = 336,
                                             .layer = 178,
                                             .placement = kSiegePlaceInit,
                                             .hasVariant = false,
                                             .createMode = OffSeiranManUnitVO1_01Mode,
                                             .choices = kOffSeiranManUnitVO1_01Choices,
                                             .pictureRanges = kOffSeiranManUnitVO1_01Ranges};
// Choices of the second man. The shooting and idle entries take the same lists as the first man
// with this man's own scripts; the struck entries take his own list as well. Scenes 29, 34 and 187
// share one script, as do 39 and 102, 87 and 92, and 97 and 107.
constexpr SiegeSceneChoice kOffSeiranManUnitVO1_02Choices[] = {
    {.firstScene = 11,
     .lastScene = 11,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_11Script),
     .frames = Fl(kOffSeiranManVO1_01_11Frames)},
    {.firstScene = 22,
     .lastScene = 23,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 63,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_22Script),
     .frames = Fl(kOffSeiranManVO1_01_63Frames)},
    {.firstScene = 29,
     .lastScene = 29,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_29Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_29Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 34,
     .lastScene = 34,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_29Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 39,
     .lastScene = 39,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_39Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_87Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_87Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 97,
     .lastScene = 97,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_97Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 102,
     .lastScene = 102,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_39Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_97Script),
     .frames = Fl(kOffSeiranManVO1_02_29Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_02_182Script),
     .frames = Fl(kOffSeiranManVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kOffSeiranManVO1_01_193Frames)},
};
// Same scenes as for the first man, so the four act together. Because each man has his own copy of
// the condition, a new scene for the crew has to be added in four functions and four tables.
SiegeCreateMode OffSeiranManUnitVO1_02Mode(int s) {
  if (s == 11 || (s >= 22 && s <= 23) || s == 29 || s == 34 || s == 39 || (s >= 60 && s <= 64) || s == 87 || s == 92 || s == 97 || s == 102 || s == 107 || s == 182 || s == 187 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffSeiranManUnitVO1_02Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Row of the second man, 8 left of and 8 below the first. His layer is one higher, so where the
// two overlap he covers the man who stands farther up.
const SiegeMemberRow kOffSeiranManUnitVO1_02{.name = "CWarKoujousenOffSeiranManUnitVO1_02",
                                             .pictureId = 5658,
                                             .startX = 952,
                                             .startY = 344,
                                             .layer = 179,
                                             .placement = kSiegePlaceInit,
                                             .hasVariant = false,
                                             .createMode = OffSeiranManUnitVO1_02Mode,
                                             .choices = kOffSeiranManUnitVO1_02Choices,
                                             .pictureRanges = kOffSeiranManUnitVO1_02Ranges};
// Choices of the third man, with the same scenes and pairing as his neighbours. Scene 193 is the
// one script here that carries no coordinates, and so the one he does not have a copy of.
constexpr SiegeSceneChoice kOffSeiranManUnitVO1_03Choices[] = {
    {.firstScene = 11,
     .lastScene = 11,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_11Script),
     .frames = Fl(kOffSeiranManVO1_01_11Frames)},
    {.firstScene = 22,
     .lastScene = 23,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 63,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_22Script),
     .frames = Fl(kOffSeiranManVO1_01_63Frames)},
    {.firstScene = 29,
     .lastScene = 29,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_29Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_29Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 34,
     .lastScene = 34,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_29Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 39,
     .lastScene = 39,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_39Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_87Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_87Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 97,
     .lastScene = 97,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_97Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 102,
     .lastScene = 102,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_39Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_97Script),
     .frames = Fl(kOffSeiranManVO1_03_29Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_03_182Script),
     .frames = Fl(kOffSeiranManVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kOffSeiranManVO1_01_193Frames)},
};
// Picks animation or standing for the third man; the scenes have to cover the ranges in his choice
// table and nothing beyond them.
SiegeCreateMode OffSeiranManUnitVO1_03Mode(int s) {
  if (s == 11 || (s >= 22 && s <= 23) || s == 29 || s == 34 || s == 39 || (s >= 60 && s <= 64) || s == 87 || s == 92 || s == 97 || s == 102 || s == 107 || s == 182 || s == 187 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffSeiranManUnitVO1_03Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Row of the third man. Start position 944,348 equals the coordinates in his scripts and has to be
// changed together with them.
const SiegeMemberRow kOffSeiranManUnitVO1_03{.name = "CWarKoujousenOffSeiranManUnitVO1_03",
                                             .pictureId = 5658,
                                             .startX = 944,
                                             .startY = 348,
                                             .layer = 180,
                                             .placement = kSiegePlaceInit,
                                             .hasVariant = false,
                                             .createMode = OffSeiranManUnitVO1_03Mode,
                                             .choices = kOffSeiranManUnitVO1_03Choices,
                                             .pictureRanges = kOffSeiranManUnitVO1_03Ranges};
// Choices of the fourth man. His struck scenes lead to the list with the run from 5714, while
// shooting, idling and scene 193 use the lists common to the crew.
constexpr SiegeSceneChoice kOffSeiranManUnitVO1_04Choices[] = {
    {.firstScene = 11,
     .lastScene = 11,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_11Script),
     .frames = Fl(kOffSeiranManVO1_01_11Frames)},
    {.firstScene = 22,
     .lastScene = 23,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_22Script),
     .frames = Fl(kOffSeiranManVO1_01_22Frames)},
    {.firstScene = 63,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_22Script),
     .frames = Fl(kOffSeiranManVO1_01_63Frames)},
    {.firstScene = 29,
     .lastScene = 29,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_29Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_29Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 34,
     .lastScene = 34,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_29Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 39,
     .lastScene = 39,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_39Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 87,
     .lastScene = 87,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_87Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 92,
     .lastScene = 92,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_87Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 97,
     .lastScene = 97,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_97Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 102,
     .lastScene = 102,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_39Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_97Script),
     .frames = Fl(kOffSeiranManVO1_04_29Frames)},
    {.firstScene = 182,
     .lastScene = 182,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_04_182Script),
     .frames = Fl(kOffSeiranManVO1_01_182Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kOffSeiranManVO1_01_193Frames)},
};
// Decides for the fourth man. Scene 107 counts as animated here because the crew is struck in it,
// while the attackers' shots are absent in that scene: it is the other tower that shoots.
SiegeCreateMode OffSeiranManUnitVO1_04Mode(int s) {
  if (s == 11 || (s >= 22 && s <= 23) || s == 29 || s == 34 || s == 39 || (s >= 60 && s <= 64) || s == 87 || s == 92 || s == 97 || s == 102 || s == 107 || s == 182 || s == 187 || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kOffSeiranManUnitVO1_04Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Row of the fourth man. He has the same y as the third, so the layer, 181 against 180, settles
// which of them would be in front.
const SiegeMemberRow kOffSeiranManUnitVO1_04{.name = "CWarKoujousenOffSeiranManUnitVO1_04",
                                             .pictureId = 5658,
                                             .startX = 972,
                                             .startY = 348,
                                             .layer = 181,
                                             .placement = kSiegePlaceInit,
                                             .hasVariant = false,
                                             .createMode = OffSeiranManUnitVO1_04Mode,
                                             .choices = kOffSeiranManUnitVO1_04Choices,
                                             .pictureRanges = kOffSeiranManUnitVO1_04Ranges};
// The screen takes no part in any scene, so the scene number is left unnamed and the answer is
// fixed.
SiegeCreateMode OffSeiranMaskVO1_01Mode(int) { return kSiegeStill; }
constexpr std::pair<int, int> kOffSeiranMaskVO1_01Ranges[] = {{5568, 5607}, {5648, 5729}, {5658, 5665}, {5882, 5883}};
// Front screen of the attackers' tower, a second picture apart from the body so that the men can
// be drawn between the two. That works as long as its layer, 182, stays above those of the four
// men.
const SiegeMemberRow kOffSeiranMaskVO1_01{.name = "CWarKoujousenOffSeiranMaskVO1_01",
                                          .pictureId = 5882,
                                          .startX = 952,
                                          .startY = 352,
                                          .layer = 182,
                                          .placement = kSiegePlaceAtStart,
                                          .hasVariant = false,
                                          .createMode = OffSeiranMaskVO1_01Mode,
                                          .choices = {},
                                          .pictureRanges = kOffSeiranMaskVO1_01Ranges};
// Shots of the attackers' tower. Each scene has two entries, variant 0 for the plain missile and 1
// for the fire one. The script and list of an entry must agree on where the closing pictures
// start: scenes 23 and 63 pair position 5 with the five-picture flight lists, the others position
// 4 with four. Scene 11 is the exception, with one script for both variants and just a different
// picture.
constexpr SiegeSceneChoice kOffSeiranYaUnitVO1_01Choices[] = {
    {.firstScene = 11,
     .lastScene = 11,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_11PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_11PlainFrames)},
    {.firstScene = 11,
     .lastScene = 11,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_11PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_11FireFrames)},
    {.firstScene = 22,
     .lastScene = 22,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_22PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_22PlainFrames)},
    {.firstScene = 22,
     .lastScene = 22,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_22FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_22FireFrames)},
    {.firstScene = 23,
     .lastScene = 23,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_23PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_23PlainFrames)},
    {.firstScene = 23,
     .lastScene = 23,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_23FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_23FireFrames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_60PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_22PlainFrames)},
    {.firstScene = 60,
     .lastScene = 60,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_60FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_22FireFrames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_61PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_22PlainFrames)},
    {.firstScene = 61,
     .lastScene = 61,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_61FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_22FireFrames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_62PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_22PlainFrames)},
    {.firstScene = 62,
     .lastScene = 62,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_62FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_22FireFrames)},
    {.firstScene = 63,
     .lastScene = 63,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_63PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_23PlainFrames)},
    {.firstScene = 63,
     .lastScene = 63,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_63FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_23FireFrames)},
    {.firstScene = 64,
     .lastScene = 64,
     .variant = 0,
     .script = Sc(kOffSeiranYaVO1_01_64PlainScript),
     .frames = Fl(kOffSeiranYaVO1_01_22PlainFrames)},
    {.firstScene = 64,
     .lastScene = 64,
     .variant = 1,
     .script = Sc(kOffSeiranYaVO1_01_64FireScript),
     .frames = Fl(kOffSeiranYaVO1_01_22FireFrames)},
};
// The shots exist in exactly those scenes in which the men of this tower shoot: 11, 22, 23 and 60
// to 64. In the crew's struck, idle and 193 scenes the condition fails.
SiegeCreateMode OffSeiranYaUnitVO1_01Mode(int s) {
  if (s == 11 || (s >= 22 && s <= 23) || (s >= 60 && s <= 64)) return kSiegeAnimate;
  // Absent instead of still: a missile has no resting place on the tower, and the row's start
  // position is 0,0, so a still picture would make no sense here.
  return kSiegeAbsent;
}
// The first pair covers the flight pictures of both variants, and single numbers cover the scene
// 11 pictures 7550 and 7553 and the row pictures 7521 and 7545. The last pair is the closing run
// of the fire shots. The other tower's shots repeat the same ranges.
constexpr std::pair<int, int> kOffSeiranYaUnitVO1_01Ranges[] = {{7399, 7484}, {7521, 7521}, {7545, 7545}, {7550, 7550}, {7553, 7553}, {2857, 2863}};
// Row of the attackers' shots. It is one of the two rows with a variant, so scene alone does not
// settle an entry. The start position can be 0,0 because the scripts hide first and then give
// absolute coordinates for each point. Layer 240 is far above both towers, which lets a missile
// pass in front of either.
const SiegeMemberRow kOffSeiranYaUnitVO1_01{.name = "CWarKoujousenOffSeiranYaUnitVO1_01",
                                            .pictureId = 7521,
                                            .startX = 0,
                                            .startY = 0,
                                            .layer = 240,
                                            .placement = kSiegePlaceAtStart,
                                            .hasVariant = true,
                                            .createMode = OffSeiranYaUnitVO1_01Mode,
                                            .choices = kOffSeiranYaUnitVO1_01Choices,
                                            .pictureRanges = kOffSeiranYaUnitVO1_01Ranges};

// ------------------------------------------------ the tower that came over
SiegeCreateMode DefNegaeriSeiranUnitVO1_01Mode(int) { return kSiegeStill; }
// One range is enough for this tower, as its pictures follow each other: 7286 to 7295 shooting,
// 7296 to 7311 struck, 7312 the screen and 7313 the body.
constexpr std::pair<int, int> kDefNegaeriSeiranUnitVO1_01Ranges[] = {{7286, 7313}};
// Body of the tower that came over, still in all scenes. Its layers run from 111 to 115, below the
// 177 to 182 of the attackers' own tower, so that one is in front where they meet.
const SiegeMemberRow kDefNegaeriSeiranUnitVO1_01{.name = "CWarKoujousenDefNegaeriSeiranUnitVO1_01",
                                                 .pictureId = 7313,
                                                 .startX = 956,
                                                 .startY = 120,
                                                 .layer = 111,
                                                 .placement = kSiegePlaceAtStart,
                                                 .hasVariant = false,
                                                 .createMode = DefNegaeriSeiranUnitVO1_01Mode,
                                                 .choices = {},
                                                 .pictureRanges = kDefNegaeriSeiranUnitVO1_01Ranges};
// Choices of the first man on this tower. He is struck in scenes 44, 49, 54, 59 and 64, shoots in
// 103 to 107, and shares the script of scene 193 with the other crew. One entry covers 103 to 107
// since the men's part is the same in all five, while the shots need an entry per scene.
constexpr SiegeSceneChoice kDefNegaeriSeiranManUnitVO1_01Choices[] = {
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_44Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_49Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 59,
     .lastScene = 59,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_59Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 64,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 103,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_01_103Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_103Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_193Frames)},
};
// Animated in the struck scenes, the shooting scenes 103 to 107 and scene 193. Scene 64 is in this
// list and in the attackers' too: there that tower shoots and this man is hit.
SiegeCreateMode DefNegaeriSeiranManUnitVO1_01Mode(int s) {
  if (s == 44 || s == 49 || s == 54 || s == 59 || s == 64 || (s >= 103 && s <= 107) || s == 193) return kSiegeAnimate;
  // Between his scenes the man stays visible on the tower with picture 7296.
  return kSiegeStill;
}
constexpr std::pair<int, int> kDefNegaeriSeiranManUnitVO1_01Ranges[] = {{7286, 7313}};
// Row of the first man. Picture 7296 opens both his struck list and his scene 193 list, so those
// scenes begin from the picture he already shows while standing.
const SiegeMemberRow kDefNegaeriSeiranManUnitVO1_01{.name = "CWarKoujousenDefNegaeriSeiranManUnitVO1_01",
                                                    .pictureId = 7296,
                                                    .startX = 970,
                                                    .startY = 133,
                                                    .layer = 112,
                                                    .placement = kSiegePlaceInit,
                                                    .hasVariant = false,
                                                    .createMode = DefNegaeriSeiranManUnitVO1_01Mode,
                                                    .choices = kDefNegaeriSeiranManUnitVO1_01Choices,
                                                    .pictureRanges = kDefNegaeriSeiranManUnitVO1_01Ranges};
// Choices of the second man. They differ from the first man's in the scripts alone, which carry
// other coordinates; the frame lists are the same in all seven entries. Scenes 54 and 64 share one
// script with a wait of 48.
constexpr SiegeSceneChoice kDefNegaeriSeiranManUnitVO1_02Choices[] = {
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_44Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_49Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 59,
     .lastScene = 59,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_59Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 64,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 103,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_02_103Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_103Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_193Frames)},
};
// Same scenes as the first man of this tower, in a copy that has to follow his table and stay
// equal to his neighbours' for the three to act as one.
SiegeCreateMode DefNegaeriSeiranManUnitVO1_02Mode(int s) {
  if (s == 44 || s == 49 || s == 54 || s == 59 || s == 64 || (s >= 103 && s <= 107) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kDefNegaeriSeiranManUnitVO1_02Ranges[] = {{7286, 7313}};
// Row of the second man, between the other two at x 977. Layer 113 puts him in front of the first
// man and behind the third.
const SiegeMemberRow kDefNegaeriSeiranManUnitVO1_02{.name = "CWarKoujousenDefNegaeriSeiranManUnitVO1_02",
                                                    .pictureId = 7296,
                                                    .startX = 977,
                                                    .startY = 132,
                                                    .layer = 113,
                                                    .placement = kSiegePlaceInit,
                                                    .hasVariant = false,
                                                    .createMode = DefNegaeriSeiranManUnitVO1_02Mode,
                                                    .choices = kDefNegaeriSeiranManUnitVO1_02Choices,
                                                    .pictureRanges = kDefNegaeriSeiranManUnitVO1_02Ranges};
// Choices of the third man, again with the crew's common frame lists and his own coordinates in
// the scripts, apart from the shared one of scene 193.
constexpr SiegeSceneChoice kDefNegaeriSeiranManUnitVO1_03Choices[] = {
    {.firstScene = 44,
     .lastScene = 44,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_44Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 49,
     .lastScene = 49,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_49Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 54,
     .lastScene = 54,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 59,
     .lastScene = 59,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_59Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 64,
     .lastScene = 64,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_54Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_44Frames)},
    {.firstScene = 103,
     .lastScene = 107,
     .variant = -1,
     .script = Sc(kDefNegaeriSeiranManVO1_03_103Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_103Frames)},
    {.firstScene = 193,
     .lastScene = 193,
     .variant = -1,
     .script = Sc(kOffSeiranManVO1_01_193Script),
     .frames = Fl(kDefNegaeriSeiranManVO1_01_193Frames)},
};
// Decides for the third man; 103 to 107 here corresponds to the single range entry in his table.
SiegeCreateMode DefNegaeriSeiranManUnitVO1_03Mode(int s) {
  if (s == 44 || s == 49 || s == 54 || s == 59 || s == 64 || (s >= 103 && s <= 107) || s == 193) return kSiegeAnimate;
  return kSiegeStill;
}
constexpr std::pair<int, int> kDefNegaeriSeiranManUnitVO1_03Ranges[] = {{7286, 7313}};
// Row of the third man. Layer 114 is the last of the crew and leaves 115 for the screen in front
// of them.
const SiegeMemberRow kDefNegaeriSeiranManUnitVO1_03{.name = "CWarKoujousenDefNegaeriSeiranManUnitVO1_03",
                                                    .pictureId = 7296,
                                                    .startX = 984,
                                                    .startY = 133,
                                                    .layer = 114,
                                                    .placement = kSiegePlaceInit,
                                                    .hasVariant = false,
                                                    .createMode = DefNegaeriSeiranManUnitVO1_03Mode,
                                                    .choices = kDefNegaeriSeiranManUnitVO1_03Choices,
                                                    .pictureRanges = kDefNegaeriSeiranManUnitVO1_03Ranges};
SiegeCreateMode DefNegaeriSeiranMaskVO1_01Mode(int) { return kSiegeStill; }
constexpr std::pair<int, int> kDefNegaeriSeiranMaskVO1_01Ranges[] = {{7286, 7313}};
// Front screen of the tower that came over. It has the same start position as the body, 956,120,
// so the two must be moved together, and its layer has to stay above 114 to cover the men.
const SiegeMemberRow kDefNegaeriSeiranMaskVO1_01{.name = "CWarKoujousenDefNegaeriSeiranMaskVO1_01",
                                                 .pictureId = 7312,
                                                 .startX = 956,
                                                 .startY = 120,
                                                 .layer = 115,
                                                 .placement = kSiegePlaceAtStart,
                                                 .hasVariant = false,
                                                 .createMode = DefNegaeriSeiranMaskVO1_01Mode,
                                                 .choices = {},
                                                 .pictureRanges = kDefNegaeriSeiranMaskVO1_01Ranges};
// Shots of the tower that came over, with a plain and a fire entry for each scene from 103 to 107.
// The scripts differ from scene to scene by path, while 103 to 106 share their frame lists. Scene
// 107 has its own pair of lists, and its fire list has one more flight picture, which its script
// allows for.
constexpr SiegeSceneChoice kDefNegaeriSeiranYaUnitVO1_01Choices[] = {
    {.firstScene = 103,
     .lastScene = 103,
     .variant = 0,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_103PlainScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103PlainFrames)},
    {.firstScene = 103,
     .lastScene = 103,
     .variant = 1,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_103FireScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103FireFrames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = 0,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_104PlainScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103PlainFrames)},
    {.firstScene = 104,
     .lastScene = 104,
     .variant = 1,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_104FireScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103FireFrames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = 0,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_105PlainScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103PlainFrames)},
    {.firstScene = 105,
     .lastScene = 105,
     .variant = 1,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_105FireScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103FireFrames)},
    {.firstScene = 106,
     .lastScene = 106,
     .variant = 0,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_106PlainScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103PlainFrames)},
    {.firstScene = 106,
     .lastScene = 106,
     .variant = 1,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_106FireScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_103FireFrames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = 0,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_107PlainScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_107PlainFrames)},
    {.firstScene = 107,
     .lastScene = 107,
     .variant = 1,
     .script = Sc(kDefNegaeriSeiranYaVO1_01_107FireScript),
     .frames = Fl(kDefNegaeriSeiranYaVO1_01_107FireFrames)},
};
// Present just in the five scenes in which this tower's men shoot, which are also the five scenes
// of its choice table.
SiegeCreateMode DefNegaeriSeiranYaUnitVO1_01Mode(int s) {
  if ((s >= 103 && s <= 107)) return kSiegeAnimate;
  // No missile is shown outside those scenes, including the ones in which this crew is struck.
  return kSiegeAbsent;
}
constexpr std::pair<int, int> kDefNegaeriSeiranYaUnitVO1_01Ranges[] = {{7399, 7484}, {7521, 7521}, {7545, 7545}, {7550, 7550}, {7553, 7553}, {2857, 2863}};
// Row of this tower's shots, on the same layer 240 as the attackers'. The two cannot get in each
// other's way, because their scenes do not overlap: 11, 22, 23 and 60 to 64 there, 103 to 107
// here.
const SiegeMemberRow kDefNegaeriSeiranYaUnitVO1_01{.name = "CWarKoujousenDefNegaeriSeiranYaUnitVO1_01",
                                                   .pictureId = 7545,
                                                   .startX = 0,
                                                   .startY = 0,
                                                   .layer = 240,
                                                   .placement = kSiegePlaceAtStart,
                                                   .hasVariant = true,
                                                   .createMode = DefNegaeriSeiranYaUnitVO1_01Mode,
                                                   .choices = kDefNegaeriSeiranYaUnitVO1_01Choices,
                                                   .pictureRanges = kDefNegaeriSeiranYaUnitVO1_01Ranges};

// The list through which the rows leave this unit: they sit in an unnamed namespace, so a row
// missing here cannot be reached from outside. It holds pointers, not copies, which is possible at
// compile time because the rows have static storage. The order runs tower by tower and within each
// from the lowest layer to the highest.
constexpr const SiegeMemberRow* kRows[] = {
    &kOffSeiranUnitVO1_01,
    &kOffSeiranManUnitVO1_01,
    &kOffSeiranManUnitVO1_02,
    &kOffSeiranManUnitVO1_03,
    &kOffSeiranManUnitVO1_04,
    &kOffSeiranMaskVO1_01,
    &kOffSeiranYaUnitVO1_01,
    &kDefNegaeriSeiranUnitVO1_01,
    &kDefNegaeriSeiranManUnitVO1_01,
    &kDefNegaeriSeiranManUnitVO1_02,
    &kDefNegaeriSeiranManUnitVO1_03,
    &kDefNegaeriSeiranMaskVO1_01,
    &kDefNegaeriSeiranYaUnitVO1_01,
};

}  // namespace attack_towers
}  // namespace

// Hands out a view of the table without copying it. The table and the rows have static storage, so
// the view stays valid for the whole run and the caller has nothing to release. Its length comes
// from the array, so a row added to the table is included without a change here.
std::span<const SiegeMemberRow* const> GetSiegeAttackTowerRows() { return attack_towers::kRows; }
