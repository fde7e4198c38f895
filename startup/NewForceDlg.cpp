/*
 * Edits one force of a set-up that several new forces share. Each choice builds a candidate list
 * from the game data, hands it to the chooser in StartupServices, stores the answer as ids in
 * m_work and calls Refresh, which shows the names and decides which buttons are live. Candidates
 * are filtered against the whole of m_work, so an officer taken by one force is not offered to
 * another. GameNewForceDialogs puts this dialog and the real choosers behind the CNewForceDialogs
 * interface.
 */
#include "startup/NewForceDlg.h"

#include "app/MainFrame.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "startup/StartupServices.h"
#include "ui/EntityListDlg.h"
#include "ui/MapSelectDlg.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameRecord.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CStartupNewKunshuDlg, CTavoDlg)

namespace {
constexpr const char* kNone = "---";

// Ids 520 to 619 count as a chosen officer. 620, the value stored for an empty place, falls just
// outside.
bool IsSetOfficer(int id) { return id >= 520 && id < 620; }

// The list filter is a plain function that gets no extra argument, so the start year reaches it
// through this variable. AllCandidates must set it before the filter runs.
int g_year = 0;
int RegisteredCandidate(ListArg* block) {
  const CBushou* b = ListElement<CBushou>(block);
  if (!IsValidBushou(b) || b->IsHistorical()) return 0;
  const int status = b->GetStatus();
  // Waiting officers pass, and so does each status from STATUS_KUNSHU to STATUS_ZAIYA.
  if (status != STATUS_WAITING && (status < STATUS_KUNSHU || status > STATUS_ZAIYA)) return 0;
  // The year of birth counts as the first year of age: with a start year of 200, births from 102
  // to 186 give ages 99 down to 15 and pass.
  const int age = g_year - b->GetBirthYear() + 1;
  return age >= 15 && age <= 99 ? 1 : 0;
}

void AllCandidates(CBushouList& list) {
  CGameRecord* record = DocGameRecord();
  // Without a valid record the year is 0, so an officer born in year 1 or later gets an age of 0
  // or less and is left out.
  g_year = IsValidGameRecord(record) ? record->GetStartYear() : 0;
  list.SetAllIf0(&RegisteredCandidate, 0);
}

// Takes a set officer of the table out of the list.
void RemoveOfficer(CBushouList& list, int id) {
  if (!IsSetOfficer(id)) return;
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data ? data->GetBushou(id) : nullptr;
  if (IsValidBushou(b)) list.Remove(b);
}

bool ChooseOfficersInList(const CBushouList& candidates, int max, CBushouList& chosen) {
  CNewBushouListDlg dialog(&candidates, max, GetMainFrameWnd());
  if (dialog.DoModal() != IDOK) return false;
  dialog.GetSelection(chosen);
  return true;
}

// The free cities on the realm map, the prompt as the chooser's help.
bool ChooseCityOnMap(const CToshiList& candidates, const char* prompt, int* city) {
  CToshiSelectDlg dialog(candidates, GetMainFrameWnd());
  dialog.SetCaption(prompt);
  // The dialog's result is not consulted: GetChosen tells whether a city was picked, and *city
  // stays untouched if none was.
  dialog.DoModal();
  CToshi* chosen = dialog.GetChosen();
  if (!IsValidToshi(chosen)) return false;
  *city = chosen->GetId();
  return true;
}
}  // namespace

CStartupNewKunshuDlg::CStartupNewKunshuDlg(NewForceSetup* forces, int force, CWnd* parent)
    : CTavoDlg(2933, 187, kDlgTitleBar | kDlgTitleButtons, kIDD, parent), m_forces(forces), m_force(force) {
  // Reset comes first because m_forces may be null, and then nothing else fills the working copy.
  m_work.Reset();
  if (m_forces) m_work = *m_forces;
}

CStartupNewKunshuDlg::~CStartupNewKunshuDlg() = default;

const ControlLayout* CStartupNewKunshuDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {kRuler, 14, 18, 76, 32},      {kCity, 14, 58, 76, 32},       {kOfficers, 14, 98, 76, 32},
      {kRulerName, 100, 24, 72, 16}, {kCityName, 100, 64, 72, 16},  {4465, 100, 104, 72, 16},
      {4466, 180, 104, 72, 16},      {4467, 260, 104, 72, 16},      {4468, 100, 136, 72, 16},
      {4469, 180, 136, 72, 16},      {4470, 260, 136, 72, 16},      {4471, 100, 168, 72, 16},
      {4472, 180, 168, 72, 16},      {4473, 260, 168, 72, 16},      {kOk, 103, 197, 76, 36},
      {kCancel, 183, 197, 76, 36},   {kClear, 263, 197, 76, 36},    {-1, 0, 0, 0, 0}};
  return kLayout;
}

CDIBButton& CStartupNewKunshuDlg::GetButton(int id) {
  switch (id) {
    case kRuler: return m_ruler;
    case kCity: return m_city;
    case kOfficers: return m_officers;
    case kCancel: return m_cancel;
    case kClear: return m_clear;
    // Any id not named above, kOk included, yields the OK button.
    default: return m_ok;
  }
}

CString CStartupNewKunshuDlg::GetShownText(int id) {
  CString text;
  if (CWnd* w = GetDlgItem(id)) w->GetWindowText(text);
  return text;
}

BOOL CStartupNewKunshuDlg::OnInitDialog() {
  m_ruler.SubclassDlgItem(kRuler, this);
  m_city.SubclassDlgItem(kCity, this);
  m_officers.SubclassDlgItem(kOfficers, this);
  m_ok.SubclassDlgItem(kOk, this);
  m_cancel.SubclassDlgItem(kCancel, this);
  m_clear.SubclassDlgItem(kClear, this);
  m_rulerName.SubclassDlgItem(kRulerName, this);
  m_cityName.SubclassDlgItem(kCityName, this);
  // The name fields have consecutive ids from 4465, so the place number is the offset.
  for (int p = 0; p < NewForceSetup::kPlaces; ++p) m_officerNames[p].SubclassDlgItem(kFirstOfficerName + p, this);
  CTavoDlg::OnInitDialog();
  m_ruler.SetImage(3025, FALSE);
  m_city.SetImage(3075, FALSE);
  m_officers.SetImage(2987, FALSE);
  m_clear.SetImage(2983, FALSE);
  m_ok.SetImage(3041, FALSE);
  m_cancel.SetImage(2981, FALSE);
  for (CDIBButton* b : {&m_clear, &m_ok, &m_cancel}) b->SetRegionMode(1, FALSE);
  m_rulerName.SetBkMode(TRANSPARENT, FALSE);
  m_cityName.SetBkMode(TRANSPARENT, FALSE);
  for (CColorStatic& s : m_officerNames) s.SetBkMode(TRANSPARENT, FALSE);
  Refresh();
  return TRUE;
}

int CStartupNewKunshuDlg::GetRulerCandidates(CBushouList& list) const {
  AllCandidates(list);
  for (int f = 0; f < NewForceSetup::kForces; ++f) {
    // This force's own ruler stays in the list so that he can be chosen again. Officers already
    // serving are taken out, those of this force included.
    if (f != m_force) RemoveOfficer(list, m_work.GetRuler(f));
    for (int p = 0; p < NewForceSetup::kPlaces; ++p) RemoveOfficer(list, m_work.GetOfficer(f, p));
  }
  return list.GetCount();
}

int CStartupNewKunshuDlg::GetOfficerCandidates(CBushouList& list) const {
  AllCandidates(list);
  for (int f = 0; f < NewForceSetup::kForces; ++f) {
    // All rulers go, this force's too, while its own serving officers stay so that the selection
    // can be made anew.
    RemoveOfficer(list, m_work.GetRuler(f));
    if (f != m_force)
      for (int p = 0; p < NewForceSetup::kPlaces; ++p) RemoveOfficer(list, m_work.GetOfficer(f, p));
  }
  return list.GetCount();
}

void CStartupNewKunshuDlg::Refresh() {
  CGameData* data = GetGameDataOfDoc();
  // An id no longer held by a valid officer shows as none, like an empty place.
  const auto officerName = [data](int id) -> const char* {
    CBushou* b = IsSetOfficer(id) && data ? data->GetBushou(id) : nullptr;
    return IsValidBushou(b) ? b->GetName() : kNone;
  };
  const int ruler = m_work.GetRuler(m_force), city = m_work.GetCity(m_force);
  m_rulerName.SetText(officerName(ruler));
  CToshi* c = city >= 0 && city < 54 && data ? data->GetToshi(city) : nullptr;
  m_cityName.SetText(IsValidToshi(c) ? c->GetName() : kNone);
  for (int p = 0; p < NewForceSetup::kPlaces; ++p) m_officerNames[p].SetText(officerName(m_work.GetOfficer(m_force, p)));
  // OK needs a ruler and a city; serving officers are optional.
  const bool rulerSet = IsSetOfficer(ruler), citySet = city >= 0 && city < 54;
  m_ok.EnableWindow(rulerSet && citySet ? TRUE : FALSE);
  CBushouList list;
  m_ruler.EnableWindow(GetRulerCandidates(list) > 0 ? TRUE : FALSE);
  // Officers can be chosen only once a ruler is set; until then the && also skips the candidate
  // scan.
  m_officers.EnableWindow(rulerSet && GetOfficerCandidates(list) > 0 ? TRUE : FALSE);
}

void CStartupNewKunshuDlg::ChooseRuler() {
  CBushouList candidates, chosen;
  GetRulerCandidates(candidates);
  // A cancelled chooser or an empty answer leaves the ruler as he was.
  if (!StartupServices().newForce->ChooseOfficers(candidates, 1, chosen) || chosen.IsEmpty()) return;
  if (CBushou* b = chosen.GetHead(); IsValidBushou(b)) m_work.SetRuler(m_force, b->GetId());
  Refresh();
}

void CStartupNewKunshuDlg::ChooseCity() {
  CToshiList unowned;
  CGameData* data = GetGameDataOfDoc();
  // A city is free if no valid ruler holds it in the game data. Without game data the loop does
  // not run and the list stays empty.
  for (int c = 0; data && c < 54; ++c)
    if (CToshi* city = data->GetToshi(c); IsValidToshi(city) && !IsValidKunshu(city->GetKunshu())) unowned.AddTail(city);
  // Forces count from 0 in the code and from 1 for the player, so force 0 is announced as 新勢力1.
  const CString label = FormatMessageText("新勢力%d", {m_force + 1});
  const CString prompt = FormatMessageText(GetMessageText(34109, 0), {label});
  int city = -1;
  if (!StartupServices().newForce->ChooseCity(unowned, prompt, &city)) return;
  // Cities chosen for the other new forces stay open: each is founded
  // only if the city is still free when its turn comes.
  if (city >= 0 && city < 54) m_work.SetCity(m_force, city);
  Refresh();
}

void CStartupNewKunshuDlg::ChooseOfficers() {
  CBushouList candidates, chosen;
  GetOfficerCandidates(candidates);
  // Unlike the ruler's choice, a confirmed empty answer is accepted here and empties all places of
  // the force.
  if (!StartupServices().newForce->ChooseOfficers(candidates, NewForceSetup::kPlaces, chosen)) return;
  for (int p = 0; p < NewForceSetup::kPlaces; ++p) {
    CBushou* b = p < chosen.GetCount() ? chosen.GetAt(p) : nullptr;
    // Places beyond the number chosen get 620, the empty mark: after a choice of three officers,
    // places 0 to 2 are filled and the rest cleared.
    m_work.SetOfficer(m_force, p, IsValidBushou(b) ? b->GetId() : 620);
  }
  Refresh();
}

void CStartupNewKunshuDlg::WriteBack() {
  // Copies all forces, not just this one, so changes made to *m_forces while the dialog is open
  // would be overwritten.
  if (m_forces) *m_forces = m_work;
}

void CStartupNewKunshuDlg::OnOK() {
  // Refresh keeps the button's state in step with the ruler and city, so testing it here holds the
  // rule however OnOK is reached.
  if (!m_ok.IsWindowEnabled()) return;
  WriteBack();
  EndDialog(IDOK);
}

void CStartupNewKunshuDlg::OnCancel() { EndDialog(IDCANCEL); }

BOOL CStartupNewKunshuDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CTavoDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kRuler: ChooseRuler(); return TRUE;
    case kCity: ChooseCity(); return TRUE;
    case kOfficers: ChooseOfficers(); return TRUE;
    case kOk: OnOK(); return TRUE;
    case kCancel: OnCancel(); return TRUE;
    case kClear:
      // 620 and 54 lie just past the last officer and city ids that Refresh accepts, so both are
      // shown as none. Clearing does not wait for OK: it writes back at once and closes with IDOK,
      // which the caller sees as a change.
      m_work.SetRuler(m_force, 620);
      m_work.SetCity(m_force, 54);
      for (int p = 0; p < NewForceSetup::kPlaces; ++p) m_work.SetOfficer(m_force, p, 620);
      WriteBack();
      EndDialog(IDOK);
      return TRUE;
    default:
      return CTavoDlg::OnCmdMsg(id, code);
  }
}

CNewForceDialogs& GameNewForceDialogs() {
  class CDialogs final : public CNewForceDialogs {
   public:
    int Run(NewForceSetup* forces, int force) override {
      CStartupNewKunshuDlg dialog(forces, force, nullptr);
      // 1 tells the caller that the set-up was written back, 2 that it was left alone.
      return dialog.DoModal() == IDOK ? 1 : 2;
    }
    bool ChooseOfficers(const CBushouList& candidates, int max, CBushouList& chosen) override {
      return ChooseOfficersInList(candidates, max, chosen);
    }
    bool ChooseCity(const CToshiList& candidates, const char* prompt, int* city) override {
      return ChooseCityOnMap(candidates, prompt, city);
    }
  };
  // One stateless object serves all callers and lives until the program ends, so the returned
  // reference stays valid.
  static CDialogs dialogs;
  return dialogs;
}
