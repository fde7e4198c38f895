#pragma once
// Choosing a save slot: the load and the save dialog show the nine slots as
// picture buttons whose faces tell what each slot holds (scenario, officer,
// game date, comment, time of saving, option marks), or "不能使用" for a
// file that cannot be read. The save dialog also takes the slot comment.
#include <cstdint>

#include "engine/Sprite.h"
#include "platform/gdi/DC.h"
#include "ui/GameDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/TextInputDlg.h"

class CGameFile;
class CGameRecord;

// A slot button's face: the button picture with the slot's texts and marks
// drawn on each of its four phases.
class CSaveInfoDIB : public CPhasedSprite {
  DECLARE_DYNCREATE(CSaveInfoDIB)
 public:
  static constexpr int kPhaseWidth = 188;
  static constexpr COLORREF kTextColor = RGB(248, 248, 248);

  CSaveInfoDIB();
  ~CSaveInfoDIB() override;

  // Draws the face of slot n (0-8) from its file; FALSE without a file.
  BOOL LoadSlot(int slot, int buttonImage);
  // FALSE for a slot outside 0-8 or without the button picture.
  BOOL DrawFromFile(CGameFile& file, int slot, int buttonImage);
  int GetSlot() const { return m_slot; }

 private:
  void DrawText(CDC* dc, const char* text, RECT r, UINT format);
  void DrawMark(int image, int x, int y);

  CFont m_font;
  UINT m_format = DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOCLIP;
  int m_slot = 0;
};

// What the load and save dialogs share: nine slot buttons and Cancel.
class CSlotDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CSlotDlg)
 public:
  static constexpr int kFirstSlotId = 2200;
  static constexpr int kSlotCount = 9;

  CSlotDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
      : CTavoDlg(frameImage, titleImage, style, idd, parent) {}

  const ControlLayout* GetControlLayout() override;
  BOOL GetControlHelpText(int id, CString& text) override;
  BOOL OnCmdMsg(UINT id, int code) override;
  // Enter chooses nothing.
  void OnOK() override {}
  void OnCancel() override { EndDialog(IDCANCEL); }

  // The chosen slot (-1 until one is chosen); read after DoModal answered 1.
  int GetSelectedSlot() const { return m_selected; }
  CDIBButton& GetSlotButton(int n) { return m_slots[n]; }
  // Whether slot n shows a drawn face (not the plain button picture).
  BOOL HasSlotFace(int n) const { return m_faces[n]; }

 protected:
  virtual void OnSlot(int n) = 0;
  // Common set-up: the buttons taken over, Cancel's face and text, each
  // slot's face drawn from its file on `buttonImage` (or the plain picture
  // shaped by its mask).
  void InitSlots(int buttonImage);
  CGameRecord* GetRecord() const { return GetDocumentGameRecord(m_pDocument); }

  CDIBButton m_cancel;
  CDIBButton m_slots[kSlotCount];
  BOOL m_faces[kSlotCount] = {};
  int m_selected = -1;
};

class CLoadDlg : public CSlotDlg {
  DECLARE_DYNAMIC(CLoadDlg)
 public:
  static constexpr UINT kIDD = 511;
  static constexpr int kPictureId = 2209;

  explicit CLoadDlg(CWnd* parent);
  // The start-up view's own load dialog.
  CLoadDlg(int frameImage, int titleImage, int style, CWnd* parent);

  BOOL OnInitDialog() override;

 protected:
  void OnSlot(int n) override;

  CDIBStatic m_picture;
};

class CSaveDlg : public CSlotDlg {
 public:
  static constexpr UINT kIDD = 510;
  static constexpr int kCommentId = 2003;
  // The caption before the comment edit: the frame picture has none, and an
  // unlabelled edit above the slots reads as nothing to the player.
  static constexpr int kCommentLabelId = 2010;
  static constexpr int kCommentBytes = 20;

  explicit CSaveDlg(CWnd* parent);

  BOOL OnInitDialog() override;
  const CString& GetComment() const { return m_comment; }
  CImeEdit& GetEdit() { return m_edit; }

 protected:
  void OnSlot(int n) override;

  CImeEdit m_edit;
  CColorStatic m_label;
  CString m_comment;
};

// At most `bytes` bytes of `text`, never ending inside a two-byte character.
CString CutBig5(const char* text, int bytes);
