#pragma once
// What the command phase asks of the document and its display: the return-
// to-title flag, the main-map view, music, the acting officer and focused
// city, speeches, messages and Yes/No questions. The application shell fills
// it at start-up; the headless form records every call and answers the
// questions from a script. Its messages, speeches and questions are the
// presenter's (world/Presenter.h).
#include <deque>
#include <string>
#include <vector>

#include "world/GameDocLink.h"
#include "world/PresentationRecorder.h"

class CBushou;
class CToshi;

class CTurnDisplay : public CPresenter {
 public:
  virtual ~CTurnDisplay() = default;
  virtual bool IsReturnToTitle() { return false; }
  virtual bool SwitchToMainMap() { return true; }
  virtual void ChangeBGM(int music, int loop) { (void)music, (void)loop; }
  virtual void SetActingBushou(CBushou* officer) { m_acting = officer; }
  virtual CBushou* GetActingBushou() { return m_acting; }
  virtual void SetFocusToshi(CToshi* city) { m_focus = city; }
  virtual CToshi* GetFocusToshi() { return m_focus; }
  // The message window with its own wait code, no picture and no limit
  // (a forwarding name: the presenter's ShowMessage is the one overridden).
  using CPresenter::ShowMessage;
  void ShowMessage(const char* text) { ShowMessage(text, kPlainMessageWait, -1, 0); }
  virtual void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
    (void)officer, (void)oldMerit, (void)oldFame, (void)waitCode;
  }

 private:
  CBushou* m_acting = nullptr;
  CToshi* m_focus = nullptr;
};

CTurnDisplay& TurnDisplay();
// Installs the display (null restores the silent default); returns the old.
CTurnDisplay* SetTurnDisplay(CTurnDisplay* display);
// Whether a display other than the silent default is installed.
bool IsTurnDisplayInstalled();

// Headless: every call becomes an entry of the record ("yesno",
// "okcancel", "choice", "speech", "named", "message", "report"); questions
// take the next scripted answer, Yes (or the first item) when the script
// is used up, and choices first take a scripted item text.
class CHeadlessTurnDisplay : public CTurnDisplay, public CPresentationRecorder {
 public:
  bool IsReturnToTitle() override { return returnToTitle; }
  void SetActingBushou(CBushou* officer) override;
  bool AskYesNo(const char* text) override;
  bool AskOkCancel(const char* text) override;
  int AskChoice(const char* prompt, const std::vector<std::string>& items) override;
  void ShowBushouSpeech(CBushou* speaker, const char* text) override;
  void ShowNamedSpeech(const char* name, int faceImageId, const char* text) override;
  using CTurnDisplay::ShowMessage;
  void ShowMessage(const char* text, int waitCode, int imageId, int limit) override;
  void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) override;

  bool returnToTitle = false;
  std::vector<CBushou*> actingLog;  // every officer made the acting one, in order
};
