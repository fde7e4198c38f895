/*
 * Reaches the command phase's display through the turn services, and makes the headless display
 * record acting officers and reports.
 */
#include "turn/TurnDisplay.h"

#include "turn/TurnServices.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/PresentationRecorder.h"

CTurnDisplay& TurnDisplay() { return *TurnServices().display; }

CTurnDisplay& PlainTurnDisplay() {
  static CTurnDisplay plain;
  return plain;
}

void CHeadlessTurnDisplay::SetActingBushou(CBushou* officer) {
  // The base call stores the officer, so GetActingBushou still answers with him; the log only adds
  // the history.
  CTurnDisplay::SetActingBushou(officer);
  RecordBounded(actingLog, officer);
}

void CHeadlessTurnDisplay::ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
  Record({"report", std::nullopt, PresentedSpeaker(officer), {oldMerit, oldFame, waitCode}});
}
