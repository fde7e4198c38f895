#pragma once
// The game document of a run without windows (the headless runs, the tools,
// the benchmarks and the tests): lists, music and chronologies are entries
// of the presenter's record, and lists answer from its script, so one script
// answers the document's lists and the presenter's questions in the order
// asked. A document derived from it owns its container (GetGameData).
#include "world/GameDocLink.h"
#include "world/PresentationRecorder.h"
#include "world/Presenter.h"

class CRecordingDocLink : public CGameDocLink {
 public:
  // A new document starts a new record, with nothing scripted.
  CRecordingDocLink();

  CBushou* GetCurrentBushou() override { return nullptr; }
  CBushou* GetSecondBushou() override { return nullptr; }
  void SetAllDirty() override {}
  // "choose" caption and count of officers; the script answers an index
  // into the list (-1 Cancel), the first officer once it is used up.
  CBushou* ChooseBushou(const char* caption, const CBushouList& list, const int* columns, int columnCount) override;
  // "bgm" piece; the piece is kept in `bgm`.
  int ChangeBGM(int piece) override;
  // "chronology" officer id (-1 none).
  void ShowChronology(CBushou* b) override;
  void OnBushouLeft(CBushou* b) override { (void)b; }
  void SetGameOver() override { gameOver = true; }
  bool IsGameOver() const override { return gameOver; }
  // The council speaks its lines without a scene player.
  void PlayCouncilScene(CKunshuSuccession& council) override;

  // The entries of the calls, for a document with windows where it shows
  // none: the list answered from the script, the chronology recorded.
  static CBushou* ChooseFromScript(const char* caption, const CBushouList& list);
  static void RecordChronology(CBushou* b);

  // The record and the script, shared with the presenter's recording twin;
  // the music playing; whether the game ended.
  CRecordingPresenter& presented = PresenterRecord();
  int bgm = 0;
  bool gameOver = false;
};
