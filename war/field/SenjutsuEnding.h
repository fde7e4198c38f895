#pragma once
// The end of a campaign battle: how it is announced, and the closing scene
// of the battles that end a chain, played over a still of the battlefield.
#include "app/GameProcess.h"
#include "app/TavoView.h"

class CWarProcess;

// Announces the campaign battle's outcome: when time ran out, three
// messages naming the ruler of the player's side; any other result as a
// war's result.
void AnnounceCampaignEnd(CWarProcess& process);

// The document's background key the battlefield's still waits under.
constexpr int kSenjutsuSnapshotKey = 7409;

// The screen a campaign battle's ending plays on: the battlefield as the
// battle left it.
class CWarSenjutsuEndingView : public CTavoView {
  DECLARE_DYNCREATE(CWarSenjutsuEndingView)
 public:
  void OnSwitchView(int active) override;
  BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
  void LoadBackground();
};

class CWarSenjutsuEndingProcess : public CGameProcess {
 public:
  static constexpr int kStart = 1000;
  static constexpr int kSnapshot = 1001;  // the last screen's picture
  static constexpr int kPlayMusic = 1002;
  static constexpr int kEndScene = 1003;  // a chapter's or the campaign's end

  static constexpr int kChapterMusic = 22;
  static constexpr int kFinalMusic = 21;

  explicit CWarSenjutsuEndingProcess(CTask* parent) : CGameProcess(parent) {}
  void Run() override;
  // Its words stand in the ending's own message window.
  void DoShowMessage(const char* text, int sound) override;

 private:
  void TakeSnapshot();
  int m_state = kStart;
};
