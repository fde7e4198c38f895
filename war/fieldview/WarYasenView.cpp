#include "war/fieldview/WarYasenView.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/VOMenu.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MenuVO.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "platform/sys/Files.h"
#include "war/WarButai.h"
#include "war/WarButaiList.h"
#include "war/WarIdouGrid.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "war/WarSakuryaku.h"
#include "war/WarServices.h"
#include "war/WarWeather.h"
#include "war/WarYasenMap.h"
#include "war/field/FieldScreen.h"
#include "war/field/YasenPlayerTurn.h"
#include "war/fieldview/FieldMenus.h"
#include "war/fieldview/FieldPlayInstall.h"
#include "war/fieldview/WarYasenAnimation.h"
#include "war/road/WarSequenceProcess.h"
#include "world/Bushou.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CWarYasenView, CTavoVOMenuView)

namespace {

CWarYasenView* g_shown = nullptr;

// Unit sheets by sprite kind: stand, strike, hit, shoot.
constexpr int kMotionPictures[10][4] = {
    {2895, 2897, 2896, 2898}, {2912, 2914, 2913, -1}, {2899, 2901, 2900, -1}, {2902, 2904, 2903, -1},
    {2905, 2907, 2906, 2908}, {2895, 2897, 2896, -1}, {2895, 2897, 2896, -1}, {2909, 2911, 2910, -1},
    {2915, 2917, 2916, 2917}, {2918, 2920, 2919, 2920}};
// First palette of each sprite kind's eight colour columns.
constexpr int kPaletteBase[10] = {109, 149, 117, 125, 133, 109, 109, 141, 157, 165};
constexpr int kStrikeHold[10] = {2, 2, 1, 1, 2, 2, 2, 1, 0, 0};

// Battle-name glyphs of the campaign battles, -1 ends a row.
constexpr int kBattleGlyphs[20][6] = {
    {8545, 8533, 8564, 8569, -1}, {8555, 8576, 8564, 8569, -1},       {8537, 8546, 8544, 8564, 8569, -1},
    {8556, 8538, 8564, 8569, -1}, {8558, 8573, 8564, 8569, -1},       {8543, 8570, 8560, 8536, 8569, -1},
    {8568, 8549, 8564, 8569, -1}, {8553, 8571, 8561, 8564, 8569, -1}, {8558, 8573, 8574, 8539, 8569, -1},
    {8551, 8566, 8564, 8569, -1}, {8552, 8573, 8562, 8541, 8569, -1}, {8547, 8535, 8544, 8564, 8569, -1},
    {8558, 8563, 8548, 8575, 8569, -1}, {8540, 8573, 8560, 8536, 8569, -1}, {8575, 8542, 8567, 8564, 8569, -1},
    {8559, 8565, 8557, 8564, 8569, -1}, {8537, 8532, 8560, 8536, 8569, -1}, {8534, 8578, 8564, 8569, -1},
    {8575, 8577, 8564, 8569, -1},       {8554, 8550, 8560, 8536, 8569, -1}};

int GlyphWidth(int glyph) {
  switch (glyph) {
    case 8545: case 8538: case 8544: return 113;
    case 8576: return 117;
    case 8537: return 124;
    case 8546: case 8542: return 116;
    case 8567: return 115;
    case 8550: return 128;
    default: return 120;
  }
}

SIZE PictureSize(int picture) {
  if (!IsValidImageId(picture)) return SIZE{0, 0};
  return GetGraphicManager().GetImageSize(picture);
}

// A still picture at its own palette, half-transparent when asked.
CSprite* Still(int picture, int palette = kOwnPalette, bool blend = false) {
  if (!IsValidImageId(picture)) return nullptr;
  CSprite* s = CreateImageSprite(picture, true, palette);
  if (s && blend) s->m_blend = s->m_alpha = 128;
  return s;
}

bool IsShownOnMap(const CWarButai* u) { return u && u->IsShownOnMap(); }

}  // namespace

// ---------------------------------------------------------------- statics

int CWarYasenView::GetButaiColumn(const CWarButai* u) {
  if (!u) return 0;
  const int role = std::clamp(u->GetRole(), 0, 2);
  const int base = u->IsAttacker() ? 4 : 0;
  if (role < 2) return base + role;
  if (u->IsDefender()) return u->GetArmyKind() == 5 ? 3 : 2;
  return u->GetArmyKind() == 2 ? 7 : 6;
}

int CWarYasenView::GetSpriteKind(const CWarButai* u) {
  if (!u || !u->HasBushou()) return 0;
  const int k = u->GetDisplayHeika();
  return k >= 0 && k <= 9 ? k : 0;
}

int CWarYasenView::GetMotionPicture(int kind, int motion) {
  if (kind < 0 || kind > 9 || motion < 0 || motion > 3) return -1;
  return kMotionPictures[kind][motion];
}

int CWarYasenView::GetSpritePalette(int kind, int column) {
  if (kind < 0 || kind > 9) kind = 0;
  return kPaletteBase[kind] + std::clamp(column, 0, 7);
}

int CWarYasenView::StrikeHold(int kind) { return kind >= 0 && kind <= 9 ? kStrikeHold[kind] : 0; }

// ---------------------------------------------------------------- coordinates

CWarMapPos CWarYasenView::PixelToCell(POINT p) {
  // The projection's inverse divides by terms that vanish far above the
  // picture; only points on the background are ever mapped.
  if (p.x < 0 || p.y < 0 || p.x > 4096 || p.y > 4096) return CWarMapPos();
  CWarMapPos c = CWarMapPos::FromScreen(p);
  if (!c.IsValid()) c.Clear();
  return c;
}

POINT CWarYasenView::CellToPixel(int x, int y) { return CWarMapPos(x, y).ToScreen(); }
POINT CWarYasenView::GetCenter(int x, int y) { return CWarMapPos(x, y).GetScreenCenter(); }

POINT CWarYasenView::GetPicturePos(int x, int y, int picture, int lift, int columns) {
  return CWarMapPos(x, y).GetSpriteOriginAbove(PictureSize(picture), lift, columns > 0 ? columns : 1);
}

POINT CWarYasenView::GetCenteredPicturePos(int x, int y, int picture) {
  return CWarMapPos(x, y).GetSpriteOrigin(PictureSize(picture), 1, 1);
}

// ---------------------------------------------------------------- life

CWarYasenView::CWarYasenView() = default;

CWarYasenView::~CWarYasenView() {
  ClearAll();
  if (g_shown == this) {
    g_shown = nullptr;
  }
}

bool CWarYasenView::HasWar() const { return GetWarManager() && GetWarYasenMap(); }

void CWarYasenView::OnSwitchView(int active) {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return;
  if (active) {
    g_shown = this;
    SetEdgeScroll(1);
    LoadBackground();
    ResetVOs();
    OpenPanels();
    return;
  }
  doc->RemoveBackground(kBackgroundKey);
  ClearAll();
  if (g_shown == this) {
    g_shown = nullptr;
  }
}

void CWarYasenView::OnDestroy() {
  ClearAll();
  CTavoVOMenuView::OnDestroy();
}

void CWarYasenView::ClearAll() {
  for (int k : {kPanelButai, kPanelTerrain, kPanelCity, kPanelSelect, kPanelDelegate}) DestroyPanel(k);
  CloseStatusMenu();
  CloseCommanderMenu();
  m_list.RemoveAll(true);
  m_arrow = nullptr;
}

bool CWarYasenView::LoadBackground() {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return false;
  const CWarManager* war = GetWarManager();
  const int n = war ? std::clamp(war->GetBattlefieldFieldNumber(), 0, 99) : 0;
  char name[32];
  std::snprintf(name, sizeof name, "G_YMap%d%d.gd", n / 10, n % 10);
  CDIB picture;
  bool loaded = false;
  for (const std::string& path : tavo::sys::FindDataFiles(name))
    if ((loaded = picture.LoadFile(path.c_str()))) break;
  // Without its picture the battle is still fought on a dark field.
  const int w = loaded ? picture.GetWidth() : 1940, h = loaded ? picture.GetHeight() : 768;
  CDIB* image = CreateBlankDIB16(w, h, 0);
  if (!image) return false;
  if (loaded) picture.Blit(image, 0, 0, w, h, 0, 0, -1);
  doc->SetBackground(image, kBackgroundKey);
  return loaded;
}

int CWarYasenView::OnIdle() { return CTavoVOMenuView::OnIdle(); }

void CWarYasenView::OnScrolled(int dx, int dy) {
  CTavoVOMenuView::OnScrolled(dx, dy);  // the menus stay where they stand on the screen
  // The map moved under the pointer: the cursor and the panels beside the
  // cell it left would name a cell no longer under it.
  if (!HasWar()) return;
  HideHoverPanels();
  POINT cursor;
  CRect client;
  GetClientRect(&client);
  if (!::GetCursorPos(&cursor)) return;
  ScreenToClient(&cursor);
  if (client.PtInRect(CPoint(cursor.x, cursor.y))) HoverAt(CPoint(cursor.x, cursor.y), true);
}

// ---------------------------------------------------------------- objects

void CWarYasenView::RemoveByFlags(DWORD flags) {
  CObList found;
  if (!m_list.FindByFlags(&found, flags, 2)) return;
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    if (o->GetFlags() != flags) continue;  // only this group, not the ones sharing its bits
    if (o == m_arrow) m_arrow = nullptr;
    m_list.Remove(o, true);
  }
}

void CWarYasenView::RemoveByKey(int first, int second) {
  CObList found;
  if (!m_list.FindByKey(&found, first, second)) return;
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    int k2 = 0;
    if (o->GetKey(&k2) != first || k2 != second) continue;
    if (o == m_arrow) m_arrow = nullptr;
    m_list.Remove(o, true);
  }
}

namespace {
CVisualObject* MakeStill(CSprite* image, int x, int y, int depth, DWORD flags, int k1, int k2) {
  if (!image) return nullptr;
  auto* o = new CVisualObject;
  o->SetImage(image);
  o->SetPosition(x, y);
  o->SetZ(depth);
  o->SetFlags(flags);
  if (k1 || k2) o->SetKey(k1, k2);
  return o;
}
}  // namespace

int CWarYasenView::ResetVOs() {
  BeginUpdate();
  m_list.RemoveAll(true);
  m_arrow = nullptr;
  if (HasWar()) {
    if (auto* arrow = new CAnimationVO(0, -1); arrow->SetPhasedImage(2747, 1, 2, 0, 0)) {
      const bool on = m_hover.IsValid();
      const POINT p = on ? GetPicturePos(m_hover.x, m_hover.y, 2747, 63, 2) : POINT{0, 0};
      arrow->SetPosition(p.x, p.y);
      arrow->SetZ(on ? (m_hover.x + m_hover.y + 1) * 30 : -1);
      arrow->SetFlags(kFlagCursorArrow);
      arrow->SetInterval(500);
      m_list.Add(arrow);
      m_arrow = arrow;
    } else {
      delete arrow;
    }
    AddCursorTile(m_hover.x, m_hover.y);
    CWarManager* war = GetWarManager();
    for (int i = 0; i < 50; ++i)
      if (CWarButai* u = war->GetButai(i); IsShownOnMap(u)) AddButai(u);
    AddMapObjects();
    ClearMenuFlag();
    OpenStatusMenu();
    OpenCommanderMenu();
  }
  EndUpdate();
  return 1;
}

void CWarYasenView::AddMapObjects() {
  CWarManager* war = GetWarManager();
  RefreshAllyMarks();
  RefreshFogCells(nullptr);
  if (CWarButai* sel = war->GetSelectedButai()) {
    RefreshReachTiles(sel);
    RefreshMoveMarks(sel);
    RefreshTargetMarks(sel);
    RefreshOrderPath(sel, 0);
  }
  RefreshAllStructures();
  RefreshAllFire();
  RefreshTrapCells(nullptr);
  RefreshWeather();
  AddTerritoryTints();
  RefreshObjectiveFlags();
  RefreshVeil();
}

void CWarYasenView::ClearMenuFlag() { SuspendMenus(); }

void CWarYasenView::AddCursorTile(int x, int y) {
  if (!CWarMapPos(x, y).IsValid()) return;
  const POINT g = CellToPixel(x, y);
  if (CVisualObject* o = MakeStill(Still(2328 + x + 20 * y), g.x - 60, g.y - 4, CellDepth(x, y, 2), kFlagCursorTile,
                                   1, CellKey(x, y)))
    m_list.Add(o);
}

void CWarYasenView::AddButai(CWarButai* u) {
  if (!IsShownOnMap(u)) return;
  const int x = u->GetPos().x, y = u->GetPos().y;
  const int kind = GetSpriteKind(u);
  const int picture = GetMotionPicture(kind, 0);
  if (CSprite* sheet = IsValidImageId(picture)
                           ? CreatePhasedSprite(picture, 4, 8, true, GetSpritePalette(kind, GetButaiColumn(u)))
                           : nullptr) {
    auto* s = new CWarYasenUnitAnimationVO(0, -1);
    const POINT p = GetPicturePos(x, y, picture, 69, 8);
    s->AttachPhasedImage(sheet, 4, 8, p.x, p.y);
    s->SetFlags(kFlagUnit);
    s->SetKey(static_cast<int>(kFlagUnit), static_cast<int>(reinterpret_cast<std::intptr_t>(u)));
    s->m_facing = std::clamp(u->GetDirection(), 0, 3);
    s->SetPhase(s->m_facing * 8);
    s->SetZ(CellDepth(x, y, 13));
    s->SetInterval(200);
    m_list.Add(s);
  }
  AddButaiMarks(u, u->GetPos());
}

namespace {
// The decimal digits of a count, units first; a count above five places
// shows its five lowest places as 99999.
int CountDigits(int value, int digits[5]) {
  int v = std::clamp(value, 0, 99999);
  int n = 0;
  do {
    digits[n++] = v % 10;
    v /= 10;
  } while (v > 0 && n < 5);
  return n;
}
}  // namespace

void CWarYasenView::AddButaiMarks(CWarButai* u, CWarMapPos cell) {
  if (!IsShownOnMap(u) || !cell.IsValid()) return;
  const int x = cell.x, y = cell.y;
  const int unitKey = static_cast<int>(reinterpret_cast<std::intptr_t>(u));
  CWarManager* war = GetWarManager();
  if (war && war->GetSelectedButai() == u) {
    auto* mark = new CAnimationVO(0, -1);
    if (mark->SetPhasedImage(2746, 1, 3, 0, 0)) {
      const POINT p = GetPicturePos(x, y, 2746, 71, 3);
      mark->SetPosition(p.x, p.y);
      mark->SetFlags(kFlagSelected);
      mark->SetZ(kMarkerDepth);
      mark->SetInterval(200);
      m_list.Add(mark);
    } else {
      delete mark;
    }
  }
  // The tags stand on the count's own row, at its two ends, as tall as its
  // figures: the acted tag after it, its one status before it, held and in
  // ambush further out before it and after it. So each reads with its own
  // count, and the soldiers above stay in sight: over them the tags hid the
  // soldiers and met the count of the unit behind, and a row above the
  // count lay in line with the counts of the units behind to the left and
  // the right, reading as theirs.
  const POINT c = GetCenter(x, y);
  int digits[5];
  const int places = CountDigits(u->GetBushou() ? u->GetBushou()->GetSoldiers() : 0, digits);
  int before = c.x + kCountRight - 9 * places - 1, after = c.x + kCountRight;
  auto addTag = [&](int picture, bool atEnd) {
    CSprite* image = Still(picture);
    if (!image) return;
    const int w = static_cast<int>(PictureSize(picture).cx);
    const int left = atEnd ? after : before - w;
    (atEnd ? after : before) += atEnd ? w : -w;
    if (CVisualObject* o = MakeStill(image, left, c.y + kCountTop, TagDepth(x, y), kFlagUnitMarks,
                                     static_cast<int>(kFlagUnitMarks), unitKey))
      m_list.Add(o);
  };
  if (u->TestMark(kMarkActed)) addTag(2740, true);
  static constexpr std::uint32_t kIcons[][2] = {{kMarkConfused, 2744},
                                                {kMarkAtWill, 2743},
                                                {kMarkProvoked, 2739},
                                                {kMarkInstructed, 2745},
                                                {kMarkDelegated, 2742}};
  for (const auto& icon : kIcons)
    if (u->TestMark(icon[0])) {
      addTag(static_cast<int>(icon[1]), false);
      break;
    }
  if (u->TestMark(kMarkHeld)) addTag(2738, false);
  if (u->TestMark(kMarkAmbush)) addTag(2741, true);
  AddSoldierCount(u, cell);
}


namespace {

// One figure of a soldier count on its plate: the digit's picture over its
// own edge colour, filled out to the next figure (9 pixels on) unless it
// is the last.
// The pictures leave their corners and the pixel between two figures
// clear, and through them the heads of the unit one row nearer, which
// stand just under the count, read as bites out of it.
// Bit 15 never occurs in an RGB555 picture, so it keys a made picture's ground.
constexpr WORD kMadeKey = 0xF800;

void FillWithKey(CSprite* sprite) {
  for (int y = 0; y < sprite->GetHeight(); ++y)
    for (int x = 0; x < sprite->GetWidth(); ++x) {
      BYTE* p = sprite->GetPixelAddress(x, y);
      p[0] = kMadeKey & 0xFF, p[1] = kMadeKey >> 8;
    }
}

CSprite* CountFigure(int digit, bool last) {
  CSprite* picture = Still(2768 + digit);
  if (!picture) return nullptr;
  const int w = picture->GetWidth(), h = picture->GetHeight();
  CSprite* out = CreateColorSprite16(last ? w : std::max(w, 9), h, 0);
  if (!out) return picture;
  constexpr WORD kKey = kMadeKey;
  const auto at = [&](int x, int y) { return out->GetPixelAddress(x, y); };
  FillWithKey(out);
  picture->LockBits();
  picture->Blit(out, 0, 0, w, h, 0, 0, -1);
  picture->UnlockBits();
  picture->Release();
  // The edge runs along the top row above every figure's ink.
  WORD edge = kKey;
  for (int x = 0; x < w && edge == kKey; ++x) edge = static_cast<WORD>(at(x, 0)[0] | at(x, 0)[1] << 8);
  if (edge == kKey) edge = 0;
  for (int y = 0; y < out->GetHeight(); ++y)
    for (int x = 0; x < out->GetWidth(); ++x)
      if ((at(x, y)[0] | at(x, y)[1] << 8) == kKey) at(x, y)[0] = edge & 0xFF, at(x, y)[1] = edge >> 8;
  out->m_colorKey = CSprite::kNoKey;
  return out;
}

}  // namespace

void CWarYasenView::AddSoldierCount(CWarButai* u, CWarMapPos cell) {
  if (!IsShownOnMap(u) || !cell.IsValid()) return;
  const int x = cell.x, y = cell.y;
  const POINT c = GetCenter(x, y);
  int digits[5];
  const int n = CountDigits(u->GetBushou() ? u->GetBushou()->GetSoldiers() : 0, digits);
  const int unitKey = static_cast<int>(reinterpret_cast<std::intptr_t>(u));
  for (int p = n; p >= 1; --p)
    if (CVisualObject* o = MakeStill(CountFigure(digits[p - 1], p == 1), c.x + kCountRight - 9 * p, c.y + kCountTop,
                                     FigureDepth(x, y), kFlagUnitMarks, static_cast<int>(kFlagUnitMarks), unitKey))
      m_list.Add(o);
}

void CWarYasenView::RemoveButai(CWarButai* u) {
  if (!u) return;
  const int unitKey = static_cast<int>(reinterpret_cast<std::intptr_t>(u));
  BeginUpdate();
  RemoveByKey(static_cast<int>(kFlagUnit), unitKey);
  RemoveByKey(static_cast<int>(kFlagUnitMarks), unitKey);
  RefreshMoveMarks(u);
  RefreshTargetMarks(u);
  CWarManager* war = GetWarManager();
  if (war && war->GetSelectedButai() == u) RemoveByFlags(kFlagSelected);
  EndUpdate();
}

void CWarYasenView::RefreshButai(CWarButai* u) {
  if (!u) return;
  BeginUpdate();
  RemoveButai(u);
  AddButai(u);
  EndUpdate();
}

void CWarYasenView::RefreshAllButai() {
  CWarManager* war = GetWarManager();
  if (!war) return;
  BeginUpdate();
  for (int i = 0; i < 50; ++i)
    if (CWarButai* u = war->GetButai(i)) RefreshButai(u);
  EndUpdate();
}

// ---------------------------------------------------------------- map groups

namespace {
// The cells of a list, or every cell for none.
template <class F>
void ForCells(const CWarMapNodeList* cells, F f) {
  if (!cells) {
    for (int y = 0; y < kWarMapSize; ++y)
      for (int x = 0; x < kWarMapSize; ++x) f(x, y);
    return;
  }
  // Copied first: a group's refresh may change the list it draws.
  std::vector<CWarMapPos> all;
  for (int i = 0; i < cells->GetCount(); ++i)
    if (const CWarMapNode* n = cells->GetAt(i)) all.push_back(n->GetPos());
  for (const CWarMapPos& c : all)
    if (c.IsValid()) f(c.x, c.y);
}
}  // namespace

void CWarYasenView::RefreshFogCells(const CWarMapNodeList* cells) {
  const CWarYasenMap* map = GetWarYasenMap();
  if (!map) return;
  ForCells(cells, [&](int x, int y) {
    RemoveByKey(static_cast<int>(kFlagFog), CellKey(x, y));
    if (map->GetPlayerSightValue(x, y) != 0xFFFF) return;
    const POINT g = CellToPixel(x, y);
    if (CVisualObject* o = MakeStill(Still(1928 + x + 20 * y, kOwnPalette, true), g.x - 60, g.y, x + y, kFlagFog,
                                     static_cast<int>(kFlagFog), CellKey(x, y)))
      m_list.Add(o);
  });
}

void CWarYasenView::RefreshReachTiles(CWarButai* u) {
  RemoveByFlags(kFlagReach);
  CWarManager* war = GetWarManager();
  if (!u || !war || war->GetSelectedButai() != u || !u->IsActive() || !u->CanTakePlayerCommand()) return;
  ForCells(&u->GetSightSet(), [&](int x, int y) {
    const POINT g = CellToPixel(x, y);
    if (CVisualObject* o = MakeStill(Still(1928 + x + 20 * y, 95, true), g.x - 60, g.y, x + y, kFlagReach,
                                     static_cast<int>(kFlagReach), CellKey(x, y)))
      m_list.Add(o);
  });
}

namespace {
bool ShowsSets(const CWarButai* u) {
  const CWarManager* war = GetWarManager();
  return u && war && war->GetSelectedButai() == u && IsShownOnMap(u) && u->CanTakePlayerCommand();
}
}  // namespace

void CWarYasenView::RefreshMoveMarks(CWarButai* u) {
  RemoveByFlags(kFlagMoveMarks);
  if (!ShowsSets(u)) return;
  ForCells(&u->GetReachSet(), [&](int x, int y) {
    const int picture = 2779 + CellBand(x, y);
    const POINT p = GetCenteredPicturePos(x, y, picture);
    if (CVisualObject* o = MakeStill(Still(picture, kOwnPalette, true), p.x, p.y, CellDepth(x, y, 6),
                                     kFlagMoveMarks, 0, 0))
      m_list.Add(o);
  });
}

void CWarYasenView::RefreshTargetMarks(CWarButai* u) {
  RemoveByFlags(kFlagTargetMarks);
  if (!ShowsSets(u)) return;
  ForCells(&u->GetTargetSet(), [&](int x, int y) {
    const int band = CellBand(x, y);
    const int picture = 2733 - band;
    const POINT c = GetCenter(x, y);
    const int w = static_cast<int>(PictureSize(picture).cx);
    if (CVisualObject* o = MakeStill(Still(picture), c.x - w / 2, c.y - (band == 2 ? 29 : 25), CellDepth(x, y, 27),
                                     kFlagTargetMarks, 0, 0))
      m_list.Add(o);
  });
}

void CWarYasenView::RefreshOrderPath(CWarButai* u, int mode) {
  RemoveByFlags(kFlagOrderPath);
  RemoveByFlags(kFlagOrderTarget);
  CWarManager* war = GetWarManager();
  if (!u || !war) return;
  const bool can = u->CanTakePlayerCommand() || u->TestMark(kMarkDelegated) || u->TestMark(kMarkInstructed);
  if (!can || (war->GetSelectedButai() != u && mode != 1)) return;
  const CWarMapNodeList& path = u->GetPath();
  ForCells(&path, [&](int x, int y) {
    const int picture = 2782 + CellBand(x, y);
    const POINT p = GetCenteredPicturePos(x, y, picture);
    if (CVisualObject* o = MakeStill(Still(picture, kOwnPalette, true), p.x, p.y, CellDepth(x, y, 7),
                                     kFlagOrderPath, 0, 0))
      m_list.Add(o);
  });
  const CWarMapPos t = u->GetTargetPos();
  if (path.GetCount() == 0 || !t.IsValid()) return;
  static constexpr POINT kOffsets[3] = {{-2, -31}, {-3, -32}, {-2, -37}};
  const int band = CellBand(t.x, t.y);
  const POINT c = GetCenter(t.x, t.y);
  if (CVisualObject* o = MakeStill(Still(2730 - band), c.x + kOffsets[band].x, c.y + kOffsets[band].y,
                                   CellDepth(t.x, t.y, 9), kFlagOrderTarget, 0, 0))
    m_list.Add(o);
}

void CWarYasenView::RefreshAllyMarks() {
  RemoveByFlags(kFlagAllyMarks);
  CWarManager* war = GetWarManager();
  CWarButai* sel = war ? war->GetSelectedButai() : nullptr;
  if (!m_allyMarks || !sel || sel->GetRole() != kRoleSoudaishou) return;
  for (int i = 0; i < 50; ++i) {
    CWarButai* u = war->GetButai(i);
    if (!u || !u->IsActive() || !u->TestMark(kMarkPlayer) || !CWarManager::AreAllies(u, sel)) continue;
    CBushou* b = u->GetBushou();
    if (!b || b->IsPlayer() || b->IsWarCommander()) continue;
    const POINT c = GetCenter(u->GetPos().x, u->GetPos().y);
    if (CVisualObject* o = MakeStill(Still(2778), c.x - 17, c.y - 20, CellDepth(u->GetPos().x, u->GetPos().y, 26),
                                     kFlagAllyMarks, 0, 0))
      m_list.Add(o);
  }
}

void CWarYasenView::RefreshStructureCells(const CWarMapNodeList* cells) {
  CWarYasenMap* map = GetWarYasenMap();
  if (!map) return;
  ForCells(cells, [&](int x, int y) {
    RemoveByKey(static_cast<int>(kFlagStructure), CellKey(x, y));
    const int s = map->GetCell(x, y)->GetStructure();
    if (s < 0 || s > 8) return;
    const int band = CellBand(x, y);
    const int picture = 2785 + 3 * s + band;
    const POINT c = GetCenter(x, y);
    static constexpr int kLift[3] = {25, 26, 29};
    if (CVisualObject* o = MakeStill(Still(picture), c.x - static_cast<int>(PictureSize(picture).cx) / 2,
                                     c.y - kLift[band], CellDepth(x, y, 3), kFlagStructure,
                                     static_cast<int>(kFlagStructure), CellKey(x, y)))
      m_list.Add(o);
  });
}

void CWarYasenView::RefreshAllStructures() {
  RemoveByFlags(kFlagStructure);
  RefreshStructureCells(nullptr);
}

void CWarYasenView::RefreshAllFire() {
  RemoveByFlags(kFlagFire);
  CWarYasenMap* map = GetWarYasenMap();
  CWarManager* war = GetWarManager();
  if (!map || !war) return;
  auto addFire = [&](int x, int y) {
    static constexpr int kFire[3] = {2861, 2862, 2863};
    CSprite* sprite = IsValidImageId(2861) ? CreateImageListSprite(kFire, 3, kOwnPalette) : nullptr;
    if (!sprite) return;
    auto* o = new CAnimationVO(0, -1);
    const POINT p = GetPicturePos(x, y, 2861, 20, 1);
    o->AttachPhasedImage(sprite, 3, 1, p.x, p.y);
    o->SetInterval(140);
    o->SetFlags(kFlagFire);
    o->SetKey(static_cast<int>(kFlagFire), CellKey(x, y));
    o->SetZ(CellDepth(x, y, 17));
    m_list.Add(o);
  };
  ForCells(nullptr, [&](int x, int y) {
    if (map->GetCell(x, y)->IsBurning()) addFire(x, y);
  });
  for (int i = 0; i < 50; ++i)
    if (CWarButai* u = war->GetButai(i); u && u->IsActive() && u->TestMark(kMarkBurning) && u->GetPos().IsValid() &&
                                         !map->GetCell(u->GetPos().x, u->GetPos().y)->IsBurning())
      addFire(u->GetPos().x, u->GetPos().y);
}

void CWarYasenView::RefreshTrapCells(const CWarMapNodeList* cells) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  ForCells(cells, [&](int x, int y) {
    RemoveByKey(static_cast<int>(kFlagTrap), CellKey(x, y));
    // Only a defending player knows where his traps lie.
    if (!war->IsDefenderPlayerArmy()) return;
    const CWarSakuryaku* trap = war->FindSakuryakuAt(x, y);
    if (!trap || !trap->IsValid() || !trap->IsSet()) return;
    const int k = std::clamp(trap->GetKind(), 0, 4);
    const int picture = 2812 + 3 * k + CellBand(x, y);
    const POINT p = GetCenteredPicturePos(x, y, picture);
    if (CVisualObject* o = MakeStill(Still(picture), p.x, p.y, CellDepth(x, y, 5), kFlagTrap,
                                     static_cast<int>(kFlagTrap), CellKey(x, y)))
      m_list.Add(o);
  });
}

void CWarYasenView::RefreshWeather() {
  RemoveByFlags(kFlagWeather);
  CWarManager* war = GetWarManager();
  const CWarWeather* w = war ? war->GetWeather() : nullptr;
  if (!w) return;
  if (CVisualObject* o = MakeStill(Still(1922 + std::clamp(w->GetWeather(), 0, 4)), 0, 0, 2801, kFlagWeather, 0, 0))
    m_list.Add(o);
}

// The player's own ground: every cell whose floor value belongs to a city
// of his force. Besides his main army's cells that is the ground of each
// neighbour of the defended city his force holds, where that city's road
// enters the field and its later army arrives: it may lie along the
// enemy's edge, far from any unit of his, and is still his.
void CWarYasenView::AddTerritoryTints() {
  RemoveByFlags(kFlagTerritory);
  CWarYasenMap* map = GetWarYasenMap();
  CWarManager* war = GetWarManager();
  if (!map || !war) return;
  const int kind = war->GetFirstPlayerArmyKind();
  const CToshi* own = kind >= 0 ? war->GetArmyToshi(kind) : nullptr;
  if (!IsValidToshi(own)) return;
  for (int y = 0; y < kWarMapSize; ++y)
    for (int x = 0; x < kWarMapSize; ++x) {
      const int floor = map->GetCell(x, y)->GetEntryNumber();
      if (floor == -1 || floor == 0) continue;
      const CToshi* city = war->GetEntryToshi(floor);
      if (!IsValidToshi(city) || city->GetKunshu() != own->GetKunshu()) continue;
      const POINT g = CellToPixel(x, y);
      if (CVisualObject* o = MakeStill(Still(2328 + x + 20 * y, 97), g.x - 60, g.y - 4, CellDepth(x, y, 1),
                                       kFlagTerritory, static_cast<int>(kFlagTerritory), CellKey(x, y)))
        m_list.Add(o);
    }
}

void CWarYasenView::RefreshObjectiveFlags() {
  RemoveByFlags(kFlagObjective);
  CWarYasenMap* map = GetWarYasenMap();
  CWarManager* war = GetWarManager();
  if (!map || !war) return;
  for (int i = 0; i < kWarObjectives; ++i) {
    const CWarObjective* obj = map->GetObjective(i);
    if (!obj || !obj->IsOnMap()) continue;
    const int x = obj->GetPos().x, y = obj->GetPos().y;
    const int held = obj->GetOwner() == 0 ? 1 : 0;
    const int picture = (war->IsAttackerPlayerArmy() && obj->IsPlanTarget() ? 2734 : 2736) + held;
    auto* o = new CAnimationVO(0, -1);
    if (!o->SetPhasedImage(picture, 1, 3, 0, 0)) {
      delete o;
      continue;
    }
    const POINT p = GetPicturePos(x, y, picture, 34, 3);
    o->SetPosition(p.x + 26, p.y);
    o->SetInterval(250);
    o->SetFlags(kFlagObjective);
    o->SetKey(static_cast<int>(kFlagObjective), CellKey(x, y));
    o->SetZ(CellDepth(x, y, 4));
    m_list.Add(o);
  }
}

void CWarYasenView::RefreshVeil() {
  RemoveByFlags(kFlagVeil);
  if (!m_veil) return;
  CSprite* veil = nullptr;
  if (m_veilKind == 0) {
    veil = CreateHalftoneSprite(1024, 768, 0);
  } else {
    veil = CreateColorSprite16(1024, 768, 0);
    if (veil) veil->m_blend = veil->m_alpha = 128;
  }
  const CPoint at = GetViewOrigin();
  if (CVisualObject* o = MakeStill(veil, at.x, at.y, 2802, kFlagVeil, 0, 0)) m_list.Add(o);
}

void CWarYasenView::ShowVeil() { m_veil = 1, m_veilKind = 0, SetEdgeScroll(0); }
void CWarYasenView::ShowDarkVeil() { m_veil = 1, m_veilKind = 1, SetEdgeScroll(0); }
void CWarYasenView::HideVeil() { m_veil = 0, SetEdgeScroll(1); }

// ---------------------------------------------------------------- update

int CWarYasenView::UpdateView(int flags, const CWarMapNodeList* cells, CWarButai* unit) {
  if (flags == 0) return 0;
  if (flags == -1) return ResetVOs();
  if (!HasWar()) return 1;
  CWarManager* war = GetWarManager();
  CWarButai* sel = war->GetSelectedButai();
  const unsigned f = static_cast<unsigned>(flags);
  const bool listed = cells && cells->GetCount() > 0;
  BeginUpdate();
  if (f & kFieldUpdateVeil) RefreshVeil();
  if (f & kFieldUpdateWeather) RefreshWeather();
  if (f & kFieldUpdateStructures) {
    if (listed)
      RefreshStructureCells(cells);
    else
      RefreshAllStructures();
  }
  if (f & kFieldUpdateObjectives) RefreshObjectiveFlags();
  if (f & kFieldUpdateOrderPath) RefreshOrderPath(unit, 1);
  if (f & kFieldUpdateArea) {
    if (listed) RefreshFogCells(cells);
    RefreshAllButai();
    RefreshReachTiles(sel);
  }
  if (f & kFieldUpdateSight) RefreshAllButai();
  if (f & kFieldUpdateActing) {
    RefreshButai(unit);
    RefreshReachTiles(sel);
    RefreshMoveMarks(unit);
    RefreshTargetMarks(unit);
    RefreshOrderPath(unit, 0);
  }
  if (f & kFieldUpdateUnit) {
    RefreshButai(unit);
    RefreshReachTiles(unit);
    RemoveByFlags(kFlagMoveMarks);
    RemoveByFlags(kFlagOrderPath);
  }
  if (f & kFieldUpdateCells) {
    if (listed) RefreshFogCells(cells);
    RefreshAllButai();
    RefreshReachTiles(unit);
    RefreshTargetMarks(unit);
    RemoveByFlags(kFlagOrderPath);
    RefreshAllFire();
  }
  if (f & kFieldUpdateAllyMarks) RefreshAllyMarks();
  if (f & kFieldUpdateFire) RefreshAllFire();
  if ((f & static_cast<unsigned>(kFieldUpdateTrapMarks)) && listed) RefreshTrapCells(cells);
  EndUpdate();
  if (CTavoDoc* doc = GetTavoDoc()) doc->ShowWarButaiInfo(war, nullptr);
  return 1;
}

void CWarYasenView::ScrollToButai(CWarButai* u) {
  if (!u || !u->GetPos().IsValid()) return;
  const POINT b = GetCenter(u->GetPos().x, u->GetPos().y);
  POINT s;
  GetScrollOffset(s);
  bool inside = false;
  if (IsSmallScreen())
    inside = s.x + 144 <= b.x && b.x <= s.x + 656 && s.y + 144 <= b.y && b.y <= s.y + 456;
  else
    inside = s.x + 144 <= b.x && b.x <= s.x + 880;
  // The margins leave a unit low in the view where the commanders' board
  // may stand over its soldier count (at 1024 x 768 the height is not
  // tested, and the bottom rows lie below the view's lowest scroll at
  // either size): such a unit is brought to the middle too, which takes
  // its count clear of the board at the bottom left.
  if (inside) {
    const CRect count(b.x - s.x + kCountRight - 9 * 5, b.y - s.y + kCountTop, b.x - s.x + kCountRight,
                      b.y - s.y + kCountTop + static_cast<int>(PictureSize(2768).cy));
    CRect hidden;
    if (!hidden.IntersectRect(count, GetCommanderBoardRect())) return;
  }
  CenterOn(b, true);
}

CRect CWarYasenView::GetCommanderBoardRect() {
  CRect board(0, 0, 0, 0);
  if (!m_commanderMenu) return board;
  for (POSITION p = m_list.GetHeadPosition(); p;) {
    auto* item = dynamic_cast<CMenuVO*>(m_list.GetNext(p));
    if (!item || item->m_pMenu != m_commanderMenu) continue;
    RECT r;
    item->GetRect(&r);
    board.UnionRect(board, r);
  }
  const CPoint origin = GetViewOrigin();
  board.OffsetRect(-origin.x, -origin.y);
  return board;
}

void CWarYasenView::PreviewOrder(int x, int y) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  if (!CWarMapPos(x, y).IsValid()) {
    RemoveByFlags(kFlagOrderPath);
    RemoveByFlags(kFlagOrderTarget);
    return;
  }
  CWarButai* u = war->GetButaiAt(x, y);
  CWarButai* sel = war->GetSelectedButai();
  if (!u || !sel || !CWarManager::AreAllies(u, sel) || !u->TestMark(kMarkInstructed)) return;
  u->ClearReachSet();
  u->ClearTargetSet();
  const CWarMapPos t = u->GetOrderPos();
  if (!t.IsValid()) return;
  u->UpdatePath(t.x, t.y, 1);
  u->SetTargetPos(t.x, t.y);
  CWarMapNodeList none(50);
  UpdateView(kFieldUpdateOrderPath, &none, u);
}

// ---------------------------------------------------------------- mouse

CWarMapPos CWarYasenView::CellUnder(CPoint pt) {
  const POINT m = ToBackground(pt);
  CDIB* bg = GetBackground();
  if (!bg || m.x >= bg->GetWidth() || m.y >= bg->GetHeight()) return CWarMapPos();
  // The status plate and the commanders' board lie over the map: a point
  // on them is not on the cell hidden below, neither for a click nor for
  // the hover panels.
  if (m_list.HitTestMenu(m, true)) return CWarMapPos();
  return PixelToCell(m);
}

void CWarYasenView::OnLButtonDown(UINT flags, CPoint pt) {
  // The view outlives a war: a press it takes no cell from forgets the
  // cell of the press before.
  m_pressed = CWarMapPos();
  if (!HasWar()) return;
  m_pressed = CellUnder(pt);
  CTavoVOMenuView::OnLButtonDown(flags, pt);
}

// The second press of two quick clicks comes as a double click, which means
// nothing of its own on the map: it presses the cell as the first did, so
// that its release is a click (the path's end clicked again walks there).
void CWarYasenView::OnLButtonDblClk(UINT flags, CPoint pt) {
  if (HasWar()) m_pressed = CellUnder(pt);
  CTavoVOMenuView::OnLButtonDblClk(flags, pt);
}

void CWarYasenView::OnLButtonUp(UINT flags, CPoint pt) {
  // A press counts once: the release of a click whose press closed a
  // window over the map (a speech, a message) finds no press of its own
  // here, and must not act on the cell an earlier click left behind, nor
  // may a press whose release came while no war was shown.
  const CWarMapPos pressed = m_pressed;
  m_pressed = CWarMapPos();
  if (!HasWar()) return;
  const CWarMapPos cell = CellUnder(pt);
  if (cell.IsValid() && cell == pressed)
    if (CTavoDoc* doc = GetTavoDoc()) doc->NotifyTask(kNoticeCell, cell.x, cell.y);
  CTavoVOMenuView::OnLButtonUp(flags, pt);
}

void CWarYasenView::OnRButtonUp(UINT flags, CPoint pt) {
  const bool pressed = TakeRightPress();
  // A right click that closed the status plate's open list was the list's:
  // it does not open the unit's palette too.
  const bool closedMenu = TakeRightPressClosedMenu();
  if (!HasWar()) return;
  if (CTavoDoc* doc = GetTavoDoc(); doc && pressed && !closedMenu) doc->NotifyTask(kNoticeRightButton, 0, 0);
  CWnd::OnRButtonUp(flags, pt);
}

void CWarYasenView::OnKillFocus(CWnd* next) {
  // The window that takes the input (a message, a speech, a palette) is
  // what the game waits on: a list left open over the map goes, as a menu
  // closes when its window loses the input.
  HideHoverPanels();
  MenuCancel();
  CTavoVOMenuView::OnKillFocus(next);
}

void CWarYasenView::OnSetFocus(CWnd* old) {
  CTavoVOMenuView::OnSetFocus(old);
  FollowMouse();
}

void CWarYasenView::CloseMenuList() { MenuCancel(); }

void CWarYasenView::FollowMouse() {
  if (!HasWar() || m_busy || m_moveInProgress) return;
  POINT cursor;
  if (!::GetCursorPos(&cursor)) return;
  ScreenToClient(&cursor);
  CRect client;
  GetClientRect(&client);
  if (client.PtInRect(CPoint(cursor.x, cursor.y))) HoverAt(CPoint(cursor.x, cursor.y), false);
}

void CWarYasenView::EndBusy() {
  if (!m_busy) return;
  m_busy = 0;
  FollowMouse();
}

void CWarYasenView::SetMoveInProgress(bool on) {
  const bool ended = m_moveInProgress && !on;
  m_moveInProgress = on ? 1 : 0;
  if (ended) FollowMouse();
}

void CWarYasenView::OnMouseMove(UINT flags, CPoint pt) {
  if (!HasWar()) return;
  HoverAt(pt, false);
  CTavoVOMenuView::OnMouseMove(flags, pt);
}

void CWarYasenView::HoverAt(CPoint pt, bool moved) {
  const CWarMapPos cell = CellUnder(pt);
  if (!(cell == m_hover) || moved) {
    // While a unit walks or an animation plays the cursor stays where it
    // was; the hover panels then go, rather than name the cell the cursor
    // was left on.
    if (m_busy || m_moveInProgress) {
      HideHoverPanels();
    } else {
      BeginUpdate();
      m_hover = cell;
      RemoveByFlags(kFlagCursorTile);
      AddCursorTile(cell.x, cell.y);
      if (m_arrow) {
        if (cell.IsValid()) {
          const POINT p = GetPicturePos(cell.x, cell.y, 2747, 63, 2);
          m_arrow->SetPosition(p.x, p.y);
          m_arrow->SetZ((cell.x + cell.y + 1) * 30);
        } else {
          m_arrow->SetZ(-1);
        }
        m_list.Reorder(m_arrow);
      }
      EndUpdate();
      UpdateHoverPanels(pt);
      if (m_orderPreview) PreviewOrder(m_hover.x, m_hover.y);
    }
  }
}

void CWarYasenView::UpdateHoverPanels(POINT mouse) {
  CWarYasenPanel* unitPanel = m_panels[kPanelButai];
  CWarYasenPanel* cityPanel = m_panels[kPanelCity];
  CWarYasenPanel* terrainPanel = m_panels[kPanelTerrain];
  for (CWarYasenPanel* p : {unitPanel, cityPanel, terrainPanel})
    if (p) p->Show(false);
  if (!m_hoverInfo || m_busy || !unitPanel || !cityPanel || !terrainPanel || !m_hover.IsValid()) return;
  CWarYasenMap* map = GetWarYasenMap();
  CWarManager* war = GetWarManager();
  const int x = m_hover.x, y = m_hover.y;
  CRect client;
  GetClientRect(&client);
  POINT s;
  GetScrollOffset(s);
  const POINT g = CellToPixel(x, y);
  const int X = g.x - s.x, Y = g.y - s.y;
  const SIZE cell = PictureSize(1928 + x + 20 * y);
  const bool left = mouse.x < client.Width() / 2, upper = mouse.y < client.Height() / 2;
  const int floor = map->GetCell(x, y)->GetEntryNumber();
  CWarYasenPanel* cellPanel = floor != -1 && floor != 0 ? cityPanel : terrainPanel;
  const SIZE ps = cellPanel->GetFrameSize();
  CWarButai* u = war->GetButaiAt(x, y);
  const bool withUnit = u && IsShownOnMap(u);
  const int uh = withUnit ? static_cast<int>(unitPanel->GetFrameSize().cy) : 0;
  // Beside the cell on the side away from the nearer screen edges; where
  // that would cover the status plate or the commanders' board (or leave
  // the screen), on another side of the cell.
  const int pw = static_cast<int>(ps.cx), ph = static_cast<int>(ps.cy);
  struct Place {
    int x, y;
    bool below;
  };
  const auto placed = [&](bool right, bool below) {
    return Place{right ? X + static_cast<int>(cell.cx) / 2 : X - static_cast<int>(cell.cx) / 2 - pw,
                 below ? Y + static_cast<int>(cell.cy) : Y - ph, below};
  };
  Place at = placed(left, upper);
  for (int k = 0; k < 4; ++k) {
    const Place p = placed((k & 1) ? !left : left, (k & 2) ? !upper : upper);
    if (IsClearOfMenus(CRect(p.x, p.below ? p.y : p.y - uh, p.x + pw, p.below ? p.y + ph + uh : p.y + ph))) {
      at = p;
      break;
    }
  }
  // With a unit on the cell its panel, the one the player is looking for,
  // takes the place next to the cell and the small cell panel goes beyond
  // it: stacked after the cell panel, the unit's figures stood some 200
  // pixels away from the unit.
  cellPanel->FillCell(x, y);
  if (withUnit) {
    unitPanel->FillButai(u);
    unitPanel->MoveTo(at.x, at.below ? at.y : at.y + ph - uh);
    unitPanel->Show(true);
    cellPanel->MoveTo(at.x, at.below ? at.y + uh : at.y - uh);
  } else {
    cellPanel->MoveTo(at.x, at.y);
  }
  cellPanel->Show(true);
}

bool CWarYasenView::IsClearOfMenus(const CRect& r) {
  CRect client;
  GetClientRect(&client);
  if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom) return false;
  POINT s;
  GetScrollOffset(s);
  CRect onMap = r;
  onMap.OffsetRect(s.x, s.y);
  for (POSITION pos = m_list.GetHeadPosition(); pos;)
    if (auto* item = dynamic_cast<CMenuVO*>(m_list.GetNext(pos))) {
      CRect m, both;
      item->GetRect(&m);
      if (both.IntersectRect(m, onMap)) return false;
    }
  return true;
}

// ---------------------------------------------------------------- panels and menus

void CWarYasenView::CreatePanel(int kind) {
  if (kind < 0 || kind >= kPanelCount || m_panels[kind]) return;
  CWarYasenPanel* p = WarServices().fieldScreen->MakePanel(this, kind);
  if (!p) return;
  if (!p->Create(this)) {
    delete p;
    return;
  }
  m_panels[kind] = p;
  if (kind == kPanelSelect || kind == kPanelDelegate) {
    CRect client;
    GetClientRect(&client);
    const SIZE s = p->GetFrameSize();
    p->MoveTo(client.right - 16 - static_cast<int>(s.cx), client.bottom - 16 - static_cast<int>(s.cy));
  }
  p->Show(false);
}

void CWarYasenView::DestroyPanel(int kind) {
  if (kind < 0 || kind >= kPanelCount || !m_panels[kind]) return;
  m_panels[kind]->Destroy();
  delete m_panels[kind];
  m_panels[kind] = nullptr;
}

void CWarYasenView::HidePanel(int kind) {
  if (CWarYasenPanel* p = GetPanel(kind)) p->Show(false);
}

void CWarYasenView::HideHoverPanels() {
  for (int k : {kPanelButai, kPanelTerrain, kPanelCity}) HidePanel(k);
}

void CWarYasenView::OpenPanels() {
  for (int k : {kPanelButai, kPanelTerrain, kPanelCity, kPanelSelect, kPanelDelegate}) CreatePanel(k);
}

void CWarYasenView::ClosePanels() {
  for (int k : {kPanelButai, kPanelTerrain, kPanelCity, kPanelSelect, kPanelDelegate}) DestroyPanel(k);
}

void CWarYasenView::ShowSelectPanel(bool show) {
  if (CWarYasenPanel* p = GetPanel(kPanelSelect)) p->Show(show);
}
void CWarYasenView::ShowDelegatePanel(bool show) {
  if (CWarYasenPanel* p = GetPanel(kPanelDelegate)) p->Show(show);
}

void CWarYasenView::OpenStatusMenu() {
  if (!m_statusMenu) m_statusMenu = WarServices().fieldScreen->MakeMenu(this, 0);
  if (!m_statusMenu) return;
  SuspendMenus();
  m_statusMenu->Open();
  EnableMenus();
}

void CWarYasenView::OpenCommanderMenu() {
  if (!m_commanderMenu) m_commanderMenu = WarServices().fieldScreen->MakeMenu(this, 1);
  if (!m_commanderMenu) return;
  SuspendMenus();
  m_commanderMenu->Open();
  EnableMenus();
}

void CWarYasenView::CloseStatusMenu() {
  if (!m_statusMenu) return;
  DisableMenus();
  m_statusMenu->Close();
  delete m_statusMenu;
  m_statusMenu = nullptr;
  EnableMenus();
}

void CWarYasenView::CloseCommanderMenu() {
  if (!m_commanderMenu) return;
  DisableMenus();
  m_commanderMenu->Close();
  delete m_commanderMenu;
  m_commanderMenu = nullptr;
  EnableMenus();
}

int CWarYasenView::ReplaceVOs(int type, int object, int) {
  if (!HasWar()) return 0;
  BeginUpdate();
  const bool any = RenewBoundItems(m_list, type, object);
  EndUpdate();
  return any ? 1 : 0;
}

// ---------------------------------------------------------------- effects

void CWarYasenView::BeginAnimation() {
  m_busy = 1;
  for (int k : {kPanelButai, kPanelCity, kPanelTerrain}) HidePanel(k);
}

void CWarYasenView::AddCellEffect(int first, int count, int x, int y, int lift, int depthAdd, int interval,
                                  bool blend) {
  if (count <= 0 || !CWarMapPos(x, y).IsValid()) return;
  int ids[16];
  count = std::min(count, 16);
  for (int i = 0; i < count; ++i) ids[i] = first + i;
  AddEffectPictures(ids, count, x, y, lift, depthAdd, interval, blend);
}

bool CWarYasenView::AddEffectPictures(const int* ids, int count, int x, int y, int lift, int depthAdd, int interval,
                                      bool blend) {
  if (count <= 0 || !CWarMapPos(x, y).IsValid() || !IsValidImageId(ids[0])) return false;
  BeginAnimation();
  CSprite* sprite = CreateImageListSprite(ids, count, kOwnPalette);
  if (!sprite) return false;
  if (blend) sprite->m_blend = sprite->m_alpha = 128;
  auto* o = new CAnimationVO(0, 1);
  const POINT p = GetPicturePos(x, y, ids[0], lift, 1);
  o->AttachPhasedImage(sprite, count, 1, p.x, p.y);
  if (count == 1) o->SetForceStep(true);
  o->SetInterval(static_cast<DWORD>(std::max(interval, 10)));
  o->SetFlags(kFlagEffect);
  o->SetZ(CellKey(x, y) + depthAdd);
  m_list.Add(o);
  return true;
}

namespace {
void PlaySound(int effect) {
  if (CSoundManager* s = GetSoundManager()) s->PlaySE(effect, 0);
}
struct BandEffect {
  int sound;
  int first[3];
  int count;
  int lift[3];
  int depthAdd;
  int interval;
};
constexpr BandEffect kCast{37, {1728, 1722, 1716}, 6, {117, 167, 168}, 49, 160};
constexpr BandEffect kStratagem{79, {1750, 1745, 1740}, 5, {108, 168, 227}, 68, 250};
constexpr BandEffect kRecover{80, {1765, 1760, 1755}, 5, {110, 168, 220}, 68, 200};

void PlayBand(CWarYasenView* view, CWarButai* u, const BandEffect& e) {
  if (!u || !u->IsActive() || !u->GetPos().IsValid() || (u->IsAmbushing() && !u->IsPlayerSide())) return;
  PlaySound(e.sound);
  const int x = u->GetPos().x, y = u->GetPos().y, b = CWarYasenView::CellBand(x, y);
  view->AddCellEffect(e.first[b], e.count, x, y, e.lift[b], e.depthAdd, e.interval, false);
}
}  // namespace

void CWarYasenView::PlayCastEffect(CWarButai* u) { PlayBand(this, u, kCast); }
void CWarYasenView::PlayStratagemEffect(CWarButai* u) { PlayBand(this, u, kStratagem); }
void CWarYasenView::PlayRecoverEffect(CWarButai* u) { PlayBand(this, u, kRecover); }
void CWarYasenView::PlayStratagemEffectList(const CWarButaiList& units) {
  for (int i = 0; i < units.GetCount(); ++i) PlayStratagemEffect(units.GetAt(i));
}
void CWarYasenView::PlayRecoverEffectList(const CWarButaiList& units) {
  for (int i = 0; i < units.GetCount(); ++i) PlayRecoverEffect(units.GetAt(i));
}

void CWarYasenView::PlayFireEffect(int x, int y, CWarButai* u) {
  if (u) {
    if (!IsShownOnMap(u)) return;
    x = u->GetPos().x, y = u->GetPos().y;
  }
  AddCellEffect(2831, 6, x, y, 118, 68, 140, false);
}

void CWarYasenView::PlayWaterEffect(int x, int y, CWarButai* u) {
  if (u) {
    if (!IsShownOnMap(u)) return;
    x = u->GetPos().x, y = u->GetPos().y;
  }
  AddCellEffect(2837, 5, x, y, 74, 68, 200, false);
}

void CWarYasenView::PlayMoveMark(int x, int y) {
  if (!CWarMapPos(x, y).IsValid()) return;
  static constexpr int kLift[3] = {25, 26, 29};
  const int b = CellBand(x, y);
  const int ids[3] = {2827 + b, 2827 + b, 2827 + b};
  AddEffectPictures(ids, 3, x, y, kLift[b], 1000, 100, false);
}

void CWarYasenView::PlayRevealEffect(CWarButai* u) {
  if (!IsShownOnMap(u)) return;
  ScrollToButai(u);
  const int x = u->GetPos().x, y = u->GetPos().y;
  AddCellEffect(1710, 3, x, y, 628, 49, 100, false);
  AddCellEffect(1713, 3, x, y, 628, 49, 100, true);
  CWarManager* war = GetWarManager();
  CWarYasenMap* map = GetWarYasenMap();
  if (!war || !map) return;
  CWarMapNodeList cells(50);
  CollectAround(u, cells);
  const int kind = war->GetFirstPlayerArmyKind();
  ForCells(&cells, [&](int cx, int cy) { map->SetSightValue(kind, cx, cy, 0); });
  UpdateView(kFieldUpdateArea, &cells, nullptr);
}

void CWarYasenView::CollectAround(CWarButai* u, CWarMapNodeList& cells) {
  // The cells within two steps of the unit.
  const CWarMapPos c = u->GetPos();
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx)
      if (std::abs(dx) + std::abs(dy) <= 2) cells.AddPos(c.x + dx, c.y + dy);
}

void CWarYasenView::RecomputeSightAround(CWarButai* u) {
  CWarYasenMap* map = GetWarYasenMap();
  if (!u || !map) return;
  map->UpdateSideSight(0);
  map->UpdateSideSight(3);
  CWarMapNodeList cells(50);
  CollectAround(u, cells);
  UpdateView(kFieldUpdateArea, &cells, nullptr);
}

void CWarYasenView::AddScreenEffect(const int* pictures, int count, int repeat, int interval, bool blend) {
  if (!pictures || count <= 0 || !IsValidImageId(pictures[0])) return;
  BeginAnimation();
  CSprite* sprite = CreateImageListSprite(pictures, count, kOwnPalette);
  if (!sprite) return;
  if (blend) sprite->m_blend = sprite->m_alpha = 128;
  CRect client;
  GetClientRect(&client);
  POINT s;
  GetScrollOffset(s);
  const SIZE size = PictureSize(pictures[0]);
  auto* o = new CAnimationVO(0, repeat);
  o->AttachPhasedImage(sprite, count, 1, client.Width() / 2 + s.x - static_cast<int>(size.cx) / 2,
                       client.Height() / 2 + s.y - static_cast<int>(size.cy) / 2);
  if (count == 1) o->SetForceStep(true);
  o->SetInterval(static_cast<DWORD>(std::max(interval, 10)));
  o->SetFlags(kFlagEffect);
  o->SetZ(2803);
  m_list.Add(o);
}

void CWarYasenView::ShowDamage(CWarButai* u, int value) {
  if (!IsShownOnMap(u)) return;
  const int first = value < 0 ? 2758 : value == 0 ? 2768 : 2748;
  int digits[5];
  const long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  const int n = CountDigits(static_cast<int>(std::min<long long>(magnitude, 99999)), digits);
  // The figure stands on the struck unit, over its own troops just above
  // its count: higher up it would lie on the count of the unit behind (and
  // read as part of it), and a 0 written over the count itself would change
  // the count's last digit while it shows. It is centred on the unit, its
  // digits side by side: in the far rows the counts of the two units behind
  // leave some 41 pixels between them, which five digits a count's width
  // apart would overrun.
  const POINT c = GetCenter(u->GetPos().x, u->GetPos().y);
  const int y = c.y + kCountTop - static_cast<int>(PictureSize(first).cy);
  const int pitch = static_cast<int>(PictureSize(first).cx);
  BeginUpdate();
  for (int p = n; p >= 1; --p) {
    auto* o = new COozyAnimationVO;
    if (!o->SetImageId(first + digits[p - 1], c.x - pitch * n / 2 + pitch * (n - p), y, kPopupDepth)) {
      delete o;
      continue;
    }
    // A struck unit's loss is read at once: the figure comes at full
    // strength, stands, and only then dissolves. It carries no flags: it is
    // no effect that a command waits for (the fight goes on while it
    // fades), and no part of the field that a still of it keeps.
    o->StartDissolveOut();
    o->SetInterval(50);
    m_list.Add(o);
  }
  EndUpdate();
}

namespace {

// The acting unit's name as one picture: white letters over a dark edge
// written a pixel off on each side, on a keyed ground. Made as one picture
// it dissolves as one: six copies dissolving apart lay their screens a
// pixel apart, which together show the dark edge nearly whole, a dithered
// block, before the letters have come.
CSprite* MakeEdgedName(const char* name) {
  LOGFONT description{};
  description.lfHeight = 16;
  description.lfWeight = FW_BOLD;
  description.lfCharSet = CHINESEBIG5_CHARSET;
  std::strcpy(description.lfFaceName, "細明體");
  CFont font;
  if (!font.CreateFontIndirect(&description)) return nullptr;
  CDIB* letters = CreateMessageDIB(name, 0, 0xF8F8F8, 0xD0E8F0, &font);
  CDIB* edge = CreateMessageDIB(name, 0, 0x081020, 0xD0E8F0, &font);
  CSprite* out = letters && edge ? CreateColorSprite16(letters->GetWidth() + 2, letters->GetHeight() + 2, 0) : nullptr;
  if (out) {
    FillWithKey(out);
    out->m_colorKey = kMadeKey;
    const int w = letters->GetWidth(), h = letters->GetHeight();
    static constexpr POINT kEdge[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}};
    edge->LockBits();
    for (const POINT d : kEdge) edge->Blit(out, 1 + d.x, 1 + d.y, w, h, 0, 0, -1);
    edge->UnlockBits();
    letters->LockBits();
    letters->Blit(out, 1, 1, w, h, 0, 0, -1);
    letters->UnlockBits();
  }
  if (letters) letters->Release();
  if (edge) edge->Release();
  return out;
}

}  // namespace

void CWarYasenView::ShowButaiName(CWarButai* u) {
  if (!IsShownOnMap(u) || !u->GetBushou()) return;
  // The name stands over the unit's own troops, centred on them, its foot
  // on the unit's count: put up and to the left of the cell it lay on the
  // counts of the units behind. Its dark edge makes it read on a light cell
  // as on a dark one. A long name still reaches past the unit's room, onto
  // the counts of the units behind it to the left and the right: it lies
  // under every count, so that a count reads whole (a 4700 beside it would
  // read 470) and a loss or gain shown beside it, over every unit and tag.
  const POINT c = GetCenter(u->GetPos().x, u->GetPos().y);
  CSprite* name = MakeEdgedName(u->GetBushou()->GetName());
  if (!name) return;
  auto* o = new COozyAnimationVO;
  if (!o->SetDIB(name, c.x, c.y, kNameDepth)) {
    name->Release();
    delete o;
    return;
  }
  name->Release();
  // The picture holds more than the letters: place it by them.
  const RECT ink = o->GetInkBox();
  if (ink.right > ink.left) o->SetPosition(c.x - (ink.left + ink.right) / 2, c.y + kCountTop - ink.bottom);
  o->SetInterval(50);
  m_list.Add(o);
}

bool CWarYasenView::IsAnimationDone() {
  CObList found;
  if (m_list.FindByFlags(&found, kFlagEffect, 2))
    for (POSITION pos = found.GetHeadPosition(); pos;)
      if (static_cast<CVisualObject*>(found.GetNext(pos))->GetFlags() == kFlagEffect) return false;
  EndBusy();
  return true;
}

bool CWarYasenView::IsButaiAnimationDone() {
  // A sprite taken off the view mid-motion is no longer waited for.
  CObList found;
  if (m_list.FindByFlags(&found, kFlagUnit, 2))
    for (POSITION pos = found.GetHeadPosition(); pos;) {
      auto* s = dynamic_cast<CWarYasenUnitAnimationVO*>(static_cast<CVisualObject*>(found.GetNext(pos)));
      if (s && s->GetFlags() == kFlagUnit && !s->IsDone()) return false;
    }
  EndBusy();
  return true;
}

// ---------------------------------------------------------------- motions

CWarYasenUnitAnimationVO* CWarYasenView::AddUnitMotion(CWarButai* u, int motion, int mode, int count,
                                                       CWarMapPos target, int interval, int layer, bool blend) {
  if (!IsShownOnMap(u)) return nullptr;
  const int kind = GetSpriteKind(u);
  const int picture = GetMotionPicture(kind, motion);
  if (!IsValidImageId(picture)) return nullptr;
  CSprite* sheet = CreatePhasedSprite(picture, 4, 8, true, GetSpritePalette(kind, GetButaiColumn(u)));
  if (!sheet) return nullptr;
  if (blend) sheet->m_blend = sheet->m_alpha = 128;
  const int x = u->GetPos().x, y = u->GetPos().y;
  auto* s = new CWarYasenUnitAnimationVO(0, -1);
  const POINT p = GetPicturePos(x, y, picture, 69, 8);
  s->AttachPhasedImage(sheet, 4, 8, p.x, p.y);
  s->SetFlags(kFlagUnit);
  s->SetKey(static_cast<int>(kFlagUnit), static_cast<int>(reinterpret_cast<std::intptr_t>(u)));
  s->m_facing = std::clamp(u->GetDirection(), 0, 3);
  s->m_mode = mode;
  s->m_count = count;
  s->m_start = u->GetPos();
  s->m_target = target;
  s->SetPhase(s->m_facing * 8);
  s->SetZ(CellDepth(x, y, layer));
  s->SetInterval(static_cast<DWORD>(interval));
  m_list.Add(s);
  return s;
}

void CWarYasenView::PlayMove(CWarButai* u, int x, int y) {
  if (!u) return;
  BeginAnimation();
  BeginUpdate();
  RemoveButai(u);
  AddUnitMotion(u, 0, kMotionMove, 0, CWarMapPos(x, y), 20, 13, false);
  // The marks go ahead onto the cell the sprite walks to.
  AddButaiMarks(u, CWarMapPos(x, y));
  EndUpdate();
}

void CWarYasenView::PlayStrike(CWarButai* a, CWarButai* d) {
  if (!a) return;
  BeginAnimation();
  BeginUpdate();
  const int hold = StrikeHold(GetSpriteKind(a));
  RemoveButai(a);
  AddUnitMotion(a, 1, kMotionStrike, hold, CWarMapPos(), 120, 13, false);
  AddButaiMarks(a, a->GetPos());
  if (d) {
    RemoveButai(d);
    AddUnitMotion(d, 2, kMotionHit, hold, CWarMapPos(), 120, 13, false);
    AddButaiMarks(d, d->GetPos());
  }
  EndUpdate();
}

void CWarYasenView::PlayGroupStrike(const CWarButaiList& list, CWarButai* a, CWarButai* d) {
  BeginAnimation();
  BeginUpdate();
  for (int i = 0; i < list.GetCount(); ++i) {
    CWarButai* u = list.GetAt(i);
    if (!u) continue;
    RemoveButai(u);
    AddUnitMotion(u, 1, kMotionStrike, StrikeHold(GetSpriteKind(u)), CWarMapPos(), 120, 13, false);
    AddButaiMarks(u, u->GetPos());
  }
  if (d) {
    RemoveButai(d);
    AddUnitMotion(d, 2, kMotionHit, a ? StrikeHold(GetSpriteKind(a)) : 0, CWarMapPos(), 120, 13, false);
    AddButaiMarks(d, d->GetPos());
  }
  EndUpdate();
}

void CWarYasenView::PlayCharge(const CWarButaiList& list, CWarButai* charger, CWarButai* target) {
  if (!charger || !target) return;
  BeginAnimation();
  BeginUpdate();
  const int hold = StrikeHold(GetSpriteKind(charger));
  const CWarMapPos to = target->GetPos();
  const int unitKey = static_cast<int>(reinterpret_cast<std::intptr_t>(charger));
  for (int i = 0; i < list.GetCount(); ++i) {
    CWarButai* u = list.GetAt(i);
    if (!u) continue;
    RemoveButai(u);
    AddButaiMarks(u, u->GetPos());
    if (u != charger) {
      AddUnitMotion(u, 1, kMotionStrike, StrikeHold(GetSpriteKind(u)), CWarMapPos(), 120, 13, false);
      continue;
    }
    AddUnitMotion(u, 1, kMotionCharge, hold, to, 120, 13, false);
    AddUnitMotion(u, 1, kMotionCharge, -2, to, 120, 12, true);
    if (!IsShownOnMap(u)) continue;
    const CWarMapPos from = u->GetPos();
    for (int k = 0; k < 2; ++k) {
      auto* smoke = new CWarYasenKemuriAnimationVO(0, -1);
      const POINT c = GetCenter(from.x, from.y);
      smoke->SetPosition(c.x - 40, c.y - 11);
      if (!smoke->Setup(from.x, from.y, to.x, to.y, k == 1)) {
        delete smoke;
        continue;
      }
      smoke->m_count = k == 0 ? hold : -2;
      smoke->SetFlags(kFlagUnit);
      smoke->SetKey(static_cast<int>(kFlagUnit), unitKey);
      smoke->SetZ(CellDepth(from.x, from.y, k == 0 ? 16 : 15));
      smoke->SetInterval(120);
      m_list.Add(smoke);
    }
  }
  RemoveButai(target);
  AddUnitMotion(target, 2, kMotionHit, hold, CWarMapPos(), 120, 13, false);
  AddButaiMarks(target, target->GetPos());
  EndUpdate();
}

void CWarYasenView::PlayShot(CWarButai* shooter, CWarButai* target, bool burning) {
  if (!shooter || !target) return;
  BeginAnimation();
  BeginUpdate();
  const int hold = StrikeHold(GetSpriteKind(shooter));
  RemoveButai(shooter);
  if (AddUnitMotion(shooter, 3, kMotionShoot, hold, CWarMapPos(), 120, 13, false))
    AddButaiMarks(shooter, shooter->GetPos());
  else
    AddButai(shooter);  // a kind without shooting pictures keeps standing
  if (IsShownOnMap(shooter) && target->GetPos().IsValid()) {
    auto* arrow = new CWarYasenYaAnimationVO(0, -1);
    const CWarMapPos f = shooter->GetPos(), t = target->GetPos();
    if (arrow->Setup(f.x, f.y, t.x, t.y, burning)) {
      arrow->m_delay = 12;
      arrow->SetInterval(40);
      arrow->SetFlags(kFlagUnit);
      arrow->SetKey(static_cast<int>(kFlagUnit), static_cast<int>(reinterpret_cast<std::intptr_t>(shooter)));
      arrow->SetZ(-1);
      m_list.Add(arrow);
    } else {
      delete arrow;
    }
  }
  RemoveButai(target);
  AddUnitMotion(target, 2, kMotionHit, hold + 1, CWarMapPos(), 120, 13, false);
  AddButaiMarks(target, target->GetPos());
  EndUpdate();
}

void CWarYasenView::PlayArrows(CWarButai* shooter, CWarButai* target) { PlayShot(shooter, target, false); }
void CWarYasenView::PlayFireArrows(CWarButai* shooter, CWarButai* target) { PlayShot(shooter, target, true); }

// ---------------------------------------------------------------- battle name

const int* CWarYasenView::BattleGlyphs(int battle) {
  return battle >= 0 && battle < 20 ? kBattleGlyphs[battle] : nullptr;
}
int CWarYasenView::BattleGlyphWidth(int glyph) { return GlyphWidth(glyph); }

int CWarYasenView::ShowBattleName() {
  CWarManager* war = GetWarManager();
  if (!war || !war->IsCampaignBattle()) return 0;
  const int* glyphs = BattleGlyphs(war->GetCampaignBattle());
  int n = 0, total = 0;
  while (n < 6 && glyphs[n] != -1) total += GlyphWidth(glyphs[n++]);
  CRect client;
  GetClientRect(&client);
  POINT s;
  GetScrollOffset(s);
  int x = client.Width() / 2 + s.x - total / 2;
  const int y = client.Height() / 2 + s.y - 60;
  BeginUpdate();
  for (int k = 0; k < n; ++k) {
    auto* o = new CWarSenjouNameAnimationVO(0, -1);
    // A glyph whose picture does not load ends the caption there; those
    // added already play out and are removed with the rest.
    if (!o->Setup(glyphs[k], x, y, x, y, x, y, 5 * k, 5, 5 * n + 30, 5, 2803) || !m_list.Add(o)) {
      delete o;
      EndUpdate();
      return 0;
    }
    x += GlyphWidth(glyphs[k]);
  }
  EndUpdate();
  BeginAnimation();
  return 1;
}

bool CWarYasenView::IsBattleNameDone() {
  for (POSITION pos = m_list.GetHeadPosition(); pos;)
    if (auto* o = dynamic_cast<CWarSenjouNameAnimationVO*>(m_list.GetNext(pos)); o && !o->IsDone()) return false;
  return true;
}

void CWarYasenView::RemoveBattleName() {
  BeginUpdate();
  CObList names;
  for (POSITION pos = m_list.GetHeadPosition(); pos;)
    if (auto* o = dynamic_cast<CWarSenjouNameAnimationVO*>(m_list.GetNext(pos))) names.AddTail(o);
  for (POSITION pos = names.GetHeadPosition(); pos;)
    m_list.Remove(static_cast<CVisualObject*>(names.GetNext(pos)), true);
  EndUpdate();
  EndBusy();
}

// ---------------------------------------------------------------- install

namespace {

// The field screen as the war reaches it, served by the shown view.
class CGameFieldScreen final : public CFieldScreen {
 public:
  CGameFieldScreen() { RegisterFieldViewPanelsAndLists(); }
  bool Show() override { return SwitchToWarScreen(RUNTIME_CLASS(CWarYasenView)); }
  bool IsCurrent() const override { return g_shown != nullptr; }
  CFieldView& View() override { return g_shown ? static_cast<CFieldView&>(*g_shown) : *GetNullFieldView(); }
  CTask* MakePlayerTurn(CTask* parent, CWarButai* unit) override { return MakeYasenPlayerTurn(parent, unit); }
  bool IsObserved() const override { return false; }
  CWarYasenPanel* MakePanel(CWarYasenView* view, int kind) override { return MakeFieldViewPanel(view, kind); }
  CVOMenu* MakeMenu(CWarYasenView* view, int which) override { return MakeFieldViewMenu(view, which); }
};

}  // namespace

CFieldScreen& GameFieldScreen() {
  static CGameFieldScreen screen;
  return screen;
}
