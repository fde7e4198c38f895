/*
 * Runs two modal dialogs, one for the player's settings and one for the version notice with its
 * link to the help. The settings are groups of radio buttons described by a single table:
 * OnInitDialog lights them from a game record, Select keeps one button per group lit, and OnOK
 * writes the lit ones back. Music and sound clicks switch the running engine at once, so OnCancel
 * restores the two states noted at opening. In both dialogs the control members are attached to
 * their windows first, then the base class initialises, and then pictures and texts are set.
 */
#include "ui/SettingsDlg.h"

#include <random>
#include <string>

#include "app/GameDoc.h"
#include "app/HelpManager.h"
#include "app/TavoApp.h"
#include "app/TavoDoc.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "platform/sys/Files.h"
#include "platform/sys/Shell.h"
#include "platform/sys/System.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

IMPLEMENT_DYNAMIC(CSettingsDlg, CTavoDlg)
IMPLEMENT_DYNAMIC(CVersionDlg, CTavoDlg)

namespace {

// One radio button. Its index in kRadios is also the index of its control in m_radios, buttons
// with the same group number exclude each other, and help is the message number of its help text.
struct RadioRow {
  int id;
  int image;
  int group;
  UINT help;
};
// The six groups have 2 + 2 + 3 + 2 + 2 + 2 = 13 rows, which is the size of m_radios; a new row
// needs a larger array as well.
constexpr RadioRow kRadios[] = {
    {.id = CSettingsDlg::kKunshuMap, .image = 3515, .group = 0, .help = 37050},
    {.id = CSettingsDlg::kKunshuList, .image = 3527, .group = 0, .help = 37051},
    {.id = CSettingsDlg::kToshiMap, .image = 3515, .group = 1, .help = 37052},
    {.id = CSettingsDlg::kToshiList, .image = 3527, .group = 1, .help = 37053},
    {.id = CSettingsDlg::kSpeedFast, .image = 3538, .group = 2, .help = 37054},
    {.id = CSettingsDlg::kSpeedNormal, .image = 3518, .group = 2, .help = 37055},
    {.id = CSettingsDlg::kSpeedClick, .image = 3540, .group = 2, .help = 37056},
    {.id = CSettingsDlg::kMusicOn, .image = 3544, .group = 3, .help = 37057},
    {.id = CSettingsDlg::kMusicOff, .image = 3542, .group = 3, .help = 37058},
    {.id = CSettingsDlg::kSoundOn, .image = 3544, .group = 4, .help = 37059},
    {.id = CSettingsDlg::kSoundOff, .image = 3542, .group = 4, .help = 37060},
    {.id = CSettingsDlg::kAnimationOn, .image = 3544, .group = 5, .help = 37061},
    {.id = CSettingsDlg::kAnimationOff, .image = 3542, .group = 5, .help = 37062},
};
constexpr int kRadioCount = static_cast<int>(sizeof kRadios / sizeof kRadios[0]);

// Null means that the id is not a radio button, which OnCmdMsg uses as its test for clicks to
// handle.
const RadioRow* FindRadio(int id) {
  for (int i = 0; i < kRadioCount; ++i)
    if (kRadios[i].id == id) return &kRadios[i];
  return nullptr;
}

// Group captions (our own statics beside each row of buttons).
constexpr int kFirstLabel = 4870;
// Entry i is the caption of group i and goes to the control kFirstLabel + i. Group 5, the battle
// animation, has none.
constexpr const char* kLabels[5] = {
    "勢力選擇", "都市選擇", "訊息速度", "音樂", "音效",
};

}  // namespace

// ================================================================ CSettingsDlg

CSettingsDlg::CSettingsDlg(CWnd* parent)
    : CTavoDlg(83, 97, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent) {}

CSettingsDlg::~CSettingsDlg() = default;

// The row of group g starts at y = 40 * g, with its caption 10 and its buttons 4 pixels lower:
// group 2 has them at 90 and 84. Button columns are 80 apart, 72 for the button and 8 for the gap.
const ControlLayout* CSettingsDlg::GetControlLayout() {
  // Rows of 40 pixels: caption, then the group's buttons side by side. The
  // battle-animation pair has no place on the dialog and keeps no size.
  static const ControlLayout kLayout[] = {
      {kFirstLabel + 0, 8, 10, 104, 20},  {kKunshuMap, 120, 4, 72, 32},    {kKunshuList, 200, 4, 72, 32},
      {kFirstLabel + 1, 8, 50, 104, 20},  {kToshiMap, 120, 44, 72, 32},    {kToshiList, 200, 44, 72, 32},
      {kFirstLabel + 2, 8, 90, 104, 20},  {kSpeedFast, 120, 84, 72, 32},   {kSpeedNormal, 200, 84, 72, 32},
      {kSpeedClick, 280, 84, 72, 32},     {kFirstLabel + 3, 8, 130, 104, 20}, {kMusicOn, 120, 124, 72, 32},
      {kMusicOff, 200, 124, 72, 32},      {kFirstLabel + 4, 8, 170, 104, 20}, {kSoundOn, 120, 164, 72, 32},
      {kSoundOff, 200, 164, 72, 32},      {kAnimationOn, 0, 0, 0, 0},      {kAnimationOff, 0, 0, 0, 0},
      {IDOK, 200, 244, 72, 32},           {IDCANCEL, 280, 244, 72, 32},    {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CSettingsDlg::GetControlHelpText(int id, CString& text) {
  UINT message = 0;
  if (id == IDOK) message = 37000;
  if (id == IDCANCEL) message = 37002;
  if (const RadioRow* r = FindRadio(id)) message = r->help;
  // Message 0 stands for a control without a help text here, and text is then left untouched.
  if (!message) return FALSE;
  text = GetMessageText(message, 0);
  return TRUE;
}

// The document may be null or of another type: dynamic_cast then gives null, and the later steps
// pass the null on instead of following it.
CGameRecord* GetDocumentGameRecord(CGameDoc* document) {
  auto* doc = dynamic_cast<CTavoDoc*>(document);
  CGameData* data = doc ? doc->GetGameData() : nullptr;
  CGameRecord* record = data ? data->GetGameRecord(0) : nullptr;
  return IsValidGameRecord(record) ? record : nullptr;
}

// The state is read from the button itself, so OnOK stores exactly what is lit. An id outside the
// table counts as not selected.
BOOL CSettingsDlg::IsSelected(int id) const {
  for (int i = 0; i < kRadioCount; ++i)
    if (kRadios[i].id == id) return m_radios[i].GetCheck() == 1;
  return FALSE;
}

void CSettingsDlg::Select(int id) {
  const RadioRow* chosen = FindRadio(id);
  if (!chosen) return;
  // One pass lights the chosen button and darkens the rest of its group: Select(kSpeedNormal) sets
  // row 5 to 1 and rows 4 and 6 to 0, and leaves the other groups alone.
  for (int i = 0; i < kRadioCount; ++i)
    if (kRadios[i].group == chosen->group) m_radios[i].SetCheck(kRadios[i].id == id ? 1 : 0, TRUE);
}

// The same seed gives the same effect. Seed 1 draws 48271, which is no multiple of 65000, then
// 182605794, which is no multiple of 20000, and so ends at 0. The second number is drawn only when
// the first one misses.
int CSettingsDlg::PickSampleEffect(std::uint32_t seed) {
  std::minstd_rand generator(seed);
  if (generator() % 65000 == 0) return 52;
  if (generator() % 20000 == 0) return 66;
  return 0;
}

BOOL CSettingsDlg::OnInitDialog() {
  // The members must be tied to their windows before the SetImage, SetText and Select calls
  // further down can act on them.
  for (int i = 0; i < kRadioCount; ++i) m_radios[i].SubclassDlgItem(kRadios[i].id, this);
  m_ok.SubclassDlgItem(IDOK, this);
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  for (int i = 0; i < 5; ++i) m_labels[i].SubclassDlgItem(kFirstLabel + i, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetImage(3543, FALSE, TRUE);
  m_cancel.SetImage(3513, FALSE, TRUE);
  for (int i = 0; i < kRadioCount; ++i) m_radios[i].SetImage(kRadios[i].image);
  for (int i = 0; i < 5; ++i) {
    // Dark ink: the frame behind the captions is a light stone.
    m_labels[i].SetTextColor(RGB(0x20, 0x18, 0x10), FALSE);
    m_labels[i].SetBkMode(TRANSPARENT, FALSE);
    m_labels[i].SetText(kLabels[i]);
  }
  // The settings live in the profile: with a game they are read through its
  // record, before one through the same profile values.
  CGameRecord* record = GetRecord();
  CGameRecord* profile = record ? record : NoneGameRecord();
  Select(profile->IsKunshuChoiceFlagSet() ? kKunshuList : kKunshuMap);
  Select(profile->IsToshiChoiceFlagSet() ? kToshiList : kToshiMap);
  const int speed = profile->GetMessageSpeed();
  // Any stored speed other than 0 and 15 is shown as normal. A stored 3 therefore lights
  // kSpeedNormal, and OnOK then writes 7.
  Select(speed == 0 ? kSpeedFast : speed == 15 ? kSpeedClick : kSpeedNormal);
  const BOOL music = profile->IsBGMEnabled(), sound = profile->IsSEEnabled();
  Select(music ? kMusicOn : kMusicOff);
  Select(sound ? kSoundOn : kSoundOff);
  Select(profile->IsBattleAnimationOff() ? kAnimationOff : kAnimationOn);
  // With a game the engine is brought into line with its record; without one it keeps its present
  // state, whatever the buttons show.
  if (record) {
    ::EnableBGM(music);
    ::EnableSE(sound);
  }
  // Noted after the calls above, so with a game Cancel returns to the state that the record asked
  // for.
  m_musicAtOpen = ::IsBGMEnabled();
  m_soundAtOpen = ::IsSEEnabled();
  return TRUE;
}

BOOL CSettingsDlg::OnCmdMsg(UINT id, int code) {
  // The mark moves first. Map or list, speed and animation have nothing to preview and wait for
  // OnOK.
  if (code == BN_CLICKED && FindRadio(static_cast<int>(id))) {
    Select(static_cast<int>(id));
    switch (id) {
      case kMusicOn:
      case kMusicOff:
        ::EnableBGM(id == kMusicOn);  // heard at once, as a preview
        break;
      // The sound has to be enabled before the sample is played, or the sample would be asked for
      // while effects are still off. The tick count varies the seed from click to click.
      case kSoundOn:
        ::EnableSE(TRUE);
        ::PlaySE(PickSampleEffect(static_cast<std::uint32_t>(::GetTickCount())), 0);
        break;
      case kSoundOff:
        ::EnableSE(FALSE);
        break;
      default:
        break;
    }
    return TRUE;
  }
  return CTavoDlg::OnCmdMsg(id, code);
}

void CSettingsDlg::OnOK() {
  // Without a game the same profile values are written (the player may set
  // the sound before starting one).
  CGameRecord* record = GetRecord();
  CGameRecord* profile = record ? record : NoneGameRecord();
  // Each button is tested by itself, so a group with no lit button would keep its stored value.
  if (IsSelected(kKunshuMap)) profile->ClearKunshuChoiceFlag();
  if (IsSelected(kKunshuList)) profile->SetKunshuChoiceFlag();
  if (IsSelected(kToshiMap)) profile->ClearToshiChoiceFlag();
  if (IsSelected(kToshiList)) profile->SetToshiChoiceFlag();
  // The speeds written here, 0, 7 and 15, must agree with the values that OnInitDialog tells
  // apart.
  if (IsSelected(kSpeedFast)) profile->SetMessageSpeed(0);
  if (IsSelected(kSpeedNormal)) profile->SetMessageSpeed(7);
  if (IsSelected(kSpeedClick)) profile->SetMessageSpeed(15);
  if (IsSelected(kMusicOn)) profile->EnableBGM();
  if (IsSelected(kMusicOff)) profile->DisableBGM();
  ::EnableBGM(IsSelected(kMusicOn));
  if (IsSelected(kSoundOn)) profile->EnableSE();
  if (IsSelected(kSoundOff)) profile->DisableSE();
  ::EnableSE(IsSelected(kSoundOn));
  if (IsSelected(kAnimationOn)) profile->ClearBattleAnimationOff();
  if (IsSelected(kAnimationOff)) profile->SetBattleAnimationOff();
  EndDialog(IDOK);
}

// No click calls a setter of the record, so the two engine switches are all there is to undo.
void CSettingsDlg::OnCancel() {
  ::EnableBGM(m_musicAtOpen);
  ::EnableSE(m_soundAtOpen);
  EndDialog(IDCANCEL);
}

// ================================================================= CVersionDlg

CVersionDlg::CVersionDlg(CWnd* parent)
    : CTavoDlg(89, 184, kDlgSkin | kDlgTitleBar | kDlgTitleButtons, kIDD, parent) {}

const ControlLayout* CVersionDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {{kPicture, 56, 4, 256, 64},  {kVersion, 16, 76, 336, 20},
                                          {kNotice, 16, 100, 336, 60}, {kLink, 16, 164, 200, 20},
                                          {IDOK, 148, 184, 72, 32},    {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CVersionDlg::GetControlHelpText(int id, CString& text) {
  // OK is the one control here with a help text; FALSE reports none for the others.
  if (id != IDOK) return FALSE;
  text = GetMessageText(37001, 0);
  return TRUE;
}

BOOL CVersionDlg::OnInitDialog() {
  m_ok.SubclassDlgItem(IDOK, this);
  m_picture.SubclassDlgItem(kPicture, this);
  m_version.SubclassDlgItem(kVersion, this);
  m_notice.SubclassDlgItem(kNotice, this);
  m_link.SubclassDlgItem(kLink, this);
  CTavoDlg::OnInitDialog();
  m_ok.SetImage(3558, FALSE, TRUE);
  for (CColorStatic* s : {&m_version, &m_notice}) {
    s->SetTextColor(kTextColor, FALSE);
    s->SetBkMode(TRANSPARENT, FALSE);
  }
  m_version.SetText("Version  1.0");
  m_notice.SetText(GetMessageText(37064, 0));
  m_picture.SetImageId(241);
  // The link opens the first help book at its contents, as the help
  // command does.
  m_link.SetWindowText(GetMessageText(37065, 0));
  CTavoApp* app = GetTavoApp();
  CHelpManager* help = app ? app->GetHelpManager(0) : nullptr;
  // Without an application or a help manager the folder name stays empty and the link is given no
  // target.
  const std::string book = help ? tavo::sys::HelpBookFolder(help->GetHelpFile().GetString()) : std::string();
  // A folder in which the page is not found yields an empty target through value_or.
  if (!book.empty()) m_link.SetTarget(tavo::sys::FindFileNoCase(book, "index.html").value_or("").c_str());
  return TRUE;
}

// ===================================================================== running

INT_PTR RunSettingsDialog(CWnd* parent) {
  // The dialog lives on the stack for the length of the modal run. OnOK has stored the settings by
  // the time DoModal returns, so the caller has nothing left to fetch from it.
  CSettingsDlg dialog(parent);
  return dialog.DoModal();
}

INT_PTR RunVersionDialog(CWnd* parent) {
  CVersionDlg dialog(parent);
  return dialog.DoModal();
}
