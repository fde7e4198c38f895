/*
 * Turns picture numbers into pixels, sizes and palettes, and keeps recently used pixels in one
 * large block of memory. A number is matched to a table row, the row's position picks the opened
 * file, and the number less the row's firstId picks the picture inside it. CacheImage drives
 * loading: ReserveCache finds room, evicting older pictures if it must, the file reads straight
 * into the block, and the free-stretch lists are then cut. Init has to succeed before pictures can
 * be served, and Term drops everything it set up. The free functions at the end are a front for
 * one shared manager.
 */
#include "engine/GraphicManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/DIB.h"
#include "engine/EngineAlerts.h"
#include "engine/EngineServices.h"
#include "engine/GameFile.h"
#include "engine/Palette.h"

// Table order decides.
const CImageTableRow kImageTableRows[] = {
    {.name = "G_Btn01.gd", .firstId = 3356, .lastId = 3415, .paletteIndex = 69},
    {.name = "G_Btn02.gd", .firstId = 3416, .lastId = 3511, .paletteIndex = 70},
    {.name = "G_Btn03.gd", .firstId = 3512, .lastId = 3562, .paletteIndex = 71},
    {.name = "G_Btn04.gd", .firstId = 3563, .lastId = 3618, .paletteIndex = 72},
    {.name = "G_WBk0S.gd", .firstId = 0, .lastId = 31, .paletteIndex = 48},
    {.name = "G_WBk1N.gd", .firstId = 32, .lastId = 39, .paletteIndex = 49},
    {.name = "G_WBk2K.gd", .firstId = 40, .lastId = 57, .paletteIndex = 50},
    {.name = "G_WBk3I.gd", .firstId = 58, .lastId = 79, .paletteIndex = 51},
    {.name = "G_WBk4H.gd", .firstId = 80, .lastId = 90, .paletteIndex = 52},
    {.name = "G_WBk5X.gd", .firstId = 91, .lastId = 92, .paletteIndex = 53},
    {.name = "G_Cap0.gd", .firstId = 93, .lastId = 185, .paletteIndex = 54},
    {.name = "G_Cap1.gd", .firstId = 186, .lastId = 223, .paletteIndex = 55},
    {.name = "Kaodata.gd", .firstId = 3619, .lastId = 4296, .paletteIndex = 73},
    {.name = "G_M2BMsg.gd", .firstId = 243, .lastId = 245, .paletteIndex = 1},
    {.name = "G_M4Msg.gd", .firstId = 4297, .lastId = 4317, .paletteIndex = 173},
    {.name = "G_Mk00Im.gd", .firstId = 3160, .lastId = 3192, .paletteIndex = 56},
    {.name = "G_Mk01Tx.gd", .firstId = 3193, .lastId = 3274, .paletteIndex = 57},
    {.name = "G_MMapCh.gd", .firstId = 246, .lastId = 246, .paletteIndex = 2},
    {.name = "G_M5MMap.gd", .firstId = 247, .lastId = 288, .paletteIndex = 3},
    {.name = "G_M6TNam.gd", .firstId = 297, .lastId = 350, .paletteIndex = 5},
    {.name = "G_M7Frm.gd", .firstId = 294, .lastId = 296, .paletteIndex = 6},
    {.name = "G_M21Spr.gd", .firstId = 586, .lastId = 590, .paletteIndex = 19},
    {.name = "G_M22Sum.gd", .firstId = 591, .lastId = 595, .paletteIndex = 20},
    {.name = "G_M23Aut.gd", .firstId = 596, .lastId = 600, .paletteIndex = 21},
    {.name = "G_M24Win.gd", .firstId = 601, .lastId = 606, .paletteIndex = 22},
    {.name = "G_M25CAn.gd", .firstId = 607, .lastId = 630, .paletteIndex = 23},
    {.name = "G_M26Nor.gd", .firstId = 631, .lastId = 656, .paletteIndex = 24},
    {.name = "G_M27Cen.gd", .firstId = 657, .lastId = 670, .paletteIndex = 25},
    {.name = "G_M28Sou.gd", .firstId = 671, .lastId = 684, .paletteIndex = 26},
    {.name = "G_M29Hat.gd", .firstId = 685, .lastId = 739, .paletteIndex = 27},
    {.name = "G_YU_Ho.gd", .firstId = 2895, .lastId = 2898, .paletteIndex = 109},
    {.name = "G_YU_Ki.gd", .firstId = 2899, .lastId = 2901, .paletteIndex = 117},
    {.name = "G_YU_Te.gd", .firstId = 2902, .lastId = 2904, .paletteIndex = 125},
    {.name = "G_YU_Do.gd", .firstId = 2905, .lastId = 2908, .paletteIndex = 133},
    {.name = "G_YU_Zo.gd", .firstId = 2909, .lastId = 2911, .paletteIndex = 141},
    {.name = "G_YU_To.gd", .firstId = 2912, .lastId = 2914, .paletteIndex = 149},
    {.name = "G_YU_F1.gd", .firstId = 2915, .lastId = 2917, .paletteIndex = 157},
    {.name = "G_YU_F2.gd", .firstId = 2918, .lastId = 2920, .paletteIndex = 165},
    {.name = "G_KUNIT0.gd", .firstId = 4332, .lastId = 4779, .paletteIndex = 176},
    {.name = "G_KUNIT1.gd", .firstId = 4780, .lastId = 5103, .paletteIndex = 176},
    {.name = "G_KUNIT2.gd", .firstId = 5104, .lastId = 5383, .paletteIndex = 176},
    {.name = "G_KUNIT3.gd", .firstId = 5384, .lastId = 5877, .paletteIndex = 176},
    {.name = "G_KUNIT4.gd", .firstId = 5878, .lastId = 5997, .paletteIndex = 176},
    {.name = "G_KUNIT5.gd", .firstId = 5998, .lastId = 6605, .paletteIndex = 176},
    {.name = "G_KUNIT6.gd", .firstId = 6606, .lastId = 7145, .paletteIndex = 176},
    {.name = "G_KUNIT7.gd", .firstId = 7146, .lastId = 7193, .paletteIndex = 176},
    {.name = "G_KUNIT8.gd", .firstId = 7194, .lastId = 7313, .paletteIndex = 176},
    {.name = "G_KUNIT9.gd", .firstId = 7314, .lastId = 7398, .paletteIndex = 176},
    {.name = "G_IKUnit.gd", .firstId = 7808, .lastId = 8377, .paletteIndex = 175},
    {.name = "G_Ev00Ga.gd", .firstId = 919, .lastId = 1135, .paletteIndex = 35},
    {.name = "G_Ev01Ke.gd", .firstId = 1136, .lastId = 1346, .paletteIndex = 36},
    {.name = "G_Ev02Sa.gd", .firstId = 1347, .lastId = 1449, .paletteIndex = 37},
    {.name = "G_Ev03Ch.gd", .firstId = 1450, .lastId = 1531, .paletteIndex = 38},
    {.name = "G_Ev04To.gd", .firstId = 1532, .lastId = 1637, .paletteIndex = 39},
    {.name = "G_Ev05Bu.gd", .firstId = 1638, .lastId = 1640, .paletteIndex = 40},
    {.name = "G_Start.gd", .firstId = 2921, .lastId = 2974, .paletteIndex = 74},
    {.name = "G_StBtn.gd", .firstId = 2975, .lastId = 3084, .paletteIndex = 75},
    {.name = "G_StBtn2.gd", .firstId = 3085, .lastId = 3087, .paletteIndex = 76},
    {.name = "G_MapWar.gd", .firstId = 289, .lastId = 293, .paletteIndex = 4},
    {.name = "G_M15ISC.gd", .firstId = 402, .lastId = 434, .paletteIndex = 14},
    {.name = "G_M16ZSC.gd", .firstId = 435, .lastId = 448, .paletteIndex = 15},
    {.name = "G_M17KSC.gd", .firstId = 449, .lastId = 492, .paletteIndex = 16},
    {.name = "G_M18TSC.gd", .firstId = 493, .lastId = 538, .paletteIndex = 17},
    {.name = "G_M19GSC.gd", .firstId = 539, .lastId = 585, .paletteIndex = 18},
    {.name = "G_M30KBn.gd", .firstId = 740, .lastId = 853, .paletteIndex = 28},
    {.name = "G_M31LMB.gd", .firstId = 854, .lastId = 912, .paletteIndex = 29},
    {.name = "G_WMenu.gd", .firstId = 1676, .lastId = 1685, .paletteIndex = 77},
    {.name = "G_WShiki.gd", .firstId = 1686, .lastId = 1709, .paletteIndex = 78},
    {.name = "G_Item1.gd", .firstId = 3088, .lastId = 3121, .paletteIndex = 202},
    {.name = "G_Item2.gd", .firstId = 3122, .lastId = 3159, .paletteIndex = 203},
    {.name = "G_Soubi.gd", .firstId = 4318, .lastId = 4331, .paletteIndex = 174},
    {.name = "G_SVLD.gd", .firstId = 7734, .lastId = 7752, .paletteIndex = 196},
    {.name = "G_SWana.gd", .firstId = 1927, .lastId = 1927, .paletteIndex = 92},
    {.name = "G_IKBk1.gd", .firstId = 7716, .lastId = 7722, .paletteIndex = 193},
    {.name = "G_IKBk2.gd", .firstId = 7723, .lastId = 7728, .paletteIndex = 194},
    {.name = "G_IKInfo.gd", .firstId = 7729, .lastId = 7733, .paletteIndex = 195},
    {.name = "G_IKEf.gd", .firstId = 7753, .lastId = 7807, .paletteIndex = 197},
    {.name = "G_IKTora.gd", .firstId = 8378, .lastId = 8507, .paletteIndex = 198},
    {.name = "G_IKTM.gd", .firstId = 8508, .lastId = 8518, .paletteIndex = 199},
    {.name = "G_KanBar.gd", .firstId = 8519, .lastId = 8527, .paletteIndex = 200},
    {.name = "G_YFar.gd", .firstId = 1922, .lastId = 1926, .paletteIndex = 93},
    {.name = "G_YGrid.gd", .firstId = 1928, .lastId = 2327, .paletteIndex = 94},
    {.name = "G_YCur.gd", .firstId = 2328, .lastId = 2727, .paletteIndex = 96},
    {.name = "G_YM.gd", .firstId = 2728, .lastId = 2778, .paletteIndex = 98},
    {.name = "G_YIdouM.gd", .firstId = 2779, .lastId = 2784, .paletteIndex = 99},
    {.name = "G_YKtn.gd", .firstId = 2785, .lastId = 2830, .paletteIndex = 100},
    {.name = "G_YWH.gd", .firstId = 2831, .lastId = 2836, .paletteIndex = 101},
    {.name = "G_YWM.gd", .firstId = 2837, .lastId = 2841, .paletteIndex = 102},
    {.name = "G_YWI.gd", .firstId = 2842, .lastId = 2846, .paletteIndex = 103},
    {.name = "G_YWA.gd", .firstId = 2847, .lastId = 2851, .paletteIndex = 104},
    {.name = "G_YWD.gd", .firstId = 2852, .lastId = 2856, .paletteIndex = 105},
    {.name = "G_YFire.gd", .firstId = 2857, .lastId = 2863, .paletteIndex = 106},
    {.name = "G_YYa.gd", .firstId = 2864, .lastId = 2891, .paletteIndex = 107},
    {.name = "G_YTotsu.gd", .firstId = 2892, .lastId = 2894, .paletteIndex = 108},
    {.name = "G_WJutsu.gd", .firstId = 1716, .lastId = 1739, .paletteIndex = 79},
    {.name = "G_WJY.gd", .firstId = 1740, .lastId = 1769, .paletteIndex = 80},
    {.name = "G_WThund.gd", .firstId = 1710, .lastId = 1715, .paletteIndex = 81},
    {.name = "G_WMajin.gd", .firstId = 1770, .lastId = 1772, .paletteIndex = 82},
    {.name = "G_WRyuu.gd", .firstId = 1773, .lastId = 1776, .paletteIndex = 83},
    {.name = "G_WKirin.gd", .firstId = 1777, .lastId = 1780, .paletteIndex = 84},
    {.name = "G_WHouou.gd", .firstId = 1781, .lastId = 1785, .paletteIndex = 85},
    {.name = "G_WTaiho.gd", .firstId = 1786, .lastId = 1789, .paletteIndex = 86},
    {.name = "G_SArrow.gd", .firstId = 1880, .lastId = 1891, .paletteIndex = 90},
    {.name = "G_SMark.gd", .firstId = 1892, .lastId = 1921, .paletteIndex = 91},
    {.name = "G_KYA.gd", .firstId = 7399, .lastId = 7554, .paletteIndex = 177},
    {.name = "G_KCLOUD.gd", .firstId = 7555, .lastId = 7568, .paletteIndex = 178},
    {.name = "G_KSMOKE.gd", .firstId = 7569, .lastId = 7576, .paletteIndex = 179},
    {.name = "G_KLAND1.gd", .firstId = 7577, .lastId = 7588, .paletteIndex = 180},
    {.name = "G_KLAND2.gd", .firstId = 7589, .lastId = 7600, .paletteIndex = 181},
    {.name = "G_KWALL.gd", .firstId = 7601, .lastId = 7672, .paletteIndex = 182},
    {.name = "G_KROU.gd", .firstId = 7673, .lastId = 7678, .paletteIndex = 183},
    {.name = "G_KTENKI.gd", .firstId = 7679, .lastId = 7698, .paletteIndex = 184},
    {.name = "G_KSAKU1.gd", .firstId = 7699, .lastId = 7699, .paletteIndex = 185},
    {.name = "G_KSAKU2.gd", .firstId = 7700, .lastId = 7700, .paletteIndex = 186},
    {.name = "G_KSAKU3.gd", .firstId = 7701, .lastId = 7701, .paletteIndex = 187},
    {.name = "G_KSAKU4.gd", .firstId = 7702, .lastId = 7702, .paletteIndex = 188},
    {.name = "G_KSAKU5.gd", .firstId = 7703, .lastId = 7706, .paletteIndex = 189},
    {.name = "G_KSAKU6.gd", .firstId = 7707, .lastId = 7710, .paletteIndex = 190},
    {.name = "G_KSAKU7.gd", .firstId = 7711, .lastId = 7714, .paletteIndex = 191},
    {.name = "G_KSAKU8.gd", .firstId = 7715, .lastId = 7715, .paletteIndex = 192},
    {.name = "G_Ev20Ek.gd", .firstId = 1641, .lastId = 1644, .paletteIndex = 41},
    {.name = "G_Ev21Ho.gd", .firstId = 1645, .lastId = 1652, .paletteIndex = 42},
    {.name = "G_Ev22In.gd", .firstId = 1653, .lastId = 1656, .paletteIndex = 43},
    {.name = "G_Ev23Ju.gd", .firstId = 1657, .lastId = 1660, .paletteIndex = 44},
    {.name = "G_Ev24Ko.gd", .firstId = 1661, .lastId = 1664, .paletteIndex = 45},
    {.name = "G_Ev25Oo.gd", .firstId = 1665, .lastId = 1668, .paletteIndex = 46},
    {.name = "G_Ev26Ta.gd", .firstId = 1669, .lastId = 1675, .paletteIndex = 47},
    {.name = "G_StlEd1.gd", .firstId = 3275, .lastId = 3282, .paletteIndex = 58},
    {.name = "G_StlEd2.gd", .firstId = 3283, .lastId = 3290, .paletteIndex = 59},
    {.name = "G_StlEd3.gd", .firstId = 3291, .lastId = 3296, .paletteIndex = 60},
    {.name = "G_StlEd4.gd", .firstId = 3297, .lastId = 3300, .paletteIndex = 61},
    {.name = "G_StlEvD.gd", .firstId = 3301, .lastId = 3304, .paletteIndex = 62},
    {.name = "G_StlEvH.gd", .firstId = 3305, .lastId = 3310, .paletteIndex = 63},
    {.name = "G_StlEvJ.gd", .firstId = 3311, .lastId = 3320, .paletteIndex = 64},
    {.name = "G_StlEvO.gd", .firstId = 3321, .lastId = 3325, .paletteIndex = 65},
    {.name = "G_StlMe1.gd", .firstId = 3326, .lastId = 3335, .paletteIndex = 66},
    {.name = "G_StlMe2.gd", .firstId = 3336, .lastId = 3345, .paletteIndex = 67},
    {.name = "G_StlMe3.gd", .firstId = 3346, .lastId = 3355, .paletteIndex = 68},
    {.name = "G_M10IMC.gd", .firstId = 351, .lastId = 360, .paletteIndex = 9},
    {.name = "G_M11ZMC.gd", .firstId = 361, .lastId = 367, .paletteIndex = 10},
    {.name = "G_M12KMC.gd", .firstId = 368, .lastId = 379, .paletteIndex = 11},
    {.name = "G_M13TMC.gd", .firstId = 380, .lastId = 390, .paletteIndex = 12},
    {.name = "G_M14GMC.gd", .firstId = 391, .lastId = 401, .paletteIndex = 13},
    {.name = "G_M35KLM.gd", .firstId = 913, .lastId = 914, .paletteIndex = 30},
    {.name = "G_M36TLM.gd", .firstId = 915, .lastId = 915, .paletteIndex = 31},
    {.name = "G_M37GLM.gd", .firstId = 916, .lastId = 916, .paletteIndex = 32},
    {.name = "G_M38ILM.gd", .firstId = 917, .lastId = 917, .paletteIndex = 33},
    {.name = "G_M39ZLM.gd", .firstId = 918, .lastId = 918, .paletteIndex = 34},
    {.name = "G_SMap.gd", .firstId = 1790, .lastId = 1819, .paletteIndex = 87},
    {.name = "G_SG.gd", .firstId = 1820, .lastId = 1864, .paletteIndex = 88},
    {.name = "G_SG2.gd", .firstId = 1865, .lastId = 1879, .paletteIndex = 89},
    {.name = "G_M8Titl.gd", .firstId = 224, .lastId = 241, .paletteIndex = 7},
    {.name = "G_M9Logo.gd", .firstId = 242, .lastId = 242, .paletteIndex = 8},
    {.name = "G_M50Sel.gd", .firstId = 8528, .lastId = 8531, .paletteIndex = 204},
    {.name = "G_Moji.gd", .firstId = 8532, .lastId = 8578, .paletteIndex = 205},
    {.name = "G_EXRev1.gd", .firstId = 8579, .lastId = 8579, .paletteIndex = 206},
    {.name = "G_EXRev2.gd", .firstId = 8580, .lastId = 8580, .paletteIndex = 207},
    {.name = "G_EXRev3.gd", .firstId = 8581, .lastId = 8581, .paletteIndex = 208},
    {.name = "G_EXRev4.gd", .firstId = 8582, .lastId = 8582, .paletteIndex = 209},
    {.name = "G_EXRev5.gd", .firstId = 8583, .lastId = 8583, .paletteIndex = 210},
    {.name = "G_EXRev6.gd", .firstId = 8584, .lastId = 8584, .paletteIndex = 211},
    {.name = "G_SSEnd1.gd", .firstId = 8585, .lastId = 8585, .paletteIndex = 212},
    {.name = "G_SSEnd2.gd", .firstId = 8586, .lastId = 8586, .paletteIndex = 213},
    {.name = "G_SSEnd3.gd", .firstId = 8587, .lastId = 8587, .paletteIndex = 214},
    {.name = "G_SSEnd4.gd", .firstId = 8588, .lastId = 8588, .paletteIndex = 215},
    {.name = nullptr, .firstId = 0, .lastId = 0, .paletteIndex = 0},
};
// The position in this list is the palette index that paletteIndex in the table above refers to:
// row G_M2BMsg.gd has index 1 and so gets P_M2BMsg.gd. Inserting or removing a name shifts the
// later ones, and the table rows would have to follow. Several rows may share an index, as the
// G_KUNIT rows do with 176.
const char* const kPaletteFileNames[216] = {
    "P_M1Def.gd",
    "P_M2BMsg.gd",
    "P_MMapCh.gd",
    "P_M5MMap.gd",
    "P_MapWar.gd",
    "P_M6TNam.gd",
    "P_M7Frm.gd",
    "P_M8Titl.gd",
    "P_M9Logo.gd",
    "P_M10IMC.gd",
    "P_M11ZMC.gd",
    "P_M12KMC.gd",
    "P_M13TMC.gd",
    "P_M14GMC.gd",
    "P_M15ISC.gd",
    "P_M16ZSC.gd",
    "P_M17KSC.gd",
    "P_M18TSC.gd",
    "P_M19GSC.gd",
    "P_M21Spr.gd",
    "P_M22Sum.gd",
    "P_M23Aut.gd",
    "P_M24Win.gd",
    "P_M25CAn.gd",
    "P_M26Nor.gd",
    "P_M27Cen.gd",
    "P_M28Sou.gd",
    "P_M29Hat.gd",
    "P_M30KBn.gd",
    "P_M31LMB.gd",
    "P_M35KLM.gd",
    "P_M36TLM.gd",
    "P_M37GLM.gd",
    "P_M38ILM.gd",
    "P_M39ZLM.gd",
    "P_Ev00Ga.gd",
    "P_Ev01Ke.gd",
    "P_Ev02Sa.gd",
    "P_Ev03Ch.gd",
    "P_Ev04To.gd",
    "P_Ev05Bu.gd",
    "P_Ev20Ek.gd",
    "P_Ev21Ho.gd",
    "P_Ev22In.gd",
    "P_Ev23Ju.gd",
    "P_Ev24Ko.gd",
    "P_Ev25Oo.gd",
    "P_Ev26Ta.gd",
    "P_WBk0S.gd",
    "P_WBk1N.gd",
    "P_WBk2K.gd",
    "P_WBk3I.gd",
    "P_WBk4H.gd",
    "P_WBk5X.gd",
    "P_Cap0.gd",
    "P_Cap1.gd",
    "P_Mk00Im.gd",
    "P_Mk01Tx.gd",
    "P_StlEd1.gd",
    "P_StlEd2.gd",
    "P_StlEd3.gd",
    "P_StlEd4.gd",
    "P_StlEvD.gd",
    "P_StlEvH.gd",
    "P_StlEvJ.gd",
    "P_StlEvO.gd",
    "P_StlMe1.gd",
    "P_StlMe2.gd",
    "P_StlMe3.gd",
    "P_Btn01.gd",
    "P_Btn02.gd",
    "P_Btn03.gd",
    "P_Btn04.gd",
    "P_Kao.gd",
    "P_Start.gd",
    "P_StBtn.gd",
    "P_StBtn2.gd",
    "P_WMENU.gd",
    "P_WShiki.gd",
    "P_WJUTSU.gd",
    "P_WJY.gd",
    "P_WThund.gd",
    "P_WMajin.gd",
    "P_WRyuu.gd",
    "P_WKirin.gd",
    "P_WHouou.gd",
    "P_WTaiho.gd",
    "P_SMAP.gd",
    "P_SG.gd",
    "P_SG2.gd",
    "P_SARROW.gd",
    "P_SMARK.gd",
    "P_SWANA.gd",
    "P_YFar.gd",
    "P_YGrid.gd",
    "P_YGrid2.gd",
    "P_YCur.gd",
    "P_YTMark.gd",
    "P_YM.gd",
    "P_YIdouM.gd",
    "P_YKtn.gd",
    "P_YWH.gd",
    "P_YWM.gd",
    "P_YWI.gd",
    "P_YWA.gd",
    "P_YWD.gd",
    "P_YFire.gd",
    "P_YYa.gd",
    "P_YTotsu.gd",
    "P_YU_Ho1.gd",
    "P_YU_Ho2.gd",
    "P_YU_Ho3.gd",
    "P_YU_Ho4.gd",
    "P_YU_Ho5.gd",
    "P_YU_Ho6.gd",
    "P_YU_Ho7.gd",
    "P_YU_Ho8.gd",
    "P_YU_Ki1.gd",
    "P_YU_Ki2.gd",
    "P_YU_Ki3.gd",
    "P_YU_Ki4.gd",
    "P_YU_Ki5.gd",
    "P_YU_Ki6.gd",
    "P_YU_Ki7.gd",
    "P_YU_Ki8.gd",
    "P_YU_Te1.gd",
    "P_YU_Te2.gd",
    "P_YU_Te3.gd",
    "P_YU_Te4.gd",
    "P_YU_Te5.gd",
    "P_YU_Te6.gd",
    "P_YU_Te7.gd",
    "P_YU_Te8.gd",
    "P_YU_Do1.gd",
    "P_YU_Do2.gd",
    "P_YU_Do3.gd",
    "P_YU_Do4.gd",
    "P_YU_Do5.gd",
    "P_YU_Do6.gd",
    "P_YU_Do7.gd",
    "P_YU_Do8.gd",
    "P_YU_Zo1.gd",
    "P_YU_Zo2.gd",
    "P_YU_Zo3.gd",
    "P_YU_Zo4.gd",
    "P_YU_Zo5.gd",
    "P_YU_Zo6.gd",
    "P_YU_Zo7.gd",
    "P_YU_Zo8.gd",
    "P_YU_To1.gd",
    "P_YU_To2.gd",
    "P_YU_To3.gd",
    "P_YU_To4.gd",
    "P_YU_To5.gd",
    "P_YU_To6.gd",
    "P_YU_To7.gd",
    "P_YU_To8.gd",
    "P_YU_F11.gd",
    "P_YU_F12.gd",
    "P_YU_F13.gd",
    "P_YU_F14.gd",
    "P_YU_F15.gd",
    "P_YU_F16.gd",
    "P_YU_F17.gd",
    "P_YU_F18.gd",
    "P_YU_F21.gd",
    "P_YU_F22.gd",
    "P_YU_F23.gd",
    "P_YU_F24.gd",
    "P_YU_F25.gd",
    "P_YU_F26.gd",
    "P_YU_F27.gd",
    "P_YU_F28.gd",
    "P_M4Msg.gd",
    "P_Soubi.gd",
    "P_IKUnit.gd",
    "P_Kunit.gd",
    "P_KYA.gd",
    "P_KCLOUD.gd",
    "P_KSMOKE.gd",
    "P_KLAND1.gd",
    "P_KLAND2.gd",
    "P_KWALL.gd",
    "P_KROU.gd",
    "P_KTENKI.gd",
    "P_KSAKU1.gd",
    "P_KSAKU2.gd",
    "P_KSAKU3.gd",
    "P_KSAKU4.gd",
    "P_KSAKU5.gd",
    "P_KSAKU6.gd",
    "P_KSAKU7.gd",
    "P_KSAKU8.gd",
    "P_IKBk1.gd",
    "P_IKBk2.gd",
    "P_IKInfo.gd",
    "P_SVLD.gd",
    "P_IKEf.gd",
    "P_IKTora.gd",
    "P_IKTM.gd",
    "P_KanBar.gd",
    "P_KanLos.gd",
    "P_Item1.gd",
    "P_Item2.gd",
    "P_M50Sel.gd",
    "P_Moji.gd",
    "P_EXRev1.gd",
    "P_EXRev2.gd",
    "P_EXRev3.gd",
    "P_EXRev4.gd",
    "P_EXRev5.gd",
    "P_EXRev6.gd",
    "P_SSEnd1.gd",
    "P_SSEnd2.gd",
    "P_SSEnd3.gd",
    "P_SSEnd4.gd",
};

namespace {

// Lets CDIB hold a picture in the cache while it works on the bytes; lock true adds one hold,
// false takes one back.
void PinHook(int id, bool lock) { GetGraphicManager().PinImage(id, lock); }
// Counts one byte per pixel with no row padding, so 40 by 30 gives 1200. An id without a table row
// has size 0 by 0 and gives 0. The casts come before the product so that it is computed unsigned.
DWORD SizeHook(int id) {
  const SIZE s = GetGraphicManager().GetImageSize(id);
  return static_cast<DWORD>(s.cx) * static_cast<DWORD>(s.cy);
}

}  // namespace

// --- CGraphicManager ---------------------------------------------------------

CGraphicManager::CGraphicManager() = default;
// Term copes with having run before, so an explicit shutdown followed by this one does no harm.
CGraphicManager::~CGraphicManager() { Term(); }

// Loads in a fixed order: palettes, then picture files, then the cache block. The first failure
// ends the remaining steps, leaves its text in m_error and undoes what was loaded. Calling it
// again starts over from nothing, because Term runs first; pointers from an earlier run are dead
// after that.
bool CGraphicManager::Init(bool tellMissingPalettes) {
  Term();
  m_error.clear();
  bool ok = true;
  for (int i = 0; i < kPaletteCount && ok; ++i) {
    CGameFile file;
    if (!file.Open(kPaletteFileNames[i], CGameFile::modeRead)) {
      // A missing palette does not stop the start; one that is there and
      // cannot be opened (not a file, no permission) does.
      struct stat st{};
      const std::string path = ResolveGameFileName(kPaletteFileNames[i], false);
      // lstat looks at the name itself and does not follow a link, so a link to a file that is
      // gone counts as present and stops the start. errno is read directly after the failed call,
      // before anything else can overwrite it.
      if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
        if (tellMissingPalettes)
          std::fprintf(stderr, "tavo: %s is missing: the pictures of palette %d are drawn without their colours\n",
                       path.c_str(), i);
        // The slot stays null, as Term reset it, and GetPalette and GetImagePalette then return
        // null for this index. Callers have to expect that even for a valid index.
        continue;
      }
      // The file's own text is preferred; the resolved path is the fallback, so the message still
      // names the file when the file object has nothing to say.
      m_error = file.GetErrorText().empty() ? path + ": cannot be opened" : file.GetErrorText();
      ok = false;
      break;
    }
    // A damaged one is no palette: drawing with half a table, or none,
    // would show wrong colours with no word of why.
    auto palette = std::make_unique<CGamePalette>();
    if (!palette->Load(&file, &m_error)) {
      ok = false;
      break;
    }
    // Only a fully loaded palette reaches its slot; a failed one is destroyed with the local
    // pointer.
    m_palettes[static_cast<std::size_t>(i)] = std::move(palette);
  }
  // Runs up to the row with the null name. Each row must add exactly one file, in table order,
  // because FindRow's row index is used directly as the index into m_files. Skipping a row here
  // would make the later rows read from the wrong file.
  for (const CImageTableRow* row = kImageTableRows; ok && row->name; ++row) {
    auto file = std::make_unique<CGraphicFile>();
    if (!file->Open(row->name)) {
      m_error = file->GetError();
      ok = false;
      break;
    }
    // A file with no picture leaves whole screens blank: the start stops and
    // says so. One that lacks only some goes on, said once; a missing
    // picture is drawn as nothing.
    const int needed = row->lastId - row->firstId + 1;
    // Both ends of a row's range count, hence the + 1 above: the first row, 3356 to 3415, needs 60
    // pictures. A row with an empty range needs none and may have a file without pictures.
    if (file->GetCount() == 0 && needed > 0) {
      m_error = file->GetFilePath() + ": has no picture (its row needs " + std::to_string(needed) + ")";
      ok = false;
      break;
    }
    if (file->GetCount() < needed)
      std::fprintf(stderr, "tavo: %s holds %d of its %d pictures: the others are drawn as nothing\n",
                   file->GetFilePath().c_str(), file->GetCount(), needed);
    m_files.push_back(std::move(file));
  }
  if (ok) ok = AllocateCache();
  if (ok) {
    FlushCache();
    // Handed over only once files and cache are ready, since CDIB reaches the pictures through
    // these three functions. Term does not take them back; after it there are no files and no
    // block, so GetImageBits just returns null.
    CDIB::SetLoaderPin(&::GetImageBits, &PinHook, &SizeHook);
  } else {
    // A failed start leaves no half-loaded state behind: palettes, files and block go, and the
    // reason and m_failed are what remains for the caller to ask about.
    const std::string reason = m_error;
    Term();
    m_error = reason;
  }
  m_failed = !ok;
  return ok;
}

// Invalidates every pointer given out earlier, to pixels, palettes or the conversion buffer, and
// does not look at holds. m_error and m_failed are left alone, so the result of the last Init can
// still be read.
void CGraphicManager::Term() {
  m_files.clear();
  for (auto& p : m_palettes) p.reset();
  if (m_base) {
    m_count = 0;
    // The entries point into the block, so they are emptied before it is freed.
    m_entries.fill({});
    m_block.Free();
    m_base = nullptr;
  }
  // The capacity must be zero before ResetHoles runs; otherwise it would list a free stretch in a
  // block that no longer exists.
  m_capacity = m_free = 0;
  ResetHoles();
  m_conversion.clear();
  // clear alone keeps the vector's memory; this asks for it to be given back. GetConversionBuffer
  // allocates anew when it finds the vector empty.
  m_conversion.shrink_to_fit();
}

// Asks for the preferred size first and goes down by kCacheStep until an allocation succeeds, so a
// machine short of memory gets a smaller cache instead of none. Whatever the block held before is
// lost, and no entry may survive, since its pointer would refer to the old block.
bool CGraphicManager::AllocateCache() {
  m_block.Free();
  m_base = nullptr;
  m_count = 0;
  m_entries.fill({});
  DWORD request = kCacheRequest;
  while (!m_block.Alloc(static_cast<LONG>(request))) {
    // Stops when another step down would fall below the minimum. With a minimum of 8 and a step of
    // 2, a failed 10 still leads to a try at 8, while a failed 9 or 8 gives up. This test also
    // keeps the unsigned request from wrapping below zero.
    if (request < kCacheMinimum + kCacheStep) {
      request -= kCacheStep;
      char text[128];
      std::snprintf(text, sizeof text, "CGraphicManager確保〔%1d〕Byte的記憶體失敗。", static_cast<int>(request));
      EngineServices().alerts->ShowGraphicFailure(text);
      m_error = "cannot allocate the image cache";
      m_capacity = m_free = 0;
      return false;
    }
    request -= kCacheStep;
  }
  m_base = m_block.GetPointer(0);
  // Taken from the block and not from request, so that the bookkeeping covers what was really
  // obtained. FlushCache then lists it as one free stretch from offset 0.
  m_capacity = m_free = static_cast<DWORD>(m_block.GetSize());
  FlushCache();
  return m_capacity >= kCacheMinimum;
}

// Walks the table from the top and returns the first row whose range holds the id, both ends
// included. For 3420 that is the second row, 3416 to 3511: rowIndex becomes 1 and the picture is
// number 3420 - 3416 = 4 in that file. With no match it returns null and leaves *rowIndex
// untouched; rowIndex itself may be null.
const CImageTableRow* CGraphicManager::FindRow(int id, int* rowIndex) const {
  int i = 0;
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row, ++i) {
    if (row->firstId <= id && id <= row->lastId) {
      if (rowIndex) *rowIndex = i;
      return row;
    }
  }
  return nullptr;
}

// Looks only at the first m_count entries; the slots behind them are empty.
bool CGraphicManager::AnyPinned() const {
  for (int i = 0; i < m_count; ++i)
    if (m_entries[static_cast<std::size_t>(i)].pins > 0) return true;
  return false;
}

// With nothing held, the whole bookkeeping is reset in one go, without returning blocks one by
// one. If even one picture is held, that shortcut would hand its bytes to the next load, so only
// the others are evicted. Unheld pixel pointers are stale afterwards in both cases.
void CGraphicManager::FlushCache() {
  if (AnyPinned()) {
    FlushUnpinned();
    return;
  }
  m_entries.fill({});
  m_count = 0;
  m_free = m_capacity;
  ResetHoles();
}

// Pictures stay where they were read until they are evicted: an eviction
// only returns its block to the free stretches, so a load never moves the
// bytes of other pictures (moving megabytes to close a gap cost more than
// reading the picture itself). A new picture goes into the smallest free
// stretch that holds it.
void CGraphicManager::ResetHoles() {
  // The free stretches are kept twice: m_holes maps offset to size, for joining neighbours, and
  // m_holeSizes holds (size, offset) pairs in order, for finding a fit. Each change has to be made
  // to both, or FindHole would offer bytes that are in use.
  m_holes.clear();
  m_holeSizes.clear();
  // A stretch of length zero is never listed, so without a block both lists stay empty.
  if (m_capacity > 0) AddHole(0, m_capacity);
}

// Gives back a range and joins it with the free stretches that touch it, so no two listed
// stretches ever adjoin and a size search sees the full length. With free stretches 0 to 100 and
// 300 to 350, returning 200 bytes at 100 joins the right one to make 250 bytes, then the left one,
// and leaves one stretch of 350 at 0. The range must not be listed as free already.
void CGraphicManager::AddHole(DWORD at, DWORD size) {
  auto next = m_holes.lower_bound(at);
  if (next != m_holes.end() && at + size == next->first) {
    size += next->second;
    // The pair is found by its old size and offset, so it goes before the map node that supplies
    // them is erased.
    m_holeSizes.erase({next->second, next->first});
    // erase returns the stretch after the removed one, which keeps next usable for the step to the
    // left neighbour below.
    next = m_holes.erase(next);
  }
  if (next != m_holes.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second == at) {
      m_holeSizes.erase({prev->second, prev->first});
      // The joined stretch begins where the left neighbour began. Both values are copied out
      // before prev is erased, as it is invalid from then on.
      at = prev->first;
      size += prev->second;
      m_holes.erase(prev);
    }
  }
  m_holes.emplace(at, size);
  m_holeSizes.emplace(size, at);
}

// `at` is the start of a free stretch at least `size` long.
void CGraphicManager::TakeHole(DWORD at, DWORD size) {
  auto it = m_holes.find(at);
  // If the offset starts no stretch, or the stretch is too short, nothing changes; the two lists
  // stay in step either way.
  if (it == m_holes.end() || it->second < size) return;
  // The picture takes the front and the remainder stays free: 100 bytes out of a stretch of 350 at
  // 0 leave 250 at offset 100. An exact fit leaves no remainder, and no empty stretch is listed.
  const DWORD rest = it->second - size;
  m_holeSizes.erase({it->second, at});
  m_holes.erase(it);
  if (rest > 0) {
    m_holes.emplace(at + size, rest);
    m_holeSizes.emplace(rest, at + size);
  }
}

// Pairs are ordered by size and then offset, so the first one not below (size, 0) is the tightest
// fit, and the lowest in the block among equals. For 100 bytes with stretches of 50, 120 and 300
// it picks the 120. It only reports the place; the stretch stays listed until TakeHole claims it.
bool CGraphicManager::FindHole(DWORD size, DWORD* at) const {
  const auto it = m_holeSizes.lower_bound({size, 0});
  if (it == m_holeSizes.end()) return false;
  *at = it->second;
  return true;
}

// Enough bytes are free but scattered: evicts the unheld blocks of the
// stretch of the arena that frees `size` bytes in one piece at the least
// loss of cached bytes. False when held blocks cut every such stretch.
bool CGraphicManager::ClearStretch(DWORD size) {
  // One run of bytes in the block, either a free stretch or a cached picture, so that both kinds
  // can be walked together by offset.
  struct Piece {
    DWORD at, size;
    int entry;  // -1 for free bytes
    bool held;
  };
  std::vector<Piece> pieces;
  pieces.reserve(static_cast<std::size_t>(m_count) + m_holes.size());
  for (const auto& [at, n] : m_holes) pieces.push_back({at, n, -1, false});
  for (int i = 0; i < m_count; ++i) {
    const auto& e = m_entries[static_cast<std::size_t>(i)];
    // The offset is recovered from the pixel pointer, since entries store no offset. Sorted by it,
    // free stretches and pictures follow each other without gaps, which is why the sizes of
    // neighbouring pieces can simply be added up below.
    if (e.IsValid()) pieces.push_back({static_cast<DWORD>(e.bits - m_base), e.GetSize(), i, e.pins > 0});
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) { return x.at < y.at; });
  // A window of adjoining pieces from i up to j (exclusive), no held one.
  std::size_t j = 0, bestFrom = 0, bestTo = 0;
  // covered is the total length of the window, lost the part of it that holds cached pictures.
  // Free bytes cost nothing, so the choice depends on lost alone.
  DWORD covered = 0, lost = 0, bestLost = 0;
  bool found = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A held picture cannot be part of any window, so the search starts afresh behind it.
    if (pieces[i].held) {
      j = i + 1;
      covered = lost = 0;
      continue;
    }
    if (j < i) {
      j = i;
      covered = lost = 0;
    }
    // Extends the right edge just until the window is long enough. The edge never moves back, so
    // the walk takes time in proportion to the number of pieces.
    while (covered < size && j < pieces.size() && !pieces[j].held) {
      covered += pieces[j].size;
      if (pieces[j].entry >= 0) lost += pieces[j].size;
      ++j;
    }
    // Example for 100 bytes: free 40, picture 80, free 30, picture 50, free 60. The window from
    // the first piece loses 80, the one from the second also 80, and the one from the third covers
    // 140 and loses only 50, so that one is kept. On equal loss the earlier window stays.
    if (covered >= size && (!found || lost < bestLost)) {
      found = true;
      bestFrom = i;
      bestTo = j;
      bestLost = lost;
    }
    // The left piece leaves the window before i moves on, so both sums again describe just the
    // pieces from i + 1 up to j.
    covered -= pieces[i].size;
    if (pieces[i].entry >= 0) lost -= pieces[i].size;
  }
  if (!found) return false;
  std::vector<int> victims;
  for (std::size_t k = bestFrom; k < bestTo; ++k)
    if (pieces[k].entry >= 0) victims.push_back(pieces[k].entry);
  // From the back, so the places of the others stay put.
  std::sort(victims.rbegin(), victims.rend());
  // Each eviction joins its bytes with the free neighbours through AddHole, so after the last one
  // the window is a single stretch that FindHole can return.
  for (int k : victims) Evict(k);
  return true;
}

// Removes entry k whether it is held or not; EvictOne and ClearStretch pick only unheld ones
// before calling. The entries behind k move down by one, so any index above k that a caller still
// keeps is off by one afterwards.
bool CGraphicManager::Evict(int k) {
  if (k < 0 || k >= m_count) return false;
  // Copied, because the shift below overwrites the slot.
  const CImageCacheEntry victim = m_entries[static_cast<std::size_t>(k)];
  if (victim.IsValid()) {
    // m_free is the sum of the listed stretches, so the two are always changed together. An entry
    // that is not valid owns no bytes and returns none.
    AddHole(static_cast<DWORD>(victim.bits - m_base), victim.GetSize());
    m_free += victim.GetSize();
  }
  // Closes the gap while keeping the order, which is the order of last use that EvictOne relies
  // on.
  for (int j = k; j + 1 < m_count; ++j)
    m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j + 1)];
  m_entries[static_cast<std::size_t>(m_count - 1)] = {};
  --m_count;
  return true;
}

// The least recently used picture that is not held.
bool CGraphicManager::EvictOne() {
  // CacheImage puts each requested picture at the front, so the oldest are at the back. Held ones
  // are passed over; false means that nothing is left to evict.
  for (int k = m_count - 1; k >= 0; --k)
    if (m_entries[static_cast<std::size_t>(k)].pins <= 0) return Evict(k);
  return false;
}

void CGraphicManager::FlushUnpinned() {
  // Ends because each success removes an entry, and EvictOne fails once only held ones are left.
  while (EvictOne()) {
  }
}

// Makes room for size bytes and puts a new entry at the front with its address but no width or
// height yet. The stretch is not claimed here: the caller does that with TakeHole after a
// successful read, and nothing else may be reserved in between. On false no entry was added,
// though older pictures may already have been evicted.
bool CGraphicManager::ReserveCache(int id, DWORD size) {
  // Past either threshold the cache is emptied at once instead of picture by picture, except for
  // held pictures.
  if (m_count > kFlushEntries) FlushCache();
  if (m_free < kMinFreeBytes) FlushCache();
  // This only brings the total of free bytes up to size; they may still lie scattered, which the
  // search below deals with.
  while (m_free < size && EvictOne()) {
  }
  // The shift below needs one spare slot at the end, so a full list must lose an entry even when
  // there are bytes enough.
  if (m_count >= kCacheEntries && !EvictOne()) return false;
  DWORD at = 0;
  if (!FindHole(size, &at) && !(ClearStretch(size) && FindHole(size, &at))) return false;  // held pixels never move
  // Runs from the back so that no entry is overwritten before it has been copied.
  for (int j = m_count; j > 0; --j) m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j - 1)];
  m_entries[0] = {};
  m_entries[0].id = id;
  m_entries[0].bits = m_base + at;
  ++m_count;
  return true;
}

// After true, the picture is entry 0, and GetImageBits depends on that. After false, entry 0 is
// some other picture or empty, and must not be taken for this id.
bool CGraphicManager::CacheImage(int id) {
  for (int i = 0; i < m_count; ++i) {
    if (m_entries[static_cast<std::size_t>(i)].id == id && m_entries[static_cast<std::size_t>(i)].IsValid()) {
      const CImageCacheEntry hit = m_entries[static_cast<std::size_t>(i)];
      // Moves the hit to the front and the newer ones back by one: with 7, 4, 9 in the list,
      // asking for 9 gives 9, 7, 4. The copy carries its holds along, and the pixels stay where
      // they are.
      for (int j = i; j > 0; --j) m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j - 1)];
      m_entries[0] = hit;
      return true;
    }
  }
  int rowIndex = 0;
  const CImageTableRow* row = FindRow(id, &rowIndex);
  // Without a successful Init there are no files and no block, so the request ends here before
  // either is touched.
  if (!row || static_cast<std::size_t>(rowIndex) >= m_files.size() || !m_base) return false;
  CGraphicFile& file = *m_files[static_cast<std::size_t>(rowIndex)];
  const GraphicFileEntry* fe = file.GetEntry(id - row->firstId);
  // Empty pictures and pictures larger than the whole cache cannot be held.
  if (!fe || fe->size == 0 || fe->size > m_capacity) return false;
  if (!ReserveCache(id, fe->size)) return false;
  // Reads directly into the reserved place, with no buffer in between. The bytes there are still
  // listed as free, so a failed read has nothing to give back and only the entry must go.
  if (!file.ReadImage(id - row->firstId, m_entries[0].bits)) {
    Evict(0);  // the unread entry holds no bytes
    return false;
  }
  // From here on the bytes belong to the entry. The accounting rests on the entry's GetSize giving
  // the same number as fe->size, since Evict later returns GetSize bytes.
  TakeHole(static_cast<DWORD>(m_entries[0].bits - m_base), fe->size);
  m_entries[0].width = static_cast<int>(fe->width);
  m_entries[0].height = static_cast<int>(fe->height);
  m_free -= fe->size;
  return true;
}

// The pointer leads into the shared block and lasts only until the picture is evicted, which any
// later load may cause. A caller that needs it across other loads has to hold the picture with
// PinImage first.
BYTE* CGraphicManager::GetImageBits(int id) {
  if (!CacheImage(id)) return nullptr;
  return m_entries[0].bits;
}

// Holds are counted, so two locks need two unlocks before the picture can be evicted again. An
// unlock without a lock leaves the count at zero. An id that is not in the cache is silently
// ignored, so the picture must be loaded before it is locked. Holding does not change its place in
// the order of use.
void CGraphicManager::PinImage(int id, bool lock) {
  for (int i = 0; i < m_count; ++i) {
    auto& e = m_entries[static_cast<std::size_t>(i)];
    if (e.id != id) continue;
    if (lock)
      ++e.pins;
    else if (e.pins > 0)
      --e.pins;
    return;
  }
}

// Asks the opened file and not the cache, so no pixels are loaded and nothing is evicted. An id
// outside the table, or a manager without files, gives 0 by 0.
SIZE CGraphicManager::GetImageSize(int id) const {
  int rowIndex = 0;
  const CImageTableRow* row = FindRow(id, &rowIndex);
  SIZE size{0, 0};
  if (row && static_cast<std::size_t>(rowIndex) < m_files.size())
    m_files[static_cast<std::size_t>(rowIndex)]->GetImageInfo(id - row->firstId, &size);
  return size;
}

// True means only that a table row covers the id; the rectangle can still be empty if no size was
// found. It starts at 0, 0, so right and bottom equal the width and height. rect may be null to
// ask just about the row.
bool CGraphicManager::GetImageRect(int id, RECT* rect) const {
  int rowIndex = 0;
  const CImageTableRow* row = FindRow(id, &rowIndex);
  if (!row) {
    if (rect) *rect = {};
    return false;
  }
  const SIZE s = GetImageSize(id);
  if (rect) *rect = {0, 0, s.cx, s.cy};
  return true;
}

// Goes by the row, so the pictures of one file share a palette: 3420 lies in the row with index 70
// and gets P_Btn02.gd. The manager keeps ownership, and null also comes back when that palette
// file was missing at the start.
CGamePalette* CGraphicManager::GetImagePalette(int id) const {
  if (id < 0 || id > kMaxId) return nullptr;
  const CImageTableRow* row = FindRow(id, nullptr);
  if (!row || row->paletteIndex < 0 || row->paletteIndex >= kPaletteCount) return nullptr;
  return m_palettes[static_cast<std::size_t>(row->paletteIndex)].get();
}

CGamePalette* CGraphicManager::GetPalette(int index) const {
  if (index < 0 || index >= kPaletteCount) return nullptr;
  return m_palettes[static_cast<std::size_t>(index)].get();
}

// Allocated and zeroed at the first request only. Later calls return the same memory with whatever
// the last user left in it, so two uses must not overlap and none may count on zeros.
BYTE* CGraphicManager::GetConversionBuffer() {
  if (m_conversion.empty()) m_conversion.assign(kConversionBufferSize, 0);
  return m_conversion.data();
}

// --- Program-wide functions --------------------------------------------------

CGraphicManager& GetGraphicManager() {
  // Built at the first call, so it is ready even for code that runs before main, and destroyed at
  // program end, where the destructor calls Term.
  static CGraphicManager manager;
  return manager;
}

bool InitGraphicManager(bool tellMissingPalettes) { return GetGraphicManager().Init(tellMissingPalettes); }
void TermGraphicManager() { GetGraphicManager().Term(); }
bool IsGraphicManagerReady() { return GetGraphicManager().IsReady(); }
bool CacheImage(int id) { return GetGraphicManager().CacheImage(id); }
void FlushImageCache() { GetGraphicManager().FlushCache(); }
// Gives the size both through out and as the return value; out may be null.
SIZE GetImageSize(SIZE* out, int id) {
  const SIZE s = GetGraphicManager().GetImageSize(id);
  if (out) *out = s;
  return s;
}
bool GetImageRect(int id, RECT* out) { return GetGraphicManager().GetImageRect(id, out); }
BYTE* GetImageBits(int id) { return GetGraphicManager().GetImageBits(id); }
CGamePalette* GetImagePalette(int id) { return GetGraphicManager().GetImagePalette(id); }
CGamePalette* FindImagePalette(int id) { return GetGraphicManager().GetImagePalette(id); }
CGamePalette* GetPalette(int index) { return GetGraphicManager().GetPalette(index); }
// Index 0 is P_M1Def.gd, the first name in the palette list; null if it was not loaded.
CGamePalette* GetDefaultPalette() { return GetGraphicManager().GetPalette(0); }
// A pure range test: it says nothing about whether a table row covers the id or its file holds the
// picture.
bool IsValidImageId(int id) { return id >= 0 && id <= CGraphicManager::kMaxId; }
// Also just a range test; GetPalette can still return null for an index that passes.
bool IsValidPaletteIndex(int index) { return index >= 0 && index < CGraphicManager::kPaletteCount; }
BYTE* GetConversionBuffer() { return GetGraphicManager().GetConversionBuffer(); }
