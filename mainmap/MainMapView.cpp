#include "mainmap/MainMapView.h"

#include <algorithm>

#include "app/GameProcess.h"
#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/Random.h"
#include "engine/SoundManager.h"
#include "engine/Sprite.h"
#include "mainmap/MainMapCityVO.h"
#include "mainmap/MainMapServices.h"
#include "mainmap/TownPeople.h"
#include "platform/mfc/WinApp.h"
#include "platform/sys/System.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNCREATE(CMainMapView, CTavoVOMenuView)

namespace {

int g_startWithoutInput = 0;

// ---- the plain panels of a run without windows (PlainMainMapParts) ----

// A plain panel of command items down the left edge: each a small box
// that sends its id. The look menu is its one-item form.
class CPlainPanel : public CVOMenu {
 public:
  CPlainPanel(const int* ids, int count, int x, int y, int step) {
    for (int i = 0; i < count && i < kMax - 1; ++i) m_items[i] = VOMenuItem{ids[i], x, y + i * step, kFrameDepth};
    m_items[count < kMax - 1 ? count : kMax - 1] = VOMenuItem{-1, 0, 0, 0};
  }
  const VOMenuItem* GetItemTable() override { return m_items; }
  CDIB* GetItemImage(int id) override {
    auto* sprite = new CSprite;
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 16;
    if (!sprite->CreateFromHeader(&info, 72, 20, id == 33001 || id == 1910 ? 0x4210 : 0x2D6B)) {
      delete sprite;
      return nullptr;
    }
    sprite->m_colorKey = CSprite::kNoKey;
    sprite->AddRef();
    return sprite;
  }
  BOOL OnCommand(int id) override {
    if (CVOMenu::OnCommand(id)) return TRUE;
    if (!m_pDoc) return FALSE;
    if (IsPanelCommandForView(id)) {
      DeliverPanelCommandToView(m_pDoc->GetMainView(), id);
      return TRUE;
    }
    m_pDoc->SendTaskParam(id);
    return TRUE;
  }

 private:
  static constexpr int kMax = 16;
  VOMenuItem m_items[kMax];
};

// The command groups of an officer's status and the rest (靜觀).
constexpr int kCommandIds[5][9] = {
    {33500, 33520, 33540, 33560, 33580, 33600, 33700, 33720, 33001},
    {33500, 33520, 33540, 33560, 33580, 33700, 33720, 33001, -1},
    {33540, 33560, 33600, 33700, 33720, 33740, 33001, -1, -1},
    {33520, 33540, 33560, 33700, 33720, 33740, 33001, -1, -1},
    {33560, 33640, 33700, 33720, 33740, 33001, -1, -1, -1},
};
int CountIds(const int* ids, int n) {
  int c = 0;
  while (c < n && ids[c] != -1) ++c;
  return c;
}

// The frame picture of the city-name title's plate.
constexpr int kTitlePlateImage = 4311;

bool HeldKey(int vk) { return (::GetKeyState(vk) & 0x8000) != 0; }

}  // namespace

CVisualObject* MakeTownLayerPicture(int layer, int arg, CToshi* city, CBushou* officer) {
  // The picture is chosen when the view places the layer.
  return MakeMainMapVO(layer, arg, city, officer);
}

namespace {

class CPlainMainMapParts final : public CMainMapParts {
 public:
  CVOMenu* MakeCommandPanel(int status, CBushou*, CToshi*) override {
    const int s = status >= 0 && status <= 4 ? status : 3;
    return new CPlainPanel(kCommandIds[s], CountIds(kCommandIds[s], 9), 8, 96, 24);
  }
  CVOMenu* MakeFunctionPanel(int, CBushou*, CToshi*, int page) override {
    static constexpr int kPages[2][4] = {{33101, 33102, 33103, 33410}, {33201, 33202, 33204, 33410}};
    return new CPlainPanel(kPages[page & 1], 4, 8, 400, 24);
  }
  CVOMenu* MakeLookMenu() override {
    static constexpr int kLook[] = {1910};
    return new CPlainPanel(kLook, 1, 8, 8, 0);
  }
  CVisualObject* MakeTownPicture(int layer, int arg, CToshi* city, CBushou* officer) override {
    return MakeTownLayerPicture(layer, arg, city, officer);
  }
  void SetPanelCity(CVOMenu*, CToshi*) override {}
  void SetPanelOfficer(CVOMenu*, CBushou*) override {}
};

}  // namespace

CMainMapParts& PlainMainMapParts() {
  static CPlainMainMapParts parts;
  return parts;
}

bool IsPanelCommandForView(int id) {
  return id == 1305 || id == 1306 || id == 1910 || id == 33410 || (id >= 1400 && id <= 1453);
}

void DeliverPanelCommandToView(CView* view, int id) {
  if (!view) return;
  if (id == 1305 || id == 1306)
    view->SendMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
  else
    view->PostMessage(WM_COMMAND, static_cast<WPARAM>(id), 0);
}

CMainMapView::CMainMapView() = default;
CMainMapView::~CMainMapView() {
  delete m_commandPanel;
  delete m_functionPanel;
  delete m_lookMenu;
}

void CMainMapView::SetStartWithoutInput(int flag) { g_startWithoutInput = flag; }

void CMainMapView::CreateBackground() {
  CTavoDoc* doc = GetTavoDoc();
  if (!doc) return;
  auto* image = new CDIB;
  BITMAPINFO info{};
  info.bmiHeader.biSize = 40;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 16;
  if (!image->CreateFromHeader(&info, 1024, 768, 0)) {
    delete image;
    return;
  }
  image->AddRef();
  doc->SetBackground(image, 0xE900);
}

void CMainMapView::ClearTown() {
  CloseCommandPanel(1);
  CloseFunctionPanel();
  m_pressedPerson = nullptr;
  m_list.RemoveAll(true);
}

// ---- picking the officer and the city ----

CBushou* CMainMapView::GetPlayerBushou() {
  CTavoDoc* doc = GetTavoDoc();
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  if (!data) return NoneBushou();
  CBushou* current = doc->GetCurrentBushou();
  if (IsValidBushou(current) && current->IsActive() && current->IsPlayer()) return current;
  CBushou* only = NoneBushou();
  int found = 0;
  for (int slot = 0; slot < 8; ++slot) {
    CBushou* b = data->GetPlayerBushou(slot);
    if (IsValidBushou(b)) {
      only = b;
      ++found;
    }
  }
  return found == 1 ? only : NoneBushou();
}

CToshi* CMainMapView::GetShownToshi() {
  CTavoDoc* doc = GetTavoDoc();
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  if (!data) return NoneToshi();
  CToshi* focus = doc->GetFocusToshi();
  if (IsValidToshi(focus)) return focus;
  CBushou* b = GetPlayerBushou();
  if (!IsValidBushou(b)) b = data->GetPlayerBushou(0);
  CToshi* city = IsValidBushou(b) ? b->GetToshi() : nullptr;
  // With no officer a city is drawn. An officer found without a valid city
  // (none in a sound world: every officer stands in one) would make the
  // none city the focus and the map a town of nothing, so he is taken as no
  // officer and a city is drawn for him too.
  if (!IsValidToshi(city)) city = data->GetToshi(RandomIntAlt(54));
  doc->SetFocusToshi(city);
  return city;
}

// ---- panels ----

void CMainMapView::ShowCommandPanel(CBushou* officer, int immediate) {
  // The panel's opening places and builds it in one go, with no unfolding
  // to skip, so asking for it at once changes nothing.
  (void)immediate;
  if (!IsValidBushou(officer) || !officer->IsPlayer()) return;
  DisableMenus();
  m_commandPanel = MainMapServices().parts->MakeCommandPanel(officer->GetStatus(), officer, GetShownToshi());
  m_commandOfficer = officer;
  if (m_commandPanel) m_commandPanel->Open();
  if (!m_lookMenu) ShowLookMenu();
  EnableMenus();
}

void CMainMapView::CloseCommandPanel(int alsoLook) {
  DisableMenus();
  if (m_commandPanel) {
    m_commandPanel->Close();
    delete m_commandPanel;
    m_commandPanel = nullptr;
  }
  m_commandOfficer = nullptr;
  if (alsoLook) CloseLookMenu();
  EnableMenus();
}

void CMainMapView::ReopenCommandPanel(int always, int immediate) {
  BeginUpdate();
  const bool shown = m_commandPanel != nullptr;
  CBushou* officer = shown ? m_commandOfficer : GetPlayerBushou();
  if (shown) CloseCommandPanel(1);
  if (IsValidBushou(officer) && officer->IsPlayer() && (shown || always)) ShowCommandPanel(officer, immediate);
  EndUpdate();
}

CMainMapView::Layout CMainMapView::GetLayout() const {
  Layout layout;
  layout.commandOfficer = m_commandPanel ? m_commandOfficer : nullptr;
  layout.look = m_lookMenu != nullptr;
  layout.functionPage = m_functionPanel ? m_functionPage : 0;
  layout.origin = GetViewOrigin();
  return layout;
}

void CMainMapView::RestoreLayout(const Layout& layout) {
  BeginUpdate();
  SetViewOrigin(layout.origin);
  if (m_functionPanel && m_functionPage != layout.functionPage) {
    CBushou* officer = m_functionOfficer;
    CloseFunctionPanel();
    ShowFunctionPanel(layout.functionPage, officer);
  }
  CBushou* officer = layout.commandOfficer;
  if (!m_commandPanel && IsValidBushou(officer) && officer->IsActive()) ShowCommandPanel(officer, 1);
  if (!m_lookMenu && layout.look) ShowLookMenu();
  EndUpdate();
}

CMainMapView* CMainMapView::Shown() {
  CTavoDoc* doc = GetActiveTavoDoc();
  auto* view = doc ? dynamic_cast<CTavoView*>(doc->GetMainView()) : nullptr;
  return view ? view->AsMainMapView() : nullptr;
}

void CMainMapView::ShowFunctionPanel(int page, CBushou* officer) {
  if (!IsValidBushou(officer) || !officer->IsActive()) officer = NoneBushou();
  if (!IsValidToshi(GetShownToshi())) return;
  DisableMenus();
  if (m_functionPanel) {
    officer = m_functionOfficer;
    page = CloseFunctionPanel();
    DisableMenus();
  }
  const int status = IsValidBushou(officer) ? officer->GetStatus() : 0;
  m_functionPanel = MainMapServices().parts->MakeFunctionPanel(status, officer, GetShownToshi(), page);
  m_functionOfficer = officer;
  m_functionPage = page;
  if (m_functionPanel) m_functionPanel->Open();
  EnableMenus();
}

int CMainMapView::CloseFunctionPanel() {
  if (!m_functionPanel) return 0;
  DisableMenus();
  const int page = m_functionPage;
  m_functionPanel->Close();
  delete m_functionPanel;
  m_functionPanel = nullptr;
  EnableMenus();
  return page;
}

void CMainMapView::RefreshFunctionPanel(CBushou* officer, int flip) {
  if (!m_functionPanel) return;
  const int page = CloseFunctionPanel() ^ (flip ? 1 : 0);
  ShowFunctionPanel(page, officer);
}

void CMainMapView::ShowLookMenu() {
  DisableMenus();
  m_lookMenu = MainMapServices().parts->MakeLookMenu();
  if (m_lookMenu) m_lookMenu->Open();
  EnableMenus();
}

void CMainMapView::CloseLookMenu() {
  DisableMenus();
  if (m_lookMenu) {
    m_lookMenu->Close();
    delete m_lookMenu;
    m_lookMenu = nullptr;
  }
  EnableMenus();
}

void CMainMapView::SetCommandPanelCity(CToshi* city) {
  if (!m_commandPanel) return;
  BeginUpdate();
  MainMapServices().parts->SetPanelCity(m_commandPanel, city);
  CObList items;
  // A second key of 0 matches every item bound to a city, whichever it was.
  m_list.FindByKey(&items, 8, 0);
  for (POSITION pos = items.GetHeadPosition(); pos;) {
    auto* item = dynamic_cast<CMenuVO*>(items.GetNext(pos));
    if (!item || !item->m_pMenu) continue;
    item->SetKey(8, IsValidToshi(city) ? city->GetId() : -1);
    if (CDIB* image = item->m_pMenu->GetItemImage(item->m_itemId)) item->SetImage(image);
  }
  EndUpdate();
}

// The focus city changes at once and the command panel with it: a command
// chosen from the panel acts on the focus city, so the panel never names
// another. The town follows after its delay (1900).
void CMainMapView::FocusCity(CToshi* city) {
  if (CTavoDoc* doc = GetTavoDoc()) doc->SetFocusToshi(city);
  SetCommandPanelCity(city);
}

CMainMapView::CMenuKeeper::CMenuKeeper(CMainMapView& view) : m_view(view) {
  view.BeginUpdate();
  CMenuVO* open = view.m_list.FindSelectedPanelItem();
  if (!open) return;
  for (CVOMenu* CMainMapView::*panel :
       {&CMainMapView::m_commandPanel, &CMainMapView::m_functionPanel, &CMainMapView::m_lookMenu})
    if (open->m_pMenu && open->m_pMenu == view.*panel) m_panel = panel;
  m_button = open->m_itemId;
  m_byMove = view.m_openedByMove;
}

CMainMapView::CMenuKeeper::~CMenuKeeper() {
  // Only where the panel came back with the button enabled, and nothing
  // else was opened meanwhile.
  CVOMenu* panel = m_panel ? m_view.*m_panel : nullptr;
  if (panel && m_view.m_menusEnabled && !m_view.m_list.FindSelectedPanelItem()) {
    for (POSITION pos = m_view.m_list.GetHeadPosition(); pos;) {
      auto* item = dynamic_cast<CMenuVO*>(m_view.m_list.GetNext(pos));
      if (!item || item->m_pMenu != panel || !item->IsPanelObject() || item->m_itemId != m_button) continue;
      if (item->IsEnabled()) {
        m_view.OpenItem(item);
        m_view.m_openedByMove = m_byMove;
      }
      break;
    }
  }
  m_view.EndUpdate();
}

// ---- operations for the player's turn ----

void CMainMapView::StartPlayerTurn(CBushou* officer) {
  BeginUpdate();
  RebuildTown(GetShownToshi(), false);
  if (!m_commandPanel) ShowCommandPanel(officer, 0);
  m_rightClicks = -1;
  EndUpdate();
  m_refreshRequests = 0;
}

void CMainMapView::ShowCityInfo() {
  CTavoDoc* doc = GetTavoDoc();
  if (!doc) return;
  CToshi* city = GetShownToshi();
  if (IsValidToshi(city)) doc->ShowToshiInfo(city, nullptr);
  if (CGameData* data = doc->GetGameData()) doc->ShowGameRecordInfo(data->GetGameRecord(), nullptr);
}

void CMainMapView::StepCity(bool forward) {
  CTavoDoc* doc = GetTavoDoc();
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  if (!data) return;
  CToshi* shown = GetShownToshi();
  const int start = IsValidToshi(shown) ? shown->GetId() : 0;
  CBushou* player = data->GetCurrentPlayerBushou();
  const int delta = forward ? 1 : 53;
  for (int i = 1, n = (start + delta) % 54; i <= 53; ++i, n = (n + delta) % 54) {
    CToshi* city = data->GetToshi(n);
    // A city slot the world does not use is passed over even when no
    // player officer limits the walk: the focus never becomes a city that
    // does not exist, which the panel and the town could not show.
    if (!IsValidToshi(city)) continue;
    if (IsValidBushou(player) && !player->KnowsToshi(city)) continue;
    FocusCity(city);
    return;
  }
}

// ---- the town ----

int CMainMapView::CountFlagged(DWORD mask, int mode) {
  CObList found;
  m_list.FindByFlags(&found, mask, mode);
  return static_cast<int>(found.GetCount());
}

void CMainMapView::RemoveFlagged(DWORD mask, int mode) {
  CObList found;
  m_list.FindByFlags(&found, mask, mode);
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    if (o == m_pressedPerson) m_pressedPerson = nullptr;
    m_list.Remove(o, true);
  }
}

void CMainMapView::TakeOutWalkers(CObList& walkers) {
  m_list.FindByFlags(&walkers, kWalkerFlag, 1);
  for (POSITION pos = walkers.GetHeadPosition(); pos;) m_list.Remove(static_cast<CVisualObject*>(walkers.GetNext(pos)), false);
}

void CMainMapView::PutBackWalkers(CObList& walkers) {
  for (POSITION pos = walkers.GetHeadPosition(); pos;) m_list.Add(static_cast<CVisualObject*>(walkers.GetNext(pos)));
}

void CMainMapView::BuildTown(bool withPeople) {
  CToshi* city = GetShownToshi();
  struct Layer {
    int layer, arg, x, y, depth;
  };
  static constexpr Layer kLayers[] = {
      {0, 0, 504, 64, 2},   {1, 0, 424, 152, 4},  {2, 1, 688, 152, 4}, {3, 0, 408, 336, 7},
      {4, 0, 728, 88, 2},   {5, 0, 64, 184, 2},   {6, 0, 0, 264, 10},  {7, 1, 304, 448, 10},
      {8, 2, 512, 568, 10}, {9, 0, 216, 392, 12}, {10, 0, 0, 0, 1},    {11, 0, 0, 0, 13},
  };
  CBushou* player = GetPlayerBushou();
  for (const Layer& l : kLayers) {
    CVisualObject* o = MainMapServices().parts->MakeTownPicture(l.layer, l.arg, city, player);
    if (!o) continue;
    if (auto* town = dynamic_cast<CMainMapVO*>(o)) town->Place(l.x, l.y, l.depth);
    m_list.Add(o);
  }
  if (withPeople)
    for (int kind : {0, 1, 2, 3, 18, 19, 20}) AddTownPerson(kind);
  AddTownPerson(11);
  AddTownPerson(21);
}

bool CMainMapView::AddTownPerson(int kind) {
  auto add = [this](CVisualObject* o, DWORD flags) {
    o->SetFlags(flags);
    m_list.Add(o);
    return true;
  };
  auto walker = [&](CPeopleAnimationVO* w, int depth) {
    w->Start(depth);
    return add(w, kWalkerFlag);
  };
  auto walkerFlagged = [&](CPeopleAnimationVO* w, int depth, DWORD flags) {
    w->Start(depth);
    return add(w, flags);
  };
  auto standing = [&](CPeopleStandingVO* p, int x, int y, int depth, DWORD flags) {
    p->StartAt(x, y, depth);
    return add(p, flags);
  };
  auto plain = [&](int image, int x, int y, int depth) {
    auto* o = new CVisualObject;
    if (CSprite* s = CreateImageSprite(image, true, kOwnPalette)) o->SetImage(s);
    o->SetPosition(x, y);
    o->SetZ(depth);
    return add(o, kFamilyFlag);
  };
  static constexpr POINT kFarmers[4] = {{648, 104}, {600, 88}, {696, 88}, {552, 80}};
  switch (kind) {
    case 0:
      return walker(new CPeopleAnimationNormalVO, 5);
    case 1:
      return walker(new CPeopleAnimationOkeVO, 9);
    case 2:
      return walker(new CPeopleAnimationTenbinVO(2), 6);
    case 3:
      return walker(new CPeopleAnimationGroupVO, 9);
    case 4:
    case 5:
    case 6:
    case 7: {
      auto* f = new CPeopleFarmerVO;
      f->StartAt(kFarmers[kind - 4].x, kFarmers[kind - 4].y, 14, kind - 4);
      return add(f, kFarmerFlag);
    }
    case 8:
      return standing(new CPeopleShopkeeperVO, 376, 264, 14, kShopFlag);
    case 9:
      return walkerFlagged(new CPeopleAnimationPolicemanVO, 14, kPoliceFlag);
    case 10:
      return standing(new CPeopleTrainerVO, 352, 128, 14, kTrainerFlag);
    case 11:
      return standing(new CPeopleFishermanVO, 696, 464, 14, kFishermanFlag);
    case 14:
      return plain(625, 368, 288, 17);
    case 15:
      return plain(626, 392, 288, 18);
    case 16:
      return standing(new CPeoplePeddlerVO, 232, 472, 14, kPeddlerFlag);
    case 17:
      return standing(new CPeopleFamilyVO, 352, 272, 16, kFamilyFlag);
    case 18:
      return walker(new CPeopleAnimationSmallBirdVO(8), 21);
    case 19:
      return walker(new CPeopleAnimationMiddleBirdVO(7), 21);
    case 20:
      return walker(new CPeopleAnimationBigBirdVO(2), 21);
    case 21: {
      CTavoDoc* tdoc = GetActiveTavoDoc();
    CGameData* data = tdoc ? tdoc->GetGameData() : nullptr;
      CGameRecord* r = data ? data->GetGameRecord() : nullptr;
      if (!IsValidGameRecord(r) || r->GetSeason() != 2) return true;
      for (int path = 0; path < 6; ++path) {
        auto* bird = new CPeopleAnimationFarBirdVO(path);
        bird->Start(21);
        m_list.Add(bird);
      }
      return true;
    }
    default:
      return false;
  }
}

int CMainMapView::BannerImageId(CKunshu* owner) {
  if (!IsValidKunshu(owner)) return 739;
  const int colour = owner->GetFlagNumber();
  // A colour outside the banner set shows the plain banner.
  return colour >= 0 && colour <= 53 ? 685 + colour : 739;
}

void CMainMapView::UpdateBanners(CToshi* city) {
  RemoveFlagged(kBannerFlags, 2);
  const int image = BannerImageId(city->GetKunshu());
  static constexpr POINT kAt[2] = {{534, 232}, {828, 332}};
  for (const POINT& at : kAt) {
    auto* banner = new CAnimationVO(0, -1);
    if (!banner->SetPhasedImage(image, 1, 3, at.x, at.y)) {
      delete banner;
      continue;
    }
    banner->SetInterval(250);
    banner->SetZ(8);
    banner->SetFlags(kBannerFlags);
    m_list.Add(banner);
  }
}

void CMainMapView::UpdateTownActivity() {
  CToshi* city = GetShownToshi();
  if (!IsValidToshi(city)) return;
  UpdateBanners(city);
  if (!city->HasMerchant())
    RemoveFlagged(kPeddlerFlag, 1);
  else if (CountFlagged(kPeddlerFlag, 1) == 0)
    AddTownPerson(16);

  CBushouList officers(20);
  officers.SetToshiBushou0(city, nullptr, 0);
  if (officers.IsEmpty()) return;
  int c0 = 0, c1 = 0, c2 = 0, c9 = 0;
  for (int i = 0; i < officers.GetCount(); ++i) {
    CBushou* b = officers.GetAt(i);
    if (!IsValidBushou(b) || !b->IsActionLocked()) continue;
    switch (b->GetPrevCommand()) {
      case 0: ++c0; break;
      case 1: ++c1; break;
      case 2: ++c2; break;
      case 9: ++c9; break;
      default: break;
    }
  }
  const int band = c0 == 0 ? 0 : c0 == 1 ? 1 : c0 <= 3 ? 2 : c0 <= 5 ? 3 : 4;
  if (CountFlagged(kFarmerFlag, 1) != band) {
    RemoveFlagged(kFarmerFlag, 1);
    for (int kind = 7; kind >= 4; --kind)
      if (band >= kind - 3) AddTownPerson(kind);
  }
  if (c1 == 0) {
    RemoveFlagged(kShopFlag, 1);
  } else if (CountFlagged(kShopFlag, 1) == 0) {
    AddTownPerson(8);
    auto* stall = new CVisualObject;
    if (CSprite* s = CreateImageSprite(621, true, kOwnPalette)) stall->SetImage(s);
    stall->SetPosition(376, 272);
    stall->SetZ(15);
    stall->SetFlags(kShopFlag);
    m_list.Add(stall);
  }
  RemoveFlagged(kFamilyFlag, 1);
  if (c1 > 0) {
    if (c1 > 5) AddTownPerson(14);
    if (c1 > 3) AddTownPerson(15);
    AddTownPerson(17);
  }
  if (c2 == 0)
    RemoveFlagged(kPoliceFlag, 1);
  else if (CountFlagged(kPoliceFlag, 1) == 0)
    AddTownPerson(9);
  if (c9 == 0)
    RemoveFlagged(kTrainerFlag, 1);
  else if (CountFlagged(kTrainerFlag, 1) == 0)
    AddTownPerson(10);
}

void CMainMapView::RebuildTown(CToshi* city, bool withTitle) {
  (void)city;
  BeginUpdate();
  ++m_rebuilds;
  CObList walkers;
  TakeOutWalkers(walkers);
  {
    CObList others;
    m_list.FindByFlags(&others, 0, 0);
    for (POSITION pos = m_list.GetHeadPosition(); pos;) {
      auto* o = m_list.GetNext(pos);
      if (!dynamic_cast<CMenuVO*>(o)) others.AddTail(o);
    }
    m_pressedPerson = nullptr;
    for (POSITION pos = others.GetHeadPosition(); pos;) m_list.Remove(static_cast<CVisualObject*>(others.GetNext(pos)), true);
  }
  const bool keptWalkers = !walkers.IsEmpty();
  PutBackWalkers(walkers);
  BuildTown(!keptWalkers);
  UpdateTownActivity();
  ReopenCommandPanel(0, 0);
  RefreshFunctionPanel(GetPlayerBushou(), 0);
  CToshi* shown = GetShownToshi();
  m_builtCity = shown;
  if (withTitle && IsValidToshi(shown)) {
    auto* title = new COozyAnimationVO;
    title->SetFontHeight(32);
    title->SetTextColor(0);
    title->m_frameImageId = kTitlePlateImage;  // dark text needs its light plate
    title->SetHoldTime(500);
    RECT v;
    GetViewRect(&v);
    if (title->SetText(shown->GetName(), 0, 0, 22)) {
      const int w = title->Rect().Width();
      title->SetPosition(v.right - w - 64, v.top + 48);
      m_list.Add(title);
    } else {
      delete title;
    }
  }
  if (CTavoDoc* doc = GetTavoDoc()) {
    if (IsValidToshi(shown)) {
      doc->ShowToshiInfo(shown, nullptr);
      doc->ShowKunshuInfo(shown->GetKunshu(), nullptr);
    }
    // No town change notice is raised here. Of what that notice does, the
    // rebuild above has done the activity and the function panel, its city
    // objects are new, and a shown command panel is made again. What is
    // left is the notice's one step more: it opens the player officer's
    // command panel when none is shown. The town is rebuilt for every move
    // of the focus city, also after the player's turn has ended and closed
    // his panel, so the notice would bring that panel back outside his
    // turn; the turn's start opens it itself (StartPlayerTurn).
  }
  EndUpdate();
}

void CMainMapView::RefreshCityObjects(CToshi* city) {
  CObList found;
  m_list.FindByKey(&found, 8, IsValidToshi(city) ? city->GetId() : -1);
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
    if (auto* item = dynamic_cast<CMenuVO*>(o); item && item->m_pMenu)
      if (CDIB* image = item->m_pMenu->GetItemImage(item->m_itemId)) item->SetImage(image);
    if (auto* layer = dynamic_cast<CMainMapVO*>(o)) layer->Refresh();
  }
}

// The editors may change any figure of any officer or city while their
// lists cover the map, and the marks they leave for the idle pass are taken
// by the information windows' own refresh before it comes: the town, the
// panels and the city's figures are drawn again now, as for a change of the
// whole game.
void CMainMapView::RefreshAfterEdit() { ReplaceVOs(26, -1, 0); }

void CMainMapView::RefreshCityAndDate() {
  // After the month's events the information windows follow the shown city
  // and the new date, then the town and the panels are drawn again.
  ShowCityInfo();
  BeginUpdate();
  RefreshFunctionPanel(GetPlayerBushou(), 0);
  RefreshCityObjects(GetShownToshi());
  EndUpdate();
}

bool ShowMainMapView() {
  CMainFrame* frame = GetMainFrame();
  if (!frame) return true;
  return frame->SwitchView(RUNTIME_CLASS(CMainMapView));
}

void RefreshMainMapView() {
  CTavoDoc* doc = GetActiveTavoDoc();
  auto* view = doc ? dynamic_cast<CTavoView*>(doc->GetMainView()) : nullptr;
  if (CMainMapView* map = view ? view->AsMainMapView() : nullptr) map->RefreshCityAndDate();
}

int CMainMapView::ResetVOs() {
  CMenuKeeper keep(*this);
  BeginUpdate();
  CObList walkers;
  TakeOutWalkers(walkers);
  // Menu items go too: the panels are made again below.
  m_pressedPerson = nullptr;
  const bool hadFunction = m_functionPanel != nullptr;
  const bool hadLook = m_lookMenu != nullptr;
  const int page = m_functionPage;
  m_list.RemoveAll(true);
  const bool keptWalkers = !walkers.IsEmpty();
  PutBackWalkers(walkers);
  BuildTown(!keptWalkers);
  UpdateTownActivity();
  SuspendMenus();
  if (hadFunction) {
    delete m_functionPanel;
    m_functionPanel = nullptr;
    ShowFunctionPanel(page, GetPlayerBushou());
  }
  if (m_commandPanel) {
    CBushou* officer = m_commandOfficer;
    delete m_commandPanel;
    m_commandPanel = nullptr;
    ShowCommandPanel(officer, 1);
  }
  if (hadLook) {
    delete m_lookMenu;
    m_lookMenu = nullptr;
    ShowLookMenu();
  }
  m_builtCity = GetShownToshi();
  EndUpdate();
  return CTavoVOMenuView::ResetVOs();
}

int CMainMapView::ReplaceVOs(int type, int object, int) {
  CMenuKeeper keep(*this);
  BeginUpdate();
  int result = 0;
  if (type == 26) {
    UpdateTownActivity();
    ReopenCommandPanel(m_panelsHidden ? 0 : 1, 0);
    RefreshFunctionPanel(GetPlayerBushou(), 0);
    RefreshCityObjects(GetShownToshi());
    result = 1;
  } else {
    if (m_functionPanel) {
      CBushou* officer = GetPlayerBushou();
      RefreshFunctionPanel(IsValidBushou(officer) ? officer : m_functionOfficer, 0);
    }
    CToshi* shown = GetShownToshi();
    if (type == 8 && (!IsValidToshi(shown) || shown->GetId() != object)) {
      EndUpdate();
      return 0;
    }
    // The shown city's panel is the player officer's, in that city.
    if (CBushou* player = GetPlayerBushou(); type == 8 && m_commandPanel && IsValidBushou(player)) {
      MainMapServices().parts->SetPanelCity(m_commandPanel, shown);
      MainMapServices().parts->SetPanelOfficer(m_commandPanel, player);
      m_commandOfficer = player;
    }
    // Every object of the entity's type, whatever entity it was bound to
    // (a second key of 0 matches them all): a city's are bound to it anew.
    // Only the city's and the date's items take a fresh picture; a notice of
    // another type reaches the view as the function panel's refresh above.
    CObList found;
    m_list.FindByKey(&found, type, 0);
    for (POSITION pos = found.GetHeadPosition(); pos;) {
      auto* o = static_cast<CVisualObject*>(found.GetNext(pos));
      if (auto* item = dynamic_cast<CMenuVO*>(o); item && item->m_pMenu && (type == 8 || type == 10)) {
        if (type == 8) item->SetKey(8, object);
        if (CDIB* image = item->m_pMenu->GetItemImage(item->m_itemId)) item->SetImage(image);
      }
      if (auto* picture = dynamic_cast<CMainMapVO*>(o); picture && type == 8) {
        picture->SetToshi(shown);
        picture->Refresh();
      }
      result = 1;
    }
  }
  EndUpdate();
  return result;
}

// ---- idle, switching, commands ----

int CMainMapView::OnIdle() {
  const DWORD now = GetTickCount();
  // Unsigned differences stay right across the tick counter's wrap.
  if (m_refreshRequests > 0 && now - m_refreshTime > kRefreshDelayMs) {
    CToshi* city = GetShownToshi();
    if (IsValidToshi(city)) {
      CMenuKeeper keep(*this);
      RebuildTown(city, true);
    }
    m_refreshRequests = 0;
  }
  if (m_rightClicks < 1) {
    m_rightClicks = 0;
  } else if (now - m_rightClickTime > kRightClickDelayMs) {
    if (CTavoDoc* doc = GetTavoDoc()) doc->SendTaskParam(33001);
    m_rightClicks = 0;
  }
  ArmWakeTimer();
  return CTavoVOMenuView::OnIdle();
}

void CMainMapView::ArmWakeTimer() {
  if (!GetSafeHwnd()) return;
  const DWORD now = GetTickCount();
  DWORD wait = 0;
  bool due = false;
  auto consider = [&](bool pending, DWORD since, DWORD delay) {
    if (!pending) return;
    const DWORD passed = now - since;
    const DWORD left = passed > delay ? 1 : delay - passed + 1;
    wait = due ? std::min(wait, left) : left;
    due = true;
  };
  consider(m_refreshRequests > 0, m_refreshTime, kRefreshDelayMs);
  consider(m_rightClicks >= 1, m_rightClickTime, kRightClickDelayMs);
  if (due)
    SetTimer(kWakeTimer, wait, nullptr);
  else
    KillTimer(kWakeTimer);
}

void CMainMapView::OnSwitchView(int active) {
  CTavoDoc* doc = GetTavoDoc();
  // The players' reassignment (34503) is offered only over the main map.
  if (doc) doc->SetReassignAllowed(active ? 1 : 0);
  if (!active) {
    ::StopSE(0);
    if (doc) doc->RemoveBackground(0xE900);
    ClearTown();
    return;
  }
  ::StopSE(0);
  m_prepared = 1;
  SetEdgeScroll(1);
  CreateBackground();
  SetEdgeScroll(0);
  if (g_startWithoutInput) {
    m_inputEnabled = 0;
    g_startWithoutInput = 0;
  } else {
    ShowFunctionPanel(0, GetPlayerBushou());
    m_inputEnabled = 1;
  }
  ResetVOs();
}

void CMainMapView::ToggleLook() {
  BeginUpdate();
  CTavoDoc* doc = GetTavoDoc();
  if (m_panelsHidden) {
    m_panelsHidden = 0;
    SetEdgeScroll(0);
    ShowCommandPanel(GetPlayerBushou(), 0);
    ShowFunctionPanel(m_savedPage, GetPlayerBushou());
    if (doc) doc->RestoreInfoWindows();
  } else {
    m_panelsHidden = 1;
    CloseCommandPanel(0);
    m_savedPage = CloseFunctionPanel();
    SetEdgeScroll(1);
    if (doc) doc->CloseInfoWindows(1);
  }
  EndUpdate();
}

BOOL CMainMapView::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = static_cast<int>(LOWORD(wParam));
  const bool ours = id == 1900 || id == 1910 || id == 1920 || id == 33410 || id == 1305 || id == 1306 ||
                    (id >= 1400 && id <= 1453);
  if (!ours) return CTavoVOMenuView::OnCommand(wParam, lParam);
  if (!m_inputEnabled) return TRUE;
  CTavoDoc* doc = GetTavoDoc();
  switch (id) {
    case 1900:
      if (m_refreshRequests++ == 0) {
        m_refreshTime = GetTickCount();
        ArmWakeTimer();
      }
      break;
    case 1910:
      ToggleLook();
      break;
    case 1920:
      BeginUpdate();
      RefreshFunctionPanel(GetPlayerBushou(), 0);
      EndUpdate();
      break;
    case 33410: {
      BeginUpdate();
      CBushou* officer = m_functionOfficer;
      ShowFunctionPanel((CloseFunctionPanel() + 1) % 2, officer);
      EndUpdate();
      break;
    }
    case 1305:
    case 1306:
      StepCity(id == 1306);
      break;
    default:
      if (doc && doc->GetGameData()) {
        FocusCity(doc->GetGameData()->GetToshi(id - 1400));
      }
      break;
  }
  return TRUE;
}

BOOL CMainMapView::OnEraseBkgnd(CDC* dc) { return CVOWindow::OnEraseBkgnd(dc); }

void CMainMapView::OnDestroy() {
  ClearTown();
  CTavoVOMenuView::OnDestroy();
}

void CMainMapView::OnLButtonDown(UINT flags, CPoint pt) {
  // Each press names its own person, or none: one refused while input is
  // off forgets the person an earlier press named.
  m_pressedPerson = nullptr;
  if (!m_inputEnabled) return;
  const POINT p = ToBackground(pt);
  CVisualObject* hit = m_list.HitTest(p.x, p.y, nullptr);
  m_pressedPerson = dynamic_cast<CPeopleVO*>(hit) ? hit : nullptr;
  CTavoVOMenuView::OnLButtonDown(flags, pt);
}

void CMainMapView::OnLButtonUp(UINT flags, CPoint pt) {
  CVisualObject* pressed = m_pressedPerson;
  m_pressedPerson = nullptr;
  if (!m_inputEnabled) return;
  const POINT p = ToBackground(pt);
  CVisualObject* hit = m_list.HitTest(p.x, p.y, nullptr);
  if (hit && hit == pressed)
    if (auto* person = dynamic_cast<CPeopleVO*>(hit)) person->OnClick();
  CTavoVOMenuView::OnLButtonUp(flags, pt);
}

// A double click presses a menu item and a move lights one; while input is
// off the release that would finish the press never comes, so neither starts.
void CMainMapView::OnLButtonDblClk(UINT flags, CPoint pt) {
  if (!m_inputEnabled) return;
  CTavoVOMenuView::OnLButtonDblClk(flags, pt);
}

void CMainMapView::OnMouseMove(UINT flags, CPoint pt) {
  if (!m_inputEnabled) return;
  CTavoVOMenuView::OnMouseMove(flags, pt);
}

void CMainMapView::OnRButtonDown(UINT flags, CPoint pt) {
  if (!m_inputEnabled) return;
  CTavoVOMenuView::OnRButtonDown(flags, pt);
}

void CMainMapView::OnRButtonDblClk(UINT flags, CPoint pt) {
  if (!m_inputEnabled) return;
  if ((flags & MK_SHIFT) && (flags & MK_LBUTTON))
    if (CWnd* main = AfxGetMainWnd()) main->SendMessage(WM_COMMAND, 34503, 0);
  CTavoVOMenuView::OnRButtonDblClk(flags, pt);
}

void CMainMapView::OnRButtonUp(UINT flags, CPoint pt) {
  // Only a right click of the map's own counts toward ending the month: not
  // the release of a press that closed a chooser over it.
  const bool pressed = TakeRightPress();
  // A right click that closed an open list of the bar was the list's: it
  // does not count toward ending the officer's month either.
  const bool closedList = TakeRightPressClosedMenu();
  if (!m_inputEnabled) return;
  const bool held = (flags & (MK_LBUTTON | MK_SHIFT | MK_CONTROL)) != 0 || HeldKey(VK_SHIFT) || HeldKey(VK_CONTROL);
  if (pressed && !held && !closedList && m_commandPanel && m_rightClicks != -1)
    if (m_rightClicks++ == 0) {
      m_rightClickTime = GetTickCount();
      ArmWakeTimer();
    }
  CTavoVOMenuView::OnRButtonUp(flags, pt);
}

void CMainMapView::OnTimer(UINT_PTR id) {
  // The message itself is the wake-up: the idle pass after it does the work.
  if (id == kWakeTimer) {
    KillTimer(kWakeTimer);
    return;
  }
  CTavoVOMenuView::OnTimer(id);
}

void CMainMapView::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  if (!m_inputEnabled) return;
  CTavoVOMenuView::OnKeyDown(ch, repeat, flags);
}
