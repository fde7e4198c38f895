#include "app/MovieCtrl.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/GameDoc.h"
#include "platform/backend/Backend.h"
#include "platform/gdi/DC.h"
#include "platform/sys/System.h"

IMPLEMENT_DYNCREATE(CMovieCtrl, CWnd)

namespace {

// Steps of the device: often enough for any movie up to 100 frames a second.
constexpr UINT kStepMs = 10;
constexpr int kOpenAttempts = 5;

LRESULT MovieCtrlClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

// The object a window of the class made elsewhere (a template) gets.
class CAutoMovieCtrl : public CMovieCtrl {
 public:
  void PostNcDestroy() override { delete this; }
};

LRESULT MovieCtrlClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (CWnd::FromHandlePermanent(hwnd)) return ::DefWindowProc(hwnd, msg, wParam, lParam);
  auto* object = new CAutoMovieCtrl;
  object->Attach(hwnd);
  object->SetSuperWndProc(&MovieCtrlClassProc);
  ::SetWindowLongPtr(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc));
  return AfxWndProc(hwnd, msg, wParam, lParam);
}

}  // namespace

// One class serves both the controls made from templates and those made by
// Create: the control paints its own black ground, so a brush (and a second,
// private class to carry one) would add nothing, and keeping the pixels under
// a window is the window system's own business here.
BOOL RegisterMovieCtrlClass() {
  WNDCLASS existing;
  if (::GetClassInfo(nullptr, CMovieCtrl::kClassName, &existing)) return existing.lpfnWndProc == &MovieCtrlClassProc;
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = &MovieCtrlClassProc;
  wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wc.lpszClassName = CMovieCtrl::kClassName;
  return ::RegisterClass(&wc);
}

CMovieCtrl::CMovieCtrl() = default;

CMovieCtrl::~CMovieCtrl() {
  if (m_hWnd) DestroyWindow();
  m_device.Close();
}

void SayMovieFailure(const std::string& path, const std::string& why) {
  static std::set<std::string> told;
  if (told.insert(path).second)
    std::fprintf(stderr, "tavo: the movie %s cannot be played: %s\n", path.c_str(), why.empty() ? "?" : why.c_str());
}

BOOL CMovieCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  if (!RegisterMovieCtrlClass()) return FALSE;
  // The low word carries the control's options; the window keeps the rest.
  m_options = static_cast<int>(style & 0xFFFF);
  return CWnd::Create(kClassName, "", (style & 0xFFFF0000u) | WS_CHILD, rect, parent, id);
}

BOOL CMovieCtrl::Open(const char* fileName) {
  if (m_open) Close();
  if (!fileName || !*fileName || !m_hWnd) return FALSE;
  // Nobody sees a headless screen: the movie runs its course (and its
  // sound) without its pictures.
  m_device.SetPicturesWanted(tavo::backend::Get().ShowsPictures());
  bool opened = false;
  std::string why;
  for (int attempt = 0; attempt < kOpenAttempts && !opened; ++attempt) opened = m_device.Open(fileName, &why);
  if (!opened) {
    SayMovieFailure(fileName, why);
    return FALSE;
  }
  m_open = 1;
  if (m_playFlags & kClientRect) GetClientRect(&m_destination);
  Layout();
  Invalidate(TRUE);
  if (m_options & kPlayAtOnce) return Play();
  return TRUE;
}

void CMovieCtrl::Close() {
  if (m_hWnd) KillTimer(kStepTimer);
  m_device.Close();
  m_open = 0;
}

BOOL CMovieCtrl::Play() {
  if (!m_open) return FALSE;
  if (m_playFlags & kBackwards) return FALSE;  // the device decodes forwards only
  if ((m_playFlags & kUseSpeed) && m_speed != 1000) m_device.SetSpeed(m_speed);
  if (!m_device.SeekToStart()) return FALSE;
  m_device.Play(::GetTickCount());
  SetTimer(kStepTimer, kStepMs, nullptr);
  // The first picture at once.
  if (m_device.Advance(::GetTickCount()) == tavo::media::MovieDevice::Step::NewFrame) ShowNewPicture();
  return TRUE;
}

void CMovieCtrl::ShowNewPicture() {
  if (!m_device.GetPicture().empty()) InvalidateRect(&m_picture, FALSE);
}

void CMovieCtrl::Stop() {
  if (m_hWnd) KillTimer(kStepTimer);
  m_device.Stop();
}

int CMovieCtrl::SetPlayOptions(int flags, const RECT* rect, int speed) {
  const int old = m_playFlags;
  m_playFlags = flags;
  if (rect) m_destination = *rect;
  m_speed = speed;
  if (m_open) {
    if (m_playFlags & kClientRect) GetClientRect(&m_destination);
    Layout();
    Invalidate(TRUE);
  }
  return old;
}

void CMovieCtrl::Layout() {
  if (!m_hWnd || !m_open) return;
  int w = m_device.GetSourceWidth(), h = m_device.GetSourceHeight();
  if ((m_playFlags & (kUseRect | kClientRect)) && m_destination.Width() > 0 && m_destination.Height() > 0) {
    w = m_destination.Width();
    h = m_destination.Height();
  }
  CRect client;
  GetClientRect(&client);
  if (m_playFlags & kFullScreen) {
    // Full screen is the whole game window here: the picture fills the control.
    w = client.Width();
    h = client.Height();
  }
  if (m_options & kNotifyMouse) {
    m_picture = CRect(client.Width() / 2 - w / 2, client.Height() / 2 - h / 2, 0, 0);
    m_picture.right = m_picture.left + w;
    m_picture.bottom = m_picture.top + h;
  } else {
    // Fitted: the control takes the movie's size, its top-left corner kept.
    CRect window;
    GetWindowRect(&window);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&window);
    MoveWindow(window.left, window.top, w + window.Width() - client.Width(), h + window.Height() - client.Height(),
               TRUE);
    m_picture = CRect(0, 0, w, h);
  }
  m_device.SetDestinationSize(std::max(1, w), std::max(1, h));
}

LRESULT CMovieCtrl::NotifyParent(int code, LPARAM parameter) {
  CWnd* parent = GetParent();
  if (!parent) return 0;
  return parent->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code), parameter);
}

void CMovieCtrl::MouseNotify(int code, CPoint pt) {
  if (!(m_options & kNotifyMouse)) return;
  NotifyParent(code, m_picture.PtInRect(pt) ? 1 : 0);
}

BOOL CMovieCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CMovieCtrl::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  const auto& pixels = m_device.GetPicture();
  const int pw = m_device.GetPictureWidth(), ph = m_device.GetPictureHeight();
  const bool picture = m_open && !pixels.empty() && pw == m_picture.Width() && ph == m_picture.Height();
  // Black around the picture (and everywhere before the first frame).
  const COLORREF black = RGB(0, 0, 0);
  if (!picture) {
    dc.FillSolidRect(&client, black);
    return;
  }
  dc.FillSolidRect(CRect(client.left, client.top, client.right, m_picture.top), black);
  dc.FillSolidRect(CRect(client.left, m_picture.bottom, client.right, client.bottom), black);
  dc.FillSolidRect(CRect(client.left, m_picture.top, m_picture.left, m_picture.bottom), black);
  dc.FillSolidRect(CRect(m_picture.right, m_picture.top, client.right, m_picture.bottom), black);
  BITMAPINFO info{};
  info.bmiHeader.biWidth = pw;
  info.bmiHeader.biHeight = -ph;  // top row first
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  ::SetDIBitsToDevice(dc.GetSafeHdc(), m_picture.left, m_picture.top, static_cast<DWORD>(pw), static_cast<DWORD>(ph),
                      0, 0, 0, static_cast<UINT>(ph), pixels.data(), &info, DIB_RGB_COLORS);
}

void CMovieCtrl::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  if (m_playFlags & kClientRect) GetClientRect(&m_destination);
  if ((m_playFlags & kClientRect) || (m_options & kNotifyMouse)) {
    Layout();
    Invalidate(TRUE);
  }
}

void CMovieCtrl::OnTimer(UINT_PTR id) {
  if (id != kStepTimer) {
    CWnd::OnTimer(id);
    return;
  }
  switch (m_device.Advance(::GetTickCount())) {
    case tavo::media::MovieDevice::Step::NewFrame:
      ShowNewPicture();
      break;
    case tavo::media::MovieDevice::Step::Finished: {
      KillTimer(kStepTimer);
      const HWND self = m_hWnd;
      const bool repeat = (m_playFlags & kRepeat) != 0;
      const LRESULT again = NotifyParent(kFinished, 0);
      // The parent may have stopped the movie and retired the control.
      if (!::IsWindow(self) || CWnd::FromHandlePermanent(self) != this || !m_open) return;
      if (repeat || again) Play();
      break;
    }
    case tavo::media::MovieDevice::Step::Waiting:
      break;
  }
}

void CMovieCtrl::OnLButtonDown(UINT, CPoint pt) { MouseNotify(kLeftDown, pt); }
void CMovieCtrl::OnLButtonUp(UINT, CPoint pt) { MouseNotify(kLeftUp, pt); }
void CMovieCtrl::OnLButtonDblClk(UINT, CPoint pt) { MouseNotify(kLeftDoubleClick, pt); }
void CMovieCtrl::OnRButtonDown(UINT, CPoint pt) { MouseNotify(kRightDown, pt); }
void CMovieCtrl::OnMouseMove(UINT, CPoint pt) { MouseNotify(kMouseMove, pt); }

void CMovieCtrl::OnKeyDown(UINT ch, UINT repeat, UINT flags) {
  // Keys belong to the screen the movie plays on.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_KEYDOWN, ch, static_cast<LPARAM>(repeat | (flags << 16)));
}

void CMovieCtrl::OnDestroy() {
  Close();
  CWnd::OnDestroy();
}
