/*
 * Runs the page on which the player picks the officer to play. Two modes list historical or new
 * officers at once; the other two wait for a click on the force or city map. SetMode resets maps,
 * list and panels, map messages lead to ChooseForce or ChooseCity, and list messages to
 * OnListChanged, which enables OK for exactly one checked officer. The list filters take their
 * year and chosen id from file-level variables, which must be set before a list is filled. Answer
 * ends the page: 1 with the officer's id, 0 for back, 2 after a new force was edited.
 */
#include "startup/RulerPage.h"

#include "app/TavoDoc.h"
#include "engine/MessageFormat.h"
#include "startup/CityPage.h"
#include "startup/NewForceDlg.h"
#include "startup/ScenarioPage.h"
#include "startup/StartupController.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CStartupSelectKunshuDlg, CStartupDlg)

namespace {
// Any number of rows may be checked; OK wants exactly one.
constexpr int kMaxChecked = 620;
// 身份 勢力 所在 武力 智力 政治 魅力 性別 年齡
constexpr BYTE kColumns[9] = {130, 42, 41, 12, 15, 18, 21, 52, 11};
// The picture controls' slots in the page's notify objects.
constexpr int kPanelSlot = 0, kOfficerSlot = 1, kHeadingSlot = 2;

int g_ageYear = 0;
// Read as a city id by IsInChosenCity and as a force id by IsInChosenForce, so it must be set
// together with the matching filter.
int g_chosen = -1;

// Reads b without a check, so callers test IsValidBushou first. The test relies on the statuses
// between the two bounds being consecutive.
bool IsActive(const CBushou* b) { return b->GetStatus() >= STATUS_KUNSHU && b->GetStatus() <= STATUS_ZAIYA; }

// Adapts a test on an officer to the callback form the lists take. The callback has no room for a
// context, hence one small wrapper for each test below.
int Filter(ListArg* block, bool (*test)(const CBushou*)) { return test(ListElement<CBushou>(block)) ? 1 : 0; }
int HistoricalFilter(ListArg* b) { return Filter(b, &ruler_page::IsHistoricalChoice); }
int NewOfficerFilter(ListArg* b) { return Filter(b, &ruler_page::IsNewOfficerChoice); }
int CityFilter(ListArg* b) { return Filter(b, &ruler_page::IsInChosenCity); }
int ForceFilter(ListArg* b) { return Filter(b, &ruler_page::IsInChosenForce); }
int RankKeyOf(ListArg* b) { return ruler_page::RankKey(ListElement<CBushou>(b)); }

CGameData* Data() { return GetGameDataOfDoc(); }

int StartYear() {
  CGameRecord* record = DocGameRecord();
  return IsValidGameRecord(record) ? record->GetStartYear() : 0;
}
}  // namespace

namespace ruler_page {
void SetAgeYear(int year) { g_ageYear = year; }
void SetChosenIndex(int index) { g_chosen = index; }

bool IsHistoricalChoice(const CBushou* b) { return IsValidBushou(b) && b->IsHistorical() && IsActive(b); }

bool IsNewOfficerChoice(const CBushou* b) {
  if (!IsValidBushou(b) || b->IsHistorical()) return false;
  // Waiting officers count as new officers although IsActive turns them down.
  if (b->GetStatus() != STATUS_WAITING && !IsActive(b)) return false;
  // The year of birth counts as the first year: in 190 an officer born in 176 is 15 and passes,
  // one born in 177 is 14 and does not.
  const int age = g_ageYear - b->GetBirthYear() + 1;
  return age >= 15 && age <= 99;
}

bool IsInChosenCity(const CBushou* b) {
  if (!IsValidBushou(b) || !IsActive(b)) return false;
  const CToshi* city = b->GetToshi();
  return IsValidToshi(city) && city->GetId() == g_chosen;
}

bool IsInChosenForce(const CBushou* b) {
  // The range ends at STATUS_IPPAN rather than STATUS_ZAIYA, so this is not the test IsActive
  // makes for the city list.
  if (!IsValidBushou(b) || b->GetStatus() < STATUS_KUNSHU || b->GetStatus() > STATUS_IPPAN) return false;
  const CKunshu* force = b->GetKunshu();
  return IsValidKunshu(force) && force->GetId() == g_chosen;
}

// Sorts by standing (column 130) first and by place (column 41) within it, as long as places stay
// below 54: standing 1 at place 53 gives 107, standing 2 at place 0 gives 108.
int RankKey(const CBushou* b) { return b->GetColumnValue(41) + 54 * b->GetColumnValue(130); }
}  // namespace ruler_page

CStartupSelectKunshuDlg::CStartupSelectKunshuDlg(ScenarioChoice* choice, NewForceSetup* forces, CWnd* parent)
    : CStartupDlg(2934, -1, 0x2000, kIDD, parent), m_choice(choice), m_forces(forces) {}

CStartupSelectKunshuDlg::~CStartupSelectKunshuDlg() = default;

const ControlLayout* CStartupSelectKunshuDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kForceMap, 120, 156, 400, 360},  {kCityMap, 120, 156, 400, 360},   {kList, 529, 157, 374, 358},
      {kHistorical, 528, 120, 76, 32},  {kByForce, 608, 120, 76, 32},     {kByCity, 688, 120, 76, 32},
      {kNewOfficers, 768, 120, 76, 32}, {kNewForce, 528, 636, 60, 40},    {kNewForce + 1, 592, 636, 60, 40},
      {kNewForce + 2, 656, 636, 60, 40}, {kPicture, 528, 92, 232, 24},    {kOk, 752, 636, 76, 36},
      {kBack, 832, 636, 76, 36},        {kPanel, 112, 516, 416, 120},     {kOfficerPanel, 523, 516, 388, 120},
      {kHeading, 116, 95, 408, 56},     {-1, 0, 0, 0, 0}};
  return kLayout;
}

CDIBRadioButton& CStartupSelectKunshuDlg::GetModeButton(int id) {
  switch (id) {
    case kByForce: return m_byForce;
    case kByCity: return m_byCity;
    case kNewOfficers: return m_newOfficers;
    // Any other id, kHistorical included, yields the historical button.
    default: return m_historical;
  }
}

BOOL CStartupSelectKunshuDlg::OnInitDialog() {
  m_list.SetCustomTab(kColumns, 9, "");
  m_list.SubclassDlgItem(kList, this);
  m_list.PrepareWindow();
  m_byForce.SubclassDlgItem(kByForce, this);
  m_byCity.SubclassDlgItem(kByCity, this);
  m_historical.SubclassDlgItem(kHistorical, this);
  m_newOfficers.SubclassDlgItem(kNewOfficers, this);
  for (int k = 0; k < 3; ++k) m_newForce[k].SubclassDlgItem(kNewForce + k, this);
  m_ok.SubclassDlgItem(kOk, this);
  m_back.SubclassDlgItem(kBack, this);
  m_picture.SubclassDlgItem(kPicture, this);
  CStartupDlg::OnInitDialog();

  m_byForce.SetImage(3064, FALSE);
  m_byCity.SetImage(3079, FALSE);
  m_historical.SetImage(3083, FALSE);
  m_newOfficers.SetImage(3084, FALSE);
  for (int k = 0; k < 3; ++k) m_newForce[k].SetImage(3068 + k, FALSE);
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_back.SetImage(2981, FALSE);
  m_back.SetRegionMode(1, FALSE);
  m_picture.SetImageId(2966);

  SetupPicture(kPanel, kPanelSlot, 2965, 0, 0, 416, 120);
  if (CWnd* panel = GetDlgItem(kPanel)) panel->ShowWindow(SW_HIDE);
  SetupPicture(kOfficerPanel, kOfficerSlot, 2963, 0, 0, 388, 120);
  SetupPicture(kHeading, kHeadingSlot, 2964, 0, 0, 408, 56);
  if (m_choice) {
    const ScenarioChoice& c = *m_choice;
    // S%d %3d年%2d月 %s, the EX scenarios as EXS%d
    const CString heading =
        IsExScenarioNumber(c.number)
            ? FormatMessageText("EXS%d %3d年%2d月 %s", {c.number - 99, c.startYear, c.startMonth, c.title})
            : FormatMessageText("S%d %3d年%2d月 %s", {c.number + 1, c.startYear, c.startMonth, c.title});
    AddPanelText(kHeading, heading, 0, 20, 400, DT_CENTER);
  }

  m_forceMap.SubclassDlgItem(kForceMap, this);
  m_cityMap.SubclassDlgItem(kCityMap, this);

  // The year has to be set before the list is filled, since NewOfficerFilter works out ages from
  // it.
  ruler_page::SetAgeYear(StartYear());
  CBushouList candidates;
  candidates.SetAllIf0(&NewOfficerFilter, 0);
  // With no new officer to offer, the mode cannot be entered at all.
  m_newOfficers.EnableWindow(candidates.IsEmpty() ? FALSE : TRUE);

  // Comes after the maps, the list and OK are attached to their controls, because SetMode works on
  // all of them.
  SetMode(kModeHistorical);
  m_back.EnableWindow(TRUE);
  for (int k = 0; k < 3; ++k) {
    bool any = false;
    if (m_forces) {
      // This dialog is never shown. Its constructor copies the set-up, and GetRulerCandidates
      // needs only that copy and the game data, so it can tell whether force k still has anyone to
      // rule it.
      CStartupNewKunshuDlg probe(m_forces, k, nullptr);
      CBushouList rulers;
      any = probe.GetRulerCandidates(rulers) > 0;
    }
    m_newForce[k].EnableWindow(any ? TRUE : FALSE);
  }
  return TRUE;
}

void CStartupSelectKunshuDlg::OnDestroy() {
  m_shown.RemoveAll();
  m_chosen.RemoveAll();
  CStartupDlg::OnDestroy();
}

// Clears the selection on both maps, then shows and enables just one of them. Which one depends on
// m_mode, so SetMode must assign that first.
void CStartupSelectKunshuDlg::ResetMaps(bool citiesSelectable, bool forcesSelectable) {
  for (int c = 0; c < 54; ++c) {
    m_cityMap.SetToshiSelected(c, 0, 0);
    m_cityMap.EnableToshi(c, citiesSelectable ? 1 : 0, 0);
  }
  CGameData* data = Data();
  for (int f = 0; data && f < 54; ++f) {
    CKunshu* force = data->GetKunshu(f);
    // Forces that hold no city are passed over, and their entries on the map stay as they are.
    if (!IsValidKunshu(force) || force->GetToshiCount() == 0) continue;
    m_forceMap.SetKunshuSelected(f, 0, 0);
    m_forceMap.EnableKunshu(f, forcesSelectable ? 1 : 0, 0);
  }
  const bool byForce = m_mode == kModeForce;
  m_forceMap.EnableWindow(byForce ? TRUE : FALSE);
  m_forceMap.ShowWindow(byForce ? SW_SHOW : SW_HIDE);
  m_cityMap.EnableWindow(byForce ? FALSE : TRUE);
  m_cityMap.ShowWindow(byForce ? SW_HIDE : SW_SHOW);
  m_forceMap.Invalidate(FALSE);
  m_cityMap.Invalidate(FALSE);
}

void CStartupSelectKunshuDlg::SetMode(int mode) {
  // The position in this array is the mode number, so the order must agree with the kMode
  // constants.
  static constexpr int kButtons[4] = {kByForce, kByCity, kHistorical, kNewOfficers};
  for (int k = 0; k < 4; ++k) GetModeButton(kButtons[k]).SetCheck(k == mode ? 1 : 0);
  m_mode = mode;
  m_shown.RemoveAll();
  m_chosen.RemoveAll();
  CWnd* panel = GetDlgItem(kPanel);
  switch (mode) {
    case kModeForce:
    case kModeCity:
      // Cities become selectable in both modes, which does no harm in force mode, as the city map
      // is then hidden and disabled.
      ResetMaps(true, mode == kModeForce);
      SetPanelBackground(kPanel, CropStartupImage(mode == kModeForce ? 2965 : 2968, 0, 0, 416, 120));
      ClearPanel(kPanel);
      if (panel) panel->ShowWindow(SW_SHOW);
      break;
    default:
      // In the two officer modes the city map stays in view but nothing on it can be selected, and
      // the list is filled at once.
      ResetMaps(false, false);
      if (mode == kModeNew) {
        ruler_page::SetAgeYear(StartYear());
        m_shown.SetAllIf0(&NewOfficerFilter, 0);
      } else {
        m_shown.SetAllIf0(&HistoricalFilter, 0);
      }
      if (panel) panel->ShowWindow(SW_HIDE);
      break;
  }
  // In force and city mode m_shown is still empty here; the list fills once the map reports a
  // choice.
  ReloadList();
  ClearPanel(kOfficerPanel);
  // Comes after the reload so that it has the last word over any LVN_ITEMCHANGED the reload
  // raises, whose handler sets the button too.
  m_ok.EnableWindow(FALSE);
}

void CStartupSelectKunshuDlg::ReloadList() {
  // Painting is held back while the rows are replaced. Switching it on again does not repaint by
  // itself, hence the Invalidate.
  m_list.SendMessage(WM_SETREDRAW, 0, 0);
  m_list.SetObjectList(m_shown, kMaxChecked, nullptr, -1);
  m_list.SendMessage(WM_SETREDRAW, 1, 0);
  m_list.Invalidate();
  // Both callers empty m_chosen beforehand, so the reloaded list starts with nobody checked.
  m_list.CheckObjects(m_chosen);
}

void CStartupSelectKunshuDlg::ShowChosen(int index, ListPredicate filter) {
  // The filter reads this index, so it must be stored before SetAllIf0 runs.
  ruler_page::SetChosenIndex(index);
  m_shown.RemoveAll();
  m_chosen.RemoveAll();
  m_shown.SetAllIf0(filter, 0);
  m_shown.Sort0(&RankKeyOf, 0);
  ReloadList();
  m_ok.EnableWindow(FALSE);
}

void CStartupSelectKunshuDlg::ChooseCity(int city) {
  ShowChosen(city, &CityFilter);
  CGameData* data = Data();
  // Without game data a null city is passed, which leaves the panel empty.
  ShowCityPanel(data ? data->GetToshi(city) : nullptr);
}

void CStartupSelectKunshuDlg::ChooseForce(int force) {
  ShowChosen(force, &ForceFilter);
  CGameData* data = Data();
  ShowForcePanel(data ? data->GetKunshu(force) : nullptr);
}

void CStartupSelectKunshuDlg::OnListChanged() {
  CBushouList checked;
  m_list.GetCheckedObjects(checked);
  // No officer checked and several checked both give null, which empties the officer panel and
  // disables OK.
  CBushou* one = checked.GetCount() == 1 ? checked.GetHead() : nullptr;
  ShowOfficerPanel(one);
  m_ok.EnableWindow(IsValidBushou(one) ? TRUE : FALSE);
}

// ------------------------------------------------------------------ panels

BOOL CStartupSelectKunshuDlg::IsPanelShown() {
  CWnd* panel = GetDlgItem(kPanel);
  // Reads the control's own style bit; IsWindowVisible would also report false while a parent
  // window is hidden.
  return panel && (panel->GetStyle() & WS_VISIBLE) != 0;
}

void CStartupSelectKunshuDlg::ShowForcePanel(CKunshu* force) {
  ClearPanel(kPanel);
  if (!IsValidKunshu(force)) return;
  AddPanelText(kPanel, force->GetName(), 88, 40, 64, DT_LEFT);
  // A force without a rank or a custom name leaves that line blank; the other lines keep their
  // positions.
  if (force->GetRank()) AddPanelText(kPanel, force->GetRankName(), 88, 64, 80, DT_LEFT);
  if (force->HasCustomName()) AddPanelText(kPanel, force->GetCustomName(), 88, 88, 96, DT_LEFT);
  // The figures are padded to nine places, so that in a fixed-width font their last digits line up
  // although the text is set to the left.
  AddPanelText(kPanel, FormatMessageText("%9d", {force->GetTotalGold()}), 288, 40, 72, DT_LEFT);
  AddPanelText(kPanel, FormatMessageText("%9d", {force->GetTotalFood()}), 288, 64, 72, DT_LEFT);
  AddPanelText(kPanel, FormatMessageText("%9d", {force->GetTotalSoldiers()}), 288, 88, 72, DT_LEFT);
}

void CStartupSelectKunshuDlg::ShowCityPanel(CToshi* city) {
  ClearPanel(kPanel);
  if (!IsValidToshi(city)) return;
  // Where each of the city's figures goes on the panel, and its width.
  struct Place {
    int x, y, width;
  };
  // One place for each figure, in the order StartupCityFigures returns them; the array there and
  // this table must change together.
  static constexpr Place kPlaces[10] = {{24, 40, 32},  {64, 40, 56},  {64, 64, 64},  {64, 88, 64},  {192, 40, 72},
                                        {192, 64, 72}, {192, 88, 72}, {328, 40, 56}, {328, 64, 56}, {328, 88, 56}};
  const std::array<CString, 10> figures = StartupCityFigures(city);
  for (std::size_t k = 0; k < figures.size(); ++k)
    AddPanelText(kPanel, figures[k], kPlaces[k].x, kPlaces[k].y, kPlaces[k].width, DT_LEFT);
}

void CStartupSelectKunshuDlg::ShowOfficerPanel(CBushou* officer) {
  ClearPanel(kOfficerPanel);
  if (!IsValidBushou(officer)) return;
  CString text;
  officer->GetRetsuden(text);
  // An empty biography is replaced by one full-width space, so the panel is never given an empty
  // text.
  AddPanelFreeText(kOfficerPanel, text.IsEmpty() ? "　" : text.GetString(), 39, 31);
  AddPanelText(kOfficerPanel, officer->GetName(), 105, 12, 64, DT_CENTER);
}

// ------------------------------------------------------------------ input

BOOL CStartupSelectKunshuDlg::OnCmdMsg(UINT id, int code) {
  const int cid = static_cast<int>(id);
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  // Clicks that arrive while the page is disabled are swallowed.
  if (!IsWindowEnabled()) return TRUE;
  switch (cid) {
    case kByForce: SetMode(kModeForce); return TRUE;
    case kByCity: SetMode(kModeCity); return TRUE;
    case kHistorical: SetMode(kModeHistorical); return TRUE;
    case kNewOfficers: SetMode(kModeNew); return TRUE;
    case kOk: {
      m_list.GetCheckedObjects(m_chosen);
      // The loop empties m_chosen and keeps the id taken last. If nobody is checked, -1 remains
      // and the page stays open without an answer.
      int last = -1;
      while (!m_chosen.IsEmpty()) last = m_chosen.RemoveHead()->GetId();
      if (last >= 0) Answer(1, last);
      return TRUE;
    }
    case kBack:
      m_chosen.RemoveAll();
      Answer(0);
      return TRUE;
    // The three ids are consecutive, so the distance from kNewForce is the force number, 0 to 2.
    // Any result but 1, as after a cancel, leaves the page as it is.
    case kNewForce:
    case kNewForce + 1:
    case kNewForce + 2:
      // The new-force dialog behind buttons 4072-4074.
      if (m_forces && StartupServices().newForce->Run(m_forces, cid - kNewForce) == 1) Answer(2);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CStartupSelectKunshuDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (!hdr) return CStartupDlg::OnNotify(wParam, lParam, result);
  const int from = static_cast<int>(hdr->idFrom);
  if (from == kCityMap || from == kForceMap) {
    // The maps send a structure of their own that carries the city or force number, so the cast is
    // valid only for these two senders.
    const int value = reinterpret_cast<MiddleMapNotify*>(lParam)->value;
    const UINT code = hdr->code;
    // Codes 1 and 2 come from the city map, 3 and 4 from the force map. 1 and 3 bring a choice; 2
    // and 4 only disable OK and leave the list and panel alone.
    if (from == kCityMap && code == 1) ChooseCity(value);
    else if (from == kForceMap && code == 3) ChooseForce(value);
    else if ((from == kCityMap && code == 2) || (from == kForceMap && code == 4)) m_ok.EnableWindow(FALSE);
    if (result) *result = 0;
    return TRUE;
  }
  // Item changes are reported for the list as a whole: OnListChanged counts the check marks anew
  // instead of using the item in the message.
  if (from == kList && hdr->code == LVN_ITEMCHANGED) {
    OnListChanged();
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

// The page keeps pointers to the scenario choice and the new forces, not copies, so both must
// outlive it.
CStartupDlg* MakeRulerPage(const StartupPageArgs& args) {
  return new CStartupSelectKunshuDlg(args.scenario, args.forces, nullptr);
}
