#pragma once
// The headless backend: a virtual clock that only moves when asked, scripted
// input delivered when the clock reaches its time, and PNG screenshots.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/backend/Backend.h"

namespace tavo::backend::null {

// The null backend in use; nullptr when another backend runs.
class NullBackend;
NullBackend* Current();
// Installs a fresh null backend (clock at 0, no script) and returns it.
NullBackend& Install();

class NullBackend : public Backend {
 public:
  const char* Name() const override { return "null"; }
  bool IsHeadless() const override { return true; }
  std::uint32_t Ticks() override { return clock_; }
  void SetMode(int width, int height, bool fullScreen) override;
  void SetTitle(const std::string& utf8) override { title_ = utf8; }
  void Minimize() override { minimized_ = true; }
  void Restore() override { minimized_ = false; }
  bool Poll(InputEvent& ev) override;
  void Wait(int timeoutMs) override;
  void Present(const Surface&) override { ++frames_; }
  void Beep() override { ++beeps_; }
  int MessageBox(const std::string& caption, const std::string& text, MessageBoxKind kind) override;

  // ---- for tests ----
  void Advance(std::uint32_t ms) { clock_ += ms; }
  // Queues an event for the moment the clock reaches `at` (now when earlier).
  void ScheduleAt(std::uint32_t at, InputEvent ev);
  void Push(InputEvent ev) { ScheduleAt(clock_, std::move(ev)); }
  void MouseMove(int x, int y);
  void MouseButton(int button, bool down, int x, int y);
  void Click(int x, int y, int button = 1);
  void Key(int vk, bool down);
  void PressKey(int vk);
  void Type(const std::string& utf8);
  // Called when the loop would wait with nothing scheduled; it may schedule
  // input. Without it (or when it returns false) a wait without a deadline
  // is a dead end: the backend reports it and delivers a Quit event.
  void SetStuckHandler(std::function<bool()> handler) { stuck_ = std::move(handler); }
  // Answers of the next message boxes (0 = the first button).
  void SetMessageBoxAnswer(int answer) { answer_ = answer; }
  const std::string& LastMessageBoxText() const { return lastBoxText_; }
  int MessageBoxCount() const { return boxes_; }
  const std::string& Title() const { return title_; }
  int Beeps() const { return beeps_; }
  int Frames() const { return frames_; }
  int PendingEvents() const { return static_cast<int>(queue_.size()); }
  bool IsMinimized() const { return minimized_; }
  // Writes the screen image as an RGB PNG (temporary file, then renamed).
  static bool SaveScreenshot(const Surface& screen, const std::string& path);

 private:
  void GiveUpWaiting(const char* why);
  struct Scheduled {
    std::uint32_t at;
    std::uint64_t order;
    InputEvent ev;
  };
  std::uint32_t clock_ = 0;
  std::uint64_t order_ = 0;
  std::vector<Scheduled> queue_;
  std::function<bool()> stuck_;
  // Virtual time spent waiting since the last input event came or went.
  std::uint32_t idleWaited_ = 0;
  std::string title_, lastBoxText_;
  int answer_ = 0, boxes_ = 0, beeps_ = 0, frames_ = 0;
  bool minimized_ = false;
};

}  // namespace tavo::backend::null
