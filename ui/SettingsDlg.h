#pragma once
// The two small dialogs of the application: the settings (how forces and
// cities are picked, message speed, music, sound effects, battle
// animation), and the version notice.
#include <cstdint>

#include "ui/GameDlg.h"
#include "ui/HyperLinkStatic.h"

class CGameDoc;
class CGameRecord;

// The game record of a dialog's document when the document holds a game
// (a valid record); null otherwise.
CGameRecord* GetDocumentGameRecord(CGameDoc* document);

class CSettingsDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CSettingsDlg)
 public:
  static constexpr UINT kIDD = 285;
  // The radio groups, each ended by 0.
  static constexpr int kKunshuMap = 4883, kKunshuList = 4884;
  static constexpr int kToshiMap = 4885, kToshiList = 4886;
  static constexpr int kSpeedFast = 4890, kSpeedNormal = 4891, kSpeedClick = 4892;
  static constexpr int kMusicOn = 4893, kMusicOff = 4894;
  static constexpr int kSoundOn = 4895, kSoundOff = 4896;
  static constexpr int kAnimationOn = 7368, kAnimationOff = 7369;

  explicit CSettingsDlg(CWnd* parent);
  ~CSettingsDlg() override;

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;

  // The selected button's state (for the tests and the help line).
  BOOL IsSelected(int id) const;
  // The effect the sound-effects button plays as a sample for a seed: 52
  // once in 65,000, 66 once in 20,000 of the rest, else 0.
  static int PickSampleEffect(std::uint32_t seed);

 protected:
  void Select(int id);
  // The game record whose profile settings the dialog shows; null without a
  // game (then the profile is read and written through the application).
  CGameRecord* GetRecord() const { return GetDocumentGameRecord(m_pDocument); }

  CDIBButton m_ok;
  CDIBButton m_cancel;
  CDIBRadioButton m_radios[13];
  CColorStatic m_labels[5];
  BOOL m_musicAtOpen = FALSE;
  BOOL m_soundAtOpen = FALSE;
};

class CVersionDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CVersionDlg)
 public:
  static constexpr UINT kIDD = 130;
  static constexpr int kPicture = 1327, kVersion = 1002, kNotice = 1326, kLink = 1341;
  static constexpr COLORREF kTextColor = RGB(0xF8, 0xF8, 0xF8);

  explicit CVersionDlg(CWnd* parent);

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnInitDialog() override;
  // The link to the first help book's start page.
  CHyperLinkStatic& GetLink() { return m_link; }

 protected:
  CDIBButton m_ok;
  CDIBStatic m_picture;
  CColorStatic m_version;
  CColorStatic m_notice;
  CHyperLinkStatic m_link;
};

// Command 33203 and 57664 of the running game: each runs its dialog
// modally without a parent; the answer is the dialog's.
INT_PTR RunSettingsDialog(CWnd* parent);
INT_PTR RunVersionDialog(CWnd* parent);
