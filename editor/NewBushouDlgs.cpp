/*
 * Runs two start-up pages for the player's registered officers, one listing them and one making or
 * changing a single officer. Neither page opens the other: each ends by calling Answer with a
 * small code, and the step that receives it decides what comes next. The list page works on the
 * officer slots of the game data directly and raises the shared modified flag when it deletes. The
 * edit page keeps names, face, abilities and skills in its own members and writes them to a slot
 * only in Store. Leaving it for the portrait choice packs the edit into a NewBushouEditRecord,
 * from which a later dialog is built again. The page makers at the end tie both dialogs to the
 * start-up pages.
 */
#include "editor/NewBushouDlgs.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "editor/EditSubDlgs.h"
#include "editor/NewBushouKaoDlg.h"
#include "editor/NewBushouRelationDlg.h"
#include "editor/RegistTemplates.h"
#include "editor/RegisteredBushouEditDlg.h"
#include "engine/DIB.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/Random.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"
#include "world/GameObjectList.h"

namespace {
// 字 性別 雙親武將 武力 智力 政治 魅力
constexpr BYTE kListColumns[] = {4, 52, 37, 12, 15, 18, 21};
}  // namespace

// ---------------------------------------------------------------- the list

CNewBushouRegistDlg::CNewBushouRegistDlg(int* modified, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent), m_modified(modified) {}

CNewBushouRegistDlg::~CNewBushouRegistDlg() = default;

const ControlLayout* CNewBushouRegistDlg::GetControlLayout() {
  // Inside the middle 800 x 600, which is all that 800 x 600 play shows;
  // the frame's title plate sits between the two groups of buttons.
  static const ControlLayout kLayout[] = {
      {kCount, 136, 108, 208, 24},  {kList, 136, 140, 752, 468},     {kNew, 136, 628, 76, 36},
      {kEdit, 220, 628, 76, 36},    {kDelete, 304, 628, 76, 36},     {kRelation, 628, 628, 76, 36},
      {kOk, 724, 628, 76, 36},      {kCancel, 812, 628, 76, 36},     {-1, 0, 0, 0, 0}};
  return kLayout;
}

// Relies on the six ids from kNew to kCancel being consecutive, so kOk (4124) gives index 4. An id
// outside them falls back to the first button instead of reading past the array.
CDIBButton& CNewBushouRegistDlg::GetButton(int id) {
  const int i = id - kNew;
  return m_buttons[i >= 0 && i < 6 ? i : 0];
}

// The controls are subclassed before the base class runs, and the images are set after it. The
// count panel has to exist before Refill, because Refill ends up drawing into it.
BOOL CNewBushouRegistDlg::OnInitDialog() {
  m_list.SetCustomTab(kListColumns, 7, "");
  m_list.SubclassDlgItem(kList, this);
  m_list.PrepareWindow();
  for (int id = kNew; id <= kCancel; ++id) GetButton(id).SubclassDlgItem(id, this);
  CStartupDlg::OnInitDialog();
  static constexpr struct {
    int id, image;
    bool region;
  } kButtons[] = {{kNew, 3067, false},     {kEdit, 2992, true}, {kDelete, 3048, false},
                  {kRelation, 3024, false}, {kOk, 3041, true},  {kCancel, 2981, true}};
  for (const auto& b : kButtons) {
    GetButton(b.id).SetImage(b.image, FALSE);
    if (b.region) GetButton(b.id).SetRegionMode(1, FALSE);
  }
  SetupPanel(kCount, 0, CropStartupImage(2969, 0, 0, 208, 24));
  Refill();
  // Follows Refill so that the place handed over by MakeRegistPage meets a filled list. The
  // buttons are then worked out again, since taking the place may change what is chosen.
  TakeListPlace(m_list);
  UpdateButtons();
  return TRUE;
}

void CNewBushouRegistDlg::DrawCount() {
  // The old figure is cleared first, as Refill draws the count again after each deletion and the
  // new text would otherwise land on top of it.
  ClearPanel(kCount);
  CString text;
  text.Format("%3d/%3d", CountNewBushouInUse(GetGameDataOfDoc()), kNewBushouMax);
  AddPanelText(kCount, text, 138, 4, 56, DT_LEFT);
}

// Rebuilds the list from the slots kFirstNewBushou up to, but not including, kNewBushouEnd,
// skipping those not in use. Count and buttons are refreshed with it, so a caller that has changed
// a slot needs no other call.
void CNewBushouRegistDlg::Refill() {
  CBushouList listed(10);
  if (CGameData* data = GetGameDataOfDoc())
    for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id)
      if (CBushou* b = data->GetBushou(id); IsNewBushouInUse(b)) listed.AddTail(b);
  // Drawing is held back while the rows are replaced. Turning WM_SETREDRAW on again does not
  // repaint by itself, hence the Invalidate after it.
  m_list.SendMessage(WM_SETREDRAW, 0, 0);
  m_list.SetObjectList(listed, 1, nullptr, CGameListCtrl::kCustomTab);
  m_list.SendMessage(WM_SETREDRAW, 1, 0);
  m_list.Invalidate();
  DrawCount();
  UpdateButtons();
}

// Gives an officer only when exactly one row is chosen. No window yet, no row, several rows or an
// invalid officer all give null, which is what disables the edit and delete buttons.
CBushou* CNewBushouRegistDlg::GetChosen() {
  CBushouList chosen(10);
  if (!m_list.m_hWnd || m_list.GetCheckedObjects(chosen) != 1) return nullptr;
  auto* b = static_cast<CBushou*>(chosen.GetHead());
  return IsValidBushou(b) ? b : nullptr;
}

// Edit and delete depend on the choice, while new and relation depend on how many slots are used:
// new needs one left, relation needs at least one officer.
void CNewBushouRegistDlg::UpdateButtons() {
  const int used = CountNewBushouInUse(GetGameDataOfDoc());
  const BOOL chosen = GetChosen() ? TRUE : FALSE;
  GetButton(kEdit).EnableWindow(chosen);
  GetButton(kDelete).EnableWindow(chosen);
  GetButton(kNew).EnableWindow(used < kNewBushouMax ? TRUE : FALSE);
  GetButton(kRelation).EnableWindow(used > 0 ? TRUE : FALSE);
}

// Works at once on the game data, not on a copy. An officer without children goes without a
// question; with children the player is asked first, and a refusal leaves everything as it was.
void CNewBushouRegistDlg::DeleteChosen() {
  CBushou* s = GetChosen();
  CGameData* data = GetGameDataOfDoc();
  if (!s || !data) return;
  // The children are gathered before any parent link is cleared, because IsChildOf needs those
  // links to find them. The same vector then serves for the number in the question and for the
  // clearing below.
  std::vector<CBushou*> children;
  for (int id = kFirstNewBushou; id < kNewBushouEnd; ++id)
    if (CBushou* c = data->GetBushou(id); IsNewBushouInUse(c) && c->IsChildOf(s)) children.push_back(c);
  if (!children.empty()) {
    CString question;
    question.Format("要刪除的武將%s有%d個孩子，\n先解除他們的親子關係，\n然後再刪除武將，可以嗎？", s->GetName(),
                    static_cast<int>(children.size()));
    if (!StartupServices().editorQuestions->Ask(question)) return;
  }
  s->DropAllItems();
  s->SetStatusDead();
  // Links are cut in both directions: first the deleted officer's own parent, then the parent of
  // each child found, so that no registered child still points at the freed slot.
  ClearNewBushouParent(s);
  for (CBushou* c : children) ClearNewBushouParent(c);
  // Raises the flag that makes both OK and cancel ask before leaving the page.
  if (m_modified) *m_modified = 1;
  Refill();
}

// Turns buttons into answers: 0 for OK, 1 for cancel, 2 for a new officer, 3 with the officer's id
// for an edit, 4 for the relations. Deleting is the one action done here without leaving the page.
BOOL CNewBushouRegistDlg::OnCmdMsg(UINT id, int code) {
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  const int n = static_cast<int>(id);
  if (n < kNew || n > kCancel) return CStartupDlg::OnCmdMsg(id, code);
  // OnNotify calls this method directly on a double click, without the checks Windows makes for a
  // real click, so the state of the page and of the button is tested again.
  if (!IsWindowEnabled() || !GetButton(n).IsWindowEnabled()) return TRUE;
  switch (n) {
    case kNew:
      Answer(2);
      break;
    case kEdit:
      if (CBushou* b = GetChosen()) Answer(3, b->GetId());
      else if (GetButton(kNew).IsWindowEnabled()) Answer(2);
      break;
    case kDelete:
      DeleteChosen();
      break;
    case kRelation:
      Answer(4);
      break;
    case kOk:
      // The question comes up only when something was modified. On a refusal the break skips
      // Answer, so the page stays open.
      if (m_modified && *m_modified && !StartupServices().editorQuestions->Ask("更新數據，可以嗎？")) break;
      Answer(0);
      break;
    case kCancel:
      // Deletions have already been made by DeleteChosen, so nothing is undone here; the page only
      // passes on answer 1.
      if (m_modified && *m_modified && !StartupServices().editorQuestions->Ask("取消新武將的登錄，可以嗎？")) break;
      Answer(1);
      break;
    default:
      break;
  }
  return TRUE;
}

BOOL CNewBushouRegistDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  if (hdr && static_cast<int>(hdr->idFrom) == kList) {
    // A list view sends this for rows losing the selection as well as for rows gaining it, so the
    // buttons are worked out from the whole choice and not from the row in the message.
    if (hdr->code == LVN_ITEMCHANGED) UpdateButtons();
    // A double click edits the officer if exactly one is chosen. Otherwise, as on an empty part of
    // the list, it starts a new one, provided a slot is left.
    if (hdr->code == NM_DBLCLK) {
      UpdateButtons();
      if (GetButton(kEdit).IsWindowEnabled()) OnCmdMsg(kEdit, BN_CLICKED);
      else if (GetButton(kNew).IsWindowEnabled()) OnCmdMsg(kNew, BN_CLICKED);
    }
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

// ---------------------------------------------------------------- the edit

namespace {
constexpr int kSkillPictures[32] = {3197, 3204, 3198, 3256, 3245, 3203, 3261, 3265, 3244, 3269, 3213,
                                    3238, 3260, 3263, 3207, 3246, 3254, 3255, 3237, 3268, 3241, 3229,
                                    3195, 3225, 3227, 3250, 3231, 3264, 3212, 3253, 3211, 3201};
constexpr int kGrowthImages[8] = {2978, 2982, 3063, 3035, 3073, 2986, 2976, 2991};

// Null covers an id outside the registered range, such as -1 for a new officer, as well as missing
// game data and a slot not in use. The edit dialog's constructor treats null as the start of a new
// officer.
CBushou* RegisteredOfficer(int id) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data && id >= kFirstNewBushou && id < kNewBushouEnd ? data->GetBushou(id) : nullptr;
  return IsNewBushouInUse(b) ? b : nullptr;
}
}  // namespace

// The grey is made while the picture is being drawn, so a change of the flag only has to ask for a
// repaint. Without a window the flag is kept for the first drawing.
void CSkillPictureStatic::SetOwned(bool owned) {
  if (owned == m_owned) return;
  m_owned = owned;
  if (m_hWnd) Invalidate(TRUE);
}

// Works on the composed canvas, so the stored picture is left untouched and the skill can turn
// bright again with a plain repaint. Bit depths other than 16, 24 and 32 are left as they are.
void CSkillPictureStatic::AdjustComposite(CDIB* canvas, const RECT& at) {
  if (m_owned || !canvas) return;
  // A skill not owned goes grey on a dull dark board, the picture's place
  // only; its words (near white in every channel) stay light, so they read
  // where a darkened picture left dark on dark. `top` is full brightness on
  // the channel's scale.
  auto grey = [](int r, int g, int b, int top) {
    const int words = top * 13 / 16;
    if (std::min({r, g, b}) >= top * 7 / 8) return words;
    // The weights add up to 256, so the shift brings the brightness back to the channel's scale.
    // With top 255, the colour 200, 100, 50 gives 31850 >> 8 = 124, and the next line makes that
    // 42 + 124 * 79 / 255 = 80. Black becomes 42, and white took the earlier return with 207.
    const int l = (r * 77 + g * 150 + b * 29) >> 8;
    return top / 6 + l * (top * 5 / 16) / top;
  };
  const int bits = canvas->GetBitCount();
  // The rectangle is cut to the canvas, so a picture lying partly outside it is greyed only where
  // it can be seen.
  for (int y = std::max<int>(at.top, 0); y < std::min<int>(at.bottom, canvas->GetHeight()); ++y)
    for (int x = std::max<int>(at.left, 0); x < std::min<int>(at.right, canvas->GetWidth()); ++x) {
      BYTE* p = canvas->GetPixelAddress(x, y);
      if (!p) continue;
      if (bits == 16) {
        // The pixel is copied out and back with memcpy, because a byte pointer cannot simply be
        // read as a 16-bit value without alignment and aliasing trouble.
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        const int l = grey(v >> 10 & 31, v >> 5 & 31, v & 31, 31);  // RGB555
        v = static_cast<std::uint16_t>(l << 10 | l << 5 | l);
        std::memcpy(p, &v, 2);
      } else if (bits == 24 || bits == 32) {
        p[0] = p[1] = p[2] = static_cast<BYTE>(grey(p[2], p[1], p[0], 255));  // BGR
      }
    }
}

// There are three ways to start: from a filled record when coming back from the portrait choice,
// from the registered officer with the given id, or from freshly drawn values. The record wins
// over the id.
CNewBushouEditDlg::CNewBushouEditDlg(int officer, const NewBushouEditRecord* record, CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent) {
  // Has to come before any PickFreeFace or CountFreeFaces, which depend on knowing the faces
  // already taken.
  m_pool.MarkUsedFaces();
  if (record && record->filled) {
    m_officer = record->isNew ? nullptr : RegisteredOfficer(record->officer);
    m_sei = record->sei, m_mei = record->mei, m_azana = record->azana, m_reading = record->reading;
    m_isNew = record->isNew;
    m_startGender = record->startGender;
    m_gender = record->gender;
    m_growth = record->growthType;
    m_startGrowth = record->startGrowthType;
    m_birthYear = record->birthYear;
    for (int i = 0; i < 4; ++i) {
      m_abilities.value[i] = record->ability[i];
      m_abilities.lowest[i] = record->lowest[i];
      m_abilities.highest[i] = record->highest[i];
    }
    m_abilities.pool = record->pool;
    m_abilities.freePoints = record->freePoints;
    m_skills = static_cast<std::uint32_t>(record->skills);
    // The record's gender is the starting gender, so its portrait is the
    // starting one: going back to that gender gives it back.
    m_startFace = record->faceImage;
    m_pool.SetCurrentFace(record->faceImage);
    return;
  }
  m_officer = RegisteredOfficer(officer);
  if (CBushou* b = m_officer) {
    m_sei = b->GetSei(), m_mei = b->GetMei(), m_azana = b->GetAzana(), m_reading = b->GetReading();
    m_isNew = 0;
    m_gender = m_startGender = b->IsFemale() ? 1 : 0;
    m_growth = m_startGrowth = b->GetGrowthType();
    m_birthYear = b->GetBirthYear();
    bool adjusted = false;
    // The officer's abilities may come back corrected. The flag set from `adjusted` is reported
    // through IsAbilitiesAdjusted; the officer himself is not written to until Store.
    m_abilities = FixedNewBushouAbilities(b, &adjusted);
    m_adjusted = adjusted ? TRUE : FALSE;
    m_skills = b->GetSkillFlags();
    m_startFace = b->GetFaceImageId();
    // His own portrait is his, not another's.
    m_pool.SetCurrentFace(-1);
    m_pool.SetCurrentFace(m_startFace);
    return;
  }
  m_isNew = 1;
  m_gender = 0;
  m_growth = m_startGrowth = 0;
  m_birthYear = 150;
  m_abilities = DrawNewBushouAbilities(0, false);
  m_skills = DrawNewBushouSkills(0);
  // A male portrait is tried first and a female one if none is free. If both fail the face stays
  // -1, the dialog still opens, and NewBushouStoreTarget refuses the officer on OK.
  int face = m_pool.PickFreeFace(0, -1);
  if (face < 0) {
    m_gender = 1;
    face = m_pool.PickFreeFace(1, -1);
  }
  m_startGender = m_gender;
  m_startFace = face;
  m_pool.SetCurrentFace(face);
}

CNewBushouEditDlg::~CNewBushouEditDlg() = default;

const ControlLayout* CNewBushouEditDlg::GetControlLayout() {
  // Built once and kept static, so the pointer returned stays valid. Repeated controls come from
  // loops: skill 9 sits in column 1 of row 1, at 536 + 40 = 576 and 364 + 24 = 388. The entry with
  // id -1 ends the table and has to stay last.
  static const std::vector<ControlLayout> kLayout = [] {
    std::vector<ControlLayout> l = {{kPortrait, 168, 340, 96, 120},  {kSei, 168, 156, 56, 24},
                                    {kMei, 228, 156, 56, 24},        {kAzana, 288, 156, 56, 24},
                                    {kChoosePortrait, 288, 340, 76, 32}, {kMale, 288, 408, 76, 28},
                                    {kFemale, 288, 436, 76, 28},     {kDrawAbilities, 536, 148, 76, 32},
                                    {kDrawSkills, 536, 332, 76, 32}, {kFreePoints, 560, 240, 24, 16},
                                    {kBirthYear, 168, 516, 264, 24}, {kOk, 712, 636, 76, 36},
                                    {kCancel, 792, 636, 76, 36}};
    for (int i = 0; i < 4; ++i) l.push_back({kFirstAbility + i, 680, 148 + 32 * i, 176, 24});
    for (int i = 0; i < 4; ++i) l.push_back({kFirstAge + i, 586, 524 + 20 * i, 24, 16});
    for (int i = 0; i < 3; ++i) l.push_back({kFirstAge + 4 + i, 797, 524 + 20 * i, 24, 16});
    for (int t = 0; t < 8; ++t) l.push_back({kFirstGrowth + t, 416, 148 + 40 * t, 76, 32});
    for (int b = 0; b < 32; ++b) l.push_back({kFirstSkill + b, 536 + 40 * (b % 8), 364 + 24 * (b / 8), 40, 24});
    l.push_back({-1, 0, 0, 0, 0});
    return l;
  }();
  return kLayout.data();
}

CCustomSlider& CNewBushouEditDlg::GetSlider(int id) {
  const int i = id == kBirthYear ? 4 : id - kFirstAbility;
  return m_sliders[i >= 0 && i < 5 ? i : 0];
}

// Fills the controls from the members set by the constructor. Steps that read controls back, such
// as BirthYearMoved, come after the controls have their values.
BOOL CNewBushouEditDlg::OnInitDialog() {
  for (int i = 0; i < 3; ++i) m_names[i].SubclassDlgItem(kSei + i, this);
  m_portrait.SubclassDlgItem(kPortrait, this);
  m_choose.SubclassDlgItem(kChoosePortrait, this);
  m_drawAbilities.SubclassDlgItem(kDrawAbilities, this);
  m_drawSkills.SubclassDlgItem(kDrawSkills, this);
  m_ok.SubclassDlgItem(kOk, this);
  m_cancel.SubclassDlgItem(kCancel, this);
  m_male.SubclassDlgItem(kMale, this);
  m_female.SubclassDlgItem(kFemale, this);
  for (int t = 0; t < 8; ++t) m_growthToggles[t].SubclassDlgItem(kFirstGrowth + t, this);
  for (int b = 0; b < 32; ++b) m_skillPictures[b].SubclassDlgItem(kFirstSkill + b, this);
  CStartupDlg::OnInitDialog();
  for (CDIBButton* b : {&m_choose, &m_drawAbilities, &m_drawSkills, &m_ok, &m_cancel}) b->SetRegionMode(1, FALSE);
  m_choose.SetImage(2992, FALSE);
  m_drawAbilities.SetImage(2992, FALSE);
  m_drawSkills.SetImage(2992, FALSE);
  m_ok.SetImage(3041, FALSE);
  m_cancel.SetImage(2981, FALSE);
  m_male.SetImage(3031, FALSE);
  m_female.SetImage(2985, FALSE);
  for (int t = 0; t < 8; ++t) m_growthToggles[t].SetImage(kGrowthImages[t], FALSE);
  // The skill plates are the single pictures the officer's skill window
  // shows and greys for a skill he lacks; a skill not owned is greyed here
  // the same way (CSkillPictureStatic) rather than taken from a second phase.
  for (int b = 0; b < 32; ++b) {
    m_skillPictures[b].SetDrawMode(1, FALSE);
    m_skillPictures[b].SetImageId(kSkillPictures[b], 1, 5);
  }
  for (int i = 0; i < 4; ++i) m_sliders[i].AttachDlgItem(kFirstAbility + i, this);
  m_sliders[4].AttachDlgItem(kBirthYear, this);
  m_sliders[4].SetRange(150, 250);
  m_sliders[4].SetSelRange(150, 250);
  for (int i = 0; i < 3; ++i) {
    m_names[i].AttachImeContext();
    m_names[i].SetLimitText(4);
  }
  // Setting a text sends EN_CHANGE. While m_initialised is still FALSE the handler ignores it;
  // otherwise the first call would read the two fields not yet filled and wipe m_mei and m_azana
  // before they are shown.
  m_names[0].SetWindowText(m_sei);
  m_names[1].SetWindowText(m_mei);
  m_names[2].SetWindowText(m_azana);
  for (int t = 0; t < 8; ++t) m_growthToggles[t].SetCheck(t == m_growth ? 1 : 0, FALSE);
  ShowAbilities();
  ShowSkills();
  // A parent's and a child's birth years are bound together.
  if (m_officer && HasParentRelation(m_officer)) {
    m_sliders[4].EnableWindow(FALSE);
    // Shown on the help line, which holds one line: no line break in it.
    if (CBushou* p = FindValidParent(m_officer); p && m_officer->GetParentId() != kNoParent)
      m_birthNote.Format("因為這名武將已經設定了父親或母親，所以不能改變出生年份，雙親武將: %s", p->GetName());
    else
      m_birthNote = "這名武將已經設定為其他人的父親或母親了，所以不能改變出生年份。";
  }
  m_male.SetCheck(m_gender == 0 ? 1 : 0, FALSE);
  m_female.SetCheck(m_gender == 1 ? 1 : 0, FALSE);
  // The position is set before BirthYearMoved runs, since that method takes the year back from the
  // slider and would otherwise replace m_birthYear with the slider's old position.
  m_sliders[4].SetPos(m_birthYear);
  UpdateOk();
  UpdateGenderButtons();
  BirthYearMoved();
  ShowPortrait();
  m_initialised = TRUE;
  return TRUE;
}

BOOL CNewBushouEditDlg::GetToolTipText(int controlId, CString& text) {
  if (controlId == kBirthYear && !m_birthNote.IsEmpty()) {
    text = m_birthNote;
    return TRUE;
  }
  return CStartupDlg::GetToolTipText(controlId, text);
}

void CNewBushouEditDlg::ShowAbilities() {
  for (int i = 0; i < 4; ++i) {
    CCustomSlider& s = m_sliders[i];
    // The scale is 0 to 99 for each ability, while the selection range marks the part this officer
    // may use. With an empty pool there is nothing to spread, so the sliders are disabled.
    s.SetRange(0, 99);
    s.SetSelRange(m_abilities.lowest[i], m_abilities.highest[i]);
    s.SetPos(m_abilities.value[i]);
    s.EnableWindow(m_abilities.pool > 0 ? TRUE : FALSE);
  }
  CString text;
  text.Format("%d", m_abilities.freePoints);
  if (CWnd* w = GetDlgItem(kFreePoints)) w->SetWindowText(text);
}

void CNewBushouEditDlg::ShowSkills() {
  for (int b = 0; b < 32; ++b) m_skillPictures[b].SetOwned(((m_skills >> b) & 1) != 0);
}

void CNewBushouEditDlg::ShowPortrait() {
  // The picture control draws the face from the image store at the item's
  // place; a 16-bit copy kept in the document under the control's id would
  // only hold the same pixels twice.
  // A face from an old file that is no picture shows nothing, not what lay there before.
  m_portrait.SetDrawMode(1, FALSE);
  const int face = m_pool.GetCurrentFace();
  // Hiding is undone by the same call: once a valid face is set, the next ShowPortrait brings the
  // control back.
  const bool shown = IsValidImageId(face) && m_portrait.SetImageId(face, 1, 5);
  m_portrait.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// Without a window the members are left alone, so FillRecord can also be used on a dialog that has
// not been created and keeps the names from the constructor.
void CNewBushouEditDlg::ReadNames() {
  if (!m_hWnd) return;
  m_names[0].GetWindowText(m_sei);
  m_names[1].GetWindowText(m_mei);
  m_names[2].GetWindowText(m_azana);
}

// Only sei and mei are required here; azana may stay empty. The stricter name check waits until
// Store.
void CNewBushouEditDlg::UpdateOk() { m_ok.EnableWindow(!m_sei.IsEmpty() && !m_mei.IsEmpty() ? TRUE : FALSE); }

// A gender can be switched to only while it has a free portrait, but the current one stays
// enabled. Choosing a portrait needs a free face of the current gender.
void CNewBushouEditDlg::UpdateGenderButtons() {
  m_choose.EnableWindow(m_pool.CountFreeFaces(m_gender) > 0 ? TRUE : FALSE);
  m_male.EnableWindow(m_gender == 0 || m_pool.CountFreeFaces(0) > 0 ? TRUE : FALSE);
  m_female.EnableWindow(m_gender == 1 || m_pool.CountFreeFaces(1) > 0 ? TRUE : FALSE);
}

void CNewBushouEditDlg::BirthYearMoved() {
  m_birthYear = m_sliders[4].GetPos();
  for (int i = 0; i < 7; ++i) {
    // The year of birth counts as age 1: born in 150, the officer is 40 in 189. Born in 200, he is
    // 1 in 200, while 194 gives -5 and shows dashes. The last column, 257, has an age even for the
    // latest year on the slider, 250, namely 8.
    const int age = kAgeYears[i] - m_birthYear + 1;
    CString text;
    if (age > 0) text.Format("%3d", age);
    else text = "---";
    if (CWnd* w = GetDlgItem(kFirstAge + i)) w->SetWindowText(text);
  }
}

// Offers the new position to the rules, which settle the value and the free points, then moves the
// slider back if the value differs from where it was dragged. The range check keeps the birth year
// slider, index 4, out.
void CNewBushouEditDlg::AbilityMoved(int i) {
  if (i < 0 || i > 3) return;
  MoveNewBushouAbility(m_abilities, i, m_sliders[i].GetPos());
  if (m_sliders[i].GetPos() != m_abilities.value[i]) m_sliders[i].SetPos(m_abilities.value[i]);
  CString text;
  text.Format("%d", m_abilities.freePoints);
  if (CWnd* w = GetDlgItem(kFreePoints)) w->SetWindowText(text);
}

void CNewBushouEditDlg::RedrawAbilities() {
  ReadNames();
  // The flag set here outlasts this draw: SetGrowthType passes it on when it draws the abilities
  // again.
  m_bonus = m_reading == "9071" ? TRUE : FALSE;
  m_abilities = DrawNewBushouAbilities(m_growth, m_bonus != FALSE);
  ShowAbilities();
}

void CNewBushouEditDlg::RedrawSkills() {
  m_skills = DrawNewBushouSkills(m_growth);
  ShowSkills();
}

// Abilities and skills are drawn for a growth type, so changing it replaces both, including points
// already spread by hand. Clicking the type already set returns early and keeps them.
void CNewBushouEditDlg::SetGrowthType(int type) {
  if (type < 0 || type > 7 || type == m_growth) return;
  m_growth = type;
  for (int t = 0; t < 8; ++t) m_growthToggles[t].SetCheck(t == m_growth ? 1 : 0, TRUE);
  m_abilities = DrawNewBushouAbilities(m_growth, m_bonus != FALSE);
  ShowAbilities();
  RedrawSkills();
}

void CNewBushouEditDlg::SetGender(int gender) {
  if (gender == m_gender) return;
  // Back to the starting gender gives the starting portrait back. One that
  // is no picture (a damaged file's face) is not given back: a free portrait
  // of the gender shows in place of an empty frame.
  const int face = gender == m_startGender && m_startFace >= 0 ? m_startFace : m_pool.PickFreeFace(gender, -1);
  if (face >= 0 && face != m_pool.GetCurrentFace()) {
    m_pool.SetCurrentFace(face);
    ShowPortrait();
  }
  // Set before UpdateGenderButtons, which counts the free portraits of m_gender, and after the
  // face has been picked for the new gender.
  m_gender = gender;
  m_male.SetCheck(gender == 0 ? 1 : 0, TRUE);
  m_female.SetCheck(gender == 1 ? 1 : 0, TRUE);
  UpdateGenderButtons();
}

void CNewBushouEditDlg::FillRecord(NewBushouEditRecord& r) {
  ReadNames();
  r.sei = m_sei, r.mei = m_mei, r.azana = m_azana, r.reading = m_reading;
  r.faceImage = m_pool.GetCurrentFace();
  // The current gender is stored as the starting one as well, because the constructor takes the
  // record's portrait as the starting portrait and the two have to match.
  r.startGender = m_gender;
  r.gender = m_gender;
  r.growthType = m_growth;
  r.startGrowthType = m_startGrowth;
  r.filled = 1;
  r.reserved = 1;
  r.isNew = m_isNew;
  r.officer = m_officer ? m_officer->GetId() : -1;
  r.birthYear = m_birthYear;
  for (int i = 0; i < 4; ++i) {
    // The slider has the latest position once it exists; before that the stored value stands in.
    r.ability[i] = m_sliders[i].m_hWnd ? m_sliders[i].GetPos() : m_abilities.value[i];
    r.lowest[i] = m_abilities.lowest[i];
    r.highest[i] = m_abilities.highest[i];
  }
  r.freePoints = m_abilities.freePoints;
  r.pool = m_abilities.pool;
  r.skills = static_cast<std::int32_t>(m_skills);
}

// Compares the officer with the members, not with the controls, so Store first has to read names,
// sliders and birth year into them.
bool CNewBushouEditDlg::IsChanged(const CBushou* b) {
  return std::strcmp(b->GetSei(), m_sei) != 0 || std::strcmp(b->GetMei(), m_mei) != 0 ||
         std::strcmp(b->GetAzana(), m_azana) != 0 || std::strcmp(b->GetReading(), m_reading) != 0 ||
         (b->IsFemale() ? 1 : 0) != m_gender || b->GetFaceImageId() != m_pool.GetCurrentFace() ||
         b->GetBirthYear() != m_birthYear || b->GetBaseWar() != m_abilities.value[0] ||
         b->GetBaseIntelligence() != m_abilities.value[1] || b->GetBasePolitics() != m_abilities.value[2] ||
         b->GetBaseCharisma() != m_abilities.value[3] || b->GetSkillFlags() != m_skills ||
         b->GetGrowthType() != m_growth;
}

CBushou* NewBushouStoreTarget(CStartupDlg& dlg, CBushou* officer, int face) {
  if (officer) return officer;
  // Finds a slot but does not write to it, so a later refusal by the name check or the player
  // leaves it free. If both slot and portrait are lacking, the full list is the reason told.
  const int slot = FindFreeNewBushouId();
  if (slot < 0 || NewBushouFacePool::GenderOf(face) < 0) {
    dlg.ShowText(slot < 0 ? "登錄武將已滿，無法再登錄新武將。" : "沒有可用的肖像，無法登錄新武將。");
    return nullptr;
  }
  return GetGameDataOfDoc()->GetBushou(slot);
}

bool CheckStoredName(CStartupDlg& dlg, const NameCheckTexts& texts, const CString& sei, const CString& mei,
                     const CString& azana, CBushou* officer, const int (&fields)[3]) {
  CString message;
  NameField field = NameField::kNone;
  if (CheckNewBushouName(texts, sei, mei, azana, officer ? officer->GetId() : -1, message, field)) return true;
  dlg.ShowText(message);
  // Any fault not tied to mei or azana, including one with no field named, leads to the sei field.
  const int id = field == NameField::kMei ? fields[1] : field == NameField::kAzana ? fields[2] : fields[0];
  if (CWnd* w = dlg.GetDlgItem(id)) {
    w->SetFocus();
    static_cast<CEdit*>(w)->SetSel(0, -1);
  }
  return false;
}

// All refusals come before the first write: no slot or portrait, a bad name, no change, or the
// player's no. Apart from the unchanged case, which answers 1 like cancel, they leave the dialog
// open with its values.
void CNewBushouEditDlg::Store() {
  ReadNames();
  for (int i = 0; i < 4; ++i) m_abilities.value[i] = m_sliders[i].GetPos();
  m_birthYear = m_sliders[4].GetPos();
  CBushou* target = NewBushouStoreTarget(*this, m_officer, m_pool.GetCurrentFace());
  if (!target || !CheckStoredName(*this, kNewBushouNameTexts, m_sei, m_mei, m_azana, m_officer, {kSei, kMei, kAzana}))
    return;
  if (m_officer) {
    if (!IsChanged(m_officer)) {
      Answer(1);
      return;
    }
    if (!StartupServices().editorQuestions->Ask("改變登錄武將的數據，可以嗎？")) return;
  }
  // A disabled page ignores clicks in OnCmdMsg, so a second OK cannot store again while this one
  // is being finished.
  EnableWindow(FALSE);
  // Only a new officer's slot is wiped of what it held before. An edited officer keeps the values
  // this dialog does not show.
  if (!m_officer) target->Clear();
  target->SetSei(m_sei);
  target->SetMei(m_mei);
  target->SetAzana(m_azana);
  target->SetReading(m_reading);
  // The pool deals in image ids while the officer keeps a face number, so the base is taken off
  // here. IsChanged needs no such step because GetFaceImageId returns the image id.
  target->SetFace(m_pool.GetCurrentFace() - kFaceImageBase);
  target->SetStatusWaiting();
  target->SetBirthYear(m_birthYear);
  target->SetBaseWar(m_abilities.value[0]);
  target->SetBaseIntelligence(m_abilities.value[1]);
  target->SetBasePolitics(m_abilities.value[2]);
  target->SetBaseCharisma(m_abilities.value[3]);
  // Every skill is removed before the new set is added, so that a skill lost in a redraw does not
  // stay with an edited officer.
  target->RemoveSkill(0xFFFFFFFFu);
  target->AddSkill(m_skills);
  if (m_gender == 1) target->SetFemale();
  else target->ClearFemale();
  target->SetGrowthType(m_growth);
  // These values have no control in this dialog. They are rolled once when the officer is made and
  // not touched by later edits; his bloodline starts from his own id.
  if (!m_officer) {
    target->SetBloodline(target->GetId());
    target->SetAishou(RandomInt(151));
    target->SetDuty(RandomInt(16));
    target->SetAmbition(RandomInt(16));
    target->SetCalm(RandomInt(8));
    target->SetBravery(RandomInt(8));
    target->SetLifespan(RandomInt(4) + 4);
    target->SetStrategyTendency(RandomInt(7));
    target->SetPersonnelTendency(RandomInt(4));
  }
  Answer(0);
}

BOOL CNewBushouEditDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // Handled before the click test, as it carries another code. It keeps the OK button in step with
  // the names while the player types.
  if (code == EN_CHANGE && n >= kSei && n <= kAzana) {
    if (m_initialised) {
      ReadNames();
      UpdateOk();
    }
    return TRUE;
  }
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  if (!IsWindowEnabled()) return TRUE;
  if (n >= kFirstGrowth && n < kFirstGrowth + 8) {
    SetGrowthType(n - kFirstGrowth);
    return TRUE;
  }
  switch (n) {
    case kMale:
    case kFemale:
      if (CWnd* w = GetDlgItem(n); w && w->IsWindowEnabled()) SetGender(n == kFemale ? 1 : 0);
      return TRUE;
    case kDrawAbilities:
      RedrawAbilities();
      return TRUE;
    case kDrawSkills:
      RedrawSkills();
      return TRUE;
    case kChoosePortrait: {
      if (!m_choose.IsWindowEnabled()) return TRUE;
      NewBushouEditRecord r;
      FillRecord(r);
      // The record lives on this handler's stack, so its address is good only until the handler
      // returns. It has to be taken over during Answer for the edit to survive the portrait
      // choice.
      Answer(2, reinterpret_cast<LPARAM>(&r));
      return TRUE;
    }
    case kOk:
      if (m_ok.IsWindowEnabled()) Store();
      return TRUE;
    case kCancel:
      Answer(1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

BOOL CNewBushouEditDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  auto* hdr = reinterpret_cast<NMHDR*>(lParam);
  const int id = hdr ? static_cast<int>(hdr->idFrom) : -1;
  // The slider ids run from 4142 to 4146 with the birth year last, so id 4144 reaches AbilityMoved
  // as ability 2.
  if (hdr && hdr->code == 1 && id >= kFirstAbility && id <= kBirthYear) {
    if (id == kBirthYear) BirthYearMoved();
    else AbilityMoved(id - kFirstAbility);
    if (result) *result = 0;
    return TRUE;
  }
  return CStartupDlg::OnNotify(wParam, lParam, result);
}

// ---------------------------------------------------------------- pages

namespace {
// The templates are registered before the dialog is made, so that its window can be created from
// them. The new dialog passes to the caller, which gets the only pointer to it.
CStartupDlg* MakeRegistPage(const StartupPageArgs& args) {
  RegisterRegistTemplates();
  auto* dialog = new CNewBushouRegistDlg(args.modified, nullptr);
  dialog->SetListPlace(args.listPlace);
  return dialog;
}
CStartupDlg* MakeEditPage(const StartupPageArgs& args) {
  RegisterRegistTemplates();
  return new CNewBushouEditDlg(args.editId, args.newBushouRecord, nullptr);
}
}  // namespace

// Also adds the portrait, relation and registered officer pages, so one call here sets up the
// whole registration.
void AddNewBushouPages(CStartupPages& pages) {
  pages.Set(StartupPage::NewBushouRegist, &MakeRegistPage).Set(StartupPage::NewBushouEdit, &MakeEditPage);
  AddNewBushouKaoPage(pages);
  AddNewBushouRelationPage(pages);
  AddRegisteredBushouEditPage(pages);
}
