#include "engine/GraphicManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include "engine/DIB.h"
#include "engine/GameFile.h"
#include "engine/Palette.h"

// name, first id, last id, palette index; table order decides.
const CImageTableRow kImageTableRows[] = {
    {"G_Btn01.gd", 3356, 3415, 69},
    {"G_Btn02.gd", 3416, 3511, 70},
    {"G_Btn03.gd", 3512, 3562, 71},
    {"G_Btn04.gd", 3563, 3618, 72},
    {"G_WBk0S.gd", 0, 31, 48},
    {"G_WBk1N.gd", 32, 39, 49},
    {"G_WBk2K.gd", 40, 57, 50},
    {"G_WBk3I.gd", 58, 79, 51},
    {"G_WBk4H.gd", 80, 90, 52},
    {"G_WBk5X.gd", 91, 92, 53},
    {"G_Cap0.gd", 93, 185, 54},
    {"G_Cap1.gd", 186, 223, 55},
    {"Kaodata.gd", 3619, 4296, 73},
    {"G_M2BMsg.gd", 243, 245, 1},
    {"G_M4Msg.gd", 4297, 4317, 173},
    {"G_Mk00Im.gd", 3160, 3192, 56},
    {"G_Mk01Tx.gd", 3193, 3274, 57},
    {"G_MMapCh.gd", 246, 246, 2},
    {"G_M5MMap.gd", 247, 288, 3},
    {"G_M6TNam.gd", 297, 350, 5},
    {"G_M7Frm.gd", 294, 296, 6},
    {"G_M21Spr.gd", 586, 590, 19},
    {"G_M22Sum.gd", 591, 595, 20},
    {"G_M23Aut.gd", 596, 600, 21},
    {"G_M24Win.gd", 601, 606, 22},
    {"G_M25CAn.gd", 607, 630, 23},
    {"G_M26Nor.gd", 631, 656, 24},
    {"G_M27Cen.gd", 657, 670, 25},
    {"G_M28Sou.gd", 671, 684, 26},
    {"G_M29Hat.gd", 685, 739, 27},
    {"G_YU_Ho.gd", 2895, 2898, 109},
    {"G_YU_Ki.gd", 2899, 2901, 117},
    {"G_YU_Te.gd", 2902, 2904, 125},
    {"G_YU_Do.gd", 2905, 2908, 133},
    {"G_YU_Zo.gd", 2909, 2911, 141},
    {"G_YU_To.gd", 2912, 2914, 149},
    {"G_YU_F1.gd", 2915, 2917, 157},
    {"G_YU_F2.gd", 2918, 2920, 165},
    {"G_KUNIT0.gd", 4332, 4779, 176},
    {"G_KUNIT1.gd", 4780, 5103, 176},
    {"G_KUNIT2.gd", 5104, 5383, 176},
    {"G_KUNIT3.gd", 5384, 5877, 176},
    {"G_KUNIT4.gd", 5878, 5997, 176},
    {"G_KUNIT5.gd", 5998, 6605, 176},
    {"G_KUNIT6.gd", 6606, 7145, 176},
    {"G_KUNIT7.gd", 7146, 7193, 176},
    {"G_KUNIT8.gd", 7194, 7313, 176},
    {"G_KUNIT9.gd", 7314, 7398, 176},
    {"G_IKUnit.gd", 7808, 8377, 175},
    {"G_Ev00Ga.gd", 919, 1135, 35},
    {"G_Ev01Ke.gd", 1136, 1346, 36},
    {"G_Ev02Sa.gd", 1347, 1449, 37},
    {"G_Ev03Ch.gd", 1450, 1531, 38},
    {"G_Ev04To.gd", 1532, 1637, 39},
    {"G_Ev05Bu.gd", 1638, 1640, 40},
    {"G_Start.gd", 2921, 2974, 74},
    {"G_StBtn.gd", 2975, 3084, 75},
    {"G_StBtn2.gd", 3085, 3087, 76},
    {"G_MapWar.gd", 289, 293, 4},
    {"G_M15ISC.gd", 402, 434, 14},
    {"G_M16ZSC.gd", 435, 448, 15},
    {"G_M17KSC.gd", 449, 492, 16},
    {"G_M18TSC.gd", 493, 538, 17},
    {"G_M19GSC.gd", 539, 585, 18},
    {"G_M30KBn.gd", 740, 853, 28},
    {"G_M31LMB.gd", 854, 912, 29},
    {"G_WMenu.gd", 1676, 1685, 77},
    {"G_WShiki.gd", 1686, 1709, 78},
    {"G_Item1.gd", 3088, 3121, 202},
    {"G_Item2.gd", 3122, 3159, 203},
    {"G_Soubi.gd", 4318, 4331, 174},
    {"G_SVLD.gd", 7734, 7752, 196},
    {"G_SWana.gd", 1927, 1927, 92},
    {"G_IKBk1.gd", 7716, 7722, 193},
    {"G_IKBk2.gd", 7723, 7728, 194},
    {"G_IKInfo.gd", 7729, 7733, 195},
    {"G_IKEf.gd", 7753, 7807, 197},
    {"G_IKTora.gd", 8378, 8507, 198},
    {"G_IKTM.gd", 8508, 8518, 199},
    {"G_KanBar.gd", 8519, 8527, 200},
    {"G_YFar.gd", 1922, 1926, 93},
    {"G_YGrid.gd", 1928, 2327, 94},
    {"G_YCur.gd", 2328, 2727, 96},
    {"G_YM.gd", 2728, 2778, 98},
    {"G_YIdouM.gd", 2779, 2784, 99},
    {"G_YKtn.gd", 2785, 2830, 100},
    {"G_YWH.gd", 2831, 2836, 101},
    {"G_YWM.gd", 2837, 2841, 102},
    {"G_YWI.gd", 2842, 2846, 103},
    {"G_YWA.gd", 2847, 2851, 104},
    {"G_YWD.gd", 2852, 2856, 105},
    {"G_YFire.gd", 2857, 2863, 106},
    {"G_YYa.gd", 2864, 2891, 107},
    {"G_YTotsu.gd", 2892, 2894, 108},
    {"G_WJutsu.gd", 1716, 1739, 79},
    {"G_WJY.gd", 1740, 1769, 80},
    {"G_WThund.gd", 1710, 1715, 81},
    {"G_WMajin.gd", 1770, 1772, 82},
    {"G_WRyuu.gd", 1773, 1776, 83},
    {"G_WKirin.gd", 1777, 1780, 84},
    {"G_WHouou.gd", 1781, 1785, 85},
    {"G_WTaiho.gd", 1786, 1789, 86},
    {"G_SArrow.gd", 1880, 1891, 90},
    {"G_SMark.gd", 1892, 1921, 91},
    {"G_KYA.gd", 7399, 7554, 177},
    {"G_KCLOUD.gd", 7555, 7568, 178},
    {"G_KSMOKE.gd", 7569, 7576, 179},
    {"G_KLAND1.gd", 7577, 7588, 180},
    {"G_KLAND2.gd", 7589, 7600, 181},
    {"G_KWALL.gd", 7601, 7672, 182},
    {"G_KROU.gd", 7673, 7678, 183},
    {"G_KTENKI.gd", 7679, 7698, 184},
    {"G_KSAKU1.gd", 7699, 7699, 185},
    {"G_KSAKU2.gd", 7700, 7700, 186},
    {"G_KSAKU3.gd", 7701, 7701, 187},
    {"G_KSAKU4.gd", 7702, 7702, 188},
    {"G_KSAKU5.gd", 7703, 7706, 189},
    {"G_KSAKU6.gd", 7707, 7710, 190},
    {"G_KSAKU7.gd", 7711, 7714, 191},
    {"G_KSAKU8.gd", 7715, 7715, 192},
    {"G_Ev20Ek.gd", 1641, 1644, 41},
    {"G_Ev21Ho.gd", 1645, 1652, 42},
    {"G_Ev22In.gd", 1653, 1656, 43},
    {"G_Ev23Ju.gd", 1657, 1660, 44},
    {"G_Ev24Ko.gd", 1661, 1664, 45},
    {"G_Ev25Oo.gd", 1665, 1668, 46},
    {"G_Ev26Ta.gd", 1669, 1675, 47},
    {"G_StlEd1.gd", 3275, 3282, 58},
    {"G_StlEd2.gd", 3283, 3290, 59},
    {"G_StlEd3.gd", 3291, 3296, 60},
    {"G_StlEd4.gd", 3297, 3300, 61},
    {"G_StlEvD.gd", 3301, 3304, 62},
    {"G_StlEvH.gd", 3305, 3310, 63},
    {"G_StlEvJ.gd", 3311, 3320, 64},
    {"G_StlEvO.gd", 3321, 3325, 65},
    {"G_StlMe1.gd", 3326, 3335, 66},
    {"G_StlMe2.gd", 3336, 3345, 67},
    {"G_StlMe3.gd", 3346, 3355, 68},
    {"G_M10IMC.gd", 351, 360, 9},
    {"G_M11ZMC.gd", 361, 367, 10},
    {"G_M12KMC.gd", 368, 379, 11},
    {"G_M13TMC.gd", 380, 390, 12},
    {"G_M14GMC.gd", 391, 401, 13},
    {"G_M35KLM.gd", 913, 914, 30},
    {"G_M36TLM.gd", 915, 915, 31},
    {"G_M37GLM.gd", 916, 916, 32},
    {"G_M38ILM.gd", 917, 917, 33},
    {"G_M39ZLM.gd", 918, 918, 34},
    {"G_SMap.gd", 1790, 1819, 87},
    {"G_SG.gd", 1820, 1864, 88},
    {"G_SG2.gd", 1865, 1879, 89},
    {"G_M8Titl.gd", 224, 241, 7},
    {"G_M9Logo.gd", 242, 242, 8},
    {"G_M50Sel.gd", 8528, 8531, 204},
    {"G_Moji.gd", 8532, 8578, 205},
    {"G_EXRev1.gd", 8579, 8579, 206},
    {"G_EXRev2.gd", 8580, 8580, 207},
    {"G_EXRev3.gd", 8581, 8581, 208},
    {"G_EXRev4.gd", 8582, 8582, 209},
    {"G_EXRev5.gd", 8583, 8583, 210},
    {"G_EXRev6.gd", 8584, 8584, 211},
    {"G_SSEnd1.gd", 8585, 8585, 212},
    {"G_SSEnd2.gd", 8586, 8586, 213},
    {"G_SSEnd3.gd", 8587, 8587, 214},
    {"G_SSEnd4.gd", 8588, 8588, 215},
    {nullptr, 0, 0, 0},
};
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

void DefaultMessage(const char* text) { std::fprintf(stderr, "%s\n", text); }
GraphicMessageFn g_message = &DefaultMessage;

void PinHook(int id, bool lock) { GetGraphicManager().PinImage(id, lock); }
DWORD SizeHook(int id) {
  const SIZE s = GetGraphicManager().GetImageSize(id);
  return static_cast<DWORD>(s.cx) * static_cast<DWORD>(s.cy);
}

}  // namespace

void SetGraphicMessageHook(GraphicMessageFn fn) { g_message = fn ? fn : &DefaultMessage; }

// --- CGraphicManager ---------------------------------------------------------

CGraphicManager::CGraphicManager() = default;
CGraphicManager::~CGraphicManager() { Term(); }

bool CGraphicManager::Init() {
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
      if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) continue;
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
    m_palettes[static_cast<std::size_t>(i)] = std::move(palette);
  }
  for (const CImageTableRow* row = kImageTableRows; ok && row->name; ++row) {
    auto file = std::make_unique<CGraphicFile>();
    if (!file->Open(row->name)) {
      m_error = file->GetError();
      ok = false;
      break;
    }
    m_files.push_back(std::move(file));
  }
  if (ok) ok = AllocateCache();
  if (ok) {
    FlushCache();
    CDIB::SetLoaderPin(&::GetImageBits, &PinHook, &SizeHook);
  } else {
    const std::string reason = m_error;
    Term();
    m_error = reason;
  }
  m_failed = !ok;
  return ok;
}

void CGraphicManager::Term() {
  m_files.clear();
  for (auto& p : m_palettes) p.reset();
  if (m_base) {
    m_count = 0;
    m_entries.fill({});
    m_block.Free();
    m_base = nullptr;
  }
  m_capacity = m_free = 0;
  ResetHoles();
  m_conversion.clear();
  m_conversion.shrink_to_fit();
}

bool CGraphicManager::AllocateCache() {
  m_block.Free();
  m_base = nullptr;
  m_count = 0;
  m_entries.fill({});
  DWORD request = kCacheRequest;
  while (!m_block.Alloc(static_cast<LONG>(request))) {
    if (request < kCacheMinimum + kCacheStep) {
      request -= kCacheStep;
      char text[128];
      std::snprintf(text, sizeof text, "CGraphicManager確保〔%1d〕Byte的記憶體失敗。", static_cast<int>(request));
      g_message(text);
      m_error = "cannot allocate the image cache";
      m_capacity = m_free = 0;
      return false;
    }
    request -= kCacheStep;
  }
  m_base = m_block.GetPointer(0);
  m_capacity = m_free = static_cast<DWORD>(m_block.GetSize());
  FlushCache();
  return m_capacity >= kCacheMinimum;
}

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

bool CGraphicManager::AnyPinned() const {
  for (int i = 0; i < m_count; ++i)
    if (m_entries[static_cast<std::size_t>(i)].pins > 0) return true;
  return false;
}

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
  m_holes.clear();
  m_holeSizes.clear();
  if (m_capacity > 0) AddHole(0, m_capacity);
}

void CGraphicManager::AddHole(DWORD at, DWORD size) {
  auto next = m_holes.lower_bound(at);
  if (next != m_holes.end() && at + size == next->first) {
    size += next->second;
    m_holeSizes.erase({next->second, next->first});
    next = m_holes.erase(next);
  }
  if (next != m_holes.begin()) {
    auto prev = std::prev(next);
    if (prev->first + prev->second == at) {
      m_holeSizes.erase({prev->second, prev->first});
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
  if (it == m_holes.end() || it->second < size) return;
  const DWORD rest = it->second - size;
  m_holeSizes.erase({it->second, at});
  m_holes.erase(it);
  if (rest > 0) {
    m_holes.emplace(at + size, rest);
    m_holeSizes.emplace(rest, at + size);
  }
}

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
    if (e.IsValid()) pieces.push_back({static_cast<DWORD>(e.bits - m_base), e.GetSize(), i, e.pins > 0});
  }
  std::sort(pieces.begin(), pieces.end(), [](const Piece& x, const Piece& y) { return x.at < y.at; });
  // A window of adjoining pieces from i up to j (exclusive), no held one.
  std::size_t j = 0, bestFrom = 0, bestTo = 0;
  DWORD covered = 0, lost = 0, bestLost = 0;
  bool found = false;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (pieces[i].held) {
      j = i + 1;
      covered = lost = 0;
      continue;
    }
    if (j < i) {
      j = i;
      covered = lost = 0;
    }
    while (covered < size && j < pieces.size() && !pieces[j].held) {
      covered += pieces[j].size;
      if (pieces[j].entry >= 0) lost += pieces[j].size;
      ++j;
    }
    if (covered >= size && (!found || lost < bestLost)) {
      found = true;
      bestFrom = i;
      bestTo = j;
      bestLost = lost;
    }
    covered -= pieces[i].size;
    if (pieces[i].entry >= 0) lost -= pieces[i].size;
  }
  if (!found) return false;
  std::vector<int> victims;
  for (std::size_t k = bestFrom; k < bestTo; ++k)
    if (pieces[k].entry >= 0) victims.push_back(pieces[k].entry);
  // From the back, so the places of the others stay put.
  std::sort(victims.rbegin(), victims.rend());
  for (int k : victims) Evict(k);
  return true;
}

bool CGraphicManager::Evict(int k) {
  if (k < 0 || k >= m_count) return false;
  const CImageCacheEntry victim = m_entries[static_cast<std::size_t>(k)];
  if (victim.IsValid()) {
    AddHole(static_cast<DWORD>(victim.bits - m_base), victim.GetSize());
    m_free += victim.GetSize();
  }
  for (int j = k; j + 1 < m_count; ++j)
    m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j + 1)];
  m_entries[static_cast<std::size_t>(m_count - 1)] = {};
  --m_count;
  return true;
}

// The least recently used picture that is not held.
bool CGraphicManager::EvictOne() {
  for (int k = m_count - 1; k >= 0; --k)
    if (m_entries[static_cast<std::size_t>(k)].pins <= 0) return Evict(k);
  return false;
}

void CGraphicManager::FlushUnpinned() {
  while (EvictOne()) {
  }
}

bool CGraphicManager::ReserveCache(int id, DWORD size) {
  if (m_count > kFlushEntries) FlushCache();
  if (m_free < kMinFreeBytes) FlushCache();
  while (m_free < size && EvictOne()) {
  }
  if (m_count >= kCacheEntries && !EvictOne()) return false;
  DWORD at = 0;
  if (!FindHole(size, &at) && !(ClearStretch(size) && FindHole(size, &at))) return false;  // held pixels never move
  for (int j = m_count; j > 0; --j) m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j - 1)];
  m_entries[0] = {};
  m_entries[0].id = id;
  m_entries[0].bits = m_base + at;
  ++m_count;
  return true;
}

bool CGraphicManager::CacheImage(int id) {
  for (int i = 0; i < m_count; ++i) {
    if (m_entries[static_cast<std::size_t>(i)].id == id && m_entries[static_cast<std::size_t>(i)].IsValid()) {
      const CImageCacheEntry hit = m_entries[static_cast<std::size_t>(i)];
      for (int j = i; j > 0; --j) m_entries[static_cast<std::size_t>(j)] = m_entries[static_cast<std::size_t>(j - 1)];
      m_entries[0] = hit;
      return true;
    }
  }
  int rowIndex = 0;
  const CImageTableRow* row = FindRow(id, &rowIndex);
  if (!row || static_cast<std::size_t>(rowIndex) >= m_files.size() || !m_base) return false;
  CGraphicFile& file = *m_files[static_cast<std::size_t>(rowIndex)];
  const GraphicFileEntry* fe = file.GetEntry(id - row->firstId);
  // Empty pictures and pictures larger than the whole cache cannot be held.
  if (!fe || fe->size == 0 || fe->size > m_capacity) return false;
  if (!ReserveCache(id, fe->size)) return false;
  if (!file.ReadImage(id - row->firstId, m_entries[0].bits)) {
    Evict(0);  // the unread entry holds no bytes
    return false;
  }
  TakeHole(static_cast<DWORD>(m_entries[0].bits - m_base), fe->size);
  m_entries[0].width = static_cast<int>(fe->width);
  m_entries[0].height = static_cast<int>(fe->height);
  m_free -= fe->size;
  return true;
}

BYTE* CGraphicManager::GetImageBits(int id) {
  if (!CacheImage(id)) return nullptr;
  return m_entries[0].bits;
}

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

SIZE CGraphicManager::GetImageSize(int id) const {
  int rowIndex = 0;
  const CImageTableRow* row = FindRow(id, &rowIndex);
  SIZE size{0, 0};
  if (row && static_cast<std::size_t>(rowIndex) < m_files.size())
    m_files[static_cast<std::size_t>(rowIndex)]->GetImageInfo(id - row->firstId, &size);
  return size;
}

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

BYTE* CGraphicManager::GetConversionBuffer() {
  if (m_conversion.empty()) m_conversion.assign(kConversionBufferSize, 0);
  return m_conversion.data();
}

// --- Program-wide functions --------------------------------------------------

CGraphicManager& GetGraphicManager() {
  static CGraphicManager manager;
  return manager;
}

bool InitGraphicManager() { return GetGraphicManager().Init(); }
void TermGraphicManager() { GetGraphicManager().Term(); }
bool IsGraphicManagerReady() { return GetGraphicManager().IsReady(); }
bool CacheImage(int id) { return GetGraphicManager().CacheImage(id); }
void FlushImageCache() { GetGraphicManager().FlushCache(); }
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
CGamePalette* GetDefaultPalette() { return GetGraphicManager().GetPalette(0); }
bool IsValidImageId(int id) { return id >= 0 && id <= CGraphicManager::kMaxId; }
bool IsValidPaletteIndex(int index) { return index >= 0 && index < CGraphicManager::kPaletteCount; }
BYTE* GetConversionBuffer() { return GetGraphicManager().GetConversionBuffer(); }
