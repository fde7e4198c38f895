/*
 * Shows a modal menu whose window is sized from its own texts. The constructors turn records,
 * plain strings or a string list into items; DoModal refuses an empty menu, InitControls makes the
 * caption and the item buttons, and LayoutControls measures the texts once and places the
 * controls. A click arrives in OnCmdMsg and goes to OnItem, where the callback may change the
 * result or keep the window open. An item's index in m_items ties together its button id, its
 * place and its result.
 */
#include "ui/SelectDlg.h"

#include <algorithm>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "ui/DialogHost.h"

IMPLEMENT_DYNAMIC(CSelectDlg, CTavoDlg)

CSelectDlg::CSelectDlg(const SelectItemRecord* items, int count, const char* caption, int background,
                       SelectCallback callback, CWnd* parent)
    : CTavoDlg(-1, -1, 0, kIDD, parent), m_background(background), m_captionText(caption), m_callback(callback) {
  // A null array or a negative count adds nothing, and a count of 14 is cut to items 0 to 9.
  for (int i = 0; items && i < std::clamp(count, 0, kMaxItems); ++i)
    AddItem(items[i].text, items[i].result, items[i].image);
}

CSelectDlg::CSelectDlg(const char* const* texts, int count, const char* caption, int background, int buttonImage,
                       SelectCallback callback, CWnd* parent)
    : CTavoDlg(-1, -1, 0, kIDD, parent), m_background(background), m_captionText(caption), m_callback(callback) {
  for (int i = 0; texts && i < std::clamp(count, 0, kMaxItems); ++i) AddItem(texts[i], i, buttonImage);
}

CSelectDlg::CSelectDlg(const CStringList& list, const char* caption, int background, int buttonImage,
                       SelectCallback callback, CWnd* parent)
    : CTavoDlg(-1, -1, 0, kIDD, parent), m_background(background), m_captionText(caption), m_callback(callback) {
  int i = 0;
  // GetNext returns the text at pos and moves pos on, to null after the last one, so the loop ends
  // with the list or at kMaxItems, whichever comes first.
  for (POSITION pos = list.GetHeadPosition(); pos && i < kMaxItems; ++i) AddItem(list.GetNext(pos), i, buttonImage);
}

CSelectDlg::CSelectDlg(const CStringList& list, const int* results, int count, const char* caption, int background,
                       int buttonImage, SelectCallback callback, CWnd* parent)
    : CTavoDlg(-1, -1, 0, kIDD, parent), m_background(background), m_captionText(caption), m_callback(callback) {
  int i = 0;
  const int n = std::clamp(count, 0, kMaxItems);
  // When results is given it needs an entry for each text taken, that is for the smallest of
  // count, the list's length and kMaxItems. Without it the answer is the text's index.
  for (POSITION pos = list.GetHeadPosition(); pos && i < n; ++i)
    AddItem(list.GetNext(pos), results ? results[i] : i, buttonImage);
}

void CSelectDlg::AddItem(const char* text, int result, int image) {
  // Items are allocated one by one so that a growing vector moves pointers and the button objects
  // keep their addresses.
  auto item = std::make_unique<CSelectItem>();
  item->text = text;
  item->result = result;
  item->image = image;
  m_items.push_back(std::move(item));
}

INT_PTR CSelectDlg::DoModal() {
  // With nothing to choose, the answer is cancel, never a choice.
  if (m_items.empty()) return IDCANCEL;
  return CTavoDlg::DoModal();
}

BOOL CSelectDlg::OnInitDialog() {
  // Covers a window that was opened without going through DoModal above.
  if (m_items.empty()) {
    EndDialog(IDCANCEL);
    return TRUE;
  }
  CTavoDlg::OnInitDialog();
  m_caption.SetBkMode(TRANSPARENT, FALSE);
  m_caption.SetTextColor(m_textColor, FALSE);
  Invalidate(TRUE);
  return TRUE;
}

BOOL CSelectDlg::InitControls() {
  // The application's font 0, or the dialog's own until the application gives one.
  CFont* appFont = GetDialogHost().GetAppFont(0);
  const HFONT font = appFont ? static_cast<HFONT>(*appFont) : GetFont();
  // Caption and buttons start with empty rectangles, since their places are not known until
  // LayoutControls has measured the texts.
  if (!m_caption.CreateStatic(m_captionText, WS_VISIBLE, CRect(0, 0, 0, 0), this, kCaptionId)) return FALSE;
  if (font) m_caption.SetFont(font, FALSE);
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    CSelectItem& item = *m_items[i];
    // Item i gets the id kFirstButtonId + i, so item 3 is button 5043. LayoutControls and OnItem
    // rely on the same sum.
    if (!item.button.CreateButton(item.text, WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 0, 0), this,
                                  static_cast<UINT>(kFirstButtonId + static_cast<int>(i))))
      return FALSE;
    if (font) item.button.SetFont(font, FALSE);
    item.button.SetTextColor(m_textColor, FALSE);
    item.button.SetImage(item.image, FALSE, TRUE);
  }
  return TRUE;
}

SIZE CSelectDlg::MeasureText(const CString& text) {
  if (text.IsEmpty()) return SIZE{0, 0};
  CClientDC dc(this);
  CFont* font = CFont::FromHandle(GetFont());
  // A fresh DC holds the system font, so the dialog's font has to be selected or the widths would
  // be wrong.
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  CRect r(0, 0, 0, 0);
  // DT_CALCRECT draws nothing and widens r to fit the text; DT_NOPREFIX counts an ampersand as an
  // ordinary character.
  dc.DrawText(text, &r, DT_CALCRECT | DT_NOPREFIX);
  if (old) dc.SelectObject(old);
  return SIZE{r.Width(), r.Height()};
}

void CSelectDlg::LayoutControls() {
  // The table is built on the first call and reused later, so texts or spacing changed afterwards
  // do not move anything.
  if (m_layout.empty()) {
    const int n = static_cast<int>(m_items.size());
    const SIZE caption = MeasureText(m_captionText);
    int widest = 0;
    for (const auto& item : m_items) widest = std::max(widest, static_cast<int>(MeasureText(item->text).cx));
    // With three items, a widest text of 100 and a caption of 80 by 16, bw is max(116, 80) = 116,
    // block is 3 * 24 + 2 * 8 = 88, and the window becomes 148 by 144.
    const int bw = std::max(widest + 2 * m_spacing, static_cast<int>(caption.cx));
    const int block = n * m_buttonHeight + (n - 1) * m_spacing;
    int W = bw + 4 * m_spacing, H = block + caption.cy + 5 * m_spacing;
    CRect image;
    if (m_background >= 0 && GetImageRect(m_background, &image) && !image.IsRectEmpty()) {
      // The background is a grid of three by three tiles, and the window is rounded up to whole
      // tiles: with 32-pixel tiles, 148 by 144 becomes 160 by 160. The minimum of 4 keeps the
      // divisor from being zero for a tiny image.
      const int tw = std::max(image.Width() / 3, 4), th = std::max(image.Height() / 3, 4);
      W = (W + tw - 1) / tw * tw;
      H = (H + th - 1) / th * th;
    }
    if (caption.cx > 0 && caption.cy > 0)
      m_layout.push_back({kCaptionId, (W - caption.cx) / 2, 2 * m_spacing, caption.cx, caption.cy});
    else
      m_layout.push_back({kCaptionId, 0, 0, 0, 0});
    // Buttons are stacked upwards from the bottom edge, last item first. With H = 160 and three
    // items they stand at y = 120, 88 and 56, so the height gained by rounding falls between the
    // caption and the first button.
    int y = H - 2 * m_spacing - m_buttonHeight;
    for (int i = n - 1; i >= 0; --i, y -= m_buttonHeight + m_spacing)
      m_layout.push_back({kFirstButtonId + i, (W - bw) / 2, y, bw, m_buttonHeight});
    // The entry with id -1 ends the table. It is complete before MoveWindow, so a layout call
    // caused by the resize would find it filled and not measure again.
    m_layout.push_back({-1, 0, 0, 0, 0});
    MoveWindow(0, 0, W, H, FALSE);
  }
  CGameDlg::LayoutControls();
}

const ControlLayout* CSelectDlg::GetControlLayout() {
  static const ControlLayout kEnd[] = {{-1, 0, 0, 0, 0}};
  // Until the table is built the answer is a list holding just its end mark. The pointer leads
  // into m_layout and holds as long as that vector is not changed.
  return m_layout.empty() ? kEnd : m_layout.data();
}

void CSelectDlg::DrawBackground(CDC* dc) {
  if (m_background < 0) {
    CTavoDlg::DrawBackground(dc);
    return;
  }
  // The sprite carries the image's own colours and is drawn true-colour, so
  // there is no palette to select into the DC around the drawing.
  CPhasedSprite* grid = CreatePhasedSprite(m_background, 3, 3, true, kOwnPalette);
  if (!grid) return;
  CRect client;
  GetClientRect(&client);
  // Tiled as the message box is: middle rows stop short of the bottom band,
  // as middle columns do of the right one, since the edge pieces are laid
  // over that band whole and a row started in it would never be seen.
  DrawGridTiles(dc, grid, client.Width(), client.Height());
  grid->Release();
}

void CSelectDlg::OnItem(int buttonId) {
  const int i = buttonId - kFirstButtonId;
  if (i < 0 || i >= static_cast<int>(m_items.size())) return;
  // The callback works on a copy, so a value it changes counts for this click alone; if it returns
  // 0 the change is dropped and the item keeps its own result.
  int value = m_items[static_cast<std::size_t>(i)]->result;
  if (m_callback && m_callback(buttonId, &value) == 0) return;
  EndDialog(value);
}

BOOL CSelectDlg::OnCmdMsg(UINT id, int code) {
  // The whole range of ten ids is taken here, even with fewer items; OnItem ignores an id that has
  // no item.
  if (code == BN_CLICKED && static_cast<int>(id) >= kFirstButtonId &&
      static_cast<int>(id) < kFirstButtonId + kMaxItems) {
    OnItem(static_cast<int>(id));
    return TRUE;
  }
  return CTavoDlg::OnCmdMsg(id, code);
}
