// Kept apart from the rest of the backend: the X library's header defines
// names (Window, Status, None) that other files of the platform use.
#include "platform/backend/sdl/SdlXConnection.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <sys/socket.h>

#include <cstring>

#include "platform/backend/sdl/PresentPlan.h"

namespace tavo::backend::sdl {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The X display and window behind SDL's window; false when it is not on X.
bool XWindowOf(SDL_Window* window, Display*& display, ::Window& xwindow) {
  if (!window) return false;
  // SDL is opened by name at run time, so its window-system call is too.
  void* lib = ::dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return false;
  auto info = reinterpret_cast<SDL_bool (*)(SDL_Window*, SDL_SysWMinfo*)>(::dlsym(lib, "SDL_GetWindowWMInfo"));
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  const bool known = info && info(window, &wm) == SDL_TRUE;
  ::dlclose(lib);  // the backend holds the library open
  if (!known || wm.subsystem != SDL_SYSWM_X11 || !wm.info.x11.display) return false;
  display = wm.info.x11.display;
  xwindow = wm.info.x11.window;
  return true;
}
#endif

// The calls of the X library our copy makes. SDL loaded the library; it is
// reached without linking it into programs that never open a window.
struct XCalls {
  decltype(&::XGetWindowAttributes) getWindowAttributes = nullptr;
  decltype(&::XListPixmapFormats) listPixmapFormats = nullptr;
  decltype(&::XFree) free = nullptr;
  decltype(&::XInitImage) initImage = nullptr;
  decltype(&::XCreateGC) createGC = nullptr;
  decltype(&::XFreeGC) freeGC = nullptr;
  decltype(&::XPutImage) putImage = nullptr;
  decltype(&::XFlush) flush = nullptr;
  decltype(&::XSetErrorHandler) setErrorHandler = nullptr;

  bool Complete() const {
    return getWindowAttributes && listPixmapFormats && free && initImage && createGC && freeGC && putImage && flush &&
           setErrorHandler;
  }
};

// Looked up afresh for each window surface, never kept past the window:
// SDL may unload the library when it shuts its video down.
XCalls LoadXCalls() {
  XCalls c;
  void* lib = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib) return c;
#define TAVO_X_CALL(member, name) c.member = reinterpret_cast<decltype(c.member)>(::dlsym(lib, #name))
  TAVO_X_CALL(getWindowAttributes, XGetWindowAttributes);
  TAVO_X_CALL(listPixmapFormats, XListPixmapFormats);
  TAVO_X_CALL(free, XFree);
  TAVO_X_CALL(initImage, XInitImage);
  TAVO_X_CALL(createGC, XCreateGC);
  TAVO_X_CALL(freeGC, XFreeGC);
  TAVO_X_CALL(putImage, XPutImage);
  TAVO_X_CALL(flush, XFlush);
  TAVO_X_CALL(setErrorHandler, XSetErrorHandler);
#undef TAVO_X_CALL
  ::dlclose(lib);  // SDL holds the library open while its video runs
  return c;
}

// Errors come back from the server later, while anyone reads the
// connection. One that answers a copy of ours turns our copy off (SDL's
// takes over); any other goes to whoever handled errors before us, as if we
// were not there.
XErrorHandler g_previousHandler = nullptr;
RequestRanges g_ourPuts;
bool g_putRefused = false;

int OnXError(Display* display, XErrorEvent* e) {
  if (e->request_code == X_PutImage && g_ourPuts.Covers(e->serial)) {
    g_putRefused = true;
    return 0;
  }
  return g_previousHandler ? g_previousHandler(display, e) : 0;
}

constexpr int kSendBuffer = static_cast<int>(8 * kMaxSentBytes);

int ServerBitsPerPixel(const XCalls& x, Display* display, int depth) {
  int n = 0, bpp = 0;
  XPixmapFormatValues* formats = x.listPixmapFormats(display, &n);
  if (!formats) return 0;
  for (int i = 0; i < n; ++i)
    if (formats[i].depth == depth) bpp = formats[i].bits_per_pixel;
  x.free(formats);
  return bpp;
}

}  // namespace

int XConnectionFd(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  Display* display = nullptr;
  ::Window xwindow = 0;
  if (!XWindowOf(window, display, xwindow)) return -1;
  return ConnectionNumber(display);
#else
  (void)window;
  return -1;
#endif
}

struct XPresenter::State {
  // What the image was made for: a new surface (a new size, full screen)
  // or a new window makes it again.
  SDL_Surface* surface = nullptr;
  void* pixels = nullptr;
  int width = 0, height = 0, pitch = 0;
  Uint32 format = 0;
  Display* display = nullptr;
  ::Window window = 0;
  bool own = false;
  GC gc = nullptr;
  XImage image{};
  XCalls x;

  void FreeGC() {
    if (gc && display) x.freeGC(display, gc);
    gc = nullptr;
  }

  void Make(SDL_Window* sdlWindow, SDL_Surface* s) {
    FreeGC();
    surface = s;
    pixels = s->pixels;
    width = s->w;
    height = s->h;
    pitch = s->pitch;
    format = s->format->format;
    own = false;
    display = nullptr;
    window = 0;
    XPresentFacts f;
    f.failedBefore = g_putRefused;
    x = LoadXCalls();
    f.libraryComplete = x.Complete();
    f.surfaceBytesPerPixel = s->format->BytesPerPixel;
    f.surfaceMasks[0] = s->format->Rmask;
    f.surfaceMasks[1] = s->format->Gmask;
    f.surfaceMasks[2] = s->format->Bmask;
    f.surfaceWidth = s->w;
    f.surfaceHeight = s->h;
    f.surfacePitch = s->pitch;
    f.surfacePixels = s->pixels != nullptr;
    XWindowAttributes attrs{};
#if defined(SDL_VIDEO_DRIVER_X11)
    f.onX11 = XWindowOf(sdlWindow, display, window);
#else
    (void)sdlWindow;
#endif
    if (f.onX11 && f.libraryComplete && x.getWindowAttributes(display, window, &attrs) && attrs.visual) {
      f.visualClass = attrs.visual->c_class;
      f.depth = attrs.depth;
      f.visualMasks[0] = attrs.visual->red_mask;
      f.visualMasks[1] = attrs.visual->green_mask;
      f.visualMasks[2] = attrs.visual->blue_mask;
      f.serverBitsPerPixel = ServerBitsPerPixel(x, display, attrs.depth);
    }
    if (ChooseXPresentPath(f) != XPresentPath::Own) return;
    image = XImage{};
    image.width = width;
    image.height = height;
    image.xoffset = 0;
    image.format = ZPixmap;
    image.data = static_cast<char*>(pixels);
    // The surface holds pixels in this machine's order; the library swaps
    // them for a server of the other order.
    image.byte_order = SDL_BYTEORDER == SDL_BIG_ENDIAN ? MSBFirst : LSBFirst;
    image.bitmap_unit = 32;
    image.bitmap_bit_order = MSBFirst;
    image.bitmap_pad = 32;
    image.depth = attrs.depth;
    image.bytes_per_line = pitch;
    image.bits_per_pixel = 32;
    image.red_mask = attrs.visual->red_mask;
    image.green_mask = attrs.visual->green_mask;
    image.blue_mask = attrs.visual->blue_mask;
    if (!x.initImage(&image)) return;
    gc = x.createGC(display, window, 0, nullptr);
    if (!gc) return;
    // A local socket takes more only while a quarter of its send buffer is
    // free: the default (about 200 kB) would stop the game mid-frame until
    // the server has read. Room for several of our largest frames keeps a
    // frame to one write without a wait.
    const int fd = ConnectionNumber(display);
    int size = 0;
    socklen_t len = sizeof size;
    if (::getsockopt(fd, SOL_SOCKET, SO_SNDBUF, &size, &len) == 0 && size < kSendBuffer)
      ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    // Over whoever handles errors now (SDL's own handler), which gets all
    // that is not ours.
    XErrorHandler before = x.setErrorHandler(&OnXError);
    if (before != &OnXError) g_previousHandler = before;
    own = true;
  }
};

XPresenter::XPresenter() : state_(std::make_unique<State>()) {}

XPresenter::~XPresenter() = default;

void XPresenter::Forget() {
  State& s = *state_;
  s.FreeGC();
  // Our error handler stays: an answer to a copy already sent may still be
  // on its way, and the library's own handler would end the game for it.
  s.surface = nullptr;
  s.pixels = nullptr;
  s.own = false;
}

XPresenter::Result XPresenter::Put(SDL_Window* window, SDL_Surface* surface, const SDL_Rect* rects, int count) {
  State& s = *state_;
  if (!window || !surface) return Result::Sdl;
  if (g_putRefused && s.own) {
    // An earlier copy did not reach the window: SDL shows it all again,
    // and keeps the window from now on.
    Forget();
    return Result::SdlWhole;
  }
  if (surface != s.surface || surface->pixels != s.pixels || surface->w != s.width || surface->h != s.height ||
      surface->pitch != s.pitch || surface->format->format != s.format)
    s.Make(window, surface);
  if (!s.own) return Result::Sdl;
  std::vector<PutRect> asked;
  asked.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) asked.push_back(PutRect{rects[i].x, rects[i].y, rects[i].w, rects[i].h});
  const std::vector<PutRect> clipped = ClipPutRects(asked.data(), count, s.width, s.height);
  if (clipped.empty()) return Result::Done;
  if (!SmallEnoughToSend(clipped, 4)) return Result::Sdl;
  const unsigned long first = NextRequest(s.display);
  for (const PutRect& r : clipped)
    s.x.putImage(s.display, s.window, s.gc, &s.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
                 static_cast<unsigned>(r.h));
  g_ourPuts.Add(first, NextRequest(s.display) - 1);
  // Sent, not waited for: the pixels travel in the requests, so the
  // surface is free to change at once. (A shared-memory copy would have to
  // wait for the server to finish reading before the next frame.)
  s.x.flush(s.display);
  return Result::Done;
}

}  // namespace tavo::backend::sdl
