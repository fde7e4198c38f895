#pragma once
// The headless backend: a virtual clock that only moves when asked, scripted
// input delivered when the clock reaches its time, and PNG screenshots.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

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
  void Flash(bool on) override { flashing_ = on; }
  void EnableTextInput(bool on, const RECT&) override { textInput_ = on; }
  void SetCursorImage(const std::uint32_t* argb, int, int, int, int) override { cursorImage_ = argb; }
  void SetCursorShape(int id) override {
    cursorShape_ = id;
    cursorImage_ = nullptr;
  }
  void Present(const Surface& screen, const RECT* rects, int count) override;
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
  // Called when the script of input is exhausted and the program waits for
  // input: a wait with no deadline, or only timers ticking over a still
  // screen for a minute of virtual time (ten minutes when the screen keeps
  // changing). The handler may schedule input and answer true. Otherwise the
  // wait is a dead end: a test backend delivers a Quit event; the program's
  // backend (EndWhenStuck) prints what it waited for and exits with status 3.
  void SetStuckHandler(std::function<bool()> handler) { stuck_ = std::move(handler); }
  // A test that wants its timers to run on with no input to come.
  void SetKeepGoing(bool keep) { keepGoing_ = keep; }
  void SetEndWhenStuck(bool end) { endWhenStuck_ = end; }
  // The program run headless from the shell: nobody is there to answer.
  bool EndsWhenStuck() const { return endWhenStuck_; }
  // Describes what the program waits for (the window system installs it).
  static void SetWaitDescriber(std::string (*describe)());
  // Answers of the next message boxes (0 = the first button).
  void SetMessageBoxAnswer(int answer) { answer_ = answer; }
  // A program left headless for want of a display: nobody can answer its
  // boxes, so a question gets the answer that changes nothing (Cancel where
  // there is one, else No, Abort) and a plain box its OK.
  void SetNobodyAnswers(bool nobody) { nobodyAnswers_ = nobody; }
  const std::string& LastMessageBoxText() const { return lastBoxText_; }
  int MessageBoxCount() const { return boxes_; }
  const std::string& Title() const { return title_; }
  int Beeps() const { return beeps_; }
  int Frames() const { return frames_; }
  // How often the program waited (a real backend's wakeups).
  int Waits() const { return waits_; }
  int PendingEvents() const { return static_cast<int>(queue_.size()); }
  bool IsMinimized() const { return minimized_; }
  bool IsFlashing() const { return flashing_; }
  void SetDrawsMessageBoxes(bool draw) { drawsBoxes_ = draw; }
  // A headless program's screen is looked at by nobody (a test's is).
  void SetShowsPictures(bool shows) { showsPictures_ = shows; }
  bool ShowsPictures() const override { return showsPictures_; }
  bool DrawsMessageBoxes() const override { return drawsBoxes_; }
  // A display that refuses every window a drawing section (a depth or a
  // size it cannot map): the windows are left with no back buffer.
  void SetRefusesWindowSections(bool refuse) { refusesSections_ = refuse; }
  bool MakesWindowSection(int, int, int) const override { return !refusesSections_; }
  bool TextInputOn() const { return textInput_; }
  int CursorShape() const { return cursorShape_; }
  const std::uint32_t* CursorImage() const { return cursorImage_; }
  // The changed rectangles of the last frame (empty: the whole screen).
  const std::vector<RECT>& LastPresentedRects() const { return lastRects_; }
  // The picture as presented, which a player would see now: the screen
  // image may hold paints not presented yet.
  const Surface& Presented() const { return presented_; }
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
  // Virtual time of the last input event and of the last changed frame.
  std::uint32_t lastInput_ = 0, lastChange_ = 0;
  // The instant of the last dead end, and how many came at it in a row.
  std::uint32_t lastGiveUp_ = UINT32_MAX;
  int refusedQuits_ = 0;
  bool keepGoing_ = false, endWhenStuck_ = false, nobodyAnswers_ = false;
  std::string title_, lastBoxText_;
  int answer_ = 0, boxes_ = 0, beeps_ = 0, frames_ = 0, waits_ = 0;
  bool minimized_ = false, flashing_ = false, textInput_ = false, drawsBoxes_ = false, showsPictures_ = true;
  bool refusesSections_ = false;
  int cursorShape_ = 0;
  const std::uint32_t* cursorImage_ = nullptr;
  std::vector<RECT> lastRects_;
  std::vector<std::uint16_t> presentedPixels_;
  Surface presented_;
};

}  // namespace tavo::backend::null
