/*
 * Shows nine save slots as picture buttons and lets the player pick one to load or to save.
 * CSaveInfoDIB reads a slot's header and paints the button picture, marks and texts into one
 * sprite with four phases; InitSlots puts these sprites on the buttons, and CSlotDlg passes clicks
 * to OnSlot of the dialog in use. The load dialog accepts readable saves, while the save dialog
 * asks before overwriting one and also takes a comment. No game is loaded or written here: the
 * choice is left in m_selected and the dialog ends with IDOK.
 */
#include "ui/SlotDlg.h"

#include <cstdio>
#include <cstring>

#include "app/GameDoc.h"
#include "app/TavoDoc.h"
#include "engine/GameFile.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "ui/DialogHost.h"
#include "ui/GameMessageBox.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"
#include "world/SaveFile.h"

IMPLEMENT_DYNCREATE(CSaveInfoDIB, CPhasedSprite)
IMPLEMENT_DYNAMIC(CSlotDlg, CTavoDlg)
IMPLEMENT_DYNAMIC(CLoadDlg, CSlotDlg)

namespace {

constexpr const char* kUnusable = "不能使用";
// The game's own words on the cancel button of both slot dialogs, the load
// dialog's too: kept as written, though they read as "cancel the save". Too
// long for one line of the button, they break between their two words
// (取消 / 儲存數據), never inside 儲存.
constexpr const char* kCancelText = "取消\n儲存數據";
constexpr const char* kOverwrite = "覆蓋檔案，\n可以嗎？";  // 覆蓋檔案，\n可以嗎？
constexpr const char* kComment = "註解：";

// The range of first bytes of a two-byte Big5 character; a byte outside it is counted as a
// character of its own.
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

}  // namespace

// Cuts by stepping over whole characters, two bytes after a lead byte and one otherwise. Five
// two-byte characters with a limit of 9 give n = 2, 4, 6, 8; the fifth would need byte 9, which is
// past the limit, so 8 bytes are returned. Null text or a limit of 0 or less gives an empty
// string.
CString CutBig5(const char* text, int bytes) {
  if (!text || bytes <= 0) return CString();
  int n = 0;
  while (text[n] && n < bytes) {
    const bool lead = IsLeadByte(static_cast<unsigned char>(text[n]));
    if (lead && (n + 1 >= bytes || !text[n + 1])) break;  // half a character stays out
    n += lead ? 2 : 1;
  }
  return CString(text, n);
}

// ================================================================ CSaveInfoDIB

CSaveInfoDIB::CSaveInfoDIB() {
  // The sprite makes a font of its own from the description of the application's font 0, and falls
  // back to a 16-high Big5 face when there is none to describe.
  LOGFONT lf{};
  bool made = false;
  if (CFont* app = GetDialogHost().GetAppFont(0)) made = app->GetLogFont(&lf) != 0;
  if (!made) {
    lf.lfHeight = 16;
    lf.lfCharSet = CHINESEBIG5_CHARSET;
    // Copying one byte less than the field leaves its last byte at the zero set by lf{}, so the
    // name stays terminated.
    std::strncpy(lf.lfFaceName, "細明體", sizeof lf.lfFaceName - 1);
  }
  m_font.CreateFontIndirect(&lf);
}

CSaveInfoDIB::~CSaveInfoDIB() = default;

// FALSE for a file that cannot be opened, which leaves the slot with the plain button picture. A
// file that opens but has no readable header still gets a face, marked with kUnusable.
BOOL CSaveInfoDIB::LoadSlot(int slot, int buttonImage) {
  CGameFile file;
  if (!file.Open(FormatSaveFileName(slot), CGameFile::modeRead)) return FALSE;
  return DrawFromFile(file, slot, buttonImage);
}

// Null and empty texts are skipped, so callers need not test a missing status. The rectangle comes
// by value, and its address can be handed on without touching the caller's.
void CSaveInfoDIB::DrawText(CDC* dc, const char* text, RECT r, UINT format) {
  if (text && *text) dc->DrawText(text, -1, &r, format);
}

void CSaveInfoDIB::DrawMark(int image, int x, int y) {
  // An image that cannot be made leaves its mark out and the rest of the face goes on.
  CSprite* mark = CreateImageSprite(image, true, kOwnPalette);
  if (!mark) return;
  const bool locked = mark->LockBits();
  mark->Blit(this, x, y, mark->GetWidth(), mark->GetHeight(), 0, 0, mark->m_colorKey);
  // Unlocked only if the lock was obtained, to keep the calls in pairs.
  if (locked) mark->UnlockBits();
  mark->Release();
}

BOOL CSaveInfoDIB::DrawFromFile(CGameFile& file, int slot, int buttonImage) {
  if (slot < 0 || slot > 8) return FALSE;
  m_slot = slot;
  CSaveHeader header;
  // An unreadable header is no failure: full stays false, the face is still painted, and info,
  // which was never filled, is not used after that.
  const bool full = header.Read(file) != FALSE;
  SaveSlotInfo info;
  if (full) header.GetSlotInfo(info);

  // The button picture underneath, in its own palette and size.
  CSprite* button = CreateImageSprite(buttonImage, true, kOwnPalette);
  if (!button) return FALSE;
  const int width = button->GetWidth(), height = button->GetHeight();
  const bool made = CreateWithPalette(GetImagePalette(buttonImage), width, height, 0);
  if (made) {
    const bool locked = button->LockBits();
    // Copied without a colour key, so that every pixel of the button picture arrives, the
    // transparent ones included.
    button->Blit(this, 0, 0, width, height, 0, 0, CSprite::kNoKey);
    if (locked) button->UnlockBits();
    m_colorKey = kKeyUnknown;  // the button's own transparent corner
    OnBitsChanged();
  }
  // Released before made is tested, so that the failing way out does not keep the button picture.
  button->Release();
  if (!made) return FALSE;

  // Pictures first (drawn on the pixels), then the texts through a DC.
  auto shift = [](int p) { return POINT{kPhaseWidth * p + (p == 1 ? 2 : 0), p == 1 ? 2 : 0}; };
  // shift gives the origin of phase p. Phase 1 is moved 2 pixels right and down, so a mark at 49,
  // 9 lands at kPhaseWidth + 51, 11 there.
  if (full)
    for (int p = 0; p < 4; ++p) {
      const POINT o = shift(p);
      DrawMark(7744 + slot, o.x + 49, o.y + 9);
      DrawMark(info.valuesHidden ? 7735 : 7734, o.x + 49, o.y + 32);
      DrawMark(info.eventsOff ? 7736 : 7738, o.x + 71, o.y + 32);
      // The badge depends on the button picture, 7740 in the load dialog and 7741 in the save
      // dialog; with another picture there is none.
      int badge = -1;
      if (buttonImage == 7740) badge = info.missionsOn == 1 ? 7739 : 7737;
      if (buttonImage == 7741) badge = info.missionsOn == 1 ? 7743 : 7742;
      if (badge != -1) DrawMark(badge, o.x + 71, o.y + 8);
    }

  CDC* dc = GetDC(nullptr);
  if (!dc) return FALSE;
  CFont* oldFont = dc->SelectObject(&m_font);
  dc->SetTextColor(kTextColor);
  dc->SetBkMode(TRANSPARENT);
  char scenario[16] = {}, date[32] = {}, day[24] = {}, time[24] = {};
  if (full) {
    // Values 101 to 105 have their own form: 103 becomes EXS3, while 12 becomes S012.
    if (info.scenarioValue >= 101 && info.scenarioValue <= 105)
      std::snprintf(scenario, sizeof scenario, "EXS%1d", info.scenarioValue - 100);
    else
      std::snprintf(scenario, sizeof scenario, "S%03d", info.scenarioValue);
    std::snprintf(date, sizeof date, "%3d年%02d月", info.gameYear, info.gameMonth);  // 年 月
    std::snprintf(day, sizeof day, "%4d/%02d/%02d", info.year, info.month, info.day);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", info.hour, info.minute, info.second);
  }
  // Names and comments from a file are cut at their field, on whole characters.
  const CString name = full ? CutBig5(info.name, 9) : CString();
  const CString comment = full ? CutBig5(info.comment, 20) : CString();
  const char* status = full ? StatusName(info.status) : nullptr;
  for (int p = 0; p < 4; ++p) {
    const POINT o = shift(p);
    auto at = [&](int l, int t, int r, int b) { return RECT{o.x + l, o.y + t, o.x + r, o.y + b}; };
    if (!full) {
      DrawText(dc, kUnusable, at(12, 76, 172, 92), DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOCLIP);
      continue;
    }
    DrawText(dc, scenario, at(12, 32, 44, 48), m_format);
    DrawText(dc, name, at(36, 52, 100, 68), m_format);
    DrawText(dc, status, at(116, 52, 148, 68), m_format);
    DrawText(dc, date, at(92, 32, 172, 48), m_format);
    DrawText(dc, comment, at(12, 76, 172, 92), m_format);
    DrawText(dc, day, at(16, 96, 96, 112), m_format);
    DrawText(dc, time, at(108, 96, 172, 112), m_format);
  }
  // m_font is taken out of the DC before the DC is given back, since a font should not stay
  // selected beyond its use. The result of SyncFromDC is kept until then, so a failure also passes
  // through ReleaseDC.
  dc->SelectObject(oldFont);
  const bool synced = SyncFromDC();
  ReleaseDC();
  if (!synced) return FALSE;
  // The finished picture is one row of four columns, one for each phase painted above.
  SetRowCount(1);
  SetColumnCount(4);
  return TRUE;
}

// =================================================================== CSlotDlg

const ControlLayout* CSlotDlg::GetControlLayout() {
  static const ControlLayout kLayout[] = {
      {IDCANCEL, 512, 436, 72, 32},   {2200, 16, 40, 188, 124},   {2201, 208, 40, 188, 124},
      {2202, 400, 40, 188, 124},      {2203, 16, 168, 188, 124},  {2204, 208, 168, 188, 124},
      {2205, 400, 168, 188, 124},     {2206, 16, 296, 188, 124},  {2207, 208, 296, 188, 124},
      {2208, 400, 296, 188, 124},     {CLoadDlg::kPictureId, 0, 0, 0, 0},
      {CSaveDlg::kCommentId, 416, 12, 164, 16},
      {CSaveDlg::kCommentLabelId, 352, 10, 60, 20},
      {-1, 0, 0, 0, 0}};
  return kLayout;
}

BOOL CSlotDlg::GetControlHelpText(int id, CString& text) {
  if (id != IDCANCEL) return FALSE;
  text = GetMessageText(37002, 0);
  return TRUE;
}

BOOL CSlotDlg::OnCmdMsg(UINT id, int code) {
  // The distance from kFirstSlotId is the slot number; ids outside the nine slots go on to the
  // base class.
  const int n = static_cast<int>(id) - kFirstSlotId;
  if (code == BN_CLICKED && n >= 0 && n < kSlotCount) {
    OnSlot(n);
    return TRUE;
  }
  return CTavoDlg::OnCmdMsg(id, code);
}

void CSlotDlg::InitSlots(int buttonImage) {
  m_cancel.SetImage(3513, TRUE, TRUE);
  m_cancel.SetWindowText(kCancelText);
  for (int n = 0; n < kSlotCount; ++n) {
    auto* face = new CSaveInfoDIB;
    // The reference taken here is given back on the failing path below; on the other path the
    // button goes on using the face.
    face->AddRef();
    if (face->LoadSlot(n, buttonImage)) {
      m_slots[n].SetSprite(face, 1, FALSE, TRUE);
      m_faces[n] = TRUE;
    } else {
      face->Release();
      // Without a face the slot shows the bare button picture, and m_faces records it for the load
      // dialog.
      m_slots[n].SetRegionMode(1, FALSE);
      m_slots[n].SetImage(buttonImage);
      m_faces[n] = FALSE;
    }
  }
}

// =================================================================== CLoadDlg

CLoadDlg::CLoadDlg(CWnd* parent) : CSlotDlg(91, 214, kDlgTitleBar | kDlgTitleButtons, kIDD, parent) {}

CLoadDlg::CLoadDlg(int frameImage, int titleImage, int style, CWnd* parent)
    : CSlotDlg(frameImage, titleImage, style, kIDD, parent) {}

BOOL CLoadDlg::OnInitDialog() {
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  for (int n = 0; n < kSlotCount; ++n) m_slots[n].SubclassDlgItem(kFirstSlotId + n, this);
  m_picture.SubclassDlgItem(kPictureId, this);
  CTavoDlg::OnInitDialog();
  // Stays -1 unless OnSlot accepts a slot, so a cancelled dialog leaves no valid slot number
  // behind.
  m_selected = -1;
  m_picture.SetImageId(2958);
  InitSlots(7740);
  // A slot is chosen only when it holds a readable save.
  for (int n = 0; n < kSlotCount; ++n) {
    CString why;
    const BOOL usable = GetSaveSlotText(why, n);
    // Both tests must hold: the save is readable and its face was painted. InitSlots has to run
    // before this, as it fills m_faces.
    m_slots[n].EnableWindow(usable && m_faces[n]);
  }
  return TRUE;
}

void CLoadDlg::OnSlot(int n) {
  CString why;
  // Asked again at the click, because the file may have changed since the dialog opened. If it is
  // no longer usable the dialog stays open.
  if (!GetSaveSlotText(why, n)) return;
  m_selected = n;
  EndDialog(IDOK);
}

// =================================================================== CSaveDlg

CSaveDlg::CSaveDlg(CWnd* parent) : CSlotDlg(92, 215, kDlgTitleBar | kDlgTitleButtons, kIDD, parent) {}

BOOL CSaveDlg::OnInitDialog() {
  m_cancel.SubclassDlgItem(IDCANCEL, this);
  for (int n = 0; n < kSlotCount; ++n) m_slots[n].SubclassDlgItem(kFirstSlotId + n, this);
  m_edit.SubclassDlgItem(kCommentId, this);
  m_label.SubclassDlgItem(kCommentLabelId, this);
  CTavoDlg::OnInitDialog();
  m_selected = -1;
  m_label.SetTextColor(CSaveInfoDIB::kTextColor, FALSE);
  m_label.SetBkMode(TRANSPARENT, FALSE);
  m_label.SetText(kComment);
  // The edit field is used only if its window was attached; without it the slots still work and
  // the comment is saved empty.
  if (m_edit.m_hWnd) {
    m_edit.AttachImeContext();
    m_edit.LimitText(kCommentBytes);
    m_edit.ShowWindow(SW_SHOW);
    m_edit.EnableWindow(TRUE);
  }
  m_comment.Empty();
  // The last comment of the game is offered again; without a record or a comment the field starts
  // empty.
  if (CGameRecord* record = GetRecord(); record && record->HasComment()) record->GetComment(m_comment);
  m_comment.TrimRight();
  m_comment = CutBig5(m_comment, kCommentBytes);
  InitSlots(7741);
  if (m_edit.m_hWnd) {
    m_edit.SetWindowText(m_comment);
    m_edit.SetFocus();
    // Selects the whole text, so that typing replaces the old comment.
    m_edit.SetSel(0, -1);
  }
  return FALSE;  // the focus is in the comment
}

void CSaveDlg::OnSlot(int n) {
  CString why;
  // A slot that holds a readable save is overwritten only when the player agrees.
  if (GetSaveSlotText(why, n) && ShowGameMessageBox(kOverwrite, MB_OKCANCEL, 0) != IDOK) return;
  // Nothing has been changed up to this point, so declining the question leaves the dialog as it
  // was.
  m_selected = n;
  m_cancel.EnableWindow(FALSE);
  CString typed;
  if (m_edit.m_hWnd) m_edit.GetWindowText(typed);
  // Cut on whole characters once more, in case the typed text ends in half a character at the
  // limit.
  m_comment = CutBig5(typed, kCommentBytes);
  // Stored before EndDialog, so the record already carries the new comment when DoModal returns.
  if (CGameRecord* record = GetRecord()) record->SetComment(m_comment);
  EndDialog(IDOK);
}
