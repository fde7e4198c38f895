#pragma once
// The document's display of a run without windows: each call is an entry of
// the presenter's record (headless runs and tests read it) and nothing is
// shown; a scene plays on the game clock. The game's display keeps the
// same record by calling this one before it opens its window.
#include "app/TavoDoc.h"

class CRecordingDocDisplay : public CDocDisplay {
 public:
  void ShowPictureMessage(CWnd* parent, int picture, const char* text, int sound) override;
  void ShowPicture(int kind) override;
  void ShowWarStatus(CObList* units, int kind) override;
  void ShowWarStatusEx(const char* text, int a, int b, int c, int d, int e, int g, int f) override;
  int PlayScene(CView* parent, CSceneScript* script, CSceneDialogue* dialogue, bool noStage, int dim) override;
  bool ShowsWindows() const override { return false; }
};

// The display that only records: the one of a run without windows.
CDocDisplay& RecordingDocDisplay();
