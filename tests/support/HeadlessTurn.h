#pragma once
// A headless turn display is the presenter of its test as well: what the
// command phase tells and asks goes to its record and its script.
#include "turn/TurnDisplay.h"
#include "turn/TurnServices.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"

// Installs `display` as the turn display and the presenter (null: the
// defaults again); answers the headless display it replaces, null for none.
inline CHeadlessTurnDisplay* InstallHeadlessTurn(CHeadlessTurnDisplay* display) {
  static CHeadlessTurnDisplay* installed = nullptr;
  CHeadlessTurnDisplay* old = installed;
  installed = display;
  TurnServices().display = display ? static_cast<CTurnDisplay&>(*display) : PlainTurnDisplay();
  Services().presenter = display ? static_cast<CPresenter&>(*display) : PresenterRecord();
  return old;
}
