// The effects of the siege screen: lightning, stratagem effects, the hole
// and its cover, dust and falling wall pieces of the breach, fires, monsters
// and the gate. Effects play no sound; the view plays the stratagems' own.
#include <array>
#include <utility>

#include "war/WarServices.h"
#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {

// Supplies the siege screen with constant descriptions of its effects and with the points where
// fires burn. For a given scene number, a row's create mode says whether the effect is absent,
// still or animated, and its choices then pair that scene with a script and a frame list. Walls
// and gate leave the list empty in the choices and get it from a function that reads the castle at
// the time of the call. Nothing here keeps changing state, so a mode, its choices and its picture
// ranges must be edited together. Scene tests include both ends.
constexpr bool In(int scene, int first, int last) { return scene >= first && scene <= last; }

// ------------------------------------------------------------ frame lists

constexpr int kLightningFrames1[] = {1710, 1711, 1712};
// Partner of the first lightning list. It must keep the same length of three, because both lists
// are run by the same scripts, whose frame count is written as 3.
constexpr int kLightningFrames2[] = {1713, 1714, 1715};
// The stratagem lists are named after their first picture and run on without gaps from 1722 to
// 1769. The three lists up to 1739 hold six pictures and the six lists after them hold five, so a
// list can only be swapped for one whose length matches the count in the script that uses it.
constexpr int kJutsuFrames1722[] = {1722, 1723, 1724, 1725, 1726, 1727};
constexpr int kJutsuFrames1728[] = {1728, 1729, 1730, 1731, 1732, 1733};
constexpr int kJutsuFrames1734[] = {1734, 1735, 1736, 1737, 1738, 1739};
constexpr int kJutsuFrames1740[] = {1740, 1741, 1742, 1743, 1744};
constexpr int kJutsuFrames1745[] = {1745, 1746, 1747, 1748, 1749};
constexpr int kJutsuFrames1750[] = {1750, 1751, 1752, 1753, 1754};
constexpr int kJutsuFrames1755[] = {1755, 1756, 1757, 1758, 1759};
constexpr int kJutsuFrames1760[] = {1760, 1761, 1762, 1763, 1764};
constexpr int kJutsuFrames1765[] = {1765, 1766, 1767, 1768, 1769};
// The monster lists are named after the scene that shows them, not after their first picture.
// Lengths differ: scene 174 has five pictures, scene 176 three and the others four, and each
// scene's script repeats its own length.
constexpr int kMonsterFrames172[] = {1773, 1774, 1775, 1776};
constexpr int kMonsterFrames173[] = {1777, 1778, 1779, 1780};
constexpr int kMonsterFrames174[] = {1781, 1782, 1783, 1784, 1785};
constexpr int kMonsterFrames175[] = {1786, 1787, 1788, 1789};
// The last scene uses the lowest picture numbers, 1770 to 1772, just before those of scene 172.
// The monster picture range therefore has to begin at 1770 and not at 1773.
constexpr int kMonsterFrames176[] = {1770, 1771, 1772};
// One list for each of the two dust clouds, seven pictures each, which is the count both dust
// scripts give in each of their two stand steps.
constexpr int kSandFrames1[] = {7555, 7556, 7557, 7558, 7559, 7560, 7561};
constexpr int kSandFrames2[] = {7562, 7563, 7564, 7565, 7566, 7567, 7568};
// The two fires differ in length, three pictures here and four for the large fire, so their
// scripts cannot be exchanged. Together the lists fill 2857 to 2863, with the large fire first.
constexpr int kSmallFireFrames[] = {2861, 2862, 2863};
constexpr int kLargeFireFrames[] = {2857, 2858, 2859, 2860};
// Gate by castle-defence band.
constexpr int kGateFrames[3][3] = {{7643, 7601, 7602}, {7644, 7603, 7604}, {7645, 7605, 7606}};
// Wall pieces: first picture by band and castle kind (other than 2 / 2);
// the list is first, first + 2, first + 4.
constexpr int kWallFirst[2][3][2] = {{{7607, 7608}, {7619, 7620}, {7631, 7632}},
                                     {{7613, 7614}, {7625, 7626}, {7637, 7638}}};

// ---------------------------------------------------------------- scripts

// lightning
constexpr auto kLightning156 = SIEGE_SCRIPT("stand 647 -120 0 3 0 3; hide 1; hold");
// Each lightning scene has its own script because only the position changes: x and y come first,
// and here they are 569 and -20. The 0 and 3 after them select the whole three-picture list from
// its first entry. The closing hide comes before the hold so that the last flash is not left
// standing. Two rows play each script, so moving a position moves both bolts.
constexpr auto kLightning157 = SIEGE_SCRIPT("stand 569 -20 0 3 0 3; hide 1; hold");
constexpr auto kLightning158 = SIEGE_SCRIPT("stand 701 -41 0 3 0 3; hide 1; hold");
constexpr auto kLightning159 = SIEGE_SCRIPT("stand 838 -4 0 3 0 3; hide 1; hold");
constexpr auto kLightning160 = SIEGE_SCRIPT("stand 876 -265 0 3 0 3; hide 1; hold");
constexpr auto kLightning161 = SIEGE_SCRIPT("stand 369 -429 0 3 0 3; hide 1; hold");
constexpr auto kLightning162 = SIEGE_SCRIPT("stand 361 -460 0 3 0 3; hide 1; hold");
constexpr auto kLightning163 = SIEGE_SCRIPT("stand 51 -513 0 3 0 3; hide 1; hold");
constexpr auto kLightning164 = SIEGE_SCRIPT("stand 586 -518 0 3 0 3; hide 1; hold");
constexpr auto kLightning165 = SIEGE_SCRIPT("stand 645 -518 0 3 0 3; hide 1; hold");
constexpr auto kLightning166 = SIEGE_SCRIPT("stand 680 -538 0 3 0 3; hide 1; hold");
constexpr auto kLightning167 = SIEGE_SCRIPT("stand 780 -347 0 3 0 3; hide 1; hold");
constexpr auto kLightning168 = SIEGE_SCRIPT("stand 704 -341 0 3 0 3; hide 1; hold");
constexpr auto kLightning169 = SIEGE_SCRIPT("stand 806 -385 0 3 0 3; hide 1; hold");
constexpr auto kLightning170 = SIEGE_SCRIPT("stand 810 -448 0 3 0 3; hide 1; hold");
constexpr auto kLightning171 = SIEGE_SCRIPT("stand 877 -493 0 3 0 3; hide 1; hold");
// stratagem effects
constexpr auto kJutsu108 = SIEGE_SCRIPT("stand 606 345 0 6 0 6; hide 1; hold");
// Scripts for scenes 108 to 123 give a count of 6 and go with the six-picture lists. As with the
// lightning, the name carries the scene number and the script ends hidden.
constexpr auto kJutsu109 = SIEGE_SCRIPT("stand 520 465 0 6 0 6; hide 1; hold");
constexpr auto kJutsu110 = SIEGE_SCRIPT("stand 669 449 0 6 0 6; hide 1; hold");
constexpr auto kJutsu111 = SIEGE_SCRIPT("stand 780 528 0 6 0 6; hide 1; hold");
constexpr auto kJutsu112 = SIEGE_SCRIPT("stand 830 352 0 6 0 6; hide 1; hold");
constexpr auto kJutsu113 = SIEGE_SCRIPT("stand 448 68 0 6 0 6; hide 1; hold");
constexpr auto kJutsu114 = SIEGE_SCRIPT("stand 270 75 0 6 0 6; hide 1; hold");
constexpr auto kJutsu115 = SIEGE_SCRIPT("stand 80 82 0 6 0 6; hide 1; hold");
constexpr auto kJutsu116 = SIEGE_SCRIPT("stand 646 16 0 6 0 6; hide 1; hold");
constexpr auto kJutsu117 = SIEGE_SCRIPT("stand 687 8 0 6 0 6; hide 1; hold");
constexpr auto kJutsu118 = SIEGE_SCRIPT("stand 746 7 0 6 0 6; hide 1; hold");
constexpr auto kJutsu119 = SIEGE_SCRIPT("stand 840 203 0 6 0 6; hide 1; hold");
constexpr auto kJutsu120 = SIEGE_SCRIPT("stand 766 209 0 6 0 6; hide 1; hold");
constexpr auto kJutsu121 = SIEGE_SCRIPT("stand 881 178 0 6 0 6; hide 1; hold");
constexpr auto kJutsu122 = SIEGE_SCRIPT("stand 866 132 0 6 0 6; hide 1; hold");
constexpr auto kJutsu123 = SIEGE_SCRIPT("stand 939 135 0 6 0 6; hide 1; hold");
// From this scene to 155 the count is 5, matching the five-picture lists. Giving one of these
// scenes a six-picture list without changing the script would leave the sixth picture outside the
// count.
constexpr auto kJutsu124 = SIEGE_SCRIPT("stand 670 351 0 5 0 5; hide 1; hold");
constexpr auto kJutsu125 = SIEGE_SCRIPT("stand 558 473 0 5 0 5; hide 1; hold");
constexpr auto kJutsu126 = SIEGE_SCRIPT("stand 712 394 0 5 0 5; hide 1; hold");
constexpr auto kJutsu127 = SIEGE_SCRIPT("stand 834 492 0 5 0 5; hide 1; hold");
constexpr auto kJutsu128 = SIEGE_SCRIPT("stand 861 317 0 5 0 5; hide 1; hold");
constexpr auto kJutsu129 = SIEGE_SCRIPT("stand 435 35 0 5 0 5; hide 1; hold");
constexpr auto kJutsu130 = SIEGE_SCRIPT("stand 267 32 0 5 0 5; hide 1; hold");
constexpr auto kJutsu131 = SIEGE_SCRIPT("stand 80 38 0 5 0 5; hide 1; hold");
constexpr auto kJutsu132 = SIEGE_SCRIPT("stand 646 16 0 5 0 5; hide 1; hold");
constexpr auto kJutsu133 = SIEGE_SCRIPT("stand 691 1 0 5 0 5; hide 1; hold");
constexpr auto kJutsu134 = SIEGE_SCRIPT("stand 745 7 0 5 0 5; hide 1; hold");
constexpr auto kJutsu135 = SIEGE_SCRIPT("stand 835 199 0 5 0 5; hide 1; hold");
constexpr auto kJutsu136 = SIEGE_SCRIPT("stand 778 228 0 5 0 5; hide 1; hold");
constexpr auto kJutsu137 = SIEGE_SCRIPT("stand 898 163 0 5 0 5; hide 1; hold");
constexpr auto kJutsu138 = SIEGE_SCRIPT("stand 877 135 0 5 0 5; hide 1; hold");
constexpr auto kJutsu139 = SIEGE_SCRIPT("stand 936 51 0 5 0 5; hide 1; hold");
constexpr auto kJutsu140 = SIEGE_SCRIPT("stand 655 245 0 5 0 5; hide 1; hold");
constexpr auto kJutsu141 = SIEGE_SCRIPT("stand 580 347 0 5 0 5; hide 1; hold");
constexpr auto kJutsu142 = SIEGE_SCRIPT("stand 717 330 0 5 0 5; hide 1; hold");
constexpr auto kJutsu143 = SIEGE_SCRIPT("stand 836 494 0 5 0 5; hide 1; hold");
constexpr auto kJutsu144 = SIEGE_SCRIPT("stand 863 319 0 5 0 5; hide 1; hold");
constexpr auto kJutsu145 = SIEGE_SCRIPT("stand 433 33 0 5 0 5; hide 1; hold");
constexpr auto kJutsu146 = SIEGE_SCRIPT("stand 265 30 0 5 0 5; hide 1; hold");
constexpr auto kJutsu147 = SIEGE_SCRIPT("stand 78 36 0 5 0 5; hide 1; hold");
constexpr auto kJutsu148 = SIEGE_SCRIPT("stand 655 10 0 5 0 5; hide 1; hold");
constexpr auto kJutsu149 = SIEGE_SCRIPT("stand 700 1 0 5 0 5; hide 1; hold");
constexpr auto kJutsu150 = SIEGE_SCRIPT("stand 754 7 0 5 0 5; hide 1; hold");
constexpr auto kJutsu151 = SIEGE_SCRIPT("stand 840 180 0 5 0 5; hide 1; hold");
constexpr auto kJutsu152 = SIEGE_SCRIPT("stand 771 192 0 5 0 5; hide 1; hold");
constexpr auto kJutsu153 = SIEGE_SCRIPT("stand 907 163 0 5 0 5; hide 1; hold");
constexpr auto kJutsu154 = SIEGE_SCRIPT("stand 880 120 0 5 0 5; hide 1; hold");
constexpr auto kJutsu155 = SIEGE_SCRIPT("stand 945 51 0 5 0 5; hide 1; hold");

// One entry per scene from 156 to 171, with no gap, which is exactly the span for which
// LightningMode answers animate. A scene added to one must be added to the other, or the row would
// be animated without a script of its own.
constexpr SiegeSceneChoice kRakurai1Choices[] = {
    {.firstScene = 156, .lastScene = 156, .variant = -1, .script = Sc(kLightning156), .frames = Fl(kLightningFrames1)},
    {.firstScene = 157, .lastScene = 157, .variant = -1, .script = Sc(kLightning157), .frames = Fl(kLightningFrames1)},
    {.firstScene = 158, .lastScene = 158, .variant = -1, .script = Sc(kLightning158), .frames = Fl(kLightningFrames1)},
    {.firstScene = 159, .lastScene = 159, .variant = -1, .script = Sc(kLightning159), .frames = Fl(kLightningFrames1)},
    {.firstScene = 160, .lastScene = 160, .variant = -1, .script = Sc(kLightning160), .frames = Fl(kLightningFrames1)},
    {.firstScene = 161, .lastScene = 161, .variant = -1, .script = Sc(kLightning161), .frames = Fl(kLightningFrames1)},
    {.firstScene = 162, .lastScene = 162, .variant = -1, .script = Sc(kLightning162), .frames = Fl(kLightningFrames1)},
    {.firstScene = 163, .lastScene = 163, .variant = -1, .script = Sc(kLightning163), .frames = Fl(kLightningFrames1)},
    {.firstScene = 164, .lastScene = 164, .variant = -1, .script = Sc(kLightning164), .frames = Fl(kLightningFrames1)},
    {.firstScene = 165, .lastScene = 165, .variant = -1, .script = Sc(kLightning165), .frames = Fl(kLightningFrames1)},
    {.firstScene = 166, .lastScene = 166, .variant = -1, .script = Sc(kLightning166), .frames = Fl(kLightningFrames1)},
    {.firstScene = 167, .lastScene = 167, .variant = -1, .script = Sc(kLightning167), .frames = Fl(kLightningFrames1)},
    {.firstScene = 168, .lastScene = 168, .variant = -1, .script = Sc(kLightning168), .frames = Fl(kLightningFrames1)},
    {.firstScene = 169, .lastScene = 169, .variant = -1, .script = Sc(kLightning169), .frames = Fl(kLightningFrames1)},
    {.firstScene = 170, .lastScene = 170, .variant = -1, .script = Sc(kLightning170), .frames = Fl(kLightningFrames1)},
    {.firstScene = 171, .lastScene = 171, .variant = -1, .script = Sc(kLightning171), .frames = Fl(kLightningFrames1)},
};
// Same scenes and same scripts as the first bolt, with only the frame list changed. In scene 156,
// for example, both stand at 647, -120, one running through 1710 to 1712 and the other through
// 1713 to 1715.
constexpr SiegeSceneChoice kRakurai2Choices[] = {
    {.firstScene = 156, .lastScene = 156, .variant = -1, .script = Sc(kLightning156), .frames = Fl(kLightningFrames2)},
    {.firstScene = 157, .lastScene = 157, .variant = -1, .script = Sc(kLightning157), .frames = Fl(kLightningFrames2)},
    {.firstScene = 158, .lastScene = 158, .variant = -1, .script = Sc(kLightning158), .frames = Fl(kLightningFrames2)},
    {.firstScene = 159, .lastScene = 159, .variant = -1, .script = Sc(kLightning159), .frames = Fl(kLightningFrames2)},
    {.firstScene = 160, .lastScene = 160, .variant = -1, .script = Sc(kLightning160), .frames = Fl(kLightningFrames2)},
    {.firstScene = 161, .lastScene = 161, .variant = -1, .script = Sc(kLightning161), .frames = Fl(kLightningFrames2)},
    {.firstScene = 162, .lastScene = 162, .variant = -1, .script = Sc(kLightning162), .frames = Fl(kLightningFrames2)},
    {.firstScene = 163, .lastScene = 163, .variant = -1, .script = Sc(kLightning163), .frames = Fl(kLightningFrames2)},
    {.firstScene = 164, .lastScene = 164, .variant = -1, .script = Sc(kLightning164), .frames = Fl(kLightningFrames2)},
    {.firstScene = 165, .lastScene = 165, .variant = -1, .script = Sc(kLightning165), .frames = Fl(kLightningFrames2)},
    {.firstScene = 166, .lastScene = 166, .variant = -1, .script = Sc(kLightning166), .frames = Fl(kLightningFrames2)},
    {.firstScene = 167, .lastScene = 167, .variant = -1, .script = Sc(kLightning167), .frames = Fl(kLightningFrames2)},
    {.firstScene = 168, .lastScene = 168, .variant = -1, .script = Sc(kLightning168), .frames = Fl(kLightningFrames2)},
    {.firstScene = 169, .lastScene = 169, .variant = -1, .script = Sc(kLightning169), .frames = Fl(kLightningFrames2)},
    {.firstScene = 170, .lastScene = 170, .variant = -1, .script = Sc(kLightning170), .frames = Fl(kLightningFrames2)},
    {.firstScene = 171, .lastScene = 171, .variant = -1, .script = Sc(kLightning171), .frames = Fl(kLightningFrames2)},
};
// Covers scenes 108 to 155 without a gap, matching JutsuMode. The scenes fall into three blocks of
// sixteen, starting at 108, 124 and 140. Inside each block the first five scenes share one list,
// the next three a second and the last eight a third: 124 to 128 use 1740, 129 to 131 use 1745 and
// 132 to 139 use 1750.
constexpr SiegeSceneChoice kJutsuChoices[] = {
    {.firstScene = 108, .lastScene = 108, .variant = -1, .script = Sc(kJutsu108), .frames = Fl(kJutsuFrames1722)},
    {.firstScene = 109, .lastScene = 109, .variant = -1, .script = Sc(kJutsu109), .frames = Fl(kJutsuFrames1722)},
    {.firstScene = 110, .lastScene = 110, .variant = -1, .script = Sc(kJutsu110), .frames = Fl(kJutsuFrames1722)},
    {.firstScene = 111, .lastScene = 111, .variant = -1, .script = Sc(kJutsu111), .frames = Fl(kJutsuFrames1722)},
    {.firstScene = 112, .lastScene = 112, .variant = -1, .script = Sc(kJutsu112), .frames = Fl(kJutsuFrames1722)},
    {.firstScene = 113, .lastScene = 113, .variant = -1, .script = Sc(kJutsu113), .frames = Fl(kJutsuFrames1728)},
    {.firstScene = 114, .lastScene = 114, .variant = -1, .script = Sc(kJutsu114), .frames = Fl(kJutsuFrames1728)},
    {.firstScene = 115, .lastScene = 115, .variant = -1, .script = Sc(kJutsu115), .frames = Fl(kJutsuFrames1728)},
    {.firstScene = 116, .lastScene = 116, .variant = -1, .script = Sc(kJutsu116), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 117, .lastScene = 117, .variant = -1, .script = Sc(kJutsu117), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 118, .lastScene = 118, .variant = -1, .script = Sc(kJutsu118), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 119, .lastScene = 119, .variant = -1, .script = Sc(kJutsu119), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 120, .lastScene = 120, .variant = -1, .script = Sc(kJutsu120), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 121, .lastScene = 121, .variant = -1, .script = Sc(kJutsu121), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 122, .lastScene = 122, .variant = -1, .script = Sc(kJutsu122), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 123, .lastScene = 123, .variant = -1, .script = Sc(kJutsu123), .frames = Fl(kJutsuFrames1734)},
    {.firstScene = 124, .lastScene = 124, .variant = -1, .script = Sc(kJutsu124), .frames = Fl(kJutsuFrames1740)},
    {.firstScene = 125, .lastScene = 125, .variant = -1, .script = Sc(kJutsu125), .frames = Fl(kJutsuFrames1740)},
    {.firstScene = 126, .lastScene = 126, .variant = -1, .script = Sc(kJutsu126), .frames = Fl(kJutsuFrames1740)},
    {.firstScene = 127, .lastScene = 127, .variant = -1, .script = Sc(kJutsu127), .frames = Fl(kJutsuFrames1740)},
    {.firstScene = 128, .lastScene = 128, .variant = -1, .script = Sc(kJutsu128), .frames = Fl(kJutsuFrames1740)},
    {.firstScene = 129, .lastScene = 129, .variant = -1, .script = Sc(kJutsu129), .frames = Fl(kJutsuFrames1745)},
    {.firstScene = 130, .lastScene = 130, .variant = -1, .script = Sc(kJutsu130), .frames = Fl(kJutsuFrames1745)},
    {.firstScene = 131, .lastScene = 131, .variant = -1, .script = Sc(kJutsu131), .frames = Fl(kJutsuFrames1745)},
    {.firstScene = 132, .lastScene = 132, .variant = -1, .script = Sc(kJutsu132), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 133, .lastScene = 133, .variant = -1, .script = Sc(kJutsu133), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 134, .lastScene = 134, .variant = -1, .script = Sc(kJutsu134), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 135, .lastScene = 135, .variant = -1, .script = Sc(kJutsu135), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 136, .lastScene = 136, .variant = -1, .script = Sc(kJutsu136), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 137, .lastScene = 137, .variant = -1, .script = Sc(kJutsu137), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 138, .lastScene = 138, .variant = -1, .script = Sc(kJutsu138), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 139, .lastScene = 139, .variant = -1, .script = Sc(kJutsu139), .frames = Fl(kJutsuFrames1750)},
    {.firstScene = 140, .lastScene = 140, .variant = -1, .script = Sc(kJutsu140), .frames = Fl(kJutsuFrames1755)},
    {.firstScene = 141, .lastScene = 141, .variant = -1, .script = Sc(kJutsu141), .frames = Fl(kJutsuFrames1755)},
    {.firstScene = 142, .lastScene = 142, .variant = -1, .script = Sc(kJutsu142), .frames = Fl(kJutsuFrames1755)},
    {.firstScene = 143, .lastScene = 143, .variant = -1, .script = Sc(kJutsu143), .frames = Fl(kJutsuFrames1755)},
    {.firstScene = 144, .lastScene = 144, .variant = -1, .script = Sc(kJutsu144), .frames = Fl(kJutsuFrames1755)},
    {.firstScene = 145, .lastScene = 145, .variant = -1, .script = Sc(kJutsu145), .frames = Fl(kJutsuFrames1760)},
    {.firstScene = 146, .lastScene = 146, .variant = -1, .script = Sc(kJutsu146), .frames = Fl(kJutsuFrames1760)},
    {.firstScene = 147, .lastScene = 147, .variant = -1, .script = Sc(kJutsu147), .frames = Fl(kJutsuFrames1760)},
    {.firstScene = 148, .lastScene = 148, .variant = -1, .script = Sc(kJutsu148), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 149, .lastScene = 149, .variant = -1, .script = Sc(kJutsu149), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 150, .lastScene = 150, .variant = -1, .script = Sc(kJutsu150), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 151, .lastScene = 151, .variant = -1, .script = Sc(kJutsu151), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 152, .lastScene = 152, .variant = -1, .script = Sc(kJutsu152), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 153, .lastScene = 153, .variant = -1, .script = Sc(kJutsu153), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 154, .lastScene = 154, .variant = -1, .script = Sc(kJutsu154), .frames = Fl(kJutsuFrames1765)},
    {.firstScene = 155, .lastScene = 155, .variant = -1, .script = Sc(kJutsu155), .frames = Fl(kJutsuFrames1765)},
};

// In the monster scripts the last number is a whole multiple of the picture count: 32 is 8 times 4
// here, 30 is 6 times 5 in scene 174, and 24 is 8 times 3 in scene 176. Keep that relation when a
// list gets longer or shorter.
constexpr auto kMonster172 = SIEGE_SCRIPT("stand 312 234 0 4 0 32; hide 1; hold");
constexpr auto kMonster173 = SIEGE_SCRIPT("stand 312 215 0 4 0 32; hide 1; hold");
constexpr auto kMonster174 = SIEGE_SCRIPT("stand 352 184 0 5 0 30; hide 1; hold");
constexpr auto kMonster175 = SIEGE_SCRIPT("stand 296 208 0 4 0 24; hide 1; hold");
constexpr auto kMonster176 = SIEGE_SCRIPT("stand 374 204 0 3 0 24; hide 1; hold");
// Each scene needs both its own script and its own list, since the counts differ between them. The
// entries cover 172 to 176, the same span as MonsterMode.
constexpr SiegeSceneChoice kMonsterChoices[] = {
    {.firstScene = 172, .lastScene = 172, .variant = -1, .script = Sc(kMonster172), .frames = Fl(kMonsterFrames172)},
    {.firstScene = 173, .lastScene = 173, .variant = -1, .script = Sc(kMonster173), .frames = Fl(kMonsterFrames173)},
    {.firstScene = 174, .lastScene = 174, .variant = -1, .script = Sc(kMonster174), .frames = Fl(kMonsterFrames174)},
    {.firstScene = 175, .lastScene = 175, .variant = -1, .script = Sc(kMonster175), .frames = Fl(kMonsterFrames175)},
    {.firstScene = 176, .lastScene = 176, .variant = -1, .script = Sc(kMonster176), .frames = Fl(kMonsterFrames176)},
};

// The breach: dust rises twice, a wall piece cracks and falls.
constexpr auto kSand1 = SIEGE_SCRIPT("hide 51; stand 212 528 0 7 0 7; hide 9; stand 212 528 0 7 0 7; hold");
// The second cloud waits 44 instead of 51, so it rises before the first one. The wait must stay
// equal to the one in kWall2, or the dust would come loose from the wall piece it belongs to.
constexpr auto kSand2 = SIEGE_SCRIPT("hide 44; stand 672 284 0 7 0 7; hide 9; stand 672 284 0 7 0 7; hold");
// Shows list entry 0, then entry 1, at one spot. The timing is tied to kSand1: both start after
// 51, and the 7 and 9 before the second dust add up to the 16 of this first step, so the second
// cloud rises as the picture changes. Change one script and the other has to follow.
constexpr auto kWall1 = SIEGE_SCRIPT("hide 51; stand 192 384 0 1 0 16; stand 192 384 1 1 0 4; hold");
// Same steps as kWall1 at the second spot, but after 44. The sum holds here too: 7 and 9 in kSand2
// make the 16 before entry 1 appears.
constexpr auto kWall2 = SIEGE_SCRIPT("hide 44; stand 648 216 0 1 0 16; stand 648 216 1 1 0 4; hold");
// All four breach tables hold just scene 7, the one scene for which BreachMode answers animate.
constexpr SiegeSceneChoice kSand1Choices[] = {
    {.firstScene = 7, .lastScene = 7, .variant = -1, .script = Sc(kSand1), .frames = Fl(kSandFrames1)}};
constexpr SiegeSceneChoice kSand2Choices[] = {
    {.firstScene = 7, .lastScene = 7, .variant = -1, .script = Sc(kSand2), .frames = Fl(kSandFrames2)}};
// The frame list is left empty because the wall picture depends on the castle being besieged,
// which is not known in a constant table. The row supplies the list through WallFrames instead.
constexpr SiegeSceneChoice kWall1Choices[] = {
    {.firstScene = 7, .lastScene = 7, .variant = -1, .script = Sc(kWall1), .frames = {}}};
constexpr SiegeSceneChoice kWall2Choices[] = {
    {.firstScene = 7, .lastScene = 7, .variant = -1, .script = Sc(kWall2), .frames = {}}};

// Fires burn where the view puts them, in every scene.
constexpr auto kSmallFire = SIEGE_SCRIPT("inplace 0 3 0 100; hold");
// The inplace step carries no x and y, unlike stand, so the fire keeps the position it was given.
// The numbers that remain start with the first entry and the count, here all four pictures of the
// large fire.
constexpr auto kLargeFire = SIEGE_SCRIPT("inplace 0 4 0 100; hold");
// The last scene is included in the range, hence the count minus one. The range has to span every
// scene because FireMode never answers absent.
constexpr SiegeSceneChoice kSmallFireChoices[] = {{.firstScene = 0,
                                                   .lastScene = kSiegeSceneCount - 1,
                                                   .variant = -1,
                                                   .script = Sc(kSmallFire),
                                                   .frames = Fl(kSmallFireFrames)}};
// Must span the same scenes as the small fire, for the same reason; only script and list differ.
constexpr SiegeSceneChoice kLargeFireChoices[] = {{.firstScene = 0,
                                                   .lastScene = kSiegeSceneCount - 1,
                                                   .variant = -1,
                                                   .script = Sc(kLargeFire),
                                                   .frames = Fl(kLargeFireFrames)}};

// The gate shakes under the blows and breaks.
constexpr auto kGate7 = SIEGE_SCRIPT("stand 540 444 0 1 0 27; stand 540 444 1 1 0 15; stand 540 444 2 1 0 4; hold");
// Differs from kGate7 only in the first step, 34 instead of 27, so the whole gate stands longer
// before entry 1 takes over. The position repeats the start position in the gate's row, and both
// must change together or the gate would jump between still and animated scenes.
constexpr auto kGate10 = SIEGE_SCRIPT("stand 540 444 0 1 0 34; stand 540 444 1 1 0 15; stand 540 444 2 1 0 4; hold");
// Entry 0 is given in two equal steps of 18, which makes 36 before the picture changes, against 34
// in scene 10. Entries 1 and 2 then follow as in the other gate scripts, and with no hide at the
// end the last picture stays.
constexpr auto kGate11 =
    SIEGE_SCRIPT("stand 540 444 0 1 0 18; stand 540 444 0 1 0 18; stand 540 444 1 1 0 18; stand 540 444 2 1 0 4; hold");
// The same four steps as scene 11 with 12 in place of 18, so the gate reaches its last entry after
// 36 instead of 54.
constexpr auto kGate12 =
    SIEGE_SCRIPT("stand 540 444 0 1 0 12; stand 540 444 0 1 0 12; stand 540 444 1 1 0 12; stand 540 444 2 1 0 4; hold");
// Scenes 7 to 9 share one script, while 10, 11 and 12 have their own. Together they cover exactly
// the scenes that GateMode animates. The lists are empty because GateFrames chooses the pictures
// by the castle's defence band.
constexpr SiegeSceneChoice kGateChoices[] = {
    {.firstScene = 7, .lastScene = 9, .variant = -1, .script = Sc(kGate7), .frames = {}},
    {.firstScene = 10, .lastScene = 10, .variant = -1, .script = Sc(kGate10), .frames = {}},
    {.firstScene = 11, .lastScene = 11, .variant = -1, .script = Sc(kGate11), .frames = {}},
    {.firstScene = 12, .lastScene = 12, .variant = -1, .script = Sc(kGate12), .frames = {}},
};

// ------------------------------------------------------------ create modes

SiegeCreateMode LightningMode(int s) { return In(s, 156, 171) ? kSiegeAnimate : kSiegeAbsent; }
// The span must equal that of kJutsuChoices, which has one entry for each of these 48 scenes.
SiegeCreateMode JutsuMode(int s) { return In(s, 108, 155) ? kSiegeAnimate : kSiegeAbsent; }
// Shared by the hole and its cover, so the two appear in the same single scene. It never answers
// animate, which is why their rows can do without choices.
SiegeCreateMode HoleMode(int s) { return s == 180 ? kSiegeStill : kSiegeAbsent; }
// Shared by both dust clouds and both wall pieces, which keeps the four parts of the breach in one
// scene.
SiegeCreateMode BreachMode(int s) { return s == 7 ? kSiegeAnimate : kSiegeAbsent; }
// Ignores the scene: a fire that is created is animated whatever the scene number.
SiegeCreateMode FireMode(int) { return kSiegeAnimate; }
// Must stay in step with kMonsterChoices, which holds one entry for each of these five scenes.
SiegeCreateMode MonsterMode(int s) { return In(s, 172, 176) ? kSiegeAnimate : kSiegeAbsent; }
// Unlike the other modes, this one can give all three answers, and the gate is visible unless a
// scene is listed as absent. The animated and absent scenes do not overlap, so the order of the
// two tests does not affect the result.
SiegeCreateMode GateMode(int s) {
  if (In(s, 7, 12)) return kSiegeAnimate;
  // Scenes without a gate. The gaps count: 30 to 32 lie between listed scenes but still show the
  // gate, while 185 falls inside 183 to 192 and does not.
  if (In(s, 27, 29) || s == 33 || s == 34 || In(s, 183, 192)) return kSiegeAbsent;
  // Any scene number not named above ends here, so a newly added scene shows a still gate until it
  // is listed.
  return kSiegeStill;
}

// Gives the castle's defence band as an index for the gate and wall tables. It asks the castle
// service on each call and stores nothing, so the answer follows the current siege. The service
// must therefore be available before any still picture or frame list is requested.
int Band() {
  const int band = WarServices().siegeCastle->GetCastleDefenceBand();
  // Both tables have three bands, so a value outside 0 to 2 is pulled to the nearest end: -1
  // becomes 0 and 5 becomes 2. Without this the tables would be read out of bounds.
  return band < 0 ? 0 : band > 2 ? 2 : band;
}

// The still gate is the first picture of the band's list, the same one the animation starts with.
// Band 1 gives 7644, for example, so going from a still scene to an animated one does not change
// the gate's look.
int GateStill() { return kGateFrames[Band()][0]; }
// The scene argument is not used, since the pictures depend on the band alone. For band 2 the list
// is 7645, 7605, 7606, and the gate scripts pick from it by the positions 0, 1 and 2.
SiegeFrameList GateFrames(int) { return Fl(kGateFrames[Band()]); }

// Every wall piece's list: member, band, castle kind (other than 2 / 2).
constexpr auto kWallLists = [] {
  // The lists are written out as real arrays at compile time because a frame list is passed on as
  // a pointer and a length, which needs the three numbers side by side in lasting storage. The
  // start values alone would not do.
  std::array<std::array<std::array<std::array<int, 3>, 2>, 3>, 2> lists{};
  // The step of 2 exists because the two castle kinds alternate in the picture numbers. For the
  // first member in band 0, start 7607 gives 7607, 7609, 7611 and start 7608 gives 7608, 7610,
  // 7612, so the two never collide.
  for (int m = 0; m < 2; ++m)
    for (int b = 0; b < 3; ++b)
      for (int k = 0; k < 2; ++k)
        for (int p = 0; p < 3; ++p) lists[m][b][k][p] = kWallFirst[m][b][k] + 2 * p;
  return lists;
}();

// The member index is a template argument so that each wall piece gets a plain function of its own
// that fits the row's framesBySiege field. Only 0 and 1 are valid, as the table has two members.
// The scene argument is ignored.
template <int Member>
SiegeFrameList WallFrames(int) {
  // The reference matters: the pointer returned below must lead into the constant table, and a
  // local copy would be gone once the function returns. Castle kind 2 selects the second column
  // and every other kind the first. With member 1, band 1 and kind 2 the list is 7626, 7628, 7630.
  const auto& list = kWallLists[Member][Band()][WarServices().siegeCastle->GetCastleKind() == 2 ? 1 : 0];
  // The length 3 must match the innermost size of kWallLists.
  return {list.data(), 3};
}

// Ranges are pairs of first and last picture, both included. This one is shared by both lightning
// rows, so it spans the pictures of both lists.
constexpr std::pair<int, int> kLightningRange[] = {{1710, 1715}};
// Spans all nine stratagem lists, from 1722 to the last picture of the list starting at 1765. A
// list outside these bounds would need the range widened.
constexpr std::pair<int, int> kJutsuRange[] = {{1722, 1769}};
constexpr std::pair<int, int> kMonsterRange[] = {{1770, 1789}};
// The hole is 5878 and its cover 5879; both rows name the pair.
constexpr std::pair<int, int> kHoleRange[] = {{5878, 5879}};
constexpr std::pair<int, int> kSandRange[] = {{7555, 7568}};
// Spans both wall pieces in every band and castle kind, as the siege decides which are used: 2
// times 3 times 2 lists of three make 36 pictures. The upper end is 7638 plus 4.
constexpr std::pair<int, int> kWallRange[] = {{7607, 7642}};
constexpr std::pair<int, int> kFireRange[] = {{2857, 2863}};
// Two pairs are needed because the whole gates, 7643 to 7645, lie apart from the later stages,
// 7601 to 7606. The numbers between them belong to the wall pieces.
constexpr std::pair<int, int> kGateRange[] = {{7601, 7606}, {7643, 7645}};

// ------------------------------------------------------------------- rows

const SiegeMemberRow kRakuraiVO1_01{.name = "CWarKoujousenRakuraiVO1_01",
                                    .pictureId = -1,
                                    .startX = 0,
                                    .startY = 0,
                                    .layer = 240,
                                    .placement = kSiegePlaceAtStart,
                                    .hasVariant = false,
                                    .createMode = LightningMode,
                                    .choices = kRakurai1Choices,
                                    .pictureRanges = kLightningRange};
// Equal to the first bolt's row in everything except name and choices. Shared mode, layer and
// scripts keep the two bolts together.
const SiegeMemberRow kRakuraiVO1_02{.name = "CWarKoujousenRakuraiVO1_02",
                                    .pictureId = -1,
                                    .startX = 0,
                                    .startY = 0,
                                    .layer = 240,
                                    .placement = kSiegePlaceAtStart,
                                    .hasVariant = false,
                                    .createMode = LightningMode,
                                    .choices = kRakurai2Choices,
                                    .pictureRanges = kLightningRange};
// As in the other rows with picture -1, the mode never asks for a still picture, so none is named.
// The start of 0, 0 is likewise no real position; the script's stand step gives that.
const SiegeMemberRow kJutsuEffectVO1_01{.name = "CWarKoujousenJutsuEffectVO1_01",
                                        .pictureId = -1,
                                        .startX = 0,
                                        .startY = 0,
                                        .layer = 240,
                                        .placement = kSiegePlaceAtStart,
                                        .hasVariant = false,
                                        .createMode = JutsuMode,
                                        .choices = kJutsuChoices,
                                        .pictureRanges = kJutsuRange};
// A still row needs a real picture and a real start position, because there is no script to supply
// them.
const SiegeMemberRow kAnaVO1_01{.name = "CWarKoujousenAnaVO1_01",
                                .pictureId = 5878,
                                .startX = 640,
                                .startY = 456,
                                .layer = 162,
                                .placement = kSiegePlaceAtStart,
                                .hasVariant = false,
                                .createMode = HoleMode,
                                .choices = {},
                                .pictureRanges = kHoleRange};
// Must keep the same start position as the hole so that the two pictures stay aligned. It differs
// in picture and layer only, 176 against 162, which puts members with a layer between those two
// between hole and cover.
const SiegeMemberRow kAnaMaskVO1_01{.name = "CWarKoujousenAnaMaskVO1_01",
                                    .pictureId = 5879,
                                    .startX = 640,
                                    .startY = 456,
                                    .layer = 176,
                                    .placement = kSiegePlaceAtStart,
                                    .hasVariant = false,
                                    .createMode = HoleMode,
                                    .choices = {},
                                    .pictureRanges = kHoleRange};
// The dust and the wall pieces carry the same layer, 100. Position and delay come from the script,
// so the start values here do not place the cloud.
const SiegeMemberRow kSandCloudVO1_01{.name = "CWarKoujousenSandCloudVO1_01",
                                      .pictureId = -1,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 100,
                                      .placement = kSiegePlaceAtStart,
                                      .hasVariant = false,
                                      .createMode = BreachMode,
                                      .choices = kSand1Choices,
                                      .pictureRanges = kSandRange};
const SiegeMemberRow kSandCloudVO2_01{.name = "CWarKoujousenSandCloudVO2_01",
                                      .pictureId = -1,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 100,
                                      .placement = kSiegePlaceAtStart,
                                      .hasVariant = false,
                                      .createMode = BreachMode,
                                      .choices = kSand2Choices,
                                      .pictureRanges = kSandRange};
// The template argument 0 has to go with kWall1Choices: the one selects this piece's pictures, the
// other its place and timing. Mixing them with those of the second piece would show the wrong
// pictures at this spot.
const SiegeMemberRow kBrokenWallVO1_01{.name = "CWarKoujousenBrokenWallVO1_01",
                                       .pictureId = -1,
                                       .startX = 0,
                                       .startY = 0,
                                       .layer = 100,
                                       .placement = kSiegePlaceAtStart,
                                       .hasVariant = false,
                                       .createMode = BreachMode,
                                       .choices = kWall1Choices,
                                       .framesBySiege = WallFrames<0>,
                                       .pictureRanges = kWallRange};
// Pairs member 1 with the second piece's script, so its pictures start at 7613 or 7614 in band 0,
// depending on the castle kind.
const SiegeMemberRow kBrokenWallVO2_01{.name = "CWarKoujousenBrokenWallVO2_01",
                                       .pictureId = -1,
                                       .startX = 0,
                                       .startY = 0,
                                       .layer = 100,
                                       .placement = kSiegePlaceAtStart,
                                       .hasVariant = false,
                                       .createMode = BreachMode,
                                       .choices = kWall2Choices,
                                       .framesBySiege = WallFrames<1>,
                                       .pictureRanges = kWallRange};
// The placement differs from that of the other rows because the inplace script sets no position.
// With a placement at the start values the fire would be tied to 0, 0.
const SiegeMemberRow kSmallFireVO1_01{.name = "CWarKoujousenSmallFireVO1_01",
                                      .pictureId = -1,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 240,
                                      .placement = kSiegePlaceInit,
                                      .hasVariant = false,
                                      .createMode = FireMode,
                                      .choices = kSmallFireChoices,
                                      .pictureRanges = kFireRange};
// Uses the same placement and layer as the small fire. The shared range also names the small
// fire's pictures, so either row covers both sizes.
const SiegeMemberRow kLargeFireVO1_01{.name = "CWarKoujousenLargeFireVO1_01",
                                      .pictureId = -1,
                                      .startX = 0,
                                      .startY = 0,
                                      .layer = 240,
                                      .placement = kSiegePlaceInit,
                                      .hasVariant = false,
                                      .createMode = FireMode,
                                      .choices = kLargeFireChoices,
                                      .pictureRanges = kFireRange};
// Its layer is 242, two above the lightning, stratagem effects and fires at 240, which keeps the
// monsters apart from them in the layer order.
const SiegeMemberRow kMonsterVO1_01{.name = "CWarKoujousenMonsterVO1_01",
                                    .pictureId = -1,
                                    .startX = 0,
                                    .startY = 0,
                                    .layer = 242,
                                    .placement = kSiegePlaceAtStart,
                                    .hasVariant = false,
                                    .createMode = MonsterMode,
                                    .choices = kMonsterChoices,
                                    .pictureRanges = kMonsterRange};
// The only row that supplies both a still picture and a frame list by function, since it can be
// still as well as animated. The fixed picture 7643 is the one GateStill gives for band 0; other
// bands differ, so the function has to be there for them.
const SiegeMemberRow kGateVO1_01{.name = "CWarKoujousenGateVO1_01",
                                 .pictureId = 7643,
                                 .startX = 540,
                                 .startY = 444,
                                 .layer = 103,
                                 .placement = kSiegePlaceAtStart,
                                 .hasVariant = false,
                                 .createMode = GateMode,
                                 .choices = kGateChoices,
                                 .stillBySiege = GateStill,
                                 .framesBySiege = GateFrames,
                                 .pictureRanges = kGateRange};

// A row has no effect on the screen's members until it is listed here, as this table is all that
// GetSiegeEffectRows hands out. It holds pointers to the thirteen rows, whose storage lasts for
// the whole program.
constexpr const SiegeMemberRow* kEffectRows[] = {
    &kRakuraiVO1_01,   &kRakuraiVO1_02,   &kJutsuEffectVO1_01, &kAnaVO1_01,        &kAnaMaskVO1_01,
    &kSandCloudVO1_01, &kSandCloudVO2_01, &kBrokenWallVO1_01,  &kBrokenWallVO2_01, &kSmallFireVO1_01,
    &kLargeFireVO1_01, &kMonsterVO1_01,   &kGateVO1_01,
};

// The view's fire points: over the castle (set 1) and over the camp (set 2).
constexpr POINT kFire1Large[] = {{211, 154}, {349, 45}, {379, 168}, {256, 83}};
// Set 1 has eight small fires but only four large ones, so the two lists cannot be walked with one
// shared count.
constexpr POINT kFire1Small[] = {{28, 211},  {153, 186}, {390, 76},  {624, 96},
                                 {171, 194}, {409, 81},  {470, 146}, {530, 120}};
// Set 2 has nine points of each size. The equal counts do not make pairs: each list is a set of
// positions of its own.
constexpr POINT kFire2Large[] = {{364, 727}, {860, 609}, {321, 718}, {817, 600}, {597, 618},
                                 {791, 484}, {935, 499}, {941, 680}, {677, 725}};
constexpr POINT kFire2Small[] = {{327, 737}, {413, 661}, {618, 739}, {730, 723}, {625, 634},
                                 {879, 411}, {971, 351}, {863, 341}, {797, 389}};

}  // namespace

// Returns a view of the constant table, not a copy. The caller owns nothing, must not free the
// rows and may keep the view for as long as the program runs.
std::span<const SiegeMemberRow* const> GetSiegeEffectRows() { return kEffectRows; }

// Gives large points first and small points second, in the order the braces fill the result.
// Swapping them would compile without complaint and put each size of fire at the other's places.
SiegeFirePoints GetSiegeFirePoints(int set) {
  if (set == 1) return {kFire1Large, kFire1Small};
  if (set == 2) return {kFire2Large, kFire2Small};
  // Any set other than 1 or 2, including 0 and negative numbers, gives an empty result and not an
  // error, so a caller looping over the points simply places no fires.
  return {};
}
