/*
 * Closes a campaign battle: it announces the outcome, then runs an ending task that moves on one
 * state per step. The task stores a picture of the battlefield in the document and switches to the
 * ending view, which takes that picture over as its background. It then starts the music, plays a
 * closing scene if the battle's number calls for one, and returns to its parent. The picture must
 * be stored before the switch, because it is drawn from the view being left.
 */
#include "war/field/SenjutsuEnding.h"

#include "app/MainFrame.h"
#include "app/TavoDoc.h"
#include "app/TavoView.h"
#include "engine/SoundManager.h"
#include "events/EndingScenes.h"
#include "mainmap/Ending.h"
#include "war/WarButaiList.h"
#include "war/WarManager.h"
#include "war/WarProcess.h"
#include "world/Bushou.h"
#include "world/GameDocLink.h"
#include "world/Kunshu.h"
#include "world/Presenter.h"
#include "world/Services.h"

void AnnounceCampaignEnd(CWarProcess& process) {
  CWarManager* war = GetWarManager();
  if (!war) return;
  if (war->GetResult() != 9) {
    process.AnnounceResult();
    return;
  }
  // The side is chosen by which army is the player's, not by who won. Without a valid force the
  // messages name the none officer.
  CKunshu* force = war->IsAttackerPlayerArmy() ? war->GetAttackerKunshu() : war->GetDefenderKunshu();
  CBushou* ruler = IsValidKunshu(force) ? force->GetRuler() : NoneBushou();
  for (int id : {46047, 46048, 46049}) process.ShowMessage(FormatWorldMessage(id, {ruler}).GetString(), -1);
}

void CWarSenjutsuEndingProcess::TakeSnapshot() {
  CTavoDoc* doc = GetDocument();
  if (!doc) return;
  // The scene plays over a still of the battlefield the battle was won on.
  if (auto* view = dynamic_cast<CTavoView*>(doc->GetMainView())) {
    // The picture covers the view's client area, and the document receives it under the key
    // LoadBackground later asks for. If no picture can be made, the switch of view still takes
    // place.
    CRect client;
    view->GetClientRect(&client);
    if (CDIB* image = view->CreateSnapshot(client, true, true, 0x80000000))
      doc->SetBackground(image, kSenjutsuSnapshotKey);
  }
  if (CMainFrame* frame = GetMainFrame()) frame->SwitchView(RUNTIME_CLASS(CWarSenjutsuEndingView));
}

IMPLEMENT_DYNCREATE(CWarSenjutsuEndingView, CTavoView)

void CWarSenjutsuEndingView::OnSwitchView(int active) {
  CGameDoc* doc = GetGameDocument();
  if (!doc) return;
  if (active)
    LoadBackground();
  else
    doc->RemoveBackground(0xE900);
}

void CWarSenjutsuEndingView::LoadBackground() { TakeOverViewSnapshot(GetGameDocument(), kSenjutsuSnapshotKey); }

void CWarSenjutsuEndingProcess::DoShowMessage(const char* text, int sound) {
  // Without a document the words are dropped.
  if (GetDocument()) Services().presenter->ShowMessage(text, sound, -1, 3);
}

void CWarSenjutsuEndingProcess::Run() {
  switch (m_state) {
    case kStart:
      m_state = kSnapshot;
      return;
    case kSnapshot:
      TakeSnapshot();
      m_state = kPlayMusic;
      return;
    case kPlayMusic:
      ::ChangeBGM(kChapterMusic, SOUND_LOOP);
      m_state = kEndScene;
      return;
    case kEndScene: {
      CWarManager* war = GetWarManager();
      const int battle = war ? war->GetCampaignBattle() : -1;
      // Only battles 4, 9, 14 and 19 have a scene, the last with the final music. Any other
      // number, or the -1 used when there is no war, goes straight to the end.
      if (battle == 4 || battle == 9 || battle == 14) {
        ::ChangeBGM(kChapterMusic, SOUND_LOOP);
        PlayCampaignEndScene(battle);
      } else if (battle == 19) {
        ::ChangeBGM(kFinalMusic, SOUND_LOOP);
        PlayCampaignEndScene(battle);
      }
      m_state = 2;
      break;
    }
    default:
      m_state = 2;
      break;
  }
  if (GetParent()) SetNext(GetParent(), 0);
}
