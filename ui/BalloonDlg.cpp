/*
 * Opens a small modal explanation window by a control and closes it at a click. A title image is
 * looked up in a table to get a message id, the message text is split into title and body, and
 * BuildContent draws both on a background sized from the text. OnInitDialog then cuts the window
 * to the balloon and its shadow and places it at the anchor. BuildContent has to run before that
 * cut, because it sets m_shadow, which the mask is built from. The mouse capture is taken at the
 * first timer tick and given back on closing.
 */
#include "ui/BalloonDlg.h"

#include <algorithm>
#include <vector>

#include "app/GameDoc.h"
#include "engine/GraphicFactory.h"
#include "engine/GraphicManager.h"
#include "engine/MessageManager.h"
#include "engine/Random.h"
#include "platform/text/Big5.h"
#include "ui/DialogHost.h"

IMPLEMENT_DYNAMIC(CBalloonDlg, CTavoDlg)

namespace {
// Pairs of title image and message id. The loop in FindMessage visits the closing row too, so a
// lookup of -1 matches it and yields -1, the same answer as for an image that is not listed.
constexpr int kExplanations[][2] = {
    {164, 31000}, {177, 31001}, {148, 31002}, {174, 31003}, {153, 31004}, {157, 31005}, {178, 31006}, {149, 31007},
    {167, 31008}, {166, 31009}, {145, 31010}, {179, 31012}, {181, 31011}, {175, 31015}, {152, 31016}, {168, 31017},
    {165, 31018}, {156, 31019}, {151, 31020}, {173, 31021}, {172, 31022}, {169, 31023}, {155, 31024}, {161, 31013},
    {182, 31014}, {150, 31025}, {159, 31026}, {158, 31028}, {154, 31029}, {180, 31030}, {176, 31031}, {160, 31032},
    {162, 31033}, {146, 31034}, {163, 31035}, {130, 31036}, {140, 31037}, {131, 31038}, {127, 31039}, {139, 31040},
    {128, 31042}, {132, 31049}, {141, 31041}, {138, 31043}, {129, 31044}, {137, 31045}, {136, 31046}, {124, 31047},
    {125, 31050}, {126, 31051}, {123, 31048}, {135, 31052}, {183, 31027}, {-1, -1}};

}  // namespace

BOOL CDialogHost::ShowExplanationBalloon(CTavoDlg* dialog, CWnd* anchor) {
  if (!dialog || !anchor) return FALSE;
  // A valid title image decides alone: when the table has no row for it the result is FALSE, and
  // the dialog's explanation id is not tried.
  if (IsValidImageId(dialog->GetTitleImage()))
    return CExplanationBalloon::ShowForTitleImage(anchor, dialog->GetTitleImage());
  return CExplanationBalloon::ShowForMessage(anchor, dialog->GetExplanationId());
}

int CExplanationBalloon::FindMessage(int titleImage) {
  for (const auto& row : kExplanations)
    if (row[0] == titleImage) return row[1];
  return -1;
}

BOOL CExplanationBalloon::ShowForTitleImage(CWnd* anchor, int titleImage) {
  const int id = FindMessage(titleImage);
  return id >= 0 && ShowForMessage(anchor, id);
}

BOOL CExplanationBalloon::ShowForMessage(CWnd* anchor, int messageId) {
  if (messageId == -1) return FALSE;
  CBalloonDlg balloon(anchor, messageId, nullptr);
  // Blocks until the balloon is closed, which is why it can live on the stack.
  balloon.DoModal();
  return TRUE;
}

CBalloonDlg::CBalloonDlg(CWnd* anchor, int messageId, CWnd* parent)
    : CTavoDlg(-1, -1, kDlgTiledFree, 221, parent), m_messageId(messageId), m_pAnchor(anchor) {}

void CBalloonDlg::SplitText(const char* text, CString* title, CString* body) {
  title->Empty();
  body->Empty();
  // The markers are looked for character by character: a second byte may be a letter.
  const std::string_view all(text ? text : "");
  // For "xTabMcd" the 'T' is at 1 and the 'M' at 4, so the title is the 2 bytes "ab" and the body
  // "cd"; what stands before the 'T' is dropped. Without a 'T' the whole text is the body.
  const std::size_t t = text::FindSingle(all, 'T');
  if (t == std::string_view::npos) {
    *body = text;
    return;
  }
  // The body marker is looked for after the title marker: an 'M' ahead of
  // the 'T' is text, and taking it would cut the title from the wrong end.
  const std::size_t m = text::FindSingle(all, 'M', t + 1);
  if (m == std::string_view::npos) {
    *title = text;
    return;
  }
  *title = CString(text + t + 1, static_cast<int>(m - t - 1));
  *body = CString(text + m + 1);
}

BOOL CBalloonDlg::BuildContent(CVisualObjectList* list) {
  CString title, body;
  SplitText(GetMessageText(static_cast<DWORD>(m_messageId), 0), &title, &body);
  std::vector<CVisualObject*> made;
  // Lines count 16 pixels and characters 8. A two-line title gives h = 14 + 32 = 46, then 56 with
  // the gap, and the body starts at h - 10 = 46; three body lines bring h to 56 + 48 + 10 = 114.
  // Without a title the body starts at 0.
  int h = 0, tw = 0, bw = 0;
  if (!title.IsEmpty()) {
    made.push_back(
        MakeVO(CreateMessageDIB(title, CMessageDIB::kShadow, 0, kMessageShade, GetDialogHost().GetAppFont(2)), 3,
               kVOFlagText, 26, 4));
    h = 14 + 16 * CountLines(title);
    CPhasedSprite* icon = CreatePhasedSprite(3519, 1, 4, true, kOwnPalette);
    made.push_back(MakeVO(icon, 3, kVOFlagPicture, 10, 10));
    tw = 8 * LongestLineLength(title);
  }
  h += 10;
  if (!body.IsEmpty()) {
    made.push_back(
        MakeVO(CreateMessageDIB(body, CMessageDIB::kShadow, 0, kMessageShade, nullptr), 3, kVOFlagText, 0, h - 10));
    h += 16 * CountLines(body) + 10;
    bw = 8 * LongestLineLength(body);
  }
  const int w = std::max(tw + 36, bw + 10) + 10;
  // Makes the full width a multiple of four, with a shadow of 5 to 8 pixels: w = 180 gives 8 and w
  // = 181 gives 7, both 188 in total.
  m_shadow = 8 - (w % 4);
  CDIB* background = CreateBlankDIB16(w + m_shadow, h + m_shadow, 0);
  CDIB* frame = CreateNineGridImage(w, h, 4311);
  // The pieces are checked together after all have been tried, so one failure path can free
  // whatever was made.
  const bool ok = background && frame && std::all_of(made.begin(), made.end(), [](auto* o) { return o != nullptr; });
  if (ok) frame->Blit(background, 0, 0, w, h, 0, 0, -1);
  if (frame) frame->Release();
  // Once handed over the document owns the background, taken or not.
  if (!ok || !m_pDocument) {
    if (background) background->Release();
    for (CVisualObject* o : made) delete o;
    return FALSE;
  }
  if (!m_pDocument->SetBackground(background, kControlId)) {
    for (CVisualObject* o : made) delete o;
    return FALSE;
  }
  // The list gets the objects last, when nothing can fail any more; until then they belong to this
  // method, which deletes them on failure.
  for (CVisualObject* o : made) list->Add(o);
  return TRUE;
}

BOOL CBalloonDlg::OnInitDialog() {
  CTavoDlg::OnInitDialog();
  CVOCtrl* control = AttachVOControl(this, m_pDocument, kControlId, &m_notify);
  if (control) {
    if (!BuildContent(m_pDocument->GetOrCreateVOList(kControlId))) m_pDocument->GetVOList(kControlId)->RemoveAll(true);
    FitDialogToControl(this, control);
    control->Flush();
  }
  CRect client;
  GetClientRect(&client);
  const int W = client.Width(), H = client.Height(), s = m_shadow;
  // The balloon, and its shadow as a checkerboard offset down and right,
  // made in one go from a mask: joined a pixel at a time, the shadow's
  // thousand-odd dots kept the balloon from opening for seconds.
  if (s > 0 && W > s && H > s) {
    std::vector<BYTE> mask(static_cast<std::size_t>(W) * H, 0);
    auto at = [&mask, W](int x, int y) -> BYTE& { return mask[static_cast<std::size_t>(y) * W + x]; };
    for (int y = 0; y < H - s; ++y)
      for (int x = 0; x < W - s; ++x) at(x, y) = 1;
    // The right strip, then the bottom one, which stops at W - s so they do not overlap. Both use
    // the same parity of x + y, so the pattern runs on across the seam. The top right and bottom
    // left corners stay 0 and fall outside the window.
    for (int y = s; y < H; ++y)
      for (int x = W - s; x < W; ++x) at(x, y) = (x + y) & 1;
    for (int y = H - s; y < H; ++y)
      for (int x = s; x < W - s; ++x) at(x, y) = (x + y) & 1;
    // Once SetWindowRgn succeeds the system owns the region, so it is not deleted here.
    SetWindowRgn(::CreateRgnFromMask(mask.data(), W, H, W), TRUE);
  }
  if (m_pAnchor && m_pAnchor->m_hWnd) {
    CRect a;
    m_pAnchor->GetWindowRect(&a);
    const int sw = ::GetSystemMetrics(SM_CXSCREEN), sh = ::GetSystemMetrics(SM_CYSCREEN);
    // Keeps the balloon on the screen: with W = 188 and a screen 1024 wide the centre stays within
    // 94 to 930. std::clamp needs W to be no wider than the screen.
    const int cx = std::clamp(static_cast<int>((a.left + a.right) / 2), W / 2, sw - W / 2);
    const int top = std::min(static_cast<int>(a.bottom), sh - H);
    CRect r;
    GetWindowRect(&r);
    MoveWindow(cx - W / 2, top, r.Width(), r.Height(), FALSE);
  }
  SetTimer(kTimerId, 50);
  return TRUE;
}

void CBalloonDlg::Close() {
  ::ReleaseCapture();
  EndDialog(IDOK);
}

void CBalloonDlg::OnTimer(UINT_PTR id) {
  if (id != kTimerId) {
    CTavoDlg::OnTimer(id);
    return;
  }
  // The flag lets the first tick take the capture and later ticks pass. Until it is cleared
  // OnActivate leaves the capture alone as well.
  if (m_capturePending) {
    SetCapture();
    m_capturePending = FALSE;
  }
}

void CBalloonDlg::OnLButtonDown(UINT, CPoint) { Close(); }
void CBalloonDlg::OnLButtonDblClk(UINT, CPoint) { Close(); }

BOOL CBalloonDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == kControlId) {
    const int code = HIWORD(wParam);
    // While the dialog has no capture, a click on the picture goes to the control, which reports
    // it here; with the capture it arrives at OnLButtonDown.
    if (code == CVOCtrl::kLButtonDown || code == CVOCtrl::kLButtonDblClk) Close();
    return TRUE;
  }
  return CTavoDlg::OnCommand(wParam, lParam);
}

void CBalloonDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  CTavoDlg::OnActivate(state, other, minimized);
  if (!m_capturePending) TakeCaptureIfActive(this);
}

void CBalloonDlg::OnDestroy() {
  KillTimer(kTimerId);
  // Checked first, so that a capture held by another window is not taken from it.
  if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  DetachVOControl(m_pDocument, kControlId);
  CTavoDlg::OnDestroy();
}
