// The defending infantry on the castle wall: three sections (left, centre
// and right) that stand, flinch under the attackers' blows, mill in turmoil
// and stand ready; the centre's first five sally out of the gate and the
// right's first four rush along the wall top; two members throw stones
// down the wall. The first of the centre also shows the whole section
// heaving stones when both stone members fly.
#include <array>
#include <climits>
#include <span>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {
namespace defence_infantry {

// ------------------------------------------------------------ frame lists

constexpr int kCentreGroupFrames[] = {6416, 6417, 6418, 6419, 6420, 6421, 6422, 6423, 6424, 6425};
// A reaction list has two halves of eight: indices 0 to 7 are the stand pictures, 8 to 15 the blow
// itself. The kReact scripts rely on that split: they wait on index 0, then play eight pictures
// from index 8, so with this list the wait shows 6096 and the blow runs from 6160 to 6167. The
// number in the name is the first picture of the second half. Without the stand half, index 8
// would lie past the end.
constexpr int kReactFrames6160[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6160, 6161, 6162, 6163, 6164, 6165, 6166, 6167};
// The commonest left reaction: nine of the sixteen left members (5 to 9, 12, 13, 15 and 16) take
// it in scenes 13 and 16, while members 1, 4 and 14 take it in scene 80 instead.
constexpr int kReactFrames6152[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6152, 6153, 6154, 6155, 6156, 6157, 6158, 6159};
// Forty pictures in four blocks of ten, matching the "0 10 4" in the turmoil scripts: start at
// index 0, ten pictures to a block, four blocks. The blocks are not in ascending order; the second
// comes first and the fourth before the third, so block 0 is 6036 to 6045 and block 1 is 6026 to
// 6035. The name carries the lowest number, not the first entry. The other three turmoil lists use
// the same swapped order.
constexpr int kTurmoilFrames6026[] = {6036, 6037, 6038, 6039, 6040, 6041, 6042, 6043, 6044, 6045,
                                      6026, 6027, 6028, 6029, 6030, 6031, 6032, 6033, 6034, 6035,
                                      6056, 6057, 6058, 6059, 6060, 6061, 6062, 6063, 6064, 6065,
                                      6046, 6047, 6048, 6049, 6050, 6051, 6052, 6053, 6054, 6055};
// Eight pictures because kIdle cycles "0 8". They are also the first half of the left reaction
// lists, and 6096 is the pictureId of the left rows, so a member goes from standing to the wait
// before a blow on the same picture.
constexpr int kStandFrames6096[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103};
// Used in one place only: the second left member in scene 16, which sets him apart from his
// neighbours in that scene.
constexpr int kReactFrames6128[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6128, 6129, 6130, 6131, 6132, 6133, 6134, 6135};
// Shared by three left members: member 3 takes it in his three reaction scenes, member 10 in 13
// and 16, and member 2 in 80.
constexpr int kReactFrames6120[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6120, 6121, 6122, 6123, 6124, 6125, 6126, 6127};
// The counterpart of kReactFrames6152: the nine left members who take 6152 in scenes 13 and 16
// take this one in scene 80. Members 4, 11 and 14 use it in scenes 13 and 16.
constexpr int kReactFrames6136[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6136, 6137, 6138, 6139, 6140, 6141, 6142, 6143};
// Scene 80 of left members 10 and 11 only.
constexpr int kReactFrames6144[] = {6096, 6097, 6098, 6099, 6100, 6101, 6102, 6103,
                                    6144, 6145, 6146, 6147, 6148, 6149, 6150, 6151};
// A sally list holds its phases back to back, and the scripts address them by index: 0 to 6 is the
// run (4506 to 4512), 7 to 16 the ten strike pictures (4548 to 4557). A script with "0 7" for
// running and "7 10" for the strike therefore fits this list exactly, 7 + 10 = 17. The name gives
// the first user, centre member 1 in scene 27; members 2 and 5 share it.
constexpr int kSallyFrames2_01_27[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4548, 4549,
                                       4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
// Same run as the list for 27 but with the strike 4558 to 4567. Its layout is again 7 + 10, so it
// also serves scripts of other scenes with that shape: centre members 1, 2 and 4 in scene 28, and
// members 1, 2 and 3 in scene 184.
constexpr int kSallyFrames2_01_28[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4558, 4559,
                                       4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567};
// Three phases, 7 + 7 + 10 = 24: the run at index 0, a second run at index 7 (4480, then 4493 to
// 4498) and the strike at index 14. Scripts for this list must strike with "14 10"; "7 10" would
// play the second run and the first three strike pictures.
constexpr int kSallyFrames2_01_29[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4480, 4493, 4494, 4495, 4496,
                                       4497, 4498, 4528, 4529, 4530, 4531, 4532, 4533, 4534, 4535, 4536, 4537};
// The two runs of the list for 29 joined to the strike of the list for 27 (4548 to 4557), again 7
// + 7 + 10. Centre members 1, 2 and 5 use it in scenes 183 and 188.
constexpr int kSallyFrames2_01_183[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4480, 4493, 4494, 4495, 4496,
                                        4497, 4498, 4548, 4549, 4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
// The centre's version of the sixteen-picture layout, with the centre's own stand pictures 6256 to
// 6263 in front. It is the usual choice for scenes 19 and 22, and members 2 and 6 take it in scene
// 77.
constexpr int kReactFrames6312[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263,
                                    6312, 6313, 6314, 6315, 6316, 6317, 6318, 6319};
// Used in scene 77 by the eight centre members 1, 3, 5, 7 and 9 to 12, who take kReactFrames6312
// in scenes 19 and 22.
constexpr int kReactFrames6296[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263,
                                    6296, 6297, 6298, 6299, 6300, 6301, 6302, 6303};
// The centre's turmoil, laid out as the left's: block 0 is 6206 to 6215, block 1 is 6196 to 6205,
// block 2 is 6226 to 6235 and block 3 is 6216 to 6225.
constexpr int kTurmoilFrames6196[] = {6206, 6207, 6208, 6209, 6210, 6211, 6212, 6213, 6214, 6215,
                                      6196, 6197, 6198, 6199, 6200, 6201, 6202, 6203, 6204, 6205,
                                      6226, 6227, 6228, 6229, 6230, 6231, 6232, 6233, 6234, 6235,
                                      6216, 6217, 6218, 6219, 6220, 6221, 6222, 6223, 6224, 6225};
// The centre's stand pictures. 6256 is the pictureId of the twelve centre rows as well, so a
// change to one calls for a change to the other and to the first halves of the centre's reaction
// lists.
constexpr int kStandFrames6256[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263};
// Centre member 2 alone uses this, in scenes 19 and 22.
constexpr int kReactFrames6304[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263,
                                    6304, 6305, 6306, 6307, 6308, 6309, 6310, 6311};
// Eight extra pictures (4568 to 4575) stand in front of the run and strike, which moves the
// offsets: run at index 8, strike at index 15, 8 + 7 + 10 = 25. It suits scripts that open with a
// short wait on index 0 and then move with "8 7". Centre members 3 and 4 use it in scene 27 and in
// scene 183.
constexpr int kSallyFrames2_03_27[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4506, 4507, 4508, 4509, 4510,
                                       4511, 4512, 4548, 4549, 4550, 4551, 4552, 4553, 4554, 4555, 4556, 4557};
// The waiting layout (8 + 7 + 10) with the strike 4558 to 4567. Members 3 and 5 take it in scene
// 28 and member 4 in scene 184; their scripts there all open with a wait on index 0.
constexpr int kSallyFrames2_03_28[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4506, 4507, 4508, 4509, 4510,
                                       4511, 4512, 4558, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567};
// The longest sally list, 8 + 7 + 7 + 10 = 32: wait at index 0, first run at 8, second run (4513
// to 4519) at 15, strike (4528 to 4537) at 22. Only the script of centre member 3 for scene 29
// uses these four offsets.
constexpr int kSallyFrames2_03_29[] = {4568, 4569, 4570, 4571, 4572, 4573, 4574, 4575, 4506, 4507, 4508,
                                       4509, 4510, 4511, 4512, 4513, 4514, 4515, 4516, 4517, 4518, 4519,
                                       4528, 4529, 4530, 4531, 4532, 4533, 4534, 4535, 4536, 4537};
// The same phases as the list above without the eight waiting pictures, so its offsets are 0, 7
// and 14. Centre member 4 starts running at once in scene 29 and therefore needs this shorter
// list.
constexpr int kSallyFrames2_04_29[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4513, 4514, 4515, 4516, 4517,
                                       4518, 4519, 4528, 4529, 4530, 4531, 4532, 4533, 4534, 4535, 4536, 4537};
// Centre member 8 uses it in his three reaction scenes. Member 4 uses it in 22 and 77 but not in
// 19.
constexpr int kReactFrames6280[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263,
                                    6280, 6281, 6282, 6283, 6284, 6285, 6286, 6287};
// Two runs, 4506 to 4512 and 4513 to 4519, then the strike 4558 to 4567: 7 + 7 + 10 = 24. Centre
// member 5 is the one who changes to a second run in scene 184, so he can't share the 17-picture
// list that members 1 to 3 use there.
constexpr int kSallyFrames2_05_184[] = {4506, 4507, 4508, 4509, 4510, 4511, 4512, 4513, 4514, 4515, 4516, 4517,
                                        4518, 4519, 4558, 4559, 4560, 4561, 4562, 4563, 4564, 4565, 4566, 4567};
// Centre member 6 alone uses this, in scenes 19 and 22.
constexpr int kReactFrames6288[] = {6256, 6257, 6258, 6259, 6260, 6261, 6262, 6263,
                                    6288, 6289, 6290, 6291, 6292, 6293, 6294, 6295};
// Run along the wall top at index 0 (6498 to 6504), strike at index 7 (6526 to 6535), 7 + 10 = 17.
// The twelve rush scripts of right members 1 to 4 share it because they all use "0 7" and then "7
// 10". The strike pictures are the same as block 1 of kTurmoilFrames6526.
constexpr int kRushFrames[] = {6498, 6499, 6500, 6501, 6502, 6503, 6504, 6526, 6527,
                               6528, 6529, 6530, 6531, 6532, 6533, 6534, 6535};
// For right members 1 and 3 in scenes 13 and 16. The first four right members have their own stand
// pictures, 6566 to 6573, apart from those of members 5 to 17, so their lists can't be swapped
// with the later ones without changing the figure shown during the wait.
constexpr int kReactFrames6598[] = {6566, 6567, 6568, 6569, 6570, 6571, 6572, 6573,
                                    6598, 6599, 6600, 6601, 6602, 6603, 6604, 6605};
// Serves both pairs of the front four at different times: members 2 and 4 in scenes 13 and 16,
// members 1 and 3 in scene 74.
constexpr int kReactFrames6590[] = {6566, 6567, 6568, 6569, 6570, 6571, 6572, 6573,
                                    6590, 6591, 6592, 6593, 6594, 6595, 6596, 6597};
// Turmoil for right members 1 to 4 only; members 5 to 17 use kTurmoilFrames6356. The block order
// is again second, first, fourth, third.
constexpr int kTurmoilFrames6526[] = {6536, 6537, 6538, 6539, 6540, 6541, 6542, 6543, 6544, 6545,
                                      6526, 6527, 6528, 6529, 6530, 6531, 6532, 6533, 6534, 6535,
                                      6556, 6557, 6558, 6559, 6560, 6561, 6562, 6563, 6564, 6565,
                                      6546, 6547, 6548, 6549, 6550, 6551, 6552, 6553, 6554, 6555};
// Stand pictures for right members 1 to 4, whose rows carry 6566 as pictureId.
constexpr int kStandFrames6566[] = {6566, 6567, 6568, 6569, 6570, 6571, 6572, 6573};
// Scene 74 of right members 2 and 4. Here the two halves happen to follow on without a gap, 6566
// to 6581, but the scripts still treat them as two groups of eight.
constexpr int kReactFrames6574[] = {6566, 6567, 6568, 6569, 6570, 6571, 6572, 6573,
                                    6574, 6575, 6576, 6577, 6578, 6579, 6580, 6581};
// From here on the lists belong to right members 5 to 17, whose stand pictures are 6426 to 6433.
// Members 5 and 9 use this one in scenes 13 and 16; member 7 and members 10 to 17 use it in scene
// 74.
constexpr int kReactFrames6466[] = {6426, 6427, 6428, 6429, 6430, 6431, 6432, 6433,
                                    6466, 6467, 6468, 6469, 6470, 6471, 6472, 6473};
// Right member 6 uses it in his three reaction scenes, and members 5 and 8 use it in scene 74.
constexpr int kReactFrames6450[] = {6426, 6427, 6428, 6429, 6430, 6431, 6432, 6433,
                                    6450, 6451, 6452, 6453, 6454, 6455, 6456, 6457};
// Turmoil for right members 5 to 17. With ten pictures to a block, index 20 is the start of block
// 2, picture 6386.
constexpr int kTurmoilFrames6356[] = {6366, 6367, 6368, 6369, 6370, 6371, 6372, 6373, 6374, 6375,
                                      6356, 6357, 6358, 6359, 6360, 6361, 6362, 6363, 6364, 6365,
                                      6386, 6387, 6388, 6389, 6390, 6391, 6392, 6393, 6394, 6395,
                                      6376, 6377, 6378, 6379, 6380, 6381, 6382, 6383, 6384, 6385};
// Stand pictures for right members 5 to 17, matching the pictureId 6426 in their rows.
constexpr int kStandFrames6426[] = {6426, 6427, 6428, 6429, 6430, 6431, 6432, 6433};
// The commonest right reaction: member 7 and members 10 to 17 take it in scenes 13 and 16, and
// member 9 takes it in scene 74.
constexpr int kReactFrames6482[] = {6426, 6427, 6428, 6429, 6430, 6431, 6432, 6433,
                                    6482, 6483, 6484, 6485, 6486, 6487, 6488, 6489};
// Right member 8 alone uses this, in scenes 13 and 16.
constexpr int kReactFrames6458[] = {6426, 6427, 6428, 6429, 6430, 6431, 6432, 6433,
                                    6458, 6459, 6460, 6461, 6462, 6463, 6464, 6465};
// A stone is one unchanging picture, so the stone scripts can only address index 0 with a count of
// 1; the motion comes wholly from their changing coordinates.
constexpr int kStoneFrames[] = {7551};

// ---------------------------------------------------------------- scripts

// Ready: finished at once, the stand frames cycle in place.
constexpr auto kIdle = SIEGE_SCRIPT("finish; inplace 0 8 0 -1; hold");
// The centre's group picture: the whole section heaves stones over the parapet.
constexpr auto kCentreGroup = SIEGE_SCRIPT("layer 100; stand 496 120 0 10 0 30; hold");
// Reaction scripts are named by section, member and scene: this is section 1, member 1, scene 13.
// The first step waits on picture index 0 for 112, the second plays the eight blow pictures from
// index 8 at the same spot, and hold ends the script. The scenes differ mainly in that wait, which
// sets how late the blow comes.
constexpr auto kReact1_01_13 = SIEGE_SCRIPT("stand 240 164 0 1 0 112; stand 240 164 8 8 0 8; hold");
// In scene 16 the wait is 48 in place of 112. The same 48 is used for the left and right sections
// in scene 16, so their blows fall together.
constexpr auto kReact1_01_16 = SIEGE_SCRIPT("stand 240 164 0 1 0 48; stand 240 164 8 8 0 8; hold");
// Scene 80 has the shortest wait of the left section, 36. Scene 80 is a reaction for the left
// section only; the create modes of the centre and right don't animate it.
constexpr auto kReact1_01_80 = SIEGE_SCRIPT("stand 240 164 0 1 0 36; stand 240 164 8 8 0 8; hold");
// The numbers after the position are first index 0, ten pictures to a block and four blocks, which
// together span the forty entries of a turmoil list. A list of another length would need these
// numbers changed too.
constexpr auto kTurmoil1_01 = SIEGE_SCRIPT("random 240 164 0 10 4 100; hold");
// The position of a left member is written out seven times in his scripts, twice in each of three
// reactions and once in the turmoil, and again as startX and startY in his row. To move him, all
// of these must change together; otherwise he would jump when a scene starts, since kIdle has no
// position of its own.
constexpr auto kReact1_02_13 = SIEGE_SCRIPT("stand 252 168 0 1 0 112; stand 252 168 8 8 0 8; hold");
constexpr auto kReact1_02_16 = SIEGE_SCRIPT("stand 252 168 0 1 0 48; stand 252 168 8 8 0 8; hold");
constexpr auto kReact1_02_80 = SIEGE_SCRIPT("stand 252 168 0 1 0 36; stand 252 168 8 8 0 8; hold");
constexpr auto kTurmoil1_02 = SIEGE_SCRIPT("random 252 168 0 10 4 100; hold");
// Members are not numbered strictly from right to left: member 3 stands at x 196, while member 4
// stands at 216, further right but lower down.
constexpr auto kReact1_03_13 = SIEGE_SCRIPT("stand 196 172 0 1 0 112; stand 196 172 8 8 0 8; hold");
constexpr auto kReact1_03_16 = SIEGE_SCRIPT("stand 196 172 0 1 0 48; stand 196 172 8 8 0 8; hold");
constexpr auto kReact1_03_80 = SIEGE_SCRIPT("stand 196 172 0 1 0 36; stand 196 172 8 8 0 8; hold");
constexpr auto kTurmoil1_03 = SIEGE_SCRIPT("random 196 172 0 10 4 100; hold");
constexpr auto kReact1_04_13 = SIEGE_SCRIPT("stand 216 180 0 1 0 112; stand 216 180 8 8 0 8; hold");
constexpr auto kReact1_04_16 = SIEGE_SCRIPT("stand 216 180 0 1 0 48; stand 216 180 8 8 0 8; hold");
constexpr auto kReact1_04_80 = SIEGE_SCRIPT("stand 216 180 0 1 0 36; stand 216 180 8 8 0 8; hold");
constexpr auto kTurmoil1_04 = SIEGE_SCRIPT("random 216 180 0 10 4 100; hold");
// Members 5 and 6 stand on the same height, y 180, sixteen apart in x (168 and 184), and member 4
// is on that height too. Their scripts otherwise follow the same pattern of waits, 112, 48 and 36.
constexpr auto kReact1_05_13 = SIEGE_SCRIPT("stand 168 180 0 1 0 112; stand 168 180 8 8 0 8; hold");
constexpr auto kReact1_05_16 = SIEGE_SCRIPT("stand 168 180 0 1 0 48; stand 168 180 8 8 0 8; hold");
constexpr auto kReact1_05_80 = SIEGE_SCRIPT("stand 168 180 0 1 0 36; stand 168 180 8 8 0 8; hold");
constexpr auto kTurmoil1_05 = SIEGE_SCRIPT("random 168 180 0 10 4 100; hold");
constexpr auto kReact1_06_13 = SIEGE_SCRIPT("stand 184 180 0 1 0 112; stand 184 180 8 8 0 8; hold");
constexpr auto kReact1_06_16 = SIEGE_SCRIPT("stand 184 180 0 1 0 48; stand 184 180 8 8 0 8; hold");
constexpr auto kReact1_06_80 = SIEGE_SCRIPT("stand 184 180 0 1 0 36; stand 184 180 8 8 0 8; hold");
constexpr auto kTurmoil1_06 = SIEGE_SCRIPT("random 184 180 0 10 4 100; hold");
// There is a gap in the line here: member 5 stands at x 168 and this one at 96, with member 8
// between them at 124.
constexpr auto kReact1_07_13 = SIEGE_SCRIPT("stand 96 192 0 1 0 112; stand 96 192 8 8 0 8; hold");
constexpr auto kReact1_07_16 = SIEGE_SCRIPT("stand 96 192 0 1 0 48; stand 96 192 8 8 0 8; hold");
constexpr auto kReact1_07_80 = SIEGE_SCRIPT("stand 96 192 0 1 0 36; stand 96 192 8 8 0 8; hold");
constexpr auto kTurmoil1_07 = SIEGE_SCRIPT("random 96 192 0 10 4 100; hold");
constexpr auto kReact1_08_13 = SIEGE_SCRIPT("stand 124 192 0 1 0 112; stand 124 192 8 8 0 8; hold");
constexpr auto kReact1_08_16 = SIEGE_SCRIPT("stand 124 192 0 1 0 48; stand 124 192 8 8 0 8; hold");
constexpr auto kReact1_08_80 = SIEGE_SCRIPT("stand 124 192 0 1 0 36; stand 124 192 8 8 0 8; hold");
constexpr auto kTurmoil1_08 = SIEGE_SCRIPT("random 124 192 0 10 4 100; hold");
constexpr auto kReact1_09_13 = SIEGE_SCRIPT("stand 60 192 0 1 0 112; stand 60 192 8 8 0 8; hold");
constexpr auto kReact1_09_16 = SIEGE_SCRIPT("stand 60 192 0 1 0 48; stand 60 192 8 8 0 8; hold");
constexpr auto kReact1_09_80 = SIEGE_SCRIPT("stand 60 192 0 1 0 36; stand 60 192 8 8 0 8; hold");
constexpr auto kTurmoil1_09 = SIEGE_SCRIPT("random 60 192 0 10 4 100; hold");
// The waits stay at 112, 48 and 36 for all sixteen left members, so the section reacts as one;
// variety comes from the frame lists chosen in the tables further down, not from the timing.
constexpr auto kReact1_10_13 = SIEGE_SCRIPT("stand 68 200 0 1 0 112; stand 68 200 8 8 0 8; hold");
constexpr auto kReact1_10_16 = SIEGE_SCRIPT("stand 68 200 0 1 0 48; stand 68 200 8 8 0 8; hold");
constexpr auto kReact1_10_80 = SIEGE_SCRIPT("stand 68 200 0 1 0 36; stand 68 200 8 8 0 8; hold");
constexpr auto kTurmoil1_10 = SIEGE_SCRIPT("random 68 200 0 10 4 100; hold");
constexpr auto kReact1_11_13 = SIEGE_SCRIPT("stand 20 200 0 1 0 112; stand 20 200 8 8 0 8; hold");
constexpr auto kReact1_11_16 = SIEGE_SCRIPT("stand 20 200 0 1 0 48; stand 20 200 8 8 0 8; hold");
constexpr auto kReact1_11_80 = SIEGE_SCRIPT("stand 20 200 0 1 0 36; stand 20 200 8 8 0 8; hold");
constexpr auto kTurmoil1_11 = SIEGE_SCRIPT("random 20 200 0 10 4 100; hold");
constexpr auto kReact1_12_13 = SIEGE_SCRIPT("stand 44 208 0 1 0 112; stand 44 208 8 8 0 8; hold");
constexpr auto kReact1_12_16 = SIEGE_SCRIPT("stand 44 208 0 1 0 48; stand 44 208 8 8 0 8; hold");
constexpr auto kReact1_12_80 = SIEGE_SCRIPT("stand 44 208 0 1 0 36; stand 44 208 8 8 0 8; hold");
constexpr auto kTurmoil1_12 = SIEGE_SCRIPT("random 44 208 0 10 4 100; hold");
// From here x can be zero or negative: members 13, 15 and 16 stand at -4, -32 and -16 and member
// 14 at 0, at or beyond the left edge of the coordinates. The minus sign is part of the script
// text and must match the negative startX in the row.
constexpr auto kReact1_13_13 = SIEGE_SCRIPT("stand -4 204 0 1 0 112; stand -4 204 8 8 0 8; hold");
constexpr auto kReact1_13_16 = SIEGE_SCRIPT("stand -4 204 0 1 0 48; stand -4 204 8 8 0 8; hold");
constexpr auto kReact1_13_80 = SIEGE_SCRIPT("stand -4 204 0 1 0 36; stand -4 204 8 8 0 8; hold");
constexpr auto kTurmoil1_13 = SIEGE_SCRIPT("random -4 204 0 10 4 100; hold");
constexpr auto kReact1_14_13 = SIEGE_SCRIPT("stand 0 216 0 1 0 112; stand 0 216 8 8 0 8; hold");
constexpr auto kReact1_14_16 = SIEGE_SCRIPT("stand 0 216 0 1 0 48; stand 0 216 8 8 0 8; hold");
constexpr auto kReact1_14_80 = SIEGE_SCRIPT("stand 0 216 0 1 0 36; stand 0 216 8 8 0 8; hold");
constexpr auto kTurmoil1_14 = SIEGE_SCRIPT("random 0 216 0 10 4 100; hold");
// The furthest left of all members, at x -32. Member 16, the last of the section, stands back to
// the right at -16 but lower, at y 220.
constexpr auto kReact1_15_13 = SIEGE_SCRIPT("stand -32 212 0 1 0 112; stand -32 212 8 8 0 8; hold");
constexpr auto kReact1_15_16 = SIEGE_SCRIPT("stand -32 212 0 1 0 48; stand -32 212 8 8 0 8; hold");
constexpr auto kReact1_15_80 = SIEGE_SCRIPT("stand -32 212 0 1 0 36; stand -32 212 8 8 0 8; hold");
constexpr auto kTurmoil1_15 = SIEGE_SCRIPT("random -32 212 0 10 4 100; hold");
constexpr auto kReact1_16_13 = SIEGE_SCRIPT("stand -16 220 0 1 0 112; stand -16 220 8 8 0 8; hold");
constexpr auto kReact1_16_16 = SIEGE_SCRIPT("stand -16 220 0 1 0 48; stand -16 220 8 8 0 8; hold");
constexpr auto kReact1_16_80 = SIEGE_SCRIPT("stand -16 220 0 1 0 36; stand -16 220 8 8 0 8; hold");
constexpr auto kTurmoil1_16 = SIEGE_SCRIPT("random -16 220 0 10 4 100; hold");
// Centre member 1: the sally (27, 185, 190).
constexpr auto kSally2_01_27 = SIEGE_SCRIPT(
    "move 553 468 732 532 0 7 0 41;"
    "layer 183;"
    "move 732 532 808 524 0 7 -1 19;"
    "sound 81 7;"
    "move 808 524 808 524 7 10 0 10;"
    "hold");
// Centre member 1: the sally of 28.
constexpr auto kSally2_01_28 = SIEGE_SCRIPT(
    "move 548 473 896 564 0 7 0 56;"
    "layer 183;"
    "move 896 564 972 644 0 7 -1 9;"
    "sound 81 7;"
    "move 972 644 972 644 7 10 0 10;"
    "hold");
// Centre member 1: the sally of 29.
constexpr auto kSally2_01_29 = SIEGE_SCRIPT(
    "move 548 473 872 520 0 7 0 57;"
    "layer 183;"
    "move 872 520 900 504 7 7 -1 8;"
    "sound 81 7;"
    "move 900 504 900 504 14 10 0 15;"
    "hold");
// Centre member 1: the sally of 183.
constexpr auto kSally2_01_183 = SIEGE_SCRIPT(
    "move 549 476 609 492 0 7 0 16;"
    "move 609 492 641 492 0 7 -1 8;"
    "move 641 492 664 464 7 7 -1 14;"
    "sound 81 7;"
    "move 664 464 664 464 14 10 0 10;"
    "hold");
// Centre member 1: the sally of 184.
constexpr auto kSally2_01_184 = SIEGE_SCRIPT(
    "move 554 476 670 516 0 7 0 31;"
    "move 670 516 688 544 0 7 -1 14;"
    "sound 81 7;"
    "move 688 544 688 544 7 10 0 10;"
    "hold");
// The centre reacts in scenes 19, 22 and 77 where the left has 13, 16 and 80. This wait of 36
// equals the left's wait for scene 80. The position is the one on the wall, (516, 140), not the
// place where the sallies begin.
constexpr auto kReact2_01_19 = SIEGE_SCRIPT("stand 516 140 0 1 0 36; stand 516 140 8 8 0 8; hold");
// Serves two scenes: the choice tables of the centre use the script of scene 22 for scene 77 as
// well, with a frame list that usually differs. A change to the wait of 48 therefore alters both
// scenes.
constexpr auto kReact2_01_22 = SIEGE_SCRIPT("stand 516 140 0 1 0 48; stand 516 140 8 8 0 8; hold");
// Scene 182 sets the three sections in turmoil at once, and this script differs from those of the
// left only in its position. It needs a forty-picture list, here the centre's kTurmoilFrames6196.
constexpr auto kTurmoil2_01 = SIEGE_SCRIPT("random 516 140 0 10 4 100; hold");
// Centre member 2: the sally (27, 185, 190).
constexpr auto kSally2_02_27 = SIEGE_SCRIPT(
    "move 560 470 700 556 0 7 0 36;"
    "layer 184;"
    "move 700 556 760 540 0 7 -1 14;"
    "sound 81 7;"
    "move 760 540 760 540 7 10 0 10;"
    "hold");
// Centre member 2: the sally of 28.
constexpr auto kSally2_02_28 = SIEGE_SCRIPT(
    "move 556 476 850 580 0 7 0 52;"
    "layer 184;"
    "move 850 580 930 612 0 7 -1 20;"
    "sound 81 7;"
    "move 930 612 930 612 7 10 0 10;"
    "hold");
// Centre member 2: the sally of 29.
constexpr auto kSally2_02_29 = SIEGE_SCRIPT(
    "move 556 476 880 548 0 7 0 60;"
    "layer 184;"
    "move 880 548 930 520 7 7 -1 13;"
    "sound 81 7;"
    "move 930 520 930 520 14 10 0 15;"
    "hold");
// Centre member 2: the sally of 183.
constexpr auto kSally2_02_183 = SIEGE_SCRIPT(
    "move 558 480 600 508 0 7 0 11;"
    "move 600 508 620 512 0 7 -1 7;"
    "move 620 512 640 500 7 7 -1 7;"
    "sound 81 7;"
    "move 640 500 640 500 14 10 0 10;"
    "hold");
// Centre member 2: the sally of 184.
constexpr auto kSally2_02_184 = SIEGE_SCRIPT(
    "move 560 480 680 540 0 7 0 32;"
    "move 680 540 720 560 0 7 -1 10;"
    "sound 81 7;"
    "move 720 560 720 560 7 10 0 10;"
    "hold");
// Member 2 stands sixteen to the right of member 1 at the same height. A centre member's wall
// position appears five times in his scripts, twice in each of two reactions and once in the
// turmoil, besides startX and startY in his row.
constexpr auto kReact2_02_19 = SIEGE_SCRIPT("stand 532 140 0 1 0 36; stand 532 140 8 8 0 8; hold");
constexpr auto kReact2_02_22 = SIEGE_SCRIPT("stand 532 140 0 1 0 48; stand 532 140 8 8 0 8; hold");
constexpr auto kTurmoil2_02 = SIEGE_SCRIPT("random 532 140 0 10 4 100; hold");
// Centre member 3: the sally (27, 185, 190).
constexpr auto kSally2_03_27 = SIEGE_SCRIPT(
    "stand 540 484 0 1 0 6;"
    "move 540 484 780 580 8 7 0 56;"
    "layer 185;"
    "move 780 580 852 560 8 7 -1 17;"
    "sound 81 7;"
    "move 852 560 852 560 15 10 0 10;"
    "hold");
// Centre member 3: the sally of 28.
constexpr auto kSally2_03_28 = SIEGE_SCRIPT(
    "stand 540 484 0 1 0 8;"
    "move 540 484 800 590 8 7 0 60;"
    "layer 185;"
    "move 800 590 884 600 8 7 -1 19;"
    "sound 81 7;"
    "move 884 600 884 600 15 10 0 10;"
    "hold");
// Centre member 3: the sally of 29.
constexpr auto kSally2_03_29 = SIEGE_SCRIPT(
    "stand 540 484 0 1 0 10;"
    "move 540 484 790 560 8 7 0 59;"
    "layer 185;"
    "move 790 560 872 540 15 7 -1 19;"
    "sound 81 7;"
    "move 872 540 872 540 22 10 0 15;"
    "hold");
// Centre member 3: the sally of 183.
constexpr auto kSally2_03_183 = SIEGE_SCRIPT(
    "stand 542 486 0 1 0 4;"
    "move 542 486 640 520 8 7 0 23;"
    "move 640 520 700 490 8 7 -1 15;"
    "sound 81 7;"
    "move 700 490 700 490 15 10 0 10;"
    "hold");
// Centre member 3: the sally of 184.
constexpr auto kSally2_03_184 = SIEGE_SCRIPT(
    "move 544 488 740 580 0 7 0 48;"
    "sound 81 7;"
    "move 740 580 710 580 7 10 0 10;"
    "hold");
// The sally scripts above start near (540, 484), far below this wall position of (492, 144). Each
// script gives absolute coordinates, so the member is put at the gate by the script itself and
// does not walk down from the wall.
constexpr auto kReact2_03_19 = SIEGE_SCRIPT("stand 492 144 0 1 0 36; stand 492 144 8 8 0 8; hold");
constexpr auto kReact2_03_22 = SIEGE_SCRIPT("stand 492 144 0 1 0 48; stand 492 144 8 8 0 8; hold");
constexpr auto kTurmoil2_03 = SIEGE_SCRIPT("random 492 144 0 10 4 100; hold");
// Centre member 4: the sally (27, 185, 190).
constexpr auto kSally2_04_27 = SIEGE_SCRIPT(
    "stand 530 490 0 1 0 5;"
    "move 530 490 720 500 8 7 0 42;"
    "layer 186;"
    "sound 81 7;"
    "move 720 500 720 500 15 10 0 10;"
    "hold");
// Centre member 4: the sally of 28.
constexpr auto kSally2_04_28 = SIEGE_SCRIPT(
    "move 532 492 870 600 0 7 0 63;"
    "layer 186;"
    "move 870 600 952 588 0 7 -1 18;"
    "sound 81 7;"
    "move 952 588 952 588 7 10 0 10;"
    "hold");
// Centre member 4: the sally of 29.
constexpr auto kSally2_04_29 = SIEGE_SCRIPT(
    "move 532 492 900 600 0 7 0 63;"
    "layer 186;"
    "move 900 600 956 540 7 7 -1 17;"
    "sound 81 7;"
    "move 956 540 956 540 14 10 0 15;"
    "hold");
// Centre member 4: the sally of 183.
constexpr auto kSally2_04_183 = SIEGE_SCRIPT(
    "stand 530 492 0 1 0 3;"
    "move 530 492 580 520 8 7 0 11;"
    "move 580 520 612 520 8 7 -1 7;"
    "sound 81 7;"
    "move 612 520 612 520 15 10 0 10;"
    "hold");
// Centre member 4: the sally of 184.
constexpr auto kSally2_04_184 = SIEGE_SCRIPT(
    "stand 532 494 0 1 0 7;"
    "move 532 494 620 560 8 7 0 24;"
    "move 620 560 660 570 8 7 -1 9;"
    "sound 81 7;"
    "move 660 570 660 570 15 10 0 10;"
    "hold");
// Same waits as for the other centre members, 36 here and 48 in the next script, so members with
// and without a sally flinch in step.
constexpr auto kReact2_04_19 = SIEGE_SCRIPT("stand 500 148 0 1 0 36; stand 500 148 8 8 0 8; hold");
constexpr auto kReact2_04_22 = SIEGE_SCRIPT("stand 500 148 0 1 0 48; stand 500 148 8 8 0 8; hold");
constexpr auto kTurmoil2_04 = SIEGE_SCRIPT("random 500 148 0 10 4 100; hold");
// Centre member 5: the sally (27, 185, 190).
constexpr auto kSally2_05_27 = SIEGE_SCRIPT(
    "move 520 494 760 600 0 7 0 55;"
    "layer 187;"
    "move 760 600 880 590 0 7 -1 27;"
    "sound 81 7;"
    "move 880 590 880 590 7 10 0 10;"
    "hold");
// Centre member 5: the sally of 28.
constexpr auto kSally2_05_28 = SIEGE_SCRIPT(
    "stand 522 496 0 1 0 9;"
    "move 522 496 760 620 8 7 0 56;"
    "layer 187;"
    "move 760 620 905 632 8 7 -1 32;"
    "sound 81 7;"
    "move 905 632 905 632 15 10 0 10;"
    "hold");
// Centre member 5: the sally of 29.
constexpr auto kSally2_05_29 = SIEGE_SCRIPT(
    "move 522 496 820 600 0 7 0 63;"
    "layer 187;"
    "move 820 600 905 560 7 7 -1 19;"
    "sound 81 7;"
    "move 905 560 905 560 14 10 0 15;"
    "hold");
// Centre member 5: the sally of 183.
constexpr auto kSally2_05_183 = SIEGE_SCRIPT(
    "move 524 494 600 530 0 7 0 19;"
    "move 600 530 680 520 7 7 -1 18;"
    "sound 81 7;"
    "move 680 520 680 520 14 10 0 10;"
    "hold");
// Centre member 5: the sally of 184.
constexpr auto kSally2_05_184 = SIEGE_SCRIPT(
    "move 526 496 650 590 0 7 0 35;"
    "move 650 590 760 600 7 7 -1 25;"
    "sound 81 7;"
    "move 760 600 760 600 14 10 0 10;"
    "hold");
// Member 5 is the last of the five who sally. From member 6 on, a centre member has only these
// three scripts and kIdle.
constexpr auto kReact2_05_19 = SIEGE_SCRIPT("stand 464 152 0 1 0 36; stand 464 152 8 8 0 8; hold");
constexpr auto kReact2_05_22 = SIEGE_SCRIPT("stand 464 152 0 1 0 48; stand 464 152 8 8 0 8; hold");
constexpr auto kTurmoil2_05 = SIEGE_SCRIPT("random 464 152 0 10 4 100; hold");
// Members 6 to 12 have no sally script. In the sally scenes they find no entry of their own in
// their choice tables and stay on the wall.
constexpr auto kReact2_06_19 = SIEGE_SCRIPT("stand 476 152 0 1 0 36; stand 476 152 8 8 0 8; hold");
constexpr auto kReact2_06_22 = SIEGE_SCRIPT("stand 476 152 0 1 0 48; stand 476 152 8 8 0 8; hold");
constexpr auto kTurmoil2_06 = SIEGE_SCRIPT("random 476 152 0 10 4 100; hold");
constexpr auto kReact2_07_19 = SIEGE_SCRIPT("stand 444 156 0 1 0 36; stand 444 156 8 8 0 8; hold");
constexpr auto kReact2_07_22 = SIEGE_SCRIPT("stand 444 156 0 1 0 48; stand 444 156 8 8 0 8; hold");
constexpr auto kTurmoil2_07 = SIEGE_SCRIPT("random 444 156 0 10 4 100; hold");
constexpr auto kReact2_08_19 = SIEGE_SCRIPT("stand 460 156 0 1 0 36; stand 460 156 8 8 0 8; hold");
constexpr auto kReact2_08_22 = SIEGE_SCRIPT("stand 460 156 0 1 0 48; stand 460 156 8 8 0 8; hold");
constexpr auto kTurmoil2_08 = SIEGE_SCRIPT("random 460 156 0 10 4 100; hold");
constexpr auto kReact2_09_19 = SIEGE_SCRIPT("stand 428 160 0 1 0 36; stand 428 160 8 8 0 8; hold");
constexpr auto kReact2_09_22 = SIEGE_SCRIPT("stand 428 160 0 1 0 48; stand 428 160 8 8 0 8; hold");
constexpr auto kTurmoil2_09 = SIEGE_SCRIPT("random 428 160 0 10 4 100; hold");
constexpr auto kReact2_10_19 = SIEGE_SCRIPT("stand 440 160 0 1 0 36; stand 440 160 8 8 0 8; hold");
constexpr auto kReact2_10_22 = SIEGE_SCRIPT("stand 440 160 0 1 0 48; stand 440 160 8 8 0 8; hold");
constexpr auto kTurmoil2_10 = SIEGE_SCRIPT("random 440 160 0 10 4 100; hold");
// Members 11 and 12 stand apart from the rest, at x 400 and 416 and y 172, twelve lower than
// members 9 and 10.
constexpr auto kReact2_11_19 = SIEGE_SCRIPT("stand 400 172 0 1 0 36; stand 400 172 8 8 0 8; hold");
constexpr auto kReact2_11_22 = SIEGE_SCRIPT("stand 400 172 0 1 0 48; stand 400 172 8 8 0 8; hold");
constexpr auto kTurmoil2_11 = SIEGE_SCRIPT("random 400 172 0 10 4 100; hold");
constexpr auto kReact2_12_19 = SIEGE_SCRIPT("stand 416 172 0 1 0 36; stand 416 172 8 8 0 8; hold");
constexpr auto kReact2_12_22 = SIEGE_SCRIPT("stand 416 172 0 1 0 48; stand 416 172 8 8 0 8; hold");
constexpr auto kTurmoil2_12 = SIEGE_SCRIPT("random 416 172 0 10 4 100; hold");
// Right member 1: runs along the wall top and strikes (65).
constexpr auto kRush3_01_65 = SIEGE_SCRIPT(
    "move 660 104 663 84 0 7 0 20;"
    "sound 81 7;"
    "move 663 84 663 84 7 10 0 10;"
    "hold");
// Right member 1: runs along the wall top and strikes (66).
constexpr auto kRush3_01_66 = SIEGE_SCRIPT(
    "move 660 104 730 76 0 7 0 25;"
    "sound 81 7;"
    "move 730 76 730 76 7 10 0 10;"
    "hold");
// Right member 1: runs along the wall top and strikes (67).
constexpr auto kRush3_01_67 = SIEGE_SCRIPT(
    "move 660 104 769 72 0 7 0 30;"
    "sound 81 7;"
    "move 769 72 769 72 7 10 0 10;"
    "hold");
// The right section waits 107 in scene 13 where the left waits 112, so its blow comes five earlier
// in the same scene. All seventeen right members use 107.
constexpr auto kReact3_01_13 = SIEGE_SCRIPT("stand 660 104 0 1 0 107; stand 660 104 8 8 0 8; hold");
// The wait of 48 matches the left section in scene 16, unlike scene 13, where the two sections
// differ.
constexpr auto kReact3_01_16 = SIEGE_SCRIPT("stand 660 104 0 1 0 48; stand 660 104 8 8 0 8; hold");
// Scene 74 is the right section's own reaction, with the shortest wait of the three sections, 29.
constexpr auto kReact3_01_74 = SIEGE_SCRIPT("stand 660 104 0 1 0 29; stand 660 104 8 8 0 8; hold");
// Uses the wall position (660, 104), which is also where the three rush scripts of this member
// begin. Unlike the sallies, a rush therefore starts without a jump from the standing place.
constexpr auto kTurmoil3_01 = SIEGE_SCRIPT("random 660 104 0 10 4 100; hold");
// Right member 2: runs along the wall top and strikes (65).
constexpr auto kRush3_02_65 = SIEGE_SCRIPT(
    "move 668 104 670 85 0 7 0 20;"
    "sound 81 7;"
    "move 670 85 670 85 7 10 0 10;"
    "hold");
// Right member 2: runs along the wall top and strikes (66).
constexpr auto kRush3_02_66 = SIEGE_SCRIPT(
    "move 668 104 743 76 0 7 0 25;"
    "sound 81 7;"
    "move 743 76 743 76 7 10 0 10;"
    "hold");
// Right member 2: runs along the wall top and strikes (67).
constexpr auto kRush3_02_67 = SIEGE_SCRIPT(
    "move 668 104 777 72 0 7 0 30;"
    "sound 81 7;"
    "move 777 72 777 72 7 10 0 10;"
    "hold");
// Member 2 stands eight to the right of member 1 and also ends his rushes to the right of him: x
// 670 against 663 in scene 65, 743 against 730 in 66 and 777 against 769 in 67.
constexpr auto kReact3_02_13 = SIEGE_SCRIPT("stand 668 104 0 1 0 107; stand 668 104 8 8 0 8; hold");
constexpr auto kReact3_02_16 = SIEGE_SCRIPT("stand 668 104 0 1 0 48; stand 668 104 8 8 0 8; hold");
constexpr auto kReact3_02_74 = SIEGE_SCRIPT("stand 668 104 0 1 0 29; stand 668 104 8 8 0 8; hold");
constexpr auto kTurmoil3_02 = SIEGE_SCRIPT("random 668 104 0 10 4 100; hold");
// Right member 3: runs along the wall top and strikes (65).
constexpr auto kRush3_03_65 = SIEGE_SCRIPT(
    "move 644 108 677 87 0 7 0 20;"
    "sound 81 7;"
    "move 677 87 677 87 7 10 0 10;"
    "hold");
// Right member 3: runs along the wall top and strikes (66).
constexpr auto kRush3_03_66 = SIEGE_SCRIPT(
    "move 644 108 712 77 0 7 0 25;"
    "sound 81 7;"
    "move 712 77 712 77 7 10 0 10;"
    "hold");
// Right member 3: runs along the wall top and strikes (67).
constexpr auto kRush3_03_67 = SIEGE_SCRIPT("move 644 108 753 76 0 7 0 30; move 753 76 753 76 7 10 0 10; hold");
// Scenes 65, 66 and 67 give the first four right members the same running times, 20, 25 and 30,
// over different distances, so they all reach their places together. These reactions start from
// the same spot (644, 108) as the rushes.
constexpr auto kReact3_03_13 = SIEGE_SCRIPT("stand 644 108 0 1 0 107; stand 644 108 8 8 0 8; hold");
constexpr auto kReact3_03_16 = SIEGE_SCRIPT("stand 644 108 0 1 0 48; stand 644 108 8 8 0 8; hold");
constexpr auto kReact3_03_74 = SIEGE_SCRIPT("stand 644 108 0 1 0 29; stand 644 108 8 8 0 8; hold");
constexpr auto kTurmoil3_03 = SIEGE_SCRIPT("random 644 108 0 10 4 100; hold");
// Right member 4: runs along the wall top and strikes (65).
constexpr auto kRush3_04_65 = SIEGE_SCRIPT("move 652 108 689 86 0 7 0 20; move 689 86 689 86 7 10 0 10; hold");
// Right member 4: runs along the wall top and strikes (66).
constexpr auto kRush3_04_66 = SIEGE_SCRIPT("move 652 108 722 80 0 7 0 25; move 722 80 722 80 7 10 0 10; hold");
// Right member 4: runs along the wall top and strikes (67).
constexpr auto kRush3_04_67 = SIEGE_SCRIPT(
    "move 652 108 761 76 0 7 0 30;"
    "sound 81 7;"
    "move 761 76 761 76 7 10 0 10;"
    "hold");
// The last of the four who rush. In scene 65 he ends furthest right, at x 689, although in the
// standing line he is to the left of members 1 and 2.
constexpr auto kReact3_04_13 = SIEGE_SCRIPT("stand 652 108 0 1 0 107; stand 652 108 8 8 0 8; hold");
constexpr auto kReact3_04_16 = SIEGE_SCRIPT("stand 652 108 0 1 0 48; stand 652 108 8 8 0 8; hold");
constexpr auto kReact3_04_74 = SIEGE_SCRIPT("stand 652 108 0 1 0 29; stand 652 108 8 8 0 8; hold");
constexpr auto kTurmoil3_04 = SIEGE_SCRIPT("random 652 108 0 10 4 100; hold");
// From member 5 on there is no rush script. The scripts look the same as those above, but they are
// paired with lists built on the 6426 stand pictures instead of 6566.
constexpr auto kReact3_05_13 = SIEGE_SCRIPT("stand 628 112 0 1 0 107; stand 628 112 8 8 0 8; hold");
constexpr auto kReact3_05_16 = SIEGE_SCRIPT("stand 628 112 0 1 0 48; stand 628 112 8 8 0 8; hold");
constexpr auto kReact3_05_74 = SIEGE_SCRIPT("stand 628 112 0 1 0 29; stand 628 112 8 8 0 8; hold");
constexpr auto kTurmoil3_05 = SIEGE_SCRIPT("random 628 112 0 10 4 100; hold");
constexpr auto kReact3_06_13 = SIEGE_SCRIPT("stand 636 112 0 1 0 107; stand 636 112 8 8 0 8; hold");
constexpr auto kReact3_06_16 = SIEGE_SCRIPT("stand 636 112 0 1 0 48; stand 636 112 8 8 0 8; hold");
constexpr auto kReact3_06_74 = SIEGE_SCRIPT("stand 636 112 0 1 0 29; stand 636 112 8 8 0 8; hold");
constexpr auto kTurmoil3_06 = SIEGE_SCRIPT("random 636 112 0 10 4 100; hold");
constexpr auto kReact3_07_13 = SIEGE_SCRIPT("stand 616 112 0 1 0 107; stand 616 112 8 8 0 8; hold");
constexpr auto kReact3_07_16 = SIEGE_SCRIPT("stand 616 112 0 1 0 48; stand 616 112 8 8 0 8; hold");
constexpr auto kReact3_07_74 = SIEGE_SCRIPT("stand 616 112 0 1 0 29; stand 616 112 8 8 0 8; hold");
constexpr auto kTurmoil3_07 = SIEGE_SCRIPT("random 616 112 0 10 4 100; hold");
// Stands at y 108, a little higher than members 5 to 7 at 112, and to the right of member 7. The
// positions form a loose crowd, so they can't be worked out from the member number.
constexpr auto kReact3_08_13 = SIEGE_SCRIPT("stand 624 108 0 1 0 107; stand 624 108 8 8 0 8; hold");
constexpr auto kReact3_08_16 = SIEGE_SCRIPT("stand 624 108 0 1 0 48; stand 624 108 8 8 0 8; hold");
constexpr auto kReact3_08_74 = SIEGE_SCRIPT("stand 624 108 0 1 0 29; stand 624 108 8 8 0 8; hold");
constexpr auto kTurmoil3_08 = SIEGE_SCRIPT("random 624 108 0 10 4 100; hold");
constexpr auto kReact3_09_13 = SIEGE_SCRIPT("stand 600 116 0 1 0 107; stand 600 116 8 8 0 8; hold");
constexpr auto kReact3_09_16 = SIEGE_SCRIPT("stand 600 116 0 1 0 48; stand 600 116 8 8 0 8; hold");
constexpr auto kReact3_09_74 = SIEGE_SCRIPT("stand 600 116 0 1 0 29; stand 600 116 8 8 0 8; hold");
constexpr auto kTurmoil3_09 = SIEGE_SCRIPT("random 600 116 0 10 4 100; hold");
// Members 10 and 12 share y 124, while member 11 between them in number stands at 120 and further
// left, at x 584.
constexpr auto kReact3_10_13 = SIEGE_SCRIPT("stand 608 124 0 1 0 107; stand 608 124 8 8 0 8; hold");
constexpr auto kReact3_10_16 = SIEGE_SCRIPT("stand 608 124 0 1 0 48; stand 608 124 8 8 0 8; hold");
constexpr auto kReact3_10_74 = SIEGE_SCRIPT("stand 608 124 0 1 0 29; stand 608 124 8 8 0 8; hold");
constexpr auto kTurmoil3_10 = SIEGE_SCRIPT("random 608 124 0 10 4 100; hold");
constexpr auto kReact3_11_13 = SIEGE_SCRIPT("stand 584 120 0 1 0 107; stand 584 120 8 8 0 8; hold");
constexpr auto kReact3_11_16 = SIEGE_SCRIPT("stand 584 120 0 1 0 48; stand 584 120 8 8 0 8; hold");
constexpr auto kReact3_11_74 = SIEGE_SCRIPT("stand 584 120 0 1 0 29; stand 584 120 8 8 0 8; hold");
constexpr auto kTurmoil3_11 = SIEGE_SCRIPT("random 584 120 0 10 4 100; hold");
constexpr auto kReact3_12_13 = SIEGE_SCRIPT("stand 596 124 0 1 0 107; stand 596 124 8 8 0 8; hold");
constexpr auto kReact3_12_16 = SIEGE_SCRIPT("stand 596 124 0 1 0 48; stand 596 124 8 8 0 8; hold");
constexpr auto kReact3_12_74 = SIEGE_SCRIPT("stand 596 124 0 1 0 29; stand 596 124 8 8 0 8; hold");
constexpr auto kTurmoil3_12 = SIEGE_SCRIPT("random 596 124 0 10 4 100; hold");
constexpr auto kReact3_13_13 = SIEGE_SCRIPT("stand 572 120 0 1 0 107; stand 572 120 8 8 0 8; hold");
constexpr auto kReact3_13_16 = SIEGE_SCRIPT("stand 572 120 0 1 0 48; stand 572 120 8 8 0 8; hold");
constexpr auto kReact3_13_74 = SIEGE_SCRIPT("stand 572 120 0 1 0 29; stand 572 120 8 8 0 8; hold");
constexpr auto kTurmoil3_13 = SIEGE_SCRIPT("random 572 120 0 10 4 100; hold");
// Member 14 and member 15 share x 556 and are only four apart in height, 120 and 124. Their
// separate layers, 67 and 68, settle which of the two overlapping figures is in front.
constexpr auto kReact3_14_13 = SIEGE_SCRIPT("stand 556 120 0 1 0 107; stand 556 120 8 8 0 8; hold");
constexpr auto kReact3_14_16 = SIEGE_SCRIPT("stand 556 120 0 1 0 48; stand 556 120 8 8 0 8; hold");
constexpr auto kReact3_14_74 = SIEGE_SCRIPT("stand 556 120 0 1 0 29; stand 556 120 8 8 0 8; hold");
constexpr auto kTurmoil3_14 = SIEGE_SCRIPT("random 556 120 0 10 4 100; hold");
constexpr auto kReact3_15_13 = SIEGE_SCRIPT("stand 556 124 0 1 0 107; stand 556 124 8 8 0 8; hold");
constexpr auto kReact3_15_16 = SIEGE_SCRIPT("stand 556 124 0 1 0 48; stand 556 124 8 8 0 8; hold");
constexpr auto kReact3_15_74 = SIEGE_SCRIPT("stand 556 124 0 1 0 29; stand 556 124 8 8 0 8; hold");
constexpr auto kTurmoil3_15 = SIEGE_SCRIPT("random 556 124 0 10 4 100; hold");
// Stands at x 564, between members 13 (572) and 14 (556), on their height of 120.
constexpr auto kReact3_16_13 = SIEGE_SCRIPT("stand 564 120 0 1 0 107; stand 564 120 8 8 0 8; hold");
constexpr auto kReact3_16_16 = SIEGE_SCRIPT("stand 564 120 0 1 0 48; stand 564 120 8 8 0 8; hold");
constexpr auto kReact3_16_74 = SIEGE_SCRIPT("stand 564 120 0 1 0 29; stand 564 120 8 8 0 8; hold");
constexpr auto kTurmoil3_16 = SIEGE_SCRIPT("random 564 120 0 10 4 100; hold");
// The end of the right section on its left side, at (540, 128), close to centre member 2 at (532,
// 140).
constexpr auto kReact3_17_13 = SIEGE_SCRIPT("stand 540 128 0 1 0 107; stand 540 128 8 8 0 8; hold");
constexpr auto kReact3_17_16 = SIEGE_SCRIPT("stand 540 128 0 1 0 48; stand 540 128 8 8 0 8; hold");
constexpr auto kReact3_17_74 = SIEGE_SCRIPT("stand 540 128 0 1 0 29; stand 540 128 8 8 0 8; hold");
constexpr auto kTurmoil3_17 = SIEGE_SCRIPT("random 540 128 0 10 4 100; hold");
// Three stones in a row down the wall, each landing with a thud.
constexpr auto kStones1 = SIEGE_SCRIPT(
    "hide 10;"
    "sound 21 0;"
    "stand 604 162 0 1 0 1;"
    "stand 631 179 0 1 0 1;"
    "stand 653 207 0 1 0 1;"
    "stand 677 244 0 1 0 1;"
    "stand 697 286 0 1 0 1;"
    "stand 713 329 0 1 0 1;"
    "stand 728 378 0 1 0 1;"
    "stand 738 430 0 1 0 1;"
    "sound 22 0;"
    "hide 2;"
    "sound 21 0;"
    "stand 604 162 0 1 0 1;"
    "stand 631 179 0 1 0 1;"
    "stand 653 207 0 1 0 1;"
    "stand 677 244 0 1 0 1;"
    "stand 697 286 0 1 0 1;"
    "stand 713 329 0 1 0 1;"
    "stand 728 378 0 1 0 1;"
    "stand 738 430 0 1 0 1;"
    "sound 22 0;"
    "hide 2;"
    "sound 21 0;"
    "stand 604 162 0 1 0 1;"
    "stand 631 179 0 1 0 1;"
    "stand 653 207 0 1 0 1;"
    "stand 677 244 0 1 0 1;"
    "stand 697 286 0 1 0 1;"
    "stand 713 329 0 1 0 1;"
    "stand 728 378 0 1 0 1;"
    "stand 738 430 0 1 0 1;"
    "sound 22 0;"
    "hide 1;"
    "hold");
// The second thrower's stones fall from (580, 160) to (648, 530), a steeper and longer path than
// those of kStones1, in eight steps of one. The timing is kept the same as in kStones1: hide 10,
// eight steps, hide 2, eight steps, hide 2, eight steps, hide 1, in all 39. In scene 179, where
// both play, the stones of the two members therefore leave and land in step, with sound 21 at the
// throw and sound 22 at the landing.
constexpr auto kStones2 = SIEGE_SCRIPT(
    "hide 10;"
    "sound 21 0;"
    "stand 580 160 0 1 0 1;"
    "stand 599 195 0 1 0 1;"
    "stand 614 241 0 1 0 1;"
    "stand 623 291 0 1 0 1;"
    "stand 629 342 0 1 0 1;"
    "stand 634 397 0 1 0 1;"
    "stand 643 460 0 1 0 1;"
    "stand 648 530 0 1 0 1;"
    "sound 22 0;"
    "hide 2;"
    "sound 21 0;"
    "stand 580 160 0 1 0 1;"
    "stand 599 195 0 1 0 1;"
    "stand 614 241 0 1 0 1;"
    "stand 623 291 0 1 0 1;"
    "stand 629 342 0 1 0 1;"
    "stand 634 397 0 1 0 1;"
    "stand 643 460 0 1 0 1;"
    "stand 648 530 0 1 0 1;"
    "sound 22 0;"
    "hide 2;"
    "sound 21 0;"
    "stand 580 160 0 1 0 1;"
    "stand 599 195 0 1 0 1;"
    "stand 614 241 0 1 0 1;"
    "stand 623 291 0 1 0 1;"
    "stand 629 342 0 1 0 1;"
    "stand 634 397 0 1 0 1;"
    "stand 643 460 0 1 0 1;"
    "stand 648 530 0 1 0 1;"
    "sound 22 0;"
    "hide 1;"
    "hold");

// ------------------------------------------------------------ create modes

SiegeCreateMode LeftMode(int s) {
  // The || chain binds tighter than ?:, so the whole chain is the condition. Scenes 13, 16 and 80
  // are the reactions and 182 the turmoil, with scripts of their own. Scene 193 has no entry in
  // the choice tables and falls to the last one, kIdle, so the section is animated but reports
  // itself finished at once. A scene not listed here, such as 19, leaves the left section still.
  return s == 13 || s == 16 || s == 80 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// Centre member 1 is never absent, because he also carries the group picture of the section. In
// scenes 25, 26 and 179 he animates while the other eleven centre members are taken away.
SiegeCreateMode CentreFirstMode(int s) {
  // The two ranges take in more than the sallies: 25 to 29 includes the group picture scenes 25
  // and 26, and 182 to 193 runs from the turmoil through the ten sally scenes 183 to 192 to the
  // ready scene 193. For example 187 falls in the second range and animates, while 180 and 181
  // match nothing and give a still member.
  if (s == 19 || s == 22 || (s >= 25 && s <= 29) || s == 77 || s == 179 || (s >= 182 && s <= 193)) return kSiegeAnimate;
  return kSiegeStill;
}
// For centre members 2 to 5. It differs from the mode of member 1 only in scenes 25, 26 and 179,
// where these four are absent instead of animated.
SiegeCreateMode CentreSallyMode(int s) {
  // These are the scenes in which member 1 shows the whole section in one picture. Without this
  // line the members would be still rather than absent and would stand beside their own likeness
  // in the group picture.
  if (s == 25 || s == 26 || s == 179) return kSiegeAbsent;
  // The lower range begins at 27, not 25 as for member 1, since 25 and 26 have already returned.
  // Scene 28 animates with the sally script; scene 30 falls through to the still member below.
  if (s == 19 || s == 22 || (s >= 27 && s <= 29) || s == 77 || (s >= 182 && s <= 193)) return kSiegeAnimate;
  return kSiegeStill;
}
// For centre members 6 to 12, who stay on the wall. In the sally scenes 27 to 29 and 183 to 192
// they are still while the first five run out.
SiegeCreateMode CentreMode(int s) {
  // Must list the same three scenes as CentreSallyMode, so that members 2 to 12 all give way to
  // the group picture together.
  if (s == 25 || s == 26 || s == 179) return kSiegeAbsent;
  // Scenes 19, 22 and 77 are the reactions, 182 the turmoil and 193 the ready state. None of the
  // sally scenes is listed, so 185, for example, gives a still member here but an animated one in
  // CentreSallyMode.
  return s == 19 || s == 22 || s == 77 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// For right members 1 to 4. Compared with RightMode it adds the rush scenes 65 to 67, which is the
// only difference between the two.
SiegeCreateMode RightRushMode(int s) {
  // The right section is absent in scene 25 alone. In 26 and 179, where the other stones fly, it
  // matches neither test and stays still.
  if (s == 25) return kSiegeAbsent;
  // Scene 66 lies in the range 65 to 67 and animates with a rush script. Scene 80, a reaction of
  // the left section, isn't listed and leaves these members still.
  return s == 13 || s == 16 || (s >= 65 && s <= 67) || s == 74 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// For right members 5 to 17, who have no rush script. In scenes 65 to 67 they stay still while the
// first four run.
SiegeCreateMode RightMode(int s) {
  if (s == 25) return kSiegeAbsent;
  // Should a new scene be added here, the choice tables of the right members need an entry for it
  // as well; otherwise the member animates with the closing kIdle entry, as in scene 193.
  return s == 13 || s == 16 || s == 74 || s == 182 || s == 193 ? kSiegeAnimate : kSiegeStill;
}
// The first stone member exists only in 25 and 179 and is absent in all other scenes, never still.
// That is why his choice table can do without a closing entry for all scenes.
SiegeCreateMode StonesFirstMode(int s) { return s == 25 || s == 179 ? kSiegeAnimate : kSiegeAbsent; }
// The second stone member takes 26 in place of 25. Scene 179 appears in both functions, so it is
// the one scene where the two sets of stones fly at once.
SiegeCreateMode StonesSecondMode(int s) { return s == 26 || s == 179 ? kSiegeAnimate : kSiegeAbsent; }

// Pairs of first and last picture, both included. The first pair takes in the sally pictures,
// whose lists run from 4480 to 4575; the second takes in the stand, reaction, turmoil, rush and
// group pictures, which go up to 6605. All 45 infantry rows share these ranges, so a picture added
// to one of their lists should lie inside them or the ranges should grow with it.
constexpr std::pair<int, int> kDefHoheiRange[] = {{4480, 4575}, {5998, 6605}};
// The same number twice makes a range of one picture, which shows that the last number is
// included.
constexpr std::pair<int, int> kDefHoheiIshiRange[] = {{7551, 7551}};

// ------------------------------------------------------------------- rows

constexpr SiegeSceneChoice kDefHohei1_01Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_01_13), .frames = Fl(kReactFrames6160)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_01_16), .frames = Fl(kReactFrames6160)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_01_80), .frames = Fl(kReactFrames6152)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_01), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Left member 2 is the only left member with a different list in each reaction scene: 6160 in 13,
// 6128 in 16 and 6120 in 80. The closing entry spans INT_MIN to INT_MAX and so overlaps the four
// above it; a search from the top that takes the first match needs it to stay last, or it would
// hide them.
constexpr SiegeSceneChoice kDefHohei1_02Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_02_13), .frames = Fl(kReactFrames6160)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_02_16), .frames = Fl(kReactFrames6128)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_02_80), .frames = Fl(kReactFrames6120)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_02), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Member 3 flinches with the same pictures, 6120 to 6127, in all three reaction scenes; only the
// wait changes, 112, 48 or 36. The variant of -1 goes with hasVariant = false in his row, as it
// does throughout these tables.
constexpr SiegeSceneChoice kDefHohei1_03Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_03_13), .frames = Fl(kReactFrames6120)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_03_16), .frames = Fl(kReactFrames6120)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_03_80), .frames = Fl(kReactFrames6120)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_03), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Member 4 uses the reverse of the common pairing: 6136 in scenes 13 and 16 and 6152 in 80. Member
// 14 does the same.
constexpr SiegeSceneChoice kDefHohei1_04Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_04_13), .frames = Fl(kReactFrames6136)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_04_16), .frames = Fl(kReactFrames6136)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_04_80), .frames = Fl(kReactFrames6152)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_04), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// The common pairing of the left section, 6152 in scenes 13 and 16 and 6136 in 80. Traced for
// scene 16: the second entry matches, the member waits on 6096 at (168, 180) for 48 and then plays
// 6152 to 6159.
constexpr SiegeSceneChoice kDefHohei1_05Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_05_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_05_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_05_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_05), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Same lists as member 5, but the scripts must be this member's own, because the position is
// inside the script text. Copying a table without renaming its scripts would draw two members on
// one spot.
constexpr SiegeSceneChoice kDefHohei1_06Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_06_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_06_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_06_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_06), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
constexpr SiegeSceneChoice kDefHohei1_07Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_07_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_07_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_07_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_07), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// A scene without an entry, such as 193, passes the four single-scene entries and reaches the
// closing one, which pairs kIdle with the eight stand pictures. Scene 182 stops one entry earlier
// with the turmoil.
constexpr SiegeSceneChoice kDefHohei1_08Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_08_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_08_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_08_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_08), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
constexpr SiegeSceneChoice kDefHohei1_09Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_09_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_09_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_09_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_09), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Member 10 takes 6120 in scenes 13 and 16 and 6144 in 80, the latter shared only with member 11.
constexpr SiegeSceneChoice kDefHohei1_10Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_10_13), .frames = Fl(kReactFrames6120)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_10_16), .frames = Fl(kReactFrames6120)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_10_80), .frames = Fl(kReactFrames6144)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_10), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Member 11 pairs 6136 in scenes 13 and 16 with 6144 in 80. A script and its list must agree in
// layout: a reaction script needs sixteen pictures, the turmoil forty and kIdle eight.
constexpr SiegeSceneChoice kDefHohei1_11Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_11_13), .frames = Fl(kReactFrames6136)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_11_16), .frames = Fl(kReactFrames6136)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_11_80), .frames = Fl(kReactFrames6144)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_11), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
constexpr SiegeSceneChoice kDefHohei1_12Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_12_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_12_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_12_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_12), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
constexpr SiegeSceneChoice kDefHohei1_13Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_13_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_13_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_13_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_13), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// Like member 4, he has 6136 for scenes 13 and 16 and 6152 for 80, which sets him off from members
// 12, 13, 15 and 16 around him.
constexpr SiegeSceneChoice kDefHohei1_14Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_14_13), .frames = Fl(kReactFrames6136)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_14_16), .frames = Fl(kReactFrames6136)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_14_80), .frames = Fl(kReactFrames6152)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_14), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
constexpr SiegeSceneChoice kDefHohei1_15Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_15_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_15_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_15_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_15), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// The last of the left section and the common pairing once more. Scenes 13, 16 and 80 are separate
// entries with firstScene equal to lastScene, since the scenes between them, such as 14, must fall
// through to the closing entry.
constexpr SiegeSceneChoice kDefHohei1_16Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact1_16_13), .frames = Fl(kReactFrames6152)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact1_16_16), .frames = Fl(kReactFrames6152)},
    {.firstScene = 80, .lastScene = 80, .variant = -1, .script = Sc(kReact1_16_80), .frames = Fl(kReactFrames6136)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil1_16), .frames = Fl(kTurmoilFrames6026)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6096)},
};
// The first three entries give this member the group picture in scenes 25, 26 and 179. The sallies
// then come in families that share one script and list: 27, 185 and 190; 28, 186 and 191; 29, 187
// and 192; 183 and 188; 184 and 189. So 188 to 192 repeat 183 to 187 in order. In scene 190, for
// example, he runs from (553, 468) to (732, 532), on to (808, 524), and strikes there with
// pictures 4548 to 4557.
constexpr SiegeSceneChoice kDefHohei2_01Choices[] = {
    {.firstScene = 25, .lastScene = 25, .variant = -1, .script = Sc(kCentreGroup), .frames = Fl(kCentreGroupFrames)},
    {.firstScene = 26, .lastScene = 26, .variant = -1, .script = Sc(kCentreGroup), .frames = Fl(kCentreGroupFrames)},
    {.firstScene = 179, .lastScene = 179, .variant = -1, .script = Sc(kCentreGroup), .frames = Fl(kCentreGroupFrames)},
    {.firstScene = 27, .lastScene = 27, .variant = -1, .script = Sc(kSally2_01_27), .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kSally2_01_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 190,
     .lastScene = 190,
     .variant = -1,
     .script = Sc(kSally2_01_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 28, .lastScene = 28, .variant = -1, .script = Sc(kSally2_01_28), .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kSally2_01_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 191,
     .lastScene = 191,
     .variant = -1,
     .script = Sc(kSally2_01_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 29, .lastScene = 29, .variant = -1, .script = Sc(kSally2_01_29), .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kSally2_01_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 192,
     .lastScene = 192,
     .variant = -1,
     .script = Sc(kSally2_01_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kSally2_01_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 188,
     .lastScene = 188,
     .variant = -1,
     .script = Sc(kSally2_01_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kSally2_01_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 189,
     .lastScene = 189,
     .variant = -1,
     .script = Sc(kSally2_01_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_01_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_01_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_01_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_01), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Same families of scenes as member 1 but no entries for 25, 26 and 179, because CentreSallyMode
// makes him absent there. He can borrow member 1's frame lists in all five families, since his
// scripts use the same offsets and only the coordinates and times differ. In scene 77 he keeps the
// script of 22 but changes from 6304 to 6312.
constexpr SiegeSceneChoice kDefHohei2_02Choices[] = {
    {.firstScene = 27, .lastScene = 27, .variant = -1, .script = Sc(kSally2_02_27), .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kSally2_02_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 190,
     .lastScene = 190,
     .variant = -1,
     .script = Sc(kSally2_02_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 28, .lastScene = 28, .variant = -1, .script = Sc(kSally2_02_28), .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kSally2_02_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 191,
     .lastScene = 191,
     .variant = -1,
     .script = Sc(kSally2_02_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 29, .lastScene = 29, .variant = -1, .script = Sc(kSally2_02_29), .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kSally2_02_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 192,
     .lastScene = 192,
     .variant = -1,
     .script = Sc(kSally2_02_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kSally2_02_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 188,
     .lastScene = 188,
     .variant = -1,
     .script = Sc(kSally2_02_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kSally2_02_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 189,
     .lastScene = 189,
     .variant = -1,
     .script = Sc(kSally2_02_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_02_19), .frames = Fl(kReactFrames6304)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_02_22), .frames = Fl(kReactFrames6304)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_02_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_02), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Scripts that open with a wait on index 0 need the lists with eight extra pictures, and member 3
// waits in 27, 28, 29 and 183. In 184 he runs at once with "0 7" and "7 10", so that entry takes
// the 17-picture kSallyFrames2_01_28; with the longer list index 0 would show 4568 instead of the
// first running picture, 4506.
constexpr SiegeSceneChoice kDefHohei2_03Choices[] = {
    {.firstScene = 27, .lastScene = 27, .variant = -1, .script = Sc(kSally2_03_27), .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kSally2_03_27),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 190,
     .lastScene = 190,
     .variant = -1,
     .script = Sc(kSally2_03_27),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 28, .lastScene = 28, .variant = -1, .script = Sc(kSally2_03_28), .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kSally2_03_28),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 191,
     .lastScene = 191,
     .variant = -1,
     .script = Sc(kSally2_03_28),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 29, .lastScene = 29, .variant = -1, .script = Sc(kSally2_03_29), .frames = Fl(kSallyFrames2_03_29)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kSally2_03_29),
     .frames = Fl(kSallyFrames2_03_29)},
    {.firstScene = 192,
     .lastScene = 192,
     .variant = -1,
     .script = Sc(kSally2_03_29),
     .frames = Fl(kSallyFrames2_03_29)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kSally2_03_183),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 188,
     .lastScene = 188,
     .variant = -1,
     .script = Sc(kSally2_03_183),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kSally2_03_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 189,
     .lastScene = 189,
     .variant = -1,
     .script = Sc(kSally2_03_184),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_03_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_03_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_03_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_03), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Member 4 mixes both layouts. He waits before running in 27, 183 and 184 and so takes 25-picture
// lists there; in 28 and 29 he runs at once and takes lists that begin with the run. In the
// reactions he differs between 19 (6312) and 22 (6280), where the other centre members use one
// list for both.
constexpr SiegeSceneChoice kDefHohei2_04Choices[] = {
    {.firstScene = 27, .lastScene = 27, .variant = -1, .script = Sc(kSally2_04_27), .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kSally2_04_27),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 190,
     .lastScene = 190,
     .variant = -1,
     .script = Sc(kSally2_04_27),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 28, .lastScene = 28, .variant = -1, .script = Sc(kSally2_04_28), .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kSally2_04_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 191,
     .lastScene = 191,
     .variant = -1,
     .script = Sc(kSally2_04_28),
     .frames = Fl(kSallyFrames2_01_28)},
    {.firstScene = 29, .lastScene = 29, .variant = -1, .script = Sc(kSally2_04_29), .frames = Fl(kSallyFrames2_04_29)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kSally2_04_29),
     .frames = Fl(kSallyFrames2_04_29)},
    {.firstScene = 192,
     .lastScene = 192,
     .variant = -1,
     .script = Sc(kSally2_04_29),
     .frames = Fl(kSallyFrames2_04_29)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kSally2_04_183),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 188,
     .lastScene = 188,
     .variant = -1,
     .script = Sc(kSally2_04_183),
     .frames = Fl(kSallyFrames2_03_27)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kSally2_04_184),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 189,
     .lastScene = 189,
     .variant = -1,
     .script = Sc(kSally2_04_184),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_04_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_04_22), .frames = Fl(kReactFrames6280)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_04_22), .frames = Fl(kReactFrames6280)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_04), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Member 5 waits only in scene 28, the one family here with a 25-picture list. In 183 and 184 his
// second leg uses "7 7" and the strike "14 10", which calls for the 24-picture lists;
// kSallyFrames2_05_184 exists for the second of these.
constexpr SiegeSceneChoice kDefHohei2_05Choices[] = {
    {.firstScene = 27, .lastScene = 27, .variant = -1, .script = Sc(kSally2_05_27), .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 185,
     .lastScene = 185,
     .variant = -1,
     .script = Sc(kSally2_05_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 190,
     .lastScene = 190,
     .variant = -1,
     .script = Sc(kSally2_05_27),
     .frames = Fl(kSallyFrames2_01_27)},
    {.firstScene = 28, .lastScene = 28, .variant = -1, .script = Sc(kSally2_05_28), .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 186,
     .lastScene = 186,
     .variant = -1,
     .script = Sc(kSally2_05_28),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 191,
     .lastScene = 191,
     .variant = -1,
     .script = Sc(kSally2_05_28),
     .frames = Fl(kSallyFrames2_03_28)},
    {.firstScene = 29, .lastScene = 29, .variant = -1, .script = Sc(kSally2_05_29), .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 187,
     .lastScene = 187,
     .variant = -1,
     .script = Sc(kSally2_05_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 192,
     .lastScene = 192,
     .variant = -1,
     .script = Sc(kSally2_05_29),
     .frames = Fl(kSallyFrames2_01_29)},
    {.firstScene = 183,
     .lastScene = 183,
     .variant = -1,
     .script = Sc(kSally2_05_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 188,
     .lastScene = 188,
     .variant = -1,
     .script = Sc(kSally2_05_183),
     .frames = Fl(kSallyFrames2_01_183)},
    {.firstScene = 184,
     .lastScene = 184,
     .variant = -1,
     .script = Sc(kSally2_05_184),
     .frames = Fl(kSallyFrames2_05_184)},
    {.firstScene = 189,
     .lastScene = 189,
     .variant = -1,
     .script = Sc(kSally2_05_184),
     .frames = Fl(kSallyFrames2_05_184)},
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_05_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_05_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_05_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_05), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// From here the centre tables hold only 19, 22, 77, 182 and the closing entry. A sally scene such
// as 27 reaches the closing entry, in line with CentreMode, which keeps this member still then.
// His lists are 6288 for 19 and 22 and 6312 for 77.
constexpr SiegeSceneChoice kDefHohei2_06Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_06_19), .frames = Fl(kReactFrames6288)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_06_22), .frames = Fl(kReactFrames6288)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_06_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_06), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// The common pairing of the centre, 6312 in scenes 19 and 22 and 6296 in 77. Scenes 22 and 77 use
// one script, so for this member they differ in the pictures of the blow and not in its timing.
constexpr SiegeSceneChoice kDefHohei2_07Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_07_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_07_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_07_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_07), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Member 8 uses 6280 for all three reactions, and since 22 and 77 also share a script, these two
// scenes look exactly alike for him.
constexpr SiegeSceneChoice kDefHohei2_08Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_08_19), .frames = Fl(kReactFrames6280)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_08_22), .frames = Fl(kReactFrames6280)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_08_22), .frames = Fl(kReactFrames6280)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_08), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
constexpr SiegeSceneChoice kDefHohei2_09Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_09_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_09_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_09_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_09), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// Traced for scene 77: the third entry matches, he waits on 6256 at (440, 160) for 48 and then
// plays 6296 to 6303. In scene 19 the wait is 36 and the blow is 6312 to 6319.
constexpr SiegeSceneChoice kDefHohei2_10Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_10_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_10_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_10_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_10), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
constexpr SiegeSceneChoice kDefHohei2_11Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_11_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_11_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_11_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_11), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// The last of the centre section, with the common pairing. Scenes 25, 26 and 179 need no entry
// because CentreMode makes him absent in them.
constexpr SiegeSceneChoice kDefHohei2_12Choices[] = {
    {.firstScene = 19, .lastScene = 19, .variant = -1, .script = Sc(kReact2_12_19), .frames = Fl(kReactFrames6312)},
    {.firstScene = 22, .lastScene = 22, .variant = -1, .script = Sc(kReact2_12_22), .frames = Fl(kReactFrames6312)},
    {.firstScene = 77, .lastScene = 77, .variant = -1, .script = Sc(kReact2_12_22), .frames = Fl(kReactFrames6296)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil2_12), .frames = Fl(kTurmoilFrames6196)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6256)},
};
// The three rushes come first, all with kRushFrames, and differ only in where the run ends and how
// long it takes. In scene 66, for example, he runs from (660, 104) to (730, 76) in 25 on pictures
// 6498 to 6504, then strikes on the spot with 6526 to 6535. The other entries use the 6566 family
// of pictures.
constexpr SiegeSceneChoice kDefHohei3_01Choices[] = {
    {.firstScene = 65, .lastScene = 65, .variant = -1, .script = Sc(kRush3_01_65), .frames = Fl(kRushFrames)},
    {.firstScene = 66, .lastScene = 66, .variant = -1, .script = Sc(kRush3_01_66), .frames = Fl(kRushFrames)},
    {.firstScene = 67, .lastScene = 67, .variant = -1, .script = Sc(kRush3_01_67), .frames = Fl(kRushFrames)},
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_01_13), .frames = Fl(kReactFrames6598)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_01_16), .frames = Fl(kReactFrames6598)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_01_74), .frames = Fl(kReactFrames6590)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_01), .frames = Fl(kTurmoilFrames6526)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6566)},
};
// Members 2 and 4 share one set of reaction lists, 6590 in scenes 13 and 16 and 6574 in 74, while
// members 1 and 3 share another.
constexpr SiegeSceneChoice kDefHohei3_02Choices[] = {
    {.firstScene = 65, .lastScene = 65, .variant = -1, .script = Sc(kRush3_02_65), .frames = Fl(kRushFrames)},
    {.firstScene = 66, .lastScene = 66, .variant = -1, .script = Sc(kRush3_02_66), .frames = Fl(kRushFrames)},
    {.firstScene = 67, .lastScene = 67, .variant = -1, .script = Sc(kRush3_02_67), .frames = Fl(kRushFrames)},
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_02_13), .frames = Fl(kReactFrames6590)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_02_16), .frames = Fl(kReactFrames6590)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_02_74), .frames = Fl(kReactFrames6574)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_02), .frames = Fl(kTurmoilFrames6526)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6566)},
};
// Same lists as right member 1. Because the pairs alternate, 1 with 3 and 2 with 4, two members
// next to each other in number don't flinch alike.
constexpr SiegeSceneChoice kDefHohei3_03Choices[] = {
    {.firstScene = 65, .lastScene = 65, .variant = -1, .script = Sc(kRush3_03_65), .frames = Fl(kRushFrames)},
    {.firstScene = 66, .lastScene = 66, .variant = -1, .script = Sc(kRush3_03_66), .frames = Fl(kRushFrames)},
    {.firstScene = 67, .lastScene = 67, .variant = -1, .script = Sc(kRush3_03_67), .frames = Fl(kRushFrames)},
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_03_13), .frames = Fl(kReactFrames6598)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_03_16), .frames = Fl(kReactFrames6598)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_03_74), .frames = Fl(kReactFrames6590)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_03), .frames = Fl(kTurmoilFrames6526)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6566)},
};
constexpr SiegeSceneChoice kDefHohei3_04Choices[] = {
    {.firstScene = 65, .lastScene = 65, .variant = -1, .script = Sc(kRush3_04_65), .frames = Fl(kRushFrames)},
    {.firstScene = 66, .lastScene = 66, .variant = -1, .script = Sc(kRush3_04_66), .frames = Fl(kRushFrames)},
    {.firstScene = 67, .lastScene = 67, .variant = -1, .script = Sc(kRush3_04_67), .frames = Fl(kRushFrames)},
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_04_13), .frames = Fl(kReactFrames6590)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_04_16), .frames = Fl(kReactFrames6590)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_04_74), .frames = Fl(kReactFrames6574)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_04), .frames = Fl(kTurmoilFrames6526)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6566)},
};
// From member 5 on the tables have no rush entries, in agreement with RightMode, and change to the
// pictures built on 6426. Turmoil and stand lists must change together with the reactions, or the
// figure would switch to the other family between scenes.
constexpr SiegeSceneChoice kDefHohei3_05Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_05_13), .frames = Fl(kReactFrames6466)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_05_16), .frames = Fl(kReactFrames6466)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_05_74), .frames = Fl(kReactFrames6450)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_05), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// Member 6 uses 6450 in all three reactions, so only the waits of 107, 48 and 29 tell the scenes
// apart.
constexpr SiegeSceneChoice kDefHohei3_06Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_06_13), .frames = Fl(kReactFrames6450)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_06_16), .frames = Fl(kReactFrames6450)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_06_74), .frames = Fl(kReactFrames6450)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_06), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// 6482 in scenes 13 and 16 and 6466 in 74 is the common pairing of the right section, shared by
// this member and members 10 to 17.
constexpr SiegeSceneChoice kDefHohei3_07Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_07_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_07_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_07_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_07), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// The only user of 6458, in scenes 13 and 16. In 74 he falls in with members 5 and 6 on 6450.
constexpr SiegeSceneChoice kDefHohei3_08Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_08_13), .frames = Fl(kReactFrames6458)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_08_16), .frames = Fl(kReactFrames6458)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_08_74), .frames = Fl(kReactFrames6450)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_08), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// The reverse of the common right pairing: 6466 in scenes 13 and 16, 6482 in 74.
constexpr SiegeSceneChoice kDefHohei3_09Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_09_13), .frames = Fl(kReactFrames6466)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_09_16), .frames = Fl(kReactFrames6466)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_09_74), .frames = Fl(kReactFrames6482)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_09), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// Members 10 to 17 have tables that match entry for entry except for the scripts, whose names and
// positions belong to the single member. A change to the pictures of one would normally be wanted
// in all eight.
constexpr SiegeSceneChoice kDefHohei3_10Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_10_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_10_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_10_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_10), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
constexpr SiegeSceneChoice kDefHohei3_11Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_11_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_11_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_11_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_11), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
constexpr SiegeSceneChoice kDefHohei3_12Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_12_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_12_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_12_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_12), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// Traced for scene 74: the third entry matches, he waits on 6426 at (572, 120) for 29 and then
// plays 6466 to 6473.
constexpr SiegeSceneChoice kDefHohei3_13Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_13_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_13_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_13_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_13), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
constexpr SiegeSceneChoice kDefHohei3_14Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_14_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_14_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_14_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_14), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
constexpr SiegeSceneChoice kDefHohei3_15Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_15_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_15_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_15_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_15), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
constexpr SiegeSceneChoice kDefHohei3_16Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_16_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_16_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_16_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_16), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// The last of the right section. Scene 65 has no entry here and reaches the closing one, while
// right members 1 to 4 find their rush for it.
constexpr SiegeSceneChoice kDefHohei3_17Choices[] = {
    {.firstScene = 13, .lastScene = 13, .variant = -1, .script = Sc(kReact3_17_13), .frames = Fl(kReactFrames6482)},
    {.firstScene = 16, .lastScene = 16, .variant = -1, .script = Sc(kReact3_17_16), .frames = Fl(kReactFrames6482)},
    {.firstScene = 74, .lastScene = 74, .variant = -1, .script = Sc(kReact3_17_74), .frames = Fl(kReactFrames6466)},
    {.firstScene = 182, .lastScene = 182, .variant = -1, .script = Sc(kTurmoil3_17), .frames = Fl(kTurmoilFrames6356)},
    {.firstScene = INT_MIN, .lastScene = INT_MAX, .variant = -1, .script = Sc(kIdle), .frames = Fl(kStandFrames6426)},
};
// There is no closing entry for all scenes, unlike the infantry tables. The two scenes here are
// exactly those in which StonesFirstMode lets the member exist, and the two must be kept in step:
// a scene added to one needs adding to the other.
constexpr SiegeSceneChoice kDefHoheiIshi1_01Choices[] = {
    {.firstScene = 25, .lastScene = 25, .variant = -1, .script = Sc(kStones1), .frames = Fl(kStoneFrames)},
    {.firstScene = 179, .lastScene = 179, .variant = -1, .script = Sc(kStones1), .frames = Fl(kStoneFrames)},
};
// The same pattern for the second set of stones with scene 26 in place of 25, matching
// StonesSecondMode. In scene 179 this table gives kStones2 while the other gives kStones1.
constexpr SiegeSceneChoice kDefHoheiIshi1_02Choices[] = {
    {.firstScene = 26, .lastScene = 26, .variant = -1, .script = Sc(kStones2), .frames = Fl(kStoneFrames)},
    {.firstScene = 179, .lastScene = 179, .variant = -1, .script = Sc(kStones2), .frames = Fl(kStoneFrames)},
};

// A row ties together what the rest of the file prepares: standing place, layer, create mode,
// choice table and picture ranges. startX and startY repeat the position in the member's scripts
// and matter to kIdle, which names none. pictureId is the first of the section's stand pictures.
// Designated initialisers must follow the order in which the struct declares its members, so the
// fields can't be reordered here.
const SiegeMemberRow kDefHohei1_01{.name = "CWarKoujousenDefHoheiUnitVO1_01",
                                   .pictureId = 6096,
                                   .startX = 240,
                                   .startY = 164,
                                   .layer = 83,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_01Choices,
                                   .pictureRanges = kDefHoheiRange};
// Layers are handed out without gaps and without repeats among the infantry: right 54 to 70,
// centre 71 to 82, left 83 to 98. Within a section they rise with the member number.
const SiegeMemberRow kDefHohei1_02{.name = "CWarKoujousenDefHoheiUnitVO1_02",
                                   .pictureId = 6096,
                                   .startX = 252,
                                   .startY = 168,
                                   .layer = 84,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_02Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_03{.name = "CWarKoujousenDefHoheiUnitVO1_03",
                                   .pictureId = 6096,
                                   .startX = 196,
                                   .startY = 172,
                                   .layer = 85,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_03Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_04{.name = "CWarKoujousenDefHoheiUnitVO1_04",
                                   .pictureId = 6096,
                                   .startX = 216,
                                   .startY = 180,
                                   .layer = 86,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_04Choices,
                                   .pictureRanges = kDefHoheiRange};
// Member number n of the left section has layer 82 + n, here 82 + 5 = 87. A member inserted in the
// middle would shift the layers of those after him.
const SiegeMemberRow kDefHohei1_05{.name = "CWarKoujousenDefHoheiUnitVO1_05",
                                   .pictureId = 6096,
                                   .startX = 168,
                                   .startY = 180,
                                   .layer = 87,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_05Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_06{.name = "CWarKoujousenDefHoheiUnitVO1_06",
                                   .pictureId = 6096,
                                   .startX = 184,
                                   .startY = 180,
                                   .layer = 88,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_06Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_07{.name = "CWarKoujousenDefHoheiUnitVO1_07",
                                   .pictureId = 6096,
                                   .startX = 96,
                                   .startY = 192,
                                   .layer = 89,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_07Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_08{.name = "CWarKoujousenDefHoheiUnitVO1_08",
                                   .pictureId = 6096,
                                   .startX = 124,
                                   .startY = 192,
                                   .layer = 90,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_08Choices,
                                   .pictureRanges = kDefHoheiRange};
// The choices must be the table of the same member. The name, the table and the position are three
// separate fields, and nothing in the row ties them together if one is copied from a neighbour.
const SiegeMemberRow kDefHohei1_09{.name = "CWarKoujousenDefHoheiUnitVO1_09",
                                   .pictureId = 6096,
                                   .startX = 60,
                                   .startY = 192,
                                   .layer = 91,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_09Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_10{.name = "CWarKoujousenDefHoheiUnitVO1_10",
                                   .pictureId = 6096,
                                   .startX = 68,
                                   .startY = 200,
                                   .layer = 92,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_10Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_11{.name = "CWarKoujousenDefHoheiUnitVO1_11",
                                   .pictureId = 6096,
                                   .startX = 20,
                                   .startY = 200,
                                   .layer = 93,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_11Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_12{.name = "CWarKoujousenDefHoheiUnitVO1_12",
                                   .pictureId = 6096,
                                   .startX = 44,
                                   .startY = 208,
                                   .layer = 94,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_12Choices,
                                   .pictureRanges = kDefHoheiRange};
// The first row with a negative startX; it equals the -4 in his scripts.
const SiegeMemberRow kDefHohei1_13{.name = "CWarKoujousenDefHoheiUnitVO1_13",
                                   .pictureId = 6096,
                                   .startX = -4,
                                   .startY = 204,
                                   .layer = 95,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_13Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_14{.name = "CWarKoujousenDefHoheiUnitVO1_14",
                                   .pictureId = 6096,
                                   .startX = 0,
                                   .startY = 216,
                                   .layer = 96,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_14Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei1_15{.name = "CWarKoujousenDefHoheiUnitVO1_15",
                                   .pictureId = 6096,
                                   .startX = -32,
                                   .startY = 212,
                                   .layer = 97,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_15Choices,
                                   .pictureRanges = kDefHoheiRange};
// Layer 98 is the highest of the standing infantry. The group picture of the centre moves to layer
// 100 in its script, just above it.
const SiegeMemberRow kDefHohei1_16{.name = "CWarKoujousenDefHoheiUnitVO1_16",
                                   .pictureId = 6096,
                                   .startX = -16,
                                   .startY = 220,
                                   .layer = 98,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = LeftMode,
                                   .choices = kDefHohei1_16Choices,
                                   .pictureRanges = kDefHoheiRange};
// The only row with CentreFirstMode, because this member also shows the group picture. His layer
// of 71 is a starting value: the group script changes it to 100 and the sallies of 27, 28 and 29
// to 183. The sallies of 183 and 184 have no layer step and leave it at 71.
const SiegeMemberRow kDefHohei2_01{.name = "CWarKoujousenDefHoheiUnitVO2_01",
                                   .pictureId = 6256,
                                   .startX = 516,
                                   .startY = 140,
                                   .layer = 71,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreFirstMode,
                                   .choices = kDefHohei2_01Choices,
                                   .pictureRanges = kDefHoheiRange};
// In the sallies of 27, 28 and 29 the five members change to layers 183 to 187, which is 112 above
// their rows: 72 + 112 = 184 for this one. Their order among themselves is thus kept. These layer
// numbers have nothing to do with the scenes 183 to 187.
const SiegeMemberRow kDefHohei2_02{.name = "CWarKoujousenDefHoheiUnitVO2_02",
                                   .pictureId = 6256,
                                   .startX = 532,
                                   .startY = 140,
                                   .layer = 72,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreSallyMode,
                                   .choices = kDefHohei2_02Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_03{.name = "CWarKoujousenDefHoheiUnitVO2_03",
                                   .pictureId = 6256,
                                   .startX = 492,
                                   .startY = 144,
                                   .layer = 73,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreSallyMode,
                                   .choices = kDefHohei2_03Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_04{.name = "CWarKoujousenDefHoheiUnitVO2_04",
                                   .pictureId = 6256,
                                   .startX = 500,
                                   .startY = 148,
                                   .layer = 74,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreSallyMode,
                                   .choices = kDefHohei2_04Choices,
                                   .pictureRanges = kDefHoheiRange};
// The last row with CentreSallyMode. The create mode must suit the table: this one animates the
// sally scenes, for which only the tables of centre members 1 to 5 have scripts.
const SiegeMemberRow kDefHohei2_05{.name = "CWarKoujousenDefHoheiUnitVO2_05",
                                   .pictureId = 6256,
                                   .startX = 464,
                                   .startY = 152,
                                   .layer = 75,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreSallyMode,
                                   .choices = kDefHohei2_05Choices,
                                   .pictureRanges = kDefHoheiRange};
// CentreMode begins here. With CentreSallyMode this member would be animated in the sally scenes
// too, but his table would give him only kIdle.
const SiegeMemberRow kDefHohei2_06{.name = "CWarKoujousenDefHoheiUnitVO2_06",
                                   .pictureId = 6256,
                                   .startX = 476,
                                   .startY = 152,
                                   .layer = 76,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_06Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_07{.name = "CWarKoujousenDefHoheiUnitVO2_07",
                                   .pictureId = 6256,
                                   .startX = 444,
                                   .startY = 156,
                                   .layer = 77,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_07Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_08{.name = "CWarKoujousenDefHoheiUnitVO2_08",
                                   .pictureId = 6256,
                                   .startX = 460,
                                   .startY = 156,
                                   .layer = 78,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_08Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_09{.name = "CWarKoujousenDefHoheiUnitVO2_09",
                                   .pictureId = 6256,
                                   .startX = 428,
                                   .startY = 160,
                                   .layer = 79,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_09Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_10{.name = "CWarKoujousenDefHoheiUnitVO2_10",
                                   .pictureId = 6256,
                                   .startX = 440,
                                   .startY = 160,
                                   .layer = 80,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_10Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei2_11{.name = "CWarKoujousenDefHoheiUnitVO2_11",
                                   .pictureId = 6256,
                                   .startX = 400,
                                   .startY = 172,
                                   .layer = 81,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_11Choices,
                                   .pictureRanges = kDefHoheiRange};
// The centre's layers end at 82, directly below the left section's 83.
const SiegeMemberRow kDefHohei2_12{.name = "CWarKoujousenDefHoheiUnitVO2_12",
                                   .pictureId = 6256,
                                   .startX = 416,
                                   .startY = 172,
                                   .layer = 82,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = CentreMode,
                                   .choices = kDefHohei2_12Choices,
                                   .pictureRanges = kDefHoheiRange};
// The right section has the lowest layers, starting at 54, though its rows come after the left and
// centre. It also stands highest on the screen: y grows downward, as the falling stones show, and
// these members are at 104 to 128 against 164 to 220 on the left.
const SiegeMemberRow kDefHohei3_01{.name = "CWarKoujousenDefHoheiUnitVO3_01",
                                   .pictureId = 6566,
                                   .startX = 660,
                                   .startY = 104,
                                   .layer = 54,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightRushMode,
                                   .choices = kDefHohei3_01Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_02{.name = "CWarKoujousenDefHoheiUnitVO3_02",
                                   .pictureId = 6566,
                                   .startX = 668,
                                   .startY = 104,
                                   .layer = 55,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightRushMode,
                                   .choices = kDefHohei3_02Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_03{.name = "CWarKoujousenDefHoheiUnitVO3_03",
                                   .pictureId = 6566,
                                   .startX = 644,
                                   .startY = 108,
                                   .layer = 56,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightRushMode,
                                   .choices = kDefHohei3_03Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_04{.name = "CWarKoujousenDefHoheiUnitVO3_04",
                                   .pictureId = 6566,
                                   .startX = 652,
                                   .startY = 108,
                                   .layer = 57,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightRushMode,
                                   .choices = kDefHohei3_04Choices,
                                   .pictureRanges = kDefHoheiRange};
// pictureId changes from 6566 to 6426 here along with the create mode, because members 5 to 17 use
// the other family of pictures and don't rush.
const SiegeMemberRow kDefHohei3_05{.name = "CWarKoujousenDefHoheiUnitVO3_05",
                                   .pictureId = 6426,
                                   .startX = 628,
                                   .startY = 112,
                                   .layer = 58,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_05Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_06{.name = "CWarKoujousenDefHoheiUnitVO3_06",
                                   .pictureId = 6426,
                                   .startX = 636,
                                   .startY = 112,
                                   .layer = 59,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_06Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_07{.name = "CWarKoujousenDefHoheiUnitVO3_07",
                                   .pictureId = 6426,
                                   .startX = 616,
                                   .startY = 112,
                                   .layer = 60,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_07Choices,
                                   .pictureRanges = kDefHoheiRange};
// Layer follows member number, not height: this member stands at y 108, above member 7 at 112, yet
// has the higher layer, 61 against 60.
const SiegeMemberRow kDefHohei3_08{.name = "CWarKoujousenDefHoheiUnitVO3_08",
                                   .pictureId = 6426,
                                   .startX = 624,
                                   .startY = 108,
                                   .layer = 61,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_08Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_09{.name = "CWarKoujousenDefHoheiUnitVO3_09",
                                   .pictureId = 6426,
                                   .startX = 600,
                                   .startY = 116,
                                   .layer = 62,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_09Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_10{.name = "CWarKoujousenDefHoheiUnitVO3_10",
                                   .pictureId = 6426,
                                   .startX = 608,
                                   .startY = 124,
                                   .layer = 63,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_10Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_11{.name = "CWarKoujousenDefHoheiUnitVO3_11",
                                   .pictureId = 6426,
                                   .startX = 584,
                                   .startY = 120,
                                   .layer = 64,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_11Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_12{.name = "CWarKoujousenDefHoheiUnitVO3_12",
                                   .pictureId = 6426,
                                   .startX = 596,
                                   .startY = 124,
                                   .layer = 65,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_12Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_13{.name = "CWarKoujousenDefHoheiUnitVO3_13",
                                   .pictureId = 6426,
                                   .startX = 572,
                                   .startY = 120,
                                   .layer = 66,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_13Choices,
                                   .pictureRanges = kDefHoheiRange};
// Shares startX 556 with the next row; layers 67 and 68 keep the order of these two close figures
// fixed.
const SiegeMemberRow kDefHohei3_14{.name = "CWarKoujousenDefHoheiUnitVO3_14",
                                   .pictureId = 6426,
                                   .startX = 556,
                                   .startY = 120,
                                   .layer = 67,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_14Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_15{.name = "CWarKoujousenDefHoheiUnitVO3_15",
                                   .pictureId = 6426,
                                   .startX = 556,
                                   .startY = 124,
                                   .layer = 68,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_15Choices,
                                   .pictureRanges = kDefHoheiRange};
const SiegeMemberRow kDefHohei3_16{.name = "CWarKoujousenDefHoheiUnitVO3_16",
                                   .pictureId = 6426,
                                   .startX = 564,
                                   .startY = 120,
                                   .layer = 69,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_16Choices,
                                   .pictureRanges = kDefHoheiRange};
// Layer 70 closes the right section, one below centre member 1 at 71.
const SiegeMemberRow kDefHohei3_17{.name = "CWarKoujousenDefHoheiUnitVO3_17",
                                   .pictureId = 6426,
                                   .startX = 540,
                                   .startY = 128,
                                   .layer = 70,
                                   .placement = kSiegePlaceInit,
                                   .hasVariant = false,
                                   .createMode = RightMode,
                                   .choices = kDefHohei3_17Choices,
                                   .pictureRanges = kDefHoheiRange};
// The stones' place comes from their script, which gives coordinates for each step in flight, so
// the start of (0, 0) is not a point on the path. That is also why these rows use
// kSiegePlaceAtStart while the infantry uses kSiegePlaceInit. Layer 240 lies above the standing
// infantry, the group picture at 100 and the sallies at 183 to 187.
const SiegeMemberRow kDefHoheiIshi1_01{.name = "CWarKoujousenDefHoheiIshiUnitVO1_01",
                                       .pictureId = 7551,
                                       .startX = 0,
                                       .startY = 0,
                                       .layer = 240,
                                       .placement = kSiegePlaceAtStart,
                                       .hasVariant = false,
                                       .createMode = StonesFirstMode,
                                       .choices = kDefHoheiIshi1_01Choices,
                                       .pictureRanges = kDefHoheiIshiRange};
// Shares layer 240 with the first stones, the only repeated layer among the rows. The start of
// (132, 240) is again not on the path, which begins at (580, 160) in kStones2.
const SiegeMemberRow kDefHoheiIshi1_02{.name = "CWarKoujousenDefHoheiIshiUnitVO1_02",
                                       .pictureId = 7551,
                                       .startX = 132,
                                       .startY = 240,
                                       .layer = 240,
                                       .placement = kSiegePlaceAtStart,
                                       .hasVariant = false,
                                       .createMode = StonesSecondMode,
                                       .choices = kDefHoheiIshi1_02Choices,
                                       .pictureRanges = kDefHoheiIshiRange};

// Holds the 47 rows in the order left (indices 0 to 15), centre (16 to 27), right (28 to 44) and
// stones (45 and 46). The array can be constexpr although the rows are only const, because the
// addresses of objects at namespace scope are constant expressions. A row that is defined above
// but not listed here is never handed out.
constexpr const SiegeMemberRow* kRows[] = {
    &kDefHohei1_01, &kDefHohei1_02, &kDefHohei1_03, &kDefHohei1_04,     &kDefHohei1_05,     &kDefHohei1_06,
    &kDefHohei1_07, &kDefHohei1_08, &kDefHohei1_09, &kDefHohei1_10,     &kDefHohei1_11,     &kDefHohei1_12,
    &kDefHohei1_13, &kDefHohei1_14, &kDefHohei1_15, &kDefHohei1_16,     &kDefHohei2_01,     &kDefHohei2_02,
    &kDefHohei2_03, &kDefHohei2_04, &kDefHohei2_05, &kDefHohei2_06,     &kDefHohei2_07,     &kDefHohei2_08,
    &kDefHohei2_09, &kDefHohei2_10, &kDefHohei2_11, &kDefHohei2_12,     &kDefHohei3_01,     &kDefHohei3_02,
    &kDefHohei3_03, &kDefHohei3_04, &kDefHohei3_05, &kDefHohei3_06,     &kDefHohei3_07,     &kDefHohei3_08,
    &kDefHohei3_09, &kDefHohei3_10, &kDefHohei3_11, &kDefHohei3_12,     &kDefHohei3_13,     &kDefHohei3_14,
    &kDefHohei3_15, &kDefHohei3_16, &kDefHohei3_17, &kDefHoheiIshi1_01, &kDefHoheiIshi1_02,
};

}  // namespace defence_infantry
}  // namespace

// The one name visible outside the file; the rest sits in an unnamed namespace. The span takes its
// length, 47, from the array, so adding a row to kRows needs no change here. It only views static
// data: the caller owns nothing, must not free the rows, and can keep the span for the life of the
// program. None of the pointers is null.
std::span<const SiegeMemberRow* const> GetSiegeDefenceInfantryRows() { return defence_infantry::kRows; }
