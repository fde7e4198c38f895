#include "turn/TurnDisplay.h"

#include "world/Bushou.h"
#include "world/GameDocLink.h"

namespace {
CTurnDisplay g_silent;
CTurnDisplay* g_display = &g_silent;
}  // namespace

CTurnDisplay& TurnDisplay() { return *g_display; }

CTurnDisplay* SetTurnDisplay(CTurnDisplay* display) {
  CTurnDisplay* old = g_display;
  g_display = display ? display : &g_silent;
  return old == &g_silent ? nullptr : old;
}

bool IsTurnDisplayInstalled() { return g_display != &g_silent; }

void CHeadlessTurnDisplay::SetActingBushou(CBushou* officer) {
  CTurnDisplay::SetActingBushou(officer);
  RecordBounded(actingLog, officer);
}

void CHeadlessTurnDisplay::ReportBushouPairChange(CBushou* officer, int oldMerit, int oldFame, int waitCode) {
  Record({"report", std::nullopt, PresentedSpeaker(officer), {oldMerit, oldFame, waitCode}});
}
