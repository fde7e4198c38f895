/*
 * Shows the dialogs for donating and withdrawing gold, training, seeking and recommending, and
 * holds the choice until the command reads it. OnInitDialog creates the controls and sets the
 * first choice; clicks and slider moves then change it through setters that clamp or reject
 * unsuitable values. After a change the dialog requests an update, and UpdateContents rewrites the
 * texts and enables the execute button according to CanExecute. Cancelling clears the choice, so
 * the command finds nothing to act on even if it looks at the dialog afterwards.
 */
#include "commands/player/PersonalDialogs.h"

#include <algorithm>
#include <vector>

#include "commands/actions/PersonalAction.h"
#include "commands/actions/SeekActions.h"
#include "commands/actions/TanrenAction.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/PlayerCommand.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

namespace {

// A control placed through CommandLayoutRect is looked up by its id, so a new control needs a row
// here. Each layout table closes with a row of id -1.
constexpr ControlLayout kEnzouLayout[] = {
    {CEnzouDlg::kSliderId, 80, 56, 176, 24},
    {CEnzouDlg::kOwnGoldId, 80, 88, 128, 16},
    {CEnzouDlg::kCityGoldId, 80, 112, 128, 16},
    {-1, 0, 0, 0, 0},
};

constexpr ControlLayout kTanrenLayout[] = {
    {6026, 20, 72, 64, 16},   {6023, 20, 100, 72, 24},  {6024, 20, 132, 72, 24},  {6022, 20, 164, 72, 24},
    {6025, 20, 196, 72, 24},  {6028, 108, 104, 24, 16}, {6029, 108, 136, 24, 16}, {6027, 108, 168, 24, 16},
    {6030, 108, 200, 24, 16}, {6032, 148, 104, 24, 16}, {6033, 148, 136, 24, 16}, {6031, 148, 168, 24, 16},
    {6034, 148, 200, 24, 16}, {6035, 212, 68, 72, 24},  {6036, 292, 72, 64, 16},  {6038, 356, 104, 24, 16},
    {6039, 356, 136, 24, 16}, {6037, 356, 168, 24, 16}, {6040, 356, 200, 24, 16}, {6041, 212, 100, 96, 120},
    {-1, 0, 0, 0, 0},
};

constexpr ControlLayout kTanbouLayout[] = {
    {CTanbouDlg::kCityId, 8, 56, 72, 24},
    {CTanbouDlg::kCityNameId, 88, 60, 32, 16},
    {-1, 0, 0, 0, 0},
};

constexpr ControlLayout kSuisenLayout[] = {
    {CSuisenDlg::kOfficerId, 8, 56, 72, 24},
    {CSuisenDlg::kOfficerNameId, 88, 60, 64, 16},
    {CSuisenDlg::kRulerId, 8, 88, 168, 16},
    {-1, 0, 0, 0, 0},
};

// The abilities in the order of the lists and statics: war, intelligence,
// politics, charisma; their buttons, pictures and help lines.
constexpr int kAbilities[4] = {kTanrenWar, kTanrenIntelligence, kTanrenPolitics, kTanrenCharisma};
constexpr int kAbilityButtons[4] = {6023, 6024, 6022, 6025};
constexpr int kAbilityImages[4] = {3512, 3514, 3546, 3539};
constexpr int kAbilityHelp[4] = {33053, 33054, 33055, 33056};
constexpr const char* kAbilityNames[4] = {"武力", "智力", "政治", "魅力"};  // 武力 智力 政治 魅力
// The arrays run in parallel by ability index, though the ids do not ascend. Politics, index 2,
// uses button 6022, base value 6027, experience 6031 and teacher value 6037. Reordering one array
// alone would mix the abilities up.
constexpr int kBaseIds[4] = {6028, 6029, 6027, 6030};
constexpr int kExpIds[4] = {6032, 6033, 6031, 6034};
constexpr int kTeacherBaseIds[4] = {6038, 6039, 6037, 6040};

// A none city or officer counts as 0 gold, so the dialog's limits can be worked out without a
// separate test.
int CityGold(const CToshi* city) { return IsValidToshi(city) ? city->GetGold() : 0; }
int OwnGold(const CBushou* b) { return IsValidBushou(b) ? b->GetGold() : 0; }

CString Number(int n) {
  CString s;
  s.Format("%d", n);
  return s;
}

// Higher keys first, ties in list order.
template <class Key>
void SortDescending(CBushouList& list, Key key) {
  // Sorts a copy and refills the list from it. The cast demands that the list hold nothing but
  // officers.
  std::vector<CBushou*> v;
  for (CGameObject* o : list) v.push_back(static_cast<CBushou*>(o));
  std::stable_sort(v.begin(), v.end(), [&](CBushou* a, CBushou* b) { return key(a) > key(b); });
  list.RemoveAll();
  for (CBushou* b : v) list.AddTail(b);
}

}  // namespace

// ---- donation and withdrawal ----

CEnzouDlg::CEnzouDlg(CBushou* officer, CWnd* parent) : CEnzouDlg(CMD_DONATE, officer, 49, 131, parent) {}

// Shared by donation and withdrawal, which differ in index and images. The first transfer waits
// for InitChoice, because calls to overridable methods from this constructor would not reach the
// withdrawal's versions.
CEnzouDlg::CEnzouDlg(int index, CBushou* officer, int frameImage, int titleImage, CWnd* parent)
    : CCommandReportDlg(index, officer, frameImage, titleImage, TRUE, kIDD, parent),
      m_cityGold(CityGold(GetCity())),
      m_ownGold(OwnGold(officer)) {}

// The money goes to or comes from the city where the officer stands.
CToshi* CEnzouDlg::GetCity() const { return IsValidBushou(m_pSubject) ? m_pSubject->GetToshi() : NoneToshi(); }

// Moves delta gold from officer to city in the preview figures; a negative delta moves it back.
// From city 500 and own 80, a delta of 30 gives 530 and 50, and a following -10 gives 520 and 60.
// Neither side drops below 0 or rises above the cap.
void CEnzouDlg::Transfer(int& city, int& own, int delta) {
  if (delta >= 1) {
    city = MinInt(city + delta, kGoldCap);
    own = MaxInt(own - delta, 0);
  } else {
    city = MaxInt(city + delta, 0);
    own = MinInt(own - delta, kGoldCap);
  }
}

int CEnzouDlg::GetMinAmount() { return 10; }
// An officer with 300 gold can give up to 300, one with 12000 only 10000.
int CEnzouDlg::GetMaxAmount() { return MinInt(OwnGold(m_pSubject), 10000); }

// Reloads the real gold before transferring the minimum, so that repeated calls do not pile up.
// With city 500 and own 200 the donation opens at 510 and 190.
void CEnzouDlg::InitChoice() {
  m_cityGold = CityGold(GetCity());
  m_ownGold = OwnGold(m_pSubject);
  m_position = GetMinAmount();
  Transfer(m_cityGold, m_ownGold, m_position);
}

// Transfers only the difference from the old position: going from 10 to 50 moves 40, and back to
// 30 moves -20. The position must therefore be stored after the transfer, and always together with
// it. Values below the minimum are accepted here and left for CanExecute to refuse.
void CEnzouDlg::SetPosition(int position) {
  const int p = ClampInt(position, 0, MaxInt(GetMaxAmount(), 0));
  Transfer(m_cityGold, m_ownGold, p - m_position);
  m_position = p;
}

// If the gold at hand is below the minimum, the upper limit lies under the lower one and no
// position passes.
bool CEnzouDlg::CanExecute() { return m_position >= GetMinAmount() && m_position <= GetMaxAmount(); }

const ControlLayout* CEnzouDlg::GetControlLayout() { return kEnzouLayout; }

BOOL CEnzouDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    // The help ids come from methods, so the withdrawal can show its own texts through this same
    // code.
    text = FormatWorldMessage(GetDialogHelpId());
    return TRUE;
  }
  if (id == kSliderId) {
    text = FormatWorldMessage(GetSliderHelpId());
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CEnzouDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateStatic(m_ownText, "", CommandLayoutRect(*this, kOwnGoldId), kOwnGoldId);
  CreateStatic(m_cityText, "", CommandLayoutRect(*this, kCityGoldId), kCityGoldId);
  m_ownText.ModifyStyle(0, SS_RIGHT);
  m_cityText.ModifyStyle(0, SS_RIGHT);
  // Has to come before the slider is set up, which takes its starting position from m_position.
  InitChoice();
  // If the slider cannot be attached, the dialog still opens with the minimum amount set by
  // InitChoice.
  if (m_slider.AttachDlgItem(kSliderId, this)) {
    m_slider.MoveWindow(CommandLayoutRect(*this, kSliderId), FALSE);
    m_slider.SetRange(0, MaxInt(GetMaxAmount(), 0), FALSE);
    // The track starts at 0 but the marked part starts at the minimum: with 300 gold a donation
    // has the range 0 to 300 and the selection 10 to 300.
    m_slider.SetSelRange(GetMinAmount(), MaxInt(GetMaxAmount(), 0), FALSE);
    m_slider.SetPos(m_position);
  }
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CEnzouDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  // The header pointer is tested before its code is read; other notifications go on to the base
  // class.
  if (hdr && static_cast<int>(wParam) == kSliderId && hdr->code == 1) {
    SetPosition(m_slider.GetPos());
    RequestUpdate(kUpdateAll, FALSE);
    return TRUE;
  }
  return CCommandReportDlg::OnNotify(wParam, lParam, result);
}

void CEnzouDlg::UpdateContents(int /*flags*/) {
  // Passes the real gold and the previewed gold side by side, so the text can show the change.
  SetChangeText(&m_cityText, CityGold(GetCity()), m_cityGold, 7, 7);
  SetChangeText(&m_ownText, OwnGold(m_pSubject), m_ownGold, 7, 7);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CEnzouDlg::OnOK() {
  // Reads the slider once more before confirming, so the final position counts even if no
  // notification announced it. The window test covers a slider that was never attached.
  if (m_slider.m_hWnd) m_position = m_slider.GetPos();
  Confirm();
  CCommandReportDlg::OnOK();
}

void CEnzouDlg::OnCancel() {
  // The donation and withdrawal commands also refuse an amount of 0, so nothing is carried out.
  m_amount = 0;
  CCommandReportDlg::OnCancel();
}

CRyoushutsuDlg::CRyoushutsuDlg(CBushou* officer, CWnd* parent) : CEnzouDlg(CMD_WITHDRAW, officer, 44, 127, parent) {}

// The donation's transfer with the sides exchanged: from city 500 and own 80, a delta of 30 gives
// 470 and 110. A negative delta returns gold to the city.
void CRyoushutsuDlg::Transfer(int& city, int& own, int delta) {
  if (delta >= 1) {
    city = MaxInt(city - delta, 0);
    own = MinInt(own + delta, kGoldCap);
  } else {
    city = MinInt(city - delta, kGoldCap);
    own = MaxInt(own + delta, 0);
  }
}

int CRyoushutsuDlg::GetMinAmount() { return 1; }
// Limited by the city's gold, not the officer's: a city with 300 allows 300, one with 12000 allows
// 10000.
int CRyoushutsuDlg::GetMaxAmount() { return MinInt(CityGold(GetCity()), 10000); }

// ---- training ----

CTanrenDlg::CTanrenDlg(CBushou* officer, CWnd* parent)
    : CCommandReportDlg(CMD_DRILL, officer, 54, 138, TRUE, kIDD, parent), m_teacher(NoneBushou()) {}

// Finds the teachers for all four abilities in advance, so changing the ability only switches
// lists. No ability or teacher is chosen at first.
void CTanrenDlg::InitChoice() {
  for (int i = 0; i < 4; ++i) {
    const int ability = kAbilities[i];
    FindTanrenTeachers(m_teachers[i], m_pSubject, ability);
    // The higher base value comes first, then the lower officer number: at base 90, officer 10
    // gets 55800 + 610 = 56410 and officer 20 gets 56400.
    SortDescending(m_teachers[i], [ability](CBushou* b) {
      return static_cast<long long>(GetTanrenBase(b, ability)) * 620 + MaxInt(620 - b->GetId(), 0);
    });
  }
  m_ability = -1;
  m_teacher = NoneBushou();
}

// An ability that has reached 100 can no longer be trained, and an unknown ability code is refused
// as well.
bool CTanrenDlg::CanSelect(int ability) const {
  return TanrenAbilityIndex(ability) >= 0 && GetTanrenBase(m_pSubject, ability) < 100;
}

const CBushouList& CTanrenDlg::GetTeachers(int ability) const {
  const int i = TanrenAbilityIndex(ability);
  // An unknown ability falls back to the first list instead of indexing with -1, so callers test
  // m_ability before relying on the result.
  return m_teachers[i >= 0 ? i : 0];
}

// Drops the teacher, since he was picked from the list of the former ability and may be missing
// from the new one. A refused ability leaves both choices as they were.
void CTanrenDlg::SelectAbility(int ability) {
  if (!CanSelect(ability)) return;
  m_ability = ability;
  m_teacher = NoneBushou();
}

// A teacher is accepted only after an ability is set, and only from that ability's list.
void CTanrenDlg::SetTeacher(CBushou* teacher) {
  if (m_ability < 0 || !IsValidBushou(teacher) || !GetTeachers(m_ability).Contains(teacher)) return;
  m_teacher = teacher;
}

const ControlLayout* CTanrenDlg::GetControlLayout() { return kTanrenLayout; }

BOOL CTanrenDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33051);
    return TRUE;
  }
  if (id == kTeacherId) {
    // The message takes the number of available teachers, which is 0 until an ability is selected.
    text = FormatWorldMessageEx(33052, {}, {m_ability >= 0 ? GetTeachers(m_ability).GetCount() : 0});
    return TRUE;
  }
  for (int i = 0; i < 4; ++i)
    if (id == kAbilityButtons[i]) {
      text = FormatWorldMessage(kAbilityHelp[i]);
      return TRUE;
    }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CTanrenDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  // Fills the teacher lists and clears the choice before any control can be clicked.
  InitChoice();
  CreateStatic(m_name, m_pSubject->GetName(), CommandLayoutRect(*this, kNameId), kNameId);
  // The four ability faces and the teacher's are plain pictures with no
  // words on them, so each button writes its own caption over its face.
  for (int i = 0; i < 4; ++i) {
    m_abilityButtons[i].CreateButton(kAbilityNames[i], WS_VISIBLE | WS_TABSTOP, CommandLayoutRect(*this, kAbilityButtons[i]), this,
                                     kAbilityButtons[i]);
    m_abilityButtons[i].SetImage(kAbilityImages[i], FALSE, TRUE);
    m_abilityButtons[i].SetCheck(0, FALSE);
    m_abilityButtons[i].EnableWindow(CanSelect(kAbilities[i]));
    CreateStatic(m_base[i], Number(GetTanrenBase(m_pSubject, kAbilities[i])), CommandLayoutRect(*this, kBaseIds[i]),
                 kBaseIds[i]);
    CreateStatic(m_exp[i], Number(GetTanrenExp(m_pSubject, kAbilities[i])), CommandLayoutRect(*this, kExpIds[i]),
                 kExpIds[i]);
    CreateStatic(m_teacherBase[i], "", CommandLayoutRect(*this, kTeacherBaseIds[i]), kTeacherBaseIds[i]);
  }
  CreateButton(m_teacherButton, "指導", CommandLayoutRect(*this, kTeacherId), kTeacherId, 3391);
  // Stays disabled until an ability with at least one teacher is selected.
  m_teacherButton.EnableWindow(FALSE);
  CreateStatic(m_teacherName, "", CommandLayoutRect(*this, kTeacherNameId), kTeacherNameId);
  m_face.Create("Static", "", WS_CHILD | WS_VISIBLE, CommandLayoutRect(*this, kFaceId), this, kFaceId);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CTanrenDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CCommandReportDlg::OnCmdMsg(id, code);
  for (int i = 0; i < 4; ++i)
    if (static_cast<int>(id) == kAbilityButtons[i]) {
      SelectAbility(kAbilities[i]);
      // Marks by the stored ability, not the clicked button, so a refused selection keeps the
      // earlier mark.
      for (int j = 0; j < 4; ++j) m_abilityButtons[j].SetCheck(m_ability == kAbilities[j] ? 1 : 0);
      m_teacherButton.EnableWindow(m_ability >= 0 && !GetTeachers(m_ability).IsEmpty());
      RequestUpdate(kUpdateAll, FALSE);
      return TRUE;
    }
  // Without an ability there is no list to choose from, so the click goes on to the base class.
  if (static_cast<int>(id) == kTeacherId && m_ability >= 0) {
    static const BYTE kColumns[8] = {7, 42, 127, 24, 13, 16, 19, 22};
    CBushou* chosen = ChooseOne(GetTeachers(m_ability), FormatWorldMessage(33057), kColumns, 8, 5);
    // An invalid result or the same teacher again changes nothing and needs no update.
    if (IsValidBushou(chosen) && chosen != m_teacher) {
      SetTeacher(chosen);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

void CTanrenDlg::UpdateContents(int /*flags*/) {
  const bool has = IsValidBushou(m_teacher);
  m_teacherName.SetText(has ? m_teacher->GetName() : "");
  // The teacher's four values appear together with his name and are blanked when there is none.
  for (int i = 0; i < 4; ++i) m_teacherBase[i].SetText(has ? Number(GetTanrenBase(m_teacher, kAbilities[i])) : CString(""));
  if (m_face.m_hWnd) {
    // Without a teacher there is no face to show, not an empty frame.
    if (has) m_face.SetImageId(m_teacher->GetFaceImageId(), 1, 5);
    m_face.ShowWindow(has ? SW_SHOW : SW_HIDE);
    m_face.Invalidate(FALSE);
  }
  GetExecuteButton().EnableWindow(CanExecute());
}

void CTanrenDlg::OnCancel() {
  m_teacher = NoneBushou();
  // The training command takes an ability of -1 as no choice and returns null.
  m_ability = -1;
  CCommandReportDlg::OnCancel();
}

// ---- seeking ----

CTanbouDlg::CTanbouDlg(CBushou* officer, const CToshiList& cities, CWnd* parent)
    : CCommandReportDlg(CMD_SEEK, officer, 53, 137, TRUE, kIDD, parent), m_city(NoneToshi()) {
  // The dialog works on its own list, which SetCity uses to decide what may be chosen.
  m_cities.Assign(cities);
}

void CTanbouDlg::SetCity(CToshi* city) {
  if (IsValidToshi(city) && m_cities.Contains(city)) m_city = city;
}

bool CTanbouDlg::CanExecute() const { return IsValidToshi(m_city); }

const ControlLayout* CTanbouDlg::GetControlLayout() { return kTanbouLayout; }

BOOL CTanbouDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33059);
    return TRUE;
  }
  if (id == kCityId) {
    text = FormatWorldMessageEx(33060, {}, {m_cities.GetCount()});
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CTanbouDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateButton(m_button, "", CommandLayoutRect(*this, kCityId), kCityId, 3411);  // its picture says 目標
  CreateStatic(m_name, "", CommandLayoutRect(*this, kCityNameId), kCityNameId);
  // Needs the button and the name text already created, since both are passed in; the city it
  // returns becomes the first choice.
  m_city = ShowCityName(&m_button, &m_name, m_cities, FALSE);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CTanbouDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kCityId) {
    CToshi* chosen = SelectToshi(m_cities, 33061);
    // Keeps the present city when the selection returns nothing valid or the same city.
    if (IsValidToshi(chosen) && chosen != m_city) {
      SetCity(chosen);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

void CTanbouDlg::UpdateContents(int /*flags*/) {
  m_name.SetText(IsValidToshi(m_city) ? m_city->GetName() : "");
  GetExecuteButton().EnableWindow(CanExecute());
}

void CTanbouDlg::OnCancel() {
  // With the none city CanExecute is false, so the seek command builds no action.
  m_city = NoneToshi();
  CCommandReportDlg::OnCancel();
}

// ---- recommendation ----

CSuisenDlg::CSuisenDlg(CBushou* officer, const CBushouList& candidates, CWnd* parent)
    : CCommandReportDlg(CMD_RECOMMEND, officer, 52, 136, TRUE, kIDD, parent), m_chosen(NoneBushou()) {
  m_candidates.Assign(candidates);
}

void CSuisenDlg::InitChoice() {
  // Sorts the dialog's own list, leaving the order of the command's candidates alone.
  SortDescending(m_candidates, [](CBushou* b) { return BushouPlaceKey(b); });
  // The one candidate, else the officer recommended last time while he
  // still qualifies.
  CBushou* remembered = NoneBushou();
  // A negative number means no officer is remembered. In that case, or without game data, the none
  // officer is passed on as the preference.
  const int number = GetRememberedRecommendation();
  if (CGameData* d = CCommandTreeProcess::Data(); d && number >= 0) remembered = d->GetBushou(number);
  m_chosen = PickOfficer(nullptr, nullptr, m_candidates, remembered);
}

void CSuisenDlg::SetChosen(CBushou* officer) {
  // An officer outside the candidates is ignored and the earlier choice stays.
  if (IsValidBushou(officer) && m_candidates.Contains(officer)) m_chosen = officer;
}

bool CSuisenDlg::CanExecute() const { return IsValidBushou(m_chosen); }

// Gives an empty line when the subject is invalid or has no valid ruler.
CString CSuisenDlg::GetRulerLine() const {
  CString line;
  CBushou* k = IsValidBushou(m_pSubject) ? m_pSubject->GetRuler() : NoneBushou();
  if (!IsValidBushou(k)) return line;
  CString intimacy;
  // The column is asked of the ruler, not of the officer who recommends.
  k->GetColumnText(127, intimacy);
  line.Format("與%8s的親密  %3s", k->GetName(), intimacy.GetString());
  return line;
}

const ControlLayout* CSuisenDlg::GetControlLayout() { return kSuisenLayout; }

BOOL CSuisenDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = FormatWorldMessage(33062);
    return TRUE;
  }
  if (id == kOfficerId) {
    text = FormatWorldMessageEx(33063, {}, {m_candidates.GetCount()});
    return TRUE;
  }
  return CCommandReportDlg::GetControlHelpText(id, text);
}

BOOL CSuisenDlg::OnInitDialog() {
  CCommandReportDlg::OnInitDialog();
  CreateButton(m_button, "", CommandLayoutRect(*this, kOfficerId), kOfficerId, 3405);  // its picture says 武將
  CreateStatic(m_name, "", CommandLayoutRect(*this, kOfficerNameId), kOfficerNameId);
  CreateStatic(m_ruler, "", CommandLayoutRect(*this, kRulerId), kRulerId);
  InitChoice();
  // With a single candidate there is nothing to choose between, so the button is turned off.
  m_button.EnableWindow(m_candidates.GetCount() > 1);
  m_ruler.SetText(GetRulerLine());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CSuisenDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kOfficerId) {
    static const BYTE kColumns[9] = {7, 42, 41, 127, 24, 12, 15, 18, 21};
    CBushou* chosen = ChooseOne(m_candidates, FormatWorldMessage(33064), kColumns, 9, 5);
    // Only a valid, different officer replaces the choice; otherwise the dialog stays as it is.
    if (IsValidBushou(chosen) && chosen != m_chosen) {
      SetChosen(chosen);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCommandReportDlg::OnCmdMsg(id, code);
}

void CSuisenDlg::UpdateContents(int /*flags*/) {
  m_name.SetText(IsValidBushou(m_chosen) ? m_chosen->GetName() : "");
  GetExecuteButton().EnableWindow(CanExecute());
}

void CSuisenDlg::OnCancel() {
  // Clearing the choice makes CanExecute false, and the recommendation command then returns null
  // without remembering anyone.
  m_chosen = NoneBushou();
  CCommandReportDlg::OnCancel();
}
