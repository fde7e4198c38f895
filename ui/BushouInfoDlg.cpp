/*
 * Fills the windows that describe one officer: a main window and three small ones for equipment,
 * skills and biography, with variants that start from a battle unit. Control tables give each
 * window its layout, and SetTargetObject pushes the officer's values into those controls by id,
 * falling back to an empty state for a null, wrongly typed or invalid target. The main window
 * keeps the officer in m_bushou, which FillPanels, the help lookup and the button handler read
 * later, so it is set first. Its buttons open the small windows by class name, and closing it
 * closes them too.
 */
#include "ui/BushouInfoDlg.h"

#include <iterator>
#include <vector>

#include "ui/CustomSlider.h"
#include "ui/UiServices.h"
#include "ui/UnitOfficers.h"
#include "world/Bushou.h"
#include "world/GameObjectList.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Shougou.h"
#include "world/SkillIconRow.h"

IMPLEMENT_DYNCREATE(CBushouInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CBushouHeikaItemInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CBushouSkillInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CBushouRetsudenInfoDlg, CInfoDlg)

namespace {

constexpr int kFace = 4602, kFullName = 4600, kReading = 4601, kName = 4646, kSex = 4645;
// Each of these is the first of four consecutive ids, one per ability in the order war,
// intelligence, politics, charisma, so ability i is reached by adding i.
constexpr int kAbilityText = 4609, kAbilityBar = 4605, kExperience = 4613;
constexpr int kActionState = 4617, kSoldiers = 4618, kTraining = 4619;
constexpr int kRankPanel = 4647, kGoldPanel = 4648;
constexpr int kTreasures = 4640, kEquipment = 4641, kSkills = 4642, kBiography = 4643;

// The troop kinds: control, image, help when usable (the next id when not).
constexpr struct {
  // The position in the table is the troop kind, and kind n is tested as bit 1u << n, so the rows
  // can't be reordered by id. Row 1 is control 4626, for example, and asks CanUseHeika for bit 2.
  int id, x, y, image, help;
} kTroops[8] = {{4620, 348, 244, 3208, 34046}, {4626, 420, 244, 3271, 34048}, {4621, 348, 292, 3228, 34050},
                {4622, 348, 316, 3266, 34052}, {4623, 348, 268, 3200, 34054}, {4625, 420, 292, 3251, 34056},
                {4624, 420, 268, 3205, 34058}, {4627, 420, 316, 3274, 34060}};

// Standing values: control and the officer column it shows, with its form.
constexpr struct {
  // Control 4630 has no row here because its text comes from GetStatusName and not from an officer
  // column.
  int id, column;
  const char* format;
} kStanding[] = {{4628, 42, "%s"},  {4629, 41, "%s"},  {4631, 27, "%s"},  {4632, 24, "%5s"}, {4633, 28, "%5s"},
                 {4634, 29, "%5s"}, {4635, 30, "%5s"}, {4636, 53, "%4s"}, {4637, 11, "%5s"}, {4638, 10, "%5s"}};

constexpr int kExperienceColumns[4] = {14, 17, 20, 23};

// The troop-kind pictures come from kTroops, so their places and images are
// set in one table.
std::vector<CInfoDlg::Control> MakeOfficerControls() {
  // A row holds id, kind letter, place, size and image, with -1 where no image is set; the last
  // row's id of -1 marks the end of the table, so new rows must go before it.
  std::vector<CInfoDlg::Control> out = {
      {kFace, 'P', 28, 28, 96, 120, -1},
      {kFullName, 'T', 164, 20, 104, 16, -1},
      {kReading, 'T', 276, 20, 80, 16, -1},
      {kName, 'T', 44, 160, 64, 16, -1},
      {kSex, 'T', 204, 92, 40, 16, -1},
      {4609, 'T', 60, 252, 64, 16, -1},
      {4610, 'T', 60, 276, 64, 16, -1},
      {4611, 'T', 60, 300, 64, 16, -1},
      {4612, 'T', 60, 324, 64, 16, -1},
      {4605, 'V', 132, 257, 112, 8, -1},
      {4606, 'V', 132, 281, 112, 8, -1},
      {4607, 'V', 132, 305, 112, 8, -1},
      {4608, 'V', 132, 329, 112, 8, -1},
      {4613, 'T', 252, 252, 24, 16, -1},
      {4614, 'T', 252, 276, 24, 16, -1},
      {4615, 'T', 252, 300, 24, 16, -1},
      {4616, 'T', 252, 324, 24, 16, -1},
      {kActionState, 'P', 420, 20, 16, 16, 3239},  // clear of the close and help buttons
      {kSoldiers, 'T', 348, 212, 40, 16, -1},
      {kTraining, 'T', 452, 212, 24, 16, -1},
  };
  for (const auto& troop : kTroops) out.push_back({troop.id, 'P', troop.x, troop.y, 72, 24, troop.image});
  const CInfoDlg::Control rest[] = {{4628, 'T', 412, 56, 64, 16, -1},
                                    {4629, 'T', 308, 56, 32, 16, -1},
                                    {4630, 'T', 204, 56, 32, 16, -1},
                                    {4631, 'T', 412, 92, 48, 16, -1},
                                    {4632, 'T', 308, 92, 40, 16, -1},
                                    {4633, 'T', 308, 116, 40, 16, -1},
                                    {4634, 'T', 308, 164, 40, 16, -1},
                                    {4635, 'T', 204, 164, 40, 16, -1},
                                    {4636, 'T', 204, 116, 40, 16, -1},
                                    {4637, 'T', 204, 140, 40, 16, -1},
                                    {4638, 'T', 308, 140, 40, 16, -1},
                                    {kRankPanel, 'N', 368, 112, 128, 24, -1},
                                    {kGoldPanel, 'N', 368, 160, 120, 24, -1},
                                    {kTreasures, 'B', 200, 368, 56, 32, 3380},
                                    {kEquipment, 'B', 136, 368, 56, 32, 3403},
                                    {kSkills, 'B', 72, 368, 56, 32, 3410},
                                    {kBiography, 'B', 8, 368, 56, 32, 3387},
                                    {IDOK, 'B', 432, 368, 72, 32, 3558},
                                    {-1, 0, 0, 0, 0, 0, -1}};
  out.insert(out.end(), std::begin(rest), std::end(rest));
  return out;
}

const CInfoDlg::Caption kOfficerCaptions[] = {
    {164, 56, "身分"},  {268, 56, "所在"},  {372, 56, "勢力"},  {164, 92, "性別"},  {268, 92, "忠誠"},
    {372, 92, "階級"},  {164, 116, "健康"}, {268, 116, "俸祿"}, {164, 140, "年齡"}, {268, 140, "仕官"},
    {164, 164, "名聲"}, {268, 164, "功績"}, {20, 252, "武力"},  {20, 276, "智力"},  {20, 300, "政治"},
    {20, 324, "魅力"},  {248, 232, "經驗"}, {308, 212, "兵數"}, {412, 212, "訓練"}, {348, 188, "兵種"},
    {0, 0, nullptr}};

CBushou* AsBushou(CGameObject* target) {
  // The type code is checked before the cast, since a target may be some other game object;
  // callers get null for every unusable target and need only one test.
  auto* b = target && target->GetTypeCode() == TYPE_BUSHOU ? static_cast<CBushou*>(target) : nullptr;
  return b && IsValidBushou(b) ? b : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- officer

CBushouInfoDlg::CBushouInfoDlg() : CInfoDlg(63, 103, kIDD), m_bushou(NoneBushou()) {}

const CInfoDlg::Control* CBushouInfoDlg::GetControls() const {
  // The vector is static so that the pointer handed out stays good after the return; the table is
  // built once, on the first call.
  static const std::vector<Control> controls = MakeOfficerControls();
  return controls.data();
}
const CInfoDlg::Caption* CBushouInfoDlg::GetCaptions() const { return kOfficerCaptions; }

BOOL CBushouInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  for (const auto& troop : kTroops)
    if (CInfoPicture* picture = GetPicture(troop.id)) picture->SetGrey(true);
  SetTargetObject(NoneBushou());
  return TRUE;
}

// Shows an officer or, when AsBushou rejects the target, the empty state. m_bushou is then set to
// the none officer, which lets the other methods test it with IsValidBushou alone.
void CBushouInfoDlg::SetTargetObject(CGameObject* target) {
  CBushou* b = AsBushou(target);
  m_bushou = b ? b : NoneBushou();
  if (!b) {
    ShowItem(kFace, false);
    for (int id : {kFullName, 4609, 4610, 4611, 4612, 4613, 4614, 4615, 4616, kActionState, kSoldiers, kTraining})
      SetItemText(id, "---");
    SetItemText(kReading, "");
    for (const auto& troop : kTroops)
      if (CInfoPicture* picture = GetPicture(troop.id)) picture->SetGrey(true);
    for (int id = 4628; id <= 4638; ++id) SetItemText(id, "");
    FillPanels(false);
    for (int id : {kTreasures, kEquipment, kSkills, kBiography}) EnableItem(id, false);
    return;
  }
  SetPictureImage(kFace, b->GetFaceImageId());
  SetItemText(kFullName, FullNameAndStyle(b));
  SetItemText(kName, b->GetColumnTextPtr(2));
  SetItemText(kReading, b->GetColumnTextPtr(5));
  SetItemText(kSex, b->GetColumnTextPtr(52));
  // The abilities in use with what his treasures add.
  SetAbilityTexts(4609, b);
  // The order must match the control runs from kAbilityBar and kExperience: intelligence is
  // values[1], goes to bar 4606 and has its experience in control 4614.
  const int values[4] = {b->GetWar(), b->GetIntelligence(), b->GetPolitics(), b->GetCharisma()};
  for (int i = 0; i < 4; ++i) {
    if (CValueCtrl* bar = GetBar(kAbilityBar + i)) bar->SetValue(values[i]);
    SetItemFormat(kExperience + i, "%3s", b->GetColumnTextPtr(kExperienceColumns[i]));
  }
  SetItemFormat(kSoldiers, "%5s", b->GetColumnTextPtr(31));
  SetItemFormat(kTraining, "%3s", b->GetColumnTextPtr(32));
  for (const auto& row : kStanding) SetItemFormat(row.id, row.format, b->GetColumnTextPtr(row.column));
  SetItemText(4630, b->GetStatusName());
  // A troop kind he can't lead stays visible but grey. Kind 2 is bit 4 and control 4621, by its
  // position in kTroops.
  for (int kind = 0; kind < 8; ++kind)
    if (CInfoPicture* picture = GetPicture(kTroops[kind].id)) picture->SetGrey(!b->CanUseHeika(1u << kind));
  // FillPanels reads m_bushou and not a parameter, so this has to come after the assignment above.
  FillPanels(true);
  SetPictureImage(kActionState, b->IsActionLocked() ? 3232 : 3239);
  // The empty state writes dashes into this control; they are cleared here so that they don't
  // remain with the picture.
  SetItemText(kActionState, "");
  EnableItem(kTreasures, b->CountItems() > 0);
  for (int id : {kEquipment, kSkills, kBiography}) EnableItem(id, true);
}

// The rank or title panel and the gold or intimacy panel.
void CBushouInfoDlg::FillPanels(bool valid) {
  CInfoPanel* rank = GetPanel(kRankPanel);
  CInfoPanel* gold = GetPanel(kGoldPanel);
  if (!rank || !gold) return;
  if (!valid) {
    rank->SetPanel(64, "", 44, 4);
    gold->SetPanel(65, "", 44, 4);
    rank->ShowWindow(SW_HIDE);
    gold->ShowWindow(SW_HIDE);
    return;
  }
  CBushou* b = m_bushou;
  CKunshu* force = b->GetKunshu();
  // An officer of status 0 with a valid force shows text from the force; anyone else, including
  // status 0 without a valid force, shows his own column 26. The validity test must come before
  // the force is read.
  if (b->GetStatus() == 0 && IsValidKunshu(force))
    rank->SetPanel(64, force->GetColumnTextPtr(6), 44, 4);
  else
    rank->SetPanel(67, b->GetColumnTextPtr(26), 44, 4);
  char text[32];
  if (b->IsPlayer()) {
    std::snprintf(text, sizeof text, "%7d", b->GetGold());
    gold->SetPanel(66, text, 60, 4);
  } else {
    std::snprintf(text, sizeof text, "%3s", b->GetColumnTextPtr(127));
    gold->SetPanel(65, text, 44, 4);
  }
  rank->ShowWindow(SW_SHOWNA);
  gold->ShowWindow(SW_SHOWNA);
}

// Buttons are answered first because their help doesn't depend on the officer. The rest is looked
// up for m_bushou, and -1 means there is no message.
int CBushouInfoDlg::GetHelpMessage(int id) {
  switch (id) {
    case IDOK:
      return kCloseHelp;
    case IDCANCEL:
      return 29001;
    case kTreasures:
      return 37007;
    case kEquipment:
      return 37006;
    case kSkills:
      return 37005;
    case kBiography:
      return 37004;
    default:
      break;
  }
  if (!IsValidBushou(m_bushou)) return -1;
  if (id == kActionState) return m_bushou->IsActionLocked() ? 37008 : 37009;
  // Help ids come in pairs: control 4621 is kind 2 and gives 34050 when he can lead it, 34051 when
  // he can't.
  for (int kind = 0; kind < 8; ++kind)
    if (kTroops[kind].id == id) return kTroops[kind].help + (m_bushou->CanUseHeika(1u << kind) ? 0 : 1);
  return -1;
}

BOOL CBushouInfoDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) switch (id) {
      case kTreasures:
        if (IsValidBushou(m_bushou)) {
          CItemList items(10);
          // One treasure opens its own window directly, several open the list window, and none
          // opens nothing. The click counts as handled in each case.
          const int count = m_bushou->CollectItems(items);
          if (count == 1)
            ShowInfo(TYPE_ITEM, items.GetHead(), "CItemInfoDlg");
          else if (count > 1)
            ShowInfo(TYPE_BUSHOU, m_bushou, "CBushouItemListInfoDlg");
        }
        return TRUE;
      // No officer is passed along for these three windows; they are opened by name and take the
      // focus officer of the window manager.
      case kEquipment:
        ShowInfoWindow("CBushouHeikaItemInfoDlg", true);
        return TRUE;
      case kSkills:
        ShowInfoWindow("CBushouSkillInfoDlg", true);
        return TRUE;
      case kBiography:
        ShowInfoWindow("CBushouRetsudenInfoDlg", true);
        return TRUE;
      default:
        break;
    }
  return CInfoDlg::OnCmdMsg(id, code);
}

// The troop kinds and the action state have help texts; the face lets the
// clicks through to the window (the title's gesture below).
bool CBushouInfoDlg::PictureNotifies(int id) const { return id == kActionState || (id >= 4620 && id <= 4627); }

// Ctrl + right double-click on the face: the player names his officer's
// title.
void CBushouInfoDlg::OnRButtonDblClk(UINT flags, CPoint pt) {
  CInfoDlg::OnRButtonDblClk(flags, pt);
  // The title can only be entered for the player's own officer; with any other, or without Ctrl,
  // the gesture ends with the base handling.
  if (!(flags & MK_CONTROL) || !IsValidBushou(m_bushou) || !m_bushou->IsPlayer()) return;
  CWnd* face = GetDlgItem(kFace);
  if (!face) return;
  CRect r;
  // GetWindowRect answers in screen coordinates and pt is in client coordinates, so the rectangle
  // is converted before the hit test.
  face->GetWindowRect(&r);
  ScreenToClient(&r);
  if (!r.PtInRect(pt)) return;
  // When the input succeeds the whole window is filled again, so that the texts pick up the new
  // title.
  if (InputPlayerTitle(m_bushou)) SetTargetObject(m_bushou);
}

// His treasure, treasure-list, equipment, biography and skill windows close
// with him.
void CBushouInfoDlg::CloseSubWindows() {
  for (const char* name : {"CItemInfoDlg", "CBushouItemListInfoDlg", "CBushouHeikaItemInfoDlg",
                           "CBushouRetsudenInfoDlg", "CBushouSkillInfoDlg"})
    ShowInfoWindow(name, false);
}
void CBushouInfoDlg::OnOK() {
  CloseSubWindows();
  CInfoDlg::OnOK();
}
void CBushouInfoDlg::OnCancel() {
  CloseSubWindows();
  CInfoDlg::OnCancel();
}

// ---------------------------------------------------------------- equipment

namespace {
constexpr int kEquipmentName = 4740;
// The index is the equipment's bit for HasSoubi and its offset from help id 34000; the place in
// the window is independent of it. Index 0 is control 4749, drawn fifth in the upper row, with
// help 34000.
constexpr struct {
  int id, x, y, image;
} kEquipmentItems[14] = {{4749, 200, 32, 3272}, {4741, 8, 32, 3270},   {4742, 56, 32, 3226},  {4743, 104, 32, 3194},
                         {4744, 152, 32, 3267}, {4745, 8, 56, 3199},   {4750, 248, 32, 3247}, {4746, 56, 56, 3252},
                         {4747, 104, 56, 3206}, {4751, 296, 32, 3223}, {4748, 152, 56, 3273}, {4752, 200, 56, 3242},
                         {4753, 248, 56, 3243}, {4754, 296, 56, 3248}};

std::vector<CInfoDlg::Control> MakeEquipmentControls() {
  std::vector<CInfoDlg::Control> out = {{kEquipmentName, 'T', 8, 8, 64, 16, -1}};
  for (const auto& e : kEquipmentItems) out.push_back({e.id, 'P', e.x, e.y, 48, 24, e.image});
  out.push_back({IDOK, 'B', 272, 96, 72, 32, 3558});
  out.push_back({-1, 0, 0, 0, 0, 0, -1});
  return out;
}

constexpr int kSkillName = 4760, kFirstSkill = 4761;
std::vector<CInfoDlg::Control> MakeSkillControls() {
  std::vector<CInfoDlg::Control> out = {{kSkillName, 'T', 8, 8, 64, 16, -1}};
  // Eight icons to a row, each 40 by 24: skill 10 lands at x 8 + 40 * 2 = 88 and y 32 + 24 * 1 =
  // 56, with id 4771.
  for (int s = 0; s < 32; ++s)
    out.push_back({kFirstSkill + s, 'P', 8 + 40 * (s % 8), 32 + 24 * (s / 8), 40, 24, GetSkillIconImage(s)});
  out.push_back({IDOK, 'B', 256, 144, 72, 32, 3558});
  out.push_back({-1, 0, 0, 0, 0, 0, -1});
  return out;
}

constexpr int kBiographyName = 4730, kBiographyText = 4731;
const CInfoDlg::Control kBiographyControls[] = {{kBiographyName, 'T', 8, 8, 64, 16, -1},
                                                {kBiographyText, 'T', 8, 32, 288, 64, -1},
                                                {IDOK, 'B', 224, 112, 72, 32, 3558},
                                                {-1, 0, 0, 0, 0, 0, -1}};
}  // namespace

CBushouHeikaItemInfoDlg::CBushouHeikaItemInfoDlg() : CInfoDlg(62, 104, kIDD) {}

const CInfoDlg::Control* CBushouHeikaItemInfoDlg::GetControls() const {
  static const std::vector<Control> controls = MakeEquipmentControls();
  return controls.data();
}

BOOL CBushouHeikaItemInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  // The call is virtual: in the battle-unit variant it reaches the override, which turns a null
  // unit into the none officer and so ends in the same empty state.
  SetTargetObject(nullptr);
  return TRUE;
}

void CBushouHeikaItemInfoDlg::SetTargetObject(CGameObject* target) {
  CBushou* b = AsBushou(target);
  SetItemText(kEquipmentName, b ? b->GetName() : "---");
  // Everything is grey without an officer; otherwise index 5, for example, tests bit 32 and sets
  // control 4745.
  for (int n = 0; n < 14; ++n)
    if (CInfoPicture* picture = GetPicture(kEquipmentItems[n].id)) picture->SetGrey(!b || !b->HasSoubi(1u << n));
}

int CBushouHeikaItemInfoDlg::GetHelpMessage(int id) {
  // The help is the same whether he owns the piece or not: control 4750 is index 6 and gives
  // 34006. Other ids go to the base.
  for (int n = 0; n < 14; ++n)
    if (kEquipmentItems[n].id == id) return 34000 + n;
  return CInfoDlg::GetHelpMessage(id);
}

CBushouSkillInfoDlg::CBushouSkillInfoDlg() : CInfoDlg(71, 116, kIDD) {}

const CInfoDlg::Control* CBushouSkillInfoDlg::GetControls() const {
  static const std::vector<Control> controls = MakeSkillControls();
  return controls.data();
}

BOOL CBushouSkillInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  SetTargetObject(nullptr);
  return TRUE;
}

void CBushouSkillInfoDlg::SetTargetObject(CGameObject* target) {
  CBushou* b = AsBushou(target);
  SetItemText(kSkillName, b ? b->GetName() : "");
  // The shift works on an unsigned 1 because skill 31 uses bit 31, the sign bit of a signed int.
  for (int s = 0; s < 32; ++s)
    if (CInfoPicture* picture = GetPicture(kFirstSkill + s)) picture->SetGrey(!b || !b->HasSkill(1u << s));
}

int CBushouSkillInfoDlg::GetHelpMessage(int id) {
  if (id >= kFirstSkill && id < kFirstSkill + 32) return GetSkillIconMessage(id - kFirstSkill);
  return CInfoDlg::GetHelpMessage(id);
}

CBushouRetsudenInfoDlg::CBushouRetsudenInfoDlg() : CInfoDlg(70, 113, kIDD) {}

const CInfoDlg::Control* CBushouRetsudenInfoDlg::GetControls() const { return kBiographyControls; }

BOOL CBushouRetsudenInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  SetTargetObject(nullptr);
  return TRUE;
}

void CBushouRetsudenInfoDlg::SetTargetObject(CGameObject* target) {
  CBushou* b = AsBushou(target);
  CString biography;
  if (b) b->GetRetsuden(biography);
  SetItemText(kBiographyName, b ? b->GetName() : "");
  SetItemText(kBiographyText, biography);
}

// ---------------------------------------------------------------- battle units

IMPLEMENT_DYNCREATE(CWarButaiSoubiInfoDlg, CBushouHeikaItemInfoDlg)
IMPLEMENT_DYNCREATE(CWarButaiSkillInfoDlg, CBushouSkillInfoDlg)
IMPLEMENT_DYNCREATE(CWarButaiRetsudenInfoDlg, CBushouRetsudenInfoDlg)

CBushou* GetWarButaiOfficer(CGameObject* unit) {
  // The lookup is skipped for a null unit, and a null or invalid answer becomes the none officer,
  // so the result has one form for every failure.
  CBushou* b = unit ? UiServices().unitOfficers->OfficerOf(unit) : nullptr;
  return b && IsValidBushou(b) ? b : NoneBushou();
}

// Swaps the unit for its officer and hands him to the base class by qualified name; a plain call
// would come back to this override.
void CWarButaiSoubiInfoDlg::SetTargetObject(CGameObject* unit) {
  CBushouHeikaItemInfoDlg::SetTargetObject(GetWarButaiOfficer(unit));
}
void CWarButaiSkillInfoDlg::SetTargetObject(CGameObject* unit) {
  CBushouSkillInfoDlg::SetTargetObject(GetWarButaiOfficer(unit));
}
void CWarButaiRetsudenInfoDlg::SetTargetObject(CGameObject* unit) {
  CBushouRetsudenInfoDlg::SetTargetObject(GetWarButaiOfficer(unit));
}
