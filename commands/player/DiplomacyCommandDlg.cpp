/*
 * Lets the player choose an envoy, a target force and, where the command has them, gold, a period
 * or a city for five diplomatic commands. CDiplomacyDlg does the common work from a Layout table,
 * and the derived dialogs add their own fields, limits and forecast actions. Opening picks the
 * choices first and then sets up the sliders from them. Later choices pass through ChooseEnvoy,
 * ChooseForce or ChooseCity, which store the value and ask for an update, and that update may
 * consult the strategist. The members double as the results: OnOK reads the sliders into them and
 * OnCancel clears them.
 */
#include "commands/player/DiplomacyCommandDlg.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "commands/actions/DiplomacyActions.h"
#include "turn/TurnDisplay.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Toshi.h"

namespace {

// One table of control rectangles per command, each closed by id -1. The ids must agree with those
// in the matching Layout below, because LayoutRect is asked for a control by its Layout id.
constexpr ControlLayout kShishaRows[] = {
    {5540, 8, 80, 72, 24},  {5541, 88, 84, 64, 16},  {5546, 224, 84, 24, 16}, {5542, 8, 112, 72, 24},
    {5543, 88, 116, 64, 16}, {5547, 208, 116, 24, 16}, {5545, 88, 144, 192, 24}, {5544, 88, 176, 128, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kDoumeiRows[] = {
    {5560, 8, 80, 72, 24},   {5561, 88, 84, 64, 16},   {5567, 224, 84, 24, 16}, {5562, 8, 112, 72, 24},
    {5563, 88, 116, 64, 16}, {5568, 208, 116, 24, 16}, {5566, 88, 144, 192, 24}, {5565, 88, 176, 192, 24},
    {5564, 88, 208, 128, 16}, {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kKyoudouRows[] = {
    {6770, 8, 80, 72, 24},    {6771, 88, 84, 64, 16},   {6772, 224, 84, 24, 16}, {6780, 8, 112, 72, 24},
    {6781, 88, 116, 32, 16},  {5582, 176, 116, 64, 16}, {6700, 8, 144, 72, 24},  {6701, 88, 148, 64, 16},
    {6704, 208, 148, 24, 16}, {5581, 88, 176, 192, 24}, {5580, 88, 208, 128, 16}, {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kKankokuRows[] = {
    {6770, 8, 80, 72, 24},  {6771, 88, 84, 64, 16},  {6772, 224, 84, 24, 16},
    {6700, 8, 112, 72, 24}, {6701, 88, 116, 64, 16}, {6704, 208, 116, 24, 16},
    {-1, 0, 0, 0, 0},
};
constexpr ControlLayout kKiyakuRows[] = {
    {6770, 8, 80, 72, 24}, {6771, 88, 84, 64, 16}, {6772, 224, 84, 24, 16}, {6700, 8, 112, 72, 24},
    {6701, 88, 116, 64, 16}, {-1, 0, 0, 0, 0},
};

// idd, frame, title; envoy button, name, politics; force button, name,
// friendship; gold slider, gold change, period slider; city button, name,
// owner; help texts; prompts; forecast.
constexpr CDiplomacyDlg::Layout kShisha = {315,   23,    175,   5542,  5543,  5547,  5540,  5541,  5546, 5545,
                                           5544,  -1,    -1,    -1,    -1,    29107, 29109, 29108, 29110, -1,
                                           -1,    29112, 29111, 5,     false, kShishaRows};
// A -1 in a Layout means that the dialog has no such control or text, and the shared code tests
// for it. This is the one command with a period slider, 5566, and its help text 29116.
constexpr CDiplomacyDlg::Layout kDoumei = {316,   5,     152,   5562,  5563,  5568,  5560,  5561,  5567,  5565,
                                           5564,  5566,  -1,    -1,    -1,    29113, 29115, 29114, 29117, 29116,
                                           -1,    29119, 29118, 5,     true,  kDoumeiRows};
// The one command with a city button, name and owner (6780, 6781, 5582). CKyoudouDlg::UpdateExtra
// creates these controls, not the shared OnInitDialog.
constexpr CDiplomacyDlg::Layout kKyoudou = {317,   17,    168,   6700,  6701,  6704,  6770,  6771,  6772,  5581,
                                            5580,  -1,    6780,  6781,  5582,  29120, 29123, 29121, 29117, -1,
                                            29122, 29127, 29125, 6,     true,  kKyoudouRows};
// Without a gold slider SetGold returns at once, so m_gold keeps the 0 from the constructor.
constexpr CDiplomacyDlg::Layout kKankoku = {318,   14,    165,   6700,  6701,  6704, 6770, 6771, 6772,
                                            -1,    -1,    -1,    -1,    -1,    -1,   29128, 29130, 29129,
                                            -1,    -1,    -1,    29132, 29131, 5,    true, kKankokuRows};
// Having no politics field also makes the envoy list use two columns instead of three, see
// OnCmdMsg. No forecast is made for this command.
constexpr CDiplomacyDlg::Layout kKiyaku = {319,   9,     156,   6700,  6701,  -1,   6770, 6771, 6772,
                                           -1,    -1,    -1,    -1,    -1,    -1,   29133, 29135, 29134,
                                           -1,    -1,    -1,    29137, 29136, 5,    false, kKiyakuRows};

int CityGold(const CToshi* city) { return IsValidToshi(city) ? city->GetGold() : 0; }

CString Number(int v) {
  CString s;
  s.Format("%d", v);
  return s;
}

}  // namespace

// ---- the shared dialog ----

CDiplomacyDlg::CDiplomacyDlg(int index, const Layout& layout, CBushou* officer, CToshi* city,
                             const CBushouList& participants, const CKunshuList& forces, CWnd* parent)
    : CCityCommandDlg(index, officer, city, layout.frame, layout.title, layout.idd, parent),
      m_layout(layout),
      m_envoy(NoneBushou()),
      m_target(NoneKunshu()),
      m_gold(0),
      m_goldPreset(false) {
  m_participants.Assign(participants);
  m_forces.Assign(forces);
}

// Rebuilds the list with the best politician first and the lower officer number on a tie: politics
// 90 with number 5, then 90 with number 12, then 70. Invalid entries are dropped, so the count in
// the envoy help is that of the officers who can really be picked.
void CDiplomacyDlg::SortParticipants() {
  std::vector<CBushou*> sorted;
  for (CGameObject* o : m_participants)
    if (IsValidBushou(static_cast<CBushou*>(o))) sorted.push_back(static_cast<CBushou*>(o));
  std::stable_sort(sorted.begin(), sorted.end(), [](CBushou* a, CBushou* b) {
    if (a->GetPolitics() != b->GetPolitics()) return a->GetPolitics() > b->GetPolitics();
    return a->GetId() < b->GetId();
  });
  m_participants.RemoveAll();
  for (CBushou* b : sorted) m_participants.AddTail(b);
}

// The minimum is applied last, so the limit never falls below kMinGold even in a city with less
// gold, and the ClampInt in SetGold always gets an ordered range.
int CDiplomacyDlg::GetGoldLimit() const { return MaxInt(MinInt(kMaxGold, CityGold(m_pCity)), kMinGold); }

// Commands without a gold slider ignore the call. Otherwise the stored gold and the slider, if it
// exists yet, are set to the same clamped value.
void CDiplomacyDlg::SetGold(int gold) {
  if (m_layout.goldSlider < 0) return;
  m_gold = ClampInt(gold, kMinGold, GetGoldLimit());
  if (m_goldSlider.m_hWnd) m_goldSlider.SetPos(m_gold);
}

// Sorting comes before the pick so that the envoy is picked from the ordered list. SetGold then
// brings the gold given to the constructor within the city's limit, and a derived dialog's own
// choice follows once the force is known.
void CDiplomacyDlg::InitChoice() {
  SortParticipants();
  m_envoy = PickOfficer(nullptr, nullptr, m_participants, TRUE);
  m_target = PickKunshu(nullptr, nullptr, m_forces, FALSE);
  SetGold(m_gold);
  InitExtraChoice();
}

bool CDiplomacyDlg::CanExecute() const { return IsValidBushou(m_envoy) && IsValidKunshu(m_target); }

// With a window the work is left to the update, which ends in Forecast when that flag is set.
// Without one there is nothing to redraw, so the forecast is made directly and the other flags are
// dropped.
void CDiplomacyDlg::RequestChoiceUpdate(int flags) {
  if (m_hWnd) {
    RequestUpdate(flags, FALSE);
  } else if (flags & kForecast) {
    Forecast();
  }
}

// Choosing the same envoy again returns early, which also spares a second consultation. Invalid
// officers and those outside the list are ignored, so a chooser's result can be passed straight
// in.
void CDiplomacyDlg::ChooseEnvoy(CBushou* officer) {
  if (!IsValidBushou(officer) || officer == m_envoy || !m_participants.Contains(officer)) return;
  m_envoy = officer;
  RequestChoiceUpdate(kUpdateEnvoy | kForecast);
}

// m_target must be stored before OnForceChosen, because the derived dialog reads it to work out
// which cities go with the new force. The city flag is included since that step may change the
// city.
void CDiplomacyDlg::ChooseForce(CKunshu* force) {
  if (!IsValidKunshu(force) || force == m_target || !m_forces.Contains(force)) return;
  m_target = force;
  OnForceChosen();
  RequestChoiceUpdate(kUpdateForce | kUpdateCity | kForecast);
}

// Builds a temporary action from the present choices and has it consult the strategist. Nothing
// happens for a command whose Layout asks for no forecast, or while the choice is incomplete.
void CDiplomacyDlg::Forecast() {
  if (!m_layout.forecast || !CanExecute()) return;
  // Execute stays disabled during the consultation and is set again from CanExecute at the end.
  if (m_hWnd) GetExecuteButton().EnableWindow(FALSE);
  // The action belongs to this function and is deleted on return; it is only consulted here, not
  // run as the command.
  std::unique_ptr<CCommandAction> action(MakeForecastAction());
  if (action) {
    ++m_forecasts;
    action->ConsultStrategist();
  }
  if (m_hWnd) GetExecuteButton().EnableWindow(CanExecute());
}

// If the id is -1 or the dialog has no such control, the slider is left without a window. The rest
// of the code therefore tests m_hWnd before using a slider.
void CDiplomacyDlg::CreateSlider(CColorSlider& slider, int id) {
  if (id < 0 || !slider.AttachDlgItem(id, this)) return;
  slider.MoveWindow(LayoutRect(id), FALSE);
}

// The scale runs to kMaxGold for every city, while the selection range ends at what this city can
// give. The approver, mode 2, sees the slider disabled.
void CDiplomacyDlg::InitSliders() {
  if (m_layout.goldSlider < 0) return;
  CreateSlider(m_goldSlider, m_layout.goldSlider);
  if (!m_goldSlider.m_hWnd) return;
  m_goldSlider.SetRange(kMinGold, kMaxGold, FALSE);
  m_goldSlider.SetSelRange(kMinGold, GetGoldLimit(), FALSE);
  m_goldSlider.SetPos(m_gold);
  m_goldSlider.EnableWindow(GetMode() != 2);
}

// Without a slider window the stored gold is kept, so the dialog's values also hold when no window
// was made.
void CDiplomacyDlg::ReadSliders() {
  if (m_goldSlider.m_hWnd) m_gold = m_goldSlider.GetPos();
}

BOOL CDiplomacyDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  const Layout& l = m_layout;
  CreateButton(m_forceButton, "", LayoutRect(l.forceButton), l.forceButton, 3389);
  CreateStatic(m_forceName, "", LayoutRect(l.forceName), l.forceName);
  CreateStatic(m_forceFriendship, "", LayoutRect(l.forceFriendship), l.forceFriendship);
  CreateButton(m_envoyButton, "", LayoutRect(l.envoyButton), l.envoyButton, 3381);
  CreateStatic(m_envoyName, "", LayoutRect(l.envoyName), l.envoyName);
  if (l.envoyPolitics >= 0) CreateStatic(m_envoyPolitics, "", LayoutRect(l.envoyPolitics), l.envoyPolitics);
  if (l.goldChange >= 0) CreateStatic(m_goldChange, "", LayoutRect(l.goldChange), l.goldChange);
  // Must come before InitSliders, which copies the chosen gold to the slider and, for an alliance,
  // needs the target force to find the longest period.
  InitChoice();
  m_envoyButton.EnableWindow(CanChooseEnvoy());
  m_forceButton.EnableWindow(CanChooseForce());
  InitSliders();
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// Only clicks are handled here. The envoy and force buttons come first, then OnExtraCommand gets
// its turn, and whatever it declines goes to the base class.
BOOL CDiplomacyDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CCityCommandDlg::OnCmdMsg(id, code);
  const int control = static_cast<int>(id);
  if (control == m_layout.envoyButton && CanChooseEnvoy()) {
    static const BYTE kThree[3] = {7, 18, 29};
    static const BYTE kTwo[2] = {7, 29};
    // The two-column list leaves out column 18, in step with the dialog that shows no politics.
    const bool two = m_layout.envoyPolitics < 0;
    ChooseEnvoy(ChooseOne(m_participants, m_layout.envoyPrompt, two ? kTwo : kThree, two ? 2 : 3));
    return TRUE;
  }
  if (control == m_layout.forceButton && CanChooseForce()) {
    ChooseForce(SelectKunshu(m_forces, FormatWorldMessage(m_layout.forcePrompt), m_layout.forceType));
    return TRUE;
  }
  // Also reached by a click on the envoy or force button when that choice is not allowed.
  if (OnExtraCommand(control)) return TRUE;
  return CCityCommandDlg::OnCmdMsg(id, code);
}

BOOL CDiplomacyDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  const int id = static_cast<int>(wParam);
  if (hdr && hdr->code == 1 && (id == m_layout.goldSlider || id == m_layout.periodSlider)) {
    // Sliders change the numbers only: the strategist is not asked again.
    ReadSliders();
    // Only the gold line is refreshed, but ReadSliders has already stored both gold and period, so
    // the next forecast uses the new numbers.
    RequestUpdate(kUpdateGold, FALSE);
    return TRUE;
  }
  return CCityCommandDlg::OnNotify(wParam, lParam, result);
}

// The order matters: UpdateExtra may correct a derived dialog's values, the Execute button is then
// judged by them, and the forecast comes last so that it works with the final choice.
void CDiplomacyDlg::UpdateContents(int flags) {
  if (flags & kUpdateEnvoy) {
    const bool valid = IsValidBushou(m_envoy);
    m_envoyName.SetText(valid ? m_envoy->GetName() : "");
    if (m_envoyPolitics.m_hWnd) m_envoyPolitics.SetText(valid ? Number(m_envoy->GetPolitics()) : CString());
    ShowCostFor(m_envoy);
  }
  if (flags & kUpdateForce) {
    const bool valid = IsValidKunshu(m_target);
    CKunshu* own = GetSubjectForce();
    m_forceName.SetText(valid ? m_target->GetName() : "");
    // The friendship is the subject's force's value toward the target. It stays blank, not 0, if
    // either force is invalid.
    m_forceFriendship.SetText(valid && IsValidKunshu(own) ? Number(own->GetFriendship(m_target)) : CString());
  }
  UpdateExtra(flags);
  if ((flags & kUpdateGold) && m_goldChange.m_hWnd) {
    ReadSliders();
    // With 3000 gold and a gift of 1000 the change runs from 3000 to 2000; the second number does
    // not go below 0.
    const int gold = CityGold(m_pCity);
    SetChangeText(&m_goldChange, gold, MaxInt(gold - m_gold, 0), 7, 7);
  }
  GetExecuteButton().EnableWindow(CanExecute());
  if (flags & kForecast) Forecast();
}

void CDiplomacyDlg::OnOK() {
  // Takes the final slider positions while the controls still exist, as the results are read from
  // the members.
  ReadSliders();
  CCityCommandDlg::OnOK();
}

// Puts back the invalid officer and force, so that CanExecute is false afterwards. Derived dialogs
// extend this with their own results.
void CDiplomacyDlg::ResetResults() {
  m_envoy = NoneBushou();
  m_target = NoneKunshu();
  m_gold = 0;
}

void CDiplomacyDlg::OnCancel() {
  ResetResults();
  CCityCommandDlg::OnCancel();
}

// The tests for a help text of -1 matter because an absent control has the id -1 too: without them
// a control whose own id is -1 would match an absent slider and ask for message -1.
BOOL CDiplomacyDlg::GetControlHelpText(int id, CString& text) {
  const Layout& l = m_layout;
  if (id == static_cast<int>(l.idd)) {
    text = FormatWorldMessage(l.help);
  } else if (id == l.envoyButton) {
    text = FormatWorldMessageEx(l.envoyHelp, {}, {m_participants.GetCount()});
  } else if (id == l.forceButton) {
    text = FormatWorldMessageEx(l.forceHelp, {}, {m_forces.GetCount()});
  } else if (id == l.goldSlider && l.goldHelp >= 0) {
    text = FormatWorldMessage(l.goldHelp);
  } else if (id == l.periodSlider && l.periodHelp >= 0) {
    text = FormatWorldMessage(l.periodHelp);
  } else if (id == l.cityButton && l.cityHelp >= 0) {
    // The city button picks among every candidate city, so its help counts them all.
    auto* self = dynamic_cast<CKyoudouDlg*>(this);
    text = FormatWorldMessageEx(l.cityHelp, {}, {self ? self->GetCandidateCities().GetCount() : 0});
  } else {
    return CCityCommandDlg::GetControlHelpText(id, text);
  }
  return TRUE;
}

// ---- 使者 ----

CShishaDlg::CShishaDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                       CWnd* parent)
    : CDiplomacyDlg(CMD_ENVOY, kShisha, officer, city, participants, forces, parent) {
  m_gold = kMinGold;
}

CShishaDlg::CShishaDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                       int gold, CWnd* parent)
    : CDiplomacyDlg(CMD_ENVOY, kShisha, officer, city, participants, forces, parent) {
  // The proposer's gift replaces the minimum; InitChoice still clamps it to the city's limit.
  m_gold = gold;
  m_goldPreset = true;
}

// ---- 同盟 ----

CDoumeiDlg::CDoumeiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                       CWnd* parent)
    : CDiplomacyDlg(CMD_ALLIANCE, kDoumei, officer, city, participants, forces, parent),
      m_period(1),
      m_periodPreset(false) {
  m_gold = kMinGold;
}

// This form starts from gold and a period that are already settled. The two preset flags make
// InitSliders lock both sliders, whatever the mode.
CDoumeiDlg::CDoumeiDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                       int gold, int period, CWnd* parent)
    : CDiplomacyDlg(CMD_ALLIANCE, kDoumei, officer, city, participants, forces, parent),
      m_period(period),
      m_periodPreset(true) {
  m_gold = gold;
  m_goldPreset = true;
}

// An alliance can run to 60 months in all, so what is left of the present one is subtracted: 24
// months remaining leave room for 36 more, and 60 leave 0. If either force is invalid the whole 60
// is returned.
int CDoumeiDlg::GetPeriodLimit() const {
  CKunshu* own = GetSubjectForce();
  const int current = IsValidKunshu(own) && IsValidKunshu(m_target) ? own->GetAlliancePeriod(m_target) : 0;
  return MaxInt(60 - current, 0);
}

// The upper bound is held at 1 or more, because a limit of 0 would turn the range 1 to 0 upside
// down.
void CDoumeiDlg::SetPeriod(int months) {
  m_period = ClampInt(months, 1, MaxInt(GetPeriodLimit(), 1));
  if (m_periodSlider.m_hWnd) m_periodSlider.SetPos(m_period);
}

// This is where a full alliance is refused: with 60 months left the slider still stands at 1, but
// the limit is 0, so 1 <= 0 fails and Execute stays off.
bool CDoumeiDlg::CanExecute() const {
  return CDiplomacyDlg::CanExecute() && m_period >= 1 && m_period <= GetPeriodLimit();
}

// The base class sets up the gold slider first; a preset amount then locks it here. The period
// slider's selection range depends on the target force, so UpdateExtra sets it again whenever that
// force changes.
void CDoumeiDlg::InitSliders() {
  CDiplomacyDlg::InitSliders();
  if (m_goldSlider.m_hWnd && m_goldPreset) m_goldSlider.EnableWindow(FALSE);
  CreateSlider(m_periodSlider, m_layout.periodSlider);
  if (!m_periodSlider.m_hWnd) return;
  m_periodSlider.SetRange(1, 60, FALSE);
  m_periodSlider.SetSelRange(1, MaxInt(GetPeriodLimit(), 1), FALSE);
  m_periodSlider.SetPos(m_period);
  m_periodSlider.EnableWindow(GetMode() != 2 && !m_periodPreset);
}

// Extends the base version, so OnNotify and OnOK pick up the period together with the gold.
void CDoumeiDlg::ReadSliders() {
  CDiplomacyDlg::ReadSliders();
  if (m_periodSlider.m_hWnd) m_period = m_periodSlider.GetPos();
}

void CDoumeiDlg::ResetResults() {
  CDiplomacyDlg::ResetResults();
  // 0 lies outside the valid periods, which start at 1.
  m_period = 0;
}

// A new target force can shorten the longest period, so the slider is pulled back into range and
// m_period is read from it again. A slider at 48 drops to 36 if the new force's alliance still has
// 24 months to run.
void CDoumeiDlg::UpdateExtra(int flags) {
  if (!(flags & kUpdateForce) || !m_periodSlider.m_hWnd) return;
  const int limit = MaxInt(GetPeriodLimit(), 1);
  const int pos = ClampInt(m_periodSlider.GetPos(), 1, limit);
  m_periodSlider.SetSelRange(1, limit, FALSE);
  m_periodSlider.SetPos(pos);
  m_period = m_periodSlider.GetPos();
}

// Mode 1 is a proposal, whose action also needs the commander. The parent is null because Forecast
// owns the action and deletes it.
CCommandAction* CDoumeiDlg::MakeForecastAction() {
  if (GetMode() == 1)
    return new CDoumeiAction(nullptr, GetSubject(), GetCommander(), m_envoy, m_target, m_gold, m_period);
  return new CDoumeiAction(nullptr, GetSubject(), m_envoy, m_target, m_gold, m_period);
}

// ---- 共同 ----

CKyoudouDlg::CKyoudouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                         const CToshiList& cities, CWnd* parent)
    : CDiplomacyDlg(CMD_JOINT_ATTACK, kKyoudou, officer, city, participants, forces, parent),
      m_targetCity(NoneToshi()) {
  // m_cities keeps every candidate for as long as the dialog lives; m_forceCities is the working
  // list that OnForceChosen narrows or resets.
  m_cities.Assign(cities);
  m_forceCities.Assign(cities);
  m_gold = kMinGold;
}

// Delegates to the other constructor for the lists and then replaces its minimum gold with the
// given amount.
CKyoudouDlg::CKyoudouDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                         const CToshiList& cities, int gold, CWnd* parent)
    : CKyoudouDlg(officer, city, participants, forces, cities, parent) {
  m_gold = gold;
  m_goldPreset = true;
}

// Collects the cities open to a joint attack with the new force. In mode 2, or without a valid
// force, the full candidate list is used instead.
void CKyoudouDlg::OnForceChosen() {
  // The approver sees the proposal's own city.
  if (IsValidKunshu(m_target) && GetMode() != 2)
    CollectJointAttackToshis(m_forceCities, GetSubjectForce(), m_target);
  else
    m_forceCities.Assign(m_cities);
  // A city that also fits the new force is kept, so the player's choice survives a change of ally;
  // otherwise another is picked from the new list.
  if (!m_forceCities.Contains(m_targetCity))
    m_targetCity = PickCity(nullptr, nullptr, m_forceCities, IsValidKunshu(m_target));
  if (m_cityButton.m_hWnd) m_cityButton.EnableWindow(CanChooseCity());
}

// The opening offers every candidate city, a lone one already chosen; the
// cities narrow to the chosen ally's only when the player picks a force.
void CKyoudouDlg::InitExtraChoice() {
  m_forceCities.Assign(m_cities);
  m_targetCity = PickCity(nullptr, nullptr, m_cities, FALSE);
  // At the first opening the button does not exist yet, since UpdateExtra creates it, hence the
  // test.
  if (m_cityButton.m_hWnd) m_cityButton.EnableWindow(CanChooseCity());
}

// Checked against all candidates and not against m_forceCities, in keeping with the city list,
// which offers m_cities.
void CKyoudouDlg::ChooseCity(CToshi* target) {
  if (!IsValidToshi(target) || target == m_targetCity || !m_cities.Contains(target)) return;
  m_targetCity = target;
  RequestChoiceUpdate(kUpdateCity | kForecast);
}

// Any chosen city will do here, another ally's included: the action's own
// check turns away a city that is no joint-attack city of the chosen force.
bool CKyoudouDlg::CanExecute() const { return CDiplomacyDlg::CanExecute() && IsValidToshi(m_targetCity); }

// Clears the city along with the shared results, so a cancelled dialog leaves no valid target
// behind.
void CKyoudouDlg::ResetResults() {
  CDiplomacyDlg::ResetResults();
  m_targetCity = NoneToshi();
}

// The approver cannot change the city: in mode 2 the click is declined and goes on to the base
// class.
BOOL CKyoudouDlg::OnExtraCommand(int id) {
  if (id != m_layout.cityButton || GetMode() == 2) return FALSE;
  ChooseCity(SelectToshi(m_cities, FormatWorldMessage(29126), 6));
  return TRUE;
}

void CKyoudouDlg::UpdateExtra(int flags) {
  if (!(flags & kUpdateCity)) return;
  // The city controls are made on the first city update and reused afterwards. Later calls only
  // change their state and text.
  if (!m_cityButton.m_hWnd) {
    CreateButton(m_cityButton, "", LayoutRect(m_layout.cityButton), m_layout.cityButton, 3390);
    CreateStatic(m_cityName, "", LayoutRect(m_layout.cityName), m_layout.cityName);
    CreateStatic(m_cityOwner, "", LayoutRect(m_layout.cityOwner), m_layout.cityOwner);
  }
  m_cityButton.EnableWindow(CanChooseCity());
  const bool valid = IsValidToshi(m_targetCity);
  m_cityName.SetText(valid ? m_targetCity->GetName() : "");
  // The owner is looked up only for a valid city, and a city without a valid force shows an empty
  // owner.
  CKunshu* owner = valid ? m_targetCity->GetKunshu() : nullptr;
  m_cityOwner.SetText(IsValidKunshu(owner) ? owner->GetName() : "");
}

// Like the alliance forecast, but with the target city in place of the period; only a proposal
// passes the commander.
CCommandAction* CKyoudouDlg::MakeForecastAction() {
  if (GetMode() == 1)
    return new CKyoudouAction(nullptr, GetSubject(), GetCommander(), m_envoy, m_target, m_targetCity, m_gold);
  return new CKyoudouAction(nullptr, GetSubject(), m_envoy, m_target, m_targetCity, m_gold);
}

// ---- 勸告 ----

CKankokuDlg::CKankokuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                         CWnd* parent)
    : CDiplomacyDlg(CMD_DEMAND_SURRENDER, kKankoku, officer, city, participants, forces, parent) {}

// A demand for surrender costs no gold, so the envoy and the target force are all that the
// forecast action needs.
CCommandAction* CKankokuDlg::MakeForecastAction() {
  if (GetMode() == 1) return new CKankokuAction(nullptr, GetSubject(), GetCommander(), m_envoy, m_target);
  return new CKankokuAction(nullptr, GetSubject(), m_envoy, m_target);
}

// ---- 毀約 ----

CKiyakuDlg::CKiyakuDlg(CBushou* officer, CToshi* city, const CBushouList& participants, const CKunshuList& forces,
                       CWnd* parent)
    : CDiplomacyDlg(CMD_BREAK_TREATY, kKiyaku, officer, city, participants, forces, parent) {}

// Unlike the shared sort, this one groups the officers by force, city and standing and ignores
// politics. As there, invalid entries are dropped from the list.
void CKiyakuDlg::SortParticipants() {
  std::vector<CBushou*> sorted;
  for (CGameObject* o : m_participants)
    if (IsValidBushou(static_cast<CBushou*>(o))) sorted.push_back(static_cast<CBushou*>(o));
  // Highest force number first, then highest city number (an officer
  // without either comes last), then the ruler before the governor before
  // the others, then the lower officer number.
  const auto key = [](const CBushou* b) {
    const CKunshu* k = b->GetKunshu();
    const CToshi* t = b->GetToshi();
    return std::make_tuple(IsValidKunshu(k) ? k->GetId() : -1, IsValidToshi(t) ? t->GetId() : -1, -b->GetStatus(),
                           -b->GetId());
  };
  std::stable_sort(sorted.begin(), sorted.end(), [&](CBushou* a, CBushou* b) { return key(a) > key(b); });
  m_participants.RemoveAll();
  for (CBushou* b : sorted) m_participants.AddTail(b);
}

// Asks for confirmation only if breaking the treaty would touch a joint attack between the two
// forces. The pact may be recorded on either side, so the own force is looked at first and then
// the target, and the attacked city is named in the question.
bool CKiyakuDlg::ConfirmBreak() {
  // Blocks a second OnOK that arrives while the question is still open; it counts as a refusal, so
  // the dialog stays.
  if (m_confirming) return false;
  CKunshu* own = GetSubjectForce();
  CToshi* pact = NoneToshi();
  if (IsValidKunshu(own) && IsValidKunshu(m_target)) {
    if (own->GetJointKunshu() == m_target)
      pact = own->GetAttackTarget();
    else if (m_target->GetJointKunshu() == own)
      pact = m_target->GetAttackTarget();
  }
  // Without a joint attack there is nothing to ask, and the treaty may be broken straight away.
  if (!IsValidToshi(pact)) return true;
  m_confirming = true;
  const bool ok = Services().presenter->AskOkCancel(FormatWorldMessage(15026, {pact, m_target}));
  m_confirming = false;
  return ok;
}

// If the player declines, the base OnOK is not called, so the dialog stays open with its choices
// unchanged.
void CKiyakuDlg::OnOK() {
  if (ConfirmBreak()) CDiplomacyDlg::OnOK();
}
