// What the defenders throw and the machines that throw it: the volleys of
// the wall's three crossbow squads, the stones of the left and centre
// catapults and the catapults themselves. A shot made with fire (variant
// other than 0) burns where the arrow lands or shows a burning stone.
#include <array>
#include <climits>
#include <span>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace defence_missiles {

// ------------------------------------------------------------ frame lists

constexpr int kArrowFrames7467_7471[] = {7467, 7468, 7469, 7471};
// Scripts pick pictures by position in these lists, so order and length matter. Positions 0 to 3
// are the arrow in flight, matching the plain list entry for entry, each picture number 43 lower
// (7467 becomes 7424, 7471 becomes 7428). That lets the plain and the fire script share the same
// flight steps. The 2857 pictures from position 4 on are the fire where the arrow lands. Inserting
// an entry before them would shift every position the scripts name.
constexpr int kFireArrowFrames7424_7428[] = {7424, 7425, 7426, 7428, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Differs from the scene 31 list only in the last picture, 7472 instead of 7471. That picture is
// shown on the seventh and eighth flight steps, the steepest part of the fall.
constexpr int kArrowFrames7467_7472[] = {7467, 7468, 7469, 7472};
// Fire version of the list above for scene 32: again 43 lower for the four flight pictures, then
// the seven fire pictures at positions 4 to 10.
constexpr int kFireArrowFrames7424_7429[] = {7424, 7425, 7426, 7429, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Five flight pictures instead of four, and not in numeric order: 7477 and 7478 come before 7476,
// and 7475 is not used. The flight steps walk through positions 0, 0, 1, 2, 3, 3, 4, 4, so sorting
// the list would turn the arrow the wrong way in mid-flight.
constexpr int kArrowFrames7473_7476[] = {7473, 7474, 7477, 7478, 7476};
// With five flight pictures in front, the fire starts at position 5 here and not at 4. The scene
// 30 script therefore reaches 2861 at position 9, while the other fire lists have it at position
// 8.
constexpr int kFireArrowFrames7430_7435[] = {7430, 7431, 7434, 7435, 7433, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Shared by scenes 68, 69 and 70, whose three arcs differ in their points but turn the arrow
// through the same four pictures.
constexpr int kArrowFrames7451_7454[] = {7451, 7452, 7453, 7454};
// Fire version for scenes 68 to 70. Position 8 is 2861, so a step that starts at 8 and takes three
// pictures shows 2861, 2862 and 2863 and ends exactly at the end of the list.
constexpr int kFireArrowFrames7408_7411[] = {7408, 7409, 7410, 7411, 2857, 2858, 2859, 2860, 2861, 2862, 2863};
// Position 0 is the whole stone, shown on all eight flight steps; positions 1 to 4 are the
// shattering. The scripts for scenes 35 and 38 ask for four pictures from position 1, which uses
// up the list.
constexpr int kStoneFrames7549_7572[] = {7549, 7569, 7570, 7571, 7572};
// Only the stone in flight changes for a burning shot (7549 becomes 7552, three higher). The
// shattering pictures are the same, and so both variants can run the same script.
constexpr int kFireStoneFrames7552_7572[] = {7552, 7569, 7570, 7571, 7572};
// Centre catapult's stone for scenes 36, 37 and 39. It has the same layout as the left one, one
// flight picture and four of shattering, with 7550 as the stone.
constexpr int kStoneFrames7550_7572[] = {7550, 7569, 7570, 7571, 7572};
// Burning counterpart of the list above; only position 0 differs, 7553 instead of 7550.
constexpr int kFireStoneFrames7553_7572[] = {7553, 7569, 7570, 7571, 7572};
// Here the stone has two flight pictures, so the shattering begins at position 2 and uses 7573 to
// 7576. Scripts written for the five-entry lists start it at position 1 and would show 7551 as the
// first shattering picture if paired with this list.
constexpr int kStoneFrames7550_7576[] = {7550, 7551, 7573, 7574, 7575, 7576};
// Both flight pictures are replaced by their burning versions, again three higher (7550 to 7553,
// 7551 to 7554), and the shattering stays as it is.
constexpr int kFireStoneFrames7553_7576[] = {7553, 7554, 7573, 7574, 7575, 7576};
// Position 0 is the machine at rest, the same picture that opens the firing list; positions 1 to 8
// are the shaking. The struck scripts hold position 0 for their wait and then run the other eight.
constexpr int kStruckFrames7146[] = {7146, 7157, 7158, 7159, 7160, 7161, 7162, 7163, 7164};
// Ten pictures for one throw. Position 0 is also the rest picture, so the pause between two throws
// needs no picture of its own.
constexpr int kFiringFrames7146[] = {7146, 7147, 7148, 7149, 7150, 7151, 7152, 7153, 7154, 7155};
// Centre catapult's version of the struck list, every number 29 higher than the left one (7146 to
// 7175, 7157 to 7186). The layout is the same, so the struck scripts of both machines share one
// shape.
constexpr int kStruckFrames7175[] = {7175, 7186, 7187, 7188, 7189, 7190, 7191, 7192, 7193};
// The left catapult's ten throwing pictures, also shifted by 29. Used for the centre machine in
// scenes 36, 37 and 39.
constexpr int kFiringFrames7175[] = {7175, 7176, 7177, 7178, 7179, 7180, 7181, 7182, 7183, 7184};
// A second set of ten throwing pictures for the centre catapult, used in scenes 71 to 73. Having
// the same length as the other set, it can run under the same firing script without any change
// there.
constexpr int kFiringFrames7165[] = {7165, 7166, 7167, 7168, 7169, 7170, 7171, 7172, 7173, 7174};

// ---------------------------------------------------------------- scripts

// Three arrows along one path (31); the fire arrow burns where it lands.
constexpr auto kVolley1_31 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "hide 1;"
    "hold");
// The flight is step for step that of the plain volley; the burning arrow comes from the frame
// list, not from the script. Only the end differs. Instead of hiding, the script stands at 715
// 621, beyond the last flight point 675 521, with four pictures from position 4, which in the
// scene 31 list are 2857 to 2860. With no hide before the hold, the sequence ends on the fire. A
// change to the arc must be made in both scripts, or the two variants will fly differently.
constexpr auto kFireVolley1_31 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 169 139 169 139 0 1 0 1;"
    "move 286 101 286 101 0 1 0 1;"
    "move 403 108 403 108 1 1 0 1;"
    "move 495 175 495 175 1 1 0 1;"
    "move 562 261 562 261 2 1 0 1;"
    "move 609 351 609 351 2 1 0 1;"
    "move 645 439 645 439 3 1 0 1;"
    "move 675 521 675 521 3 1 0 1;"
    "stand 715 621 4 4 0 8;"
    "hold");
// Three arrows along one path (32); the fire arrow burns where it lands.
constexpr auto kVolley2_32 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "hide 1;"
    "hold");
// Same arrangement for scene 32: the shared flight, then the fire at 817 600. That lies 176 below
// the last flight point 812 424, so the arrow's last stretch is not drawn. Positions 4 to 7 fit a
// list with exactly four flight pictures.
constexpr auto kFireVolley2_32 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 487 123 487 123 0 1 0 1;"
    "move 570 101 570 101 0 1 0 1;"
    "move 651 117 651 117 1 1 0 1;"
    "move 709 171 709 171 1 1 0 1;"
    "move 751 235 751 235 2 1 0 1;"
    "move 779 301 779 301 2 1 0 1;"
    "move 798 365 798 365 3 1 0 1;"
    "move 812 424 812 424 3 1 0 1;"
    "stand 817 600 4 4 0 8;"
    "hold");
// Three arrows along one path (30); the fire arrow burns where it lands.
constexpr auto kVolley3_30 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "hide 1;"
    "hold");
// The fire step starts at position 9 and takes three pictures, 2861 to 2863, ending at position
// 11, the last of the twelve entries. The 9 depends on the five flight pictures at the head of
// this list; scripts for lists with four use 8 for the same pictures. The fire is placed at 863
// 341, a little beyond the last flight point 841 305.
constexpr auto kFireVolley3_30 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 633 95 633 95 0 1 0 1;"
    "move 689 86 689 86 0 1 0 1;"
    "move 742 99 742 99 1 1 0 1;"
    "move 778 137 778 137 2 1 0 1;"
    "move 801 181 801 181 3 1 0 1;"
    "move 818 224 818 224 3 1 0 1;"
    "move 831 266 831 266 4 1 0 1;"
    "move 841 305 841 305 4 1 0 1;"
    "move 863 341 863 341 9 3 0 9;"
    "hold");
// Scenes 68 to 70 leave from another point than scene 30, 495 112 instead of 633 95, and show the
// arrow mostly rising: y falls to 28 at the fifth step and is only back at 63 by the eighth. As in
// the other volleys, every arrow is a hide of 8, the sound and eight single steps, repeated three
// times. The closing hide before the hold keeps the last arrow from staying in the air.
constexpr auto kVolley3_68 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "hide 1;"
    "hold");
// Fire ending for scene 68: after the third arrow, three pictures from position 8 (2861 to 2863)
// at 686 91, just below the last flight point 676 63. The first two arrows leave no fire; only the
// last one does.
constexpr auto kFireVolley3_68 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 525 78 525 78 0 1 0 1;"
    "move 554 52 554 52 1 1 0 1;"
    "move 583 36 583 36 1 1 0 1;"
    "move 614 28 614 28 2 1 0 1;"
    "move 641 32 641 32 2 1 0 1;"
    "move 664 44 664 44 3 1 0 1;"
    "move 676 63 676 63 3 1 0 1;"
    "move 686 91 686 91 8 3 0 9;"
    "hold");
// Same start as scene 68 but a higher and longer arc, up to y 6 and across to x 740. Picture
// positions still go 0, 0, 1, 1, 2, 2, 3, 3, so it uses the same four-picture list.
constexpr auto kVolley3_69 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "hide 1;"
    "hold");
// Fire ending for scene 69 at 725 86. This point is to the left of the last flight point 740 58,
// unlike in scenes 68 and 70, where the fire lies further right. The picture positions are the
// same as in scene 68.
constexpr auto kFireVolley3_69 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 522 77 522 77 0 1 0 1;"
    "move 552 45 552 45 1 1 0 1;"
    "move 588 20 588 20 1 1 0 1;"
    "move 629 6 629 6 2 1 0 1;"
    "move 673 6 673 6 2 1 0 1;"
    "move 712 24 712 24 3 1 0 1;"
    "move 740 58 740 58 3 1 0 1;"
    "move 725 86 725 86 8 3 0 9;"
    "hold");
// The farthest of the three arcs from 495 112, touching y 0 at the fifth step and ending at 764
// 40. The hides and sounds match scenes 68 and 69, so all three plain volleys take equally long.
constexpr auto kVolley3_70 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "hide 1;"
    "hold");
// Fire ending for scene 70 at 793 80, again three pictures from position 8. If the list for scenes
// 68 to 70 ever gains a flight picture, the 8 has to become 9 in all three fire scripts.
constexpr auto kFireVolley3_70 = SIEGE_SCRIPT(
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "hide 8;"
    "sound 82 0;"
    "move 495 112 495 112 0 1 0 1;"
    "move 523 75 523 75 0 1 0 1;"
    "move 553 41 553 41 1 1 0 1;"
    "move 590 13 590 13 1 1 0 1;"
    "move 634 0 634 0 2 1 0 1;"
    "move 680 2 680 2 2 1 0 1;"
    "move 724 16 724 16 3 1 0 1;"
    "move 764 40 764 40 3 1 0 1;"
    "move 793 80 793 80 8 3 0 9;"
    "hold");
// Three stones along one path; the third shatters where it lands.
constexpr auto kStones1_35 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 347 10 347 10 0 1 0 1;"
    "move 468 24 468 24 0 1 0 1;"
    "move 562 98 562 98 0 1 0 1;"
    "move 629 189 629 189 0 1 0 1;"
    "move 678 282 678 282 0 1 0 1;"
    "move 716 370 716 370 0 1 0 1;"
    "move 746 447 746 447 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 347 10 347 10 0 1 0 1;"
    "move 468 24 468 24 0 1 0 1;"
    "move 562 98 562 98 0 1 0 1;"
    "move 629 189 629 189 0 1 0 1;"
    "move 678 282 678 282 0 1 0 1;"
    "move 716 370 716 370 0 1 0 1;"
    "move 746 447 746 447 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 347 10 347 10 0 1 0 1;"
    "move 468 24 468 24 0 1 0 1;"
    "move 562 98 562 98 0 1 0 1;"
    "move 629 189 629 189 0 1 0 1;"
    "move 678 282 678 282 0 1 0 1;"
    "move 716 370 716 370 0 1 0 1;"
    "move 746 447 746 447 0 1 0 1;"
    "sound 22 0;"
    "move 708 432 708 432 1 4 0 4;"
    "hide 1;"
    "hold");
// A longer throw than scene 35 from the same first point, 223 41, ending at 896 498 with the
// shattering at 890 552. Each stone is a hide of 4 and eight single steps, 12 in all, against 16
// for an arrow. That 12 equals one throw of 10 plus the rest of 2 in the catapult's firing script,
// which keeps the second and third stones in step with the machine. Change one and the other must
// follow.
constexpr auto kStones1_38 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 373 5 373 5 0 1 0 1;"
    "move 521 23 521 23 0 1 0 1;"
    "move 647 93 647 93 0 1 0 1;"
    "move 740 192 740 192 0 1 0 1;"
    "move 806 303 806 303 0 1 0 1;"
    "move 856 405 856 405 0 1 0 1;"
    "move 896 498 896 498 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 373 5 373 5 0 1 0 1;"
    "move 521 23 521 23 0 1 0 1;"
    "move 647 93 647 93 0 1 0 1;"
    "move 740 192 740 192 0 1 0 1;"
    "move 806 303 806 303 0 1 0 1;"
    "move 856 405 856 405 0 1 0 1;"
    "move 896 498 896 498 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 223 41 223 41 0 1 0 1;"
    "move 373 5 373 5 0 1 0 1;"
    "move 521 23 521 23 0 1 0 1;"
    "move 647 93 647 93 0 1 0 1;"
    "move 740 192 740 192 0 1 0 1;"
    "move 806 303 806 303 0 1 0 1;"
    "move 856 405 856 405 0 1 0 1;"
    "move 896 498 896 498 0 1 0 1;"
    "sound 22 0;"
    "move 890 552 890 552 1 4 0 4;"
    "hide 1;"
    "hold");
// Three stones along one path; the third shatters where it lands.
constexpr auto kStones2_36 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 563 34 563 34 0 1 0 1;"
    "move 636 20 636 20 0 1 0 1;"
    "move 701 48 701 48 0 1 0 1;"
    "move 746 101 746 101 0 1 0 1;"
    "move 773 161 773 161 0 1 0 1;"
    "move 787 222 787 222 0 1 0 1;"
    "move 797 278 797 278 0 1 0 1;"
    "move 804 331 804 331 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 34 563 34 0 1 0 1;"
    "move 636 20 636 20 0 1 0 1;"
    "move 701 48 701 48 0 1 0 1;"
    "move 746 101 746 101 0 1 0 1;"
    "move 773 161 773 161 0 1 0 1;"
    "move 787 222 787 222 0 1 0 1;"
    "move 797 278 797 278 0 1 0 1;"
    "move 804 331 804 331 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 34 563 34 0 1 0 1;"
    "move 636 20 636 20 0 1 0 1;"
    "move 701 48 701 48 0 1 0 1;"
    "move 746 101 746 101 0 1 0 1;"
    "move 773 161 773 161 0 1 0 1;"
    "move 787 222 787 222 0 1 0 1;"
    "move 797 278 797 278 0 1 0 1;"
    "move 804 331 804 331 0 1 0 1;"
    "sound 22 0;"
    "move 732 320 732 320 1 4 0 4;"
    "hide 1;"
    "hold");
// Scene 37's arc goes farther right than that of scene 36, to 903 343. The shattering is drawn at
// 812 376, to the left of that point, because its step carries its own position and does not
// follow on from the flight.
constexpr auto kStones2_37 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 649 16 649 16 0 1 0 1;"
    "move 731 32 731 32 0 1 0 1;"
    "move 792 86 792 86 0 1 0 1;"
    "move 834 152 834 152 0 1 0 1;"
    "move 864 219 864 219 0 1 0 1;"
    "move 887 283 887 283 0 1 0 1;"
    "move 903 343 903 343 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 649 16 649 16 0 1 0 1;"
    "move 731 32 731 32 0 1 0 1;"
    "move 792 86 792 86 0 1 0 1;"
    "move 834 152 834 152 0 1 0 1;"
    "move 864 219 864 219 0 1 0 1;"
    "move 887 283 887 283 0 1 0 1;"
    "move 903 343 903 343 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 649 16 649 16 0 1 0 1;"
    "move 731 32 731 32 0 1 0 1;"
    "move 792 86 792 86 0 1 0 1;"
    "move 834 152 834 152 0 1 0 1;"
    "move 864 219 864 219 0 1 0 1;"
    "move 887 283 887 283 0 1 0 1;"
    "move 903 343 903 343 0 1 0 1;"
    "sound 22 0;"
    "move 812 376 812 376 1 4 0 4;"
    "hide 1;"
    "hold");
// The longest of the centre catapult's arcs, ending at 975 311, with the shattering at 932 308. It
// keeps the rhythm of 4 hidden and 8 flying, so the one firing script of the centre catapult suits
// this scene as well.
constexpr auto kStones2_39 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 653 19 653 19 0 1 0 1;"
    "move 741 26 741 26 0 1 0 1;"
    "move 815 68 815 68 0 1 0 1;"
    "move 870 128 870 128 0 1 0 1;"
    "move 912 191 912 191 0 1 0 1;"
    "move 946 253 946 253 0 1 0 1;"
    "move 975 311 975 311 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 653 19 653 19 0 1 0 1;"
    "move 741 26 741 26 0 1 0 1;"
    "move 815 68 815 68 0 1 0 1;"
    "move 870 128 870 128 0 1 0 1;"
    "move 912 191 912 191 0 1 0 1;"
    "move 946 253 946 253 0 1 0 1;"
    "move 975 311 975 311 0 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 563 35 563 35 0 1 0 1;"
    "move 653 19 653 19 0 1 0 1;"
    "move 741 26 741 26 0 1 0 1;"
    "move 815 68 815 68 0 1 0 1;"
    "move 870 128 870 128 0 1 0 1;"
    "move 912 191 912 191 0 1 0 1;"
    "move 946 253 946 253 0 1 0 1;"
    "move 975 311 975 311 0 1 0 1;"
    "sound 22 0;"
    "move 932 308 932 308 1 4 0 4;"
    "hide 1;"
    "hold");
// In scenes 71 to 73 the stone changes its picture in flight: position 0 for the first five steps,
// position 1 for the last three. The shattering therefore starts at position 2 and needs the
// six-entry stone lists. The fifth step has y -2, so coordinates in a script may be negative. The
// shattering is drawn at 664 68, left of the last flight point 732 36.
constexpr auto kStones2_71 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "move 664 68 664 68 2 4 0 4;"
    "hide 1;"
    "hold");
// The flight is the same as in scene 71, point for point; only the shattering moves, to 712 68. An
// edit to the arc belongs in all three scripts of this group.
constexpr auto kStones2_72 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "move 712 68 712 68 2 4 0 4;"
    "hide 1;"
    "hold");
// Third use of the scene 71 flight, with the shattering at 752 36, level with the last flight
// point 732 36 and to its right.
constexpr auto kStones2_73 = SIEGE_SCRIPT(
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "hide 4;"
    "sound 21 0;"
    "move 552 52 552 52 0 1 0 1;"
    "move 575 34 575 34 0 1 0 1;"
    "move 599 17 599 17 0 1 0 1;"
    "move 626 3 626 3 0 1 0 1;"
    "move 654 -2 654 -2 0 1 0 1;"
    "move 683 4 683 4 1 1 0 1;"
    "move 708 19 708 19 1 1 0 1;"
    "move 732 36 732 36 1 1 0 1;"
    "sound 22 0;"
    "move 752 36 752 36 2 4 0 4;"
    "hide 1;"
    "hold");
// Shaken by the enemy's blow.
constexpr auto kStruck1_15 = SIEGE_SCRIPT("stand 72 0 0 1 0 124; stand 72 0 1 8 0 8; hold");
// The same eight shaking pictures as in scene 15, after a longer wait on the rest picture: 165
// instead of 124. The wait sets when the blow is seen to land, so it must be tuned to the scene
// and not to the machine.
constexpr auto kStruck1_18 = SIEGE_SCRIPT("stand 72 0 0 1 0 165; stand 72 0 1 8 0 8; hold");
// Shortest wait of the left catapult, 36 before the shaking. The position 72 0 is the row's start
// position, so the machine does not jump when a struck scene begins.
constexpr auto kStruck1_82 = SIEGE_SCRIPT("stand 72 0 0 1 0 36; stand 72 0 1 8 0 8; hold");
// Three throws, a short rest between them.
constexpr auto kFiring1 = SIEGE_SCRIPT(
    "stand 72 0 0 10 0 10;"
    "stand 72 0 0 1 0 2;"
    "stand 72 0 0 10 0 10;"
    "stand 72 0 0 1 0 2;"
    "stand 72 0 0 10 0 10;"
    "hold");
// Shaken by the enemy's blow.
constexpr auto kStruck2_15 = SIEGE_SCRIPT("stand 476 8 0 1 0 112; stand 476 8 1 8 0 8; hold");
// Centre catapult struck in scene 76, after a wait of 41. In scene 15, where both machines are
// hit, the centre one waits 112 and the left one 124, so the centre one shakes first.
constexpr auto kStruck2_76 = SIEGE_SCRIPT("stand 476 8 0 1 0 41; stand 476 8 1 8 0 8; hold");
// Same as scene 76 but with a wait of 48. The eight shaking pictures are positions 1 to 8, the
// rest of the struck list after its rest picture.
constexpr auto kStruck2_79 = SIEGE_SCRIPT("stand 476 8 0 1 0 48; stand 476 8 1 8 0 8; hold");
// Three throws, a short rest between them.
constexpr auto kFiring2 = SIEGE_SCRIPT(
    "stand 476 8 0 10 0 10;"
    "stand 476 8 0 1 0 2;"
    "stand 476 8 0 10 0 10;"
    "stand 476 8 0 1 0 2;"
    "stand 476 8 0 10 0 10;"
    "hold");

// ------------------------------------------------------------ create modes

SiegeCreateMode LeftVolleyMode(int s) { return s == 31 ? kSiegeAnimate : kSiegeAbsent; }
// The scene named here must be the one that the centre volley's choices cover. A scene added only
// to the choices would leave the arrows absent, and one added only here would ask for an animation
// that has no script.
SiegeCreateMode CentreVolleyMode(int s) { return s == 32 ? kSiegeAnimate : kSiegeAbsent; }
// The right squad shoots in scene 30 and in scenes 68, 69 and 70; both ends of the range count.
// The conditional binds more loosely than the || before it, so the whole test decides between the
// two modes.
SiegeCreateMode RightVolleyMode(int s) { return s == 30 || (s >= 68 && s <= 70) ? kSiegeAnimate : kSiegeAbsent; }
// Stones exist only while their catapult fires. Scenes 35 and 38 are also the two in which the
// left catapult runs its firing script, so these lists have to change together.
SiegeCreateMode LeftStonesMode(int s) { return s == 35 || s == 38 ? kSiegeAnimate : kSiegeAbsent; }
// Covers the six scenes in which the centre catapult throws: 36, 37, 39 and 71 to 73. Scene 38 is
// left out of the run on purpose of the data: there the left catapult throws.
SiegeCreateMode CentreStonesMode(int s) {
  return s == 36 || s == 37 || s == 39 || (s >= 71 && s <= 73) ? kSiegeAnimate : kSiegeAbsent;
}
// Unlike arrows and stones, a catapult is never absent by this function: outside its own scenes it
// is kSiegeStill. It animates when struck (15, 18, 82) and when firing (35, 38). In scene 36, for
// instance, the left one is still while the centre one throws.
SiegeCreateMode LeftCatapultMode(int s) {
  return s == 15 || s == 18 || s == 35 || s == 38 || s == 82 ? kSiegeAnimate : kSiegeStill;
}
// Struck in 15, 76 and 79, firing in 36, 37, 39 and 71 to 73, still in any other scene. Scene 15
// is the only one in which both catapults animate.
SiegeCreateMode CentreCatapultMode(int s) {
  if (s == 15 || s == 36 || s == 37 || s == 39 || (s >= 71 && s <= 73) || s == 76 || s == 79) return kSiegeAnimate;
  return kSiegeStill;
}

// First and last picture numbers, both included: the arrow lists use 2857 as well as 2863. The
// first pair is the fire on the ground, the second takes in all arrow pictures and the pictureId
// of each of the three volley rows. A new picture in an arrow list should stay inside these pairs,
// or the pairs must grow with it.
constexpr std::pair<int, int> kDefYaRange[] = {{2857, 2863}, {7399, 7548}};
// Two pairs because the stone pictures are not contiguous: 7549 to 7554 are the stones in flight,
// plain and burning, and 7569 to 7576 the two sets of shattering. Nothing in the stone lists falls
// between 7554 and 7569.
constexpr std::pair<int, int> kDefIshiRange[] = {{7549, 7554}, {7569, 7576}};
// One range serves both machines: the left one's pictures run from 7146 to 7164, the centre one's
// from 7165 to 7193, with the second throwing set at the front.
constexpr std::pair<int, int> kDefHekirekishaRange[] = {{7146, 7193}};

// ------------------------------------------------------------------- rows

constexpr SiegeSceneChoice kDefYa1_01Choices[] = {
    {.firstScene = 31, .lastScene = 31, .variant = 0, .script = Sc(kVolley1_31), .frames = Fl(kArrowFrames7467_7471)},
    {.firstScene = 31,
     .lastScene = 31,
     .variant = 1,
     .script = Sc(kFireVolley1_31),
     .frames = Fl(kFireArrowFrames7424_7428)},
};
// As in the left volley's choices, a scene has two entries, variant 0 for the plain and 1 for the
// fire shot, and each pairs a script with the list it was written for. Swapping only the list
// would break the pairing: the fire script needs positions 4 to 7, and the plain list ends at 3.
constexpr SiegeSceneChoice kDefYa2_01Choices[] = {
    {.firstScene = 32, .lastScene = 32, .variant = 0, .script = Sc(kVolley2_32), .frames = Fl(kArrowFrames7467_7472)},
    {.firstScene = 32,
     .lastScene = 32,
     .variant = 1,
     .script = Sc(kFireVolley2_32),
     .frames = Fl(kFireArrowFrames7424_7429)},
};
// Four scenes with two variants each. Scene 30 uses the five-picture arrow lists and scenes 68 to
// 70 share the four-picture ones, so an entry copied from one group to the other needs its frames
// changed as well as its script. A mix-up of the fire scripts would shift the fire pictures by one
// position.
constexpr SiegeSceneChoice kDefYa3_01Choices[] = {
    {.firstScene = 30, .lastScene = 30, .variant = 0, .script = Sc(kVolley3_30), .frames = Fl(kArrowFrames7473_7476)},
    {.firstScene = 30,
     .lastScene = 30,
     .variant = 1,
     .script = Sc(kFireVolley3_30),
     .frames = Fl(kFireArrowFrames7430_7435)},
    {.firstScene = 68, .lastScene = 68, .variant = 0, .script = Sc(kVolley3_68), .frames = Fl(kArrowFrames7451_7454)},
    {.firstScene = 68,
     .lastScene = 68,
     .variant = 1,
     .script = Sc(kFireVolley3_68),
     .frames = Fl(kFireArrowFrames7408_7411)},
    {.firstScene = 69, .lastScene = 69, .variant = 0, .script = Sc(kVolley3_69), .frames = Fl(kArrowFrames7451_7454)},
    {.firstScene = 69,
     .lastScene = 69,
     .variant = 1,
     .script = Sc(kFireVolley3_69),
     .frames = Fl(kFireArrowFrames7408_7411)},
    {.firstScene = 70, .lastScene = 70, .variant = 0, .script = Sc(kVolley3_70), .frames = Fl(kArrowFrames7451_7454)},
    {.firstScene = 70,
     .lastScene = 70,
     .variant = 1,
     .script = Sc(kFireVolley3_70),
     .frames = Fl(kFireArrowFrames7408_7411)},
};
// Both variants of a scene name the same script here, unlike the volleys. A burning stone leaves
// no fire behind, so only the frame list has to differ.
constexpr SiegeSceneChoice kDefIshi1_01Choices[] = {
    {.firstScene = 35, .lastScene = 35, .variant = 0, .script = Sc(kStones1_35), .frames = Fl(kStoneFrames7549_7572)},
    {.firstScene = 35,
     .lastScene = 35,
     .variant = 1,
     .script = Sc(kStones1_35),
     .frames = Fl(kFireStoneFrames7552_7572)},
    {.firstScene = 38, .lastScene = 38, .variant = 0, .script = Sc(kStones1_38), .frames = Fl(kStoneFrames7549_7572)},
    {.firstScene = 38,
     .lastScene = 38,
     .variant = 1,
     .script = Sc(kStones1_38),
     .frames = Fl(kFireStoneFrames7552_7572)},
};
// Scenes 36, 37 and 39 go with the five-entry lists and scenes 71 to 73 with the six-entry ones.
// The split follows the scripts: the first group starts its shattering at position 1, the second
// at position 2. Plain and burning stones again share one script per scene.
constexpr SiegeSceneChoice kDefIshi2_01Choices[] = {
    {.firstScene = 36, .lastScene = 36, .variant = 0, .script = Sc(kStones2_36), .frames = Fl(kStoneFrames7550_7572)},
    {.firstScene = 36,
     .lastScene = 36,
     .variant = 1,
     .script = Sc(kStones2_36),
     .frames = Fl(kFireStoneFrames7553_7572)},
    {.firstScene = 37, .lastScene = 37, .variant = 0, .script = Sc(kStones2_37), .frames = Fl(kStoneFrames7550_7572)},
    {.firstScene = 37,
     .lastScene = 37,
     .variant = 1,
     .script = Sc(kStones2_37),
     .frames = Fl(kFireStoneFrames7553_7572)},
    {.firstScene = 39, .lastScene = 39, .variant = 0, .script = Sc(kStones2_39), .frames = Fl(kStoneFrames7550_7572)},
    {.firstScene = 39,
     .lastScene = 39,
     .variant = 1,
     .script = Sc(kStones2_39),
     .frames = Fl(kFireStoneFrames7553_7572)},
    {.firstScene = 71, .lastScene = 71, .variant = 0, .script = Sc(kStones2_71), .frames = Fl(kStoneFrames7550_7576)},
    {.firstScene = 71,
     .lastScene = 71,
     .variant = 1,
     .script = Sc(kStones2_71),
     .frames = Fl(kFireStoneFrames7553_7576)},
    {.firstScene = 72, .lastScene = 72, .variant = 0, .script = Sc(kStones2_72), .frames = Fl(kStoneFrames7550_7576)},
    {.firstScene = 72,
     .lastScene = 72,
     .variant = 1,
     .script = Sc(kStones2_72),
     .frames = Fl(kFireStoneFrames7553_7576)},
    {.firstScene = 73, .lastScene = 73, .variant = 0, .script = Sc(kStones2_73), .frames = Fl(kStoneFrames7550_7576)},
    {.firstScene = 73,
     .lastScene = 73,
     .variant = 1,
     .script = Sc(kStones2_73),
     .frames = Fl(kFireStoneFrames7553_7576)},
};
// The machine looks the same whether the shot burns or not, so each scene has a single entry with
// variant -1, in line with hasVariant being false in the row. Struck scenes each need their own
// script because the wait differs; the firing scenes 35 and 38 share one.
constexpr SiegeSceneChoice kDefHekirekisha1_01Choices[] = {
    {.firstScene = 15, .lastScene = 15, .variant = -1, .script = Sc(kStruck1_15), .frames = Fl(kStruckFrames7146)},
    {.firstScene = 18, .lastScene = 18, .variant = -1, .script = Sc(kStruck1_18), .frames = Fl(kStruckFrames7146)},
    {.firstScene = 82, .lastScene = 82, .variant = -1, .script = Sc(kStruck1_82), .frames = Fl(kStruckFrames7146)},
    {.firstScene = 35, .lastScene = 35, .variant = -1, .script = Sc(kFiring1), .frames = Fl(kFiringFrames7146)},
    {.firstScene = 38, .lastScene = 38, .variant = -1, .script = Sc(kFiring1), .frames = Fl(kFiringFrames7146)},
};
// All six firing scenes run the same script. Scenes 71 to 73 differ only in taking the throwing
// pictures from 7165 on, which works because both firing lists have ten entries. The scenes listed
// must match those that the centre catapult's create mode animates.
constexpr SiegeSceneChoice kDefHekirekisha2_01Choices[] = {
    {.firstScene = 15, .lastScene = 15, .variant = -1, .script = Sc(kStruck2_15), .frames = Fl(kStruckFrames7175)},
    {.firstScene = 76, .lastScene = 76, .variant = -1, .script = Sc(kStruck2_76), .frames = Fl(kStruckFrames7175)},
    {.firstScene = 79, .lastScene = 79, .variant = -1, .script = Sc(kStruck2_79), .frames = Fl(kStruckFrames7175)},
    {.firstScene = 36, .lastScene = 36, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7175)},
    {.firstScene = 37, .lastScene = 37, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7175)},
    {.firstScene = 39, .lastScene = 39, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7175)},
    {.firstScene = 71, .lastScene = 71, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7165)},
    {.firstScene = 72, .lastScene = 72, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7165)},
    {.firstScene = 73, .lastScene = 73, .variant = -1, .script = Sc(kFiring2), .frames = Fl(kFiringFrames7165)},
};

// The start position is 0 0 because every point in the volley scripts is already a full position
// in the picture; each script also begins with a hide, before the first arrow is placed. The
// pictureId is in none of the row's frame lists, which supply the pictures for the flight.
const SiegeMemberRow kDefYa1_01{.name = "CWarKoujousenDefYaUnitVO1_01",
                                .pictureId = 7533,
                                .startX = 0,
                                .startY = 0,
                                .layer = 240,
                                .placement = kSiegePlaceAtStart,
                                .hasVariant = true,
                                .createMode = LeftVolleyMode,
                                .choices = kDefYa1_01Choices,
                                .pictureRanges = kDefYaRange};
// Same settings as the left volley, with its own pictureId, scene test and choices. hasVariant is
// true because the choices tell plain from fire.
const SiegeMemberRow kDefYa2_01{.name = "CWarKoujousenDefYaUnitVO2_01",
                                .pictureId = 7521,
                                .startX = 0,
                                .startY = 0,
                                .layer = 240,
                                .placement = kSiegePlaceAtStart,
                                .hasVariant = true,
                                .createMode = CentreVolleyMode,
                                .choices = kDefYa2_01Choices,
                                .pictureRanges = kDefYaRange};
// The right squad's one row serves all four of its scenes, though scene 30 starts its arrows from
// a different point than scenes 68 to 70. This works because the scripts, not the row, hold the
// positions.
const SiegeMemberRow kDefYa3_01{.name = "CWarKoujousenDefYaUnitVO3_01",
                                .pictureId = 7541,
                                .startX = 0,
                                .startY = 0,
                                .layer = 240,
                                .placement = kSiegePlaceAtStart,
                                .hasVariant = true,
                                .createMode = RightVolleyMode,
                                .choices = kDefYa3_01Choices,
                                .pictureRanges = kDefYaRange};
// Stones share layer 240 with the arrows, apart from the catapults' layers 41 and 25. Start 0 0
// again leaves all placing to the script.
const SiegeMemberRow kDefIshi1_01{.name = "CWarKoujousenDefIshiUnitVO1_01",
                                  .pictureId = 7549,
                                  .startX = 0,
                                  .startY = 0,
                                  .layer = 240,
                                  .placement = kSiegePlaceAtStart,
                                  .hasVariant = true,
                                  .createMode = LeftStonesMode,
                                  .choices = kDefIshi1_01Choices,
                                  .pictureRanges = kDefIshiRange};
// The picture ranges are shared with the left stones and cover both kinds of centre stone, 7550
// and 7551, as well as their burning versions 7553 and 7554.
const SiegeMemberRow kDefIshi2_01{.name = "CWarKoujousenDefIshiUnitVO2_01",
                                  .pictureId = 7549,
                                  .startX = 0,
                                  .startY = 0,
                                  .layer = 240,
                                  .placement = kSiegePlaceAtStart,
                                  .hasVariant = true,
                                  .createMode = CentreStonesMode,
                                  .choices = kDefIshi2_01Choices,
                                  .pictureRanges = kDefIshiRange};
// Here the start position matters: 72 0 is the point that every script of this machine repeats,
// and 7146 is the first picture of both its lists. Keeping the three in agreement lets the
// catapult pass between still and animated scenes without a jump. To move it, change the row, the
// three struck scripts and the firing script together.
const SiegeMemberRow kDefHekirekisha1_01{.name = "CWarKoujousenDefHekirekishaUnitVO1_01",
                                         .pictureId = 7146,
                                         .startX = 72,
                                         .startY = 0,
                                         .layer = 41,
                                         .placement = kSiegePlaceAtStart,
                                         .hasVariant = false,
                                         .createMode = LeftCatapultMode,
                                         .choices = kDefHekirekisha1_01Choices,
                                         .pictureRanges = kDefHekirekishaRange};
// The same agreement holds for the centre machine at 476 8 with picture 7175. In scenes 71 to 73
// the throwing pictures start at 7165 instead, so there the first animated picture is not the
// row's own. It has layer 25, the left catapult 41.
const SiegeMemberRow kDefHekirekisha2_01{.name = "CWarKoujousenDefHekirekishaUnitVO2_01",
                                         .pictureId = 7175,
                                         .startX = 476,
                                         .startY = 8,
                                         .layer = 25,
                                         .placement = kSiegePlaceAtStart,
                                         .hasVariant = false,
                                         .createMode = CentreCatapultMode,
                                         .choices = kDefHekirekisha2_01Choices,
                                         .pictureRanges = kDefHekirekishaRange};

// Holds only the addresses of the rows, which are fixed, so the table can be constexpr although
// the rows themselves are plain const. A new row takes part only once it is added here.
constexpr const SiegeMemberRow* kRows[] = {
    &kDefYa1_01, &kDefYa2_01, &kDefYa3_01, &kDefIshi1_01, &kDefIshi2_01, &kDefHekirekisha1_01, &kDefHekirekisha2_01,
};

}  // namespace defence_missiles
}  // namespace

// The span points into the table above, which lives as long as the program, so callers may keep it
// and have nothing to free. Both the table and the rows behind it are read-only. The length comes
// from the array, so adding a row needs no change here.
std::span<const SiegeMemberRow* const> GetSiegeDefenceMissileRows() { return defence_missiles::kRows; }
