#pragma once
// The game's own message box: sized to its text in 24-pixel steps, drawn
// from a 3 x 3 grid of 24-pixel tiles, with picture buttons, ending with the
// standard button codes.
#include "ui/GameDlg.h"

class CGameMessageBox : public CTavoDlg {
  DECLARE_DYNAMIC(CGameMessageBox)
 public:
  static constexpr UINT kIDD = 137;
  static constexpr int kTile = 24;

  CGameMessageBox(CWnd* parent, const char* text, int kind, UINT help, const int* images, const char* const* texts,
                  COLORREF textColour, const POINT* position, int backgroundImage);

  BOOL InitControls() override;
  const ControlLayout* GetControlLayout() override;
  void DrawBackground(CDC* dc) override;
  BOOL OnInitDialog() override;
  BOOL OnCmdMsg(UINT id, int code) override;
  void OnOK() override;
  void OnCancel() override;

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }
  int GetSound() const { return m_sound; }
  CColorStatic& GetTextStatic() { return m_textStatic; }
  // The result of button i (0-2) for the kind, 0 when the kind has none.
  int ButtonResult(int i) const;
  // The button (0-2) that Enter presses and that has the focus at first.
  void SetDefaultButton(int i) { m_defaultButton = i; }

 protected:
  SIZE ButtonImageSize() const;

  CDIBButton m_buttons[3];
  CColorStatic m_textStatic;
  int m_width = 0;
  int m_height = 0;
  int m_kind;
  int m_sound;
  int m_images[3] = {-1, -1, -1};
  CString m_texts[3];
  CString m_text;
  COLORREF m_textColor;
  int m_backgroundImage;
  POINT m_position;
  int m_defaultButton = 0;
  ControlLayout m_layout[5]{};
};

// The message-box hook's use of it: OK, OK/Cancel and Yes/No boxes with the
// game's button pictures and texts. Other kinds answer 0 (the system box's).
// framePoint: the point the main frame keeps; a box whose type has 0x800 in
// its bits 0xF00 is centred on it (with the second frame picture).
int ShowGameMessageBox(const char* text, UINT type, UINT help, const POINT* framePoint = nullptr);
