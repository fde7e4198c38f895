/*
 * Lets the player choose who is appointed, dismissed, paid, given or stripped of a treasure, or
 * granted a general's title. Each dialog takes its candidate lists in the constructor, builds its
 * controls in OnInitDialog and then runs InitChoice, which must precede the first update. Clicks
 * open a chooser whose pick goes through a setter; the setter refuses what is not on offer and
 * requests an update, and UpdateContents redraws from the stored choice. Cancelling clears the
 * choice before the base class acts. The title dialog differs: it keeps its pending pairs in
 * scratch slots on both officers and titles until execute gathers the changes.
 */
#include "commands/player/AppointCommandDlg.h"

#include <algorithm>
#include <string>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "commands/CommandServices.h"
#include "commands/actions/AppointActions.h"
#include "commands/player/CommandDialogs.h"
#include "commands/player/CommandLayout.h"
#include "commands/player/ParticipantChoice.h"
#include "commands/player/PlayerCommand.h"
#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Item.h"
#include "world/Kunshu.h"
#include "world/Rank.h"
#include "world/Shuu.h"
#include "world/Toshi.h"

namespace {

constexpr int kOfficerColumns = 8;  // ids 6752-6759

// The chooser columns (officer list column ids; the confiscation's are
// treasure list column ids).
// 身份 所在 智力
constexpr BYTE kGunshiColumns[] = {7, 41, 15};
// 身份 所在 忠誠 武力 智力 政治 魅力 士兵 訓練 恢復行動
constexpr BYTE kTaishuColumns[] = {7, 41, 24, 12, 15, 18, 21, 31, 32, 141};
// 身份 所在 俸祿 忠誠 武力 智力 政治 魅力 士兵 訓練
constexpr BYTE kDismissColumns[] = {7, 41, 28, 24, 12, 15, 18, 21, 31, 32};
// 身份 所在 忠誠 俸祿 武力 智力 政治 魅力 士兵 訓練
constexpr BYTE kStipendColumns[] = {7, 41, 24, 28, 12, 15, 18, 21, 31, 32};
// 身份 所在 忠誠 武力 智力 政治 魅力 士兵 訓練
constexpr BYTE kReceiverColumns[] = {7, 41, 24, 12, 15, 18, 21, 31, 32};
// 武將 種類 武力 智力 政治 魅力
constexpr BYTE kConfiscateColumns[] = {6, 2, 8, 9, 10, 11};

// The lower the id, the greater the key: id 20 gives 600 and id 1 gives 619. For ids 1 to 620 the
// result stays between 0 and 619, so it can fill the lowest place of a key whose next part is
// multiplied by 620.
int IdKey(const CBushou* b) { return MaxInt(620 - b->GetId(), 0); }

CRect Rect(CTavoDlg& dlg, int id) { return CommandLayoutRect(dlg, id); }

// The buttons stand left of the frame's sheet (from client x 88), the
// names and figures inside its rim, the lowest row (功績, 忠誠) a few
// pixels above its bottom rule; the city's row stands below it.
constexpr ControlLayout kOneOfficerLayout[] = {
    {6750, 8, 48, 72, 24},    {6751, 92, 52, 96, 16},   {6760, 224, 48, 64, 80},  {6752, 92, 76, 80, 16},
    {6753, 92, 96, 80, 16},   {6754, 92, 116, 80, 16},  {6755, 92, 136, 80, 16},  {6756, 176, 136, 48, 16},
    {6757, 224, 156, 64, 16}, {6758, 92, 156, 80, 16},  {6759, 224, 136, 64, 16}, {6780, 8, 184, 72, 24},
    {6781, 88, 188, 96, 16},  {-1, 0, 0, 0, 0},
};

// The grid of five names ends inside the sheet, which ends above execute.
constexpr ControlLayout kListLayout[] = {
    {6750, 8, 48, 72, 24},
    {6751, 92, 52, 216, 88},
    {-1, 0, 0, 0, 0},
};

// The runs from 5720 and from 5750 have the same rectangles, because two dialogs share this table
// and each creates just the run that starts at its own treasure button. Within a run the offsets
// must agree with CItemCommandDlg::OnInitDialog: name at 1, picture at 2, up to the note at 12.
constexpr ControlLayout kItemLayout[] = {
    // The other officer and the ruler side by side, the treasure below;
    // each figure stands right of the ability name the frame writes.
    {6750, 8, 48, 72, 24},    {6751, 8, 76, 96, 16},    {6760, 8, 96, 64, 80},    {6752, 112, 96, 64, 16},
    {6753, 112, 116, 64, 16}, {6754, 112, 136, 64, 16}, {6755, 112, 156, 64, 16}, {6701, 184, 76, 96, 16},
    {6710, 184, 96, 64, 80},  {6702, 288, 96, 64, 16},  {6703, 288, 116, 64, 16}, {6704, 288, 136, 64, 16},
    {6705, 288, 156, 64, 16}, {5720, 8, 188, 72, 24},   {5721, 88, 192, 120, 16}, {5722, 8, 216, 72, 48},
    {5723, 88, 216, 232, 48}, {5724, 88, 268, 80, 16},  {5725, 176, 268, 96, 16}, {5732, 8, 288, 232, 32},
    {5750, 8, 188, 72, 24},   {5751, 88, 192, 120, 16}, {5752, 8, 216, 72, 48},   {5753, 88, 216, 232, 48},
    {5754, 88, 268, 80, 16},  {5755, 176, 268, 96, 16}, {5762, 8, 288, 232, 32},
    // The treasure's skill icons, two by three beside its description, clear
    // of the execute and cancel buttons below; its note takes two lines.
    {5726, 336, 188, 40, 24}, {5727, 376, 188, 40, 24}, {5728, 336, 212, 40, 24}, {5729, 376, 212, 40, 24},
    {5730, 336, 236, 40, 24}, {5731, 376, 236, 40, 24}, {5756, 336, 188, 40, 24}, {5757, 376, 188, 40, 24},
    {5758, 336, 212, 40, 24}, {5759, 376, 212, 40, 24}, {5760, 336, 236, 40, 24}, {5761, 376, 236, 40, 24},
    {-1, 0, 0, 0, 0},
};

// The titles and the officers side by side, each list as wide as its
// columns (the game list's widths, its 2-pixel indent) and its scroll bar;
// remove and give stand on the row of execute and cancel, left of them and
// above the help line.
constexpr ControlLayout kShougunLayout[] = {
    {5662, 8, 48, 96, 16},     {5663, 112, 48, 96, 16}, {5664, 216, 48, 112, 16}, {5660, 8, 72, 188, 196},
    {5661, 204, 72, 380, 196}, {5665, 8, 276, 72, 24},  {5666, 88, 276, 72, 24},  {-1, 0, 0, 0, 0},
};

// The ability values with the treasure bonus, as the command dialogs show them.
void ShowAbility(CWnd* wnd, int base, int bonus, bool fullCharisma) {
  // With fullCharisma set, base and bonus are not used at all; the static is drawn in its
  // full-bonus form instead.
  if (fullCharisma)
    CMainCommandDlg::ShowFullBonus(wnd);
  else
    CMainCommandDlg::ShowWithBonus(wnd, base, bonus);
}

CString PlainText(int id) { return FormatWorldMessage(id); }

}  // namespace

int AppointStandardKey(ListArg* block) { return static_cast<int>(BushouPlaceKey(ListElement<CBushou>(block))); }

int AppointIntelligenceKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  // Intelligence decides and the id only breaks ties. Intelligence 90 with id 20 gives 55800 + 600
  // = 56400, while intelligence 89 reaches at most 55180 + 619 = 55799 with id 1.
  return b->GetIntelligence() * 620 + IdKey(b);
}

// Ranks officers by how much loyalty they lack, then by city, status and id, packed into one int.
int AppointLoyaltyKey(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  const CToshi* city = b->GetToshi();
  // Zero is kept for an officer without a valid city, so city ids are moved up by one.
  const int c = IsValidToshi(city) ? city->GetId() + 1 : 0;
  // Each factor is the span of the parts below it: 620 ids, 8 status steps (8 * 620 = 4960) and 55
  // city values (55 * 4960 = 272800). Loyalty 80, city id 4, status 3 and id 20 give 5456000 +
  // 24800 + 3100 + 600 = 5484500. Loyalty above 100 counts as 100, and the greatest loyalty part,
  // 27280000, is well within an int. More cities or ids would need larger factors, or the parts
  // would run into each other.
  return MaxInt(100 - b->GetLoyalty(), 0) * 272800 + c * 4960 + MaxInt(8 - b->GetStatus(), 0) * 620 + IdKey(b);
}

int RunAppointDialog(CMainCommandDlg& dlg) { return CommandServices().dialogs->RunAppointDialog(dlg); }

// ---- the officer panel ----

void AppointOfficerPanel::Create(CMainCommandDlg& dlg, bool details) {
  dlg.CreateStatic(name, "", Rect(dlg, kNameId), kNameId);
  // The figures stand right-aligned, each after the name the frame writes
  // left of it.
  for (int i = 0; i < 4; ++i) {
    // The four ids follow one another from kWarId in the order war, intelligence, politics,
    // charisma. Show and ShowAbilities index the statics in that same order.
    dlg.CreateStatic(values[i], "", Rect(dlg, kWarId + i), kWarId + i);
    values[i].ModifyStyle(0, SS_RIGHT);
  }
  dlg.CreatePictureStatic(face, "", Rect(dlg, kFaceId), kFaceId, -1, 1);
  // Without details the status, loyalty, merit and city statics never get a window. Show tests
  // each handle before it writes, so the same panel serves both kinds of dialog.
  if (!details) return;
  // The order of this array must match the ids counted up from kStatusId: status, loyalty, merit,
  // city.
  CColorStatic* more[4] = {&status, &loyalty, &merit, &city};
  for (int i = 0; i < 4; ++i) {
    dlg.CreateStatic(*more[i], "", Rect(dlg, kStatusId + i), kStatusId + i);
    more[i]->ModifyStyle(0, SS_RIGHT);
  }
}

// The strategist's and governor's candidates are judged by what they bring
// now, so their values in use stand plain; the treasure dialogs show the
// base and bonus themselves (ShowAbilities).
void AppointOfficerPanel::Show(CBushou* b, bool details) {
  // An officer who is not valid blanks every text and passes -1 as the picture id, so nothing of
  // the previous choice stays on the panel.
  const bool valid = IsValidBushou(b);
  if (name.m_hWnd) name.SetText(valid ? b->GetName() : "");
  const int v[4] = {valid ? b->GetWar() : 0, valid ? b->GetIntelligence() : 0, valid ? b->GetPolitics() : 0,
                    valid ? b->GetCharisma() : 0};
  for (int i = 0; i < 4; ++i)
    if (values[i].m_hWnd) values[i].SetText(valid ? FormatMessageText("%3d", {v[i]}) : CString());
  if (face.m_hWnd) face.SetImageId(valid ? FaceImageId(b->GetFace()) : -1);
  if (!details) return;
  CString text;
  if (status.m_hWnd) status.SetText(valid ? b->GetStatusName() : "");
  if (loyalty.m_hWnd) {
    text.Empty();
    // Column 24 is the officer list's loyalty column, so the panel words loyalty just as the
    // chooser does.
    if (valid) b->GetColumnText(24, text);
    loyalty.SetText(text);
  }
  if (merit.m_hWnd) merit.SetText(valid ? FormatMessageText("%d", {b->GetMerit()}) : CString());
  // An officer may be valid and yet have no valid city; then the city alone stays blank.
  if (city.m_hWnd) city.SetText(valid && IsValidToshi(b->GetToshi()) ? b->GetToshi()->GetName() : "");
}

// ---- 軍師 ----

CGunshiCommandDlg::CGunshiCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent)
    : CAppointCommandDlg(CMD_APPOINT_STRATEGIST, ruler, 33, 154, kIDD, parent), m_choice(NoneBushou()) {
  m_candidates.Assign(candidates);
}

// Puts the candidates in order of intelligence and takes a sole candidate outright. With none or
// several, nobody is chosen until the player picks.
void CGunshiCommandDlg::InitChoice() {
  m_candidates.Sort0(AppointIntelligenceKey, 0);
  m_choice = m_candidates.GetCount() == 1 ? m_candidates.GetHead() : NoneBushou();
}

// Refuses an invalid officer, one who is not a candidate and the one already chosen. OnCmdMsg can
// therefore hand over the chooser's answer unchecked, and a refused pick causes no redraw.
bool CGunshiCommandDlg::SetCandidate(CBushou* b) {
  if (!IsValidBushou(b) || !m_candidates.Contains(b) || b == m_choice) return false;
  m_choice = b;
  RequestUpdate(kUpdateAll, FALSE);
  return true;
}

const ControlLayout* CGunshiCommandDlg::GetControlLayout() { return kOneOfficerLayout; }

BOOL CGunshiCommandDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", Rect(*this, AppointOfficerPanel::kChooseId), AppointOfficerPanel::kChooseId, 3405);
  m_panel.Create(*this, true);
  // The choice is set only after the button and panel exist, and the update below then writes it
  // into them.
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CGunshiCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == AppointOfficerPanel::kChooseId) {
    const std::span<const BYTE> columns = AppointChooserColumns(CMD_APPOINT_STRATEGIST);
    SetCandidate(ChooseOne(m_candidates, 33005, columns.data(), static_cast<int>(columns.size())));
    // The click counts as handled even when the pick was refused, so it does not go on to the base
    // class.
    return TRUE;
  }
  return CAppointCommandDlg::OnCmdMsg(id, code);
}

// The update flags are ignored: the dialog has one choice, and panel, cost and execute button all
// depend on it.
void CGunshiCommandDlg::UpdateContents(int) {
  m_panel.Show(m_choice, true);
  ShowCostForOfficer(m_choice);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CGunshiCommandDlg::OnCancel() {
  // Dropped before the base class handles the cancel, so that no officer is left standing as a
  // result.
  m_choice = NoneBushou();
  CAppointCommandDlg::OnCancel();
}

BOOL CGunshiCommandDlg::GetControlHelpText(int id, CString& text) {
  // The dialog's own resource id asks for the general help of the whole dialog. The comma
  // expression stores the text first and then returns TRUE.
  if (id == static_cast<int>(kIDD)) return text = PlainText(33003), TRUE;
  if (id == AppointOfficerPanel::kChooseId) return text = FormatWorldMessageEx(33004, {}, {m_candidates.GetCount()}), TRUE;
  return CAppointCommandDlg::GetControlHelpText(id, text);
}

// ---- 太守 ----

CTaishuCommandDlg::CTaishuCommandDlg(CBushou* ruler, const CBushouList& candidates, const CToshiList& cities,
                                     CWnd* parent)
    : CAppointCommandDlg(CMD_APPOINT_GOVERNOR, ruler, 39, 180, kIDD, parent),
      m_choice(NoneBushou()),
      m_city(NoneToshi()) {
  m_candidates.Assign(candidates);
  m_cities.Assign(cities);
}

// The city must be settled before RecomputeCandidates, which filters by it. The officer is cleared
// first so that a sole fitting candidate can be taken there.
void CTaishuCommandDlg::InitChoice() {
  m_candidates.Sort0(AppointStandardKey, 0);
  m_city = m_cities.GetCount() == 1 ? m_cities.GetHead() : NoneToshi();
  m_choice = NoneBushou();
  RecomputeCandidates();
}

// Rebuilds the officers offered for the present city out of the full candidate list and brings the
// choice into line with them. It must run after every change of m_city, since both the chooser and
// SetCandidate go by m_cityCandidates.
void CTaishuCommandDlg::RecomputeCandidates() {
  m_cityCandidates.RemoveAll();
  for (CGameObject* o : m_candidates) {
    auto* b = static_cast<CBushou*>(o);
    // While no city is chosen, every candidate is offered. Once one is, only those pass whom
    // IsTaishuCandidateFor accepts for that city.
    if (!IsValidToshi(m_city) || IsTaishuCandidateFor(b, m_pSubject, m_city)) m_cityCandidates.AddTail(b);
  }
  m_cityCandidates.Sort0(AppointStandardKey, 0);
  // Set before the early return below, because the number of candidates may change even when the
  // chosen officer stays. One candidate leaves nothing to choose, so the button needs two.
  if (m_choose.m_hWnd) m_choose.EnableWindow(m_cityCandidates.GetCount() >= 2);
  // A chosen officer who also fits the new city is kept, without a redraw of his panel.
  if (m_cityCandidates.Contains(m_choice)) return;
  // Otherwise the old choice falls away. If five candidates shrink to one, that one is taken at
  // once; if they shrink to three, nobody is chosen.
  m_choice = m_cityCandidates.GetCount() == 1 ? m_cityCandidates.GetHead() : NoneBushou();
  RequestUpdate(kUpdateCandidate, FALSE);
}

// Accepts only another valid city from the list. It returns true when the city has changed,
// whether or not the officer changed with it.
bool CTaishuCommandDlg::SetCity(CToshi* city) {
  if (!IsValidToshi(city) || city == m_city || !m_cities.Contains(city)) return false;
  m_city = city;
  RequestUpdate(kUpdateCity, FALSE);
  // Comes after m_city is set, since the filter reads it, and requests its own candidate update if
  // the officer changes.
  RecomputeCandidates();
  return true;
}

// Tests against the officers who fit the present city, not the full list, so an officer unsuited
// to that city cannot be set.
bool CTaishuCommandDlg::SetCandidate(CBushou* b) {
  if (!IsValidBushou(b) || !m_cityCandidates.Contains(b) || b == m_choice) return false;
  m_choice = b;
  RequestUpdate(kUpdateCandidate, FALSE);
  return true;
}

const ControlLayout* CTaishuCommandDlg::GetControlLayout() { return kOneOfficerLayout; }

BOOL CTaishuCommandDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", Rect(*this, AppointOfficerPanel::kChooseId), AppointOfficerPanel::kChooseId, 3405);
  CreateButton(m_cityButton, "", Rect(*this, kCityButtonId), kCityButtonId, 3411);
  CreateStatic(m_cityName, "", Rect(*this, kCityNameId), kCityNameId);
  m_panel.Create(*this, true);
  InitChoice();
  // A sole city was already taken by InitChoice, so the button is of use only from two cities on.
  m_cityButton.EnableWindow(m_cities.GetCount() >= 2);
  m_choose.EnableWindow(m_cityCandidates.GetCount() >= 2);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CTaishuCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == AppointOfficerPanel::kChooseId) {
    const std::span<const BYTE> columns = AppointChooserColumns(CMD_APPOINT_GOVERNOR);
    SetCandidate(ChooseOne(m_cityCandidates, 33010, columns.data(), static_cast<int>(columns.size())));
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == kCityButtonId) {
    CString prompt = FormatWorldMessage(33009);
    SetCity(SelectToshi(m_cities, prompt, 7));
    return TRUE;
  }
  return CAppointCommandDlg::OnCmdMsg(id, code);
}

// Redraws just the parts named by the flags. The execute button is judged again on any update, as
// both the officer and the city may bear on it.
void CTaishuCommandDlg::UpdateContents(int flags) {
  if (flags & kUpdateCandidate) {
    m_panel.Show(m_choice, true);
    ShowCostForOfficer(m_choice);
  }
  if ((flags & kUpdateCity) && m_cityName.m_hWnd) m_cityName.SetText(IsValidToshi(m_city) ? m_city->GetName() : "");
  GetExecuteButton().EnableWindow(CanExecute());
}

void CTaishuCommandDlg::OnCancel() {
  m_choice = NoneBushou();
  m_city = NoneToshi();
  CAppointCommandDlg::OnCancel();
}

BOOL CTaishuCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) return text = PlainText(33006), TRUE;
  if (id == AppointOfficerPanel::kChooseId)
    return text = FormatWorldMessageEx(33008, {}, {m_cityCandidates.GetCount()}), TRUE;
  // The figures in the help are counted when it is asked for, so the one for officers above
  // follows the chosen city.
  if (id == kCityButtonId) return text = FormatWorldMessageEx(33007, {}, {m_cities.GetCount()}), TRUE;
  return CAppointCommandDlg::GetControlHelpText(id, text);
}

// ---- 解雇 and 俸祿 ----

CAppointListDlg::CAppointListDlg(int index, CBushou* ruler, const CBushouList& candidates, int frame, int title,
                                 UINT idd, CWnd* parent)
    : CAppointCommandDlg(index, ruler, frame, title, idd, parent) {
  m_candidates.Assign(candidates);
}

// Dismissal and stipend share all their behaviour in CAppointListDlg. What differs, such as sort
// order, prompts and chooser columns, is selected there by m_command.
CKaikoCommandDlg::CKaikoCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent)
    : CAppointListDlg(CMD_DISMISS, ruler, candidates, 37, 163, kIDD, parent) {}

CHourokuCommandDlg::CHourokuCommandDlg(CBushou* ruler, const CBushouList& candidates, CWnd* parent)
    : CAppointListDlg(CMD_STIPEND, ruler, candidates, 34, 158, kIDD, parent) {}

void CAppointListDlg::InitChoice() {
  // For stipends the least loyal officers get the greatest keys; for dismissal the usual place
  // order is kept.
  m_candidates.Sort0(m_command == CMD_STIPEND ? AppointLoyaltyKey : AppointStandardKey, 0);
  m_chosen.RemoveAll();
  // A sole candidate is chosen in advance only if the limit allows at least one officer.
  if (m_candidates.GetCount() == 1 && ChoiceLimit() >= 1) m_chosen.AddTail(m_candidates.GetHead());
}

// The command count for this ruler bounds the choice, with ten as the ceiling: a count of 3 allows
// 3 officers, a count of 14 allows 10. Ten is also what the 5 by 2 grid of names comes to.
int CAppointListDlg::ChoiceLimit() const { return MinInt(GetCommandCount(m_command, m_pSubject), 10); }

void CAppointListDlg::SetChosen(const CBushouList& picked) {
  // The picks are not stored directly but go through ChooseParticipants together with the
  // candidates and the limit, so the rules of choice are applied in one place.
  ChooseParticipants(m_chosen, m_candidates, picked, ChoiceLimit());
  RequestUpdate(kUpdateAll, FALSE);
}

const ControlLayout* CAppointListDlg::GetControlLayout() { return kListLayout; }

BOOL CAppointListDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", Rect(*this, kChooseId), kChooseId, 3405);
  CreateStatic(m_grid, "", Rect(*this, kGridId), kGridId);
  m_grid.SetGrid(5, 2);
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CAppointListDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId) {
    const bool stipend = m_command == CMD_STIPEND;
    CBushouList picked(50);
    // The chooser works on its own list, which starts from the present choice. If it returns
    // false, m_chosen is untouched.
    picked.Assign(m_chosen);
    const CString prompt = FormatWorldMessage(stipend ? 33002 : 33033);
    const std::span<const BYTE> columns = AppointChooserColumns(stipend ? CMD_STIPEND : CMD_DISMISS);
    if (ChooseOfficers(picked, m_candidates, ChoiceLimit(), prompt, columns.data(), static_cast<int>(columns.size()), 4))
      SetChosen(picked);
    return TRUE;
  }
  return CAppointCommandDlg::OnCmdMsg(id, code);
}

void CAppointListDlg::UpdateContents(int) {
  if (m_grid.m_hWnd) m_grid.SetList(m_chosen);
  ShowCostForList(m_chosen);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CAppointListDlg::OnCancel() {
  m_chosen.RemoveAll();
  CAppointCommandDlg::OnCancel();
}

BOOL CAppointListDlg::GetControlHelpText(int id, CString& text) {
  const bool stipend = m_command == CMD_STIPEND;
  // Asks GetIDD for the id instead of using a constant, because this code serves two dialogs with
  // different resource ids.
  if (id == static_cast<int>(GetIDD())) return text = PlainText(stipend ? 33000 : 33031), TRUE;
  if (id == kChooseId)
    return text = FormatWorldMessageEx(stipend ? 33001 : 33032, {}, {m_candidates.GetCount()}), TRUE;
  return CAppointCommandDlg::GetControlHelpText(id, text);
}

// ---- 授與 and 沒收 ----

CItemCommandDlg::CItemCommandDlg(int index, CBushou* ruler, const CItemList& items, int frame, int title, UINT idd,
                                 int itemButton, CWnd* parent)
    : CAppointCommandDlg(index, ruler, frame, title, idd, parent), m_item(NoneItem()), m_itemButtonId(itemButton) {
  m_items.Assign(items);
}

const ControlLayout* CItemCommandDlg::GetControlLayout() { return kItemLayout; }

// All parts are updated, since the treasure affects its own description and the abilities shown
// for both people.
bool CItemCommandDlg::SetItem(CItem* item) {
  if (!IsValidItem(item) || item == m_item || !m_items.Contains(item)) return false;
  m_item = item;
  RequestUpdate(kUpdateAll, FALSE);
  return true;
}

// Works out an officer's base values and treasure bonuses as they would be with the item (add) or
// without it. Only a local list is altered, so this is a preview and no treasure changes hands.
void CItemCommandDlg::AbilitiesWith(const CBushou* b, CItem* item, bool add, int base[4], int bonus[4], bool& seal) {
  CItemList items(10);
  b->CollectItems(items);
  // The item is taken out first and put back at most once. It is thus counted exactly once with
  // add and not at all without, whoever holds it now.
  items.Remove(item);
  if (add && IsValidItem(item)) items.AddTail(item);
  ItemBonusRecord r{};
  SumItemBonuses(r, items);
  // Judged on the adjusted list, so a treasure of kind 9 that is being given counts for the
  // receiver and no longer for the giver.
  seal = false;
  for (CGameObject* o : items)
    if (static_cast<CItem*>(o)->GetKind() == 9) seal = true;
  const int v[4] = {b->GetBaseWar(), b->GetBaseIntelligence(), b->GetBasePolitics(), b->GetBaseCharisma()};
  const int extra[4] = {r.war, r.intelligence, r.politics, r.charisma};
  for (int i = 0; i < 4; ++i) {
    base[i] = v[i];
    bonus[i] = extra[i];
  }
}

// Expects statics to point to four controls in the order war, intelligence, politics, charisma. It
// overwrites whatever they show, so it must run after AppointOfficerPanel::Show when both write to
// the same panel.
void CItemCommandDlg::ShowAbilities(CColorStatic* statics, const CBushou* b, CItem* item, bool add) {
  if (!IsValidBushou(b)) {
    for (int i = 0; i < 4; ++i)
      if (statics[i].m_hWnd) statics[i].SetText("");
    return;
  }
  int base[4], bonus[4];
  bool seal = false;
  AbilitiesWith(b, item, add, base, bonus, seal);
  // The seal affects only index 3, charisma; the other abilities show base and bonus.
  for (int i = 0; i < 4; ++i)
    if (statics[i].m_hWnd) ShowAbility(&statics[i], base[i], bonus[i], i == 3 && seal);
}

void CItemCommandDlg::ShowItem() {
  const bool valid = IsValidItem(m_item);
  if (m_itemName.m_hWnd) m_itemName.SetText(valid ? m_item->GetName() : "");
  if (m_picture.m_hWnd) m_picture.SetImageId(valid ? m_item->GetImageId() : -1);
  CString text;
  if (valid) m_item->GetDescription(text);
  // A player's treasure keeps its description in lines of nine characters;
  // the box is wider and three lines high, so the text flows on as one.
  std::string flowing;
  // Only the line breaks are dropped and no space is put in their place: "AB", a break and "CD"
  // become "ABCD". Without a valid treasure the text is empty and so is the result.
  for (const char* p = text; *p; ++p)
    if (*p != '\n' && *p != '\r') flowing += *p;
  if (m_description.m_hWnd) m_description.SetText(flowing.c_str());
  if (m_kind.m_hWnd) m_kind.SetText(valid ? m_item->GetKindName() : "");
  // The effect names the ability the treasure raises; its kind has its own static.
  if (m_effect.m_hWnd) m_effect.SetText(GetItemEffectText(m_item));
  m_skills.SetItem(valid ? m_item : NoneItem());
  // A note id of zero or below means that the kind has no note, and the box is blanked.
  const int note = valid ? GetItemKindNoteId(m_item->GetKind()) : -1;
  if (m_note.m_hWnd) m_note.SetText(note > 0 ? FormatWorldMessage(note) : CString());
}

// Returns true only when the treasure really changes: leaving the chooser or picking the present
// one again gives false.
bool CItemCommandDlg::ChooseItem(int captionId) {
  CDocListChooser& chooser = *AppServices().listChooser;
  CItemList chosen(10);
  const CString caption = FormatWorldMessage(captionId);
  const bool tab = m_command == CMD_CONFISCATE;
  // Only confiscation brings its own columns; for bestowing, an empty span is passed.
  const std::span<const BYTE> columns = tab ? AppointChooserColumns(CMD_CONFISCATE) : std::span<const BYTE>();
  if (!chooser.ChooseFromList(chosen, m_items, 1, caption, columns.data(), static_cast<int>(columns.size()),
                              GetCommandName(), this))
    return false;
  return SetItem(chosen.GetHead());
}

// Builds what both treasure dialogs share but neither chooses nor updates. The derived
// OnInitDialog must call this first, then add its own controls, run InitChoice and request the
// update.
BOOL CItemCommandDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  // All treasure controls are numbered from the treasure button, so one routine can build either
  // dialog's run of ids.
  const int b = m_itemButtonId;
  CreateButton(m_itemButton, "", Rect(*this, b), b, 3379);
  CreateStatic(m_itemName, "", Rect(*this, b + 1), b + 1);
  CreatePictureStatic(m_picture, "", Rect(*this, b + 2), b + 2, -1, 1);
  CreateStatic(m_description, "", Rect(*this, b + 3), b + 3);
  // The description and the note run over the lines of their boxes, not
  // off their edges.
  m_description.ModifyStyle(SS_CENTERIMAGE, 0);
  CreateStatic(m_kind, "", Rect(*this, b + 4), b + 4);
  CreateStatic(m_effect, "", Rect(*this, b + 5), b + 5);
  CreateStatic(m_note, "", Rect(*this, b + 12), b + 12);
  m_note.ModifyStyle(SS_CENTERIMAGE, 0);
  // The six skill icons have the ids b + 6 to b + 11, which is why the note above stands at b +
  // 12.
  m_skills.Create(*this, b + 6);
  // The ruler's name and face are written once, as he stays the same while the dialog is open. His
  // values are left empty here because they depend on the treasure.
  CreateStatic(m_rulerName, IsValidBushou(m_pSubject) ? m_pSubject->GetName() : "", Rect(*this, kRulerNameId),
               kRulerNameId);
  for (int i = 0; i < 4; ++i) {
    CreateStatic(m_rulerValues[i], "", Rect(*this, kRulerWarId + i), kRulerWarId + i);
    m_rulerValues[i].ModifyStyle(0, SS_RIGHT);
  }
  CreatePictureStatic(m_rulerFace, "", Rect(*this, kRulerFaceId), kRulerFaceId,
                      IsValidBushou(m_pSubject) ? FaceImageId(m_pSubject->GetFace()) : -1, 1);
  // Created without details: these dialogs show the other officer's name, face and four abilities
  // only.
  m_panel.Create(*this, false);
  return TRUE;
}

BOOL CItemCommandDlg::GetControlHelpText(int id, CString& text) {
  // The skill icons are asked first, and other ids go on to the base class.
  if (m_skills.GetTipText(id, text)) return TRUE;
  return CAppointCommandDlg::GetControlHelpText(id, text);
}

CJuyoCommandDlg::CJuyoCommandDlg(CBushou* ruler, const CBushouList& receivers, const CItemList& items, CWnd* parent)
    : CItemCommandDlg(CMD_BESTOW, ruler, items, 36, 162, kIDD, kItemButtonId, parent), m_receiver(NoneBushou()) {
  m_receivers.Assign(receivers);
}

// Receiver and treasure are settled independently: either may be taken outright while the other
// still waits for the player.
void CJuyoCommandDlg::InitChoice() {
  m_receivers.Sort0(AppointStandardKey, 0);
  m_receiver = m_receivers.GetCount() == 1 ? m_receivers.GetHead() : NoneBushou();
  m_item = m_items.GetCount() == 1 ? m_items.GetHead() : NoneItem();
}

bool CJuyoCommandDlg::SetReceiver(CBushou* b) {
  if (!IsValidBushou(b) || b == m_receiver || !m_receivers.Contains(b)) return false;
  m_receiver = b;
  // Bit 1 marks the receiver's part and bit 2 the treasure's, as UpdateContents reads them.
  RequestUpdate(1, FALSE);
  return true;
}

BOOL CJuyoCommandDlg::OnInitDialog() {
  CItemCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", Rect(*this, AppointOfficerPanel::kChooseId), AppointOfficerPanel::kChooseId, 3405);
  InitChoice();
  m_choose.EnableWindow(m_receivers.GetCount() >= 2);
  m_itemButton.EnableWindow(m_items.GetCount() >= 2);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CJuyoCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == AppointOfficerPanel::kChooseId) {
    const std::span<const BYTE> columns = AppointChooserColumns(CMD_BESTOW);
    SetReceiver(ChooseOne(m_receivers, 33026, columns.data(), static_cast<int>(columns.size())));
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == kItemButtonId) {
    ChooseItem(33027);
    return TRUE;
  }
  return CItemCommandDlg::OnCmdMsg(id, code);
}

// Shows the outcome of the gift in advance: the ruler without the treasure, the receiver with it.
// If it gives war 8, that 8 is missing from the ruler's bonus and included in the receiver's.
void CJuyoCommandDlg::UpdateContents(int flags) {
  if (flags & 1) {
    m_panel.Show(m_receiver, false);
    ShowCostForOfficer(m_receiver);
  }
  if (flags & 2) {
    ShowItem();
    ShowAbilities(m_rulerValues, m_pSubject, m_item, false);
  }
  // Done on every update, because the receiver's values depend on both choices. It has to follow
  // m_panel.Show, which writes the present values into the same statics.
  ShowAbilities(m_panel.values, m_receiver, m_item, true);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CJuyoCommandDlg::OnCancel() {
  m_receiver = NoneBushou();
  m_item = NoneItem();
  CItemCommandDlg::OnCancel();
}

BOOL CJuyoCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) return text = PlainText(33023), TRUE;
  if (id == AppointOfficerPanel::kChooseId)
    return text = FormatWorldMessageEx(33024, {}, {m_receivers.GetCount()}), TRUE;
  if (id == kItemButtonId) return text = FormatWorldMessageEx(33025, {}, {m_items.GetCount()}), TRUE;
  return CItemCommandDlg::GetControlHelpText(id, text);
}

CBosshuuCommandDlg::CBosshuuCommandDlg(CBushou* ruler, const CItemList& items, CWnd* parent)
    : CItemCommandDlg(CMD_CONFISCATE, ruler, items, 32, 146, kIDD, kItemButtonId, parent) {}

void CBosshuuCommandDlg::InitChoice() { m_item = m_items.GetCount() == 1 ? m_items.GetHead() : NoneItem(); }

// The officer is derived from the treasure each time and not stored, so the two cannot disagree.
// Without a treasure there is no holder.
CBushou* CBosshuuCommandDlg::GetHolder() const { return IsValidItem(m_item) ? m_item->GetHolder() : NoneBushou(); }

BOOL CBosshuuCommandDlg::OnInitDialog() {
  CItemCommandDlg::OnInitDialog();
  InitChoice();
  m_itemButton.EnableWindow(m_items.GetCount() >= 2);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CBosshuuCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kItemButtonId) {
    ChooseItem(33030);
    return TRUE;
  }
  return CItemCommandDlg::OnCmdMsg(id, code);
}

// The reverse of bestowing: the holder is shown without the treasure and the ruler with it. The
// holder's panel is filled first, and his values are then overwritten with the preview.
void CBosshuuCommandDlg::UpdateContents(int) {
  ShowItem();
  CBushou* holder = GetHolder();
  m_panel.Show(holder, false);
  ShowAbilities(m_panel.values, holder, m_item, false);
  ShowAbilities(m_rulerValues, m_pSubject, m_item, true);
  ShowCostForOfficer(holder);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CBosshuuCommandDlg::OnCancel() {
  m_item = NoneItem();
  CItemCommandDlg::OnCancel();
}

BOOL CBosshuuCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) return text = PlainText(33028), TRUE;
  if (id == kItemButtonId) return text = FormatWorldMessageEx(33029, {}, {m_items.GetCount()}), TRUE;
  return CItemCommandDlg::GetControlHelpText(id, text);
}

// ---- 將軍 ----

CShougunCommandDlg::CShougunCommandDlg(CBushou* ruler, const CBushouList& officers, const CShougunList& titles,
                                       CWnd* parent)
    : CAppointCommandDlg(CMD_GENERAL_RANK, ruler, 38, 176, kIDD, parent),
      m_selOfficer(NoneBushou()),
      m_selTitle(NoneShougun()) {
  m_officers.Assign(officers);
  m_titles.Assign(titles);
}

// An empty slot reads as NoneShougun, so callers can compare pointers without a separate test for
// null.
CShougun* CShougunCommandDlg::GetPendingTitle(CBushou* officer) const {
  CShougun* s = PendingShougun::Of(officer);
  return s ? s : NoneShougun();
}

// The title's scratch slot, as the title list's 姓名 reads it; only the
// dialog's own titles carry one, and only its officers are read from it.
CBushou* CShougunCommandDlg::GetPendingHolder(CShougun* title) const {
  if (!IsValidShougun(title) || !m_titles.Contains(title)) return NoneBushou();
  auto* holder = static_cast<CBushou*>(title->GetUserData());
  return m_officers.Contains(holder) ? holder : NoneBushou();
}

// Loads the scratch slots from the titles now held. Each pair is recorded at both ends, officer to
// title and title to officer, and Remove and Give must keep the two in step.
void CShougunCommandDlg::InitChoice() {
  m_officers.Sort0(AppointStandardKey, 0);
  // All titles are marked free before the officers are walked. Done afterwards, it would wipe out
  // the pairs just written.
  for (CGameObject* t : m_titles) t->SetUserData(NoneBushou());
  for (CGameObject* o : m_officers) {
    auto* b = static_cast<CBushou*>(o);
    CShougun* s = b->GetShougun();
    // A title that is not in this dialog's list is not taken up as a pending pair.
    const bool paired = IsValidShougun(s) && m_titles.Contains(s);
    PendingShougun::StoreIn(b, paired ? s : NoneShougun());
    if (paired) s->SetUserData(b);
  }
  m_selOfficer = NoneBushou();
  m_selTitle = NoneShougun();
}

void CShougunCommandDlg::SelectOfficer(CBushou* officer) {
  // Anything outside the list, such as the null that OnNotify passes when no row is selected,
  // clears the choice.
  m_selOfficer = m_officers.Contains(officer) ? officer : NoneBushou();
  RequestUpdate(2, FALSE);
}

void CShougunCommandDlg::SelectTitle(CShougun* title) {
  m_selTitle = m_titles.Contains(title) ? title : NoneShougun();
  RequestUpdate(1, FALSE);
}

// Removal needs only an officer with a pending title; the row chosen in the title list plays no
// part.
bool CShougunCommandDlg::CanRemove() const {
  return IsValidBushou(m_selOfficer) && IsValidShougun(GetPendingTitle(m_selOfficer));
}

bool CShougunCommandDlg::CanGive() const { return IsValidBushou(m_selOfficer) && IsValidShougun(m_selTitle); }

void CShougunCommandDlg::Remove() {
  if (!CanRemove()) return;
  CShougun* t = GetPendingTitle(m_selOfficer);
  // Both ends are released, otherwise the title's row would go on naming an officer who no longer
  // has it.
  t->SetUserData(NoneBushou());
  PendingShougun::StoreIn(m_selOfficer, NoneShougun());
  RedrawPairs();
  RequestUpdate(3, FALSE);
}

// Gives the chosen title to the chosen officer and frees whatever either was paired with. If A has
// X and B has Y, giving Y to A leaves B without a title, X free and A with Y.
void CShougunCommandDlg::Give() {
  if (!CanGive()) return;
  CBushou* previousHolder = GetPendingHolder(m_selTitle);
  if (IsValidBushou(previousHolder)) PendingShougun::StoreIn(previousHolder, NoneShougun());
  // Read before the new pair is stored, since afterwards it would return the new title. If the
  // officer already has this very title, the pair is undone and then made again, with the same
  // result.
  CShougun* previousTitle = GetPendingTitle(m_selOfficer);
  if (IsValidShougun(previousTitle)) previousTitle->SetUserData(NoneBushou());
  PendingShougun::StoreIn(m_selOfficer, m_selTitle);
  m_selTitle->SetUserData(m_selOfficer);
  RedrawPairs();
  RequestUpdate(3, FALSE);
}

// Gathers the officers whose title is to change, including those who lose one. Their slots keep
// the pending title for whoever carries the command out. With A going from X to Y, B from Y to
// none and C keeping Z, the result is A and B.
void CShougunCommandDlg::TakeResults() {
  m_result.RemoveAll();
  for (CGameObject* o : m_officers) {
    auto* b = static_cast<CBushou*>(o);
    CShougun* pending = GetPendingTitle(b);
    // An officer without a valid title is brought to NoneShougun, the same value GetPendingTitle
    // gives, so the pointers can be compared.
    CShougun* current = IsValidShougun(b->GetShougun()) ? b->GetShougun() : NoneShougun();
    if (pending == current) {
      // Clearing an unchanged officer's slot means that the slots no longer describe all pairs.
      // HasChanges must therefore not be relied on after this has run.
      PendingShougun::StoreIn(b, NoneShougun());
      continue;
    }
    m_result.AddTail(b);
  }
}

const ControlLayout* CShougunCommandDlg::GetControlLayout() { return kShougunLayout; }

// A changed pair's rows are written again where they stand, keeping the
// player's selection, so that a second give or a removal acts on what he
// sees chosen; a row taken out and put back would come back unselected.
void CShougunCommandDlg::RedrawPairs() {
  for (CGameObject* t : m_titles) m_titleList.RefreshObject(t);
  for (CGameObject* o : m_officers) m_officerList.RefreshObject(o);
}

void CShougunCommandDlg::FillLists() {
  m_titleList.SetObjectList(m_titles, 1, nullptr, -1);
  m_officerList.SetObjectList(m_officers, 1, nullptr, -1);
}

BOOL CShougunCommandDlg::OnInitDialog() {
  CAppointCommandDlg::OnInitDialog();
  // The slots must be filled before FillLists, because the rows read their pending pairs from
  // them.
  InitChoice();
  CKunshu* force = IsValidBushou(m_pSubject) ? m_pSubject->GetKunshu() : NoneKunshu();
  CRank* rank = IsValidKunshu(force) ? force->GetRank() : NoneRank();
  CreateStatic(m_rulerName, IsValidBushou(m_pSubject) ? m_pSubject->GetName() : "", Rect(*this, kRulerNameId),
               kRulerNameId);
  CreateStatic(m_rank, IsValidRank(rank) ? rank->GetName() : "", Rect(*this, kRankId), kRankId);
  // A title is named without its 將軍 and the lists' 將軍 column or the
  // lines add it; this plate stands alone, so it reads the whole title.
  CShougun* highest = m_titles.GetHead();
  // The first title in the list is taken as the highest. InitChoice does not sort the titles, so
  // the order in which they are handed in matters. An empty list leaves the plate blank.
  CreateStatic(m_highest, highest ? FormatMessageText("%s將軍", {MessageArg(highest->GetName())}) : CString(),
               Rect(*this, kHighestId), kHighestId);
  // More officers than the view holds rows scroll, by the bar or the wheel;
  // both chosen rows stay marked while the other list or a button has the
  // focus, since give and remove act on the pair. Each list shows the
  // pending pair: a title's 姓名 and an officer's 將軍 read the scratch slots
  // the pairing keeps.
  constexpr DWORD kListStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | LVS_SHOWSELALWAYS;
  // 姓名 增計 after the title; 將軍 武力 智力 士兵 最大兵數 after the name.
  static constexpr BYTE kTitleListColumns[] = {4, 2};
  // Static storage keeps the column arrays alive after this function returns, for as long as the
  // lists may refer to them.
  static constexpr BYTE kOfficerListColumns[] = {143, 12, 15, 31, 65};
  m_titleList.SetCustomTab(kTitleListColumns, 2, "");
  m_officerList.SetCustomTab(kOfficerListColumns, 5, "");
  m_titleList.Create(kListStyle, Rect(*this, kTitleListId), this, kTitleListId);
  m_officerList.Create(kListStyle, Rect(*this, kOfficerListId), this, kOfficerListId);
  m_titleList.PrepareWindow();
  m_officerList.PrepareWindow();
  CreateButton(m_remove, "", Rect(*this, kRemoveId), kRemoveId, 3408);
  CreateButton(m_give, "", Rect(*this, kGiveId), kGiveId, 3407);
  // Follows the creation of both list windows, which the rows need.
  FillLists();
  ShowCost(10);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CShougunCommandDlg::OnNotify(WPARAM id, LPARAM header, LRESULT* result) {
  auto* h = reinterpret_cast<NMHDR*>(header);
  if (h && h->code == LVN_ITEMCHANGED) {
    // The choice is the row the list shows selected, whatever selected or
    // cleared it (a click, a key, a click below the rows): remove and give
    // never act on a row no longer selected.
    auto* lv = reinterpret_cast<NMLISTVIEW*>(header);
    // The exclusive or keeps only the state bits that changed, so a row that merely gains or loses
    // the focus is passed over.
    if ((lv->uOldState ^ lv->uNewState) & LVIS_SELECTED) {
      auto selected = [](CListCtrl& list) {
        const int row = list.GetNextItem(-1, LVNI_SELECTED);
        // Each row's item data is the address of its object; zero stands for no selected row and
        // becomes a null pointer below.
        return row >= 0 ? list.GetItemData(row) : 0;
      };
      if (static_cast<int>(id) == kTitleListId)
        SelectTitle(reinterpret_cast<CShougun*>(selected(m_titleList)));
      else if (static_cast<int>(id) == kOfficerListId)
        SelectOfficer(reinterpret_cast<CBushou*>(selected(m_officerList)));
    }
  }
  return CAppointCommandDlg::OnNotify(id, header, result);
}

// The wheel turns the list under the pointer, focused or not: the dialog
// gets it whenever neither list has the focus.
LRESULT CShougunCommandDlg::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_MOUSEWHEEL) {
    // The wheel message carries screen coordinates, which suit GetWindowRect without conversion.
    // The macros keep the sign, as positions left of or above the main screen are negative.
    const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    CGameListCtrl* const lists[] = {&m_titleList, &m_officerList};
    for (CGameListCtrl* list : lists) {
      CRect r;
      // The message may come before the lists have been created.
      if (!list->m_hWnd) continue;
      list->GetWindowRect(&r);
      if (r.PtInRect(at)) return list->SendMessage(WM_MOUSEWHEEL, wParam, lParam);
    }
  }
  return CAppointCommandDlg::WindowProc(msg, wParam, lParam);
}

BOOL CShougunCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kRemoveId) {
    Remove();
    return TRUE;
  }
  if (code == BN_CLICKED && static_cast<int>(id) == kGiveId) {
    Give();
    return TRUE;
  }
  return CAppointCommandDlg::OnCmdMsg(id, code);
}

// The flags are ignored, since each button depends on the selection and pairs as a whole.
void CShougunCommandDlg::UpdateContents(int) {
  if (m_remove.m_hWnd) m_remove.EnableWindow(CanRemove());
  if (m_give.m_hWnd) m_give.EnableWindow(CanGive());
  // 執行 acts only once some officer's title would change.
  if (GetExecuteButton().m_hWnd) GetExecuteButton().EnableWindow(HasChanges());
}

// Makes the same comparison as TakeResults but leaves the slots alone, so it can run on every
// update. A title taken away and given back counts as no change.
bool CShougunCommandDlg::HasChanges() const {
  for (CGameObject* o : m_officers) {
    auto* b = static_cast<CBushou*>(o);
    CShougun* current = IsValidShougun(b->GetShougun()) ? b->GetShougun() : NoneShougun();
    if (GetPendingTitle(b) != current) return true;
  }
  return false;
}

void CShougunCommandDlg::OnOK() {
  // The results must be gathered before the base class finishes the dialog.
  TakeResults();
  CAppointCommandDlg::OnOK();
}

void CShougunCommandDlg::OnCancel() {
  // Only the result is emptied. The scratch slots are not touched here; InitChoice writes them
  // anew for its own officers and titles.
  m_result.RemoveAll();
  CAppointCommandDlg::OnCancel();
}

BOOL CShougunCommandDlg::GetControlHelpText(int id, CString& text) {
  switch (id) {
    case static_cast<int>(kIDD):
      return text = PlainText(33011), TRUE;
    case kTitleListId:
      return text = PlainText(33014), TRUE;
    case kOfficerListId:
      return text = PlainText(33015), TRUE;
    case kRemoveId:
      return text = PlainText(33013), TRUE;
    case kGiveId:
      return text = PlainText(33012), TRUE;
    default:
      return CAppointCommandDlg::GetControlHelpText(id, text);
  }
}

// The spans refer to constants that last for the whole program, so they stay valid after the
// return. A command without columns here gets an empty span, among them CMD_GENERAL_RANK, whose
// dialog uses its own two lists instead of a chooser.
std::span<const BYTE> AppointChooserColumns(int command) {
  switch (command) {
    case CMD_APPOINT_STRATEGIST:
      return kGunshiColumns;
    case CMD_APPOINT_GOVERNOR:
      return kTaishuColumns;
    case CMD_DISMISS:
      return kDismissColumns;
    case CMD_STIPEND:
      return kStipendColumns;
    case CMD_BESTOW:
      return kReceiverColumns;
    case CMD_CONFISCATE:
      return kConfiscateColumns;
    default:
      return {};
  }
}
