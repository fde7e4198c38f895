// The effects of the siege screen: lightning, stratagem effects, the hole
// and its cover, dust and falling wall pieces of the breach, fires, monsters
// and the gate. Effects play no sound; the view plays the stratagems' own.
#include <array>
#include <utility>

#include "war/siegeanim/SiegeMembers.h"
#include "war/siegeanim/SiegeScriptText.h"

namespace {

constexpr bool In(int scene, int first, int last) { return scene >= first && scene <= last; }

// ------------------------------------------------------------ frame lists

constexpr int kLightningFrames1[] = {1710, 1711, 1712};
constexpr int kLightningFrames2[] = {1713, 1714, 1715};
constexpr int kJutsuFrames1722[] = {1722, 1723, 1724, 1725, 1726, 1727};
constexpr int kJutsuFrames1728[] = {1728, 1729, 1730, 1731, 1732, 1733};
constexpr int kJutsuFrames1734[] = {1734, 1735, 1736, 1737, 1738, 1739};
constexpr int kJutsuFrames1740[] = {1740, 1741, 1742, 1743, 1744};
constexpr int kJutsuFrames1745[] = {1745, 1746, 1747, 1748, 1749};
constexpr int kJutsuFrames1750[] = {1750, 1751, 1752, 1753, 1754};
constexpr int kJutsuFrames1755[] = {1755, 1756, 1757, 1758, 1759};
constexpr int kJutsuFrames1760[] = {1760, 1761, 1762, 1763, 1764};
constexpr int kJutsuFrames1765[] = {1765, 1766, 1767, 1768, 1769};
constexpr int kMonsterFrames172[] = {1773, 1774, 1775, 1776};
constexpr int kMonsterFrames173[] = {1777, 1778, 1779, 1780};
constexpr int kMonsterFrames174[] = {1781, 1782, 1783, 1784, 1785};
constexpr int kMonsterFrames175[] = {1786, 1787, 1788, 1789};
constexpr int kMonsterFrames176[] = {1770, 1771, 1772};
constexpr int kSandFrames1[] = {7555, 7556, 7557, 7558, 7559, 7560, 7561};
constexpr int kSandFrames2[] = {7562, 7563, 7564, 7565, 7566, 7567, 7568};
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
constexpr auto& kLightning156 = kSiegeScript<"stand 647 -120 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning157 = kSiegeScript<"stand 569 -20 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning158 = kSiegeScript<"stand 701 -41 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning159 = kSiegeScript<"stand 838 -4 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning160 = kSiegeScript<"stand 876 -265 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning161 = kSiegeScript<"stand 369 -429 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning162 = kSiegeScript<"stand 361 -460 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning163 = kSiegeScript<"stand 51 -513 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning164 = kSiegeScript<"stand 586 -518 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning165 = kSiegeScript<"stand 645 -518 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning166 = kSiegeScript<"stand 680 -538 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning167 = kSiegeScript<"stand 780 -347 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning168 = kSiegeScript<"stand 704 -341 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning169 = kSiegeScript<"stand 806 -385 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning170 = kSiegeScript<"stand 810 -448 0 3 0 3; hide 1; hold">;
constexpr auto& kLightning171 = kSiegeScript<"stand 877 -493 0 3 0 3; hide 1; hold">;
// stratagem effects
constexpr auto& kJutsu108 = kSiegeScript<"stand 606 345 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu109 = kSiegeScript<"stand 520 465 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu110 = kSiegeScript<"stand 669 449 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu111 = kSiegeScript<"stand 780 528 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu112 = kSiegeScript<"stand 830 352 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu113 = kSiegeScript<"stand 448 68 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu114 = kSiegeScript<"stand 270 75 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu115 = kSiegeScript<"stand 80 82 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu116 = kSiegeScript<"stand 646 16 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu117 = kSiegeScript<"stand 687 8 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu118 = kSiegeScript<"stand 746 7 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu119 = kSiegeScript<"stand 840 203 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu120 = kSiegeScript<"stand 766 209 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu121 = kSiegeScript<"stand 881 178 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu122 = kSiegeScript<"stand 866 132 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu123 = kSiegeScript<"stand 939 135 0 6 0 6; hide 1; hold">;
constexpr auto& kJutsu124 = kSiegeScript<"stand 670 351 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu125 = kSiegeScript<"stand 558 473 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu126 = kSiegeScript<"stand 712 394 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu127 = kSiegeScript<"stand 834 492 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu128 = kSiegeScript<"stand 861 317 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu129 = kSiegeScript<"stand 435 35 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu130 = kSiegeScript<"stand 267 32 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu131 = kSiegeScript<"stand 80 38 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu132 = kSiegeScript<"stand 646 16 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu133 = kSiegeScript<"stand 691 1 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu134 = kSiegeScript<"stand 745 7 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu135 = kSiegeScript<"stand 835 199 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu136 = kSiegeScript<"stand 778 228 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu137 = kSiegeScript<"stand 898 163 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu138 = kSiegeScript<"stand 877 135 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu139 = kSiegeScript<"stand 936 51 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu140 = kSiegeScript<"stand 655 245 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu141 = kSiegeScript<"stand 580 347 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu142 = kSiegeScript<"stand 717 330 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu143 = kSiegeScript<"stand 836 494 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu144 = kSiegeScript<"stand 863 319 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu145 = kSiegeScript<"stand 433 33 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu146 = kSiegeScript<"stand 265 30 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu147 = kSiegeScript<"stand 78 36 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu148 = kSiegeScript<"stand 655 10 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu149 = kSiegeScript<"stand 700 1 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu150 = kSiegeScript<"stand 754 7 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu151 = kSiegeScript<"stand 840 180 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu152 = kSiegeScript<"stand 771 192 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu153 = kSiegeScript<"stand 907 163 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu154 = kSiegeScript<"stand 880 120 0 5 0 5; hide 1; hold">;
constexpr auto& kJutsu155 = kSiegeScript<"stand 945 51 0 5 0 5; hide 1; hold">;

constexpr SiegeSceneChoice kRakurai1Choices[] = {
    {156, 156, -1, Sc(kLightning156), Fl(kLightningFrames1)}, {157, 157, -1, Sc(kLightning157), Fl(kLightningFrames1)},
    {158, 158, -1, Sc(kLightning158), Fl(kLightningFrames1)}, {159, 159, -1, Sc(kLightning159), Fl(kLightningFrames1)},
    {160, 160, -1, Sc(kLightning160), Fl(kLightningFrames1)}, {161, 161, -1, Sc(kLightning161), Fl(kLightningFrames1)},
    {162, 162, -1, Sc(kLightning162), Fl(kLightningFrames1)}, {163, 163, -1, Sc(kLightning163), Fl(kLightningFrames1)},
    {164, 164, -1, Sc(kLightning164), Fl(kLightningFrames1)}, {165, 165, -1, Sc(kLightning165), Fl(kLightningFrames1)},
    {166, 166, -1, Sc(kLightning166), Fl(kLightningFrames1)}, {167, 167, -1, Sc(kLightning167), Fl(kLightningFrames1)},
    {168, 168, -1, Sc(kLightning168), Fl(kLightningFrames1)}, {169, 169, -1, Sc(kLightning169), Fl(kLightningFrames1)},
    {170, 170, -1, Sc(kLightning170), Fl(kLightningFrames1)}, {171, 171, -1, Sc(kLightning171), Fl(kLightningFrames1)},
};
constexpr SiegeSceneChoice kRakurai2Choices[] = {
    {156, 156, -1, Sc(kLightning156), Fl(kLightningFrames2)}, {157, 157, -1, Sc(kLightning157), Fl(kLightningFrames2)},
    {158, 158, -1, Sc(kLightning158), Fl(kLightningFrames2)}, {159, 159, -1, Sc(kLightning159), Fl(kLightningFrames2)},
    {160, 160, -1, Sc(kLightning160), Fl(kLightningFrames2)}, {161, 161, -1, Sc(kLightning161), Fl(kLightningFrames2)},
    {162, 162, -1, Sc(kLightning162), Fl(kLightningFrames2)}, {163, 163, -1, Sc(kLightning163), Fl(kLightningFrames2)},
    {164, 164, -1, Sc(kLightning164), Fl(kLightningFrames2)}, {165, 165, -1, Sc(kLightning165), Fl(kLightningFrames2)},
    {166, 166, -1, Sc(kLightning166), Fl(kLightningFrames2)}, {167, 167, -1, Sc(kLightning167), Fl(kLightningFrames2)},
    {168, 168, -1, Sc(kLightning168), Fl(kLightningFrames2)}, {169, 169, -1, Sc(kLightning169), Fl(kLightningFrames2)},
    {170, 170, -1, Sc(kLightning170), Fl(kLightningFrames2)}, {171, 171, -1, Sc(kLightning171), Fl(kLightningFrames2)},
};
constexpr SiegeSceneChoice kJutsuChoices[] = {
    {108, 108, -1, Sc(kJutsu108), Fl(kJutsuFrames1722)}, {109, 109, -1, Sc(kJutsu109), Fl(kJutsuFrames1722)},
    {110, 110, -1, Sc(kJutsu110), Fl(kJutsuFrames1722)}, {111, 111, -1, Sc(kJutsu111), Fl(kJutsuFrames1722)},
    {112, 112, -1, Sc(kJutsu112), Fl(kJutsuFrames1722)}, {113, 113, -1, Sc(kJutsu113), Fl(kJutsuFrames1728)},
    {114, 114, -1, Sc(kJutsu114), Fl(kJutsuFrames1728)}, {115, 115, -1, Sc(kJutsu115), Fl(kJutsuFrames1728)},
    {116, 116, -1, Sc(kJutsu116), Fl(kJutsuFrames1734)}, {117, 117, -1, Sc(kJutsu117), Fl(kJutsuFrames1734)},
    {118, 118, -1, Sc(kJutsu118), Fl(kJutsuFrames1734)}, {119, 119, -1, Sc(kJutsu119), Fl(kJutsuFrames1734)},
    {120, 120, -1, Sc(kJutsu120), Fl(kJutsuFrames1734)}, {121, 121, -1, Sc(kJutsu121), Fl(kJutsuFrames1734)},
    {122, 122, -1, Sc(kJutsu122), Fl(kJutsuFrames1734)}, {123, 123, -1, Sc(kJutsu123), Fl(kJutsuFrames1734)},
    {124, 124, -1, Sc(kJutsu124), Fl(kJutsuFrames1740)}, {125, 125, -1, Sc(kJutsu125), Fl(kJutsuFrames1740)},
    {126, 126, -1, Sc(kJutsu126), Fl(kJutsuFrames1740)}, {127, 127, -1, Sc(kJutsu127), Fl(kJutsuFrames1740)},
    {128, 128, -1, Sc(kJutsu128), Fl(kJutsuFrames1740)}, {129, 129, -1, Sc(kJutsu129), Fl(kJutsuFrames1745)},
    {130, 130, -1, Sc(kJutsu130), Fl(kJutsuFrames1745)}, {131, 131, -1, Sc(kJutsu131), Fl(kJutsuFrames1745)},
    {132, 132, -1, Sc(kJutsu132), Fl(kJutsuFrames1750)}, {133, 133, -1, Sc(kJutsu133), Fl(kJutsuFrames1750)},
    {134, 134, -1, Sc(kJutsu134), Fl(kJutsuFrames1750)}, {135, 135, -1, Sc(kJutsu135), Fl(kJutsuFrames1750)},
    {136, 136, -1, Sc(kJutsu136), Fl(kJutsuFrames1750)}, {137, 137, -1, Sc(kJutsu137), Fl(kJutsuFrames1750)},
    {138, 138, -1, Sc(kJutsu138), Fl(kJutsuFrames1750)}, {139, 139, -1, Sc(kJutsu139), Fl(kJutsuFrames1750)},
    {140, 140, -1, Sc(kJutsu140), Fl(kJutsuFrames1755)}, {141, 141, -1, Sc(kJutsu141), Fl(kJutsuFrames1755)},
    {142, 142, -1, Sc(kJutsu142), Fl(kJutsuFrames1755)}, {143, 143, -1, Sc(kJutsu143), Fl(kJutsuFrames1755)},
    {144, 144, -1, Sc(kJutsu144), Fl(kJutsuFrames1755)}, {145, 145, -1, Sc(kJutsu145), Fl(kJutsuFrames1760)},
    {146, 146, -1, Sc(kJutsu146), Fl(kJutsuFrames1760)}, {147, 147, -1, Sc(kJutsu147), Fl(kJutsuFrames1760)},
    {148, 148, -1, Sc(kJutsu148), Fl(kJutsuFrames1765)}, {149, 149, -1, Sc(kJutsu149), Fl(kJutsuFrames1765)},
    {150, 150, -1, Sc(kJutsu150), Fl(kJutsuFrames1765)}, {151, 151, -1, Sc(kJutsu151), Fl(kJutsuFrames1765)},
    {152, 152, -1, Sc(kJutsu152), Fl(kJutsuFrames1765)}, {153, 153, -1, Sc(kJutsu153), Fl(kJutsuFrames1765)},
    {154, 154, -1, Sc(kJutsu154), Fl(kJutsuFrames1765)}, {155, 155, -1, Sc(kJutsu155), Fl(kJutsuFrames1765)},
};

constexpr auto& kMonster172 = kSiegeScript<"stand 312 234 0 4 0 32; hide 1; hold">;
constexpr auto& kMonster173 = kSiegeScript<"stand 312 215 0 4 0 32; hide 1; hold">;
constexpr auto& kMonster174 = kSiegeScript<"stand 352 184 0 5 0 30; hide 1; hold">;
constexpr auto& kMonster175 = kSiegeScript<"stand 296 208 0 4 0 24; hide 1; hold">;
constexpr auto& kMonster176 = kSiegeScript<"stand 374 204 0 3 0 24; hide 1; hold">;
constexpr SiegeSceneChoice kMonsterChoices[] = {
    {172, 172, -1, Sc(kMonster172), Fl(kMonsterFrames172)}, {173, 173, -1, Sc(kMonster173), Fl(kMonsterFrames173)},
    {174, 174, -1, Sc(kMonster174), Fl(kMonsterFrames174)}, {175, 175, -1, Sc(kMonster175), Fl(kMonsterFrames175)},
    {176, 176, -1, Sc(kMonster176), Fl(kMonsterFrames176)},
};

// The breach: dust rises twice, a wall piece cracks and falls.
constexpr auto& kSand1 = kSiegeScript<"hide 51; stand 212 528 0 7 0 7; hide 9; stand 212 528 0 7 0 7; hold">;
constexpr auto& kSand2 = kSiegeScript<"hide 44; stand 672 284 0 7 0 7; hide 9; stand 672 284 0 7 0 7; hold">;
constexpr auto& kWall1 = kSiegeScript<"hide 51; stand 192 384 0 1 0 16; stand 192 384 1 1 0 4; hold">;
constexpr auto& kWall2 = kSiegeScript<"hide 44; stand 648 216 0 1 0 16; stand 648 216 1 1 0 4; hold">;
constexpr SiegeSceneChoice kSand1Choices[] = {{7, 7, -1, Sc(kSand1), Fl(kSandFrames1)}};
constexpr SiegeSceneChoice kSand2Choices[] = {{7, 7, -1, Sc(kSand2), Fl(kSandFrames2)}};
constexpr SiegeSceneChoice kWall1Choices[] = {{7, 7, -1, Sc(kWall1), {}}};
constexpr SiegeSceneChoice kWall2Choices[] = {{7, 7, -1, Sc(kWall2), {}}};

// Fires burn where the view puts them, in every scene.
constexpr auto& kSmallFire = kSiegeScript<"inplace 0 3 0 100; hold">;
constexpr auto& kLargeFire = kSiegeScript<"inplace 0 4 0 100; hold">;
constexpr SiegeSceneChoice kSmallFireChoices[] = {{0, kSiegeSceneCount - 1, -1, Sc(kSmallFire), Fl(kSmallFireFrames)}};
constexpr SiegeSceneChoice kLargeFireChoices[] = {{0, kSiegeSceneCount - 1, -1, Sc(kLargeFire), Fl(kLargeFireFrames)}};

// The gate shakes under the blows and breaks.
constexpr auto& kGate7 = kSiegeScript<"stand 540 444 0 1 0 27; stand 540 444 1 1 0 15; stand 540 444 2 1 0 4; hold">;
constexpr auto& kGate10 = kSiegeScript<"stand 540 444 0 1 0 34; stand 540 444 1 1 0 15; stand 540 444 2 1 0 4; hold">;
constexpr auto& kGate11 =
    kSiegeScript<"stand 540 444 0 1 0 18; stand 540 444 0 1 0 18; stand 540 444 1 1 0 18; stand 540 444 2 1 0 4; hold">;
constexpr auto& kGate12 =
    kSiegeScript<"stand 540 444 0 1 0 12; stand 540 444 0 1 0 12; stand 540 444 1 1 0 12; stand 540 444 2 1 0 4; hold">;
constexpr SiegeSceneChoice kGateChoices[] = {
    {7, 9, -1, Sc(kGate7), {}},
    {10, 10, -1, Sc(kGate10), {}},
    {11, 11, -1, Sc(kGate11), {}},
    {12, 12, -1, Sc(kGate12), {}},
};

// ------------------------------------------------------------ create modes

SiegeCreateMode LightningMode(int s) { return In(s, 156, 171) ? kSiegeAnimate : kSiegeAbsent; }
SiegeCreateMode JutsuMode(int s) { return In(s, 108, 155) ? kSiegeAnimate : kSiegeAbsent; }
SiegeCreateMode HoleMode(int s) { return s == 180 ? kSiegeStill : kSiegeAbsent; }
SiegeCreateMode BreachMode(int s) { return s == 7 ? kSiegeAnimate : kSiegeAbsent; }
SiegeCreateMode FireMode(int) { return kSiegeAnimate; }
SiegeCreateMode MonsterMode(int s) { return In(s, 172, 176) ? kSiegeAnimate : kSiegeAbsent; }
SiegeCreateMode GateMode(int s) {
  if (In(s, 7, 12)) return kSiegeAnimate;
  if (In(s, 27, 29) || s == 33 || s == 34 || In(s, 183, 192)) return kSiegeAbsent;
  return kSiegeStill;
}

int Band() {
  const int band = GetSiegeCastleState().GetCastleDefenceBand();
  return band < 0 ? 0 : band > 2 ? 2 : band;
}

int GateStill() { return kGateFrames[Band()][0]; }
SiegeFrameList GateFrames(int) { return Fl(kGateFrames[Band()]); }

// Every wall piece's list: member, band, castle kind (other than 2 / 2).
constexpr auto kWallLists = [] {
  std::array<std::array<std::array<std::array<int, 3>, 2>, 3>, 2> lists{};
  for (int m = 0; m < 2; ++m)
    for (int b = 0; b < 3; ++b)
      for (int k = 0; k < 2; ++k)
        for (int p = 0; p < 3; ++p) lists[m][b][k][p] = kWallFirst[m][b][k] + 2 * p;
  return lists;
}();

template <int Member>
SiegeFrameList WallFrames(int) {
  const auto& list = kWallLists[Member][Band()][GetSiegeCastleState().GetCastleKind() == 2 ? 1 : 0];
  return {list.data(), 3};
}

constexpr std::pair<int, int> kLightningRange[] = {{1710, 1715}};
constexpr std::pair<int, int> kJutsuRange[] = {{1722, 1769}};
constexpr std::pair<int, int> kMonsterRange[] = {{1770, 1789}};
constexpr std::pair<int, int> kHoleRange[] = {{5878, 5879}};
constexpr std::pair<int, int> kSandRange[] = {{7555, 7568}};
constexpr std::pair<int, int> kWallRange[] = {{7607, 7642}};
constexpr std::pair<int, int> kFireRange[] = {{2857, 2863}};
constexpr std::pair<int, int> kGateRange[] = {{7601, 7606}, {7643, 7645}};

// ------------------------------------------------------------------- rows

const SiegeMemberRow kRakuraiVO1_01{"CWarKoujousenRakuraiVO1_01",
                                    -1,
                                    0,
                                    0,
                                    240,
                                    kSiegePlaceAtStart,
                                    false,
                                    LightningMode,
                                    kRakurai1Choices,
                                    nullptr,
                                    nullptr,
                                    kLightningRange};
const SiegeMemberRow kRakuraiVO1_02{"CWarKoujousenRakuraiVO1_02",
                                    -1,
                                    0,
                                    0,
                                    240,
                                    kSiegePlaceAtStart,
                                    false,
                                    LightningMode,
                                    kRakurai2Choices,
                                    nullptr,
                                    nullptr,
                                    kLightningRange};
const SiegeMemberRow kJutsuEffectVO1_01{"CWarKoujousenJutsuEffectVO1_01",
                                        -1,
                                        0,
                                        0,
                                        240,
                                        kSiegePlaceAtStart,
                                        false,
                                        JutsuMode,
                                        kJutsuChoices,
                                        nullptr,
                                        nullptr,
                                        kJutsuRange};
const SiegeMemberRow kAnaVO1_01{"CWarKoujousenAnaVO1_01",
                                5878,
                                640,
                                456,
                                162,
                                kSiegePlaceAtStart,
                                false,
                                HoleMode,
                                {},
                                nullptr,
                                nullptr,
                                kHoleRange};
const SiegeMemberRow kAnaMaskVO1_01{"CWarKoujousenAnaMaskVO1_01",
                                    5879,
                                    640,
                                    456,
                                    176,
                                    kSiegePlaceAtStart,
                                    false,
                                    HoleMode,
                                    {},
                                    nullptr,
                                    nullptr,
                                    kHoleRange};
const SiegeMemberRow kSandCloudVO1_01{"CWarKoujousenSandCloudVO1_01",
                                      -1,
                                      0,
                                      0,
                                      100,
                                      kSiegePlaceAtStart,
                                      false,
                                      BreachMode,
                                      kSand1Choices,
                                      nullptr,
                                      nullptr,
                                      kSandRange};
const SiegeMemberRow kSandCloudVO2_01{"CWarKoujousenSandCloudVO2_01",
                                      -1,
                                      0,
                                      0,
                                      100,
                                      kSiegePlaceAtStart,
                                      false,
                                      BreachMode,
                                      kSand2Choices,
                                      nullptr,
                                      nullptr,
                                      kSandRange};
const SiegeMemberRow kBrokenWallVO1_01{"CWarKoujousenBrokenWallVO1_01",
                                       -1,
                                       0,
                                       0,
                                       100,
                                       kSiegePlaceAtStart,
                                       false,
                                       BreachMode,
                                       kWall1Choices,
                                       nullptr,
                                       WallFrames<0>,
                                       kWallRange};
const SiegeMemberRow kBrokenWallVO2_01{"CWarKoujousenBrokenWallVO2_01",
                                       -1,
                                       0,
                                       0,
                                       100,
                                       kSiegePlaceAtStart,
                                       false,
                                       BreachMode,
                                       kWall2Choices,
                                       nullptr,
                                       WallFrames<1>,
                                       kWallRange};
const SiegeMemberRow kSmallFireVO1_01{"CWarKoujousenSmallFireVO1_01",
                                      -1,
                                      0,
                                      0,
                                      240,
                                      kSiegePlaceInit,
                                      false,
                                      FireMode,
                                      kSmallFireChoices,
                                      nullptr,
                                      nullptr,
                                      kFireRange};
const SiegeMemberRow kLargeFireVO1_01{"CWarKoujousenLargeFireVO1_01",
                                      -1,
                                      0,
                                      0,
                                      240,
                                      kSiegePlaceInit,
                                      false,
                                      FireMode,
                                      kLargeFireChoices,
                                      nullptr,
                                      nullptr,
                                      kFireRange};
const SiegeMemberRow kMonsterVO1_01{"CWarKoujousenMonsterVO1_01",
                                    -1,
                                    0,
                                    0,
                                    242,
                                    kSiegePlaceAtStart,
                                    false,
                                    MonsterMode,
                                    kMonsterChoices,
                                    nullptr,
                                    nullptr,
                                    kMonsterRange};
const SiegeMemberRow kGateVO1_01{"CWarKoujousenGateVO1_01",
                                 7643,
                                 540,
                                 444,
                                 103,
                                 kSiegePlaceAtStart,
                                 false,
                                 GateMode,
                                 kGateChoices,
                                 GateStill,
                                 GateFrames,
                                 kGateRange};

constexpr const SiegeMemberRow* kEffectRows[] = {
    &kRakuraiVO1_01,   &kRakuraiVO1_02,   &kJutsuEffectVO1_01, &kAnaVO1_01,        &kAnaMaskVO1_01,
    &kSandCloudVO1_01, &kSandCloudVO2_01, &kBrokenWallVO1_01,  &kBrokenWallVO2_01, &kSmallFireVO1_01,
    &kLargeFireVO1_01, &kMonsterVO1_01,   &kGateVO1_01,
};

// The view's fire points: over the castle (set 1) and over the camp (set 2).
constexpr POINT kFire1Large[] = {{211, 154}, {349, 45}, {379, 168}, {256, 83}};
constexpr POINT kFire1Small[] = {{28, 211},  {153, 186}, {390, 76},  {624, 96},
                                 {171, 194}, {409, 81},  {470, 146}, {530, 120}};
constexpr POINT kFire2Large[] = {{364, 727}, {860, 609}, {321, 718}, {817, 600}, {597, 618},
                                 {791, 484}, {935, 499}, {941, 680}, {677, 725}};
constexpr POINT kFire2Small[] = {{327, 737}, {413, 661}, {618, 739}, {730, 723}, {625, 634},
                                 {879, 411}, {971, 351}, {863, 341}, {797, 389}};

}  // namespace

std::span<const SiegeMemberRow* const> GetSiegeEffectRows() { return kEffectRows; }

SiegeFirePoints GetSiegeFirePoints(int set) {
  if (set == 1) return {kFire1Large, kFire1Small};
  if (set == 2) return {kFire2Large, kFire2Small};
  return {};
}
