#pragma once
// The one seam between the window system and the machine: a clock, input
// events, the presented screen image and the system message box. SDL2 drives
// a real window; the null backend runs headless on a virtual clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/win/Surface.h"
#include "platform/win/Types.h"

namespace tavo::backend {

struct InputEvent {
  // Quit is the host window's close button; Terminate a request to end at
  // once (SIGTERM, SIGINT). Composition is text being composed by an input
  // method (UTF-8 in `text`, empty when it ends).
  enum class Type {
    None,
    MouseMove,
    MouseDown,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Composition,
    Quit,
    Terminate,
    Activate,
    Deactivate,
    Minimized,
    Restored,
    DisplayChange  // the desktop the window lives on changed its size: x, y
  };
  Type type = Type::None;
  int x = 0, y = 0;  // screen coordinates for mouse events
  int button = 0;    // 1 left, 2 right, 3 middle
  int key = 0;       // virtual-key code
  int wheel = 0;     // multiples of 120, positive away from the user
  std::string text;  // UTF-8 typed text

  static InputEvent Mouse(Type t, int x, int y, int button = 0) {
    InputEvent e;
    e.type = t;
    e.x = x;
    e.y = y;
    e.button = button;
    return e;
  }
  static InputEvent Of(Type t) {
    InputEvent e;
    e.type = t;
    return e;
  }
};

enum class MessageBoxKind { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore };

class Backend {
 public:
  virtual ~Backend() = default;
  virtual const char* Name() const = 0;
  virtual bool IsHeadless() const = 0;
  // Milliseconds since start on this backend's clock.
  virtual std::uint32_t Ticks() = 0;
  // Opens or resizes the screen (lazily, on first need).
  virtual void SetMode(int width, int height, bool fullScreen) = 0;
  virtual void SetTitle(const std::string& utf8) = 0;
  // The host desktop's size, for the display-mode queries.
  virtual void DesktopSize(int& width, int& height) {
    width = 1024;
    height = 768;
  }
  virtual void Minimize() {}
  virtual void Restore() {}
  virtual bool Poll(InputEvent& ev) = 0;
  // Blocks until an event may be there or `timeoutMs` has passed (-1 = no
  // limit). The null backend moves its clock instead of sleeping.
  virtual void Wait(int timeoutMs) = 0;
  // Shows the screen image; `rects` (screen coordinates) are the parts that
  // changed since the last call, all of it when `count` is 0.
  virtual void Present(const Surface& screen, const RECT* rects, int count) = 0;
  virtual void SetCursorShape(int standardId) { (void)standardId; }
  // A cursor of the game's own: 32×32 ARGB pixels with its hot spot; null
  // pixels fall back to the arrow.
  virtual void SetCursorImage(const std::uint32_t* argb, int width, int height, int hotX, int hotY) {
    (void)argb, (void)width, (void)height, (void)hotX, (void)hotY;
  }
  // Draws the user's attention to the window (its taskbar entry), or stops.
  virtual void Flash(bool on) { (void)on; }
  // The input method opens while a text field has the focus; `area` is the
  // field on the screen, where the composition window goes.
  virtual void EnableTextInput(bool on, const RECT& area) { (void)on, (void)area; }
  virtual void ShowCursor(bool show) { (void)show; }
  virtual void Beep() {}
  // Texts are UTF-8 here; answers IDOK, IDCANCEL, IDYES, IDNO… (Window.h).
  virtual int MessageBox(const std::string& caption, const std::string& text, MessageBoxKind kind) = 0;
  // True when the window system should draw its message boxes in the screen
  // (a real window; tests may ask for it) rather than ask MessageBox above.
  virtual bool DrawsMessageBoxes() const { return !IsHeadless(); }
  // Whether anyone sees the presented pictures: a window, or a headless
  // screen that is looked at (tests read it). Work done only to be seen,
  // such as a movie's pictures, is left out when nobody does.
  virtual bool ShowsPictures() const { return true; }
  // Whether the display makes a drawing section of this depth and size for a
  // window (the back buffer a window draws into, made against its DC). A
  // display may refuse a depth or a size it cannot map; the window then has
  // nothing to draw into.
  virtual bool MakesWindowSection(int bitsPerPixel, int width, int height) const {
    (void)bitsPerPixel, (void)width, (void)height;
    return true;
  }
};

// The backend chosen at start: SDL unless TAVO_BACKEND=null (or SDL fails to
// start, which falls back to null with a note on standard error).
Backend& Get();
// Replaces the backend (tests and tools).
void Set(std::unique_ptr<Backend> backend);
// Whether falling back to headless for want of a display is noted on
// standard error (on by default). A program that is as useful without a
// window, such as the uninstaller whose boxes then go to standard error,
// turns it off before the backend is first asked for.
void NoteFallbackToHeadless(bool on);

// The display went away under a running game (its X server ended): one line
// on standard error, the settings gathered in memory written, and the
// program ends at once with status 1. Nothing else runs: the window system's
// own clean-up would wait forever on the dead connection, or free what the
// display's library freed already. A file being written is left as its
// temporary file, which the next writer of that file removes; the file
// itself is never half-written.
[[noreturn]] void EndOnLostDisplay(const char* display);

// Who hears of the first picture that went to a window a player can see
// (never on a headless backend): start-up is timed to that moment. The
// platform's part (platform/PlatformServices.h) holds the one in use.
class CFirstFrameWatch {
 public:
  virtual void OnFirstFrame() = 0;

 protected:
  ~CFirstFrameWatch() = default;  // never destroyed (platform/PlatformServices.h)
};
// Nobody: the game as a player runs it.
CFirstFrameWatch& UnwatchedFirstFrame();
// Called after each picture a player sees; tells the watch of the first.
void FirstFramePresented();

std::unique_ptr<Backend> MakeNullBackend();
std::unique_ptr<Backend> MakeSdlBackend();  // nullptr when SDL cannot start

}  // namespace tavo::backend
