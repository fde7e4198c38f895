/*
 * Runs message windows that turn their pages and close by a timer. OnInitDialog attaches the
 * window's control to the document, lets the virtual BuildContent fill the control's list with
 * visual objects, fits and centres the window and starts the timer. From then on OnTimer counts
 * m_wait down and, at zero, shows the next page or closes the window; clicks and OnOK only set
 * m_wait to 0 for the next tick to act on. m_held stops the countdown, and OnDestroy undoes the
 * attachment. The subclasses differ mainly in their content, and CPictureDlg also animates its
 * picture through OnTick.
 */
#include "ui/VOCtrlDlg.h"

#include "engine/MessageFormat.h"

#include <algorithm>
#include <memory>

#include "app/GameDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "engine/PhasedImage.h"
#include "engine/SoundManager.h"
#include "platform/mfc/WinApp.h"
#include "ui/DialogHost.h"
#include "world/Bushou.h"
#include "world/GameData.h"
#include "world/GameRecord.h"

IMPLEMENT_DYNAMIC(CVOCtrlDlg, CTavoDlg)
IMPLEMENT_DYNAMIC(CBushouSpeechDlg, CVOCtrlDlg)
IMPLEMENT_DYNAMIC(CPictureMessageDlg, CVOCtrlDlg)
IMPLEMENT_DYNAMIC(CPictureDlg, CVOCtrlDlg)

// ------------------------------------------------------------------- helpers

CVOCtrl* AttachVOControl(CWnd* dialog, CGameDoc* doc, int id, CVOWindowNotify* notify) {
  // FromHandlePermanent finds only windows that already have a lasting C++ object. A missing
  // control or one of another class makes the cast null, and nothing is registered then.
  auto* control = dynamic_cast<CVOCtrl*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog->m_hWnd, id)));
  if (!control || !doc) return nullptr;
  control->SetViewKey(id);
  doc->RegisterWindow(control, id);
  CVisualObjectList* list = doc->GetOrCreateVOList(id);
  // List and control are tied together through notify, which is used unchecked and so must not be
  // null.
  list->SetOwner(notify);
  notify->SetWindow(control);
  return control;
}

void FitDialogToControl(CWnd* dialog, CVOCtrl* control) {
  // The background's size decides the window's size; without one, nothing is moved.
  CDIB* bg = control->GetBackground();
  if (!bg) return;
  const int w = bg->GetWidth(), h = bg->GetHeight();
  control->MoveWindow(0, 0, w, h, FALSE);
  CRect window, client;
  dialog->GetWindowRect(&window);
  dialog->GetClientRect(&client);
  // Window size minus client size is what the border takes. A 206 x 125 window with a 200 x 100
  // client area and a 300 x 100 background becomes 306 x 125.
  dialog->MoveWindow(window.left, window.top, w + window.Width() - client.Width(),
                     h + window.Height() - client.Height(), FALSE);
}

void DetachVOControl(CGameDoc* doc, int id) {
  // Undoes AttachVOControl: the window is unregistered before the stores kept under its id are
  // released. Without a document nothing was attached.
  if (!doc) return;
  doc->UnregisterWindow(id);
  doc->ReleaseViewStores(id);
}

void TakeCaptureIfActive(CWnd* dialog) {
  // Only the active window takes the mouse, and only if it does not hold it yet.
  if (::GetActiveWindow() == dialog->m_hWnd && ::GetCapture() != dialog->m_hWnd) dialog->SetCapture();
}

CVisualObject* FindVOByFlags(CVisualObjectList* list, DWORD flags) {
  if (!list) return nullptr;
  CObList found;
  // The first match is returned and stays the list's own; the local list holds mere pointers. A
  // null list is allowed, as GetList returns null without a document.
  if (!list->FindByFlags(&found, flags, 2) || found.IsEmpty()) return nullptr;
  return static_cast<CVisualObject*>(found.GetHead());
}

CVisualObject* MakeVO(CDIB* image, int depth, DWORD flags, int x, int y) {
  // A picture that could not be made passes through as a null object, so callers can nest the
  // calls and test once, with AllMade.
  if (!image) return nullptr;
  auto* vo = new CVisualObject;
  vo->SetImage(image);
  vo->SetZ(depth);
  vo->SetFlags(flags);
  vo->SetPosition(x, y);
  // Start from the phase the picture shows, so that stepping goes on from it.
  if (image->GetPhaseCount() > 0) vo->SetPhase(image->GetPhase());
  return vo;
}

namespace {
// Objects that join a list only when the whole build succeeds.
struct PendingObjects {
  std::vector<CVisualObject*> objects;
  ~PendingObjects() {
    for (CVisualObject* o : objects) delete o;
  }
  bool AllMade() const {
    return std::all_of(objects.begin(), objects.end(), [](CVisualObject* o) { return o != nullptr; });
  }
  void MoveTo(CVisualObjectList* list) {
    for (CVisualObject* o : objects)
      if (o) list->Add(o);
    // Without this the destructor would delete objects that the list now holds.
    objects.clear();
  }
};
}  // namespace

// ---------------------------------------------------------------- CVOCtrlDlg

CVOCtrlDlg::CVOCtrlDlg(const char* text, int sound, CWnd* parent) : CVOCtrlDlg(134, 1010, text, sound, parent) {}

// This form has no frame picture of its own; the next one draws the window on the given frame
// image and does not let it be dragged.
CVOCtrlDlg::CVOCtrlDlg(UINT idd, int controlId, const char* text, int sound, CWnd* parent)
    : CTavoDlg(-1, -1, kDlgTiledFree, idd, parent), m_controlId(controlId), m_text(text), m_sound(sound) {}

CVOCtrlDlg::CVOCtrlDlg(int frameImage, UINT idd, int controlId, const char* text, int sound, CWnd* parent)
    : CTavoDlg(frameImage, -1, kDlgSkin | kDlgNoDrag, idd, parent),
      m_controlId(controlId),
      m_text(text),
      m_sound(sound) {}

CVOCtrlDlg::~CVOCtrlDlg() = default;

COLORREF CVOCtrlDlg::SetTextColour(COLORREF color) {
  const COLORREF old = m_textColor;
  m_textColor = color;
  return old;
}

BOOL CVOCtrlDlg::SetBackgroundImage(int image) {
  // An invalid id is refused and the former background stays.
  if (!IsValidImageId(image)) return FALSE;
  m_backgroundImage = image;
  return TRUE;
}

void CVOCtrlDlg::SetSound(int sound, int flags) {
  // A sound outside 0 to 86 leaves the former one in place, so -1 does not silence the window; the
  // flags are replaced in either case.
  if (sound >= 0 && sound <= 86) m_sound = sound;
  m_soundFlags = flags;
}

BOOL CVOCtrlDlg::SetCurrentDialog(BOOL enter) {
  // A message window is the current dialog only while the game is minimised.
  CWnd* main = AfxGetMainWnd();
  return CTavoDlg::SetCurrentDialog(main && main->m_hWnd && main->IsIconic() ? enter : FALSE);
}

CVisualObjectList* CVOCtrlDlg::GetList() const { return m_pDocument ? m_pDocument->GetVOList(m_controlId) : nullptr; }

CVisualObject* CVOCtrlDlg::CreateVO(CDIB* image, int depth, DWORD flags) { return MakeVO(image, depth, flags); }

CVisualObject* CVOCtrlDlg::CreateTextVO(const char* text, COLORREF color, int depth, DWORD flags) {
  return MakeVO(CreateMessageDIB(text, CMessageDIB::kShadow, color, kMessageShade, nullptr), depth, flags);
}

CVisualObject* CVOCtrlDlg::CreateImageVO(int imageId, BOOL asSprite, int depth, DWORD flags) {
  CDIB* image = asSprite ? CreateImageSprite(imageId, true, kOwnPalette) : CreateImageDIB(imageId, true, kOwnPalette);
  return MakeVO(image, depth, flags);
}

CVisualObject* CVOCtrlDlg::CreatePhasedTextVO(const char* text, int linesPerPhase, COLORREF color, int depth,
                                              DWORD flags) {
  // CreatePhasedMessageDIB fills in the page count and the text's rectangle. They are reset first
  // so that nothing of an earlier text remains, and BuildContent may read them only after this
  // call.
  m_phaseCount = 0;
  m_currentPhase = 0;
  m_textRect.SetRectEmpty();
  return MakeVO(CreatePhasedMessageDIB(&m_phaseCount, &m_textRect, text, linesPerPhase, CMessageDIB::kShadow, color,
                                       kMessageShade, nullptr),
                depth, flags);
}

CVisualObject* CVOCtrlDlg::CreateHoldIconVO(int imageId) {
  CPhasedSprite* icon = CreatePhasedSprite(imageId, 1, 2, true, kOwnPalette);
  if (!icon) return nullptr;
  // The column is set before MakeVO, which takes the object's first phase from the picture. Column
  // 1 is the held look, as in Press.
  icon->SetColumn(m_held ? 1 : 0);
  icon->m_pixelHitTest = false;
  return MakeVO(icon, 5, kVOFlagHoldIcon);
}

CDIB* CVOCtrlDlg::CreateFrameImage(const RECT& rect, int imageId) {
  return CreateNineGridImage(rect.right - rect.left, rect.bottom - rect.top, imageId);
}

BOOL CVOCtrlDlg::SetControlBackground(CDIB* image) {
  if (!image) return FALSE;
  // The picture is given up in either case: the document receives it or it is released here, so
  // the caller must not use it afterwards.
  if (!m_pDocument) {
    image->Release();  // no one to keep it
    return FALSE;
  }
  return m_pDocument->SetBackground(image, m_controlId) != 0;
}

BOOL CVOCtrlDlg::BuildContent(CVisualObjectList* list) {
  constexpr int m = 8;
  PendingObjects made;
  CVisualObject* text = CreatePhasedTextVO(m_text, m_linesPerPhase, m_textColor, 3, kVOFlagText);
  CVisualObject* icon = CreateHoldIconVO(3524);
  made.objects = {text, icon};
  if (!made.AllMade()) return FALSE;
  text->SetPosition(3 * m / 2, 3 * m / 2);
  // For a 200 x 48 text and an icon 16 wide, the text stands at 12, 12, the icon at x = 224 and
  // the frame is 248 x 72. That leaves 8 pixels to the right of the icon.
  const int tw = m_textRect.Width(), th = m_textRect.Height(), iw = icon->Rect().Width();
  icon->SetPosition(tw + iw + 3 * m - iw, m);
  CDIB* background = CreateFrameImage(CRect(0, 0, tw + iw + 4 * m, th + 3 * m), m_backgroundImage);
  if (!SetControlBackground(background)) return FALSE;
  made.MoveTo(list);
  return TRUE;
}

// Waits for a playing sound only if this window has a valid sound of its own.
BOOL CVOCtrlDlg::IsStillBusy() { return m_sound >= 0 && m_sound <= 86 && IsSEPlaying(); }

int CVOCtrlDlg::ResetWait() {
  CGameRecord* record = DocGameRecord();
  const int wait = IsValidGameRecord(record) ? record->GetMessageWaitMs() : 5000;
  // The player's message speed comes from the game record, or is 5000 ms without a valid one. It
  // is never less than one tick, so a new page does not turn in the tick that showed it.
  return m_wait = std::max(kTick, wait);
}

BOOL CVOCtrlDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  m_wait = 0;
  m_held = FALSE;
  m_capturePending = TRUE;
  m_drawn = FALSE;
  m_pControl = AttachVOControl(this, m_pDocument, m_controlId, &m_notify);
  if (m_pControl) {
    // A failed build leaves the list empty instead of half filled, and the window still opens and
    // runs its timer.
    if (!BuildContent(m_pDocument->GetOrCreateVOList(m_controlId)))
      m_pDocument->GetVOList(m_controlId)->RemoveAll(true);
    FitDialogToControl(this, m_pControl);
    m_pControl->Flush();
  }
  // Centring needs the final size, so it comes after the fitting.
  CenterWindow(AfxGetMainWnd());
  ResetWait();
  SetTimer(kTimerId, kTick);
  // The sound, like the mouse capture, waits for the first tick.
  m_soundPending = TRUE;
  return TRUE;
}

void CVOCtrlDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CTavoDlg::OnTimer(id);
    return;
  }
  if (m_soundPending) {
    if (m_sound >= 0 && m_sound <= 86) PlaySE(m_sound, static_cast<UINT>(m_soundFlags));
    m_soundPending = FALSE;
  }
  if (m_capturePending) {
    SetCapture();
    m_capturePending = FALSE;
  }
  // The countdown stands still while held and stops at 0 instead of passing it. A wait of -1 is
  // left alone and so does not run out.
  if (!m_held && m_wait != -1) m_wait = static_cast<unsigned>(m_wait) <= kTick ? 0 : m_wait - kTick;
  OnTick();
  if (m_wait != 0) return;
  CVisualObject* text = FindVOByFlags(GetList(), kVOFlagText);
  // Pages remain: the next one gets a full wait of its own, and the window closes only after the
  // last.
  if (m_currentPhase + 1 < m_phaseCount) {
    ++m_currentPhase;
    ResetWait();
    if (text) {
      if (m_pControl) m_pControl->BeginUpdate();
      // -1 steps to the next phase; BeginUpdate and EndUpdate enclose the change.
      text->SetPhase(-1);
      if (m_pControl) m_pControl->EndUpdate();
    }
    return;
  }
  if (IsStillBusy()) {
    if (text) {
      // With a text the last page gets another full wait; without one m_wait stays 0 and the sound
      // is asked about again at the next tick.
      ResetWait();
      if (m_pControl) m_pControl->Flush();
    }
    return;
  }
  // A click anywhere is the window's, its release too: while the button
  // that closed it is still down the window stays, holding the capture. Had
  // it gone at the tick between press and release, the release would fall
  // on whatever lies beneath (a button of the map's bar), and the same
  // click would act there or not by when the tick came.
  if (::GetKeyState(VK_LBUTTON) < 0) return;
  ::ReleaseCapture();
  m_held = FALSE;
  m_wait = 0;
  EndDialog(IDOK);
}

void CVOCtrlDlg::OnPaint() {
  CTavoDlg::OnPaint();
  // Press ignores clicks until this is set, so a click made before the window was first painted
  // cannot dismiss it unseen.
  m_drawn = TRUE;
}

void CVOCtrlDlg::Press(CPoint pt) {
  if (!m_drawn) return;
  CVisualObject* icon = FindVOByFlags(GetList(), kVOFlagHoldIcon);
  if (icon && m_pControl) {
    // The point is in the dialog's coordinates but the icon's rectangle is in the control's, so it
    // goes by way of the screen.
    POINT p = pt;
    ClientToScreen(&p);
    m_pControl->ScreenToClient(&p);
    if (icon->Rect().PtInRect(p)) {
      // A click on the icon only toggles the hold; it neither turns the page nor closes the
      // window.
      m_held = !m_held;
      m_pControl->BeginUpdate();
      icon->SetPhase(m_held ? 1 : 0);
      m_pControl->EndUpdate();
      return;
    }
  }
  if (m_held) return;
  // The next tick finds the wait at zero and turns the page or closes.
  m_wait = 0;
  // On the last page the sound is stopped as well, or IsStillBusy would keep the window open until
  // it ended.
  if (m_currentPhase + 1 >= m_phaseCount) StopSE(0);
}

void CVOCtrlDlg::OnLButtonDown(UINT, CPoint pt) { Press(pt); }
void CVOCtrlDlg::OnLButtonDblClk(UINT, CPoint pt) { Press(pt); }

BOOL CVOCtrlDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (static_cast<int>(LOWORD(wParam)) == m_controlId) {
    const int code = HIWORD(wParam);
    if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) {
      // The click went to the control, so the dialog takes the mouse capture again at the next
      // tick.
      m_capturePending = TRUE;
      POINT p;
      ::GetCursorPos(&p);
      // The cursor's position is read from the screen and turned into the dialog's coordinates,
      // which Press expects.
      ScreenToClient(&p);
      Press(CPoint(p.x, p.y));
      return TRUE;
    }
    if (code >= 2 && code <= 6) return TRUE;
  }
  return CTavoDlg::OnCommand(wParam, lParam);
}

void CVOCtrlDlg::OnOK() {
  // Does not call the base class: confirming acts like a click, so a text of several pages goes on
  // page by page. While held it does nothing.
  if (!m_held) m_wait = 0;
}

void CVOCtrlDlg::OnCancel() {
  // Cancelling skips the remaining pages and closes at once, unless the window is held.
  if (!m_held) CTavoDlg::OnCancel();
}

void CVOCtrlDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CTavoDlg::OnActivate(state, other, minimized);
  // While a capture is pending, the timer will take it; this is for coming back to the window
  // later.
  if (!m_capturePending) TakeCaptureIfActive(this);
}

void CVOCtrlDlg::OnDestroy() {
  // The timer and the capture end first, then the control is detached while its window still
  // exists, and m_pControl is cleared for the calls that test it.
  KillTimer(kTimerId);
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  DetachVOControl(m_pDocument, m_controlId);
  m_pControl = nullptr;
  CTavoDlg::OnDestroy();
}

// ---------------------------------------------------------- CBushouSpeechDlg

CBushouSpeechDlg::CBushouSpeechDlg(CBushou* officer, const char* text, int sound, int placement, CWnd* parent)
    : CBushouSpeechDlg(IsValidBushou(officer) ? officer->GetName() : "", officer ? officer->GetFaceImageId() : -1, text,
                       sound, placement, parent) {}

CBushouSpeechDlg::CBushouSpeechDlg(const char* name, int faceImage, const char* text, int sound, int placement,
                                   CWnd* parent)
    : CVOCtrlDlg(243, 136, 1012, text, sound, parent), m_faceImage(faceImage), m_placement(placement) {
  // The body relies on m_placement being set already, since IsMirrored chooses both the frame and
  // the length to which the text is wrapped.
  SetName(name);
  if (IsMirrored()) m_frameImage = 244;
  // A line longer than the space beside the face goes on to the next one.
  m_text = WrapSpeechText(m_text, IsMirrored() ? kMirroredLineBytes : kLineBytes);
}

// A blank replaces a null or empty name: an empty one could leave the name plate without a
// picture, and BuildContent fails if any object is missing.
void CBushouSpeechDlg::SetName(const char* name) { m_name = name && *name ? name : " "; }

BOOL CBushouSpeechDlg::BuildContent(CVisualObjectList* list) {
  const bool mirrored = IsMirrored();
  PendingObjects made;
  CVisualObject* face = CreateImageVO(m_faceImage, FALSE, 5, kVOFlagPicture);
  CVisualObject* name = MakeVO(
      CreateMessageDIB(m_name, CMessageDIB::kShadow, RGB(255, 255, 255), kMessageShade, nullptr), 2, kVOFlagNamePlate);
  // Three lines make a page; OnTimer turns to the rest.
  CVisualObject* text = CreatePhasedTextVO(m_text, 3, RGB(0, 0, 0), 4, kVOFlagText);
  CVisualObject* icon = CreateHoldIconVO(3524);
  made.objects = {face, name, text, icon};
  if (!made.AllMade()) return FALSE;
  face->SetPosition(mirrored ? 264 : 20, 16);
  CRect plate = name->Rect();
  // The name's box is 64 x 16 and starts 16 pixels right of the face's left edge: 36 for a face at
  // 20, 280 for a mirrored one at 264.
  const CRect box(mirrored ? 280 : 36, 140, (mirrored ? 280 : 36) + 64, 156);
  AlignRect(&plate, &box, 3 | 12);
  name->SetPosition(plate.left, plate.top);
  text->SetPosition(mirrored ? 12 : 128, 40);
  icon->SetPosition(mirrored ? 28 : 332, 116);
  CDIB* background = CreateImageDIB16(m_frameImage, true, kOwnPalette);
  if (!SetControlBackground(background)) return FALSE;
  made.MoveTo(list);
  return TRUE;
}

BOOL CBushouSpeechDlg::OnInitDialog() {
  CVOCtrlDlg::OnInitDialog();
  CView* view = m_pDocument ? m_pDocument->GetMainView() : nullptr;
  if (!view || !view->m_hWnd) return TRUE;
  CRect client;
  view->GetClientRect(&client);
  int dx = 0, dy = 0;
  // The base class has centred the window; each direction moves it by a quarter of the view, 200
  // pixels in a view 800 wide. Left wins over right and up over down if both are set.
  if (m_placement & kMoveLeft)
    dx = -client.Width() / 4;
  else if (m_placement & kMoveRight)
    dx = client.Width() / 4;
  if (m_placement & kMoveUp)
    dy = -client.Height() / 4;
  else if (m_placement & kMoveDown)
    dy = client.Height() / 4;
  CRect r;
  GetWindowRect(&r);
  MoveWindow(r.left + dx, r.top + dy, r.Width(), r.Height(), FALSE);
  return TRUE;
}

// -------------------------------------------------------- CPictureMessageDlg

CPictureMessageDlg::CPictureMessageDlg(int picture, const char* text, int sound, CWnd* parent)
    : CVOCtrlDlg(390, 5000, text, sound, parent), m_picture(picture), m_hasText(text && *text) {}

BOOL CPictureMessageDlg::BuildContent(CVisualObjectList* list) {
  constexpr int g = 8, M = 24;
  PendingObjects made;
  CVisualObject* picture = CreateImageVO(m_picture, FALSE, 5, kVOFlagPicture);
  // The words go under the picture, no wider than it (or than a short line),
  // room kept for a closing mark past the end and for the shadow.
  if (m_hasText && picture)
    m_text = WrapPageText(m_text, ((std::max(picture->Rect().Width(), 256) - 4) / 8 - 2) / 2 * 2);
  CVisualObject* text =
      m_hasText ? CreatePhasedTextVO(m_text, kWholeText, RGB(255, 255, 255), 3, kVOFlagText) : nullptr;
  CVisualObject* icon = CreateHoldIconVO(3525);
  made.objects = {picture, icon};
  // The text joins only when there is one, because AllMade would take its null pointer for a
  // failure.
  if (m_hasText) made.objects.push_back(text);
  if (!made.AllMade()) return FALSE;
  const int pw = picture->Rect().Width(), ph = picture->Rect().Height();
  const int tw = text ? text->Rect().Width() : 0, th = text ? text->Rect().Height() : 0;
  // A 320 x 240 picture over a 280 x 32 text needs 320 x 280, so the frame starts at 368 x 328.
  // The picture goes to 24, 24 and the text to 44, 272.
  const int cw = text ? std::max(pw, tw) : pw, ch = text ? ph + th + g : ph;
  int fw = cw + 2 * M, fh = ch + 2 * M;
  picture->SetPosition((fw - pw) / 2, M);
  if (text) text->SetPosition((fw - tw) / 2, M + ph + g);
  const int iw = icon->Rect().Width(), ih = icon->Rect().Height();
  icon->SetPosition(fw - 2 * g - iw, fh - 2 * g);
  // The frame grows by the icon's height only after the icon is placed, which leaves 2 * g = 16
  // pixels below it.
  fh += ih;
  CDIB* background = CreateFrameImage(CRect(0, 0, fw, fh), 4314);
  if (!SetControlBackground(background)) return FALSE;
  made.MoveTo(list);
  return TRUE;
}

// --------------------------------------------------------------- CPictureDlg

namespace {
// One row per kind: the pictures in playing order, where an id may recur, and the milliseconds
// between them. A sound or caption of -1 means none.
struct PictureKind {
  std::vector<int> frames;
  int delay;
  int sound;
  int caption;
};
const PictureKind& KindOf(int kind) {
  static const PictureKind kKinds[13] = {
      {.frames = {1661, 1662, 1663, 1664}, .delay = 125, .sound = 24, .caption = 17147},
      {.frames = {1669, 1670, 1671, 1672, 1673, 1674, 1672, 1675, 1674, 1672, 1673, 1674},
       .delay = 125,
       .sound = 5,
       .caption = 17145},
      {.frames = {1645, 1646, 1647, 1648, 1649, 1650, 1651, 1652, 1649, 1650, 1651, 1652, 1649, 1650, 1651, 1652},
       .delay = 166,
       .sound = 7,
       .caption = 17152},
      {.frames = {1665, 1666, 1667, 1668}, .delay = 125, .sound = 6, .caption = 17150},
      {.frames = {1653, 1654, 1655, 1656}, .delay = 111, .sound = 3, .caption = 17138},
      {.frames = {1653, 1654, 1655, 1656}, .delay = 111, .sound = 3, .caption = 17134},
      {.frames = {1641, 1642, 1643, 1644}, .delay = 142, .sound = 4, .caption = 17149},
      {.frames = {1641, 1642, 1643, 1644}, .delay = 142, .sound = 4, .caption = 17136},
      {.frames = {1657, 1658, 1659, 1660}, .delay = 166, .sound = 53, .caption = 17143},
      {.frames = {}, .delay = 0, .sound = -1, .caption = -1},
      {.frames = {7703, 7704, 7705, 7706}, .delay = 100, .sound = 40, .caption = -1},
      {.frames = {7707, 7708, 7709, 7710}, .delay = 100, .sound = 33, .caption = -1},
      {.frames = {7711, 7712, 7713, 7714}, .delay = 125, .sound = 24, .caption = -1},
  };
  // A kind from outside the table (a campaign script's number) takes the
  // nearest row rather than reading past the table.
  return kKinds[std::clamp(kind, 0, 12)];
}
// These three kinds get a drawn frame and neither a caption nor a hold icon.
bool IsFramedKind(int kind) { return kind >= 10 && kind <= 12; }
}  // namespace

CPictureDlg::CPictureDlg(int kind, CWnd* parent)
    : CVOCtrlDlg(223, 1324, "", -1, parent), m_kind(std::clamp(kind, 0, 12)) {
  // A kind without a sound keeps the -1 given to the base class.
  if (KindOf(m_kind).sound >= 0) SetSound(KindOf(m_kind).sound, 1);
}

BOOL CPictureDlg::BuildContent(CVisualObjectList* list) {
  const PictureKind& k = KindOf(m_kind);
  CDIB* background =
      IsFramedKind(m_kind) ? CreateNineGridImage(368, 288, 4314) : CreateImageDIB16(4307, true, kOwnPalette);
  // Unlike the other windows, the background is set before the objects are made, so the window has
  // its size even if one of them fails.
  if (!SetControlBackground(background)) return FALSE;
  PendingObjects made;
  if (!k.frames.empty()) {
    CVisualObject* anim = MakeVO(CreateImageListSprite(k.frames.data(), static_cast<int>(k.frames.size()), kOwnPalette),
                                 1, kVOFlagAnimation, 24, 24);
    made.objects.push_back(anim);
  }
  if (k.caption >= 0) {
    const char* text = GetMessageText(static_cast<DWORD>(k.caption), 0);
    // A caption the message file lacks is empty: a text picture of no width
    // cannot be made, and the whole window would fail with it.
    const int w = std::max(4, 8 * LongestLineLength(text));
    CVisualObject* caption =
        MakeVO(CreateMessageDIBSized(w, 16, text, RGB(248, 248, 248), kNoShadow, CMessageDIB::kDefaultFormat, nullptr),
               1, kVOFlagCaption);
    if (caption) {
      CRect r = caption->Rect();
      // The caption is aligned within a box 408 wide and 24 high.
      const CRect box(84, 156, 84 + 408, 156 + 24);
      AlignRect(&r, &box, 3 | 12);
      caption->SetPosition(r.left, r.top);
    }
    made.objects.push_back(caption);
  }
  if (!IsFramedKind(m_kind)) {
    CVisualObject* icon = CreateHoldIconVO(3525);
    if (icon) icon->SetPosition(470, 158);
    // Added even if null, so that AllMade notices the failure.
    made.objects.push_back(icon);
  }
  if (!made.AllMade()) return FALSE;
  made.MoveTo(list);
  return TRUE;
}

BOOL CPictureDlg::OnInitDialog() {
  CVOCtrlDlg::OnInitDialog();
  if (m_pControl) {
    CRect client;
    GetClientRect(&client);
    // Makes the control fill the client area, even when there was no background to fit it to.
    m_pControl->MoveWindow(&client, FALSE);
  }
  return TRUE;
}

void CPictureDlg::OnTick() {
  // Called by OnTimer on each tick, also while held, so the animation goes on when the countdown
  // stands still. Delays round up to whole ticks: if a tick were 50, a delay of 125 would run 125,
  // 75, 25 and step on every third tick.
  if (m_countdown <= static_cast<unsigned>(kTick)) {
    if (CVisualObject* anim = FindVOByFlags(GetList(), kVOFlagAnimation)) {
      if (m_pControl) m_pControl->BeginUpdate();
      anim->SetPhase(-1);
      if (m_pControl) m_pControl->EndUpdate();
    }
    m_countdown = static_cast<unsigned>(KindOf(m_kind).delay);
  } else {
    m_countdown -= kTick;
  }
}

BOOL CPictureDlg::IsStillBusy() {
  // When the wait runs out the sound is cut off and the window closes, rather than waiting for it
  // as the base class does.
  StopSE(0);
  return FALSE;
}

void CPictureDlg::OnCancel() {
  // A held window refuses to close, so its sound goes on too.
  if (!m_held) StopSE(0);
  CVOCtrlDlg::OnCancel();
}
