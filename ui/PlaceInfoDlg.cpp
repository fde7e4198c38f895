/*
 * Fills the information windows for one city and one force, and the list of a force's cities. Each
 * window hands its layout to the base class as tables, through GetControls and GetCaptions.
 * SetTargetObject narrows a general game object to the wanted type, keeps it or the none object as
 * the current target, and writes the items from it. Help texts and button clicks later read that
 * kept target, so they follow whatever was set last. Buttons pass the target on to a further
 * window, which ShowInfo is given by class name.
 */
#include "ui/PlaceInfoDlg.h"

#include <cstdio>
#include <vector>

#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Kunshu.h"
#include "world/NameTables.h"
#include "world/Rank.h"
#include "world/Shougou.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

// ShowInfo takes the class name as a string, so renaming a class means changing the string too:
// "CKunshuToshiListInfoDlg" is spelled out in CKunshuInfoDlg::OnCmdMsg.
IMPLEMENT_DYNCREATE(CToshiInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CKunshuInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CKunshuToshiListInfoDlg, CToshiListDlg)

CString FormatBalance(int income, int expense) {
  // The sign is written apart from the number so that it stays in the first column while the
  // digits align right. Income 1200 and expense 1500 give "-" and then 300 padded to seven places;
  // equal amounts give a blank in place of the sign. The text is eight characters wide for
  // differences of up to seven digits.
  char text[32];
  if (income > expense)
    std::snprintf(text, sizeof text, "+%7d", income - expense);
  else if (expense > income)
    std::snprintf(text, sizeof text, "-%7d", expense - income);
  else
    std::snprintf(text, sizeof text, " %7d", 0);
  return CString(text);
}

// ---------------------------------------------------------------- city

namespace {

// SetTargetObject clears kOwner to kSpecialtyName (4671 to 4675) with a loop over the ids, so
// these five must stay consecutive.
constexpr int kCityName = 4660, kCityReading = 4661, kProvince = 4662, kOwner = 4671, kGovernor = 4672;
constexpr int kServing = 4673, kFree = 4674, kSpecialtyName = 4675, kFeature = 4676, kSpecialty = 4677;
constexpr int kCityOfficers = 4698;

// The merchant and the calamities, in their places.
constexpr int kMerchant = 4664;
// One row per calamity: its control, left edge, picture, help message and the CToshi test that
// says whether it is present. The rows run from left to right in steps of 48 pixels, the width of
// a picture, and not in id order.
constexpr struct {
  int id, x, image, help;
  BOOL (CToshi::*holds)() const;
} kCalamities[] = {{4669, 204, 3171, 34069, &CToshi::HasHarvest}, {4665, 252, 3162, 34070, &CToshi::HasPlague},
                   {4666, 300, 3172, 34071, &CToshi::HasLocusts}, {4667, 348, 3186, 34072, &CToshi::HasTyphoon},
                   {4668, 396, 3178, 34073, &CToshi::HasFlood},   {4670, 444, 3181, 34074, &CToshi::HasHeavySnow}};

// Entry 0 is also the picture for a feature outside 1 to 4.
constexpr int kFeatureImages[5] = {3189, 3160, 3169, 3165, 3176};
// Indexed by the specialty, 0 to 6; SetTargetObject checks the range before it reads the table.
constexpr int kSpecialtyImages[7] = {3187, 3179, 3191, 3167, 3163, 3173, 3184};

std::vector<CInfoDlg::Control> MakeCityControls() {
  // Value boxes allow 8 pixels for each character of their format: 24 for "%3d", 56 for "%7d", 64
  // for "%8d" and the balances, 72 for "%4d/%4d". A wider format needs a wider box.
  std::vector<CInfoDlg::Control> out = {
      {kCityName, 'T', 124, 20, 32, 16, -1},  {kCityReading, 'T', 164, 20, 48, 16, -1},
      {kProvince, 'T', 236, 20, 114, 16, -1}, {kOwner, 'T', 164, 60, 64, 16, -1},
      {kGovernor, 'T', 164, 84, 64, 16, -1},  {kServing, 'T', 292, 60, 24, 16, -1},
      {kFree, 'T', 292, 84, 24, 16, -1},      {kSpecialtyName, 'T', 460, 80, 32, 16, -1},
      {kFeature, 'P', 20, 24, 72, 72, -1},    {kSpecialty, 'P', 420, 24, 72, 48, -1},
      {4679, 'T', 60, 132, 72, 16, -1},       {4681, 'T', 60, 156, 72, 16, -1},
      {4683, 'T', 60, 180, 72, 16, -1},       {4685, 'T', 60, 228, 72, 16, -1},
      {4687, 'T', 60, 204, 72, 16, -1},       {4688, 'T', 228, 132, 56, 16, -1},
      {4689, 'T', 228, 156, 56, 16, -1},      {4690, 'T', 228, 180, 56, 16, -1},
      {4663, 'T', 220, 204, 64, 16, -1},      {4691, 'T', 228, 228, 56, 16, -1},
      {4692, 'T', 364, 180, 56, 16, -1},      {4693, 'T', 436, 180, 56, 16, -1},
      {4694, 'T', 364, 204, 56, 16, -1},      {4695, 'T', 436, 204, 56, 16, -1},
      {4696, 'T', 356, 228, 64, 16, -1},      {4697, 'T', 428, 228, 64, 16, -1},
      {kMerchant, 'P', 60, 276, 48, 24, -1},
  };
  // The calamity pictures come from kCalamities, so each is placed and drawn
  // from one row.
  for (const auto& c : kCalamities) out.push_back({c.id, 'P', c.x, 276, 48, 24, c.image});
  out.push_back({kCityOfficers, 'B', 8, 328, 56, 32, 3361});
  out.push_back({IDOK, 'B', 432, 328, 72, 32, 3558});
  // GetControls returns a bare pointer with no length, so this row with id -1 marks the end and
  // must stay last.
  out.push_back({-1, 0, 0, 0, 0, 0, -1});
  return out;
}

// Fixed labels as x, y and text, closed by the row with a null text. They are tied to the value
// boxes by position alone, so moving a box means moving its caption here as well.
const CInfoDlg::Caption kCityCaptions[] = {
    {100, 60, "君主"},  {100, 84, "太守"},  {240, 60, "武將"},  {240, 84, "在野"},  {420, 80, "特產"},
    {12, 132, "開發"},  {12, 156, "商業"},  {12, 180, "治安"},  {12, 204, "技術"},  {12, 228, "城防"},
    {180, 132, "金"},   {180, 156, "糧"},   {180, 180, "人口"}, {180, 204, "兵"},   {180, 228, "預備"},
    {380, 156, "金錢"}, {452, 156, "兵糧"}, {308, 180, "收入"}, {308, 204, "支出"}, {308, 228, "收支"},
    {12, 280, "商人"},  {148, 280, "災害"}, {0, 0, nullptr}};

// The value texts that show "---" for no city.
constexpr int kCityValues[] = {4679, 4681, 4683, 4685, 4687, 4688, 4689, 4690,
                               4663, 4691, 4692, 4693, 4694, 4695, 4696, 4697};

// Gives the target as a city, or null when it is null, of another type or not valid. The type code
// has to be tested before the static_cast, which checks nothing itself.
CToshi* AsToshi(CGameObject* target) {
  auto* t = target && target->GetTypeCode() == TYPE_TOSHI ? static_cast<CToshi*>(target) : nullptr;
  return t && IsValidToshi(t) ? t : nullptr;
}
// The same narrowing for a force.
CKunshu* AsKunshu(CGameObject* target) {
  auto* k = target && target->GetTypeCode() == TYPE_KUNSHU ? static_cast<CKunshu*>(target) : nullptr;
  return k && IsValidKunshu(k) ? k : nullptr;
}

}  // namespace

// The target starts as the none object, so the validity tests in the handlers have something to
// look at before a city is set.
CToshiInfoDlg::CToshiInfoDlg() : CInfoDlg(78, 119, kIDD), m_toshi(NoneToshi()) {}

const CInfoDlg::Control* CToshiInfoDlg::GetControls() const {
  // Built on the first call and kept until the program ends, so the returned pointer stays good
  // and all windows of this class share one table.
  static const std::vector<Control> controls = MakeCityControls();
  return controls.data();
}
const CInfoDlg::Caption* CToshiInfoDlg::GetCaptions() const { return kCityCaptions; }

BOOL CToshiInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  // Comes after the base's own setup because it writes to the dialog's items.
  SetTargetObject(NoneToshi());
  return TRUE;
}

// The window can be given one target after another, so both branches have to cover the same items.
// An item left out of one would go on showing the previous city's value.
void CToshiInfoDlg::SetTargetObject(CGameObject* target) {
  CToshi* t = AsToshi(target);
  m_toshi = t ? t : NoneToshi();
  if (!t) {
    SetItemText(kCityName, "---");
    SetItemText(kProvince, "---");
    SetItemText(kCityReading, "");
    for (int id = kOwner; id <= kSpecialtyName; ++id) SetItemText(id, "---");
    for (int id : kCityValues) SetItemText(id, "---");
    // 4664 is the merchant and 4665 to 4670 are the six calamities, so a picture added outside
    // this range needs its own call.
    for (int id = 4664; id <= 4670; ++id) ShowItem(id, false);
    ShowItem(kFeature, false);
    ShowItem(kSpecialty, false);
    EnableItem(kCityOfficers, false);
    return;
  }
  SetItemText(kCityName, t->GetName());
  SetItemText(kCityReading, t->GetReading());
  CShuu* province = t->GetShuu();
  if (IsValidShuu(province))
    SetItemFormat(kProvince, "(%s)", province->GetName());
  else
    SetItemText(kProvince, "------");
  CKunshu* owner = t->GetKunshu();
  // A city without a valid force shows an empty owner, whereas a missing governor shows dashes.
  SetItemText(kOwner, IsValidKunshu(owner) ? owner->GetName() : "");
  CBushou* governor = t->GetTaishu();
  SetItemText(kGovernor, IsValidBushou(governor) ? governor->GetName() : "---");
  SetItemFormat(kServing, "%3d", t->CountServingBushou());
  SetItemFormat(kFree, "%3d", t->CountZaiyaBushou());
  const int specialty = t->GetTokusan();
  SetItemText(kSpecialtyName, TokusanName(specialty));
  // Development and commerce have a maximum of their own in each city; order, defence and
  // technology are shown against fixed ceilings of 100, 1000 and 1000.
  SetItemFormat(4679, "%4d/%4d", t->GetDevelopment(), t->GetDevelopmentMax());
  SetItemFormat(4681, "%4d/%4d", t->GetCommerce(), t->GetCommerceMax());
  SetItemFormat(4683, "%4d/%4d", t->GetPublicOrder(), 100);
  // Ids and rows part ways here: 4685 is the bottom row (y 228) and 4687 the one above it (y 204),
  // matching their captions.
  SetItemFormat(4685, "%4d/%4d", t->GetDefence(), 1000);
  SetItemFormat(4687, "%4d/%4d", t->GetTechnology(), 1000);
  SetItemFormat(4688, "%7d", t->GetGold());
  SetItemFormat(4689, "%7d", t->GetFood());
  SetItemFormat(4690, "%7d", t->GetPopulation());
  SetItemFormat(4663, "%8d", t->GetSoldiers());
  SetItemFormat(4691, "%7d", t->GetReserveTroops());
  // Each amount is read once, so the balances below are worked out from the same numbers that the
  // income and expense rows show. Gold goes in the left column, food in the right.
  const int goldIn = t->GetGoldIncome(), foodIn = t->GetFoodIncome();
  const int goldOut = t->GetSalaries(), foodOut = t->GetFoodConsumption();
  SetItemFormat(4692, "%7d", goldIn);
  SetItemFormat(4693, "%7d", foodIn);
  SetItemFormat(4694, "%7d", goldOut);
  SetItemFormat(4695, "%7d", foodOut);
  SetItemText(4696, FormatBalance(goldIn, goldOut));
  SetItemText(4697, FormatBalance(foodIn, foodOut));
  // A resident merchant is shown before a passing one.
  SetPictureImage(kMerchant, t->HasResidentMerchant() ? 3183 : t->HasMerchant() ? 3182 : -1);
  // The test is called through the member pointer in the row; -1 is passed in place of an image
  // when the calamity is absent.
  for (const auto& c : kCalamities) SetPictureImage(c.id, (t->*c.holds)() ? c.image : -1);
  const int feature = t->GetFeature();
  // Feature 3 gives image 3165, while 0, 5 or a negative value all give entry 0.
  SetPictureImage(kFeature, feature >= 1 && feature <= 4 ? kFeatureImages[feature] : kFeatureImages[0]);
  SetPictureImage(kSpecialty, specialty >= 0 && specialty < 7 ? kSpecialtyImages[specialty] : -1);
  // The list is gathered just to learn whether it is empty, which decides if the button can be
  // pressed; the click itself hands on the city, not this list.
  CBushouList officers(10);
  EnableItem(kCityOfficers, CollectToshiBushou(t, officers) > 0);
}

// The buttons and calamities have fixed messages and are answered before the city is checked, so a
// calamity's help does not depend on its being present. The rest depends on the city, and -1 means
// no message.
int CToshiInfoDlg::GetHelpMessage(int id) {
  if (id == kCityOfficers) return 37010;
  if (id == IDOK) return kCloseHelp;
  for (const auto& c : kCalamities)
    if (c.id == id) return c.help;
  if (!IsValidToshi(m_toshi)) return -1;
  // Tests in the same order as the picture, resident before passing, so help and picture agree.
  if (id == kMerchant) return m_toshi->HasResidentMerchant() ? 34067 : m_toshi->HasMerchant() ? 34068 : -1;
  if (id == kFeature) {
    const int feature = m_toshi->GetFeature();
    // Messages follow the feature number, so feature 3 gives 34065. Out of range there is no help,
    // even though the picture falls back to entry 0.
    return feature >= 0 && feature <= 4 ? 34062 + feature : -1;
  }
  if (id == kSpecialty) {
    const int specialty = m_toshi->GetTokusan();
    // Specialties 0 to 6 give 34075 to 34081, and any other value gets the next message, 34082.
    return specialty >= 0 && specialty < 7 ? 34075 + specialty : 34082;
  }
  return -1;
}

BOOL CToshiInfoDlg::OnCmdMsg(UINT id, int code) {
  if (id == kCityOfficers && code == BN_CLICKED) {
    if (IsValidToshi(m_toshi)) ShowInfo(TYPE_TOSHI, m_toshi, "CToshiBushouListInfoDlg");
    // The click counts as handled even when there is no valid city to show, so it does not go on
    // to the base.
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

// ---------------------------------------------------------------- force

namespace {

constexpr int kForceName = 4850, kForceRank = 4851, kOwnName = 4852, kContribution = 4853;
constexpr int kFriendLabel = 4854, kFriendship = 4855, kCityCount = 4856, kEmperor = 4869;
constexpr int kCitiesButton = 4873, kOfficersButton = 4874, kEquipmentButton = 4871;

// The emperor's picture has its image fixed here, so SetTargetObject just shows or hides it. The
// equipment button is the rightmost of its three neighbours, and hiding it leaves no gap between
// the others.
const CInfoDlg::Control kForceControls[] = {{kForceName, 'T', 76, 20, 64, 16, -1},
                                            {kForceRank, 'T', 76, 44, 80, 16, -1},
                                            {kOwnName, 'T', 76, 68, 96, 16, -1},
                                            {kContribution, 'T', 108, 104, 24, 16, -1},
                                            {kFriendLabel, 'T', 20, 128, 96, 32, -1},
                                            {kFriendship, 'T', 124, 144, 24, 16, -1},
                                            {kCityCount, 'T', 260, 20, 24, 16, -1},
                                            {4857, 'T', 260, 44, 24, 16, -1},
                                            {4859, 'T', 260, 96, 72, 16, -1},
                                            {4861, 'T', 260, 120, 72, 16, -1},
                                            {4865, 'T', 260, 144, 72, 16, -1},
                                            {kEmperor, 'P', 138, 101, 20, 20, 267},
                                            {kCitiesButton, 'B', 8, 192, 56, 32, 3412},
                                            {kOfficersButton, 'B', 72, 192, 56, 32, 3361},
                                            {kEquipmentButton, 'B', 136, 192, 56, 32, 3403},
                                            {IDOK, 'B', 272, 192, 72, 32, 3558},
                                            {-1, 0, 0, 0, 0, 0, -1}};

const CInfoDlg::Caption kForceCaptions[] = {
    {12, 20, "君主"},  {12, 44, "官位"}, {12, 68, "國號"}, {12, 104, "朝廷貢獻"}, {212, 20, "都市"},
    {212, 44, "武將"}, {212, 96, "金"},  {212, 120, "糧"}, {212, 144, "兵"},      {0, 0, nullptr}};

}  // namespace

CKunshuInfoDlg::CKunshuInfoDlg() : CInfoDlg(74, 108, kIDD), m_kunshu(NoneKunshu()) {}

const CInfoDlg::Control* CKunshuInfoDlg::GetControls() const { return kForceControls; }
const CInfoDlg::Caption* CKunshuInfoDlg::GetCaptions() const { return kForceCaptions; }

BOOL CKunshuInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  SetTargetObject(NoneKunshu());
  return TRUE;
}

// Follows the same pattern as the city window, but without a force the texts are left empty
// instead of dashed.
void CKunshuInfoDlg::SetTargetObject(CGameObject* target) {
  CKunshu* k = AsKunshu(target);
  m_kunshu = k ? k : NoneKunshu();
  if (!k) {
    for (int id : {kForceName, kForceRank, kOwnName, kContribution, kFriendLabel, kFriendship, kCityCount, 4857, 4859,
                   4861, 4865})
      SetItemText(id, "");
    ShowItem(kEmperor, false);
    ShowItem(kEquipmentButton, false);
    for (int id : {kEquipmentButton, kCitiesButton, kOfficersButton}) EnableItem(id, false);
    return;
  }
  SetItemText(kForceName, k->GetName());
  CRank* rank = k->GetRank();
  SetItemText(kForceRank, IsValidRank(rank) ? rank->GetName() : "");
  SetItemText(kOwnName, k->HasCustomName() ? k->GetCustomName() : "");
  SetItemFormat(kContribution, "%3d", k->GetCourtContribution());
  // The count is the force's own; the list behind 4873 is what the officer
  // whose turn it is knows of its cities and its allies'.
  SetItemFormat(kCityCount, "%3d", k->GetToshiCount());
  CToshiList cities(10);
  // This number decides whether the cities button can be pressed and does not feed the count shown
  // above, so the two may differ.
  const int cityCount = CollectKunshuToshi(k, cities);
  // Columns 34 to 37 supply ready-made texts for the rows captioned officers, gold, food and
  // soldiers, in that order.
  SetItemText(4857, k->GetColumnTextPtr(34));
  SetItemText(4859, k->GetColumnTextPtr(35));
  SetItemText(4861, k->GetColumnTextPtr(36));
  SetItemText(4865, k->GetColumnTextPtr(37));
  ShowItem(kEmperor, k->HoldsKoutei() != 0);
  // Friendship toward the force of the officer whose turn it is, when that
  // is another force.
  CBushou* turn = GetListTurnBushou();
  // Stays null when there is no valid turn officer, which leads to the branch that clears both
  // friendship items.
  CKunshu* his = IsValidBushou(turn) ? turn->GetKunshu() : nullptr;
  if (his && IsValidKunshu(his) && his != k) {
    // The line break fills the label's 32-pixel box with two lines, and the number at y 144 stands
    // beside the second.
    SetItemFormat(kFriendLabel, "與%s的\n友好度" /* 與%s的\n友好度 */, his->GetName());
    SetItemFormat(kFriendship, "%3d", k->GetFriendship(his));
  } else {
    SetItemText(kFriendLabel, "");
    SetItemText(kFriendship, "");
  }
  // The equipment list is a player's own.
  if (k->IsPlayer()) {
    CSoubiList equipment(10);
    // A player's force keeps the button in view even with no equipment, but it is then disabled.
    ShowItem(kEquipmentButton, true);
    EnableItem(kEquipmentButton, CollectKunshuSoubi(k, equipment) > 0);
  } else {
    ShowItem(kEquipmentButton, false);
    EnableItem(kEquipmentButton, false);
  }
  CBushouList officers(10);
  EnableItem(kCitiesButton, cityCount > 0);
  EnableItem(kOfficersButton, CollectKunshuBushou(k, officers) > 0);
}

// None of these messages depends on the force, so the target needs no check.
int CKunshuInfoDlg::GetHelpMessage(int id) {
  switch (id) {
    case IDOK:
      return kCloseHelp;
    case kEmperor:
      return 37014;
    case kEquipmentButton:
      return 37013;
    case kCitiesButton:
      return 37011;
    case kOfficersButton:
      return 37012;
    default:
      return -1;
  }
}

BOOL CKunshuInfoDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && (id == kCitiesButton || id == kOfficersButton || id == kEquipmentButton)) {
    const char* name = id == kCitiesButton     ? "CKunshuToshiListInfoDlg"
                       : id == kOfficersButton ? "CKunshuBushouListInfoDlg"
                                               : "CKunshuSoubiListInfoDlg";
    // All three buttons pass the same force and differ in the window they name. Without a valid
    // force nothing opens, yet the click still counts as handled.
    if (IsValidKunshu(m_kunshu)) ShowInfo(TYPE_KUNSHU, m_kunshu, name);
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

// Ctrl + right double-click on the force's own name: a player's ruler
// names his state.
void CKunshuInfoDlg::OnRButtonDblClk(UINT flags, CPoint pt) {
  CInfoDlg::OnRButtonDblClk(flags, pt);
  if (!(flags & MK_CONTROL) || !IsValidKunshu(m_kunshu)) return;
  // Holding Ctrl is not enough: the force's ruler must be valid and a player, or the double-click
  // does nothing more.
  CBushou* ruler = m_kunshu->GetRuler();
  if (!IsValidBushou(ruler) || !ruler->IsPlayer()) return;
  CWnd* own = GetDlgItem(kOwnName);
  if (!own) return;
  CRect r;
  own->GetWindowRect(&r);
  // GetWindowRect answers in screen coordinates while pt is relative to the dialog, so the
  // rectangle is converted before the hit test.
  ScreenToClient(&r);
  if (!r.PtInRect(pt)) return;
  // The world's name input keeps the byte limit and the name rules.
  InputKunshuName(m_kunshu);
  // The name is read back from the force, so the text is right whether or not the input changed
  // it.
  SetItemText(kOwnName, m_kunshu->HasCustomName() ? m_kunshu->GetCustomName() : "");
}

// ---------------------------------------------------------------- the force's cities

void CKunshuToshiListInfoDlg::SetTargetObject(CGameObject* target) {
  // The target is the force, not a city. The rows come from the same call that enables the cities
  // button in CKunshuInfoDlg, so a change to what it collects affects both.
  CToshiList list(10);
  CollectKunshuToshi(AsKunshu(target), list);
  FillList(list, 0, -1);
}
