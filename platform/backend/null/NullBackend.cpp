#include "platform/backend/null/NullBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/media/NullAudio.h"
#include "platform/sys/Files.h"
#include "platform/sys/Png.h"
#include "platform/win/Window.h"

namespace tavo::backend::null {

NullBackend* Current() { return dynamic_cast<NullBackend*>(&Get()); }

NullBackend& Install() {
  auto backend = std::make_unique<NullBackend>();
  NullBackend& ref = *backend;
  Set(std::move(backend));
  return ref;
}

void NullBackend::SetMode(int, int, bool) {}

void NullBackend::Present(const Surface& screen, const RECT* rects, int count) {
  lastRects_.assign(rects, rects + count);
  ++frames_;
  lastChange_ = clock_;
  if (!screen.pixels || screen.width <= 0 || screen.height <= 0) return;
  // Only the changed parts are copied, as a window's surface takes them.
  const bool resized = presented_.width != screen.width || presented_.height != screen.height;
  if (resized) {
    presentedPixels_.assign(static_cast<std::size_t>(screen.width) * screen.height, 0);
    presented_ = Surface{screen.width, screen.height, screen.width * 2, presentedPixels_.data()};
  }
  const RECT whole{0, 0, screen.width, screen.height};
  const RECT* parts = count > 0 && !resized ? rects : &whole;
  for (int i = 0; i < (parts == &whole ? 1 : count); ++i) {
    const int left = std::max<int>(parts[i].left, 0), right = std::min<int>(parts[i].right, screen.width);
    const int top = std::max<int>(parts[i].top, 0), bottom = std::min<int>(parts[i].bottom, screen.height);
    for (int y = top; y < bottom && left < right; ++y)
      std::copy_n(screen.pixels + static_cast<std::size_t>(y) * (screen.pitchBytes / 2) + left, right - left,
                  presentedPixels_.data() + static_cast<std::size_t>(y) * screen.width + left);
  }
}

namespace {
// With no input to come, a still screen this long means the program waits
// for the user; a screen that keeps changing is given longer (an animation
// that waits for a key).
constexpr std::uint32_t kStillLimitMs = 60u * 1000u;
constexpr std::uint32_t kBusyLimitMs = 10u * 60u * 1000u;
constexpr std::uint32_t kAudioStepLimitMs = 10u * 1000u;
// Quits given at one instant before the program counts as refusing them.
constexpr int kQuitRefusalLimit = 100;
std::string (*waitDescriber)() = nullptr;
}  // namespace

void NullBackend::SetWaitDescriber(std::string (*describe)()) { waitDescriber = describe; }

void NullBackend::ScheduleAt(std::uint32_t at, InputEvent ev) {
  queue_.push_back(Scheduled{std::max(at, clock_), order_++, std::move(ev)});
  std::stable_sort(queue_.begin(), queue_.end(), [](const Scheduled& a, const Scheduled& b) {
    return a.at != b.at ? a.at < b.at : a.order < b.order;
  });
}

bool NullBackend::Poll(InputEvent& ev) {
  if (queue_.empty() || queue_.front().at > clock_) return false;
  ev = std::move(queue_.front().ev);
  queue_.erase(queue_.begin());
  lastInput_ = clock_;
  return true;
}

void NullBackend::GiveUpWaiting(const char* why) {
  // A handler that answers true has scheduled input or posted a message.
  if (stuck_ && stuck_()) {
    lastInput_ = clock_;
    return;
  }
  if (endWhenStuck_) {
    std::string what = waitDescriber ? waitDescriber() : std::string("no window");
    std::fprintf(stderr, "tavo: %s, waiting in %s\n", why, what.c_str());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(3);
  }
  // A Quit the program does not take (a question asked again each time,
  // with no one to answer it) would be given for ever at one instant: past
  // a few refusals with the clock standing, every loop is ended with no
  // question asked, so a test fails where it waited instead of spinning.
  refusedQuits_ = clock_ == lastGiveUp_ ? refusedQuits_ + 1 : 0;
  lastGiveUp_ = clock_;
  InputEvent quit;
  quit.type = refusedQuits_ >= kQuitRefusalLimit ? InputEvent::Type::Terminate : InputEvent::Type::Quit;
  if (refusedQuits_ <= kQuitRefusalLimit)
    std::fprintf(stderr, "null backend: %s; %s\n", why,
                 quit.type == InputEvent::Type::Quit ? "quitting" : "the quit is refused: ending every loop");
  Push(quit);
  lastInput_ = clock_;
}

void NullBackend::Wait(int timeoutMs) {
  ++waits_;
  if (!queue_.empty() && queue_.front().at <= clock_) return;
  if (queue_.empty()) {
    const std::uint32_t quiet = clock_ - std::max(lastInput_, lastChange_), idle = clock_ - lastInput_;
    const bool stuck = timeoutMs < 0 || (!keepGoing_ && (quiet >= kStillLimitMs || idle >= kBusyLimitMs));
    if (stuck) {
      GiveUpWaiting("no more input to come");
      if (queue_.empty() || queue_.front().at <= clock_) return;
    }
  }
  std::uint32_t until = timeoutMs < 0 ? UINT32_MAX : clock_ + static_cast<std::uint32_t>(timeoutMs);
  if (!queue_.empty()) until = std::min(until, queue_.front().at);
  const std::uint32_t before = clock_;
  clock_ = std::max(clock_, until);
  // The sound output keeps the screen's time, so a window that waits for
  // its sound effect to end is let go as it would be with a sound card.
  // A long jump (waiting for nothing) plays no more than a few seconds.
  if (clock_ > before) NullAudioAdvance(std::min<std::uint32_t>(clock_ - before, kAudioStepLimitMs));
}

void NullBackend::MouseMove(int x, int y) {
  InputEvent ev;
  ev.type = InputEvent::Type::MouseMove;
  ev.x = x;
  ev.y = y;
  Push(ev);
}

void NullBackend::MouseButton(int button, bool down, int x, int y) {
  InputEvent ev;
  ev.type = down ? InputEvent::Type::MouseDown : InputEvent::Type::MouseUp;
  ev.button = button;
  ev.x = x;
  ev.y = y;
  Push(ev);
}

void NullBackend::Click(int x, int y, int button) {
  MouseMove(x, y);
  MouseButton(button, true, x, y);
  MouseButton(button, false, x, y);
}

void NullBackend::Key(int vk, bool down) {
  InputEvent ev;
  ev.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
  ev.key = vk;
  Push(ev);
}

void NullBackend::PressKey(int vk) {
  Key(vk, true);
  Key(vk, false);
}

void NullBackend::Type(const std::string& utf8) {
  InputEvent ev;
  ev.type = InputEvent::Type::Text;
  ev.text = utf8;
  Push(ev);
}

int NullBackend::MessageBox(const std::string& caption, const std::string& text, MessageBoxKind kind) {
  ++boxes_;
  lastBoxText_ = text;
  std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
  static const std::vector<std::vector<int>> buttons = {{IDOK},
                                                        {IDOK, IDCANCEL},
                                                        {IDYES, IDNO},
                                                        {IDYES, IDNO, IDCANCEL},
                                                        {IDRETRY, IDCANCEL},
                                                        {IDABORT, IDRETRY, IDIGNORE}};
  const auto& set = buttons[static_cast<std::size_t>(kind)];
  if (nobodyAnswers_) {
    int refusal = set.front();
    for (int id : set)
      if (id == IDNO || id == IDCANCEL) refusal = id;
    if (set.size() > 1) {
      const char* word = refusal == IDNO ? "No" : refusal == IDCANCEL ? "Cancel" : "Abort";
      std::fprintf(stderr, "(answered %s: without a display nobody can answer)\n", word);
    }
    return refusal;
  }
  return set[static_cast<std::size_t>(std::clamp(answer_, 0, static_cast<int>(set.size()) - 1))];
}

bool NullBackend::SaveScreenshot(const Surface& screen, const std::string& path) {
  if (!screen.pixels || screen.width <= 0 || screen.height <= 0) return false;
  tavo::sys::RgbImage shot;
  shot.width = screen.width;
  shot.height = screen.height;
  std::vector<std::uint8_t>& rgb = shot.pixels;
  rgb.resize(static_cast<std::size_t>(screen.width) * screen.height * 3);
  for (int y = 0; y < screen.height; ++y) {
    const auto* row = reinterpret_cast<const std::uint16_t*>(reinterpret_cast<const std::uint8_t*>(screen.pixels) +
                                                             static_cast<std::size_t>(y) * screen.pitchBytes);
    for (int x = 0; x < screen.width; ++x) {
      std::uint16_t p = row[x];
      auto* out = &rgb[(static_cast<std::size_t>(y) * screen.width + x) * 3];
      int r = (p >> 10) & 31, g = (p >> 5) & 31, b = p & 31;
      out[0] = static_cast<std::uint8_t>((r << 3) | (r >> 2));
      out[1] = static_cast<std::uint8_t>((g << 3) | (g >> 2));
      out[2] = static_cast<std::uint8_t>((b << 3) | (b >> 2));
    }
  }
  return tavo::sys::WritePng(path, shot);
}

std::unique_ptr<Backend> MakeNullBackendImpl() { return std::make_unique<NullBackend>(); }

}  // namespace tavo::backend::null

namespace tavo::backend {
std::unique_ptr<Backend> MakeNullBackend() { return null::MakeNullBackendImpl(); }
}  // namespace tavo::backend
