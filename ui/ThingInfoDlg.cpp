/*
 * Fills two information windows, one for a treasure and one for an equipment kind, from static
 * tables of controls and captions handed to the base class through GetControls and GetCaptions.
 * Data enters through SetTargetObject, which checks the object's type and validity and then either
 * copies its properties into the controls or blanks them. Both windows run it once from
 * OnInitDialog with a none object, after the base class's own set-up. The treasure window also
 * drives a row of skill icons, whose places pass each change on to the window's own pictures.
 */
#include "ui/ThingInfoDlg.h"

#include "engine/MessageManager.h"
#include "world/Item.h"
#include "world/NameTables.h"
#include "world/Shuu.h"

IMPLEMENT_DYNCREATE(CItemInfoDlg, CInfoDlg)
IMPLEMENT_DYNCREATE(CSoubiInfoDlg, CInfoDlg)

namespace {

// kFirstIcon starts the run of ids 4806 to 4811 in the table below. OnInitDialog and
// GetControlHelpText compute the other ids from it, so the run must stay unbroken.
constexpr int kItemPicture = 4802, kItemName = 4800, kItemKind = 4801, kItemBonus = 4803, kFirstIcon = 4806;
constexpr int kKindText = 4804, kItemText = 4805;

// A row holds a control's id, its kind, then left, top, width and height; the row with id -1 ends
// the table. The six icon pictures stand 40 pixels apart, from 24 to 224.
const CInfoDlg::Control kItemControls[] = {{kItemPicture, 'P', 8, 8, 120, 120, -1},
                                           // Sixteen pixels wider than 96: a
                                           // treasure's name holds 14 bytes.
                                           {kItemName, 'T', 136, 40, 112, 16, -1},
                                           {kItemKind, 'T', 24, 148, 32, 16, -1},
                                           // Eight pixels wider than 64: the seal's
                                           // 「魅力 +100」 is nine columns.
                                           {kItemBonus, 'T', 64, 148, 72, 16, -1},
                                           {4806, 'P', 24, 172, 40, 24, -1},
                                           {4807, 'P', 64, 172, 40, 24, -1},
                                           {4808, 'P', 104, 172, 40, 24, -1},
                                           {4809, 'P', 144, 172, 40, 24, -1},
                                           {4810, 'P', 184, 172, 40, 24, -1},
                                           {4811, 'P', 224, 172, 40, 24, -1},
                                           {kKindText, 'T', 24, 204, 240, 16, -1},
                                           {kItemText, 'T', 136, 64, 144, 64, -1},
                                           {IDOK, 'B', 208, 248, 72, 32, 3558},
                                           {-1, 0, 0, 0, 0, 0, -1}};

// A place of the skill-icon row: one of the window's pictures.
class CPicturePlace : public CSkillIconPlace {
 public:
  CPicturePlace(CInfoDlg* dialog, int id) : m_dialog(dialog) { controlId = id; }
  // Each override calls the base class first and then repeats the change on the window's picture,
  // if there is one. Here a missing picture or a negative image id gives FALSE, and UseImage is
  // not called.
  BOOL SetImageId(int image, int sprite, int mode) override {
    CSkillIconPlace::SetImageId(image, sprite, mode);
    CInfoPicture* picture = m_dialog->GetPicture(controlId);
    // The window's own picture (one column): see CIconPlace in
    // SkillIconStatics.cpp for why the row's second phase is not cut.
    return picture && image >= 0 && picture->UseImage(image);
  }
  void Enable(BOOL on) override {
    CSkillIconPlace::Enable(on);
    if (CInfoPicture* picture = m_dialog->GetPicture(controlId)) picture->EnableWindow(on);
  }
  void ClearImage(int mode) override {
    CSkillIconPlace::ClearImage(mode);
    Show(FALSE);
  }
  void Show(BOOL on) override {
    CSkillIconPlace::Show(on);
    // SW_SHOWNA shows the picture without activating it, so the focus stays where it is.
    if (CInfoPicture* picture = m_dialog->GetPicture(controlId)) picture->ShowWindow(on ? SW_SHOWNA : SW_HIDE);
  }
  void SetNotify(BOOL on) override {
    CSkillIconPlace::SetNotify(on);
    if (CInfoPicture* picture = m_dialog->GetPicture(controlId)) picture->EnableNotify(on);
  }

 private:
  // Not owned. The dialog owns its places through m_places, so it outlives them.
  CInfoDlg* m_dialog;
};

// The first of the war, intelligence, politics and charisma bonuses.
CString BonusText(const CItem* item) {
  static const char* const kForms[4] = {"武力 +%d", "智力 +%d", "政治 +%d", "魅力 +%d"};
  const int bonuses[4] = {item->GetWarBonus(), item->GetIntelligenceBonus(), item->GetPoliticsBonus(),
                          item->GetCharismaBonus()};
  CString text;
  // The order of the array decides which bonus is named: 0, 5, 0 and 3 stop the loop at the second
  // and give "智力 +5". Four zeros leave the text empty.
  for (int i = 0; i < 4; ++i)
    if (bonuses[i] != 0) {
      text.Format(kForms[i], bonuses[i]);
      break;
    }
  return text;
}

CItem* AsItem(CGameObject* target) {
  // The type code is tested before the cast, because static_cast checks nothing itself. A null
  // target, another type and an invalid item all come out as null, which SetTargetObject takes as
  // nothing to show.
  auto* item = target && target->GetTypeCode() == TYPE_ITEM ? static_cast<CItem*>(target) : nullptr;
  return item && IsValidItem(item) ? item : nullptr;
}

}  // namespace

CItemInfoDlg::CItemInfoDlg() : CInfoDlg(73, 106, kIDD) {}
CItemInfoDlg::~CItemInfoDlg() {
  // m_places is declared after m_skills and is therefore destroyed first. Unbinding here keeps the
  // row from holding pointers to places that are already gone.
  for (int i = 0; i < CSkillIconRow::kPlaces; ++i) m_skills.Bind(i, nullptr);
}

const CInfoDlg::Control* CItemInfoDlg::GetControls() const { return kItemControls; }

BOOL CItemInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  for (int i = 0; i < CSkillIconRow::kPlaces; ++i) {
    // The places are bound before the first SetTargetObject, because that call already hands an
    // item to the row.
    m_places[i] = std::make_unique<CPicturePlace>(this, kFirstIcon + i);
    m_skills.Bind(i, m_places[i].get());
  }
  SetTargetObject(NoneItem());
  return TRUE;
}

void CItemInfoDlg::SetTargetObject(CGameObject* target) {
  CItem* item = AsItem(target);
  if (!item) {
    // Whatever a former target left is cleared, the icons by giving the row the none item.
    for (int id : {kItemName, kItemKind, kItemBonus, kKindText, kItemText}) SetItemText(id, "");
    ShowItem(kItemPicture, false);
    m_skills.SetItem(NoneItem());
    return;
  }
  SetItemText(kItemName, item->GetName());
  SetPictureImage(kItemPicture, item->GetImageId());
  SetItemText(kItemKind, item->GetKindName());
  SetItemText(kItemBonus, BonusText(item));
  m_skills.SetItem(item);
  m_skills.SetNotify(TRUE);
  CString description;
  item->GetDescription(description);
  SetItemText(kItemText, description);
  const int note = item->GetKindNoteId();
  // A negative id means that there is no note; the field is then blanked so that the former
  // target's note does not stay.
  SetItemText(kKindText, note >= 0 ? GetMessageText(static_cast<DWORD>(note), 0) : "");
}

BOOL CItemInfoDlg::GetControlHelpText(int id, CString& text) {
  if (id >= kFirstIcon && id < kFirstIcon + CSkillIconRow::kPlaces) return m_skills.GetTipText(id, text);
  return CInfoDlg::GetControlHelpText(id, text);
}

// ---------------------------------------------------------------- equipment kind

namespace {

constexpr int kSoubiPicture = 4830, kSoubiName = 4831, kPrice = 4833, kTech = 4834, kSkill = 4835;
// kFirstSpecialty likewise starts a run, 4836 to 4839, that SetTargetObject counts through.
constexpr int kFirstSpecialty = 4836, kPlace = 4840, kSoubiText = 4832;

const CInfoDlg::Control kSoubiControls[] = {{kSoubiPicture, 'P', 8, 8, 160, 160, -1},
                                            {kSoubiName, 'T', 8, 176, 48, 16, -1},
                                            {kPrice, 'T', 308, 60, 40, 16, -1},
                                            {kTech, 'T', 316, 84, 32, 16, -1},
                                            {kSkill, 'T', 316, 108, 32, 16, -1},
                                            {4836, 'T', 196, 156, 32, 16, -1},
                                            {4837, 'T', 236, 156, 32, 16, -1},
                                            {4838, 'T', 276, 156, 32, 16, -1},
                                            {4839, 'T', 316, 156, 32, 16, -1},
                                            {kPlace, 'T', 196, 228, 152, 16, -1},
                                            {kSoubiText, 'T', 8, 200, 160, 64, -1},
                                            {IDOK, 'B', 288, 280, 72, 32, 3558},
                                            {-1, 0, 0, 0, 0, 0, -1}};

// Each caption is a position and a text; the row with a null text ends the table.
const CInfoDlg::Caption kSoubiCaptions[] = {{196, 60, "價格"},      {196, 84, "所需技術"}, {196, 108, "所需特技"},
                                            {196, 132, "所需特產"}, {196, 204, "生產地"},  {0, 0, nullptr}};

CSoubi* AsSoubi(CGameObject* target) {
  // Works as AsItem does: the type first, then the cast, then the validity test.
  auto* soubi = target && target->GetTypeCode() == TYPE_SOUBI ? static_cast<CSoubi*>(target) : nullptr;
  return soubi && IsValidSoubi(soubi) ? soubi : nullptr;
}

}  // namespace

CSoubiInfoDlg::CSoubiInfoDlg() : CInfoDlg(76, 117, kIDD) {}

const CInfoDlg::Control* CSoubiInfoDlg::GetControls() const { return kSoubiControls; }
const CInfoDlg::Caption* CSoubiInfoDlg::GetCaptions() const { return kSoubiCaptions; }

BOOL CSoubiInfoDlg::OnInitDialog() {
  CInfoDlg::OnInitDialog();
  SetTargetObject(NoneSoubi());
  return TRUE;
}

void CSoubiInfoDlg::SetTargetObject(CGameObject* target) {
  CSoubi* soubi = AsSoubi(target);
  if (!soubi) {
    // No equipment: no picture and no texts. The picture is hidden rather
    // than painted as a black square, as every other information window
    // shows a missing picture.
    ShowItem(kSoubiPicture, false);
    for (int id : {kSoubiName, kPrice, kTech, kSkill, 4836, 4837, 4838, 4839, kPlace, kSoubiText}) SetItemText(id, "");
    return;
  }
  SetPictureImage(kSoubiPicture, soubi->GetImageId());
  SetItemFormat(kPrice, "%5d", soubi->GetPrice());
  SetItemFormat(kTech, "%4d", soubi->GetRequiredTech());
  // Only a single required skill of the two the makers can have is named.
  const std::uint32_t skills = soubi->GetRequiredSkills();
  // The mask is compared as a whole: 0x2 (bit 1) names skill 1 and 0x4 (bit 2) names skill 2. No
  // skill, or both at once (0x6), leaves the field blank.
  SetItemText(kSkill, skills == 0x2 ? SkillName(1) : skills == 0x4 ? SkillName(2) : "");
  // filled counts the places used, so the names stand without gaps and stop at four. A mask of
  // 0x25 has bits 0, 2 and 5: their names go to 4836, 4837 and 4838, and 4839 is blanked by the
  // loop after.
  int filled = 0;
  for (int bit = 0; bit < 7 && filled < 4; ++bit)
    if (soubi->GetSpecialties() & (1u << bit)) SetItemText(kFirstSpecialty + filled++, TokusanName(bit));
  for (; filled < 4; ++filled) SetItemText(kFirstSpecialty + filled, "");
  static const char* const kPlaces[3] = {"全部都市", "港灣都市", "永昌"};
  const int scope = soubi->GetProductionScope();
  if (scope >= 0 && scope <= 2) SetItemText(kPlace, kPlaces[scope]);
  SetItemText(kSoubiName, soubi->GetName());
  SetItemText(kSoubiText, soubi->GetDescriptionText());
}
