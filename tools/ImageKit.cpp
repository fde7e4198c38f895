#include "tools/ImageKit.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>

#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/sys/Png.h"
#include "tools/PackEncoder.h"
#include "tools/DataKit.h"
#include "tools/KitMonthArt.h"
#include "tools/KitOmenArt.h"
#include "tools/KitMissionArt.h"
#include "tools/KitCommandArt.h"
#include "tools/KitDetailArt.h"
#include "tools/KitEditorArt.h"
#include "tools/KitTreasureArt.h"
#include "tools/KitRegistArt.h"
#include "tools/KitAppointArt.h"
#include "tools/KitPersonalArt.h"
#include "tools/KitInteractionArt.h"
#include "tools/KitDiplomacyArt.h"
#include "tools/KitInfoArt.h"
#include "tools/KitMiddleMapArt.h"
#include "tools/KitPanelArt.h"
#include "tools/KitOperationsArt.h"
#include "tools/KitOperationsPanelArt.h"
#include "tools/KitWarPanelArt.h"
#include "tools/KitWarDialogArt.h"
#include "tools/KitSceneArt.h"
#include "tools/KitSlotArt.h"
#include "tools/KitCampaignArt.h"
#include "tools/KitArt.h"

namespace tavo::tool {

namespace {

// 3 x 5 digits, one row per entry, bit 2 = left column.
constexpr std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

using art::Hash;
using art::StartsWith;

// Sizes that layouts rely on.
struct Override {
  int id;
  int width;
  int height;
  int phases;
};
constexpr Override kOverrides[] = {
    {3543, 72, 32, 4},
    {3513, 72, 32, 4},
    {3558, 72, 32, 4},
    {3380, 56, 32, 4},
    {3403, 56, 32, 4},
    {3410, 56, 32, 4},
    {3387, 56, 32, 4},
    {3412, 56, 32, 4},
    {3361, 56, 32, 4},
    {3386, 72, 24, 4},
    // The choose buttons beside an officer, city or target name sit in 24-pixel rows.
    {3381, 72, 24, 4},
    {3405, 72, 24, 4},
    {3411, 72, 24, 4},
    {3409, 72, 24, 4},
    {3402, 72, 24, 4},
    {3379, 72, 24, 4},
    {3373, 72, 24, 4},
    {3372, 72, 24, 4},
    {3371, 72, 24, 4},
    // The conscription dialog's sort headers, each as wide as its column.
    {3393, 80, 24, 4},
    {3399, 48, 24, 4},
    {3392, 40, 24, 4},
    {3394, 40, 24, 4},
    {3395, 64, 24, 4},
    {3398, 40, 24, 4},
    {3396, 184, 24, 4},
    // The duel's strategy window: its frame and its five strategy buttons.
    {4299, 216, 216, 1},
    {3528, 184, 24, 4},
    {3529, 184, 24, 4},
    {3530, 184, 24, 4},
    {3531, 184, 24, 4},
    {3532, 184, 24, 4},
    {267, 20, 20, 1},
    {8508, 640, 480, 1},
    {2926, 1024, 768, 1},
    // Dialogs: message-box and Yes/No buttons, title and skin buttons, hold
    // icons, two-row title-bar pieces, 3 x 3 frames, speech frames, the
    // animated-picture background and the text-input frame.
    {3541, 72, 32, 4},
    {3562, 72, 32, 4},
    {3516, 16, 16, 4},
    {3519, 16, 16, 4},
    {4309, 16, 16, 4},
    {4310, 16, 16, 4},
    {3524, 16, 16, 2},
    {3525, 16, 16, 2},
    {206, 24, 48, 1},
    {207, 24, 48, 1},
    {208, 24, 48, 1},
    {209, 24, 48, 1},
    {210, 24, 48, 1},
    {211, 24, 48, 1},
    {212, 24, 48, 1},
    {213, 24, 48, 1},
    {4311, 72, 72, 1},
    {4312, 72, 72, 1},
    {4313, 72, 72, 1},
    {4314, 72, 72, 1},
    {243, 400, 176, 1},
    {244, 400, 176, 1},
    {4307, 528, 192, 1},
    {86, 240, 196, 1},
    // The launcher: its picture and its three buttons.
    {8528, 320, 232, 1},
    {8529, 240, 40, 4},
    {8530, 240, 40, 4},
    {8531, 240, 40, 4},
};

// Palette indexes the art uses (the game's own range 10..245).
constexpr std::uint8_t kInk = 10;     // near black
constexpr std::uint8_t kPaper = 11;   // near white
constexpr std::uint8_t kFrame = 12;   // gold
constexpr std::uint8_t kShadow = 13;  // dark brown
constexpr std::uint8_t kGrey = 14;
constexpr std::uint8_t kFirstTint = 16;  // 16..245 tints

}  // namespace

std::vector<FramePlate> GetFramePlates(int id) { return GetAppointFramePlates(id); }

PictureShape GetPictureShape(const char* f, int id) {
  if (auto operations = GetOperationsArtShape(id)) return *operations;
  if (auto panels = GetOperationsPanelShape(id)) return *panels;
  if (auto siegeView = art::GetSiegeViewArtShape(id)) return *siegeView;
  if (auto strategy = art::GetStrategyArtShape(id)) return *strategy;
  if (auto field = art::GetFieldViewShape(f, id)) return *field;
  if (auto editor = GetEditorArtShape(id)) return *editor;
  if (auto treasure = GetTreasureArtShape(id)) return *treasure;
  if (auto regist = GetRegistArtShape(id)) return *regist;
  if (auto duel = art::GetDuelScreenArtShape(id)) return *duel;
  if (auto siege = art::GetSiegeEffectShape(id)) return *siege;
  if (auto siege = art::GetSiegeAttackArtShape(id)) return *siege;
  if (auto month = GetMonthArtShape(id)) return *month;
  if (auto omen = GetOmenArtShape(id)) return *omen;
  if (auto mission = GetMissionArtShape(id)) return *mission;
  if (auto defence = art::GetSiegeDefenceShape(id)) return *defence;
  if (auto scene = KitScenePictureShape(id)) return *scene;
  if (auto drawn = GetSlotArtShape(f, id)) return *drawn;
  if (auto drawn = GetCommandArtShape(id)) return *drawn;
  if (auto drawn = GetAppointArtShape(id)) return *drawn;
  if (auto drawn = GetPersonalArtShape(id)) return *drawn;
  if (auto drawn = GetInteractionArtShape(id)) return *drawn;
  if (auto drawn = GetDiplomacyArtShape(id)) return *drawn;
  if (auto drawn = GetCampaignArtShape(id)) return *drawn;
  if (auto drawn = GetStartupArtShape(id)) return *drawn;
  if (auto drawn = GetMiddleMapArtShape(id)) return *drawn;
  if (auto drawn = GetDetailArtShape(id)) return *drawn;
  if (auto drawn = GetInfoArtShape(id)) return *drawn;
  if (auto drawn = GetPanelArtShape(id)) return *drawn;
  if (auto drawn = GetWarPanelArtShape(id)) return *drawn;
  if (auto drawn = GetWarDialogArtShape(id)) return *drawn;
  for (const auto& o : kOverrides)
    if (o.id == id) return {o.width * o.phases, o.height, o.phases, false};
  // The battle commands' picture buttons: four looks of a 48 x 48 plate.
  if (id >= 3414 && id <= 3511) return {48 * 4, 48, 4, true};
  // The shop's counter in front of the shopkeeper.
  if (id == 621) return {56, 32, 1, true};
  // Town people and birds in their sprite grids (rows x columns of cells).
  if (id >= 607 && id <= 630) {
    struct Grid {
      int id, rows, columns, cellW, cellH;
    };
    static constexpr Grid kGrids[] = {
        {611, 1, 17, 24, 40}, {612, 1, 17, 24, 40}, {613, 1, 17, 24, 40}, {614, 1, 17, 24, 40},
        {615, 1, 15, 24, 40}, {616, 2, 17, 24, 40}, {619, 1, 10, 24, 40}, {620, 1, 10, 24, 40},
        {622, 1, 4, 40, 40},  {625, 1, 1, 24, 32},  {626, 1, 1, 24, 32},  {627, 4, 10, 16, 12},
        {628, 4, 10, 24, 16}, {629, 4, 10, 32, 24}, {630, 1, 9, 16, 8},
    };
    for (const auto& g : kGrids)
      if (g.id == id) return {g.columns * g.cellW, g.rows * g.cellH, 1, true};
    return {10 * 24, 4 * 40, 1, true};  // walkers: four directions of ten steps
  }
  // Force banners: three frames of a waving flag.
  if (id >= 685 && id <= 739) return {3 * 32, 48, 1, true};
  // Seasons, five a season: two sizes of fields, two panoramas framing the
  // town and the season's ground under everything (606: a southern winter).
  if (id >= 586 && id <= 606) {
    const int k = (id - 586) % 5;
    if (id == 606 || k == 4) return {1024, 768, 1, false};
    return k <= 1 ? PictureShape{256, 128, 1, true} : PictureShape{1024, 768, 1, true};
  }
  // Buildings of the three climate zones.
  if (id >= 631 && id <= 684) return {192, 144, 1, true};
  // The title animation: lower and upper halves of six 676 x 652 frames.
  if (id >= 228 && id <= 233) return {676, 204, 1, true};
  if (id >= 234 && id <= 239) return {492, 448, 1, true};
  if (StartsWith(f, "G_Btn")) return {72 * 4, 32, 4, false};
  if (StartsWith(f, "G_StBtn")) return {96 * 4, 32, 4, false};
  if (StartsWith(f, "Kaodata")) return {64, 80, 1, false};
  if (StartsWith(f, "G_WBk")) return {128, 128, 1, false};
  if (StartsWith(f, "G_Cap")) return {192, 24, 1, false};
  if (StartsWith(f, "G_M4Msg")) return {448, 464, 1, false};
  if (StartsWith(f, "G_M8Titl")) {
    // The title's name, ornament, prompt and credits, each at its place's size.
    if (id == 240) return {420, 190, 1, true};
    if (id == 226) return {312, 16, 1, true};
    if (id == 227) return {332, 30, 1, true};
    if (id == 224) return {452, 20, 1, true};
    return {256, 64, 1, true};
  }
  if (StartsWith(f, "G_M9Logo")) return {640, 480, 1, false};
  if (StartsWith(f, "G_Start")) return id <= 2938 ? PictureShape{1024, 768, 1, false} : PictureShape{256, 64, 1, false};
  if (StartsWith(f, "G_EXRev") || StartsWith(f, "G_SSEnd")) return {640, 480, 1, false};
  if (StartsWith(f, "G_M6TNam")) return {64, 16, 1, true};
  if (StartsWith(f, "G_M7Frm") || StartsWith(f, "G_MMapCh")) return {256, 256, 1, false};
  if (StartsWith(f, "G_MapWar")) return {256, 192, 1, false};
  if (StartsWith(f, "G_M2BMsg") || StartsWith(f, "G_M50Sel")) return {256, 64, 1, false};
  if (StartsWith(f, "G_Soubi")) return {48, 24, 1, false};
  if (StartsWith(f, "G_KanBar")) return {128, 16, 1, false};
  if (StartsWith(f, "G_Item")) return {64, 64, 1, false};
  if (StartsWith(f, "G_Mk00Im")) return {32, 32, 1, true};
  if (StartsWith(f, "G_Mk01Tx")) return {96, 24, 1, true};
  if (StartsWith(f, "G_Moji")) return {32, 32, 1, true};
  if (StartsWith(f, "G_YGrid") || StartsWith(f, "G_YCur")) return {32, 32, 1, true};
  if (StartsWith(f, "G_YU_")) return {32 * 4, 32, 4, true};
  if (StartsWith(f, "G_KUNIT") || StartsWith(f, "G_IKUnit")) return {48, 48, 1, true};
  if (StartsWith(f, "G_Y") || StartsWith(f, "G_SArrow") || StartsWith(f, "G_SMark") || StartsWith(f, "G_SWana"))
    return {48, 48, 1, true};
  if (StartsWith(f, "G_K") || StartsWith(f, "G_IKTora") || StartsWith(f, "G_IKEf")) return {64, 64, 1, true};
  if (StartsWith(f, "G_W") && !StartsWith(f, "G_WBk")) return {96, 96, 1, true};
  if (StartsWith(f, "G_Ev") || StartsWith(f, "G_Stl") || StartsWith(f, "G_IK") || StartsWith(f, "G_SVLD"))
    return {160, 120, 1, false};
  if (StartsWith(f, "G_M5MMap")) return {64, 64, 1, true};
  return {128, 96, 1, false};  // panels and screens of the middle map, siege pictures
}

void DrawNumber(std::uint8_t* pixels, int stride, int x, int y, int w, int h, int number, std::uint8_t ink) {
  char text[16];
  const int n = std::snprintf(text, sizeof text, "%d", number);
  const int glyphW = 4 * n - 1;  // 3 px digits, 1 px gaps
  int scale = 1;
  while (glyphW * (scale + 1) <= w - 2 && 5 * (scale + 1) <= h - 2 && scale < 8) ++scale;
  const int ox = x + (w - glyphW * scale) / 2, oy = y + (h - 5 * scale) / 2;
  for (int i = 0; i < n; ++i) {
    const auto& glyph = kDigits[text[i] - '0'];
    for (int gy = 0; gy < 5; ++gy)
      for (int gx = 0; gx < 3; ++gx) {
        if (!(glyph[gy] & (4 >> gx))) continue;
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) {
            const int px = ox + (4 * i + gx) * scale + sx, py = oy + gy * scale + sy;
            if (px >= x && py >= y && px < x + w && py < y + h) pixels[py * stride + px] = ink;
          }
      }
  }
}

std::vector<std::uint8_t> MakePaletteFile(int index, std::uint32_t seed) {
  // The system's static colours at both ends; between them the art colours
  // every palette shares, so that a picture reads the same whichever palette
  // the game shows it through. Only the accent ramp differs by palette.
  static constexpr std::uint8_t kSystem[20][3] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  std::vector<std::uint8_t> out = {0x00, 0x03, 0x00, 0x01};  // version 0x0300, 256 entries
  const int accentHue = static_cast<int>(Hash(static_cast<std::uint32_t>(index), seed) % 360);
  // Palettes that show one picture in two meanings give their accent ramp
  // a fixed colour: the field's fog (94) is dark stone and the same cell
  // marking a unit's reach (95) sky blue; the field cursor's diamond (96)
  // is gold, the same diamond marking the player's own ground (97) violet.
  static constexpr struct {
    int palette, ramp;
  } kFixedAccents[] = {{94, art::kStone}, {95, art::kSky}, {96, art::kGold}, {97, art::kPurple}};
  int accentRamp = art::kAccent;
  for (const auto& f : kFixedAccents)
    if (f.palette == index) accentRamp = f.ramp;
  for (int i = 0; i < 256; ++i) {
    int rgb[3];
    std::uint8_t flags = 0;
    if (i < 10 || i >= 246) {
      const auto& c = kSystem[i < 10 ? i : i - 236];
      rgb[0] = c[0], rgb[1] = c[1], rgb[2] = c[2];
    } else {
      flags = 0x04;  // PC_NOCOLLAPSE
      switch (i) {
        case kInk:
          rgb[0] = rgb[1] = rgb[2] = 16;
          break;
        case kPaper:
          rgb[0] = rgb[1] = rgb[2] = 248;
          break;
        case kFrame:
          rgb[0] = 216, rgb[1] = 176, rgb[2] = 64;
          break;
        case kShadow:
          rgb[0] = 72, rgb[1] = 48, rgb[2] = 24;
          break;
        case kGrey:
          rgb[0] = rgb[1] = rgb[2] = 144;
          break;
        case 15:
          rgb[0] = rgb[1] = rgb[2] = 96;
          break;
        default: {
          const int ramp = (i - kFirstTint) / 10;
          art::RampColour(ramp == art::kAccent ? accentRamp : ramp, (i - kFirstTint) % 10, accentHue, rgb);
        }
      }
    }
    for (int k = 0; k < 3; ++k) out.push_back(static_cast<std::uint8_t>(rgb[k]));
    out.push_back(flags);
  }
  return out;
}

namespace {

// Families of art, asked in turn; the panel drawer takes whatever is left.
constexpr art::PictureDrawer kDrawers[] = {
    art::DrawOperationsPicture,
    art::DrawCampaignPicture,
    art::DrawOperationsPanelPicture,
    art::DrawSiegeViewPicture,
    art::DrawStrategyPicture,
    art::DrawFieldViewPicture,
    art::DrawEditorPicture,
    art::DrawTreasurePicture,
    art::DrawRegistPicture,
    art::DrawSiegeEffectPicture,
    art::DrawSiegeAttackPicture,
    art::DrawDetailPicture,      art::DrawDuelPicture,  art::DrawDuelScreenPicture,
    art::DrawInfoPicture,    art::DrawStartupPicture, art::DrawMiddleMapPicture, art::DrawMainMapPanelPicture,
    art::DrawWarPanelPicture,
    art::DrawSiegeDefencePicture,
    art::DrawSkinPicture,    art::DrawPortraitPicture,
    art::DrawMapPicture,     art::DrawTownPicture,
    art::DrawScenePicture, art::DrawObjectPicture,   art::DrawPanelPicture,
};

}  // namespace

namespace {

// A picture of the kit, and whether only the last resort drew it.
GraphicFilePicture Make(const char* fileName, int id, std::uint32_t seed, bool& lastResort) {
  lastResort = false;
  if (auto month = MakeMonthArt(id, seed)) return std::move(*month);
  if (auto omen = MakeOmenArt(id, seed)) return std::move(*omen);
  if (auto mission = MakeMissionArt(id, seed)) return std::move(*mission);
  if (auto scene = MakeKitScenePicture(id, seed)) return std::move(*scene);
  if (auto drawn = MakeSlotArt(fileName, id, seed)) return std::move(*drawn);
  if (auto drawn = MakeCommandArt(id, seed)) return std::move(*drawn);
  if (auto drawn = MakeAppointArt(id, seed)) return std::move(*drawn);
  if (auto drawn = MakeWarDialogArt(id, seed)) return std::move(*drawn);
  if (auto drawn = MakePersonalArt(id, seed)) return std::move(*drawn);
  if (auto drawn = MakeInteractionArt(id, seed)) return std::move(*drawn);
  if (auto drawn = MakeDiplomacyArt(id, seed)) return std::move(*drawn);
  const PictureShape shape = GetPictureShape(fileName, id);
  GraphicFilePicture pic{shape.width, shape.height, {}};
  pic.pixels.assign(static_cast<std::size_t>(shape.width) * shape.height, 0);
  art::Canvas canvas{pic.pixels.data(), shape.width, shape.height, shape.width};
  const art::PictureRequest request{fileName, id, shape, seed};
  for (art::PictureDrawer draw : kDrawers)
    if (draw(request, canvas)) {
      lastResort = draw == kDrawers[std::size(kDrawers) - 1];
      break;
    }
  if (art::LabelsWanted()) art::DrawIdLabel(canvas, id);
  if (shape.sprite) canvas.Put(0, 0, art::kClear);  // sprites keep their key pixel clear
  return pic;
}

}  // namespace

GraphicFilePicture MakePicture(const char* fileName, int id, std::uint32_t seed) {
  bool lastResort = false;
  return Make(fileName, id, seed, lastResort);
}

bool KitDrawsPicture(int id, std::uint32_t seed) {
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row)
    if (id >= row->firstId && id <= row->lastId) {
      bool lastResort = false;
      Make(row->name, id, seed, lastResort);
      return !lastResort;
    }
  return false;
}

std::string WriteImageKit(const std::filesystem::path& folder, std::uint32_t seed) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // An absolute path: the game's file layer leaves it as it stands.
  const std::filesystem::path dir = std::filesystem::absolute(folder, ec);
  if (ec) return folder.string() + ": " + ec.message();
  for (int i = 0; i < CGraphicManager::kPaletteCount; ++i) {
    const auto bytes = MakePaletteFile(i, seed);
    const std::string path = (dir / kPaletteFileNames[i]).string();
    CGameFile f;
    if (!f.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate)) return WriteFailureText(f, path);
    const bool wrote = f.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
    if (!f.Close() || !wrote) return WriteFailureText(f, path);
  }
  if (std::string error = WriteFieldBackgrounds(dir, seed); !error.empty()) return error;
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    std::vector<GraphicFilePicture> pictures;
    for (int id = row->firstId; id <= row->lastId; ++id) pictures.push_back(MakePicture(row->name, id, seed));
    const std::string path = (dir / row->name).string();
    CGameFile f;
    if (!f.Open(path.c_str(), CGameFile::modeWrite | CGameFile::modeCreate)) return WriteFailureText(f, path);
    if (!WriteGraphicFile(&f, pictures)) {
      // Pictures the format cannot hold, or a write the file refused.
      const bool refused = f.HasError();
      if (!refused) f.Abort(); else f.Close();
      return refused ? WriteFailureText(f, path) : path + ": a picture does not fit the image file format";
    }
    if (!f.Close()) return WriteFailureText(f, path);
  }
  return {};
}

std::string WritePalettedPng(const std::filesystem::path& path, int width, int height, const std::uint8_t* pixels,
                             int stride, const std::uint8_t* paletteRGBA) {
  tavo::sys::RgbImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint8_t* c = paletteRGBA + 4 * pixels[static_cast<std::size_t>(y) * stride + x];
      std::uint8_t* out = &image.pixels[(static_cast<std::size_t>(y) * width + x) * 3];
      out[0] = c[0];
      out[1] = c[1];
      out[2] = c[2];
    }
  }
  std::string error;
  if (!tavo::sys::WritePng(path.string(), image, &error)) return error;
  return {};
}

namespace {

TAVO_DATAKIT_PART("images", WriteImageKit);

}  // namespace

}  // namespace tavo::tool
