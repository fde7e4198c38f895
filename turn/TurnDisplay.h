#pragma once
// What the command phase asks of the document and its display: the return-
// to-title flag, the main-map view, music, the acting officer and focused
// city and the merit-and-fame reports. The turn's part of the services
// holds it (the main map gives the game's). Messages, speeches and
// questions are the presenter's (world/Presenter.h).
#include <deque>
#include <string>
#include <vector>

#include "world/GameDocLink.h"
#include "world/PresentationRecorder.h"

class CBushou;
class CToshi;

class CTurnDisplay {
 public:
  virtual ~CTurnDisplay() = default;
  virtual bool IsReturnToTitle() { return false; }
  virtual bool SwitchToMainMap() { return true; }
  virtual void ChangeBGM(int music, int loop) { (void)music, (void)loop; }
  virtual void SetActingBushou(CBushou* officer) { m_acting = officer; }
  virtual CBushou* GetActingBushou() { return m_acting; }
  virtual void SetFocusToshi(CToshi* city) { m_focus = city; }
  virtual CToshi* GetFocusToshi() { return m_focus; }
  virtual void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
    (void)officer, (void)oldMerit, (void)oldFame, (void)waitCode;
  }

 private:
  CBushou* m_acting = nullptr;
  CToshi* m_focus = nullptr;
};

// The display in the turn's part of the services.
CTurnDisplay& TurnDisplay();
// The display of a run that shows nothing: its plain values stand.
CTurnDisplay& PlainTurnDisplay();

// Headless: the presenter's recording twin with the command phase's own
// calls, so that one record keeps both in the order made: a report is a
// "report" entry, each officer made the acting one joins `actingLog`.
// Make it the services' presenter too to record what is told.
class CHeadlessTurnDisplay : public CTurnDisplay, public CRecordingPresenter {
 public:
  bool IsReturnToTitle() override { return returnToTitle; }
  void SetActingBushou(CBushou* officer) override;
  void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) override;

  bool returnToTitle = false;
  std::vector<CBushou*> actingLog;  // every officer made the acting one, in order
};
