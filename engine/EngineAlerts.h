#pragma once
// Where the engine shows what went wrong with the game's files: the message
// files that could not be opened and the image cache that could not be had.
// The application gives the game's message box (GameEngineAlerts()).
class CEngineAlerts {
 public:
  virtual ~CEngineAlerts() = default;
  // One of the message files' failure texts (Big5).
  virtual void ShowMessageFailure(const char* text) = 0;
  // The image cache's one failure text (Big5).
  virtual void ShowGraphicFailure(const char* text) = 0;
};

// The alerts of a run without windows: the message files' failures are
// dropped, the image cache's goes to standard error.
CEngineAlerts& HeadlessEngineAlerts();
