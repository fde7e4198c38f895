#pragma once
// The one face of the game's message window, picture messages, speech
// windows, Yes/No and OK/Cancel boxes, choice menu and text input, as every
// subsystem from the world up calls it: Services().presenter->ShowMessage(...). WireGame puts
// the game's windows there; a run without them (the headless runs and the
// tests) has the recording twin, which keeps one entry a call and answers
// the questions from its script, so a line told is told the same way
// wherever it comes from.
#include <string>
#include <vector>

#include "platform/mfc/String.h"
#include "world/Services.h"

class CBushou;
class CRecordingPresenter;

// What a choice menu answers when it was closed, failed or had no item to
// offer: no item at all, never the first one.
constexpr int kNothingChosen = -1;

// The wait code of a message told without one: the message window's own.
constexpr int kPlainMessageWait = 87;

class CPresenter {
 public:
  virtual ~CPresenter() = default;
  // Modal message window with a wait code, an image (-1 none) and a limit
  // of lines a page (0 none).
  virtual void ShowMessage(const char* text, int waitCode = kPlainMessageWait, int imageId = -1, int limit = 0) = 0;
  // Modal picture message: the picture whole, with the text (empty for
  // none) written over it, and a wait code. Unlike a message window with a
  // background image, which cuts the image into its frame, the picture is
  // the window.
  virtual void ShowPictureMessage(int picture, const char* text, int waitCode = kPlainMessageWait) = 0;
  // Modal speech window of an officer, and under a given name and face,
  // with a wait code and the window's placement. An empty text shows
  // nothing.
  virtual void ShowBushouSpeech(CBushou* speaker, const char* text, int waitCode = kPlainMessageWait,
                                int placement = 0) = 0;
  virtual void ShowNamedSpeech(const char* name, int faceImageId, const char* text, int waitCode = kPlainMessageWait,
                               int placement = 0) = 0;
  // True for Yes / OK. The command phase's OK/Cancel boxes have Cancel as
  // their default button.
  virtual bool AskYesNo(const char* text) = 0;
  virtual bool AskOkCancel(const char* text, bool cancelDefault = false) = 0;
  // The index of the chosen item; kNothingChosen when none was, or with no
  // item to choose.
  virtual int AskChoice(const char* prompt, const std::vector<std::string>& items) = 0;
  // A line of text input: 1 with `text` for OK, 0 for Cancel.
  virtual int InputText(const char* prompt, CString& text, int bufferSize, int maxInput) = 0;
};

// The recording twin: the presenter of runs without windows, and the
// record that every presenter keeps of what it showed.
CRecordingPresenter& PresenterRecord();
