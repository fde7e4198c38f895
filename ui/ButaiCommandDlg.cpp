/*
 * Runs the dialogs in which an army is put together or approved. CButaiCommandDlg keeps the
 * candidates, the chosen officers and a row of controls for each unit; CMainArmyDlg adds a choice
 * of destination, a commander and an advisor, and CAlliedArmyDlg adds summaries of up to two other
 * armies. An officer's role and troop kind travel in an ExpeditionRoleWord stored on the officer,
 * and rows and badges read them back from there. Choices change m_chosen or the words, and
 * UpdateContents redraws the parts named by its flags. Finish applies the choice where m_apply is
 * set, and OnCancel discards it.
 */
#include "ui/ButaiCommandDlg.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/GraphicFactory.h"
#include "engine/MessageManager.h"
#include "platform/mfc/WinApp.h"
#include "turn/CommandTable.h"
#include "turn/ExpeditionAction.h"
#include "turn/ExpeditionRoleWord.h"
#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/Kunshu.h"
#include "world/Toshi.h"

IMPLEMENT_DYNAMIC(CButaiCommandDlg, CCityCommandDlg)
IMPLEMENT_DYNAMIC(CMainArmyDlg, CButaiCommandDlg)
IMPLEMENT_DYNAMIC(CAlliedArmyDlg, CButaiCommandDlg)

namespace {

// The kind passed to a dialog is an index into this table, and the last entry serves for any kind
// out of range. limitedChoice, set only for kind 0, selects the chooser's mode and makes
// CMainArmyDlg show and check the action cost.
constexpr ArmyKindDef kArmyKinds[7] = {
    {.name = "攻擊方正規軍", .mainArmy = 1, .limitedChoice = 1, .image = 3235},
    {.name = "攻擊方增援軍", .mainArmy = 0, .limitedChoice = 0, .image = 3236},
    {.name = "攻擊方共同軍", .mainArmy = 0, .limitedChoice = 0, .image = 3234},
    {.name = "防守方正規軍", .mainArmy = 1, .limitedChoice = 0, .image = 3259},
    {.name = "防守方救援軍", .mainArmy = 0, .limitedChoice = 0, .image = 3257},
    {.name = "防守方支援軍", .mainArmy = 0, .limitedChoice = 0, .image = 3258},
    {.name = "", .mainArmy = 0, .limitedChoice = 0, .image = -1},
};

constexpr int kEmptyHeikaImage = 3362;
constexpr int kChooseUnitsImage = 3381;
constexpr int kCommanderBadge = 3262;
constexpr int kAdvisorBadge = 3249;
// The chooser's extra tab: status, war, intelligence, soldiers, training, merit.
constexpr BYTE kUnitColumns[] = {7, 12, 15, 31, 32, 29};

ExpeditionRoleWord WordOf(const CBushou* b) { return ExpeditionRoleWord::Of(b); }
// Writes are dropped for an invalid officer, so the none object never takes on a role or troop
// kind.
void Store(CBushou* b, ExpeditionRoleWord w) {
  if (IsValidBushou(b)) w.StoreIn(b);
}

void Text(CColorStatic& s, const char* text) {
  if (s.m_hWnd) s.SetText(text ? text : "");
}

int SoldiersOf(ListArg* block) { return ListElement<CBushou>(block)->GetSoldiers(); }

// End returns a pointer into the vector, so a builder has to outlive its use and take no rows
// afterwards; both layouts keep theirs static for that reason.
struct LayoutBuilder {
  std::vector<ControlLayout> rows;
  void Add(int id, int x, int y, int cx, int cy) { rows.push_back({id, x, y, cx, cy}); }
  const ControlLayout* End() {
    rows.push_back({-1, 0, 0, 0, 0});
    return rows.data();
  }
};

// Five fields stacked 24 apart: with top 308 they sit at y 308, 332, 356, 380 and 404.
void AddDestinationBlock(LayoutBuilder& b, int top) {
  static constexpr int kWidths[5] = {32, 64, 24, 64, 32};
  for (int i = 0; i < 5; ++i) b.Add(CButaiCommandDlg::kDestinationBlockId + i, 60, top + 24 * i, kWidths[i], 16);
}

}  // namespace

// Kinds outside 0 to 6 fall back to entry 6, so the reference is good for any argument.
const ArmyKindDef& GetArmyKindDef(int kind) { return kArmyKinds[(kind >= 0 && kind <= 6) ? kind : 6]; }

// Looks for the next kind after the given one that the officer and the mask both allow, wrapping
// at 8. With kinds 1 and 6 usable and kind 6 given, it tries 7, 0 and then 1, and returns 1. If no
// other kind is usable the given one comes back, as it does for an invalid officer or a kind out
// of range.
int NextUsableHeika(const CBushou* officer, int kind, int mask) {
  if (kind < 0 || kind > 7 || !IsValidBushou(officer)) return kind;
  // A mask of -1 turns into all ones here and so restricts nothing.
  const unsigned usable = officer->GetHeikaFlags() & static_cast<unsigned>(mask);
  for (int step = 1; step < 8; ++step) {
    const int k = (kind + step) % 8;
    if ((usable >> k) & 1u) return k;
  }
  return kind;
}

// ------------------------------------------------------------------ troop-kind button and rows

CPhasedSprite* CHeikaButton::LoadImage(int imageId) { return CreatePhasedSprite(imageId, 8, 4, true, 216); }

// The sprite has a row for each troop kind and a column for each button state. A kind outside 0 to
// 7 keeps the row from the base and is drawn in column 3 whatever the state.
BOOL CHeikaButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  if (!CDIBButton::GetStatePhase(item, row, column)) return FALSE;
  if (m_heika >= 0 && m_heika <= 7)
    *row = m_heika;
  else
    *column = 3;
  return TRUE;
}

void CHeikaButton::SetHeika(int index, BOOL redraw) {
  m_heika = index;
  if (redraw && m_hWnd) Invalidate(TRUE);
}

void CUnitRow::Clear() {
  for (CColorStatic* s : {&m_name, &m_war, &m_intelligence, &m_training, &m_soldiers}) Text(*s, "");
  if (m_heika.m_hWnd) m_heika.SetImage(kEmptyHeikaImage, TRUE, FALSE);
}

void CUnitRow::Update(int flags) {
  CBushou* b = m_pBushou;
  const bool valid = IsValidBushou(b);
  // Blanks a figure for an invalid officer instead of showing the 0 passed in, which could be
  // taken for a real value.
  const auto number = [valid](CColorStatic& s, int value) {
    if (!s.m_hWnd) return;
    if (valid)
      s.SetNumber(value);
    else
      s.SetText("");
  };
  if (flags & kRowName) Text(m_name, valid ? b->GetName() : "");
  if (flags & kRowWar) number(m_war, valid ? b->GetWar() : 0);
  if (flags & kRowTraining) number(m_training, valid ? b->GetTraining() : 0);
  // A row without an officer shows the first kind, greyed with the row.
  if (flags & kRowHeika) m_heika.SetHeika(valid ? WordOf(b).GetHeika() : 0, TRUE);
  if (flags & kRowIntelligence) number(m_intelligence, valid ? b->GetIntelligence() : 0);
  if (flags & kRowSoldiers) number(m_soldiers, valid ? b->GetSoldiers() : 0);
}

// The search starts at kind 0 and a result of 0 means there is no other kind to switch to, or no
// valid officer, so the button stays shut. An officer with kinds 0 and 4 gives 4 and can use it.
void CUnitRow::Enable(BOOL flag, int mask) {
  if (m_heika.m_hWnd) m_heika.EnableWindow(flag && NextUsableHeika(m_pBushou, 0, mask) != 0);
}

// An image of -1 means no badge and hides the control. The window test matters during start-up,
// when the base dialog clears the rows before CMainArmyDlg has created the badges.
void CMainArmyRow::ShowBadge(int image) {
  if (!m_badge.m_hWnd) return;
  m_badge.SetImageId(image, 1, 5);
  m_badge.ShowWindow(image != -1 ? SW_SHOW : SW_HIDE);
}

void CMainArmyRow::Clear() {
  CUnitRow::Clear();
  ShowBadge(-1);
}

void CMainArmyRow::Update(int flags) {
  CUnitRow::Update(flags);
  if (flags & kRowBadge) {
    // Role 2 is the commander and 1 the advisor; an invalid officer counts as 0 and gets no badge.
    const int role = IsValidBushou(m_pBushou) ? WordOf(m_pBushou).GetRole() : 0;
    ShowBadge(role == 2 ? kCommanderBadge : role == 1 ? kAdvisorBadge : -1);
  }
}

// ------------------------------------------------------------------ CButaiCommandDlg

CButaiCommandDlg::CButaiCommandDlg(CBushou* subject, CToshi* city, const CBushouList& candidates,
                                   CToshi* destination, CToshi* home, int armyKind, int frameImage, BOOL apply,
                                   UINT idd, CWnd* parent)
    : CCityCommandDlg(CMD_EXPEDITION, subject, city, frameImage, kTitleImage, idd, parent),
      m_pDestination(destination ? destination : NoneToshi()),
      m_armyKind(armyKind),
      m_pHome(home ? home : NoneToshi()),
      m_apply(apply) {
  m_candidates.CopyFrom(&candidates);
}

std::int64_t CButaiCommandDlg::GetTotalSoldiers() { return m_chosen.SumOf0(&SoldiersOf); }

// Row i uses the first id of each column plus i, which is how a click on a troop-kind button is
// traced back to its row.
void CButaiCommandDlg::CreateRow(CUnitRow& row, int i) {
  CreateStatic(row.m_name, "", LayoutRect(kFirstNameId + i), kFirstNameId + i);
  CreateStatic(row.m_war, "", LayoutRect(kFirstWarId + i), kFirstWarId + i);
  CreateStatic(row.m_intelligence, "", LayoutRect(kFirstIntelligenceId + i), kFirstIntelligenceId + i);
  CreateStatic(row.m_training, "", LayoutRect(kFirstTrainingId + i), kFirstTrainingId + i);
  CreateStatic(row.m_soldiers, "", LayoutRect(kFirstSoldiersId + i), kFirstSoldiersId + i);
  CreateButton(row.m_heika, "", LayoutRect(kFirstHeikaId + i), kFirstHeikaId + i, kEmptyHeikaImage);
  row.m_pBushou = NoneBushou();
}

// Rows without an officer hold the none object, so a search for it would find the first empty row;
// callers test for a valid officer beforehand.
CUnitRow* CButaiCommandDlg::FindRow(const CBushou* officer) {
  for (int i = 0; i < GetRowCount(); ++i)
    if (CUnitRow* row = GetRow(i); row && row->m_pBushou == officer) return row;
  return nullptr;
}

BOOL CButaiCommandDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreatePictureStatic(m_kindPicture, "", LayoutRect(kKindPictureId), kKindPictureId, GetArmyKind().image, 1);
  CreateButton(m_chooseUnits, "", LayoutRect(kChooseUnitsId), kChooseUnitsId, kChooseUnitsImage);
  SetButtonImageText(m_chooseUnits, kChooseUnitsImage, 0);
  CreateStatic(m_food, "", LayoutRect(kFoodId), kFoodId);
  // The days go to a second line, under the end of the figures.
  m_food.ModifyStyle(SS_CENTERIMAGE, SS_RIGHT);
  CreateStatic(m_homeName, "", LayoutRect(kHomeNameId), kHomeNameId);
  for (int i = 0; i < 5; ++i)
    CreateStatic(m_destination[i], "", LayoutRect(kDestinationBlockId + i), kDestinationBlockId + i);
  for (int i = 0; i < GetRowCount(); ++i) {
    CUnitRow* row = GetRow(i);
    CreateRow(*row, i);
    row->Clear();
  }
  m_candidates.Sort0(&SortKeyWar, 0);
  // Mode 2 presents a finished army: all candidates are chosen and the selection is shut. Their
  // role words are left as they came, since CMainArmyDlg::ChooseRoles reads the commander and
  // advisor from them.
  if (GetMode() == 2) {
    SetChosen(m_candidates);
    m_chooseUnits.EnableWindow(FALSE);
  } else {
    m_chosen.RemoveAll();
    if (m_candidates.GetCount() == 1) {
      m_chosen.AddTail(m_candidates.GetHead());
      m_chooseUnits.EnableWindow(FALSE);
    } else {
      m_chooseUnits.EnableWindow(m_candidates.GetCount() > 1);
    }
    // Every candidate gets a word here, chosen or not, since he may be picked later and the rows
    // read his troop kind from it.
    for (int i = 0; i < m_candidates.GetCount(); ++i) {
      CBushou* b = m_candidates.GetAt(i);
      Store(b, ExpeditionRoleWord::FromBushou(b));
    }
  }
  return TRUE;
}

void CButaiCommandDlg::UpdateContents(int flags) {
  if (flags & kUpdateRows) {
    const BOOL enable = GetMode() != 2;
    for (int i = 0; i < GetRowCount(); ++i) {
      CUnitRow* row = GetRow(i);
      // Rows past the last chosen officer are given the none object, which blanks them and shuts
      // their button.
      const bool used = i < m_chosen.GetCount();
      row->m_pBushou = used ? m_chosen.GetAt(i) : NoneBushou();
      row->Update(kRowAll);
      row->Enable(used && enable, GetHeikaMask(row->m_pBushou));
    }
  }
  if (flags & kUpdateDestination) {
    CToshi* d = m_pDestination;
    const bool valid = IsValidToshi(d);
    Text(m_destination[0], valid ? d->GetName() : "");
    CKunshu* owner = valid ? d->GetKunshu() : NoneKunshu();
    Text(m_destination[1], valid && IsValidKunshu(owner) ? owner->GetName() : "");
    Text(m_destination[2], valid ? d->GetColumnTextPtr(70) : "");
    Text(m_destination[3], valid ? d->GetColumnTextPtr(64) : "");
    Text(m_destination[4], valid ? d->GetColumnTextPtr(68) : "");
  }
  // The food need follows from the soldiers, so a change of rows has to refresh this part too.
  if (flags & (kUpdateRows | kUpdateFood)) {
    if (!IsValidToshi(m_pHome)) {
      Text(m_homeName, "");
      Text(m_food, "");
    } else {
      Text(m_homeName, m_pHome->GetName());
      // Need is the daily ration, one for each 300 soldiers begun, and the stock is asked for 30
      // days. 1000 soldiers need 4; a full 120 against a stock of 90 leaves 90 taken, shown as 90
      // / 4 = 22 days.
      const std::int64_t need = (GetTotalSoldiers() + 299) / 300;
      char buf[96];
      if (!IsValidBushou(m_pSubject) || m_pSubject->KnowsToshi(m_pHome)) {
        const std::int64_t food = m_pHome->GetFood();
        const std::int64_t taken = std::min<std::int64_t>(30 * need, food);
        // With no soldiers the need is 0, and dividing by it is avoided by printing dashes for the
        // days.
        if (need < 1)
          std::snprintf(buf, sizeof buf, "%8lld/%8lld  (--日)" /* 日 */, static_cast<long long>(taken),
                        static_cast<long long>(food));
        else
          std::snprintf(buf, sizeof buf, "%8lld/%8lld  (%2lld日)", static_cast<long long>(taken),
                        static_cast<long long>(food),
                        static_cast<long long>(std::clamp<std::int64_t>(taken / need, 0, 30)));
      } else {
        // The subject doesn't know this city, so its stock stays hidden and the demand for 30 days
        // is shown without being cut to it.
        std::snprintf(buf, sizeof buf, "%8lld/--------  (--日)", static_cast<long long>(30 * need));
      }
      Text(m_food, buf);
    }
  }
}

// ChooseOfficers works on m_chosen; a FALSE return lets CMainArmyDlg put the old roles back.
BOOL CButaiCommandDlg::ChooseUnits() {
  CString prompt;
  GetChooserPrompt(prompt);
  const int mode = GetArmyKind().limitedChoice ? 4 : 5;
  if (!ChooseOfficers(m_chosen, m_candidates, GetMaxUnits(), prompt, kUnitColumns, 6, mode)) return FALSE;
  RequestUpdate(kUpdateRows, FALSE);
  return TRUE;
}

void CButaiCommandDlg::OnHeikaButton(int index) {
  CUnitRow* row = GetRow(index);
  if (!row || !IsValidBushou(row->m_pBushou)) return;
  CBushou* b = row->m_pBushou;
  ExpeditionRoleWord w = WordOf(b);
  // The search starts from the present kind, so repeated clicks go round the usable kinds. The row
  // reads the word again, so it must be stored before the update.
  w.SetHeika(NextUsableHeika(b, w.GetHeika(), GetHeikaMask(b)));
  Store(b, w);
  row->Update(kRowHeika);
}

BOOL CButaiCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(m_idd)) {
    text = GetCompletedMessageText({GetArmyKind().name}, 29038, 0);
    return TRUE;
  }
  if (id == kChooseUnitsId) {
    text = GetCompletedMessageText({GetMaxUnits(), m_candidates.GetCount()}, 29040, 0);
    return TRUE;
  }
  if (id >= kFirstHeikaId && id < kFirstHeikaId + GetRowCount()) {
    CUnitRow* row = GetRow(id - kFirstHeikaId);
    CBushou* b = row ? row->m_pBushou : nullptr;
    // A row no officer fills has no troop kinds to tell of: the message names
    // the officer, so it is not formatted with the none object (the help line
    // then shows the dialog's own text).
    if (!IsValidBushou(b)) return FALSE;
    CString kinds;
    for (int k = 0; k < 8; ++k)
      if ((b->GetHeikaFlags() >> k) & 1u) {
        if (!kinds.IsEmpty()) kinds += "‧"; /* ‧ */
        kinds += HeikaName(k);
      }
    if (kinds.IsEmpty()) kinds = "無"; /* 無 */
    text = GetCompletedMessageText({kinds}, 29043, 1, b);
    return TRUE;
  }
  return CCityCommandDlg::GetControlHelpText(id, text);
}

BOOL CButaiCommandDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  if (code == BN_CLICKED) {
    if (n == kChooseUnitsId) {
      ChooseUnits();
      return TRUE;
    }
    if (n >= kFirstHeikaId && n < kFirstHeikaId + GetRowCount()) {
      OnHeikaButton(n - kFirstHeikaId);
      return TRUE;
    }
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

// With cancelFirst the Cancel button is the default, so pressing Enter straight away declines.
BOOL CButaiCommandDlg::AskOkCancel(const char* text, bool cancelFirst) {
  return AfxMessageBox(text, MB_OKCANCEL | (cancelFirst ? MB_DEFBUTTON2 : 0)) == IDOK;
}

// Without m_apply the choice goes no further than the dialog, and the caller takes it from there,
// as ChooseSupport does with GetChosen.
void CButaiCommandDlg::Finish() {
  if (m_apply) TurnServices().unitChoices->Apply(m_chosen, GetArmyKind().mainArmy);
  EndDialog(IDOK);
}

void CButaiCommandDlg::OnOK() { Finish(); }

// An officer picked earlier and dropped again is still a candidate, so the user data of all valid
// candidates is cleared, not just that of the chosen.
void CButaiCommandDlg::OnCancel() {
  m_chosen.RemoveAll();
  for (int i = 0; i < m_candidates.GetCount(); ++i)
    if (CBushou* b = m_candidates.GetAt(i); IsValidBushou(b)) b->SetUserData(nullptr);
  EndDialog(IDCANCEL);
}

// ------------------------------------------------------------------ CMainArmyDlg

CMainArmyDlg::CMainArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates,
                           const CToshiList& destinations, int armyKind, BOOL apply, CWnd* parent)
    : CButaiCommandDlg(subject, city, candidates, NoneToshi(), city, armyKind, kFrameImage, apply, kIDD, parent) {
  ClearRoles();
  m_destinations.CopyFrom(&destinations);
}

CMainArmyDlg::CMainArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, int armyKind, BOOL apply,
                           CWnd* parent)
    : CButaiCommandDlg(subject, city, candidates, NoneToshi(), city, armyKind, kFrameImage, apply, kIDD, parent) {
  ClearRoles();
  // The given city is the single destination on offer; an invalid city leaves the list empty.
  if (IsValidToshi(city)) m_destinations.AddTail(city);
}

// Sets the pointers without touching the words stored on the officers, unlike ResetRole, so it
// suits a dialog that has given out no posts yet.
void CMainArmyDlg::ClearRoles() {
  m_pCommander = NoneBushou();
  m_pAdvisor = NoneBushou();
  m_busy = FALSE;
}

const ControlLayout* CMainArmyDlg::GetControlLayout() {
  // The table is built once by the lambda, and its static builder keeps the rows alive for later
  // calls.
  static const ControlLayout* table = [] {
    static LayoutBuilder b;
    b.Add(kKindPictureId, 170, 20, 144, 16);
    // The buttons start under the city's picture (16, 40, 64 x 64).
    b.Add(kDestinationButtonId, 8, 112, 72, 24);
    b.Add(kChooseUnitsId, 8, 144, 72, 24);
    b.Add(kCommanderButtonId, 8, 176, 72, 24);
    b.Add(kAdvisorButtonId, 8, 208, 72, 24);
    b.Add(kDestinationNameId, 88, 116, 32, 16);
    b.Add(kCommanderNameId, 88, 180, 64, 16);
    b.Add(kAdvisorNameId, 88, 212, 64, 16);
    b.Add(kHomeNameId, 120, 240, 32, 16);
    b.Add(kFoodId, 16, 264, 136, 32);
    for (int i = 0; i < kRows; ++i) {
      // Rows are 32 apart. Badge and button are 24 high against 16 for the texts, so they start 4
      // higher to share the same middle line.
      const int y = 116 + 32 * i;
      b.Add(kFirstBadgeId + i, 168, y - 4, 24, 24);
      b.Add(kFirstNameId + i, 200, y, 64, 16);
      b.Add(kFirstWarId + i, 280, y, 24, 16);
      b.Add(kFirstIntelligenceId + i, 320, y, 24, 16);
      b.Add(kFirstTrainingId + i, 360, y, 24, 16);
      b.Add(kFirstSoldiersId + i, 400, y, 40, 16);
      b.Add(kFirstHeikaId + i, 456, y - 4, 72, 24);
    }
    AddDestinationBlock(b, 308);
    return b.End();
  }();
  return table;
}

BOOL CMainArmyDlg::OnInitDialog() {
  CButaiCommandDlg::OnInitDialog();
  for (int i = 0; i < kRows; ++i) {
    CreatePictureStatic(m_rows[i].m_badge, "", LayoutRect(kFirstBadgeId + i), kFirstBadgeId + i, -1, 1);
    m_rows[i].ShowBadge(-1);
  }
  CreateButton(m_destinationButton, "", LayoutRect(kDestinationButtonId), kDestinationButtonId, 3411);
  CreateButton(m_commanderButton, "", LayoutRect(kCommanderButtonId), kCommanderButtonId, 3404);
  CreateButton(m_advisorButton, "", LayoutRect(kAdvisorButtonId), kAdvisorButtonId, 3388);
  SetButtonImageText(m_destinationButton, 3411, 0);
  SetButtonImageText(m_commanderButton, 3404, 0);
  SetButtonImageText(m_advisorButton, 3388, 0);
  CreateStatic(m_destinationName, "", LayoutRect(kDestinationNameId), kDestinationNameId);
  CreateStatic(m_commanderName, "", LayoutRect(kCommanderNameId), kCommanderNameId);
  CreateStatic(m_advisorName, "", LayoutRect(kAdvisorNameId), kAdvisorNameId);
  SetDestination(ShowCityName(&m_destinationButton, &m_destinationName, m_destinations, FALSE));
  // The rows must know their officers before the badges can follow the roles.
  UpdateContents(kUpdateRows);
  ChooseRoles();
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

// Rebuilds the two candidate lists from m_chosen and settles who holds each post. In mode 2 the
// roles are read from the officers' words; otherwise a current holder who is still eligible is
// kept, and an empty post is filled by default.
void CMainArmyDlg::ChooseRoles() {
  CBushou* commander = m_pCommander;
  CBushou* advisor = m_pAdvisor;
  m_commanderCandidates.RemoveAll();
  m_advisorCandidates.RemoveAll();
  if (GetMode() == 2) {
    commander = advisor = NoneBushou();
    for (int i = 0; i < m_chosen.GetCount(); ++i) {
      CBushou* b = m_chosen.GetAt(i);
      if (WordOf(b).IsCommander()) commander = b;
      else if (WordOf(b).IsAdvisor()) advisor = b;
    }
    if (IsValidBushou(commander)) m_commanderCandidates.AddTail(commander);
    if (IsValidBushou(advisor)) m_advisorCandidates.AddTail(advisor);
    m_commanderButton.EnableWindow(FALSE);
    m_advisorButton.EnableWindow(FALSE);
  } else {
    // Rulers and governors go before others for the command; with none of them chosen, everyone is
    // eligible. If A is a governor and B and C are neither, the commander list is A alone and the
    // advisor list holds B and C.
    m_commanderCandidates.CopyIf0(m_chosen, &IsKunshuOrTaishu, 0);
    if (m_commanderCandidates.IsEmpty()) m_commanderCandidates.CopyFrom(&m_chosen);
    m_commanderCandidates.Sort0(&SortKeyWar, 0);
    // A lone officer can only command, so the advisor list stays empty below two units.
    if (m_chosen.GetCount() >= 2) {
      m_advisorCandidates.CopyFrom(&m_chosen);
      // The first ruler or governor among them is kept for the command.
      for (int i = 0; i < m_chosen.GetCount(); ++i)
        if (m_chosen.GetAt(i)->IsKunshu() || m_chosen.GetAt(i)->IsTaishu()) {
          m_advisorCandidates.Remove(m_chosen.GetAt(i));
          break;
        }
      m_advisorCandidates.Sort0(&SortKeyIntelligence, 0);
    }
    CBushou* picked = ShowOfficerName(&m_commanderButton, nullptr, m_commanderCandidates, FALSE);
    if (!m_commanderCandidates.Contains(commander)) commander = picked;
    picked = ShowOfficerName(&m_advisorButton, nullptr, m_advisorCandidates, FALSE);
    if (!m_advisorCandidates.Contains(advisor)) advisor = picked;
    if (!IsValidBushou(commander) && !m_commanderCandidates.IsEmpty()) commander = m_commanderCandidates.GetHead();
    // Nobody holds both posts: the command wins, and the first other candidate is taken as
    // advisor. If there is none the post stays empty.
    if (advisor == commander) advisor = NoneBushou();
    if (!IsValidBushou(advisor))
      for (int i = 0; i < m_advisorCandidates.GetCount(); ++i)
        if (m_advisorCandidates.GetAt(i) != commander) {
          advisor = m_advisorCandidates.GetAt(i);
          break;
        }
  }
  // With both pointers emptied, setting a post does not reset its former holder's word; the unit
  // chooser's handler has done that for all chosen officers beforehand.
  m_pCommander = m_pAdvisor = NoneBushou();
  SetCommander(commander);
  SetAdvisor(advisor);
}

// Takes the officer out of whichever post he holds: his word, the matching pointer and his badge
// change together, so that they can't disagree. An invalid officer is ignored.
void CMainArmyDlg::ResetRole(CBushou* officer) {
  if (!IsValidBushou(officer)) return;
  ExpeditionRoleWord w = WordOf(officer);
  w.SetRole(ExpeditionRoleWord::kNoRole);
  Store(officer, w);
  if (officer == m_pCommander) m_pCommander = NoneBushou();
  if (officer == m_pAdvisor) m_pAdvisor = NoneBushou();
  if (CUnitRow* row = FindRow(officer)) row->Update(kRowBadge);
}

// The slot is m_pCommander or m_pAdvisor itself, by reference. The former holder loses the role
// first, and an invalid officer then simply leaves the post empty. Moving the advisor to the
// command leaves no advisor until one is chosen.
void CMainArmyDlg::SetRoleHolder(CBushou*& slot, CBushou* officer, int role) {
  ResetRole(slot);
  if (IsValidBushou(officer)) {
    ResetRole(officer);  // he leaves the other post, if he held it
    ExpeditionRoleWord w = WordOf(officer);
    w.SetRole(role);
    Store(officer, w);
    slot = officer;
    if (CUnitRow* row = FindRow(officer)) row->Update(kRowBadge);
  }
  RequestUpdate(kUpdateCommander | kUpdateAdvisor, FALSE);
}

void CMainArmyDlg::SetCommander(CBushou* officer) {
  SetRoleHolder(m_pCommander, officer, ExpeditionRoleWord::kCommander);
}
void CMainArmyDlg::SetAdvisor(CBushou* officer) { SetRoleHolder(m_pAdvisor, officer, ExpeditionRoleWord::kAdvisor); }

void CMainArmyDlg::OnChooseDestination() {
  CString prompt = GetMessageText(29047, 1, IsValidToshi(m_pCity) ? m_pCity : NoneToshi());
  CToshi* city = SelectToshi(m_destinations, prompt, 6);
  if (IsValidToshi(city) && city != m_pDestination) {
    SetDestination(city);
    RequestUpdate(kUpdateDestination, FALSE);
  }
}

void CMainArmyDlg::OnChooseCommander() {
  CBushou* b = ChooseOne(m_commanderCandidates, 29050, kUnitColumns, 6);
  if (!IsValidBushou(b) || b == m_pCommander) return;
  // Promoting the advisor would empty his post, so the player is asked, with Cancel as the
  // default.
  if (b == m_pAdvisor && !AskOkCancel(GetMessageText(3027, 1, b), true)) return;
  SetCommander(b);
}

void CMainArmyDlg::OnChooseAdvisor() {
  CBushou* b = ChooseOne(m_advisorCandidates, 29051, kUnitColumns, 6);
  if (!IsValidBushou(b) || b == m_pAdvisor) return;
  if (b == m_pCommander && !AskOkCancel(GetMessageText(3028, 1, b), true)) return;
  SetAdvisor(b);
}

BOOL CMainArmyDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    switch (static_cast<int>(id)) {
      case kDestinationButtonId:
        OnChooseDestination();
        return TRUE;
      case kCommanderButtonId:
        OnChooseCommander();
        return TRUE;
      case kAdvisorButtonId:
        OnChooseAdvisor();
        return TRUE;
      case kChooseUnitsId: {
        // The holders are remembered because the loop below empties both posts. Roles are reset
        // while the old selection is still in m_chosen; afterwards an officer dropped from it
        // would be missed and would keep his role.
        CBushou* commander = m_pCommander;
        CBushou* advisor = m_pAdvisor;
        for (int i = 0; i < m_chosen.GetCount(); ++i) ResetRole(m_chosen.GetAt(i));
        if (ChooseUnits()) {
          // The rows are refreshed at once and not by request, as ChooseRoles finds the row of an
          // officer through them.
          UpdateContents(kUpdateRows);
          ChooseRoles();
        } else {
          SetCommander(commander);
          SetAdvisor(advisor);
        }
        return TRUE;
      }
      default:
        break;
    }
  }
  return CButaiCommandDlg::OnCmdMsg(id, code);
}

void CMainArmyDlg::UpdateContents(int flags) {
  CButaiCommandDlg::UpdateContents(flags);
  // The army the action points pay for (the expedition) shows on its plate
  // what marching the chosen units will cost, as every city command does;
  // the war's own army dialogs cost nothing and keep their plate at 0.
  if ((flags & kUpdateRows) && GetArmyKind().limitedChoice) ShowCostForList(m_chosen);
  // Checked on every call whatever the flags, since commander, destination and chosen units all
  // count. A missing advisor doesn't shut the button; OnOK asks about it.
  if (m_execute.m_hWnd)
    m_execute.EnableWindow(IsValidBushou(m_pCommander) && IsValidToshi(m_pDestination) &&
                           (!GetArmyKind().limitedChoice || CanPayForList(m_chosen)));
  if (flags & kUpdateCommander) Text(m_commanderName, IsValidBushou(m_pCommander) ? m_pCommander->GetName() : "");
  if (flags & kUpdateAdvisor) Text(m_advisorName, IsValidBushou(m_pAdvisor) ? m_pAdvisor->GetName() : "");
  if (flags & kUpdateDestination)
    Text(m_destinationName, IsValidToshi(m_pDestination) ? m_pDestination->GetName() : "");
}

BOOL CMainArmyDlg::GetControlHelpText(int id, CString& text) {
  int message = 0, count = 0;
  switch (id) {
    case kDestinationButtonId:
      message = 29039, count = m_destinations.GetCount();
      break;
    case kCommanderButtonId:
      message = 29041, count = m_commanderCandidates.GetCount();
      break;
    case kAdvisorButtonId:
      message = 29042, count = m_advisorCandidates.GetCount();
      break;
    default:
      return CButaiCommandDlg::GetControlHelpText(id, text);
  }
  text = GetCompletedMessageText({count, 0}, static_cast<DWORD>(message), 0);
  return TRUE;
}

void CMainArmyDlg::OnOK() {
  // A message box keeps handling messages while it is open, so a second OK could arrive in the
  // meantime; the flag turns it away.
  if (m_busy) return;
  m_busy = TRUE;
  bool go = GetMode() == 2;
  if (!go) {
    CKunshu* force = GetSubjectForce();
    CKunshu* owner = IsValidToshi(m_pDestination) ? m_pDestination->GetKunshu() : NoneKunshu();
    if (!IsValidKunshu(owner)) owner = NoneKunshu();
    CToshi* home = GetSubjectCity();
    // The second question comes up only after a yes to the first, and only for two or more units
    // without an advisor; one unit needs none.
    if (AskOkCancel(GetMessageText(3023, 5, m_pSubject, force, owner, m_pDestination, home)))
      go = m_chosen.GetCount() < 2 || IsValidBushou(m_pAdvisor) ||
           AskOkCancel(GetMessageText(3020, 5, m_pSubject, force, owner, m_pDestination, home));
  }
  m_busy = FALSE;
  if (go) Finish();
}

// The destination is cleared as well, so a caller can't take the old one from a cancelled dialog.
void CMainArmyDlg::OnCancel() {
  SetDestination(NoneToshi());
  CButaiCommandDlg::OnCancel();
}

// ------------------------------------------------------------------ CAlliedArmyDlg

CAlliedArmyDlg::CAlliedArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                               int armyKind, BOOL apply, const OtherArmy* first, const OtherArmy* second,
                               CWnd* parent)
    : CButaiCommandDlg(subject, city, candidates, destination, first ? first->city : NoneToshi(), armyKind,
                       kFrameImage, apply, kIDD, parent) {
  for (int i = 0; i < 2; ++i) {
    const OtherArmy* from = i == 0 ? first : second;
    if (!from) continue;
    m_others[i].armyKind = from->armyKind;
    m_others[i].city = from->city;
    m_others[i].officers.CopyFrom(&from->officers);
  }
}

// The food line of the base uses this sum, so it covers the other armies' soldiers too: own 500,
// others 300 and 0 give 800 and a daily need of 3.
std::int64_t CAlliedArmyDlg::GetTotalSoldiers() {
  return CButaiCommandDlg::GetTotalSoldiers() + m_others[0].officers.SumOf0(&SoldiersOf) +
         m_others[1].officers.SumOf0(&SoldiersOf);
}

const ControlLayout* CAlliedArmyDlg::GetControlLayout() {
  static const ControlLayout* table = [] {
    static LayoutBuilder b;
    b.Add(kKindPictureId, 170, 20, 144, 16);
    // Under the city's picture (16, 40, 64 x 64) as in the main army's
    // dialog: at y 80 the button would cover the picture's lower part.
    b.Add(kChooseUnitsId, 8, 112, 72, 24);
    b.Add(kHomeNameId, 120, 160, 32, 16);
    b.Add(kFoodId, 16, 184, 136, 32);
    for (int i = 0; i < kRows; ++i) {
      const int y = 116 + 32 * i;
      b.Add(kFirstNameId + i, 176, y, 64, 16);
      b.Add(kFirstWarId + i, 256, y, 24, 16);
      b.Add(kFirstIntelligenceId + i, 296, y, 24, 16);
      b.Add(kFirstTrainingId + i, 336, y, 24, 16);
      b.Add(kFirstSoldiersId + i, 376, y, 40, 16);
      b.Add(kFirstHeikaId + i, 432, y - 4, 72, 24);
    }
    AddDestinationBlock(b, 244);
    static constexpr int kX[4] = {176, 288, 336, 376}, kW[4] = {96, 32, 24, 56};
    for (int s = 0; s < 2; ++s)
      for (int i = 0; i < 4; ++i)
        b.Add((s == 0 ? kFirstSummaryId : kSecondSummaryId) + i, kX[i], s == 0 ? 316 : 340, kW[i], 16);
    return b.End();
  }();
  return table;
}

void CAlliedArmyDlg::ShowSummary(CColorStatic* statics, const OtherArmy& army) {
  // All four fields are blanked first, so an army whose kind is outside 0 to 5 shows as an empty
  // line and not with the nameless entry 6.
  for (int i = 0; i < 4; ++i) Text(statics[i], "");
  if (army.armyKind < 0 || army.armyKind > 5) return;
  char buf[32];
  Text(statics[0], GetArmyKindDef(army.armyKind).name);
  if (IsValidToshi(army.city)) Text(statics[1], army.city->GetName());
  std::snprintf(buf, sizeof buf, "%d", army.officers.GetCount());
  Text(statics[2], buf);
  std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(army.officers.SumOf0(&SoldiersOf)));
  Text(statics[3], buf);
}

BOOL CAlliedArmyDlg::OnInitDialog() {
  CButaiCommandDlg::OnInitDialog();
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 4; ++i) {
      const int id = (s == 0 ? kFirstSummaryId : kSecondSummaryId) + i;
      CreateStatic(m_summary[s][i], "", LayoutRect(id), id);
    }
  ShowSummary(m_summary[0], m_others[0]);
  ShowSummary(m_summary[1], m_others[1]);
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

void CAlliedArmyDlg::UpdateContents(int flags) {
  CButaiCommandDlg::UpdateContents(flags);
  // An allied army has no commander to wait for: one chosen officer is enough.
  if (m_execute.m_hWnd) m_execute.EnableWindow(!m_chosen.IsEmpty());
}

void CAlliedArmyDlg::OnOK() {
  if (m_busy) return;
  m_busy = TRUE;
  CKunshu* owner = IsValidToshi(m_pDestination) ? m_pDestination->GetKunshu() : NoneKunshu();
  if (!IsValidKunshu(owner)) owner = NoneKunshu();
  const CString text = GetCompletedMessageText({GetArmyKind().name}, 3033, 4, GetSubjectForce(), owner, m_pDestination,
                                               GetSubjectCity());
  const bool go = AskOkCancel(text);
  m_busy = FALSE;
  if (go) Finish();
}

void CAlliedArmyDlg::OnCancel() {
  // The base discards the choices and closes the dialog only once the player has confirmed it.
  if (AskOkCancel(GetCompletedMessageText({GetArmyKind().name}, 3038, 0))) CButaiCommandDlg::OnCancel();
}

// ------------------------------------------------------------------ the war opening's dialogs

IMPLEMENT_DYNAMIC(CDefenceArmyDlg, CMainArmyDlg)
IMPLEMENT_DYNAMIC(CBoundArmyDlg, CAlliedArmyDlg)
IMPLEMENT_DYNAMIC(CJointArmyDlg, CBoundArmyDlg)
IMPLEMENT_DYNAMIC(CReliefArmyDlg, CAlliedArmyDlg)
IMPLEMENT_DYNAMIC(CSupportArmyDlg, CBoundArmyDlg)

namespace {

CKunshu* OwnerOf(const CToshi* city) {
  CKunshu* owner = IsValidToshi(city) ? city->GetKunshu() : nullptr;
  return IsValidKunshu(owner) ? owner : NoneKunshu();
}
CToshi* ValidOrNone(CToshi* city) { return IsValidToshi(city) ? city : NoneToshi(); }

// Needs the buttons to exist, so it is called after the base OnInitDialog; the close button is
// touched only if it has a window.
void ShutCancel(CButaiCommandDlg& dlg) {
  dlg.GetCancelButton().EnableWindow(FALSE);
  if (dlg.GetCloseButton().m_hWnd) dlg.GetCloseButton().EnableWindow(FALSE);
}

}  // namespace

CDefenceArmyDlg::CDefenceArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, int siege,
                                 CWnd* parent)
    : CMainArmyDlg(subject, city, candidates, 3, TRUE, parent), m_siege(siege) {}

void CDefenceArmyDlg::GetChooserPrompt(CString& text) {
  text = GetCompletedMessageText({GetArmyKind().name}, 29049, 1, ValidOrNone(m_pCity));
}

// 83 is 1 + 2 + 16 + 64, so with m_siege at 1 just the kinds 0, 1, 4 and 6 remain; -1 lets every
// kind through.
int CDefenceArmyDlg::GetHeikaMask(CBushou*) { return m_siege == 1 ? 83 : -1; }

BOOL CDefenceArmyDlg::OnInitDialog() {
  CMainArmyDlg::OnInitDialog();
  CToshiList hostile(10);
  // Refusing is possible only with at least one hostile neighbouring city; otherwise the ways out
  // are shut.
  m_canRefuse = IsValidToshi(m_pCity) && m_pCity->GetHostileNeighbours(hostile) > 0;
  if (!m_canRefuse) ShutCancel(*this);
  return TRUE;
}

void CDefenceArmyDlg::OnCancel() {
  // The flag is tested here as well, so a cancel that arrives by some way other than the shut
  // buttons is ignored.
  if (m_canRefuse) CMainArmyDlg::OnCancel();
}

BOOL CBoundArmyDlg::OnInitDialog() {
  CAlliedArmyDlg::OnInitDialog();
  ShutCancel(*this);
  return TRUE;
}

CJointArmyDlg::CJointArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                             const OtherArmy* first, const OtherArmy* second, CWnd* parent)
    : CBoundArmyDlg(subject, city, candidates, destination, 2, TRUE, first, second, parent) {}

void CJointArmyDlg::GetChooserPrompt(CString& text) {
  text = GetMessageText(29056, 2, ValidOrNone(m_pCity), OwnerOf(m_others[0].city));
}

// Kind 4 has a single other army, so the second is null, and unlike the bound armies it can be
// cancelled.
CReliefArmyDlg::CReliefArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates, CToshi* destination,
                               const OtherArmy* first, CWnd* parent)
    : CAlliedArmyDlg(subject, city, candidates, destination, 4, TRUE, first, nullptr, parent) {}

void CReliefArmyDlg::GetChooserPrompt(CString& text) {
  text = GetMessageText(29057, 2, ValidOrNone(m_pCity), ValidOrNone(m_pDestination));
}

CSupportArmyDlg::CSupportArmyDlg(CBushou* subject, CToshi* city, const CBushouList& candidates,
                                 CToshi* destination, const OtherArmy* first, const OtherArmy* second,
                                 CWnd* parent)
    : CBoundArmyDlg(subject, city, candidates, destination, 5, TRUE, first, second, parent) {}

void CSupportArmyDlg::GetChooserPrompt(CString& text) {
  text = GetMessageText(29058, 2, ValidOrNone(m_pCity), OwnerOf(m_others[0].city));
}

// ------------------------------------------------------------------ the expedition's dialogs

IMPLEMENT_DYNAMIC(CExpeditionCommandDlg, CMainArmyDlg)
IMPLEMENT_DYNAMIC(CExpeditionSupportDlg, CAlliedArmyDlg)

CExpeditionCommandDlg::CExpeditionCommandDlg(CBushou* proposer, CToshi* city, const CBushouList& army,
                                             const CToshiList& targets, CWnd* parent)
    : CMainArmyDlg(proposer, city, army, targets, 0, FALSE, parent) {
  // The mode must be set before the dialog runs, because OnInitDialog chooses by it between a
  // finished army and a free selection.
  SetMode(2);
}

BOOL CExpeditionCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text =
        GetCompletedMessageText({GetArmyKind().name}, 29048, 1, IsValidBushou(m_pSubject) ? m_pSubject : NoneBushou());
    return TRUE;
  }
  return CMainArmyDlg::GetControlHelpText(id, text);
}

void CExpeditionCommandDlg::UpdateContents(int flags) {
  CMainArmyDlg::UpdateContents(flags);
  if ((flags & kUpdateRows) && m_cityName.m_hWnd) Text(m_cityName, IsValidToshi(m_pCity) ? m_pCity->GetName() : "");
}

// The main army is passed as the first other army, so its city becomes the home whose food is
// shown, and its soldiers count in the need.
CExpeditionSupportDlg::CExpeditionSupportDlg(CBushou* commander, CToshi* city, const CBushouList& candidates,
                                             CToshi* target, const OtherArmy* mainArmy, CWnd* parent)
    : CAlliedArmyDlg(commander, city, candidates, target, 1, FALSE, mainArmy, nullptr, parent) {}

BOOL CExpeditionSupportDlg::GetControlHelpText(int id, CString& text) {
  if (id == static_cast<int>(kIDD)) {
    text = GetCompletedMessageText({GetArmyKind().name}, 29055, 2, ValidOrNone(m_pCity), ValidOrNone(m_pDestination));
    return TRUE;
  }
  return CAlliedArmyDlg::GetControlHelpText(id, text);
}

namespace {

class CGameExpeditionDialogs final : public CExpeditionDialogs {
 public:
  int Review(CBushou* proposer, CBushou*, CToshi* city, const CBushouList& army, CToshi* target) override {
    CToshiList targets(10);
    if (IsValidToshi(target)) targets.AddTail(target);
    CExpeditionCommandDlg dlg(proposer, city, army, targets, nullptr);
    return dlg.DoModal() == IDOK ? 1 : 0;
  }
  int ChooseSupport(CBushou* commander, CToshi* city, const CBushouList& candidates, CToshi* target,
                    const CBushouList& mainArmy, CBushouList& chosen) override {
    OtherArmy main;
    main.armyKind = 0;
    // The army's city is taken from its first officer; an empty army has none to ask.
    main.city = mainArmy.IsEmpty() ? NoneToshi() : mainArmy.GetAt(0)->GetToshi();
    main.officers.Assign(mainArmy);
    CExpeditionSupportDlg dlg(commander, city, candidates, target, &main, nullptr);
    if (dlg.DoModal() != IDOK) return 0;
    // The caller's list is written only after OK; on a cancel it keeps what it held.
    chosen.Assign(dlg.GetChosen());
    return 1;
  }
};

}  // namespace

CExpeditionDialogs& GameExpeditionDialogs() {
  static CGameExpeditionDialogs dialogs;
  return dialogs;
}
