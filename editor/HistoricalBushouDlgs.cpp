/*
 * Provides two start-up pages for changing officers' data: a list where the player picks an
 * officer to edit or restore, and a form of sliders, toggles and value buttons for that officer. A
 * page ends through Answer: the list gives 2 with the officer's id to ask for an edit, 0 to accept
 * and 1 to cancel; the form gives 0 once it has stored and 1 when nothing was stored. The form
 * writes straight into the officer object and leaves a mark in its user data, which the list reads
 * to decide whether Restore is offered. AddHistoricalBushouPages hands the factories of both pages
 * to the start-up code.
 */
#include "editor/HistoricalBushouDlgs.h"

#include <cstdint>
#include <vector>

#include "editor/EditSubDlgs.h"
#include "engine/GraphicFactory.h"
#include "startup/StartupServices.h"
#include "startup/StartupSteps.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"

namespace {

// 字 性別 武力 智力 政治 魅力 編輯 史實
constexpr BYTE kListColumns[] = {4, 52, 12, 15, 18, 21, 176, 177};

// The user data serves as a plain flag: Store puts the number 1 there cast to a pointer, so it
// must not be dereferenced or freed.
bool IsEdited(const CBushou* b) { return b->GetUserData() != nullptr; }

// Every historical officer, whatever became of him, and every registered
// officer still in use.
bool IsListed(const CBushou* b) { return IsValidBushou(b) && (b->IsHistorical() || !b->IsDead()); }

}  // namespace

// ---------------------------------------------------------------- the list

CHistoricalBushouListDlg::CHistoricalBushouListDlg(int* changed, CEditedBushouFile* table, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent), m_changed(changed), m_table(table) {}

CHistoricalBushouListDlg::~CHistoricalBushouListDlg() = default;

// Rows are id, x, y, width and height, ended by id -1. The list and the Cancel button share a
// right edge: 136 + 752 and 812 + 76 both give 888.
const ControlLayout* CHistoricalBushouListDlg::GetControlLayout() {
  // Inside the middle 800 x 600 of the page, which is what 800 x 600 play shows.
  static const ControlLayout kLayout[] = {{kList, 136, 108, 752, 500}, {kEdit, 136, 628, 76, 36},
                                          {kRestore, 224, 628, 76, 36}, {kOk, 724, 628, 76, 36},
                                          {kCancel, 812, 628, 76, 36},  {-1, 0, 0, 0, 0}};
  return kLayout;
}

// An id that is none of the first three falls through to the Cancel button, so pass just the four
// button ids.
CDIBButton& CHistoricalBushouListDlg::GetButton(int id) {
  switch (id) {
    case kEdit: return m_edit;
    case kRestore: return m_restore;
    case kOk: return m_ok;
    default: return m_cancel;
  }
}

// Controls are bound before the base class's OnInitDialog and the buttons get their images after
// it. The rows go in before TakeListPlace takes up the place handed over through SetListPlace, and
// the buttons are updated once more because that may alter the choice.
BOOL CHistoricalBushouListDlg::OnInitDialog() {
  m_list.SetCustomTab(kListColumns, 8, "");
  m_list.SubclassDlgItem(kList, this);
  m_list.PrepareWindow();
  static constexpr struct {
    int id, image;
  } kButtons[] = {{kEdit, 2993}, {kRestore, 3078}, {kOk, 3041}, {kCancel, 2981}};
  for (const auto& b : kButtons) GetButton(b.id).SubclassDlgItem(b.id, this);
  CStartupDlg::OnInitDialog();
  for (const auto& b : kButtons) {
    GetButton(b.id).SetImage(b.image, FALSE);
    GetButton(b.id).SetRegionMode(1, FALSE);
  }
  Refill();
  TakeListPlace(m_list);
  UpdateButtons();
  return TRUE;
}

// Walks ids 0 to 619, so registered officers (520 and up) follow the historical ones. Without game
// data the collected list stays empty and the control is emptied too.
void CHistoricalBushouListDlg::Refill() {
  CBushouList listed(10);
  if (CGameData* data = GetGameDataOfDoc())
    for (int id = 0; id < 620; ++id)
      if (CBushou* b = data->GetBushou(id); IsListed(b)) listed.AddTail(b);
  // Redrawing is off while the rows are replaced, to avoid repainting on the way. Turning it on
  // again does not repaint by itself, hence the Invalidate.
  m_list.SendMessage(WM_SETREDRAW, 0, 0);
  m_list.SetObjectList(listed, 1, nullptr, CGameListCtrl::kCustomTab);
  m_list.SendMessage(WM_SETREDRAW, 1, 0);
  m_list.Invalidate();
  UpdateButtons();
}

// Gives an officer when exactly one row is checked; none or several yield null, as does a list
// that has no window yet.
CBushou* CHistoricalBushouListDlg::GetChosen() {
  CBushouList chosen(10);
  if (!m_list.m_hWnd || m_list.GetCheckedObjects(chosen) != 1) return nullptr;
  auto* b = static_cast<CBushou*>(chosen.GetHead());
  return IsValidBushou(b) ? b : nullptr;
}

// Edit needs just one valid choice. Restore also needs a historical officer who carries the edited
// mark, and a table to restore from.
void CHistoricalBushouListDlg::UpdateButtons() {
  CBushou* b = GetChosen();
  m_edit.EnableWindow(b ? TRUE : FALSE);
  m_restore.EnableWindow(b && b->IsHistorical() && IsEdited(b) && m_table ? TRUE : FALSE);
}

BOOL CHistoricalBushouListDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  switch (static_cast<int>(id)) {
    case kEdit:
      if (CBushou* b = GetChosen(); b && m_edit.IsWindowEnabled()) Answer(2, b->GetId());
      return TRUE;
    case kRestore:
      // Restore stands last in the condition, so it runs after the other tests have passed, and
      // the changed flag is set when it reports success.
      if (CBushou* b = GetChosen(); b && m_restore.IsWindowEnabled() && m_table && m_table->Restore(b->GetId())) {
        if (m_changed) *m_changed = 1;
        m_list.SendMessage(WM_SETREDRAW, 0, 0);
        CBushouList shown(10);
        // Puts the objects the list already holds back into it, instead of collecting them anew
        // with Refill, so the rows show the restored values. UpdateButtons follows because the
        // officer's edited mark may have changed.
        m_list.GetDisplayedObjects(shown);
        m_list.SetObjectList(shown, 1, nullptr, -1);
        m_list.SendMessage(WM_SETREDRAW, 1, 0);
        m_list.Invalidate();
        UpdateButtons();
      }
      return TRUE;
    case kOk:
      // The question is put when something was changed; a "no" leaves the page open. A null
      // m_changed counts as nothing changed.
      if (m_changed && *m_changed && !StartupServices().editorQuestions->Ask("更新數據，可以嗎？")) return TRUE;
      Answer(0);
      return TRUE;
    case kCancel:
      // Confirms giving up changes in the same way. No officer is put back here; the page just
      // answers 1.
      if (m_changed && *m_changed && !StartupServices().editorQuestions->Ask("取消修改史實武將，可以嗎？")) return TRUE;
      Answer(1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CHistoricalBushouListDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kList) {
    if (hdr->code == LVN_ITEMCHANGED) UpdateButtons();
    if (hdr->code == NM_DBLCLK) {
      // Refreshes the buttons first, so that the test of Edit's state below reflects the row just
      // double-clicked. The double click then takes the same path as the Edit button.
      UpdateButtons();
      if (m_edit.IsWindowEnabled()) OnCmdMsg(kEdit, BN_CLICKED);
    }
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

// ---------------------------------------------------------------- value buttons

CPhasedSprite* CHistoricalValueButton::LoadImage(int imageId) {
  // The sprite is a grid of four rows by m_values columns; GetStatePhase picks the cell.
  return CreatePhasedSprite(imageId, 4, m_values, true, kOwnPalette);
}

// The base class's column output becomes the row here, since columns stand for values. With three
// values, value 2 and look 1 give row 1, column 2; value 3 is out of range and gives row 3, column
// 0.
BOOL CHistoricalValueButton::GetStatePhase(const DRAWITEMSTRUCT* item, int* row, int* column) {
  int look = 0, unused = 0;
  CDIBButton::GetStatePhase(item, &unused, &look);
  const bool inRange = m_value >= 0 && m_value < m_values;
  *row = inRange ? look : 3;
  *column = inRange ? m_value : 0;
  return TRUE;
}

// Takes a value of any size, as the range is checked when drawing. The window test allows a call
// before the control exists.
void CHistoricalValueButton::SetValue(int value) {
  m_value = value;
  if (m_hWnd) Invalidate(TRUE);
}

// ---------------------------------------------------------------- the edit

CHistoricalBushouEditDlg::CHistoricalBushouEditDlg(int officer, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent), m_officer(nullptr) {
  // An id outside 0 to 619, absent game data or an invalid officer leaves m_officer null. The page
  // can still open, so the methods that use m_officer test it first.
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data && officer >= 0 && officer < 620 ? data->GetBushou(officer) : nullptr;
  m_officer = IsValidBushou(b) ? b : nullptr;
}

CHistoricalBushouEditDlg::~CHistoricalBushouEditDlg() = default;

const ControlLayout* CHistoricalBushouEditDlg::GetControlLayout() {
  // Built once, on the first call, and kept static so that the pointer returned below stays valid.
  static const std::vector<ControlLayout> kLayout = [] {
    std::vector<ControlLayout> l = {{kFace, 136, 108, 96, 120}, {kSei, 312, 112, 40, 16},
                                    {kMei, 360, 112, 40, 16},   {kAzana, 456, 112, 40, 16}};
    for (int i = 0; i < 4; ++i) l.push_back({kSliderIds[i], 312, 148 + 32 * i, 184, 24});
    for (int i = 0; i < 6; ++i) l.push_back({kSliderIds[4 + i], 680, 108 + 32 * i, 184, 24});
    l.push_back({kGrowth, 312, 308, 100, 24});
    l.push_back({kStrategy, 536, 308, 100, 24});
    l.push_back({kPersonnel, 764, 308, 100, 24});
    // Eight toggles to a row: b = 13 is column 5 of row 1, so x = 136 + 440 = 576 and y = 352 + 36
    // = 388.
    for (int b = 0; b < 32; ++b) l.push_back({kFirstSkill + b, 136 + (b % 8) * 88, 352 + (b / 8) * 36, 72, 32});
    for (int k = 0; k < 14; ++k) l.push_back({kFirstSoubi + k, 136 + (k % 8) * 88, 508 + (k / 8) * 36, 72, 32});
    l.push_back({kOk, 724, 628, 76, 36});
    l.push_back({kCancel, 812, 628, 76, 36});
    l.push_back({-1, 0, 0, 0, 0});
    return l;
  }();
  return kLayout.data();
}

// An unknown id yields the first slider, so a mistyped id would quietly read or change that one.
CCustomSlider& CHistoricalBushouEditDlg::GetSlider(int id) {
  for (int i = 0; i < 10; ++i)
    if (kSliderIds[i] == id) return m_sliders[i];
  return m_sliders[0];
}

CHistoricalValueButton& CHistoricalBushouEditDlg::GetValueButton(int id) {
  if (id == kGrowth) return m_growth;
  if (id == kStrategy) return m_strategy;
  return m_personnel;
}

// Indexes 0 to 31 are skills and 32 to 45 are soubi. The toggles are bound to ids counted on from
// kFirstSkill while the layout uses kFirstSoubi, so kFirstSoubi has to equal kFirstSkill + 32.
CDIBRadioButton& CHistoricalBushouEditDlg::GetToggle(int id) {
  const int i = id - kFirstSkill;
  return m_toggles[i >= 0 && i < 46 ? i : 0];
}

BOOL CHistoricalBushouEditDlg::OnInitDialog() {
  for (int i = 0; i < 46; ++i) m_toggles[i].SubclassDlgItem(kFirstSkill + i, this);
  for (int id : {kGrowth, kStrategy, kPersonnel}) GetValueButton(id).SubclassDlgItem(id, this);
  m_ok.SubclassDlgItem(kOk, this);
  m_cancel.SubclassDlgItem(kCancel, this);
  m_face.SubclassDlgItem(kFace, this);
  CStartupDlg::OnInitDialog();
  for (int i = 0; i < 10; ++i) m_sliders[i].AttachDlgItem(kSliderIds[i], this);
  m_ok.SetImage(3041, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  m_growth.SetImage(3086, FALSE);
  m_strategy.SetImage(3087, FALSE);
  m_personnel.SetImage(3085, FALSE);
  for (int b = 0; b < 32; ++b) {
    m_toggles[b].SetImage(SkillLabelImage(b), FALSE);
    m_toggles[b].SetRegionMode(1, FALSE);
  }
  for (int k = 0; k < 14; ++k) {
    m_toggles[32 + k].SetImage(SoubiLabelImage(k), FALSE);
    m_toggles[32 + k].SetRegionMode(1, FALSE);
  }
  static constexpr struct {
    int id, low, high;
  } kRanges[] = {{7256, 1, 100}, {7257, 1, 100}, {7258, 1, 100}, {7259, 1, 100}, {7307, 0, 150},
                 {7308, 0, 15},  {7309, 0, 15},  {7310, 0, 7},   {7311, 0, 7},   {7312, 0, 7}};
  for (const auto& r : kRanges) GetSlider(r.id).SetRange(r.low, r.high);
  CBushou* b = m_officer;
  // Without an officer the controls are set up but get no values.
  if (!b) return TRUE;
  // Filled by index here but read back by id in Store, so this order must match kSliderIds: 7256
  // to 7259, then 7307 to 7312. IsChanged repeats the same order.
  const int values[10] = {b->GetBaseWar(), b->GetBaseIntelligence(), b->GetBasePolitics(), b->GetBaseCharisma(),
                          b->GetAishou(),  b->GetDuty(),             b->GetAmbition(),     b->GetCalm(),
                          b->GetBravery(), b->GetLifespan()};
  for (int i = 0; i < 10; ++i) m_sliders[i].SetPos(values[i]);
  // Bit n of the flags drives toggle n: flags of 5 check toggles 0 and 2.
  for (int bit = 0; bit < 32; ++bit) m_toggles[bit].SetCheck((b->GetSkillFlags() >> bit) & 1 ? 1 : 0, FALSE);
  for (int k = 0; k < 14; ++k) m_toggles[32 + k].SetCheck((b->GetSoubiFlags() >> k) & 1 ? 1 : 0, FALSE);
  m_growth.SetValue(b->GetGrowthType());
  m_strategy.SetValue(b->GetStrategyTendency());
  m_personnel.SetValue(b->GetPersonnelTendency());
  if (CWnd* w = GetDlgItem(kSei)) w->SetWindowText(b->GetSei());
  if (CWnd* w = GetDlgItem(kMei)) w->SetWindowText(b->GetMei());
  if (CWnd* w = GetDlgItem(kAzana)) w->SetWindowText(b->GetAzana());
  m_face.SetDrawMode(1, FALSE);
  m_face.SetImageId(b->GetFaceImageId(), 1, 5);
  return TRUE;
}

// The reverse of the loading in OnInitDialog. The shifted 1 is unsigned so that bit 31 can be set
// without overflow.
std::uint32_t CHistoricalBushouEditDlg::SkillBits() {
  std::uint32_t bits = 0;
  for (int b = 0; b < 32; ++b)
    if (m_toggles[b].GetCheck() == 1) bits |= 1u << b;
  return bits;
}

// Toggles 32 to 45 become bits 0 to 13: toggles 32 and 35 checked give 9.
unsigned CHistoricalBushouEditDlg::SoubiBits() {
  unsigned bits = 0;
  for (int k = 0; k < 14; ++k)
    if (m_toggles[32 + k].GetCheck() == 1) bits |= 1u << k;
  return bits;
}

// Compares the controls with what the officer holds now, so moving a slider away and back counts
// as no change. A missing officer counts as changed; Store deals with that case itself.
bool CHistoricalBushouEditDlg::IsChanged() {
  CBushou* b = m_officer;
  if (!b) return true;
  const int values[10] = {b->GetBaseWar(), b->GetBaseIntelligence(), b->GetBasePolitics(), b->GetBaseCharisma(),
                          b->GetAishou(),  b->GetDuty(),             b->GetAmbition(),     b->GetCalm(),
                          b->GetBravery(), b->GetLifespan()};
  for (int i = 0; i < 10; ++i)
    if (m_sliders[i].GetPos() != values[i]) return true;
  // The mask keeps the 14 bits that have toggles; a higher bit set in the officer would otherwise
  // look like a change on its own.
  return SkillBits() != b->GetSkillFlags() || SoubiBits() != (b->GetSoubiFlags() & 0x3FFFu) ||
         m_growth.GetValue() != b->GetGrowthType() || m_strategy.GetValue() != b->GetStrategyTendency() ||
         m_personnel.GetValue() != b->GetPersonnelTendency();
}

// With nothing changed it answers 1 without a question, so the officer does not gain the edited
// mark. If the player declines the question, the page stays open with his settings.
void CHistoricalBushouEditDlg::Store() {
  CBushou* b = m_officer;
  if (b && !IsChanged()) {
    Answer(1);
    return;
  }
  if (!StartupServices().editorQuestions->Ask("更新史實武將數據，\n可以嗎？")) return;
  if (!b) {
    Answer(1);
    return;
  }
  // OnCmdMsg ignores OK and Cancel while the window is disabled, so no second answer can come in
  // from them during the writing.
  EnableWindow(FALSE);
  b->SetBaseWar(GetSlider(7256).GetPos());
  b->SetBaseIntelligence(GetSlider(7257).GetPos());
  b->SetBasePolitics(GetSlider(7258).GetPos());
  b->SetBaseCharisma(GetSlider(7259).GetPos());
  // Skills are cleared before the checked ones are added, so that one whose toggle was switched
  // off does not linger.
  b->RemoveSkill(0xFFFFFFFFu);
  b->AddSkill(SkillBits());
  b->RemoveSoubi(0xFFFF);
  b->AddSoubi(SoubiBits());
  b->SetAishou(GetSlider(7307).GetPos());
  b->SetDuty(GetSlider(7308).GetPos());
  b->SetAmbition(GetSlider(7309).GetPos());
  b->SetCalm(GetSlider(7310).GetPos());
  b->SetBravery(GetSlider(7311).GetPos());
  b->SetLifespan(GetSlider(7312).GetPos());
  b->SetGrowthType(m_growth.GetValue());
  b->SetStrategyTendency(m_strategy.GetValue());
  b->SetPersonnelTendency(m_personnel.GetValue());
  // Leaves the mark IsEdited looks for, which lets the list offer Restore for this officer.
  b->SetUserData(reinterpret_cast<void*>(static_cast<std::intptr_t>(1)));
  Answer(0);
}

BOOL CHistoricalBushouEditDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // The second of two quick clicks can arrive as a double click; counting it makes each press step
  // a value button or flip a toggle. OK and Cancel take the single click alone.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if (click && (n == kGrowth || n == kStrategy || n == kPersonnel)) {
    GetValueButton(n).Advance();
    return TRUE;
  }
  if (click && n >= kFirstSkill && n < kFirstSkill + 46) {
    CDIBRadioButton& t = GetToggle(n);
    // Flips the toggle by hand, so a checked one can be switched off again: 1 becomes 0 and any
    // other state becomes 1.
    t.SetCheck(t.GetCheck() == 1 ? 0 : 1, TRUE);
    return TRUE;
  }
  if (code == BN_CLICKED && n == kOk) {
    if (IsWindowEnabled()) Store();
    return TRUE;
  }
  if (code == BN_CLICKED && n == kCancel) {
    if (IsWindowEnabled()) Answer(1);
    return TRUE;
  }
  return CStartupDlg::OnCmdMsg(id, code);
}

// ---------------------------------------------------------------- pages

namespace {
// The templates are registered before the dialog is made, and the list place is handed over before
// the dialog is returned, ready for OnInitDialog. The caller receives a dialog allocated with new.
CStartupDlg* MakeListPage(const StartupPageArgs& args) {
  // The editor's own templates.
  RegisterEditorTemplates();
  auto* dialog = new CHistoricalBushouListDlg(args.modified, args.editedBushou, nullptr);
  dialog->SetListPlace(args.listPlace);
  return dialog;
}
// Passes editId on unchecked; the dialog's constructor turns an unusable id into a null officer.
CStartupDlg* MakeEditPage(const StartupPageArgs& args) {
  RegisterEditorTemplates();
  return new CHistoricalBushouEditDlg(args.editId, nullptr);
}
}  // namespace

// Stores factory functions, not dialogs, so a page is created from the arguments of the moment it
// is asked for.
void AddHistoricalBushouPages(CStartupPages& pages) {
  pages.Set(StartupPage::HistoricalBushouList, &MakeListPage).Set(StartupPage::HistoricalBushouEdit, &MakeEditPage);
}
