/*
 * Builds the controls of an information window from the table its class supplies and gives the
 * derived windows the means to fill them. InitControls walks the table once, creating the controls
 * and recording their places for the layout; the setters later find a control by its id. Texts are
 * measured in bytes of 8 pixels, so a control's width in the table decides how much of a text it
 * shows. Other windows are opened through the manager that keeps this one, or by a list request
 * when there is none.
 */
#include "ui/InfoDlg.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageFormat.h"
#include "engine/MessageManager.h"
#include "engine/PhasedImage.h"
#include "platform/text/Big5.h"
#include "ui/ColorCtrl.h"
#include "ui/CustomSlider.h"
#include "ui/InfoWindowManager.h"
#include "ui/ListDlgBase.h"
#include "world/Bushou.h"
#include "world/GameObject.h"

IMPLEMENT_DYNAMIC(CInfoDlg, CTavoDlg)

namespace {
constexpr COLORREF kFieldText = RGB(24, 16, 8);
constexpr COLORREF kFieldBack = RGB(240, 232, 208);
constexpr COLORREF kCaptionText = RGB(80, 40, 8);
constexpr COLORREF kPanelText = RGB(248, 248, 248);
constexpr int kByteWidth = 8;  // a single-byte character of the 16-pixel font
constexpr int kLineHeight = 16;

bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// The words on the windows' picture buttons.
const char* ButtonCaption(int id) {
  // An id without words gives an empty string, not null: InitControls passes the result on and
  // tests its first character.
  switch (id) {
    case IDOK:
      return "確定";
    case 4640:
    case 4935:
      return "寶物";
    case 2322:  // its picture carries the word, as the treasure dialogs show it
      return "";
    case 4641:
    case 2321:
    case 4934:
      return "裝備";
    case 4642:
    case 2320:
    case 4933:
      return "特技";
    case 4643:
    case 2319:
    case 4932:
      return "列傳";
    case IDCANCEL:
      return "取消";
    case 4873:
      return "都市";
    case 4874:
    case 4698:
      return "武將";
    case 1261:
      return "都市";
    case 1262:
      return "勢力";
    case 1243:
      return "所在地";
    case 1245:
      return "皇帝";
    case 1246:
      return "特產";
    case 1247:
      return "商人";
    case 1248:
      return "豐收";
    case 1249:
      return "疫病";
    case 1250:
      return "蝗災";
    case 1251:
      return "颱風";
    case 1252:
      return "洪水";
    case 1253:
      return "大雪";
    case 1254:
      return "疊圖";
    case 4871:
      return "兵器";
    default:
      return "";
  }
}
}  // namespace

namespace infotext {

// Copies whole characters until the next would pass the limit. With a limit of 5 and three
// double-byte characters, the sizes run 2, 4, then 6, so 4 bytes are returned. A lead byte
// directly before the terminator counts as one byte, so the walk cannot step over the end.
CString CutToBytes(const char* text, int bytes) {
  if (!text) return CString();
  std::string out;
  for (const char* p = text; *p;) {
    const int n = IsLeadByte(static_cast<unsigned char>(*p)) && p[1] ? 2 : 1;
    if (static_cast<int>(out.size()) + n > bytes) break;
    out.append(p, static_cast<std::size_t>(n));
    p += n;
  }
  return CString(out.c_str());
}

// The limit is at least 2, as a double-byte character could not fit a shorter line.
CString WrapToBytes(const char* text, int bytes) {
  if (!text) return CString();
  return WrapToBoxText(text, std::max(bytes, 2));
}

}  // namespace infotext

// ---------------------------------------------------------------- pictures

void CInfoPicture::SetGrey(bool grey) {
  if (m_grey == grey) return;
  m_grey = grey;
  if (m_hWnd) Invalidate(TRUE);
}

BOOL CInfoPicture::UseImage(int image) {
  // The number alone is not enough: an image whose sprite is not there is loaded again even when
  // the number is the same.
  if (image == m_image && m_pSprite) return TRUE;
  m_image = image;
  return SetImageId(image);
}

// Greyed: the picture's own area in dim greys, so what is missing reads at
// a glance.
void CInfoPicture::AdjustComposite(CDIB* canvas, const RECT& at) {
  if (!m_grey) return;
  const int w = canvas->GetWidth(), h = canvas->GetHeight();
  // The loops are clipped to the canvas, since the picture may lie partly outside it.
  for (int y = std::max<int>(0, at.top); y < std::min<int>(at.bottom, h); ++y) {
    BYTE* row = canvas->GetPixelAddress(0, y);
    if (!row) continue;
    for (int x = std::max<int>(0, at.left); x < std::min<int>(at.right, w); ++x) {
      // A pixel is 16 bits, low byte first, with five bits each for red, green and blue.
      const unsigned p = row[2 * x] | (row[2 * x + 1] << 8);
      const unsigned r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
      // Weighted brightness, halved and raised by 8, so the greys stay between 8 and 23 of 31.
      // White gives 31 / 2 + 8 = 23, black gives 8, and full red gives 930 / 100 = 9, then 4 + 8 =
      // 12.
      const unsigned grey = ((r * 30 + g * 59 + b * 11) / 100) / 2 + 8;
      const unsigned out = (grey << 10) | (grey << 5) | grey;
      row[2 * x] = static_cast<BYTE>(out);
      row[2 * x + 1] = static_cast<BYTE>(out >> 8);
    }
  }
}

void CInfoPanel::SetPanel(int background, const char* text, int x, int y) {
  m_background = background;
  m_text = text ? text : "";
  m_at = POINT{x, y};
  if (m_hWnd) Invalidate(TRUE);
}

void CInfoPanel::OnPaint() {
  CPaintDC dc(this);
  // The image is created for this paint and released once drawn; an invalid number leaves the text
  // without a picture.
  if (CDIB* image = IsValidImageId(m_background) ? CreateImageDIB(m_background, true, kOwnPalette) : nullptr) {
    DrawImageAt(&dc, image, 0, 0);
    image->Release();
  }
  if (m_text.IsEmpty()) return;
  CWnd* parent = GetParent();
  // The panel writes in its parent's font, and in the device context's own font if the parent has
  // none.
  CFont* font = parent ? CFont::FromHandle(parent->GetFont()) : nullptr;
  CFont* old = font ? dc.SelectObject(font) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(kPanelText);
  dc.TextOut(m_at.x, m_at.y, m_text);
  if (old) dc.SelectObject(old);
}

// ---------------------------------------------------------------- the base

CInfoDlg::CInfoDlg(int frameImage, int titleImage, UINT idd) : CTavoDlg(frameImage, titleImage, kStyle, idd, nullptr) {}
CInfoDlg::CInfoDlg(int frameImage, int titleImage, int style, UINT idd, CWnd* parent)
    : CTavoDlg(frameImage, titleImage, style, idd, parent) {}
CInfoDlg::~CInfoDlg() = default;

const CInfoDlg::Control* CInfoDlg::FindControl(int id) const {
  // The table ends at the row with id -1; a null table simply finds nothing.
  for (const Control* c = GetControls(); c && c->id != -1; ++c)
    if (c->id == id) return c;
  return nullptr;
}

BOOL CInfoDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  // A window the player has never placed opens over the middle of the game
  // screen, each one a step down from the last, not in the corner.
  if (GetWindowInt("Pos", -1) == -1) {
    static int s_cascade = 0;
    // The counter is shared by all windows of this family. Steps run 0, 24, up to 120, and the
    // seventh window starts again at 0.
    const int step = 24 * (s_cascade++ % 6);
    CRect me;
    GetWindowRect(&me);
    const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1024 wide, a window 400 wide opens at 312 - 60 = 252, the next one at 276. The
    // inner max keeps the upper bound from falling below 0, which std::clamp does not allow, so a
    // window wider than the screen opens at 0.
    const int x = std::clamp((sw - me.Width()) / 2 - 60 + step, 0, std::max(0, sw - me.Width()));
    const int y = std::clamp((sh - me.Height()) / 2 - 60 + step, 0, std::max(0, sh - me.Height()));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return TRUE;
}

BOOL CInfoDlg::InitControls() {
  // Both lists are rebuilt from the start, so a repeated call does not add the rows twice.
  m_layout.clear();
  m_items.clear();
  for (const Control* c = GetControls(); c && c->id != -1; ++c) {
    const CRect r(c->x, c->y, c->x + c->cx, c->y + c->cy);
    const UINT id = static_cast<UINT>(c->id);
    std::unique_ptr<CWnd> item;
    switch (c->kind) {
      case kText: {
        auto text = std::make_unique<CColorStatic>();
        if (!text->CreateStatic("", WS_VISIBLE | (c->cy <= kLineHeight ? 0x200u : 0u), r, this, id)) return FALSE;
        text->SetTextColor(kFieldText, FALSE);
        text->SetBkColor(kFieldBack, FALSE);
        text->SetBkMode(2, FALSE);
        item = std::move(text);
        break;
      }
      case kPicture: {
        auto picture = std::make_unique<CInfoPicture>();
        // Without SS_NOTIFY a static lets the mouse through to the dialog, so only pictures that
        // ask for it get clicks of their own.
        if (!picture->Create("Static", "", WS_VISIBLE | (PictureNotifies(c->id) ? SS_NOTIFY : 0u), r, this, id))
          return FALSE;
        picture->SetDrawMode(1, FALSE);
        if (c->image >= 0) picture->UseImage(c->image);
        item = std::move(picture);
        break;
      }
      // Both kinds share one set-up through the CDIBButton pointer and differ only in the object
      // made.
      case kButton:
      case kRadio: {
        std::unique_ptr<CDIBButton> button;
        if (c->kind == kRadio)
          button = std::make_unique<CDIBRadioButton>();
        else
          button = std::make_unique<CDIBButton>();
        const char* caption = ButtonCaption(c->id);
        if (!button->CreateButton(caption, WS_VISIBLE, r, this, id)) return FALSE;
        button->SetTextColor(RGB(248, 248, 248), FALSE);
        if (c->image >= 0) button->SetImage(c->image, FALSE, *caption ? TRUE : FALSE);
        item = std::move(button);
        break;
      }
      case kBar: {
        auto bar = std::make_unique<CValueCtrl>();
        // The bar's window is created first by its window class and then attached to the object.
        // If either step fails the bar is left out and the loop goes on, whereas the other kinds
        // end the whole set-up.
        HWND made =
            ::CreateWindowEx(0, "LURN_ValueCtrl", "", WS_CHILD | WS_VISIBLE, r.left, r.top, r.Width(), r.Height(),
                             m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
        if (made && bar->AttachDlgItem(c->id, this)) {
          bar->SetRange(0, 110);
          item = std::move(bar);
        }
        break;
      }
      case kPanel: {
        auto panel = std::make_unique<CInfoPanel>();
        if (!panel->Create("Static", "", WS_VISIBLE, r, this, id)) return FALSE;
        item = std::move(panel);
        break;
      }
      // A control made by the window itself comes here: no object is created, but its place still
      // enters the layout below.
      default:
        break;
    }
    // m_items owns the control objects, while the setters reach them through their window handles.
    if (item) m_items.push_back(std::move(item));
    m_layout.push_back(ControlLayout{c->id, c->x, c->y, c->cx, c->cy});
  }
  // The closing row marks the end for readers of GetControlLayout, which hands out a bare pointer
  // without a count.
  m_layout.push_back(ControlLayout{-1, 0, 0, 0, 0});
  return TRUE;
}

// A control without a help message answers FALSE; one whose message text is not found still
// answers TRUE, with an empty text.
BOOL CInfoDlg::GetControlHelpText(int id, CString& text) {
  const int message = GetHelpMessage(id);
  if (message < 0) return FALSE;
  const char* t = GetMessageText(static_cast<DWORD>(message), 0);
  text = t ? t : "";
  return TRUE;
}

void CInfoDlg::DrawBackground(CDC* dc) {
  // The base draws first, so that the captions lie on top of the frame. Their places count from
  // the client area's corner, and a null text ends the table.
  CTavoDlg::DrawBackground(dc);
  const Caption* caption = GetCaptions();
  if (!caption) return;
  CRect area;
  GetClientArea(&area, m_style);
  CFont* old = m_font.GetSafeHandle() ? dc->SelectObject(&m_font) : nullptr;
  dc->SetBkMode(TRANSPARENT);
  dc->SetTextColor(kCaptionText);
  for (; caption->text; ++caption) dc->TextOut(area.left + caption->x, area.top + caption->y, caption->text);
  if (old) dc->SelectObject(old);
}

CString CInfoDlg::GetItemText(int id) {
  CString text;
  if (CWnd* item = GetDlgItem(id)) item->GetWindowText(text);
  return text;
}
CInfoPicture* CInfoDlg::GetPicture(int id) {
  // FromHandlePermanent finds only windows attached to an object, and the cast rejects another
  // kind of control, so callers get null for a wrong id. The three getters below work the same
  // way.
  return dynamic_cast<CInfoPicture*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
}
CDIBButton* CInfoDlg::GetButton(int id) {
  return dynamic_cast<CDIBButton*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
}
CValueCtrl* CInfoDlg::GetBar(int id) {
  return dynamic_cast<CValueCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
}
CInfoPanel* CInfoDlg::GetPanel(int id) {
  return dynamic_cast<CInfoPanel*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, id)));
}
bool CInfoDlg::IsItemVisible(int id) {
  HWND item = ::GetDlgItem(m_hWnd, id);
  // IsWindowVisible also looks at the parents, so the answer is false for every control while the
  // dialog itself is hidden.
  return item && ::IsWindowVisible(item);
}
bool CInfoDlg::IsItemEnabled(int id) {
  HWND item = ::GetDlgItem(m_hWnd, id);
  return item && ::IsWindowEnabled(item);
}

void CInfoDlg::SetItemText(int id, const char* text) {
  CWnd* item = GetDlgItem(id);
  const Control* c = FindControl(id);
  // The size comes from the table row, so an id that has a window but no row is left unchanged.
  if (!item || !c) return;
  // A control 100 pixels wide takes 100 / 8 = 12 bytes, which is six double-byte characters.
  const int bytes = c->cx / kByteWidth;
  const CString shown = c->cy <= kLineHeight ? infotext::CutToBytes(text, bytes) : infotext::WrapToBytes(text, bytes);
  CString old;
  item->GetWindowText(old);
  // An unchanged text is not set again, which spares a repaint at each refresh.
  if (old != shown) item->SetWindowText(shown);
}

void CInfoDlg::SetItemFormat(int id, const char* format, ...) {
  char buffer[128];
  va_list args;
  va_start(args, format);
  // At most 127 bytes and the terminator are kept; a longer result is cut before SetItemText fits
  // it to the control.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  SetItemText(id, buffer);
}

void CInfoDlg::ShowItem(int id, bool show) {
  if (CWnd* item = GetDlgItem(id)) item->ShowWindow(show ? SW_SHOWNA : SW_HIDE);
}

void CInfoDlg::EnableItem(int id, bool enable) {
  if (CWnd* item = GetDlgItem(id)) item->EnableWindow(enable ? TRUE : FALSE);
}

void CInfoDlg::SetPictureImage(int id, int image) {
  CInfoPicture* picture = GetPicture(id);
  if (!picture) return;
  // Hiding leaves the loaded image in place, so showing the same number again needs no new load.
  if (image < 0) {
    picture->ShowWindow(SW_HIDE);
    return;
  }
  // The image is changed before the picture is shown, so the old one does not appear for a moment.
  picture->UseImage(image);
  picture->ShowWindow(SW_SHOWNA);
}

// A charisma bonus of 100 or more has no room for its sign.
void CInfoDlg::SetAbilityTexts(int firstId, CBushou* b) {
  ItemBonusRecord bonus;
  b->ComputeItemBonuses(&bonus);
  // The four texts must have consecutive ids in this order. An ability of 85 with a bonus of 7
  // reads " 85(+ 7)", eight bytes.
  SetItemFormat(firstId, "%3d(+%2d)", b->GetWar(), static_cast<int>(bonus.war));
  SetItemFormat(firstId + 1, "%3d(+%2d)", b->GetIntelligence(), static_cast<int>(bonus.intelligence));
  SetItemFormat(firstId + 2, "%3d(+%2d)", b->GetPolitics(), static_cast<int>(bonus.politics));
  // With its sign, a bonus of 100 would make nine bytes; without it the text stays at eight like
  // the others.
  if (bonus.charisma < 100)
    SetItemFormat(firstId + 3, "%3d(+%2d)", b->GetCharisma(), static_cast<int>(bonus.charisma));
  else
    SetItemFormat(firstId + 3, "%3d(%3d)", b->GetCharisma(), static_cast<int>(bonus.charisma));
}

void CInfoDlg::ShowInfoWindow(const char* windowClass, bool open) {
  CInfoWindowManager* manager = CInfoWindowManager::OwnerOf(this);
  CRuntimeClass* cls = CRuntimeClass::FromName(windowClass);
  // A window that no manager keeps, or a class name that is not known, makes this do nothing.
  if (!manager || !cls) return;
  if (open)
    manager->OpenWindow(cls, nullptr, FALSE);
  else
    manager->CloseWindow(cls);
}

void CInfoDlg::ShowInfo(int type, CGameObject* object, const char* windowClass) {
  // The manager sets the focus object even if the class name is unknown, but then opens no window.
  if (CInfoWindowManager* manager = CInfoWindowManager::OwnerOf(this))
    manager->ShowInfo(type, object, CRuntimeClass::FromName(windowClass));
  else
    RequestListInfo(type, object, windowClass);
}

CString FullNameAndStyle(const CGameObject* officer) {
  CString name, style;
  // No officer gives an empty text. Otherwise the space is added even when the style is empty.
  if (!officer) return name;
  officer->GetColumnText(2, name);
  officer->GetColumnText(4, style);
  name += " ";
  name += style;
  return name;
}
