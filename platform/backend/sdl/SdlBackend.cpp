// The SDL2 backend: one window that shows the screen image. The picture goes
// straight into the window's own surface (no renderer): only the changed
// rectangles are converted, and full screen scales by the largest whole
// factor that fits the desktop, letterboxed in black. Under a software X
// server this keeps memory low and a full frame within a few milliseconds.
#include <dlfcn.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/sdl/PresentPlan.h"
#include "platform/backend/sdl/SdlApi.h"
#include "platform/backend/sdl/SdlXConnection.h"
#include "platform/sys/SignalWake.h"
#include "platform/win/Window.h"

namespace tavo::backend {

namespace {

// SDL's functions; Init opens the library before anything else calls one.
const sdl::Api& Sdl() { return *sdl::Open(); }

// When the X server goes away, the X library's own handler calls exit():
// the clean-up that follows asks the dead connection for events without end
// (a spinning process) or frees what was freed. Ours ends the game at once.
// SDL opens the X library itself, so the handler is set through it.
int OnXConnectionLost(void*) { EndOnLostDisplay(std::getenv("DISPLAY")); }

void CatchLostXDisplay() {
  const char* driver = Sdl().SDL_GetCurrentVideoDriver();
  if (!driver || std::strcmp(driver, "x11") != 0) return;
  void* x11 = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!x11) return;
  using Handler = int (*)(void*);
  auto set = reinterpret_cast<Handler (*)(Handler)>(::dlsym(x11, "XSetIOErrorHandler"));
  if (set) set(&OnXConnectionLost);
  ::dlclose(x11);  // SDL holds the library open
}

// SDL's SIGINT and SIGTERM handlers only leave a quit for the next pump of
// events; ours runs theirs and then ends the wait for input, so that a game
// sleeping until the next event sees the quit at once.
struct sigaction sdlSigint{}, sdlSigterm{};

void ChainedQuitSignal(int sig, siginfo_t* info, void* context) {
  const struct sigaction& theirs = sig == SIGINT ? sdlSigint : sdlSigterm;
  if (theirs.sa_flags & SA_SIGINFO) {
    if (theirs.sa_sigaction) theirs.sa_sigaction(sig, info, context);
  } else if (theirs.sa_handler != SIG_DFL && theirs.sa_handler != SIG_IGN) {
    theirs.sa_handler(sig);
  }
  tavo::sys::WakeFromSignal();
}

// Only over a handler of SDL's (not the default, not ignored): where SDL was
// told to leave signals alone, the program's own answer stands.
void ChainQuitSignals() {
  tavo::sys::SignalWakeFd();
  for (auto [sig, saved] : {std::pair{SIGINT, &sdlSigint}, std::pair{SIGTERM, &sdlSigterm}}) {
    struct sigaction now{};
    if (::sigaction(sig, nullptr, &now) != 0) continue;
    const bool handled = (now.sa_flags & SA_SIGINFO) ? now.sa_sigaction != nullptr
                                                     : now.sa_handler != SIG_DFL && now.sa_handler != SIG_IGN;
    if (!handled || ((now.sa_flags & SA_SIGINFO) && now.sa_sigaction == &ChainedQuitSignal)) continue;
    *saved = now;
    struct sigaction ours = now;
    ours.sa_flags |= SA_SIGINFO;
    ours.sa_sigaction = &ChainedQuitSignal;
    ::sigaction(sig, &ours, nullptr);
  }
}

// Puts SDL's handlers back before SDL_Quit, which removes only its own.
void UnchainQuitSignals() {
  for (auto [sig, saved] : {std::pair{SIGINT, &sdlSigint}, std::pair{SIGTERM, &sdlSigterm}}) {
    struct sigaction now{};
    if (::sigaction(sig, nullptr, &now) == 0 && (now.sa_flags & SA_SIGINFO) && now.sa_sigaction == &ChainedQuitSignal)
      ::sigaction(sig, saved, nullptr);
  }
}

int ToVirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return VK_RETURN;
    case SDLK_ESCAPE:
      return VK_ESCAPE;
    case SDLK_BACKSPACE:
      return VK_BACK;
    case SDLK_TAB:
      return VK_TAB;
    case SDLK_SPACE:
      return VK_SPACE;
    case SDLK_LEFT:
      return VK_LEFT;
    case SDLK_RIGHT:
      return VK_RIGHT;
    case SDLK_UP:
      return VK_UP;
    case SDLK_DOWN:
      return VK_DOWN;
    case SDLK_PAGEUP:
      return VK_PRIOR;
    case SDLK_PAGEDOWN:
      return VK_NEXT;
    case SDLK_HOME:
      return VK_HOME;
    case SDLK_END:
      return VK_END;
    case SDLK_INSERT:
      return VK_INSERT;
    case SDLK_DELETE:
      return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT:
      return VK_MENU;
    case SDLK_PAUSE:
      return VK_PAUSE;
    default:
      return 0;
  }
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    if (!sdl::Open()) return;  // nothing was made
    xPresent_.Forget();
    if (window_) Sdl().SDL_DestroyWindow(window_);
    for (auto* c : cursors_)
      if (c) Sdl().SDL_FreeCursor(c);
    if (imageCursor_) Sdl().SDL_FreeCursor(imageCursor_);
    UnchainQuitSignals();
    Sdl().SDL_Quit();
  }

  bool Init() {
    if (!sdl::Open()) return false;
    // The window's close button asks the game; SDL_QUIT alone (a signal)
    // ends it. SDL's own SIGINT/SIGTERM handlers post that SDL_QUIT.
    Sdl().SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    Sdl().SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The window surface stays a plain shared-memory image: a GL texture
    // behind it (SDL's default where GL exists) costs a software GL's
    // threads and tens of megabytes under a software X server, for nothing.
    Sdl().SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Xlib writes its request buffer out whenever it fills (16 kB unless
    // told otherwise, read when the display opens): a frame of changed tiles
    // then leaves in several writes, each one waking the server and often
    // handing it our core. Room for our largest such frame sends it in one.
    // A value the player set stays.
    static_assert(2 * sdl::kMaxSentBytes == 256 * 1024, "the buffer below is in kB");
    ::setenv("XLIBBUFFERSIZE", "256", 0);
    if (Sdl().SDL_Init(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "SDL: %s\n", Sdl().SDL_GetError());
      return false;
    }
    // Without a display SDL falls back to drawing into memory, where nobody
    // sees the game and it never ends; unless that was asked for, a
    // program without a display runs headless instead.
    const char* driver = Sdl().SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) && !(asked && *asked)) {
      Sdl().SDL_Quit();
      return false;
    }
    Sdl().SDL_StopTextInput();
    CatchLostXDisplay();
    ChainQuitSignals();
    start_ = Sdl().SDL_GetTicks();
    return true;
  }

  const char* Name() const override { return "sdl"; }
  bool IsHeadless() const override { return false; }
  std::uint32_t Ticks() override { return Sdl().SDL_GetTicks() - start_; }

  void SetMode(int width, int height, bool fullScreen) override {
    screen_ = Surface{};  // the window system makes a new image for a new mode
    width_ = width;
    height_ = height;
    fullScreen_ = fullScreen;
    if (!window_) {
      window_ = Sdl().SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!window_) {
        std::fprintf(stderr, "SDL window: %s\n", Sdl().SDL_GetError());
        return;
      }
      DesktopSize(desktopW_, desktopH_);
    } else {
      Sdl().SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!fullScreen) {
        Sdl().SDL_SetWindowSize(window_, width, height);
        // A new size keeps the old corner: put the window back in the middle.
        Sdl().SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
    }
    whole_ = true;
  }

  void DesktopSize(int& width, int& height) override {
    SDL_DisplayMode mode;
    // The desktop of the screen the window stands on (the first before it exists).
    const int display = window_ ? std::max(0, Sdl().SDL_GetWindowDisplayIndex(window_)) : 0;
    if (Sdl().SDL_GetDesktopDisplayMode(display, &mode) == 0) {
      width = mode.w;
      height = mode.h;
    } else {
      Backend::DesktopSize(width, height);
    }
  }

  void SetTitle(const std::string& utf8) override {
    title_ = utf8;
    if (window_) Sdl().SDL_SetWindowTitle(window_, utf8.c_str());
  }
  void Minimize() override {
    if (window_ && !(Sdl().SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) Sdl().SDL_MinimizeWindow(window_);
  }
  void Restore() override {
    if (window_) {
      if (Sdl().SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) Sdl().SDL_RestoreWindow(window_);
      Sdl().SDL_RaiseWindow(window_);
    }
  }
  void Flash(bool on) override {
    if (window_) Sdl().SDL_FlashWindow(window_, on ? SDL_FLASH_UNTIL_FOCUSED : SDL_FLASH_CANCEL);
  }
  void EnableTextInput(bool on, const RECT& area) override {
    if (on) {
      SDL_Rect r{Left() + area.left * Scale(), Top() + area.top * Scale(), (area.right - area.left) * Scale(),
                 (area.bottom - area.top) * Scale()};
      Sdl().SDL_SetTextInputRect(&r);
      Sdl().SDL_StartTextInput();
    } else {
      Sdl().SDL_StopTextInput();
    }
  }

  bool Poll(InputEvent& ev) override {
    SDL_Event e;
    while (Sdl().SDL_PollEvent(&e)) {
      if (Translate(e, ev)) return true;
    }
    return false;
  }

  void Wait(int timeoutMs) override {
    const int wake = tavo::sys::SignalWakeFd();
    if (window_ && xFd_ == kUnknownFd) xFd_ = sdl::XConnectionFd(window_);
    if (!window_ || xFd_ < 0 || wake < 0) {
      // SDL's own wait, which a signal does not end: a raise request from a
      // second instance is seen within half a second.
      int t = timeoutMs < 0 ? 500 : std::min(timeoutMs, 500);
      Sdl().SDL_WaitEventTimeout(nullptr, t);
      return;
    }
    // On X the wait sleeps on the connection, as SDL's does, and on the
    // signals' pipe besides, for exactly the time asked. Events read off the
    // connection since the last pump (while a frame went out) are taken into
    // SDL's queue first: they would not wake the sleep.
    Sdl().SDL_PumpEvents();
    if (Sdl().SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
    pollfd fds[2] = {{xFd_, POLLIN, 0}, {wake, POLLIN, 0}};
    ::poll(fds, 2, timeoutMs < 0 ? -1 : timeoutMs);
    tavo::sys::DrainSignalWake();
  }

  void Present(const Surface& screen, const RECT* rects, int count) override {
    if (!window_ || screen.width != width_ || screen.height != height_ || !screen.pixels) return;
    screen_ = screen;
    SDL_Surface* out = Sdl().SDL_GetWindowSurface(window_);
    if (!out) return;
    if (out != out_ || out->w != outW_ || out->h != outH_ || out->format->format != outFormat_) {
      out_ = out;
      outW_ = out->w;
      outH_ = out->h;
      outFormat_ = out->format->format;
      BuildTable(out->format);
      whole_ = true;
    }
    if (SDL_MUSTLOCK(out)) Sdl().SDL_LockSurface(out);
    std::vector<SDL_Rect> changed;
    const bool whole = whole_ || count <= 0;
    if (whole) {
      Sdl().SDL_FillRect(out, nullptr, Sdl().SDL_MapRGB(out->format, 0, 0, 0));
      Convert(out, RECT{0, 0, width_, height_}, 0);
      whole_ = false;
    } else {
      // Only what really changed goes to the window: an animation's frame
      // redraws a large area around a few moving pixels.
      const int tilesWide = (width_ + kTile - 1) / kTile;
      marked_.assign(static_cast<std::size_t>(tilesWide) * ((height_ + kTile - 1) / kTile), 0);
      for (int i = 0; i < count; ++i) {
        RECT r{std::max<LONG>(rects[i].left, 0), std::max<LONG>(rects[i].top, 0),
               std::min<LONG>(rects[i].right, width_), std::min<LONG>(rects[i].bottom, height_)};
        if (r.right <= r.left || r.bottom <= r.top) continue;
        Convert(out, r, tilesWide);
      }
      for (const sdl::PutRect& t : sdl::MarkedTileRects(marked_, tilesWide, kTile, width_, height_))
        changed.push_back(OutRect(RECT{t.x, t.y, t.x + t.w, t.y + t.h}));
    }
    if (SDL_MUSTLOCK(out)) Sdl().SDL_UnlockSurface(out);
    if (!whole && changed.empty()) return;  // the window already shows it
    // A whole picture (the first, a new mode) goes by SDL's copy, through
    // shared memory where the server has it; small changes by ours, which
    // does not wait for the server.
    using Put = sdl::XPresenter::Result;
    const Put put =
        whole ? Put::SdlWhole : xPresent_.Put(window_, out, changed.data(), static_cast<int>(changed.size()));
    if (put == Put::SdlWhole)
      Sdl().SDL_UpdateWindowSurface(window_);
    else if (put == Put::Sdl)
      Sdl().SDL_UpdateWindowSurfaceRects(window_, changed.data(), static_cast<int>(changed.size()));
  }

  void SetCursorShape(int id) override {
    SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
    if (id == 32514) shape = SDL_SYSTEM_CURSOR_WAIT;
    if (id == 32513) shape = SDL_SYSTEM_CURSOR_IBEAM;
    if (id == 32515) shape = SDL_SYSTEM_CURSOR_CROSSHAIR;
    if (id == 32649) shape = SDL_SYSTEM_CURSOR_HAND;
    if (id == 32648) shape = SDL_SYSTEM_CURSOR_NO;
    if (!cursors_[shape]) cursors_[shape] = Sdl().SDL_CreateSystemCursor(shape);
    if (cursors_[shape]) Sdl().SDL_SetCursor(cursors_[shape]);
  }
  void SetCursorImage(const std::uint32_t* argb, int width, int height, int hotX, int hotY) override {
    if (!argb) {
      SetCursorShape(32512);
      return;
    }
    if (argb == imagePixels_ && imageCursor_) {
      Sdl().SDL_SetCursor(imageCursor_);
      return;
    }
    SDL_Surface* s = Sdl().SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(argb), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_Cursor* c = Sdl().SDL_CreateColorCursor(s, hotX, hotY);
    Sdl().SDL_FreeSurface(s);
    if (!c) return;
    Sdl().SDL_SetCursor(c);
    if (imageCursor_) Sdl().SDL_FreeCursor(imageCursor_);
    imageCursor_ = c;
    imagePixels_ = argb;
  }
  void ShowCursor(bool show) override { Sdl().SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  int MessageBox(const std::string& caption, const std::string& text, MessageBoxKind kind) override {
    // The window system draws its own boxes with the game's font; this is
    // only reached when it cannot, and says it on standard error.
    (void)kind;
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
    return IDOK;
  }

 private:
  // Whole-number scale of the game picture in the window (full screen: the
  // largest that fits, at least 1) and its top-left corner.
  int Scale() const {
    if (!fullScreen_ || outW_ <= 0) return 1;
    return std::max(1, std::min(outW_ / std::max(width_, 1), outH_ / std::max(height_, 1)));
  }
  int Left() const { return fullScreen_ ? std::max(0, (outW_ - width_ * Scale()) / 2) : 0; }
  int Top() const { return fullScreen_ ? std::max(0, (outH_ - height_ * Scale()) / 2) : 0; }
  SDL_Rect OutRect(const RECT& r) const {
    const int k = Scale();
    SDL_Rect o{Left() + r.left * k, Top() + r.top * k, (r.right - r.left) * k, (r.bottom - r.top) * k};
    o.w = std::min(o.w, outW_ - o.x);
    o.h = std::min(o.h, outH_ - o.y);
    return o;
  }

  void BuildTable(const SDL_PixelFormat* f) {
    table_.resize(32768);
    for (int p = 0; p < 32768; ++p) {
      int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
      table_[p] = Sdl().SDL_MapRGB(f, static_cast<Uint8>((r << 3) | (r >> 2)), static_cast<Uint8>((g << 3) | (g >> 2)),
                             static_cast<Uint8>((b << 3) | (b >> 2)));
    }
  }

  // Converts one rectangle of the screen image into the window surface,
  // each pixel k × k, clipped to the surface. With `tilesWide` (not 0) it
  // marks in marked_ the tiles where a pixel differs from what the surface
  // held.
  void Convert(SDL_Surface* out, const RECT& r, int tilesWide) {
    const int k = Scale(), bpp = out->format->BytesPerPixel;
    const int x0 = Left(), y0 = Top();
    const int srcPitch = screen_.pitchBytes / 2;
    for (int y = r.top; y < r.bottom; ++y) {
      const std::uint16_t* src = screen_.pixels + static_cast<std::size_t>(y) * srcPitch;
      unsigned char* marks = tilesWide ? marked_.data() + static_cast<std::size_t>(y / kTile) * tilesWide : nullptr;
      for (int dy = 0; dy < k; ++dy) {
        const int oy = y0 + y * k + dy;
        if (oy < 0 || oy >= out->h) continue;
        auto* row = static_cast<std::uint8_t*>(out->pixels) + static_cast<std::size_t>(oy) * out->pitch;
        if (dy > 0) {  // the same row again
          const int ox = x0 + r.left * k;
          const int n = std::min((r.right - r.left) * k, out->w - ox);
          if (n > 0)
            std::memcpy(row + static_cast<std::size_t>(ox) * bpp, row - out->pitch + static_cast<std::size_t>(ox) * bpp,
                        static_cast<std::size_t>(n) * bpp);
          continue;
        }
        if (k == 1 && bpp == 4) {  // the common window: one 32-bit pixel a pixel
          // Plain pointers, no call per pixel: this runs for every changed
          // pixel of every frame, unoptimised in the debug build. A 32-bit
          // surface's rows are whole pixels apart, so each pixel is aligned.
          const int end = std::min(r.right, out->w - x0);
          const Uint32* table = table_.data();
          Uint32* d = reinterpret_cast<Uint32*>(row) + x0 + r.left;
          for (int x = r.left; x < end; ++x, ++d) {
            const Uint32 v = table[src[x] & 0x7FFF];
            if (marks && *d != v) marks[x / kTile] = 1;
            *d = v;
          }
          continue;
        }
        for (int x = r.left; x < r.right; ++x) {
          const Uint32 v = table_[src[x] & 0x7FFF];
          const auto v16 = static_cast<std::uint16_t>(v);
          const void* bytes = bpp == 2 ? static_cast<const void*>(&v16) : static_cast<const void*>(&v);
          for (int dx = 0; dx < k; ++dx) {
            const int ox = x0 + x * k + dx;
            if (ox >= out->w) break;
            std::uint8_t* d = row + static_cast<std::size_t>(ox) * bpp;
            if (marks && dx == 0 && std::memcmp(d, bytes, static_cast<std::size_t>(bpp)) != 0) marks[x / kTile] = 1;
            if (bpp == 4)
              std::memcpy(d, &v, 4);
            else
              std::memcpy(d, bytes, static_cast<std::size_t>(bpp));
          }
        }
      }
    }
  }

  // Window pixels to game-screen pixels.
  void ToGame(int& x, int& y) const {
    const int k = Scale();
    x = (x - Left()) / k;
    y = (y - Top()) / k;
  }

  bool Translate(const SDL_Event& e, InputEvent& ev) {
    ev = InputEvent{};
    switch (e.type) {
      case SDL_QUIT:
        // The close button comes as a window event; a bare quit is a signal.
        ev.type = InputEvent::Type::Terminate;
        return true;
      case SDL_MOUSEMOTION:
        ev.type = InputEvent::Type::MouseMove;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        ToGame(ev.x, ev.y);
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        ev.x = e.button.x;
        ev.y = e.button.y;
        ToGame(ev.x, ev.y);
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 3;
        return true;
      case SDL_MOUSEWHEEL:
        ev.type = InputEvent::Type::Wheel;
        ev.wheel = e.wheel.y * 120;
        return ev.wheel != 0;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
        ev.key = ToVirtualKey(e.key.keysym.sym);
        return ev.key != 0;
      case SDL_TEXTINPUT:
        ev.type = InputEvent::Type::Text;
        ev.text = e.text.text;
        return true;
      case SDL_TEXTEDITING:
        ev.type = InputEvent::Type::Composition;
        ev.text = e.edit.text;
        return true;
      case SDL_DISPLAYEVENT:  // a screen came, went or turned
        return DesktopChanged(ev);
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev.type = InputEvent::Type::Activate;
            return true;
          case SDL_WINDOWEVENT_FOCUS_LOST:
            ev.type = InputEvent::Type::Deactivate;
            return true;
          case SDL_WINDOWEVENT_MINIMIZED:
            ev.type = InputEvent::Type::Minimized;
            return true;
          case SDL_WINDOWEVENT_RESTORED:
            ev.type = InputEvent::Type::Restored;
            return true;
          case SDL_WINDOWEVENT_CLOSE:
            ev.type = InputEvent::Type::Quit;
            return true;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            whole_ = true;
            if (screen_.pixels) Present(screen_, nullptr, 0);
            return DesktopChanged(ev);
          case SDL_WINDOWEVENT_DISPLAY_CHANGED:  // moved to another screen
            return DesktopChanged(ev);
          case SDL_WINDOWEVENT_EXPOSED:
            // The window surface still holds the picture: show it again.
            if (window_ && out_ && !whole_)
              Sdl().SDL_UpdateWindowSurface(window_);
            else if (screen_.pixels)
              Present(screen_, nullptr, 0);
            return false;
          default:
            return false;
        }
      default:
        return false;
    }
  }

  // A display change for the game when the desktop under the window has
  // another size than the one last told (a full-screen window is scaled
  // anew, a window on another screen finds another desktop).
  bool DesktopChanged(InputEvent& ev) {
    int w = 0, h = 0;
    DesktopSize(w, h);
    if (w == desktopW_ && h == desktopH_) return false;
    desktopW_ = w, desktopH_ = h;
    ev.type = InputEvent::Type::DisplayChange;
    ev.x = w, ev.y = h;
    return true;
  }

  SDL_Window* window_ = nullptr;
  int desktopW_ = 0, desktopH_ = 0;  // the desktop size the game was last told
  sdl::XPresenter xPresent_;
  static constexpr int kUnknownFd = -2;
  int xFd_ = kUnknownFd;  // the X connection's socket, -1 when not on X
  SDL_Surface* out_ = nullptr;
  int outW_ = 0, outH_ = 0;
  Uint32 outFormat_ = 0;
  std::vector<Uint32> table_;
  static constexpr int kTile = 4;         // the grain of the changed parts sent
  std::vector<unsigned char> marked_;     // changed tiles of the frame being made
  Surface screen_;
  bool whole_ = true, fullScreen_ = false;
  SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
  SDL_Cursor* imageCursor_ = nullptr;
  const std::uint32_t* imagePixels_ = nullptr;
  std::string title_ = "tavo";
  int width_ = 0, height_ = 0;
  Uint32 start_ = 0;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() {
  auto b = std::make_unique<SdlBackend>();
  if (!b->Init()) return nullptr;
  return b;
}

}  // namespace tavo::backend
