#pragma once
// The choice menu: a small modal window with an optional caption and up to
// ten stacked tile buttons; a click ends it with that choice's result value,
// which a decision callback may veto or change.
#include <memory>
#include <vector>

#include "platform/mfc/Collections.h"
#include "ui/GameDlg.h"

struct CSelectItem {
  CTileButton button;
  CString text;
  int result = 2;
  int image = -1;
};

// One choice as callers describe it.
struct SelectItemRecord {
  const char* text;
  int result;
  int image;
};

// (button id, the result value) -> 0 keeps the window open.
using SelectCallback = int (*)(int buttonId, int* result);

class CSelectDlg : public CTavoDlg {
  DECLARE_DYNAMIC(CSelectDlg)
 public:
  static constexpr UINT kIDD = 393;
  static constexpr int kMaxItems = 10;
  static constexpr int kCaptionId = 5060;
  static constexpr int kFirstButtonId = 5040;

  CSelectDlg(const SelectItemRecord* items, int count, const char* caption, int background, SelectCallback callback,
             CWnd* parent);
  CSelectDlg(const char* const* texts, int count, const char* caption, int background, int buttonImage,
             SelectCallback callback, CWnd* parent);
  CSelectDlg(const CStringList& list, const char* caption, int background, int buttonImage, SelectCallback callback,
             CWnd* parent);
  CSelectDlg(const CStringList& list, const int* results, int count, const char* caption, int background,
             int buttonImage, SelectCallback callback, CWnd* parent);

  virtual void OnItem(int buttonId);

  INT_PTR DoModal() override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void DrawBackground(CDC* dc) override;
  const ControlLayout* GetControlLayout() override;
  BOOL InitControls() override;
  void LayoutControls() override;
  BOOL OnCmdMsg(UINT id, int code) override;

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  CColorStatic& GetCaption() { return m_caption; }

 protected:
  void AddItem(const char* text, int result, int image);
  SIZE MeasureText(const CString& text);

  std::vector<std::unique_ptr<CSelectItem>> m_items;
  CColorStatic m_caption;
  int m_background;
  CString m_captionText;
  COLORREF m_textColor = RGB(248, 248, 248);
  SelectCallback m_callback;
  int m_buttonHeight = 24;
  int m_spacing = 8;
  std::vector<ControlLayout> m_layout;
};
