#pragma once
// The officer editor's sub-dialogs: the portrait chooser, paged 18 at a
// time over three groups of portraits, and the toggles of the officer's 32
// skills and 14 kinds of equipment. Each hands its result to the editor,
// which applies it only on its own OK.
#include <array>
#include <cstdint>

#include "ui/InfoDlg.h"
#include "ui/ToshiEditDlg.h"
#include "ui/VOCtrlDlg.h"

class CBushou;
class CVOCtrl;

// Portrait groups: historical faces, men's and women's new-officer faces.
constexpr int kKaoGroupCount = 3;
constexpr int kKaoFaceCount = 678;
int KaoGroupSize(int group);
// The face at `index` of a group, -1 past its end.
int KaoGroupFace(int group, int index);
// The group and index of a face; a face outside the groups (620-647, above
// 677, negative) is group 0 at index 0 with `offered` false.
void KaoFacePlace(int face, int* group, int* index, bool* offered);

class CKaoSelectDlg : public CInfoDlg {
 public:
  static constexpr UINT kIDD = 609;
  static constexpr int kFrameImage = 59, kTitleImage = 107;
  static constexpr int kPrev = 7246, kNext = 7247, kPortraits = 7248, kPage = 7249, kGroup = 7250, kHolder = 7251;
  static constexpr int kPerPage = 18;
  static constexpr int kMarkerImage = 2957;

  CKaoSelectDlg(int face, CWnd* parent);
  ~CKaoSelectDlg() override;

  int GetSelectedFace() const { return m_selected; }
  // Who held the selected face when the dialog opened (the none officer
  // when nobody did or nothing is selected).
  CBushou* GetFaceHolder() const;
  int GetGroup() const { return m_group; }
  int GetFirst() const { return m_first; }
  // The faces on the page, slot by slot.
  const std::array<int, kPerPage>& GetPageFaces() const { return m_pageFaces; }
  int GetMarkerSlot() const;
  // A portrait pressed (code 1) or double-clicked (code 5) at a point of
  // the portrait control.
  void PressAt(int x, int y, int code);
  void NextPage();
  void PrevPage();
  void NextGroup();

  void SetTargetObject(CGameObject*) override {}
  int GetHelpMessage(int id) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnCancel() override;
  void OnDestroy() override;

 protected:
  const Control* GetControls() const override;

 private:
  void DrawPage();
  void Select(int face);
  CVisualObjectList* GetList();

  int m_selected = -1;
  int m_group = 0;
  int m_first = 0;
  std::array<int, kKaoFaceCount> m_holders{};
  std::array<int, kPerPage> m_pageFaces{};
  CStateButton m_groupButton{kKaoGroupCount};
  CVOWindowNotify m_notify;
  CVOCtrl* m_control = nullptr;
};

// The toggles of a bit word: a picture button per bit, on when the bit is
// set. OK rebuilds the word from the toggles; cancel leaves it as given.
class CEditBitsDlg : public CInfoDlg {
 public:
  CEditBitsDlg(int frameImage, int titleImage, UINT idd, int nameId, int firstToggle, int count, const char* name,
               std::uint32_t bits, CWnd* parent);
  std::uint32_t GetBits() const { return m_bits; }
  BOOL GetToggle(int bit) const;

  void SetTargetObject(CGameObject*) override {}
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;

 protected:
  const Control* GetControls() const override { return m_controls.data(); }

  std::array<Control, 40> m_controls{};
  int m_nameId, m_firstToggle, m_count;
  CString m_name;
  std::uint32_t m_bits;
  std::uint32_t m_mask;
};

class CEditFlagsDlg : public CEditBitsDlg {
 public:
  static constexpr UINT kIDD = 612;
  static constexpr int kName = 7408, kFirst = 7098;
  CEditFlagsDlg(const char* name, std::uint32_t bits, CWnd* parent);
  int GetHelpMessage(int id) override;
};

class CEditChoiceDlg : public CEditBitsDlg {
 public:
  static constexpr UINT kIDD = 613;
  static constexpr int kName = 7407, kFirst = 7130;
  CEditChoiceDlg(const char* name, unsigned bits, CWnd* parent);
  int GetHelpMessage(int id) override;
};

// The label picture of skill bit 0-31 and of equipment kind 0-13.
int SkillLabelImage(int bit);
int SoubiLabelImage(int kind);

// Registers the editors' dialog templates.
void RegisterEditorTemplates();
