// The defending crossbowmen: three squads along the wall top that loose
// three volleys, flinch under the attackers' blows, mill in turmoil and
// stand ready. The first five of the centre squad also draw single arrows
// flying down at a catapult or a siege tower.
#include <array>
#include <climits>
#include <span>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace defence_crossbow {

// ------------------------------------------------------------ frame lists

constexpr int kHitFrames6738[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721,
                                  6738, 6739, 6740, 6741, 6742, 6743, 6744, 6745};
// Ten pictures, read by the squad 1 volley scripts through entry numbers, not picture ids. A step
// such as "0 10 0 10" covers entries 0 to 9, and the "0 1" step between volleys stays on entry 0,
// picture 6654. A change in the length of this list must be matched in kVolley1_01 to kVolley1_08.
constexpr int kFiringFrames6654[] = {6654, 6655, 6656, 6657, 6658, 6659, 6660, 6661, 6662, 6663};
// Forty pictures in four groups of ten, which is the "10 4" in the turmoil scripts. The groups
// stand in the order second, first, fourth, third, so entry 0 is picture 6684 and picture 6674,
// the one in the name, is entry 10. Adding or removing a picture shifts the groups after it.
constexpr int kTurmoilFrames6674[] = {6684, 6685, 6686, 6687, 6688, 6689, 6690, 6691, 6692, 6693,
                                      6674, 6675, 6676, 6677, 6678, 6679, 6680, 6681, 6682, 6683,
                                      6704, 6705, 6706, 6707, 6708, 6709, 6710, 6711, 6712, 6713,
                                      6694, 6695, 6696, 6697, 6698, 6699, 6700, 6701, 6702, 6703};
// The pose at rest for squad 1. The shared kReady script names entries 0 to 7, so the list must
// keep eight pictures, as must the stand lists of the other two squads. The same eight ids open
// each squad 1 hit list, and 6714 is also the pictureId of the squad's rows.
constexpr int kStandFrames6714[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721};
// A hit list has two halves of eight: entries 0 to 7 repeat the stand pictures and entries 8 to 15
// show the blow. The hit scripts first stay on entry 0, here 6714, then name "8 8", here 6778 to
// 6785. The number in the list's name is the first picture of the second half, not of the list.
constexpr int kHitFrames6778[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721,
                                  6778, 6779, 6780, 6781, 6782, 6783, 6784, 6785};
// Members 3, 5 and 8 of squad 1 use this list in their three hit scenes, and member 6 in scenes 14
// and 81. An edit here therefore changes four men at once.
constexpr int kHitFrames6770[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721,
                                  6770, 6771, 6772, 6773, 6774, 6775, 6776, 6777};
// One choice uses this list: member 6 of squad 1 in scene 17. His other two hit scenes take
// kHitFrames6770, and his scripts fit both because the halves have the same lengths.
constexpr int kHitFrames6730[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721,
                                  6730, 6731, 6732, 6733, 6734, 6735, 6736, 6737};
// Member 7 of squad 1 flinches with these pictures in scenes 14 and 17, and with kHitFrames6738 in
// scene 81.
constexpr int kHitFrames6754[] = {6714, 6715, 6716, 6717, 6718, 6719, 6720, 6721,
                                  6754, 6755, 6756, 6757, 6758, 6759, 6760, 6761};
// The centre squad's hit lists open with its own stand pictures, 6894 to 6901, so a man starts a
// hit scene in the same pose that kReady shows. This list belongs to member 1 in scenes 14, 20 and
// 23.
constexpr int kHitFrames6958[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6958, 6959, 6960, 6961, 6962, 6963, 6964, 6965};
// The hit list with the most users in the centre squad: members 3, 4, 6, 7 and 9 take it in their
// four hit scenes, and members 1 and 8 take it in scene 78 only.
constexpr int kHitFrames6950[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6950, 6951, 6952, 6953, 6954, 6955, 6956, 6957};
// Scene 32's volley pictures for the eleven men of the centre squad. They lie 180 above squad 1's:
// 6654 + 180 = 6834. The same step leads from 6714 to 6894 for standing and from 6674 to 6854 for
// turmoil, and once more to the ids of squad 3.
constexpr int kFiringFrames6834[] = {6834, 6835, 6836, 6837, 6838, 6839, 6840, 6841, 6842, 6843};
// The centre squad's second set of volley pictures, for scenes 68 to 70. It must stay as long as
// kFiringFrames6834, because the same kVolley2 scripts run over both lists.
constexpr int kFiringFrames6814[] = {6814, 6815, 6816, 6817, 6818, 6819, 6820, 6821, 6822, 6823};
// Seventeen pictures in two parts: entries 0 to 6 for the two flight steps and entries 7 to 16 for
// the last step. That matches "0 7" and "7 10" in kArrow2_01_33, and 7 + 10 = 17 uses the list to
// its end.
constexpr int kArrowFrames2_01_33[] = {5546, 5547, 5548, 5549, 5550, 5551, 5552, 5598, 5599,
                                       5640, 5641, 5642, 5643, 5644, 5645, 5646, 5647};
// Twenty-four pictures in three parts: entries 0 to 6 for the first flight step, 7 to 13 for the
// second and 14 to 23 for the last. The scripts name them as "0 7", "7 7" and "14 10". Members 1,
// 2, 4 and 5 share this list in scene 34, so their scripts must keep these same starting entries.
constexpr int kArrowFrames2_01_34[] = {5546, 5547, 5548, 5549, 5550, 5551, 5552, 5532, 5533, 5534, 5535, 5536,
                                       5537, 5538, 5608, 5609, 5610, 5611, 5612, 5613, 5614, 5615, 5616, 5617};
// Laid out like kTurmoilFrames6674: four groups of ten with the second group first, so entry 0 is
// 6864 and entry 10 is 6854. All eleven men of the centre squad draw from it in scene 182, each at
// his own place.
constexpr int kTurmoilFrames6854[] = {6864, 6865, 6866, 6867, 6868, 6869, 6870, 6871, 6872, 6873,
                                      6854, 6855, 6856, 6857, 6858, 6859, 6860, 6861, 6862, 6863,
                                      6884, 6885, 6886, 6887, 6888, 6889, 6890, 6891, 6892, 6893,
                                      6874, 6875, 6876, 6877, 6878, 6879, 6880, 6881, 6882, 6883};
// Eight pictures for the centre squad at rest, fitted to the "0 8" in kReady. They appear again as
// the first half of the squad's hit lists, so a new stand picture has to be put in those lists too
// or the pose will jump when a hit scene opens.
constexpr int kStandFrames6894[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901};
// Used by member 2 of the centre squad in scenes 14, 20 and 23, and by member 10 in scene 78.
constexpr int kHitFrames6926[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6926, 6927, 6928, 6929, 6930, 6931, 6932, 6933};
// Member 5 of the centre squad uses this list in his four hit scenes, members 8 and 10 in scenes
// 14, 20 and 23, and member 2 in scene 78.
constexpr int kHitFrames6918[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6918, 6919, 6920, 6921, 6922, 6923, 6924, 6925};
// Seventeen pictures split 7 + 10, the shape that an arrow script needs when it opens with a move
// from entry 0. Members 2 and 4 of the centre squad take it in scene 33.
constexpr int kArrowFrames17_33[] = {5546, 5547, 5548, 5549, 5550, 5551, 5552, 5638, 5639,
                                     5640, 5641, 5642, 5643, 5644, 5645, 5646, 5647};
// Twenty-five pictures split 8 + 7 + 10. The eight in front push the flight pictures to entry 8
// and the last part to entry 15, which is why the scripts of members 3 and 5 for scene 33 name "8
// 7" and "15 10". Paired with a script that starts its flight at entry 0, this list would show the
// wrong pictures.
constexpr int kArrowFrames25_33[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5546, 5547, 5548, 5549, 5550,
                                     5551, 5552, 5638, 5639, 5640, 5641, 5642, 5643, 5644, 5645, 5646, 5647};
// Thirty-two pictures split 8 + 7 + 7 + 10, with the parts starting at entries 0, 8, 15 and 22.
// Only kArrow2_03_34 uses it, since that is the one scene 34 arrow that stands before it flies.
// Its tail from entry 8 on equals kArrowFrames2_01_34.
constexpr int kArrowFrames32_34[] = {5658, 5659, 5660, 5661, 5662, 5663, 5664, 5665, 5546, 5547, 5548,
                                     5549, 5550, 5551, 5552, 5532, 5533, 5534, 5535, 5536, 5537, 5538,
                                     5608, 5609, 5610, 5611, 5612, 5613, 5614, 5615, 5616, 5617};
// Member 11 of the centre squad alone uses this list, in scenes 14, 20 and 23.
constexpr int kHitFrames6934[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6934, 6935, 6936, 6937, 6938, 6939, 6940, 6941};
// Member 11's pictures for scene 78. His script there is the one for scene 23, so this list must
// keep the 8 + 8 shape of kHitFrames6934.
constexpr int kHitFrames6942[] = {6894, 6895, 6896, 6897, 6898, 6899, 6900, 6901,
                                  6942, 6943, 6944, 6945, 6946, 6947, 6948, 6949};
// Squad 3's hit lists open with 7074 to 7081, its stand pictures. Members 1, 3, 6 and 7 share this
// one in scene 75, the only hit scene that the squad has.
constexpr int kHitFrames7130[] = {7074, 7075, 7076, 7077, 7078, 7079, 7080, 7081,
                                  7130, 7131, 7132, 7133, 7134, 7135, 7136, 7137};
// Ten pictures for squad 3's volley in scene 30, in the same shape as the other firing lists, so
// that the kVolley3 scripts can use the same entry numbers as those of squads 1 and 2.
constexpr int kFiringFrames7014[] = {7014, 7015, 7016, 7017, 7018, 7019, 7020, 7021, 7022, 7023};
// Squad 3's forty turmoil pictures, again with the second group of ten first: entry 0 is 7044 and
// entry 10 is 7034. The order of the groups is the same in all three turmoil lists.
constexpr int kTurmoilFrames7034[] = {7044, 7045, 7046, 7047, 7048, 7049, 7050, 7051, 7052, 7053,
                                      7034, 7035, 7036, 7037, 7038, 7039, 7040, 7041, 7042, 7043,
                                      7064, 7065, 7066, 7067, 7068, 7069, 7070, 7071, 7072, 7073,
                                      7054, 7055, 7056, 7057, 7058, 7059, 7060, 7061, 7062, 7063};
// Eight pictures for squad 3 at rest. 7074 is also the pictureId of the squad's seven rows.
constexpr int kStandFrames7074[] = {7074, 7075, 7076, 7077, 7078, 7079, 7080, 7081};
// Members 2 and 5 of squad 3 use this list in scene 75.
constexpr int kHitFrames7098[] = {7074, 7075, 7076, 7077, 7078, 7079, 7080, 7081,
                                  7098, 7099, 7100, 7101, 7102, 7103, 7104, 7105};
// Member 4 of squad 3 alone uses this list, in scene 75.
constexpr int kHitFrames7106[] = {7074, 7075, 7076, 7077, 7078, 7079, 7080, 7081,
                                  7106, 7107, 7108, 7109, 7110, 7111, 7112, 7113};

// ---------------------------------------------------------------- scripts

// Ready: finished at once, the stand frames cycle in place.
constexpr auto kReady = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// The numbers in a hit script's name are squad, member and scene. The first step keeps the man on
// entry 0 of his hit list, and the second plays entries 8 to 15, the blow. Both steps repeat his
// place, 96 152, which is also startX and startY in kDefDohei1_01. The eight men of the squad have
// the same closing numbers, 120 and 8, so changing one man puts him out of step with the rest.
constexpr auto kHit1_01_14 = SIEGE_SCRIPT("stand 96 152 0 1 0 120; stand 96 152 8 8 0 8; hold");
// Differs from the scene 14 script only in the last number of the first step, 161 instead of 120.
// The blow itself is the same step.
constexpr auto kHit1_01_17 = SIEGE_SCRIPT("stand 96 152 0 1 0 161; stand 96 152 8 8 0 8; hold");
// The shortest first step of squad 1's three hit scripts: 36, against 120 in scene 14 and 161 in
// scene 17.
constexpr auto kHit1_01_81 = SIEGE_SCRIPT("stand 96 152 0 1 0 36; stand 96 152 8 8 0 8; hold");
// Three full runs of the ten firing pictures, parted by two steps that stay on entry 0. The
// compiler joins the quoted pieces into one text with nothing between them, so each piece needs
// its own semicolon: without it, the closing 10 of one step would run straight into the next word
// as "10stand".
constexpr auto kVolley1_01 = SIEGE_SCRIPT(
    "stand 96 152 0 10 0 10;"
    "stand 96 152 0 1 0 6;"
    "stand 96 152 0 10 0 10;"
    "stand 96 152 0 1 0 6;"
    "stand 96 152 0 10 0 10;"
    "hold");
// Entry 0, ten pictures to a group and four groups account for the forty entries of
// kTurmoilFrames6674. Cutting a group from that list means changing the 4 here and in the turmoil
// scripts of the other men.
constexpr auto kTurmoil1_01 = SIEGE_SCRIPT("random 96 152 0 10 4 100; hold");
// From here on the scripts of squad 1 repeat the first man's with another place. Moving a man
// means changing his place in twelve steps: two in each of three hit scripts, five in the volley
// and one in the turmoil. His row's startX and startY must change as well, because kReady carries
// no place of its own.
constexpr auto kHit1_02_14 = SIEGE_SCRIPT("stand 108 156 0 1 0 120; stand 108 156 8 8 0 8; hold");
constexpr auto kHit1_02_17 = SIEGE_SCRIPT("stand 108 156 0 1 0 161; stand 108 156 8 8 0 8; hold");
constexpr auto kHit1_02_81 = SIEGE_SCRIPT("stand 108 156 0 1 0 36; stand 108 156 8 8 0 8; hold");
constexpr auto kVolley1_02 = SIEGE_SCRIPT(
    "stand 108 156 0 10 0 10;"
    "stand 108 156 0 1 0 6;"
    "stand 108 156 0 10 0 10;"
    "stand 108 156 0 1 0 6;"
    "stand 108 156 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_02 = SIEGE_SCRIPT("random 108 156 0 10 4 100; hold");
// Member 3 stands further left than members 1 and 2, at x 76 against 96 and 108. The men are
// numbered by layer, which rises by one from man to man, and not by their place from left to
// right.
constexpr auto kHit1_03_14 = SIEGE_SCRIPT("stand 76 160 0 1 0 120; stand 76 160 8 8 0 8; hold");
constexpr auto kHit1_03_17 = SIEGE_SCRIPT("stand 76 160 0 1 0 161; stand 76 160 8 8 0 8; hold");
constexpr auto kHit1_03_81 = SIEGE_SCRIPT("stand 76 160 0 1 0 36; stand 76 160 8 8 0 8; hold");
constexpr auto kVolley1_03 = SIEGE_SCRIPT(
    "stand 76 160 0 10 0 10;"
    "stand 76 160 0 1 0 6;"
    "stand 76 160 0 10 0 10;"
    "stand 76 160 0 1 0 6;"
    "stand 76 160 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_03 = SIEGE_SCRIPT("random 76 160 0 10 4 100; hold");
// Member 4, at 84 164. This script runs over kHitFrames6738, the list that member 1 also uses; two
// men can share pictures because the place is in the script and not in the list.
constexpr auto kHit1_04_14 = SIEGE_SCRIPT("stand 84 164 0 1 0 120; stand 84 164 8 8 0 8; hold");
constexpr auto kHit1_04_17 = SIEGE_SCRIPT("stand 84 164 0 1 0 161; stand 84 164 8 8 0 8; hold");
constexpr auto kHit1_04_81 = SIEGE_SCRIPT("stand 84 164 0 1 0 36; stand 84 164 8 8 0 8; hold");
constexpr auto kVolley1_04 = SIEGE_SCRIPT(
    "stand 84 164 0 10 0 10;"
    "stand 84 164 0 1 0 6;"
    "stand 84 164 0 10 0 10;"
    "stand 84 164 0 1 0 6;"
    "stand 84 164 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_04 = SIEGE_SCRIPT("random 84 164 0 10 4 100; hold");
// Member 5, at 48 168. He has the same y as member 7 and is told apart from him by x, 48 against
// 0.
constexpr auto kHit1_05_14 = SIEGE_SCRIPT("stand 48 168 0 1 0 120; stand 48 168 8 8 0 8; hold");
constexpr auto kHit1_05_17 = SIEGE_SCRIPT("stand 48 168 0 1 0 161; stand 48 168 8 8 0 8; hold");
constexpr auto kHit1_05_81 = SIEGE_SCRIPT("stand 48 168 0 1 0 36; stand 48 168 8 8 0 8; hold");
constexpr auto kVolley1_05 = SIEGE_SCRIPT(
    "stand 48 168 0 10 0 10;"
    "stand 48 168 0 1 0 6;"
    "stand 48 168 0 10 0 10;"
    "stand 48 168 0 1 0 6;"
    "stand 48 168 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_05 = SIEGE_SCRIPT("random 48 168 0 10 4 100; hold");
constexpr auto kHit1_06_14 = SIEGE_SCRIPT("stand 36 176 0 1 0 120; stand 36 176 8 8 0 8; hold");
// Runs over kHitFrames6730, while the scripts for scenes 14 and 81 of this same man run over
// kHitFrames6770. The script needs no change for that, since both lists have the blow at entries 8
// to 15.
constexpr auto kHit1_06_17 = SIEGE_SCRIPT("stand 36 176 0 1 0 161; stand 36 176 8 8 0 8; hold");
constexpr auto kHit1_06_81 = SIEGE_SCRIPT("stand 36 176 0 1 0 36; stand 36 176 8 8 0 8; hold");
constexpr auto kVolley1_06 = SIEGE_SCRIPT(
    "stand 36 176 0 10 0 10;"
    "stand 36 176 0 1 0 6;"
    "stand 36 176 0 10 0 10;"
    "stand 36 176 0 1 0 6;"
    "stand 36 176 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_06 = SIEGE_SCRIPT("random 36 176 0 10 4 100; hold");
// Member 7 stands at x 0. The zero after "stand" is his place, and the next zero but one is the
// first picture entry; the two are easy to mix up when editing.
constexpr auto kHit1_07_14 = SIEGE_SCRIPT("stand 0 168 0 1 0 120; stand 0 168 8 8 0 8; hold");
constexpr auto kHit1_07_17 = SIEGE_SCRIPT("stand 0 168 0 1 0 161; stand 0 168 8 8 0 8; hold");
constexpr auto kHit1_07_81 = SIEGE_SCRIPT("stand 0 168 0 1 0 36; stand 0 168 8 8 0 8; hold");
constexpr auto kVolley1_07 = SIEGE_SCRIPT(
    "stand 0 168 0 10 0 10;"
    "stand 0 168 0 1 0 6;"
    "stand 0 168 0 10 0 10;"
    "stand 0 168 0 1 0 6;"
    "stand 0 168 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_07 = SIEGE_SCRIPT("random 0 168 0 10 4 100; hold");
// Member 8 has a negative x, -24, in each of his scripts and in his row. The script text therefore
// has to accept a minus sign in the place fields as well as in steps such as "0 8 0 -1".
constexpr auto kHit1_08_14 = SIEGE_SCRIPT("stand -24 180 0 1 0 120; stand -24 180 8 8 0 8; hold");
constexpr auto kHit1_08_17 = SIEGE_SCRIPT("stand -24 180 0 1 0 161; stand -24 180 8 8 0 8; hold");
constexpr auto kHit1_08_81 = SIEGE_SCRIPT("stand -24 180 0 1 0 36; stand -24 180 8 8 0 8; hold");
constexpr auto kVolley1_08 = SIEGE_SCRIPT(
    "stand -24 180 0 10 0 10;"
    "stand -24 180 0 1 0 6;"
    "stand -24 180 0 10 0 10;"
    "stand -24 180 0 1 0 6;"
    "stand -24 180 0 10 0 10;"
    "hold");
constexpr auto kTurmoil1_08 = SIEGE_SCRIPT("random -24 180 0 10 4 100; hold");
// The centre squad is hit in scenes 14, 20, 23 and 78, so its scripts differ from squad 1's in
// both scenes and lengths: the first step ends in 114 for scene 14, where squad 1 has 120. The
// eleven men share the numbers 114, 36 and 48.
constexpr auto kHit2_01_14 = SIEGE_SCRIPT("stand 420 120 0 1 0 114; stand 420 120 8 8 0 8; hold");
constexpr auto kHit2_01_20 = SIEGE_SCRIPT("stand 420 120 0 1 0 36; stand 420 120 8 8 0 8; hold");
// Serves two scenes: kDefDohei2_01Choices names it for scene 23 and again for scene 78, with
// another hit list. A change to its first step, 48, therefore shows in both. The same holds for
// the scene 23 scripts of the other ten men.
constexpr auto kHit2_01_23 = SIEGE_SCRIPT("stand 420 120 0 1 0 48; stand 420 120 8 8 0 8; hold");
// Serves scene 32 with kFiringFrames6834 and scenes 68 to 70 with kFiringFrames6814. Both lists
// hold ten pictures, so entries 0 to 9 are valid in either.
constexpr auto kVolley2_01 = SIEGE_SCRIPT(
    "stand 420 120 0 10 0 10;"
    "stand 420 120 0 1 0 6;"
    "stand 420 120 0 10 0 10;"
    "stand 420 120 0 1 0 6;"
    "stand 420 120 0 10 0 10;"
    "hold");
// Member 1 of the centre squad: one arrow down to the catapult.
constexpr auto kArrow2_01_33 = SIEGE_SCRIPT(
    "move 512 484 800 590 0 7 0 52;"
    "layer 183;"
    "move 800 590 900 628 0 7 -1 14;"
    "sound 81 7;"
    "move 900 628 900 628 7 10 0 10;"
    "hold");
// Member 1 of the centre squad: one arrow down to the siege tower.
constexpr auto kArrow2_01_34 = SIEGE_SCRIPT(
    "move 512 484 800 484 0 7 0 47;"
    "layer 183;"
    "move 800 484 930 520 7 7 -1 19;"
    "sound 81 7;"
    "move 930 520 930 520 14 10 0 10;"
    "hold");
// Uses the man's own place on the wall, 420 120, not the arrow's starting point of 512 484 that
// his scripts for scenes 33 and 34 use.
constexpr auto kTurmoil2_01 = SIEGE_SCRIPT("random 420 120 0 10 4 100; hold");
// Member 2 stands furthest right in the centre squad, at x 448, though his number and layer come
// second.
constexpr auto kHit2_02_14 = SIEGE_SCRIPT("stand 448 120 0 1 0 114; stand 448 120 8 8 0 8; hold");
constexpr auto kHit2_02_20 = SIEGE_SCRIPT("stand 448 120 0 1 0 36; stand 448 120 8 8 0 8; hold");
constexpr auto kHit2_02_23 = SIEGE_SCRIPT("stand 448 120 0 1 0 48; stand 448 120 8 8 0 8; hold");
constexpr auto kVolley2_02 = SIEGE_SCRIPT(
    "stand 448 120 0 10 0 10;"
    "stand 448 120 0 1 0 6;"
    "stand 448 120 0 10 0 10;"
    "stand 448 120 0 1 0 6;"
    "stand 448 120 0 10 0 10;"
    "hold");
// Member 2 of the centre squad: one arrow down to the catapult.
constexpr auto kArrow2_02_33 = SIEGE_SCRIPT(
    "move 520 488 820 600 0 7 0 54;"
    "layer 184;"
    "move 820 600 940 640 0 7 -1 16;"
    "sound 81 7;"
    "move 940 640 940 640 7 10 0 10;"
    "hold");
// Member 2 of the centre squad: one arrow down to the siege tower.
constexpr auto kArrow2_02_34 = SIEGE_SCRIPT(
    "move 520 488 820 470 0 7 0 50;"
    "layer 184;"
    "move 820 470 960 506 7 7 -1 20;"
    "sound 81 7;"
    "move 960 506 960 506 14 10 0 10;"
    "hold");
// The two arrow scripts above follow a pattern that the other archers keep: each move starts where
// the one before it ended, here 820 600 and then 940 640 in scene 33. If one end point is changed,
// the next start must follow or the arrow will jump. The last move has equal start and end points,
// so the arrow stays put while its last ten pictures are used.
constexpr auto kTurmoil2_02 = SIEGE_SCRIPT("random 448 120 0 10 4 100; hold");
// Member 3, at 432 128. His place on the wall and his arrow's path are separate sets of numbers,
// so moving him does not move the arrow, which starts at 524 480.
constexpr auto kHit2_03_14 = SIEGE_SCRIPT("stand 432 128 0 1 0 114; stand 432 128 8 8 0 8; hold");
constexpr auto kHit2_03_20 = SIEGE_SCRIPT("stand 432 128 0 1 0 36; stand 432 128 8 8 0 8; hold");
constexpr auto kHit2_03_23 = SIEGE_SCRIPT("stand 432 128 0 1 0 48; stand 432 128 8 8 0 8; hold");
constexpr auto kVolley2_03 = SIEGE_SCRIPT(
    "stand 432 128 0 10 0 10;"
    "stand 432 128 0 1 0 6;"
    "stand 432 128 0 10 0 10;"
    "stand 432 128 0 1 0 6;"
    "stand 432 128 0 10 0 10;"
    "hold");
// Member 3 of the centre squad: one arrow down to the catapult.
constexpr auto kArrow2_03_33 = SIEGE_SCRIPT(
    "stand 524 480 0 1 0 10;"
    "move 524 480 780 580 8 7 0 50;"
    "layer 185;"
    "move 780 580 872 624 8 7 -1 15;"
    "sound 81 7;"
    "move 872 624 872 624 15 10 0 10;"
    "hold");
// Member 3 of the centre squad: one arrow down to the siege tower.
constexpr auto kArrow2_03_34 = SIEGE_SCRIPT(
    "stand 524 480 0 1 0 10;"
    "move 524 480 790 460 8 7 0 48;"
    "layer 185;"
    "move 790 460 900 534 15 7 -1 14;"
    "sound 81 7;"
    "move 900 534 900 534 22 10 0 10;"
    "hold");
// This man's arrow scripts both open with a stand step on entry 0, where those of members 1, 2 and
// 4 open with the move. That extra step is why his lists have eight more pictures in front and why
// the later entry numbers are 8 higher: 8, 15 and 22 in scene 34 against 0, 7 and 14.
constexpr auto kTurmoil2_03 = SIEGE_SCRIPT("random 432 128 0 10 4 100; hold");
// Member 4, at 428 132, only four units left of member 3 and four below him. The two overlap
// closely, so their separate layers, 32 and 33, settle the drawing order.
constexpr auto kHit2_04_14 = SIEGE_SCRIPT("stand 428 132 0 1 0 114; stand 428 132 8 8 0 8; hold");
constexpr auto kHit2_04_20 = SIEGE_SCRIPT("stand 428 132 0 1 0 36; stand 428 132 8 8 0 8; hold");
constexpr auto kHit2_04_23 = SIEGE_SCRIPT("stand 428 132 0 1 0 48; stand 428 132 8 8 0 8; hold");
constexpr auto kVolley2_04 = SIEGE_SCRIPT(
    "stand 428 132 0 10 0 10;"
    "stand 428 132 0 1 0 6;"
    "stand 428 132 0 10 0 10;"
    "stand 428 132 0 1 0 6;"
    "stand 428 132 0 10 0 10;"
    "hold");
// Member 4 of the centre squad: one arrow down to the catapult.
constexpr auto kArrow2_04_33 = SIEGE_SCRIPT(
    "move 516 496 830 596 0 7 0 55;"
    "layer 186;"
    "move 830 596 972 644 0 7 -1 18;"
    "sound 81 7;"
    "move 972 644 972 644 7 10 0 10;"
    "hold");
// Member 4 of the centre squad: one arrow down to the siege tower.
constexpr auto kArrow2_04_34 = SIEGE_SCRIPT(
    "move 516 496 840 490 0 7 0 54;"
    "layer 186;"
    "move 840 490 980 540 7 7 -1 21;"
    "sound 81 7;"
    "move 980 540 980 540 14 10 0 10;"
    "hold");
// The arrow scripts switch to a layer of their own between the first and the second move. The five
// archers use 183 to 187, one each, which is 153 above the layer in the man's row: 33 + 153 = 186
// for this man. A sixth arrow would need a number outside that run.
constexpr auto kTurmoil2_04 = SIEGE_SCRIPT("random 428 132 0 10 4 100; hold");
// Member 5, at 404 140, is the last man of the centre squad with arrow scripts; members 6 to 11
// have only hit, volley and turmoil scripts.
constexpr auto kHit2_05_14 = SIEGE_SCRIPT("stand 404 140 0 1 0 114; stand 404 140 8 8 0 8; hold");
constexpr auto kHit2_05_20 = SIEGE_SCRIPT("stand 404 140 0 1 0 36; stand 404 140 8 8 0 8; hold");
constexpr auto kHit2_05_23 = SIEGE_SCRIPT("stand 404 140 0 1 0 48; stand 404 140 8 8 0 8; hold");
constexpr auto kVolley2_05 = SIEGE_SCRIPT(
    "stand 404 140 0 10 0 10;"
    "stand 404 140 0 1 0 6;"
    "stand 404 140 0 10 0 10;"
    "stand 404 140 0 1 0 6;"
    "stand 404 140 0 10 0 10;"
    "hold");
// Member 5 of the centre squad: one arrow down to the catapult.
constexpr auto kArrow2_05_33 = SIEGE_SCRIPT(
    "stand 529 491 0 1 0 7;"
    "move 529 491 792 592 8 7 0 54;"
    "layer 187;"
    "move 792 592 856 632 8 7 -1 14;"
    "sound 81 7;"
    "move 856 632 856 632 15 10 0 10;"
    "hold");
// Member 5 of the centre squad: one arrow down to the siege tower.
constexpr auto kArrow2_05_34 = SIEGE_SCRIPT(
    "move 529 491 800 500 0 7 0 52;"
    "layer 187;"
    "move 800 500 916 512 7 7 -1 17;"
    "sound 81 7;"
    "move 916 512 916 512 14 10 0 10;"
    "hold");
// This man's two arrow scripts have different shapes. Scene 33 opens with a stand step and flies
// from entry 8, so it needs kArrowFrames25_33; scene 34 flies at once from entry 0 and needs
// kArrowFrames2_01_34. Adding a stand step to the second would also mean changing its list and its
// entry numbers.
constexpr auto kTurmoil2_05 = SIEGE_SCRIPT("random 404 140 0 10 4 100; hold");
// Member 6, at 384 136. From here to member 11 there are no scripts for scenes 33 and 34, and in
// those scenes the men fall back to kReady.
constexpr auto kHit2_06_14 = SIEGE_SCRIPT("stand 384 136 0 1 0 114; stand 384 136 8 8 0 8; hold");
constexpr auto kHit2_06_20 = SIEGE_SCRIPT("stand 384 136 0 1 0 36; stand 384 136 8 8 0 8; hold");
constexpr auto kHit2_06_23 = SIEGE_SCRIPT("stand 384 136 0 1 0 48; stand 384 136 8 8 0 8; hold");
constexpr auto kVolley2_06 = SIEGE_SCRIPT(
    "stand 384 136 0 10 0 10;"
    "stand 384 136 0 1 0 6;"
    "stand 384 136 0 10 0 10;"
    "stand 384 136 0 1 0 6;"
    "stand 384 136 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_06 = SIEGE_SCRIPT("random 384 136 0 10 4 100; hold");
// Member 7, at 372 148. As with the men before him, the three hit scripts differ only in the last
// number of the first step: 114, 36 and 48.
constexpr auto kHit2_07_14 = SIEGE_SCRIPT("stand 372 148 0 1 0 114; stand 372 148 8 8 0 8; hold");
constexpr auto kHit2_07_20 = SIEGE_SCRIPT("stand 372 148 0 1 0 36; stand 372 148 8 8 0 8; hold");
constexpr auto kHit2_07_23 = SIEGE_SCRIPT("stand 372 148 0 1 0 48; stand 372 148 8 8 0 8; hold");
constexpr auto kVolley2_07 = SIEGE_SCRIPT(
    "stand 372 148 0 10 0 10;"
    "stand 372 148 0 1 0 6;"
    "stand 372 148 0 10 0 10;"
    "stand 372 148 0 1 0 6;"
    "stand 372 148 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_07 = SIEGE_SCRIPT("random 372 148 0 10 4 100; hold");
constexpr auto kHit2_08_14 = SIEGE_SCRIPT("stand 348 144 0 1 0 114; stand 348 144 8 8 0 8; hold");
constexpr auto kHit2_08_20 = SIEGE_SCRIPT("stand 348 144 0 1 0 36; stand 348 144 8 8 0 8; hold");
// Member 8's script for scenes 23 and 78. He is one of the men whose pictures change between the
// two: kHitFrames6918 in scene 23 and kHitFrames6950 in scene 78.
constexpr auto kHit2_08_23 = SIEGE_SCRIPT("stand 348 144 0 1 0 48; stand 348 144 8 8 0 8; hold");
constexpr auto kVolley2_08 = SIEGE_SCRIPT(
    "stand 348 144 0 10 0 10;"
    "stand 348 144 0 1 0 6;"
    "stand 348 144 0 10 0 10;"
    "stand 348 144 0 1 0 6;"
    "stand 348 144 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_08 = SIEGE_SCRIPT("random 348 144 0 10 4 100; hold");
// Member 9, at 332 152. His four hit scenes use one list, kHitFrames6950, so only the length of
// the first step sets scenes 14, 20 and 23 apart.
constexpr auto kHit2_09_14 = SIEGE_SCRIPT("stand 332 152 0 1 0 114; stand 332 152 8 8 0 8; hold");
constexpr auto kHit2_09_20 = SIEGE_SCRIPT("stand 332 152 0 1 0 36; stand 332 152 8 8 0 8; hold");
constexpr auto kHit2_09_23 = SIEGE_SCRIPT("stand 332 152 0 1 0 48; stand 332 152 8 8 0 8; hold");
constexpr auto kVolley2_09 = SIEGE_SCRIPT(
    "stand 332 152 0 10 0 10;"
    "stand 332 152 0 1 0 6;"
    "stand 332 152 0 10 0 10;"
    "stand 332 152 0 1 0 6;"
    "stand 332 152 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_09 = SIEGE_SCRIPT("random 332 152 0 10 4 100; hold");
// Member 10 stands to the right of member 9, at x 344 against 332, although the squad as a whole
// runs to the left from member 5 on.
constexpr auto kHit2_10_14 = SIEGE_SCRIPT("stand 344 156 0 1 0 114; stand 344 156 8 8 0 8; hold");
constexpr auto kHit2_10_20 = SIEGE_SCRIPT("stand 344 156 0 1 0 36; stand 344 156 8 8 0 8; hold");
constexpr auto kHit2_10_23 = SIEGE_SCRIPT("stand 344 156 0 1 0 48; stand 344 156 8 8 0 8; hold");
constexpr auto kVolley2_10 = SIEGE_SCRIPT(
    "stand 344 156 0 10 0 10;"
    "stand 344 156 0 1 0 6;"
    "stand 344 156 0 10 0 10;"
    "stand 344 156 0 1 0 6;"
    "stand 344 156 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_10 = SIEGE_SCRIPT("random 344 156 0 10 4 100; hold");
// Member 11 is the left end of the centre squad, at x 296, and has the same y, 156, as member 10.
constexpr auto kHit2_11_14 = SIEGE_SCRIPT("stand 296 156 0 1 0 114; stand 296 156 8 8 0 8; hold");
constexpr auto kHit2_11_20 = SIEGE_SCRIPT("stand 296 156 0 1 0 36; stand 296 156 8 8 0 8; hold");
constexpr auto kHit2_11_23 = SIEGE_SCRIPT("stand 296 156 0 1 0 48; stand 296 156 8 8 0 8; hold");
constexpr auto kVolley2_11 = SIEGE_SCRIPT(
    "stand 296 156 0 10 0 10;"
    "stand 296 156 0 1 0 6;"
    "stand 296 156 0 10 0 10;"
    "stand 296 156 0 1 0 6;"
    "stand 296 156 0 10 0 10;"
    "hold");
constexpr auto kTurmoil2_11 = SIEGE_SCRIPT("random 296 156 0 10 4 100; hold");
// Squad 3 has a single hit scene, 75, with a first step of 29 in all seven men. Each of them
// therefore has three scripts of his own, and moving one means changing eight steps, 2 + 5 + 1,
// besides his row.
constexpr auto kHit3_01_75 = SIEGE_SCRIPT("stand 592 96 0 1 0 29; stand 592 96 8 8 0 8; hold");
// Scene 30's volley. Its steps have the same counts and lengths as those of the other two squads,
// so only the place and the list of pictures differ.
constexpr auto kVolley3_01 = SIEGE_SCRIPT(
    "stand 592 96 0 10 0 10;"
    "stand 592 96 0 1 0 6;"
    "stand 592 96 0 10 0 10;"
    "stand 592 96 0 1 0 6;"
    "stand 592 96 0 10 0 10;"
    "hold");
// Runs over kTurmoilFrames7034. The "10 4" has to agree with that list's four groups of ten, just
// as in the other squads.
constexpr auto kTurmoil3_01 = SIEGE_SCRIPT("random 592 96 0 10 4 100; hold");
// Member 2 of squad 3 is the rightmost defender in these rows, at x 604.
constexpr auto kHit3_02_75 = SIEGE_SCRIPT("stand 604 96 0 1 0 29; stand 604 96 8 8 0 8; hold");
constexpr auto kVolley3_02 = SIEGE_SCRIPT(
    "stand 604 96 0 10 0 10;"
    "stand 604 96 0 1 0 6;"
    "stand 604 96 0 10 0 10;"
    "stand 604 96 0 1 0 6;"
    "stand 604 96 0 10 0 10;"
    "hold");
constexpr auto kTurmoil3_02 = SIEGE_SCRIPT("random 604 96 0 10 4 100; hold");
constexpr auto kHit3_03_75 = SIEGE_SCRIPT("stand 580 100 0 1 0 29; stand 580 100 8 8 0 8; hold");
constexpr auto kVolley3_03 = SIEGE_SCRIPT(
    "stand 580 100 0 10 0 10;"
    "stand 580 100 0 1 0 6;"
    "stand 580 100 0 10 0 10;"
    "stand 580 100 0 1 0 6;"
    "stand 580 100 0 10 0 10;"
    "hold");
constexpr auto kTurmoil3_03 = SIEGE_SCRIPT("random 580 100 0 10 4 100; hold");
// Member 4 shares x 592 with member 1 and stands four units below him, y 100 against 96. The pair
// is also kept apart by layers 21 and 18.
constexpr auto kHit3_04_75 = SIEGE_SCRIPT("stand 592 100 0 1 0 29; stand 592 100 8 8 0 8; hold");
constexpr auto kVolley3_04 = SIEGE_SCRIPT(
    "stand 592 100 0 10 0 10;"
    "stand 592 100 0 1 0 6;"
    "stand 592 100 0 10 0 10;"
    "stand 592 100 0 1 0 6;"
    "stand 592 100 0 10 0 10;"
    "hold");
constexpr auto kTurmoil3_04 = SIEGE_SCRIPT("random 592 100 0 10 4 100; hold");
constexpr auto kHit3_05_75 = SIEGE_SCRIPT("stand 576 104 0 1 0 29; stand 576 104 8 8 0 8; hold");
constexpr auto kVolley3_05 = SIEGE_SCRIPT(
    "stand 576 104 0 10 0 10;"
    "stand 576 104 0 1 0 6;"
    "stand 576 104 0 10 0 10;"
    "stand 576 104 0 1 0 6;"
    "stand 576 104 0 10 0 10;"
    "hold");
constexpr auto kTurmoil3_05 = SIEGE_SCRIPT("random 576 104 0 10 4 100; hold");
// Member 6 breaks the downward run of the squad: y goes from 104 for member 5 back to 100 here,
// while the layer still rises from 22 to 23.
constexpr auto kHit3_06_75 = SIEGE_SCRIPT("stand 568 100 0 1 0 29; stand 568 100 8 8 0 8; hold");
constexpr auto kVolley3_06 = SIEGE_SCRIPT(
    "stand 568 100 0 10 0 10;"
    "stand 568 100 0 1 0 6;"
    "stand 568 100 0 10 0 10;"
    "stand 568 100 0 1 0 6;"
    "stand 568 100 0 10 0 10;"
    "hold");
constexpr auto kTurmoil3_06 = SIEGE_SCRIPT("random 568 100 0 10 4 100; hold");
constexpr auto kHit3_07_75 = SIEGE_SCRIPT("stand 556 104 0 1 0 29; stand 556 104 8 8 0 8; hold");
constexpr auto kVolley3_07 = SIEGE_SCRIPT(
    "stand 556 104 0 10 0 10;"
    "stand 556 104 0 1 0 6;"
    "stand 556 104 0 10 0 10;"
    "stand 556 104 0 1 0 6;"
    "stand 556 104 0 10 0 10;"
    "hold");
// The last script of the squads. The place 556 104 is the left end of squad 3, still well to the
// right of the centre squad, whose men end at x 448.
constexpr auto kTurmoil3_07 = SIEGE_SCRIPT("random 556 104 0 10 4 100; hold");

// ------------------------------------------------------------ create modes

SiegeCreateMode Squad1Mode(int s) {
  // The whole chain of comparisons is the condition of the ?: operator. Five of the scenes have an
  // entry of their own in the squad's choice tables; 193 has none, so there the men animate with
  // the full-range entry, kReady over the stand pictures. A scene added to the tables must be
  // added here too, or the man will be created still.
  return s == 14 || s == 17 || s == 31 || s == 81 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// For members 1 to 5 of the centre squad. It differs from Squad2Mode only in also animating scenes
// 33 and 34, the two for which these men have arrow scripts.
SiegeCreateMode Squad2ArcherMode(int s) {
  // The ranges include both ends, like the firstScene and lastScene pairs in the tables: 68, 69
  // and 70 animate, 67 and 71 do not.
  if (s == 14 || s == 20 || s == 23 || (s >= 32 && s <= 34) || (s >= 68 && s <= 70) || s == 78) return kSiegeAnimate;
  // Scenes 182 and 193 animate in all three squads. Scene 182 has its turmoil entry, while 193
  // takes the table's full-range entry.
  return s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// For members 6 to 11 of the centre squad, who have no arrow. Scenes 33 and 34 give kSiegeStill
// here, which agrees with their tables: those scenes reach only the full-range entry.
SiegeCreateMode Squad2Mode(int s) {
  // Tests scene 32 alone where the archers' version tests 32 to 34. If one of these men is given
  // an arrow, his row must switch to Squad2ArcherMode.
  if (s == 14 || s == 20 || s == 23 || s == 32 || (s >= 68 && s <= 70) || s == 78) return kSiegeAnimate;
  return s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// Squad 3 takes part in fewer scenes. In scene 14, for example, the other two squads animate and
// flinch, while this one is created still and gets kReady.
SiegeCreateMode Squad3Mode(int s) { return s == 30 || s == 75 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill; }

// Two pairs shared by all the rows. Both ends of the first are in use: 5532 in the scene 34 arrow
// lists and 5665 in the lists with eight extra pictures in front. The men's own pictures, from
// 6654 to 7137, lie inside the second pair. A picture added outside both pairs needs a pair that
// covers it.
constexpr std::pair<int, int> kDefDoheiRange[] = {{5532, 5665}, {6606, 7145}};

// ------------------------------------------------------------------- rows

constexpr SiegeSceneChoice kDefDohei1_01Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_01_14), .frames = Fl(kHitFrames6738)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_01_17), .frames = Fl(kHitFrames6738)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_01_81), .frames = Fl(kHitFrames6738)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_01), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_01), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// The table of member 2. The last entry runs from INT_MIN to INT_MAX and so overlaps the ones
// above it; it has to stay last for a search that takes the first match, or the hit, volley and
// turmoil entries would never be reached. With it in place, any scene number finds an entry.
constexpr SiegeSceneChoice kDefDohei1_02Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_02_14), .frames = Fl(kHitFrames6778)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_02_17), .frames = Fl(kHitFrames6778)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_02_81), .frames = Fl(kHitFrames6778)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_02), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_02), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// Each entry pairs a script with a list, and the two must agree in length: hit scripts reach entry
// 15, volleys entry 9, turmoil entry 39 and kReady entry 7. Swapping kHitFrames6770 for a firing
// list here would leave the script pointing past the end.
constexpr SiegeSceneChoice kDefDohei1_03Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_03_14), .frames = Fl(kHitFrames6770)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_03_17), .frames = Fl(kHitFrames6770)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_03_81), .frames = Fl(kHitFrames6770)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_03), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_03), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// Scenes 14, 17 and 81 have separate entries because their scripts differ in the first step,
// although the list is the same for all three.
constexpr SiegeSceneChoice kDefDohei1_04Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_04_14), .frames = Fl(kHitFrames6738)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_04_17), .frames = Fl(kHitFrames6738)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_04_81), .frames = Fl(kHitFrames6738)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_04), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_04), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// Same lists as member 3; only the scripts differ, since they hold this man's place, 48 168.
constexpr SiegeSceneChoice kDefDohei1_05Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_05_14), .frames = Fl(kHitFrames6770)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_05_17), .frames = Fl(kHitFrames6770)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_05_81), .frames = Fl(kHitFrames6770)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_05), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_05), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// Scene 17 takes kHitFrames6730 while scenes 14 and 81 take kHitFrames6770, so this man does not
// flinch the same way in each hit scene.
constexpr SiegeSceneChoice kDefDohei1_06Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_06_14), .frames = Fl(kHitFrames6770)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_06_17), .frames = Fl(kHitFrames6730)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_06_81), .frames = Fl(kHitFrames6770)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_06), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_06), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// Two hit lists again: kHitFrames6754 for scenes 14 and 17, and kHitFrames6738 for scene 81.
constexpr SiegeSceneChoice kDefDohei1_07Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_07_14), .frames = Fl(kHitFrames6754)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_07_17), .frames = Fl(kHitFrames6754)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_07_81), .frames = Fl(kHitFrames6738)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_07), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_07), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// The last table of squad 1. Like the others it has no entry for scene 193, which Squad1Mode
// animates, so that scene shows kReady with kStandFrames6714.
constexpr SiegeSceneChoice kDefDohei1_08Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit1_08_14), .frames = Fl(kHitFrames6770)},
    {.firstScene = 17, .lastScene = 17, .variant = -1, .script = Sc(kHit1_08_17), .frames = Fl(kHitFrames6770)},
    {.firstScene = 81, .lastScene = 81, .variant = -1, .script = Sc(kHit1_08_81), .frames = Fl(kHitFrames6770)},
    {.firstScene = 31, .lastScene = 31, .variant = -1, .script = Sc(kVolley1_08), .frames = Fl(kFiringFrames6654)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_08), .frames = Fl(kTurmoilFrames6674)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6714)},
};
// The centre squad's archers have ten entries. Scene 78 borrows the scene 23 script with other
// pictures, and scenes 68 to 70 borrow the scene 32 volley with kFiringFrames6814. In scenes 33
// and 34 the man's own pictures give way to the arrow's, so this one member draws the arrow in
// place of the man.
constexpr SiegeSceneChoice kDefDohei2_01Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_01_14), .frames = Fl(kHitFrames6958)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_01_20), .frames = Fl(kHitFrames6958)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_01_23), .frames = Fl(kHitFrames6958)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_01_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_01), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_01), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 33, .lastScene = 33, .variant = -1, .script = Sc(kArrow2_01_33), .frames = Fl(kArrowFrames2_01_33)},
    {.firstScene = 34, .lastScene = 34, .variant = -1, .script = Sc(kArrow2_01_34), .frames = Fl(kArrowFrames2_01_34)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_01), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Scene 33 uses kArrowFrames17_33 and scene 34 shares member 1's list. Both scripts of this man
// fly from entry 0 at once, which is what these two lists are laid out for.
constexpr SiegeSceneChoice kDefDohei2_02Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_02_14), .frames = Fl(kHitFrames6926)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_02_20), .frames = Fl(kHitFrames6926)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_02_23), .frames = Fl(kHitFrames6926)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_02_23), .frames = Fl(kHitFrames6918)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_02), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_02), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 33, .lastScene = 33, .variant = -1, .script = Sc(kArrow2_02_33), .frames = Fl(kArrowFrames17_33)},
    {.firstScene = 34, .lastScene = 34, .variant = -1, .script = Sc(kArrow2_02_34), .frames = Fl(kArrowFrames2_01_34)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_02), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// The only table that pairs both arrow scenes with the longer lists, 25 pictures for scene 33 and
// 32 for scene 34, because both scripts open with a stand step. Script and list must be changed
// together.
constexpr SiegeSceneChoice kDefDohei2_03Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_03_14), .frames = Fl(kHitFrames6950)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_03_20), .frames = Fl(kHitFrames6950)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_03_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_03_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_03), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_03), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 33, .lastScene = 33, .variant = -1, .script = Sc(kArrow2_03_33), .frames = Fl(kArrowFrames25_33)},
    {.firstScene = 34, .lastScene = 34, .variant = -1, .script = Sc(kArrow2_03_34), .frames = Fl(kArrowFrames32_34)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_03), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Scenes 23 and 78 have the same script and the same list for this man, so they look alike; for
// member 1 the list differs between the two.
constexpr SiegeSceneChoice kDefDohei2_04Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_04_14), .frames = Fl(kHitFrames6950)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_04_20), .frames = Fl(kHitFrames6950)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_04_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_04_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_04), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_04), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 33, .lastScene = 33, .variant = -1, .script = Sc(kArrow2_04_33), .frames = Fl(kArrowFrames17_33)},
    {.firstScene = 34, .lastScene = 34, .variant = -1, .script = Sc(kArrow2_04_34), .frames = Fl(kArrowFrames2_01_34)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_04), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// The arrow lists have different layouts here: scene 33 takes the one with eight pictures in
// front, scene 34 the one without, in line with the two scripts.
constexpr SiegeSceneChoice kDefDohei2_05Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_05_14), .frames = Fl(kHitFrames6918)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_05_20), .frames = Fl(kHitFrames6918)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_05_23), .frames = Fl(kHitFrames6918)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_05_23), .frames = Fl(kHitFrames6918)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_05), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_05), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 33, .lastScene = 33, .variant = -1, .script = Sc(kArrow2_05_33), .frames = Fl(kArrowFrames25_33)},
    {.firstScene = 34, .lastScene = 34, .variant = -1, .script = Sc(kArrow2_05_34), .frames = Fl(kArrowFrames2_01_34)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_05), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Eight entries, since there are none for scenes 33 and 34. Those two drop to the last entry and
// show the man standing ready, and Squad2Mode creates him still for them.
constexpr SiegeSceneChoice kDefDohei2_06Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_06_14), .frames = Fl(kHitFrames6950)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_06_20), .frames = Fl(kHitFrames6950)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_06_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_06_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_06), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_06), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_06), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Identical to member 6's table in scenes and lists; only the scripts, with their own place,
// differ.
constexpr SiegeSceneChoice kDefDohei2_07Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_07_14), .frames = Fl(kHitFrames6950)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_07_20), .frames = Fl(kHitFrames6950)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_07_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_07_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_07), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_07), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_07), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Scene 78 switches to kHitFrames6950, while the other hit scenes keep kHitFrames6918. The script,
// kHit2_08_23, stays the same.
constexpr SiegeSceneChoice kDefDohei2_08Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_08_14), .frames = Fl(kHitFrames6918)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_08_20), .frames = Fl(kHitFrames6918)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_08_23), .frames = Fl(kHitFrames6918)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_08_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_08), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_08), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_08), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// One hit list serves all four hit scenes, so scenes 23 and 78 come out the same for this man.
constexpr SiegeSceneChoice kDefDohei2_09Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_09_14), .frames = Fl(kHitFrames6950)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_09_20), .frames = Fl(kHitFrames6950)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_09_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_09_23), .frames = Fl(kHitFrames6950)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_09), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_09), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_09), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Scene 78 uses kHitFrames6926, the list that member 2 has for his other hit scenes.
constexpr SiegeSceneChoice kDefDohei2_10Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_10_14), .frames = Fl(kHitFrames6918)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_10_20), .frames = Fl(kHitFrames6918)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_10_23), .frames = Fl(kHitFrames6918)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_10_23), .frames = Fl(kHitFrames6926)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_10), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_10), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_10), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// The two hit lists named here, kHitFrames6934 and kHitFrames6942, are used by no other man.
constexpr SiegeSceneChoice kDefDohei2_11Choices[] = {
    {.firstScene = 14, .lastScene = 14, .variant = -1, .script = Sc(kHit2_11_14), .frames = Fl(kHitFrames6934)},
    {.firstScene = 20, .lastScene = 20, .variant = -1, .script = Sc(kHit2_11_20), .frames = Fl(kHitFrames6934)},
    {.firstScene = 23, .lastScene = 23, .variant = -1, .script = Sc(kHit2_11_23), .frames = Fl(kHitFrames6934)},
    {.firstScene = 78, .lastScene = 78, .variant = -1, .script = Sc(kHit2_11_23), .frames = Fl(kHitFrames6942)},
    {.firstScene = 32, .lastScene = 32, .variant = -1, .script = Sc(kVolley2_11), .frames = Fl(kFiringFrames6834)},
    {.firstScene = 68, .lastScene = 70, .variant = -1, .script = Sc(kVolley2_11), .frames = Fl(kFiringFrames6814)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_11), .frames = Fl(kTurmoilFrames6854)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames6894)},
};
// Squad 3 needs four entries: its hit in scene 75, its volley in scene 30, the turmoil and the
// full range. The entries need not be in scene order, since the three single scenes do not
// overlap; only the place of the last one matters.
constexpr SiegeSceneChoice kDefDohei3_01Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_01_75), .frames = Fl(kHitFrames7130)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_01), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_01), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
// Differs from member 1's table in its hit list, kHitFrames7098, as well as in the place held by
// its scripts.
constexpr SiegeSceneChoice kDefDohei3_02Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_02_75), .frames = Fl(kHitFrames7098)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_02), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_02), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
constexpr SiegeSceneChoice kDefDohei3_03Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_03_75), .frames = Fl(kHitFrames7130)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_03), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_03), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
// The one table that uses kHitFrames7106.
constexpr SiegeSceneChoice kDefDohei3_04Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_04_75), .frames = Fl(kHitFrames7106)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_04), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_04), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
constexpr SiegeSceneChoice kDefDohei3_05Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_05_75), .frames = Fl(kHitFrames7098)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_05), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_05), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
constexpr SiegeSceneChoice kDefDohei3_06Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_06_75), .frames = Fl(kHitFrames7130)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_06), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_06), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};
// Variant is -1 in this table as in all the others, in keeping with hasVariant = false in the
// rows. The scene number alone tells the entries apart.
constexpr SiegeSceneChoice kDefDohei3_07Choices[] = {
    {.firstScene = 75, .lastScene = 75, .variant = -1, .script = Sc(kHit3_07_75), .frames = Fl(kHitFrames7130)},
    {.firstScene = 30, .lastScene = 30, .variant = -1, .script = Sc(kVolley3_07), .frames = Fl(kFiringFrames7014)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_07), .frames = Fl(kTurmoilFrames7034)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kReady), .frames = Fl(kStandFrames7074)},
};

// The start place repeats the one in the man's scripts and is what kReady relies on, as that
// script names no place. pictureId is the first picture of the squad's stand list. The named
// fields must stay in the order in which SiegeMemberRow declares them, or the code will not
// compile.
const SiegeMemberRow kDefDohei1_01{.name = "CWarKoujousenDefDoheiUnitVO1_01",
                                   .pictureId = 6714,
                                   .startX = 96,
                                   .startY = 152,
                                   .layer = 46,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_01Choices,
                                   .pictureRanges = kDefDoheiRange};
// The layer goes up by one from man to man: 46 for member 1, 47 here and 53 for member 8. It
// follows the member number and not startY, since member 7 has y 168 after member 6's 176.
const SiegeMemberRow kDefDohei1_02{.name = "CWarKoujousenDefDoheiUnitVO1_02",
                                   .pictureId = 6714,
                                   .startX = 108,
                                   .startY = 156,
                                   .layer = 47,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_02Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei1_03{.name = "CWarKoujousenDefDoheiUnitVO1_03",
                                   .pictureId = 6714,
                                   .startX = 76,
                                   .startY = 160,
                                   .layer = 48,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_03Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei1_04{.name = "CWarKoujousenDefDoheiUnitVO1_04",
                                   .pictureId = 6714,
                                   .startX = 84,
                                   .startY = 164,
                                   .layer = 49,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_04Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei1_05{.name = "CWarKoujousenDefDoheiUnitVO1_05",
                                   .pictureId = 6714,
                                   .startX = 48,
                                   .startY = 168,
                                   .layer = 50,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_05Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei1_06{.name = "CWarKoujousenDefDoheiUnitVO1_06",
                                   .pictureId = 6714,
                                   .startX = 36,
                                   .startY = 176,
                                   .layer = 51,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_06Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei1_07{.name = "CWarKoujousenDefDoheiUnitVO1_07",
                                   .pictureId = 6714,
                                   .startX = 0,
                                   .startY = 168,
                                   .layer = 52,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_07Choices,
                                   .pictureRanges = kDefDoheiRange};
// startX is negative, as in this man's scripts, so the field has to be a signed type.
const SiegeMemberRow kDefDohei1_08{.name = "CWarKoujousenDefDoheiUnitVO1_08",
                                   .pictureId = 6714,
                                   .startX = -24,
                                   .startY = 180,
                                   .layer = 53,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad1Mode,
                                   .choices = kDefDohei1_08Choices,
                                   .pictureRanges = kDefDoheiRange};
// The centre squad takes layers 30 to 40, between squad 3's 18 to 24 and squad 1's 46 to 53. The
// three blocks do not touch, so men of different squads never share a layer. Members 1 to 5 use
// Squad2ArcherMode because their tables have entries for scenes 33 and 34.
const SiegeMemberRow kDefDohei2_01{.name = "CWarKoujousenDefDoheiUnitVO2_01",
                                   .pictureId = 6894,
                                   .startX = 420,
                                   .startY = 120,
                                   .layer = 30,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2ArcherMode,
                                   .choices = kDefDohei2_01Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_02{.name = "CWarKoujousenDefDoheiUnitVO2_02",
                                   .pictureId = 6894,
                                   .startX = 448,
                                   .startY = 120,
                                   .layer = 31,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2ArcherMode,
                                   .choices = kDefDohei2_02Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_03{.name = "CWarKoujousenDefDoheiUnitVO2_03",
                                   .pictureId = 6894,
                                   .startX = 432,
                                   .startY = 128,
                                   .layer = 32,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2ArcherMode,
                                   .choices = kDefDohei2_03Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_04{.name = "CWarKoujousenDefDoheiUnitVO2_04",
                                   .pictureId = 6894,
                                   .startX = 428,
                                   .startY = 132,
                                   .layer = 33,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2ArcherMode,
                                   .choices = kDefDohei2_04Choices,
                                   .pictureRanges = kDefDoheiRange};
// The last row with Squad2ArcherMode. In scenes 33 and 34 the script takes the place of startX and
// startY with the arrow's own start, 529 491, and later changes the layer from 34 to 187.
const SiegeMemberRow kDefDohei2_05{.name = "CWarKoujousenDefDoheiUnitVO2_05",
                                   .pictureId = 6894,
                                   .startX = 404,
                                   .startY = 140,
                                   .layer = 34,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2ArcherMode,
                                   .choices = kDefDohei2_05Choices,
                                   .pictureRanges = kDefDoheiRange};
// From this row on the mode is Squad2Mode. Mode and table go together: Squad2ArcherMode here would
// animate scenes 33 and 34, for which this man has no entry but the full range.
const SiegeMemberRow kDefDohei2_06{.name = "CWarKoujousenDefDoheiUnitVO2_06",
                                   .pictureId = 6894,
                                   .startX = 384,
                                   .startY = 136,
                                   .layer = 35,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_06Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_07{.name = "CWarKoujousenDefDoheiUnitVO2_07",
                                   .pictureId = 6894,
                                   .startX = 372,
                                   .startY = 148,
                                   .layer = 36,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_07Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_08{.name = "CWarKoujousenDefDoheiUnitVO2_08",
                                   .pictureId = 6894,
                                   .startX = 348,
                                   .startY = 144,
                                   .layer = 37,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_08Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_09{.name = "CWarKoujousenDefDoheiUnitVO2_09",
                                   .pictureId = 6894,
                                   .startX = 332,
                                   .startY = 152,
                                   .layer = 38,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_09Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei2_10{.name = "CWarKoujousenDefDoheiUnitVO2_10",
                                   .pictureId = 6894,
                                   .startX = 344,
                                   .startY = 156,
                                   .layer = 39,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_10Choices,
                                   .pictureRanges = kDefDoheiRange};
// The last of eleven rows in the centre squad; its layer, 40, is 30 plus the ten men before it.
const SiegeMemberRow kDefDohei2_11{.name = "CWarKoujousenDefDoheiUnitVO2_11",
                                   .pictureId = 6894,
                                   .startX = 296,
                                   .startY = 156,
                                   .layer = 40,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad2Mode,
                                   .choices = kDefDohei2_11Choices,
                                   .pictureRanges = kDefDoheiRange};
// Squad 3 has the lowest layers, starting at 18, and the smallest y values, 96 to 104. Its
// pictureId is 7074, the first picture of its own stand list.
const SiegeMemberRow kDefDohei3_01{.name = "CWarKoujousenDefDoheiUnitVO3_01",
                                   .pictureId = 7074,
                                   .startX = 592,
                                   .startY = 96,
                                   .layer = 18,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_01Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei3_02{.name = "CWarKoujousenDefDoheiUnitVO3_02",
                                   .pictureId = 7074,
                                   .startX = 604,
                                   .startY = 96,
                                   .layer = 19,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_02Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei3_03{.name = "CWarKoujousenDefDoheiUnitVO3_03",
                                   .pictureId = 7074,
                                   .startX = 580,
                                   .startY = 100,
                                   .layer = 20,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_03Choices,
                                   .pictureRanges = kDefDoheiRange};
// Same startX as member 1 of the squad; y 100 and layer 21 keep the two apart.
const SiegeMemberRow kDefDohei3_04{.name = "CWarKoujousenDefDoheiUnitVO3_04",
                                   .pictureId = 7074,
                                   .startX = 592,
                                   .startY = 100,
                                   .layer = 21,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_04Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei3_05{.name = "CWarKoujousenDefDoheiUnitVO3_05",
                                   .pictureId = 7074,
                                   .startX = 576,
                                   .startY = 104,
                                   .layer = 22,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_05Choices,
                                   .pictureRanges = kDefDoheiRange};
const SiegeMemberRow kDefDohei3_06{.name = "CWarKoujousenDefDoheiUnitVO3_06",
                                   .pictureId = 7074,
                                   .startX = 568,
                                   .startY = 100,
                                   .layer = 23,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_06Choices,
                                   .pictureRanges = kDefDoheiRange};
// A new man after this one needs his scripts, a table, a row with a free layer and an entry in
// kRows.
const SiegeMemberRow kDefDohei3_07{.name = "CWarKoujousenDefDoheiUnitVO3_07",
                                   .pictureId = 7074,
                                   .startX = 556,
                                   .startY = 104,
                                   .layer = 24,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = Squad3Mode,
                                   .choices = kDefDohei3_07Choices,
                                   .pictureRanges = kDefDoheiRange};

// The 26 men in order: eight, eleven and seven. A row that is not named here does not reach the
// caller. The array holds only addresses of objects that live as long as the program, so it can be
// constexpr although the rows themselves are declared const.
constexpr const SiegeMemberRow* kRows[] = {
    &kDefDohei1_01, &kDefDohei1_02, &kDefDohei1_03, &kDefDohei1_04, &kDefDohei1_05, &kDefDohei1_06, &kDefDohei1_07,
    &kDefDohei1_08, &kDefDohei2_01, &kDefDohei2_02, &kDefDohei2_03, &kDefDohei2_04, &kDefDohei2_05, &kDefDohei2_06,
    &kDefDohei2_07, &kDefDohei2_08, &kDefDohei2_09, &kDefDohei2_10, &kDefDohei2_11, &kDefDohei3_01, &kDefDohei3_02,
    &kDefDohei3_03, &kDefDohei3_04, &kDefDohei3_05, &kDefDohei3_06, &kDefDohei3_07,
};

}  // namespace defence_crossbow
}  // namespace

// Returns a view of kRows, not a copy; it stays valid for the whole run and the caller must not
// free anything. The array sits in an unnamed namespace, so this function is the way to it from
// outside. GetSiegeDefenceRows calls it once, while building its list, and puts these rows after
// the infantry and missile rows and before the turncoats. That function's file declares this one
// by hand, so a change of signature must be made in both places.
std::span<const SiegeMemberRow* const> GetSiegeDefenceCrossbowRows() { return defence_crossbow::kRows; }
