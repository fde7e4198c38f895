#pragma once
// The turn display of the running program: the game document's return-to-
// title flag, turn officer and focused city, the sound manager's music and
// the value-change reports in the presenter's message window.
#include "turn/TurnDisplay.h"

class CDocTurnDisplay : public CTurnDisplay {
 public:
  bool IsReturnToTitle() override;
  void ChangeBGM(int music, int loop) override;
  void SetActingBushou(CBushou* officer) override;
  CBushou* GetActingBushou() override;
  void SetFocusToshi(CToshi* city) override;
  CToshi* GetFocusToshi() override;
  // The merit-and-fame report in the document's message window.
  void ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) override;
};
