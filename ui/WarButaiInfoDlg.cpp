/*
 * Shows one battle unit by drawing on two objects: the unit itself for its war values, and its
 * officer for names, abilities and health. The layout tables reach the base class through
 * GetControls and GetCaptions, and SetTargetObject then fills the controls they define. It keeps
 * the unit and the officer as a pair, both set or both null, and the help texts and the treasure
 * button read that pair later. The button windows are opened by class name and are closed again
 * before this window closes.
 */
#include "ui/WarButaiInfoDlg.h"

#include <iterator>
#include <vector>

#include "ui/BushouInfoDlg.h"
#include "ui/UiServices.h"
#include "ui/UnitOfficers.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Item.h"

IMPLEMENT_DYNCREATE(CWarButaiInfoDlg, CInfoDlg)

namespace {

constexpr int kFace = 4936, kFullName = 4900, kReading = 4901, kName = 4902, kActed = 4903;
constexpr int kArm = 4904, kForce = 4905, kCity = 4906, kStamina = 4907, kHealth = 4908;
// SetTargetObject adds 0 to 3 to kExperience, so the ids 4913 to 4916 must stay consecutive and in
// the order of kExperienceColumns.
constexpr int kAbility = 4909, kExperience = 4913, kTroop = 4917, kSoldiers = 4918, kWounded = 4919;
constexpr int kMerit = 4920, kOrderNo = 4921, kMobility = 4922, kTraining = 4923, kOrder = 4924;
constexpr int kPoints = 4931;
constexpr int kBiography = 4932, kSkills = 4933, kEquipment = 4934, kTreasures = 4935;
constexpr int kActedImage = 3233, kNotActedImage = 3240;

// The unit's columns the window reads (its mobility comes from the war).
enum : int {
  // These numbers index the columns of the unit. The bare column numbers in SetTargetObject belong
  // to the officer, where the same number means something else.
  kColArmy = 2,
  kColStance = 3,
  kColOrderNo = 4,
  kColTroop = 5,
  kColSoldiers = 6,
  kColWounded = 7,
  kColPoints = 9,
  kColStamina = 11,
  kColActed = 12,
  kColOrder = 24,
  kColMerit = 25,
};

// The condition pictures: control, image, unit column, the value that shows
// it, and the picture's place.
constexpr struct {
  // The value is compared for equality, not for being non-zero: the last row needs 2, so a 1 in
  // column 23 leaves picture 4930 hidden.
  int id, image, column, value;
  int x, y;
} kUnitStatus[6] = {{4925, 3230, 18, 1, 308, 236}, {4926, 3193, 19, 1, 348, 236}, {4927, 3196, 20, 1, 388, 236},
                    {4928, 3202, 22, 1, 308, 256}, {4929, 3224, 21, 1, 348, 256}, {4930, 3222, 23, 2, 388, 256}};

// Columns of the officer, in the order of the experience controls: index 2 puts column 20 into
// control 4915.
constexpr int kExperienceColumns[4] = {14, 17, 20, 23};

// The status pictures come from kUnitStatus, so each is placed and drawn
// from one row.
std::vector<CInfoDlg::Control> MakeUnitControls() {
  // A row holds the id, the kind (P picture, T text, B button), x, y, width, height and the image,
  // with -1 for no image.
  std::vector<CInfoDlg::Control> out = {
      {kFace, 'P', 28, 28, 96, 120, -1},
      {kFullName, 'T', 164, 20, 104, 16, -1},
      {kName, 'T', 44, 160, 64, 16, -1},
      {kReading, 'T', 276, 20, 80, 16, -1},
      {kActed, 'P', 416, 20, 16, 16, kNotActedImage},
      {kArm, 'T', 164, 60, 96, 16, -1},
      {kForce, 'T', 204, 88, 64, 16, -1},
      {kCity, 'T', 204, 112, 32, 16, -1},
      {kStamina, 'T', 204, 136, 56, 16, -1},
      {kHealth, 'T', 204, 160, 32, 16, -1},
      {4909, 'T', 336, 88, 64, 16, -1},
      {4910, 'T', 336, 112, 64, 16, -1},
      {4911, 'T', 336, 136, 64, 16, -1},
      {4912, 'T', 336, 160, 64, 16, -1},
      {4913, 'T', 408, 88, 24, 16, -1},
      {4914, 'T', 408, 112, 24, 16, -1},
      {4915, 'T', 408, 136, 24, 16, -1},
      {4916, 'T', 408, 160, 24, 16, -1},
      {kTroop, 'T', 72, 212, 48, 16, -1},
      {kSoldiers, 'T', 72, 236, 48, 16, -1},
      {kWounded, 'T', 72, 260, 48, 16, -1},
      {kMerit, 'T', 72, 284, 48, 16, -1},
      {kOrderNo, 'T', 212, 212, 24, 16, -1},
      {kMobility, 'T', 212, 236, 24, 16, -1},
      {kTraining, 'T', 212, 260, 24, 16, -1},
      {kOrder, 'T', 308, 212, 32, 16, -1},
      {kPoints, 'T', 372, 284, 24, 16, -1},
  };
  for (const auto& c : kUnitStatus) out.push_back({c.id, 'P', c.x, c.y, 40, 20, c.image});
  // The buttons go in last because their final row, with id -1, ends the whole table. GetControls
  // returns a bare pointer without a count, so a row added after it would lie beyond the end mark.
  const CInfoDlg::Control buttons[] = {
      {kBiography, 'B', 8, 328, 56, 32, 3387},   {kSkills, 'B', 72, 328, 56, 32, 3410},
      {kEquipment, 'B', 136, 328, 56, 32, 3403}, {kTreasures, 'B', 200, 328, 56, 32, 3380},
      {IDOK, 'B', 376, 328, 72, 32, 3558},       {-1, 0, 0, 0, 0, 0, -1}};
  out.insert(out.end(), std::begin(buttons), std::end(buttons));
  return out;
}

const CInfoDlg::Caption kUnitCaptions[] = {
    {164, 88, "勢力"},  {164, 112, "所在"},   {164, 136, "體力"}, {164, 160, "健康"}, {296, 88, "武力"},
    {296, 112, "智力"}, {296, 136, "政治"},   {296, 160, "魅力"}, {20, 212, "兵種"},  {20, 236, "兵數"},
    {20, 260, "傷兵"},  {20, 284, "戰功"},    {140, 212, "行動"}, {140, 236, "移動"}, {140, 260, "訓練"},
    {260, 212, "命令"}, {300, 284, "計策點"}, {0, 0, nullptr}};

// Every text the window fills.
constexpr int kUnitTexts[] = {kFullName, kName,  kReading, kArm,      kForce,    kCity,  kStamina, kHealth, 4909,
                              4910,      4911,   4912,     4913,      4914,      4915,   4916,     kTroop,  kSoldiers,
                              kWounded,  kMerit, kOrderNo, kMobility, kTraining, kOrder, kPoints};

// Returns the column's text as a value, so that two columns can be joined in one expression, as
// for the army and stance.
CString UnitText(CGameObject* unit, int column) {
  CString text;
  unit->GetColumnText(column, text);
  return text;
}

}  // namespace

CWarButaiInfoDlg::CWarButaiInfoDlg() : CInfoDlg(72, 121, kIDD) {}

const CInfoDlg::Control* CWarButaiInfoDlg::GetControls() const {
  // Built at the first call and kept until the program ends, so the returned pointer stays valid
  // for all windows of this class.
  static const std::vector<Control> controls = MakeUnitControls();
  return controls.data();
}
const CInfoDlg::Caption* CWarButaiInfoDlg::GetCaptions() const { return kUnitCaptions; }

BOOL CWarButaiInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  // The window starts in its empty state, with the four buttons off, until a unit is set.
  SetTargetObject(nullptr);
  return TRUE;
}

void CWarButaiInfoDlg::SetTargetObject(CGameObject* target) {
  // An object of another type is treated like no object at all. The officer is looked up only for
  // a real unit, and an invalid one also leads to the empty window, so the code after this block
  // can use both pointers unchecked.
  CGameObject* unit = target && target->GetTypeCode() == TYPE_WARBUTAI ? target : nullptr;
  CBushou* b = unit ? GetWarButaiOfficer(unit) : nullptr;
  if (!b || !IsValidBushou(b)) {
    m_unit = nullptr;
    m_officer = nullptr;
    ShowItem(kFace, false);
    ShowItem(kActed, false);
    // The name and troop kind are cleared too: a window left showing the
    // last unit's name would pass for that unit's.
    for (int id : kUnitTexts) SetItemText(id, "");
    for (const auto& s : kUnitStatus) ShowItem(s.id, false);
    for (int id : {kBiography, kSkills, kEquipment, kTreasures}) EnableItem(id, false);
    return;
  }
  m_unit = unit;
  m_officer = b;
  SetPictureImage(kFace, b->GetFaceImageId());
  SetItemText(kFullName, FullNameAndStyle(b));
  SetItemText(kName, b->GetColumnTextPtr(2));
  SetItemText(kReading, b->GetColumnTextPtr(5));
  // Exactly 1 means acted; other values give the second picture. GetHelpMessage makes the same
  // test, so change both together.
  SetPictureImage(kActed, unit->GetColumnValue(kColActed) == 1 ? kActedImage : kNotActedImage);
  SetItemText(kArm, UnitText(unit, kColArmy) + UnitText(unit, kColStance));
  SetItemText(kForce, b->GetColumnTextPtr(42));
  SetItemText(kCity, b->GetColumnTextPtr(41));
  // The padding keeps the figures right-aligned: a stamina of 85 reads " 85/100".
  SetItemFormat(kStamina, "%3d/100", unit->GetColumnValue(kColStamina));
  SetItemFormat(kHealth, "%4s", b->GetColumnTextPtr(53));
  SetAbilityTexts(4909, b);
  for (int i = 0; i < 4; ++i) SetItemFormat(kExperience + i, "%3s", b->GetColumnTextPtr(kExperienceColumns[i]));
  SetItemText(kTroop, UnitText(unit, kColTroop));
  // One blank and five places give six characters up to 99999, so the soldiers, wounded and merit
  // figures line up below each other.
  SetItemFormat(kSoldiers, " %5d", unit->GetColumnValue(kColSoldiers));
  SetItemFormat(kWounded, " %5d", unit->GetColumnValue(kColWounded));
  SetItemFormat(kMerit, " %5d", unit->GetColumnValue(kColMerit));
  SetItemText(kOrderNo, UnitText(unit, kColOrderNo));
  SetItemFormat(kMobility, " %2d", UiServices().unitOfficers->MobilityOf(unit));
  SetItemFormat(kTraining, "%3s", b->GetColumnTextPtr(32));
  SetItemText(kOrder, UnitText(unit, kColOrder));
  SetItemFormat(kPoints, "%3d", unit->GetColumnValue(kColPoints));
  for (const auto& s : kUnitStatus) {
    SetPictureImage(s.id, s.image);
    // Visibility is set after the image, so the comparison has the last word on whether the
    // picture shows.
    ShowItem(s.id, unit->GetColumnValue(s.column) == s.value);
  }
  // The treasure button depends on the officer's items, while the other three need no more than a
  // valid officer.
  EnableItem(kTreasures, b->CountItems() > 0);
  for (int id : {kBiography, kSkills, kEquipment}) EnableItem(id, true);
}

// Only the acted mark has a help text; the face and the status pictures let
// the clicks through to the window.
bool CWarButaiInfoDlg::PictureNotifies(int id) const { return id == kActed; }

int CWarButaiInfoDlg::GetHelpMessage(int id) {
  switch (id) {
    case IDOK:
      return kCloseHelp;
    case kBiography:
      return 37004;
    case kSkills:
      return 37005;
    case kEquipment:
      return 37006;
    case kTreasures:
      return 37007;
    case kActed:
      // Without a unit there is no column to read, so the mark has no help text.
      if (!m_unit) return -1;
      return m_unit->GetColumnValue(kColActed) == 1 ? 37028 : 37029;
    default:
      return -1;
  }
}

// Clicks on the four buttons end here with TRUE; everything else, the closing button included,
// goes to the base class.
BOOL CWarButaiInfoDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) switch (id) {
      case kTreasures:
        // The officer is checked again because he may have become invalid since the window was
        // filled. The items are counted afresh too: one opens directly, two or more open the list,
        // and none opens nothing.
        if (m_officer && IsValidBushou(m_officer)) {
          CItemList items(10);
          const int count = m_officer->CollectItems(items);
          if (count == 1)
            ShowInfo(TYPE_ITEM, items.GetHead(), "CItemInfoDlg");
          else if (count > 1)
            ShowInfoWindow("CWarButaiItemListInfoDlg", true);
        }
        return TRUE;
      case kEquipment:
        ShowInfoWindow("CWarButaiSoubiInfoDlg", true);
        return TRUE;
      case kBiography:
        ShowInfoWindow("CWarButaiRetsudenInfoDlg", true);
        return TRUE;
      case kSkills:
        ShowInfoWindow("CWarButaiSkillInfoDlg", true);
        return TRUE;
      default:
        break;
    }
  return CInfoDlg::OnCmdMsg(id, code);
}

// The unit's treasure, treasure-list, equipment, biography and skill
// windows close with it.
void CWarButaiInfoDlg::CloseSubWindows() {
  // This list has to match the windows opened in OnCmdMsg; a window added there and not here would
  // stay open after its unit's window closed.
  for (const char* name : {"CItemInfoDlg", "CWarButaiItemListInfoDlg", "CWarButaiSoubiInfoDlg",
                           "CWarButaiRetsudenInfoDlg", "CWarButaiSkillInfoDlg"})
    ShowInfoWindow(name, false);
}
void CWarButaiInfoDlg::OnOK() {
  CloseSubWindows();
  CInfoDlg::OnOK();
}
void CWarButaiInfoDlg::OnCancel() {
  CloseSubWindows();
  CInfoDlg::OnCancel();
}
