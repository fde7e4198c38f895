/*
 * Turns the war's current values into the small pictures of the menu panels. A number or name is
 * read afresh on each call from the war manager or the game record, GetItemText or GetItemPicture
 * turns it into text or a picture id, and GetItemImage makes the image. RenewBoundItems asks an
 * item's own menu for that image again, so first drawing and refresh share one path. A missing
 * source leaves the item without text or picture.
 */
#include "war/WarMenuBaseVOMenu.h"

#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/MenuVO.h"
#include "engine/Sprite.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/Spot.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CWarMenuBaseVOMenu, CVOMenu)
IMPLEMENT_DYNAMIC(CWarSenchuuMenuBaseVOMenu, CWarMenuBaseVOMenu)

namespace {

constexpr COLORREF kWarInk = RGB(248, 248, 248);
constexpr int kFirstWindPicture = 1871;     // + wind 0-8
constexpr int kFirstWeatherPicture = 1866;  // + weather 0-4

// The three lists the battle menus open: settings, back to the title and
// exit; the unit and stratagem lists; help and the version.
const VOMenuButton kSystemList[] = {{893, 33203, 13, 19}, {894, 33204, 11, 56}, {895, 33205, 11, 96}};
const VOMenuButton kInfoList[] = {{910, 34000, 16, 12}, {911, 34001, 12, 56}};
const VOMenuButton kHelpList[] = {{875, 33301, 12, 16}, {876, 33302, 12, 60}, {877, 33303, 12, 100}};
const VOMenuPopup kLists[] = {
    {909, 3309, -29, 34, 3, kSystemList},
    {912, 3310, -31, 38, 2, kInfoList},
    {874, 3311, -41, 35, 3, kHelpList},
};

CString Number(int n) {
  CString s;
  s.Format("%d", n);
  return s;
}

}  // namespace

// The fit test counts 8 pixels for each unit of GetLength: in a 64-pixel item eight units still
// pass no font, while nine need 72 and take the small one. An align other than 1 or 2 means left.
CDIB* WarTextImage(const CString& text, int width, int align) {
  if (text.IsEmpty()) return nullptr;
  const UINT placement = align == 1 ? DT_CENTER : align == 2 ? DT_RIGHT : DT_LEFT;
  // A text too long for its item (a five-character battle name in 64
  // pixels) is written in the small font rather than cut.
  CFont* font = text.GetLength() * 8 > width ? CTavoDoc::GetAppFont(1) : nullptr;
  return CreateMessageDIBSized(width, 16, text, kWarInk, kNoShadow, placement | DT_SINGLELINE | DT_VCENTER, font);
}

CDIB* WarPicture(int imageId, bool halfTransparent) {
  CDIB* d = CreateImageSprite(imageId, true, kOwnPalette);
  if (d && halfTransparent) d->m_blend = d->m_alpha = 128;
  return d;
}

// True means the key matched something, even if the loop then passed over every match. Each
// renewed item is rebound, so later calls must look for it under kWarManagerKey, not under its
// first key.
bool RenewBoundItems(CVisualObjectList& list, int type, int object) {
  CObList found;
  if (!list.FindByKey(&found, type, object)) return false;
  CWarManager* war = GetWarManager();
  for (POSITION pos = found.GetHeadPosition(); pos;) {
    auto* item = dynamic_cast<CMenuVO*>(static_cast<CVisualObject*>(found.GetNext(pos)));
    if (!item || !item->m_pMenu) continue;
    // Whatever it was bound to, the item shows the war's state from now on.
    item->SetKey(kWarManagerKey, war ? war->GetId() : 0);
    // An item whose value has nothing to show any more is left blank.
    CDIB* image = item->m_pMenu->GetItemImage(item->m_itemId);
    // A null image never reaches SetImage, so without this blank the item would keep showing its
    // old value.
    if (!image) image = CreateBlankSprite(1, 1, kOwnPalette);
    if (image) item->SetImage(image);
  }
  return true;
}

// ---- the war menu base ----

BOOL CWarMenuBaseVOMenu::OnCommand(int id) {
  // The base menu has the first chance, and only a command it declines goes to the task. The click
  // counts as handled even without a document.
  if (CVOMenu::OnCommand(id)) return TRUE;
  if (m_pDoc) m_pDoc->SendTaskParam(id);
  return TRUE;
}

BOOL CWarMenuBaseVOMenu::GetItemState(int commandId, int group) {
  if (commandId == 3310) return TRUE;
  return CVOMenu::GetItemState(commandId, group);
}

// Counts to the plan's own deadline, not the war's. With kWarDays left a front plan gives 15, five
// days later 10, and 0 once kWarDays - 15 remain. Without a timed plan planDays stays 0, and the
// result is the days left minus kWarDays.
int CWarMenuBaseVOMenu::PlanDaysLeft(const CWarManager& war) {
  if (!war.IsAttackerPlayerArmy() || war.TestFlag(kWarPlanAchieved)) return 0;
  int planDays = 0;
  switch (war.GetAttackPlan()) {
    case kPlanFront:
      planDays = 15;
      break;
    case kPlanRight:
    case kPlanLeft:
      planDays = 20;
      break;
    case kPlanSurround:
      planDays = 25;
      break;
    default:
      break;  // no plan, or one without a time limit
  }
  const int spent = kWarDays - planDays;
  return war.GetDaysLeft() - (spent > 0 ? spent : 0);
}

CString CWarMenuBaseVOMenu::GetItemText(int id) const {
  CString s;
  CWarManager* war = GetWarManager();
  CGameData* data = m_pDoc ? m_pDoc->GetGameData() : nullptr;
  CGameRecord* record = data ? data->GetGameRecord() : nullptr;
  if (!IsValidGameRecord(record)) record = nullptr;
  switch (id) {
    case 3300:
      if (record) s = Number(record->GetYear());
      break;
    case 3301:
      if (record) s = Number(record->GetMonth());
      break;
    case 3302:
      if (!war) break;
      // With game data at hand, a campaign battle whose record is invalid stays blank; it does not
      // fall back to the spot between the cities.
      if (war->IsCampaignBattle() && data) {
        CSenjutsuBattle* battle = data->GetSenjutsuBattle(war->GetCampaignBattle());
        if (IsValidSenjutsuBattle(battle)) s = battle->GetBattleName();
      } else if (IsValidToshi(war->GetDefenceCity())) {
        CSpot* place = war->GetDefenceCity()->GetSpotTo(war->GetAttackCity());
        if (IsValidSpot(place)) s = place->GetName();
      }
      break;
    case 3303:
      if (war && IsValidToshi(war->GetDefenceCity())) s = war->GetDefenceCity()->GetName();
      break;
    case 3304:
      if (war) s = Number(war->GetDaysLeft());
      break;
    case 3305:
      if (!war) break;
      if (const int left = PlanDaysLeft(*war); left >= 1)
        s = Number(left);
      else
        s = "--";
      break;
    case 3306:
      if (war) s = Number(war->GetDefenceCityWall());
      break;
    default:
      break;
  }
  return s;
}

CDIB* CWarMenuBaseVOMenu::GetItemImage(int id) {
  switch (id) {
    case 3300:
    case 3301:
    case 3304:
    case 3305:
    case 3306:
      return WarTextImage(GetItemText(id), 32, 2);
    case 3302:
    case 3303:
      return WarTextImage(GetItemText(id), 64, 1);
    case 3307:
    case 3308: {
      const int picture = GetItemPicture(id);
      return picture >= 0 ? WarPicture(picture) : nullptr;
    }
    default:
      return nullptr;
  }
}

// Values out of range give -1, so they cannot run on into a neighbouring picture id. Wind 3 gives
// 1871 + 3 = 1874.
int CWarMenuBaseVOMenu::GetItemPicture(int id) const {
  CWarManager* war = GetWarManager();
  const CWarWeather* weather = war ? war->GetWeather() : nullptr;
  if (!weather) return -1;
  if (id == 3307) {
    const int wind = weather->GetWind();
    return wind >= 0 && wind <= kWindNone ? kFirstWindPicture + wind : -1;
  }
  if (id == 3308) {
    const int w = weather->GetWeather();
    return w >= kWeatherFair && w <= kWeatherSnow ? kFirstWeatherPicture + w : -1;
  }
  return -1;
}

// ---- the in-battle menu base ----

const VOMenuPopup* CWarSenchuuMenuBaseVOMenu::GetPopup(int id) {
  // The key is the entry's reserved field, not its first number: 3310 finds the list holding 34000
  // and 34001.
  for (const VOMenuPopup& list : kLists)
    if (list.reserved == id) return &list;
  return nullptr;
}

CDIB* CWarSenchuuMenuBaseVOMenu::LoadImage(int imageId) {
  CDIB* d = CWarMenuBaseVOMenu::LoadImage(imageId);
  if (d) d->m_blend = d->m_alpha = 128;
  return d;
}
