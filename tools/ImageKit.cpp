#include "tools/ImageKit.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/GameFile.h"
#include "engine/GraphicManager.h"
#include "platform/sys/Png.h"
#include "tools/DataKit.h"
#include "tools/KitSceneArt.h"
#include "tools/KitSlotArt.h"

namespace tavo::tool {

namespace {

// 3 x 5 digits, one row per entry, bit 2 = left column.
constexpr std::uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

std::uint32_t Hash(std::uint32_t a, std::uint32_t b) {
  std::uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u);
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

bool StartsWith(const char* s, const char* prefix) { return std::strncmp(s, prefix, std::strlen(prefix)) == 0; }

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
    {3409, 72, 24, 4},
    {3402, 72, 24, 4},
    {3379, 72, 24, 4},
    {3373, 72, 24, 4},
    {3372, 72, 24, 4},
    {3371, 72, 24, 4},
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
    {4311, 72, 72, 1},
    {4312, 72, 72, 1},
    {4313, 72, 72, 1},
    {4314, 72, 72, 1},
    {243, 400, 176, 1},
    {244, 400, 176, 1},
    {4307, 528, 192, 1},
    {86, 240, 196, 1},
};

// Palette indexes the art uses (the game's own range 10..245).
constexpr std::uint8_t kInk = 10;     // near black
constexpr std::uint8_t kPaper = 11;   // near white
constexpr std::uint8_t kFrame = 12;   // gold
constexpr std::uint8_t kShadow = 13;  // dark brown
constexpr std::uint8_t kGrey = 14;
constexpr std::uint8_t kFirstTint = 16;  // 16..245 tints

}  // namespace

PictureShape GetPictureShape(const char* f, int id) {
  if (auto scene = KitScenePictureShape(id)) return *scene;
  if (auto drawn = GetSlotArtShape(f, id)) return *drawn;
  for (const auto& o : kOverrides)
    if (o.id == id) return {o.width * o.phases, o.height, o.phases, false};
  // The title animation: lower and upper halves of six 676 x 652 frames.
  if (id >= 228 && id <= 233) return {676, 204, 1, true};
  if (id >= 234 && id <= 239) return {492, 448, 1, true};
  if (StartsWith(f, "G_Btn")) return {72 * 4, 32, 4, false};
  if (StartsWith(f, "G_StBtn")) return {96 * 4, 32, 4, false};
  if (StartsWith(f, "Kaodata")) return {64, 80, 1, false};
  if (StartsWith(f, "G_WBk")) return {128, 128, 1, false};
  if (StartsWith(f, "G_Cap")) return {192, 24, 1, false};
  if (StartsWith(f, "G_M4Msg")) return {448, 464, 1, false};
  if (StartsWith(f, "G_M8Titl")) return id == 224 ? PictureShape{1024, 768, 1, false} : PictureShape{256, 64, 1, true};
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
  // The system's static colours at both ends, then our fixed art colours and
  // a ramp of tints whose hue depends on the palette and the seed.
  static constexpr std::uint8_t kSystem[20][3] = {
      {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
      {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
      {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
      {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255},
  };
  std::vector<std::uint8_t> out = {0x00, 0x03, 0x00, 0x01};  // version 0x0300, 256 entries
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(index), seed);
  const int hue = static_cast<int>(h % 360);
  for (int i = 0; i < 256; ++i) {
    int r, g, b;
    std::uint8_t flags = 0;
    if (i < 10 || i >= 246) {
      const auto& c = kSystem[i < 10 ? i : i - 236];
      r = c[0], g = c[1], b = c[2];
    } else {
      flags = 0x04;  // PC_NOCOLLAPSE
      switch (i) {
        case kInk:
          r = g = b = 16;
          break;
        case kPaper:
          r = g = b = 248;
          break;
        case kFrame:
          r = 216, g = 176, b = 64;
          break;
        case kShadow:
          r = 72, g = 48, b = 24;
          break;
        case kGrey:
          r = g = b = 144;
          break;
        case 15:
          r = g = b = 96;
          break;
        default: {
          // Tints: 23 hues around the palette's own, 10 lightness steps each.
          const int k = i - kFirstTint;
          const int hh = (hue + (k / 10) * 15) % 360;
          const int light = 60 + (k % 10) * 18;
          auto channel = [&](int offset) {
            int d = std::abs(((hh + offset) % 360) - 180);
            int v = d < 60 ? 0 : d > 120 ? 255 : (d - 60) * 255 / 60;
            return std::min(255, v * light / 255 + 24);
          };
          r = channel(0), g = channel(120), b = channel(240);
        }
      }
    }
    out.push_back(static_cast<std::uint8_t>(r));
    out.push_back(static_cast<std::uint8_t>(g));
    out.push_back(static_cast<std::uint8_t>(b));
    out.push_back(flags);
  }
  return out;
}

GraphicFilePicture MakePicture(const char* fileName, int id, std::uint32_t seed) {
  if (auto scene = MakeKitScenePicture(id, seed)) return std::move(*scene);
  if (auto drawn = MakeSlotArt(fileName, id, seed)) return std::move(*drawn);
  const PictureShape shape = GetPictureShape(fileName, id);
  GraphicFilePicture pic{shape.width, shape.height, {}};
  pic.pixels.assign(static_cast<std::size_t>(shape.width) * shape.height, 0);
  const int pw = shape.width / shape.phases;
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(id), seed);
  // Light tints only, so the dark digits stay legible.
  const std::uint8_t tint = static_cast<std::uint8_t>(kFirstTint + (h % 23) * 10 + 5 + (h / 23) % 5);
  std::uint8_t* px = pic.pixels.data();
  const int stride = shape.width;
  for (int phase = 0; phase < shape.phases; ++phase) {
    const int x0 = phase * pw;
    // Button phases: normal, pressed, focused, disabled.
    const std::uint8_t body = shape.phases == 4 && phase == 3 ? kGrey : tint;
    const std::uint8_t edge = shape.phases == 4 && phase == 2 ? kPaper : kFrame;
    for (int y = 0; y < shape.height; ++y)
      for (int x = 0; x < pw; ++x) {
        std::uint8_t c;
        if (shape.sprite) {
          // An ellipse on the transparent index 0, leaving (0, 0) clear.
          const long dx = 2 * x - (pw - 1), dy = 2 * y - (shape.height - 1);
          const long rx = pw - 1, ry = shape.height - 1;
          const bool in = dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
          c = in ? tint : 0;
        } else {
          const bool border = x == 0 || y == 0 || x == pw - 1 || y == shape.height - 1;
          const bool inner = x == 1 || y == 1 || x == pw - 2 || y == shape.height - 2;
          c = border ? (shape.phases == 4 && phase == 1 ? kShadow : edge) : inner ? kShadow : body;
          // A faint diagonal texture so tiling and stretching show.
          if (!border && !inner && ((x + y) % 16) == 0) c = kFrame;
        }
        px[y * stride + x0 + x] = c;
      }
    const int shift = shape.phases == 4 && phase == 1 ? 1 : 0;
    DrawNumber(px, stride, x0 + 2 + shift, 2 + shift, pw - 4, shape.height - 4, id, kInk);
  }
  return pic;
}

std::string WriteImageKit(const std::filesystem::path& folder, std::uint32_t seed) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // An absolute path: the game's file layer leaves it as it stands.
  const std::filesystem::path dir = std::filesystem::absolute(folder, ec);
  if (ec) return "cannot create " + folder.string();
  for (int i = 0; i < CGraphicManager::kPaletteCount; ++i) {
    const auto bytes = MakePaletteFile(i, seed);
    CGameFile f;
    if (!f.Open((dir / kPaletteFileNames[i]).string().c_str(), CGameFile::modeWrite | CGameFile::modeCreate) ||
        f.WriteBytes(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size() || !f.Close())
      return std::string("cannot write ") + kPaletteFileNames[i];
  }
  for (const CImageTableRow* row = kImageTableRows; row->name; ++row) {
    std::vector<GraphicFilePicture> pictures;
    for (int id = row->firstId; id <= row->lastId; ++id) pictures.push_back(MakePicture(row->name, id, seed));
    CGameFile f;
    if (!f.Open((dir / row->name).string().c_str(), CGameFile::modeWrite | CGameFile::modeCreate) ||
        !WriteGraphicFile(&f, pictures) || !f.Close())
      return std::string("cannot write ") + row->name;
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
