#include "commands/player/DomesticCommandDlg.h"

#include <algorithm>
#include <vector>

#include "commands/CommandServices.h"
#include "commands/actions/DomesticActions.h"
#include "commands/player/CommandDialogs.h"
#include "commands/player/ParticipantChoice.h"
#include "engine/MessageFormat.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Toshi.h"

namespace {

const DomesticDialogLook& LookOf(int index) { return GetDomesticWork(index).look; }

constexpr ControlLayout kLayout[] = {
    {CDomesticCommandDlg::kChooseId, 8, 80, 72, 24},  {CDomesticCommandDlg::kGridId, 88, 104, 216, 80},
    // The gold ends a gap before the execute button; its blanks lead.
    {CDomesticCommandDlg::kValueId, 88, 200, 72, 16}, {CDomesticCommandDlg::kGoldId, 80, 224, 96, 16},
    {CDomesticCommandDlg::kSpareId, 24, 200, 24, 16}, {-1, 0, 0, 0, 0},
};

int AbilityOf(const CBushou* b, int column) {
  return b->GetColumnValue(column);
}

}  // namespace

CString PadBig5(const char* text, int width) {
  std::string s = text ? text : "";
  if (width < 0) width = 0;
  if (static_cast<int>(s.size()) > width) {
    // Cut before a lead byte whose trail would fall outside.
    int n = 0;
    while (n < static_cast<int>(s.size())) {
      const int step = (static_cast<unsigned char>(s[n]) >= 0x81 && n + 1 < static_cast<int>(s.size())) ? 2 : 1;
      if (n + step > width) break;
      n += step;
    }
    s.resize(n);
  }
  char format[16];
  std::snprintf(format, sizeof format, "%%-%ds", width);
  return FormatMessageText(format, {s.c_str()});
}

void CCommandRowStatic::SetGrid(int rows, int columns) {
  m_rows = MaxInt(rows, 0);
  m_columns = MaxInt(columns, 0);
  if (m_hWnd) ModifyStyle(0x200, 0);
}

CString CCommandRowStatic::MakeGridText(const CBushouList& list) {
  CString text;
  int i = 0;
  const int count = list.GetCount();
  for (int r = 0; r < m_rows && i < count; ++r)
    for (int c = 0; c < m_columns && i < count; ++c, ++i) {
      const CString cell = GetCellText(list.GetAt(i));
      // Padded to the cell's width and, unlike a plain printf width, cut
      // there too: an overlong cell would push every later cell of the row
      // out of its column. Names of eight bytes and three-digit figures fit.
      text += PadBig5(cell, GetCellWidth());
      text += c + 1 == m_columns ? "\n" : "  ";
    }
  return text;
}

void CCommandRowStatic::SetList(const CBushouList& list) { SetText(MakeGridText(list)); }

// Created by class like the colour static it stands in for in a template.
IMPLEMENT_DYNCREATE(CBushouCellStatic, CColorStatic)

CString CBushouCellStatic::GetCellText(CBushou* officer) {
  return IsValidBushou(officer) ? CString(officer->GetName()) : CString();
}

CString CBushouValueCellStatic::GetCellText(CBushou* officer) {
  if (!IsValidBushou(officer)) return CString();
  return FormatMessageText("%s %3d", {PadBig5(officer->GetName(), 8), officer->GetColumnValue(m_column)});
}

CDomesticCommandDlg::CDomesticCommandDlg(int index, CBushou* officer, CToshi* city, const CBushouList& candidates,
                                         CWnd* parent)
    : CCityCommandDlg(index, officer, city, LookOf(index).frame, LookOf(index).title, 300, parent), m_index(index) {
  m_candidates.Assign(candidates);
}

// Each domestic dialog sorts its candidates by the ability its work uses
// (the ablest first); the ability comes from the command's row of the work
// table, so this one sort serves all five dialogs.
void CDomesticCommandDlg::InitChoice() {
  const int column = GetDomesticWork(m_index).abilityColumn;
  InitParticipantChoice(m_candidates, m_chosen, GetMode() == 2,
                        [column](const CBushou* b) { return AbilityOf(b, column); });
}

int CDomesticCommandDlg::ChoiceLimit() const { return MinInt(10, GetCommandCount(m_index, GetSubject())); }

void CDomesticCommandDlg::SetChosen(const CBushouList& picked) {
  ChooseParticipants(m_chosen, m_candidates, picked, ChoiceLimit());
}

const ControlLayout* CDomesticCommandDlg::GetControlLayout() { return kLayout; }

BOOL CDomesticCommandDlg::OnInitDialog() {
  CCityCommandDlg::OnInitDialog();
  CreateButton(m_choose, "", LayoutRect(kChooseId), kChooseId, 3381);
  CreateStatic(m_grid, "", LayoutRect(kGridId), kGridId);
  CreateStatic(m_value, "", LayoutRect(kValueId), kValueId);
  CreateStatic(m_spare, "", LayoutRect(kSpareId), kSpareId);
  CreateStatic(m_gold, "", LayoutRect(kGoldId), kGoldId);
  m_grid.SetGrid(5, 2);
  InitChoice();
  m_choose.EnableWindow(CanChoose());
  m_grid.SetColumn(GetDomesticWork(m_index).abilityColumn);
  CToshi* city = GetCity();
  if (IsValidToshi(city)) {
    const int w = LookOf(m_index).valueWidth;
    SetFractionText(&m_value, DomesticCityValue(m_index, city), DomesticCityCap(m_index, city), w, w);
  }
  RequestUpdate(kUpdateAll, TRUE);
  return TRUE;
}

BOOL CDomesticCommandDlg::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED && static_cast<int>(id) == kChooseId && CanChoose()) {
    BYTE columns[3] = {7, static_cast<BYTE>(GetDomesticWork(m_index).abilityColumn), 29};
    const CString title = FormatWorldMessage(LookOf(m_index).chooserTitle, {GetCity()});
    CBushouList picked(50);
    picked.Assign(m_chosen);
    // The chooser that weighs the choice against the officer's action
    // points: the limit counts 10 a head, but choosing himself costs 40 more.
    if (ChooseOfficers(picked, m_candidates, ChoiceLimit(), title, columns, 3, 4)) {
      SetChosen(picked);
      RequestUpdate(kUpdateAll, FALSE);
    }
    return TRUE;
  }
  return CCityCommandDlg::OnCmdMsg(id, code);
}

void CDomesticCommandDlg::UpdateContents(int /*flags*/) {
  m_grid.SetList(m_chosen);
  CToshi* city = GetCity();
  SetFractionText(&m_gold, 10 * m_chosen.GetCount(), IsValidToshi(city) ? city->GetGold() : 0, 4, 7);
  ShowCostForList(m_chosen);
  GetExecuteButton().EnableWindow(CanExecute());
}

void CDomesticCommandDlg::OnCancel() {
  m_chosen.RemoveAll();
  CCityCommandDlg::OnCancel();
}

BOOL CDomesticCommandDlg::GetControlHelpText(int id, CString& text) {
  if (id == 300) {
    text = FormatWorldMessage(LookOf(m_index).dialogHelp);
    return TRUE;
  }
  if (id == kChooseId) {
    text = FormatWorldMessageEx(LookOf(m_index).buttonHelp, {}, {m_candidates.GetCount()});
    return TRUE;
  }
  return CCityCommandDlg::GetControlHelpText(id, text);
}

int RunCommandDialog(CCityCommandDlg& dlg) { return CommandServices().dialogs->RunCityDialog(dlg); }

int RunApproverDialog(CCityCommandDlg& dlg) {
  dlg.SetMode(2);
  return RunCommandDialog(dlg) == 1 ? 1 : 0;
}
