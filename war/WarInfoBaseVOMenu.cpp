/*
 * Turns the state of the current battle into the texts, pictures and bars of the information
 * panels, each item chosen by its numeric id. GetItemImage tries a ready picture first, then a
 * text drawn by its layout, then an ability bar. Items about the whole battle need only the war
 * manager, while those about a side's armies or an officer also need a selected unit.
 * CWarShikiVOMenu supplies its own item table and frame, and adds the four totals that the base
 * class has no layout for.
 */
#include "war/WarInfoBaseVOMenu.h"

#include <algorithm>

#include "engine/GraphicFactory.h"
#include "engine/MenuVO.h"
#include "war/InstallWar.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarMenuBaseVOMenu.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CWarInfoBaseVOMenu, CVOMenu)
IMPLEMENT_DYNAMIC(CWarShikiVOMenu, CWarInfoBaseVOMenu)

namespace {

constexpr int kBlankPicture = 656;
constexpr int kFirstMoraleGauge = 1686;                // + (morale + 4) / 5, 21 pictures
constexpr int kFirstDigit = 2768;                      // 0-9
constexpr int kSideGauge = 1842, kPlayerGauge = 1852;  // ten pictures each
constexpr COLORREF kAbilityBar = RGB(248, 0, 0);
// Longest ability bar; a higher ability draws the same bar.
constexpr int kAbilityBarMax = 106;

const char* const kTextArmy = "%s軍";
const char* const kTextUnits = "部隊";
const char* const kTextSoldiers = "士兵";
const char* const kTextFood = "軍糧";
const char* const kTextMorale = "士氣";
const char* const kTextHas = "○";
const char* const kTextHasNot = "╳";

// A row with id -1 ends an item table, so this one is empty.
const VOMenuItem kNoItems[] = {{-1, 0, 0, 0}};

// The value is widened to long long to match %lld, so a caller's own format must use lld as well:
// "%3lld" turns 7 into two spaces and a 7.
CString Number(std::int64_t n, const char* format = "%lld") {
  CString s;
  s.Format(format, static_cast<long long>(n));
  return s;
}

// A null force is replaced by the none force and a null name by an empty string, so Format gets a
// real string for its %s.
CString ArmyName(const CKunshu* force) {
  if (!force) force = NoneKunshu();
  CString s;
  const char* name = force->GetName();
  s.Format(kTextArmy, name ? name : "");
  return s;
}

CString NameOr(const CBushou* b) { return CString(IsValidBushou(b) ? b->GetName() : kTextDash4); }

// Gives the none force, not null, for an invalid city, so callers test the result with
// IsValidKunshu.
CKunshu* OwnerOf(const CToshi* city) { return IsValidToshi(city) ? city->GetKunshu() : NoneKunshu(); }

int FoodOf(const CToshi* city) { return IsValidToshi(city) ? city->GetFood() : 0; }

// Width and placement of each text item; 0 width for the others.
struct TextLayout {
  // first and last are both included, so one row can serve a run of ids.
  int first, last, width, align;
};
// 3207, 3209, 3210 and 3212 are left out on purpose of the lookup: the base class then yields no
// image and CWarShikiVOMenu draws them itself.
constexpr TextLayout kLayouts[] = {
    {.first = 3205, .last = 3205, .width = 80, .align = 2},  {.first = 3206, .last = 3206, .width = 80, .align = 0},
    {.first = 3208, .last = 3208, .width = 32, .align = 0},  {.first = 3211, .last = 3211, .width = 32, .align = 0},
    {.first = 3214, .last = 3214, .width = 32, .align = 0},  {.first = 3217, .last = 3217, .width = 32, .align = 0},
    {.first = 3213, .last = 3213, .width = 56, .align = 2},  {.first = 3215, .last = 3215, .width = 56, .align = 0},
    {.first = 3216, .last = 3216, .width = 24, .align = 2},  {.first = 3218, .last = 3218, .width = 24, .align = 0},
    {.first = 3219, .last = 3219, .width = 128, .align = 1}, {.first = 3221, .last = 3225, .width = 80, .align = 1},
    {.first = 3227, .last = 3229, .width = 80, .align = 1},  {.first = 3231, .last = 3233, .width = 80, .align = 1},
    {.first = 3239, .last = 3239, .width = 64, .align = 1},  {.first = 3240, .last = 3240, .width = 32, .align = 1},
    {.first = 3241, .last = 3241, .width = 96, .align = 1},  {.first = 3242, .last = 3242, .width = 64, .align = 1},
    {.first = 3244, .last = 3244, .width = 64, .align = 1},  {.first = 3246, .last = 3249, .width = 64, .align = 1},
    {.first = 3250, .last = 3251, .width = 64, .align = 1},  {.first = 3252, .last = 3253, .width = 16, .align = 1},
    {.first = 3258, .last = 3267, .width = 80, .align = 1},
};
const TextLayout* FindLayout(int id) {
  for (const TextLayout& l : kLayouts)
    if (id >= l.first && id <= l.last) return &l;
  return nullptr;
}

}  // namespace

// Picks the items that CreateItemVO ties to the war manager's id. Fixed captions such as 3208 and
// the page backings 3254 to 3256 are not tied, nor is the block 3220 to 3233; the morale gauge
// 3203 is.
bool CWarInfoBaseVOMenu::FollowsWarManager(int id) {
  if (id < 3200 || id > 3267) return false;
  if (id <= 3202 || id == 3208 || id == 3211 || id == 3214 || id == 3217) return false;
  if (id >= 3220 && id <= 3233) return false;
  return id < 3254 || id > 3256;
}

// Adding 40 before dividing by 50 moves the steps: 0 to 9 gives step 0, 10 to 59 step 1, and 410
// or more step 9. A negative budget counts as 0.
int CWarInfoBaseVOMenu::BudgetGaugePicture(int first, int budget) {
  // Each gauge has ten pictures; a larger budget shows the full one.
  const int step = std::clamp((std::max(budget, 0) + 40) / 50, 0, 9);
  return first + step;
}

// Place 0 is the ones, 1 the tens, and other values the hundreds. Leading zeros are blank but
// inner ones are drawn: 45 gives blank, 2772, 2773, while 105 shows picture 2768 for its tens.
int CWarInfoBaseVOMenu::BudgetDigitPicture(int place, int budget) {
  // Three digits hold 999; a larger budget shows 999.
  const int shown = std::clamp(budget, 0, 999);
  switch (place) {
    case 0:
      return kFirstDigit + shown % 10;
    case 1:
      return shown < 10 ? kBlankPicture : kFirstDigit + shown / 10 % 10;
    default:
      return shown < 100 ? kBlankPicture : kFirstDigit + shown / 100;
  }
}

// Answers null unless the unit is valid and has an officer, which is why the callers use GetBushou
// without a check of their own.
CWarButai* CWarInfoBaseVOMenu::SelectedButai(const CWarManager& war) {
  CWarButai* u = war.GetSelectedButai();
  return IsValidWarButai(u) && u->HasBushou() ? u : nullptr;
}

const VOMenuItem* CWarInfoBaseVOMenu::GetItemTable() { return kNoItems; }

// Works in two stages: the first switch needs only the battle, the rest a selected unit. An
// unknown id, or a missing battle or unit, gives an empty string.
CString CWarInfoBaseVOMenu::GetItemText(int id) const {
  CString s;
  CWarManager* war = GetWarManager();
  if (!war) return s;
  switch (id) {
    case 3205:
    case 3258:
      return ArmyName(war->GetAttackerKunshu());
    case 3206:
    case 3259:
      return ArmyName(war->GetDefenderKunshu());
    case 3208:
      return CString(kTextUnits);
    case 3211:
      return CString(kTextSoldiers);
    case 3214:
      return CString(kTextFood);
    case 3217:
      return CString(kTextMorale);
    case 3213:
    case 3264:
      return Number(FoodOf(war->GetAttackCity()));
    case 3215:
    case 3265:
      return Number(FoodOf(war->GetDefenceCity()));
    case 3216:
    case 3266:
      return Number(war->GetAttackerMorale());
    case 3218:
    case 3267:
      return Number(war->GetDefenderMorale());
    case 3260:
    case 3261:
      return Number(war->CountArmyButai(id == 3260 ? 0 : 3, false));
    case 3262:
    case 3263:
      return Number(war->SumArmyHeishi(id == 3262 ? 0 : 3, false));
    default:
      break;
  }
  // The rest belong to the selected unit's side or to the unit itself.
  CWarButai* unit = SelectedButai(*war);
  if (!unit) return s;
  const bool attacker = unit->IsAttacker();
  // A side's armies are numbered in a row from main: 0, 1, 2 for the attacker and 3, 4, 5 for the
  // defender.
  const int main = attacker ? 0 : 3;
  switch (id) {
    case 3219: {
      const char* plan = CWarManager::GetPlanName(attacker ? war->GetAttackPlan() : war->GetDefencePlan());
      return CString(plan && *plan ? plan : kTextDash4);
    }
    case 3221:
      return ArmyName(attacker ? war->GetAttackerKunshu() : war->GetDefenderKunshu());
    case 3222:
      return NameOr(war->GetSideSoudaishou(main));
    case 3223:
      return NameOr(war->GetSideSangun(main));
    case 3224:
    case 3228:
    case 3232:
      // The ids of the three armies lie four apart, so the distance gives the army: for a
      // defender, 3228 is 3 + 4 / 4 = army 4.
      return Number(war->CountArmyButai(main + (id - 3224) / 4, false));
    case 3225:
    case 3229:
    case 3233:
      return Number(war->SumArmyHeishi(main + (id - 3225) / 4, false));
    // An army the side does not have is named by dashes, as a missing
    // commander is: the none force's empty name would leave a bare 軍.
    case 3227:
      return IsValidBushou(war->GetArmyBushou(main + 1))
                 ? ArmyName(attacker ? war->GetAttackerKunshu() : war->GetDefenderKunshu())
                 : CString(kTextDash4);
    // The third army is named after the owner of the city it came from, not after the side's own
    // force as the second is.
    case 3231: {
      CKunshu* ally = OwnerOf(war->GetArmyToshi(main + 2));
      return IsValidKunshu(ally) ? ArmyName(ally) : CString(kTextDash4);
    }
    default:
      break;
  }
  CBushou* officer = unit->GetBushou();
  switch (id) {
    case 3239:
      return CString(officer->GetName());
    case 3240:
      return CString(officer->GetStatusName());
    case 3241: {
      CString role;
      unit->GetColumnText(3, role);
      // Format takes variable arguments, so role must be passed as a plain character pointer.
      s.Format("%s%s", CWarManager::GetArmyKindName(unit->GetArmyKind()), static_cast<const char*>(role));
      return s;
    }
    case 3242:
      return Number(officer->GetWar(), "%3lld");
    case 3244:
      return Number(officer->GetIntelligence(), "%3lld");
    case 3246:
      return Number(officer->GetPolitics(), "%3lld");
    case 3247:
      return Number(officer->GetCharisma(), "%3lld");
    case 3248:
      unit->GetColumnText(5, s);
      return s;
    case 3249:
      return Number(officer->GetSoldiers());
    case 3250:
      return Number(officer->GetTraining());
    case 3251:
      return Number(unit->GetMobility());
    case 3252:
      // Equipment is a set of bits; this item and the next each test one of them.
      return CString((officer->GetEquipment() & kSoubiMoushou) ? kTextHas : kTextHasNot);
    case 3253:
      return CString((officer->GetEquipment() & kSoubiRousen) ? kTextHas : kTextHasNot);
    default:
      return s;
  }
}

// Answers -1 for an item that has no picture, which sends GetItemImage on to the text and bar
// cases.
int CWarInfoBaseVOMenu::GetItemPicture(int id) const {
  CWarManager* war = GetWarManager();
  if (!war) return -1;
  switch (id) {
    case 3200:
      return 1709;
    case 3201:
      return 1707;
    case 3202:
      return 1708;
    case 3203:
    case 3204: {
      const int morale = id == 3203 ? war->GetAttackerMorale() : war->GetDefenderMorale();
      // Morale is rounded up to steps of five: 1 gives step 1 and 100 gives step 20, picture 1706.
      // The clamp matters, as step 21 would be 1707, the picture of item 3201.
      return kFirstMoraleGauge + std::clamp((morale + 4) / 5, 0, 20);
    }
    // The three page backings stand without a selected unit: the whole
    // battle's page shows no unit at all, and a backing is never redrawn
    // when the selection changes.
    case 3254:
      return 1826;
    case 3255:
      return 1825;
    case 3256:
      return 1822;
    default:
      break;
  }
  CWarButai* unit = SelectedButai(*war);
  if (!unit) return -1;
  const bool defender = unit->IsDefender();
  const int budget = defender ? war->GetDefenderBudget() : war->GetAttackerBudget();
  switch (id) {
    case 3220:
      // For an attacker's unit, -1 leaves this item without any image, since it has no text layout
      // either.
      return defender ? 1830 : -1;
    case 3226:
      return defender ? 1828 : -1;
    case 3230:
      return defender ? 1829 : -1;
    case 3234:
      return BudgetGaugePicture(kSideGauge, budget);
    case 3235:
    case 3236:
    case 3237:
      // Ids 3235 to 3237 become places 0 to 2, from the ones up to the hundreds.
      return BudgetDigitPicture(id - 3235, budget);
    case 3238:
      return unit->GetBushou()->GetFaceImageId();
    case 3257:
      // Shows the player's budget whichever side the selected unit is on, though with no unit
      // selected the check above has already answered -1.
      return BudgetGaugePicture(kPlayerGauge,
                                war->IsAttackerPlayerArmy() ? war->GetAttackerBudget() : war->GetDefenderBudget());
    default:
      return -1;
  }
}

CDIB* CWarInfoBaseVOMenu::GetItemImage(int id) {
  CWarManager* war = GetWarManager();
  if (!war) return nullptr;
  if (const int picture = GetItemPicture(id); picture >= 0) return WarPicture(picture, id == 3200);
  if (const TextLayout* l = FindLayout(id)) return WarTextImage(GetItemText(id), l->width, l->align);
  CWarButai* unit = SelectedButai(*war);
  if (!unit || (id != 3243 && id != 3245)) return nullptr;
  CBushou* officer = unit->GetBushou();
  const int value = std::min(id == 3243 ? officer->GetWar() : officer->GetIntelligence(), kAbilityBarMax);
  // An ability of 0 or less gets no bar, so an image of no size is not requested.
  return value > 0 ? CreateBlankImage(value, 4, kAbilityBar) : nullptr;
}

// The key is set only on an object that was really created, and is 0 when there is no battle.
CMenuVO* CWarInfoBaseVOMenu::CreateItemVO(const VOMenuItem& row, POINT origin) {
  CMenuVO* o = CVOMenu::CreateItemVO(row, origin);
  if (o && FollowsWarManager(row.id)) {
    CWarManager* war = GetWarManager();
    o->SetKey(kWarManagerKey, war ? war->GetId() : 0);
  }
  return o;
}

// ---- the commander panel ----

namespace {

// Fourth column of the rows below, rising from the backing through the gauges to the texts.
constexpr int kBack = 0x7FFFFFF1, kGauge = 0x7FFFFFF2, kText = 0x7FFFFFF4;
const VOMenuItem kShikiItems[] = {
    {3200, 6, -130, kBack},   {3201, 78, -130, kText}, {3202, 142, -130, kText}, {3203, 10, -84, kGauge},
    {3204, 168, -84, kGauge}, {3205, 22, -100, kText}, {3206, 150, -100, kText}, {3207, 86, -82, kText},
    {3208, 110, -82, kText},  {3209, 150, -82, kText}, {3210, 54, -64, kText},   {3211, 110, -64, kText},
    {3212, 150, -64, kText},  {3213, 46, -46, kText},  {3214, 110, -46, kText},  {3215, 150, -46, kText},
    {3216, 78, -28, kText},   {3217, 110, -28, kText}, {3218, 150, -28, kText},  {-1, 0, 0, 0},
};
// No frame: the items stand on the bottom edge of the view.
const VOMenuFrameInfo kShikiFrame{-1, 20, 0, nullptr};

}  // namespace

const VOMenuFrameInfo* CWarShikiVOMenu::GetFrameInfo() { return &kShikiFrame; }

const VOMenuItem* CWarShikiVOMenu::GetItemTable() { return kShikiItems; }

// Replaces the base texts only for the four totals, which come from the manager's side-wide counts
// rather than from one army. "%6lld" pads the attacker's soldiers to six places, so 950 gets three
// leading spaces.
CString CWarShikiVOMenu::GetItemText(int id) const {
  CWarManager* war = GetWarManager();
  if (!war) return CString();
  switch (id) {
    case 3207:
      return Number(war->CountActiveAttackers());
    case 3209:
      return Number(war->CountActiveDefenders());
    case 3210:
      return Number(war->SumAttackerHeishi(), "%6lld");
    case 3212:
      return Number(war->SumDefenderHeishi());
    default:
      return CWarInfoBaseVOMenu::GetItemText(id);
  }
}

// The base class goes first, and what it cannot draw falls through to here. Adding one of these
// four ids to kLayouts would make the base image win over the sizes below.
CDIB* CWarShikiVOMenu::GetItemImage(int id) {
  if (CDIB* d = CWarInfoBaseVOMenu::GetItemImage(id)) return d;
  switch (id) {
    case 3207:
      return WarTextImage(GetItemText(id), 16, 2);
    case 3209:
      return WarTextImage(GetItemText(id), 80, 0);
    case 3210:
      return WarTextImage(GetItemText(id), 48, 2);
    case 3212:
      return WarTextImage(GetItemText(id), 48, 0);
    default:
      return nullptr;
  }
}
