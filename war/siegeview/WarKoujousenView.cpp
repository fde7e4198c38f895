/*
 * Puts together the picture of a besieged castle, plays the siege's scenes on it and gives the war
 * its way to reach both. Activation records the view in g_shown, loads the background into the
 * document and calls ResetVOs, which empties the object list and fills it again from the current
 * war. Sky, scenery, walls, gate house, veil and scene objects share that one list and are told
 * apart by their flags, so a single layer can be replaced without a full rebuild. The war's calls
 * arrive through CGameSiegeScreen, which passes them on to g_shown and has a fallback for when no
 * view is shown. Leaving the view or destroying it closes the panels and empties the list.
 */
#include "war/siegeview/WarKoujousenView.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "ui/TextInputDlg.h"
#include "war/WarButai.h"
#include "war/WarCommandDlgs.h"
#include "war/WarInfoBaseVOMenu.h"
#include "war/WarListDlg.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "war/WarWeather.h"
#include "war/road/WarSequenceProcess.h"
#include "war/road/WarSiegeFlowProcess.h"
#include "war/siege/SiegeButaiTurn.h"
#include "war/siege/SiegeCommandSupport.h"
#include "war/siege/SiegeProcess.h"
#include "war/siege/SiegeScreen.h"
#include "war/siegeanim/SiegeAnimation.h"
#include "war/siegeview/SiegePanels.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// Gives the class the run-time creation that ShowSiegeScreen relies on when it passes
// RUNTIME_CLASS instead of an object; MFC needs the default constructor for this.
IMPLEMENT_DYNCREATE(CWarKoujousenView, CTavoVOMenuView)

namespace {

// Does not own the view. It is set when a view becomes active, and each place that clears it first
// checks that it still points to the view going away, so a late clean-up cannot wipe out a view
// that has since taken over.
CWarKoujousenView* g_shown = nullptr;

// ---- the two visual-object panels ----

class CWarKoujousenMenuVOMenu final : public CWarSenchuuMenuBaseVOMenu {
 public:
  // The tables here and in GetItemTable are static because callers receive bare pointers to them,
  // which have to outlive the call.
  const VOMenuFrameInfo* GetFrameInfo() override {
    static const VOMenuButton kButtons[] = {{1679, 3309, 143, 8}, {1678, 3310, 203, 14}, {1677, 33303, 259, 7}};
    static const VOMenuFrameInfo kFrame{1676, 0x11, 3, kButtons};
    return &kFrame;
  }
  const VOMenuItem* GetItemTable() override {
    static const VOMenuItem kItems[] = {
        {3300, 19, 23, 0x7FFFFFF4}, {3301, 67, 23, 0x7FFFFFF4},  {3303, 19, 44, 0x7FFFFFF4}, {3304, 67, 65, 0x7FFFFFF4},
        {3306, 67, 87, 0x7FFFFFF4}, {3308, 368, 21, 0x7FFFFFF2}, {3307, 352, 6, 0x7FFFFFF4}, {-1, 0, 0, 0}};
    return kItems;
  }
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override {
    // The base class may produce no object for a row; that null is handed back before anything is
    // set on it.
    CMenuVO* o = CWarSenchuuMenuBaseVOMenu::CreateItemVO(row, origin);
    if (!o) return o;
    o->SetFlags(CWarKoujousenView::kFlagStatusPanel);
    // The days, the defence, the wind and the weather follow the war.
    if (row.id == 3304 || row.id == 3306 || row.id == 3307 || row.id == 3308) {
      CWarManager* war = GetWarManager();
      o->SetKey(kWarManagerKey, war ? war->GetId() : 0);
    }
    return o;
  }
};

class CWarKoujousenShikiVOMenu final : public CWarShikiVOMenu {
 public:
  // Leaves the item to the base class and only marks it, with a different flag from the status
  // panel's items, so the two panels stay distinguishable.
  CMenuVO* CreateItemVO(const VOMenuItem& row, POINT origin) override {
    CMenuVO* o = CWarShikiVOMenu::CreateItemVO(row, origin);
    if (o) o->SetFlags(CWarKoujousenView::kFlagCommanderPanel);
    return o;
  }
};

// ---- the castle's pieces ----

constexpr int kSky[4][5] = {{7681, 7682, 7679, 7680, 7683},
                            {7696, 7697, 7694, 7695, 7698},
                            {7691, 7692, 7689, 7690, 7693},
                            {7686, 7687, 7684, 7685, 7688}};
// Indexed by province id, 0 to 17. The regions do not follow id ranges: id 10 belongs to region 0
// and id 13 to region 1, so a range test could not replace the table.
constexpr int kProvinceRegion[18] = {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 2, 2, 1, 2, 2, 2, 2};
constexpr int kScenery[3][2] = {{7675, 7676}, {7673, 7674}, {7677, 7678}};
constexpr POINT kSceneryPos[2] = {{108, 0}, {720, 36}};
constexpr POINT kWallPos[4] = {{0, 204}, {288, 156}, {528, 120}, {708, 96}};
constexpr POINT kGateHousePos{532, 444};
constexpr int kCastleFirst[4] = {7589, 7583, 7595, 7577};

// Where each background piece is copied: castle 1, castle 2, wall 1-3,
// castle 3-6, wall 4 (picture slot: 0-5 castle, 6-9 wall).
struct Piece {
  // Index into the ten-entry pictures array of BuildBackground, not a picture id.
  int slot;
  // The last two RECT members hold a width and a height here, not the right and bottom edges, so
  // RECT helpers that expect edges would give wrong results.
  RECT rect;  // x, y, width, height
};
// The order matters because the areas overlap and later pieces are drawn over earlier ones. Slot
// 9, for instance, comes last since its area (x 624 to 672, y 348 to 456) lies inside slot 7's and
// partly inside slot 4's.
constexpr Piece kPieces[10] = {{0, {0, 72, 888, 24}},    {1, {888, 72, 136, 144}},  {6, {0, 72, 336, 696}},
                               {7, {336, 72, 336, 552}}, {8, {672, 84, 240, 288}},  {2, {0, 540, 564, 228}},
                               {3, {564, 456, 72, 312}}, {4, {636, 216, 168, 552}}, {5, {804, 144, 220, 624}},
                               {9, {624, 348, 48, 108}}};

}  // namespace

CWarKoujousenView* GetWarKoujousenView() { return g_shown; }

CWarKoujousenView::CWarKoujousenView() = default;

// After OnDestroy has run, these steps find nothing left to do; they matter for a view that is
// deleted without that message.
CWarKoujousenView::~CWarKoujousenView() {
  ClosePanels();
  ClearAll();
  if (g_shown == this) g_shown = nullptr;
}

// Out-of-range values fall back to row or column 0 instead of failing, so the table is never read
// outside its bounds. Kind 2 with weather 3 gives 7690; kind 7 with weather 9 gives 7681.
int CWarKoujousenView::GetSkyPicture(int castleKind, int weather) {
  const int row = castleKind >= 1 && castleKind <= 3 ? castleKind : 0;
  const int column = weather >= 1 && weather <= 4 ? weather : 0;
  return kSky[row][column];
}

// The limits belong to the lower band: 300 gives 0, 301 gives 1, 600 gives 1 and 601 gives 2. The
// result also serves as an offset into the picture numbers, so it has to stay within 0 to 2.
int CWarKoujousenView::GetSiegeWallBand(int castleDefence) {
  return castleDefence <= 300 ? 0 : castleDefence <= 600 ? 1 : 2;
}

int CWarKoujousenView::GetSiegeSceneryRegion(const CToshi* city) {
  if (!IsValidToshi(city)) return -1;
  const CShuu* province = city->GetShuu();
  if (!IsValidShuu(province)) return -1;
  const int i = province->GetId();
  // A province id outside the table counts as having no region, and AddCastlePieces then leaves
  // the scenery out.
  return i >= 0 && i < 18 ? kProvinceRegion[i] : -1;
}

// Fills the array only when it returns true; on false the caller must not read it. Kind 1 gives
// 7583 to 7588.
bool CWarKoujousenView::GetCastlePictures(int castleKind, int pictures[6]) {
  if (castleKind < 0 || castleKind > 3) return false;
  for (int i = 0; i < 6; ++i) pictures[i] = kCastleFirst[castleKind] + i;
  return true;
}

void CWarKoujousenView::GetBackgroundWallPictures(int band, int pictures[4]) {
  // Clamping keeps the result inside the twelve pictures from 7661 to 7672. Band 1 gives 7665 to
  // 7668, and band 5 is treated as band 2.
  const int b = std::clamp(band, 0, 2);
  for (int i = 0; i < 4; ++i) pictures[i] = 7661 + 4 * b + i;
}

int CWarKoujousenView::ParseSceneId(const char* text) {
  if (!text) return 0;
  // At most ten bytes: a sign, then digits; anything else ends the number.
  long long v = 0;
  bool negative = false, digits = false;
  int i = 0;
  while (i < 10 && text[i] == ' ') ++i;
  // The sign uses up one of the ten bytes, as do the leading spaces. Only a minus sets negative,
  // so "+12" gives 12 while "-5" ends as 0.
  if (i < 10 && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  for (; i < 10 && text[i] >= '0' && text[i] <= '9'; ++i) {
    digits = true;
    // The cap keeps the running value small however many digits follow; the limit to real scene
    // ids is applied only at the end.
    v = std::min<long long>(v * 10 + (text[i] - '0'), 1000000000LL);
  }
  if (!digits || negative) return 0;
  // A number that is too large becomes the last id instead of being refused, so "250" gives
  // kSiegeSceneRestId, while "12a" stops at the letter and gives 12.
  return static_cast<int>(std::min<long long>(v, kSiegeSceneRestId));
}

// ---------------------------------------------------------------- seams

void CWarKoujousenView::Refresh() {
  // Only the information windows need the document; the picture is rebuilt with or without it.
  if (CTavoDoc* doc = GetTavoDoc()) {
    if (CWarManager* war = GetWarManager()) doc->ShowWarButaiInfo(war, nullptr);
    doc->SetInfoChanged(12, 1);
    doc->SetInfoChanged(13, 1);
  }
  ResetVOs();
}

// Objects that are not unit animations, such as the sky or the walls, are passed over by the cast
// and never hold up the answer. The const_cast is there just to walk the list, which is not
// changed.
bool CWarKoujousenView::AreAnimationsDone() const {
  auto& list = const_cast<CMenuVOList&>(m_list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (auto* unit = dynamic_cast<const CWarKoujousenUnitAnimationVO*>(list.GetNext(pos)))
      if (!unit->IsFinished()) return false;
  return true;
}

// ---------------------------------------------------------------- panels

CWarKoujousenPanelDlg* CWarKoujousenView::GetOpenPanel() const {
  for (CWarKoujousenPanelDlg* p : m_panels)
    if (p) return p;
  return nullptr;
}

void CWarKoujousenView::OpenOffOrderPanel(const char* title) {
  OpenPanel(CWarKoujousenPanelDlg::kOffOrder, nullptr, title);
}
void CWarKoujousenView::OpenDefOrderPanel(const char* title) {
  OpenPanel(CWarKoujousenPanelDlg::kDefOrder, nullptr, title);
}
void CWarKoujousenView::OpenOffButaiPanel(CWarButai* unit, const char* title) {
  OpenPanel(CWarKoujousenPanelDlg::kOffButai, unit, title);
}
void CWarKoujousenView::OpenDefButaiPanel(CWarButai* unit, const char* title) {
  OpenPanel(CWarKoujousenPanelDlg::kDefButai, unit, title);
}

void CWarKoujousenView::OpenPanel(UINT idd, CWarButai* unit, const char* title) {
  // Only one panel at a time.
  ClosePanels();
  // The panel goes into m_panels only after its window has been created, so a failed creation
  // leaves the slot null and GetOpenPanel reports nothing open.
  auto* panel = new CWarKoujousenPanelDlg(idd, title, unit, this);
  if (!m_hWnd || !panel->Create(idd, this)) {
    delete panel;
    return;
  }
  // The slot is the distance from kOffOrder, so the four dialog ids have to be consecutive and
  // start there; another id would index outside the array.
  m_panels[idd - CWarKoujousenPanelDlg::kOffOrder] = panel;
  CenterPanel(panel);
  // Shown without being activated, so opening a panel does not take the activation from the window
  // that has it.
  panel->ShowWindow(SW_SHOWNA);
  panel->Invalidate(TRUE);
  panel->UpdateWindow();
}

void CWarKoujousenView::CenterPanel(CWarKoujousenPanelDlg* panel) {
  // Accepts null and panels without a window, which lets OnSize pass every slot without checking
  // it first.
  if (!panel || !panel->m_hWnd || !m_hWnd) return;
  CRect client;
  GetClientRect(&client);
  const SIZE size = CWarKoujousenPanelDlg::GetPanelSize();
  // In a client area of 1024 by 768, a panel of 400 by 300 would be placed at 312, 234.
  const int left = (client.left + client.right - size.cx) / 2;
  const int top = (client.top + client.bottom - size.cy) / 2;
  panel->SetWindowPos(nullptr, left, top, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWarKoujousenView::ClosePanels() {
  // Taken by reference so that the null is written back to the array. The window is destroyed
  // while its object still exists, and only then is the object deleted.
  for (CWarKoujousenPanelDlg*& p : m_panels) {
    if (!p) continue;
    if (p->m_hWnd) p->DestroyWindow();
    delete p;
    p = nullptr;
  }
}

void CWarKoujousenView::EnablePanels(int on) {
  for (CWarKoujousenPanelDlg* p : m_panels)
    if (p && p->m_hWnd) p->EnableWindow(on ? TRUE : FALSE);
}

// The siege picture is built for the screen mode, not the window's size,
// and fills the view without scrolling: a resize neither rebuilds it nor
// moves a scroll offset, it only puts the open panel back in the middle.
void CWarKoujousenView::OnSize(UINT type, int cx, int cy) {
  CTavoVOMenuView::OnSize(type, cx, cy);
  for (CWarKoujousenPanelDlg* p : m_panels) CenterPanel(p);
}

void CWarKoujousenView::OpenStatusPanel() {
  // The menu object is created once and kept. Later rebuilds open the same one again, until
  // CloseStatusPanels deletes it and the next call makes a new one.
  if (!m_statusPanel) m_statusPanel = new CWarKoujousenMenuVOMenu;
  SuspendMenus();
  m_statusPanel->Open();
  EnableMenus();
}

void CWarKoujousenView::OpenShikiPanel() {
  if (!m_commanderPanel) m_commanderPanel = new CWarKoujousenShikiVOMenu;
  SuspendMenus();
  m_commanderPanel->Open();
  EnableMenus();
}

void CWarKoujousenView::CloseStatusPanels() {
  // Walks the addresses of the two members, so clearing through the pointer resets the member
  // itself and a later open call creates a fresh menu.
  for (CVOMenu** menu : {&m_statusPanel, &m_commanderPanel}) {
    if (!*menu) continue;
    DisableMenus();
    (*menu)->Close();
    delete *menu;
    *menu = nullptr;
    EnableMenus();
  }
}

// ---------------------------------------------------------------- picture

void CWarKoujousenView::AddSceneObject(CVisualObject* object) {
  if (!object) return;
  // Adds the scene mark to whatever flags the object already carries. RemoveAnimations finds scene
  // objects by this mark, so an object put into the list without it would stay behind when the
  // scene changes.
  object->SetFlags(object->GetFlags() | kFlagScene);
  m_list.Add(object);
}

void CWarKoujousenView::RemoveAnimations() { RemoveByAnyFlag(kFlagScene); }

void CWarKoujousenView::RemoveByAnyFlag(DWORD bits) {
  // The matches are gathered in a separate list first, so removing objects from m_list does not
  // disturb the walk.
  CObList found;
  if (!m_list.FindByFlags(&found, bits, 1)) return;
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    if (o->GetFlags() & bits) m_list.Remove(o, true);
  }
}

void CWarKoujousenView::AddStillPicture(int picture, int x, int y, int depth, DWORD flags) {
  if (!IsValidImageId(picture)) return;
  CSprite* image = nullptr;
  POINT at{x, y};
  // Picture and position have to change together: the small screen takes a stretched picture and a
  // scaled point, the normal one the picture and coordinates as given. Callers therefore always
  // pass coordinates for 1024 by 768.
  if (IsSiegeSmallScreen()) {
    image = LoadSiegeStretchedPicture(picture);
    at = ScaleSiegePoint(x, y);
  } else {
    image = CreateImageSprite(picture, true, kOwnPalette);
  }
  if (!image) return;
  auto* o = new CVisualObject;
  o->SetImage(image);  // the object takes the reference
  o->SetFlags(flags);
  // The still carries its picture's id (no war object is keyed with 0).
  o->SetKey(0, picture);
  o->SetPosition(at.x, at.y);
  o->SetZ(depth);
  m_list.Add(o);
}

void CWarKoujousenView::AddSky() {
  const CWarManager* war = GetWarManager();
  if (!war) return;
  const CToshi* city = war->GetDefenceCity();
  // Without a valid city or weather the sky still appears, as kind 0 and weather 0, which is
  // picture 7681.
  const int kind = IsValidToshi(city) ? city->GetCastleType() : 0;
  const int weather = war->GetWeather() ? war->GetWeather()->GetWeather() : 0;
  AddStillPicture(GetSkyPicture(kind, weather), 0, 0, 0, kFlagSky);
}

void CWarKoujousenView::AddCastlePieces() {
  const CWarManager* war = GetWarManager();
  if (!war) return;
  AddSky();
  // The depths put the sky at 0, the scenery at 1, the walls at 99 and the gate house at 102,
  // which leaves the range between 1 and 99 for objects standing in front of the scenery but
  // behind the walls.
  const int region = GetSiegeSceneryRegion(war->GetDefenceCity());
  if (region >= 0)
    for (int i = 0; i < 2; ++i)
      AddStillPicture(kScenery[region][i], kSceneryPos[i].x, kSceneryPos[i].y, 1, kFlagScenery);
  // The walls keep the strength the castle had when the war began.
  const int band = GetSiegeWallBand(war->GetCastleDefence());
  // Each band has four wall pictures and one gate house: band 1 uses 7653 to 7656 here and 7647
  // below.
  for (int i = 0; i < 4; ++i) AddStillPicture(7649 + 4 * band + i, kWallPos[i].x, kWallPos[i].y, 99, kFlagWalls);
  AddStillPicture(7646 + band, kGateHousePos.x, kGateHousePos.y, 102, kFlagGateHouse);
}

int CWarKoujousenView::ResetVOs() {
  // The whole rebuild sits in one update. RefreshVeil opens another inside it, so each BeginUpdate
  // needs its own EndUpdate.
  BeginUpdate();
  m_list.RemoveAll(true);
  // Without a war the list is left empty, and the call still returns 1.
  if (GetWarManager()) {
    PlayRestScene();
    AddCastlePieces();
    // A stratagem that darkens the screen may refresh the view while its veil
    // is up: the rebuild keeps the veil until the stratagem lifts it.
    RefreshVeil();
    OpenStatusPanel();
    OpenShikiPanel();
  }
  EndUpdate();
  return 1;
}

void CWarKoujousenView::RefreshSky() {
  BeginUpdate();
  // The sky shares its top bit with the scenery, the walls and the gate house, and RemoveByAnyFlag
  // removes on any common bit. Masking it leaves 0x2, which only the sky carries among those four;
  // with the full flag, the whole castle would go too.
  RemoveByAnyFlag(kFlagSky & ~0x80000000u);
  AddSky();
  EndUpdate();
}

void CWarKoujousenView::RefreshVeil() {
  BeginUpdate();
  // The old veil goes first in either case, so repeated calls never stack two veils and a cleared
  // m_veil simply leaves none.
  RemoveByAnyFlag(kFlagVeil);
  if (m_veil) {
    const POINT size = ScaleSiegePoint(1024, 768);
    if (CSprite* dark = CreateHalftoneSprite(size.x, size.y, RGB(0, 0, 0))) {
      auto* o = new CVisualObject;
      o->SetImage(dark);
      o->SetFlags(kFlagVeil);
      o->SetPosition(0, 0);
      // A greater depth than the gate house's 102, so the castle lies under the veil as well.
      o->SetZ(241);
      m_list.Add(o);
    }
  }
  EndUpdate();
}

void CWarKoujousenView::SetFire(int& flag, int on) {
  // The parameter refers to one of the two fire members, and it is set before the idle scene is
  // played so that the scene starts with the new value.
  flag = on;
  PlayIdleScene();
}

CDIB* CWarKoujousenView::BuildBackground(int castleKind, int wallBand, bool small) {
  CDIB* image = CreateBlankDIB16(1024, 768, RGB(0xF8, 0xF8, 0xF8));
  if (!image) return nullptr;
  int pictures[10];
  const bool castle = GetCastlePictures(castleKind, pictures);
  GetBackgroundWallPictures(wallBand, pictures + 6);
  for (const Piece& p : kPieces) {
    // For a kind outside 0 to 3 the first six slots were never filled, so they must be skipped
    // before they are read. The wall slots are always valid because the band is clamped.
    if (p.slot < 6 && !castle) continue;
    // A piece that does not load is left out; Blit clips to both images.
    CDIB* piece = IsValidImageId(pictures[p.slot]) ? CreateImageDIB(pictures[p.slot], true, kOwnPalette) : nullptr;
    if (!piece) continue;
    // The picture's pixels are read on demand.
    if (piece->LockBits()) {
      piece->Blit(image, p.rect.left, p.rect.top, p.rect.right, p.rect.bottom, 0, 0, -1);
      piece->UnlockBits();
    }
    piece->Release();
  }
  if (!small) return image;
  auto* scaled = new CStretchDIB;
  // This is the reference handed to the caller. The full-size image is released whether or not the
  // stretch succeeds, and on failure the scaled one is released as well and null is returned.
  scaled->AddRef();
  const bool ok = scaled->StretchFromDIB(800, 600, image);
  image->Release();
  if (ok) return scaled;
  scaled->Release();
  return nullptr;
}

bool CWarKoujousenView::LoadBackground() {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return false;
  const CWarManager* war = GetWarManager();
  const CToshi* city = war ? war->GetDefenceCity() : nullptr;
  // Without a valid city the kind is -1, which gives a background of wall pieces alone; without a
  // war the defence counts as 0 and so selects band 0.
  CDIB* image = BuildBackground(IsValidToshi(city) ? city->GetCastleType() : -1,
                                GetSiegeWallBand(war ? war->GetCastleDefence() : 0), IsSiegeSmallScreen());
  if (!image) return false;
  doc->SetBackground(image, kBackgroundKey);
  return true;
}

void CWarKoujousenView::ClearAll() {
  // The menus are closed before the list is emptied, so they shut down while the list's objects
  // still exist.
  CloseStatusPanels();
  m_list.RemoveAll(true);
}

int CWarKoujousenView::ReplaceVOs(int type, int object, int extra) {
  (void)extra;
  // Returns 1 only when at least one bound item was renewed; without a war nothing is looked at.
  if (!GetWarManager()) return 0;
  BeginUpdate();
  const bool any = RenewBoundItems(m_list, type, object);
  EndUpdate();
  return any ? 1 : 0;
}

void CWarKoujousenView::OnSwitchView(int active) {
  CTavoDoc* doc = GetTavoDoc();
  if (!doc) return;
  if (active) {
    // Set before the rebuild, so that code asking GetWarKoujousenView in the meantime already
    // finds this view.
    g_shown = this;
    LoadBackground();
    ResetVOs();
    return;
  }
  doc->ShowInfoWindow("CWarButaiListInfoDlg", false);
  ClosePanels();
  doc->RemoveBackground(kBackgroundKey);
  ClearAll();
  if (g_shown == this) g_shown = nullptr;
}

void CWarKoujousenView::OnDestroy() {
  // Done before the base class handles the message, while the view's own window still exists for
  // the panels and menus to be taken down.
  ClosePanels();
  ClearAll();
  if (g_shown == this) g_shown = nullptr;
  CTavoVOMenuView::OnDestroy();
}

int CWarKoujousenView::AskSceneId() {
  if (!m_developerMode) return PlayScene(kSiegeSceneDefaultPrompt, 0);
  // Ten characters, the dialog's limit, plus the terminator. Cancelling the prompt does not skip
  // the scene but plays PlayAssaultScene8.
  char buffer[11] = {};
  CTextInputDlg dialog(buffer, sizeof buffer, 10, "動畫序號輸入", nullptr, this);
  if (dialog.DoModal() != IDOK) return PlayAssaultScene8();
  buffer[10] = '\0';
  return PlayScene(ParseSceneId(buffer), 1);
}

// ---------------------------------------------------------------- install

namespace {

// The siege's screen as the war reaches it, served by the shown view.
class CGameSiegeScreen final : public CSiegeScreen {
  using Scene = int (CSiegeSceneBuilder::*)();
  // The numbered scene (from 1) of a family; a number outside it plays nothing.
  static bool Pick(int number, std::initializer_list<Scene> family) {
    if (number < 1 || number > static_cast<int>(family.size())) return false;
    // Uses g_shown without a check, so it may only be called after Play has found a view. Numbers
    // count from 1: 3 calls the third entry, while 0 or a number past the end returns false.
    return (g_shown->*family.begin()[number - 1])() != 0;
  }

 public:
  // Registers the templates on construction, so they exist before any panel can be opened through
  // this screen.
  CGameSiegeScreen() { CWarKoujousenPanelDlg::RegisterTemplates(); }
  // A shown siege switches to this screen at its start instead of being
  // handed to the computer.
  bool Show() override { return ShowSiegeScreen(); }
  bool IsCurrent() const override { return g_shown != nullptr; }
  void Refresh() override {
    if (g_shown) g_shown->Refresh();
  }
  void OpenOffOrderPanel(const char* caption) override {
    if (g_shown) g_shown->OpenOffOrderPanel(caption);
  }
  void OpenDefOrderPanel(const char* caption) override {
    if (g_shown) g_shown->OpenDefOrderPanel(caption);
  }
  void EnablePanels(int on) override {
    if (g_shown) g_shown->EnablePanels(on);
  }
  void ClosePanels() override {
    if (g_shown) g_shown->ClosePanels();
  }
  void OpenButaiPanel(bool attacker, CWarButai* unit, const char* text) override {
    if (!g_shown) return;
    if (attacker)
      g_shown->OpenOffButaiPanel(unit, text);
    else
      g_shown->OpenDefButaiPanel(unit, text);
  }
  // The wall operations redraw the panel that shows the wall.
  void RefreshWallPanel() override {
    if (g_shown) g_shown->Refresh();
  }
  // What flag means depends on the scene: a variant, a number within a family, or on and off. The
  // pointers are passed on as they come, apart from the list, which is checked because it is
  // dereferenced here. False means that no view is shown, the scene is unknown or the scene method
  // returned 0.
  bool Play(int scene, CWarButai* a, CWarButai* b, const CWarButaiList* list, int flag) override {
    CWarKoujousenView* v = g_shown;
    if (!v) return false;
    switch (scene) {
      case kSiegeSceneAttack:
        return v->PlayAttackScene(a, b, flag) != 0;
      case kSiegeSceneRest:
        return v->PlayRestScene() != 0;
      case kSiegeSceneGateBreak:
        return v->PlayGateBreakScene(a) != 0;
      case kSiegeSceneEffect:
        return (flag == 2   ? v->PlayEffectOnButaiC(a)
                : flag == 1 ? v->PlayEffectOnButaiB(a)
                            : v->PlayEffectOnButai(a)) != 0;
      case kSiegeSceneEffectList:
        return list && (flag == 2 ? v->PlayEffectOnListC(*list) : v->PlayEffectOnList(*list)) != 0;
      case kSiegeSceneLightning:
        return v->PlayLightningOnButai(a) != 0;
      case kSiegeSceneMonster:
        return v->PlayMonsterScene(flag) != 0;
      case kSiegeSceneIdle:
        return v->PlayIdleScene() != 0;
      case kSiegeSceneFireA:
        flag ? v->ShowFireSetA() : v->HideFireSetA();
        return true;
      case kSiegeSceneFireB:
        flag ? v->ShowFireSetB() : v->HideFireSetB();
        return true;
      case kSiegeSceneVeil:
        // The flag and the picture change in one deferred update.
        v->BeginUpdate();
        v->m_veil = flag ? 1 : 0;
        v->RefreshVeil();
        v->EndUpdate();
        return true;
      case kSiegeSceneSky:
        v->RefreshSky();
        return true;
      case kSiegeSceneDig:
        return v->PlayDiggingScene() != 0;
      case kSiegeSceneFloodAttack:
        return v->PlayFloodScene() != 0;
      case kSiegeSceneFeint:
        return Pick(flag, {&CWarKoujousenView::PlayFeintScene1, &CWarKoujousenView::PlayFeintScene2,
                           &CWarKoujousenView::PlayFeintScene3, &CWarKoujousenView::PlayFeintScene4});
      case kSiegeSceneEmptyFort:
        // Only 1 selects the first scene; every other value plays the second.
        return (flag == 1 ? v->PlayKuujouScene1() : v->PlayKuujouScene2()) != 0;
      case kSiegeSceneSally:
        return (flag == 0 ? v->PlayKishuuSceneA() : v->PlayKishuuSceneB()) != 0;
      case kSiegeSceneRestless:
        return (flag ? v->PlayUnrestSceneOff() : v->PlayUnrestSceneDef()) != 0;
      case kSiegeSceneAssault:
        return Pick(flag, {&CWarKoujousenView::PlayAssaultScene1, &CWarKoujousenView::PlayAssaultScene2,
                           &CWarKoujousenView::PlayAssaultScene3, &CWarKoujousenView::PlayAssaultScene4,
                           &CWarKoujousenView::PlayAssaultScene5, &CWarKoujousenView::PlayAssaultScene6,
                           &CWarKoujousenView::PlayAssaultScene7, &CWarKoujousenView::PlayAssaultScene8});
      case kSiegeSceneDefence:
        return Pick(flag, {&CWarKoujousenView::PlayDefenceScene1, &CWarKoujousenView::PlayDefenceScene2,
                           &CWarKoujousenView::PlayDefenceScene3, &CWarKoujousenView::PlayDefenceScene4,
                           &CWarKoujousenView::PlayDefenceScene5, &CWarKoujousenView::PlayDefenceScene6,
                           &CWarKoujousenView::PlayDefenceScene7});
      case kSiegeSceneGateRush:
        return Pick(flag, {&CWarKoujousenView::PlayGateRushScene1, &CWarKoujousenView::PlayGateRushScene2,
                           &CWarKoujousenView::PlayGateRushScene3});
      case kSiegeSceneAskId:
        return v->AskSceneId() != 0;
      default:
        return false;
    }
  }
  bool IsDeveloperMode() const override { return g_shown && g_shown->m_developerMode != 0; }
  // Without a shown view there is nothing to wait for, so the answer is true.
  bool AreAnimationsDone() const override { return !g_shown || g_shown->AreAnimationsDone(); }

  // The unit list in single-choice mode, its caption saying what is chosen.
  CWarButai* PickButai(const CWarButaiList& candidates, const char* caption) override {
    CWarButaiListDlg dialog(&candidates, 1, nullptr);
    dialog.SetCaption(caption, FALSE);
    if (dialog.DoModal() != IDOK) return nullptr;
    // Null also comes back when the dialog is confirmed with nothing selected or with an object
    // that is not a CWarButai, so callers have to handle null beyond the cancelled case.
    return dynamic_cast<CWarButai*>(dialog.GetSelectedObject());
  }
  // The stratagem dialog in its siege form shows the list the unit turn
  // offers, as the headless screen does.
  int AskStratagem(CWarButai* unit, const int* offered, int count) override {
    CWarKeibouDlg dialog(unit, 0, nullptr);
    // The offers have to be set before DoModal, which does not return until the dialog has closed.
    dialog.SetOffered(offered, count);
    return static_cast<int>(dialog.DoModal());
  }
  int AnswerMenu(int, CWarButai*, CDialog& dialog) override { return static_cast<int>(dialog.DoModal()); }
};

}  // namespace

bool ShowSiegeScreen() {
  if (!SwitchToWarScreen(RUNTIME_CLASS(CWarKoujousenView))) return false;
  // ResetVOs opens this panel only while a war exists; this call opens it in either case.
  // OnSwitchView sets g_shown only when there is a document, so the final test can still report
  // failure after a successful switch.
  if (g_shown) g_shown->OpenShikiPanel();
  return g_shown != nullptr;
}

CSiegeScreen& GameSiegeScreen() {
  // Built on the first call, not at program start, which is also when the panel templates are
  // registered. Every caller shares this one object.
  static CGameSiegeScreen screen;
  return screen;
}
