#pragma once
// CMovieCtrl: a child window that plays one movie through the movie device
// and tells its parent of clicks and of the movie's end. The picture is
// drawn by the control itself (so clicks reach it directly), centred at the
// size its layout asks for, on black; a timer steps the device on the
// program's clock.
#include <memory>
#include <string>

#include "platform/media/MovieDevice.h"
#include "platform/mfc/Wnd.h"

// Says on standard error, once for each file, that a movie cannot be played
// and why: the game goes on without it.
void SayMovieFailure(const std::string& path, const std::string& why);

class CMovieCtrl : public CWnd {
  DECLARE_DYNCREATE(CMovieCtrl)
 public:
  static constexpr const char* kClassName = "MovieCtrl";
  static constexpr UINT_PTR kStepTimer = 0x4D56;
  // Options (low word of the creation style).
  static constexpr int kNotifyMouse = 1;
  static constexpr int kPlayAtOnce = 4;
  // Play flags.
  static constexpr int kFullScreen = 2;
  static constexpr int kRepeat = 4;
  static constexpr int kBackwards = 8;
  static constexpr int kUseRect = 0x10;
  static constexpr int kUseSpeed = 0x20;
  static constexpr int kClientRect = 0x40;
  // Notification codes (high word of WM_COMMAND).
  enum Notify { kLeftDown = 1, kLeftUp = 2, kRightDown = 3, kLeftDoubleClick = 5, kMouseMove = 6, kFinished = 7 };

  CMovieCtrl();
  ~CMovieCtrl() override;

  using CWnd::Create;
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  BOOL Open(const char* fileName);
  void Close();
  // FALSE without a movie, and for backwards play, which the device cannot.
  BOOL Play();
  void Stop();
  int SetPlayOptions(int flags, const RECT* rect, int speed);
  // Where the picture lies in the client area.
  CRect GetPictureRect() const { return m_picture; }
  tavo::media::MovieDevice& GetDevice() { return m_device; }

  void OnPaint() override;
  BOOL OnEraseBkgnd(CDC* dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint pt) override;
  void OnLButtonUp(UINT flags, CPoint pt) override;
  void OnLButtonDblClk(UINT flags, CPoint pt) override;
  void OnRButtonDown(UINT flags, CPoint pt) override;
  void OnMouseMove(UINT flags, CPoint pt) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDestroy() override;

 private:
  // Places the picture: centred at the destination size (or the movie's
  // own) with the mouse option, else the control is fitted to the movie.
  void Layout();
  // Tells the parent; its answer. The parent may delete the control meanwhile.
  LRESULT NotifyParent(int code, LPARAM parameter);
  void MouseNotify(int code, CPoint pt);
  // Repaints the picture's place for a new frame (none when the device
  // makes no pictures).
  void ShowNewPicture();

  tavo::media::MovieDevice m_device;
  int m_options = 0;
  int m_open = 0;
  int m_playFlags = 1;
  CRect m_destination{0, 0, 0, 0};
  int m_speed = 1000;
  CRect m_picture{0, 0, 0, 0};
};

// The "MovieCtrl" window class (a window of it made from a template gets its
// control object on its first message); registering again is harmless.
BOOL RegisterMovieCtrlClass();
