// The SDL2 backend: one window that shows the screen image through a
// streaming texture, scaled by whole steps where it fits.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/win/Window.h"

namespace tavo::backend {

namespace {

int ToVirtualKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return VK_F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_PAGEUP: return VK_PRIOR;
    case SDLK_PAGEDOWN: return VK_NEXT;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    case SDLK_INSERT: return VK_INSERT;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_PAUSE: return VK_PAUSE;
    default: return 0;
  }
}

class SdlBackend : public Backend {
 public:
  ~SdlBackend() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    for (auto* c : cursors_)
      if (c) SDL_FreeCursor(c);
    SDL_Quit();
  }

  bool Init() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
      std::fprintf(stderr, "SDL: %s\n", SDL_GetError());
      return false;
    }
    start_ = SDL_GetTicks();
    return true;
  }

  const char* Name() const override { return "sdl"; }
  bool IsHeadless() const override { return false; }
  std::uint32_t Ticks() override { return SDL_GetTicks() - start_; }

  void SetMode(int width, int height, bool fullScreen) override {
    width_ = width;
    height_ = height;
    if (!window_) {
      window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!window_) {
        std::fprintf(stderr, "SDL window: %s\n", SDL_GetError());
        return;
      }
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
      SDL_StartTextInput();
    } else {
      SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
      if (!fullScreen) SDL_SetWindowSize(window_, width, height);
    }
    if (!renderer_) return;
    SDL_RenderSetLogicalSize(renderer_, width, height);
    // Whole-number scaling keeps the pixel art sharp; when the desktop is
    // smaller than twice the game, the plain fit is used instead.
    int dw = 0, dh = 0;
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    SDL_RenderSetIntegerScale(renderer_, (dw >= width && dh >= height) ? SDL_TRUE : SDL_FALSE);
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB555, SDL_TEXTUREACCESS_STREAMING, width, height);
  }

  void DesktopSize(int& width, int& height) override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      width = mode.w;
      height = mode.h;
    } else {
      Backend::DesktopSize(width, height);
    }
  }

  void SetTitle(const std::string& utf8) override {
    title_ = utf8;
    if (window_) SDL_SetWindowTitle(window_, utf8.c_str());
  }
  void Minimize() override {
    if (window_) SDL_MinimizeWindow(window_);
  }
  void Restore() override {
    if (window_) {
      SDL_RestoreWindow(window_);
      SDL_RaiseWindow(window_);
    }
  }

  bool Poll(InputEvent& ev) override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (Translate(e, ev)) return true;
    }
    return false;
  }

  void Wait(int timeoutMs) override {
    // A signal from a second instance may need to be seen: never sleep
    // more than half a second at a time.
    int t = timeoutMs < 0 ? 500 : std::min(timeoutMs, 500);
    SDL_WaitEventTimeout(nullptr, t);
  }

  void Present(const Surface& screen) override {
    if (!renderer_ || !texture_ || screen.width != width_ || screen.height != height_) return;
    SDL_UpdateTexture(texture_, nullptr, screen.pixels, screen.pitchBytes);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void SetCursorShape(int id) override {
    SDL_SystemCursor shape = SDL_SYSTEM_CURSOR_ARROW;
    if (id == 32514) shape = SDL_SYSTEM_CURSOR_WAIT;
    if (id == 32513) shape = SDL_SYSTEM_CURSOR_IBEAM;
    if (id == 32515) shape = SDL_SYSTEM_CURSOR_CROSSHAIR;
    if (id == 32649) shape = SDL_SYSTEM_CURSOR_HAND;
    if (id == 32648) shape = SDL_SYSTEM_CURSOR_NO;
    if (!cursors_[shape]) cursors_[shape] = SDL_CreateSystemCursor(shape);
    if (cursors_[shape]) SDL_SetCursor(cursors_[shape]);
  }
  void ShowCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  int MessageBox(const std::string& caption, const std::string& text, MessageBoxKind kind) override {
    struct B {
      int id;
      const char* label;
    };
    std::vector<B> buttons;
    switch (kind) {
      case MessageBoxKind::Ok: buttons = {{IDOK, "OK"}}; break;
      case MessageBoxKind::OkCancel: buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}; break;
      case MessageBoxKind::YesNo: buttons = {{IDYES, "Yes"}, {IDNO, "No"}}; break;
      case MessageBoxKind::YesNoCancel: buttons = {{IDYES, "Yes"}, {IDNO, "No"}, {IDCANCEL, "Cancel"}}; break;
      case MessageBoxKind::RetryCancel: buttons = {{IDRETRY, "Retry"}, {IDCANCEL, "Cancel"}}; break;
      case MessageBoxKind::AbortRetryIgnore:
        buttons = {{IDABORT, "Abort"}, {IDRETRY, "Retry"}, {IDIGNORE, "Ignore"}};
        break;
    }
    std::vector<SDL_MessageBoxButtonData> data;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      Uint32 flags = 0;
      if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
      if (i + 1 == buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
      data.push_back(SDL_MessageBoxButtonData{flags, buttons[i].id, buttons[i].label});
    }
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, window_, caption.c_str(), text.c_str(),
                           static_cast<int>(data.size()), data.data(), nullptr};
    int hit = -1;
    if (SDL_ShowMessageBox(&box, &hit) != 0 || hit < 0) {
      std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
      return buttons.back().id;
    }
    return hit;
  }

 private:
  bool Translate(const SDL_Event& e, InputEvent& ev) {
    ev = InputEvent{};
    switch (e.type) {
      case SDL_QUIT: ev.type = InputEvent::Type::Quit; return true;
      case SDL_MOUSEMOTION:
        ev.type = InputEvent::Type::MouseMove;
        ev.x = e.motion.x;
        ev.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
        ev.x = e.button.x;
        ev.y = e.button.y;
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
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          ev.type = InputEvent::Type::Activate;
          return true;
        }
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          ev.type = InputEvent::Type::Deactivate;
          return true;
        }
        return false;
      default: return false;
    }
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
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
