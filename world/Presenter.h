#pragma once
// The one face of the game's message window, speech windows, Yes/No and
// OK/Cancel boxes and choice menu, as every subsystem from the world up
// calls them. The application's document implements it once (through its
// windows); the turn display and the headless runs are presenters too, so a
// line told is told the same way wherever it comes from.
#include <string>
#include <vector>

class CBushou;

// What a choice menu answers when it was closed, failed or had no item to
// offer: no item at all, never the first one.
constexpr int kNothingChosen = -1;

// The wait code of a message told without one: the message window's own.
constexpr int kPlainMessageWait = 87;

class CPresenter {
 public:
  virtual ~CPresenter() = default;
  // Modal message window with a wait code, an image (-1 none) and a limit
  // (0 none).
  virtual void ShowMessage(const char* text, int waitCode, int imageId, int limit) {
    (void)text, (void)waitCode, (void)imageId, (void)limit;
  }
  // Modal speech window of an officer, and under a given name and face.
  virtual void ShowBushouSpeech(CBushou* speaker, const char* text) { (void)speaker, (void)text; }
  virtual void ShowNamedSpeech(const char* name, int faceImageId, const char* text) {
    (void)name, (void)faceImageId, (void)text;
  }
  // True for Yes / OK. Without a window the answer is Yes / OK.
  virtual bool AskYesNo(const char* text) {
    (void)text;
    return true;
  }
  virtual bool AskOkCancel(const char* text) {
    (void)text;
    return true;
  }
  // The index of the chosen item; kNothingChosen when none was (without a
  // window, the first item).
  virtual int AskChoice(const char* prompt, const std::vector<std::string>& items) {
    (void)prompt;
    return items.empty() ? kNothingChosen : 0;
  }
};
