/*
 * Edits one registered officer on a start-up page, or makes a new one when the given id names no
 * officer in use. The constructor takes its values from a kept record, the officer or defaults,
 * OnInitDialog puts them into the controls, and FillRecord gathers them again. The officer himself
 * is not touched before Store. Names, sex, birth year and biography are also held in members, and
 * the current portrait in the face pool. The page reports through Answer: 0 for stored, 1 for
 * cancelled or unchanged, 2 with the record for the portrait chooser.
 */
#include "editor/RegisteredBushouEditDlg.h"

#include <cstring>
#include <vector>

#include "editor/EditSubDlgs.h"
#include "editor/NewBushouDlgs.h"
#include "editor/RegistTemplates.h"
#include "engine/GraphicManager.h"
#include "startup/BushouAgeDlg.h"
#include "startup/RetsudenEditDlg.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameDocLink.h"

namespace {
// Null without a document, for an id outside the registered range and for a slot not in use. The
// dialog takes a null officer as a new one.
CBushou* InUse(int id) {
  CGameData* data = GetGameDataOfDoc();
  CBushou* b = data && id >= kFirstNewBushou && id < kNewBushouEnd ? data->GetBushou(id) : nullptr;
  return IsNewBushouInUse(b) ? b : nullptr;
}
}  // namespace

// A filled record wins over the officer, so edits made before the portrait chooser are not lost;
// without one the officer's own values are read, and without an officer the defaults apply.
// OnInitDialog later fills the controls from m_values.
CRegisteredBushouEditDlg::CRegisteredBushouEditDlg(int officer, const RegisteredBushouEditRecord* record,
                                                   CWnd* parent)
    : CStartupDlg(kFrameImage, -1, kDlgNoDrag, kIDD, parent) {
  m_pool.MarkUsedFaces();
  RegisteredBushouEditRecord& v = m_values;
  if (record && record->filled) {
    v = *record;
    m_officer = record->isNew ? nullptr : InUse(record->officer);
  } else if ((m_officer = InUse(officer)) != nullptr) {
    CBushou* b = m_officer;
    v.sei = b->GetSei(), v.mei = b->GetMei(), v.azana = b->GetAzana();
    v.female = b->IsFemale() ? 1 : 0;
    v.growthType = b->GetGrowthType();
    v.birthYear = b->GetBirthYear();
    v.faceImage = b->GetFaceImageId();
    v.ability[0] = b->GetBaseWar(), v.ability[1] = b->GetBaseIntelligence();
    v.ability[2] = b->GetBasePolitics(), v.ability[3] = b->GetBaseCharisma();
    v.compatibility = b->GetAishou(), v.duty = b->GetDuty(), v.ambition = b->GetAmbition();
    v.calm = b->GetCalm(), v.bravery = b->GetBravery(), v.lifespan = b->GetLifespan();
    v.skills = static_cast<std::int32_t>(b->GetSkillFlags());
    // The mask keeps bits 0 to 13, one for each of the 14 equipment toggles. IsChanged masks the
    // same way, so higher bits never count as an edit.
    v.equipment = static_cast<std::int32_t>(b->GetSoubiFlags() & 0x3FFFu);
    v.strategyTendency = b->GetStrategyTendency(), v.personnelTendency = b->GetPersonnelTendency();
    b->GetRetsuden(v.biography);
    v.officer = b->GetId();
  } else {
    v = RegisteredBushouEditRecord{};
    v.isNew = 1;
    v.birthYear = 150;
    for (int& a : v.ability) a = 10;
    v.compatibility = v.duty = v.ambition = v.calm = v.bravery = v.lifespan = 1;
    // A new officer starts as a man if a male portrait is free. A negative answer means there is
    // none, and then both portrait and sex switch to female.
    v.faceImage = m_pool.PickFreeFace(0, -1);
    if (v.faceImage < 0) {
      v.faceImage = m_pool.PickFreeFace(1, -1);
      v.female = 1;
    }
  }
  // Kept as exactly 0 or 1, because SetSex and UpdateSexButtons compare it with those values and
  // pass it to the face pool.
  m_female = v.female ? 1 : 0;
  m_birthYear = v.birthYear;
  m_sei = v.sei, m_mei = v.mei, m_azana = v.azana, m_retsuden = v.biography;
  // The face the dialog opens with is the one a change of sex gives back:
  // after the chooser that is the portrait just chosen, not the one the
  // officer had before.
  m_startFace = v.faceImage;
  // His own portrait is his to keep.
  m_pool.SetCurrentFace(-1);
  m_pool.SetCurrentFace(v.faceImage);
}

CRegisteredBushouEditDlg::~CRegisteredBushouEditDlg() = default;

// The table is built on the first call and is static, so the pointer stays valid. The entry with
// id -1 marks its end and must stay last.
const ControlLayout* CRegisteredBushouEditDlg::GetControlLayout() {
  static const std::vector<ControlLayout> kLayout = [] {
    std::vector<ControlLayout> l = {{kFace, 136, 108, 64, 80},       {kChooseFace, 136, 196, 76, 32},
                                    {kMale, 136, 236, 76, 28},       {kFemale, 136, 268, 76, 28},
                                    {kSei, 312, 108, 56, 24},        {kMei, 372, 108, 56, 24},
                                    {kAzana, 456, 108, 56, 24},      {kBirthYear, 528, 140, 76, 16},
                                    {kBirthButton, 528, 164, 76, 32}, {kRetsuden, 528, 212, 76, 32}};
    for (int i = 0; i < 4; ++i) l.push_back({kSliderIds[i], 312, 148 + 32 * i, 184, 24});
    for (int i = 0; i < 6; ++i) l.push_back({kSliderIds[4 + i], 680, 108 + 32 * i, 184, 24});
    l.push_back({kGrowth, 312, 308, 100, 24});
    l.push_back({kStrategy, 536, 308, 100, 24});
    l.push_back({kPersonnel, 764, 308, 100, 24});
    // Eight toggles to a row: skill 10 is column 2 of row 1, at x 136 + 2 * 88 = 312 and y 352 +
    // 36 = 388. The equipment below follows the same grid from y 508.
    for (int b = 0; b < 32; ++b) l.push_back({kFirstSkill + b, 136 + (b % 8) * 88, 352 + (b / 8) * 36, 72, 32});
    for (int k = 0; k < 14; ++k) l.push_back({kFirstSoubi + k, 136 + (k % 8) * 88, 508 + (k / 8) * 36, 72, 32});
    l.push_back({kOk, 724, 628, 76, 36});
    l.push_back({kCancel, 812, 628, 76, 36});
    l.push_back({-1, 0, 0, 0, 0});
    return l;
  }();
  return kLayout.data();
}

// An id that is not in kSliderIds gets the first slider, so a wrong id goes unnoticed here.
CCustomSlider& CRegisteredBushouEditDlg::GetSlider(int id) {
  for (int i = 0; i < 10; ++i)
    if (kSliderIds[i] == id) return m_sliders[i];
  return m_sliders[0];
}

// The plain controls are attached before the base class's OnInitDialog and get their pictures and
// values after it. The sliders are attached in the loop that sets them.
BOOL CRegisteredBushouEditDlg::OnInitDialog() {
  // Relies on kSei, kMei and kAzana being consecutive ids in that order.
  for (int i = 0; i < 3; ++i) m_names[i].SubclassDlgItem(kSei + i, this);
  m_face.SubclassDlgItem(kFace, this);
  for (auto [button, id] : {std::pair{&m_choose, kChooseFace}, {&m_birthButton, kBirthButton},
                            {&m_retsudenButton, kRetsuden}, {&m_ok, kOk}, {&m_cancel, kCancel}})
    button->SubclassDlgItem(id, this);
  m_male.SubclassDlgItem(kMale, this);
  m_female_.SubclassDlgItem(kFemale, this);
  // Skills and equipment share one array and one run of ids: toggles 0 to 31 are skills, 32 to 45
  // equipment. The layout places the latter by kFirstSoubi, which therefore has to equal
  // kFirstSkill + 32.
  for (int i = 0; i < 46; ++i) m_toggles[i].SubclassDlgItem(kFirstSkill + i, this);
  m_growth.SubclassDlgItem(kGrowth, this);
  m_strategy.SubclassDlgItem(kStrategy, this);
  m_personnel.SubclassDlgItem(kPersonnel, this);
  CStartupDlg::OnInitDialog();
  for (auto [button, image] : {std::pair{&m_choose, 2992}, {&m_birthButton, 3077}, {&m_retsudenButton, 3046},
                               {&m_ok, 3041}, {&m_cancel, 2981}})
    button->SetImage(image, FALSE);
  m_ok.SetRegionMode(1, FALSE);
  m_cancel.SetRegionMode(1, FALSE);
  m_male.SetImage(3031, FALSE);
  m_female_.SetImage(2985, FALSE);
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
  const RegisteredBushouEditRecord& v = m_values;
  // Limits by slider index. The order is that of kSliderIds: four abilities, then compatibility,
  // duty, ambition, calm, bravery and lifespan. The values below, FillRecord and IsChanged count
  // on the same order, so a change to one has to be made in all.
  static constexpr int kLow[10] = {1, 1, 1, 1, 0, 0, 0, 0, 0, 0}, kHigh[10] = {100, 100, 100, 100, 150, 15, 15, 7, 7, 7};
  const int values[10] = {v.ability[0], v.ability[1], v.ability[2], v.ability[3], v.compatibility,
                          v.duty,       v.ambition,   v.calm,       v.bravery,    v.lifespan};
  for (int i = 0; i < 10; ++i) {
    m_sliders[i].AttachDlgItem(kSliderIds[i], this);
    m_sliders[i].SetRange(kLow[i], kHigh[i]);
    m_sliders[i].SetSelRange(kLow[i], kHigh[i]);
    m_sliders[i].SetPos(values[i]);
  }
  // Bit b belongs to toggle b: a skill value of 5 checks toggles 0 and 2.
  for (int b = 0; b < 32; ++b) m_toggles[b].SetCheck((static_cast<std::uint32_t>(v.skills) >> b) & 1 ? 1 : 0, FALSE);
  for (int k = 0; k < 14; ++k) m_toggles[32 + k].SetCheck((v.equipment >> k) & 1 ? 1 : 0, FALSE);
  m_growth.SetValue(v.growthType);
  m_strategy.SetValue(v.strategyTendency);
  m_personnel.SetValue(v.personnelTendency);
  for (int i = 0; i < 3; ++i) {
    m_names[i].AttachImeContext();
    m_names[i].SetLimitText(4);
  }
  m_names[0].SetWindowText(m_sei);
  m_names[1].SetWindowText(m_mei);
  m_names[2].SetWindowText(m_azana);
  m_face.SetDrawMode(1, FALSE);
  ShowFace();
  SetBirthYear(m_birthYear);
  // A parent's and a child's birth years are bound together.
  if (m_officer && HasParentRelation(m_officer)) {
    // OnCmdMsg also looks at this disabled state before it opens the age dialog. The note names
    // the parent if FindValidParent has one; otherwise the tie is taken to be that of a parent to
    // his child.
    m_birthButton.EnableWindow(FALSE);
    // Shown on the help line, which holds one line: no line break in it.
    if (CBushou* p = FindValidParent(m_officer))
      m_birthNote.Format("※這個武將已經設定了雙親，所以不能改變出生年。 雙親武將 : %s", p->GetName());
    else
      m_birthNote = "※這個武將已經被設定為別人的雙親，所以不能改變出生年。";
  }
  m_male.SetCheck(m_female ? 0 : 1, FALSE);
  m_female_.SetCheck(m_female ? 1 : 0, FALSE);
  // Needs m_female and the pool's current portrait, both settled by now.
  UpdateSexButtons();
  UpdateOk();
  // Raised only after the name boxes are filled. Earlier, the change notice from the first box
  // would make ReadNames copy the two still empty boxes over m_mei and m_azana.
  m_ready = true;
  return TRUE;
}

// The note is set only when the birth button was disabled, so otherwise the base class's text is
// shown.
BOOL CRegisteredBushouEditDlg::GetToolTipText(int controlId, CString& text) {
  if (controlId == kBirthButton && !m_birthNote.IsEmpty()) {
    text = m_birthNote;
    return TRUE;
  }
  return CStartupDlg::GetToolTipText(controlId, text);
}

void CRegisteredBushouEditDlg::ShowFace() {
  // A face from an old file that is no picture shows nothing, not what lay there before.
  const int face = m_pool.GetCurrentFace();
  // SetImageId is tried only for a valid id, and its own failure hides the picture as well.
  const bool shown = IsValidImageId(face) && m_face.SetImageId(face, 1, 5);
  m_face.ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

// Changes the member and the text on the page together, so that they cannot differ: 150 is shown
// as 150年.
void CRegisteredBushouEditDlg::SetBirthYear(int year) {
  m_birthYear = year;
  CString text;
  text.Format("%d年", year);
  if (CWnd* w = GetDlgItem(kBirthYear)) w->SetWindowText(text);
}

// Without a window there are no boxes to read, and the members keep the values they have.
void CRegisteredBushouEditDlg::ReadNames() {
  if (!m_hWnd) return;
  m_names[0].GetWindowText(m_sei);
  m_names[1].GetWindowText(m_mei);
  m_names[2].GetWindowText(m_azana);
}

// m_sei and m_mei must both be filled; m_azana may stay empty. It judges the members, not the
// boxes, so ReadNames has to run first after typing.
void CRegisteredBushouEditDlg::UpdateOk() { m_ok.EnableWindow(!m_sei.IsEmpty() && !m_mei.IsEmpty() ? TRUE : FALSE); }

// A sex can be switched to only while it has a free portrait; the present one stays enabled
// regardless. Has to run again whenever m_female changes.
void CRegisteredBushouEditDlg::UpdateSexButtons() {
  m_choose.EnableWindow(m_pool.CountFreeFaces(m_female) > 0 ? TRUE : FALSE);
  m_male.EnableWindow(m_female == 0 || m_pool.CountFreeFaces(0) > 0 ? TRUE : FALSE);
  m_female_.EnableWindow(m_female == 1 || m_pool.CountFreeFaces(1) > 0 ? TRUE : FALSE);
}

// Going back to the sex of m_startFace brings that portrait back, so a switch there and back loses
// nothing. For the other sex a free portrait is picked; if there is none, the present one stays.
void CRegisteredBushouEditDlg::SetSex(int female) {
  if (female == m_female) return;
  const int face =
      NewBushouFacePool::GenderOf(m_startFace) == female ? m_startFace : m_pool.PickFreeFace(female, -1);
  if (face >= 0 && face != m_pool.GetCurrentFace()) {
    m_pool.SetCurrentFace(face);
    ShowFace();
  }
  m_female = female;
  m_male.SetCheck(female ? 0 : 1, TRUE);
  m_female_.SetCheck(female ? 1 : 0, TRUE);
  // Comes after m_female is set, since it counts the free portraits of the new sex.
  UpdateSexButtons();
}

// Toggle b gives bit b: toggles 0 and 3 checked make 1 + 8 = 9. The unsigned 1u lets the shift
// reach bit 31.
std::uint32_t CRegisteredBushouEditDlg::SkillBits() {
  std::uint32_t bits = 0;
  for (int b = 0; b < 32; ++b)
    if (m_toggles[b].GetCheck() == 1) bits |= 1u << b;
  return bits;
}

// Toggles 32 to 45 become bits 0 to 13, so toggle 33 alone gives 2.
unsigned CRegisteredBushouEditDlg::SoubiBits() {
  unsigned bits = 0;
  for (int k = 0; k < 14; ++k)
    if (m_toggles[32 + k].GetCheck() == 1) bits |= 1u << k;
  return bits;
}

// Takes the state of the page as it stands, for the portrait chooser, for IsChanged and for Store.
// It reads the controls, so the window must exist.
void CRegisteredBushouEditDlg::FillRecord(RegisteredBushouEditRecord& r) {
  ReadNames();
  r.sei = m_sei, r.mei = m_mei, r.azana = m_azana, r.reading = "";
  r.faceImage = m_pool.GetCurrentFace();
  r.female = m_female;
  r.growthType = m_growth.GetValue();
  // The constructor ignores a record without this mark. With isNew and officer it can then find
  // the same officer again, or go on with a new one.
  r.filled = 1;
  r.isNew = m_officer ? 0 : 1;
  r.officer = m_officer ? m_officer->GetId() : -1;
  r.birthYear = m_birthYear;
  for (int i = 0; i < 4; ++i) r.ability[i] = m_sliders[i].GetPos();
  r.compatibility = m_sliders[4].GetPos(), r.duty = m_sliders[5].GetPos(), r.ambition = m_sliders[6].GetPos();
  r.calm = m_sliders[7].GetPos(), r.bravery = m_sliders[8].GetPos(), r.lifespan = m_sliders[9].GetPos();
  r.skills = static_cast<std::int32_t>(SkillBits());
  r.equipment = static_cast<std::int32_t>(SoubiBits());
  r.strategyTendency = m_strategy.GetValue();
  r.personnelTendency = m_personnel.GetValue();
  r.biography = m_retsuden;
}

// A new officer always counts as changed. For an existing one each value on the page is compared
// with the officer's own.
bool CRegisteredBushouEditDlg::IsChanged() {
  CBushou* b = m_officer;
  if (!b) return true;
  RegisteredBushouEditRecord r;
  FillRecord(r);
  CString old;
  b->GetRetsuden(old);
  const int values[10] = {b->GetBaseWar(), b->GetBaseIntelligence(), b->GetBasePolitics(), b->GetBaseCharisma(),
                          b->GetAishou(),  b->GetDuty(),             b->GetAmbition(),     b->GetCalm(),
                          b->GetBravery(), b->GetLifespan()};
  for (int i = 0; i < 10; ++i)
    if (m_sliders[i].GetPos() != values[i]) return true;
  // Store empties the reading, so an officer who still has one counts as changed even if nothing
  // was touched on the page.
  return std::strcmp(b->GetSei(), r.sei) != 0 || std::strcmp(b->GetMei(), r.mei) != 0 ||
         std::strcmp(b->GetAzana(), r.azana) != 0 || *b->GetReading() != '\0' ||
         (b->IsFemale() ? 1 : 0) != r.female || b->GetFaceImageId() != r.faceImage ||
         b->GetBirthYear() != r.birthYear || b->GetSkillFlags() != static_cast<std::uint32_t>(r.skills) ||
         (b->GetSoubiFlags() & 0x3FFFu) != static_cast<unsigned>(r.equipment) ||
         b->GetGrowthType() != r.growthType || b->GetStrategyTendency() != r.strategyTendency ||
         b->GetPersonnelTendency() != r.personnelTendency || !(old == r.biography);
}

// Checks come first, then the question, then the writing. A refused check or a declined question
// returns without an Answer, leaving the page open with its edits.
void CRegisteredBushouEditDlg::Store() {
  ReadNames();
  // No target ends the attempt before the name is checked. The officer being edited is passed to
  // both checks, null for a new one.
  CBushou* target = NewBushouStoreTarget(*this, m_officer, m_pool.GetCurrentFace());
  if (!target || !CheckStoredName(*this, kRegisteredNameTexts, m_sei, m_mei, m_azana, m_officer, {kSei, kMei, kAzana}))
    return;
  // Only an existing officer is asked about, and only when something differs; an unchanged one
  // answers 1, just as Cancel does.
  if (m_officer) {
    if (!IsChanged()) {
      Answer(1);
      return;
    }
    if (!StartupServices().editorQuestions->Ask("更新登錄武將數據，\n可以嗎？")) return;
  }
  // The record is filled before the target is cleared or written, so all that follows works from
  // one fixed copy.
  RegisteredBushouEditRecord r;
  FillRecord(r);
  // OnCmdMsg passes clicks over while the window is disabled, so a second press of OK cannot start
  // another store.
  EnableWindow(FALSE);
  if (!m_officer) {
    // Has to precede the setters below, as it would wipe what they write. A new officer's
    // bloodline is his own id.
    target->Clear();
    target->SetBloodline(target->GetId());
  }
  target->SetSei(r.sei);
  target->SetMei(r.mei);
  target->SetAzana(r.azana);
  target->SetReading("");
  // The record holds an image id, the officer a number counted from kFaceImageBase: image
  // kFaceImageBase + 12 is stored as 12.
  target->SetFace(r.faceImage - kFaceImageBase);
  target->SetStatusWaiting();
  target->SetBirthYear(r.birthYear);
  target->SetBaseWar(r.ability[0]);
  target->SetBaseIntelligence(r.ability[1]);
  target->SetBasePolitics(r.ability[2]);
  target->SetBaseCharisma(r.ability[3]);
  // Cleared before adding, here and for the equipment, because adding alone would keep what was
  // switched off: old bits 3 and new bits 1 would still give 3.
  target->RemoveSkill(0xFFFFFFFFu);
  target->AddSkill(static_cast<std::uint32_t>(r.skills));
  target->RemoveSoubi(0xFFFF);
  target->AddSoubi(static_cast<unsigned>(r.equipment));
  if (r.female) target->SetFemale();
  else target->ClearFemale();
  target->SetAishou(r.compatibility);
  target->SetDuty(r.duty);
  target->SetAmbition(r.ambition);
  target->SetCalm(r.calm);
  target->SetBravery(r.bravery);
  target->SetLifespan(r.lifespan);
  target->SetGrowthType(r.growthType);
  target->SetStrategyTendency(r.strategyTendency);
  target->SetPersonnelTendency(r.personnelTendency);
  target->SetNewBushouRetsuden(r.biography);
  Answer(0);
}

// Name changes are handled first, whether or not the window is enabled. Clicks need an enabled
// window; what is not handled here goes to the base class.
BOOL CRegisteredBushouEditDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  if (code == EN_CHANGE && n >= kSei && n <= kAzana) {
    // The boxes are filled one by one while the dialog opens.
    if (m_ready) {
      ReadNames();
      UpdateOk();
    }
    return TRUE;
  }
  // A quick second press can arrive as a double click. The value buttons and toggles count it as a
  // press of its own, so two fast presses bring a toggle back to where it was.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if (!click || !IsWindowEnabled()) return CStartupDlg::OnCmdMsg(id, code);
  if (n == kGrowth || n == kStrategy || n == kPersonnel) {
    (n == kGrowth ? static_cast<CHistoricalValueButton&>(m_growth)
     : n == kStrategy ? static_cast<CHistoricalValueButton&>(m_strategy)
                      : static_cast<CHistoricalValueButton&>(m_personnel))
        .Advance();
    return TRUE;
  }
  // One range covers both groups: kFirstSkill + 33 is toggle 33, the second piece of equipment.
  if (n >= kFirstSkill && n < kFirstSkill + 46) {
    CDIBRadioButton& t = m_toggles[n - kFirstSkill];
    t.SetCheck(t.GetCheck() == 1 ? 0 : 1, TRUE);
    return TRUE;
  }
  // The remaining buttons take single clicks only, so a double click does not run their action a
  // second time.
  if (code != BN_CLICKED) return CStartupDlg::OnCmdMsg(id, code);
  switch (n) {
    case kMale:
    case kFemale:
      // Refuses a sex whose button UpdateSexButtons has disabled for want of a free portrait.
      if (CWnd* w = GetDlgItem(n); w && w->IsWindowEnabled()) SetSex(n == kFemale ? 1 : 0);
      return TRUE;
    case kChooseFace: {
      if (!m_choose.IsWindowEnabled()) return TRUE;
      RegisteredBushouEditRecord r;
      FillRecord(r);
      // The record is a local, so the pointer is good only until this case returns; whoever
      // receives it has to copy what is to be kept.
      Answer(2, reinterpret_cast<LPARAM>(&r));
      return TRUE;
    }
    case kBirthButton: {
      if (!m_birthButton.IsWindowEnabled()) return TRUE;
      ReadNames();
      CStartupBushouAgeDlg dlg(m_sei + m_mei, m_birthYear, this);
      // Only OK in the age dialog changes the year, and the officer gets it no sooner than Store.
      // The biography below works alike.
      if (dlg.DoModal() == IDOK) SetBirthYear(dlg.GetBirthYear());
      return TRUE;
    }
    case kRetsuden: {
      ReadNames();
      CStartupRetsudenEditDlg dlg(m_sei + m_mei, m_retsuden, this);
      if (dlg.DoModal() == IDOK) m_retsuden = dlg.GetRetsuden();
      return TRUE;
    }
    case kOk:
      // OK is disabled while m_sei or m_mei is empty, so Store is not reached without them.
      if (m_ok.IsWindowEnabled()) Store();
      return TRUE;
    case kCancel:
      Answer(1);
      return TRUE;
    default:
      return CStartupDlg::OnCmdMsg(id, code);
  }
}

namespace {
CStartupDlg* MakeRegisteredEditPage(const StartupPageArgs& args) {
  // The templates are registered before the page is made, so that its own can be found when the
  // window is created.
  RegisterRegistTemplates();
  return new CRegisteredBushouEditDlg(args.editId, args.registeredRecord, nullptr);
}
}  // namespace

void AddRegisteredBushouEditPage(CStartupPages& pages) {
  // Only the maker function is entered here; the page itself is built when that function is
  // called.
  pages.Set(StartupPage::RegisteredBushouEdit, &MakeRegisteredEditPage);
}
