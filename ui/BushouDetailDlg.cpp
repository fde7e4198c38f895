/*
 * Runs the modal dialogs that show an officer in full and ask for a decision about him. The base
 * class lays out the window, fills the fields both dialogs share and opens the officer's
 * information windows; the derived classes supply the remaining fields, the message texts and the
 * answers. OnInitDialog creates the message window first, then calls FillVariant, which puts a
 * picture into it, and SetUpAnswers. A click on an answer goes through OnCmdMsg to OnAnswer, which
 * sets m_result. The service dialog ends there, while the war dialog usually shows a reply and
 * ends after a countdown or a click.
 */
#include "ui/BushouDetailDlg.h"

#include <algorithm>

#include "app/ApplicationServices.h"
#include "app/TavoDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/MessageDIB.h"
#include "engine/MessageFormat.h"
#include "engine/PhasedImage.h"
#include "engine/MessageManager.h"
#include "engine/SoundManager.h"
#include "ui/DIBButton.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameObjectList.h"
#include "world/GameRecord.h"
#include "world/Item.h"
#include "world/Kunshu.h"

namespace {

// The reply's balloon: black words on the field colour, rounded with a
// pointer, placed at the left and centred in height.
constexpr COLORREF kPictureText = RGB(0, 0, 0);
constexpr COLORREF kPictureBack = RGB(240, 232, 208);
constexpr DWORD kPictureStyle = CMessageDIB::kRounded | CMessageDIB::kPointer;
constexpr int kPictureAlignment = 13;

using Base = CBushouDetailBase;

// The abilities and the personal values beside them: control, column.
constexpr struct {
  // The column is the number handed to GetColumnTextPtr. The grade is listed here because both
  // dialogs fill it alike; salary and merit differ and are left to FillVariant.
  int id, column;
} kColumns[] = {{2305, 12}, {2306, 15}, {2307, 18}, {2308, 21},        {2309, 11},
                {2310, 30}, {2311, 52}, {2312, 53}, {Base::kGrade, 27}};

// The answer buttons have no image here, since SetUpAnswers chooses it by dialog and mode. The row
// of kPicture only reserves the place: OnInitDialog creates the message window there itself. A row
// with id -1 ends the table.
const CInfoDlg::Control kControls[] = {{Base::kFace, 'P', 16, 16, 96, 120, -1},
                                       {Base::kFullName, 'T', 16, 144, 104, 16, -1},
                                       {Base::kReading, 'T', 128, 144, 80, 16, -1},
                                       {Base::kStatus, 'T', 60, 188, 32, 16, -1},
                                       // Room for a force's name, its ruler's
                                       // of four characters (8 bytes), which
                                       // the war's variant shows here.
                                       {Base::kPlace, 'T', 148, 188, 64, 16, -1},
                                       {2305, 'T', 60, 228, 24, 16, -1},
                                       {2306, 'T', 60, 252, 24, 16, -1},
                                       {2307, 'T', 60, 276, 24, 16, -1},
                                       {2308, 'T', 60, 300, 24, 16, -1},
                                       {2309, 'T', 144, 228, 40, 16, -1},
                                       {2310, 'T', 144, 252, 40, 16, -1},
                                       {2311, 'T', 144, 276, 40, 16, -1},
                                       {2312, 'T', 144, 300, 40, 16, -1},
                                       {Base::kSalary, 'T', 244, 228, 64, 16, -1},
                                       {Base::kMerit, 'T', 244, 252, 64, 16, -1},
                                       {Base::kGrade, 'T', 244, 276, 64, 16, -1},
                                       {Base::kSoldiers, 'T', 244, 300, 48, 16, -1},
                                       {Base::kNote, 'T', 40, 344, 328, 32, -1},
                                       {Base::kPicture, 'X', 120, 16, 272, 120, -1},
                                       {Base::kBiography, 'B', 328, 176, 72, 24, 3386},
                                       {Base::kSkills, 'B', 328, 208, 72, 24, 3409},
                                       {Base::kEquipment, 'B', 328, 240, 72, 24, 3402},
                                       {Base::kTreasures, 'B', 328, 272, 72, 24, 3379},
                                       {Base::kAnswer0, 'B', 88, 392, 232, 24, -1},
                                       {Base::kAnswer1, 'B', 88, 424, 232, 24, -1},
                                       {Base::kAnswer2, 'B', 88, 456, 232, 24, -1},
                                       {-1, 0, 0, 0, 0, 0, -1}};

// The captions common to both tables; just the one beside kPlace varies. The last entry has no
// comma after it, so each table can go on with its own rows.
#define TAVO_DETAIL_CAPTIONS(place)                                                                                 \
  {20, 188, "身分"}, {108, 188, place}, {20, 228, "武力"}, {20, 252, "智力"}, {20, 276, "政治"}, {20, 300, "魅力"}, \
      {104, 228, "年齡"}, {104, 252, "名聲"}, {104, 276, "性別"}, {104, 300, "健康"}, {204, 228, "俸祿"},           \
      {204, 252, "功績"}, {                                                                                         \
    204, 276, "階級"                                                                                              \
  }
const CInfoDlg::Caption kPeaceCaptions[] = {TAVO_DETAIL_CAPTIONS("所在"), {0, 0, nullptr}};
// The soldiers' caption stands in this table alone, because the other dialog hides that field.
const CInfoDlg::Caption kWarCaptions[] = {TAVO_DETAIL_CAPTIONS("勢力"), {204, 300, "兵數"}, {0, 0, nullptr}};
#undef TAVO_DETAIL_CAPTIONS

// An officer who is not valid gives empty text, so callers can fill fields without checking him
// first.
const char* Column(CBushou* b, int column) { return IsValidBushou(b) ? b->GetColumnTextPtr(column) : ""; }

}  // namespace

// ---------------------------------------------------------------- picture

CDetailMessagePicture::~CDetailMessagePicture() {
  // Both images belong to this window: the picture was taken over in SetPicture, the mark was made
  // in OnPaint.
  if (m_picture) m_picture->Release();
  if (m_mark) m_mark->Release();
}

void CDetailMessagePicture::ShowWaitMark(bool show) {
  if (m_waitMark == show) return;
  m_waitMark = show;
  if (m_hWnd) Invalidate(TRUE);
}

void CDetailMessagePicture::SetPicture(CDIB* picture) {
  // The old picture is released unless the same one is passed again, which would otherwise be
  // freed while still in use.
  if (m_picture && m_picture != picture) m_picture->Release();
  m_picture = picture;
  if (m_hWnd) Invalidate(TRUE);
}

void CDetailMessagePicture::OnPaint() {
  // Made before the early return below, so that the paint request is answered even when there is
  // no canvas; otherwise Windows would go on sending it.
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  // The reply is a speech balloon over the dialog: what lies outside its
  // rounded frame is the dialog's own ground, so the balloon is laid on a
  // copy of that ground (at the left, centred in height: its pointer turns
  // to the officer's face beside it).
  CDIB* canvas = client.Width() > 0 && client.Height() > 0 ? CreateBlankDIB16(client.Width(), client.Height(), 0)
                                                           : nullptr;
  if (!canvas) return;
  if (CDC* cdc = canvas->GetDC(&dc)) {
    PaintParentBackground(this, cdc);
    canvas->SyncFromDC();
  }
  if (m_picture) {
    CRect at(0, 0, m_picture->GetWidth(), m_picture->GetHeight());
    AlignRect(&at, &client, kPictureAlignment);
    // A sprite brings its own colour key, so the ground shows around the balloon; for another kind
    // of image -1 is passed instead.
    const auto* sprite = dynamic_cast<const CSprite*>(m_picture);
    // Unlocked below only if this call did the locking.
    const bool locked = m_picture->LockBits();
    m_picture->Blit(canvas, at.left, at.top, at.Width(), at.Height(), 0, 0, sprite ? sprite->m_colorKey : -1);
    if (locked) m_picture->UnlockBits();
  }
  // Made at the first paint that needs it and kept for later ones.
  if (m_waitMark && !m_mark) m_mark = CreatePhasedSprite(3524, 1, 2, true, kOwnPalette);
  if (m_waitMark && m_mark) {
    // The gold mark stands on a plate of the text's ink: on the pale paper
    // alone it would hardly show.
    const int w = m_mark->GetWidth(), h = m_mark->GetHeight();
    // Leaves 4 pixels to the right and below: in a client area of 272 by 120 a mark of 24 by 16
    // stands at 244, 100.
    const int x = client.right - w - 4, y = client.bottom - h - 4;
    if (CDIB* plate = CreateBlankDIB16(w, h, kPictureText)) {
      const bool locked = m_mark->LockBits();
      m_mark->Blit(plate, 0, 0, w, h, 0, 0, m_mark->m_colorKey);
      if (locked) m_mark->UnlockBits();
      plate->Blit(canvas, x, y, w, h, 0, 0, -1);
      plate->Release();
    }
  }
  canvas->ReleaseDC();
  // The window is drawn in one step from the finished canvas, so the ground does not flash through
  // the balloon.
  DrawImageAt(&dc, canvas, 0, 0);
  canvas->Release();
}

// ---------------------------------------------------------------- the base

CBushouDetailBase::CBushouDetailBase(int frameImage, int titleImage, CBushou* shown, int mode, CWnd* parent)
    : CInfoDlg(frameImage, titleImage, kDlgSkin | kDlgTitleBar | kDlgHelpLine, kIDD, parent),
      m_shown(IsValidBushou(shown) ? shown : NoneBushou()),
      m_mode(mode) {}

CBushouDetailBase::~CBushouDetailBase() = default;

const CInfoDlg::Control* CBushouDetailBase::GetControls() const { return kControls; }
const CInfoDlg::Caption* CBushouDetailBase::GetCaptions() const { return kPeaceCaptions; }
const CInfoDlg::Caption* CWarBushouDetailDlg::GetCaptions() const { return kWarCaptions; }

BOOL CBushouDetailBase::OnInitDialog() {
  // A modal question: centred by the dialog framework, not cascaded as the
  // information windows are.
  CTavoDlg::OnInitDialog();
  const CRect at = LayoutRect(kPicture);
  // If the window cannot be created the dialog still opens; SetPicture and ShowWaitMark check the
  // handle before they repaint.
  if (m_message.Create("Static", "", WS_VISIBLE, at, this, kPicture))
    m_message.SetWindowPos(nullptr, at.left, at.top, at.Width(), at.Height(), SWP_NOZORDER);
  CBushou* b = m_shown;
  const bool valid = IsValidBushou(b);
  if (valid)
    SetPictureImage(kFace, b->GetFaceImageId());
  else
    ShowItem(kFace, false);
  if (valid)
    SetItemText(kFullName, FullNameAndStyle(b));
  else
    SetItemText(kFullName, "---");
  SetItemText(kReading, Column(b, 5));
  SetItemText(kStatus, Column(b, 7));
  for (const auto& row : kColumns) SetItemText(row.id, Column(b, row.column));
  for (int id : {kBiography, kSkills, kEquipment}) EnableItem(id, valid);
  // Matches OpenSubWindow, which opens nothing for an officer without items.
  EnableItem(kTreasures, valid && b->CountItems() > 0);
  // Has to follow the creation of m_message, as it ends by showing a message picture. Being
  // virtual, these two calls belong here and not in the base constructor, where the derived part
  // does not exist yet.
  FillVariant();
  SetUpAnswers();
  return TRUE;
}

void CBushouDetailBase::SetAnswerImage(int id, int image) {
  if (CDIBButton* button = GetButton(id)) button->SetImage(image, TRUE);
}

void CBushouDetailBase::ShowMessagePicture(int message) {
  // MessageText is the derived class's, so the same step serves both dialogs with their own
  // officers in the text. Text and picture are set together to keep GetPictureText true to what is
  // shown.
  const CString text = MessageText(message);
  int pages = 0;
  RECT largest{};
  CDIB* picture =
      CreatePhasedMessageDIB(&pages, &largest, text, 3, kPictureStyle, kPictureText, kPictureBack, nullptr);
  m_message.SetText(text);
  // Hands the picture over; m_message releases the one before it.
  m_message.SetPicture(picture);
}

CString CBushouDetailBase::GetPictureText() const { return m_message.GetText(); }

CInfoWindowKeeper* CBushouDetailBase::Keeper() {
  // A keeper set by SetInfoKeeper goes before the active document's. With neither the result is
  // null, which both callers check.
  if (m_keeper) return m_keeper;
  CTavoDoc* doc = GetActiveTavoDoc();
  return doc ? &doc->GetInfoWindows() : nullptr;
}

void CBushouDetailBase::OpenSubWindow(int id) {
  CInfoWindowKeeper* keeper = Keeper();
  if (!keeper || !IsValidBushou(m_shown)) return;
  int type = TYPE_BUSHOU;
  CGameObject* object = m_shown;
  const char* window = nullptr;
  switch (id) {
    case kBiography:
      window = "CBushouRetsudenInfoDlg";
      break;
    case kSkills:
      window = "CBushouSkillInfoDlg";
      break;
    case kEquipment:
      window = "CBushouHeikaItemInfoDlg";
      break;
    // Reached for kTreasures, the one remaining id OnCmdMsg sends. One item opens its own window
    // with the item as the object; two or more open the list window with the officer as the
    // object.
    default: {
      CItemList items(10);
      const int count = m_shown->CollectItems(items);
      if (count <= 0) return;
      if (count == 1) {
        type = TYPE_ITEM;
        object = items.GetHead();
        window = "CItemInfoDlg";
      } else {
        window = "CBushouItemListInfoDlg";
      }
      break;
    }
  }
  // The object has to be set before Open, which is given nothing but the window's name.
  keeper->SetFocus(type, object);
  keeper->MarkChanged(type);
  keeper->Open(window, false);
}

// His windows go with the dialog, however it ends.
void CBushouDetailBase::CloseSubWindows() {
  CInfoWindowKeeper* keeper = Keeper();
  // The names below must cover every window OpenSubWindow can open; one added there and not here
  // would stay open after the dialog.
  if (!keeper) return;
  for (const char* name : {"CBushouRetsudenInfoDlg", "CBushouSkillInfoDlg", "CBushouHeikaItemInfoDlg", "CItemInfoDlg",
                           "CBushouItemListInfoDlg"})
    keeper->Close(name);
}

// The officer's window buttons, the same in both dialogs.
int CBushouDetailBase::GetHelpMessage(int id) {
  // Counts on the four button ids being consecutive: kEquipment, 2321, gives 37004 + 2 = 37006.
  return id >= kBiography && id <= kTreasures ? 37004 + (id - kBiography) : -1;
}

BOOL CBushouDetailBase::OnCmdMsg(UINT id, int code) {
  if (code == BN_CLICKED) {
    const int n = static_cast<int>(id);
    if (n >= kBiography && n <= kTreasures) {
      OpenSubWindow(n);
      return TRUE;
    }
    // Also a range test, so the three answer ids must stay next to each other.
    if (n >= kAnswer0 && n <= kAnswer2) {
      OnAnswer(n);
      return TRUE;
    }
  }
  return CInfoDlg::OnCmdMsg(id, code);
}

void CBushouDetailBase::OnDestroy() {
  CloseSubWindows();
  CInfoDlg::OnDestroy();
}

// ---------------------------------------------------------------- taking into service

CBushouDetailDlg::CBushouDetailDlg(CBushou* asking, CBushou* shown, int mode, CWnd* parent)
    : CBushouDetailBase(87, 101, shown, mode, parent), m_asking(IsValidBushou(asking) ? asking : NoneBushou()) {}

CString CBushouDetailDlg::MessageText(int message) {
  // The 2 is the number of officers that follow; their order decides which one each place in the
  // message text gets.
  return GetMessageText(static_cast<DWORD>(message), 2, m_shown, m_asking);
}

void CBushouDetailDlg::FillVariant() {
  CBushou* b = m_shown;
  SetItemText(kPlace, Column(b, 41));
  // What he would start with: the merit of half his fame and its salary.
  const int merit = IsValidBushou(b) ? b->GetFame() / 2 : 0;
  // The arrow shows a rise from nothing. A fame of 81 gives a merit of 40 by whole division, and
  // the salary is that of the grade 40 reaches; an officer who is not valid gives 0.
  SetItemFormat(kSalary, "0→%5d" /* 0→ */, SalaryForGrade(GradeForMerit(merit)));
  SetItemFormat(kMerit, "0→%5d" /* 0→ */, merit);
  ShowItem(kSoldiers, false);
  if (m_mode == 0) {
    // The strategist's value stands in the text: a format from the message
    // file, filled by the checked formatter.
    int value = 0;
    // From the asking officer to his force to its strategist, each checked before the next is
    // asked for. Where the chain breaks the value stays 0 and the note is still written.
    CKunshu* force = IsValidBushou(m_asking) ? m_asking->GetKunshu() : nullptr;
    CBushou* strategist = IsValidKunshu(force) ? force->GetGunshi() : nullptr;
    if (IsValidBushou(strategist)) value = strategist->GetGunshiValue();
    SetItemText(kNote, GetCompletedMessageText({value}, 13080, 1, m_shown));
  } else {
    SetItemText(kNote, GetMessageText(13088, 1, m_shown));
  }
  ShowMessagePicture(13079);
}

void CBushouDetailDlg::SetUpAnswers() {
  if (m_mode != 0) {
    SetAnswerImage(kAnswer0, 3548);
    SetAnswerImage(kAnswer1, 3550);
    SetAnswerImage(kAnswer2, 3356);
    // The ruler has two answers, so the third button is hidden; OnAnswer and GetHelpMessage leave
    // it out in this mode too.
    ShowItem(kAnswer2, false);
  } else {
    SetAnswerImage(kAnswer0, 3549);
    SetAnswerImage(kAnswer1, 3551);
    SetAnswerImage(kAnswer2, 3552);
  }
}

void CBushouDetailDlg::OnAnswer(int id) {
  if (id == kAnswer2 && m_mode != 0) return;
  // The consecutive ids give the result directly: 2323 is 0, 2324 is 1 and 2325 is 2. As OnOK and
  // OnCancel are empty, Enter and Escape do not close the dialog without an answer.
  m_result = id - kAnswer0;
  EndDialog(m_result);
}

int CBushouDetailDlg::GetHelpMessage(int id) {
  switch (id) {
    case static_cast<int>(kIDD):
      return 37046;
    case kAnswer0:
      return 37047;
    case kAnswer1:
      return 37048;
    case kAnswer2:
      return m_mode == 0 ? 37049 : -1;
    default:
      return CBushouDetailBase::GetHelpMessage(id);
  }
}

int AskBushouDetail(CBushou* asking, CBushou* shown, int mode, CWnd* parent) {
  // With no windows to show the question is not asked and the result is -1. DoModal also gives -1
  // when the dialog cannot be created, so a caller must keep -1 apart from the answers 0 to 2.
  if (!AppServices().display->ShowsWindows()) return -1;
  CBushouDetailDlg dlg(asking, shown, mode, parent);
  return static_cast<int>(dlg.DoModal());
}

// ---------------------------------------------------------------- war

CWarBushouDetailDlg::CWarBushouDetailDlg(CBushou* first, CBushou* second, CBushou* shown, int enabled, int mode,
                                         CWnd* parent)
    : CBushouDetailBase(81, 95, shown, mode, parent),
      m_first(IsValidBushou(first) ? first : NoneBushou()),
      m_second(IsValidBushou(second) ? second : NoneBushou()),
      m_enabled(enabled) {}

CString CWarBushouDetailDlg::MessageText(int message) {
  // The ruler of the shown officer, not of the deciding side; an officer who is not valid gets the
  // placeholder officer.
  CBushou* ruler = IsValidBushou(m_shown) ? m_shown->GetRuler() : NoneBushou();
  return GetMessageText(static_cast<DWORD>(message), 3, m_shown, m_second, ruler);
}

void CWarBushouDetailDlg::FillVariant() {
  CBushou* b = m_shown;
  SetItemText(kPlace, Column(b, 42));
  // Salary and merit are the officer's present ones, where the service dialog shows what he would
  // start with.
  SetItemText(kSalary, Column(b, 28));
  SetItemText(kMerit, Column(b, 29));
  SetItemText(kSoldiers, Column(b, 31));
  // Here the second officer comes before the shown one, the reverse of the order in MessageText.
  SetItemText(kNote, GetMessageText(23081, 2, m_second, m_shown));
  ShowMessagePicture(23074);
}

void CWarBushouDetailDlg::SetUpAnswers() {
  SetAnswerImage(kAnswer0, 3521);
  SetAnswerImage(kAnswer1, 3520);
  SetAnswerImage(kAnswer2, 3522);
  EnableItem(kAnswer0, m_mode != 0);
}

void CWarBushouDetailDlg::OnAnswer(int id) {
  // One answer: the reply stands until the dialog closes.
  if (m_result >= 0) return;
  switch (id) {
    case kAnswer0:
      // He refuses: the reply is shown but m_result stays -1, so the dialog remains open and
      // another answer can be given.
      if (m_enabled == 0) {
        ShowMessagePicture(23102);
        return;
      }
      // For a player's officer the dialog ends at once, with no reply and no countdown.
      if (IsValidBushou(m_shown) && m_shown->IsPlayer()) {
        m_result = 0;
        EndDialog(0);
        return;
      }
      ShowMessagePicture(23087);
      PlaySE(1, 0);
      StartAutoClose(0);
      return;
    case kAnswer1:
      ShowMessagePicture(23110);
      StartAutoClose(1);
      return;
    default:
      ShowMessagePicture(23122);
      PlaySE(15, 0);
      StartAutoClose(2);
      return;
  }
}

void CWarBushouDetailDlg::StartAutoClose(int result) {
  // Set before anything else, because it both blocks further answers and turns the next click into
  // Finish.
  m_result = result;
  // The answer is final: the answers look spent, and the reply shows that
  // a click goes on.
  for (int id : {kAnswer0, kAnswer1, kAnswer2}) EnableItem(id, false);
  ShowWaitMark(true);
  // The speed and the wait are the player's settings, kept outside the game.
  CGameRecord* record = DocGameRecord();
  if (!record) record = NoneGameRecord();
  // At speed 15 no timer is started and m_countdown stays -1, so the reply stands until a click.
  if (record->GetMessageSpeed() != 15) {
    m_countdown = std::max(0, record->GetMessageWaitMs());
    // Should the timer fail, the capture below still lets a click close the dialog.
    m_timerSet = SetTimer(kTimerId, kTick) != 0;
  }
  // With the capture a click outside the dialog arrives here as well and goes on.
  SetCapture();
  m_captured = true;
}

void CWarBushouDetailDlg::StopCountdown() {
  // Finish and OnDestroy both come here, so a second call has to do no harm: the flags are cleared
  // as their resources are given back.
  if (m_timerSet && m_hWnd) KillTimer(kTimerId);
  m_timerSet = false;
  m_countdown = -1;
  if (m_captured) {
    // Cleared so that OnActivate no longer takes the capture again.
    m_captured = false;
    if (m_hWnd && ::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
}

void CWarBushouDetailDlg::Finish() {
  StopCountdown();
  // StopCountdown leaves m_result alone, so it still holds the answer given earlier.
  if (m_hWnd) EndDialog(m_result);
}

void CWarBushouDetailDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CBushouDetailBase::OnTimer(id);
    return;
  }
  // A tick that comes after the countdown stopped changes nothing.
  if (m_countdown < 0) {
    if (m_timerSet) KillTimer(kTimerId);
    m_timerSet = false;
    return;
  }
  // A wait of 250 goes to 150, 50 and 0, so the dialog closes at the third tick, after about 300
  // ms. A wait of 0 closes at the first.
  m_countdown = std::max(0, m_countdown - kTick);
  if (m_countdown == 0) Finish();
}

void CWarBushouDetailDlg::OnLButtonDown(UINT flags, CPoint pt) {
  // Before an answer a click is an ordinary one for the base class; afterwards it skips the rest
  // of the wait.
  if (m_result >= 0) {
    Finish();
    return;
  }
  CBushouDetailBase::OnLButtonDown(flags, pt);
}

void CWarBushouDetailDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CBushouDetailBase::OnActivate(state, other, minimized);
  // Switching to another window can lose the capture, so it is taken again on return while the
  // reply is still waiting.
  if (m_captured && state != WA_INACTIVE) SetCapture();
}

void CWarBushouDetailDlg::OnOK() {
  // Enter does not end the dialog itself: it cuts a running wait to 0 and the next tick finishes
  // with the chosen result. Before an answer the countdown is -1 and the key does nothing.
  if (m_countdown > 0) m_countdown = 0;
}
void CWarBushouDetailDlg::OnCancel() {
  // As in OnOK, Escape shortens the wait and does not cancel the answer.
  if (m_countdown > 0) m_countdown = 0;
}

void CWarBushouDetailDlg::OnDestroy() {
  // Done before the base class, while the window handle is still there for the timer and the
  // capture, in case the dialog goes without passing through Finish.
  StopCountdown();
  CBushouDetailBase::OnDestroy();
}

int CWarBushouDetailDlg::GetHelpMessage(int id) {
  switch (id) {
    case static_cast<int>(kIDD):
      return 37042;
    case kAnswer0:
      return 37043;
    case kAnswer1:
      return 37044;
    case kAnswer2:
      return 37045;
    default:
      // The buttons of the information windows have their help in the base class, which gives -1
      // for ids it does not know.
      return CBushouDetailBase::GetHelpMessage(id);
  }
}
