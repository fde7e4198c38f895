/*
 * Lets the player change one officer's data in a dialog, and runs the loops that pick an officer
 * or a city from a list and edit it. OnInitDialog copies the officer's values into sliders and
 * buttons, while face, skills, equipment and grade live in members as working copies. OnNotify and
 * OnCmdMsg change that state, with merit setting the grade and the grade limiting soldiers and
 * salary. Nothing here writes to the officer before OnOK, which stores the whole set at once. The
 * flags read in OnInitDialog (vassal, serving, player, gunshi) decide which sliders are enabled
 * and, later, which values OnOK stores.
 */
#include "editor/BushouEditDlg.h"

#include <algorithm>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "editor/EditListDlgs.h"
#include "editor/EditSubDlgs.h"
#include "engine/MessageManager.h"
#include "startup/StartupServices.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/ListFilters.h"
#include "world/Toshi.h"

namespace {

// Indexed by the result of EditGradeIndex, 0 to 5, so the table must keep six entries. The last
// one, 0, also serves grades out of range.
constexpr int kMostSoldiers[6] = {10000, 12000, 14000, 17000, 20000, 0};
constexpr int kListCaption = 42025;
constexpr int kCityListCaption = 42043;

using C = CInfoDlg;
// The kOutside rows are the three value buttons and the nineteen sliders. OnInitDialog makes or
// attaches those itself and takes their places from here through LayoutRect, so a control is moved
// by changing its row, together with its caption in kCaptions. A slider's caption sits 4 lower
// than the slider (68 and 72 for the first).
const C::Control kControls[] = {{CEditBushouDlg::kPortrait, C::kPicture, 24, 20, 96, 120, -1},
                                {CEditBushouDlg::kPortraitButton, C::kButton, 36, 148, 72, 24, 3375},
                                {CEditBushouDlg::kName, C::kText, 158, 20, 104, 16, -1},
                                {CEditBushouDlg::kStatus, C::kText, 456, 20, 32, 16, -1},
                                {CEditBushouDlg::kGrade, C::kText, 456, 72, 48, 16, -1},
                                {CEditBushouDlg::kGrowth, C::kOutside, 20, 228, 100, 24, -1},
                                {CEditBushouDlg::kStrategy, C::kOutside, 20, 292, 100, 24, -1},
                                {CEditBushouDlg::kPersonnel, C::kOutside, 20, 356, 100, 24, -1},
                                {7094, C::kOutside, 196, 68, 184, 24, -1},
                                {7095, C::kOutside, 196, 100, 184, 24, -1},
                                {7096, C::kOutside, 196, 132, 184, 24, -1},
                                {7097, C::kOutside, 196, 164, 184, 24, -1},
                                {7144, C::kOutside, 196, 196, 184, 24, -1},
                                {7145, C::kOutside, 196, 228, 184, 24, -1},
                                {7146, C::kOutside, 196, 260, 184, 24, -1},
                                {7164, C::kOutside, 196, 292, 184, 24, -1},
                                {7147, C::kOutside, 196, 324, 184, 24, -1},
                                {7148, C::kOutside, 196, 356, 184, 24, -1},
                                {7149, C::kOutside, 456, 100, 184, 24, -1},
                                {7150, C::kOutside, 456, 132, 184, 24, -1},
                                {7154, C::kOutside, 456, 164, 184, 24, -1},
                                {7152, C::kOutside, 456, 196, 184, 24, -1},
                                {7153, C::kOutside, 456, 228, 184, 24, -1},
                                {7156, C::kOutside, 456, 260, 184, 24, -1},
                                {7155, C::kOutside, 456, 292, 184, 24, -1},
                                {7157, C::kOutside, 456, 324, 184, 24, -1},
                                {7158, C::kOutside, 456, 356, 184, 24, -1},
                                {CEditBushouDlg::kSkills, C::kButton, 8, 408, 56, 32, 3410},
                                {CEditBushouDlg::kEquipment, C::kButton, 72, 408, 56, 32, 3403},
                                {IDOK, C::kButton, 500, 408, 72, 32, 3543},
                                {IDCANCEL, C::kButton, 580, 408, 72, 32, 3513},
                                {-1, 0, 0, 0, 0, 0, -1}};

// The sliders' names beside them, the value buttons' above them.
const C::Caption kCaptions[] = {{396, 20, "身份"},
                                {396, 72, "階級"},
                                {20, 208, "成長"},
                                {20, 272, "戰略傾向"},
                                {20, 336, "人物傾向"},
                                {140, 72, "武力"},
                                {140, 104, "智力"},
                                {140, 136, "政治"},
                                {140, 168, "魅力"},
                                {140, 200, "配合度"},
                                {140, 232, "情義"},
                                {140, 264, "野心"},
                                {140, 296, "冷靜"},
                                {140, 328, "勇猛"},
                                {140, 360, "壽命"},
                                {396, 104, "功績"},
                                {396, 136, "名聲"},
                                {396, 168, "俸祿"},
                                {396, 200, "士兵"},
                                {396, 232, "訓練"},
                                {396, 264, "忠誠"},
                                {396, 296, "仕官"},
                                {396, 328, "金"},
                                {396, 360, "軍師"},
                                {0, 0, nullptr}};

// Without a valid game record the year is 0. EditServiceYearsMax then gets a negative span for a
// debut year such as 190 and answers 99.
int CurrentYear() {
  CGameRecord* record = DocGameRecord();
  return IsValidGameRecord(record) ? record->GetYear() : 0;
}

}  // namespace

// Grades 0 to 5 pass unchanged and anything else becomes 5, so the name, salary and soldier
// lookups below accept any number.
int EditGradeIndex(int grade) { return grade >= 0 && grade <= 5 ? grade : 5; }
const char* EditGradeName(int grade) { return GradeName(EditGradeIndex(grade)); }
int EditGradeLowestSalary(int grade) { return SalaryForGrade(EditGradeIndex(grade)); }
// Grade 1 gives 12000; grade 9 is first turned into 5 and gives 0.
int EditGradeMostSoldiers(int grade) { return kMostSoldiers[EditGradeIndex(grade)]; }
int EditGradeForMerit(int merit) { return GradeForMerit(merit); }
// Both the debut year and the current year count: debut in 190 and year 200 give 200 + 1 - 190 =
// 11. A negative span, or one above 98, gives 99.
int EditServiceYearsMax(int year, int debutYear) {
  const int since = year + 1 - debutYear;
  return since >= 0 && since <= 98 ? since : 99;
}

// The value is kept as the button's state, and the redraw argument is ignored.
void CEditValueButton::SetValue(int value, BOOL) { SetState(value); }

// Takes the working copies that the sub-dialogs change later. A null officer gives face -1, no
// skills or equipment and grade 5. The grade comes from the officer's own grade, not from his
// merit, and stays so until the merit slider reports a move.
CEditBushouDlg::CEditBushouDlg(CBushou* officer, CWnd* parent)
    : CInfoDlg(kFrameImage, kTitleImage, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent),
      m_officer(officer),
      m_face(officer ? officer->GetFace() : -1),
      m_holder(NoneBushou()),
      m_skills(officer ? officer->GetSkillFlags() : 0),
      m_soubi(officer ? officer->GetSoubiFlags() & 0xFFFFu : 0),
      m_grade(officer ? EditGradeIndex(officer->GetGrade()) : 5) {}

const CInfoDlg::Control* CEditBushouDlg::GetControls() const { return kControls; }
const CInfoDlg::Caption* CEditBushouDlg::GetCaptions() const { return kCaptions; }

// Searches kSliderIds, whose order must match m_sliders. An id that is not in it yields the first
// slider instead of an error, so a new slider has to be entered there before it is used here.
CCustomSlider& CEditBushouDlg::GetSlider(int id) {
  for (int i = 0; i < 19; ++i)
    if (kSliderIds[i] == id) return m_sliders[i];
  return m_sliders[0];
}

// Ids other than the growth and strategy buttons get the personnel button, so callers check the id
// first, as OnCmdMsg does.
CEditValueButton& CEditBushouDlg::GetValueButton(int id) {
  if (id == kGrowth) return m_growth;
  if (id == kStrategy) return m_strategy;
  return m_personnel;
}

// A slider whose attachment to its dialog item failed has no window and is passed over.
void CEditBushouDlg::EnableSlider(int id, bool enable) {
  CCustomSlider& s = GetSlider(id);
  if (s.m_hWnd) s.EnableWindow(enable ? TRUE : FALSE);
}

void CEditBushouDlg::ShowFace() { SetPictureImage(kPortrait, FaceImageId(m_face)); }

BOOL CEditBushouDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  static constexpr struct {
    int id, image;
  } kValueButtons[] = {{kGrowth, 3369}, {kStrategy, 3370}, {kPersonnel, 3365}};
  // These buttons are created in code, at the places their kOutside rows give; the image is set
  // only where creation succeeded.
  for (const auto& v : kValueButtons) {
    CEditValueButton& button = GetValueButton(v.id);
    if (button.CreateButton("", WS_VISIBLE | WS_TABSTOP, LayoutRect(v.id), this, static_cast<UINT>(v.id)))
      button.SetImage(v.image, FALSE);
  }
  // Unlike the value buttons, the sliders attach to items the dialog already has and are then
  // moved to their layout places.
  for (int i = 0; i < 19; ++i) {
    const int id = kSliderIds[i];
    if (m_sliders[i].AttachDlgItem(id, this)) m_sliders[i].MoveWindow(LayoutRect(id), FALSE);
  }
  // The skill and equipment buttons are plain plates that carry their words.
  static constexpr struct {
    int id, image;
    const char* words;
  } kWordButtons[] = {{kSkills, 3410, "特技"}, {kEquipment, 3403, "裝備"}};
  for (const auto& w : kWordButtons)
    if (CDIBButton* button = GetButton(w.id)) {
      button->SetWindowText(w.words);
      button->SetImage(w.image, FALSE, TRUE);
    }
  CBushou* b = m_officer;
  // Without a valid officer the dialog still opens, but its values stay unfilled; OnOK makes the
  // same check and stores nothing.
  if (!IsValidBushou(b)) return TRUE;
  // Read once here and used again by OnOK, so that the values stored match the sliders that were
  // opened for editing.
  m_vassal = b->IsVassal();
  m_serving = b->IsServing();
  m_player = b->IsPlayer();
  m_gunshi = b->IsGunshi();
  m_growth.SetValue(b->GetGrowthType(), FALSE);
  m_strategy.SetValue(b->GetStrategyTendency(), FALSE);
  m_personnel.SetValue(b->GetPersonnelTendency(), FALSE);

  // Column texts share one buffer: each is copied before the next.
  CString name = b->GetColumnTextPtr(2);
  name += " ";
  name += b->GetColumnTextPtr(4);
  SetItemText(kName, name);
  SetItemText(kStatus, b->GetColumnTextPtr(7));

  static constexpr struct {
    int id, low, high;
  } kCharacter[] = {{kWar, 1, 100},  {kIntelligence, 1, 100}, {kPolitics, 1, 100}, {kCharisma, 1, 100},
                    {kAishou, 0, 150}, {kDuty, 0, 15},        {kAmbition, 0, 15},  {kCalm, 0, 7},
                    {kBravery, 0, 7},  {kLifespan, 0, 7},     {kFame, 0, 60000}};
  // The ranges are set before the positions, so a position is never placed against a range that is
  // still to change.
  for (const auto& c : kCharacter) GetSlider(c.id).SetRange(c.low, c.high);
  GetSlider(kWar).SetPos(b->GetBaseWar());
  GetSlider(kIntelligence).SetPos(b->GetBaseIntelligence());
  GetSlider(kPolitics).SetPos(b->GetBasePolitics());
  GetSlider(kCharisma).SetPos(b->GetBaseCharisma());
  GetSlider(kAishou).SetPos(b->GetAishou());
  GetSlider(kDuty).SetPos(b->GetDuty());
  GetSlider(kAmbition).SetPos(b->GetAmbition());
  GetSlider(kCalm).SetPos(b->GetCalm());
  GetSlider(kBravery).SetPos(b->GetBravery());
  GetSlider(kLifespan).SetPos(b->GetLifespan());
  GetSlider(kFame).SetPos(b->GetFame());

  GetSlider(kMerit).SetRange(0, 60000);
  GetSlider(kMerit).SetPos(m_vassal ? b->GetMerit() : 0);
  EnableSlider(kMerit, m_vassal);

  // A vassal's limit comes from his grade, 14000 for grade 2 for instance. Others have no grade to
  // limit them and get 20000, the highest figure in the table.
  GetSlider(kSoldiers).SetRange(0, m_vassal ? EditGradeMostSoldiers(m_grade) : 20000);
  GetSlider(kSoldiers).SetPos(m_serving ? b->GetSoldiers() : 0);
  EnableSlider(kSoldiers, m_serving);

  GetSlider(kTraining).SetRange(50, 100);
  // The slider starts at 50, so a lower training, such as 30, is shown as 50.
  GetSlider(kTraining).SetPos(b->GetTraining() > 49 ? b->GetTraining() : 50);
  // Training is kept only with soldiers to train (OK writes it only then),
  // so it opens disabled for an officer without soldiers, as after a move
  // of the soldier slider to 0.
  EnableSlider(kTraining, m_serving && GetSlider(kSoldiers).GetPos() > 0);

  // The lowest salary of the grade is the slider's lower end, so a vassal cannot be set below it.
  // Others show a disabled slider at 0.
  GetSlider(kSalary).SetRange(m_vassal ? EditGradeLowestSalary(m_grade) : 0, 250);
  GetSlider(kSalary).SetPos(m_vassal ? b->GetSalary() : 0);
  EnableSlider(kSalary, m_vassal);

  if (m_vassal) {
    // The upper end keeps the start of service from falling before the debut year, as OnOK turns
    // the years back into a start year.
    GetSlider(kServiceYears).SetRange(1, EditServiceYearsMax(CurrentYear(), b->GetDebutYear()));
    GetSlider(kServiceYears).SetPos(b->GetServiceYears());
  } else {
    GetSlider(kServiceYears).SetRange(0, 99);
    GetSlider(kServiceYears).SetPos(0);
  }
  EnableSlider(kServiceYears, m_vassal);

  GetSlider(kLoyalty).SetRange(0, 100);
  GetSlider(kLoyalty).SetPos(m_vassal ? b->GetLoyalty() : 0);
  EnableSlider(kLoyalty, m_vassal);

  GetSlider(kGold).SetRange(0, 3000000);
  GetSlider(kGold).SetPos(m_player ? b->GetGold() : 0);
  EnableSlider(kGold, m_player);

  GetSlider(kGunshi).SetRange(0, 60000);
  GetSlider(kGunshi).SetPos(m_player && m_gunshi ? b->GetGunshiValue() : 0);
  EnableSlider(kGunshi, m_player && m_gunshi);

  // A ruler and an officer out of service hold no grade: theirs reads 0,
  // which the table would name 五品官. They show what the officer list's
  // grade column shows (－－－, 無), not a rank they do not hold.
  SetItemText(kGrade, m_vassal ? EditGradeName(m_grade) : b->GetGradeName());
  ShowFace();
  return TRUE;
}

// Works out the grade from the merit slider and brings the soldiers and salary within that grade's
// limits. It runs only for vassals, as the others have no grade to change.
void CEditBushouDlg::MeritMoved() {
  if (!m_vassal) return;
  m_grade = EditGradeForMerit(GetSlider(kMerit).GetPos());
  SetItemText(kGrade, EditGradeName(m_grade));
  CCustomSlider& soldiers = GetSlider(kSoldiers);
  const int most = EditGradeMostSoldiers(m_grade);
  // The position is brought inside the new limit before the range shrinks. With 13000 soldiers and
  // a drop to grade 1, the position goes to 12000 and the range then becomes 0 to 12000.
  if (soldiers.GetPos() > most) soldiers.SetPos(most);
  soldiers.SetRange(0, most, TRUE);
  CCustomSlider& salary = GetSlider(kSalary);
  const int lowest = EditGradeLowestSalary(m_grade);
  // The salary works the other way round: a higher lowest salary pushes the position up, while the
  // top stays 250.
  if (salary.GetPos() < lowest) salary.SetPos(lowest);
  salary.SetRange(lowest, 250, TRUE);
  // The new limit may have taken the soldiers to 0, as grade 5 does, so the training slider has to
  // follow.
  SoldiersMoved();
}

// Keeps training tied to the soldiers. At 0 soldiers the slider is disabled and goes back to 50,
// so an earlier training value is not restored when soldiers are added again.
void CEditBushouDlg::SoldiersMoved() {
  if (!m_serving) return;
  if (GetSlider(kSoldiers).GetPos() > 0) {
    EnableSlider(kTraining, true);
  } else {
    EnableSlider(kTraining, false);
    GetSlider(kTraining).SetPos(50);
  }
}

// Only the merit and soldier sliders affect other controls. Their code 1 notifications are handled
// here; the rest go on to the base class.
BOOL CEditBushouDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr && hdr->code == 1) {
    const int id = static_cast<int>(wParam);
    if (id == kMerit) {
      MeritMoved();
      return TRUE;
    }
    if (id == kSoldiers) {
      SoldiersMoved();
      return TRUE;
    }
  }
  return CInfoDlg::OnNotify(wParam, lParam, result);
}

BOOL CEditBushouDlg::OnCmdMsg(UINT id, int code) {
  const int n = static_cast<int>(id);
  // Windows can report a quick second click as a double click; counting both lets fast clicking
  // advance the value each time.
  const bool click = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if ((n == kGrowth || n == kStrategy || n == kPersonnel) && click) {
    GetValueButton(n).Advance();
    return TRUE;
  }
  if (n == kPortraitButton && code == BN_CLICKED) {
    // The choice goes into locals first, so a cancelled question leaves both the face and its
    // holder as they were. The holder is kept for the exchange in OnOK.
    int chosen = m_face;
    CBushou* holder = NoneBushou();
    if (StartupServices().editorQuestions->ChooseFace(m_face, this, &chosen, &holder)) {
      m_face = chosen;
      m_holder = holder ? holder : NoneBushou();
      ShowFace();
    }
    return TRUE;
  }
  if ((n == kSkills || n == kEquipment) && code == BN_CLICKED && IsValidBushou(m_officer)) {
    const CString name = m_officer->GetName();
    if (n == kSkills) {
      // The sub-dialog works on a copy, which is taken over only when it is confirmed; the officer
      // himself gets it in OnOK.
      std::uint32_t bits = m_skills;
      if (StartupServices().editorQuestions->EditSkills(name, &bits, this)) m_skills = bits;
    } else {
      unsigned bits = m_soubi;
      // The equipment dialog gives back the fourteen kinds only: bits 14 and
      // 15 go when it is confirmed, and stay as they were when it is not used.
      if (StartupServices().editorQuestions->EditSoubi(name, &bits, this)) m_soubi = bits & 0x3FFFu;
    }
    return TRUE;
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

// Stores the dialog's state in the officer, then lets the base class close the dialog. Values that
// belong to a status, such as salary or gold, are written only for officers who have it, so the 0
// shown in a disabled slider does not replace theirs.
void CEditBushouDlg::OnOK() {
  if (CBushou* b = m_officer; IsValidBushou(b)) {
    b->SetBaseWar(GetSlider(kWar).GetPos());
    b->SetBaseIntelligence(GetSlider(kIntelligence).GetPos());
    b->SetBasePolitics(GetSlider(kPolitics).GetPos());
    b->SetBaseCharisma(GetSlider(kCharisma).GetPos());
    b->SetAishou(GetSlider(kAishou).GetPos());
    b->SetDuty(GetSlider(kDuty).GetPos());
    b->SetAmbition(GetSlider(kAmbition).GetPos());
    b->SetCalm(GetSlider(kCalm).GetPos());
    b->SetBravery(GetSlider(kBravery).GetPos());
    b->SetLifespan(GetSlider(kLifespan).GetPos());
    // Adding flags alone could not take any away, so the old ones are all removed first. The
    // equipment below is handled the same way.
    b->RemoveSkill(0xFFFFFFFFu);
    b->AddSkill(m_skills);
    b->RemoveSoubi(0xFFFF);
    b->AddSoubi(m_soubi);
    b->SetGrowthType(m_growth.GetValue());
    b->SetStrategyTendency(m_strategy.GetValue());
    b->SetPersonnelTendency(m_personnel.GetValue());
    if (m_vassal) {
      b->SetMerit(GetSlider(kMerit).GetPos());
      // This is the grade last worked out by MeritMoved, or the one the officer came with if the
      // merit slider was not moved.
      b->SetGrade(m_grade);
    }
    b->SetFame(GetSlider(kFame).GetPos());
    if (m_serving) {
      b->SetSoldiers(GetSlider(kSoldiers).GetPos());
      // With no soldiers the slider has been reset to 50, and the officer keeps his stored
      // training instead.
      if (GetSlider(kSoldiers).GetPos() > 0) b->SetTraining(GetSlider(kTraining).GetPos());
    }
    if (m_vassal) {
      b->SetSalary(GetSlider(kSalary).GetPos());
      // The reverse of the count in EditServiceYearsMax: 11 years in the year 200 give 200 - 11 +
      // 1 = 190, as the first year counts as one.
      b->SetServiceStartYear(CurrentYear() - GetSlider(kServiceYears).GetPos() + 1);
      b->SetLoyalty(GetSlider(kLoyalty).GetPos());
    }
    if (m_player) b->SetGold(GetSlider(kGold).GetPos());
    if (m_player || m_gunshi) b->SetGunshiValue(GetSlider(kGunshi).GetPos());
    // Two officers exchange faces; a face nobody holds is simply taken.
    if (m_face != b->GetFace()) {
      // The holder must get the old face before the officer's own is replaced, since it is read
      // from the officer here. If he has face 12 and picks 40, the holder of 40 gets 12 and then
      // he gets 40.
      if (IsValidBushou(m_holder) && m_holder != b) m_holder->SetFace(b->GetFace());
      b->SetFace(m_face);
    }
  }
  CInfoDlg::OnOK();
}

// Controls without an entry, such as the name and status texts, give -1.
int CEditBushouDlg::GetHelpMessage(int id) {
  static constexpr struct {
    int id, message;
  } kHelp[] = {{kPortraitButton, 42000}, {kGrowth, 42001},    {kStrategy, 42002}, {kPersonnel, 42003},
               {kWar, 42004},            {kIntelligence, 42005}, {kPolitics, 42006}, {kCharisma, 42007},
               {kAishou, 42008},         {kDuty, 42009},      {kAmbition, 42010}, {kCalm, 42011},
               {kBravery, 42012},        {kLifespan, 42013},  {kMerit, 42014},    {kFame, 42015},
               {kSalary, 42016},         {kSoldiers, 42017},  {kTraining, 42018}, {kLoyalty, 42019},
               {kServiceYears, 42020},   {kGold, 42021},      {kGunshi, 42022},   {kSkills, 42023},
               {kEquipment, 42024},      {IDOK, 37000},       {IDCANCEL, 37002}};
  for (const auto& h : kHelp)
    if (h.id == id) return h.message;
  return -1;
}

// Returns how many edits were confirmed, or 0 at once without a document or where no windows are
// shown.
int RunBushouEditor(CTavoDoc* doc, CWnd* parent) {
  if (!doc || !AppServices().display->ShowsWindows()) return 0;
  int edited = 0;
  // One officer after another until the player closes the list.
  for (;;) {
    // The list is built anew on every round, so it shows the values just edited.
    CBushouList officers(10);
    officers.SetAllIf0(BushouIsActive, 0);
    CEditBushouListDlg list(&officers, 1, parent);
    list.SetCaption(GetMessageText(kListCaption, 0), TRUE);
    if (list.DoModal() != IDOK) break;
    auto* officer = static_cast<CBushou*>(list.GetSelectedObject());
    if (!IsValidBushou(officer)) break;
    CEditBushouDlg dlg(officer, parent);
    // Cancelling the editor leads back to the list without counting or marking a change;
    // cancelling the list ends the loop.
    if (dlg.DoModal() != IDOK) continue;
    ++edited;
    // Marks the document as modified and reports the change after each confirmed officer, so edits
    // already made stay marked however the loop ends.
    doc->SetModifiedFlag(TRUE);
    doc->SetInfoChanged(26, 0);
    doc->SetInfoChanged(TYPE_BUSHOU, 1);
  }
  return edited;
}

// The same loop for cities, with the editing left to EditToshi; a false answer from it counts as
// no edit and shows the list again.
int RunToshiEditorList(CTavoDoc* doc, CWnd* parent) {
  if (!doc || !AppServices().display->ShowsWindows()) return 0;
  int edited = 0;
  for (;;) {
    CToshiList cities(10);
    cities.SetAll();
    CEditToshiListDlg list(&cities, 1, parent);
    list.SetCaption(GetMessageText(kCityListCaption, 0), TRUE);
    if (list.DoModal() != IDOK) break;
    auto* city = static_cast<CToshi*>(list.GetSelectedObject());
    if (!IsValidToshi(city)) break;
    if (!EditToshi(city, parent)) continue;
    ++edited;
    doc->SetModifiedFlag(TRUE);
    doc->SetInfoChanged(26, 0);
    doc->SetInfoChanged(TYPE_TOSHI, 1);
  }
  return edited;
}
